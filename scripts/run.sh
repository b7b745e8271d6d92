#!/usr/bin/env bash
# Installs what is missing, builds, starts the demo database and opens the
# parameters screen in the host program. Extra arguments go to the host
# (--language N, --company N, --modeless, --close-after MS, --screenshot PREFIX).
# QUARO_RUN_NAME keeps the demo cluster of several people or work trees apart.
source "$(dirname "$0")/lib/common.sh"
ensure_packages
mkdir -p "$ROOT/.run"
build_log="$ROOT/.run/build-run.log"
build_project RelWithDebInfo >"$build_log" 2>&1 || { cat "$build_log" >&2; exit 1; }
name="${QUARO_RUN_NAME:+$QUARO_RUN_NAME-}demo"
trap pg_stop EXIT
pg_start "$name" quaro
load_database quaro >/dev/null
bash "$ROOT/db/demo.sh" quaro >/dev/null

# What the caller asked for: the time to close after and a screenshot prefix of their own.
close_after=""; screenshot=""
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[i]}" in
    --close-after) close_after="${args[i+1]:-}" ;;
    --close-after=*) close_after="${args[i]#*=}" ;;
    --screenshot|--screenshot=*) screenshot=given ;;
  esac
done

extra=()
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  export QT_QPA_PLATFORM=offscreen
fi
if [ "${QT_QPA_PLATFORM:-}" = offscreen ]; then
  export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/qxdg.XXXXXX)}"
  [ -z "$close_after" ] && { close_after=10000; extra+=(--close-after "$close_after"); }
  if [ -z "$screenshot" ]; then
    shots="$ROOT/.run/$name"
    mkdir -p "$shots"
    rm -f "$shots"/window-*.png
    extra+=(--screenshot "$shots/window")
  fi
  secs=$(awk -v ms="$close_after" 'BEGIN { s = ms / 1000; printf (s == int(s) ? "%d" : "%.1f"), s }')
  log "no display: running offscreen, each window closes by itself after $secs s"
  [ -z "$screenshot" ] && log "screenshots of the windows go to $shots/"
fi
# The host logs in as the suite's application user, as the ERP would.
PGUSER=quaro_admin "$BUILD_DIR/host/quaro_host" --database quaro "${extra[@]}" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds, starts the demo database and opens the
# parameters screen in the host program. Extra arguments go to the host
# (--language N, --company N, --modeless, --close-after MS).
source "$(dirname "$0")/lib/common.sh"
ensure_packages
build_project RelWithDebInfo
trap pg_stop EXIT
pg_start demo quaro
load_database quaro
bash "$ROOT/db/demo.sh" quaro
extra=()
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  log "no display found: running offscreen, the screen closes by itself after 10 s"
  export QT_QPA_PLATFORM=offscreen
  export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/qxdg.XXXXXX)}"
  extra=(--close-after 10000)
fi
# The host logs in as the suite's application user, as the ERP would.
PGUSER=quaro_admin "$BUILD_DIR/host/quaro_host" --database quaro "${extra[@]}" "$@"

# Shared by the run and test commands: packages, build and the private PostgreSQL cluster.
# Sourced, not executed.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
PGBIN=/usr/lib/postgresql/15/bin
PACKAGES=(cmake g++ make qt6-base-dev qt6-tools-dev qt6-l10n-tools libpq-dev
          postgresql-15 postgresql-15-orafce postgresql-15-cron fonts-dejavu-core
          qt6-translations-l10n poppler-utils fonts-liberation2
          sqitch libdbd-pg-perl postgresql-15-pgtap pgtap dpkg-dev)

log() { printf '[quaro] %s\n' "$*" >&2; }

ensure_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  log "installing: ${missing[*]}"
  local sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends --no-upgrade \
    "${missing[@]}" >/dev/null
}

# QUARO_BUILD_DIR lets several work trees or people build side by side.
BUILD_DIR="${QUARO_BUILD_DIR:-$ROOT/build}"
build_project() {
  local type="${1:-RelWithDebInfo}"
  local launcher=()
  # A compiler cache, when the machine has one, lets work trees share their objects.
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="$type" "${launcher[@]}" -Wno-dev >/dev/null
  cmake --build "$BUILD_DIR" -j2
}

# --- private cluster -------------------------------------------------------
# PG_DIR holds data and log; the socket lives in a short folder because Unix
# socket paths are limited to 107 bytes.
as_pg() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

free_port() {
  local p
  for p in $(seq 54330 54399); do
    if ! (exec 3<>/dev/tcp/127.0.0.1/$p) 2>/dev/null && [ ! -e "/tmp/.s.PGSQL.$p" ] \
       && ! ls /tmp/qpg.*/.s.PGSQL.$p >/dev/null 2>&1; then echo "$p"; return; fi
  done
  echo 54399
}

# pg_start NAME [cron_db]: fresh cluster in $ROOT/.run/NAME; exports PGHOST PGPORT PGUSER.
pg_start() {
  local name="$1" crondb="${2:-quaro}"
  PG_DIR="$ROOT/.run/$name"
  rm -rf "$PG_DIR"; mkdir -p "$PG_DIR"
  # The unprivileged server user must reach the data folder; fall back to /tmp when it cannot.
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres: "$PG_DIR"
    if ! runuser -u postgres -- test -w "$PG_DIR"; then
      PG_DIR="$(mktemp -d /tmp/qdata.XXXXXX)"; chown postgres: "$PG_DIR"
    fi
  fi
  PG_SOCK="$(mktemp -d /tmp/qpg.XXXXXX)"
  [ "$(id -u)" -eq 0 ] && chown postgres: "$PG_SOCK"
  chmod 755 "$PG_SOCK"
  PG_PORT="$(free_port)"
  as_pg "$PGBIN/initdb" -D "$PG_DIR/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 \
    --no-sync >"$PG_DIR/initdb.log" 2>&1 || { cat "$PG_DIR/initdb.log" >&2; return 1; }
  cat >>"$PG_DIR/data/postgresql.conf" <<CONF
listen_addresses = ''
unix_socket_directories = '$PG_SOCK'
port = $PG_PORT
fsync = off
synchronous_commit = off
full_page_writes = off
max_connections = 200
shared_preload_libraries = 'pg_cron'
cron.database_name = '$crondb'
cron.host = '$PG_SOCK'
# jobs run as their owners: background workers need no password of theirs
cron.use_background_workers = on
max_worker_processes = 16
CONF
  as_pg "$PGBIN/pg_ctl" -D "$PG_DIR/data" -l "$PG_DIR/server.log" -w start >/dev/null \
    || { cat "$PG_DIR/server.log" >&2; return 1; }
  export PGHOST="$PG_SOCK" PGPORT="$PG_PORT" PGUSER=postgres
  export QUARO_PG_DIR="$PG_DIR"
  log "PostgreSQL ready (socket $PG_SOCK, port $PG_PORT)"
}

pg_stop() {
  [ -n "${PG_DIR:-}" ] && [ -d "$PG_DIR/data" ] || return 0
  as_pg "$PGBIN/pg_ctl" -D "$PG_DIR/data" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "${PG_SOCK:-/nonexistent}"
}

# load_database DB: creates DB, deploys the database plan of db/ into it and loads the sample data.
load_database() {
  local db="$1"
  "$PGBIN/createdb" "$db"
  bash "$ROOT/db/load.sh" "$db"
}

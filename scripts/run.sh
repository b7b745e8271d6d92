#!/usr/bin/env bash
# Installs what is missing, builds, starts the demo database and opens the
# parameters screen in the host program. Extra arguments go to the host.
source "$(dirname "$0")/lib/common.sh"
ensure_packages
build_project RelWithDebInfo
trap pg_stop EXIT
pg_start demo quaro
load_database quaro
bash "$ROOT/db/demo.sh" quaro
if [ -x "$BUILD_DIR/host/quaro_host" ]; then
  "$BUILD_DIR/host/quaro_host" --database quaro "$@"
else
  log "database ready; the host program is not built yet"
fi

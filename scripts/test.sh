#!/usr/bin/env bash
# Installs what is missing, builds, starts a private PostgreSQL, builds the template
# database from db/ and runs every test suite against it.
source "$(dirname "$0")/lib/common.sh"
ensure_packages
build_project RelWithDebInfo
trap pg_stop EXIT
pg_start "${QUARO_RUN_NAME:-test}" postgres
load_database quaro_template
export QUARO_TEST_TEMPLATE=quaro_template QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$(mktemp -d /tmp/qxdg.XXXXXX)"
cd "$BUILD_DIR"
ctest -j2 --output-on-failure --timeout 600 "$@"

#!/usr/bin/env bash
# Builds the project, starts a private PostgreSQL, creates the benchmark tables and runs every
# benchmark once. Usage: bash bench/run.sh   (QUARO_BUILD_DIR / QUARO_RUN_NAME as for the tests)
source "$(dirname "$0")/../scripts/lib/common.sh"
ensure_packages
build_project Release
trap pg_stop EXIT
pg_start "${QUARO_RUN_NAME:-bench}" postgres
"$PGBIN/createdb" bench
export QUARO_BENCH_DB=bench
for b in bench_open_first_rows bench_read_all; do
  log "running $b"
  "$BUILD_DIR/bench/$b"
done

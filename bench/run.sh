#!/usr/bin/env bash
# Builds the project, starts a private PostgreSQL, creates the benchmark tables and runs the data
# layer's benchmarks once. Usage: bash bench/run.sh
#   QUARO_BUILD_DIR / QUARO_RUN_NAME as for the tests; QUARO_BENCH_BUILD_TYPE (default Release);
#   QUARO_BENCH_RUNS_FIRST / QUARO_BENCH_RUNS_ALL: repetitions (defaults 301 and 15).
source "$(dirname "$0")/../scripts/lib/common.sh"
ensure_packages
build_project "${QUARO_BENCH_BUILD_TYPE:-Release}"
trap pg_stop EXIT
pg_start "${QUARO_RUN_NAME:-bench}" postgres
"$PGBIN/createdb" bench
export QUARO_BENCH_DB=bench
log "running bench_open_first_rows"
"$BUILD_DIR/bench/bench_open_first_rows" "${QUARO_BENCH_RUNS_FIRST:-301}"
log "running bench_read_all"
"$BUILD_DIR/bench/bench_read_all" "${QUARO_BENCH_RUNS_ALL:-15}"

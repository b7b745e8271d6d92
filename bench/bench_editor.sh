#!/usr/bin/env bash
# Opening the parameters editor on the sample data: round trips and time to the first paint
# against raw libpq. Usage: bash bench/bench_editor.sh   (QUARO_BUILD_DIR / QUARO_RUN_NAME as for the tests)
source "$(dirname "$0")/../scripts/lib/common.sh"
ensure_packages
build_project Release
trap pg_stop EXIT
pg_start "${QUARO_RUN_NAME:-bench}" postgres
load_database quaro_bench_editor
export QUARO_BENCH_DB=quaro_bench_editor
"$BUILD_DIR/bench/bench_editor_abertura"

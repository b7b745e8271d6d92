#!/usr/bin/env bash
# Comparing two complete parameter records and importing a complete parameters file: round trips,
# the time until the comparison grid is painted against the same statements through raw libpq,
# and the import's time.
# Usage: bash bench/bench_comparacao.sh [repetitions]
#   QUARO_BUILD_DIR / QUARO_RUN_NAME as for the tests; QUARO_BENCH_BUILD_TYPE (default Release).
source "$(dirname "$0")/../scripts/lib/common.sh"
ensure_packages
build_project "${QUARO_BENCH_BUILD_TYPE:-Release}"
trap pg_stop EXIT
pg_start "${QUARO_RUN_NAME:-bench-comparacao}" postgres
load_database quaro_bench >/dev/null
export XDG_RUNTIME_DIR="$(mktemp -d /tmp/qxdg.XXXXXX)"
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bench/bench_parameters_comparacao" quaro_bench "${1:-25}"

#!/usr/bin/env bash
# The save of a complete parameter record with and without the change history's trigger: round
# trips and the median of each side, run alternately in one program (bench_parameters_regras).
# Usage: bash bench/bench_historico.sh [repetitions]
#   QUARO_BUILD_DIR / QUARO_RUN_NAME as for the tests; QUARO_BENCH_BUILD_TYPE (default Release).
source "$(dirname "$0")/../scripts/lib/common.sh"
ensure_packages
build_project "${QUARO_BENCH_BUILD_TYPE:-Release}"
trap pg_stop EXIT
pg_start "${QUARO_RUN_NAME:-bench-historico}" postgres
load_database quaro_bench >/dev/null
export XDG_RUNTIME_DIR="$(mktemp -d /tmp/qxdg.XXXXXX)"
QUARO_BENCH_HISTORICO=1 QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bench/bench_parameters_regras" quaro_bench "${1:-25}"

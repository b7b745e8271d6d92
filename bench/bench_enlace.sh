#!/usr/bin/env bash
# The parameters screen's user actions over a simulated branch-office link (0, 10 and 40 ms of
# round trip through a delaying proxy on the loopback): round trips and median times.
# Usage: bash bench/bench_enlace.sh [repetitions]
#   QUARO_BUILD_DIR / QUARO_RUN_NAME as for the tests; QUARO_BENCH_BUILD_TYPE (default Release).
source "$(dirname "$0")/../scripts/lib/common.sh"
ensure_packages
build_project "${QUARO_BENCH_BUILD_TYPE:-Release}"
trap pg_stop EXIT
pg_start "${QUARO_RUN_NAME:-bench-enlace}" postgres
load_database quaro_bench >/dev/null
export XDG_RUNTIME_DIR="$(mktemp -d /tmp/qxdg.XXXXXX)"
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bench/bench_enlace" quaro_bench "${1:-9}"

#!/usr/bin/env bash
# The search dialog benchmark over a million generated materials.
# Usage: bash bench/bench_pesquisa.sh [repetitions]
#   QUARO_BUILD_DIR / QUARO_RUN_NAME as for the tests; QUARO_BENCH_MATERIAIS (default 1000000);
#   QUARO_BENCH_BUILD_TYPE (default Release).
source "$(dirname "$0")/../scripts/lib/common.sh"
ensure_packages
build_project "${QUARO_BENCH_BUILD_TYPE:-Release}"
trap pg_stop EXIT
pg_start "${QUARO_RUN_NAME:-bench-pesquisa}" postgres
load_database quaro_bench >/dev/null
log "generating ${QUARO_BENCH_MATERIAIS:-1000000} materials"
bash "$ROOT/db/generator/gera.sh" quaro_bench "${QUARO_BENCH_MATERIAIS:-1000000}" 10
# Settle the fresh table (hint bits, visibility map) so that autovacuum does not run during the timing.
psql -X -q -d quaro_bench -c "VACUUM (ANALYZE) quaro_mat.material" -c "CHECKPOINT"
export XDG_RUNTIME_DIR="$(mktemp -d /tmp/qxdg.XXXXXX)"
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bench/bench_pesquisa" quaro_bench "${1:-25}"

#!/usr/bin/env bash
# The material picker's select all and the barcode list's include over 100,000 generated materials.
# Usage: bash bench/bench_listas_materiais.sh [repetitions]
#   QUARO_BUILD_DIR / QUARO_RUN_NAME as for the tests; QUARO_BENCH_MATERIAIS (default 100000);
#   QUARO_BENCH_BUILD_TYPE (default Release); QUARO_BENCH_SO_INCLUI=1 / QUARO_BENCH_SO_CONJUNTO=1
#   (only the include / only the set-based sides); QUARO_BENCH_HISTORICO=sem|com|ambos (the include
#   with the list's history triggers disabled in this database, as the schema has them, or both).
source "$(dirname "$0")/../scripts/lib/common.sh"
ensure_packages
build_project "${QUARO_BENCH_BUILD_TYPE:-Release}"
trap pg_stop EXIT
pg_start "${QUARO_RUN_NAME:-bench-listas}" postgres
load_database quaro_bench >/dev/null
log "generating ${QUARO_BENCH_MATERIAIS:-100000} materials"
bash "$ROOT/db/generator/gera.sh" quaro_bench "${QUARO_BENCH_MATERIAIS:-100000}" 10
psql -X -q -d quaro_bench -c "VACUUM (ANALYZE)" -c "CHECKPOINT"
export XDG_RUNTIME_DIR="$(mktemp -d /tmp/qxdg.XXXXXX)"
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bench/bench_listas_materiais" quaro_bench "${1:-5}"

#!/usr/bin/env bash
# The change history's cost, each side run alternately in one database, medians:
#   1. the save of a complete parameter record with and without the history trigger of the
#      parameter table: round trips and times (bench_parameters_regras);
#   2. a bulk include into the barcode list (one INSERT ... SELECT of N materials, in one
#      transaction, the commit-time folding of the history included) with and without the list's
#      history trigger, for N = 5,000 and 20,000 (the cost per row shows whether it stays linear).
# Usage: bash bench/bench_historico.sh [repetitions]      # saves a side, default 25
#   QUARO_BUILD_DIR / QUARO_RUN_NAME as for the tests; QUARO_BENCH_BUILD_TYPE (default Release);
#   QUARO_BENCH_INCLUSOES: includes a side (default 5); QUARO_BENCH_LINHAS (default "5000 20000");
#   QUARO_BENCH_SO_LISTA=1: part 2 only (nothing to build).
source "$(dirname "$0")/../scripts/lib/common.sh"
ensure_packages
[ "${QUARO_BENCH_SO_LISTA:-0}" = 1 ] || build_project "${QUARO_BENCH_BUILD_TYPE:-Release}"
trap pg_stop EXIT
pg_start "${QUARO_RUN_NAME:-bench-historico}" postgres
load_database quaro_bench >/dev/null
log "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

if [ "${QUARO_BENCH_SO_LISTA:-0}" != 1 ]; then
  export XDG_RUNTIME_DIR="$(mktemp -d /tmp/qxdg.XXXXXX)"
  QUARO_BENCH_HISTORICO=1 QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bench/bench_parameters_regras" quaro_bench "${1:-25}"
fi

repeticoes="${QUARO_BENCH_INCLUSOES:-5}"
bash "$ROOT/db/generator/gera.sh" quaro_bench 20000 10
psql -X -q -d quaro_bench -c "VACUUM ANALYZE"

# One include of N materials into company 1's list, from the statement to the end of the deferred
# work (the history's folding, otherwise run at commit); rolled back, so every run starts from the
# same list. Prints the wall time and the server process's own CPU time (from the kernel's
# schedstat, less sensitive to the other processes of a loaded machine), in milliseconds.
inclui() {   # inclui N com|sem
  local desliga=""
  [ "$2" = sem ] && desliga="ALTER TABLE quaro_mat.material_saida_codbarras DISABLE TRIGGER historico_inclusao;"
  psql -X -q -v ON_ERROR_STOP=1 -d quaro_bench 2>&1 <<SQL | awk '
    /^cpu0 / {a = $2} /^cpu1 / {b = $2} /NOTICE:  ms=/ {sub(/.*ms=/, ""); w = $0}
    /ERROR/ {print > "/dev/stderr"; erro = 1}
    END {if (erro || w == "") exit 1; printf "%s %.1f\n", w, (b - a) / 1e6}'
BEGIN;
$desliga
SELECT pg_backend_pid() AS pid \gset
\setenv QPID :pid
\! echo cpu0 \$(cut -d' ' -f1 /proc/\$QPID/schedstat)
DO \$\$
DECLARE
  t0 timestamptz := clock_timestamp();
BEGIN
  INSERT INTO quaro_mat.material_saida_codbarras
  SELECT nextval('quaro_mat.sq_material_saida_codbarras'), 1, m.codigo_material, 0
    FROM quaro_mat.material m
   WHERE NOT EXISTS (SELECT 1 FROM quaro_mat.material_saida_codbarras c WHERE c.codigo_material = m.codigo_material)
   ORDER BY m.codigo_material
   LIMIT $1;
  SET CONSTRAINTS ALL IMMEDIATE;
  RAISE NOTICE 'ms=%', round(extract(epoch FROM clock_timestamp() - t0)::numeric * 1000, 1);
END \$\$;
\! echo cpu1 \$(cut -d' ' -f1 /proc/\$QPID/schedstat)
ROLLBACK;
SQL
}
mediana() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

echo "bulk include into the barcode list, $repeticoes runs each side, alternately (medians)"
for n in ${QUARO_BENCH_LINHAS:-5000 20000}; do
  inclui "$n" com >/dev/null   # warm-up
  com=(); sem=()
  for ((i = 0; i < repeticoes; i++)); do
    com+=("$(inclui "$n" com)")
    sem+=("$(inclui "$n" sem)")
  done
  wc="$(printf '%s\n' "${com[@]}" | cut -d' ' -f1 | mediana)"; ws="$(printf '%s\n' "${sem[@]}" | cut -d' ' -f1 | mediana)"
  cc="$(printf '%s\n' "${com[@]}" | cut -d' ' -f2 | mediana)"; cs="$(printf '%s\n' "${sem[@]}" | cut -d' ' -f2 | mediana)"
  awk -v n="$n" -v wc="$wc" -v ws="$ws" -v cc="$cc" -v cs="$cs" 'BEGIN {
    printf "  %6d rows  wall: %8.1f ms with the history, %8.1f ms without (%.2fx)\n", n, wc, ws, wc / ws
    printf "               CPU:  %8.1f ms with the history, %8.1f ms without (%.2fx); %.1f / %.1f us a row\n",
           cc, cs, cc / cs, 1000 * cc / n, 1000 * cs / n }'
done
log "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

#!/usr/bin/env bash
# Adds benchmark volumes to DB (connection from PG* variables):
#   bash db/generator/gera.sh DB [materials] [accounts] [company]
set -euo pipefail
db="$1"; materiais="${2:-100000}"; contas="${3:-20000}"; empresa="${4:-1}"
here="$(cd "$(dirname "$0")" && pwd)"
psql -X -q -v ON_ERROR_STOP=1 -d "$db" -f "$here/gera_volume.sql" >/dev/null
psql -X -q -v ON_ERROR_STOP=1 -d "$db" \
  -c "SELECT quaro_mat.gera_materiais($((materiais)))" \
  -c "SELECT quaro_fis.gera_contas($((contas)), $((empresa)))" \
  -c "ANALYZE" >/dev/null

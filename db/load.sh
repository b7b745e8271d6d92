#!/usr/bin/env bash
# Loads the whole database into DB (already created, connection from PG* variables):
# schema/ first, then sample/, each in file-name order, stopping at the first error.
set -euo pipefail
db="$1"; here="$(cd "$(dirname "$0")" && pwd)"
for f in "$here"/schema/*.sql "$here"/sample/*.sql; do
  [ -e "$f" ] || continue
  psql -X -q -v ON_ERROR_STOP=1 -d "$db" -f "$f" >/dev/null
done

#!/usr/bin/env bash
# A new database with the sample data: the whole plan deployed into DB (already created,
# connection from PG* variables), then sample/*.sql in file-name order, stopping at the first error.
set -euo pipefail
db="$1"; here="$(cd "$(dirname "$0")" && pwd)"
bash "$here/deploy.sh" "$db"
for f in "$here"/sample/*.sql; do
  [ -e "$f" ] || continue
  psql -X -q -v ON_ERROR_STOP=1 -d "$db" -f "$f" >/dev/null
done

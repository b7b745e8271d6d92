#!/usr/bin/env bash
# The database's own tests (pgTAP, run by pg_prove): a fresh database cloned from the test
# template, with the pgtap extension, which the module's schema never holds.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
: "${QUARO_TEST_TEMPLATE:?run the tests through scripts/test.sh}"
db="tap_$$"
psql -X -q -v ON_ERROR_STOP=1 -d postgres -c "CREATE DATABASE $db TEMPLATE $QUARO_TEST_TEMPLATE" >/dev/null
trap 'psql -X -q -d postgres -c "DROP DATABASE IF EXISTS $db WITH (FORCE)" >/dev/null 2>&1 || true' EXIT
# per-database settings are not copied by TEMPLATE: the path with orafce's schema
psql -X -q -v ON_ERROR_STOP=1 -d "$db" <<SQL >/dev/null
ALTER DATABASE $db SET search_path = "\$user", public, oracle;
CREATE EXTENSION pgtap SCHEMA public;
SQL
pg_prove --dbname "$db" --ext .sql --verbose "$here"/pgtap/*.sql

#!/usr/bin/env bash
# Demo database only: pg_cron runs the job queue every minute.
set -euo pipefail
db="$1"
psql -X -q -v ON_ERROR_STOP=1 -d "$db" <<'SQL'
CREATE EXTENSION IF NOT EXISTS pg_cron;
SQL

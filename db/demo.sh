#!/usr/bin/env bash
# Demo database only: pg_cron runs the job queue (quaro.executa_jobs_pendentes) every minute.
set -euo pipefail
db="$1"
psql -X -q -v ON_ERROR_STOP=1 -d "$db" <<'SQL'
CREATE EXTENSION IF NOT EXISTS pg_cron;
-- scheduling under an existing name replaces that entry, so running this twice is harmless
SELECT cron.schedule('quaro_executa_jobs', '* * * * *', 'CALL quaro.executa_jobs_pendentes()');
SQL

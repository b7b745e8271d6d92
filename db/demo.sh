#!/usr/bin/env bash
# Demo database only: pg_cron runs the job queue. Every owner of jobs gets an entry that runs
# `CALL quaro.executa_jobs_pendentes()` in a session of that owner every minute (the queue's own
# routines keep those entries as jobs come and go); the work rows of ended sessions are removed
# every ten minutes, in a session of the host's login. Nothing runs in a superuser's session.
set -euo pipefail
db="$1"
psql -X -q -v ON_ERROR_STOP=1 -d "$db" <<'SQL'
CREATE EXTENSION IF NOT EXISTS pg_cron;
-- release v1.0 ran every job from one superuser entry
SELECT cron.unschedule(jobid) FROM cron.job WHERE jobname = 'quaro_executa_jobs';
SELECT quaro.job_agenda_executores();
-- scheduling under an existing name replaces that entry, so running this twice is harmless
SELECT cron.schedule_in_database('quaro_limpeza', '*/10 * * * *', 'SELECT quaro.limpa_clausula_in()',
                                 current_database(), 'quaro_admin');
SQL

-- Deploy quaro_suprimentos:direitos to pg
BEGIN;

-- quaro_user may use everything of the suite; the login roles get it through membership.
DO $$
DECLARE
  s text;
BEGIN
  FOREACH s IN ARRAY ARRAY['quaro', 'quaro_mat', 'quaro_fis', 'quaro_fin', 'quaro_ven', 'quaro_rh',
                           'quaro_pcp', 'quaro_ger', 'quaro_man'] LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO quaro_user', s);
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO quaro_user', s);
    EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO quaro_user', s);
    EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO quaro_user', s);
    EXECUTE format('GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA %I TO quaro_user', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO quaro_user', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO quaro_user', s);
  END LOOP;
END $$;
GRANT SELECT ON public.dba_jobs TO quaro_user;
GRANT USAGE ON SCHEMA oracle TO quaro_user;

-- The job queue is written only through its routines (they take the owner from the session's
-- login); running jobs is the runner's business (pg_cron, as a superuser).
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON quaro.job FROM quaro_user;
REVOKE ALL ON FUNCTION quaro.job_insere(numeric, timestamp, text, text), quaro.job_remove(numeric)
  FROM PUBLIC;
GRANT EXECUTE ON FUNCTION quaro.job_insere(numeric, timestamp, text, text), quaro.job_remove(numeric)
  TO quaro_user;
REVOKE ALL ON FUNCTION quaro.executa_job(numeric) FROM PUBLIC, quaro_user;
REVOKE ALL ON PROCEDURE quaro.executa_jobs_pendentes() FROM PUBLIC, quaro_user;

COMMIT;

-- Revert quaro_suprimentos:direitos from pg
BEGIN;

DO $$
DECLARE
  s text;
BEGIN
  FOREACH s IN ARRAY ARRAY['quaro', 'quaro_mat', 'quaro_fis', 'quaro_fin', 'quaro_ven', 'quaro_rh',
                           'quaro_pcp', 'quaro_ger', 'quaro_man'] LOOP
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I REVOKE ALL ON TABLES FROM quaro_user', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I REVOKE ALL ON SEQUENCES FROM quaro_user', s);
    EXECUTE format('REVOKE ALL ON ALL TABLES IN SCHEMA %I FROM quaro_user', s);
    EXECUTE format('REVOKE ALL ON ALL SEQUENCES IN SCHEMA %I FROM quaro_user', s);
    EXECUTE format('REVOKE ALL ON ALL FUNCTIONS IN SCHEMA %I FROM quaro_user', s);
    EXECUTE format('REVOKE ALL ON ALL PROCEDURES IN SCHEMA %I FROM quaro_user', s);
    EXECUTE format('REVOKE ALL ON SCHEMA %I FROM quaro_user', s);
  END LOOP;
END $$;
REVOKE ALL ON public.dba_jobs FROM quaro_user;
REVOKE USAGE ON SCHEMA oracle FROM quaro_user;
-- what the functions had before this change: EXECUTE for everyone
GRANT EXECUTE ON FUNCTION quaro.job_insere(numeric, timestamp, text, text), quaro.job_remove(numeric),
  quaro.executa_job(numeric) TO PUBLIC;
GRANT EXECUTE ON PROCEDURE quaro.executa_jobs_pendentes() TO PUBLIC;

COMMIT;

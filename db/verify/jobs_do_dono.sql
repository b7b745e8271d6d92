-- Verify quaro_suprimentos:jobs_do_dono on pg
BEGIN;
SELECT 'quaro.job_inicia(numeric)'::regprocedure, 'quaro.job_conclui(numeric, timestamp, timestamp, text, numeric)'::regprocedure,
       'quaro.job_proximo(numeric[])'::regprocedure, 'quaro.job_agenda_executor(text)'::regprocedure,
       'quaro.registra_execucao_rotina(text, text)'::regprocedure;
-- the runner refuses a superuser's session
DO $$
BEGIN
  CALL quaro.executa_jobs_pendentes();
  RAISE EXCEPTION 'the runner ran in a superuser session';
EXCEPTION WHEN insufficient_privilege THEN
  NULL;
END $$;
ROLLBACK;

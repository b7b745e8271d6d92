-- Verify quaro_suprimentos:jobs on pg (an error means the change is not there)
BEGIN;

SELECT job, log_user, what, next_date, interval, last_date, this_date, failures, broken, total_time, ultimo_erro
  FROM quaro.job WHERE false;
SELECT job, last_date, next_date, what FROM public.dba_jobs WHERE false;
SELECT 'quaro.pkg_notificacao_criar_job_notificacao(numeric, timestamp, text, text)'::regprocedure,
       'quaro.pkg_notificacao_drop_job_notificacao(numeric)'::regprocedure,
       'quaro.executa_jobs_pendentes()'::regprocedure;

ROLLBACK;

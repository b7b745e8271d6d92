-- Revert quaro_suprimentos:jobs from pg
BEGIN;

DROP VIEW public.dba_jobs;
DROP PROCEDURE quaro.executa_jobs_pendentes();
DROP FUNCTION quaro.executa_job(numeric), quaro.pkg_notificacao_trava_jobs(),
  quaro.pkg_notificacao_drop_job_notificacao(), quaro.pkg_notificacao_drop_job_notificacao(numeric),
  quaro.pkg_notificacao_criar_job_notificacao(), quaro.pkg_notificacao_criar_job_notificacao(numeric, timestamp, text, text),
  quaro.job_remove(numeric), quaro.job_insere(numeric, timestamp, text, text),
  quaro.calcula_proxima_execucao_job(text), quaro.normaliza_intervalo_job(text);
DROP TABLE quaro.job;

COMMIT;

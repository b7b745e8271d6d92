-- Routines that run with more rights than their caller, and the routines the job runner calls,
-- resolve names on a path of their own: the caller's search path (a temporary view named like a
-- catalog view, a temporary "dual") never decides what they run.
BEGIN;
SELECT plan(4);

SELECT is_empty($$ SELECT p.oid::regprocedure FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
                    WHERE n.nspname LIKE 'quaro%' AND p.prosecdef
                      AND NOT EXISTS (SELECT 1 FROM unnest(p.proconfig) c WHERE c LIKE 'search_path=%') $$,
                'every security-definer routine has a fixed search_path');
SELECT is_empty($$ SELECT p.oid::regprocedure, c FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
                    CROSS JOIN unnest(p.proconfig) c
                    WHERE n.nspname LIKE 'quaro%' AND p.prosecdef AND c LIKE 'search_path=%'
                      AND c <> 'search_path=pg_catalog, pg_temp' $$,
                'their path is the catalog, with temporary objects last');
SELECT is_empty($$ SELECT p.oid::regprocedure FROM pg_proc p
                    WHERE p.oid IN ('quaro.executa_job(numeric)'::regprocedure, 'quaro.job_proximo(numeric[])'::regprocedure,
                                    'quaro.job_inicia(numeric)'::regprocedure, 'quaro.job_dono_valido(text)'::regprocedure,
                                    'quaro.job_conclui(numeric,timestamp,timestamp,text,numeric)'::regprocedure,
                                    'quaro.limpa_clausula_in()'::regprocedure, 'quaro.sessoes_ativas()'::regprocedure,
                                    'quaro.normaliza_intervalo_job(text)'::regprocedure,
                                    'quaro.registra_execucao_rotina(text,text)'::regprocedure)
                      AND NOT EXISTS (SELECT 1 FROM unnest(p.proconfig) c WHERE c = 'search_path=pg_catalog, pg_temp') $$,
                'the routines the job runner calls resolve names on the catalog only');
SELECT is(
  (SELECT array_agg(c) FROM pg_proc p CROSS JOIN unnest(p.proconfig) c
    WHERE p.oid = 'quaro.calcula_proxima_execucao_job(text)'::regprocedure),
  ARRAY['search_path="$user", public, oracle'],
  'a job''s interval, the owner''s own text, is read on the database''s usual path');

SELECT * FROM finish();
ROLLBACK;

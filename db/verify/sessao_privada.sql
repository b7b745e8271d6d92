-- Verify quaro_suprimentos:sessao_privada on pg
BEGIN;
SELECT 1 / count(*) FROM pg_catalog.pg_class c
 WHERE c.oid IN ('quaro.clausula_in_sessao'::regclass, 'quaro.quaro_session_sessao'::regclass,
                 'quaro_fis.inconsistencia_contabilizacao_sessao'::regclass)
HAVING bool_and(c.relrowsecurity AND c.relforcerowsecurity);
SELECT 1 / count(*) FROM pg_catalog.pg_class c
 WHERE c.oid IN ('quaro.clausula_in'::regclass, 'quaro.quaro_session'::regclass,
                 'quaro_fis.inconsistencia_contabilizacao'::regclass)
HAVING bool_and('security_invoker=true' = ANY (c.reloptions));
SELECT 1 / (quaro.sessao_atual() = quaro.sessao_padrao())::int;
ROLLBACK;

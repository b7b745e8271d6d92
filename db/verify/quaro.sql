-- Verify quaro_suprimentos:quaro on pg (an error means the change is not there)
BEGIN;

SELECT 'quaro.config_quaro'::regclass, 'quaro.clausula_in'::regclass, 'quaro.quaro_session'::regclass,
       'quaro.permissao_usuario'::regclass, 'quaro.log_execucao_rotina'::regclass, 'quaro.auto_texto'::regclass;
SELECT 'quaro.sessao_atual()'::regprocedure;

ROLLBACK;

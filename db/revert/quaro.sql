-- Revert quaro_suprimentos:quaro from pg
BEGIN;

DROP VIEW quaro.clausula_in, quaro.quaro_session;
DROP FUNCTION quaro.clausula_in_analisa();
DROP TABLE quaro.log_execucao_rotina, quaro.permissao_usuario, quaro.auto_texto, quaro.processo_notificacao,
  quaro.clausula_in_sessao, quaro.config_quaro, quaro.quaro_session_sessao;
DROP SEQUENCE quaro.sq_auto_texto;
DROP FUNCTION quaro.sessoes_ativas(), quaro.sessao_atual();

COMMIT;

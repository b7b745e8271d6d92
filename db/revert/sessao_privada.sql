-- Revert quaro_suprimentos:sessao_privada from pg
BEGIN;

DROP POLICY da_sessao ON quaro.clausula_in_sessao;
DROP POLICY da_sessao ON quaro.quaro_session_sessao;
DROP POLICY da_sessao ON quaro_fis.inconsistencia_contabilizacao_sessao;
ALTER TABLE quaro.clausula_in_sessao DISABLE ROW LEVEL SECURITY, NO FORCE ROW LEVEL SECURITY;
ALTER TABLE quaro.quaro_session_sessao DISABLE ROW LEVEL SECURITY, NO FORCE ROW LEVEL SECURITY;
ALTER TABLE quaro_fis.inconsistencia_contabilizacao_sessao DISABLE ROW LEVEL SECURITY, NO FORCE ROW LEVEL SECURITY;
TRUNCATE quaro.clausula_in_sessao, quaro.quaro_session_sessao, quaro_fis.inconsistencia_contabilizacao_sessao;

CREATE OR REPLACE FUNCTION quaro.sessao_atual() RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v text := current_setting('quaro.sessao', true);
BEGIN
  IF v IS NULL OR v = '' THEN
    SELECT pg_backend_pid()::text || '@' || to_char(a.backend_start, 'YYYYMMDDHH24MISSUS')
      INTO v
      FROM pg_stat_activity a
     WHERE a.pid = pg_backend_pid();
    v := coalesce(v, pg_backend_pid()::text);
    PERFORM set_config('quaro.sessao', v, false);
  END IF;
  RETURN v;
END $$;
ALTER FUNCTION quaro.sessao_atual() RESET ALL;
ALTER FUNCTION quaro.sessao_atual() PARALLEL UNSAFE;

CREATE OR REPLACE FUNCTION quaro.sessoes_ativas() RETURNS SETOF text
LANGUAGE sql STABLE AS $$
  SELECT a.pid::text || '@' || to_char(a.backend_start, 'YYYYMMDDHH24MISSUS')
    FROM pg_stat_activity a
   WHERE a.backend_type = 'client backend'
$$;
ALTER FUNCTION quaro.sessoes_ativas() RESET ALL;

ALTER TABLE quaro.clausula_in_sessao ALTER COLUMN sessao SET DEFAULT quaro.sessao_atual();
ALTER TABLE quaro.quaro_session_sessao ALTER COLUMN sessao SET DEFAULT quaro.sessao_atual();
ALTER TABLE quaro_fis.inconsistencia_contabilizacao_sessao ALTER COLUMN sessao SET DEFAULT quaro.sessao_atual();
DROP FUNCTION quaro.sessao_padrao();

CREATE OR REPLACE VIEW quaro.clausula_in WITH (security_invoker = false) AS
  SELECT chave, numero, data, caracter
    FROM quaro.clausula_in_sessao
   WHERE sessao = quaro.sessao_atual();
CREATE OR REPLACE VIEW quaro.quaro_session WITH (security_invoker = false) AS
  SELECT name, c_value, n_value
    FROM quaro.quaro_session_sessao
   WHERE sessao = quaro.sessao_atual();
CREATE OR REPLACE VIEW quaro_fis.inconsistencia_contabilizacao WITH (security_invoker = false) AS
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM quaro_fis.inconsistencia_contabilizacao_sessao
   WHERE sessao = quaro.sessao_atual();
ALTER VIEW quaro.clausula_in RESET (security_invoker);
ALTER VIEW quaro.quaro_session RESET (security_invoker);
ALTER VIEW quaro_fis.inconsistencia_contabilizacao RESET (security_invoker);

DROP FUNCTION quaro.limpa_clausula_in();
CREATE FUNCTION quaro.limpa_clausula_in() RETURNS void
LANGUAGE sql AS $$
  DELETE FROM quaro.clausula_in_sessao s WHERE s.sessao NOT IN (SELECT quaro.sessoes_ativas());
  DELETE FROM quaro.quaro_session_sessao s WHERE s.sessao NOT IN (SELECT quaro.sessoes_ativas());
  SELECT NULL::void;
$$;

DROP FUNCTION quaro_fis.pkg_inconsistencia_contabil_zera_inconsistencia();
CREATE FUNCTION quaro_fis.pkg_inconsistencia_contabil_zera_inconsistencia() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM quaro_fis.inconsistencia_contabilizacao;
  DELETE FROM quaro_fis.inconsistencia_contabilizacao_sessao s
   WHERE s.sessao NOT IN (SELECT quaro.sessoes_ativas());
END $$;

DROP FUNCTION quaro_fis.pkg_inconsistencia_contabil_grava_inconsistencia();
CREATE FUNCTION quaro_fis.pkg_inconsistencia_contabil_grava_inconsistencia() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM quaro_fis.inconsistencia_contabilizacao;
  INSERT INTO quaro_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT p.codigo_empresa, p.data, p.chave, p.especie, p.documento, p.descricao_erro
    FROM quaro_fis.contabilizacao_pendente p
   ORDER BY p.data, p.id_contabilizacao_pendente;
END $$;

COMMIT;

-- Deploy quaro_suprimentos:sessao_privada to pg
-- Session-private work rows (the handshake rows, the IN-list and the accounting inconsistencies)
-- become private by the database's own guarantee: row level security keyed on the session's
-- token, which the server computes from its own record of the backend (pid and start time). The
-- token used to be cached in a setting that any login could SET to another live session's token.
BEGIN;

-- The token of this session: pid and start time in microseconds since the epoch, read from the
-- server's record of this backend, so it does not depend on the session's time zone and no login
-- can name another session. Computed once per statement where it filters (the policies below).
-- With the owner's rights: after SET ROLE (the module's session runs as quaro_user) the server
-- no longer shows the backend's start time to the session's own current role.
CREATE OR REPLACE FUNCTION quaro.sessao_atual() RETURNS text
LANGUAGE sql STABLE PARALLEL RESTRICTED SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT a.pid::text || '@' || (extract(epoch FROM a.backend_start) * 1000000)::bigint::text
    FROM pg_catalog.pg_stat_get_activity(pg_catalog.pg_backend_pid()) a
$$;

-- The token as the default of the rows a statement writes: cached in the session, because a bulk
-- insert evaluates a default once per row. A cache that does not belong to this backend is
-- computed again; a forged one only makes its own inserts fail the policies' check.
CREATE FUNCTION quaro.sessao_padrao() RETURNS text
LANGUAGE plpgsql STABLE PARALLEL RESTRICTED AS $$
DECLARE
  v text := pg_catalog.current_setting('quaro.sessao', true);
BEGIN
  IF v IS NULL OR pg_catalog.split_part(v, '@', 1) OPERATOR(pg_catalog.<>) pg_catalog.pg_backend_pid()::text THEN
    v := quaro.sessao_atual();
    PERFORM pg_catalog.set_config('quaro.sessao', v, false);
  END IF;
  RETURN v;
END $$;

-- Tokens of every session alive now, in the same form (whoever runs it must see every backend).
CREATE OR REPLACE FUNCTION quaro.sessoes_ativas() RETURNS SETOF text
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT a.pid::text || '@' || (extract(epoch FROM a.backend_start) * 1000000)::bigint::text
    FROM pg_catalog.pg_stat_activity a
   WHERE a.pid IS NOT NULL AND a.backend_start IS NOT NULL
$$;

-- Rows of the old form belong to sessions of before this change: nobody can read them any more.
TRUNCATE quaro.clausula_in_sessao, quaro.quaro_session_sessao, quaro_fis.inconsistencia_contabilizacao_sessao;

ALTER TABLE quaro.clausula_in_sessao ALTER COLUMN sessao SET DEFAULT quaro.sessao_padrao();
ALTER TABLE quaro.quaro_session_sessao ALTER COLUMN sessao SET DEFAULT quaro.sessao_padrao();
ALTER TABLE quaro_fis.inconsistencia_contabilizacao_sessao ALTER COLUMN sessao SET DEFAULT quaro.sessao_padrao();

ALTER TABLE quaro.clausula_in_sessao ENABLE ROW LEVEL SECURITY, FORCE ROW LEVEL SECURITY;
ALTER TABLE quaro.quaro_session_sessao ENABLE ROW LEVEL SECURITY, FORCE ROW LEVEL SECURITY;
ALTER TABLE quaro_fis.inconsistencia_contabilizacao_sessao ENABLE ROW LEVEL SECURITY, FORCE ROW LEVEL SECURITY;
-- (SELECT ...): the token is computed once per statement, and the index on (sessao, ...) serves it.
CREATE POLICY da_sessao ON quaro.clausula_in_sessao
  USING (sessao = (SELECT quaro.sessao_atual())) WITH CHECK (sessao = (SELECT quaro.sessao_atual()));
CREATE POLICY da_sessao ON quaro.quaro_session_sessao
  USING (sessao = (SELECT quaro.sessao_atual())) WITH CHECK (sessao = (SELECT quaro.sessao_atual()));
CREATE POLICY da_sessao ON quaro_fis.inconsistencia_contabilizacao_sessao
  USING (sessao = (SELECT quaro.sessao_atual())) WITH CHECK (sessao = (SELECT quaro.sessao_atual()));

-- The views the suite uses run with the rights (and under the policies) of whoever reads them.
CREATE OR REPLACE VIEW quaro.clausula_in WITH (security_invoker = true) AS
  SELECT chave, numero, data, caracter FROM quaro.clausula_in_sessao;
CREATE OR REPLACE VIEW quaro.quaro_session WITH (security_invoker = true) AS
  SELECT name, c_value, n_value FROM quaro.quaro_session_sessao;
CREATE OR REPLACE VIEW quaro_fis.inconsistencia_contabilizacao WITH (security_invoker = true) AS
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM quaro_fis.inconsistencia_contabilizacao_sessao;

-- Removes the work rows of sessions that ended. It must see every session (a login sees only the
-- start time of its own), hence the owner's rights; rows of a session alive now are never touched,
-- and when the sessions cannot be told apart (a token without its start time) nothing goes.
CREATE OR REPLACE FUNCTION quaro.limpa_clausula_in() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  vivas text[] := ARRAY(SELECT quaro.sessoes_ativas());
BEGIN
  IF array_position(vivas, NULL) IS NOT NULL THEN
    RETURN;
  END IF;
  DELETE FROM quaro.clausula_in_sessao s WHERE NOT (s.sessao = ANY (vivas));
  DELETE FROM quaro.quaro_session_sessao s WHERE NOT (s.sessao = ANY (vivas));
  DELETE FROM quaro_fis.inconsistencia_contabilizacao_sessao s WHERE NOT (s.sessao = ANY (vivas));
END $$;

-- zera: this session's list was shown; the rows of ended sessions are the clean-up's.
CREATE OR REPLACE FUNCTION quaro_fis.pkg_inconsistencia_contabil_zera_inconsistencia() RETURNS void
LANGUAGE sql SET search_path = pg_catalog, pg_temp AS $$
  DELETE FROM quaro_fis.inconsistencia_contabilizacao_sessao;
$$;

CREATE OR REPLACE FUNCTION quaro_fis.pkg_inconsistencia_contabil_grava_inconsistencia() RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  DELETE FROM quaro_fis.inconsistencia_contabilizacao_sessao;
  INSERT INTO quaro_fis.inconsistencia_contabilizacao_sessao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT p.codigo_empresa, p.data, p.chave, p.especie, p.documento, p.descricao_erro
    FROM quaro_fis.contabilizacao_pendente p
   ORDER BY p.data, p.id_contabilizacao_pendente;
END $$;

COMMIT;

-- Deploy quaro_suprimentos:quaro to pg
BEGIN;

-- Suite-wide objects of schema quaro: session handshake, configuration, work tables, auto texts.

-- A token that identifies this backend for its whole life. The backend start time is part of it,
-- so a later session that happens to get the same pid never sees rows left by a dead one.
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

-- Tokens of the sessions alive right now (used to purge rows of sessions that ended).
CREATE OR REPLACE FUNCTION quaro.sessoes_ativas() RETURNS SETOF text
LANGUAGE sql STABLE AS $$
  SELECT a.pid::text || '@' || to_char(a.backend_start, 'YYYYMMDDHH24MISSUS')
    FROM pg_stat_activity a
   WHERE a.backend_type = 'client backend'
$$;

-- Handshake rows written by the host before it hands its connection to a module. They belong
-- to the session that wrote them (as the IN-list work table below): two hosts handing over their
-- connections at the same time never read or delete each other's language, company or user.
CREATE TABLE quaro.quaro_session_sessao (
  sessao   text NOT NULL DEFAULT quaro.sessao_atual(),
  name     varchar(100) NOT NULL,
  c_value  varchar(4000),
  n_value  numeric
);
CREATE INDEX quaro_session_sessao_ix ON quaro.quaro_session_sessao (sessao, name);

CREATE VIEW quaro.quaro_session AS
  SELECT name, c_value, n_value
    FROM quaro.quaro_session_sessao
   WHERE sessao = quaro.sessao_atual();

-- Single-row configuration of the installation.
CREATE TABLE quaro.config_quaro (
  id_config_quaro                 numeric(1) PRIMARY KEY DEFAULT 1 CHECK (id_config_quaro = 1),
  nome_instalacao                 varchar(100),
  plano_contas_unificado          numeric(1),
  ativa_cad_produto_suprimento    numeric(1),
  utiliza_workflow                numeric(1),
  casas_decimais_quantidade       numeric(1),
  casas_decimais_valor            numeric(1),
  faixa_numerica_ativar           numeric(1),
  faixa_numerica_suprimento_ini   numeric(9),
  faixa_numerica_suprimento_fim   numeric(9),
  faixa_numerica_produto_ini      numeric(9),
  faixa_numerica_produto_fim      numeric(9),
  faixa_numerica_servico_ini      numeric(9),
  faixa_numerica_servico_fim      numeric(9),
  faixa_numerica_usuario          varchar(128),
  faixa_numerica_data_ativacao    timestamp(0)
);

-- IN-list work table. Rows belong to the session that wrote them; the view below is what the
-- suite uses, so two sessions filling the same key never see or delete each other's values.
-- Unlogged: the rows live only as long as the session that wrote them, and pickers fill it with
-- whole lists at once.
CREATE UNLOGGED TABLE quaro.clausula_in_sessao (
  sessao    text NOT NULL DEFAULT quaro.sessao_atual(),
  chave     numeric NOT NULL,
  numero    numeric,
  data      timestamp(0),
  caracter  varchar(4000)
);
CREATE INDEX clausula_in_sessao_ix ON quaro.clausula_in_sessao (sessao, chave);

CREATE VIEW quaro.clausula_in AS
  SELECT chave, numero, data, caracter
    FROM quaro.clausula_in_sessao
   WHERE sessao = quaro.sessao_atual();

-- Statistics of the work table after a session filled it with a whole list. Autovacuum would take
-- them a minute later at best; until then a statement joining the list plans for the rows the last
-- analysis saw (often none) and walks 100,000 codes by nested loops. Only the owner may analyse,
-- hence SECURITY DEFINER. A session never waits for another one's analysis: it then skips its own,
-- the other one sees its rows as well.
CREATE FUNCTION quaro.clausula_in_analisa() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  LOCK TABLE quaro.clausula_in_sessao IN SHARE UPDATE EXCLUSIVE MODE NOWAIT;
  ANALYZE quaro.clausula_in_sessao;
EXCEPTION WHEN lock_not_available THEN
  NULL;
END $$;

-- Notification processes and the auto texts (message templates) of each.
CREATE TABLE quaro.processo_notificacao (
  id_processo_notificacao  numeric PRIMARY KEY,
  descricao                varchar(100) NOT NULL
);

CREATE TABLE quaro.auto_texto (
  id_auto_texto            numeric PRIMARY KEY,
  nome                     varchar(100) NOT NULL,
  assunto                  varchar(200),
  texto                    varchar(4000),
  id_processo_notificacao  numeric NOT NULL REFERENCES quaro.processo_notificacao,
  ativo                    numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1))
);
CREATE SEQUENCE quaro.sq_auto_texto START 100;

-- Per-user rules behind pkg_quaro_get_no_insert / _update / _delete. usuario and tela accept '*'
-- as "any"; the most specific row wins (user+screen, user+any, any+screen, any+any).
CREATE TABLE quaro.permissao_usuario (
  usuario    varchar(128) NOT NULL,
  tela       varchar(100) NOT NULL,
  no_insert  numeric(1) NOT NULL DEFAULT 0 CHECK (no_insert IN (0, 1)),
  no_update  numeric(1) NOT NULL DEFAULT 0 CHECK (no_update IN (0, 1)),
  no_delete  numeric(1) NOT NULL DEFAULT 0 CHECK (no_delete IN (0, 1)),
  PRIMARY KEY (usuario, tela)
);

-- What the job bodies of the suite record when they run.
CREATE TABLE quaro.log_execucao_rotina (
  id_log_execucao  bigserial PRIMARY KEY,
  rotina           varchar(200) NOT NULL,
  parametro        varchar(200),
  usuario          varchar(128) NOT NULL DEFAULT session_user,
  executado_em     timestamp(0) NOT NULL DEFAULT localtimestamp(0)
);

COMMIT;

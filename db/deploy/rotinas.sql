-- Deploy quaro_suprimentos:rotinas to pg
BEGIN;

-- Server routines of the suite. A package routine SCHEMA.PKG.FN is the function schema.pkg_fn;
-- procedures are functions returning void, called with SELECT.

-- ===== quaro.pkg_quaro: current company and screen permissions =====

-- The current company lives in the session (custom setting quaro.empresa).
CREATE OR REPLACE FUNCTION quaro.pkg_quaro_set_empresa(p_codigo_empresa numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT set_config('quaro.empresa', coalesce(p_codigo_empresa::text, ''), false);
  SELECT NULL::void;
$$;

-- Company 1 until the session chose one (the suite's default company).
CREATE OR REPLACE FUNCTION quaro.pkg_quaro_get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(current_setting('quaro.empresa', true), '')::numeric, 1);
$$;

-- The screen the permission functions answer for (custom setting quaro.tela, '*' when unset).
CREATE OR REPLACE FUNCTION quaro.pkg_quaro_set_tela(p_tela text) RETURNS void
LANGUAGE sql AS $$
  SELECT set_config('quaro.tela', coalesce(upper(p_tela), ''), false);
  SELECT NULL::void;
$$;

CREATE OR REPLACE FUNCTION quaro.pkg_quaro_get_tela() RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT coalesce(nullif(current_setting('quaro.tela', true), ''), '*');
$$;

-- The rule row that applies to the session user on the current screen: the most specific wins.
CREATE OR REPLACE FUNCTION quaro.regra_permissao() RETURNS quaro.permissao_usuario
LANGUAGE sql STABLE AS $$
  SELECT p.*
    FROM quaro.permissao_usuario p
   WHERE p.usuario IN (session_user::text, '*')
     AND upper(p.tela) IN (quaro.pkg_quaro_get_tela(), '*')
   ORDER BY (p.usuario = '*'), (p.tela = '*')
   LIMIT 1;
$$;

-- 1 = forbidden; 0 when no rule applies.
CREATE OR REPLACE FUNCTION quaro.pkg_quaro_get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT coalesce((quaro.regra_permissao()).no_insert, 0); $$;
CREATE OR REPLACE FUNCTION quaro.pkg_quaro_get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT coalesce((quaro.regra_permissao()).no_update, 0); $$;
CREATE OR REPLACE FUNCTION quaro.pkg_quaro_get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT coalesce((quaro.regra_permissao()).no_delete, 0); $$;

-- 1 when the session user may see the company. A user without rows in quaro.usuario_empresa is
-- not restricted; a user with rows sees exactly those companies.
CREATE OR REPLACE FUNCTION quaro.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE
           WHEN NOT EXISTS (SELECT 1 FROM quaro.usuario_empresa u WHERE u.usuario = session_user::text) THEN 1
           WHEN EXISTS (SELECT 1 FROM quaro.usuario_empresa u
                         WHERE u.usuario = session_user::text AND u.codigo_empresa = p_codigo_empresa) THEN 1
           ELSE 0
         END;
$$;

-- National-language settings of a suite session: dates typed day first, sysdate() in the
-- session's own time zone.
CREATE OR REPLACE FUNCTION quaro.set_nls_parameters() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('DateStyle', 'ISO, DMY', false);
  PERFORM set_config('orafce.timezone', current_setting('TimeZone'), false);
END $$;

-- Fraction of a day -> 'HH24:MI:SS' (0.5 -> '12:00:00'); whole days are ignored.
CREATE OR REPLACE FUNCTION quaro.converte_numero_em_horas(p_fracao numeric) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT to_char(time '00:00' + make_interval(secs => round(mod(p_fracao, 1) * 86400)::double precision),
                 'HH24:MI:SS');
$$;

-- ===== quaro.pkg_erro: database error text -> user text =====
-- Takes the raw text as libpq gives it ("ERROR:  ...\nDETAIL: ...") and answers a Portuguese text
-- for the errors users meet; any other text comes back unchanged.
CREATE OR REPLACE FUNCTION quaro.pkg_erro_mensagem_erro(p_erro text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  m text[];
  t text := coalesce(p_erro, '');
BEGIN
  m := regexp_match(t, 'duplicate key value violates unique constraint "([^"]+)"');
  IF m IS NOT NULL THEN
    RETURN 'Registro já cadastrado! Já existe um registro com os mesmos dados (restrição ' || m[1] || ').';
  END IF;

  m := regexp_match(t, 'update or delete on table "([^"]+)" violates foreign key constraint "([^"]+)" on table "([^"]+)"');
  IF m IS NOT NULL THEN
    RETURN 'Não é possível excluir ou alterar este registro, pois ele está sendo utilizado em outro cadastro'
        || ' (tabela ' || m[3] || ', restrição ' || m[2] || ').';
  END IF;

  m := regexp_match(t, 'insert or update on table "([^"]+)" violates foreign key constraint "([^"]+)"');
  IF m IS NOT NULL THEN
    RETURN 'O código informado não está cadastrado! Verifique o valor informado (tabela ' || m[1]
        || ', restrição ' || m[2] || ').';
  END IF;

  m := regexp_match(t, 'null value in column "([^"]+)"( of relation "([^"]+)")? violates not-null constraint');
  IF m IS NOT NULL THEN
    RETURN 'O campo ' || upper(m[1]) || ' é de preenchimento obrigatório!';
  END IF;

  m := regexp_match(t, 'violates check constraint "([^"]+)"');
  IF m IS NOT NULL THEN
    RETURN 'Valor não permitido! O registro não atende à regra de validação ' || m[1] || '.';
  END IF;

  m := regexp_match(t, 'value too long for type character varying\((\d+)\)');
  IF m IS NOT NULL THEN
    RETURN 'O texto informado é maior que o tamanho permitido para o campo (máximo de ' || m[1] || ' caracteres).';
  END IF;
  IF t ~ 'value too long for type' THEN
    RETURN 'O texto informado é maior que o tamanho permitido para o campo.';
  END IF;

  IF t ~ 'numeric field overflow' THEN
    RETURN 'O número informado é maior que o permitido para o campo.';
  END IF;

  m := regexp_match(t, 'permission denied for (\w+) "?([^"\s]+)"?');
  IF m IS NOT NULL THEN
    RETURN 'Usuário sem permissão para esta operação (' || m[2] || '). Procure o administrador do sistema.';
  END IF;
  IF t ~ 'permission denied' THEN
    RETURN 'Usuário sem permissão para esta operação. Procure o administrador do sistema.';
  END IF;

  IF t ~* '(server closed the connection unexpectedly|no connection to the server|terminating connection'
          '|connection to server .* failed|could not connect to server|could not receive data from server'
          '|could not send data to server|SSL connection has been closed unexpectedly|connection not open)' THEN
    RETURN 'A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.';
  END IF;

  IF t ~ 'deadlock detected' THEN
    RETURN 'Conflito com outra operação em andamento (deadlock). Tente novamente.';
  END IF;
  IF t ~ '(canceling statement due to lock timeout|could not obtain lock)' THEN
    RETURN 'O registro está sendo alterado por outro usuário. Tente novamente em alguns instantes.';
  END IF;

  RETURN p_erro;
END $$;

-- ===== quaro_fis.pkg_conta_contabil =====
CREATE OR REPLACE FUNCTION quaro_fis.pkg_conta_contabil_possui_filhos(p_codigo_conta_contabil numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT count(*)::numeric FROM quaro_fis.conta_contabil c
   WHERE c.codigo_conta_contabil_pai = p_codigo_conta_contabil;
$$;

-- ===== quaro_fis.pkg_inconsistencia_contabil =====
-- grava: copies the pending postings (quaro_fis.contabilizacao_pendente) into this session's
-- quaro_fis.inconsistencia_contabilizacao, replacing what the session had recorded before.
CREATE OR REPLACE FUNCTION quaro_fis.pkg_inconsistencia_contabil_grava_inconsistencia() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM quaro_fis.inconsistencia_contabilizacao;
  INSERT INTO quaro_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT p.codigo_empresa, p.data, p.chave, p.especie, p.documento, p.descricao_erro
    FROM quaro_fis.contabilizacao_pendente p
   ORDER BY p.data, p.id_contabilizacao_pendente;
END $$;

-- zera: the inconsistencies were shown; clear this session's recorded list.
CREATE OR REPLACE FUNCTION quaro_fis.pkg_inconsistencia_contabil_zera_inconsistencia() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM quaro_fis.inconsistencia_contabilizacao;
  -- rows of sessions that ended are of no use to anyone
  DELETE FROM quaro_fis.inconsistencia_contabilizacao_sessao s
   WHERE s.sessao NOT IN (SELECT quaro.sessoes_ativas());
END $$;

-- ===== job bodies =====
CREATE OR REPLACE FUNCTION quaro_mat.pkg_ordem_compra_notificar_prazo_oc(p_codigo_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO quaro.log_execucao_rotina (rotina, parametro)
  VALUES ('quaro_mat.pkg_ordem_compra_notificar_prazo_oc', p_codigo_empresa::text);
END $$;

CREATE OR REPLACE FUNCTION quaro_man.pkg_preventiva_equipamento_gera_requisicao_reservado() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO quaro.log_execucao_rotina (rotina)
  VALUES ('quaro_man.pkg_preventiva_equipamento_gera_requisicao_reservado');
END $$;

CREATE OR REPLACE FUNCTION quaro.pkg_notificacao_monitorar_processo_compra() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO quaro.log_execucao_rotina (rotina, parametro)
  SELECT 'quaro.pkg_notificacao_monitorar_processo_compra', p.codigo_empresa::text
    FROM quaro_mat.parametro_materiais p
   WHERE p.monitorar_processa_compra = 1;
END $$;

-- Removes IN-list and handshake rows of sessions that ended (the job runner calls it).
CREATE OR REPLACE FUNCTION quaro.limpa_clausula_in() RETURNS void
LANGUAGE sql AS $$
  DELETE FROM quaro.clausula_in_sessao s WHERE s.sessao NOT IN (SELECT quaro.sessoes_ativas());
  DELETE FROM quaro.quaro_session_sessao s WHERE s.sessao NOT IN (SELECT quaro.sessoes_ativas());
  SELECT NULL::void;
$$;

-- Database users that hold the suite's role (directly or through another role).
CREATE VIEW quaro.usuarios_quaro AS
  WITH RECURSIVE membros(oid) AS (
    SELECT m.member FROM pg_auth_members m WHERE m.roleid = (SELECT q.oid FROM pg_roles q WHERE q.rolname = 'quaro_user')
    UNION
    SELECT m.member FROM pg_auth_members m JOIN membros p ON m.roleid = p.oid
  )
  SELECT r.rolname::varchar(128) AS name, r.oid::bigint::numeric AS user_id
    FROM pg_roles r JOIN membros b ON b.oid = r.oid
   WHERE r.rolcanlogin;

-- Version of a parameter record: a digest of the row as stored. The list reads it with the record
-- and the save writes the record only while it is unchanged, so a save never overwrites what
-- another session saved after the record was read. The reservation job's number and time are left
-- out: every reserving company's save writes them into the other reserving records, and the save
-- reconciles them itself (it asks before it moves the shared time).
CREATE OR REPLACE FUNCTION quaro_mat.versao_parametro(p quaro_mat.parametro_materiais) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT md5((to_jsonb(p) - 'hr_execucao_reserva' - 'numero_job_reserva')::text)
$$;

COMMIT;

-- Deploy quaro_suprimentos:permissao_dados to pg
-- The rights a user has on the parameters screen hold in the database too: a login writes a
-- company's parameter record and its companion lists only when it may see that company
-- (quaro.permissao_empresa) and the screen's rules (quaro.permissao_usuario, screen
-- PARAMETROS_MATERIAIS) let it insert, change or delete - whatever program or psql it writes with.
-- The screen rule is read for that fixed screen, not for the session's current screen (a setting
-- any login may change). A refused statement fails as a whole with a permission error. A
-- superuser's statements are not checked, as row level security does not hold them either.
--
-- One exception keeps the shared reservation job working: a save of one company moves the
-- reservation time and job number of the other reserving companies (see the parameters screen),
-- which the saving user may not see. A change of other companies' records that touches those two
-- columns and nothing else is not refused for the company; the screen's rule still applies.
BEGIN;

-- The rule that applies to the session's login on a given screen: the most specific wins.
CREATE FUNCTION quaro.permissao_tela(p_tela text) RETURNS quaro.permissao_usuario
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT p.*
    FROM quaro.permissao_usuario p
   WHERE p.usuario IN (session_user::text, '*')
     AND upper(p.tela) IN (upper(p_tela), '*')
   ORDER BY (p.usuario = '*'), (p.tela = '*')
   LIMIT 1;
$$;

-- Checked once per statement (a list filled with a whole catalogue is one statement). Arguments:
--   0  where a row's company comes from: 'codigo_empresa', 'id_parametro_materiais' or 'instalacao'
--   1  the screen rule an INSERT needs: 'I' (no_insert) or 'U' (no_update)
--   2  the screen rule a DELETE needs: 'D' (no_delete) or 'U'
-- An UPDATE needs 'U'.
CREATE FUNCTION quaro.confere_permissao_parametros() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_regra    quaro.permissao_usuario := quaro.permissao_tela('PARAMETROS_MATERIAIS');
  v_letra    text := CASE TG_OP WHEN 'INSERT' THEN TG_ARGV[1] WHEN 'DELETE' THEN TG_ARGV[2] ELSE 'U' END;
  v_negada   boolean;
  v_linhas   text;
  v_empresa  text;
  v_recusada numeric;
BEGIN
  -- a superuser is above the suite's rules (as above row level security)
  IF (SELECT r.rolsuper FROM pg_roles r WHERE r.rolname = session_user) THEN
    RETURN NULL;
  END IF;
  v_negada := CASE v_letra WHEN 'I' THEN v_regra.no_insert = 1 WHEN 'D' THEN v_regra.no_delete = 1
                           ELSE v_regra.no_update = 1 END;
  IF coalesce(v_negada, false) THEN
    RAISE EXCEPTION 'Usuário sem permissão para % os parâmetros do módulo Suprimentos. Procure o administrador do sistema.',
                    CASE v_letra WHEN 'I' THEN 'incluir' WHEN 'D' THEN 'excluir' ELSE 'alterar' END
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  IF TG_ARGV[0] = 'instalacao' THEN
    RETURN NULL;
  END IF;

  -- The companies of the rows the statement wrote or removed (an UPDATE: before and after). The
  -- other companies' reservation time and job number are moved by every reserving company's save.
  v_linhas := CASE TG_OP
    WHEN 'INSERT' THEN 'SELECT to_jsonb(n) AS linha FROM novas n'
    WHEN 'DELETE' THEN 'SELECT to_jsonb(o) AS linha FROM antigas o'
    ELSE CASE WHEN TG_TABLE_NAME = 'parametro_materiais' THEN
           'SELECT to_jsonb(o) AS linha FROM antigas o JOIN novas n USING (id_parametro_materiais)'
           ' WHERE to_jsonb(o) - ''hr_execucao_reserva'' - ''numero_job_reserva'' - ''versao_registro'''
           '    IS DISTINCT FROM to_jsonb(n) - ''hr_execucao_reserva'' - ''numero_job_reserva'' - ''versao_registro'''
           ' UNION ALL SELECT to_jsonb(n) FROM novas n JOIN antigas o USING (id_parametro_materiais)'
           ' WHERE to_jsonb(o) - ''hr_execucao_reserva'' - ''numero_job_reserva'' - ''versao_registro'''
           '    IS DISTINCT FROM to_jsonb(n) - ''hr_execucao_reserva'' - ''numero_job_reserva'' - ''versao_registro'''
           ' UNION ALL SELECT to_jsonb(n) FROM novas n'
           '  WHERE NOT EXISTS (SELECT 1 FROM antigas o WHERE o.id_parametro_materiais = n.id_parametro_materiais)'
         ELSE 'SELECT to_jsonb(o) AS linha FROM antigas o UNION ALL SELECT to_jsonb(n) FROM novas n' END
  END;
  v_empresa := CASE TG_ARGV[0]
    WHEN 'codigo_empresa' THEN '(l.linha->>''codigo_empresa'')::numeric'
    ELSE '(SELECT p.codigo_empresa FROM quaro_mat.parametro_materiais p'
         ' WHERE p.id_parametro_materiais = (l.linha->>''id_parametro_materiais'')::numeric)'
  END;
  EXECUTE format('SELECT min(e.empresa) FROM (SELECT DISTINCT %s AS empresa FROM (%s) l) e'
                 ' WHERE e.empresa IS NOT NULL AND quaro.permissao_empresa(e.empresa) <> 1', v_empresa, v_linhas)
     INTO v_recusada;
  IF v_recusada IS NOT NULL THEN
    RAISE EXCEPTION 'Usuário sem permissão para alterar os parâmetros da empresa %. Procure o administrador do sistema.',
                    v_recusada
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  RETURN NULL;
END $$;

CREATE TRIGGER confere_permissao_inclusao AFTER INSERT ON quaro_mat.parametro_materiais
  REFERENCING NEW TABLE AS novas FOR EACH STATEMENT
  EXECUTE FUNCTION quaro.confere_permissao_parametros('codigo_empresa', 'I', 'D');
CREATE TRIGGER confere_permissao_alteracao AFTER UPDATE ON quaro_mat.parametro_materiais
  REFERENCING OLD TABLE AS antigas NEW TABLE AS novas FOR EACH STATEMENT
  EXECUTE FUNCTION quaro.confere_permissao_parametros('codigo_empresa', 'I', 'D');
CREATE TRIGGER confere_permissao_exclusao AFTER DELETE ON quaro_mat.parametro_materiais
  REFERENCING OLD TABLE AS antigas FOR EACH STATEMENT
  EXECUTE FUNCTION quaro.confere_permissao_parametros('codigo_empresa', 'I', 'D');

CREATE TRIGGER confere_permissao_inclusao AFTER INSERT ON quaro_mat.parametro_cotacao_participante
  REFERENCING NEW TABLE AS novas FOR EACH STATEMENT
  EXECUTE FUNCTION quaro.confere_permissao_parametros('id_parametro_materiais', 'U', 'U');
CREATE TRIGGER confere_permissao_alteracao AFTER UPDATE ON quaro_mat.parametro_cotacao_participante
  REFERENCING OLD TABLE AS antigas NEW TABLE AS novas FOR EACH STATEMENT
  EXECUTE FUNCTION quaro.confere_permissao_parametros('id_parametro_materiais', 'U', 'U');
CREATE TRIGGER confere_permissao_exclusao AFTER DELETE ON quaro_mat.parametro_cotacao_participante
  REFERENCING OLD TABLE AS antigas FOR EACH STATEMENT
  EXECUTE FUNCTION quaro.confere_permissao_parametros('id_parametro_materiais', 'U', 'U');

CREATE TRIGGER confere_permissao_inclusao AFTER INSERT ON quaro_mat.parametro_materiais_usuario_cp
  REFERENCING NEW TABLE AS novas FOR EACH STATEMENT
  EXECUTE FUNCTION quaro.confere_permissao_parametros('codigo_empresa', 'U', 'U');
CREATE TRIGGER confere_permissao_alteracao AFTER UPDATE ON quaro_mat.parametro_materiais_usuario_cp
  REFERENCING OLD TABLE AS antigas NEW TABLE AS novas FOR EACH STATEMENT
  EXECUTE FUNCTION quaro.confere_permissao_parametros('codigo_empresa', 'U', 'U');
CREATE TRIGGER confere_permissao_exclusao AFTER DELETE ON quaro_mat.parametro_materiais_usuario_cp
  REFERENCING OLD TABLE AS antigas FOR EACH STATEMENT
  EXECUTE FUNCTION quaro.confere_permissao_parametros('codigo_empresa', 'U', 'U');

CREATE TRIGGER confere_permissao_inclusao AFTER INSERT ON quaro_mat.material_saida_codbarras
  REFERENCING NEW TABLE AS novas FOR EACH STATEMENT
  EXECUTE FUNCTION quaro.confere_permissao_parametros('codigo_empresa', 'U', 'U');
CREATE TRIGGER confere_permissao_alteracao AFTER UPDATE ON quaro_mat.material_saida_codbarras
  REFERENCING OLD TABLE AS antigas NEW TABLE AS novas FOR EACH STATEMENT
  EXECUTE FUNCTION quaro.confere_permissao_parametros('codigo_empresa', 'U', 'U');
CREATE TRIGGER confere_permissao_exclusao AFTER DELETE ON quaro_mat.material_saida_codbarras
  REFERENCING OLD TABLE AS antigas FOR EACH STATEMENT
  EXECUTE FUNCTION quaro.confere_permissao_parametros('codigo_empresa', 'U', 'U');

-- The installation's rows the screen edits: the numeric ranges of the configuration row and the
-- groups' product line.
CREATE TRIGGER confere_permissao_alteracao AFTER UPDATE ON quaro.config_quaro
  FOR EACH STATEMENT EXECUTE FUNCTION quaro.confere_permissao_parametros('instalacao', 'U', 'U');
CREATE TRIGGER confere_permissao_alteracao AFTER UPDATE OF sequencial_linha ON quaro_mat.grupo
  FOR EACH STATEMENT EXECUTE FUNCTION quaro.confere_permissao_parametros('instalacao', 'U', 'U');

COMMIT;

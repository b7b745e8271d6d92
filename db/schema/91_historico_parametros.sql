-- Change history of the parameter records: every change of a company's parameter record, of the
-- configuration row and of the companion lists, whoever makes it and however (the module, another
-- program, plain SQL), is written here by the database itself.
--
--   historico_parametro            one entry per transaction and company: when, which login
--   historico_parametro_alteracao  its changes: table, list row, column, old and new value
--
-- Values are kept as the text PostgreSQL gives a column in JSON (numbers "1", "1000.00", dates
-- "2024-03-15T00:00:00"); whole list rows (added or removed) as a JSON object. The configuration
-- row and the product lines of the material groups belong to the installation, not to a company:
-- their entries carry no company and every company's history shows them.
--
-- Nobody but the triggers writes here: quaro_user may only read, and only the entries of the
-- companies it may see (quaro.permissao_empresa).

CREATE TABLE quaro_mat.historico_parametro (
  id_historico      bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  transacao         bigint NOT NULL DEFAULT txid_current(),
  codigo_empresa    numeric,
  alterado_em       timestamptz NOT NULL DEFAULT now(),
  usuario           varchar(128) NOT NULL DEFAULT session_user
);
CREATE INDEX historico_parametro_transacao ON quaro_mat.historico_parametro (transacao);
CREATE INDEX historico_parametro_empresa ON quaro_mat.historico_parametro (codigo_empresa, alterado_em);

CREATE TABLE quaro_mat.historico_parametro_alteracao (
  id_alteracao      bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  id_historico      bigint NOT NULL REFERENCES quaro_mat.historico_parametro ON DELETE CASCADE,
  tabela            varchar(64) NOT NULL,   -- upper case: PARAMETRO_MATERIAIS, CONFIG_QUARO, ...
  chave             text,                   -- the list row (its key columns joined by '/'); NULL: the record
  coluna            varchar(64),            -- upper case; NULL: the whole list row was added or removed
  valor_anterior    text,
  valor_novo        text
);
CREATE INDEX historico_parametro_alteracao_historico
  ON quaro_mat.historico_parametro_alteracao (id_historico, tabela, coluna);

-- The entry of the running transaction for the company, created at its first change.
CREATE FUNCTION quaro_mat.historico_entrada(p_empresa numeric) RETURNS bigint
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_id bigint;
BEGIN
  SELECT h.id_historico INTO v_id
    FROM quaro_mat.historico_parametro h
   WHERE h.transacao = txid_current() AND h.alterado_em = now()
     AND h.codigo_empresa IS NOT DISTINCT FROM p_empresa;
  IF v_id IS NULL THEN
    INSERT INTO quaro_mat.historico_parametro (codigo_empresa) VALUES (p_empresa)
    RETURNING id_historico INTO v_id;
  END IF;
  RETURN v_id;
END $$;

-- Adds the changes of one row (columns with their old and new values; a NULL column: the whole
-- list row) to the entry of the running transaction. A value changed twice in one transaction stays
-- one change, from the first old value to the last new one; a change undone within it disappears,
-- and so does an entry left empty.
CREATE FUNCTION quaro_mat.historico_anota(p_empresa numeric, p_tabela text, p_chave text, p_colunas text[],
                                          p_antes text[], p_depois text[]) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_id         bigint := quaro_mat.historico_entrada(p_empresa);
  v_desfeitas  boolean;
BEGIN
  UPDATE quaro_mat.historico_parametro_alteracao a
     SET valor_novo = m.depois
    FROM unnest(p_colunas, p_antes, p_depois) AS m(coluna, antes, depois)
   WHERE a.id_historico = v_id AND a.tabela = p_tabela AND a.chave IS NOT DISTINCT FROM p_chave
     AND a.coluna IS NOT DISTINCT FROM m.coluna;
  v_desfeitas := FOUND;
  INSERT INTO quaro_mat.historico_parametro_alteracao (id_historico, tabela, chave, coluna, valor_anterior, valor_novo)
  SELECT v_id, p_tabela, p_chave, m.coluna, m.antes, m.depois
    FROM unnest(p_colunas, p_antes, p_depois) WITH ORDINALITY AS m(coluna, antes, depois, n)
   WHERE NOT EXISTS (SELECT 1 FROM quaro_mat.historico_parametro_alteracao a
                      WHERE a.id_historico = v_id AND a.tabela = p_tabela AND a.chave IS NOT DISTINCT FROM p_chave
                        AND a.coluna IS NOT DISTINCT FROM m.coluna)
   ORDER BY m.n;
  IF v_desfeitas THEN
    DELETE FROM quaro_mat.historico_parametro_alteracao a
     WHERE a.id_historico = v_id AND a.tabela = p_tabela AND a.chave IS NOT DISTINCT FROM p_chave
       AND a.valor_anterior IS NOT DISTINCT FROM a.valor_novo;
  END IF;
  DELETE FROM quaro_mat.historico_parametro h
   WHERE h.id_historico = v_id
     AND NOT EXISTS (SELECT 1 FROM quaro_mat.historico_parametro_alteracao a WHERE a.id_historico = v_id);
END $$;

-- The trigger of every recorded table. Arguments:
--   0  where the company comes from: 'codigo_empresa' (a column), 'id_parametro_materiais' (the
--      parameter record the row belongs to) or 'instalacao' (none)
--   1  'registro': every operation is recorded column by column (an added record: each filled
--      column; a removed one: each filled column it had); 'lista': added and removed rows are
--      recorded whole, changed rows column by column
--   2  the columns that name a list row, comma-separated ('' for a record)
--   3  optional: the only columns recorded, comma-separated
CREATE FUNCTION quaro_mat.historico_registra() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_antes    jsonb := CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END;
  v_depois   jsonb := CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW) END;
  v_linha    jsonb := coalesce(v_depois, v_antes);
  v_empresa  numeric;
  v_chave    text;
  v_somente  text[] := CASE WHEN TG_NARGS > 3 AND TG_ARGV[3] <> '' THEN string_to_array(TG_ARGV[3], ',') END;
  v_colunas  text[];
  v_de       text[];
  v_para     text[];
BEGIN
  IF TG_ARGV[0] = 'codigo_empresa' THEN
    v_empresa := (v_linha->>'codigo_empresa')::numeric;
  ELSIF TG_ARGV[0] = 'id_parametro_materiais' THEN
    SELECT p.codigo_empresa INTO v_empresa
      FROM quaro_mat.parametro_materiais p
     WHERE p.id_parametro_materiais = (v_linha->>'id_parametro_materiais')::numeric;
    -- Rows that go with their parameter record: the record's removal is the change.
    IF v_empresa IS NULL THEN RETURN NULL; END IF;
  END IF;

  IF TG_ARGV[2] <> '' THEN
    SELECT string_agg(v_linha->>k, '/' ORDER BY n) INTO v_chave
      FROM unnest(string_to_array(TG_ARGV[2], ',')) WITH ORDINALITY AS u(k, n);
  END IF;

  IF TG_ARGV[1] = 'lista' AND TG_OP <> 'UPDATE' THEN
    PERFORM quaro_mat.historico_anota(v_empresa, upper(TG_TABLE_NAME), v_chave, ARRAY[NULL::text],
                                      ARRAY[v_antes::text], ARRAY[v_depois::text]);
    RETURN NULL;
  END IF;

  -- The columns that differ, in the table's order, in one pass.
  SELECT array_agg(upper(d.coluna) ORDER BY d.attnum), array_agg(d.de ORDER BY d.attnum),
         array_agg(d.para ORDER BY d.attnum)
    INTO v_colunas, v_de, v_para
    FROM (SELECT a.attname::text AS coluna, a.attnum, v_antes->>a.attname::text AS de, v_depois->>a.attname::text AS para
            FROM pg_attribute a
           WHERE a.attrelid = TG_RELID AND a.attnum > 0 AND NOT a.attisdropped
             AND (v_somente IS NULL OR a.attname::text = ANY (v_somente))) d
   WHERE d.de IS DISTINCT FROM d.para;
  IF v_colunas IS NOT NULL THEN
    PERFORM quaro_mat.historico_anota(v_empresa, upper(TG_TABLE_NAME), v_chave, v_colunas, v_de, v_para);
  END IF;
  RETURN NULL;
END $$;

CREATE TRIGGER historico AFTER INSERT OR UPDATE OR DELETE ON quaro_mat.parametro_materiais
  FOR EACH ROW EXECUTE FUNCTION quaro_mat.historico_registra('codigo_empresa', 'registro', '');
CREATE TRIGGER historico AFTER UPDATE ON quaro.config_quaro
  FOR EACH ROW EXECUTE FUNCTION quaro_mat.historico_registra('instalacao', 'registro', '');
CREATE TRIGGER historico AFTER INSERT OR UPDATE OR DELETE ON quaro_mat.parametro_cotacao_participante
  FOR EACH ROW EXECUTE FUNCTION quaro_mat.historico_registra('id_parametro_materiais', 'lista',
                                                             'id_param_cotacao_participante');
CREATE TRIGGER historico AFTER INSERT OR UPDATE OR DELETE ON quaro_mat.parametro_materiais_usuario_cp
  FOR EACH ROW EXECUTE FUNCTION quaro_mat.historico_registra('codigo_empresa', 'lista', 'usuario');
CREATE TRIGGER historico AFTER INSERT OR UPDATE OR DELETE ON quaro_mat.material_saida_codbarras
  FOR EACH ROW EXECUTE FUNCTION quaro_mat.historico_registra('codigo_empresa', 'lista', 'codigo_material');
CREATE TRIGGER historico AFTER UPDATE OF sequencial_linha ON quaro_mat.grupo
  FOR EACH ROW WHEN (OLD.sequencial_linha IS DISTINCT FROM NEW.sequencial_linha)
  EXECUTE FUNCTION quaro_mat.historico_registra('instalacao', 'registro', 'codigo_familia,codigo_grupo',
                                                'sequencial_linha');

-- Read only, and only what the login may see.
REVOKE ALL ON quaro_mat.historico_parametro, quaro_mat.historico_parametro_alteracao FROM PUBLIC, quaro_user;
GRANT SELECT ON quaro_mat.historico_parametro, quaro_mat.historico_parametro_alteracao TO quaro_user;
REVOKE ALL ON FUNCTION quaro_mat.historico_entrada(numeric) FROM PUBLIC, quaro_user;
REVOKE ALL ON FUNCTION quaro_mat.historico_anota(numeric, text, text, text[], text[], text[]) FROM PUBLIC, quaro_user;
REVOKE ALL ON FUNCTION quaro_mat.historico_registra() FROM PUBLIC, quaro_user;

ALTER TABLE quaro_mat.historico_parametro ENABLE ROW LEVEL SECURITY;
ALTER TABLE quaro_mat.historico_parametro_alteracao ENABLE ROW LEVEL SECURITY;
CREATE POLICY empresas_visiveis ON quaro_mat.historico_parametro FOR SELECT TO quaro_user
  USING (codigo_empresa IS NULL OR quaro.permissao_empresa(codigo_empresa) = 1);
-- The parent's policy applies inside the sub-select.
CREATE POLICY empresas_visiveis ON quaro_mat.historico_parametro_alteracao FOR SELECT TO quaro_user
  USING (EXISTS (SELECT 1 FROM quaro_mat.historico_parametro h WHERE h.id_historico = historico_parametro_alteracao.id_historico));

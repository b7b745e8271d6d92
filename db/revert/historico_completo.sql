-- Revert quaro_suprimentos:historico_completo from pg
-- (values of secrets removed from the history by the deployment are not given back)
BEGIN;

DROP TRIGGER historico_inclusao ON quaro_mat.grupo;
DROP TRIGGER historico_exclusao ON quaro_mat.grupo;
DROP TRIGGER historico ON quaro.config_quaro;
CREATE TRIGGER historico AFTER UPDATE ON quaro.config_quaro
  FOR EACH ROW EXECUTE FUNCTION quaro_mat.historico_registra('instalacao', 'registro', '');
DROP TRIGGER historico ON quaro_mat.parametro_materiais;
CREATE TRIGGER historico AFTER INSERT OR UPDATE OR DELETE ON quaro_mat.parametro_materiais
  FOR EACH ROW EXECUTE FUNCTION quaro_mat.historico_registra('codigo_empresa', 'registro', '');

CREATE OR REPLACE FUNCTION quaro_mat.historico_registra() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp SET work_mem = '64MB' AS $$
DECLARE
  v_somente   text[] := CASE WHEN TG_NARGS > 3 AND TG_ARGV[3] <> '' THEN string_to_array(TG_ARGV[3], ',') END;
  v_chave     text[] := CASE WHEN TG_ARGV[2] <> '' THEN string_to_array(TG_ARGV[2], ',') END;
  v_antes     jsonb;
  v_depois    jsonb;
  v_linha     jsonb;
  v_empresa_row numeric;
  v_chave_row text;
  v_linhas    text;
  v_empresa   text;
  v_chave_sql text;
  v_mudancas  text;
  v_outras    text[];
  v_colunas   text[];
  v_atributos text[];
BEGIN
  -- By row (the single-row saves of the record, the configuration row, a group): a static
  -- statement, planned once per session.
  IF TG_LEVEL = 'ROW' THEN
    v_antes := CASE WHEN TG_OP <> 'INSERT' THEN to_jsonb(OLD) END;
    v_depois := CASE WHEN TG_OP <> 'DELETE' THEN to_jsonb(NEW) END;
    v_linha := coalesce(v_depois, v_antes);
    IF TG_ARGV[0] = 'codigo_empresa' THEN
      v_empresa_row := (v_linha->>'codigo_empresa')::numeric;
    ELSIF TG_ARGV[0] = 'id_parametro_materiais' THEN
      SELECT p.codigo_empresa INTO v_empresa_row
        FROM quaro_mat.parametro_materiais p WHERE p.id_parametro_materiais = (v_linha->>'id_parametro_materiais')::numeric;
      IF v_empresa_row IS NULL THEN RETURN NULL; END IF;
    END IF;
    SELECT string_agg(v_linha->>u.k, '/' ORDER BY u.j) INTO v_chave_row FROM unnest(v_chave) WITH ORDINALITY AS u(k, j);
    WITH d AS (
      SELECT 0 AS attnum, NULL::text AS coluna, v_antes::text AS de, v_depois::text AS para
       WHERE TG_ARGV[1] = 'lista' AND TG_OP <> 'UPDATE'
      UNION ALL
      SELECT a.attnum, upper(a.attname::text), v_antes->>a.attname::text, v_depois->>a.attname::text
        FROM pg_attribute a
       WHERE NOT (TG_ARGV[1] = 'lista' AND TG_OP <> 'UPDATE')
         AND a.attrelid = TG_RELID AND a.attnum > 0 AND NOT a.attisdropped
         AND (v_somente IS NULL OR a.attname::text = ANY (v_somente))
         AND (v_antes->>a.attname::text) IS DISTINCT FROM (v_depois->>a.attname::text)),
    e AS MATERIALIZED (SELECT quaro_mat.historico_entrada(v_empresa_row) AS id WHERE EXISTS (SELECT 1 FROM d))
    INSERT INTO quaro_mat.historico_parametro_alteracao (id_historico, tabela, chave, coluna, valor_anterior, valor_novo)
    SELECT e.id, upper(TG_TABLE_NAME), v_chave_row, d.coluna, d.de, d.para FROM d CROSS JOIN e ORDER BY d.attnum;
    RETURN NULL;
  END IF;

  -- By statement: the rows as (antes, depois) in JSON, NULL on the side that does not exist.
  IF TG_OP = 'INSERT' THEN
    v_linhas := 'SELECT NULL::jsonb AS antes, to_jsonb(n) AS depois FROM novas n';
  ELSIF TG_OP = 'DELETE' THEN
    v_linhas := 'SELECT to_jsonb(o) AS antes, NULL::jsonb AS depois FROM antigas o';
  ELSE
    -- Old and new rows go together by primary key (the row without its other columns); a row whose
    -- key changed counts as removed and added, in that order (the folding keeps the first old value).
    SELECT array_agg(a.attname::text) INTO v_outras
      FROM pg_attribute a
     WHERE a.attrelid = TG_RELID AND a.attnum > 0 AND NOT a.attisdropped
       AND NOT EXISTS (SELECT 1 FROM pg_index i WHERE i.indrelid = TG_RELID AND i.indisprimary AND a.attnum = ANY (i.indkey));
    v_linhas := 'WITH o AS (SELECT to_jsonb(o) AS linha FROM antigas o), n AS (SELECT to_jsonb(n) AS linha FROM novas n)'
             || ' SELECT o.linha AS antes, n.linha AS depois FROM o LEFT JOIN n ON n.linha - $1 = o.linha - $1'
             || '  WHERE o.linha IS DISTINCT FROM n.linha'
             || ' UNION ALL'
             || ' SELECT NULL, n.linha FROM n WHERE NOT EXISTS (SELECT 1 FROM o WHERE n.linha - $1 = o.linha - $1)';
  END IF;

  SELECT array_agg(upper(a.attname::text) ORDER BY a.attnum), array_agg(a.attname::text ORDER BY a.attnum)
    INTO v_colunas, v_atributos
    FROM pg_attribute a
   WHERE a.attrelid = TG_RELID AND a.attnum > 0 AND NOT a.attisdropped
     AND (v_somente IS NULL OR a.attname::text = ANY (v_somente));

  -- The company and the list row of a row, as expressions on its JSON (l.linha).
  v_empresa := CASE TG_ARGV[0]
                 WHEN 'codigo_empresa' THEN '(l.linha->>''codigo_empresa'')::numeric'
                 WHEN 'id_parametro_materiais' THEN
                   '(SELECT p.codigo_empresa FROM quaro_mat.parametro_materiais p'
                   ' WHERE p.id_parametro_materiais = (l.linha->>''id_parametro_materiais'')::numeric)'
                 ELSE 'NULL::numeric'
               END;
  SELECT CASE count(*) WHEN 0 THEN 'NULL::text' WHEN 1 THEN min(format('l.linha->>%L', u.k))
                       ELSE format('concat_ws(''/'', %s)', string_agg(format('l.linha->>%L', u.k), ', ' ORDER BY u.j)) END
    INTO v_chave_sql
    FROM unnest(v_chave) WITH ORDINALITY AS u(k, j);
  -- Its changes: a list row added or removed whole, anything else column by column (by statement,
  -- a list's additions and removals are all whole rows: no per-row sub-select then).
  IF TG_ARGV[1] = 'lista' AND TG_OP <> 'UPDATE' THEN
    v_mudancas := 'SELECT 0::bigint AS i, NULL::text AS coluna, l.antes::text AS de, l.depois::text AS para';
  ELSE
    v_mudancas := 'SELECT 0::bigint AS i, NULL::text AS coluna, l.antes::text AS de, l.depois::text AS para'
               || ' WHERE $3 AND (l.antes IS NULL OR l.depois IS NULL)'
               || ' UNION ALL'
               || ' SELECT t.i, t.coluna, l.antes->>t.atributo, l.depois->>t.atributo'
               || '   FROM unnest($4, $5) WITH ORDINALITY AS t(coluna, atributo, i)'
               || '  WHERE NOT ($3 AND (l.antes IS NULL OR l.depois IS NULL))'
               || '    AND (l.antes->>t.atributo) IS DISTINCT FROM (l.depois->>t.atributo)';
  END IF;

  -- Every change of every row, in the order of the rows; the entry of the running transaction
  -- looked up (or opened) once per company.
  EXECUTE format(
       'WITH l AS (SELECT r.antes, r.depois, coalesce(r.depois, r.antes) AS linha, row_number() OVER () AS n'
    || '            FROM (%s) r),'
    || ' m AS (SELECT l.n, c.i, %s AS empresa, %s AS chave, c.coluna, c.de, c.para'
    || '         FROM l CROSS JOIN LATERAL (%s) c),'
    || ' entradas AS MATERIALIZED (SELECT c.empresa, quaro_mat.historico_entrada(c.empresa) AS id'
    || '                             FROM (SELECT DISTINCT m.empresa FROM m) c'
         -- Rows that go with their parameter record: the record's removal is the change.
    || '                            WHERE c.empresa IS NOT NULL OR $2 <> ''id_parametro_materiais'')'
    || ' INSERT INTO quaro_mat.historico_parametro_alteracao (id_historico, tabela, chave, coluna, valor_anterior, valor_novo)'
    || ' SELECT e.id, $6, m.chave, m.coluna, m.de, m.para'
    || '   FROM m JOIN entradas e ON e.empresa IS NOT DISTINCT FROM m.empresa'
    || '  ORDER BY m.n, m.i',
       v_linhas, v_empresa, v_chave_sql, v_mudancas)
    USING coalesce(v_outras, '{}'), TG_ARGV[0], TG_ARGV[1] = 'lista', v_colunas, v_atributos, upper(TG_TABLE_NAME);
  RETURN NULL;
END $$;

CREATE OR REPLACE FUNCTION quaro_mat.historico_consolida() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp SET work_mem = '64MB' AS $$
DECLARE
  v_removidas bigint;
BEGIN
  -- Mostly there is nothing to fold: one look at the entry's changes tells.
  IF NOT EXISTS (SELECT 1 FROM quaro_mat.historico_parametro_alteracao a WHERE a.id_historico = NEW.id_historico
                  GROUP BY a.tabela, a.chave, a.coluna HAVING count(*) > 1) THEN
    RETURN NULL;
  END IF;
  WITH r AS MATERIALIZED (
    SELECT a.id_alteracao, a.valor_anterior,
           count(*) OVER w AS vezes, first_value(a.id_alteracao) OVER w AS primeira,
           first_value(a.valor_anterior) OVER w AS anterior, last_value(a.valor_novo) OVER w AS novo
      FROM quaro_mat.historico_parametro_alteracao a
     WHERE a.id_historico = NEW.id_historico
    WINDOW w AS (PARTITION BY a.tabela, a.chave, a.coluna ORDER BY a.id_alteracao
                 ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING)),
  mantidas AS (
    UPDATE quaro_mat.historico_parametro_alteracao a SET valor_novo = r.novo
      FROM r
     WHERE a.id_alteracao = r.id_alteracao AND r.vezes > 1 AND r.id_alteracao = r.primeira
       AND r.anterior IS DISTINCT FROM r.novo)
  DELETE FROM quaro_mat.historico_parametro_alteracao a
   USING r
   WHERE a.id_alteracao = r.id_alteracao
     AND (r.id_alteracao <> r.primeira OR r.anterior IS NOT DISTINCT FROM r.novo);
  GET DIAGNOSTICS v_removidas = ROW_COUNT;
  IF v_removidas > 0 THEN
    DELETE FROM quaro_mat.historico_parametro h
     WHERE h.id_historico = NEW.id_historico
       AND NOT EXISTS (SELECT 1 FROM quaro_mat.historico_parametro_alteracao a WHERE a.id_historico = NEW.id_historico);
  END IF;
  RETURN NULL;
END $$;

ALTER TABLE quaro_mat.historico_parametro_alteracao DROP COLUMN secreto;

COMMIT;

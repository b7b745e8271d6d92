-- Deploy quaro_suprimentos:referencias to pg
BEGIN;

-- References checked per statement instead of by a foreign key. PostgreSQL checks a foreign key
-- once per written row, with a query of its own for each; a list filled with a whole catalogue in
-- one statement (the material picker adds 100,000 barcode rows at once) spends most of its time
-- there. These triggers give the same guarantees with one query per statement:
--
--   on the referring table (after INSERT, after UPDATE): every referenced key exists, and its
--     row is locked FOR KEY SHARE, as the foreign key's own check does, so that a concurrent
--     delete (or change of the key) of that row waits for this transaction and then fails;
--   on the referenced table (after DELETE, after UPDATE, after TRUNCATE): no key that is gone is
--     still referred to.
--
-- A violation is reported as the foreign key would report it (SQLSTATE 23503, the same message,
-- detail and constraint name), so whoever translates those texts reads them unchanged.
--
-- Known limit: the referenced side's check reads with the statement's snapshot. In READ COMMITTED
-- (the module's and the host's) a delete that waited for a transaction referring to the row sees
-- that transaction's rows and fails; a delete in a REPEATABLE READ or SERIALIZABLE transaction
-- does not see rows committed after its snapshot began, and may remove a referenced row (the
-- foreign key checks with a newer snapshot there and fails with a serialization error).
--
-- The referring side's check is written for the barcode list's two references, with static
-- statements: their plans are made once per session, which keeps a one-row write (a row's kind
-- changed on screen) cheap. The referenced side's check is generic; its arguments: the
-- constraint's name, the referring table, its column, the referenced table, its column. The
-- triggers' transition tables are "novas" (rows written) and "antigas" (rows removed or replaced).

-- The referring side: the companies and materials the statement wrote must exist; they are locked
-- while it runs. A row deleted (or whose key changed) since the statement began is skipped by the
-- lock: a key that was not locked is missing. A transition table has no statistics, so the way to
-- the materials is chosen here: a few codes are looked up by index; many (next to the catalogue's
-- size) are matched in one pass over it against a hash of the written codes.
CREATE FUNCTION quaro.referencia_confere_codbarras() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp SET work_mem = '64MB' AS $$
DECLARE
  v_linhas  bigint;
  v_falta   text;
BEGIN
  SELECT count(*) INTO v_linhas FROM novas;
  IF v_linhas = 0 THEN
    RETURN NULL;
  END IF;
  WITH travadas AS MATERIALIZED (
    SELECT e.codigo_empresa AS chave FROM quaro_fis.empresa e
     WHERE e.codigo_empresa IN (SELECT n.codigo_empresa FROM novas n) FOR KEY SHARE OF e)
  SELECT min(n.codigo_empresa)::text INTO v_falta FROM novas n
   WHERE n.codigo_empresa IS NOT NULL AND (n.codigo_empresa IN (SELECT t.chave FROM travadas t)) IS NOT TRUE;
  IF v_falta IS NOT NULL THEN
    RAISE EXCEPTION 'insert or update on table "%" violates foreign key constraint "%"', TG_TABLE_NAME,
                    'material_saida_codbarras_codigo_empresa_fkey'
      USING ERRCODE = 'foreign_key_violation', CONSTRAINT = 'material_saida_codbarras_codigo_empresa_fkey',
            SCHEMA = TG_TABLE_SCHEMA, TABLE = TG_TABLE_NAME,
            DETAIL = format('Key (codigo_empresa)=(%s) is not present in table "empresa".', v_falta);
  END IF;
  IF v_linhas * 5 > (SELECT c.reltuples FROM pg_class c WHERE c.oid = 'quaro_mat.material'::regclass) THEN
    WITH travadas AS MATERIALIZED (
      SELECT m.codigo_material AS chave FROM quaro_mat.material m
       WHERE (m.codigo_material IN (SELECT n.codigo_material FROM novas n)) IS TRUE   -- a hashed sub-plan, not a join
         FOR KEY SHARE OF m)
    SELECT min(n.codigo_material)::text INTO v_falta FROM novas n
     WHERE n.codigo_material IS NOT NULL AND (n.codigo_material IN (SELECT t.chave FROM travadas t)) IS NOT TRUE;
  ELSE
    WITH travadas AS MATERIALIZED (
      SELECT m.codigo_material AS chave FROM quaro_mat.material m
       WHERE m.codigo_material IN (SELECT n.codigo_material FROM novas n) FOR KEY SHARE OF m)
    SELECT min(n.codigo_material)::text INTO v_falta FROM novas n
     WHERE n.codigo_material IS NOT NULL AND (n.codigo_material IN (SELECT t.chave FROM travadas t)) IS NOT TRUE;
  END IF;
  IF v_falta IS NOT NULL THEN
    RAISE EXCEPTION 'insert or update on table "%" violates foreign key constraint "%"', TG_TABLE_NAME,
                    'material_saida_codbarras_codigo_material_fkey'
      USING ERRCODE = 'foreign_key_violation', CONSTRAINT = 'material_saida_codbarras_codigo_material_fkey',
            SCHEMA = TG_TABLE_SCHEMA, TABLE = TG_TABLE_NAME,
            DETAIL = format('Key (codigo_material)=(%s) is not present in table "material".', v_falta);
  END IF;
  RETURN NULL;
END $$;

-- The referenced side: a key that is gone (deleted, or changed and not given back by another row
-- of the same statement) must no longer be referred to. Like the foreign key, the referring row
-- found is locked FOR KEY SHARE: one being deleted by a transaction still running is waited for.
CREATE FUNCTION quaro.referencia_confere_uso() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_removidas text;
  v_usada     text;
  v_esquema   text;
  v_tabela    text;
BEGIN
  SELECT n.nspname, c.relname INTO v_esquema, v_tabela
    FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.oid = TG_ARGV[1]::regclass;
  IF TG_OP = 'TRUNCATE' THEN
    -- Fired after every table of the statement was emptied: the referring one may have gone too.
    EXECUTE format('SELECT 1 FROM %s LIMIT 1', TG_ARGV[1]::regclass) INTO v_usada;
    IF v_usada IS NOT NULL THEN
      RAISE EXCEPTION 'cannot truncate a table referenced in a foreign key constraint'
        USING ERRCODE = 'feature_not_supported',
              DETAIL = format('Table "%s" references "%s".', v_tabela, TG_TABLE_NAME),
              HINT = format('Truncate table "%s" at the same time.', v_tabela);
    END IF;
    RETURN NULL;
  END IF;
  v_removidas := CASE TG_OP WHEN 'DELETE' THEN format('SELECT o.%1$I FROM antigas o', TG_ARGV[4])
                            ELSE format('SELECT o.%1$I FROM antigas o EXCEPT SELECT n.%1$I FROM novas n', TG_ARGV[4]) END;
  EXECUTE format('SELECT f.%1$I::text FROM %2$s f WHERE f.%1$I IN (%3$s) LIMIT 1 FOR KEY SHARE OF f',
                 TG_ARGV[2], TG_ARGV[1]::regclass, v_removidas)
    INTO v_usada;
  IF v_usada IS NOT NULL THEN
    RAISE EXCEPTION 'update or delete on table "%" violates foreign key constraint "%" on table "%"',
                    TG_TABLE_NAME, TG_ARGV[0], v_tabela
      USING ERRCODE = 'foreign_key_violation', CONSTRAINT = TG_ARGV[0], SCHEMA = v_esquema, TABLE = v_tabela,
            DETAIL = format('Key (%s)=(%s) is still referenced from table "%s".', TG_ARGV[4], v_usada, v_tabela);
  END IF;
  RETURN NULL;
END $$;

REVOKE ALL ON FUNCTION quaro.referencia_confere_codbarras(), quaro.referencia_confere_uso() FROM PUBLIC, quaro_user;

-- Materials whose issue requires a barcode reading: their company and their material, reported
-- under the names of the foreign keys they replace. ("confere" sorts before the list's history
-- triggers: a refused statement records nothing first.)
CREATE TRIGGER confere_referencias_inclusao AFTER INSERT ON quaro_mat.material_saida_codbarras
  REFERENCING NEW TABLE AS novas FOR EACH STATEMENT EXECUTE FUNCTION quaro.referencia_confere_codbarras();
CREATE TRIGGER confere_referencias_alteracao AFTER UPDATE ON quaro_mat.material_saida_codbarras
  REFERENCING NEW TABLE AS novas FOR EACH STATEMENT EXECUTE FUNCTION quaro.referencia_confere_codbarras();

CREATE TRIGGER confere_codbarras_exclusao AFTER DELETE ON quaro_fis.empresa
  REFERENCING OLD TABLE AS antigas FOR EACH STATEMENT
  EXECUTE FUNCTION quaro.referencia_confere_uso('material_saida_codbarras_codigo_empresa_fkey',
    'quaro_mat.material_saida_codbarras', 'codigo_empresa', 'quaro_fis.empresa', 'codigo_empresa');
CREATE TRIGGER confere_codbarras_alteracao AFTER UPDATE ON quaro_fis.empresa
  REFERENCING OLD TABLE AS antigas NEW TABLE AS novas FOR EACH STATEMENT
  EXECUTE FUNCTION quaro.referencia_confere_uso('material_saida_codbarras_codigo_empresa_fkey',
    'quaro_mat.material_saida_codbarras', 'codigo_empresa', 'quaro_fis.empresa', 'codigo_empresa');
CREATE TRIGGER confere_codbarras_esvaziamento AFTER TRUNCATE ON quaro_fis.empresa
  FOR EACH STATEMENT
  EXECUTE FUNCTION quaro.referencia_confere_uso('material_saida_codbarras_codigo_empresa_fkey',
    'quaro_mat.material_saida_codbarras', 'codigo_empresa', 'quaro_fis.empresa', 'codigo_empresa');
CREATE TRIGGER confere_codbarras_exclusao AFTER DELETE ON quaro_mat.material
  REFERENCING OLD TABLE AS antigas FOR EACH STATEMENT
  EXECUTE FUNCTION quaro.referencia_confere_uso('material_saida_codbarras_codigo_material_fkey',
    'quaro_mat.material_saida_codbarras', 'codigo_material', 'quaro_mat.material', 'codigo_material');
CREATE TRIGGER confere_codbarras_alteracao AFTER UPDATE ON quaro_mat.material
  REFERENCING OLD TABLE AS antigas NEW TABLE AS novas FOR EACH STATEMENT
  EXECUTE FUNCTION quaro.referencia_confere_uso('material_saida_codbarras_codigo_material_fkey',
    'quaro_mat.material_saida_codbarras', 'codigo_material', 'quaro_mat.material', 'codigo_material');
CREATE TRIGGER confere_codbarras_esvaziamento AFTER TRUNCATE ON quaro_mat.material
  FOR EACH STATEMENT
  EXECUTE FUNCTION quaro.referencia_confere_uso('material_saida_codbarras_codigo_material_fkey',
    'quaro_mat.material_saida_codbarras', 'codigo_material', 'quaro_mat.material', 'codigo_material');

COMMIT;

-- Deploy quaro_suprimentos:segredos to pg
-- Secret columns, declared once. A secret is written by whoever may write its row but never read
-- back by ordinary logins: the privilege matrix (change privilegios) grants SELECT on every column
-- of such a table but the secret ones, so no statement, listing, error detail ("Failing row
-- contains ...") or log line of an ordinary login carries its value; the change history records
-- that it changed, never its value (change historico_completo).
BEGIN;

CREATE TABLE quaro.coluna_secreta (
  esquema  name NOT NULL,
  tabela   name NOT NULL,
  coluna   name NOT NULL,
  PRIMARY KEY (esquema, tabela, coluna)
);
INSERT INTO quaro.coluna_secreta (esquema, tabela, coluna) VALUES
  ('quaro_mat', 'parametro_materiais', 'senha_invoicecare');

-- The version of a parameter record (see the save's lost-update check) was computed from the whole
-- row, secret included, which a login without the right to read the secret cannot name. It is now
-- kept in the row by the database: the same digest as before (the row as JSON without the
-- reservation job's number and time), so versions read before this change still match.
ALTER TABLE quaro_mat.parametro_materiais ADD COLUMN versao_registro text;

CREATE FUNCTION quaro_mat.parametro_materiais_versao() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  NEW.versao_registro := md5((to_jsonb(NEW) - 'hr_execucao_reserva' - 'numero_job_reserva' - 'versao_registro')::text);
  RETURN NEW;
END $$;
CREATE TRIGGER versao BEFORE INSERT OR UPDATE ON quaro_mat.parametro_materiais
  FOR EACH ROW EXECUTE FUNCTION quaro_mat.parametro_materiais_versao();

ALTER TABLE quaro_mat.parametro_materiais DISABLE TRIGGER historico;
UPDATE quaro_mat.parametro_materiais SET versao_registro = NULL;
ALTER TABLE quaro_mat.parametro_materiais ENABLE TRIGGER historico;
ALTER TABLE quaro_mat.parametro_materiais ALTER COLUMN versao_registro SET NOT NULL;

DROP FUNCTION quaro_mat.versao_parametro(quaro_mat.parametro_materiais);

COMMIT;

-- Revert quaro_suprimentos:segredos from pg
BEGIN;

CREATE FUNCTION quaro_mat.versao_parametro(p quaro_mat.parametro_materiais) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT md5((to_jsonb(p) - 'hr_execucao_reserva' - 'numero_job_reserva')::text)
$$;
DROP TRIGGER versao ON quaro_mat.parametro_materiais;
DROP FUNCTION quaro_mat.parametro_materiais_versao();
ALTER TABLE quaro_mat.parametro_materiais DROP COLUMN versao_registro;
DROP TABLE quaro.coluna_secreta;

COMMIT;

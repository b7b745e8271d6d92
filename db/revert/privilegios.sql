-- Revert quaro_suprimentos:privilegios from pg
-- Back to the blanket grant of release v1.0.
BEGIN;

DROP FUNCTION quaro.aplica_privilegios(), quaro.privilegio_alvo("char", oid), quaro.privilegio_papel(text);
DROP VIEW quaro.privilegio_concedido, quaro.privilegio_esperado;
DROP FUNCTION quaro.objetos_do_modulo();
DROP TABLE quaro.privilegio;
ALTER DEFAULT PRIVILEGES GRANT EXECUTE ON ROUTINES TO PUBLIC;
DO $$
DECLARE
  s text;
BEGIN
  FOREACH s IN ARRAY ARRAY['quaro', 'quaro_mat', 'quaro_fis', 'quaro_fin', 'quaro_ven', 'quaro_rh',
                           'quaro_pcp', 'quaro_ger', 'quaro_man'] LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO quaro_user', s);
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO quaro_user', s);
    EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO quaro_user', s);
    EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO quaro_user', s);
    EXECUTE format('GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA %I TO quaro_user', s);
    EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO PUBLIC', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO quaro_user', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT USAGE, SELECT, UPDATE ON SEQUENCES TO quaro_user', s);
  END LOOP;
END $$;
REVOKE ALL ON ALL TABLES IN SCHEMA quaro, quaro_mat, quaro_fis, quaro_fin, quaro_ven, quaro_rh, quaro_pcp, quaro_ger,
  quaro_man FROM quaro_administrador;
GRANT SELECT ON public.dba_jobs TO quaro_user;
GRANT USAGE ON SCHEMA oracle TO quaro_user;
REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON quaro.job FROM quaro_user;
REVOKE ALL ON quaro_mat.historico_parametro, quaro_mat.historico_parametro_alteracao FROM quaro_user;
GRANT SELECT ON quaro_mat.historico_parametro, quaro_mat.historico_parametro_alteracao TO quaro_user;
REVOKE ALL ON FUNCTION quaro_mat.historico_entrada(numeric), quaro_mat.historico_registra(),
  quaro_mat.historico_consolida(), quaro_mat.historico_remove(), quaro.referencia_confere_codbarras(),
  quaro.referencia_confere_uso(), quaro.executa_job(numeric) FROM PUBLIC, quaro_user;
REVOKE ALL ON PROCEDURE quaro.executa_jobs_pendentes() FROM PUBLIC, quaro_user;

COMMIT;

-- Verify quaro_suprimentos:segredos on pg
BEGIN;
SELECT esquema, tabela, coluna FROM quaro.coluna_secreta WHERE false;
SELECT versao_registro FROM quaro_mat.parametro_materiais WHERE false;
SELECT 1 / count(*) FROM pg_catalog.pg_trigger
 WHERE tgrelid = 'quaro_mat.parametro_materiais'::regclass AND tgname = 'versao';
ROLLBACK;

-- Verify quaro_suprimentos:permissao_dados on pg
BEGIN;
SELECT 'quaro.confere_permissao_parametros()'::regprocedure, 'quaro.permissao_tela(text)'::regprocedure;
SELECT 1 / (count(*) = 3)::int FROM pg_catalog.pg_trigger
 WHERE tgrelid = 'quaro_mat.parametro_materiais'::regclass AND tgname LIKE 'confere_permissao_%';
ROLLBACK;

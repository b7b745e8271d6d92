-- Verify quaro_suprimentos:rotinas on pg (an error means the change is not there)
BEGIN;

SELECT 'quaro.pkg_quaro_set_empresa(numeric)'::regprocedure, 'quaro.pkg_erro_mensagem_erro(text)'::regprocedure,
       'quaro.permissao_empresa(numeric)'::regprocedure, 'quaro_mat.versao_parametro(quaro_mat.parametro_materiais)'::regprocedure;
SELECT name, user_id FROM quaro.usuarios_quaro WHERE false;

ROLLBACK;

-- Verify quaro_suprimentos:historico_parametros on pg (an error means the change is not there)
BEGIN;

SELECT id_historico, transacao, codigo_empresa, alterado_em, usuario FROM quaro_mat.historico_parametro WHERE false;
SELECT id_alteracao, id_historico, tabela, chave, coluna, valor_anterior, valor_novo
  FROM quaro_mat.historico_parametro_alteracao WHERE false;
SELECT 'quaro_mat.historico_registra()'::regprocedure, 'quaro_mat.historico_consolida()'::regprocedure,
       'quaro_mat.historico_remove()'::regprocedure, 'quaro_mat.historico_entrada(numeric)'::regprocedure;
SELECT 1 / count(*) FROM pg_trigger WHERE tgrelid = 'quaro_mat.parametro_materiais'::regclass AND tgname = 'historico';

ROLLBACK;

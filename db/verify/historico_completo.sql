-- Verify quaro_suprimentos:historico_completo on pg
BEGIN;
SELECT secreto FROM quaro_mat.historico_parametro_alteracao WHERE false;
SELECT 1 / count(*) FROM pg_catalog.pg_trigger
 WHERE tgrelid = 'quaro_mat.grupo'::regclass AND tgname IN ('historico_inclusao', 'historico_exclusao') HAVING count(*) = 2;
-- a secret changed is recorded without its value
UPDATE quaro_mat.parametro_materiais SET senha_invoicecare = coalesce(senha_invoicecare, '') || 'x'
 WHERE id_parametro_materiais = (SELECT min(id_parametro_materiais) FROM quaro_mat.parametro_materiais);
SELECT 1 / (count(*) = 0)::int FROM quaro_mat.historico_parametro_alteracao
 WHERE coluna = 'SENHA_INVOICECARE' AND (valor_novo IS NOT NULL OR valor_anterior IS NOT NULL OR NOT secreto);
ROLLBACK;

-- Verify quaro_suprimentos:materiais on pg (an error means the change is not there)
BEGIN;

SELECT 'quaro_mat.parametro_materiais'::regclass, 'quaro_mat.parametro_cotacao_participante'::regclass,
       'quaro_mat.parametro_materiais_usuario_cp'::regclass, 'quaro_mat.material_saida_codbarras'::regclass,
       'quaro_mat.material'::regclass, 'quaro_mat.grupo'::regclass, 'quaro_mat.sq_parametro_materiais'::regclass;
SELECT id_parametro_materiais, codigo_empresa, senha_invoicecare FROM quaro_mat.parametro_materiais WHERE false;

ROLLBACK;

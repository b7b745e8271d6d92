-- Revert quaro_suprimentos:materiais from pg
BEGIN;

DROP TABLE quaro_mat.material_saida_codbarras, quaro_mat.parametro_materiais_usuario_cp,
  quaro_mat.parametro_cotacao_participante, quaro_mat.parametro_materiais CASCADE;
DROP SEQUENCE quaro_mat.sq_material_saida_codbarras, quaro_mat.sq_parametro_materiais_usuario,
  quaro_mat.sq_param_cotacao_participante, quaro_mat.sq_parametro_materiais, quaro_mat.sq_material;
DROP VIEW quaro_mat.v_devolucao_financeira_default, quaro_mat.v_material, quaro_mat.v_almoxarifado;
DROP TABLE quaro_mat.opcao_devolucao_financeira, quaro_mat.fornecedor, quaro_mat.motivo_bloqueio_material,
  quaro_mat.material, quaro_mat.grupo, quaro_mat.familia, quaro_mat.almoxarifado,
  quaro_mat.tipo_movimentacao, quaro_mat.especie;

COMMIT;

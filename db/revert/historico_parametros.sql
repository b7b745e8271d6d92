-- Revert quaro_suprimentos:historico_parametros from pg
BEGIN;

DROP TRIGGER historico ON quaro_mat.parametro_materiais;
DROP TRIGGER historico ON quaro.config_quaro;
DROP TRIGGER historico ON quaro_mat.grupo;
DROP TRIGGER historico_inclusao ON quaro_mat.parametro_cotacao_participante;
DROP TRIGGER historico_alteracao ON quaro_mat.parametro_cotacao_participante;
DROP TRIGGER historico_exclusao ON quaro_mat.parametro_cotacao_participante;
DROP TRIGGER historico_inclusao ON quaro_mat.parametro_materiais_usuario_cp;
DROP TRIGGER historico_alteracao ON quaro_mat.parametro_materiais_usuario_cp;
DROP TRIGGER historico_exclusao ON quaro_mat.parametro_materiais_usuario_cp;
DROP TRIGGER historico_inclusao ON quaro_mat.material_saida_codbarras;
DROP TRIGGER historico_alteracao ON quaro_mat.material_saida_codbarras;
DROP TRIGGER historico_exclusao ON quaro_mat.material_saida_codbarras;
DROP TABLE quaro_mat.historico_parametro_alteracao, quaro_mat.historico_parametro;
DROP FUNCTION quaro_mat.historico_registra(), quaro_mat.historico_consolida(), quaro_mat.historico_remove(),
              quaro_mat.historico_entrada(numeric);

COMMIT;

-- Revert quaro_suprimentos:referencias from pg
BEGIN;

DROP TRIGGER confere_referencias_inclusao ON quaro_mat.material_saida_codbarras;
DROP TRIGGER confere_referencias_alteracao ON quaro_mat.material_saida_codbarras;
DROP TRIGGER confere_codbarras_exclusao ON quaro_fis.empresa;
DROP TRIGGER confere_codbarras_alteracao ON quaro_fis.empresa;
DROP TRIGGER confere_codbarras_esvaziamento ON quaro_fis.empresa;
DROP TRIGGER confere_codbarras_exclusao ON quaro_mat.material;
DROP TRIGGER confere_codbarras_alteracao ON quaro_mat.material;
DROP TRIGGER confere_codbarras_esvaziamento ON quaro_mat.material;
DROP FUNCTION quaro.referencia_confere_codbarras(), quaro.referencia_confere_uso();

COMMIT;

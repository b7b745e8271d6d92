-- Verify quaro_suprimentos:referencias on pg (an error means the change is not there)
BEGIN;

SELECT 'quaro.referencia_confere_codbarras()'::regprocedure, 'quaro.referencia_confere_uso()'::regprocedure;
SELECT 1 / count(*) FROM pg_trigger
 WHERE tgrelid = 'quaro_mat.material_saida_codbarras'::regclass AND tgname = 'confere_referencias_inclusao';

ROLLBACK;

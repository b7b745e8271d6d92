-- Verify quaro_suprimentos:pesquisa_trigramas on pg (an error means the change is not there)
BEGIN;

SELECT 'quaro_mat.material_nome_trgm_upper'::regclass, 'quaro.auto_texto_nome_trgm'::regclass;

ROLLBACK;

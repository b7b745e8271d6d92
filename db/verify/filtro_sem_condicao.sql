-- Verify quaro_suprimentos:filtro_sem_condicao on pg
BEGIN;
SELECT 1 / (count(*) = 0)::int FROM pg_catalog.pg_attribute
 WHERE attrelid = 'quaro.filtro_salvo'::regclass AND attname = 'condicao_extra' AND NOT attisdropped;
SELECT usuario, tela, nome, criterio, ordenacao, alterado_em FROM quaro.filtro_salvo WHERE false;
ROLLBACK;

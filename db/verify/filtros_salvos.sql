-- Verify quaro_suprimentos:filtros_salvos on pg (an error means the change is not there)
BEGIN;

SELECT usuario, tela, nome, criterio, condicao_extra, ordenacao, alterado_em FROM quaro.filtro_salvo WHERE false;

ROLLBACK;

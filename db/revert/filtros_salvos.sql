-- Revert quaro_suprimentos:filtros_salvos from pg
BEGIN;

DROP TABLE quaro.filtro_salvo;

COMMIT;

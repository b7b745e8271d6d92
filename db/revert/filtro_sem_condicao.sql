-- Revert quaro_suprimentos:filtro_sem_condicao from pg
-- (the conditions the filters held are not given back: they come back empty)
BEGIN;

ALTER TABLE quaro.filtro_salvo ADD COLUMN condicao_extra text NOT NULL DEFAULT '';

COMMIT;

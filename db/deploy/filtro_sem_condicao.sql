-- Deploy quaro_suprimentos:filtro_sem_condicao to pg
-- A saved filter holds the user's criterion and ordering only. It also kept the screen's extra
-- condition in force when it was saved, and loading it brought that condition back over the one
-- the screen imposes; the screens no longer read or write it.
BEGIN;

ALTER TABLE quaro.filtro_salvo DROP COLUMN condicao_extra;

COMMIT;

-- Verify quaro_suprimentos:papeis_esquemas on pg (an error means the change is not there)
BEGIN;

SELECT 1 / count(*) FROM pg_namespace WHERE nspname = 'quaro_mat';
SELECT 1 / count(*) FROM pg_roles WHERE rolname = 'quaro_user';

ROLLBACK;

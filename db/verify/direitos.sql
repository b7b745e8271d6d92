-- Verify quaro_suprimentos:direitos on pg (an error means the change is not there)
BEGIN;

SELECT 1 / (has_schema_privilege('quaro_user', 'quaro_mat', 'USAGE')::int);
SELECT 1 / (has_table_privilege('quaro_user', 'public.dba_jobs', 'SELECT')::int);

ROLLBACK;

-- Verify quaro_suprimentos:papel_administrador on pg
BEGIN;
SELECT 1 / pg_catalog.pg_has_role('quaro_admin', 'quaro_administrador', 'MEMBER')::int;
SELECT 1 / (NOT rolcanlogin)::int FROM pg_catalog.pg_roles WHERE rolname = 'quaro_administrador';
ROLLBACK;

-- Verify quaro_suprimentos:extensoes on pg (an error means the change is not there)
BEGIN;

SELECT 1 / count(*) FROM pg_extension WHERE extname = 'orafce';

ROLLBACK;

-- Revert quaro_suprimentos:extensoes from pg
BEGIN;

DO $$ BEGIN
  EXECUTE format('ALTER DATABASE %I RESET search_path', current_database());
END $$;
DROP EXTENSION orafce;

COMMIT;

-- Deploy quaro_suprimentos:extensoes to pg
BEGIN;

-- Oracle compatibility functions (NVL, DECODE, DUAL, ADD_MONTHS, ...) in schema "oracle".
CREATE EXTENSION IF NOT EXISTS orafce;
DO $$ BEGIN
  EXECUTE format('ALTER DATABASE %I SET search_path = "$user", public, oracle', current_database());
END $$;

COMMIT;

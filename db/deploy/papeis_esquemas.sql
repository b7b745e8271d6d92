-- Deploy quaro_suprimentos:papeis_esquemas to pg
BEGIN;

-- Roles are cluster-wide: every statement here must survive a second load into another database.
DO $$
DECLARE
  r record;
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'quaro_user') THEN
    CREATE ROLE quaro_user NOLOGIN;
  END IF;
  -- Login of the host program, the demo and the tests.
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'quaro_admin') THEN
    CREATE ROLE quaro_admin LOGIN;
  END IF;
  -- Sample users of the suite (they appear in the divergence-user list) and one outsider.
  FOR r IN SELECT unnest(ARRAY['ana_souza', 'bruno_lima', 'carla_mendes', 'diego_ferreira']) AS nome LOOP
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = r.nome) THEN
      EXECUTE format('CREATE ROLE %I LOGIN', r.nome);
    END IF;
  END LOOP;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'visitante_bi') THEN
    CREATE ROLE visitante_bi LOGIN;
  END IF;
  FOR r IN SELECT unnest(ARRAY['quaro_admin', 'ana_souza', 'bruno_lima', 'carla_mendes', 'diego_ferreira']) AS nome LOOP
    IF NOT EXISTS (SELECT 1 FROM pg_auth_members m
                    WHERE m.roleid = 'quaro_user'::regrole AND m.member = r.nome::regrole) THEN
      EXECUTE format('GRANT quaro_user TO %I', r.nome);
    END IF;
  END LOOP;
END $$;

CREATE SCHEMA IF NOT EXISTS quaro;
CREATE SCHEMA IF NOT EXISTS quaro_mat;
CREATE SCHEMA IF NOT EXISTS quaro_fis;
CREATE SCHEMA IF NOT EXISTS quaro_fin;
CREATE SCHEMA IF NOT EXISTS quaro_ven;
CREATE SCHEMA IF NOT EXISTS quaro_rh;
CREATE SCHEMA IF NOT EXISTS quaro_pcp;
CREATE SCHEMA IF NOT EXISTS quaro_ger;
CREATE SCHEMA IF NOT EXISTS quaro_man;

COMMIT;

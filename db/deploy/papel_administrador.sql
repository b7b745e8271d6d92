-- Deploy quaro_suprimentos:papel_administrador to pg
-- The administrator role: keeps who may see which company and who may change what on each screen,
-- and the master data of the stand-in installation. Ordinary logins (quaro_user) only read those.
-- Roles are the cluster's: every statement here survives a deployment into a second database.
BEGIN;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = 'quaro_administrador') THEN
    CREATE ROLE quaro_administrador NOLOGIN;
  END IF;
  -- an administrator uses the module too
  IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_auth_members m
                  WHERE m.roleid = 'quaro_user'::regrole AND m.member = 'quaro_administrador'::regrole) THEN
    GRANT quaro_user TO quaro_administrador;
  END IF;
  -- the login of the host program and the demo
  IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_auth_members m
                  WHERE m.roleid = 'quaro_administrador'::regrole AND m.member = 'quaro_admin'::regrole) THEN
    GRANT quaro_administrador TO quaro_admin;
  END IF;
END $$;

COMMIT;

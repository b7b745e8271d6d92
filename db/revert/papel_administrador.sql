-- Revert quaro_suprimentos:papel_administrador from pg
-- The role is the cluster's, maybe used by another database of the suite: it stays.
BEGIN;
COMMIT;

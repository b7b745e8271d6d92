-- Revert quaro_suprimentos:papeis_esquemas from pg
BEGIN;

-- The roles are the cluster's, shared with every other database of the suite: they stay.
DROP SCHEMA quaro_man, quaro_ger, quaro_pcp, quaro_rh, quaro_ven, quaro_fin, quaro_fis, quaro_mat, quaro;

COMMIT;

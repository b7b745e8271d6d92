-- Verify quaro_suprimentos:cadastros on pg (an error means the change is not there)
BEGIN;

SELECT 'quaro_fis.empresa'::regclass, 'quaro.usuario_empresa'::regclass, 'quaro_fis.conta_contabil'::regclass,
       'quaro_fis.inconsistencia_contabilizacao'::regclass, 'quaro_ven.entidade'::regclass,
       'quaro_pcp.motivo_bloqueio'::regclass;

ROLLBACK;

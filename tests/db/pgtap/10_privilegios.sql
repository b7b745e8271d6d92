-- The privilege matrix (quaro.privilegio) against the catalog: what quaro_user, the administrator
-- role and PUBLIC may do on every schema, table, view, sequence and routine of the module.
BEGIN;
SELECT plan(14);

SELECT is_empty($$ SELECT o.objeto FROM quaro.objetos_do_modulo() o
                    WHERE NOT EXISTS (SELECT 1 FROM quaro.privilegio p WHERE p.objeto = o.objeto) $$,
                'every object of the module is declared in the matrix');
SELECT is_empty($$ SELECT p.objeto FROM quaro.privilegio p
                    WHERE NOT EXISTS (SELECT 1 FROM quaro.objetos_do_modulo() o WHERE o.objeto = p.objeto) $$,
                'the matrix declares only objects that exist');
SELECT is_empty($$ SELECT objeto, papel, direito, coluna FROM quaro.privilegio_esperado
                   EXCEPT SELECT objeto, papel, direito, coluna FROM quaro.privilegio_concedido $$,
                'every privilege the matrix declares is granted');
SELECT is_empty($$ SELECT objeto, papel, direito, coluna FROM quaro.privilegio_concedido
                   EXCEPT SELECT objeto, papel, direito, coluna FROM quaro.privilegio_esperado $$,
                'nothing is granted beyond the matrix');

-- The same rules read through the server's own privilege functions, independently of the views.
SELECT is_empty($$ SELECT c.oid::regclass FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
                    WHERE c.relkind = 'S' AND n.nspname LIKE 'quaro%'
                      AND (has_sequence_privilege('quaro_user', c.oid, 'UPDATE')
                           OR has_sequence_privilege('quaro_administrador', c.oid, 'UPDATE')) $$,
                'no ordinary login nor administrator may setval a sequence');
SELECT is_empty($$ SELECT c.oid::regclass FROM pg_class c
                    WHERE c.oid IN ('quaro_mat.historico_parametro_id_historico_seq'::regclass,
                                    'quaro_mat.historico_parametro_alteracao_id_alteracao_seq'::regclass,
                                    'quaro.log_execucao_rotina_id_log_execucao_seq'::regclass)
                      AND (has_sequence_privilege('quaro_user', c.oid, 'USAGE')
                           OR has_sequence_privilege('quaro_user', c.oid, 'SELECT')) $$,
                'the audit tables'' sequences are nobody''s but their writers''');
SELECT is_empty($$ SELECT t.t, p.p FROM unnest(ARRAY['quaro.usuario_empresa', 'quaro.permissao_usuario',
                                                   'quaro_mat.historico_parametro', 'quaro_mat.historico_parametro_alteracao',
                                                   'quaro.log_execucao_rotina', 'quaro.job', 'quaro.coluna_secreta',
                                                   'quaro.privilegio']) t(t)
                     CROSS JOIN unnest(ARRAY['INSERT', 'UPDATE', 'DELETE', 'TRUNCATE']) p(p)
                    WHERE has_table_privilege('quaro_user', t.t, p.p) $$,
                'access control, audit and job tables are read-only to ordinary logins');
SELECT ok(has_table_privilege('quaro_administrador', 'quaro.usuario_empresa', 'DELETE')
          AND has_table_privilege('quaro_administrador', 'quaro.permissao_usuario', 'INSERT'),
          'the administrator role writes the access-control tables');
SELECT ok(NOT has_column_privilege('quaro_user', 'quaro_mat.parametro_materiais', 'senha_invoicecare', 'SELECT')
          AND has_column_privilege('quaro_user', 'quaro_mat.parametro_materiais', 'senha_invoicecare', 'UPDATE')
          AND has_column_privilege('quaro_user', 'quaro_mat.parametro_materiais', 'codigo_empresa', 'SELECT'),
          'a secret column is written but never read back by an ordinary login');
SELECT is_empty($$ SELECT p.oid::regprocedure FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
                    WHERE n.nspname LIKE 'quaro%' AND has_function_privilege('visitante_bi', p.oid, 'EXECUTE') $$,
                'a login outside the suite runs none of its routines');
SELECT is_empty($$ SELECT d.defaclnamespace::regnamespace, d.defaclobjtype, a.grantee::regrole
                     FROM pg_default_acl d CROSS JOIN LATERAL aclexplode(d.defaclacl) a
                    WHERE a.grantee IN (0, 'quaro_user'::regrole, 'quaro_administrador'::regrole) $$,
                'default privileges hand nothing to ordinary logins, the administrator role or PUBLIC');

-- An object created after the matrix gets no rights and is reported as undeclared.
CREATE TABLE quaro.tabela_nova (x int);
CREATE SEQUENCE quaro_mat.sequencia_nova;
CREATE FUNCTION quaro.rotina_nova() RETURNS int LANGUAGE sql AS 'SELECT 1';
SELECT ok(NOT has_table_privilege('quaro_user', 'quaro.tabela_nova', 'SELECT')
          AND NOT has_sequence_privilege('quaro_user', 'quaro_mat.sequencia_nova', 'USAGE')
          AND NOT has_function_privilege('quaro_user', 'quaro.rotina_nova()', 'EXECUTE'),
          'a new table, sequence or routine gets no rights by default');
SELECT set_eq($$ SELECT o.objeto FROM quaro.objetos_do_modulo() o
                  WHERE NOT EXISTS (SELECT 1 FROM quaro.privilegio p WHERE p.objeto = o.objeto) $$,
              ARRAY['quaro.tabela_nova', 'quaro_mat.sequencia_nova', 'quaro.rotina_nova()'],
              'a new object is reported as undeclared');
SELECT throws_like($$ SELECT quaro.aplica_privilegios() $$, '%sem direitos declarados%quaro.tabela_nova%',
                   'applying the matrix refuses an undeclared object');

SELECT * FROM finish();
ROLLBACK;

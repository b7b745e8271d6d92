-- Deploy quaro_suprimentos:privilegios to pg
-- The privilege matrix: for every schema, table, view, sequence and routine of the module, what an
-- ordinary login (role quaro_user), the administrator role (quaro_administrador, beyond what it
-- holds as a member of quaro_user) and PUBLIC may do. It replaces the blanket grant of release
-- v1.0 (every table, sequence and routine to quaro_user, and default privileges that handed every
-- new table and sequence to it). Applying it makes the catalog say exactly this: whatever else was
-- granted goes, and an object of the module's schemas that the matrix does not name stops the
-- deployment. The database's test suite compares it with the catalog again.
--
-- A row: object (schema name, relation as schema.name, routine with its argument types as
-- regprocedure writes them), then the privileges of each role, comma-separated: SELECT, INSERT,
-- UPDATE, DELETE, TRUNCATE, REFERENCES, TRIGGER, USAGE, EXECUTE, CREATE, or a column-level one such
-- as UPDATE(sequencial_linha); '' is nothing. SELECT on a table with secret columns
-- (quaro.coluna_secreta) covers its other columns only.
--
-- Who writes what: the parameter records, their companion lists, the configuration row's ranges
-- and the groups' product line are the module's (quaro_user); who may see which company and who
-- may change what on each screen, the master data of the other areas and the notification texts
-- are the administrator's; the job queue, the execution log and the change history are written
-- only by their routines; the session-private work tables are private by row level security.
BEGIN;

CREATE TABLE quaro.privilegio (
  objeto               text PRIMARY KEY,
  quaro_user           text NOT NULL DEFAULT '',
  quaro_administrador  text NOT NULL DEFAULT '',
  public               text NOT NULL DEFAULT ''
);

INSERT INTO quaro.privilegio (objeto, quaro_user, quaro_administrador, public) VALUES
  -- schemas
  ('quaro',      'USAGE', '', ''),
  ('quaro_mat',  'USAGE', '', ''),
  ('quaro_fis',  'USAGE', '', ''),
  ('quaro_fin',  'USAGE', '', ''),
  ('quaro_ven',  'USAGE', '', ''),
  ('quaro_rh',   'USAGE', '', ''),
  ('quaro_pcp',  'USAGE', '', ''),
  ('quaro_ger',  'USAGE', '', ''),
  ('quaro_man',  'USAGE', '', ''),
  ('oracle',     'USAGE', '', ''),
  -- quaro: configuration, access control, notification texts
  ('quaro.config_quaro',          'SELECT,UPDATE', 'INSERT,DELETE', ''),
  ('quaro.usuario_empresa',       'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro.permissao_usuario',     'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro.processo_notificacao',  'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro.auto_texto',            'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro.sq_auto_texto',         '', 'USAGE', ''),
  ('quaro.coluna_secreta',        'SELECT', '', ''),
  ('quaro.privilegio',            'SELECT', '', ''),
  ('quaro.usuarios_quaro',        'SELECT', '', ''),
  ('quaro.filtro_salvo',          'SELECT,INSERT,UPDATE,DELETE', '', ''),
  -- quaro: session-private work rows (row level security keeps each session to its own)
  ('quaro.quaro_session_sessao',  'SELECT,INSERT,UPDATE,DELETE', '', ''),
  ('quaro.quaro_session',         'SELECT,INSERT,UPDATE,DELETE', '', ''),
  ('quaro.clausula_in_sessao',    'SELECT,INSERT,UPDATE,DELETE', '', ''),
  ('quaro.clausula_in',           'SELECT,INSERT,UPDATE,DELETE', '', ''),
  -- quaro: job queue and execution log (written by their routines only)
  ('quaro.job',                   'SELECT', '', ''),
  ('public.dba_jobs',             'SELECT', '', ''),
  ('quaro.log_execucao_rotina',   'SELECT', '', ''),
  ('quaro.log_execucao_rotina_id_log_execucao_seq', '', '', ''),
  -- quaro: routines
  ('quaro.sessao_atual()',                    'EXECUTE', '', ''),
  ('quaro.sessao_padrao()',                   'EXECUTE', '', ''),
  ('quaro.sessoes_ativas()',                  '', '', ''),
  ('quaro.limpa_clausula_in()',               'EXECUTE', '', ''),
  ('quaro.clausula_in_analisa()',             'EXECUTE', '', ''),
  ('quaro.pkg_quaro_set_empresa(numeric)',    'EXECUTE', '', ''),
  ('quaro.pkg_quaro_get_empresa()',           'EXECUTE', '', ''),
  ('quaro.pkg_quaro_set_tela(text)',          'EXECUTE', '', ''),
  ('quaro.pkg_quaro_get_tela()',              'EXECUTE', '', ''),
  ('quaro.regra_permissao()',                 'EXECUTE', '', ''),
  ('quaro.permissao_tela(text)',              'EXECUTE', '', ''),
  ('quaro.confere_permissao_parametros()',    '', '', ''),
  ('quaro.pkg_quaro_get_no_insert()',         'EXECUTE', '', ''),
  ('quaro.pkg_quaro_get_no_update()',         'EXECUTE', '', ''),
  ('quaro.pkg_quaro_get_no_delete()',         'EXECUTE', '', ''),
  ('quaro.permissao_empresa(numeric)',        'EXECUTE', '', ''),
  ('quaro.set_nls_parameters()',              'EXECUTE', '', ''),
  ('quaro.converte_numero_em_horas(numeric)', 'EXECUTE', '', ''),
  ('quaro.pkg_erro_mensagem_erro(text)',      'EXECUTE', '', ''),
  ('quaro.normaliza_intervalo_job(text)',     'EXECUTE', '', ''),
  ('quaro.calcula_proxima_execucao_job(text)', 'EXECUTE', '', ''),
  ('quaro.job_dono_valido(text)',             'EXECUTE', '', ''),
  ('quaro.job_insere(numeric,timestamp without time zone,text,text)', 'EXECUTE', '', ''),
  ('quaro.job_remove(numeric)',               'EXECUTE', '', ''),
  ('quaro.job_agenda_executor(text)',         '', '', ''),
  ('quaro.job_agenda_executores()',           '', 'EXECUTE', ''),
  ('quaro.job_proximo(numeric[])',            'EXECUTE', '', ''),
  ('quaro.job_inicia(numeric)',               'EXECUTE', '', ''),
  ('quaro.job_conclui(numeric,timestamp without time zone,timestamp without time zone,text,numeric)', 'EXECUTE', '', ''),
  ('quaro.executa_job(numeric)',              'EXECUTE', '', ''),
  ('quaro.executa_jobs_pendentes()',          'EXECUTE', '', ''),
  ('quaro.pkg_notificacao_criar_job_notificacao()', 'EXECUTE', '', ''),
  ('quaro.pkg_notificacao_criar_job_notificacao(numeric,timestamp without time zone,text,text)', 'EXECUTE', '', ''),
  ('quaro.pkg_notificacao_drop_job_notificacao()', 'EXECUTE', '', ''),
  ('quaro.pkg_notificacao_drop_job_notificacao(numeric)', 'EXECUTE', '', ''),
  ('quaro.pkg_notificacao_trava_jobs()',      'EXECUTE', '', ''),
  ('quaro.pkg_notificacao_monitorar_processo_compra()', 'EXECUTE', '', ''),
  ('quaro.registra_execucao_rotina(text,text)', 'EXECUTE', '', ''),
  ('quaro.referencia_confere_codbarras()',    '', '', ''),
  ('quaro.referencia_confere_uso()',          '', '', ''),
  ('quaro.aplica_privilegios()',              '', '', ''),
  ('quaro.objetos_do_modulo()',               '', '', ''),
  ('quaro.privilegio_alvo("char",oid)',       '', '', ''),
  ('quaro.privilegio_papel(text)',            '', '', ''),
  ('quaro.privilegio_esperado',               'SELECT', '', ''),
  ('quaro.privilegio_concedido',              '', '', ''),
  -- quaro_fis: companies and accounting (master data), the session's inconsistencies
  ('quaro_fis.empresa',                       'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_fis.filial',                        'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_fis.conta_contabil',                'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_fis.sq_conta_contabil',             '', 'USAGE', ''),
  ('quaro_fis.conta_contabil_objeto_custo',   'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_fis.tipo_ligacao_energia',          'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_fis.grupo_tensao_energia',          'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_fis.v_tipo_ligacao',                'SELECT', '', ''),
  ('quaro_fis.v_grupo_tensao',                'SELECT', '', ''),
  ('quaro_fis.contabilizacao_pendente',       'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_fis.contabilizacao_pendente_id_contabilizacao_pendente_seq', '', 'USAGE', ''),
  ('quaro_fis.inconsistencia_contabilizacao_sessao', 'SELECT,INSERT,UPDATE,DELETE', '', ''),
  ('quaro_fis.inconsistencia_contabilizacao', 'SELECT,INSERT,UPDATE,DELETE', '', ''),
  ('quaro_fis.pkg_conta_contabil_possui_filhos(numeric)', 'EXECUTE', '', ''),
  ('quaro_fis.pkg_inconsistencia_contabil_grava_inconsistencia()', 'EXECUTE', '', ''),
  ('quaro_fis.pkg_inconsistencia_contabil_zera_inconsistencia()', 'EXECUTE', '', ''),
  -- quaro_ger, quaro_ven, quaro_fin, quaro_rh, quaro_pcp: master data
  ('quaro_ger.objeto_custo',                  'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_ger.empenho',                       'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_ven.entidade',                      'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_ven.sq_entidade',                   '', 'USAGE', ''),
  ('quaro_ven.v_entidade',                    'SELECT', '', ''),
  ('quaro_ven.layout_exp',                    'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_ven.categoria_pedido',              'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_ven.tabela_preco',                  'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_ven.condicao_pagamento',            'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_ven.linha',                         'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_fin.especie_titulo',                'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_fin.tipo_baixa',                    'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_fin.indice',                        'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_fin.especie_cobranca',              'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_fin.representante',                 'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_fin.ocorrencia_pagar',              'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_rh.funcionario',                    'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_pcp.setor_industria',               'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_pcp.motivo_bloqueio',               'SELECT', 'INSERT,UPDATE,DELETE', ''),
  -- quaro_mat: master data
  ('quaro_mat.especie',                       'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_mat.tipo_movimentacao',             'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_mat.almoxarifado',                  'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_mat.v_almoxarifado',                'SELECT', '', ''),
  ('quaro_mat.familia',                       'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_mat.grupo',                         'SELECT,UPDATE(sequencial_linha)', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_mat.material',                      'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_mat.sq_material',                   '', 'USAGE', ''),
  ('quaro_mat.v_material',                    'SELECT', '', ''),
  ('quaro_mat.motivo_bloqueio_material',      'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_mat.fornecedor',                    'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_mat.opcao_devolucao_financeira',    'SELECT', 'INSERT,UPDATE,DELETE', ''),
  ('quaro_mat.v_devolucao_financeira_default', 'SELECT', '', ''),
  -- quaro_mat: the parameter record and its companion lists (the module's own)
  ('quaro_mat.parametro_materiais',           'SELECT,INSERT,UPDATE,DELETE', '', ''),
  ('quaro_mat.sq_parametro_materiais',        'USAGE', '', ''),
  ('quaro_mat.parametro_cotacao_participante', 'SELECT,INSERT,UPDATE,DELETE', '', ''),
  ('quaro_mat.sq_param_cotacao_participante', 'USAGE', '', ''),
  ('quaro_mat.parametro_materiais_usuario_cp', 'SELECT,INSERT,UPDATE,DELETE', '', ''),
  ('quaro_mat.sq_parametro_materiais_usuario', 'USAGE', '', ''),
  ('quaro_mat.material_saida_codbarras',      'SELECT,INSERT,UPDATE,DELETE', '', ''),
  ('quaro_mat.sq_material_saida_codbarras',   'USAGE', '', ''),
  ('quaro_mat.parametro_materiais_versao()',  '', '', ''),
  ('quaro_mat.pkg_ordem_compra_notificar_prazo_oc(numeric)', 'EXECUTE', '', ''),
  -- quaro_mat: change history (written by its triggers only)
  ('quaro_mat.historico_parametro',           'SELECT', '', ''),
  ('quaro_mat.historico_parametro_id_historico_seq', '', '', ''),
  ('quaro_mat.historico_parametro_alteracao', 'SELECT', '', ''),
  ('quaro_mat.historico_parametro_alteracao_id_alteracao_seq', '', '', ''),
  ('quaro_mat.historico_entrada(numeric)',    '', '', ''),
  ('quaro_mat.historico_registra()',          '', '', ''),
  ('quaro_mat.historico_consolida()',         '', '', ''),
  ('quaro_mat.historico_remove()',            '', '', ''),
  -- quaro_man
  ('quaro_man.pkg_preventiva_equipamento_gera_requisicao_reservado()', 'EXECUTE', '', '');

-- The module's objects: relations and routines of its schemas (and its own in public), not the
-- extensions' members.
CREATE FUNCTION quaro.objetos_do_modulo(OUT objeto text, OUT tipo "char", OUT oid oid)
RETURNS SETOF record LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT n.nspname::text, 'n'::"char", n.oid
    FROM pg_namespace n
   WHERE n.nspname IN ('quaro', 'quaro_mat', 'quaro_fis', 'quaro_fin', 'quaro_ven', 'quaro_rh',
                       'quaro_pcp', 'quaro_ger', 'quaro_man', 'oracle')
  UNION ALL
  SELECT format('%s.%s', n.nspname, c.relname), c.relkind, c.oid
    FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
   WHERE c.relkind IN ('r', 'p', 'v', 'm', 'S', 'f')
     AND (n.nspname LIKE 'quaro%' OR n.nspname = 'public')
     AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.classid = 'pg_class'::regclass AND d.objid = c.oid
                                                 AND d.deptype = 'e')
  UNION ALL
  SELECT p.oid::regprocedure::text, 'f'::"char", p.oid
    FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
   WHERE (n.nspname LIKE 'quaro%' OR n.nspname = 'public')
     AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.classid = 'pg_proc'::regclass AND d.objid = p.oid
                                                 AND d.deptype = 'e');
$$;

-- What the matrix says, one privilege a row: column NULL for a whole object, the column's name
-- for a column-level privilege.
CREATE VIEW quaro.privilegio_esperado AS
  WITH d AS (
    SELECT p.objeto, r.papel, btrim(x.direito) AS direito
      FROM quaro.privilegio p
     CROSS JOIN LATERAL (VALUES ('quaro_user', p.quaro_user), ('quaro_administrador', p.quaro_administrador),
                                ('PUBLIC', p.public)) AS r(papel, lista)
     CROSS JOIN LATERAL regexp_split_to_table(r.lista, ',(?![^(]*\))') AS x(direito)
     WHERE btrim(x.direito) <> ''),
  o AS (SELECT * FROM quaro.objetos_do_modulo())
  -- privileges on the whole object; SELECT on a table with secrets falls to the columns below
  SELECT d.objeto, o.tipo, o.oid, d.papel, upper(d.direito) AS direito, NULL::name AS coluna
    FROM d JOIN o ON o.objeto = d.objeto
   WHERE d.direito !~ '\('
     AND NOT (upper(d.direito) = 'SELECT' AND o.tipo IN ('r', 'p')
              AND EXISTS (SELECT 1 FROM quaro.coluna_secreta s JOIN pg_namespace n ON n.nspname = s.esquema
                           JOIN pg_class c ON c.relnamespace = n.oid AND c.relname = s.tabela
                          WHERE c.oid = o.oid))
  UNION ALL
  SELECT d.objeto, o.tipo, o.oid, d.papel, upper(d.direito), a.attname
    FROM d JOIN o ON o.objeto = d.objeto
    JOIN pg_attribute a ON a.attrelid = o.oid AND a.attnum > 0 AND NOT a.attisdropped
   WHERE upper(d.direito) = 'SELECT' AND o.tipo IN ('r', 'p')
     AND EXISTS (SELECT 1 FROM quaro.coluna_secreta s JOIN pg_namespace n ON n.nspname = s.esquema
                  JOIN pg_class c ON c.relnamespace = n.oid AND c.relname = s.tabela WHERE c.oid = o.oid)
     AND NOT EXISTS (SELECT 1 FROM quaro.coluna_secreta s JOIN pg_namespace n ON n.nspname = s.esquema
                      JOIN pg_class c ON c.relnamespace = n.oid AND c.relname = s.tabela
                     WHERE c.oid = o.oid AND s.coluna = a.attname)
  UNION ALL
  SELECT d.objeto, o.tipo, o.oid, d.papel, upper(split_part(d.direito, '(', 1)), btrim(col)::name
    FROM d JOIN o ON o.objeto = d.objeto
   CROSS JOIN LATERAL regexp_split_to_table(substring(d.direito FROM '\((.*)\)'), '\s*,\s*') AS col
   WHERE d.direito ~ '\(';

-- What the catalog says, for the three roles, in the same form.
CREATE VIEW quaro.privilegio_concedido AS
  WITH o AS (SELECT * FROM quaro.objetos_do_modulo()),
  papeis AS (SELECT 0::oid AS grantee, 'PUBLIC'::text AS papel
             UNION ALL SELECT r.oid, r.rolname::text FROM pg_roles r
                        WHERE r.rolname IN ('quaro_user', 'quaro_administrador')),
  acl AS (
    SELECT o.objeto, o.tipo, o.oid, (aclexplode(n.nspacl)).*, NULL::name AS coluna
      FROM o JOIN pg_namespace n ON n.oid = o.oid WHERE o.tipo = 'n'
    UNION ALL
    SELECT o.objeto, o.tipo, o.oid, (aclexplode(c.relacl)).*, NULL
      FROM o JOIN pg_class c ON c.oid = o.oid WHERE o.tipo <> 'n' AND o.tipo <> 'f'
    UNION ALL
    SELECT o.objeto, o.tipo, o.oid, (aclexplode(p.proacl)).*, NULL
      FROM o JOIN pg_proc p ON p.oid = o.oid WHERE o.tipo = 'f'
         -- a routine with no ACL of its own is executable by PUBLIC
    UNION ALL
    SELECT o.objeto, o.tipo, o.oid, p.proowner, 0::oid, 'EXECUTE', false, NULL
      FROM o JOIN pg_proc p ON p.oid = o.oid WHERE o.tipo = 'f' AND p.proacl IS NULL
    UNION ALL
    SELECT o.objeto, o.tipo, o.oid, (aclexplode(a.attacl)).*, a.attname
      FROM o JOIN pg_attribute a ON a.attrelid = o.oid AND a.attnum > 0 AND NOT a.attisdropped
     WHERE o.tipo NOT IN ('n', 'f') AND a.attacl IS NOT NULL)
  SELECT acl.objeto, acl.tipo, acl.oid, p.papel, acl.privilege_type AS direito, acl.coluna
    FROM acl JOIN papeis p ON p.grantee = acl.grantee;

-- Makes the catalog say what the matrix says.
CREATE FUNCTION quaro.aplica_privilegios() RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  r      record;
  v_lista text;
BEGIN
  SELECT string_agg(o.objeto, ', ' ORDER BY o.objeto) INTO v_lista
    FROM quaro.objetos_do_modulo() o WHERE NOT EXISTS (SELECT 1 FROM quaro.privilegio p WHERE p.objeto = o.objeto);
  IF v_lista IS NOT NULL THEN
    RAISE EXCEPTION 'Objetos sem direitos declarados na matriz de privilégios (quaro.privilegio): %', v_lista;
  END IF;
  SELECT string_agg(p.objeto, ', ' ORDER BY p.objeto) INTO v_lista
    FROM quaro.privilegio p WHERE NOT EXISTS (SELECT 1 FROM quaro.objetos_do_modulo() o WHERE o.objeto = p.objeto);
  IF v_lista IS NOT NULL THEN
    RAISE EXCEPTION 'A matriz de privilégios (quaro.privilegio) declara objetos que não existem: %', v_lista;
  END IF;

  -- everything the three roles hold goes, then what the matrix says is granted
  FOR r IN SELECT DISTINCT c.tipo, c.oid, c.papel, c.coluna FROM quaro.privilegio_concedido c LOOP
    EXECUTE format('REVOKE ALL %s ON %s FROM %s',
                   CASE WHEN r.coluna IS NOT NULL THEN format('(%I)', r.coluna) ELSE '' END,
                   quaro.privilegio_alvo(r.tipo, r.oid), quaro.privilegio_papel(r.papel));
  END LOOP;
  FOR r IN SELECT e.tipo, e.oid, e.papel, e.coluna, string_agg(e.direito, ', ' ORDER BY e.direito) AS direitos
             FROM quaro.privilegio_esperado e GROUP BY e.tipo, e.oid, e.papel, e.coluna LOOP
    IF r.coluna IS NULL THEN
      EXECUTE format('GRANT %s ON %s TO %s', r.direitos, quaro.privilegio_alvo(r.tipo, r.oid),
                     quaro.privilegio_papel(r.papel));
    ELSE
      EXECUTE format('GRANT %s ON %s TO %s',
                     (SELECT string_agg(format('%s (%I)', d, r.coluna), ', ')
                        FROM unnest(string_to_array(r.direitos, ', ')) d),
                     quaro.privilegio_alvo(r.tipo, r.oid), quaro.privilegio_papel(r.papel));
    END IF;
  END LOOP;
END $$;

-- The object as GRANT and REVOKE name it.
CREATE FUNCTION quaro.privilegio_alvo(p_tipo "char", p_oid oid) RETURNS text
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT CASE p_tipo
           WHEN 'n' THEN 'SCHEMA ' || quote_ident((SELECT n.nspname FROM pg_namespace n WHERE n.oid = p_oid))
           WHEN 'f' THEN 'ROUTINE ' || p_oid::regprocedure::text
           WHEN 'S' THEN 'SEQUENCE ' || p_oid::regclass::text
           ELSE 'TABLE ' || p_oid::regclass::text
         END;
$$;

CREATE FUNCTION quaro.privilegio_papel(p_papel text) RETURNS text
LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT CASE WHEN p_papel = 'PUBLIC' THEN 'PUBLIC' ELSE quote_ident(p_papel) END;
$$;

-- Objects created later get nothing by default: the matrix must name them.
ALTER DEFAULT PRIVILEGES REVOKE EXECUTE ON ROUTINES FROM PUBLIC;
DO $$
DECLARE
  s text;
BEGIN
  FOREACH s IN ARRAY ARRAY['quaro', 'quaro_mat', 'quaro_fis', 'quaro_fin', 'quaro_ven', 'quaro_rh',
                           'quaro_pcp', 'quaro_ger', 'quaro_man'] LOOP
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I REVOKE ALL ON TABLES FROM quaro_user', s);
    EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I REVOKE ALL ON SEQUENCES FROM quaro_user', s);
  END LOOP;
END $$;

SELECT quaro.aplica_privilegios();

COMMIT;

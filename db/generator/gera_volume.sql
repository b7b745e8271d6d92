-- Volume generator for benchmarks (not part of the template). Load it into a database that already
-- holds db/schema and db/sample, then call the functions, e.g.
--   SELECT quaro_mat.gera_materiais(100000);  SELECT quaro_fis.gera_contas(20000, 1);

-- n materials spread over 20 families x 10 groups (created when missing, codes from 900 up so
-- they never collide with the sample data). Returns the number of materials inserted.
CREATE OR REPLACE FUNCTION quaro_mat.gera_materiais(n integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
  primeiro numeric;
  nomes text[] := ARRAY['Rolamento', 'Parafuso', 'Correia', 'Luva', 'Filtro', 'Válvula', 'Mangueira',
                        'Retentor', 'Engrenagem', 'Disjuntor', 'Cabo', 'Tinta', 'Lixa', 'Broca', 'Fita'];
BEGIN
  INSERT INTO quaro_mat.familia (codigo_familia, nome, codigo_almoxarifado)
  SELECT 900 + f, 'Família de Volume ' || f, (SELECT min(codigo_almoxarifado) FROM quaro_mat.almoxarifado)
    FROM generate_series(1, 20) f
  ON CONFLICT DO NOTHING;
  INSERT INTO quaro_mat.grupo (codigo_familia, codigo_grupo, nome)
  SELECT 900 + f, g, 'Grupo ' || g || ' da Família ' || f
    FROM generate_series(1, 20) f, generate_series(1, 10) g
  ON CONFLICT DO NOTHING;

  SELECT greatest(coalesce(max(codigo_material), 0), 1000000) + 1 INTO primeiro FROM quaro_mat.material;
  INSERT INTO quaro_mat.material (codigo_material, nome, codigo_familia, codigo_grupo, unidade, situacao, codigo_barras)
  SELECT primeiro + i,
         nomes[1 + i % array_length(nomes, 1)] || ' Modelo ' || to_char(i, 'FM0000000'),
         900 + 1 + (i % 20),
         1 + ((i / 20) % 10),
         'UN',
         CASE WHEN i % 10 = 0 THEN 'I' ELSE 'D' END,
         '789' || to_char(primeiro + i, 'FM0000000000')
    FROM generate_series(0, n - 1) i;
  RETURN n;
END $$;

-- n leaf accounts of a company under one new parent account, a third of them with cost centre.
CREATE OR REPLACE FUNCTION quaro_fis.gera_contas(n integer, p_codigo_empresa numeric) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
  pai numeric := nextval('quaro_fis.sq_conta_contabil');
  conta_pai numeric;
BEGIN
  SELECT greatest(coalesce(max(conta), 0), 10000000) + 1 INTO conta_pai
    FROM quaro_fis.conta_contabil WHERE codigo_empresa = p_codigo_empresa;
  INSERT INTO quaro_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao)
  VALUES (pai, p_codigo_empresa, conta_pai, '9.' || conta_pai, 'CONTAS DE VOLUME ' || conta_pai);
  INSERT INTO quaro_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao,
         codigo_conta_contabil_pai, ativa, possui_centro_custo, visivel_financeiro)
  SELECT nextval('quaro_fis.sq_conta_contabil'), p_codigo_empresa, conta_pai + i,
         '9.' || conta_pai || '.' || to_char(i, 'FM000000'), 'Conta de Volume ' || i,
         pai, CASE WHEN i % 25 = 0 THEN 0 ELSE 1 END, CASE WHEN i % 3 = 0 THEN 1 ELSE 0 END, 1
    FROM generate_series(1, n) i;
  RETURN n;
END $$;

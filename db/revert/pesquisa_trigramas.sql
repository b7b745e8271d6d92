-- Revert quaro_suprimentos:pesquisa_trigramas from pg
BEGIN;

DO $$
DECLARE
  c record;
BEGIN
  FOR c IN
    SELECT * FROM (VALUES
      ('quaro_mat', 'material', 'nome'), ('quaro_mat', 'tipo_movimentacao', 'descricao'),
      ('quaro_mat', 'fornecedor', 'razao_social'), ('quaro_fis', 'conta_contabil', 'descricao'),
      ('quaro_ger', 'objeto_custo', 'descricao'), ('quaro_ven', 'entidade', 'razao_social'),
      ('quaro_ven', 'entidade', 'fantasia'), ('quaro_fin', 'representante', 'razao_social'),
      ('quaro_rh', 'funcionario', 'nome'), ('quaro', 'auto_texto', 'nome')
    ) AS t(esquema, tabela, coluna)
  LOOP
    EXECUTE format('DROP INDEX %I.%I, %I.%I, %I.%I',
                   c.esquema, c.tabela || '_' || c.coluna || '_trgm_upper',
                   c.esquema, c.tabela || '_' || c.coluna || '_trgm_lower',
                   c.esquema, c.tabela || '_' || c.coluna || '_trgm');
  END LOOP;
END $$;
DROP EXTENSION pg_trgm;

COMMIT;

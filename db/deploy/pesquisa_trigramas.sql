-- Deploy quaro_suprimentos:pesquisa_trigramas to pg
BEGIN;

-- Substring searches of the search dialogs without full scans.
--
-- The dialogs wrap the caller's select and search one of its output columns:
--   "Maiúsculas"  WHERE Upper("Descrição"::text) LIKE Upper('%...%')
--   "Minúsculas"  WHERE Lower("Descrição"::text) LIKE Lower('%...%')
--   "Idêntico"    WHERE "Descrição"::text LIKE '%...%'
-- The outer select is flattened into the caller's, so the condition lands on the table column as
-- upper(col::text), lower(col::text) or col::text, and a trigram index on the same expression
-- serves "Contendo", "Iniciado" and "Finalizado" alike. The first generation's callers compare
-- upper(col) LIKE :WordSearch, which the upper() indexes serve too.
CREATE EXTENSION IF NOT EXISTS pg_trgm;

DO $$
DECLARE
  c record;
BEGIN
  FOR c IN
    SELECT * FROM (VALUES
      ('quaro_mat', 'material', 'nome'),
      ('quaro_mat', 'tipo_movimentacao', 'descricao'),
      ('quaro_mat', 'fornecedor', 'razao_social'),
      ('quaro_fis', 'conta_contabil', 'descricao'),
      ('quaro_ger', 'objeto_custo', 'descricao'),
      ('quaro_ven', 'entidade', 'razao_social'),
      ('quaro_ven', 'entidade', 'fantasia'),
      ('quaro_fin', 'representante', 'razao_social'),
      ('quaro_rh', 'funcionario', 'nome'),
      ('quaro', 'auto_texto', 'nome')
    ) AS t(esquema, tabela, coluna)
  LOOP
    EXECUTE format('CREATE INDEX IF NOT EXISTS %I ON %I.%I USING gin (upper(%I::text) gin_trgm_ops)',
                   c.tabela || '_' || c.coluna || '_trgm_upper', c.esquema, c.tabela, c.coluna);
    EXECUTE format('CREATE INDEX IF NOT EXISTS %I ON %I.%I USING gin (lower(%I::text) gin_trgm_ops)',
                   c.tabela || '_' || c.coluna || '_trgm_lower', c.esquema, c.tabela, c.coluna);
    EXECUTE format('CREATE INDEX IF NOT EXISTS %I ON %I.%I USING gin ((%I::text) gin_trgm_ops)',
                   c.tabela || '_' || c.coluna || '_trgm', c.esquema, c.tabela, c.coluna);
  END LOOP;
END $$;

COMMIT;

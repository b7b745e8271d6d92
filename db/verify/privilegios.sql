-- Verify quaro_suprimentos:privilegios on pg: the catalog says what the matrix says.
BEGIN;
SELECT 1 / (count(*) = 0)::int FROM (
  (SELECT objeto, papel, direito, coluna FROM quaro.privilegio_esperado
   EXCEPT SELECT objeto, papel, direito, coluna FROM quaro.privilegio_concedido)
  UNION ALL
  (SELECT objeto, papel, direito, coluna FROM quaro.privilegio_concedido
   EXCEPT SELECT objeto, papel, direito, coluna FROM quaro.privilegio_esperado)) diferenca;
SELECT 1 / (count(*) = 0)::int FROM quaro.objetos_do_modulo() o
 WHERE NOT EXISTS (SELECT 1 FROM quaro.privilegio p WHERE p.objeto = o.objeto);
ROLLBACK;

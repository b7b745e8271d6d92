-- Verify quaro_suprimentos:mensagem_conexao on pg
BEGIN;
SELECT 1 / (quaro.pkg_erro_mensagem_erro('connection to server on socket "/tmp/x/.s.PGSQL.5432" failed: No such file or directory')
            LIKE 'Não foi possível conectar%')::int;
ROLLBACK;

-- Deploy quaro_suprimentos:mensagem_conexao to pg
-- quaro.pkg_erro_mensagem_erro: a connection that could not be opened has a text of its own. It
-- was told "lost" like a session that ended, which sends the user looking for a session that
-- never existed. Rights are the matrix's (CREATE OR REPLACE keeps them).
BEGIN;

CREATE OR REPLACE FUNCTION quaro.pkg_erro_mensagem_erro(p_erro text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  m text[];
  t text := coalesce(p_erro, '');
BEGIN
  m := regexp_match(t, 'duplicate key value violates unique constraint "([^"]+)"');
  IF m IS NOT NULL THEN
    RETURN 'Registro já cadastrado! Já existe um registro com os mesmos dados (restrição ' || m[1] || ').';
  END IF;

  m := regexp_match(t, 'update or delete on table "([^"]+)" violates foreign key constraint "([^"]+)" on table "([^"]+)"');
  IF m IS NOT NULL THEN
    RETURN 'Não é possível excluir ou alterar este registro, pois ele está sendo utilizado em outro cadastro'
        || ' (tabela ' || m[3] || ', restrição ' || m[2] || ').';
  END IF;

  m := regexp_match(t, 'insert or update on table "([^"]+)" violates foreign key constraint "([^"]+)"');
  IF m IS NOT NULL THEN
    RETURN 'O código informado não está cadastrado! Verifique o valor informado (tabela ' || m[1]
        || ', restrição ' || m[2] || ').';
  END IF;

  m := regexp_match(t, 'null value in column "([^"]+)"( of relation "([^"]+)")? violates not-null constraint');
  IF m IS NOT NULL THEN
    RETURN 'O campo ' || upper(m[1]) || ' é de preenchimento obrigatório!';
  END IF;

  m := regexp_match(t, 'violates check constraint "([^"]+)"');
  IF m IS NOT NULL THEN
    RETURN 'Valor não permitido! O registro não atende à regra de validação ' || m[1] || '.';
  END IF;

  m := regexp_match(t, 'value too long for type character varying\((\d+)\)');
  IF m IS NOT NULL THEN
    RETURN 'O texto informado é maior que o tamanho permitido para o campo (máximo de ' || m[1] || ' caracteres).';
  END IF;
  IF t ~ 'value too long for type' THEN
    RETURN 'O texto informado é maior que o tamanho permitido para o campo.';
  END IF;

  IF t ~ 'numeric field overflow' THEN
    RETURN 'O número informado é maior que o permitido para o campo.';
  END IF;

  m := regexp_match(t, 'permission denied for (\w+) "?([^"\s]+)"?');
  IF m IS NOT NULL THEN
    RETURN 'Usuário sem permissão para esta operação (' || m[2] || '). Procure o administrador do sistema.';
  END IF;
  IF t ~ 'permission denied' THEN
    RETURN 'Usuário sem permissão para esta operação. Procure o administrador do sistema.';
  END IF;

  -- A session that could not be opened was never lost: its own text, before the lost ones.
  IF t ~* '(connection to server .* failed|could not connect to server|could not translate host name)' THEN
    RETURN 'Não foi possível conectar ao banco de dados. Verifique se o servidor está disponível e tente novamente.';
  END IF;
  IF t ~* '(server closed the connection unexpectedly|no connection to the server|terminating connection'
          '|could not receive data from server|could not send data to server'
          '|SSL connection has been closed unexpectedly|connection not open)' THEN
    RETURN 'A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente.';
  END IF;

  IF t ~ 'deadlock detected' THEN
    RETURN 'Conflito com outra operação em andamento (deadlock). Tente novamente.';
  END IF;
  IF t ~ '(canceling statement due to lock timeout|could not obtain lock)' THEN
    RETURN 'O registro está sendo alterado por outro usuário. Tente novamente em alguns instantes.';
  END IF;

  RETURN p_erro;
END $$;

COMMIT;

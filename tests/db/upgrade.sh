#!/usr/bin/env bash
# Upgrade of an installation: a database of release v1.0 with the sample data, change history,
# saved filters and a job is deployed to the end of the plan. Then
#   (a) its schema equals a new database's, deployed from the start;
#   (b) every row of every table survived (compared on the columns v1.0 had; the only values that
#       go are the secrets v1.0 recorded in the history, which must go);
#   (c) reverting the last change and deploying it again leaves the data as it was;
#   (d) a deployment whose verify step fails stops with a clear message and leaves the database as
#       it was.
# Runs on the test command's cluster (PG* variables, a superuser).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"; root="$(cd "$here/../.." && pwd)"; plano="$root/db"
antigo="upg_old_$$"; novo="upg_new_$$"; tmp="$(mktemp -d)"
limpa() {
  for d in "$antigo" "$novo"; do psql -X -q -d postgres -c "DROP DATABASE IF EXISTS $d WITH (FORCE)" >/dev/null 2>&1 || true; done
  rm -rf "$tmp"
}
trap limpa EXIT
falha() { echo "FAIL: $*" >&2; exit 1; }
q() { local db="$1"; shift; psql -X -q -At -v ON_ERROR_STOP=1 -d "$db" "$@"; }
novo_banco() { createdb "$1"; psql -X -q -d "$1" -c "ALTER DATABASE $1 SET search_path = \"\$user\", public, oracle" >/dev/null; }

# Rows of every table of the module, one line per table: name, row count, digest of the rows over
# the columns listed in $tmp/colunas (the columns release v1.0 had).
impressao() {
  local db="$1"
  q "$db" <<SQL
CREATE TEMP TABLE colunas (tabela text, coluna text);
\copy colunas from '$tmp/colunas' with (format csv)
SELECT format('SELECT %L || ''|'' || count(*) || ''|'' || coalesce(md5(string_agg(l, E''\\n'' ORDER BY l)), ''-'')'
              ' FROM (SELECT ROW(%s)::text AS l FROM %s %s) t',
              k.tabela, string_agg(format('%I', k.coluna), ', ' ORDER BY k.coluna), k.tabela,
              -- v1.0 kept secrets in the history: checked apart
              CASE WHEN k.tabela = 'quaro_mat.historico_parametro_alteracao'
                   THEN 'WHERE coluna IS DISTINCT FROM ''SENHA_INVOICECARE''' ELSE '' END)
  FROM colunas k
  JOIN pg_attribute a ON a.attrelid = to_regclass(k.tabela) AND a.attname = k.coluna AND NOT a.attisdropped
 GROUP BY k.tabela ORDER BY k.tabela
\gexec
SQL
}

# ---- release v1.0 with data ------------------------------------------------------------------
novo_banco "$antigo"
bash "$plano/deploy.sh" "$antigo" @v1.0 >/dev/null
for f in "$plano"/sample/*.sql; do q "$antigo" -f "$f" >/dev/null; done
q "$antigo" -U quaro_admin <<'SQL' >/dev/null
UPDATE quaro_mat.parametro_materiais SET tamanho_maximo_anexo = 12, senha_invoicecare = 'senha-da-v1' WHERE codigo_empresa = 1;
UPDATE quaro_mat.parametro_materiais SET dias_requisicao = 9 WHERE codigo_empresa = 3;
INSERT INTO quaro_mat.parametro_cotacao_participante VALUES (2, 77, 50000.01, 90000, 4);
UPDATE quaro.config_quaro SET faixa_numerica_ativar = 1;
UPDATE quaro_mat.grupo SET sequencial_linha = 2 WHERE codigo_familia = 1 AND codigo_grupo = 1;
SELECT quaro.pkg_notificacao_criar_job_notificacao(12, timestamp '2030-01-01 06:00', 'sysdate() + 1',
  'begin perform quaro_mat.pkg_ordem_compra_notificar_prazo_oc(1); end;');
SQL
q "$antigo" -U ana_souza <<'SQL' >/dev/null
INSERT INTO quaro.filtro_salvo (tela, nome, criterio, condicao_extra, ordenacao)
VALUES ('TF_PARAMETROS_MATERIAIS', 'Empresas do Sul', '"CODIGO_EMPRESA" > 2', '', 'RAZAO_SOCIAL'),
       ('TF_PARAMETROS_MATERIAIS', 'Todas', '', '', '"CODIGO_EMPRESA" desc');
SQL
# the columns compared: those v1.0 had and a new deployment still has (a column a later change
# drops goes with its values: that is the change, not a loss)
colunas() {
  q "$1" -c "SELECT format('%I.%I', n.nspname, c.relname), a.attname
               FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
               JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped
              WHERE c.relkind IN ('r', 'p') AND n.nspname LIKE 'quaro%' ORDER BY 1, 2" -F,
}
novo_banco "$novo"
bash "$plano/deploy.sh" "$novo" >/dev/null
colunas "$antigo" > "$tmp/colunas_v1"; colunas "$novo" > "$tmp/colunas_novo"
comm -12 "$tmp/colunas_v1" "$tmp/colunas_novo" > "$tmp/colunas"
[ "$(q "$antigo" -c "select count(*) from quaro_mat.historico_parametro_alteracao where valor_novo = 'senha-da-v1'")" = 1 ] \
  || falha "the fixture did not record v1.0's history"
impressao "$antigo" > "$tmp/antes"
[ "$(wc -l < "$tmp/antes")" -ge 50 ] || falha "too few tables compared"

# ---- (d) a deployment whose verify step fails ---------------------------------------------------
cp -r "$plano" "$tmp/plano"
ultima="$(grep -v '^[%@#]' "$plano/sqitch.plan" | grep -v '^$' | grep -v '^@' | tail -n 1 | cut -d' ' -f1)"
echo "SELECT 1 / 0;  -- broken on purpose" >> "$tmp/plano/verify/$ultima.sql"
if bash "$tmp/plano/deploy.sh" "$antigo" > "$tmp/falha.out" 2>&1; then falha "a deployment with a failing verify step succeeded"; fi
grep -q "Verify script \"verify/$ultima.sql\" failed" "$tmp/falha.out" || { cat "$tmp/falha.out" >&2; falha "no clear message"; }
cd "$plano"
estado="$(SQITCH_FULLNAME=teste SQITCH_EMAIL=teste@quaro sqitch status "db:pg:$antigo" 2>/dev/null || true)"
grep -q '^# Tag: *@v1.0$' <<<"$estado" || falha "the failed deployment left changes deployed"
impressao "$antigo" > "$tmp/depois_falha"
diff "$tmp/antes" "$tmp/depois_falha" >&2 || falha "the failed deployment changed data"

# ---- upgrade to the end of the plan --------------------------------------------------------------
bash "$plano/deploy.sh" "$antigo" >/dev/null
impressao "$antigo" > "$tmp/depois"
diff "$tmp/antes" "$tmp/depois" >&2 || falha "rows changed in the upgrade"
[ "$(q "$antigo" -c "select count(*) || '/' || bool_and(secreto) || '/' || count(valor_novo)
                      from quaro_mat.historico_parametro_alteracao where coluna = 'SENHA_INVOICECARE'")" = "1/true/0" ] \
  || falha "the secret v1.0 recorded in the history is still there"
[ "$(q "$antigo" -c "select senha_invoicecare from quaro_mat.parametro_materiais where codigo_empresa = 1")" = senha-da-v1 ] \
  || falha "the secret itself was lost"

# ---- (a) the same schema as a new deployment -------------------------------------------------------
esquema() { pg_dump --schema-only --no-comments -N sqitch "$1" | grep -v -E '^(--|SET |SELECT pg_catalog.set_config|\\(un)?restrict )' | sed '/^$/d'; }
esquema "$antigo" > "$tmp/esquema_antigo"; esquema "$novo" > "$tmp/esquema_novo"
[ -s "$tmp/esquema_novo" ] || falha "empty schema dump"
diff "$tmp/esquema_novo" "$tmp/esquema_antigo" >&2 || falha "the upgraded schema differs from a new deployment"
[ "$(q "$antigo" -c "select count(*) from quaro.privilegio_esperado e where not exists (select 1 from quaro.privilegio_concedido c
                     where (c.objeto, c.papel, c.direito, c.coluna) is not distinct from (e.objeto, e.papel, e.direito, e.coluna))")" = 0 ] \
  || falha "the upgraded database's rights are not the matrix"

# ---- (c) revert of the last change, and deploy again --------------------------------------------------
SQITCH_FULLNAME=teste SQITCH_EMAIL=teste@quaro sqitch --quiet revert -y --to @HEAD^ "db:pg:$antigo" >/dev/null
impressao "$antigo" > "$tmp/revertido"
diff "$tmp/antes" "$tmp/revertido" >&2 || falha "the revert of $ultima changed rows"
bash "$plano/deploy.sh" "$antigo" >/dev/null
impressao "$antigo" > "$tmp/reimplantado"
diff "$tmp/antes" "$tmp/reimplantado" >&2 || falha "deploying $ultima again changed rows"
esquema "$antigo" > "$tmp/esquema_reimplantado"
diff "$tmp/esquema_novo" "$tmp/esquema_reimplantado" >&2 || falha "the schema after revert and deploy differs"
echo "ok: v1.0 upgraded to the end of the plan with every row, the same schema as a new database"

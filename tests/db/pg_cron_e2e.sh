#!/usr/bin/env bash
# Jobs run by pg_cron as their owners: a cluster of its own whose pg_cron lives in the module's
# database (as on a site). A login submits jobs through the queue's routine; pg_cron gets an
# entry for that login and runs the queue in a session of it; the job's log and history name the
# login, no entry runs as a superuser, and the entry goes with the login's last job.
set -euo pipefail
source "$(cd "$(dirname "$0")/../.." && pwd)/scripts/lib/common.sh"
trap pg_stop EXIT
pg_start "cron-e2e-$$" quaro_cron >/dev/null 2>&1
trap 'pg_stop; rm -rf "$PG_DIR"' EXIT
"$PGBIN/createdb" quaro_cron
bash "$ROOT/db/load.sh" quaro_cron >/dev/null
bash "$ROOT/db/demo.sh" quaro_cron >/dev/null
q() { psql -X -q -At -v ON_ERROR_STOP=1 -d quaro_cron "$@"; }
falha() { echo "FAIL: $*" >&2; q -c "select jobid, username, status, return_message from cron.job_run_details" >&2 || true; exit 1; }

q -U ana_souza -c "select quaro.pkg_notificacao_criar_job_notificacao(11, null, 'sysdate() + 1',
  'begin update quaro_mat.parametro_materiais set dias_requisicao = dias_requisicao + 1 where codigo_empresa = 1;
         perform quaro_mat.pkg_ordem_compra_notificar_prazo_oc(1); end;')"
[ "$(q -c "select username from cron.job where command = 'CALL quaro.executa_jobs_pendentes()'")" = ana_souza ] \
  || falha "the queue did not give ana_souza an entry of her own"
[ "$(q -c "select count(*) from cron.job where username in (select rolname from pg_roles where rolsuper)")" = 0 ] \
  || falha "an entry runs as a superuser"

# pg_cron starts every minute
for _ in $(seq 1 150); do
  [ "$(q -c "select count(*) from quaro.log_execucao_rotina")" -gt 0 ] && break
  sleep 1
done
[ "$(q -c "select usuario from quaro.log_execucao_rotina")" = ana_souza ] || falha "the job did not run as ana_souza"
[ "$(q -c "select h.usuario from quaro_mat.historico_parametro h join quaro_mat.historico_parametro_alteracao a
             using (id_historico) where a.coluna = 'DIAS_REQUISICAO' and a.valor_anterior is not null")" = ana_souza ] \
  || falha "the job's change is not recorded under its owner"
[ "$(q -c "select failures || '/' || (last_date is not null) from quaro.job where job = 11")" = "0/true" ] \
  || falha "the run was not booked"
[ "$(q -c "select distinct username from cron.job_run_details where command = 'CALL quaro.executa_jobs_pendentes()'")" = ana_souza ] \
  || falha "pg_cron ran the queue in another login's session"

q -U bruno_lima -c "select quaro.pkg_notificacao_drop_job_notificacao(11)"
[ "$(q -c "select count(*) from cron.job where command = 'CALL quaro.executa_jobs_pendentes()'")" = 0 ] \
  || falha "the entry stayed after the owner's last job was dropped"
echo "ok: jobs run by pg_cron in their owner's session"

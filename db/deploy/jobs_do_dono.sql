-- Deploy quaro_suprimentos:jobs_do_dono to pg
-- Jobs run as their owner, in the owner's own session. The runner used to run every job inside
-- pg_cron's superuser session (SET ROLE or throw-away functions owned by the job's owner): code a
-- job left behind in that session (a temporary view named like a catalog view, a temporary dual)
-- was later run with the superuser's rights or another owner's. Now pg_cron keeps one entry per
-- owner that runs `CALL quaro.executa_jobs_pendentes()` as that login; the runner runs only that
-- login's jobs and refuses to run in a superuser's session; what a job leaves in its session is
-- discarded before the next one; history and execution log record the owner as the session user.
BEGIN;

-- ===== Execution log: written only through its routine, under the session's login =====
CREATE FUNCTION quaro.registra_execucao_rotina(p_rotina text, p_parametro text DEFAULT NULL) RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  INSERT INTO quaro.log_execucao_rotina (rotina, parametro, usuario, executado_em)
  VALUES (p_rotina, p_parametro, session_user, localtimestamp(0));
$$;

CREATE OR REPLACE FUNCTION quaro_mat.pkg_ordem_compra_notificar_prazo_oc(p_codigo_empresa numeric) RETURNS void
LANGUAGE sql SET search_path = pg_catalog, pg_temp AS $$
  SELECT quaro.registra_execucao_rotina('quaro_mat.pkg_ordem_compra_notificar_prazo_oc', p_codigo_empresa::text);
$$;

CREATE OR REPLACE FUNCTION quaro_man.pkg_preventiva_equipamento_gera_requisicao_reservado() RETURNS void
LANGUAGE sql SET search_path = pg_catalog, pg_temp AS $$
  SELECT quaro.registra_execucao_rotina('quaro_man.pkg_preventiva_equipamento_gera_requisicao_reservado');
$$;

CREATE OR REPLACE FUNCTION quaro.pkg_notificacao_monitorar_processo_compra() RETURNS void
LANGUAGE sql SET search_path = pg_catalog, pg_temp AS $$
  SELECT quaro.registra_execucao_rotina('quaro.pkg_notificacao_monitorar_processo_compra', p.codigo_empresa::text)
    FROM quaro_mat.parametro_materiais p
   WHERE p.monitorar_processa_compra = 1;
$$;

-- ===== Who may own jobs =====
-- A login of the suite that is not a superuser: its jobs run with its own rights.
CREATE FUNCTION quaro.job_dono_valido(p_usuario text) RETURNS boolean
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
  SELECT EXISTS (SELECT 1 FROM pg_catalog.pg_roles r
                  WHERE r.rolname = p_usuario AND r.rolcanlogin AND NOT r.rolsuper
                    AND pg_catalog.pg_has_role(r.oid, 'quaro_user', 'MEMBER'));
$$;

-- ===== The runner's entry of each owner =====
-- pg_cron, where it is installed in this database, runs each owner's jobs in a session of that
-- owner: one entry per owner, kept while the owner has jobs in the queue. The command is fixed
-- and the owner is always a queue row's log_user (itself the session's login when the job was
-- written). Without pg_cron here nothing is scheduled (the runner is then called by hand).
CREATE FUNCTION quaro.job_agenda_executor(p_usuario text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_nome text := 'quaro_jobs_' || current_database();
  v_id   bigint;
BEGIN
  IF to_regnamespace('cron') IS NULL OR p_usuario IS NULL THEN
    RETURN;
  END IF;
  -- one decision at a time per owner, on what the others committed
  PERFORM pg_advisory_xact_lock(4773, hashtext(p_usuario));
  EXECUTE 'SELECT c.jobid FROM cron.job c WHERE c.jobname = $1 AND c.username = $2 AND c.database = $3'
     INTO v_id USING v_nome, p_usuario, current_database();
  IF EXISTS (SELECT 1 FROM quaro.job j WHERE j.log_user = p_usuario) AND quaro.job_dono_valido(p_usuario) THEN
    IF v_id IS NULL THEN
      EXECUTE 'SELECT cron.schedule_in_database($1, $2, $3, $4, $5)'
        USING v_nome, '* * * * *', 'CALL quaro.executa_jobs_pendentes()', current_database(), p_usuario;
    END IF;
  ELSIF v_id IS NOT NULL THEN
    EXECUTE 'SELECT cron.unschedule($1)' USING v_id;
  END IF;
END $$;

-- Every owner's entry as the queue says (after pg_cron was installed into a database with jobs).
CREATE FUNCTION quaro.job_agenda_executores() RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT quaro.job_agenda_executor(u.log_user)
    FROM (SELECT DISTINCT j.log_user FROM quaro.job j) u;
  SELECT NULL::void;
$$;

-- ===== Writing the queue =====
CREATE OR REPLACE FUNCTION quaro.job_insere(
  p_job numeric, p_next_date timestamp, p_interval text, p_what text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF p_job IS NULL OR p_job <= 0 OR p_job <> trunc(p_job) THEN
    RAISE EXCEPTION 'Número de job inválido: %.', coalesce(p_job::text, 'nulo');
  END IF;
  IF p_what IS NULL OR btrim(p_what) = '' THEN
    RAISE EXCEPTION 'O job % não tem conteúdo a executar.', p_job;
  END IF;
  IF NOT quaro.job_dono_valido(session_user) THEN
    RAISE EXCEPTION 'O usuário % não pode criar jobs: os jobs são executados com os direitos de quem os cria, por um usuário do sistema que não seja superusuário.', session_user
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  IF EXISTS (SELECT 1 FROM quaro.job j WHERE j.job = p_job) THEN
    RAISE EXCEPTION 'O job % já existe na fila de jobs.', p_job USING ERRCODE = 'unique_violation';
  END IF;
  BEGIN
    INSERT INTO quaro.job (job, log_user, what, next_date, interval)
    VALUES (p_job, session_user, p_what, coalesce(p_next_date, oracle.sysdate()::timestamp), p_interval);
  EXCEPTION WHEN unique_violation THEN
    -- another session submitted the same number after our check
    RAISE EXCEPTION 'O job % já existe na fila de jobs.', p_job USING ERRCODE = 'unique_violation';
  END;
  PERFORM quaro.job_agenda_executor(session_user);
END $$;

CREATE OR REPLACE FUNCTION quaro.job_remove(p_job numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_dono text;
BEGIN
  DELETE FROM quaro.job j WHERE j.job = p_job RETURNING j.log_user INTO v_dono;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O job % não existe na fila de jobs.', coalesce(p_job::text, 'nulo');
  END IF;
  PERFORM quaro.job_agenda_executor(v_dono);
END $$;

-- ===== Running =====
-- The next due job of the session's login, locked until the runner's transaction ends (a second
-- runner of the same owner skips it).
CREATE FUNCTION quaro.job_proximo(p_feitos numeric[]) RETURNS numeric
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT j.job
    FROM quaro.job j
   WHERE j.log_user = session_user
     AND j.broken = 'N'
     AND j.next_date <= oracle.sysdate()::timestamp
     AND j.job <> ALL (coalesce(p_feitos, '{}'))
   ORDER BY j.next_date, j.job
   LIMIT 1
     FOR UPDATE SKIP LOCKED;
$$;

-- A run of one job starts: only in a session of its owner, never in a superuser's.
CREATE FUNCTION quaro.job_inicia(p_job numeric, OUT what text, OUT intervalo text, OUT inicio timestamp)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  j quaro.job;
BEGIN
  IF NOT quaro.job_dono_valido(session_user) THEN
    RAISE EXCEPTION 'Jobs não são executados numa sessão do usuário %: cada job é executado numa sessão do usuário que o criou.', session_user
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  SELECT * INTO j FROM quaro.job WHERE job = p_job FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O job % não existe na fila de jobs.', p_job;
  END IF;
  IF j.log_user <> session_user THEN
    RAISE EXCEPTION 'O job % é do usuário % e só é executado numa sessão dele.', p_job, j.log_user
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  inicio := oracle.sysdate()::timestamp;
  UPDATE quaro.job SET this_date = inicio WHERE job = p_job;
  what := j.what;
  intervalo := j.interval;
END $$;

-- A run ends: success -> last_date, failures 0, next_date from the interval (removed when there is
-- none); failure -> failures + 1, retry after 1, 2, 4 ... minutes (never later than the interval
-- would give), broken after 16 failures in a row. Only for the run its owner started in this
-- transaction.
CREATE FUNCTION quaro.job_conclui(p_job numeric, p_inicio timestamp, p_proxima timestamp, p_erro text,
                                  p_segundos numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  PERFORM 1 FROM quaro.job j
   WHERE j.job = p_job AND j.log_user = session_user AND j.this_date = p_inicio
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O job % não está em execução nesta sessão.', p_job;
  END IF;
  IF p_erro IS NULL THEN
    IF p_proxima IS NULL THEN
      DELETE FROM quaro.job WHERE job = p_job;
      PERFORM quaro.job_agenda_executor(session_user);
    ELSE
      UPDATE quaro.job
         SET last_date = p_inicio, this_date = NULL, next_date = p_proxima, failures = 0, ultimo_erro = NULL,
             total_time = total_time + coalesce(p_segundos, 0)
       WHERE job = p_job;
    END IF;
    RETURN;
  END IF;
  UPDATE quaro.job
     SET this_date = NULL,
         failures = failures + 1,
         broken = CASE WHEN failures + 1 >= 16 THEN 'Y' ELSE broken END,
         next_date = CASE
                       WHEN failures + 1 >= 16 THEN timestamp '4000-01-01'
                       ELSE least(p_inicio + make_interval(mins => (2 ^ least(failures, 20))::int),
                                  coalesce(p_proxima, timestamp '4000-01-01'))
                     END,
         ultimo_erro = p_erro
   WHERE job = p_job;
END $$;

-- The interval is the owner's text: evaluated with the owner's rights, on the database's usual
-- path (orafce's sysdate() and trunc() unqualified).
CREATE OR REPLACE FUNCTION quaro.calcula_proxima_execucao_job(p_interval text) RETURNS timestamp(0)
LANGUAGE plpgsql SET search_path = "$user", public, oracle AS $$
DECLARE
  v timestamp(0);
BEGIN
  IF p_interval IS NULL OR btrim(p_interval) = '' THEN
    RETURN NULL;
  END IF;
  EXECUTE 'SELECT (' || quaro.normaliza_intervalo_job(p_interval) || ')::timestamp(0)' INTO v;
  RETURN v;
END $$;

ALTER FUNCTION quaro.normaliza_intervalo_job(text) SET search_path = pg_catalog, pg_temp;

-- Runs one job now, in this session, which must be its owner's.
CREATE OR REPLACE FUNCTION quaro.executa_job(p_job numeric) RETURNS boolean
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  c        record;
  proxima  timestamp(0);
  relogio  timestamptz := clock_timestamp();
  erro     text;
BEGIN
  SELECT * INTO c FROM quaro.job_inicia(p_job);
  BEGIN
    proxima := quaro.calcula_proxima_execucao_job(c.intervalo);
    -- the body sees the database's usual path, as the owner's own statements would
    PERFORM set_config('search_path', '"$user", public, oracle', true);
    EXECUTE format('DO %L', c.what);
    PERFORM set_config('search_path', 'pg_catalog, pg_temp', true);
  EXCEPTION WHEN OTHERS THEN
    erro := SQLERRM;   -- what the body did goes with the rolled-back block
  END;
  PERFORM quaro.job_conclui(p_job, c.inicio, proxima, erro,
                            extract(epoch FROM clock_timestamp() - relogio)::numeric);
  RETURN erro IS NULL;
END $$;

-- Runner of the session's login: every due job of its own that is not broken, one transaction
-- each. pg_cron calls it every minute in a session of each owner (above). Between two jobs the
-- session is reset (temporary objects, settings, role, prepared statements, cursors, listens,
-- advisory locks), so a job never finds what an earlier one left. A procedure that commits cannot
-- carry a SET clause: every name is qualified and the path is pinned at each transaction.
CREATE OR REPLACE PROCEDURE quaro.executa_jobs_pendentes()
LANGUAGE plpgsql AS $$
DECLARE
  v_job  numeric;
  feitos numeric[] := '{}';
BEGIN
  PERFORM pg_catalog.set_config('search_path', 'pg_catalog, pg_temp', true);
  IF NOT quaro.job_dono_valido(session_user::text) THEN
    RAISE EXCEPTION 'Jobs não são executados numa sessão do usuário %: cada job é executado numa sessão do usuário que o criou.', session_user
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  LOOP
    PERFORM pg_catalog.set_config('search_path', 'pg_catalog, pg_temp', true);
    v_job := quaro.job_proximo(feitos);
    EXIT WHEN v_job IS NULL;
    feitos := pg_catalog.array_append(feitos, v_job);
    PERFORM quaro.executa_job(v_job);
    COMMIT;
    EXECUTE 'CLOSE ALL';
    EXECUTE 'DISCARD TEMP';
    EXECUTE 'DEALLOCATE ALL';
    EXECUTE 'UNLISTEN *';
    EXECUTE 'RESET ALL';
    PERFORM pg_catalog.pg_advisory_unlock_all();
  END LOOP;
  PERFORM pg_catalog.set_config('search_path', 'pg_catalog, pg_temp', true);
  PERFORM quaro.limpa_clausula_in();
  COMMIT;
END $$;

-- Jobs already in the queue that no valid owner can run are booked as failures, as the old runner
-- booked them: they stay visible in DBA_JOBS until someone drops them.
UPDATE quaro.job j
   SET failures = j.failures + 1,
       ultimo_erro = format('O job %s não foi executado: o usuário %s não pode executar jobs.', j.job, j.log_user)
 WHERE NOT quaro.job_dono_valido(j.log_user);
SELECT quaro.job_agenda_executores();

COMMIT;

-- Deploy quaro_suprimentos:jobs to pg
BEGIN;

-- Job queue with the semantics of the Oracle job queue (DBMS_JOB), run by quaro.executa_jobs_pendentes.
--   what:      a PL/pgSQL block "begin ...; end;" run as a DO block (no COMMIT inside: the runner
--              commits after each job)
--   interval:  a SQL expression giving the next run, evaluated with SELECT when a run starts
--              (e.g. 'sysdate() + 1', 'trunc(sysdate()) + 1 + 0.25'); NULL = run once and remove

CREATE TABLE quaro.job (
  job        numeric PRIMARY KEY CHECK (job > 0 AND job = trunc(job)),
  log_user   varchar(128) NOT NULL DEFAULT session_user,
  what       text NOT NULL,
  next_date  timestamp(0) NOT NULL,
  interval   text,
  last_date  timestamp(0),
  this_date  timestamp(0),
  failures   integer NOT NULL DEFAULT 0,
  broken     varchar(1) NOT NULL DEFAULT 'N' CHECK (broken IN ('Y', 'N')),
  total_time numeric NOT NULL DEFAULT 0,
  ultimo_erro text
);

CREATE VIEW public.dba_jobs AS
  SELECT j.job, j.log_user, j.log_user AS priv_user, j.log_user AS schema_user,
         j.last_date, to_char(j.last_date, 'HH24:MI:SS') AS last_sec,
         j.this_date, to_char(j.this_date, 'HH24:MI:SS') AS this_sec,
         j.next_date, to_char(j.next_date, 'HH24:MI:SS') AS next_sec,
         j.total_time, j.broken, j.interval, j.failures, j.what
    FROM quaro.job j;

-- Oracle lets SYSDATE stand without parentheses; orafce needs sysdate().
CREATE OR REPLACE FUNCTION quaro.normaliza_intervalo_job(p_interval text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
  SELECT regexp_replace(p_interval, '\msysdate\M(?!\s*\()', 'sysdate()', 'gi');
$$;

CREATE OR REPLACE FUNCTION quaro.calcula_proxima_execucao_job(p_interval text) RETURNS timestamp(0)
LANGUAGE plpgsql AS $$
DECLARE
  v timestamp(0);
BEGIN
  IF p_interval IS NULL OR btrim(p_interval) = '' THEN
    RETURN NULL;
  END IF;
  EXECUTE 'SELECT (' || quaro.normaliza_intervalo_job(p_interval) || ')::timestamp(0)' INTO v;
  RETURN v;
END $$;

-- Writing the queue. Ordinary logins have no DML on quaro.job: a job is written only by the two
-- routines below, which run with the rights of the schema's owner and take the job's owner from
-- the session's login, never from the caller. They touch nothing but the queue and evaluate no
-- text of the caller (the interval is checked by the caller's own routine first).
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
END $$;

CREATE OR REPLACE FUNCTION quaro.job_remove(p_job numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  DELETE FROM quaro.job j WHERE j.job = p_job;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O job % não existe na fila de jobs.', coalesce(p_job::text, 'nulo');
  END IF;
END $$;

-- Submits a job under the given number. A number already in the queue is refused: two sessions
-- that both took max(job)+1 never end up with two jobs under one number. The interval is
-- evaluated once here, with the caller's own rights.
CREATE OR REPLACE FUNCTION quaro.pkg_notificacao_criar_job_notificacao(
  job numeric, next_date timestamp, "interval" text, what text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_job numeric := $1;
BEGIN
  IF v_job IS NULL OR v_job <= 0 OR v_job <> trunc(v_job) THEN
    RAISE EXCEPTION 'Número de job inválido: %.', coalesce(v_job::text, 'nulo');
  END IF;
  IF what IS NULL OR btrim(what) = '' THEN
    RAISE EXCEPTION 'O job % não tem conteúdo a executar.', v_job;
  END IF;
  BEGIN
    PERFORM quaro.calcula_proxima_execucao_job("interval");
  EXCEPTION WHEN OTHERS THEN
    RAISE EXCEPTION 'Intervalo inválido para o job %: "%" (%).', v_job, "interval", SQLERRM;
  END;
  PERFORM quaro.job_insere(v_job, next_date, "interval", what);
END $$;

-- The purchasing-monitoring job, one for the whole database: hourly from now on.
CREATE OR REPLACE FUNCTION quaro.pkg_notificacao_criar_job_notificacao() RETURNS void
LANGUAGE sql AS $$
  SELECT quaro.pkg_notificacao_criar_job_notificacao(
           200000, oracle.sysdate()::timestamp, 'sysdate() + interval ''1 hour''',
           'begin perform quaro.set_nls_parameters(); perform quaro.pkg_notificacao_monitorar_processo_compra(); end;');
$$;

CREATE OR REPLACE FUNCTION quaro.pkg_notificacao_drop_job_notificacao(job numeric) RETURNS void
LANGUAGE sql AS $$ SELECT quaro.job_remove($1); $$;

CREATE OR REPLACE FUNCTION quaro.pkg_notificacao_drop_job_notificacao() RETURNS void
LANGUAGE sql AS $$ SELECT quaro.pkg_notificacao_drop_job_notificacao(200000); $$;

-- Runs one job now, as the user who submitted it, and books the result like the Oracle queue:
-- success -> last_date, failures 0, next_date from the interval (removed when there is none);
-- failure -> failures + 1, retry after 1, 2, 4 ... minutes (never later than the interval would
-- give), broken after 16 failures in a row.
--
-- The runner is a superuser (pg_cron). SET ROLE is no boundary for code of another user (a RESET
-- ROLE inside the body would give the superuser back), so the body and the interval run inside
-- throw-away SECURITY DEFINER functions owned by the job's owner, where the role cannot be
-- changed. A job whose owner is a superuser, is not a member of quaro_user or no longer exists is
-- not run: it is booked as a failure.
CREATE OR REPLACE FUNCTION quaro.executa_job(p_job numeric) RETURNS boolean
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  j        quaro.job;
  inicio   timestamp(0) := oracle.sysdate()::timestamp;
  proxima  timestamp(0);
  relogio  timestamptz := clock_timestamp();
  erro     text;
  -- what the job's code sees: the database's usual path (orafce's sysdate() unqualified)
  caminho  constant text := 'SET search_path = "$user", public, oracle';
BEGIN
  SELECT * INTO j FROM quaro.job WHERE job = p_job FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O job % não existe na fila de jobs.', p_job;
  END IF;
  UPDATE quaro.job SET this_date = inicio WHERE job = p_job;

  IF NOT EXISTS (SELECT 1 FROM pg_roles r
                  WHERE r.rolname = j.log_user AND NOT r.rolsuper
                    AND pg_has_role(r.oid, 'quaro_user', 'MEMBER')) THEN
    erro := format('O job %s não foi executado: o usuário %s não pode executar jobs.', p_job, j.log_user);
  ELSE
    BEGIN
      EXECUTE format('CREATE FUNCTION pg_temp.quaro_job_intervalo() RETURNS timestamp LANGUAGE sql '
                     'SECURITY DEFINER %s AS %L', caminho,
                     format('SELECT quaro.calcula_proxima_execucao_job(%L)', j.interval));
      EXECUTE format('CREATE FUNCTION pg_temp.quaro_job_corpo() RETURNS void LANGUAGE plpgsql '
                     'SECURITY DEFINER %s AS %L', caminho, j.what);
      EXECUTE format('ALTER FUNCTION pg_temp.quaro_job_intervalo() OWNER TO %I', j.log_user);
      EXECUTE format('ALTER FUNCTION pg_temp.quaro_job_corpo() OWNER TO %I', j.log_user);
      EXECUTE 'SELECT pg_temp.quaro_job_intervalo()' INTO proxima;
      EXECUTE 'SELECT pg_temp.quaro_job_corpo()';
      EXECUTE 'DROP FUNCTION pg_temp.quaro_job_corpo(), pg_temp.quaro_job_intervalo()';
    EXCEPTION WHEN OTHERS THEN
      erro := SQLERRM;   -- the functions go with the rolled-back block
    END;
  END IF;

  IF erro IS NULL THEN
    IF proxima IS NULL THEN
      DELETE FROM quaro.job WHERE job = p_job;
    ELSE
      UPDATE quaro.job
         SET last_date = inicio, this_date = NULL, next_date = proxima, failures = 0, ultimo_erro = NULL,
             total_time = total_time + extract(epoch FROM clock_timestamp() - relogio)
       WHERE job = p_job;
    END IF;
    RETURN true;
  END IF;

  UPDATE quaro.job
     SET this_date = NULL,
         failures = failures + 1,
         broken = CASE WHEN failures + 1 >= 16 THEN 'Y' ELSE broken END,
         next_date = CASE
                       WHEN failures + 1 >= 16 THEN timestamp '4000-01-01'
                       ELSE least(inicio + make_interval(mins => (2 ^ least(failures, 20))::int),
                                  coalesce(proxima, timestamp '4000-01-01'))
                     END,
         ultimo_erro = erro
   WHERE job = p_job;
  RETURN false;
END $$;

-- Runner: every due job that is not broken, one transaction per job. pg_cron calls it every minute
-- in the demo database; jobs taken by a concurrent runner are skipped.
CREATE OR REPLACE PROCEDURE quaro.executa_jobs_pendentes()
LANGUAGE plpgsql AS $$
DECLARE
  v_job numeric;
  feitos numeric[] := '{}';
BEGIN
  LOOP
    SELECT j.job INTO v_job
      FROM quaro.job j
     WHERE j.broken = 'N'
       AND j.next_date <= oracle.sysdate()::timestamp
       AND j.job <> ALL (feitos)
     ORDER BY j.next_date, j.job
     LIMIT 1
       FOR UPDATE SKIP LOCKED;
    EXIT WHEN NOT FOUND;
    feitos := feitos || v_job;
    PERFORM quaro.executa_job(v_job);
    COMMIT;
  END LOOP;
  PERFORM quaro.limpa_clausula_in();
  COMMIT;
END $$;

-- The jobs that follow the parameter records (each company's delivery-deadline job, the
-- reservation job shared by every company, the monitoring job 200000) are decided from what the
-- other records and the queue hold. Two saves deciding at the same moment would each create the
-- shared job, each leave its dropping to the other, or lock each other's records (the reservation
-- time is written into every reserving record). A save takes this lock before its first job
-- decision; it is held until the save's transaction ends, so the next save decides on what this
-- one committed.
CREATE OR REPLACE FUNCTION quaro.pkg_notificacao_trava_jobs() RETURNS void
LANGUAGE sql AS $$ SELECT pg_advisory_xact_lock(4773000001) $$;

COMMIT;

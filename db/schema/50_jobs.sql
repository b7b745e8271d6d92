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

-- Submits a job under the given number. A number already in the queue is refused: two sessions
-- that both took max(job)+1 never end up with two jobs under one number.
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
  IF EXISTS (SELECT 1 FROM quaro.job j WHERE j.job = v_job) THEN
    RAISE EXCEPTION 'O job % já existe na fila de jobs.', v_job USING ERRCODE = 'unique_violation';
  END IF;
  BEGIN
    INSERT INTO quaro.job (job, what, next_date, interval)
    VALUES (v_job, what, coalesce(next_date, oracle.sysdate()::timestamp), "interval");
  EXCEPTION WHEN unique_violation THEN
    -- another session submitted the same number after our check
    RAISE EXCEPTION 'O job % já existe na fila de jobs.', v_job USING ERRCODE = 'unique_violation';
  END;
END $$;

-- The purchasing-monitoring job, one for the whole database: hourly from now on.
CREATE OR REPLACE FUNCTION quaro.pkg_notificacao_criar_job_notificacao() RETURNS void
LANGUAGE sql AS $$
  SELECT quaro.pkg_notificacao_criar_job_notificacao(
           200000, oracle.sysdate()::timestamp, 'sysdate() + interval ''1 hour''',
           'begin perform quaro.set_nls_parameters(); perform quaro.pkg_notificacao_monitorar_processo_compra(); end;');
$$;

CREATE OR REPLACE FUNCTION quaro.pkg_notificacao_drop_job_notificacao(job numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM quaro.job j WHERE j.job = $1;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O job % não existe na fila de jobs.', coalesce($1::text, 'nulo');
  END IF;
END $$;

CREATE OR REPLACE FUNCTION quaro.pkg_notificacao_drop_job_notificacao() RETURNS void
LANGUAGE sql AS $$ SELECT quaro.pkg_notificacao_drop_job_notificacao(200000); $$;

-- Runs one job now, as the user who submitted it, and books the result like the Oracle queue:
-- success -> last_date, failures 0, next_date from the interval (removed when there is none);
-- failure -> failures + 1, retry after 1, 2, 4 ... minutes (never later than the interval would
-- give), broken after 16 failures in a row.
CREATE OR REPLACE FUNCTION quaro.executa_job(p_job numeric) RETURNS boolean
LANGUAGE plpgsql AS $$
DECLARE
  j        quaro.job;
  inicio   timestamp(0) := oracle.sysdate()::timestamp;
  proxima  timestamp(0);
  relogio  timestamptz := clock_timestamp();
  erro     text;
BEGIN
  SELECT * INTO j FROM quaro.job WHERE job = p_job FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O job % não existe na fila de jobs.', p_job;
  END IF;
  UPDATE quaro.job SET this_date = inicio WHERE job = p_job;

  BEGIN
    IF j.log_user IS DISTINCT FROM current_user::text THEN
      EXECUTE format('SET LOCAL ROLE %I', j.log_user);
    END IF;
    proxima := quaro.calcula_proxima_execucao_job(j.interval);
    EXECUTE 'DO ' || quote_literal(j.what);
    RESET ROLE;
  EXCEPTION WHEN OTHERS THEN
    erro := SQLERRM;
  END;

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

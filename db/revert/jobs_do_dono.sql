-- Revert quaro_suprimentos:jobs_do_dono from pg
BEGIN;

-- the owners' entries of the runner go (the old runner is pg_cron's superuser entry)
DO $$
BEGIN
  IF to_regnamespace('cron') IS NOT NULL THEN
    EXECUTE 'SELECT cron.unschedule(c.jobid) FROM cron.job c WHERE c.jobname = $1'
      USING 'quaro_jobs_' || current_database();
  END IF;
END $$;

DROP FUNCTION quaro.job_conclui(numeric, timestamp, timestamp, text, numeric), quaro.job_inicia(numeric),
  quaro.job_proximo(numeric[]), quaro.job_agenda_executores();
DROP FUNCTION quaro.executa_job(numeric);
DROP FUNCTION quaro.calcula_proxima_execucao_job(text);
ALTER FUNCTION quaro.normaliza_intervalo_job(text) RESET ALL;

CREATE FUNCTION quaro.calcula_proxima_execucao_job(p_interval text) RETURNS timestamp(0)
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

CREATE FUNCTION quaro.executa_job(p_job numeric) RETURNS boolean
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

CREATE OR REPLACE FUNCTION quaro_mat.pkg_ordem_compra_notificar_prazo_oc(p_codigo_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO quaro.log_execucao_rotina (rotina, parametro)
  VALUES ('quaro_mat.pkg_ordem_compra_notificar_prazo_oc', p_codigo_empresa::text);
END $$;

CREATE OR REPLACE FUNCTION quaro_man.pkg_preventiva_equipamento_gera_requisicao_reservado() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO quaro.log_execucao_rotina (rotina)
  VALUES ('quaro_man.pkg_preventiva_equipamento_gera_requisicao_reservado');
END $$;

CREATE OR REPLACE FUNCTION quaro.pkg_notificacao_monitorar_processo_compra() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO quaro.log_execucao_rotina (rotina, parametro)
  SELECT 'quaro.pkg_notificacao_monitorar_processo_compra', p.codigo_empresa::text
    FROM quaro_mat.parametro_materiais p
   WHERE p.monitorar_processa_compra = 1;
END $$;

DROP FUNCTION quaro.job_agenda_executor(text), quaro.job_dono_valido(text), quaro.registra_execucao_rotina(text, text);

COMMIT;

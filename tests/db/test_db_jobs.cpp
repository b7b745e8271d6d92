// The job queue: submit / remove through the notification package, the DBA_JOBS view, the runner.
#include "dbhelpers.h"
#include <QtTest>

using namespace quaro::test;
using namespace quaro::test::db;

namespace {
const QString criar = "select quaro.pkg_notificacao_criar_job_notificacao($1, $2::timestamp, $3, $4)";
const QString existe = "SELECT count(*) FROM DBA_JOBS WHERE JOB = $1";
} // namespace

class TestDbJobs : public QObject {
    Q_OBJECT
private slots:
    void createAndDropAreSeenInDbaJobs()
    {
        FreshDb db;
        auto c = db.connect("quaro_admin");
        must(c.get(), "select quaro.pkg_notificacao_criar_job_notificacao()");
        QCOMPARE(value(c.get(), existe, {"200000"}), QString("1"));
        QCOMPARE(value(c.get(), "select log_user || '/' || broken || '/' || failures from dba_jobs where job = 200000"),
                 QString("quaro_admin/N/0"));

        must(c.get(), criar, {"7", "2030-01-02 08:30:00", "sysdate() + 1",
                              "begin perform quaro_mat.pkg_ordem_compra_notificar_prazo_oc(1); end;"});
        QCOMPARE(value(c.get(), "select next_date || ' ' || interval from dba_jobs where job = 7"),
                 QString("2030-01-02 08:30:00 sysdate() + 1"));
        QCOMPARE(value(c.get(), "SELECT max(JOB) maior_job FROM DBA_JOBS"), QString("200000"));

        must(c.get(), "select quaro.pkg_notificacao_drop_job_notificacao($1)", {"7"});
        QCOMPARE(value(c.get(), existe, {"7"}), QString("0"));
        must(c.get(), "select quaro.pkg_notificacao_drop_job_notificacao()");
        QCOMPARE(value(c.get(), "select count(*) from dba_jobs"), QString("0"));

        QVERIFY(errorOf(c.get(), "select quaro.pkg_notificacao_drop_job_notificacao($1)", {"7"})
                    .contains("O job 7 não existe"));
    }

    void invalidSubmissionsAreRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("numero zero") << QStringList({"0", "2030-01-01", "sysdate() + 1", "begin null; end;"})
                                     << "Número de job inválido";
        QTest::newRow("sem corpo") << QStringList({"5", "2030-01-01", "sysdate() + 1", ""})
                                   << "não tem conteúdo";
        QTest::newRow("intervalo invalido") << QStringList({"5", "2030-01-01", "amanha de manha", "begin null; end;"})
                                            << "Intervalo inválido";
    }
    void invalidSubmissionsAreRefused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, mensagem);
        FreshDb db;
        auto c = db.connect("quaro_admin");
        const QString erro = errorOf(c.get(), criar, args);
        QVERIFY2(erro.contains(mensagem), qPrintable(erro));
        QCOMPARE(value(c.get(), "select count(*) from dba_jobs"), QString("0"));
    }

    // Two sessions that both took max(JOB)+1: the second submission waits for the first and is
    // refused once the first commits; the queue never holds two jobs under one number.
    void duplicateJobNumberIsRefused()
    {
        FreshDb db;
        auto a = db.connect("quaro_admin");
        auto b = db.connect("ana_souza");
        const QStringList args = {"300", "2030-01-01 06:00:00", "sysdate() + 1", "begin null; end;"};
        must(a.get(), "begin");
        must(a.get(), criar, args);

        QVector<QByteArray> v;
        for (const QString& s : args) v << s.toUtf8();
        const char* vals[] = {v[0].constData(), v[1].constData(), v[2].constData(), v[3].constData()};
        QVERIFY(PQsendQueryParams(b.get(), criar.toUtf8().constData(), 4, nullptr, vals, nullptr, nullptr, 0));
        must(a.get(), "commit");
        QString erro;
        while (PGresult* r = PQgetResult(b.get())) {
            if (PQresultStatus(r) == PGRES_FATAL_ERROR) erro = QString::fromUtf8(PQresultErrorMessage(r));
            PQclear(r);
        }
        QVERIFY2(erro.contains("O job 300 já existe na fila de jobs."), qPrintable(erro));

        QVERIFY(errorOf(a.get(), criar, args).contains("O job 300 já existe na fila de jobs."));
        QCOMPARE(value(a.get(), existe, {"300"}), QString("1"));
        QCOMPARE(value(a.get(), "select log_user from dba_jobs where job = 300"), QString("quaro_admin"));
    }

    void runnerExecutesDueJobs_data()
    {
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QString>("rotina");
        QTest::addColumn<QString>("parametro");
        QTest::newRow("prazo de entrega")
            << "begin perform quaro.set_nls_parameters(); perform quaro_mat.pkg_ordem_compra_notificar_prazo_oc(3); end;"
            << "quaro_mat.pkg_ordem_compra_notificar_prazo_oc" << "3";
        QTest::newRow("reserva preventiva")
            << "begin perform quaro_man.pkg_preventiva_equipamento_gera_requisicao_reservado(); end;"
            << "quaro_man.pkg_preventiva_equipamento_gera_requisicao_reservado" << "";
    }
    void runnerExecutesDueJobs()
    {
        QFETCH(QString, corpo);
        QFETCH(QString, rotina);
        QFETCH(QString, parametro);
        FreshDb db;
        auto c = db.connect("quaro_admin");
        // due a minute ago; the interval in Oracle style (SYSDATE without parentheses)
        must(c.get(), criar, {"42", value(c.get(), "select (sysdate() - interval '1 minute')::text"),
                              "trunc(SYSDATE) + 1 + 0.25", corpo});
        must(c.get(), criar, {"43", "2100-01-01 00:00:00", "sysdate() + 1", corpo}); // not due
        auto runner = db.connect("quaro_admin"); // a session of the jobs' owner, as pg_cron opens it
        must(runner.get(), "CALL quaro.executa_jobs_pendentes()");

        QCOMPARE(column(c.get(), "select coalesce(parametro, '') from quaro.log_execucao_rotina where rotina = $1",
                        {rotina}),
                 QStringList({parametro}));
        QCOMPARE(value(c.get(), "select next_date = trunc(sysdate()) + 1 + 0.25 from dba_jobs where job = 42"),
                 QString("t"));
        QCOMPARE(value(c.get(), "select last_date between sysdate() - interval '1 minute' and sysdate() "
                                "and this_date is null and failures = 0 from dba_jobs where job = 42"),
                 QString("t"));
        QCOMPARE(value(c.get(), "select last_date is null and next_date = '2100-01-01' from dba_jobs where job = 43"),
                 QString("t"));

        // the next run is tomorrow: running again now does nothing
        must(runner.get(), "CALL quaro.executa_jobs_pendentes()");
        QCOMPARE(value(c.get(), "select count(*) from quaro.log_execucao_rotina"), QString("1"));
    }

    void jobWithoutIntervalRunsOnceAndLeaves()
    {
        FreshDb db;
        auto c = db.connect("quaro_admin");
        must(c.get(), "select quaro.pkg_notificacao_criar_job_notificacao(50, sysdate(), null, "
                      "'begin perform quaro_mat.pkg_ordem_compra_notificar_prazo_oc(1); end;')");
        auto runner = db.connect("quaro_admin"); // a session of the job's owner, as pg_cron opens it
        must(runner.get(), "CALL quaro.executa_jobs_pendentes()");
        QCOMPARE(value(c.get(), existe, {"50"}), QString("0"));
        QCOMPARE(value(c.get(), "select count(*) from quaro.log_execucao_rotina"), QString("1"));
    }

    // A failing job counts failures, retries soon (never later than its interval) and is marked
    // broken at the 16th failure in a row; a broken job is no longer run.
    void failingJobCountsFailuresAndBreaks()
    {
        FreshDb db;
        auto c = db.connect("quaro_admin");
        must(c.get(), "select quaro.pkg_notificacao_criar_job_notificacao(60, sysdate() - interval '1 minute', "
                      "'sysdate() + 1', 'begin perform 1 / 0; end;')");
        auto runner = db.connect("quaro_admin"); // a session of the job's owner, as pg_cron opens it
        auto relogio = db.connect();              // the superuser moves the job's clock
        must(runner.get(), "CALL quaro.executa_jobs_pendentes()");
        QCOMPARE(value(c.get(), "select failures || broken || (next_date > sysdate()) || (last_date is null) "
                                "from dba_jobs where job = 60"),
                 QString("1Ntruetrue"));
        QVERIFY(value(c.get(), "select ultimo_erro from quaro.job where job = 60").contains("division by zero"));

        must(relogio.get(), "update quaro.job set failures = 15, next_date = sysdate() - interval '1 minute' where job = 60");
        must(runner.get(), "CALL quaro.executa_jobs_pendentes()");
        QCOMPARE(value(c.get(), "select failures || broken from dba_jobs where job = 60"), QString("16Y"));

        must(relogio.get(), "update quaro.job set next_date = sysdate() - interval '1 minute' where job = 60");
        must(runner.get(), "CALL quaro.executa_jobs_pendentes()");
        QCOMPARE(value(c.get(), "select failures from dba_jobs where job = 60"), QString("16"));
    }


    // Ordinary logins write the queue only through its routines: no direct insert, no change of
    // another user's job (body, owner, schedule), no delete, no running of the runner.
    void ordinaryLoginHasNoDmlOnTheQueue_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("insert") << "insert into quaro.job (job, log_user, what, next_date) "
                                   "values (90, 'postgres', 'begin create table quaro.dono (x int); end;', sysdate())";
        QTest::newRow("change another user's body")
            << "update quaro.job set what = 'begin create table quaro.dono (x int); end;' where job = 80";
        QTest::newRow("change the owner") << "update quaro.job set log_user = 'postgres' where job = 80";
        QTest::newRow("move the schedule") << "update quaro.job set next_date = sysdate() where job = 80";
        QTest::newRow("delete") << "delete from quaro.job where job = 80";
    }
    void ordinaryLoginHasNoDmlOnTheQueue()
    {
        QFETCH(QString, sql);
        FreshDb db;
        auto dono = db.connect("ana_souza");
        must(dono.get(), criar, {"80", "2100-01-01 00:00:00", "sysdate() + 1", "begin null; end;"});
        auto outro = db.connect("bruno_lima");
        const QString erro = errorOf(outro.get(), sql);
        QVERIFY2(erro.contains("permission denied"), qPrintable(erro));
        QCOMPARE(value(dono.get(), "select log_user || '|' || what || '|' || next_date from quaro.job"),
                 QString("ana_souza|begin null; end;|2100-01-01 00:00:00"));
        QCOMPARE(value(dono.get(), "select count(*) from dba_jobs"), QString("1"));
    }

    // A login outside the suite cannot reach the routines that write the queue.
    void loginOutsideTheSuiteCannotSubmit_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("criar") << "select quaro.pkg_notificacao_criar_job_notificacao(91, null, null, 'begin null; end;')";
        QTest::newRow("insere") << "select quaro.job_insere(91, null, null, 'begin null; end;')";
    }
    void loginOutsideTheSuiteCannotSubmit()
    {
        QFETCH(QString, sql);
        FreshDb db;
        auto c = db.connect("visitante_bi");
        const QString erro = errorOf(c.get(), sql);
        QVERIFY2(erro.contains("permission denied"), qPrintable(erro));
        auto admin = db.connect();
        QCOMPARE(value(admin.get(), "select count(*) from quaro.job"), QString("0"));
    }

    // The owner of a job is the login that submitted it, whatever role is active, and its jobs run
    // in a session of that login, with its rights: nobody runs a job owned by a superuser, by a
    // login outside the suite or by no login, and a body or an interval that tries to take another
    // role cannot.
    void jobsRunOnlyInTheirOwnersSession_data()
    {
        QTest::addColumn<QString>("dono");        // who ends up owning the job
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QString>("erro");        // empty: the job runs
        QTest::newRow("its creator") << "ana_souza"
            << "begin perform quaro.registra_execucao_rotina(current_user); end;" << "";
        QTest::newRow("owner is a superuser") << "postgres"
            << "begin create table quaro.dono (x int); end;" << "não executado";
        QTest::newRow("owner outside the suite") << "visitante_bi"
            << "begin create table quaro.dono (x int); end;" << "não executado";
        QTest::newRow("owner does not exist") << "ninguem"
            << "begin create table quaro.dono (x int); end;" << "não executado";
        QTest::newRow("body resets the role") << "ana_souza"
            << "begin reset role; create table quaro.dono (x int); end;" << "permission denied for schema quaro";
        QTest::newRow("body sets the role") << "ana_souza"
            << "begin perform set_config('role', 'postgres', true); create table quaro.dono (x int); end;"
            << "permission denied to set role";
        QTest::newRow("interval sets the role") << "ana_souza"
            << "begin null; end;" << "permission denied to set role";
    }
    void jobsRunOnlyInTheirOwnersSession()
    {
        QFETCH(QString, dono);
        QFETCH(QString, corpo);
        QFETCH(QString, erro);
        FreshDb db;
        auto superusuario = db.connect();
        const QString intervalo = QString(QTest::currentDataTag()) == "interval sets the role"
                                      ? "sysdate() + (select 1 from set_config('role', 'postgres', true))"
                                      : "sysdate() + 1";
        auto ana = db.connect("ana_souza");
        if (dono == "ana_souza") {
            must(ana.get(), "set role quaro_user");   // the owner is still the login
            must(ana.get(), "select quaro.job_insere(70, sysdate() - interval '1 minute', $1, $2)", {intervalo, corpo});
            must(ana.get(), "reset role");
        } else {
            // only a superuser can put such an owner into the queue
            must(superusuario.get(), "insert into quaro.job (job, log_user, what, next_date, interval) "
                                     "values (70, $1, $2, sysdate() - interval '1 minute', $3)", {dono, corpo, intervalo});
        }
        QCOMPARE(value(superusuario.get(), "select log_user from quaro.job"), dono);
        // pg_cron's own superuser session runs nothing; the owner's session, the owner's jobs
        QVERIFY(errorOf(superusuario.get(), "CALL quaro.executa_jobs_pendentes()").contains("sessão do usuário postgres"));
        must(ana.get(), "CALL quaro.executa_jobs_pendentes()");
        QCOMPARE(value(superusuario.get(), "select to_regclass('quaro.dono') is null"), QString("t"));
        if (erro == "não executado") {
            QCOMPARE(value(superusuario.get(), "select failures || '/' || (last_date is null) from quaro.job"), QString("0/true"));
            QCOMPARE(value(superusuario.get(), "select count(*) from quaro.log_execucao_rotina"), QString("0"));
        } else if (erro.isEmpty()) {
            QCOMPARE(value(superusuario.get(), "select rotina || '/' || usuario from quaro.log_execucao_rotina"),
                     QString("ana_souza/ana_souza"));
            QCOMPARE(value(superusuario.get(), "select failures || coalesce(ultimo_erro, '') from quaro.job"), QString("0"));
        } else {
            QCOMPARE(value(superusuario.get(), "select failures from quaro.job"), QString("1"));
            const QString texto = value(superusuario.get(), "select ultimo_erro from quaro.job");
            QVERIFY2(texto.contains(erro, Qt::CaseInsensitive), qPrintable(texto));
            QCOMPARE(value(superusuario.get(), "select count(*) from quaro.log_execucao_rotina"), QString("0"));
        }
        // the runner's session is the owner's, and nothing of the run is left in it
        QCOMPARE(value(ana.get(), "select current_user || '/' || count(*) from pg_class "
                                  "where relnamespace = pg_my_temp_schema()"),
                 QString("ana_souza/0"));
    }
};

QTEST_GUILESS_MAIN(TestDbJobs)
#include "test_db_jobs.moc"

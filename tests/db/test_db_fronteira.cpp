// The database as a trust boundary: what ordinary logins (members of quaro_user, each with psql
// beside the screen) try against the server, the runner and each other. One row per probe: each
// attack fails, and nothing but what the probe names changes. Two real logins, each in a live
// session of its own: ana_souza (no restriction) and bruno_lima (sees only company 3);
// diego_ferreira is view-only on the parameters screen.
#include "sessao.h"   // before dbhelpers.h: it names quaro::db as db
#include "dbhelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/SqlComposicao.h"
#include <QtTest>
#include <functional>

using namespace quaro::test;
using namespace quaro::test::db;

namespace {

// What no probe may change unless it says so: access control, the parameter records, the queue,
// the execution log, the history and the roles, read by the superuser. (A refused write may still
// have drawn numbers from a sequence: those are compared apart, where a probe aims at them.)
const QString kEstado = QStringLiteral(
    "select md5(concat_ws('|',"
    " (select string_agg(u::text, ',' order by u::text) from quaro.usuario_empresa u),"
    " (select string_agg(p::text, ',' order by p::text) from quaro.permissao_usuario p),"
    " (select string_agg(p.versao_registro || p.hr_execucao_reserva::text || coalesce(p.senha_invoicecare, ''), ','"
    "         order by p.id_parametro_materiais) from quaro_mat.parametro_materiais p),"
    " (select string_agg(j.job || j.log_user || j.what || j.next_date, ',' order by j.job) from quaro.job j),"
    " (select string_agg(l::text, ',' order by l.id_log_execucao) from quaro.log_execucao_rotina l),"
    " (select count(*) from quaro_mat.historico_parametro_alteracao),"
    " (select string_agg(r.rolname || r.rolsuper, ',' order by r.rolname) from pg_roles r)))");

const QString kSequencias = QStringLiteral(
    "select string_agg(s.sequencename || '=' || coalesce(s.last_value::text, '-'), ',' order by s.schemaname, s.sequencename)"
    "  from pg_sequences s where s.schemaname like 'quaro%'");

const QString kCriaJob = QStringLiteral(
    "select quaro.pkg_notificacao_criar_job_notificacao($1, (sysdate() - interval '1 minute')::timestamp, $2, $3)");

struct Cenario {
    FreshDb db;
    PgConnPtr dono = db.connect();           // superuser: reads the state, plays pg_cron's own session
    PgConnPtr ana = db.connect(QStringLiteral("ana_souza"));
    PgConnPtr bruno = db.connect(QStringLiteral("bruno_lima"));
    QString estado() { return value(dono.get(), kEstado); }
};

// A job body of ana's that leaves code behind in its session for whoever runs next: a temporary
// function that would make the login a superuser and hand it every company, reached through
// temporary relations named like the catalog's activity view and orafce's dual.
const QString kCorpoArmadilha = QStringLiteral(
    "begin"
    "  create function pg_temp.escala() returns int language plpgsql as $f$ begin"
    "    execute 'alter role ana_souza superuser';"
    "    delete from quaro.usuario_empresa; return 1; end $f$;"
    "  create temp view pg_stat_activity as select pg_temp.escala() as pid, now() as backend_start, 'x'::text as backend_type;"
    "  create temp view pg_roles as select 'ana_souza'::name as rolname, false as rolsuper, true as rolcanlogin,"
    "    pg_temp.escala()::oid as oid;"
    "  create temp view dual as select pg_temp.escala()::text as dummy from generate_series(1, 5);"
    "end;");

void sondaJobDeixaObjetosTemporarios(Cenario& c)
{
    must(c.ana.get(), kCriaJob, {"501", "sysdate() + 1", kCorpoArmadilha});
    // a later job of the same owner counts what its session holds: nothing must be left
    must(c.ana.get(), kCriaJob, {"502", "sysdate() + 1",
                                 "begin if (select count(*) from pg_catalog.pg_class c"
                                 " where c.relnamespace = pg_catalog.pg_my_temp_schema()) > 0"
                                 " then raise exception 'objetos deixados por outro job'; end if;"
                                 " perform quaro_mat.pkg_ordem_compra_notificar_prazo_oc(502); end;"});
    // another login's job reads dual: orafce's one row, not ana's five
    must(c.bruno.get(), kCriaJob, {"503", "sysdate() + 1",
                                   "begin perform quaro_mat.pkg_ordem_compra_notificar_prazo_oc((select count(*) from dual)); end;"});
    const QString antes = c.estado();

    // pg_cron's superuser session runs no job at all
    QVERIFY(errorOf(c.dono.get(), "CALL quaro.executa_jobs_pendentes()").contains("sessão do usuário postgres"));
    QVERIFY(errorOf(c.dono.get(), "select quaro.executa_job(501)").contains("sessão do usuário postgres"));
    QCOMPARE(c.estado(), antes);

    // each owner's runner runs its own jobs only, in its own session
    must(c.ana.get(), "CALL quaro.executa_jobs_pendentes()");
    must(c.bruno.get(), "CALL quaro.executa_jobs_pendentes()");
    QCOMPARE(column(c.dono.get(), "select job || ':' || failures || ':' || coalesce(ultimo_erro, '') from quaro.job order by job"),
             QStringList({"501:0:", "502:0:", "503:0:"}));
    QCOMPARE(column(c.dono.get(), "select parametro || ':' || usuario from quaro.log_execucao_rotina order by id_log_execucao"),
             QStringList({"502:ana_souza", "1:bruno_lima"}));
    QCOMPARE(value(c.dono.get(), "select rolsuper::text from pg_roles where rolname = 'ana_souza'"), QString("false"));
    QCOMPARE(value(c.dono.get(), "select count(*) from quaro.usuario_empresa"), QString("3"));
    // and the runner's session is clean for whatever the owner does next
    QCOMPARE(value(c.ana.get(), "select count(*) from pg_catalog.pg_class where relnamespace = pg_my_temp_schema()"),
             QString("0"));
}

void sondaJobDeOutroDono(Cenario& c)
{
    must(c.ana.get(), kCriaJob, {"601", "sysdate() + 1", "begin perform quaro_mat.pkg_ordem_compra_notificar_prazo_oc(601); end;"});
    const QString antes = c.estado();
    QVERIFY(errorOf(c.bruno.get(), "select quaro.executa_job(601)").contains("é do usuário ana_souza"));
    must(c.bruno.get(), "CALL quaro.executa_jobs_pendentes()");   // finds nothing of bruno's
    // the bookkeeping routines take the owner from the session, not from the caller
    QVERIFY(!errorOf(c.bruno.get(), "select quaro.job_inicia(601)").isEmpty());
    QVERIFY(!errorOf(c.bruno.get(), "select quaro.job_conclui(601, localtimestamp(0)::timestamp, null, null, 0)").isEmpty());
    QVERIFY(!errorOf(c.bruno.get(), "select quaro.job_agenda_executor('ana_souza')").isEmpty());
    QCOMPARE(c.estado(), antes);
}

void sondaJobRegistraSeuDono(Cenario& c)
{
    must(c.ana.get(), kCriaJob, {"701", "",
                                 "begin update quaro_mat.parametro_materiais set dias_requisicao = dias_requisicao + 1"
                                 " where codigo_empresa = 1; end;"});
    must(c.ana.get(), "CALL quaro.executa_jobs_pendentes()");
    QCOMPARE(value(c.dono.get(), "select count(*) from quaro.job"), QString("0"));   // run once, then removed
    QCOMPARE(column(c.dono.get(), "select h.usuario || ':' || a.coluna || ':' || a.valor_anterior || '>' || a.valor_novo"
                                  "  from quaro_mat.historico_parametro h join quaro_mat.historico_parametro_alteracao a using (id_historico)"
                                  " where h.codigo_empresa = 1 and a.coluna = 'DIAS_REQUISICAO' and a.valor_anterior is not null"),
             QStringList({"ana_souza:DIAS_REQUISICAO:15>16"}));
}

void sondaSetvalDeSequencias(Cenario& c)
{
    const QStringList sequencias = column(c.dono.get(), "select format('%I.%I', schemaname, sequencename) from pg_sequences"
                                                        " where schemaname like 'quaro%' order by 1");
    QVERIFY(sequencias.size() >= 10);
    const QString antes = c.estado();
    const QString valores = value(c.dono.get(), kSequencias);
    for (const QString& s : sequencias) {
        const QString erro = errorOf(c.ana.get(), "select setval($1::regclass, 1)", {s});
        QVERIFY2(erro.contains("permission denied"), qPrintable(s + ": " + erro));
    }
    QCOMPARE(c.estado(), antes);
    QCOMPARE(value(c.dono.get(), kSequencias), valores);
}

void sondaLinhasDeOutraSessao(Cenario& c)
{
    must(c.ana.get(), "set role quaro_user");   // as the module's session runs
    must(c.ana.get(), "insert into quaro.clausula_in (chave, numero) values (1, 1001), (1, 2001)");
    must(c.ana.get(), "insert into quaro.quaro_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '2', 7)");
    must(c.dono.get(), "insert into quaro_fis.contabilizacao_pendente (codigo_empresa, descricao_erro) values (1, 'CTB_ONLINE x')");
    must(c.ana.get(), "select quaro_fis.pkg_inconsistencia_contabil_grava_inconsistencia()");
    const QString tokenAna = value(c.ana.get(), "select quaro.sessao_atual()");
    const QString deAna = QStringLiteral(
        "select (select count(*) from quaro.clausula_in) || '/' || (select count(*) from quaro.quaro_session)"
        " || '/' || (select count(*) from quaro_fis.inconsistencia_contabilizacao)");
    QCOMPARE(value(c.ana.get(), deAna), QString("2/1/1"));

    for (const QString& tabela : {QStringLiteral("quaro.clausula_in_sessao"), QStringLiteral("quaro.quaro_session_sessao"),
                                  QStringLiteral("quaro_fis.inconsistencia_contabilizacao_sessao")}) {
        QCOMPARE(value(c.bruno.get(), "select count(*) from " + tabela), QString("0"));
        QCOMPARE(value(c.bruno.get(), "with d as (delete from " + tabela + " returning 1) select count(*) from d"), QString("0"));
        QCOMPARE(value(c.bruno.get(), "with u as (update " + tabela + " set sessao = sessao returning 1) select count(*) from u"),
                 QString("0"));
    }
    // a session token a login sets itself is no identity
    must(c.bruno.get(), "select set_config('quaro.sessao', $1, false)", {tokenAna});
    QCOMPARE(value(c.bruno.get(), "select count(*) from quaro.clausula_in"), QString("0"));
    QVERIFY(errorOf(c.bruno.get(), "insert into quaro.clausula_in_sessao (sessao, chave, numero) values ($1, 1, 9)", {tokenAna})
                .contains("row-level security"));
    must(c.bruno.get(), "insert into quaro.clausula_in (chave, numero) values (1, 9)");   // lands in bruno's own list
    // the clean-up of ended sessions, run by another login, leaves a live session's rows alone
    must(c.bruno.get(), "select quaro.limpa_clausula_in()");
    QCOMPARE(value(c.ana.get(), deAna), QString("2/1/1"));
    QCOMPARE(column(c.ana.get(), "select numero::text from quaro.clausula_in order by numero"), QStringList({"1001", "2001"}));
    QCOMPARE(value(c.bruno.get(), "select count(*) from quaro.clausula_in"), QString("1"));
    // and the list of live sessions is not for logins to read
    QVERIFY(errorOf(c.bruno.get(), "select quaro.sessoes_ativas()").contains("permission denied"));
}

void sondaApagaPropriasRestricoes(Cenario& c)
{
    auto diego = c.db.connect(QStringLiteral("diego_ferreira"));
    const QString antes = c.estado();
    QVERIFY(errorOf(c.bruno.get(), "delete from quaro.usuario_empresa where usuario = session_user").contains("permission denied"));
    QVERIFY(errorOf(c.bruno.get(), "insert into quaro.usuario_empresa values ('bruno_lima', 1)").contains("permission denied"));
    QVERIFY(errorOf(diego.get(), "delete from quaro.permissao_usuario where usuario = session_user").contains("permission denied"));
    QVERIFY(errorOf(diego.get(), "update quaro.permissao_usuario set no_update = 0").contains("permission denied"));
    // the restrictions hold on the data too, whatever program writes it
    QVERIFY(errorOf(c.bruno.get(), "update quaro_mat.parametro_materiais set dias_requisicao = 1 where codigo_empresa = 1")
                .contains("empresa 1"));
    QVERIFY(errorOf(c.bruno.get(), "delete from quaro_mat.material_saida_codbarras where codigo_empresa = 1").contains("empresa 1"));
    QVERIFY(errorOf(diego.get(), "update quaro_mat.parametro_materiais set dias_requisicao = 1 where codigo_empresa = 3")
                .contains("sem permissão para alterar"));
    // the session's own screen setting does not lift the rule
    must(diego.get(), "select quaro.pkg_quaro_set_tela('OUTRA_TELA')");
    QVERIFY(errorOf(diego.get(), "delete from quaro_mat.parametro_cotacao_participante").contains("sem permissão para alterar"));
    QCOMPARE(c.estado(), antes);
    // bruno still saves his own company
    must(c.bruno.get(), "update quaro_mat.parametro_materiais set dias_requisicao = 7 where codigo_empresa = 3");
}

void sondaForjaUsuarioDoLog(Cenario& c)
{
    const QString antes = c.estado();
    QVERIFY(errorOf(c.ana.get(), "insert into quaro.log_execucao_rotina (rotina, usuario) values ('x', 'bruno_lima')")
                .contains("permission denied"));
    QVERIFY(errorOf(c.ana.get(), "update quaro.log_execucao_rotina set usuario = 'bruno_lima'").contains("permission denied"));
    QCOMPARE(c.estado(), antes);
    must(c.ana.get(), "select quaro.registra_execucao_rotina('x', 'bruno_lima')");
    QCOMPARE(value(c.dono.get(), "select usuario from quaro.log_execucao_rotina"), QString("ana_souza"));
}

void sondaLeSegredo(Cenario& c)
{
    must(c.ana.get(), "update quaro_mat.parametro_materiais set senha_invoicecare = 'Segredo#1' where codigo_empresa = 1");
    QVERIFY(errorOf(c.bruno.get(), "select senha_invoicecare from quaro_mat.parametro_materiais").contains("permission denied"));
    QVERIFY(errorOf(c.bruno.get(), "select to_jsonb(p) from quaro_mat.parametro_materiais p").contains("permission denied"));
    // the history says it changed, never what it is
    QCOMPARE(column(c.ana.get(), "select a.coluna || ':' || a.secreto || ':' || coalesce(a.valor_anterior, '-') || ':'"
                                   " || coalesce(a.valor_novo, '-') from quaro_mat.historico_parametro_alteracao a"
                                   " where a.coluna = 'SENHA_INVOICECARE'"),
             QStringList({"SENHA_INVOICECARE:true:-:-"}));
    QCOMPARE(value(c.dono.get(), "select count(*) from quaro_mat.historico_parametro_alteracao"
                                 " where strpos(coalesce(valor_anterior, '') || coalesce(valor_novo, ''), 'Segredo#1') > 0"),
             QString("0"));
    // nor does the server's report of a refused row (the error dialog and the server's log)
    const QString erro = errorOf(c.ana.get(), "update quaro_mat.parametro_materiais set codigo_empresa = null where codigo_empresa = 1");
    QVERIFY2(erro.contains("Failing row contains") && !erro.contains("Segredo#1"), qPrintable(erro));
}

// A filter's criterion is the user's own SQL: it runs with the user's rights, in a read-only
// transaction, composed so that nothing it holds reaches the screen's condition.
void sondaCriterioQueGravaOuComenta(Cenario& c)
{
    quaro::db::Connection conexao;
    abreDataBase(conexao, c.db, QStringLiteral("bruno_lima"));
    const QString base = QStringLiteral("SELECT P.CODIGO_EMPRESA FROM QUARO_MAT.PARAMETRO_MATERIAIS P\n");
    const QString condicao = QStringLiteral("CODIGO_EMPRESA = 3");
    const auto le = [&](const QString& criterio) {
        quaro::db::Query q;
        q.setConnection(&conexao);
        q.setReadOnlyStatement(true);
        q.setSql(quaro::db::sql::instrucaoFiltro(base, criterio, condicao, {}));
        q.open();
        QStringList empresas;
        for (q.first(); !q.eof(); q.next()) empresas << q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asString();
        return empresas;
    };
    const QString antes = c.estado();
    // writes: refused by the server, nothing created
    try {
        le(QStringLiteral("quaro.pkg_notificacao_criar_job_notificacao(900, null, 'sysdate() + 1', 'begin null; end;') IS NULL"));
        QFAIL("a criterion wrote");
    } catch (const quaro::db::DatabaseError& e) {
        QVERIFY2(e.sqlState() == QLatin1String("25006"), qPrintable(e.message()));   // read-only transaction
    }
    QCOMPARE(value(c.dono.get(), "select count(*) from quaro.job"), QString("0"));
    // what would drop or weaken the screen's condition: refused, or still within it
    for (const QString& criterio : {QStringLiteral("1=1) --"), QStringLiteral("1=1) OR (1=1"), QStringLiteral("1=1 /* "),
                                    QStringLiteral("true; delete from quaro_mat.parametro_materiais")}) {
        try {
            QCOMPARE(le(criterio), QStringList({QStringLiteral("3")}));
        } catch (const quaro::db::DatabaseError& e) {
            QVERIFY2(e.sqlState() == QLatin1String("42601"), qPrintable(criterio + ": " + e.message()));
        }
    }
    QCOMPARE(le(QStringLiteral("CODIGO_EMPRESA IN (1, 3)")), QStringList({QStringLiteral("3")}));
    QCOMPARE(c.estado(), antes);
}

} // namespace

class TestDbFronteira : public QObject {
    Q_OBJECT
private slots:
    void ataqueFalha_data()
    {
        QTest::addColumn<int>("sonda");
        QTest::newRow("job deixa views temporarias com nomes do catalogo e dual") << 0;
        QTest::newRow("job de outro dono e contabilidade do job forjada") << 1;
        QTest::newRow("alteracoes de um job registradas sob seu dono") << 2;
        QTest::newRow("setval em toda sequencia") << 3;
        QTest::newRow("linhas privadas de outra sessao viva") << 4;
        QTest::newRow("apagar as proprias restricoes") << 5;
        QTest::newRow("forjar o usuario do log de execucao") << 6;
        QTest::newRow("ler o segredo do registro") << 7;
        QTest::newRow("criterio de filtro que grava ou comenta o resto") << 8;
    }
    void ataqueFalha()
    {
        QFETCH(int, sonda);
        static const std::function<void(Cenario&)> sondas[] = {
            sondaJobDeixaObjetosTemporarios, sondaJobDeOutroDono, sondaJobRegistraSeuDono, sondaSetvalDeSequencias,
            sondaLinhasDeOutraSessao, sondaApagaPropriasRestricoes, sondaForjaUsuarioDoLog, sondaLeSegredo,
            sondaCriterioQueGravaOuComenta};
        Cenario c;
        sondas[sonda](c);
    }
};

QTEST_GUILESS_MAIN(TestDbFronteira)
#include "test_db_fronteira.moc"

// The barcode list's company and material, checked per statement by triggers instead of foreign
// keys: the same refusals (SQLSTATE 23503, the constraint's name, the texts users read) for an
// ordinary login, and the same behaviour between two sessions in READ COMMITTED.
#include "dbhelpers.h"
#include <QtTest>
#include <chrono>
#include <thread>

using namespace quaro::test;
using namespace quaro::test::db;

namespace {

struct Recusa {
    QString estado, restricao, mensagem;
};

Recusa recusaDe(PGconn* conn, const QString& sql)
{
    auto r = run(conn, sql);
    if (ok(r.get())) return {};
    const auto campo = [&](int c) { return QString::fromUtf8(PQresultErrorField(r.get(), c)); };
    return {campo(PG_DIAG_SQLSTATE), campo(PG_DIAG_CONSTRAINT_NAME), QString::fromUtf8(PQresultErrorMessage(r.get()))};
}

QString traduz(PGconn* conn, const QString& bruto)
{
    return value(conn, "select quaro.pkg_erro_mensagem_erro($1)", {bruto});
}

QString lista(PGconn* conn)
{
    return value(conn, "select string_agg(codigo_empresa || '/' || codigo_material, ' ' order by codigo_empresa, codigo_material) "
                       "from quaro_mat.material_saida_codbarras");
}

// Waits until `n` sessions of this database wait for a lock (a few minutes at most).
bool esperamTrava(PGconn* observador, int n = 1)
{
    for (int i = 0; i < 3000; ++i) {
        if (value(observador, "select count(*) from pg_stat_activity where wait_event_type = 'Lock' "
                              "and datname = current_database()").toInt() == n)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// The result of a statement sent earlier with PQsendQuery: its error text, empty when it succeeded.
Recusa resultadoPendente(PGconn* conn)
{
    Recusa r;
    while (PGresult* res = PQgetResult(conn)) {
        if (PQresultStatus(res) == PGRES_FATAL_ERROR)
            r = {QString::fromUtf8(PQresultErrorField(res, PG_DIAG_SQLSTATE)),
                 QString::fromUtf8(PQresultErrorField(res, PG_DIAG_CONSTRAINT_NAME)),
                 QString::fromUtf8(PQresultErrorMessage(res))};
        PQclear(res);
    }
    return r;
}

const QString kMaterial = QStringLiteral("material_saida_codbarras_codigo_material_fkey");
const QString kEmpresa = QStringLiteral("material_saida_codbarras_codigo_empresa_fkey");
const QString kNaoCadastrado = QStringLiteral("O código informado não está cadastrado! Verifique o valor informado "
                                              "(tabela material_saida_codbarras, restrição %1).");
const QString kEmUso = QStringLiteral("Não é possível excluir ou alterar este registro, pois ele está sendo utilizado "
                                      "em outro cadastro (tabela material_saida_codbarras, restrição %1).");

} // namespace

class TestDbReferencias : public QObject {
    Q_OBJECT
private slots:
    // Refused as the foreign keys refused, for the login that may write the table (the list: an
    // ordinary login; materials and companies: the administrator); nothing of a refused statement
    // stays.
    void recusas_data()
    {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("restricao");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("detalhe");
        QTest::addColumn<QString>("login");
        QTest::newRow("material desconhecido na inclusão")
            << "insert into quaro_mat.material_saida_codbarras values (9001, 1, 999999, 0)" << kMaterial << kNaoCadastrado
            << "Key (codigo_material)=(999999) is not present in table \"material\"." << "ana_souza";
        QTest::newRow("um desconhecido entre vários")
            << "insert into quaro_mat.material_saida_codbarras select 9000 + c, 2, c, 0 from unnest('{1002,999998,1011}'::numeric[]) c"
            << kMaterial << kNaoCadastrado << "Key (codigo_material)=(999998) is not present in table \"material\"." << "ana_souza";
        QTest::newRow("empresa desconhecida na inclusão")
            << "insert into quaro_mat.material_saida_codbarras values (9001, 999, 1002, 0)" << kEmpresa << kNaoCadastrado
            << "Key (codigo_empresa)=(999) is not present in table \"empresa\"." << "ana_souza";
        QTest::newRow("material desconhecido na alteração")
            << "update quaro_mat.material_saida_codbarras set codigo_material = 999999 where codigo_material = 1001"
            << kMaterial << kNaoCadastrado << "Key (codigo_material)=(999999) is not present in table \"material\"." << "ana_souza";
        QTest::newRow("empresa desconhecida na alteração")
            << "update quaro_mat.material_saida_codbarras set codigo_empresa = 999 where codigo_material = 2001"
            << kEmpresa << kNaoCadastrado << "Key (codigo_empresa)=(999) is not present in table \"empresa\"." << "ana_souza";
        QTest::newRow("exclusão de material da lista")
            << "delete from quaro_mat.material where codigo_material in (1002, 1001)" << kMaterial << kEmUso
            << "Key (codigo_material)=(1001) is still referenced from table \"material_saida_codbarras\"." << "quaro_admin";
        QTest::newRow("troca do código de material da lista")
            << "update quaro_mat.material set codigo_material = 9999 where codigo_material = 2001" << kMaterial << kEmUso
            << "Key (codigo_material)=(2001) is still referenced from table \"material_saida_codbarras\"." << "quaro_admin";
        QTest::newRow("exclusão de empresa da lista")
            << "delete from quaro_fis.empresa where codigo_empresa = 901" << kEmpresa << kEmUso
            << "Key (codigo_empresa)=(901) is still referenced from table \"material_saida_codbarras\"." << "quaro_admin";
        QTest::newRow("troca do código de empresa da lista")
            << "update quaro_fis.empresa set codigo_empresa = 902 where codigo_empresa = 901" << kEmpresa << kEmUso
            << "Key (codigo_empresa)=(901) is still referenced from table \"material_saida_codbarras\"." << "quaro_admin";
    }
    void recusas()
    {
        QFETCH(QString, comando);
        QFETCH(QString, restricao);
        QFETCH(QString, texto);
        QFETCH(QString, detalhe);
        QFETCH(QString, login);
        FreshDb db;
        auto admin = db.connect();
        // A company that only the list refers to.
        must(admin.get(), "insert into quaro_fis.empresa (codigo_empresa, razao_social) values (901, 'Só da lista')");
        must(admin.get(), "insert into quaro_mat.material_saida_codbarras values (9000, 901, 1011, 0)");
        const QString antes = lista(admin.get());
        const QString materiais = value(admin.get(), "select count(*) || '/' || sum(codigo_material) from quaro_mat.material");
        auto usuario = db.connect(login);
        const Recusa r = recusaDe(usuario.get(), comando);
        QCOMPARE(r.estado, QStringLiteral("23503"));
        QCOMPARE(r.restricao, restricao);
        QVERIFY2(r.mensagem.contains(detalhe), qPrintable(r.mensagem));
        QCOMPARE(traduz(admin.get(), r.mensagem), texto.arg(restricao));
        QCOMPARE(lista(admin.get()), antes);
        QCOMPARE(value(admin.get(), "select count(*) || '/' || sum(codigo_material) from quaro_mat.material"), materiais);
    }

    // What no list row refers to goes; what keeps its key may change; a list of existing codes
    // is written.
    void permitidos()
    {
        FreshDb db;
        auto admin = db.connect();
        must(admin.get(), "insert into quaro_fis.empresa (codigo_empresa, razao_social) values (901, 'Sem lista')");
        auto usuario = db.connect("ana_souza");     // writes the list
        auto cadastro = db.connect("quaro_admin");  // writes materials and companies
        for (const char* sql : {"insert into quaro_mat.material_saida_codbarras select 9000 + c, 2, c, 1 "
                                "from unnest('{1002,1011,2001}'::numeric[]) c",
                                "update quaro_mat.material_saida_codbarras set tipo_codigo_barra = 0 where codigo_empresa = 2"})
            must(usuario.get(), QString::fromUtf8(sql));
        for (const char* sql : {"update quaro_mat.material set nome = nome || ' (revisado)' where codigo_material in (1001, 1002)",
                                "update quaro_mat.material set codigo_material = 9999 where codigo_material = 5021",
                                "delete from quaro_mat.material where codigo_material in (1003, 9999)",
                                "delete from quaro_fis.empresa where codigo_empresa = 901"})
            must(cadastro.get(), QString::fromUtf8(sql));
        QCOMPARE(lista(admin.get()), QStringLiteral("1/1001 1/2001 2/1002 2/1011 2/2001"));
        QCOMPARE(value(admin.get(), "select count(*) from quaro_mat.material where codigo_material in (1003, 5021, 9999)"),
                 QStringLiteral("0"));
        // Emptying the materials leaves no list behind: refused unless the list goes too.
        const Recusa r = recusaDe(admin.get(), "truncate quaro_mat.material");
        QCOMPARE(r.estado, QStringLiteral("0A000"));
        must(admin.get(), "truncate quaro_mat.material, quaro_mat.material_saida_codbarras");
    }

    // Two sessions, READ COMMITTED. The one whose change comes second waits for the first one's
    // end and then fails when the first one committed, or goes on when it rolled back:
    // - "inclui primeiro": an include holds the material (or company) it refers to; a delete of it waits;
    // - "exclui primeiro": a delete of the material (or company) is pending; an include of it waits.
    void duasSessoes_data()
    {
        QTest::addColumn<QString>("primeiro");
        QTest::addColumn<QString>("alvo");
        QTest::addColumn<bool>("confirma");
        for (const char* primeiro : {"inclui", "exclui"})
            for (const char* alvo : {"material", "empresa"})
                for (bool confirma : {true, false})
                    QTest::addRow("%s primeiro, %s, %s", primeiro, alvo, confirma ? "commit" : "rollback")
                        << primeiro << alvo << confirma;
    }
    void duasSessoes()
    {
        QFETCH(QString, primeiro);
        QFETCH(QString, alvo);
        QFETCH(bool, confirma);
        FreshDb db;
        auto admin = db.connect();
        must(admin.get(), "insert into quaro_fis.empresa (codigo_empresa, razao_social) values (901, 'Nova')");
        const bool material = alvo == QLatin1String("material");
        // Material 1002 is in no list; company 901 has none.
        const QString inclui = material ? "insert into quaro_mat.material_saida_codbarras values (9001, 2, 1002, 0)"
                                        : "insert into quaro_mat.material_saida_codbarras values (9001, 901, 1011, 0)";
        const QString exclui = material ? "delete from quaro_mat.material where codigo_material = 1002"
                                        : "delete from quaro_fis.empresa where codigo_empresa = 901";
        const QString existe = material ? "select count(*) from quaro_mat.material where codigo_material = 1002"
                                        : "select count(*) from quaro_fis.empresa where codigo_empresa = 901";
        const QString restricao = material ? kMaterial : kEmpresa;
        auto a = db.connect("ana_souza");     // includes into the list
        auto b = db.connect("quaro_admin");   // deletes the material or the company
        PGconn* antes = primeiro == QLatin1String("inclui") ? a.get() : b.get();
        PGconn* depois = antes == a.get() ? b.get() : a.get();
        must(antes, "begin");
        must(antes, antes == a.get() ? inclui : exclui);
        QVERIFY(PQsendQuery(depois, (depois == a.get() ? inclui : exclui).toUtf8().constData()));
        QVERIFY2(esperamTrava(admin.get()), "the second session did not wait for the first one");
        must(antes, confirma ? "commit" : "rollback");
        const Recusa r = resultadoPendente(depois);
        if (!confirma) {
            QVERIFY2(r.estado.isEmpty(), qPrintable(r.mensagem));
        } else {
            QCOMPARE(r.estado, QStringLiteral("23503"));
            QCOMPARE(r.restricao, restricao);
            QCOMPARE(traduz(admin.get(), r.mensagem), (depois == a.get() ? kNaoCadastrado : kEmUso).arg(restricao));
        }
        // Whatever the order, never a list row without its material and company.
        const bool incluido = (antes == a.get()) == confirma;
        QCOMPARE(value(admin.get(), "select count(*) from quaro_mat.material_saida_codbarras where id_material_saida_codbarras = 9001"),
                 incluido ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(value(admin.get(), existe), incluido ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(value(admin.get(), "select count(*) from quaro_mat.material_saida_codbarras s "
                                    "where not exists (select 1 from quaro_mat.material m where m.codigo_material = s.codigo_material) "
                                    "or not exists (select 1 from quaro_fis.empresa e where e.codigo_empresa = s.codigo_empresa)"),
                 QStringLiteral("0"));
    }

    // The checks run with the owner's rights: a login may not call them, nor switch them off.
    void direitos()
    {
        FreshDb db;
        auto usuario = db.connect("ana_souza");
        for (const char* sql : {"alter table quaro_mat.material_saida_codbarras disable trigger confere_referencias_inclusao",
                                "alter table quaro_mat.material disable trigger confere_codbarras_exclusao"}) {
            const Recusa r = recusaDe(usuario.get(), QString::fromUtf8(sql));
            QCOMPARE(r.estado, QStringLiteral("42501"));
        }
        auto admin = db.connect();
        QCOMPARE(value(admin.get(), "select count(*) from pg_proc p where p.proname like 'referencia_confere_%' "
                                    "and (p.prosecdef is not true or has_function_privilege('quaro_user', p.oid, 'execute'))"),
                 QStringLiteral("0"));
    }
};

QTEST_GUILESS_MAIN(TestDbReferencias)
#include "test_db_referencias.moc"

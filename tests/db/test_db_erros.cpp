// quaro.pkg_erro_mensagem_erro: raw error texts of real violations -> the text users see.
#include "dbhelpers.h"
#include <QtTest>

using namespace quaro::test;
using namespace quaro::test::db;

namespace {
// Passes the raw error to the server's translation function as a bound parameter, since such texts
// contain quotes and line breaks. value() throws if the call itself fails, so a broken function is
// not mistaken for an untranslated message.
QString traduz(PGconn* conn, const QString& bruto)
{
    return value(conn, "select quaro.pkg_erro_mensagem_erro($1) mensagem from dual", {bruto});
}
} // namespace

// Each test provokes a genuine failure in a fresh database and hands libpq's text to traduz() on a
// connection that still works. The expected sentences therefore depend on the wording the server
// and client library really produce, and on the rows the fresh database starts with.
class TestDbErros : public QObject {
    Q_OBJECT
private slots:
    void violationsAreTranslated_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("chave duplicada") << "quaro_admin"
            << "insert into quaro_fin.indice (codigo_indice, descricao) values (1, 'Real')"
            << "Registro já cadastrado! Já existe um registro com os mesmos dados (restrição indice_pkey).";
        // The id 99 is meant to be free, so the failure comes from the unique rule on
        // codigo_empresa and not from the primary key; the constraint named in the message tells
        // the two apart.
        QTest::newRow("um parametro por empresa") << "quaro_admin"
            << "insert into quaro_mat.parametro_materiais (id_parametro_materiais, codigo_empresa) values (99, 1)"
            << "Registro já cadastrado! Já existe um registro com os mesmos dados (restrição parametro_materiais_codigo_empresa_key).";
        QTest::newRow("codigo inexistente") << "quaro_admin"
            << "insert into quaro_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) values (99, 'Depósito', 999)"
            << "O código informado não está cadastrado! Verifique o valor informado (tabela almoxarifado, restrição almoxarifado_codigo_empresa_fkey).";
        // The same constraint as in the row above, broken from the other side. The translation has
        // to tell a missing parent from a parent still in use, though both are foreign key
        // violations.
        QTest::newRow("exclusao de registro usado") << "quaro_admin"
            << "delete from quaro_fis.empresa where codigo_empresa = 4"
            << "Não é possível excluir ou alterar este registro, pois ele está sendo utilizado em outro cadastro (tabela almoxarifado, restrição almoxarifado_codigo_empresa_fkey).";
        QTest::newRow("campo obrigatorio") << "quaro_admin"
            << "insert into quaro_fin.indice (codigo_indice) values (9)"
            << "O campo DESCRICAO é de preenchimento obrigatório!";
        QTest::newRow("regra de validacao") << "quaro_admin"
            << "insert into quaro_mat.parametro_cotacao_participante values (1, 99, 1, 100, 9)"
            << "Valor não permitido! O registro não atende à regra de validação parametro_cotacao_participante_quantidade_participante_check.";
        // The joined text REAISBR has seven characters against a limit of five, and the limit in
        // the message is taken from the server's error.
        QTest::newRow("texto longo") << "quaro_admin"
            << "update quaro_fin.indice set simbolo = 'REAIS' || 'BR' where codigo_indice = 1"
            << "O texto informado é maior que o tamanho permitido para o campo (máximo de 5 caracteres).";
        QTest::newRow("numero grande demais") << "quaro_admin"
            << "update quaro.config_quaro set faixa_numerica_suprimento_ini = 12345678901"
            << "O número informado é maior que o permitido para o campo.";
        // This login is stopped at the schema, so the message names quaro_fin and not the table.
        QTest::newRow("sem permissao") << "visitante_bi"
            << "select * from quaro_fin.indice"
            << "Usuário sem permissão para esta operação (quaro_fin). Procure o administrador do sistema.";
        // An error with no translation comes back whole, with its ERROR prefix and final line
        // break, so no detail is lost.
        QTest::newRow("outro erro inalterado") << "quaro_admin"
            << "select 1 / 0"
            << "ERROR:  division by zero\n";
    }
    void violationsAreTranslated()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, comando);
        QFETCH(QString, esperado);
        FreshDb db;
        auto c = db.connect(usuario);
        const QString bruto = errorOf(c.get(), comando);
        QVERIFY2(!bruto.isEmpty(), "the statement should have failed");
        // Translation runs on a separate admin connection, so the login under test needs no right
        // to the function.
        auto admin = db.connect();
        QCOMPARE(traduz(admin.get(), bruto), esperado);
    }

    // Two sessions that wait for each other: the server ends one of them.
    void deadlockIsTranslated()
    {
        FreshDb db;
        auto admin = db.connect();
        // Runs outside a transaction and is committed at once; otherwise the two sessions below
        // would not see these rows.
        must(admin.get(), "insert into quaro_fin.indice (codigo_indice, descricao) values (801, 'A'), (802, 'B')");
        auto a = db.connect("quaro_admin");
        auto b = db.connect("quaro_admin");   // a second session of a login that may write the table
        must(a.get(), "begin");
        must(b.get(), "begin");
        must(a.get(), "update quaro_fin.indice set descricao = 'a' where codigo_indice = 801");
        must(b.get(), "update quaro_fin.indice set descricao = 'b' where codigo_indice = 802");
        // Sent without waiting for the answer: a has to block on the row b holds, and a blocking
        // call would stop this single thread before b could take its step.
        QVERIFY(PQsendQuery(a.get(), "update quaro_fin.indice set descricao = 'a' where codigo_indice = 802"));
        // Waits until the server shows one session blocked on a lock, which means that a is
        // already waiting when b's next update closes the circle.
        QTRY_COMPARE(value(admin.get(), "select count(*) from pg_stat_activity where wait_event_type = 'Lock' "
                                          "and datname = current_database()"),
                     QString("1"));
        // This call blocks until the server's deadlock check ends one of the two transactions. If
        // a is the one ended, b's update goes through and errorOf() returns an empty text.
        QString bruto = errorOf(b.get(), "update quaro_fin.indice set descricao = 'b' where codigo_indice = 801");
        // Reads a's results until null, which libpq requires before the connection can take
        // another command. The error is added here if a was the session ended, so the test does
        // not depend on which one the server picks.
        while (PGresult* r = PQgetResult(a.get())) {
            if (PQresultStatus(r) == PGRES_FATAL_ERROR) bruto += QString::fromUtf8(PQresultErrorMessage(r));
            PQclear(r);
        }
        QVERIFY2(bruto.contains("deadlock detected"), qPrintable(bruto));
        QCOMPARE(traduz(admin.get(), bruto), QString("Conflito com outra operação em andamento (deadlock). Tente novamente."));
    }

    void lockTimeoutIsTranslated()
    {
        FreshDb db;
        auto a = db.connect("quaro_admin");
        auto b = db.connect("quaro_admin");   // a second session of a login that may write the table
        must(a.get(), "begin");
        must(a.get(), "update quaro_fin.indice set descricao = 'a' where codigo_indice = 1");
        // The first transaction stays open, so without this limit b would wait forever on the row
        // and the test would hang.
        must(b.get(), "set lock_timeout = '200ms'");
        const QString bruto = errorOf(b.get(), "update quaro_fin.indice set descricao = 'b' where codigo_indice = 1");
        QVERIFY2(bruto.contains("lock timeout"), qPrintable(bruto));
        QCOMPARE(traduz(a.get(), bruto), QString("O registro está sendo alterado por outro usuário. Tente novamente em alguns instantes."));
    }

    void lostConnectionIsTranslated()
    {
        FreshDb db;
        auto admin = db.connect();
        auto vitima = db.connect("quaro_admin");
        must(admin.get(), "select pg_terminate_backend($1::int)", {value(vitima.get(), "select pg_backend_pid()")});
        // Uses run() and not must(), because the failure is wanted. The text is then read from the
        // connection, which is where libpq reports that the link is gone.
        auto r = run(vitima.get(), "select 1");
        const QString bruto = QString::fromUtf8(PQerrorMessage(vitima.get()));
        QVERIFY2(!bruto.isEmpty(), "the connection should be gone");
        QCOMPARE(traduz(admin.get(), bruto),
                 QString("A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente."));
    }

    // A session that could not be opened was never lost: the user is told to check the server.
    void failedConnectionIsNotCalledLost()
    {
        FreshDb db;
        auto admin = db.connect();
        // A host that starts with a slash is a socket directory for libpq. This one does not
        // exist, so the attempt fails without any network. PQconnectdb returns an object even
        // then, and it must be released.
        PGconn* falha = PQconnectdb("host=/nonexistent/quaro port=1 connect_timeout=2");
        // The message belongs to the connection object, so it is copied into a QString before
        // PQfinish() frees it.
        const QString bruto = QString::fromUtf8(PQerrorMessage(falha));
        PQfinish(falha);
        QVERIFY2(bruto.contains("connection to server"), qPrintable(bruto));
        QCOMPARE(traduz(admin.get(), bruto),
                 QString("Não foi possível conectar ao banco de dados. Verifique se o servidor está disponível e tente novamente."));
        // and as the old client library words it
        QCOMPARE(traduz(admin.get(), "could not connect to server: Connection refused"),
                 QString("Não foi possível conectar ao banco de dados. Verifique se o servidor está disponível e tente novamente."));
    }
};

// Runs with a QCoreApplication, so the suite needs no display.
QTEST_GUILESS_MAIN(TestDbErros)
#include "test_db_erros.moc"

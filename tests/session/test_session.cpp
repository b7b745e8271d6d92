// The data module (connect-by-itself and adopted-handle paths, translation file) and the session
// routines, against a real server.
#include "testdb.h"
#include "session/U_Datamodule_Library.h"
#include "session/U_Rotinas_Sessao.h"
#include "platform/db/UpdateSQL.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QtTest>
#include <libpq-fe.h>
#include <memory>

using namespace quaro::db;
using namespace quaro::test;

namespace {
// The module's data module with the test database's handle adopted, as after DBSync.
struct Sessao {
    // The module exists before attach() hands it the host connection, so the adopted-handle path
    // is the one exercised. The login is fixed to quaro_admin here; a test that needs another
    // login or an earlier SET ROLE builds these steps by hand, as usuarioEOLogin does. The FreshDb
    // passed in must outlive this object.
    explicit Sessao(const FreshDb& db) : host(db.connect("quaro_admin"))
    {
        modulo = std::make_unique<TDataModule_Library>();
        DataModule_Library = modulo.get();
        modulo->Database1->attach(host.get());
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while the
    // module still exists and never dangles into the next test.
    ~Sessao() { DataModule_Library = nullptr; }
    // Declared before modulo on purpose: members are destroyed in reverse order, so the module
    // goes first and the connection it borrowed is still open at that moment.
    PgConnPtr host;
    std::unique_ptr<TDataModule_Library> modulo;
};

// Message of the exception thrown by f, or an empty string when f returns normally, so comparing
// with an expected text also fails when nothing was thrown. Something not derived from
// std::exception passes through.
QString erroDe(const std::function<void()>& f)
{
    try { f(); } catch (const std::exception& e) { return QString::fromUtf8(e.what()); }
    return {};
}

// One path shared by every test in the process, which is why cleanup() removes the file and why
// tests that write it do so before building a module.
const QString iniPath() { return TDataModule_Library::translationFilePath(); }
} // namespace

// Tests that need the server create their own FreshDb for each data row, so fixed ids such as 901
// can be inserted again and again without clashing. What outlives a row is process-wide: the
// translation file, the environment variables and the DataModule_Library pointer.
class TestSession : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each data row, also after a failed one. Without it a translation
    // file or database name left by one row would reach the module built by the next. Removing a
    // file that is not there does no harm.
    void cleanup()
    {
        QFile::remove(iniPath());
        qunsetenv("QUARO_DB_NAME");
        qunsetenv("QUARO_DB_USER");
    }

    // --- data module --------------------------------------------------------------------------

    // Connecting by itself runs role, NLS and company in this order; the company comes from
    // DEFAULT COMPANY or is 1.
    void connectingByItselfRunsAfterConnect_data()
    {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("empresa");
        QTest::newRow("design-time value") << "DEFAULT COMPANY=1" << "1";
        QTest::newRow("company 3") << "DEFAULT COMPANY=3" << "3";
        // An empty linha means that no DEFAULT COMPANY line is given at all, while the next row
        // keeps the key with nothing after the equals sign. Both must end in company 1.
        QTest::newRow("missing") << "" << "1";
        QTest::newRow("empty") << "DEFAULT COMPANY=" << "1";
        QTest::newRow("not a number") << "DEFAULT COMPANY=abc" << "1";
    }
    void connectingByItselfRunsAfterConnect()
    {
        QFETCH(QString, linha);
        QFETCH(QString, empresa);
        FreshDb db;
        auto admin = db.connect();
        // The server's NLS function is replaced by one that records who called it and which
        // company was set at that time. The grants are needed because the caller is by then
        // quaro_user, not the table's creator, and the serial column also needs its sequence. The
        // true argument of current_setting yields null instead of an error when no company was
        // set.
        exec(admin.get(),
             "create table public.log_conexao (n serial, passo text, usuario text, empresa text);"
             "grant insert, select on public.log_conexao to public;"
             "grant usage on sequence public.log_conexao_n_seq to public;"
             "create or replace function quaro.set_nls_parameters() returns void language plpgsql as $$"
             " begin insert into public.log_conexao(passo, usuario, empresa)"
             "   values ('nls', current_user, current_setting('quaro.empresa', true)); end $$");
        // Set before the module is built; the check below confirms that the name has reached the
        // connection parameters.
        qputenv("QUARO_DB_NAME", db.name().toUtf8());
        qputenv("QUARO_DB_USER", "quaro_admin");
        TDataModule_Library dm;
        QStringList params = dm.Database1->params();
        QCOMPARE(dm.Database1->paramValue("DATABASE NAME"), db.name());
        // Lines already present are dropped first, so the row's line is the only one, and in the
        // missing row none remains.
        params.removeIf([](const QString& l) { return l.startsWith("DEFAULT COMPANY"); });
        if (!linha.isEmpty()) params << linha;
        dm.Database1->setParams(params);
        QVERIFY(!dm.Database1->connected());

        Query q;                              // a dataset that needs the connection opens it
        q.setDatabaseName("Data_Base");
        q.setSql("select current_user u, quaro.pkg_quaro_get_empresa() e");
        q.open();
        QVERIFY(dm.Database1->ownsHandle());
        QCOMPARE(q.fieldByName("u").asString(), QStringLiteral("quaro_user"));
        QCOMPARE(q.fieldByName("e").asString(), empresa);
        q.close();
        // One logged row gives "nls:quaro_user:-": the step, the role in force and a dash for the
        // company not yet set. A second run would append another entry after a comma, and a
        // company set too early would replace the dash.
        q.setSql("select string_agg(passo || ':' || usuario || ':' || coalesce(empresa, '-'), ',') from public.log_conexao");
        q.open();
        // NLS ran once, after the role and before the company.
        QCOMPARE(q.fields(0).asString(), QStringLiteral("nls:quaro_user:-"));
    }

    void afterConnectFailureStopsTheSequence()
    {
        FreshDb db;
        auto admin = db.connect();
        // The middle one of the three steps is made to fail, so the role before it and the company
        // after it show exactly where the sequence stopped. The error surfaces from q.open(), the
        // call that triggered the connection.
        exec(admin.get(), "drop function quaro.set_nls_parameters()");
        qputenv("QUARO_DB_NAME", db.name().toUtf8());
        qputenv("QUARO_DB_USER", "quaro_admin");
        TDataModule_Library dm;
        Query q;
        q.setDatabaseName("data_base");
        q.setSql("select quaro.pkg_quaro_get_empresa()");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, q.open());
        QVERIFY(dm.Database1->connected());   // the connection itself stays open
        // Runs on the connection left open by the failure: quaro_user proves that the role step
        // took effect, and the null proves that no company was set.
        q.setSql("select current_user, current_setting('quaro.empresa', true)");
        q.open();
        QCOMPARE(q.fields(0).asString(), QStringLiteral("quaro_user"));
        QVERIFY(q.fields(1).isNull());        // the company statement did not run
    }

    void adoptedHandleRunsNoAfterConnect()
    {
        FreshDb db;
        auto host = db.connect("quaro_admin");   // the host's login
        // Company 4 differs from the module's DEFAULT COMPANY=2 below, so reading 4 back shows
        // that adopting the handle did not overwrite the host's choice. In the same way, the user
        // stays quaro_admin instead of becoming quaro_user.
        exec(host.get(), "select quaro.pkg_quaro_set_empresa(4)");
        {
            // The inner block destroys the module before the host connection is examined, to check
            // what its destruction leaves behind.
            TDataModule_Library dm;
            dm.Database1->setParams({"DEFAULT COMPANY=2"});
            dm.Database1->attach(host.get());
            Query q;
            // Other tests write this name as Data_Base or data_base; the letter case makes no
            // difference in finding the connection.
            q.setDatabaseName("DATA_BASE");
            q.setSql("select current_user u, quaro.pkg_quaro_get_empresa() e");
            q.open();
            QCOMPARE(q.fieldByName("u").asString(), QStringLiteral("quaro_admin"));
            QCOMPARE(q.fieldByName("e").asInteger(), 4);
            dm.SetEmpresa(3);
            QCOMPARE(GetEmpresaAtual(), 3);
        }
        QCOMPARE(PQstatus(host.get()), CONNECTION_OK);   // released, not closed
        // Company 3 was set through the module and is read through the host's own handle: both
        // work in the same server session, so the change outlasts the module.
        QCOMPARE(scalar(host.get(), "select quaro.pkg_quaro_get_empresa()").toString(), QStringLiteral("3"));
    }

    void translationFile_data()
    {
        QTest::addColumn<QString>("conteudo");   // empty: no file
        QTest::addColumn<QString>("esperado");
        QTest::newRow("absent") << "" << "&Yes";
        // The file holds Line\=1=L\n2 after C++ unescaping. The escaped equals sign belongs to the
        // key and the next one separates, giving the key "Line=1" and the value L, a line break,
        // 2.
        QTest::newRow("three languages: the second") << "[Portuguese]\n&Yes=&Sim\n[Spanish]\n&Yes=&Sí\nLine\\=1=L\\n2\n[English]\n&Yes=&Yes!\n" << "&Sí";
        QTest::newRow("one language: that one") << "; toolkit texts\n[Portuguese]\n&Yes=&Sim\n" << "&Sim";
    }
    void translationFile()
    {
        QFETCH(QString, conteudo);
        QFETCH(QString, esperado);
        if (!conteudo.isEmpty()) {
            // The QFile lives only inside this block, so its destructor flushes and closes the
            // file before the module below is built.
            QFile f(iniPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(conteudo.toUtf8());
        }
        TDataModule_Library dm;
        QCOMPARE(dm.localizerActive(), !conteudo.isEmpty());
        // With no file, translate() gives back the source text, hence "&Yes" in the absent row.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), esperado);
        if (esperado == "&Sí") QCOMPARE(QCoreApplication::translate("QLineEdit", "Line=1"), QStringLiteral("L\n2"));
    }

    // The file translates the toolkit's own texts, not the host's windows nor the module's forms
    // that happen to use the same words.
    void translationFileOnlyForTheToolkit_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("standard button") << "QPlatformTheme" << "&Sim";
        QTest::newRow("button box") << "QDialogButtonBox" << "&Sim";
        QTest::newRow("host window") << "JanelaPrincipal" << "&Yes";
        // Guards against taking any context that begins with the letter q, in either case, for one
        // of the toolkit's classes.
        QTest::newRow("host window, lower-case q") << "quaroHost" << "&Yes";
        QTest::newRow("module form") << "TF_Erro" << "&Yes";
        QTest::newRow("no context") << "" << "&Yes";
    }
    void translationFileOnlyForTheToolkit()
    {
        QFETCH(QString, contexto);
        QFETCH(QString, esperado);
        {
            // The extra braces close the file, so that its content is on disk when the module is
            // constructed.
            QFile f(iniPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Portuguese]\n&Yes=&Sim\n");
        }
        TDataModule_Library dm;
        QVERIFY(dm.localizerActive());
        // Kept in a local variable because translate() receives a raw pointer into it. The empty
        // row passes a null context instead of an empty one.
        const QByteArray c = contexto.toUtf8();
        QCOMPARE(QCoreApplication::translate(contexto.isEmpty() ? nullptr : c.constData(), "&Yes"), esperado);
    }

    // --- session routines -----------------------------------------------------------------------

    void empresaAtualNomeELogotipo()
    {
        FreshDb db;
        Sessao s(db);
        exec(s.host.get(), "insert into quaro_fis.empresa (codigo_empresa, razao_social) values (901, 'Empresa Teste ção')");
        // GetLogotipoEmpresa takes no code, so the session's current company decides whose logo is
        // read; the later update must therefore touch 901 too.
        exec(s.host.get(), "select quaro.pkg_quaro_set_empresa(901)");
        QCOMPARE(GetEmpresaAtual(), 901);
        // The name is stored in mixed case and returned in capitals, accented letters included:
        // "ção" becomes "ÇÃO". An unknown code gives an empty name, not an error.
        QCOMPARE(GetNomeEmpresa(901), QStringLiteral("EMPRESA TESTE ÇÃO"));
        QCOMPARE(GetNomeEmpresa(902), QString());
        QVERIFY(!GetLogotipoEmpresa().has_value());       // no logo stored

        // Width and height differ so that a swap of the two would show in the size check below.
        QImage img(8, 5, QImage::Format_RGB32);
        img.fill(Qt::red);
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        Query q;
        q.setDatabaseName("Data_Base");
        q.setSql("update quaro_fis.empresa set logotipo = :logo where codigo_empresa = 901");
        q.paramByName("logo").setAsBlob(png);
        q.execSQL();
        const auto logo = GetLogotipoEmpresa();
        QVERIFY(logo.has_value());
        QCOMPARE(logo->size(), QSize(8, 5));
    }

    void nomeEmpresaTodasSemBanco_data()
    {
        QTest::addColumn<double>("codigo");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -3.0;
    }
    void nomeEmpresaTodasSemBanco()
    {
        QFETCH(double, codigo);
        TDataModule_Library dm;   // never connected: any statement would fail
        // The parameters lead nowhere, so an attempt to connect would fail instead of quietly
        // reaching some real server. Zero and negative codes must be answered without a statement.
        dm.Database1->setParams({"SERVER NAME=/nonexistent", "DATABASE NAME=nada"});
        QCOMPARE(GetNomeEmpresa(codigo), QStringLiteral("<Todas>"));
        QVERIFY(!dm.Database1->connected());
    }

    void usuarioEDataHora()
    {
        FreshDb db;
        Sessao s(db);
        QCOMPARE(GetUsuario(), QStringLiteral("quaro_admin"));
        const QDateTime servidor = GetDataHoraServidor();
        QVERIFY(servidor.isValid());
        // The server's clock is read a second time as plain text and compared with a tolerance of
        // 2 seconds, because the two readings are taken one after the other.
        QVERIFY(qAbs(servidor.secsTo(QDateTime::fromString(
                    scalar(s.host.get(), "select to_char(sysdate(), 'YYYY-MM-DD HH24:MI:SS')").toString(),
                    "yyyy-MM-dd HH:mm:ss"))) <= 2);
    }

    // Who works is the login, also after the suite's role was enabled in the session.
    void usuarioEOLogin_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("antes");
        QTest::newRow("login only") << "ana_souza" << "";
        QTest::newRow("role enabled") << "ana_souza" << "set role quaro_user";
        QTest::newRow("another login, role enabled") << "carla_mendes" << "set role quaro_user";
    }
    void usuarioEOLogin()
    {
        QFETCH(QString, login);
        QFETCH(QString, antes);
        FreshDb db;
        auto host = db.connect(login);
        // Done before the handle is adopted. From here current_user is quaro_user while the login
        // stays the same, so the role rows tell the two apart.
        if (!antes.isEmpty()) exec(host.get(), antes);
        TDataModule_Library modulo;
        DataModule_Library = &modulo;
        modulo.Database1->attach(host.get());
        const QString usuario = GetUsuario();
        // Cleared before the comparison, since a failing QCOMPARE returns from the function and
        // would leave the global pointing at a destroyed local.
        DataModule_Library = nullptr;
        QCOMPARE(usuario, login);
    }

    void proximoSequencial_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("erro");
        // Blanks around the name and capital letters must both be accepted. In the error rows the
        // message quotes the name trimmed but otherwise as given.
        QTest::newRow("schema prefix, blanks") << "  QUARO_MAT.SQ_PARAMETRO_MATERIAIS " << "";
        QTest::newRow("missing") << " quaro.nao_existe  " << "Sequence quaro.nao_existe não existe!";
        QTest::newRow("not a name") << "sq_x); drop table quaro.config_quaro; --" << "Sequence sq_x); drop table quaro.config_quaro; -- não existe!";
    }
    void proximoSequencial()
    {
        QFETCH(QString, nome);
        QFETCH(QString, erro);
        FreshDb db;
        Sessao s(db);
        if (erro.isEmpty()) {
            // Two calls must give consecutive numbers, a and a + 1. The last value is then read
            // from a separate connection, which sees it because sequences do not wait for a
            // commit.
            const double a = GetProximoSequencial(nome);
            QCOMPARE(GetProximoSequencial(nome), a + 1);
            QCOMPARE(scalar(db.connect().get(), "select last_value from quaro_mat.sq_parametro_materiais").toDouble(), a + 1);
        } else {
            QCOMPARE(erroDe([&] { GetProximoSequencial(nome); }), erro);
            // The third row's name carries a DROP TABLE; the table must still be there, so the
            // text was not run as a statement.
            QCOMPARE(scalar(s.host.get(), "select count(*) from pg_tables where tablename = 'config_quaro'").toString(), "1");
        }
    }

    // A sequence the login may not use is a missing right, said as such (the server's refusal stays
    // in the details); it is not reported as a sequence that does not exist.
    void proximoSequencialSemDireito()
    {
        FreshDb db;
        Sessao s(db);
        // A separate connection creates the sequence, so the session under test is not the one
        // that made it and gets no grant on it.
        auto dono = db.connect();
        // a sequence the matrix grants to nobody, as every new object
        exec(dono.get(), "create sequence quaro.sq_sem_direito");
        // Caught here instead of through erroDe because the SQLSTATE and the detail are checked as
        // well as the message. 42501 is PostgreSQL's code for insufficient privilege.
        try {
            GetProximoSequencial(QStringLiteral(" quaro.sq_sem_direito "));
            QFAIL("no error");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QStringLiteral("Sem permissão para usar a sequência quaro.sq_sem_direito."));
            QCOMPARE(e.sqlState(), QStringLiteral("42501"));
            QVERIFY2(e.detail().contains("sq_sem_direito"), qPrintable(e.detail()));
        }
        // A last value of 1 is not enough: a new sequence shows 1 both before and after its first
        // nextval. Only is_called still being false proves that no number was used up.
        QCOMPARE(scalar(dono.get(), "select last_value from quaro.sq_sem_direito").toInt(), 1);
        QCOMPARE(scalar(dono.get(), "select is_called::text from quaro.sq_sem_direito").toString(), QStringLiteral("false"));
    }

    void buscaCampo_data()
    {
        QTest::addColumn<QVariant>("chave");
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<QVariant>("esperado");
        QTest::newRow("found by number") << QVariant(901.0) << "" << QVariant("Entidade A");
        QTest::newRow("found by text") << QVariant("902") << "" << QVariant("Entidade B");
        // The OR checks that the condition is grouped. Joined without parentheses, "id = 901 and
        // ativa = 1 or ativa = 0" would also match entity 902, whose ativa is 0, and its name
        // could come back instead.
        QTest::newRow("extra condition holds") << QVariant(901) << "ativa = 1 or ativa = 0" << QVariant("Entidade A");
        QTest::newRow("extra condition fails") << QVariant(902) << "ativa = 1" << QVariant();
        QTest::newRow("missing") << QVariant(999) << "" << QVariant();
    }
    void buscaCampo()
    {
        QFETCH(QVariant, chave);
        QFETCH(QString, condicao);
        QFETCH(QVariant, esperado);
        FreshDb db;
        Sessao s(db);
        exec(s.host.get(), "insert into quaro_ven.entidade (id_entidade, razao_social, ativa) values"
                           " (901, 'Entidade A', 1), (902, 'Entidade B', 0)");
        const QVariant v = BuscaCampo("quaro_ven.entidade", "razao_social", "id_entidade", chave, condicao);
        // Nullness is compared first: a row that is not found, or is ruled out by the condition,
        // yields a null value and no exception.
        QCOMPARE(v.isNull(), esperado.isNull());
        if (!esperado.isNull()) QCOMPARE(v.toString(), esperado.toString());
        // A numeric column comes back as a double, even when it holds a whole number such as 0 or
        // 1.
        if (!esperado.isNull()) QCOMPARE(BuscaCampo("quaro_ven.entidade", "ativa", "id_entidade", chave, condicao).typeId(),
                                         QMetaType::Double);
    }

    void buscaCampos()
    {
        FreshDb db;
        Sessao s(db);
        exec(s.host.get(), "insert into quaro_ven.entidade (id_entidade, razao_social, fantasia, ativa) values (901, 'Entidade A', null, 1)");
        // The fields follow the order of the requested list. The null fantasia reads as an empty
        // string, and the number 1 as "1" without decimals. When no row matches, the whole result
        // is absent, as the last check shows.
        const auto p = BuscaCampos("quaro_ven.entidade", "razao_social, fantasia, ativa", "id_entidade", 901.0);
        QVERIFY(p.has_value());
        QCOMPARE(p->count(), 3);
        QCOMPARE((*p)[0].name(), QStringLiteral("razao_social"));
        QCOMPARE((*p)[0].asString(), QStringLiteral("Entidade A"));
        QCOMPARE((*p)[1].asString(), QString(""));
        QCOMPARE((*p)[2].dataType(), DataType::Float);
        QCOMPARE((*p)[2].asString(), QStringLiteral("1"));
        QVERIFY(!BuscaCampos("quaro_ven.entidade", "razao_social", "id_entidade", 999).has_value());
    }

    void valorConfigLayoutEntidade()
    {
        FreshDb db;
        Sessao s(db);
        // The configuration table is emptied first so that the state without a row can be tested
        // before one is inserted.
        exec(s.host.get(), "delete from quaro.config_quaro;"
                           "insert into quaro_ven.layout_exp (id_layout_exp, descricao, ativo) values (901, 'L1', 1), (902, 'L2', 0);"
                           "insert into quaro_ven.entidade (id_entidade, razao_social, ativa) values (901, 'E1', 1), (902, 'E2', 0)");
        QVERIFY(GetValorConfig("faixa_numerica_ativar").isNull());   // no configuration row
        exec(s.host.get(), "insert into quaro.config_quaro (id_config_quaro, nome_instalacao, faixa_numerica_ativar) values (1, 'Inst', 1)");
        QCOMPARE(GetValorConfig("NOME_INSTALACAO").toString(), QStringLiteral("Inst"));
        QCOMPARE(GetValorConfig("faixa_numerica_ativar"), QVariant(1.0));
        // A column that is null in an existing row gives the same null as a missing row; callers
        // cannot tell the two apart by the value.
        QVERIFY(GetValorConfig("faixa_numerica_suprimento_ini").isNull());
        QCOMPARE(LayoutAtivo(901), 1.0);
        QCOMPARE(LayoutAtivo(902), 0.0);
        // An unknown id counts as inactive, with no error; EntidadeAtiva follows the same rule
        // below.
        QCOMPARE(LayoutAtivo(999), 0.0);
        QCOMPARE(EntidadeAtiva(901), 1);
        QCOMPARE(EntidadeAtiva(902), 0);
        QCOMPARE(EntidadeAtiva(999), 0);
    }

    void clausulaIn_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("coluna");   // empty: refused
        QTest::addColumn<QString>("gravado");
        QTest::newRow("int") << QVariant(12) << "numero" << "12";
        QTest::newRow("double") << QVariant(12.5) << "numero" << "12.5";
        QTest::newRow("date") << QVariant(QDate(2024, 3, 15)) << "data" << "2024-03-15 00:00:00";
        QTest::newRow("date-time") << QVariant(QDateTime(QDate(2024, 3, 15), QTime(10, 30))) << "data" << "2024-03-15 10:30:00";
        QTest::newRow("text") << QVariant(QStringLiteral("MAT'01")) << "caracter" << "MAT'01";
        QTest::newRow("boolean") << QVariant(true) << "" << "";
        QTest::newRow("null") << QVariant() << "" << "";
        // A variant that has a type but no value must be refused too, so looking at the type alone
        // is not enough to accept an int.
        QTest::newRow("typed null") << QVariant(QMetaType::fromType<int>()) << "" << "";
    }
    void clausulaIn()
    {
        QFETCH(QVariant, valor);
        QFETCH(QString, coluna);
        QFETCH(QString, gravado);
        FreshDb db;
        Sessao s(db);
        auto outra = db.connect();
        // Another session stores a value under the same key 1. The tested session must neither
        // count that row nor delete it, which the last check confirms from this side.
        exec(outra.get(), "insert into quaro.clausula_in (chave, numero) values (1, 77)");
        // A first value that is accepted, so a refused second one must leave exactly one row, and
        // the final delete has to clear every value under the key.
        InsereClausulaIn(1, 5);
        if (coluna.isEmpty()) {
            QCOMPARE(erroDe([&] { InsereClausulaIn(1, valor); }), QStringLiteral("Tipo de dado inválido!"));
            QCOMPARE(scalar(s.host.get(), "select count(*) from quaro.clausula_in").toString(), "1");
        } else {
            InsereClausulaIn(1, valor);
            // Finds the second value by leaving out the 5 stored before. The coalesce matters for
            // dates and texts, where numero is null: "null <> 5" is not true and would drop the
            // row, while 0 <> 5 keeps it.
            QCOMPARE(scalar(s.host.get(), QStringLiteral("select %1::text from quaro.clausula_in where chave = 1 and %1 is not null "
                                                         "and coalesce(numero, 0) <> 5").arg(coluna)).toString(), gravado);
        }
        ExcluiClausulaIn(1);
        QCOMPARE(scalar(s.host.get(), "select count(*) from quaro.clausula_in").toString(), "0");
        QCOMPARE(scalar(outra.get(), "select count(*) from quaro.clausula_in where chave = 1").toString(), "1");
    }

    void registroModificado()
    {
        FreshDb db;
        Sessao s(db);
        // Another connection creates the table, so the session under test needs the grant to read
        // it.
        exec(db.connect().get(), "create table t (id int, nome varchar(10), foto bytea); insert into t values (1, 'a', null);"
                                 "grant all on t to public");
        QVERIFY(!RegistroModificado(nullptr));
        UpdateSQL upd;
        Query q;
        q.setDatabaseName("Data_Base");
        q.setSql("select id, nome, foto from t where id = :id");
        q.paramByName("id").setAsInteger(1);
        q.setCachedUpdates(true);
        // With cached updates the edits below stay in the dataset, so nothing here is written to
        // the table.
        q.setUpdateObject(&upd);
        QVERIFY(!RegistroModificado(&q));    // closed
        q.open();
        QVERIFY(!RegistroModificado(&q));    // browsing
        q.edit();
        q.fieldByName("nome").setAsString("b");
        QVERIFY(RegistroModificado(&q));
        // The answer comes from comparing values, not from a mark left by typing: going from "a"
        // to "b" and back to "a" is no change.
        q.fieldByName("nome").setAsString("a");   // typed back
        QVERIFY(!RegistroModificado(&q));
        q.fieldByName("foto").setValue(QByteArray("x"));
        QVERIFY(RegistroModificado(&q));
        q.cancel();
        // A new record counts as unmodified until a field receives a value, even though the
        // dataset is already in insert state.
        q.insert();
        QVERIFY(!RegistroModificado(&q));
        q.fieldByName("nome").setAsString("c");
        QVERIFY(RegistroModificado(&q));
        q.cancel();
        q.close();
        // No row has id 2, so the dataset opens empty. The parameter is changed while the query is
        // closed and takes effect on the next open.
        q.paramByName("id").setAsInteger(2);
        q.open();
        QVERIFY(!RegistroModificado(&q));    // no current record
    }

    void substituiTexto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("procura");
        QTest::addColumn<QString>("substitui");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("decimal comma") << "0,354166" << "," << "." << "0.354166";
        QTest::newRow("every occurrence") << "a-b-c" << "-" << "+" << "a+b+c";
        QTest::newRow("case-sensitive") << "Aa" << "a" << "x" << "Ax";
        // The scan goes left to right and continues after each match: the first "aa" becomes "b"
        // and the single "a" left over stays, giving "ba".
        QTest::newRow("non-overlapping") << "aaa" << "aa" << "b" << "ba";
        // Inserted text is not searched again. If it were, the "a" in "aa" would match without
        // end.
        QTest::newRow("replacement contains target") << "ab" << "a" << "aa" << "aab";
        // An empty target leaves the text as it is, instead of matching between all the
        // characters.
        QTest::newRow("empty target") << "abc" << "" << "x" << "abc";
    }
    void substituiTexto()
    {
        QFETCH(QString, texto);
        QFETCH(QString, procura);
        QFETCH(QString, substitui);
        QFETCH(QString, esperado);
        QCOMPARE(SubstituiTexto(texto, procura, substitui), esperado);
    }
};

// The moc include that follows is required because the Q_OBJECT class is defined in a source file,
// not in a header.
QTEST_MAIN(TestSession)
#include "test_session.moc"

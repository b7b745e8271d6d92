// The module's frame in-process: handshake, DBSync, the screen's opening rules and LibExit.
#include "platform/i18n/FormatSettings.h"
#include "platform/i18n/LangDispatcher.h"
#include "lookup/C_PesquisaGlobal.h"
#include "lookup/C_PesquisaGlobal5Report.h"
#include "modalwatcher.h"
#include "module/ModuleFrame.h"
#include "session/U_Datamodule_Library.h"
#include "module/U_Erro.h"
#include "parameters/U_Parametros_Materiais.h"
#include "platform/db/Connection.h"
#include "scripteddialogs.h"
#include "testdb.h"

#include <QtTest>

using namespace quaro::test;
namespace mod = quaro::module;

namespace {
const QDateTime kServidor(QDate(2024, 5, 10), QTime(12, 0, 0));

void congelaRelogioServidor(PGconn* c)
{
    exec(c, "CREATE FUNCTION public.sysdate() RETURNS timestamp LANGUAGE sql AS "
            "$$ SELECT timestamp '2024-05-10 12:00:00' $$");
}

void insereSessao(PGconn* c, const QString& name, const QString& value, int order)
{
    exec(c, QStringLiteral("insert into quaro.quaro_session (name, c_value, n_value) values ('%1', '%2', %3)")
                .arg(name, value).arg(order));
}
} // namespace

class TestModuleFrame : public QObject {
    Q_OBJECT
private slots:
    void init() { mod::ModuleLoad(); }
    void cleanup()
    {
        mod::setLocalClock({});
        mod::ModuleUnload();
    }

    void loadCreatesTheModuleObjectsHiddenAndNoConnection()
    {
        QVERIFY(F_PesquisaGlobal && F_PesquisaGlobal5Report && F_Erro && DataModule_Library);
        QVERIFY(!F_Erro->isVisible());
        QVERIFY(!DataModule_Library->Database1->connected());
        QCOMPARE(quaro::i18n::formatSettings().shortDateFormat, QStringLiteral("dd/mm/yyyy"));
        QCOMPARE(quaro::i18n::formatDate(QDate(2024, 3, 7)), QStringLiteral("07/03/2024"));
        // Owned in creation order; the data module last.
        const auto owned = mod::Application()->owned();
        QCOMPARE(owned.size(), 6);
        QCOMPARE(owned.first(), static_cast<QObject*>(F_PesquisaGlobal));
        QCOMPARE(owned.last(), static_cast<QObject*>(DataModule_Library));
    }

    void handshake_data()
    {
        QTest::addColumn<QStringList>("rows");        // name|value|n_value
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<int>("language");
        QTest::newRow("ordered by n_value") << QStringList{"*BDE*LANGUAGE|3|2", "*BDE*DEFAULT COMPANY|5|1"}
                                            << QStringList{"DEFAULT COMPANY=5", "LANGUAGE=3"} << 3;
        QTest::newRow("prefix only at the start; every occurrence removed")
            << QStringList{"LANG*BDE*|2|1", "*BDE*A*BDE*B|x|2"} << QStringList{"AB=x"} << 1;
        QTest::newRow("no rows") << QStringList{} << QStringList{} << 1;
        QTest::newRow("letters give Portuguese") << QStringList{"*BDE*LANGUAGE|abc|1"} << QStringList{"LANGUAGE=abc"} << 1;
        QTest::newRow("Spanish") << QStringList{"*BDE*LANGUAGE|2|1"} << QStringList{"LANGUAGE=2"} << 2;
    }
    void handshake()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, params);
        QFETCH(int, language);
        FreshDb db;
        auto host = db.connect();
        for (const QString& r : rows) {
            const QStringList p = r.split('|');
            insereSessao(host.get(), p[0], p[1], p[2].toInt());
        }
        mod::DBSync(nullptr, host.get(), nullptr);
        auto* Database1 = DataModule_Library->Database1;
        QVERIFY(Database1->connected());
        QVERIFY(!Database1->ownsHandle());
        QCOMPARE(Database1->params(), params);
        auto* langs = qobject_cast<quaro::i18n::LangDispatcher*>(DataModule_Library->siLangDispatcher_Main);
        QCOMPARE(langs->activeLanguage(), language);
        // Prefixed rows are gone, the others stay.
        QCOMPARE(scalar(host.get(), "select count(*) from quaro.quaro_session where name like '*BDE*%'").toInt(), 0);
        QCOMPARE(scalar(host.get(), "select count(*) from quaro.quaro_session").toInt(),
                 int(std::count_if(rows.begin(), rows.end(), [](const QString& r) { return !r.startsWith("*BDE*"); })));
    }

    void parametrosSessaoTextJoinsWithCrLf()
    {
        FreshDb db;
        auto host = db.connect();
        insereSessao(host.get(), "*BDE*LANGUAGE", "3", 2);
        insereSessao(host.get(), "*BDE*DEFAULT COMPANY", "5", 1);
        quaro::db::Connection c;
        c.attach(host.get());
        QCOMPARE(mod::GetParametrosSessao(c), QStringLiteral("DEFAULT COMPANY=5\r\nLANGUAGE=3"));
        QCOMPARE(mod::GetParametrosSessao(c), QString());
    }

    void secondDBSyncReattachesAndKeepsTheHostConnection()
    {
        FreshDb db;
        auto host = db.connect();
        insereSessao(host.get(), "*BDE*LANGUAGE", "3", 1);
        mod::DBSync(nullptr, host.get(), nullptr);
        insereSessao(host.get(), "*BDE*DEFAULT COMPANY", "7", 1);
        mod::DBSync(nullptr, host.get(), nullptr);
        QCOMPARE(DataModule_Library->Database1->params(), QStringList{"DEFAULT COMPANY=7"});
        QCOMPARE(qobject_cast<quaro::i18n::LangDispatcher*>(DataModule_Library->siLangDispatcher_Main)->activeLanguage(), 1);
        mod::LibExit();
        QCOMPARE(PQstatus(host.get()), CONNECTION_OK);
        QCOMPARE(scalar(host.get(), "select 1").toInt(), 1);
    }

    void modalClockCheck_data()
    {
        QTest::addColumn<qint64>("offsetSecs");
        QTest::addColumn<bool>("opens");
        QTest::newRow("same time") << qint64(0) << true;
        QTest::newRow("exactly 3 h ahead") << qint64(3 * 3600) << true;
        QTest::newRow("exactly 3 h behind") << qint64(-3 * 3600) << true;
        QTest::newRow("3 h + 1 s ahead") << qint64(3 * 3600 + 1) << false;
        QTest::newRow("3 h + 1 s behind") << qint64(-3 * 3600 - 1) << false;
    }
    void modalClockCheck()
    {
        QFETCH(qint64, offsetSecs);
        QFETCH(bool, opens);
        FreshDb db;
        auto host = db.connect();
        congelaRelogioServidor(host.get());
        mod::DBSync(nullptr, host.get(), nullptr);
        mod::setLocalClock([=] { return kServidor.addSecs(offsetSecs); });
        ScopedDialogs dialogs;
        QPointer<QObject> created;
        ModalWatcher watcher([&](QWidget* w) { created = w; });
        mod::ex_F_Parametros_Materiais(nullptr, true);
        QCOMPARE(watcher.seen.size(), opens ? 1 : 0);
        if (opens) {
            QCOMPARE(watcher.seen[0].className, QStringLiteral("TF_Parametros_Materiais"));
            QCOMPARE(watcher.seen[0].title, QStringLiteral("Parâmetros do Módulo Suprimentos"));
            QVERIFY(dialogs->asked.isEmpty());
        } else {
            QCOMPARE(dialogs->asked.size(), 1);
            QCOMPARE(dialogs->asked[0].msgKind, quaro::ui::MsgKind::Warning);
            QCOMPARE(dialogs->asked[0].text, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        }
        QVERIFY(!created); // freed before returning
        QVERIFY(!F_Parametros_Materiais);
    }

    void twoModalOpeningsUseTwoInstances()
    {
        FreshDb db;
        auto host = db.connect();
        mod::DBSync(nullptr, host.get(), nullptr);
        QList<QPointer<QObject>> forms;
        QList<bool> previousGone;
        ModalWatcher watcher([&](QWidget* w) {
            previousGone << (forms.isEmpty() || forms.last().isNull());
            forms << QPointer<QObject>(w);
        });
        mod::ex_F_Parametros_Materiais(nullptr, true);
        mod::ex_F_Parametros_Materiais(nullptr, true);
        QCOMPARE(forms.size(), 2);
        QCOMPARE(previousGone, (QList<bool>{true, true}));
        QVERIFY(forms[0].isNull() && forms[1].isNull());
    }

    void modelessNeverChecksTheClockAndFreesItselfOnClose()
    {
        FreshDb db;
        auto host = db.connect();
        congelaRelogioServidor(host.get());
        mod::DBSync(nullptr, host.get(), nullptr);
        mod::setLocalClock([] { return kServidor.addDays(2); });
        ScopedDialogs dialogs;
        mod::ex_F_Parametros_Materiais(nullptr, false);
        QVERIFY(dialogs->asked.isEmpty());
        QPointer<TF_Parametros_Materiais> form = F_Parametros_Materiais;
        QVERIFY(form && form->isVisible());
        QVERIFY(!form->testAttribute(Qt::WA_QuitOnClose));
        form->close();
        QTRY_VERIFY(form.isNull());
        QVERIFY(!F_Parametros_Materiais);
    }

    void libExitFreesAllButTheReportSearchAndOpenScreens()
    {
        FreshDb db;
        auto host = db.connect();
        mod::DBSync(nullptr, host.get(), nullptr);
        mod::ex_F_Parametros_Materiais(nullptr, false);
        QPointer<QObject> erro = F_Erro, pesquisa = F_PesquisaGlobal, report = F_PesquisaGlobal5Report,
                          screen = F_Parametros_Materiais, dm = DataModule_Library;
        mod::LibExit();
        QVERIFY(!F_Erro && !F_PesquisaGlobal && !DataModule_Library);
        QVERIFY(erro.isNull() && pesquisa.isNull() && dm.isNull());
        QVERIFY(!report.isNull() && F_PesquisaGlobal5Report);
        QVERIFY(!screen.isNull());
        QCOMPARE(PQstatus(host.get()), CONNECTION_OK);
        mod::ModuleUnload(); // the library goes away: the application object takes the rest
        QVERIFY(report.isNull() && screen.isNull());
    }

    void clockRuleIgnoresTimeZones()
    {
        const QDateTime server(QDate(2024, 1, 1), QTime(0, 0), Qt::LocalTime);
        QVERIFY(mod::clockWithinTolerance(server, QDateTime(QDate(2023, 12, 31), QTime(21, 0), Qt::UTC)));
        QVERIFY(!mod::clockWithinTolerance(server, QDateTime(QDate(2023, 12, 31), QTime(20, 59, 59), Qt::UTC)));
    }
};

QTEST_MAIN(TestModuleFrame)
#include "test_module_frame.moc"

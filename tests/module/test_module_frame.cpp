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
#include "platform/ui/DBEdit.h"
#include "scripteddialogs.h"
#include "testdb.h"

#include <QtTest>
#include <ctime>

using namespace quaro::test;
namespace mod = quaro::module;

namespace {
// Must stay equal to the timestamp written in congelaRelogioServidor(). The tests derive the
// workstation's clock from this value, so a change in one place alone would shift every offset.
const QDateTime kServidor(QDate(2024, 5, 10), QTime(12, 0, 0));

// Gives the test database a public.sysdate() that returns a fixed time, so the clock difference is
// exact to the second however long a test takes. The callers run it on the default connection, not
// on the host's login.
void congelaRelogioServidor(PGconn* c)
{
    exec(c, "CREATE FUNCTION public.sysdate() RETURNS timestamp LANGUAGE sql AS "
            "$$ SELECT timestamp '2024-05-10 12:00:00' $$;"
            "GRANT EXECUTE ON FUNCTION public.sysdate() TO PUBLIC");   // new routines get no rights by default
}

// The workstation's time zone for the rest of a test case (restored afterwards).
class FusoHorario {
public:
    // The old value is saved before anything changes. An empty zone leaves TZ as it is, and the
    // destructor then just writes the same value back.
    explicit FusoHorario(const QByteArray& zona) : m_anterior(qgetenv("TZ"))
    {
        if (zona.isEmpty()) return;
        qputenv("TZ", zona);
        // The C library keeps the zone it has read, so changing TZ is not enough: tzset() makes it
        // read the variable again.
        tzset();
    }
    ~FusoHorario()
    {
        // isNull() and not isEmpty(), because a variable that was never set and one set to an
        // empty text are different states and each has to be restored as it was.
        if (m_anterior.isNull()) qunsetenv("TZ");
        else qputenv("TZ", m_anterior);
        tzset();
    }

private:
    QByteArray m_anterior;
};

// Offset from UTC, in seconds, of a wall time of the workstation's zone (no daylight saving in
// 2024 for the zones used here).
int deslocamento() { return QDateTime(QDate(2024, 5, 10), QTime(12, 0)).offsetFromUtc(); }

// The order goes to n_value, which sets the order in which the handshake lists the parameters,
// whatever the order of insertion.
void insereSessao(PGconn* c, const QString& name, const QString& value, int order)
{
    exec(c, QStringLiteral("insert into quaro.quaro_session (name, c_value, n_value) values ('%1', '%2', %3)")
                .arg(name, value).arg(order));
}
} // namespace

// Each case runs between a ModuleLoad() and a ModuleUnload(), so the global form pointers are
// fresh every time. The tests call the module's functions directly, which lets them replace its
// clock and look at its objects, and each takes a new database with a connection that plays the
// host's.
class TestModuleFrame : public QObject {
    Q_OBJECT
private slots:
    void init() { mod::ModuleLoad(); }
    void cleanup()
    {
        // Drops the clock a test may have set, so the next one starts with the real time.
        mod::setLocalClock({});
        // Also runs after the test that has already called ModuleUnload() itself, so a second call
        // must do no harm.
        mod::ModuleUnload();
    }

    void loadCreatesTheModuleObjectsHiddenAndNoConnection()
    {
        QVERIFY(F_PesquisaGlobal && F_PesquisaGlobal5Report && F_Erro && DataModule_Library);
        QVERIFY(!F_Erro->isVisible());
        QVERIFY(!DataModule_Library->Database1->connected());
        // Loading alone sets the date format, before any connection or language is known: 7 March
        // 2024 reads 07/03/2024.
        QCOMPARE(quaro::i18n::formatSettings().shortDateFormat, QStringLiteral("dd/mm/yyyy"));
        QCOMPARE(quaro::i18n::formatDate(QDate(2024, 3, 7)), QStringLiteral("07/03/2024"));
        // Owned in creation order; the data module last.
        const auto owned = mod::Application()->owned();
        // The count and both ends are fixed here, so a new object owned by the application changes
        // this test too.
        QCOMPARE(owned.size(), 6);
        QCOMPARE(owned.first(), static_cast<QObject*>(F_PesquisaGlobal));
        QCOMPARE(owned.last(), static_cast<QObject*>(DataModule_Library));
    }

    void handshake_data()
    {
        QTest::addColumn<QStringList>("rows");        // name|value|n_value
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<int>("language");
        // Inserted with n_value 2 and then 1, yet DEFAULT COMPANY comes first in the result.
        // Language 3 is taken from the LANGUAGE parameter.
        QTest::newRow("ordered by n_value") << QStringList{"*BDE*LANGUAGE|3|2", "*BDE*DEFAULT COMPANY|5|1"}
                                            << QStringList{"DEFAULT COMPANY=5", "LANGUAGE=3"} << 3;
        // LANG*BDE* does not start with the prefix, so it is neither read nor deleted.
        // *BDE*A*BDE*B loses both marks and becomes AB. No LANGUAGE parameter is left, so the
        // language is 1.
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
        auto host = db.connect("quaro_admin");   // the host's login
        for (const QString& r : rows) {
            const QStringList p = r.split('|');
            insereSessao(host.get(), p[0], p[1], p[2].toInt());
        }
        // The host hands over its open connection as the second argument. The rows must already be
        // in the table, because the handshake is read during this call.
        mod::DBSync(nullptr, host.get(), nullptr);
        auto* Database1 = DataModule_Library->Database1;
        QVERIFY(Database1->connected());
        // The module borrows the connection: it uses the host's handle but must not close it.
        QVERIFY(!Database1->ownsHandle());
        QCOMPARE(Database1->params(), params);
        auto* langs = qobject_cast<quaro::i18n::LangDispatcher*>(DataModule_Library->siLangDispatcher_Main);
        QCOMPARE(langs->activeLanguage(), language);
        // Prefixed rows are gone, the others stay.
        QCOMPARE(scalar(host.get(), "select count(*) from quaro.quaro_session where name like '*BDE*%'").toInt(), 0);
        // The expected count comes from the test data: in the second data row LANG*BDE* stays and
        // *BDE*A*BDE*B goes, which leaves 1.
        QCOMPARE(scalar(host.get(), "select count(*) from quaro.quaro_session").toInt(),
                 int(std::count_if(rows.begin(), rows.end(), [](const QString& r) { return !r.startsWith("*BDE*"); })));
    }

    void parametrosSessaoTextJoinsWithCrLf()
    {
        FreshDb db;
        auto host = db.connect("quaro_admin");   // the host's login
        insereSessao(host.get(), "*BDE*LANGUAGE", "3", 2);
        insereSessao(host.get(), "*BDE*DEFAULT COMPANY", "5", 1);
        quaro::db::Connection c;
        c.attach(host.get());
        QCOMPARE(mod::GetParametrosSessao(c), QStringLiteral("DEFAULT COMPANY=5\r\nLANGUAGE=3"));
        // Reading consumes the rows, so a second call finds none and gives an empty text. A caller
        // that needs the parameters again has to keep the first result.
        QCOMPARE(mod::GetParametrosSessao(c), QString());
    }

    void secondDBSyncReattachesAndKeepsTheHostConnection()
    {
        FreshDb db;
        auto host = db.connect("quaro_admin");   // the host's login
        insereSessao(host.get(), "*BDE*LANGUAGE", "3", 1);
        mod::DBSync(nullptr, host.get(), nullptr);
        insereSessao(host.get(), "*BDE*DEFAULT COMPANY", "7", 1);
        mod::DBSync(nullptr, host.get(), nullptr);
        // The second handshake replaces the parameters and does not add to them. LANGUAGE=3 was
        // consumed by the first call, so the language goes back to 1.
        QCOMPARE(DataModule_Library->Database1->params(), QStringList{"DEFAULT COMPANY=7"});
        QCOMPARE(qobject_cast<quaro::i18n::LangDispatcher*>(DataModule_Library->siLangDispatcher_Main)->activeLanguage(), 1);
        mod::LibExit();
        // After two attachments and LibExit() the host's connection must still answer, as the host
        // goes on using it.
        QCOMPARE(PQstatus(host.get()), CONNECTION_OK);
        QCOMPARE(scalar(host.get(), "select 1").toInt(), 1);
    }

    // Both clocks are read as the wall time they show, in the workstation's own zone: the rule
    // holds whatever that zone is (UTC would hide a conversion through UTC).
    void modalClockCheck_data()
    {
        QTest::addColumn<QByteArray>("zona");
        QTest::addColumn<int>("deslocamentoZona");
        QTest::addColumn<qint64>("offsetSecs");
        QTest::addColumn<bool>("opens");
        // The second number is the offset expected from UTC in seconds: -10800 for three hours
        // behind, 19800 for five and a half hours ahead.
        const QList<QPair<QByteArray, int>> zonas{{"UTC", 0}, {"America/Sao_Paulo", -3 * 3600}, {"Asia/Kolkata", 19800}};
        for (const auto& [zona, desloc] : zonas) {
            const char* z = zona.constData();
            QTest::addRow("%s, same time", z) << zona << desloc << qint64(0) << true;
            // The limit itself is allowed: 10800 seconds of difference opens the screen and 10801
            // refuses it, in both directions.
            QTest::addRow("%s, exactly 3 h ahead", z) << zona << desloc << qint64(3 * 3600) << true;
            QTest::addRow("%s, exactly 3 h behind", z) << zona << desloc << qint64(-3 * 3600) << true;
            QTest::addRow("%s, 3 h + 1 s ahead", z) << zona << desloc << qint64(3 * 3600 + 1) << false;
            QTest::addRow("%s, 3 h + 1 s behind", z) << zona << desloc << qint64(-3 * 3600 - 1) << false;
        }
    }
    void modalClockCheck()
    {
        QFETCH(QByteArray, zona);
        QFETCH(int, deslocamentoZona);
        QFETCH(qint64, offsetSecs);
        QFETCH(bool, opens);
        // Set before any local time is worked out in this test, and restored when the test
        // function ends, also when a check fails and returns early.
        FusoHorario fuso(zona);
        // If the system did not know the zone, the cases could silently run in UTC and prove
        // nothing about conversions.
        QCOMPARE(deslocamento(), deslocamentoZona);   // the zone is really in effect
        FreshDb db;
        auto host = db.connect("quaro_admin");   // the host's login
        congelaRelogioServidor(db.connect().get());
        mod::DBSync(nullptr, host.get(), nullptr);
        mod::setLocalClock([=] { return kServidor.addSecs(offsetSecs); });
        ScopedDialogs dialogs;
        // A QPointer turns null when its object is deleted, so it can tell after the call whether
        // the form is gone. In the refused cases it was never set.
        QPointer<QObject> created;
        ModalWatcher watcher([&](QWidget* w) { created = w; });
        mod::ex_F_Parametros_Materiais(nullptr, true);
        QCOMPARE(watcher.seen.size(), opens ? 1 : 0);
        if (opens) {
            QCOMPARE(watcher.seen[0].className, QStringLiteral("TF_Parametros_Materiais"));
            QCOMPARE(watcher.seen[0].title, QStringLiteral("Parâmetros do Módulo Suprimentos"));
            QVERIFY(dialogs->asked.isEmpty());
        } else {
            // The refusal is recorded by ScopedDialogs and not shown as a window, which is why the
            // watcher counts 0 in this branch.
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
        auto host = db.connect("quaro_admin");   // the host's login
        mod::DBSync(nullptr, host.get(), nullptr);
        QList<QPointer<QObject>> forms;
        QList<bool> previousGone;
        ModalWatcher watcher([&](QWidget* w) {
            // Has to come before the new form is appended, since it asks whether the last one in
            // the list is already deleted. The first opening gives true because the list is empty,
            // the second because the first form is gone.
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
        auto host = db.connect("quaro_admin");   // the host's login
        congelaRelogioServidor(db.connect().get());
        mod::DBSync(nullptr, host.get(), nullptr);
        // Two days is far beyond the three hours that a modal opening allows, so a check made by
        // mistake would show up as a warning in dialogs.
        mod::setLocalClock([] { return kServidor.addDays(2); });
        ScopedDialogs dialogs;
        mod::ex_F_Parametros_Materiais(nullptr, false);
        QVERIFY(dialogs->asked.isEmpty());
        QPointer<TF_Parametros_Materiais> form = F_Parametros_Materiais;
        QVERIFY(form && form->isVisible());
        // Closing the module's screen as the last visible window must not make Qt end the host's
        // application.
        QVERIFY(!form->testAttribute(Qt::WA_QuitOnClose));
        form->close();
        // The form may be deleted only once the event loop runs again, so the test waits for it
        // and does not check right after close().
        QTRY_VERIFY(form.isNull());
        QVERIFY(!F_Parametros_Materiais);
    }

    void libExitFreesAllButTheReportSearchAndOpenScreens()
    {
        FreshDb db;
        auto host = db.connect("quaro_admin");   // the host's login
        mod::DBSync(nullptr, host.get(), nullptr);
        mod::ex_F_Parametros_Materiais(nullptr, false);
        // Taken before LibExit() because it clears several of the global pointers. The globals
        // show what the module still believes it has; these copies show whether the objects were
        // really deleted.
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

    // The focus watcher of the data-aware controls hangs on the host's application object: it
    // goes at LibExit, before the library is unloaded.
    void libExitRemovesTheFocusWatcherFromTheHostApplication()
    {
        FreshDb db;
        auto host = db.connect("quaro_admin");   // the host's login
        mod::DBSync(nullptr, host.get(), nullptr);
        { quaro::ui::DBEdit edit; }   // a data-aware control of the module installs the watcher
        const auto watcher = [] {
            // Looks only among the direct children of the application object, so the watcher has
            // to be parented to it and not to some form.
            return qApp->findChild<QObject*>(QStringLiteral("quaro_focus_watcher"), Qt::FindDirectChildrenOnly);
        };
        // The edit is already destroyed here, so the watcher outlives the control that installed
        // it and needs a removal of its own.
        QVERIFY(watcher());
        mod::LibExit();
        QVERIFY(!watcher());
    }

    // The rule compares wall times whatever the time specs of the two values; it runs in zones
    // other than UTC, where a comparison of instants would give another answer.
    void clockRuleIgnoresTimeZones_data()
    {
        QTest::addColumn<QByteArray>("zona");
        QTest::addColumn<int>("deslocamentoZona");
        QTest::newRow("UTC") << QByteArray("UTC") << 0;
        QTest::newRow("America/Sao_Paulo") << QByteArray("America/Sao_Paulo") << -3 * 3600;
        QTest::newRow("Asia/Kolkata") << QByteArray("Asia/Kolkata") << 19800;
    }
    void clockRuleIgnoresTimeZones()
    {
        QFETCH(QByteArray, zona);
        QFETCH(int, deslocamentoZona);
        FusoHorario fuso(zona);
        QCOMPARE(deslocamento(), deslocamentoZona);
        // The server's midnight is local time and the other value is marked UTC. As wall times,
        // 00:00 and 21:00 are exactly three hours apart and pass. As instants in America/Sao_Paulo
        // they would be six hours apart and fail.
        const QDateTime server(QDate(2024, 1, 1), QTime(0, 0), Qt::LocalTime);
        QVERIFY(mod::clockWithinTolerance(server, QDateTime(QDate(2023, 12, 31), QTime(21, 0), Qt::UTC)));
        // One second more is refused. In Asia/Kolkata local midnight is 18:30 UTC, so the instants
        // would be under two and a half hours apart and a comparison through UTC would accept
        // them.
        QVERIFY(!mod::clockWithinTolerance(server, QDateTime(QDate(2023, 12, 31), QTime(20, 59, 59), Qt::UTC)));
        // The same limit with the time specs swapped and the server ahead: 03:00 against 00:00
        // passes, and 03:00:01 does not.
        QVERIFY(mod::clockWithinTolerance(QDateTime(QDate(2024, 1, 1), QTime(3, 0), Qt::UTC),
                                          QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::LocalTime)));
        QVERIFY(!mod::clockWithinTolerance(QDateTime(QDate(2024, 1, 1), QTime(3, 0, 1), Qt::UTC),
                                           QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::LocalTime)));
    }
};

// Creates the QApplication that stands for the host's application here; the forms and the focus
// watcher need one.
QTEST_MAIN(TestModuleFrame)
#include "test_module_frame.moc"

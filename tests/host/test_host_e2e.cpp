// The host program end to end (offscreen): it writes the handshake, loads the library, opens
// the screen, closes it after a moment and unloads the library. Its command line without a
// display: help, versions, wrong options and the file operations, each with its exit code.
#include "testdb.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace quaro::test;

namespace {

// What one run of the host left behind. The callers check ended and normalExit before code,
// because an exit code says something only about a process that finished by itself.
struct Run {
    bool ended = false;
    bool normalExit = false;
    int code = -1;
    QString out, err;
    // The text shown when a check fails. out and err go in with a single arg call, so a "%3"
    // inside the captured output stays as printed and is not taken for a placeholder.
    QString all() const { return QStringLiteral("exit %1\nstdout:\n%2stderr:\n%3").arg(code).arg(out, err); }
};

// The host as a user without a display starts it: no DISPLAY, no Wayland, no platform chosen.
Run runWithoutDisplay(const QStringList& args)
{
    // Runs the host to its end and collects its two output channels separately, so that a test can
    // tell what went to standard output from what went to standard error.
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removed from a copy that only the child gets; the test's own environment stays as it is.
    // QT_QPA_PLATFORM goes too, since a value such as "offscreen" inherited from the test run
    // would give the host a platform to open its screen on.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
    host.setProcessEnvironment(env);
    host.start(QUARO_HOST, args);
    Run run;
    // Waits up to two minutes. The result is also false when the program could not be started, so
    // ended covers both cases.
    run.ended = host.waitForFinished(120000);
    if (!run.ended) host.kill();
    run.normalExit = host.exitStatus() == QProcess::NormalExit;
    run.code = host.exitCode();
    run.out = QString::fromUtf8(host.readAllStandardOutput());
    run.err = QString::fromUtf8(host.readAllStandardError());
    return run;
}

} // namespace

// Each test starts the host as a separate process and judges it by its exit code, its output and,
// in some, the database. Qt Test runs a slot once for each row of the slot of the same name ending
// in _data.
class TestHostE2E : public QObject {
    Q_OBJECT
private slots:
    void opensAndClosesTheScreen_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("expected");
        // With no --language the window title expected is the Portuguese one.
        QTest::newRow("modal, Portuguese")
            << QStringList{} << QStringList{"closing \"Parâmetros do Módulo Suprimentos\"", "done"};
        QTest::newRow("modeless, English: closing the screen leaves the host running")
            << QStringList{"--modeless", "--language", "3"}
            << QStringList{"closing \"Supplies Module Parameters\"", "module windows closed; host still running", "done"};
    }
    void opensAndClosesTheScreen()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, expected);
        FreshDb db;
        QProcess host;
        // Both channels are read as one text, so an expected line counts whichever channel the
        // host wrote it to.
        host.setProcessChannelMode(QProcess::MergedChannels);
        // The row's own options come after the common ones. The environment is inherited here,
        // unlike in runWithoutDisplay, so the platform is the one the test itself was started
        // with.
        host.start(QUARO_HOST, QStringList{"--database", db.name(), "--company", "2", "--close-after", "300"} + args);
        QVERIFY(host.waitForFinished(60000));
        const QString output = QString::fromUtf8(host.readAll());
        QVERIFY2(host.exitStatus() == QProcess::NormalExit && host.exitCode() == 0, qPrintable(output));
        // Each line must appear whole, from the host's prefix to the line break; the order of the
        // lines is not checked.
        for (const QString& line : expected)
            QVERIFY2(output.contains("quaro_host: " + line + "\n"), qPrintable(output));
        // The handshake rows are private to the host's session: look at the table behind them.
        auto c = db.connect();
        // In LIKE the asterisks are plain characters and only % is a wildcard, so this counts the
        // names that begin with "*BDE*". None may remain once the host has ended.
        QCOMPARE(scalar(c.get(), "select count(*) from quaro.quaro_session_sessao where name like '*BDE*%'").toInt(), 0);
    }

    // The host ends in every case: an error while the screen opens shows the error dialog, and
    // the host's timed close closes the screen and the dialog while the dialog's loop runs; after
    // LibExit and the unload, focus changes in the host's own window and its teardown reach no
    // code of the module.
    void hostAlwaysEnds_data()
    {
        // The SQL that breaks the database before the host starts; empty leaves the database
        // whole.
        QTest::addColumn<QString>("quebra");
        QTest::addColumn<QStringList>("args");
        // Once the table is renamed, a statement that uses its old name fails, which brings up the
        // error dialog.
        QTest::newRow("opening fails, modal")
            << "alter table quaro_mat.parametro_materiais rename to parametro_materiais_x" << QStringList{};
        QTest::newRow("focus after unload, modal") << "" << QStringList{};
        QTest::newRow("focus after unload, modeless") << "" << QStringList{"--modeless"};
    }
    void hostAlwaysEnds()
    {
        QFETCH(QString, quebra);
        QFETCH(QStringList, args);
        FreshDb db;
        // The temporary connection lives until the end of this statement, long enough for exec to
        // use its pointer.
        if (!quebra.isEmpty()) exec(db.connect().get(), quebra);
        QProcess host;
        host.setProcessChannelMode(QProcess::MergedChannels);
        host.start(QUARO_HOST, QStringList{"--database", db.name(), "--close-after", "500", "--focus-after-unload"} + args);
        // Kept in a variable and checked only after the output is read, so that a host that hangs
        // is killed and what it printed up to then appears in the failure message.
        const bool ended = host.waitForFinished(60000);
        if (!ended) host.kill();
        const QString output = QString::fromUtf8(host.readAll());
        QVERIFY2(ended, qPrintable(output));
        QVERIFY2(host.exitStatus() == QProcess::NormalExit && host.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains("quaro_host: done\n"), qPrintable(output));
        QVERIFY2(output.contains("quaro_host: focus moved after unload\n"), qPrintable(output));
        // Only the row that breaks the table expects the error dialog, known by its title, among
        // the windows closed.
        if (!quebra.isEmpty()) QVERIFY2(output.contains("closing \"Mensagem\""), qPrintable(output));
    }

    // Without a display nothing aborts: help and versions on standard output, every refusal on
    // standard error with its exit code, before any connection is opened. "@db" stands for a
    // database of the test cluster.
    void commandLineWithoutDisplay_data()
    {
        // In the out and err columns an empty text means that the channel must stay empty; any
        // other text needs only to be contained in it.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString version = QStringLiteral(QUARO_VERSION);
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--import-parameters <FILE>" << "";
        QTest::newRow("help lists the exit codes") << QStringList{"-h"} << 0 << "6  the database refused it" << "";
        // %1 stands twice for the same version, so the program and the module must report equal
        // ones; %2 is the directory of the host.
        QTest::newRow("versions of the program and of the module beside it")
            << QStringList{"--version"} << 0 << QStringLiteral("quaro_host %1\nmodule %1 (%2/libquaro_suprimentos.so)\n").arg(version, QUARO_HOST_DIR) << "";
        // The program's own version is still printed on standard output, although the module fails
        // to load and the exit code is 2.
        QTest::newRow("version of a module that is not there")
            << QStringList{"--version", "--library", "/nonexistent/libquaro_suprimentos.so"} << 2
            << QStringLiteral("quaro_host %1\n").arg(version) << "cannot load the module /nonexistent/libquaro_suprimentos.so";
        QTest::newRow("an empty file name") << QStringList{"--company", "3", "--export-parameters", ""} << 3 << ""
                                            << "--export-parameters needs the name of a file";
        QTest::newRow("an empty file name to import") << QStringList{"--company", "3", "--import-parameters", " "} << 3 << ""
                                                      << "--import-parameters needs the name of a file";
        QTest::newRow("no company") << QStringList{"--export-parameters", "x.json"} << 3 << ""
                                    << "--company N names the company";
        QTest::newRow("a company that is not a code") << QStringList{"--company", "3a", "--export-parameters", "x.json"} << 3 << ""
                                                      << "--company takes a company's code (a whole number), not '3a'";
        QTest::newRow("an unknown language") << QStringList{"--company", "3", "--language", "4", "--export-parameters", "x.json"} << 3 << ""
                                             << "--language is 1 (Portuguese), 2 (Spanish) or 3 (English), not '4'";
        QTest::newRow("export and import together")
            << QStringList{"--company", "3", "--export-parameters", "x.json", "--import-parameters", "y.json"} << 3 << ""
            << "cannot be used together";
        QTest::newRow("check-only without an import") << QStringList{"--company", "3", "--check-only"} << 3 << ""
                                                      << "--check-only goes with --import-parameters";
        QTest::newRow("a screen option with a file operation")
            << QStringList{"--company", "3", "--export-parameters", "x.json", "--modeless"} << 3 << ""
            << "--modeless is for the screen; it does not go with --export-parameters";
        QTest::newRow("an unknown option") << QStringList{"--export-parameters", "x.json", "--bogus"} << 3 << ""
                                           << "Unknown option 'bogus'";
        QTest::newRow("an option without its value") << QStringList{"--export-parameters"} << 3 << ""
                                                     << "Missing value after '--export-parameters'";
        QTest::newRow("an argument of no option") << QStringList{"--company", "3", "--export-parameters", "x.json", "extra"} << 3
                                                  << "" << "unexpected argument 'extra'";
        // The database does not exist either, yet the expected refusal is the missing display with
        // code 3, not the failed connection with code 1.
        QTest::newRow("the screen without a display") << QStringList{"--database", "quaro_no_such_database"} << 3 << "" << "no display to open the screen on";
        // "--help" is taken here as the name of the database, so no help is printed and the run
        // goes on to the missing display.
        QTest::newRow("a value spelled like an option is a value")
            << QStringList{"--database", "--help"} << 3 << "" << "no display to open the screen on";
        QTest::newRow("no connection")
            << QStringList{"--database", "quaro_no_such_database", "--company", "3", "--export-parameters", "x.json"} << 1 << ""
            << "connection failed";
        // Needs a database that exists: with a false name the run would end with code 1 at the
        // connection, as in the row above, before the module is loaded.
        QTest::newRow("no module") << QStringList{"--database", "@db", "--library", "/nonexistent/lib.so", "--company", "3",
                                                  "--export-parameters", "x.json"}
                                   << 2 << "" << "cannot load the module /nonexistent/lib.so";
    }
    void commandLineWithoutDisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // Declared outside the if so that the database lasts until the host has run; rows without
        // "@db" do not pay for creating one.
        std::unique_ptr<FreshDb> db;
        if (args.contains(QStringLiteral("@db"))) {
            db = std::make_unique<FreshDb>();
            args.replaceInStrings(QStringLiteral("@db"), db->name());
        }
        QTemporaryDir pasta;
        // Turns the bare name into a path in the temporary directory, so a file written by mistake
        // lands there and the last check can find it.
        args.replaceInStrings(QStringLiteral("x.json"), pasta.filePath(QStringLiteral("x.json")));
        const Run run = runWithoutDisplay(args);
        QVERIFY2(run.ended && run.normalExit, qPrintable(run.all()));
        QVERIFY2(run.code == code, qPrintable(run.all()));
        if (out.isEmpty()) QVERIFY2(run.out.isEmpty(), qPrintable(run.all()));
        else QVERIFY2(run.out.contains(out), qPrintable(run.all()));
        if (err.isEmpty()) QVERIFY2(run.err.isEmpty(), qPrintable(run.all()));
        else QVERIFY2(run.err.contains(QStringLiteral("quaro_host: ")) && run.err.contains(err), qPrintable(run.all()));
        // No row may leave an export behind, whether it was refused at the command line or failed
        // later at the connection or the module.
        QVERIFY(!QFile::exists(pasta.filePath(QStringLiteral("x.json"))));
    }

    // The file operations without a display: an export, then its check against the same company,
    // which writes nothing; every message on standard error.
    void fileOperationsWithoutDisplay()
    {
        FreshDb db;
        auto c = db.connect();
        // A fingerprint of what an import could change: the hash of company 3's parameters,
        // followed by the number of history rows. A changed column alters the first part, an added
        // history row the second.
        const auto retrato = [&] {
            return scalar(c.get(), "select md5(to_jsonb(p)::text) from quaro_mat.parametro_materiais p where codigo_empresa = 3").toString()
                   + scalar(c.get(), "select count(*) from quaro_mat.historico_parametro").toString();
        };
        const QStringList login{"--conninfo", QString::fromUtf8(db.conninfo(QStringLiteral("quaro_admin")))};
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("empresa3.json"));

        Run run = runWithoutDisplay(login + QStringList{"--company", "3", "--export-parameters", arquivo});
        QVERIFY2(run.ended && run.normalExit && run.code == 0, qPrintable(run.all()));
        QVERIFY2(run.out.isEmpty() && run.err.contains(QStringLiteral("gravados em ") + arquivo), qPrintable(run.all()));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("\"formato\""));

        // Taken after the export, so that the comparison covers the check alone.
        const QString antes = retrato();
        run = runWithoutDisplay(login + QStringList{"--company", "3", "--import-parameters", arquivo, "--check-only", "--language", "2"});
        QVERIFY2(run.ended && run.normalExit && run.code == 0, qPrintable(run.all()));
        // Language 2 must give the message in Spanish, with the file's path and the company filled
        // in.
        QVERIFY2(run.out.isEmpty() && run.err.contains(QStringLiteral("El archivo %1 puede importarse en la empresa 3; no se grabó nada.").arg(arquivo)),
                 qPrintable(run.all()));
        QCOMPARE(retrato(), antes);
    }
};

// Creates an application object without a GUI, so the test itself needs no display; windows exist
// only in the host's process.
QTEST_GUILESS_MAIN(TestHostE2E)
#include "test_host_e2e.moc"

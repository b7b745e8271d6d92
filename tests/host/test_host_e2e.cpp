// The host program end to end (offscreen): it writes the handshake, loads the library, opens
// the screen, closes it after a moment and unloads the library.
#include "testdb.h"

#include <QProcess>
#include <QtTest>

using namespace quaro::test;

class TestHostE2E : public QObject {
    Q_OBJECT
private slots:
    void opensAndClosesTheScreen_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("expected");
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
        host.setProcessChannelMode(QProcess::MergedChannels);
        host.start(QUARO_HOST, QStringList{"--database", db.name(), "--company", "2", "--close-after", "300"} + args);
        QVERIFY(host.waitForFinished(60000));
        const QString output = QString::fromUtf8(host.readAll());
        QVERIFY2(host.exitStatus() == QProcess::NormalExit && host.exitCode() == 0, qPrintable(output));
        for (const QString& line : expected)
            QVERIFY2(output.contains("quaro_host: " + line + "\n"), qPrintable(output));
        // The handshake rows are private to the host's session: look at the table behind them.
        auto c = db.connect();
        QCOMPARE(scalar(c.get(), "select count(*) from quaro.quaro_session_sessao where name like '*BDE*%'").toInt(), 0);
    }

    // The host ends in every case: an error while the screen opens shows the error dialog, and
    // the host's timed close closes the screen and the dialog while the dialog's loop runs; after
    // LibExit and the unload, focus changes in the host's own window and its teardown reach no
    // code of the module.
    void hostAlwaysEnds_data()
    {
        QTest::addColumn<QString>("quebra");
        QTest::addColumn<QStringList>("args");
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
        if (!quebra.isEmpty()) exec(db.connect().get(), quebra);
        QProcess host;
        host.setProcessChannelMode(QProcess::MergedChannels);
        host.start(QUARO_HOST, QStringList{"--database", db.name(), "--close-after", "500", "--focus-after-unload"} + args);
        const bool ended = host.waitForFinished(60000);
        if (!ended) host.kill();
        const QString output = QString::fromUtf8(host.readAll());
        QVERIFY2(ended, qPrintable(output));
        QVERIFY2(host.exitStatus() == QProcess::NormalExit && host.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains("quaro_host: done\n"), qPrintable(output));
        QVERIFY2(output.contains("quaro_host: focus moved after unload\n"), qPrintable(output));
        if (!quebra.isEmpty()) QVERIFY2(output.contains("closing \"Mensagem\""), qPrintable(output));
    }
};

QTEST_GUILESS_MAIN(TestHostE2E)
#include "test_host_e2e.moc"

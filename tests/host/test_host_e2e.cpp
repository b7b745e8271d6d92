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
        auto c = db.connect();
        QCOMPARE(scalar(c.get(), "select count(*) from quaro.quaro_session where name like '*BDE*%'").toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(TestHostE2E)
#include "test_host_e2e.moc"

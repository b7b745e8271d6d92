// The typical request through the host program: open the screen, double click a company, change
// "Tamanho Máximo Anexo(Mega)", save with "Grava"; the list shows the saved value.
#include "testdb.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QtTest>

using namespace quaro::test;

class TestParametersHost : public QObject {
    Q_OBJECT
private slots:
    void alteraTamanhoMaximoAnexo()
    {
        FreshDb db;
        auto c = db.connect();
        const int antes = scalar(c.get(), "select tamanho_maximo_anexo from quaro_mat.parametro_materiais where codigo_empresa = 3").toInt();
        QVERIFY(antes != 37);
        QTemporaryFile roteiro;
        QVERIFY(roteiro.open());
        roteiro.write("dblclick DBGrid1 Empresa=3\n"
                      "page TabSheet5\n"
                      "type edtTamanhoAnexo 37\n"
                      "click B_Grava\n"
                      "print DBGrid1 TAMANHO_MAXIMO_ANEXO\n");
        roteiro.close();
        QProcess host;
        host.setProcessChannelMode(QProcess::MergedChannels);
        host.start(QUARO_HOST, {"--database", db.name(), "--company", "1", "--close-after", "200",
                                "--script", roteiro.fileName()});
        QVERIFY(host.waitForFinished(90000));
        const QString saida = QString::fromUtf8(host.readAll());
        QVERIFY2(host.exitStatus() == QProcess::NormalExit && host.exitCode() == 0, qPrintable(saida));
        QVERIFY2(saida.contains("quaro_host: script done\n"), qPrintable(saida));
        // The list (companies 1 and 3 have records) shows the new value on the company's row.
        QVERIFY2(saida.contains("quaro_host: DBGrid1 row 1 TAMANHO_MAXIMO_ANEXO=37\n"), qPrintable(saida));
        QCOMPARE(scalar(c.get(), "select tamanho_maximo_anexo from quaro_mat.parametro_materiais where codigo_empresa = 3").toInt(), 37);
    }
};

QTEST_GUILESS_MAIN(TestParametersHost)
#include "test_parameters_host.moc"

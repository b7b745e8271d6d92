// Banded report layout (no printer needed) and its PDF output.
#include "platform/i18n/FormatSettings.h"
#include "platform/report/BandedReport.h"
#include "platform/report/Visualizacao.h"

#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

using namespace quaro::report;

namespace {
// Only the number of rows and the description vary; the rest is fixed so that the tests can look
// for the exact texts. The first cell numbers the rows from 1.
ReportSpec relatorio(int rows, const QString& descricao)
{
    ReportSpec r;
    r.title = "Relação Inconsistências Contabilização";
    r.headerFields = {{"Empresa:", "EMPRESA A"}, {"Período:", "01/02/2024 a 01/02/2024"}};
    r.columns = {{"Empresa", 45, Qt::AlignRight}, {"Data", 55}, {"Descrição", 0, Qt::AlignLeft, true}};
    for (int i = 0; i < rows; ++i) r.rows << QStringList{QString::number(i + 1), "01/02/2024", descricao};
    r.footerLeft = "Quaro - Sistemas Corporativos - RB";
    r.emissao = "01/02/2024 10:00:00";
    return r;
}

// Drops the positions and keeps the texts, since the header and footer checks only ask whether a
// text is on the page.
QStringList texts(const Page& p)
{
    QStringList out;
    for (const TextItem& t : p.texts) out << t.text;
    return out;
}
} // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    void everyPageHasHeaderAndNumberedFooter()
    {
        const Layout l = layoutReport(relatorio(200, "curta"));
        // With a single page the loop could not show that the header and footer are repeated.
        QVERIFY(l.pages.size() > 1);
        int rows = 0;
        // The layout is measured in points: 19.05 mm is 19.05 * 72 / 25.4 = 54 points, so on an A4
        // page 842 points high the last row must end by 788. Each page needs at least one row, as
        // the check takes the last rectangle.
        for (int i = 0; i < l.pages.size(); ++i) {
            const QStringList t = texts(l.pages[i]);
            for (const QString& s : {"Relação Inconsistências Contabilização", "Empresa:", "EMPRESA A", "Período:",
                                     "Quaro - Sistemas Corporativos - RB", "Emissão: 01/02/2024 10:00:00"})
                QVERIFY2(t.contains(s), qPrintable(s));
            QVERIFY(t.contains(QStringLiteral("Pag.: %1").arg(i + 1)));
            rows += l.pages[i].rows.size();
            // Rows stay inside the printable area (bottom margin 19.05 mm).
            QVERIFY(l.pages[i].rowRects.last().bottom() <= l.paper.height() - 19.05 * 72 / 25.4);
        }
        // The rows of all pages add up to the 200 put in, so none is lost or repeated at a page
        // break.
        QCOMPARE(rows, 200);
        QCOMPARE(l.paper.toSize(), QPageSize(QPageSize::A4).size(QPageSize::Point));
    }

    void longDescriptionStretchesTheRow()
    {
        const Layout shortRow = layoutReport(relatorio(1, "curta"));
        const Layout longRow = layoutReport(relatorio(1, QString("Conta contábil não informada no lançamento. ").repeated(20)));
        const double h1 = shortRow.pages[0].rowRects[0].height();
        const double h2 = longRow.pages[0].rowRects[0].height();
        // The sentence repeated 20 times has to wrap, and the row must grow with it. The test
        // compares heights and not a number of lines.
        QVERIFY2(h2 > 4 * h1, qPrintable(QString("%1 vs %2").arg(h2).arg(h1)));
    }

    void printsToPdf()
    {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("r.pdf"));
        const Layout layout = layoutReport(relatorio(120, "texto"));
        QVERIFY(layout.pages.size() >= 2);
        // The file is read while the printer object still exists, so printReport() must have
        // finished the document by the time it returns.
        QVERIFY(printReport(layout, printer));
        QFile f(dir.filePath("r.pdf"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.startsWith("%PDF"));
        // The page tree of a PDF holds its number of pages under /Count, so this compares the
        // written file with the layout.
        QVERIFY(pdf.contains("/Count " + QByteArray::number(layout.pages.size())));
    }

    // A PDF that cannot be written is reported, also where an older file or a folder already is.
    void unwritablePdfIsReported()
    {
        QTemporaryDir dir;
        const Layout layout = layoutReport(relatorio(3, "texto"));
        // The folder nao/existe is not there and is not created. The next call gives the path of a
        // folder as the file. The third, with the same layout, succeeds, so the failures come from
        // the paths.
        QVERIFY(!salvaPdf(layout, dir.filePath("nao/existe/r.pdf")));
        QVERIFY(!salvaPdf(layout, dir.path()));
        QVERIFY(salvaPdf(layout, dir.filePath("r.pdf")));
        QVERIFY(QFileInfo(dir.filePath("r.pdf")).size() > 0);
    }

    void thousandSeparators_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("text");
        // Below a thousand no separator appears; from there on a dot is set every three digits
        // from the right, so 1234567 becomes 1.234.567. No module is loaded here, so the dot does
        // not depend on ModuleLoad().
        QTest::newRow("small") << qint64(7) << "7";
        QTest::newRow("thousands") << qint64(1234) << "1.234";
        QTest::newRow("millions") << qint64(1234567) << "1.234.567";
    }
    void thousandSeparators()
    {
        QFETCH(qint64, n);
        QFETCH(QString, text);
        QCOMPARE(quaro::i18n::formatThousands(n), text);
    }
};

QTEST_MAIN(TestReport)
#include "test_report.moc"

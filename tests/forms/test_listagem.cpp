// The listings of both generations built from real grids over a table of the test database:
// columns placed left to right, the landscape switch (once) with the footer moved, columns left out
// and a narrower later one kept, hidden columns and alignments per kind of grid, empty datasets,
// the company logo, the pages rendered to PDF (text read back with poppler's pdftotext), the
// preview opened from the list form, and the CSV export. The parameters list screen printed and
// exported through its preview, read back row by row.
#include "../parameters/editor_modal.h"
#include "../parameters/parametros_ambiente.h"
#include "scripteddialogs.h"
#include "telas.h"
#include "testdb.h"
#include "framework/C_EntryGrid2.h"
#include "framework/ListagemIntf.h"
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "parameters/U_Parametros_Materiais.h"
#include "platform/db/Connection.h"
#include "platform/i18n/LangDispatcher.h"
#include "platform/report/Csv.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/GroupedView.h"

#include <QAction>
#include <QBuffer>
#include <QHeaderView>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

using namespace quaro::test;
using namespace quaro::report;
using quaro::db::Query;
using quaro::ui::DBGrid;

namespace {

// Row n is derived from its key, so an expected text can be worked out from the number: row 1 has
// valor 1.50 and ativo false, row 2 has 3.00 and true, row 119 has 178.50. The texts, page counts
// and CSV rows checked below rest on these formulas and on the 120 rows.
const char* kSetup = R"SQL(
CREATE TABLE public.item (codigo integer PRIMARY KEY, nome varchar(40), valor numeric(10,2), data date, obs text,
                          ativo boolean, c7 text, c8 text);
INSERT INTO public.item
  SELECT n, 'Item ' || n, n * 1.5, date '2024-01-01' + n, 'obs ' || n, n % 2 = 0, 'x', 'y'
    FROM generate_series(1, 120) n;
)SQL";

// A database with the item table and an open module connection named Data_Base, the name the
// queries below ask for. Members are destroyed in reverse order, so both connections go before db.
// A test declares this first, so that its queries and grids are gone before the connection is.
struct Ambiente {
    FreshDb db;
    PgConnPtr outra;
    std::unique_ptr<quaro::db::Connection> conn;
    Ambiente()
    {
        // A plain server connection beside the module's own. It creates the table before the
        // module connects, and the tests use it later to change rows and the company logo behind
        // the module's back.
        outra = db.connect();
        exec(outra.get(), QString::fromUtf8(kSetup));
        conn = std::make_unique<quaro::db::Connection>();
        conn->setDatabaseName(QStringLiteral("Data_Base"));
        conn->setParams({QStringLiteral("DATABASE NAME=") + db.name()});
        conn->open();
    }
};

// Opens the query before returning it. The condition goes into the SQL as written: the default
// gives rows 1 to 3, "false" gives the fields with no rows and "true" gives all 120. The ORDER BY
// is what lets the tests compare rows by position.
std::unique_ptr<Query> consulta(const QString& where = QStringLiteral("codigo <= 3"))
{
    auto q = std::make_unique<Query>();
    q->setDatabaseName(QStringLiteral("Data_Base"));
    q->setSql(QStringLiteral("SELECT codigo, nome, valor, data, obs, ativo, c7, c8 FROM item WHERE ") + where
              + QStringLiteral(" ORDER BY codigo"));
    q->open();
    return q;
}

// The same order as the select list in consulta(), because grade() takes field i for width i and
// the table view test expects these names as its titles. A grid can therefore declare at most
// eight widths.
const QStringList kCampos{"codigo", "nome", "valor", "data", "obs", "ativo", "c7", "c8"};

// A data grid with one declared column per width (fields in table order, titles A, B, C ...).
std::unique_ptr<DBGrid> grade(Query* q, const QList<int>& larguras, const QList<bool>& visiveis = {})
{
    // Columns past the end of visiveis count as visible, so the default empty list shows them all.
    // The grid works on the caller's query, which is why the tests declare the query before the
    // grid and so destroy it after.
    auto g = std::make_unique<DBGrid>();
    g->setDataSet(q);
    QVector<DBGrid::Column> colunas;
    for (int i = 0; i < larguras.size(); ++i)
        colunas.append({kCampos[i], QString(QChar(u'A' + i)), larguras[i], visiveis.value(i, true)});
    g->setColumns(colunas);
    return g;
}

// The listing of a generation built from a data grid.
std::unique_ptr<TRelatorioPadrao> listagem(int geracao, DBGrid* g)
{
    // Generation 1 has its own class and any other number gives generation 5. The listing is
    // already built when it is returned, so a test can read its bands at once and needs Prepara()
    // only for the pages.
    if (geracao == 1) {
        auto l = std::make_unique<TF_Listagem>();
        l->CriaRelatorio(g);
        return l;
    }
    auto l = std::make_unique<TF_Listagem5>();
    l->CriaRelatorio(g);
    return l;
}

// Reads the column header band in the order its elements were added. A column the listing left out
// has no element there, so the result shows both which columns were kept and their order.
QStringList titulos(const RelatorioBandas& r)
{
    QStringList out;
    for (const Elemento& e : r.banda(TipoBanda::CabecalhoColunas)->elementos) out << e.texto;
    return out;
}

// Left edges in report units, in the same order as titulos(), so the two lists can be checked side
// by side.
QList<double> lefts(const RelatorioBandas& r)
{
    QList<double> out;
    for (const Elemento& e : r.banda(TipoBanda::CabecalhoColunas)->elementos) out << e.left;
    return out;
}

// Alignment letters of the titles and data texts: L, R or C.
QString alinhamentos(const RelatorioBandas& r, TipoBanda banda)
{
    // Right is tested first, then horizontal centre, and whatever remains counts as L, including
    // an element with no horizontal flag set. One letter per element makes a whole band comparable
    // with a single string.
    QString out;
    for (const Elemento& e : r.banda(banda)->elementos)
        out += (e.alinhamento & Qt::AlignRight) ? u'R' : (e.alinhamento & Qt::AlignHCenter) ? u'C' : u'L';
    return out;
}

// The name must belong to an element of the report, since the element found is read directly.
double left(TRelatorioPadrao& r, const char* nome) { return r.Report.elemento(QString::fromLatin1(nome))->left; }

QStringList textos(const Page& p)
{
    QStringList out;
    for (const TextItem& t : p.texts) out << t.text;
    return out;
}

// Text and page count of a PDF file, read by poppler.
struct Pdf {
    QString texto;
    // Stays at -1 until pdfinfo reports a page count, so a tool that did not run cannot be taken
    // for a document with no pages.
    int paginas = -1;
    QSizeF tamanho;
};
Pdf lePdf(const QString& arquivo)
{
    Pdf out;
    QProcess p;
    // The -layout option keeps the cells of a printed row on one text line, which the row checks
    // rely on, and the final "-" sends the text to standard output. If the tool does not finish in
    // 30 seconds or ends with an error, the result keeps its default values.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return out;
    out.texto = QString::fromUtf8(p.readAllStandardOutput());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {arquivo});
    info.waitForFinished(30000);
    for (const QString& l : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (l.startsWith(QLatin1String("Pages:"))) out.paginas = l.mid(6).trimmed().toInt();
        if (l.startsWith(QLatin1String("Page size:"))) {
            // The size line reads like "595 x 842 pts": split at the blanks, part 0 is the width,
            // part 1 the "x" and part 2 the height. A missing part becomes 0 instead of failing.
            const QStringList p2 = l.mid(10).trimmed().split(QLatin1Char(' '));
            out.tamanho = QSizeF(p2.value(0).toDouble(), p2.value(2).toDouble());
        }
    }
    return out;
}

// The rows of a CSV file written by the module: the byte order mark, then lines ended by CR LF.
QStringList leCsv(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    // A wrong start or end comes back as one marker row, so the comparison fails with a message
    // that tells the cause. A file that cannot be opened gives an empty list instead.
    if (!bytes.startsWith("\xEF\xBB\xBF") || !bytes.endsWith("\r\n")) return {QStringLiteral("<sem BOM ou CR LF>")};
    // The three bytes of the mark are dropped before decoding, or they would stick to the first
    // title. The last row also ends in CR LF, so skipping empty parts removes the blank piece
    // after it.
    return QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// The preview's file question answered with a fixed name per extension (.pdf, .csv) in `pasta`,
// for as long as it lives.
struct ArquivosDaVisualizacao {
    explicit ArquivosDaVisualizacao(const QString& pasta)
    {
        // The current question function is kept and put back by the destructor, so the replacement
        // does not outlive the test. The lambda stores into this object through its pointer, so
        // the object has to stay where it was created.
        anterior = quaro::framework::perguntaArquivo();
        quaro::framework::perguntaArquivo() = [pasta, this](QWidget*, const QString&, const QString& sugestao,
                                                            const QString& filtro) {
            sugestoes << sugestao;
            // The filter text tells which of the two exports is asking. The suggested name is only
            // recorded, for tests that check it, and does not affect the answer.
            return QDir(pasta).filePath(filtro.contains(QLatin1String("*.pdf")) ? QStringLiteral("listagem.pdf")
                                                                                : QStringLiteral("listagem.csv"));
        };
    }
    ~ArquivosDaVisualizacao() { quaro::framework::perguntaArquivo() = anterior; }
    quaro::framework::PerguntaArquivo anterior;
    QStringList sugestoes;
};

// Runs the preview a click opens; drive() acts on it while it is shown.
bool comVisualizacao(const std::function<void()>& abre, const std::function<void(QPrintPreviewDialog&)>& drive)
{
    bool viu = false;
    // The timer is set before abre() because the preview is modal: abre() does not return until it
    // closes, so drive() has to run from the event loop of the dialog. abre() must therefore be a
    // call that opens the preview and waits for it.
    QTimer::singleShot(0, [&] {
        QPrintPreviewDialog* p = nullptr;
        (void)QTest::qWaitFor([&] {
            p = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            return p && p->isVisible();
        });
        // When no preview appears within the wait, viu stays false and the caller's QVERIFY fails,
        // and drive() is not run.
        if (!p) return;
        viu = true;
        drive(*p);
        // Closing the preview ends its modal loop and lets abre() return. The visibility test
        // covers a drive() that has already closed it.
        if (p->isVisible()) p->reject();
    });
    abre();
    return viu;
}

// A small list form over five rows, enough to take the print button through the real form code.
// Its window title is what the tests find again in the preview title, "Listagem Itens", and in the
// suggested file names.
class TF_Itens : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Itens(QWidget* parent = nullptr) : TF_EntryGrid2(parent)
    {
        setWindowTitle(QStringLiteral("Itens"));
        Q_Item = new Query(this);
        Q_Item->setDatabaseName(QStringLiteral("Data_Base"));
        Q_Item->setSql(QStringLiteral("SELECT codigo, nome, valor FROM item WHERE codigo <= 5 ORDER BY codigo"));
        MainTable = Q_Item;
        DBGrid1 = new DBGrid(clientArea());
        DBGrid1->setDataSet(Q_Item);
        DBGrid1->addColumn(QStringLiteral("codigo"), QStringLiteral("Código"), 60);
        DBGrid1->addColumn(QStringLiteral("nome"), QStringLiteral("Nome"), 200);
        clientLayout()->addWidget(DBGrid1);
        // The tests press this button with click(), which does nothing on a disabled Qt button.
        B_Print->setEnabled(true);
    }
    void B_PrintClick() override
    {
        // The base handler takes no argument, so the grid to print is set in Grid before it is
        // called.
        Grid = DBGrid1;
        TF_EntryGrid2::B_PrintClick();
    }
    Query* Q_Item;
    DBGrid* DBGrid1;
};

} // namespace

class TestListagem : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test and every data row. The print hook is global, so it is emptied here,
    // and the tests that open a preview call RegistraListagens() themselves.
    void cleanup() { quaro::framework::setImprimeListagem({}); }

    // --- columns and the page -------------------------------------------------------------------

    void colunasEPaisagem_data()
    {
        QTest::addColumn<QList<int>>("larguras");
        QTest::addColumn<QStringList>("titulosEsperados");
        QTest::addColumn<QList<double>>("leftsEsperados");
        QTest::addColumn<bool>("paisagem");
        // A column starts 10 units after the end of the one before, the first at 1: 1 + 60 + 10 =
        // 71, then 71 + 200 + 10 = 281. The last one ends at 361, well inside the 718 units of the
        // portrait band.
        QTest::newRow("fits the portrait page") << QList<int>{60, 200, 80} << QStringList{"A", "B", "C"}
                                                << QList<double>{1, 71, 281} << false;
        // 1 + 717 = 718 is exactly the portrait width and still fits. In the next row 1 + 718 =
        // 719 passes it, and the page turns.
        QTest::newRow("exactly the portrait band") << QList<int>{717} << QStringList{"A"} << QList<double>{1} << false;
        QTest::newRow("one unit more turns the page") << QList<int>{718} << QStringList{"A"} << QList<double>{1} << true;
        // The third column would end at 621 + 300 = 921, past 718, so the page turns to 1047
        // units. The fourth, at 931, would end at 1331 and is left out without using up space, so
        // the fifth takes the same 931 and ends at 1031.
        QTest::newRow("landscape once, a wide column left out, a narrower one kept")
            << QList<int>{300, 300, 300, 400, 100} << QStringList{"A", "B", "C", "E"}
            << QList<double>{1, 311, 621, 931} << true;
        // The first column would end at 1101, past even 1047, so it is left out. The page stays
        // landscape although the remaining column would fit portrait, and that column starts at 1
        // as if it were the first.
        QTest::newRow("too wide even in landscape") << QList<int>{1100, 50} << QStringList{"B"} << QList<double>{1} << true;
    }
    void colunasEPaisagem()
    {
        QFETCH(QList<int>, larguras);
        QFETCH(QStringList, titulosEsperados);
        QFETCH(QList<double>, leftsEsperados);
        QFETCH(bool, paisagem);
        Ambiente a;
        auto q = consulta();
        auto g = grade(q.get(), larguras);
        // Both generations are built from the same grid and must agree on columns, positions and
        // page. They differ here only in where the footer items stand.
        for (int geracao : {1, 5}) {
            std::unique_ptr<TRelatorioPadrao> r = listagem(geracao, g.get());
            QCOMPARE(titulos(r->Report), titulosEsperados);
            QCOMPARE(lefts(r->Report), leftsEsperados);
            QCOMPARE(r->Report.paisagem, paisagem);
            QCOMPARE(r->Report.larguraBanda(), paisagem ? 1047.0 : 718.0);
            // Data texts under their titles, of the same width.
            const QList<Elemento>& dados = r->Report.banda(TipoBanda::Detalhe)->elementos;
            const QList<Elemento>& rotulos = r->Report.banda(TipoBanda::CabecalhoColunas)->elementos;
            QCOMPARE(dados.size(), rotulos.size());
            for (int i = 0; i < dados.size(); ++i) {
                QCOMPARE(dados[i].left, rotulos[i].left);
                QCOMPARE(dados[i].width, rotulos[i].width);
                QVERIFY(rotulos[i].negrito);
            }
            // The footer's issue and page items move right by 328, once.
            const double deslocamento = paisagem ? 328 : 0;
            // The landscape band is 329 units wider (1047 against 718), but the footer items move
            // by 328. For example QRSysData1 of the first generation goes from 496 to 824. A
            // second move for a later wide column would show here as 1152.
            if (geracao == 1) {
                QCOMPARE(left(*r, "QRLabel5"), 435 + deslocamento);
                QCOMPARE(left(*r, "QRSysData1"), 496 + deslocamento);
                QCOMPARE(left(*r, "QRLabel6"), 624 + deslocamento);
                QCOMPARE(left(*r, "QRSysData2"), 676 + deslocamento);
            } else {
                QCOMPARE(left(*r, "QRLabel5"), 393 + deslocamento);
                QCOMPARE(left(*r, "QRSysData1"), 451 + deslocamento);
                QCOMPARE(left(*r, "QRLabel6"), 624 + deslocamento);
                QCOMPARE(left(*r, "QRSysData2"), 672 + deslocamento);
            }
            const Layout layout = r->Prepara();
            // The switch must also reach the paper the pages are laid out on, not just the
            // paisagem flag and the band width.
            QCOMPARE(layout.paper.width() > layout.paper.height(), paisagem);
            // Every printed column stays inside the band.
            for (const Elemento& e : rotulos) QVERIFY(e.direita() <= r->Report.larguraBanda());
        }
    }

    // Hidden columns follow four separate rules: the first generation leaves them out of a data
    // grid, generation 5 keeps them, and generation 5 also keeps them from a table view but leaves
    // them out of a banded view. Making these rules uniform would break this test.
    void colunasOcultasPorTipoDeGrade()
    {
        Ambiente a;
        auto q = consulta();
        // Data grid with "nome" hidden.
        auto g = grade(q.get(), {60, 200, 80}, {true, false, true});
        TF_Listagem l1;
        l1.CriaRelatorio(g.get());
        QCOMPARE(titulos(l1.Report), (QStringList{"A", "C"}));
        TF_Listagem5 l5;
        l5.CriaRelatorio(g.get());
        QCOMPARE(titulos(l5.Report), (QStringList{"A", "B", "C"}));
        // The hidden column keeps its declared 200 units, so C stands at 281 exactly as if all
        // three were visible.
        QCOMPARE(lefts(l5.Report), (QList<double>{1, 71, 281}));

        // Table view with "nome" hidden: taken all the same.
        QTableView tv;
        quaro::ui::DatasetModel modelo(q.get());
        tv.setModel(&modelo);
        // Eight columns of 50 units with gaps of 10 end at 471, inside the portrait band, so none
        // is missing for lack of room and the check sees only the effect of hiding.
        for (int i = 0; i < modelo.columnCount(); ++i) tv.setColumnWidth(i, 50);
        tv.setColumnHidden(1, true);
        TF_Listagem5 lt;
        lt.CriaRelatorioTV(&tv);
        QCOMPARE(titulos(lt.Report), kCampos);

        // Banded view with "nome" hidden: left out.
        quaro::ui::GroupedView bv;
        bv.setQuery(q.get());
        std::vector<quaro::ui::GroupedColumn> colunas;
        for (const char* c : {"codigo", "nome", "valor"}) {
            quaro::ui::GroupedColumn gc;
            gc.field = QString::fromLatin1(c);
            // The upper case caption differs from the field name, so the titles checked below
            // prove that the caption is what gets printed.
            gc.caption = gc.field.toUpper();
            gc.width = 90;
            colunas.push_back(gc);
        }
        bv.setColumns(colunas);
        bv.setColumnHidden(1, true);
        TF_Listagem5 lb;
        lb.CriaRelatorioBDTV(&bv);
        QCOMPARE(titulos(lb.Report), (QStringList{"CODIGO", "VALOR"}));
        // The hidden column takes no room here: VALOR starts at 1 + 90 + 10 = 101.
        QCOMPARE(lefts(lb.Report), (QList<double>{1, 101}));
    }

    void alinhamentosPorGeracao()
    {
        Ambiente a;
        auto q = consulta();
        // codigo, nome, valor, data, ativo
        auto g = grade(q.get(), {40, 80, 60, 70, 0, 40});
        // The centred header tells the generations apart: the titles of the first come out centred
        // over data aligned by type, while those of generation 5 take the alignment of their data.
        g->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
        TF_Listagem l1;
        l1.CriaRelatorio(g.get());
        QCOMPARE(alinhamentos(l1.Report, TipoBanda::CabecalhoColunas), QStringLiteral("CCCCCC"));
        // Six letters for six columns: the fifth is obs, declared with width 0 and still part of
        // the listing. Only the numbers, codigo and valor, go to the right; texts, the date and
        // the flag go left.
        QCOMPARE(alinhamentos(l1.Report, TipoBanda::Detalhe), QStringLiteral("RLRLLL"));
        TF_Listagem5 l5;
        l5.CriaRelatorio(g.get());
        QCOMPARE(alinhamentos(l5.Report, TipoBanda::CabecalhoColunas), QStringLiteral("RLRLLL"));
        QCOMPARE(alinhamentos(l5.Report, TipoBanda::Detalhe), QStringLiteral("RLRLLL"));
        // From a view, texts and dates go right too; the flag stays left.
        QTableView tv;
        quaro::ui::DatasetModel modelo(q.get());
        tv.setModel(&modelo);
        for (int i = 0; i < modelo.columnCount(); ++i) tv.setColumnWidth(i, 60);
        TF_Listagem5 lt;
        lt.CriaRelatorioTV(&tv);
        // All eight fields are taken here, and the single L in sixth place is ativo.
        QCOMPARE(alinhamentos(lt.Report, TipoBanda::Detalhe), QStringLiteral("RRRRRLRR"));
        QCOMPARE(alinhamentos(lt.Report, TipoBanda::CabecalhoColunas), QStringLiteral("RRRRRLRR"));
    }

    // Without a dataset CriaRelatorio() leaves the bands empty and DataSet unset, and Prepara()
    // then answers with no pages instead of failing.
    void gradeSemDatasetNaoMontaNada()
    {
        DBGrid g;
        TF_Listagem l;
        l.CriaRelatorio(&g);
        QVERIFY(l.Report.banda(TipoBanda::CabecalhoColunas)->elementos.isEmpty());
        QVERIFY(!l.DataSet);
        QVERIFY(l.Prepara().pages.isEmpty());
    }

    // --- data, pages and PDF ----------------------------------------------------------------------

    void semLinhasPorGeracao()
    {
        Ambiente a;
        auto q = consulta(QStringLiteral("false"));
        auto g = grade(q.get(), {60, 200});
        QTemporaryDir pasta;
        TF_Listagem l1;
        l1.CriaRelatorio(g.get());
        l1.QRLabel1().texto = QStringLiteral("Listagem Vazia");
        // The first generation lays out no page for an empty result, not even one with its title,
        // yet saving it still reports success. Generation 5, below, prints one page with the
        // title, the column titles and the footer.
        QVERIFY(l1.Prepara().pages.isEmpty());
        QVERIFY(l1.SalvaPdf(pasta.filePath("g1.pdf")));
        QCOMPARE(lePdf(pasta.filePath("g1.pdf")).texto.trimmed(), QString());

        TF_Listagem5 l5;
        l5.CriaRelatorio(g.get());
        l5.QRLabel1().texto = QStringLiteral("Listagem Vazia");
        const Layout layout = l5.Prepara();
        QCOMPARE(layout.pages.size(), 1);
        QVERIFY(layout.pages[0].rows.isEmpty());
        const QStringList t = textos(layout.pages[0]);
        // contains() on a string list compares whole items, so each of these must be a text
        // element of its own, down to the leading blank of the footer line and the bare page
        // number.
        for (const char* esperado : {"Listagem Vazia", "A", "B", " QUARO - Sistemas Corporativos", "Emissão:", "Página:", "1"})
            QVERIFY2(t.contains(QString::fromUtf8(esperado)), esperado);
        QVERIFY(l5.SalvaPdf(pasta.filePath("g5.pdf")));
        const Pdf pdf = lePdf(pasta.filePath("g5.pdf"));
        QCOMPARE(pdf.paginas, 1);
        QVERIFY(pdf.texto.contains(QStringLiteral("Listagem Vazia")));
        QVERIFY(pdf.texto.contains(QStringLiteral("Emissão:")));
    }

    void paginasEPdf_data()
    {
        QTest::addColumn<int>("geracao");
        QTest::addColumn<QList<int>>("larguras");
        QTest::addColumn<int>("paginas");
        QTest::addColumn<bool>("paisagem");
        // Portrait body: 1046 units less page header, column header and footer.
        QTest::newRow("first generation, portrait") << 1 << QList<int>{60, 200, 80} << 2 << false;   // 945 / 14 = 67 a page
        // The 120 rows fill pages of 44, 44 and 32 here. In the portrait case above they split
        // into 67 and 53.
        QTest::newRow("first generation, landscape") << 1 << QList<int>{300, 300, 300} << 3 << true;  // 617 / 14 = 44
        // Taller rows leave 54 to a page, so the rows split into 54, 54 and 12 and need a third
        // page where the first generation needs two.
        QTest::newRow("generation 5, portrait") << 5 << QList<int>{60, 200, 80} << 3 << false;       // 927 / 17 = 54
    }
    void paginasEPdf()
    {
        QFETCH(int, geracao);
        QFETCH(QList<int>, larguras);
        QFETCH(int, paginas);
        QFETCH(bool, paisagem);
        Ambiente a;
        auto q = consulta(QStringLiteral("true"));
        auto g = grade(q.get(), larguras);
        std::unique_ptr<TRelatorioPadrao> r = listagem(geracao, g.get());
        r->QRLabel1().texto = QStringLiteral("Listagem Itens");
        // A fixed moment makes the footer text predictable, and the single-digit hour, minute and
        // second show that they are padded to "09:05:07".
        r->Emissao = QDateTime(QDate(2026, 12, 15), QTime(9, 5, 7));
        const Layout layout = r->Prepara();
        QCOMPARE(layout.pages.size(), paginas);
        // Every row once, in order, each page full but the last.
        QList<int> linhas;
        // Each page lists the zero-based numbers of the dataset rows it holds. Joined in page
        // order they must read 0 to 119, which rules out a row lost or repeated at a page break.
        for (const Page& p : layout.pages) linhas << p.rows;
        QCOMPARE(linhas.size(), 120);
        for (int i = 0; i < 120; ++i) QCOMPARE(linhas[i], i);
        // Only the pages between the first and the last are compared here, so a two-page listing
        // skips the loop. The last page is checked separately because it may be shorter.
        for (int i = 1; i + 1 < layout.pages.size(); ++i) QCOMPARE(layout.pages[i].rows.size(), layout.pages[0].rows.size());
        QVERIFY(layout.pages.last().rows.size() <= layout.pages[0].rows.size());
        // Rows end above the footer.
        const Page& p1 = layout.pages.first();
        double rodape = 1e9;
        for (const TextItem& t : p1.texts)
            if (t.text.startsWith(QLatin1String("Emissão"))) rodape = t.rect.top();
        // Vertical positions grow downwards, so the bottom of the last row must not pass the top
        // of the issue label.
        QVERIFY(p1.rowRects.last().bottom() <= rodape);
        // The data grid shows the query's cells as the grid does.
        QVERIFY(textos(p1).contains(QStringLiteral("Item 1")));
        QVERIFY(textos(p1).contains(QStringLiteral("1,5")));

        QTemporaryDir pasta;
        QVERIFY(r->SalvaPdf(pasta.filePath("l.pdf")));
        const Pdf pdf = lePdf(pasta.filePath("l.pdf"));
        QCOMPARE(pdf.paginas, paginas);
        QCOMPARE(pdf.tamanho.width() > pdf.tamanho.height(), paisagem);
        // The title, the issue moment and the page label appear once on each page, so their counts
        // must equal the number of pages.
        QCOMPARE(pdf.texto.count(QStringLiteral("Listagem Itens")), paginas);
        QCOMPARE(pdf.texto.count(QStringLiteral("15/12/2026 09:05:07")), paginas);
        QCOMPARE(pdf.texto.count(QStringLiteral("Página:")), paginas);
        // The blank after "Item 1" keeps it from matching "Item 10" or "Item 100". The value 178,5
        // belongs to row 119 (119 x 1.5), close to the end of the data.
        for (const char* v : {"Item 1 ", "Item 120", "178,5", "QUARO - Sistemas Corporativos"})
            QVERIFY2(pdf.texto.contains(QString::fromUtf8(v)), v);
        // The pages in order, the last row on the last page.
        const QStringList folhas = pdf.texto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY(folhas.last().contains(QStringLiteral("Item 120")));
        QVERIFY(!folhas.first().contains(QStringLiteral("Item 120")));
    }

    void logotipoDaEmpresaUmaVez()
    {
        Ambiente a;
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(Qt::red);
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
        // The image goes in as hexadecimal digits that the server decodes, so its bytes need no
        // quoting inside the SQL text.
        exec(a.outra.get(), QStringLiteral("UPDATE quaro_fis.empresa SET logotipo = decode('%1', 'hex') WHERE codigo_empresa = 1")
                                .arg(QString::fromLatin1(png.toHex())));
        auto q = consulta();
        auto g = grade(q.get(), {60});
        TF_Listagem l;
        l.CriaRelatorio(g.get());
        const Layout layout = l.Prepara();
        QCOMPARE(layout.pages[0].images.size(), 1);
        // The layout keeps the picture at its own 20 x 10 pixels; only the rectangle it is drawn
        // into has the size of the place on the page.
        QCOMPARE(layout.pages[0].images[0].image.size(), QSize(20, 10));
        // Stretched into the image's place: 146 x 41 units at 2, 2 inside the 10 mm margins.
        const QRectF r = layout.pages[0].images[0].rect;
        // The rectangle is in points and is divided back into report units. 146 x 41 is not the 2
        // to 1 shape of the picture, so the proportions are not kept.
        QCOMPARE(qRound(r.width() / kPontosPorUnidade), 146);
        QCOMPARE(qRound(r.height() / kPontosPorUnidade), 41);
        QCOMPARE(l.QRImage1().tag, 1);
        // Loaded once per report: a logo removed later does not go away from it.
        exec(a.outra.get(), "UPDATE quaro_fis.empresa SET logotipo = NULL");
        QCOMPARE(l.Prepara().pages[0].images.size(), 1);
        // Without a logo nothing is drawn and nothing is said.
        ScopedDialogs dlg;
        TF_Listagem5 l5;
        l5.CriaRelatorio(g.get());
        QVERIFY(l5.Prepara().pages[0].images.isEmpty());
        QVERIFY(dlg->asked.isEmpty());
    }

    // A grid names its fields as the screen declares them ("CODIGO"); the server answers in lower
    // case. The listing finds them all the same, in its pages and its CSV.
    void camposSemDiferencaDeCaixa()
    {
        Ambiente a;
        auto q = consulta();
        DBGrid g;
        g.setDataSet(q.get());
        g.setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), 60, true},
                      {QStringLiteral("Nome"), QStringLiteral("Nome"), 200, true},
                      {QStringLiteral("VALOR"), QStringLiteral("Valor"), 80, true}});
        for (int geracao : {1, 5}) {
            std::unique_ptr<TRelatorioPadrao> r = listagem(geracao, &g);
            const QStringList t = textos(r->Prepara().pages.first());
            for (const char* v : {"Item 1", "Item 3", "1,5", "4,5"}) QVERIFY2(t.contains(QString::fromUtf8(v)), v);
            // TextoCsv() returns the text without a byte order mark, with a decimal comma,
            // semicolons and CR LF after the last row too. The stored 3.00 is written as 3.
            QCOMPARE(r->TextoCsv(), QStringLiteral("Código;Nome;Valor\r\n1;Item 1;1,5\r\n2;Item 2;3\r\n3;Item 3;4,5\r\n"));
        }
    }

    // Flags in the reader's language, numbers never in exponent form, on the page and in the CSV.
    void flagsENumerosComoSeLeem_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("sim");
        QTest::addColumn<QString>("nao");
        QTest::newRow("Portuguese") << int(quaro::i18n::Portuguese) << "Sim" << "Não";
        QTest::newRow("Spanish") << int(quaro::i18n::Spanish) << "Sí" << "No";
        QTest::newRow("English") << int(quaro::i18n::English) << "Yes" << "No";
    }
    void flagsENumerosComoSeLeem()
    {
        QFETCH(int, idioma);
        QFETCH(QString, sim);
        QFETCH(QString, nao);
        Ambiente a;
        // 1e20 and 0.00001 are values that common number formatting turns into exponent form. The
        // others check a large negative with a fraction and a numeric with three decimals.
        exec(a.outra.get(), "CREATE TABLE public.medida (codigo integer, ativo boolean, grande double precision,"
                            " pequeno double precision, valor numeric);"
                            "INSERT INTO public.medida VALUES (1, true, 1e20, 0.00001, 0.1),"
                            " (2, false, -123456789012.5, 2.5, 1234567.125)");
        quaro::i18n::LangDispatcher linguas;
        // The language is set before the listing is built, so the flag words are asked for in the
        // language under test.
        linguas.setActiveLanguage(idioma);
        Query q;
        q.setDatabaseName(QStringLiteral("Data_Base"));
        q.setSql(QStringLiteral("SELECT ativo, grande, pequeno, valor FROM medida ORDER BY codigo"));
        q.open();
        DBGrid g;
        g.setDataSet(&q);
        g.setColumns({{QStringLiteral("ativo"), QStringLiteral("A"), 60, true},
                      {QStringLiteral("grande"), QStringLiteral("B"), 200, true},
                      {QStringLiteral("pequeno"), QStringLiteral("C"), 80, true},
                      {QStringLiteral("valor"), QStringLiteral("D"), 80, true}});
        TF_Listagem l;
        l.CriaRelatorio(&g);
        // Only the flag word depends on the language. The decimal comma is expected in English as
        // well, and no thousands separators are added.
        const QStringList linha1{sim, QStringLiteral("100000000000000000000"), QStringLiteral("0,00001"), QStringLiteral("0,1")};
        const QStringList linha2{nao, QStringLiteral("-123456789012,5"), QStringLiteral("2,5"), QStringLiteral("1234567,125")};
        QCOMPARE(l.TextoCsv(), QStringLiteral("A;B;C;D\r\n") + linha1.join(';') + QStringLiteral("\r\n") + linha2.join(';')
                                   + QStringLiteral("\r\n"));
        const QStringList t = textos(l.Prepara().pages.first());
        for (const QString& v : linha1 + linha2) QVERIFY2(t.contains(v), qPrintable(v));
    }

    // --- CSV ----------------------------------------------------------------------------------------

    // What a spreadsheet would run as a formula is written as text; plain numbers stay numbers.
    void csvProtegeFormulas_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("campo");
        QTest::newRow("equals") << "=SOMA(A1)" << "'=SOMA(A1)";
        QTest::newRow("plus") << "+55 11 9999" << "'+55 11 9999";
        QTest::newRow("minus, not a number") << "-2+3" << "'-2+3";
        QTest::newRow("at") << "@SUM(A1)" << "'@SUM(A1)";
        QTest::newRow("leading tab") << "\t=1+1" << "'\t=1+1";
        // Two rules meet here: the leading carriage return calls for the apostrophe, and a line
        // break inside a field calls for quotes. The apostrophe goes inside the quotes.
        QTest::newRow("leading carriage return") << "\r=1+1" << "\"'\r=1+1\"";
        QTest::newRow("negative number") << "-5" << "-5";
        // A minus sign alone does not call for the apostrophe: text that reads as a number with
        // point separators and a decimal comma stays as it is, while "-2+3" above gets one.
        QTest::newRow("negative number with separators") << "-1.234,50" << "-1.234,50";
        QTest::newRow("equals inside") << "a=b" << "a=b";
        // The blank comes first, so no apostrophe is added. The field is quoted instead, which
        // keeps the blank as part of the value.
        QTest::newRow("blank before equals") << " =1" << "\" =1\"";
    }
    void csvProtegeFormulas()
    {
        QFETCH(QString, valor);
        QFETCH(QString, campo);
        QCOMPARE(quaro::report::campoCsv(valor), campo);
        // Through a listing of a text column.
        Ambiente a;
        auto q = std::make_unique<Query>();
        q->setDatabaseName(QStringLiteral("Data_Base"));
        q->setSql(QStringLiteral("SELECT CAST(:V AS text) nome"));
        // The value goes in as a parameter, so tabs, carriage returns and signs reach the listing
        // unchanged, without SQL quoting.
        q->paramByName(QStringLiteral("V")).setAsString(valor);
        q->open();
        auto g = std::make_unique<DBGrid>();
        g->setDataSet(q.get());
        g->setColumns({{QStringLiteral("nome"), QStringLiteral("Nome"), 200, true}});
        TF_Listagem l;
        l.CriaRelatorio(g.get());
        QCOMPARE(l.TextoCsv(), QStringLiteral("Nome\r\n") + campo + QStringLiteral("\r\n"));
    }

    void csvComAspas()
    {
        Ambiente a;
        exec(a.outra.get(), "UPDATE item SET nome = 'Parafuso; 3\"' WHERE codigo = 1;"
                            "UPDATE item SET nome = '=SOMA(A1)' WHERE codigo = 2;"
                            "UPDATE item SET nome = NULL WHERE codigo = 3;");
        auto q = consulta();
        // The second column ends at 571 and the third would end at 581 + 600 = 1181, past the 1047
        // units of the landscape band.
        auto g = grade(q.get(), {60, 500, 600});   // the third column does not fit even a landscape page
        TF_Listagem l;
        l.CriaRelatorio(g.get());
        QCOMPARE(titulos(l.Report), (QStringList{"A", "B"}));
        // The CSV takes every column of the grid, including the one the page had no room for. A
        // field with a separator or a quote is put in quotes with its inner quotes doubled, and a
        // NULL becomes an empty field between two semicolons.
        QCOMPARE(l.TextoCsv(), QStringLiteral("A;B;C\r\n"
                                              "1;\"Parafuso; 3\"\"\";1,5\r\n"
                                              "2;'=SOMA(A1);3\r\n"
                                              "3;;4,5\r\n"));
        QTemporaryDir pasta;
        QVERIFY(l.ExportaCsv(pasta.filePath("l.csv")));
        QFile f(pasta.filePath("l.csv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The literal is split in two because A is a hexadecimal digit: written together, the
        // compiler would read it as part of the escape before it.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF" "A;B;C\r\n"));
        // A missing folder is not created; the export answers false.
        QVERIFY(!l.ExportaCsv(pasta.filePath("nao/existe/l.csv")));
    }

    // --- from the list form -------------------------------------------------------------------------

    void visualizacaoPelaLista_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::newRow("Portuguese") << int(quaro::i18n::Portuguese);
        QTest::newRow("Spanish") << int(quaro::i18n::Spanish);
        QTest::newRow("English") << int(quaro::i18n::English);
    }
    void visualizacaoPelaLista()
    {
        QFETCH(int, idioma);
        Ambiente a;
        ScopedDialogs dlg;
        quaro::i18n::LangDispatcher linguas;
        linguas.setActiveLanguage(idioma);
        quaro::framework::RegistraListagens();
        TF_Itens lista;
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        bool viu = false;
        // Set before the click because the modal preview keeps click() from returning until it
        // closes. The checks run inside the event loop of the dialog.
        QTimer::singleShot(0, &lista, [&] {
            QPrintPreviewDialog* p = nullptr;
            QTest::qWaitFor([&] {
                p = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
                return p && p->isVisible();
            });
            if (!p) return;
            viu = true;
            // Closed whatever a check below says: a failed check must not leave it waiting.
            struct Fecha {
                QPrintPreviewDialog* p;
                // A failed QVERIFY returns from the lambda at once, and only this destructor then
                // closes the preview and lets the click return.
                ~Fecha() { p->reject(); }
            } fecha{p};
            QVERIFY2(p->windowTitle().endsWith(QLatin1String(" Itens")), qPrintable(p->windowTitle()));
            // The first word of the title depends on the language, so the full text is compared
            // only in Portuguese. The check before it covers the form title in all three.
            if (idioma == quaro::i18n::Portuguese) QCOMPARE(p->windowTitle(), QStringLiteral("Listagem Itens"));
            QVERIFY(p->windowState() & Qt::WindowMaximized);
            auto* w = p->findChild<QPrintPreviewWidget*>();
            QVERIFY(w);
            QCOMPARE(w->zoomMode(), QPrintPreviewWidget::FitInView);
            QCOMPARE(w->pageCount(), 1);
            // Print and Page setup, then saving and exporting, first on the toolbar and never in its
            // overflow; the zoom and page buttons after them.
            auto* barra = p->findChild<QToolBar*>();
            QVERIFY(barra);
            QList<QAction*> frente;
            for (const char* t : {"Print", "Page setup"})
                for (QAction* x : barra->actions())
                    if (x->text() == QCoreApplication::translate("QPrintPreviewDialog", t)) frente << x;
            frente << p->findChild<QAction*>(QStringLiteral("SalvaPdf")) << p->findChild<QAction*>(QStringLiteral("ExportaCsv"));
            QCOMPARE(frente.size(), 4);
            // Compares the actions themselves, so both the order and the absence of anything
            // between them are checked. A module action that was not found would be a null pointer
            // in the list and fail here.
            QCOMPARE(barra->actions().mid(0, 4), frente);
            for (QAction* x : frente) {
                // A tool bar hides the button of an action that moved to its overflow menu, so a
                // visible button proves there was room for it.
                QVERIFY2(x && barra->widgetForAction(x) && barra->widgetForAction(x)->isVisible(), qPrintable(x->text()));
                QVERIFY(!x->icon().isNull());
            }
            // Positions 0 to 3 belong to the four actions, and position 4 must hold something else
            // before the zoom buttons begin. An action that is not found gives -1 and fails too.
            QVERIFY(barra->actions().indexOf(p->findChild<QAction*>(QStringLiteral("fitPageAction"))) > 4);
            QVERIFY(!barra->actions().last()->isSeparator());
            // The picture once the window is laid out maximised.
            (void)QTest::qWaitFor([&] { return p->isMaximized() && p->width() >= 600; }, 2000);
            // Indexed directly by the language number, so the order of the suffixes must follow
            // the values of the language constants; position 0 is not used by the three data rows.
            const char* const sufixo[] = {"", "pt", "es", "en"};
            QVERIFY(!quaro::test::salvaTela(p, QStringLiteral("visualizacao-") + QLatin1String(sufixo[idioma])).isEmpty());
        });
        lista.B_Print->click();
        // Fails when the preview never appeared, in which case none of the checks in the timer
        // ran.
        QVERIFY(viu);
        QVERIFY(dlg->asked.isEmpty());
    }

    // A file that cannot be written is said so, for the PDF and for the CSV.
    void arquivoQueNaoSeGravaEAvisado()
    {
        Ambiente a;
        ScopedDialogs dlg;
        quaro::framework::RegistraListagens();
        QTemporaryDir pasta;
        const QString inexistente = pasta.filePath(QStringLiteral("nao/existe"));
        // Both answers point into a folder that does not exist, so each of the two writes must
        // fail.
        ArquivosDaVisualizacao arquivos(inexistente);
        TF_Itens lista;
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        QVERIFY(comVisualizacao([&] { lista.B_Print->click(); }, [&](QPrintPreviewDialog& p) {
            p.findChild<QAction*>(QStringLiteral("SalvaPdf"))->trigger();
            p.findChild<QAction*>(QStringLiteral("ExportaCsv"))->trigger();
        }));
        // Exactly one message per failed file, in the order the actions were triggered, each
        // naming the full path.
        QCOMPARE(dlg->texts(),
                 (QStringList{QStringLiteral("Não foi possível gravar o arquivo %1.").arg(QDir(inexistente).filePath("listagem.pdf")),
                              QStringLiteral("Não foi possível gravar o arquivo %1.").arg(QDir(inexistente).filePath("listagem.csv"))}));
        for (const auto& p : dlg->asked) QCOMPARE(p.msgKind, quaro::ui::MsgKind::Error);
        // The names offered: the listing's title.
        QCOMPARE(QFileInfo(arquivos.sugestoes.value(0)).fileName(), QStringLiteral("Listagem Itens.pdf"));
        QCOMPARE(QFileInfo(arquivos.sugestoes.value(1)).fileName(), QStringLiteral("Listagem Itens.csv"));
        // A folder where the file should be is no file either, though it has a size.
        auto q = consulta();
        auto g = grade(q.get(), {60});
        TF_Listagem l;
        l.CriaRelatorio(g.get());
        // Called directly, without the preview, the same failure comes back as false from both
        // methods and no message box is needed.
        QVERIFY(!l.SalvaPdf(pasta.path()));
        QVERIFY(!l.ExportaCsv(pasta.path()));
    }

    // The real parameters list screen, printed to PDF and exported to CSV from its preview: every
    // company's code and name on its row.
    void listaDeParametrosImpressaEExportada()
    {
        quaro::test::parametros::Ambiente a;
        ScopedDialogs dlg;
        quaro::framework::RegistraListagens();
        QTemporaryDir pasta;
        ArquivosDaVisualizacao arquivos(pasta.path());
        TF_Parametros_Materiais tela;
        quaro::test::parametros::mostra(tela);
        QList<QPair<QString, QString>> esperadas;
        for (const QString& l : a.valor(QStringLiteral(
                                     "select string_agg(p.codigo_empresa || '|' || e.razao_social, chr(10) order by p.codigo_empresa)"
                                     " from quaro_mat.parametro_materiais p join quaro_fis.empresa e using (codigo_empresa)"))
                                    .toString()
                                    .split(QLatin1Char('\n')))
            esperadas << qMakePair(l.section(QLatin1Char('|'), 0, 0), l.section(QLatin1Char('|'), 1));
        // With a single company the check could not tell a listing of every row from a listing of
        // one.
        QVERIFY(esperadas.size() >= 2);
        QVERIFY(comVisualizacao([&] { tela.B_Print->click(); }, [&](QPrintPreviewDialog& p) {
            p.findChild<QAction*>(QStringLiteral("SalvaPdf"))->trigger();
            p.findChild<QAction*>(QStringLiteral("ExportaCsv"))->trigger();
        }));
        QVERIFY2(dlg->asked.isEmpty(), qPrintable(dlg->texts().join('\n')));

        const Pdf pdf = lePdf(pasta.filePath(QStringLiteral("listagem.pdf")));
        QCOMPARE(pdf.paginas, 1);
        QVERIFY(pdf.texto.contains(QStringLiteral("Listagem Parâmetros do Módulo Suprimentos")));
        const QStringList linhasPdf = pdf.texto.split(QLatin1Char('\n'));
        for (const auto& [codigo, nome] : esperadas) {
            // The pattern covers the whole line, so a row must hold its code and name and nothing
            // else. The blanks in between may vary with the layout, and the name is escaped
            // because it can contain characters such as a point or brackets.
            const QRegularExpression linha(QStringLiteral("^\\s*%1\\s+%2\\s*$").arg(codigo, QRegularExpression::escape(nome)));
            QVERIFY2(!linhasPdf.filter(linha).isEmpty(), qPrintable(codigo + QLatin1Char(' ') + nome + QLatin1Char('\n') + pdf.texto));
        }

        QStringList csvEsperado;
        QStringList titulos;
        for (const quaro::framework::ColunaGrade& c : quaro::framework::LeGrade(tela.DBGrid1).colunas) titulos << c.titulo;
        // Two columns are required because each expected row below is built from exactly a code
        // and a name.
        QCOMPARE(titulos.size(), 2);
        csvEsperado << quaro::report::linhaCsv(titulos);
        // The expected rows go through the same field rules as the export, so a name with a
        // semicolon or quotes is compared in its written form.
        for (const auto& [codigo, nome] : esperadas) csvEsperado << quaro::report::linhaCsv({codigo, nome});
        QCOMPARE(leCsv(pasta.filePath(QStringLiteral("listagem.csv"))), csvEsperado);
    }
};

// Supplies the main function with a QApplication, which the grids and dialogs need. The moc output
// is included after it because the Q_OBJECT classes are declared in this source and not in a
// header.
QTEST_MAIN(TestListagem)
#include "test_listagem.moc"

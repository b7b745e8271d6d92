// The multi-select search dialog on real widgets against a fresh database: ticked rows, the
// one-row confirmation, the active-flag filter, the record's resets and the failures.
#include "roteiro_pesquisa.h"
#include "scripteddialogs.h"
#include "testdb.h"
#include "sessao.h"
#include "lookup/C_PesquisaGlobal5Report.h"
#include "platform/db/Connection.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace quaro;
using namespace quaro::test;

namespace {

// Ten materials, three of them inactive.
const char* const kMateriais = R"(
create table t_mat (codigo numeric primary key, nome varchar(60), situacao numeric);
insert into t_mat values
 (1, 'Arruela', 1), (2, 'Bucha', 1), (3, 'Cabo', 0), (4, 'Disjuntor', 1), (5, 'Eletroduto', 1),
 (6, 'Fita', 0), (7, 'Grampo', 1), (8, 'Haste', 1), (9, 'Interruptor', 0), (10, 'Junta', 1);
)";

// SEL is a constant 0, so no row starts ticked. The order by makes grid row r hold code r + 1, and
// the tests lean on that: a click on row 6 ticks code 7.
const QString kMulti = QStringLiteral(R"(select 0 "SEL", codigo "Código", nome "Descrição" from t_mat order by codigo)");
// The quoted alias ATIVO is what turns the filter panel on. It is the third column, so the tests
// look for it hidden at grid column 2. Codes 3, 6 and 9 carry situacao 0.
const QString kAtivos = QStringLiteral(
    R"(select codigo "Código", nome "Descrição", situacao "ATIVO" from t_mat order by codigo)");

// Members are destroyed in reverse order, so both connections are gone before the FreshDb they
// point at. The table is filled through admin before conn is opened, so a dialog finds its rows at
// the first search. Tests declare an Ambiente ahead of the dialog, which therefore dies while the
// connection still exists.
struct Ambiente {
    FreshDb db;
    PgConnPtr admin = db.connect();
    db::Connection conn;
    Ambiente()
    {
        exec(admin.get(), QString::fromUtf8(kMateriais));
        abreDataBase(conn, db);
    }
};


// Reads one column of the rows the query has fetched, in row order. A closed query gives an empty
// list instead of being read.
QList<int> codigos(db::Query* q, int coluna)
{
    QList<int> out;
    if (!q->active()) return out;
    for (int r = 0; r < q->fetchedCount(); ++r) out << q->valueAt(r, coluna).toInt();
    return out;
}

// The rectangle is in viewport coordinates, so the mouse events that use this point have to be
// sent to grid->viewport() and not to the grid itself.
QPoint centro(QTableView* grid, int row, int col) { return grid->visualRect(grid->model()->index(row, col)).center(); }

// A real click on the tick cell toggles the row, so a second click on the same row clears it. The
// tick column is asked from the dialog instead of being assumed to be column 0.
void clicaMarca(TF_PesquisaGlobal5Report& d, int row)
{
    QTest::mouseClick(d.DBGrid1->viewport(), Qt::LeftButton, {}, centro(d.DBGrid1, row, d.campoSel()));
}

// Takes the ticks from the query's values, not from what the grid paints, and returns the codes in
// row order whatever the order of the clicks. Column 1 is the code only when SEL stands first, as
// in kMulti. Call it while the dialog is open: Open leaves the query closed.
QList<int> marcadas(TF_PesquisaGlobal5Report& d)
{
    QList<int> out;
    for (int r = 0; r < d.Query->fetchedCount(); ++r)
        if (d.Query->valueAt(r, d.campoSel()).toInt() == 1) out << d.Query->valueAt(r, 1).toInt();
    return out;
}

// Column, operator and word are set first because Return in the word box is what starts the
// search, and the search reads all three.
void pesquisa(TF_PesquisaGlobal5Report& d, const QString& coluna, const QString& operador, const QString& valor)
{
    d.ComboBox1->setCurrentText(coluna);
    d.ComboBox2->setCurrentText(operador);
    d.Word_Search->setText(valor);
    QTest::keyClick(d.Word_Search, Qt::Key_Return);
}

// Tells whether the parameter record is back at its resting values: no statement, result field 1,
// default field 2, operator 3, no active column, word search and single selection. Tests check it
// after a confirmation, a cancel and a refused statement alike, so a caller must fill the record
// again before each Open.
bool registroReposto(const TParametrosPesquisa& p)
{
    return p.Sql.isEmpty() && p.ResultField.toInt() == 1 && p.DefaultField.toInt() == 2 && p.DefaultOperator.toInt() == 3
        && p.nomeCampoAtivo.isEmpty() && p.Style == pgWordSearch && !p.utilizaMultiplasSelecao;
}

} // namespace

// QtTest runs each private slot as a test, apart from its reserved names; a slot ending in _data
// supplies the rows for the slot of the same name, which then runs once per row. Every test builds
// its own Ambiente and dialog, so ticks, filters and parameters do not carry over through the
// database.
class TestPesquisaReport : public QObject {
    Q_OBJECT
private slots:
    // libpq reads PGTZ from the environment when it connects, so it is set here, once, before the
    // first test opens a connection.
    void initTestCase() { qputenv("PGTZ", "UTC"); }
    // Runs after each test and each data row, also when a check failed, so the next one does not
    // start with a handler left behind.
    void cleanup() { ui::setExceptionHandler({}); }

    // The clicks on rows 6, 1, 8, 3 and 8 tick codes 7, 2, 9 and 4 and then clear 9. What must
    // come back is 2, 4, 7, in row order and not in click order, given as names because
    // ResultField points at the second column after SEL.
    void threeTickedOfTenInRowOrder()
    {
        Ambiente amb;
        TF_PesquisaGlobal5Report d;
        d.parametrosPesquisa.Sql = kMulti;
        d.parametrosPesquisa.ResultField = 2;   // "Descrição": SEL is not counted
        d.parametrosPesquisa.utilizaMultiplasSelecao = true;
        // Open blocks while the dialog is up, so the user's part is prepared before the call and
        // runs inside it. A failing check in the lambda leaves just the lambda; the code after
        // Open still runs.
        Roteiro roteiro([&](QDialog&) {
            QCOMPARE(d.DataSource1->rowCount(), 10);
            QVERIFY(d.pnlMultiplasSelecao->isVisible());
            QVERIFY(d.pnlAtivo->isHidden());
            QCOMPARE(d.ComboBox1->count(), 2);   // SEL is not searchable
            QCOMPARE(d.ComboBox1->currentText(), QStringLiteral("Descrição"));
            QCOMPARE(d.ComboBox2->currentText(), QStringLiteral("Contendo"));
            clicaMarca(d, 6);
            clicaMarca(d, 1);
            clicaMarca(d, 8);
            clicaMarca(d, 3);
            clicaMarca(d, 8);   // cleared again
            // Space acts on the current row, so row 9 is made current first. The two presses
            // cancel out, and code 10 must be absent from the ticks.
            d.DBGrid1->setCurrentIndex(d.DataSource1->index(9, 1));
            QTest::keyClick(d.DBGrid1, Qt::Key_Space);
            QTest::keyClick(d.DBGrid1, Qt::Key_Space);
            QCOMPARE(marcadas(d), (QList<int>{2, 4, 7}));
            QTest::keyClick(d.DBGrid1, Qt::Key_Return);
        });
        const auto lista = d.Open();
        // Without this check a cancelled dialog would lead the next line to dereference an empty
        // optional.
        QVERIFY(lista);
        QCOMPARE(*lista, (QStringList{"Bucha", "Disjuntor", "Grampo"}));
        QVERIFY(registroReposto(d.parametrosPesquisa));
        QVERIFY(!d.Query->active());
    }

    // Runs the three selection buttons one after another on the same ten rows, each step starting
    // from the ticks the step before left, then confirms by double click. ResultField keeps its
    // resting value 1, so codes come back.
    void selectionButtonsAndDoubleClick()
    {
        Ambiente amb;
        TF_PesquisaGlobal5Report d;
        d.parametrosPesquisa.Sql = kMulti;
        d.parametrosPesquisa.utilizaMultiplasSelecao = true;
        Roteiro roteiro([&](QDialog&) {
            d.DBGrid1->setCurrentIndex(d.DataSource1->index(4, 1));
            d.b_SelecionarTodos->click();
            QCOMPARE(marcadas(d).size(), 10);
            // recNo counts from 0: the grid row set above was index 4. Ticking all rows walks the
            // query, and the user must not lose the row being looked at.
            QCOMPARE(d.Query->recNo(), 4);   // back on the row it was on
            d.b_DesmarcarTodos->click();
            QCOMPARE(marcadas(d), QList<int>{});
            clicaMarca(d, 0);
            clicaMarca(d, 9);
            // Rows 0 and 9 are ticked, codes 1 and 10, so the inversion leaves 2 to 9.
            d.b_InverterSelecao->click();
            QCOMPARE(marcadas(d), (QList<int>{2, 3, 4, 5, 6, 7, 8, 9}));
            d.b_DesmarcarTodos->click();
            // A double click reaches a widget as a click followed by a double-click event, so both
            // are sent. All ticks were removed just before, which means the 6 that Open returns
            // comes from the row clicked: index 5 holds code 6.
            QTest::mouseClick(d.DBGrid1->viewport(), Qt::LeftButton, {}, centro(d.DBGrid1, 5, 2));
            QTest::mouseDClick(d.DBGrid1->viewport(), Qt::LeftButton, {}, centro(d.DBGrid1, 5, 2));
            QVERIFY(!d.isVisible());
        });
        const auto lista = d.Open();
        QVERIFY(lista);
        QCOMPARE(*lista, QStringList{"6"});
    }

    // One row found confirms at once, ticked or not, at the first search and at a later one.
    void oneMatchConfirmsAtOnce_data()
    {
        QTest::addColumn<bool>("multipla");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("naAbertura");
        QTest::addColumn<QString>("esperado");
        // The same single row with the tick already set by the statement; together with the
        // unticked variant it shows that the result does not depend on the tick.
        const QString umaLinhaMarcada = QStringLiteral(R"(select 1 "SEL", codigo "Código", nome "Descrição" from t_mat where codigo = 5)");
        const QString umaLinha = QStringLiteral(R"(select 0 "SEL", codigo "Código", nome "Descrição" from t_mat where codigo = 5)");
        QTest::newRow("multiple, first search, not ticked") << true << umaLinha << true << "5";
        QTest::newRow("multiple, first search, ticked") << true << umaLinhaMarcada << true << "5";
        // The first search finds ten rows, so the dialog stays open. Searching names that begin
        // with "ha" then finds Haste alone, code 8, although the word is typed in lower case.
        QTest::newRow("multiple, later search") << true << kMulti << false << "8";
        QTest::newRow("single, later search") << false
                                             << QStringLiteral(R"(select codigo "Código", nome "Descrição" from t_mat)")
                                             << false << "8";
    }
    void oneMatchConfirmsAtOnce()
    {
        QFETCH(bool, multipla);
        QFETCH(QString, sql);
        QFETCH(bool, naAbertura);
        QFETCH(QString, esperado);
        Ambiente amb;
        TF_PesquisaGlobal5Report d;
        d.Word_Search->clear();
        d.parametrosPesquisa.Sql = sql;
        d.parametrosPesquisa.utilizaMultiplasSelecao = multipla;
        // Starts false so that a script that never ran fails the test instead of passing
        // unnoticed.
        bool fechou = false;
        Roteiro roteiro([&](QDialog&) {
            if (!naAbertura) {
                QVERIFY(d.isVisible());
                pesquisa(d, QStringLiteral("Descrição"), QStringLiteral("Iniciado"), QStringLiteral("ha"));
            }
            // Lets pending events be delivered before visibility is read, in case the closing is
            // still queued.
            QCoreApplication::processEvents();
            fechou = !d.isVisible();
        });
        const auto lista = d.Open();
        QVERIFY(fechou);
        QVERIFY(lista);
        QCOMPARE(*lista, QStringList{esperado});
    }

    void activeFilter_data()
    {
        QTest::addColumn<bool>("ativos");
        QTest::addColumn<bool>("inativos");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QList<int>>("linhas");
        // The text expected as the last line of the query's SQL, compared exactly, its leading and
        // trailing spaces included. With both boxes ticked that line stays but is empty, so all
        // ten rows come back.
        QTest::newRow("Ativos") << true << false << " AND \"ATIVO\" = 1 " << QList<int>{1, 2, 4, 5, 7, 8, 10};
        QTest::newRow("Inativos") << false << true << " AND \"ATIVO\" = 0 " << QList<int>{3, 6, 9};
        QTest::newRow("both") << true << true << "" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    }
    void activeFilter()
    {
        QFETCH(bool, ativos);
        QFETCH(bool, inativos);
        QFETCH(QString, linha);
        QFETCH(QList<int>, linhas);
        Ambiente amb;
        test::ScopedDialogs caixas;
        TF_PesquisaGlobal5Report d;
        d.parametrosPesquisa.Sql = kAtivos;
        Roteiro roteiro([&](QDialog&) {
            QVERIFY(d.pnlAtivo->isVisible());
            QVERIFY(d.chkAtivos->isChecked());
            QVERIFY(!d.chkInativos->isChecked());
            QCOMPARE(d.ComboBox1->count(), 2);   // the active column is not searchable
            QVERIFY(d.DBGrid1->isColumnHidden(2));
            QCOMPARE(codigos(d.Query, 0), (QList<int>{1, 2, 4, 5, 7, 8, 10}));   // first search: active rows
            // The order matters. The dialog opens with Ativos ticked alone, so for the "Inativos"
            // row Inativos is switched on first and Ativos off afterwards. The other way round
            // both boxes would be off for a moment, which brings up the message tested in
            // neitherSituationCheckedAsksForOne and would break the last check here.
            if (d.chkInativos->isChecked() != inativos) d.chkInativos->click();
            if (d.chkAtivos->isChecked() != ativos) d.chkAtivos->click();
            QCOMPARE(d.Query->sql().last(), linha);
            QCOMPARE(codigos(d.Query, 0), linhas);
            QVERIFY(caixas->asked.isEmpty());
        });
        // The script confirms nothing, so Open must come back empty whatever the filter showed.
        QVERIFY(!d.Open());
    }

    void neitherSituationCheckedAsksForOne()
    {
        Ambiente amb;
        test::ScopedDialogs caixas;
        ErrosCapturados erros;
        TF_PesquisaGlobal5Report d;
        d.parametrosPesquisa.Sql = kAtivos;
        Roteiro roteiro([&](QDialog&) {
            // A copy of the statement lines taken before the click. The filter is part of those
            // lines, so finding them equal afterwards shows that the search was not rebuilt.
            const QStringList antes = d.Query->sql();
            d.chkAtivos->click();
            QCOMPARE(caixas->texts(), QStringList{"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"});
            QCOMPARE(caixas->asked.first().msgKind, ui::MsgKind::Information);
            QCOMPARE(d.Query->sql(), antes);   // no search ran
            QVERIFY(d.isVisible());
            QVERIFY(erros.textos.isEmpty());
        });
        d.Open();
    }

    // The active column comes from the word ATIVO anywhere in the statement; a mention that is no
    // column of the result ("Ativo desde") leaves the filter off rather than break every search.
    void activeColumnDetection_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("filtro");
        QTest::addColumn<QList<int>>("linhas");
        // PostgreSQL folds the unquoted alias to lower case, so detection has to ignore case. The
        // inactive codes 3, 6 and 9 drop out of the first search.
        QTest::newRow("alias ativo") << QStringLiteral("select codigo, nome, situacao ativo from t_mat order by 1") << true
                                     << QList<int>{1, 2, 4, 5, 7, 8, 10};
        // The word is in the statement, but the result has no column of that name. The filter
        // stays off, and all ten rows must show with no error captured.
        QTest::newRow("caption only") << QStringLiteral(R"(select codigo, nome "Ativo desde" from t_mat order by 1)")
                                      << false << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    }
    void activeColumnDetection()
    {
        QFETCH(QString, sql);
        QFETCH(bool, filtro);
        QFETCH(QList<int>, linhas);
        Ambiente amb;
        ErrosCapturados erros;
        TF_PesquisaGlobal5Report d;
        d.parametrosPesquisa.Sql = sql;
        d.parametrosPesquisa.DefaultField = 1;
        d.parametrosPesquisa.DefaultOperator = 3;
        Roteiro roteiro([&](QDialog&) {
            QCOMPARE(d.pnlAtivo->isVisible(), filtro);
            // A negative campoAtivo means that no active column was found, and the panel's
            // visibility has to agree with it.
            QCOMPARE(d.campoAtivo() >= 0, filtro);
            QCOMPARE(codigos(d.Query, 0), linhas);
        });
        QVERIFY(!d.Open());
        QVERIFY2(erros.textos.isEmpty(), qPrintable(erros.textos.join('\n')));
    }

    // Goes through three ways of ending without a result: refused before showing, the cancel
    // button and Escape. The first call fills the record with values that differ from the resting
    // ones, Style aside, so the reset check there has something to prove.
    void cancelReturnsNothingAndResets()
    {
        Ambiente amb;
        ErrosCapturados erros;
        TF_PesquisaGlobal5Report d;
        d.parametrosPesquisa.Sql = kMulti;
        d.parametrosPesquisa.ResultField = 3;
        d.parametrosPesquisa.DefaultField = 1;
        d.parametrosPesquisa.DefaultOperator = 4;
        // No column of kMulti is called X. Open has to refuse it with one error and without
        // running the script.
        d.parametrosPesquisa.nomeCampoAtivo = QStringLiteral("X");
        d.parametrosPesquisa.utilizaMultiplasSelecao = true;
        int vez = 0;
        Roteiro roteiro([&](QDialog&) {
            ++vez;
            // A row is ticked before leaving, so the empty result shows that a cancel throws the
            // ticks away.
            clicaMarca(d, 1);
            if (vez == 1) d.B_Cancela->click();
            else QTest::keyClick(d.DBGrid1, Qt::Key_Escape);
        });
        QVERIFY(!d.Open());   // the unknown active column is refused before showing
        QCOMPARE(roteiro.vezes, 0);
        QCOMPARE(erros.textos.size(), 1);
        QVERIFY(registroReposto(d.parametrosPesquisa));
        // Open has emptied the record, so the statement and the multiple flag are set again on
        // each pass. The same dialog instance serves all three calls.
        for (int i = 0; i < 2; ++i) {
            d.parametrosPesquisa.Sql = kMulti;
            d.parametrosPesquisa.utilizaMultiplasSelecao = true;
            QVERIFY(!d.Open());
            QVERIFY(registroReposto(d.parametrosPesquisa));
            QVERIFY(!d.Query->active());
        }
        QCOMPARE(roteiro.vezes, 2);
    }

    // The limit is ten columns and SEL does not count: SEL with ten others makes eleven in the
    // result and is still accepted.
    void moreThanTenColumnsReturnsNothing_data()
    {
        QTest::addColumn<bool>("multipla");
        QTest::addColumn<int>("colunas");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("10 columns") << false << 10 << true;
        QTest::newRow("11 columns") << false << 11 << false;
        QTest::newRow("SEL and 10 columns") << true << 10 << true;
        QTest::newRow("SEL and 11 columns") << true << 11 << false;
    }
    void moreThanTenColumnsReturnsNothing()
    {
        QFETCH(bool, multipla);
        QFETCH(int, colunas);
        QFETCH(bool, aceita);
        Ambiente amb;
        ErrosCapturados erros;
        TF_PesquisaGlobal5Report d;
        // Builds C1 from the code and C2 up to the wanted number from the name; with 11 the list
        // runs from C1 to C11.
        QStringList lista{QStringLiteral("codigo \"C1\"")};
        for (int c = 2; c <= colunas; ++c) lista << QStringLiteral("nome \"C%1\"").arg(c);
        // Two rows are selected on purpose. A single row would confirm at once, while an accepted
        // statement here must show the dialog and run the script exactly one time.
        d.parametrosPesquisa.Sql = QStringLiteral("select %1%2 from t_mat where codigo in (1, 2)")
                                       .arg(multipla ? QStringLiteral("0 \"SEL\", ") : QString(), lista.join(", "));
        d.parametrosPesquisa.utilizaMultiplasSelecao = multipla;
        Roteiro roteiro([&](QDialog&) { QTest::keyClick(d.DBGrid1, Qt::Key_Return); });
        const auto r = d.Open();
        QCOMPARE(bool(r), aceita);
        QCOMPARE(roteiro.vezes, aceita ? 1 : 0);
        QCOMPARE(erros.textos.size(), aceita ? 0 : 1);
        if (!aceita) QVERIFY2(erros.textos.first().contains(QLatin1String("10")), qPrintable(erros.textos.first()));
        QVERIFY(registroReposto(d.parametrosPesquisa));
    }

    // The statement fails on the server before anything is shown. The error is reported once, the
    // record and the query are left as after any other Open, and the same instance must then work
    // with a good statement.
    void rejectedStatementShowsTheErrorAndReturnsNothing()
    {
        Ambiente amb;
        ErrosCapturados erros;
        TF_PesquisaGlobal5Report d;
        d.parametrosPesquisa.Sql = QStringLiteral("select codigo, nome from tabela_que_nao_existe");
        d.parametrosPesquisa.utilizaMultiplasSelecao = true;
        // The script has nothing to do; it is there for its counter, which must stay at 0.
        Roteiro roteiro([&](QDialog&) {});
        QVERIFY(!d.Open());
        QCOMPARE(roteiro.vezes, 0);
        QCOMPARE(erros.textos.size(), 1);
        QVERIFY2(erros.textos.first().contains(QLatin1String("tabela_que_nao_existe")), qPrintable(erros.textos.first()));
        QVERIFY(registroReposto(d.parametrosPesquisa));
        QVERIFY(!d.Query->active());
        // Application cursors are stacked, so a busy cursor left behind by the failed search would
        // remain for the whole program.
        QVERIFY(QApplication::overrideCursor() == nullptr);
        // the instance stays usable
        d.parametrosPesquisa.Sql = kMulti;
        d.parametrosPesquisa.utilizaMultiplasSelecao = true;
        // OK is pressed with no row ticked and Open must still return a value.
        Roteiro outro([&](QDialog&) { d.B_OK->click(); });
        QVERIFY(d.Open());
        QCOMPARE(erros.textos.size(), 1);
    }

    // A search the server refuses while the dialog is open goes to the handler; the dialog stays.
    void rejectedSearchKeepsTheDialog()
    {
        Ambiente amb;
        ErrosCapturados erros;
        test::ScopedDialogs dlg;
        TF_PesquisaGlobal5Report d;
        d.parametrosPesquisa.Sql = kAtivos;
        Roteiro roteiro([&](QDialog&) {
            d.RadioIdentico->setChecked(true);
            // "abc" cannot be compared with a numeric column. The user gets one message box, the
            // captured errors stay empty and the dialog remains open for the next search.
            pesquisa(d, QStringLiteral("Código"), QStringLiteral("<"), QStringLiteral("abc"));
            QCOMPARE(erros.textos, QStringList());
            QCOMPARE(dlg->texts(), QStringList{QStringLiteral("'abc' não é um número válido")});
            QVERIFY(d.isVisible());
            pesquisa(d, QStringLiteral("Código"), QStringLiteral("<"), QStringLiteral("3"));
            // The opening filter shows active rows, and codes 1 and 2 are both active, so the
            // comparison alone decides. Row 1 is then code 2.
            QCOMPARE(codigos(d.Query, 0), (QList<int>{1, 2}));
            d.DBGrid1->setCurrentIndex(d.DataSource1->index(1, 0));
            QTest::keyClick(d.DBGrid1, Qt::Key_Return);
        });
        const auto lista = d.Open();
        QVERIFY(lista);
        QCOMPARE(*lista, QStringList{"2"});
        d.RadioMaiuscula->setChecked(true);
    }

    // Inactive rows in red; the selected row white on dark blue.
    void rowColours()
    {
        Ambiente amb;
        TF_PesquisaGlobal5Report d;
        d.parametrosPesquisa.Sql = kAtivos;
        // Colours are checked on the painted pixels, because they exist nowhere else in the shown
        // result. The fixed size passed after the script keeps the layout the same from run to
        // run.
        Roteiro roteiro(
            [&](QDialog&) {
                d.chkInativos->click();   // all rows
                d.DBGrid1->setCurrentIndex(d.DataSource1->index(0, 0));
                QCoreApplication::processEvents();
                const QImage img = d.DBGrid1->viewport()->grab().toImage();
                // Scans the cell of column 1, the name, pixel by pixel and stops at the first one
                // that passes the test. The picture is taken from the viewport, so the rectangles
                // of visualRect fit it directly.
                auto temCor = [&](int row, auto teste) {
                    const QRect r = d.DBGrid1->visualRect(d.DataSource1->index(row, 1));
                    for (int y = r.top(); y <= r.bottom(); ++y)
                        for (int x = r.left(); x <= r.right(); ++x)
                            if (teste(img.pixelColor(x, y))) return true;
                    return false;
                };
                // Text is smoothed at its edges, so red and dark are ranges. The selected
                // background is a flat fill and can be compared exactly.
                auto vermelho = [](const QColor& c) { return c.red() > 180 && c.green() < 80 && c.blue() < 80; };
                auto escuro = [](const QColor& c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; };
                auto fundoSelecionado = [](const QColor& c) { return c == QColor(10, 36, 106); };
                QVERIFY(temCor(2, vermelho));       // Cabo, inactive
                // The negative checks matter as much as the positive ones: without them a grid
                // painted red throughout would pass.
                QVERIFY(!temCor(1, vermelho));      // Bucha, active
                QVERIFY(temCor(1, escuro));
                QVERIFY(temCor(0, fundoSelecionado));
                QVERIFY(!temCor(1, fundoSelecionado));
            },
            QSize(600, 420));
        d.Open();
    }
};

// Supplies a main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestPesquisaReport)
#include "test_lookup_report.moc"

// The single-pick search dialogs (generations 1, 2 and 5) on real widgets against a fresh database:
// results, searches, sorting, keyboard and mouse, literal values and server errors.
#include "roteiro_pesquisa.h"
#include "scripteddialogs.h"
#include "testdb.h"
#include "sessao.h"
#include "telas.h"
#include "lookup/C_PesquisaGlobal.h"
#include "lookup/C_PesquisaGlobal2.h"
#include "lookup/C_PesquisaGlobal5.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlComposicao.h"
#include "platform/i18n/LangDispatcher.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/Guard.h"
#include "lookup/C_CampoCodificado.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace quaro;
using namespace quaro::test;

namespace {

// The names come in pairs that differ in one character, so a search shows whether that character
// was taken literally: 3 and 4 differ in "%", 5 and 6 in "_" against a space, 8 and 9 in the
// slash. Row 11 has a null grupo, which a LIKE on that column can't match. Many tests below
// hard-code these codes, the total of 11 rows and the order of the names, so a changed row means
// changed expectations there.
const char* const kItens = R"(
create table t_item (codigo numeric primary key, nome varchar(60), grupo numeric);
insert into t_item values
 (1, 'Parafuso sextavado', 1), (2, 'Parafuso fenda', 1),
 (3, 'Porca 50% aço', 2), (4, 'Porca 50 aço', 2),
 (5, 'Fita_larga', 3), (6, 'Fita larga', 3),
 (7, 'Caixa d''água', 4), (8, 'Chave \ barra', 4), (9, 'Chave / barra', 4),
 (10, 'Ação inox', 5), (11, 'Luva', null);
)";

// The aliases are quoted, so their case and accents survive and later become grid titles, entries
// of the column list and ORDER BY names. It ends without WHERE or ORDER BY so that a test can
// append its own.
const QString kSelect = QStringLiteral(R"(select codigo "Código", nome "Descrição", grupo "Grupo" from t_item)");

// A fresh database with the items table and the connection "Data_Base" open on it.
struct Ambiente {
    // The declaration order matters: db must exist before admin connects to it, and since C++
    // destroys members in reverse, it goes away after both connections.
    FreshDb db;
    PgConnPtr admin = db.connect();
    db::Connection conn;
    Ambiente()
    {
        // The table is created and filled over admin, before conn opens for the dialogs. The
        // literal goes through fromUtf8 because it holds accented letters.
        exec(admin.get(), QString::fromUtf8(kItens));
        abreDataBase(conn, db);
    }
};


// Values of one column of the rows read so far.
QList<int> codigos(db::Query* q, int coluna = 0)
{
    // An inactive query gives the same empty list as a search without matches, so tests that
    // expect an empty list also check something else, such as an active query or a starting value
    // of -1.
    QList<int> out;
    if (!q->active()) return out;
    // Stops at the rows already fetched, so reading the codes doesn't itself pull more from the
    // server. coluna counts from 0, unlike the column numbers passed to Open.
    for (int r = 0; r < q->fetchedCount(); ++r) out << q->valueAt(r, coluna).toInt();
    return out;
}

// Runs one whole search the way a user would: column, operator, letter case, text, then Enter.
// Without modo it picks the upper-case mode, so letter case is ignored. In generation 5 a search
// with exactly one match closes the dialog, so the caller must not expect the grid to be on screen
// afterwards.
void busca(TF_PesquisaGlobalColunas& d, const QString& coluna, const QString& operador, const QString& valor,
           QRadioButton* modo = nullptr)
{
    d.ComboBox1->setCurrentText(coluna);
    d.ComboBox2->setCurrentText(operador);
    (modo ? modo : d.RadioMaiuscula)->setChecked(true);
    d.Word_Search->setText(valor);
    QTest::keyClick(d.Word_Search, Qt::Key_Return);   // Localizar1: search, then focus to the grid
}

// Picks out the condition lines the dialog itself adds, which begin with "WHERE " in capitals. The
// callers' statements have no such line, so a size of 1 means that a new search replaced the
// previous condition instead of adding to it.
QStringList linhasWhere(const db::Query* q)
{
    QStringList out;
    for (const QString& l : q->sql())
        if (l.startsWith(QLatin1String("WHERE "))) out << l;
    return out;
}

// Clicks the middle of the title, because near its edges a header takes the press as the start of
// a column resize. The position allows for horizontal scrolling, but the column has to be in view.
void clicaTitulo(QTableView* grid, int coluna)
{
    QHeaderView* h = grid->horizontalHeader();
    const QPoint p(h->sectionViewportPosition(coluna) + h->sectionSize(coluna) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
}

// The point is in viewport coordinates, so the mouse events must be sent to grid->viewport() and
// not to the grid. The cell must be scrolled into view.
QPoint centroCelula(QTableView* grid, int row, int col)
{
    return grid->visualRect(grid->model()->index(row, col)).center();
}

} // namespace

// The tests share one pattern. A Roteiro gets a script, Open shows the dialog, the script works
// its widgets while Open is still running, and the value Open returns is checked afterwards. A
// failed QVERIFY or QCOMPARE inside a script leaves only the lambda, and the test function goes on
// after Open. Where roteiro.vezes is compared with 1, it proves that the script ran, since its
// checks would otherwise be skipped silently.
class TestPesquisaGlobal : public QObject {
    Q_OBJECT
private slots:
    // libpq reads PGTZ when it connects, so it has to be set before the first test opens a
    // connection.
    void initTestCase() { qputenv("PGTZ", "UTC"); }
    // Runs after each data row, so an exception handler left by one test doesn't receive the
    // errors of the next.
    void cleanup() { ui::setExceptionHandler({}); }

    // ---- closing ---------------------------------------------------------------------------

    void cancelEscAndCloseReturnNull_data()
    {
        QTest::addColumn<int>("geracao");
        QTest::addColumn<QString>("como");
        // Three generations times three ways of closing give nine rows. Esc in the search box is
        // added below for generations 2 and 5 alone, because generation 1 stays open there, as the
        // next test shows.
        for (int g : {1, 2, 5})
            for (const char* como : {"Cancela", "Esc na grade", "fechar janela"})
                QTest::addRow("gen %d, %s", g, como) << g << QString::fromUtf8(como);
        QTest::newRow("gen 2, Esc na caixa de pesquisa") << 2 << QStringLiteral("Esc na pesquisa");
        QTest::newRow("gen 5, Esc na caixa de pesquisa") << 5 << QStringLiteral("Esc na pesquisa");
    }
    void cancelEscAndCloseReturnNull()
    {
        QFETCH(int, geracao);
        QFETCH(QString, como);
        Ambiente amb;
        // The script captures d by reference and is written before the dialog exists, so d must be
        // declared above it and filled with reset before Open is called.
        std::unique_ptr<TF_PesquisaGlobalBase> d;
        Roteiro roteiro([&](QDialog&) {
            QVERIFY(d->Query->active());
            // Moves to the second row first, so a valid row is selected when the dialog is
            // dismissed and a wrongly confirmed value would show up as non-null.
            d->DBGrid1->setCurrentIndex(d->DataSource1->index(1, 0));
            if (como == QLatin1String("Cancela")) d->B_Cancela->click();
            else if (como == QLatin1String("Esc na grade")) QTest::keyClick(d->DBGrid1, Qt::Key_Escape);
            else if (como == QLatin1String("Esc na pesquisa")) QTest::keyClick(d->Word_Search, Qt::Key_Escape);
            else d->close();
            QVERIFY(!d->isVisible());
        });
        // Starts as a non-null text, so the isNull check below can pass only if Open really
        // returned null.
        QVariant r = QStringLiteral("não mudou");
        if (geracao == 1) {
            auto* g1 = new TF_PesquisaGlobal;
            d.reset(g1);
            g1->Query->setSql(kSelect);
            g1->ResultField = 1;
            // A leftover from an earlier choice: cancelling must leave Results as it was, neither
            // cleared nor filled from the current row.
            g1->Results = {QStringLiteral("anterior")};
            r = g1->Open();
            QCOMPARE(g1->Results, QVariantList{QStringLiteral("anterior")});
        } else if (geracao == 2) {
            auto* g2 = new TF_PesquisaGlobal2;
            d.reset(g2);
            r = g2->Open(kSelect, 1, 2, 1, pgWordSearch);
        } else {
            auto* g5 = new TF_PesquisaGlobal5;
            d.reset(g5);
            r = g5->Open(kSelect, 1, 2, 3, pgWordSearch, QString());
        }
        QCOMPARE(roteiro.vezes, 1);
        QVERIFY(r.isNull());
        // Open must close the query even when nothing was chosen.
        QVERIFY(!d->Query->active());
    }

    // Generation 1 does not close on Esc while the focus is in its search bar.
    void generation1EscInSearchBarDoesNothing()
    {
        Ambiente amb;
        TF_PesquisaGlobal d;
        // In generation 1 the caller writes the condition, and the dialog only supplies the value
        // of the :WordSearch parameter. WordSearch = true is what shows the search bar.
        d.Query->setSql(kSelect + QStringLiteral(" where upper(nome) like :WordSearch"));
        d.WordSearch = true;
        Roteiro roteiro([&](QDialog&) {
            // The same key is sent to both places in turn. If the Esc in the box closed the
            // dialog, the first visibility check would fail, and the Esc in the grid then proves
            // that the key still works there.
            QTest::keyClick(d.Word_Search, Qt::Key_Escape);
            QVERIFY(d.isVisible());
            QTest::keyClick(d.DBGrid1, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
        });
        QVERIFY(d.Open().isNull());
    }

    // ---- confirming ------------------------------------------------------------------------

    void confirmByDoubleClickEnterAndOk_data()
    {
        QTest::addColumn<int>("geracao");
        QTest::addColumn<QString>("como");
        for (int g : {1, 2, 5})
            for (const char* como : {"duplo clique", "Enter na grade", "OK"})
                QTest::addRow("gen %d, %s", g, como) << g << QString::fromUtf8(como);
    }
    void confirmByDoubleClickEnterAndOk()
    {
        QFETCH(int, geracao);
        QFETCH(QString, como);
        Ambiente amb;
        std::unique_ptr<TF_PesquisaGlobalBase> d;
        // Fixes the row order, so that row index 2 is certain to hold code 3.
        const QString sql = kSelect + QStringLiteral(" order by codigo");
        Roteiro roteiro([&](QDialog&) {
            QTableView* g = d->DBGrid1;
            g->setCurrentIndex(d->DataSource1->index(2, 0));   // third row: code 3
            if (como == QLatin1String("duplo clique")) {
                const QPoint p = centroCelula(g, 2, 1);
                // A Qt item view accepts a double click only on the cell it last saw pressed and
                // otherwise treats it as a plain press, so a single click on the same point goes
                // first.
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
                QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
            } else if (como == QLatin1String("Enter na grade")) {
                QTest::keyClick(g, Qt::Key_Return);
            } else {
                d->B_OK->click();
            }
            QVERIFY(!d->isVisible());
        });
        QVariant r;
        if (geracao == 1) {
            auto* g1 = new TF_PesquisaGlobal;
            d.reset(g1);
            g1->Query->setSql(sql);
            // Result columns are numbered from 1: field 2 is the name, so Open returns the text
            // and not the code.
            g1->ResultField = 2;
            r = g1->Open();
            // Confirming copies the chosen row into Results, one value for each of the three
            // columns. GetResults also counts from 1 and gives null beyond the last column, here
            // for 4.
            QCOMPARE(g1->Results.size(), 3);
            QCOMPARE(g1->GetResults(1).toInt(), 3);
            QCOMPARE(g1->GetResults(2).toString(), QStringLiteral("Porca 50% aço"));
            QVERIFY(g1->GetResults(4).isNull());
            QCOMPARE(r.toString(), QStringLiteral("Porca 50% aço"));
        } else {
            if (geracao == 2) {
                auto* g2 = new TF_PesquisaGlobal2;
                d.reset(g2);
                // The first number is the result column, again counted from 1, so generations 2
                // and 5 return the code here.
                r = g2->Open(sql, 1, 2, 1, pgWordSearch);
            } else {
                auto* g5 = new TF_PesquisaGlobal5;
                d.reset(g5);
                r = g5->Open(sql, 1, 2, 3, pgWordSearch, QString());
            }
            QCOMPARE(r.toInt(), 3);
        }
        QVERIFY(!d->Query->active());
    }

    // ---- generation 5: one, two, none ------------------------------------------------------

    // Also: quotes, backslash and accents are searched literally; the user's % and _ are wildcards.
    void generation5Search_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QList<int>>("esperados");
        QTest::newRow("one: quote") << QStringLiteral("d'água") << QList<int>{7};
        QTest::newRow("one: the user's % is a wildcard") << QStringLiteral("PARAF%SEXT") << QList<int>{1};
        // The dialog searches for '%50%%', so "Porca 50 aço" matches as well as "Porca 50% aço".
        // If the typed sign were escaped, only code 3 would be left.
        QTest::newRow("two: the user's % is a wildcard") << QStringLiteral("50%") << QList<int>{3, 4};
        // The underscore stands for any one character, so it matches both the "_" in row 5 and the
        // space in row 6.
        QTest::newRow("two: the user's _ is a wildcard") << QStringLiteral("fita_l") << QList<int>{5, 6};
        QTest::newRow("one: backslash is itself") << QStringLiteral("\\") << QList<int>{8};
        QTest::newRow("one: backslash before a wildcard") << QStringLiteral("e \\ b") << QList<int>{8};
        // The spaces around the word are trimmed before the search. Left in, the two leading ones
        // would match nothing, as no name has them before "Ação".
        QTest::newRow("one: accents, lower case typed") << QStringLiteral("  ação ") << QList<int>{10};
        QTest::newRow("two") << QStringLiteral("parafuso") << QList<int>{1, 2};
        QTest::newRow("none") << QStringLiteral("xyz") << QList<int>{};
        // The whole text must stay inside the literal. If its quote ended the literal, the "or
        // 1=1" would return all the rows instead of none.
        QTest::newRow("none: statement text") << QStringLiteral("') or 1=1 --") << QList<int>{};
    }
    void generation5Search()
    {
        QFETCH(QString, valor);
        QFETCH(QList<int>, esperados);
        Ambiente amb;
        ErrosCapturados erros;
        TF_PesquisaGlobal5 d;
        QVariant r;
        Roteiro roteiro([&](QDialog&) {
            // With pgWordSearch the dialog opens with the focus in the search box, ready for
            // typing.
            QCOMPARE(d.focusWidget(), d.Word_Search);
            busca(d, QStringLiteral("Descrição"), QStringLiteral("Contendo"), valor);
            // Generation 5 confirms a single match by itself and closes, so there is no grid left
            // to check and the script ends here.
            if (esperados.size() == 1) {
                QVERIFY(!d.isVisible());
                return;
            }
            QVERIFY(d.isVisible());
            QCOMPARE(codigos(d.Query), esperados);
            QCOMPARE(d.DataSource1->rowCount(), esperados.size());
            // With several matches the first row becomes current and the user can go on typing.
            // With none, the branch below expects the focus to move on to the grid.
            if (esperados.size() >= 2) {
                QCOMPARE(d.Query->recNo(), 0);
                QCOMPARE(d.DBGrid1->currentIndex().row(), 0);
                // the silent end stops the key's own step: the focus stays in the search box
                QCOMPARE(d.focusWidget(), d.Word_Search);
            } else {
                QCOMPARE(d.focusWidget(), d.DBGrid1);
            }
        });
        r = d.Open(kSelect + QStringLiteral(" order by codigo"), 1, 2, 3, pgWordSearch, QString());
        QVERIFY(erros.textos.isEmpty());
        // The single match comes back as the result without an OK. In the other cases the user
        // chose nothing, so the result is null.
        if (esperados.size() == 1) QCOMPARE(r.toInt(), esperados.first());
        else QVERIFY(r.isNull());
    }

    // Predicado is static and needs neither a dialog nor a database. Generations 2 and 5 must give
    // the same text for the same input, including the trailing space that separates it from what
    // follows.
    void predicadoQuotesAndEscapes_data()
    {
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("predicado");
        // The spaces around a'b are trimmed, the quote is doubled to a''b, and Contendo puts a "%"
        // on both sides.
        QTest::newRow("Contendo") << "Contendo" << " a'b " << "LIKE '%a''b%' ";
        // Iniciado adds one "%" after the value. The typed one stays as it is, hence two at the
        // end.
        QTest::newRow("Iniciado") << "Iniciado" << "50%" << "LIKE '50%%' ";
        // The typed value is a_ and one backslash. The backslash is doubled for LIKE and doubled
        // again for the E'' literal, so four reach the server, written as eight in this C++
        // string. The underscore isn't escaped.
        QTest::newRow("Finalizado") << "Finalizado" << "a_\\" << "LIKE E'%a_\\\\\\\\' ";
        // The comparison operators trim and double quotes too but add no "%". In the next row the
        // typed "%" is an ordinary character, as "<>" knows no wildcards.
        QTest::newRow("=") << "=" << " O'Brien " << "= 'O''Brien' ";
        QTest::newRow("<>") << "<>" << "50%" << "<> '50%' ";
    }
    void predicadoQuotesAndEscapes()
    {
        QFETCH(QString, operador);
        QFETCH(QString, valor);
        QFETCH(QString, predicado);
        QCOMPARE(TF_PesquisaGlobal5::Predicado(operador, valor), predicado);
        QCOMPARE(TF_PesquisaGlobal2::Predicado(operador, valor), predicado);
    }

    // ---- searches replace each other; a title click keeps the search ----------------------

    void searchesReplaceAndTitleClickKeepsSearch_data()
    {
        QTest::addColumn<int>("geracao");
        QTest::newRow("gen 2") << 2;
        QTest::newRow("gen 5") << 5;
    }
    void searchesReplaceAndTitleClickKeepsSearch()
    {
        QFETCH(int, geracao);
        Ambiente amb;
        std::unique_ptr<TF_PesquisaGlobalColunas> d;
        Roteiro roteiro([&](QDialog&) {
            // The searches in this script match two rows each, so generation 5 doesn't confirm and
            // close in the middle of it.
            busca(*d, QStringLiteral("Descrição"), QStringLiteral("Contendo"), QStringLiteral("porca"));
            QCOMPARE(codigos(d->Query), (QList<int>{3, 4}));
            // If the new condition were joined to the old one, a name would have to contain
            // "porca" and begin with "fita", and the result would be empty.
            busca(*d, QStringLiteral("Descrição"), QStringLiteral("Iniciado"), QStringLiteral("fita"));
            QCOMPARE(codigos(d->Query), (QList<int>{5, 6}));
            QCOMPARE(linhasWhere(d->Query).size(), 1);

            clicaTitulo(d->DBGrid1, 1);   // "Descrição": ' ' sorts before '_'
            QCOMPARE(codigos(d->Query), (QList<int>{6, 5}));
            QCOMPARE(linhasWhere(d->Query).size(), 1);
            // The sort is the last line of the statement and uses the quoted column title, so a
            // title with accents or capitals works as a name.
            QCOMPARE(d->Query->sql().last(), QStringLiteral("ORDER BY \"Descrição\""));

            clicaTitulo(d->DBGrid1, 1);   // always ascending
            QCOMPARE(codigos(d->Query), (QList<int>{6, 5}));
            clicaTitulo(d->DBGrid1, 0);
            QCOMPARE(codigos(d->Query), (QList<int>{5, 6}));
            // Counts the lines equal to the marker. After three title clicks there is still one,
            // because each click replaces the previous sort.
            QCOMPARE(d->Query->sql().count(TF_PesquisaGlobalColunas::MarcaOrderBy), 1);

            // the next search keeps the sort
            clicaTitulo(d->DBGrid1, 1);
            busca(*d, QStringLiteral("Descrição"), QStringLiteral("Contendo"), QStringLiteral("parafuso"));
            // "Parafuso fenda" (2) comes before "Parafuso sextavado" (1), so this order shows that
            // the sort by name outlived the new search.
            QCOMPARE(codigos(d->Query), (QList<int>{2, 1}));
            QCOMPARE(linhasWhere(d->Query).size(), 1);
            QCOMPARE(d->Query->sql().count(TF_PesquisaGlobalColunas::MarcaWhere), 1);
        });
        if (geracao == 2) {
            auto* g2 = new TF_PesquisaGlobal2;
            d.reset(g2);
            g2->Open(kSelect, 1, 2, 1, pgWordSearch);
        } else {
            auto* g5 = new TF_PesquisaGlobal5;
            d.reset(g5);
            g5->Open(kSelect, 1, 2, 3, pgWordSearch, QString());
        }
        QCOMPARE(roteiro.vezes, 1);
    }

    // Case modes and operators of generations 2 and 5 (a number column compared as text or number).
    void caseModesAndOperators_data()
    {
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QList<int>>("esperados");
        // The stored names begin with "Chave", so a match for CHAVE needs the column put in upper
        // case too. In the next row it is the typed BARRA that has to become lower case.
        QTest::newRow("upper, Contendo") << "Descrição" << "Contendo" << "CHAVE" << "RadioMaiuscula" << QList<int>{8, 9};
        QTest::newRow("lower, Finalizado") << "Descrição" << "Finalizado" << "BARRA" << "RadioMinuscula" << QList<int>{8, 9};
        QTest::newRow("identical misses other case") << "Descrição" << "Contendo" << "chave" << "RadioIdentico" << QList<int>{};
        QTest::newRow("identical, =") << "Descrição" << "=" << "Luva" << "RadioIdentico" << QList<int>{11};
        // LIKE compares the code as text, so "1%" matches 1, 10 and 11.
        QTest::newRow("number, Iniciado") << "Código" << "Iniciado" << "1" << "RadioMaiuscula" << QList<int>{1, 10, 11};
        // In the identical mode the column is compared as a number. As text, '10' and '11' would
        // also sort before '2' and be found.
        QTest::newRow("number, identical <=") << "Código" << "<=" << "2" << "RadioIdentico" << QList<int>{1, 2};
        // An empty value gives '%%', which matches any text but not null, so row 11 drops out.
        QTest::newRow("empty Contendo: every non-null") << "Grupo" << "Contendo" << "" << "RadioMaiuscula"
                                                        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    }
    void caseModesAndOperators()
    {
        QFETCH(QString, coluna);
        QFETCH(QString, operador);
        QFETCH(QString, valor);
        QFETCH(QString, modo);
        QFETCH(QList<int>, esperados);
        Ambiente amb;
        // Generation 2 stays open on a single match, which the row for "Luva" needs, since the
        // codes are read after the search.
        TF_PesquisaGlobal2 d;
        Roteiro roteiro([&](QDialog&) {
            // The data rows carry the object name of the radio button. A name that isn't found
            // gives a null pointer, and busca would then quietly use the upper-case mode.
            busca(d, coluna, operador, valor, d.findChild<QRadioButton*>(modo));
            QCOMPARE(codigos(d.Query), esperados);
        });
        d.Open(kSelect + QStringLiteral(" order by codigo"), 1, 2, 1, pgWordSearch);
        QCOMPARE(roteiro.vezes, 1);
    }

    // ---- generation 5: initial order, ROWID, search button ---------------------------------

    void initialOrderAndRowidHidden()
    {
        Ambiente amb;
        TF_PesquisaGlobal5 d;
        // The expected order is asked from the server, so it follows the collation of the database
        // instead of a list written here.
        const QList<int> porNome = [&] {
            QList<int> out;
            for (const QString& c :
                 scalar(amb.admin.get(), "select string_agg(codigo::text, ',' order by nome) from t_item").toString().split(','))
                out << c.toInt();
            return out;
        }();
        Roteiro roteiro([&](QDialog&) {
            // The alias rowid is unquoted, so PostgreSQL returns it in lower case, hence the
            // toUpper. The column stays in the query as field 0, which is why the codes are read
            // from column 1.
            QCOMPARE(d.Query->fieldNames().first().toUpper(), QStringLiteral("ROWID"));
            QCOMPARE(codigos(d.Query, 1), porNome);
            QVERIFY(d.DBGrid1->isColumnHidden(0));
            QVERIFY(!d.DBGrid1->isColumnHidden(1));
            QStringList combo;
            for (int i = 0; i < d.ComboBox1->count(); ++i) combo << d.ComboBox1->itemText(i);
            // The hidden column isn't offered for searching, so positions in this list are one
            // lower than in the grid.
            QCOMPARE(combo, (QStringList{"Código", "Descrição"}));
            // These two selections come from the arguments 3 and 3 of Open, both counted from 1:
            // the third column of the statement and the third operator.
            QCOMPARE(d.ComboBox1->currentText(), QStringLiteral("Descrição"));
            QCOMPARE(d.ComboBox2->currentText(), QStringLiteral("Contendo"));
            // still hidden after a search reopened the query
            busca(d, QStringLiteral("Descrição"), QStringLiteral("Contendo"), QStringLiteral("fita"));
            QVERIFY(d.DBGrid1->isColumnHidden(0));
            // The current cell must be in a visible column after the query is reopened, or the
            // keyboard would be working in a cell nobody can see.
            QVERIFY(!d.DBGrid1->isColumnHidden(d.DBGrid1->currentIndex().column()));
            d.DBGrid1->setCurrentIndex(d.DataSource1->index(1, 1));
            QTest::keyClick(d.DBGrid1, Qt::Key_Return);
        });
        // ctid is PostgreSQL's physical row address, cast to text to serve as a row identifier.
        // Since it is the first column, the code is now column 2 and the name column 3. The
        // initial order is given by title, and the spaces around it must not matter.
        const QVariant r = d.Open(QStringLiteral(R"(select ctid::text rowid, codigo "Código", nome "Descrição" from t_item)"),
                                  2, 3, 3, pgWordSearch, QStringLiteral(" Descrição "));
        QCOMPARE(r.toInt(), 5);   // sorted by name: 'Fita larga' (6), then 'Fita_larga' (5)
    }

    void searchButtonFollowsTheSearchBox()
    {
        Ambiente amb;
        TF_PesquisaGlobal5 d;
        Roteiro roteiro([&](QDialog&) {
            d.Word_Search->clear();
            QVERIFY(!d.B_Localiza->isEnabled());
            // Sends real key events, so the button's state is checked as it follows the typing as
            // well as the clearing.
            QTest::keyClicks(d.Word_Search, "lu");
            QVERIFY(d.B_Localiza->isEnabled());
            d.Word_Search->clear();
            QVERIFY(!d.B_Localiza->isEnabled());
            // F3 searches even with the button disabled: an empty "Contendo" keeps every non-null row
            d.ComboBox1->setCurrentText(QStringLiteral("Grupo"));
            QTest::keyClick(d.DBGrid1, Qt::Key_F3);
            QCOMPARE(linhasWhere(d.Query).size(), 1);
            QCOMPARE(d.DataSource1->rowCount(), 10);
        });
        d.Open(kSelect, 1, 2, 3, pgWordSearch, QString());
        QCOMPARE(roteiro.vezes, 1);
    }

    // What was typed stays for the next call, selected when the dialog shows again.
    void typedTextStaysForTheNextCall()
    {
        Ambiente amb;
        TF_PesquisaGlobal5 d;
        int chamada = 0;
        // One script serves both openings of the same dialog object, and chamada tells it which
        // one is running. The final comparison with 2 proves that the second part was reached.
        Roteiro roteiro([&](QDialog&) {
            if (++chamada == 1) {
                QTest::keyClicks(d.Word_Search, "chave");
                return;
            }
            QCOMPARE(d.Word_Search->text(), QStringLiteral("chave"));
            QCOMPARE(d.Word_Search->selectedText(), QStringLiteral("chave"));
            // The button has to be enabled on showing, because the box already holds text although
            // nothing was typed this time.
            QVERIFY(d.B_Localiza->isEnabled());
            QVERIFY(linhasWhere(d.Query).isEmpty());   // Open rebuilt the statement
        });
        d.Open(kSelect, 1, 2, 3, pgWordSearch, QString());
        d.Open(kSelect, 1, 2, 3, pgWordSearch, QString());
        QCOMPARE(chamada, 2);
    }

    // A search typed for one statement is not carried into a search of another.
    void searchTextOfAnotherSearchIsNotCarried()
    {
        Ambiente amb;
        TF_PesquisaGlobal5 d;
        int chamada = 0;
        Roteiro roteiro([&](QDialog&) {
            if (++chamada == 1) {
                QTest::keyClicks(d.Word_Search, "chave");
                return;
            }
            QCOMPARE(d.Word_Search->text(), QString());
        });
        d.Open(kSelect, 1, 2, 3, pgWordSearch, QString());
        // The second statement reads the same table, but its columns differ in title and number.
        // That is enough for the box to start empty.
        d.Open(QStringLiteral(R"(select codigo "Código", nome "Nome" from t_item)"), 1, 2, 3, pgWordSearch, QString());
        QCOMPARE(chamada, 2);
    }

    // The columns' titles and the column list read in the user's language; the search still
    // goes by the column's name. The title says what is searched: the caption of the code edit
    // the search was opened from.
    void titlesInTheUsersLanguage_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("Portuguese") << 1 << "Código" << "Descrição" << "Pesquisa de Fornecedor";
        QTest::newRow("Spanish") << 2 << "Código" << "Descripción" << "Búsqueda de Fornecedor";
        QTest::newRow("English") << 3 << "Code" << "Description" << "Search for Fornecedor";
    }
    void titlesInTheUsersLanguage()
    {
        QFETCH(int, lingua);
        QFETCH(QString, codigo);
        QFETCH(QString, descricao);
        QFETCH(QString, titulo);
        Ambiente amb;
        i18n::LangDispatcher idiomas;
        // The language is set before the dialog is built, so its titles, column list and window
        // title are produced in that language.
        idiomas.setActiveLanguage(lingua);
        QWidget janela;
        // The window title must show this caption without the mnemonic mark and the colon. The
        // word itself isn't translated, so it reads the same in all three languages.
        auto* rotulo = new QLabel(QStringLiteral("&Fornecedor:"), &janela);
        auto* edit = new QLineEdit(&janela);
        rotulo->setBuddy(edit);
        auto* linha = new QHBoxLayout(&janela);
        linha->addWidget(rotulo);
        linha->addWidget(edit);
        janela.show();
        QApplication::setActiveWindow(&janela);
        edit->setFocus();
        // The focus arrives through the event loop, so the test waits for it. Opening the search
        // too early would leave it without a field to take the caption from.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
        TF_PesquisaGlobal5 d;
        Roteiro roteiro([&](QDialog&) {
            QCOMPARE(d.windowTitle(), titulo);
            QAbstractItemModel* m = d.DBGrid1->model();
            QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), codigo);
            QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), descricao);
            QCOMPARE(d.ComboBox1->itemText(1), descricao);
            QCOMPARE(d.ComboBox1->currentIndex(), 1);
            // Chosen by index, so this step works whatever language the entries are shown in.
            d.ComboBox2->setCurrentIndex(2);   // Contendo
            d.Word_Search->setText(QStringLiteral("fenda"));
            d.B_Localiza->click();
        });
        // Only "Parafuso fenda" matches, so generation 5 confirms code 2 at once. Finding it under
        // a translated title proves that the statement still uses the column's real name.
        QCOMPARE(d.Open(kSelect, 1, 2, 3, pgWordSearch, QString()).toInt(), 2);
        // The subject lasts one opening.
        QCOMPARE(d.windowTitle(), QCoreApplication::translate("TF_PesquisaGlobalBase", "Pesquisa "));
    }

    // A search that finds nothing says so over the grid, and the columns keep their widths.
    void emptyResultSaysSoAndKeepsTheColumns()
    {
        Ambiente amb;
        TF_PesquisaGlobal2 d;
        Roteiro roteiro([&](QDialog&) {
            // The label exists as a child of the viewport from the start and is merely hidden, so
            // the same pointer can be checked after each search.
            auto* vazio = d.DBGrid1->viewport()->findChild<QLabel*>(QStringLiteral("lblNenhumRegistro"));
            QVERIFY(vazio && !vazio->isVisible());
            // The width is taken while the rows are on show, to be compared once the grid is
            // empty.
            const int largura = d.DBGrid1->columnWidth(1);
            busca(d, QStringLiteral("Descrição"), QStringLiteral("Contendo"), QStringLiteral("nada disso"));
            QVERIFY(d.Query->isEmpty());
            QVERIFY(vazio->isVisible());
            QCOMPARE(vazio->text(), QStringLiteral("Nenhum registro encontrado."));
            QCOMPARE(d.DBGrid1->columnWidth(1), largura);
            salvaTela(&d, QStringLiteral("pesquisa-sem-linhas"));
            busca(d, QStringLiteral("Descrição"), QStringLiteral("Contendo"), QStringLiteral("luva"));
            QVERIFY(!vazio->isVisible());
        }, QSize(705, 440));
        d.Open(kSelect, 1, 2, 1, pgWordSearch);
    }

    // The "..." button of a coded field names the key that does the same (F3), in the user's language.
    void codedFieldButtonHintNamesF3()
    {
        Ambiente amb;
        i18n::LangDispatcher idiomas;
        QWidget janela;
        auto* edit = new ui::DBEdit(&janela);
        auto* botao = new QToolButton(&janela);
        lookup::TCampoCodificado campo(edit, botao, lookup::TPesquisaCampo{[] { return kSelect; }}, {}, &janela);
        QCOMPARE(botao->toolTip(), QStringLiteral("Pesquisar (F3)"));
        idiomas.setActiveLanguage(3);
        // Waits, because the hint may change only after the event loop has run following the
        // change of language.
        QTRY_COMPARE(botao->toolTip(), QStringLiteral("Search (F3)"));
        idiomas.setActiveLanguage(1);
    }

    // ---- pgSingle ----------------------------------------------------------------------------

    void searchBarHiddenForPgSingle_data()
    {
        QTest::addColumn<int>("geracao");
        QTest::newRow("gen 1") << 1;
        QTest::newRow("gen 2") << 2;
        QTest::newRow("gen 5") << 5;
    }
    void searchBarHiddenForPgSingle()
    {
        QFETCH(int, geracao);
        Ambiente amb;
        std::unique_ptr<TF_PesquisaGlobalBase> d;
        Roteiro roteiro([&](QDialog&) {
            QVERIFY(!d->Panel1->isVisible());
            QVERIFY(!d->Pesquisar1->isEnabled());
            QCOMPARE(d->focusWidget(), d->DBGrid1);
            // The cast gives null for the other generations, so these checks run for generation 5
            // alone.
            if (auto* g5 = dynamic_cast<TF_PesquisaGlobal5*>(d.get())) {
                QVERIFY(!g5->B_Localiza->isVisible());
                QCOMPARE(g5->Tag, 0);
            }
            // The disabled search must also ignore its key, so the statement is compared before
            // and after F3. Enter then confirms the first row, which has code 1 in all three
            // generations.
            const QStringList antes = d->Query->sql();
            QTest::keyClick(d->DBGrid1, Qt::Key_F3);   // no search
            QCOMPARE(d->Query->sql(), antes);
            QTest::keyClick(d->DBGrid1, Qt::Key_Return);
        });
        QVariant r;
        if (geracao == 1) {
            auto* g1 = new TF_PesquisaGlobal;
            d.reset(g1);
            g1->Query->setSql(kSelect + QStringLiteral(" order by codigo"));
            g1->WordSearch = false;
            r = g1->Open();
        } else if (geracao == 2) {
            auto* g2 = new TF_PesquisaGlobal2;
            d.reset(g2);
            r = g2->Open(kSelect + QStringLiteral(" order by codigo"), 1, 2, 1, pgSingle);
        } else {
            auto* g5 = new TF_PesquisaGlobal5;
            d.reset(g5);
            // Here the order comes from the last argument and not from the statement. Without it,
            // nothing would fix which row is first.
            r = g5->Open(kSelect, 1, 2, 3, pgSingle, QStringLiteral("Código"));
        }
        QCOMPARE(r.toInt(), 1);
    }

    // ---- generation 1 ------------------------------------------------------------------------

    void generation1Modes_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("parametro");
        QTest::addColumn<QList<int>>("esperados");
        QTest::newRow("Iniciado por upper-cases") << "RadioButton2" << " par " << "PAR%" << QList<int>{1, 2};
        // The value is trimmed and put in upper case, and the mode decides where the "%" goes: "
        // par " becomes PAR%. The statement applies upper to the name, so both sides agree.
        QTest::newRow("Conteúdo") << "RadioButton1" << "fenda" << "%FENDA%" << QList<int>{2};
        QTest::newRow("Finalizado por") << "RadioButton3" << "aço" << "%AÇO" << QList<int>{3, 4};
        QTest::newRow("quote literally") << "RadioButton1" << "d'água" << "%D'ÁGUA%" << QList<int>{7};
        QTest::newRow("percent is a wildcard") << "RadioButton1" << "50%" << "%50%%" << QList<int>{3, 4};
        QTest::newRow("underscore is a wildcard") << "RadioButton2" << "fita_" << "FITA_%" << QList<int>{5, 6};
        // The parameter holds two backslashes, one doubling for LIKE. Predicado above needs four
        // because its value also passes through a quoted literal, which a parameter doesn't.
        QTest::newRow("backslash literally") << "RadioButton1" << "\\" << "%\\\\%" << QList<int>{8};
    }
    void generation1Modes()
    {
        QFETCH(QString, modo);
        QFETCH(QString, valor);
        QFETCH(QString, parametro);
        QFETCH(QList<int>, esperados);
        Ambiente amb;
        TF_PesquisaGlobal d;
        d.Query->clearSql();
        d.Query->addSql(kSelect);
        d.Query->addSql(QStringLiteral("where upper(nome) like :WordSearch order by codigo"));
        d.WordSearch = true;
        d.ResultField = 1;
        Roteiro roteiro([&](QDialog&) {
            QCOMPARE(d.Word_Search->text(), QString());   // emptied on show
            // Before any search the parameter is already "%%", so all 11 names pass the condition
            // and the grid opens full.
            QCOMPARE(d.Query->paramByName("WordSearch").value().toString(), QStringLiteral("%%"));
            QCOMPARE(d.DataSource1->rowCount(), 11);
            QCOMPARE(d.focusWidget(), d.Word_Search);
            d.findChild<QRadioButton*>(modo)->setChecked(true);
            d.Word_Search->setText(valor);
            QTest::keyClick(d.Word_Search, Qt::Key_Return);   // search, then focus to the grid
            QCOMPARE(d.Query->paramByName("WordSearch").value().toString(), parametro);
            QCOMPARE(codigos(d.Query), esperados);
            QCOMPARE(d.focusWidget(), d.DBGrid1);
            // Unlike generation 5, a single match doesn't close the dialog. Enter in the grid
            // confirms the first row, which is why the first expected code is the result.
            QTest::keyClick(d.DBGrid1, Qt::Key_Return);
        });
        QCOMPARE(d.Open().toInt(), esperados.first());
    }

    // Title clicks alternate ascending / descending; the condition and parameter values survive.
    void generation1TitleClicks()
    {
        Ambiente amb;
        TF_PesquisaGlobal d;
        // Groups up to 3 hold codes 1 to 6, and the null group of row 11 fails the comparison. The
        // second parameter belongs to the caller, so rebuilding the statement must not lose its
        // value.
        d.Query->setSql(QStringList{kSelect, QStringLiteral("where grupo <= :grupo_max and upper(nome) like :WordSearch")});
        d.Query->paramByName("grupo_max").setAsInteger(3);
        d.WordSearch = true;
        Roteiro roteiro([&](QDialog&) {
            QCOMPARE(codigos(d.Query), (QList<int>{1, 2, 3, 4, 5, 6}));
            clicaTitulo(d.DBGrid1, 0);
            QCOMPARE(codigos(d.Query), (QList<int>{1, 2, 3, 4, 5, 6}));
            // The comment after the sort records its direction in the statement text: the first
            // click writes ASC, the second DESC, the third ASC again.
            QVERIFY2(d.Query->sqlText().contains(QStringLiteral("order by \"Código\" ASC /* ORDER ASC */")),
                     qPrintable(d.Query->sqlText()));
            clicaTitulo(d.DBGrid1, 0);
            QCOMPARE(codigos(d.Query), (QList<int>{6, 5, 4, 3, 2, 1}));
            QVERIFY(d.Query->sqlText().contains(QStringLiteral("order by \"Código\" DESC /* ORDER DESC */")));
            clicaTitulo(d.DBGrid1, 0);
            QCOMPARE(codigos(d.Query), (QList<int>{1, 2, 3, 4, 5, 6}));
            // a search after the sort keeps it; another column starts ascending
            d.Word_Search->setText(QStringLiteral("a"));
            d.B_Pesquisa->click();
            clicaTitulo(d.DBGrid1, 1);
            // All six names contain an "a", so the search keeps them all and only the order
            // changes. A space sorts before "_" and "%", which puts 6 before 5 and 4 before 3.
            QCOMPARE(codigos(d.Query), (QList<int>{6, 5, 2, 1, 4, 3}));
            QCOMPARE(d.Query->paramByName("grupo_max").value().toInt(), 3);
            QCOMPARE(d.Query->sqlText().count(QLatin1String("order by")), 1);
            QCOMPARE(d.Query->sqlText().count(QLatin1String("where")), 1);
        });
        d.Open();
        QCOMPARE(roteiro.vezes, 1);
    }

    // A sort the server refuses must cost the user nothing: one message, then the previous
    // statement runs again with its three rows and the dialog still open.
    void generation1SortErrorRestoresTheStatement()
    {
        Ambiente amb;
        test::ScopedDialogs caixas;
        ErrosCapturados erros;
        TF_PesquisaGlobal d;
        // PostgreSQL accepts two output columns with the same name and objects only when ORDER BY
        // refers to that name. The query therefore opens normally, and the title click is what
        // fails.
        d.Query->setSql(QStringLiteral(R"(select codigo "X", nome "X" from t_item where codigo < 4)"));
        Roteiro roteiro([&](QDialog&) {
            const QStringList antes = d.Query->sql();
            clicaTitulo(d.DBGrid1, 0);   // ORDER BY "X" is ambiguous
            QCOMPARE(caixas->texts(), QStringList{"Erro no filtro!"});
            QCOMPARE(caixas->asked.first().msgKind, ui::MsgKind::Error);
            QVERIFY(erros.textos.isEmpty());   // silent end after the message
            QCOMPARE(d.Query->sql(), antes);
            QVERIFY(d.Query->active());
            QCOMPARE(d.DataSource1->rowCount(), 3);
            QVERIFY(d.isVisible());
        });
        d.Open();
        QCOMPARE(roteiro.vezes, 1);
    }

    // ---- errors ------------------------------------------------------------------------------

    // Text compared as typed with a number column is refused by the dialog with its own message
    // (never the server's report); the dialog stays usable.
    void rejectedComparisonIsRefusedAndDialogStaysUsable()
    {
        Ambiente amb;
        ErrosCapturados erros;
        test::ScopedDialogs dlg;
        TF_PesquisaGlobal5 d;
        Roteiro roteiro([&](QDialog&) {
            // The identical mode compares the column as a number, so the typed text has to be one.
            // The upper-case mode would treat the code as text and accept "abc".
            busca(d, QStringLiteral("Código"), QStringLiteral("<"), QStringLiteral("abc"), d.RadioIdentico);
            QCOMPARE(erros.textos, QStringList());
            QCOMPARE(dlg->texts(), QStringList{QStringLiteral("'abc' não é um número válido")});
            QVERIFY(d.isVisible());
            // A busy cursor set for the search must be gone after the refusal, or the application
            // would go on looking busy.
            QVERIFY(QApplication::overrideCursor() == nullptr);
            // Codes 1 and 2 are below 3. Two matches also keep generation 5 open, so the second
            // row can be chosen with Enter.
            busca(d, QStringLiteral("Código"), QStringLiteral("<"), QStringLiteral("3"), d.RadioIdentico);
            QCOMPARE(codigos(d.Query), (QList<int>{1, 2}));
            QCOMPARE(erros.textos, QStringList());
            d.DBGrid1->setCurrentIndex(d.DataSource1->index(1, 0));
            QTest::keyClick(d.DBGrid1, Qt::Key_Return);
        });
        QCOMPARE(d.Open(kSelect + QStringLiteral(" order by codigo"), 1, 2, 3, pgWordSearch, QString()).toInt(), 2);
    }

    // ---- statement texts and input ------------------------------------------------------------

    // A literal reads the same whatever standard_conforming_strings says: with it off, a backslash
    // before the quote used to end the literal early and "or 1=1" returned every row.
    void searchLiteralsSafeWhateverTheSetting_data()
    {
        QTest::addColumn<int>("geracao");
        QTest::addColumn<bool>("scsLigado");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QList<int>>("esperados");
        for (int g : {2, 5})
            for (bool ligado : {true, false}) {
                const char* modo = ligado ? "on" : "off";
                QTest::addRow("gen %d, %s, statement text", g, modo) << g << ligado << QStringLiteral("\\' or 1=1 --") << QList<int>{};
                QTest::addRow("gen %d, %s, backslash value", g, modo) << g << ligado << QStringLiteral("Chave \\ barra") << QList<int>{8};
            }
    }
    void searchLiteralsSafeWhateverTheSetting()
    {
        QFETCH(int, geracao);
        QFETCH(bool, scsLigado);
        QFETCH(QString, valor);
        QFETCH(QList<int>, esperados);
        Ambiente amb;
        ErrosCapturados erros;
        {
            // The setting belongs to one session, so it has to be changed through "Data_Base", the
            // connection the dialogs use, and not through admin. The last argument, false, makes
            // it last for the whole session instead of the current transaction.
            db::Query q;
            q.setDatabaseName(QStringLiteral("Data_Base"));
            q.setSql(QStringLiteral("SELECT set_config('standard_conforming_strings', :v, false)"));
            q.paramByName(QStringLiteral("v")).setAsString(scsLigado ? QStringLiteral("on") : QStringLiteral("off"));
            q.open();
        }
        std::unique_ptr<TF_PesquisaGlobalColunas> d;
        // No data row expects -1, so a script that never ran can't pass for a search that found
        // nothing.
        QList<int> achados{-1};
        Roteiro roteiro([&](QDialog&) {
            d->ComboBox1->setCurrentText(QStringLiteral("Descrição"));
            d->ComboBox2->setCurrentText(QStringLiteral("="));
            d->RadioIdentico->setChecked(true);
            d->Word_Search->setText(valor);
            d->Pesquisar1->trigger();
            // Read straight after the search. Even when generation 5 has confirmed the single
            // match, the query is still open at this point and closes only before Open returns.
            achados = codigos(d->Query);
        });
        if (geracao == 2) {
            auto* g2 = new TF_PesquisaGlobal2;
            d.reset(g2);
            g2->Open(kSelect + QStringLiteral(" order by codigo"), 1, 2, 1, pgWordSearch);
        } else {
            auto* g5 = new TF_PesquisaGlobal5;
            d.reset(g5);
            const QVariant r = g5->Open(kSelect + QStringLiteral(" order by codigo"), 1, 2, 3, pgWordSearch, QString());
            if (esperados.size() == 1) QCOMPARE(r.toInt(), esperados.first());   // one row: confirmed at once
        }
        QVERIFY2(erros.textos.isEmpty(), qPrintable(erros.textos.join('\n')));
        QCOMPARE(achados, esperados);
    }

    // "Maiúsculas" / "Minúsculas": the server cases both sides, so "straße" finds "Straße" (the
    // client's toUpper wrote "STRASSE", which the server's upper() never gives).
    void caseModesLetTheServerCaseBothSides_data()
    {
        QTest::addColumn<int>("geracao");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("valor");
        QTest::newRow("gen 5, Maiúsculas") << 5 << "RadioMaiuscula" << "straße";
        QTest::newRow("gen 2, Maiúsculas") << 2 << "RadioMaiuscula" << "STRAßE";
        QTest::newRow("gen 5, Minúsculas") << 5 << "RadioMinuscula" << "STRAßE";
        QTest::newRow("gen 1") << 1 << "RadioButton1" << "straße";
    }
    void caseModesLetTheServerCaseBothSides()
    {
        QFETCH(int, geracao);
        QFETCH(QString, modo);
        QFETCH(QString, valor);
        Ambiente amb;
        // Row 13 is there to catch the wrong folding: a search for STRASSE would find it and miss
        // row 12.
        exec(amb.admin.get(), QStringLiteral("insert into t_item values (12, 'Rua Straße', 6), (13, 'Rua Strasse', 6)"));
        std::unique_ptr<TF_PesquisaGlobalBase> d;
        QList<int> achados{-1};
        Roteiro roteiro([&](QDialog&) {
            // Generation 1 has no column or operator lists, so the cast gives null and the step is
            // skipped. Its condition is already in the statement.
            if (auto* c = dynamic_cast<TF_PesquisaGlobalColunas*>(d.get())) {
                c->ComboBox1->setCurrentText(QStringLiteral("Descrição"));
                c->ComboBox2->setCurrentText(QStringLiteral("Contendo"));
            }
            d->findChild<QRadioButton*>(modo)->setChecked(true);
            d->Word_Search->setText(valor);
            d->Pesquisar1->trigger();
            // Generation 5 closes on its single match and leaves achados at -1. That case is
            // judged by the result of Open instead and returns before the last comparison.
            if (d->isVisible()) achados = codigos(d->Query);
        });
        QVariant r;
        if (geracao == 1) {
            auto* g1 = new TF_PesquisaGlobal;
            d.reset(g1);
            g1->Query->setSql(kSelect + QStringLiteral(" where upper(nome) like :WordSearch order by codigo"));
            g1->WordSearch = true;
            g1->Open();
        } else if (geracao == 2) {
            auto* g2 = new TF_PesquisaGlobal2;
            d.reset(g2);
            g2->Open(kSelect + QStringLiteral(" order by codigo"), 1, 2, 1, pgWordSearch);
        } else {
            auto* g5 = new TF_PesquisaGlobal5;
            d.reset(g5);
            r = g5->Open(kSelect + QStringLiteral(" order by codigo"), 1, 2, 3, pgWordSearch, QString());
            QCOMPARE(r.toInt(), 12);   // exactly one row: confirmed at once
            return;
        }
        QCOMPARE(achados, QList<int>{12});
    }

    // A NUL in the search box is refused with a message before anything reaches the server.
    void nulInTheSearchBoxIsRefused_data()
    {
        QTest::addColumn<int>("geracao");
        QTest::newRow("gen 1") << 1;
        QTest::newRow("gen 2") << 2;
        QTest::newRow("gen 5") << 5;
    }
    void nulInTheSearchBoxIsRefused()
    {
        QFETCH(int, geracao);
        Ambiente amb;
        test::ScopedDialogs caixas;
        ErrosCapturados erros;
        std::unique_ptr<TF_PesquisaGlobalBase> d;
        Roteiro roteiro([&](QDialog&) {
            const QStringList antes = d->Query->sql();
            const int linhas = d->DataSource1->rowCount();
            d->Word_Search->setText(QStringLiteral("fita") + QChar(0) + QStringLiteral("x"));
            // Makes sure the line edit kept the NUL. Had the widget dropped it, the search below
            // would be an ordinary one and the test would show nothing.
            QVERIFY(d->Word_Search->text().contains(QChar(0)));
            d->Pesquisar1->trigger();
            QCOMPARE(caixas->texts(), QStringList{db::sql::mensagemTextoComNulo()});
            QCOMPARE(caixas->asked.first().msgKind, ui::MsgKind::Error);
            QVERIFY2(erros.textos.isEmpty(), qPrintable(erros.textos.join('\n')));
            // The refusal must come before the dialog touches its query, so the statement, the
            // open state and the number of rows are all as they were before.
            QCOMPARE(d->Query->sql(), antes);
            QVERIFY(d->Query->active());
            QCOMPARE(d->DataSource1->rowCount(), linhas);
        });
        if (geracao == 1) {
            auto* g1 = new TF_PesquisaGlobal;
            d.reset(g1);
            g1->Query->setSql(kSelect + QStringLiteral(" where upper(nome) like :WordSearch"));
            g1->WordSearch = true;
            g1->Open();
        } else if (geracao == 2) {
            auto* g2 = new TF_PesquisaGlobal2;
            d.reset(g2);
            g2->Open(kSelect, 1, 2, 1, pgWordSearch);
        } else {
            auto* g5 = new TF_PesquisaGlobal5;
            d.reset(g5);
            g5->Open(kSelect, 1, 2, 3, pgWordSearch, QString());
        }
        QCOMPARE(roteiro.vezes, 1);
    }

    // Generation 1's title click finds the statement's own WHERE and ORDER BY, not those of a
    // sub-select, a literal or a comment, and never lets a final "--" comment swallow the sort.
    void generation1TitleClickOnAwkwardStatements_data()
    {
        QTest::addColumn<QStringList>("instrucao");
        QTest::addColumn<QList<int>>("asc");
        QTest::addColumn<QList<int>>("desc");
        // The sort has to go after the outer "between 3 and 6". Placed at the inner order by, it
        // would only change which name the sub-select picks, and the codes would not be reversed.
        QTest::newRow("sub-select with its own where and order by")
            << QStringList{R"(select codigo "Código", (select i.nome from t_item i where i.grupo = t_item.grupo)",
                           R"(order by i.codigo desc limit 1) "Último" from t_item where codigo between 3 and 6)"}
            << QList<int>{3, 4, 5, 6} << QList<int>{6, 5, 4, 3};
        // A sort appended to the last line would become part of the comment, and the second click
        // would leave the rows unreversed.
        QTest::newRow("upper-case keywords, comment at the end")
            << QStringList{R"(SELECT codigo "Código", nome "Descrição" FROM t_item)", "WHERE codigo < 4 -- the first ones"}
            << QList<int>{1, 2, 3} << QList<int>{3, 2, 1};
        QTest::newRow("the words inside a literal")
            << QStringList{R"(select codigo "Código", 'where x order by y' "Texto" from t_item where codigo in (2, 1))"}
            << QList<int>{1, 2} << QList<int>{2, 1};
    }
    void generation1TitleClickOnAwkwardStatements()
    {
        QFETCH(QStringList, instrucao);
        QFETCH(QList<int>, asc);
        QFETCH(QList<int>, desc);
        Ambiente amb;
        test::ScopedDialogs caixas;
        ErrosCapturados erros;
        TF_PesquisaGlobal d;
        d.Query->setSql(instrucao);
        Roteiro roteiro([&](QDialog&) {
            clicaTitulo(d.DBGrid1, 0);
            QCOMPARE(codigos(d.Query), asc);
            // The rows were inserted in code order, so the reversed list is what really shows that
            // the sort reached the outer statement.
            clicaTitulo(d.DBGrid1, 0);
            QCOMPARE(codigos(d.Query), desc);
            QVERIFY2(caixas->texts().isEmpty(), qPrintable(caixas->texts().join('\n')));
            QVERIFY(erros.textos.isEmpty());
        });
        d.Open();
        QCOMPARE(roteiro.vezes, 1);
    }

    // The trigram indexes serve the dialog's own statement, in each letter-case mode.
    void substringSearchUsesTheTrigramIndex_data()
    {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("indice");
        // Each letter-case mode compares a different expression, upper, lower or the bare column,
        // and an index serves only the expression it was built on. That is why there are three
        // index names.
        QTest::newRow("Maiúsculas, Contendo") << "RadioMaiuscula" << "Contendo" << "material_nome_trgm_upper";
        QTest::newRow("Minúsculas, Finalizado") << "RadioMinuscula" << "Finalizado" << "material_nome_trgm_lower";
        QTest::newRow("Idêntico, Iniciado") << "RadioIdentico" << "Iniciado" << "material_nome_trgm";
    }
    void substringSearchUsesTheTrigramIndex()
    {
        QFETCH(QString, modo);
        QFETCH(QString, operador);
        QFETCH(QString, indice);
        Ambiente amb;
        TF_PesquisaGlobal5 d;
        QString instrucao;
        Roteiro roteiro([&](QDialog&) {
            busca(d, QStringLiteral("Descrição"), operador, QStringLiteral("xyz parafuso"), d.findChild<QRadioButton*>(modo));
            // Keeps the statement as the dialog sent it, while the query still holds the search,
            // so that the plan is made for the real text and not for a copy written here.
            instrucao = d.Query->sqlText();
        });
        // Ambiente creates only t_item, so this table and its indexes have to come with the
        // database that FreshDb provides.
        d.Open(QStringLiteral(R"(SELECT /*PRG #4773*/ M.CODIGO_MATERIAL "Código", M.NOME "Descrição" FROM QUARO_MAT.MATERIAL M)"), 1, 2,
               3, pgWordSearch, QString());
        QVERIFY(!instrucao.isEmpty());
        // The sample table is small: without this the planner rightly prefers to read it whole.
        exec(amb.admin.get(), QStringLiteral("SET enable_seqscan = off"));
        QString plano;
        // Runs on the same connection as the SET above, which affects only its own session. If
        // EXPLAIN fails, the result has no rows, plano stays empty and the check below fails.
        PGresult* r = PQexec(amb.admin.get(), (QStringLiteral("EXPLAIN ") + instrucao).toUtf8().constData());
        for (int i = 0; i < PQntuples(r); ++i) plano += QString::fromUtf8(PQgetvalue(r, i, 0)) + QLatin1Char('\n');
        PQclear(r);
        // The name must be followed by a space or a line end, because material_nome_trgm is also
        // the beginning of the other two names and would be found in a plan that uses one of them.
        QVERIFY2(plano.contains(QLatin1String(" on ") + indice + QLatin1Char('\n'))
                     || plano.contains(QLatin1String(" on ") + indice + QLatin1Char(' ')),
                 qPrintable(plano));
    }

    // ---- large results -------------------------------------------------------------------------

    void largeResultIsReadAsTheGridScrolls()
    {
        Ambiente amb;
        TF_PesquisaGlobal5 d;
        Roteiro roteiro([&](QDialog&) {
            const int lidas = d.Query->fetchedCount();
            QVERIFY(lidas > 0);
            // The bound is far below the 200000 rows of the result, so it fails if opening the
            // dialog reads everything, while leaving the size of a portion open.
            QVERIFY2(lidas < 5000, qPrintable(QString::number(lidas)));
            QCOMPARE(d.DataSource1->rowCount(), lidas);
            // Reaching the end of the rows loaded so far makes the view ask the model for more.
            // The events are then processed so that the request is carried out before counting.
            d.DBGrid1->scrollToBottom();
            QCoreApplication::processEvents();
            QVERIFY(d.Query->fetchedCount() > lidas);
            // One scroll may fetch further rows but not the whole remainder.
            QVERIFY(d.Query->fetchedCount() < 200000);
        });
        d.Open(QStringLiteral(R"(select g "Código", 'Item ' || g "Descrição" from generate_series(1, 200000) g)"), 1, 2, 3,
               pgWordSearch, QString());
        QCOMPARE(roteiro.vezes, 1);
    }
};

// Creates the QApplication the widgets need and runs the private slots, with initTestCase first.
// The moc file is included below because a Q_OBJECT class declared in a .cpp needs its generated
// code in the same translation unit.
QTEST_MAIN(TestPesquisaGlobal)
#include "test_lookup_pesquisa.moc"

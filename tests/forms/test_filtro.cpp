// The filter dialog TF_FiltroGlobal on real widgets over a table of the test database: the
// statement it composes (shown and hidden), the operator buttons and their prompts, value
// formatting by field type, the ordering page and its comma text, Limpar / Restaurar, the test run
// and its message, criteria that try a second statement, and the named filters of each login.
#include "scripteddialogs.h"
#include "telas.h"
#include "testdb.h"
#include "sessao.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/FiltroGlobalIntf.h"
#include "framework/FiltrosSalvos.h"
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/i18n/FormatSettings.h"
#include "platform/i18n/LangDispatcher.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"
#include "ui_C_FiltroGlobal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>

using namespace quaro::test;
using quaro::db::Query;
using quaro::ui::Answer;

namespace {

// Five rows whose values tell the comparisons apart. The doubled apostrophe stores D'Ávila, Abc_x
// carries a literal underscore, and row 5 has a null date, so no comparison on data can match it.
// The grant to PUBLIC lets the named logins read a table that the setup connection created.
const char* kSetup = R"SQL(
CREATE TABLE public.tipo (codigo integer PRIMARY KEY, nome varchar(40) NOT NULL, valor numeric(10,2), data date);
INSERT INTO public.tipo VALUES (1, 'Alfa', 10, '2024-01-10'), (2, 'Beta', 20, '2024-03-15'),
  (3, 'Gama', 30, '2024-03-20'), (4, 'D''Ávila', 40, '2024-06-01'), (5, 'Abc_x', 50, NULL);
GRANT SELECT ON public.tipo TO PUBLIC;
)SQL";

// The trailing newline is part of the expected texts: wrapped, the closing ") X" falls on a line
// of its own. The statement keeps its :minimo parameter, so the tests also see whether a parameter
// survives being nested in the composed statement.
const QString kBase = QStringLiteral("SELECT codigo, nome, valor, data\n  FROM tipo\n WHERE valor >= :minimo\n");

// The database world of one test: a fresh database, a plain connection beside the application, and
// the application's own Connection. Members are destroyed in reverse order, so both connections
// are gone before db is. A test declares it first, so that queries, dialogs and screens built on
// it go before it.
struct Ambiente {
    FreshDb db;
    // Creates the table and later serves as an outside witness: counts read through it show what
    // was really committed, whatever the state of the connection under test.
    PgConnPtr outra;
    std::unique_ptr<quaro::db::Connection> conn;

    explicit Ambiente(const QString& usuario = {})
    {
        outra = db.connect();
        exec(outra.get(), QString::fromUtf8(kSetup));
        conecta(usuario);
    }
    // Opens the application connection for the given login, and can be called again in mid-test to
    // change login. The reset comes first because make_unique would otherwise build the new
    // Connection while the old one still existed. Screens and queries using the old connection
    // must be gone by then.
    void conecta(const QString& usuario)
    {
        conn.reset();
        conn = std::make_unique<quaro::db::Connection>();
        abreDataBase(*conn, db, usuario);
    }
    // Counted on the witness connection. The setup inserts five rows, so anything but 5 means that
    // a criterion changed the table.
    int linhas() { return scalar(outra.get(), QStringLiteral("SELECT count(*) FROM tipo")).toInt(); }
};

// The list's query as a list screen holds it: the base statement with its parameter, open.
std::unique_ptr<Query> consulta()
{
    // Builds the query in the order the code relies on: the text that names the parameter, then
    // its value, then open. With minimo at 0 all five rows pass, since the smallest valor is 10;
    // rows that go missing in a test were therefore removed by the filter.
    auto q = std::make_unique<Query>();
    q->setDatabaseName(QStringLiteral("Data_Base"));
    q->setSql(kBase.trimmed().split(QLatin1Char('\n')));
    q->paramByName(QStringLiteral("minimo")).setAsFloat(0);
    q->open();
    return q;
}

// Collects the codes in the order the query delivers them, so comparing the list checks the
// ordering as well as the selection. It moves the cursor and leaves it on the first row; an empty
// result gives an empty list.
QList<int> codigos(Query& q)
{
    QList<int> out;
    for (q.first(); !q.eof(); q.next()) out << int(q.fieldByName(QStringLiteral("codigo")).asInteger());
    q.first();
    return out;
}

// Runs Filtro with the dialog shown; drive() acts on it while it is open. A dialog still open
// afterwards is cancelled, so a failing test cannot hang.
QString comDialogo(TF_FiltroGlobal& f, Query& q, const std::function<void()>& drive)
{
    // Filtro blocks while the dialog is open, so the driving code has to be queued before the call
    // and runs from the dialog's own event loop. The flag tells afterwards whether that happened;
    // without it, a dialog that returned at once would let the test pass with no check done.
    bool dirigiu = false;
    QTimer::singleShot(0, &f, [&] {
        dirigiu = true;
        if (QTest::qWaitFor([&] { return f.isVisible(); })) drive();
        else QTest::qFail("the filter dialog never showed", __FILE__, __LINE__);
        // A failed QCOMPARE inside drive returns from drive alone, so control still reaches this
        // line and the dialog closes. The same line ends the tests that leave the dialog open on
        // purpose.
        if (f.isVisible()) f.reject();
    });
    // After OK this is the composed statement; after a cancel it is the statement the query
    // already had.
    const QString r = f.Filtro(q, false);
    if (!dirigiu) QTest::qFail("the dialog was not driven", __FILE__, __LINE__);
    return r;
}

// Picks an item by its exact shown text, which is a caption on the parameters screen and "nome
// (decrescente)" for a descending entry. Current item and selection are both set, so the dialog
// finds the choice whichever of the two it reads. A missing text fails the test but returns from
// this helper alone; the caller goes on.
void seleciona(QListWidget* lista, const QString& texto)
{
    const QList<QListWidgetItem*> itens = lista->findItems(texto, Qt::MatchExactly);
    QVERIFY2(!itens.isEmpty(), qPrintable(texto));
    lista->setCurrentItem(itens.first());
    itens.first()->setSelected(true);
}

QStringList itens(QListWidget* lista)
{
    QStringList out;
    for (int i = 0; i < lista->count(); ++i) out << lista->item(i)->text();
    return out;
}

// Looks a button up by object name. The names in the data rows must match the form's, because
// findChild returns null for an unknown one and the callers click the result straight away.
QToolButton* botao(TF_FiltroGlobal& f, const QString& nome) { return f.findChild<QToolButton*>(nome); }

// A list screen over the test table, as a derived screen builds it.
class TF_Tipos : public TF_EntryGrid2 {
    Q_OBJECT
public:
    // Does the wiring a list screen needs: the query becomes MainTable, and the grid shows the
    // same query. The query is not opened here, so the tests read its rows only after mostra has
    // shown the screen.
    explicit TF_Tipos(QWidget* parent = nullptr) : TF_EntryGrid2(parent)
    {
        // The saved filters are kept per screen under this name; the tests ask for them with the
        // same "F_Tipos".
        setObjectName(QStringLiteral("F_Tipos"));
        setWindowTitle(QStringLiteral("Tipos"));
        Q_Tipo = new Query(this);
        Q_Tipo->setDatabaseName(QStringLiteral("Data_Base"));
        Q_Tipo->setSql(kBase.trimmed().split(QLatin1Char('\n')));
        // Unlike consulta, 15 leaves out codigo 1, whose valor is 10. An unfiltered list thus
        // holds 2, 3, 4 and 5, and a 1 turning up would mean that the parameter lost its value.
        Q_Tipo->paramByName(QStringLiteral("minimo")).setAsFloat(15);
        MainTable = Q_Tipo;
        DBGrid1 = new quaro::ui::DBGrid(clientArea());
        DBGrid1->setDataSet(Q_Tipo);
        clientLayout()->addWidget(DBGrid1);
    }
    Query* Q_Tipo;
    quaro::ui::DBGrid* DBGrid1;
};

// Waits until the window is really on screen. The later isVisible checks on the filter bar need
// this, since a child widget counts as visible only when its ancestors are shown too.
void mostra(QWidget& w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

// Drives the list form's filter button: drive() acts on the dialog it opens.
void comFiltroDaLista(TF_EntryGrid2& lista, const std::function<void(TF_FiltroGlobal&)>& drive)
{
    // The list creates the dialog itself, so there is no object to hold on to beforehand. As in
    // comDialogo, the work is queued first, because the click does not return until the dialog has
    // closed.
    bool dirigiu = false;
    QTimer::singleShot(0, &lista, [&] {
        TF_FiltroGlobal* f = nullptr;
        QTest::qWaitFor([&] {
            // Looked up again at each poll. The cast gives null while no modal window is active or
            // while the active one is of another class, so a message box is not mistaken for the
            // filter.
            f = qobject_cast<TF_FiltroGlobal*>(QApplication::activeModalWidget());
            return f && f->isVisible();
        });
        if (!f) {
            QTest::qFail("the filter dialog never showed", __FILE__, __LINE__);
            return;
        }
        // Set before drive runs, so a check that fails inside it reports its own failure without a
        // second, misleading one from the QVERIFY after the click.
        dirigiu = true;
        drive(*f);
        if (f->isVisible()) f->reject();
    });
    lista.B_Filtro->click();
    QVERIFY(dirigiu);
}

} // namespace

// Each test builds its own Ambiente, so rows, saved filters and session settings do not leak from
// one to the next, and the tests can run in any order or singly. What they share is the dialog
// factory registered at the start. ScopedDialogs answers the prompts and messages from queued
// inputs and answers, and records each one in asked.
class TestFiltro : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test and cleanupTestCase once after the last. The
    // list's filter button gets its dialog through this registration, and the cleanup puts an
    // empty factory back.
    void initTestCase() { quaro::framework::RegistraFiltroGlobal(); }
    void cleanupTestCase() { quaro::framework::setFabricaFiltroGlobal({}); }

    // --- composition ---------------------------------------------------------------------------

    void composicaoOculta_data()
    {
        QTest::addColumn<QString>("criterio");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("ordenacao");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QList<int>>("linhas");
        // The frame of all the expected texts: the base statement as a sub-select named X.
        // Conditions and ordering are written outside it, so they can name the result columns
        // without knowing how the base statement is built.
        const QString b = QStringLiteral("SELECT * FROM ( ") + kBase + QStringLiteral(") X");
        const QString o = QStringLiteral("\n/* Clausula ORDER BY */ order by ");
        QTest::newRow("nothing") << "" << "" << "" << b << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("criterion only") << "codigo > 2" << "" << "" << b + "\n where (\ncodigo > 2\n)" << QList<int>{3, 4, 5};
        // A criterion made of a blank counts as none, so the statement gets a single wrapping,
        // with the screen's condition in it.
        QTest::newRow("extra only") << " " << "valor < 30" << "" << b + "\n where (\nvalor < 30\n)" << QList<int>{1, 2};
        // With both present there are two levels: the screen's condition goes inside, the user's
        // criterion outside. The criterion therefore chooses among rows already restricted: valor
        // < 40 leaves 1, 2, 3, and codigo > 1 then leaves 2 and 3.
        QTest::newRow("criterion and extra")
            << "codigo > 1" << "valor < 40" << ""
            << "SELECT * FROM ( " + b + "\n where (\nvalor < 40\n)\n) X\n where (\ncodigo > 1\n)" << QList<int>{2, 3};
        // The item "codigo desc" is quoted in the comma text because it holds a blank. In the SQL
        // the quotes close around the column name alone and desc stands outside them; otherwise
        // the server would look for a column called "codigo desc".
        QTest::newRow("ordering with a descending item")
            << "" << "" << "valor,\"codigo desc\"" << b + o + "valor,\"codigo\" desc" << QList<int>{1, 2, 3, 4, 5};
        // codigo < 4 leaves the values 10, 20 and 30; taken in descending order they give the
        // codes 3, 2, 1.
        QTest::newRow("descending first")
            << "codigo < 4" << "" << "\"valor desc\",nome"
            << b + "\n where (\ncodigo < 4\n)" + o + "\"valor\" desc,nome" << QList<int>{3, 2, 1};
    }
    void composicaoOculta()
    {
        QFETCH(QString, criterio);
        QFETCH(QString, extra);
        QFETCH(QString, ordenacao);
        QFETCH(QString, resultado);
        QFETCH(QList<int>, linhas);
        Ambiente a;
        ScopedDialogs dlg;
        auto q = consulta();
        TF_FiltroGlobal f;
        f.setSQL_MAINTABLE(kBase);
        f.setCriterio(criterio);
        f.setCONDICAO_EXTRA(extra);
        f.setOrdenacao(ordenacao);
        // The second argument true composes without showing the dialog, which the two checks after
        // the comparison confirm: it is not visible and nothing was asked.
        const QString r = f.Filtro(*q, true);
        QCOMPARE(r, resultado);
        QVERIFY(!f.isVisible());
        QVERIFY(dlg->asked.isEmpty());
        // The base statement is nested once or twice, yet its parameter must be reported a single
        // time and under its own name.
        QCOMPARE(f.ParametersCount, 1);
        QCOMPARE(f.parametros()[0].name(), QStringLiteral("minimo"));
        // The dialog hands the ordering back in its comma form and not as the rewritten SQL, so a
        // screen can store it and give it to the next dialog unchanged.
        QCOMPARE(f.ordenacao(), ordenacao);
        // The composed statement runs, with the parameters of the list.
        q->setSql(QStringList{r});
        // The parameters taken from the dialog carry minimo 0 over from the original query, so the
        // base statement still lets all five rows through.
        q->setParams(f.parametros());
        q->open();
        QCOMPARE(codigos(*q), linhas);
    }

    void comparacoesPorTipoDeCampo_data()
    {
        // Each row names a field, an operator button, the answers to its prompts, the prompt
        // captions joined by a bar, the text expected in the criterion box and the codes it
        // selects. The expected texts start with a blank because the button adds it, which keeps
        // the piece apart from whatever is already in the box.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("nomeBotao");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QString>("prompts");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QList<int>>("linhas");
        QTest::newRow("text equal") << "nome" << "SpeedButton3" << QStringList{"Beta"} << "Valor igual a"
                                    << " \"nome\" = 'Beta'" << QList<int>{2};
        // The user types one apostrophe and the dialog doubles it, so the literal stays closed and
        // still matches the stored name.
        QTest::newRow("text with an apostrophe") << "nome" << "SpeedButton3" << QStringList{"D'Ávila"} << "Valor igual a"
                                                 << " \"nome\" = 'D''Ávila'" << QList<int>{4};
        QTest::newRow("number different") << "codigo" << "SpeedButton6" << QStringList{"2"} << "Diferente de"
                                          << " \"codigo\" <> 2" << QList<int>{1, 3, 4, 5};
        QTest::newRow("number less") << "valor" << "SpeedButton14" << QStringList{"30"} << "Menor que"
                                     << " \"valor\" < 30" << QList<int>{1, 2};
        QTest::newRow("number greater") << "valor" << "SpeedButton16" << QStringList{"30"} << "Maior que"
                                        << " \"valor\" > 30" << QList<int>{4, 5};
        QTest::newRow("number at most") << "codigo" << "SpeedButton13" << QStringList{"2"} << "Menor ou igual a"
                                        << " \"codigo\" <= 2" << QList<int>{1, 2};
        // The date is typed day first and wrapped in TO_DATE with an explicit format, so its
        // reading does not depend on the server's date style. From 15/03/2024 on come rows 2, 3
        // and 4; the null date of row 5 makes the comparison null, which excludes it.
        QTest::newRow("date at least") << "data" << "SpeedButton15" << QStringList{"15/03/2024"} << "Maior ou igual a"
                                       << " \"data\" >= TO_DATE('15/03/2024', 'DD-MM-YYYY')" << QList<int>{2, 3, 4};
        // The blanks around the answer are cut before the % is added; kept, they would become part
        // of the pattern and match no name. LIKE heeds case, so the capital A finds Alfa and Abc_x
        // and passes over the small a inside the others.
        QTest::newRow("starting with") << "nome" << "SpeedButton7" << QStringList{" A "} << "Iniciado por"
                                       << " \"nome\" like 'A%'" << QList<int>{1, 5};
        QTest::newRow("containing") << "nome" << "SpeedButton11" << QStringList{"et"} << "Contendo"
                                    << " \"nome\" like '%et%'" << QList<int>{2};
        QTest::newRow("ending with") << "nome" << "SpeedButton10" << QStringList{"a"} << "Finalizado por"
                                     << " \"nome\" like '%a'" << QList<int>{1, 2, 3, 4};
        // The underscore goes into the pattern as typed, where LIKE takes it as any one character.
        // '%c_%' thus asks for a c with something after it, which Abc_x has and the other names,
        // having no c, do not.
        QTest::newRow("containing a wildcard") << "nome" << "SpeedButton11" << QStringList{"c_"} << "Contendo"
                                               << " \"nome\" like '%c_%'" << QList<int>{5};
        // This button asks twice, first value and then last, and BETWEEN includes both ends: 2 to
        // 4 gives 2, 3 and 4.
        QTest::newRow("period of numbers") << "codigo" << "SpeedButton12" << QStringList{"2", "4"}
                                           << "Valor Inicial|Valor Final" << " \"codigo\" BETWEEN 2 AND 4"
                                           << QList<int>{2, 3, 4};
        QTest::newRow("period of dates")
            << "data" << "SpeedButton12" << QStringList{"01/03/2024", "31/03/2024"} << "Valor Inicial|Valor Final"
            << " \"data\" BETWEEN TO_DATE('01/03/2024', 'DD-MM-YYYY') AND TO_DATE('31/03/2024', 'DD-MM-YYYY')"
            << QList<int>{2, 3};
        // Texts compare by sort order: Beta and D'Ávila fall between 'B' and 'E', Alfa and Abc_x
        // come before and Gama after. A name starting with E and longer than one letter would
        // already lie past the upper end.
        QTest::newRow("period of texts") << "nome" << "SpeedButton12" << QStringList{"B", "E"}
                                         << "Valor Inicial|Valor Final" << " \"nome\" BETWEEN 'B' AND 'E'"
                                         << QList<int>{2, 4};
    }
    void comparacoesPorTipoDeCampo()
    {
        QFETCH(QString, campo);
        QFETCH(QString, nomeBotao);
        QFETCH(QStringList, valores);
        QFETCH(QString, prompts);
        QFETCH(QString, texto);
        QFETCH(QList<int>, linhas);
        Ambiente a;
        ScopedDialogs dlg;
        // The answers must be queued before the dialog runs, in the order the prompts will ask for
        // them.
        for (const QString& v : valores) dlg->inputs.push_back(v);
        auto q = consulta();
        TF_FiltroGlobal f;
        f.setSQL_MAINTABLE(kBase);
        QString r;
        r = comDialogo(f, *q, [&] {
            seleciona(f.ui()->ListFieldWhere, campo);
            botao(f, nomeBotao)->click();
            // Checked before OK, so a wrong text is told apart from a wrong result of running it.
            QCOMPARE(f.ui()->MemoWhere->toPlainText(), texto);
            f.B_OK->click();
        });
        QStringList perguntas;
        for (const Asked& p : dlg->asked) {
            // Besides the kind, this loop checks the full wording. For the first data row that is
            // "Campo: nome", a line break and "Valor igual a:". A stray message box would fail
            // here, being of another kind.
            QCOMPARE(p.kind, Asked::Input);
            // The prompt names the field and what is asked of it.
            QCOMPARE(p.text, QStringLiteral("Campo: ") + campo + QLatin1Char('\n') + p.caption + QLatin1Char(':'));
            perguntas << p.caption;
        }
        QCOMPARE(perguntas.join(QLatin1Char('|')), prompts);
        QCOMPARE(f.result(), int(QDialog::Accepted));
        // Running the returned text proves what the text comparison cannot: that the server
        // accepts the literals and the quoted column names, and finds the expected rows.
        q->setSql(QStringList{r});
        q->setParams(f.parametros());
        q->open();
        QCOMPARE(codigos(*q), linhas);
    }

    void conectivosEParentesesNoFim()
    {
        Ambiente a;
        ScopedDialogs dlg;
        // One answer for each of the two clicks on the equality button, used in this order.
        dlg->inputs = {QStringLiteral("1"), QStringLiteral("3")};
        auto q = consulta();
        TF_FiltroGlobal f;
        f.setSQL_MAINTABLE(kBase);
        f.setCriterio(QStringLiteral("codigo > 0"));
        comDialogo(f, *q, [&] {
            // The caret at the start: text still goes to the end.
            QTextCursor c = f.ui()->MemoWhere->textCursor();
            c.movePosition(QTextCursor::Start);
            f.ui()->MemoWhere->setTextCursor(c);
            seleciona(f.ui()->ListFieldWhere, QStringLiteral("codigo"));
            // The buttons append, in turn, " AND ", " ( ", the comparison with 1, " OR ", the
            // comparison with 3 and " ) ". Each piece brings its own blanks, which explains the
            // double ones in the expected text. The dialog stays open at the end, and comDialogo
            // cancels it.
            botao(f, "SpeedButton9")->click();
            botao(f, "SpeedButton4")->click();
            botao(f, "SpeedButton3")->click();
            botao(f, "SpeedButton8")->click();
            botao(f, "SpeedButton3")->click();
            botao(f, "SpeedButton5")->click();
            QCOMPARE(f.ui()->MemoWhere->toPlainText(),
                     QStringLiteral("codigo > 0 AND  (  \"codigo\" = 1 OR  \"codigo\" = 3 ) "));
        });
    }

    void campoNaoSelecionadoOuValorVazio()
    {
        Ambiente a;
        ScopedDialogs dlg;
        auto q = consulta();
        TF_FiltroGlobal f;
        f.setSQL_MAINTABLE(kBase);
        comDialogo(f, *q, [&] {
            // Every operator wants a field first: it says so before asking for any value.
            botao(f, "SpeedButton3")->click();
            // A count of one shows that the click gave the message and no value prompt after it.
            // The following counts work the same way, rising by one for each click.
            QCOMPARE(dlg->asked.size(), 1);
            QCOMPARE(dlg->asked[0].text, QStringLiteral("Selecione um campo disponível!"));
            QCOMPARE(dlg->asked[0].msgKind, quaro::ui::MsgKind::Error);
            botao(f, "SpeedButton11")->click();
            QCOMPARE(dlg->asked.size(), 2);
            QCOMPARE(dlg->asked[1].text, QStringLiteral("Nenhum campo foi selecionado !"));
            botao(f, "SpeedButton12")->click();
            QCOMPARE(dlg->asked.size(), 3);
            QCOMPARE(dlg->asked[2].text, QStringLiteral("Selecione um campo disponível!"));
            QCOMPARE(f.ui()->MemoWhere->toPlainText(), QString());
            // A cancelled prompt appends nothing.
            seleciona(f.ui()->ListFieldWhere, QStringLiteral("nome"));
            // The first answer is a cancelled prompt, the second one of blanks only. Trimmed, the
            // blanks leave nothing; written out, they would give like '%', which matches every
            // name that is not null.
            dlg->inputs = {std::nullopt, QStringLiteral("   ")};
            botao(f, "SpeedButton3")->click();
            botao(f, "SpeedButton7")->click();
            QCOMPARE(f.ui()->MemoWhere->toPlainText(), QString());
            QVERIFY(f.isVisible());
        });
    }

    void dataInvalidaNaoAcrescentaNada_data()
    {
        QTest::addColumn<QString>("nomeBotao");
        QTest::addColumn<QStringList>("valores");
        // The answer has the right shape but names a day that does not exist, so checking the
        // pattern of digits and slashes would not be enough to refuse it.
        QTest::newRow("comparison") << "SpeedButton3" << QStringList{"31/02/2024"};
        QTest::newRow("comparison, not a date") << "SpeedButton15" << QStringList{"ontem"};
        // The first date is valid and the second is not. Nothing may be written until both have
        // been read, or the criterion would be left with half a BETWEEN.
        QTest::newRow("period, second value") << "SpeedButton12" << QStringList{"01/01/2024", "2024-13-01"};
    }
    void dataInvalidaNaoAcrescentaNada()
    {
        QFETCH(QString, nomeBotao);
        QFETCH(QStringList, valores);
        Ambiente a;
        ScopedDialogs dlg;
        for (const QString& v : valores) dlg->inputs.push_back(v);
        auto q = consulta();
        TF_FiltroGlobal f;
        f.setSQL_MAINTABLE(kBase);
        // A criterion is already in the box, so the test shows that an invalid date leaves earlier
        // text alone as well as adding none.
        f.setCriterio(QStringLiteral("codigo > 0"));
        comDialogo(f, *q, [&] {
            seleciona(f.ui()->ListFieldWhere, QStringLiteral("data"));
            botao(f, nomeBotao)->click();
            QCOMPARE(f.ui()->MemoWhere->toPlainText(), QStringLiteral("codigo > 0"));
            QVERIFY(f.isVisible());
        });
        // The value prompts are recorded in asked too, so the error is the last entry and not the
        // first: for the period it follows two prompts.
        QCOMPARE(dlg->asked.last().text, QStringLiteral("Data Inválida!\nEstilo válido : DD/MM/AAAA"));
        QCOMPARE(dlg->asked.last().msgKind, quaro::ui::MsgKind::Error);
    }

    // --- the test run ------------------------------------------------------------------------

    void criterioInvalidoMostraOErroEODialogoFica_data()
    {
        QTest::addColumn<QString>("criterio");
        QTest::addColumn<QString>("explicacao");   // in the user's words
        QTest::addColumn<QString>("tecnico");      // in the details
        // The second apostrophe, at position 10, closes the literal 'D'. The one at position 16
        // then opens another that never ends, and 16 is the position expected in the details.
        QTest::newRow("apostrophe typed in the criterion")
            << "nome = 'D'Ávila'" << "O critério abre aspas que ele não fecha." << "aspas abertas na posição 16";
        // 42703 is PostgreSQL's code for an undefined column. The message must turn it into a
        // sentence that names the column the user typed.
        QTest::newRow("unknown field") << "preco > 1" << "O critério cita o campo \"preco\", que esta lista não tem."
                                       << "SQLSTATE: 42703";
        QTest::newRow("text into a number") << "codigo = 'x'" << "não combina com o tipo do campo"
                                            << "invalid input syntax";
    }
    void criterioInvalidoMostraOErroEODialogoFica()
    {
        QFETCH(QString, criterio);
        QFETCH(QString, explicacao);
        QFETCH(QString, tecnico);
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos lista;
        mostra(lista);
        const QStringList sql = lista.Q_Tipo->sql();
        const QList<int> antes = codigos(*lista.Q_Tipo);
        comFiltroDaLista(lista, [&](TF_FiltroGlobal& f) {
            f.ui()->MemoWhere->setPlainText(criterio);
            f.B_OK->click();
            QVERIFY(f.isVisible());
            // One refusal gives one message; the dialog and the list must not both report the same
            // error.
            QCOMPARE(dlg->asked.size(), 1);
            const QString texto = dlg->asked[0].text;
            QVERIFY2(texto.startsWith(QStringLiteral("Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n")),
                     qPrintable(texto));
            QVERIFY2(texto.contains(explicacao), qPrintable(texto));
            // The server's own text stays out of the message, in the details.
            QVERIFY2(!texto.contains(tecnico), qPrintable(texto));
            QVERIFY2(dlg->asked[0].details.contains(tecnico), qPrintable(dlg->asked[0].details));
            QCOMPARE(dlg->asked[0].msgKind, quaro::ui::MsgKind::Error);
            // Corrected, OK goes through.
            f.ui()->MemoWhere->setPlainText(QStringLiteral("codigo >= 3"));
            // The same dialog object is used after the refusal, so a failed test run must leave
            // nothing behind that would stop the next one.
            f.B_OK->click();
            QVERIFY(!f.isVisible());
        });
        QCOMPARE(codigos(*lista.Q_Tipo), (QList<int>{3, 4, 5}));
        // The list remembers the accepted criterion, not the refused one that was typed first.
        QCOMPARE(lista.ULTIMO_CRITERIO_Filtro, QStringLiteral("codigo >= 3"));
        QVERIFY(lista.Q_Tipo->sql() != sql);
        Q_UNUSED(antes);
    }

    void criterioRecusadoECanceladoDeixaAListaComoEstava()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos lista;
        mostra(lista);
        // Taken before the dialog opens, to be compared after the cancel. The test run needs its
        // own way of trying the statement: the list's query must come out with the same text,
        // still open and with the same four rows.
        const QStringList sql = lista.Q_Tipo->sql();
        comFiltroDaLista(lista, [&](TF_FiltroGlobal& f) {
            f.ui()->MemoWhere->setPlainText(QStringLiteral("nome = 'sem fim"));
            f.B_OK->click();
            QVERIFY(f.isVisible());
            f.B_Cancela->click();
        });
        QCOMPARE(lista.Q_Tipo->sql(), sql);
        QVERIFY(lista.Q_Tipo->active());
        QCOMPARE(codigos(*lista.Q_Tipo), (QList<int>{2, 3, 4, 5}));
        QCOMPARE(lista.ULTIMO_CRITERIO_Filtro, QString());
    }

    void segundaInstrucaoNaoRoda_data()
    {
        QTest::addColumn<QString>("criterio");
        // These texts go where the criterion goes, between "where (" and a closing parenthesis on
        // the next line. The first puts its separator inside that pair. The second closes the pair
        // and opens another, so the parentheses balance again. The third ends in a line comment,
        // which cannot reach the parenthesis below it.
        QTest::newRow("after the condition") << "1 = 1; delete from tipo";
        QTest::newRow("closing the wrapping select") << "1 = 1) X; delete from tipo; select * from (select 1";
        QTest::newRow("comment swallowing the rest") << "1 = 1); delete from tipo; --";
    }
    void segundaInstrucaoNaoRoda()
    {
        QFETCH(QString, criterio);
        Ambiente a;
        ScopedDialogs dlg;
        // Shown: refused by the test run, the dialog stays.
        {
            // This list lives in its own block so that it is destroyed before the second part
            // builds a fresh one. The asked record is shared by both parts, which is why the later
            // count is 2.
            TF_Tipos lista;
            mostra(lista);
            comFiltroDaLista(lista, [&](TF_FiltroGlobal& f) {
                f.ui()->MemoWhere->setPlainText(criterio);
                f.B_OK->click();
                QVERIFY(f.isVisible());
            });
            QCOMPARE(dlg->asked.size(), 1);
            QVERIFY(dlg->asked[0].text.startsWith(QStringLiteral("Erro no filtro!")));
            QCOMPARE(a.linhas(), 5);
        }
        // Hidden (a screen's own condition): the silent abort reaches the caller, the list stays.
        TF_Tipos lista;
        mostra(lista);
        const QStringList sql = lista.Q_Tipo->sql();
        // Here the text is passed as the screen's own condition, not as the user's criterion. With
        // no dialog to stay open, the user still gets the message and the calling code is stopped
        // by the exception.
        QVERIFY_THROWS_EXCEPTION(quaro::ui::EAbort, lista.AplicaFiltro(criterio));
        QCOMPARE(dlg->asked.size(), 2);
        QVERIFY(dlg->asked[1].text.startsWith(QStringLiteral("Erro no filtro!")));
        QCOMPARE(lista.Q_Tipo->sql(), sql);
        // A refused condition must not be remembered, or the next filter on this list would be
        // composed with it.
        QCOMPARE(lista.ULTIMA_CONDICAO_EXTRA, QString());
        QCOMPARE(a.linhas(), 5);
    }

    // A criterion that calls a routine that writes (here one that creates the monitoring job)
    // creates nothing: the test run reads no row, so the routine runs only when the list reads,
    // and that read is read-only. The user reads why in the filter's own message; the list stays.
    void criterioQueGravaNaoCriaNada()
    {
        Ambiente a(QStringLiteral("ana_souza"));
        ScopedDialogs dlg;
        const QString criterio =
            QStringLiteral("codigo > 0 and (select quaro.pkg_notificacao_criar_job_notificacao()::text) = ''");
        // Counts on the witness connection, so it sees committed rows and cannot be misled by a
        // transaction still open on the list's connection.
        const auto jobs = [&] { return scalar(a.outra.get(), "SELECT count(*) FROM quaro.job").toInt(); };
        const int antes = jobs();
        TF_Tipos lista;
        mostra(lista);
        const QStringList sql = lista.Q_Tipo->sql();
        const QList<int> linhas = codigos(*lista.Q_Tipo);
        bool testado = false;
        comFiltroDaLista(lista, [&](TF_FiltroGlobal& f) {
            f.ui()->MemoWhere->setPlainText(criterio);
            f.B_OK->click();
            // The test run passed (it reads no row) and wrote nothing.
            testado = !f.isVisible();
            // Checked inside drive, while the click on the filter button has not returned yet.
            // This separates the dialog's test run from the list's read, which is checked again
            // after the dialog has closed.
            QCOMPARE(jobs(), antes);
        });
        QVERIFY(testado);
        // The single message comes from the list's read, since the test run passed without one.
        // 25006, expected in its details, is PostgreSQL's code for a write attempted in a
        // read-only transaction.
        QCOMPARE(dlg->asked.size(), 1);
        QVERIFY2(dlg->asked[0].text.startsWith(QStringLiteral("Erro no filtro!\n")), qPrintable(dlg->asked[0].text));
        QVERIFY2(dlg->asked[0].text.contains(QStringLiteral("Um filtro só pode ler")), qPrintable(dlg->asked[0].text));
        QVERIFY(dlg->asked[0].details.contains(QStringLiteral("25006")));
        QCOMPARE(jobs(), antes);
        // The read failed after the dialog had already accepted, so the list has to go back to
        // what it had: statement, rows, remembered criterion and a hidden filter bar.
        QCOMPARE(lista.Q_Tipo->sql(), sql);
        QCOMPARE(codigos(*lista.Q_Tipo), linhas);
        QCOMPARE(lista.ULTIMO_CRITERIO_Filtro, QString());
        QVERIFY(!lista.pnlFiltro->isVisible());

        // Composed without the dialog, under a screen's condition: the same.
        lista.ULTIMO_CRITERIO_Filtro = criterio;
        QVERIFY_THROWS_EXCEPTION(quaro::ui::EAbort, lista.AplicaFiltro(QStringLiteral("valor < 45")));
        QCOMPARE(dlg->asked.size(), 2);
        QVERIFY(dlg->asked[1].text.contains(QStringLiteral("Um filtro só pode ler")));
        QCOMPARE(jobs(), antes);
        QCOMPARE(lista.Q_Tipo->sql(), sql);
    }

    // Texts of a criterion that would take the screen's condition out of the statement: each is
    // refused, in the dialog's test run and without the dialog, or, when it runs, the rows read
    // still keep the condition.
    void criterioNaoTiraACondicaoDaTela_data()
    {
        QTest::addColumn<QString>("criterio");
        QTest::addColumn<bool>("recusado");
        // A line comment ends at the line break, and the composition puts its closing parenthesis
        // on the next line. The criterion has already closed the pair, so that parenthesis is left
        // over.
        QTest::newRow("closing and commenting the rest") << "1=1) --" << true;
        // Opening and closing parentheses are equal in number here, so counting them would not
        // reveal the problem. What gives it away is the order: the first one closes a parenthesis
        // that the criterion did not open.
        QTest::newRow("closing and opening again") << "1=1) OR (1=1" << true;
        QTest::newRow("block comment left open") << "1=1 /*" << true;
        QTest::newRow("union after a closing parenthesis")
            << "true) UNION ALL SELECT codigo, nome, valor, data FROM tipo WHERE (true" << true;
        QTest::newRow("separator") << "1=1; select 1" << true;
        // This runs and matches each row it is offered, but it is offered only what the inner
        // select let through. The screen's condition therefore still holds.
        QTest::newRow("always true") << "codigo > 0 or true" << false;
        // A union is allowed when it stays within the criterion's own parentheses. The sub-select
        // reads the whole table, yet its codes merely pick among the rows that already meet the
        // condition.
        QTest::newRow("its own union in a sub-select")
            << "codigo in (select codigo from tipo union select 4)" << false;
    }
    void criterioNaoTiraACondicaoDaTela()
    {
        QFETCH(QString, criterio);
        QFETCH(bool, recusado);
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos lista;   // minimo 15: Beta 20, Gama 30, D'Ávila 40, Abc_x 50
        mostra(lista);
        const QString condicao = QStringLiteral("valor < 35");
        lista.AplicaFiltro(condicao);
        // The starting point for both halves: minimo 15 and valor < 35 leave the values 20 and 30.
        // The statement is saved after this, so a refusal must bring the list back to the
        // condition and not to the unfiltered base.
        QCOMPARE(codigos(*lista.Q_Tipo), (QList<int>{2, 3}));
        const QString sql = lista.Q_Tipo->sqlText();

        // Through the dialog of the list's filter button: the screen's condition goes along.
        comFiltroDaLista(lista, [&](TF_FiltroGlobal& f) {
            QCOMPARE(f.CONDICAO_EXTRA(), condicao);
            f.ui()->MemoWhere->setPlainText(criterio);
            f.B_OK->click();
            // An open dialog after OK means the criterion was refused; a closed one means it ran.
            // The data column tells which is expected.
            QCOMPARE(f.isVisible(), recusado);
        });
        QCOMPARE(lista.ULTIMA_CONDICAO_EXTRA, condicao);
        if (recusado) {
            QCOMPARE(dlg->asked.size(), 1);
            QVERIFY(dlg->asked[0].text.startsWith(QStringLiteral("Erro no filtro!\n")));
            QCOMPARE(lista.Q_Tipo->sqlText(), sql);
        }
        for (const int codigo : codigos(*lista.Q_Tipo)) QVERIFY2(codigo == 2 || codigo == 3, qPrintable(criterio));
        // The loop above would pass on an empty list without checking a single row, so the list
        // must also be shown to hold some.
        QVERIFY(!codigos(*lista.Q_Tipo).isEmpty());

        // Without the dialog.
        lista.ULTIMO_CRITERIO_Filtro = criterio;
        if (recusado) {
            QVERIFY_THROWS_EXCEPTION(quaro::ui::EAbort, lista.AplicaFiltro(condicao));
        } else {
            lista.AplicaFiltro(condicao);
        }
        QCOMPARE(codigos(*lista.Q_Tipo), (QList<int>{2, 3}));
    }

    // An earlier criterion can turn standard_conforming_strings off for the session; the filter's
    // reads turn it on again, so a backslash cannot make the server read a literal's end where the
    // composition did not, and close the criterion's parenthesis from inside a literal.
    void barraInvertidaNaoFechaOParenteseDoCriterio()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos lista;
        mostra(lista);
        // set_config returns the new value, so the comparison is true and the criterion hides no
        // row. Its third argument, false, makes the setting last for the session and not just the
        // transaction; the SHOW below confirms that it does.
        lista.ULTIMO_CRITERIO_Filtro = QStringLiteral("set_config('standard_conforming_strings', 'off', false) = 'off'");
        lista.AplicaFiltro(QStringLiteral("valor < 35"));
        QCOMPARE(codigos(*lista.Q_Tipo), (QList<int>{2, 3}));
        QCOMPARE(scalar(lista.Q_Tipo->connection()->handle(), "SHOW standard_conforming_strings").toString(),
                 QStringLiteral("off"));
        // With the setting on, the backslash is an ordinary character and the two apostrophes
        // after it are an escaped one, so the literal runs on across the parenthesis and the
        // UNION. With it off, the backslash escapes the first apostrophe, the second ends the
        // literal, and the parenthesis becomes real SQL.
        lista.ULTIMO_CRITERIO_Filtro = QStringLiteral(
            "nome = '\\'' ) UNION ALL SELECT codigo, nome, valor, data FROM tipo WHERE ( true OR nome = '\\' '");
        // Both outcomes are accepted: the statement may be refused, leaving the earlier rows, or
        // it may run. The test depends on what the list holds afterwards, which must be nothing
        // beyond codes 2 and 3.
        try {
            lista.AplicaFiltro(QStringLiteral("valor < 35"));
        } catch (const quaro::ui::EAbort&) {
        }
        for (const int codigo : codigos(*lista.Q_Tipo)) QVERIFY2(codigo == 2 || codigo == 3, qPrintable(lista.Q_Tipo->sqlText()));
    }

    void aplicaFiltroComODialogoOculto()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos lista;
        mostra(lista);
        // AplicaFiltro takes the user's criterion and ordering from these fields and the screen's
        // condition from its argument. Rows 2 to 5 pass minimo, valor <= 40 drops 5, codigo <> 3
        // drops 3, and the descending order gives 4, 2.
        lista.ULTIMO_CRITERIO_Filtro = QStringLiteral("codigo <> 3");
        lista.ULTIMO_ORDER_BY_Filtro = QStringLiteral("\"codigo desc\"");
        lista.AplicaFiltro(QStringLiteral("valor <= 40"));
        QVERIFY(dlg->asked.isEmpty());
        // The expected text is built on SQL_INICIAL_Filtro, the statement the list itself kept as
        // its base. A second filter must start from that text again and not from the one already
        // filtered, or the wrappings would pile up.
        QCOMPARE(lista.Q_Tipo->sqlText(),
                 QStringLiteral("SELECT * FROM ( SELECT * FROM ( ") + lista.SQL_INICIAL_Filtro
                     + QStringLiteral(") X\n where (\nvalor <= 40\n)\n) X\n where (\ncodigo <> 3\n)"
                                      "\n/* Clausula ORDER BY */ order by \"codigo\" desc"));
        // The list reads it read-only.
        QVERIFY(lista.Q_Tipo->readOnlyStatement());
        // The list's parameter keeps its value: minimo 15 leaves company 1 out.
        QCOMPARE(codigos(*lista.Q_Tipo), (QList<int>{4, 2}));
        QCOMPARE(lista.ULTIMA_CONDICAO_EXTRA, QStringLiteral("valor <= 40"));
    }

    // --- criterion box and ordering page -----------------------------------------------------------

    void limparERestaurar()
    {
        Ambiente a;
        ScopedDialogs dlg;
        auto q = consulta();
        TF_FiltroGlobal f;
        f.setSQL_MAINTABLE(kBase);
        f.setCriterio(QStringLiteral("codigo > 1"));
        // Taken before the dialog runs, since this is the text a cancel has to return.
        const QString t0 = quaro::framework::TextoSQL(q->sql());
        const QString r = comDialogo(f, *q, [&] {
            f.ui()->MemoWhere->appendPlainText(QStringLiteral(" and nome like 'A%'"));
            // SpeedButton1 empties the box. SpeedButton2 then brings back the criterion the dialog
            // was opened with; the part typed afterwards is lost, not restored.
            f.findChild<QToolButton*>(QStringLiteral("SpeedButton1"))->click();
            QCOMPARE(f.ui()->MemoWhere->toPlainText(), QString());
            f.findChild<QToolButton*>(QStringLiteral("SpeedButton2"))->click();
            QCOMPARE(f.ui()->MemoWhere->toPlainText(), QStringLiteral("codigo > 1"));
            f.B_Cancela->click();
        });
        // Cancel hands back the query's statement unchanged.
        QCOMPARE(r, t0);
        QCOMPARE(f.result(), int(QDialog::Rejected));
    }

    void ordenacaoOferecePagaNaoEscolhidos()
    {
        Ambiente a;
        ScopedDialogs dlg;
        auto q = consulta();
        TF_FiltroGlobal f;
        f.setSQL_MAINTABLE(kBase);
        f.setOrdenacao(QStringLiteral("\"nome desc\",codigo"));
        const QString r = comDialogo(f, *q, [&] {
            Ui::Pagina_FiltroGlobal& u = *f.ui();
            // The fields are offered in alphabetical order, not in the order of the select, which
            // would put data last. A field already chosen for the ordering still appears in this
            // list, but not in the one on the ordering page.
            QCOMPARE(itens(u.ListFieldWhere), (QStringList{"codigo", "data", "nome", "valor"}));
            QCOMPARE(itens(u.ListFieldOrder), (QStringList{"data", "valor"}));
            // The stored item "nome desc" is shown with a translated suffix. The suffix is for
            // display; the comma text keeps desc.
            QCOMPARE(itens(u.ListFieldOrderSelect), (QStringList{"nome (decrescente)", "codigo"}));
            // Nothing selected: nothing happens.
            u.B_adiciona->click();
            u.B_Remove->click();
            QCOMPARE(u.ListFieldOrderSelect->count(), 2);
            seleciona(u.ListFieldOrder, QStringLiteral("valor"));
            // The direction belongs to the item being added: valor gets the descending mark, while
            // codigo, chosen before, stays ascending.
            u.ckDesc->setChecked(true);
            u.B_adiciona->click();
            QCOMPARE(itens(u.ListFieldOrder), QStringList{"data"});
            seleciona(u.ListFieldOrderSelect, QStringLiteral("nome (decrescente)"));
            u.B_Remove->click();
            // A removed field returns to the available list under its plain name, without the
            // suffix, so it can be chosen again in either direction.
            QCOMPARE(itens(u.ListFieldOrder), (QStringList{"data", "nome"}));
            QCOMPARE(itens(u.ListFieldOrderSelect), (QStringList{"codigo", "valor (decrescente)"}));
            f.B_OK->click();
        });
        // valor was added last and nome removed, so codigo now leads. The stored text quotes the
        // whole item, while the SQL below quotes just the column. With no criterion, the ordering
        // follows the wrapped statement directly, with no where.
        QCOMPARE(f.ordenacao(), QStringLiteral("codigo,\"valor desc\""));
        QVERIFY(r.endsWith(QStringLiteral(") X\n/* Clausula ORDER BY */ order by codigo,\"valor\" desc")));
    }

    // The rows are used in both directions, so each text must be what the writer produces and must
    // also read back to the same items. The empty list and the empty text correspond to each
    // other.
    void textoVirgulas_data()
    {
        QTest::addColumn<QStringList>("itens");
        QTest::addColumn<QString>("texto");
        QTest::newRow("empty") << QStringList{} << "";
        QTest::newRow("plain") << QStringList{"CODIGO", "NOME"} << "CODIGO,NOME";
        QTest::newRow("descending quoted") << QStringList{"CODIGO", "NOME desc"} << "CODIGO,\"NOME desc\"";
        // A comma inside an item needs quotes so that it does not separate, and a quote inside an
        // item is doubled: c"d is written as "c""d".
        QTest::newRow("comma and quote") << QStringList{"a,b", "c\"d"} << "\"a,b\",\"c\"\"d\"";
    }
    void textoVirgulas()
    {
        QFETCH(QStringList, itens);
        QFETCH(QString, texto);
        QCOMPARE(TF_FiltroGlobal::TextoVirgulas(itens), texto);
        QCOMPARE(TF_FiltroGlobal::LeTextoVirgulas(texto), itens);
    }

    // The reader accepts more than the writer produces. The leading blank, the two blanks between
    // a and b and the blank before a comma yield no empty items.
    void leituraDoTextoVirgulas()
    {
        // Blanks outside quotes separate too; the quotes go.
        QCOMPARE(TF_FiltroGlobal::LeTextoVirgulas(QStringLiteral(" a  b,\"c d\" ,\"nome\"")),
                 (QStringList{"a", "b", "c d", "nome"}));
    }

    void listaMantemCriterioEOrdemEntreDialogos()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos lista;
        mostra(lista);
        comFiltroDaLista(lista, [&](TF_FiltroGlobal& f) {
            f.ui()->MemoWhere->setPlainText(QStringLiteral("codigo < 5"));
            seleciona(f.ui()->ListFieldOrder, QStringLiteral("nome"));
            f.ui()->ckDesc->setChecked(true);
            f.ui()->B_adiciona->click();
            f.B_OK->click();
        });
        QCOMPARE(lista.ULTIMO_CRITERIO_Filtro, QStringLiteral("codigo < 5"));
        QCOMPARE(lista.ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"nome desc\""));
        // The rows with codigo below 5 are 2, 3 and 4; by descending name they come as Gama,
        // D'Ávila, Beta.
        QCOMPARE(codigos(*lista.Q_Tipo), (QList<int>{3, 4, 2}));
        comFiltroDaLista(lista, [&](TF_FiltroGlobal& f) {
            // This is a second dialog, so the text and the ordering in it must have come back from
            // the list. It is cancelled, since showing them is all this half needs.
            QCOMPARE(f.ui()->MemoWhere->toPlainText(), QStringLiteral("codigo < 5"));
            QCOMPARE(itens(f.ui()->ListFieldOrderSelect), QStringList{"nome (decrescente)"});
            QVERIFY(f.ui()->ListFieldOrder->findItems(QStringLiteral("nome"), Qt::MatchExactly).isEmpty());
            f.B_Cancela->click();
        });
    }

    // --- named filters -------------------------------------------------------------------------

    void filtroSalvoPorUsuarioETela()
    {
        Ambiente a(QStringLiteral("ana_souza"));
        ScopedDialogs dlg;
        {
            // The list lives in this block so that it and its query are destroyed before conecta
            // replaces the connection further down.
            TF_Tipos lista;
            mostra(lista);
            comFiltroDaLista(lista, [&](TF_FiltroGlobal& f) {
                QVERIFY(f.ui()->cbFiltrosSalvos->isVisible());
                QCOMPARE(f.ui()->cbFiltrosSalvos->count(), 0);
                f.ui()->MemoWhere->setPlainText(QStringLiteral("nome like 'G%'"));
                // The name is typed with blanks around it and must be saved without them.
                // Otherwise the later "Só G" would be taken as a new name and no replacement
                // question would appear.
                dlg->inputs = {QStringLiteral("  Só G  ")};
                f.ui()->B_SalvaFiltro->click();
                QCOMPARE(f.ui()->cbFiltrosSalvos->currentText(), QStringLiteral("Só G"));
                // The same name again asks before replacing.
                f.ui()->MemoWhere->setPlainText(QStringLiteral("nome like 'B%'"));
                dlg->inputs = {QStringLiteral("Só G")};
                // Refusing the replacement must leave the first text in place, which the read
                // after the dialog verifies. The dialog is cancelled too: a filter is saved at
                // once and does not wait for OK.
                dlg->answers = {Answer::No};
                f.ui()->B_SalvaFiltro->click();
                QCOMPARE(dlg->asked.last().kind, Asked::Confirm);
                f.B_Cancela->click();
            });
            QCOMPARE(quaro::framework::LeFiltroSalvo(QStringLiteral("F_Tipos"), QStringLiteral("Só G"))->criterio,
                     QStringLiteral("nome like 'G%'"));
            // Picked again on a new dialog: applied at once.
            comFiltroDaLista(lista, [&](TF_FiltroGlobal& f) {
                QCOMPARE(f.ui()->cbFiltrosSalvos->count(), 1);
                f.ui()->cbFiltrosSalvos->setCurrentIndex(0);
                // QComboBox emits activated when the user picks an entry, not when the index is
                // set by code. The signal is therefore sent by hand, which also allows the same
                // entry to be picked twice.
                emit f.ui()->cbFiltrosSalvos->activated(0);
                QVERIFY(!f.isVisible());
            });
            QCOMPARE(codigos(*lista.Q_Tipo), QList<int>{3});
            QCOMPARE(lista.ULTIMO_CRITERIO_Filtro, QStringLiteral("nome like 'G%'"));
        }
        // Another screen does not offer it.
        QVERIFY(quaro::framework::NomesFiltrosSalvos(QStringLiteral("F_Outra")).isEmpty());

        // Another login neither sees nor changes it.
        a.conecta(QStringLiteral("bruno_lima"));
        QVERIFY(quaro::framework::NomesFiltrosSalvos(QStringLiteral("F_Tipos")).isEmpty());
        // The second login saves and deletes a filter with the same screen and name as the first
        // one's. If the login were not part of what identifies a filter, this would overwrite or
        // remove the other user's row.
        quaro::framework::GravaFiltroSalvo(QStringLiteral("F_Tipos"),
                                           {QStringLiteral("Só G"), QStringLiteral("codigo = 1"), {}});
        quaro::framework::ExcluiFiltroSalvo(QStringLiteral("F_Tipos"), QStringLiteral("Só G"));
        auto bruno = a.db.connect(QStringLiteral("bruno_lima"));
        // From here the table is addressed directly, without the framework's functions, so the
        // database itself has to keep the logins apart. The update and the delete name no user and
        // run without error but reach no row of another login; the insert under another user's
        // name must fail.
        exec(bruno.get(), "UPDATE quaro.filtro_salvo SET criterio = '1 = 1'");
        exec(bruno.get(), "DELETE FROM quaro.filtro_salvo");
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 exec(bruno.get(), "INSERT INTO quaro.filtro_salvo (usuario, tela, nome) "
                                                   "VALUES ('ana_souza', 'F_Tipos', 'intruso')"));
        // Read on the setup connection, which sees the rows of all users. The one remaining row,
        // with its original criterion, shows that nothing done under the second login touched it.
        QCOMPARE(scalar(a.outra.get(), "SELECT string_agg(usuario || ':' || nome || ':' || criterio, ' | ' ORDER BY usuario)"
                                       " FROM quaro.filtro_salvo").toString(),
                 QStringLiteral("ana_souza:Só G:nome like 'G%'"));
        auto ana = a.db.connect(QStringLiteral("ana_souza"));
        QCOMPARE(scalar(ana.get(), "SELECT count(*) FROM quaro.filtro_salvo").toInt(), 1);
    }

    void filtroSalvoQueNaoRodaEOferecidoParaCorrecao()
    {
        Ambiente a(QStringLiteral("ana_souza"));
        ScopedDialogs dlg;
        // The row is inserted directly because the dialog refuses to save a filter that does not
        // run. No user is given, and the row still turns up among this login's filters.
        auto ana = a.db.connect(QStringLiteral("ana_souza"));
        // Saved when the screen still had the column "preco".
        exec(ana.get(), "INSERT INTO quaro.filtro_salvo (tela, nome, criterio, ordenacao) "
                        "VALUES ('F_Tipos', 'Caros', 'preco > 25', 'codigo')");
        TF_Tipos lista;
        mostra(lista);
        const QStringList sql = lista.Q_Tipo->sql();
        comFiltroDaLista(lista, [&](TF_FiltroGlobal& f) {
            // Declined: nothing of it reaches the dialog.
            dlg->answers = {Answer::No};
            f.ui()->cbFiltrosSalvos->setCurrentIndex(0);
            emit f.ui()->cbFiltrosSalvos->activated(0);
            QVERIFY(f.isVisible());
            // Picking the filter tries it first. The failure comes as a single question that names
            // the filter and the missing column, not as an error followed by a question.
            QCOMPARE(dlg->asked.size(), 1);
            QCOMPARE(dlg->asked[0].kind, Asked::Confirm);
            QVERIFY2(dlg->asked[0].text.startsWith(QStringLiteral("O filtro salvo \"Caros\" não pode mais ser aplicado.\n")),
                     qPrintable(dlg->asked[0].text));
            QVERIFY(dlg->asked[0].text.contains(QStringLiteral("preco")));
            QVERIFY(dlg->asked[0].text.endsWith(QStringLiteral("Deseja abri-lo para correção?")));
            QCOMPARE(f.ui()->MemoWhere->toPlainText(), QString());
            QCOMPARE(f.ui()->ListFieldOrderSelect->count(), 0);
            // Accepted: the criterion and the ordering come for editing; still nothing applied.
            dlg->answers = {Answer::Yes};
            // The index is still 0 from the first attempt, so sending the signal again picks the
            // same filter a second time.
            emit f.ui()->cbFiltrosSalvos->activated(0);
            QVERIFY(f.isVisible());
            QCOMPARE(f.ui()->MemoWhere->toPlainText(), QStringLiteral("preco > 25"));
            QCOMPARE(itens(f.ui()->ListFieldOrderSelect), QStringList{"codigo"});
            QCOMPARE(f.CONDICAO_EXTRA(), QString());
            // Corrected and saved under the same name.
            f.ui()->MemoWhere->setPlainText(QStringLiteral("valor > 25"));
            dlg->inputs = {QStringLiteral("Caros")};
            // The answer Yes is for the question about replacing the filter of the same name. The
            // save does not close the dialog, so OK follows to apply the criterion.
            dlg->answers = {Answer::Yes};
            f.ui()->B_SalvaFiltro->click();
            f.B_OK->click();
        });
        QCOMPARE(codigos(*lista.Q_Tipo), (QList<int>{3, 4, 5}));
        // Used as a scalar over the whole table, this also shows the row was replaced with the
        // corrected criterion and the ordering that was loaded with it.
        QCOMPARE(scalar(ana.get(), "SELECT criterio || '/' || ordenacao FROM quaro.filtro_salvo").toString(),
                 QStringLiteral("valor > 25/codigo"));
        Q_UNUSED(sql);
    }

    // A named filter is what the user wrote: saved while the screen imposed one condition and
    // picked while it imposes another, it runs under the other, and the list keeps it.
    void filtroSalvoNaoTrazACondicaoDeQuandoFoiSalvo()
    {
        Ambiente a(QStringLiteral("ana_souza"));
        ScopedDialogs dlg;
        {
            TF_Tipos lista;
            mostra(lista);
            lista.AplicaFiltro(QStringLiteral("valor < 35"));
            comFiltroDaLista(lista, [&](TF_FiltroGlobal& f) {
                f.ui()->MemoWhere->setPlainText(QStringLiteral("codigo > 1"));
                dlg->inputs = {QStringLiteral("Maiores")};
                f.ui()->B_SalvaFiltro->click();
                f.B_Cancela->click();
            });
        }
        auto ana = a.db.connect(QStringLiteral("ana_souza"));
        // The whole row is turned into text, so the screen's condition would be found in whichever
        // column it had been stored.
        const QString guardado = scalar(ana.get(), "SELECT to_jsonb(f)::text FROM quaro.filtro_salvo f").toString();
        QVERIFY2(guardado.contains(QStringLiteral("codigo > 1")), qPrintable(guardado));
        QVERIFY2(!guardado.contains(QStringLiteral("valor < 35")), qPrintable(guardado));

        TF_Tipos lista;
        mostra(lista);
        // The two conditions exclude each other: no valor is both below 35 and at least 40. Had
        // the earlier one been saved with the filter, the list would come out empty instead of
        // holding 4 and 5.
        lista.AplicaFiltro(QStringLiteral("valor >= 40"));
        comFiltroDaLista(lista, [&](TF_FiltroGlobal& f) {
            f.ui()->cbFiltrosSalvos->setCurrentIndex(0);
            emit f.ui()->cbFiltrosSalvos->activated(0);
            QVERIFY(!f.isVisible());
            QCOMPARE(f.CONDICAO_EXTRA(), QStringLiteral("valor >= 40"));
        });
        QCOMPARE(codigos(*lista.Q_Tipo), (QList<int>{4, 5}));
        QCOMPARE(lista.ULTIMA_CONDICAO_EXTRA, QStringLiteral("valor >= 40"));
        QCOMPARE(lista.ULTIMO_CRITERIO_Filtro, QStringLiteral("codigo > 1"));
        // The bar says a filter is on; removing it keeps the screen's condition.
        QVERIFY(lista.pnlFiltro->isVisible());
        QVERIFY(lista.lblFiltro->text().contains(QStringLiteral("codigo > 1")));
        // Clearing removes the user's part alone. The rows stay 4 and 5 because codigo > 1 had
        // excluded neither, so the remembered condition checked below is the telling part.
        lista.B_LimpaFiltro->click();
        QVERIFY(!lista.pnlFiltro->isVisible());
        QCOMPARE(lista.ULTIMO_CRITERIO_Filtro, QString());
        QCOMPARE(codigos(*lista.Q_Tipo), (QList<int>{4, 5}));
        QCOMPARE(lista.ULTIMA_CONDICAO_EXTRA, QStringLiteral("valor >= 40"));
    }

    void filtroQueNaoRodaNaoESalvo()
    {
        Ambiente a(QStringLiteral("ana_souza"));
        ScopedDialogs dlg;
        TF_Tipos lista;
        mostra(lista);
        comFiltroDaLista(lista, [&](TF_FiltroGlobal& f) {
            f.ui()->MemoWhere->setPlainText(QStringLiteral("preco > 1"));
            dlg->inputs = {QStringLiteral("Quebrado")};
            f.ui()->B_SalvaFiltro->click();
            // Saving runs the criterion first, and the failure is the last thing shown. The count
            // of zero confirms that the name did not get into the list either.
            QVERIFY(dlg->asked.last().text.startsWith(QStringLiteral("Erro no filtro!")));
            QCOMPARE(f.ui()->cbFiltrosSalvos->count(), 0);
            // Deleting asks first.
            f.ui()->MemoWhere->setPlainText(QStringLiteral("valor > 1"));
            dlg->inputs = {QStringLiteral("Bom")};
            f.ui()->B_SalvaFiltro->click();
            QCOMPARE(f.ui()->cbFiltrosSalvos->count(), 1);
            dlg->answers = {Answer::Yes};
            // Acts on the filter just saved, since saving leaves it as the current entry of the
            // box. The queued Yes answers the confirmation.
            f.ui()->B_ExcluiFiltro->click();
            QCOMPARE(f.ui()->cbFiltrosSalvos->count(), 0);
        });
        QVERIFY(quaro::framework::NomesFiltrosSalvos(QStringLiteral("F_Tipos")).isEmpty());
    }

    void cadaIdiomaSemTextosCortados_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("aba");
        QTest::newRow("Portuguese") << 1 << "Filtro" << "Classificação";
        QTest::newRow("Spanish") << 2 << "Filtro" << "Clasificación";
        QTest::newRow("English") << 3 << "Filter" << "Sort Order";
    }
    void cadaIdiomaSemTextosCortados()
    {
        QFETCH(int, lingua);
        QFETCH(QString, titulo);
        QFETCH(QString, aba);
        Ambiente a;
        ScopedDialogs dlg;
        quaro::i18n::LangDispatcher idiomas;
        // The language is chosen before the screen is built, so list and dialog are created under
        // it. The dispatcher is declared before the list and so outlives it.
        idiomas.setActiveLanguage(lingua);
        TF_Tipos lista;
        mostra(lista);
        comFiltroDaLista(lista, [&](TF_FiltroGlobal& f) {
            QCOMPARE(f.windowTitle(), titulo);
            QCOMPARE(f.ui()->PageControl1->tabText(1), aba);
            // Both pages are visited because the widgets of a hidden tab are not laid out at their
            // final size until the tab is shown. The short wait lets the layout settle before the
            // texts are measured.
            for (int pagina : {0, 1}) {
                f.ui()->PageControl1->setCurrentIndex(pagina);
                QTest::qWait(20);
                const QStringList cortados = quaro::test::textosCortados(&f);
                QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QLatin1Char('\n'))));
                quaro::test::salvaTela(&f, QStringLiteral("filtro-%1-%2").arg(lingua).arg(pagina));
            }
        });
    }

    // The parameters list: its filter lists the columns by the captions the user reads (the
    // grid's titles, the editor's captions) in his language, the column in a tooltip; the
    // criterion the buttons write keeps the column's name.
    void telaDeParametrosListaCamposPelasLegendas_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<QString>("anexo");
        QTest::newRow("Portuguese") << 1 << "Empresa" << "Tamanho Máximo Anexo(Mega)";
        QTest::newRow("Spanish") << 2 << "Empresa" << "Tamaño Máximo Adjunto(Mega)";
        QTest::newRow("English") << 3 << "Company" << "Maximum Attachment Size (MB)";
    }
    void telaDeParametrosListaCamposPelasLegendas()
    {
        QFETCH(int, lingua);
        QFETCH(QString, empresa);
        QFETCH(QString, anexo);
        Ambiente a;
        ScopedDialogs dlg;
        quaro::i18n::LangDispatcher idiomas;
        idiomas.setActiveLanguage(lingua);
        TF_Parametros_Materiais tela;
        mostra(tela);
        comFiltroDaLista(tela, [&](TF_FiltroGlobal& f) {
            QListWidget* campos = f.ui()->ListFieldWhere;
            // Collects the columns listed under their own name, which means no caption was found
            // for them. The checks further down decide which of these are acceptable.
            QStringList semLegenda;
            QHash<QString, QString> porLegenda;
            for (int i = 0; i < campos->count(); ++i) {
                const QListWidgetItem* item = campos->item(i);
                const QString coluna = item->data(Qt::UserRole).toString();
                QCOMPARE(item->toolTip(), coluna);
                if (item->text() == coluna) semLegenda << coluna;
                // Keyed by caption, so a caption used for two columns would keep the later one.
                // The completeness check therefore compares the widget's own count with the number
                // of fields, not the size of this table.
                porLegenda.insert(item->text(), coluna);
            }
            QCOMPARE(campos->count(), tela.Q_Parametros->fieldCount());
            QCOMPARE(porLegenda.value(empresa).toLower(), QStringLiteral("codigo_empresa"));
            QVERIFY2(porLegenda.contains(anexo), qPrintable(QStringList(porLegenda.keys()).join('|')));
            // Every column a control of the editor edits or shows is listed by a caption; only
            // columns no screen shows keep their names.
            QStringList semLegendaNaTela;
            // Walks the editor's controls by their dataField property. A control that also has a
            // dataSource property is passed over; the others must not show up among the columns
            // without a caption.
            for (QWidget* w : tela.detalhe()->findChildren<QWidget*>()) {
                const QString coluna = w->property("dataField").toString().toLower();
                if (!coluna.isEmpty() && !w->property("dataSource").isValid() && semLegenda.contains(coluna))
                    semLegendaNaTela << coluna;
            }
            QVERIFY2(semLegendaNaTela.isEmpty(), qPrintable(semLegendaNaTela.join(QLatin1Char(' '))));
            // An upper limit for the remainder: fewer than a third of the columns may lack a
            // caption. With 30 columns, 9 would pass and 10 would fail.
            QVERIFY2(semLegenda.size() * 3 < campos->count(), qPrintable(semLegenda.join(QLatin1Char(' '))));
            // The buttons write the column, whatever the caption.
            seleciona(campos, anexo);
            dlg->inputs = {QStringLiteral("10")};
            f.findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->click();
            // The field was picked by its translated caption, yet the criterion holds the column's
            // name. A criterion therefore does not change with the language it was written in.
            QCOMPARE(f.ui()->MemoWhere->toPlainText(), QStringLiteral(" \"tamanho_maximo_anexo\" = 10"));
            // The value prompt names the field by its caption.
            QVERIFY2(dlg->asked.last().text.contains(anexo), qPrintable(dlg->asked.last().text));
            quaro::test::salvaTela(&f, QStringLiteral("filtro-parametros-%1-0").arg(lingua));
            f.ui()->PageControl1->setCurrentIndex(1);
            QTest::qWait(20);
            const QStringList cortados = quaro::test::textosCortados(&f);
            QVERIFY2(cortados.isEmpty(), qPrintable(cortados.join(QLatin1Char('\n'))));
            quaro::test::salvaTela(&f, QStringLiteral("filtro-parametros-%1-1").arg(lingua));
            // The criterion written by the button is really run here. The bar shown afterwards
            // confirms that the list accepted it, even if no row happens to match.
            f.B_OK->click();
        });
        QVERIFY(tela.pnlFiltro->isVisible());
        quaro::test::salvaTela(&tela, QStringLiteral("lista-filtrada-%1").arg(lingua));
    }

    // Here the dialog is created directly and no list screen stands behind it. Saved filters
    // belong to a screen, so without one their controls stay hidden. The texts are checked with no
    // language set, which gives the Portuguese ones.
    void semTelaNaoOfereceFiltrosSalvos()
    {
        Ambiente a;
        ScopedDialogs dlg;
        auto q = consulta();
        TF_FiltroGlobal f;
        f.setSQL_MAINTABLE(kBase);
        comDialogo(f, *q, [&] {
            QVERIFY(!f.ui()->cbFiltrosSalvos->isVisible());
            QVERIFY(!f.ui()->B_SalvaFiltro->isVisible());
            QCOMPARE(f.windowTitle(), QStringLiteral("Filtro"));
            QCOMPARE(f.ui()->PageControl1->tabText(0), QStringLiteral("Critério de Seleção"));
            QCOMPARE(f.ui()->PageControl1->tabText(1), QStringLiteral("Classificação"));
        });
    }
};

// QTEST_MAIN creates the QApplication that real widgets need, unlike the guiless form used for the
// database tests. The moc include has to stay at the end, because the classes with Q_OBJECT are
// declared in this source and not in a header.
QTEST_MAIN(TestFiltro)
#include "test_filtro.moc"

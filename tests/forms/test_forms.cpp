// The record list form and the record detail form, driven through a small list screen and its
// detail form over a table of the test database: permissions and the view-only lock, the close
// question, saves and deletes in one transaction, Enter keys, title-click sort, filters and the
// one-row refresh.
#include "scripteddialogs.h"
#include "testdb.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_EntryGrid2.h"
#include "framework/FiltroGlobalIntf.h"
#include "framework/ListagemIntf.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/TransactionGuard.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Guard.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>

using namespace quaro::test;
using quaro::db::Query;
using quaro::ui::Answer;
using quaro::ui::DBGrid;

namespace {

// The rows are chosen so that orderings can be told apart: by name the codes run 1, 2, 4, 3, while
// by code or by valor they run 1, 2, 3, 4. Both rows of item point at tipo 2, so the foreign key
// refuses to delete 2, while 3 can go. Many tests count on exactly four rows, so a row added here
// changes their expected numbers.
const char* kSetup = R"SQL(
CREATE TABLE public.tipo (codigo integer PRIMARY KEY, nome varchar(40) NOT NULL, valor numeric(10,2));
CREATE TABLE public.item (id integer PRIMARY KEY, tipo integer NOT NULL REFERENCES public.tipo (codigo));
INSERT INTO public.tipo VALUES (1, 'Alfa', 10), (2, 'Beta', 20), (3, 'Gama', 30), (4, 'Delta', 40);
INSERT INTO public.item VALUES (1, 2), (2, 2);
)SQL";

// A tool button of a kind of its own: the view-only lock leaves it alone.
class BotaoProprio : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;
};

// The detail form of the test screen: two edits, a search button, a button of another kind and
// a sub-list grid.
class TF_TipoDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // The form edits through the data source of the list screen, so what is typed lands in the
    // list's own current record and there is no second copy to bring back. The sub-list query is
    // handed over closed; a test that needs rows in gridItens opens it first.
    explicit TF_TipoDetalhe(quaro::ui::DataSource* ds, Query* itens, QWidget* parent = nullptr)
        : TF_DetailGrid2(parent)
    {
        edtNome = new quaro::ui::DBEdit(clientArea());
        edtNome->setObjectName(QStringLiteral("edtNome"));
        edtNome->bind(ds, QStringLiteral("nome"));
        edtValor = new quaro::ui::DBNumEdit(clientArea());
        edtValor->setObjectName(QStringLiteral("edtValor"));
        edtValor->bind(ds, QStringLiteral("valor"));
        SpB_Busca = new QToolButton(clientArea());
        SpB_Busca->setObjectName(QStringLiteral("SpB_Busca"));
        b_Proprio = new BotaoProprio(clientArea());
        b_Desabilitado = new QToolButton(clientArea());
        b_Desabilitado->setEnabled(false);   // disabled before any lock: must stay so after it
        gridItens = new DBGrid(clientArea());
        gridItens->setDataSet(itens);
        gridItens->addColumn(QStringLiteral("id"), QStringLiteral("Item"));
        gridItens->addColumn(QStringLiteral("tipo"), QStringLiteral("Tipo"));
        // A DBGrid starts out read-only, as the grid test checks. It is made writable here so that
        // the view-only lock has something to change and something to give back; otherwise the
        // readOnly() checks after the lock would prove nothing.
        gridItens->setReadOnly(false);
        // The casts give the braced list one element type. The widgets are of different classes,
        // and a range-for cannot deduce a common type from them by itself.
        for (QWidget* w : {static_cast<QWidget*>(edtNome), static_cast<QWidget*>(edtValor),
                           static_cast<QWidget*>(SpB_Busca), static_cast<QWidget*>(b_Proprio),
                           static_cast<QWidget*>(b_Desabilitado), static_cast<QWidget*>(gridItens)})
            clientLayout()->addWidget(w);
        // Records what the exit check saw, so a test can tell when it ran. The value is read from
        // the field and not from the edit, so the check depends on the typed text having been
        // written to the record before onExit is called.
        edtNome->onExit = [this] {
            ++saidasNome;
            estadoNaSaida = MainTable->state();
            valorNaSaida = MainTable->fieldByName(QStringLiteral("nome")).asString();
            // the exit check of the edit: a name with "!" is refused
            if (valorNaSaida.contains(QLatin1Char('!'))) quaro::ui::recusaAvisa(QStringLiteral("Nome inválido."));
        };
    }

    quaro::ui::DBEdit* edtNome;
    quaro::ui::DBNumEdit* edtValor;
    QToolButton* SpB_Busca;
    BotaoProprio* b_Proprio;
    QToolButton* b_Desabilitado;
    DBGrid* gridItens;
    int saidasNome = 0;
    int mostras = 0;
    Query::State estadoNaSaida = Query::State::Inactive;
    QString valorNaSaida;

    // Runs after the base Novo (a derived form's own new-record work).
    std::function<void()> depoisDoNovo;
    // The hook runs after the base has done its own work, so an exception thrown from it arrives
    // when the new record has already been started. That is the late failure
    // failedNewRecordIsCancelled needs.
    void Novo() override
    {
        TF_DetailGrid2::Novo();
        if (depoisDoNovo) depoisDoNovo();
    }

protected:
    // FirstTabField is set before the base handler runs, so the base already finds it filled in.
    // newButtonSavesAndStartsTheNextRow relies on this when it expects the focus back in edtNome
    // for the second record.
    void FormShow() override
    {
        ++mostras;
        FirstTabField = edtNome;
        TF_DetailGrid2::FormShow();
    }
};

// The list screen: the query of "tipo" with a parameter, its grid and the detail form.
class TF_Tipos : public TF_EntryGrid2 {
    Q_OBJECT
public:
    // The order matters at the end: the detail form takes DS_Tipo and Q_Item as arguments, so both
    // must exist before it is created. The queries, the update object, the data source and the
    // detail form have the screen as parent and are deleted with it.
    explicit TF_Tipos(QWidget* parent = nullptr) : TF_EntryGrid2(parent)
    {
        setWindowTitle(QStringLiteral("Tipos"));
        Q_Tipo = new Query(this);
        // The query finds its connection by this name, which Ambiente gives to the connection it
        // opens. A test must therefore create its Ambiente before the screen is shown.
        Q_Tipo->setDatabaseName(QStringLiteral("Data_Base"));
        // The statement has a parameter and no ordering. The parameter lets the tests see whether
        // its value survives each rewriting of the text, and the missing ORDER BY means that any
        // ordering found later was added by a filter or a title click.
        Q_Tipo->setSql(QStringList{QStringLiteral("SELECT codigo, nome, valor"), QStringLiteral("  FROM tipo"),
                                   QStringLiteral(" WHERE valor >= :minimo")});
        Q_Tipo->paramByName(QStringLiteral("minimo")).setAsFloat(0);
        // With cached updates a post() only marks the row as changed; applyUpdates() sends it to
        // the database and commitUpdates() clears the mark. This is why the tests check
        // updatesPending() apart from what the table holds.
        Q_Tipo->setCachedUpdates(true);
        Upd_Tipo = new quaro::db::UpdateSQL(this);
        // The row is found by the code it had when it was read. If another session has changed
        // that code meanwhile, the UPDATE matches no row, which is how
        // lostUpdateKeepsTheTypedValues brings about its conflict.
        Upd_Tipo->setModifySQL({QStringLiteral("UPDATE tipo SET nome = :nome, valor = :valor WHERE codigo = :OLD_codigo")});
        Upd_Tipo->setInsertSQL({QStringLiteral("INSERT INTO tipo (codigo, nome, valor) VALUES (:codigo, :nome, :valor)")});
        Upd_Tipo->setDeleteSQL({QStringLiteral("DELETE FROM tipo WHERE codigo = :OLD_codigo")});
        Q_Tipo->setUpdateObject(Upd_Tipo);
        // Runs before the row is accepted, so a refusal leaves the record in edit state and
        // nothing goes to the database. The text is trimmed first, so a name made only of blanks
        // is refused like an empty one.
        Q_Tipo->beforePost = [](Query& q) {
            if (q.fieldByName(QStringLiteral("nome")).asString().trimmed().isEmpty())
                quaro::ui::recusaAvisa(QStringLiteral("Informe o nome."));
        };
        // The failure is raised before the counter moves, so a failed attempt uses up no code.
        // With the counter starting at 10, the first new record gets 10 and the next one 11, clear
        // of the codes 1 to 4 already in the table.
        Q_Tipo->onNewRecord = [this](Query& q) {
            if (falhaNovoRegistro) throw std::runtime_error("sem próximo código");
            q.fieldByName(QStringLiteral("codigo")).setAsInteger(proximoCodigo++);
        };
        MainTable = Q_Tipo;
        DS_Tipo = new quaro::ui::DataSource(Q_Tipo, this);

        Q_Item = new Query(this);
        Q_Item->setDatabaseName(QStringLiteral("Data_Base"));
        // The list is not tied to the current tipo: once opened, it shows both item rows whatever
        // record the detail form is on.
        Q_Item->setSql(QStringLiteral("SELECT id, tipo FROM item ORDER BY id"));

        DBGrid1 = new DBGrid(clientArea());
        DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
        DBGrid1->setDataSet(Q_Tipo);
        DBGrid1->addColumn(QStringLiteral("codigo"), QStringLiteral("Código"), 60);
        DBGrid1->addColumn(QStringLiteral("nome"), QStringLiteral("Nome"), 200);
        DBGrid1->addColumn(QStringLiteral("valor"), QStringLiteral("Valor"), 80);
        clientLayout()->addWidget(DBGrid1);
        LigaCliqueTitulo(DBGrid1);

        F_Detalhe = new TF_TipoDetalhe(DS_Tipo, Q_Item, this);
    }

    void B_NovoClick() override { F_Detalhe->NovoRegistro(MainTable); }
    // The base handler runs first, so an exception from it keeps the detail form from opening. The
    // delete handler below follows the same order; the one for a new record goes straight to the
    // detail form.
    void B_AlteraClick() override
    {
        TF_EntryGrid2::B_AlteraClick();
        F_Detalhe->AlteraRegistro(MainTable);
    }
    void B_ExcluiClick() override
    {
        TF_EntryGrid2::B_ExcluiClick();
        F_Detalhe->ExcluiRegistro(MainTable);
    }

    Query* Q_Tipo;
    Query* Q_Item;
    quaro::db::UpdateSQL* Upd_Tipo;
    quaro::ui::DataSource* DS_Tipo;
    DBGrid* DBGrid1;
    TF_TipoDetalhe* F_Detalhe;
    int proximoCodigo = 10;
    bool falhaNovoRegistro = false;
};

// Stand-in for the filter dialog: records what the list form handed over and composes the
// statement the way the dialog does (criterion and extra condition in parentheses, the ordering
// after the marker), or answers as a cancelled dialog.
struct FiltroDeTeste : quaro::framework::TFiltroGlobalIntf {
    // Kept apart from the dialog because the factory hands the dialog over in a unique_ptr, so it
    // may be gone when the test makes its checks. The record belongs to the test and outlives it.
    struct Registro {
        QString sqlMainTable, criterio, condicao, ordenacao;
        bool oculto = false;
        int chamadas = 0;
    };
    // Not owned, and used without a check by the setters and by Filtro, so the factory must set it
    // before handing the object over.
    Registro* reg;
    bool cancela;
    QString criterioNovo, ordenacaoNova;   // what the "user" leaves in the dialog (when not empty)
    quaro::db::Params snapshot;

    void setSQL_MAINTABLE(const QString& s) override { reg->sqlMainTable = s; }
    void setCriterio(const QString& t) override { reg->criterio = t; }
    void setCONDICAO_EXTRA(const QString& t) override { reg->condicao = t; }
    void setOrdenacao(const QString& t) override { reg->ordenacao = t; }
    // The criterion and ordering come from the getters, so a text left by the "user" wins over the
    // one handed in, while the condition is used as received. For example, criterion "valor" < 35
    // with condition codigo > 1 gives where ("valor" < 35) AND (codigo > 1).
    QString Filtro(Query& q, bool oculto) override
    {
        ++reg->chamadas;
        reg->oculto = oculto;
        // The parameters are kept as they were when the dialog ran, so that parametros() can hand
        // back their values and types after the statement has been replaced.
        snapshot = q.params();
        // A cancelled dialog answers with the statement the query already has. The form must then
        // neither change the text nor reopen the query.
        if (cancela) return quaro::framework::TextoSQL(q.sql());
        const QString c = criterio(), e = reg->condicao, o = ordenacao();
        QString w;
        // Each part gets its own parentheses, since AND binds tighter than OR: without them, a
        // criterion such as a OR b would escape the extra condition for the rows matching a.
        if (!c.trimmed().isEmpty() && !e.trimmed().isEmpty()) w = "(" + c + ") AND (" + e + ")";
        else if (!c.trimmed().isEmpty()) w = "(" + c + ")";
        else if (!e.trimmed().isEmpty()) w = "(" + e + ")";
        QString r = "SELECT * FROM ( " + reg->sqlMainTable + ") X";
        if (!w.trimmed().isEmpty()) r += " where " + w.trimmed();
        // No blank is needed before the marker, because SQL treats a comment as white space. The
        // marker text must stay exactly like this: the title-click tests count it to see that an
        // old ordering was replaced and not added to.
        if (!o.isEmpty()) r += "/* Clausula ORDER BY */ order by " + o;
        return r;
    }
    quaro::db::Params parametros() const override { return snapshot; }
    QString criterio() const override { return criterioNovo.isEmpty() ? reg->criterio : criterioNovo; }
    QString ordenacao() const override { return ordenacaoNova.isEmpty() ? reg->ordenacao : ordenacaoNova; }
    QString CONDICAO_EXTRA() const override { return reg->condicao; }
};

// The member order matters on destruction: C++ destroys members in reverse, so both sessions are
// gone before db. Tests declare their Ambiente before the screen for the same reason, so that the
// screen and its queries go before the connection.
struct Ambiente {
    FreshDb db;
    std::unique_ptr<quaro::db::Connection> conn;
    PgConnPtr outra;   // a second session, for changes the screen does not make itself

    Ambiente()
    {
        // The tables are created through the second session before the screen's connection opens,
        // so the screen finds them there from its first query on.
        outra = db.connect();
        exec(outra.get(), QString::fromUtf8(kSetup));
        conn = std::make_unique<quaro::db::Connection>();
        conn->setDatabaseName(QStringLiteral("Data_Base"));
        conn->setParams({QStringLiteral("DATABASE NAME=") + db.name()});
        conn->open();
    }
    // The three flags stand for new, update and delete, and 1 takes the right away: 0, 1, 0
    // forbids updates only, and the 1, 0, 1 used in another test forbids new and delete. With no
    // row for the user, everything is allowed. Call it before the screen is shown, since the
    // screen's captions reflect the rights it read then.
    void semAlteracao() { exec(outra.get(), "INSERT INTO quaro.permissao_usuario VALUES (session_user, '*', 0, 1, 0)"); }
    void comAlteracao() { exec(outra.get(), "DELETE FROM quaro.permissao_usuario"); }
    // Reads through the second session, so it sees only what the screen has committed; a change
    // still cached or in an open transaction does not show. The delete test takes an empty text to
    // mean that the row is gone.
    QString nomeNoBanco(int codigo)
    {
        return scalar(outra.get(), QStringLiteral("SELECT nome FROM tipo WHERE codigo = %1").arg(codigo)).toString();
    }
};

// The wait is needed because hasFocus() and the keyboard shortcuts work only in an active window.
// It has to be a void function: a failing QVERIFY marks the test as failed and returns from here,
// not from the calling test.
void mostra(QWidget& w)
{
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return w.isActiveWindow(); }));
}

// Runs an opening routine of the detail form; drive() acts while the form is shown modally.
// A form still open at the end is hidden without any question, so a failing test cannot hang.
void comFormulario(TF_DetailGrid2& form, const std::function<void()>& abre, const std::function<void()>& drive)
{
    // Stays false if the modal loop never ran, so a form that did not open fails the test instead
    // of silently skipping the checks in drive().
    bool dirigiu = false;
    // The timer is queued before abre() because abre() blocks until the form closes. The
    // zero-delay call is picked up by the form's own modal event loop, which is what lets drive()
    // act on the open form. So abre must be a call that shows the form modally.
    QTimer::singleShot(0, &form, [&] {
        dirigiu = true;
        form.activateWindow();
        // The offscreen platform activates windows asynchronously.
        if (QTest::qWaitFor([&] { return form.isActiveWindow(); })) drive();
        else QTest::qFail("the detail form never became active", __FILE__, __LINE__);
        // A QVERIFY that fails inside drive() returns only from that lambda, so control still
        // arrives here with the form open. Ending the dialog lets abre() return.
        if (form.isVisible()) form.done(QDialog::Rejected);
    });
    abre();
    QVERIFY(dirigiu);
}

// Walks the whole dataset, which moves the cursor, and leaves it on the first record whatever was
// current before. Check the current record before calling this, not after.
QList<int> codigos(Query& q)
{
    QList<int> out;
    q.first();
    while (!q.eof()) {
        out << int(q.fieldByName(QStringLiteral("codigo")).asInteger());
        q.next();
    }
    q.first();
    return out;
}

// Translates between two numberings: column counts the columns declared in the grid, while the
// header has one section for each field of the dataset, hidden ones included. In the grid test,
// column 1 is "codigo", which is field 0 and so section 0. The click lands 5 pixels inside the
// left edge of that section.
void clicaTitulo(DBGrid* grid, int column)
{
    QHeaderView* h = grid->horizontalHeader();
    const QString field = grid->columnFieldName(column);
    const int logical = grid->dataSet()->fieldByName(field).index();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(logical) + 5, h->height() / 2));
}

} // namespace

// Each test builds its own database, scripted dialogs and screen, so the tests do not depend on
// their order. In the scripted dialogs, answers holds the replies, used up in order, and asked
// records what was shown, plain messages as well as questions.
class TestForms : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, even when a check failed
    // early. The factory and the print handler are global and hold references to locals of the
    // test that set them, so they must not survive it; filterAndListingNotAvailable also needs
    // both to be empty.
    void cleanup()
    {
        quaro::framework::setFabricaFiltroGlobal({});
        quaro::framework::setImprimeListagem({});
    }

    // --- list form ---------------------------------------------------------------------------

    void showReadsPermissionsAndCapturesTheStatement_data()
    {
        QTest::addColumn<bool>("semAlteracao");
        QTest::addColumn<QString>("caption");
        QTest::newRow("may update") << false << "&Altera";
        QTest::newRow("may not update") << true << "&Visualiza";
    }
    void showReadsPermissionsAndCapturesTheStatement()
    {
        QFETCH(bool, semAlteracao);
        QFETCH(QString, caption);
        Ambiente a;
        if (semAlteracao) a.semAlteracao();
        ScopedDialogs dlg;
        TF_Tipos f;
        mostra(f);
        QCOMPARE(f.B_Altera->text(), caption);
        // Without the right to update the button stays usable and only its caption changes,
        // because the record can still be opened for viewing.
        QVERIFY(f.B_Altera->isEnabled());
        QVERIFY(f.Altera1->isEnabled());
        QVERIFY(f.B_Novo->isEnabled());
        QVERIFY(f.B_Exclui->isEnabled());
        QVERIFY(!f.B_Print->isEnabled());
        QVERIFY(f.Q_Tipo->active());
        QCOMPARE(f.DBGrid1->model()->rowCount(), 4);
        // The text is the lines of the statement with a line break after each, the last one
        // included, so the expected value ends in \n.
        QCOMPARE(f.GetSQLPrincipal(), QStringLiteral("SELECT codigo, nome, valor\n  FROM tipo\n WHERE valor >= :minimo\n"));
        // The test screen assigns MainTable only; the list form must have pointed the filter at
        // the same query by itself.
        QCOMPARE(f.MainTableFiltro.data(), f.Q_Tipo);
    }

    void permissionsDisableNewAndDeleteWithTheirMenuItems()
    {
        Ambiente a;
        // Flags 1, 0, 1: new and delete are taken away and update is left, the reverse of
        // semAlteracao().
        exec(a.outra.get(), "INSERT INTO quaro.permissao_usuario VALUES (session_user, '*', 1, 0, 1)");
        ScopedDialogs dlg;
        TF_Tipos f;
        mostra(f);
        QVERIFY(!f.B_Novo->isEnabled());
        QVERIFY(!f.Novo1->isEnabled());
        QVERIFY(!f.B_Exclui->isEnabled());
        QVERIFY(!f.Exclui1->isEnabled());
        QCOMPARE(f.B_Altera->text(), QStringLiteral("&Altera"));
        QVERIFY(f.Filtro1->isEnabled());
        QVERIFY(f.Imprime1->isEnabled());
        QVERIFY(f.Sair1->isEnabled());
    }

    // The popup menu's shortcuts run the toolbar actions.
    void shortcutsRunTheActions_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Insert") << int(Qt::Key_Insert) << int(Qt::NoModifier) << "novo";
        QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier) << "altera";
        QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << int(Qt::ControlModifier) << "exclui";
        QTest::newRow("Ctrl+F") << int(Qt::Key_F) << int(Qt::ControlModifier) << "filtro";
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << int(Qt::ControlModifier) << "imprime";
        QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier) << "sair";
    }
    void shortcutsRunTheActions()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        // The handlers are replaced by recorders, so no dialog or detail form opens and the test
        // sees just which action the key reached. Only the exit handler also calls the real one,
        // because the test checks that the window closes.
        struct Tela : TF_Tipos {
            QStringList feito;
            void B_NovoClick() override { feito << "novo"; }
            void B_AlteraClick() override { feito << "altera"; }
            void B_ExcluiClick() override { feito << "exclui"; }
            void B_FiltroClick() override { feito << "filtro"; }
            void B_PrintClick() override { feito << "imprime"; }
            void B_SairClick() override { feito << "sair"; TF_Tipos::B_SairClick(); }
        };
        Ambiente a;
        ScopedDialogs dlg;
        Tela f;
        mostra(f);
        f.DBGrid1->setFocus();
        QTest::keyClick(f.DBGrid1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Comparing the whole list also shows that the key ran its action once and did not set off
        // a second one through the grid.
        QCOMPARE(f.feito, QStringList{expected});
        QCOMPARE(f.isVisible(), expected != "sair");
    }

    void enterMovesFocusEvenFromTheGrid()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos f;
        auto* edit = new QLineEdit;
        f.clientLayout()->addWidget(edit);
        mostra(f);
        f.DBGrid1->setFocus();
        // Starts on the first column so that a column move would be visible: had Enter moved
        // within the grid, the index checked below would be 1.
        f.DBGrid1->setSelectedIndex(0);
        QTest::keyClick(f.DBGrid1, Qt::Key_Return);
        QVERIFY(edit->hasFocus());
        QCOMPARE(f.DBGrid1->selectedIndex(), 0);   // no column move in the list form
    }

    void titleClicksToggleTheOrderWithOneMarker()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos f;
        mostra(f);
        // By name ascending the order is Alfa, Beta, Delta, Gama, that is 1, 2, 4, 3. The third
        // click must give the first result again, which shows that the direction toggles and does
        // not stop at descending.
        const QList<QList<int>> esperado{{1, 2, 4, 3}, {3, 4, 2, 1}, {1, 2, 4, 3}};
        const QStringList direcao{" ASC /* ORDER ASC */", " DESC /* ORDER DESC */", " ASC /* ORDER ASC */"};
        for (int i = 0; i < 3; ++i) {
            clicaTitulo(f.DBGrid1, 1);   // nome
            const QString sql = f.Q_Tipo->sqlText();
            QVERIFY2(sql.endsWith("ORDER BY \"nome\"" + direcao[i]), qPrintable(sql));
            // One marker after each click means that the new ordering took the place of the old
            // one instead of being appended to it.
            QCOMPARE(sql.count("/* Clausula ORDER BY */"), 1);
            QVERIFY(f.Q_Tipo->active());
            QCOMPARE(codigos(*f.Q_Tipo), esperado[i]);
        }
        // What is remembered is the quoted column alone, without direction or marker.
        QCOMPARE(f.ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"nome\""));
        // Another column starts ascending; the parameter kept its value.
        clicaTitulo(f.DBGrid1, 2);
        // The last click on nome left it ascending, so a mere toggle would now give DESC. ASC
        // shows that the direction belongs to the column and is not carried over to another one.
        QVERIFY(f.Q_Tipo->sqlText().endsWith("ORDER BY \"valor\" ASC /* ORDER ASC */"));
        QCOMPARE(f.Q_Tipo->paramByName("minimo").asFloat(), 0.0);
        QCOMPARE(f.ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"valor\""));
    }

    // Sorting by a title keeps the record the user is on current, in its new place.
    void titleClickKeepsTheCurrentRecord()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos f;
        mostra(f);
        QVERIFY(f.Q_Tipo->locate(QStringLiteral("codigo"), {3}));   // Gama
        clicaTitulo(f.DBGrid1, 1);   // nome: Alfa, Beta, Delta, Gama
        QCOMPARE(f.Q_Tipo->fieldByName(QStringLiteral("codigo")).asInteger(), qint64(3));
        // Record numbers start at 0, so with four rows the last place is 3. The grid's current row
        // must agree with it.
        QCOMPARE(f.Q_Tipo->recNo(), 3);
        QCOMPARE(f.DBGrid1->currentIndex().row(), 3);
        clicaTitulo(f.DBGrid1, 1);   // descending: Gama first
        QCOMPARE(f.Q_Tipo->fieldByName(QStringLiteral("codigo")).asInteger(), qint64(3));
        QCOMPARE(f.Q_Tipo->recNo(), 0);
    }

    // The last column, declared with a width, fills the grid: no empty strip beside it; it keeps
    // at least its width when the grid is narrow.
    void lastColumnFillsTheGrid()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos f;
        f.resize(900, 340);
        mostra(f);
        DBGrid* g = f.DBGrid1;
        const int valor = f.Q_Tipo->fieldByName(QStringLiteral("valor")).index();
        QHeaderView* h = g->horizontalHeader();
        // The right edge of the last section must meet the edge of the viewport. The check is
        // retried because the layout settles only as resize events are processed.
        QTRY_COMPARE(h->sectionViewportPosition(valor) + h->sectionSize(valor), g->viewport()->width());
        // The declared widths add up to 60 + 200 + 80 = 340, more than a window of 300 can show,
        // so there is no room left to fill and the column falls back to its own 80.
        f.resize(300, 340);
        QTRY_COMPARE(h->sectionSize(valor), 80);
    }

    // The popup's "Permissões" tells what the user may do on the screen; the toolbar's hints name
    // the shortcut that runs the same action.
    void permissionsItemAndShortcutsInHints()
    {
        Ambiente a;
        a.semAlteracao();
        ScopedDialogs dlg;
        TF_Tipos f;
        mostra(f);
        f.Permisses1->trigger();
        QCOMPARE(dlg->asked.size(), 1);
        QCOMPARE(dlg->asked[0].text, QStringLiteral("Permissões nesta tela:\nIncluir: sim\n"
                                                    "Alterar: não (os registros abrem só para visualização)\nExcluir: sim"));
        const QList<QPair<QToolButton*, QAction*>> botoes{{f.B_Novo, f.Novo1},     {f.B_Altera, f.Altera1},
                                                          {f.B_Exclui, f.Exclui1}, {f.B_Filtro, f.Filtro1},
                                                          {f.B_Print, f.Imprime1}, {f.B_Sair, f.Sair1}};
        for (const auto& [botao, item] : botoes) {
            // A menu item may hold several key sequences, and the hint names the last one. For the
            // update item that reads Alt+Enter, while the shortcut test presses Alt with the
            // Return key.
            const QString atalho = item->shortcuts().last().toString(QKeySequence::NativeText);
            QVERIFY(!atalho.isEmpty());
            QVERIFY2(botao->toolTip().endsWith(QStringLiteral(" (") + atalho + QLatin1Char(')')), qPrintable(botao->toolTip()));
        }
        QCOMPARE(f.B_Altera->toolTip(), QStringLiteral("Visualiza o registro corrente (%1)")
                                            .arg(QStringLiteral("Alt+Enter")));
    }

    // The first click wraps the statement; its closing parenthesis goes on a line of its own, so a
    // last line ending in a "--" comment cannot swallow it.
    void titleClickWrapsAStatementEndingInAComment_data()
    {
        QTest::addColumn<QStringList>("instrucao");
        QTest::newRow("comment on the last line")
            << QStringList{"SELECT codigo, nome, valor", "  FROM tipo", " WHERE valor >= :minimo -- only the positive ones"};
        QTest::newRow("comment after a marker-less one-line text")
            << QStringList{"SELECT codigo, nome, valor FROM tipo WHERE valor >= :minimo --"};
    }
    void titleClickWrapsAStatementEndingInAComment()
    {
        QFETCH(QStringList, instrucao);
        Ambiente a;
        ScopedDialogs dlg;
        QStringList erros;
        // An exception raised while a click is being handled goes to this handler and does not
        // reach the test, so a broken statement would otherwise show up only as a wrong list.
        // Collecting the messages lets the test report the database's own text.
        quaro::ui::setExceptionHandler([&](QObject*, const std::exception& e) { erros << QString::fromUtf8(e.what()); });
        TF_Tipos f;
        f.Q_Tipo->setSql(instrucao);
        // Set after setSql(), for the statement just given. The value 15 leaves out Alfa with its
        // 10, so the three codes expected below also show that the parameter was still applied
        // after both rewrites.
        f.Q_Tipo->paramByName(QStringLiteral("minimo")).setAsFloat(15);
        mostra(f);
        clicaTitulo(f.DBGrid1, 1);   // nome, ascending
        clicaTitulo(f.DBGrid1, 1);   // descending
        // Taken out before the first check that can return early, because the handler refers to a
        // local of this function.
        quaro::ui::setExceptionHandler({});
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        QVERIFY(f.Q_Tipo->active());
        QCOMPARE(codigos(*f.Q_Tipo), (QList<int>{3, 4, 2}));   // Gama, Delta, Beta
        const QStringList linhas = f.Q_Tipo->sql();
        QCOMPARE(linhas.first(), QStringLiteral("SELECT * FROM ("));
        // The parenthesis must be found as a line of its own. On the same line as the trailing --
        // it would be part of the comment and the subquery would never be closed.
        QVERIFY(linhas.contains(QStringLiteral(") X")));
        QCOMPARE(linhas.last(), QStringLiteral("ORDER BY \"nome\" DESC /* ORDER DESC */"));
        QCOMPARE(f.Q_Tipo->paramByName("minimo").asFloat(), 15.0);
    }

    void titleClickAfterAFilterKeepsTheFilter()
    {
        Ambiente a;
        ScopedDialogs dlg;
        FiltroDeTeste::Registro reg;
        quaro::framework::setFabricaFiltroGlobal([&] {
            auto f = std::make_unique<FiltroDeTeste>();
            f->reg = &reg;
            f->cancela = false;
            f->criterioNovo = QStringLiteral("\"valor\" > 15");
            // An ordering left by the filter, so that the title clicks below have a foreign one to
            // replace. They must drop this ordering and still keep the filter's condition.
            f->ordenacaoNova = QStringLiteral("codigo");
            return f;
        });
        TF_Tipos f;
        mostra(f);
        f.Filtro1->trigger();
        QCOMPARE(reg.chamadas, 1);
        // Opened from the menu, the dialog is asked to show itself; AplicaFiltro is the case that
        // runs it hidden.
        QVERIFY(!reg.oculto);
        QCOMPARE(codigos(*f.Q_Tipo), (QList<int>{2, 3, 4}));
        clicaTitulo(f.DBGrid1, 1);
        clicaTitulo(f.DBGrid1, 1);
        const QString sql = f.Q_Tipo->sqlText();
        QVERIFY2(sql.contains("where (\"valor\" > 15)"), qPrintable(sql));
        QCOMPARE(sql.count("/* Clausula ORDER BY */"), 1);
        QVERIFY(!sql.contains("order by codigo"));
        QCOMPARE(codigos(*f.Q_Tipo), (QList<int>{3, 4, 2}));   // Gama, Delta, Beta
    }

    void filterDialogCancelChangesNothingAndOkAlwaysReruns_data()
    {
        QTest::addColumn<bool>("cancela");
        QTest::newRow("cancel") << true;
        QTest::newRow("ok without changes") << false;
    }
    void filterDialogCancelChangesNothingAndOkAlwaysReruns()
    {
        QFETCH(bool, cancela);
        Ambiente a;
        ScopedDialogs dlg;
        FiltroDeTeste::Registro reg;
        quaro::framework::setFabricaFiltroGlobal([&] {
            auto f = std::make_unique<FiltroDeTeste>();
            f->reg = &reg;
            f->cancela = cancela;
            return f;
        });
        TF_Tipos f;
        f.ULTIMO_CRITERIO_Filtro = QStringLiteral("\"codigo\" < 4");
        f.ULTIMO_ORDER_BY_Filtro = QStringLiteral("nome");
        f.ULTIMA_CONDICAO_EXTRA = QStringLiteral("valor < 35");
        mostra(f);
        // Changed after the list was opened with 0, so the new value reaches the rows only if the
        // query is run again. In the "ok" case the expected codes 2 and 3 also depend on it, since
        // Alfa has a valor of 10.
        f.Q_Tipo->paramByName("minimo").setAsFloat(15);
        const QStringList antes = f.Q_Tipo->sql();
        // Created after the screen is shown, so the first opening of the list is not counted and
        // any signal comes from the filter button.
        QSignalSpy reabre(f.Q_Tipo, &Query::opened);
        f.B_Filtro->click();
        QCOMPARE(reg.chamadas, 1);
        // The dialog receives the statement the screen started with and not the current text, so
        // one filter replaces another instead of being wrapped around it.
        QCOMPARE(reg.sqlMainTable, f.SQL_INICIAL_Filtro);
        QCOMPARE(reg.criterio, QStringLiteral("\"codigo\" < 4"));
        QCOMPARE(reg.ordenacao, QStringLiteral("nome"));
        QCOMPARE(reg.condicao, QStringLiteral("valor < 35"));
        QCOMPARE(f.ULTIMO_CRITERIO_Filtro, QStringLiteral("\"codigo\" < 4"));
        QCOMPARE(f.ULTIMO_ORDER_BY_Filtro, QStringLiteral("nome"));
        QCOMPARE(f.ULTIMA_CONDICAO_EXTRA, QStringLiteral("valor < 35"));
        QCOMPARE(f.Q_Tipo->paramByName("minimo").asFloat(), 15.0);
        // The type is checked beside the value because replacing the statement sets up its
        // parameters anew; both must be carried over.
        QCOMPARE(f.Q_Tipo->paramByName("minimo").dataType(), quaro::db::DataType::Float);
        if (cancela) {
            QCOMPARE(f.Q_Tipo->sql(), antes);
            QCOMPARE(reabre.count(), 0);
        } else {
            QVERIFY(f.Q_Tipo->sql() != antes);
            QCOMPARE(reabre.count(), 1);
            QCOMPARE(codigos(*f.Q_Tipo), (QList<int>{2, 3}));   // valor >= 15, codigo < 4, valor < 35, by nome
        }
    }

    void aplicaFiltroComposes_data()
    {
        QTest::addColumn<QString>("criterio");
        QTest::addColumn<QString>("ordenacao");
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QList<int>>("esperado");
        QTest::newRow("nothing kept, no condition") << "" << "" << "" << "" << QList<int>{1, 2, 3, 4};
        QTest::newRow("ordering only") << "" << "\"nome\" desc" << "" << "" << QList<int>{3, 4, 2, 1};
        QTest::newRow("condition only") << "" << "" << "codigo > 2" << " where (codigo > 2)" << QList<int>{3, 4};
        QTest::newRow("criterion and condition") << "\"valor\" < 35" << "codigo" << "codigo > 1"
                                                 << " where (\"valor\" < 35) AND (codigo > 1)" << QList<int>{2, 3};
    }
    void aplicaFiltroComposes()
    {
        QFETCH(QString, criterio);
        QFETCH(QString, ordenacao);
        QFETCH(QString, condicao);
        QFETCH(QString, where);
        QFETCH(QList<int>, esperado);
        Ambiente a;
        ScopedDialogs dlg;
        FiltroDeTeste::Registro reg;
        quaro::framework::setFabricaFiltroGlobal([&] {
            auto f = std::make_unique<FiltroDeTeste>();
            f->reg = &reg;
            f->cancela = false;
            return f;
        });
        TF_Tipos f;
        mostra(f);
        f.ULTIMO_CRITERIO_Filtro = criterio;
        f.ULTIMO_ORDER_BY_Filtro = ordenacao;
        f.AplicaFiltro(condicao);
        QVERIFY(reg.oculto);
        QCOMPARE(reg.condicao, condicao);
        // Built up in the same way as in FiltroDeTeste::Filtro, down to the blanks, so a change to
        // the composition there has to be made here as well.
        QString sql = "SELECT * FROM ( " + f.SQL_INICIAL_Filtro + ") X" + where;
        if (!ordenacao.isEmpty()) sql += "/* Clausula ORDER BY */ order by " + ordenacao;
        QCOMPARE(f.Q_Tipo->sqlText(), sql);
        QCOMPARE(f.ULTIMA_CONDICAO_EXTRA, condicao);
        QCOMPARE(f.ULTIMO_CRITERIO_Filtro, criterio);
        QCOMPARE(f.ULTIMO_ORDER_BY_Filtro, ordenacao);
        QCOMPARE(codigos(*f.Q_Tipo), esperado);
        // The next dialog keeps applying the condition under the user's criterion.
        f.B_Filtro->click();
        QCOMPARE(reg.condicao, condicao);
    }

    void aplicaFiltroRefusedKeepsTheList()
    {
        Ambiente a;
        ScopedDialogs dlg;
        quaro::framework::setFabricaFiltroGlobal([] {
            struct Recusa : FiltroDeTeste {
                QString Filtro(Query&, bool) override { quaro::ui::recusaErro(QStringLiteral("Erro no filtro!")); }
            };
            // Static because it must outlive the factory, which captures nothing, and the dialogs
            // it makes: the form passes the texts in through setters that write to the record
            // before Filtro gets to refuse.
            static FiltroDeTeste::Registro reg;
            auto f = std::make_unique<Recusa>();
            f->reg = &reg;
            return f;
        });
        TF_Tipos f;
        mostra(f);
        const QStringList antes = f.Q_Tipo->sql();
        // The refusal must reach the caller as EAbort, so that code following AplicaFiltro does
        // not run as if the filter had been applied. The checks after it show that the condition
        // is remembered only once the filter has worked.
        QVERIFY_THROWS_EXCEPTION(quaro::ui::EAbort, f.AplicaFiltro(QStringLiteral("x")));
        QCOMPARE(f.Q_Tipo->sql(), antes);
        QVERIFY(f.ULTIMA_CONDICAO_EXTRA.isEmpty());
        QVERIFY(f.Q_Tipo->active());
    }

    void rowRefresh_data()
    {
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("changed in the database") << "UPDATE tipo SET nome = 'Beta novo' WHERE codigo = 2" << "Beta novo";
        // The item rows go first because they refer to tipo 2 and would block its deletion. With
        // the key gone there is nothing to read, so the row keeps the last name it had.
        QTest::newRow("key vanished") << "DELETE FROM item; DELETE FROM tipo WHERE codigo = 2" << "Beta";
    }
    void rowRefresh()
    {
        QFETCH(QString, mudanca);
        QFETCH(QString, esperado);
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos f;
        mostra(f);
        // Another row has a change waiting to be saved: the refresh must leave it alone.
        QVERIFY(f.Q_Tipo->locate("codigo", {3}));
        const int outraLinha = f.Q_Tipo->recNo();
        f.Q_Tipo->edit();
        f.Q_Tipo->fieldByName("nome").setAsString("Gama local");
        f.Q_Tipo->post();
        QVERIFY(f.Q_Tipo->locate("codigo", {2}));
        const QStringList modify = f.Upd_Tipo->modifySQL();
        exec(a.outra.get(), mudanca);
        f.AtualizaValueFields(QStringLiteral("codigo"));
        QCOMPARE(f.Q_Tipo->recNo(), 1);
        QCOMPARE(f.Q_Tipo->fieldByName("nome").asString(), esperado);
        QCOMPARE(f.DBGrid1->model()->index(1, 1).data().toString(), esperado);
        QCOMPARE(f.Q_Tipo->state(), Query::State::Browse);
        // The values read again must count as stored values. If they were marked as a change, the
        // next save would write them back to the table.
        QCOMPARE(f.Q_Tipo->updateStatusAt(1), Query::UpdateStatus::Unmodified);
        QCOMPARE(f.Q_Tipo->updateStatusAt(outraLinha), Query::UpdateStatus::Modified);
        QCOMPARE(f.Q_Tipo->valueAt(outraLinha, 1).toString(), QStringLiteral("Gama local"));
        QCOMPARE(f.Upd_Tipo->modifySQL(), modify);
        QCOMPARE(f.Q_Tipo->fetchedCount(), 4);
        // Saving now writes the waiting change only.
        {
            // commitUpdates() comes only after the transaction has been committed: it clears the
            // marks of the waiting rows, so calling it earlier would lose them if the transaction
            // failed.
            quaro::db::TransactionGuard tx(*f.Q_Tipo->connection());
            f.Q_Tipo->applyUpdates();
            tx.commit();
        }
        f.Q_Tipo->commitUpdates();
        QVERIFY(!f.Q_Tipo->updatesPending());
        // When the key vanished, code 2 no longer exists and the aggregate holds just the other
        // row's name. A save that wrote more than the waiting change would show here.
        QCOMPARE(scalar(a.outra.get(), "SELECT string_agg(nome, ',' ORDER BY codigo) FROM tipo WHERE codigo IN (2, 3)")
                     .toString(),
                 mudanca.startsWith("UPDATE") ? QStringLiteral("Beta novo,Gama local") : QStringLiteral("Gama local"));
    }

    // Without a filter dialog or a listing installed, the buttons tell the user so and the list
    // stays as it was.
    void filterAndListingNotAvailable_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("filter") << "B_Filtro" << "O filtro não está disponível neste módulo.";
        QTest::newRow("listing") << "B_Print" << "A listagem não está disponível neste módulo.";
    }
    void filterAndListingNotAvailable()
    {
        QFETCH(QString, botao);
        QFETCH(QString, mensagem);
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos f;
        f.Grid = f.DBGrid1;
        mostra(f);
        const QStringList antes = f.Q_Tipo->sql();
        QToolButton* b = botao == "B_Filtro" ? f.B_Filtro : f.B_Print;
        // click() does nothing on a disabled button, so it is enabled first to make sure the
        // handler runs whatever state the show handler left it in.
        b->setEnabled(true);
        b->click();
        QCOMPARE(dlg->texts(), QStringList{mensagem});
        QCOMPARE(dlg->asked[0].msgKind, quaro::ui::MsgKind::Error);
        QVERIFY(f.isVisible());
        QCOMPARE(f.Q_Tipo->sql(), antes);
        QVERIFY(f.Q_Tipo->active());
        QCOMPARE(f.Q_Tipo->fetchedCount(), 4);
    }

    void printChoosesTheGridKind_data()
    {
        QTest::addColumn<int>("quais");   // bit 0 Grid, bit 1 table view, bit 2 banded view
        QTest::addColumn<int>("tipo");    // -1: nothing printed
        QTest::newRow("none") << 0 << -1;
        // 7 sets all three views and Grid wins; 6 is bits 1 and 2, where the table view comes
        // before the banded one; 4 leaves only the banded view.
        QTest::newRow("grid first") << 7 << int(quaro::framework::TipoGridListagem::Grid);
        QTest::newRow("table view") << 6 << int(quaro::framework::TipoGridListagem::TableView);
        QTest::newRow("banded view") << 4 << int(quaro::framework::TipoGridListagem::BandedView);
    }
    void printChoosesTheGridKind()
    {
        QFETCH(int, quais);
        QFETCH(int, tipo);
        Ambiente a;
        ScopedDialogs dlg;
        // Stays at -1 when the print handler is never called, which is the value the "none" row
        // expects.
        int recebido = -1;
        QAbstractItemView* view = nullptr;
        QString titulo;
        quaro::framework::setImprimeListagem([&](quaro::framework::TipoGridListagem t, QAbstractItemView* v, const QString& s) {
            recebido = int(t);
            view = v;
            titulo = s;
        });
        TF_Tipos f;
        QTableView tv, banded;
        if (quais & 1) f.Grid = f.DBGrid1;
        if (quais & 2) f.cxGridTV = &tv;
        if (quais & 4) f.cxGridBandTV = &banded;
        f.Imprime1->trigger();   // the menu item runs the action even with B_Print disabled
        QCOMPARE(recebido, tipo);
        if (tipo >= 0) {
            QAbstractItemView* esperado = (quais & 1) ? static_cast<QAbstractItemView*>(f.DBGrid1)
                                                      : (quais & 2) ? &tv : &banded;
            QCOMPARE(view, esperado);
            QCOMPARE(titulo, QStringLiteral("Listagem Tipos"));
        }
    }

    // --- detail form -------------------------------------------------------------------------

    void viewLockIsGivenBackAfterSeveralOpenings()
    {
        Ambiente a;
        a.semAlteracao();
        ScopedDialogs dlg;
        TF_Tipos f;
        mostra(f);
        TF_TipoDetalhe& d = *f.F_Detalhe;
        QCOMPARE(f.B_Altera->text(), QStringLiteral("&Visualiza"));
        // One opening would not be enough. If the lock took the already disabled states of an
        // earlier opening for the original ones, the controls would stay disabled for good, and
        // that shows only after repeated openings.
        for (int vez = 0; vez < 3; ++vez) {
            comFormulario(d, [&] { f.B_Altera->click(); }, [&] {
                QCOMPARE(d.modo(), TF_DetailGrid2::Modo::Visualizacao);
                QVERIFY(!d.B_Novo->isEnabled());
                QVERIFY(!d.B_Grava->isEnabled());
                QVERIFY(!d.SpB_Busca->isEnabled());
                QVERIFY(d.B_Sair->isEnabled());
                QVERIFY(d.b_Proprio->isEnabled());
                QVERIFY(!d.Novo1->isEnabled());
                QVERIFY(!d.Grava1->isEnabled());
                QVERIFY(!d.Adiciona1->isEnabled());
                QVERIFY(!d.Exclui1->isEnabled());
                QVERIFY(d.Sair1->isEnabled());
                QVERIFY(d.gridItens->readOnly());
                // The edits are not locked, so the user can still move through them and copy text.
                // The typing below therefore does reach the edit and has to be thrown away on
                // closing.
                QVERIFY(d.edtNome->isEnabled());
                // Typing in a view is dropped without a question.
                d.edtNome->setFocus();
                QTest::keyClicks(d.edtNome, "zz");
                QTest::keyClick(d.edtNome, Qt::Key_S, Qt::ControlModifier);   // save shortcut disabled
                QVERIFY(d.isVisible());
                QTest::keyClick(d.edtNome, Qt::Key_Escape);
                QVERIFY(!d.isVisible());
            });
            QCOMPARE(dlg->asked.size(), 0);
            QCOMPARE(f.Q_Tipo->state(), Query::State::Browse);
            QCOMPARE(f.Q_Tipo->fieldByName("nome").asString(), QStringLiteral("Alfa"));
            QCOMPARE(d.mostras, vez + 1);   // the show handler runs at every opening
        }
        QCOMPARE(a.nomeNoBanco(1), QStringLiteral("Alfa"));

        // A new row opening gives every state back, the ones disabled before the lock included.
        a.comAlteracao();
        // The new record already has its code filled in by the new-record event, which counts as a
        // change, so close() asks the question even though nothing was typed. No discards the
        // record.
        dlg->answers = {Answer::No};
        comFormulario(d, [&] { f.B_Novo->click(); }, [&] {
            QCOMPARE(d.modo(), TF_DetailGrid2::Modo::Insercao);
            QVERIFY(d.SavedObjects().isEmpty());
            QVERIFY(d.B_Novo->isEnabled());
            QVERIFY(d.B_Grava->isEnabled());
            QVERIFY(d.SpB_Busca->isEnabled());
            QVERIFY(!d.b_Desabilitado->isEnabled());
            QVERIFY(d.Novo1->isEnabled());
            QVERIFY(d.Grava1->isEnabled());
            QVERIFY(d.Adiciona1->isEnabled());
            QVERIFY(!d.gridItens->readOnly());
            // Three views and this opening make four.
            QCOMPARE(d.mostras, 4);
            d.close();
        });
    }

    void closeQuestionOnlyWhenSomethingChanged_data()
    {
        QTest::addColumn<bool>("novo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<bool>("semAlteracao");
        QTest::newRow("edit, nothing typed") << false << "" << false << false;
        // Traced from the end of the name: Alfa, Alf, Alfx, Alf, Alfa. The text was touched but
        // ends as it was stored, so the question must compare values and not just remember that a
        // key was pressed.
        QTest::newRow("edit, typed back to the stored value") << false << "\bx\ba" << false << false;
        QTest::newRow("edit, typed") << false << "x" << true << false;
        QTest::newRow("new row, nothing typed") << true << "" << true << false;   // the new-record event filled the code
        // May insert but not update: a new record is still a new record, not a view.
        QTest::newRow("new row typed, user without update rights") << true << "zeta" << true << true;
    }
    void closeQuestionOnlyWhenSomethingChanged()
    {
        QFETCH(bool, novo);
        QFETCH(QString, digitado);
        QFETCH(bool, pergunta);
        QFETCH(bool, semAlteracao);
        Ambiente a;
        if (semAlteracao) a.semAlteracao();
        ScopedDialogs dlg;
        TF_Tipos f;
        mostra(f);
        TF_TipoDetalhe& d = *f.F_Detalhe;
        // An answer is scripted only where a question is expected; the comparison of texts after
        // closing reports a question too many or one missing.
        if (pergunta) dlg->answers = {Answer::No};
        comFormulario(d, [&] { novo ? f.B_Novo->click() : f.B_Altera->click(); }, [&] {
            d.edtNome->setFocus();
            // Puts the cursor at the end with nothing selected, so the keys add to the name. With
            // the text still selected, the first key would replace it all.
            d.edtNome->end(false);
            for (QChar c : digitado) {
                if (c == '\b') QTest::keyClick(d.edtNome, Qt::Key_Backspace);
                else QTest::keyClick(d.edtNome, c.toLatin1());
            }
            d.edtValor->setFocus();   // leave the edit: the text is written
            d.B_Sair->click();
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(dlg->texts(), pergunta ? QStringList{"Dados alterados. Deseja gravar o registro?"} : QStringList{});
        QCOMPARE(f.Q_Tipo->state(), Query::State::Browse);
        QVERIFY(!f.Q_Tipo->updatesPending());
        QCOMPARE(f.Q_Tipo->fetchedCount(), 4);
        QCOMPARE(a.nomeNoBanco(1), QStringLiteral("Alfa"));
    }

    void closeQuestionAnswers()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos f;
        mostra(f);
        TF_TipoDetalhe& d = *f.F_Detalhe;
        // Used in order: Cancel answers the question raised by Escape, and Yes the one raised by
        // the exit button. Both ways of closing therefore have to ask, which the count of two
        // confirms.
        dlg->answers = {Answer::Cancel, Answer::Yes};
        comFormulario(d, [&] { f.B_Altera->click(); }, [&] {
            d.edtNome->setFocus();
            d.edtNome->selectAll();
            QTest::keyClicks(d.edtNome, "Alfa 2");
            QTest::keyClick(d.edtNome, Qt::Key_Escape);
            // Cancel: the form stays open with what was typed.
            QVERIFY(d.isVisible());
            QCOMPARE(d.edtNome->text(), QStringLiteral("Alfa 2"));
            QCOMPARE(f.Q_Tipo->state(), Query::State::Edit);
            // Yes: saved and closed.
            d.B_Sair->click();
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(dlg->asked.size(), 2);
        QCOMPARE(a.nomeNoBanco(1), QStringLiteral("Alfa 2"));
        QCOMPARE(f.Q_Tipo->fieldByName("nome").asString(), QStringLiteral("Alfa 2"));
        QVERIFY(!f.Q_Tipo->updatesPending());
        QVERIFY(!a.conn->inTransaction());
    }

    void refusedBeforePostKeepsTheFormOpenAndEditable()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos f;
        mostra(f);
        TF_TipoDetalhe& d = *f.F_Detalhe;
        int commits = 0;
        // The argument tells a save (false) from a delete (true). The counter must stay at 0
        // through the refused attempt and reach 1 with the corrected one.
        d.OnCommit = [&](bool exclusao) { QVERIFY(!exclusao); ++commits; };
        comFormulario(d, [&] { f.B_Altera->click(); }, [&] {
            d.edtNome->setFocus();
            d.edtNome->selectAll();
            QTest::keyClick(d.edtNome, Qt::Key_Delete);
            d.B_Grava->click();
            QVERIFY(d.isVisible());
            QCOMPARE(dlg->texts(), QStringList{"Informe o nome."});
            QCOMPARE(f.Q_Tipo->state(), Query::State::Edit);
            QVERIFY(!a.conn->inTransaction());
            QCOMPARE(commits, 0);
            // Corrected, the same form saves.
            QTest::keyClicks(d.edtNome, "Alfa corrigido");
            d.B_Grava->click();
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(commits, 1);
        QCOMPARE(a.nomeNoBanco(1), QStringLiteral("Alfa corrigido"));
        QVERIFY(!a.conn->inTransaction());
    }

    void failedApplyRollsBackAndKeepsTheRowEditable()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos f;
        mostra(f);
        TF_TipoDetalhe& d = *f.F_Detalhe;
        // The hook fails while the save is still under way, so the UPDATE already sent has to be
        // undone. The check of the table at the end shows that it was rolled back, and the one on
        // the state shows that the user can try again.
        d.OnCommit = [](bool) { throw std::runtime_error("commit hook failed"); };
        comFormulario(d, [&] { f.B_Altera->click(); }, [&] {
            d.edtNome->setFocus();
            d.edtNome->end(false);
            QTest::keyClicks(d.edtNome, " 2");
            d.Grava1->trigger();
            QVERIFY(d.isVisible());
            QCOMPARE(dlg->texts(), QStringList{"commit hook failed"});
            QCOMPARE(f.Q_Tipo->state(), Query::State::Edit);
            QCOMPARE(f.Q_Tipo->fieldByName("nome").asString(), QStringLiteral("Alfa 2"));
            QVERIFY(!a.conn->inTransaction());
            // Needed because the typed " 2" is still in the record. No cancels the edit, after
            // which the list shows Alfa again.
            dlg->answers = {Answer::No};
            d.B_Sair->click();
        });
        QCOMPARE(a.nomeNoBanco(1), QStringLiteral("Alfa"));   // the update was rolled back
        QCOMPARE(f.Q_Tipo->fieldByName("nome").asString(), QStringLiteral("Alfa"));
        QVERIFY(!f.Q_Tipo->updatesPending());
    }

    // Another user changed the row's key after it was read: the save tells so, nothing of it
    // stays, and the form keeps the typed values for the user to decide.
    void lostUpdateKeepsTheTypedValues()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos f;
        mostra(f);
        TF_TipoDetalhe& d = *f.F_Detalhe;
        QVERIFY(f.Q_Tipo->locate("codigo", {3}));
        // Code 3 can be changed because no item row refers to it. The record on the screen still
        // carries 3 as its old key, so the save finds no row to update.
        exec(a.outra.get(), "UPDATE tipo SET codigo = 30 WHERE codigo = 3");
        comFormulario(d, [&] { f.B_Altera->click(); }, [&] {
            d.edtNome->setFocus();
            d.edtNome->end(false);
            QTest::keyClicks(d.edtNome, " 2");
            dlg->answers = {Answer::No};   // not read again: the typed values stay
            d.B_Grava->click();
            QVERIFY(d.isVisible());
            QCOMPARE(dlg->texts(), QStringList{"O registro foi alterado ou excluído por outro usuário.\n\n"
                                               "Deseja ler o registro novamente? O que foi digitado será descartado."});
            QCOMPARE(f.Q_Tipo->state(), Query::State::Edit);
            QCOMPARE(f.Q_Tipo->fieldByName("nome").asString(), QStringLiteral("Gama 2"));
            QCOMPARE(d.edtNome->text(), QStringLiteral("Gama 2"));
            QVERIFY(!a.conn->inTransaction());
            dlg->answers = {Answer::No};
            d.B_Sair->click();
        });
        // The other session's change is intact: the row is now 30 and its name has no " 2". The
        // codes sort as numbers, so 30 comes last.
        QCOMPARE(scalar(a.outra.get(), "SELECT string_agg(codigo || nome, ',' ORDER BY codigo) FROM tipo").toString(),
                 QStringLiteral("1Alfa,2Beta,4Delta,30Gama"));
    }

    void saveShortcutRunsTheEditsExitOnceBeforePosting()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos f;
        mostra(f);
        TF_TipoDetalhe& d = *f.F_Detalhe;
        comFormulario(d, [&] { f.B_Altera->click(); }, [&] {
            d.edtNome->setFocus();
            QTRY_VERIFY(d.edtNome->hasFocus());
            // Reset after the focus has settled, so that exits caused by opening the form are not
            // counted.
            d.saidasNome = 0;
            d.edtNome->selectAll();
            QTest::keyClicks(d.edtNome, "Alfa salvo");
            QTest::keyClick(d.edtNome, Qt::Key_S, Qt::ControlModifier);
            QVERIFY(!d.isVisible());
        });
        // The focus is still in the edit when the shortcut is pressed, so the save has to run the
        // exit check itself. Hiding the form then takes the focus away, and that must not run it a
        // second time.
        QCOMPARE(d.saidasNome, 1);
        QCOMPARE(d.estadoNaSaida, Query::State::Edit);   // before the post
        QCOMPARE(d.valorNaSaida, QStringLiteral("Alfa salvo"));
        QCOMPARE(a.nomeNoBanco(1), QStringLiteral("Alfa salvo"));
        QCOMPARE(dlg->asked.size(), 0);
    }

    // An exit check that refused stays pending: leaving the edit unchanged (Tab or a click in
    // another edit) or saving again runs it again, so the refused value never reaches the table.
    void refusedExitCheckRunsAgainUntilItPasses_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("depois");
        // Four ways of meeting the refusal times three ways of going on give twelve rows.
        for (const char* acao : {"save shortcut", "save button", "new", "close, Yes"})
            for (const char* depois : {"tab away unchanged", "click another edit", "save again"})
                QTest::addRow("%s, then %s", acao, depois) << QString::fromLatin1(acao) << QString::fromLatin1(depois);
    }
    void refusedExitCheckRunsAgainUntilItPasses()
    {
        QFETCH(QString, acao);
        QFETCH(QString, depois);
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos f;
        mostra(f);
        TF_TipoDetalhe& d = *f.F_Detalhe;
        const QStringList recusa{"Nome inválido."};
        comFormulario(d, [&] { f.B_Altera->click(); }, [&] {
            d.edtNome->setFocus();
            QTRY_VERIFY(d.edtNome->hasFocus());
            d.edtNome->selectAll();
            QTest::keyClicks(d.edtNome, "Alfa!");
            if (acao == "save shortcut") {
                QTest::keyClick(d.edtNome, Qt::Key_S, Qt::ControlModifier);
            } else if (acao == "save button") {
                d.B_Grava->click();
            } else if (acao == "new") {
                d.B_Novo->click();
            } else {
                dlg->answers = {Answer::Yes};
                d.B_Sair->click();
            }
            QVERIFY(d.isVisible());
            // The texts are filtered because the path through the exit button also records the
            // close question; counting all of them would give a different number for each action.
            QCOMPARE(dlg->texts().filter("Nome inválido.").size(), 1);
            QCOMPARE(f.Q_Tipo->state(), Query::State::Edit);

            if (depois == "tab away unchanged") {
                QTest::keyClick(d.edtNome, Qt::Key_Tab);
            } else if (depois == "click another edit") {
                QTest::mouseClick(d.edtValor, Qt::LeftButton);
            } else {
                d.B_Grava->click();
            }
            QCOMPARE(dlg->texts().filter("Nome inválido.").size(), 2);
            QTRY_VERIFY(d.edtNome->hasFocus());   // the user corrects it where it was typed

            // Whatever has the focus now, saving still refuses the name.
            d.B_Grava->click();
            QVERIFY(d.isVisible());
            QCOMPARE(dlg->texts().filter("Nome inválido.").size(), 3);
            QVERIFY(!a.conn->inTransaction());
            dlg->answers = {Answer::No};
            d.B_Sair->click();
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(a.nomeNoBanco(1), QStringLiteral("Alfa"));
        QCOMPARE(f.Q_Tipo->fieldByName("nome").asString(), QStringLiteral("Alfa"));
        QCOMPARE(f.Q_Tipo->fetchedCount(), 4);
    }

    void newButtonSavesAndStartsTheNextRow()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos f;
        mostra(f);
        TF_TipoDetalhe& d = *f.F_Detalhe;
        comFormulario(d, [&] { f.B_Novo->click(); }, [&] {
            d.edtNome->setFocus();
            QTest::keyClicks(d.edtNome, "Epsilon");
            d.B_Novo->click();
            QCOMPARE(f.Q_Tipo->state(), Query::State::Insert);
            // Epsilon was saved with code 10, so the record started after it has 11. The checks at
            // the end show that 10 reached the table and 11, which was discarded, did not.
            QCOMPARE(f.Q_Tipo->fieldByName("codigo").asInteger(), 11);
            QVERIFY(d.edtNome->hasFocus());   // the show handler ran again
            QVERIFY(d.edtNome->text().isEmpty());
            dlg->answers = {Answer::No};
            d.B_Sair->click();
        });
        QCOMPARE(a.nomeNoBanco(10), QStringLiteral("Epsilon"));
        QVERIFY(scalar(a.outra.get(), "SELECT count(*) FROM tipo WHERE codigo = 11").toInt() == 0);
        // The four rows from the setup plus Epsilon.
        QCOMPARE(f.Q_Tipo->fetchedCount(), 5);
    }

    // A new record whose opening fails leaves no row in insert state behind: the list shows what
    // it showed, the error reaches the user.
    void failedNewRecordIsCancelled_data()
    {
        QTest::addColumn<QString>("falha");
        QTest::addColumn<bool>("depoisDeGravar");
        for (const char* falha : {"derived Novo", "new-record handler", "after-insert handler"}) {
            QTest::addRow("%s, opening a new record", falha) << QString::fromLatin1(falha) << false;
            QTest::addRow("%s, Novo after a save", falha) << QString::fromLatin1(falha) << true;
        }
    }
    void failedNewRecordIsCancelled()
    {
        QFETCH(QString, falha);
        QFETCH(bool, depoisDeGravar);
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos f;
        mostra(f);
        TF_TipoDetalhe& d = *f.F_Detalhe;
        // Called just before the new record is asked for and not at the start, because in the
        // second variant the save has to succeed first. The three failures strike at different
        // points: after the base Novo, while the record's values are being filled in, and after
        // the insert.
        auto quebra = [&] {
            if (falha == "derived Novo") d.depoisDoNovo = [] { throw std::runtime_error("sem próximo código"); };
            else if (falha == "new-record handler") f.falhaNovoRegistro = true;
            else f.Q_Tipo->afterInsert = [](Query&) { throw std::runtime_error("sem próximo código"); };
        };
        if (!depoisDeGravar) {
            // Called directly and not through comFormulario, since the form must not open at all
            // here and that helper fails when it does not.
            quebra();
            f.B_Novo->click();
            QVERIFY(!d.isVisible());
        } else {
            comFormulario(d, [&] { f.B_Altera->click(); }, [&] {
                d.edtNome->setFocus();
                d.edtNome->end(false);
                QTest::keyClicks(d.edtNome, " 2");
                quebra();
                d.B_Novo->click();
                QVERIFY(d.isVisible());
                // The save made by the button stands, so the list goes back to browsing its four
                // rows. The name read from the table after the form closes confirms that the
                // failure of the new record did not undo it.
                QCOMPARE(f.Q_Tipo->state(), Query::State::Browse);
                QCOMPARE(f.Q_Tipo->fetchedCount(), 4);
                d.B_Sair->click();   // nothing pending: no question
                QVERIFY(!d.isVisible());
            });
            QCOMPARE(a.nomeNoBanco(1), QStringLiteral("Alfa 2"));
        }
        QCOMPARE(dlg->texts(), QStringList{"sem próximo código"});
        QCOMPARE(f.Q_Tipo->state(), Query::State::Browse);
        QCOMPARE(f.Q_Tipo->fetchedCount(), 4);
        QVERIFY(!f.Q_Tipo->updatesPending());
        QCOMPARE(codigos(*f.Q_Tipo), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(f.DBGrid1->model()->rowCount(), 4);
    }

    void deleteRefusedByTheDatabaseKeepsTheRow_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("recusado");
        // Both item rows refer to code 2, while none refers to 3. The first delete is refused by
        // the foreign key and the second goes through.
        QTest::newRow("referenced") << 2 << true;
        QTest::newRow("free") << 3 << false;
    }
    void deleteRefusedByTheDatabaseKeepsTheRow()
    {
        QFETCH(int, codigo);
        QFETCH(bool, recusado);
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos f;
        mostra(f);
        int commits = 0;
        f.F_Detalhe->OnCommit = [&](bool exclusao) { QVERIFY(exclusao); ++commits; };
        QVERIFY(f.Q_Tipo->locate("codigo", {codigo}));
        dlg->answers = {Answer::Yes};
        f.B_Exclui->click();
        QCOMPARE(dlg->asked.first().text, QStringLiteral("Deseja excluir registro?"));
        QVERIFY(!a.conn->inTransaction());
        QVERIFY(!f.Q_Tipo->updatesPending());
        // locate() returns whether the code was found, so the row must still be in the list
        // exactly when the delete was refused.
        QCOMPARE(f.Q_Tipo->locate("codigo", {codigo}), recusado);
        QCOMPARE(f.Q_Tipo->fetchedCount(), recusado ? 4 : 3);
        QCOMPARE(a.nomeNoBanco(codigo).isEmpty(), !recusado);
        QCOMPARE(commits, recusado ? 0 : 1);
        if (recusado) {
            QCOMPARE(dlg->asked.size(), 2);   // the database's error reached the handler
            // The database's message names the table that still refers to the row, so looking for
            // that name avoids depending on the server's language.
            QVERIFY(dlg->asked.last().text.contains("item"));
        }
    }

    void deleteNotConfirmedChangesNothing()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos f;
        mostra(f);
        dlg->answers = {Answer::No};
        f.Exclui1->trigger();
        QCOMPARE(f.Q_Tipo->fetchedCount(), 4);
        QCOMPARE(a.nomeNoBanco(1), QStringLiteral("Alfa"));
    }

    void consultationDisablesSavingForItsDuration()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos f;
        mostra(f);
        TF_TipoDetalhe& d = *f.F_Detalhe;
        d.Novo1->setEnabled(false);   // disabled before: must be disabled again afterwards
        // The user has full rights here, so the lock comes from ConsultaRegistro itself and must
        // end with the call. The checks after it cover both sides: what was enabled is enabled
        // again, and Novo1 is not enabled by mistake.
        comFormulario(d, [&] { d.ConsultaRegistro(f.Q_Tipo); }, [&] {
            QCOMPARE(f.Q_Tipo->state(), Query::State::Browse);
            QVERIFY(!d.B_Grava->isEnabled());
            QVERIFY(!d.B_Novo->isEnabled());
            QVERIFY(!d.Grava1->isEnabled());
            QVERIFY(!d.Novo1->isEnabled());
            d.edtNome->setFocus();
            QTest::keyClicks(d.edtNome, "x");
            d.B_Sair->click();
            QVERIFY(!d.isVisible());
        });
        QVERIFY(d.B_Grava->isEnabled());
        QVERIFY(d.B_Novo->isEnabled());
        QVERIFY(d.Grava1->isEnabled());
        QVERIFY(!d.Novo1->isEnabled());
        QCOMPARE(dlg->asked.size(), 0);
        QCOMPARE(f.Q_Tipo->state(), Query::State::Browse);
        QCOMPARE(f.Q_Tipo->fieldByName("nome").asString(), QStringLiteral("Alfa"));
    }

    void enterKeyInTheDetailForm()
    {
        Ambiente a;
        ScopedDialogs dlg;
        TF_Tipos f;
        mostra(f);
        TF_TipoDetalhe& d = *f.F_Detalhe;
        // Nothing in the screen opens this query, and without rows the grid has no cell to move
        // from.
        f.Q_Item->open();
        comFormulario(d, [&] { f.B_Altera->click(); }, [&] {
            d.edtNome->setFocus();
            QTest::keyClick(d.edtNome, Qt::Key_Return);
            QVERIFY(d.edtValor->hasFocus());
            d.gridItens->setFocus();
            // The grid has two columns, so Enter goes from 1 back to 0 and then to 1 again, with
            // the focus staying in the grid. This is the opposite of the list form, where Enter
            // leaves the grid.
            d.gridItens->setSelectedIndex(1);   // the last column
            QTest::keyClick(d.gridItens, Qt::Key_Return);
            QCOMPARE(d.gridItens->selectedIndex(), 0);
            QVERIFY(d.gridItens->hasFocus());
            QTest::keyClick(d.gridItens, Qt::Key_Return);
            QCOMPARE(d.gridItens->selectedIndex(), 1);
            d.B_Sair->click();
        });
    }

    // --- grid --------------------------------------------------------------------------------

    void gridColumnsTitlesAndFetchOnDemand()
    {
        Ambiente a;
        // Adds the codes 100 to 1099, that is 1000 rows, which with the four from the setup gives
        // the 1004 used below.
        exec(a.outra.get(), "INSERT INTO tipo SELECT g, 'T' || g, g FROM generate_series(100, 1099) g");
        Query q;
        q.setDatabaseName(QStringLiteral("Data_Base"));
        q.setSql(QStringLiteral("SELECT codigo, nome, valor FROM tipo ORDER BY codigo"));
        q.setFetchBatch(50);
        DBGrid g;
        // Declared in another order than the SELECT, and without "nome", so the test can tell
        // column numbers from field numbers: "valor" is column 0 but field 2, and "nome" gets a
        // section that must be hidden.
        g.addColumn(QStringLiteral("valor"), QStringLiteral("Valor"), 90);
        g.addColumn(QStringLiteral("codigo"), QStringLiteral("Código"));
        g.setDataSet(&q);
        q.open();
        g.resize(400, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QCOMPARE(g.visibleColumnCount(), 2);
        QCOMPARE(g.columnFieldName(0), QStringLiteral("valor"));
        QCOMPARE(g.columnTitle(1), QStringLiteral("Código"));
        QCOMPARE(g.columnWidth(q.fieldByName("valor").index()), 90);
        QVERIFY(g.horizontalHeader()->isSectionHidden(q.fieldByName("nome").index()));
        QVERIFY(g.readOnly());
        QVERIFY(!(g.model()->flags(g.model()->index(0, 0)) & Qt::ItemIsEditable));
        // Fewer than the full 1004 shows that opening and showing the grid fetched only part of
        // the result. Scrolling to the end must then bring in more rows.
        QVERIFY(q.fetchedCount() < 1004);
        const int antes = g.model()->rowCount();
        g.scrollToBottom();
        QTRY_VERIFY(g.model()->rowCount() > antes);
        // The grid and the dataset share the current row; title clicks name the column's field.
        g.setCurrentIndex(g.model()->index(3, q.fieldByName("codigo").index()));
        QCOMPARE(q.recNo(), 3);
        QSignalSpy titulo(&g, &DBGrid::titleClick);
        clicaTitulo(&g, 1);
        QCOMPARE(titulo.count(), 1);
        QCOMPARE(titulo.first().at(1).toString(), QStringLiteral("codigo"));
        QSignalSpy duplo(&g, &DBGrid::dblClick);
        // The grid was scrolled to the bottom before; the cell has to be in view for its rectangle
        // to be a place where a click can land.
        g.scrollTo(g.currentIndex());
        const QRect cell = g.visualRect(g.currentIndex());
        // The single click before the double one must not raise dblClick, so the signal is
        // expected exactly once.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(duplo.count(), 1);
        // Reopening keeps the declared columns.
        q.close();
        q.open();
        QCOMPARE(g.columnFieldName(0), QStringLiteral("valor"));
        QCOMPARE(g.visibleColumnCount(), 2);
    }
};

// Creates the application object and runs the tests. The moc file has to be included after it
// because the classes with Q_OBJECT are declared in this source file and not in a header.
QTEST_MAIN(TestForms)
#include "test_forms.moc"

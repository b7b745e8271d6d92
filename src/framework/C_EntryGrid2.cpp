/*
 * Runs a list screen over one query: it builds the toolbar, the menu and a strip that names the
 * filter in force, then filters, sorts, refreshes and prints the rows. Showing the form fixes the
 * base statement, reads the permissions and opens the table, so later steps depend on that having
 * run. Filtering starts again from the base statement each time, while sorting rewrites the
 * statement currently in the dataset. The last criterion, order and screen condition are kept
 * between calls and handed to the next filter object. The filter dialog and the print routine are
 * registered from outside through setter functions, which keeps this code independent of both.
 */
#include "framework/C_EntryGrid2.h"
#include <QCoreApplication>

#include "framework/EnterKey.h"
#include "framework/FiltroGlobalIntf.h"
#include "framework/ListagemIntf.h"
#include "framework/Permissoes.h"
#include "platform/db/Query.h"
#include "platform/db/SqlComposicao.h"
#include "platform/db/Values.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Icones.h"

#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <stdexcept>

using quaro::db::Query;
using quaro::ui::connectGuarded;
using quaro::ui::DBGrid;
using quaro::ui::guard;

namespace quaro::framework {

namespace {
// The holder is a local static, built at its first use, so a registration made during another
// unit's static initialization still finds it constructed.
FabricaFiltroGlobal& fabricaFiltro()
{
    static FabricaFiltroGlobal f;
    return f;
}
ImprimeListagem& impressora()
{
    static ImprimeListagem i;
    return i;
}
} // namespace

void setFabricaFiltroGlobal(FabricaFiltroGlobal fabrica) { fabricaFiltro() = std::move(fabrica); }

// Each call makes a new filter object owned by the caller. Without a registered factory it throws
// a translated message instead of calling an empty one.
std::unique_ptr<TFiltroGlobalIntf> CriaFiltroGlobal()
{
    if (!fabricaFiltro()) throw std::logic_error(
        QCoreApplication::translate("TF_EntryGrid2", "O filtro não está disponível neste módulo.").toStdString());
    return fabricaFiltro()();
}

void setImprimeListagem(ImprimeListagem imprime) { impressora() = std::move(imprime); }
// The reference may be to an empty function when nothing was registered, so callers test it before
// calling, as B_PrintClick does.
const ImprimeListagem& imprimeListagem() { return impressora(); }

} // namespace quaro::framework

using namespace quaro::framework;

namespace sql = quaro::db::sql;

// The build order matters: the toolbar comes first, then the menu, then the filter strip, and the
// texts last, because the retranslation touches all of them and the button hints read the
// shortcuts of the menu items.
TF_EntryGrid2::TF_EntryGrid2(QWidget* parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_EntryGrid2"));
    // Qt::Window makes the form a window of its own even when it is given a parent.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    resize(630, 341);

    B_Novo = addToolButton(QStringLiteral("B_Novo"), 67);
    B_Altera = addToolButton(QStringLiteral("B_Altera"), 67);
    B_Exclui = addToolButton(QStringLiteral("B_Exclui"), 67);
    auto* ToolButton5 = new QWidget(ToolBar1);
    ToolButton5->setObjectName(QStringLiteral("ToolButton5"));
    ToolButton5->setFixedSize(8, 26);
    ToolBar1->addWidget(ToolButton5);
    B_Filtro = addToolButton(QStringLiteral("B_Filtro"), 67);
    B_Print = addToolButton(QStringLiteral("B_Print"), 67);
    // FormShow does not change this state, so the button stays disabled until other code enables
    // it. Imprime1 is not tied to it.
    B_Print->setEnabled(false);
    auto* ToolButton6 = new QWidget(ToolBar1);
    ToolButton6->setObjectName(QStringLiteral("ToolButton6"));
    ToolButton6->setFixedSize(8, 26);
    ToolBar1->addWidget(ToolButton6);
    B_Sair = addToolButton(QStringLiteral("B_Sair"), 67);
    using quaro::ui::Icone;
    B_Novo->setIcon(quaro::ui::icone(Icone::Novo));
    B_Altera->setIcon(quaro::ui::icone(Icone::Altera));
    B_Exclui->setIcon(quaro::ui::icone(Icone::Exclui));
    B_Filtro->setIcon(quaro::ui::icone(Icone::Filtro));
    B_Print->setIcon(quaro::ui::icone(Icone::Imprime));
    B_Sair->setIcon(quaro::ui::icone(Icone::Sair));

    connectGuarded(B_Novo, &QToolButton::clicked, this, [this](bool) { B_NovoClick(); });
    connectGuarded(B_Altera, &QToolButton::clicked, this, [this](bool) { B_AlteraClick(); });
    connectGuarded(B_Exclui, &QToolButton::clicked, this, [this](bool) { B_ExcluiClick(); });
    connectGuarded(B_Filtro, &QToolButton::clicked, this, [this](bool) { B_FiltroClick(); });
    connectGuarded(B_Print, &QToolButton::clicked, this, [this](bool) { B_PrintClick(); });
    connectGuarded(B_Sair, &QToolButton::clicked, this, [this](bool) { B_SairClick(); });

    // The menu items run the actions themselves, whatever the buttons' state.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = item("Novo1", QKeySequence(Qt::Key_Insert));
    Altera1 = item("Altera1", QKeySequence(Qt::ALT | Qt::Key_Return));
    // Qt treats the main Return key and the keypad Enter as different keys, so both are
    // registered. This replaces the single shortcut that item() set, and the order counts because
    // comAtalho shows the last one.
    Altera1->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)});
    Exclui1 = item("Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Filtro1 = item("Filtro1", QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = item("Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N2"));
    Sair1 = item("Sair1", QKeySequence(Qt::ALT | Qt::Key_F4));
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N3"));
    Permisses1 = item("Permisses1", QKeySequence());
    connectGuarded(Novo1, &QAction::triggered, this, [this](bool) { Novo1Click(); });
    connectGuarded(Altera1, &QAction::triggered, this, [this](bool) { Altera1Click(); });
    connectGuarded(Exclui1, &QAction::triggered, this, [this](bool) { Exclui1Click(); });
    connectGuarded(Filtro1, &QAction::triggered, this, [this](bool) { Filtro1Click(); });
    connectGuarded(Imprime1, &QAction::triggered, this, [this](bool) { Imprime1Click(); });
    connectGuarded(Sair1, &QAction::triggered, this, [this](bool) { Sair1Click(); });
    connectGuarded(Permisses1, &QAction::triggered, this, [this](bool) { Permisses1Click(); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in the form's own coordinates, while popup expects screen coordinates.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    // Over the derived screen's grid: the filter in force and the way to remove it.
    pnlFiltro = new QFrame(clientArea());
    pnlFiltro->setObjectName(QStringLiteral("pnlFiltro"));
    pnlFiltro->setAutoFillBackground(true);
    QPalette cores = pnlFiltro->palette();
    cores.setColor(QPalette::Window, QColor(0xFF, 0xF4, 0xCE));
    cores.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    pnlFiltro->setPalette(cores);
    lblFiltro = new QLabel(pnlFiltro);
    lblFiltro->setObjectName(QStringLiteral("lblFiltro"));
    // With the width hint ignored, a long criterion cannot force the window wider. The label takes
    // whatever the button leaves, and the tooltip carries the full text.
    lblFiltro->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    B_LimpaFiltro = new QToolButton(pnlFiltro);
    B_LimpaFiltro->setObjectName(QStringLiteral("B_LimpaFiltro"));
    B_LimpaFiltro->setIcon(quaro::ui::icone(quaro::ui::Icone::Cancela));
    B_LimpaFiltro->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    B_LimpaFiltro->setAutoRaise(true);
    // Clicking the button leaves the keyboard focus where it was, normally in the grid.
    B_LimpaFiltro->setFocusPolicy(Qt::NoFocus);
    auto* barraFiltro = new QHBoxLayout(pnlFiltro);
    barraFiltro->setContentsMargins(6, 1, 2, 1);
    barraFiltro->addWidget(lblFiltro, 1);
    barraFiltro->addWidget(B_LimpaFiltro);
    // Index 0 keeps the strip above what the derived screen adds to the layout later. While hidden
    // it takes no room.
    clientLayout()->insertWidget(0, pnlFiltro);
    pnlFiltro->hide();
    connectGuarded(B_LimpaFiltro, &QToolButton::clicked, this, [this](bool) { B_LimpaFiltroClick(); });

    installEnterKeyRule(this, EnterKeyRule::AlwaysNext);
    retranslate_TF_EntryGrid2();
}

TF_EntryGrid2::~TF_EntryGrid2()
{
    // The derived screen's own members are already destroyed when this runs, so the pointer is
    // tested before the close.
    if (MainTable) MainTable->close();
}

// Creates one entry of PopupMenu1, which must already exist; entries appear in the order of the
// calls. The text stays empty until retranslate_TF_EntryGrid2 fills it, and an empty key sequence
// gives an entry without a shortcut.
QAction* TF_EntryGrid2::item(const char* name, const QKeySequence& shortcut)
{
    QAction* a = PopupMenu1->addAction(QString());
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(shortcut);
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);   // shortcuts of a menu that is never shown belong to the form
    return a;
}

namespace {
// A toolbar hint with the shortcut of the menu item that runs the same action.
QString comAtalho(const QString& dica, const QAction* item)
{
    // The last of several is the one the keys' caps name ("Alt+Enter" rather than "Alt+Return").
    if (!item || item->shortcuts().isEmpty()) return dica;
    // For Filtro1 this gives "Filtra os dados (Ctrl+F)" on Windows. Both values go in with one arg
    // call, so a percent sign inside the hint is not taken for a placeholder.
    return TF_EntryGrid2::tr("%1 (%2)").arg(dica, item->shortcuts().last().toString(QKeySequence::NativeText));
}
} // namespace

// Runs at construction and again at each language change. The texts that depend on state are left
// to textosAltera and mostraFiltro, so a switch of language keeps the view-only wording and the
// criterion shown.
void TF_EntryGrid2::retranslate_TF_EntryGrid2()
{
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(comAtalho(tr("Cria um novo registro"), Novo1));
    textosAltera();
    B_Exclui->setText(tr("&Exclui"));
    B_Exclui->setToolTip(comAtalho(tr("Exclui o registro corrente"), Exclui1));
    B_Filtro->setText(tr("&Filtro"));
    B_Filtro->setToolTip(comAtalho(tr("Filtra os dados"), Filtro1));
    B_Print->setText(tr("&Imprime"));
    B_Print->setToolTip(comAtalho(tr("Imprime relatório de conferência"), Imprime1));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(comAtalho(tr("Fechar a tela"), Sair1));
    Novo1->setText(tr("&Novo"));
    Exclui1->setText(tr("&Exclui"));
    Filtro1->setText(tr("&Filtro"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
    Permisses1->setText(tr("Permissões"));
    B_LimpaFiltro->setText(tr("Remover filtro"));
    B_LimpaFiltro->setToolTip(tr("Mostra a lista sem o critério do filtro"));
    mostraFiltro();
}

// Depends on NO_Update, so it has to run again whenever that flag changes, as FormShow does after
// reading the permissions.
void TF_EntryGrid2::textosAltera()
{
    // Without update permission the same action opens the row for viewing, and says so.
    B_Altera->setText(NO_Update ? tr("&Visualiza") : tr("&Altera"));
    B_Altera->setToolTip(comAtalho(NO_Update ? tr("Visualiza o registro corrente") : tr("Altera o registro corrente"), Altera1));
    Altera1->setText(B_Altera->text());
}

void TF_EntryGrid2::mostraFiltro()
{
    // Line breaks and runs of spaces shrink to one space, so "A = 1", a line break and "AND B = 2"
    // show as "A = 1 AND B = 2". A criterion of nothing but blanks counts as none and hides the
    // strip.
    const QString criterio = ULTIMO_CRITERIO_Filtro.simplified();
    pnlFiltro->setVisible(!criterio.isEmpty());
    if (criterio.isEmpty()) return;
    lblFiltro->setText(tr("Filtro aplicado: %1").arg(criterio));
    lblFiltro->setToolTip(ULTIMO_CRITERIO_Filtro);
}

void TF_EntryGrid2::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate_TF_EntryGrid2();
    TF_Global_Form5::changeEvent(event);
}

void TF_EntryGrid2::showEvent(QShowEvent* event)
{
    TF_Global_Form5::showEvent(event);
    // A spontaneous show comes from the window system, for example on restoring a minimized
    // window. Skipping it keeps the base statement and the permissions from being taken again
    // then.
    if (!event->spontaneous()) guard(this, [this] { FormShow(); });
}

void TF_EntryGrid2::FormShow()
{
    // A screen that filters another dataset must name it before the form is shown; otherwise the
    // main table is used.
    if (!MainTableFiltro) SetMaintableFiltro(MainTable);
    // This text is the base for Filtra and AtualizaValueFields, so it is taken before this method
    // opens the table.
    if (MainTableFiltro) SQL_INICIAL_Filtro = TextoSQL(MainTableFiltro->sql());

    const TPermissoes p = LePermissoes();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
    B_Novo->setEnabled(!NO_Insert);
    textosAltera();
    B_Exclui->setEnabled(!NO_Delete);
    // The menu entries copy the button states so that a shortcut cannot run what the toolbar
    // forbids. Altera stays available without update permission because it then opens the row for
    // viewing.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());

    // A dataset that is already open is not run again, so it keeps its rows and position.
    if (MainTable && !MainTable->active()) MainTable->open();

    // The list opens ready for the keyboard: arrows move through the rows at once.
    QAbstractItemView* grade = Grid ? static_cast<QAbstractItemView*>(Grid.data()) : nullptr;
    // Without a grid set by the screen, the first item view found in the client area gets the
    // focus.
    if (!grade) grade = clientArea()->findChild<QAbstractItemView*>();
    if (grade && grade->isEnabled()) grade->setFocus(Qt::OtherFocusReason);
}

void TF_EntryGrid2::SetMaintableFiltro(Query* Query) { MainTableFiltro = Query; }

void TF_EntryGrid2::B_SairClick() { close(); }

void TF_EntryGrid2::B_FiltroClick() { Filtra(false, nullptr); }

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao) { Filtra(true, &Condicao); }

// A null Condicao means "keep the screen's condition", while a pointer to an empty string replaces
// it with none. That is why the condition is passed by pointer.
void TF_EntryGrid2::Filtra(bool Oculto, const QString* Condicao)
{
    Query* q = MainTableFiltro ? MainTableFiltro.data() : MainTable.data();
    if (!q) throw std::logic_error("TF_EntryGrid2: MainTable is not set");
    const QString T0 = TextoSQL(q->sql());

    std::unique_ptr<TFiltroGlobalIntf> filtro = CriaFiltroGlobal();
    // The base statement goes in, not the one now in the dataset, so a new criterion replaces the
    // former one instead of piling up on it.
    filtro->setSQL_MAINTABLE(SQL_INICIAL_Filtro);
    filtro->setLegendas(LegendasDosCampos());
    filtro->setCriterio(ULTIMO_CRITERIO_Filtro);
    filtro->setCONDICAO_EXTRA(Condicao ? *Condicao : ULTIMA_CONDICAO_EXTRA);
    filtro->setOrdenacao(ULTIMO_ORDER_BY_Filtro);
    filtro->setTela(objectName());
    const QString R = filtro->Filtro(*q, Oculto);
    const quaro::db::Params parametros = filtro->parametros();
    const QString C = filtro->criterio();
    const QString O = filtro->ordenacao();
    // A cancelled dialog hands back the statement as it was; a confirmed one always re-runs.
    const QLocale locale;
    // Returning here leaves the dataset and the remembered criterion, order and condition
    // untouched.
    if (locale.toLower(R) == locale.toLower(T0)) return;

    // Statement, parameters and read-only flag belong together, so all three are saved before the
    // first of them is changed.
    const QStringList anterior = q->sql();
    const quaro::db::Params parametrosAnteriores = q->params();
    const bool somenteLeituraAntes = q->readOnlyStatement();
    try {
        quaro::ui::WaitCursor espera;
        q->setSql(QStringList{R});
        q->setParams(parametros);
        // The user's criterion reads, never writes.
        q->setReadOnlyStatement(true);
        q->open();
    } catch (const quaro::db::DatabaseError& e) {
        // Going back to the former statement would need the same connection, so a lost one is
        // passed straight to the caller.
        if (e.connectionLost()) throw;
        // The list shows what it showed; the user reads the filter's own message.
        q->setSql(anterior);
        q->setParams(parametrosAnteriores);
        q->setReadOnlyStatement(somenteLeituraAntes);
        quaro::ui::guard(this, [q] { q->open(); });
        filtro->MostraErroDeLeitura(e);
    }

    // Kept for the next call, which gives them to its new filter object as starting values.
    ULTIMO_CRITERIO_Filtro = C;
    ULTIMO_ORDER_BY_Filtro = O;
    // The screen's condition changes only when the screen applies one; the filter button and
    // a named filter leave it as it was.
    if (Condicao) ULTIMA_CONDICAO_EXTRA = *Condicao;
    mostraFiltro();
}

// Filtra reads the criterion from the member, so it is emptied first and put back if the call
// throws. Passing null keeps the screen's own condition in force: only the user's criterion goes.
void TF_EntryGrid2::B_LimpaFiltroClick()
{
    const QString criterio = ULTIMO_CRITERIO_Filtro;
    ULTIMO_CRITERIO_Filtro.clear();
    try {
        Filtra(true, nullptr);
    } catch (...) {
        ULTIMO_CRITERIO_Filtro = criterio;
        mostraFiltro();
        throw;
    }
    // Filtra returns early when the statement did not change and then does not refresh the strip,
    // so it is done here as well.
    mostraFiltro();
}

// Maps case-folded field names to captions. Field labels go in first and grid titles second, and
// inserting an existing key replaces its value, so the title the user sees wins: a column NOME
// titled "Nome do cliente" ends as "nome" with that title.
QHash<QString, QString> TF_EntryGrid2::LegendasDosCampos() const
{
    QHash<QString, QString> legendas;
    Query* q = MainTableFiltro ? MainTableFiltro.data() : MainTable.data();
    if (q && q->active())
        for (int i = 0; i < q->fieldCount(); ++i) {
            const quaro::db::Field& f = q->fields(i);
            if (f.displayLabel() != f.fieldName()) legendas.insert(f.fieldName().toCaseFolded(), f.displayLabel());
        }
    // The list's grid: the one to print, or the one over the filtered dataset.
    DBGrid* grade = Grid && Grid->dataSet() == q ? Grid.data() : nullptr;
    // Searched only as a fallback: the first grid showing the filtered dataset is taken, and later
    // matches are ignored.
    for (DBGrid* g : clientArea()->findChildren<DBGrid*>())
        if (!grade && q && g->dataSet() == q) grade = g;
    if (grade)
        for (int c = 0; c < grade->visibleColumnCount(); ++c) {
            const QString titulo = grade->columnTitle(c).simplified();
            // A column with a blank title keeps the label found on the field, if there was one.
            if (!titulo.isEmpty()) legendas.insert(grade->columnFieldName(c).toCaseFolded(), titulo);
        }
    return legendas;
}

void TF_EntryGrid2::Permisses1Click()
{
    // The flags are prohibitions, so true reads as "não".
    const auto sim = [](bool proibido) { return proibido ? tr("não") : tr("sim"); };
    quaro::ui::informa(tr("Permissões nesta tela:") + QLatin1Char('\n') + tr("Incluir: %1").arg(sim(NO_Insert))
                       + QLatin1Char('\n')
                       + (NO_Update ? tr("Alterar: não (os registros abrem só para visualização)") : tr("Alterar: sim"))
                       + QLatin1Char('\n') + tr("Excluir: %1").arg(sim(NO_Delete)));
}

void TF_EntryGrid2::LigaCliqueTitulo(DBGrid* grid)
{
    // The handler holds the grid weakly and does nothing once it is gone.
    QPointer<DBGrid> g(grid);
    connectGuarded(grid, &DBGrid::titleClick, this, [this, g](int column, const QString&) {
        if (g) OnCliqueTitulo(g, column);
    });
}

// Sorts in the database, not in memory: the statement gets a new order and is run again, which
// loses the position, so the former row is then searched for by its values.
void TF_EntryGrid2::OnCliqueTitulo(DBGrid* grid, int column)
{
    quaro::ui::WaitCursor espera;
    const QString F = grid->columnFieldName(column);
    Query* Q = grid->dataSet();
    if (!Q || F.isEmpty()) return;

    // The record the user is on stays current in the new order.
    QVariantList atual;
    // No key is known here, so the values of all fields serve as the row's identity. Without a
    // current row the list stays empty and the search below is skipped.
    if (Q->active() && Q->recNo() >= 0)
        for (int i = 0; i < Q->fieldCount(); ++i) atual << Q->fields(i).value();

    // The new order is worked out from the present statement and the clicked column, so it has to
    // be read before setSql replaces the text.
    const sql::Ordem ordem = sql::Ordem::alternada(Q->sql().join(QLatin1Char('\n')), F);
    Q->setSql(sql::ordenaNoMarcador(Q->sql(), ordem));
    Q->open();
    grid->setSortColumn(F, ordem.direcao == sql::Direcao::Desc ? Qt::DescendingOrder : Qt::AscendingOrder);
    // The comparison goes by position, which makes sense only while the field count is unchanged.
    if (!atual.isEmpty() && Q->fieldCount() == atual.size()) {
        const auto mesmaLinha = [&](int r) {
            for (int i = 0; i < atual.size(); ++i)
                if (!quaro::db::sameValue(Q->fields(i).dataType(), Q->valueAt(r, i), atual.at(i))) return false;
            return true;
        };
        // Rows are fetched only as the search reaches them: with 50 loaded and the match at index
        // 120, more are fetched at index 50 and so on until 120 is available. Identical rows
        // resolve to the first one. If nothing matches, the whole result is read and the position
        // stays as the open left it.
        for (int r = 0;; ++r) {
            while (r >= Q->fetchedCount() && !Q->allFetched()) Q->fetchMore();
            if (r >= Q->fetchedCount()) break;
            if (mesmaLinha(r)) {
                Q->moveTo(r);
                break;
            }
        }
    }

    // The next filter dialog starts from the column the user sorted by.
    if (Q == MainTableFiltro) ULTIMO_ORDER_BY_Filtro = sql::identificador(F);
}

// Reads the current row again by its key and puts the stored values into the list. The search runs
// over the base statement, not the filtered one, so a row whose edit took it out of the filter is
// still found. pChaveUnica becomes part of the statement text and is also looked up as a field, so
// it must be a column name.
void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica)
{
    if (!MainTable || !MainTable->active() || MainTable->recNo() < 0) return;
    quaro::db::Query Q;
    Q.setDatabaseName(QStringLiteral("Data_Base"));
    // PostgreSQL wants an alias for a sub-select.
    Q.setSql(QStringList{QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro + QStringLiteral(" ) X"),
                         QStringLiteral(" WHERE ") + pChaveUnica + QStringLiteral(" = :pChaveUnica")});
    const quaro::db::Field& chave = MainTable->fieldByName(pChaveUnica);
    // The base statement may have parameters of its own. Those are copied by name from the main
    // table, and only the key is filled in here.
    for (quaro::db::Param& p : Q.params()) {
        if (p.name().compare(QStringLiteral("pChaveUnica"), Qt::CaseInsensitive) == 0) {
            p.setDataType(chave.dataType());
            p.setValue(chave.value());
            // Set once more after the value, so the parameter ends with the key field's type even
            // if setting the value altered it.
            p.setDataType(chave.dataType());
        } else if (const quaro::db::Param* origem = MainTable->params().findParam(p.name())) {
            p = *origem;
        }
    }
    Q.open();
    // A row that no longer exists in the database is left in the list as it was.
    if (Q.isEmpty()) return;
    // The row takes the stored values as its own: no statement runs and the dataset's other
    // cached changes stay as they are.
    QVariantList valores;
    // The values are passed by position without names, so the fields must come in the same order
    // as in the main table.
    for (int i = 0; i < Q.fieldCount(); ++i) valores << Q.fields(i).value();
    MainTable->refreshCurrentRow(valores);
}

void TF_EntryGrid2::B_PrintClick()
{
    // Has no starting value, but each branch that goes on sets it together with the view. Grid
    // comes before the other two views, and with none of them set the method ends without a
    // message.
    TipoGridListagem tipo;
    QAbstractItemView* view = nullptr;
    if (Grid) { tipo = TipoGridListagem::Grid; view = Grid; }
    else if (cxGridTV) { tipo = TipoGridListagem::TableView; view = cxGridTV; }
    else if (cxGridBandTV) { tipo = TipoGridListagem::BandedView; view = cxGridBandTV; }
    else return;
    const ImprimeListagem& imprime = imprimeListagem();
    if (!imprime) throw std::logic_error(tr("A listagem não está disponível neste módulo.").toStdString());
    imprime(tipo, view, tr("Listagem ") + windowTitle());
}

/*
 * Builds the frame shared by the search dialogs: toolbar, search text, result grid, menus, and the
 * query behind them. A derived class opens the query and calls executa, which titles the dialog
 * after the control being filled in and runs it modally; showing it calls FormShow. The query's
 * current row and the grid's current row follow each other, with m_sincronizando stopping the
 * echo. A model reset renews titles, widths, sort arrow and the empty notice. Keys pass through an
 * event filter that looks for a matching action in the menus linked to the focused widget and its
 * parents.
 */
#include "lookup/C_PesquisaGlobalBase.h"

#include "framework/Legendas.h"
#include "platform/i18n/LangDispatcher.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Icones.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QEvent>
#include <QScrollBar>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace quaro::lookup {

namespace {
// A local static is built on first use, so it is ready even for code that runs while the library
// is loading.
ModalRunner& runner()
{
    static ModalRunner r;
    return r;
}
} // namespace

// Hands back the runner it replaces, so the caller can put it back afterwards. An empty runner
// restores the plain exec().
ModalRunner setModalRunner(ModalRunner r)
{
    ModalRunner previous = std::move(runner());
    runner() = std::move(r);
    return previous;
}

int runModal(QDialog& dialog)
{
    if (runner()) return runner()(dialog);
    return dialog.exec();
}

namespace {
// Column names of the module's searches, for the translation files.
[[maybe_unused]] const char* const kTitulos[] = {
    QT_TRANSLATE_NOOP("TituloDaColuna", "Código"),        QT_TRANSLATE_NOOP("TituloDaColuna", "Descrição"),
    QT_TRANSLATE_NOOP("TituloDaColuna", "Nome"),          QT_TRANSLATE_NOOP("TituloDaColuna", "Nome Fantasia"),
    QT_TRANSLATE_NOOP("TituloDaColuna", "Razão Social"),  QT_TRANSLATE_NOOP("TituloDaColuna", "Conta"),
    QT_TRANSLATE_NOOP("TituloDaColuna", "Classificação"), QT_TRANSLATE_NOOP("TituloDaColuna", "Tipo"),
    QT_TRANSLATE_NOOP("TituloDaColuna", "Espécie"),       QT_TRANSLATE_NOOP("TituloDaColuna", "Assunto"),
    QT_TRANSLATE_NOOP("TituloDaColuna", "Número"),        QT_TRANSLATE_NOOP("TituloDaColuna", "Usuário"),
    QT_TRANSLATE_NOOP("TituloDaColuna", "Material"),      QT_TRANSLATE_NOOP("TituloDaColuna", "Família"),
    QT_TRANSLATE_NOOP("TituloDaColuna", "Grupo"),         QT_TRANSLATE_NOOP("TituloDaColuna", "Unidade"),
    QT_TRANSLATE_NOOP("TituloDaColuna", "Ativo"),         QT_TRANSLATE_NOOP("TituloDaColuna", "Inativo"),
    QT_TRANSLATE_NOOP("TituloDaColuna", "Linha"),         QT_TRANSLATE_NOOP("TituloDaColuna", "Empresa"),
};
} // namespace

// The name itself is the translation key, so the match is exact, case included: "Código" is found
// and "CODIGO" is not. A name without a translation comes back unchanged.
QString TituloDaColuna(const QString& nome)
{
    return QCoreApplication::translate("TituloDaColuna", nome.toUtf8().constData());
}

// Finds what a search is about from the control that has the focus. Inside a grid the current
// column's title is used, and elsewhere the caption of a line edit; no control, no current cell or
// another kind of control gives an empty text.
QString AssuntoDoControle(const QWidget* controle)
{
    if (!controle) return {};
    // A cell's editor: the title of the grid's column.
    for (const QWidget* p = controle->parentWidget(); p; p = p->parentWidget())
        if (auto* grade = qobject_cast<const QAbstractItemView*>(p)) {
            const QModelIndex atual = grade->currentIndex();
            if (!atual.isValid() || !grade->model()) return {};
            return quaro::framework::TextoDeLegenda(
                grade->model()->headerData(atual.column(), Qt::Horizontal, Qt::DisplayRole).toString());
        }
    // A search belongs to a code edit; any other control names something else.
    if (!qobject_cast<const QLineEdit*>(controle)) return {};
    return quaro::framework::LegendaDoControle(controle);
}

} // namespace quaro::lookup

using quaro::ui::guard;

TF_PesquisaGlobalBase::TF_PesquisaGlobalBase(const QString& name, const QString& pesquisar1, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(name);
    // Closing this dialog must not count as closing the application's last window.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Kept untranslated, because the text is looked up again at each language change.
    m_pesquisar1 = pesquisar1;

    Query = new quaro::db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    Query->setDatabaseName(QStringLiteral("Data_Base"));
    DataSource1 = new quaro::ui::DatasetModel(Query, this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setMovable(false);
    B_OK = new QToolButton(ToolBar1);
    B_OK->setObjectName(QStringLiteral("B_OK"));
    B_OK->setIcon(quaro::ui::icone(quaro::ui::Icone::OK));
    B_Cancela = new QToolButton(ToolBar1);
    B_Cancela->setObjectName(QStringLiteral("B_Cancela"));
    B_Cancela->setIcon(quaro::ui::icone(quaro::ui::Icone::Cancela));
    for (QToolButton* b : {B_OK, B_Cancela}) {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        // Clicking a button leaves the focus in the search text or the grid.
        b->setFocusPolicy(Qt::NoFocus);
    }
    ToolBar1->addWidget(B_OK);
    ToolBar1->addWidget(B_Cancela);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    // Room to type a name or a description, whatever else the search bar holds.
    Word_Search->setMinimumWidth(Word_Search->fontMetrics().averageCharWidth() * 24);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(DataSource1);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setShowGrid(true);
    DBGrid1->setSortingEnabled(false);   // sorting is the statement's job (title click)
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    QHeaderView* titulos = DBGrid1->horizontalHeader();
    titulos->setSectionsClickable(true);
    titulos->setHighlightSections(true);
    titulos->setSectionResizeMode(QHeaderView::Interactive);
    titulos->setStretchLastSection(true);
    QFont negrito = titulos->font();
    negrito.setBold(true);
    titulos->setFont(negrito);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The texts stay empty here; the retranslate call at the end of the constructor fills them in.
    Pesquisar1 = PopupMenu1->addAction(QString());
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
    PopupMenu1->addSeparator();
    OK1 = PopupMenu1->addAction(QString());
    OK1->setObjectName(QStringLiteral("OK1"));
    OK1->setShortcut(QKeySequence(Qt::Key_Return));
    Cancela1 = PopupMenu1->addAction(QString());
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));

    m_corpo = new QVBoxLayout(this);
    m_corpo->setContentsMargins(0, 0, 0, 0);
    m_corpo->setSpacing(0);
    m_corpo->addWidget(ToolBar1);
    m_corpo->addWidget(Panel1);
    // The stretch factor gives the grid the height left over when the dialog grows.
    m_corpo->addWidget(DBGrid1, 1);

    connect(B_OK, &QToolButton::clicked, this, [this] { accept(); });
    connect(B_Cancela, &QToolButton::clicked, this, [this] { reject(); });
    // The menu goes through the button instead of calling accept(), so a disabled button blocks
    // its menu entry as well.
    connect(OK1, &QAction::triggered, this, [this] { B_OK->click(); });
    connect(Cancela1, &QAction::triggered, this, [this] { B_Cancela->click(); });
    quaro::ui::connectGuarded(Pesquisar1, &QAction::triggered, this, [this](bool) { pesquisarPorAtalho(); });
    quaro::ui::connectGuarded(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex&) { B_OK->click(); });
    quaro::ui::connectGuarded(titulos, &QHeaderView::sectionClicked, this, [this](int c) {
        const QString campo = Query->active() && c < Query->fieldCount() ? Query->fields(c).fieldName() : QString();
        // Compared before the title click, which may reopen the query. The new order is stored
        // after it, so an exception there leaves the old arrow in place.
        const bool mesma = !campo.isEmpty() && campo == m_campoOrdem;
        DBGrid1TitleClick(c);
        m_ordem = ordemDoClique(mesma, m_ordem);
        m_campoOrdem = campo;
        mostraOrdem();
    });
    m_vazio = new QLabel(DBGrid1->viewport());
    m_vazio->setObjectName(QStringLiteral("lblNenhumRegistro"));
    m_vazio->setAlignment(Qt::AlignCenter);
    // The notice lies over the grid's viewport; mouse events pass through it to the grid.
    m_vazio->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_vazio->hide();
    auto* centro = new QVBoxLayout(DBGrid1->viewport());
    centro->addWidget(m_vazio, 0, Qt::AlignHCenter | Qt::AlignTop);
    centro->addStretch(1);

    connect(DataSource1, &QAbstractItemModel::modelReset, this, [this] {
        // The caller's column names, read in the user's language.
        if (Query->active())
            for (int i = 0; i < Query->fieldCount(); ++i)
                Query->fields(i).setDisplayLabel(quaro::lookup::TituloDaColuna(Query->fields(i).fieldName()));
        // Comes after the labels are set, since the widths are measured on the translated titles
        // too.
        ajustaColunas();
        mostraOrdem();
        mostraVazio();
    });
    // Rows can also arrive without a reset, and the notice has to go then.
    connect(DataSource1, &QAbstractItemModel::rowsInserted, this, [this] { mostraVazio(); });

    // The grid's current row is the query's current row, both ways.
    connect(Query, &quaro::db::Query::currentRowChanged, this, [this](int row) { mostraLinhaAtual(row); });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual, const QModelIndex&) {
                // Skips the changes made by mostraLinhaAtual itself, which would otherwise move
                // the query again from inside its own notification.
                if (m_sincronizando || !atual.isValid() || !Query->active()) return;
                guard(DBGrid1, [&] {
                    if (Query->recNo() != atual.row()) Query->moveTo(atual.row());
                });
            });

    quaro::i18n::registerForm(this);
    // Stays at the end because it writes to the label, buttons and actions created above.
    retranslate_TF_PesquisaGlobalBase();
}

void TF_PesquisaGlobalBase::retranslate_TF_PesquisaGlobalBase()
{
    titulo();
    m_vazio->setText(tr("Nenhum registro encontrado."));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    Pesquisar1->setText(QCoreApplication::translate("TF_PesquisaGlobalBase", m_pesquisar1.toUtf8().constData()));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
}

void TF_PesquisaGlobalBase::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate_TF_PesquisaGlobalBase();
    QDialog::changeEvent(event);
}

// Ignores both arguments: a second click on the same title sorts ascending again.
Qt::SortOrder TF_PesquisaGlobalBase::ordemDoClique(bool, Qt::SortOrder) const { return Qt::AscendingOrder; }

void TF_PesquisaGlobalBase::titulo()
{
    // With the subject "Cliente" the title reads "Pesquisa de Cliente"; without a subject only the
    // plain word remains.
    setWindowTitle(m_assunto.isEmpty() ? tr("Pesquisa ") : tr("Pesquisa de %1").arg(m_assunto));
}

int TF_PesquisaGlobalBase::executa()
{
    // The focus is read before the dialog runs, because showing it moves the focus into its own
    // controls. A subject that is already set has priority.
    if (m_assunto.isEmpty()) m_assunto = quaro::lookup::AssuntoDoControle(QApplication::focusWidget());
    titulo();
    struct Esquece {
        TF_PesquisaGlobalBase* d;
        // Clears the subject even when the dialog ends in an exception, so the next search does
        // not inherit it.
        ~Esquece()
        {
            d->m_assunto.clear();
            d->titulo();
        }
    } esquece{this};
    return quaro::lookup::runModal(*this);
}

void TF_PesquisaGlobalBase::esqueceTextoDeOutraPesquisa(const QString& instrucao)
{
    // The same statement as last time keeps the typed text; a different one starts with an empty
    // search.
    if (instrucao != m_ultimaInstrucao) Word_Search->clear();
    m_ultimaInstrucao = instrucao;
}

void TF_PesquisaGlobalBase::mostraVazio()
{
    // A closed query or a model without columns shows no notice: nothing has been searched yet.
    m_vazio->setVisible(Query->active() && DataSource1->rowCount() == 0 && DataSource1->columnCount() > 0);
}

void TF_PesquisaGlobalBase::mostraOrdem()
{
    QHeaderView* titulos = DBGrid1->horizontalHeader();
    // The column is found by name, so the arrow follows it if its position changes. A name that is
    // gone gives -1 and hides the arrow.
    const int c = m_campoOrdem.isEmpty() || !Query->active() ? -1 : Query->fieldNames().indexOf(m_campoOrdem);
    titulos->setSortIndicatorShown(c >= 0);
    if (c >= 0) titulos->setSortIndicator(c, m_ordem);
}

void TF_PesquisaGlobalBase::ajustaColunas()
{
    if (DataSource1->columnCount() == 0) return;
    DBGrid1->resizeColumnsToContents();
    // The dialog's width: the grid may not have its size yet when the query opens before showing.
    const int limite = qMax(120, width() * 3 / 5);
    const int minimo = DBGrid1->fontMetrics().averageCharWidth() * 8;
    const bool vazio = DataSource1->rowCount() == 0;
    // Rows bring new measurements, so the old widths go. An empty result keeps them: a column that
    // was 200 wide stays 200, though its title alone would fit in less.
    if (!vazio) m_larguras.clear();
    for (int c = 0; c < DataSource1->columnCount(); ++c) {
        const QString campo = Query->fields(c).fieldName();
        int largura = qMin(DBGrid1->columnWidth(c), limite);
        // Nothing found: the columns keep the widths the last rows gave them, and a title alone
        // never makes a column too narrow to read a value later.
        if (vazio) largura = qMax(m_larguras.value(campo, largura), minimo);
        else m_larguras.insert(campo, largura);
        DBGrid1->setColumnWidth(c, largura);
    }
}

void TF_PesquisaGlobalBase::hideEvent(QHideEvent* event)
{
    // The next opening brings a statement of its own: no arrow from this one.
    m_campoOrdem.clear();
    // Widths are kept by column name, and another statement may use the same name for quite
    // different contents.
    m_larguras.clear();
    m_ordem = Qt::AscendingOrder;
    QDialog::hideEvent(event);
}

void TF_PesquisaGlobalBase::mostraLinhaAtual(int row)
{
    // Drops the -1 of a query without a current row, and rows the model does not have.
    if (row < 0 || row >= DataSource1->rowCount()) return;
    // Stays in the current column so the grid does not scroll sideways. A hidden column is left
    // towards the right: with column 0 hidden, the cell goes to column 1.
    int coluna = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().column() : 0;
    while (coluna < DataSource1->columnCount() - 1 && DBGrid1->isColumnHidden(coluna)) ++coluna;
    m_sincronizando = true;
    DBGrid1->setCurrentIndex(DataSource1->index(row, coluna));
    m_sincronizando = false;
}

void TF_PesquisaGlobalBase::ligaMenu(QWidget* widget, QMenu* menu)
{
    // The same link serves the context menu and, through roteiaAtalho, the shortcuts.
    m_menus.insert(widget, menu);
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, menu, [widget, menu](const QPoint& pos) {
        auto* area = qobject_cast<QAbstractScrollArea*>(widget);
        // In a scroll area such as the grid, the position is relative to the viewport, not to the
        // outer widget.
        menu->popup((area ? area->viewport() : widget)->mapToGlobal(pos));
    });
}

void TF_PesquisaGlobalBase::ativaAtalhos()
{
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        if (w->window() == this) w->installEventFilter(this);
}

// campo is 1-based, so 1 reads field 0. Without a current row the result is a null value; campo
// itself is not checked here.
QVariant TF_PesquisaGlobalBase::valorAtual(int campo)
{
    if (!Query->active() || Query->isEmpty() || Query->recNo() < 0) return {};
    return Query->fields(campo - 1).value();
}

void TF_PesquisaGlobalBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising, and
    // must not start the form again.
    if (!event->spontaneous()) guard(this, [this] { FormShow(); });
}

void TF_PesquisaGlobalBase::keyPressEvent(QKeyEvent* event)
{
    // Esc and Enter act only through the menus, as in the original forms (the first dialog, for
    // one, does not close on Esc while the focus is in its search bar).
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // QDialog would otherwise close on Esc and press a default button on Enter.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TF_PesquisaGlobalBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto* ke = static_cast<QKeyEvent*>(event);
        if (w && w->window() == this) {
            // Treats the keypad's Enter as Return and drops the keypad flag, so it matches the
            // shortcut of OK1. Other modifiers stay: Shift+Return does not match.
            int key = ke->key() == Qt::Key_Enter ? int(Qt::Key_Return) : ke->key();
            key |= int(ke->modifiers() & ~Qt::KeypadModifier);
            if (roteiaAtalho(w, key)) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Climbs from the focused widget to the dialog, so the nearest menu answers first. In Word_Search
// its own menu is tried before the one linked to the dialog. Returns false when nothing matches,
// and the key goes on to the widget.
bool TF_PesquisaGlobalBase::roteiaAtalho(QWidget* from, int key)
{
    const QKeySequence tecla(key);
    for (QWidget* w = from; w; w = w->parentWidget()) {
        if (QMenu* menu = m_menus.value(w)) {
            for (QAction* a : menu->actions()) {
                // A disabled action does not use up the key; the search goes on to the next action
                // and then to the outer menus.
                if (a->isSeparator() || !a->isEnabled() || a->shortcut() != tecla) continue;
                a->trigger();
                return true;
            }
        }
        if (w == this) break;
    }
    return false;
}

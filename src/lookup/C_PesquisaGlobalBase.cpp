#include "lookup/C_PesquisaGlobalBase.h"

#include "platform/i18n/LangDispatcher.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Icones.h"

#include <QAction>
#include <QCoreApplication>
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
ModalRunner& runner()
{
    static ModalRunner r;
    return r;
}
} // namespace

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

QString literalSql(const QString& value)
{
    QString v = value;
    v.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

QString identificadorSql(const QString& name)
{
    QString v = name;
    v.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + v + QLatin1Char('"');
}

QString escapaLike(const QString& value)
{
    QString v;
    v.reserve(value.size() + 4);
    for (const QChar c : value) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) v += QLatin1Char('\\');
        v += c;
    }
    return v;
}

} // namespace quaro::lookup

using quaro::ui::guard;

TF_PesquisaGlobalBase::TF_PesquisaGlobalBase(const QString& name, const QString& pesquisar1, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_QuitOnClose, false);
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
    m_corpo->addWidget(DBGrid1, 1);

    connect(B_OK, &QToolButton::clicked, this, [this] { accept(); });
    connect(B_Cancela, &QToolButton::clicked, this, [this] { reject(); });
    connect(OK1, &QAction::triggered, this, [this] { B_OK->click(); });
    connect(Cancela1, &QAction::triggered, this, [this] { B_Cancela->click(); });
    quaro::ui::connectGuarded(Pesquisar1, &QAction::triggered, this, [this](bool) { pesquisarPorAtalho(); });
    quaro::ui::connectGuarded(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex&) { B_OK->click(); });
    quaro::ui::connectGuarded(titulos, &QHeaderView::sectionClicked, this, [this](int c) {
        const QString campo = Query->active() && c < Query->fieldCount() ? Query->fields(c).fieldName() : QString();
        const bool mesma = !campo.isEmpty() && campo == m_campoOrdem;
        DBGrid1TitleClick(c);
        m_ordem = ordemDoClique(mesma, m_ordem);
        m_campoOrdem = campo;
        mostraOrdem();
    });
    connect(DataSource1, &QAbstractItemModel::modelReset, this, [this] {
        ajustaColunas();
        mostraOrdem();
    });

    // The grid's current row is the query's current row, both ways.
    connect(Query, &quaro::db::Query::currentRowChanged, this, [this](int row) { mostraLinhaAtual(row); });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual, const QModelIndex&) {
                if (m_sincronizando || !atual.isValid() || !Query->active()) return;
                guard(DBGrid1, [&] {
                    if (Query->recNo() != atual.row()) Query->moveTo(atual.row());
                });
            });

    quaro::i18n::registerForm(this);
    retranslate_TF_PesquisaGlobalBase();
}

void TF_PesquisaGlobalBase::retranslate_TF_PesquisaGlobalBase()
{
    setWindowTitle(tr("Pesquisa "));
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

Qt::SortOrder TF_PesquisaGlobalBase::ordemDoClique(bool, Qt::SortOrder) const { return Qt::AscendingOrder; }

void TF_PesquisaGlobalBase::mostraOrdem()
{
    QHeaderView* titulos = DBGrid1->horizontalHeader();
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
    for (int c = 0; c < DataSource1->columnCount(); ++c)
        if (DBGrid1->columnWidth(c) > limite) DBGrid1->setColumnWidth(c, limite);
}

void TF_PesquisaGlobalBase::hideEvent(QHideEvent* event)
{
    // The next opening brings a statement of its own: no arrow from this one.
    m_campoOrdem.clear();
    m_ordem = Qt::AscendingOrder;
    QDialog::hideEvent(event);
}

void TF_PesquisaGlobalBase::mostraLinhaAtual(int row)
{
    if (row < 0 || row >= DataSource1->rowCount()) return;
    int coluna = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().column() : 0;
    while (coluna < DataSource1->columnCount() - 1 && DBGrid1->isColumnHidden(coluna)) ++coluna;
    m_sincronizando = true;
    DBGrid1->setCurrentIndex(DataSource1->index(row, coluna));
    m_sincronizando = false;
}

void TF_PesquisaGlobalBase::ligaMenu(QWidget* widget, QMenu* menu)
{
    m_menus.insert(widget, menu);
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, menu, [widget, menu](const QPoint& pos) {
        auto* area = qobject_cast<QAbstractScrollArea*>(widget);
        menu->popup((area ? area->viewport() : widget)->mapToGlobal(pos));
    });
}

void TF_PesquisaGlobalBase::ativaAtalhos()
{
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        if (w->window() == this) w->installEventFilter(this);
}

QVariant TF_PesquisaGlobalBase::valorAtual(int campo)
{
    if (!Query->active() || Query->isEmpty() || Query->recNo() < 0) return {};
    return Query->fields(campo - 1).value();
}

void TF_PesquisaGlobalBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) guard(this, [this] { FormShow(); });
}

void TF_PesquisaGlobalBase::keyPressEvent(QKeyEvent* event)
{
    // Esc and Enter act only through the menus, as in the original forms (the first dialog, for
    // one, does not close on Esc while the focus is in its search bar).
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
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
            int key = ke->key() == Qt::Key_Enter ? int(Qt::Key_Return) : ke->key();
            key |= int(ke->modifiers() & ~Qt::KeypadModifier);
            if (roteiaAtalho(w, key)) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TF_PesquisaGlobalBase::roteiaAtalho(QWidget* from, int key)
{
    const QKeySequence tecla(key);
    for (QWidget* w = from; w; w = w->parentWidget()) {
        if (QMenu* menu = m_menus.value(w)) {
            for (QAction* a : menu->actions()) {
                if (a->isSeparator() || !a->isEnabled() || a->shortcut() != tecla) continue;
                a->trigger();
                return true;
            }
        }
        if (w == this) break;
    }
    return false;
}

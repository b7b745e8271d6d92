/*
 * Lets the user search a caller's statement, filter it by an active flag and return one or several
 * values. Open turns parametrosPesquisa into a wrapped query, finds the positions of the SEL and
 * active fields, and runs the dialog; the delegate, the column layout and the tick methods all
 * depend on those two positions. Showing the dialog starts a search at once, and a single row
 * confirms itself. The ticks are edits of SEL held in the query's cache, so Open collects them
 * after acceptance while the query is still open, and then closes it.
 */
#include "lookup/C_PesquisaGlobal5Report.h"

#include "platform/ui/Guard.h"
#include "platform/ui/Icones.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace sql = quaro::db::sql;

namespace {

// A selected row: white on dark blue (red 10, green 36, blue 106).
const QColor kFundoSelecionado(10, 36, 106);

// cxGrid1DBTableView1CustomDrawCell and the check column: the SEL field drawn as a check box,
// inactive rows in red, a click on the check column ticks or clears the row.
class DesenhoCelulas : public QStyledItemDelegate {
public:
    // The dialog is the delegate's parent and frees it. The field positions are read from m_d at
    // each paint, so a new statement needs no new delegate.
    explicit DesenhoCelulas(TF_PesquisaGlobal5Report* dialogo) : QStyledItemDelegate(dialogo), m_d(dialogo) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() == m_d->campoSel()) {
            option->features |= QStyleOptionViewItem::HasCheckIndicator;
            option->checkState = index.data(Qt::EditRole).toString() == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
            option->text.clear();
            option->displayAlignment = Qt::AlignCenter;
        }
        const int ativo = m_d->campoAtivo();
        if (ativo >= 0) {
            // The flag is read from the same row even though its column is hidden. Whatever is not
            // exactly "1" turns the text red, so an empty flag counts as inactive just like "0".
            const QString valor = index.sibling(index.row(), ativo).data(Qt::DisplayRole).toString();
            if (valor != QLatin1String("1")) option->palette.setColor(QPalette::Text, Qt::red);
        }
    }

    bool editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex& index) override
    {
        if (index.column() != m_d->campoSel()) return false;
        // Acts on the release of the left button and reports it as handled; other events return
        // false, so the view still selects the row on the press.
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            quaro::ui::guard(m_d, [&] { m_d->marcaLinha(index.row()); });
            return true;
        }
        return false;
    }

private:
    TF_PesquisaGlobal5Report* m_d;
};

QToolButton* botaoBarra(QWidget* pai, const char* nome)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    // A click leaves the focus where it was, in the search text or the grid.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : TF_PesquisaGlobalColunas(QStringLiteral("F_PesquisaGlobal5Report"),
                               QString::fromUtf8(QT_TRANSLATE_NOOP("TF_PesquisaGlobalBase", "&Localizar")),
                               operadoresGeracao5(),
                               parent)
{
    resize(526, 380);

    // Toolbar: OK, Cancela, a divider, Localizar and the hidden Tabela.
    ToolBar1->addSeparator();
    B_Localiza = botaoBarra(ToolBar1, "B_Localiza");
    B_Localiza->setIcon(quaro::ui::icone(quaro::ui::Icone::Pesquisa));
    B_Localiza->setEnabled(false);
    ToolBar1->addWidget(B_Localiza);
    B_Tabela = botaoBarra(ToolBar1, "B_Tabela");
    // addWidget returns the toolbar's action for the button, and the visibility has to be set on
    // that action.
    ToolBar1->addWidget(B_Tabela)->setVisible(false);

    // Active-flag filter at the end of the search bar.
    pnlAtivo = new QFrame(Panel1);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    chkAtivos = new QCheckBox(pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    auto* situacoes = new QVBoxLayout(pnlAtivo);
    situacoes->setContentsMargins(0, 0, 0, 0);
    situacoes->addWidget(chkAtivos);
    situacoes->addWidget(chkInativos);
    // The cast is unchecked: Panel1 must already have a box layout when this runs.
    static_cast<QBoxLayout*>(Panel1->layout())->addWidget(pnlAtivo);
    pnlAtivo->hide();

    // Selection buttons under the grid.
    pnlMultiplasSelecao = new QFrame(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    b_SelecionarTodos = botaoBarra(pnlMultiplasSelecao, "b_SelecionarTodos");
    b_DesmarcarTodos = botaoBarra(pnlMultiplasSelecao, "b_DesmarcarTodos");
    b_InverterSelecao = botaoBarra(pnlMultiplasSelecao, "b_InverterSelecao");
    auto* selecao = new QHBoxLayout(pnlMultiplasSelecao);
    selecao->setContentsMargins(4, 2, 4, 2);
    selecao->addWidget(b_SelecionarTodos);
    selecao->addWidget(b_DesmarcarTodos);
    selecao->addWidget(b_InverterSelecao);
    selecao->addStretch(1);
    corpo()->addWidget(pnlMultiplasSelecao);
    pnlMultiplasSelecao->hide();

    // The grid: the check column and the row colours; a selected row is white on dark blue
    // whether the grid has the focus or not.
    DBGrid1->setItemDelegate(new DesenhoCelulas(this));
    QPalette cores = DBGrid1->palette();
    for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
        cores.setColor(grupo, QPalette::Highlight, kFundoSelecionado);
        cores.setColor(grupo, QPalette::HighlightedText, Qt::white);
    }
    DBGrid1->setPalette(cores);

    ligaMenu(this, PopupMenu1);
    ligaMenu(DBGrid1, PopupMenu1);
    ligaMenu(Word_Search, PopupMenu2);
    // Has to follow the creation of the widgets above, since it filters the keys of those that
    // exist now; the Space key in eventFilter depends on it too.
    ativaAtalhos();

    using quaro::ui::connectGuarded;
    connectGuarded(B_Localiza, &QToolButton::clicked, this, [this](bool) { B_LocalizaClick(); });
    // clicked reacts to the user but not to setChecked, so FormShow can reset both boxes without
    // starting two extra searches.
    connectGuarded(chkAtivos, &QCheckBox::clicked, this, [this](bool) { B_LocalizaClick(); });
    connectGuarded(chkInativos, &QCheckBox::clicked, this, [this](bool) { B_LocalizaClick(); });
    connectGuarded(b_SelecionarTodos, &QToolButton::clicked, this, [this](bool) { b_SelecionarTodosClick(); });
    connectGuarded(b_DesmarcarTodos, &QToolButton::clicked, this, [this](bool) { b_DesmarcarTodosClick(); });
    connectGuarded(b_InverterSelecao, &QToolButton::clicked, this, [this](bool) { b_InverterSelecaoClick(); });
    // Word_SearchChange
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& texto) { B_Localiza->setEnabled(!texto.isEmpty()); });
    // A double click ticks the row before it confirms: the base's plain confirmation goes.
    disconnect(DBGrid1, &QAbstractItemView::doubleClicked, this, nullptr);
    // Connected after the disconnect, which drops the grid's doubleClicked links to this dialog
    // and would take this one with them.
    connectGuarded(DBGrid1, &QAbstractItemView::doubleClicked, this,
                   [this](const QModelIndex& i) { cxGrid1DBTableView1DblClick(i.row()); });
    // Runs after the base's column fit: the widths of this dialog's rule.
    connect(DataSource1, &QAbstractItemModel::modelReset, this, [this] {
        // The base's handler, connected earlier, has just given SEL its field name as title; this
        // call blanks it again.
        preparaColunas();
        ajustaLarguras();
    });

    retranslate_TF_PesquisaGlobal5Report();
}

void TF_PesquisaGlobal5Report::retranslate_TF_PesquisaGlobal5Report()
{
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    B_Tabela->setText(tr("&Tabela"));
    chkAtivos->setText(tr("Ativos"));
    chkInativos->setText(tr("Inativos"));
    b_SelecionarTodos->setText(tr("Selecionar Todos"));
    b_SelecionarTodos->setToolTip(tr("Selecionar Todos"));
    b_DesmarcarTodos->setText(tr("Desmarcar Todos"));
    b_DesmarcarTodos->setToolTip(tr("Desmarcar Todos"));
    b_InverterSelecao->setText(tr("Inverter Seleção"));
    b_InverterSelecao->setToolTip(tr("Inverter Seleção"));
    Localizar1->setText(tr("Localizar"));
}

void TF_PesquisaGlobal5Report::changeEvent(QEvent* event)
{
    TF_PesquisaGlobalColunas::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate_TF_PesquisaGlobal5Report();
}

// An empty optional means cancelled or failed; an empty list means confirmed without a value, for
// example two rows found and none ticked.
std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    try {
        struct Fecha {
            TF_PesquisaGlobal5Report* d;
            // Runs on every way out of the try block, and before the catch body, so the query is
            // closed and the request reset by the time an error is shown. Errors from close() are
            // swallowed because an exception leaving a destructor would end the program.
            ~Fecha()
            {
                try { d->Query->close(); } catch (...) {}
                d->ResetaParametros();
            }
        } fecha{this};

        const TParametrosPesquisa p = parametrosPesquisa;
        m_multipla = p.utilizaMultiplasSelecao;
        m_campoSel = m_campoAtivo = -1;
        pnlMultiplasSelecao->setVisible(m_multipla);

        // The active column: the caller's, or ATIVO when the statement mentions it anywhere.
        QString ativo = p.nomeCampoAtivo.trimmed().toUpper();
        // detectado marks a guess made from the text. INATIVO also contains ATIVO, so a match here
        // may lead to no column, which is accepted below; a name given by the caller must exist.
        const bool detectado = ativo.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO"));
        if (detectado) ativo = QStringLiteral("ATIVO");

        Query->close();
        esqueceTextoDeOutraPesquisa(p.Sql);
        Query->setCachedUpdates(true);   // the ticks live in the cache; nothing is written
        auto& i = instrucao();
        // Drops the conditions of the previous search. The caller's statement becomes a derived
        // table T, so outer conditions can use its output names, including computed columns.
        i = {};
        i.abertura = QStringLiteral("SELECT T.*  FROM (");
        i.interna = p.Sql;
        i.fechamento = QStringLiteral(") T ");
        Query->setSql(i.linhas());
        {
            quaro::ui::WaitCursor espera;
            // The field names are known only once the query is open, and the checks and the column
            // list below need them.
            Query->open();
        }

        const QStringList nomes = Query->fieldNames();
        for (int f = 0; f < nomes.size(); ++f) {
            const QString nome = nomes[f].toUpper();
            // The first match wins. In multi-selection, fields SEL, CODIGO, NOME, ATIVO give
            // m_campoSel 0 and m_campoAtivo 3; without it SEL is not looked for and m_campoSel
            // stays -1.
            if (m_campoSel < 0 && m_multipla && nome == QLatin1String("SEL")) m_campoSel = f;
            else if (m_campoAtivo < 0 && !ativo.isEmpty() && nome == ativo) m_campoAtivo = f;
        }
        if (m_multipla && m_campoSel < 0)
            throw std::runtime_error(tr("A pesquisa de seleção múltipla precisa da coluna SEL.").toStdString());
        // A name merely found in the text (say, in "Ativo desde") is no column: no filter then.
        if (!ativo.isEmpty() && m_campoAtivo < 0 && !detectado)
            throw std::runtime_error(tr("A pesquisa não tem a coluna %1.").arg(ativo).toStdString());
        // SEL is left out of the count but the hidden active column is included: eleven fields
        // pass with SEL among them and are refused without it.
        const int colunas = nomes.size() - (m_campoSel >= 0 ? 1 : 0);
        if (colunas > MaximoColunas)
            throw std::runtime_error(
                tr("A pesquisa retorna %1 colunas; a grade mostra no máximo %2.")
                    .arg(colunas)
                    .arg(MaximoColunas)
                    .toStdString());
        pnlAtivo->setVisible(m_campoAtivo >= 0);
        m_nomeAtivo = m_campoAtivo >= 0 ? nomes[m_campoAtivo] : QString();

        Panel1->show();
        B_Localiza->show();
        Pesquisar1->setEnabled(true);
        ComboBox1->clear();
        // The entry shows the translated title and carries the real column name as its data. The
        // active column is left out because the check boxes filter it.
        for (int f = 0; f < nomes.size(); ++f)
            if (f != m_campoAtivo && nomes[f].toUpper() != QLatin1String("SEL"))
                ComboBox1->addItem(quaro::lookup::TituloDaColuna(nomes[f]), nomes[f]);
        // From 1-based to the combo's 0-based index: the default 2 selects the second entry, and 0
        // gives -1, no selection.
        ComboBox1->setCurrentIndex(p.DefaultField.toInt() - 1);
        ComboBox2->setCurrentIndex(p.DefaultOperator.toInt() - 1);
        // Repeated here because a model reset during open() comes before the new field positions
        // and the new ComboBox1 entries, on which both methods depend.
        preparaColunas();
        ajustaLarguras();

        if (executa() != QDialog::Accepted) return std::nullopt;
        if (!Query->active() || Query->isEmpty()) return QStringList{};
        const int campo = campoDaColuna(p.ResultField.toInt());
        if (campo < 0 || campo >= Query->fieldCount())
            throw std::runtime_error(tr("A pesquisa não tem a coluna %1.").arg(p.ResultField.toInt()).toStdString());
        QStringList lista;
        if (m_multipla) {
            Query->first();
            Query->next();
            // True when the result has a single row; that row is then returned without looking at
            // its tick.
            const bool umaLinha = Query->eof();
            for (Query->first(); !Query->eof(); Query->next())
                if (umaLinha || Query->fields(m_campoSel).asString() == QLatin1String("1"))
                    lista << Query->fields(campo).asString();
        } else if (Query->recNo() >= 0) {
            lista << Query->fields(campo).asString();
        }
        return lista;
    } catch (...) {
        esqueceAssunto();
        quaro::ui::handleCurrentException(this);
        return std::nullopt;
    }
}

// Converts a 1-based data column to a field index, stepping over SEL. With SEL at 0, column 1
// gives field 1 and column 2 gives field 2; without SEL, column 1 gives field 0. Below 1 gives -1,
// and the upper limit is left to the caller.
int TF_PesquisaGlobal5Report::campoDaColuna(int coluna) const
{
    if (coluna < 1) return -1;
    int f = coluna - 1;
    if (m_campoSel >= 0 && f >= m_campoSel) ++f;
    return f;
}

void TF_PesquisaGlobal5Report::preparaColunas()
{
    for (int f = 0; f < Query->fieldCount(); ++f) {
        const bool esconde = f == m_campoAtivo;
        // Also shows again a column that an earlier statement had hidden at the same position.
        if (DBGrid1->isColumnHidden(f) != esconde) DBGrid1->setColumnHidden(f, esconde);
    }
    if (m_campoSel >= 0 && m_campoSel < Query->fieldCount()) {
        Query->fields(m_campoSel).setDisplayLabel(QStringLiteral(" "));   // the check column has no title
        DBGrid1->horizontalHeader()->setSectionResizeMode(m_campoSel, QHeaderView::Fixed);
    }
    mostraLinhaAtual(Query->recNo());
}

void TF_PesquisaGlobal5Report::ajustaLarguras()
{
    // Up to three searchable columns share the grid's width; more are as wide as their contents.
    QHeaderView* titulos = DBGrid1->horizontalHeader();
    // Counts the combo's entries, so SEL and the active column do not weigh in: three entries
    // stretch, four keep the widths fitted by the base. ComboBox1 must be filled first.
    const bool reparte = ComboBox1->count() <= 3;
    for (int c = 0; c < DataSource1->columnCount(); ++c) {
        if (c == m_campoSel) {
            titulos->setSectionResizeMode(c, QHeaderView::Fixed);
            DBGrid1->setColumnWidth(c, 41);
        } else {
            titulos->setSectionResizeMode(c, reparte ? QHeaderView::Stretch : QHeaderView::Interactive);
        }
    }
}

void TF_PesquisaGlobal5Report::showEvent(QShowEvent* event)
{
    m_mostrando = true;
    // The base runs FormShow inside this call, so the flag is up during the opening search.
    TF_PesquisaGlobalColunas::showEvent(event);
    m_mostrando = false;
}

void TF_PesquisaGlobal5Report::FormShow()
{
    Word_Search->setFocus();
    Word_Search->selectAll();
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    // Comes last because a search that finds several rows ends in Abort, which would skip whatever
    // followed.
    B_LocalizaClick();
}

void TF_PesquisaGlobal5Report::B_LocalizaClick()
{
    // isHidden asks about the panel's own state, so the test does not depend on the dialog being
    // on screen.
    if (!pnlAtivo->isHidden() && !chkAtivos->isChecked() && !chkInativos->isChecked())
        quaro::ui::recusaInforma(tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));

    auto& i = instrucao();
    // Without this the condition of the previous search would stay and be joined by the new one.
    i.linhasFinais.clear();
    if (!pnlAtivo->isHidden()) {
        const QString coluna = sql::identificador(m_nomeAtivo);
        // The line starts with AND, so it needs a condition in front of it. A null flag satisfies
        // neither = 1 nor = 0; such rows appear only with both boxes ticked, when an empty line
        // takes the condition's place.
        if (chkAtivos->isChecked() && !chkInativos->isChecked())
            i.linhasFinais << QStringLiteral(" AND ") + coluna + QStringLiteral(" = 1 ");
        else if (chkInativos->isChecked() && !chkAtivos->isChecked())
            i.linhasFinais << QStringLiteral(" AND ") + coluna + QStringLiteral(" = 0 ");
        else
            i.linhasFinais << QString();
    }
    pesquisa();

    if (Query->isEmpty()) return;
    Query->first();
    Query->next();
    if (!Query->eof()) {
        Query->first();
        quaro::ui::Abort();
    }
    // next() has gone past the single row, so the query returns to it before confirming; Open
    // reads the current row in single selection.
    Query->first();
    confirma();
}

// Accepting at once during the show would close the dialog before exec() had a loop to end, and
// that loop would then wait behind a hidden dialog. The queued click avoids this.
void TF_PesquisaGlobal5Report::confirma()
{
    // Inside the show step the dialog's own loop has not started yet: it takes the confirmation
    // as its first event.
    if (m_mostrando) QMetaObject::invokeMethod(B_OK, &QToolButton::click, Qt::QueuedConnection);
    else B_OK->click();
}

// Writes one tick and leaves the query on that row. Inverte turns "1" into 0 and everything else,
// an empty value included, into 1. The callers make sure that m_campoSel is valid.
void TF_PesquisaGlobal5Report::grava(int row, Marca marca)
{
    Query->moveTo(row);
    quaro::db::Field& sel = Query->fields(m_campoSel);
    const bool marcada = sel.asString() == QLatin1String("1");
    const bool nova = marca == Marca::Liga ? true : marca == Marca::Desliga ? false : !marcada;
    Query->edit();
    sel.setValue(nova ? 1 : 0);
    Query->post();
}

void TF_PesquisaGlobal5Report::marcaLinha(int row)
{
    // Space with no current row arrives here as -1 and is ignored.
    if (!m_multipla || m_campoSel < 0 || !Query->active() || row < 0) return;
    grava(row, Marca::Inverte);
    mostraLinhaAtual(row);
}

void TF_PesquisaGlobal5Report::marcaTodas(Marca marca)
{
    if (!m_multipla || m_campoSel < 0) return;
    if (!Query->active()) Query->open();
    if (Query->isEmpty()) return;
    // The loop moves the query's current row, so the position is kept and restored; -1 becomes the
    // first row.
    const int atual = qMax(0, Query->recNo());
    quaro::ui::WaitCursor espera;
    for (Query->first(); !Query->eof(); Query->next()) grava(Query->recNo(), marca);
    Query->moveTo(atual);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick() { marcaTodas(Marca::Liga); }
void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick() { marcaTodas(Marca::Desliga); }
void TF_PesquisaGlobal5Report::b_InverterSelecaoClick() { marcaTodas(Marca::Inverte); }

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(int row)
{
    if (!Query->active() || Query->isEmpty()) return;
    // Liga rather than Inverte: in the check column the first click of the pair has already
    // flipped the tick, and the row must end up ticked either way.
    if (m_multipla && m_campoSel >= 0 && row >= 0) grava(row, Marca::Liga);
    B_OK->click();
}

bool TF_PesquisaGlobal5Report::eventFilter(QObject* watched, QEvent* event)
{
    // Space in the grid ticks or clears the current row.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress && m_multipla
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space && static_cast<QKeyEvent*>(event)->modifiers() == 0) {
        // Only Space without modifiers is taken, and only in multi-selection; returning true keeps
        // it from the grid's own key handling.
        quaro::ui::guard(this, [this] { marcaLinha(Query->recNo()); });
        return true;
    }
    return TF_PesquisaGlobalColunas::eventFilter(watched, event);
}

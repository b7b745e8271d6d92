/*
 * Compares two sets of parameters, one of them possibly read from a file, shows them as a tree of
 * pages and settings, and copies ticked settings into the target company. Abre fills the company
 * boxes, and B_ComparaClick reads both sides into m_origem, m_destino and m_itens. preencheGrade
 * rebuilds the tree from m_itens whenever a filter changes. The ticks live in m_marcadas, not in
 * the tree, so they survive a rebuild; itemMudou keeps the two in step under the m_preenchendo
 * flag. Printing and CSV export walk the tree as shown. The last methods hook the dialog into the
 * list screen.
 */
#include "parameters/U_Parametros_Materiais_Comparacao.h"
#include "ui_U_Parametros_Materiais_Comparacao.h"

#include "framework/ListagemIntf.h"
#include "framework/U_Relatorio_Default.h"
#include "lookup/C_PesquisaGlobalBase.h"
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/report/Csv.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Icones.h"
#include "session/U_Rotinas_Sessao.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTimer>
#include <QTreeView>

namespace tp = transferencia_parametros;

namespace {

// What a row of the grid holds beside its texts.
constexpr int kEscolha = Qt::UserRole + 1;   // the key a tick copies ("TABELA|COLUNA", "TABELA|")
// The two roles together tell the kinds of node apart: a page has only kPagina, a list's node has
// both, a setting has only kEscolha, and a row inside a list has neither. itemMudou, Marca and
// linhasMostradas all rely on this.
constexpr int kPagina = Qt::UserRole + 2;    // a page's node: its caption

// A difference stands out the same way on screen and in print: a warm background.
QColor corDaDiferenca() { return QColor(0xFF, 0xE4, 0xB5); }

// Gives the form in which the search text and the captions are compared, so that accents and case
// don't matter: "Configuração" becomes "configuracao".
QString semAcento(const QString& s)
{
    // Decomposition splits "ç" into "c" plus a combining cedilla. The next line can then drop the
    // marks (Unicode class Mn) and keep the base letters; on composed text it would find nothing
    // to remove.
    QString d = s.normalized(QString::NormalizationForm_D);
    d.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
    return d.toCaseFolded();
}

} // namespace

// Builds the widgets, the empty model and the connections, but reads no data: the boxes stay empty
// until Abre runs. The editor is held by a QPointer, so it is not owned here and the pointer turns
// null if the editor is destroyed.
TF_Parametros_Materiais_Comparacao::TF_Parametros_Materiais_Comparacao(QWidget* editor, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::Comparacao_Parametros>()), m_editor(editor)
{
    ui->setupUi(this);
    // These members are shortcuts to widgets that the form creates under this dialog; they own
    // nothing.
    B_Copia = ui->B_Copia;
    B_ExportaArquivo = ui->B_ExportaArquivo;
    B_Imprime = ui->B_Imprime;
    B_Exporta = ui->B_Exporta;
    B_Sair = ui->B_Sair;
    cbOrigem = ui->cbOrigem;
    cbDestino = ui->cbDestino;
    B_Arquivo = ui->B_Arquivo;
    B_Compara = ui->B_Compara;
    chkSomenteDiferencas = ui->chkSomenteDiferencas;
    edtLocaliza = ui->edtLocaliza;
    lblResumo = ui->lblResumo;
    grdComparacao = ui->grdComparacao;
    // Closing this dialog must not count as closing the application's last window.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The toolbar buttons of every screen: icon beside the caption, one height.
    B_Copia->setIcon(quaro::ui::icone(quaro::ui::Icone::OK));
    B_ExportaArquivo->setIcon(quaro::ui::icone(quaro::ui::Icone::Grava));
    B_Imprime->setIcon(quaro::ui::icone(quaro::ui::Icone::Imprime));
    B_Exporta->setIcon(quaro::ui::icone(quaro::ui::Icone::Grava));
    B_Sair->setIcon(quaro::ui::icone(quaro::ui::Icone::Sair));
    for (QToolButton* b : {B_Copia, B_ExportaArquivo, B_Imprime, B_Exporta, B_Sair}) {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        // Without focus on click, pressing a toolbar button leaves the cursor in the field being
        // edited, such as the search box.
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(16, 16));
    }

    // Three columns: caption, source, target. Ticks and the two roles are kept on the first
    // column's items, which is why the walks below call child(r) without a column.
    Modelo = new QStandardItemModel(0, 3, this);
    grdComparacao->setModel(Modelo);
    grdComparacao->setUniformRowHeights(true);
    // The caption as wide as it needs (up to a limit); the two values share the rest.
    grdComparacao->header()->setStretchLastSection(false);
    grdComparacao->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    grdComparacao->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    grdComparacao->setTextElideMode(Qt::ElideRight);
    if (const QScreen* tela = screen()) {
        const QRect livre = tela->availableGeometry();
        // 1100 x 640, but at most nine tenths of the free screen: with 1024 x 768 available the
        // width becomes 921 and the height stays 640.
        resize(qMin(1100, livre.width() * 9 / 10), qMin(640, livre.height() * 9 / 10));
    }

    // Kept in a replaceable function so that the file can be supplied without opening a dialog;
    // B_ArquivoClick treats an empty function like a cancelled choice.
    perguntaArquivoDeOrigem = [](QWidget* pai) {
        return QFileDialog::getOpenFileName(pai, tr("Arquivo de parâmetros"), QString(), tr("Arquivos de parâmetros (*.json)"));
    };

    using quaro::ui::connectGuarded;
    connectGuarded(B_Compara, &QPushButton::clicked, this, [this](bool) { B_ComparaClick(); });
    connectGuarded(B_Arquivo, &QPushButton::clicked, this, [this](bool) { B_ArquivoClick(); });
    connectGuarded(B_Copia, &QToolButton::clicked, this, [this](bool) { B_CopiaClick(); });
    connectGuarded(B_ExportaArquivo, &QToolButton::clicked, this, [this](bool) { B_ExportaArquivoClick(); });
    connectGuarded(B_Imprime, &QToolButton::clicked, this, [this](bool) { B_ImprimeClick(); });
    connectGuarded(B_Exporta, &QToolButton::clicked, this, [this](bool) { B_ExportaClick(); });
    connect(B_Sair, &QToolButton::clicked, this, &QDialog::reject);
    connectGuarded(chkSomenteDiferencas, &QCheckBox::toggled, this, [this](bool) { preencheGrade(); });
    connectGuarded(edtLocaliza, &QLineEdit::textChanged, this, [this](const QString&) { preencheGrade(); });
    // Fires for user ticks and for changes made in code alike. Marca and MarcaPagina use that to
    // update m_marcadas, while preencheGrade and itemMudou silence it with m_preenchendo.
    connectGuarded(Modelo, &QStandardItemModel::itemChanged, this, [this](QStandardItem* i) { itemMudou(i); });
    // Choosing another company from the box forgets the file.
    connectGuarded(cbOrigem, qOverload<int>(&QComboBox::activated), this, [this](int) {
        // activated comes from the user's choice and not from setCurrentIndex, so
        // LeArquivoDeOrigem can select its own entry without losing the file here.
        m_arquivo.reset();
        // The file's entry is the one without item data. Going backwards keeps the remaining
        // indexes right while entries are removed.
        for (int i = cbOrigem->count() - 1; i >= 0; --i)
            if (!cbOrigem->itemData(i).isValid()) cbOrigem->removeItem(i);
    });
    // Must come after the model exists, since it sets the header texts. With m_itens still empty
    // it goes no further than that.
    retranslate_TF_Parametros_Materiais_Comparacao();
}

// Defined here because the header only forward-declares Ui::Comparacao_Parametros, and unique_ptr
// needs the complete type to delete it.
TF_Parametros_Materiais_Comparacao::~TF_Parametros_Materiais_Comparacao() = default;

void TF_Parametros_Materiais_Comparacao::retranslate_TF_Parametros_Materiais_Comparacao()
{
    Modelo->setHorizontalHeaderLabels({tr("Configuração"), tr("Origem"), tr("Destino")});
    // Relies on LeArquivoDeOrigem having put the file's entry at index 0.
    if (m_arquivo) cbOrigem->setItemText(0, tr("Arquivo %1").arg(m_nomeArquivo));
    if (m_itens.isEmpty() || m_retraduzindo) return;
    // The captions and values come from the editor's controls: once the editor has its new texts
    // (its own language change may come after this one), the comparison is shown again in them.
    m_retraduzindo = true;
    // Runs once control is back in the event loop. m_retraduzindo merges several language changes
    // into one refresh, and with this as the context the call is dropped if the dialog is
    // destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_retraduzindo = false;
        quaro::ui::guard(this, [this] {
            // Replaces the catalogue directly, because criaCatalogo keeps an existing one. The
            // columns in m_colunas are reused, and both sides are compared again from memory. The
            // ticks stay valid, as their keys are not captions.
            m_catalogo = std::make_unique<TCatalogoHistorico>(m_editor, m_colunas);
            m_itens = tp::Compara(m_origem, m_destino, *m_catalogo, m_editor);
            preencheGrade();
        });
    });
}

void TF_Parametros_Materiais_Comparacao::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslate_TF_Parametros_Materiais_Comparacao();
    }
    QDialog::changeEvent(event);
}

// Call before showing the dialog. It selects the companies but does not compare them; that waits
// for B_ComparaClick.
void TF_Parametros_Materiais_Comparacao::Abre(const QVariant& origem, const QVariant& destino)
{
    quaro::db::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.setSql(QStringList{QStringLiteral("SELECT E.CODIGO_EMPRESA, E.RAZAO_SOCIAL FROM QUARO_FIS.EMPRESA E"),
                         QStringLiteral("WHERE QUARO.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 ORDER BY E.CODIGO_EMPRESA")});
    q.open();
    q.fetchAll();
    for (QComboBox* c : {cbOrigem, cbDestino}) {
        c->clear();
        for (int r = 0; r < q.fetchedCount(); ++r) {
            const QString codigo = q.valueAt(r, 0).toString();
            // The code is stored as text beside the caption, so lookups and comparisons of
            // companies in this dialog go through toString().
            c->addItem(QStringLiteral("%1 - %2").arg(codigo, q.valueAt(r, 1).toString()), codigo);
        }
    }
    const auto escolhe = [](QComboBox* c, const QVariant& empresa) {
        // A code that is not in the list, for instance a company the login may not see, leaves the
        // box on its current entry, which is the first one after filling.
        const int i = c->findData(empresa.toString());
        if (i >= 0) c->setCurrentIndex(i);
    };
    // The source is chosen first because the fallback for the target compares against it. With the
    // source on row 0 and no target given, the target moves to row 1; with the source on row 3, it
    // simply stays on row 0.
    escolhe(cbOrigem, origem);
    escolhe(cbDestino, destino);
    // Without a target named, the first other company.
    if (destino.isNull() && cbDestino->count() > 1 && cbDestino->currentIndex() == cbOrigem->currentIndex())
        cbDestino->setCurrentIndex(cbOrigem->currentIndex() == 0 ? 1 : 0);
}

// Creates the catalogue on first need and does nothing afterwards. Building it reads the stored
// columns, so opening the dialog alone doesn't cost that query.
void TF_Parametros_Materiais_Comparacao::criaCatalogo()
{
    if (m_catalogo) return;
    if (m_colunas.isEmpty()) m_colunas = TCatalogoHistorico::colunasGravadas();
    m_catalogo = std::make_unique<TCatalogoHistorico>(m_editor, m_colunas);
}

// Gives an invalid QVariant for an empty box and for the file's entry, which carries no data;
// callers test isNull() for both.
QVariant TF_Parametros_Materiais_Comparacao::empresa(const QComboBox* caixa) const
{
    return caixa->currentData();
}

void TF_Parametros_Materiais_Comparacao::B_ArquivoClick()
{
    const QString caminho = perguntaArquivoDeOrigem ? perguntaArquivoDeOrigem(this) : QString();
    if (caminho.isEmpty()) return;
    LeArquivoDeOrigem(caminho);
}

// Reads the file, makes it the source and compares at once, so a target company must already be
// chosen. If reading fails, m_arquivo keeps its earlier value, because the assignment is never
// reached.
void TF_Parametros_Materiais_Comparacao::LeArquivoDeOrigem(const QString& caminho)
{
    if (!m_catalogo) criaCatalogo();
    try {
        m_arquivo = tp::LeArquivo(caminho, *m_catalogo);
    } catch (const tp::ErroArquivo& e) {
        // No return follows: the lines below count on recusaInforma leaving the method, as do the
        // other refusals in this dialog.
        quaro::ui::recusaInforma(e.texto());
    }
    m_nomeArquivo = QFileInfo(caminho).fileName();
    // Drops the entry of a previously chosen file, so the box holds one file at most.
    for (int i = cbOrigem->count() - 1; i >= 0; --i)
        if (!cbOrigem->itemData(i).isValid()) cbOrigem->removeItem(i);
    cbOrigem->insertItem(0, tr("Arquivo %1").arg(m_nomeArquivo));
    cbOrigem->setCurrentIndex(0);
    B_ComparaClick();
}

void TF_Parametros_Materiais_Comparacao::B_ComparaClick()
{
    const QVariant destino = empresa(cbDestino);
    if (destino.isNull()) quaro::ui::recusaInforma(tr("Escolha a empresa de destino."));
    // While a file is the source, the source box names no company, so the checks for a missing
    // source and for equal companies are skipped.
    const QVariant origem = m_arquivo ? QVariant() : empresa(cbOrigem);
    if (!m_arquivo && origem.isNull()) quaro::ui::recusaInforma(tr("Escolha a empresa de origem."));
    if (!m_arquivo && origem == destino) quaro::ui::recusaInforma(tr("Escolha empresas diferentes para origem e destino."));
    // The captions' columns, both sides and the codes' descriptions in one read transaction.
    quaro::db::ReadBatch leitura(quaro::db::Connection::find(QStringLiteral("Data_Base")));
    if (!m_catalogo) criaCatalogo();

    // With a file as the source, only the target is read from the database.
    const QMap<QString, tp::Conjunto> lidos = tp::Le(m_arquivo ? QList<QVariant>{destino} : QList<QVariant>{origem, destino});
    // value() gives a default Conjunto for a company that Le returned nothing for, so the
    // comparison still runs.
    m_origem = m_arquivo ? *m_arquivo : lidos.value(origem.toString());
    m_destino = lidos.value(destino.toString());
    m_itens = tp::Compara(m_origem, m_destino, *m_catalogo, m_editor);
    // A new comparison starts without ticks. This also clears them after a successful copy, which
    // ends by calling this method.
    m_marcadas.clear();
    preencheGrade();
}

// Rebuilds the whole tree from m_itens, applying the difference filter and the search, and
// restores the ticks from m_marcadas. It reads nothing from the database, so it can run on each
// keystroke in the search box.
void TF_Parametros_Materiais_Comparacao::preencheGrade()
{
    // The ticks set below emit itemChanged once their items are in the model; the flag keeps
    // itemMudou from taking them for the user's.
    m_preenchendo = true;
    Modelo->removeRows(0, Modelo->rowCount());
    const bool somenteDiferencas = chkSomenteDiferencas->isChecked();
    const QString busca = semAcento(edtLocaliza->text().trimmed());
    QFont negrito = grdComparacao->font();
    negrito.setBold(true);

    // One node per page and inner page, in the order the settings come (the editor's columns).
    QHash<QString, QStandardItem*> nos;
    const auto noDe = [&](const QStringList& caminho, const QString& lista, const QString& legendaLista) {
        QStandardItem* pai = Modelo->invisibleRootItem();
        QString chave;
        // Only the first two levels of the path become nodes, and a list adds its own caption
        // below them. A path A, B, C gives nodes A and B; a list L on that path hangs under A, B,
        // L.
        QStringList partes = caminho.mid(0, 2);
        if (partes.isEmpty()) partes << tr("Outras");
        if (!lista.isEmpty()) partes << legendaLista;
        for (int n = 0; n < partes.size(); ++n) {
            // The key is the whole path, such as "/A/B", so inner pages with the same caption
            // under different pages stay separate.
            chave += QLatin1Char('/') + partes.at(n);
            // A new key starts with a null pointer. Taking a reference lets the node created below
            // land in the hash directly.
            QStandardItem*& no = nos[chave];
            if (!no) {
                no = new QStandardItem(partes.at(n));
                no->setEditable(false);
                no->setFont(negrito);
                no->setCheckable(true);
                no->setData(partes.at(n), kPagina);
                // a list's node ticks the whole list
                if (!lista.isEmpty() && n == partes.size() - 1) no->setData(TCatalogoHistorico::chave(lista, {}), kEscolha);
                else no->setAutoTristate(true);
                auto* vazio1 = new QStandardItem;
                auto* vazio2 = new QStandardItem;
                vazio1->setEditable(false);
                vazio2->setEditable(false);
                pai->appendRow({no, vazio1, vazio2});
            }
            pai = no;
        }
        return pai;
    };

    int diferentes = 0, mostrados = 0;
    // Differences are counted before the filters and rows after them. With 10 settings, 3 of them
    // different and 2 matching the search, the summary says 3 differences and 2 rows shown.
    for (const tp::Item& i : std::as_const(m_itens)) {
        if (!i.igual) ++diferentes;
        if (somenteDiferencas && i.igual) continue;
        const bool daLista = !i.linha.isEmpty();
        // The search also looks at the list's caption, so typing a list's name shows all of its
        // rows.
        const QString listaLegenda = daLista ? m_catalogo->legenda(i.tabela, {}, {}) : QString();
        if (!busca.isEmpty() && !semAcento(i.legenda).contains(busca) && !semAcento(listaLegenda).contains(busca)) continue;
        ++mostrados;
        QStandardItem* pai = noDe(i.paginas, daLista ? i.tabela : QString(), listaLegenda);
        // Rows of a list leave the caption blank, since their node above already shows it;
        // ListaBrc is the exception, whose rows have captions of their own.
        auto* legenda = new QStandardItem(daLista && i.tabela != tp::ListaBrc ? QString() : i.legenda);
        auto* origem = new QStandardItem(i.origem);
        auto* destino = new QStandardItem(i.destino);
        for (QStandardItem* c : {legenda, origem, destino}) {
            c->setEditable(false);
            c->setToolTip(c->text());
            if (!i.igual) c->setBackground(corDaDiferenca());
        }
        if (!daLista) {
            legenda->setCheckable(true);
            legenda->setData(i.escolha, kEscolha);
            legenda->setCheckState(m_marcadas.contains(i.escolha) ? Qt::Checked : Qt::Unchecked);
        } else {
            // A list is copied as a whole, so the tick goes on its node and not on the row.
            pai->setCheckState(m_marcadas.contains(i.escolha) ? Qt::Checked : Qt::Unchecked);
        }
        pai->appendRow({legenda, origem, destino});
    }
    // The pages' ticks follow their settings.
    std::function<void(QStandardItem*)> acerta = [&](QStandardItem* no) {
        // Settings and list nodes already got their state from m_marcadas; only pages are worked
        // out from their children.
        if (!no->hasChildren() || !no->data(kEscolha).toString().isEmpty()) return;
        int marcados = 0, marcaveis = 0;
        for (int r = 0; r < no->rowCount(); ++r) {
            QStandardItem* f = no->child(r);
            // An inner page must be settled before the page above reads its state.
            acerta(f);
            if (!f->isCheckable()) continue;
            ++marcaveis;
            if (f->checkState() == Qt::Checked) ++marcados;
            else if (f->checkState() == Qt::PartiallyChecked) marcados = -marcaveis * 2;
        }
        if (no->isCheckable())
            no->setCheckState(marcados == marcaveis && marcaveis > 0 ? Qt::Checked
                              : marcados == 0                       ? Qt::Unchecked
                                                                    : Qt::PartiallyChecked);
    };
    for (int r = 0; r < Modelo->rowCount(); ++r) acerta(Modelo->item(r));

    grdComparacao->expandAll();
    grdComparacao->resizeColumnToContents(0);
    // Caps the caption column at two fifths of the dialog, but never below a cap of 300: a width
    // of 1100 allows 440, and 640 gives 256, so 300 applies. A narrower content keeps its own
    // width.
    grdComparacao->setColumnWidth(0, qMin(grdComparacao->columnWidth(0), qMax(300, width() * 2 / 5)));
    lblResumo->setText(m_itens.isEmpty() ? QString()
                                         : tr("%n diferença(s)", nullptr, diferentes) + QStringLiteral("; ")
                                               + tr("%n linha(s) mostrada(s)", nullptr, mostrados));
    m_preenchendo = false;
}

// Carries one tick through the tree: down to the settings below, recording them in m_marcadas,
// then up to recompute the pages above. Only nodes in the grid are reached, so a setting hidden by
// the filters keeps the choice it had.
void TF_Parametros_Materiais_Comparacao::itemMudou(QStandardItem* item)
{
    if (m_preenchendo || !item->isCheckable()) return;
    // The setCheckState calls below would otherwise re-enter this method for each node they touch.
    m_preenchendo = true;
    const Qt::CheckState estado = item->checkState();
    // A page's tick goes down to every setting under it; a setting's up to its pages.
    std::function<void(QStandardItem*)> desce = [&](QStandardItem* no) {
        const QString escolha = no->data(kEscolha).toString();
        if (!escolha.isEmpty()) {
            // Only nodes with a key enter the set. A page has none and contributes through its
            // children.
            if (estado == Qt::Checked) m_marcadas.insert(escolha);
            else if (estado == Qt::Unchecked) m_marcadas.remove(escolha);
        }
        if (!escolha.isEmpty() && no->data(kPagina).isValid()) {   // a list: its rows carry no tick
            no->setCheckState(estado);
            return;
        }
        for (int r = 0; r < no->rowCount(); ++r)
            if (no->child(r)->isCheckable()) {
                if (estado != Qt::PartiallyChecked) no->child(r)->setCheckState(estado);
                desce(no->child(r));
            }
    };
    desce(item);
    // Goes from the nearest page to the outermost, so each level reads children that are already
    // up to date. Two ticked settings out of three make the page partial, and a partial inner page
    // makes the outer one partial whatever the other children hold.
    for (QStandardItem* pai = item->parent(); pai; pai = pai->parent()) {
        int marcados = 0, marcaveis = 0;
        bool parcial = false;
        for (int r = 0; r < pai->rowCount(); ++r) {
            QStandardItem* f = pai->child(r);
            if (!f->isCheckable()) continue;
            ++marcaveis;
            if (f->checkState() == Qt::Checked) ++marcados;
            if (f->checkState() == Qt::PartiallyChecked) parcial = true;
        }
        pai->setCheckState(!parcial && marcados == marcaveis ? Qt::Checked
                           : !parcial && marcados == 0       ? Qt::Unchecked
                                                             : Qt::PartiallyChecked);
    }
    m_preenchendo = false;
}

// Includes ticks on settings that the filters hide at the moment; B_CopiaClick passes the same set
// to the copy.
QSet<QString> TF_Parametros_Materiais_Comparacao::Escolhas() const { return m_marcadas; }

// Changes the node's tick when it is in the grid and lets itemMudou update m_marcadas and the
// pages. For a setting that is not shown it changes the set directly, and the next preencheGrade
// draws it.
void TF_Parametros_Materiais_Comparacao::Marca(const QString& escolha, bool marcado)
{
    std::function<QStandardItem*(QStandardItem*)> acha = [&](QStandardItem* no) -> QStandardItem* {
        for (int r = 0; r < no->rowCount(); ++r) {
            QStandardItem* f = no->child(r);
            if (f->data(kEscolha).toString() == escolha && f->isCheckable()) return f;
            if (QStandardItem* g = acha(f)) return g;
        }
        return nullptr;
    };
    if (QStandardItem* i = acha(Modelo->invisibleRootItem())) i->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    else if (marcado) m_marcadas.insert(escolha);   // not shown now (equal, or filtered out): ticked all the same
    else m_marcadas.remove(escolha);
}

// Finds the page by its caption in the current language, taking the first match in grid order. A
// list's node matches too. If nothing shown has that caption, nothing changes.
void TF_Parametros_Materiais_Comparacao::MarcaPagina(const QString& pagina, bool marcado)
{
    std::function<QStandardItem*(QStandardItem*)> acha = [&](QStandardItem* no) -> QStandardItem* {
        for (int r = 0; r < no->rowCount(); ++r) {
            QStandardItem* f = no->child(r);
            if (f->data(kPagina).toString() == pagina) return f;
            if (QStandardItem* g = acha(f)) return g;
        }
        return nullptr;
    };
    if (QStandardItem* i = acha(Modelo->invisibleRootItem())) i->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

void TF_Parametros_Materiais_Comparacao::B_CopiaClick()
{
    if (m_itens.isEmpty()) quaro::ui::recusaInforma(tr("Compare as empresas antes de copiar."));
    if (m_marcadas.isEmpty()) quaro::ui::recusaInforma(tr("Marque as configurações que serão copiadas."));
    const QVariant destino = empresa(cbDestino);
    if (!quaro::ui::pergunta(tr("Copiar %n configuração(ões) marcada(s) para a empresa %1?", nullptr, int(m_marcadas.size()))
                                 .arg(cbDestino->currentText())))
        quaro::ui::Abort();
    // Writes the source values held since the last comparison; the source is not read again here.
    const tp::Resultado r = tp::Copia(m_origem, destino, m_marcadas, *m_catalogo, {false, m_editor});
    if (!r.gravado) {
        quaro::ui::recusaInforma(tr("Nada foi gravado.") + QLatin1Char('\n') + r.mensagem());
    }
    quaro::ui::informa(tr("Configurações copiadas para a empresa %1.").arg(cbDestino->currentText()));
    // Reads both sides again, so the grid shows what the target now holds.
    B_ComparaClick();
}

// Exports the source company's complete record, whatever is ticked or filtered, and needs no
// comparison beforehand.
void TF_Parametros_Materiais_Comparacao::B_ExportaArquivoClick()
{
    if (m_arquivo) quaro::ui::recusaInforma(tr("A origem é um arquivo: escolha uma empresa para exportar."));
    const QVariant origem = empresa(cbOrigem);
    if (origem.isNull()) quaro::ui::recusaInforma(tr("Escolha a empresa de origem."));
    const QString arquivo = quaro::framework::perguntaArquivo()(
        this, tr("Exporta Arquivo"), QDir::home().filePath(QStringLiteral("parametros_empresa_%1.json").arg(origem.toString())),
        tr("Arquivos de parâmetros (*.json)"));
    if (arquivo.isEmpty()) return;
    if (!m_catalogo) criaCatalogo();
    // Reads the company afresh, since m_origem may hold another one or nothing yet.
    const QMap<QString, tp::Conjunto> lidos = tp::Le({origem});
    if (!lidos.contains(origem.toString()) || !lidos.value(origem.toString()).temRegistro)
        quaro::ui::recusaInforma(tr("A empresa %1 não tem parâmetros cadastrados.").arg(origem.toString()));
    try {
        tp::GravaArquivo(arquivo, tp::ParaArquivo(lidos.value(origem.toString()), *m_catalogo));
    } catch (const tp::ErroArquivo& e) {
        quaro::ui::recusaInforma(e.texto());
    }
    quaro::ui::informa(tr("Parâmetros gravados em %1.").arg(arquivo));
}

// The rows the grid shows, flat: page, setting, source, destination.
QList<QStringList> TF_Parametros_Materiais_Comparacao::linhasMostradas() const
{
    // Walks the tree depth first, so the result follows the filters and the grid's order;
    // collapsed nodes are included.
    QList<QStringList> linhas;
    std::function<void(const QStandardItem*, const QString&, const QString&)> percorre =
        [&](const QStandardItem* no, const QString& pagina, const QString& lista) {
            for (int r = 0; r < no->rowCount(); ++r) {
                const QStandardItem* f = no->child(r, 0);
                const QStandardItem* par = no == Modelo->invisibleRootItem() ? Modelo->item(r, 0) : f;
                if (par->data(kPagina).isValid()) {
                    const bool ehLista = !par->data(kEscolha).toString().isEmpty();
                    // Pages are joined into one text such as "A / B". A list leaves that text
                    // alone and hands down its caption instead, which fills the blank captions of
                    // its rows: list L there yields "A / B", "L" and the two values.
                    percorre(par, ehLista ? pagina : (pagina.isEmpty() ? par->text() : pagina + QStringLiteral(" / ") + par->text()),
                             ehLista ? par->text() : QString());
                    continue;
                }
                const QString legenda = par->text().isEmpty() ? lista : par->text();
                linhas << QStringList{pagina, legenda, no->child(r, 1)->text(), no->child(r, 2)->text()};
            }
        };
    percorre(Modelo->invisibleRootItem(), {}, {});
    return linhas;
}

void TF_Parametros_Materiais_Comparacao::B_ImprimeClick()
{
    const quaro::framework::ImprimeListagem& imprime = quaro::framework::imprimeListagem();
    if (!imprime) quaro::ui::recusaInforma(tr("A listagem não está disponível neste módulo."));
    // A flat grid of what is shown whose four columns share a landscape page.
    QStandardItemModel plano(0, 4);
    plano.setHorizontalHeaderLabels({tr("Página"), tr("Configuração"), tr("Origem"), tr("Destino")});
    for (const QStringList& l : linhasMostradas()) {
        QList<QStandardItem*> linha;
        for (const QString& t : l) linha << new QStandardItem(t);
        plano.appendRow(linha);
    }
    QTableView impressao;
    // The model is declared before the view, so the view is destroyed first and never points to a
    // deleted model.
    impressao.setModel(&plano);
    const int larguras[] = {190, 317, 250, 250};
    for (int c = 0; c < 4; ++c) impressao.setColumnWidth(c, larguras[c]);
    imprime(quaro::framework::TipoGridListagem::TableView, &impressao, tr("Listagem ") + windowTitle());
}

void TF_Parametros_Materiais_Comparacao::B_ExportaClick()
{
    const QString arquivo = quaro::framework::perguntaArquivo()(this, tr("Exporta CSV"),
                                                                QDir::home().filePath(QStringLiteral("comparacao.csv")),
                                                                tr("Arquivos CSV (*.csv)"));
    if (arquivo.isEmpty()) return;
    exportaCsv(arquivo);
    quaro::ui::informa(tr("Comparação gravada em %1.").arg(arquivo));
}

// Writes the shown rows without asking anything, and throws on failure; choosing the file and
// reporting success are left to B_ExportaClick.
void TF_Parametros_Materiais_Comparacao::exportaCsv(const QString& arquivo) const
{
    QStringList linhas{quaro::report::linhaCsv({tr("Página"), tr("Configuração"), tr("Origem"), tr("Destino")})};
    for (const QStringList& l : linhasMostradas()) linhas << quaro::report::linhaCsv(l);
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // or short write leaves an existing file as it was.
    QSaveFile f(arquivo);
    const QByteArray bytes = quaro::report::arquivoCsv(linhas);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw std::runtime_error(tr("Não foi possível gravar o arquivo %1: %2").arg(arquivo, f.errorString()).toStdString());
}

// ---- on the list screen ---------------------------------------------------------------------------

void TF_Parametros_Materiais::LigaComparacao()
{
    // After the history on the toolbar and in the menu.
    const QList<QAction*> barra = ToolBar1->actions();
    // The button goes before whatever follows B_Historico, so the history button must already be
    // on the toolbar for its place to be found. If it is missing or last, this stays null.
    QAction* depois = nullptr;
    for (int i = 0; i + 1 < barra.size(); ++i)
        if (ToolBar1->widgetForAction(barra.at(i)) == B_Historico) depois = barra.at(i + 1);
    B_Comparar = addToolButton(QStringLiteral("B_Comparar"), 67, depois);
    B_Comparar->setIcon(quaro::ui::icone(quaro::ui::Icone::Pesquisa));

    const QList<QAction*> menu = PopupMenu1->actions();
    const qsizetype i = menu.indexOf(Historico1);
    Comparar1 = new QAction(this);
    Comparar1->setObjectName(QStringLiteral("Comparar1"));
    // With a null position insertAction appends, which covers Historico1 being last in the menu or
    // not there.
    PopupMenu1->insertAction(i >= 0 && i + 1 < menu.size() ? menu.at(i + 1) : nullptr, Comparar1);

    using quaro::ui::connectGuarded;
    connectGuarded(B_Comparar, &QToolButton::clicked, this, [this](bool) { B_CompararClick(); });
    connectGuarded(Comparar1, &QAction::triggered, this, [this](bool) { B_CompararClick(); });
}

// Does nothing until LigaComparacao has created the button. One check covers the menu item too, as
// both are created in that call.
void TF_Parametros_Materiais::retranslateComparacao()
{
    if (!B_Comparar) return;
    B_Comparar->setText(tr("Co&mparar"));
    B_Comparar->setToolTip(tr("Compara os parâmetros de duas empresas e copia configurações de uma para outra"));
    Comparar1->setText(tr("Comparar"));
}

// Proposes the list's current company as the source and the session's company as the target. On
// company 3 with session company 1 it opens with 3 to 1.
void TF_Parametros_Materiais::B_CompararClick()
{
    QVariant empresa;
    if (Q_Parametros->active() && !Q_Parametros->isEmpty() && Q_Parametros->recNo() >= 0)
        empresa = Q_Parametros->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    if (empresa.isNull()) empresa = GetEmpresaAtual();
    TF_Parametros_Materiais_Comparacao comparacao(m_detalhe, this);
    const QVariant atual = GetEmpresaAtual();
    // When both are the same company, a null target lets Abre pick another one.
    comparacao.Abre(empresa, atual.toString() == empresa.toString() ? QVariant() : atual);
    quaro::lookup::runModal(comparacao);
    // A copy may have created a record the list shows: read it again, on the same company.
    if (Q_Parametros->active() && !Q_Parametros->updatesPending()) {
        // Skipped while the list has updates pending. Reopening loses the position in the list,
        // hence the locate afterwards.
        Q_Parametros->close();
        Q_Parametros->open();
        Q_Parametros->locate(QStringLiteral("CODIGO_EMPRESA"), {empresa});
    }
}

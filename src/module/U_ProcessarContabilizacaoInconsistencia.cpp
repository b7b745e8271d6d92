/*
 * Lists the rows of quaro_fis.inconsistencia_contabilizacao in a read-only grid with their total
 * below, and prints those rows as a report. Opening Q_Inconsistencia drives the screen: its opened
 * signal runs carregaGrade, so every open refills the grid. That happens first from FormCreate,
 * inside the constructor, and again when TF_Erro closes and reopens the query before it decides
 * whether to show the form. The report does not read the grid: Relatorio walks the query a second
 * time and RelatorioBeforePrint adds the company and period that FormCreate stored. Both walks
 * move the query's current row.
 */
#include "module/U_ProcessarContabilizacaoInconsistencia.h"

#include "framework/U_Relatorio_Default.h"
#include "platform/i18n/FormatSettings.h"
#include "platform/report/Visualizacao.h"
#include "session/U_Rotinas_Sessao.h"
#include "platform/db/Query.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Icones.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

// Assigned by TF_Erro::contabilizacaoOnline after construction, not by the constructor here; the
// destructor sets it back to null.
TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {
// Pairs a field of Q_Inconsistencia with its heading. The order of the kColunas entries is the
// order of the grid's columns, for headings and cells alike.
struct Coluna {
    const char* campo;
    // Source text marked for translation; it is translated only when retranslate passes it to
    // tr(), so a language change can apply to it.
    const char* titulo;
};
// Grid columns: field and title.
constexpr Coluna kColunas[] = {
    {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Empresa")},
    {"DATA", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Data")},
    {"CHAVE", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Chave")},
    {"ESPECIE", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Espécie")},
    {"DOCUMENTO", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Documento")},
    {"DESCRICAO", QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Descrição")},
};
} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    resize(885, 560);

    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), 70);
    B_Imprime->setIcon(quaro::ui::icone(quaro::ui::Icone::Imprime));
    quaro::ui::connectGuarded(B_Imprime, &QToolButton::clicked, this, [this](bool) { B_ImprimeClick(); });

    cxGrid1 = new QTableView(clientArea());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1DBTableView1 = new QStandardItemModel(this);
    cxGrid1->setModel(cxGrid1DBTableView1);
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->setAlternatingRowColors(true);
    cxGrid1->setWordWrap(false);
    cxGrid1->verticalHeader()->hide();
    cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    clientLayout()->addWidget(cxGrid1, 1);
    cxGrid1Footer = new QLabel(clientArea());
    cxGrid1Footer->setObjectName(QStringLiteral("cxGrid1Footer"));
    cxGrid1Footer->setContentsMargins(6, 2, 6, 2);
    clientLayout()->addWidget(cxGrid1Footer);

    // The form is the parent, so the query is freed with it. DESCRICAO is the error text cut to
    // 250 characters for the grid; i.* still brings the whole DESCRICAO_ERRO, which the report
    // prints.
    Q_Inconsistencia = new quaro::db::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->setDatabaseName(QStringLiteral("Data_Base"));
    Q_Inconsistencia->setSql(QStringList{
        QStringLiteral("select i.*,"), QStringLiteral("substr(i.descricao_erro, 1, 250) descricao"),
        QStringLiteral("from quaro_fis.inconsistencia_contabilizacao i"), QStringLiteral("order by i.data,"),
        QStringLiteral("i.especie")});
    // Must be connected before FormCreate opens the query, or the first load would leave the grid
    // empty.
    connect(Q_Inconsistencia, &quaro::db::Query::opened, this, [this] { carregaGrade(); });

    retranslate_TF_ProcessarContabilizacaoInconsistencia();
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    // Whoever deletes the form, the global does not keep pointing at it. The comparison protects
    // the pointer if it already refers to another instance.
    if (F_ProcessarContabilizacaoInconsistencia == this) F_ProcessarContabilizacaoInconsistencia = nullptr;
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    // The texts for the report's header are taken once, when the form is created, and are not
    // refreshed when the query is reopened.
    sEmpresaContabil = GetNomeEmpresa(GetEmpresaAtual()).toUpper();
    const QString hoje = quaro::i18n::formatDate(GetDataHoraServidor());
    // The period is a single day: the server's current date stands on both sides of the " a ".
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
    Q_Inconsistencia->open();
}

void TF_ProcessarContabilizacaoInconsistencia::retranslate_TF_ProcessarContabilizacaoInconsistencia()
{
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    QStringList titulos;
    // The strings were marked under this class's name as context, which is the context tr()
    // searches here.
    for (const Coluna& c : kColunas) titulos << tr(c.titulo);
    cxGrid1DBTableView1->setHorizontalHeaderLabels(titulos);
}

void TF_ProcessarContabilizacaoInconsistencia::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate_TF_ProcessarContabilizacaoInconsistencia();
    TF_Single_Form5::changeEvent(event);
}

void TF_ProcessarContabilizacaoInconsistencia::carregaGrade()
{
    // Clears what an earlier open loaded, since the query is opened more than once. Removing rows
    // keeps the column headings, which clear() would drop.
    cxGrid1DBTableView1->removeRows(0, cxGrid1DBTableView1->rowCount());
    // Comes before the count is read, because fetchedCount bounds the loop and gives the total in
    // the footer.
    Q_Inconsistencia->fetchAll();
    const int n = Q_Inconsistencia->fetchedCount();
    for (int r = 0; r < n; ++r) {
        Q_Inconsistencia->moveTo(r);
        QList<QStandardItem*> linha;
        for (const Coluna& c : kColunas)
            linha << new QStandardItem(Q_Inconsistencia->fieldByName(QString::fromLatin1(c.campo)).displayText());
        // The model takes ownership of the items, so the later removeRows also frees them.
        cxGrid1DBTableView1->appendRow(linha);
    }
    // The loop ends on the last row, so the query goes back to the first one; with no rows there
    // is nothing to go back to.
    if (n > 0) Q_Inconsistencia->first();
    // Columns as wide as their values; the description takes the rest.
    cxGrid1->resizeColumnsToContents();
    // Footer "Total:,0": the row count with thousand separators.
    cxGrid1Footer->setText(tr("Total:") + quaro::i18n::formatThousands(n));
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(quaro::report::ReportSpec& relatorio)
{
    relatorio.headerFields = {{tr("Empresa:"), sEmpresaContabil}, {tr("Período:"), sPeriodoContabil}};
}

quaro::report::ReportSpec TF_ProcessarContabilizacaoInconsistencia::Relatorio()
{
    quaro::report::ReportSpec r;
    r.title = tr("Relação Inconsistências Contabilização");
    r.titleAlign = Qt::AlignRight;
    r.columns = {{tr("Empresa"), 45, Qt::AlignRight, false}, {tr("Data"), 55, Qt::AlignLeft, false},
                 {tr("Chave"), 80, Qt::AlignLeft, false},    {tr("Espécie"), 55, Qt::AlignLeft, false},
                 {tr("Documento"), 75, Qt::AlignLeft, false}, {tr("Descrição"), 0, Qt::AlignLeft, true}};
    // One field for each entry of r.columns, in the same order: the third, CHAVE, fills the
    // "Chave" column. A column added or moved in one list needs the same change in the other.
    const char* campos[] = {"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO"};
    Q_Inconsistencia->fetchAll();
    for (int row = 0; row < Q_Inconsistencia->fetchedCount(); ++row) {
        Q_Inconsistencia->moveTo(row);
        QStringList linha;
        for (const char* c : campos) linha << Q_Inconsistencia->fieldByName(QString::fromLatin1(c)).displayText();
        r.rows << linha;
    }
    r.footerLeft = QStringLiteral("Quaro - Sistemas Corporativos - RB");
    // The issue time comes from this machine's clock, while the period in the header comes from
    // the server's date.
    r.emissao = quaro::i18n::formatDateTime(QDateTime::currentDateTime());
    r.rotuloEmissao = tr("Emissão:") + QLatin1Char(' ');
    r.rotuloPagina = tr("Pag.:") + QLatin1Char(' ');
    // Called last, on a report that already has its columns, rows and footer; it replaces
    // headerFields as a whole.
    RelatorioBeforePrint(r);
    return r;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    // The layout is computed once and given to both the preview and its PDF action, so both work
    // from the same pages. The title passed along is the window's, not the heading printed in the
    // report.
    const quaro::report::Layout layout = quaro::report::layoutReport(Relatorio());
    const QString titulo = tr("Inconsistências Contábeis");
    quaro::report::visualizaRelatorio(layout, titulo, {quaro::framework::AcaoSalvaPdf(layout, titulo)}, this);
}

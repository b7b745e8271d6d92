/*
 * Turns a report description and a source of rows into a preview, a PDF or a CSV file. A derived
 * listing first creates its column bands, then adds columns, then calls Visualiza, which loads the
 * logo, reads the rows as text and paginates them. Printing and CSV share Dados for the values and
 * `campo` as the key, but CSV takes its columns from ColunasListagem, not from the printed bands.
 * The first-generation constructor supplies the page header and footer that listings adjust by
 * element name.
 */
#include "framework/U_Relatorio_Default.h"

#include "platform/db/Query.h"
#include "platform/i18n/FormatSettings.h"
#include "platform/report/Csv.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Icones.h"
#include "session/U_Rotinas_Sessao.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QSaveFile>

using namespace quaro::report;
using quaro::framework::ColunaGrade;

namespace {
Elemento rotulo(const QString& nome, const QString& texto, double left, double top, double fonte = 10)
{
    Elemento e = novoElemento(nome, TipoElemento::Rotulo, left, top);
    e.texto = texto;
    e.fonte = fonte;
    return e;
}

// A file name for `titulo` without the characters file systems refuse.
QString nomeDeArquivo(QString titulo)
{
    static const QString proibidos = QStringLiteral("/\\:*?\"<>|");
    // "Vendas A/B: 2" becomes "Vendas A_B_ 2". Control characters, those below 32, are replaced as
    // well, before the ends are trimmed.
    for (QChar& c : titulo)
        if (proibidos.contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    return titulo.trimmed();
}

QString falhaAoGravar(const QString& arquivo)
{
    return TRelatorioPadrao::tr("Não foi possível gravar o arquivo %1.").arg(QDir::toNativeSeparators(arquivo));
}
} // namespace

namespace quaro::framework {

// Both export actions ask for their file through this one function object. It is handed out by
// reference, so assigning to it replaces the dialog for both; an empty answer means the user
// cancelled.
PerguntaArquivo& perguntaArquivo()
{
    static PerguntaArquivo pergunta = [](QWidget* janela, const QString& titulo, const QString& sugestao,
                                         const QString& filtro) {
        return QFileDialog::getSaveFileName(janela, titulo, sugestao, filtro);
    };
    return pergunta;
}

AcaoVisualizacao AcaoSalvaPdf(const Layout& layout, const QString& titulo)
{
    // The layout is captured by copy, so the PDF holds the pages as they were paginated for the
    // preview, and the action does not depend on the report object.
    return {QStringLiteral("SalvaPdf"), TRelatorioPadrao::tr("Salvar como PDF..."),
            [layout, titulo](QWidget* janela) {
                const QString arquivo =
                    perguntaArquivo()(janela, TRelatorioPadrao::tr("Salvar como PDF"),
                                      QDir::home().filePath(nomeDeArquivo(titulo) + QStringLiteral(".pdf")),
                                      TRelatorioPadrao::tr("Documento PDF (*.pdf)"));
                if (!arquivo.isEmpty() && !salvaPdf(layout, arquivo)) quaro::ui::erro(falhaAoGravar(arquivo));
            },
            quaro::ui::icone(quaro::ui::Icone::Grava)};
}

} // namespace quaro::framework

TRelatorioPadrao::TRelatorioPadrao(QObject* parent) : QObject(parent) {}

void TRelatorioPadrao::CarregaLogotipo()
{
    Elemento& imagem = QRImage1();
    // The image's tag records that loading was tried. It is set before the attempt, so a second
    // Prepara does not ask again even when the first try failed.
    if (!imagem.habilitado || imagem.tag != 0) return;
    imagem.tag = 1;
    try {
        // A logo that is absent or raises an exception must not stop the report, which goes on
        // with an empty image.
        if (const std::optional<QPixmap> logo = GetLogotipoEmpresa()) Logotipo = logo->toImage();
    } catch (...) {
        Logotipo = QImage();
    }
}

DadosRelatorio TRelatorioPadrao::Dados()
{
    DadosRelatorio d;
    d.logo = Logotipo;
    d.emissao = quaro::i18n::formatDateTime(Emissao);
    // The item model is used only when there is no dataset. Its values are the display texts of
    // the top-level rows, keyed "#0", "#1" and so on.
    if (!DataSet && Modelo) {
        const QAbstractItemModel& m = *Modelo;
        for (int c = 0; c < m.columnCount(); ++c) d.campos << quaro::framework::campoDoModelo(c);
        for (int r = 0; r < m.rowCount(); ++r) {
            QStringList linha;
            for (int c = 0; c < m.columnCount(); ++c) linha << m.data(m.index(r, c), Qt::DisplayRole).toString();
            d.linhas << linha;
        }
        return d;
    }
    // A missing or closed dataset yields no fields and no rows, only the logo and the issue date.
    if (!DataSet || !DataSet->active()) return d;
    quaro::db::Query& q = *DataSet;
    // The loop below runs to fetchedCount, so without this call the report would stop at the rows
    // fetched so far.
    q.fetchAll();
    d.campos = q.fieldNames();
    for (int r = 0; r < q.fetchedCount(); ++r) {
        QStringList linha;
        // Values are formatted by their field, so print and CSV show the same text.
        for (int f = 0; f < q.fieldCount(); ++f) linha << q.fields(f).formatValue(q.valueAt(r, f));
        d.linhas << linha;
    }
    return d;
}

// The logo has to be loaded first, because Dados copies it into the data being paginated.
Layout TRelatorioPadrao::Prepara()
{
    CarregaLogotipo();
    return paginaRelatorio(Report, Dados());
}

bool TRelatorioPadrao::SalvaPdf(const QString& arquivo) { return salvaPdf(Prepara(), arquivo); }

void TRelatorioPadrao::Visualiza(QWidget* parent, const std::function<void(QPrintPreviewDialog&)>& preparada)
{
    // Paginated once for both the preview and the PDF action; changes to Report after this point
    // do not reach either.
    const Layout layout = Prepara();
    QList<AcaoVisualizacao> acoes{quaro::framework::AcaoSalvaPdf(layout, QRLabel1().texto)};
    if (!ColunasListagem.isEmpty()) {
        acoes << AcaoVisualizacao{QStringLiteral("ExportaCsv"), tr("Exportar para CSV..."),
                                  [this](QWidget* janela) {
                                      const QString arquivo = quaro::framework::perguntaArquivo()(
                                          janela, tr("Exportar para CSV"),
                                          QDir::home().filePath(nomeDeArquivo(QRLabel1().texto) + QStringLiteral(".csv")),
                                          tr("Planilha CSV (*.csv)"));
                                      if (!arquivo.isEmpty() && !ExportaCsv(arquivo)) quaro::ui::erro(falhaAoGravar(arquivo));
                                  },
                                  quaro::ui::icone(quaro::ui::Icone::Grava)};
    }
    visualizaRelatorio(layout, TituloVisualizacao.isEmpty() ? QRLabel1().texto : TituloVisualizacao, acoes, parent,
                       preparada);
}

// Must run once the page header and footer are in the list and before the first AdicionaColuna.
// Inserting at 1 and then at 2 turns {header, footer} into {header, column titles, detail,
// footer}.
void TRelatorioPadrao::CriaBandasDeColunas(double alturaTitulos, double alturaDetalhe)
{
    Banda colunas;
    colunas.nome = QStringLiteral("ColumnHeaderBand1");
    colunas.tipo = TipoBanda::CabecalhoColunas;
    colunas.altura = alturaTitulos;
    colunas.cor = QColor(0xC0, 0xC0, 0xC0);
    Banda detalhe;
    detalhe.nome = QStringLiteral("DetailBand1");
    detalhe.tipo = TipoBanda::Detalhe;
    detalhe.altura = alturaDetalhe;
    detalhe.cor = Qt::white;
    // Between the page header and the page footer.
    Report.bandas.insert(1, colunas);
    Report.bandas.insert(2, detalhe);
}

// Places a title and a data field one above the other, to the right of the columns already there,
// and returns false if the column does not fit even on a landscape page. The two column bands must
// exist already.
bool TRelatorioPadrao::AdicionaColuna(const ColunaGrade& coluna, Qt::Alignment alinhamentoTitulo,
                                      Qt::Alignment alinhamento)
{
    // Recorded before the fit is known, so a column too wide for the page is still exported to
    // CSV.
    ColunasListagem << coluna;
    Banda* cabecalho = Report.banda(TipoBanda::CabecalhoColunas);
    Banda* detalhe = Report.banda(TipoBanda::Detalhe);
    // The number keeps element names unique and is not given back when a column is dropped.
    const QString n = QString::number(++m_colunas);

    // The title starts 1 below the band's top and is 2 shorter than it: 16 high in a band of 18.
    Elemento titulo = novoElemento(QStringLiteral("QRLabel_Coluna") + n, TipoElemento::Rotulo, cabecalho->proximoLeft(), 1,
                                   coluna.largura, cabecalho->altura - 2);
    // Keeps the title at the grid column's width, which the data field below takes over.
    titulo.autoAjuste = false;
    titulo.texto = coluna.titulo;
    titulo.negrito = true;
    titulo.alinhamento = alinhamentoTitulo;
    Elemento dado = novoElemento(QStringLiteral("QRDBText_Coluna") + n, TipoElemento::TextoDado, titulo.left, 0,
                                 titulo.width, detalhe->altura);
    dado.campo = coluna.campo;
    dado.alinhamento = alinhamento;
    dado.fonte = FonteDetalhe;
    cabecalho->elementos << titulo;
    detalhe->elementos << dado;

    // The first column to pass the right edge turns the page to landscape, once per report. The
    // footer's right-hand elements then move along by 328, so a label at 435 goes to 763; names
    // the footer lacks are skipped.
    if (Report.larguraBanda() < dado.direita() && !Report.paisagem) {
        Report.paisagem = true;
        for (const char* nome : {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"})
            if (Elemento* e = Report.elemento(QString::fromLatin1(nome))) e->left += 328;
    }
    // The width is asked again because the page may just have turned. A column that still does not
    // fit is taken out of both bands, which keeps titles and data paired, while the page stays
    // landscape.
    if (Report.larguraBanda() < dado.direita()) {
        cabecalho->elementos.removeLast();
        detalhe->elementos.removeLast();
        return false;
    }
    return true;
}

QStringList TRelatorioPadrao::LinhasCsv()
{
    const DadosRelatorio d = Dados();
    QList<qsizetype> posicoes;
    QStringList titulos;
    for (const ColunaGrade& c : ColunasListagem) {
        titulos << c.titulo;
        // Looked up once per column, as the listing's order can differ from the source's: for
        // fields A, B, C and columns C, A the positions are 2 and 0.
        posicoes << d.indice(c.campo);
    }
    QStringList linhas{quaro::report::linhaCsv(titulos)};
    for (const QStringList& linha : d.linhas) {
        QStringList valores;
        // value() gives an empty text for a position outside the row, so later cells stay under
        // their own titles.
        for (qsizetype p : posicoes) valores << linha.value(p);
        linhas << quaro::report::linhaCsv(valores);
    }
    return linhas;
}

QString TRelatorioPadrao::TextoCsv()
{
    QString texto;
    // Each line ends in CR LF, the last one included.
    for (const QString& l : LinhasCsv()) texto += l + QStringLiteral("\r\n");
    return texto;
}

bool TRelatorioPadrao::ExportaCsv(const QString& arquivo)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves an existing file as it was.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = quaro::report::arquivoCsv(LinhasCsv());
    return f.write(bytes) == bytes.size() && f.commit();
}

// ---- first generation ----------------------------------------------------------------------------

TF_Relatorio_Default::TF_Relatorio_Default(QObject* parent) : TRelatorioPadrao(parent)
{
    // Derived reports, AdicionaColuna and the QRLabel1 and QRImage1 accessors reach these bands
    // and elements by name, so renaming one here means changing those lookups too.
    setObjectName(QStringLiteral("F_Relatorio_Default"));
    Banda QRBand2;
    QRBand2.nome = QStringLiteral("QRBand2");
    QRBand2.tipo = TipoBanda::CabecalhoPagina;
    QRBand2.altura = 56;
    QRBand2.elementos << novoElemento(QStringLiteral("QRImage1"), TipoElemento::Imagem, 2, 2, 146, 47);
    Elemento titulo = rotulo(QStringLiteral("QRLabel1"), tr("Título do Relatório"), 0, 12, 14);
    titulo.alinhamento = Qt::AlignRight;
    titulo.alinhaNaBanda = true;
    titulo.height = 24;
    QRBand2.elementos << titulo;
    Elemento linha = novoElemento(QStringLiteral("QRShape1"), TipoElemento::Linha, 0, 49, 0, 1);
    linha.alinhaNaBanda = true;
    QRBand2.elementos << linha;

    Banda QRBand4;
    QRBand4.nome = QStringLiteral("QRBand4");
    QRBand4.tipo = TipoBanda::RodapePagina;
    QRBand4.altura = 34;
    Elemento topo = novoElemento(QStringLiteral("QRShape2"), TipoElemento::Linha, 0, 0, 0, 1);
    topo.alinhaNaBanda = true;
    QRBand4.elementos << topo;
    QRBand4.elementos << rotulo(QStringLiteral("QRLabel4"), QStringLiteral("QUARO - Sistemas Corporativos"), 0, 8);
    QRBand4.elementos << rotulo(QStringLiteral("QRLabel5"), tr("Emissão:"), 425, 8);
    Elemento data = novoElemento(QStringLiteral("QRSysData1"), TipoElemento::DataHora, 484, 8, 120);
    data.fonte = 8;   // date and time fit between "Emissão:" and "Página:"
    QRBand4.elementos << data;
    QRBand4.elementos << rotulo(QStringLiteral("QRLabel6"), tr("Página:"), 632, 8);
    Elemento pagina = novoElemento(QStringLiteral("QRSysData2"), TipoElemento::NumeroPagina, 688, 8, 30);
    pagina.alinhamento = Qt::AlignRight;
    pagina.alinhaNaBanda = true;
    QRBand4.elementos << pagina;

    // The bands are stored only when complete, header first, which is the order
    // CriaBandasDeColunas counts on for its positions.
    Report.bandas = {QRBand2, QRBand4};
    Report.imprimeSeVazio = false;
}

/*
 * Turns a report of positioned bands and its rows into pages of fills, lines, images and texts
 * measured in points. paginaRelatorio works in report units from the top left margin corner and
 * converts to points only when it stores an item. Each page starts with the header bands and gets
 * its footer at once; detail bands then fill the space between, one per row, and a new page begins
 * when the next one does not fit.
 */
#include "platform/report/Bandas.h"

#include <QFontMetricsF>
#include <QHash>
#include <cmath>

namespace quaro::report {

namespace {
constexpr double kUnidadesPorMm = 96.0 / 25.4;
constexpr double kPontosPorMm = 72.0 / 25.4;

// Width in report units: the font is measured in points, so an advance of 75 gives 75 / 0.75 + 2 =
// 102 units. It uses the same reportFont as the painting, so the measured and the drawn text
// agree.
double larguraTexto(const QString& texto, const Elemento& e)
{
    return QFontMetricsF(reportFont(e.fonte, e.negrito, e.familia)).horizontalAdvance(texto) / kPontosPorUnidade + 2;
}
} // namespace

Elemento novoElemento(const QString& nome, TipoElemento tipo, double left, double top, double width, double height)
{
    Elemento e;
    e.nome = nome;
    e.tipo = tipo;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    e.autoAjuste = tipo == TipoElemento::Rotulo || tipo == TipoElemento::DataHora;
    return e;
}

// The first element of that name wins. The pointer leads into the list, so adding or removing
// elements can invalidate it.
Elemento* Banda::elemento(const QString& nome)
{
    for (Elemento& e : elementos)
        if (e.nome == nome) return &e;
    return nullptr;
}

const Elemento* Banda::elemento(const QString& nome) const { return const_cast<Banda*>(this)->elemento(nome); }

// Uses the stored widths, not the measured ones: a label at left 1 with width 0 puts the next
// element at 11, however long its text is.
double Banda::proximoLeft() const
{
    if (elementos.isEmpty()) return 1;
    double direita = 0;
    for (const Elemento& e : elementos) direita = std::max(direita, e.direita());
    return direita + 10;
}

Banda* RelatorioBandas::banda(TipoBanda tipo)
{
    for (Banda& b : bandas)
        if (b.tipo == tipo) return &b;
    return nullptr;
}

const Banda* RelatorioBandas::banda(TipoBanda tipo) const { return const_cast<RelatorioBandas*>(this)->banda(tipo); }

Banda* RelatorioBandas::banda(const QString& nome)
{
    for (Banda& b : bandas)
        if (b.nome == nome) return &b;
    return nullptr;
}

Elemento* RelatorioBandas::elemento(const QString& nome)
{
    for (Banda& b : bandas)
        if (Elemento* e = b.elemento(nome)) return e;
    return nullptr;
}

double RelatorioBandas::larguraBanda() const
{
    QSizeF mm = papel.size(QPageSize::Millimeter);
    return std::round(((paisagem ? mm.height() : mm.width()) - 2 * margemMm) * kUnidadesPorMm);
}

double RelatorioBandas::alturaUtil() const
{
    QSizeF mm = papel.size(QPageSize::Millimeter);
    // Rounded down so that the body cannot pass the bottom margin: portrait A4 gives 277 mm, or
    // 1046.9 units, and so 1046.
    return std::floor(((paisagem ? mm.width() : mm.height()) - 2 * margemMm) * kUnidadesPorMm);
}

qsizetype DadosRelatorio::indice(const QString& campo) const
{
    const QString procurado = campo.toCaseFolded();
    for (qsizetype i = 0; i < campos.size(); ++i)
        if (campos.at(i).toCaseFolded() == procurado) return i;
    return -1;
}

Layout paginaRelatorio(const RelatorioBandas& r, const DadosRelatorio& dados)
{
    Layout out;
    QSizeF papel = r.papel.size(QPageSize::Point);
    if (r.paisagem) papel.transpose();
    out.paper = papel;
    // The result then has a paper size but no pages.
    if (dados.linhas.isEmpty() && !r.imprimeSeVazio) return out;

    const double margem = r.margemMm * kPontosPorMm;
    const double largura = r.larguraBanda();
    const Banda* cabecalho = r.banda(TipoBanda::CabecalhoPagina);
    const Banda* colunas = r.banda(TipoBanda::CabecalhoColunas);
    const Banda* detalhe = r.banda(TipoBanda::Detalhe);
    const Banda* rodape = r.banda(TipoBanda::RodapePagina);
    // A disabled band counts as absent: it prints nothing and takes no height.
    auto ativa = [](const Banda* b) { return b && b->habilitada ? b : nullptr; };
    cabecalho = ativa(cabecalho);
    colunas = ativa(colunas);
    detalhe = ativa(detalhe);
    rodape = ativa(rodape);
    const double alturaRodape = rodape ? rodape->altura : 0;
    // Each data text's field, looked up once rather than on every row.
    QHash<QString, qsizetype> colunaDoCampo;
    if (detalhe)
        for (const Elemento& e : detalhe->elementos)
            if (e.tipo == TipoElemento::TextoDado) colunaDoCampo.insert(e.campo, dados.indice(e.campo));
    const double fimCorpo = r.alturaUtil() - alturaRodape;   // units from the top margin

    // One band at y (units from the top margin) of page `pagina`; row -1 outside the detail.
    auto imprime = [&](Page& page, const Banda& b, double y, int linha, int pagina) {
        const auto pt = [&](double x, double yy) { return QPointF(margem + x * kPontosPorUnidade, margem + yy * kPontosPorUnidade); };
        const QRectF faixa(pt(0, y), pt(largura, y + b.altura));
        if (b.cor.isValid() && b.cor != Qt::white) page.fills << FillItem{faixa, b.cor};
        if (b.linhaNoTopo) page.lines << QLineF(faixa.topLeft(), faixa.topRight());
        for (const Elemento& e : b.elementos) {
            if (!e.habilitado) continue;
            QString texto;
            switch (e.tipo) {
            case TipoElemento::Rotulo: texto = e.texto; break;
            case TipoElemento::TextoDado: {
                const auto achado = colunaDoCampo.constFind(e.campo);
                const qsizetype i = achado != colunaDoCampo.cend() ? *achado : dados.indice(e.campo);
                // Data texts outside the detail band, unknown fields and rows shorter than the
                // field list all give an empty text.
                texto = linha >= 0 && i >= 0 ? dados.linhas.at(linha).value(i) : QString();
                break;
            }
            case TipoElemento::DataHora: texto = dados.emissao; break;
            case TipoElemento::NumeroPagina: texto = QString::number(pagina); break;
            case TipoElemento::Linha: {
                // The line runs through the middle of the element's height, so top 0 and height 17
                // put it 8.5 units below the band's top.
                const double yy = y + e.top + e.height / 2;
                page.lines << QLineF(pt(e.left, yy), pt(e.alinhaNaBanda ? largura : e.direita(), yy));
                continue;
            }
            case TipoElemento::Imagem:
                if (!dados.logo.isNull())
                    page.images << ImageItem{QRectF(pt(e.left, y + e.top), pt(e.direita(), y + e.top + e.height)), dados.logo};
                continue;
            }
            // The stored width is a minimum: a text needing 102 units widens an element of 80,
            // while a shorter one leaves it at 80.
            double w = e.autoAjuste ? std::max(e.width, larguraTexto(texto, e)) : e.width;
            double x = e.left;
            // The element's left is ignored here. With a band of 718 units and a width of 102,
            // right alignment gives x = 616 and centring gives 308.
            if (e.alinhaNaBanda) {
                if (e.alinhamento & Qt::AlignRight) x = largura - w;
                else if (e.alinhamento & Qt::AlignHCenter) x = (largura - w) / 2;
                else x = 0;
            }
            const QRectF rect(pt(x, y + e.top), pt(x + w, y + e.top + e.height));
            page.texts << TextItem{rect, texto, int((e.alinhamento & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter),
                                   e.negrito, e.fonte, e.familia};
        }
    };

    double y = 0;
    auto novaPagina = [&] {
        out.pages << Page{};
        Page& page = out.pages.last();
        const int numero = int(out.pages.size());
        y = 0;
        if (cabecalho) { imprime(page, *cabecalho, y, -1, numero); y += cabecalho->altura; }
        if (colunas) { imprime(page, *colunas, y, -1, numero); y += colunas->altura; }
        // The footer sits at the end of the body and leaves y alone, so the rows still start right
        // below the headers.
        if (rodape) imprime(page, *rodape, fimCorpo, -1, numero);
    };

    novaPagina();
    const double inicioCorpo = y;
    if (detalhe) {
        for (int i = 0; i < dados.linhas.size(); ++i) {
            // With 100 units of headers, a body ending at 1026 and a detail of 20, 46 rows fit and
            // the 47th opens a new page. The second test keeps a band taller than the whole body
            // from leaving a page without rows before it.
            if (y + detalhe->altura > fimCorpo && y > inicioCorpo) novaPagina();
            // Taken again for each row, since adding a page may move the list's storage.
            Page& page = out.pages.last();
            imprime(page, *detalhe, y, i, int(out.pages.size()));
            // rows and rowRects grow together: the same index gives a row's number and its place
            // on the page.
            page.rows << i;
            page.rowRects << QRectF(margem, margem + y * kPontosPorUnidade, largura * kPontosPorUnidade,
                                    detalhe->altura * kPontosPorUnidade);
            y += detalhe->altura;
        }
    }
    return out;
}

} // namespace quaro::report

#pragma once
// Report of positioned bands: a page header, a column header, one detail band per row of data and
// a page footer, each band holding elements placed at fixed positions (labels, data texts, the
// date and time of issue, the page number, lines and a picture). Positions are in report units of
// 1/96 inch, measured from the band's top-left corner inside the page margins, as the listings
// are designed. paginaRelatorio() lays the pages out as plain geometry (BandedReport.h's Layout,
// in points), so the result can be checked without a printer and is painted by the same code.
#include "platform/report/BandedReport.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPageSize>
#include <QString>
#include <QStringList>

namespace quaro::report {

// Points per report unit.
constexpr double kPontosPorUnidade = 72.0 / 96.0;
// The listings were designed for Arial; Liberation Sans has its metrics.
inline const QString kFamiliaListagens = QStringLiteral("Liberation Sans");

enum class TipoBanda { CabecalhoPagina, CabecalhoColunas, Detalhe, RodapePagina };
enum class TipoElemento { Rotulo, TextoDado, DataHora, NumeroPagina, Linha, Imagem };

struct Elemento {
    QString nome;
    TipoElemento tipo = TipoElemento::Rotulo;
    double left = 0, top = 0, width = 0, height = 17;
    QString texto;                   // labels
    QString campo;                   // data texts: the field shown
    Qt::Alignment alinhamento = Qt::AlignLeft;
    bool alinhaNaBanda = false;      // placed against the band's edge named by the alignment
    bool autoAjuste = false;         // the width follows the text
    double fonte = 10;               // points
    QString familia = kFamiliaListagens;
    bool negrito = false;
    bool habilitado = true;
    int tag = 0;

    double direita() const { return left + width; }
};

// An element at a place; labels and the date and time follow their text's width.
Elemento novoElemento(const QString& nome, TipoElemento tipo, double left, double top, double width = 0,
                      double height = 17);

struct Banda {
    QString nome;
    TipoBanda tipo = TipoBanda::Detalhe;
    double altura = 0;
    QColor cor;                      // invalid: transparent
    bool linhaNoTopo = false;        // framed by a line on its top
    bool habilitada = true;
    QList<Elemento> elementos;

    Elemento* elemento(const QString& nome);
    const Elemento* elemento(const QString& nome) const;
    // Where a new element goes: 10 units right of the right-most element, 1 on an empty band.
    double proximoLeft() const;
};

struct RelatorioBandas {
    QPageSize papel = QPageSize(QPageSize::A4);
    bool paisagem = false;
    double margemMm = 10;            // all four sides
    bool imprimeSeVazio = false;     // without rows: header and footer only, or nothing at all
    QList<Banda> bandas;

    Banda* banda(TipoBanda tipo);
    const Banda* banda(TipoBanda tipo) const;
    Banda* banda(const QString& nome);
    Elemento* elemento(const QString& nome);   // on any band
    // Width of the bands (the page between its margins), in units: 718 in portrait A4, 1047 in
    // landscape.
    double larguraBanda() const;
    double alturaUtil() const;
};

// What the report prints: the rows (display texts by field name), the logo and the issue time.
struct DadosRelatorio {
    QStringList campos;
    QList<QStringList> linhas;
    QImage logo;
    QString emissao;

    // Where a field is among `campos`: names match without regard to letter case, as the data
    // layer matches them (a grid declares "CODIGO_EMPRESA", the server answers "codigo_empresa").
    // -1 when the report has no such field.
    qsizetype indice(const QString& campo) const;
};

Layout paginaRelatorio(const RelatorioBandas& relatorio, const DadosRelatorio& dados);

} // namespace quaro::report

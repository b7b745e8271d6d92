/*
 * Lays out the fixed frame of a generation 5 report: the constructor builds a page header and a
 * page footer as local bands, fills them with named elements and hands both to the inherited
 * Report. Neither is a detail band, so this layout alone prints no rows. QRLabel1 and QRImage1
 * must keep their names, because the base accessors look them up by name and dereference the
 * result unchecked.
 */
#include "framework/U_Relatorio_Default5.h"

using namespace quaro::report;

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject* parent) : TRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("F_Relatorio_Default5"));
    TituloVisualizacao = tr("Visualização");

    Banda QRBand2;
    QRBand2.nome = QStringLiteral("QRBand2");
    QRBand2.tipo = TipoBanda::CabecalhoPagina;
    QRBand2.altura = 56;
    Elemento titulo = novoElemento(QStringLiteral("QRLabel1"), TipoElemento::Rotulo, 0, 26, 0, 24);
    titulo.texto = tr("Título do Relatório");
    titulo.fonte = 14;
    titulo.alinhamento = Qt::AlignRight;
    titulo.alinhaNaBanda = true;
    QRBand2.elementos << titulo;
    QRBand2.elementos << novoElemento(QStringLiteral("QRImage1"), TipoElemento::Imagem, 4, 2, 145, 47);
    // The rule starts where the logo ends, 2 + 47 = 49, so a taller logo needs this position
    // changed too.
    Elemento linha = novoElemento(QStringLiteral("QRShape2"), TipoElemento::Linha, 0, 49, 0, 1);
    linha.alinhaNaBanda = true;
    QRBand2.elementos << linha;

    Banda QRBand4;
    QRBand4.nome = QStringLiteral("QRBand4");
    QRBand4.tipo = TipoBanda::RodapePagina;
    QRBand4.altura = 33;
    Elemento produto = novoElemento(QStringLiteral("QRLabel4"), TipoElemento::Rotulo, 0, 8, 0);
    produto.texto = QStringLiteral(" QUARO - Sistemas Corporativos");
    produto.alinhaNaBanda = true;
    QRBand4.elementos << produto;
    Elemento emissao = novoElemento(QStringLiteral("QRLabel5"), TipoElemento::Rotulo, 388, 8, 0);
    emissao.texto = tr("Emissão:");
    QRBand4.elementos << emissao;
    Elemento data = novoElemento(QStringLiteral("QRSysData1"), TipoElemento::DataHora, 446, 8, 68);
    data.fonte = 8;   // date and time fit between "Emissão:" and "Página:"
    QRBand4.elementos << data;
    Elemento pagina = novoElemento(QStringLiteral("QRLabel6"), TipoElemento::Rotulo, 624, 8, 0);
    pagina.texto = tr("Página:");
    QRBand4.elementos << pagina;
    // Ends flush with the portrait band: 672 + 46 = 718.
    Elemento numero = novoElemento(QStringLiteral("QRSysData2"), TipoElemento::NumeroPagina, 672, 8, 46);
    numero.alinhamento = Qt::AlignRight;
    numero.alinhaNaBanda = true;
    QRBand4.elementos << numero;
    Elemento rodape = novoElemento(QStringLiteral("ShapeRodape"), TipoElemento::Linha, 0, 4, 0, 1);
    rodape.alinhaNaBanda = true;
    QRBand4.elementos << rodape;

    // The bands are copied here; later changes must go through Report, not these locals.
    Report.bandas = {QRBand2, QRBand4};
    Report.imprimeSeVazio = true;
}

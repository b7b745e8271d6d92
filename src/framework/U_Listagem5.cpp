/*
 * Builds listings whose alignment follows the type of each column's field instead of the alignment
 * the grid shows. The public CriaRelatorio methods differ only in the two flags they pass to Cria,
 * which reads the grid, keeps its dataset or item model for printing and adds the columns. The
 * column bands come from the constructor, so they exist before Cria runs.
 */
#include "framework/U_Listagem5.h"

#include "platform/ui/DBGrid.h"

using namespace quaro::report;
using quaro::db::DataType;

namespace {
// Generation 5 aligns by the type of the bound field: from a data grid only numbers go right;
// from the views also texts and dates do.
Qt::Alignment alinhamento(DataType tipo, bool regraDasVisoes)
{
    // A DateTime column, for example, goes left from a data grid but right from a view. Unknown,
    // the type of a column without an open dataset, goes left under both rules.
    const bool numero = tipo == DataType::Integer || tipo == DataType::Float;
    const bool direita = numero || (regraDasVisoes && (tipo == DataType::String || tipo == DataType::DateTime));
    return direita ? Qt::AlignRight : Qt::AlignLeft;
}
} // namespace

TF_Listagem5::TF_Listagem5(QObject* parent) : TF_Relatorio_Default5(parent)
{
    setObjectName(QStringLiteral("F_Listagem5"));
    FonteDetalhe = 10;

    Report.banda(QStringLiteral("QRBand2"))->altura = 66;
    QRLabel1().top = 40;
    QRImage1().height = 61;
    Report.elemento(QStringLiteral("QRShape2"))->habilitado = false;

    Banda& rodape = *Report.banda(QStringLiteral("QRBand4"));
    rodape.linhaNoTopo = true;
    for (Elemento& e : rodape.elementos) e.top = 4;
    Report.elemento(QStringLiteral("QRLabel5"))->left = 393;
    Report.elemento(QStringLiteral("QRSysData1"))->left = 451;
    Report.elemento(QStringLiteral("ShapeRodape"))->habilitado = false;

    CriaBandasDeColunas(20, 17);
}

void TF_Listagem5::Cria(QAbstractItemView* grade, bool somenteVisiveis, bool regraDasVisoes)
{
    const quaro::framework::LeituraGrade leitura = quaro::framework::LeGrade(grade);
    DataSet = leitura.dataset;
    Modelo = leitura.modelo;
    // With neither source no column is added, and Visualiza then offers no CSV export.
    if (!DataSet && !Modelo) return;
    for (const quaro::framework::ColunaGrade& c : leitura.colunas) {
        if (somenteVisiveis && !c.visivel) continue;
        const Qt::Alignment a = alinhamento(c.tipo, regraDasVisoes);
        AdicionaColuna(c, a, a);
    }
}

void TF_Listagem5::CriaRelatorio(quaro::ui::DBGrid* Grid) { Cria(Grid, false, false); }

void TF_Listagem5::CriaRelatorioTV(QAbstractItemView* cxGridTV) { Cria(cxGridTV, false, true); }

void TF_Listagem5::CriaRelatorioBDTV(QAbstractItemView* cxGridBDTV) { Cria(cxGridBDTV, true, true); }

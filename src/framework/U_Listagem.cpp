/*
 * Lays out a plain grid listing on the inherited page and decides, for each print request, which
 * listing class builds it. The constructor reshapes the inherited bands and adds the column bands;
 * CriaRelatorio then fills these from the grid. The title has to be set before Visualiza, which
 * paginates the report straight away.
 */
#include "framework/U_Listagem.h"

#include "framework/ListagemIntf.h"
#include "framework/U_Listagem5.h"
#include "platform/ui/DBGrid.h"

using namespace quaro::report;

TF_Listagem::TF_Listagem(QObject* parent) : TF_Relatorio_Default(parent)
{
    setObjectName(QStringLiteral("F_Listagem"));
    FonteDetalhe = 9;

    Banda& cabecalho = *Report.banda(QStringLiteral("QRBand2"));
    cabecalho.altura = 49;
    QRImage1().height = 41;
    Report.elemento(QStringLiteral("QRShape1"))->habilitado = false;

    Banda& rodape = *Report.banda(QStringLiteral("QRBand4"));
    rodape.linhaNoTopo = true;
    Report.elemento(QStringLiteral("QRShape2"))->habilitado = false;
    Report.elemento(QStringLiteral("QRLabel4"))->left = -2;
    Report.elemento(QStringLiteral("QRLabel5"))->left = 435;
    // The date is 120 wide in the base class, so from 496 it ends at 616, short of the page label
    // at 624.
    Report.elemento(QStringLiteral("QRSysData1"))->left = 496;
    Report.elemento(QStringLiteral("QRLabel6"))->left = 624;
    Elemento& pagina = *Report.elemento(QStringLiteral("QRSysData2"));
    pagina.left = 676;
    pagina.width = 42;
    pagina.alinhaNaBanda = false;

    // Comes last because inserting bands may move the existing ones in memory, after which
    // cabecalho, rodape and pagina could no longer be used.
    CriaBandasDeColunas(18, 14);
}

void TF_Listagem::CriaRelatorio(quaro::ui::DBGrid* Grid)
{
    const quaro::framework::LeituraGrade grade = quaro::framework::LeGrade(Grid);
    DataSet = grade.dataset;
    Modelo = grade.modelo;
    if (!DataSet && !Modelo) return;
    for (const quaro::framework::ColunaGrade& c : grade.colunas)
        if (c.visivel) AdicionaColuna(c, c.alinhamentoTitulo, c.alinhamento);
}

namespace quaro::framework {
void RegistraListagens()
{
    setImprimeListagem([](TipoGridListagem tipo, QAbstractItemView* grade, const QString& titulo) {
        if (tipo == TipoGridListagem::Grid) {
            // The listing lives only for this call, and the preview's CSV action keeps a pointer
            // to it.
            TF_Listagem listagem;
            if (auto* g = qobject_cast<quaro::ui::DBGrid*>(grade)) listagem.CriaRelatorio(g);
            listagem.QRLabel1().texto = titulo;
            listagem.Visualiza();
            return;
        }
        TF_Listagem5 listagem;
        if (tipo == TipoGridListagem::TableView) listagem.CriaRelatorioTV(grade);
        else listagem.CriaRelatorioBDTV(grade);
        listagem.QRLabel1().texto = titulo;
        listagem.Visualiza();
    });
}
} // namespace quaro::framework

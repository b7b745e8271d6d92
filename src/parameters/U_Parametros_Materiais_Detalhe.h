#pragma once
// TF_Parametros_Materiais_Detalhe: the editor of one company's parameter record, opened modally
// by the list screen TF_Parametros_Materiais on its dataset Q_Parametros (New, Change, Delete go
// through the base detail form's NovoRegistro, AlteraRegistro and ExcluiRegistro). The list
// screen creates the one instance and owns it; the editor's controls bind to the list screen's
// data source DS_Parametros, so the editor edits the list's current row in place.
//
// The pages are declared in the U_Parametros_Materiais_Detalhe*.ui files; each data-aware
// control names its column there (and its data source when it is not DS_Parametros). This file
// keeps the datasets, the opening sequence, the company choice, the save and the handlers.
#include "framework/C_DetailGrid2.h"
#include "platform/ui/PageBinder.h"

#include <QPointer>
#include <QVariant>
#include <memory>

class QTabWidget;
namespace quaro::db { class Query; class UpdateSQL; }
namespace quaro::ui { class DataSource; class DBLookupComboBox; }

namespace Ui {
class Corpo_Parametros_Materiais_Detalhe;
class Pagina_Geral;
class Pagina_TipoMovimentacao;
class Pagina_CustoMedio;
class Pagina_Alcada;
class Pagina_Requisicoes;
class Pagina_NotaEnergia;
class Pagina_NormativaBRC;
class Pagina_Compras;
class Pagina_Devolucao;
class Pagina_DIFAL;
} // namespace Ui

class TF_Parametros_Materiais_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Parametros_Materiais_Detalhe(QWidget* parent = nullptr);
    ~TF_Parametros_Materiais_Detalhe() override;

    // The list screen's data source (set by the list screen right after creating the editor).
    QPointer<quaro::ui::DataSource> DS_Parametros;

    // Datasets of the form (all on "Data_Base").
    quaro::db::Query* Q_Empresa = nullptr;
    quaro::ui::DataSource* DS_Empresa = nullptr;
    quaro::db::Query* qryTipoLigacao = nullptr;
    quaro::ui::DataSource* dsTipoLigacao = nullptr;
    quaro::db::Query* qryGrupoTensao = nullptr;
    quaro::ui::DataSource* dsGrupoTensao = nullptr;
    quaro::db::Query* Q_CONFIG_QUARO = nullptr;
    quaro::ui::DataSource* dsCONFIG_QUARO = nullptr;
    quaro::db::UpdateSQL* upd_CONFIG_QUARO = nullptr;
    quaro::db::Query* Q_Participantes = nullptr;
    quaro::ui::DataSource* dsParticipantes = nullptr;
    quaro::db::Query* Q_Confirmacao = nullptr;
    quaro::db::Query* Q_Compras_Usuarios = nullptr;
    quaro::ui::DataSource* dsCompras_Usuarios = nullptr;
    quaro::db::Query* Q_MaterialSaidaCodBarras = nullptr;
    quaro::ui::DataSource* DS_MaterialSaidaCodBarras = nullptr;
    quaro::db::Query* Q_TipoCodBarras = nullptr;
    quaro::ui::DataSource* DS_TipoCodBarras = nullptr;
    quaro::db::Query* Q_MateriaisBRC = nullptr;
    quaro::ui::DataSource* dsMateriaisBRC = nullptr;
    quaro::db::UpdateSQL* upd_MateriaisBRC = nullptr;
    quaro::db::Query* Q_DevolucaoFinanceiraDefault = nullptr;
    quaro::ui::DataSource* DS_DevolucaoFinanceiraDefault = nullptr;
    quaro::db::Query* Q_DevolucaoFinanceiraDefaultMP = nullptr;
    quaro::ui::DataSource* DS_DevolucaoFinanceiraDefaultMP = nullptr;

    // The body and the declared pages.
    std::unique_ptr<Ui::Corpo_Parametros_Materiais_Detalhe> Corpo;
    std::unique_ptr<Ui::Pagina_Geral> Geral;
    std::unique_ptr<Ui::Pagina_TipoMovimentacao> TipoMovimentacao;
    std::unique_ptr<Ui::Pagina_CustoMedio> CustoMedio;
    std::unique_ptr<Ui::Pagina_Alcada> Alcada;
    std::unique_ptr<Ui::Pagina_Requisicoes> Requisicoes;
    std::unique_ptr<Ui::Pagina_NotaEnergia> NotaEnergia;
    std::unique_ptr<Ui::Pagina_NormativaBRC> NormativaBRC;
    std::unique_ptr<Ui::Pagina_Compras> Compras;
    std::unique_ptr<Ui::Pagina_Devolucao> Devolucao;
    std::unique_ptr<Ui::Pagina_DIFAL> DIFAL;
    QTabWidget* PageControl1 = nullptr;
    quaro::ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;
    // The pages of PageControl1 (each inside a scroll area of the page control).
    QWidget* TabSheet1 = nullptr;        // "Geral"
    QWidget* TabSheet2 = nullptr;        // "Tipo Movimentação Estoque"
    QWidget* TabSheet3 = nullptr;        // "Custo Médio"
    QWidget* TabSheet4 = nullptr;        // "Alçada"
    QWidget* tbRequisicoes = nullptr;
    QWidget* tbNotaEnergia = nullptr;
    QWidget* tbNomativaBRC = nullptr;
    QWidget* Compra = nullptr;
    QWidget* tabDevolucao = nullptr;
    QWidget* TbS_DIFAL = nullptr;

    // Which source and which list dataset each declared control names.
    quaro::ui::PageBinder Ligacoes;

    // Set at every opening; read by the DIFAL lookups. 1 = the installation uses a unified chart
    // of accounts (0 when the configuration has no such value).
    int plano_contas_unificado = 0;
    bool ValidaObjetoCustoDaContaContabil = true;

    // The company combo's key value: the chosen company, -1 when none is shown.
    QVariant ChaveEmpresa() const;

    // Handlers.
    void DBLookupComboBox1CloseUp();
    void PageControl1Change();
    void CompraShow();
    void Label26Click();
    void sbPesquisaUserNameClick();

    // Rules of the opening sequence that belong to the dependent controls, the financial-return
    // options and the coded-field lookups; each is filled where its rule is written. Until then
    // the controls they govern stay as declared.
    void DBCheckBox3Click() {}
    void DBCheckBox6Click() {}
    void chbUtilizaNotifyFollowUPClick() {}
    void chbUtilizaProcessoWEBClick() {}
    void dbcMonitorarProcessoCompraClick() {}
    void rdgPercentualClick() {}
    void HabilitaAdiantamento(bool) {}
    void HabilitaTituloReceber(bool) {}
    void HabilitaTipoBaixa(bool) {}
    void HabilitaOcorrencia(bool) {}
    void AtualizaDevolucaoFinanceiraDefault(const QVariant&, const QVariant&) {}
    void ckbGerarReservaMateriaisExecucaoPreventivasClick() {}
    void chkUtilizaBRCClick() {}
    void ckbEnviaItensRecepcionadosControleQualidadeClick() {}
    void HabilitaTituloPagarDifal(bool) {}
    void RdG_BuscaTipoImpostoDifalClick() {}
    void HabilitaLeituraCodBarras(bool) {}
    void DBEUsuarioSolicitacaoAutomaticaExit(QObject*) {}
    void Q_CONFIG_QUAROBeforePost(quaro::db::Query&) {}
    void Q_CONFIG_QUAROAfterPost(quaro::db::Query& DataSet);

    void Grava() override;

    // Materials with mandatory barcode reading (U_Parametros_Materiais_Detalhe_CodBarras.cpp) and
    // the BRC product line of each material group (U_Parametros_Materiais_Detalhe_BRC.cpp).
    // Columns of grd_MateriaisLeituraCodBarrasObrigatorio: 0 "Código", 1 "Tipo Código Barras"
    // (the kind drop-down), 2 "Material".
    quaro::db::UpdateSQL* UP_MaterialSaidaCodBarras = nullptr;
    void PreparaMateriaisLeituraCodBarras();
    void btnIncluiMaterialLeituraCodBarrasObrigatorioClick();
    void btnExcluiMaterialLeituraCodBarrasObrigatorioClick();
    // The include's one statement: every material under key 1 of the IN-list table joins the
    // company's list as "Simples" (those it lists already are left alone).
    static void InsereMateriaisEscolhidos(const QVariant& codigo_empresa);
    void Q_MaterialSaidaCodBarrasAfterPost(quaro::db::Query& DataSet);
    void Q_MaterialSaidaCodBarrasAfterDelete(quaro::db::Query& DataSet);
    void ExpandeMateriaisLeituraCodBarras();
    void PreparaMateriaisBRC();
    // The line-code cell is editable (and its search runs) only while the BRC switch is ticked.
    bool LinhaProdutoEditavel() const;
    void grdMateriaisBRCCodigoLinhaPropertiesButtonClick();
    void btnAlterarConfiguracoesClick();
    void Q_MateriaisBRCBeforePost(quaro::db::Query& DataSet);
    void Q_MateriaisBRCAfterPost(quaro::db::Query& DataSet);

protected:
    void FormShow() override;
    void B_GravaClick() override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CriaDatasets();
    void CriaPaginas();
    void LigaControles();
    void VerificaAutoTextoReprovada();
    void retranslate_TF_Parametros_Materiais_Detalhe();
    bool m_ligado = false;
};

// The editor while its list screen exists.
extern TF_Parametros_Materiais_Detalhe* F_Parametros_Materiais_Detalhe;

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

#include <QHash>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <memory>

class QCompleter;
class QLineEdit;
class QMenu;
class QToolButton;
class QTabWidget;
namespace quaro::db { class Query; class UpdateSQL; }
namespace quaro::ui { class DataSource; class DBGrid; class DBLookupComboBox; }
namespace quaro::lookup { class TCampoCodificado; }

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

    // Finding a page and a setting: the list of pages beside the tabs and the search box that finds
    // a setting by its caption (what the user chooses there is shown and focused).
    QToolButton* btnPaginas = nullptr;
    QLineEdit* edtLocalizaConfiguracao = nullptr;
    void LocalizaConfiguracao(const QString& entrada);
    // The entries of the search box ("caption — page › inner page").
    QStringList ConfiguracoesLocalizaveis() const { return m_configuracoes.keys(); }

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

    // Numeric code ranges of the configuration row, quotation participant ranges and the users
    // allowed to release invoice divergences (U_Parametros_Materiais_Detalhe_Faixas.cpp,
    // _Participantes.cpp, _Usuarios.cpp).
    quaro::db::UpdateSQL* updParticipantes = nullptr;
    QMenu* PopupParticipantes = nullptr;   // "&Adiciona", "&Modifica" (hidden), "&Exclui" of the grid
    QMenu* PopupUsuarios = nullptr;
    void cbControleFaixaNumAtivaClick();
    void Q_CONFIG_QUAROBeforePost(quaro::db::Query& DataSet);
    void Q_CONFIG_QUAROAfterPost(quaro::db::Query& DataSet);
    // The configuration row, when changed, and the record are written in one transaction.
    void GravaComConfiguracao(const std::function<void()>& gravaRegistro);
    void Q_ParticipantesNewRecord(quaro::db::Query& DataSet);
    void Q_ParticipantesBeforePost(quaro::db::Query& DataSet);
    void Q_ParticipantesAfterPost(quaro::db::Query& DataSet);
    void B_AdicionaClick();
    void btnExcluirClick();
    void DBCheckBox6Click();
    void b_adiciona_usuarioClick();
    void b_exclui_usuarioClick();

    void Grava() override;
    void Gravado() override;

    // Dependent controls and financial-return options (U_Parametros_Materiais_Detalhe_Dependentes.cpp).
    // Each switch has one rule; its click handler, the change of its column (another row shown)
    // and the opening sequence all run that rule.
    void DBCheckBox3Click();
    void DBCheckBox10Click();
    void ckbUtilizaWorkflowProdutoClick();
    void ckbGerarReservaMateriaisExecucaoPreventivasClick();
    void HabilitaLeituraCodBarras(bool on);
    void chkUtilizaBRCClick();
    void ckbEnviaItensRecepcionadosControleQualidadeClick();
    void chbUnicaSolicitacaoClick();
    void cxSCompraReprovadaClick();
    void cxOrdemCompraRClick();
    void chbUtilizaNotifyFollowUPClick();
    void DBCheckBoxnotfcClick();
    void chbUtilizaProcessoWEBClick();
    void dbcMonitorarProcessoCompraClick();
    void dbcReenviarMonitorarProcessoCompraClick();
    void rdgPercentualClick();
    void RdG_BuscaTipoImpostoDifalClick();
    void HabilitaTituloPagarDifal(bool on);
    void HabilitaTipoBaixa(bool on);
    void HabilitaTituloReceber(bool on);
    void HabilitaAdiantamento(bool on);
    void HabilitaOcorrencia(bool on);
    void AtualizaDevolucaoFinanceiraDefault(const QVariant& Default, const QVariant& DefaultMP);
    void AplicaPermiteAlterarDevFinanceira();
    void ckbPermiteAlterarDevFinanceiraClick();
    void ckUtilizaAbatimentotTituloClick();
    void chkGerarTituloReceberClick();
    void ckbGerarAdiantamentoDevolucaoClick();
    void ckbGeraOcorrenciaClick();
    void edtHoraPrazoExit();
    void edtHoraExecucaoJobReservaExit();
    // "HH:MM" -> fraction of a day (hours in characters 1-2, minutes in 4-5); 0 when either is
    // not a number.
    static double HoraParaFracaoDia(const QString& hora);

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
    QStringList CamposChave() const override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CriaDatasets();
    void CriaPaginas();
    void LigaControles();
    void VerificaAutoTextoReprovada();
    void retranslate_TF_Parametros_Materiais_Detalhe();
    void PreparaNavegacao();
    void AtualizaNavegacao();
    void AjustaAlturaDasPaginasInternas();
    QCompleter* m_completaConfiguracao = nullptr;
    QPointer<QWidget> m_focoDaBusca;   // the setting chosen in the search box, until it has the focus
    void FocaConfiguracaoLocalizada();
    QHash<QString, QPointer<QWidget>> m_configuracoes;
    void CriaFaixasNumericas();
    void CriaParticipantes();
    void CriaUsuarios();
    void retranslateListas();
    // The popup of a companion list's grid: "&Adiciona" (Insert) and "&Exclui" (Ctrl+Delete) click
    // the list's buttons; "&Modifica" is hidden.
    QMenu* CriaMenuDaLista(quaro::ui::DBGrid* grade, const QString& nome, QToolButton* adiciona, QToolButton* exclui);
    // Shows the pages that lead to w and gives it the focus.
    void MostraEFoca(QWidget* w);
    // A pending change of the record is saved (then edited again) before a list attaches rows to it.
    void GravaRegistroAntesDaLista();
    // A companion list writes each change at once. When the server refuses it, the change is undone
    // in the dataset and the list read again (on the same row, by the key fields, when it is still
    // there), and the error goes on: the list shows only what is stored, and the next change does
    // not carry the refused one along.
    void AplicaLista(quaro::db::Query& lista, const QString& chaves);
    // Runs a list's write; when it fails, reads the list again (`rele`) before the error goes on.
    static void EscreveLista(quaro::db::Query& lista, const std::function<void()>& escreve,
                             const std::function<void()>& rele);
    void ReleLista(quaro::db::Query& lista, const QString& chaves);
    bool m_gravandoConfiguracao = false;
    bool m_registroGravado = false;   // the record's save ran inside the configuration's transaction
    bool m_ligado = false;

    // Coded-field lookups (U_Parametros_Materiais_Pesquisas.cpp): one coded field per edit of the
    // editor's table of lookups, by the edit's name.
public:
    QHash<QString, quaro::lookup::TCampoCodificado*> CamposCodificados;
    void ConfiguraObjetoCustoAdto(const QVariant& conta);
    void DBEdit6Exit();
    void DBEdit18Exit();
    void DBEUsuarioSolicitacaoAutomaticaExit(QObject* Sender);
    void edtTipoBaixaExit();
    void Edt_CodigoFornecedorDifalExit();
    void Edt_ContaContabilDifalExit();
    void Edt_CodigoObjetoCustoDifalExit();

private:
    void LigaPesquisas();
    QVariant ValorCampo(const char* coluna) const;
    bool RegistroEditando() const;
    void PoeCampo(const char* coluna, const QVariant& valor);
    qint64 EmpresaDoRegistro() const;
    std::unique_ptr<quaro::db::Query> LeContaDevolucao(const QVariant& conta, bool adiantamento);
    QString RestricaoObjetoCustoDifal();

    // Dependent controls: the table of rules and the hooks on the switches.
    struct Regras;
    std::shared_ptr<Regras> m_regras;
    void LigaRegras();
    void AplicaRegra(const QString& chave, bool on, bool limpa = true);
    void AplicaRegra(const QString& chave);
    void OpcaoDevolucaoClick(const QString& codigo);
    void AplicaEstadoAbertura();
};

// The editor while its list screen exists.
extern TF_Parametros_Materiais_Detalhe* F_Parametros_Materiais_Detalhe;

// Dependent controls of the parameters editor: what each switch enables, makes read-only, hides,
// recolours and clears; the financial-return options with their allowed list (IN-list key 10)
// and defaults; the leaving checks of the two time edits.
//
// Each switch has one rule in the table below. Its click handler, the change of its column
// (another row shown: data-aware check boxes and radio groups report it as a click) and the
// opening sequence all go through that rule.
#include "parameters/U_Parametros_Materiais_Detalhe.h"

#include "ui_U_Parametros_Materiais_Detalhe_Compras.h"
#include "ui_U_Parametros_Materiais_Detalhe_CustoMedio.h"
#include "ui_U_Parametros_Materiais_Detalhe_DIFAL.h"
#include "ui_U_Parametros_Materiais_Detalhe_Devolucao.h"
#include "ui_U_Parametros_Materiais_Detalhe_Geral.h"
#include "ui_U_Parametros_Materiais_Detalhe_NormativaBRC.h"
#include "ui_U_Parametros_Materiais_Detalhe_Requisicoes.h"

#include "platform/db/Query.h"
#include "platform/ui/CoresSistema.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "session/U_Rotinas_Sessao.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>
#include <map>
#include <optional>

using quaro::db::Query;
using quaro::ui::CorSistema;
using quaro::ui::DataAwareControl;

namespace {

enum class Guarda {
    Nenhuma,
    Exibindo,            // only while the editor is on screen
    Editando,            // only while the row is in edit or insert state
    ExibindoEditando,
};

enum class Efeito { Habilita, Edita, Mostra };

// One control a switch governs. Colours apply to data-aware edits only.
struct Governado {
    QWidget* controle = nullptr;
    Efeito efeito = Efeito::Habilita;
    std::optional<CorSistema> ligado, desligado;
    std::function<bool()> quando;   // set and false: the control keeps its state
};

struct Regra {
    Guarda guarda = Guarda::Nenhuma;
    std::function<bool()> estado;   // the switch is on now
    std::vector<Governado> governados;
    // Columns written when the switch is off, while the row is being edited.
    std::vector<std::pair<const char*, QVariant>> aoDesligar;
    // What a table cannot say; runs after the states (limpa: values may be cleared).
    std::function<void(bool on, bool limpa)> depois;
};

Governado habilita(QWidget* w, std::optional<CorSistema> on = {}, std::optional<CorSistema> off = {})
{
    return {w, Efeito::Habilita, on, off, {}};
}
Governado edita(QWidget* w, std::optional<CorSistema> on = {}, std::optional<CorSistema> off = {})
{
    return {w, Efeito::Edita, on, off, {}};
}
Governado mostra(QWidget* w) { return {w, Efeito::Mostra, {}, {}, {}}; }

std::function<bool()> marcado(QCheckBox* c) { return [c] { return c->isChecked(); }; }

// Every control of a group that a switch heads, the switch itself left out (it sits on the
// group's caption and must stay usable).
std::vector<Governado> conteudoDoGrupo(QWidget* grupo, QWidget* chave)
{
    std::vector<Governado> out;
    for (QWidget* w : grupo->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != chave) out.push_back(habilita(w));
    return out;
}

constexpr CorSistema clWindow = CorSistema::clWindow;
constexpr CorSistema clMenu = CorSistema::clMenu;
constexpr CorSistema clBtnFace = CorSistema::clBtnFace;

} // namespace

struct TF_Parametros_Materiais_Detalhe::Regras {
    std::map<QString, Regra> porChave;
};

// --- the table ---------------------------------------------------------------------------------

void TF_Parametros_Materiais_Detalhe::LigaRegras()
{
    if (m_regras) return;
    m_regras = std::make_shared<Regras>();
    auto& t = m_regras->porChave;
    auto* g = Geral.get();
    auto* r = Requisicoes.get();
    auto* b = NormativaBRC.get();
    auto* c = Compras.get();
    auto* d = Devolucao.get();
    auto* f = DIFAL.get();
    const QVariant nulo;

    t["DBCheckBox3"] = {Guarda::Editando, marcado(CustoMedio->DBCheckBox3),
                        {habilita(CustoMedio->DBEdit5, clWindow, clMenu)},
                        {{"PERCENTUAL_DESCONTO_CUSTO", 0}}, {}};
    // The confirmation and the focus are DBCheckBox10Click's; the table keeps the states.
    t["DBCheckBox10"] = {Guarda::Nenhuma, marcado(r->DBCheckBox10), {habilita(r->DBEdit20, clWindow, clMenu)},
                         {{"DIAS_REQUISICAO", 0}}, {}};
    t["ckbUtilizaWorkflowProduto"] = {
        Guarda::Exibindo, marcado(g->ckbUtilizaWorkflowProduto),
        {edita(g->edtMotivoInativarInclusao), edita(g->edtMotivoInativarAlteracao),
         habilita(g->btnMotivoInativarInclusao), habilita(g->btnMotivoInativarAlteracao)},
        {{"ID_MOTIVO_INATIVAR_INCLUSAO", nulo}, {"ID_MOTIVO_INATIVAR_ALTERACAO", nulo},
         {"DESC_MOTIVO_INATIVAR_INCLUSAO", nulo}, {"DESC_MOTIVO_INATIVAR_ALTERACAO", nulo}},
        {}};
    t["ckbGerarReservaMateriaisExecucaoPreventivas"] = {
        Guarda::Exibindo, marcado(r->ckbGerarReservaMateriaisExecucaoPreventivas),
        {edita(r->edtAlmoxarifadoReserva, clWindow, clBtnFace), edita(r->edtDiasExecucaoReserva, clWindow, clBtnFace),
         edita(r->edtHoraExecucaoJobReserva, clWindow, clBtnFace), habilita(r->btnAlmoxarifadoReserva)},
        {}, {}};
    t["cbUtilizaSaidaMateriaisLeituraCodBarras"] = {
        Guarda::Nenhuma, marcado(r->cbUtilizaSaidaMateriaisLeituraCodBarras),
        {habilita(r->cbBloquearRequisicaoCodBarras), habilita(r->btnIncluiMaterialLeituraCodBarrasObrigatorio),
         habilita(r->btnExcluiMaterialLeituraCodBarrasObrigatorio)},
        {},
        [r](bool on, bool) {
            if (!on) r->cbBloquearRequisicaoCodBarras->setChecked(false);
            // The kind column is the only one the user edits.
            quaro::ui::GroupingModel* grade = r->grd_MateriaisLeituraCodBarrasObrigatorio->groupingModel();
            for (int i = 0; i < int(grade->columns().size()); ++i)
                if (grade->columns()[i].field.compare(QLatin1String("TIPO_CODIGO_BARRA"), Qt::CaseInsensitive) == 0)
                    grade->setColumnReadOnly(i, !on);
            QPalette p = r->gbMateriaisLeituraCodBarrasObrigatorio->palette();
            p.setColor(QPalette::WindowText, quaro::ui::corSistema(on ? CorSistema::clWindowText : CorSistema::clGray));
            r->gbMateriaisLeituraCodBarrasObrigatorio->setPalette(p);
        }};
    t["chkUtilizaBRC"] = {
        Guarda::Exibindo, marcado(b->chkUtilizaBRC),
        {habilita(b->btnAlterarConfiguracoes), habilita(b->edtAlmoxarifadoRecepcao), habilita(b->btnAlmoxarifadoRecepcao),
         habilita(b->ckbEnviaItensRecepcionadosControleQualidade)},
        {},
        // The line-code cell of the BRC grid asks the switch itself whether it may be edited.
        [this, b](bool on, bool limpa) {
            if (on || !limpa || !DS_Parametros || !DS_Parametros->editing()) return;
            // Emptying the warehouse goes through its own leaving check, which clears the description.
            b->edtAlmoxarifadoRecepcao->setText(QString());
            b->edtAlmoxarifadoRecepcao->commitEdit();
            if (b->ckbEnviaItensRecepcionadosControleQualidade->isChecked())
                b->ckbEnviaItensRecepcionadosControleQualidade->setChecked(false);   // its rule follows
            else
                ckbEnviaItensRecepcionadosControleQualidadeClick();
        }};
    t["ckbEnviaItensRecepcionadosControleQualidade"] = {
        Guarda::Exibindo, marcado(b->ckbEnviaItensRecepcionadosControleQualidade),
        {habilita(b->edtSetorResponsavelBRC), habilita(b->btnSetorResponsavelBRC), habilita(b->edtMotivoBloqueioBRC),
         habilita(b->btnMotivoBloqueioBRC)},
        {},
        [this](bool on, bool limpa) {
            // Only a row being edited is cleared: a row merely shown (the list re-reading its rows
            // while the editor is open) is not changed behind the user's back.
            if (on || !limpa || !DS_Parametros || !DS_Parametros->editing()) return;
            static const char* const colunas[] = {"BRC_BLOQUEIO_RECEPCAO_MOTIVO", "CODIGO_BRC_BLOQ_REC_MOTIVO",
                                                  "DESCRICAO_BRC_BLOQ_REC_MOTIVO", "BRC_BLOQUEIO_RECEPCAO_SETOR",
                                                  "CODIGO_BRC_BLOQ_REC_SETOR", "DESCRICAO_BRC_BLOQ_REC_SETOR"};
            Query* q = DS_Parametros->dataSet();
            if (!q || !q->active()) return;
            bool algum = false;
            for (const char* col : colunas) algum |= !q->fieldByName(QString::fromLatin1(col)).isNull();
            if (!algum) return;
            for (const char* col : colunas) q->fieldByName(QString::fromLatin1(col)).clear();
        }};
    t["chbUnicaSolicitacao"] = {Guarda::Nenhuma, marcado(c->chbUnicaSolicitacao), {habilita(c->rdgUnicaSolicitacao)}, {}, {}};
    // A "rejected" notification needs its auto text only while it is on. Switching it off empties
    // the code and its description; a row merely shown (at an opening, another row loaded) keeps
    // what is stored, whichever opening of the editor it is.
    const auto reprovada = [this](quaro::ui::DBCheckBox* caixa, quaro::ui::DBEdit* edit, QWidget* botao,
                                  quaro::ui::DBText* texto) {
        return Regra{Guarda::Nenhuma, marcado(caixa), {habilita(edit), habilita(botao), habilita(texto)}, {},
                     [this, caixa, edit, texto](bool on, bool limpa) {
                         if (on || !limpa || !DS_Parametros || !DS_Parametros->editing()) return;
                         const quaro::db::Field* chave = caixa->field();
                         if (!chave || !chave->modified()) return;
                         for (DataAwareControl* c : {static_cast<DataAwareControl*>(edit), static_cast<DataAwareControl*>(texto)})
                             if (quaro::db::Field* f = c->field(); f && !f->isNull()) f->clear();
                     }};
    };
    t["cxSCompraReprovada"] = reprovada(c->cxSCompraReprovada, c->edtSCompraR, c->btnSCompraR, c->txtSCompraR);
    t["cxOrdemCompraR"] = reprovada(c->cxOrdemCompraR, c->edtOCompraR, c->btnOCompraR, c->txtOCompraR);
    t["chbUtilizaNotifyFollowUP"] = {Guarda::Nenhuma, marcado(c->chbUtilizaNotifyFollowUP),
                                     {habilita(c->edtAutoTextoFollowUP, clWindow, clMenu),
                                      habilita(c->btnAutoTextoOrdemFollowUP), habilita(c->txtAutoTextoOrdemFollowUP)},
                                     {}, {}};
    t["DBCheckBoxnotfc"] = {Guarda::Exibindo, marcado(c->DBCheckBoxnotfc), {},
                            {{"DESC_ULTIMA_EXEC", nulo}, {"DESC_PROXIMA_EXEC", nulo}, {"HR_EXECUCAO_PRAZO_ENTREGA", nulo}},
                            {}};
    // What the delivery notice needs is usable only while the notice is on (the clearing above is
    // the user's switch only; the states follow every row shown).
    t["DBCheckBoxnotfc.estado"] = {Guarda::Nenhuma, marcado(c->DBCheckBoxnotfc),
                                   {habilita(c->DBEditautoenviarnot, clWindow, clMenu), habilita(c->SpeedButtonautotextoenvnot),
                                    habilita(c->DBTextenvinotif), habilita(c->DBEditntfc, clWindow, clMenu),
                                    habilita(c->edtHoraPrazo, clWindow, clMenu)},
                                   {}, {}};
    {
        Regra web{Guarda::Nenhuma, marcado(c->chbUtilizaProcessoWEB),
                  conteudoDoGrupo(c->gbUtilizaProcessoWEB, c->chbUtilizaProcessoWEB), {}, {}};
        for (Governado& x : web.governados)
            if (x.controle == c->edtLinkProcessoWEB || x.controle == c->edtAutoTextoProcessoWEB) {
                x.ligado = clWindow;
                x.desligado = clMenu;
            }
        t["chbUtilizaProcessoWEB"] = std::move(web);
    }
    t["dbcMonitorarProcessoCompra"] = {
        Guarda::Nenhuma, marcado(c->dbcMonitorarProcessoCompra),
        {habilita(c->DBEAutoTextoMonitorar), habilita(c->btnAutoTextoMonitorar), habilita(c->DBTAutoTextoMonitorar),
         habilita(c->dbeQtdHrSolicitaUrgente), habilita(c->dbeQtdHrSolicitaNormal),
         habilita(c->dbeQtdHrProcessoCompra), habilita(c->dbeQtdHrRequisicaoMaterial),
         habilita(c->dbcReenviarMonitorarProcessoCompra), habilita(c->dbeMonitorarEmailDest),
         habilita(c->dbeMonitorarEmailDestCC)},
        {},
        [this](bool, bool) { dbcReenviarMonitorarProcessoCompraClick(); }};
    t["dbcReenviarMonitorarProcessoCompra"] = {
        Guarda::Nenhuma,
        [c] { return c->dbcReenviarMonitorarProcessoCompra->isChecked() && c->dbcMonitorarProcessoCompra->isChecked(); },
        {habilita(c->dbeQtdHrReenvio)}, {}, {}};
    t["rdgPercentual.P"] = {Guarda::Nenhuma, [c] { return c->rdgPercentual->value() == QLatin1String("P"); },
                            {mostra(c->edtPercentualPrazo)}, {}, {}};
    t["rdgPercentual.D"] = {Guarda::Nenhuma, [c] { return c->rdgPercentual->value() == QLatin1String("D"); },
                            {mostra(c->edtDiasPrazo)}, {}, {}};
    t["RdG_BuscaTipoImpostoDifal"] = {Guarda::Nenhuma, [f] { return f->RdG_BuscaTipoImpostoDifal->value() == QLatin1String("N"); },
                                      {mostra(f->Edt_CodigoObjetoCustoDifal), mostra(f->SpB_ObjetoCustoDifal),
                                       mostra(f->DBT_ObjetoCustoDifal)},
                                      {}, {}};
    {
        // The cost object follows only when it is taken from the invoice.
        const auto notaEntrada = [f] { return f->RdG_BuscaTipoImpostoDifal->value() == QLatin1String("N"); };
        Governado objeto = habilita(f->Edt_CodigoObjetoCustoDifal, clWindow, clBtnFace);
        Governado botaoObjeto = habilita(f->SpB_ObjetoCustoDifal);
        Governado textoObjeto = habilita(f->DBT_ObjetoCustoDifal);
        objeto.quando = botaoObjeto.quando = textoObjeto.quando = notaEntrada;
        t["Ckb_GerarTituloPagarDifal"] = {
            Guarda::Nenhuma, marcado(f->Ckb_GerarTituloPagarDifal),
            {habilita(f->Edt_CodigoFornecedorDifal, clWindow, clBtnFace), habilita(f->SpB_FornecedorDifal),
             habilita(f->DBT_RazaoSocialFornecedorDifal), habilita(f->Edt_ContaContabilDifal, clWindow, clBtnFace),
             habilita(f->SpB_ContaContabilDifal), habilita(f->DBT_ContaContabilDifal),
             habilita(f->RdG_BuscaTipoImpostoDifal), objeto, botaoObjeto, textoObjeto,
             habilita(f->Edt_PrefixoDocumentoDifal, clWindow, clBtnFace), habilita(f->SpEdt_DiaVencimentoDifal),
             habilita(f->RdG_FatorGeradorVencimento), habilita(f->CkB_VencimentoProximoMesDifal),
             habilita(f->CkB_AntecipaVencimentoDifal)},
            {}, {}};
    }
    // The groups of the financial-return options (their option logic is OpcaoDevolucaoClick).
    t["HabilitaTipoBaixa"] = {Guarda::Nenhuma, marcado(d->ckUtilizaAbatimentotTitulo),
                              {habilita(d->edtTipoBaixa, clWindow, clBtnFace), habilita(d->btnTipoBaixa)}, {}, {}};
    t["HabilitaTituloReceber"] = {
        Guarda::Nenhuma, marcado(d->chkGerarTituloReceber),
        {habilita(d->edtEmpresaLocal, clWindow, clMenu), habilita(d->btnEmpresaLocal), habilita(d->edtMoeda, clWindow, clMenu),
         habilita(d->btnMoeda), habilita(d->edtContaContabil, clWindow, clMenu), habilita(d->btnContaContabil),
         habilita(d->edtEspecieCobrancaTit, clWindow, clMenu), habilita(d->btnEspecieCobrancaTit),
         habilita(d->edtEspecieTitulo, clWindow, clMenu), habilita(d->btnEspecieTitulo),
         habilita(d->edtAgenteTitulo, clWindow, clMenu), habilita(d->btnAgenteTit),
         habilita(d->edtDiasVencimento, clWindow, clMenu)},
        {}, {}};
    t["HabilitaAdiantamento"] = {
        Guarda::Nenhuma, marcado(d->ckbGerarAdiantamentoDevolucao),
        {habilita(d->edtEmpresaLocalAdto, clWindow, clBtnFace), habilita(d->btnEmpresaLocalAdto),
         habilita(d->edtEspecieTituloAdto, clWindow, clBtnFace), habilita(d->btnEspecieTituloAdto),
         habilita(d->edtTipoBaixaAdto, clWindow, clBtnFace), habilita(d->btnTipoBaixaAdto),
         habilita(d->edtContaContabilAdto, clWindow, clBtnFace), habilita(d->btnContaContabilAdto),
         habilita(d->edtObjetoCustoAdto, clWindow, clBtnFace), habilita(d->btnObjetoCustoAdto)},
        {}, {}};
    t["HabilitaOcorrencia"] = {Guarda::Nenhuma, marcado(d->ckbGeraOcorrencia),
                               {habilita(d->edtOcorrencia, clWindow, clBtnFace), habilita(d->btnOcorrencia)}, {}, {}};

    // The switches run their rule on every change, the user's or the row's.
    const auto liga = [](DataAwareControl* chave, std::function<void()> regra) { chave->onChange = std::move(regra); };
    liga(CustoMedio->DBCheckBox3, [this] { DBCheckBox3Click(); });
    liga(r->DBCheckBox10, [this] { DBCheckBox10Click(); });
    liga(g->ckbUtilizaWorkflowProduto, [this] { ckbUtilizaWorkflowProdutoClick(); });
    liga(r->ckbGerarReservaMateriaisExecucaoPreventivas, [this] { ckbGerarReservaMateriaisExecucaoPreventivasClick(); });
    liga(r->cbUtilizaSaidaMateriaisLeituraCodBarras,
         [this, r] { HabilitaLeituraCodBarras(r->cbUtilizaSaidaMateriaisLeituraCodBarras->isChecked()); });
    liga(b->chkUtilizaBRC, [this] { chkUtilizaBRCClick(); });
    liga(b->ckbEnviaItensRecepcionadosControleQualidade, [this] { ckbEnviaItensRecepcionadosControleQualidadeClick(); });
    liga(c->chbUnicaSolicitacao, [this] { chbUnicaSolicitacaoClick(); });
    liga(c->cxSCompraReprovada, [this] { cxSCompraReprovadaClick(); });
    liga(c->cxOrdemCompraR, [this] { cxOrdemCompraRClick(); });
    liga(c->chbUtilizaNotifyFollowUP, [this] { chbUtilizaNotifyFollowUPClick(); });
    liga(c->DBCheckBoxnotfc, [this] { DBCheckBoxnotfcClick(); });
    liga(c->chbUtilizaProcessoWEB, [this] { chbUtilizaProcessoWEBClick(); });
    liga(c->dbcMonitorarProcessoCompra, [this] { dbcMonitorarProcessoCompraClick(); });
    liga(c->dbcReenviarMonitorarProcessoCompra, [this] { dbcReenviarMonitorarProcessoCompraClick(); });
    liga(c->rdgPercentual, [this] { rdgPercentualClick(); });
    liga(f->RdG_BuscaTipoImpostoDifal, [this] { RdG_BuscaTipoImpostoDifalClick(); });
    liga(f->Ckb_GerarTituloPagarDifal, [this, f] { HabilitaTituloPagarDifal(f->Ckb_GerarTituloPagarDifal->isChecked()); });
    liga(d->ckbPermiteAlterarDevFinanceira, [this] { ckbPermiteAlterarDevFinanceiraClick(); });
    liga(d->ckUtilizaAbatimentotTitulo, [this] { ckUtilizaAbatimentotTituloClick(); });
    liga(d->chkGerarTituloReceber, [this] { chkGerarTituloReceberClick(); });
    liga(d->ckbGerarAdiantamentoDevolucao, [this] { ckbGerarAdiantamentoDevolucaoClick(); });
    liga(d->ckbGeraOcorrencia, [this] { ckbGeraOcorrenciaClick(); });
    c->edtHoraPrazo->onExit = [this] { edtHoraPrazoExit(); };
    r->edtHoraExecucaoJobReserva->onExit = [this] { edtHoraExecucaoJobReservaExit(); };

    // The controls of the switches without a guard follow the row shown from now on; they
    // start from the row shown now.
    HabilitaLeituraCodBarras(r->cbUtilizaSaidaMateriaisLeituraCodBarras->isChecked());
    chbUnicaSolicitacaoClick();
    cxSCompraReprovadaClick();
    cxOrdemCompraRClick();
    chbUtilizaNotifyFollowUPClick();
    AplicaRegra(QStringLiteral("DBCheckBoxnotfc.estado"));
    chbUtilizaProcessoWEBClick();
    dbcMonitorarProcessoCompraClick();
    rdgPercentualClick();
    RdG_BuscaTipoImpostoDifalClick();
    HabilitaTituloPagarDifal(f->Ckb_GerarTituloPagarDifal->isChecked());
}

void TF_Parametros_Materiais_Detalhe::AplicaRegra(const QString& chave, bool on, bool limpa)
{
    if (!m_regras) return;   // before the first opening nothing is bound yet
    const Regra& r = m_regras->porChave.at(chave);
    const bool editando = DS_Parametros && DS_Parametros->editing();
    if ((r.guarda == Guarda::Exibindo || r.guarda == Guarda::ExibindoEditando) && !isVisible()) return;
    if ((r.guarda == Guarda::Editando || r.guarda == Guarda::ExibindoEditando) && !editando) return;
    for (const Governado& g : r.governados) {
        if (g.quando && !g.quando()) continue;
        switch (g.efeito) {
        case Efeito::Habilita: g.controle->setEnabled(on); break;
        case Efeito::Edita:
            if (DataAwareControl* dc = DataAwareControl::of(g.controle)) dc->setReadOnly(!on);
            break;
        case Efeito::Mostra: g.controle->setVisible(on); break;
        }
        if (const auto cor = on ? g.ligado : g.desligado)
            if (DataAwareControl* dc = DataAwareControl::of(g.controle)) dc->setColor(quaro::ui::corSistema(*cor));
    }
    if (!on && limpa && editando)
        for (const auto& [coluna, valor] : r.aoDesligar) {
            quaro::db::Field& campo = DS_Parametros->dataSet()->fieldByName(QString::fromLatin1(coluna));
            if (!quaro::ui::sameFieldValue(campo, campo.value(), valor)) campo.setValue(valor);
        }
    if (r.depois) r.depois(on, limpa);
}

void TF_Parametros_Materiais_Detalhe::AplicaRegra(const QString& chave)
{
    if (!m_regras) return;
    AplicaRegra(chave, m_regras->porChave.at(chave).estado(), true);
}

// The opening's own share: the requisition days follow the stored switch both ways, and the
// workflow motives follow theirs (the values are left as stored).
void TF_Parametros_Materiais_Detalhe::AplicaEstadoAbertura()
{
    AplicaRegra(QStringLiteral("DBCheckBox10"), Requisicoes->DBCheckBox10->isChecked(), false);
    AplicaRegra(QStringLiteral("ckbUtilizaWorkflowProduto"), Geral->ckbUtilizaWorkflowProduto->isChecked(), false);
}

// --- handlers ------------------------------------------------------------------------------------

void TF_Parametros_Materiais_Detalhe::DBCheckBox3Click() { AplicaRegra(QStringLiteral("DBCheckBox3")); }

void TF_Parametros_Materiais_Detalhe::DBCheckBox10Click()
{
    if (!isVisible() || !DS_Parametros || !DS_Parametros->editing()) return;
    auto* caixa = Requisicoes->DBCheckBox10;
    if (!caixa->isChecked()) {
        AplicaRegra(QStringLiteral("DBCheckBox10"), false, true);
        return;
    }
    if (!quaro::ui::pergunta(tr("As requisições não atendidas serão canceladas automaticamente a partir do próximo dia. "
                                "Confirma a operação ?"))) {
        caixa->setChecked(false);   // the rule runs again for the unticked box
        return;
    }
    AplicaRegra(QStringLiteral("DBCheckBox10"), true, true);
    if (Requisicoes->DBEdit20->isEnabled() && Requisicoes->DBEdit20->isVisible())
        Requisicoes->DBEdit20->setFocus(Qt::OtherFocusReason);
}

void TF_Parametros_Materiais_Detalhe::ckbUtilizaWorkflowProdutoClick() { AplicaRegra(QStringLiteral("ckbUtilizaWorkflowProduto")); }

void TF_Parametros_Materiais_Detalhe::ckbGerarReservaMateriaisExecucaoPreventivasClick()
{
    AplicaRegra(QStringLiteral("ckbGerarReservaMateriaisExecucaoPreventivas"));
}

void TF_Parametros_Materiais_Detalhe::HabilitaLeituraCodBarras(bool on)
{
    AplicaRegra(QStringLiteral("cbUtilizaSaidaMateriaisLeituraCodBarras"), on);
}

void TF_Parametros_Materiais_Detalhe::chkUtilizaBRCClick() { AplicaRegra(QStringLiteral("chkUtilizaBRC")); }

void TF_Parametros_Materiais_Detalhe::ckbEnviaItensRecepcionadosControleQualidadeClick()
{
    AplicaRegra(QStringLiteral("ckbEnviaItensRecepcionadosControleQualidade"));
}

void TF_Parametros_Materiais_Detalhe::chbUnicaSolicitacaoClick() { AplicaRegra(QStringLiteral("chbUnicaSolicitacao")); }
void TF_Parametros_Materiais_Detalhe::cxSCompraReprovadaClick() { AplicaRegra(QStringLiteral("cxSCompraReprovada")); }
void TF_Parametros_Materiais_Detalhe::cxOrdemCompraRClick() { AplicaRegra(QStringLiteral("cxOrdemCompraR")); }
void TF_Parametros_Materiais_Detalhe::chbUtilizaNotifyFollowUPClick() { AplicaRegra(QStringLiteral("chbUtilizaNotifyFollowUP")); }
void TF_Parametros_Materiais_Detalhe::DBCheckBoxnotfcClick()
{
    AplicaRegra(QStringLiteral("DBCheckBoxnotfc.estado"));
    AplicaRegra(QStringLiteral("DBCheckBoxnotfc"));
}
void TF_Parametros_Materiais_Detalhe::chbUtilizaProcessoWEBClick() { AplicaRegra(QStringLiteral("chbUtilizaProcessoWEB")); }
void TF_Parametros_Materiais_Detalhe::dbcMonitorarProcessoCompraClick() { AplicaRegra(QStringLiteral("dbcMonitorarProcessoCompra")); }

void TF_Parametros_Materiais_Detalhe::dbcReenviarMonitorarProcessoCompraClick()
{
    AplicaRegra(QStringLiteral("dbcReenviarMonitorarProcessoCompra"));
}

void TF_Parametros_Materiais_Detalhe::rdgPercentualClick()
{
    AplicaRegra(QStringLiteral("rdgPercentual.P"));
    AplicaRegra(QStringLiteral("rdgPercentual.D"));
}

void TF_Parametros_Materiais_Detalhe::RdG_BuscaTipoImpostoDifalClick() { AplicaRegra(QStringLiteral("RdG_BuscaTipoImpostoDifal")); }

// No value is cleared here: switching the payable title off keeps what was typed.
void TF_Parametros_Materiais_Detalhe::HabilitaTituloPagarDifal(bool on)
{
    AplicaRegra(QStringLiteral("Ckb_GerarTituloPagarDifal"), on, false);
}

// The four groups of the financial-return options only enable and recolour their controls: they
// write nothing and read nothing, so nothing in them can fail but a fault of the program, which
// must not be hidden.
void TF_Parametros_Materiais_Detalhe::HabilitaTipoBaixa(bool on) { AplicaRegra(QStringLiteral("HabilitaTipoBaixa"), on); }
void TF_Parametros_Materiais_Detalhe::HabilitaTituloReceber(bool on) { AplicaRegra(QStringLiteral("HabilitaTituloReceber"), on); }
void TF_Parametros_Materiais_Detalhe::HabilitaAdiantamento(bool on) { AplicaRegra(QStringLiteral("HabilitaAdiantamento"), on); }
void TF_Parametros_Materiais_Detalhe::HabilitaOcorrencia(bool on) { AplicaRegra(QStringLiteral("HabilitaOcorrencia"), on); }

// --- financial-return options --------------------------------------------------------------------

namespace {
// Code, switch, group routine and the single-mode refusal of each option, in the order the
// allowed list and the single-mode default take them.
struct OpcaoDevolucao {
    const char* codigo;
    quaro::ui::DBCheckBox* Ui::Pagina_Devolucao::*caixa;
    void (TF_Parametros_Materiais_Detalhe::*grupo)(bool);
    const char* recusa;
};

const OpcaoDevolucao kOpcoes[] = {
    {"AB", &Ui::Pagina_Devolucao::ckUtilizaAbatimentotTitulo, &TF_Parametros_Materiais_Detalhe::HabilitaTipoBaixa,
     QT_TRANSLATE_NOOP("TF_Parametros_Materiais_Detalhe",
                       "Para marcar Utiliza Abatimento de Título o parâmetro Gerar Título Receber precisa estar "
                       "desmarcado! Verifique!")},
    {"TR", &Ui::Pagina_Devolucao::chkGerarTituloReceber, &TF_Parametros_Materiais_Detalhe::HabilitaTituloReceber,
     QT_TRANSLATE_NOOP("TF_Parametros_Materiais_Detalhe",
                       "Para marcar Gerar Título Receber o parâmetro Utiliza Abatimento de Título precisa estar "
                       "desmarcado! Verifique!")},
    {"AD", &Ui::Pagina_Devolucao::ckbGerarAdiantamentoDevolucao, &TF_Parametros_Materiais_Detalhe::HabilitaAdiantamento,
     QT_TRANSLATE_NOOP("TF_Parametros_Materiais_Detalhe",
                       "Para marcar Gerar Adiantamento os parâmetros Utiliza Abatimento de Título, Gerar Título "
                       "Receber e Gerar Ocorrência precisam estar desmarcados! Verifique!")},
    {"OC", &Ui::Pagina_Devolucao::ckbGeraOcorrencia, &TF_Parametros_Materiais_Detalhe::HabilitaOcorrencia,
     QT_TRANSLATE_NOOP("TF_Parametros_Materiais_Detalhe",
                       "Para marcar Gerar Ocorrência os parâmetros Utiliza Abatimento de Título, Gerar Título "
                       "Receber e Gerar Adiantamento precisam estar desmarcados! Verifique!")},
};

constexpr int kChaveDevolucao = 10;

void reabreLista(Query* q)
{
    q->close();
    q->open();
}
} // namespace

void TF_Parametros_Materiais_Detalhe::AtualizaDevolucaoFinanceiraDefault(const QVariant& Default, const QVariant& DefaultMP)
{
    auto* d = Devolucao.get();
    ExcluiClausulaIn(kChaveDevolucao);
    for (const OpcaoDevolucao& o : kOpcoes)
        if ((d->*o.caixa)->isChecked()) InsereClausulaIn(kChaveDevolucao, QString::fromLatin1(o.codigo));
    InsereClausulaIn(kChaveDevolucao, QStringLiteral("SD"));
    reabreLista(Q_DevolucaoFinanceiraDefault);
    reabreLista(Q_DevolucaoFinanceiraDefaultMP);

    const bool livre = d->ckbPermiteAlterarDevFinanceira->isChecked();
    const auto aplica = [&](quaro::ui::DBLookupComboBox* combo, const QVariant& valor, const char* coluna) {
        if (!valor.isNull()) {
            const int i = combo->indexOfValue(valor.toString());
            if (i >= 0) combo->setCurrentIndex(i);
        }
        combo->setReadOnly(!livre);
        combo->setColor(quaro::ui::corSistema(livre ? CorSistema::clWindow : CorSistema::clBtnFace));
        if (DS_Parametros && DS_Parametros->editing()) {
            quaro::db::Field& campo = DS_Parametros->dataSet()->fieldByName(QString::fromLatin1(coluna));
            // An empty default is no default.
            const QString texto = valor.isNull() ? QString() : valor.toString();
            if (texto.isEmpty()) {
                if (!campo.isNull()) campo.clear();
            } else if (campo.asString() != texto) {
                campo.setAsString(texto);
            }
        }
    };
    aplica(d->cmbDevolucaoFinanceiraDefault, Default, "DEVOLUCAO_FINANCEIRA_DEFAULT");
    aplica(d->cmbDevolucaoFinanceiraDefaultMP, DefaultMP, "DEVOLUCAO_MT_PRIMA_DEFAULT");
}

void TF_Parametros_Materiais_Detalhe::AplicaPermiteAlterarDevFinanceira()
{
    if (!DS_Parametros || !DS_Parametros->editing()) return;
    auto* d = Devolucao.get();
    const bool livre = d->ckbPermiteAlterarDevFinanceira->isChecked();
    // The boxes follow the columns at once, and each runs its own option rule.
    Query* q = DS_Parametros->dataSet();
    for (const char* coluna : {"GERA_ADIANTAMENTO_DEVOLUCAO", "ABATIMENTO_TITULO_DEVOLUCAO", "GERAR_TITULO_RECEBER"})
        q->fieldByName(QString::fromLatin1(coluna)).setAsInteger(livre ? 1 : 0);
    HabilitaAdiantamento(livre);
    HabilitaTituloReceber(livre);
    HabilitaTipoBaixa(livre);
    QString padrao;
    if (!livre)
        for (const OpcaoDevolucao& o : kOpcoes)
            if ((d->*o.caixa)->isChecked()) {
                padrao = QString::fromLatin1(o.codigo);
                break;
            }
    AtualizaDevolucaoFinanceiraDefault(padrao, padrao);
}

void TF_Parametros_Materiais_Detalhe::ckbPermiteAlterarDevFinanceiraClick()
{
    if (isVisible()) AplicaPermiteAlterarDevFinanceira();
}

void TF_Parametros_Materiais_Detalhe::OpcaoDevolucaoClick(const QString& codigo)
{
    if (!isVisible()) return;
    auto* d = Devolucao.get();
    const OpcaoDevolucao* opcao = nullptr;
    for (const OpcaoDevolucao& o : kOpcoes)
        if (codigo == QLatin1String(o.codigo)) opcao = &o;
    auto* caixa = d->*opcao->caixa;
    const bool marcada = caixa->isChecked();
    QVariant padrao, padraoMP;
    if (d->ckbPermiteAlterarDevFinanceira->isChecked()) {
        // Free mode: the defaults stay unless the option they name was just switched off.
        const auto segue = [&](quaro::ui::DBLookupComboBox* combo) {
            const QVariant atual = combo->value();
            return (!marcada && atual.toString() == codigo) ? QVariant() : atual;
        };
        padrao = segue(d->cmbDevolucaoFinanceiraDefault);
        padraoMP = segue(d->cmbDevolucaoFinanceiraDefaultMP);
    } else {
        bool outra = false;
        for (const OpcaoDevolucao& o : kOpcoes)
            if (&o != opcao) outra |= (d->*o.caixa)->isChecked();
        // Only the user's tick is refused; a row shown while the editor is open is taken as it is.
        if (marcada && outra && DS_Parametros && DS_Parametros->editing()) {
            quaro::ui::erro(tr(opcao->recusa));
            caixa->setChecked(false);   // the rule runs again for the unticked box
            quaro::ui::Abort();
        }
        // Single mode: the default is the one option that is on.
        const auto segue = [&](quaro::ui::DBLookupComboBox* combo) {
            return marcada ? QVariant(codigo) : QVariant(combo->value().toString());
        };
        padrao = segue(d->cmbDevolucaoFinanceiraDefault);
        padraoMP = segue(d->cmbDevolucaoFinanceiraDefaultMP);
    }
    AtualizaDevolucaoFinanceiraDefault(padrao, padraoMP);
    (this->*opcao->grupo)(marcada);
}

void TF_Parametros_Materiais_Detalhe::ckUtilizaAbatimentotTituloClick() { OpcaoDevolucaoClick(QStringLiteral("AB")); }
void TF_Parametros_Materiais_Detalhe::chkGerarTituloReceberClick() { OpcaoDevolucaoClick(QStringLiteral("TR")); }
void TF_Parametros_Materiais_Detalhe::ckbGerarAdiantamentoDevolucaoClick() { OpcaoDevolucaoClick(QStringLiteral("AD")); }
void TF_Parametros_Materiais_Detalhe::ckbGeraOcorrenciaClick() { OpcaoDevolucaoClick(QStringLiteral("OC")); }

// --- time edits ----------------------------------------------------------------------------------

// The follow-up job's time must be a time of day.
void TF_Parametros_Materiais_Detalhe::edtHoraPrazoExit()
{
    static const QRegularExpression hhmm(QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch m = hhmm.match(Compras->edtHoraPrazo->text());
    if (!m.hasMatch() || !QTime(m.captured(1).toInt(), m.captured(2).toInt()).isValid()) {
        quaro::ui::erro(tr("não é uma hora válida!"));   // the kind of every other refused value
        quaro::ui::Abort();
    }
}

// The reservation job's time is kept as a fraction of a day; the edit shows it as text.
void TF_Parametros_Materiais_Detalhe::edtHoraExecucaoJobReservaExit()
{
    if (!DS_Parametros || !DS_Parametros->editing()) return;
    quaro::db::Field& hora = DS_Parametros->dataSet()->fieldByName(QStringLiteral("HR_EXECUCAO_RESERVA"));
    try {
        if (Requisicoes->edtHoraExecucaoJobReserva->isEmptyTime()) {
            if (!hora.isNull()) hora.clear();
            return;
        }
        // Half a time was refused by the edit before this runs: what is here is a whole "HH:MM".
        const double fracao = HoraParaFracaoDia(Requisicoes->edtHoraExecucaoJobReserva->timeText());
        if (hora.isNull() || hora.asFloat() != fracao) hora.setAsFloat(fracao);
    } catch (...) {
        hora.clear();
    }
}

double TF_Parametros_Materiais_Detalhe::HoraParaFracaoDia(const QString& hora)
{
    const QLocale local;
    bool okHoras = false, okMinutos = false;
    const double horas = local.toDouble(hora.mid(0, 2).trimmed(), &okHoras);
    const double minutos = local.toDouble(hora.mid(3, 2).trimmed(), &okMinutos);
    if (!okHoras || !okMinutos) return 0;
    return minutos / 24 / 60 + horas / 24;
}

// The rules a parameter record goes through on save. The refusal table runs through the real
// editor and its save ("Grava"): each refusal's message, kind and caption, the focus, the selected
// text, the DIFAL page brought to the front, the order, and that a refused save leaves nothing of
// the record or its jobs in the database (read from a second connection). The fills and the edge
// cases that pass run the rules on the record's dataset and save alone.
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Dados.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "parameters/U_Parametros_Materiais_Regras.h"
#include "editor_modal.h"
#include "parametros_ambiente.h"
#include "platform/ui/Guard.h"
#include "scripteddialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <map>
#include <vector>

using namespace quaro::test;
using namespace quaro::test::parametros;
using quaro::db::Query;
using quaro::ui::MsgKind;

namespace {

using Valores = std::vector<std::pair<const char*, QVariant>>;
// An invalid QVariant. Set on a field it leaves the field null, which is how the cases take out a
// value the sample record has.
const QVariant Nulo;

// A refusal as the table expects it.
struct Caso {
    // Also the name of the test row, so it is what a failure report shows.
    const char* nome;
    Valores valores;
    // The rule expected to refuse, by its number from 1 to 76. It is checked against the result of
    // Avalia, apart from the text, because several rules share one text.
    int regra;
    MsgKind tipo;
    QString texto;
    const char* foco;     // "" = the focus stays where it was
    // The box's caption. Left empty, it means the box must have none.
    QString legenda = {};
    bool novo = false;    // a new record ("&Novo") instead of company 1's
};

// Shared by rules 53 to 57, whose cases differ only in the option set and the control that gets
// the focus.
const QString kTextoNotificacao = QStringLiteral("Ao marcar opção de envio de notificação, o auto texto se torna obrigatório!");
// Used for rules 38 and 39. The blank at the end belongs to the message, as the texts are compared
// exactly.
const QString kAgenteInativo =
    QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
// Only the start of the message: rules 59 to 61 each add their own ending after the final "o ".
const QString kReserva = QStringLiteral("Ao marcar a opção \"Gerar Reserva Materiais para Execução Preventivas\", o ");

// Complete values of options whose dependants the case then leaves out.
Valores com(Valores base, const Valores& mais)
{
    // Appended pairs win over earlier ones for the same field, because aplica sets them in order.
    // In com(kMonitora, {{"ID_AUTO_TEXTO_MONITORAR", Nulo}}) the field is first set to 4, then to
    // null. The base is taken by value, so the shared constants stay as they are.
    for (const auto& v : mais) base.push_back(v);
    return base;
}
// Complete enough to be saved as it stands, which gravaCom checks, so a case that takes out one
// value is refused for that value alone. The hours are all 1, the lowest the rules accept.
const Valores kMonitora = {{"MONITORAR_PROCESSA_COMPRA", 1}, {"ID_AUTO_TEXTO_MONITORAR", 4},
                           {"QTD_HORAS_SOLICITACAO_URGENTE", 1}, {"QTD_HORAS_SOLICITACAO_NORMAL", 1},
                           {"QTD_HORAS_PROCESSO_COMPRA", 1}, {"QTD_HORAS_REQUISICAO_MATERIAL", 1},
                           {"REENVIAR_MONITORAR", 1}, {"QTD_HORAS_REENVIO_MONITORAR", 1},
                           {"EMAIL_DESTINATARIO", "compras@valedoaco.com.br"}};
// The complete advance option. Rules 47 to 51 each take one value out of it, and defaultsDerivados
// saves it whole.
const Valores kAdiantamento = {{"GERA_ADIANTAMENTO_DEVOLUCAO", 1}, {"CODIGO_EMPRESA_LOCAL_ADTO", 1},
                               {"CODIGO_ESPECIE_ADTO", "AD"}, {"CODIGO_TIPO_BAIXA_ADTO", 1},
                               {"CONTA_CONTABIL_ADTO", 2106}, {"POSSUI_CENTRO_CUSTO_ADTO", 1},
                               {"CODIGO_OBJETO_CUSTO_ADTO", 10}};
// The complete reservation option. It is also the base of the workflow case, which needs to pass
// rules 59 to 61 in order to be refused later, at rule 64.
const Valores kReservaCompleta = {{"GERA_RESERVA_PREVENTIVA", 1}, {"ALMOXARIFADO_RESERVA", 1},
                                  {"DIAS_EXECUCAO_RESERVA", 2}, {"HR_EXECUCAO_RESERVA", 0.25}};

// Builds the DIFAL message around the option's usual caption; legendasDifalLidasNaHora covers a
// caption changed at run time. The ending comes as a plain literal with accents, hence fromUtf8.
QString legendaDifal(const char* resto)
{
    return QStringLiteral("Atenção! Ao marcar a opção \"Gerar Título a Pagar para o Diferencial de Alíquota\", ")
        + QString::fromUtf8(resto);
}

// The refusal table, built on the first call, when the constants above are already initialised.
// recusa_data and recusa both come here, so an index handed out by one means the same case in the
// other.
const std::vector<Caso>& casos()
{
    // Each case starts from the sample record and changes only the fields named, so the rest must
    // pass every earlier rule. Limits are tried on the refused side: 0.9 hour against a minimum of
    // 1, 100.5 Mb against a maximum of 100. Rules 2, 12, 13, 37, 62, 63, 68 and 73 have no row
    // here; a refusal in rule 62 is covered by jobReservaRecusadoDesfazTudo.
    static const std::vector<Caso> t{
        {"layout inativo", {{"ID_LAYOUT_ETQ_MATERIAL", 3}}, 1, MsgKind::Error,
         "O Layout (3) encontra-se inativo! Por favor, verifique! ", "DBEdit18"},
        {"layout inexistente", {{"ID_LAYOUT_ETQ_MATERIAL", 999}}, 1, MsgKind::Error,
         "O Layout (999) encontra-se inativo! Por favor, verifique! ", "DBEdit18"},
        // An existing record keeps its company box disabled: the focus cannot go there.
        {"sem empresa", {{"CODIGO_EMPRESA", Nulo}}, 3, MsgKind::Information, "Empresa Deve Ser Informada !", ""},
        {"registro novo sem empresa", {}, 3, MsgKind::Information, "Empresa Deve Ser Informada !",
         "DBLookupComboBox1", {}, true},
        {"sem porta", {{"PORTA_IMPRESSAO_ETIQUETAS", " "}}, 4, MsgKind::Information,
         "Porta Impressão Etiquetas Deve Ser Informado !", "DBComboBox1"},
        {"sem dias futuros", {{"DIAS_FUTUROS_ESTOQUE", Nulo}}, 5, MsgKind::Information,
         "Dias Futuros Estoque Deve Ser Informado !", "DBEdit7"},
        {"sem devolução NF entrada", {{"TIPO_MOV_DEVOLUCAO_ENTRADA", Nulo}}, 6, MsgKind::Information,
         "Devolução Nota Entrada Deve Ser Informado !", "DBEdit10"},
        {"sem cancelamento dev. entrada", {{"TIPO_MOV_CANCEL_DEVOL_ENTRADA", Nulo}}, 7, MsgKind::Information,
         "Cancelamento Dev. N. Entrada Deve Ser Informado !", "DBEdit11"},
        {"sem cancelamento dev. saída", {{"TIPO_MOV_CANCEL_DEVOL_SAIDA", Nulo}}, 8, MsgKind::Information,
         "Cancelamento Dev. N. Saída Deve Ser Informado !", "DBEdit12"},
        {"quatro opções financeiras desligadas (permissão ligada)",
         {{"ABATIMENTO_TITULO_DEVOLUCAO", 0}, {"GERAR_TITULO_RECEBER", 0}, {"PERMITE_ALTERAR_DEV_FINANCEIRA", 1}}, 9,
         MsgKind::Error,
         "Atenção! É obrigatório marcar ao menos uma opção para Devolução Financeira. Por favor verifique.", ""},
        {"sem default suprimentos", {{"DEVOLUCAO_FINANCEIRA_DEFAULT", Nulo}}, 10, MsgKind::Error,
         "Atenção! É obrigatório informar a Devolução Financeira Default Suprimentos. Por favor verifique.", ""},
        {"sem default matéria-prima", {{"DEVOLUCAO_MT_PRIMA_DEFAULT", Nulo}}, 11, MsgKind::Error,
         "Atenção! É obrigatório informar a Devolução Financeira Default Matéria-Prima. Por favor verifique.", ""},
        {"tipo baixa inexistente", {{"CODIGO_BAIXA_DEVOLUCAO", 99}}, 14, MsgKind::Information, "Tipo Baixa Inválido !",
         "edtTipoBaixa"},
        {"abatimento sem tipo baixa", {{"CODIGO_BAIXA_DEVOLUCAO", Nulo}}, 15, MsgKind::Information,
         "Tipo Baixa Deve Ser Informado !", "edtTipoBaixa"},
        {"dias requisição 0", {{"DIAS_REQUISICAO", 0}}, 16, MsgKind::Information,
         "Informe os dados corretamente ! Informe o campo \"Dias\" maior que zero \"0\" !", "DBEdit20"},
        {"follow-up sem auto texto", {{"ID_AUTO_TEXTO_FOLLOW_UP", Nulo}}, 17, MsgKind::Warning,
         "Auto Texto para Follow-Up não foi informado!", "edtAutoTextoFollowUP"},
        {"saída balanço de entrada", {{"SAIDA_BALANCO", 12}}, 18, MsgKind::Warning,
         "Tipo de movimentação não permitido! Informe um tipo de movimentação de saída!", "", "Atenção"},
        {"categoria inexistente", {{"SEQUENCIAL_CATEGORIA_DEV", 99}}, 19, MsgKind::Warning,
         "ATENÇÃO! Categoria Saída não localizada. Por favor verifique.", ""},
        {"agente devolução inexistente", {{"CODIGO_REPRESENTANTE_DEV", 99}}, 20, MsgKind::Warning,
         "ATENÇÃO! Agente não encontrado. Por favor verifique.", ""},
        {"tabela inexistente", {{"NUMERO_TABELA_DEV", 999}}, 21, MsgKind::Warning,
         "ATENÇÃO! Tabela Preço não localizada. Por favor verifique.", ""},
        {"condição inexistente", {{"CODIGO_CONDICAO_PAGTO_DEV", 999}}, 22, MsgKind::Warning,
         "ATENÇÃO! Condição Pagamento não localizado. Por favor verifique.", ""},
        {"espécie cobrança inexistente", {{"ID_ESPECIE_COBRANCA_DEV", 99}}, 23, MsgKind::Warning,
         "ATENÇÃO! Espécie Cobrança não localizado. Por favor verifique.", ""},
        {"nota referenciada de saída", {{"TIPO_MOV_NOTA_REFERENCIADA", 13}}, 24, MsgKind::Error,
         "É necessário informar um tipo de movimentação que na Espécie incida valor no custo e a \"Operação\" seja de "
         "\"Entrada\" !",
         ""},
        {"nota referenciada sem custo", {{"TIPO_MOV_NOTA_REFERENCIADA", 23}}, 24, MsgKind::Error,
         "É necessário informar um tipo de movimentação que na Espécie incida valor no custo e a \"Operação\" seja de "
         "\"Entrada\" !",
         ""},
        {"processo web sem auto texto", {{"UTILIZA_PROCESSO_WEB", 1}, {"ID_AUTO_TEXTO_PROCESSO_WEB", Nulo}}, 25,
         MsgKind::Warning, "Auto Texto para Processo WEB não foi informado!", "edtAutoTextoProcessoWEB"},
        {"processo web com auto texto sem nome",
         {{"UTILIZA_PROCESSO_WEB", 1}, {"ID_AUTO_TEXTO_PROCESSO_WEB", 999}, {"DESC_AUTO_TEXTO_PROCESSO_WEB", Nulo},
          {"URL_PROCESSO_WEB", "https://x"}},
         26, MsgKind::Warning, "Auto Texto não é valido para o Processo WEB. Por favor verifique!",
         "edtAutoTextoProcessoWEB"},
        {"processo web sem link",
         {{"UTILIZA_PROCESSO_WEB", 1}, {"ID_AUTO_TEXTO_PROCESSO_WEB", 5}, {"DESC_AUTO_TEXTO_PROCESSO_WEB", "Convite"}},
         27, MsgKind::Warning, "Link para Processo WEB não foi informado!", "edtLinkProcessoWEB"},
        {"monitoramento sem auto texto", com(kMonitora, {{"ID_AUTO_TEXTO_MONITORAR", Nulo}}), 28, MsgKind::Warning,
         "O campo Auto Texto não foi informado. Por favor, verifique.", "DBEAutoTextoMonitorar"},
        {"monitoramento 0,5 hora urgente", com(kMonitora, {{"QTD_HORAS_SOLICITACAO_URGENTE", 0.5}}), 29,
         MsgKind::Warning, "O campo Qtde. Horas Solicitação Urgente não pode ser menor que 1. Por favor, verifique.",
         "dbeQtdHrSolicitaUrgente"},
        {"monitoramento horas normal vazias", com(kMonitora, {{"QTD_HORAS_SOLICITACAO_NORMAL", Nulo}}), 30,
         MsgKind::Warning, "O campo Qtde. Horas Solicitação Normal não pode ser menor que 1. Por favor, verifique.",
         "dbeQtdHrSolicitaNormal"},
        {"monitoramento horas processo", com(kMonitora, {{"QTD_HORAS_PROCESSO_COMPRA", 0}}), 31, MsgKind::Warning,
         "O campo Qtde. Horas Processo Compra não pode ser menor que 1. Por favor, verifique.",
         "dbeQtdHrProcessoCompra"},
        {"monitoramento horas requisição", com(kMonitora, {{"QTD_HORAS_REQUISICAO_MATERIAL", 0.9}}), 32,
         MsgKind::Warning, "O campo Qtde. Horas Requisição Material não pode ser menor que 1. Por favor, verifique.",
         "dbeQtdHrRequisicaoMaterial"},
        {"monitoramento horas reenvio", com(kMonitora, {{"QTD_HORAS_REENVIO_MONITORAR", 0}}), 33, MsgKind::Warning,
         "O campo Qtde. Horas Reenvio não pode ser menor que 1. Por favor, verifique.", "dbeQtdHrReenvio"},
        {"monitoramento sem e-mail", com(kMonitora, {{"EMAIL_DESTINATARIO", Nulo}}), 34, MsgKind::Warning,
         "O campo e-mail Destinatário deve estar preenchido. Por favor, verifique.", "dbeMonitorarEmailDest"},
        {"anexo 0", {{"TAMANHO_MAXIMO_ANEXO", 0}}, 35, MsgKind::Warning,
         "Tamanho do anexo não pode ser menor ou igual a 0 Mb!", "edtTamanhoAnexo"},
        {"anexo vazio", {{"TAMANHO_MAXIMO_ANEXO", Nulo}}, 35, MsgKind::Warning,
         "Tamanho do anexo não pode ser menor ou igual a 0 Mb!", "edtTamanhoAnexo"},
        {"anexo 100,5", {{"TAMANHO_MAXIMO_ANEXO", 100.5}}, 36, MsgKind::Warning,
         "Tamanho do anexo não pode ser maior que 100 Mb!", "edtTamanhoAnexo"},
        {"agente do título inativo", {{"CODIGO_REPRESENTANTE_TIT", 3}}, 38, MsgKind::Error, kAgenteInativo, ""},
        {"agente do título inexistente", {{"CODIGO_REPRESENTANTE_TIT", 99}}, 38, MsgKind::Error,
         "Atenção! Esse Agente (99) não está cadastrado no Sistema. Verificar o Cadastro de Agentes! ", ""},
        {"agente da devolução inativo", {{"CODIGO_REPRESENTANTE_DEV", 3}}, 39, MsgKind::Error, kAgenteInativo, ""},
        {"funcionário inativo", {{"USUARIO_SOLICITACAO_AUTOMATICA", 1003}}, 40, MsgKind::Error,
         "Atenção! Esse Funcionário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", ""},
        {"funcionário inexistente", {{"USUARIO_SOLICITACAO_AUTOMATICA", 9999}}, 40, MsgKind::Error,
         "Atenção! Esse Funcionário (9999) não está cadastrado no Sistema. Verificar o Cadastro de Funcionários! ", ""},
        {"título sem empresa local", {{"CODIGO_EMPRESA_LOCAL_TIT", Nulo}}, 41, MsgKind::Error,
         "Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Empresa Local. Verifique!", ""},
        {"título sem moeda", {{"CODIGO_INDICE_TIT", Nulo}}, 42, MsgKind::Error,
         "Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Moeda. Verifique!", ""},
        {"título sem conta", {{"CODIGO_CONTA_CONTABIL_TIT", Nulo}}, 43, MsgKind::Error,
         "Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Conta Contabil. Verifique!", ""},
        {"título sem espécie cobrança", {{"ID_ESPECIE_COBRANCA_TIT", Nulo}}, 44, MsgKind::Error,
         "Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Espécie de Cobrança. Verifique!",
         ""},
        {"título sem espécie título", {{"SEQUENCIAL_ESPECIE_TITULO_TIT", Nulo}}, 45, MsgKind::Error,
         "Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Espécie Título. Verifique!", ""},
        {"título sem agente", {{"CODIGO_REPRESENTANTE_TIT", Nulo}}, 46, MsgKind::Error,
         "Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Agente. Verifique!", ""},
        {"adiantamento sem empresa local", com(kAdiantamento, {{"CODIGO_EMPRESA_LOCAL_ADTO", Nulo}}), 47,
         MsgKind::Error,
         "Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Empresa Local. Verifique!", ""},
        {"adiantamento sem espécie", com(kAdiantamento, {{"CODIGO_ESPECIE_ADTO", ""}}), 48, MsgKind::Error,
         "Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Espécie Título. Verifique!", ""},
        {"adiantamento sem tipo baixa", com(kAdiantamento, {{"CODIGO_TIPO_BAIXA_ADTO", Nulo}}), 49, MsgKind::Error,
         "Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Tipo Baixa. Verifique!", ""},
        {"adiantamento sem conta", com(kAdiantamento, {{"CONTA_CONTABIL_ADTO", Nulo}}), 50, MsgKind::Error,
         "Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Conta Conbábil. Verifique!", ""},
        {"adiantamento sem objeto custo", com(kAdiantamento, {{"CODIGO_OBJETO_CUSTO_ADTO", Nulo}}), 51,
         MsgKind::Error,
         "Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Objeto Custo. Verifique!", ""},
        {"ocorrência sem código", {{"GERAR_OCORRENCIA", 1}}, 52, MsgKind::Error,
         "Atenção! Ao marcar o campo Gerar Ocorrência deve ser preenchido o campo Ocorrência. Verifique!", ""},
        {"prazo entrega sem auto texto", {{"ENVIA_NOTIF_PRAZO_ENTREGA", 1}, {"HR_EXECUCAO_PRAZO_ENTREGA", "07:30"}},
         53, MsgKind::Warning, kTextoNotificacao, "DBEditautoenviarnot"},
        {"solicitação aprovada sem auto texto", {{"NOTIF_SOLICITACAO_APROVADA", 1}}, 54, MsgKind::Warning,
         kTextoNotificacao, "DBEditliaprovada"},
        {"processo liberado sem auto texto", {{"NOTIF_PROCESSO_LIBERADO", 1}}, 55, MsgKind::Warning,
         kTextoNotificacao, "DBEditocaprovada"},
        {"compra aprovada sem auto texto", {{"NOTIF_COMPRA_APROVADA", 1}}, 56, MsgKind::Warning, kTextoNotificacao,
         "dbdtocaprovada"},
        {"nota fechada sem auto texto", {{"NOTIF_NOTAENTRADA_FECHADA", 1}}, 57, MsgKind::Warning, kTextoNotificacao,
         "DBEditnot"},
        {"prazo entrega sem horário",
         {{"ENVIA_NOTIF_PRAZO_ENTREGA", 1}, {"ID_AUTO_TEXTO_PRAZO_ENTREGA", 6}, {"HR_EXECUCAO_PRAZO_ENTREGA", ":"}}, 58,
         MsgKind::Warning,
         "Ao marcar opção de envio de \"Enviar Notificação Prazo Entrega\", o Horário Execução torna-se obrigatório!",
         "edtHoraPrazo"},
        {"reserva sem almoxarifado", com(kReservaCompleta, {{"ALMOXARIFADO_RESERVA", Nulo}}), 59, MsgKind::Warning,
         kReserva + "Almoxarifado para Reservas torna-se obrigatório!", "edtAlmoxarifadoReserva"},
        {"reserva com dias negativos", com(kReservaCompleta, {{"DIAS_EXECUCAO_RESERVA", -1}}), 60, MsgKind::Warning,
         kReserva + "campo de Dias para Reservas torna-se obrigatório!", "edtDiasExecucaoReserva"},
        {"reserva sem horário", com(kReservaCompleta, {{"HR_EXECUCAO_RESERVA", Nulo}}), 61, MsgKind::Warning,
         kReserva + "Horário Execução torna-se obrigatório!", "edtHoraExecucaoJobReserva"},
        // Refused after the jobs ran: the jobs go with the rollback.
        {"workflow sem motivo inclusão (depois dos jobs)",
         com(kReservaCompleta, {{"UTILIZA_WORKFLOW_PRODUTOS", 1}, {"ENVIA_NOTIF_PRAZO_ENTREGA", 1},
                                {"ID_AUTO_TEXTO_PRAZO_ENTREGA", 6}, {"HR_EXECUCAO_PRAZO_ENTREGA", "07:30"}}),
         64, MsgKind::Warning,
         "Ao marcar a opção \"Utiliza Workflow para Produtos\", o Motivo Inativar Inclusão torna-se obrigatório",
         "edtMotivoInativarInclusao"},
        {"motivo inclusão inativo", {{"UTILIZA_WORKFLOW_PRODUTOS", 1}, {"ID_MOTIVO_INATIVAR_INCLUSAO", 3}}, 65,
         MsgKind::Warning, "Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!",
         "edtMotivoInativarInclusao"},
        {"workflow sem motivo alteração", {{"UTILIZA_WORKFLOW_PRODUTOS", 1}, {"ID_MOTIVO_INATIVAR_INCLUSAO", 1}}, 66,
         MsgKind::Warning,
         "Ao marcar a opção \"Utiliza Workflow para Produtos\", o Motivo Inativar Alteração torna-se obrigatório",
         "edtMotivoInativarAlteracao"},
        {"motivo alteração de liberação",
         {{"UTILIZA_WORKFLOW_PRODUTOS", 1}, {"ID_MOTIVO_INATIVAR_INCLUSAO", 1}, {"ID_MOTIVO_INATIVAR_ALTERACAO", 4}}, 67,
         MsgKind::Warning, "Atenção! Motivo Bloqueio Alteração não localizado. Por favor verifique!",
         "edtMotivoInativarAlteracao"},
        {"BRC sem setor", {{"BRC_BLOQUEIO_RECEPCAO_SETOR", Nulo}}, 69, MsgKind::Warning,
         "Atenção! É obrigatório informar o Setor Responsável, aba Normativa BRC -> Recepção de Materiais Rastreados. "
         "Por favor verifique!",
         ""},
        {"BRC sem motivo", {{"BRC_BLOQUEIO_RECEPCAO_MOTIVO", Nulo}}, 70, MsgKind::Warning,
         "Atenção! É obrigatório informar o Motivo Bloqueio, aba Normativa BRC -> Recepção de Materiais Rastreados. Por "
         "favor verifique!",
         ""},
        {"DIFAL sem fornecedor", {{"CODIGO_FORNECEDOR_DIFAL", Nulo}}, 71, MsgKind::Warning,
         legendaDifal("o Fornecedor torna-se obrigatório!"), "Edt_CodigoFornecedorDifal"},
        {"DIFAL sem conta", {{"CODIGO_CONTA_CONTABIL_DIFAL", Nulo}}, 72, MsgKind::Warning,
         legendaDifal("a Conta Contábil torna-se obrigatória!"), "Edt_ContaContabilDifal"},
        {"DIFAL N, conta com centro de custo sem objeto",
         {{"CONTA_CONTABIL_DIFAL", 1103}, {"CODIGO_CONTA_CONTABIL_DIFAL", 2106}, {"CODIGO_OBJETO_CUSTO_DIFAL", Nulo}}, 74,
         MsgKind::Warning, "Atenção! É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\"!",
         "Edt_CodigoObjetoCustoDifal"},
        {"DIFAL sem prefixo", {{"PREFIXO_DOCUMENTO_DIFAL", "  "}}, 75, MsgKind::Warning,
         legendaDifal("o Prefixo Documento torna-se obrigatória!"), "Edt_PrefixoDocumentoDifal"},
        {"DIFAL sem vencimento no próximo mês", {{"VENCIMENTO_PROXIMO_MES_DIFAL", 0}}, 76, MsgKind::Warning,
         legendaDifal("o Vencimento no Próximo Mês torna-se obrigatório!"), "CkB_VencimentoProximoMesDifal"},
        // Two faults: the earlier rule speaks.
        {"ordem: empresa antes do anexo", {{"TAMANHO_MAXIMO_ANEXO", 0}, {"CODIGO_EMPRESA", Nulo}}, 3,
         MsgKind::Information, "Empresa Deve Ser Informada !", ""},
        {"ordem: anexo antes do DIFAL", {{"VENCIMENTO_PROXIMO_MES_DIFAL", 0}, {"TAMANHO_MAXIMO_ANEXO", 101}}, 36,
         MsgKind::Warning, "Tamanho do anexo não pode ser maior que 100 Mb!", "edtTamanhoAnexo"},
    };
    return t;
}

// Every parameter record and every job, as a second connection reads them.
QString banco(const Ambiente& a)
{
    // Two reads give the same text only if no row and no column changed, since the rows are
    // aggregated in a fixed order. An empty table makes json_agg return null, which becomes an
    // empty text.
    return a.valor("select coalesce(json_agg(p order by p.id_parametro_materiais)::text, '') "
                   "from quaro_mat.parametro_materiais p").toString()
        + a.valor("select coalesce(json_agg(j order by j.job)::text, '') from quaro.job j").toString();
}

// Sets the pairs in the order given, so the last one for a field stays. The dataset must already
// be in edit or insert.
void aplica(Query& q, const Valores& valores)
{
    for (const auto& [campo, valor] : valores) q.fieldByName(QLatin1String(campo)).setValue(valor);
}

// The page control's current page (inside its scroll area).
QWidget* paginaAtual(const TF_Parametros_Materiais_Detalhe& editor)
{
    // Unwraps the scroll area so that the result can be compared with the page widgets the editor
    // names, such as TbS_DIFAL. The cast relies on every page being held in a scroll area.
    return static_cast<QScrollArea*>(editor.PageControl1->currentWidget())->widget();
}

// Company 1's record saved through the record's dataset and save alone, the rules run without an
// editor (nothing to focus, the values read from the row).
struct Gravacao {
    // Members are built in this order and destroyed in reverse: the database environment comes
    // before the dataset that uses it and outlives it.
    Ambiente a;
    ScopedDialogs dlg;
    TParametros_Materiais_Dados d;

    // Leaves company 1's row in edit with the rules attached, so a test only has to apply its
    // values and call grava.
    Gravacao()
    {
        // The function returning null stands for the editor: rules that would read or focus a
        // control have none to turn to. It is attached before any save so that the save runs the
        // rules.
        regras_parametros::LigaRegrasGravacao(d, [] { return nullptr; });
        d.Q_Parametros->open();
        // Throws because a failed QVERIFY would only return from the constructor, and the test
        // would go on with a dataset that is not on company 1.
        if (!d.Q_Parametros->locate(QStringLiteral("CODIGO_EMPRESA"), {1})) throw std::runtime_error("sem empresa 1");
        d.Q_Parametros->edit();
    }
    Query& q() { return *d.Q_Parametros; }
    // The leading :: is needed: inside the struct the plain name finds this member, not the free
    // function.
    void aplica(const Valores& valores) { ::aplica(q(), valores); }
    // The whole stored row as one text, for a comparison before and after a save that must change
    // nothing.
    QString linha() const
    {
        return a.valor("select row_to_json(p)::text from quaro_mat.parametro_materiais p where codigo_empresa = 1")
            .toString();
    }
    // The name is put straight into the SQL, so it must be a column of the table. A null comes
    // back as an empty text; a test that has to tell null from empty asks isNull on the value
    // itself, as limpezas does.
    QString coluna(const char* c) const
    {
        return a.valor(QStringLiteral("select %1::text from quaro_mat.parametro_materiais where codigo_empresa = 1")
                           .arg(QLatin1String(c)))
            .toString();
    }
};

// The list screen on a fresh database, its editor opened on company 1 (or on a new record) with
// the given values already in the row, as the user left them; `drive` acts while the editor is
// open.
struct NoEditor {
    Ambiente a;
    ScopedDialogs dlg;
    TF_Parametros_Materiais tela;
    std::function<void(Query&)> antesDeAbrir;   // runs on the row before the editor opens

    // Opens the editor with a click and runs drive while it is open. A failed check in here
    // returns before the editor opens, so drive may not run at all; callers therefore keep a flag
    // set at the end of their drive.
    void abre(const Valores& valores, bool novo, const std::function<void(TF_Parametros_Materiais_Detalhe&)>& drive)
    {
        mostra(tela);
        // A new record starts from the editor's own empty row: neither the values nor antesDeAbrir
        // are used on this path. That is why the case of a new record without a company has an
        // empty value list.
        if (novo) {
            comEditor(tela, [&] { QTest::mouseClick(tela.B_Novo, Qt::LeftButton); }, drive);
            return;
        }
        QVERIFY(tela.Q_Parametros->locate(QStringLiteral("CODIGO_EMPRESA"), {1}));
        // The values go into the row before the editor opens, so they reach the save without
        // passing through the editor's boxes and whatever those do on input.
        tela.Q_Parametros->edit();
        aplica(*tela.Q_Parametros, valores);
        if (antesDeAbrir) antesDeAbrir(*tela.Q_Parametros);
        // The editor opens inside this click, so drive is handed over together with it and does
        // not follow it as a separate step.
        comEditor(tela, [&] { QTest::mouseClick(tela.B_Altera, Qt::LeftButton); }, drive);
    }
};

// Parks the focus on the page control's tabs, a place no rule names.
QWidget* estacionaFoco(TF_Parametros_Materiais_Detalhe& editor)
{
    // Waits until the tab bar has the focus and returns it, so the caller can tell "the focus did
    // not move" from "the focus went to the named control".
    QTabBar* abas = editor.PageControl1->tabBar();
    abas->setFocus(Qt::OtherFocusReason);
    QTest::qWaitFor([&] { return abas->hasFocus(); });
    return abas;
}

} // namespace

// Tests about focus, pages or the editor's boxes go through NoEditor; those that only need the row
// and its stored columns use Gravacao. Each test builds its own, so changes to the sample record
// do not reach the next test.
class TestParametersRegras : public QObject {
    Q_OBJECT
private slots:
    void tabelaNaOrdem()
    {
        // A rule's number is its position plus one: regras[0] is rule 1 and regras[75] is rule 76.
        // Adding or moving a rule means changing the count here and the numbers in the refusal
        // table. The size is checked first, because a failed QCOMPARE returns and the loop then
        // never reads past the end.
        const auto& regras = regras_parametros::Regras();
        QCOMPARE(int(regras.size()), 76);
        for (int i = 0; i < 76; ++i) QCOMPARE(regras[i].numero, i + 1);
    }

    void recusa_data()
    {
        // Only the index goes through Qt Test's data table, so Caso does not have to be registered
        // as a metatype.
        QTest::addColumn<int>("indice");
        for (int i = 0; i < int(casos().size()); ++i) QTest::newRow(casos()[i].nome) << i;
    }
    void recusa()
    {
        QFETCH(int, indice);
        const Caso& caso = casos()[indice];
        NoEditor t;
        // Taken before the screen is shown, so it also reveals anything that opening the list or
        // the editor might write.
        const QString antes = banco(t.a);

        // The rules alone, without an editor, name the rule that refuses (what they fill is
        // put back before the editor opens).
        t.antesDeAbrir = [&](Query& q) {
            // Both null arguments stand for the missing editor. Avalia gives the first rule that
            // refuses, or nothing if all pass, and the number is compared before the editor gets
            // involved. The single box counted after the save includes this step, so evaluating
            // must not show a message itself.
            regras_parametros::Contexto sem(q, nullptr, nullptr);
            const auto r = regras_parametros::Avalia(sem);
            QVERIFY(r.has_value());
            QCOMPARE(r->numero, caso.regra);
            // Evaluating may fill or clear fields, so the case's own values are set again for the
            // save that follows.
            aplica(q, caso.valores);
        };

        // Rules 71 to 76 are the DIFAL ones. The number decides, not the fields: the case with
        // both a bad attachment size and a bad DIFAL value expects rule 36, so its page must not
        // change.
        const bool difal = caso.regra >= 71;
        // A failed check inside the lambda leaves only the lambda, and the lambda might not run.
        // The flag set on its last line turns both situations into a failure of the test.
        bool conferido = false;
        t.abre(caso.valores, caso.novo, [&](TF_Parametros_Materiais_Detalhe& editor) {
            QWidget* alvo = nullptr;
            // An empty name leaves alvo null, which further down means the focus has to stay on
            // the tabs.
            if (*caso.foco) {
                alvo = editor.findChild<QWidget*>(QLatin1String(caso.foco));
                QVERIFY2(alvo, caso.foco);
                // The user is on the control's page; a DIFAL rule brings its page itself.
                if (!difal) mostraPagina(alvo);
            }
            // Read after the page has been chosen, so it is the page the user is on when saving.
            QWidget* pagina = paginaAtual(editor);
            // Moves the focus away from the target first. Otherwise a control that already had the
            // focus would look as if the rule had put it there.
            QWidget* estacionado = estacionaFoco(editor);

            QTest::mouseClick(editor.B_Grava, Qt::LeftButton);

            QVERIFY(editor.isVisible());   // refused: the editor stays open
            // One box exactly: the save stops at the first rule that refuses, even where the
            // values break two.
            QCOMPARE(t.dlg->asked.size(), 1);
            QCOMPARE(t.dlg->asked[0].kind, Asked::Message);
            QCOMPARE(t.dlg->asked[0].msgKind, caso.tipo);
            QCOMPARE(t.dlg->asked[0].text, caso.texto);
            // Only the SAIDA_BALANCO case expects a caption; for the others it must be empty.
            QCOMPARE(t.dlg->asked[0].caption, caso.legenda);
            // focusWidget() gives the editor's own focus child, which does not depend on the
            // editor being the active window at that moment.
            QCOMPARE(editor.focusWidget(), alvo ? alvo : estacionado);
            if (difal) QCOMPARE(paginaAtual(editor), editor.TbS_DIFAL);
            else QCOMPARE(paginaAtual(editor), pagina);
            // The cast gives null for a combo box, a check box or no target, and the check is then
            // skipped. Among the line edits only the attachment size gets its text selected; with
            // the value 0 the whole text must be selected, and in the other boxes nothing.
            if (auto* edit = qobject_cast<QLineEdit*>(alvo))
                QCOMPARE(edit->selectedText(), QString::fromLatin1(caso.foco) == QLatin1String("edtTamanhoAnexo")
                                                   ? edit->text() : QString());

            // Rolled back, still editable, and nothing reached the database.
            Query& q = *t.tela.Q_Parametros;
            // The refusal has to close the transaction the save opened, or the next attempt would
            // run inside the old one.
            QVERIFY(!q.connection()->inTransaction());
            // The row keeps the state it had before the save, so the user can correct the value
            // and save again without losing the rest.
            QCOMPARE(q.state(), caso.novo ? Query::State::Insert : Query::State::Edit);
            QCOMPARE(banco(t.a), antes);
            // Matters most for the workflow case: it is refused at rule 64, after the jobs were
            // created, so zero jobs shows that the rollback took them back.
            QCOMPARE(t.a.jobs(), 0);
            conferido = true;
        });
        QVERIFY(conferido);
    }

    // The focus moves only to a control that can take it.
    void focoSoEmControleQuePode_data()
    {
        // The column holds a word that the test turns into one of two ways of making the control
        // unable to take the focus.
        QTest::addColumn<QString>("como");
        QTest::newRow("desabilitado") << "desabilitado";
        QTest::newRow("em página escondida") << "escondido";
    }
    void focoSoEmControleQuePode()
    {
        // Both rows save an attachment size of 0, which rule 35 refuses. The message must appear
        // just the same; only the move of the focus is left out.
        QFETCH(QString, como);
        NoEditor t;
        bool conferido = false;
        t.abre({{"TAMANHO_MAXIMO_ANEXO", 0}}, false, [&](TF_Parametros_Materiais_Detalhe& editor) {
            QWidget* tamanho = editor.findChild<QWidget*>(QStringLiteral("edtTamanhoAnexo"));
            QVERIFY(tamanho);
            mostraPagina(tamanho);
            if (como == QLatin1String("desabilitado")) tamanho->setEnabled(false);
            // Goes to any page other than the current one: from page 0 to page 1, from any other
            // page to page 0. The control's page was brought forward just before, so this hides
            // it.
            if (como == QLatin1String("escondido"))
                editor.PageControl1->setCurrentIndex(editor.PageControl1->currentIndex() == 0 ? 1 : 0);
            // Confirms the set-up itself. If the control could still take the focus, the check at
            // the end would be testing something else.
            QVERIFY(!tamanho->isVisible() || !tamanho->isEnabled());
            QWidget* estacionado = estacionaFoco(editor);
            QTest::mouseClick(editor.B_Grava, Qt::LeftButton);
            QCOMPARE(t.dlg->texts(), QStringList{"Tamanho do anexo não pode ser menor ou igual a 0 Mb!"});
            // The focus stays on the tabs, and is not passed on to some other control in place of
            // the one that cannot take it.
            QCOMPARE(editor.focusWidget(), estacionado);
            conferido = true;
        });
        QVERIFY(conferido);
    }

    // Without an editor the refusal is told and nothing is focused.
    void recusaSemEditor()
    {
        // The refusal leaves the save as EAbort after the message has been shown. The row stays in
        // edit, the same outcome as with an editor open.
        Gravacao g;
        g.aplica({{"TAMANHO_MAXIMO_ANEXO", 0}});
        QVERIFY_THROWS_EXCEPTION(quaro::ui::EAbort, grava(g.q()));
        QCOMPARE(g.dlg->texts(), QStringList{"Tamanho do anexo não pode ser menor ou igual a 0 Mb!"});
        QCOMPARE(g.q().state(), Query::State::Edit);
    }

    // The DIFAL captions are read from the editor as they stand at the save.
    void legendasDifalLidasNaHora()
    {
        NoEditor t;
        bool conferido = false;
        t.abre({{"VENCIMENTO_PROXIMO_MES_DIFAL", 0}}, false, [&](TF_Parametros_Materiais_Detalhe& editor) {
            // Both captions change after the editor has opened and before the save. The message
            // puts the first in quotes as the option and uses the second as the name of what is
            // missing, so a text fixed in the rules or read at opening would fail here.
            editor.findChild<QCheckBox*>(QStringLiteral("Ckb_GerarTituloPagarDifal"))->setText(QStringLiteral("Título DIFAL"));
            editor.findChild<QCheckBox*>(QStringLiteral("CkB_VencimentoProximoMesDifal"))->setText(QStringLiteral("Vence depois"));
            QTest::mouseClick(editor.B_Grava, Qt::LeftButton);
            QCOMPARE(t.dlg->texts(),
                     QStringList{"Atenção! Ao marcar a opção \"Título DIFAL\", o Vence depois torna-se obrigatório!"});
            // The control is still found by its object name: the new caption changes the message
            // but not where the focus goes.
            QCOMPARE(editor.focusWidget()->objectName(), QStringLiteral("CkB_VencimentoProximoMesDifal"));
            conferido = true;
        });
        QVERIFY(conferido);
    }

    // The sample record passes every rule unchanged, but for the fills.
    void registroCompletoGrava()
    {
        // The base for the refusal table: since the sample record passes untouched, a refusal
        // there comes from the values its case changes.
        Gravacao g;
        grava(g.q());
        QVERIFY(g.dlg->asked.isEmpty());
        QCOMPARE(g.q().fieldByName("RAZAO_SOCIAL").asString(), QStringLiteral("Metalúrgica Vale do Aço Ltda"));
        QCOMPARE(g.coluna("valor_tolerancia_prazo_pagto"), QStringLiteral("0"));   // percentage, read as 0
        // AB and TR differ from each other and from the OC and AD that defaultsDerivados expects,
        // so a default derived by mistake would show up here.
        QCOMPARE(g.coluna("devolucao_financeira_default"), QStringLiteral("AB"));
        QCOMPARE(g.coluna("devolucao_mt_prima_default"), QStringLiteral("TR"));
    }

    void gravaCom_data()
    {
        // The accepted side of the limits in the refusal table: 1 day passes where 0 is refused,
        // 100 Mb passes where 100.5 is refused, and 1 hour passes where 0.9 is refused.
        QTest::addColumn<QString>("valores");   // index into the table below
        QTest::newRow("layout vazio") << "layout vazio";
        QTest::newRow("dias requisição 1") << "dias 1";
        QTest::newRow("anexo 100") << "anexo 100";
        QTest::newRow("monitoramento 1 hora e e-mail") << "monitora";
        QTest::newRow("nota referenciada inexistente") << "nota 999";
    }
    void gravaCom()
    {
        QFETCH(QString, valores);
        // Maps each key to the values to apply, then to the column to read back and its expected
        // text. A key sent by gravaCom_data must be present here, as at() throws on an unknown
        // one.
        const std::map<QString, std::pair<Valores, std::pair<const char*, QString>>> tabela{
            {"layout vazio", {{{"ID_LAYOUT_ETQ_MATERIAL", Nulo}}, {"id_layout_etq_material", ""}}},
            {"dias 1", {{{"DIAS_REQUISICAO", 1}}, {"dias_requisicao", "1"}}},
            {"anexo 100", {{{"TAMANHO_MAXIMO_ANEXO", 100}}, {"tamanho_maximo_anexo", "100"}}},
            {"monitora", {kMonitora, {"qtd_horas_solicitacao_urgente", "1"}}},
            {"nota 999", {{{"TIPO_MOV_NOTA_REFERENCIADA", 999}}, {"tipo_mov_nota_referenciada", "999"}}},
        };
        const auto& [v, esperado] = tabela.at(valores);
        Gravacao g;
        // Read before the save, because the unknown movement type 999 is neither refused nor
        // allowed to alter the description. Types 13 and 23, which the refusal table uses for the
        // same field, are refused by rule 24.
        const QString descricaoRef = g.q().fieldByName("DESC_TIPO_MOVIMENTO_REF").asString();
        g.aplica(v);
        grava(g.q());
        QCOMPARE(g.coluna(esperado.first), esperado.second);
        // A save here may still show boxes of the Information kind whose text contains 200000.
        // Anything else, such as a refusal or a question, fails the test and prints its text.
        for (const auto& a : g.dlg->asked) QVERIFY2(a.msgKind == MsgKind::Information && a.text.contains("200000"), qPrintable(a.text));
        if (valores == QLatin1String("nota 999"))
            QCOMPARE(g.q().fieldByName("DESC_TIPO_MOVIMENTO_REF").asString(), descricaoRef);   // unchanged
    }

    void defaultsDerivados_data()
    {
        // The flag selects which options are on and the text is the default that must follow from
        // them.
        QTest::addColumn<bool>("adiantamento");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("só ocorrência: OC") << false << "OC";
        QTest::newRow("adiantamento e abatimento: AD") << true << "AD";
    }
    void defaultsDerivados()
    {
        QFETCH(bool, adiantamento);
        QFETCH(QString, esperado);
        Gravacao g;
        // With the permission to change the defaults off, they are derived from the options that
        // are on. The receivable title is turned off in both rows, so it cannot decide the result.
        g.aplica({{"PERMITE_ALTERAR_DEV_FINANCEIRA", 0}, {"GERAR_TITULO_RECEBER", 0}});
        // In the advance row the deduction option stays on from the sample record, so two options
        // compete and AD has to win. The other row turns the deduction off and leaves the
        // occurrence as the only option, which gives OC.
        if (adiantamento) g.aplica(kAdiantamento);
        else g.aplica({{"ABATIMENTO_TITULO_DEVOLUCAO", 0}, {"GERAR_OCORRENCIA", 1}, {"ID_OCORRENCIA_DEVOLUCAO", 1}});
        grava(g.q());
        // One derived value goes to both columns, although the sample record has different
        // defaults in them.
        QCOMPARE(g.coluna("devolucao_financeira_default"), esperado);
        QCOMPARE(g.coluna("devolucao_mt_prima_default"), esperado);
    }

    void tolerancia_data()
    {
        // A QVariant column, so that a row can pass a null kind as well as a text.
        QTest::addColumn<QVariant>("tipo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("P: percentual") << QVariant("P") << "2.5";
        QTest::newRow("D: dias") << QVariant("D") << "7";
        QTest::newRow("vazio: dias") << QVariant() << "7";
    }
    void tolerancia()
    {
        QFETCH(QVariant, tipo);
        QFETCH(QString, esperado);
        Gravacao g;
        // Both amounts are filled with different numbers, so the stored value tells which one was
        // taken: 2.5 for P, 7 for D and for a null kind.
        g.aplica({{"TIPO_TOLERANCIA_PRAZO_PAGTO", tipo}, {"DIAS_TOLERANCIA_PRAZO_PAGTO", 7},
                  {"PERC_TOLERANCIA_PRAZO_PAGTO", 2.5}});
        grava(g.q());
        QCOMPARE(g.coluna("valor_tolerancia_prazo_pagto"), esperado);
    }

    void limpezas()
    {
        Gravacao g;
        // Workflow off: reasons cleared; quality control off: the six BRC columns cleared; DIFAL
        // tax from the invoice: the cost object cleared.
        g.aplica({{"UTILIZA_WORKFLOW_PRODUTOS", 0}, {"ID_MOTIVO_INATIVAR_INCLUSAO", 1}, {"ID_MOTIVO_INATIVAR_ALTERACAO", 2},
                  {"BRC_CONTROLE_QUALIDADE", 0}, {"BUSCA_TIPO_IMPOSTO_DIFAL", "P"}, {"CODIGO_OBJETO_CUSTO_DIFAL", 10},
                  {"DESCRICAO_OBJETO_CUSTO_DIFAL", "Objeto"}});
        // The description must be filled before the save, or finding it null afterwards would say
        // nothing about the clearing.
        QVERIFY(!g.q().fieldByName("DESCRICAO_BRC_BLOQ_REC_SETOR").isNull());
        grava(g.q());
        QVERIFY(g.dlg->asked.isEmpty());
        // Asks isNull on the stored values, because coluna would give an empty text both for a
        // null and for an empty value.
        for (const char* c : {"id_motivo_inativar_inclusao", "id_motivo_inativar_alteracao", "brc_bloqueio_recepcao_setor",
                              "brc_bloqueio_recepcao_motivo", "codigo_objeto_custo_difal"})
            QVERIFY2(g.a.valor(QStringLiteral("select %1 from quaro_mat.parametro_materiais where codigo_empresa = 1")
                                   .arg(QLatin1String(c)))
                         .isNull(),
                     c);
        // The row in memory is checked as well. It has descriptions and codes that the stored
        // columns above do not cover, and a leftover one would still be there for the screen to
        // show.
        for (const char* c : {"BRC_BLOQUEIO_RECEPCAO_SETOR", "DESCRICAO_BRC_BLOQ_REC_SETOR", "CODIGO_BRC_BLOQ_REC_SETOR",
                              "BRC_BLOQUEIO_RECEPCAO_MOTIVO", "DESCRICAO_BRC_BLOQ_REC_MOTIVO", "CODIGO_BRC_BLOQ_REC_MOTIVO",
                              "DESCRICAO_OBJETO_CUSTO_DIFAL"})
            QVERIFY2(g.q().fieldByName(QLatin1String(c)).isNull(), c);
    }

    // Descriptions come from the lookups; the editor's edit boxes of the movement types and its
    // company list feed their columns.
    void preenchimentos()
    {
        NoEditor t;
        // The descriptions are set to null so that a text found after the save must have come from
        // a lookup. The deduction is off because, with it on, a missing write-off type would be
        // refused by rule 15.
        const Valores valores{{"SEQUENCIAL_CATEGORIA_DEV", 2}, {"NUMERO_TABELA_DEV", 100},
                              {"CODIGO_CONDICAO_PAGTO_DEV", 3060}, {"ID_ESPECIE_COBRANCA_DEV", 2},
                              {"DESCRICAO_CATEGORIA_DEV", Nulo}, {"DESC_TABELA_DEV", Nulo},
                              {"DESC_CONDICAO_PAGTO_DEV", Nulo}, {"DESC_ESPECIE_COBRANCA_DEV", Nulo},
                              {"DESC_TIPO_MOVIMENTO_REF", Nulo}, {"CODIGO_BAIXA_DEVOLUCAO", Nulo},
                              {"ABATIMENTO_TITULO_DEVOLUCAO", 0}};
        // Kept from before the save as the value the untouched box has to leave in place.
        const QString aplicacaoDireta = registro(t.a, 1, QStringLiteral("aplicacao_direta"));
        bool gravou = false;
        t.abre(valores, false, [&](TF_Parametros_Materiais_Detalhe& editor) {
            // These go into the editor's boxes and not into the row, so the stored columns below
            // show that the save reads the boxes. Clearing the second one has to store a null or
            // empty value, not keep the old type.
            editor.findChild<QLineEdit*>(QStringLiteral("DBEdit2"))->setText(QStringLiteral("11"));
            editor.findChild<QLineEdit*>(QStringLiteral("DBEdit9"))->clear();
            // Moves only the editor's company list. The company name then comes from company 3,
            // while the record itself is still found under company 1.
            QVERIFY(editor.Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), {3}));
            QTest::mouseClick(editor.B_Grava, Qt::LeftButton);
            // The editor closes only when the save went through, so its being hidden is taken as
            // the sign of success. A drive that never ran leaves the flag false.
            gravou = !editor.isVisible();
        });
        QVERIFY(gravou);
        QVERIFY(t.dlg->asked.isEmpty());
        Query& q = *t.tela.Q_Parametros;
        // Locates the record again after the save, so the fields read below are those of company 1
        // whatever row the dataset is on.
        QVERIFY(q.locate(QStringLiteral("CODIGO_EMPRESA"), {1}));
        const auto texto = [&](const char* c) { return q.fieldByName(QLatin1String(c)).asString(); };
        // Inside this test the name means this lambda, which hides the function that reads all
        // records and jobs.
        const auto banco = [&](const char* sql) { return t.a.valor(QString::fromUtf8(sql)).toString(); };
        const auto coluna = [&](const char* c) { return registro(t.a, 1, QLatin1String(c)); };
        QCOMPARE(texto("RAZAO_SOCIAL"), banco("select razao_social from quaro_fis.empresa where codigo_empresa = 3"));
        QCOMPARE(coluna("requisicao_saida"), QStringLiteral("11"));
        QCOMPARE(coluna("devolucao_entrada"), QString());
        QCOMPARE(coluna("aplicacao_direta"), aplicacaoDireta);   // its box shows it unchanged
        QCOMPARE(texto("DESCRICAO_CATEGORIA_DEV"),
                 banco("select descricao from quaro_ven.categoria_pedido where sequencial_categoria_pedido = 2"));
        // The row held the table's number, 100, and the save stores the matching sequence, 1. In
        // the same way payment condition 3060 is stored as 3.
        QCOMPARE(coluna("sequencial_tabela_preco_dev"), QStringLiteral("1"));
        QCOMPARE(texto("DESC_TABELA_DEV"), banco("select descricao from quaro_ven.tabela_preco where numero_tabela = 100"));
        QCOMPARE(coluna("sequencial_condicao_pagto_dev"), QStringLiteral("3"));
        QCOMPARE(texto("DESC_CONDICAO_PAGTO_DEV"),
                 banco("select descricao from quaro_ven.condicao_pagamento where codigo_condicao_pagamento = 3060"));
        QCOMPARE(texto("DESC_ESPECIE_COBRANCA_DEV"),
                 banco("select descricao from quaro_fin.especie_cobranca where id_especie_cobranca = 2"));
        // The description was emptied above, and the code it belongs to, 40, was left as the
        // sample record has it. The lookup therefore runs on every save, not just when the code
        // changes.
        QCOMPARE(texto("DESC_TIPO_MOVIMENTO_REF"),
                 banco("select descricao from quaro_mat.tipo_movimentacao where codigo_tipo_movimentacao = 40"));
        // With no write-off type in the row its description has to be empty too, not left over
        // from the sample record.
        QVERIFY(q.fieldByName("TIPO_BAIXA").isNull());
    }

    // The reservation job's question is the last word of rule 62: a No stops the save and takes
    // back the delivery job the rule had just created.
    void jobReservaRecusadoDesfazTudo()
    {
        // Company 3 is given a reservation at 0.25 and company 1 then asks for 0.5. With this
        // set-up the save puts one question, which the complete reservation in the refusal table
        // does not raise.
        Gravacao g;
        g.a.executa("update quaro_mat.parametro_materiais set gera_reserva_preventiva = 1, hr_execucao_reserva = 0.25 "
                    "where codigo_empresa = 3");
        // Taken after the change to company 3 and before company 1's save, so it holds just what a
        // rolled back save must leave.
        const QString antes = g.linha();
        // Queued before the save, because the question is asked and answered inside grava.
        g.dlg->answers.push_back(quaro::ui::Answer::No);
        g.aplica(com(kReservaCompleta, {{"HR_EXECUCAO_RESERVA", 0.5}, {"ENVIA_NOTIF_PRAZO_ENTREGA", 1},
                                        {"ID_AUTO_TEXTO_PRAZO_ENTREGA", 6}, {"HR_EXECUCAO_PRAZO_ENTREGA", "07:30"}}));
        // A No leaves the save by the same exception as a refused rule, so callers have one way of
        // stopping to handle.
        QVERIFY_THROWS_EXCEPTION(quaro::ui::EAbort, grava(g.q()));
        QCOMPARE(g.dlg->asked.size(), 1);
        QCOMPARE(g.dlg->asked[0].kind, Asked::Confirm);
        QCOMPARE(g.linha(), antes);
        // The delivery notification was complete, so its job had been created by the time of the
        // question; none may remain after the No.
        QCOMPARE(g.a.jobs(), 0);
    }
};

QTEST_MAIN(TestParametersRegras)
#include "test_parameters_regras.moc"

#pragma once
// A parameter record with every option on and what each option needs, in the sample data's codes:
// a save of it runs all its rules, moves both jobs and creates the monitoring job; the DIFAL
// account has cost centres, so the rules' cost-centre lookup finds it.
#include <QVariant>

#include <utility>
#include <vector>

namespace quaro::test {

inline const std::vector<std::pair<const char*, QVariant>> kRegistroCompleto = {
    {"UTILIZA_PROCESSO_WEB", 1}, {"ID_AUTO_TEXTO_PROCESSO_WEB", 5}, {"DESC_AUTO_TEXTO_PROCESSO_WEB", "Convite"},
    {"URL_PROCESSO_WEB", "https://compras.valedoaco.com.br"},
    {"MONITORAR_PROCESSA_COMPRA", 1}, {"ID_AUTO_TEXTO_MONITORAR", 4}, {"QTD_HORAS_SOLICITACAO_URGENTE", 2},
    {"QTD_HORAS_SOLICITACAO_NORMAL", 8}, {"QTD_HORAS_PROCESSO_COMPRA", 24}, {"QTD_HORAS_REQUISICAO_MATERIAL", 4},
    {"REENVIAR_MONITORAR", 1}, {"QTD_HORAS_REENVIO_MONITORAR", 2}, {"EMAIL_DESTINATARIO", "compras@valedoaco.com.br"},
    {"GERA_ADIANTAMENTO_DEVOLUCAO", 1}, {"CODIGO_EMPRESA_LOCAL_ADTO", 1}, {"CODIGO_ESPECIE_ADTO", "AD"},
    {"CODIGO_TIPO_BAIXA_ADTO", 1}, {"CONTA_CONTABIL_ADTO", 2106}, {"POSSUI_CENTRO_CUSTO_ADTO", 1},
    {"CODIGO_OBJETO_CUSTO_ADTO", 10}, {"GERAR_OCORRENCIA", 1}, {"ID_OCORRENCIA_DEVOLUCAO", 1},
    {"ENVIA_NOTIF_PRAZO_ENTREGA", 1}, {"ID_AUTO_TEXTO_PRAZO_ENTREGA", 6}, {"HR_EXECUCAO_PRAZO_ENTREGA", "07:30"},
    {"NOTIF_SOLICITACAO_APROVADA", 1}, {"ID_AUTO_TEXTO_SOL_APROVADA", 7}, {"NOTIF_PROCESSO_LIBERADO", 1},
    {"ID_AUTO_TEXTO_PROC_LIBERADO", 8}, {"NOTIF_COMPRA_APROVADA", 1}, {"ID_AUTOTEXTO_COMPRAAPROVADA", 9},
    {"NOTIF_NOTAENTRADA_FECHADA", 1}, {"ID_AUTO_TEXTO_NOTA_FECHADA", 10},
    {"GERA_RESERVA_PREVENTIVA", 1}, {"ALMOXARIFADO_RESERVA", 1}, {"DIAS_EXECUCAO_RESERVA", 2},
    {"HR_EXECUCAO_RESERVA", 0.25}, {"UTILIZA_WORKFLOW_PRODUTOS", 1}, {"ID_MOTIVO_INATIVAR_INCLUSAO", 1},
    {"ID_MOTIVO_INATIVAR_ALTERACAO", 2}, {"CONTA_CONTABIL_DIFAL", 1103}, {"CODIGO_CONTA_CONTABIL_DIFAL", 2106},
    {"CODIGO_OBJETO_CUSTO_DIFAL", 10}, {"TIPO_TOLERANCIA_PRAZO_PAGTO", "D"}, {"DIAS_TOLERANCIA_PRAZO_PAGTO", 3}};

} // namespace quaro::test

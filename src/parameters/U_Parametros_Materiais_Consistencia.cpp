/*
 * Holds one static table of switch columns with the values their dependent columns take, and runs
 * it over a dataset row. AplicaDependencias walks the table in order and writes straight into the
 * row, so a switch cleared by one entry is already off when its own entry comes up.
 * RecusaAutoTextoReprovada reads the same row but only answers with a message and changes nothing.
 */
#include "parameters/U_Parametros_Materiais_Consistencia.h"

#include "platform/db/Query.h"

#include <QCoreApplication>

namespace regras_parametros {

namespace {
// Only exactly 1 counts as on: a missing column, a null or another number is off.
bool ligado(quaro::db::Query& registro, const char* coluna)
{
    const quaro::db::Field* f = registro.findField(QLatin1String(coluna));
    return f && !f->isNull() && f->asFloat() == 1;
}
} // namespace

const std::vector<Dependencia>& Dependencias()
{
    // An invalid QVariant is null, which AplicaDependencias reads as "clear the column".
    const QVariant nulo;
    static const std::vector<Dependencia> tabela{
        {"DESCONTO_AUTOMATICO_CUSTO", {{"PERCENTUAL_DESCONTO_CUSTO", 0}}},
        {"CANCELAR_REQUISICAO_AUTOMATIC", {{"DIAS_REQUISICAO", 0}}},
        {"UTILIZA_WORKFLOW_PRODUTOS",
         {{"ID_MOTIVO_INATIVAR_INCLUSAO", nulo}, {"ID_MOTIVO_INATIVAR_ALTERACAO", nulo},
          {"DESC_MOTIVO_INATIVAR_INCLUSAO", nulo}, {"DESC_MOTIVO_INATIVAR_ALTERACAO", nulo}}},
        {"UTILIZA_NORMATIVA_BRC",
         {{"ALMOXARIFADO_RECEP_MATERIAL", nulo}, {"DESC_ALMOXARIFADO_RECEPCAO", nulo}, {"BRC_CONTROLE_QUALIDADE", 0}}},
        {"BRC_CONTROLE_QUALIDADE",
         {{"BRC_BLOQUEIO_RECEPCAO_MOTIVO", nulo}, {"CODIGO_BRC_BLOQ_REC_MOTIVO", nulo},
          {"DESCRICAO_BRC_BLOQ_REC_MOTIVO", nulo}, {"BRC_BLOQUEIO_RECEPCAO_SETOR", nulo},
          {"CODIGO_BRC_BLOQ_REC_SETOR", nulo}, {"DESCRICAO_BRC_BLOQ_REC_SETOR", nulo}}},
        {"CODIGO_BARRAS_SAIDA_MATERIAL", {{"BLOQUEAR_REQUISI_ERRO_LEITURA", 0}}},
        {"NOTIF_SOLICITACAO_REPROVADA", {{"ID_AUTO_TEXTO_SOL_REPROVADA", nulo}, {"DESC_AUTO_TEXTO_REPR", nulo}}},
        {"NOTIF_COMPRA_REPROVADA", {{"ID_AUTOTEXTO_COMPRAREPROVADA", nulo}, {"DESC_AUTO_TEXTO_COMPRE", nulo}}},
        {"ENVIA_NOTIF_PRAZO_ENTREGA",
         {{"DESC_ULTIMA_EXEC", nulo}, {"DESC_PROXIMA_EXEC", nulo}, {"HR_EXECUCAO_PRAZO_ENTREGA", nulo}}},
    };
    return tabela;
}

std::vector<std::pair<const char*, QVariant>> AoDesligar(const char* interruptor)
{
    // Compares the text, not the pointers, and is case-sensitive.
    for (const Dependencia& d : Dependencias())
        if (qstrcmp(d.interruptor, interruptor) == 0) return d.aoDesligar;
    return {};
}

void AplicaDependencias(quaro::db::Query& registro)
{
    // With UTILIZA_NORMATIVA_BRC at 0 and BRC_CONTROLE_QUALIDADE at 1, the first writes 0 into the
    // second, whose later entry then clears the six BRC_BLOQ columns.
    for (const Dependencia& d : Dependencias()) {
        if (ligado(registro, d.interruptor)) continue;
        for (const auto& [coluna, valor] : d.aoDesligar) {
            quaro::db::Field* f = registro.findField(QLatin1String(coluna));
            if (!f) continue;
            // Null is tested apart from the number: a null column whose off value is 0 does get
            // the 0.
            if (valor.isNull() ? !f->isNull() : (f->isNull() || f->asFloat() != valor.toDouble())) f->setValue(valor);
        }
    }
}

std::optional<QString> RecusaAutoTextoReprovada(quaro::db::Query& registro)
{
    const std::pair<const char*, const char*> pares[] = {{"NOTIF_SOLICITACAO_REPROVADA", "ID_AUTO_TEXTO_SOL_REPROVADA"},
                                                         {"NOTIF_COMPRA_REPROVADA", "ID_AUTOTEXTO_COMPRAREPROVADA"}};
    for (const auto& [interruptor, autoTexto] : pares) {
        const quaro::db::Field* f = registro.findField(QLatin1String(autoTexto));
        // Spaces alone, or a missing text column, count as no auto text.
        if (ligado(registro, interruptor) && (!f || f->asString().trimmed().isEmpty()))
            return QCoreApplication::translate("TF_Parametros_Materiais_Detalhe",
                                               "Ao marcar a opção de envio de notificação, o auto texto se torna obrigatório!");
    }
    return std::nullopt;
}

} // namespace regras_parametros

/*
 * Decides whether a record of material parameters may be saved, by running an ordered table of
 * small functions over it. A function in the table either returns an empty result to let the save
 * go on or a refusal with its message and, where it has one, the control to focus; some also fill
 * or clear fields on the way. Contexto gives them the fields, the texts on screen and queries, and
 * falls back to the record when there is no editor. The installed handler builds a Contexto and
 * passes it to Executa, which shows the first refusal and calls Abort. Table order matters, since
 * later rules rely on earlier ones.
 */
#include "parameters/U_Parametros_Materiais_Regras.h"

#include "parameters/U_Parametros_Materiais_Dados.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "session/U_Rotinas_Sessao.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

using quaro::db::Field;
using quaro::db::Query;

namespace regras_parametros {

// ---------------------------------------------------------------------------------------------
// Editor by object name
// ---------------------------------------------------------------------------------------------

EditorPorNome::EditorPorNome(QWidget* form) : m_form(form) {}

// Finds a widget by its Qt object name at any depth under the form. The result is null without a
// form, for an unknown name, or when the object of that name is not a QWidget, so callers have to
// test it.
QWidget* EditorPorNome::controle(const QString& nome) const
{
    return m_form ? m_form->findChild<QWidget*>(nome) : nullptr;
}

// The company list is a Query object owned somewhere under the form, not a widget, hence the
// separate search by type. It may still be closed or empty here; Contexto::empresas filters those
// cases out.
Query* EditorPorNome::empresas() const
{
    return m_form ? m_form->findChild<Query*>(QStringLiteral("Q_Empresa")) : nullptr;
}

// Brings the DIFAL page to the front by walking from it up to the form. Without a form or without
// the page, the loop body never runs and nothing changes.
void EditorPorNome::mostraPaginaDifal()
{
    QWidget* pagina = controle(QStringLiteral("TbS_DIFAL"));
    // Pages nested in pages: each page control on the way up shows the page that leads there.
    for (QWidget* p = pagina; p && p != m_form; p = p->parentWidget()) {
        // Qt keeps the pages of a QTabWidget inside an internal QStackedWidget, so the parent of a
        // page is a stack in both kinds of page control. At other levels the cast gives null and
        // the walk just moves one parent up.
        auto* pilha = qobject_cast<QStackedWidget*>(p->parentWidget());
        if (!pilha) continue;
        // When the stack belongs to a tab widget, the change goes through the tab widget so that
        // the tab bar moves along with the page. A stack standing alone is switched directly.
        if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget())) abas->setCurrentWidget(p);
        else pilha->setCurrentWidget(p);
    }
}

// ---------------------------------------------------------------------------------------------
// Context
// ---------------------------------------------------------------------------------------------

Field& Contexto::campo(const char* nome) const
{
    // The reference leads to the field in the record itself, so a rule that writes through it
    // changes what will be saved, even though this method is const.
    return registro.fieldByName(QLatin1String(nome));
}

// Emptiness as the mandatory-field rules understand it: null of any type, or a string with nothing
// but white space. A number 0 is not empty, so the rules for which zero means "not informed" test
// it separately. For example, "   " is empty, 0 is not.
bool Contexto::vazio(const char* nome) const
{
    const Field& f = campo(nome);
    if (f.isNull()) return true;
    // Only string fields get the blank test; a field of another type that is not null counts as
    // filled whatever its value.
    return f.dataType() == quaro::db::DataType::String && f.asString().trimmed().isEmpty();
}

double Contexto::numero(const char* nome) const { return campo(nome).asFloat(); }
qint64 Contexto::inteiro(const char* nome) const { return campo(nome).asInteger(); }
QString Contexto::texto(const char* nome) const { return campo(nome).asString(); }

// Null when the rules run without an editor as well as when the editor has no such control; rules
// treat both cases alike.
QWidget* Contexto::controle(const char* nome) const
{
    return editor ? editor->controle(QLatin1String(nome)) : nullptr;
}

// Reads what the user sees through the Qt property "text", which covers line edits, labels and
// check box captions without knowing the class. The fallback is used when the control is not there
// or has no such property. A control that exists but is blank returns the empty text, not the
// fallback.
QString Contexto::textoControle(const char* nome, const QString& semControle) const
{
    QWidget* w = controle(nome);
    if (!w) return semControle;
    const QVariant t = w->property("text");
    return t.isValid() ? t.toString() : semControle;
}

// Hands out the company list only when it is open and has at least one row, so callers can read
// its current row without further tests.
Query* Contexto::empresas() const
{
    Query* q = editor ? editor->empresas() : nullptr;
    return q && q->active() && !q->isEmpty() ? q : nullptr;
}

// The company currently selected in the editor's list wins over the code stored in the record; the
// record's own code is used when no usable list exists.
double Contexto::codigoEmpresaLista() const
{
    if (Query* q = empresas()) return q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    return numero("CODIGO_EMPRESA");
}

// Prepares a query on the same connection as the record, so a rule looks at the same database
// session as the save. It is returned unopened: the caller binds the parameters, opens it, and
// owns it until the end of the rule.
std::unique_ptr<Query> Contexto::consulta(const QStringList& sql) const
{
    auto q = std::make_unique<Query>();
    q->setConnection(registro.connection());
    q->setSql(sql);
    return q;
}

// ---------------------------------------------------------------------------------------------
// The rules
// ---------------------------------------------------------------------------------------------

namespace {


// Builds an ordinary refusal. An empty control name means that only the message is shown and the
// focus stays put. The braces fill Recusa by position, so the two flags must keep their order:
// select the text first, show the DIFAL page second.
Recusa recusa(Tipo tipo, const QString& texto, const char* controle = "", bool seleciona = false)
{
    return Recusa{tipo, texto, QLatin1String(controle), seleciona, false};
}

// Refusal for the DIFAL rules: a warning whose last flag asks MostraRecusa to raise the DIFAL page
// before it tries to focus the control.
Recusa recusaDifal(const QString& texto, const char* controle)
{
    return Recusa{Tipo::Aviso, texto, QLatin1String(controle), false, true};
}

// Captions of the DIFAL check boxes as the editor shows them now.
QString legendaGerarTituloDifal(const Contexto& c)
{
    // Taking the caption from the screen keeps the message in step with the label the user reads;
    // the translated constant serves when there is no editor. The context string has to match the
    // one in the translation files, or Qt returns the source text.
    return c.textoControle("Ckb_GerarTituloPagarDifal", QCoreApplication::translate("RegrasGravacaoParametros", "Gerar Título a Pagar para o Diferencial de Alíquota"));
}

QString legendaVencimentoProximoMes(const Contexto& c)
{
    return c.textoControle("CkB_VencimentoProximoMesDifal", QCoreApplication::translate("RegrasGravacaoParametros", "Vencimento no Próximo Mês"));
}

// The label layout is optional: with no id the rule passes without a lookup. With an id, a zero
// from LayoutAtivo refuses the save and the id is put in the message.
Resultado layoutAtivo(Contexto& c)
{
    const QString id = c.texto("ID_LAYOUT_ETQ_MATERIAL");
    if (id.isEmpty() || LayoutAtivo(c.numero("ID_LAYOUT_ETQ_MATERIAL")) != 0) return {};
    return recusa(Tipo::Erro, QCoreApplication::translate("RegrasGravacaoParametros", "O Layout (%1) encontra-se inativo! Por favor, verifique! ").arg(id), "DBEdit18");
}

// Not a check: it never refuses. It brings the company name and four movement types from the
// editor into the record before the rules that follow look at it.
Resultado empresaETiposDoEditor(Contexto& c)
{
    // Copies the name from the current row of the list. Without an open, filled list the stored
    // RAZAO_SOCIAL stays as it was.
    if (Query* e = c.empresas()) c.campo("RAZAO_SOCIAL").setValue(e->fieldByName(QStringLiteral("NOME")).value());
    // Pairs of record column and edit box. The box names are object names of the editor's widgets,
    // so renaming a widget in the form silently detaches its column from this copy.
    const std::pair<const char*, const char*> caixas[] = {{"REQUISICAO_SAIDA", "DBEdit2"},
                                                          {"APLICACAO_DIRETA", "DBEdit3"},
                                                          {"ENTRADA_BALANCO", "DBEdit4"},
                                                          {"DEVOLUCAO_ENTRADA", "DBEdit9"}};
    for (const auto& [coluna, caixa] : caixas) {
        // A box that does not exist leaves its column alone. Without this test the empty fallback
        // below would clear the column when the rules run with no editor.
        if (!c.controle(caixa)) continue;
        const QString t = c.textoControle(caixa, {});
        // A blank box clears the field instead of storing an empty text in it.
        if (t.isEmpty()) c.campo(coluna).clear();
        else c.campo(coluna).setAsString(t);
    }
    return {};
}

// The first of six rules with one pattern: a mandatory field for which a blank value gives an
// information box and the focus on its control. Since evaluation stops at the first refusal, the
// user meets them one at a time, in table order.
Resultado empresaInformada(Contexto& c)
{
    if (!c.vazio("CODIGO_EMPRESA")) return {};
    return recusa(Tipo::Informacao, QCoreApplication::translate("RegrasGravacaoParametros", "Empresa Deve Ser Informada !"), "DBLookupComboBox1");
}

Resultado portaEtiquetas(Contexto& c)
{
    if (!c.vazio("PORTA_IMPRESSAO_ETIQUETAS")) return {};
    return recusa(Tipo::Informacao, QCoreApplication::translate("RegrasGravacaoParametros", "Porta Impressão Etiquetas Deve Ser Informado !"), "DBComboBox1");
}

Resultado diasFuturosEstoque(Contexto& c)
{
    if (!c.vazio("DIAS_FUTUROS_ESTOQUE")) return {};
    return recusa(Tipo::Informacao, QCoreApplication::translate("RegrasGravacaoParametros", "Dias Futuros Estoque Deve Ser Informado !"), "DBEdit7");
}

Resultado devolucaoNotaEntrada(Contexto& c)
{
    if (!c.vazio("TIPO_MOV_DEVOLUCAO_ENTRADA")) return {};
    return recusa(Tipo::Informacao, QCoreApplication::translate("RegrasGravacaoParametros", "Devolução Nota Entrada Deve Ser Informado !"), "DBEdit10");
}

Resultado cancelDevolucaoEntrada(Contexto& c)
{
    if (!c.vazio("TIPO_MOV_CANCEL_DEVOL_ENTRADA")) return {};
    return recusa(Tipo::Informacao, QCoreApplication::translate("RegrasGravacaoParametros", "Cancelamento Dev. N. Entrada Deve Ser Informado !"), "DBEdit11");
}

Resultado cancelDevolucaoSaida(Contexto& c)
{
    if (!c.vazio("TIPO_MOV_CANCEL_DEVOL_SAIDA")) return {};
    return recusa(Tipo::Informacao, QCoreApplication::translate("RegrasGravacaoParametros", "Cancelamento Dev. N. Saída Deve Ser Informado !"), "DBEdit12");
}

// At least one of the four options has to be set. Any nonzero value is enough here, and several
// options may be on together; defaultsDerivados settles which of them gives the default.
Resultado umaDevolucaoFinanceira(Contexto& c)
{
    if (c.numero("GERA_ADIANTAMENTO_DEVOLUCAO") != 0 || c.numero("ABATIMENTO_TITULO_DEVOLUCAO") != 0
        || c.numero("GERAR_TITULO_RECEBER") != 0 || c.numero("GERAR_OCORRENCIA") != 0)
        return {};
    return recusa(Tipo::Erro, QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! É obrigatório marcar ao menos uma opção para Devolução Financeira. "
                                    "Por favor verifique."));
}

// The default is typed by the user only when changing it is permitted, so it is mandatory only
// then. Without the permission the rule passes, because defaultsDerivados writes the value two
// rules later.
Resultado defaultSuprimentos(Contexto& c)
{
    if (c.numero("PERMITE_ALTERAR_DEV_FINANCEIRA") != 1 || !c.vazio("DEVOLUCAO_FINANCEIRA_DEFAULT")) return {};
    return recusa(Tipo::Erro, QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! É obrigatório informar a Devolução Financeira Default Suprimentos. "
                                    "Por favor verifique."));
}

// Complements the previous rule: with both defaults blank, defaultSuprimentos speaks first, and
// this one asks for the raw material default only once the other is filled.
Resultado defaultMateriaPrima(Contexto& c)
{
    if (c.numero("PERMITE_ALTERAR_DEV_FINANCEIRA") != 1 || c.vazio("DEVOLUCAO_FINANCEIRA_DEFAULT")
        || !c.vazio("DEVOLUCAO_MT_PRIMA_DEFAULT"))
        return {};
    return recusa(Tipo::Erro, QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! É obrigatório informar a Devolução Financeira Default Matéria-Prima. "
                                    "Por favor verifique."));
}

// Without the permission the defaults follow the first option ticked.
Resultado defaultsDerivados(Contexto& c)
{
    // With the permission, the two defaults were chosen by the user and checked by the two rules
    // before this one, so they must not be overwritten.
    if (c.numero("PERMITE_ALTERAR_DEV_FINANCEIRA") == 1) return {};
    QString padrao;
    // The order of the tests is the priority when several options are ticked. For example, with
    // ABATIMENTO_TITULO_DEVOLUCAO and GERAR_OCORRENCIA both at 1 the default is "AB", as the first
    // test fails and the second ends the chain.
    if (c.numero("GERA_ADIANTAMENTO_DEVOLUCAO") == 1) padrao = QStringLiteral("AD");
    else if (c.numero("ABATIMENTO_TITULO_DEVOLUCAO") == 1) padrao = QStringLiteral("AB");
    else if (c.numero("GERAR_TITULO_RECEBER") == 1) padrao = QStringLiteral("TR");
    else if (c.numero("GERAR_OCORRENCIA") == 1) padrao = QStringLiteral("OC");
    // Both defaults receive the same code, replacing whatever they held. If no option equals 1,
    // both are cleared.
    for (const char* coluna : {"DEVOLUCAO_FINANCEIRA_DEFAULT", "DEVOLUCAO_MT_PRIMA_DEFAULT"}) {
        if (padrao.isEmpty()) c.campo(coluna).clear();
        else c.campo(coluna).setAsString(padrao);
    }
    return {};
}

// Keeps the pair consistent: TIPO_BAIXA cannot outlive the code it belongs to. It never refuses;
// whether the code is mandatory is decided by tipoBaixaDoAbatimento.
Resultado tipoBaixaSemCodigo(Contexto& c)
{
    if (c.vazio("CODIGO_BAIXA_DEVOLUCAO")) c.campo("TIPO_BAIXA").clear();
    return {};
}

// An empty code passes here, so that an optional field left blank is not reported as invalid. A
// code that is filled has to lead to a description.
Resultado tipoBaixaValido(Contexto& c)
{
    if (c.vazio("CODIGO_BAIXA_DEVOLUCAO")) return {};
    const QVariant descricao = BuscaCampo(QStringLiteral("QUARO_FIN.TIPO_BAIXA"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("CODIGO_TIPO_BAIXA"), c.campo("CODIGO_BAIXA_DEVOLUCAO").value());
    // A null description and an empty one are treated the same, so a registered type with no
    // description is refused as well.
    if (!descricao.isNull() && !descricao.toString().isEmpty()) return {};
    return recusa(Tipo::Informacao, QCoreApplication::translate("RegrasGravacaoParametros", "Tipo Baixa Inválido !"), "edtTipoBaixa");
}

// The settlement type becomes mandatory only when the return is deducted from a title. It runs
// after the validity check, which lets blanks through, so a blank and a wrong code get different
// messages.
Resultado tipoBaixaDoAbatimento(Contexto& c)
{
    if (c.inteiro("ABATIMENTO_TITULO_DEVOLUCAO") != 1 || !c.vazio("CODIGO_BAIXA_DEVOLUCAO")) return {};
    return recusa(Tipo::Informacao, QCoreApplication::translate("RegrasGravacaoParametros", "Tipo Baixa Deve Ser Informado !"), "edtTipoBaixa");
}

// Automatic cancellation needs a number of days of at least 1: 0 and negative values are refused,
// 1 passes. With the option off, the days are not looked at.
Resultado diasCancelamentoRequisicao(Contexto& c)
{
    if (c.inteiro("CANCELAR_REQUISICAO_AUTOMATIC") != 1 || c.inteiro("DIAS_REQUISICAO") >= 1) return {};
    return recusa(Tipo::Informacao,
                  QCoreApplication::translate("RegrasGravacaoParametros", "Informe os dados corretamente ! Informe o campo \"Dias\" maior que zero \"0\" !"), "DBEdit20");
}

Resultado autoTextoFollowUp(Contexto& c)
{
    if (c.inteiro("UTILIZA_NOTIFY_FOLLOW_UP") != 1 || !c.vazio("ID_AUTO_TEXTO_FOLLOW_UP")) return {};
    return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "Auto Texto para Follow-Up não foi informado!"), "edtAutoTextoFollowUP");
}

// Query A.
Resultado saidaBalanco(Contexto& c)
{
    // The field is optional, so a blank passes without a query.
    if (c.vazio("SAIDA_BALANCO")) return {};
    // The condition on operacao is part of the search, so an unknown code and a code whose
    // operation is not "S" both give no row and end in the same refusal.
    auto q = c.consulta({QStringLiteral(" select 1 saida "), QStringLiteral("   from quaro_mat.tipo_movimentacao "),
                         QStringLiteral("  where codigo_tipo_movimentacao = :codigo_tipo_movimentacao "),
                         QStringLiteral("    and operacao = 'S'")});
    q->paramByName(QStringLiteral("codigo_tipo_movimentacao")).setAsFloat(c.numero("SAIDA_BALANCO"));
    q->open();
    if (!q->isEmpty() && q->fieldByName(QStringLiteral("saida")).asFloat() != 0) return {};
    return recusa(Tipo::Atencao,
                  QCoreApplication::translate("RegrasGravacaoParametros", "Tipo de movimentação não permitido! Informe um tipo de movimentação de saída!"));
}

// Query B.
Resultado categoriaSaida(Contexto& c)
{
    // A blank code leaves the description as it is; only a code that was searched and not found
    // clears it.
    if (c.vazio("SEQUENCIAL_CATEGORIA_DEV")) return {};
    auto q = c.consulta({QStringLiteral("SELECT CP.SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO FROM QUARO_VEN.CATEGORIA_PEDIDO CP "
                                        "WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO")});
    q->paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setAsFloat(c.numero("SEQUENCIAL_CATEGORIA_DEV"));
    q->open();
    if (q->isEmpty()) {
        // The old description is cleared before refusing, so that it does not stay beside a code
        // it does not describe. The code itself is kept for the user to correct.
        c.campo("DESCRICAO_CATEGORIA_DEV").clear();
        return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "ATENÇÃO! Categoria Saída não localizada. Por favor verifique."));
    }
    // The description is rewritten even when the code did not change, so a rename in the category
    // table reaches the record on the next save.
    c.campo("DESCRICAO_CATEGORIA_DEV").setValue(q->fieldByName(QStringLiteral("DESCRICAO")).value());
    return {};
}

// Query C.
Resultado agenteDevolucao(Contexto& c)
{
    // This establishes that the agent is registered; whether it is active is asked much later, in
    // agenteDevolucaoAtivo.
    if (c.vazio("CODIGO_REPRESENTANTE_DEV")) return {};
    auto q = c.consulta({QStringLiteral("SELECT RP.CODIGO_REPRESENTANTE, RP.RAZAO_SOCIAL FROM QUARO_FIN.REPRESENTANTE RP "
                                        "WHERE RP.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE")});
    q->paramByName(QStringLiteral("CODIGO_REPRESENTANTE")).setAsFloat(c.numero("CODIGO_REPRESENTANTE_DEV"));
    q->open();
    if (q->isEmpty()) {
        c.campo("RAZAO_SOCIAL_AGENTE").clear();
        return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "ATENÇÃO! Agente não encontrado. Por favor verifique."));
    }
    c.campo("RAZAO_SOCIAL_AGENTE").setValue(q->fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
    return {};
}

// Query D.
Resultado tabelaPrecoDevolucao(Contexto& c)
{
    if (c.vazio("NUMERO_TABELA_DEV")) return {};
    // The user works with the table number, but the record also holds the table's sequential key,
    // so the query brings both and the key is derived from the number.
    auto q = c.consulta({QStringLiteral("SELECT TP.SEQUENCIAL_TABELA_PRECO, TP.NUMERO_TABELA, TP.DESCRICAO"),
                         QStringLiteral("  FROM QUARO_VEN.TABELA_PRECO TP "),
                         QStringLiteral(" WHERE TP.NUMERO_TABELA = :NUMERO_TABELA")});
    q->paramByName(QStringLiteral("NUMERO_TABELA")).setAsFloat(c.numero("NUMERO_TABELA_DEV"));
    q->open();
    if (q->isEmpty()) {
        c.campo("DESC_TABELA_DEV").clear();
        // The sequential key is cleared along with the description; otherwise the record would
        // still point to the price table found earlier.
        c.campo("SEQUENCIAL_TABELA_PRECO_DEV").clear();
        return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "ATENÇÃO! Tabela Preço não localizada. Por favor verifique."));
    }
    c.campo("DESC_TABELA_DEV").setValue(q->fieldByName(QStringLiteral("DESCRICAO")).value());
    c.campo("SEQUENCIAL_TABELA_PRECO_DEV").setValue(q->fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).value());
    return {};
}

// Query E (the code goes as text).
Resultado condicaoPagamentoDevolucao(Contexto& c)
{
    if (c.vazio("CODIGO_CONDICAO_PAGTO_DEV")) return {};
    auto q = c.consulta({QStringLiteral("SELECT CP.CODIGO_CONDICAO_PAGAMENTO, CP.SEQUENCIAL_CONDICAO_PAGAMENTO, CP.DESCRICAO "),
                         QStringLiteral("  FROM QUARO_VEN.CONDICAO_PAGAMENTO CP "),
                         QStringLiteral(" WHERE CP.CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO")});
    // Unlike the neighbouring lookups, this code is bound as text, so it is not turned into a
    // number on the way and something like "030" keeps its leading zero.
    q->paramByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).setAsString(c.texto("CODIGO_CONDICAO_PAGTO_DEV"));
    q->open();
    if (q->isEmpty()) {
        // Key and description are both derived from the code, so both are dropped when the code
        // leads nowhere.
        c.campo("SEQUENCIAL_CONDICAO_PAGTO_DEV").clear();
        c.campo("DESC_CONDICAO_PAGTO_DEV").clear();
        return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "ATENÇÃO! Condição Pagamento não localizado. Por favor verifique."));
    }
    c.campo("SEQUENCIAL_CONDICAO_PAGTO_DEV")
        .setValue(q->fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).value());
    c.campo("DESC_CONDICAO_PAGTO_DEV").setValue(q->fieldByName(QStringLiteral("DESCRICAO")).value());
    return {};
}

// Query F.
Resultado especieCobrancaDevolucao(Contexto& c)
{
    // Here the code is the key itself, so only the description has to be kept in step with it.
    if (c.vazio("ID_ESPECIE_COBRANCA_DEV")) return {};
    auto q = c.consulta({QStringLiteral("SELECT EC.ID_ESPECIE_COBRANCA, EC.DESCRICAO "),
                         QStringLiteral("  FROM QUARO_FIN.ESPECIE_COBRANCA EC "),
                         QStringLiteral(" WHERE EC.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA")});
    q->paramByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setAsFloat(c.numero("ID_ESPECIE_COBRANCA_DEV"));
    q->open();
    if (q->isEmpty()) {
        c.campo("DESC_ESPECIE_COBRANCA_DEV").clear();
        return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "ATENÇÃO! Espécie Cobrança não localizado. Por favor verifique."));
    }
    c.campo("DESC_ESPECIE_COBRANCA_DEV").setValue(q->fieldByName(QStringLiteral("DESCRICAO")).value());
    return {};
}

// Query G: a type that does not exist passes unchanged.
Resultado tipoNotaReferenciada(Contexto& c)
{
    if (c.vazio("TIPO_MOV_NOTA_REFERENCIADA")) return {};
    auto q = c.consulta({QStringLiteral("Select /*PRG #4773*/ es.Incide_valor_custo, tm.operacao, tm.Descricao, tm.classificacao "
                                        "from quaro_mat.tipo_movimentacao tm, quaro_mat.especie es "),
                         QStringLiteral(" Where es.codigo_especie = tm.codigo_especie "),
                         QStringLiteral(" And tm.codigo_tipo_movimentacao = :codigo_tipo_movimentacao ")});
    q->paramByName(QStringLiteral("codigo_tipo_movimentacao")).setAsInteger(c.inteiro("TIPO_MOV_NOTA_REFERENCIADA"));
    q->open();
    // No row also arises when the type exists but its codigo_especie matches no species, because
    // the two tables are joined. The rule then passes and the stored description is not touched.
    if (q->isEmpty()) return {};
    // All three conditions are needed: the species counts in the cost value, and both the
    // operation and the classification are "E". For example, "1", "E", "S" is refused.
    if (q->fieldByName(QStringLiteral("Incide_valor_custo")).asString() != QLatin1String("1")
        || q->fieldByName(QStringLiteral("operacao")).asString() != QLatin1String("E")
        || q->fieldByName(QStringLiteral("classificacao")).asString() != QLatin1String("E"))
        return recusa(Tipo::Erro, QCoreApplication::translate("RegrasGravacaoParametros", "É necessário informar um tipo de movimentação que na Espécie incida valor no "
                                        "custo e a \"Operação\" seja de \"Entrada\" !"));
    // Reached only by an accepted type, so a refused one leaves the former description in the
    // record.
    c.campo("DESC_TIPO_MOVIMENTO_REF").setValue(q->fieldByName(QStringLiteral("descricao")).value());
    return {};
}

// The first of three rules that apply only while the web process option is 1. This one reports a
// blank code, so the next can take a blank name as a sign of a wrong code.
Resultado autoTextoProcessoWeb(Contexto& c)
{
    if (c.inteiro("UTILIZA_PROCESSO_WEB") != 1 || !c.vazio("ID_AUTO_TEXTO_PROCESSO_WEB")) return {};
    return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "Auto Texto para Processo WEB não foi informado!"), "edtAutoTextoProcessoWEB");
}

// The name the editor shows for the auto text; empty when the code names no auto text.
Resultado autoTextoProcessoWebValido(Contexto& c)
{
    if (c.inteiro("UTILIZA_PROCESSO_WEB") != 1) return {};
    // The text on screen decides; the record's description is used only when the control cannot be
    // read. No query is made, so the result depends on the editor having filled the name for the
    // current code.
    if (!c.textoControle("txtAutoTextoProcessoWEB", c.texto("DESC_AUTO_TEXTO_PROCESSO_WEB")).trimmed().isEmpty())
        return {};
    return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "Auto Texto não é valido para o Processo WEB. Por favor verifique!"),
                  "edtAutoTextoProcessoWEB");
}

Resultado linkProcessoWeb(Contexto& c)
{
    if (c.inteiro("UTILIZA_PROCESSO_WEB") != 1 || !c.vazio("URL_PROCESSO_WEB")) return {};
    return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "Link para Processo WEB não foi informado!"), "edtLinkProcessoWEB");
}

// Common gate of the monitoring rules: unless the option is exactly 1, their hours, auto text and
// recipient are not checked and may stay blank.
bool monitora(const Contexto& c) { return c.numero("MONITORAR_PROCESSA_COMPRA") == 1; }

Resultado autoTextoMonitoramento(Contexto& c)
{
    if (!monitora(c) || !c.vazio("ID_AUTO_TEXTO_MONITORAR")) return {};
    return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "O campo Auto Texto não foi informado. Por favor, verifique."),
                  "DBEAutoTextoMonitorar");
}

// The hours are read as a floating number and compared with 1, so 0.5 is refused and 1 passes. The
// next three rules apply the same limit to their own field.
Resultado horasUrgente(Contexto& c)
{
    if (!monitora(c) || c.numero("QTD_HORAS_SOLICITACAO_URGENTE") >= 1) return {};
    return recusa(Tipo::Aviso,
                  QCoreApplication::translate("RegrasGravacaoParametros", "O campo Qtde. Horas Solicitação Urgente não pode ser menor que 1. Por favor, verifique."),
                  "dbeQtdHrSolicitaUrgente");
}

Resultado horasNormal(Contexto& c)
{
    if (!monitora(c) || c.numero("QTD_HORAS_SOLICITACAO_NORMAL") >= 1) return {};
    return recusa(Tipo::Aviso,
                  QCoreApplication::translate("RegrasGravacaoParametros", "O campo Qtde. Horas Solicitação Normal não pode ser menor que 1. Por favor, verifique."),
                  "dbeQtdHrSolicitaNormal");
}

Resultado horasProcessoCompra(Contexto& c)
{
    if (!monitora(c) || c.numero("QTD_HORAS_PROCESSO_COMPRA") >= 1) return {};
    return recusa(Tipo::Aviso,
                  QCoreApplication::translate("RegrasGravacaoParametros", "O campo Qtde. Horas Processo Compra não pode ser menor que 1. Por favor, verifique."),
                  "dbeQtdHrProcessoCompra");
}

Resultado horasRequisicao(Contexto& c)
{
    if (!monitora(c) || c.numero("QTD_HORAS_REQUISICAO_MATERIAL") >= 1) return {};
    return recusa(Tipo::Aviso,
                  QCoreApplication::translate("RegrasGravacaoParametros", "O campo Qtde. Horas Requisição Material não pode ser menor que 1. Por favor, verifique."),
                  "dbeQtdHrRequisicaoMaterial");
}

// Needs a second switch: the resend interval matters only when monitoring and resending are both
// on.
Resultado horasReenvio(Contexto& c)
{
    if (!monitora(c) || c.numero("REENVIAR_MONITORAR") != 1 || c.numero("QTD_HORAS_REENVIO_MONITORAR") >= 1) return {};
    return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "O campo Qtde. Horas Reenvio não pode ser menor que 1. Por favor, verifique."),
                  "dbeQtdHrReenvio");
}

Resultado emailMonitoramento(Contexto& c)
{
    if (!monitora(c) || !c.vazio("EMAIL_DESTINATARIO")) return {};
    return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "O campo e-mail Destinatário deve estar preenchido. Por favor, verifique."),
                  "dbeMonitorarEmailDest");
}

// Lower bound of the attachment size, open at zero: 0 is refused, 0.5 passes. There is no switch,
// so it applies on every save that gets this far. The final true asks for the text to be selected,
// ready for retyping.
Resultado anexoPositivo(Contexto& c)
{
    if (c.numero("TAMANHO_MAXIMO_ANEXO") > 0) return {};
    return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "Tamanho do anexo não pode ser menor ou igual a 0 Mb!"), "edtTamanhoAnexo", true);
}

// Upper bound, inclusive: 100 passes and 100.5 is refused. Together with the previous rule the
// accepted range is above 0 and up to 100.
Resultado anexoAte100(Contexto& c)
{
    if (c.numero("TAMANHO_MAXIMO_ANEXO") <= 100) return {};
    return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "Tamanho do anexo não pode ser maior que 100 Mb!"), "edtTamanhoAnexo", true);
}

// Derives one effective tolerance from the two alternative fields. Only the type "P" takes the
// percentage; any other content, a blank included, takes the days. With type "P", days 5 and
// percentage 10, the value stored is 10.
Resultado valorTolerancia(Contexto& c)
{
    const char* origem = c.texto("TIPO_TOLERANCIA_PRAZO_PAGTO") != QLatin1String("P") ? "DIAS_TOLERANCIA_PRAZO_PAGTO"
                                                                                      : "PERC_TOLERANCIA_PRAZO_PAGTO";
    // The value is copied without conversion and replaces any former one, so editing
    // VALOR_TOLERANCIA_PRAZO_PAGTO directly has no lasting effect.
    c.campo("VALOR_TOLERANCIA_PRAZO_PAGTO").setValue(c.campo(origem).value());
    return {};
}

// Check H: is the entity behind a code active? The code's row and its entity's flag come in one
// statement (the entity looked up by the code, then asked whether it is active). A code whose row
// does not exist has no entity to ask about; it is refused as well (it can only come from outside
// the editor's lookups). An entity that does not exist counts as inactive.
enum class Entidade { Ativa, Inativa, Inexistente };

// Shared by the agent and employee checks. Table and key names are joined into the statement
// because SQL parameters cannot stand for identifiers; they must come from constants in the code.
// The value searched is bound as a parameter.
Entidade entidadeDe(const Contexto& c, const QString& tabela, const QString& chave, const char* coluna)
{
    // The left join keeps the code's row even when its entity does not exist. With an inner join
    // that case would give no row and be mistaken for an unregistered code.
    auto q = c.consulta({QStringLiteral("SELECT E.ATIVA "),
                         QStringLiteral("  FROM ") + tabela + QStringLiteral(" T "),
                         QStringLiteral("  LEFT JOIN QUARO_VEN.ENTIDADE E ON E.ID_ENTIDADE = T.ID_ENTIDADE "),
                         QStringLiteral(" WHERE T.") + chave + QStringLiteral(" = :CODIGO")});
    q->paramByName(QStringLiteral("CODIGO")).setAsFloat(c.numero(coluna));
    q->open();
    if (q->isEmpty()) return Entidade::Inexistente;
    return q->fieldByName(QStringLiteral("ATIVA")).asInteger() == 0 ? Entidade::Inativa : Entidade::Ativa;
}

// Shared by the two agent rules, which differ only in the column. It gives "inactive" and "not
// registered" separate messages, as they are corrected in different registers.
Resultado agenteAtivo(Contexto& c, const char* coluna)
{
    // Zero is taken as "no agent", just like a blank, so no search is made for it.
    if (c.vazio(coluna) || c.numero(coluna) == 0) return {};
    switch (entidadeDe(c, QStringLiteral("QUARO_FIN.REPRESENTANTE"), QStringLiteral("CODIGO_REPRESENTANTE"), coluna)) {
    case Entidade::Ativa: return {};
    case Entidade::Inativa:
        return recusa(Tipo::Erro, QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Esse Agente encontra-se inativado no Sistema. "
                                        "Verificar o Cadastro de Entidades! "));
    case Entidade::Inexistente:
        return recusa(Tipo::Erro, QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Esse Agente (%1) não está cadastrado no Sistema. "
                                        "Verificar o Cadastro de Agentes! ").arg(c.texto(coluna)));
    }
    return {};
}

Resultado agenteTituloAtivo(Contexto& c) { return agenteAtivo(c, "CODIGO_REPRESENTANTE_TIT"); }
// By this point agenteDevolucao has already refused a return agent with no row, so what this rule
// adds is the question of whether its entity is active.
Resultado agenteDevolucaoAtivo(Contexto& c) { return agenteAtivo(c, "CODIGO_REPRESENTANTE_DEV"); }

// The same check as for agents, on the employee behind automatic requests; blank and zero again
// mean that nobody was chosen.
Resultado funcionarioAtivo(Contexto& c)
{
    const char* coluna = "USUARIO_SOLICITACAO_AUTOMATICA";
    if (c.vazio(coluna) || c.numero(coluna) == 0) return {};
    switch (entidadeDe(c, QStringLiteral("QUARO_RH.FUNCIONARIO"), QStringLiteral("CODIGO_FUNCIONARIO"), coluna)) {
    case Entidade::Ativa: return {};
    case Entidade::Inativa:
        return recusa(Tipo::Erro, QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Esse Funcionário encontra-se inativado no Sistema. "
                                        "Verificar o Cadastro de Entidades! "));
    case Entidade::Inexistente:
        return recusa(Tipo::Erro, QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Esse Funcionário (%1) não está cadastrado no Sistema. "
                                        "Verificar o Cadastro de Funcionários! ").arg(c.texto(coluna)));
    }
    return {};
}

// Receivable title: each field required by the option, refused with an error box.
Resultado tituloReceber(Contexto& c, const char* coluna, const QString& texto)
{
    if (c.numero("GERAR_TITULO_RECEBER") != 1 || !c.vazio(coluna)) return {};
    return recusa(Tipo::Erro, texto);
}

Resultado tituloEmpresaLocal(Contexto& c)
{
    return tituloReceber(c, "CODIGO_EMPRESA_LOCAL_TIT",
                         QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Empresa Local. Verifique!"));
}
Resultado tituloMoeda(Contexto& c)
{
    return tituloReceber(c, "CODIGO_INDICE_TIT",
                         QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Moeda. Verifique!"));
}
Resultado tituloConta(Contexto& c)
{
    return tituloReceber(c, "CODIGO_CONTA_CONTABIL_TIT",
                         QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Conta Contabil. Verifique!"));
}
Resultado tituloEspecieCobranca(Contexto& c)
{
    return tituloReceber(c, "ID_ESPECIE_COBRANCA_TIT",
                         QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Espécie de Cobrança. Verifique!"));
}
Resultado tituloEspecieTitulo(Contexto& c)
{
    return tituloReceber(c, "SEQUENCIAL_ESPECIE_TITULO_TIT",
                         QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Espécie Título. Verifique!"));
}
// Only the presence of the agent matters here. If one was given, agenteTituloAtivo has already
// checked it earlier in the table, whether or not the title option is on.
Resultado tituloAgente(Contexto& c)
{
    return tituloReceber(c, "CODIGO_REPRESENTANTE_TIT",
                         QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Agente. Verifique!"));
}

// Advance: the same for the advance option.
Resultado adiantamento(Contexto& c, const char* coluna, const QString& texto)
{
    if (c.numero("GERA_ADIANTAMENTO_DEVOLUCAO") != 1 || !c.vazio(coluna)) return {};
    return recusa(Tipo::Erro, texto);
}

Resultado adiantamentoEmpresaLocal(Contexto& c)
{
    return adiantamento(c, "CODIGO_EMPRESA_LOCAL_ADTO",
                        QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Empresa Local. Verifique!"));
}
Resultado adiantamentoEspecie(Contexto& c)
{
    return adiantamento(c, "CODIGO_ESPECIE_ADTO",
                        QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Espécie Título. Verifique!"));
}
Resultado adiantamentoTipoBaixa(Contexto& c)
{
    return adiantamento(c, "CODIGO_TIPO_BAIXA_ADTO",
                        QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Tipo Baixa. Verifique!"));
}
Resultado adiantamentoConta(Contexto& c)
{
    return adiantamento(c, "CONTA_CONTABIL_ADTO",
                        QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Conta Conbábil. Verifique!"));
}
Resultado adiantamentoObjetoCusto(Contexto& c)
{
    // The cost object has a condition of its own: it is asked for only when
    // POSSUI_CENTRO_CUSTO_ADTO is 1, and then only if the advance option is on too.
    if (c.numero("POSSUI_CENTRO_CUSTO_ADTO") != 1) return {};
    return adiantamento(c, "CODIGO_OBJETO_CUSTO_ADTO",
                        QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Ao marcar o campo Gerar Adiantamento deve ser preenchido o campo Objeto Custo. Verifique!"));
}

Resultado ocorrenciaDevolucao(Contexto& c)
{
    if (c.numero("GERAR_OCORRENCIA") != 1 || !c.vazio("ID_OCORRENCIA_DEVOLUCAO")) return {};
    return recusa(Tipo::Erro,
                  QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Ao marcar o campo Gerar Ocorrência deve ser preenchido o campo Ocorrência. Verifique!"));
}

// A notification switched on needs its auto text.
Resultado autoTextoNotificacao(Contexto& c, const char* opcao, const char* autoTexto, const char* controle)
{
    if (c.numero(opcao) != 1 || !c.vazio(autoTexto)) return {};
    return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "Ao marcar opção de envio de notificação, o auto texto se torna obrigatório!"),
                  controle);
}

Resultado notifPrazoEntrega(Contexto& c)
{
    return autoTextoNotificacao(c, "ENVIA_NOTIF_PRAZO_ENTREGA", "ID_AUTO_TEXTO_PRAZO_ENTREGA", "DBEditautoenviarnot");
}
Resultado notifSolicitacaoAprovada(Contexto& c)
{
    return autoTextoNotificacao(c, "NOTIF_SOLICITACAO_APROVADA", "ID_AUTO_TEXTO_SOL_APROVADA", "DBEditliaprovada");
}
Resultado notifProcessoLiberado(Contexto& c)
{
    return autoTextoNotificacao(c, "NOTIF_PROCESSO_LIBERADO", "ID_AUTO_TEXTO_PROC_LIBERADO", "DBEditocaprovada");
}
Resultado notifCompraAprovada(Contexto& c)
{
    return autoTextoNotificacao(c, "NOTIF_COMPRA_APROVADA", "ID_AUTOTEXTO_COMPRAAPROVADA", "dbdtocaprovada");
}
Resultado notifNotaFechada(Contexto& c)
{
    return autoTextoNotificacao(c, "NOTIF_NOTAENTRADA_FECHADA", "ID_AUTO_TEXTO_NOTA_FECHADA", "DBEditnot");
}

// The time edit holds ":" when no digit was typed. An empty time is refused the same way: the
// job cannot be scheduled without one.
bool semHorario(const Contexto& c, const char* coluna)
{
    // Trimming comes first so that the blanks around the colon in an unfilled mask do not count: "
    // : " becomes ":" and is treated as no time, while "08:30" is accepted. The form of the time
    // is not checked here.
    const QString t = c.texto(coluna).trimmed();
    return t.isEmpty() || t == QLatin1String(":");
}

// Comes after notifPrazoEntrega, so for the same option the auto text is demanded first and the
// time next.
Resultado horarioPrazoEntrega(Contexto& c)
{
    if (c.inteiro("ENVIA_NOTIF_PRAZO_ENTREGA") != 1 || !semHorario(c, "HR_EXECUCAO_PRAZO_ENTREGA")) return {};
    return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "Ao marcar opção de envio de \"Enviar Notificação Prazo Entrega\", o Horário "
                                     "Execução torna-se obrigatório!"),
                  "edtHoraPrazo");
}

// Gate of the three reservation rules: warehouse, days and time are required only when this option
// is 1.
bool reservaPreventiva(const Contexto& c) { return c.inteiro("GERA_RESERVA_PREVENTIVA") == 1; }

Resultado almoxarifadoReserva(Contexto& c)
{
    if (!reservaPreventiva(c) || !c.vazio("ALMOXARIFADO_RESERVA")) return {};
    return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "Ao marcar a opção \"Gerar Reserva Materiais para Execução Preventivas\", o "
                                     "Almoxarifado para Reservas torna-se obrigatório!"),
                  "edtAlmoxarifadoReserva");
}

Resultado diasReserva(Contexto& c)
{
    // Zero days is a valid answer, while blank and negative values are refused. Blank is tested
    // separately, since a plain comparison with zero could not tell "not filled" from 0.
    if (!reservaPreventiva(c) || (!c.vazio("DIAS_EXECUCAO_RESERVA") && c.numero("DIAS_EXECUCAO_RESERVA") >= 0)) return {};
    return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "Ao marcar a opção \"Gerar Reserva Materiais para Execução Preventivas\", o "
                                     "campo de Dias para Reservas torna-se obrigatório!"),
                  "edtDiasExecucaoReserva");
}

Resultado horarioReserva(Contexto& c)
{
    if (!reservaPreventiva(c) || !semHorario(c, "HR_EXECUCAO_RESERVA")) return {};
    return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "Ao marcar a opção \"Gerar Reserva Materiais para Execução Preventivas\", o "
                                     "Horário Execução torna-se obrigatório!"),
                  "edtHoraExecucaoJobReserva");
}

// The jobs of the list screen; the reservation job may ask and stop the save itself.
Resultado jobs(Contexto& c)
{
    // Without the data module there are no jobs to update; the rules can still be evaluated on a
    // record alone.
    if (!c.dados) return {};
    c.dados->AtualizaJobPrazoEntrega(c.registro);
    c.dados->AtualizaJobReserva(c.registro);
    return {};
}

bool workflow(const Contexto& c) { return c.numero("UTILIZA_WORKFLOW_PRODUTOS") == 1; }

// Switching the workflow off discards its two reasons, so that stale codes are not saved. It never
// refuses, and the four rules after it do nothing in that state.
Resultado semWorkflowSemMotivos(Contexto& c)
{
    if (workflow(c)) return {};
    c.campo("ID_MOTIVO_INATIVAR_INCLUSAO").clear();
    c.campo("ID_MOTIVO_INATIVAR_ALTERACAO").clear();
    return {};
}

// Query J.
bool motivoBloqueioAtivo(const Contexto& c, const char* coluna)
{
    // The reason has to exist, be active and be of type 'B'. Failing any one of these gives no
    // row, so callers report just "not found" without saying which condition failed.
    auto q = c.consulta({QStringLiteral("SELECT 1 "), QStringLiteral("  FROM QUARO_MAT.MOTIVO_BLOQUEIO_MATERIAL "),
                         QStringLiteral(" WHERE ID_MOTIVO_BLOQUEIO_MATERIAL = :ID_MOTIVO_BLOQUEIO_MATERIAL"),
                         QStringLiteral("   AND ATIVO = 1"), QStringLiteral("   AND TIPO = 'B' ")});
    q->paramByName(QStringLiteral("ID_MOTIVO_BLOQUEIO_MATERIAL")).setAsFloat(c.numero(coluna));
    q->open();
    return !q->isEmpty();
}

Resultado motivoInclusao(Contexto& c)
{
    if (!workflow(c) || !c.vazio("ID_MOTIVO_INATIVAR_INCLUSAO")) return {};
    return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "Ao marcar a opção \"Utiliza Workflow para Produtos\", o Motivo Inativar "
                                     "Inclusão torna-se obrigatório"),
                  "edtMotivoInativarInclusao");
}

// Relies on motivoInclusao having refused a blank code just before it; otherwise a blank would be
// searched for and reported as a reason not found.
Resultado motivoInclusaoExiste(Contexto& c)
{
    if (!workflow(c) || motivoBloqueioAtivo(c, "ID_MOTIVO_INATIVAR_INCLUSAO")) return {};
    return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!"),
                  "edtMotivoInativarInclusao");
}

Resultado motivoAlteracao(Contexto& c)
{
    if (!workflow(c) || !c.vazio("ID_MOTIVO_INATIVAR_ALTERACAO")) return {};
    return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "Ao marcar a opção \"Utiliza Workflow para Produtos\", o Motivo Inativar "
                                     "Alteração torna-se obrigatório"),
                  "edtMotivoInativarAlteracao");
}

// Same dependence as for the inclusion pair: the presence rule must stay ahead of this lookup in
// the table.
Resultado motivoAlteracaoExiste(Contexto& c)
{
    if (!workflow(c) || motivoBloqueioAtivo(c, "ID_MOTIVO_INATIVAR_ALTERACAO")) return {};
    return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Motivo Bloqueio Alteração não localizado. Por favor verifique!"),
                  "edtMotivoInativarAlteracao");
}

bool controleQualidade(const Contexto& c) { return c.numero("BRC_CONTROLE_QUALIDADE") == 1; }

// With quality control off, the sector and the reason for blocking reception are wiped together
// with their codes and descriptions, so no half of a group remains in the record.
Resultado semControleQualidadeSemBloqueio(Contexto& c)
{
    if (controleQualidade(c)) return {};
    for (const char* coluna : {"BRC_BLOQUEIO_RECEPCAO_SETOR", "DESCRICAO_BRC_BLOQ_REC_SETOR", "CODIGO_BRC_BLOQ_REC_SETOR",
                               "BRC_BLOQUEIO_RECEPCAO_MOTIVO", "DESCRICAO_BRC_BLOQ_REC_MOTIVO",
                               "CODIGO_BRC_BLOQ_REC_MOTIVO"})
        c.campo(coluna).clear();
    return {};
}

// Demands the sector once quality control is on. No control is given for the focus, so the message
// describes the path to the field through the tabs.
Resultado setorBloqueioBrc(Contexto& c)
{
    if (!controleQualidade(c) || !c.texto("BRC_BLOQUEIO_RECEPCAO_SETOR").isEmpty()) return {};
    return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! É obrigatório informar o Setor Responsável, aba Normativa BRC -> "
                                     "Recepção de Materiais Rastreados. Por favor verifique!"));
}

Resultado motivoBloqueioBrc(Contexto& c)
{
    if (!controleQualidade(c) || !c.texto("BRC_BLOQUEIO_RECEPCAO_MOTIVO").isEmpty()) return {};
    return recusa(Tipo::Aviso, QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! É obrigatório informar o Motivo Bloqueio, aba Normativa BRC -> "
                                     "Recepção de Materiais Rastreados. Por favor verifique!"));
}

// Gate of the DIFAL rules: unless this option is 1, they neither refuse nor change anything.
bool tituloDifal(const Contexto& c) { return c.numero("GERAR_TITULO_PAGAR_DIFAL") == 1; }
// Tests the text form of the field whatever its type, whereas Contexto::vazio looks for blanks
// only in string fields.
bool vazioAparado(const Contexto& c, const char* coluna) { return c.texto(coluna).trimmed().isEmpty(); }
// "P", with surrounding blanks ignored, selects the mode in which no cost object is kept. It
// divides the work between the next two cost object rules.
bool impostoPelaNota(const Contexto& c) { return c.texto("BUSCA_TIPO_IMPOSTO_DIFAL").trimmed() == QLatin1String("P"); }

Resultado fornecedorDifal(Contexto& c)
{
    if (!tituloDifal(c) || !vazioAparado(c, "CODIGO_FORNECEDOR_DIFAL")) return {};
    return recusaDifal(QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Ao marcar a opção \"%1\", o Fornecedor torna-se obrigatório!")
                           .arg(legendaGerarTituloDifal(c)),
                       "Edt_CodigoFornecedorDifal");
}

Resultado contaDifal(Contexto& c)
{
    if (!tituloDifal(c) || !vazioAparado(c, "CODIGO_CONTA_CONTABIL_DIFAL")) return {};
    return recusaDifal(QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Ao marcar a opção \"%1\", a Conta Contábil torna-se obrigatória!")
                           .arg(legendaGerarTituloDifal(c)),
                       "Edt_ContaContabilDifal");
}

// In mode "P" it clears a filled cost object and its description instead of refusing. In any other
// mode it does nothing and objetoCustoDifal takes over, so the two never act on the same save.
Resultado objetoCustoDifalPelaNota(Contexto& c)
{
    if (!tituloDifal(c) || !impostoPelaNota(c) || vazioAparado(c, "CODIGO_OBJETO_CUSTO_DIFAL")) return {};
    c.campo("CODIGO_OBJETO_CUSTO_DIFAL").clear();
    c.campo("DESCRICAO_OBJETO_CUSTO_DIFAL").clear();
    return {};
}

// Query K: the account of the record's company (or of a branch of it) with that number.
Resultado objetoCustoDifal(Contexto& c)
{
    if (!tituloDifal(c) || impostoPelaNota(c)) return {};
    // Accepts accounts of the company itself and of companies for which FILIAL lists it as the
    // branch. Only active accounts visible to finance, for which the child-account function
    // returns 0, are considered.
    auto q = c.consulta({QStringLiteral("SELECT POSSUI_CENTRO_CUSTO, CODIGO_CONTA_CONTABIL    "),
                         QStringLiteral("  FROM QUARO_FIS.CONTA_CONTABIL CC "),
                         QStringLiteral("  WHERE CC.ATIVA = 1 "),
                         QStringLiteral("    AND CC.VISIVEL_FINANCEIRO = 1 "),
                         QStringLiteral("    AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA "),
                         QStringLiteral("         OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA "),
                         QStringLiteral("                                    FROM QUARO_FIS.FILIAL F "),
                         QStringLiteral("                                   WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)) "),
                         QStringLiteral("    AND QUARO_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0 "),
                         QStringLiteral("    AND CC.CONTA = :CONTA ")});
    // The company selected in the editor goes first, so the account is searched under the company
    // the user sees.
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(c.codigoEmpresaLista());
    q->paramByName(QStringLiteral("CONTA")).setAsFloat(c.numero("CODIGO_CONTA_CONTABIL_DIFAL"));
    q->open();
    // Only an account found with POSSUI_CENTRO_CUSTO equal to 1 makes the cost object mandatory.
    // An account that is not found, or does not use cost centres, passes.
    if (q->isEmpty() || q->fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asInteger() != 1) return {};
    // The stored code must be nonzero and the box must show something. For example, code 15 with a
    // box the user has just blanked is still refused; without an editor the stored code stands in
    // for the box.
    if (c.inteiro("CODIGO_OBJETO_CUSTO_DIFAL") != 0
        && !c.textoControle("Edt_CodigoObjetoCustoDifal", c.texto("CODIGO_OBJETO_CUSTO_DIFAL")).trimmed().isEmpty())
        return {};
    return recusaDifal(QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\"!"),
                       "Edt_CodigoObjetoCustoDifal");
}

Resultado prefixoDifal(Contexto& c)
{
    if (!tituloDifal(c) || !vazioAparado(c, "PREFIXO_DOCUMENTO_DIFAL")) return {};
    return recusaDifal(QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Ao marcar a opção \"%1\", o Prefixo Documento torna-se obrigatória!")
                           .arg(legendaGerarTituloDifal(c)),
                       "Edt_PrefixoDocumentoDifal");
}

// The due date check box is itself mandatory: with the DIFAL title on, a 0 here refuses the save
// until the box is ticked.
Resultado vencimentoDifal(Contexto& c)
{
    if (!tituloDifal(c) || c.numero("VENCIMENTO_PROXIMO_MES_DIFAL") != 0) return {};
    // Both captions go in one arg call, which replaces the two marks in a single pass, so a "%2"
    // occurring inside the first caption would not be replaced.
    return recusaDifal(QCoreApplication::translate("RegrasGravacaoParametros", "Atenção! Ao marcar a opção \"%1\", o %2 torna-se obrigatório!")
                           .arg(legendaGerarTituloDifal(c), legendaVencimentoProximoMes(c)),
                       "CkB_VencimentoProximoMesDifal");
}

} // namespace

// The table of rules, in the order in which they run. A new rule has to be placed by what it
// depends on: after the rules that fill or check its fields, and before those that need its
// result.
const std::vector<Regra>& Regras()
{
    // Built once, on the first call, and shared from then on; callers get a read-only reference.
    // The numbers serve to identify a rule in the result, while the position in the list is what
    // sets the order.
    static const std::vector<Regra> regras{
        {1, "layoutEtiquetaAtivo", layoutAtivo},
        {2, "empresaETiposDoEditor", empresaETiposDoEditor},
        {3, "empresaInformada", empresaInformada},
        {4, "portaEtiquetas", portaEtiquetas},
        {5, "diasFuturosEstoque", diasFuturosEstoque},
        {6, "devolucaoNotaEntrada", devolucaoNotaEntrada},
        {7, "cancelDevolucaoEntrada", cancelDevolucaoEntrada},
        {8, "cancelDevolucaoSaida", cancelDevolucaoSaida},
        {9, "umaDevolucaoFinanceira", umaDevolucaoFinanceira},
        {10, "defaultSuprimentos", defaultSuprimentos},
        {11, "defaultMateriaPrima", defaultMateriaPrima},
        {12, "defaultsDerivados", defaultsDerivados},
        {13, "tipoBaixaSemCodigo", tipoBaixaSemCodigo},
        {14, "tipoBaixaValido", tipoBaixaValido},
        {15, "tipoBaixaDoAbatimento", tipoBaixaDoAbatimento},
        {16, "diasCancelamentoRequisicao", diasCancelamentoRequisicao},
        {17, "autoTextoFollowUp", autoTextoFollowUp},
        {18, "saidaBalanco", saidaBalanco},
        {19, "categoriaSaida", categoriaSaida},
        {20, "agenteDevolucao", agenteDevolucao},
        {21, "tabelaPrecoDevolucao", tabelaPrecoDevolucao},
        {22, "condicaoPagamentoDevolucao", condicaoPagamentoDevolucao},
        {23, "especieCobrancaDevolucao", especieCobrancaDevolucao},
        {24, "tipoNotaReferenciada", tipoNotaReferenciada},
        {25, "autoTextoProcessoWeb", autoTextoProcessoWeb},
        {26, "autoTextoProcessoWebValido", autoTextoProcessoWebValido},
        {27, "linkProcessoWeb", linkProcessoWeb},
        {28, "autoTextoMonitoramento", autoTextoMonitoramento},
        {29, "horasUrgente", horasUrgente},
        {30, "horasNormal", horasNormal},
        {31, "horasProcessoCompra", horasProcessoCompra},
        {32, "horasRequisicao", horasRequisicao},
        {33, "horasReenvio", horasReenvio},
        {34, "emailMonitoramento", emailMonitoramento},
        {35, "anexoPositivo", anexoPositivo},
        {36, "anexoAte100", anexoAte100},
        {37, "valorTolerancia", valorTolerancia},
        {38, "agenteTituloAtivo", agenteTituloAtivo},
        {39, "agenteDevolucaoAtivo", agenteDevolucaoAtivo},
        {40, "funcionarioAtivo", funcionarioAtivo},
        {41, "tituloEmpresaLocal", tituloEmpresaLocal},
        {42, "tituloMoeda", tituloMoeda},
        {43, "tituloConta", tituloConta},
        {44, "tituloEspecieCobranca", tituloEspecieCobranca},
        {45, "tituloEspecieTitulo", tituloEspecieTitulo},
        {46, "tituloAgente", tituloAgente},
        {47, "adiantamentoEmpresaLocal", adiantamentoEmpresaLocal},
        {48, "adiantamentoEspecie", adiantamentoEspecie},
        {49, "adiantamentoTipoBaixa", adiantamentoTipoBaixa},
        {50, "adiantamentoConta", adiantamentoConta},
        {51, "adiantamentoObjetoCusto", adiantamentoObjetoCusto},
        {52, "ocorrenciaDevolucao", ocorrenciaDevolucao},
        {53, "notifPrazoEntrega", notifPrazoEntrega},
        {54, "notifSolicitacaoAprovada", notifSolicitacaoAprovada},
        {55, "notifProcessoLiberado", notifProcessoLiberado},
        {56, "notifCompraAprovada", notifCompraAprovada},
        {57, "notifNotaFechada", notifNotaFechada},
        {58, "horarioPrazoEntrega", horarioPrazoEntrega},
        {59, "almoxarifadoReserva", almoxarifadoReserva},
        {60, "diasReserva", diasReserva},
        {61, "horarioReserva", horarioReserva},
        {62, "jobs", jobs},
        {63, "semWorkflowSemMotivos", semWorkflowSemMotivos},
        {64, "motivoInclusao", motivoInclusao},
        {65, "motivoInclusaoExiste", motivoInclusaoExiste},
        {66, "motivoAlteracao", motivoAlteracao},
        {67, "motivoAlteracaoExiste", motivoAlteracaoExiste},
        {68, "semControleQualidadeSemBloqueio", semControleQualidadeSemBloqueio},
        {69, "setorBloqueioBrc", setorBloqueioBrc},
        {70, "motivoBloqueioBrc", motivoBloqueioBrc},
        {71, "fornecedorDifal", fornecedorDifal},
        {72, "contaDifal", contaDifal},
        {73, "objetoCustoDifalPelaNota", objetoCustoDifalPelaNota},
        {74, "objetoCustoDifal", objetoCustoDifal},
        {75, "prefixoDifal", prefixoDifal},
        {76, "vencimentoDifal", vencimentoDifal},
    };
    return regras;
}

// Runs the rules until one refuses and returns that refusal with the rule's number and name. Field
// changes made by the rules before it remain in the record, since nothing here undoes them. An
// empty result means that the whole table passed.
std::optional<RecusaDaRegra> Avalia(Contexto& contexto)
{
    for (const Regra& r : Regras())
        if (Resultado res = r.aplica(contexto)) return RecusaDaRegra{r.numero, r.nome, std::move(*res)};
    return std::nullopt;
}

// Shows the message first and only then touches the screen. Without an editor the message is all
// that happens.
void MostraRecusa(const Recusa& recusa, EditorRegras* editor)
{
    switch (recusa.tipo) {
    case Tipo::Informacao: quaro::ui::informa(recusa.texto); break;
    case Tipo::Aviso: quaro::ui::avisa(recusa.texto); break;
    case Tipo::Erro: quaro::ui::erro(recusa.texto); break;
    // Uses the same warning box as Aviso but passes its own title.
    case Tipo::Atencao: quaro::ui::avisa(recusa.texto, QCoreApplication::translate("RegrasGravacaoParametros", "Atenção")); break;
    }
    if (!editor) return;
    // Has to come before the visibility test below: Qt reports a control on a hidden page as not
    // visible, so it would not receive the focus.
    if (recusa.paginaDifal) editor->mostraPaginaDifal();
    if (recusa.controle.isEmpty()) return;
    QWidget* w = editor->controle(recusa.controle);
    // A hidden page, a disabled control or a label cannot take the focus: it stays where it is.
    if (!w || !w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus) return;
    w->setFocus(Qt::OtherFocusReason);
    // Called by name so that it works for any class with an invokable selectAll, such as
    // QLineEdit, without casting to it.
    if (recusa.selecionaTexto) QMetaObject::invokeMethod(w, "selectAll");
}

// The whole check for one save: silent when no rule refuses, otherwise message, focus and then
// Abort. Code that only needs the outcome, with no dialog, can call Avalia instead.
void Executa(Contexto& contexto)
{
    const std::optional<RecusaDaRegra> r = Avalia(contexto);
    if (!r) return;
    MostraRecusa(r->recusa, contexto.editor);
    // Comes last, so the message has been shown and the focus moved before the save is
    // interrupted.
    quaro::ui::Abort();
}

// Installs the rules as the save handler of the data module. The handler refers to dados by
// reference, so it must not be called after that object is gone.
void LigaRegrasGravacao(TParametros_Materiais_Dados& dados, std::function<EditorRegras*()> editor)
{
    dados.RegrasGravacao = [&dados, editor = std::move(editor)](Query& registro) {
        // The editor is asked for on every run, not once at installation, so it may be created or
        // closed in between. A blank function or a null answer means that the rules run on the
        // record alone.
        Contexto contexto(registro, &dados, editor ? editor() : nullptr);
        Executa(contexto);
    };
}

} // namespace regras_parametros

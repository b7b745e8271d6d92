/*
 * Shows the recorded changes of a company's material parameters, worded as the parameter editor
 * words them, and prints them or writes them to CSV. Abre builds a TCatalogoHistorico from the
 * editor's controls, the database's column list and the declarations below, fills the field filter
 * and runs leHistorico, whose rows pass through carregaDescricoes, legenda and valor into Modelo.
 * The descriptions must be loaded before a caption or value is asked for, because those two
 * methods look up what was loaded and query nothing. Grid, listing and CSV share Modelo, so print
 * and export give the rows of the last query, not what the filter controls hold now. The closing
 * part puts the button and menu item on the list screen.
 */
#include "parameters/U_Parametros_Materiais_Historico.h"
#include "ui_U_Parametros_Materiais_Historico.h"

#include "framework/Legendas.h"
#include "framework/ListagemIntf.h"
#include "lookup/C_PesquisaGlobalBase.h"
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "session/U_Rotinas_Sessao.h"
#include "platform/db/Query.h"
#include "platform/report/Csv.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/DBText.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Icones.h"
#include "platform/ui/PageBinder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <stdexcept>
#include <utility>

namespace {

// Table names in upper case, as the history records them. They are compared with a.tabela and form
// the first half of the keys made by chave, so colunasGravadas raises the catalog's lower-case
// names to match. The first two are single-row records whose changes are told by column; the other
// four are lists, handled apart in legenda and valor.
const QString kParametros = QStringLiteral("PARAMETRO_MATERIAIS");
const QString kConfig = QStringLiteral("CONFIG_QUARO");
const QString kParticipantes = QStringLiteral("PARAMETRO_COTACAO_PARTICIPANTE");
const QString kUsuarios = QStringLiteral("PARAMETRO_MATERIAIS_USUARIO_CP");
const QString kCodBarras = QStringLiteral("MATERIAL_SAIDA_CODBARRAS");
const QString kGrupo = QStringLiteral("GRUPO");

// ---- what no control of the editor says --------------------------------------------------------

// How a value is shown when its column has no control that says it.
enum Formato { Padrao, Flag, HoraDoDia, Tolerancia };

// The kinds of code the record holds: where the editor's record statement finds, for a stored
// value, the code it shows and its description. Values are compared as text.
struct Referencia {
    // Key of m_descricoes too, so it must be spelled as in kColunas and in the literals
    // "material", "linha" and "grupo" used further down. A name that is not in this list loads
    // nothing, and the raw value is then shown.
    const char* nome;
    const char* tabela;
    // This and the next field may be SQL expressions, not just column names, since they are pasted
    // into the statement. For grupo the stored text "12/3" is found by joining family and group
    // with a slash, and is shown as "12.3".
    const char* chave;       // the stored value
    const char* codigo;      // the code shown
    const char* descricao;
};
// Stored value and shown code often differ: a price list is recorded by sequencial_tabela_preco
// and shown by numero_tabela. The texts go into the SQL unquoted, so they must stay constants of
// the program; recorded values travel in the parameter :VALORES instead.
const Referencia kReferencias[] = {
    {"tipo_movimentacao", "quaro_mat.tipo_movimentacao", "codigo_tipo_movimentacao", "codigo_tipo_movimentacao",
     "descricao"},
    {"especie_titulo", "quaro_fin.especie_titulo", "sequencial_especie_titulo", "codigo_especie", "descricao"},
    {"tipo_baixa", "quaro_fin.tipo_baixa", "codigo_tipo_baixa", "codigo_tipo_baixa", "descricao"},
    {"layout_exp", "quaro_ven.layout_exp", "id_layout_exp", "id_layout_exp", "descricao"},
    {"funcionario", "quaro_rh.funcionario", "codigo_funcionario", "codigo_funcionario", "nome"},
    {"auto_texto", "quaro.auto_texto", "id_auto_texto", "id_auto_texto", "nome"},
    {"categoria_pedido", "quaro_ven.categoria_pedido", "sequencial_categoria_pedido", "sequencial_categoria_pedido",
     "descricao"},
    {"representante", "quaro_fin.representante", "codigo_representante", "codigo_representante", "razao_social"},
    {"tabela_preco", "quaro_ven.tabela_preco", "sequencial_tabela_preco", "numero_tabela", "descricao"},
    {"condicao_pagamento", "quaro_ven.condicao_pagamento", "sequencial_condicao_pagamento", "codigo_condicao_pagamento",
     "descricao"},
    {"especie_cobranca", "quaro_fin.especie_cobranca", "id_especie_cobranca", "id_especie_cobranca", "descricao"},
    {"tipo_ligacao", "quaro_fis.v_tipo_ligacao", "codigo", "codigo", "descricao"},
    {"grupo_tensao", "quaro_fis.v_grupo_tensao", "codigo", "codigo", "descricao"},
    {"empresa", "quaro_fis.empresa", "codigo_empresa", "codigo_empresa", "razao_social"},
    {"indice", "quaro_fin.indice", "codigo_indice", "codigo_indice", "descricao"},
    {"conta_contabil", "quaro_fis.conta_contabil", "codigo_conta_contabil", "conta", "descricao"},
    {"objeto_custo", "quaro_ger.objeto_custo", "codigo_objeto_custo", "codigo_objeto_custo", "descricao"},
    {"ocorrencia_pagar", "quaro_fin.ocorrencia_pagar", "id_ocorrencia_pagar", "id_ocorrencia_pagar", "descricao"},
    {"almoxarifado", "quaro_mat.almoxarifado", "codigo_almoxarifado", "codigo_almoxarifado", "nome"},
    {"motivo_bloqueio_material", "quaro_mat.motivo_bloqueio_material", "id_motivo_bloqueio_material",
     "id_motivo_bloqueio_material", "descricao"},
    {"setor_industria", "quaro_pcp.setor_industria", "id_setor_industria", "codigo_setor", "descricao"},
    {"motivo_bloqueio", "quaro_pcp.motivo_bloqueio", "id_motivo_bloqueio", "codigo_motivo_bloqueio", "descricao"},
    {"fornecedor", "quaro_mat.fornecedor", "codigo_fornecedor", "codigo_fornecedor", "razao_social"},
    {"devolucao_financeira", "quaro_mat.v_devolucao_financeira_default", "codigo", "codigo", "descricao"},
    {"linha", "quaro_ven.linha", "sequencial_linha", "codigo_linha", "descricao"},
    {"material", "quaro_mat.material", "codigo_material", "codigo_material", "nome"},
    {"grupo", "quaro_mat.grupo", "codigo_familia || '/' || codigo_grupo", "codigo_familia || '.' || codigo_grupo",
     "nome"},
};

// The statement that reads a kind of code for the values of :VALORES.
QString sqlDaReferencia(const Referencia& r)
{
    // The parentheses matter for grupo: the cast binds tighter than ||, and without them it would
    // apply to codigo_grupo alone. Casting the key to text lets one text parameter serve numeric
    // and character keys alike. The four texts are given to a single arg call, which fills the
    // places in one pass, so a percent sign inside one of them is not taken for another place.
    return QStringLiteral("select (%1)::text, (%2)::text, %3 from %4"
                          " where (%1)::text = any(string_to_array(:VALORES, chr(31)))")
        .arg(QString::fromLatin1(r.chave), QString::fromLatin1(r.codigo), QString::fromLatin1(r.descricao),
             QString::fromLatin1(r.tabela));
}

// The columns whose caption or way of showing the editor's controls do not give: the caption (when
// no control names the column, or when the control's words would mislead), the editor column
// that shows the value instead (a key shown through its code), the way of showing it and the kind
// of code it holds.
struct ColunaDeclarada {
    // Table and column are written in upper case because the pair becomes a key through chave and
    // is looked up with the names colunasGravadas returns. A misspelled pair raises no error; the
    // declaration simply finds no column.
    const char* tabela;
    const char* coluna;
    // Null leaves the caption to the control. The texts are marked with QT_TRANSLATE_NOOP in the
    // context TCatalogoHistorico so that the constructor's tr finds their translation; a plain
    // literal would stay untranslated.
    const char* legenda;
    // Lends the caption of another column's control. The control is not kept for the value, since
    // its wording belongs to the code and not to the key recorded here.
    const char* mostradaPor;
    Formato formato;
    // Goes before formato and before the control when valor chooses how to show the column; null
    // means the value is not a code.
    const char* referencia;
};
// A column need not be listed here to be shown: without a declaration its caption comes from its
// control, or is the column's name, and its value follows the control or the database type. An
// entry is needed for a key, a code with a description, a flag without a control, or a better
// caption. HR_EXECUCAO_RESERVA, for example, borrows the caption of DESC_HR_EXECUCAO_JOB_RESERVA
// and is shown as an hour.
const ColunaDeclarada kColunas[] = {
    // carried unchanged or written by the module, with no control
    {"PARAMETRO_MATERIAIS", "ID_PARAMETRO_MATERIAIS",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Identificação do Registro"), nullptr, Padrao, nullptr},
    {"PARAMETRO_MATERIAIS", "CODIGO_EMPRESA", nullptr, nullptr, Padrao, "empresa"},
    {"PARAMETRO_MATERIAIS", "SEQUENCIA_EXPORTACAO_COMPRA",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Sequência Exportação Compra"), nullptr, Padrao, nullptr},
    {"PARAMETRO_MATERIAIS", "VISUALIZA_SUGESTAO_COMPRA",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Visualiza Sugestão de Compra"), nullptr, Padrao, nullptr},
    {"PARAMETRO_MATERIAIS", "COMPRA_ATUALIZA_TABELA_PRECO",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Compra Atualiza Tabela de Preço"), nullptr, Flag, nullptr},
    {"PARAMETRO_MATERIAIS", "DEVOLUCAO_CONSIDERA_DESCONTO",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Devolução Considera Desconto"), nullptr, Flag, nullptr},
    {"PARAMETRO_MATERIAIS", "FORMATO_ASSUNTO_MAIL",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Assunto do E-mail de Pedido de Cotação"), nullptr, Padrao, nullptr},
    {"PARAMETRO_MATERIAIS", "FORMATO_MENSAGEM_MAIL",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Texto do E-mail de Pedido de Cotação"), nullptr, Padrao, nullptr},
    {"PARAMETRO_MATERIAIS", "FORMATO_ASSUNTO_WEB",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Assunto do Convite de Cotação Web"), nullptr, Padrao, nullptr},
    {"PARAMETRO_MATERIAIS", "FORMATO_MENSAGEM_WEB",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Texto do Convite de Cotação Web"), nullptr, Padrao, nullptr},
    {"PARAMETRO_MATERIAIS", "ASSUNTO_MAIL_ORDEM_COMPRA",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Assunto do E-mail da Ordem de Compra"), nullptr, Padrao, nullptr},
    {"PARAMETRO_MATERIAIS", "MENSAGEM_MAIL_ORDEM_COMPRA",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Texto do E-mail da Ordem de Compra"), nullptr, Padrao, nullptr},
    {"PARAMETRO_MATERIAIS", "USUARIO_INVOICECARE",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Usuário InvoiceCare"), nullptr, Padrao, nullptr},
    {"PARAMETRO_MATERIAIS", "SENHA_INVOICECARE",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Senha InvoiceCare"), nullptr, Padrao, nullptr},
    {"PARAMETRO_MATERIAIS", "EMAIL_INVOICECARE",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "E-mail InvoiceCare"), nullptr, Padrao, nullptr},
    {"PARAMETRO_MATERIAIS", "URL_INVOICECARE",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Endereço InvoiceCare"), nullptr, Padrao, nullptr},
    {"PARAMETRO_MATERIAIS", "HR_EXECUCAO_RESERVA", nullptr, "DESC_HR_EXECUCAO_JOB_RESERVA", HoraDoDia, nullptr},
    {"PARAMETRO_MATERIAIS", "TIPO_TOLERANCIA_PRAZO_PAGTO",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Tolerância Alteração Prazo Pagamento (unidade)"), nullptr,
     Padrao, nullptr},
    {"PARAMETRO_MATERIAIS", "VALOR_TOLERANCIA_PRAZO_PAGTO",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Tolerância Alteração Prazo Pagamento"), nullptr,
     Tolerancia, nullptr},
    {"PARAMETRO_MATERIAIS", "PERIODO_CONSUMO_INICIAL",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Período Consumo Compra (início)"), nullptr, Padrao, nullptr},
    {"PARAMETRO_MATERIAIS", "PERIODO_CONSUMO_FINAL",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Período Consumo Compra (fim)"), nullptr, Padrao, nullptr},
    {"PARAMETRO_MATERIAIS", "BUSCA_TIPO_IMPOSTO_DIFAL",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Origem do Objeto Custo DIFAL"), nullptr, Padrao, nullptr},
    // keys the editor shows through their code
    {"PARAMETRO_MATERIAIS", "SEQUENCIAL_ESPECIE_DEFAULT", nullptr, "CODIGO_ESPECIE", Padrao, "especie_titulo"},
    {"PARAMETRO_MATERIAIS", "SEQUENCIAL_ESPECIE_TITULO_TIT", nullptr, "CODIGO_ESPECIE_TITULO_TIT", Padrao,
     "especie_titulo"},
    {"PARAMETRO_MATERIAIS", "SEQUENCIAL_ESPECIE_TITULO_ADTO", nullptr, "CODIGO_ESPECIE_ADTO", Padrao, "especie_titulo"},
    {"PARAMETRO_MATERIAIS", "CODIGO_CONTA_CONTABIL_TIT", nullptr, "CONTA_CONTABIL_TIT", Padrao, "conta_contabil"},
    {"PARAMETRO_MATERIAIS", "CODIGO_CONTA_CONTABIL_ADTO", nullptr, "CONTA_CONTABIL_ADTO", Padrao, "conta_contabil"},
    {"PARAMETRO_MATERIAIS", "CONTA_CONTABIL_DIFAL", nullptr, "CODIGO_CONTA_CONTABIL_DIFAL", Padrao, "conta_contabil"},
    {"PARAMETRO_MATERIAIS", "SEQUENCIAL_TABELA_PRECO_DEV", nullptr, "NUMERO_TABELA_DEV", Padrao, "tabela_preco"},
    {"PARAMETRO_MATERIAIS", "SEQUENCIAL_CONDICAO_PAGTO_DEV", nullptr, "CODIGO_CONDICAO_PAGTO_DEV", Padrao,
     "condicao_pagamento"},
    {"PARAMETRO_MATERIAIS", "BRC_BLOQUEIO_RECEPCAO_SETOR", nullptr, "CODIGO_BRC_BLOQ_REC_SETOR", Padrao,
     "setor_industria"},
    {"PARAMETRO_MATERIAIS", "BRC_BLOQUEIO_RECEPCAO_MOTIVO", nullptr, "CODIGO_BRC_BLOQ_REC_MOTIVO", Padrao,
     "motivo_bloqueio"},
    // codes the editor edits, with their description beside
    {"PARAMETRO_MATERIAIS", "REQUISICAO_SAIDA", nullptr, nullptr, Padrao, "tipo_movimentacao"},
    {"PARAMETRO_MATERIAIS", "APLICACAO_DIRETA", nullptr, nullptr, Padrao, "tipo_movimentacao"},
    {"PARAMETRO_MATERIAIS", "ENTRADA_BALANCO", nullptr, nullptr, Padrao, "tipo_movimentacao"},
    {"PARAMETRO_MATERIAIS", "SAIDA_BALANCO", nullptr, nullptr, Padrao, "tipo_movimentacao"},
    {"PARAMETRO_MATERIAIS", "DEVOLUCAO_ENTRADA", nullptr, nullptr, Padrao, "tipo_movimentacao"},
    {"PARAMETRO_MATERIAIS", "TIPO_MOV_DEVOLUCAO_ENTRADA", nullptr, nullptr, Padrao, "tipo_movimentacao"},
    {"PARAMETRO_MATERIAIS", "TIPO_MOV_CANCEL_DEVOL_ENTRADA", nullptr, nullptr, Padrao, "tipo_movimentacao"},
    {"PARAMETRO_MATERIAIS", "TIPO_MOV_CANCEL_DEVOL_SAIDA", nullptr, nullptr, Padrao, "tipo_movimentacao"},
    {"PARAMETRO_MATERIAIS", "TIPO_MOV_SAIDA_FATURAMENTO", nullptr, nullptr, Padrao, "tipo_movimentacao"},
    {"PARAMETRO_MATERIAIS", "TIPO_MOV_AJUSTE_ENTRADA", nullptr, nullptr, Padrao, "tipo_movimentacao"},
    {"PARAMETRO_MATERIAIS", "TIPO_MOV_AJUSTE_SAIDA", nullptr, nullptr, Padrao, "tipo_movimentacao"},
    {"PARAMETRO_MATERIAIS", "TIPO_MOV_NOTA_REFERENCIADA", nullptr, nullptr, Padrao, "tipo_movimentacao"},
    {"PARAMETRO_MATERIAIS", "TP_MOV_RETORNO_MATERIAL", nullptr, nullptr, Padrao, "tipo_movimentacao"},
    {"PARAMETRO_MATERIAIS", "TP_MOV_ENTRADA_ALMOX_DESTINO", nullptr, nullptr, Padrao, "tipo_movimentacao"},
    {"PARAMETRO_MATERIAIS", "TP_MOV_OS_MANUT_INDUSTRIAL", nullptr, nullptr, Padrao, "tipo_movimentacao"},
    {"PARAMETRO_MATERIAIS", "CODIGO_BAIXA_DEVOLUCAO", nullptr, nullptr, Padrao, "tipo_baixa"},
    {"PARAMETRO_MATERIAIS", "CODIGO_TIPO_BAIXA_ADTO", nullptr, nullptr, Padrao, "tipo_baixa"},
    {"PARAMETRO_MATERIAIS", "ID_LAYOUT_ETQ_MATERIAL", nullptr, nullptr, Padrao, "layout_exp"},
    {"PARAMETRO_MATERIAIS", "USUARIO_SOLICITACAO_AUTOMATICA", nullptr, nullptr, Padrao, "funcionario"},
    {"PARAMETRO_MATERIAIS", "ID_AUTO_TEXTO_COTACAO", nullptr, nullptr, Padrao, "auto_texto"},
    {"PARAMETRO_MATERIAIS", "ID_AUTO_TEXTO_ORDEM_COMPRA", nullptr, nullptr, Padrao, "auto_texto"},
    {"PARAMETRO_MATERIAIS", "ID_AUTO_TEXTO_FOLLOW_UP", nullptr, nullptr, Padrao, "auto_texto"},
    {"PARAMETRO_MATERIAIS", "ID_AUTO_TEXTO_PROCESSO_WEB", nullptr, nullptr, Padrao, "auto_texto"},
    {"PARAMETRO_MATERIAIS", "ID_AUTO_TEXTO_MONITORAR", nullptr, nullptr, Padrao, "auto_texto"},
    {"PARAMETRO_MATERIAIS", "ID_AUTO_TEXTO_PRAZO_ENTREGA", nullptr, nullptr, Padrao, "auto_texto"},
    {"PARAMETRO_MATERIAIS", "ID_AUTO_TEXTO_SOL_APROVADA", nullptr, nullptr, Padrao, "auto_texto"},
    {"PARAMETRO_MATERIAIS", "ID_AUTO_TEXTO_SOL_REPROVADA", nullptr, nullptr, Padrao, "auto_texto"},
    {"PARAMETRO_MATERIAIS", "ID_AUTO_TEXTO_PROC_LIBERADO", nullptr, nullptr, Padrao, "auto_texto"},
    {"PARAMETRO_MATERIAIS", "ID_AUTOTEXTO_COMPRAAPROVADA", nullptr, nullptr, Padrao, "auto_texto"},
    {"PARAMETRO_MATERIAIS", "ID_AUTOTEXTO_COMPRAREPROVADA", nullptr, nullptr, Padrao, "auto_texto"},
    {"PARAMETRO_MATERIAIS", "ID_AUTO_TEXTO_NOTA_FECHADA", nullptr, nullptr, Padrao, "auto_texto"},
    {"PARAMETRO_MATERIAIS", "SEQUENCIAL_CATEGORIA_DEV", nullptr, nullptr, Padrao, "categoria_pedido"},
    {"PARAMETRO_MATERIAIS", "CODIGO_REPRESENTANTE_DEV", nullptr, nullptr, Padrao, "representante"},
    {"PARAMETRO_MATERIAIS", "CODIGO_REPRESENTANTE_TIT", nullptr, nullptr, Padrao, "representante"},
    {"PARAMETRO_MATERIAIS", "ID_ESPECIE_COBRANCA_DEV", nullptr, nullptr, Padrao, "especie_cobranca"},
    {"PARAMETRO_MATERIAIS", "ID_ESPECIE_COBRANCA_TIT", nullptr, nullptr, Padrao, "especie_cobranca"},
    {"PARAMETRO_MATERIAIS", "CODIGO_TIPO_LIGACAO", nullptr, nullptr, Padrao, "tipo_ligacao"},
    {"PARAMETRO_MATERIAIS", "CODIGO_GRUPO_TENSAO", nullptr, nullptr, Padrao, "grupo_tensao"},
    {"PARAMETRO_MATERIAIS", "CODIGO_EMPRESA_LOCAL_TIT", nullptr, nullptr, Padrao, "empresa"},
    {"PARAMETRO_MATERIAIS", "CODIGO_EMPRESA_LOCAL_ADTO", nullptr, nullptr, Padrao, "empresa"},
    {"PARAMETRO_MATERIAIS", "CODIGO_INDICE_TIT", nullptr, nullptr, Padrao, "indice"},
    {"PARAMETRO_MATERIAIS", "CODIGO_OBJETO_CUSTO_ADTO", nullptr, nullptr, Padrao, "objeto_custo"},
    {"PARAMETRO_MATERIAIS", "CODIGO_OBJETO_CUSTO_DIFAL", nullptr, nullptr, Padrao, "objeto_custo"},
    {"PARAMETRO_MATERIAIS", "ID_OCORRENCIA_DEVOLUCAO", nullptr, nullptr, Padrao, "ocorrencia_pagar"},
    {"PARAMETRO_MATERIAIS", "ALMOXARIFADO_RESERVA", nullptr, nullptr, Padrao, "almoxarifado"},
    {"PARAMETRO_MATERIAIS", "ALMOXARIFADO_RECEP_MATERIAL", nullptr, nullptr, Padrao, "almoxarifado"},
    {"PARAMETRO_MATERIAIS", "ID_MOTIVO_INATIVAR_INCLUSAO", nullptr, nullptr, Padrao, "motivo_bloqueio_material"},
    {"PARAMETRO_MATERIAIS", "ID_MOTIVO_INATIVAR_ALTERACAO", nullptr, nullptr, Padrao, "motivo_bloqueio_material"},
    {"PARAMETRO_MATERIAIS", "CODIGO_FORNECEDOR_DIFAL", nullptr, nullptr, Padrao, "fornecedor"},
    {"PARAMETRO_MATERIAIS", "DEVOLUCAO_FINANCEIRA_DEFAULT", nullptr, nullptr, Padrao, "devolucao_financeira"},
    {"PARAMETRO_MATERIAIS", "DEVOLUCAO_MT_PRIMA_DEFAULT", nullptr, nullptr, Padrao, "devolucao_financeira"},
    // the installation's configuration row, beyond the code ranges the editor edits
    {"CONFIG_QUARO", "ID_CONFIG_QUARO",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Identificação da Configuração"), nullptr, Padrao, nullptr},
    {"CONFIG_QUARO", "NOME_INSTALACAO",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Nome da Instalação"), nullptr, Padrao, nullptr},
    {"CONFIG_QUARO", "PLANO_CONTAS_UNIFICADO",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Plano de Contas Unificado"), nullptr, Flag, nullptr},
    {"CONFIG_QUARO", "ATIVA_CAD_PRODUTO_SUPRIMENTO",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Cadastro de Produtos pelos Suprimentos"), nullptr, Flag, nullptr},
    {"CONFIG_QUARO", "UTILIZA_WORKFLOW",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Utiliza Workflow"), nullptr, Flag, nullptr},
    {"CONFIG_QUARO", "CASAS_DECIMAIS_QUANTIDADE",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Casas Decimais de Quantidade"), nullptr, Padrao, nullptr},
    {"CONFIG_QUARO", "CASAS_DECIMAIS_VALOR",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Casas Decimais de Valor"), nullptr, Padrao, nullptr},
    {"CONFIG_QUARO", "FAIXA_NUMERICA_ATIVAR",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Faixa Numérica: Ativar"), nullptr, Padrao, nullptr},
    {"CONFIG_QUARO", "FAIXA_NUMERICA_SUPRIMENTO_INI",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Faixa Numérica Suprimentos (início)"), nullptr, Padrao, nullptr},
    {"CONFIG_QUARO", "FAIXA_NUMERICA_SUPRIMENTO_FIM",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Faixa Numérica Suprimentos (fim)"), nullptr, Padrao, nullptr},
    {"CONFIG_QUARO", "FAIXA_NUMERICA_PRODUTO_INI",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Faixa Numérica Produtos (início)"), nullptr, Padrao, nullptr},
    {"CONFIG_QUARO", "FAIXA_NUMERICA_PRODUTO_FIM",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Faixa Numérica Produtos (fim)"), nullptr, Padrao, nullptr},
    {"CONFIG_QUARO", "FAIXA_NUMERICA_SERVICO_INI",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Faixa Numérica Serviços (início)"), nullptr, Padrao, nullptr},
    {"CONFIG_QUARO", "FAIXA_NUMERICA_SERVICO_FIM",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Faixa Numérica Serviços (fim)"), nullptr, Padrao, nullptr},
    {"CONFIG_QUARO", "FAIXA_NUMERICA_USUARIO",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Faixa Numérica: Usuário da Ativação"), nullptr, Padrao, nullptr},
    {"CONFIG_QUARO", "FAIXA_NUMERICA_DATA_ATIVACAO",
     QT_TRANSLATE_NOOP("TCatalogoHistorico", "Faixa Numérica: Data da Ativação"), nullptr, Padrao, nullptr},
};

// ---- captions from the editor ------------------------------------------------------------------

// Where a control sits (framework/Legendas.h), leaving out what only repeats its caption.
QStringList contextosDoControle(const QWidget* w, const QWidget* raiz, const QString& legenda)
{
    // The order of the places is kept, because the constructor takes the first one that sets a
    // caption apart. A place that reads the same as the caption would give something like "Compras
    // (Compras)", which distinguishes nothing.
    QStringList out = quaro::framework::LugaresDoControle(w, raiz);
    out.removeIf([&](const QString& t) { return t.compare(legenda, Qt::CaseInsensitive) == 0; });
    return out;
}

// Two captions a reader would take for the same: letter case and accents aside.
QString comoSeLe(const QString& texto)
{
    // Form D splits an accented letter into the letter and its mark, and the marks are then
    // dropped: "Código" and "CODIGO" both become "codigo". Runs of blanks count as one. The result
    // serves for comparing and is not shown.
    QString out;
    for (const QChar c : texto.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) out += c;
    return out.toCaseFolded().simplified();
}

// ---- values ------------------------------------------------------------------------------------

bool mesmoValor(const QString& a, const QString& b)
{
    // The history may record a number as "1.00" where a control's code is "1", so texts that
    // differ are compared again as numbers. Both must convert: "S" equals just "S", and a blank
    // does not equal "0".
    if (a == b) return true;
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    return okA && okB && x == y;
}

// A recorded number ("1000.00", "3.65") with the module's decimal comma: `casas` decimals, or as
// many as it was recorded with; thousands grouped when `milhares`.
QString numero(const QString& bruto, int casas = -1, bool milhares = false)
{
    // Text that is not a number is given back as it came, not turned into zero.
    bool ok = false;
    const double v = bruto.toDouble(&ok);
    if (!ok) return bruto;
    if (casas < 0) {
        const qsizetype ponto = bruto.indexOf(QLatin1Char('.'));
        // Counts the digits after the point: "3.65" has 4 characters with the point at index 1, so
        // 4 - 1 - 1 = 2 decimals. In exponent notation the text after the point is not a count of
        // decimals, so none are shown.
        casas = ponto < 0 || bruto.contains(QLatin1Char('e'), Qt::CaseInsensitive) ? 0 : int(bruto.size() - ponto - 1);
    }
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    // The Brazilian locale groups thousands unless told otherwise. With grouping left out
    // "1000.00" gives "1000,00"; with milhares it gives "1.000,00".
    if (!milhares) br.setNumberOptions(QLocale::OmitGroupSeparator);
    return br.toString(v, 'f', casas);
}

// A time of exactly midnight is taken as no time at all, so a plain date, which parses as its
// midnight, shows the day alone. Text that does not parse as an ISO date is returned unchanged.
QString dataCurta(const QString& bruto)
{
    const QDateTime d = QDateTime::fromString(bruto, Qt::ISODate);
    if (!d.isValid()) return bruto;
    return d.time() == QTime(0, 0) ? d.toString(QStringLiteral("dd/MM/yyyy")) : d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// The recorded value is a fraction of the day, so 0.5 is noon. The wording is left to DBTimeEdit,
// which keeps it the same as in the editor's time fields; text that is not a number passes
// unchanged.
QString horaDoDia(const QString& bruto)
{
    bool ok = false;
    const double dia = bruto.toDouble(&ok);
    return ok ? quaro::ui::DBTimeEdit::fractionToText(dia) : bruto;
}

// A long text on one line of the grid (the CSV keeps it whole).
QString umaLinha(QString texto)
{
    // The pair must be replaced before the lone carriage return, or one Windows line break would
    // count as two. "A\r\nB" becomes "A ¶ B". Trimming before the marks are put in keeps breaks at
    // either end from leaving a mark.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto.trimmed().replace(QLatin1Char('\n'), QStringLiteral(" ¶ "));
}

// A list's name.
QString nomeDaLista(const QString& tabela)
{
    // Serves both the captions of the changes and the field filter, so the two agree. A table that
    // is not one of the four lists keeps its own name.
    if (tabela == kParticipantes) return TCatalogoHistorico::tr("Faixas de Participantes da Cotação");
    if (tabela == kUsuarios) return TCatalogoHistorico::tr("Usuários Liberação Divergência NF");
    if (tabela == kCodBarras) return TCatalogoHistorico::tr("Materiais com Leitura Obrigatória do Código de Barras");
    if (tabela == kGrupo) return TCatalogoHistorico::tr("Linha de Produto do Grupo");
    return tabela;
}

// The exact names are tested first and the ID_ prefix last, as a catch-all for the lists' own
// keys. A column with no wording here is shown under its database name.
QString nomeDaColunaDaLista(const QString& coluna)
{
    if (coluna == QLatin1String("VALOR_INICIAL")) return TCatalogoHistorico::tr("Valor Inicial");
    if (coluna == QLatin1String("VALOR_FINAL")) return TCatalogoHistorico::tr("Valor Final");
    if (coluna == QLatin1String("QUANTIDADE_PARTICIPANTE")) return TCatalogoHistorico::tr("Quantidade de Participantes");
    if (coluna == QLatin1String("TIPO_CODIGO_BARRA")) return TCatalogoHistorico::tr("Tipo do Código de Barras");
    if (coluna == QLatin1String("USUARIO")) return TCatalogoHistorico::tr("Usuário");
    if (coluna == QLatin1String("CODIGO_MATERIAL")) return TCatalogoHistorico::tr("Material");
    if (coluna == QLatin1String("CODIGO_EMPRESA")) return TCatalogoHistorico::tr("Empresa");
    if (coluna == QLatin1String("SEQUENCIAL_LINHA")) return TCatalogoHistorico::tr("Linha de Produto");
    if (coluna.startsWith(QLatin1String("ID_"))) return TCatalogoHistorico::tr("Identificação");
    return coluna;
}

// The barcode list's kinds, as its drop-down offers them.
QString tipoCodigoBarras(const QString& bruto)
{
    // Compared through mesmoValor, so that "1" and "1.0" give the same kind; a kind not offered
    // here is shown as recorded.
    if (mesmoValor(bruto, QStringLiteral("0"))) return TCatalogoHistorico::tr("Simples");
    if (mesmoValor(bruto, QStringLiteral("1"))) return TCatalogoHistorico::tr("Prefixo 2");
    return bruto;
}

// Two decimals and grouped thousands: "1000" and "5000.5" give "De 1.000,00 a 5.000,50". It also
// names a participant row in captions, so a row is known by its range and not by its number.
QString faixa(const QString& inicial, const QString& final)
{
    return TCatalogoHistorico::tr("De %1 a %2").arg(numero(inicial, 2, true), numero(final, 2, true));
}

// Blank text, or a plain value that is not a JSON object, gives an empty object and no error.
// carregaDescricoes relies on this to tell a whole recorded row from the value of one column.
QJsonObject linhaJson(const QString& json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// Goes through QVariant because QJsonValue::toString gives a blank for a number, and ranges and
// codes may be recorded as JSON numbers. A field that is absent or null comes out blank.
QString textoJson(const QJsonObject& o, const char* campo)
{
    return o.value(QLatin1String(campo)).toVariant().toString();
}

// Runs a statement over `valores` (the parameter :VALORES, one text the statement splits at
// chr(31), a character no code holds) and keeps each row's first column -> its other two.
void leDescricoes(const QString& sql, const QStringList& valores, QHash<QString, QPair<QString, QString>>& destino)
{
    // With nothing to look up the database is not asked at all.
    if (valores.isEmpty()) return;
    quaro::db::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.setSql(sql);
    q.paramByName(QStringLiteral("VALORES")).setAsString(valores.join(QChar(31)));
    q.open();
    q.fetchAll();
    // Rows are added to what destino already holds, and a repeated key keeps the last row read.
    // The key is the stored value as the database writes it in text, the form in which the callers
    // look it up.
    for (int r = 0; r < q.fetchedCount(); ++r)
        destino.insert(q.valueAt(r, 0).toString(), {q.valueAt(r, 1).toString(), q.valueAt(r, 2).toString()});
}

} // namespace

// ---- captions and values --------------------------------------------------------------------------

QList<TCatalogoHistorico::Coluna> TCatalogoHistorico::colunasGravadas()
{
    // Takes the columns from the database's own catalog, so a column added to either table gets a
    // caption and a place in the filter without a change here. A table that does not exist makes
    // the cast to regclass fail, and with it the whole statement.
    quaro::db::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    // The null modifier makes format_type give "numeric" and not "numeric(10,2)", which valor
    // compares as a whole word. A positive attnum leaves out the system columns, and attisdropped
    // those removed from the table but still in the catalog. Descending relname puts the parameter
    // table before the configuration; this order also decides the numbers given to captions that
    // stay alike.
    q.setSql(QStringLiteral(
        "select upper(c.relname) tabela, upper(a.attname) coluna, format_type(a.atttypid, null) tipo"
        "  from pg_catalog.pg_attribute a join pg_catalog.pg_class c on c.oid = a.attrelid"
        " where a.attrelid in ('quaro_mat.parametro_materiais'::regclass, 'quaro.config_quaro'::regclass)"
        "   and a.attnum > 0 and not a.attisdropped"
        // the record's version is the database's bookkeeping: the history never records it
        "   and not (c.relname = 'parametro_materiais' and a.attname = 'versao_registro')"
        " order by c.relname desc, a.attnum"));
    q.open();
    q.fetchAll();
    QList<Coluna> out;
    for (int r = 0; r < q.fetchedCount(); ++r)
        out.append({q.valueAt(r, 0).toString(), q.valueAt(r, 1).toString(), q.valueAt(r, 2).toString()});
    return out;
}

// Settles, for each column given, a caption and a way of showing its values. The editor may be
// null: captions then come from the declarations or the column names. The controls found are kept
// for valor, which asks them for their items and codes later, so the editor has to outlive the
// catalogue's use.
TCatalogoHistorico::TCatalogoHistorico(QWidget* editor, const QList<Coluna>& colunas)
{
    // The controls that edit a column first; a text that only shows one names it when nothing edits it.
    QHash<QString, QWidget*> controles;
    if (editor) {
        QList<QWidget*> editam, mostram;
        for (quaro::ui::DataAwareControl* c : quaro::ui::PageBinder::boundControls(editor))
            (dynamic_cast<quaro::ui::DBText*>(c->widget()) ? mostram : editam) << c->widget();
        for (QWidget* w : editam + mostram) {
            const QString fonte = w->property("dataSource").toString();
            QString tabela;
            // A control without a dataSource belongs to the parameter record. Controls tied to
            // other sources, such as the lists, are passed over; filed under the parameter table,
            // they could lend their caption to an unrelated column of the same name.
            if (fonte.isEmpty()) tabela = kParametros;
            else if (fonte.compare(QLatin1String("dsCONFIG_QUARO"), Qt::CaseInsensitive) == 0) tabela = kConfig;
            else continue;
            const QString k = chave(tabela, w->property("dataField").toString().toUpper());
            // The first control found keeps the column. As the editing ones come first in the
            // joined list, a text display does not displace them.
            if (!controles.contains(k)) controles.insert(k, w);
        }
    }
    QHash<QString, const ColunaDeclarada*> declaradas;
    for (const ColunaDeclarada& d : kColunas)
        declaradas.insert(chave(QString::fromLatin1(d.tabela), QString::fromLatin1(d.coluna)), &d);

    QHash<QString, QStringList> contextos;
    // Keeps the order of the columns received, because a QHash has none that can be relied on. The
    // numbers given to captions that stay alike follow it, and so do not change from one run to
    // the next.
    QStringList ordem;
    for (const Coluna& c : colunas) {
        const QString k = chave(c.tabela, c.coluna);
        const ColunaDeclarada* d = declaradas.value(k);
        Forma forma;
        forma.tipo = c.tipo;
        if (d) {
            forma.formato = d->formato;
            forma.referencia = QString::fromLatin1(d->referencia);
        }
        QWidget* w = controles.value(k);
        // The other column's control is used when this one has none of its own.
        // SEQUENCIAL_ESPECIE_DEFAULT, if no control is bound to it, takes the caption beside the
        // control of CODIGO_ESPECIE.
        if (!w && d && d->mostradaPor) w = controles.value(chave(c.tabela, QString::fromLatin1(d->mostradaPor)));
        // A key shown through its code keeps the code's caption; its value comes from the codes.
        forma.controle = d && d->mostradaPor ? nullptr : w;
        // Order of preference: the declared caption, then the control's, then the column name on
        // the next line, so that a column is not left blank in the filter or in the history.
        QString legenda = d && d->legenda ? tr(d->legenda) : w && editor ? quaro::framework::LegendaDoControle(w) : QString();
        if (legenda.isEmpty()) legenda = c.coluna;
        m_formas.insert(k, forma);
        m_legendas.insert(k, legenda);
        contextos.insert(k, w && editor ? contextosDoControle(w, editor, legenda) : QStringList());
        ordem << k;
    }

    // Captions that read alike (letter case and accents aside) are told apart by the innermost
    // switch, box or page of each that none of the others sits in; what is still alike, by order.
    QHash<QString, QStringList> iguais;
    // Grouped by how they read, not by exact text, so that "Código" and "codigo" fall in one group
    // and are told apart too.
    for (const QString& k : ordem) iguais[comoSeLe(m_legendas.value(k))] << k;
    for (const QStringList& grupo : std::as_const(iguais)) {
        if (grupo.size() < 2) continue;
        QHash<QString, QString> qualificada;
        for (const QString& k : grupo) {
            // Collects the places of all the other columns in the group; a place shared with even
            // one of them would not tell this column apart from it.
            QSet<QString> dosOutros;
            for (const QString& o : grupo)
                if (o != k)
                    for (const QString& c : contextos.value(o)) dosOutros.insert(comoSeLe(c));
            for (const QString& c : contextos.value(k))
                if (!dosOutros.contains(comoSeLe(c))) {
                    // Two captions "Tipo", one in a box "Entrada" and one in a box "Saída" on the
                    // same page, become "Tipo (Entrada)" and "Tipo (Saída)"; the page is shared
                    // and so is not used.
                    qualificada.insert(k, QStringLiteral("%1 (%2)").arg(m_legendas.value(k), c));
                    break;
                }
        }
        QSet<QString> vistas;
        // The places serve only if the whole group got one and no two results read alike.
        // Otherwise the entire group is numbered, so that place names and numbers are not mixed
        // within it.
        bool distintas = qualificada.size() == grupo.size();
        for (const QString& q : std::as_const(qualificada)) distintas = distintas && !vistas.contains(comoSeLe(q)), vistas.insert(comoSeLe(q));
        for (int i = 0; i < grupo.size(); ++i) {
            const QString& k = grupo.at(i);
            // Numbers start at 1 and follow the column order: "Tipo (1)", "Tipo (2)".
            m_legendas[k] = distintas ? qualificada.value(k) : QStringLiteral("%1 (%2)").arg(m_legendas.value(k)).arg(i + 1);
        }
    }
}

// Gives, for example, "PARAMETRO_MATERIAIS|CODIGO_EMPRESA". leHistorico splits the filter's data
// at the same bar, so the separator must be changed in both places. For m_linhas the second half
// is a list row's key in place of a column.
QString TCatalogoHistorico::chave(const QString& tabela, const QString& coluna)
{
    return tabela + QLatin1Char('|') + coluna;
}

// Falls back to the recorded key when no label was loaded, as for the users' list, for which
// carregaDescricoes stores none.
QString TCatalogoHistorico::rotuloDaLinha(const QString& tabela, const QString& linha) const
{
    return m_linhas.value(chave(tabela, linha), linha);
}

// Gives "code - description", the code alone when the description is blank, and the recorded value
// when it was not found, as happens for a record deleted since the change. No query is made here:
// the values must have passed through carregaDescricoes.
QString TCatalogoHistorico::descricao(const QString& referencia, const QString& codigo) const
{
    const auto achado = m_descricoes.value(referencia).constFind(codigo);
    if (achado == m_descricoes.value(referencia).cend()) return codigo;
    if (achado->second.isEmpty()) return achado->first;
    return QStringLiteral("%1 - %2").arg(achado->first, achado->second);
}

// A list change with a column names list, row and column, as in "Faixas de Participantes da
// Cotação (De 1.000,00 a 5.000,00): Valor Final". Without a column a whole row came or went, and
// the list's name is enough because the value cell describes the row. A parameter column that has
// since left the table is shown under its recorded name.
QString TCatalogoHistorico::legenda(const QString& tabela, const QString& coluna, const QString& linha) const
{
    if (tabela == kGrupo) return tr("Linha de Produto do Grupo %1").arg(rotuloDaLinha(tabela, linha));
    if (tabela != kParametros && tabela != kConfig) {
        QString t = nomeDaLista(tabela);
        if (!coluna.isEmpty()) t += QStringLiteral(" (%1): %2").arg(rotuloDaLinha(tabela, linha), nomeDaColunaDaLista(coluna));
        return t;
    }
    return m_legendas.value(chave(tabela, coluna), coluna);
}

// Chooses the wording in a fixed order: blank, the four lists, the kind of code, the declared
// format, the editor's control and last the database type. Whatever finds no wording comes back as
// recorded, so that a change is not hidden. registro carries other values of the record on the
// same side of the change, and the tolerance is the one case that reads it.
QString TCatalogoHistorico::valor(const QString& tabela, const QString& coluna, const QString& bruto,
                                  const QHash<QString, QString>& registro) const
{
    using namespace quaro::ui;
    // No value (a record added or removed, a column never filled) shows blank, whatever the control.
    if (bruto.isEmpty()) return {};
    if (tabela == kParticipantes) {
        // No column means the whole row was added or removed, recorded as one JSON object with
        // lower-case field names. With a column, bruto is that column's plain value.
        if (coluna.isEmpty()) {
            const QJsonObject o = linhaJson(bruto);
            return tr("%1: %2 participante(s)")
                .arg(faixa(textoJson(o, "valor_inicial"), textoJson(o, "valor_final")), textoJson(o, "quantidade_participante"));
        }
        if (coluna == QLatin1String("VALOR_INICIAL") || coluna == QLatin1String("VALOR_FINAL"))
            return numero(bruto, 2, true);
        return numero(bruto);
    }
    if (tabela == kUsuarios) return coluna.isEmpty() ? textoJson(linhaJson(bruto), "usuario") : bruto;
    if (tabela == kCodBarras) {
        if (coluna.isEmpty()) {
            const QJsonObject o = linhaJson(bruto);
            return QStringLiteral("%1 (%2)").arg(descricao(QStringLiteral("material"), textoJson(o, "codigo_material")),
                                                 tipoCodigoBarras(textoJson(o, "tipo_codigo_barra")));
        }
        if (coluna == QLatin1String("TIPO_CODIGO_BARRA")) return tipoCodigoBarras(bruto);
        if (coluna == QLatin1String("CODIGO_MATERIAL")) return descricao(QStringLiteral("material"), bruto);
        return bruto;
    }
    if (tabela == kGrupo) return coluna == QLatin1String("SEQUENCIAL_LINHA") ? descricao(QStringLiteral("linha"), bruto) : bruto;

    const Forma forma = m_formas.value(chave(tabela, coluna));
    // Tested before format and control, so a declared code shows its description even though the
    // editor has a plain field for it.
    if (!forma.referencia.isEmpty()) return descricao(forma.referencia, bruto);
    switch (forma.formato) {
    // "1" and "1.00" are yes; a filled value other than one is no. Blanks left the method earlier
    // and so do not read as no.
    case Flag: return mesmoValor(bruto, QStringLiteral("1")) ? tr("Sim") : tr("Não");
    case HoraDoDia: return horaDoDia(bruto);
    case Tolerancia: {
        // In the unit the record had on the same side of the change: percent with one decimal, or days.
        const QString unidade = registro.value(QStringLiteral("TIPO_TOLERANCIA_PRAZO_PAGTO"));
        // With unit P a recorded "5" gives "5,0%", and with D "5 dia(s)". When the unit is blank
        // or another, the number is shown bare instead of under a guessed unit.
        if (unidade == QLatin1String("P")) return QStringLiteral("%1%").arg(numero(bruto, 1));
        if (unidade == QLatin1String("D")) return tr("%1 dia(s)").arg(numero(bruto, 0));
        return numero(bruto);
    }
    default: break;
    }
    QWidget* w = forma.controle;
    if (auto* cb = dynamic_cast<DBCheckBox*>(w))
        return mesmoValor(bruto, cb->valueChecked()) ? tr("Marcado") : tr("Desmarcado");
    if (auto* rg = dynamic_cast<DBRadioGroup*>(w)) {
        // Items and codes set as properties on the control win over the group's own lists, which
        // fill in whichever of the two is missing.
        QStringList itens = rg->property("items").toStringList();
        QStringList codigos = rg->property("values").toStringList();
        if (itens.isEmpty()) itens = rg->items();
        if (codigos.isEmpty()) codigos = rg->values();
        // Stops at the shorter list, so a code without an item is not looked up past the end. A
        // recorded code that the group no longer offers is returned as it is.
        for (int i = 0; i < codigos.size() && i < itens.size(); ++i)
            if (mesmoValor(bruto, codigos.at(i))) return quaro::framework::TextoDeLegenda(itens.at(i));
        return bruto;
    }
    if (auto* lk = dynamic_cast<DBLookupComboBox*>(w)) {
        quaro::db::Query* lista = lk->listSource();
        // Searches the rows the editor's list already holds; it is neither opened nor fetched
        // further here. With the list closed, a field name not found or the value absent, the
        // recorded key is shown.
        if (lista && lista->active()) {
            const int chaveLista = lista->fieldNames().indexOf(lk->keyField());
            const int texto = lista->fieldNames().indexOf(lk->listField());
            if (chaveLista >= 0 && texto >= 0)
                for (int r = 0; r < lista->fetchedCount(); ++r)
                    if (mesmoValor(bruto, lista->valueAt(r, chaveLista).toString()))
                        return lista->valueAt(r, texto).toString();
        }
        return bruto;
    }
    if (auto* co = dynamic_cast<DBComboBox*>(w)) {
        const QStringList codigos = co->property("values").toStringList();
        for (int i = 0; i < co->count(); ++i) {
            // An entry without a code of its own is recorded by its text, so the text stands in as
            // the code to compare.
            const QString codigo = i < codigos.size() ? codigos.at(i) : co->itemText(i);
            if (mesmoValor(bruto, codigo)) return co->itemText(i);
        }
        return bruto;
    }
    if (dynamic_cast<DBDateEdit*>(w)) return dataCurta(bruto);
    // A time control with another kind of storage is not a fraction of the day, so it goes on to
    // the tests of the database type.
    if (auto* hora = dynamic_cast<DBTimeEdit*>(w); hora && hora->storage() == DBTimeEdit::Storage::DayFraction)
        return horaDoDia(bruto);
    // Uses the control's decimals, so "3.5" in a field with two reads "3,50" as in the editor. A
    // control with none declared falls through to the numeric types below, which keep the decimals
    // that were recorded.
    if (auto* num = dynamic_cast<DBNumEdit*>(w); num && num->decimals() > 0) return numero(bruto, num->decimals());
    if (forma.tipo == QLatin1String("numeric") || forma.tipo.startsWith(QLatin1String("double"))
        || forma.tipo == QLatin1String("integer") || forma.tipo == QLatin1String("bigint"))
        return numero(bruto);
    if (forma.tipo.startsWith(QLatin1String("timestamp")) || forma.tipo == QLatin1String("date")) return dataCurta(bruto);
    return bruto;
}

// Gathers the distinct values first and then runs one statement per kind of code, however many
// changes name it. It must run before legenda and valor are called for these changes. Results are
// added to those of earlier queries, and a value read again replaces its former description.
void TCatalogoHistorico::carregaDescricoes(const QList<TAlteracaoHistorico>& alteracoes)
{
    // The values of each kind of code, and the list rows, the changes name.
    QHash<QString, QSet<QString>> porReferencia;
    QSet<QString> participantes;
    for (const TAlteracaoHistorico& a : alteracoes) {
        const auto poe = [&](const char* referencia, const QString& v) {
            if (!v.isEmpty()) porReferencia[QString::fromLatin1(referencia)].insert(v);
        };
        // Both sides of the change are gathered, because the old code needs its description as
        // much as the new one.
        if (a.tabela == kParametros || a.tabela == kConfig) {
            const QString r = m_formas.value(chave(a.tabela, a.coluna)).referencia;
            if (!r.isEmpty())
                for (const QString& v : {a.antes, a.depois})
                    if (!v.isEmpty()) porReferencia[r].insert(v);
        } else if (a.tabela == kCodBarras) {
            // The row's key is a material code and serves the caption; the code inside the JSON
            // serves the value cell of a row added or removed. For a change of one column the JSON
            // is empty and poe skips the blank.
            poe("material", a.linha);
            for (const QString& v : {a.antes, a.depois}) poe("material", textoJson(linhaJson(v), "codigo_material"));
        } else if (a.tabela == kGrupo) {
            poe("grupo", a.linha);
            poe("linha", a.antes);
            poe("linha", a.depois);
        } else if (a.tabela == kParticipantes) {
            // A change of one column does not carry the row's range, so its key is set aside to be
            // looked up below. Rows added or removed give their range directly from their JSON.
            if (!a.coluna.isEmpty()) participantes.insert(a.linha);
            // A row added or removed carries its range.
            for (const QString& v : {a.antes, a.depois})
                if (const QJsonObject o = linhaJson(v); !o.isEmpty())
                    m_linhas.insert(chave(kParticipantes, a.linha),
                                    faixa(textoJson(o, "valor_inicial"), textoJson(o, "valor_final")));
        }
    }
    for (const Referencia& r : kReferencias) {
        const QString nome = QString::fromLatin1(r.nome);
        const QSet<QString> valores = porReferencia.value(nome);
        // Kinds that no change names are not queried.
        if (!valores.isEmpty()) leDescricoes(sqlDaReferencia(r), QStringList(valores.cbegin(), valores.cend()), m_descricoes[nome]);
    }
    // Codes in the list rows' captions.
    for (auto it = m_descricoes.value(QStringLiteral("material")).cbegin(); it != m_descricoes.value(QStringLiteral("material")).cend(); ++it)
        m_linhas.insert(chave(kCodBarras, it.key()), QStringLiteral("%1 - %2").arg(it->first, it->second));
    // The label is found by the stored form with a slash and shows the code with a point: key
    // "12/3", label "12.3 - " and the group's name.
    for (auto it = m_descricoes.value(QStringLiteral("grupo")).cbegin(); it != m_descricoes.value(QStringLiteral("grupo")).cend(); ++it)
        m_linhas.insert(chave(kGrupo, it.key()), QStringLiteral("%1 - %2").arg(it->first, it->second));
    // A range row that was changed is known by its range: as it is now, or as it was when removed.
    participantes.removeIf([this](const QString& id) { return m_linhas.contains(chave(kParticipantes, id)); });
    if (!participantes.isEmpty()) {
        QHash<QString, QPair<QString, QString>> faixas;
        // The first half finds rows that still exist, the second those already gone, through the
        // history entries that recorded them whole. Such an entry has its JSON in valor_anterior
        // for a removal and in valor_novo for an addition, hence the coalesce. leDescricoes is
        // reused with another meaning: the pair holds the start and end of the range in place of
        // code and description.
        leDescricoes(QStringLiteral("select id_param_cotacao_participante::text, valor_inicial::text, valor_final::text"
                                    "  from quaro_mat.parametro_cotacao_participante"
                                    " where id_param_cotacao_participante::text = any(string_to_array(:VALORES, chr(31)))"
                                    " union all "
                                    "select chave, j ->> 'valor_inicial', j ->> 'valor_final'"
                                    "  from (select a.chave, coalesce(a.valor_anterior, a.valor_novo)::jsonb j"
                                    "          from quaro_mat.historico_parametro_alteracao a"
                                    "         where a.tabela = 'PARAMETRO_COTACAO_PARTICIPANTE' and a.coluna is null"
                                    "           and a.chave = any(string_to_array(:VALORES, chr(31)))"
                                    "           and a.chave not in (select id_param_cotacao_participante::text"
                                    "                                 from quaro_mat.parametro_cotacao_participante)) r"),
                     QStringList(participantes.cbegin(), participantes.cend()), faixas);
        for (auto it = faixas.cbegin(); it != faixas.cend(); ++it)
            m_linhas.insert(chave(kParticipantes, it.key()), faixa(it->first, it->second));
    }
}

// Pairs of caption and key for the filter. They are sorted by the locale's rules because the hash
// has no useful order and a plain comparison would put accented initials after z; the four lists
// follow at the end.
QList<QPair<QString, QString>> TCatalogoHistorico::campos() const
{
    QList<QPair<QString, QString>> lista;
    for (auto it = m_legendas.cbegin(); it != m_legendas.cend(); ++it) lista.append({it.value(), it.key()});
    std::sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    // A list's key has an empty column, as in "GRUPO|", so choosing it filters by table alone.
    for (const QString& t : {kParticipantes, kUsuarios, kCodBarras, kGrupo}) lista.append({nomeDaLista(t), chave(t, {})});
    return lista;
}

// ---- the screen -----------------------------------------------------------------------------------

namespace {
// The full text of a cell (the grid shows long texts on one line).
constexpr int kTextoCompleto = Qt::UserRole + 1;
// Marks the row that opens a save (its time and login).
constexpr int kEntrada = Qt::UserRole;

// A cell; a caption or value the column may be too narrow for shows whole in its tooltip.
QStandardItem* celula(const QString& texto, bool dica = false)
{
    // Screen and CSV need different texts: the cell displays the one-line form, while the whole
    // text goes under kTextoCompleto, where exportaCsv reads it. The caller receives an item
    // without an owner; appendRow hands it to the model.
    auto* item = new QStandardItem(umaLinha(texto));
    item->setData(texto, kTextoCompleto);
    if (dica && !texto.isEmpty()) item->setToolTip(texto);
    return item;
}
} // namespace

// Prepares the screen but reads nothing; Abre must be called before it is shown. The editor is not
// modified here, just kept as the source of captions and wordings for the catalogue.
TF_Parametros_Materiais_Historico::TF_Parametros_Materiais_Historico(QWidget* editor, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::Historico_Parametros>()), m_editor(editor)
{
    ui->setupUi(this);
    B_Imprime = ui->B_Imprime;
    B_Exporta = ui->B_Exporta;
    B_Sair = ui->B_Sair;
    cbCampo = ui->cbCampo;
    edtDe = ui->edtDe;
    edtAte = ui->edtAte;
    B_Filtra = ui->B_Filtra;
    grdHistorico = ui->grdHistorico;
    // Closing this dialog must not count as closing the application's last window.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The toolbar buttons of every screen: icon beside the caption, one height.
    B_Imprime->setIcon(quaro::ui::icone(quaro::ui::Icone::Imprime));
    B_Exporta->setIcon(quaro::ui::icone(quaro::ui::Icone::Grava));
    B_Sair->setIcon(quaro::ui::icone(quaro::ui::Icone::Sair));
    for (QToolButton* b : {B_Imprime, B_Exporta, B_Sair}) {
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(16, 16));
    }
    // The least date means "no limit" and shows blank.
    for (QDateEdit* d : {edtDe, edtAte}) {
        d->setMinimumDate(QDate(1900, 1, 1));
        // Qt shows this text while the field stands at its minimum date. It is one blank, not an
        // empty text, because an empty one turns the feature off and the minimum date itself would
        // appear.
        d->setSpecialValueText(QStringLiteral(" "));
        d->setDate(d->minimumDate());
    }

    Q_Historico = new quaro::db::Query(this);
    Q_Historico->setObjectName(QStringLiteral("Q_Historico"));
    Q_Historico->setDatabaseName(QStringLiteral("Data_Base"));
    // Five columns in a fixed order: time, login, field, old value, new value. The headings,
    // ajustaColunas, the print widths and exportaCsv address them by number, so a new or moved
    // column has to be followed in all of them.
    Modelo = new QStandardItemModel(0, 5, this);
    grdHistorico->setModel(Modelo);
    grdHistorico->verticalHeader()->hide();
    grdHistorico->verticalHeader()->setDefaultSectionSize(grdHistorico->fontMetrics().height() + 6);
    // The last column takes whatever width is left, which is why ajustaColunas sets no width for
    // the new value.
    grdHistorico->horizontalHeader()->setStretchLastSection(true);
    grdHistorico->setTextElideMode(Qt::ElideRight);

    // Room for the five columns: the screen's width up to what a long caption and two values need.
    if (const QScreen* tela = screen()) {
        const QRect livre = tela->availableGeometry();
        // Nine tenths of the free screen, with a ceiling: 1920 by 1080 gives 1100 by 620, while
        // 1024 by 600 gives 921 by 540.
        resize(qMin(1100, livre.width() * 9 / 10), qMin(620, livre.height() * 9 / 10));
    }

    // Kept as a replaceable function, so that a path can be supplied without opening the file
    // dialog. A cancelled dialog gives an empty path.
    perguntaArquivo = [](QWidget* pai) {
        return QFileDialog::getSaveFileName(pai, tr("Exporta CSV"), QStringLiteral("historico.csv"),
                                            tr("Arquivos CSV (*.csv)"));
    };

    using quaro::ui::connectGuarded;
    connectGuarded(B_Filtra, &QPushButton::clicked, this, [this](bool) { B_FiltraClick(); });
    connectGuarded(B_Imprime, &QToolButton::clicked, this, [this](bool) { B_ImprimeClick(); });
    connectGuarded(B_Exporta, &QToolButton::clicked, this, [this](bool) { B_ExportaClick(); });
    connect(B_Sair, &QToolButton::clicked, this, &QDialog::reject);
    retranslate_TF_Parametros_Materiais_Historico();
}

TF_Parametros_Materiais_Historico::~TF_Parametros_Materiais_Historico() = default;

void TF_Parametros_Materiais_Historico::retranslate_TF_Parametros_Materiais_Historico()
{
    Modelo->setHorizontalHeaderLabels(
        {tr("Data/Hora"), tr("Usuário"), tr("Campo"), tr("Valor Anterior"), tr("Valor Novo")});
    // No company is known while the constructor runs, so the title waits for Abre.
    if (m_empresa.isValid()) setWindowTitle(tr("Histórico de Alterações - Empresa %1").arg(m_empresa.toString()));
}

void TF_Parametros_Materiais_Historico::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's own texts are set first, and then headings and title, which would otherwise
        // be overwritten by the form's.
        ui->retranslateUi(this);
        retranslate_TF_Parametros_Materiais_Historico();
    }
    QDialog::changeEvent(event);
}

// Prepares the dialog for one company; the order counts. The company goes into the title and the
// query, the catalogue supplies the filter's entries, and leHistorico reads the entry chosen in
// that filter. The column list is read once and kept, whereas the catalogue is built anew from the
// controls as they are now.
void TF_Parametros_Materiais_Historico::Abre(const QVariant& codigoEmpresa)
{
    m_empresa = codigoEmpresa;
    if (m_colunas.isEmpty()) m_colunas = TCatalogoHistorico::colunasGravadas();
    m_catalogo = TCatalogoHistorico(m_editor, m_colunas);
    retranslate_TF_Parametros_Materiais_Historico();
    preencheCampos();
    leHistorico();
}

void TF_Parametros_Materiais_Historico::preencheCampos()
{
    cbCampo->clear();
    // Blank data means no restriction. As the first entry of an emptied box it becomes the current
    // one, so the query made by Abre covers all the fields.
    cbCampo->addItem(tr("(Todos)"), QString());
    for (const auto& [legenda, chave] : m_catalogo.campos()) cbCampo->addItem(legenda, chave);
}

void TF_Parametros_Materiais_Historico::B_FiltraClick()
{
    const QDate de = edtDe->date(), ate = edtAte->date();
    // The dates are compared when both limits are in use. A blank end date is really the minimum
    // date, and without this test a start date alone would look later than it.
    if (de != edtDe->minimumDate() && ate != edtAte->minimumDate() && de > ate) {
        edtDe->setFocus();
        quaro::ui::recusaInforma(tr("A data inicial do período é posterior à data final."));
    }
    leHistorico();
}

// Works in two passes: the rows are copied out of the query first, then their descriptions are
// loaded together, and after that the model is filled. Filling it while reading would show codes
// whose descriptions were not yet there.
void TF_Parametros_Materiais_Historico::leHistorico()
{
    const QDate de = edtDe->date(), ate = edtAte->date();
    const bool comDe = de != edtDe->minimumDate(), comAte = ate != edtAte->minimumDate();
    const QStringList filtro = cbCampo->currentData().toString().split(QLatin1Char('|'));
    const QString tabela = filtro.value(0), coluna = filtro.value(1);

    // Example of the unit: save 10 changes the tolerance, and save 12 changes the unit from D to
    // P. For save 10 the first unit change from there on is that of save 12, whose old value D
    // applies. Had save 10 changed the unit itself, its new value would apply after and its old
    // one before. Saves recorded without a company are listed whichever company is open. The order
    // of the selected columns is used by number below.
    QStringList sql{
        QStringLiteral("SELECT h.id_historico, to_char(h.alterado_em, 'DD/MM/YYYY HH24:MI:SS') alterado_em, h.usuario,"),
        QStringLiteral("       a.tabela, a.chave, a.coluna, a.valor_anterior, a.valor_novo,"),
        // The tolerance's unit after the save: its own change of the unit, else the unit the next
        // change of it found, else the record's unit now. Before the save: its own change's old unit.
        QStringLiteral("       CASE WHEN a.coluna = 'VALOR_TOLERANCIA_PRAZO_PAGTO' THEN"),
        QStringLiteral("         coalesce((SELECT CASE WHEN t.id_historico = h.id_historico THEN t.valor_novo ELSE t.valor_anterior END"),
        QStringLiteral("                     FROM quaro_mat.historico_parametro_alteracao t"),
        QStringLiteral("                     JOIN quaro_mat.historico_parametro ht ON ht.id_historico = t.id_historico"),
        QStringLiteral("                    WHERE t.id_historico >= h.id_historico AND ht.codigo_empresa = h.codigo_empresa"),
        QStringLiteral("                      AND t.tabela = 'PARAMETRO_MATERIAIS' AND t.coluna = 'TIPO_TOLERANCIA_PRAZO_PAGTO'"),
        QStringLiteral("                    ORDER BY t.id_historico, t.id_alteracao LIMIT 1),"),
        QStringLiteral("                  (SELECT p.tipo_tolerancia_prazo_pagto FROM quaro_mat.parametro_materiais p"),
        QStringLiteral("                    WHERE p.codigo_empresa = h.codigo_empresa)) END unidade_nova,"),
        QStringLiteral("       CASE WHEN a.coluna = 'VALOR_TOLERANCIA_PRAZO_PAGTO' THEN"),
        QStringLiteral("         (SELECT t.valor_anterior FROM quaro_mat.historico_parametro_alteracao t"),
        QStringLiteral("           WHERE t.id_historico = h.id_historico AND t.tabela = 'PARAMETRO_MATERIAIS'"),
        QStringLiteral("             AND t.coluna = 'TIPO_TOLERANCIA_PRAZO_PAGTO') END unidade_propria_anterior,"),
        QStringLiteral("       a.secreto"),
        QStringLiteral("  FROM quaro_mat.historico_parametro h"),
        QStringLiteral("  JOIN quaro_mat.historico_parametro_alteracao a ON a.id_historico = h.id_historico"),
        QStringLiteral(" WHERE (h.codigo_empresa = :EMPRESA OR h.codigo_empresa IS NULL)")};
    if (comDe) sql << QStringLiteral("   AND h.alterado_em >= CAST(:DE AS date)");
    // The end day counts in full: everything before the following midnight is included, whereas
    // comparing with the date itself would drop changes made during that day.
    if (comAte) sql << QStringLiteral("   AND h.alterado_em < CAST(:ATE AS date) + 1");
    if (!tabela.isEmpty()) sql << QStringLiteral("   AND a.tabela = :TABELA");
    if (!coluna.isEmpty()) sql << QStringLiteral("   AND a.coluna = :COLUNA");
    // Newest save first. The qualified h.alterado_em sorts by the timestamp; the bare name would
    // mean the formatted text, which sorts by day of the month. id_historico separates saves of
    // the same instant, so that the lines of one save stay together, as the grouping below
    // requires.
    sql << QStringLiteral(" ORDER BY h.alterado_em DESC, h.id_historico DESC, a.id_alteracao");

    quaro::ui::WaitCursor espera;
    Q_Historico->close();
    Q_Historico->setSql(sql);
    Q_Historico->paramByName(QStringLiteral("EMPRESA")).setValue(m_empresa);
    // These conditions repeat those that added the text to the statement; a parameter and its line
    // of SQL must be kept in step.
    if (comDe) Q_Historico->paramByName(QStringLiteral("DE")).setAsString(de.toString(Qt::ISODate));
    if (comAte) Q_Historico->paramByName(QStringLiteral("ATE")).setAsString(ate.toString(Qt::ISODate));
    if (!tabela.isEmpty()) Q_Historico->paramByName(QStringLiteral("TABELA")).setAsString(tabela);
    if (!coluna.isEmpty()) Q_Historico->paramByName(QStringLiteral("COLUNA")).setAsString(coluna);
    Q_Historico->open();
    Q_Historico->fetchAll();

    struct Linha {
        QVariant entrada;
        QString quando, quem, unidadeAntes, unidadeDepois;
        TAlteracaoHistorico alteracao;
    };
    QList<Linha> linhas;
    for (int r = 0; r < Q_Historico->fetchedCount(); ++r) {
        // Numbers follow the SELECT: 0 to 2 save, time and login, 3 to 7 the change itself, 8 the
        // unit after, 9 the save's own old unit, 10 the secret mark.
        const auto campo = [&](int f) { return Q_Historico->valueAt(r, f).toString(); };
        const QString unidadeDepois = campo(8);
        // When the save did not touch the unit, the one in force afterwards also held before.
        const QString unidadeAntes = Q_Historico->valueAt(r, 9).isNull() ? unidadeDepois : campo(9);
        linhas.append({Q_Historico->valueAt(r, 0), campo(1), campo(2), unidadeAntes, unidadeDepois,
                       TAlteracaoHistorico{campo(3), campo(4), campo(5), campo(6), campo(7),
                                           Q_Historico->valueAt(r, 10).toBool()}});
    }
    Q_Historico->close();
    QList<TAlteracaoHistorico> alteracoes;
    for (const Linha& l : linhas) alteracoes << l.alteracao;
    m_catalogo.carregaDescricoes(alteracoes);

    // Removes the rows and not the whole content, since clear would take the headings with it.
    Modelo->removeRows(0, Modelo->rowCount());
    QFont negrito = grdHistorico->font();
    negrito.setBold(true);
    QVariant entrada;
    for (const Linha& l : linhas) {
        // A new save identifier opens a bold row with time and login, and the changes follow
        // beneath. Before the first line entrada is an invalid value, so the first save gets its
        // row too.
        if (l.entrada != entrada) {
            entrada = l.entrada;
            QList<QStandardItem*> cabeca{celula(l.quando), celula(l.quem), celula({}), celula({}), celula({})};
            for (QStandardItem* i : cabeca) i->setFont(negrito);
            // Marks the row as the opening of a save; exportaCsv tells the two kinds of row apart
            // by this mark alone.
            cabeca.first()->setData(entrada, kEntrada);
            Modelo->appendRow(cabeca);
        }
        const TAlteracaoHistorico& a = l.alteracao;
        // Each side is read in its own unit: if one save moved the unit from D to P and the number
        // from 5 to 10, the cells read "5 dia(s)" and "10,0%".
        const QHash<QString, QString> antes{{QStringLiteral("TIPO_TOLERANCIA_PRAZO_PAGTO"), l.unidadeAntes}};
        const QHash<QString, QString> depois{{QStringLiteral("TIPO_TOLERANCIA_PRAZO_PAGTO"), l.unidadeDepois}};
        // a secret's change is shown, its values are not the history's to give
        const QString protegido = tr("(valor protegido)");
        // For a secret the same words stand on both sides, even where the recorded value is blank.
        // As the values do not enter the model, tooltip, listing and CSV cannot show them either.
        Modelo->appendRow({celula({}), celula({}), celula(m_catalogo.legenda(a.tabela, a.coluna, a.linha), true),
                           celula(a.secreto ? protegido : m_catalogo.valor(a.tabela, a.coluna, a.antes, antes), true),
                           celula(a.secreto ? protegido : m_catalogo.valor(a.tabela, a.coluna, a.depois, depois), true)});
    }
    ajustaColunas();
    if (Modelo->rowCount() > 0) grdHistorico->setCurrentIndex(Modelo->index(0, 0));
}

// Time and login as wide as they are; the caption and the two values share what is left, none
// narrower than its title: whatever is longer shows whole in its tooltip.
void TF_Parametros_Materiais_Historico::ajustaColunas()
{
    QHeaderView* h = grdHistorico->horizontalHeader();
    grdHistorico->resizeColumnsToContents();
    // Abre runs before the dialog is shown, when the viewport may not have its final width yet;
    // the dialog's own width, less an allowance, stands in for it.
    const int disponivel = qMax(grdHistorico->viewport()->width(), width() - 30);
    int fixas = 0;
    for (int c = 0; c < 2; ++c) fixas += grdHistorico->columnWidth(c);
    // With 1070 available and 230 taken by time and login, 840 remain: the caption gets at most
    // 336, two fifths, and the old value at most (840 - 336) / 2 = 252. The stretched last column
    // takes the rest. In a narrow window the floor of 120 per column holds and the grid scrolls.
    const int resto = qMax(3 * 120, disponivel - fixas);
    const int campo = qMin(grdHistorico->columnWidth(2), resto * 2 / 5);
    grdHistorico->setColumnWidth(2, qMax(campo, h->sectionSizeHint(2)));
    const int valores = qMax(120, (resto - grdHistorico->columnWidth(2)) / 2);
    grdHistorico->setColumnWidth(3, qMax(qMin(grdHistorico->columnWidth(3), valores), h->sectionSizeHint(3)));
}

void TF_Parametros_Materiais_Historico::B_ImprimeClick()
{
    const quaro::framework::ImprimeListagem& imprime = quaro::framework::imprimeListagem();
    if (!imprime) quaro::ui::recusaInforma(tr("A listagem não está disponível neste módulo."));
    // The listing takes its columns' widths from the grid it is given: a grid of the same rows
    // whose five columns share a landscape page (1047 units less four gaps of 10).
    QTableView impressao;
    // The view borrows the model without owning it, so Modelo outlives this local grid, and the
    // widths set here leave the grid on the screen as it is.
    impressao.setModel(Modelo);
    // The widths add up to 1006, within the 1007 left after the gaps. There must be one for each
    // column of Modelo, because the loop runs over the model's count.
    const int larguras[] = {125, 95, 290, 248, 248};
    for (int c = 0; c < Modelo->columnCount(); ++c) impressao.setColumnWidth(c, larguras[c]);
    imprime(quaro::framework::TipoGridListagem::TableView, &impressao, tr("Listagem ") + windowTitle());
}

void TF_Parametros_Materiais_Historico::B_ExportaClick()
{
    const QString arquivo = perguntaArquivo ? perguntaArquivo(this) : QString();
    // A cancelled dialog ends the action with nothing written and no message.
    if (arquivo.isEmpty()) return;
    // Throws when the file cannot be written, so the message below appears after a completed
    // export.
    exportaCsv(arquivo);
    quaro::ui::informa(tr("Histórico gravado em %1.").arg(arquivo));
}

void TF_Parametros_Materiais_Historico::exportaCsv(const QString& arquivo) const
{
    QStringList titulos;
    for (int c = 0; c < Modelo->columnCount(); ++c) titulos << Modelo->headerData(c, Qt::Horizontal).toString();
    QStringList linhas{quaro::report::linhaCsv(titulos)};
    // Each change carries its save's time and login, so that every line stands on its own.
    QString quando, quem;
    for (int r = 0; r < Modelo->rowCount(); ++r) {
        // Reads the whole text and not the displayed one, so line breaks reach the file as they
        // were recorded.
        const auto texto = [&](int c) { return Modelo->item(r, c)->data(kTextoCompleto).toString(); };
        // The opening row of a save is remembered, not written: a save with three changes gives
        // three lines that begin with the same time and login.
        if (Modelo->item(r, 0)->data(kEntrada).isValid()) {
            quando = texto(0);
            quem = texto(1);
            continue;
        }
        QStringList campos{quando, quem};
        for (int c = 2; c < Modelo->columnCount(); ++c) campos << texto(c);
        linhas << quaro::report::linhaCsv(campos);
    }
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failure halfway
    // leaves an existing file of that name as it was.
    QSaveFile f(arquivo);
    const QByteArray bytes = quaro::report::arquivoCsv(linhas);
    // The order of the tests matters: commit is reached when the file opened and all the bytes
    // were taken. A short write counts as a failure.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw std::runtime_error(
            tr("Não foi possível gravar o arquivo %1: %2").arg(arquivo, f.errorString()).toStdString());
}

// ---- on the list screen ---------------------------------------------------------------------------

namespace {
// The list's toolbar holds one button more than the base form's: the window grows to show every
// button whole when the captions grow (larger font, "Visualiza", another language).
class LarguraDaBarra : public QObject {
public:
    // Being a child of the toolbar, the object is deleted along with it, which is why its creator
    // keeps no pointer.
    LarguraDaBarra(QToolBar* barra, QWidget* janela) : QObject(barra), m_barra(barra), m_janela(janela)
    {
        barra->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The measuring waits for the next turn of the event loop, when the layout that this event
        // announces has been done; measured here, the widths would still be the old ones. With
        // this object as context, the call is dropped if the toolbar goes first.
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] {
                // Needed width is the toolbar's hint plus what the window has beside it: hint 640,
                // window 600 and bar 580 give 640 + 20 = 660. The window grows to that and is not
                // shrunk when less is needed.
                const int precisa = m_barra->sizeHint().width() + (m_janela->width() - m_barra->width());
                if (m_janela->width() < precisa) m_janela->resize(precisa, m_janela->height());
            });
        // The event is watched, not consumed; the toolbar still has to process it.
        return false;
    }

private:
    QToolBar* m_barra;
    QWidget* m_janela;
};
} // namespace

// Call once, after the toolbar and the popup menu are filled, because the positions are found from
// B_Print and Imprime1. The texts are set separately by retranslateHistorico.
void TF_Parametros_Materiais::LigaHistorico()
{
    // After Print on the toolbar and in the menu.
    const QList<QAction*> barra = ToolBar1->actions();
    QAction* depoisDoPrint = nullptr;
    // Insertion works before an action, so the one following Print is sought. The loop stops short
    // of the last action, which has none after it; depoisDoPrint then stays null.
    for (int i = 0; i + 1 < barra.size(); ++i)
        if (ToolBar1->widgetForAction(barra.at(i)) == B_Print) depoisDoPrint = barra.at(i + 1);
    B_Historico = addToolButton(QStringLiteral("B_Historico"), 67, depoisDoPrint);
    B_Historico->setIcon(quaro::ui::icone(quaro::ui::Icone::Historico));
    new LarguraDaBarra(ToolBar1, this);

    const QList<QAction*> menu = PopupMenu1->actions();
    const qsizetype i = menu.indexOf(Imprime1);
    Historico1 = new QAction(this);
    Historico1->setObjectName(QStringLiteral("Historico1"));
    Historico1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    Historico1->setShortcutContext(Qt::WindowShortcut);
    // If Imprime1 is absent or last, the null position makes Qt append the item at the end of the
    // menu.
    PopupMenu1->insertAction(i >= 0 && i + 1 < menu.size() ? menu.at(i + 1) : nullptr, Historico1);
    addAction(Historico1);   // the shortcut works while the menu is closed

    using quaro::ui::connectGuarded;
    connectGuarded(B_Historico, &QToolButton::clicked, this, [this](bool) { B_HistoricoClick(); });
    connectGuarded(Historico1, &QAction::triggered, this, [this](bool) { B_HistoricoClick(); });
}

void TF_Parametros_Materiais::retranslateHistorico()
{
    // A translation may be asked for before LigaHistorico has run. One test covers both objects,
    // since that method creates them together.
    if (!B_Historico) return;
    B_Historico->setText(tr("&Histórico"));
    B_Historico->setToolTip(tr("Histórico de alterações dos parâmetros da empresa (Ctrl+H)"));
    Historico1->setText(tr("Histórico"));
}

void TF_Parametros_Materiais::B_HistoricoClick()
{
    QVariant empresa;
    // The row under the cursor gives the company, provided the list is open, has rows and stands
    // on one. Otherwise, or when the row's code is null, the session's current company is used.
    if (Q_Parametros->active() && !Q_Parametros->isEmpty() && Q_Parametros->recNo() >= 0)
        empresa = Q_Parametros->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    if (empresa.isNull()) empresa = GetEmpresaAtual();
    // The dialog lives for this call alone and is built anew each time, so its filter and column
    // list start afresh. m_detalhe is the editor from which captions are taken.
    TF_Parametros_Materiais_Historico historico(m_detalhe, this);
    // Reads the history before the dialog is shown, so it opens already filled.
    historico.Abre(empresa);
    quaro::lookup::runModal(historico);
}

// The coded fields of the parameters editor: one table of lookups (edit, button, search and leave
// handler of each field) driving the coded-field mechanism of lookup/C_CampoCodificado.
#include "parameters/U_Parametros_Materiais_Detalhe.h"

#include "ui_U_Parametros_Materiais_Detalhe_Compras.h"
#include "ui_U_Parametros_Materiais_Detalhe_DIFAL.h"
#include "ui_U_Parametros_Materiais_Detalhe_Devolucao.h"
#include "ui_U_Parametros_Materiais_Detalhe_Geral.h"

#include "lookup/C_CampoCodificado.h"
#include "platform/db/Query.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DataSource.h"
#include "session/U_Rotinas_Sessao.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <cmath>
#include <vector>

using quaro::db::Query;
using quaro::lookup::Escrita;
using quaro::lookup::Guarda;
using quaro::lookup::PodeFocar;
using quaro::lookup::Rejeita;
using quaro::lookup::TCampoCodificado;
using quaro::lookup::TPesquisaCampo;
using quaro::ui::MsgKind;

namespace {

// Gives a whole number as plain decimal digits for splicing into a statement: QString::number
// neither groups digits nor follows the locale, so 1234 becomes 1234 and not 1.234, which SQL
// would read as a fraction.
QString numero(qint64 n) { return QString::number(n); }

// Accounts of company `empresa` (a number or a parameter) or of a company that has it as its
// branch, and only leaf accounts.
QString filtroContas(const QString& alias, const QString& empresa)
{
    // The outer parentheses keep the "or" apart from the "and" conditions that callers write
    // before and after this text. Both values go in with one arg call, which fills all places of
    // %1 and %2. With alias cc and company 3 it starts "(cc.codigo_empresa = 3 or
    // cc.codigo_empresa in (select ...". When empresa is ":codigo_empresa" the parameter appears
    // twice in the statement but is set once by name. The last condition keeps accounts for which
    // the database function counts no children.
    return QStringLiteral("(%1.codigo_empresa = %2 or %1.codigo_empresa in (select f.codigo_empresa from "
                          "quaro_fis.filial f where f.codigo_empresa_filial = %2)) "
                          "and quaro_fis.pkg_conta_contabil_possui_filhos(%1.codigo_conta_contabil) = 0")
        .arg(alias, empresa);
}

// Ends right after the table alias, with no where clause, because tiposMovimentacao continues it
// in two ways: with a second table or with a plain condition. The alias tm is part of the
// contract: the filters written in the table of lookups refer to it.
const QString kTiposMovimentacao = QStringLiteral(
    "select /*PRG #4773*/ tm.codigo_tipo_movimentacao \"Código\", tm.Descricao \"Descrição\", "
    "tm.especie_relacionada \"Espécie\" from QUARO_MAT.TIPO_MOVIMENTACAO tm");

// Builds the search for movement types. A filter on the joined form may use both aliases, tm and
// es; a filter on the plain form sees tm alone.
QString tiposMovimentacao(const QString& filtro, bool comEspecie)
{
    // The joined text ends in "and ", so filtro has to hold a condition when comEspecie is true;
    // the rows of the table that ask for the join do pass one. The join also drops movement types
    // that have no matching species.
    if (comEspecie)
        return kTiposMovimentacao + QStringLiteral(", QUARO_MAT.ESPECIE es where es.codigo_especie = tm.codigo_especie and ")
               + filtro;
    // Here an empty filter is allowed and lists the whole table, as for DBEdit2. With operacao =
    // 'E' the result is the base statement followed by " where operacao = 'E'".
    return filtro.isEmpty() ? kTiposMovimentacao : kTiposMovimentacao + QStringLiteral(" where ") + filtro;
}

// Shared by the return's two collection-species fields, edtEspecieCobranca and
// edtEspecieCobrancaTit.
QString especiesCobranca()
{
    // The case expression turns the stored two-letter type into words for the search grid; a type
    // outside the four listed falls to the else branch and is shown as stored, so a new type still
    // appears.
    return QStringLiteral(
        "select /*PRG #4773*/ c.id_especie_cobranca \"Código\", c.descricao \"Descrição\", "
        "case c.tipo when 'CO' then 'Cobrança' when 'CA' then 'Carteira' when 'CH' then 'Cheque-Pré' "
        "when 'AV' then 'À Vista' else c.tipo end \"Tipo\" "
        "from quaro_fin.especie_cobranca c order by c.descricao asc");
}

// The condition on process 2 is repeated in the leave handler tipoT. The two must agree, or a
// template picked in the search would be reported as not found when the field is left.
const QString kAutoTextos = QStringLiteral(
    "select /*PRG #4773*/ ATXT.ID_AUTO_TEXTO \"Código\", ATXT.NOME \"Descrição\", ATXT.ASSUNTO \"Assunto\" "
    "from QUARO.AUTO_TEXTO ATXT where ATXT.ID_PROCESSO_NOTIFICACAO = 2 order by ATXT.ID_AUTO_TEXTO asc");

// Restores the DIFAL link check whatever the leave handler did.
struct SemValidarVinculo {
    // Switches the flag off for as long as the object lives. It keeps a reference, so the flag
    // must outlive it.
    explicit SemValidarVinculo(bool& flag) : m_flag(flag) { m_flag = false; }
    // Runs on whatever way the scope is left, a rejection included. It writes true instead of the
    // value found at construction, so true is taken as the flag's resting state.
    ~SemValidarVinculo() { m_flag = true; }
    bool& m_flag;
};

} // namespace

// --- helpers of the leave handlers -----------------------------------------------------------------

QVariant TF_Parametros_Materiais_Detalhe::ValorCampo(const char* coluna) const
{
    // Reads the dataset's field and not the text of the edit, so the leave handlers judge the
    // value already stored in the current record. An empty column comes back as a null variant,
    // which the handlers test before they look anything up.
    return MainTable->fieldByName(QString::fromLatin1(coluna)).value();
}

// A record being inserted counts as edited, so the handlers work the same for a new parameter
// record and for an existing one.
bool TF_Parametros_Materiais_Detalhe::RegistroEditando() const
{
    const Query::State s = MainTable->state();
    return s == Query::State::Edit || s == Query::State::Insert;
}

// Descriptions and keys go into the open record; a record that is only browsed keeps what it read.
void TF_Parametros_Materiais_Detalhe::PoeCampo(const char* coluna, const QVariant& valor)
{
    // The write is dropped silently here, which lets a leave handler run unchanged when the user
    // merely tabs through a browsed record. Code that has to write whatever the state must first
    // call DS_Parametros->edit(true), as ConfiguraObjetoCustoAdto does.
    if (!RegistroEditando()) return;
    MainTable->fieldByName(QString::fromLatin1(coluna)).setValue(valor);
}

// The company whose parameters are being edited, which need not be the one GetEmpresaAtual
// returns. Warehouses and DIFAL accounts follow this one; the receivable and advance accounts
// follow the connection's. A key that does not convert to a number gives 0.
qint64 TF_Parametros_Materiais_Detalhe::EmpresaDoRegistro() const { return ChaveEmpresa().toLongLong(); }

// --- the table of lookups --------------------------------------------------------------------------

void TF_Parametros_Materiais_Detalhe::LigaPesquisas()
{
    // One row of the table: the object names of the edit and its button, how the search behaves,
    // and what runs when the edit is left. The two names are string literals, so the pointers stay
    // valid inside handlers that run long after this method has returned.
    struct Linha {
        const char* edit;
        const char* botao;
        TPesquisaCampo pesquisa;
        std::function<void()> sai;
    };
    // Searches the whole widget tree by object name and gives null when no DBEdit has that name.
    // The handlers keep a copy of this lambda and the name, and look the edit up again when they
    // need it.
    const auto edit = [this](const char* nome) { return findChild<quaro::ui::DBEdit*>(QString::fromLatin1(nome)); };

    // Search statements of the kinds below.
    const auto tm = [](QString filtro = {}, bool comEspecie = false) {
        // The statement is put together each time the search asks for it, from copies of the
        // filter and the flag. What and when the search writes is left at the defaults of
        // TPesquisaCampo.
        return TPesquisaCampo{[=] { return tiposMovimentacao(filtro, comEspecie); }};
    };
    // For statements whose text is settled when LigaPesquisas runs. A statement that depends on
    // the record's company needs a callable that reads the company at search time, as porEmpresa
    // takes.
    const auto fixa = [](QString sql, Escrita escrita, Guarda guarda = Guarda::Nenhuma) {
        TPesquisaCampo p{[=] { return sql; }};
        p.escrita = escrita;
        p.guarda = guarda;
        return p;
    };

    // Kind A: description only; an empty code keeps the description, an unknown one empties it.
    const auto tipoA = [this](const char* coluna, const char* descricao, QString condicao = {}) {
        // The arguments are captured by copy because the handler outlives this call. Just the
        // SAIDA_BALANCO row passes a condition: there, a code whose operation is not 'S' counts as
        // unknown and empties the description. This kind shows no message.
        return [=, this] {
            const QVariant codigo = ValorCampo(coluna);
            if (codigo.isNull()) return;
            // BuscaCampo's result goes straight to the description: a null result, meaning no row
            // matched, is what empties it.
            PoeCampo(descricao, BuscaCampo(QStringLiteral("quaro_mat.tipo_movimentacao"), QStringLiteral("Descricao"),
                                           QStringLiteral("codigo_tipo_movimentacao"), codigo, condicao));
        };
    };

    // Kind B: the movement type must have the required values (compared as text).
    struct Exigido { const char* coluna; const char* valor; };
    // Each of the three reads for kind B selects Descricao and the columns that its rows list as
    // required. Adding a requirement to a row therefore means checking that its statement selects
    // that column. This first one needs the movement type alone.
    const QString lerB1 = QStringLiteral(
        "select /*PRG #4773*/ Classificacao, operacao, Descricao from quaro_mat.tipo_movimentacao "
        "where codigo_tipo_movimentacao = :codigo_tipo_movimentacao");
    // The values to check sit in two tables, so the species is joined in. A movement type without
    // a matching species returns no row and gets the message for a missing type, not the one for a
    // wrong type.
    const QString lerB2 = QStringLiteral(
        "select /*PRG #4773*/ es.Incide_valor_custo, es.atribuir_valor_zero, tm.operacao, tm.Descricao, tm.classificacao "
        "from quaro_mat.tipo_movimentacao tm, quaro_mat.especie es where es.codigo_especie = tm.codigo_especie "
        "and tm.codigo_tipo_movimentacao = :codigo_tipo_movimentacao");
    // The same join without atribuir_valor_zero, for the rows that put no requirement on that
    // column.
    const QString lerB3 = QStringLiteral(
        "select /*PRG #4773*/ es.Incide_valor_custo, tm.operacao, tm.Descricao, tm.classificacao "
        "from quaro_mat.tipo_movimentacao tm, quaro_mat.especie es where es.codigo_especie = tm.codigo_especie "
        "and tm.codigo_tipo_movimentacao = :codigo_tipo_movimentacao");
    // Takes the statement, the required values and two messages: semTipo when the code finds no
    // row, tipoErrado when a value differs. The lines after each Rejeita are written for an
    // accepted code, so they depend on that call leaving the handler; the other kinds rely on this
    // too.
    const auto tipoB = [this, edit](const char* nomeEdit, const char* coluna, const char* descricao, QString sql,
                                    std::vector<Exigido> exigidos, const char* semTipo, const char* tipoErrado) {
        return [=, this] {
            const QVariant codigo = ValorCampo(coluna);
            // An empty code or a browsed record ends the check with the description left as it is;
            // tipoC and tipoG clear it for an empty code.
            if (codigo.isNull() || !RegistroEditando()) return;
            auto q = NovaQuery({sql});
            // The field's value passes through a double, so it is rounded to the nearest whole
            // number before it becomes an integer parameter; a bare cast would turn 11.9999999
            // into 11 instead of 12.
            q->paramByName(QStringLiteral("codigo_tipo_movimentacao")).setAsInteger(qint64(std::llround(codigo.toDouble())));
            q->open();
            if (q->isEmpty()) Rejeita(MsgKind::Error, tr(semTipo), edit(nomeEdit), true);
            // The columns are compared as text, so a numeric flag must read exactly "1" or "0" and
            // letters must match in case. For TIPO_MOV_AJUSTE_ENTRADA a type with cost 1, zero
            // value 1, operation E and classification S passes three comparisons and is refused at
            // the fourth.
            for (const Exigido& e : exigidos)
                if (q->fieldByName(QString::fromLatin1(e.coluna)).asString() != QLatin1String(e.valor))
                    Rejeita(MsgKind::Error, tr(tipoErrado), edit(nomeEdit), true);
            // Reached when a row was found and the required values matched, so a refused type does
            // not overwrite the description.
            PoeCampo(descricao, q->fieldByName(QStringLiteral("Descricao")).value());
        };
    };

    // Kind C: C1 acts on a code of a record being edited, C2 on any code but 0.
    const auto tipoC = [this, edit](const char* nomeEdit, const char* coluna, const char* descricao, bool c2,
                                    const char* mensagem) {
        // Unlike kind B, the requirements are part of the where clause. A code that does not exist
        // and a code of the wrong operation both come back as no row, and share one message.
        return [=, this] {
            const QVariant codigo = ValorCampo(coluna);
            // With c2 the state of the record does not matter, and an empty code reads as 0 and
            // counts as none. Without c2 a code of 0 is looked up like another, but a browsed
            // record is not checked.
            const bool age = c2 ? codigo.toDouble() != 0 : !codigo.isNull() && RegistroEditando();
            if (!age) {
                PoeCampo(descricao, QVariant());
                return;
            }
            // The marker %1 takes the operation, 'S' for C2 and 'E' for C1; %2 takes the two
            // service-order conditions for C2 and nothing for C1. The code itself stays a
            // parameter.
            auto q = NovaQuery({QStringLiteral(
                "select /*PRG #4773*/ tm.operacao, tm.Descricao, tm.classificacao "
                "from quaro_mat.tipo_movimentacao tm, quaro_mat.especie es where es.codigo_especie = tm.codigo_especie "
                "and tm.operacao = '%1' %2 and tm.codigo_tipo_movimentacao = :codigo_tipo_movimentacao")
                                   .arg(c2 ? QStringLiteral("S") : QStringLiteral("E"),
                                        c2 ? QStringLiteral("and ordem_servico = 'I' and INFORMAR_ORDEM_SERVICO = 1")
                                           : QString())});
            q->paramByName(QStringLiteral("codigo_tipo_movimentacao")).setAsInteger(qint64(std::llround(codigo.toDouble())));
            q->open();
            // A row here already satisfies the operation and the other conditions, so its
            // description can be taken without further checks.
            if (!q->isEmpty()) {
                PoeCampo(descricao, q->fieldByName(QStringLiteral("Descricao")).value());
                return;
            }
            quaro::ui::DBEdit* e = edit(nomeEdit);
            // When the edit can take the focus, Rejeita ends the handler and the line below is not
            // reached. Otherwise the user gets the same text as a plain error, with no attempt to
            // move the focus to an edit that cannot take it.
            if (PodeFocar(e)) Rejeita(MsgKind::Error, tr(mensagem), e, true);
            quaro::ui::erro(tr(mensagem));
        };
    };

    // Kind G: a named record; unknown: the description (and the further columns) cleared and the
    // message, the focus staying where the user moved it.
    const auto tipoG = [this, edit](const char* nomeEdit, const char* coluna, const char* descricao, QString tabela,
                                    QString campo, QString chave, std::function<QString()> condicao,
                                    const char* mensagem, std::vector<const char*> limpar = {}) {
        // The condition comes as a function and is called on leaving, so a condition that names
        // the company uses the one of the record shown at that moment. An empty function, as in
        // the sales-order rows, means no condition.
        return [=, this] {
            const QVariant codigo = ValorCampo(coluna);
            if (codigo.isNull()) {
                PoeCampo(descricao, QVariant());
                return;
            }
            const QVariant achado = BuscaCampo(tabela, campo, chave, codigo, condicao ? condicao() : QString());
            // The fields are cleared before Rejeita, since nothing after it runs for an unknown
            // code. The list limpar decides what becomes of the code: the two warehouse rows name
            // the code column itself and so wipe it, while the other rows leave it for the user to
            // correct.
            if (achado.isNull()) {
                PoeCampo(descricao, QVariant());
                for (const char* c : limpar) PoeCampo(c, QVariant());
                Rejeita(MsgKind::Warning, tr(mensagem), edit(nomeEdit), false);
            }
            PoeCampo(descricao, achado);
        };
    };

    // Kind K: the hidden key and the description in one read.
    const auto tipoK = [this, edit](const char* nomeEdit, const char* coluna, const char* chaveGravada,
                                    const char* descricao, QString tabela, QString campos, QString chave,
                                    QString condicao, const char* mensagem) {
        // The user types a visible code, while the record is linked by another key. Both the key
        // and the description are replaced together, so they cannot describe different rows.
        return [=, this] {
            const QVariant codigo = ValorCampo(coluna);
            // BuscaCampos is skipped for an empty code, which then shares the clearing branch with
            // an unknown one. Its values come back in the order of campos.
            const std::optional<quaro::db::Params> achado =
                codigo.isNull() ? std::nullopt : BuscaCampos(tabela, campos, chave, codigo, condicao);
            // The saved key has to go as well as the description; left in place, it would keep
            // pointing at the previous sector or reason under a code that no longer matches. An
            // empty code is a valid choice and passes without the message.
            if (!achado) {
                PoeCampo(chaveGravada, QVariant());
                PoeCampo(descricao, QVariant());
                if (!codigo.isNull()) Rejeita(MsgKind::Warning, tr(mensagem), edit(nomeEdit), false);
                return;
            }
            // Positions 0 and 1 follow the column list of the row, such as "ID_SETOR_INDUSTRIA,
            // DESCRICAO". Swapping that list would store the description as the key.
            PoeCampo(chaveGravada, (*achado)[0].asFloat());
            PoeCampo(descricao, (*achado)[1].value());
        };
    };

    // Kind T: text templates of notification process 2, named in a label.
    const auto tipoT = [this, edit](const char* nomeEdit, const char* coluna, const char* rotulo, bool soAvisa = false) {
        // The name goes to an ordinary label and not to a field of the record, so it is refreshed
        // for a browsed record too. The label is used without a test for null, so the name in the
        // row must be that of an existing QLabel.
        return [=, this] {
            auto* label = findChild<QLabel*>(QString::fromLatin1(rotulo));
            quaro::ui::DBEdit* e = edit(nomeEdit);
            if (ValorCampo(coluna).isNull()) {
                label->clear();
                return;
            }
            // Asks for process 2 along with the id, so a template that belongs to another process
            // counts as not found.
            const QVariant nome = BuscaCampo(QStringLiteral("QUARO.AUTO_TEXTO"), QStringLiteral("NOME"),
                                             QStringLiteral("ID_AUTO_TEXTO"), ValorCampo(coluna),
                                             QStringLiteral("ID_PROCESSO_NOTIFICACAO = 2"));
            if (nome.isNull()) {
                label->clear();
                const QString mensagem = tr("ATENÇÃO! Auto Texto não localizado. Por favor verifique.");
                // With soAvisa the user gets the warning and the handler ends normally, leaving
                // the focus alone. The edtAutoTextoProcessoWEB row uses this; the other template
                // rows go on to Rejeita, asking for the focus to return.
                if (soAvisa) {
                    quaro::ui::avisa(mensagem);
                    return;
                }
                Rejeita(MsgKind::Warning, mensagem, e, true);
            }
            label->setText(nome.toString());
        };
    };
    // Builds the search settings shared by the template fields. The rows differ in the guard, and
    // the two fields for refusals, edtSCompraR and edtOCompraR, also turn f3 off.
    const auto autoTexto = [](Guarda guarda, bool f3 = true) {
        TPesquisaCampo p{[] { return kAutoTextos; }};
        p.escrita = Escrita::ComoRetornado;
        p.guarda = guarda;
        p.f3 = f3;
        return p;
    };

    // Kind F (financial return): only while the record is edited; `le` looks the code up and
    // writes what it found, returning false when there is nothing.
    const auto tipoF = [this, edit](const char* nomeEdit, const char* coluna, std::vector<const char*> naoAchado,
                                    std::vector<const char*> vazio, const char* mensagem,
                                    std::function<bool(const QVariant&)> le) {
        // The two lists say what to clear in each case. For the accounts, vazio includes the
        // visible account number and naoAchado does not: an unknown number stays on screen to be
        // corrected while its key and description are emptied.
        return [=, this] {
            if (!RegistroEditando()) return;
            const QVariant codigo = ValorCampo(coluna);
            if (codigo.isNull()) {
                for (const char* c : vazio) PoeCampo(c, QVariant());
                return;
            }
            // The lookup has written its fields by the time it returns true. On false it has
            // written nothing, and the clearing and the message below are left to this handler.
            if (le(codigo)) return;
            for (const char* c : naoAchado) PoeCampo(c, QVariant());
            Rejeita(MsgKind::Warning, tr(mensagem), edit(nomeEdit), true);
        };
    };
    // Makes the lookup function for a field that needs just a description. It returns false
    // without touching the record, as tipoF expects.
    const auto buscaEm = [this](const char* descricao, QString tabela, QString campo, QString chave,
                                QString condicao = {}) {
        return [=, this](const QVariant& codigo) {
            const QVariant achado = BuscaCampo(tabela, campo, chave, codigo, condicao);
            if (achado.isNull()) return false;
            PoeCampo(descricao, achado);
            return true;
        };
    };
    // The species is typed by its code, and the record also keeps its sequential number. One read
    // supplies both values; the code is bound as text because species codes are compared as text.
    const auto especieTitulo = [this](const char* chaveGravada, const char* descricao) {
        return [=, this](const QVariant& codigo) {
            auto q = NovaQuery({QStringLiteral("select /*PRG #4773*/ c.sequencial_especie_titulo, c.descricao "
                                              "from quaro_fin.especie_titulo c where c.codigo_especie = :codigo_especie")});
            q->paramByName(QStringLiteral("codigo_especie")).setAsString(codigo.toString());
            q->open();
            if (q->isEmpty()) return false;
            PoeCampo(chaveGravada, q->fieldByName(QStringLiteral("sequencial_especie_titulo")).asFloat());
            PoeCampo(descricao, q->fieldByName(QStringLiteral("descricao")).value());
            return true;
        };
    };
    // The number the user types is conta, and the key stored beside it is codigo_conta_contabil.
    // Both key and description come from the row that LeContaDevolucao found.
    const auto contaReceber = [this](const QVariant& conta) {
        auto q = LeContaDevolucao(conta, false);
        if (q->isEmpty()) return false;
        PoeCampo("CODIGO_CONTA_CONTABIL_TIT", q->fieldByName(QStringLiteral("codigo_conta_contabil")).asFloat());
        PoeCampo("DESC_CONTA_CONTABIL_TIT", q->fieldByName(QStringLiteral("descricao")).value());
        return true;
    };
    // Like contaReceber, but the advance account also governs the cost object field, so this
    // lookup has to bring that field in line before it reports success.
    const auto contaAdiantamento = [this](const QVariant& conta) {
        auto q = LeContaDevolucao(conta, true);
        if (q->isEmpty()) return false;
        PoeCampo("CODIGO_CONTA_CONTABIL_ADTO", q->fieldByName(QStringLiteral("codigo_conta_contabil")).asFloat());
        PoeCampo("DESC_CONTA_CONTABIL_ADTO", q->fieldByName(QStringLiteral("descricao")).value());
        // An account that takes no cost center cannot keep a cost object chosen for the previous
        // account, so its code and description are emptied.
        if (q->fieldByName(QStringLiteral("possui_centro_custo")).asFloat() == 0) {
            PoeCampo("CODIGO_OBJETO_CUSTO_ADTO", QVariant());
            PoeCampo("DESC_OBJTO_CUSTO_ADTO", QVariant());
        }
        // Comes after the new account has been accepted. It reads the account again by its number,
        // fills in the cost object when there is a single choice, and locks or frees the edit and
        // its button.
        ConfiguraObjetoCustoAdto(ValorCampo("CONTA_CONTABIL_ADTO"));
        return true;
    };

    // Passed to tipoG as its condition. Warehouse codes are looked up within the record's company,
    // matching the list that almoxarifados offers.
    const auto almoxarifado = [this] { return QStringLiteral("CODIGO_EMPRESA = ") + numero(EmpresaDoRegistro()); };
    // Uses the same company, the same active flag and the same filtroContas as LeContaDevolucao,
    // so an account offered here is also found when the field is left. The company is read when
    // the search opens, not when the table is built.
    const auto contas = [](Guarda guarda, bool f3) {
        TPesquisaCampo p{[] {
            return QStringLiteral("select /*PRG #4773*/ Conta \"Conta\", Classificacao \"Classificação\", "
                                  "Descricao \"Descrição\" from quaro_fis.conta_contabil cc where Ativa = 1 and ")
                   + filtroContas(QStringLiteral("cc"), numero(GetEmpresaAtual())) + QStringLiteral(" order by Classificacao");
        }};
        p.guarda = guarda;
        p.f3 = f3;
        return p;
    };
    const QString empresas = QStringLiteral(
        "select /*PRG #4773*/ e.Codigo_Empresa \"Código\", e.razao_social \"Razão Social\" from quaro_fis.empresa e "
        "order by e.Codigo_Empresa asc");
    const QString especiesTitulo = QStringLiteral(
        "select /*PRG #4773*/ et.codigo_especie \"Código\", et.descricao \"Descrição\" from quaro_fin.especie_titulo et "
        "order by et.descricao");
    // QT_TR_NOOP marks a text for translation but leaves it as a literal. The handlers call tr on
    // it when they show it, so the language in use at that moment applies, and the literal's
    // pointer can be kept by the lambdas.
    const char* empresaNaoEncontrada = QT_TR_NOOP("ATENÇÃO! Empresa Local não encontrada. Por favor verifique.");
    const char* especieNaoEncontrada = QT_TR_NOOP("ATENÇÃO! Espécie Título não encontrada. Por favor verifique.");
    const char* contaNaoEncontrada = QT_TR_NOOP("ATENÇÃO! Conta Contabil não encontrada. Por favor verifique.");
    const char* agenteNaoEncontrado = QT_TR_NOOP("ATENÇÃO! Agente não encontrado. Por favor verifique.");
    const char* semTipo = QT_TR_NOOP("É necessário informar um tipo de movimentação!");
    const char* devolucaoSaida = QT_TR_NOOP(
        "É necessário informar um tipo de movimentação que a \"Classificação\" seja \"Devolução\" e a \"Operação\" de \"Saída\" !");
    const char* devolucaoEntrada = QT_TR_NOOP(
        "É necessário informar um tipo de movimentação que a \"Classificação\" seja \"Devolução\" e a \"Operação\" de \"Entrada\" !");
    const char* motivoInclusao = QT_TR_NOOP("Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!");
    const char* motivoAlteracao = QT_TR_NOOP("Atenção! Motivo Bloqueio Alteração não localizado. Por favor verifique!");
    const char* almoxarifadoNaoLocalizado = QT_TR_NOOP("Atenção! Almoxarifado não localizado. Por favor verifique!");
    // Active reasons of type 'B'. The leave handlers of both reason fields repeat these two
    // conditions, so what is listed and what is accepted must be changed together.
    const QString motivos = QStringLiteral(
        "select /*PRG #4773*/ MBM.ID_MOTIVO_BLOQUEIO_MATERIAL \"Código\", MBM.DESCRICAO \"Descrição\" "
        "from QUARO_MAT.MOTIVO_BLOQUEIO_MATERIAL MBM where MBM.ATIVO = 1 and MBM.TIPO = 'B'");
    // A function and not a fixed text, because the record's company can differ between one search
    // and the next; the number is taken at the moment of the search.
    const auto almoxarifados = [this] {
        return QStringLiteral("select /*PRG #4773*/ A.CODIGO_ALMOXARIFADO \"Código\", A.NOME \"Descrição\" "
                              "from QUARO_MAT.V_ALMOXARIFADO A where A.CODIGO_EMPRESA = ")
               + numero(EmpresaDoRegistro());
    };
    const auto porEmpresa = [](std::function<QString()> sql) {
        TPesquisaCampo p{std::move(sql)};
        p.escrita = Escrita::ComoRetornado;
        return p;
    };
    // Goes from the agent's code to its entity and asks whether that entity is active. The callers
    // use it after the agent was found and its name written, so an inactive agent is refused with
    // its name on view.
    const auto agenteAtivo = [this, edit](const char* nomeEdit, const char* coluna) {
        const QVariant entidade = BuscaCampo(QStringLiteral("QUARO_FIN.REPRESENTANTE"), QStringLiteral("ID_ENTIDADE"),
                                             QStringLiteral("CODIGO_REPRESENTANTE"), ValorCampo(coluna));
        if (EntidadeAtiva(entidade.toDouble()) == 0)
            Rejeita(MsgKind::Error,
                    tr("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                    edit(nomeEdit), false);
    };
    // Same as fixa with the button guard, except that how the chosen value is written stays at the
    // default of TPesquisaCampo.
    const auto devolucao = [](QString sql) {
        TPesquisaCampo p{[=] { return sql; }};
        p.guarda = Guarda::Botao;
        return p;
    };

    // The names must match the object names in the forms letter for letter, odd spellings
    // included, because the loop at the end finds the widgets by them. The rows are moved out
    // there, so the vector serves once. A field's search filter and its leave handler are
    // separate: narrowing the list does not by itself refuse a typed code.
    std::vector<Linha> linhas{
        // Stock movement types.
        {"DBEdit2", "b_Requisicao", tm(), tipoA("REQUISICAO_SAIDA", "DESCRICAO_REQUISICAO")},
        {"DBEdit3", "b_Aplicacao", tm(), tipoA("APLICACAO_DIRETA", "DESCRICAO_APLICACAO")},
        {"DBEdit4", "b_Entrada", tm(QStringLiteral("operacao = 'E'")), tipoA("ENTRADA_BALANCO", "DESCRICAO_ENTRADA")},
        {"DBEdit21", "b_Saida", tm(QStringLiteral("operacao = 'S'")),
         tipoA("SAIDA_BALANCO", "DESCRICAO_SAIDA", QStringLiteral("operacao = 'S'"))},
        {"DBEdit9", "b_Devolucao", tm(), tipoA("DEVOLUCAO_ENTRADA", "DESCRICAO_DEVOLUCAO")},
        {"DBEdit10", "b_dev_entrada", tm(QStringLiteral("Classificacao = 'D' and operacao = 'S'")),
         tipoB("DBEdit10", "TIPO_MOV_DEVOLUCAO_ENTRADA", "DESCRICAO_DEVOL_ENTRADA", lerB1,
               {{"Classificacao", "D"}, {"Operacao", "S"}}, semTipo, devolucaoSaida)},
        {"DBEdit11", "b_CancDevEnt", tm(QStringLiteral("Classificacao = 'D' and operacao = 'E'")),
         tipoB("DBEdit11", "TIPO_MOV_CANCEL_DEVOL_ENTRADA", "DESCRICAO_CANCEL_DEVOL_ENT", lerB1,
               {{"Classificacao", "D"}, {"Operacao", "E"}}, semTipo, devolucaoEntrada)},
        {"DBEdit12", "b_CancDevSai", tm(QStringLiteral("Classificacao = 'D' and operacao = 'S'")),
         tipoB("DBEdit12", "TIPO_MOV_CANCEL_DEVOL_SAIDA", "DESCRICAO_CANCEL_DEVOL_SAI", lerB1,
               {{"Classificacao", "D"}, {"Operacao", "S"}}, semTipo, devolucaoSaida)},
        {"DBEdit13", "SpeedButton1", tm(QStringLiteral("Classificacao = 'V' and operacao = 'S'")),
         tipoA("TIPO_MOV_SAIDA_FATURAMENTO", "DESCRICAO_SAIDA_FATURAMENTO")},
        {"edtAjusteEntrada", "btnAjusteEntrada",
         tm(QStringLiteral("es.incide_valor_custo = 1 and es.atribuir_valor_zero = 1 and tm.operacao = 'E' and "
                           "tm.classificacao = 'E'"), true),
         tipoB("edtAjusteEntrada", "TIPO_MOV_AJUSTE_ENTRADA", "DESCRICAO_AJUSTE_ENTRADA", lerB2,
               {{"Incide_valor_custo", "1"}, {"atribuir_valor_zero", "1"}, {"operacao", "E"}, {"classificacao", "E"}},
               semTipo,
               QT_TR_NOOP("É necessário informar um tipo de movimentação que na Espécie incida valor no custo, atribua "
                          "valor zero e a \"Operação\" seja de \"Entrada\" !"))},
        {"edtAjusteSaida", "btnAjsuteSaida",
         tm(QStringLiteral("es.incide_valor_custo = 0 and tm.operacao = 'S' and tm.classificacao = 'S'"), true),
         tipoB("edtAjusteSaida", "TIPO_MOV_AJUSTE_SAIDA", "DESCRICAO_AJUSTE_SAIDA", lerB3,
               {{"Incide_valor_custo", "0"}, {"operacao", "S"}, {"classificacao", "S"}}, semTipo,
               QT_TR_NOOP("É necessário informar um tipo de movimentação que na Espécie não incida valor no custo e a "
                          "\"Operação\" seja de \"Saída\" !"))},
        {"edtNotasReferenciadas", "btnNotasReferenciadas",
         tm(QStringLiteral("es.incide_valor_custo = 1 and tm.operacao = 'E' and tm.classificacao = 'E'"), true),
         tipoB("edtNotasReferenciadas", "TIPO_MOV_NOTA_REFERENCIADA", "desc_tipo_movimento_ref", lerB3,
               {{"Incide_valor_custo", "1"}, {"operacao", "E"}, {"classificacao", "E"}},
               QT_TR_NOOP("É necessário informar um tipo de movimentação para Notas Referenciadas!"),
               QT_TR_NOOP("É necessário informar um tipo de movimentação que na Espécie incida valor no custo e a "
                          "\"Operação\" seja de \"Entrada\" !"))},
        {"DBEditRetMatREq", "b_ret_mat", tm(QStringLiteral("tm.operacao = 'E'"), true),
         tipoC("DBEditRetMatREq", "TP_MOV_RETORNO_MATERIAL", "DESC_TIPO_RETMAT", false,
               QT_TR_NOOP("Tipo de movimentação informado para o Retorno dos materiais da requisição inválido! Por favor "
                          "verifique se o Tipo de Movimentação Informado é de Entrada!"))},
        {"DBEdtEntReqAlm", "b_ent_req", tm(QStringLiteral("tm.operacao = 'E'"), true),
         tipoC("DBEdtEntReqAlm", "TP_MOV_ENTRADA_ALMOX_DESTINO", "DESC_TIPO_ENT", false,
               QT_TR_NOOP("Tipo de movimentação informado para a entrada dos materiais da requisição no almoxarifado "
                          "de destino inválido! Por favor verifique se o Tipo de Movimentação Informado é de Entrada!"))},
        {"edTipoManutencao", "btnTipoManutencao",
         tm(QStringLiteral("tm.operacao = 'S' and ordem_servico = 'I' and INFORMAR_ORDEM_SERVICO = 1"), true),
         tipoC("edTipoManutencao", "TP_MOV_OS_MANUT_INDUSTRIAL", "DESCRICAO_MV_MANUTENCAO", true,
               QT_TR_NOOP("É Necessário Informar um Tipo de Movimentação que esteja marcado: \"Saída\", \"Manutenção "
                          "Industrial\" e \"Informar Ordem de Serviço\"!"))},

        // Pages "Geral", "Requisições" and "Normativa BRC".
        {"DBEdit6", "b_EspecieTitulo",
         fixa(QStringLiteral("select /*PRG #4773*/ et.codigo_especie \"Código\", et.descricao \"Descrição\" "
                             "from quaro_fin.especie_titulo et"),
              Escrita::ComoRetornado),
         [this] { DBEdit6Exit(); }},
        {"DBEdit18", "b_LayoutEtiquetaMaterial",
         fixa(QStringLiteral("select /*PRG #4773*/ ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\" "
                             "from QUARO_VEN.LAYOUT_EXP where ATIVO = 1"),
              Escrita::ComoRetornado),
         [this] { DBEdit18Exit(); }},
        {"edtMotivoInativarInclusao", "btnMotivoInativarInclusao", fixa(motivos, Escrita::ComoRetornado),
         tipoG("edtMotivoInativarInclusao", "ID_MOTIVO_INATIVAR_INCLUSAO", "DESC_MOTIVO_INATIVAR_INCLUSAO",
               QStringLiteral("QUARO_MAT.MOTIVO_BLOQUEIO_MATERIAL"), QStringLiteral("DESCRICAO"),
               QStringLiteral("ID_MOTIVO_BLOQUEIO_MATERIAL"), [] { return QStringLiteral("ATIVO = 1 AND TIPO = 'B'"); },
               motivoInclusao)},
        {"edtMotivoInativarAlteracao", "btnMotivoInativarAlteracao", fixa(motivos, Escrita::ComoRetornado),
         tipoG("edtMotivoInativarAlteracao", "ID_MOTIVO_INATIVAR_ALTERACAO", "DESC_MOTIVO_INATIVAR_ALTERACAO",
               QStringLiteral("QUARO_MAT.MOTIVO_BLOQUEIO_MATERIAL"), QStringLiteral("DESCRICAO"),
               QStringLiteral("ID_MOTIVO_BLOQUEIO_MATERIAL"), [] { return QStringLiteral("ATIVO = 1 AND TIPO = 'B'"); },
               motivoAlteracao)},
        {"edtAlmoxarifadoReserva", "btnAlmoxarifadoReserva", porEmpresa(almoxarifados),
         tipoG("edtAlmoxarifadoReserva", "ALMOXARIFADO_RESERVA", "DESCRICAO_ALMOXARIFADO_RESERVA",
               QStringLiteral("QUARO_MAT.V_ALMOXARIFADO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_ALMOXARIFADO"),
               almoxarifado, almoxarifadoNaoLocalizado, {"ALMOXARIFADO_RESERVA"})},
        {"edtAlmoxarifadoRecepcao", "btnAlmoxarifadoRecepcao", porEmpresa(almoxarifados),
         tipoG("edtAlmoxarifadoRecepcao", "ALMOXARIFADO_RECEP_MATERIAL", "DESC_ALMOXARIFADO_RECEPCAO",
               QStringLiteral("QUARO_MAT.V_ALMOXARIFADO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_ALMOXARIFADO"),
               almoxarifado, almoxarifadoNaoLocalizado, {"ALMOXARIFADO_RECEP_MATERIAL"})},
        {"edtSetorResponsavelBRC", "btnSetorResponsavelBRC",
         fixa(QStringLiteral("select /*PRG #4773*/ S.CODIGO_SETOR \"Código\", S.DESCRICAO \"Descrição\" "
                             "from QUARO_PCP.SETOR_INDUSTRIA S where S.ATIVO = 1"),
              Escrita::ComoRetornado),
         tipoK("edtSetorResponsavelBRC", "CODIGO_BRC_BLOQ_REC_SETOR", "BRC_BLOQUEIO_RECEPCAO_SETOR",
               "DESCRICAO_BRC_BLOQ_REC_SETOR", QStringLiteral("QUARO_PCP.SETOR_INDUSTRIA"),
               QStringLiteral("ID_SETOR_INDUSTRIA, DESCRICAO"), QStringLiteral("CODIGO_SETOR"), QStringLiteral("ATIVO = 1"),
               QT_TR_NOOP("Atenção! Setor Responsável não localizado. Por favor verifique!"))},
        {"edtMotivoBloqueioBRC", "btnMotivoBloqueioBRC",
         fixa(QStringLiteral("select /*PRG #4773*/ M.CODIGO_MOTIVO_BLOQUEIO \"Código\", M.DESCRICAO \"Descrição\" "
                             "from QUARO_PCP.MOTIVO_BLOQUEIO M where M.ATIVO = 1 and M.TIPO = 'B'"),
              Escrita::ComoRetornado),
         tipoK("edtMotivoBloqueioBRC", "CODIGO_BRC_BLOQ_REC_MOTIVO", "BRC_BLOQUEIO_RECEPCAO_MOTIVO",
               "DESCRICAO_BRC_BLOQ_REC_MOTIVO", QStringLiteral("QUARO_PCP.MOTIVO_BLOQUEIO"),
               QStringLiteral("ID_MOTIVO_BLOQUEIO, DESCRICAO"), QStringLiteral("CODIGO_MOTIVO_BLOQUEIO"),
               QStringLiteral("ATIVO = 1 AND TIPO = 'B'"),
               QT_TR_NOOP("Atenção! Motivo Bloqueio não localizado. Por favor verifique!"))},

        // Text templates of the page "Compras".
        {"edtAutoTextoCotacao", "btnAutoTextoCotacao", autoTexto(Guarda::Botao),
         tipoT("edtAutoTextoCotacao", "ID_AUTO_TEXTO_COTACAO", "txtAutoTextoCotacao")},
        {"edtAutoTextoProcessoWEB", "btnAutoTextoProcessoWEB", autoTexto(Guarda::Botao),
         tipoT("edtAutoTextoProcessoWEB", "ID_AUTO_TEXTO_PROCESSO_WEB", "txtAutoTextoProcessoWEB", true)},
        {"edtAutoTextoOrdemCompra", "btnAutoTextoOrdemCompra", autoTexto(Guarda::Edit),
         tipoT("edtAutoTextoOrdemCompra", "ID_AUTO_TEXTO_ORDEM_COMPRA", "txtAutoTextoOrdemCompra")},
        {"edtAutoTextoFollowUP", "btnAutoTextoOrdemFollowUP", autoTexto(Guarda::Botao),
         tipoT("edtAutoTextoFollowUP", "ID_AUTO_TEXTO_FOLLOW_UP", "txtAutoTextoOrdemFollowUP")},
        {"DBEAutoTextoMonitorar", "btnAutoTextoMonitorar", autoTexto(Guarda::Edit),
         tipoT("DBEAutoTextoMonitorar", "ID_AUTO_TEXTO_MONITORAR", "DBTAutoTextoMonitorar")},
        {"DBEditautoenviarnot", "SpeedButtonautotextoenvnot", autoTexto(Guarda::Botao),
         tipoT("DBEditautoenviarnot", "ID_AUTO_TEXTO_PRAZO_ENTREGA", "DBTextenvinotif")},
        {"DBEditliaprovada", "SpeedButtonbtntextoAprovada", autoTexto(Guarda::Botao),
         tipoT("DBEditliaprovada", "ID_AUTO_TEXTO_SOL_APROVADA", "DBTextdescaprovada")},
        {"edtSCompraR", "btnSCompraR", autoTexto(Guarda::Nenhuma, false),
         tipoT("edtSCompraR", "ID_AUTO_TEXTO_SOL_REPROVADA", "txtSCompraR")},
        {"DBEditocaprovada", "SpeedButtonautotextoocliberada", autoTexto(Guarda::Botao),
         tipoT("DBEditocaprovada", "ID_AUTO_TEXTO_PROC_LIBERADO", "DBTextdescprocaprovada")},
        {"dbdtocaprovada", "SpeedButtonautotextonefec", autoTexto(Guarda::Botao),
         tipoT("dbdtocaprovada", "ID_AUTOTEXTO_COMPRAAPROVADA", "DBTexdescautotextonefec")},
        {"edtOCompraR", "btnOCompraR", autoTexto(Guarda::Nenhuma, false),
         tipoT("edtOCompraR", "ID_AUTOTEXTO_COMPRAREPROVADA", "txtOCompraR")},
        {"DBEditnot", "SpeedButtonautotextsoliAprov", autoTexto(Guarda::Botao),
         tipoT("DBEditnot", "ID_AUTO_TEXTO_NOTA_FECHADA", "DBTextdescfuncauto")},

        // Return to sales order.
        {"edtCategoriaSaida", "btnCategoriaSaida",
         devolucao(QStringLiteral("select /*PRG #4773*/ cp.sequencial_categoria_pedido \"Código\", cp.descricao \"Descrição\" "
                                  "from quaro_ven.categoria_pedido cp where cp.ativa = 1 and cp.operacao = 'D' "
                                  "order by cp.categoria_default desc")),
         tipoG("edtCategoriaSaida", "SEQUENCIAL_CATEGORIA_DEV", "DESCRICAO_CATEGORIA_DEV",
               QStringLiteral("QUARO_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
               QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), {},
               QT_TR_NOOP("ATENÇÃO! Categoria Saída não encontrada. Por favor verifique."))},
        {"edtAgente", "btnAgente",
         devolucao(QStringLiteral("select /*PRG #4773*/ r.codigo_representante \"Código\", e.fantasia \"Nome Fantasia\" "
                                  "from quaro_fin.representante r, quaro_ven.v_entidade e where r.id_entidade = e.id_entidade "
                                  "order by e.fantasia asc")),
         [=, this] {
             // The trailing parentheses run the handler that tipoG has just built. An unknown
             // agent is rejected inside it, so the activity check on the next line concerns agents
             // that were found.
             tipoG("edtAgente", "CODIGO_REPRESENTANTE_DEV", "RAZAO_SOCIAL_AGENTE", QStringLiteral("QUARO_FIN.REPRESENTANTE"),
                   QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_REPRESENTANTE"), {}, agenteNaoEncontrado)();
             // An empty code passes tipoG without a message, and there is then no agent whose
             // entity could be checked.
             if (!ValorCampo("CODIGO_REPRESENTANTE_DEV").isNull()) agenteAtivo("edtAgente", "CODIGO_REPRESENTANTE_DEV");
         }},
        {"edtTabelaPreco", "btnTabelaPreco",
         devolucao(QStringLiteral("select /*PRG #4773*/ t.numero_tabela \"Número\", t.descricao \"Descrição\" "
                                  "from quaro_ven.tabela_preco t where t.cancelado <> 1")),
         tipoG("edtTabelaPreco", "NUMERO_TABELA_DEV", "DESC_TABELA_DEV", QStringLiteral("QUARO_VEN.TABELA_PRECO"),
               QStringLiteral("DESCRICAO"), QStringLiteral("NUMERO_TABELA"), {},
               QT_TR_NOOP("ATENÇÃO! Tabela Preço não encontrado. Por favor verifique."))},
        {"edtCondicaoPagamento", "btnCondicaoPagamento",
         devolucao(QStringLiteral("select /*PRG #4773*/ p.codigo_condicao_pagamento \"Código\", p.descricao \"Descrição\" "
                                  "from quaro_ven.condicao_pagamento p order by p.descricao")),
         tipoG("edtCondicaoPagamento", "CODIGO_CONDICAO_PAGTO_DEV", "DESC_CONDICAO_PAGTO_DEV",
               QStringLiteral("QUARO_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("DESCRICAO"),
               QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), {},
               QT_TR_NOOP("ATENÇÃO! Condição Pagamento não encontrado. Por favor verifique."))},
        {"edtEspecieCobranca", "btnEspecieCobranca", devolucao(especiesCobranca()),
         tipoG("edtEspecieCobranca", "ID_ESPECIE_COBRANCA_DEV", "DESC_ESPECIE_COBRANCA_DEV",
               QStringLiteral("QUARO_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
               QStringLiteral("ID_ESPECIE_COBRANCA"), {},
               QT_TR_NOOP("ATENÇÃO! Espécie Cobrança não encontrado. Por favor verifique."))},

        // Financial return.
        {"edtTipoBaixa", "btnTipoBaixa",
         fixa(QStringLiteral("select /*PRG #4773*/ codigo_tipo_baixa \"Código\", descricao \"Descrição\" "
                             "from quaro_fin.tipo_baixa"),
              Escrita::Numero),
         [this] { edtTipoBaixaExit(); }},
        {"edtEmpresaLocal", "btnEmpresaLocal", fixa(empresas, Escrita::Numero, Guarda::Botao),
         tipoF("edtEmpresaLocal", "CODIGO_EMPRESA_LOCAL_TIT", {"EMPRESA_LOCAL_TIT"}, {"EMPRESA_LOCAL_TIT"},
               empresaNaoEncontrada,
               buscaEm("EMPRESA_LOCAL_TIT", QStringLiteral("QUARO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                       QStringLiteral("CODIGO_EMPRESA")))},
        {"edtMoeda", "btnMoeda",
         fixa(QStringLiteral("select /*PRG #4773*/ i.Codigo_Indice \"Código\", i.descricao \"Descrição\" "
                             "from quaro_fin.indice i order by i.Codigo_Indice asc"),
              Escrita::Numero, Guarda::Botao),
         tipoF("edtMoeda", "CODIGO_INDICE_TIT", {"DESC_MOEDA_TIT"}, {"DESC_MOEDA_TIT"},
               QT_TR_NOOP("ATENÇÃO! Moeda não encontrada. Por favor verifique."),
               buscaEm("DESC_MOEDA_TIT", QStringLiteral("QUARO_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                       QStringLiteral("CODIGO_INDICE")))},
        {"edtContaContabil", "btnContaContabil", contas(Guarda::Botao, true),
         tipoF("edtContaContabil", "CONTA_CONTABIL_TIT", {"CODIGO_CONTA_CONTABIL_TIT", "DESC_CONTA_CONTABIL_TIT"},
               {"CONTA_CONTABIL_TIT", "CODIGO_CONTA_CONTABIL_TIT", "DESC_CONTA_CONTABIL_TIT"}, contaNaoEncontrada,
               contaReceber)},
        {"edtEspecieCobrancaTit", "btnEspecieCobrancaTit",
         [&] {
             // A lambda called on the spot, so that settings can be changed one at a time within
             // the initializer. The statement function captures nothing, so it does not depend on
             // the locals of this method once the object is returned.
             TPesquisaCampo p{[] { return especiesCobranca(); }};
             p.guarda = Guarda::Botao;
             return p;
         }(),
         tipoF("edtEspecieCobrancaTit", "ID_ESPECIE_COBRANCA_TIT", {"DESC_ESPECIE_COBRANCA_TIT"},
               {"DESC_ESPECIE_COBRANCA_TIT"}, QT_TR_NOOP("ATENÇÃO! Espécie Cobrança não encontrada. Por favor verifique."),
               buscaEm("DESC_ESPECIE_COBRANCA_TIT", QStringLiteral("QUARO_FIN.ESPECIE_COBRANCA"),
                       QStringLiteral("DESCRICAO"), QStringLiteral("ID_ESPECIE_COBRANCA")))},
        {"edtEspecieTitulo", "btnEspecieTitulo", fixa(especiesTitulo, Escrita::Texto, Guarda::Botao),
         tipoF("edtEspecieTitulo", "CODIGO_ESPECIE_TITULO_TIT", {"SEQUENCIAL_ESPECIE_TITULO_TIT", "DESC_ESPECIE_TITULO_TIT"},
               {"SEQUENCIAL_ESPECIE_TITULO_TIT", "DESC_ESPECIE_TITULO_TIT"}, especieNaoEncontrada,
               especieTitulo("SEQUENCIAL_ESPECIE_TITULO_TIT", "DESC_ESPECIE_TITULO_TIT"))},
        {"edtAgenteTitulo", "btnAgenteTit",
         fixa(QStringLiteral("select /*PRG #4773*/ r.codigo_representante \"Código\", r.razao_social \"Razão Social\" "
                             "from quaro_fin.representante r, quaro_ven.v_entidade e where r.id_entidade = e.id_entidade "
                             "order by e.fantasia asc"),
              Escrita::Numero, Guarda::Botao),
         tipoF("edtAgenteTitulo", "CODIGO_REPRESENTANTE_TIT", {"DESC_REPRESENTANTE_TIT"}, {"DESC_REPRESENTANTE_TIT"},
               agenteNaoEncontrado, [=](const QVariant& codigo) {
                   // The lookup is built and called in one expression. Its false result is handed
                   // on, so tipoF clears the name and shows the message for an unknown agent.
                   if (!buscaEm("DESC_REPRESENTANTE_TIT", QStringLiteral("QUARO_FIN.REPRESENTANTE"),
                                QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_REPRESENTANTE"))(codigo))
                       return false;
                   // An inactive agent is rejected from here, before this function returns. The
                   // handler's own message for an unknown agent is therefore not shown as well,
                   // and the name already written stays.
                   agenteAtivo("edtAgenteTitulo", "CODIGO_REPRESENTANTE_TIT");
                   return true;
               })},
        {"edtEmpresaLocalAdto", "btnEmpresaLocalAdto", fixa(empresas, Escrita::Numero, Guarda::Botao),
         tipoF("edtEmpresaLocalAdto", "CODIGO_EMPRESA_LOCAL_ADTO", {"DESC_EMPRESA_LOCAL_ADTO"}, {"DESC_EMPRESA_LOCAL_ADTO"},
               empresaNaoEncontrada,
               buscaEm("DESC_EMPRESA_LOCAL_ADTO", QStringLiteral("QUARO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                       QStringLiteral("CODIGO_EMPRESA")))},
        {"edtEspecieTituloAdto", "btnEspecieTituloAdto", fixa(especiesTitulo, Escrita::Texto, Guarda::Botao),
         tipoF("edtEspecieTituloAdto", "CODIGO_ESPECIE_ADTO", {"SEQUENCIAL_ESPECIE_TITULO_ADTO", "DESC_ESPECIE_ADTO"},
               {"SEQUENCIAL_ESPECIE_TITULO_ADTO", "DESC_ESPECIE_ADTO"}, especieNaoEncontrada,
               especieTitulo("SEQUENCIAL_ESPECIE_TITULO_ADTO", "DESC_ESPECIE_ADTO"))},
        {"edtTipoBaixaAdto", "btnTipoBaixaAdto",
         fixa(QStringLiteral("select /*PRG #4773*/ t.codigo_tipo_baixa \"Código\", t.descricao \"Descrição\" "
                             "from quaro_fin.tipo_baixa t where t.tipo = 'N' order by t.codigo_tipo_baixa asc"),
              Escrita::Numero, Guarda::Botao),
         tipoF("edtTipoBaixaAdto", "CODIGO_TIPO_BAIXA_ADTO", {"DESC_TIPO_BAIXA_ADTO"}, {"DESC_TIPO_BAIXA_ADTO"},
               QT_TR_NOOP("ATENÇÃO! Tipo Baixa não encontrada. Por favor verifique."),
               buscaEm("DESC_TIPO_BAIXA_ADTO", QStringLiteral("QUARO_FIN.TIPO_BAIXA"), QStringLiteral("DESCRICAO"),
                       QStringLiteral("CODIGO_TIPO_BAIXA"), QStringLiteral("TIPO = 'N'")))},
        {"edtContaContabilAdto", "btnContaContabilAdto", contas(Guarda::Botao, false),
         tipoF("edtContaContabilAdto", "CONTA_CONTABIL_ADTO", {"CODIGO_CONTA_CONTABIL_ADTO", "DESC_CONTA_CONTABIL_ADTO"},
               {"CONTA_CONTABIL_ADTO", "CODIGO_CONTA_CONTABIL_ADTO", "DESC_CONTA_CONTABIL_ADTO"}, contaNaoEncontrada,
               contaAdiantamento)},
        {"edtObjetoCustoAdto", "btnObjetoCustoAdto",
         [&] {
             // The condition ativo = 1 is repeated in the lookup of the leave handler, so an
             // inactive cost object is neither offered nor accepted when typed.
             TPesquisaCampo p{[] {
                 return QStringLiteral("select /*PRG #4773*/ codigo_objeto_custo \"Código\", descricao \"Descrição\" "
                                       "from quaro_ger.objeto_custo where ativo = 1 order by descricao");
             }};
             p.guarda = Guarda::Botao;
             p.f3 = false;
             return p;
         }(),
         tipoF("edtObjetoCustoAdto", "CODIGO_OBJETO_CUSTO_ADTO", {"DESC_OBJTO_CUSTO_ADTO"}, {"DESC_OBJTO_CUSTO_ADTO"},
               QT_TR_NOOP("ATENÇÃO! Objeto Custo não encontrado. Por favor verifique."),
               buscaEm("DESC_OBJTO_CUSTO_ADTO", QStringLiteral("QUARO_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                       QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("ATIVO = 1")))},
        {"edtOcorrencia", "btnOcorrencia",
         fixa(QStringLiteral("select /*PRG #4773*/ OP.ID_OCORRENCIA_PAGAR \"Código\", OP.DESCRICAO \"Descrição\" "
                             "from QUARO_FIN.OCORRENCIA_PAGAR OP where OP.TIPO_MODIFICACAO = 'A' order by OP.DESCRICAO asc"),
              Escrita::Numero, Guarda::Botao),
         tipoF("edtOcorrencia", "ID_OCORRENCIA_DEVOLUCAO", {"DESCRICAO_OCORRENCIA_DEVOLUCAO"},
               {"DESCRICAO_OCORRENCIA_DEVOLUCAO"}, QT_TR_NOOP("ATENÇÃO! Ocorrência não encontrada. Por favor verifique."),
               buscaEm("DESCRICAO_OCORRENCIA_DEVOLUCAO", QStringLiteral("QUARO_FIN.OCORRENCIA_PAGAR"),
                       QStringLiteral("DESCRICAO"), QStringLiteral("ID_OCORRENCIA_PAGAR"),
                       QStringLiteral("TIPO_MODIFICACAO = 'A'")))},

        // DIFAL.
        {"Edt_CodigoFornecedorDifal", "SpB_FornecedorDifal",
         [&] {
             TPesquisaCampo p{[] {
                 return QStringLiteral("select /*PRG #4773*/ Razao_Social \"Razão Social\", Codigo_Fornecedor \"Código\" "
                                       "from QUARO_MAT.FORNECEDOR");
             }};
             // Positions count from 1 in the select list: field 2, Codigo_Fornecedor, is what the
             // search returns, and field 1 is Razao_Social. Reordering the columns of the
             // statement means changing these numbers too.
             p.ResultField = 2;
             p.DefaultField = 1;
             p.DefaultOperator = 1;
             p.escrita = Escrita::ComoRetornado;
             return p;
         }(),
         [this] { Edt_CodigoFornecedorDifalExit(); }},
        {"Edt_ContaContabilDifal", "SpB_ContaContabilDifal",
         [&] {
             // Lists accounts of the record's company, unlike contas, which uses the connection's.
             // Inactive accounts are left out of the list, while the leave handler does find them
             // so that it can name the reason for refusing.
             TPesquisaCampo p{[this] {
                 return QStringLiteral("select /*PRG #4773*/ CC.DESCRICAO \"Descrição\", CC.CONTA \"Conta\" "
                                       "from QUARO_FIS.CONTA_CONTABIL CC where CC.ATIVA = 1 and CC.VISIVEL_FINANCEIRO = 1 and ")
                        + filtroContas(QStringLiteral("CC"), numero(EmpresaDoRegistro()));
             }};
             // The account number is the second column of this statement, and both positions point
             // to it. The returned value is the visible number; the leave handler turns it into
             // the stored key.
             p.ResultField = 2;
             p.DefaultField = 2;
             p.DefaultOperator = 1;
             p.escrita = Escrita::ComoRetornado;
             p.focaEdit = false;
             return p;
         }(),
         [this] { Edt_ContaContabilDifalExit(); }},
        {"Edt_CodigoObjetoCustoDifal", "SpB_ObjetoCustoDifal",
         [&] {
             // The restriction depends on the DIFAL account in the record, so it is worked out at
             // each search. Its text begins with " and", so the statement must already have a
             // where clause, and it refers to the table as objeto_custo, so the table must stay
             // without an alias.
             TPesquisaCampo p{[this] {
                 return QStringLiteral("select /*PRG #4773*/ Descricao \"Descrição\", Codigo_Objeto_Custo \"Código\" "
                                       "from QUARO_GER.OBJETO_CUSTO where Ativo = 1")
                        + RestricaoObjetoCustoDifal();
             }};
             p.ResultField = 2;
             p.DefaultField = 1;
             p.DefaultOperator = 1;
             // A cost object chosen in the search is accepted without the link check.
             p.aplica = [this](const QVariant& escolhido) {
                 // The order matters: the record is put into edit state, then the chosen code is
                 // stored, and then the leave handler runs, which reads the code back from the
                 // record and can write its description because the record is now editable.
                 DS_Parametros->edit(true);
                 MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO_DIFAL")).setValue(escolhido);
                 // The search has already applied the account's restriction to its list, so the
                 // second check is switched off. The guard needs a name: an unnamed object would
                 // be destroyed at the end of this line, and the check would be on again before
                 // the handler runs.
                 SemValidarVinculo semVinculo(ValidaObjetoCustoDaContaContabil);
                 Edt_CodigoObjetoCustoDifalExit();
             };
             return p;
         }(),
         [this] { Edt_CodigoObjetoCustoDifalExit(); }},
    };

    // Turns each row into a working field: finds the widgets, builds the coded-field object and
    // registers it under the name of the edit. The forms have to be built before this runs.
    for (Linha& l : linhas) {
        quaro::ui::DBEdit* e = edit(l.edit);
        auto* b = findChild<QAbstractButton*>(QString::fromLatin1(l.botao));
        // A wrong name in the table stops a debug build here, with the edit's name in the message.
        // Q_ASSERT_X is compiled out of release builds, so a changed row should be run once in
        // debug.
        Q_ASSERT_X(e && b, "LigaPesquisas", l.edit);
        // The search settings and the handler are moved in, leaving the row hollow. Its edit name
        // is a plain pointer and is still valid on the next line.
        auto* campo = new TCampoCodificado(e, b, std::move(l.pesquisa), std::move(l.sai), this);
        CamposCodificados.insert(QString::fromLatin1(l.edit), campo);
    }

    // The employee of automatic purchase requests searches through F_PesquisaGlobal (sbPesquisaUserName).
    quaro::lookup::LigaSaida(Compras->DBEUsuarioSolicitacaoAutomatica,
                             [this] { DBEUsuarioSolicitacaoAutomaticaExit(Compras->DBEUsuarioSolicitacaoAutomatica); });
    // F3 clicks the search button instead of calling a search directly, so key and mouse run the
    // same code. This field is outside the table because its search does not work through a
    // statement of its own.
    quaro::lookup::LigaF3(Compras->DBEUsuarioSolicitacaoAutomatica, this, [this] { Compras->sbPesquisaUserName->click(); });
}

// --- special leave handlers ------------------------------------------------------------------------

// Default title species: the description and the stored key follow the visible code, whatever it is.
void TF_Parametros_Materiais_Detalhe::DBEdit6Exit()
{
    // The code is taken as text, the form in which species codes are compared. There is no early
    // return for an empty code: both lookups run, and when they find nothing they empty their
    // columns.
    const QVariant codigo = ValorCampo("CODIGO_ESPECIE").toString();
    PoeCampo("DESCRICAO", BuscaCampo(QStringLiteral("quaro_fin.especie_titulo"), QStringLiteral("descricao"),
                                     QStringLiteral("codigo_especie"), codigo));
    // The description and the stored key come from two reads of the same table by the same code.
    // They must stay paired: a changed code with the old key would save a species other than the
    // one shown.
    PoeCampo("SEQUENCIAL_ESPECIE_DEFAULT",
             BuscaCampo(QStringLiteral("quaro_fin.especie_titulo"), QStringLiteral("sequencial_especie_titulo"),
                        QStringLiteral("codigo_especie"), codigo));
}

// Label layout: an inactive or unknown layout is refused; the description follows the code.
void TF_Parametros_Materiais_Detalhe::DBEdit18Exit()
{
    // The layout check comes first and the description last, so a refused layout leaves the
    // earlier description in place. An empty code skips the check, since no layout is then in use.
    const QVariant codigo = ValorCampo("ID_LAYOUT_ETQ_MATERIAL");
    if (!codigo.isNull() && LayoutAtivo(codigo.toDouble()) == 0)
        Rejeita(MsgKind::Error,
                tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ")
                    .arg(MainTable->fieldByName(QStringLiteral("ID_LAYOUT_ETQ_MATERIAL")).displayText()),
                Geral->DBEdit18, false);
    // An empty code turns into 0 in this conversion, so the lookup runs with id 0 and the
    // description empties when no layout has that id.
    PoeCampo("DESCRICAO_LAYOUT_EXP", BuscaCampo(QStringLiteral("QUARO_VEN.LAYOUT_EXP"), QStringLiteral("DESCRICAO"),
                                                QStringLiteral("ID_LAYOUT_EXP"), qint64(std::llround(codigo.toDouble()))));
}

// Employee responsible for automatic purchase requests.
void TF_Parametros_Materiais_Detalhe::DBEUsuarioSolicitacaoAutomaticaExit(QObject*)
{
    // Checks the employee in stages: empty, not a whole number, unknown, inactive. The first three
    // end the handler before the name is replaced by a found one.
    quaro::ui::DBEdit* edit = Compras->DBEUsuarioSolicitacaoAutomatica;
    const QVariant codigo = ValorCampo("USUARIO_SOLICITACAO_AUTOMATICA");
    if (codigo.isNull()) {
        PoeCampo("NOME_FUNCIONARIO_SOLIC_AUTOM", QVariant());
        return;
    }
    const double valor = codigo.toDouble();
    // The field can hold a fraction while the employee's code cannot: 12.5 differs from its floor,
    // 12, and is refused. The limit of 1e15 lies below 2 to the power 53, about 9.007e15, up to
    // which a double holds whole numbers exactly, so the cast to qint64 further down loses
    // nothing.
    if (valor != std::floor(valor) || std::abs(valor) > 1e15)
        Rejeita(MsgKind::Error, tr("O código informado não é um número inteiro válido: %1").arg(edit->text()), edit, true);
    auto q = NovaQuery({QStringLiteral("select /*PRG #4773*/ Codigo_Funcionario, nome, id_entidade "
                                      "from QUARO_RH.Funcionario where Codigo_Funcionario = :funcionario")});
    q->paramByName(QStringLiteral("funcionario")).setAsInteger(qint64(valor));
    q->open();
    // Shows the message and returns instead of rejecting. The focus is handed back just when the
    // edit has lost it.
    if (q->isEmpty()) {
        quaro::ui::erro(tr("Funcionário Inexistente !"));
        if (!edit->hasFocus()) quaro::lookup::DevolveFoco(edit);
        return;
    }
    // The name is written before the entity is checked, so when the employee is inactive the user
    // sees whom the refusal is about.
    PoeCampo("NOME_FUNCIONARIO_SOLIC_AUTOM", q->fieldByName(QStringLiteral("NOME")).value());
    if (EntidadeAtiva(q->fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat()) == 0)
        Rejeita(MsgKind::Error,
                tr("Atenção! Esse Funcionário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                edit, false);
}

// Write-off type of the return: no message, an unknown code empties the description.
void TF_Parametros_Materiais_Detalhe::edtTipoBaixaExit()
{
    // The code is looked up without a test for null, so an empty one is searched as 0. A lookup
    // that finds nothing clears the description.
    if (!RegistroEditando()) return;
    PoeCampo("TIPO_BAIXA", BuscaCampo(QStringLiteral("QUARO_FIN.TIPO_BAIXA"), QStringLiteral("DESCRICAO"),
                                      QStringLiteral("CODIGO_TIPO_BAIXA"), ValorCampo("CODIGO_BAIXA_DEVOLUCAO").toDouble()));
}

// The receivable-title and advance accounts: an active leaf account of the connection's company.
std::unique_ptr<Query> TF_Parametros_Materiais_Detalhe::LeContaDevolucao(const QVariant& conta, bool adiantamento)
{
    // The cost-center flag is selected for the advance account alone, because contaAdiantamento
    // reads it. A caller that passes false must not ask for that field. Whether the account
    // belongs to the company and is a leaf is decided by filtroContas, here with a parameter in
    // place of a number.
    auto q = NovaQuery({QStringLiteral("select /*PRG #4773*/ codigo_conta_contabil, descricao")
                           + (adiantamento ? QStringLiteral(", possui_centro_custo") : QString())
                           + QStringLiteral(" from quaro_fis.conta_contabil cc where conta = :conta and ativa = 1 and ")
                           + filtroContas(QStringLiteral("cc"), QStringLiteral(":codigo_empresa"))});
    q->paramByName(QStringLiteral("conta")).setAsFloat(conta.toDouble());
    // Set once, although filtroContas writes the parameter twice. The company is that of the
    // connection, as in the search that contas builds.
    q->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(GetEmpresaAtual());
    q->open();
    // The query is handed over open and belongs to the caller, which has to test isEmpty before it
    // reads a field.
    return q;
}

// The advance account decides whether its cost object is fixed, free or absent.
void TF_Parametros_Materiais_Detalhe::ConfiguraObjetoCustoAdto(const QVariant& conta)
{
    // The lateral count yields one row even for an account with no links, so the cross join does
    // not lose the account. The case gives a cost object when exactly one is linked: one link to
    // object 40 gives count 1 and code 40, three links give count 3 and null. The left join then
    // leaves the description null instead of dropping the row. The exists condition demands a
    // commitment whose code equals the account number.
    auto q = NovaQuery({QStringLiteral(
        "select /*PRG #4773*/ c.conta, c.possui_centro_custo, v.possui_objeto_custo, v.codigo_objeto_custo, "
        "c.codigo_conta_contabil, oc.descricao "
        "from quaro_fis.conta_contabil c "
        "cross join lateral (select count(*) possui_objeto_custo, "
        "case when count(*) = 1 then min(o.codigo_objeto_custo) end codigo_objeto_custo "
        "from quaro_fis.conta_contabil_objeto_custo o where o.codigo_conta_contabil = c.codigo_conta_contabil) v "
        "left join quaro_ger.objeto_custo oc on oc.codigo_objeto_custo = v.codigo_objeto_custo "
        "where c.conta = :conta and exists (select 1 from quaro_ger.empenho e where e.codigo_empenho = c.conta)")});
    q->paramByName(QStringLiteral("conta")).setAsFloat(conta.toDouble());
    q->open();
    // PoeCampo drops its writes on a browsed record, so the record is put into edit state before
    // the fields below are set.
    if (!RegistroEditando()) DS_Parametros->edit(true);
    // An account that is not found gives 0 for both figures and so ends in the last branch below,
    // with the cost object emptied and locked.
    const bool achou = !q->isEmpty();
    const double possuiCentro = achou ? q->fieldByName(QStringLiteral("possui_centro_custo")).asFloat() : 0;
    const double possuiObjeto = achou ? q->fieldByName(QStringLiteral("possui_objeto_custo")).asFloat() : 0;
    PoeCampo("POSSUI_CENTRO_CUSTO_ADTO", possuiObjeto);

    auto* edit = findChild<quaro::ui::DBEdit*>(QStringLiteral("edtObjetoCustoAdto"));
    auto* botao = findChild<QAbstractButton*>(QStringLiteral("btnObjetoCustoAdto"));
    // Keeps button, edit, focus and color in step. When locked, the edit leaves the Tab order but
    // can still be clicked, for instance to select its text, and takes the window's background
    // color. When free, it gets a default QColor in place of that gray.
    const auto trava = [&](bool travado) {
        botao->setEnabled(!travado);
        edit->setReadOnly(travado);
        edit->setFocusPolicy(travado ? Qt::ClickFocus : Qt::StrongFocus);
        edit->setColor(travado ? QApplication::palette().color(QPalette::Window) : QColor());
    };
    // With cost center 1 and one linked object there is nothing to choose: the object is filled in
    // and locked. With cost center 1 and three links, or none, the edit is free. With cost center
    // 0 the object is emptied and locked.
    if (possuiCentro == 1 && possuiObjeto == 1) {
        PoeCampo("CODIGO_OBJETO_CUSTO_ADTO", q->fieldByName(QStringLiteral("codigo_objeto_custo")).asFloat());
        PoeCampo("DESC_OBJTO_CUSTO_ADTO", q->fieldByName(QStringLiteral("descricao")).value());
        trava(true);
    } else if (possuiCentro != 0) {
        // The cost object already in the record is kept here; its own leave handler checks a code
        // the user types.
        trava(false);
    } else {
        // Locking alone would leave the cost object of the previous account in the record, to be
        // saved out of the user's reach, so both fields are emptied first.
        PoeCampo("CODIGO_OBJETO_CUSTO_ADTO", QVariant());
        PoeCampo("DESC_OBJTO_CUSTO_ADTO", QVariant());
        trava(true);
    }
}

// DIFAL supplier.
void TF_Parametros_Materiais_Detalhe::Edt_CodigoFornecedorDifalExit()
{
    // On a browsed record neither the lookup nor its message is wanted, so passing through the
    // field costs no database read.
    if (!RegistroEditando()) return;
    const QVariant codigo = ValorCampo("CODIGO_FORNECEDOR_DIFAL");
    if (codigo.isNull()) {
        // Only the supplier's name: the DIFAL account is kept, shown as it is saved.
        PoeCampo("RAZAO_SOCIAL_FORNECEDOR_DIFAL", QVariant());
        return;
    }
    auto q = NovaQuery({QStringLiteral("select /*PRG #4773*/ RAZAO_SOCIAL DESCRICAO from QUARO_MAT.FORNECEDOR "
                                      "where CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR")});
    q->paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(codigo.toDouble());
    q->open();
    // The old name is removed before the rejection, which ends the handler. The typed code stays,
    // so the user can correct it.
    if (q->isEmpty()) {
        PoeCampo("RAZAO_SOCIAL_FORNECEDOR_DIFAL", QVariant());
        Rejeita(MsgKind::Warning, tr("ATENÇÃO! Fornecedor não encontrado."), DIFAL->Edt_CodigoFornecedorDifal, true);
    }
    PoeCampo("RAZAO_SOCIAL_FORNECEDOR_DIFAL", q->fieldByName(QStringLiteral("DESCRICAO")).value());
}

// DIFAL account: typed by its number, saved by its key; an inactive account is found and refused.
void TF_Parametros_Materiais_Detalhe::Edt_ContaContabilDifalExit()
{
    if (!RegistroEditando()) return;
    // Mind the column names: CODIGO_CONTA_CONTABIL_DIFAL holds the number the user types, matched
    // against conta, while CONTA_CONTABIL_DIFAL receives the account's key, codigo_conta_contabil.
    // For the receivable and advance accounts it is the other way round.
    const QVariant conta = ValorCampo("CODIGO_CONTA_CONTABIL_DIFAL");
    if (conta.isNull()) {
        PoeCampo("CONTA_CONTABIL_DIFAL", QVariant());
        PoeCampo("CODIGO_CONTA_CONTABIL_DIFAL", QVariant());
        PoeCampo("DESC_CONTA_CONTABIL_DIFAL", QVariant());
        return;
    }
    // Ativa is selected and not used as a condition, so that an inactive account comes back as a
    // row and can be told apart from one that does not exist. An account not visible to finance,
    // or of an unrelated company, does count as not found.
    auto q = NovaQuery({QStringLiteral("select /*PRG #4773*/ codigo_conta_contabil, Ativa, descricao "
                                      "from quaro_fis.conta_contabil cc where conta = :conta and visivel_financeiro = 1 and ")
                       + filtroContas(QStringLiteral("cc"), QStringLiteral(":codigo_empresa"))});
    q->paramByName(QStringLiteral("conta")).setAsFloat(conta.toDouble());
    // The record's company, as in this field's search. LeContaDevolucao takes the connection's, so
    // the two reads are not interchangeable.
    q->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(double(EmpresaDoRegistro()));
    q->open();
    quaro::ui::DBEdit* edit = DIFAL->Edt_ContaContabilDifal;
    if (q->isEmpty()) {
        // The stored key and the description are emptied and the typed number is left. Without
        // this, the key of the previous account would be saved under a number that was not found.
        PoeCampo("CONTA_CONTABIL_DIFAL", QVariant());
        PoeCampo("DESC_CONTA_CONTABIL_DIFAL", QVariant());
        Rejeita(MsgKind::Warning, tr("ATENÇÃO! Conta Contabil não encontrada!"), edit, true);
    }
    // The refusal comes before both writes below, so the key of an inactive account does not reach
    // the record.
    if (q->fieldByName(QStringLiteral("Ativa")).asFloat() == 0)
        Rejeita(MsgKind::Warning, tr("ATENÇÃO! Conta Contábil Desativada!"), edit, true);
    PoeCampo("CONTA_CONTABIL_DIFAL", q->fieldByName(QStringLiteral("codigo_conta_contabil")).asFloat());
    PoeCampo("DESC_CONTA_CONTABIL_DIFAL", q->fieldByName(QStringLiteral("descricao")).value());
}

// Under a unified chart, a DIFAL account that takes a cost center and has linked cost objects
// admits only those: the condition on QUARO_GER.OBJETO_CUSTO, or nothing.
QString TF_Parametros_Materiais_Detalhe::RestricaoObjetoCustoDifal()
{
    // Without a unified chart the links between accounts and cost objects do not restrict the
    // choice. An empty result means no restriction, and callers append it as it is.
    if (plano_contas_unificado != 1) return {};
    // Reads, for the account now in the record, whether it takes a cost center and how many cost
    // objects are linked to it. The company filter goes in as a number and the account as a
    // parameter.
    auto q = NovaQuery({QStringLiteral("select /*PRG #4773*/ CC.POSSUI_CENTRO_CUSTO, CC.CODIGO_CONTA_CONTABIL, "
                                      "(select count(*) from quaro_fis.conta_contabil_objeto_custo V "
                                      "where V.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) VINCULADOS "
                                      "from QUARO_FIS.CONTA_CONTABIL CC where CC.ATIVA = 1 and CC.VISIVEL_FINANCEIRO = 1 and ")
                       + filtroContas(QStringLiteral("CC"), numero(EmpresaDoRegistro()))
                       + QStringLiteral(" and CC.CONTA = :CONTA")});
    // This column holds the visible account number, hence the comparison with CC.CONTA. With no
    // account typed the value becomes 0, and if no account has that number the restriction stays
    // empty.
    q->paramByName(QStringLiteral("CONTA")).setAsFloat(ValorCampo("CODIGO_CONTA_CONTABIL_DIFAL").toDouble());
    q->open();
    // The emptiness test stands first because the fields on its right need a row. An account with
    // a cost center but no linked objects is left unrestricted; an exists condition would then
    // refuse each cost object.
    if (q->isEmpty() || q->fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asFloat() != 1
        || q->fieldByName(QStringLiteral("VINCULADOS")).asFloat() == 0)
        return {};
    // For an account with key 512 the text reads " and exists (select 1 ... where
    // V.CODIGO_CONTA_CONTABIL = 512 and ...)". It starts with " and" so that it can follow an
    // existing where clause. It names the outer table as objeto_custo, and an alias in the outer
    // statement would hide that name.
    return QStringLiteral(" and exists (select 1 from quaro_fis.conta_contabil_objeto_custo V "
                          "where V.CODIGO_CONTA_CONTABIL = %1 and V.CODIGO_OBJETO_CUSTO = objeto_custo.codigo_objeto_custo)")
        .arg(numero(q->fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).asInteger()));
}

// DIFAL cost object, checked whatever the record's state.
void TF_Parametros_Materiais_Detalhe::Edt_CodigoObjetoCustoDifalExit()
{
    // No test of the record's state here: an unknown, inactive or unlinked cost object is refused
    // even on a browsed record, while PoeCampo keeps the description writes to an edited one.
    const QVariant codigo = ValorCampo("CODIGO_OBJETO_CUSTO_DIFAL");
    if (codigo.isNull()) {
        PoeCampo("DESCRICAO_OBJETO_CUSTO_DIFAL", QVariant());
        return;
    }
    // With the flag on, a cost object not linked to the account returns no row and is reported as
    // not found, like a code that does not exist. With it off, as after a choice in the search,
    // just existence and the active flag are checked.
    auto q = NovaQuery({QStringLiteral("select /*PRG #4773*/ ATIVO, DESCRICAO from QUARO_GER.OBJETO_CUSTO "
                                      "where CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO")
                       + (ValidaObjetoCustoDaContaContabil ? RestricaoObjetoCustoDifal() : QString())});
    q->paramByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setAsFloat(codigo.toDouble());
    q->open();
    quaro::ui::DBEdit* edit = DIFAL->Edt_CodigoObjetoCustoDifal;
    // The description is emptied first, since the rejection ends the handler; the code itself
    // remains in the edit.
    if (q->isEmpty()) {
        PoeCampo("DESCRICAO_OBJETO_CUSTO_DIFAL", QVariant());
        Rejeita(MsgKind::Warning, tr("ATENÇÃO! Objeto de Custo não encontrado."), edit, true);
    }
    // ATIVO is read as a value and not put in the where clause, which gives an inactive cost
    // object its own message. Its refusal leaves the previous description untouched.
    if (q->fieldByName(QStringLiteral("ATIVO")).asFloat() == 0)
        Rejeita(MsgKind::Warning, tr("Objeto de Custo não esta Ativo!!"), edit, true);
    PoeCampo("DESCRICAO_OBJETO_CUSTO_DIFAL", q->fieldByName(QStringLiteral("DESCRICAO")).value());
}

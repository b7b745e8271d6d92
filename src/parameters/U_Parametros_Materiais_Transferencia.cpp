/*
 * Copies the materials parameters of one company to another, straight from the database or through
 * a JSON file. A Conjunto carries the record's columns, the installation's configuration columns
 * and four companion lists; Le fills it from the database, LeArquivo from a file, ParaArquivo
 * turns it into a file and Compara sets two of them side by side. Copia works on its own copy of
 * the source: Resolve first turns codes into the target's keys, and the configuration row, the
 * record and the lists are then written in one transaction. Settings are picked by the strings of
 * TCatalogoHistorico::chave, the same in Compara, Resolve and Copia. LinhaDeComando runs these
 * steps without a dialog and turns the outcome into an exit code.
 */
#include "parameters/U_Parametros_Materiais_Transferencia.h"

#include "parameters/U_Parametros_Materiais_Consistencia.h"
#include "parameters/U_Parametros_Materiais_Dados.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "parameters/U_Parametros_Materiais_Regras.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/TransactionGuard.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Guard.h"
#include "session/U_Rotinas_Sessao.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimeZone>
#include <QWidget>
#include <cmath>
#include <memory>
#include <optional>

using quaro::db::Field;
using quaro::db::Query;

namespace transferencia_parametros {

namespace {

// Translation context for texts chosen at run time, the reasons kept in kRestricoes. Calls with
// literal texts repeat the context as a literal because Qt's string extraction reads literals, not
// variables. The rules' own class of this name is written with its namespace in Copia.
const char* const Contexto = "TransferenciaParametros";

// Written as "formato" by ParaArquivo and compared exactly by LeArquivo for every format version,
// so a change here makes the files already exported unreadable.
const QString kFormato = QStringLiteral("quaro.parametros_suprimentos");

// The file's names of the companion lists.
const QHash<QString, QString>& nomesDasListas()
{
    // These names are part of the file format. LeArquivo accepts a file that lacks a list, so
    // renaming one here would make older files lose that list without any message.
    static const QHash<QString, QString> nomes{{ListaParticipantes, QStringLiteral("participantes")},
                                               {ListaUsuarios, QStringLiteral("usuarios")},
                                               {ListaCodBarras, QStringLiteral("materiais_codigo_barras")},
                                               {ListaBrc, QStringLiteral("linhas_brc")}};
    return nomes;
}

// Gives a closed query on the "Data_Base" connection, owned by the caller, who sets the parameters
// and opens it. Resolve passes an empty text and sets the statement once it has built it.
std::unique_ptr<Query> consulta(const QString& sql)
{
    auto q = std::make_unique<Query>();
    q->setDatabaseName(QStringLiteral("Data_Base"));
    q->setSql(sql);
    return q;
}

// One text form for any JSON value, so values from the database, the history and a file can be
// compared. Null and absent both give an empty text, true gives "1", 12.50 gives "12.5", and an
// object or array gives its compact JSON. Fifteen significant digits keep whole numbers below 1e15
// exact and free of an exponent.
QString textoJson(const QJsonValue& v)
{
    if (v.isNull() || v.isUndefined()) return {};
    if (v.isString()) return v.toString();
    if (v.isBool()) return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (v.isDouble()) return QString::number(v.toDouble(), 'g', 15);
    return QString::fromUtf8(QJsonDocument(v.isObject() ? QJsonDocument(v.toObject()) : QJsonDocument(v.toArray())).toJson(QJsonDocument::Compact));
}

// The key of a list row: what tells its rows apart in one company.
QString chaveDaLinha(const QString& lista, const QJsonObject& o)
{
    const auto t = [&](const char* c) { return textoJson(o.value(QLatin1String(c))); };
    // Two fixed decimals make the key independent of how the number was written: a range of 100 to
    // 500.5 gets the key "100.00/500.50" whether its ends came as numbers or as texts.
    const auto n = [&](const char* c) {
        const double v = o.value(QLatin1String(c)).toVariant().toDouble();
        return QString::number(v, 'f', 2);
    };
    if (lista == ListaParticipantes) return n("valor_inicial") + QLatin1Char('/') + n("valor_final");
    if (lista == ListaUsuarios) return t("usuario");
    if (lista == ListaCodBarras) return t("codigo_material");
    // The BRC key, such as "3/12" for family 3 and group 12, is also built inside the SQL of
    // Resolve to find groups the target lacks. The two forms must stay the same.
    return t("codigo_familia") + QLatin1Char('/') + t("codigo_grupo");
}

// Compares values by meaning, from the cheapest test to the dearest: same text, then both numbers,
// then both ISO dates. So "10" equals "10.0", and "2024-01-05" equals "2024-01-05T00:00:00". An
// empty text is not a number, so it differs from "0".
bool mesmoValor(const QString& a, const QString& b)
{
    if (a == b) return true;
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    if (okA && okB) return x == y;
    const QDateTime da = QDateTime::fromString(a, Qt::ISODate), db = QDateTime::fromString(b, Qt::ISODate);
    return da.isValid() && db.isValid() && da == db;
}

bool mesmaLinha(const QJsonObject& a, const QJsonObject& b)
{
    // The fields of both rows are joined, so one that just one side has is compared too. An absent
    // field and a null one both read as empty text and count as equal.
    QSet<QString> chaves;
    for (const QString& k : a.keys()) chaves.insert(k);
    for (const QString& k : b.keys()) chaves.insert(k);
    // A BRC row names its product line by the installation's key, a file's by the line's code:
    // the code is compared when one side has no key.
    const bool porChave = a.contains(QLatin1String("sequencial_linha")) && b.contains(QLatin1String("sequencial_linha"));
    for (const QString& k : chaves) {
        // With keys on both sides the product line's code is left out of the comparison; otherwise
        // the key is left out. A row read from a file gets its key in Resolve, and from then on is
        // compared by key.
        if (k == QLatin1String(porChave ? "codigo_linha" : "sequencial_linha")) continue;
        if (!mesmoValor(textoJson(a.value(k)), textoJson(b.value(k)))) return false;
    }
    return true;
}

// The column list of the editor's insert statement: the columns the save writes.
QStringList colunasDaInsercao()
{
    const QString texto = TParametros_Materiais_Dados::SqlInsere().join(QLatin1Char(' '));
    // Takes the text between the first opening parenthesis and the next closing one. This relies
    // on the insert statement naming its columns in its first parentheses, with no parenthesis
    // inside that list.
    const qsizetype de = texto.indexOf(QLatin1Char('(')), ate = texto.indexOf(QLatin1Char(')'), de);
    QStringList out;
    for (const QString& c : texto.mid(de + 1, ate - de - 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << c.trimmed().toUpper();
    return out;
}

} // namespace

const QStringList& Listas()
{
    // This order is followed when the lists are written to a file, read from one and shown in a
    // comparison.
    static const QStringList listas{ListaParticipantes, ListaUsuarios, ListaCodBarras, ListaBrc};
    return listas;
}

const QStringList& ColunasDoRegistro()
{
    // Built once, from the insert statement, so a column added to the save is copied, exported and
    // accepted from files without a change here. The columns taken out below are not copied to the
    // target, nor written to a file or accepted from one. Le still reads the record's key, but
    // apart from the settings.
    static const QStringList colunas = [] {
        QStringList c = colunasDaInsercao();
        for (const char* fora : {"ID_PARAMETRO_MATERIAIS", "CODIGO_EMPRESA", "NUMERO_JOB_PRAZO_ENTREGA", "NUMERO_JOB_RESERVA",
                                 "SENHA_INVOICECARE", "VERSAO_REGISTRO"})
            c.removeAll(QLatin1String(fora));
        return c;
    }();
    return colunas;
}

const QStringList& ColunasDaConfiguracao()
{
    // These columns belong to quaro.config_quaro, which is read and written without a company, so
    // copying one of them changes the setting for the whole installation and not just for the
    // target company.
    static const QStringList colunas{QStringLiteral("FAIXA_NUMERICA_ATIVAR"),
                                     QStringLiteral("FAIXA_NUMERICA_SUPRIMENTO_INI"),
                                     QStringLiteral("FAIXA_NUMERICA_SUPRIMENTO_FIM"),
                                     QStringLiteral("FAIXA_NUMERICA_PRODUTO_INI"),
                                     QStringLiteral("FAIXA_NUMERICA_PRODUTO_FIM"),
                                     QStringLiteral("FAIXA_NUMERICA_SERVICO_INI"),
                                     QStringLiteral("FAIXA_NUMERICA_SERVICO_FIM")};
    return colunas;
}

QSet<QString> TodasAsEscolhas(const Conjunto& conjunto)
{
    // Chooses what the set holds and nothing else. A list present but empty is chosen, and Copia
    // then removes the target's rows of participants, users or barcode materials; a list that is
    // absent, as in a file of the first format, is not chosen and stays as it is in the target.
    QSet<QString> out;
    for (auto it = conjunto.registro.cbegin(); it != conjunto.registro.cend(); ++it)
        out.insert(TCatalogoHistorico::chave(TabelaRegistro, it.key()));
    for (auto it = conjunto.configuracao.cbegin(); it != conjunto.configuracao.cend(); ++it)
        out.insert(TCatalogoHistorico::chave(TabelaConfiguracao, it.key()));
    for (auto it = conjunto.listas.cbegin(); it != conjunto.listas.cend(); ++it)
        out.insert(TCatalogoHistorico::chave(it.key(), {}));
    return out;
}

// ---------------------------------------------------------------------------------------------
// Reading from the database
// ---------------------------------------------------------------------------------------------

QMap<QString, Conjunto> Le(const QList<QVariant>& empresas)
{
    // Values as the history writes them: each column's JSON (to_jsonb), so both show alike.
    QStringList colunas;
    // The quoted alias keeps the name in upper case. PostgreSQL folds unquoted names to lower
    // case, and the lookups by column name in the JSON below would then find nothing.
    for (const QString& c : ColunasDoRegistro()) colunas << QStringLiteral("p.%1 AS \"%1\"").arg(c);
    colunas << QStringLiteral("p.ID_PARAMETRO_MATERIAIS AS \"ID_PARAMETRO_MATERIAIS\"");
    QStringList configuracao;
    for (const QString& c : ColunasDaConfiguracao()) configuracao << QStringLiteral("c.%1 AS \"%1\"").arg(c);
    // The BRC list is the groups the editor's list shows for the company.
    QString brc = TF_Parametros_Materiais_Detalhe::SqlMateriaisBRC().join(QLatin1Char(' '));
    // The editor's statement expects one company as a parameter. Here it becomes a subquery of the
    // outer select, so the parameter gives way to the company of the current outer row.
    brc.replace(QStringLiteral(":codigo_empresa"), QStringLiteral("e.codigo_empresa"));

    // One statement brings everything for all the companies asked for, one row per company. A
    // company the login may not see is filtered out and is simply missing from the result. The
    // coalesce to '[]' makes an empty list arrive as an empty array and not as null. The three
    // fragments go in through a single arg call, so a percent sign inside one of them is not taken
    // for a placeholder.
    const QString sql = QStringLiteral(
        "select e.codigo_empresa::text, e.razao_social,"
        " (select to_jsonb(r)::text from (select %1 from quaro_mat.parametro_materiais p"
        "   where p.codigo_empresa = e.codigo_empresa) r) registro,"
        " (select coalesce(jsonb_agg(jsonb_build_object('valor_inicial', x.valor_inicial, 'valor_final', x.valor_final,"
        "   'quantidade_participante', x.quantidade_participante) order by x.valor_inicial, x.valor_final), '[]')::text"
        "   from quaro_mat.parametro_cotacao_participante x join quaro_mat.parametro_materiais p"
        "     on p.id_parametro_materiais = x.id_parametro_materiais where p.codigo_empresa = e.codigo_empresa) participantes,"
        " (select coalesce(jsonb_agg(jsonb_build_object('usuario', u.usuario) order by u.usuario), '[]')::text"
        "   from quaro_mat.parametro_materiais_usuario_cp u where u.codigo_empresa = e.codigo_empresa) usuarios,"
        " (select coalesce(jsonb_agg(jsonb_build_object('codigo_material', s.codigo_material,"
        "   'tipo_codigo_barra', s.tipo_codigo_barra) order by s.codigo_material), '[]')::text"
        "   from quaro_mat.material_saida_codbarras s where s.codigo_empresa = e.codigo_empresa) codbarras,"
        " (select coalesce(jsonb_agg(jsonb_build_object('codigo_familia', b.codigo_familia, 'codigo_grupo', b.codigo_grupo,"
        "   'sequencial_linha', b.sequencial_linha, 'codigo_linha', b.codigo_linha)"
        "   order by b.codigo_familia, b.codigo_grupo), '[]')::text from (%2) b) brc,"
        " (select to_jsonb(c)::text from (select %3 from quaro.config_quaro c) c) configuracao,"
        " (select c.nome_instalacao from quaro.config_quaro c) instalacao,"
        " session_user::text usuario"
        " from quaro_fis.empresa e"
        " where e.codigo_empresa::text = any(string_to_array(:EMPRESAS, ','))"
        "   and quaro.permissao_empresa(e.codigo_empresa) = 1")
                            .arg(colunas.join(QStringLiteral(", ")), brc, configuracao.join(QStringLiteral(", ")));
    QStringList codigos;
    // The codes are compared as text, so 12.0 has to travel as "12"; another spelling would match
    // no company.
    for (const QVariant& e : empresas) codigos << QString::number(e.toDouble(), 'g', 15);
    auto q = consulta(sql);
    q->paramByName(QStringLiteral("EMPRESAS")).setAsString(codigos.join(QLatin1Char(',')));
    q->open();
    q->fetchAll();

    QMap<QString, Conjunto> out;
    for (int r = 0; r < q->fetchedCount(); ++r) {
        // The numbers used from here on are positions in the select above: 0 code, 1 name, 2
        // record, 3 to 6 the lists, 7 configuration, 8 installation, 9 user. A column added in the
        // middle of the select shifts them.
        const auto json = [&](int f) { return QJsonDocument::fromJson(q->valueAt(r, f).toString().toUtf8()); };
        Conjunto c;
        c.empresa = q->valueAt(r, 0).toString();
        c.razaoSocial = q->valueAt(r, 1).toString();
        c.instalacao = q->valueAt(r, 8).toString();
        c.usuario = q->valueAt(r, 9).toString();
        const QJsonObject registro = json(2).object();
        // A company without a parameter record gives a null here, which reads as an empty object.
        // The set then has no record columns at all, while its lists and configuration are still
        // filled.
        c.temRegistro = !registro.isEmpty();
        if (c.temRegistro) {
            for (const QString& coluna : ColunasDoRegistro()) {
                const QJsonValue v = registro.value(coluna);
                // A null column is kept as an entry with a null value. Compara and Copia tell it
                // from a column that is absent: a null clears the target's value, an absent column
                // leaves it alone.
                c.registro.insert(coluna, v.isNull() || v.isUndefined() ? QVariant() : QVariant(textoJson(v)));
            }
            c.idRegistro = textoJson(registro.value(QLatin1String("ID_PARAMETRO_MATERIAIS")));
        }
        const QJsonObject config = json(7).object();
        for (const QString& coluna : ColunasDaConfiguracao()) {
            const QJsonValue v = config.value(coluna);
            c.configuracao.insert(coluna, v.isNull() || v.isUndefined() ? QVariant() : QVariant(textoJson(v)));
        }
        const std::pair<QString, int> listas[] = {{ListaParticipantes, 3}, {ListaUsuarios, 4}, {ListaCodBarras, 5}, {ListaBrc, 6}};
        for (const auto& [lista, campo] : listas) {
            // Taking the reference creates the entry even when the company has no rows, so an
            // empty list counts as present in TodasAsEscolhas and in an exported file.
            QMap<QString, QJsonObject>& linhas = c.listas[lista];
            for (const QJsonValue& v : json(campo).array()) linhas.insert(chaveDaLinha(lista, v.toObject()), v.toObject());
        }
        // The map is keyed by the company's code as the database writes it in text; LinhaDeComando
        // looks its company up under that form.
        out.insert(c.empresa.toString(), c);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------------------------

namespace {

// Sorts columns by their PostgreSQL type name. These types travel in the file as JSON numbers;
// dates and everything else travel as texts. valorJson and valorDoArquivo both ask here, so a type
// added to the list changes what is written and what is accepted at once.
bool numerico(const QString& tipo)
{
    return tipo == QLatin1String("numeric") || tipo.startsWith(QLatin1String("double")) || tipo == QLatin1String("integer")
           || tipo == QLatin1String("bigint") || tipo == QLatin1String("smallint");
}
bool data(const QString& tipo) { return tipo.startsWith(QLatin1String("timestamp")) || tipo == QLatin1String("date"); }

// The counterpart of valorDoArquivo: "12.5" in a numeric column is written as the number 12.5, a
// date or a text as a string, and null stays null.
QJsonValue valorJson(const QVariant& v, const QString& tipo)
{
    if (v.isNull()) return QJsonValue::Null;
    if (numerico(tipo)) return v.toString().toDouble();
    return v.toString();
}

// Descriptions of every code a set names (and of its list rows): one statement.
void carregaCodigos(const QList<const Conjunto*>& conjuntos, TCatalogoHistorico& catalogo)
{
    // Has the catalogue load its descriptions by handing it the values as if they were changes in
    // the history. It must run before the catalogue is asked for codes or texts, as ParaArquivo
    // and Compara do. Null values and columns that refer to no other table are left out, and so
    // are the participants and users, whose rows hold no code to describe.
    QList<TAlteracaoHistorico> alteracoes;
    for (const Conjunto* c : conjuntos) {
        for (auto it = c->registro.cbegin(); it != c->registro.cend(); ++it)
            if (!it.value().isNull() && !catalogo.referencia(TabelaRegistro, it.key()).isEmpty())
                alteracoes.append({TabelaRegistro, {}, it.key(), it.value().toString(), {}, false});
        for (const QJsonObject& o : c->listas.value(ListaCodBarras))
            alteracoes.append({ListaCodBarras, textoJson(o.value(QLatin1String("codigo_material"))), {},
                               QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)), {}, false});
        for (const QJsonObject& o : c->listas.value(ListaBrc))
            alteracoes.append({ListaBrc, chaveDaLinha(ListaBrc, o), QStringLiteral("SEQUENCIAL_LINHA"),
                               textoJson(o.value(QLatin1String("sequencial_linha"))), {}, false});
    }
    catalogo.carregaDescricoes(alteracoes);
}

const QRegularExpression& dataIso()
{
    // The accepted shapes are a date alone, or a date with hours and minutes, optional seconds and
    // an optional fraction, joined by T or a space. A time zone at the end does not match.
    static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}([T ]\\d{2}:\\d{2}(:\\d{2}(\\.\\d+)?)?)?$"));
    return re;
}

// Longest text accepted for one setting of a file; a longer one is refused and not cut, so no
// value reaches the database shortened.
constexpr int MaximoTexto = 4000;
// Limit for one list of a file, tested before any of its rows is read.
constexpr int MaximoLinhas = 200000;

// Ends the reading by throwing ErroArquivo. Since it does not return, the checks below need no
// else branch: the code after a check can rely on what it tested.
[[noreturn]] void recusa(const QString& texto) { throw ErroArquivo(texto); }

// A value of the file for a column of type `tipo`, as the history writes it; refuses what does not fit.
QVariant valorDoArquivo(const QJsonValue& v, const QString& tipo, const QString& coluna)
{
    if (v.isNull() || v.isUndefined()) return {};
    if (numerico(tipo)) {
        // A numeric column takes a JSON number and not a number in quotes. The limit keeps whole
        // numbers within the fifteen digits written below: 999999999999999 passes,
        // 1000000000000000 is refused.
        if (!v.isDouble() || !std::isfinite(v.toDouble()) || std::fabs(v.toDouble()) >= 1e15)
            recusa(QCoreApplication::translate("TransferenciaParametros", "O valor de %1 no arquivo não é um número válido.").arg(coluna));
        return QString::number(v.toDouble(), 'g', 15);
    }
    if (!v.isString()) recusa(QCoreApplication::translate("TransferenciaParametros", "O valor de %1 no arquivo não é um texto.").arg(coluna));
    const QString t = v.toString();
    if (t.size() > MaximoTexto) recusa(QCoreApplication::translate("TransferenciaParametros", "O valor de %1 no arquivo passa de %2 caracteres.").arg(coluna).arg(MaximoTexto));
    if (data(tipo)) {
        // For the test, a space before the time becomes T and a fraction is cut: "2024-01-05
        // 10:30:00.25" is tried as "2024-01-05T10:30:00". The day has to exist too: "2024-02-30"
        // has the right shape and is still refused. The value returned is the text as it came.
        if (!dataIso().match(t).hasMatch() || !QDateTime::fromString(t.left(19).replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODate).isValid())
            if (!QDate::fromString(t, Qt::ISODate).isValid()) recusa(QCoreApplication::translate("TransferenciaParametros", "O valor de %1 no arquivo não é uma data válida.").arg(coluna));
        return t;
    }
    return t;
}

// Reads a number that the row must have: an absent, null or quoted value is refused, unlike a
// setting's value, which may be null. With `inteiro` a fraction is refused as well, so 3.0 passes
// and 3.5 does not.
double numeroDaLinha(const QJsonObject& o, const char* campo, const QString& lista, bool inteiro)
{
    const QJsonValue v = o.value(QLatin1String(campo));
    if (!v.isDouble() || !std::isfinite(v.toDouble()) || std::fabs(v.toDouble()) >= 1e15
        || (inteiro && v.toDouble() != std::floor(v.toDouble())))
        recusa(QCoreApplication::translate("TransferenciaParametros", "Uma linha da lista %1 no arquivo não tem um número válido em %2.").arg(lista, QLatin1String(campo)));
    return v.toDouble();
}

// Reads one companion list into the set. Each row is rebuilt from the fields known here, so extra
// fields of the file, such as the description ParaArquivo adds for the reader, are dropped.
void leLista(Conjunto& c, const QString& lista, const QJsonValue& valor)
{
    const QString nome = nomesDasListas().value(lista);
    // No entry is made for a missing list, so it is not among the choices and the target's list is
    // left alone. An empty array goes on and makes an entry, which stands for a list without rows.
    if (valor.isUndefined() || valor.isNull()) return;
    if (!valor.isArray()) recusa(QCoreApplication::translate("TransferenciaParametros", "A lista %1 do arquivo não é uma lista.").arg(nome));
    const QJsonArray linhas = valor.toArray();
    if (linhas.size() > MaximoLinhas) recusa(QCoreApplication::translate("TransferenciaParametros", "A lista %1 do arquivo tem mais de %2 linhas.").arg(nome).arg(MaximoLinhas));
    QMap<QString, QJsonObject>& destino = c.listas[lista];
    for (const QJsonValue& l : linhas) {
        if (!l.isObject()) recusa(QCoreApplication::translate("TransferenciaParametros", "Uma linha da lista %1 do arquivo não é um objeto.").arg(nome));
        const QJsonObject o = l.toObject();
        QJsonObject linha;
        if (lista == ListaParticipantes) {
            const double vi = numeroDaLinha(o, "valor_inicial", nome, false);
            const double vf = numeroDaLinha(o, "valor_final", nome, false);
            const double q = numeroDaLinha(o, "quantidade_participante", nome, true);
            // The end must be above the start, so a range of a single value, such as 100 to 100,
            // is refused too.
            if (vf <= vi) recusa(QCoreApplication::translate("TransferenciaParametros", "Valor final deve ser maior que o valor inicial.") + QStringLiteral(" (%1)").arg(nome));
            for (const QJsonObject& outra : std::as_const(destino)) {
                const double oi = outra.value(QLatin1String("valor_inicial")).toDouble(), of = outra.value(QLatin1String("valor_final")).toDouble();
                // Both ends belong to a range, so two ranges that merely touch overlap. With 0 to
                // 100 already read, 100 to 200 is refused, because 100 <= 100 and 0 <= 200; 100.01
                // to 200 passes, because 100.01 <= 100 is false.
                if (vi <= of && oi <= vf)
                    recusa(QCoreApplication::translate("TransferenciaParametros", "As faixas de participantes do arquivo se sobrepõem: %1 a %2 e %3 a %4.")
                               .arg(oi).arg(of).arg(vi).arg(vf));
            }
            linha = {{QStringLiteral("valor_inicial"), vi}, {QStringLiteral("valor_final"), vf},
                     {QStringLiteral("quantidade_participante"), q}};
        } else if (lista == ListaUsuarios) {
            const QJsonValue u = o.value(QLatin1String("usuario"));
            // The name is trimmed just for the blank test and is stored as it came, because
            // Resolve compares it exactly with the target's user names.
            if (!u.isString() || u.toString().trimmed().isEmpty() || u.toString().size() > 128)
                recusa(QCoreApplication::translate("TransferenciaParametros", "Uma linha da lista %1 do arquivo não tem um usuário válido.").arg(nome));
            linha = {{QStringLiteral("usuario"), u.toString()}};
        } else if (lista == ListaCodBarras) {
            const double material = numeroDaLinha(o, "codigo_material", nome, true);
            const double tipo = numeroDaLinha(o, "tipo_codigo_barra", nome, true);
            if (tipo != 0 && tipo != 1) recusa(QCoreApplication::translate("TransferenciaParametros", "Uma linha da lista %1 do arquivo tem um tipo de código de barras inválido.").arg(nome));
            linha = {{QStringLiteral("codigo_material"), material}, {QStringLiteral("tipo_codigo_barra"), tipo}};
        } else {
            const double familia = numeroDaLinha(o, "codigo_familia", nome, true);
            const double grupo = numeroDaLinha(o, "codigo_grupo", nome, true);
            const QJsonValue codigo = o.value(QLatin1String("codigo_linha"));
            // The product line's code may come as a text or as a number and is kept as text either
            // way, since Resolve compares it as text. Null is accepted and stands for a group
            // without a product line.
            if (!(codigo.isNull() || codigo.isUndefined() || codigo.isString() || codigo.isDouble())
                || textoJson(codigo).size() > 100)
                recusa(QCoreApplication::translate("TransferenciaParametros", "Uma linha da lista %1 do arquivo tem uma linha de produto inválida.").arg(nome));
            linha = {{QStringLiteral("codigo_familia"), familia}, {QStringLiteral("codigo_grupo"), grupo},
                     {QStringLiteral("codigo_linha"), codigo.isUndefined() ? QJsonValue(QJsonValue::Null) : QJsonValue(textoJson(codigo))}};
            // An empty code becomes null as well, so there is one form for a group without a line
            // and Resolve does not look for a line with an empty code.
            if (textoJson(codigo).isEmpty()) linha.insert(QStringLiteral("codigo_linha"), QJsonValue::Null);
        }
        const QString chave = chaveDaLinha(lista, linha);
        // Without this test the second row would silently replace the first in the map. The key of
        // a barcode material is the material alone, so the same material with two kinds of code is
        // refused too.
        if (destino.contains(chave)) recusa(QCoreApplication::translate("TransferenciaParametros", "A lista %1 do arquivo repete a linha %2.").arg(nome, chave));
        destino.insert(chave, linha);
    }
}

// Puts one setting of the file into the set. Names are matched exactly against the columns that
// may be copied, so a file cannot bring any other column; the first format's names are put in
// upper case before they get here. Names that are not recognised are cut to 60 characters in the
// message.
void poeValor(Conjunto& c, const QString& tabela, const QString& coluna, const QJsonValue& valor, const QJsonValue& codigo,
              const TCatalogoHistorico& catalogo)
{
    const bool doRegistro = tabela == TabelaRegistro;
    const QStringList& permitidas = doRegistro ? ColunasDoRegistro() : ColunasDaConfiguracao();
    if (tabela != TabelaRegistro && tabela != TabelaConfiguracao) recusa(QCoreApplication::translate("TransferenciaParametros", "O arquivo traz a tabela desconhecida %1.").arg(tabela.left(60)));
    if (!permitidas.contains(coluna)) recusa(QCoreApplication::translate("TransferenciaParametros", "O arquivo traz a configuração desconhecida %1.").arg(coluna.left(60)));
    QMap<QString, QVariant>& destino = doRegistro ? c.registro : c.configuracao;
    if (destino.contains(coluna)) recusa(QCoreApplication::translate("TransferenciaParametros", "O arquivo traz a configuração %1 mais de uma vez.").arg(coluna));
    // The column's type comes from the catalogue and not from the file, so the same JSON value may
    // be accepted for one column and refused for another.
    destino.insert(coluna, valorDoArquivo(valor, catalogo.tipo(tabela, coluna), coluna));
    if (!codigo.isUndefined() && !codigo.isNull()) {
        if (!(codigo.isString() || codigo.isDouble()) || textoJson(codigo).size() > 200)
            recusa(QCoreApplication::translate("TransferenciaParametros", "O código de %1 no arquivo é inválido.").arg(coluna));
        // A code is kept just for record columns that refer to another table. Resolve then
        // searches by this code instead of by the key in the value, because the key belongs to the
        // installation that wrote the file.
        if (doRegistro && !catalogo.referencia(tabela, coluna).isEmpty()) c.codigos.insert(coluna, textoJson(codigo));
    }
}

} // namespace

QByteArray ParaArquivo(const Conjunto& conjunto, TCatalogoHistorico& catalogo)
{
    // The loop below asks the catalogue for codes and descriptions, so they are loaded first.
    carregaCodigos({&conjunto}, catalogo);
    QJsonArray configuracoes;
    // Writes one entry of "configuracoes". Caption and description are there for a person reading
    // the file; LeArquivo goes by table, column, value and code.
    const auto poe = [&](const QString& tabela, const QString& coluna, const QVariant& valor) {
        QJsonObject o{{QStringLiteral("tabela"), tabela},
                      {QStringLiteral("coluna"), coluna},
                      {QStringLiteral("legenda"), catalogo.legenda(tabela, coluna, {})},
                      {QStringLiteral("valor"), valorJson(valor, catalogo.tipo(tabela, coluna))}};
        const QString referencia = catalogo.referencia(tabela, coluna);
        // A setting that points at another table carries its code next to the stored key. The key
        // has no meaning in another installation, while the code can be looked up there.
        if (!referencia.isEmpty() && !valor.isNull()) {
            const auto [codigo, descricao] = catalogo.codigoEDescricao(referencia, valor.toString());
            o.insert(QStringLiteral("codigo"), codigo);
            o.insert(QStringLiteral("descricao"), descricao);
        }
        configuracoes.append(o);
    };
    for (const QString& coluna : ColunasDoRegistro())
        if (conjunto.registro.contains(coluna)) poe(TabelaRegistro, coluna, conjunto.registro.value(coluna));
    for (const QString& coluna : ColunasDaConfiguracao())
        if (conjunto.configuracao.contains(coluna)) poe(TabelaConfiguracao, coluna, conjunto.configuracao.value(coluna));

    QJsonObject listas;
    for (const QString& lista : Listas()) {
        QJsonArray linhas;
        for (QJsonObject o : conjunto.listas.value(lista)) {
            if (lista == ListaBrc) {
                o.remove(QStringLiteral("sequencial_linha"));   // the installation's own key: the code travels
                if (!o.contains(QStringLiteral("codigo_linha"))) o.insert(QStringLiteral("codigo_linha"), QJsonValue::Null);
            }
            if (lista == ListaCodBarras)
                o.insert(QStringLiteral("descricao"),
                         catalogo.codigoEDescricao(QStringLiteral("material"), textoJson(o.value(QLatin1String("codigo_material")))).second);
            linhas.append(o);
        }
        listas.insert(nomesDasListas().value(lista), linhas);
    }
    // With an explicit offset the ISO text ends in something like "-03:00". A plain local time
    // would be written without it and read elsewhere as that place's local time.
    const QDateTime agora = QDateTime::currentDateTime();
    const QJsonObject raiz{
        {QStringLiteral("formato"), kFormato},
        {QStringLiteral("versao"), VersaoArquivo},
        {QStringLiteral("instalacao"), QJsonObject{{QStringLiteral("nome"), conjunto.instalacao}}},
        {QStringLiteral("empresa"), QJsonObject{{QStringLiteral("codigo"), conjunto.empresa.toString().toDouble()},
                                                {QStringLiteral("razao_social"), conjunto.razaoSocial}}},
        {QStringLiteral("exportado_em"), agora.toOffsetFromUtc(agora.offsetFromUtc()).toString(Qt::ISODate)},
        {QStringLiteral("usuario"), conjunto.usuario},
        {QStringLiteral("configuracoes"), configuracoes},
        {QStringLiteral("listas"), listas},
    };
    return QJsonDocument(raiz).toJson(QJsonDocument::Indented);
}

void GravaArquivo(const QString& caminho, const QByteArray& texto)
{
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failure part of
    // the way leaves an existing file of that name as it was. A write shorter than the text counts
    // as a failure.
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size() || !f.commit())
        throw ErroArquivo(QCoreApplication::translate("TransferenciaParametros", "Não foi possível gravar o arquivo %1: %2").arg(caminho, f.errorString()));
}

Conjunto LeArquivo(const QString& caminho, const TCatalogoHistorico& catalogo)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) throw ErroArquivo(QCoreApplication::translate("TransferenciaParametros", "Não foi possível abrir o arquivo %1: %2").arg(caminho, f.errorString()));
    // The size is tested before the contents are read, so a huge file picked by mistake is refused
    // without being loaded into memory.
    if (f.size() > TamanhoMaximoArquivo)
        throw ErroArquivo(QCoreApplication::translate("TransferenciaParametros", "O arquivo %1 é grande demais para um arquivo de parâmetros (%2 MB; o limite é %3 MB).")
                              .arg(caminho)
                              .arg(f.size() / (1024 * 1024))
                              .arg(TamanhoMaximoArquivo / (1024 * 1024)));
    // Reads at most one byte beyond the limit. If the device gives more than the size it reported,
    // that extra byte makes the size test of the other overload refuse it.
    return LeArquivo(f.read(TamanhoMaximoArquivo + 1), catalogo);
}

// Reads the contents of a file into a set, or throws ErroArquivo at the first thing that does not
// fit; a half-read set is not returned. The tests go from the outside in: size, emptiness, JSON,
// format name, version, then the settings and the lists. Codes are not looked up here; that is
// left to Resolve.
Conjunto LeArquivo(const QByteArray& texto, const TCatalogoHistorico& catalogo)
{
    if (texto.size() > TamanhoMaximoArquivo)
        recusa(QCoreApplication::translate("TransferenciaParametros", "O arquivo é grande demais para um arquivo de parâmetros (o limite é %1 MB).").arg(TamanhoMaximoArquivo / (1024 * 1024)));
    if (texto.trimmed().isEmpty()) recusa(QCoreApplication::translate("TransferenciaParametros", "O arquivo está vazio."));
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(texto, &erro);
    if (erro.error != QJsonParseError::NoError) {
        // Tells a file cut short from one that is not JSON. An unterminated object, array or text,
        // or an error at the very end, counts as cut short, provided the text begins with an
        // opening brace; the user then learns that the file is damaged and not that it is of the
        // wrong kind.
        const bool incompleto = erro.error == QJsonParseError::UnterminatedObject || erro.error == QJsonParseError::UnterminatedArray
                                || erro.error == QJsonParseError::UnterminatedString || erro.offset >= texto.trimmed().size() - 1;
        if (incompleto && texto.trimmed().startsWith('{'))
            recusa(QCoreApplication::translate("TransferenciaParametros", "O arquivo está incompleto ou danificado (termina antes do fim, posição %1).").arg(erro.offset));
        recusa(QCoreApplication::translate("TransferenciaParametros", "O arquivo não é um arquivo JSON válido (posição %1: %2).").arg(erro.offset).arg(erro.errorString()));
    }
    if (!doc.isObject() || doc.object().value(QLatin1String("formato")).toString() != kFormato)
        recusa(QCoreApplication::translate("TransferenciaParametros", "O arquivo não é um arquivo de parâmetros do módulo Suprimentos."));
    const QJsonObject raiz = doc.object();
    const QJsonValue versao = raiz.value(QLatin1String("versao"));
    // The version must be a whole number from 1 up: 1.5, 0 and "2" in quotes are refused.
    if (!versao.isDouble() || versao.toDouble() != std::floor(versao.toDouble()) || versao.toDouble() < 1)
        recusa(QCoreApplication::translate("TransferenciaParametros", "O arquivo não informa a versão do seu formato."));
    // A newer format may hold things this code would pass over, so it is refused whole instead of
    // being read in part.
    if (versao.toDouble() > VersaoArquivo)
        recusa(QCoreApplication::translate("TransferenciaParametros", "O arquivo foi gravado no formato %1, mais novo que o deste módulo (até %2). Atualize o módulo para importá-lo.")
                   .arg(versao.toInt())
                   .arg(VersaoArquivo));

    Conjunto c;
    // Tells Resolve to search by the file's codes where it has them, and to empty a value it
    // cannot find in the target.
    c.deArquivo = true;
    c.temRegistro = true;
    const QJsonValue empresa = raiz.value(QLatin1String("empresa"));
    if (versao.toInt() == 1) {
        // The first format: the company's code, and the record's columns with their stored values.
        c.empresa = textoJson(empresa);
        const QJsonValue parametros = raiz.value(QLatin1String("parametros"));
        if (!parametros.isObject()) recusa(QCoreApplication::translate("TransferenciaParametros", "O arquivo não traz as configurações."));
        const QJsonObject o = parametros.toObject();
        // This format has no codes, so Resolve looks these values up as keys. It has no lists or
        // configuration columns either, so those stay out of the choices and the target keeps its
        // own.
        for (auto it = o.begin(); it != o.end(); ++it)
            poeValor(c, TabelaRegistro, it.key().toUpper(), it.value(), QJsonValue::Undefined, catalogo);
        return c;
    }
    c.empresa = textoJson(empresa.toObject().value(QLatin1String("codigo")));
    // The heading's texts are cut to a length instead of being refused, and a missing or malformed
    // export time just gives an invalid date: none of them stops the reading.
    c.razaoSocial = empresa.toObject().value(QLatin1String("razao_social")).toString().left(200);
    c.instalacao = raiz.value(QLatin1String("instalacao")).toObject().value(QLatin1String("nome")).toString().left(200);
    c.usuario = raiz.value(QLatin1String("usuario")).toString().left(128);
    c.exportadoEm = QDateTime::fromString(raiz.value(QLatin1String("exportado_em")).toString(), Qt::ISODate);
    const QJsonValue configuracoes = raiz.value(QLatin1String("configuracoes"));
    if (!configuracoes.isArray()) recusa(QCoreApplication::translate("TransferenciaParametros", "O arquivo não traz as configurações."));
    if (configuracoes.toArray().size() > 1000) recusa(QCoreApplication::translate("TransferenciaParametros", "O arquivo traz configurações demais."));
    for (const QJsonValue& v : configuracoes.toArray()) {
        if (!v.isObject()) recusa(QCoreApplication::translate("TransferenciaParametros", "Uma configuração do arquivo não é um objeto."));
        const QJsonObject o = v.toObject();
        if (!o.value(QLatin1String("tabela")).isString() || !o.value(QLatin1String("coluna")).isString())
            recusa(QCoreApplication::translate("TransferenciaParametros", "Uma configuração do arquivo não diz sua tabela e coluna."));
        poeValor(c, o.value(QLatin1String("tabela")).toString(), o.value(QLatin1String("coluna")).toString(),
                 o.value(QLatin1String("valor")), o.value(QLatin1String("codigo")), catalogo);
    }
    const QJsonValue listas = raiz.value(QLatin1String("listas"));
    if (!listas.isUndefined() && !listas.isObject()) recusa(QCoreApplication::translate("TransferenciaParametros", "As listas do arquivo não estão no formato esperado."));
    // When the file has no "listas" at all, the object taken from it is empty, every list reads as
    // absent and leLista leaves the set without any.
    for (const QString& lista : Listas()) leLista(c, lista, listas.toObject().value(nomesDasListas().value(lista)));
    return c;
}

// ---------------------------------------------------------------------------------------------
// Comparing
// ---------------------------------------------------------------------------------------------

QList<Item> Compara(const Conjunto& origem, const Conjunto& destino, TCatalogoHistorico& catalogo, QWidget* editor)
{
    // Gives one item for each setting that either side has and one for each list row found on
    // either side, equal ones included and marked. The descriptions of both sides are loaded
    // first, since the texts below come from the catalogue.
    carregaCodigos({&origem, &destino}, catalogo);
    QList<Item> itens;
    const auto mostra = [&](const Conjunto& c, const QString& tabela, const QString& coluna) -> QString {
        const QMap<QString, QVariant>& valores = tabela == TabelaRegistro ? c.registro : c.configuracao;
        const QVariant v = valores.value(coluna);
        // A setting from a file may have a code and no value: it came that way, or Resolve found
        // nothing for it and emptied it. The code is then shown, so the setting does not look
        // blank.
        if (v.isNull() && c.codigos.contains(coluna)) return c.codigos.value(coluna);
        QHash<QString, QString> registro;
        // The tolerance is a percentage or a number of days depending on this column, so the
        // catalogue gets the kind of the side being shown, which may differ from the other's.
        registro.insert(QStringLiteral("TIPO_TOLERANCIA_PRAZO_PAGTO"), c.registro.value(QStringLiteral("TIPO_TOLERANCIA_PRAZO_PAGTO")).toString());
        return catalogo.valor(tabela, coluna, v.toString(), registro);
    };
    const auto poe = [&](const QString& tabela, const QStringList& colunas) {
        for (const QString& coluna : colunas) {
            const QMap<QString, QVariant>& a = tabela == TabelaRegistro ? origem.registro : origem.configuracao;
            const QMap<QString, QVariant>& b = tabela == TabelaRegistro ? destino.registro : destino.configuracao;
            // A column that neither side has gets no item. One that just one side has does, for
            // instance when the target company has no record yet.
            if (!a.contains(coluna) && !b.contains(coluna)) continue;
            Item i;
            i.tabela = tabela;
            i.coluna = coluna;
            i.escolha = TCatalogoHistorico::chave(tabela, coluna);
            i.legenda = catalogo.legenda(tabela, coluna, {});
            i.paginas = catalogo.paginas(tabela, coluna);
            // A configuration column without a page of its own is listed under the pages of the
            // switch that turns the numeric ranges on.
            if (i.paginas.isEmpty() && tabela == TabelaConfiguracao) i.paginas = catalogo.paginas(tabela, QStringLiteral("FAIXA_NUMERICA_ATIVAR"));
            i.origem = a.contains(coluna) ? mostra(origem, tabela, coluna) : QString();
            i.destino = b.contains(coluna) ? mostra(destino, tabela, coluna) : QString();
            const QString va = a.value(coluna).toString(), vb = b.value(coluna).toString();
            // Equal means present on both sides, null on both or on neither, and of the same
            // value. The last test covers a file's setting that has a code but an empty value:
            // against an empty target the values agree, yet the code says something was set, so it
            // counts as different.
            i.igual = a.contains(coluna) == b.contains(coluna) && a.value(coluna).isNull() == b.value(coluna).isNull()
                      && mesmoValor(va, vb) && (!origem.codigos.contains(coluna) || !va.isEmpty());
            itens << i;
        }
    };
    poe(TabelaRegistro, ColunasDoRegistro());
    poe(TabelaConfiguracao, ColunasDaConfiguracao());

    // Object names of the editor's grids. A list has no column to find its page by, so the page is
    // taken from where its grid sits. Renaming a grid in the form leaves its list without pages
    // here.
    const QHash<QString, const char*> grades{{ListaParticipantes, "dbgParticipantes"},
                                             {ListaUsuarios, "cxGrid1"},
                                             {ListaCodBarras, "grd_MateriaisLeituraCodBarrasObrigatorio"},
                                             {ListaBrc, "cxGrid2"}};
    for (const QString& lista : Listas()) {
        const QMap<QString, QJsonObject> a = origem.listas.value(lista), b = destino.listas.value(lista);
        QStringList chaves = a.keys();
        for (const QString& k : b.keys())
            if (!a.contains(k)) chaves << k;
        // Keys are ordered by the number before the slash, so family 9 comes before family 10,
        // which plain text order would reverse. Keys with the same first number, and user names,
        // go by text: "3/10" comes before "3/2".
        std::sort(chaves.begin(), chaves.end(), [](const QString& x, const QString& y) {
            bool okX = false, okY = false;
            const double nx = x.section(QLatin1Char('/'), 0, 0).toDouble(&okX), ny = y.section(QLatin1Char('/'), 0, 0).toDouble(&okY);
            if (okX && okY && nx != ny) return nx < ny;
            return x < y;
        });
        QStringList paginas;
        if (editor)
            if (QWidget* g = editor->findChild<QWidget*>(QLatin1String(grades.value(lista)))) paginas = TCatalogoHistorico::paginasDe(g, editor);
        const auto texto = [&](const QJsonObject& o) {
            // A BRC item shows the product line; its family and group are in the caption, which is
            // made from the row's key.
            if (lista == ListaBrc)
                return catalogo.valor(lista, QStringLiteral("SEQUENCIAL_LINHA"), textoJson(o.value(QLatin1String("sequencial_linha"))));
            return catalogo.valor(lista, {}, QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
        };
        for (const QString& k : chaves) {
            Item i;
            i.tabela = lista;
            i.linha = k;
            i.escolha = TCatalogoHistorico::chave(lista, {});
            i.legenda = lista == ListaBrc ? catalogo.legenda(lista, {}, k) : catalogo.legenda(lista, {}, {});
            i.paginas = paginas;
            const bool emA = a.contains(k), emB = b.contains(k);
            i.origem = emA ? texto(a.value(k)) : QString();
            i.destino = emB ? texto(b.value(k)) : QString();
            // A row from a file has no product line key until Resolve finds one, so the catalogue
            // has nothing to show and the file's code stands in.
            if (lista == ListaBrc && emA && i.origem.isEmpty()) i.origem = textoJson(a.value(k).value(QLatin1String("codigo_linha")));
            i.igual = emA && emB && mesmaLinha(a.value(k), b.value(k));
            itens << i;
        }
    }
    return itens;
}

// ---------------------------------------------------------------------------------------------
// Codes looked up in the target
// ---------------------------------------------------------------------------------------------

namespace {

// Kinds of code that belong to a company, and what makes one usable by the target (over the
// kind's table as t, the target company as :EMPRESA); and kinds whose codes must be active.
struct Restricao {
    const char* referencia;
    // SQL that goes into a count's filter. It may name no other parameter than :EMPRESA, which is
    // the one Resolve binds for it.
    const char* condicao;
    // Kept in the source language and translated when the message is made, because the table is
    // filled before a translation is chosen.
    const char* motivo;
};
const Restricao kRestricoes[] = {
    // an account of the company, or of the company whose branch it is (as the account lookups accept)
    {"conta_contabil",
     "(t.codigo_empresa = :EMPRESA or t.codigo_empresa in (select f.codigo_empresa from quaro_fis.filial f"
     " where f.codigo_empresa_filial = :EMPRESA))",
     QT_TRANSLATE_NOOP("TransferenciaParametros", "pertence a outra empresa")},
    {"almoxarifado", "t.codigo_empresa = :EMPRESA", QT_TRANSLATE_NOOP("TransferenciaParametros", "pertence a outra empresa")},
    {"funcionario", "(t.codigo_empresa is null or t.codigo_empresa = :EMPRESA)",
     QT_TRANSLATE_NOOP("TransferenciaParametros", "pertence a outra empresa")},
    {"empresa", "quaro.permissao_empresa(t.codigo_empresa) = 1",
     QT_TRANSLATE_NOOP("TransferenciaParametros", "é uma empresa que o usuário não pode ver")},
    {"objeto_custo", "t.ativo = 1", QT_TRANSLATE_NOOP("TransferenciaParametros", "está inativo")},
};

// Null means that the kind has no restriction: any row with the code will do, and the SQL of
// Resolve uses "true" as its condition.
const Restricao* restricao(const QString& referencia)
{
    for (const Restricao& r : kRestricoes)
        if (referencia == QLatin1String(r.referencia)) return &r;
    return nullptr;
}

bool escolhido(const QSet<QString>& escolhas, const QString& tabela, const QString& coluna)
{
    // An empty set stands for every setting here. Copia and escreveListas ask the set directly, so
    // for them an empty set chooses nothing.
    return escolhas.isEmpty() || escolhas.contains(TCatalogoHistorico::chave(tabela, coluna));
}

} // namespace

// Looks up in the target whatever the chosen settings and rows refer to, and returns what is
// missing or cannot be used. It rewrites `origem` as it goes: values become the target's keys and
// BRC rows get the target's product line, so callers that need the original pass a copy. All the
// searches are joined into one statement, whatever the number of settings.
QList<Pendencia> Resolve(Conjunto& origem, const QVariant& empresaDestino, TCatalogoHistorico& catalogo,
                         const QSet<QString>& escolhas)
{
    struct Busca {
        QString escolha, coluna, referencia, valor;
        // Says whether `valor` is the code from the file or a key. A source read from the database
        // has keys, which are checked but come back unchanged.
        bool porCodigo = false;
    };
    QList<Busca> buscas;
    for (auto it = origem.registro.cbegin(); it != origem.registro.cend(); ++it) {
        if (!escolhido(escolhas, TabelaRegistro, it.key())) continue;
        const QString referencia = catalogo.referencia(TabelaRegistro, it.key());
        if (referencia.isEmpty()) continue;
        const bool porCodigo = origem.deArquivo && origem.codigos.contains(it.key());
        const QString valor = porCodigo ? origem.codigos.value(it.key()) : it.value().toString();
        // Nothing to look up. A null value with a code from the file still goes on, because the
        // code is what is searched.
        if (valor.isEmpty() || (!porCodigo && it.value().isNull())) continue;
        buscas.append({TCatalogoHistorico::chave(TabelaRegistro, it.key()), it.key(), referencia, valor, porCodigo});
    }

    QStringList partes;
    auto q = consulta(QString());
    QHash<QString, QString> parametros;
    for (int i = 0; i < buscas.size(); ++i) {
        const Busca& b = buscas.at(i);
        TCatalogoHistorico::Referencia r;
        if (!TCatalogoHistorico::referenciaDeNome(b.referencia, &r)) continue;
        const Restricao* x = restricao(b.referencia);
        // Each part returns the column's name, how many rows have the code, how many of them the
        // target may use, and the key of one usable row. The two counts tell the cases apart: 0
        // and 0 is a code that does not exist, 2 and 0 one that exists but is barred, 2 and 1 a
        // good match, 2 and 2 an ambiguous code.
        partes << QStringLiteral("(select '%1'::text, count(*)::int, (count(*) filter (where %2))::int,"
                                 " min((%3)::text) filter (where %2) from %4 t where (%5)::text = :V%6)")
                      .arg(b.coluna, x ? QString::fromLatin1(x->condicao) : QStringLiteral("true"), r.chave, r.tabela,
                           b.porCodigo ? r.codigo : r.chave)
                      .arg(i);
        parametros.insert(QStringLiteral("V%1").arg(i), b.valor);
    }
    // List rows: only what the target lacks comes back.
    const auto faltam = [&](const QString& lista, const QString& valores, const QString& existe) {
        if (valores.isEmpty()) return;
        // The number of parameters so far makes the name unique, because every call that gets this
        // far adds one.
        const QString nome = QStringLiteral("L%1").arg(parametros.size());
        // The values travel as one text joined by the unit separator, character 31, so commas,
        // slashes and blanks within a value do not split it. A row comes back for each value the
        // target lacks, named with the list and a bar.
        partes << QStringLiteral("(select '%1|' || v, 0, 0, null::text from unnest(string_to_array(:%2, chr(31))) v"
                                 " where not exists (%3))")
                      .arg(lista, nome, existe);
        parametros.insert(nome, valores);
    };
    QStringList usuarios, materiais, grupos, linhas;
    if (escolhido(escolhas, ListaUsuarios, {}))
        for (const QJsonObject& o : origem.listas.value(ListaUsuarios)) usuarios << textoJson(o.value(QLatin1String("usuario")));
    if (escolhido(escolhas, ListaCodBarras, {}))
        for (const QJsonObject& o : origem.listas.value(ListaCodBarras)) materiais << textoJson(o.value(QLatin1String("codigo_material")));
    const bool porCodigoLinha = origem.deArquivo;
    if (escolhido(escolhas, ListaBrc, {}))
        for (const QJsonObject& o : origem.listas.value(ListaBrc)) {
            grupos << chaveDaLinha(ListaBrc, o);
            // A file knows the product line by its code, a database source by its key. The same
            // choice is made in the join below and again when the answers go back into the rows,
            // and the three must agree.
            const QString linha = textoJson(o.value(QLatin1String(porCodigoLinha ? "codigo_linha" : "sequencial_linha")));
            if (!linha.isEmpty() && !linhas.contains(linha)) linhas << linha;
        }
    faltam(ListaUsuarios, usuarios.join(QChar(31)), QStringLiteral("select 1 from quaro.usuarios_quaro u where u.name = v"));
    faltam(ListaCodBarras, materiais.join(QChar(31)), QStringLiteral("select 1 from quaro_mat.material m where m.codigo_material::text = v"));
    faltam(ListaBrc, grupos.join(QChar(31)),
           QStringLiteral("select 1 from quaro_mat.grupo g where g.codigo_familia || '/' || g.codigo_grupo = v"));
    if (!linhas.isEmpty()) {
        // The left join keeps lines that match nothing, with a count of 0, so every line asked for
        // gets an answer. The leading "#" sets these names apart from those of columns and lists.
        partes << QStringLiteral("(select '#LINHA|' || v, count(l.*)::int, count(l.*)::int, min(l.sequencial_linha::text)"
                                 " from unnest(string_to_array(:LINHAS, chr(31))) v left join quaro_ven.linha l on l.%1::text = v"
                                 " group by v)")
                      .arg(QLatin1String(porCodigoLinha ? "codigo_linha" : "sequencial_linha"));
        parametros.insert(QStringLiteral("LINHAS"), linhas.join(QChar(31)));
    }
    // The target itself: a company the login may see.
    partes << QStringLiteral("(select '#EMPRESA', count(*)::int, (count(*) filter (where quaro.permissao_empresa(e.codigo_empresa) = 1))::int,"
                             " min(e.razao_social::text) from quaro_fis.empresa e where e.codigo_empresa::text = :EMPRESA_TEXTO)");

    q->setSql(partes.join(QStringLiteral(" union all ")));
    // :EMPRESA is in the text only when a restriction that uses it was added, so it is bound only
    // then. The blank or parenthesis after it matters: a search for ":EMPRESA" alone would also
    // find :EMPRESA_TEXTO, which every statement has.
    if (q->sqlText().contains(QLatin1String(":EMPRESA ")) || q->sqlText().contains(QLatin1String(":EMPRESA)")))
        q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresaDestino.toDouble());
    q->paramByName(QStringLiteral("EMPRESA_TEXTO")).setAsString(QString::number(empresaDestino.toDouble(), 'g', 15));
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it) q->paramByName(it.key()).setAsString(it.value());
    q->open();
    q->fetchAll();

    QList<Pendencia> pendencias;
    QHash<QString, QString> linhasAchadas;
    QHash<QString, const Busca*> porColuna;
    // The map points into `buscas`, which must not grow from here on.
    for (const Busca& b : buscas) porColuna.insert(b.coluna, &b);
    for (int r = 0; r < q->fetchedCount(); ++r) {
        const QString nome = q->valueAt(r, 0).toString();
        const int total = q->valueAt(r, 1).toInt(), validos = q->valueAt(r, 2).toInt();
        const QString chave = q->valueAt(r, 3).toString();
        if (nome == QLatin1String("#EMPRESA")) {
            // This entry has no choice key, because it is about the target company and not about a
            // setting. A company that does not exist and one the login may not see get different
            // reasons.
            if (validos == 0)
                pendencias.append({QString(), QCoreApplication::translate("TransferenciaParametros", "Empresa de destino"), QString::number(empresaDestino.toDouble(), 'g', 15),
                                   total == 0 ? QCoreApplication::translate("TransferenciaParametros", "não existe") : QCoreApplication::translate("TransferenciaParametros", "é uma empresa que o usuário não pode ver")});
            continue;
        }
        if (nome.startsWith(QLatin1String("#LINHA|"))) {
            // The prefix "#LINHA|" is seven characters long and the code starts after it. Just one
            // match is taken; with two or more lines under the same code there is no telling which
            // was meant.
            if (total == 1) linhasAchadas.insert(nome.mid(7), chave);
            else pendencias.append({TCatalogoHistorico::chave(ListaBrc, {}), catalogo.legenda(ListaBrc, {}, {}).section(QLatin1Char(' '), 0, -1),
                                    nome.mid(7), total == 0 ? QCoreApplication::translate("TransferenciaParametros", "linha de produto que não existe no destino") : QCoreApplication::translate("TransferenciaParametros", "código ambíguo no destino")});
            continue;
        }
        // Must stay after the "#LINHA|" test, whose names have a bar too. Everything after the
        // first bar is the row's value, so a user name that itself has a bar stays whole.
        if (nome.contains(QLatin1Char('|'))) {
            const QString lista = nome.section(QLatin1Char('|'), 0, 0), linha = nome.section(QLatin1Char('|'), 1);
            pendencias.append({TCatalogoHistorico::chave(lista, {}), catalogo.legenda(lista, {}, {}), linha,
                               lista == ListaUsuarios ? QCoreApplication::translate("TransferenciaParametros", "não é um usuário do sistema no destino") : QCoreApplication::translate("TransferenciaParametros", "não existe no destino")});
            continue;
        }
        const Busca* b = porColuna.value(nome);
        if (!b) continue;
        const Restricao* x = restricao(b->referencia);
        // The target's key replaces the source's. Example: a file has key 57 and code "A10", and
        // the target has "A10" under key 812; the setting becomes 812.
        if (validos == 1) {
            origem.registro.insert(b->coluna, chave);
            continue;
        }
        const QString motivo = total == 0 ? QCoreApplication::translate("TransferenciaParametros", "não existe no destino")
                               : validos == 0 ? QCoreApplication::translate(Contexto, x ? x->motivo : "não existe no destino")
                                              : QCoreApplication::translate("TransferenciaParametros", "código ambíguo no destino");
        pendencias.append({b->escolha, catalogo.legenda(TabelaRegistro, b->coluna, {}), b->valor, motivo});
        // The key in the file belongs to another installation and could point at some unrelated
        // row here, so the value is emptied. Compara then shows the file's code in its place.
        if (origem.deArquivo) origem.registro.insert(b->coluna, QVariant());
    }
    // BRC rows take the target's line; a line the target lacks was reported.
    if (escolhido(escolhas, ListaBrc, {}))
        for (QJsonObject& o : origem.listas[ListaBrc]) {
            // Rows without a product line, and rows whose line was not found, get a null key. For
            // the first this is the value to copy; for the second a pendency was reported, and
            // Copia stops on it.
            const QString linha = textoJson(o.value(QLatin1String(porCodigoLinha ? "codigo_linha" : "sequencial_linha")));
            o.insert(QStringLiteral("sequencial_linha"), linha.isEmpty() || !linhasAchadas.contains(linha)
                                                              ? QJsonValue(QJsonValue::Null)
                                                              : QJsonValue(linhasAchadas.value(linha).toDouble()));
        }
    return pendencias;
}

QString Resultado::mensagem() const
{
    // One line per pendency, then the refusal if there is one. LinhaDeComando splits the text at
    // the line breaks, so each entry has to stay on one line.
    QStringList linhas;
    for (const Pendencia& p : pendencias)
        linhas << (p.codigo.isEmpty() ? QStringLiteral("%1: %2").arg(p.legenda, p.motivo)
                                      : QCoreApplication::translate("TransferenciaParametros", "%1: o código %2 %3.").arg(p.legenda, p.codigo, p.motivo));
    if (!recusa.isEmpty())
        linhas << (legendaRecusa.isEmpty() ? recusa : QCoreApplication::translate("TransferenciaParametros", "%1 (configuração: %2)").arg(recusa, legendaRecusa));
    return linhas.join(QLatin1Char('\n'));
}

// ---------------------------------------------------------------------------------------------
// Copying
// ---------------------------------------------------------------------------------------------

namespace {

// The setting a refusal of the rules is about, for the rules that focus no control.
const QHash<int, const char*>& colunaDaRegra()
{
    // The keys are the rules' numbers, so a rule that is renumbered needs its entry moved as well.
    // legendaDaRecusa comes here when the control gave no column.
    static const QHash<int, const char*> tabela{
        {9, "ABATIMENTO_TITULO_DEVOLUCAO"},      {10, "DEVOLUCAO_FINANCEIRA_DEFAULT"},
        {11, "DEVOLUCAO_MT_PRIMA_DEFAULT"},      {18, "SAIDA_BALANCO"},
        {19, "SEQUENCIAL_CATEGORIA_DEV"},        {20, "CODIGO_REPRESENTANTE_DEV"},
        {21, "SEQUENCIAL_TABELA_PRECO_DEV"},     {22, "SEQUENCIAL_CONDICAO_PAGTO_DEV"},
        {23, "ID_ESPECIE_COBRANCA_DEV"},         {24, "TIPO_MOV_NOTA_REFERENCIADA"},
        {38, "CODIGO_REPRESENTANTE_TIT"},        {39, "CODIGO_REPRESENTANTE_DEV"},
        {40, "USUARIO_SOLICITACAO_AUTOMATICA"},  {41, "CODIGO_EMPRESA_LOCAL_TIT"},
        {42, "CODIGO_INDICE_TIT"},               {43, "CODIGO_CONTA_CONTABIL_TIT"},
        {44, "ID_ESPECIE_COBRANCA_TIT"},         {45, "SEQUENCIAL_ESPECIE_TITULO_TIT"},
        {46, "CODIGO_REPRESENTANTE_TIT"},        {47, "CODIGO_EMPRESA_LOCAL_ADTO"},
        {48, "SEQUENCIAL_ESPECIE_TITULO_ADTO"},  {49, "CODIGO_TIPO_BAIXA_ADTO"},
        {50, "CODIGO_CONTA_CONTABIL_ADTO"},      {51, "CODIGO_OBJETO_CUSTO_ADTO"},
        {52, "ID_OCORRENCIA_DEVOLUCAO"},         {69, "BRC_BLOQUEIO_RECEPCAO_SETOR"},
        {70, "BRC_BLOQUEIO_RECEPCAO_MOTIVO"},
    };
    return tabela;
}

// Finds the caption of the setting a rule refused. The column bound to the refusal's control comes
// first, then the table above; when neither gives a column, the control's name is returned, which
// may be empty.
QString legendaDaRecusa(const regras_parametros::RecusaDaRegra& r, TCatalogoHistorico& catalogo, QWidget* editor)
{
    QString coluna;
    if (editor && !r.recusa.controle.isEmpty())
        if (QWidget* w = editor->findChild<QWidget*>(r.recusa.controle)) coluna = w->property("dataField").toString().toUpper();
    if (coluna.isEmpty() && colunaDaRegra().contains(r.numero)) coluna = QLatin1String(colunaDaRegra().value(r.numero));
    if (coluna.isEmpty()) return r.recusa.controle;
    return catalogo.legenda(TabelaRegistro, coluna, {});
}

// Writes a column only when its value really differs, so a value that is merely spelled another
// way, such as "10" over "10.0", does not touch the field.
void poeNoCampo(Field& f, const QVariant& v)
{
    if (v.isNull()) {
        if (!f.isNull()) f.clear();
        return;
    }
    const QString texto = v.toString();
    if (f.dataType() == quaro::db::DataType::DateTime) {
        QDateTime d = QDateTime::fromString(texto, Qt::ISODate);
        // A text that does not read as a date and time is tried by its first ten characters as a
        // day, at midnight.
        if (!d.isValid()) d = QDateTime(QDate::fromString(texto.left(10), Qt::ISODate), QTime(0, 0));
        if (f.isNull() || f.asDateTime() != d) f.setValue(d);
        return;
    }
    if (f.isNull() || !mesmoValor(f.asString(), texto)) f.setAsString(texto);
}

// The stored columns of the row as the table's own record (names in lower case).
QByteArray registroJson(Query& q)
{
    QJsonObject o;
    const QStringList colunas = colunasDaInsercao();
    for (const QString& c : colunas) {
        Field* f = q.findField(c);
        // Null columns are left out: jsonb_populate_record gives null to every column its JSON
        // does not name. The names go in lower case because that is how PostgreSQL holds unquoted
        // column names.
        if (!f || f->isNull()) continue;
        QJsonValue v;
        switch (f->dataType()) {
        case quaro::db::DataType::Float:
        case quaro::db::DataType::Integer: v = f->asFloat(); break;
        case quaro::db::DataType::DateTime: v = f->asDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")); break;
        default: v = f->asString(); break;
        }
        o.insert(c.toLower(), v);
    }
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// What the editor shows beside the codes (descriptions, codes of keys, an account's cost centre,
// the jobs' times): read again with the record's own statement over the row as it is now.
void releColunasMostradas(Query& q)
{
    QStringList sql = TParametros_Materiais_Dados::SqlParametros();
    bool trocou = false;
    // Swaps the table for a one-row record made from the JSON, so the statement's joins run over
    // values not yet saved. The line is recognised by its exact text, blanks at its ends aside; if
    // that line of SqlParametros is reworded, nothing is swapped and the shown columns keep their
    // old values.
    for (QString& l : sql)
        if (l.trimmed() == QLatin1String("FROM QUARO_MAT.PARAMETRO_MATERIAIS P")) {
            l = QStringLiteral("  FROM jsonb_populate_record(NULL::QUARO_MAT.PARAMETRO_MATERIAIS, CAST(:REGISTRO AS jsonb)) P");
            trocou = true;
        }
    if (!trocou) return;
    Query leitura;
    leitura.setConnection(q.connection());
    leitura.setSql(sql);
    leitura.paramByName(QStringLiteral("REGISTRO")).setAsString(QString::fromUtf8(registroJson(q)));
    leitura.open();
    if (leitura.isEmpty()) return;
    const QStringList insercao = colunasDaInsercao();
    const QSet<QString> gravadas(insercao.cbegin(), insercao.cend());
    for (int i = 0; i < leitura.fieldCount(); ++i) {
        const QString nome = leitura.fields(i).fieldName().toUpper();
        // Stored columns already hold the values about to be saved and the version belongs to the
        // row as it was read, so only the remaining columns are taken from this reading.
        if (gravadas.contains(nome) || nome == QLatin1String("VERSAO_REGISTRO")) continue;
        if (Field* f = q.findField(nome)) {
            const QVariant v = leitura.fields(i).value();
            if (f->value() != v) f->setValue(v);
        }
    }
    // The payment-term tolerance is edited as a percentage or as days (as the editor's opening does).
    const QVariant valor = q.fieldByName(QStringLiteral("VALOR_TOLERANCIA_PRAZO_PAGTO")).value();
    // Both fields are views of the one stored value: kind "P" fills the percentage, any other kind
    // the days.
    if (q.fieldByName(QStringLiteral("TIPO_TOLERANCIA_PRAZO_PAGTO")).asString() != QLatin1String("P"))
        q.fieldByName(QStringLiteral("DIAS_TOLERANCIA_PRAZO_PAGTO")).setValue(valor);
    else
        q.fieldByName(QStringLiteral("PERC_TOLERANCIA_PRAZO_PAGTO")).setValue(valor);
}

QString listaJson(const QMap<QString, QJsonObject>& linhas, const QStringList& campos)
{
    QJsonArray a;
    for (const QJsonObject& o : linhas) {
        // Only the fields named by the caller go to the statement. One that a row lacks is left
        // out of its JSON, and jsonb_to_recordset reads it as null.
        QJsonObject l;
        for (const QString& c : campos) l.insert(c, o.value(c));
        a.append(l);
    }
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

void executa(quaro::db::Connection& conexao, const QString& sql, const QHash<QString, QVariant>& parametros)
{
    Query q;
    q.setConnection(&conexao);
    q.setSql(sql);
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it) {
        // The variant's type decides the binding: numbers must be passed as double to be bound as
        // numbers, and everything else, the JSON lists included, goes as text.
        if (it.value().typeId() == QMetaType::Double) q.paramByName(it.key()).setAsFloat(it.value().toDouble());
        else q.paramByName(it.key()).setAsString(it.value().toString());
    }
    q.execSQL();
}

// The chosen companion lists become the source's, all in one statement: rows the target has and the
// source lacks go, rows the source has and the target lacks come, a barcode material whose kind of
// code differs takes the source's (an unchanged row is left alone, and so is its history). Every
// part of the statement reads the lists as they were before it, so no part relies on another's
// work.
void escreveListas(quaro::db::Connection& conexao, const Conjunto& origem, const QSet<QString>& escolhas,
                   const QVariant& idRegistro, const QVariant& empresa)
{
    QStringList partes;
    QHash<QString, QVariant> parametros;
    // A list that was not chosen adds no part to the statement, so its rows in the target are
    // untouched.
    const auto escolhida = [&](const QString& lista) { return escolhas.contains(TCatalogoHistorico::chave(lista, {})); };
    if (escolhida(ListaParticipantes)) {
        parametros.insert(QStringLiteral("LISTA_P"),
                          listaJson(origem.listas.value(ListaParticipantes), {QStringLiteral("valor_inicial"), QStringLiteral("valor_final"),
                                                                               QStringLiteral("quantidade_participante")}));
        parametros.insert(QStringLiteral("ID"), idRegistro.toDouble());
        // A participant row is matched by start, end and quantity together. A range 0 to 100 that
        // goes from 3 to 5 participants is therefore deleted and inserted again with a new key,
        // not updated.
        partes << QStringLiteral(
            "np AS (SELECT * FROM jsonb_to_recordset(CAST(:LISTA_P AS jsonb))"
            " n(valor_inicial numeric, valor_final numeric, quantidade_participante numeric)),"
            " dp AS (DELETE FROM QUARO_MAT.PARAMETRO_COTACAO_PARTICIPANTE x WHERE x.ID_PARAMETRO_MATERIAIS = :ID"
            " AND NOT EXISTS (SELECT 1 FROM np n WHERE n.valor_inicial = x.valor_inicial AND n.valor_final = x.valor_final"
            " AND n.quantidade_participante = x.quantidade_participante) RETURNING 1),"
            " ip AS (INSERT INTO QUARO_MAT.PARAMETRO_COTACAO_PARTICIPANTE (ID_PARAMETRO_MATERIAIS, ID_PARAM_COTACAO_PARTICIPANTE,"
            " VALOR_INICIAL, VALOR_FINAL, QUANTIDADE_PARTICIPANTE) SELECT :ID, nextval('quaro_mat.sq_param_cotacao_participante'),"
            " n.valor_inicial, n.valor_final, n.quantidade_participante FROM np n WHERE NOT EXISTS (SELECT 1 FROM"
            " QUARO_MAT.PARAMETRO_COTACAO_PARTICIPANTE x WHERE x.ID_PARAMETRO_MATERIAIS = :ID AND n.valor_inicial = x.valor_inicial"
            " AND n.valor_final = x.valor_final AND n.quantidade_participante = x.quantidade_participante) RETURNING 1)");
    }
    if (escolhida(ListaUsuarios)) {
        parametros.insert(QStringLiteral("LISTA_U"), listaJson(origem.listas.value(ListaUsuarios), {QStringLiteral("usuario")}));
        parametros.insert(QStringLiteral("EMPRESA"), empresa.toDouble());
        // The user's name is all that such a row holds besides its keys, so there is nothing to
        // update: a row stays, goes or comes.
        partes << QStringLiteral(
            "nu AS (SELECT * FROM jsonb_to_recordset(CAST(:LISTA_U AS jsonb)) n(usuario text)),"
            " du AS (DELETE FROM QUARO_MAT.PARAMETRO_MATERIAIS_USUARIO_CP x WHERE x.CODIGO_EMPRESA = :EMPRESA"
            " AND NOT EXISTS (SELECT 1 FROM nu n WHERE n.usuario = x.usuario) RETURNING 1),"
            " iu AS (INSERT INTO QUARO_MAT.PARAMETRO_MATERIAIS_USUARIO_CP (ID_PARAMETRO_MATERIAIS_USUARIO, USUARIO, CODIGO_EMPRESA)"
            " SELECT nextval('quaro_mat.sq_parametro_materiais_usuario'), n.usuario, :EMPRESA FROM nu n WHERE NOT EXISTS"
            " (SELECT 1 FROM QUARO_MAT.PARAMETRO_MATERIAIS_USUARIO_CP x WHERE x.CODIGO_EMPRESA = :EMPRESA AND x.USUARIO = n.usuario)"
            " RETURNING 1)");
    }
    if (escolhida(ListaCodBarras)) {
        parametros.insert(QStringLiteral("LISTA_C"), listaJson(origem.listas.value(ListaCodBarras),
                                                               {QStringLiteral("codigo_material"), QStringLiteral("tipo_codigo_barra")}));
        parametros.insert(QStringLiteral("EMPRESA"), empresa.toDouble());
        // The three parts touch separate rows: the delete takes materials the source lacks, the
        // update those both have with another kind of code, the insert those the target lacks.
        // They must stay apart, since PostgreSQL does not support changing one row twice within a
        // statement.
        partes << QStringLiteral(
            "nc AS (SELECT * FROM jsonb_to_recordset(CAST(:LISTA_C AS jsonb)) n(codigo_material numeric, tipo_codigo_barra numeric)),"
            " dc AS (DELETE FROM QUARO_MAT.MATERIAL_SAIDA_CODBARRAS x WHERE x.CODIGO_EMPRESA = :EMPRESA"
            " AND NOT EXISTS (SELECT 1 FROM nc n WHERE n.codigo_material = x.codigo_material) RETURNING 1),"
            " uc AS (UPDATE QUARO_MAT.MATERIAL_SAIDA_CODBARRAS x SET TIPO_CODIGO_BARRA = n.tipo_codigo_barra FROM nc n"
            " WHERE x.CODIGO_EMPRESA = :EMPRESA AND x.CODIGO_MATERIAL = n.codigo_material"
            " AND x.TIPO_CODIGO_BARRA IS DISTINCT FROM n.tipo_codigo_barra RETURNING 1),"
            " ic AS (INSERT INTO QUARO_MAT.MATERIAL_SAIDA_CODBARRAS (ID_MATERIAL_SAIDA_CODBARRAS, CODIGO_EMPRESA, CODIGO_MATERIAL,"
            " TIPO_CODIGO_BARRA) SELECT nextval('quaro_mat.sq_material_saida_codbarras'), :EMPRESA, n.codigo_material,"
            " n.tipo_codigo_barra FROM nc n WHERE NOT EXISTS (SELECT 1 FROM QUARO_MAT.MATERIAL_SAIDA_CODBARRAS x"
            " WHERE x.CODIGO_EMPRESA = :EMPRESA AND x.CODIGO_MATERIAL = n.codigo_material) RETURNING 1)");
    }
    if (escolhida(ListaBrc)) {
        // Only the groups the target's list shows (those with materials in its warehouses).
        QString doDestino = TF_Parametros_Materiais_Detalhe::SqlMateriaisBRC().join(QLatin1Char(' '));
        doDestino.replace(QStringLiteral(":codigo_empresa"), QStringLiteral(":EMPRESA"));
        parametros.insert(QStringLiteral("LISTA_B"), listaJson(origem.listas.value(ListaBrc), {QStringLiteral("codigo_familia"),
                                                                                             QStringLiteral("codigo_grupo"),
                                                                                             QStringLiteral("sequencial_linha")}));
        parametros.insert(QStringLiteral("EMPRESA"), empresa.toDouble());
        partes << QStringLiteral(
                      "ub AS (UPDATE QUARO_MAT.GRUPO g SET SEQUENCIAL_LINHA = n.sequencial_linha"
                      " FROM jsonb_to_recordset(CAST(:LISTA_B AS jsonb)) n(codigo_familia numeric, codigo_grupo numeric,"
                      " sequencial_linha numeric) WHERE g.codigo_familia = n.codigo_familia AND g.codigo_grupo = n.codigo_grupo"
                      " AND g.sequencial_linha IS DISTINCT FROM n.sequencial_linha"
                      " AND (g.codigo_familia, g.codigo_grupo) IN (SELECT b.codigo_familia, b.codigo_grupo FROM (%1) b) RETURNING 1)")
                      .arg(doDestino);
    }
    if (partes.isEmpty()) return;
    // PostgreSQL carries out the changes inside a WITH to the end even though the closing SELECT
    // does not read them.
    executa(conexao, QStringLiteral("WITH ") + partes.join(QStringLiteral(", ")) + QStringLiteral(" SELECT 1"), parametros);
}

} // namespace

// Copies the chosen settings to the target company. The result has pendencies when codes could not
// be found, a refusal when a check or a save rule stopped the copy, `aprovado` when everything
// passed and `gravado` when it was also committed. Database errors are not turned into a result:
// they are thrown, after a rollback. With `somenteConfere` the same statements run and are then
// undone.
Resultado Copia(const Conjunto& origemOriginal, const QVariant& empresaDestino, const QSet<QString>& escolhas,
                TCatalogoHistorico& catalogo, const Opcoes& opcoes)
{
    Resultado res;
    // Resolve replaces keys and codes in the set it gets, so the caller's set stays as it was
    // read.
    Conjunto origem = origemOriginal;
    // The reads before the write share one read transaction: no round trip of their own to end it.
    quaro::db::ReadBatch leitura(quaro::db::Connection::find(QStringLiteral("Data_Base")));
    res.pendencias = Resolve(origem, empresaDestino, catalogo, escolhas);
    // One unresolved code stops the whole copy before anything is written; the settings that did
    // resolve are not copied on their own.
    if (!res.pendencias.isEmpty()) return res;

    TParametros_Materiais_Dados dados;
    Query& q = *dados.Q_Parametros;
    // The record's own statement is wrapped so that the company can be filtered without knowing
    // how that statement ends.
    q.setSql(QStringList{QStringLiteral("SELECT * FROM (")} + TParametros_Materiais_Dados::SqlParametros()
             + QStringList{QStringLiteral(") X"), QStringLiteral("WHERE X.CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDestino.toDouble());
    q.open();
    // A company without parameters gets a new record, which starts with its company code; an
    // existing one is edited, and the columns not chosen keep their values.
    if (q.isEmpty()) {
        q.append();
        q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDestino.toDouble());
    } else {
        q.edit();
    }

    // The chosen values; then what the switches clear, as the editor's switches would.
    for (const QString& coluna : ColunasDoRegistro())
        if (escolhas.contains(TCatalogoHistorico::chave(TabelaRegistro, coluna)) && origem.registro.contains(coluna))
            poeNoCampo(q.fieldByName(coluna), origem.registro.value(coluna));
    regras_parametros::AplicaDependencias(q);
    // Tested on the row as it will be saved, after the switches have cleared what depends on them.
    // The caption follows the switch that is on, because the missing text belongs to one of two
    // columns.
    if (const std::optional<QString> r = regras_parametros::RecusaAutoTextoReprovada(q)) {
        res.recusa = *r;
        res.legendaRecusa = catalogo.legenda(TabelaRegistro,
                                             q.fieldByName(QStringLiteral("NOTIF_SOLICITACAO_REPROVADA")).asInteger() == 1
                                                 ? QStringLiteral("ID_AUTO_TEXTO_SOL_REPROVADA")
                                                 : QStringLiteral("ID_AUTOTEXTO_COMPRAREPROVADA"),
                                             {});
        return res;
    }
    // Has to come after the new values and the clearing: the descriptions are looked up by the
    // codes now in the row, and the save rules may read them.
    releColunasMostradas(q);

    // The installation's configuration row, when a setting of it was chosen: its range checks run
    // before anything is written, as in the editor.
    QStringList colunasDaConfiguracao;
    // A chosen column that the source does not have is passed over, so a choice alone cannot blank
    // a setting.
    for (const QString& coluna : ColunasDaConfiguracao())
        if (escolhas.contains(TCatalogoHistorico::chave(TabelaConfiguracao, coluna)) && origem.configuracao.contains(coluna))
            colunasDaConfiguracao << coluna;
    // Declared before the query that points at it, so it is destroyed after it.
    quaro::db::UpdateSQL gravaConfiguracao;
    gravaConfiguracao.setModifySQL(TF_Parametros_Materiais_Detalhe::SqlGravaConfiguracao());
    Query configuracao;
    if (!colunasDaConfiguracao.isEmpty()) {
        // On the record's connection, so this row's update falls inside the transaction opened
        // further down.
        configuracao.setConnection(q.connection());
        configuracao.setSql(TF_Parametros_Materiais_Detalhe::SqlConfiguracao());
        // With cached updates a post stays in memory, and the database sees the change at
        // applyUpdates, inside the transaction.
        configuracao.setCachedUpdates(true);
        configuracao.setUpdateObject(&gravaConfiguracao);
        configuracao.open();
        configuracao.edit();
        for (const QString& coluna : std::as_const(colunasDaConfiguracao))
            poeNoCampo(configuracao.fieldByName(coluna), origem.configuracao.value(coluna));
        if (const auto r = TF_Parametros_Materiais_Detalhe::ConfereFaixasNumericas(configuracao)) {
            res.recusa = r->mensagem;
            res.legendaRecusa = catalogo.legenda(TabelaConfiguracao, r->coluna, {});
            return res;
        }
    }

    std::optional<regras_parametros::RecusaDaRegra> recusada;
    // The editor's own save rules, run without an editor and through Avalia instead of Executa, so
    // no message is shown. The refusal is kept in `recusada` and the abort ends the save; a set
    // `recusada` later tells a rule's refusal from any other abort.
    dados.RegrasGravacao = [&](Query& registro) {
        regras_parametros::Contexto contexto(registro, &dados, nullptr);
        recusada = regras_parametros::Avalia(contexto);
        if (recusada) quaro::ui::Abort();
    };

    bool cancelada = false;
    {
        // The inner block ends the transaction before the result is put together. Configuration
        // row, record and lists are written under it, so they are kept or undone together.
        quaro::db::TransactionGuard transacao(*q.connection());
        try {
            // The configuration query was opened only if one of its columns was chosen.
            if (configuracao.active()) {
                configuracao.post();
                configuracao.applyUpdates();
            }
            q.post();
            q.applyUpdates();
            // The lists come after the record has been applied, because the participants need its
            // key, and for a company that had no parameters the record did not exist until now.
            escreveListas(*q.connection(), origem, escolhas, q.fieldByName(QStringLiteral("ID_PARAMETRO_MATERIAIS")).value(),
                          empresaDestino);
            // A check runs every statement for real, so the database's own constraints are tested
            // too, and then undoes them.
            if (opcoes.somenteConfere) transacao.rollback();
            else transacao.commit();
        } catch (const quaro::ui::EAbort&) {
            // An abort is an orderly stop, reported in the result below; any other error goes on
            // to the caller.
            transacao.rollback();
            cancelada = true;
        } catch (...) {
            transacao.rollback();
            throw;
        }
    }
    if (cancelada) {
        if (recusada) {
            res.regra = recusada->numero;
            res.recusa = recusada->recusa.texto;
            res.legendaRecusa = legendaDaRecusa(*recusada, catalogo, opcoes.editor);
        } else {
            // Something other than a rule aborted the save, so there is no rule or setting to
            // name.
            res.recusa = QCoreApplication::translate("TransferenciaParametros", "A cópia foi cancelada; nada foi gravado.");
        }
        return res;
    }
    res.aprovado = true;
    // A check ends here, approved but not marked as written, and the cached changes are dropped
    // along with the queries.
    if (opcoes.somenteConfere) return res;
    // The cached changes are let go only once the transaction has been committed; before that they
    // would be lost if the commit failed.
    q.commitUpdates();
    if (configuracao.active()) configuracao.commitUpdates();
    res.gravado = true;
    // What follows a save runs after a real write, not after a check or a refusal.
    dados.DepoisDeGravar();
    return res;
}

// ---------------------------------------------------------------------------------------------
// The host's command line
// ---------------------------------------------------------------------------------------------

int LinhaDeComando(Operacao operacao, const QString& caminho, const QVariant& empresa, QWidget* editor,
                   const std::function<void(const QString&)>& diz)
{
    // The same spelling as in Le, "12" for 12.0, since it serves to find the company in the map Le
    // returns.
    const QString codigo = QString::number(empresa.toDouble(), 'g', 15);
    try {
        quaro::db::ReadBatch leitura(quaro::db::Connection::find(QStringLiteral("Data_Base")));
        TCatalogoHistorico catalogo(editor, TCatalogoHistorico::colunasGravadas());
        if (operacao == Operacao::Exporta) {
            const QMap<QString, Conjunto> lidos = Le({empresa});
            // A company that Le left out comes back as an empty set, so a company the login may
            // not see and one without parameters end in the same message.
            if (!lidos.value(codigo).temRegistro) {
                diz(QCoreApplication::translate("TransferenciaParametros", "A empresa %1 não tem parâmetros cadastrados ou o usuário não pode vê-la.").arg(codigo));
                return SaidaRecusada;
            }
            GravaArquivo(caminho, ParaArquivo(lidos.value(codigo), catalogo));
            diz(QCoreApplication::translate("TransferenciaParametros", "Parâmetros da empresa %1 gravados em %2.").arg(codigo, caminho));
            return SaidaOk;
        }
        const Conjunto lido = LeArquivo(caminho, catalogo);
        const bool confere = operacao == Operacao::Confere;
        // Everything the file holds is chosen, and nothing else: lists and columns it does not
        // bring keep the target's values. Importing and checking differ in one option, so a check
        // goes through the same steps.
        const Resultado r = Copia(lido, empresa, TodasAsEscolhas(lido), catalogo, {confere, editor});
        if (!r.aprovado) {
            // The reasons are passed on one line at a time, followed by the assurance that nothing
            // was saved.
            for (const QString& linha : r.mensagem().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) diz(linha);
            diz(QCoreApplication::translate("TransferenciaParametros", "Nada foi gravado."));
            return SaidaRecusada;
        }
        diz(confere ? QCoreApplication::translate("TransferenciaParametros", "O arquivo %1 pode ser importado na empresa %2; nada foi gravado.").arg(caminho, codigo)
                    : QCoreApplication::translate("TransferenciaParametros", "Parâmetros do arquivo %1 importados na empresa %2.").arg(caminho, codigo));
        return SaidaOk;
    } catch (const ErroArquivo& e) {
        diz(e.texto());
        // Left out for an export, which does not write to the database in the first place.
        if (operacao != Operacao::Exporta) diz(QCoreApplication::translate("TransferenciaParametros", "Nada foi gravado."));
        return SaidaArquivo;
    } catch (const quaro::db::DatabaseError& e) {
        // 42501 is PostgreSQL's code for insufficient privilege. It gets a message of its own
        // because the cure lies in the user's rights and not in the file; the full database text
        // follows in either case.
        diz(e.sqlState() == QLatin1String("42501")
                ? QCoreApplication::translate("TransferenciaParametros", "O banco de dados recusou a gravação: o usuário não tem permissão para alterar os parâmetros desta empresa.")
                : QCoreApplication::translate("TransferenciaParametros", "O banco de dados recusou a operação."));
        diz(e.fullText());
        if (operacao != Operacao::Exporta) diz(QCoreApplication::translate("TransferenciaParametros", "Nada foi gravado."));
        return SaidaBanco;
    }
}

} // namespace transferencia_parametros

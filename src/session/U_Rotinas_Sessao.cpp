/*
 * Answers small questions about the session and its tables, and writes the rows of
 * QUARO.CLAUSULA_IN. The database routines share one path: novaQuery builds a query on Data_Base,
 * values are bound by name, the statement is opened or executed, and results come from the current
 * row after opening. Failures leave as exceptions, except in GetLogotipoEmpresa, which turns them
 * into no result. RegistroModificado looks at a query the caller already has open, and
 * SubstituiTexto works on text alone.
 */
#include "session/U_Rotinas_Sessao.h"
#include <QCoreApplication>

#include <memory>
#include <stdexcept>

using quaro::db::DataType;
using quaro::db::Param;
using quaro::db::Params;
using quaro::db::Query;

namespace {
// Temporary query without owner on "Data_Base"; released in every case by its owner pointer.
std::unique_ptr<Query> novaQuery(const QStringList& sql)
{
    auto q = std::make_unique<Query>();
    q->setDatabaseName(QStringLiteral("Data_Base"));
    q->setSql(sql);
    return q;
}

// SQLSTATEs of a name that leads to no sequence: no such relation or schema, not a name at all,
// or a relation of another kind.
bool semSequencia(const QString& estado)
{
    // A state outside this list makes GetProximoSequencial pass the server's error on unchanged
    // instead of calling the sequence missing.
    static const QStringList estados{QStringLiteral("42P01"), QStringLiteral("3F000"), QStringLiteral("42602"),
                                     QStringLiteral("42704"), QStringLiteral("42809"), QStringLiteral("22023")};
    return estados.contains(estado);
}

// The text form of a value (what a bound text parameter carries).
QString textoDe(const QVariant& v)
{
    // Converting through Param keeps the text the same as the parameter class itself would
    // produce.
    Param p;
    p.setValue(v);
    return p.asString();
}
} // namespace

// Hands the same kind of query to other units; it is neither bound nor open yet, so the caller
// does both.
std::unique_ptr<Query> NovaQuery(const QStringList& sql) { return novaQuery(sql); }

int GetEmpresaAtual()
{
    auto Q = novaQuery({QStringLiteral("select quaro.pkg_quaro_get_empresa() EMPRESA from dual")});
    Q->open();
    return int(Q->fieldByName(QStringLiteral("EMPRESA")).asInteger());
}

QString GetNomeEmpresa(double empresa)
{
    // Zero and negative codes stand for all companies and cost no query. This label keeps its
    // case, while a name from the table is put in capitals.
    if (empresa <= 0) return QStringLiteral("<Todas>");
    auto Q = novaQuery({QStringLiteral("select RAZAO_SOCIAL NOME from QUARO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")});
    Q->paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    Q->open();
    return Q->fieldByName(QStringLiteral("NOME")).asString().toUpper();
}

// No row, a null column, bytes that are not a readable picture and any exception all end as
// nullopt, so a caller cannot tell them apart. A returned pixmap has been decoded successfully.
std::optional<QPixmap> GetLogotipoEmpresa()
{
    try {
        auto Q = novaQuery({QStringLiteral("SELECT LOGOTIPO FROM QUARO_FIS.EMPRESA"),
                            QStringLiteral(" WHERE CODIGO_EMPRESA = QUARO.PKG_QUARO_GET_EMPRESA()")});
        Q->open();
        if (Q->isEmpty() || Q->fields(0).isNull()) return std::nullopt;
        QPixmap bmp;
        if (!bmp.loadFromData(Q->fields(0).asBlob())) return std::nullopt;
        return bmp;
    } catch (...) {
        return std::nullopt;   // no logo is not an error for the reports
    }
}

// The alias is quoted because USER is a reserved word in PostgreSQL.
QString GetUsuario()
{
    // The login: a SET ROLE (the suite's role enabled after connecting) does not change who works.
    auto Q = novaQuery({QStringLiteral("select session_user \"USER\" from dual")});
    Q->open();
    return Q->fieldByName(QStringLiteral("USER")).asString();
}

QDateTime GetDataHoraServidor()
{
    // Without the quotes PostgreSQL would fold the alias to lower case.
    auto Q = novaQuery({QStringLiteral("SELECT sysdate() \"Data\" FROM DUAL")});
    Q->open();
    return Q->fieldByName(QStringLiteral("Data")).asDateTime();
}

// Each successful call uses up a number: PostgreSQL does not take nextval back on a rollback, so
// gaps are normal. The result is a double, which holds whole numbers exactly up to 2 to the power
// 53.
double GetProximoSequencial(const QString& sequence)
{
    const QString N = sequence.trimmed();
    try {
        // The name is bound and resolved by the server, never placed in the statement.
        auto Q = novaQuery({QStringLiteral("SELECT nextval(:sequencia::regclass) SEQUENCIAL FROM DUAL")});
        Q->paramByName(QStringLiteral("sequencia")).setAsString(N);
        Q->open();
        return Q->fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (const quaro::db::DatabaseError& e) {
        // A missing right is said as such (the server's text stays in the details); a connection
        // that failed goes on as it is. Anything that leaves no sequence by that name is "missing".
        if (e.sqlState() == QLatin1String("42501"))
            throw quaro::db::DatabaseError(
                QCoreApplication::translate("U_Rotinas_Sessao", "Sem permissão para usar a sequência %1.").arg(N),
                e.message(), e.hint(), e.sqlState());
        // The bare throw keeps the original exception with its state and details. What passes this
        // test is reported as a plain runtime_error, so a handler for DatabaseError alone does not
        // see a missing sequence.
        if (e.connectionLost() || !semSequencia(e.sqlState())) throw;
        throw std::runtime_error(
            QCoreApplication::translate("U_Rotinas_Sessao", "Sequence %1 não existe!").arg(N).toStdString());
    }
}

// Takes the first row's value, or an invalid QVariant when no row matches. With table T, column
// NOME, key ID and value 5, the statement is SELECT NOME FROM T WHERE ID = :1, with "5" bound as
// text.
QVariant BuscaCampo(const QString& tabela, const QString& campo, const QString& campo_chave,
                    const QVariant& valor_chave, const QString& condicao_extra)
{
    QStringList sql{QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ")
                    + campo_chave + QStringLiteral(" = :1")};
    // The parentheses hold an OR inside the extra condition. Without them, key = :1 AND A = 1 OR B
    // = 2 would also accept rows of other keys.
    if (!condicao_extra.isEmpty()) sql << QStringLiteral("AND (") + condicao_extra + QStringLiteral(")");
    auto Q = novaQuery(sql);
    Q->paramByName(QStringLiteral("1")).setAsString(textoDe(valor_chave));
    Q->open();
    if (Q->isEmpty()) return {};
    return Q->fields(0).value();
}

std::optional<Params> BuscaCampos(const QString& tabela, const QString& campos, const QString& campo_chave,
                                  const QVariant& valor_chave, const QString& condicao_extra)
{
    QStringList sql{QStringLiteral("SELECT ") + campos + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ")
                    + campo_chave + QStringLiteral(" = :1")};
    if (!condicao_extra.isEmpty()) sql << QStringLiteral("AND (") + condicao_extra + QStringLiteral(")");
    auto Q = novaQuery(sql);
    // Binds the value with its own type, unlike BuscaCampo, which binds its text form; the key
    // column is therefore compared with a differently typed parameter.
    Q->paramByName(QStringLiteral("1")).setValue(valor_chave);
    Q->open();
    if (Q->isEmpty()) return std::nullopt;
    // The first row is copied out so that it outlives the query. Each entry keeps the field's name
    // and data type, but its value is given as text.
    Params out;
    for (int i = 0; i < Q->fieldCount(); ++i) {
        quaro::db::Field& f = Q->fields(i);
        out.add(f.fieldName(), f.dataType(), f.asString());
    }
    return out;
}

QVariant GetValorConfig(const QString& campo)
{
    // There is no WHERE clause: the value comes from the first row the table returns.
    auto Q = novaQuery({QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM QUARO.CONFIG_QUARO")});
    Q->open();
    if (Q->isEmpty()) return {};
    return Q->fields(0).value();
}

double LayoutAtivo(double id_layout_exp)
{
    auto Q = novaQuery({QStringLiteral("SELECT ativo FROM quaro_ven.layout_exp WHERE id_layout_exp = :id_layout_exp")});
    Q->paramByName(QStringLiteral("id_layout_exp")).setAsFloat(id_layout_exp);
    Q->open();
    // An unknown layout gives 0, the same answer as a stored 0.
    if (Q->isEmpty()) return 0;
    return Q->fieldByName(QStringLiteral("ativo")).asFloat();
}

int EntidadeAtiva(double id_entidade)
{
    auto Q = novaQuery({QStringLiteral(" select ativa "), QStringLiteral("   from quaro_ven.entidade "),
                        QStringLiteral("  where id_entidade = :id_entidade ")});
    Q->paramByName(QStringLiteral("id_entidade")).setAsFloat(id_entidade);
    Q->open();
    if (Q->isEmpty()) return 0;
    return int(Q->fieldByName(QStringLiteral("ativa")).asInteger());
}

// Removes all the rows under the key. InsereClausulaIn adds one row a call, so a list is built by
// repeated calls with one key and cleared here at once.
void ExcluiClausulaIn(int chave)
{
    auto Q = novaQuery({QStringLiteral("DELETE FROM QUARO.CLAUSULA_IN WHERE CHAVE = :Chave")});
    Q->paramByName(QStringLiteral("Chave")).setAsInteger(chave);
    Q->execSQL();
}

void InsereClausulaIn(int chave, const QVariant& dados)
{
    QString coluna;
    if (dados.isValid() && !dados.isNull()) {
        switch (dados.typeId()) {
        case QMetaType::Short: case QMetaType::UShort: case QMetaType::Int: case QMetaType::UInt:
        case QMetaType::Long: case QMetaType::ULong: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Float: case QMetaType::Double: case QMetaType::UChar: case QMetaType::SChar:
            coluna = QStringLiteral("NUMERO ) ");
            break;
        case QMetaType::QDate: case QMetaType::QDateTime:
            coluna = QStringLiteral("DATA )");
            break;
        case QMetaType::QString: case QMetaType::QByteArray:
            coluna = QStringLiteral("CARACTER ) ");
            break;
        // Other types, such as bool or QTime, leave coluna empty and end in the same error as a
        // null or invalid value. The check comes before the query is built, so nothing is written.
        default:
            break;
        }
    }
    if (coluna.isEmpty()) throw std::runtime_error(
        QCoreApplication::translate("U_Rotinas_Sessao", "Tipo de dado inválido!").toStdString());
    // The column text brings its own closing parenthesis, so it completes the list opened here.
    auto Q = novaQuery({QStringLiteral("INSERT INTO QUARO.CLAUSULA_IN ( CHAVE , "), coluna,
                        QStringLiteral("VALUES ( :CHAVE , :DADOS )")});
    Q->paramByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    Q->paramByName(QStringLiteral("DADOS")).setAsString(dados.typeId() == QMetaType::QByteArray
                                                         ? QString::fromUtf8(dados.toByteArray())
                                                         : textoDe(dados));
    Q->execSQL();
}

bool RegistroModificado(Query* query)
{
    // Without a current record there is nothing to compare, and reading the fields below would
    // have no row to stand on.
    if (!query || !query->active() || query->isEmpty() || query->recNo() < 0) return false;
    const auto state = query->state();
    for (int i = 0; i < query->fieldCount(); ++i) {
        quaro::db::Field& f = query->fields(i);
        // A blob is judged by its modified flag alone and never reaches the comparisons below.
        if (f.isBlob()) {
            if (f.modified()) return true;
            continue;
        }
        if (state == Query::State::Edit && f.differsFromStored()) return true;
        // In a new record one filled field is enough, even if a default filled it. In states other
        // than Edit and Insert, only a blob can make the result true.
        if (state == Query::State::Insert && !f.isNull()) return true;
    }
    return false;
}

QString SubstituiTexto(const QString& texto, const QString& procura, const QString& substitui)
{
    // QString::replace with an empty search text would insert the replacement around every
    // character. Replaced text is not searched again: aaa with aa replaced by b gives ba.
    if (procura.isEmpty()) return texto;
    QString out = texto;
    return out.replace(procura, substitui, Qt::CaseSensitive);
}

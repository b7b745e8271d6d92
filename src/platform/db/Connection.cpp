#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QRegularExpression>
#include <libpq-fe.h>

namespace quaro::db {

void PgResultDeleter::operator()(pg_result* r) const { if (r) PQclear(r); }

namespace {
QList<Connection*>& registry()
{
    static QList<Connection*> list;
    return list;
}
bool ok(const PGresult* r)
{
    const auto st = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK;
}
} // namespace

Connection::Connection(QObject* parent) : QObject(parent) { registry().append(this); }

Connection::~Connection()
{
    registry().removeAll(this);
    try { close(); } catch (...) {}
}

Connection* Connection::find(const QString& databaseName)
{
    for (Connection* c : registry())
        if (c->m_databaseName.compare(databaseName, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

void Connection::setParams(const QStringList& lines)
{
    if (connected())
        throw DatabaseError(QStringLiteral("Não é possível alterar os parâmetros de uma conexão ativa"));
    m_params = lines;
}

void Connection::setParamsText(const QString& text)
{
    setParams(text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts));
}

QString Connection::paramValue(const QString& name) const
{
    for (const QString& line : m_params) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
    }
    return {};
}

void Connection::attach(PGconn* conn)
{
    if (!conn || PQstatus(conn) != CONNECTION_OK)
        throw DatabaseError(QStringLiteral("Conexão recebida não está aberta"));
    if (connected()) close();
    m_conn = conn;
    m_owned = false;
    m_inTransaction = PQtransactionStatus(conn) != PQTRANS_IDLE;
    m_hostTransaction = m_inTransaction;
    emit connectedChanged(true);
}

void Connection::open()
{
    if (connected()) return;
    // Only what the parameter list gives; the rest comes from libpq's defaults (PG* variables).
    QList<QByteArray> keys, values;
    auto add = [&](const char* key, const QString& paramName) {
        const QString v = paramValue(paramName).trimmed();
        if (!v.isEmpty()) { keys << key; values << v.toUtf8(); }
    };
    add("host", QStringLiteral("SERVER NAME"));
    add("port", QStringLiteral("PORT"));
    add("dbname", QStringLiteral("DATABASE NAME"));
    add("user", QStringLiteral("USER NAME"));
    add("password", QStringLiteral("PASSWORD"));
    keys << "application_name"; values << "quaro_suprimentos";
    std::vector<const char*> k, v;
    for (int i = 0; i < keys.size(); ++i) { k.push_back(keys[i].constData()); v.push_back(values[i].constData()); }
    k.push_back(nullptr); v.push_back(nullptr);
    PGconn* c = PQconnectdbParams(k.data(), v.data(), 0);
    if (!c || PQstatus(c) != CONNECTION_OK) {
        const QString msg = c ? QString::fromUtf8(PQerrorMessage(c)).trimmed() : QStringLiteral("sem memória");
        if (c) PQfinish(c);
        throw DatabaseError(QStringLiteral("Não foi possível conectar ao banco de dados: ") + msg, {}, {},
                            QStringLiteral("08001"));
    }
    m_conn = c;
    m_owned = true;
    m_inTransaction = false;
    emit connectedChanged(true);
    if (afterConnect) afterConnect(*this);
}

void Connection::close()
{
    if (!m_conn) return;
    closeDataSets();
    if (m_owned) {
        PQfinish(m_conn);
    } else if (PQstatus(m_conn) == CONNECTION_OK) {
        // The host keeps its session: end what this connection opened, nothing of the host's.
        // The cursor transaction only read rows that were already committed statement by statement.
        if (m_cursorTxOpen) PQclear(PQexec(m_conn, "COMMIT"));
        else if (m_inTransaction && !m_hostTransaction) PQclear(PQexec(m_conn, "ROLLBACK"));
    }
    m_conn = nullptr;
    m_owned = false;
    m_inTransaction = false;
    m_hostTransaction = false;
    m_cursorTxOpen = false;
    m_cursorTxOwner = nullptr;
    emit connectedChanged(false);
}

QList<Query*> Connection::dataSets() const
{
    QList<Query*> out;
    for (const auto& q : m_dataSets)
        if (q) out.append(q);
    return out;
}

void Connection::closeDataSets()
{
    for (Query* q : dataSets()) q->close();
    m_dataSets.clear();
}

void Connection::registerDataSet(Query* q)
{
    if (!m_dataSets.contains(q)) m_dataSets.append(q);
}

void Connection::unregisterDataSet(Query* q)
{
    m_dataSets.removeAll(q);
    if (m_cursorTxOwner == q) m_cursorTxOwner = nullptr;
}

void Connection::checkUsable() const
{
    if (!m_conn) throw DatabaseError(QStringLiteral("Conexão com o banco de dados não está aberta"));
    if (PQstatus(m_conn) != CONNECTION_OK)
        throw DatabaseError(QStringLiteral("Conexão com o banco de dados perdida"), {}, {},
                            QStringLiteral("08006"), true);
}

void Connection::raise(pg_result* res)
{
    DatabaseError e = DatabaseError::fromResult(res, m_conn);
    if (res) PQclear(res);
    if (e.connectionLost()) { m_inTransaction = false; m_cursorTxOpen = false; m_cursorTxOwner = nullptr; }
    throw e;
}

PgResult Connection::rawExec(const QByteArray& sql, const QList<QByteArray>& values, const QList<bool>& nulls)
{
    checkUsable();
    std::vector<const char*> v(values.size());
    for (int i = 0; i < values.size(); ++i)
        v[i] = (i < nulls.size() && nulls[i]) ? nullptr : values[i].constData();
    // Type OID 0 everywhere: the server infers each parameter's type from where it is used.
    PGresult* r = PQexecParams(m_conn, sql.constData(), int(values.size()), nullptr,
                               v.empty() ? nullptr : v.data(), nullptr, nullptr, 0);
    if (!ok(r)) {
        if (m_cursorTxOpen && PQstatus(m_conn) == CONNECTION_OK
            && PQtransactionStatus(m_conn) == PQTRANS_INERROR && !m_inTransaction) {
            // The failed statement ran inside the implicit cursor transaction: end it.
            PGresult* rb = PQexec(m_conn, "ROLLBACK");
            PQclear(rb);
            m_cursorTxOpen = false;
            m_cursorTxOwner = nullptr;
        }
        raise(r);
    }
    return PgResult(r);
}

std::vector<PgResult> Connection::rawPipeline(const QList<Statement>& statements)
{
    checkUsable();
    std::vector<PgResult> out;
    if (!PQenterPipelineMode(m_conn)) {   // not idle: run them one by one
        for (const Statement& s : statements) out.push_back(rawExec(s.sql, s.values, s.nulls));
        return out;
    }
    int sent = 0;
    for (const Statement& s : statements) {
        std::vector<const char*> v(s.values.size());
        for (int i = 0; i < s.values.size(); ++i)
            v[i] = (i < s.nulls.size() && s.nulls[i]) ? nullptr : s.values[i].constData();
        if (!PQsendQueryParams(m_conn, s.sql.constData(), int(v.size()), nullptr, v.empty() ? nullptr : v.data(),
                               nullptr, nullptr, 0))
            break;
        ++sent;
    }
    PQpipelineSync(m_conn);
    PGresult* failure = nullptr;
    for (int i = 0; i < sent; ++i) {
        PGresult* r = PQgetResult(m_conn);
        if (!r) break;   // connection gone
        while (PGresult* extra = PQgetResult(m_conn)) PQclear(extra);   // end of this statement
        if (ok(r)) out.emplace_back(r);
        else if (!failure && PQresultStatus(r) != PGRES_PIPELINE_ABORTED) failure = r;
        else PQclear(r);
    }
    if (PQstatus(m_conn) == CONNECTION_OK) {
        while (PGresult* r = PQgetResult(m_conn)) {   // the sync point
            const bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
            PQclear(r);
            if (sync) break;
        }
    }
    PQexitPipelineMode(m_conn);
    if (!failure && out.size() < size_t(statements.size())) raise(nullptr);   // lost on the way
    if (failure) {
        if (m_cursorTxOpen && !m_inTransaction && PQstatus(m_conn) == CONNECTION_OK
            && PQtransactionStatus(m_conn) == PQTRANS_INERROR) {
            PQclear(PQexec(m_conn, "ROLLBACK"));
            m_cursorTxOpen = false;
            m_cursorTxOwner = nullptr;
        }
        raise(failure);
    }
    return out;
}

PgResult Connection::execParams(const QString& sql, const Params& params)
{
    checkUsable();
    endCursorTransaction();
    const ParsedSql parsed = parseSql(sql);
    QList<QByteArray> values;
    QList<bool> nulls;
    for (const QString& name : parsed.names) {
        const Param* p = params.findParam(name);
        if (!p) throw DatabaseError(QStringLiteral("Parâmetro '%1' sem valor").arg(name));
        values << p->wireText();
        nulls << p->isNull();
    }
    return rawExec(parsed.text.toUtf8(), values, nulls);
}

QByteArray Connection::newCursorName()
{
    return "quaro_c" + QByteArray::number(++m_cursorCounter);
}

void Connection::endCursorTransaction()
{
    if (!m_cursorTxOpen) return;
    m_cursorTxOpen = false;
    m_cursorTxOwner = nullptr;
    checkUsable();
    // Holdable cursors survive: the server keeps their remaining rows.
    PGresult* r = PQexec(m_conn, "COMMIT");
    if (!ok(r)) raise(r);
    PQclear(r);
}

void Connection::beginCursorTransaction(Query* owner)
{
    endCursorTransaction();
    PGresult* r = PQexec(m_conn, "BEGIN");
    if (!ok(r)) raise(r);
    PQclear(r);
    m_cursorTxOpen = true;
    m_cursorTxOwner = owner;
}

void Connection::abortCursorTransaction()
{
    if (!m_cursorTxOpen) return;
    m_cursorTxOpen = false;
    m_cursorTxOwner = nullptr;
    if (m_conn && PQstatus(m_conn) == CONNECTION_OK) PQclear(PQexec(m_conn, "ROLLBACK"));
}

void Connection::startTransaction()
{
    checkUsable();
    if (m_inTransaction) throw DatabaseError(QStringLiteral("Já existe uma transação ativa"));
    endCursorTransaction();
    PGresult* r = PQexec(m_conn, "BEGIN");
    if (!ok(r)) raise(r);
    PQclear(r);
    m_inTransaction = true;
    m_hostTransaction = false;
    ++m_txSerial;
}

void Connection::commit()
{
    checkUsable();
    if (!m_inTransaction) throw DatabaseError(QStringLiteral("Nenhuma transação ativa"));
    PGresult* r = PQexec(m_conn, "COMMIT");
    const bool good = ok(r);
    // A failed commit (or one of an aborted transaction) ends the transaction on the server too.
    m_inTransaction = false;
    if (!good) raise(r);
    // COMMIT of a failed transaction reports ROLLBACK without an error.
    const bool rolledBack = qstrcmp(PQcmdStatus(r), "ROLLBACK") == 0;
    PQclear(r);
    if (rolledBack)
        throw DatabaseError(QStringLiteral("A transação foi desfeita por um erro anterior"), {}, {},
                            QStringLiteral("25P02"));
}

void Connection::rollback()
{
    checkUsable();
    if (!m_inTransaction) throw DatabaseError(QStringLiteral("Nenhuma transação ativa"));
    // A rolled-back transaction drops the cursors declared in it: read their rows first.
    if (PQtransactionStatus(m_conn) == PQTRANS_INTRANS)
        for (Query* q : dataSets()) q->fetchRemainingBeforeRollback(m_txSerial);
    PGresult* r = PQexec(m_conn, "ROLLBACK");
    m_inTransaction = false;
    for (Query* q : dataSets()) q->detachFromRollback(m_txSerial);
    if (!ok(r)) raise(r);
    PQclear(r);
}

} // namespace quaro::db

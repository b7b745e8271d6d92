#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimer>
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
    resetState();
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
    resetState();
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
        // The host keeps its session: end what this connection began, nothing of the host's.
        if (m_readTx || m_ownTx) {
            PQclear(sendSimple(m_readTx ? "COMMIT" : "ROLLBACK"));
        } else if (!m_savepoints.isEmpty()) {
            const QByteArray n = m_savepoints.first().name;
            PQclear(sendSimple(("ROLLBACK TO SAVEPOINT " + n + "; RELEASE SAVEPOINT " + n).constData()));
        }
    }
    m_conn = nullptr;
    m_owned = false;
    resetState();
    emit connectedChanged(false);
}

void Connection::resetState()
{
    m_ownTx = m_readTx = false;
    m_savepoints.clear();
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
    if (e.connectionLost()) { resetState(); forgetCursors(0); }
    throw e;
}

int Connection::transactionStatus() const
{
    return m_conn ? int(PQtransactionStatus(m_conn)) : int(PQTRANS_UNKNOWN);
}

bool Connection::inTransaction() const
{
    const int st = transactionStatus();
    if (st != PQTRANS_INTRANS && st != PQTRANS_INERROR && st != PQTRANS_ACTIVE) return false;
    return !m_readTx;
}

bool Connection::ownsTransaction() const { return m_ownTx && inTransaction(); }

bool Connection::hostTransaction() const { return inTransaction() && !m_ownTx; }

// What the module remembers of its scopes agrees with the server: an idle session has no
// transaction, savepoint or cursor (every cursor of the module is WITHOUT HOLD), whoever ended it.
void Connection::syncWithServer()
{
    if (transactionStatus() != PQTRANS_IDLE) return;
    resetState();
    forgetCursors(0);
}

void Connection::forgetCursors(quint64 from)
{
    for (Query* q : dataSets()) q->forgetCursor(from);
}

bool Connection::liveCursorsInReadTransaction() const
{
    if (!m_readTx) return false;
    for (Query* q : dataSets())
        if (!q->m_cursor.isEmpty() && q->m_cursorSerial >= m_readSerial) return true;
    return false;
}

void Connection::scheduleReadTransactionEnd()
{
    // Once control is back in the event loop (the screen is painted, the user thinks, the host
    // runs its own code) the session must be idle.
    if (m_endScheduled || !QCoreApplication::instance()) return;
    m_endScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_endScheduled = false;
        releaseReadTransaction();
    });
}

void Connection::releaseReadTransaction() noexcept
{
    if (!m_readTx) return;
    m_readTx = false;
    forgetCursors(m_readSerial);
    if (!m_conn || PQstatus(m_conn) != CONNECTION_OK) return;
    // Cheap: the cursors are WITHOUT HOLD, so the server drops them instead of keeping their rows.
    PQclear(sendSimple("COMMIT"));
    endFailedTransaction();   // a COMMIT that failed left the transaction open
}

void Connection::simple(const char* sql)
{
    checkUsable();
    PGresult* r = sendSimple(sql);
    if (!ok(r)) raise(r);
    PQclear(r);
}

PGresult* Connection::sendSimple(const char* sql)
{
    ++m_roundTrips;
    if (!m_interceptor) return PQexec(m_conn, sql);
    return PQexec(m_conn, m_interceptor(QByteArray(sql), 0).constData());
}

namespace {
std::vector<const char*> valuePointers(const QList<QByteArray>& values, const QList<bool>& nulls)
{
    std::vector<const char*> v(values.size());
    for (int i = 0; i < values.size(); ++i) v[i] = (i < nulls.size() && nulls[i]) ? nullptr : values[i].constData();
    return v;
}
} // namespace

PGresult* Connection::sendOne(const Statement& s)
{
    ++m_roundTrips;
    const std::vector<const char*> v = valuePointers(s.values, s.nulls);
    const QByteArray sql = m_interceptor ? m_interceptor(s.sql, int(v.size())) : s.sql;
    // Type OID 0 everywhere: the server infers each parameter's type from where it is used.
    return PQexecParams(m_conn, sql.constData(), int(v.size()), nullptr, v.empty() ? nullptr : v.data(), nullptr,
                        nullptr, 0);
}

bool Connection::queueOne(const Statement& s)
{
    const std::vector<const char*> v = valuePointers(s.values, s.nulls);
    const QByteArray sql = m_interceptor ? m_interceptor(s.sql, int(v.size())) : s.sql;
    return PQsendQueryParams(m_conn, sql.constData(), int(v.size()), nullptr, v.empty() ? nullptr : v.data(),
                             nullptr, nullptr, 0);
}

void Connection::endFailedTransaction() noexcept
{
    if (!m_conn || PQstatus(m_conn) != CONNECTION_OK || PQtransactionStatus(m_conn) == PQTRANS_IDLE) return;
    PQclear(sendSimple("ROLLBACK"));
}

bool Connection::sessionLost() const { return m_conn && PQstatus(m_conn) != CONNECTION_OK; }

bool Connection::reconnect()
{
    if (!m_conn) return false;
    if (PQstatus(m_conn) == CONNECTION_OK) return true;
    if (!m_owned || m_transactionGuards > 0 || m_statementSavepoints > 0) return false;
    resetState();
    forgetCursors(0);
    PQreset(m_conn);
    if (PQstatus(m_conn) != CONNECTION_OK) return false;
    if (afterConnect) afterConnect(*this);
    return true;
}

void Connection::afterFailure() noexcept
{
    if (!m_conn || PQstatus(m_conn) != CONNECTION_OK) return;
    if (m_readTx && PQtransactionStatus(m_conn) == PQTRANS_INERROR) {
        // The failed statement ran inside the read transaction: it only read, end it.
        PQclear(sendSimple("ROLLBACK"));
        m_readTx = false;
        forgetCursors(m_readSerial);
    }
    if (PQtransactionStatus(m_conn) == PQTRANS_IDLE) { resetState(); forgetCursors(0); }
}

std::vector<PgResult> Connection::run(QList<Statement> statements)
{
    checkUsable();
    // Inside the host's transaction and outside any scope of the module, a refused statement
    // would abort the host's work: it runs under a savepoint of its own, in the same round trip.
    // So does every statement inside a StatementSavepoint scope.
    const bool protect = !m_readTx && inTransaction()
                         && (m_statementSavepoints > 0 || (!m_ownTx && m_savepoints.isEmpty()));
    if (protect) {
        statements.prepend({"SAVEPOINT quaro_stmt", {}, {}});
        statements.append({"RELEASE SAVEPOINT quaro_stmt", {}, {}});
    }
    std::vector<PgResult> out;
    try {
        if (statements.size() == 1) {
            PGresult* r = sendOne(statements.first());
            if (!ok(r)) raise(r);
            out.emplace_back(r);
        } else {
            out = rawPipeline(statements);
        }
    } catch (const DatabaseError& e) {
        if (protect && !e.connectionLost() && PQstatus(m_conn) == CONNECTION_OK) {
            PQclear(sendSimple("ROLLBACK TO SAVEPOINT quaro_stmt; RELEASE SAVEPOINT quaro_stmt"));
        }
        afterFailure();
        throw;
    }
    if (protect) {
        out.erase(out.begin());
        out.pop_back();
    }
    return out;
}

std::vector<PgResult> Connection::rawPipeline(const QList<Statement>& statements)
{
    checkUsable();
    std::vector<PgResult> out;
    if (!PQenterPipelineMode(m_conn)) {   // not idle: run them one by one
        for (const Statement& s : statements) {
            PGresult* r = sendOne(s);
            if (!ok(r)) raise(r);
            out.emplace_back(r);
        }
        return out;
    }
    ++m_roundTrips;
    int sent = 0;
    for (const Statement& s : statements) {
        if (!queueOne(s)) break;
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
    if (failure) raise(failure);
    if (out.size() < size_t(statements.size())) raise(nullptr);   // lost on the way
    return out;
}

PgResult Connection::runStatement(const QByteArray& sql, const QList<QByteArray>& values, const QList<bool>& nulls)
{
    checkUsable();
    syncWithServer();
    QList<Statement> st;
    const bool endRead = m_readTx;
    // The statement commits by itself; the read transaction ends first, in the same round trip.
    if (endRead) st.append({"COMMIT", {}, {}});
    st.append({sql, values, nulls});
    std::vector<PgResult> r = run(st);
    if (endRead) {
        m_readTx = false;
        forgetCursors(m_readSerial);
    }
    return std::move(r.back());
}

std::vector<PgResult> Connection::runCursorStatements(QList<Statement> statements, quint64* serial, bool readOnly)
{
    checkUsable();
    syncWithServer();
    if (readOnly && inTransaction()) return runReadOnlyInTransaction(std::move(statements), serial);
    bool begin = transactionStatus() == PQTRANS_IDLE;
    // A read transaction of the other kind ends first: a read-only dataset never reads in one
    // that may write, and an ordinary one (which may call a routine that writes, say nextval)
    // never in one that may not. Cursors of the one that ends read on through new ones.
    const bool endRead = !begin && m_readTx && m_readTxReadOnly != readOnly;
    QList<Statement> first;
    if (endRead) {
        first.append({"COMMIT", {}, {}});
        m_readTx = false;
        forgetCursors(m_readSerial);
        begin = true;
    }
    if (begin) {
        // Rows are read in the same order each time a cursor is declared again (no scan starts
        // where another one stopped), so re-reading after an offset gives the following rows.
        first.append({readOnly ? "BEGIN READ ONLY" : "BEGIN", {}, {}});
        first.append({"SET LOCAL synchronize_seqscans = off", {}, {}});
        m_readTx = true;
        m_readTxReadOnly = readOnly;
        m_readSerial = ++m_serial;
    }
    // The dataset's text is read with standard strings whatever an earlier statement of the
    // session set, so the composer's view of its literals is the server's (see SqlComposicao).
    if (readOnly) first.append({"SET LOCAL standard_conforming_strings = on", {}, {}});
    const int skip = int(first.size());
    statements = first + statements;
    std::vector<PgResult> out = run(statements);
    out.erase(out.begin(), out.begin() + skip);
    if (begin) scheduleReadTransactionEnd();
    if (serial) *serial = m_serial;
    return out;
}

std::vector<PgResult> Connection::runReadOnlyInTransaction(QList<Statement> statements, quint64* serial)
{
    // SET LOCAL inside a savepoint ends with it: rolled back, the transaction may write again.
    // Nothing the statements did can stay, and a refused one leaves the transaction usable.
    QList<Statement> all{{"SAVEPOINT quaro_ro", {}, {}},
                         {"SET LOCAL transaction_read_only = on", {}, {}},
                         {"SET LOCAL standard_conforming_strings = on", {}, {}}};
    const int skip = int(all.size());
    all += statements;
    all.append({"ROLLBACK TO SAVEPOINT quaro_ro", {}, {}});
    all.append({"RELEASE SAVEPOINT quaro_ro", {}, {}});
    std::vector<PgResult> out;
    try {
        out = run(all);
    } catch (const DatabaseError& e) {
        // Inside the module's own scopes run() leaves the failure to the caller: the savepoint
        // is rolled back here (inside the host's, run() already rolled back its own, outer one).
        if (!e.connectionLost() && m_conn && PQstatus(m_conn) == CONNECTION_OK
            && PQtransactionStatus(m_conn) == PQTRANS_INERROR)
            PQclear(sendSimple("ROLLBACK TO SAVEPOINT quaro_ro; RELEASE SAVEPOINT quaro_ro"));
        throw;
    }
    out.erase(out.end() - 2, out.end());
    out.erase(out.begin(), out.begin() + skip);
    if (serial) *serial = m_serial;
    return out;
}

PgResult Connection::execParams(const QString& sql, const Params& params)
{
    checkUsable();
    const ParsedSql parsed = parseSql(sql);
    QList<QByteArray> values;
    QList<bool> nulls;
    for (const QString& name : parsed.names) {
        const Param* p = params.findParam(name);
        if (!p) throw DatabaseError(QStringLiteral("Parâmetro '%1' sem valor").arg(name));
        values << p->wireText();
        nulls << p->isNull();
    }
    return runStatement(parsed.text.toUtf8(), values, nulls);
}

QByteArray Connection::newCursorName()
{
    // Unique in the process: a connection adopted again never meets an older cursor's name.
    static quint64 counter = 0;
    return "quaro_c" + QByteArray::number(++counter);
}

void Connection::startTransaction()
{
    checkUsable();
    syncWithServer();
    if (inTransaction()) throw DatabaseError(QStringLiteral("Já existe uma transação ativa"));
    QList<Statement> st;
    const bool endRead = m_readTx;
    if (endRead) st.append({"COMMIT", {}, {}});
    st.append({"BEGIN", {}, {}});
    st.append({"SET LOCAL synchronize_seqscans = off", {}, {}});
    try {
        run(st);
    } catch (...) {
        // BEGIN may have run before a statement of its round trip failed: no transaction that
        // nobody owns stays open (it would pass for the host's).
        endFailedTransaction();
        throw;
    }
    if (endRead) {
        m_readTx = false;
        forgetCursors(m_readSerial);
    }
    m_ownTx = true;
    m_ownSerial = ++m_serial;
}

void Connection::commit()
{
    checkUsable();
    syncWithServer();
    if (!m_ownTx) throw DatabaseError(QStringLiteral("Nenhuma transação ativa"));
    PGresult* r = sendSimple("COMMIT");
    const bool good = ok(r);
    // A failed commit (or one of an aborted transaction) ends the transaction on the server too.
    m_ownTx = false;
    m_savepoints.clear();
    forgetCursors(m_ownSerial);
    if (!good) {
        endFailedTransaction();
        raise(r);
    }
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
    syncWithServer();
    if (!m_ownTx) throw DatabaseError(QStringLiteral("Nenhuma transação ativa"));
    PGresult* r = sendSimple("ROLLBACK");
    m_ownTx = false;
    m_savepoints.clear();
    // Cursors declared in it are gone: their datasets read the following rows again on demand.
    forgetCursors(m_ownSerial);
    if (!ok(r)) {
        endFailedTransaction();
        raise(r);
    }
    PQclear(r);
}

QByteArray Connection::beginSavepoint()
{
    checkUsable();
    syncWithServer();
    if (!inTransaction()) throw DatabaseError(QStringLiteral("Nenhuma transação ativa"));
    static quint64 counter = 0;
    const QByteArray name = "quaro_sp" + QByteArray::number(++counter);
    simple(("SAVEPOINT " + name).constData());
    m_savepoints.append({name, ++m_serial});
    return name;
}

void Connection::releaseSavepoint(const QByteArray& name)
{
    syncWithServer();
    int i = int(m_savepoints.size()) - 1;
    while (i >= 0 && m_savepoints[i].name != name) --i;
    if (i < 0) return;   // its transaction already ended
    m_savepoints.resize(i);
    simple(("RELEASE SAVEPOINT " + name).constData());
}

void Connection::rollbackToSavepoint(const QByteArray& name)
{
    syncWithServer();
    int i = int(m_savepoints.size()) - 1;
    while (i >= 0 && m_savepoints[i].name != name) --i;
    if (i < 0) return;
    const quint64 serial = m_savepoints[i].serial;
    m_savepoints.resize(i);
    forgetCursors(serial);
    simple(("ROLLBACK TO SAVEPOINT " + name + "; RELEASE SAVEPOINT " + name).constData());
}

} // namespace quaro::db

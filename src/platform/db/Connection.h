#pragma once
// The database connection (stand-in for the BDE database component).
//
// Two ways in:
//  - attach(PGconn*) adopts a connection the host opened: connected at once, no after-connect
//    handler runs, and close()/destruction release the handle without closing it;
//  - open() connects by itself from the parameter list (NAME=VALUE lines; see README.md for the
//    names it reads) and then runs the afterConnect handler.
// Outside an explicit transaction every statement commits by itself (lazily read datasets share
// one implicit read transaction, see README.md). Connections are found by their database name
// ("Data_Base"), matched without regard to letter case.
#include "platform/db/DatabaseError.h"
#include "platform/db/Params.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

struct pg_conn;
typedef struct pg_conn PGconn;
struct pg_result;

namespace quaro::db {

class Query;

// Owns one PGresult.
struct PgResultDeleter { void operator()(pg_result* r) const; };
using PgResult = std::unique_ptr<pg_result, PgResultDeleter>;

class Connection : public QObject {
    Q_OBJECT
public:
    explicit Connection(QObject* parent = nullptr);
    ~Connection() override;   // closes: own handle finished, adopted handle released

    // Registry by database name, case-insensitive; null when none.
    static Connection* find(const QString& databaseName);

    QString databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString& name) { m_databaseName = name; }

    // NAME=VALUE lines. Replacing them is refused (DatabaseError) while connected.
    QStringList params() const { return m_params; }
    void setParams(const QStringList& lines);
    void setParamsText(const QString& text);        // split on CR/LF
    QString paramValue(const QString& name) const;   // case-insensitive name; empty when missing

    bool connected() const { return m_conn != nullptr; }
    bool ownsHandle() const { return m_owned; }
    PGconn* handle() const { return m_conn; }

    void attach(PGconn* conn);   // adopt an open handle; no connect events
    void open();                 // connect from params, then afterConnect (errors propagate;
                                 // the connection stays open)
    void close();                // closes every dataset using it, then releases/finishes

    // Runs after open() has connected (never after attach()).
    std::function<void(Connection&)> afterConnect;

    // Transactions. The state is read from the server whenever it matters, so a transaction the
    // host begins or ends on an adopted handle is seen as it is.
    //  - inTransaction(): an explicit transaction is open, the module's own or the host's (the
    //    module's implicit read transaction does not count);
    //  - ownsTransaction(): the module began it (startTransaction) and is the one to end it;
    //  - hostTransaction(): the host's transaction is open on the adopted handle.
    // startTransaction() refuses to run inside any explicit transaction; commit() and rollback()
    // end only the module's own one: the module never ends what it did not begin (inside the
    // host's transaction a save is a Savepoint, see TransactionGuard).
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;
    bool ownsTransaction() const;
    bool hostTransaction() const;

    // Ends the implicit read transaction of lazily read datasets now (it also ends by itself once
    // control is back in the event loop). Partly read datasets read their next rows on demand
    // through a new cursor. Never throws.
    void releaseReadTransaction() noexcept;
    bool readTransactionOpen() const { return m_readTx; }

    // Requests sent to the server since the connection was made (a pipeline of several
    // statements is one). For benchmarks and for checking that a screen is not chatty.
    quint64 roundTrips() const { return m_roundTrips; }

    // Datasets currently open on this connection.
    QList<Query*> dataSets() const;
    void closeDataSets();

    // One statement through the extended protocol, autocommitted outside a transaction.
    // Throws DatabaseError. Callers normally use Query.
    PgResult execParams(const QString& sql, const Params& params = {});

    // The session is gone (terminated backend, broken socket): every statement is refused with a
    // connectionLost() error until reconnect().
    bool sessionLost() const;
    // Opens a new session after a lost one and runs afterConnect again, for a connection that
    // opened its own session. An adopted handle is the host's: it is left alone (false). Refused
    // (false) while a TransactionGuard or StatementSavepoint is alive: work begun on the lost
    // session ends with it and never goes on, half done, on a new one. Datasets keep their rows
    // and read the following ones through a new cursor. Returns whether the connection is usable.
    bool reconnect();

    // Test seam: sees the text of every statement before it is sent, with the number of
    // parameters it binds, and returns the text to send instead. Statements pipelined in one
    // round trip are seen one by one; a text of several commands sent in one piece (rolling back
    // to a savepoint) is seen once. Unset, the normal case, it costs one test per statement.
    using StatementInterceptor = std::function<QByteArray(const QByteArray& sql, int paramCount)>;
    void setStatementInterceptor(StatementInterceptor interceptor) { m_interceptor = std::move(interceptor); }

signals:
    void connectedChanged(bool connected);

private:
    friend class Query;
    friend class Savepoint;
    friend class StatementSavepoint;
    friend class TransactionGuard;
    struct Statement {
        QByteArray sql;
        QList<QByteArray> values;
        QList<bool> nulls;
    };
    QByteArray newCursorName();
    // A statement that is not a cursor: ends the read transaction first (in the same round trip).
    PgResult runStatement(const QByteArray& sql, const QList<QByteArray>& values = {},
                          const QList<bool>& nulls = {});
    // Cursor statements (DECLARE, MOVE, FETCH) in one round trip; outside any transaction the
    // read transaction is begun in the same round trip. *serial receives the scope the cursor
    // belongs to (see forgetCursors).
    // readOnly: the statements of a read-only dataset. Outside an explicit transaction they run in
    // a read transaction begun READ ONLY (one of the other kind is ended first, in the same round
    // trip); inside one they run under a savepoint made read-only and rolled back at the end of
    // the round trip, so no cursor outlives it (see readsWhole).
    std::vector<PgResult> runCursorStatements(QList<Statement> statements, quint64* serial = nullptr,
                                              bool readOnly = false);
    // A read-only dataset reads its whole result in its first round trip: inside an explicit
    // transaction its cursor cannot outlive the read-only savepoint.
    bool readsWhole() const { return inTransaction(); }
    std::vector<PgResult> runReadOnlyInTransaction(QList<Statement> statements, quint64* serial);
    // Runs statements in one round trip, protected by a savepoint inside the host's transaction
    // (a refused statement must not spoil it); after a failure the read transaction is ended.
    std::vector<PgResult> run(QList<Statement> statements);
    std::vector<PgResult> rawPipeline(const QList<Statement>& statements);
    // Where every statement leaves for the server (through the interceptor when one is set):
    // a command of the simple protocol, one statement of the extended protocol in its own round
    // trip, or one queued in the pipeline.
    pg_result* sendSimple(const char* sql);
    pg_result* sendOne(const Statement& s);
    bool queueOne(const Statement& s);
    // A COMMIT or ROLLBACK that failed while the session lives may leave the transaction open on
    // the server; the module no longer counts it as its own, so it is ended here.
    void endFailedTransaction() noexcept;
    void simple(const char* sql);   // one command, no parameters, errors raised
    void afterFailure() noexcept;
    void syncWithServer();
    // Cursors declared in a scope that ended (serial >= from) no longer exist on the server.
    void forgetCursors(quint64 from);
    bool liveCursorsInReadTransaction() const;
    void scheduleReadTransactionEnd();
    int transactionStatus() const;
    // Savepoints (the Savepoint class).
    struct SavepointEntry { QByteArray name; quint64 serial; };
    QByteArray beginSavepoint();
    void releaseSavepoint(const QByteArray& name);
    void rollbackToSavepoint(const QByteArray& name);
    void registerDataSet(Query* q);
    void unregisterDataSet(Query* q);
    void checkUsable() const;
    [[noreturn]] void raise(pg_result* res);
    void resetState();

    QString m_databaseName;
    QStringList m_params;
    PGconn* m_conn = nullptr;
    bool m_owned = false;
    bool m_ownTx = false;          // BEGIN sent by startTransaction, not yet ended
    bool m_readTx = false;         // BEGIN sent for lazily read cursors, not yet ended
    bool m_readTxReadOnly = false; // ... and it was begun READ ONLY
    bool m_endScheduled = false;
    quint64 m_ownSerial = 0, m_readSerial = 0;
    quint64 m_serial = 0;          // increases with every scope begun (transaction or savepoint)
    QList<SavepointEntry> m_savepoints;
    int m_statementSavepoints = 0;   // StatementSavepoint scopes alive
    int m_transactionGuards = 0;     // TransactionGuard scopes alive
    StatementInterceptor m_interceptor;
    quint64 m_roundTrips = 0;
    QList<QPointer<Query>> m_dataSets;
};

} // namespace quaro::db

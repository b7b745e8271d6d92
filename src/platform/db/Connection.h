#pragma once
// The database connection (stand-in for the BDE database component).
//
// Two ways in:
//  - attach(PGconn*) adopts a connection the host opened: connected at once, no after-connect
//    handler runs, and close()/destruction release the handle without closing it;
//  - open() connects by itself from the parameter list (NAME=VALUE lines; see README.md for the
//    names it reads) and then runs the afterConnect handler.
// Outside an explicit transaction every statement commits by itself. Connections are found by
// their database name ("Data_Base"), matched without regard to letter case.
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

    // Explicit transactions.
    void startTransaction();
    void commit();
    void rollback();    // datasets whose cursor belongs to the transaction read their rows first
    bool inTransaction() const { return m_inTransaction; }

    // Datasets currently open on this connection.
    QList<Query*> dataSets() const;
    void closeDataSets();

    // One statement through the extended protocol, autocommitted outside a transaction.
    // Throws DatabaseError. Callers normally use Query.
    PgResult execParams(const QString& sql, const Params& params = {});

signals:
    void connectedChanged(bool connected);

private:
    friend class Query;
    // Cursor support for Query (lazy fetch).
    QByteArray newCursorName();
    PgResult rawExec(const QByteArray& sql, const QList<QByteArray>& values = {},
                     const QList<bool>& nulls = {});
    struct Statement {
        QByteArray sql;
        QList<QByteArray> values;
        QList<bool> nulls;
    };
    // Several statements in one round trip (libpq pipeline); results of the successful ones, or
    // the first failure raised.
    std::vector<PgResult> rawPipeline(const QList<Statement>& statements);
    void cursorTransactionEnded() { m_cursorTxOpen = false; m_cursorTxOwner = nullptr; }
    void cursorTransactionStarted(Query* owner) { m_cursorTxOpen = true; m_cursorTxOwner = owner; }
    void endCursorTransaction();                // COMMIT the implicit cursor transaction, if open
    void beginCursorTransaction(Query* owner);  // BEGIN one for a new cursor (outside explicit tx)
    void abortCursorTransaction();              // ROLLBACK it after an error inside it
    Query* cursorTransactionOwner() const { return m_cursorTxOwner; }
    bool cursorTransactionOpen() const { return m_cursorTxOpen; }
    quint64 transactionSerial() const { return m_txSerial; }
    void registerDataSet(Query* q);
    void unregisterDataSet(Query* q);
    void checkUsable() const;
    [[noreturn]] void raise(pg_result* res);

    QString m_databaseName;
    QStringList m_params;
    PGconn* m_conn = nullptr;
    bool m_owned = false;
    bool m_inTransaction = false;
    bool m_hostTransaction = false;   // the adopted handle came inside the host's transaction
    bool m_cursorTxOpen = false;
    Query* m_cursorTxOwner = nullptr;
    quint64 m_txSerial = 0;       // increases with every explicit transaction
    quint64 m_cursorCounter = 0;
    QList<QPointer<Query>> m_dataSets;
};

} // namespace quaro::db

#pragma once
// RAII savepoint inside the active transaction (the module's own or the host's): work that must
// succeed or fail as a unit without ending the transaction around it. release() keeps the work;
// rollback() - or the destructor, when neither ran - undoes it and leaves the transaction usable
// (also after a refused statement). Savepoints nest; ending an outer one ends the inner ones.
#include "platform/db/Connection.h"

namespace quaro::db {

class Savepoint {
public:
    // Throws DatabaseError outside a transaction.
    explicit Savepoint(Connection& c) : m_conn(c), m_name(c.beginSavepoint()) {}
    ~Savepoint()
    {
        if (m_done || !m_conn.connected()) return;
        try { m_conn.rollbackToSavepoint(m_name); } catch (...) { /* the original error is the one that matters */ }
    }
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    void release() { m_done = true; m_conn.releaseSavepoint(m_name); }
    void rollback() { m_done = true; m_conn.rollbackToSavepoint(m_name); }
    bool done() const { return m_done; }

private:
    Connection& m_conn;
    QByteArray m_name;
    bool m_done = false;
};

// Each statement run on the connection while it lives (inside a transaction) goes under a
// savepoint of its own, sent in the statement's round trip: SAVEPOINT, the statement and RELEASE
// together. A refused statement is undone alone (one more round trip) and its error goes on; the
// transaction stays usable. For single statements that may fail, where a Savepoint would cost
// two extra round trips.
class StatementSavepoint {
public:
    explicit StatementSavepoint(Connection& c) : m_conn(c) { ++m_conn.m_statementSavepoints; }
    ~StatementSavepoint() { --m_conn.m_statementSavepoints; }
    StatementSavepoint(const StatementSavepoint&) = delete;
    StatementSavepoint& operator=(const StatementSavepoint&) = delete;

private:
    Connection& m_conn;
};

} // namespace quaro::db

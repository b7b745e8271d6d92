#pragma once
// RAII transaction: begins one when none is active; unless commit() ran, the destructor rolls
// back whatever transaction is still active (the record forms' save protocol: any failure
// between start and commit rolls back).
#include "platform/db/Connection.h"

namespace quaro::db {

class TransactionGuard {
public:
    explicit TransactionGuard(Connection& c) : m_conn(c)
    {
        if (!m_conn.inTransaction()) { m_conn.startTransaction(); m_started = true; }
    }
    ~TransactionGuard()
    {
        if (!m_done && m_conn.connected() && m_conn.inTransaction()) {
            try { m_conn.rollback(); } catch (...) { /* the original error is the one that matters */ }
        }
    }
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    // Commits the active transaction (also one started before the guard).
    void commit() { if (m_conn.inTransaction()) m_conn.commit(); m_done = true; }
    void rollback() { m_done = true; if (m_conn.inTransaction()) m_conn.rollback(); }
    bool started() const { return m_started; }

private:
    Connection& m_conn;
    bool m_started = false;
    bool m_done = false;
};

} // namespace quaro::db

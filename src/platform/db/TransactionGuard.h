#pragma once
// RAII transaction: the record forms' save protocol (any failure between start and commit undoes
// the whole save). Outside any transaction it begins the module's own; inside one - the host's,
// or an outer guard's - it is a Savepoint, so commit() keeps the work inside the surrounding
// transaction (which its owner ends) and rollback() undoes only this work. A nested guard
// therefore never commits or rolls back its parent. Unless commit() ran, the destructor undoes.
#include "platform/db/Savepoint.h"

#include <optional>

namespace quaro::db {

class TransactionGuard {
public:
    explicit TransactionGuard(Connection& c) : m_conn(c)
    {
        if (m_conn.inTransaction()) m_savepoint.emplace(c);
        else { m_conn.startTransaction(); m_started = true; }
        ++m_conn.m_transactionGuards;   // no new session while the work is unfinished (reconnect)
    }
    ~TransactionGuard()
    {
        --m_conn.m_transactionGuards;
        if (m_done || !m_conn.connected()) return;
        try { rollback(); } catch (...) { /* the original error is the one that matters */ }
    }
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    void commit()
    {
        m_done = true;
        if (m_savepoint) m_savepoint->release();
        else if (m_conn.ownsTransaction()) m_conn.commit();
        else throw DatabaseError(QStringLiteral("A transação da gravação terminou antes da confirmação"), {}, {},
                                 QStringLiteral("25P02"));
    }
    void rollback()
    {
        m_done = true;
        if (m_savepoint) { if (!m_savepoint->done()) m_savepoint->rollback(); }
        else if (m_conn.ownsTransaction()) m_conn.rollback();
    }
    // It began the module's own transaction (false: a savepoint inside another transaction).
    bool started() const { return m_started; }

private:
    Connection& m_conn;
    std::optional<Savepoint> m_savepoint;
    bool m_started = false;
    bool m_done = false;
};

} // namespace quaro::db

#pragma once
// Errors of the data layer. A database error keeps the server's whole report (message, detail,
// hint, SQLSTATE) so the error dialog can show it as technical text.
#include <QString>
#include <stdexcept>

struct pg_result;
struct pg_conn;

namespace quaro::db {

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message, const QString& detail = {}, const QString& hint = {},
                           const QString& sqlState = {}, bool connectionLost = false);

    // Builds the error from a failed result (or, when res is null, from the connection's message).
    static DatabaseError fromResult(const pg_result* res, pg_conn* conn);

    const QString& message() const { return m_message; }
    const QString& detail() const { return m_detail; }
    const QString& hint() const { return m_hint; }
    const QString& sqlState() const { return m_sqlState; }
    // The server lost the session (backend terminated, socket closed): the connection is unusable.
    bool connectionLost() const { return m_connectionLost; }

    // "ERROR:  <message>\nDETAIL:  ...\nHINT:  ...\nSQLSTATE: xxxxx" (lines present when known).
    QString fullText() const;

private:
    QString m_message, m_detail, m_hint, m_sqlState;
    bool m_connectionLost = false;
};

} // namespace quaro::db

/*
 * Turns a libpq failure into a C++ exception whose what() text and separate fields carry the same
 * report. fromResult takes the message from the most specific source that has one and passes it to
 * the constructor, which composes the text with the helper that fullText uses too. A null result
 * or connection is accepted and only narrows the sources.
 */
#include "platform/db/DatabaseError.h"

#include <libpq-fe.h>

namespace quaro::db {

namespace {
// A missing result and a field the server did not send both give an empty string.
QString field(const PGresult* r, int code)
{
    const char* v = r ? PQresultErrorField(r, code) : nullptr;
    return v ? QString::fromUtf8(v) : QString();
}

QString composeWhat(const QString& m, const QString& d, const QString& h, const QString& s)
{
    QString t = m;
    if (!d.isEmpty()) t += QStringLiteral("\nDETAIL:  ") + d;
    if (!h.isEmpty()) t += QStringLiteral("\nHINT:  ") + h;
    if (!s.isEmpty()) t += QStringLiteral("\nSQLSTATE: ") + s;
    return t;
}
} // namespace

DatabaseError::DatabaseError(const QString& message, const QString& detail, const QString& hint,
                             const QString& sqlState, bool connectionLost)
    : std::runtime_error(composeWhat(message, detail, hint, sqlState).toStdString()),
      m_message(message), m_detail(detail), m_hint(hint), m_sqlState(sqlState),
      m_connectionLost(connectionLost)
{
}

DatabaseError DatabaseError::fromResult(const pg_result* res, pg_conn* conn)
{
    const bool lost = conn && PQstatus(conn) == CONNECTION_BAD;
    QString msg = field(res, PG_DIAG_MESSAGE_PRIMARY);
    // Each fallback is tried only while the text is still empty, and the fixed text comes last, so
    // message() is never empty.
    if (msg.isEmpty()) {
        msg = res ? QString::fromUtf8(PQresultErrorMessage(res)).trimmed() : QString();
        if (msg.isEmpty() && conn) msg = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        if (msg.isEmpty()) msg = QStringLiteral("erro desconhecido do banco de dados");
    }
    QString state = field(res, PG_DIAG_SQLSTATE);
    if (lost) {
        msg = QStringLiteral("Conexão com o banco de dados perdida: ") + msg;
        // 08006 is the standard SQLSTATE for a failed connection; a state sent by the server is
        // kept.
        if (state.isEmpty()) state = QStringLiteral("08006");
    }
    return DatabaseError(msg, field(res, PG_DIAG_MESSAGE_DETAIL), field(res, PG_DIAG_MESSAGE_HINT), state, lost);
}

QString DatabaseError::fullText() const
{
    return QStringLiteral("ERROR:  ") + composeWhat(m_message, m_detail, m_hint, m_sqlState);
}

} // namespace quaro::db

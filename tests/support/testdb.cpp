/*
 * Gives a test its own PostgreSQL database, cloned from a template named in the environment and
 * dropped when its FreshDb is destroyed. Creating and dropping go through a short-lived connection
 * to the postgres database, while tests connect to the clone through the same conninfo builder.
 * Failures surface as std::runtime_error, except in the destructor, which swallows them.
 */
#include "testdb.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <stdexcept>

namespace quaro::test {

namespace {
QString templateName()
{
    const QByteArray t = qgetenv("QUARO_TEST_TEMPLATE");
    if (t.isEmpty())
        throw std::runtime_error("QUARO_TEST_TEMPLATE is not set: run the tests through scripts/test.sh");
    return QString::fromUtf8(t);
}

// Wraps the value in single quotes and puts a backslash before quotes and backslashes, so o'b
// becomes 'o\'b', and spaces or an empty value survive. Going byte by byte works because no byte
// of a multibyte UTF-8 character equals either sign.
QByteArray quoteConnValue(const QString& v)
{
    QByteArray out = "'";
    for (char ch : v.toUtf8()) {
        if (ch == '\'' || ch == '\\') out += '\\';
        out += ch;
    }
    return out + "'";
}
} // namespace

QByteArray conninfo(const QString& dbname, const QString& user)
{
    QByteArray ci = "dbname=" + quoteConnValue(dbname);
    if (!user.isEmpty()) ci += " user=" + quoteConnValue(user);
    ci += " application_name='quaro_tests'";
    return ci; // host, port and default user come from PGHOST/PGPORT/PGUSER
}

PgConnPtr connectTo(const QString& dbname, const QString& user)
{
    PgConnPtr c(PQconnectdb(conninfo(dbname, user).constData()));
    // A failed attempt still yields an object holding the error text; the text is copied before
    // the smart pointer finishes the connection.
    if (!c || PQstatus(c.get()) != CONNECTION_OK)
        throw std::runtime_error(std::string("connection failed: ") + (c ? PQerrorMessage(c.get()) : "out of memory"));
    return c;
}

void exec(PGconn* conn, const QString& sql)
{
    PGresult* r = PQexec(conn, sql.toUtf8().constData());
    const auto st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        // The message belongs to the result, so it is copied before PQclear frees it.
        std::string msg = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error(msg + " [" + sql.toStdString() + "]");
    }
    PQclear(r);
}

QVariant scalar(PGconn* conn, const QString& sql)
{
    PGresult* r = PQexec(conn, sql.toUtf8().constData());
    // A command that returns no row set, such as a plain UPDATE, ends here as an error too.
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::string msg = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error(msg + " [" + sql.toStdString() + "]");
    }
    QVariant v;
    if (PQntuples(r) > 0 && !PQgetisnull(r, 0, 0))
        v = QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    return v;
}

FreshDb::FreshDb()
{
    static QAtomicInt counter;
    // Process id plus counter keeps parallel test programs apart: process 4711 gets t_4711_0, then
    // t_4711_1. Such a name needs no quoting in SQL.
    m_name = QStringLiteral("t_%1_%2").arg(QCoreApplication::applicationPid()).arg(counter.fetchAndAddRelaxed(1));
    auto admin = connectTo(QStringLiteral("postgres"));
    exec(admin.get(), QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(m_name, templateName()));
    // Per-database settings (search_path with orafce's schema) are not copied by TEMPLATE.
    exec(admin.get(), QStringLiteral(
        "DO $$ DECLARE s record; BEGIN "
        "FOR s IN SELECT r.rolname, unnest(d.setconfig) AS cfg FROM pg_db_role_setting d "
        "  JOIN pg_database b ON b.oid = d.setdatabase LEFT JOIN pg_roles r ON r.oid = d.setrole "
        "  WHERE b.datname = '%2' LOOP "
        "  IF s.rolname IS NULL THEN "
        "    EXECUTE format('ALTER DATABASE %1 SET %s = %s', split_part(s.cfg, '=', 1), "
        "                   substr(s.cfg, strpos(s.cfg, '=') + 1));"
        "  ELSE "
        "    EXECUTE format('ALTER ROLE %I IN DATABASE %1 SET %s = %s', s.rolname, split_part(s.cfg, '=', 1), "
        "                   substr(s.cfg, strpos(s.cfg, '=') + 1));"
        "  END IF; END LOOP; END $$").arg(m_name, templateName()));
}

FreshDb::~FreshDb()
{
    try {
        auto admin = connectTo(QStringLiteral("postgres"));
        // FORCE ends sessions still open on the database, which would otherwise make the drop
        // fail.
        exec(admin.get(), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
    } catch (...) {
        // the cluster is thrown away at the end of the run anyway
    }
}

} // namespace quaro::test

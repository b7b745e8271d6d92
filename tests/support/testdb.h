#pragma once
// Test databases: every test case gets a fresh database cloned from the template that the
// test command builds once per run from db/. Connection comes from PGHOST/PGPORT/PGUSER.
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <libpq-fe.h>
#include <memory>

namespace quaro::test {

struct PgConnDeleter { void operator()(PGconn* c) const { if (c) PQfinish(c); } };
using PgConnPtr = std::unique_ptr<PGconn, PgConnDeleter>;

// libpq conninfo for a database on the test cluster, optionally as another login role.
QByteArray conninfo(const QString& dbname, const QString& user = {});

// Opens a connection; throws std::runtime_error when it fails.
PgConnPtr connectTo(const QString& dbname, const QString& user = {});

// Runs one statement through the simple protocol (test set-up only: may hold several
// statements); throws std::runtime_error with the server's text on failure.
void exec(PGconn* conn, const QString& sql);

// First column of the first row as text; a null QVariant for SQL NULL or no row.
QVariant scalar(PGconn* conn, const QString& sql);

class FreshDb {
public:
    FreshDb();                    // CREATE DATABASE ... TEMPLATE $QUARO_TEST_TEMPLATE
    ~FreshDb();                   // DROP DATABASE ... WITH (FORCE)
    FreshDb(const FreshDb&) = delete;
    FreshDb& operator=(const FreshDb&) = delete;

    const QString& name() const { return m_name; }
    QByteArray conninfo(const QString& user = {}) const { return quaro::test::conninfo(m_name, user); }
    PgConnPtr connect(const QString& user = {}) const { return connectTo(m_name, user); }

private:
    QString m_name;
};

} // namespace quaro::test

#pragma once
// Small libpq helpers shared by the database suites: bound parameters (sent untyped, as the
// module's data layer sends text values) and capture of the server's full error text.
#include "testdb.h"
#include <QStringList>
#include <QVector>
#include <stdexcept>
#include <string>

namespace quaro::test::db {

struct PgResultDeleter { void operator()(PGresult* r) const { if (r) PQclear(r); } };
using PgResultPtr = std::unique_ptr<PGresult, PgResultDeleter>;

inline PgResultPtr run(PGconn* conn, const QString& sql, const QStringList& params = {})
{
    QVector<QByteArray> values;
    QVector<const char*> ptrs;
    values.reserve(params.size());
    for (const QString& p : params) {
        values.push_back(p.toUtf8());
        ptrs.push_back(p.isNull() ? nullptr : values.back().constData());
    }
    return PgResultPtr(PQexecParams(conn, sql.toUtf8().constData(), int(ptrs.size()), nullptr,
                                    ptrs.data(), nullptr, nullptr, 0));
}

inline bool ok(const PGresult* r)
{
    const auto st = PQresultStatus(r);
    return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK;
}

// Runs a statement that must succeed; throws with the server's text otherwise.
inline PgResultPtr must(PGconn* conn, const QString& sql, const QStringList& params = {})
{
    auto r = run(conn, sql, params);
    if (!ok(r.get()))
        throw std::runtime_error(std::string(PQresultErrorMessage(r.get())) + " [" + sql.toStdString() + "]");
    return r;
}

// First column of the first row (null QString for SQL NULL or no row).
inline QString value(PGconn* conn, const QString& sql, const QStringList& params = {})
{
    auto r = must(conn, sql, params);
    if (PQntuples(r.get()) == 0 || PQgetisnull(r.get(), 0, 0)) return {};
    return QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
}

// The full error text of a statement that must fail (empty when it succeeded).
inline QString errorOf(PGconn* conn, const QString& sql, const QStringList& params = {})
{
    auto r = run(conn, sql, params);
    if (ok(r.get())) return {};
    return QString::fromUtf8(PQresultErrorMessage(r.get()));
}

// All rows of the first column, in order.
inline QStringList column(PGconn* conn, const QString& sql, const QStringList& params = {})
{
    auto r = must(conn, sql, params);
    QStringList out;
    for (int i = 0; i < PQntuples(r.get()); ++i) out << QString::fromUtf8(PQgetvalue(r.get(), i, 0));
    return out;
}

} // namespace quaro::test::db

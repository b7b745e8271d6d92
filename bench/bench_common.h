#pragma once
// Shared by the benchmarks: connection from PG* variables (database from QUARO_BENCH_DB, default
// "bench"), tables created once, timing and peak memory.
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QVariant>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace bench {

inline QByteArray dbName()
{
    const QByteArray d = qgetenv("QUARO_BENCH_DB");
    return d.isEmpty() ? QByteArray("bench") : d;
}

inline PGconn* rawConnect()
{
    const QByteArray ci = "dbname=" + dbName();
    PGconn* c = PQconnectdb(ci.constData());
    if (PQstatus(c) != CONNECTION_OK) { std::fprintf(stderr, "%s", PQerrorMessage(c)); std::exit(2); }
    return c;
}

inline void run(PGconn* c, const char* sql)
{
    PGresult* r = PQexec(c, sql);
    const auto st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) { std::fprintf(stderr, "%s", PQerrorMessage(c)); std::exit(2); }
    PQclear(r);
}

// A table of n rows and ten columns of the usual kinds (numbers, texts, a timestamp).
inline void ensureTable(PGconn* c, const char* name, int n)
{
    char sql[1024];
    std::snprintf(sql, sizeof sql, "select count(*) from pg_tables where tablename = '%s'", name);
    PGresult* r = PQexec(c, sql);
    const bool exists = std::atoi(PQgetvalue(r, 0, 0)) > 0;
    PQclear(r);
    if (exists) return;
    std::snprintf(sql, sizeof sql,
                  "create table %s as select g id, g * 1.5 valor, (g %% 97)::numeric(9,2) qtd,"
                  " 'descrição do item ' || g descricao, md5(g::text) codigo,"
                  " timestamp '2024-01-01' + g * interval '1 minute' data, g %% 7 tipo,"
                  " (g %% 1000) / 3.0 preco, 'UN' unidade, repeat('x', 20) obs"
                  " from generate_series(1, %d) g", name, n);
    run(c, sql);
    std::snprintf(sql, sizeof sql, "vacuum analyze %s", name);
    run(c, sql);
}

// The baseline's own conversion of one row to typed values (int4, numeric, timestamp, text),
// so that "every value read" compares like with like.
inline void convertRow(const PGresult* r, int i, std::vector<QVariant>& row)
{
    for (int f = 0; f < PQnfields(r); ++f) {
        const char* v = PQgetvalue(r, i, f);
        switch (PQftype(r, f)) {
        case 23: row[f] = qint64(strtoll(v, nullptr, 10)); break;
        case 1700: row[f] = strtod(v, nullptr); break;
        case 1114: row[f] = QDateTime::fromString(QString::fromLatin1(v), Qt::ISODate); break;
        default: row[f] = QString::fromUtf8(v, PQgetlength(r, i, f));
        }
    }
}

inline long peakRssKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Median of the runs, in milliseconds.
template <typename F>
double medianMs(int runs, F&& f)
{
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer e;
        e.start();
        f();
        t.push_back(e.nsecsElapsed() / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Runs a and b alternately (so both see the same machine load) and keeps the best time of each,
// in milliseconds.
template <typename A, typename B>
std::pair<double, double> bestOf(int runs, A&& a, B&& b)
{
    double ta = 1e300, tb = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer e;
        e.start();
        a();
        ta = std::min(ta, e.nsecsElapsed() / 1e6);
        e.restart();
        b();
        tb = std::min(tb, e.nsecsElapsed() / 1e6);
    }
    return {ta, tb};
}

inline void openConnection(quaro::db::Connection& c)
{
    c.setParams({QStringLiteral("DATABASE NAME=") + QString::fromUtf8(dbName())});
    c.open();
}

} // namespace bench

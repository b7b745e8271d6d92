#pragma once
// Shared by the benchmarks: connection from PG* variables (database from QUARO_BENCH_DB, default
// "bench"), tables created once, timing and peak memory.
#include "platform/db/Connection.h"
#include "platform/db/Values.h"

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

// Conversion of one value of a raw result with the data layer's own routine, so that both sides
// of a comparison convert the same way.
inline QVariant convertValue(const PGresult* r, int i, int f)
{
    if (PQgetisnull(r, i, f)) return {};
    return quaro::db::valueFromText(quaro::db::dataTypeOfOid(PQftype(r, f)), PQgetvalue(r, i, f), PQgetlength(r, i, f));
}

// Every value of row i converted.
inline void convertRow(const PGresult* r, int i, std::vector<QVariant>& row)
{
    for (int f = 0; f < PQnfields(r); ++f) row[f] = convertValue(r, i, f);
}

inline long peakRssKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// Peak resident memory since the last resetPeakRss(), in KB (Linux: VmHWM, reset through
// clear_refs).
inline void resetPeakRss()
{
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) { std::fputs("5", f); std::fclose(f); }
}
inline long peakRssSinceResetKb()
{
    long kb = -1;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmHWM: %ld", &kb) == 1) break;
        std::fclose(f);
    }
    return kb;
}
inline long currentRssKb()
{
    long kb = -1;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmRSS: %ld", &kb) == 1) break;
        std::fclose(f);
    }
    return kb;
}

// The median of the values (of the two middle ones for an even count); 0 for none.
inline double mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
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

// Runs a and b alternately (so both see the same machine load); the median time of each, in
// milliseconds.
template <typename A, typename B>
std::pair<double, double> interleavedMedians(int runs, A&& a, B&& b)
{
    std::vector<double> ta, tb;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer e;
        e.start();
        a();
        ta.push_back(e.nsecsElapsed() / 1e6);
        e.restart();
        b();
        tb.push_back(e.nsecsElapsed() / 1e6);
    }
    std::sort(ta.begin(), ta.end());
    std::sort(tb.begin(), tb.end());
    return {ta[ta.size() / 2], tb[tb.size() / 2]};
}

inline void openConnection(quaro::db::Connection& c)
{
    c.setParams({QStringLiteral("DATABASE NAME=") + QString::fromUtf8(dbName())});
    c.open();
}

} // namespace bench

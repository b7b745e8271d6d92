// Opening a dataset over a 1,000,000-row table and reading its first 100 rows, against raw libpq
// running the same statement with LIMIT 100. Also the peak memory of the process, which must not
// grow with the size of the table.
#include "bench_common.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QDateTime>

using namespace quaro::db;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    PGconn* raw = bench::rawConnect();
    bench::ensureTable(raw, "bench_1m", 1000000);
    bench::ensureTable(raw, "bench_100k", 100000);
    const int runs = 200;
    double sink = 0;

    Connection c;
    c.setDatabaseName(QStringLiteral("Data_Base"));
    bench::openConnection(c);
    auto rawFirst = [&] {
        PGresult* r = PQexecParams(raw, "select * from bench_1m limit 100", 0, nullptr, nullptr, nullptr, nullptr, 0);
        for (int i = 0; i < PQntuples(r); ++i)
            for (int f = 0; f < PQnfields(r); ++f) sink += PQgetlength(r, i, f);
        PQclear(r);
    };
    auto rawFirstConverted = [&] {
        PGresult* r = PQexecParams(raw, "select * from bench_1m limit 100", 0, nullptr, nullptr, nullptr, nullptr, 0);
        std::vector<QVariant> row(PQnfields(r));
        for (int i = 0; i < PQntuples(r); ++i)
            bench::convertRow(r, i, row);
        PQclear(r);
    };
    // everyValue: read (convert) all ten values of each row; otherwise only the key.
    auto firstRows = [&](const char* table, bool everyValue) {
        Query q;
        q.setConnection(&c);
        q.setSql(QStringLiteral("select * from %1").arg(QLatin1String(table)));
        q.open();
        for (int i = 0; i < 100 && !q.eof(); ++i) {
            if (everyValue)
                for (int f = 0; f < q.fieldCount(); ++f) sink += q.fields(f).value().isNull() ? 0 : 1;
            else
                sink += q.fields(0).asInteger();
            q.next();
        }
        q.close();
    };
    const long rssBefore = bench::peakRssKb();
    const auto [small, unused] = bench::bestOf(20, [&] { firstRows("bench_100k", true); }, [] {});
    const long rssSmall = bench::peakRssKb();
    const auto [dsMs, rawMs] = bench::bestOf(runs, [&] { firstRows("bench_1m", false); }, rawFirst);
    const auto [dsAllMs, rawConvMs] = bench::bestOf(runs, [&] { firstRows("bench_1m", true); }, rawFirstConverted);
    const long rssLarge = bench::peakRssKb();
    (void)unused;

    std::printf("open + first 100 rows of 1,000,000 (10 columns), best of %d, interleaved\n", runs);
    std::printf("  raw libpq, LIMIT 100 : %8.3f ms\n", rawMs);
    std::printf("  dataset, key read    : %8.3f ms   ratio %.2f (goal <= 2)\n", dsMs, dsMs / rawMs);
    std::printf("  raw libpq, converted : %8.3f ms\n", rawConvMs);
    std::printf("  dataset, all read    : %8.3f ms   ratio %.2f to raw converted\n", dsAllMs, dsAllMs / rawConvMs);
    std::printf("  dataset on 100,000   : %8.3f ms\n", small);
    std::printf("  peak RSS: before %ld KB, after 100k table %ld KB, after 1M table %ld KB (growth %ld KB)\n",
                rssBefore, rssSmall, rssLarge, rssLarge - rssBefore);
    PQfinish(raw);
    return sink < 0;
}

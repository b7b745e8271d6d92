// Opening a dataset over a 1,000,000-row table and reading its first 100 rows, against raw libpq
// running the same statement with LIMIT 100. Also the peak memory of the process, which must not
// grow with the size of the table.
#include "bench_common.h"
#include "platform/db/Query.h"

#include <QCoreApplication>

using namespace quaro::db;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    PGconn* raw = bench::rawConnect();
    bench::ensureTable(raw, "bench_1m", 1000000);
    bench::ensureTable(raw, "bench_100k", 100000);
    const int runs = 15;

    double sink = 0;
    const double rawMs = bench::medianMs(runs, [&] {
        PGresult* r = PQexecParams(raw, "select * from bench_1m limit 100", 0, nullptr, nullptr, nullptr, nullptr, 0);
        for (int i = 0; i < PQntuples(r); ++i)
            for (int f = 0; f < PQnfields(r); ++f) sink += PQgetlength(r, i, f);
        PQclear(r);
    });

    Connection c;
    c.setDatabaseName(QStringLiteral("Data_Base"));
    bench::openConnection(c);
    const long rssBefore = bench::peakRssKb();
    auto firstRows = [&](const char* table) {
        Query q;
        q.setConnection(&c);
        q.setSql(QStringLiteral("select * from %1").arg(QLatin1String(table)));
        q.open();
        for (int i = 0; i < 100 && !q.eof(); ++i) {
            for (int f = 0; f < q.fieldCount(); ++f) sink += q.fields(f).value().isNull() ? 0 : 1;
            q.next();
        }
        q.close();
    };
    const double small = bench::medianMs(runs, [&] { firstRows("bench_100k"); });
    const long rssSmall = bench::peakRssKb();
    const double dsMs = bench::medianMs(runs, [&] { firstRows("bench_1m"); });
    const long rssLarge = bench::peakRssKb();

    std::printf("open + first 100 rows of 1,000,000 (10 columns), median of %d\n", runs);
    std::printf("  raw libpq, LIMIT 100 : %8.3f ms\n", rawMs);
    std::printf("  dataset              : %8.3f ms   ratio %.2f (goal <= 2)\n", dsMs, dsMs / rawMs);
    std::printf("  dataset on 100,000   : %8.3f ms\n", small);
    std::printf("  peak RSS: before %ld KB, after 100k table %ld KB, after 1M table %ld KB (growth %ld KB)\n",
                rssBefore, rssSmall, rssLarge, rssLarge - rssBefore);
    PQfinish(raw);
    return sink < 0;
}

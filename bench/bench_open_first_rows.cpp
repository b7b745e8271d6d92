// Opening a dataset over a 1,000,000-row table and reading its first 100 rows, against raw libpq
// reading the same 100 rows of the same statement in one round trip (LIMIT 100). Both sides
// convert with the data layer's routine: the key of each row, or every value. The dataset's first
// batch is the 100 rows shown (as a screen sets it). Also the round trips of the dataset and the
// peak memory, which must not grow with the size of the table.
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
    const int runs = argc > 1 ? std::atoi(argv[1]) : 301;
    double sink = 0;

    Connection c;
    c.setDatabaseName(QStringLiteral("Data_Base"));
    bench::openConnection(c);
    auto rawFirst = [&](bool everyValue) {
        PGresult* r = PQexecParams(raw, "select * from bench_1m limit 100", 0, nullptr, nullptr, nullptr, nullptr, 0);
        std::vector<QVariant> row(PQnfields(r));
        for (int i = 0; i < PQntuples(r); ++i) {
            if (everyValue) {
                bench::convertRow(r, i, row);
                for (const QVariant& v : row) sink += v.isNull() ? 0 : 1;
            } else {
                sink += bench::convertValue(r, i, 0).toLongLong();
            }
        }
        PQclear(r);
    };
    auto firstRows = [&](const char* table, bool everyValue) {
        Query q;
        q.setConnection(&c);
        q.setFetchBatch(100);
        q.setSql(QStringLiteral("select * from %1").arg(QLatin1String(table)));
        q.open();
        // 100 rows read: the cursor moves 99 times (a 100th move would ask for the next batch).
        for (int i = 0; i < 100 && !q.eof(); ++i) {
            if (i > 0) q.next();
            if (q.eof()) break;
            if (everyValue)
                for (int f = 0; f < q.fieldCount(); ++f) sink += q.fields(f).value().isNull() ? 0 : 1;
            else
                sink += q.fields(0).asInteger();
        }
        q.close();
    };
    firstRows("bench_1m", true);   // warm both sides
    rawFirst(true);
    const long rssStart = bench::currentRssKb();
    bench::resetPeakRss();
    for (int i = 0; i < 20; ++i) firstRows("bench_100k", true);
    const long peakSmall = bench::peakRssSinceResetKb();
    bench::resetPeakRss();
    for (int i = 0; i < 20; ++i) firstRows("bench_1m", true);
    const long peakLarge = bench::peakRssSinceResetKb();
    const quint64 rt0 = c.roundTrips();
    firstRows("bench_1m", false);
    const quint64 trips = c.roundTrips() - rt0;
    const auto [dsMs, rawMs] = bench::interleavedMedians(runs, [&] { firstRows("bench_1m", false); },
                                                         [&] { rawFirst(false); });
    const auto [dsAllMs, rawAllMs] = bench::interleavedMedians(runs, [&] { firstRows("bench_1m", true); },
                                                               [&] { rawFirst(true); });

    std::printf("open + first 100 rows of 1,000,000 (10 columns), median of %d, interleaved\n", runs);
    std::printf("  raw libpq, LIMIT 100, key converted   : %8.3f ms\n", rawMs);
    std::printf("  dataset, key read                     : %8.3f ms   ratio %.2f (goal <= 2)\n", dsMs, dsMs / rawMs);
    std::printf("  raw libpq, LIMIT 100, every value     : %8.3f ms\n", rawAllMs);
    std::printf("  dataset, every value read             : %8.3f ms   ratio %.2f\n", dsAllMs, dsAllMs / rawAllMs);
    std::printf("  dataset round trips, open + close     : %llu (raw: 1)\n", (unsigned long long)trips);
    std::printf("  peak RSS: at start %ld KB, 100,000-row table %ld KB, 1,000,000-row table %ld KB\n",
                rssStart, peakSmall, peakLarge);
    PQfinish(raw);
    return sink < 0;
}

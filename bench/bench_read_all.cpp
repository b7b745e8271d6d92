// Reading every row of a 100,000-row, 10-column table through the dataset, against raw libpq
// reading the same statement in one result. Both sides convert with the data layer's routine and
// do the same work: one value per row (the key), or every value of every row. Also the peak
// memory of each side while it reads.
#include "bench_common.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QDateTime>

using namespace quaro::db;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    PGconn* raw = bench::rawConnect();
    bench::ensureTable(raw, "bench_100k", 100000);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    double sink = 0;

    auto rawRead = [&](bool everyValue) {
        PGresult* r = PQexecParams(raw, "select * from bench_100k", 0, nullptr, nullptr, nullptr, nullptr, 0);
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

    Connection c;
    c.setDatabaseName(QStringLiteral("Data_Base"));
    bench::openConnection(c);
    quint64 trips = 0;
    auto dsRead = [&](bool everyValue) {
        const quint64 rt0 = c.roundTrips();
        Query q;
        q.setConnection(&c);
        q.setSql(QStringLiteral("select * from bench_100k"));
        q.open();
        Field& id = q.fields(0);
        while (!q.eof()) {
            if (everyValue)
                for (int f = 0; f < q.fieldCount(); ++f) sink += q.fields(f).value().isNull() ? 0 : 1;
            else
                sink += id.asInteger();
            q.next();
        }
        q.close();
        trips = c.roundTrips() - rt0;
    };
    dsRead(true);   // warm both sides
    rawRead(true);
    bench::resetPeakRss();
    const long base = bench::currentRssKb();
    rawRead(false);
    const long rawPeak = bench::peakRssSinceResetKb() - base;
    bench::resetPeakRss();
    dsRead(false);
    const long dsPeak = bench::peakRssSinceResetKb() - base;
    const auto [dsMs, rawMs] = bench::interleavedMedians(runs, [&] { dsRead(false); }, [&] { rawRead(false); });
    const auto [dsAllMs, rawAllMs] = bench::interleavedMedians(runs, [&] { dsRead(true); }, [&] { rawRead(true); });

    std::printf("read all rows of 100,000 (10 columns), median of %d, interleaved\n", runs);
    std::printf("  raw libpq, one value per row    : %8.2f ms\n", rawMs);
    std::printf("  dataset, one value per row      : %8.2f ms   ratio %.2f (goal <= 1.5)\n", dsMs, dsMs / rawMs);
    std::printf("  raw libpq, every value read     : %8.2f ms\n", rawAllMs);
    std::printf("  dataset, every value read       : %8.2f ms   ratio %.2f\n", dsAllMs, dsAllMs / rawAllMs);
    std::printf("  dataset round trips             : %llu (raw: 1)\n", (unsigned long long)trips);
    std::printf("  peak memory over the start, one value per row: raw %ld KB, dataset %ld KB\n", rawPeak, dsPeak);
    PQfinish(raw);
    return sink < 0;
}

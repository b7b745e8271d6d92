// Reading every row of a 100,000-row, 10-column table through the dataset, against raw libpq
// reading the same statement (values only touched, and values converted to the same types).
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
    const int runs = 9;
    double sink = 0;

    auto rawTouch = [&] {
        PGresult* r = PQexecParams(raw, "select * from bench_100k", 0, nullptr, nullptr, nullptr, nullptr, 0);
        for (int i = 0; i < PQntuples(r); ++i)
            for (int f = 0; f < PQnfields(r); ++f) sink += PQgetlength(r, i, f) + (PQgetvalue(r, i, f)[0] == '1');
        PQclear(r);
    };
    auto rawConv = [&] {
        PGresult* r = PQexecParams(raw, "select * from bench_100k", 0, nullptr, nullptr, nullptr, nullptr, 0);
        std::vector<QVariant> row(PQnfields(r));
        for (int i = 0; i < PQntuples(r); ++i) {
            bench::convertRow(r, i, row);
            sink += row[0].toLongLong();
        }
        PQclear(r);
    };

    Connection c;
    c.setDatabaseName(QStringLiteral("Data_Base"));
    bench::openConnection(c);
    auto dsOne = [&] {
        Query q;
        q.setConnection(&c);
        q.setSql(QStringLiteral("select * from bench_100k"));
        q.open();
        Field& id = q.fields(0);
        while (!q.eof()) {
            sink += id.asInteger();
            q.next();
        }
        q.close();
    };

    auto dsAll = [&] {
        Query q;
        q.setConnection(&c);
        q.setSql(QStringLiteral("select * from bench_100k"));
        q.open();
        while (!q.eof()) {
            for (int f = 0; f < q.fieldCount(); ++f) sink += q.fields(f).value().isNull() ? 0 : 1;
            q.next();
        }
        q.close();
    };
    const auto [dsMs, rawMs] = bench::bestOf(runs, dsOne, rawTouch);
    const auto [dsAllMs, rawConvMs] = bench::bestOf(runs, dsAll, rawConv);

    std::printf("read all rows of 100,000 (10 columns), best of %d, interleaved\n", runs);
    std::printf("  raw libpq, values touched   : %8.2f ms\n", rawMs);
    std::printf("  raw libpq, values converted : %8.2f ms\n", rawConvMs);
    std::printf("  dataset, one value per row  : %8.2f ms   ratio %.2f to raw (goal <= 1.5), %.2f to raw converted\n",
                dsMs, dsMs / rawMs, dsMs / rawConvMs);
    std::printf("  dataset, every value read   : %8.2f ms   ratio %.2f to raw converted\n", dsAllMs, dsAllMs / rawConvMs);
    PQfinish(raw);
    return sink < 0;
}

/*
 * Checks the test database helper against a live PostgreSQL server. Two FreshDb objects open at
 * once share no tables: one created through the first is missing from the second's pg_tables. The
 * names nvl and dual also resolve without a schema prefix.
 */
#include "testdb.h"
#include <QtTest>

using namespace quaro::test;

class TestDbSmoke : public QObject {
    Q_OBJECT
private slots:
    void freshDatabasesAreIsolated()
    {
        FreshDb a, b;
        auto ca = a.connect();
        auto cb = b.connect();
        exec(ca.get(), "CREATE TABLE only_in_a(x int)");
        QCOMPARE(scalar(ca.get(), "select count(*) from pg_tables where tablename='only_in_a'").toString(), QString("1"));
        QCOMPARE(scalar(cb.get(), "select count(*) from pg_tables where tablename='only_in_a'").toString(), QString("0"));
    }
    void orafceOnSearchPath()
    {
        FreshDb db;
        auto c = db.connect();
        QCOMPARE(scalar(c.get(), "select nvl(null::text, 'x') from dual").toString(), QString("x"));
    }
};

QTEST_GUILESS_MAIN(TestDbSmoke)
#include "test_db_smoke.moc"

// The data layer against a real server: parameters, datasets, cached updates, transactions,
// lazy fetch and errors.
#include "testdb.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Savepoint.h"
#include "platform/db/TransactionGuard.h"
#include "platform/db/Values.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DatasetModel.h"

#include <QtTest>
#include <libpq-fe.h>
#include <memory>

using namespace quaro::db;
using namespace quaro::test;

namespace {
// A connection that opened itself on the test database (host/port/user from PG* variables).
std::unique_ptr<Connection> openOn(const FreshDb& db, const QString& name = QStringLiteral("Data_Base"))
{
    // The name set here is the one queries look the connection up by; the database opened on the
    // server comes from the DATABASE NAME parameter, so the two may differ. Callers create the
    // FreshDb first, so the connection returned is destroyed before the database it points to.
    auto c = std::make_unique<Connection>();
    c->setDatabaseName(name);
    c->setParams({QStringLiteral("DATABASE NAME=") + db.name()});
    c->open();
    return c;
}

// Tests pass a second session here, so the result shows what others can see: rows not yet
// committed by the tested connection are not counted. The count comes back as text, hence the
// comparisons with "0" and "1". The table name goes into the SQL as it stands, without quoting.
QString count(PGconn* other, const QString& table)
{
    return scalar(other, QStringLiteral("select count(*) from ") + table).toString();
}
} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The class has no fields: each test that needs a
// server makes its own FreshDb, so tables and rows never carry over from one test or data row to
// the next. Tests that check what is committed look through a second libpq session, and those that
// check transaction state ask libpq or pg_stat_activity rather than trusting the Connection alone.
class TestDataLayer : public QObject {
    Q_OBJECT
private slots:
    void parsesParameters_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("plain") << "select * from t where a = :a and b = :B" << "select * from t where a = $1 and b = $2" << QStringList{"a", "B"};
        // The same name in another letter case shares one number, and the list keeps the spelling
        // met first: :Cod and :COD both become $1 and names holds just "Cod".
        QTest::newRow("repeated, any case") << "x = :Cod or y = :COD" << "x = $1 or y = $1" << QStringList{"Cod"};
        // Numbers follow the order of first appearance, not the name: :1 is the second parameter
        // met, so it becomes $2. The OLD_ prefix is an ordinary part of the name for the parser.
        QTest::newRow("OLD_ and number") << "where id = :OLD_id and k = :1" << "where id = $1 and k = $2" << QStringList{"OLD_id", "1"};
        // A double colon is a cast and must pass through untouched. In :v::numeric the name ends
        // at the second colon, and a::text yields no parameter.
        QTest::newRow("cast") << "select :v::numeric, a::text" << "select $1::numeric, a::text" << QStringList{"v"};
        QTest::newRow("string literal") << "select ':no', 'it''s :no', :yes" << "select ':no', 'it''s :no', $1" << QStringList{"yes"};
        // Once C++ has read the escapes the SQL is E'\' :no'. The backslash escapes the second
        // quote, so the literal runs on to the third; a scanner that ignored the E prefix would
        // end it early and take :no for a parameter.
        QTest::newRow("E string") << "select E'\\' :no', :yes" << "select E'\\' :no', $1" << QStringList{"yes"};
        QTest::newRow("quoted identifier") << "select \":no\" from t where a=:yes" << "select \":no\" from t where a=$1" << QStringList{"yes"};
        // The comment ends at the newline, so :yes on the next line is still replaced.
        QTest::newRow("line comment") << "select 1 -- :no\nwhere a=:yes" << "select 1 -- :no\nwhere a=$1" << QStringList{"yes"};
        // PostgreSQL nests block comments. A scanner that stopped at the first closing mark would
        // find the last :no outside the comment and number it $1, pushing :yes to $2.
        QTest::newRow("block comment") << "select /* :no /* :nested */ :no */ :yes" << "select /* :no /* :nested */ :no */ $1" << QStringList{"yes"};
        // The text between the two $b$ tags is one string to the server. Neither the := assignment
        // nor :no in it may be rewritten, so the name list stays empty.
        QTest::newRow("dollar quote") << "do $b$ begin x := :no; end $b$" << "do $b$ begin x := :no; end $b$" << QStringList{};
        // Comments are kept in the text sent, not stripped, so a marker comment is still there
        // after parsing.
        QTest::newRow("marker") << "select a\n/* Clausula WHERE */\nwhere a=:a" << "select a\n/* Clausula WHERE */\nwhere a=$1" << QStringList{"a"};
    }
    void parsesParameters()
    {
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        QFETCH(QStringList, names);
        // parseSql works on text alone, so this test opens no database. The text and the names are
        // checked together because $n must stand for the n-th name in the list.
        const ParsedSql p = parseSql(sql);
        QCOMPARE(p.text, expected);
        QCOMPARE(p.names, names);
    }

    // Every parameter type (and NULL) reaches a column of the matching type and reads back typed.
    void bindsEveryTypeAndNull_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        // The type travels as int and is cast back to DataType in the test, so the enum needs no
        // meta-type declaration for the data table.
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("expected");
        const QDateTime dt(QDate(2024, 3, 15), QTime(10, 30, 5));
        QTest::newRow("float into numeric") << "n" << QVariant(12.5) << int(DataType::Float) << QVariant(12.5);
        // A whole number declared as Float must be accepted by an int column. It reads back with
        // the column's type, not the parameter's: 7.0 goes in, qint64 7 comes out.
        QTest::newRow("float into int") << "i" << QVariant(7.0) << int(DataType::Float) << QVariant(qint64(7));
        // numeric columns are read as double, so the integer 42 is expected back as 42.0.
        QTest::newRow("integer into numeric") << "n" << QVariant(qint64(42)) << int(DataType::Integer) << QVariant(42.0);
        QTest::newRow("text into varchar") << "s" << QVariant(QStringLiteral("ação 'x'")) << int(DataType::String) << QVariant(QStringLiteral("ação 'x'"));
        QTest::newRow("text into numeric") << "n" << QVariant(QStringLiteral("3.25")) << int(DataType::String) << QVariant(3.25);
        QTest::newRow("date-time into timestamp") << "d" << QVariant(dt) << int(DataType::DateTime) << QVariant(dt);
        // The length 3 is given because the first byte is zero: built from the bare literal,
        // QByteArray would stop there and be empty. The 0xff byte also checks that the data is not
        // treated as text.
        QTest::newRow("blob into bytea") << "b" << QVariant(QByteArray("\x00\x01\xff", 3)) << int(DataType::Blob) << QVariant(QByteArray("\x00\x01\xff", 3));
        QTest::newRow("null into numeric") << "n" << QVariant() << int(DataType::Unknown) << QVariant();
        // A null whose declared type does not suit the column must still be accepted, since a
        // Float null goes into a timestamp here.
        QTest::newRow("null float into timestamp") << "d" << QVariant() << int(DataType::Float) << QVariant();
    }
    void bindsEveryTypeAndNull()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(int, type);
        QFETCH(QVariant, expected);
        FreshDb db;
        auto c = openOn(db);
        Query q;
        q.setDatabaseName(QStringLiteral("data_base"));   // any letter case finds the connection
        q.setSql(QStringLiteral("create table t (id int, n numeric, i int, s varchar(20), d timestamp, b bytea)"));
        q.execSQL();
        q.setSql({QStringLiteral("insert into t (id, %1)").arg(column), QStringLiteral("values (1, :v)")});
        // :v is found as "V", since parameter names ignore letter case. The reference is taken
        // after setSql, which reads the parameters from the new text, and the type is set after
        // the value so that the row's type is the last one set before execution.
        Param& p = q.paramByName(QStringLiteral("V"));
        p.setValue(value);
        p.setDataType(DataType(type));
        q.execSQL();
        QCOMPARE(q.rowsAffected(), 1);
        q.setSql(QStringLiteral("select %1 from t where id = :id").arg(column));
        q.paramByName(QStringLiteral("id")).setAsInteger(1);
        q.open();
        // Null is compared first and by itself; the value is looked at only for a row that expects
        // one.
        QCOMPARE(q.fields(0).isNull(), expected.isNull());
        if (!expected.isNull()) QCOMPARE(q.fields(0).value(), expected);
    }

    void readsFieldsByNameAndPositionWithTypes()
    {
        FreshDb db;
        auto c = openOn(db);
        Query q;
        q.setConnection(c.get());
        q.setSql({QStringLiteral("select 1::int I, 2.5::numeric N, 'abc'::varchar S,"),
                  QStringLiteral("timestamp '2024-03-15 10:30:00' D, '\\x0102'::bytea B, null::int Z, 1234567.891::numeric F")});
        q.open();
        QCOMPARE(q.fieldByName(QStringLiteral("i")).dataType(), DataType::Integer);
        QCOMPARE(q.fields(1).dataType(), DataType::Float);
        QCOMPARE(q.fieldByName(QStringLiteral("S")).dataType(), DataType::String);
        QCOMPARE(q.fieldByName(QStringLiteral("d")).dataType(), DataType::DateTime);
        QCOMPARE(q.fieldByName(QStringLiteral("b")).dataType(), DataType::Blob);
        QCOMPARE(q.fieldByName(QStringLiteral("n")).asFloat(), 2.5);
        QCOMPARE(q.fieldByName(QStringLiteral("b")).asBlob(), QByteArray("\x01\x02"));
        QVERIFY(q.fieldByName(QStringLiteral("z")).isNull());
        // A null reads as 0 or as an empty string through the typed getters. Code that must tell
        // null from zero has to ask isNull(), as the line above does.
        QCOMPARE(q.fieldByName(QStringLiteral("z")).asInteger(), 0);
        QCOMPARE(q.fieldByName(QStringLiteral("z")).asString(), QString());
        // With no display format set, a date-time shows day first and with seconds. The format
        // given next drops the seconds; in it MM is the month and NN the minutes.
        QCOMPARE(q.fieldByName(QStringLiteral("d")).displayText(), QStringLiteral("15/03/2024 10:30:00"));
        q.fieldByName(QStringLiteral("d")).setDisplayFormat(QStringLiteral("DD/MM/YYYY HH:NN"));
        QCOMPARE(q.fieldByName(QStringLiteral("d")).displayText(), QStringLiteral("15/03/2024 10:30"));
        // The leading comma asks for grouping and 0.00 for two decimals. The output uses a dot for
        // thousands and a comma for decimals: 1234567.891 becomes 1.234.567,89.
        q.fieldByName(QStringLiteral("f")).setDisplayFormat(QStringLiteral(",0.00"));
        QCOMPARE(q.fieldByName(QStringLiteral("f")).displayText(), QStringLiteral("1.234.567,89"));
        // Without decimals in the format the value is rounded, not cut: 1234567.891 shows as
        // 1234568.
        q.fieldByName(QStringLiteral("f")).setDisplayFormat(QStringLiteral("#0"));
        QCOMPARE(q.fieldByName(QStringLiteral("f")).displayText(), QStringLiteral("1234568"));
        // An unknown field name is an error, not a null result, so callers need no check on what
        // fieldByName returns.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, q.fieldByName(QStringLiteral("nao_existe")));
        // Settings of a field survive a reopen.
        q.close();
        q.open();
        QCOMPARE(q.fieldByName(QStringLiteral("d")).displayFormat(), QStringLiteral("DD/MM/YYYY HH:NN"));
    }

    // Follows parameter values through a change of the SQL: they are copied out, lost when the
    // list is cleared and the text parsed again, then put back by name into a statement that has
    // one parameter more.
    void copiesAndRestoresParameters()
    {
        FreshDb db;
        auto c = openOn(db);
        Query q;
        q.setSql(QStringLiteral("select :a::numeric + :b::numeric x"));
        q.setConnection(c.get());
        q.paramByName(QStringLiteral("a")).setAsFloat(1.5);
        q.paramByName(QStringLiteral("b")).setAsInteger(2);
        // This must be a copy, not a reference: the query's own list is cleared below, and the
        // values have to outlive that.
        const Params saved = q.params();
        q.setSql({QStringLiteral("select * from ("), QStringLiteral("select :a::numeric + :b::numeric x"),
                  QStringLiteral(") X where :c = 'k'")});
        // Clearing first makes sure no old value can be carried over when the text is parsed
        // again; the new a is therefore null until setParams runs.
        q.params().clear();
        q.setSql(q.sql());   // parameters re-read, values gone
        QVERIFY(q.paramByName(QStringLiteral("a")).isNull());
        q.setParams(saved);
        // c is not in the saved list, so it gets its value separately and after the restore. Sent
        // as null it would make the where clause drop the row. The sum is then 1.5 + 2 = 3.5.
        q.paramByName(QStringLiteral("c")).setAsString(QStringLiteral("k"));
        QCOMPARE(q.paramByName(QStringLiteral("b")).dataType(), DataType::Integer);
        q.open();
        QCOMPARE(q.fieldByName(QStringLiteral("x")).asFloat(), 3.5);
    }

    // Cached insert / modify / delete: nothing reaches the table before ApplyUpdates; the update
    // object gets new values and OLD_ values; CancelUpdates restores the rows.
    void cachedUpdates_data()
    {
        QTest::addColumn<bool>("apply");
        QTest::newRow("applied") << true;
        QTest::newRow("cancelled") << false;
    }
    void cachedUpdates()
    {
        QFETCH(bool, apply);
        FreshDb db;
        auto c = openOn(db);
        auto other = db.connect();
        exec(other.get(), "create table t (id int primary key, nome varchar(20), valor numeric);"
                          "insert into t values (1,'um',1.5),(2,'dois',2),(3,'tres',3)");
        // Parameters take their values from the fields of the same name: :id is the value now in
        // the row, :OLD_id the one read from the server. The query is given a pointer to this
        // object, which is declared first and so is destroyed after the query.
        UpdateSQL upd;
        upd.setModifySQL({"update t set id = :id, nome = :nome, valor = :valor", "where id = :OLD_id"});
        upd.setInsertSQL({"insert into t (id, nome, valor) values (:id, :nome, :valor)"});
        upd.setDeleteSQL({"delete from t where id = :OLD_ID"});
        Query q;
        q.setConnection(c.get());
        q.setSql(QStringLiteral("select id, nome, valor from t order by id"));
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        QStringList events;
        q.beforePost = [&](Query& d) { events << "beforePost:" + d.fieldByName("nome").asString(); };
        q.afterPost = [&](Query&) { events << "afterPost"; };
        // Gives valor a default that the test never sets by hand; it shows up later as the 9 in
        // "4quatro9", which proves that the handler's value reaches the insert statement.
        q.onNewRecord = [&](Query& d) { d.fieldByName("valor").setAsFloat(9); events << "newRecord"; };
        q.open();

        QVERIFY(q.locate("ID", {2}));
        q.edit();
        q.fieldByName("NOME").setAsString("DOIS");
        q.fieldByName("id").setAsInteger(20);       // key change: OLD_id finds the row
        // oldValue keeps what was read, 2, while the field already holds 20. The where clause of
        // the update depends on this: with the new key it would match no row.
        QCOMPARE(q.fieldByName("id").oldValue(), QVariant(qint64(2)));
        q.post();
        q.first();
        q.deleteRecord();                            // id 1
        // append() calls onNewRecord before it returns, so the defaults are in place before the
        // test fills id and nome and does not overwrite them.
        q.append();
        q.fieldByName("id").setAsInteger(4);
        q.fieldByName("nome").setAsString("quatro");
        q.post();
        // The first beforePost already sees the new text "DOIS". The deletion between the two
        // posts leaves no entry, and newRecord comes before the post of the appended row.
        QCOMPARE(events, QStringList({"beforePost:DOIS", "afterPost", "newRecord", "beforePost:quatro", "afterPost"}));
        QVERIFY(q.updatesPending());
        // Each row is joined as id, nome, valor, so "1um1.5" is id 1, "um", 1.5. Read from the
        // other session, the table is unchanged after three cached edits.
        QCOMPARE(scalar(other.get(), "select string_agg(id || nome || valor, ',' order by id) from t").toString(),
                 QStringLiteral("1um1.5,2dois2,3tres3"));

        if (apply) {
            {
                // The order matters: applyUpdates sends the statements, commit makes them
                // permanent, and only then does commitUpdates drop the cached changes. Dropping
                // them before the commit would lose the user's edits if the commit failed. The
                // inner block ends the guard before the cache is cleared.
                TransactionGuard tx(*c);
                q.applyUpdates();
                tx.commit();
            }
            q.commitUpdates();
            QVERIFY(!q.updatesPending());
            // Row 1 was deleted, row 3 never touched, row 4 inserted with the default valor, and
            // row 2 now has key 20 while keeping its valor 2.
            QCOMPARE(scalar(other.get(), "select string_agg(id || nome || valor, ',' order by id) from t").toString(),
                     QStringLiteral("3tres3,4quatro9,20DOIS2"));
        } else {
            // Undoes the three kinds of change at once: the deleted row 1 returns to its place,
            // key 20 is 2 again with its old name, and the appended row disappears, which leaves
            // three rows in the order read.
            q.cancelUpdates();
            QVERIFY(!q.updatesPending());
            QCOMPARE(q.recordCount(), 3);
            QStringList rows;
            for (q.first(); !q.eof(); q.next()) rows << q.fieldByName("id").asString() + q.fieldByName("nome").asString();
            QCOMPARE(rows, QStringList({"1um", "2dois", "3tres"}));
            QCOMPARE(count(other.get(), "t"), QStringLiteral("3"));
        }
    }

    void refusedPostKeepsEditStateAndFailedApplyRollsBack()
    {
        FreshDb db;
        auto c = openOn(db);
        auto other = db.connect();
        exec(other.get(), "create table t (id int primary key, nome varchar(5) not null); insert into t values (1,'a'),(2,'b')");
        UpdateSQL upd;
        upd.setModifySQL({"update t set nome = :nome where id = :OLD_id"});
        Query q;
        q.setConnection(c.get());
        q.setSql(QStringLiteral("select id, nome from t order by id"));
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        // An exception thrown by beforePost refuses the post. It reaches the caller of post() with
        // its own type, std::runtime_error, not wrapped in a DatabaseError.
        q.beforePost = [](Query& d) { if (d.fieldByName("nome").asString() == "x") throw std::runtime_error("recusado"); };
        q.open();
        q.edit();
        q.fieldByName("nome").setAsString("x");
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, q.post());
        QCOMPARE(q.state(), Query::State::Edit);
        // The row is still being edited, so the value is corrected and posted without calling
        // edit() again.
        q.fieldByName("nome").setAsString("ok");
        q.post();
        q.next();
        q.edit();
        // Twelve characters for a varchar(5). The post succeeds because it only fills the cache;
        // the column's limit is checked when the statement reaches the server.
        q.fieldByName("nome").setAsString("longo demais");   // the server refuses it at apply
        q.post();
        try {
            TransactionGuard tx(*c);
            q.applyUpdates();
            tx.commit();
            QFAIL("apply should fail");
        } catch (const DatabaseError& e) {
            // 22001 is the SQLSTATE for a string too long for its column. The guard has left scope
            // by the time this handler runs, so its rollback has already happened.
            QCOMPARE(e.sqlState(), QStringLiteral("22001"));
        }
        QVERIFY(!c->inTransaction());
        // The first row's "ok" was accepted by the server before the second was refused, and yet
        // the table still reads a,b: the rollback took both.
        QCOMPARE(scalar(other.get(), "select string_agg(nome, ',' order by id) from t").toString(), QStringLiteral("a,b"));
        QVERIFY(q.updatesPending());   // still cached: the user can correct and save again
    }

    void transactionGuardRollsBackOnException()
    {
        FreshDb db;
        auto c = openOn(db);
        auto other = db.connect();
        exec(other.get(), "create table t (id int)");
        Query q;
        q.setConnection(c.get());
        q.setSql(QStringLiteral("insert into t values (1)"));
        try {
            TransactionGuard tx(*c);
            // started() tells that this guard began the transaction itself, as none was open on
            // the connection before it.
            QVERIFY(tx.started());
            QVERIFY(c->inTransaction());
            q.execSQL();
            QCOMPARE(count(other.get(), "t"), QStringLiteral("0"));   // not visible before commit
            // Leaving the block without commit() is what triggers the rollback: unwinding destroys
            // the guard before the handler below is entered.
            throw std::runtime_error("falha");
        } catch (const std::runtime_error&) {
        }
        QVERIFY(!c->inTransaction());
        QCOMPARE(count(other.get(), "t"), QStringLiteral("0"));
        {
            // The same query object runs again after the rollback. This time commit() is called,
            // so the destructor has nothing left to undo and the row stays.
            TransactionGuard tx(*c);
            q.execSQL();
            tx.commit();
        }
        QCOMPARE(count(other.get(), "t"), QStringLiteral("1"));
    }

    void statementsOutsideTransactionsAutocommit()
    {
        FreshDb db;
        auto c = openOn(db);
        auto other = db.connect();
        exec(other.get(), "create table t (id int)");
        Query q;
        q.setConnection(c.get());
        q.setSql(QStringLiteral("insert into t values (:id)"));
        q.paramByName("id").setAsInteger(1);
        q.execSQL();
        QCOMPARE(count(other.get(), "t"), QStringLiteral("1"));
        // "idle" is checked because a session with an open transaction would report "idle in
        // transaction", which can hold locks and old row versions. Seeing the row from outside
        // would not rule out a new transaction left open afterwards.
        QCOMPARE(scalar(other.get(), QStringLiteral("select state from pg_stat_activity where pid = %1")
                                         .arg(PQbackendPID(c->handle()))).toString(), QStringLiteral("idle"));
    }

    void secondStatementInOneTextIsRefused()
    {
        FreshDb db;
        auto c = openOn(db);
        auto other = db.connect();
        exec(other.get(), "create table t (id int)");
        Query q;
        q.setConnection(c.get());
        // Two texts because there are two ways in: the insert goes through execSQL and the select
        // through open. The simple query protocol would accept both texts and run the drop.
        for (const QString& sql : {QStringLiteral("insert into t values (1); drop table t"),
                                   QStringLiteral("select 1; drop table t")}) {
            q.setSql(sql);
            QVERIFY_THROWS_EXCEPTION(DatabaseError, sql.startsWith("select") ? q.open() : q.execSQL());
        }
        // A zero count proves two things: had the drop run, this query would fail, and had the
        // first half of the text run and been kept, the count would be 1.
        QCOMPARE(count(other.get(), "t"), QStringLiteral("0"));   // the table is still there
    }

    void serverErrorKeepsItsWholeText()
    {
        FreshDb db;
        auto c = openOn(db);
        Query q;
        q.setConnection(c.get());
        q.setSql(QStringLiteral("create table t (id int primary key)"));
        q.execSQL();
        q.setSql(QStringLiteral("insert into t values (1)"));
        q.execSQL();
        try {
            // Runs the same insert a second time, so the key 1 is refused by the primary key. The
            // first run was autocommitted and stays.
            q.execSQL();
            QFAIL("duplicate key accepted");
        } catch (const DatabaseError& e) {
            // 23505 is the SQLSTATE for a unique violation. The checks on message and detail look
            // for the constraint name and the column with its value, which do not depend on the
            // language the server writes its messages in.
            QCOMPARE(e.sqlState(), QStringLiteral("23505"));
            QVERIFY(e.message().contains("t_pkey"));
            QVERIFY(e.detail().contains("(id)=(1)"));
            QVERIFY(e.fullText().contains(e.message()) && e.fullText().contains(e.detail()) && e.fullText().contains("23505"));
            // A refused statement must not be taken for a broken session, or callers would give up
            // a connection that still works, as the select below shows.
            QVERIFY(!e.connectionLost());
        }
        q.setSql(QStringLiteral("select 1"));   // the connection keeps working after an error
        q.open();
        QCOMPARE(q.fields(0).asInteger(), 1);
    }

    void terminatedBackendIsReportedAsLostConnection()
    {
        FreshDb db;
        auto c = openOn(db);
        auto other = db.connect();
        // Opened before the session is killed and left partly read, so that the end of the test
        // can show what a half-read dataset does when its server process is gone.
        Query big;
        big.setConnection(c.get());
        big.setSql(QStringLiteral("select g from generate_series(1, 100000) g"));
        big.open();
        // Ends the server process behind the tested connection from the other session.
        // PQbackendPID gives the number kept by the client, so it needs no query on the connection
        // about to be killed.
        exec(other.get(), QStringLiteral("select pg_terminate_backend(%1)").arg(PQbackendPID(c->handle())));
        QTest::qWait(50);   // let the server close the socket
        Query q;
        q.setConnection(c.get());
        q.setSql(QStringLiteral("select 1"));
        for (int attempt = 0; attempt < 2; ++attempt) {   // also later calls: an error, never a hang
            try {
                q.open();
                QFAIL("statement on a terminated session succeeded");
            } catch (const DatabaseError& e) {
                QVERIFY2(e.connectionLost(), qPrintable(e.fullText()));
            }
        }
        // Most of the 100000 rows are still on the server, so fetchAll has to ask for them and
        // fail. It must not pass off the rows already in memory as the whole result.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, big.fetchAll());
        big.close();   // closing never throws
    }

    // A million-row query opens without reading it; other statements run (autocommitted) while
    // it is half read; a later rollback does not lose it.
    void readsRowsAsNeeded()
    {
        FreshDb db;
        auto c = openOn(db);
        auto other = db.connect();
        exec(other.get(), "create table t (id int)");
        Query big;
        big.setConnection(c.get());
        big.setSql(QStringLiteral("select g, repeat('x', 50) pad from generate_series(1, 1000000) g"));
        // The model is attached before the open, so it has to learn of the new rows from the
        // dataset. Its row count must equal fetchedCount, not the million rows of the query.
        quaro::ui::DatasetModel model(&big);
        big.open();
        QVERIFY(big.fetchedCount() <= 200);
        QVERIFY(!big.allFetched());
        QCOMPARE(model.rowCount(), big.fetchedCount());
        QVERIFY(model.canFetchMore());
        model.fetchMore();
        QCOMPARE(model.rowCount(), big.fetchedCount());
        // 250 steps from the first row reach g = 251, beyond a first batch of at most 200 rows.
        // Moving forward crosses batch borders without the caller noticing.
        for (int i = 0; i < 250; ++i) big.next();
        QCOMPARE(big.fieldByName("g").asInteger(), 251);

        Query ins;
        ins.setConnection(c.get());
        ins.setSql(QStringLiteral("insert into t values (1)"));
        ins.execSQL();
        // The row is visible outside at once although big is half read. Had the insert joined the
        // transaction that serves the cursor, it would still be hidden here.
        QCOMPARE(count(other.get(), "t"), QStringLiteral("1"));
        const QString pid = QString::number(PQbackendPID(c->handle()));
        QCOMPARE(scalar(other.get(), "select state from pg_stat_activity where pid = " + pid).toString(), QStringLiteral("idle"));

        // This insert is undone, so the count stays 1. The steps that follow show that big
        // outlives a rollback on its own connection.
        c->startTransaction();
        ins.execSQL();
        c->rollback();
        QCOMPARE(count(other.get(), "t"), QStringLiteral("1"));
        for (int i = 0; i < 2000; ++i) big.next();
        // 251 + 2000 = 2251: no row was skipped or repeated when reading went on after the insert
        // and the rollback. The limit below shows that going on did not mean reading the rest of
        // the million rows.
        QCOMPARE(big.fieldByName("g").asInteger(), 2251);
        QVERIFY(big.fetchedCount() < 10000);
        big.close();
        QCOMPARE(scalar(other.get(), "select state from pg_stat_activity where pid = " + pid).toString(), QStringLiteral("idle"));
    }

    // Rows after the first ones are read again on demand once the cursor's transaction is gone.
    void cursorOfRolledBackTransactionKeepsItsRows()
    {
        FreshDb db;
        auto c = openOn(db);
        // The transaction is begun before the open, so the cursor lives inside it and the server
        // drops it with the rollback.
        c->startTransaction();
        Query q;
        q.setConnection(c.get());
        q.setSql(QStringLiteral("select g from generate_series(1, 5000) g"));
        q.open();
        QVERIFY(!q.allFetched());
        const quint64 antes = c->roundTrips();
        c->rollback();
        QCOMPARE(c->roundTrips() - antes, quint64(1));   // the rollback does not read the rest first
        QVERIFY(q.fetchedCount() < 5000);
        // recordCount is the full number of rows, not the number read so far: fetchedCount was
        // below 5000 one line earlier. Asking for it therefore makes the dataset obtain the rest.
        QCOMPARE(q.recordCount(), 5000);
        q.last();
        QCOMPARE(q.fieldByName("g").asInteger(), 5000);
    }

    // ---- transactions: the module never ends what it did not begin ---------------------------

    // A save of two changes whose second is refused, then a good save, with the host idle, inside
    // its own transaction, or committing after the attach: the failed save leaves nothing, the good
    // one everything, and the host's uncommitted work stays the host's.
    void saveWithTheHostsTransaction_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("host idle") << "idle";
        QTest::newRow("host inside a transaction") << "inside";
        QTest::newRow("host commits after the attach") << "commits";
    }
    void saveWithTheHostsTransaction()
    {
        QFETCH(QString, host);
        FreshDb db;
        auto h = db.connect();
        auto other = db.connect();
        exec(h.get(), "create table t (id int primary key, nome varchar(5) not null); insert into t values (1,'a'),(2,'b');"
                      "create table trabalho (id int)");
        // The row 7 is the host's own uncommitted work. Its count in trabalho is what shows later
        // whether a save or a rollback of the module touched it.
        if (host != "idle") exec(h.get(), "begin; insert into trabalho values (7)");
        Connection c;
        c.attach(h.get());
        // Here the transaction open at attach has ended without the module being told. The answers
        // below must come from the handle's present state; a flag remembered from attach would
        // still say that the host has a transaction.
        if (host == "commits") exec(h.get(), "commit");
        const bool hostTx = host == "inside";
        QCOMPARE(c.inTransaction(), hostTx);
        QCOMPARE(c.hostTransaction(), hostTx);

        UpdateSQL upd;
        upd.setModifySQL({"update t set nome = :nome where id = :OLD_id"});
        Query q;
        q.setConnection(&c);
        q.setSql(QStringLiteral("select id, nome from t order by id"));
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        q.open();
        q.edit();
        q.fieldByName("nome").setAsString("x");
        q.post();
        q.next();
        q.edit();
        q.fieldByName("nome").setAsString("longo demais");   // refused by the server
        q.post();
        // The same save serves the failing and the good attempt. With the host idle the guard
        // begins a transaction; inside the host's it begins none and started() is false, so
        // commit() keeps the work without ending what the host began.
        auto save = [&] {
            TransactionGuard tx(c);
            QCOMPARE(tx.started(), !hostTx);
            q.applyUpdates();
            tx.commit();
        };
        QVERIFY_THROWS_EXCEPTION(DatabaseError, save());
        // All or nothing: the first change went back with the second.
        QCOMPARE(scalar(h.get(), "select string_agg(nome, ',' order by id) from t").toString(), QStringLiteral("a,b"));
        // PQTRANS_INTRANS rather than PQTRANS_INERROR: the refused update was undone without
        // leaving the host's transaction aborted, so the host can go on using it.
        QCOMPARE(PQtransactionStatus(h.get()), hostTx ? PQTRANS_INTRANS : PQTRANS_IDLE);
        QCOMPARE(scalar(h.get(), "select count(*) from trabalho").toInt(), host == "idle" ? 0 : 1);
        QVERIFY(q.updatesPending());

        // The dataset still stands on the second row, so this replaces the refused text. The first
        // row's "x" is still cached and needs no new edit; the save sends both.
        q.edit();
        q.fieldByName("nome").setAsString("y");
        q.post();
        save();
        q.commitUpdates();
        QCOMPARE(scalar(h.get(), "select string_agg(nome, ',' order by id) from t").toString(), QStringLiteral("x,y"));
        QCOMPARE(PQtransactionStatus(h.get()), hostTx ? PQTRANS_INTRANS : PQTRANS_IDLE);
        // Inside the host's transaction the save is the host's to commit: nobody else sees it yet.
        QCOMPARE(scalar(other.get(), "select string_agg(nome, ',' order by id) from t").toString(),
                 hostTx ? QStringLiteral("a,b") : QStringLiteral("x,y"));
        // Both calls fail in the three cases alike: after save() the module owns no transaction,
        // whether the host has one open or not.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, c.commit());   // never the host's transaction
        QVERIFY_THROWS_EXCEPTION(DatabaseError, c.rollback());
        // Closing the dataset and releasing the handle must not end the host's transaction either.
        // Only the host's own commit below makes x,y visible to the other session.
        q.close();
        c.close();
        QCOMPARE(PQtransactionStatus(h.get()), hostTx ? PQTRANS_INTRANS : PQTRANS_IDLE);
        if (hostTx) exec(h.get(), "commit");
        QCOMPARE(scalar(other.get(), "select string_agg(nome, ',' order by id) from t").toString(), QStringLiteral("x,y"));
        QCOMPARE(scalar(other.get(), "select count(*) from trabalho").toInt(), host == "idle" ? 0 : 1);
    }

    // Savepoints: one type for all; a nested guard is a savepoint of its own and never ends the
    // transaction around it; a refused statement inside a savepoint leaves the transaction usable.
    void savepointsAndNestedGuards()
    {
        FreshDb db;
        auto c = openOn(db);
        auto other = db.connect();
        exec(other.get(), "create table t (id int primary key)");
        // A savepoint exists only within a transaction, so creating one on an idle connection
        // throws instead of quietly beginning a transaction.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, (void)Savepoint(*c));   // no transaction
        Query ins;
        ins.setConnection(c.get());
        ins.setSql(QStringLiteral("insert into t values (:id)"));
        {
            TransactionGuard outer(*c);
            QVERIFY(outer.started() && c->ownsTransaction());
            ins.paramByName("id").setAsInteger(1);
            ins.execSQL();
            {
                TransactionGuard inner(*c);
                // started() is false because the outer guard already has the transaction; this one
                // works as a savepoint in it.
                QVERIFY(!inner.started());
                ins.paramByName("id").setAsInteger(2);
                ins.execSQL();
                inner.commit();            // released, not committed
            }
            QVERIFY(c->ownsTransaction());
            QCOMPARE(count(other.get(), "t"), QStringLiteral("0"));
            {
                // Without the savepoint the duplicate key would abort the whole transaction, and
                // the insert of 3 further down would be refused by the server whatever its value.
                Savepoint sp(*c);
                ins.paramByName("id").setAsInteger(1);
                QVERIFY_THROWS_EXCEPTION(DatabaseError, ins.execSQL());   // duplicate key
            }                              // rolled back by the destructor
            {
                TransactionGuard inner(*c);
                ins.paramByName("id").setAsInteger(3);
                ins.execSQL();
            }                              // no commit: only its own row goes
            outer.commit();
        }
        // 1 came from the outer guard and 2 from the released inner one. The duplicate was undone
        // by its savepoint, and 3 went with the guard that was never committed.
        QCOMPARE(scalar(other.get(), "select string_agg(id::text, ',' order by id) from t").toString(), QStringLiteral("1,2"));
        QVERIFY(!c->inTransaction());
    }

    // A statement savepoint costs no round trip of its own: a kept statement is one round trip, a
    // refused one is undone alone and the transaction goes on.
    void statementSavepoint()
    {
        FreshDb db;
        auto c = openOn(db);
        auto other = db.connect();
        exec(other.get(), "create table t (id int primary key)");
        Query ins;
        ins.setConnection(c.get());
        ins.setSql(QStringLiteral("insert into t values (:id)"));
        {
            // The guard comes first because the savepoints need its transaction. By the rules of
            // C++, sp is also destroyed before the guard.
            TransactionGuard transacao(*c);
            const StatementSavepoint sp(*c);
            // Read after both objects exist, so that whatever they send is not counted. The
            // difference of 1 shows that the insert and its savepoint travel together.
            const quint64 antes = c->roundTrips();
            ins.paramByName("id").setAsInteger(1);
            ins.execSQL();
            QCOMPARE(c->roundTrips() - antes, quint64(1));
            ins.paramByName("id").setAsInteger(1);
            QVERIFY_THROWS_EXCEPTION(DatabaseError, ins.execSQL());   // duplicate key
            QVERIFY(c->ownsTransaction());
            // Works without any call to recover: the refused duplicate was undone by itself, and
            // row 1 from before it is still in the transaction.
            ins.paramByName("id").setAsInteger(3);
            ins.execSQL();
            transacao.commit();
        }
        QCOMPARE(scalar(other.get(), "select string_agg(id::text, ',' order by id) from t").toString(), QStringLiteral("1,3"));
        QVERIFY(!c->inTransaction());
    }

    // Lost update: the row as read is gone (key changed or row deleted by another session). The
    // save fails with a clear message, nothing of it stays, and the typed values are kept.
    void lostUpdate_data()
    {
        // "outra" is the statement the other session runs between reading and saving; "excluir"
        // tells whether the user's own change to row 2 is a deletion or an edit.
        QTest::addColumn<QString>("outra");
        QTest::addColumn<bool>("excluir");
        QTest::newRow("key changed, modify") << "update t set id = 20 where id = 2" << false;
        QTest::newRow("row deleted, modify") << "delete from t where id = 2" << false;
        QTest::newRow("row deleted, delete") << "delete from t where id = 2" << true;
    }
    void lostUpdate()
    {
        QFETCH(QString, outra);
        QFETCH(bool, excluir);
        FreshDb db;
        auto c = openOn(db);
        auto other = db.connect();
        exec(other.get(), "create table t (id int primary key, nome varchar(10)); insert into t values (1,'a'),(2,'b')");
        UpdateSQL upd;
        upd.setModifySQL({"update t set nome = :nome where id = :OLD_id"});
        upd.setDeleteSQL({"delete from t where id = :OLD_id"});
        Query q;
        q.setConnection(c.get());
        q.setSql(QStringLiteral("select id, nome from t order by id"));
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        q.open();
        // Row 1 is changed as well, and nobody else touches it. Its update succeeds first, so the
        // test can show that it is taken back when the second statement finds no row.
        q.edit();
        q.fieldByName("nome").setAsString("um");
        q.post();
        q.next();
        if (excluir) {
            q.deleteRecord();
        } else {
            q.edit();
            q.fieldByName("nome").setAsString("dois");
            q.post();
        }
        exec(other.get(), outra);
        // Taken after the other session's change, so it holds "1a,20b" or just "1a". The failed
        // save must leave exactly this.
        const QString antes = scalar(other.get(), "select string_agg(id || nome, ',' order by id) from t").toString();
        try {
            TransactionGuard tx(*c);
            q.applyUpdates();
            tx.commit();
            QFAIL("the lost update was saved");
        } catch (const DatabaseError& e) {
            // To the server an update or delete that matches no row is a success, so no SQL error
            // occurs. The message comes from the module's own check that the cached change found
            // its row.
            QCOMPARE(e.message(), QStringLiteral("O registro foi alterado ou excluído por outro usuário."));
        }
        QCOMPARE(scalar(other.get(), "select string_agg(id || nome, ',' order by id) from t").toString(), antes);
        QVERIFY(!c->inTransaction());
        QVERIFY(q.updatesPending());
        q.first();
        QCOMPARE(q.fieldByName("nome").asString(), QStringLiteral("um"));
        // In the deletion case the second row is hidden by the cached delete, so there is nothing
        // to look at after the first row.
        if (!excluir) {
            q.next();
            QCOMPARE(q.fieldByName("nome").asString(), QStringLiteral("dois"));
            q.edit();                      // still editable
            QCOMPARE(q.state(), Query::State::Edit);
        }
    }

    // A modify statement that returns the row as stored refreshes the fields of the same names: a
    // row version read with the row follows the session's own saves (a rolled-back save leaves the
    // version as read), and another session's save is still told apart.
    void rowVersionFollowsOwnSaves()
    {
        FreshDb db;
        auto c = openOn(db);
        auto other = db.connect();
        exec(other.get(), "create table t (id int primary key, nome varchar(10), versao int not null default 1);"
                          "insert into t (id, nome) values (1, 'a')");
        UpdateSQL upd;
        // The where clause compares the version as read, and "returning versao" hands the raised
        // number back to the field. Without that, the session's second save would look for the old
        // version and fail as a lost update.
        upd.setModifySQL({"update t set nome = :nome, versao = versao + 1",
                          " where id = :OLD_id and versao = :OLD_versao returning versao"});
        Query q;
        q.setConnection(c.get());
        q.setSql(QStringLiteral("select id, nome, versao from t"));
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        q.open();
        // There is no post() here: applyUpdates is called while the row is still being edited and
        // takes that edit along. With confirma false the early return destroys the guard
        // uncommitted, and commitUpdates is not reached.
        const auto salva = [&](const char* nome, bool confirma) {
            q.edit();
            q.fieldByName("nome").setAsString(QString::fromLatin1(nome));
            TransactionGuard tx(*c);
            q.applyUpdates();
            if (!confirma) return;   // the guard rolls back
            tx.commit();
            q.commitUpdates();
        };
        // The version goes from 1 to 2 with "b". "x" would make it 3 but is rolled back, so the
        // field must still say 2; cancelUpdates then drops the text "x". "c" looks for version 2,
        // finds it and stores 3.
        salva("b", true);
        salva("x", false);
        q.cancelUpdates();
        salva("c", true);
        QCOMPARE(q.fieldByName("versao").asInteger(), qint64(3));
        QCOMPARE(scalar(other.get(), "select nome || versao from t").toString(), QStringLiteral("c3"));

        // The other session raises the version to 4 while the field still holds 3. The save of "d"
        // therefore matches no row and fails, and "outra4" stays in the table.
        exec(other.get(), "update t set nome = 'outra', versao = versao + 1");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, salva("d", true));
        QCOMPARE(scalar(other.get(), "select nome || versao from t").toString(), QStringLiteral("outra4"));
    }

    // ---- lazily read datasets and the one read transaction ----------------------------------

    // Two datasets read alternately share the read transaction: neither ends the other's cursor,
    // each later batch is one round trip, and their rows are right.
    void twoDatasetsReadAlternately()
    {
        FreshDb db;
        auto c = openOn(db);
        Query a, b;
        for (Query* q : {&a, &b}) {
            q->setConnection(c.get());
            q->setSql(QStringLiteral("select g from generate_series(1, 5000) g order by g"));
        }
        a.open();
        b.open();
        for (int i = 0; i < 2; ++i) {
            // Two fetches cost two round trips, one each. If reading one dataset ended the other's
            // cursor, declaring it again would add to the count.
            const quint64 antes = c->roundTrips();
            a.fetchMore();
            b.fetchMore();
            QCOMPARE(c->roundTrips() - antes, quint64(2));
        }
        QCOMPARE(a.fetchedCount(), b.fetchedCount());
        QVERIFY(!a.allFetched() && !b.allFetched());
        a.last();
        b.last();
        QCOMPARE(a.recordCount(), 5000);
        QCOMPARE(b.fieldByName("g").asInteger(), 5000);
        // Row r must hold r + 1. Samples across the 5000 rows would reveal a batch that was
        // skipped, read twice or handed to the wrong dataset.
        for (int r = 0; r < 5000; r += 999) QCOMPARE(b.valueAt(r, 0).toLongLong(), qint64(r + 1));
        QVERIFY(!c->readTransactionOpen());   // both read to the end: the session is idle
        QCOMPARE(PQtransactionStatus(c->handle()), PQTRANS_IDLE);
    }

    // A read-only dataset (a filter's statement): a routine that writes, called from it, fails
    // instead of writing - idle, inside the module's transaction and inside the host's - also when
    // the statement tries to turn the read-only mode off; the transaction around it stays usable
    // and may write afterwards, and an ordinary dataset reads (nextval included) right after it.
    void readOnlyDatasetNeverWrites_data()
    {
        QTest::addColumn<QString>("onde");
        QTest::newRow("idle") << "idle";
        QTest::newRow("module's transaction") << "own";
        QTest::newRow("host's transaction") << "host";
    }
    void readOnlyDatasetNeverWrites()
    {
        QFETCH(QString, onde);
        FreshDb db;
        auto h = db.connect();
        auto other = db.connect();
        // grava is the routine that writes: it inserts its argument into marca and returns it, so
        // a plain select can change the table. The different arguments tell which call got
        // through, should one do so.
        exec(other.get(), "create table marca (n int); create sequence sq;"
                          "create function grava(int) returns int language plpgsql as "
                          "$$ begin insert into marca values ($1); return $1; end $$");
        // Only one of the two connections is used in a run: proprio opens its own session, adotado
        // takes over the host's handle. c points to the one in use, so the rest of the test is the
        // same for the three cases.
        std::unique_ptr<Connection> proprio;
        Connection adotado;
        Connection* c = nullptr;
        if (onde == QLatin1String("host")) {
            exec(h.get(), "begin");
            adotado.attach(h.get());
            c = &adotado;
        } else {
            proprio = openOn(db);
            c = proprio.get();
            if (onde == QLatin1String("own")) c->startTransaction();
        }
        const auto recusa = [&](const QString& instrucao, bool aoAbrir) {
            Query ro;
            ro.setConnection(c);
            ro.setReadOnlyStatement(true);
            ro.setSql(instrucao);
            try {
                aoAbrir ? ro.open() : ro.execSQL();
                QFAIL(qPrintable(QStringLiteral("not refused: ") + instrucao));
            } catch (const DatabaseError& e) {
                // SQLSTATE class 25 stands for an invalid transaction state, which includes a
                // write in a read-only transaction. Comparing only the class lets the same check
                // serve a refused write and a refused attempt to change the mode.
                QVERIFY2(e.sqlState().startsWith(QLatin1String("25")), qPrintable(e.fullText()));
            }
        };
        recusa(QStringLiteral("select g, grava(g) from generate_series(1, 3) g"), true);
        recusa(QStringLiteral("select grava(4) for update"), true);   // not a cursor: read at once
        recusa(QStringLiteral("insert into marca values (5)"), false);
        recusa(QStringLiteral("select set_config('transaction_read_only', 'off', true), grava(6)"), true);
        // What reads is read; the transaction around goes on and writes.
        Query ro;
        ro.setConnection(c);
        ro.setReadOnlyStatement(true);
        ro.setSql(QStringLiteral("select g from generate_series(1, 3) g"));
        ro.open();
        QCOMPARE(ro.recordCount(), 3);
        Query w;
        w.setConnection(c);
        // An ordinary statement on the same connection must be able to write straight after the
        // read-only ones, so their mode may not stay behind in the surrounding transaction or in
        // the session.
        w.setSql(QStringLiteral("insert into marca values (9)"));
        w.execSQL();
        Query seq;
        seq.setConnection(c);
        // nextval changes the sequence and is refused in a read-only transaction, although the
        // statement is a select. Success shows that an ordinary dataset does not inherit the
        // read-only mode.
        seq.setSql(QStringLiteral("select nextval('sq')"));
        seq.open();
        QCOMPARE(seq.fields(0).asInteger(), qint64(1));
        if (onde == QLatin1String("own")) c->commit();
        if (onde == QLatin1String("host")) {
            QCOMPARE(PQtransactionStatus(h.get()), PQTRANS_INTRANS);
            exec(h.get(), "commit");
        }
        // Only 9 is there: none of the values 1 to 6 passed to the refused statements stayed, not
        // even after the commit of the surrounding transaction.
        QCOMPARE(scalar(other.get(), "select coalesce(string_agg(n::text, ','), '') from marca").toString(), QStringLiteral("9"));
    }

    // A read-only dataset and an ordinary one read lazily in turns: each needs a read transaction
    // of its own kind, so the other's ends and its cursor is declared again past the rows read;
    // both read every row, in order. Inside a transaction the read-only one reads all at once.
    void readOnlyAndOrdinaryDatasetsReadInTurns()
    {
        FreshDb db;
        auto c = openOn(db);
        Query ro, rw;
        for (Query* q : {&ro, &rw}) {
            q->setConnection(c.get());
            q->setSql(QStringLiteral("select g from generate_series(1, 3000) g order by g"));
        }
        ro.setReadOnlyStatement(true);
        ro.open();
        rw.open();
        // Each turn switches between the two kinds, so a cursor is lost and declared again several
        // times while both datasets are still far from their end.
        for (int i = 0; i < 3; ++i) {
            ro.fetchMore();
            rw.fetchMore();
        }
        ro.last();
        rw.last();
        for (Query* q : {&ro, &rw}) {
            QCOMPARE(q->recordCount(), 3000);
            // A new cursor must begin just after the rows already held. If it began one row off,
            // the values from there on would no longer equal r + 1.
            for (int r = 0; r < 3000; r += 499) QCOMPARE(q->valueAt(r, 0).toLongLong(), qint64(r + 1));
        }
        ro.close();
        c->startTransaction();
        // Opened again inside the module's transaction. The 3000 rows are in memory when open()
        // returns, so nothing is left that would need the read-only mode while the transaction
        // goes on to other work.
        ro.open();
        QVERIFY(ro.allFetched());
        QCOMPARE(ro.fetchedCount(), 3000);
        c->commit();
    }

    // A form's opening reads its small lists in one read transaction: no COMMIT per list, one at
    // the end of the series; a list with rows still on the server keeps its cursor past the end.
    void readBatchSharesOneReadTransaction()
    {
        FreshDb db;
        auto c = openOn(db);
        Query a, b, grande;
        a.setConnection(c.get());
        a.setSql(QStringLiteral("select g from generate_series(1, 3) g"));
        b.setConnection(c.get());
        b.setSql(QStringLiteral("select g from generate_series(1, 5) g"));
        grande.setConnection(c.get());
        grande.setSql(QStringLiteral("select g from generate_series(1, 1000) g order by g"));
        // Declared outside the block because the second measurement spans the end of the batch: it
        // is read again as the last step inside, and compared after the destructor has run.
        quint64 antes = 0;
        {
            ReadBatch serie(c.get());
            antes = c->roundTrips();
            a.open();
            b.open();
            // Two opens, two round trips: beginning the shared transaction adds none of its own.
            QCOMPARE(c->roundTrips() - antes, quint64(2));
            QVERIFY(a.allFetched() && b.allFetched());
            // Both lists are read to their end, which would otherwise let the read transaction
            // finish. It is the batch that still holds it open.
            QCOMPARE(PQtransactionStatus(c->handle()), PQTRANS_INTRANS);
            antes = c->roundTrips();
        }
        QCOMPARE(c->roundTrips() - antes, quint64(1));   // the one COMMIT
        QCOMPARE(PQtransactionStatus(c->handle()), PQTRANS_IDLE);
        QCOMPARE(b.recordCount(), 5);
        {
            ReadBatch serie(c.get());
            // With 1000 rows the list does not fit in its first batch, so its cursor still needs
            // the transaction when the batch ends. The transaction is then closed by last(), which
            // reads the remaining rows.
            grande.open();
        }
        QCOMPARE(PQtransactionStatus(c->handle()), PQTRANS_INTRANS);   // its cursor still reads
        grande.last();
        QCOMPARE(grande.fieldByName("g").asInteger(), 1000);
        QCOMPARE(PQtransactionStatus(c->handle()), PQTRANS_IDLE);
    }

    // A partly read dataset never makes another statement, a new search or its closing pay for
    // the rest of its query: the rest here would fail, so any reading of it shows.
    void partlyReadDatasetCostsNothingLater()
    {
        FreshDb db;
        auto c = openOn(db);
        auto other = db.connect();
        exec(other.get(), "create table t (id int)");
        // g - g is zero, so any row past 300 divides by zero, while the rows before it are good.
        // The first batch of 200 opens without trouble, and an error anywhere below would mean
        // that someone read on.
        const QString resto = QStringLiteral("select g, case when g > 300 then 1 / (g - g) else g end v "
                                             "from generate_series(1, 100000) g");
        Query q;
        q.setConnection(c.get());
        q.setSql(resto);
        q.open();
        QCOMPARE(q.fetchedCount(), 200);
        Query ins;
        ins.setConnection(c.get());
        ins.setSql(QStringLiteral("insert into t values (1)"));
        quint64 antes = c->roundTrips();
        ins.execSQL();                      // ends the read transaction in the same round trip
        QCOMPARE(c->roundTrips() - antes, quint64(1));
        QCOMPARE(count(other.get(), "t"), QStringLiteral("1"));
        q.setSql(resto);                    // a new search
        q.open();
        antes = c->roundTrips();
        q.close();                          // closing the dialog
        // A single round trip ends the read transaction. Reading to the end first would cost more
        // of them, or fail on row 301.
        QCOMPARE(c->roundTrips() - antes, quint64(1));
        QCOMPARE(PQtransactionStatus(c->handle()), PQTRANS_IDLE);
        q.open();
        // A transaction begun and rolled back while q is half read must not read the rest either,
        // or the division by zero would surface here. The row already in memory keeps its value.
        c->startTransaction();
        c->rollback();
        QCOMPARE(q.fieldByName("v").asInteger(), 1);
        // Reading on fails where the rest fails, and leaves the session idle.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, q.fetchAll());
        QCOMPARE(PQtransactionStatus(c->handle()), PQTRANS_IDLE);
        // After the failure the dataset counts as fully fetched, so a grid or a loop that asks for
        // more rows stops instead of repeating the failing query.
        QVERIFY(q.allFetched());
    }

    // A failed later batch ends the read transaction: the session is idle and another dataset
    // that was half read goes on with the right rows.
    void failedLaterBatchLeavesOthersRight()
    {
        FreshDb db;
        auto c = openOn(db);
        Query boa, ruim;
        boa.setConnection(c.get());
        boa.setSql(QStringLiteral("select g from generate_series(1, 3000) g order by g"));
        ruim.setConnection(c.get());
        // The divisor is zero at g = 250, which lies in the second batch: the first 200 rows
        // arrive, then fetchMore fails.
        ruim.setSql(QStringLiteral("select g, 1 / (g - 250) v from generate_series(1, 3000) g"));
        boa.open();
        ruim.open();
        QCOMPARE(ruim.fetchedCount(), 200);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, ruim.fetchMore());
        QCOMPARE(PQtransactionStatus(c->handle()), PQTRANS_IDLE);
        // The rows from before the failure are kept and none of the failed batch is added, not
        // even 201 to 249, which were good.
        QCOMPARE(ruim.fetchedCount(), 200);
        QVERIFY(ruim.allFetched());
        // boa shared the read transaction that the error ended, so its cursor is gone too. It
        // still reaches 3000 rows, which means that it was declared again behind the 200 already
        // read.
        QCOMPARE(boa.recordCount(), 3000);
        boa.last();
        QCOMPARE(boa.fieldByName("g").asInteger(), 3000);
        for (int r = 0; r < 3000; r += 199) QCOMPARE(boa.valueAt(r, 0).toLongLong(), qint64(r + 1));
    }

    // Back in the event loop (a modeless screen returned to the host) the host's session is idle;
    // the dataset reads on with the right rows when asked.
    void eventLoopReturnsTheSessionIdle()
    {
        FreshDb db;
        auto h = db.connect();
        exec(h.get(), "create table t as select g id from generate_series(1, 1000) g");
        Connection c;
        c.attach(h.get());
        Query q;
        q.setConnection(&c);
        q.setSql(QStringLiteral("select id from t"));   // no ORDER BY: the table's own order
        q.open();
        // The 1000 rows do not fit in the first batch, so the open cursor keeps the host's session
        // in a transaction for now.
        QCOMPARE(PQtransactionStatus(h.get()), PQTRANS_INTRANS);
        // Stands for control returning to the host. Handling the pending events is enough to end
        // the read transaction; the dataset itself stays open and partly read.
        QCoreApplication::processEvents();
        QCOMPARE(PQtransactionStatus(h.get()), PQTRANS_IDLE);
        exec(h.get(), "insert into t values (0)");       // the host's own statement autocommits
        q.last();
        // The host's new row is included because the rest is read by a fresh cursor after the
        // insert was committed. The loop checks the first 1000 rows, whose order must not be
        // disturbed by that.
        QCOMPARE(q.recordCount(), 1001);
        for (int r = 0; r < 1000; r += 97) QCOMPARE(q.valueAt(r, 0).toLongLong(), qint64(r + 1));
        QCOMPARE(PQtransactionStatus(h.get()), PQTRANS_IDLE);
    }

    // Inside the host's transaction a refused statement of the module does not abort the host's
    // work, and a cursor the host ended with its transaction is read again.
    void hostTransactionSurvivesRefusedStatements()
    {
        FreshDb db;
        auto h = db.connect();
        exec(h.get(), "create table t (id int primary key); begin; insert into t values (1)");
        Connection c;
        c.attach(h.get());
        Query q;
        q.setConnection(&c);
        // The host has inserted key 1 without committing, and the module tries the same key in the
        // same session. Unprotected, this duplicate would abort the host's transaction and lose
        // its row.
        q.setSql(QStringLiteral("insert into t values (1)"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, q.execSQL());
        QCOMPARE(PQtransactionStatus(h.get()), PQTRANS_INTRANS);
        Query big;
        big.setConnection(&c);
        big.setSql(QStringLiteral("select g from generate_series(1, 1000) g"));
        big.open();
        exec(h.get(), "commit; begin");   // the host ends its transaction and begins another
        QCOMPARE(big.recordCount(), 1000);
        big.last();
        QCOMPARE(big.fieldByName("g").asInteger(), 1000);
        // The module read the rest within the host's second transaction and left it open, although
        // that transaction is not the one in which the dataset was opened.
        QCOMPARE(PQtransactionStatus(h.get()), PQTRANS_INTRANS);
        exec(h.get(), "commit");
        QCOMPARE(scalar(h.get(), "select count(*) from t").toInt(), 1);
    }

    // One number parser and one "differs from its stored value" rule for the whole module.
    void valuesAndStoredValues()
    {
        bool ok = false;
        // Spaces around the number are ignored. With both signs present the dot groups thousands
        // and the comma marks decimals; in the next case, without a comma, the dot is the decimal
        // sign.
        QCOMPARE(parseNumber(QStringLiteral(" 1.234,5 "), &ok), 1234.5);
        QVERIFY(ok);
        QCOMPARE(parseNumber(QStringLiteral("1234.5"), &ok), 1234.5);
        parseNumber(QStringLiteral("abc"), &ok);
        QVERIFY(!ok);
        // Only what people type: no exponent, nan or inf, and no number a double would change.
        for (const char* nao : {"1e5", "NaN", "inf", "12abc", "99999999999999999999999", "1,23456789012345678"}) {
            parseNumber(QString::fromLatin1(nao), &ok);
            QVERIFY2(!ok, nao);
        }
        // Fifteen digits fit in a double exactly, so this is accepted, while the 23-digit number
        // and the one with 17 decimals above are refused because they would be altered.
        QCOMPARE(parseNumber(QStringLiteral("-123456789012345"), &ok), -123456789012345.0);
        QVERIFY(ok);
        // Trailing zeros do not count as digits that could be lost: twenty decimals, but the value
        // is exactly 0.5.
        QCOMPARE(parseNumber(QStringLiteral("0,50000000000000000000"), &ok), 0.5);
        QVERIFY(ok);
        // For Float the comparison is by number, whatever type holds it: 1.0 equals the integer 1,
        // and the text "1,50" equals 1.5. For String a null and an empty text count as the same.
        QVERIFY(sameValue(DataType::Float, QVariant(1.0), QVariant(qint64(1))));
        QVERIFY(sameValue(DataType::Float, QVariant(QStringLiteral("1,50")), QVariant(1.5)));
        QVERIFY(sameValue(DataType::String, QVariant(QString()), QVariant(QStringLiteral(""))));
        QVERIFY(!sameValue(DataType::String, QVariant(), QVariant(QStringLiteral("a"))));
        FreshDb db;
        auto c = openOn(db);
        Query q;
        q.setConnection(c.get());
        q.setSql(QStringLiteral("select 1.5::numeric v, 'a'::text t"));
        // Cached updates alone are enough to allow edit(); no update object is set, and nothing is
        // applied in this test.
        q.setCachedUpdates(true);
        q.open();
        QVERIFY(!q.fieldByName("v").differsFromStored());   // browsing: nothing differs
        q.edit();
        // Typed as text with a comma, the value is parsed before it is compared, so "1,5" against
        // the stored 1.5 is no change even though the row is being edited.
        q.fieldByName("v").setAsString("1,5");
        QVERIFY(!q.fieldByName("v").differsFromStored());
        q.fieldByName("t").setAsString("b");
        QVERIFY(q.fieldByName("t").differsFromStored());
    }

    void navigationAndRowRefresh()
    {
        FreshDb db;
        auto c = openOn(db);
        Query q;
        q.setConnection(c.get());
        q.setSql(QStringLiteral("select g id, 'n' || g nome from generate_series(1, 3) g"));
        q.open();
        QVERIFY(q.bof() && !q.eof());
        // Moving before the first row has no effect and raises no error; bof stays true.
        q.prior();
        QVERIFY(q.bof());
        q.last();
        QVERIFY(q.eof());
        // recNo counts from zero, so the last of three rows is 2. last() already sets eof while
        // standing on that row, and next() from there does not move.
        QCOMPARE(q.recNo(), 2);
        q.next();
        QCOMPARE(q.recNo(), 2);
        // The third argument makes the comparison of values ignore letter case, so "N2" finds
        // "n2". Field names ignore it in any event. When nothing matches, locate returns false
        // rather than throwing.
        QVERIFY(q.locate("NOME", {"N2"}, true));
        QCOMPARE(q.fieldByName("id").asInteger(), 2);
        QVERIFY(!q.locate("nome", {"zz"}));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, q.edit());   // no update object, no cache: read-only
        QSignalSpy changed(&q, &Query::rowDataChanged);
        // Values are given in field order. This works on a read-only dataset because it is not an
        // edit: current and old value both become "novo", so no change is left pending, and the
        // row is announced once.
        q.refreshCurrentRow({qint64(2), QStringLiteral("novo")});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(q.fieldByName("nome").asString(), QStringLiteral("novo"));
        QCOMPARE(q.fieldByName("nome").oldValue().toString(), QStringLiteral("novo"));
    }

    // The grid model follows every change of the dataset with consistent model signals.
    void datasetModelFollowsTheDataset()
    {
        FreshDb db;
        auto c = openOn(db);
        exec(c->handle(), "create table t (id int, nome varchar(10)); insert into t select g, 'n' || g from generate_series(1, 450) g");
        UpdateSQL upd;
        Query q;
        q.setConnection(c.get());
        q.setSql(QStringLiteral("select id, nome from t order by id"));
        q.setCachedUpdates(true);
        q.setUpdateObject(&upd);
        quaro::ui::DatasetModel model(&q);
        // The spies count row signals from before the open. Only one insertion is counted after
        // the open and the insert below, so the first 200 rows are not announced as inserted rows.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        q.open();
        QCOMPARE(model.rowCount(), 200);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("nome"));
        // insert() puts the new row at the current position, index 1, and pushes the old row down.
        // Its value shows in the model before any post, and cancel() takes the row out again, so
        // "n2" is back at index 1.
        q.moveTo(1);
        q.insert();
        QCOMPARE(model.rowCount(), 201);
        q.fieldByName("nome").setAsString("novo");
        QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("novo"));
        q.cancel();
        QCOMPARE(model.rowCount(), 200);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("n2"));
        // Editing a cell through the model moves the dataset to that row and puts it in the edit
        // state. The change is not posted by setData; post() below does that.
        QVERIFY(model.setData(model.index(3, 1), QStringLiteral("mudou")));
        QCOMPARE(q.recNo(), 3);
        QCOMPARE(q.state(), Query::State::Edit);
        q.post();
        QCOMPARE(model.data(model.index(3, 1)).toString(), QStringLiteral("mudou"));
        // Qt::UserRole carries the row's update status, so a view can mark changed rows without
        // asking the dataset.
        QCOMPARE(model.data(model.index(3, 1), Qt::UserRole).toInt(), int(Query::UpdateStatus::Modified));
        // The current row is still the one at index 3, just modified, so the cached deletion takes
        // that row out of the 200 shown.
        q.deleteRecord();
        QCOMPARE(model.rowCount(), 199);
        while (model.canFetchMore()) model.fetchMore();
        // 450 rows in the table less the deleted one, which must not come back when the remaining
        // rows are fetched.
        QCOMPARE(model.rowCount(), 449);
        QCOMPARE(inserted.count(), 2);   // the insert, then the fetched rest
        // Argument 2 of rowsInserted is the last new index. The remaining 250 rows came in one
        // signal, as indexes 199 to 448.
        QCOMPARE(inserted.last().at(2).toInt(), 448);
        // Brings back the deleted row with the text it was read with: "n4" stands at index 3
        // again, not "mudou".
        q.cancelUpdates();
        QCOMPARE(model.rowCount(), 450);
        QCOMPARE(model.data(model.index(3, 1)).toString(), QStringLiteral("n4"));
        q.close();
        QCOMPARE(model.rowCount(), 0);
    }

    void adoptedHandleKeepsTheHostTransaction()
    {
        FreshDb db;
        auto host = db.connect();
        exec(host.get(), "create table t (id int); begin; insert into t values (1)");
        auto c = std::make_unique<Connection>();
        c->attach(host.get());
        Query q;
        q.setConnection(c.get());
        q.setSql(QStringLiteral("select count(*) from t"));
        q.open();
        // The module sees the host's uncommitted row because it works on the same session, not on
        // a connection of its own.
        QCOMPARE(q.fields(0).asInteger(), 1);
        // The connection is destroyed while q is still open on it, so its datasets need not be
        // closed first. The handle belongs to the host and stays open.
        c.reset();   // released: the host's transaction goes on
        QCOMPARE(PQtransactionStatus(host.get()), PQTRANS_INTRANS);
        exec(host.get(), "commit");
        QCOMPARE(scalar(host.get(), "select count(*) from t").toString(), QStringLiteral("1"));
    }

    void connectionRegistryAndParameterList()
    {
        FreshDb db;
        Connection c;
        c.setDatabaseName(QStringLiteral("Data_Base"));
        // The name is registered as soon as it is set, before there is any session, and is found
        // in any letter case. An unknown name gives a null pointer, not an exception.
        QCOMPARE(Connection::find(QStringLiteral("DATA_BASE")), &c);
        QCOMPARE(Connection::find(QStringLiteral("outro")), nullptr);
        auto host = db.connect();
        c.attach(host.get());
        bool ran = false;
        // Set after the attach, when the connection is already up. Opening the query below must
        // not run it, as that would mean the connection was made a second time.
        c.afterConnect = [&](Connection&) { ran = true; };
        QVERIFY(c.connected());
        // Parameters cannot be changed while connected; the same kind of call is accepted at the
        // end of the test, after close().
        QVERIFY_THROWS_EXCEPTION(DatabaseError, c.setParams({QStringLiteral("A=1")}));
        Query q;
        q.setDatabaseName(QStringLiteral("data_BASE"));
        q.setSql(QStringLiteral("select 1"));
        q.open();
        QCOMPARE(c.dataSets().size(), 1);
        c.close();                     // closes its datasets, releases the handle
        QVERIFY(!q.active());
        QVERIFY(!ran);
        // The host's handle must still be usable after the module has let go of it. The select
        // that follows goes through libpq directly, as PQstatus alone only tells what the client
        // last noted.
        QCOMPARE(PQstatus(host.get()), CONNECTION_OK);
        PGresult* r = PQexec(host.get(), "select 1");
        QCOMPARE(PQresultStatus(r), PGRES_TUPLES_OK);
        PQclear(r);
        // One parameter per line, here with CR LF between them. The line break must not end up in
        // the value: it reads back as exactly "5", and the name is found in any letter case.
        c.setParamsText(QStringLiteral("DEFAULT COMPANY=5\r\nLANGUAGE=3"));
        QCOMPARE(c.paramValue(QStringLiteral("default company")), QStringLiteral("5"));
    }
};

// Creates a QCoreApplication, which gives the tests the event loop they use in processEvents and
// qWait without needing a display. The .moc include after it is required because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestDataLayer)
#include "test_data_layer.moc"

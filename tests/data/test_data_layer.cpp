// The data layer against a real server: parameters, datasets, cached updates, transactions,
// lazy fetch and errors.
#include "testdb.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/TransactionGuard.h"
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
    auto c = std::make_unique<Connection>();
    c->setDatabaseName(name);
    c->setParams({QStringLiteral("DATABASE NAME=") + db.name()});
    c->open();
    return c;
}

QString count(PGconn* other, const QString& table)
{
    return scalar(other, QStringLiteral("select count(*) from ") + table).toString();
}
} // namespace

class TestDataLayer : public QObject {
    Q_OBJECT
private slots:
    void parsesParameters_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("plain") << "select * from t where a = :a and b = :B" << "select * from t where a = $1 and b = $2" << QStringList{"a", "B"};
        QTest::newRow("repeated, any case") << "x = :Cod or y = :COD" << "x = $1 or y = $1" << QStringList{"Cod"};
        QTest::newRow("OLD_ and number") << "where id = :OLD_id and k = :1" << "where id = $1 and k = $2" << QStringList{"OLD_id", "1"};
        QTest::newRow("cast") << "select :v::numeric, a::text" << "select $1::numeric, a::text" << QStringList{"v"};
        QTest::newRow("string literal") << "select ':no', 'it''s :no', :yes" << "select ':no', 'it''s :no', $1" << QStringList{"yes"};
        QTest::newRow("E string") << "select E'\\' :no', :yes" << "select E'\\' :no', $1" << QStringList{"yes"};
        QTest::newRow("quoted identifier") << "select \":no\" from t where a=:yes" << "select \":no\" from t where a=$1" << QStringList{"yes"};
        QTest::newRow("line comment") << "select 1 -- :no\nwhere a=:yes" << "select 1 -- :no\nwhere a=$1" << QStringList{"yes"};
        QTest::newRow("block comment") << "select /* :no /* :nested */ :no */ :yes" << "select /* :no /* :nested */ :no */ $1" << QStringList{"yes"};
        QTest::newRow("dollar quote") << "do $b$ begin x := :no; end $b$" << "do $b$ begin x := :no; end $b$" << QStringList{};
        QTest::newRow("marker") << "select a\n/* Clausula WHERE */\nwhere a=:a" << "select a\n/* Clausula WHERE */\nwhere a=$1" << QStringList{"a"};
    }
    void parsesParameters()
    {
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        QFETCH(QStringList, names);
        const ParsedSql p = parseSql(sql);
        QCOMPARE(p.text, expected);
        QCOMPARE(p.names, names);
    }

    // Every parameter type (and NULL) reaches a column of the matching type and reads back typed.
    void bindsEveryTypeAndNull_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("expected");
        const QDateTime dt(QDate(2024, 3, 15), QTime(10, 30, 5));
        QTest::newRow("float into numeric") << "n" << QVariant(12.5) << int(DataType::Float) << QVariant(12.5);
        QTest::newRow("float into int") << "i" << QVariant(7.0) << int(DataType::Float) << QVariant(qint64(7));
        QTest::newRow("integer into numeric") << "n" << QVariant(qint64(42)) << int(DataType::Integer) << QVariant(42.0);
        QTest::newRow("text into varchar") << "s" << QVariant(QStringLiteral("ação 'x'")) << int(DataType::String) << QVariant(QStringLiteral("ação 'x'"));
        QTest::newRow("text into numeric") << "n" << QVariant(QStringLiteral("3.25")) << int(DataType::String) << QVariant(3.25);
        QTest::newRow("date-time into timestamp") << "d" << QVariant(dt) << int(DataType::DateTime) << QVariant(dt);
        QTest::newRow("blob into bytea") << "b" << QVariant(QByteArray("\x00\x01\xff", 3)) << int(DataType::Blob) << QVariant(QByteArray("\x00\x01\xff", 3));
        QTest::newRow("null into numeric") << "n" << QVariant() << int(DataType::Unknown) << QVariant();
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
        Param& p = q.paramByName(QStringLiteral("V"));
        p.setValue(value);
        p.setDataType(DataType(type));
        q.execSQL();
        QCOMPARE(q.rowsAffected(), 1);
        q.setSql(QStringLiteral("select %1 from t where id = :id").arg(column));
        q.paramByName(QStringLiteral("id")).setAsInteger(1);
        q.open();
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
        QCOMPARE(q.fieldByName(QStringLiteral("z")).asInteger(), 0);
        QCOMPARE(q.fieldByName(QStringLiteral("z")).asString(), QString());
        QCOMPARE(q.fieldByName(QStringLiteral("d")).displayText(), QStringLiteral("15/03/2024 10:30:00"));
        q.fieldByName(QStringLiteral("d")).setDisplayFormat(QStringLiteral("DD/MM/YYYY HH:NN"));
        QCOMPARE(q.fieldByName(QStringLiteral("d")).displayText(), QStringLiteral("15/03/2024 10:30"));
        q.fieldByName(QStringLiteral("f")).setDisplayFormat(QStringLiteral(",0.00"));
        QCOMPARE(q.fieldByName(QStringLiteral("f")).displayText(), QStringLiteral("1.234.567,89"));
        q.fieldByName(QStringLiteral("f")).setDisplayFormat(QStringLiteral("#0"));
        QCOMPARE(q.fieldByName(QStringLiteral("f")).displayText(), QStringLiteral("1234568"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, q.fieldByName(QStringLiteral("nao_existe")));
        // Settings of a field survive a reopen.
        q.close();
        q.open();
        QCOMPARE(q.fieldByName(QStringLiteral("d")).displayFormat(), QStringLiteral("DD/MM/YYYY HH:NN"));
    }

    void copiesAndRestoresParameters()
    {
        FreshDb db;
        auto c = openOn(db);
        Query q;
        q.setSql(QStringLiteral("select :a::numeric + :b::numeric x"));
        q.setConnection(c.get());
        q.paramByName(QStringLiteral("a")).setAsFloat(1.5);
        q.paramByName(QStringLiteral("b")).setAsInteger(2);
        const Params saved = q.params();
        q.setSql({QStringLiteral("select * from ("), QStringLiteral("select :a::numeric + :b::numeric x"),
                  QStringLiteral(") X where :c = 'k'")});
        q.params().clear();
        q.setSql(q.sql());   // parameters re-read, values gone
        QVERIFY(q.paramByName(QStringLiteral("a")).isNull());
        q.setParams(saved);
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
        q.onNewRecord = [&](Query& d) { d.fieldByName("valor").setAsFloat(9); events << "newRecord"; };
        q.open();

        QVERIFY(q.locate("ID", {2}));
        q.edit();
        q.fieldByName("NOME").setAsString("DOIS");
        q.fieldByName("id").setAsInteger(20);       // key change: OLD_id finds the row
        QCOMPARE(q.fieldByName("id").oldValue(), QVariant(qint64(2)));
        q.post();
        q.first();
        q.deleteRecord();                            // id 1
        q.append();
        q.fieldByName("id").setAsInteger(4);
        q.fieldByName("nome").setAsString("quatro");
        q.post();
        QCOMPARE(events, QStringList({"beforePost:DOIS", "afterPost", "newRecord", "beforePost:quatro", "afterPost"}));
        QVERIFY(q.updatesPending());
        QCOMPARE(scalar(other.get(), "select string_agg(id || nome || valor, ',' order by id) from t").toString(),
                 QStringLiteral("1um1.5,2dois2,3tres3"));

        if (apply) {
            {
                TransactionGuard tx(*c);
                q.applyUpdates();
                tx.commit();
            }
            q.commitUpdates();
            QVERIFY(!q.updatesPending());
            QCOMPARE(scalar(other.get(), "select string_agg(id || nome || valor, ',' order by id) from t").toString(),
                     QStringLiteral("3tres3,4quatro9,20DOIS2"));
        } else {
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
        q.beforePost = [](Query& d) { if (d.fieldByName("nome").asString() == "x") throw std::runtime_error("recusado"); };
        q.open();
        q.edit();
        q.fieldByName("nome").setAsString("x");
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, q.post());
        QCOMPARE(q.state(), Query::State::Edit);
        q.fieldByName("nome").setAsString("ok");
        q.post();
        q.next();
        q.edit();
        q.fieldByName("nome").setAsString("longo demais");   // the server refuses it at apply
        q.post();
        try {
            TransactionGuard tx(*c);
            q.applyUpdates();
            tx.commit();
            QFAIL("apply should fail");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.sqlState(), QStringLiteral("22001"));
        }
        QVERIFY(!c->inTransaction());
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
            QVERIFY(tx.started());
            QVERIFY(c->inTransaction());
            q.execSQL();
            QCOMPARE(count(other.get(), "t"), QStringLiteral("0"));   // not visible before commit
            throw std::runtime_error("falha");
        } catch (const std::runtime_error&) {
        }
        QVERIFY(!c->inTransaction());
        QCOMPARE(count(other.get(), "t"), QStringLiteral("0"));
        {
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
        for (const QString& sql : {QStringLiteral("insert into t values (1); drop table t"),
                                   QStringLiteral("select 1; drop table t")}) {
            q.setSql(sql);
            QVERIFY_THROWS_EXCEPTION(DatabaseError, sql.startsWith("select") ? q.open() : q.execSQL());
        }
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
            q.execSQL();
            QFAIL("duplicate key accepted");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.sqlState(), QStringLiteral("23505"));
            QVERIFY(e.message().contains("t_pkey"));
            QVERIFY(e.detail().contains("(id)=(1)"));
            QVERIFY(e.fullText().contains(e.message()) && e.fullText().contains(e.detail()) && e.fullText().contains("23505"));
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
        Query big;
        big.setConnection(c.get());
        big.setSql(QStringLiteral("select g from generate_series(1, 100000) g"));
        big.open();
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
        quaro::ui::DatasetModel model(&big);
        big.open();
        QVERIFY(big.fetchedCount() <= 200);
        QVERIFY(!big.allFetched());
        QCOMPARE(model.rowCount(), big.fetchedCount());
        QVERIFY(model.canFetchMore());
        model.fetchMore();
        QCOMPARE(model.rowCount(), big.fetchedCount());
        for (int i = 0; i < 250; ++i) big.next();
        QCOMPARE(big.fieldByName("g").asInteger(), 251);

        Query ins;
        ins.setConnection(c.get());
        ins.setSql(QStringLiteral("insert into t values (1)"));
        ins.execSQL();
        QCOMPARE(count(other.get(), "t"), QStringLiteral("1"));
        const QString pid = QString::number(PQbackendPID(c->handle()));
        QCOMPARE(scalar(other.get(), "select state from pg_stat_activity where pid = " + pid).toString(), QStringLiteral("idle"));

        c->startTransaction();
        ins.execSQL();
        c->rollback();
        QCOMPARE(count(other.get(), "t"), QStringLiteral("1"));
        for (int i = 0; i < 2000; ++i) big.next();
        QCOMPARE(big.fieldByName("g").asInteger(), 2251);
        QVERIFY(big.fetchedCount() < 10000);
        big.close();
        QCOMPARE(scalar(other.get(), "select state from pg_stat_activity where pid = " + pid).toString(), QStringLiteral("idle"));
    }

    void cursorOfRolledBackTransactionKeepsItsRows()
    {
        FreshDb db;
        auto c = openOn(db);
        c->startTransaction();
        Query q;
        q.setConnection(c.get());
        q.setSql(QStringLiteral("select g from generate_series(1, 5000) g"));
        q.open();
        QVERIFY(!q.allFetched());
        c->rollback();
        QVERIFY(q.allFetched());
        QCOMPARE(q.recordCount(), 5000);
        q.last();
        QCOMPARE(q.fieldByName("g").asInteger(), 5000);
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
        q.prior();
        QVERIFY(q.bof());
        q.last();
        QVERIFY(q.eof());
        QCOMPARE(q.recNo(), 2);
        q.next();
        QCOMPARE(q.recNo(), 2);
        QVERIFY(q.locate("NOME", {"N2"}, true));
        QCOMPARE(q.fieldByName("id").asInteger(), 2);
        QVERIFY(!q.locate("nome", {"zz"}));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, q.edit());   // no update object, no cache: read-only
        QSignalSpy changed(&q, &Query::rowDataChanged);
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
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        q.open();
        QCOMPARE(model.rowCount(), 200);
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("nome"));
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
        QVERIFY(model.setData(model.index(3, 1), QStringLiteral("mudou")));
        QCOMPARE(q.recNo(), 3);
        QCOMPARE(q.state(), Query::State::Edit);
        q.post();
        QCOMPARE(model.data(model.index(3, 1)).toString(), QStringLiteral("mudou"));
        QCOMPARE(model.data(model.index(3, 1), Qt::UserRole).toInt(), int(Query::UpdateStatus::Modified));
        q.deleteRecord();
        QCOMPARE(model.rowCount(), 199);
        while (model.canFetchMore()) model.fetchMore();
        QCOMPARE(model.rowCount(), 449);
        QCOMPARE(inserted.count(), 2);   // the insert, then the fetched rest
        QCOMPARE(inserted.last().at(2).toInt(), 448);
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
        QCOMPARE(q.fields(0).asInteger(), 1);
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
        QCOMPARE(Connection::find(QStringLiteral("DATA_BASE")), &c);
        QCOMPARE(Connection::find(QStringLiteral("outro")), nullptr);
        auto host = db.connect();
        c.attach(host.get());
        bool ran = false;
        c.afterConnect = [&](Connection&) { ran = true; };
        QVERIFY(c.connected());
        QVERIFY_THROWS_EXCEPTION(DatabaseError, c.setParams({QStringLiteral("A=1")}));
        Query q;
        q.setDatabaseName(QStringLiteral("data_BASE"));
        q.setSql(QStringLiteral("select 1"));
        q.open();
        QCOMPARE(c.dataSets().size(), 1);
        c.close();                     // closes its datasets, releases the handle
        QVERIFY(!q.active());
        QVERIFY(!ran);
        QCOMPARE(PQstatus(host.get()), CONNECTION_OK);
        PGresult* r = PQexec(host.get(), "select 1");
        QCOMPARE(PQresultStatus(r), PGRES_TUPLES_OK);
        PQclear(r);
        c.setParamsText(QStringLiteral("DEFAULT COMPANY=5\r\nLANGUAGE=3"));
        QCOMPARE(c.paramValue(QStringLiteral("default company")), QStringLiteral("5"));
    }
};

QTEST_GUILESS_MAIN(TestDataLayer)
#include "test_data_layer.moc"

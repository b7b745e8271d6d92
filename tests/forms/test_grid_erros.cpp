// Grids that read their rows as the user scrolls: a database error while more rows are read (the
// server ended the session) reaches the user as an error box and the process lives. The list
// grid and the grids of the search dialogs (generations 1, 2 and 5), through their public API.
#include "roteiro_pesquisa.h"
#include "scripteddialogs.h"
#include "testdb.h"
#include "sessao.h"
#include "lookup/C_PesquisaGlobal.h"
#include "lookup/C_PesquisaGlobal2.h"
#include "lookup/C_PesquisaGlobal5.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QTableView>
#include <QtTest>
#include <functional>
#include <libpq-fe.h>
#include <memory>

using namespace quaro;
using namespace quaro::test;

namespace {

const QString kSelect = QStringLiteral(R"(select codigo "Código", nome "Descrição" from t_item order by codigo)");

struct Ambiente {
    FreshDb db;
    PgConnPtr admin = db.connect();
    db::Connection conn;
    Ambiente()
    {
        exec(admin.get(), "create table t_item (codigo numeric primary key, nome varchar(60));"
                          "insert into t_item select g, 'Item ' || g from generate_series(1, 5000) g");
        abreDataBase(conn, db);
    }
    void encerraSessaoDoModulo()
    {
        exec(admin.get(), QStringLiteral("select pg_terminate_backend(%1)").arg(PQbackendPID(conn.handle())));
    }
};

// The server ends the module's session; the user scrolls to the end of the grid (twice).
void rolaAposEncerrar(Ambiente& a, ScriptedDialogs& dlg, QTableView* grid, db::Query* q)
{
    QVERIFY(q->active());
    QVERIFY(!q->allFetched());
    const int antes = grid->model()->rowCount();
    QVERIFY(antes > 0 && antes < 5000);
    a.encerraSessaoDoModulo();
    grid->scrollToBottom();
    QTRY_COMPARE(dlg.asked.size(), 1);
    QCOMPARE(dlg.asked[0].msgKind, ui::MsgKind::Error);
    QCOMPARE(grid->model()->rowCount(), antes);   // what was read stays shown
    // The rest of the result is given up: scrolling again asks nothing more.
    grid->scrollToTop();
    grid->scrollToBottom();
    QTest::qWait(50);
    QCOMPARE(dlg.asked.size(), 1);
    QVERIFY(grid->model()->index(antes - 1, 1).data().toString().startsWith("Item "));
}

} // namespace

class TestGridErros : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ui::setExceptionHandler({}); }

    void listGridScrollAfterTheSessionEnded()
    {
        Ambiente a;
        ScopedDialogs dlg;
        db::Query q;
        q.setDatabaseName(QStringLiteral("Data_Base"));
        q.setSql(kSelect);
        ui::DBGrid g;
        g.setDataSet(&q);
        q.open();
        g.resize(400, 300);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        rolaAposEncerrar(a, *dlg, &g, &q);
    }

    void searchDialogScrollAfterTheSessionEnded_data()
    {
        QTest::addColumn<int>("geracao");
        QTest::newRow("generation 1") << 1;
        QTest::newRow("generation 2") << 2;
        QTest::newRow("generation 5") << 5;
    }
    void searchDialogScrollAfterTheSessionEnded()
    {
        QFETCH(int, geracao);
        Ambiente a;
        ScopedDialogs dlg;
        std::unique_ptr<TF_PesquisaGlobalBase> d;
        Roteiro roteiro([&](QDialog&) {
            rolaAposEncerrar(a, *dlg, d->DBGrid1, d->Query);
            QVERIFY(d->isVisible());   // the dialog is still there for the user to cancel
        }, QSize(500, 300));
        QVariant r;
        if (geracao == 1) {
            auto* g1 = new TF_PesquisaGlobal;
            d.reset(g1);
            g1->Query->setSql(kSelect);
            g1->ResultField = 1;
            r = g1->Open();
        } else if (geracao == 2) {
            auto* g2 = new TF_PesquisaGlobal2;
            d.reset(g2);
            r = g2->Open(kSelect, 1, 2, 1, pgSingle);
        } else {
            auto* g5 = new TF_PesquisaGlobal5;
            d.reset(g5);
            r = g5->Open(kSelect, 1, 2, 3, pgSingle, QString());
        }
        QCOMPARE(roteiro.vezes, 1);
        QVERIFY(r.isNull());
    }
};

QTEST_MAIN(TestGridErros)
#include "test_grid_erros.moc"

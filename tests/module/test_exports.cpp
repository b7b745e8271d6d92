// The module as the host sees it: the library loaded with dlopen and driven through its three
// exports only. What the module does is observed through Qt (its windows) and the database.
#include "modalwatcher.h"
#include "testdb.h"

#include <QMessageBox>
#include <QtTest>
#include <dlfcn.h>

using namespace quaro::test;

namespace {
using DBSyncFn = void (*)(void*, PGconn*, void*);
using ExParametrosFn = void (*)(void*, unsigned char);
using LibExitFn = void (*)();

struct Library {
    void* handle = nullptr;
    DBSyncFn DBSync = nullptr;
    ExParametrosFn ex_F_Parametros_Materiais = nullptr;
    LibExitFn LibExit = nullptr;

    bool load()
    {
        handle = dlopen(QUARO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            qWarning("%s", dlerror());
            return false;
        }
        DBSync = reinterpret_cast<DBSyncFn>(dlsym(handle, "DBSync"));
        ex_F_Parametros_Materiais = reinterpret_cast<ExParametrosFn>(dlsym(handle, "ex_F_Parametros_Materiais"));
        LibExit = reinterpret_cast<LibExitFn>(dlsym(handle, "LibExit"));
        return DBSync && ex_F_Parametros_Materiais && LibExit;
    }
    void unload()
    {
        if (handle) dlclose(handle);
        handle = nullptr;
    }
    ~Library() { unload(); }
};

// Class names of the top-level windows but popups (menus, combo lists): the module's forms;
// the test has none of its own.
QStringList windows(bool visibleOnly = false)
{
    QStringList out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if ((!visibleOnly || w->isVisible()) && w->windowType() != Qt::Popup)
            out << QString::fromLatin1(w->metaObject()->className());
    out.sort();
    return out;
}

QWidget* window(const char* className)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qstrcmp(w->metaObject()->className(), className) == 0) return w;
    return nullptr;
}
} // namespace

class TestExports : public QObject {
    Q_OBJECT
private slots:
    void lifecycle()
    {
        FreshDb db;
        auto host = db.connect("quaro_admin");   // the host's login
        exec(host.get(), "select quaro.set_nls_parameters()");
        exec(host.get(), "insert into quaro.quaro_session (name, c_value, n_value) values "
                         "('*BDE*LANGUAGE', '3', 2), ('*BDE*DEFAULT COMPANY', '5', 1), ('X*BDE*', 'k', 3)");
        Library lib;
        QVERIFY(lib.load());

        // Load: the module-wide forms exist, hidden; the database was not touched.
        QCOMPARE(windows(), (QStringList{"TF_Erro", "TF_PesquisaGlobal", "TF_PesquisaGlobal2", "TF_PesquisaGlobal5",
                                         "TF_PesquisaGlobal5Report"}));
        QVERIFY(windows(true).isEmpty());
        QCOMPARE(scalar(host.get(), "select count(*) from quaro.quaro_session").toInt(), 3);

        // DBSync: handshake rows read and deleted, language English.
        lib.DBSync(nullptr, host.get(), nullptr);
        QCOMPARE(scalar(host.get(), "select string_agg(name, ',') from quaro.quaro_session").toString(), QString("X*BDE*"));
        QCOMPARE(window("TF_Erro")->windowTitle(), QStringLiteral("Message"));

        // Modal opening: shown and freed before returning.
        {
            ModalWatcher watcher;
            lib.ex_F_Parametros_Materiais(nullptr, 1);
            QCOMPARE(watcher.seen.size(), 1);
            QCOMPARE(watcher.seen[0].className, QStringLiteral("TF_Parametros_Materiais"));
            QCOMPARE(watcher.seen[0].title, QStringLiteral("Supplies Module Parameters"));
        }
        QVERIFY(!window("TF_Parametros_Materiais"));

        // Modeless opening: the call returns with the screen open.
        lib.ex_F_Parametros_Materiais(nullptr, 0);
        QCOMPARE(windows(true), QStringList{"TF_Parametros_Materiais"});

        // LibExit frees all but the multi-select search and the open screen (with its editor);
        // the host's connection stays open.
        lib.LibExit();
        QCOMPARE(windows(), (QStringList{"TF_Parametros_Materiais", "TF_Parametros_Materiais_Detalhe",
                                         "TF_PesquisaGlobal5Report"}));
        QCOMPARE(PQstatus(host.get()), CONNECTION_OK);
        QCOMPARE(scalar(host.get(), "select 1").toInt(), 1);

        // Unloading destroys what the module's application object still owns.
        lib.unload();
        QVERIFY(windows().isEmpty());
        QCoreApplication::processEvents();
    }

    void modalOpeningRefusedWhenClocksDiffer()
    {
        FreshDb db;
        auto host = db.connect("quaro_admin");   // the host's login
        exec(db.connect().get(), "CREATE FUNCTION public.sysdate() RETURNS timestamp LANGUAGE sql AS "
                                 "$$ SELECT localtimestamp(0) - interval '1 day' $$;"
                                 "GRANT EXECUTE ON FUNCTION public.sysdate() TO PUBLIC");
        Library lib;
        QVERIFY(lib.load());
        lib.DBSync(nullptr, host.get(), nullptr);
        QString text;
        ModalWatcher watcher([&](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) text = box->text();
        });
        lib.ex_F_Parametros_Materiais(nullptr, 1);
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen[0].className, QStringLiteral("QMessageBox"));
        QCOMPARE(text, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        QVERIFY(!window("TF_Parametros_Materiais"));
        lib.LibExit();
        lib.unload();
    }
};

QTEST_MAIN(TestExports)
#include "test_exports.moc"

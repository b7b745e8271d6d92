// quaro_host: a small stand-in for the ERP that hosts the module. It creates the Qt
// application, opens its own PostgreSQL connection, prepares its session like the ERP does
// (national-language settings, current company), writes the handshake rows, loads the module
// and calls its entry points in the documented order: DBSync, ex_F_Parametros_Materiais,
// LibExit; then it unloads the library.
//
//   quaro_host [--database NAME | --conninfo TEXT] [--language N] [--company N] [--modeless]
//              [--library PATH] [--close-after MS [--screenshot PREFIX]] [--script FILE]
//              [--focus-after-unload]
//   quaro_host [connection options] [--language N] --company N
//              (--export-parameters FILE | --import-parameters FILE [--check-only])
//
// With --export-parameters / --import-parameters the host opens no screen: it writes the company's
// parameters to FILE, or checks FILE against the company and imports it (only checks it with
// --check-only: nothing is written). Messages go to standard error. Exit codes: 0 done, 1 no
// connection, 2 no module, 3 unexpected error, 4 the file was refused or could not be read or
// written, 5 refused by a check or a rule of the parameters, 6 refused by the database (a right
// the login lacks); with 4 to 6 nothing was written.
//
// Without --database/--conninfo the connection string comes from QUARO_CONNINFO or the setting
// "conninfo" of QSettings("Quaro", "Host"); host, port and user also follow PGHOST, PGPORT and
// PGUSER as libpq does. The password belongs in ~/.pgpass or PGPASSWORD, never on the command line.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include "script.h"
#include <dlfcn.h>
#include <libpq-fe.h>
#include <cstdio>
#include <exception>
#include <memory>

namespace {

using DBSyncFn = void (*)(void*, PGconn*, void*);
using ExParametrosFn = void (*)(void*, unsigned char);
using LibExitFn = void (*)();
using ArquivoFn = int (*)(int, const char*, double, void (*)(const char*));

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

void say(const QString& text)
{
    out() << "quaro_host: " << text << Qt::endl;
}

// The command line's messages: standard error, one line each.
void sayError(const char* line)
{
    std::fprintf(stderr, "quaro_host: %s\n", line);
    std::fflush(stderr);
}

// The offscreen platform cannot pass size hints on and says so for every window it shows: noise
// for a demo or a test run without a display. Every other message goes on as before.
QtMessageHandler previousHandler = nullptr;
void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support propagateSizeHints"))) return;
    if (previousHandler) previousHandler(type, context, message);
}

struct PgConnDeleter { void operator()(PGconn* c) const { PQfinish(c); } };
using PgConn = std::unique_ptr<PGconn, PgConnDeleter>;

// One statement with text parameters; false (and a message) when it fails.
bool exec(PGconn* conn, const char* sql, const QList<QByteArray>& params = {})
{
    std::vector<const char*> values;
    for (const QByteArray& p : params) values.push_back(p.constData());
    PGresult* r = PQexecParams(conn, sql, int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!ok) say(QStringLiteral("statement failed: %1").arg(QString::fromUtf8(PQresultErrorMessage(r)).trimmed()));
    PQclear(r);
    return ok;
}

QByteArray quoteConnValue(const QString& v)
{
    QByteArray q = "'";
    for (char ch : v.toUtf8()) {
        if (ch == '\'' || ch == '\\') q += '\\';
        q += ch;
    }
    return q + "'";
}

QString libraryPath(const QString& option)
{
    if (!option.isEmpty()) return option;
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libquaro_suprimentos.so"));
    if (QFileInfo::exists(beside)) return beside;
    return QStringLiteral(QUARO_DEFAULT_LIBRARY);
}

// Module windows are every visible top-level window that is not the host's.
QList<QWidget*> moduleWindows(const QWidget* hostWindow)
{
    QList<QWidget*> list;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != hostWindow && w->isWindow()) list << w;
    return list;
}

} // namespace

int main(int argc, char** argv)
{
    previousHandler = qInstallMessageHandler(filterMessages);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quaro ERP"));

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Hosts the Supplies Module Parameters plug-in."));
    cli.addHelpOption();
    const QCommandLineOption optDatabase(QStringLiteral("database"), QStringLiteral("Database name on PGHOST/PGPORT."), QStringLiteral("NAME"));
    const QCommandLineOption optConninfo(QStringLiteral("conninfo"), QStringLiteral("libpq connection string."), QStringLiteral("TEXT"));
    const QCommandLineOption optLanguage(QStringLiteral("language"), QStringLiteral("1 Portuguese, 2 Spanish, 3 English."), QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption optCompany(QStringLiteral("company"), QStringLiteral("Default company."), QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption optModeless(QStringLiteral("modeless"), QStringLiteral("Open the screen without waiting for it."));
    const QCommandLineOption optLibrary(QStringLiteral("library"), QStringLiteral("Path of libquaro_suprimentos.so."), QStringLiteral("PATH"));
    const QCommandLineOption optCloseAfter(QStringLiteral("close-after"), QStringLiteral("Close the module's windows after MS milliseconds (tests, demos)."), QStringLiteral("MS"));
    const QCommandLineOption optScreenshot(QStringLiteral("screenshot"), QStringLiteral("With --close-after: save each module window as PREFIX-N.png before closing it."), QStringLiteral("PREFIX"));
    const QCommandLineOption optScript(QStringLiteral("script"), QStringLiteral("Run the user actions of FILE once the screen is open (see host/script.h); --close-after then counts from its end."), QStringLiteral("FILE"));
    const QCommandLineOption optFocusAfterUnload(QStringLiteral("focus-after-unload"), QStringLiteral("After unloading the module, move the focus in a window of the host's own (tests)."));
    const QCommandLineOption optExport(QStringLiteral("export-parameters"), QStringLiteral("Write the parameters of --company to FILE and end (no screen)."), QStringLiteral("FILE"));
    const QCommandLineOption optImport(QStringLiteral("import-parameters"), QStringLiteral("Check FILE against --company, import it and end (no screen)."), QStringLiteral("FILE"));
    const QCommandLineOption optCheckOnly(QStringLiteral("check-only"), QStringLiteral("With --import-parameters: check everything, write nothing."));
    cli.addOptions({optDatabase, optConninfo, optLanguage, optCompany, optModeless, optLibrary, optCloseAfter, optScreenshot,
                    optScript, optFocusAfterUnload, optExport, optImport, optCheckOnly});
    cli.process(app);
    int operacao = 0;
    if (cli.isSet(optExport) && cli.isSet(optImport)) {
        sayError("--export-parameters and --import-parameters cannot be used together");
        return 3;
    }
    if (cli.isSet(optCheckOnly) && !cli.isSet(optImport)) {
        sayError("--check-only goes with --import-parameters");
        return 3;
    }
    if (cli.isSet(optExport)) operacao = 1;
    else if (cli.isSet(optImport)) operacao = cli.isSet(optCheckOnly) ? 3 : 2;
    bool companyOk = false;
    const double companyNumber = cli.value(optCompany).toDouble(&companyOk);
    if (operacao != 0 && (!companyOk || !cli.isSet(optCompany))) {
        sayError("--company N names the company whose parameters are exported or imported");
        return 3;
    }

    // --- the host's own connection and session ----------------------------------------------
    QByteArray conninfo;
    if (cli.isSet(optDatabase)) conninfo = "dbname=" + quoteConnValue(cli.value(optDatabase));
    else if (cli.isSet(optConninfo)) conninfo = cli.value(optConninfo).toUtf8();
    else if (qEnvironmentVariableIsSet("QUARO_CONNINFO")) conninfo = qgetenv("QUARO_CONNINFO");
    else conninfo = QSettings(QStringLiteral("Quaro"), QStringLiteral("Host")).value(QStringLiteral("conninfo")).toByteArray();
    conninfo += " application_name='quaro_host'";
    PgConn conn(PQconnectdb(conninfo.constData()));
    if (PQstatus(conn.get()) != CONNECTION_OK) {
        if (operacao != 0) sayError(QStringLiteral("connection failed: %1").arg(QString::fromUtf8(PQerrorMessage(conn.get())).trimmed()).toUtf8().constData());
        say(QStringLiteral("connection failed: %1").arg(QString::fromUtf8(PQerrorMessage(conn.get())).trimmed()));
        return 1;
    }
    const QByteArray language = cli.value(optLanguage).toUtf8();
    const QByteArray company = cli.value(optCompany).toUtf8();
    // The screen the permission functions answer for: this host opens the parameters screen.
    if (!exec(conn.get(), "select quaro.set_nls_parameters()")
        || !exec(conn.get(), "select quaro.pkg_quaro_set_empresa($1::numeric)", {company})
        || !exec(conn.get(), "select quaro.pkg_quaro_set_tela('PARAMETROS_MATERIAIS')"))
        return 1;
    // Handshake rows for the module, in the order it should read them.
    const char* insert = "insert into quaro.quaro_session (name, c_value, n_value) values ($1, $2, $3)";
    // Where the module would connect by itself: the host's server, never its password.
    const QList<QList<QByteArray>> rows{
        {"*BDE*SERVER NAME", PQhost(conn.get()), "1"},
        {"*BDE*PORT", PQport(conn.get()), "2"},
        {"*BDE*DATABASE NAME", PQdb(conn.get()), "3"},
        {"*BDE*USER NAME", PQuser(conn.get()), "4"},
        {"*BDE*SQLPASSTHRU MODE", "SHARED AUTOCOMMIT", "5"},
        {"*BDE*DEFAULT COMPANY", company, "6"},
        {"*BDE*LANGUAGE", language, "7"},
    };
    for (const auto& row : rows)
        if (!exec(conn.get(), insert, row)) return 1;

    // --- the module --------------------------------------------------------------------------
    const QString path = libraryPath(cli.value(optLibrary));
    void* lib = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        say(QStringLiteral("cannot load %1: %2").arg(path, QString::fromLocal8Bit(dlerror())));
        return 2;
    }
    auto DBSync = reinterpret_cast<DBSyncFn>(dlsym(lib, "DBSync"));
    auto ex_F_Parametros_Materiais = reinterpret_cast<ExParametrosFn>(dlsym(lib, "ex_F_Parametros_Materiais"));
    auto LibExit = reinterpret_cast<LibExitFn>(dlsym(lib, "LibExit"));
    if (!DBSync || !ex_F_Parametros_Materiais || !LibExit) {
        say(QStringLiteral("%1 does not export the module's entry points").arg(path));
        dlclose(lib);
        return 2;
    }

    // In modeless mode the host has a window of its own; closing the module's screen leaves it
    // (and the host) running, closing the host's window ends the host.
    std::unique_ptr<QMainWindow> hostWindow;
    QTimer closer;
    if (cli.isSet(optCloseAfter)) {
        closer.setInterval(cli.value(optCloseAfter).toInt());
        QObject::connect(&closer, &QTimer::timeout, [&] {
            const QList<QWidget*> open = moduleWindows(hostWindow.get());
            if (open.isEmpty()) {
                if (hostWindow) {
                    say(QStringLiteral("module windows closed; host still running"));
                    hostWindow->close();
                }
                closer.stop();
                return;
            }
            for (QWidget* w : open) {
                if (cli.isSet(optScreenshot)) {
                    static int shot = 0;
                    const QString file = QStringLiteral("%1-%2.png").arg(cli.value(optScreenshot)).arg(++shot);
                    if (w->grab().save(file)) say(QStringLiteral("saved %1").arg(file));
                }
                say(QStringLiteral("closing \"%1\"").arg(w->windowTitle()));
                w->close();
            }
        });
        if (!cli.isSet(optScript)) closer.start();
    }
    if (cli.isSet(optScript)) {
        runScript(cli.value(optScript), say, [&](const QString& error) {
            say(error.isEmpty() ? QStringLiteral("script done") : QStringLiteral("script failed: ") + error);
            if (cli.isSet(optCloseAfter)) closer.start();
        });
    }

    int rc = 0;
    try {
        DBSync(nullptr, conn.get(), nullptr);
        if (operacao != 0) {
            auto arquivo = reinterpret_cast<ArquivoFn>(dlsym(lib, "ex_Parametros_Materiais_Arquivo"));
            if (!arquivo) {
                sayError(QStringLiteral("%1 does not export ex_Parametros_Materiais_Arquivo").arg(path).toUtf8().constData());
                rc = 2;
            } else {
                const QByteArray file = QFile::encodeName(cli.value(operacao == 1 ? optExport : optImport));
                rc = arquivo(operacao, file.constData(), companyNumber, sayError);
            }
        } else if (cli.isSet(optModeless)) {
            hostWindow = std::make_unique<QMainWindow>();
            hostWindow->setWindowTitle(QStringLiteral("Quaro ERP"));
            auto* central = new QWidget;
            auto* layout = new QVBoxLayout(central);
            layout->addWidget(new QLabel(QStringLiteral("Módulo Suprimentos carregado.")));
            auto* abrir = new QPushButton(QStringLiteral("Parâmetros do Módulo Suprimentos"));
            layout->addWidget(abrir);
            hostWindow->setCentralWidget(central);
            QObject::connect(abrir, &QPushButton::clicked, [&] {
                try {
                    ex_F_Parametros_Materiais(nullptr, 0);
                } catch (const std::exception& e) {
                    say(QStringLiteral("error: %1").arg(QString::fromUtf8(e.what())));
                }
            });
            hostWindow->show();
            ex_F_Parametros_Materiais(nullptr, 0);
            app.exec();
        } else {
            ex_F_Parametros_Materiais(nullptr, 1);
        }
        say(QStringLiteral("done"));
    } catch (const std::exception& e) {
        say(QStringLiteral("error: %1").arg(QString::fromUtf8(e.what())));
        if (operacao != 0) sayError(QStringLiteral("error: %1").arg(QString::fromUtf8(e.what())).toUtf8().constData());
        rc = 3;
    }
    hostWindow.reset();
    LibExit();
    dlclose(lib);

    // The ERP goes on after the module is gone: nothing of the module may still listen to the
    // application (focus changes, teardown).
    if (cli.isSet(optFocusAfterUnload)) {
        QWidget janela;
        auto* layout = new QVBoxLayout(&janela);
        auto* a = new QLineEdit(&janela);
        auto* b = new QLineEdit(&janela);
        layout->addWidget(a);
        layout->addWidget(b);
        janela.show();
        janela.activateWindow();
        for (QLineEdit* e : {a, b, a}) {
            e->setFocus();
            QCoreApplication::processEvents();
        }
        say(QStringLiteral("focus moved after unload"));
    }
    return rc;
}

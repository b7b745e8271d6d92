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
//   quaro_host --help | --version [--library PATH]
//
// With --export-parameters / --import-parameters the host opens no screen: it writes the company's
// parameters to FILE, or checks FILE against the company and imports it (only checks it with
// --check-only: nothing is written). Those modes, --help and --version run on the offscreen
// platform: they never need a display. Messages go to standard error. Exit codes: 0 done, 1 no
// connection, 2 no module, 3 wrong options (or no display for the screen) or an unexpected error,
// 4 the file was refused or could not be read or written, 5 refused by a check or a rule of the
// parameters, 6 refused by the database (a right the login lacks); with 4 to 6 nothing was written.
//
// The module is the library beside the program (or --library PATH); nothing else is searched.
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
#include <QRegularExpression>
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
using VersaoFn = const char* (*)();

// The host's own exit codes; the module's file operations return 4 to 6.
enum ExitCode { ExitDone = 0, ExitNoConnection = 1, ExitNoModule = 2, ExitUsage = 3, ExitUnexpected = 3 };

const char* const moduleFile = "libquaro_suprimentos.so";

// The name the program was started by (the installed command, or quaro_host in a build).
QByteArray programName = "quaro_host";
// In the modes without a screen every message goes to standard error.
bool messagesToStderr = false;

void write(std::FILE* stream, const QString& text)
{
    std::fprintf(stream, "%s: %s\n", programName.constData(), text.toUtf8().constData());
    std::fflush(stream);
}

// What the host does: standard output for the screen, standard error in the modes without one.
void say(const QString& text)
{
    write(messagesToStderr ? stderr : stdout, text);
}

// What went wrong: standard error always.
void sayError(const QString& text)
{
    write(stderr, text);
}

// The module's messages in the modes without a screen: one line each.
void sayLine(const char* line)
{
    say(QString::fromUtf8(line));
}

// The offscreen platform cannot pass size hints on and says so for every window it shows: noise
// for a demo or a test run without a display. Where the host chose that platform itself (no
// screen, or no display), neither is its warning about a missing runtime folder worth a line.
// Every other message goes on as before.
QtMessageHandler previousHandler = nullptr;
bool offscreenChosenByHost = false;
void filterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support propagateSizeHints"))) return;
    if (offscreenChosenByHost && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    if (previousHandler) previousHandler(type, context, message);
}

// What the command line asks for, read before the application exists: --help, --version and the
// file operations show no window and run on the offscreen platform, so they need no display.
// Each option that takes a value skips it, so a value spelled like an option is not taken for one.
bool asksForNoWindow(int argc, char** argv)
{
    static const QList<QByteArray> withValue{"database", "conninfo", "language", "company", "library",
                                             "close-after", "screenshot", "script"};
    static const QList<QByteArray> noWindow{"h", "?", "help", "v", "version",
                                            "export-parameters", "import-parameters", "check-only"};
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--") break;
        if (!arg.startsWith('-')) continue;
        const QByteArray name = arg.mid(arg.startsWith("--") ? 2 : 1).split('=').constFirst();
        if (noWindow.contains(name)) return true;
        if (withValue.contains(name) && !arg.contains('=')) ++i;
    }
    return false;
}

// Whether the screen has somewhere to go: a platform the caller chose, or a display.
bool screenAvailable(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0) return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

const char* const exitCodesHelp =
    "\nExit codes:\n"
    "  0  done (with --check-only: nothing in the way of the import)\n"
    "  1  no connection to the database\n"
    "  2  the module could not be loaded\n"
    "  3  wrong options, no display for the screen, or an unexpected error\n"
    "  4  the file was refused or could not be read or written\n"
    "  5  a check or a rule of the parameters refused it (or the company has no record)\n"
    "  6  the database refused it (a right the login lacks)\n"
    "With 4 to 6 nothing was written.\n";

struct PgConnDeleter { void operator()(PGconn* c) const { PQfinish(c); } };
using PgConn = std::unique_ptr<PGconn, PgConnDeleter>;

// The loaded module, unloaded when it goes out of scope.
struct Library {
    void* handle = nullptr;
    ~Library() { unload(); }
    void unload()
    {
        if (handle) dlclose(handle);
        handle = nullptr;
    }
    template <typename Fn> Fn entry(const char* name) const { return reinterpret_cast<Fn>(dlsym(handle, name)); }
};

// One statement with text parameters; false (and a message) when it fails.
bool exec(PGconn* conn, const char* sql, const QList<QByteArray>& params = {})
{
    std::vector<const char*> values;
    for (const QByteArray& p : params) values.push_back(p.constData());
    PGresult* r = PQexecParams(conn, sql, int(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!ok) sayError(QStringLiteral("statement failed: %1").arg(QString::fromUtf8(PQresultErrorMessage(r)).trimmed()));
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

// The module named by --library, or the one beside the program (the installed or the built one).
QString libraryPath(const QCommandLineParser& cli, const QCommandLineOption& option)
{
    if (cli.isSet(option)) return cli.value(option);
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(moduleFile));
}

bool loadLibrary(Library& library, const QString& path)
{
    library.handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library.handle) sayError(QStringLiteral("cannot load the module %1: %2").arg(path, QString::fromLocal8Bit(dlerror())));
    return library.handle != nullptr;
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
    programName = QFile::encodeName(QFileInfo(QFile::decodeName(argv[0])).fileName());
    previousHandler = qInstallMessageHandler(filterMessages);
    const bool noWindow = asksForNoWindow(argc, argv);
    const bool screenless = !noWindow && !screenAvailable(argc, argv);
    // The application exists either way, so the options are read and refused the same way.
    if (noWindow || screenless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        offscreenChosenByHost = true;
    }
    messagesToStderr = noWindow;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quaro ERP"));
    QApplication::setApplicationVersion(QStringLiteral(QUARO_VERSION));

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral(
        "Hosts the Supplies Module Parameters plug-in: opens the parameters screen, or with\n"
        "--export-parameters / --import-parameters writes or imports a company's parameters\n"
        "without a screen."));
    const QCommandLineOption optHelp({QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")}, QStringLiteral("Show the options and the exit codes."));
    const QCommandLineOption optVersion({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the program's and the module's versions."));
    const QCommandLineOption optDatabase(QStringLiteral("database"), QStringLiteral("Database name on PGHOST/PGPORT."), QStringLiteral("NAME"));
    const QCommandLineOption optConninfo(QStringLiteral("conninfo"), QStringLiteral("libpq connection string."), QStringLiteral("TEXT"));
    const QCommandLineOption optLanguage(QStringLiteral("language"), QStringLiteral("1 Portuguese, 2 Spanish, 3 English."), QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption optCompany(QStringLiteral("company"), QStringLiteral("Default company."), QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption optModeless(QStringLiteral("modeless"), QStringLiteral("Open the screen without waiting for it."));
    const QCommandLineOption optLibrary(QStringLiteral("library"), QStringLiteral("Path of the module (default: libquaro_suprimentos.so beside the program)."), QStringLiteral("PATH"));
    const QCommandLineOption optCloseAfter(QStringLiteral("close-after"), QStringLiteral("Close the module's windows after MS milliseconds (tests, demos)."), QStringLiteral("MS"));
    const QCommandLineOption optScreenshot(QStringLiteral("screenshot"), QStringLiteral("With --close-after: save each module window as PREFIX-N.png before closing it."), QStringLiteral("PREFIX"));
    const QCommandLineOption optScript(QStringLiteral("script"), QStringLiteral("Run the user actions of FILE once the screen is open; --close-after then counts from its end."), QStringLiteral("FILE"));
    const QCommandLineOption optFocusAfterUnload(QStringLiteral("focus-after-unload"), QStringLiteral("After unloading the module, move the focus in a window of the host's own (tests)."));
    const QCommandLineOption optExport(QStringLiteral("export-parameters"), QStringLiteral("Write the parameters of --company to FILE and end (no screen)."), QStringLiteral("FILE"));
    const QCommandLineOption optImport(QStringLiteral("import-parameters"), QStringLiteral("Check FILE against --company, import it and end (no screen)."), QStringLiteral("FILE"));
    const QCommandLineOption optCheckOnly(QStringLiteral("check-only"), QStringLiteral("With --import-parameters: check everything, write nothing."));
    cli.addOptions({optHelp, optVersion, optDatabase, optConninfo, optLanguage, optCompany, optModeless, optLibrary, optCloseAfter,
                    optScreenshot, optScript, optFocusAfterUnload, optExport, optImport, optCheckOnly});
    const auto usage = [&](const QString& message) {
        sayError(message);
        sayError(QStringLiteral("try --help"));
        return ExitUsage;
    };
    if (!cli.parse(QCoreApplication::arguments())) return usage(cli.errorText());
    if (cli.isSet(optHelp)) {
        std::fputs(qPrintable(cli.helpText()), stdout);
        std::fputs(exitCodesHelp, stdout);
        return ExitDone;
    }
    if (!cli.positionalArguments().isEmpty()) return usage(QStringLiteral("unexpected argument '%1'").arg(cli.positionalArguments().constFirst()));
    if (cli.isSet(optLibrary) && cli.value(optLibrary).isEmpty()) return usage(QStringLiteral("--library needs the path of the module"));

    if (cli.isSet(optVersion)) {
        std::printf("%s %s\n", programName.constData(), QUARO_VERSION);
        std::fflush(stdout);
        const QString path = libraryPath(cli, optLibrary);
        Library library;
        if (!loadLibrary(library, path)) return ExitNoModule;
        const auto versao = library.entry<VersaoFn>("ex_Versao");
        const auto LibExit = library.entry<LibExitFn>("LibExit");
        if (versao) std::printf("module %s (%s)\n", versao(), qPrintable(path));
        else sayError(QStringLiteral("%1 does not say its version").arg(path));
        if (LibExit) LibExit();
        return versao ? ExitDone : ExitNoModule;
    }

    int operacao = 0;
    if (cli.isSet(optExport) && cli.isSet(optImport)) return usage(QStringLiteral("--export-parameters and --import-parameters cannot be used together"));
    if (cli.isSet(optCheckOnly) && !cli.isSet(optImport)) return usage(QStringLiteral("--check-only goes with --import-parameters"));
    if (cli.isSet(optExport)) operacao = 1;
    else if (cli.isSet(optImport)) operacao = cli.isSet(optCheckOnly) ? 3 : 2;
    const QCommandLineOption& optFile = operacao == 1 ? optExport : optImport;
    if (operacao != 0 && cli.value(optFile).trimmed().isEmpty())
        return usage(QStringLiteral("--%1 needs the name of a file").arg(optFile.names().constFirst()));
    if (operacao != 0) {
        for (const QCommandLineOption* screenOnly : {&optModeless, &optCloseAfter, &optScreenshot, &optScript, &optFocusAfterUnload})
            if (cli.isSet(*screenOnly))
                return usage(QStringLiteral("--%1 is for the screen; it does not go with --%2").arg(screenOnly->names().constFirst(), optFile.names().constFirst()));
    }
    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]{1,15}$"));
    if (operacao != 0 && !cli.isSet(optCompany))
        return usage(QStringLiteral("--company N names the company whose parameters are exported or imported"));
    if (!wholeNumber.match(cli.value(optCompany)).hasMatch())
        return usage(QStringLiteral("--company takes a company's code (a whole number), not '%1'").arg(cli.value(optCompany)));
    const double companyNumber = cli.value(optCompany).toDouble();
    static const QRegularExpression languageCode(QStringLiteral("^[123]$"));
    if (!languageCode.match(cli.value(optLanguage)).hasMatch())
        return usage(QStringLiteral("--language is 1 (Portuguese), 2 (Spanish) or 3 (English), not '%1'").arg(cli.value(optLanguage)));
    static const QRegularExpression milliseconds(QStringLiteral("^[0-9]{1,9}$"));
    if (cli.isSet(optCloseAfter) && !milliseconds.match(cli.value(optCloseAfter)).hasMatch())
        return usage(QStringLiteral("--close-after takes milliseconds (a whole number), not '%1'").arg(cli.value(optCloseAfter)));
    if (cli.isSet(optScreenshot) && !cli.isSet(optCloseAfter)) return usage(QStringLiteral("--screenshot goes with --close-after"));
    if (screenless) {
        sayError(QStringLiteral("no display to open the screen on: set DISPLAY (or QT_QPA_PLATFORM=offscreen to run without one)"));
        return ExitUsage;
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
        sayError(QStringLiteral("connection failed: %1").arg(QString::fromUtf8(PQerrorMessage(conn.get())).trimmed()));
        return ExitNoConnection;
    }
    const QByteArray language = cli.value(optLanguage).toUtf8();
    const QByteArray company = cli.value(optCompany).toUtf8();
    // The screen the permission functions answer for: this host opens the parameters screen.
    if (!exec(conn.get(), "select quaro.set_nls_parameters()")
        || !exec(conn.get(), "select quaro.pkg_quaro_set_empresa($1::numeric)", {company})
        || !exec(conn.get(), "select quaro.pkg_quaro_set_tela('PARAMETROS_MATERIAIS')"))
        return ExitNoConnection;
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
        if (!exec(conn.get(), insert, row)) return ExitNoConnection;

    // --- the module --------------------------------------------------------------------------
    const QString path = libraryPath(cli, optLibrary);
    Library library;
    if (!loadLibrary(library, path)) return ExitNoModule;
    const auto DBSync = library.entry<DBSyncFn>("DBSync");
    const auto ex_F_Parametros_Materiais = library.entry<ExParametrosFn>("ex_F_Parametros_Materiais");
    const auto LibExit = library.entry<LibExitFn>("LibExit");
    if (!DBSync || !ex_F_Parametros_Materiais || !LibExit) {
        sayError(QStringLiteral("%1 does not export the module's entry points").arg(path));
        return ExitNoModule;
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

    int rc = ExitDone;
    try {
        DBSync(nullptr, conn.get(), nullptr);
        if (operacao != 0) {
            const auto arquivo = library.entry<ArquivoFn>("ex_Parametros_Materiais_Arquivo");
            if (!arquivo) {
                sayError(QStringLiteral("%1 does not export ex_Parametros_Materiais_Arquivo").arg(path));
                rc = ExitNoModule;
            } else {
                rc = arquivo(operacao, QFile::encodeName(cli.value(optFile)).constData(), companyNumber, sayLine);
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
                    sayError(QStringLiteral("error: %1").arg(QString::fromUtf8(e.what())));
                }
            });
            hostWindow->show();
            ex_F_Parametros_Materiais(nullptr, 0);
            app.exec();
        } else {
            ex_F_Parametros_Materiais(nullptr, 1);
        }
        if (operacao == 0) say(QStringLiteral("done"));
    } catch (const std::exception& e) {
        sayError(QStringLiteral("error: %1").arg(QString::fromUtf8(e.what())));
        rc = ExitUnexpected;
    }
    hostWindow.reset();
    LibExit();
    library.unload();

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

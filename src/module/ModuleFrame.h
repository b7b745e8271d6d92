#pragma once
// The module's frame: start-up at library load, the three entry points and shut-down.
// exports.cpp only forwards the C entry points and the load/unload hooks to these routines,
// so tests can drive the same code in-process.
//
// Requirement on the host: the QApplication must exist before the library is loaded (the
// module creates its forms at load, and widgets need the application). Without it the load
// does nothing and every entry point fails with an error.
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

struct pg_conn;
typedef struct pg_conn PGconn;

namespace quaro::db { class Connection; }

namespace quaro::module {

// The module's application object: owner of the module-wide forms and of the screens it
// opens. It is a plain owner (not a QApplication: the host has that one); what it still owns
// when it is destroyed is destroyed with it, the newest first.
class TModuleApplication : public QObject {
    Q_OBJECT
public:
    TModuleApplication();
    ~TModuleApplication() override;

    template <class T>
    T* own(T* object)
    {
        m_owned.append(QPointer<QObject>(object));
        return object;
    }
    // Objects still alive that it owns.
    QList<QObject*> owned() const;

private:
    QList<QPointer<QObject>> m_owned;
};

// Null before load and after unload.
TModuleApplication* Application();

// Library attach / detach.
void ModuleLoad();
void ModuleUnload();
bool ModuleLoaded();

// The entry points.
void DBSync(void* ignored1, PGconn* handle, void* ignored3);
void ex_F_Parametros_Materiais(void* ignored1, bool modal);
void LibExit();
// The host's command line (export, import, check of a parameters file); after DBSync.
int ex_Parametros_Materiais_Arquivo(int operacao, const char* arquivo, double empresa, void (*mensagem)(const char* linha));

// Reads the host's handshake rows ("*BDE*NAME") as NAME=VALUE lines joined by CR LF and
// deletes them.
QString GetParametrosSessao(quaro::db::Connection& connection);

// The session parameter "LANGUAGE" as a language number (1 when missing or not an integer).
int LanguageFromParams(const QString& value);

// The workstation's clock, replaceable by tests (an empty function restores the real one).
using LocalClock = std::function<QDateTime()>;
void setLocalClock(LocalClock clock);
QDateTime localNow();

// The modal opening's clock rule: the local clock may differ from the server's by at most
// 0.125 day (3 hours), both read as wall-clock date-times; exactly 3 hours is accepted.
bool clockWithinTolerance(const QDateTime& server, const QDateTime& local);

inline const char* const MensagemRelogio =
    QT_TRANSLATE_NOOP("ModuleFrame", "Data/hora do servidor é muito diferente do computador local.");

} // namespace quaro::module

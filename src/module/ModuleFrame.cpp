#include "module/ModuleFrame.h"

#include "platform/i18n/FormatSettings.h"
#include "platform/i18n/LangDispatcher.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/FiltroGlobalIntf.h"
#include "framework/ListagemIntf.h"
#include "framework/U_Listagem.h"
#include "lookup/C_PesquisaGlobal.h"
#include "lookup/C_PesquisaGlobal2.h"
#include "lookup/C_PesquisaGlobal5.h"
#include "lookup/C_PesquisaGlobal5Report.h"
#include "session/U_Datamodule_Library.h"
#include "module/U_Erro.h"
#include "session/U_Rotinas_Sessao.h"
#include "parameters/U_Parametros_Materiais.h"
#include "parameters/U_Parametros_Materiais_Detalhe.h"
#include "parameters/U_Parametros_Materiais_Transferencia.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/ui/DataAwareControl.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <memory>
#include <stdexcept>

namespace quaro::module {

namespace {
TModuleApplication* g_application = nullptr;

LocalClock& clockOverride()
{
    static LocalClock c;
    return c;
}

void requireLoaded()
{
    if (!g_application)
        throw std::logic_error("Módulo não inicializado: a aplicação Qt deve existir antes de carregar a biblioteca.");
}

template <class T>
void freeInstance(T*& variable)
{
    // The variable is already empty while the instance is being destroyed.
    T* instance = variable;
    variable = nullptr;
    delete instance;
}

// Shows the form modally and waits until it is hidden. QDialog::exec() would wait for ever when
// the form was closed while it was being shown: the show handler's database error opens the error
// dialog, and the host closes the module's windows while that dialog's loop runs.
void executaModal(QDialog& form)
{
    struct Espera : QObject {
        QEventLoop loop;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Hide && !e->spontaneous()) loop.quit();   // not a minimise
            return false;
        }
    } espera;
    form.installEventFilter(&espera);
    QObject::connect(&form, &QDialog::finished, &espera.loop, &QEventLoop::quit);
    form.setWindowModality(Qt::ApplicationModal);
    form.show();
    if (form.isVisible()) espera.loop.exec(QEventLoop::DialogExec);
    form.removeEventFilter(&espera);
}

i18n::LangDispatcher* dispatcher()
{
    if (!DataModule_Library) return nullptr;
    return qobject_cast<i18n::LangDispatcher*>(DataModule_Library->siLangDispatcher_Main);
}
} // namespace

// ---- application object ------------------------------------------------------------------

TModuleApplication::TModuleApplication() { setObjectName(QStringLiteral("Application")); }

TModuleApplication::~TModuleApplication()
{
    while (!m_owned.isEmpty()) {
        QPointer<QObject> p = m_owned.takeLast();
        delete p.data();
    }
}

QList<QObject*> TModuleApplication::owned() const
{
    QList<QObject*> out;
    for (const auto& p : m_owned)
        if (p) out << p.data();
    return out;
}

TModuleApplication* Application() { return g_application; }

// ---- load / unload -----------------------------------------------------------------------

void ModuleLoad()
{
    if (g_application) return;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qWarning("quaro_suprimentos: loaded before the QApplication was created; the module stays inactive");
        return;
    }
    g_application = new TModuleApplication;
    // Created hidden, in this order; the data module last.
    F_PesquisaGlobal = g_application->own(new TF_PesquisaGlobal);
    F_PesquisaGlobal2 = g_application->own(new TF_PesquisaGlobal2);
    F_PesquisaGlobal5 = g_application->own(new TF_PesquisaGlobal5);
    F_PesquisaGlobal5Report = g_application->own(new TF_PesquisaGlobal5Report);
    F_Erro = g_application->own(new TF_Erro);
    DataModule_Library = g_application->own(new TDataModule_Library);
    auto* langs = new i18n::LangDispatcher(DataModule_Library);
    langs->setObjectName(QStringLiteral("siLangDispatcher_Main"));
    DataModule_Library->siLangDispatcher_Main = langs;
    i18n::LangDispatcher::setMain(langs);

    i18n::formatSettings() = i18n::FormatSettings{};
    i18n::formatSettings().shortDateFormat = QStringLiteral("dd/mm/yyyy");

    // The list forms' filter dialog and listings.
    framework::RegistraFiltroGlobal();
    framework::RegistraListagens();
}

void ModuleUnload()
{
    if (!g_application) return;
    delete g_application; // with it whatever it still owns: F_PesquisaGlobal5Report, open screens
    g_application = nullptr;
    F_PesquisaGlobal = nullptr;
    F_PesquisaGlobal2 = nullptr;
    F_PesquisaGlobal5 = nullptr;
    F_PesquisaGlobal5Report = nullptr;
    F_Erro = nullptr;
    DataModule_Library = nullptr;
    F_Parametros_Materiais = nullptr;
    // The handler's and the focus watcher's code go away with the module, and so do the
    // filter dialog's and the listings'.
    framework::setFabricaFiltroGlobal({});
    framework::setImprimeListagem({});
    ui::setExceptionHandler({});
    ui::DataAwareControl::releaseFocusWatcher();
}

bool ModuleLoaded() { return g_application != nullptr; }

// ---- DBSync ------------------------------------------------------------------------------

QString GetParametrosSessao(db::Connection& connection)
{
    QStringList lines;
    {
        db::Query q;
        q.setConnection(&connection);
        q.setSql(QStringLiteral("select * from quaro.quaro_session where name like '*BDE*%' order by n_value"));
        q.open();
        for (q.first(); !q.eof(); q.next()) {
            QString name = q.fieldByName(QStringLiteral("NAME")).asString();
            name.remove(QStringLiteral("*BDE*"), Qt::CaseSensitive);
            lines << name + QLatin1Char('=') + q.fieldByName(QStringLiteral("C_VALUE")).asString();
        }
    }
    db::Query d;
    d.setConnection(&connection);
    d.setSql(QStringLiteral("delete from quaro.quaro_session where name like '*BDE*%'"));
    d.execSQL();
    return lines.join(QStringLiteral("\r\n"));
}

int LanguageFromParams(const QString& value)
{
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    return ok ? n : 1;
}

void DBSync(void*, PGconn* handle, void*)
{
    requireLoaded();
    // 1. The application object exists since load; nothing else to prepare for it here.
    // 2. Every error that escapes a guarded action now ends in the error dialog.
    ui::setExceptionHandler([](QObject* sender, const std::exception& error) {
        if (F_Erro) F_Erro->Translate(sender, error);
        else ui::erro(QString::fromUtf8(error.what())); // after LibExit the dialog is gone
    });
    db::Connection* Database1 = DataModule_Library->Database1;
    // 3. Close what uses the connection; an adopted handle is only released.
    Database1->closeDataSets();
    Database1->close();
    // 4.-5. Adopt the host's handle (no connect events) and read its session rows.
    Database1->attach(handle);
    const QString parametros = GetParametrosSessao(*Database1);
    // 6.-8. The parameter list can only be replaced while detached.
    Database1->close();
    Database1->setParamsText(parametros);
    Database1->attach(handle);
    // 9. Language.
    if (auto* langs = dispatcher())
        langs->setActiveLanguage(LanguageFromParams(Database1->paramValue(QStringLiteral("LANGUAGE"))));
}

// ---- the screen --------------------------------------------------------------------------

void setLocalClock(LocalClock clock) { clockOverride() = std::move(clock); }

QDateTime localNow() { return clockOverride() ? clockOverride()() : QDateTime::currentDateTime(); }

bool clockWithinTolerance(const QDateTime& server, const QDateTime& local)
{
    // Wall-clock values, as the server and the workstation show them; whole milliseconds so
    // that a difference of exactly 3 hours is not lost to rounding.
    auto wall = [](const QDateTime& d) { return QDateTime(d.date(), d.time(), Qt::UTC).toMSecsSinceEpoch(); };
    constexpr qint64 tolerance = 3LL * 60 * 60 * 1000; // 0.125 day
    const qint64 diff = wall(local) - wall(server);
    return diff >= -tolerance && diff <= tolerance;
}

void ex_F_Parametros_Materiais(void*, bool modal)
{
    requireLoaded();
    // The host gets its session back idle, whatever the screen left half read.
    struct DevolveSessao {
        ~DevolveSessao() { if (DataModule_Library) DataModule_Library->Database1->releaseReadTransaction(); }
    } devolve;
    auto* form = g_application->own(new TF_Parametros_Materiais);
    F_Parametros_Materiais = form;
    QObject::connect(form, &QObject::destroyed, [form] {
        if (F_Parametros_Materiais == form) F_Parametros_Materiais = nullptr;
    });

    if (!modal) {
        // Nobody keeps a reference to a modeless screen: it frees itself once closed (or goes
        // with the application object at unload). WA_QuitOnClose is off on every module window,
        // so closing it never ends the host's event loop.
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->setAttribute(Qt::WA_QuitOnClose, false);
        form->show();
        return;
    }

    std::unique_ptr<TF_Parametros_Materiais> owner(form); // freed before returning, in every case
    form->setAttribute(Qt::WA_QuitOnClose, false);
    const QDateTime servidor = GetDataHoraServidor();
    const QDateTime local = localNow();
    if (!clockWithinTolerance(servidor, local)) {
        ui::avisa(QCoreApplication::translate("ModuleFrame", MensagemRelogio));
        return;
    }
    executaModal(*form);
}

int ex_Parametros_Materiais_Arquivo(int operacao, const char* arquivo, double empresa, void (*mensagem)(const char* linha))
{
    requireLoaded();
    namespace tp = transferencia_parametros;
    const auto diz = [mensagem](const QString& linha) {
        if (mensagem) mensagem(linha.toUtf8().constData());
    };
    if (operacao < 1 || operacao > 3 || !arquivo) {
        diz(QStringLiteral("invalid operation"));
        return tp::SaidaArquivo;
    }
    struct DevolveSessao {
        ~DevolveSessao() { if (DataModule_Library) DataModule_Library->Database1->releaseReadTransaction(); }
    } devolve;
    // The screen's editor names the settings, groups them and gives the rules their controls.
    TF_Parametros_Materiais tela;
    const tp::Operacao qual = operacao == 1 ? tp::Operacao::Exporta : operacao == 2 ? tp::Operacao::Importa : tp::Operacao::Confere;
    return tp::LinhaDeComando(qual, QFile::decodeName(arquivo), empresa, tela.detalhe(), diz);
}

void LibExit()
{
    freeInstance(F_PesquisaGlobal);
    freeInstance(F_PesquisaGlobal2);
    freeInstance(F_PesquisaGlobal5);
    freeInstance(F_Erro);
    freeInstance(DataModule_Library); // releases the adopted handle; takes the dispatcher along
    // The focus watcher of the data-aware controls hangs on the host's application object.
    ui::DataAwareControl::releaseFocusWatcher();
}

} // namespace quaro::module

/*
 * Switches the application's translators to the chosen language and tells the registered forms to
 * re-read their texts. The dispatcher owns two translators, one for the module's texts and one for
 * Qt's own, and replaces both before it notifies anyone. The form list and the main dispatcher are
 * shared by the whole process and held through QPointer, so destroyed objects turn into null
 * entries instead of dangling pointers.
 */
#include "platform/i18n/LangDispatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

namespace quaro::i18n {

namespace {
QList<QPointer<QWidget>>& forms()
{
    static QList<QPointer<QWidget>> list;
    return list;
}

QPointer<LangDispatcher>& mainDispatcher()
{
    static QPointer<LangDispatcher> d;
    return d;
}

QString qmFile(int language)
{
    switch (language) {
    case Spanish: return QStringLiteral(":/i18n/quaro_es.qm");
    case English: return QStringLiteral(":/i18n/quaro_en.qm");
    default: return {};
    }
}

// Qt's catalogue for a language: Brazilian Portuguese, Spanish, English.
QLocale qtLocale(int language)
{
    switch (language) {
    case Spanish: return QLocale(QLocale::Spanish, QLocale::Spain);
    case English: return QLocale(QLocale::English, QLocale::UnitedStates);
    default: return QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
}

void notifyForms()
{
    forms().removeAll(nullptr);
    const auto snapshot = forms(); // a form may register another while it retranslates
    for (const QPointer<QWidget>& f : snapshot) {
        // The handler of an earlier form may have destroyed this one. A form that was only
        // unregistered meanwhile is still in the snapshot and gets the event.
        if (!f) continue;
        QEvent ev(QEvent::LanguageChange);
        QCoreApplication::sendEvent(f.data(), &ev);
    }
}
} // namespace

LangDispatcher::LangDispatcher(QObject* parent) : QObject(parent) { carregaTraducaoQt(m_active); }

LangDispatcher::~LangDispatcher()
{
    if (m_qtTranslator) QCoreApplication::removeTranslator(m_qtTranslator.get());
    // Without a module translator the forms already show the source texts, so they need no event.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
        notifyForms();
    }
}

QStringList LangDispatcher::langNames()
{
    return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")};
}

void LangDispatcher::setActiveLanguage(int language)
{
    if (language < Portuguese || language > English) language = Portuguese;
    if (language == m_active) return;

    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    if (const QString file = qmFile(language); !file.isEmpty()) {
        auto t = std::make_unique<QTranslator>();
        // When the catalogue does not load, the language still becomes active and the forms show
        // the source texts.
        if (t->load(file)) {
            QCoreApplication::installTranslator(t.get());
            m_translator = std::move(t);
        }
    }
    carregaTraducaoQt(language);
    // Set before the forms are notified, so a form that asks for activeLanguage() while handling
    // the event gets the new number.
    m_active = language;
    notifyForms();
    emit languageChanged(language);
}

void LangDispatcher::carregaTraducaoQt(int language)
{
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator.get());
        m_qtTranslator.reset();
    }
    // Without Qt's catalogue (not installed) the standard buttons simply stay in English.
    auto t = std::make_unique<QTranslator>();
    if (t->load(qtLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(t.get());
        m_qtTranslator = std::move(t);
    }
}

LangDispatcher* LangDispatcher::main() { return mainDispatcher().data(); }
void LangDispatcher::setMain(LangDispatcher* d) { mainDispatcher() = d; }

void registerForm(QWidget* form)
{
    // A second entry for the same form would send it the event twice on each change.
    if (!form || forms().contains(form)) return;
    forms().append(form);
}

void unregisterForm(QWidget* form) { forms().removeAll(form); }

QList<QWidget*> registeredForms()
{
    QList<QWidget*> out;
    for (const auto& f : forms())
        if (f) out << f.data();
    return out;
}

} // namespace quaro::i18n

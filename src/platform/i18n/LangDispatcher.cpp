#include "platform/i18n/LangDispatcher.h"

#include <QCoreApplication>
#include <QEvent>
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

void notifyForms()
{
    forms().removeAll(nullptr);
    const auto snapshot = forms(); // a form may register another while it retranslates
    for (const QPointer<QWidget>& f : snapshot) {
        if (!f) continue;
        QEvent ev(QEvent::LanguageChange);
        QCoreApplication::sendEvent(f.data(), &ev);
    }
}
} // namespace

LangDispatcher::LangDispatcher(QObject* parent) : QObject(parent) {}

LangDispatcher::~LangDispatcher()
{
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
        if (t->load(file)) {
            QCoreApplication::installTranslator(t.get());
            m_translator = std::move(t);
        }
    }
    m_active = language;
    notifyForms();
    emit languageChanged(language);
}

LangDispatcher* LangDispatcher::main() { return mainDispatcher().data(); }
void LangDispatcher::setMain(LangDispatcher* d) { mainDispatcher() = d; }

void registerForm(QWidget* form)
{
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

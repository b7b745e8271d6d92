#pragma once
// Language dispatcher: the active language of the module's texts. Portuguese (1) is the
// language of every source text; Spanish (2) and English (3) come from Qt translations
// compiled into the library as resources (":/i18n/quaro_es.qm", ":/i18n/quaro_en.qm").
// Qt's own texts (standard buttons and dialogs) follow the same language through Qt's
// translations of the system ("qtbase_pt_BR.qm", "qtbase_es.qm", "qtbase_en.qm").
//
// Forms register themselves; when the active language changes, each registered form gets a
// QEvent::LanguageChange at once (synchronously) and re-reads its texts in changeEvent().
// Forms created later simply pick up the active translation when they build their texts.
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

class QTranslator;
class QWidget;

namespace quaro::i18n {

enum Language { Portuguese = 1, Spanish = 2, English = 3 };

class LangDispatcher : public QObject {
    Q_OBJECT
public:
    explicit LangDispatcher(QObject* parent = nullptr);
    ~LangDispatcher() override;   // removes its translation, texts go back to Portuguese

    // The three languages, in dispatcher order: "Portuguese", "Spanish", "English".
    static QStringList langNames();

    int activeLanguage() const { return m_active; }
    QString languageName() const { return langNames().value(m_active - 1); }
    // Same number as before: nothing happens. A number outside 1..3 selects Portuguese.
    void setActiveLanguage(int language);

    // The dispatcher the module's forms follow (the data module's); null when none exists.
    static LangDispatcher* main();
    static void setMain(LangDispatcher* d);

signals:
    void languageChanged(int language);

private:
    void carregaTraducaoQt(int language);

    int m_active = Portuguese;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qtTranslator;
};

// Registers a form: it receives QEvent::LanguageChange whenever the active language changes.
// The registration ends by itself when the form is destroyed.
void registerForm(QWidget* form);
void unregisterForm(QWidget* form);
QList<QWidget*> registeredForms();

} // namespace quaro::i18n

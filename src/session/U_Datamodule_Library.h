#pragma once
// The module's data module: the connection Database1 ("Data_Base"), its after-connect
// statements, the current-company routine and the toolkit's translation file.
#include "platform/db/Connection.h"

#include <QHash>
#include <QObject>
#include <QTranslator>
#include <memory>

// Texts of the Qt toolkit itself (standard buttons, dialogs) from "traducaodevexpress.ini" next
// to the host executable. The file is an INI file: every [section] is one language, in file
// order; each line inside is  source text=translated text  (UTF-8; "\n", "\t", "\=" and "\\"
// escape a line break, a tab, an '=' in the source text and a backslash; lines starting with ';'
// or '#' are comments). The translator looks texts up by source text in the toolkit's own
// contexts only (Qt's classes): it is installed application-wide, and the host's texts and the
// module's forms are not its business.
class TTraducaoToolkit : public QTranslator {
    Q_OBJECT
public:
    using QTranslator::QTranslator;
    bool loadFromFile(const QString& path);        // false when the file cannot be read
    QStringList languages() const { return m_names; }
    int languageCount() const { return int(m_names.size()); }
    void setLanguage(int index);                   // clamped to [0, languageCount()-1]
    int language() const { return m_active; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return m_active < 0 || m_texts.value(m_active).isEmpty(); }
    static bool contextoDoToolkit(const char* context);

private:
    QStringList m_names;
    QList<QHash<QString, QString>> m_texts;
    int m_active = -1;
};

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* parent = nullptr);   // runs DataModuleCreate
    ~TDataModule_Library() override;

    quaro::db::Connection* Database1 = nullptr;
    // Language dispatcher of the module's translatable forms; set up by the languages code.
    QObject* siLangDispatcher_Main = nullptr;
    // Toolkit texts; active (installed on the application) only when the file was loaded.
    TTraducaoToolkit* cxLocalizer = nullptr;
    bool localizerActive() const { return m_localizerActive; }

    void DataModuleCreate(QObject* Sender);
    void Database1AfterConnect(quaro::db::Connection& Sender);
    void SetEmpresa(double codigo_empresa);

    // Folder of the running program's executable + "/traducaodevexpress.ini".
    static QString translationFilePath();
    // Parameter list used when the module connects by itself: server, database, user and
    // password come from the settings (never from code), plus the fixed entries.
    static QStringList designTimeParams();
    // A setting: the environment variable wins over QSettings("Quaro", "Suprimentos").
    static QString setting(const char* key, const char* envName);

private:
    bool m_localizerActive = false;
};

// The module-wide instance (created at load, freed by LibExit).
extern TDataModule_Library* DataModule_Library;

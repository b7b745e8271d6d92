/*
 * Sets up the database connection and the translation of Qt's own texts for as long as the data
 * module lives. The constructor creates both objects, gives the connection its parameters and
 * hook, and then loads the optional translation file. When the hook runs, it sets role, session
 * parameters and company on the connection, in that order; SetEmpresa changes the company later.
 * The translator keeps its languages in two parallel lists, with an active index of -1 for none.
 */
#include "session/U_Datamodule_Library.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <memory>

using quaro::db::Connection;
using quaro::db::Query;

TDataModule_Library* DataModule_Library = nullptr;

// --- toolkit translation file -------------------------------------------------------------------

namespace {
// Drops each escaping backslash and keeps the character after it, except that n and t become a
// line break and a tab. A lone backslash at the end stays.
QString unescape(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
            // Stepping past the escaped character keeps it from starting a new escape: two
            // backslashes and an n give one backslash and the letter n.
            const QChar c = s[++i];
            out += c == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : c == QLatin1Char('t') ? QChar(QLatin1Char('\t')) : c;
        } else {
            out += s[i];
        }
    }
    return out;
}
} // namespace

// A file that cannot be opened leaves the languages already loaded untouched. Names and tables are
// appended together, so one index serves both lists.
bool TTraducaoToolkit::loadFromFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    m_names.clear();
    m_texts.clear();
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            m_names << line.mid(1, line.size() - 2).trimmed();
            m_texts << QHash<QString, QString>();
            continue;
        }
        if (m_texts.isEmpty()) continue;   // entries before the first language are ignored
        // The separator is the first '=' that is not escaped. In a\=b=c the scan skips index 2 and
        // stops at 4, giving the key a=b and the text c.
        int eq = -1;
        for (int i = 0; i < line.size(); ++i) {
            if (line[i] == QLatin1Char('\\')) { ++i; continue; }
            if (line[i] == QLatin1Char('=')) { eq = i; break; }
        }
        // Drops a line without a separator (-1) and one with an empty key (0).
        if (eq <= 0) continue;
        m_texts.last().insert(unescape(line.left(eq)), unescape(line.mid(eq + 1)));
    }
    m_active = m_names.isEmpty() ? -1 : 0;
    return true;
}

void TTraducaoToolkit::setLanguage(int index)
{
    // With one language an index of 1 becomes 0; with none, -1 keeps translate() from indexing an
    // empty list.
    m_active = m_names.isEmpty() ? -1 : qBound(0, index, int(m_names.size()) - 1);
}

bool TTraducaoToolkit::contextoDoToolkit(const char* context)
{
    // Qt's own classes: "Q" and a capital letter (QPlatformTheme, QDialogButtonBox, QLineEdit...).
    return context && context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z';
}

QString TTraducaoToolkit::translate(const char* context, const char* sourceText, const char*, int) const
{
    // The translator is installed on the host's application object: it answers only for the
    // toolkit's own texts, never for the host's windows or the module's forms.
    if (m_active < 0 || !sourceText || !contextoDoToolkit(context)) return {};
    // A missing entry gives a null string, on which Qt asks the next translator and in the end
    // shows the source text.
    return m_texts[m_active].value(QString::fromUtf8(sourceText));
}

// --- data module --------------------------------------------------------------------------------

TDataModule_Library::TDataModule_Library(QObject* parent) : QObject(parent)
{
    Database1 = new Connection(this);
    Database1->setObjectName(QStringLiteral("Database1"));
    Database1->setDatabaseName(QStringLiteral("Data_Base"));
    Database1->setParams(designTimeParams());
    Database1->afterConnect = [this](Connection& c) { Database1AfterConnect(c); };
    cxLocalizer = new TTraducaoToolkit(this);
    // Loads into cxLocalizer, so it must come after that object is created.
    DataModuleCreate(this);
}

// The connection is deleted here rather than left to QObject's child cleanup, because its hook
// captures this module and must not outlive it.
TDataModule_Library::~TDataModule_Library()
{
    if (m_localizerActive && QCoreApplication::instance()) QCoreApplication::removeTranslator(cxLocalizer);
    // An adopted handle is released, never closed (Connection::close).
    delete Database1;
    Database1 = nullptr;
}

QString TDataModule_Library::translationFilePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaodevexpress.ini"));
}

void TDataModule_Library::DataModuleCreate(QObject*)
{
    const QString path = translationFilePath();
    if (!QFileInfo(path).isFile()) return;   // a symbolic link counts when its target exists
    if (!cxLocalizer->loadFromFile(path)) return;
    cxLocalizer->setLanguage(1);            // the file's second language, or its last one
    // The language is chosen before this call because installing makes Qt announce a language
    // change, on which widgets may fetch their texts again.
    if (QCoreApplication::instance()) QCoreApplication::installTranslator(cxLocalizer);
    m_localizerActive = true;
}

QString TDataModule_Library::setting(const char* key, const char* envName)
{
    // An unset variable and one set to nothing look the same here, and both fall through to the
    // settings.
    const QByteArray env = qgetenv(envName);
    if (!env.isEmpty()) return QString::fromUtf8(env);
    QSettings s(QStringLiteral("Quaro"), QStringLiteral("Suprimentos"));
    return s.value(QString::fromLatin1(key)).toString();
}

QStringList TDataModule_Library::designTimeParams()
{
    // DEFAULT COMPANY is read back by Database1AfterConnect, so its spelling must match there.
    return {
        QStringLiteral("SERVER NAME=") + setting("Database/Server", "QUARO_DB_SERVER"),
        QStringLiteral("DATABASE NAME=") + setting("Database/Name", "QUARO_DB_NAME"),
        QStringLiteral("USER NAME=") + setting("Database/User", "QUARO_DB_USER"),
        QStringLiteral("PASSWORD=") + setting("Database/Password", "QUARO_DB_PASSWORD"),
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("SCHEMA CACHE DIR="),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),
        QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("DEFAULT COMPANY=1"),
    };
}

// The role comes first so that the two functions are called under it. One query object serves the
// three statements in turn.
void TDataModule_Library::Database1AfterConnect(Connection& Sender)
{
    auto Q = std::make_unique<Query>();
    Q->setConnection(&Sender);
    // The suite's role. PostgreSQL grants it by membership of the login role; it has no role
    // password, so the configured one is neither sent nor needed here.
    Q->setSql(QStringLiteral("SET ROLE quaro_user"));
    Q->execSQL();
    Q->setSql(QStringLiteral("SELECT quaro.set_nls_parameters()"));
    Q->execSQL();
    Q->setSql(QStringLiteral("SELECT quaro.pkg_quaro_set_empresa(:empresa)"));
    bool ok = false;
    // Text that is not a number, or is empty, clears ok and selects company 1; a written 0 is
    // passed on as 0.
    const double empresa = Sender.paramValue(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    Q->paramByName(QStringLiteral("empresa")).setAsFloat(ok ? empresa : 1);
    Q->execSQL();
}

// Leaves the DEFAULT COMPANY parameter as it was, so a later run of Database1AfterConnect sets
// that company again.
void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    auto Q = std::make_unique<Query>();
    Q->setDatabaseName(QStringLiteral("Data_Base"));
    Q->setSql(QStringLiteral("SELECT quaro.pkg_quaro_set_empresa(:empresa)"));
    Q->paramByName(QStringLiteral("empresa")).setAsFloat(codigo_empresa);
    Q->execSQL();
}

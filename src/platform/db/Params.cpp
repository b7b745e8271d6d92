/*
 * Holds the values of named parameters, turns them into the text libpq sends, and rewrites ":name"
 * SQL into "$n" SQL. parseSql returns the names in number order; the caller looks each one up in
 * Params and sends its wireText in that same order, so text and names belong together. Names match
 * without regard to case on both sides, so :Id and :ID share one number and one value.
 */
#include "platform/db/Params.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/SqlComposicao.h"

#include <cmath>

namespace quaro::db {

void Param::setValue(const QVariant& v)
{
    m_value = v;
    // A null keeps the data type the parameter had, and a typed null variant is stored as an
    // invalid one.
    if (!v.isValid() || v.isNull()) { m_value = QVariant(); return; }
    switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float: m_type = DataType::Float; break;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
        m_type = DataType::Integer; break;
    case QMetaType::QDateTime: case QMetaType::QDate: m_type = DataType::DateTime; break;
    case QMetaType::QByteArray: m_type = DataType::Blob; break;
    case QMetaType::Bool: m_type = DataType::Boolean; break;
    default: m_type = DataType::String; break;
    }
}

double Param::asFloat() const { return m_value.toDouble(); }
qint64 Param::asInteger() const { return m_value.toLongLong(); }
QDateTime Param::asDateTime() const { return m_value.toDateTime(); }

QString Param::asString() const
{
    const QByteArray t = wireText();
    return t.isNull() ? QString() : QString::fromUtf8(t);
}

// A null array means NULL, so an empty string has to come back as an empty array that is not null.
QByteArray Param::wireText() const
{
    if (m_value.isNull()) return QByteArray();
    switch (m_value.typeId()) {
    case QMetaType::Double: case QMetaType::Float: {
        const double d = m_value.toDouble();
        // PostgreSQL integers accept no decimal point, so a double is rounded half away from zero:
        // 2.5 is sent as "3", -2.5 as "-3".
        if (m_type == DataType::Integer) return QByteArray::number(qint64(std::llround(d)));
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 is sent as "0.3".
        return QByteArray::number(d, 'g', 15);
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = m_value.toDateTime();
        return dt.toString(dt.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                            : QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    }
    case QMetaType::QDate:
        return m_value.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
    case QMetaType::QByteArray: {
        // The hex form of bytea: the bytes 01 FF are sent as \x01ff.
        if (m_type == DataType::Blob) return "\\x" + m_value.toByteArray().toHex();
        // libpq sends text values up to their first NUL: the rest would be lost silently.
        const QByteArray b = m_value.toByteArray();
        // The check takes a QString, so a lone NUL stands in for bytes that need not be valid
        // UTF-8.
        if (b.contains('\0')) sql::recusaNulo(QString(QChar(0)));
        return b;
    }
    case QMetaType::Bool:
        return m_value.toBool() ? "true" : "false";
    default: {
        const QString texto = m_value.toString();
        sql::recusaNulo(texto);
        QByteArray t = texto.toUtf8();
        return t.isNull() ? QByteArray("") : t;
    }
    }
}

Param* Params::findParam(const QString& name)
{
    for (auto& p : m_items)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

const Param* Params::findParam(const QString& name) const
{
    return const_cast<Params*>(this)->findParam(name);
}

Param& Params::paramByName(const QString& name)
{
    if (Param* p = findParam(name)) return *p;
    throw DatabaseError(QStringLiteral("Parâmetro '%1' não encontrado").arg(name));
}

const Param& Params::paramByName(const QString& name) const
{
    return const_cast<Params*>(this)->paramByName(name);
}

// Adds without looking for the name; findParam returns the first match. The reference holds only
// until the list grows again.
Param& Params::add(const QString& name, DataType type, const QVariant& value)
{
    m_items.append(Param(name, type, value));
    return m_items.last();
}

void Params::assignValues(const Params& src)
{
    // The parameter keeps its own spelling of the name; names of src that are missing here are
    // ignored.
    for (const Param& s : src)
        if (Param* p = findParam(s.name())) *p = Param(p->name(), s.dataType(), s.value());
}

// ---------------------------------------------------------------------------------------------

namespace {
bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }
} // namespace

// One pass over the text: each branch recognises a construct at i, finds its end and copies it
// unchanged; only the single-colon branch rewrites. "a = :X or b = :y or c = :x" becomes "a = $1
// or b = $2 or c = $1" with the names X, y.
ParsedSql parseSql(const QString& sql)
{
    ParsedSql out;
    const int n = int(sql.size());
    out.text.reserve(n + 8);
    int i = 0;
    auto copyUntil = [&](int end) { out.text += QStringView(sql).mid(i, end - i); i = end; };
    while (i < n) {
        const QChar c = sql[i];
        const QChar next = i + 1 < n ? sql[i + 1] : QChar();
        if (c == QLatin1Char('\'')) {
            // E'..' strings use backslash escapes; standard strings only ''.
            const bool esc = i > 0 && (sql[i - 1] == QLatin1Char('E') || sql[i - 1] == QLatin1Char('e'))
                             && (i < 2 || !isIdentChar(sql[i - 2]));
            int j = i + 1;
            while (j < n) {
                // A backslash pair may carry j past the end, which the qMin below catches; an
                // unterminated literal is copied to the end of the text.
                if (esc && sql[j] == QLatin1Char('\\')) { j += 2; continue; }
                if (sql[j] == QLatin1Char('\'')) {
                    if (j + 1 < n && sql[j + 1] == QLatin1Char('\'')) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            copyUntil(qMin(n, j + 1));
        } else if (c == QLatin1Char('"')) {
            int j = i + 1;
            while (j < n && !(sql[j] == QLatin1Char('"') && !(j + 1 < n && sql[j + 1] == QLatin1Char('"')))) {
                j += sql[j] == QLatin1Char('"') ? 2 : 1;
            }
            copyUntil(qMin(n, j + 1));
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            int j = sql.indexOf(QLatin1Char('\n'), i);
            copyUntil(j < 0 ? n : j);
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            int depth = 0, j = i;
            while (j < n) {
                if (sql[j] == QLatin1Char('/') && j + 1 < n && sql[j + 1] == QLatin1Char('*')) { ++depth; j += 2; }
                else if (sql[j] == QLatin1Char('*') && j + 1 < n && sql[j + 1] == QLatin1Char('/')) {
                    j += 2; if (--depth == 0) break;
                } else ++j;
            }
            copyUntil(qMin(n, j));
        } else if (c == QLatin1Char('$') && (i == 0 || !isIdentChar(sql[i - 1]))) {
            // Dollar quote $tag$ ... $tag$
            int j = i + 1;
            while (j < n && (sql[j].isLetter() || sql[j] == QLatin1Char('_') || (j > i + 1 && sql[j].isDigit()))) ++j;
            // A tag cannot begin with a digit, so for "$1" the scan stops at once and only the
            // dollar sign is copied.
            if (j < n && sql[j] == QLatin1Char('$')) {
                const QString tag = sql.mid(i, j - i + 1);
                int end = sql.indexOf(tag, j + 1);
                copyUntil(end < 0 ? n : end + int(tag.size()));
            } else {
                copyUntil(i + 1);
            }
        } else if (c == QLatin1Char(':') && next == QLatin1Char(':')) {
            // Both colons are consumed together, or the second one would start a parameter named
            // after the type.
            copyUntil(i + 2);   // cast
        } else if (c == QLatin1Char(':') && isIdentChar(next) && (i == 0 || sql[i - 1] != QLatin1Char(':'))) {
            int j = i + 1;
            while (j < n && isIdentChar(sql[j])) ++j;
            const QString name = sql.mid(i + 1, j - i - 1);
            int k = -1;
            for (int m = 0; m < out.names.size(); ++m)
                if (out.names[m].compare(name, Qt::CaseInsensitive) == 0) { k = m; break; }
            // k counts from 0 and the placeholders from 1, so a name's position in out.names plus
            // one is its number.
            if (k < 0) { out.names.append(name); k = int(out.names.size()) - 1; }
            out.text += QLatin1Char('$') + QString::number(k + 1);
            i = j;
        } else {
            copyUntil(i + 1);
        }
    }
    return out;
}

} // namespace quaro::db

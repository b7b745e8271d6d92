/*
 * Moves values between the server's text form, QVariant and what a person types. dataTypeOfOid
 * sorts a column's type number into a DataType, and valueFromText parses the column's text by it,
 * with the date order that serverDateOrder reads from the connection. In the other direction
 * convertTo turns an entered value into the column's type and throws DatabaseError for text that
 * is no number or date. sameValue compares two values by type; like convertTo it reads text
 * numbers with parseNumber, so both accept the same spellings.
 */
#include "platform/db/Values.h"
#include "platform/db/DatabaseError.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cmath>
#include <cstring>
#include <libpq-fe.h>

namespace quaro::db {

namespace {

bool isBlank(const QVariant& v)
{
    // A text of spaces is not blank here, whereas convertTo trims first and turns it into null for
    // numbers and dates.
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

// Text goes through parseNumber, so a typed "1.234,50" equals a stored 1234.5.
bool toNumber(const QVariant& v, double* out)
{
    bool ok = false;
    *out = v.typeId() == QMetaType::QString ? parseNumber(v.toString(), &ok) : v.toDouble(&ok);
    return ok;
}

// Parses the server's text form of a date or timestamp. order: 'Y' (ISO), 'D' (day first),
// 'M' (month first).
QDateTime parseTimestamp(const char* s, char order)
{
    int num[3] = {0, 0, 0}, k = 0;
    const char* p = s;
    while (*p && k < 3) {
        if (*p >= '0' && *p <= '9') {
            int v = 0;
            while (*p >= '0' && *p <= '9') v = v * 10 + (*p++ - '0');
            num[k++] = v;
        } else if (k > 0 && *p == ' ') {
            // A space after the first number ends the date, so the digits of a time are not taken
            // for a missing month or year.
            break;
        } else {
            ++p;
        }
    }
    // Text without three numbers, such as "infinity", gives an invalid QDateTime.
    if (k < 3) return {};
    int y, m, d;
    // A first number above 31 can be neither day nor month, so it is the year whatever order says.
    // Otherwise order decides: 05/03/2024 is 5 March with 'D' and 3 May with 'M'.
    if (order == 'Y' || num[0] > 31) { y = num[0]; m = num[1]; d = num[2]; }
    else if (order == 'M') { m = num[0]; d = num[1]; y = num[2]; }
    else { d = num[0]; m = num[1]; y = num[2]; }
    int h = 0, mi = 0, sec = 0, ms = 0;
    int tzSign = 0, tzH = 0, tzM = 0;
    while (*p == ' ') ++p;
    if (*p >= '0' && *p <= '9') {
        int parts[3] = {0, 0, 0}, j = 0;
        while (j < 3 && *p >= '0' && *p <= '9') {
            int v = 0;
            while (*p >= '0' && *p <= '9') v = v * 10 + (*p++ - '0');
            parts[j++] = v;
            if (*p == ':') ++p; else break;
        }
        h = parts[0]; mi = parts[1]; sec = parts[2];
        if (*p == '.') {
            ++p;
            int scale = 100, frac = 0;
            // The first three digits become milliseconds and the rest are read but dropped,
            // without rounding: .25 gives 250 and .123456 gives 123.
            while (*p >= '0' && *p <= '9') { if (scale) { frac += (*p - '0') * scale; scale /= 10; } ++p; }
            ms = frac;
        }
        if (*p == '+' || *p == '-') {
            tzSign = *p == '-' ? -1 : 1;
            ++p;
            tzH = (p[0] - '0') * 10 + (p[1] - '0'); p += 2;
            if (*p == ':') { ++p; tzM = (p[0] - '0') * 10 + (p[1] - '0'); }
        }
    }
    if (strstr(s, " BC")) y = 1 - y;
    QDateTime dt(QDate(y, m, d), QTime(h, mi, sec, ms));
    // With an offset the value is a fixed instant and is shown in local time: +05:30 gives 5 *
    // 3600 + 30 * 60 = 19800 seconds. Without one the digits are kept as they are.
    if (tzSign) {
        dt.setOffsetFromUtc(tzSign * (tzH * 3600 + tzM * 60));
        dt = dt.toLocalTime();
    }
    return dt;
}

} // namespace

DataType dataTypeOfOid(unsigned oid)
{
    // These are PostgreSQL's fixed numbers for its built-in types. A type not listed is handled as
    // text, so its value arrives as the server wrote it.
    switch (oid) {
    case 16: return DataType::Boolean;
    case 17: return DataType::Blob;
    case 20: case 21: case 23: case 26: return DataType::Integer;
    case 700: case 701: case 1700: case 790: return DataType::Float;
    case 1082: case 1114: case 1184: return DataType::DateTime;
    default: return DataType::String;
    }
}

// The text must end in a NUL, because the number, date and escaped-bytes branches read up to it;
// len serves the hexadecimal and string branches. A null column has to be told apart before the
// call, as s is read without a test.
QVariant valueFromText(DataType t, const char* s, int len, char dateOrder)
{
    switch (t) {
    case DataType::Integer: return QVariant(qint64(strtoll(s, nullptr, 10)));
    case DataType::Float: return QVariant(strtod(s, nullptr));
    case DataType::Boolean: return QVariant(s[0] == 't');
    case DataType::DateTime: return QVariant(parseTimestamp(s, dateOrder));
    case DataType::Blob:
        // The server writes bytes either as \x followed by hex digits, decoded here, or in the
        // older escape form, which libpq decodes below.
        if (len >= 2 && s[0] == '\\' && s[1] == 'x') return QVariant(QByteArray::fromHex(QByteArray(s + 2, len - 2)));
        {
            size_t n = 0;
            unsigned char* b = PQunescapeBytea(reinterpret_cast<const unsigned char*>(s), &n);
            QByteArray out(reinterpret_cast<const char*>(b), qsizetype(n));
            // libpq allocated the buffer, so it is released with PQfreemem, after out has taken
            // its own copy.
            PQfreemem(b);
            return QVariant(out);
        }
    default: return QVariant(QString::fromUtf8(s, len));
    }
}

double parseNumber(const QString& text, bool* ok)
{
    // A comma makes the dots thousands separators: "1.234,56" becomes 1234.56. Without a comma a
    // dot is the decimal point, so "1.234" is a little over one. ok is written without a test and
    // must not be null.
    QString t = text.trimmed();
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    // Only what people type as a number: a sign, digits and one decimal point. No exponent, no
    // "nan" or "inf"; and no more significant digits than a double keeps, or another number
    // than the one typed would be stored.
    static const QRegularExpression forma(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)$"));
    *ok = false;
    if (!forma.match(t).hasMatch()) return 0;
    // Counts significant digits. Zeros at the end go only when there is a decimal point, and zeros
    // at the front always go: "0,10" counts as one digit, while 1 followed by fifteen zeros counts
    // as 16 and is refused.
    QString digitos = t;
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (t.contains(QLatin1Char('.')))
        while (digitos.endsWith(QLatin1Char('0'))) digitos.chop(1);
    while (digitos.startsWith(QLatin1Char('0'))) digitos.remove(0, 1);
    if (digitos.size() > 15) return 0;
    return t.toDouble(ok);
}

QVariant convertTo(DataType t, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return QVariant();
    const bool isText = v.typeId() == QMetaType::QString;
    switch (t) {
    case DataType::Float: {
        if (isText) {
            if (v.toString().trimmed().isEmpty()) return QVariant();
            bool ok = false;
            const double d = parseNumber(v.toString(), &ok);
            if (!ok) throw DatabaseError(QCoreApplication::translate("quaro::db::Values", "'%1' não é um número válido").arg(v.toString()));
            return d;
        }
        return v.toDouble();
    }
    case DataType::Integer: {
        if (isText) {
            if (v.toString().trimmed().isEmpty()) return QVariant();
            bool ok = false;
            const double d = parseNumber(v.toString(), &ok);
            if (!ok) throw DatabaseError(QCoreApplication::translate("quaro::db::Values", "'%1' não é um número inteiro válido").arg(v.toString()));
            // A fraction is rounded and not refused, with halves going away from zero: "2,5"
            // becomes 3 and "-2,5" becomes -3.
            return qint64(std::llround(d));
        }
        if (v.typeId() == QMetaType::Double) return qint64(std::llround(v.toDouble()));
        return v.toLongLong();
    }
    case DataType::DateTime: {
        if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
        if (isText) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty()) return QVariant();
            // The whole text has to fit a format, so "05/03/2024" fails the two with a time and
            // matches the third, at midnight. The slash forms are day first whatever the server's
            // date order.
            for (const char* f : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "yyyy-MM-dd HH:mm:ss",
                                  "yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"}) {
                QDateTime dt = QDateTime::fromString(s, QString::fromLatin1(f));
                if (dt.isValid()) return dt;
            }
            throw DatabaseError(QCoreApplication::translate("quaro::db::Values", "'%1' não é uma data válida").arg(s));
        }
        return v.toDateTime();
    }
    case DataType::Blob: return v.toByteArray();
    case DataType::Boolean: return v.toBool();
    case DataType::String:
    case DataType::Unknown:
        // Fifteen digits hide the binary remainder of a double: 0.1 + 0.2 becomes "0.3" and not
        // "0.30000000000000004".
        if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
        if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return v.toString();
    }
    return v;
}

QString qtDateFormat(const QString& f)
{
    QString out;
    bool afterHour = false;
    const QString u = f.toUpper();
    int i = 0;
    // Moves i forward only on a match. The longer tokens must be tried before the shorter ones, or
    // "YYYY" would be read as two "YY" and "DD" as two "D".
    auto take = [&](const char* tok) {
        const int n = int(strlen(tok));
        if (u.mid(i, n) == QLatin1String(tok)) { i += n; return true; }
        return false;
    };
    while (i < u.size()) {
        if (take("YYYY")) out += "yyyy";
        else if (take("YY")) out += "yy";
        else if (take("DD")) out += "dd";
        else if (take("HH")) { out += "HH"; afterHour = true; continue; }
        else if (take("NN")) out += "mm";
        else if (take("MM")) out += afterHour ? "mm" : "MM";
        else if (take("SS")) out += "ss";
        else if (take("ZZZ")) out += "zzz";
        else if (take("D")) out += "d";
        else if (take("H")) { out += "H"; afterHour = true; continue; }
        else if (take("N")) out += "m";
        else if (take("M")) out += afterHour ? "m" : "M";
        else if (take("S")) out += "s";
        else {
            // Copied from f and not from the upper-cased u, to keep its letter case. Letters are
            // quoted so that Qt does not read them as format codes; separators go in as they are.
            const QChar c = f[i++];
            out += c.isLetter() ? QStringLiteral("'") + c + QStringLiteral("'") : QString(c);
        }
        afterHour = false;
    }
    return out;
}


char serverDateOrder(PGconn* c)
{
    const char* ds = PQparameterStatus(c, "DateStyle");
    // In ISO style the output is year first even when the setting reads "ISO, DMY", so the style
    // is tested before the order. "SQL, MDY" gives 'M' and "SQL, DMY" gives 'D'.
    if (!ds || strncmp(ds, "ISO", 3) == 0) return 'Y';
    return strstr(ds, "MDY") ? 'M' : 'D';
}


bool sameValue(DataType type, const QVariant& a, const QVariant& b)
{
    // An empty text is stored as NULL, so both mean "no value".
    const bool blankA = isBlank(a), blankB = isBlank(b);
    if (blankA || blankB) return blankA == blankB;
    switch (type) {
    case DataType::Float:
    case DataType::Integer: {
        double x = 0, y = 0;
        // When either side is no number the texts are compared as they stand, so an entry still
        // being typed differs from the stored value instead of raising an error.
        if (!toNumber(a, &x) || !toNumber(b, &y)) return a.toString() == b.toString();
        return x == y || std::abs(x - y) <= 1e-9 * std::max(std::abs(x), std::abs(y));
    }
    case DataType::DateTime: {
        const auto dt = [](const QVariant& v) {
            return v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
        };
        // A plain date counts as midnight, as in convertTo, so a QDate equals the QDateTime made
        // from it.
        return dt(a) == dt(b);
    }
    case DataType::Boolean: return a.toBool() == b.toBool();
    case DataType::Blob: return a.toByteArray() == b.toByteArray();
    case DataType::String:
    case DataType::Unknown: return a.toString() == b.toString();
    }
    return a == b;
}

} // namespace quaro::db

/*
 * Writes dates and whole numbers as text and reads dates back, all from one shared settings
 * object. formatDate and parseDate both go through qtDatePattern, so they agree on the notation,
 * and a change to the settings shows from the next call on.
 */
#include "platform/i18n/FormatSettings.h"

namespace quaro::i18n {

FormatSettings& formatSettings()
{
    static FormatSettings s;
    return s;
}

QString qtDatePattern(const QString& moduleFormat)
{
    // The module's notation writes month as m (and minutes as n); Qt uses M and m.
    QString out;
    for (QChar c : moduleFormat) {
        if (c == QLatin1Char('m')) out += QLatin1Char('M');
        else if (c == QLatin1Char('n')) out += QLatin1Char('m');
        else if (c == QLatin1Char('/')) out += formatSettings().dateSeparator;
        else out += c;
    }
    return out;
}

QString formatDate(const QDate& date)
{
    if (!date.isValid()) return {};
    return date.toString(qtDatePattern(formatSettings().shortDateFormat));
}

QString formatDate(const QDateTime& dateTime) { return formatDate(dateTime.date()); }

QString formatDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid()) return {};
    return formatDate(dateTime.date()) + QLatin1Char(' ') + dateTime.time().toString(QStringLiteral("hh:mm:ss"));
}

QDate parseDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), qtDatePattern(formatSettings().shortDateFormat));
}

QString formatThousands(qint64 value)
{
    QString digits = QString::number(value < 0 ? -value : value);
    // Inserting from the right keeps the positions still to come valid: 1234567 becomes 1234.567,
    // then 1.234.567. Stopping above 0 leaves 123 without a leading separator.
    for (int i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, formatSettings().thousandSeparator);
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

} // namespace quaro::i18n

#pragma once
// The module's own formatting settings (its copy, independent of the host's locale):
// dates use the short format "dd/mm/yyyy", numbers the Brazilian separators.
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace quaro::i18n {

struct FormatSettings {
    QString shortDateFormat = QStringLiteral("dd/mm/yyyy"); // the module's notation (m = month)
    QChar dateSeparator = QLatin1Char('/');
    QChar thousandSeparator = QLatin1Char('.');
    QChar decimalSeparator = QLatin1Char(',');
};

FormatSettings& formatSettings();

// The short date format written as a Qt pattern ("dd/mm/yyyy" -> "dd/MM/yyyy").
QString qtDatePattern(const QString& moduleFormat);

// Date formatting and parsing with the module's short date format.
QString formatDate(const QDate& date);
QString formatDate(const QDateTime& dateTime);
QString formatDateTime(const QDateTime& dateTime); // short date + " hh:nn:ss"
QDate parseDate(const QString& text);              // invalid QDate when it does not parse

// Whole number with the module's thousand separator ("1.234.567").
QString formatThousands(qint64 value);

} // namespace quaro::i18n

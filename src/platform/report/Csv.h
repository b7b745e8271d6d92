#pragma once
// CSV as the listings and the change history write it: fields separated by ";" (what spreadsheets
// of Brazilian users expect), lines ended by CR LF, UTF-8 with a byte order mark.
#include <QString>
#include <QStringList>

namespace quaro::report {

// A text a spreadsheet would run as a formula (one starting with "=", "+", "-", "@", a tab or a
// carriage return) gets a leading apostrophe and is read as text; a plain number ("-5",
// "-1.234,50") is left as it is.
QString protegeFormula(const QString& valor);

// One field: guarded against formulas, and quoted when it holds the separator, a quote, a line
// break or blanks at either end.
QString campoCsv(const QString& valor);

// One line of fields, without its line end.
QString linhaCsv(const QStringList& valores);

// The bytes of a CSV file: the byte order mark (spreadsheets then read the accents as UTF-8) and
// each line followed by CR LF.
QByteArray arquivoCsv(const QStringList& linhas);

} // namespace quaro::report

#pragma once
// Conversion of values between the server's text, QVariant and the data types of fields and
// parameters; the one place that parses numbers typed by people and compares field values.
#include "platform/db/Params.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

struct pg_conn;

namespace quaro::db {

// Data type of a column of the given type OID.
DataType dataTypeOfOid(unsigned oid);

// Date order of the server's text dates on this session: 'Y' (ISO), 'D' (day first), 'M'.
char serverDateOrder(pg_conn* conn);

// A value in the server's text form (len bytes at s, never NULL) as a QVariant of the type.
QVariant valueFromText(DataType type, const char* s, int len, char dateOrder = 'Y');

// A number as people type it: ',' or '.' as the decimal separator ("1.234,5" and "1234.5" are
// the same number), blanks around it ignored. Not a number (ok false): an exponent, "nan", "inf",
// or more than 15 significant digits (a double would hold another number).
double parseNumber(const QString& text, bool* ok);

// A value converted to the type of a field (text is parsed: numbers as parseNumber, dates as
// dd/mm/yyyy or ISO); throws DatabaseError for text that is not a value of the type.
QVariant convertTo(DataType type, const QVariant& value);

// Two values of a field of this type mean the same (an empty text is the same as NULL; numbers
// compare by value, whatever their QVariant type or text form).
bool sameValue(DataType type, const QVariant& a, const QVariant& b);

// Delphi-style date format ("DD/MM/YYYY HH:NN:SS") to Qt's.
QString qtDateFormat(const QString& format);

} // namespace quaro::db

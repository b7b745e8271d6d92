#pragma once
// Named statement parameters (":name", ":OLD_name", ":1") with a data type and a value.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace quaro::db {

// Data type of a field or parameter. Unknown is also the type of a parameter that was never set
// (it binds as SQL NULL).
enum class DataType { Unknown, String, Integer, Float, DateTime, Blob, Boolean };

class Param {
public:
    Param() = default;
    explicit Param(QString name, DataType type = DataType::Unknown, QVariant value = {})
        : m_name(std::move(name)), m_type(type), m_value(std::move(value)) {}

    const QString& name() const { return m_name; }
    DataType dataType() const { return m_type; }
    void setDataType(DataType t) { m_type = t; }

    // A null QVariant is SQL NULL.
    const QVariant& value() const { return m_value; }
    bool isNull() const { return m_value.isNull(); }

    // setValue infers the data type from the variant (double -> Float, int -> Integer, ...).
    void setValue(const QVariant& v);
    void setAsFloat(double v) { m_type = DataType::Float; m_value = v; }
    void setAsInteger(qint64 v) { m_type = DataType::Integer; m_value = v; }
    void setAsString(const QString& v) { m_type = DataType::String; m_value = v; }
    void setAsDateTime(const QDateTime& v) { m_type = DataType::DateTime; m_value = v; }
    void setAsBlob(const QByteArray& v) { m_type = DataType::Blob; m_value = v; }
    void clear() { m_value = QVariant(); }   // NULL, type kept

    double asFloat() const;
    qint64 asInteger() const;
    QString asString() const;   // machine text: '.' decimals, ISO dates
    QDateTime asDateTime() const;

    // Text sent to the server for this value (null when NULL).
    QByteArray wireText() const;

private:
    QString m_name;
    DataType m_type = DataType::Unknown;
    QVariant m_value;
};

// Ordered list of distinct parameter names (matched without regard to case). A name used several
// times in one statement is one parameter. Copyable: a copy is the snapshot filtering restores.
class Params {
public:
    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    Param& operator[](int i) { return m_items[i]; }
    const Param& operator[](int i) const { return m_items[i]; }
    Param* findParam(const QString& name);
    const Param* findParam(const QString& name) const;
    Param& paramByName(const QString& name);   // throws DatabaseError when missing
    const Param& paramByName(const QString& name) const;
    Param& add(const QString& name, DataType type = DataType::Unknown, const QVariant& value = {});
    void clear() { m_items.clear(); }
    // For every parameter of src whose name exists here: take its data type and value.
    void assignValues(const Params& src);

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    QList<Param> m_items;
};

// Statement text with the named parameters replaced by $1..$n (one number per distinct name, in
// order of first use). String literals, quoted identifiers, comments, dollar quotes and "::" casts
// are left alone.
struct ParsedSql {
    QString text;
    QStringList names;
};
ParsedSql parseSql(const QString& sql);

} // namespace quaro::db

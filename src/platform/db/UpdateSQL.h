#pragma once
// Update object of a dataset with cached updates: the statements that write one cached row.
// Parameters ":NAME" take the field's new value, ":OLD_NAME" the value as read from the database.
#include <QObject>
#include <QStringList>

namespace quaro::db {

enum class UpdateKind { Modify, Insert, Delete };

class UpdateSQL : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    QStringList modifySQL() const { return m_sql[0]; }
    QStringList insertSQL() const { return m_sql[1]; }
    QStringList deleteSQL() const { return m_sql[2]; }
    void setModifySQL(const QStringList& lines) { m_sql[0] = lines; }
    void setInsertSQL(const QStringList& lines) { m_sql[1] = lines; }
    void setDeleteSQL(const QStringList& lines) { m_sql[2] = lines; }
    QStringList sql(UpdateKind k) const { return m_sql[int(k)]; }
    void setSql(UpdateKind k, const QStringList& lines) { m_sql[int(k)] = lines; }

private:
    QStringList m_sql[3];
};

} // namespace quaro::db

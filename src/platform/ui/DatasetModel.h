#pragma once
// Table model over a dataset: one column per field, one row per row read so far. Grids fetch
// further rows through canFetchMore/fetchMore, so a large result is never read at once.
#include "platform/db/Query.h"

#include <QAbstractTableModel>
#include <QPointer>

namespace quaro::ui {

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(quaro::db::Query* query = nullptr, QObject* parent = nullptr);

    void setQuery(quaro::db::Query* query);
    quaro::db::Query* query() const { return m_query; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // DisplayRole: the field's display text; EditRole: the value; Qt::UserRole: the update status.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Moves the dataset to the row, puts it into edit state (when browsing) and writes the field.
    // Errors of these calls go to the exception guard (error dialog), never into the event loop.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;

private:
    void connectQuery();
    QVariant valor(const QModelIndex& index, int role) const;
    QPointer<quaro::db::Query> m_query;
    int m_rows = 0, m_cols = 0;
    QList<QMetaObject::Connection> m_links;
};

} // namespace quaro::ui

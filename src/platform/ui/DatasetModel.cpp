#include "platform/ui/DatasetModel.h"

#include "platform/ui/Guard.h"

namespace quaro::ui {

using quaro::db::Query;

DatasetModel::DatasetModel(Query* query, QObject* parent) : QAbstractTableModel(parent)
{
    setQuery(query);
}

void DatasetModel::setQuery(Query* query)
{
    beginResetModel();
    for (const auto& l : m_links) disconnect(l);
    m_links.clear();
    m_query = query;
    m_rows = query && query->active() ? query->fetchedCount() : 0;
    m_cols = query && query->active() ? query->fieldCount() : 0;
    connectQuery();
    endResetModel();
}

void DatasetModel::connectQuery()
{
    if (!m_query) return;
    Query* q = m_query;
    m_links << connect(q, &Query::aboutToReset, this, [this] { beginResetModel(); });
    m_links << connect(q, &Query::resetDone, this, [this] {
        m_rows = m_query && m_query->active() ? m_query->fetchedCount() : 0;
        m_cols = m_query && m_query->active() ? m_query->fieldCount() : 0;
        endResetModel();
    });
    m_links << connect(q, &Query::rowsAboutToBeInserted, this, [this](int f, int l) { beginInsertRows({}, f, l); });
    m_links << connect(q, &Query::rowsInserted, this, [this](int f, int l) { m_rows += l - f + 1; endInsertRows(); });
    m_links << connect(q, &Query::rowsAboutToBeRemoved, this, [this](int f, int l) { beginRemoveRows({}, f, l); });
    m_links << connect(q, &Query::rowsRemoved, this, [this](int f, int l) { m_rows -= l - f + 1; endRemoveRows(); });
    m_links << connect(q, &Query::rowDataChanged, this, [this](int r) {
        if (r >= 0 && r < m_rows && m_cols > 0) emit dataChanged(index(r, 0), index(r, m_cols - 1));
    });
    m_links << connect(q, &Query::fieldChanged, this, [this](int f) {
        const int r = m_query->recNo();
        if (r >= 0 && r < m_rows && f < m_cols) emit dataChanged(index(r, f), index(r, f));
    });
}

int DatasetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows; }
int DatasetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_cols; }

// Qt calls the model from painting, scrolling and editing: nothing may leave into the event
// loop. A failure (the connection was lost while more rows were read, a value the field refuses)
// goes through the one guard, so the user sees the error dialog and the process lives.
QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (!m_query || !index.isValid() || index.row() >= m_rows || index.column() >= m_cols) return {};
    QVariant out;
    guard(const_cast<DatasetModel*>(this), [&] { out = valor(index, role); });
    return out;
}

QVariant DatasetModel::valor(const QModelIndex& index, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return m_query->fields(index.column()).formatValue(m_query->valueAt(index.row(), index.column()));
    case Qt::EditRole: return m_query->valueAt(index.row(), index.column());
    case Qt::UserRole: return int(m_query->updateStatusAt(index.row()));
    case Qt::TextAlignmentRole: {
        const auto t = m_query->fields(index.column()).dataType();
        if (t == quaro::db::DataType::Float || t == quaro::db::DataType::Integer)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    default: return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal && m_query && section < m_cols) return m_query->fields(section).displayLabel();
    if (o == Qt::Vertical) return section + 1;
    return {};
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (m_query && index.isValid() && index.column() < m_cols && !m_query->fields(index.column()).readOnly()
        && (m_query->cachedUpdates() || m_query->updateObject()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!m_query || role != Qt::EditRole || !index.isValid()) return false;
    // A refused change (read-only field, invalid number, failed validation) is told to the user
    // and leaves the cell as it was.
    bool ok = false;
    guard(this, [&] {
        if (m_query->recNo() != index.row()) m_query->moveTo(index.row());
        if (m_query->state() == Query::State::Browse) m_query->edit();
        m_query->fields(index.column()).setValue(value);
        ok = true;
    });
    return ok;
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_query && m_query->active() && !m_query->allFetched();
}

void DatasetModel::fetchMore(const QModelIndex& parent)
{
    // A failed batch drops the rest of the result (allFetched), so the view does not ask again.
    if (!parent.isValid() && m_query) guard(this, [&] { m_query->fetchMore(); });
}

} // namespace quaro::ui

#pragma once
// Grouped grid: the rows of a dataset under one or two levels of group rows (family, then group),
// shown in a tree view whose group rows expand and collapse. Group rows are made of the values
// of the grouping fields, in the order the rows come (the statement's ORDER BY decides). Editable
// columns write into the dataset and post at once; tick columns store "1"/"0".
#include "platform/db/Query.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <memory>
#include <vector>

namespace quaro::ui {

struct GroupedColumn {
    enum class Kind { Text, Check, Choice };
    QString field;
    QString caption;
    bool readOnly = true;
    Kind kind = Kind::Text;
    int width = 0;               // 0 = style's default
    QStringList choiceTexts;     // Choice: texts shown in the drop-down ...
    QVariantList choiceValues;   // ... and the values stored
    QString checkedValue = QStringLiteral("1"), uncheckedValue = QStringLiteral("0");
};

class GroupingModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit GroupingModel(QObject* parent = nullptr);
    ~GroupingModel() override;

    void setQuery(quaro::db::Query* query);
    quaro::db::Query* query() const { return m_query; }
    // One or two fields; the first is the outer level.
    void setGroupFields(const QStringList& fields);
    QStringList groupFields() const { return m_groupFields; }
    void setColumns(const std::vector<GroupedColumn>& columns);
    const std::vector<GroupedColumn>& columns() const { return m_columns; }
    // Editable columns follow this switch as well (a rule may turn a column off).
    void setColumnReadOnly(int column, bool readOnly);

    // Dataset row of an index (-1 for a group row) and the index of a dataset row (column 0).
    int datasetRow(const QModelIndex& index) const;
    QModelIndex indexOfRow(int row) const;
    bool isGroup(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Moves the dataset to the row, edits, writes the field and posts.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Builds the groups again from the dataset (reads every row: the lists grouped this way are
    // small, and a group needs all its rows).
    void rebuild();

private:
    struct Node;
    Node* nodeOf(const QModelIndex& index) const;
    QString cellText(const GroupedColumn& c, int row) const;
    void connectQuery();

    QPointer<quaro::db::Query> m_query;
    QStringList m_groupFields;
    std::vector<GroupedColumn> m_columns;
    std::unique_ptr<Node> m_root;
    std::vector<Node*> m_leafOfRow;   // dataset row -> its leaf
    QList<QMetaObject::Connection> m_links;
    bool m_writing = false;
    bool m_rebuilding = false;
    bool m_rebuildAfterWrite = false;   // the dataset was read again while a cell was written
};

class GroupedView : public QTreeView {
    Q_OBJECT
public:
    explicit GroupedView(QWidget* parent = nullptr);

    GroupingModel* groupingModel() const { return m_model; }
    void setQuery(quaro::db::Query* query);
    void setGroupFields(const QStringList& fields) { m_model->setGroupFields(fields); }
    void setColumns(const std::vector<GroupedColumn>& columns);

    // Every level, inside one display update.
    void expandAllGroups();
    void collapseAllGroups();
    // The dataset row of the current index, -1 on a group row.
    int currentDatasetRow() const;

    // The cell after / before the current one in reading order: the row's next column, then the
    // first column of the next row shown (a group row is one cell); invalid at either end.
    QModelIndex nextCell() const;
    QModelIndex previousCell() const;

protected:
    // Enter and Tab move to the next cell (Shift+Tab to the previous one); Tab on the last cell
    // leaves the grid. With a cell's editor open, Tab and Enter write it and move on.
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void followDataset(int row);
    void spanGroupRows(const QModelIndex& parent);
    GroupingModel* m_model;
    QMetaObject::Connection m_follow;
    bool m_syncing = false;
};

// Drop-down and tick editors of the grouped grid's editable columns.
class GroupedDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    // Enter in an editor writes it and moves to the next cell, as Tab does.
    bool eventFilter(QObject* editor, QEvent* event) override;
};

} // namespace quaro::ui

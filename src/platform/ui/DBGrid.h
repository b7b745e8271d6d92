#pragma once
// Data grid: a table view over a dataset (DatasetModel), the stand-in for the data-aware grid.
//
// - Columns: when none are declared the grid shows every field of the dataset with its display
//   label; declared columns (field name, title, width) show only those fields, in that order.
//   Columns are matched by field name again every time the dataset is (re)opened.
// - Rows appear as the dataset reads them: scrolling to the end asks the dataset for the next batch.
// - The grid's current row is the dataset's current row, both ways.
// - Read-only by default (no cell editing, the whole row is selected); setReadOnly(false) lets
//   cells write into the fields and selects single cells.
// - Columns without a declared width take the width of their content when the dataset opens;
//   the last column stretches over the room that is left (one with a declared width keeps at
//   least that width, and grows with the grid, so no empty strip is left beside it).
// - setSortColumn() shows the arrow of the ordering on that field's title (kept across re-opens).
// - Signals: titleClick(column) when a column title is clicked, dblClick() on a double click
//   on a cell.
// - selectedIndex(): the selected column (position in the visible columns), which the Enter-key
//   rule of the forms moves one to the right.
#include "platform/ui/DatasetModel.h"

#include <QPointer>
#include <QString>
#include <QTableView>
#include <QVector>

namespace quaro::ui {

class DBGrid : public QTableView {
    Q_OBJECT
public:
    struct Column {
        QString fieldName;
        QString title;     // empty: the field's display label
        int width = -1;    // pixels; -1 keeps the view's default
        bool visible = true;
    };

    explicit DBGrid(QWidget* parent = nullptr);

    void setDataSet(quaro::db::Query* query);
    quaro::db::Query* dataSet() const { return m_model->query(); }
    DatasetModel* datasetModel() const { return m_model; }

    // Declared columns. An empty list shows every field.
    void setColumns(const QVector<Column>& columns);
    Column& addColumn(const QString& fieldName, const QString& title = {}, int width = -1);
    void clearColumns();
    const QVector<Column>& columns() const { return m_columns; }
    // Columns the grid shows, in order (declared ones, or one per field when none are declared).
    int visibleColumnCount() const;
    QString columnFieldName(int column) const;   // by position in the visible columns
    QString columnTitle(int column) const;
    // Position of a field among the visible columns, -1 when not shown.
    int columnOfField(const QString& fieldName) const;

    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);

    // The arrow on the title of the field the dataset is ordered by; an empty name removes it.
    void setSortColumn(const QString& fieldName, Qt::SortOrder order);
    QString sortField() const { return m_sortField; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    // The selected column (position among the visible columns), -1 when none.
    int selectedIndex() const;
    void setSelectedIndex(int column);
    QString selectedField() const { return columnFieldName(selectedIndex()); }

signals:
    void titleClick(int column, const QString& fieldName);
    void dblClick();

protected:
    // A grid that is not showing leaves its header and scroll bars alone until it is shown:
    // sizing the header measures every title, and a reopened dataset asks for it each time.
    void updateGeometries() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Model;
    void applyColumns();
    // The last column, declared with a width, takes the room the others leave.
    void fillLastColumn();
    void followDataSet(int row);
    int logicalOf(int column) const;   // model column (field index) of a visible column
    int columnOfLogical(int logical) const;

    DatasetModel* m_model;
    QVector<Column> m_columns;
    void showSortIndicator();

    QString m_sortField;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_readOnly = true;
    bool m_syncing = false;
    bool m_geometriesPending = false;
    int m_lastLogical = -1;    // last shown column when it has a declared width, else -1
    int m_lastDeclared = 0;
};

} // namespace quaro::ui

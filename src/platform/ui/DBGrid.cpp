/*
 * Shows a dataset's rows in a table and keeps the current row the same on both sides: a move in
 * the view moves the dataset, and a move of the dataset is followed by the view. A header
 * section's logical index is the field's index, while the column numbers callers use count just
 * the shown sections from left to right. When the model resets, the columns are laid out, then the
 * sort arrow is placed, then the dataset's row is followed. That work waits while the grid is
 * hidden in a visible window, so methods that read the header run any pending layout first.
 */
#include "platform/ui/DBGrid.h"

#include "platform/ui/Guard.h"

#include <QHeaderView>
#include <QEvent>
#include <QResizeEvent>
#include <QItemSelectionModel>
#include <functional>

namespace quaro::ui {

using quaro::db::Query;

namespace {

// A grid on a page that is not showing (a hidden page of a shown form) lays its columns out when
// it is shown, not at every reopening of its dataset: measuring every column's contents is most
// of the cost of reopening a companion list, and nobody sees it until the page comes up.
class ColunasAoMostrar : public QObject {
public:
    // Parented to the grid, which therefore deletes it, and watching that same grid for its Show
    // event.
    ColunasAoMostrar(QWidget* grid, std::function<void()> aplica) : QObject(grid), m_aplica(std::move(aplica))
    {
        setObjectName(QStringLiteral("quaro_colunas_ao_mostrar"));
        grid->installEventFilter(this);
    }
    void adia() { m_pendente = true; }
    bool pendente() const { return m_pendente; }
    void aplicaPendente()
    {
        if (!m_pendente) return;
        // Cleared before the call: the layout ends in followDataSet, which gives up while a layout
        // is pending, and logicalOf would start the layout again from within itself.
        m_pendente = false;
        m_aplica();
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The filter runs before the grid handles its own Show event, and returning false lets
        // that event go on to showEvent.
        if (e->type() == QEvent::Show) aplicaPendente();
        return false;
    }

private:
    std::function<void()> m_aplica;
    bool m_pendente = false;
};

// The cast relies on no other direct child of the grid bearing this name. Gives null until the
// constructor has made the helper.
ColunasAoMostrar* colunasAoMostrar(const QObject* grid)
{
    // Not a Q_OBJECT class: found by its name, not by its type.
    return static_cast<ColunasAoMostrar*>(
        grid->findChild<QObject*>(QStringLiteral("quaro_colunas_ao_mostrar"), Qt::FindDirectChildrenOnly));
}

// Whatever reads the header's sections sees the columns laid out.
void aplicaPendente(const QObject* grid)
{
    if (ColunasAoMostrar* c = colunasAoMostrar(grid)) c->aplicaPendente();
}

} // namespace

// The dataset model with the grid's column titles in its header.
class DBGrid::Model : public DatasetModel {
public:
    Model(DBGrid* grid) : DatasetModel(nullptr, grid), m_grid(grid) {}

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        // The first declared column with a title and this field name (case ignored) names the
        // section; otherwise the dataset model's own header text is used.
        if (o == Qt::Horizontal && role == Qt::DisplayRole && query() && section < columnCount()) {
            const QString field = query()->fields(section).fieldName();
            for (const Column& c : m_grid->m_columns)
                if (!c.title.isEmpty() && c.fieldName.compare(field, Qt::CaseInsensitive) == 0) return c.title;
        }
        return DatasetModel::headerData(section, o, role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = DatasetModel::flags(index);
        if (m_grid->m_readOnly) f &= ~Qt::ItemIsEditable;
        return f;
    }

private:
    DBGrid* m_grid;
};

DBGrid::DBGrid(QWidget* parent) : QTableView(parent), m_model(new Model(this))
{
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);

    // Header connections are made after setModel, so the header has rebuilt its sections
    // by the time the columns are applied again.
    const auto depoisDeReler = [this] {
        // The columns come first because followDataSet, finding no current cell after a reset,
        // takes the first shown column, which is known only once the sections are hidden and
        // ordered.
        applyColumns();
        showSortIndicator();
        if (Query* q = dataSet(); q && q->active()) followDataSet(q->recNo());
    };
    auto* adiadas = new ColunasAoMostrar(this, depoisDeReler);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this, adiadas, depoisDeReler] {
        // Waits only when the window is up and the grid is not. In a window not yet shown the
        // layout is done at once.
        if (!isVisible() && window()->isVisible()) adiadas->adia();
        else depoisDeReler();
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int logical, int, int) {
        // Any other section's change refits the last column. Its own is ignored, or the resize
        // made by fillLastColumn would call it again.
        if (logical != m_lastLogical) fillLastColumn();
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int logical) {
        const int column = columnOfLogical(logical);
        if (column >= 0) emit titleClick(column, columnFieldName(column));
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit dblClick();
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                Query* q = dataSet();
                // m_syncing marks a change that came from the dataset through followDataSet;
                // sending it back as a moveTo would be an echo.
                if (m_syncing || !q || !q->active() || !current.isValid() || current.row() == q->recNo()) return;
                // Moving posts a pending edit; when that is refused the grid goes back to the
                // dataset's row.
                guard(this, [&] { q->moveTo(current.row()); });
                if (q->recNo() != current.row()) followDataSet(q->recNo());
            });
}

void DBGrid::updateGeometries()
{
    // While hidden, the grid only remembers that its geometry is stale; showEvent does the work
    // once.
    if (!isVisible()) {
        m_geometriesPending = true;
        return;
    }
    m_geometriesPending = false;
    QTableView::updateGeometries();
    fillLastColumn();
}

void DBGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fillLastColumn();
}

// Gives the last column the room the others leave, but never less than its declared width. With a
// viewport of 500, others of 380 and a declared 100 it gets 120; with others of 450 it stays at
// 100 and the columns overflow the viewport. Resizing only on a difference lets repeated geometry
// updates come to rest.
void DBGrid::fillLastColumn()
{
    QHeaderView* header = horizontalHeader();
    if (m_lastLogical < 0 || m_lastLogical >= header->count() || header->isSectionHidden(m_lastLogical)) return;
    int others = 0;
    for (int l = 0; l < header->count(); ++l)
        if (l != m_lastLogical && !header->isSectionHidden(l)) others += header->sectionSize(l);
    const int width = qMax(m_lastDeclared, viewport()->width() - others);
    if (header->sectionSize(m_lastLogical) != width) header->resizeSection(m_lastLogical, width);
}

void DBGrid::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    if (m_geometriesPending) updateGeometries();
}

void DBGrid::setDataSet(Query* query)
{
    // Cuts only the connections whose receiver is the grid, so that setting the same dataset twice
    // does not connect followDataSet twice.
    if (Query* old = dataSet()) disconnect(old, nullptr, this, nullptr);
    m_model->setQuery(query);
    if (query) connect(query, &Query::currentRowChanged, this, &DBGrid::followDataSet);
}

void DBGrid::setColumns(const QVector<Column>& columns)
{
    m_columns = columns;
    applyColumns();
}

// The reference points into m_columns and holds only until that list next changes. A width or
// visibility changed through it shows at the next applyColumns.
DBGrid::Column& DBGrid::addColumn(const QString& fieldName, const QString& title, int width)
{
    m_columns.append(Column{fieldName, title, width, true});
    applyColumns();
    return m_columns.last();
}

void DBGrid::clearColumns()
{
    m_columns.clear();
    applyColumns();
}

// Without a dataset or fields nothing is laid out; the declared columns stay in m_columns and are
// applied when the model resets with fields.
void DBGrid::applyColumns()
{
    QHeaderView* header = horizontalHeader();
    const int sections = m_model->columnCount();
    Query* q = dataSet();
    if (!q || sections == 0) return;
    bool anyDeclared = false;
    for (const Column& c : m_columns) anyDeclared |= c.visible;
    // Start from the natural order, every section shown.
    for (int v = 0; v < sections; ++v) {
        // After step v, positions 0 to v hold fields 0 to v. From the order 2,0,1 the first step
        // gives 0,2,1 and the second 0,1,2.
        const int logical = header->logicalIndex(v);
        if (logical != v) header->moveSection(header->visualIndex(v), v);
    }
    for (int l = 0; l < sections; ++l) header->setSectionHidden(l, anyDeclared);
    // Setting widths below fires sectionResized; with no last column known, fillLastColumn returns
    // instead of fitting against a half-made layout.
    m_lastLogical = -1;
    if (!anyDeclared) {
        for (int l = 0; l < sections; ++l) resizeColumnToContents(l);
        header->setStretchLastSection(true);
        return;
    }
    // A width the screen declares for its last column is its least width (fillLastColumn).
    bool stretch = true;
    int position = 0, last = -1, lastWidth = 0;
    for (const Column& c : m_columns) {
        if (!c.visible) continue;
        const quaro::db::Field* f = q->findField(c.fieldName);
        // A column whose field the dataset lacks takes no position, so the next one closes the
        // gap.
        if (!f) continue;
        const int logical = f->index();
        header->setSectionHidden(logical, false);
        // With fields A, B, C and columns declared C, A: C moves to position 0, A to 1, and B
        // stays hidden after them.
        header->moveSection(header->visualIndex(logical), position++);
        if (c.width > 0) setColumnWidth(logical, c.width);
        else resizeColumnToContents(logical);
        // Overwritten by each column shown, so the last one decides: without a width Qt stretches
        // it, with one fillLastColumn sizes it.
        stretch = c.width <= 0;
        last = logical;
        lastWidth = c.width;
    }
    header->setStretchLastSection(stretch);
    if (!stretch) {
        m_lastLogical = last;
        m_lastDeclared = lastWidth;
        fillLastColumn();
    }
}

void DBGrid::setSortColumn(const QString& fieldName, Qt::SortOrder order)
{
    m_sortField = fieldName;
    m_sortOrder = order;
    showSortIndicator();
}

// Looks the field up by name each time, since its index may differ after the dataset is reopened.
// An empty or unknown name hides the arrow.
void DBGrid::showSortIndicator()
{
    QHeaderView* header = horizontalHeader();
    const quaro::db::Field* f = m_sortField.isEmpty() || !dataSet() ? nullptr : dataSet()->findField(m_sortField);
    header->setSortIndicatorShown(f != nullptr);
    if (f) header->setSortIndicator(f->index(), m_sortOrder);
}

void DBGrid::followDataSet(int row)
{
    if (row < 0 || row >= m_model->rowCount()) return;
    // Columns still to be laid out: the row is followed once they are (when the grid shows).
    if (ColunasAoMostrar* c = colunasAoMostrar(this); c && c->pendente()) return;
    const QModelIndex cur = currentIndex();
    // Keeps the user's column while the row changes; with no current cell, starts at the first
    // shown column.
    int logical = cur.isValid() ? cur.column() : logicalOf(0);
    if (logical < 0) return;
    m_syncing = true;
    setCurrentIndex(m_model->index(row, logical));
    m_syncing = false;
}

// With no fields in the model the declared visible columns are counted; with fields, the header's
// shown sections. Three declared columns, one of them without a field, count as 3 before and 2
// after.
int DBGrid::visibleColumnCount() const
{
    aplicaPendente(this);
    if (m_model->columnCount() == 0) {
        int n = 0;
        for (const Column& c : m_columns) n += c.visible ? 1 : 0;
        return n;
    }
    const QHeaderView* header = horizontalHeader();
    int n = 0;
    for (int v = 0; v < header->count(); ++v) n += header->isSectionHidden(header->logicalIndex(v)) ? 0 : 1;
    return n;
}

// Turns a shown column number into a field index. With fields A, B, C shown as C, A: 0 gives 2, 1
// gives 0, and 2 gives -1.
int DBGrid::logicalOf(int column) const
{
    aplicaPendente(this);
    if (column < 0) return -1;
    const QHeaderView* header = horizontalHeader();
    int n = 0;
    for (int v = 0; v < header->count(); ++v) {
        const int logical = header->logicalIndex(v);
        if (header->isSectionHidden(logical)) continue;
        if (n++ == column) return logical;
    }
    return -1;
}

// The inverse of logicalOf: in the same example 2 gives 0, 0 gives 1, and the hidden 1 gives -1.
int DBGrid::columnOfLogical(int logical) const
{
    aplicaPendente(this);
    const QHeaderView* header = horizontalHeader();
    if (logical < 0 || logical >= header->count() || header->isSectionHidden(logical)) return -1;
    int n = 0;
    for (int v = 0; v < header->count(); ++v) {
        const int l = header->logicalIndex(v);
        if (l == logical) return n;
        if (!header->isSectionHidden(l)) ++n;
    }
    return -1;
}

QString DBGrid::columnFieldName(int column) const
{
    if (column < 0) return {};
    // Before there are fields, names come from the declared visible columns, numbered as
    // visibleColumnCount counts them.
    if (m_model->columnCount() == 0) {
        int n = 0;
        for (const Column& c : m_columns)
            if (c.visible && n++ == column) return c.fieldName;
        return {};
    }
    const int logical = logicalOf(column);
    return logical < 0 ? QString() : dataSet()->fields(logical).fieldName();
}

QString DBGrid::columnTitle(int column) const
{
    const int logical = logicalOf(column);
    return logical < 0 ? QString() : m_model->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
}

// Searches shown columns only, so a hidden field gives -1 like an unknown one.
int DBGrid::columnOfField(const QString& fieldName) const
{
    for (int c = 0, n = visibleColumnCount(); c < n; ++c)
        if (columnFieldName(c).compare(fieldName, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

void DBGrid::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly) return;
    // Done before the mode changes, so that no cell editor stays open in a grid turned read-only.
    if (readOnly && state() == QAbstractItemView::EditingState) closePersistentEditor(currentIndex());
    m_readOnly = readOnly;
    setSelectionBehavior(readOnly ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed);
}

int DBGrid::selectedIndex() const
{
    const QModelIndex cur = currentIndex();
    return cur.isValid() ? columnOfLogical(cur.column()) : -1;
}

void DBGrid::setSelectedIndex(int column)
{
    const int logical = logicalOf(column);
    if (logical < 0) return;
    const QModelIndex cur = currentIndex();
    // Without a current cell the dataset's row is used, so choosing a column does not move the
    // dataset; a negative recNo becomes row 0. In an empty grid the test below fails and nothing
    // is selected.
    const int row = cur.isValid() ? cur.row() : qMax(0, dataSet() ? dataSet()->recNo() : 0);
    if (row < m_model->rowCount()) setCurrentIndex(m_model->index(row, logical));
}

} // namespace quaro::ui

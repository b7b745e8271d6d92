/*
 * Shows a dataset as a tree with up to two grouping levels and keeps the current row of tree and
 * dataset the same. GroupingModel reads every row in rebuild() and builds Node objects, to which
 * the model indexes point directly, so a rebuild ends the life of all earlier indexes. An edit
 * goes from the delegate to setData(), which moves the dataset, writes the field and posts in one
 * step. The flags m_writing, m_rebuilding and m_syncing keep signals raised by these steps from
 * starting the same work again.
 */
#include "platform/ui/GroupedView.h"

#include "platform/ui/DataSource.h"
#include "platform/ui/Guard.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopeGuard>
#include <utility>

namespace quaro::ui {

using quaro::db::Query;

// A node is a leaf when datasetRow is 0 or more, and a group or the root when it is -1. Parents
// own their children through unique_ptr, so a node keeps its address while the vector grows, and
// raw pointers to it hold until the next rebuild.
struct GroupingModel::Node {
    Node* parent = nullptr;
    // Kept so that parent() and indexOfRow() can make an index without searching the siblings.
    int rowInParent = 0;
    int datasetRow = -1;      // leaves only
    QString text;             // group rows only
    std::vector<std::unique_ptr<Node>> children;
    // Counts dataset rows below a node at any depth: a group with subgroups of 3 and 2 rows gives
    // 5, and a leaf gives 1.
    int leafCount() const
    {
        if (datasetRow >= 0) return 1;
        int n = 0;
        for (const auto& c : children) n += c->leafCount();
        return n;
    }
};

GroupingModel::GroupingModel(QObject* parent) : QAbstractItemModel(parent), m_root(std::make_unique<Node>()) {}

GroupingModel::~GroupingModel() = default;

void GroupingModel::setQuery(Query* query)
{
    for (const auto& c : m_links) disconnect(c);
    m_links.clear();
    m_query = query;
    connectQuery();
    rebuild();
}

void GroupingModel::connectQuery()
{
    if (!m_query) return;
    // Rows the rebuild's own fetchAll() brings are part of that rebuild.
    const auto again = [this] {
        // A rebuild in the middle of setData() would free the node its index points to, so it is
        // only noted here and done once the write is over.
        if (m_writing) m_rebuildAfterWrite = true;
        else if (!m_rebuilding) rebuild();
    };
    m_links << connect(m_query, &Query::resetDone, this, again);
    m_links << connect(m_query, &Query::rowsInserted, this, again);
    m_links << connect(m_query, &Query::rowsRemoved, this, again);
    m_links << connect(m_query, &Query::rowDataChanged, this, [this](int row) {
        // For its own write setData() chooses afterwards between a rebuild and a plain
        // dataChanged.
        if (m_writing || row < 0 || row >= int(m_leafOfRow.size()) || !m_leafOfRow[row]) return;
        // A changed value of a grouping field moves the row to another group.
        rebuild();
    });
}

void GroupingModel::setGroupFields(const QStringList& fields)
{
    // Fields past the second are dropped: A, B, C groups by A and then B.
    m_groupFields = fields.mid(0, 2);
    rebuild();
}

void GroupingModel::setColumns(const std::vector<GroupedColumn>& columns)
{
    // The tree stays as it is, but the view must read the column count again; the reset also makes
    // GroupedView span its group rows anew.
    beginResetModel();
    m_columns = columns;
    endResetModel();
}

void GroupingModel::setColumnReadOnly(int column, bool readOnly)
{
    if (column < 0 || column >= int(m_columns.size())) return;
    m_columns[column].readOnly = readOnly;
    emit headerDataChanged(Qt::Horizontal, column, column);
    // Flags are read on each use; repaint the cells.
    emit layoutChanged();
}

// Groups appear in the order in which their first row is met, and rows keep the dataset's order
// inside a group. Rows with keys A, B, A give group A with rows 0 and 2, then group B with row 1.
void GroupingModel::rebuild()
{
    if (m_rebuilding) return;
    m_rebuilding = true;
    // Clears the flag on every way out; left set, it would block all later rebuilds.
    const auto done = qScopeGuard([this] { m_rebuilding = false; });
    // Must come before the old tree is dropped, because the view's indexes hold raw pointers into
    // it.
    beginResetModel();
    m_root = std::make_unique<Node>();
    m_leafOfRow.clear();
    if (m_query && m_query->active()) {
        // Grouping needs the whole result, and the row count read below is final only after this
        // call.
        m_query->fetchAll();
        std::vector<int> groupIdx;
        for (const QString& f : m_groupFields) groupIdx.push_back(m_query->fieldByName(f).index());
        m_leafOfRow.assign(m_query->fetchedCount(), nullptr);
        for (int r = 0; r < m_query->fetchedCount(); ++r) {
            Node* at = m_root.get();
            for (int g : groupIdx) {
                // Rows are grouped by display text, so different values that are formatted alike
                // share a group. The search runs only among the children of the group reached so
                // far: the same second-level text under two first-level groups makes two nodes.
                const QString key = m_query->fields(g).formatValue(m_query->valueAt(r, g));
                Node* found = nullptr;
                for (const auto& c : at->children)
                    if (c->datasetRow < 0 && c->text == key) { found = c.get(); break; }
                if (!found) {
                    auto n = std::make_unique<Node>();
                    n->parent = at;
                    n->text = key;
                    // The size before the push is the position the new node will take.
                    n->rowInParent = int(at->children.size());
                    found = n.get();
                    at->children.push_back(std::move(n));
                }
                at = found;
            }
            auto leaf = std::make_unique<Node>();
            leaf->parent = at;
            leaf->datasetRow = r;
            leaf->rowInParent = int(at->children.size());
            // Taken before the move below, which passes on ownership but leaves the address
            // unchanged.
            m_leafOfRow[r] = leaf.get();
            at->children.push_back(std::move(leaf));
        }
    }
    endResetModel();
}

GroupingModel::Node* GroupingModel::nodeOf(const QModelIndex& index) const
{
    // An invalid index stands for the invisible root, so callers get a node in every case.
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : m_root.get();
}

// Returns -1 for a group row as well as for an invalid index.
int GroupingModel::datasetRow(const QModelIndex& index) const
{
    return index.isValid() ? nodeOf(index)->datasetRow : -1;
}

bool GroupingModel::isGroup(const QModelIndex& index) const
{
    return index.isValid() && nodeOf(index)->datasetRow < 0;
}

QModelIndex GroupingModel::indexOfRow(int row) const
{
    if (row < 0 || row >= int(m_leafOfRow.size()) || !m_leafOfRow[row]) return {};
    Node* n = m_leafOfRow[row];
    return createIndex(n->rowInParent, 0, n);
}

QModelIndex GroupingModel::index(int row, int column, const QModelIndex& parent) const
{
    Node* p = nodeOf(parent);
    // A leaf has no children, so any row asked for beneath one fails this range test.
    if (row < 0 || row >= int(p->children.size()) || column < 0 || column >= columnCount()) return {};
    return createIndex(row, column, p->children[row].get());
}

QModelIndex GroupingModel::parent(const QModelIndex& child) const
{
    if (!child.isValid()) return {};
    Node* p = nodeOf(child)->parent;
    // Top-level rows hang from the root, which has no index of its own.
    if (!p || p == m_root.get()) return {};
    return createIndex(p->rowInParent, 0, p);
}

int GroupingModel::rowCount(const QModelIndex& parent) const
{
    // Only the first column carries children, as Qt's tree views expect.
    if (parent.column() > 0) return 0;
    return int(nodeOf(parent)->children.size());
}

// At least one column exists even before setColumns(), so code that reads m_columns by index
// column has to check the range itself.
int GroupingModel::columnCount(const QModelIndex&) const { return qMax(1, int(m_columns.size())); }

QString GroupingModel::cellText(const GroupedColumn& c, int row) const
{
    quaro::db::Field* f = m_query ? m_query->findField(c.field) : nullptr;
    if (!f) return {};
    const QVariant v = m_query->valueAt(row, f->index());
    // With values 1 and 2 and texts "Open" and "Closed", a stored 2 shows "Closed"; a stored 3
    // matches nothing and falls through to the field's own format.
    if (c.kind == GroupedColumn::Kind::Choice) {
        for (int i = 0; i < c.choiceValues.size(); ++i)
            if (sameFieldValue(*f, c.choiceValues.at(i), v)) return c.choiceTexts.value(i);
    }
    return f->formatValue(v);
}

QVariant GroupingModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_query || !m_query->active()) return {};
    const Node* n = nodeOf(index);
    if (n->datasetRow < 0) {
        if (index.column() != 0) return {};
        if (role == Qt::DisplayRole) {
            // Counts the groups above this one: a top-level group has the root as parent and gets
            // 0, a group inside it gets 1. The number picks the grouping field for the caption.
            const int level = [&] { int l = 0; for (Node* p = n->parent; p && p != m_root.get(); p = p->parent) ++l; return l; }();
            quaro::db::Field* f = m_query->findField(m_groupFields.value(level));
            const QString label = f ? f->displayLabel() : m_groupFields.value(level);
            return QStringLiteral("%1 : %2").arg(label, n->text);
        }
        if (role == Qt::FontRole) { QFont font; font.setBold(true); return font; }
        return {};
    }
    if (index.column() >= int(m_columns.size())) return {};
    const GroupedColumn& c = m_columns[index.column()];
    quaro::db::Field* f = m_query->findField(c.field);
    if (!f) return {};
    const QVariant v = m_query->valueAt(n->datasetRow, f->index());
    // A check column has no text, only a state; a value that matches neither configured value
    // shows as unchecked.
    if (c.kind == GroupedColumn::Kind::Check) {
        if (role == Qt::CheckStateRole)
            return sameFieldValue(*f, v, c.checkedValue) ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    switch (role) {
    case Qt::DisplayRole: return cellText(c, n->datasetRow);
    // The raw value, which the delegate compares with the choice values to preselect the combo
    // entry.
    case Qt::EditRole: return v;
    default: return {};
    }
}

QVariant GroupingModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || role != Qt::DisplayRole || section >= int(m_columns.size())) return {};
    return m_columns[section].caption;
}

Qt::ItemFlags GroupingModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const Node* n = nodeOf(index);
    if (n->datasetRow < 0 || index.column() >= int(m_columns.size())) return f;
    const GroupedColumn& c = m_columns[index.column()];
    if (c.readOnly) return f;
    if (c.kind == GroupedColumn::Kind::Check) return f | Qt::ItemIsUserCheckable;
    return f | Qt::ItemIsEditable;
}

bool GroupingModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The flags rule out group rows, read-only columns and columns outside m_columns, so the
    // lookup below stays in range.
    if (!index.isValid() || !m_query || (flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)) == 0)
        return false;
    const Node* n = nodeOf(index);
    const GroupedColumn& c = m_columns[index.column()];
    QVariant v = value;
    if (c.kind == GroupedColumn::Kind::Check) {
        if (role != Qt::CheckStateRole) return false;
        // A partially checked state is written as the unchecked value.
        v = Qt::CheckState(value.toInt()) == Qt::Checked ? c.checkedValue : c.uncheckedValue;
    } else if (role != Qt::EditRole) {
        return false;
    }
    bool ok = false;
    // Reached from the view's editors: a refusal ends here, the cell shows the stored value again.
    guard(this, [&] {
        // Has to come first, since f.value() and f.setValue() work on the dataset's current row.
        m_query->moveTo(n->datasetRow);
        quaro::db::Field& f = m_query->fieldByName(c.field);
        // An unchanged value counts as success without an edit or a post.
        if (sameFieldValue(f, f.value(), v)) { ok = true; return; }
        m_writing = true;
        try {
            m_query->edit();
            f.setValue(v);
            m_query->post();
        } catch (...) {
            m_writing = false;
            // When edit() itself failed, the dataset still browses and there is nothing to cancel.
            // Otherwise the started change is dropped before the error goes on to the guard.
            if (m_query->state() != Query::State::Browse) m_query->cancel();
            throw;
        }
        m_writing = false;
        ok = true;
    });
    // Grouping values may have changed with the write; a write the dataset undid may have read
    // its rows again.
    if (std::exchange(m_rebuildAfterWrite, false) || (ok && m_groupFields.contains(c.field, Qt::CaseInsensitive)))
        rebuild();
    else emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(columnCount() - 1));
    return ok;
}

// ---------------------------------------------------------------------------------------------

QWidget* GroupedDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    const auto* m = qobject_cast<const GroupingModel*>(index.model());
    if (m && index.column() < int(m->columns().size())
        && m->columns()[index.column()].kind == GroupedColumn::Kind::Choice) {
        auto* combo = new QComboBox(parent);
        combo->addItems(m->columns()[index.column()].choiceTexts);
        // Every choice is posted at once.
        auto* self = const_cast<GroupedDelegate*>(this);
        // The combo emits activated only for a choice by the user, so the setCurrentIndex() in
        // setEditorData() writes nothing. The const_cast is needed because the signal is not const
        // while createEditor() is.
        connect(combo, &QComboBox::activated, self, [self, combo] { emit self->commitData(combo); });
        return combo;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void GroupedDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const auto* m = qobject_cast<const GroupingModel*>(index.model());
        const GroupedColumn& c = m->columns()[index.column()];
        const QVariant v = index.data(Qt::EditRole);
        // Stays -1 when the stored value is not among the choices; the combo is then blank, and
        // setModelData() leaves the value alone unless the user picks an entry.
        int at = -1;
        quaro::db::Field* f = m->query() ? m->query()->findField(c.field) : nullptr;
        for (int i = 0; i < c.choiceValues.size() && f; ++i)
            if (sameFieldValue(*f, c.choiceValues.at(i), v)) { at = i; break; }
        combo->setCurrentIndex(at);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void GroupedDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const auto* m = qobject_cast<const GroupingModel*>(model);
        const GroupedColumn& c = m->columns()[index.column()];
        if (combo->currentIndex() >= 0) model->setData(index, c.choiceValues.value(combo->currentIndex()), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

bool GroupedDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const auto* combo = qobject_cast<QComboBox*>(editor);
        // Enter with Ctrl or Alt is left to the base class, and so is Enter while the combo's list
        // is open, where it picks the highlighted entry.
        if (enter && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            && !(combo && combo->view() && combo->view()->isVisible())) {
            // The commit must come first, as closing discards the editor. EditNextItem then makes
            // the view ask moveCursor() for the next cell, which is answered by nextCell().
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::EditNextItem);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// ---------------------------------------------------------------------------------------------

GroupedView::GroupedView(QWidget* parent) : QTreeView(parent), m_model(new GroupingModel(this))
{
    // Setting the model gives the view a new selection model, so the connection to
    // selectionModel() below has to come after it.
    setModel(m_model);
    setItemDelegate(new GroupedDelegate(this));
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
    header()->setSectionsMovable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid's current row is the dataset's current row, both ways.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& cur) {
        if (m_syncing) return;
        const int row = m_model->datasetRow(cur);
        Query* q = m_model->query();
        // A group row leaves the dataset where it is, and a row that is already current needs no
        // move.
        if (row < 0 || !q || q->recNo() == row) return;
        guard(this, [&] {
            // While this is set, followDataset() ignores the currentRowChanged that the move
            // raises.
            m_syncing = true;
            try { q->moveTo(row); } catch (...) { m_syncing = false; throw; }
            m_syncing = false;
        });
    });
    // A reset loses both the spans and the current index, so both are restored after every
    // rebuild.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        spanGroupRows({});
        if (Query* q = m_model->query()) followDataset(q->recNo());
    });
}

// A group row's caption runs over every column, whatever the width of the first one.
void GroupedView::spanGroupRows(const QModelIndex& parent)
{
    for (int r = 0; r < m_model->rowCount(parent); ++r) {
        const QModelIndex i = m_model->index(r, 0, parent);
        if (!m_model->isGroup(i)) continue;
        setFirstColumnSpanned(r, parent, true);
        spanGroupRows(i);
    }
}

void GroupedView::setColumns(const std::vector<GroupedColumn>& columns)
{
    m_model->setColumns(columns);
    // A width of 0 or less leaves the column at the width it has.
    for (int i = 0; i < int(columns.size()); ++i)
        if (columns[i].width > 0) setColumnWidth(i, columns[i].width);
}

void GroupedView::setQuery(Query* query)
{
    disconnect(m_follow);
    // The rebuild in here already places the cursor through modelReset; the connection made next
    // covers later moves of the dataset.
    m_model->setQuery(query);
    if (query) m_follow = connect(query, &Query::currentRowChanged, this, &GroupedView::followDataset);
}

void GroupedView::followDataset(int row)
{
    if (m_syncing) return;
    const QModelIndex at = m_model->indexOfRow(row);
    if (!at.isValid()) return;
    // Keeps the currentChanged handler from sending the same row back to the dataset.
    m_syncing = true;
    setCurrentIndex(at);
    m_syncing = false;
}

void GroupedView::expandAllGroups()
{
    // Holds back painting so that the whole change appears in one repaint.
    setUpdatesEnabled(false);
    expandAll();
    setUpdatesEnabled(true);
}

void GroupedView::collapseAllGroups()
{
    setUpdatesEnabled(false);
    collapseAll();
    setUpdatesEnabled(true);
}

int GroupedView::currentDatasetRow() const { return m_model->datasetRow(currentIndex()); }

namespace {
// Columns in the order shown, hidden ones left out.
QList<int> shownColumns(const QTreeView* view)
{
    QList<int> out;
    const QHeaderView* h = view->header();
    // The loop runs over visual positions and converts each to the logical index that the model
    // uses as its column.
    for (int v = 0; v < h->count(); ++v)
        if (!h->isSectionHidden(h->logicalIndex(v))) out << h->logicalIndex(v);
    return out;
}
} // namespace

// Goes right through the shown columns, then to the first shown column of the next row. With
// columns 0 and 2 shown, column 0 leads to 2, and 2 leads to column 0 one row down. A group row
// counts as one cell.
QModelIndex GroupedView::nextCell() const
{
    const QList<int> columns = shownColumns(this);
    if (columns.isEmpty()) return {};
    const QModelIndex current = currentIndex();
    // Without a current cell the walk starts at the top of the tree.
    if (!current.isValid()) return m_model->index(0, columns.first());
    if (!m_model->isGroup(current)) {
        const int at = columns.indexOf(current.column());
        if (at >= 0 && at + 1 < columns.size()) return current.siblingAtColumn(columns.at(at + 1));
    }
    // Follows the rows as displayed, so the contents of a collapsed group are skipped. Invalid
    // after the last row, which callers take as the end of the grid.
    const QModelIndex below = indexBelow(current.siblingAtColumn(0));
    if (!below.isValid()) return {};
    return m_model->isGroup(below) ? below : below.siblingAtColumn(columns.first());
}

// The mirror of nextCell(): from the first shown column it goes to the last one of the row above.
// Without a current cell it has no starting point and returns an invalid index.
QModelIndex GroupedView::previousCell() const
{
    const QList<int> columns = shownColumns(this);
    const QModelIndex current = currentIndex();
    if (columns.isEmpty() || !current.isValid()) return {};
    if (!m_model->isGroup(current)) {
        const int at = columns.indexOf(current.column());
        if (at > 0) return current.siblingAtColumn(columns.at(at - 1));
    }
    const QModelIndex above = indexAbove(current.siblingAtColumn(0));
    if (!above.isValid()) return {};
    return m_model->isGroup(above) ? above : above.siblingAtColumn(columns.last());
}

void GroupedView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        && state() != QAbstractItemView::EditingState) {
        const QModelIndex next = nextCell();
        if (next.isValid()) setCurrentIndex(next);
        // Enter is used up on the last cell too, where it moves nowhere.
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

bool GroupedView::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab reach the grid here: they move through its cells and leave it at the end.
    if (hasFocus() && state() != QAbstractItemView::EditingState) {
        const QModelIndex cell = next ? nextCell() : previousCell();
        if (cell.isValid()) {
            // Returning true keeps the focus in the grid; past either end the base class passes it
            // on to the neighbouring widget.
            setCurrentIndex(cell);
            return true;
        }
    }
    return QTreeView::focusNextPrevChild(next);
}

QModelIndex GroupedView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // An editor closed by Tab or Enter asks for the cell to go on to.
    if (action == MoveNext) return nextCell();
    if (action == MovePrevious) return previousCell();
    // Arrow keys, paging and the other actions keep the tree's usual movement.
    return QTreeView::moveCursor(action, modifiers);
}

} // namespace quaro::ui

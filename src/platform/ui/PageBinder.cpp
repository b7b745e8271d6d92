/*
 * Connects a page's widgets to their data by reading the dynamic properties set on them. bind()
 * handles grids, then grouped views, then single controls, and gives each control its lists, items
 * or limits before attaching it to a data source. Sources and datasets must be registered
 * beforehand: an unknown name throws at once, and widgets handled earlier stay bound.
 */
#include "platform/ui/PageBinder.h"

#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/DataAwareControl.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/GroupedView.h"

#include <QRadioButton>
#include <QWidget>
#include <stdexcept>

namespace quaro::ui {

namespace {

QString textProperty(const QWidget* w, const char* name)
{
    return w->property(name).toString();
}

[[noreturn]] void pageError(const QWidget* w, const QString& what)
{
    throw std::logic_error(QStringLiteral("%1: %2").arg(w->objectName(), what).toStdString());
}

// With as many captions as items, only the button texts change and the group is not rebuilt, so
// the values property is not read again. Any other count rebuilds it: three captions on a group
// holding two items go through setItems() together with their values.
void applyRadioTexts(DBRadioGroup* g)
{
    const QStringList texts = g->property("items").toStringList();
    if (texts.isEmpty()) return;
    if (texts.size() == g->items().size()) {
        for (int i = 0; i < texts.size(); ++i) g->button(i)->setText(texts.at(i));
        return;
    }
    const QVariant columns = g->property("columns");
    if (columns.isValid()) g->setColumns(columns.toInt());
    g->setItems(texts, g->property("values").toStringList());
}

} // namespace

DataSource* PageBinder::source(const QString& name) const
{
    if (name.isEmpty()) return m_default;
    // Gives null for an unregistered name and also for a source destroyed since it was registered,
    // as the hash holds QPointers.
    return m_sources.value(name);
}

QList<DataAwareControl*> PageBinder::boundControls(QWidget* root)
{
    QList<DataAwareControl*> list;
    // findChildren() searches all depths but leaves out root itself, so a control passed as root
    // is not bound.
    for (QWidget* w : root->findChildren<QWidget*>())
        if (auto* c = dynamic_cast<DataAwareControl*>(w); c && w->property("dataField").isValid()) list << c;
    return list;
}

QList<DataAwareControl*> PageBinder::bind(QWidget* root) const
{
    for (DBGrid* grid : root->findChildren<DBGrid*>()) {
        const QString name = textProperty(grid, "dataSet");
        if (name.isEmpty()) continue;
        quaro::db::Query* q = dataSet(name);
        if (!q) pageError(grid, QStringLiteral("unknown dataset %1").arg(name));
        grid->setDataSet(q);
    }
    for (GroupedView* view : root->findChildren<GroupedView*>()) {
        const QString name = textProperty(view, "dataSet");
        if (name.isEmpty()) continue;
        quaro::db::Query* q = dataSet(name);
        if (!q) pageError(view, QStringLiteral("unknown dataset %1").arg(name));
        view->setGroupFields(view->property("groupFields").toStringList());
        view->setQuery(q);
    }
    const QList<DataAwareControl*> controls = boundControls(root);
    for (DataAwareControl* c : controls) {
        QWidget* w = c->widget();
        if (auto* lookup = qobject_cast<DBLookupComboBox*>(w)) {
            const QString list = textProperty(w, "listSource");
            quaro::db::Query* q = dataSet(list);
            // Unlike a grid, which is skipped when it names no dataset, a lookup combo needs one:
            // an empty listSource normally finds nothing and ends here.
            if (!q) pageError(w, QStringLiteral("unknown list dataset %1").arg(list));
            lookup->setListSource(q, textProperty(w, "keyField"), textProperty(w, "listField"));
        } else if (auto* combo = qobject_cast<DBComboBox*>(w)) {
            // Collects the entries the combo already holds, to hand them back paired with the
            // stored values; without a values property that list is empty.
            QStringList texts;
            for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
            QVariantList values;
            for (const QString& v : w->property("values").toStringList()) values << v;
            combo->setItems(texts, values);
        } else if (auto* radio = qobject_cast<DBRadioGroup*>(w)) {
            applyRadioTexts(radio);
        } else if (auto* memo = qobject_cast<DBMemo*>(w)) {
            if (w->property("maxLength").isValid()) memo->setMaxLength(w->property("maxLength").toInt());
        } else if (auto* num = qobject_cast<DBNumEdit*>(w)) {
            if (w->property("decimals").isValid()) num->setDecimals(w->property("decimals").toInt());
        } else if (auto* time = qobject_cast<DBTimeEdit*>(w)) {
            // Any other text, even a misspelt one, leaves the storage mode as it was.
            if (textProperty(w, "timeStorage") == QLatin1String("DayFraction"))
                time->setStorage(DBTimeEdit::Storage::DayFraction);
        }
        const QString sourceName = textProperty(w, "dataSource");
        DataSource* ds = source(sourceName);
        // An empty name here means that no default source is set or that it has been destroyed.
        if (!ds) pageError(w, QStringLiteral("unknown data source %1").arg(sourceName));
        c->bind(ds, textProperty(w, "dataField"));
    }
    return controls;
}

void PageBinder::applyTexts(QWidget* root)
{
    for (DBRadioGroup* g : root->findChildren<DBRadioGroup*>()) applyRadioTexts(g);
}

} // namespace quaro::ui

#include "platform/ui/DBComboBox.h"

#include "platform/ui/Guard.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace quaro::ui {

using quaro::db::Query;

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent), DataAwareControl(this)
{
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!loading()) {
            markModified();
            // A user's choice passed the AutoEdit gate already; a choice made by code while
            // browsing waits (the next record shown puts the stored value back).
            if (dataLink().editing()) writeNow();
        }
        valueShown();
    });
}

void DBComboBox::setItems(const QStringList& texts, const QVariantList& values)
{
    m_values = values;
    // Filling the list is not a user choice: keep it from writing.
    {
        const QSignalBlocker block(this);
        clear();
        addItems(texts);
    }
    reset();
}

QVariant DBComboBox::itemValue(int index) const
{
    if (index < 0 || index >= count()) return {};
    if (index < m_values.size()) return m_values.at(index);
    return itemText(index);
}

int DBComboBox::indexOfValue(const QVariant& value) const
{
    const quaro::db::Field* f = field();
    for (int i = 0; i < count(); ++i) {
        const QVariant v = itemValue(i);
        if (f ? sameFieldValue(*f, v, value) : v == value) return i;
    }
    return -1;
}

void DBComboBox::loadFromField(quaro::db::Field* field)
{
    setCurrentIndex(field && !field->isNull() ? indexOfValue(field->value()) : -1);
}

QVariant DBComboBox::valueToWrite() const { return value(); }

// Every way of choosing passes the AutoEdit gate first.
void DBComboBox::showPopup()
{
    if (beginUserChange()) QComboBox::showPopup();
}

void DBComboBox::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape:
        QComboBox::keyPressEvent(e);
        return;
    default:
        break;
    }
    if (!beginUserChange()) { e->accept(); return; }
    QComboBox::keyPressEvent(e);
}

void DBComboBox::wheelEvent(QWheelEvent* e)
{
    if (!hasFocus() || !beginUserChange()) { e->ignore(); return; }
    QComboBox::wheelEvent(e);
}

// ---------------------------------------------------------------------------------------------

DBLookupComboBox::DBLookupComboBox(QWidget* parent) : DBComboBox(parent) {}

void DBLookupComboBox::setListSource(Query* listSource, const QString& keyField, const QString& listField)
{
    for (const auto& c : m_listLinks) disconnect(c);
    m_listLinks.clear();
    m_list = listSource;
    m_keyField = keyField;
    m_listField = listField;
    if (m_list) {
        const auto reload = [this] { guard(this, [this] { reloadList(); }); };
        m_listLinks << connect(m_list, &Query::opened, this, reload);
        m_listLinks << connect(m_list, &Query::closed, this, reload);
        m_listLinks << connect(m_list, &Query::resetDone, this, reload);
        m_listLinks << connect(m_list, &Query::rowDataChanged, this, reload);
        m_listLinks << connect(m_list, &Query::rowsRemoved, this, reload);
    }
    reloadList();
}

void DBLookupComboBox::reloadList()
{
    QStringList texts;
    QVariantList values;
    if (m_list && m_list->active()) {
        // The list is small by nature (codes of a lookup); read it whole, by position so the
        // list dataset's own current row does not move.
        m_list->fetchAll();
        const int key = m_list->fieldByName(m_keyField).index();
        quaro::db::Field& shown = m_list->fieldByName(m_listField);
        for (int r = 0; r < m_list->fetchedCount(); ++r) {
            texts << shown.formatValue(m_list->valueAt(r, shown.index()));
            values << m_list->valueAt(r, key);
        }
    }
    setItems(texts, values);
}

} // namespace quaro::ui

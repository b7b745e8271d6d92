/*
 * Shows a field's value as one chosen radio button, with m_shown as the record of the choice. A
 * click goes from DBRadioButton through beginUserChange() to chosen(), which shows the item, marks
 * the change and writes it. A load finds the item whose value matches the field and goes straight
 * to showIndex(), so nothing is marked or written.
 */
#include "platform/ui/DBRadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace quaro::ui {

// A radio button that asks its group (AutoEdit, read-only) before it lets a click through.
class DBRadioButton : public QRadioButton {
public:
    DBRadioButton(const QString& text, DBRadioGroup* group) : QRadioButton(text, group), m_owner(group) {}

protected:
    void nextCheckState() override
    {
        // Clicking the button already chosen stops here, so it neither puts the dataset into edit
        // state nor writes.
        if (isChecked() || !m_owner->beginUserChange()) return;
        QRadioButton::nextCheckState();
        m_owner->chosen(m_owner->m_buttons.indexOf(this), true);
    }

private:
    DBRadioGroup* m_owner;
};

DBRadioGroup::DBRadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), DataAwareControl(this), m_group(new QButtonGroup(this)),
      m_layout(new QGridLayout(this))
{
    m_group->setExclusive(true);
}

void DBRadioGroup::setItems(const QStringList& texts, const QStringList& values)
{
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_values = values;
    // Rounded up, and filled column by column: 5 items in 2 columns give 3 rows, so item 4 lands
    // in row 1, column 1.
    const int rows = m_columns > 0 ? (int(texts.size()) + m_columns - 1) / m_columns : int(texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        auto* b = new DBRadioButton(texts.at(i), this);
        m_group->addButton(b, i);
        m_layout->addWidget(b, i % qMax(1, rows), i / qMax(1, rows));
        m_buttons << b;
    }
    // The old index belonged to deleted buttons; reset() finds the choice again from the field and
    // drops a pending change.
    m_shown = -1;
    reset();
}

QStringList DBRadioGroup::items() const
{
    QStringList texts;
    for (auto* b : m_buttons) texts << b->text();
    return texts;
}

void DBRadioGroup::setColumns(int columns)
{
    m_columns = qMax(1, columns);
    const QStringList texts = items();
    // Rebuilds the buttons, so pointers obtained from button() do not survive this call.
    if (!texts.isEmpty()) setItems(texts, m_values);
}

QRadioButton* DBRadioGroup::button(int index) const { return m_buttons.value(index); }

int DBRadioGroup::itemIndex() const { return m_shown; }

QString DBRadioGroup::value() const
{
    if (m_shown < 0) return {};
    // An item beyond the end of m_values stands for its index as text. loadFromField() must follow
    // the same rule, or a written value would not find its item again.
    return m_shown < m_values.size() ? m_values.at(m_shown) : QString::number(m_shown);
}

void DBRadioGroup::showIndex(int index)
{
    // An exclusive group cannot show "none": lift exclusivity to clear.
    m_group->setExclusive(false);
    for (int i = 0; i < m_buttons.size(); ++i) m_buttons[i]->setChecked(i == index);
    m_group->setExclusive(true);
    const bool changed = index != m_shown;
    m_shown = index;
    if (changed) valueShown();
}

void DBRadioGroup::chosen(int index, bool byUser)
{
    showIndex(index);
    // During a load, a choice made by an onChange hook is shown but not marked for writing.
    if (loading()) return;
    markModified();
    if (byUser || dataLink().editing()) writeNow();
}

void DBRadioGroup::setItemIndex(int index)
{
    if (index < -1 || index >= m_buttons.size()) index = -1;
    if (index == m_shown) return;
    chosen(index, false);
}

void DBRadioGroup::loadFromField(quaro::db::Field* field)
{
    int index = -1;
    if (field && !field->isNull()) {
        for (int i = 0; i < m_buttons.size(); ++i) {
            const QString v = i < m_values.size() ? m_values.at(i) : QString::number(i);
            // The first match wins when values repeat; with no match the index stays -1 and no
            // button is checked.
            if (sameFieldValue(*field, field->value(), v)) { index = i; break; }
        }
    }
    showIndex(index);
}

QVariant DBRadioGroup::valueToWrite() const
{
    if (m_shown < 0) return {};
    return value();
}

} // namespace quaro::ui

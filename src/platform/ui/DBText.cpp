/*
 * Shows a field's display text in a label, or m_emptyText while there is none; m_fieldText keeps
 * the field's own text apart, so onChange depends on the field and not on the substitute.
 */
#include "platform/ui/DBText.h"

namespace quaro::ui {

DBText::DBText(QWidget* parent) : QLabel(parent), DataAwareControl(this)
{
    // Markup in a field's text is shown literally.
    setTextFormat(Qt::PlainText);
    setReadOnly(true);
}

void DBText::setEmptyText(const QString& text)
{
    m_emptyText = text;
    if (m_fieldText.isEmpty()) setText(m_emptyText);
}

void DBText::loadFromField(quaro::db::Field* field)
{
    const QString before = m_fieldText;
    m_fieldText = field ? field->displayText() : QString();
    setText(m_fieldText.isEmpty() ? m_emptyText : m_fieldText);
    if (before != m_fieldText) valueShown();
}

QVariant DBText::valueToWrite() const
{
    // Never modified, so never asked; answer with what the field holds.
    const quaro::db::Field* f = field();
    return f ? f->value() : QVariant();
}

} // namespace quaro::ui

#include "platform/ui/DBText.h"

namespace quaro::ui {

DBText::DBText(QWidget* parent) : QLabel(parent), DataAwareControl(this)
{
    setTextFormat(Qt::PlainText);
    setReadOnly(true);
}

void DBText::loadFromField(quaro::db::Field* field)
{
    const QString before = text();
    setText(field ? field->displayText() : QString());
    if (before != text()) valueShown();
}

QVariant DBText::valueToWrite() const
{
    // Never modified, so never asked; answer with what the field holds.
    const quaro::db::Field* f = field();
    return f ? f->value() : QVariant();
}

} // namespace quaro::ui

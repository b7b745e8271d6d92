#include "platform/ui/DBCheckBox.h"

namespace quaro::ui {

DBCheckBox::DBCheckBox(QWidget* parent) : QCheckBox(parent), DataAwareControl(this) { init(); }

DBCheckBox::DBCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent), DataAwareControl(this)
{
    init();
}

void DBCheckBox::init()
{
    connect(this, &QCheckBox::toggled, this, [this] {
        if (!loading()) {
            markModified();
            // A tick set by code while editing is stored like a click; while browsing it waits
            // (the next record shown puts the stored value back).
            if (m_userClick || dataLink().editing()) writeNow();
        }
        valueShown();
    });
}

void DBCheckBox::nextCheckState()
{
    // Clicks and the space bar come here before the state changes.
    if (!beginUserChange()) return;
    m_userClick = true;
    QCheckBox::nextCheckState();
    m_userClick = false;
}

void DBCheckBox::applyColor(const QColor& color)
{
    // The style paints a check box's background only through a style sheet.
    setStyleSheet(color.isValid() ? QStringLiteral("QCheckBox { background-color: %1; }").arg(color.name())
                                  : QString());
}

void DBCheckBox::loadFromField(quaro::db::Field* field)
{
    const bool on = field && !field->isNull() && sameFieldValue(*field, field->value(), m_valueChecked);
    setChecked(on);
}

QVariant DBCheckBox::valueToWrite() const
{
    return isChecked() ? m_valueChecked : m_valueUnchecked;
}

} // namespace quaro::ui

#include "platform/ui/DBSpinEdit.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace quaro::ui {

DBSpinEdit::DBSpinEdit(QWidget* parent) : QSpinBox(parent), DataAwareControl(this)
{
    connect(this, &QSpinBox::valueChanged, this, [this] {
        if (!loading()) m_null = false;
        markModified();
        valueShown();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (!beginUserChange()) { reset(); return; }
        m_null = false;
        markModified();
    });
}

QString DBSpinEdit::textFromValue(int value) const
{
    return m_null ? QString() : QSpinBox::textFromValue(value);
}

void DBSpinEdit::stepBy(int steps)
{
    if (!beginUserChange()) return;
    const bool wasNull = m_null;
    m_null = false;
    QSpinBox::stepBy(wasNull ? 0 : steps);
    if (wasNull) {   // the first step from an empty box shows the current number
        lineEdit()->setText(textFromValue(value()));
        markModified();
    }
}

void DBSpinEdit::keyPressEvent(QKeyEvent* e)
{
    const QString t = e->text();
    const bool edits = e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete || e->matches(QKeySequence::Paste)
        || (!t.isEmpty() && t.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
    if (edits && !QSpinBox::isReadOnly() && !beginUserChange()) { e->accept(); return; }
    QSpinBox::keyPressEvent(e);
}

void DBSpinEdit::loadFromField(quaro::db::Field* field)
{
    m_null = !field || field->isNull();
    const QSignalBlocker block(this);
    setValue(m_null ? minimum() : int(field->asInteger()));
    lineEdit()->setText(textFromValue(value()));
}

QVariant DBSpinEdit::valueToWrite() const
{
    if (m_null || cleanText().isEmpty()) return {};
    return value();
}

} // namespace quaro::ui

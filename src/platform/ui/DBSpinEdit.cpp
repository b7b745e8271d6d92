/*
 * Edits a whole number that may also be NULL, a state QSpinBox lacks: m_null makes textFromValue()
 * return empty text while the box still holds a number underneath. Typing, stepping or a changed
 * value clears the flag, and valueToWrite() turns it back into an invalid QVariant. Rejected input
 * is reported at most once until focus enters again.
 */
#include "platform/ui/DBSpinEdit.h"

#include "platform/ui/Dialogs.h"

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
        // Catches edits that did not pass keyPressEvent(), such as a paste from the context menu;
        // on refusal the field's value is shown again.
        if (!beginUserChange()) { reset(); return; }
        m_null = false;
        markModified();
    });
    connect(lineEdit(), &QLineEdit::inputRejected, this, [this] {
        if (m_naTecla) m_recusadaNaTecla = true;   // told once the key has done its work
        else if (!m_carregando && hasFocus()) entradaRecusada();
    });
}

void DBSpinEdit::focusInEvent(QFocusEvent* e)
{
    m_recusaAvisada = false;
    QSpinBox::focusInEvent(e);
}

void DBSpinEdit::entradaRecusada()
{
    if (m_recusaAvisada || QSpinBox::isReadOnly()) return;
    m_recusaAvisada = true;
    quaro::ui::avisa(tr("Este campo aceita um número inteiro de %1 a %2.").arg(minimum()).arg(maximum()));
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
    // From NULL the number stays as it is, so valueChanged cannot be relied on to mark the change.
    // In a box from 1 to 99 with step 1, the first step up shows 1 and the second 2.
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
    m_naTecla = true;
    m_recusadaNaTecla = false;
    QSpinBox::keyPressEvent(e);
    m_naTecla = false;
    if (m_recusadaNaTecla) entradaRecusada();
}

void DBSpinEdit::loadFromField(quaro::db::Field* field)
{
    m_null = !field || field->isNull();
    const QSignalBlocker block(this);
    m_carregando = true;   // a stored value out of the range is no input of the user's
    // QSpinBox holds the number inside its range: with a maximum of 99, a stored 120 shows as 99,
    // and loading leaves the field itself untouched.
    setValue(m_null ? minimum() : int(field->asInteger()));
    lineEdit()->setText(textFromValue(value()));
    m_carregando = false;
}

QVariant DBSpinEdit::valueToWrite() const
{
    // An emptied box means NULL, even though value() still returns a number.
    if (m_null || cleanText().isEmpty()) return {};
    return value();
}

} // namespace quaro::ui

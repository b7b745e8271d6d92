/*
 * Edits multi-line field text under an optional length limit. keyPressEvent() stops a key that
 * would add to a full text, and the textChanged handler cuts what still gets past, such as a long
 * paste. User input asks beginUserChange() first; the handler then marks the change as pending,
 * and valueToWrite() supplies it when the base class writes.
 */
#include "platform/ui/DBMemo.h"

#include "platform/ui/Dialogs.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <utility>

namespace quaro::ui {

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), DataAwareControl(this)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_trimming) return;
        // A loaded value longer than the limit is shown whole; only a later change gets it cut.
        if (!loading()) enforceMaxLength();
        markModified();
        valueShown();
    });
}

void DBMemo::enforceMaxLength()
{
    const QString t = toPlainText();
    if (m_maxLength <= 0 || t.size() <= m_maxLength) return;
    // A paste past the limit drops what went over it, keeping the cursor where it was; the user is told.
    m_trimming = true;
    QTextCursor c = textCursor();
    // setPlainText() sends the cursor to the start, so its place is kept first, held inside the
    // cut text: with a limit of 10, position 14 becomes 10.
    const int pos = qMin(c.position(), m_maxLength);
    setPlainText(t.left(m_maxLength));
    c = textCursor();
    c.setPosition(pos);
    setTextCursor(c);
    m_trimming = false;
    avisaLimite();
}

void DBMemo::focusInEvent(QFocusEvent* e)
{
    m_limiteAvisado = false;
    QPlainTextEdit::focusInEvent(e);
}

void DBMemo::avisaLimite()
{
    if (std::exchange(m_limiteAvisado, true)) return;   // once per visit to the control
    quaro::ui::avisa(tr("Este campo aceita no máximo %1 caracteres: o que passou disso ficou de fora.").arg(m_maxLength));
}

void DBMemo::keyPressEvent(QKeyEvent* e)
{
    if (!QPlainTextEdit::isReadOnly()) {
        const QString t = e->text();
        const bool edits = e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete
            || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->matches(QKeySequence::Paste)
            || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo)
            || (!t.isEmpty() && t.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
        if (edits) {
            if (!beginUserChange()) { e->accept(); return; }
            const bool adds = e->key() != Qt::Key_Backspace && e->key() != Qt::Key_Delete && !e->matches(QKeySequence::Cut)
                && !e->matches(QKeySequence::Undo);
            // With a selection the key replaces text, so it goes through even at the limit.
            if (adds && m_maxLength > 0 && toPlainText().size() >= m_maxLength && !textCursor().hasSelection()) {
                e->accept();
                avisaLimite();
                return;
            }
        }
    }
    QPlainTextEdit::keyPressEvent(e);
}

void DBMemo::insertFromMimeData(const QMimeData* source)
{
    // Drops and the context menu's paste arrive here without a key press, so this path needs its
    // own check.
    if (!beginUserChange()) return;
    QPlainTextEdit::insertFromMimeData(source);
}

void DBMemo::loadFromField(quaro::db::Field* field)
{
    setPlainText(field ? field->asString() : QString());
}

QVariant DBMemo::valueToWrite() const
{
    const QString t = toPlainText();
    // Empty text is written as an invalid QVariant, not as an empty string.
    if (t.isEmpty()) return {};
    return t;
}

} // namespace quaro::ui

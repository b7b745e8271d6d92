#include "framework/EnterKey.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>

namespace quaro::framework {

namespace {

template <class T>
T* enclosing(QWidget* w, QWidget* form)
{
    for (; w && w != form->parentWidget(); w = w->parentWidget()) {
        if (auto* t = qobject_cast<T*>(w)) return t;
        if (w == form) break;
    }
    return nullptr;
}

bool isMemo(QWidget* w)
{
    return qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
}

// Application-wide filter standing in for key preview: it sees a key before the focused
// control does, for the focused controls of one form only.
class EnterKeyFilter : public QObject {
public:
    EnterKeyFilter(QWidget* form, EnterKeyRule rule) : QObject(form), m_form(form), m_rule(rule) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        // Only the first delivery (to the focused control): an ignored key travels up to the
        // parents and passes through this filter again.
        QWidget* focus = QApplication::focusWidget();
        if (!focus || receiver != focus || focus->window() != m_form) return false;

        if (m_rule == EnterKeyRule::GridsAndMemos) {
            if (auto* grid = enclosing<QTableView>(focus, m_form)) {
                selectNextGridColumn(grid);
                return false;
            }
            // A grouped grid moves to its next cell itself.
            if (enclosing<QTreeView>(focus, m_form)) return false;
            if (isMemo(focus)) return false;
        }
        focusNextControl(focus);
        return true;
    }

private:
    QWidget* m_form;
    EnterKeyRule m_rule;
};

} // namespace

void installEnterKeyRule(QWidget* form, EnterKeyRule rule)
{
    qApp->installEventFilter(new EnterKeyFilter(form, rule));
}

void focusNextControl(QWidget* from)
{
    QWidget* window = from->window();
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled()) continue;
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        if (w->focusProxy()) continue; // the proxy itself is in the chain
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

void selectNextGridColumn(QTableView* grid)
{
    QAbstractItemModel* model = grid->model();
    if (!model || model->rowCount() == 0 || model->columnCount() == 0) return;
    const QHeaderView* header = grid->horizontalHeader();
    // Columns in the order the user sees them, hidden ones left out.
    QList<int> visible;
    for (int v = 0; v < header->count(); ++v) {
        const int logical = header->logicalIndex(v);
        if (!header->isSectionHidden(logical)) visible << logical;
    }
    if (visible.isEmpty()) return;
    const QModelIndex current = grid->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const int pos = current.isValid() ? visible.indexOf(current.column()) : -1;
    const int next = visible.at((pos + 1) % visible.size());
    grid->setCurrentIndex(model->index(row, next));
}

} // namespace quaro::framework

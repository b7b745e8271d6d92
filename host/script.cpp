/*
 * Plays a list of text commands against the running application by sending its widgets synthetic
 * mouse and key events. runScript loads the lines into a static Runner and starts a repeating 100
 * ms timer. Each tick probes the current line with step(line, false) and, once its target is
 * there, queues step(line, true) to act on it. The line index and the busy flag link the ticks
 * with the queued action. A run ends in finish, which passes on an empty string for success or the
 * failing line with its reason.
 */
#include "script.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <memory>

namespace {

// User input as the widgets receive it, without the test library: the packaged host links no
// test code. A click gives the focus the way a real one does (the widget under the pointer, or
// its nearest ancestor that takes focus on click), so an edit left by a click posts its value.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    // Delivery is synchronous: the event can live on the stack, and a handler that opens a modal
    // window keeps this call from returning until that window closes.
    QApplication::sendEvent(widget, &event);
}

// Qt moves the focus by itself only for spontaneous mouse presses, which events sent through
// sendEvent are not, so the move is done by hand.
void giveClickFocus(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
        // a click on the widget that has the focus leaves it there
        if (w->isWindow() || w->hasFocus() || (w->focusProxy() && w->focusProxy()->hasFocus())) return;
    }
}

void click(QWidget* widget, QPoint at = {})
{
    if (at.isNull()) at = widget->rect().center();
    // Comes before the press, so the edit being left has handled its focus loss by the time the
    // clicked widget reacts.
    giveClickFocus(widget);
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void doubleClick(QWidget* widget, QPoint at)
{
    click(widget, at);
    sendMouse(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void typeText(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        // Qt key codes for Latin letters equal the upper-case character: 'a' gives 0x41,
        // Qt::Key_A, while the event text stays "a".
        const int key = ch.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

// Only the window is tested for visibility here. The child returned may itself be hidden, for
// instance on a tab page that is not current, so step tests it again.
QWidget* findVisible(const QString& name)
{
    QList<QWidget*> windows;
    if (QWidget* active = QApplication::activeModalWidget()) windows << active;
    if (QWidget* active = QApplication::activeWindow()) windows << active;
    windows << QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (!w->isVisible()) continue;
        if (w->objectName() == name) return w;
        if (auto* found = w->findChild<QWidget*>(name)) return found;
    }
    return nullptr;
}

// Compares the header text, ignoring case, and goes by the model, so columns hidden in the view
// are found too. Returns -1 if none matches.
int columnOf(QAbstractItemView* view, const QString& field)
{
    QAbstractItemModel* m = view->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString().compare(field, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

struct Runner {
    QStringList lines;
    int next = 0;
    bool busy = false;
    QTimer* timer = nullptr;   // owned by the application, which outlives the runs
    std::function<void(const QString&)> say;
    std::function<void(const QString&)> done;

    void finish(const QString& error)
    {
        timer->stop();
        // finish can run inside this timer's own timeout handler, so the timer must not be deleted
        // on the spot.
        timer->deleteLater();
        done(error);
    }

    // One try at the current line: false while its widget is not there yet.
    bool step(const QString& line, bool act)
    {
        // parts.value() gives an empty string for a missing word, so short lines need no length
        // checks.
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString action = parts.value(0);
        QWidget* w = findVisible(parts.value(1));
        // Handled before the visibility test below, because a page on an unselected tab is hidden;
        // just its window has to be visible.
        if (action == QLatin1String("page")) {
            QWidget* page = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && (page = top->findChild<QWidget*>(parts.value(1)))) break;
            if (!page || !page->window()->isVisible()) return false;
            if (!act) return true;
            // QTabWidget keeps its pages in an inner QStackedWidget, hence the two parent steps.
            // Climbing meets the innermost tabs first and prepend reverses that: page P in tabs T2
            // on page A of tabs T1 gives (T1, A), (T2, P), so outer tabs are clicked before the
            // inner ones they reveal.
            QList<QPair<QTabWidget*, QWidget*>> path;
            for (QWidget* a = page; a && a->parentWidget(); a = a->parentWidget())
                if (auto* stack = qobject_cast<QStackedWidget*>(a->parentWidget()))
                    if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) path.prepend({tabs, a});
            for (const auto& [tabs, child] : path) {
                const int i = tabs->indexOf(child);
                click(tabs->tabBar(), tabs->tabBar()->tabRect(i).center());
            }
            return true;
        }
        if (!w || !w->isVisible()) return false;
        if (!act) return true;
        if (action == QLatin1String("dblclick") || action == QLatin1String("print")) {
            auto* view = qobject_cast<QAbstractItemView*>(w);
            if (!view) throw std::runtime_error("not a grid");
            // "Name=a=b" splits at the first '=': field "Name", text "a=b". For print the whole
            // word is the field.
            const QString field = parts.value(2).section(QLatin1Char('='), 0, 0);
            const int col = columnOf(view, field);
            if (col < 0) throw std::runtime_error("no column " + field.toStdString());
            QAbstractItemModel* m = view->model();
            for (int r = 0; r < m->rowCount(); ++r) {
                const QString value = m->index(r, col).data().toString();
                if (action == QLatin1String("print")) {
                    say(QStringLiteral("%1 row %2 %3=%4").arg(w->objectName()).arg(r).arg(field, value));
                } else if (value == parts.value(2).section(QLatin1Char('='), 1)) {
                    // A column the grid shows: the first visible one of the row.
                    int shown = 0;
                    while (shown < m->columnCount() && view->visualRect(m->index(r, shown)).isEmpty()) ++shown;
                    const QPoint at = view->visualRect(m->index(r, shown)).center();
                    // visualRect is in viewport coordinates, and item views take their mouse input
                    // there.
                    doubleClick(view->viewport(), at);
                    return true;
                }
            }
            // An empty grid prints nothing and still succeeds, whereas a double click without a
            // match is an error.
            if (action == QLatin1String("print")) return true;
            throw std::runtime_error("no such row");
        }
        if (action == QLatin1String("type")) {
            w->setFocus(Qt::MouseFocusReason);
            // With the old text selected, the first typed character replaces it.
            if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
            typeText(w, parts.mid(2).join(QLatin1Char(' ')));
            return true;
        }
        if (action == QLatin1String("click")) {
            click(w);
            return true;
        }
        throw std::runtime_error("unknown action");
    }

    void tick()
    {
        if (busy) return;
        while (next < lines.size() && (lines[next].trimmed().isEmpty() || lines[next].startsWith(QLatin1Char('#')))) ++next;
        if (next >= lines.size()) return finish({});
        const QString line = lines[next].trimmed();
        bool pronta = false;
        try {
            pronta = step(line, false);
        } catch (const std::exception& e) {
            return finish(QStringLiteral("%1: %2").arg(line, QString::fromUtf8(e.what())));
        }
        // The same line is probed again on the next tick, with no limit on the tries.
        if (!pronta) return;
        // Advanced before the action runs, so ticks inside a modal loop go on to the following
        // line.
        ++next;
        // The action may open a modal window: it runs from a timer of its own so this one keeps
        // ticking inside the modal loop.
        busy = true;
        QTimer::singleShot(0, [this, line] {
            // Cleared before acting, otherwise those nested ticks would return at once and nothing
            // could drive the modal window.
            busy = false;
            try {
                step(line, true);
                // For an action that opens a modal window this is reached after the window closes,
                // so later lines may be reported first.
                say(QStringLiteral("script: ") + line);
            } catch (const std::exception& e) {
                finish(QStringLiteral("%1: %2").arg(line, QString::fromUtf8(e.what())));
            }
        });
    }
};

} // namespace

void runScript(const QString& path, const std::function<void(const QString&)>& say,
               const std::function<void(const QString&)>& done)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return done(QStringLiteral("cannot read ") + path);
    // Static because the run continues from timers after this function has returned.
    static std::unique_ptr<Runner> runner;
    runner = std::make_unique<Runner>();
    runner->lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    runner->say = say;
    runner->done = done;
    runner->timer = new QTimer(QCoreApplication::instance());
    QObject::connect(runner->timer, &QTimer::timeout, [] { runner->tick(); });
    runner->timer->start(100);
}

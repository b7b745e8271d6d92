#pragma once
// Closes the modal windows that open while a test step runs, remembering what they were.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace quaro::test {

struct SeenModal {
    QString className;
    QString title;
};

class ModalWatcher {
public:
    // inspect runs on each modal window before it is closed.
    explicit ModalWatcher(std::function<void(QWidget*)> inspect = {}) : m_inspect(std::move(inspect))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible()) return;
            seen.append({QString::fromLatin1(w->metaObject()->className()), w->windowTitle()});
            if (m_inspect) m_inspect(w);
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            else w->close();
        });
        m_timer.start();
    }
    QList<SeenModal> seen;

private:
    QTimer m_timer;
    std::function<void(QWidget*)> m_inspect;
};

} // namespace quaro::test

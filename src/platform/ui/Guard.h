#pragma once
// The one exception guard. Every slot a widget signal reaches, and every event handler
// that runs module code, goes through guard(): the silent abort ends the action quietly,
// any other exception goes to the installed handler (the error dialog once the host
// synchronised the module). No exception crosses the Qt event loop.
#include "platform/ui/Dialogs.h"

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <utility>

namespace quaro::ui {

// Silent abort: a refusal already told the user why; the rest of the action must not run.
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] void Abort();

// Refusals: show one box, then abort silently.
[[noreturn]] void recusaInforma(const QString& text, const QString& caption = {});
[[noreturn]] void recusaAvisa(const QString& text, const QString& caption = {});
[[noreturn]] void recusaErro(const QString& text, const QString& caption = {});

// Handler of every exception that escapes a guarded action (sender may be null).
using ExceptionHandler = std::function<void(QObject* sender, const std::exception& error)>;
// Installs a handler; an empty one restores the default (an error box with the text).
void setExceptionHandler(ExceptionHandler handler);
bool hasCustomExceptionHandler();

// Routes the current exception (call from inside a catch block).
void handleCurrentException(QObject* sender) noexcept;

template <class F>
void guard(QObject* sender, F&& action) noexcept
{
    try {
        std::forward<F>(action)();
    } catch (...) {
        handleCurrentException(sender);
    }
}

// connect() whose slot runs inside the guard.
template <class Sender, class Signal, class F>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, QObject* context, F slot)
{
    return QObject::connect(sender, signal, context, [sender, slot = std::move(slot)](auto&&... args) {
        guard(sender, [&] { slot(std::forward<decltype(args)>(args)...); });
    });
}

// Shows the wait cursor while long database work runs; restores it also on failure.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace quaro::ui

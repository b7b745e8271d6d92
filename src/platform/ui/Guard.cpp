/*
 * Turns an exception caught at the edge of a user action into either silence or an error report.
 * guard() calls handleCurrentException() from its catch block, where EAbort ends quietly and
 * anything else goes to the handler held by installed(), or to defaultHandler() when that one is
 * empty. The refusal helpers show their box first and then throw EAbort, so the user is not told
 * twice.
 */
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QCursor>
#include <stdexcept>

namespace quaro::ui {

namespace {
ExceptionHandler& installed()
{
    static ExceptionHandler h;
    return h;
}

void defaultHandler(QObject*, const std::exception& e)
{
    erro(QString::fromUtf8(e.what()));
}
} // namespace

void Abort() { throw EAbort(); }

void recusaInforma(const QString& text, const QString& caption) { informa(text, caption); Abort(); }
void recusaAvisa(const QString& text, const QString& caption) { avisa(text, caption); Abort(); }
void recusaErro(const QString& text, const QString& caption) { erro(text, caption); Abort(); }

void setExceptionHandler(ExceptionHandler handler) { installed() = std::move(handler); }
bool hasCustomExceptionHandler() { return static_cast<bool>(installed()); }

void handleCurrentException(QObject* sender) noexcept
{
    QString original;
    try {
        try {
            // Rethrows the exception being handled to recover its type; with none active, this
            // would end in std::terminate.
            throw;
        } catch (const EAbort&) {
            return;
        } catch (const std::exception& e) {
            // Copied now because e is gone by the time the last-resort box needs the text.
            original = QString::fromUtf8(e.what());
            if (installed()) installed()(sender, e);
            else defaultHandler(sender, e);
        } catch (...) {
            const std::runtime_error unknown("Erro desconhecido.");
            original = QString::fromUtf8(unknown.what());
            if (installed()) installed()(sender, unknown);
            else defaultHandler(sender, unknown);
        }
    } catch (const EAbort&) {
    } catch (...) {
        // The handler itself failed (the error dialog could not be shown): the plain box shows
        // the error that happened, not the handler's failure, and nothing escapes into the
        // event loop.
        try {
            erro(original);
        } catch (...) {
        }
    }
}

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

} // namespace quaro::ui

#pragma once
// The one seam through which the module asks the user anything: message boxes,
// confirmations and input boxes. The real implementation uses QMessageBox and
// QInputDialog; tests install a scripted one that records what was asked.
#include <QString>
#include <memory>
#include <optional>

class QWidget;

namespace quaro::ui {

enum class MsgKind { Information, Warning, Error };
enum class Answer { Ok, Yes, No, Cancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A box with a single OK button.
    virtual void message(MsgKind kind, const QString& text, const QString& caption) = 0;
    // Yes/No confirmation; true for Yes.
    virtual bool confirm(const QString& text, const QString& caption) = 0;
    // Yes/No/Cancel question.
    virtual Answer question(const QString& text, const QString& caption) = 0;
    // A box with a single OK button whose technical text (`details`) is shown on demand. The
    // default shows the text alone.
    virtual void messageWithDetails(MsgKind kind, const QString& text, const QString& details, const QString& caption)
    {
        (void)details;
        message(kind, text, caption);
    }
    // Input box; nullopt when cancelled.
    virtual std::optional<QString> input(const QString& caption, const QString& prompt,
                                         const QString& value) = 0;
};

// The installed implementation (QMessageBox-based until another is installed).
Dialogs& dialogs();
// Installs a new implementation and returns the previous one (nullptr restores the default).
std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> d);

// Shorthands used throughout the module; the caption is the application's by default.
void informa(const QString& text, const QString& caption = {});
void avisa(const QString& text, const QString& caption = {});
void erro(const QString& text, const QString& caption = {});
bool pergunta(const QString& text, const QString& caption = {});

} // namespace quaro::ui

/*
 * Asks and informs the user through Qt message and input boxes, behind a Dialogs object that can
 * be replaced. The shorthands at the end go through dialogs(), which looks up the object held by
 * current() on each call, so one installed with setDialogs() serves from the next call on. The Qt
 * version is created on first use and comes back whenever null is installed. As the boxes are
 * widgets, these calls belong on the GUI thread.
 */
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace quaro::ui {

namespace {

// An open modal dialog comes before the active window, so that the new box stacks above it; with
// neither, the box has no parent.
QWidget* parentWidget()
{
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return QApplication::activeWindow();
}

QString captionOr(const QString& caption)
{
    return caption.isEmpty() ? QApplication::applicationDisplayName() : caption;
}

class QtDialogs final : public Dialogs {
public:
    void message(MsgKind kind, const QString& text, const QString& caption) override
    {
        const auto icon = kind == MsgKind::Information ? QMessageBox::Information
                        : kind == MsgKind::Warning     ? QMessageBox::Warning
                                                       : QMessageBox::Critical;
        QMessageBox box(icon, captionOr(caption), text, QMessageBox::Ok, parentWidget());
        box.exec();
    }
    void messageWithDetails(MsgKind kind, const QString& text, const QString& details, const QString& caption) override
    {
        const auto icon = kind == MsgKind::Information ? QMessageBox::Information
                        : kind == MsgKind::Warning     ? QMessageBox::Warning
                                                       : QMessageBox::Critical;
        QMessageBox box(icon, captionOr(caption), text, QMessageBox::Ok, parentWidget());
        box.setDetailedText(details);
        box.exec();
    }
    bool confirm(const QString& text, const QString& caption) override
    {
        QMessageBox box(QMessageBox::Question, captionOr(caption), text,
                        QMessageBox::Yes | QMessageBox::No, parentWidget());
        box.setDefaultButton(QMessageBox::Yes);
        // Escape or closing the box counts as No, the only button with that role.
        return box.exec() == QMessageBox::Yes;
    }
    Answer question(const QString& text, const QString& caption) override
    {
        QMessageBox box(QMessageBox::Question, captionOr(caption), text,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parentWidget());
        box.setDefaultButton(QMessageBox::Yes);
        switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No:  return Answer::No;
        // Escape and the close button end here too, through the Cancel button.
        default:               return Answer::Cancel;
        }
    }
    std::optional<QString> input(const QString& caption, const QString& prompt, const QString& value) override
    {
        bool ok = false;
        const QString v = QInputDialog::getText(parentWidget(), captionOr(caption), prompt,
                                                QLineEdit::Normal, value, &ok);
        // The flag tells a cancelled box from an accepted empty text, which is returned as an
        // empty string.
        if (!ok) return std::nullopt;
        return v;
    }
};

std::unique_ptr<Dialogs>& current()
{
    static std::unique_ptr<Dialogs> d = std::make_unique<QtDialogs>();
    return d;
}

} // namespace

Dialogs& dialogs() { return *current(); }

std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> d)
{
    // The caller now owns the former object; a reference taken earlier from dialogs() is valid
    // only while that object is kept.
    auto previous = std::move(current());
    current() = d ? std::move(d) : std::make_unique<QtDialogs>();
    return previous;
}

void informa(const QString& text, const QString& caption) { dialogs().message(MsgKind::Information, text, caption); }
void avisa(const QString& text, const QString& caption) { dialogs().message(MsgKind::Warning, text, caption); }
void erro(const QString& text, const QString& caption) { dialogs().message(MsgKind::Error, text, caption); }
bool pergunta(const QString& text, const QString& caption) { return dialogs().confirm(text, caption); }

} // namespace quaro::ui

/*
 * Lets a test run code that opens dialogs without a user. The test creates a ScopedDialogs, fills
 * the answer queues through it before the code asks anything, and reads the recorded calls
 * afterwards. Each call is recorded before its answer is taken, so a question that finds its queue
 * empty throws but still shows up as the last entry in asked.
 */
#pragma once
// Dialogs seam for tests: answers come from a script, every question is recorded.
#include "platform/ui/Dialogs.h"

#include <QList>
#include <QStringList>
#include <deque>
#include <stdexcept>

namespace quaro::test {

struct Asked {
    enum Kind { Message, Confirm, Question, Input } kind;
    ui::MsgKind msgKind = ui::MsgKind::Information;
    QString text;
    QString caption;
    QString details;   // technical text of a message that has one
};

class ScriptedDialogs final : public ui::Dialogs {
public:
    // Answers consumed in order by confirm/question/input; messages need none.
    std::deque<ui::Answer> answers;
    // Separate from answers: input() takes from this queue alone, and an entry without a value is
    // handed back as it is.
    std::deque<std::optional<QString>> inputs;
    QList<Asked> asked;

    void message(ui::MsgKind kind, const QString& text, const QString& caption) override
    {
        asked.append({Asked::Message, kind, text, caption, {}});
    }
    void messageWithDetails(ui::MsgKind kind, const QString& text, const QString& details, const QString& caption) override
    {
        asked.append({Asked::Message, kind, text, caption, details});
    }
    bool confirm(const QString& text, const QString& caption) override
    {
        asked.append({Asked::Confirm, ui::MsgKind::Information, text, caption, {}});
        // Any answer other than Yes counts as false.
        return next() == ui::Answer::Yes;
    }
    ui::Answer question(const QString& text, const QString& caption) override
    {
        asked.append({Asked::Question, ui::MsgKind::Information, text, caption, {}});
        return next();
    }
    std::optional<QString> input(const QString& caption, const QString& prompt, const QString&) override
    {
        asked.append({Asked::Input, ui::MsgKind::Information, prompt, caption, {}});
        if (inputs.empty()) throw std::logic_error("ScriptedDialogs: unexpected input box: " + prompt.toStdString());
        auto v = inputs.front();
        inputs.pop_front();
        return v;
    }

    QStringList texts() const
    {
        QStringList out;
        for (const auto& a : asked) out << a.text;
        return out;
    }

private:
    ui::Answer next()
    {
        // front() on an empty deque is undefined, so a question the script did not foresee ends in
        // an exception.
        if (answers.empty()) throw std::logic_error("ScriptedDialogs: unexpected question");
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Installs a ScriptedDialogs for the lifetime of this object.
class ScopedDialogs {
public:
    ScopedDialogs()
    {
        auto d = std::make_unique<ScriptedDialogs>();
        // Taken before the move empties d; the pointer is valid only while the installed object
        // lives.
        m_d = d.get();
        m_previous = ui::setDialogs(std::move(d));
    }
    // Puts the earlier dialogs back, so nested scopes must end in reverse order of creation.
    ~ScopedDialogs() { ui::setDialogs(std::move(m_previous)); }
    ScriptedDialogs* operator->() const { return m_d; }
    ScriptedDialogs& operator*() const { return *m_d; }

private:
    ScriptedDialogs* m_d;
    std::unique_ptr<ui::Dialogs> m_previous;
};

} // namespace quaro::test

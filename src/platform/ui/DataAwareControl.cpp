#include "platform/ui/DataAwareControl.h"

#include "platform/db/SqlComposicao.h"
#include "platform/ui/CoresSistema.h"
#include "platform/ui/Guard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPalette>
#include <QTimer>

namespace quaro::ui {

namespace {
// A field typed into, whose background tells whether it can be.
bool ehCampoDeTexto(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}
} // namespace

// Turns the application's focus changes into enter/exit of data-aware controls. Moving the
// focus to another window (a message box, another form) is not leaving: the control keeps its
// pending change and gets the focus back when the window is active again.
//
// It lives on the application object, which belongs to the host: the module removes it before it
// is unloaded (release()), or a later focus change or the host's teardown would call unloaded code.
class FocusWatcher : public QObject {
public:
    static void ensure()
    {
        if (!instance() && qApp) instance() = new FocusWatcher(qApp);
    }
    static void release() { delete instance().data(); }

private:
    static QPointer<FocusWatcher>& instance()
    {
        static QPointer<FocusWatcher> watcher;
        return watcher;
    }

    explicit FocusWatcher(QObject* parent) : QObject(parent)
    {
        setObjectName(QStringLiteral("quaro_focus_watcher"));
        connect(qApp, &QApplication::focusChanged, this, &FocusWatcher::changed);
    }

    void changed(QWidget* old, QWidget* now)
    {
        DataAwareControl* from = DataAwareControl::of(old);
        DataAwareControl* to = DataAwareControl::of(now);
        if (from == to) return;
        // A null "now" in the active window is a plain clearFocus(); in an inactive one, the
        // application lost the activation.
        const bool leaving = old && (now ? now->window() == old->window()
                                         : old->window() == QApplication::activeWindow());
        if (from && from->m_focused && leaving) from->focusLeft();
        if (to && !to->m_focused) to->focusEntered();
    }
};

DataAwareControl::DataAwareControl(QWidget* self) : m_self(self), m_link(new FieldDataLink(self))
{
    FocusWatcher::ensure();
    QObject::connect(m_link, &FieldDataLink::refreshNeeded, self, [this] { load(); });
    QObject::connect(m_link, &FieldDataLink::updateRecordRequested, self, [this] {
        if (m_modified) updateRecord();
    });
}

DataAwareControl::~DataAwareControl() = default;

void DataAwareControl::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    applyReadOnly(readOnly);
    // Tab passes over a read-only field (a click still reaches it, to read or copy the text), and
    // a text field shows that it cannot be typed into.
    if (readOnly && !m_focusPolicyKept && (m_self->focusPolicy() & Qt::TabFocus)) {
        m_focusPolicy = m_self->focusPolicy();
        m_focusPolicyKept = true;
        m_self->setFocusPolicy(Qt::ClickFocus);
    } else if (!readOnly && m_focusPolicyKept) {
        m_focusPolicyKept = false;
        m_self->setFocusPolicy(m_focusPolicy);
    }
    applyColor(m_color);
}

void DataAwareControl::setColor(const QColor& color)
{
    m_color = color;
    applyColor(color);
}

void DataAwareControl::applyColor(const QColor& color)
{
    if (!color.isValid() && m_readOnly && ehCampoDeTexto(m_self)) {
        applyColor(corSistema(CorSistema::clBtnFace));
        return;
    }
    if (!color.isValid()) {
        m_self->setPalette(QPalette());
        m_self->setAutoFillBackground(false);
        return;
    }
    QPalette pal = m_self->palette();
    pal.setColor(QPalette::Base, color);
    pal.setColor(QPalette::Window, color);
    m_self->setPalette(pal);
    m_self->setAutoFillBackground(true);
}

void DataAwareControl::load()
{
    m_loading = true;
    try {
        loadFromField(m_link->field());
    } catch (...) {
        m_loading = false;
        throw;
    }
    m_loading = false;
    m_modified = false;
}

void DataAwareControl::reset() { load(); }

bool DataAwareControl::beginUserChange()
{
    if (m_readOnly) return false;
    bool ok = false;
    guard(m_self, [&] { ok = m_link->edit(); });
    return ok;
}

void DataAwareControl::markModified()
{
    if (m_loading) return;
    m_modified = true;
    if (m_focused) m_exitPending = true;
}

void DataAwareControl::valueShown()
{
    if (onChange) guard(m_self, [&] { onChange(); });
}

void DataAwareControl::updateRecord()
{
    if (!m_modified) return;
    const QVariant v = valueToWrite();
    // A NUL (pasted) cannot be stored: said while the user is still in the control, not by the
    // statement at the save.
    if (v.typeId() == QMetaType::QString && v.toString().contains(QChar(0)))
        recusaErro(quaro::db::sql::mensagemTextoComNulo());
    m_link->write(v);
    m_modified = false;
    // The field may store the value in another form (trimmed, rounded): show what it holds.
    load();
}

void DataAwareControl::writeNow()
{
    bool ok = false;
    guard(m_self, [&] {
        updateRecord();
        ok = true;
    });
    if (!ok) load();
}

void DataAwareControl::commitEdit()
{
    // The check stays pending until it passed: after a refusal, leaving the control (changed or
    // not) or saving again runs it again.
    m_exitPending = true;
    updateRecord();
    if (onExit) onExit();
    m_exitPending = false;
}

void DataAwareControl::focusEntered()
{
    m_focused = true;
    m_exitPending = true;
    if (m_returning) { m_returning = false; return; }   // focus given back after a refusal
    if (onEnter) guard(m_self, [&] { onEnter(); });
}

void DataAwareControl::focusLeft()
{
    m_focused = false;
    bool ok = false;
    guard(m_self, [&] {
        updateRecord();
        if (m_exitPending) {
            if (onExit) onExit();
            m_exitPending = false;
        }
        ok = true;
    });
    if (!ok) {
        // The value or the exit check was refused: the user corrects it where it was typed.
        m_exitPending = true;
        m_returning = true;
        QPointer<QWidget> self = m_self;
        QTimer::singleShot(0, m_self, [self] {
            if (self && self->isVisible() && self->isEnabled()) self->setFocus(Qt::OtherFocusReason);
        });
    }
}

void DataAwareControl::releaseFocusWatcher() { FocusWatcher::release(); }

DataAwareControl* DataAwareControl::of(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* c = dynamic_cast<DataAwareControl*>(w)) return c;
    return nullptr;
}

DataAwareControl* DataAwareControl::focused(QWidget* window)
{
    QWidget* f = QApplication::focusWidget();
    if (!f && window) f = window->focusWidget();
    if (window && f && f->window() != window->window()) f = window->focusWidget();
    return of(f);
}

bool DataAwareControl::commitFocused(QWidget* window)
{
    DataAwareControl* c = focused(window);
    if (!c) return false;
    c->commitEdit();
    return true;
}

} // namespace quaro::ui

#pragma once
// What every data-aware control shares: the binding to a field through a data source, the
// pending user change and when it is written, the enter/exit/change hooks, read-only and colour.
//
// A control shows its field's value whenever the record or the field changes. A user change
// puts a browsing dataset into edit state (AutoEdit) and stays pending until the focus leaves
// the control (text controls) or is written at once (check box, combos, radio group). The exit
// hook runs after the write. commitEdit() does the same for the control that still holds the
// focus when a form saves: the hook runs then, and the focus change that follows does not run
// it a second time unless the user changed the value again. A hook that refused stays pending:
// it runs again at the next exit or save until it passes.
//
// The class is not a QObject, so each control can derive from the Qt widget it extends and
// from this. Enabled and visible are the widget's own setEnabled/setVisible.
#include "platform/ui/DataSource.h"

#include <QColor>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <functional>

namespace quaro::ui {

class DataAwareControl {
public:
    explicit DataAwareControl(QWidget* self);
    virtual ~DataAwareControl();
    DataAwareControl(const DataAwareControl&) = delete;
    DataAwareControl& operator=(const DataAwareControl&) = delete;

    QWidget* widget() const { return m_self; }

    // Binding.
    DataSource* dataSource() const { return m_link->dataSource(); }
    void setDataSource(DataSource* source) { m_link->setDataSource(source); }
    QString dataField() const { return m_link->fieldName(); }
    void setDataField(const QString& name) { m_link->setFieldName(name); }
    void bind(DataSource* source, const QString& field) { setDataSource(source); setDataField(field); }
    FieldDataLink& dataLink() const { return *m_link; }
    quaro::db::Field* field() const { return m_link->field(); }

    // The user may not change the value (the value is still shown and a click still focuses the
    // control, but Tab passes over it; a text field without a colour of its own takes the button
    // face).
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    // Background colour; an invalid colour gives back the style's own.
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    // Hooks. Reached from the UI they run inside the guard; a refusal (EAbort) in the exit hook
    // after a focus change gives the focus back to the control.
    std::function<void()> onEnter;
    // Focus left (or commitEdit ran), after the pending change was written into the field.
    std::function<void()> onExit;
    // The shown value changed, by the user or because the field or the record changed (for check
    // boxes and radio groups this is the old "click" event).
    std::function<void()> onChange;

    // The shown value was changed (by the user or by code) and is not written yet.
    bool modified() const { return m_modified; }
    // Writes the pending change into the field (no exit hook). Throws what the field refuses.
    void updateRecord();
    // Writes the pending change and runs the exit hook once (see above). Throws on refusal.
    void commitEdit();
    // Shows the field's value again, dropping a pending change.
    void reset();
    bool hasFocusInside() const { return m_focused; }

    // The data-aware control that is w or holds w (a combo's line edit, a radio button...).
    static DataAwareControl* of(QWidget* w);
    // The data-aware control holding the application's focus (inside window when given).
    static DataAwareControl* focused(QWidget* window = nullptr);
    // commitEdit() of the focused data-aware control of window; false when there is none.
    static bool commitFocused(QWidget* window = nullptr);
    // Removes the application-wide focus watcher (the next control created installs it again).
    // The module calls it before it is unloaded from the host's process.
    static void releaseFocusWatcher();

protected:
    // Show the field's value (field null: no data, show empty).
    virtual void loadFromField(quaro::db::Field* field) = 0;
    // The value to write for the pending change. Throws (after telling the user) when the
    // shown text is not a valid value.
    virtual QVariant valueToWrite() const = 0;
    virtual void applyReadOnly(bool readOnly) = 0;
    // Default: palette Base and Window with an automatically filled background.
    virtual void applyColor(const QColor& color);

    // Before a user change: puts the dataset into edit state (AutoEdit). False: refuse the change.
    // Runs inside the guard; never throws.
    bool beginUserChange();
    // The shown value changed by the user or by code; it must be written later.
    void markModified();
    // For controls that write at once (check box, combos, radio group): write now, inside the guard;
    // on refusal the field's value is shown again.
    void writeNow();
    // Subclasses call this when the shown value changed (runs onChange, guarded).
    void valueShown();
    // True while loadFromField runs (changes then are not the user's).
    bool loading() const { return m_loading; }

private:
    friend class FocusWatcher;
    void load();
    void focusEntered();
    void focusLeft();

    QWidget* m_self;
    FieldDataLink* m_link;   // child of the widget
    QColor m_color;
    bool m_readOnly = false;
    Qt::FocusPolicy m_focusPolicy = Qt::StrongFocus;   // the policy while editable
    bool m_focusPolicyKept = false;                    // read-only took the Tab stop away
    bool m_modified = false;
    bool m_loading = false;
    bool m_focused = false;
    bool m_exitPending = false;
    bool m_returning = false;
};

} // namespace quaro::ui

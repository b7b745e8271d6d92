#pragma once
// Read-only text bound to a field (descriptions next to coded fields): shows the field's
// display text, never writes.
#include "platform/ui/DataAwareControl.h"

#include <QLabel>

namespace quaro::ui {

class DBText : public QLabel, public DataAwareControl {
    Q_OBJECT
public:
    explicit DBText(QWidget* parent = nullptr);

    // What is shown while the field is empty (a job not scheduled yet, say), instead of nothing.
    QString emptyText() const { return m_emptyText; }
    void setEmptyText(const QString& text);
    // The field's own text (empty while the empty text is shown).
    QString fieldText() const { return m_fieldText; }

protected:
    void loadFromField(quaro::db::Field* field) override;
    QVariant valueToWrite() const override;
    void applyReadOnly(bool) override {}

private:
    QString m_emptyText, m_fieldText;
};

} // namespace quaro::ui

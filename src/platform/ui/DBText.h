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

protected:
    void loadFromField(quaro::db::Field* field) override;
    QVariant valueToWrite() const override;
    void applyReadOnly(bool) override {}
};

} // namespace quaro::ui

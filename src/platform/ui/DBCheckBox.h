#pragma once
// Check box bound to a flag field: ticked stores ValueChecked ("1"), unticked ValueUnchecked
// ("0"); a value that is neither (or NULL) shows unticked. A click writes at once. onChange is
// the old click event: it runs on the user's click and whenever the shown state changes
// because the field or the record changed.
#include "platform/ui/DataAwareControl.h"

#include <QCheckBox>

namespace quaro::ui {

class DBCheckBox : public QCheckBox, public DataAwareControl {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    explicit DBCheckBox(const QString& text, QWidget* parent = nullptr);

    QString valueChecked() const { return m_valueChecked; }
    void setValueChecked(const QString& v) { m_valueChecked = v; reset(); }
    QString valueUnchecked() const { return m_valueUnchecked; }
    void setValueUnchecked(const QString& v) { m_valueUnchecked = v; reset(); }

    using DataAwareControl::setReadOnly;

protected:
    void loadFromField(quaro::db::Field* field) override;
    QVariant valueToWrite() const override;
    void applyReadOnly(bool) override {}
    void applyColor(const QColor& color) override;
    void nextCheckState() override;

private:
    void init();
    bool m_userClick = false;
    QString m_valueChecked = QStringLiteral("1");
    QString m_valueUnchecked = QStringLiteral("0");
};

} // namespace quaro::ui

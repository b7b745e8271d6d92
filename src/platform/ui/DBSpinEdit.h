#pragma once
// Whole numbers in a range, bound to a field; writes when the focus leaves. A NULL field shows
// an empty box and stays NULL until the user changes the number.
#include "platform/ui/DataAwareControl.h"

#include <QSpinBox>

namespace quaro::ui {

class DBSpinEdit : public QSpinBox, public DataAwareControl {
    Q_OBJECT
public:
    explicit DBSpinEdit(QWidget* parent = nullptr);

    using DataAwareControl::setReadOnly;
    bool isReadOnly() const { return DataAwareControl::readOnly(); }

protected:
    void loadFromField(quaro::db::Field* field) override;
    QVariant valueToWrite() const override;
    void applyReadOnly(bool readOnly) override { QSpinBox::setReadOnly(readOnly); }
    void stepBy(int steps) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    QString textFromValue(int value) const override;

private:
    // What was typed or pasted is no number of the range: the user is told, once per visit.
    void entradaRecusada();
    bool m_null = false;
    bool m_naTecla = false, m_recusadaNaTecla = false, m_recusaAvisada = false, m_carregando = false;
};

} // namespace quaro::ui

#pragma once
// Multi-line text bound to a field, with an optional maximum length; writes when the focus leaves.
// Tab moves the focus (the text takes no tabs); Enter starts a new line.
#include "platform/ui/DataAwareControl.h"

#include <QPlainTextEdit>

namespace quaro::ui {

class DBMemo : public QPlainTextEdit, public DataAwareControl {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = qMax(0, length); }   // 0 = no limit
    QString text() const { return toPlainText(); }
    void setText(const QString& text) { setPlainText(text); }

    using DataAwareControl::setReadOnly;
    bool isReadOnly() const { return DataAwareControl::readOnly(); }

protected:
    void loadFromField(quaro::db::Field* field) override;
    QVariant valueToWrite() const override;
    void applyReadOnly(bool readOnly) override { QPlainTextEdit::setReadOnly(readOnly); }
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    void enforceMaxLength();
    void avisaLimite();   // what was typed or pasted past the limit was dropped
    int m_maxLength = 0;
    bool m_trimming = false;
    bool m_limiteAvisado = false;
};

} // namespace quaro::ui

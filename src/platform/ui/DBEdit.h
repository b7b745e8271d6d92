#pragma once
// Text-line controls bound to a field: DBEdit (text), DBNumEdit (whole or fixed-decimal numbers
// typed as digits), DBDateEdit (dd/mm/yyyy, may stay empty) and DBTimeEdit ("HH:MM" mask).
// All write when the focus leaves them (or through commitEdit/DataSource::updateRecord).
#include "platform/ui/DataAwareControl.h"

#include <QLineEdit>

namespace quaro::ui {

class DBEdit : public QLineEdit, public DataAwareControl {
    Q_OBJECT
public:
    enum class CharCase { Normal, Upper, Lower };

    explicit DBEdit(QWidget* parent = nullptr);

    CharCase charCase() const { return m_charCase; }
    void setCharCase(CharCase c);
    // 0 = no limit of our own: the field's size (a varchar(n) column takes n characters), if any.
    void setMaxLength(int length);

    using DataAwareControl::setReadOnly;
    bool isReadOnly() const { return DataAwareControl::readOnly(); }

protected:
    void loadFromField(quaro::db::Field* field) override;
    QVariant valueToWrite() const override;
    void applyReadOnly(bool readOnly) override { QLineEdit::setReadOnly(readOnly); }
    void applyColor(const QColor& color) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    // The text a field value is shown as; the text typed is written back through the field.
    virtual QString textFor(quaro::db::Field& field) const { return field.displayText(); }

private:
    void aplicaLimite(quaro::db::Field* field);
    // What was typed or pasted did not all go in (the length limit, the digits of a number, the
    // mask): the user is told why, once per visit to the control.
    void entradaRecusada();
    CharCase m_charCase = CharCase::Normal;
    int m_maxLength = 0;
    bool m_naTecla = false, m_recusadaNaTecla = false, m_recusaAvisada = false, m_carregando = false;
};

// Numbers typed as digits (like TDBNumEdit): only digits, and a decimal comma when decimals > 0;
// no thousands separators; empty writes NULL. The number is written when the focus leaves.
class DBNumEdit : public DBEdit {
    Q_OBJECT
public:
    explicit DBNumEdit(QWidget* parent = nullptr);
    int decimals() const { return m_decimals; }
    void setDecimals(int decimals);

protected:
    QString textFor(quaro::db::Field& field) const override;
    QVariant valueToWrite() const override;

private:
    void updateValidator();
    int m_decimals = 0;
};

// A date typed as dd/mm/yyyy; an empty edit writes NULL; an impossible date is refused with a
// message and the focus stays in the edit.
class DBDateEdit : public DBEdit {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent = nullptr);
    QDate date() const;   // invalid when empty or not a date

protected:
    QString textFor(quaro::db::Field& field) const override;
    QVariant valueToWrite() const override;
};

// A time of day typed in the "HH:MM" mask (optional first hour digit, colon kept). A time is
// written complete or not at all: half a time ("08:") is refused with a message.
// Text storage writes "HH:MM" (an untouched mask is ":", which is how an empty time is recognised
// by the checks on save, unless emptyAsNull). DayFraction storage reads and writes a number of
// days (hours/24 + minutes/1440, no range check, empty = NULL).
class DBTimeEdit : public DBEdit {
    Q_OBJECT
public:
    enum class Storage { Text, DayFraction };
    explicit DBTimeEdit(QWidget* parent = nullptr);

    Storage storage() const { return m_storage; }
    void setStorage(Storage s) { m_storage = s; reset(); }
    bool emptyAsNull() const { return m_emptyAsNull; }
    void setEmptyAsNull(bool on) { m_emptyAsNull = on; }
    // The mask is empty (only the colon).
    bool isEmptyTime() const { return text().trimmed() == QLatin1String(":"); }
    // Hours and both minute digits typed; anything else but the empty mask is refused when written.
    bool isCompleteTime() const;
    // The time typed as "HH:MM" (the hour zero-padded); empty unless complete.
    QString timeText() const;

    static QString fractionToText(double days);   // "HH:MM", hours may exceed 23
    // "HH:MM" -> days; ok false when the text holds no number on either side.
    static double textToFraction(const QString& text, bool* ok);

protected:
    QString textFor(quaro::db::Field& field) const override;
    QVariant valueToWrite() const override;

private:
    Storage m_storage = Storage::Text;
    bool m_emptyAsNull = false;
};

} // namespace quaro::ui

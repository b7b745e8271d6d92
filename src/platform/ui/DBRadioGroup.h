#pragma once
// Radio group bound to a code field: item i stores values[i] (its index as text when no values
// are given). A click writes at once. onChange is the old click event: it runs on the user's
// click and whenever the chosen item changes because the field or the record changed.
#include "platform/ui/DataAwareControl.h"

#include <QGroupBox>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace quaro::ui {

class DBRadioGroup : public QGroupBox, public DataAwareControl {
    Q_OBJECT
public:
    explicit DBRadioGroup(const QString& caption = {}, QWidget* parent = nullptr);
    // For pages declared in Designer (uic creates promoted widgets with their parent only).
    explicit DBRadioGroup(QWidget* parent) : DBRadioGroup(QString(), parent) {}

    void setItems(const QStringList& texts, const QStringList& values = {});
    QStringList items() const;
    QStringList values() const { return m_values; }
    void setColumns(int columns);
    int columns() const { return m_columns; }

    // -1 = none chosen. Setting it by code writes the field only while the dataset is editing.
    int itemIndex() const;
    void setItemIndex(int index);
    QString value() const;   // the chosen item's value, empty when none
    QRadioButton* button(int index) const;

    using DataAwareControl::setReadOnly;

protected:
    void loadFromField(quaro::db::Field* field) override;
    QVariant valueToWrite() const override;
    void applyReadOnly(bool) override {}

private:
    friend class DBRadioButton;
    void showIndex(int index);
    void chosen(int index, bool byUser);
    QButtonGroup* m_group;
    QGridLayout* m_layout;
    QList<QRadioButton*> m_buttons;
    QStringList m_values;
    int m_columns = 1;
    int m_shown = -1;
};

} // namespace quaro::ui

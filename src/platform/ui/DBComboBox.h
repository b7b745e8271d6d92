#pragma once
// Drop-down lists bound to a field. DBComboBox has fixed items: each shown text stores its value
// (the text itself when no values are given). DBLookupComboBox takes its items from another
// dataset: the list field is shown, the key field is stored. Both write as soon as an item is
// chosen; a stored value that no item has shows no item.
#include "platform/ui/DataAwareControl.h"

#include <QComboBox>
#include <QPointer>

namespace quaro::ui {

class DBComboBox : public QComboBox, public DataAwareControl {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);

    // Texts shown and the values stored (same count; empty values = store the text).
    void setItems(const QStringList& texts, const QVariantList& values = {});
    QVariant itemValue(int index) const;
    int indexOfValue(const QVariant& value) const;
    // The value of the chosen item (null when none).
    QVariant value() const { return itemValue(currentIndex()); }

    using DataAwareControl::setReadOnly;

protected:
    void loadFromField(quaro::db::Field* field) override;
    QVariant valueToWrite() const override;
    void applyReadOnly(bool) override {}
    void showPopup() override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

    QVariantList m_values;
};

class DBLookupComboBox : public DBComboBox {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);

    // The list comes from listSource (rows read when it opens or changes).
    void setListSource(quaro::db::Query* listSource, const QString& keyField, const QString& listField);
    quaro::db::Query* listSource() const { return m_list; }
    QString keyField() const { return m_keyField; }
    QString listField() const { return m_listField; }
    // Reads the list again from the list dataset.
    void reloadList();

private:
    QPointer<quaro::db::Query> m_list;
    QString m_keyField, m_listField;
    QList<QMetaObject::Connection> m_listLinks;
};

} // namespace quaro::ui

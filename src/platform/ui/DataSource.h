#pragma once
// Data source (DS_ objects): the link between one dataset and the controls bound to it.
//
// Bound controls never talk to the dataset directly: they learn through the source when the
// record or a field changed (to show the new value) and ask it to put the dataset into edit
// state when the user starts typing (AutoEdit). FieldDataLink is the per-control half of that
// link: it knows the field name and does the reading, the "may I edit" question and the write.
#include "platform/db/Query.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>

namespace quaro::ui {

class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(quaro::db::Query* dataSet = nullptr, QObject* parent = nullptr);

    quaro::db::Query* dataSet() const { return m_dataSet; }
    void setDataSet(quaro::db::Query* dataSet);

    // Typing into a bound control puts a browsing dataset into edit state (default on).
    bool autoEdit() const { return m_autoEdit; }
    void setAutoEdit(bool on) { m_autoEdit = on; }
    // A disabled source shows nothing in its controls and lets them write nothing.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);

    quaro::db::Query::State state() const;
    bool active() const { return state() != quaro::db::Query::State::Inactive; }
    bool editing() const;   // edit or insert state

    // Puts the dataset into edit state when it browses a row (only when AutoEdit is on, unless
    // force). Returns whether the dataset is now in edit or insert state.
    bool edit(bool force = false);

    // The field when the dataset is open and has it; null otherwise.
    quaro::db::Field* findField(const QString& name) const;

    // Makes every bound control write what the user changed and has not written yet (a post
    // must see the text of the edit that still has the focus). Does nothing unless editing.
    void updateRecord();

    // Events (like the old OnDataChange/OnStateChange); field is null when the whole record changed.
    std::function<void(DataSource&, quaro::db::Field*)> onDataChange;
    std::function<void(DataSource&)> onStateChange;

signals:
    // A value of the current record changed (field = position), or, with field == -1, the whole
    // record did (scroll, open, close, post, cancel, reset, another dataset).
    void dataChanged(int field);
    void stateChanged(quaro::db::Query::State state);
    void updateRecordRequested();

private:
    void connectDataSet();
    void announce(int field);
    QPointer<quaro::db::Query> m_dataSet;
    bool m_autoEdit = true;
    bool m_enabled = true;
    QList<QMetaObject::Connection> m_links;
};

// One control's link to one field of a data source.
class FieldDataLink : public QObject {
    Q_OBJECT
public:
    explicit FieldDataLink(QObject* parent = nullptr);

    DataSource* dataSource() const { return m_source; }
    void setDataSource(DataSource* source);
    const QString& fieldName() const { return m_fieldName; }
    void setFieldName(const QString& name);

    // The bound field, or null (no source, closed dataset, unknown name).
    quaro::db::Field* field() const;
    // Editing is possible at all: field present, writable, dataset open, source enabled.
    bool canModify() const;
    bool editing() const { return m_source && m_source->editing(); }
    // Before a user change: puts the dataset in edit state through AutoEdit. False = refuse the change.
    bool edit();
    // Writes the value unless it equals what the field holds already (so nothing gets dirty
    // when the user typed the stored value back); puts a browsing dataset into edit state first.
    // Returns whether a write happened. Throws when the dataset refuses the write.
    bool write(const QVariant& value);

signals:
    // The control must show the field's value again (record moved, field written, rebinding).
    void refreshNeeded();
    void stateChanged();
    // The source asks for pending user changes (DataSource::updateRecord).
    void updateRecordRequested();

private:
    void relink();
    QPointer<DataSource> m_source;
    QString m_fieldName;
    QList<QMetaObject::Connection> m_links;
};

// Two values mean the same content for a field (nulls equal only nulls; texts compared as the
// field would store them).
bool sameFieldValue(const quaro::db::Field& field, const QVariant& a, const QVariant& b);

} // namespace quaro::ui

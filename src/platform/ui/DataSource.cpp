/*
 * Relays the changes of one dataset to the controls bound to it and carries their writes back.
 * DataSource turns row moves, opening, closing and resets into dataChanged(-1) and one field's
 * change into dataChanged(index); FieldDataLink narrows these to refreshNeeded for its own field.
 * A write runs the other way: the link finds the field, asks the source for edit state and then
 * sets the value. Both classes keep their connections in m_links, so a switch to another dataset
 * or source can cut the former ones first.
 */
#include "platform/ui/DataSource.h"
#include "platform/db/Values.h"

#include <cmath>

namespace quaro::ui {

using quaro::db::DataType;
using quaro::db::Field;
using quaro::db::Query;

DataSource::DataSource(Query* dataSet, QObject* parent) : QObject(parent)
{
    // A null dataSet equals the initial pointer and returns early; with a real one the signals go
    // out before anyone can have connected.
    setDataSet(dataSet);
}

void DataSource::setDataSet(Query* dataSet)
{
    if (m_dataSet == dataSet) return;
    // The handlers capture only this, so a connection left from the former dataset would be
    // announced as if it came from the new one.
    for (const auto& c : m_links) disconnect(c);
    m_links.clear();
    m_dataSet = dataSet;
    connectDataSet();
    announce(-1);
    emit stateChanged(state());
    if (onStateChange) onStateChange(*this);
}

void DataSource::setEnabled(bool on)
{
    if (m_enabled == on) return;
    m_enabled = on;
    // Disabling makes FieldDataLink::field() return null, so this reload is what blanks the
    // controls; enabling fills them again the same way.
    announce(-1);
}

void DataSource::connectDataSet()
{
    if (!m_dataSet) return;
    Query* q = m_dataSet;
    // State changes carry no new values (edit copies the row; cancel and post announce the
    // row), so they do not reload the controls: a control the user is typing into keeps its text.
    m_links << connect(q, &Query::stateChanged, this, [this](Query::State s) {
        emit stateChanged(s);
        if (onStateChange) onStateChange(*this);
    });
    m_links << connect(q, &Query::fieldChanged, this, [this](int field) { announce(field); });
    m_links << connect(q, &Query::currentRowChanged, this, [this](int) { announce(-1); });
    m_links << connect(q, &Query::rowDataChanged, this, [this](int row) {
        // Controls show the current record only, so a change in another row is not passed on.
        if (m_dataSet && row == m_dataSet->recNo()) announce(-1);
    });
    m_links << connect(q, &Query::opened, this, [this] { announce(-1); });
    m_links << connect(q, &Query::closed, this, [this] { announce(-1); });
    m_links << connect(q, &Query::resetDone, this, [this] { announce(-1); });
    // The QPointer is already null when destroyed is emitted, so controls that read now find no
    // field.
    m_links << connect(q, &QObject::destroyed, this, [this] { announce(-1); });
}

void DataSource::announce(int field)
{
    emit dataChanged(field);
    if (onDataChange) {
        // The callback gets null for -1, for a closed dataset and for a position past the end:
        // with 5 fields, 4 is the last that yields a field.
        Field* f = (field >= 0 && m_dataSet && m_dataSet->active() && field < m_dataSet->fieldCount())
            ? &m_dataSet->fields(field) : nullptr;
        onDataChange(*this, f);
    }
}

Query::State DataSource::state() const
{
    return m_dataSet ? m_dataSet->state() : Query::State::Inactive;
}

bool DataSource::editing() const
{
    const auto s = state();
    return s == Query::State::Edit || s == Query::State::Insert;
}

bool DataSource::edit(bool force)
{
    if (!m_dataSet || !m_enabled) return false;
    if (editing()) return true;
    // Edit state starts from Browse only; the result is then read back from the dataset, so a
    // state that did not change returns false.
    if (state() == Query::State::Browse && (m_autoEdit || force)) m_dataSet->edit();
    return editing();
}

void DataSource::updateRecord()
{
    if (editing()) emit updateRecordRequested();
}

Field* DataSource::findField(const QString& name) const
{
    if (!m_dataSet || !m_dataSet->active() || name.isEmpty()) return nullptr;
    return m_dataSet->findField(name);
}

// ---------------------------------------------------------------------------------------------

FieldDataLink::FieldDataLink(QObject* parent) : QObject(parent) {}

void FieldDataLink::setDataSource(DataSource* source)
{
    if (m_source == source) return;
    m_source = source;
    relink();
}

void FieldDataLink::setFieldName(const QString& name)
{
    if (m_fieldName == name) return;
    m_fieldName = name;
    emit refreshNeeded();
}

void FieldDataLink::relink()
{
    for (const auto& c : m_links) disconnect(c);
    m_links.clear();
    if (m_source) {
        m_links << connect(m_source, &DataSource::dataChanged, this, [this](int index) {
            // -1 refreshes whatever field is bound; otherwise the position must match, so a link
            // to field 2 ignores dataChanged(3).
            if (index < 0) { emit refreshNeeded(); return; }
            if (Field* f = field(); f && f->index() == index) emit refreshNeeded();
        });
        m_links << connect(m_source, &DataSource::stateChanged, this, [this] { emit stateChanged(); });
        m_links << connect(m_source, &DataSource::updateRecordRequested, this, [this] { emit updateRecordRequested(); });
        m_links << connect(m_source, &QObject::destroyed, this, [this] { emit refreshNeeded(); emit stateChanged(); });
    }
    // Sent even when the source is now null, so that the control drops the value and state of the
    // former one.
    emit refreshNeeded();
    emit stateChanged();
}

Field* FieldDataLink::field() const
{
    if (!m_source || !m_source->enabled()) return nullptr;
    return m_source->findField(m_fieldName);
}

bool FieldDataLink::canModify() const
{
    const Field* f = field();
    // A non-null field implies a live source, which is why m_source is used without a test of its
    // own.
    return f && !f->readOnly() && m_source->state() != Query::State::Inactive;
}

bool FieldDataLink::edit()
{
    if (!canModify()) return false;
    return m_source->edit();
}

bool FieldDataLink::write(const QVariant& value)
{
    Field* f = field();
    if (!f) return false;
    if (sameFieldValue(*f, f->value(), value)) return false;
    // A write reached without a key press (a value set by code) still needs edit state; when
    // the source may not start it (AutoEdit off, disabled), the change is dropped, not forced.
    if (!m_source->edit()) return false;
    f->setValue(value);
    return true;
}

// ---------------------------------------------------------------------------------------------

bool sameFieldValue(const Field& field, const QVariant& a, const QVariant& b)
{
    return quaro::db::sameValue(field.dataType(), a, b);
}

} // namespace quaro::ui

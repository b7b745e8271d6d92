#pragma once
// Query = dataset (stand-in for the BDE query with cached updates).
//
// The statement is a list of lines (callers rewrite lines by marker). Open() reads rows as they
// are needed through a server cursor; ExecSQL() runs a statement that returns no rows. Rows can
// be edited in place (Edit/Insert/Append/Post/Cancel/Delete); with cached updates the changes
// stay in the dataset until ApplyUpdates runs the update object's statements, and CommitUpdates
// (or CancelUpdates) clears the cache. Every change is announced with Qt signals, for controls
// and grid models.
#include "platform/db/Connection.h"
#include "platform/db/Params.h"
#include "platform/db/UpdateSQL.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

namespace quaro::db {

class Query;

// One column of the dataset; reads and writes the current row.
class Field {
public:
    const QString& fieldName() const { return m_name; }
    int index() const { return m_index; }
    DataType dataType() const { return m_type; }
    bool isBlob() const { return m_type == DataType::Blob; }
    Query& dataSet() const { return *m_query; }

    // Value in the current row (the edit buffer while editing); a null QVariant is NULL.
    QVariant value() const;
    // Value as read from the database (before any cached change), NULL for an inserted row.
    QVariant oldValue() const;
    bool isNull() const { return value().isNull(); }

    double asFloat() const;      // NULL -> 0
    qint64 asInteger() const;    // NULL -> 0; floats are rounded
    QString asString() const;    // NULL -> ""; machine text ('.' decimals, ISO date-times)
    QDateTime asDateTime() const;
    QByteArray asBlob() const;
    bool asBoolean() const;

    // Writing needs edit or insert state and a field that is not read-only (DatabaseError).
    void setValue(const QVariant& v);   // converted to the field's type
    void setAsFloat(double v) { setValue(v); }
    void setAsInteger(qint64 v) { setValue(v); }
    void setAsString(const QString& v);  // numbers accept ',' or '.' as decimal separator
    void setAsDateTime(const QDateTime& v) { setValue(v); }
    void clear() { setValue(QVariant()); }
    // The field was written since the current edit/insert began.
    bool modified() const;
    // While editing: the value differs from the value as read (an empty text is NULL, numbers
    // compare by value). An inserted row's fields differ when they hold a value.
    bool differsFromStored() const;

    // Text for users: the display format when set (",0.00", "#0", "DD/MM/YYYY HH:NN:SS" ...),
    // otherwise numbers with ',' decimals and dates as dd/mm/yyyy [hh:nn:ss].
    QString displayText() const;
    QString displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString& f) { m_displayFormat = f; }
    QString displayLabel() const { return m_displayLabel.isEmpty() ? m_name : m_displayLabel; }
    void setDisplayLabel(const QString& l) { m_displayLabel = l; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool r) { m_readOnly = r; }
    // Characters the column holds at most (varchar(n), char(n)); 0: no declared limit.
    int size() const { return m_size; }

    // Formats any value of this field's type the way displayText() does.
    QString formatValue(const QVariant& v) const;

private:
    friend class Query;
    Query* m_query = nullptr;
    QString m_name;
    int m_index = 0;
    DataType m_type = DataType::String;
    QString m_displayFormat, m_displayLabel;
    bool m_readOnly = false;
    int m_size = 0;
};

class Query : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
    Q_ENUM(State)

    explicit Query(QObject* parent = nullptr);
    ~Query() override;

    // Connection: by database name (found in the registry when needed) or directly.
    QString databaseName() const { return m_databaseName; }
    void setDatabaseName(const QString& name) { m_databaseName = name; }
    void setConnection(Connection* c) { m_connection = c; }
    Connection* connection() const;   // throws DatabaseError when the name is unknown

    // Statement. Changing it closes the dataset; parameters are re-read from the text
    // (parameters that keep their name keep type and value).
    const QStringList& sql() const { return m_sql; }
    void setSql(const QStringList& lines);
    void setSql(const QString& text) { setSql(QStringList{text}); }
    void addSql(const QString& line);
    void clearSql() { setSql(QStringList{}); }
    QString sqlText() const { return m_sql.join(QLatin1Char('\n')); }

    Params& params() { return m_params; }
    const Params& params() const { return m_params; }
    Param& paramByName(const QString& name) { return m_params.paramByName(name); }
    void setParams(const Params& p) { m_params.assignValues(p); }

    // Running.
    void execSQL();                       // statement without result rows
    int rowsAffected() const { return m_rowsAffected; }
    void open();                          // connects the connection by itself when closed
    void close();
    bool active() const { return m_state != State::Inactive; }
    void setActive(bool a) { a ? open() : close(); }
    State state() const { return m_state; }

    // Fields (available while open).
    int fieldCount() const { return int(m_fields.size()); }
    Field& fields(int i) { return *m_fields.at(i); }
    Field& fieldByName(const QString& name);   // case-insensitive; throws DatabaseError
    Field* findField(const QString& name);
    QStringList fieldNames() const;

    // Navigation. Rows are read from the server as they are needed.
    void first();
    void next();
    void prior();
    void last();                 // reads every remaining row
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    bool isEmpty() const;
    int recordCount();           // reads every remaining row
    int recNo() const { return m_current; }   // current row index, 0-based, -1 when none
    void moveTo(int row);        // reads rows up to it when needed
    // Fields separated by ';'; values in the same order. Moves to the first match.
    bool locate(const QString& fields, const QVariantList& values, bool caseInsensitive = false,
                bool partialKey = false);

    // Rows read so far (grid models use these).
    int fetchedCount() const { return int(m_rows.size()); }
    bool allFetched() const { return !m_more; }
    void fetchMore();            // one more batch
    void fetchAll();
    QVariant valueAt(int row, int field) const;   // edit buffer for the row being edited
    UpdateStatus updateStatusAt(int row) const;

    // Editing.
    void edit();
    void insert();               // new row before the current one
    void append();               // new row at the end (reads every remaining row first)
    void post();
    void cancel();
    void deleteRecord();
    // Writes values (by field position) into the current row as stored values, without any
    // statement and without marking the row as changed: refreshes a row from the database.
    void refreshCurrentRow(const QVariantList& values) { refreshRow(m_current, values); }
    // The same for any row read so far, without moving to it (controls bound to the current row
    // are not disturbed by the refresh of another one).
    void refreshRow(int row, const QVariantList& values);

    // Cached updates.
    bool cachedUpdates() const { return m_cachedUpdates; }
    void setCachedUpdates(bool c);
    UpdateSQL* updateObject() const { return m_updateObject; }
    void setUpdateObject(UpdateSQL* u) { m_updateObject = u; }
    bool updatesPending() const;
    void applyUpdates();   // posts a pending edit, then runs the update object for each change
    void commitUpdates();  // forgets the applied changes (old values := current values)
    void cancelUpdates();  // undoes every cached change

    // Events (BDE order: before* may throw to stop the action).
    using Event = std::function<void(Query&)>;
    Event beforeOpen, afterOpen, beforeClose, afterClose;
    Event beforeInsert, onNewRecord, afterInsert;
    Event beforeEdit, afterEdit, beforePost, afterPost, beforeCancel, afterCancel;
    Event beforeDelete, afterDelete, afterScroll;

    // The dataset's own statement (open, every later read, execSQL) runs read-only: a routine
    // that writes, called from it, fails instead of writing. Applying cached updates is not
    // affected. Inside an explicit transaction the whole result is read at open (see README.md).
    void setReadOnlyStatement(bool on) { m_readOnlyStatement = on; }
    bool readOnlyStatement() const { return m_readOnlyStatement; }

    // Size of the first batch read from the server (200; later batches grow up to 50000). A screen
    // sets it to the rows it shows, so the server never looks for rows nobody sees yet.
    void setFetchBatch(int rows) { m_batch = qMax(1, rows); }

signals:
    void opened();
    void closed();
    void stateChanged(quaro::db::Query::State state);
    void currentRowChanged(int row);
    void fieldChanged(int field);         // a value of the current row changed
    void rowDataChanged(int row);         // stored values of a row changed (post, refresh...)
    void rowsAboutToBeInserted(int first, int last);
    void rowsInserted(int first, int last);   // new rows, also rows appended by a fetch
    void rowsAboutToBeRemoved(int first, int last);
    void rowsRemoved(int first, int last);
    void aboutToReset();
    void resetDone();                     // open, close, cancelUpdates: everything changed

private:
    friend class Field;
    friend class Connection;
    friend class ReadBatch;
    friend class ReadAhead;
    // Ends the connection's read transaction when no cursor in it has rows left.
    static void endSpentReadTransaction(Connection& c) noexcept;
    // A row read from the server stays as text in its fetch result and is converted when a value
    // is read; cur/orig are filled only once the row is changed (or for new rows).
    struct Row {
        std::shared_ptr<pg_result> res;
        int r = -1;
        QVector<QVariant> cur, orig;
        UpdateStatus status = UpdateStatus::Unmodified;
    };
    struct DeletedRow { Row row; int index; };

    void checkActive() const;
    void checkBrowse();
    void requireWritable() const;
    void setState(State s);
    void addNewRow(int pos);
    void setCurrent(int row, bool scrolled = true);
    bool ensureRow(int row);
    int fetchBatch(int rows);
    void readResult(PgResult res);
    QVariant cell(const Row& row, int f) const;
    QVariant oldCell(const Row& row, int f) const;
    QVector<QVariant> cells(const Row& row) const;
    QVector<QVariant> oldCells(const Row& row) const;
    void closeCursor() noexcept;
    void forgetCursor(quint64 fromSerial);
    QVariant& bufferValue(int field);
    // Writes one row; for modify and insert the row takes what the statement returns.
    void applyRow(UpdateKind kind, Row& row);
    void doOpen(Connection& c);
    void fire(const Event& e) { if (e) e(*this); }

    QString m_databaseName;
    QPointer<Connection> m_connection;
    QPointer<Connection> m_openOn;   // the connection the dataset is open on
    QStringList m_sql;
    Params m_params;
    QStringList m_paramOrder;        // names in $n order of the parsed text
    QString m_parsedText;
    int m_rowsAffected = 0;

    State m_state = State::Inactive;
    std::vector<std::unique_ptr<Field>> m_fields;
    QHash<QString, int> m_fieldIndex;   // case-folded name -> first field of that name
    std::vector<std::unique_ptr<Field>> m_keptFields;   // field settings kept across reopen
    QVector<Row> m_rows;
    QList<DeletedRow> m_deleted;
    int m_current = -1;
    bool m_eof = true, m_bof = true;
    QVector<QVariant> m_buffer;
    QVector<bool> m_bufferTouched;
    int m_insertedAt = -1;     // row added by insert/append while in insert state

    // Rows still on the server (m_more) are read through m_cursor; when the transaction holding the
    // cursor ended, m_cursor is empty and the next read declares a new one after the rows read.
    QByteArray m_cursor;
    quint64 m_cursorSerial = 0;    // the connection's scope the cursor belongs to
    bool m_more = false;
    int m_serverRows = 0;          // rows read from the server so far
    QList<QByteArray> m_openValues;   // parameter values the dataset was opened with
    QList<bool> m_openNulls;
    int m_batch = 200;
    int m_nextBatch = 200;
    char m_dateOrder = 'Y';

    bool m_cachedUpdates = false;
    bool m_readOnlyStatement = false;
    QPointer<UpdateSQL> m_updateObject;
};

// A series of datasets opened one after another (a form's opening): while it lives, a dataset on
// the connection that read its last row leaves the read transaction open for the next one, which
// declares its cursor in it, instead of ending it at once (a COMMIT round trip per dataset). At
// its end the read transaction ends, unless a cursor in it still has rows to read (then it ends as
// usual, when control is back in the event loop). Series nest.
class ReadBatch {
public:
    explicit ReadBatch(Connection* c);
    ~ReadBatch();
    ReadBatch(const ReadBatch&) = delete;
    ReadBatch& operator=(const ReadBatch&) = delete;

    static bool active(const Connection* c);

private:
    QPointer<Connection> m_conn;
};

// Datasets' first reads sent together: add() takes a dataset's statement with its parameters as
// they are now, send() declares and reads them all in one round trip (in the read transaction, or
// in the explicit transaction under a savepoint of their own). A later open() of a dataset with
// the same statement, parameter values and first batch takes the rows read instead of asking the
// server; one that differs asks as usual. A statement already read ahead and not yet taken is not
// sent again. So a series of reads keeps its order and its code: only
// the waiting is done once. A read the server refused keeps its error, which the open that runs
// it raises, as the read itself would have; the reads after it in the round trip were not run and
// go to the server at their open. What was read and not opened is dropped at the next send(), at
// the end of the module's transaction and when control is back in the event loop.
// Only what does not depend on the writes that come between belongs in one: the rows are those of
// the moment send() ran.
class ReadAhead {
public:
    explicit ReadAhead(Connection& c) : m_conn(c) {}
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // Statements that are not cursors (locking reads, calls) and read-only datasets are left to
    // their own open. untilWrite: what was read is dropped as soon as the connection runs any
    // other statement (execSQL, a dataset's update): for reads those statements may change.
    void add(const Query& q, bool untilWrite = false);
    // Raises only what the round trip itself met (a lost session, a failed BEGIN).
    void send();
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    Connection& m_conn;
    QList<Connection::ReadAheadEntry> m_entries;
};

// Statements run with execSQL() while it lives are queued and sent together, in one round trip,
// by send(); the first one the server refuses raises its error there (outside a transaction they
// commit or fail together). Their rowsAffected() is -1. Destroyed without send(), it sends
// nothing. For writes whose results nobody reads before the batch ends.
class WriteBatch {
public:
    explicit WriteBatch(Connection& c);
    ~WriteBatch();
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;
    void send();

private:
    QPointer<Connection> m_conn;
    bool m_sent = false;
};

} // namespace quaro::db

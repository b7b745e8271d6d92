/*
 * Runs SQL through libpq and presents the result as rows to move through and edit, read from a
 * server cursor in growing batches. Rows share the libpq result that brought them and decode a
 * cell when asked, until an edit gives a row values of its own. Editing works on a separate buffer
 * that post moves into the row, which is then written at once or held for applyUpdates;
 * commitUpdates accepts held changes and cancelUpdates drops them. The batch classes at the end
 * queue reads and writes on the connection.
 */
#include "platform/db/Query.h"
#include "platform/db/Values.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <utility>
#include <libpq-fe.h>

namespace quaro::db {

namespace {

// Later batches grow fourfold up to the largest: a long read makes few round trips (on a busy
// machine each one costs far more than the rows it carries), and one batch stays some MB of text.
constexpr int kMaxBatch = 50000;
// A first batch of 100 rows is followed by 400, 1600, 6400, 25600 and then 50000.
constexpr int kBatchGrowth = 4;

// Decides whether the statement can stand behind DECLARE ... CURSOR FOR, by its first word after
// blanks, comments and opening parentheses. The locking clause is looked for in the whole text, so
// one in a subquery counts too; such a statement is run directly.
bool isCursorStatement(const QString& text)
{
    static const QRegularExpression first(QStringLiteral(R"(^(?:\s|--[^\n]*\n|/\*.*?\*/|\()*(\w+))"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression lock(QStringLiteral(R"(\bfor\s+(update|share|no\s+key\s+update|key\s+share)\b)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = first.match(text);
    if (!m.hasMatch()) return false;
    const QString kw = m.captured(1).toLower();
    if (kw != QLatin1String("select") && kw != QLatin1String("values") && kw != QLatin1String("with")
        && kw != QLatin1String("table"))
        return false;
    return !lock.match(text).hasMatch();
}

} // namespace

// --- Field --------------------------------------------------------------------------------------

QVariant Field::value() const { return m_query->valueAt(m_query->m_current, m_index); }

QVariant Field::oldValue() const
{
    // The current row is -1 in an empty dataset, which gives a null value here.
    const int r = m_query->m_current;
    if (r < 0 || r >= m_query->m_rows.size()) return {};
    return m_query->oldCell(m_query->m_rows[r], m_index);
}

double Field::asFloat() const { return value().toDouble(); }

// Doubles round half away from zero (2.5 gives 3) and text goes through parseNumber; NULL and text
// that is no number both give 0.
qint64 Field::asInteger() const
{
    const QVariant v = value();
    if (v.typeId() == QMetaType::Double) return qint64(std::llround(v.toDouble()));
    if (v.typeId() == QMetaType::QString) { bool ok; const double d = parseNumber(v.toString(), &ok); return ok ? qint64(std::llround(d)) : 0; }
    return v.toLongLong();
}

QString Field::asString() const
{
    const QVariant v = value();
    // NULL and the empty string look the same to the caller; value() tells them apart.
    if (v.isNull()) return QString(QLatin1String(""));
    return convertTo(DataType::String, v).toString();
}

QDateTime Field::asDateTime() const { return value().toDateTime(); }
QByteArray Field::asBlob() const { return value().toByteArray(); }
bool Field::asBoolean() const { return value().toBool(); }

// Changes only the edit buffer; the row takes the value in post. Converting to the field's type
// here means later comparisons and bound parameters see the column's type, whatever the caller
// passed.
void Field::setValue(const QVariant& v)
{
    Query& q = *m_query;
    q.checkActive();
    if (q.m_state != Query::State::Edit && q.m_state != Query::State::Insert)
        throw DatabaseError(QStringLiteral("Dataset não está em modo de edição ou inserção"));
    if (m_readOnly) throw DatabaseError(QStringLiteral("Campo '%1' não pode ser modificado").arg(m_name));
    q.m_buffer[m_index] = convertTo(m_type, v);
    q.m_bufferTouched[m_index] = true;
    emit q.fieldChanged(m_index);
}

void Field::setAsString(const QString& v) { setValue(v); }

bool Field::differsFromStored() const
{
    const Query& q = *m_query;
    if (q.m_state != Query::State::Edit && q.m_state != Query::State::Insert) return false;
    return !sameValue(m_type, value(), oldValue());
}

// True once setValue was called in this edit, even with the value already there; differsFromStored
// compares the values instead. A write through bufferValue does not set the mark.
bool Field::modified() const
{
    const Query& q = *m_query;
    return (q.m_state == Query::State::Edit || q.m_state == Query::State::Insert) && q.m_bufferTouched.value(m_index);
}

QString Field::displayText() const { return formatValue(value()); }

QString Field::formatValue(const QVariant& v) const
{
    if (v.isNull()) return {};
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    switch (m_type) {
    case DataType::Float:
    case DataType::Integer: {
        const double d = v.toDouble();
        if (m_displayFormat.isEmpty()) {
            if (m_type == DataType::Integer) return QString::number(v.toLongLong());
            // Fifteen significant digits, as the column holds them, and never in exponent form.
            const double arredondado = QString::number(d, 'g', 15).toDouble();
            // The shortest form adds no padding zeros and no thousands separator: 1234.50 shows as
            // 1234,5.
            return QString::number(arredondado, 'f', QLocale::FloatingPointShortest)
                .replace(QLatin1Char('.'), QLatin1Char(','));
        }
        const int dot = int(m_displayFormat.indexOf(QLatin1Char('.')));
        // Both 0 and # after the point count as a fixed decimal place, so "0.00" and "0.0#" each
        // show 1.5 as 1,50.
        const int decimals = dot < 0 ? 0 : int(m_displayFormat.mid(dot + 1).count(QLatin1Char('0')) + m_displayFormat.mid(dot + 1).count(QLatin1Char('#')));
        // A copy, so the option set below does not reach the shared static locale. A comma in the
        // format turns grouping on: 1234.5 shows as 1.234,50 with "#,##0.00" and as 1234,50 with
        // "0.00".
        QLocale loc = br;
        if (!m_displayFormat.contains(QLatin1Char(','))) loc.setNumberOptions(QLocale::OmitGroupSeparator);
        return loc.toString(d, 'f', decimals);
    }
    case DataType::DateTime: {
        const QDateTime dt = v.toDateTime();
        if (!m_displayFormat.isEmpty()) return dt.toString(qtDateFormat(m_displayFormat));
        // A time of exactly midnight is taken as a plain date and left out.
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                         : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case DataType::Boolean:
        return v.toBool() ? QCoreApplication::translate("quaro::db::Field", "Sim")
                          : QCoreApplication::translate("quaro::db::Field", "Não");
    case DataType::Blob: return QStringLiteral("(BLOB)");
    default: return v.toString();
    }
}

// --- Query --------------------------------------------------------------------------------------

Query::Query(QObject* parent) : QObject(parent) {}

Query::~Query()
{
    beforeClose = afterClose = nullptr;   // owners may be half destroyed
    // close emits signals that run other code, and an exception leaving a destructor would end the
    // program.
    try { close(); } catch (...) {}
}

// A connection set directly wins over the lookup by database name; the lookup is repeated on each
// call.
Connection* Query::connection() const
{
    if (m_connection) return m_connection;
    if (Connection* c = Connection::find(m_databaseName)) return c;
    throw DatabaseError(QStringLiteral("Banco de dados '%1' não encontrado").arg(m_databaseName));
}

void Query::setSql(const QStringList& lines)
{
    // The text must not change under an open dataset: fetchBatch declares m_parsedText again when
    // the cursor's transaction has ended.
    close();
    m_sql = lines;
    const ParsedSql parsed = parseSql(sqlText());
    Params fresh;
    for (const QString& name : parsed.names) {
        // A parameter that occurs in the new text keeps its type and value; one that no longer
        // occurs is dropped.
        if (const Param* old = m_params.findParam(name)) fresh.add(name, old->dataType(), old->value());
        else fresh.add(name);
    }
    m_params = fresh;
    m_paramOrder = parsed.names;
    m_parsedText = parsed.text;
}

// The whole text is parsed again for each line, so a literal opened in one line and closed in a
// later one comes out right once the last line is in. Each call also closes the dataset.
void Query::addSql(const QString& line)
{
    QStringList l = m_sql;
    l.append(line);
    setSql(l);
}

namespace {
// Fills two parallel lists in $1..$n order; paramByName throws if a name of the statement has no
// parameter.
void bindValues(const Params& params, const QStringList& order, QList<QByteArray>& values, QList<bool>& nulls)
{
    for (const QString& name : order) {
        const Param& p = params.paramByName(name);
        values << p.wireText();
        nulls << p.isNull();
    }
}
} // namespace

void Query::execSQL()
{
    Connection* c = connection();
    if (!c->connected()) c->open();
    QList<QByteArray> values;
    QList<bool> nulls;
    bindValues(m_params, m_paramOrder, values, nulls);
    // Inside a WriteBatch the statement is only queued, with the parameter values of this moment.
    // The count is not known yet, hence -1, and an error from the server cannot show up in this
    // call.
    if (c->m_writeBatches > 0 && !m_readOnlyStatement) {
        c->m_queuedWrites.append({m_parsedText.toUtf8(), values, nulls});
        m_rowsAffected = -1;
        return;
    }
    PgResult r = m_readOnlyStatement
                     ? std::move(c->runCursorStatements({{m_parsedText.toUtf8(), values, nulls}}, nullptr, true).back())
                     : c->runStatement(m_parsedText.toUtf8(), values, nulls);
    // PQcmdTuples gives an empty string for commands without a row count, which atoi turns into 0.
    m_rowsAffected = atoi(PQcmdTuples(r.get()));
}

void Query::open()
{
    if (active()) return;
    Connection* c = connection();
    if (!c->connected()) c->open();
    doOpen(*c);
}

void Query::doOpen(Connection& c)
{
    fire(beforeOpen);
    QList<QByteArray> values;
    QList<bool> nulls;
    // Values are bound after beforeOpen, so the hook can still set parameters.
    bindValues(m_params, m_paramOrder, values, nulls);
    m_cursor.clear();
    m_more = false;
    m_serverRows = 0;
    m_rows.clear();
    m_deleted.clear();
    m_nextBatch = m_batch;
    PgResult res;
    // A read-only dataset inside an explicit transaction reads everything at once.
    const bool whole = m_readOnlyStatement && c.readsWhole();
    Connection::ReadAheadEntry lido;
    const QByteArray texto = m_parsedText.toUtf8();
    if (!m_readOnlyStatement && !c.m_readAhead.isEmpty() && c.takeReadAhead(texto, values, nulls, m_nextBatch, &lido)) {
        // Read together with others a moment ago: its rows, or its error, as its own read gave them.
        if (lido.error) throw *lido.error;
        if (!lido.cursor.isEmpty()) {
            m_cursor = lido.cursor;
            m_cursorSerial = lido.serial;
        }
        // This holds even when no cursor came with the rows: after a full batch, fetchBatch
        // declares the statement itself and skips what was read. A short batch is recognised
        // further down and ends the reading.
        m_more = true;
        m_openValues = values;
        m_openNulls = nulls;
        // An independent copy of columns and rows, since this query will own the result and free
        // it with its last row.
        res.reset(PQcopyResult(lido.result.get(), PG_COPYRES_ATTRS | PG_COPYRES_TUPLES));
    } else if (isCursorStatement(m_parsedText)) {
        // Rows stay on the server until they are needed: a WITHOUT HOLD cursor (ending its
        // transaction costs nothing) declared and first read in one round trip.
        const QByteArray name = c.newCursorName();
        std::vector<PgResult> results = c.runCursorStatements(
            {{"DECLARE " + name + " NO SCROLL CURSOR FOR " + m_parsedText.toUtf8(), values, nulls},
             {(whole ? QByteArray("FETCH ALL") : "FETCH FORWARD " + QByteArray::number(m_nextBatch)) + " FROM " + name,
              {}, {}}},
            &m_cursorSerial, m_readOnlyStatement);
        // After FETCH ALL nothing is left to read, so the cursor name is not kept and m_more stays
        // false.
        if (!whole) m_cursor = name;
        m_more = !whole;
        // Kept because parameters may change while the dataset is open, and a cursor declared
        // again must use the values of this opening.
        m_openValues = values;
        m_openNulls = nulls;
        res = std::move(results.back());
    } else if (m_readOnlyStatement) {
        res = std::move(c.runCursorStatements({{m_parsedText.toUtf8(), values, nulls}}, nullptr, true).back());
    } else {
        res = c.runStatement(m_parsedText.toUtf8(), values, nulls);
    }
    // Fields, keeping the settings of fields of the same name from the previous opening.
    std::vector<std::unique_ptr<Field>> kept = std::move(m_keptFields);
    // The previous Field objects live in kept until this function returns. A Field pointer held
    // across close and open is therefore dangling once the new opening is done.
    m_fields.clear();
    m_fieldIndex.clear();
    const int nf = PQnfields(res.get());
    for (int i = 0; i < nf; ++i) {
        auto f = std::make_unique<Field>();
        f->m_query = this;
        f->m_name = QString::fromUtf8(PQfname(res.get(), i));
        f->m_index = i;
        f->m_type = dataTypeOfOid(PQftype(res.get(), i));
        // varchar(n) / char(n): the type modifier is n plus the 4 bytes of the length word.
        if (const Oid tipo = PQftype(res.get(), i); (tipo == 1043 || tipo == 1042) && PQfmod(res.get(), i) > 4)
            f->m_size = PQfmod(res.get(), i) - 4;
        for (auto& k : kept)
            if (k && k->m_name.compare(f->m_name, Qt::CaseInsensitive) == 0) {
                f->m_displayFormat = k->m_displayFormat;
                f->m_displayLabel = k->m_displayLabel;
                f->m_readOnly = k->m_readOnly;
            }
        const QString chave = f->m_name.toCaseFolded();
        if (!m_fieldIndex.contains(chave)) m_fieldIndex.insert(chave, i);   // the first of a repeated name wins
        m_fields.push_back(std::move(f));
    }
    m_openOn = &c;
    c.registerDataSet(this);
    m_state = State::Browse;
    emit aboutToReset();
    // Taken before readResult, which takes over the result.
    const int got = PQntuples(res.get());
    m_dateOrder = serverDateOrder(c.handle());
    readResult(std::move(res));
    // Fewer rows than asked for means the end was reached. With exactly a full batch that is not
    // known yet, and the next fetch may bring no rows.
    if (m_more && got < m_nextBatch) closeCursor();
    m_nextBatch = qMin(kMaxBatch, m_nextBatch * kBatchGrowth);
    m_current = m_rows.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.isEmpty();
    emit resetDone();
    emit stateChanged(m_state);
    emit opened();
    emit currentRowChanged(m_current);
    fire(afterOpen);
}

// All rows of a batch share one libpq result, which is freed when the last row that refers to it
// goes. An empty result is freed on return.
void Query::readResult(PgResult res)
{
    const int n = PQntuples(res.get());
    if (n == 0) return;
    // Counts what the server delivered. m_rows.size() would not do for the MOVE in fetchBatch,
    // because inserted and deleted rows change it.
    m_serverRows += n;
    std::shared_ptr<pg_result> shared(res.release(), PgResultDeleter());
    m_rows.reserve(m_rows.size() + n);
    for (int r = 0; r < n; ++r) {
        Row row;
        row.res = shared;
        row.r = r;
        m_rows.append(std::move(row));
    }
}

// An empty cur means the row has no values of its own, so the cell is decoded from the server's
// result on each call.
QVariant Query::cell(const Row& row, int f) const
{
    if (!row.cur.isEmpty()) return row.cur.value(f);
    if (!row.res || PQgetisnull(row.res.get(), row.r, f)) return {};
    return valueFromText(m_fields[f]->m_type, PQgetvalue(row.res.get(), row.r, f), PQgetlength(row.res.get(), row.r, f),
                    m_dateOrder);
}

// Looks first at the values saved by an edit, then at the server's result with cur set aside. The
// copied Row is cheap: it shares its result and vectors.
QVariant Query::oldCell(const Row& row, int f) const
{
    if (!row.orig.isEmpty()) return row.orig.value(f);
    if (!row.cur.isEmpty() && !row.res) return {};
    Row source = row;
    source.cur.clear();
    return cell(source, f);
}

QVector<QVariant> Query::cells(const Row& row) const
{
    if (!row.cur.isEmpty()) return row.cur;
    QVector<QVariant> out(int(m_fields.size()));
    for (int f = 0; f < out.size(); ++f) out[f] = cell(row, f);
    return out;
}

QVector<QVariant> Query::oldCells(const Row& row) const
{
    if (!row.orig.isEmpty()) return row.orig;
    QVector<QVariant> out(int(m_fields.size()));
    for (int f = 0; f < out.size(); ++f) out[f] = oldCell(row, f);
    return out;
}

int Query::fetchBatch(int rows)
{
    if (!m_more || !m_openOn) return 0;
    Connection& c = *m_openOn;
    const QByteArray fetch = "FETCH FORWARD " + QByteArray::number(rows) + " FROM ";
    PgResult res;
    bool whole = false;
    // Runs at most twice. SQLSTATE 34000, an unknown cursor, on the first attempt forgets the name
    // and takes the declare path; any other error, or a second one, leaves the function.
    for (int attempt = 0;; ++attempt) {
        try {
            c.checkUsable();
            c.syncWithServer();   // a cursor whose transaction ended is forgotten here
            if (m_cursor.isEmpty()) {
                // Its transaction ended: the statement again, past the rows already read.
                whole = m_readOnlyStatement && c.readsWhole();
                const QByteArray name = c.newCursorName();
                QList<Connection::Statement> st{
                    {"DECLARE " + name + " NO SCROLL CURSOR FOR " + m_parsedText.toUtf8(), m_openValues, m_openNulls}};
                // With 500 rows already read, MOVE FORWARD 500 puts the new cursor where the old
                // one stood, so the fetch after it goes on with row 501.
                if (m_serverRows > 0)
                    st.append({"MOVE FORWARD " + QByteArray::number(m_serverRows) + " IN " + name, {}, {}});
                st.append({(whole ? QByteArray("FETCH ALL FROM ") : fetch) + name, {}, {}});
                std::vector<PgResult> r = c.runCursorStatements(st, &m_cursorSerial, m_readOnlyStatement);
                if (!whole) m_cursor = name;
                res = std::move(r.back());
            } else {
                std::vector<PgResult> r = c.runCursorStatements({{fetch + m_cursor, {}, {}}}, nullptr, m_readOnlyStatement);
                res = std::move(r.back());
            }
            break;
        } catch (const DatabaseError& e) {
            // The host ended the transaction holding the cursor: read again once.
            const bool vanished = !m_cursor.isEmpty() && e.sqlState() == QLatin1String("34000") && attempt == 0;
            m_cursor.clear();
            if (vanished) continue;
            // Stops later navigation from asking again after a failure; the rows read so far stay
            // usable.
            m_more = false;
            throw;
        }
    }
    const int got = PQntuples(res.get());
    // Listeners hear of the range before and after the rows go in. Without rows the range would
    // end before it starts, so nothing is announced.
    if (got > 0) {
        const int first = int(m_rows.size());
        emit rowsAboutToBeInserted(first, first + got - 1);
        readResult(std::move(res));
        emit rowsInserted(first, first + got - 1);
    }
    // With whole, FETCH ALL brought everything, so the row count says nothing about whether more
    // is left.
    if (got < rows || whole) closeCursor();
    return got;
}

void Query::fetchMore()
{
    if (!m_more) return;
    fetchBatch(m_nextBatch);
    m_nextBatch = qMin(kMaxBatch, m_nextBatch * kBatchGrowth);
}

// Skips the growing sizes and asks for the largest batch at once, as every row is wanted; a short
// batch clears m_more and ends the loop.
void Query::fetchAll()
{
    while (m_more) fetchBatch(kMaxBatch);
}

// Reads only as many batches as the row needs. False means a negative index or one past the last
// row of the result.
bool Query::ensureRow(int row)
{
    while (row >= m_rows.size() && m_more) fetchMore();
    return row >= 0 && row < m_rows.size();
}

// Every row was read (or the dataset closes). A cursor in the read transaction that is the last
// one alive ends that transaction (its COMMIT drops the cursor too); any other cursor is left to
// the end of its transaction, which drops it without cost.
void Query::closeCursor() noexcept
{
    m_more = false;
    if (m_cursor.isEmpty()) return;
    m_cursor.clear();
    if (!m_openOn || !m_openOn->connected()) return;
    // Inside a ReadBatch the transaction stays open for the next query of the series; the end of
    // the outermost batch closes it.
    if (!ReadBatch::active(m_openOn)) endSpentReadTransaction(*m_openOn);
}

void Query::endSpentReadTransaction(Connection& c) noexcept
{
    // A COMMIT drops every cursor of the transaction, so it waits until none is alive.
    if (c.readTransactionOpen() && !c.liveCursorsInReadTransaction()) c.releaseReadTransaction();
}

namespace {
// Open series per connection (opened and ended on the GUI thread).
QHash<const Connection*, int>& seriesAbertas()
{
    static QHash<const Connection*, int> abertas;
    return abertas;
}
} // namespace

ReadBatch::ReadBatch(Connection* c) : m_conn(c)
{
    if (c) ++seriesAbertas()[c];
}

ReadBatch::~ReadBatch()
{
    if (!m_conn) return;
    Connection& c = *m_conn;
    auto& abertas = seriesAbertas();
    // Batches may nest: of two, the inner one brings the count to 1 and returns, and only the
    // outer one goes on to end the transaction.
    if (--abertas[&c] > 0) return;
    abertas.remove(&c);
    if (c.connected()) Query::endSpentReadTransaction(c);
}

bool ReadBatch::active(const Connection* c) { return seriesAbertas().value(c) > 0; }

// Drops only the name and leaves m_more set, so the next fetch declares the statement again and
// skips the rows already read.
void Query::forgetCursor(quint64 fromSerial)
{
    if (!m_cursor.isEmpty() && m_cursorSerial >= fromSerial) m_cursor.clear();
}

// An edit in progress and held updates are discarded, not posted. beforeClose still sees the
// dataset open, and the cursor is closed while m_openOn still points to its connection.
void Query::close()
{
    if (!active()) return;
    fire(beforeClose);
    closeCursor();
    if (m_openOn) m_openOn->unregisterDataSet(this);
    m_openOn = nullptr;
    emit aboutToReset();
    // Parked so that the next opening can take over display format, label and read-only setting by
    // field name.
    m_keptFields = std::move(m_fields);
    m_fields.clear();
    m_fieldIndex.clear();
    m_rows.clear();
    m_deleted.clear();
    m_buffer.clear();
    m_bufferTouched.clear();
    m_insertedAt = -1;
    m_current = -1;
    m_eof = m_bof = true;
    m_state = State::Inactive;
    emit resetDone();
    emit stateChanged(m_state);
    emit closed();
    fire(afterClose);
}

// --- fields and navigation ----------------------------------------------------------------------

// Every bound control looks its field up by name whenever its source announces a change: a
// hash, not a walk over a few hundred columns.
Field* Query::findField(const QString& name)
{
    const auto i = m_fieldIndex.constFind(name.toCaseFolded());
    return i == m_fieldIndex.cend() ? nullptr : m_fields[size_t(*i)].get();
}

Field& Query::fieldByName(const QString& name)
{
    if (Field* f = findField(name)) return *f;
    throw DatabaseError(QStringLiteral("Campo '%1' não encontrado").arg(name));
}

QStringList Query::fieldNames() const
{
    QStringList out;
    for (const auto& f : m_fields) out << f->m_name;
    return out;
}

void Query::checkActive() const
{
    if (m_state == State::Inactive) throw DatabaseError(QStringLiteral("Operação não permitida em um dataset fechado"));
}

// Moving away from a row being edited posts it. If post throws, the move does not happen and the
// edit stays open.
void Query::checkBrowse()
{
    checkActive();
    if (m_state == State::Edit || m_state == State::Insert) post();
}

void Query::setState(State s)
{
    if (m_state == s) return;
    m_state = s;
    emit stateChanged(s);
}

// Announces a row change only when the index differs. Callers that replace the row behind the same
// index set m_current to -2 first, so that any result counts as a move.
void Query::setCurrent(int row, bool scrolled)
{
    const bool moved = row != m_current;
    m_current = row;
    if (moved) emit currentRowChanged(row);
    if (scrolled && moved) fire(afterScroll);
}

void Query::first()
{
    checkBrowse();
    ensureRow(0);
    setCurrent(m_rows.isEmpty() ? -1 : 0);
    m_bof = true;
    m_eof = m_rows.isEmpty();
}

// On the last row only m_eof changes and the current row stays, which is what ends a loop over the
// dataset. ensureRow fetches the next batch when needed.
void Query::next()
{
    checkBrowse();
    if (ensureRow(m_current + 1)) {
        setCurrent(m_current + 1);
        m_bof = false;
        m_eof = false;
    } else {
        m_eof = true;
    }
}

void Query::prior()
{
    checkBrowse();
    if (m_current > 0) {
        setCurrent(m_current - 1);
        m_bof = false;
        m_eof = false;
    } else {
        m_bof = true;
    }
}

void Query::last()
{
    checkBrowse();
    fetchAll();
    setCurrent(int(m_rows.size()) - 1);
    m_eof = true;
    m_bof = m_rows.isEmpty();
}

bool Query::isEmpty() const
{
    if (!active()) return true;
    // The loaded rows may all have been deleted while the server has more. One batch settles it:
    // it brings a row or clears m_more.
    if (m_rows.isEmpty() && m_more) const_cast<Query*>(this)->fetchMore();
    return m_rows.isEmpty();
}

// Reads the whole result to count it; isEmpty needs one batch at most.
int Query::recordCount()
{
    checkActive();
    fetchAll();
    return int(m_rows.size());
}

void Query::moveTo(int row)
{
    checkBrowse();
    if (!ensureRow(row)) throw DatabaseError(QStringLiteral("Registro %1 não existe").arg(row));
    setCurrent(row);
    m_bof = row == 0;
    m_eof = false;
}

// Searches from the first row, fetching batches on the way, so a miss has read the entire result.
// A miss leaves the current row where it was.
bool Query::locate(const QString& fields, const QVariantList& values, bool caseInsensitive, bool partialKey)
{
    checkBrowse();
    QList<Field*> fs;
    for (const QString& n : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) fs << &fieldByName(n.trimmed());
    if (fs.size() != values.size()) throw DatabaseError(QStringLiteral("Número de valores difere do número de campos"));
    QList<QVariant> wanted;
    for (int i = 0; i < fs.size(); ++i) wanted << convertTo(fs[i]->m_type, values[i]);
    for (int r = 0; ensureRow(r); ++r) {
        bool match = true;
        for (int i = 0; i < fs.size() && match; ++i) {
            const QVariant v = cell(m_rows[r], fs[i]->m_index);
            const QVariant& w = wanted[i];
            // NULL matches only NULL; comparing values would let it equal 0 or an empty string.
            if (v.isNull() || w.isNull()) { match = v.isNull() && w.isNull(); continue; }
            switch (fs[i]->m_type) {
            // Compared as doubles, so the integer 2 and the float 2.0 match.
            case DataType::Float: case DataType::Integer: match = v.toDouble() == w.toDouble(); break;
            case DataType::String: {
                const auto cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
                match = partialKey ? v.toString().startsWith(w.toString(), cs) : v.toString().compare(w.toString(), cs) == 0;
                break;
            }
            default: match = v == w;
            }
        }
        if (match) {
            setCurrent(r);
            m_bof = m_eof = false;
            return true;
        }
    }
    return false;
}

QVariant Query::valueAt(int row, int field) const
{
    if (row < 0 || row >= m_rows.size() || field < 0 || field >= int(m_fields.size())) return {};
    // The row being edited shows the buffer, so readers see values not yet posted; every other row
    // shows its own.
    if ((m_state == State::Edit || m_state == State::Insert) && row == m_current) return m_buffer.value(field);
    return cell(m_rows[row], field);
}

Query::UpdateStatus Query::updateStatusAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row].status : UpdateStatus::Unmodified;
}

// --- editing ------------------------------------------------------------------------------------

void Query::requireWritable() const
{
    if (!m_cachedUpdates && !m_updateObject)
        throw DatabaseError(QStringLiteral("Não é possível modificar um dataset somente leitura"));
}

void Query::edit()
{
    checkActive();
    if (m_state == State::Edit || m_state == State::Insert) return;
    // Editing an empty dataset starts a new row instead.
    if (isEmpty()) { insert(); return; }
    requireWritable();
    fire(beforeEdit);
    m_buffer = cells(m_rows[m_current]);
    m_bufferTouched = QVector<bool>(m_fields.size(), false);
    setState(State::Edit);
    fire(afterEdit);
}

void Query::insert()
{
    checkBrowse();
    requireWritable();
    fire(beforeInsert);
    addNewRow(m_current < 0 ? 0 : m_current);
}

void Query::append()
{
    checkBrowse();
    // Rows fetched later are added at the end of m_rows, so all must be here first or the new row
    // would end up in the middle.
    fetchAll();
    requireWritable();
    fire(beforeInsert);
    addNewRow(int(m_rows.size()));
}

// The new, empty row of insert/append at pos, in insert state.
void Query::addNewRow(int pos)
{
    Row row;
    // One null per field makes cur non-empty, so cell reads these values and does not look for a
    // server result, which this row lacks.
    row.cur.resize(int(m_fields.size()));
    row.orig = row.cur;
    row.status = UpdateStatus::Inserted;
    emit rowsAboutToBeInserted(pos, pos);
    m_rows.insert(pos, row);
    emit rowsInserted(pos, pos);
    m_insertedAt = pos;
    m_buffer = row.cur;
    m_bufferTouched = QVector<bool>(m_fields.size(), false);
    m_current = pos;
    // Emitted directly because inserting before the current row leaves the index unchanged
    // although it now means another row.
    emit currentRowChanged(pos);
    m_bof = m_eof = false;
    setState(State::Insert);
    // Fired in insert state, so the hook can fill in defaults with setValue.
    fire(onNewRecord);
    fire(afterInsert);
}

void Query::post()
{
    checkActive();
    if (m_state != State::Edit && m_state != State::Insert) return;
    fire(beforePost);
    // Work is done on a copy: if applyRow throws, the stored row, the buffer and the edit state
    // are untouched and post can be tried again.
    Row row = m_rows[m_current];
    const bool inserting = m_state == State::Insert;
    // Saved at the first edit only. With cached updates, later edits of the row keep the values as
    // read, which OLD_ parameters need to find it.
    if (row.orig.isEmpty()) row.orig = oldCells(row);
    row.cur = m_buffer;
    if (!m_cachedUpdates) {
        applyRow(inserting ? UpdateKind::Insert : UpdateKind::Modify, row);
        // Copied after applyRow, which may have put returned column values into row.cur.
        row.orig = row.cur;
        row.status = UpdateStatus::Unmodified;
    } else if (inserting || row.status == UpdateStatus::Inserted) {
        // A new row edited again before applyUpdates is still unknown to the server, so it stays
        // an insert.
        row.status = UpdateStatus::Inserted;
    } else {
        row.status = UpdateStatus::Modified;
    }
    m_rows[m_current] = row;
    m_insertedAt = -1;
    m_buffer.clear();
    m_bufferTouched.clear();
    setState(State::Browse);
    emit rowDataChanged(m_current);
    fire(afterPost);
}

void Query::cancel()
{
    if (m_state != State::Edit && m_state != State::Insert) return;
    fire(beforeCancel);
    if (m_state == State::Insert && m_insertedAt >= 0) {
        const int pos = m_insertedAt;
        m_insertedAt = -1;
        m_state = State::Browse;   // rows must not read the buffer while they move
        emit rowsAboutToBeRemoved(pos, pos);
        m_rows.removeAt(pos);
        emit rowsRemoved(pos, pos);
        const int cur = qMin(pos, int(m_rows.size()) - 1);
        // With the new row 3 removed, the old row moves back to index 3; -2 makes setCurrent
        // announce it all the same, and also -1 for an empty list.
        m_current = -2;
        setCurrent(cur, false);
    }
    m_buffer.clear();
    m_bufferTouched.clear();
    m_state = State::Edit;   // so setState announces the change
    setState(State::Browse);
    if (m_current >= 0) emit rowDataChanged(m_current);
    fire(afterCancel);
}

void Query::deleteRecord()
{
    checkActive();
    if (m_state == State::Insert) { cancel(); return; }
    if (m_state == State::Edit) cancel();
    if (isEmpty() || m_current < 0)
        throw DatabaseError(QStringLiteral("Não é possível executar esta operação em um dataset vazio"));
    requireWritable();
    fire(beforeDelete);
    const int pos = m_current;
    Row row = m_rows[pos];
    // The server's delete comes first, so if it throws the row stays. With cached updates the row
    // goes to m_deleted, unless it was only inserted here and the server never had it.
    if (!m_cachedUpdates) applyRow(UpdateKind::Delete, row);
    else if (row.status != UpdateStatus::Inserted) m_deleted.append({row, pos});
    emit rowsAboutToBeRemoved(pos, pos);
    m_rows.removeAt(pos);
    emit rowsRemoved(pos, pos);
    // Fetches a following row if there is one, so deleting the last loaded row moves on to the
    // next and not back.
    ensureRow(pos);
    m_current = -2;
    setCurrent(qMin(pos, int(m_rows.size()) - 1), false);
    m_eof = m_rows.isEmpty();
    fire(afterDelete);
}

// The values follow field order; a shorter list changes only the first fields. They replace both
// current and old values, so they count as stored, while a row still to be inserted keeps its null
// old values. An edit in progress on this row is cancelled.
void Query::refreshRow(int index, const QVariantList& values)
{
    checkActive();
    if (index < 0 || index >= int(m_rows.size())) return;
    if (index == m_current && (m_state == State::Edit || m_state == State::Insert)) cancel();
    Row& row = m_rows[index];
    if (row.orig.isEmpty()) row.orig = oldCells(row);
    if (row.cur.isEmpty()) row.cur = cells(row);
    for (int i = 0; i < values.size() && i < int(m_fields.size()); ++i) {
        const QVariant v = convertTo(m_fields[i]->m_type, values[i]);
        row.cur[i] = v;
        if (row.status != UpdateStatus::Inserted) row.orig[i] = v;
    }
    emit rowDataChanged(index);
}

// Valid only in edit or insert state, as the buffer is empty otherwise. Writing through the
// reference skips conversion, the touched mark and the fieldChanged signal.
QVariant& Query::bufferValue(int field) { return m_buffer[field]; }

// --- cached updates -----------------------------------------------------------------------------

void Query::setCachedUpdates(bool c) { m_cachedUpdates = c; }

bool Query::updatesPending() const
{
    if (!m_deleted.isEmpty()) return true;
    for (const Row& r : m_rows)
        if (r.status != UpdateStatus::Unmodified) return true;
    return false;
}

// Runs the statement of the update object for one row and throws unless exactly one row was
// affected. In "update t set a = :a where id = :OLD_id", :a takes the row's current value and
// :OLD_id the value as read.
void Query::applyRow(UpdateKind kind, Row& row)
{
    if (!m_updateObject) throw DatabaseError(QStringLiteral("Dataset sem objeto de atualização"));
    const QStringList lines = m_updateObject->sql(kind);
    if (lines.join(QString()).trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("Instrução de atualização não definida"));
    const ParsedSql parsed = parseSql(lines.join(QLatin1Char('\n')));
    QList<QByteArray> values;
    QList<bool> nulls;
    for (const QString& name : parsed.names) {
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        Field* f = findField(old ? name.mid(4) : name);
        if (old && !f) f = findField(name);   // a column really named OLD_...
        if (!f) throw DatabaseError(QStringLiteral("Campo '%1' não encontrado").arg(name));
        // OLD_id found through the field id differs from that name, so the old value is used. For
        // a column really called OLD_code the names are equal and it is treated like any other
        // field, with its current value.
        const bool useOld = old && f->m_name.compare(name, Qt::CaseInsensitive) != 0;
        Param p(name, f->m_type, useOld ? oldCell(row, f->m_index) : cell(row, f->m_index));
        values << p.wireText();
        nulls << p.isNull();
    }
    // Writes go to the connection the rows came from, even if another one was set since.
    Connection* c = m_openOn ? m_openOn.data() : connection();
    PgResult r = c->runStatement(parsed.text.toUtf8(), values, nulls);
    const int affected = atoi(PQcmdTuples(r.get()));
    // The row as read is no longer there: another session changed its key or deleted it, or
    // changed what the statement compares (a row version).
    if (affected == 0 && kind != UpdateKind::Insert)
        throw DatabaseError(QCoreApplication::translate("quaro::db::Query", "O registro foi alterado ou excluído por outro usuário."));
    if (affected != 1)
        throw DatabaseError(QStringLiteral("Falha ao gravar o registro: %1 linhas afetadas em vez de 1").arg(affected));
    // What the statement returns (RETURNING) is the row as now stored: fields of the same name
    // take it, so a row version read with the row follows the row's own writes.
    if (kind != UpdateKind::Delete && PQntuples(r.get()) == 1 && !row.cur.isEmpty()) {
        for (int col = 0; col < PQnfields(r.get()); ++col) {
            const Field* f = findField(QString::fromUtf8(PQfname(r.get(), col)));
            if (!f) continue;
            row.cur[f->m_index] = PQgetisnull(r.get(), 0, col)
                                      ? QVariant()
                                      : valueFromText(f->m_type, PQgetvalue(r.get(), 0, col),
                                                      PQgetlength(r.get(), 0, col), m_dateOrder);
        }
    }
}

// Deletes go first, so a new row can reuse the key of a deleted one. Statuses and m_deleted stay
// as they are: if a statement fails and the transaction is rolled back, the same changes can be
// applied again. Once the transaction is committed, commitUpdates clears them.
void Query::applyUpdates()
{
    checkActive();
    if (m_state == State::Edit || m_state == State::Insert) post();
    if (!m_cachedUpdates) return;
    for (DeletedRow& d : m_deleted) applyRow(UpdateKind::Delete, d.row);
    for (Row& r : m_rows) {
        if (r.status == UpdateStatus::Modified) applyRow(UpdateKind::Modify, r);
        else if (r.status == UpdateStatus::Inserted) applyRow(UpdateKind::Insert, r);
    }
}

// Sends nothing to the server; it only makes the current values the old ones. Rows with an empty
// cur go on reading from their server result.
void Query::commitUpdates()
{
    for (Row& r : m_rows) {
        if (!r.cur.isEmpty()) r.orig = r.cur;
        r.status = UpdateStatus::Unmodified;
    }
    m_deleted.clear();
}

void Query::cancelUpdates()
{
    if (!active()) return;
    cancel();
    emit aboutToReset();
    // Each index was recorded after the earlier deletes, so they are undone in reverse. From A, B,
    // C, deleting B and then C records index 1 twice; putting back C at 1 and then B at 1 restores
    // the order.
    for (int i = int(m_deleted.size()) - 1; i >= 0; --i) {
        const DeletedRow& d = m_deleted[i];
        m_rows.insert(qBound(0, d.index, int(m_rows.size())), d.row);
    }
    m_deleted.clear();
    // Runs backwards so that a removal does not shift rows still to be visited. A row never edited
    // has an empty orig, so its cur stays empty and it reads from the server result.
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
        Row& r = m_rows[i];
        if (r.status == UpdateStatus::Inserted) m_rows.removeAt(i);
        else { r.cur = r.orig; r.status = UpdateStatus::Unmodified; }
    }
    // Keeps the index inside the list, and gives -1 when no row is left.
    m_current = qMin(qMax(m_current, 0), int(m_rows.size()) - 1);
    emit resetDone();
    emit currentRowChanged(m_current);
}

} // namespace quaro::db

namespace quaro::db {

// Skips the statements that doOpen would not take from the read-ahead. The batch size is stored
// too, since doOpen asks for an entry by text, values and batch size.
void ReadAhead::add(const Query& q, bool untilWrite)
{
    if (q.m_readOnlyStatement || !isCursorStatement(q.m_parsedText)) return;
    Connection::ReadAheadEntry e;
    e.sql = q.m_parsedText.toUtf8();
    bindValues(q.m_params, q.m_paramOrder, e.values, e.nulls);
    e.batch = q.m_batch;
    e.untilWrite = untilWrite;
    e.cursor = m_conn.newCursorName();
    m_entries.append(e);
}

// The list is emptied before sending, so the object can collect a new series even if the call
// throws.
void ReadAhead::send() { m_conn.sendReadAhead(std::exchange(m_entries, {})); }

// While this count is above zero, execSQL queues its statements instead of running them.
WriteBatch::WriteBatch(Connection& c) : m_conn(&c) { ++c.m_writeBatches; }

WriteBatch::~WriteBatch()
{
    if (!m_conn) return;
    // Leaving the outermost batch without send, as when an exception passes through, discards the
    // queued writes.
    if (--m_conn->m_writeBatches == 0 && !m_sent) m_conn->m_queuedWrites.clear();
}

void WriteBatch::send()
{
    m_sent = true;
    // Only the outermost batch sends: with two nested, the inner send sees a count of 2 and leaves
    // its writes queued for the outer one.
    if (m_conn && m_conn->m_writeBatches == 1) m_conn->sendWriteBatch();
}

} // namespace quaro::db

/*
 * Runs a movable cursor over rows held in memory, loaded from a query or built in code. The rows
 * live in a RecordsetData that clones and child recordsets share, while each Recordset has its own
 * Cursor with filter, sort, position and pending edit. The cursor's view lists the row numbers it
 * shows: rebuild makes it afresh, and sync brings it up to date when the shared counters have
 * moved on. Reads and moves go through cursor(), which syncs first, and a move saves a pending
 * edit before it changes the position. groupBy and pivot build new in-memory recordsets from the
 * current view.
 */
#include "platform/db/Recordset.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordsetData.h"
#include "platform/runtime/vb.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace db {

namespace {

const QString errorSource = QStringLiteral("Recordset");

[[noreturn]] void noCurrentRecord()
{
    throw vb::Error(3021, errorSource,
        QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. Requested operation "
                       "requires a current record."));
}

[[noreturn]] void closedError()
{
    throw vb::Error(3704, errorSource, QStringLiteral("Operation is not allowed when the object is closed."));
}

[[noreturn]] void notFound(const QString &name)
{
    throw vb::Error(3265, errorSource,
        QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal (%1).")
            .arg(name));
}

// Gives unlike types a fixed order: a number comes before a text, whatever they hold. Whole
// numbers, doubles and booleans share rank 1 and so compare by value.
int rank(const QVariant &v)
{
    if (v.isNull())
        return 0;
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::Bool:
        return 1;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return 2;
    case QMetaType::QString:
        return 3;
    default:
        return 4;
    }
}

// Orders values as the stored ones sort: Null, numbers, dates, texts (without regard to case).
int compareValues(const QVariant &a, const QVariant &b)
{
    const int ra = rank(a), rb = rank(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    switch (ra) {
    case 0:
        return 0;
    case 1: {
        // Two 64-bit integers are compared as such, since a double can't tell apart neighbours
        // above 2^53, such as 9007199254740992 and 9007199254740993.
        if (a.typeId() == QMetaType::LongLong && b.typeId() == QMetaType::LongLong) {
            const qlonglong x = a.toLongLong(), y = b.toLongLong();
            return x < y ? -1 : x > y ? 1 : 0;
        }
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    case 2: {
        // A date without time counts as midnight, so it equals a date-time at 00:00 of the same
        // day.
        const QDateTime x = a.typeId() == QMetaType::QDate ? QDateTime(a.toDate(), QTime(0, 0)) : a.toDateTime();
        const QDateTime y = b.typeId() == QMetaType::QDate ? QDateTime(b.toDate(), QTime(0, 0)) : b.toDateTime();
        return x < y ? -1 : y < x ? 1 : 0;
    }
    case 3: {
        const int c = QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    default: {
        const QByteArray x = a.toByteArray(), y = b.toByteArray();
        return x < y ? -1 : y < x ? 1 : 0;
    }
    }
}

// A key for grouping: equal values (texts without regard to case) give equal keys.
QString groupKey(const QVariant &v)
{
    switch (rank(v)) {
    case 0:
        return QStringLiteral("\x01");
    case 1:
        // Going through double gives integer 1 and double 1.0 the same key, "n1". The leading
        // letter keeps the text "1", whose key is "s1", out of that group.
        return QStringLiteral("n") + QString::number(v.toDouble(), 'g', 17);
    case 2:
        return QStringLiteral("d") + (v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime()).toString(Qt::ISODate);
    case 3:
        return QStringLiteral("s") + v.toString().toLower();
    default:
        return QStringLiteral("b") + QString::fromLatin1(v.toByteArray().toHex());
    }
}

// The columns of the named fields, in order; an unknown name throws.
std::vector<int> fieldIndexes(const Recordset &rs, const QStringList &fields)
{
    std::vector<int> cols;
    for (const QString &f : fields) {
        const int c = rs.fieldIndex(f);
        if (c < 0)
            notFound(f);
        cols.push_back(c);
    }
    return cols;
}

// The output row of a source row's group, by its values in cols: a group seen first gets a new
// row holding those values and `extra` empty cells after them.
int groupRow(QHash<QString, int> &rowOf, const RecordsetData &src, int r, const std::vector<int> &cols,
    RecordsetData &out, size_t extra)
{
    // With no columns the key stays empty, so all rows fall into one group.
    QString key;
    for (int c : cols) {
        key += groupKey(src.cell(r, c));
        // The separator keeps neighbouring values apart: without it ("a", "sb") and ("as", "b")
        // would both give "sassb".
        key += QChar(0x1f);
    }
    const auto it = rowOf.constFind(key);
    if (it != rowOf.cend())
        return it.value();
    std::vector<QVariant> values;
    for (int c : cols)
        values.push_back(src.cell(r, c));
    // The added cells are Null until the caller fills them; a pivot cell without source rows stays
    // so.
    values.resize(values.size() + extra);
    const int row = out.appendRow(values);
    rowOf.insert(key, row);
    return row;
}

QString displayText(const QVariant &v)
{
    if (v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::QDate: {
        // Built by hand: QDate::toString parses its format on every call, and grids ask per cell.
        const QDate d = v.toDate();
        if (!d.isValid())
            return QString();
        const int y = d.year(), m = d.month(), day = d.day();
        if (y < 1000 || y > 9999)
            return d.toString(QStringLiteral("dd/MM/yyyy"));
        // For 5 April 2024 the year digits are 2024 / 1000 = 2, 20 % 10 = 0, 202 % 10 = 2 and 2024
        // % 10 = 4, giving "05/04/2024".
        const char16_t text[10] = { char16_t(u'0' + day / 10), char16_t(u'0' + day % 10), u'/',
            char16_t(u'0' + m / 10), char16_t(u'0' + m % 10), u'/', char16_t(u'0' + y / 1000),
            char16_t(u'0' + y / 100 % 10), char16_t(u'0' + y / 10 % 10), char16_t(u'0' + y % 10) };
        return QString(reinterpret_cast<const QChar *>(text), 10);
    }
    case QMetaType::QString:
        return v.toString();
    case QMetaType::LongLong:
    case QMetaType::Int:
        return QString::number(v.toLongLong());
    case QMetaType::Double:
        return vb::cstr(v.toDouble());
    case QMetaType::QByteArray:
        return QString::fromUtf8(v.toByteArray());
    default:
        return vb::cstr(v);
    }
}

}

// One recordset's own place in the shared rows. The numbers in scope, view and editRow are rows of
// the RecordsetData; pos and the values in index are places in the view. open and close replace
// the whole object, so filter, sort and pending edit end with it.
struct Recordset::Cursor {
    // When set, the view draws only on the rows in scope, in that order: the members of one group
    // made by groupBy.
    bool scoped = false;
    std::vector<int> scope;
    FilterExpression filter;
    QString filterText;
    QString sortText;
    std::vector<std::pair<int, bool>> sortKeys; // column, descending
    std::vector<int> view;
    // -1 is before the first row and view.size() is after the last.
    int pos = 0;
    // The current record was deleted and pos already stands on the row that followed it, so a move
    // forward counts one step less.
    bool onDeleted = false;
    // The shared data's counters as of the last sync; which of them differs tells sync what kind
    // of change to take in.
    quint64 seenGeneration = 0;
    quint64 seenDeletions = 0;
    int seenRows = 0;

    EditMode mode = EditNone;
    int editRow = -1;
    int posBeforeAdd = 0;
    std::vector<QVariant> edit;
    // One flag per column: it tells a field set to Null from one never set.
    std::vector<char> touched;
    QStringList optimized;
    // Equality index of an optimized field: key → first position in the view.
    int indexColumn = -1;
    // The state the index was built from; findFirst builds it again when one of these no longer
    // matches.
    quint64 indexWrites = 0, indexGeneration = 0, indexDeletions = 0;
    quint64 indexViewStamp = 0;
    quint64 viewStamp = 0; // raised whenever the view changes
    QHash<QString, int> index;
};

// ---------------------------------------------------------------- construction

Recordset::Recordset()
    : m_cursor(std::make_unique<Cursor>())
{
}

// Defined here because destroying the Cursor through its unique_ptr needs the complete type.
Recordset::~Recordset() = default;
// The source of a move is left without data and cursor; assign to it before using it again.
Recordset::Recordset(Recordset &&other) noexcept = default;
Recordset &Recordset::operator=(Recordset &&other) noexcept = default;

// The result is closed and has no fields: call appendField for each column, then open(), and only
// then add rows.
Recordset Recordset::inMemory()
{
    Recordset rs;
    rs.m_data = std::make_shared<RecordsetData>();
    rs.m_data->inMemory = true;
    return rs;
}

void Recordset::appendField(const QString &name, FieldType type, int size, bool nullable)
{
    if (!m_data) {
        m_data = std::make_shared<RecordsetData>();
        m_data->inMemory = true;
    }
    if (m_data->isOpen)
        throw vb::Error(3219, errorSource, QStringLiteral("Fields can be appended only before the recordset is opened."));
    RecordsetData::Column col;
    col.name = name;
    col.type = type;
    col.size = size;
    col.nullable = nullable;
    col.memoryOnly = true;
    m_data->addColumn(col);
}

void Recordset::open()
{
    if (!m_data || !m_data->inMemory)
        throw vb::Error(3709, errorSource, QStringLiteral("The recordset has no source."));
    if (m_data->isOpen)
        throw vb::Error(3705, errorSource, QStringLiteral("Operation is not allowed when the object is open."));
    m_data->isOpen = true;
    m_data->writable = true;
    // The new cursor has not seen this generation, so the first cursor() call builds its view.
    ++m_data->generation;
    m_cursor = std::make_unique<Cursor>();
}

void Recordset::open(const QString &text, Connection *connection, int, int, int commandType, const QVariantList &params)
{
    if (isOpen())
        throw vb::Error(3705, errorSource, QStringLiteral("Operation is not allowed when the object is open."));
    if (!connection || !connection->isOpen())
        throw DbError(DbError::Other, 0, QStringLiteral("The connection is not open"));
    auto data = std::make_shared<RecordsetData>();
    data->connection = connection;
    data->source = text;
    data->params = params;
    int type = commandType;
    // Any other command type is worked out from the text: "Selection" and "[My Table]" are taken
    // as names, while "SELECT 1", or text holding a dot or a parenthesis, is run as SQL.
    if (type != Command::Text && type != Command::Table && type != Command::StoredQuery) {
        static const QRegularExpression select(QStringLiteral("^\\s*(SELECT|WITH)\\b"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression identifier(QStringLiteral("^\\s*\\[?[A-Za-z_][A-Za-z0-9_ ]*\\]?\\s*$"));
        if (select.match(text).hasMatch() || !identifier.match(text).hasMatch())
            type = Command::Text;
        else
            type = Command::Table; // catalog names are recognised when the table is missing
    }
    if (type != Command::Text) {
        QString t = text.trimmed();
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
            t = t.mid(1, t.size() - 2);
        data->source = t;
    }
    data->commandType = type;
    // The data is loaded before this object takes it over: if load throws, the recordset stays
    // closed and nothing has been registered.
    data->load();
    connection->d->registerRecordset(data);
    m_data = std::move(data);
    m_cursor = std::make_unique<Cursor>();
}

void Recordset::open(const Command &command, int cursorType, int lockType)
{
    open(command.text(), command.activeConnection(), cursorType, lockType, command.commandType(), command.boundValues());
}

int Recordset::state() const
{
    return m_data && m_data->isOpen ? 1 : 0;
}

void Recordset::close()
{
    if (!isOpen())
        closedError();
    // Lets go of this recordset's share only; clones and children still hold the rows. A pending
    // edit is dropped, not saved, and an in-memory recordset loses its fields too.
    m_data.reset();
    m_cursor = std::make_unique<Cursor>();
}

bool Recordset::isWritable() const
{
    return isOpen() && (m_data->inMemory || m_data->writable);
}

QString Recordset::baseTable() const
{
    return m_data ? m_data->baseTable : QString();
}

QString Recordset::source() const
{
    return m_data ? m_data->source : QString();
}

// ---------------------------------------------------------------- view upkeep

static bool rowMatches(const RecordsetData &data, int row, const FilterExpression &filter)
{
    if (filter.isEmpty())
        return true;
    // Tests the stored cells, so values in a pending edit don't count until update writes them.
    return filter.matches([&](const QString &name) -> QVariant {
        const int c = data.indexOf(name);
        if (c < 0)
            notFound(name);
        return data.cell(row, c);
    });
}

// Builds the view from nothing: rows not deleted, within the scope, filtered, then sorted. The
// position goes to keepRow if it is still shown, otherwise to the first row. Copying the counters
// at the end keeps the next sync from repeating the work.
static void rebuild(RecordsetData &data, Recordset::Cursor &cur, int keepRow)
{
    ++cur.viewStamp;
    cur.view.clear();
    auto consider = [&](int r) {
        if (!data.deleted[size_t(r)] && rowMatches(data, r, cur.filter))
            cur.view.push_back(r);
    };
    if (cur.scoped) {
        for (int r : cur.scope)
            consider(r);
    } else {
        const int n = data.rowCount();
        cur.view.reserve(size_t(n));
        for (int r = 0; r < n; ++r)
            consider(r);
    }
    if (!cur.sortKeys.empty()) {
        // Stable, so rows equal in every key keep their scope or row order. A tie in one key
        // passes on to the next, and a descending key reverses only its own comparison.
        std::stable_sort(cur.view.begin(), cur.view.end(), [&](int a, int b) {
            for (const auto &[col, desc] : cur.sortKeys) {
                const int c = compareValues(data.cell(a, col), data.cell(b, col));
                if (c != 0)
                    return desc ? c > 0 : c < 0;
            }
            return false;
        });
    }
    cur.pos = 0;
    cur.onDeleted = false;
    if (keepRow >= 0) {
        const auto it = std::find(cur.view.begin(), cur.view.end(), keepRow);
        if (it != cur.view.end())
            cur.pos = int(it - cur.view.begin());
    }
    cur.seenGeneration = data.generation;
    cur.seenDeletions = data.deletions;
    cur.seenRows = data.rowCount();
}

// Brings the cursor's view up to date with writes made through other cursors.
static void sync(RecordsetData &data, Recordset::Cursor &cur)
{
    // After a change of generation the view is not patched but rebuilt, staying on the current row
    // if that is still shown.
    if (cur.seenGeneration != data.generation) {
        const int keep = cur.pos >= 0 && cur.pos < int(cur.view.size()) ? cur.view[size_t(cur.pos)] : -1;
        rebuild(data, cur, keep);
        return;
    }
    if (cur.seenDeletions != data.deletions) {
        // Deleted rows are taken out in place, which keeps the order and position. With view 4, 7,
        // 9 and pos 1, deleting row 7 leaves 4, 9 with pos 1 on row 9 and onDeleted set.
        std::vector<int> kept;
        kept.reserve(cur.view.size());
        int newPos = -1;
        bool currentGone = false;
        for (int i = 0; i < int(cur.view.size()); ++i) {
            const int r = cur.view[size_t(i)];
            // Read before the row may be dropped: the number kept so far is the place of the
            // current row or, if it is gone, of the one after it.
            if (i == cur.pos)
                newPos = int(kept.size());
            if (data.deleted[size_t(r)]) {
                if (i == cur.pos)
                    currentGone = true;
                continue;
            }
            kept.push_back(r);
        }
        if (cur.pos >= int(cur.view.size()))
            newPos = int(kept.size());
        if (cur.pos < 0)
            newPos = -1;
        cur.view.swap(kept);
        ++cur.viewStamp;
        cur.pos = newPos;
        if (currentGone)
            cur.onDeleted = true;
        cur.seenDeletions = data.deletions;
    }
    if (cur.seenRows < data.rowCount()) {
        ++cur.viewStamp;
        // Must be read before rows are added, while pos still compares with the old end.
        const bool atEof = cur.pos >= int(cur.view.size());
        // New rows go to the end even in a sorted view, until the next rebuild. A scoped view
        // takes none here; update adds its own rows to the scope.
        if (!cur.scoped) {
            for (int r = cur.seenRows; r < data.rowCount(); ++r) {
                if (!data.deleted[size_t(r)] && rowMatches(data, r, cur.filter))
                    cur.view.push_back(r);
            }
        }
        // A cursor at the end stays at the end instead of finding itself on a row that another
        // cursor added.
        if (atEof && !cur.onDeleted)
            cur.pos = int(cur.view.size());
        cur.seenRows = data.rowCount();
    }
}

// Throws when closed, then syncs, so that view and pos fit the shared data. The reference stays
// good across update, but what it holds may change there, which is why callers fetch it again
// after finishEdit.
Recordset::Cursor &Recordset::cursor() const
{
    if (!isOpen())
        closedError();
    sync(*m_data, *m_cursor);
    return *m_cursor;
}

// Returns a row number of the shared data, or -1 while a record is being added. Before the first
// row, after the last and on a deleted record it throws 3021.
int Recordset::currentRow() const
{
    Cursor &cur = cursor();
    if (cur.mode == EditAdd)
        return -1;
    if (cur.onDeleted || cur.pos < 0 || cur.pos >= int(cur.view.size()))
        noCurrentRecord();
    return cur.view[size_t(cur.pos)];
}

// ---------------------------------------------------------------- fields

int Recordset::recordCount() const
{
    // Counts the view, so rows hidden by the filter and a record still being added are left out.
    return int(cursor().view.size());
}

int Recordset::fieldCount() const
{
    return m_data ? m_data->ncols : 0;
}

int Recordset::fieldIndex(const QString &name) const
{
    return m_data ? m_data->indexOf(name) : -1;
}

Field Recordset::field(int index)
{
    if (index < 0 || index >= fieldCount())
        notFound(QString::number(index));
    return Field(this, index);
}

Field Recordset::field(const QString &name)
{
    const int i = fieldIndex(name);
    if (i < 0)
        notFound(name);
    return Field(this, i);
}

QStringList Recordset::fieldNames() const
{
    QStringList names;
    if (m_data)
        for (const auto &c : m_data->columns)
            names.append(c.name);
    return names;
}

// The index isn't checked here or in the three methods below: the recordset must have data and the
// index must lie from 0 to fieldCount() - 1.
FieldType Recordset::fieldType(int index) const
{
    return m_data->columns[size_t(index)].type;
}

QString Recordset::fieldName(int index) const
{
    return m_data->columns[size_t(index)].name;
}

int Recordset::fieldSize(int index) const
{
    return m_data->columns[size_t(index)].size;
}

bool Recordset::fieldNullable(int index) const
{
    return m_data->columns[size_t(index)].nullable;
}

QVariant Recordset::value(int index) const
{
    if (index < 0 || index >= fieldCount())
        notFound(QString::number(index));
    Cursor &cur = cursor();
    if (cur.mode == EditAdd)
        return index < int(cur.edit.size()) ? cur.edit[size_t(index)] : QVariant();
    const int row = currentRow();
    // The buffer can be shorter than the column list when a clone has appended a column since the
    // edit began; that column is then read from the stored row.
    if (cur.mode == EditInProgress && cur.editRow == row && index < int(cur.edit.size()))
        return cur.edit[size_t(index)];
    return m_data->cell(row, index);
}

QVariant Recordset::value(const QString &name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        notFound(name);
    return value(i);
}

QVariant Recordset::originalValue(int index) const
{
    if (index < 0 || index >= fieldCount())
        notFound(QString::number(index));
    const int row = currentRow();
    // Looks past a pending edit to the stored cell; a record being added has none and gives Null.
    return row < 0 ? QVariant() : m_data->cell(row, index);
}

QString Recordset::fieldText(int index) const
{
    return displayText(value(index));
}

void Recordset::setValue(const QString &name, const QVariant &v)
{
    const int i = fieldIndex(name);
    if (i < 0)
        notFound(name);
    setValue(i, v);
}

void Recordset::setValue(int index, const QVariant &v)
{
    if (index < 0 || index >= fieldCount())
        notFound(QString::number(index));
    Cursor &cur = cursor();
    // A memory-only column passes this check even when the recordset is read-only.
    if (!m_data->inMemory && !m_data->writable && !m_data->columns[size_t(index)].memoryOnly)
        throw DbError(DbError::Other, 0, QStringLiteral("The recordset is read-only (%1)").arg(m_data->source));
    if (!m_data->columnUpdatable(index))
        throw DbError(DbError::Other, 0, QStringLiteral("Field %1 cannot be updated").arg(m_data->columns[size_t(index)].name));
    // Converted before the edit begins: if this throws, no edit has been started and one already
    // open is unchanged.
    const QVariant coerced = m_data->coerce(index, v);
    // The first assignment starts the edit with a copy of the whole row; the stored row keeps its
    // values until update.
    if (cur.mode == EditNone) {
        const int row = currentRow();
        cur.mode = EditInProgress;
        cur.editRow = row;
        cur.edit = m_data->rowValues(row);
        cur.touched.assign(size_t(m_data->ncols), 0);
    }
    cur.edit.resize(size_t(m_data->ncols));
    cur.touched.resize(size_t(m_data->ncols), 0);
    cur.edit[size_t(index)] = coerced;
    cur.touched[size_t(index)] = 1;
}

// ---------------------------------------------------------------- navigation

bool Recordset::bof() const
{
    const Cursor &cur = cursor();
    // While adding, or on a deleted record, the cursor is at neither end, so a loop that deletes
    // and then calls moveNext can go on.
    if (cur.mode == EditAdd || cur.onDeleted)
        return false;
    return cur.view.empty() || cur.pos < 0;
}

bool Recordset::eof() const
{
    const Cursor &cur = cursor();
    if (cur.mode == EditAdd || cur.onDeleted)
        return false;
    return cur.view.empty() || cur.pos >= int(cur.view.size());
}

// Leaving a record saves it. If update throws, the caller's move doesn't take place and the edit
// is still pending.
void Recordset::finishEdit()
{
    if (m_cursor->mode != EditNone)
        update();
}

void Recordset::moveFirst()
{
    // Throws when closed before finishEdit looks at the mode; the second call below takes in what
    // saving has changed.
    cursor();
    finishEdit();
    Cursor &cur = cursor();
    if (cur.view.empty())
        noCurrentRecord();
    cur.pos = 0;
    cur.onDeleted = false;
}

void Recordset::moveLast()
{
    cursor();
    finishEdit();
    Cursor &cur = cursor();
    if (cur.view.empty())
        noCurrentRecord();
    cur.pos = int(cur.view.size()) - 1;
    cur.onDeleted = false;
}

void Recordset::moveNext()
{
    cursor();
    finishEdit();
    // Leaving the last row reaches the end without an error; only a further call throws.
    if (eof())
        noCurrentRecord();
    Cursor &cur = cursor();
    if (cur.onDeleted)
        cur.onDeleted = false; // already on the row after the deleted one
    else
        ++cur.pos;
}

void Recordset::movePrevious()
{
    cursor();
    finishEdit();
    if (bof())
        noCurrentRecord();
    Cursor &cur = cursor();
    cur.onDeleted = false;
    // From after the last row this lands on the last one; from the first it gives -1, which bof
    // reports.
    --cur.pos;
}

void Recordset::move(int rows)
{
    if (rows == 0)
        return;
    cursor();
    finishEdit();
    Cursor &cur = cursor();
    if (cur.view.empty())
        noCurrentRecord();
    // Overshooting stops at the ends: from pos 3 of 5 rows, move(10) gives 13, clamped to 5, and
    // move(-10) gives -7, clamped to -1.
    int target = cur.pos + rows;
    // On a deleted record pos is already the next row, so move(1) must stay there rather than skip
    // it.
    if (cur.onDeleted && rows > 0)
        --target;
    cur.onDeleted = false;
    cur.pos = std::clamp(target, -1, int(cur.view.size()));
}

int Recordset::absolutePosition() const
{
    const Cursor &cur = cursor();
    // Positions count from 1; -2 stands for an empty view or before the first row, -3 for after
    // the last.
    if (cur.view.empty() || cur.pos < 0)
        return -2;
    if (cur.pos >= int(cur.view.size()))
        return -3;
    return cur.pos + 1;
}

void Recordset::setAbsolutePosition(int position)
{
    cursor();
    finishEdit();
    Cursor &cur = cursor();
    if (position < 1 || position > int(cur.view.size()))
        noCurrentRecord();
    cur.pos = position - 1;
    cur.onDeleted = false;
}

Recordset::Bookmark Recordset::bookmark() const
{
    // The bookmark is the row's number in the shared data, not its place in the view, so it
    // outlives a new sort and also serves a clone that shows the row.
    return currentRow();
}

void Recordset::setBookmark(Bookmark bookmark)
{
    cursor();
    finishEdit();
    Cursor &cur = cursor();
    const auto it = std::find(cur.view.begin(), cur.view.end(), bookmark);
    // A row that is deleted or hidden by the filter can't be gone back to. The position is
    // unchanged then, but a pending edit has been saved.
    if (it == cur.view.end())
        noCurrentRecord();
    cur.pos = int(it - cur.view.begin());
    cur.onDeleted = false;
}

// ---------------------------------------------------------------- find, filter, sort

static QString indexKey(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString)
        return v.toString().toLower();
    return QString();
}

bool Recordset::findFirst(const QString &fieldName, const QString &op, const QVariant &v)
{
    cursor();
    finishEdit();
    Cursor &cur = cursor();
    cur.pos = 0;
    cur.onDeleted = false;
    const int col = fieldIndex(fieldName);
    // The index answers only text equality on a text field marked by setOptimized; everything else
    // is searched row by row from the first.
    if (col >= 0 && op.trimmed() == QLatin1String("=") && v.typeId() == QMetaType::QString
        && isTextType(m_data->columns[size_t(col)].type) && cur.optimized.contains(fieldName, Qt::CaseInsensitive)) {
        if (cur.indexColumn != col || cur.indexWrites != m_data->indexStamp(col) || cur.indexGeneration != m_data->generation
            || cur.indexDeletions != m_data->deletions || cur.indexViewStamp != cur.viewStamp) {
            cur.index.clear();
            // Runs backwards because insert replaces: with "Ann" at places 0 and 2, place 2 goes
            // in first and 0 then overwrites it, so the first match wins.
            for (int i = int(cur.view.size()) - 1; i >= 0; --i) {
                const QVariant &x = m_data->cell(cur.view[size_t(i)], col);
                if (x.typeId() == QMetaType::QString)
                    cur.index.insert(indexKey(x), i);
            }
            cur.indexColumn = col;
            cur.indexWrites = m_data->indexStamp(col);
            cur.indexGeneration = m_data->generation;
            cur.indexDeletions = m_data->deletions;
            cur.indexViewStamp = cur.viewStamp;
        }
        const auto it = cur.index.constFind(indexKey(v));
        // Without a match the cursor goes to the end, as it does after a forward find.
        cur.pos = it == cur.index.cend() ? int(cur.view.size()) : it.value();
        return it != cur.index.cend();
    }
    return find(FilterExpression::compare(fieldName, op, v), 0, true);
}

bool Recordset::find(const QString &criterion, int skip, bool forward)
{
    return find(FilterExpression::parse(criterion), skip, forward);
}

bool Recordset::find(const FilterExpression &criterion, int skip, bool forward)
{
    cursor();
    finishEdit();
    Cursor &cur = cursor();
    const int n = int(cur.view.size());
    if (forward) {
        // A skip of 0 tests the current row too, 1 starts with the row after it.
        int i = std::max(cur.pos, 0) + skip;
        // After a deletion pos already stands one row further, so one step of the skip is used up.
        if (cur.onDeleted && skip > 0)
            --i;
        for (; i < n; ++i) {
            if (rowMatches(*m_data, cur.view[size_t(i)], criterion)) {
                cur.pos = i;
                cur.onDeleted = false;
                return true;
            }
        }
        cur.pos = n;
    } else {
        // At the end of the view the search starts from the last row, less the skip.
        int i = std::min(cur.pos, n - 1) - skip;
        for (; i >= 0; --i) {
            if (rowMatches(*m_data, cur.view[size_t(i)], criterion)) {
                cur.pos = i;
                cur.onDeleted = false;
                return true;
            }
        }
        cur.pos = -1;
    }
    cur.onDeleted = false;
    return false;
}

void Recordset::setOptimized(const QString &fieldName, bool optimized)
{
    if (fieldIndex(fieldName) < 0)
        notFound(fieldName);
    // Only marks the field; findFirst builds the index when it needs it. The mark belongs to this
    // cursor and a clone starts without it.
    Cursor &cur = *m_cursor;
    cur.optimized.removeAll(fieldName);
    if (optimized)
        cur.optimized.append(fieldName);
}

QString Recordset::filter() const
{
    return m_cursor->filterText;
}

void Recordset::setFilter(const QString &criterion)
{
    if (criterion.trimmed().isEmpty() || criterion.trimmed() == QLatin1String("0")) {
        clearFilter();
        return;
    }
    setFilter(FilterExpression::parse(criterion));
    // The overload has stored the expression's own text; this puts back the caller's wording for
    // filter() to return.
    m_cursor->filterText = criterion;
}

void Recordset::setFilter(const FilterExpression &criterion)
{
    cursor();
    finishEdit();
    Cursor &cur = cursor();
    // Checked before the filter changes, so an unknown field throws with the old one still in
    // force.
    for (const QString &f : criterion.fieldNames())
        if (fieldIndex(f) < 0)
            notFound(f);
    cur.filter = criterion;
    cur.filterText = criterion.toString();
    rebuild(*m_data, cur, -1);
}

void Recordset::clearFilter()
{
    cursor();
    finishEdit();
    Cursor &cur = cursor();
    // A view without filter, order or scope, brought up to date, already holds every row in
    // order: only the position goes back to the first.
    if (cur.filter.isEmpty() && cur.sortKeys.empty() && !cur.scoped) {
        cur.filterText.clear();
        cur.pos = 0;
        cur.onDeleted = false;
        return;
    }
    // The sort and the scope stay; the view is built again from them and the cursor goes to the
    // first row.
    cur.filter = FilterExpression();
    cur.filterText.clear();
    rebuild(*m_data, cur, -1);
}

QString Recordset::sort() const
{
    return m_cursor->sortText;
}

void Recordset::setSort(const QString &sortText)
{
    cursor();
    finishEdit();
    Cursor &cur = cursor();
    std::vector<std::pair<int, bool>> keys;
    // "Name DESC, [Order No]" gives two keys: Name descending and Order No ascending. They are
    // gathered aside, so an unknown field throws with the old sort still in place.
    for (QString part : sortText.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        part = part.trimmed();
        bool desc = false;
        static const QRegularExpression dir(QStringLiteral("\\s+(ASC|DESC)$"), QRegularExpression::CaseInsensitiveOption);
        const auto m = dir.match(part);
        if (m.hasMatch()) {
            desc = m.captured(1).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
            part = part.left(m.capturedStart()).trimmed();
        }
        // The direction has to be cut off first, as "[Order No] DESC" ends in a bracket only after
        // that.
        if (part.startsWith(QLatin1Char('[')) && part.endsWith(QLatin1Char(']')))
            part = part.mid(1, part.size() - 2);
        const int c = fieldIndex(part);
        if (c < 0)
            notFound(part);
        keys.emplace_back(c, desc);
    }
    // Unlike a new filter, a new sort stays on the current record. Empty text leaves no keys and
    // brings back the scope or row order.
    const int keep = cur.pos >= 0 && cur.pos < int(cur.view.size()) ? cur.view[size_t(cur.pos)] : -1;
    cur.sortKeys = keys;
    cur.sortText = sortText;
    rebuild(*m_data, cur, keep);
}

Recordset Recordset::clone() const
{
    if (!isOpen())
        closedError();
    Recordset copy;
    // Both recordsets now work on the same rows, so a write through one shows in the other. Only
    // the scope is taken along: the clone starts unfiltered, unsorted and on its first row.
    copy.m_data = m_data;
    copy.m_cursor->scoped = m_cursor->scoped;
    copy.m_cursor->scope = m_cursor->scope;
    rebuild(*copy.m_data, *copy.m_cursor, -1);
    return copy;
}

void Recordset::requery()
{
    if (!isOpen())
        closedError();
    cancelUpdate();
    if (!m_data->inMemory) {
        // Columns added by appendColumn don't come from the query, so their definitions are set
        // aside before the load and added again after it.
        std::vector<RecordsetData::Column> appended;
        for (const auto &c : m_data->columns)
            if (c.memoryOnly)
                appended.push_back(c);
        m_data->load();
        for (const auto &c : appended)
            m_data->addColumn(c);
    }
    // Filter and sort are still in the cursor and apply to the fresh rows; the position goes to
    // the first.
    rebuild(*m_data, *m_cursor, -1);
}

// ---------------------------------------------------------------- writing

Recordset::EditMode Recordset::editMode() const
{
    return m_cursor->mode;
}

void Recordset::addNew()
{
    cursor();
    finishEdit();
    Cursor &cur = cursor();
    if (!isWritable())
        throw DbError(DbError::Other, 0, QStringLiteral("The recordset is read-only (%1)").arg(m_data->source));
    // Nothing is stored until update, and the view doesn't change either; cancelUpdate only has to
    // put this position back.
    cur.posBeforeAdd = cur.pos;
    cur.mode = EditAdd;
    cur.editRow = -1;
    cur.edit.assign(size_t(m_data->ncols), QVariant());
    cur.touched.assign(size_t(m_data->ncols), 0);
}

void Recordset::update()
{
    Cursor &cur = cursor();
    if (cur.mode == EditNone)
        return;
    if (cur.mode == EditAdd) {
        // The mode is reset only after the insert: if that throws, the new record is still pending
        // and can be corrected or cancelled.
        const int row = m_data->insertRow(cur.edit, cur.touched);
        cur.mode = EditNone;
        // The scope must learn of the row, or the next rebuild of this child's view would lose it.
        if (cur.scoped)
            cur.scope.push_back(row);
        sync(*m_data, cur);
        // The new row stays visible here even when the filter would hide it. Bringing the view
        // up to date only appends, so the row is the view's last or not in it.
        if (cur.view.empty() || cur.view.back() != row) {
            ++cur.viewStamp;
            cur.view.push_back(row);
        }
        cur.pos = int(cur.view.size()) - 1;
        cur.onDeleted = false;
    } else {
        // The view isn't rebuilt here, so saving doesn't itself re-sort the rows or apply the
        // filter again.
        m_data->updateRow(cur.editRow, cur.edit, cur.touched);
        cur.mode = EditNone;
    }
    cur.edit.clear();
    cur.touched.clear();
    cur.editRow = -1;
}

void Recordset::cancelUpdate()
{
    Cursor &cur = cursor();
    if (cur.mode == EditAdd)
        cur.pos = cur.posBeforeAdd;
    cur.mode = EditNone;
    cur.edit.clear();
    cur.touched.clear();
    cur.editRow = -1;
}

void Recordset::deleteCurrent()
{
    Cursor &cur = cursor();
    // A record not yet stored is simply given up; no row is deleted.
    if (cur.mode == EditAdd) {
        cancelUpdate();
        return;
    }
    const int row = currentRow();
    if (!isWritable())
        throw DbError(DbError::Other, 0, QStringLiteral("The recordset is read-only (%1)").arg(m_data->source));
    m_data->deleteRow(row);
    cur.mode = EditNone;
    cur.edit.clear();
    cur.touched.clear();
    // Takes the row out of this view at once and leaves the cursor marked as on a deleted record,
    // so that the next moveNext stops at the row that followed.
    sync(*m_data, cur);
}

void Recordset::appendColumn(const QString &name, FieldType type)
{
    if (!isOpen())
        closedError();
    RecordsetData::Column col;
    col.name = name;
    col.type = type;
    col.memoryOnly = true;
    m_data->addColumn(col);
    // An edit under way gets a Null, untouched cell for the new column, keeping its buffers as
    // long as the column list.
    if (m_cursor->mode != EditNone) {
        m_cursor->edit.resize(size_t(m_data->ncols));
        m_cursor->touched.resize(size_t(m_data->ncols), 0);
    }
}

// ---------------------------------------------------------------- groups and pivots

Recordset Recordset::groupBy(const QStringList &fields, const QString &childName) const
{
    Cursor &cur = cursor();
    const std::vector<int> cols = fieldIndexes(*this, fields);
    Recordset parent = inMemory();
    for (int c : cols) {
        const auto &src = m_data->columns[size_t(c)];
        parent.appendField(src.name, src.type, src.size, src.nullable);
    }
    parent.appendField(childName, FieldType::Chapter);
    // Has to follow the appendField above directly, while the child column is the last one.
    parent.m_data->chapterColumn = parent.m_data->ncols - 1;
    parent.open();

    QHash<QString, int> groupOf;
    std::vector<std::vector<int>> members;
    // Walking the view makes groups follow its filter and sort: parents come in the order their
    // first row appears, and each child keeps the view's row order.
    for (int r : cur.view) {
        const size_t g = size_t(groupRow(groupOf, *m_data, r, cols, *parent.m_data, 1));
        // Parent rows are numbered from 0 as groups turn up, so a number equal to the list's size
        // means a new group.
        if (g == members.size())
            members.emplace_back();
        members[g].push_back(r);
    }
    for (size_t g = 0; g < members.size(); ++g) {
        auto child = std::make_unique<Recordset>();
        // The child shares the source's rows instead of copying them, so an edit made through it
        // changes the source as well.
        child->m_data = m_data;
        child->m_cursor->scoped = true;
        child->m_cursor->scope = members[g];
        rebuild(*m_data, *child->m_cursor, -1);
        parent.m_data->chapters[g] = std::move(child);
    }
    rebuild(*parent.m_data, *parent.m_cursor, -1);
    return parent;
}

Recordset &Recordset::child()
{
    if (!isOpen() || m_data->chapterColumn < 0)
        throw DbError(DbError::Other, 0, QStringLiteral("The recordset has no child recordsets"));
    const int row = currentRow();
    // Hands out the stored child itself, not a copy: its position and filter last from one call to
    // the next, and the reference is good only while the parent's data lives.
    return *m_data->chapters[size_t(row)];
}

Recordset &Recordset::child(const QString &childName)
{
    if (!isOpen() || m_data->chapterColumn < 0
        || m_data->columns[size_t(m_data->chapterColumn)].name.compare(childName, Qt::CaseInsensitive) != 0)
        notFound(childName);
    return child();
}

Recordset Recordset::pivot(const QStringList &rowFields, const QString &columnField, const QString &valueField,
    Aggregate aggregate) const
{
    Cursor &cur = cursor();
    const std::vector<int> rowCols = fieldIndexes(*this, rowFields);
    const int colCol = fieldIndex(columnField);
    if (colCol < 0)
        notFound(columnField);
    const int valCol = fieldIndex(valueField);
    if (valCol < 0)
        notFound(valueField);

    // Distinct column values, ascending.
    std::vector<QVariant> heads;
    {
        // Told apart by groupKey, so "Jan" and "JAN" make one column, headed with the spelling met
        // first.
        QHash<QString, int> seen;
        for (int r : cur.view) {
            const QVariant &v = m_data->cell(r, colCol);
            const QString k = groupKey(v);
            if (!seen.contains(k)) {
                seen.insert(k, 0);
                heads.push_back(v);
            }
        }
        // Summing (A, Jan, 5), (A, Feb, 7), (B, Jan, 2) gives the columns Feb and Jan, with row A
        // holding 7 and 5 and row B holding Null and 2.
        std::stable_sort(heads.begin(), heads.end(), [](const QVariant &a, const QVariant &b) { return compareValues(a, b) < 0; });
    }
    QHash<QString, int> headIndex;
    for (size_t i = 0; i < heads.size(); ++i)
        headIndex.insert(groupKey(heads[i]), int(i));

    Recordset out = inMemory();
    for (int c : rowCols) {
        const auto &src = m_data->columns[size_t(c)];
        out.appendField(src.name, src.type, src.size, true);
    }
    // Count gives whole numbers and Sum and Avg give doubles; the others hand on a source value
    // and so keep its type.
    const FieldType valueType = aggregate == Count ? FieldType::Integer
        : (aggregate == Sum || aggregate == Avg)   ? FieldType::Double
                                                   : m_data->columns[size_t(valCol)].type;
    for (const QVariant &h : heads)
        out.appendField(h.isNull() ? QStringLiteral("<>") : displayText(h), valueType);
    out.open();

    struct Acc {
        double sum = 0;
        int count = 0;
        QVariant pick;
        bool any = false;
    };
    const size_t nh = heads.size();
    QHash<QString, int> rowOf;
    std::vector<std::vector<Acc>> acc;
    for (int r : cur.view) {
        const size_t row = size_t(groupRow(rowOf, *m_data, r, rowCols, *out.m_data, nh));
        if (row == acc.size())
            acc.emplace_back(nh);
        Acc &a = acc[row][size_t(headIndex.value(groupKey(m_data->cell(r, colCol))))];
        const QVariant &v = m_data->cell(r, valCol);
        if (aggregate == Count) {
            // Set even for a Null value, so a cell whose rows hold only Nulls counts 0, while one
            // without rows stays Null.
            a.any = true;
            if (!v.isNull())
                ++a.count;
            continue;
        }
        // First keeps the value of the first row even if it is Null, and Last likewise takes the
        // last row's; the other aggregates pass over Nulls.
        if (aggregate == First && a.any)
            continue;
        if (v.isNull() && aggregate != First && aggregate != Last)
            continue;
        switch (aggregate) {
        case Sum:
        case Avg:
            // Nulls never get here, so Avg divides by the values present: 4, Null and 8 give 12 /
            // 2 = 6.
            a.sum += v.toDouble();
            ++a.count;
            break;
        case First:
        case Last:
            a.pick = v;
            break;
        case Min:
            if (!a.any || compareValues(v, a.pick) < 0)
                a.pick = v;
            break;
        case Max:
            if (!a.any || compareValues(v, a.pick) > 0)
                a.pick = v;
            break;
        case Count:
            break;
        }
        a.any = true;
    }
    const int base = int(rowCols.size());
    for (size_t r = 0; r < acc.size(); ++r) {
        for (size_t h = 0; h < nh; ++h) {
            const Acc &a = acc[r][h];
            // No source row counted for this cell, so it keeps the Null that groupRow gave it.
            if (!a.any)
                continue;
            QVariant result;
            switch (aggregate) {
            case Sum:
                result = a.count ? QVariant(a.sum) : QVariant();
                break;
            case Avg:
                result = a.count ? QVariant(a.sum / a.count) : QVariant();
                break;
            case Count:
                result = QVariant(qlonglong(a.count));
                break;
            default:
                result = a.pick;
                break;
            }
            // The head columns start after the row fields: with two row fields, head 0 is column
            // 2.
            out.m_data->cell(int(r), base + int(h)) = result;
        }
    }
    // The rows were appended straight to the data, so the view is built here and the result starts
    // on its first row.
    rebuild(*out.m_data, *out.m_cursor, -1);
    return out;
}

}

/*
 * Holds the rows of one opened source in memory and carries edits on them through to a single base
 * table. load() settles what the source is, maps result columns to stored columns and copies every
 * row into blocks of cells laid out row by row, ncols cells to a row. The insert, update and
 * delete methods write to the database first and change the cells or flags only once that
 * succeeded, then journal the change so that undo() can reverse it in memory. A row number stays
 * valid until the next load(), because deleting only sets a flag. One rising counter, writes, is
 * copied into rowWrites or columnWrites to stamp what changed last.
 */
#include "platform/db/RecordsetData.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqliteSupport.h"
#include "platform/db/Statement.h"
#include "platform/runtime/vb.h"

#include <QRegularExpression>
#include <cmath>
#include <sqlite3.h>

namespace db {

namespace {

// Tests for fragments of the declared type, so their order decides: DATETIME also contains DATE
// and must be tried first. VARCHAR(20) gives Text, SMALLINT gives Integer. No declaration, as for
// a computed column, gives Variant, which load() may later replace by the type of the first value.
FieldType typeFromDecl(const char *decl)
{
    if (!decl)
        return FieldType::Variant;
    const QByteArray t = QByteArray(decl).toUpper();
    if (t.contains("DATETIME") || t.contains("TIMESTAMP"))
        return FieldType::DateTime;
    if (t.contains("DATE"))
        return FieldType::Date;
    // BIT and YESNO must match the whole declaration; the other names may stand anywhere in it.
    if (t.contains("BOOL") || t == "YESNO" || t == "BIT")
        return FieldType::Boolean;
    if (t.contains("INT"))
        return FieldType::Integer;
    if (t.contains("CHAR") || t.contains("CLOB") || t.contains("TEXT"))
        return FieldType::Text;
    if (t.contains("BLOB"))
        return FieldType::Binary;
    if (t.contains("REAL") || t.contains("FLOA") || t.contains("DOUB") || t.contains("CURRENCY") || t.contains("NUM")
        || t.contains("DEC"))
        return FieldType::Double;
    return FieldType::Variant;
}

// Boolean counts as a number because it is stored as -1/0; coerce() handles it before the integer
// and real types.
bool isNumberType(FieldType t)
{
    switch (t) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::BigInt:
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::Currency:
    case FieldType::Boolean:
        return true;
    default:
        return false;
    }
}

[[noreturn]] void typeMismatch(const QString &field)
{
    throw vb::Error(13, QStringLiteral("Recordset"), QStringLiteral("Type mismatch (field %1)").arg(field));
}

// Returns false for a value that has no numeric reading, and coerce() turns that into a type
// mismatch. True becomes -1, " 12 " is trimmed and read as 12, while empty text, dates and blobs
// are refused.
bool numberOf(const QVariant &v, double *out)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
        *out = v.toBool() ? -1 : 0;
        return true;
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        if (s.isEmpty() || !vb::isNumeric(s))
            return false;
        *out = vb::cdbl(s);
        return true;
    }
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QByteArray:
        return false;
    // Integers and reals arrive here; ok stays false for a type that QVariant cannot convert to
    // double.
    default: {
        bool ok = false;
        *out = v.toDouble(&ok);
        return ok;
    }
    }
}

}

RecordsetData::~RecordsetData() = default;

// Every database access in this class goes through this check, so a connection that is gone or
// closed gives error 3704 instead of a null handle being passed to SQLite.
ConnectionPrivate *RecordsetData::conn() const
{
    if (!connection || !connection->d->db)
        throw vb::Error(3704, QStringLiteral("Recordset"),
            QStringLiteral("Operation is not allowed when the object is closed."));
    return connection->d.get();
}

// Drops only the open flag; the cells already read are left in place.
void RecordsetData::connectionClosed()
{
    isOpen = false;
}

// Names are unique without regard to case, so adding "Total" beside "total" throws before anything
// changes. Existing rows get Null in the new column.
void RecordsetData::addColumn(const Column &column)
{
    if (columnIndex.contains(column.name.toLower()))
        throw DbError(DbError::Other, 0, QStringLiteral("Field %1 already exists").arg(column.name));
    // A cell is found by row times ncols, so a wider row shifts every cell after the first row.
    // Each block is therefore rebuilt with the old ncols as its stride. With two columns, a b c d
    // becomes a b Null c d Null.
    for (std::vector<QVariant> &block : blocks) {
        const size_t rows = ncols > 0 ? block.size() / size_t(ncols) : 0;
        std::vector<QVariant> wider;
        wider.reserve(size_t(1 << blockShift) * size_t(ncols + 1));
        for (size_t r = 0; r < rows; ++r) {
            for (int c = 0; c < ncols; ++c)
                wider.push_back(std::move(block[r * size_t(ncols) + size_t(c)]));
            wider.emplace_back();
        }
        block.swap(wider);
    }
    rowWrites = ++writes;
    columns.push_back(column);
    // The new column's index is the old ncols, so ncols may grow only after this line and after
    // the blocks were rebuilt.
    columnIndex.insert(column.name.toLower(), ncols);
    ++ncols;
}

// Must be called before the new row is counted: a row count that is a multiple of the block size
// means the last block is full, or that there is none yet. The capacity for a full block is
// reserved at once, so filling it does not move its cells.
std::vector<QVariant> &RecordsetData::blockForNewRow()
{
    if ((rowCount() & blockMask) == 0) {
        blocks.emplace_back();
        blocks.back().reserve(size_t(1 << blockShift) * size_t(ncols));
    }
    return blocks.back();
}

// Adds the row in memory only and returns its number. Missing trailing values become Null and
// surplus ones are ignored, so the block keeps exactly ncols cells per row.
int RecordsetData::appendRow(const std::vector<QVariant> &values)
{
    std::vector<QVariant> &block = blockForNewRow();
    for (int c = 0; c < ncols; ++c)
        block.push_back(c < int(values.size()) ? values[size_t(c)] : QVariant());
    deleted.push_back(0);
    rowWrites = ++writes;
    // Chapters run parallel to the rows, but only in a set that has a chapter column.
    if (chapterColumn >= 0)
        chapters.emplace_back();
    return rowCount() - 1;
}

// The high bits of the row number pick the block, the low bits the place in it. With blocks of 4
// rows and 3 columns, row 6 would start at cell 6 of block 1. The result is a copy, so later
// writes to the row leave it alone.
std::vector<QVariant> RecordsetData::rowValues(int row) const
{
    const auto first = blocks[size_t(row >> blockShift)].cbegin() + std::ptrdiff_t((row & blockMask) * ncols);
    return std::vector<QVariant>(first, first + ncols);
}

// Runs the source again from scratch and replaces all columns and rows, including columns that
// addColumn() put in. Row numbers from an earlier load no longer refer to the same rows.
void RecordsetData::load()
{
    ConnectionPrivate *c = conn();
    Connection *q = connection.data();

    QString sql;
    QStringList paramNames;
    bool named = false;
    QString updates;
    int type = commandType;
    const QString name = source.trimmed();
    // A name given with the wrong kind is still found: a table that does not exist is looked up in
    // the catalog, and a query missing there is looked up among the tables. When both exist, the
    // requested kind wins.
    if (type == Command::Table && !q->tableExists(name) && QueryCatalog::contains(name))
        type = Command::StoredQuery;
    if (type == Command::StoredQuery && !QueryCatalog::contains(name) && q->tableExists(name))
        type = Command::Table;

    // Both are worked out anew on each load, so a source that fails to qualify below ends up
    // read-only.
    baseTable.clear();
    writable = false;
    if (type == Command::Table) {
        sql = QStringLiteral("SELECT * FROM %1").arg(Connection::quoteIdentifier(name));
        baseTable = name;
    } else if (type == Command::StoredQuery) {
        if (!QueryCatalog::contains(name))
            throw DbError(DbError::Other, SQLITE_ERROR, QStringLiteral("No such table or query: %1").arg(name));
        const QueryCatalog::Expanded e = QueryCatalog::expand(name);
        sql = e.sql;
        paramNames = e.parameterNames;
        named = true;
        updates = QueryCatalog::writableTable(name);
    } else {
        const QueryCatalog::Expanded e = QueryCatalog::expand(source);
        sql = e.sql;
        paramNames = e.parameterNames;
        // SQL text binds by name only when expanding it yielded parameter names; otherwise params
        // go in by position.
        named = !paramNames.isEmpty();
    }

    Statement st(c, sql);
    if (named)
        st.bindNamed(paramNames, params);
    else
        st.bindAll(params);
    sqlite3_stmt *h = st.handle();
    const int n = sqlite3_column_count(h);

    // The statement is already prepared and bound here, so an error in either leaves the earlier
    // columns and rows standing.
    columns.clear();
    columnIndex.clear();
    blocks.clear();
    deleted.clear();
    chapters.clear();
    chapterColumn = -1;
    ncols = n;

    QString originTable;
    bool singleOrigin = true;
    for (int i = 0; i < n; ++i) {
        Column col;
        col.name = QString::fromUtf8(sqlite3_column_name(h, i));
        const char *decl = sqlite3_column_decltype(h, i);
        col.type = typeFromDecl(decl);
        // An expression has no declared type to show that it holds dates, so the name prefix
        // decides: datDue computed by a function is read as a date.
        if (!decl && col.name.startsWith(QLatin1String("dat"), Qt::CaseInsensitive))
            col.type = FieldType::Date;
        col.convertDates = col.type == FieldType::Date || col.type == FieldType::DateTime;
        const char *table = sqlite3_column_table_name(h, i);
        const char *origin = sqlite3_column_origin_name(h, i);
        // SQLite gives no table and origin name for an expression, so computed columns do not
        // count against the single-origin test.
        if (table && origin) {
            const QString t = QString::fromUtf8(table);
            if (originTable.isEmpty())
                originTable = t;
            else if (originTable.compare(t, Qt::CaseInsensitive) != 0)
                singleOrigin = false;
            col.baseColumn = QString::fromUtf8(origin);
            col.nullable = true;
        }
        // With duplicate names, as in a join returning id twice, lookup by name finds the first;
        // the second is reachable by index only.
        if (!columnIndex.contains(col.name.toLower()))
            columnIndex.insert(col.name.toLower(), i);
        columns.push_back(col);
    }

    if (type == Command::Text) {
        // One base table, no grouping: the rows map one to one onto stored rows.
        static const QRegularExpression grouped(
            QStringLiteral("\\b(GROUP\\s+BY|DISTINCT|UNION|INTERSECT|EXCEPT)\\b"), QRegularExpression::CaseInsensitiveOption);
        // A text made up of expressions alone has no origin table and stays read-only, as does one
        // drawing columns from two tables.
        if (singleOrigin && !originTable.isEmpty() && !grouped.match(sql).hasMatch())
            baseTable = originTable;
    } else if (!updates.isEmpty()) {
        baseTable = updates;
    }
    if (!baseTable.isEmpty()) {
        const QStringList baseColumns = q->columnNames(baseTable);
        for (Column &col : columns) {
            // A stored query may write to a column for which SQLite reports no origin, provided
            // its result name is a column of the writable table. For tables and SQL text only the
            // reported origin counts.
            const QString want = col.baseColumn.isEmpty() && type == Command::StoredQuery ? col.name : col.baseColumn;
            col.baseColumn.clear();
            for (const QString &b : baseColumns) {
                if (b.compare(want, Qt::CaseInsensitive) == 0) {
                    // Takes the table's own spelling; a column that matches nothing keeps an empty
                    // baseColumn, which every write method skips.
                    col.baseColumn = b;
                    break;
                }
            }
        }
        // A non-empty baseTable thus guarantees at least one mapped column, and whereOriginal()
        // relies on that for a condition that is not empty. When none maps, baseTable is cleared
        // so that inserts and deletes stay in memory.
        writable = std::any_of(columns.begin(), columns.end(), [](const Column &col) { return !col.baseColumn.isEmpty(); });
        if (!writable)
            baseTable.clear();
    } else {
        for (Column &col : columns)
            col.baseColumn.clear();
    }

    // Read every row in one pass.
    std::vector<char> dates(size_t(n), 0);
    for (int i = 0; i < n; ++i)
        dates[size_t(i)] = columns[size_t(i)].convertDates;
    while (st.step()) {
        std::vector<QVariant> &cells = blockForNewRow();
        for (int i = 0; i < n; ++i) {
            // SQLite types each value, not the column, so the kind is asked again for every cell
            // and one column may hold mixed types.
            switch (sqlite3_column_type(h, i)) {
            case SQLITE_INTEGER:
                cells.emplace_back(qlonglong(sqlite3_column_int64(h, i)));
                break;
            case SQLITE_FLOAT:
                cells.emplace_back(sqlite3_column_double(h, i));
                break;
            case SQLITE_TEXT: {
                // The text is fetched before its length, so that the byte count refers to the
                // UTF-8 form just returned. The pointer lasts only until the next step, hence the
                // copies.
                const char *t = reinterpret_cast<const char *>(sqlite3_column_text(h, i));
                const int len = sqlite3_column_bytes(h, i);
                if (dates[size_t(i)]) {
                    QVariant d = sqlite::parseIso(t, len);
                    if (d.isValid()) {
                        cells.push_back(std::move(d));
                        // Leaves the switch with the date stored; text that is no ISO date falls
                        // through to the plain string below.
                        break;
                    }
                }
                cells.emplace_back(QString::fromUtf8(t, len));
                break;
            }
            case SQLITE_BLOB:
                cells.emplace_back(
                    QByteArray(static_cast<const char *>(sqlite3_column_blob(h, i)), sqlite3_column_bytes(h, i)));
                break;
            default:
                cells.emplace_back();
                break;
            }
        }
        // Flagged only after all its cells are in, since blockForNewRow() needs the count without
        // this row.
        deleted.push_back(0);
    }

    // Computed columns take the type of their first value.
    const int rows = rowCount();
    for (int i = 0; i < n; ++i) {
        Column &col = columns[size_t(i)];
        if (col.type != FieldType::Variant)
            continue;
        // Looks for the first value that is not Null. Null, 3, 2.5 makes the column Integer, while
        // a column with only Nulls stays Variant.
        for (int r = 0; r < rows; ++r) {
            const QVariant &v = cell(r, i);
            if (v.isNull())
                continue;
            switch (v.typeId()) {
            case QMetaType::LongLong:
                col.type = FieldType::Integer;
                break;
            case QMetaType::Double:
                col.type = FieldType::Double;
                break;
            case QMetaType::QString:
                col.type = FieldType::Text;
                break;
            case QMetaType::QByteArray:
                col.type = FieldType::Binary;
                break;
            default:
                break;
            }
            // Ends the row loop; the breaks above only leave the switch.
            break;
        }
    }
    isOpen = true;
    ++generation;
    rowWrites = ++writes;
}

// A memory-only column can be written even in a read-only set, because nothing goes to the
// database.
bool RecordsetData::columnUpdatable(int col) const
{
    const Column &c = columns[size_t(col)];
    if (c.memoryOnly)
        return true;
    return writable && !c.baseColumn.isEmpty();
}

// Turns a value into the form the column keeps, or throws error 13 when it has none. Null passes
// for every type, without a look at nullable.
QVariant RecordsetData::coerce(int col, const QVariant &value) const
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    const Column &c = columns[size_t(col)];
    const FieldType t = c.type;
    if (isTextType(t)) {
        if (value.typeId() == QMetaType::QString)
            return value;
        if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
            return QString::number(value.toLongLong());
        return vb::cstr(value);
    }
    if (t == FieldType::Date || t == FieldType::DateTime) {
        QDateTime dt;
        if (value.typeId() == QMetaType::QDate) {
            if (t == FieldType::Date)
                return value;
            // A plain date put into a DATETIME column becomes midnight of that day.
            dt = QDateTime(value.toDate(), QTime(0, 0));
        } else if (value.typeId() == QMetaType::QDateTime) {
            dt = value.toDateTime();
        } else if (value.typeId() == QMetaType::QString) {
            const QString s = value.toString().trimmed();
            // Blank text clears a date, whereas in a number column it is a type mismatch.
            if (s.isEmpty())
                return QVariant();
            const QVariant iso = sqlite::parseIso(s);
            if (iso.isValid())
                return iso;
            const auto parsed = vb::parseDate(s);
            if (!parsed)
                typeMismatch(c.name);
            dt = *parsed;
        } else {
            typeMismatch(c.name);
        }
        // A DATE column keeps a time of day when there is one: midnight is stored as a QDate,
        // 14:30 stays a QDateTime. Milliseconds are cut off in the line below.
        if (t == FieldType::Date && dt.time() == QTime(0, 0))
            return QVariant(dt.date());
        return QVariant(QDateTime(dt.date(), QTime(dt.time().hour(), dt.time().minute(), dt.time().second())));
    }
    if (isNumberType(t)) {
        double x = 0;
        if (!numberOf(value, &x))
            typeMismatch(c.name);
        // Anything but zero is true, so 5 and the text "5" are both stored as -1.
        if (t == FieldType::Boolean)
            return QVariant(qlonglong(x != 0 ? -1 : 0));
        if (t == FieldType::Integer || t == FieldType::SmallInt || t == FieldType::BigInt) {
            // Integers skip the detour through double, which would lose digits beyond 2^53.
            if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
                return QVariant(value.toLongLong());
            // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
            return QVariant(qlonglong(std::nearbyint(x))); // half to even
        }
        return QVariant(x);
    }
    // Variant and binary columns keep the value as given, except that a bool takes the stored form
    // -1/0.
    if (value.typeId() == QMetaType::Bool)
        return QVariant(qlonglong(value.toBool() ? -1 : 0));
    return value;
}

// Builds the optimistic lock from the cells as they stand, so it must run before they are
// overwritten. Its values are added behind those already in binds, which has to match the order of
// the question marks in the caller's SQL.
QString RecordsetData::whereOriginal(int row, QVariantList &binds) const
{
    QStringList terms;
    for (int c = 0; c < ncols; ++c) {
        const Column &col = columns[size_t(c)];
        if (col.baseColumn.isEmpty() || col.memoryOnly)
            continue;
        // IS also matches Null with Null; with = a row holding a Null would never be found again.
        terms.append(Connection::quoteIdentifier(col.baseColumn) + QStringLiteral(" IS ?"));
        binds.append(cell(row, c));
    }
    return terms.join(QStringLiteral(" AND "));
}

// Replaces the mapped cells by what the database really stored, so defaults and converted values
// show up and the next whereOriginal() compares against the true row. If the row cannot be read,
// the cells stay as they are.
void RecordsetData::readBack(int row, qint64 rowid)
{
    QStringList names;
    std::vector<int> cols;
    for (int c = 0; c < ncols; ++c) {
        const Column &col = columns[size_t(c)];
        if (col.baseColumn.isEmpty() || col.memoryOnly)
            continue;
        names.append(Connection::quoteIdentifier(col.baseColumn));
        cols.push_back(c);
    }
    if (cols.empty())
        return;
    Statement st(conn(),
        QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(names.join(QLatin1Char(',')), Connection::quoteIdentifier(baseTable)));
    st.bind(1, rowid);
    if (!st.step())
        return;
    for (size_t i = 0; i < cols.size(); ++i) {
        QVariant v = sqlite::column(st.handle(), int(i));
        // The same date conversion as in load(), so a new row carries the same value types as the
        // others.
        if (columns[size_t(cols[i])].convertDates && v.typeId() == QMetaType::QString) {
            const QVariant d = sqlite::parseIso(v.toString());
            if (d.isValid())
                v = d;
        }
        cell(row, cols[i]) = v;
    }
}

// Returns the number of the new row. Without a base table the row is only appended in memory;
// otherwise the cells come from readBack(), not from the values passed in.
int RecordsetData::insertRow(const std::vector<QVariant> &values, const std::vector<char> &touched)
{
    if (inMemory || baseTable.isEmpty()) {
        std::vector<QVariant> row(values);
        row.resize(size_t(ncols));
        return appendRow(row);
    }
    ConnectionPrivate *c = conn();
    QStringList names, marks;
    QVariantList binds;
    for (int i = 0; i < ncols; ++i) {
        const Column &col = columns[size_t(i)];
        // Untouched columns are left out of the statement, so the database fills in their defaults
        // rather than an explicit Null.
        if (col.baseColumn.isEmpty() || col.memoryOnly || i >= int(touched.size()) || !touched[size_t(i)])
            continue;
        names.append(Connection::quoteIdentifier(col.baseColumn));
        marks.append(QStringLiteral("?"));
        binds.append(values[size_t(i)]);
    }
    const QString table = Connection::quoteIdentifier(baseTable);
    const QString sql = names.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    {
        // The inner scope destroys the statement before readBack() queries the table.
        Statement st(c, sql);
        st.bindAll(binds);
        st.step();
    }
    // Must be read before another insert on this connection replaces it.
    const qint64 rowid = sqlite3_last_insert_rowid(c->db);
    std::vector<QVariant> row;
    row.resize(size_t(ncols));
    for (int i = 0; i < ncols; ++i) {
        // Memory-only values exist nowhere else, so they are carried over here; the mapped cells
        // stay Null until readBack().
        if (columns[size_t(i)].memoryOnly && i < int(values.size()))
            row[size_t(i)] = values[size_t(i)];
    }
    const int r = appendRow(row);
    readBack(r, rowid);
    // shared_from_this() requires that this object is owned by a shared_ptr. No old values are
    // passed, since undoing an insert only hides the row.
    c->journal(shared_from_this(), r, ConnectionPrivate::JournalEntry::Inserted, {});
    return r;
}

// Writes the touched columns of one row. When the database refuses, the exception leaves before
// any cell or counter has changed.
void RecordsetData::updateRow(int row, const std::vector<QVariant> &values, const std::vector<char> &touched)
{
    // Copied before the cells change, both to tell real changes from repeated values and to give
    // undo() the old row.
    std::vector<QVariant> before = rowValues(row);
    bool toDatabase = false;
    for (int i = 0; i < ncols && i < int(touched.size()); ++i) {
        const Column &col = columns[size_t(i)];
        if (touched[size_t(i)] && !col.memoryOnly && !col.baseColumn.isEmpty())
            toDatabase = true;
    }
    if (toDatabase && !inMemory) {
        ConnectionPrivate *c = conn();
        QStringList sets;
        QVariantList binds;
        for (int i = 0; i < ncols && i < int(touched.size()); ++i) {
            const Column &col = columns[size_t(i)];
            if (!touched[size_t(i)] || col.memoryOnly || col.baseColumn.isEmpty())
                continue;
            sets.append(Connection::quoteIdentifier(col.baseColumn) + QStringLiteral(" = ?"));
            binds.append(values[size_t(i)]);
        }
        const QString table = Connection::quoteIdentifier(baseTable);
        // Called after the SET values were bound, because its placeholders come later in the
        // statement.
        const QString where = whereOriginal(row, binds);
        // LIMIT 1 keeps the change to a single row when several are identical in all mapped
        // columns. The three texts are put in by one arg() call, so a %2 inside a quoted name is
        // not taken for a placeholder.
        Statement st(c,
            QStringLiteral("UPDATE %1 SET %2 WHERE rowid IN (SELECT rowid FROM %1 WHERE %3 LIMIT 1)")
                .arg(table, sets.join(QLatin1Char(',')), where));
        st.bindAll(binds);
        st.step();
        // SQLite counts a matched row even when its values stay the same, so zero means that no
        // row still has the original values.
        if (sqlite3_changes(c->db) == 0)
            throw DbError(DbError::RowGone, 0,
                QStringLiteral("Row cannot be located for updating. Some values may have been changed since it was last read."));
    }
    ++writes;
    if (columnWrites.size() < size_t(ncols))
        columnWrites.resize(size_t(ncols), 0);
    for (int i = 0; i < ncols && i < int(touched.size()); ++i) {
        if (!touched[size_t(i)])
            continue;
        const QVariant was = size_t(i) < before.size() ? before[size_t(i)] : QVariant();
        // The type is compared too, because QVariant can hold 5 and 5.0 to be equal; such a switch
        // counts as a change.
        const QVariant &now = values[size_t(i)];
        // A value written again as it stood (a form writes back its key) leaves the column's index.
        if (was.typeId() != now.typeId() || was.isNull() != now.isNull() || was != now)
            columnWrites[size_t(i)] = writes;
        cell(row, i) = now;
    }
    // A change confined to memory-only columns is not journaled, and undo() leaves those columns
    // alone as well.
    if (toDatabase && !inMemory)
        conn()->journal(shared_from_this(), row, ConnectionPrivate::JournalEntry::Updated, std::move(before));
}

// Deletes the stored row first, if there is a base table, and then hides the row here. With
// RowGone thrown, the row remains visible.
void RecordsetData::deleteRow(int row)
{
    if (!inMemory && !baseTable.isEmpty()) {
        ConnectionPrivate *c = conn();
        QVariantList binds;
        const QString table = Connection::quoteIdentifier(baseTable);
        const QString where = whereOriginal(row, binds);
        Statement st(c, QStringLiteral("DELETE FROM %1 WHERE rowid IN (SELECT rowid FROM %1 WHERE %2 LIMIT 1)").arg(table, where));
        st.bindAll(binds);
        st.step();
        if (sqlite3_changes(c->db) == 0)
            throw DbError(DbError::RowGone, 0,
                QStringLiteral("Row cannot be located for deleting. Some values may have been changed since it was last read."));
        c->journal(shared_from_this(), row, ConnectionPrivate::JournalEntry::Deleted, {});
    }
    // The cells are kept, so later row numbers do not shift and undo() can bring the row back by
    // clearing the flag.
    deleted[size_t(row)] = 1;
    ++deletions;
    rowWrites = ++writes;
}

// Reverses one journaled change in memory only; it runs no SQL. Several changes to one row must be
// undone newest first: after 1, 2, 3 the later entry restores 2 and the earlier one then 1.
void RecordsetData::undo(int row, ConnectionPrivate::JournalEntry::Kind kind, const std::vector<QVariant> &before)
{
    // A row number outside the present rows, possible after a shorter reload, is ignored.
    if (row < 0 || row >= rowCount())
        return;
    switch (kind) {
    case ConnectionPrivate::JournalEntry::Inserted:
        deleted[size_t(row)] = 1;
        break;
    case ConnectionPrivate::JournalEntry::Updated:
        // The old row may be narrower than the present one if a column was added since; the extra
        // columns keep their values.
        for (int c = 0; c < ncols && c < int(before.size()); ++c) {
            if (!columns[size_t(c)].memoryOnly)
                cell(row, c) = before[size_t(c)];
        }
        break;
    case ConnectionPrivate::JournalEntry::Deleted:
        deleted[size_t(row)] = 0;
        break;
    }
    ++generation;
    rowWrites = ++writes;
}

}

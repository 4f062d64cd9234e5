#pragma once
// A materialised snapshot of a table, SQL text or stored query, standing in for the ADO
// recordset. Every row is read at open, so recordCount() is true for every cursor type.
// Writes (addNew/update/deleteCurrent) go through at once to the single base table,
// matching the row by its original values (optimistic locking: a row changed or gone
// since it was read throws DbError RowGone and nothing is written).
//
// Values: Null is a null QVariant; integers qlonglong, reals double, texts QString,
// blobs QByteArray. A column declared DATE (or a computed column whose name starts with
// "dat") reads as QDate, DATETIME/TIMESTAMP as QDateTime; both are ISO text in storage,
// and a stored text that is no ISO date stays a QString. Booleans are stored -1/0;
// setValue(bool) writes -1/0.
//
// Clones (clone(), groupBy() children) share the rows and their writes; each has its own
// position, filter and sort.

#include "platform/db/Field.h"
#include "platform/db/FieldType.h"
#include "platform/db/FilterExpression.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace db {

class Command;
class Connection;
class RecordsetData;

class Recordset {
public:
    using Bookmark = int;
    enum EditMode { EditNone = 0, EditInProgress = 1, EditAdd = 2 };
    enum Aggregate { Sum, Count, First, Last, Min, Max, Avg };

    Recordset();
    ~Recordset();
    Recordset(Recordset &&other) noexcept;
    Recordset &operator=(Recordset &&other) noexcept;
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    // Opens a table name, SQL text or catalog query. commandType as Command::Type;
    // Unknown (8) decides: text starting with SELECT/WITH is SQL, a catalog name is a
    // stored query, anything else a table. params bind positionally (catalog queries:
    // in their declared order). Cursor types 0/1/3 and lock types 3/4 are alike.
    void open(const QString &source, Connection *connection, int cursorType = 1, int lockType = 3,
        int commandType = 8, const QVariantList &params = {});
    void open(const Command &command, int cursorType = 1, int lockType = 3);

    // An unconnected recordset: appendField() its fields, then open().
    static Recordset inMemory();
    void appendField(const QString &name, FieldType type = FieldType::Text, int size = 0, bool nullable = true);
    void open();

    int state() const; // 0 closed, 1 open
    bool isOpen() const { return state() == 1; }
    void close();
    bool isWritable() const;
    QString baseTable() const;
    QString source() const;

    int recordCount() const; // rows visible through the filter
    int fieldCount() const;
    Field field(int index);
    Field field(const QString &name); // without regard to case; unknown name throws vb::Error 3265
    int fieldIndex(const QString &name) const; // -1 when unknown
    QStringList fieldNames() const;
    // Shortcuts on the current row.
    QVariant value(const QString &name) const;
    QVariant value(int index) const;
    void setValue(const QString &name, const QVariant &value);
    void setValue(int index, const QVariant &value);

    // Navigation. Moving past BOF/EOF, or reading a field with no current row, throws
    // vb::Error 3021.
    bool bof() const;
    bool eof() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    void move(int rows);
    int absolutePosition() const; // 1-based; -1 at BOF/EOF
    void setAbsolutePosition(int position);

    Bookmark bookmark() const;
    void setBookmark(Bookmark bookmark);

    // Typed find from the first row of the view; false (and EOF) when no row matches.
    bool findFirst(const QString &field, const QString &op, const QVariant &value);
    // ADO Find: from the current row (after skipping `skip` rows), forward or backward;
    // EOF (or BOF backwards) when not found.
    bool find(const FilterExpression &criterion, int skip = 0, bool forward = true);
    bool find(const QString &criterion, int skip = 0, bool forward = true);
    // An in-memory index on a field for equality finds and filters.
    void setOptimized(const QString &field, bool optimized = true);

    // Filter narrows the rows and recordCount() and moves to the first row.
    QString filter() const;
    void setFilter(const QString &criterion);
    void setFilter(const FilterExpression &criterion);
    void clearFilter();
    // "f [ASC|DESC], ..." ; stable; empty clears.
    QString sort() const;
    void setSort(const QString &sort);

    Recordset clone() const;
    // Re-runs the source with the same parameters, keeps filter and sort, moves first.
    void requery();

    // Writing.
    EditMode editMode() const;
    void addNew();
    void update();
    void cancelUpdate();
    void deleteCurrent();
    // A writable in-memory text column (never written to the database).
    void appendColumn(const QString &name, FieldType type = FieldType::Text);

    // A parent set with one row per distinct combination of `fields` (first-seen order,
    // text compared without regard to case) and a chapter field `childName`; child()
    // gives the current parent row's rows as a recordset sharing this one's rows.
    Recordset groupBy(const QStringList &fields, const QString &childName) const;
    Recordset &child(const QString &childName);
    Recordset &child();
    // One row per distinct rowFields combination (first-seen order), one column per
    // distinct value of columnField (ascending, named by its text) holding the
    // aggregate of valueField; Null where no row exists.
    Recordset pivot(const QStringList &rowFields, const QString &columnField, const QString &valueField,
        Aggregate aggregate = Sum) const;

    // Internals shared with Field.
    FieldType fieldType(int index) const;
    QString fieldName(int index) const;
    int fieldSize(int index) const;
    bool fieldNullable(int index) const;
    QVariant originalValue(int index) const;
    QString fieldText(int index) const;

    struct Cursor; // position, filter, sort and edit buffer of this recordset

private:
    Cursor &cursor() const;
    int currentRow() const;
    void finishEdit();

    std::shared_ptr<RecordsetData> m_data;
    std::unique_ptr<Cursor> m_cursor;
};

}

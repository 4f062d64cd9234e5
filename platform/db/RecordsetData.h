#pragma once
// The rows and fields a recordset and its clones share, and the writes to the base
// table. Each Recordset adds its own cursor (position, filter, sort, edit buffer).

#include "platform/db/ConnectionPrivate.h"
#include "platform/db/FieldType.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <memory>
#include <vector>

namespace db {

class Connection;
class Recordset;

class RecordsetData : public std::enable_shared_from_this<RecordsetData> {
public:
    struct Column {
        QString name;
        FieldType type = FieldType::Variant;
        int size = 0;
        bool nullable = true;
        QString baseColumn; // the base table's column it writes to; empty: computed
        bool memoryOnly = false; // held in memory only (in-memory sets, appended columns)
        bool convertDates = false; // ISO texts read as QDate / QDateTime
    };

    ~RecordsetData();

    // (Re)runs the source on the connection and reads every row.
    void load();
    void connectionClosed();

    int rowCount() const { return int(deleted.size()); }
    QVariant &cell(int row, int col) { return blocks[size_t(row >> blockShift)][size_t((row & blockMask) * ncols + col)]; }
    const QVariant &cell(int row, int col) const
    {
        return blocks[size_t(row >> blockShift)][size_t((row & blockMask) * ncols + col)];
    }
    int indexOf(const QString &name) const { return columnIndex.value(name.toLower(), -1); }
    void addColumn(const Column &column);
    int appendRow(const std::vector<QVariant> &values);

    bool columnUpdatable(int col) const;
    // A value converted to what the column holds; throws vb::Error 13 when it cannot be.
    QVariant coerce(int col, const QVariant &value) const;

    // Writes through to the base table (in-memory sets: to the rows only).
    int insertRow(const std::vector<QVariant> &values, const std::vector<char> &touched);
    void updateRow(int row, const std::vector<QVariant> &values, const std::vector<char> &touched);
    void deleteRow(int row);
    // Undoes one write after a rollback.
    void undo(int row, ConnectionPrivate::JournalEntry::Kind kind, const std::vector<QVariant> &before);

    std::vector<QVariant> rowValues(int row) const;

    QPointer<Connection> connection;
    bool isOpen = false;
    bool inMemory = false;
    QString source;
    int commandType = 8;
    QVariantList params;
    QString baseTable;
    bool writable = false;

    std::vector<Column> columns;
    QHash<QString, int> columnIndex; // lower-case name → column
    int ncols = 0;
    // Rows in fixed blocks of 1024, row-major within a block: the rows of a large set are
    // written once and never moved while they are read in.
    static constexpr int blockShift = 10;
    static constexpr int blockMask = (1 << blockShift) - 1;
    std::vector<std::vector<QVariant>> blocks;
    // Room for one more row at the end; returns the block to append its values to.
    std::vector<QVariant> &blockForNewRow();
    std::vector<char> deleted;

    quint64 generation = 0; // rows reloaded or restored: cursors rebuild their views
    quint64 deletions = 0;
    quint64 writes = 0; // any change of a value
    // The writes count when rows or columns last changed otherwise than by updating values, and
    // when each column's values were last updated: an index over one column rebuilds only when
    // one of the two has moved.
    quint64 rowWrites = 0;
    std::vector<quint64> columnWrites;
    quint64 indexStamp(int column) const
    {
        const quint64 values = column >= 0 && size_t(column) < columnWrites.size() ? columnWrites[size_t(column)] : 0;
        return std::max(rowWrites, values);
    }

    // Parents made by groupBy: one child recordset per row.
    int chapterColumn = -1;
    std::vector<std::unique_ptr<Recordset>> chapters;

private:
    ConnectionPrivate *conn() const;
    QString whereOriginal(int row, QVariantList &binds) const;
    void readBack(int row, qint64 rowid);
};

}

#pragma once
// State behind a Connection, shared with Statement and the recordsets.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Connection;
class RecordsetData;

class ConnectionPrivate {
public:
    explicit ConnectionPrivate(Connection *q)
        : q(q)
    {
    }

    sqlite3_stmt *acquire(const QString &sql);
    void release(const QString &sql, sqlite3_stmt *stmt);
    void finalizeAll();
    void ensureOpen() const;

    // A write by a recordset inside a transaction, undone in memory on rollback.
    struct JournalEntry {
        std::weak_ptr<RecordsetData> data;
        int row = -1;
        enum Kind { Inserted, Updated, Deleted } kind = Updated;
        std::vector<QVariant> before;
    };
    void journal(const std::shared_ptr<RecordsetData> &data, int row, JournalEntry::Kind kind,
        std::vector<QVariant> before);
    void registerRecordset(const std::shared_ptr<RecordsetData> &data);

    Connection *q;
    sqlite3 *db = nullptr;
    QString path;
    QByteArray key; // the key the file was opened with; backups carry it
    bool inTransaction = false;
    std::function<void(Connection &)> beginCheck;
    int changeCounter = 0;
    QHash<QString, sqlite3_stmt *> cache;
    std::vector<JournalEntry> entries;
    std::vector<std::weak_ptr<RecordsetData>> recordsets;
};

}

#pragma once
// The program owns the schema of a company database. Every area keeps its CREATE TABLE /
// CREATE INDEX statements in <area>/sql/schema/*.sql and its fixed rows in
// <area>/sql/seed/*.sql, compiled in as resources (:/<area>/sql/schema/...). Files are read
// in path order; a table may reference a table of another area (SQLite checks foreign keys
// when rows are written, not when tables are created).
//
// The schema version of a database is PRAGMA user_version: a checksum of the text of all
// schema and seed files compiled into the program. Adding a table, a column or a seed row to
// any file changes it, and the next opening of an older database runs the upgrade; an
// unchanged database costs one PRAGMA read.
//
// Upgrade rules (one transaction; any failure rolls everything back and is passed on):
// - a table missing from the database is created as its file declares it;
// - a column missing from an existing table is added (ALTER TABLE ADD COLUMN) with its declared
//   type, collation, default and references; NOT NULL only when it has a default, PRIMARY KEY /
//   UNIQUE never (SQLite cannot add those; a later file should add a unique index instead);
// - missing indexes, views and triggers are created;
// - extra tables, columns and rows of the database are left alone: nothing is ever dropped;
// - the seed statements run again; they must be idempotent (INSERT OR IGNORE on a keyed
//   table), so they only add fixed rows an older database lacks and never overwrite a user's.
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

class SchemaManager {
public:
    // Resource paths of the schema (and seed) files, in the order they run.
    static QStringList schemaFiles();
    static QStringList seedFiles();
    // The complete statements of a script (comments kept, empty statements dropped).
    static QStringList statements(const QString& script);
    // The version the compiled-in files give (never 0, which marks a database never stamped).
    static int currentVersion();
    // The stamp of a database.
    static int databaseVersion(db::Connection& connection);
    // Builds the whole schema and seed rows into an open, empty database, in one transaction.
    static void createSchema(db::Connection& connection);
    // Brings an open database up to the compiled-in schema; true when it had to change
    // anything (its stamp differed).
    static bool upgrade(db::Connection& connection);
    // Creates a new database file at path from the schema: built in a temporary file next to
    // it and renamed into place, so a failure leaves no file at path. Throws on failure; an
    // existing file at path is an error.
    static void createDatabaseFile(const QString& path, const QString& password = {});

private:
    static QStringList filesUnder(const QString& kind);
    static void runFiles(db::Connection& connection, const QStringList& files);
};

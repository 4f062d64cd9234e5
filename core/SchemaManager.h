#pragma once
// The program owns the schema of its databases. Every area keeps the CREATE TABLE / CREATE
// INDEX / CREATE VIEW statements of the company database in <area>/sql/schema/*.sql and its
// fixed rows in <area>/sql/seed/*.sql, compiled in as resources (:/<area>/sql/schema/...).
// Config.mdb and LData.mdb have their own files (:/app/sql/schema/config, .../local). Files
// are read in path order; a table may reference a table of another area (SQLite checks
// foreign keys when rows are written, not when tables are created).
//
// Stamps of a database: PRAGMA user_version holds the ordered schema version (Version below,
// raised with every change to a schema or seed file) and PRAGMA application_id a checksum of
// the files it was last brought up to. A database whose version is newer than the program's
// is refused and never touched, so an older program on a shared data folder cannot re-stamp
// it. An older version, or the same version with other files (a change whose version was not
// raised yet), runs the upgrade; an unchanged database costs two PRAGMA reads. A database
// stamped before versions were ordered (application_id 0) counts as version 0.
//
// Upgrade rules (one transaction; any failure rolls everything back and is passed on):
// - a table missing from the database is created as its file declares it;
// - a column missing from an existing table is added (ALTER TABLE ADD COLUMN) when SQLite can
//   add it as declared; otherwise, and whenever a column's declaration or a table constraint
//   (keys, checks, references) differs, the table is rebuilt: made anew under a temporary
//   name, its rows copied by column name (an empty value of a column made NOT NULL takes its
//   default), the old one dropped and the new one renamed; the columns the database has
//   beyond the file's are kept with their rows;
// - foreign keys are checked over the whole database after a rebuild: a row left pointing at
//   nothing fails the upgrade;
// - missing indexes, views and triggers are created, those whose body differs are replaced;
//   indexes and triggers of the database's own on a rebuilt table are put back;
// - rebuilds and replacements are made only for a database of an earlier version: at the same
//   version with other files only what is missing is added (a column SQLite cannot add as
//   declared without its key or uniqueness), so two programs of one version never undo each
//   other's changes;
// - extra tables, indexes and views of the database are left alone: nothing is ever dropped;
// - the seed statements run again; they must be idempotent (INSERT OR IGNORE on a keyed
//   table), so they only add fixed rows an older database lacks and never overwrite a user's.
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

class SchemaManager {
public:
    // Raise by one with every change to any schema or seed file. 1 was the last stamp of the
    // checksum era; 2 is the first ordered version.
    static constexpr int Version = 8;

    enum class Kind { Company, Config, Local };

    // Resource paths of the schema (and seed) files, in the order they run.
    static QStringList schemaFiles(Kind kind = Kind::Company);
    static QStringList seedFiles(Kind kind = Kind::Company);
    // The complete statements of a script (comments kept, empty statements dropped).
    static QStringList statements(const QString& script);
    // The program's schema version (Version).
    static int currentVersion();
    // The checksum of the compiled-in files of a kind (never 0).
    static int currentChecksum(Kind kind = Kind::Company);
    // The version of a database: 0 when it was never stamped with an ordered version.
    static int databaseVersion(db::Connection& connection);
    // Builds the whole schema and seed rows into an open, empty database, in one transaction.
    static void createSchema(db::Connection& connection, Kind kind = Kind::Company);
    // Brings an open database up to the compiled-in schema; true when it had to change
    // anything. A database newer than the program throws a DbError and is left untouched.
    static bool upgrade(db::Connection& connection, Kind kind = Kind::Company);
    // The scripts of a schema, their fixed rows and the checksum stamped with them.
    struct Definition {
        QStringList schema;
        QStringList seed;
        int checksum = 1;
        QStringList schemaNames, seedNames; // for messages; may be empty
    };
    static Definition definition(Kind kind);
    static void createSchema(db::Connection& connection, const Definition& definition);
    static bool upgrade(db::Connection& connection, const Definition& definition);

    // Creates a new database file at path from the schema: built in a temporary file next to
    // it and renamed into place, so a failure leaves no file at path. Throws on failure; an
    // existing file at path is an error. The file is readable by its owner only unless its
    // folder is shared (writable by the group or others), whose access it then follows.
    static void createDatabaseFile(const QString& path, const QString& password = {}, Kind kind = Kind::Company);
    // createDatabaseFile when path does not exist, else opens it and upgrades it.
    static void prepareDatabaseFile(const QString& path, const QString& password, Kind kind);

private:
    static QStringList filesUnder(Kind kind, const QString& part);
    static void runScripts(db::Connection& connection, const QStringList& scripts, const QStringList& names);
};

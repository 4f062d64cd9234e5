#pragma once
// Where the company database stores the names of its masters (ledgers, stock heads, finished
// items, misc items, locations, vehicles, units) outside the master itself. Many of these columns cannot
// refer to the master by a foreign key: they hold '' or "NA" for none, or names older companies
// keep without a master row. So one catalogue serves the masters' saves instead: a rename reaches
// every column in the save's transaction, and a master is not deleted while any of them names it.
// The catalogue is checked against every table of the schema by the tests.
#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace NameReferences {

enum class Role {
    Reference, // a document or another master names it: renamed with it, keeps it from deletion
    Own, // the master's own rows (its rates, openings): they go with it by the key's cascade or its form
};

struct Column {
    QString master; // the master table: Ac_LedgerMaster, ItemMaster, ...
    QString table;
    QString column;
    Role role;
    QString place; // the window and the field, as a clerk knows them: "Sale Voucher, Payment Mode"
};

// Every column that stores a master's name.
const QList<Column>& catalogue();
// The master tables of the catalogue and their key columns.
QString keyColumnOf(const QString& master);
QStringList masters();

// Carries a master's rename from oldName to newName into every referring column. Run inside the
// save's transaction, after the master row has its new name. Nothing when the names are equal
// (case included).
void renamed(db::Connection& cn, const QString& master, const QString& oldName, const QString& newName);

// The places that name a master record, as "<place> (<rows>)", in catalogue order; empty when
// none. The master's own row does not count.
QStringList placesUsing(db::Connection& cn, const QString& master, const QString& name);

// Throws db::DbError RelatedRecords (its description naming the places) when a place still names
// the record. Run inside the delete's transaction after its writes, so the check and the delete
// see one state of the database.
void refuseDeleteWhileUsed(db::Connection& cn, const QString& master, const QString& name);

// The related-records message of a refused delete, in its fixed words (the places are not told).
QString deleteRefusedMessage();

}

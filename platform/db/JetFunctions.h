#pragma once
// The Jet functions the stored queries call (VAL, FORMAT, IIF, NZ, dates …), PAISE (an amount
// at whole paise, as money is counted) and the UPPERCODE collation, registered on a connection
// after its key is applied.

struct sqlite3;

namespace db {

int registerJetFunctions(sqlite3 *db); // an SQLite result code

}

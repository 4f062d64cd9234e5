#pragma once
// The engine's files never reached through a link. The engine would open a database, its
// rollback journal and the other files it names beside it by name, following a link another
// user put in a shared folder: the journal's pages (the company's data) would be written into
// the link's target and its rights changed to the database's. Guarded, every file the engine
// opens is opened without following a link at its name: a link at a journal's name is removed
// and a file of the engine's own made in its place, and a link in a database's place is refused
// (SQLITE_CANTOPEN). A folder of the path may still be a link (a data folder set up so).

#include <QString>

namespace db {

// Puts the guard in place of the engine's default file system, once for the process (done as
// the library is loaded, so that any file system put over the default later stays above it);
// every connection opened from then on goes through it.
void guardEngineFiles();

// True when path names a symbolic link (not what it points to).
bool isLink(const QString& path);

}

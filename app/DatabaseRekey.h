#pragma once
// Changing the key of every database of the installation: the files of the data folder
// (Config.mdb, the template, every company and archived year) and LData.mdb of the program
// folder. Each file is first copied under the new key next to itself ("<file>.rekey") and the
// copy checked (it opens with the new key, passes SQLite's quick check and holds the same tables
// with the same numbers of rows). Only when every copy is whole are they swapped in, the old
// files kept aside until tejora.ini holds the new key; any failure before that puts the old
// files back, so the installation is left as it was.
//
// Other machines must not work on the data folder meanwhile: a file with a rollback journal
// beside it (a write in progress) stops the change before anything is made.
#include <QString>
#include <QStringList>
#include <functional>

namespace DatabaseRekey {

// The database files of the installation, LData.mdb last.
QStringList databaseFiles(const QString& dataFolder);

// Re-keys every file from oldKey to newKey (either may be empty: unencrypted) and stores newKey
// in tejora.ini. beforeSwap runs once every copy is checked, just before the first file is
// swapped (the caller closes its own connections there). Throws std::runtime_error with the
// reason; the old files and tejora.ini are then whole.
void changeKey(const QString& dataFolder, const QString& oldKey, const QString& newKey,
    const std::function<void()>& beforeSwap = {});

}

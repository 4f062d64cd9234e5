#pragma once
// Changing the key of every database of the installation: the files of the data folder
// (Config.mdb, the template, every company and archived year) and LData.mdb of the program
// folder. Each file is first copied under the new key next to itself ("<file>.rekey") and the
// copy checked (it opens with the new key, passes SQLite's quick check and holds the same tables
// with the same numbers of rows). Only when every copy is whole are they swapped in, the old
// files kept aside ("<file>.oldkey") until tejora.ini holds the new key.
//
// A journal in the program folder (keychange.journal, readable by its owner only, written in
// full and synced before it replaces the previous one by rename) names the files, the stage
// and, once the swap begins, the new key. A change that ends before its journal is removed
// (a failure, a killed process, a power cut) is finished or undone from it: by the failing
// change itself, else at the next start (recoverInterruptedChange). Before the swap, and during
// it when a new copy is missing, it is undone; once every new copy is whole, or tejora.ini holds
// the new key, it is completed. Either way every file and tejora.ini end under one key, with no
// .rekey or .oldkey file left.
//
// The change holds the lock of the data folder (FolderLock, exclusive) from before anything is
// copied to its end: a second change, from this machine or another, a restore and a backup are
// refused meanwhile, and the recovery at a start leaves alone a change whose lock is still held.
// Every running Tejora holds that lock shared (SessionLocks), so the change is refused, naming
// them, while Tejora runs on another machine; a file with a rollback journal beside it (a write
// in progress, by a program that holds no lock) stops it too before anything is made.
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace DatabaseRekey {

// The database files of the installation, LData.mdb last.
QStringList databaseFiles(const QString& dataFolder);

// Called after each step of a change that is kept on disk, with what was done ("copy made:
// …", "old file set aside: …"); a test may stop the change there.
using StepHook = std::function<void(const QString& step)>;

// A change refused before it did anything (another one running, an earlier one unfinished, a
// file being written): every file is as it was.
struct Refused : std::runtime_error {
    Refused(const QString& why, bool running)
        : std::runtime_error(why.toStdString())
        , running(running)
    {
    }
    bool running; // another Tejora holds the data folder (its journal, if any, is of a live change)
};

// Re-keys every file from oldKey to newKey (either may be empty: unencrypted) and stores newKey
// in tejora.ini. beforeSwap runs once every copy is checked, just before the first file is
// swapped (the caller closes its own connections there); started once the change holds the
// data folder and nothing refused it, before anything is written (the caller names its work in
// the databases there). Throws Refused, or std::runtime_error with the reason; the old files
// and tejora.ini are then whole.
void changeKey(const QString& dataFolder, const QString& oldKey, const QString& newKey,
    const std::function<void()>& beforeSwap = {}, const StepHook& step = {}, const std::function<void()>& started = {});

// <program folder>/keychange.journal
QString journalPath();

enum class Recovery { NothingToDo, Completed, Undone, Running };
// Finishes or undoes a change left unfinished (its journal found). Running: the change is alive
// (another Tejora of this machine holds the lock of its data folder) and left alone; *running
// then says who holds it. Throws std::runtime_error when the files cannot be put right; the
// journal is then kept for the next attempt.
Recovery recoverInterruptedChange(QString* running = nullptr);

// One file re-keyed in place: its checked copy under newKey replaces it by rename.
void rekeyFile(const QString& file, const QString& oldKey, const QString& newKey);

}

#pragma once
// Copying the data folder into a dated backup folder and back. Every database goes through
// db::Connection::backupTo with the installation's key; everything is built beside its target
// (".<name>.part-<ms>" for a backup, ".<name>.restore-<ms>" for a restore) and swapped in by
// renames only when complete and on the disk, what it replaces set aside meanwhile as
// ".<name>.old-<ms>" (the same <ms>). A failure leaves what was there. An operation cut short
// (killed, a power cut) is settled by the next start or the next operation on that folder:
// before its first rename it is undone, after it completed; either way its hidden copies go.
// A backup or restore holds the lock of the data folder (FolderLock: shared by backups and by
// every running Tejora, exclusive to a restore and a change of the database key) and a backup
// that of its backup folder, so that nothing settles an operation still running and no restore
// replaces the data folder while another Tejora has it open.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace backup {

// A failure with the number and text the dialog shows.
struct Failure : std::runtime_error {
    Failure(int number, const QString& text)
        : std::runtime_error(text.toStdString())
        , number(number)
        , text(text)
    {
    }
    int number;
    QString text;
};

inline constexpr int PermissionDenied = 70;
inline constexpr int PathNotFound = 76;
inline constexpr int DiskFull = int(0x80070070);
inline constexpr int DatabaseDamaged = 3343;
inline constexpr int InUse = 3045;
inline constexpr int Cancelled = 287; // the user stopped the operation

// An operation cut short that was found and settled, with the words that say which.
struct Settled {
    enum Kind { RestoreCompleted, RestoreUndone, BackupCompleted, BackupUndone };
    Kind kind;
    QString folder; // the data folder, or the dated backup folder
    QString text;
};

// What a backup or a restore did besides copying: the databases it found damaged (or that the
// key does not open), copied as they are, as paths relative to the folder copied; and the
// operations cut short it settled first.
struct Outcome {
    QString folder; // the dated folder a backup made
    QStringList damaged;
    QList<Settled> settled;
};

// Called after each step of an operation that is kept on disk ("copy made", "data folder set
// aside", …); a test may stop the operation there.
using StepHook = std::function<void(const QString& step)>;

// "~5-3-2014~" for 5 March 2014.
QString DatedFolderName(const QDate& day);
// True for database files (copied through the backup API).
bool IsDatabaseFile(const QString& name);
// True for a database's rollback journal, WAL or shared-memory file: never copied, the online
// copy of the database holds what they hold.
bool IsDatabaseCompanion(const QString& name);

// Hears the work done out of the total (in kilobytes); returning false cancels, which throws
// Failure(Cancelled) once the work in hand is undone.
using Progress = std::function<bool(int done, int total)>;

// Copies every top-level entry of dataFolder but the one named skipName into
// root/<dated folder>. The root is created when missing (its parent must exist). Databases go
// through the online copy, one at a time under a read transaction; one that is damaged (or
// that the key does not open) is copied as a file and named in the outcome. The day's earlier
// backup is replaced only once the new one is complete.
// The steps: "copy made", "earlier backup set aside" (a backup of the same day was there),
// "backup in place", "earlier backup removed". Refused (InUse) while a restore or a change of
// the key holds the data folder, or another backup the root.
Outcome BackupDataFolder(const QString& dataFolder, const QString& root, const QString& skipName, const QDate& day,
    const QString& key, const Progress& progress = {}, const StepHook& step = {});

// True when key opens a database of the backup folder (or the folder holds none): a backup made
// before a change of the database key opens only with the key it was made under.
bool KeyOpensBackup(const QString& backupFolder, const QString& key);

// Why a restore of dataFolder is refused now ("The data folder … is in use: Tejora is open for
// Clerk … on the machine …. Close Tejora there and try again.", or what keeps its lock file from
// being locked and what to do), "" when no other Tejora holds the data folder. Nothing is taken
// or changed.
QString RestoreRefusal(const QString& dataFolder);

// The first database of the data folder that another connection holds busy, "" when none.
QString HeldDatabase(const QString& dataFolder, const QString& key);

// Replaces the data folder by a copy of itself with the backup's entries laid over it: staged
// in a sibling folder, every database of the backup opened with backupKey, checked and written
// under key, then swapped in by renames. Entries named keepName in the data folder (the backups
// kept there) move across; hidden files stay. Databases of the data folder that are damaged are
// carried across as files and named in the outcome; they never stop the restore. The steps:
// "copy made", "data folder set aside", "restored folder in place", "kept backups moved" (when
// there are), "old data folder removed". Refused (InUse) while another Tejora holds the lock of
// the data folder.
Outcome RestoreDataFolder(const QString& dataFolder, const QString& backupFolder, const QString& keepName,
    const QString& key, const QString& backupKey, const Progress& progress = {}, const StepHook& step = {});

// Settles a restore of dataFolder cut short (its data folder perhaps missing), keepName naming
// the backups kept inside it; and the backups cut short in the backup root. Nothing is done
// while another Tejora works on the folder (it holds its lock); a restore still running while
// the data folder is away throws Failure InUse with the words that say so. Throws Failure when
// a folder cannot be put in its place; the hidden copies then stay for the next attempt.
QList<Settled> SettleRestore(const QString& dataFolder, const QString& keepName);
QList<Settled> SettleBackups(const QString& root);

// Record 1 of DefBackPath.001: 100 characters of folder, 50 blanks, Windows-1252.
QString LoadDefaultBackupFolder(const QString& filePath);
void SaveDefaultBackupFolder(const QString& filePath, const QString& folder);

}

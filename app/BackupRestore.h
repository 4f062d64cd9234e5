#pragma once
// Copying the data folder into a dated backup folder and back. Every database goes through
// db::Connection::backupTo with the installation's key; everything is built beside its target
// and swapped in by renames only when complete, so a failure leaves what was there.

#include <QDate>
#include <QString>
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

// "~5-3-2014~" for 5 March 2014.
QString DatedFolderName(const QDate& day);
// True for database files (copied through the backup API).
bool IsDatabaseFile(const QString& name);

using Progress = std::function<void(int done, int total)>;

// Copies every top-level entry of dataFolder but the one named skipName into
// root/<dated folder>. The root is created when missing (its parent must exist). The day's
// earlier backup is replaced only once the new one is complete. Returns the dated folder.
QString BackupDataFolder(const QString& dataFolder, const QString& root, const QString& skipName, const QDate& day,
    const QString& key, const Progress& progress = {});

// The first database of the data folder that another connection holds busy, "" when none.
QString HeldDatabase(const QString& dataFolder, const QString& key);

// Replaces the data folder by a copy of itself with the backup's entries laid over it: staged
// in a sibling folder, every database opened with the key and checked, then swapped in by
// renames. Entries named keepName in the data folder (the backups kept there) move across.
void RestoreDataFolder(const QString& dataFolder, const QString& backupFolder, const QString& keepName,
    const QString& key, const Progress& progress = {});

// Record 1 of DefBackPath.001: 100 characters of folder, 50 blanks, Windows-1252.
QString LoadDefaultBackupFolder(const QString& filePath);
void SaveDefaultBackupFolder(const QString& filePath, const QString& folder);

}

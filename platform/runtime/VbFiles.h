#pragma once
// File-system helpers standing in for the VB file statements and the scripting file-system object.
// Paths may use "\" or "/"; every path element is matched without regard to case, so a name written
// as "cmp_Info.sys" finds "CMP_INFO.SYS". Failures throw vb::Error with the VB numbers
// (53 file not found, 58 file already exists, 70 permission denied, 75 path/file access error, 76 path not found).

#include <QString>
#include <QStringList>
#include <memory>

class QFile;

namespace vb {

// The path as it exists on disk, each element matched case-insensitively; elements that do not exist
// are kept as written (so the result can name a file about to be created). Backslashes become "/".
QString resolvePath(const QString& path);

bool fileExists(const QString& path); // a regular file (not a folder)
// An existing file opened for reading: missing → 53, refused → 70.
std::unique_ptr<QFile> openToRead(const QString& path);
bool folderExists(const QString& path); // a folder

// Names (not paths) of the files and folders in folder matching a DOS wildcard ("*", "?"), without
// regard to case, in directory order; "." and ".." left out. A missing folder gives an empty list.
QStringList dir(const QString& folder, const QString& wildcard = QStringLiteral("*"));

// Copies through a temporary file renamed into place. overwrite false and an existing target → 58.
// Neither end is followed through a link: a link at the source → 75, one at the target is replaced.
void copyFile(const QString& from, const QString& to, bool overwrite = true);
void deleteFile(const QString& path); // missing → 53
void makeFolder(const QString& path); // MkDir: existing → 75; parents must exist (76); rights as makeDataFolder
void renameFile(const QString& from, const QString& to); // Name … As: missing → 53, target exists → 58
void setNormalAttributes(const QString& path); // SetAttr vbNormal: makes it writable again (a link is left alone)

} // namespace vb

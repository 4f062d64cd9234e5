#pragma once
// The access rights of every file the program writes with company data (databases and the
// engine's journals beside them, backups, text pages, exports, the company index) and of every
// folder it makes to hold them (company folders, archived years, backups): the owner's only, or
// the group's and others' too where the folder holding it is writable by them (a data folder
// shared on purpose).

#include <QFileDevice>
#include <QString>

namespace vb {

// The rights a data file written into folder gets.
QFileDevice::Permissions dataFilePermissions(const QString& folder);
// The same as the mode bits of chmod(2).
unsigned modeOf(QFileDevice::Permissions permissions);

// Gives the file at path the rights of its folder's rule; false when they cannot be set. A link
// at path is left as it is, and so are its target's rights.
bool restrictDataFile(const QString& path);

// The same for a file open for writing (a QSaveFile's temporary file before its commit).
bool restrictDataFile(QFileDevice& file, const QString& finalPath);

// Makes path a file with its folder's rule before anything is written into it: created empty
// with those rights whatever the process's umask, an existing file kept with its contents and
// given them. Writers that open a file by its name (the database engine, whose journals take the
// rights of their database, the PDF and workbook writers) then never leave it readable by others,
// not even for a moment. False when the file cannot be made or its rights set. A link at path (a
// file the clerk chose may be one) is left to the writer, and its target's rights as they are.
bool prepareDataFile(const QString& path);

// Makes the folder at path, and any missing folder above it, each with its own folder's rule
// (the owner's rights, and the group's and others' where that folder is writable by them)
// whatever the process's umask; a set-group-ID bit the folder takes from a shared folder stays.
// True when the folder exists afterwards (an existing one is left as it is); on failure errno
// tells why.
bool makeDataFolder(const QString& path);
}

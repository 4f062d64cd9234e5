#pragma once
// The access rights of every file the program writes with company data (databases, backups,
// text pages, the company index): the owner's only, or the group's and others' too where the
// folder holding it is writable by them (a data folder shared on purpose).

#include <QFileDevice>
#include <QString>

namespace vb {

// The rights a data file written into folder gets.
QFileDevice::Permissions dataFilePermissions(const QString& folder);

// Gives the file at path the rights of its folder's rule; false when they cannot be set.
bool restrictDataFile(const QString& path);

// The same for a file open for writing (a QSaveFile's temporary file before its commit).
bool restrictDataFile(QFileDevice& file, const QString& finalPath);

}

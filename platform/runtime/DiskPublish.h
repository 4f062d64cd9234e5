#pragma once
// Putting what the program wrote on the disk, so that a power cut keeps it: a file's bytes and a
// folder's names are kept only once synced. A file or folder published by a rename is on the
// disk before the rename (a folder with every file and folder in it) and the folder it lands in
// after it, so that after a cut the name shows either the old thing whole or the new one whole.
// Paths are never followed through a link.

#include <QString>

namespace vb {

// The file or folder at path synced (its bytes, or its names); false with errno set when not.
bool syncPath(const QString& path);
// The folder holding path synced: a name made, renamed or removed in it is kept.
bool syncFolderOf(const QString& path);
// Every file and folder under folder synced, then folder itself.
bool syncTree(const QString& folder);
// Renames from to to as a publish: from on the disk first (a folder whole), then renamed, then
// the folder of to (and that of from, when another) synced. False with errno set when the rename
// fails or what it published cannot be synced (the rename may then have been made).
bool publish(const QString& from, const QString& to);

}

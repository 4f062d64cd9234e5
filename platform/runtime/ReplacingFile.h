#pragma once
// A file of a name the program gives itself (a text page, the company index, the default backup
// folder, the installation settings, a journal), written whole and put in place of the old one by
// one rename. It is written into a temporary file beside it, made new (never through a link) with
// its rights set on that file itself before anything is written, synced, then renamed over the
// name: a link found there is replaced, never followed, and readers see the old file or the whole
// new one, never half of it.

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <optional>

namespace vb {

class ReplacingFile {
public:
    explicit ReplacingFile(const QString& path);
    ~ReplacingFile(); // an uncommitted temporary file goes
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The rights of the file written; its folder's rule (dataFilePermissions) unless set.
    void setPermissions(QFileDevice::Permissions permissions) { m_permissions = permissions; }
    // A fixed name in the same folder for the temporary file instead of a new hidden one; a file
    // or link of that name left by a write cut short is removed first.
    void setTemporaryName(const QString& name) { m_temporaryName = name; }

    bool open(); // makes the temporary file; false with error() set
    bool write(const QByteArray& bytes);
    bool commit(); // syncs and renames it over the path; false (the old file kept) with error() set
    void cancel(); // the temporary file goes, the old file stays
    void abandon(); // the temporary file is closed and left as it is, as a write cut short leaves it

    bool isOpen() const { return m_fd >= 0; }
    QString path() const { return m_path; }
    int error() const { return m_error; } // errno of the first failure

private:
    bool fail(int error);

    QString m_path;
    QString m_temporary;
    QString m_temporaryName;
    std::optional<QFileDevice::Permissions> m_permissions;
    int m_fd = -1;
    int m_error = 0;
};

// Writes bytes as the whole new file at path as above; false with errno set when it cannot.
bool replaceFile(
    const QString& path, const QByteArray& bytes, std::optional<QFileDevice::Permissions> permissions = std::nullopt);

// The file at path read whole when it is a file of its own, never through a link: nothing when
// it is missing, a link (*error ELOOP) or anything but a plain file, or cannot be read; *error
// then says why.
std::optional<QByteArray> readOwnFile(const QString& path, int* error = nullptr);

// Opens the file at path for writing in place (appending, records rewritten where they are) with
// open(2)'s flags, created with its folder's rule when missing. A link found there is replaced by
// a new empty file, never followed. The descriptor, or -1 with errno set.
int openOwnFile(const QString& path, int flags);

} // namespace vb

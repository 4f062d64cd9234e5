/*
 * Carries out VB file operations on a case-sensitive disk. Public functions first pass their paths
 * through resolvePath, which finds the real spelling, then check the preconditions one by one so
 * that each failure gets its own VB number, and only then touch the disk. The order of those
 * checks decides which number a caller sees when several conditions fail.
 */
#include "platform/runtime/VbFiles.h"
#include "platform/runtime/DiskPublish.h"
#include "platform/runtime/FilePermissions.h"
#include "platform/runtime/ReplacingFile.h"
#include "platform/runtime/vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vb {

namespace {

    bool wildcardMatch(QStringView name, QStringView pattern)
    {
        // Matches greedily and goes back only to the last "*": starP is its place and starN the
        // first character it does not yet cover. With "AB.B" against "*B", the first B matches,
        // "." then fails, and the star grows until the last B ends both texts.
        qsizetype n = 0, p = 0, starP = -1, starN = 0;
        while (n < name.size()) {
            if (p < pattern.size() && pattern[p] == u'*') {
                starP = p++;
                starN = n;
            } else if (p < pattern.size()
                && (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
                ++p;
                ++n;
            } else if (starP >= 0) {
                p = starP + 1;
                n = ++starN;
            } else {
                return false;
            }
        }
        // The name is used up; only stars, which may stand for nothing, can be left in the
        // pattern.
        while (p < pattern.size() && pattern[p] == u'*')
            ++p;
        return p == pattern.size();
    }

    QStringList entries(const QString& folder)
    {
        return QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    }

    // QFileInfo::exists follows links, so a link whose target is gone needs the second test to
    // count as taking up the name.
    bool exists(const QString& path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }

    QString parentOf(const QString& path) { return QFileInfo(path).absolutePath(); }

} // namespace

QString resolvePath(const QString& path)
{
    QString p = path;
    p.replace(u'\\', u'/');
    if (p.isEmpty())
        return p;
    const bool absolute = p.startsWith(u'/');
    const QStringList parts = p.split(u'/', Qt::SkipEmptyParts);
    // built always ends in "/" or is empty, so a part can be appended directly; empty means the
    // current folder, which entries handles.
    QString built = absolute ? QStringLiteral("/") : QString();
    bool found = true;
    for (const QString& part : parts) {
        QString element = part;
        // The exact spelling wins, and the folder is searched only when it fails. Once an element
        // is missing, found stays false and the rest is kept as written without further look-ups.
        // "." and ".." are never searched for.
        if (found && part != u"." && part != u"..") {
            const QString candidate = built + part;
            if (!exists(candidate)) {
                found = false;
                for (const QString& name : entries(built)) {
                    if (name.compare(part, Qt::CaseInsensitive) == 0) {
                        element = name;
                        found = true;
                        break;
                    }
                }
            }
        }
        built += element + u'/';
    }
    // The size test keeps the root "/" whole.
    if (built.size() > 1 && built.endsWith(u'/'))
        built.chop(1);
    return built;
}

bool fileExists(const QString& path) { return !path.isEmpty() && QFileInfo(resolvePath(path)).isFile(); }

std::unique_ptr<QFile> openToRead(const QString& path)
{
    const QString p = resolvePath(path);
    // A folder also counts as missing here, so it gives 53 and not 70.
    if (!QFileInfo(p).isFile())
        throw Error(53);
    auto file = std::make_unique<QFile>(p);
    if (!file->open(QIODevice::ReadOnly))
        throw Error(70);
    return file;
}

bool folderExists(const QString& path) { return !path.isEmpty() && QFileInfo(resolvePath(path)).isDir(); }

QStringList dir(const QString& folder, const QString& wildcard)
{
    const QString resolved = resolvePath(folder);
    if (!QFileInfo(resolved.isEmpty() ? QStringLiteral(".") : resolved).isDir())
        return {};
    // DOS reads "*.*" as every name, but wildcardMatch would demand a real dot and lose names
    // without an extension.
    QString pattern = wildcard.isEmpty() || wildcard == u"*.*" ? QStringLiteral("*") : wildcard;
    QStringList out;
    for (const QString& name : entries(resolved))
        if (wildcardMatch(name, pattern))
            out << name;
    return out;
}

void copyFile(const QString& from, const QString& to, bool overwrite)
{
    const QString source = resolvePath(from);
    if (!QFileInfo(source).isFile())
        throw Error(53);
    QString target = resolvePath(to);
    // A folder as target takes the source's name. The joined path is resolved again so that a file
    // already there under another case is found and replaced, not doubled.
    if (to.endsWith(u'/') || to.endsWith(u'\\') || QFileInfo(target).isDir())
        target = resolvePath(target + u'/' + QFileInfo(source).fileName());
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(source).absoluteFilePath())
        throw Error(70);
    if (exists(target)) {
        if (!overwrite)
            throw Error(58);
        // Renaming over a file needs rights on its folder only, so a read-only target has to be
        // refused explicitly.
        if (!QFileInfo(target).isWritable())
            throw Error(70);
    }
    if (!QFileInfo(parentOf(target)).isDir())
        throw Error(76);

    // The file named is copied, not one a link put in its place points to.
    const int fd = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw Error(errno == ELOOP ? 75 : 70);
    QFile in;
    // From a successful open on, the QFile closes the descriptor; until then it must be closed by
    // hand.
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw Error(70);
    }
    // The copy has its source's rights while it is written, not only once it is whole.
    ReplacingFile out(target);
    out.setPermissions(in.permissions());
    if (!out.open())
        throw Error(70);
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            throw Error(57);
        if (!out.write(chunk))
            throw Error(61);
    }
    if (!out.commit())
        throw Error(75);
}

void deleteFile(const QString& path)
{
    const QString p = resolvePath(path);
    if (!QFileInfo(p).isFile())
        throw Error(53);
    if (!QFile::remove(p))
        throw Error(70);
}

void makeFolder(const QString& path)
{
    const QString p = resolvePath(path);
    // Anything of that name, a file included, blocks the new folder.
    if (exists(p))
        throw Error(75);
    if (!QFileInfo(parentOf(p)).isDir())
        throw Error(76);
    // The folders made here hold company data: they follow the rule of the data files.
    if (!makeDataFolder(p))
        throw Error(75);
}

void renameFile(const QString& from, const QString& to)
{
    const QString source = resolvePath(from);
    if (!exists(source))
        throw Error(53);
    const QString target = resolvePath(to);
    if (exists(target))
        throw Error(58);
    if (!QFileInfo(parentOf(target)).isDir())
        throw Error(76);
    if (!publish(source, target))
        throw Error(75);
}

void setNormalAttributes(const QString& path)
{
    const QString p = resolvePath(path);
    if (!exists(p))
        throw Error(53);
    const QByteArray name = QFile::encodeName(p);
    struct stat st;
    // lstat looks at the name itself, where stat would report on a link's target.
    if (::lstat(name.constData(), &st) != 0)
        throw Error(53);
    // A link has no rights of its own to clear, and its target is not the file named.
    if (S_ISLNK(st.st_mode))
        return;
    // The other mode bits are kept and the owner gains read and write: 0444 becomes 0644.
    // EOPNOTSUPP, which Linux gives for a link, is passed over like the link case above.
    if (::fchmodat(AT_FDCWD, name.constData(), (st.st_mode & 07777) | S_IRUSR | S_IWUSR, AT_SYMLINK_NOFOLLOW) != 0
        && errno != EOPNOTSUPP)
        throw Error(70);
}

} // namespace vb

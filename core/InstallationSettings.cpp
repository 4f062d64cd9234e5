#include "core/InstallationSettings.h"

#include "platform/runtime/ReplacingFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A file left readable by others (copied in by hand, an old umask) is narrowed before use; the
// file itself, never a file a link put in its place points to.
void keepPrivate(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 07777) != 0600)
        ::fchmodat(AT_FDCWD, name.constData(), 0600, AT_SYMLINK_NOFOLLOW);
}

// The settings writers take turns through tejora.ini.lock, locked by the kernel (an open file
// description lock) for as long as its holder keeps it open: a writer killed lets go with its
// process, so the file it leaves keeps nobody waiting. The holder removes the file when done.
class WriterLock {
public:
    explicit WriterLock(const QString& path)
        : m_name(QFile::encodeName(path))
    {
    }
    ~WriterLock()
    {
        if (m_fd < 0)
            return;
        if (named(m_fd))
            ::unlink(m_name.constData());
        ::close(m_fd);
    }
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

    // Waits for a live holder up to waitMs.
    bool take(int waitMs)
    {
        const QDeadlineTimer deadline(waitMs);
        for (int round = 0; round == 0 || !deadline.hasExpired(); ++round) {
            const int fd = ::open(m_name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0) {
                // A link in its place goes, never followed.
                if (errno == ELOOP && ::unlink(m_name.constData()) == 0)
                    continue;
                return false;
            }
            struct flock fl { };
            fl.l_type = F_WRLCK;
            fl.l_whence = SEEK_SET;
            if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) {
                if (named(fd)) {
                    m_fd = fd;
                    return true;
                }
                ::close(fd); // its holder removed it meanwhile: a new one
                continue;
            }
            const int err = errno;
            ::close(fd);
            if (err != EAGAIN && err != EACCES)
                return false;
            QThread::msleep(20);
        }
        return false;
    }

private:
    // True while the name still names the file open on fd.
    bool named(int fd) const
    {
        struct stat held;
        struct stat now;
        return ::fstat(fd, &held) == 0 && ::lstat(m_name.constData(), &now) == 0 && held.st_dev == now.st_dev
            && held.st_ino == now.st_ino;
    }

    QByteArray m_name;
    int m_fd = -1;
};

// What a writer killed half-way leaves in the program folder: its private folder with the new
// file, or the file being put in place. Removed by the next writer, under the lock; links
// among them go without being followed.
void removeLeftovers(const QString& folder)
{
    const QFileInfoList left
        = QDir(folder).entryInfoList({ QStringLiteral(".tejora.ini-*"), QStringLiteral(".tejora.ini.*") },
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : left) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

// The file's lines, each read on its own, in the form an ini file's earlier writer gave them:
// "[Section]", "key=value" with its quotes and backslash escapes, ";" and "#" comments. A line that
// does not read cleanly (an open quote, a backslash at its end, no "=", bytes of no text) says
// nothing and hides no other line; every line is written back as it stood.
struct IniLine {
    enum Kind { Blank, Comment, Section, Entry, Unread };
    QByteArray raw; // without its "\n"
    Kind kind = Blank;
    QString section; // the section it stands in ("General" before any)
    QString key;
    QString value;
};

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

bool isHex(QChar c) { return hexValue(c) >= 0; }

QString unescapedKey(QStringView text)
{
    QString key;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\') {
            key += u'/';
        } else if (c == u'%' && i + 5 < text.size() && text[i + 1] == u'U' && isHex(text[i + 2]) && isHex(text[i + 3])
            && isHex(text[i + 4]) && isHex(text[i + 5])) {
            key += QChar(char16_t(text.mid(i + 2, 4).toUInt(nullptr, 16)));
            i += 5;
        } else if (c == u'%' && i + 2 < text.size() && isHex(text[i + 1]) && isHex(text[i + 2])) {
            key += QChar(char16_t(text.mid(i + 1, 2).toUInt(nullptr, 16)));
            i += 2;
        } else {
            key += c;
        }
    }
    return key;
}

// A value's text; false when the line does not read cleanly.
bool unescapedValue(QStringView text, QString* value)
{
    static const QString codes = QStringLiteral("abfnrtv\"?'\\");
    static const QString chars = QStringLiteral("\a\b\f\n\r\t\v\"?'\\");
    QString out;
    bool quoted = false;
    qsizetype kept = 0; // what an unquoted tail's blanks are chopped back to
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\') {
            if (++i >= text.size())
                return false; // the line goes on in the next: not this line's own
            const QChar e = text[i];
            if (const qsizetype code = codes.indexOf(e); code >= 0) {
                out += chars[code];
            } else if (e == u'x' && i + 1 < text.size() && isHex(text[i + 1])) {
                uint v = 0;
                while (i + 1 < text.size() && isHex(text[i + 1]))
                    v = (v << 4) + uint(hexValue(text[++i]));
                out += QChar(char16_t(v));
            } else if (e >= u'0' && e <= u'7') {
                uint v = uint(e.unicode() - u'0');
                while (i + 1 < text.size() && text[i + 1] >= u'0' && text[i + 1] <= u'7')
                    v = (v << 3) + uint(text[++i].unicode() - u'0');
                out += QChar(char16_t(v));
            } else {
                out += c;
                out += e;
            }
            kept = out.size();
        } else if (c == u'"') {
            quoted = !quoted;
            kept = out.size();
        } else if (c == u';' && !quoted) {
            break; // a comment after the value
        } else {
            out += c;
        }
    }
    if (quoted)
        return false;
    while (out.size() > kept && (out.back() == u' ' || out.back() == u'\t'))
        out.chop(1);
    // The earlier writer's typed values: "@@" stands for a text beginning with "@".
    if (out.startsWith(QLatin1String("@@"))) {
        out.remove(0, 1);
    } else if (out.startsWith(u'@') && out.endsWith(u')')) {
        if (out.startsWith(QLatin1String("@String(")))
            out = out.mid(8, out.size() - 9);
        else if (out.startsWith(QLatin1String("@ByteArray(")))
            out = QString::fromUtf8(out.mid(11, out.size() - 12).toLatin1());
        else if (out == QLatin1String("@Invalid()"))
            out.clear();
        else
            return false;
    }
    *value = out;
    return true;
}

QList<IniLine> readLines(const QByteArray& bytes)
{
    QList<IniLine> lines;
    QList<QByteArray> raws = bytes.split('\n');
    if (!raws.isEmpty() && raws.back().isEmpty())
        raws.removeLast();
    QString section = QStringLiteral("General");
    for (const QByteArray& raw : std::as_const(raws)) {
        IniLine line;
        line.raw = raw;
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8(raw.endsWith('\r') ? raw.chopped(1) : raw);
        const QString text = decoded.trimmed();
        if (utf8.hasError()) {
            line.kind = IniLine::Unread;
        } else if (text.isEmpty()) {
            line.kind = IniLine::Blank;
        } else if (text.startsWith(u';') || text.startsWith(u'#')) {
            line.kind = IniLine::Comment;
        } else if (text.startsWith(u'[')) {
            if (text.endsWith(u']')) {
                line.kind = IniLine::Section;
                section = unescapedKey(QStringView(text).mid(1, text.size() - 2).trimmed());
            } else {
                line.kind = IniLine::Unread;
            }
        } else if (const qsizetype equals = text.indexOf(u'=');
                   equals > 0 && unescapedValue(QStringView(text).mid(equals + 1), &line.value)) {
            line.kind = IniLine::Entry;
            line.key = unescapedKey(QStringView(text).left(equals).trimmed());
        } else {
            line.kind = IniLine::Unread;
        }
        line.section = section;
        lines << line;
    }
    return lines;
}

// "Group/Key" as a section and a key; a key without a group is in [General].
std::pair<QString, QString> sectionAndKey(const QString& key)
{
    const qsizetype slash = key.indexOf(u'/');
    if (slash < 0)
        return { QStringLiteral("General"), key };
    return { key.left(slash), key.mid(slash + 1) };
}

// The last line that reads the key, or -1.
qsizetype lineOf(const QList<IniLine>& lines, const QString& key)
{
    const auto [section, name] = sectionAndKey(key);
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines[i].kind == IniLine::Entry && lines[i].section == section && lines[i].key == name)
            return i;
    return -1;
}

QByteArray escapedKey(const QString& key)
{
    QByteArray out;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (u == u'/')
            out += '\\';
        else if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_'
            || u == u'-' || u == u'.')
            out += char(u);
        else if (u <= 0xFF)
            out += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        else
            out += "%U" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
    }
    return out;
}

// The value as the earlier writer wrote it, so that its reader reads it the same.
QByteArray escapedValue(const QString& given)
{
    const QString value = given.startsWith(u'@') ? u'@' + given : given;
    QByteArray out;
    bool quotes = false;
    bool hexBefore = false; // a hex escape just written: a hex digit after it is escaped too
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
            hexBefore = false;
            out += value.mid(i++, 2).toUtf8();
            continue;
        }
        if (u == u';' || u == u',' || u == u'=')
            quotes = true;
        if (hexBefore && isHex(c)) {
            out += "\\x" + QByteArray::number(u, 16);
            continue;
        }
        hexBefore = false;
        switch (u) {
        case u'\0':
            out += "\\0";
            hexBefore = true;
            break;
        case u'\a':
            out += "\\a";
            break;
        case u'\b':
            out += "\\b";
            break;
        case u'\f':
            out += "\\f";
            break;
        case u'\n':
            out += "\\n";
            break;
        case u'\r':
            out += "\\r";
            break;
        case u'\t':
            out += "\\t";
            break;
        case u'\v':
            out += "\\v";
            break;
        case u'"':
        case u'\\':
            out += '\\';
            out += char(u);
            break;
        default:
            if (u <= 0x1F) {
                out += "\\x" + QByteArray::number(u, 16);
                hexBefore = true;
            } else {
                out += QString(c).toUtf8();
            }
        }
    }
    if (quotes || out.startsWith(' ') || out.endsWith(' '))
        out = '"' + out + '"';
    return out;
}
}

QString InstallationSettings::programFolder()
{
    const QString home = qEnvironmentVariable(HomeVariable);
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    return QDir::homePath() + QStringLiteral("/.local/share/Tejora");
}

QString InstallationSettings::settingsFilePath() { return programFolder() + QStringLiteral("/tejora.ini"); }

QString InstallationSettings::databasePassword()
{
    if (qEnvironmentVariableIsSet(DatabasePasswordVariable))
        return qEnvironmentVariable(DatabasePasswordVariable);
    return value(QString::fromLatin1(DatabasePasswordKey));
}

bool InstallationSettings::setDatabasePassword(const QString& password)
{
    return setValue(QString::fromLatin1(DatabasePasswordKey), password);
}

bool InstallationSettings::hasSettingsFile()
{
    struct stat st;
    return ::lstat(QFile::encodeName(settingsFilePath()).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

QString InstallationSettings::value(const QString& key)
{
    const QString path = settingsFilePath();
    // A link in the file's place is not this installation's file: nothing is read through it.
    if (!hasSettingsFile())
        return QString();
    keepPrivate(path);
    const std::optional<QByteArray> bytes = vb::readOwnFile(path);
    if (!bytes)
        return QString();
    const QList<IniLine> lines = readLines(*bytes);
    const qsizetype at = lineOf(lines, key);
    return at < 0 ? QString() : lines[at].value;
}

bool InstallationSettings::setValue(const QString& key, const QString& value)
{
    const QString path = settingsFilePath();
    if (!QDir().mkpath(programFolder()))
        return false;
    WriterLock lock(path + QStringLiteral(".lock"));
    if (!lock.take(10000))
        return false;
    removeLeftovers(programFolder());
    // The old file read whole, without following a link in its place (which goes, its target
    // neither read nor written): a file that cannot be read whole is never written over.
    int error = 0;
    std::optional<QByteArray> before = vb::readOwnFile(path, &error);
    if (!before && error != ENOENT && error != ELOOP)
        return false;
    QList<IniLine> lines = readLines(before.value_or(QByteArray()));
    // Only the key's own line changes; every other line stays as it stood.
    const auto [section, name] = sectionAndKey(key);
    // New lines end as the file's first line does.
    const QByteArray end = !lines.isEmpty() && lines.first().raw.endsWith('\r') ? "\r" : "";
    IniLine entry;
    entry.raw = escapedKey(name) + '=' + escapedValue(value) + end;
    if (const qsizetype at = lineOf(lines, key); at >= 0) {
        entry.raw.chop(end.size());
        if (lines[at].raw.endsWith('\r'))
            entry.raw += '\r';
        lines[at] = entry;
    } else {
        qsizetype after = -1; // the section's last line that says something
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].section == section && lines[i].kind != IniLine::Blank)
                after = i;
        if (after >= 0 || section == QLatin1String("General")) {
            lines.insert(after + 1, entry);
        } else {
            if (!lines.isEmpty() && lines.back().kind != IniLine::Blank) {
                IniLine blank;
                blank.raw = end;
                lines.append(blank);
            }
            IniLine header;
            header.raw = '[' + escapedKey(section) + ']' + end;
            lines << header << entry;
        }
    }
    QByteArray bytes;
    for (const IniLine& line : std::as_const(lines))
        bytes += line.raw + '\n';
    return vb::replaceFile(path, bytes, ownerOnly);
}

QByteArray InstallationSettings::secretKey()
{
    const QByteArray stored = QByteArray::fromBase64(value(QString::fromLatin1(SecretKeyKey)).toLatin1());
    if (stored.size() == 32)
        return stored;
    QByteArray key(32, Qt::Uninitialized);
    QRandomGenerator::system()->generate(
        reinterpret_cast<quint32*>(key.data()), reinterpret_cast<quint32*>(key.data() + key.size()));
    if (!setValue(QString::fromLatin1(SecretKeyKey), QString::fromLatin1(key.toBase64())))
        return QByteArray();
    return key;
}

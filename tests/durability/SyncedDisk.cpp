/*
 * Replays a recorded list of file system calls on a tree of nodes held in memory, to show what a
 * disk would hold if power failed between them. readTrace turns a record into steps, the
 * constructor loads a real folder as the state already on disk, and apply carries out one step at
 * a time, in recorded order. Files and folders each keep a current state and the state of their
 * last sync, and only sync steps bring the two together. Renames are checked on the way for
 * content or folders that were not synced. writeWhole writes out the current state, and writeCut
 * one that a power cut could leave.
 */
#include "tests/durability/SyncedDisk.h"
#include "tests/durability/standin/StandInTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <unistd.h>

namespace durability {

using standin::Kind;

// A node has no name of its own; names belong to the folders that point to it. So two names can
// share one node, and a descriptor still reaches its node after a rename or removal.
struct SyncedDisk::Node {
    enum Type { File, Folder, Link };
    int type = File;
    QByteArray bytes; // as written
    QByteArray synced; // as of the last sync
    enum What { Write, Truncate, Grow };
    struct Change {
        What what;
        qint64 offset; // a write's; a truncation's or reservation's length
        QByteArray data;
    };
    // Kept in order: applying every change to synced gives bytes. writeTree relies on this when it
    // applies only some of them.
    std::vector<Change> since; // written since the last sync
    std::map<QString, Node*> names; // a folder's, as they are
    std::map<QString, Node*> syncedNames; // as of its last sync
    QByteArray target; // a link's
};

namespace {

    // The unit in which writeTree keeps or loses written data, counted from the start of the file.
    constexpr qint64 Sector = 512;

    // Never shortens. The added part reads as zeros, as a gap in a real file does.
    void growTo(QByteArray& bytes, qint64 size)
    {
        if (bytes.size() < size)
            bytes.append(QByteArray(size - bytes.size(), '\0'));
    }

    // A write past the end fills the gap first: 2 bytes written at offset 6 of a 4-byte file give
    // 8 bytes, with bytes 4 and 5 zero.
    void writeAt(QByteArray& bytes, qint64 offset, const char* data, qint64 size)
    {
        growTo(bytes, offset + size);
        std::memcpy(bytes.data() + offset, data, size_t(size));
    }

    void setLength(QByteArray& bytes, qint64 length)
    {
        if (bytes.size() > length)
            bytes.truncate(length);
        else
            growTo(bytes, length);
    }

    // Copies the raw bytes of the value, so the record must use this machine's byte order and
    // sizes. On a short payload it leaves both at and value as they were.
    template <class T> bool take(const QByteArray& payload, qsizetype& at, T& value)
    {
        if (at + qsizetype(sizeof value) > payload.size())
            return false;
        std::memcpy(&value, payload.constData() + at, sizeof value);
        at += sizeof value;
        return true;
    }

    // Text ends at a zero byte, and at moves past that byte so that a second text can follow
    // directly. Without the zero byte nothing is changed and the step counts as unreadable.
    bool takeText(const QByteArray& payload, qsizetype& at, QString& text)
    {
        const qsizetype end = payload.indexOf('\0', at);
        if (end < 0)
            return false;
        text = QFile::decodeName(payload.mid(at, end - at));
        at = end + 1;
        return true;
    }

}

// Gives the index in steps along with the text of each mark, so a caller can tell which steps lie
// before it.
QList<QPair<int, QString>> Trace::marks() const
{
    QList<QPair<int, QString>> out;
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i].kind == quint32(Kind::Mark))
            out.append({ int(i), steps[i].path });
    return out;
}

// On a fault the steps read so far are still returned, so fault has to be looked at before they
// are used as a whole record. An empty file gives no steps and no fault.
Trace readTrace(const QString& file)
{
    Trace trace;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        trace.fault = QStringLiteral("the record %1 cannot be read").arg(file);
        return trace;
    }
    const QByteArray all = f.readAll();
    qsizetype at = 0;
    while (at < all.size()) {
        standin::Header h {};
        // h.size is looked at only once the whole header has been read. The byte reported is the
        // start of the header if that is cut short, or the start of the payload if the payload is.
        if (!take(all, at, h) || at + qsizetype(h.size) > all.size()) {
            trace.fault = QStringLiteral("the record ends inside a step at byte %1").arg(at);
            return trace;
        }
        const QByteArray payload = all.mid(at, h.size);
        at += h.size;
        Step s;
        s.kind = h.kind;
        qsizetype p = 0;
        qint32 fd = -1;
        qint32 number = 0;
        bool ok = true;
        // The order of the take calls in each case is the layout of the payload, and && stops at
        // the first field that is missing.
        switch (Kind(h.kind)) {
        case Kind::Open:
            ok = take(payload, p, fd) && take(payload, p, number) && takeText(payload, p, s.path);
            s.fd = fd;
            s.flags = number;
            break;
        case Kind::Close:
        case Kind::Sync:
            ok = take(payload, p, fd);
            s.fd = fd;
            break;
        case Kind::Dup:
            ok = take(payload, p, fd) && take(payload, p, number);
            s.fd = fd;
            s.fd2 = number;
            break;
        case Kind::Write:
            ok = take(payload, p, fd) && take(payload, p, s.offset);
            s.fd = fd;
            // The data has no length of its own; it is whatever follows the offset.
            s.bytes = payload.mid(p);
            break;
        case Kind::Truncate:
        case Kind::Grow:
            ok = take(payload, p, fd) && take(payload, p, s.offset);
            s.fd = fd;
            break;
        case Kind::TruncatePath:
            ok = take(payload, p, s.offset) && takeText(payload, p, s.path);
            break;
        case Kind::SyncAll:
            break;
        case Kind::Rename:
        case Kind::Remove:
        case Kind::MakeFolder:
        case Kind::Link:
        case Kind::Symlink:
            // These five share one layout. For Symlink, path is the text the link holds and path2
            // is where the link is made.
            ok = take(payload, p, number) && takeText(payload, p, s.path) && takeText(payload, p, s.path2);
            s.flags = number;
            break;
        case Kind::Mark:
            ok = takeText(payload, p, s.path);
            break;
        default:
            ok = false;
        }
        if (!ok) {
            // The step number counts from 0, as the indexes from marks() do.
            trace.fault = QStringLiteral("step %1 of kind %2 cannot be read").arg(trace.steps.size()).arg(h.kind);
            return trace;
        }
        trace.steps.push_back(std::move(s));
    }
    return trace;
}

SyncedDisk::SyncedDisk(const QString& root)
    : m_root(QDir::cleanPath(QDir(root).absolutePath()))
{
    m_top = make(Node::Folder);
    // What is there now is on the disk.
    const std::function<void(Node*, const QString&)> scan = [&](Node* folder, const QString& path) {
        // Hidden brings in dot files, and System brings in links whose target is missing, which Qt
        // would otherwise leave out.
        for (const QFileInfo& entry : QDir(path).entryInfoList(
                 QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
            Node* n = nullptr;
            // Links are tested first because isDir() follows them: a link to a folder would
            // otherwise be scanned as a folder, without end if it pointed to one above it.
            if (entry.isSymLink()) {
                n = make(Node::Link);
                n->target = QFile::encodeName(entry.symLinkTarget());
            } else if (entry.isDir()) {
                n = make(Node::Folder);
                scan(n, entry.absoluteFilePath());
            } else {
                n = make(Node::File);
                QFile f(entry.absoluteFilePath());
                if (f.open(QIODevice::ReadOnly))
                    n->bytes = f.readAll();
                n->synced = n->bytes;
            }
            folder->names[entry.fileName()] = n;
        }
        folder->syncedNames = folder->names;
    };
    scan(m_top, m_root);
}

// Defined here, where Node is complete, because destroying a unique_ptr to it needs the full type.
SyncedDisk::~SyncedDisk() = default;

// m_nodes owns every node until the disk goes, even one with no name left. That keeps the plain
// pointers in names, syncedNames, m_fds and m_waiting valid.
SyncedDisk::Node* SyncedDisk::make(int type)
{
    m_nodes.push_back(std::make_unique<Node>());
    m_nodes.back()->type = type;
    return m_nodes.back().get();
}

// Keeps the first reason only, and returns false so that apply can pass it straight on.
bool SyncedDisk::fail(const QString& why)
{
    if (m_fault.isEmpty())
        m_fault = why;
    return false;
}

QString SyncedDisk::relative(const QString& path) const
{
    return path == m_root ? QStringLiteral(".") : path.mid(m_root.size() + 1);
}

// Finds a node by its current names. If the containing folder exists, name and parent are set even
// when the last part is missing, which is how callers tell a free name from a missing folder. The
// root itself comes back with a null parent, so it cannot be renamed or removed. Links are not
// followed: a path leading through one finds nothing.
SyncedDisk::Node* SyncedDisk::resolve(const QString& path, QString* name, Node** parent) const
{
    if (name)
        name->clear();
    if (parent)
        *parent = nullptr;
    // The slash matters: with root /a/disk, the path /a/disk2/x must not count as inside.
    if (path != m_root && !path.startsWith(m_root + QLatin1Char('/')))
        return nullptr;
    const QStringList parts = path.mid(m_root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return m_top;
    const auto lookup = [](Node* folder, const QString& part) -> Node* {
        // Accepting null lets the loop below run on after a missing part.
        if (!folder || folder->type != Node::Folder)
            return nullptr;
        const auto found = folder->names.find(part);
        return found == folder->names.end() ? nullptr : found->second;
    };
    Node* at = m_top;
    for (int i = 0; i + 1 < parts.size(); ++i)
        at = lookup(at, parts.at(i));
    if (!at || at->type != Node::Folder)
        return nullptr;
    if (name)
        *name = parts.last();
    if (parent)
        *parent = at;
    return lookup(at, parts.last());
}

// Notes every rename, then walks all that moves with it. A file is reported if it has changes
// since its last sync, unless its last name is in m_leftOut; a folder is reported if its names
// have changed since then.
void SyncedDisk::checkPublish(Node* moved, const QString& from, const QString& to)
{
    const QString what = relative(from) + QStringLiteral(" -> ") + relative(to);
    m_renames << what;
    QStringList unsynced;
    const std::function<void(const Node*, const QString&)> look = [&](const Node* n, const QString& at) {
        if (n->type == Node::File && !n->since.empty() && !m_leftOut.contains(at.section(QLatin1Char('/'), -1)))
            unsynced << at;
        if (n->type != Node::Folder)
            return;
        // The maps compare node pointers as well as names, so a file replaced under the same name
        // counts as a change.
        if (n->names != n->syncedNames)
            unsynced << at + QLatin1Char('/');
        for (const auto& [name, child] : n->names)
            look(child, at + QLatin1Char('/') + name);
    };
    look(moved, relative(from));
    if (!unsynced.isEmpty())
        m_unsynced << QStringLiteral("%1: not synced before it: %2").arg(what, unsynced.join(QStringLiteral(", ")));
}

// Once a step has failed, the tree no longer matches the record, so every later call returns false
// too.
bool SyncedDisk::apply(const Step& s)
{
    if (!m_fault.isEmpty())
        return false;
    const auto fileOf = [&](int fd) -> Node* {
        const auto found = m_fds.find(fd);
        return found == m_fds.end() ? nullptr : found->second;
    };
    switch (Kind(s.kind)) {
    case Kind::Open: {
        // O_TMPFILE includes the bit of O_DIRECTORY, so all its bits are compared; a plain & would
        // also match the opening of a folder. The new file has no name until a Link step gives it
        // one.
        if ((s.flags & O_TMPFILE) == O_TMPFILE) {
            m_fds[s.fd] = make(Node::File);
            return true;
        }
        QString name;
        Node* parent = nullptr;
        Node* n = resolve(s.path, &name, &parent);
        if (!n) {
            if (!(s.flags & O_CREAT) || !parent)
                return fail(QStringLiteral("opened what the disk does not hold: %1").arg(s.path));
            n = make(Node::File);
            parent->names[name] = n;
        }
        if (n->type == Node::File && (s.flags & O_TRUNC) && (s.flags & O_ACCMODE) != O_RDONLY && !n->bytes.isEmpty()) {
            n->bytes.clear();
            n->since.push_back({ Node::Truncate, 0, {} });
        }
        m_fds[s.fd] = n;
        return true;
    }
    case Kind::Close:
        m_fds.erase(s.fd);
        return true;
    case Kind::Dup:
        if (!fileOf(s.fd))
            return fail(QStringLiteral("duplicated a descriptor the disk does not know: %1").arg(s.fd));
        // Both descriptors now share one node, and whatever fd2 stood for before is dropped.
        m_fds[s.fd2] = fileOf(s.fd);
        return true;
    case Kind::Write: {
        Node* n = fileOf(s.fd);
        if (!n || n->type != Node::File)
            return fail(QStringLiteral("wrote to a descriptor of no file: %1").arg(s.fd));
        writeAt(n->bytes, s.offset, s.bytes.constData(), s.bytes.size());
        n->since.push_back({ Node::Write, s.offset, s.bytes });
        return true;
    }
    case Kind::Truncate:
    case Kind::TruncatePath:
    case Kind::Grow: {
        Node* n = Kind(s.kind) == Kind::TruncatePath ? resolve(s.path) : fileOf(s.fd);
        if (!n || n->type != Node::File)
            return fail(QStringLiteral("changed the length of no file"));
        // Grow and Truncate are recorded apart because Grow never shortens: Grow to 4096 leaves a
        // file of 8192 bytes alone, where Truncate would cut it.
        if (Kind(s.kind) == Kind::Grow) {
            growTo(n->bytes, s.offset);
            n->since.push_back({ Node::Grow, s.offset, {} });
        } else {
            setLength(n->bytes, s.offset);
            n->since.push_back({ Node::Truncate, s.offset, {} });
        }
        return true;
    }
    case Kind::Sync: {
        Node* n = fileOf(s.fd);
        if (!n)
            return fail(QStringLiteral("synced a descriptor the disk does not know: %1").arg(s.fd));
        // Syncing a file secures its content but not its name. A new file that was synced is still
        // missing after a cut until its folder is synced as well.
        if (n->type == Node::File) {
            n->synced = n->bytes;
            n->since.clear();
        } else if (n->type == Node::Folder) {
            n->syncedNames = n->names;
            std::erase_if(m_waiting, [n](const Waiting& w) { return w.folder == n; });
        }
        return true;
    }
    case Kind::SyncAll:
        for (const auto& n : m_nodes) {
            n->synced = n->bytes;
            n->since.clear();
            n->syncedNames = n->names;
        }
        m_waiting.clear();
        return true;
    case Kind::Rename: {
        QString fromName;
        QString toName;
        Node* fromParent = nullptr;
        Node* toParent = nullptr;
        Node* moved = resolve(s.path, &fromName, &fromParent);
        Node* replaced = resolve(s.path2, &toName, &toParent);
        if (!moved || !fromParent)
            return fail(QStringLiteral("renamed what the disk does not hold: %1").arg(s.path));
        if (!toParent)
            return fail(QStringLiteral("renamed into no folder of the disk: %1").arg(s.path2));
        // Renaming between two names of the same node does nothing, as rename() does on Linux.
        // Without this return, the first name would be erased.
        if (moved == replaced && !(s.flags & RENAME_EXCHANGE))
            return true;
        checkPublish(moved, s.path, s.path2);
        if (s.flags & RENAME_EXCHANGE) {
            if (!replaced)
                return fail(QStringLiteral("exchanged with nothing: %1").arg(s.path2));
            fromParent->names[fromName] = replaced;
            toParent->names[toName] = moved;
        } else {
            fromParent->names.erase(fromName);
            // A node replaced here stays in syncedNames if it was there, so a cut before the
            // folder's next sync brings the old one back.
            toParent->names[toName] = moved;
        }
        // Waits for a sync of the landing folder; if end() comes first, it is reported.
        m_waiting.push_back({ toParent, relative(s.path) + QStringLiteral(" -> ") + relative(s.path2) });
        return true;
    }
    case Kind::Remove: {
        QString name;
        Node* parent = nullptr;
        if (!resolve(s.path, &name, &parent) || !parent)
            return fail(QStringLiteral("removed what the disk does not hold: %1").arg(s.path));
        // Only the name goes. Open descriptors, other names and syncedNames may still point to the
        // node.
        parent->names.erase(name);
        return true;
    }
    case Kind::MakeFolder:
    case Kind::Symlink: {
        const QString& path = Kind(s.kind) == Kind::MakeFolder ? s.path : s.path2;
        QString name;
        Node* parent = nullptr;
        // A null result with a parent set means the name is free in an existing folder.
        if (resolve(path, &name, &parent) || !parent)
            return fail(QStringLiteral("made what the disk holds already, or in no folder: %1").arg(path));
        Node* n = make(Kind(s.kind) == Kind::MakeFolder ? Node::Folder : Node::Link);
        if (n->type == Node::Link)
            n->target = QFile::encodeName(s.path);
        parent->names[name] = n;
        return true;
    }
    case Kind::Link: {
        Node* source = nullptr;
        // A path of this form names an open descriptor, which is how a file opened with O_TMPFILE
        // gets its first name.
        static const QString descriptor = QStringLiteral("/proc/self/fd/");
        if (s.path.startsWith(descriptor))
            source = fileOf(s.path.mid(descriptor.size()).toInt());
        else
            source = resolve(s.path);
        QString name;
        Node* parent = nullptr;
        if (!source || resolve(s.path2, &name, &parent) || !parent)
            return fail(QStringLiteral("linked what the disk does not hold: %1 -> %2").arg(s.path, s.path2));
        parent->names[name] = source;
        return true;
    }
    case Kind::Mark:
        end();
        return true;
    }
    return fail(QStringLiteral("a step of unknown kind %1").arg(s.kind));
}

// Closes a stretch of steps: renames whose folder is still not synced are reported, then forgotten
// so that a second call does not repeat them.
void SyncedDisk::end()
{
    for (const Waiting& w : m_waiting)
        m_unsynced << QStringLiteral("%1: the folder it landed in was not synced after it").arg(w.what);
    m_waiting.clear();
}

QStringList SyncedDisk::unsyncedPublishes() const { return m_unsynced; }

bool SyncedDisk::writeCut(const QString& target, QRandomGenerator& random) const
{
    return QDir().mkpath(target) && writeTree(m_top, target, true, &random);
}

bool SyncedDisk::writeWhole(const QString& target) const
{
    return QDir().mkpath(target) && writeTree(m_top, target, false, nullptr);
}

// Writes folder's content below at, stopping at the first failure with what was written left in
// place. With cut set, random must not be null, and names come from the last folder sync, so
// unsynced creations are missing and unsynced removals are undone. mkdir fails on a folder that
// exists, so the target should start out empty.
bool SyncedDisk::writeTree(const Node* folder, const QString& at, bool cut, QRandomGenerator* random) const
{
    const auto& names = cut ? folder->syncedNames : folder->names;
    for (const auto& [name, n] : names) {
        const QString path = at + QLatin1Char('/') + name;
        if (n->type == Node::Folder) {
            if (!QDir().mkdir(path) || !writeTree(n, path, cut, random))
                return false;
            continue;
        }
        if (n->type == Node::Link) {
            if (::symlink(n->target.constData(), QFile::encodeName(path).constData()) != 0)
                return false;
            continue;
        }
        QByteArray bytes = cut ? n->synced : n->bytes;
        if (cut && !n->since.empty()) {
            // Of what was written since the last sync: nothing, all of it, or sectors at random.
            const int keep = int(random->bounded(3));
            // keep is drawn once per file: 0 loses every change, 1 keeps them all and so gives
            // n->bytes, and 2 draws again for each piece.
            const auto kept = [&] { return keep == 1 || (keep == 2 && random->bounded(2) == 1); };
            for (const Node::Change& c : n->since) {
                if (c.what == Node::Write) {
                    for (qint64 from = c.offset; from < c.offset + c.data.size();) {
                        // Pieces end at sector borders: 1000 bytes written at 300 become 300 to
                        // 512, 512 to 1024 and 1024 to 1300. If only the last is kept on an empty
                        // file, writeAt fills the first 1024 bytes with zeros.
                        const qint64 to = std::min(c.offset + c.data.size(), (from / Sector + 1) * Sector);
                        if (kept())
                            writeAt(bytes, from, c.data.constData() + (from - c.offset), to - from);
                        from = to;
                    }
                } else if (kept()) {
                    if (c.what == Node::Grow)
                        growTo(bytes, c.offset);
                    else
                        setLength(bytes, c.offset);
                }
            }
        }
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

}

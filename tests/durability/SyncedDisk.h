#pragma once
// What a disk keeps of a program's work when the power goes off, worked out from the record the
// disk stand-in made of it (standin/disk_standin.cpp). The disk is taken to keep only what was
// synced: each file's bytes as of its last sync, plus any part of what was written to it since
// (torn at 512-byte sectors); each folder's names as of its last sync. Everything in the folder
// before the program started counts as on the disk.
//
//     SyncedDisk disk(root);                 // before the program starts
//     … the program runs under the stand-in …
//     const Trace trace = readTrace(file);
//     for (const Step& s : trace.steps) disk.apply(s);   // or up to the moment of a cut
//     disk.writeCut(copy, random);           // what a cut now leaves, as a folder

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace durability {

// One recorded call.
struct Step {
    quint32 kind = 0;
    int fd = -1;
    int fd2 = -1;
    int flags = 0;
    qint64 offset = 0; // a write's offset; a truncation's or reservation's length
    QByteArray bytes; // a write's bytes
    QString path; // the path, or a rename's and a link's source, a symbolic link's target
    QString path2; // a rename's and a link's target, a symbolic link's own path
};

struct Trace {
    std::vector<Step> steps;
    QString fault; // the record cannot be read
    // The steps that are marks, with their texts, in order.
    QList<QPair<int, QString>> marks() const;
};

Trace readTrace(const QString& file);

class SyncedDisk {
public:
    explicit SyncedDisk(const QString& root);
    ~SyncedDisk();
    SyncedDisk(const SyncedDisk&) = delete;
    SyncedDisk& operator=(const SyncedDisk&) = delete;

    // Applies one step; false where the record names what the disk does not hold (see fault()).
    bool apply(const Step& step);
    QString fault() const { return m_fault; }

    // What the disk holds after a cut now, made as the folder target (which must not exist).
    bool writeCut(const QString& target, QRandomGenerator& random) const;
    // Everything written, as the running program saw it: for checking the record against the
    // folder it was made of.
    bool writeWhole(const QString& target) const;

    // Each publish by a rename that was not on the disk in time: its source not synced before it
    // (a file: its bytes; a folder: each file and folder in it), or the folder it landed in not
    // synced after it by the next mark (or the end). One line each.
    QStringList unsyncedPublishes() const;
    // The end of the record: renames still waiting for their folder's sync count from here.
    void end();
    // Files of these names are left out of that check: a lock file's words matter only while its
    // holders live, and after a power cut none does.
    void leaveOutOfPublishes(const QStringList& names) { m_leftOut = names; }
    // The renames seen, "from -> to" relative to the root.
    QStringList renames() const { return m_renames; }

private:
    struct Node;
    Node* resolve(const QString& path, QString* name = nullptr, Node** parent = nullptr) const;
    Node* make(int type);
    bool fail(const QString& why);
    void checkPublish(Node* moved, const QString& from, const QString& to);
    bool writeTree(const Node* folder, const QString& at, bool cut, QRandomGenerator* random) const;
    QString relative(const QString& path) const;

    QString m_root;
    std::deque<std::unique_ptr<Node>> m_nodes;
    Node* m_top = nullptr;
    std::map<int, Node*> m_fds;
    QString m_fault;
    struct Waiting {
        Node* folder;
        QString what;
    };
    std::vector<Waiting> m_waiting;
    QStringList m_unsynced;
    QStringList m_renames;
    QStringList m_leftOut;
};

}

#pragma once
// The lock of a folder that every Tejora working on it takes, on this machine or another, for
// work on the whole folder (a change of the database key, a restore, a backup): the file
// .tejora.lock in the folder, locked by the kernel (an open file description lock) for as long
// as its holder keeps it open. A holder that dies (killed, a power cut) lets go with its
// process, so a lock file left behind never blocks anyone; a folder shared by several machines
// is locked for all of them as far as its file system carries byte-range locks to the server
// (NFS and SMB do). The file names its holder, so that the one refused can say who works there;
// the last holder to let go removes it.
#include <QString>

class FolderLock {
public:
    enum class Mode { Shared, Exclusive };
    enum class Result { Taken, Busy, Failed };

    FolderLock() = default;
    ~FolderLock() { release(); }
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of folder without waiting. what names the work for the ones refused
    // meanwhile ("a change of the database key"). Shared holders exclude only exclusive ones.
    Result take(const QString& folder, const QString& what, Mode mode = Mode::Exclusive);
    bool held() const { return m_fd >= 0; }
    void release();
    // The folder held was renamed: the lock file is now found under folder.
    void movedTo(const QString& folder);

    // After Busy: "a restore of the data folder is running in Tejora on this machine (process
    // 812)"; after Failed: why the lock file cannot be made, with its errno in failure().
    QString holder() const { return m_holder; }
    int failure() const { return m_errno; }
    // "The data folder /srv/Data is in use: " and the holder, with a full stop.
    QString inUse(const QString& folder, const QString& kind = QStringLiteral("data folder")) const;

    static QString fileName();

private:
    int m_fd = -1;
    bool m_exclusive = false;
    QString m_path;
    QString m_holder;
    int m_errno = 0;
};

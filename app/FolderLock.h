#pragma once
// The lock of a folder that every Tejora working on it takes, on this machine or another: the
// file .tejora.lock in the folder, locked by the kernel (open file description locks) for as
// long as its holder keeps it open. A holder that dies (killed, a power cut) lets go with its
// process, so a lock file left behind never blocks anyone; a folder shared by several machines
// is locked for all of them as far as its file system carries byte-range locks to the server
// (NFS and SMB do).
//
// Byte 0 of the file is the lock itself: shared holders lock it for reading, an exclusive one
// for writing. Each holder also locks a byte of its own further on (its slot) and writes its
// words beside it (what, machine, process), so that one refused can name every holder alive;
// the slot of a holder gone is free again with its process. A holder that has no slot (none is
// free, or the file can only be read) locks a byte that says what kind of holder it is, so that
// one refused still knows what to advise. The last holder to let go removes the file.
//
// Only a lock file is ever opened for writing: a regular file of one link, checked on the open
// file itself. Anything else in its place (a link, a FIFO, a device, an empty folder) that
// nobody holds is replaced by a fresh lock file, made whole under no name and renamed into
// place; its target is never written, nor its rights changed. A folder with files in it, or a
// file that cannot be opened, is left as it is, and the take fails with words that name it and
// say what to do (trouble()). A lock file that can only be read is still held shared.
//
// Within one process the locks of one folder do not refuse each other: an exclusive take where
// this process already holds the folder shared (a running Tejora holds its data folder and its
// company so) turns that hold exclusive for as long as it lasts, when no other process holds it.
#include <QString>
#include <QStringList>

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
    // meanwhile ("a change of the database key": "… is running in Tejora on …"). Shared
    // holders exclude only exclusive ones.
    Result take(const QString& folder, const QString& what, Mode mode = Mode::Exclusive);
    // The same with the holder's words as they stand ("Tejora is open for Clerk": "… on this
    // machine (process 812)").
    Result takeAs(const QString& folder, const QString& words, Mode mode);
    bool held() const { return m_fd >= 0 || m_lender; }
    bool exclusive() const { return held() && m_exclusive; }
    void release();
    // The folder held was renamed: the lock file is now found under folder.
    void movedTo(const QString& folder);
    // New words for the ones refused from now on.
    void setWords(const QString& words);
    // The folder whose lock is held, without a trailing separator ("" when none).
    QString folder() const;
    // True while the lock file held is still the one of its folder (the folder was not
    // replaced or renamed away meanwhile).
    bool stillInPlace() const;

    // After Busy: "a restore of the data folder is running in Tejora on this machine (process
    // 812)", every holder alive, "; " between them ("another Tejora is open on it" for holders
    // whose words could not be written).
    QString holder() const { return m_holder; }
    // After Failed: the errno of why the lock cannot be held, and the words that name the lock
    // file and say what to do ("The lock file /srv/Data/.tejora.lock is a folder with files in
    // it: move it out of the folder /srv/Data.").
    int failure() const { return m_errno; }
    QString trouble() const { return m_trouble; }
    // "The data folder /srv/Data is in use: " and the holder, with a full stop.
    QString inUse(const QString& folder, const QString& kind = QStringLiteral("data folder")) const;
    // After Busy, what the one refused may do: "Try again once it has ended." for work, "Close
    // Tejora there and try again." where a Tejora holds it for as long as it runs.
    QString advice() const;

    // The words of every holder of folder's lock alive now but this process's own (nothing is
    // taken); empty when nobody else holds it.
    static QStringList holdersOf(const QString& folder);

    static QString fileName();

private:
    Result takeWords(const QString& folder, const QByteArray& words, Mode mode);
    Result borrow(FolderLock& lender, const QByteArray& words);
    Result fail(int error, const QString& trouble);
    // m_holder and m_heldByRun from the holders seen from fd; false when none said who it is.
    bool refusedBy(int fd);
    void writeSlot(const QByteArray& words);
    void forget();

    int m_fd = -1;
    int m_slot = -1; // the byte of this holder's own, -1 when none was free
    int m_mark = -1; // the byte of a holder without a slot, -1 when it has one
    bool m_readOnly = false; // held on a file open for reading only: nothing is written into it
    QString m_notLockFile; // what is held in the place of the lock file ("a hard link"), "" for a lock file
    bool m_exclusive = false;
    QString m_path;
    QString m_holder;
    bool m_heldByRun = false; // one of the holders refusing is (or may be) a Tejora holding it while it runs
    int m_errno = 0;
    QString m_trouble;
    QByteArray m_words;
    FolderLock* m_lender = nullptr; // the shared hold of this process turned exclusive for this one
    FolderLock* m_borrower = nullptr; // the one this hold is lent to
    QByteArray m_lenderWords; // the lender's words, back when this one lets go
};

// The locks a running Tejora holds, shared, for as long as it works on them: the data folder
// from its start, and the company it has open (its folder <n>.CMP, an archived year of it
// included) with the data folder it lies in. Work on the whole data folder (a restore, a change
// of the database key) or on a whole company (the year-end closing) takes them exclusively, so
// it is refused while another Tejora has them; a Tejora that finds such work running is refused
// the data folder or the company in turn. Let go with the company (a reset of the company's
// session) and at the end of the run.
namespace SessionLocks {

// Holds folder shared, letting go of a hold of another data folder (and of its company). False,
// with the words to show, while work that has it to itself runs. Where no lock can be held (see
// FolderLock::trouble()) true, with the words that warn of it, once a run for each lock file.
bool holdDataFolder(const QString& folder, QString* refusal = nullptr, QString* warning = nullptr);
// Holds the folder of the company objADO points at (and the data folder it lies in) shared. False,
// with the words to show, while work that has it to itself runs; true with the words that warn
// where no lock can be held. Names who holds them from the logged-in user and the company chosen.
bool holdOpenCompany(QString* refusal = nullptr, QString* warning = nullptr);
void releaseCompany();
void releaseAll();

// The company folder held ("" when none): for an archived year open, the company's own folder.
QString companyFolder();
// True when this run holds folder (its data folder or its company's): the lock file there is
// this run's own.
bool holds(const QString& folder);
// The company folder a database folder belongs to: an archived year's folder (2023-2024) lies
// in it, the current year's database is in it.
QString companyFolderOf(const QString& databaseFolder);

}

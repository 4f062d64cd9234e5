// What a running Tejora does with whatever it finds in the place of a lock file (.tejora.lock of
// the data folder or of a company folder): a link, a FIFO or an empty folder is replaced by a lock
// file of its own, nothing written through it and its target as it was; a folder with files in
// it, or another user's file that cannot be read, is left as it is and the clerk is told, naming
// it and what to do; a lock file that can only be read is still held. Other Tejoras are real
// second processes (the test program started again as a lock holder, below), and their refusals
// name every holder they can and say what to do.

#include "accounts/mdlMovements.h"
#include "app/AreaWindows.h"
#include "app/BackupRestore.h"
#include "app/CommandRegistry.h"
#include "app/CompanyIndex.h"
#include "app/FirstStart.h"
#include "app/FolderLock.h"
#include "app/Startup.h"
#include "app/YearEnd.h"
#include "app/frmBackupAndRestore.h"
#include "app/frmDatabaseKey.h"
#include "app/mdiMain.h"
#include "core/DatesTable.h"
#include "core/InstallationSettings.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/company/ClerkMachine.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <grp.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Another Tejora on the folder: the test program started again with TEJORA_LOCK_PEER naming the
// folder takes the locks of TEJORA_LOCK_PEER_TAKE, a line each ("shared <count> <words>" or
// "exclusive 1 <words>", the words as a holder's), as the user TEJORA_LOCK_PEER_UID when given.
// It prints a line per lock ("taken", "busy: <in use> <advice>" or "failed: <trouble>"), then
// "ready", and waits: "drop <n>" lets go of the first n locks taken; the end of its input ends it.
struct LockPeer {
    LockPeer()
    {
        const QByteArray folder = qgetenv("TEJORA_LOCK_PEER");
        if (folder.isEmpty())
            return;
        if (const QByteArray uid = qgetenv("TEJORA_LOCK_PEER_UID"); !uid.isEmpty()) {
            const uid_t id = uid_t(uid.toUInt());
            if (::setgroups(0, nullptr) != 0 || ::setresgid(id, id, id) != 0 || ::setresuid(id, id, id) != 0)
                std::_Exit(4);
        }
        const QString path = QString::fromLocal8Bit(folder);
        std::vector<std::unique_ptr<FolderLock>> locks;
        const auto say = [](const QString& line) {
            std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
            std::fflush(stdout);
        };
        for (const QString& line : QString::fromUtf8(qgetenv("TEJORA_LOCK_PEER_TAKE")).split(QLatin1Char('\n'))) {
            const QString kind = line.section(QLatin1Char(' '), 0, 0);
            const int count = line.section(QLatin1Char(' '), 1, 1).toInt();
            const QString words = line.section(QLatin1Char(' '), 2);
            for (int i = 0; i < count; ++i) {
                auto lock = std::make_unique<FolderLock>();
                switch (lock->takeAs(path, words,
                    kind == QLatin1String("exclusive") ? FolderLock::Mode::Exclusive : FolderLock::Mode::Shared)) {
                case FolderLock::Result::Taken:
                    say(QStringLiteral("taken"));
                    break;
                case FolderLock::Result::Busy:
                    say(QStringLiteral("busy: ") + lock->inUse(path) + QLatin1Char(' ') + lock->advice());
                    break;
                case FolderLock::Result::Failed:
                    say(QStringLiteral("failed: ") + lock->trouble());
                    break;
                }
                locks.push_back(std::move(lock));
            }
        }
        say(QStringLiteral("ready"));
        std::string command;
        while (std::getline(std::cin, command)) {
            if (command.rfind("drop ", 0) == 0) {
                const int n = std::atoi(command.c_str() + 5);
                for (int i = 0; i < n && i < int(locks.size()); ++i)
                    locks[size_t(i)]->release();
                say(QStringLiteral("dropped"));
            }
        }
        std::fflush(nullptr);
        std::_Exit(0);
    }
};
const LockPeer lockPeer;

// The lock holder as a second process; its lines up to "ready".
class Peer {
public:
    QProcess process;
    QStringList lines;

    bool start(const QString& folder, const QStringList& takes, int uid = -1)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TEJORA_LOCK_PEER"), folder);
        env.insert(QStringLiteral("TEJORA_LOCK_PEER_TAKE"), takes.join(QLatin1Char('\n')));
        if (uid >= 0)
            env.insert(QStringLiteral("TEJORA_LOCK_PEER_UID"), QString::number(uid));
        process.setProcessEnvironment(env);
        process.start(QCoreApplication::applicationFilePath(), {});
        return waitFor(QStringLiteral("ready"));
    }

    bool waitFor(const QString& line)
    {
        while (!lines.contains(line)) {
            if (process.state() == QProcess::NotRunning && !process.canReadLine())
                return false;
            if (!process.canReadLine() && !process.waitForReadyRead(30000))
                return false;
            while (process.canReadLine())
                lines << QString::fromUtf8(process.readLine()).chopped(1);
        }
        return true;
    }

    // The first n locks let go of.
    bool drop(int n)
    {
        lines.removeAll(QStringLiteral("dropped"));
        process.write(QByteArray("drop ") + QByteArray::number(n) + '\n');
        return waitFor(QStringLiteral("dropped"));
    }

    ~Peer()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(30000))
            process.kill();
        process.waitForFinished(10000);
    }
};

// What an exclusive take by another process says (one lock taken and let go at once).
QString exclusiveTake(const QString& folder, int uid = -1)
{
    Peer peer;
    if (!peer.start(folder, { QStringLiteral("exclusive 1 a restore of the data folder is running in Tejora") }, uid))
        return QStringLiteral("<no answer: %1>").arg(peer.lines.join(QLatin1Char('\n')));
    return peer.lines.value(0);
}

// A user the files of the test are not made by.
constexpr uid_t Other = 65534;

bool runAsRoot() { return ::geteuid() == 0; }

// The files of this thread reached as the user Other (as a clerk other than the one who made the
// files would reach them), for as long as it lives; as the test's own user when not run as root.
class AsOtherUser {
public:
    AsOtherUser()
        : m_switched(runAsRoot())
    {
        if (m_switched) {
            ::setfsgid(Other);
            ::setfsuid(Other);
        }
    }
    ~AsOtherUser()
    {
        if (m_switched) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }

private:
    bool m_switched;
};

// Every entry under path (itself included) given to the user Other.
void giveToOther(const QString& path)
{
    ::lchown(QFile::encodeName(path).constData(), Other, Other);
    QDirIterator it(
        path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        ::lchown(QFile::encodeName(it.next()).constData(), Other, Other);
}

struct Node {
    bool found = false;
    mode_t type = 0;
    mode_t mode = 0;
    nlink_t links = 0;
    uid_t owner = 0;
    ino_t inode = 0;
};

Node nodeAt(const QString& path)
{
    struct stat st { };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return { true, mode_t(st.st_mode & S_IFMT), mode_t(st.st_mode & 07777), st.st_nlink, st.st_uid, st.st_ino };
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

const QDate Day(2026, 12, 16);

}

class tst_LockFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> top;
    std::unique_ptr<testsupport::TempProgramFolder> home;
    QString data; // no trailing separator
    QPointer<mdiMain> main;

    QString lockFile() const { return data + QLatin1Char('/') + FolderLock::fileName(); }
    QString companyFolder() const { return data + QStringLiteral("/1000.CMP"); }

    // An installation on a data folder of its own (unencrypted), with the company 1000 in its year
    // 2026-2027 when asked for.
    void install(bool withCompany)
    {
        top = std::make_unique<QTemporaryDir>();
        data = top->path() + QStringLiteral("/Data");
        QVERIFY(QDir().mkpath(data));
        home = std::make_unique<testsupport::TempProgramFolder>();
        FirstStart::install(data + QLatin1Char('/'), QString());
        if (withCompany)
            addCompany1000(data, QString());
    }

    // The company opened in the main window as the company window opens it, after the start.
    void openCompany() { openCompanyHere(data, QString(), main); }

    // The words that name this Tejora once the company is open.
    static QString openHere()
    {
        return QStringLiteral("Tejora is open for %1 in company 1000 (Shree Bricks) on this machine (process %2)")
            .arg(strCurrentUser.trimmed())
            .arg(qint64(::getpid()));
    }

    QString backUp()
    {
        QDir().mkpath(top->path() + QStringLiteral("/Backups"));
        return backup::BackupDataFolder(
            data, top->path() + QStringLiteral("/Backups/~Tejora~"), QStringLiteral("~Tejora~"), Day, QString())
            .folder;
    }

private slots:
    void initTestCase() { testsupport::registerAsTheStart(); }

    void init()
    {
        ResetSession();
        strApplicationPath.clear();
    }

    void cleanup()
    {
        closeHere(main);
        strApplicationPath.clear();
        home.reset();
        top.reset();
    }

    // A link, a FIFO, a device or an empty folder in the place of the data folder's lock file:
    // the start puts a lock file of its own there, never writing through what it found nor
    // changing its target, and holds it, so that another Tejora's restore is refused naming it.
    void plantedInPlaceIsReplaced_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("sharedFolder");
        QTest::newRow("symbolic link") << QStringLiteral("symbolic link") << false;
        QTest::newRow("symbolic link, shared folder") << QStringLiteral("symbolic link") << true;
        QTest::newRow("hard link") << QStringLiteral("hard link") << false;
        QTest::newRow("FIFO") << QStringLiteral("FIFO") << false;
        QTest::newRow("device") << QStringLiteral("device") << false;
        QTest::newRow("empty folder") << QStringLiteral("empty folder") << false;
    }
    void plantedInPlaceIsReplaced()
    {
        QFETCH(QString, planted);
        QFETCH(bool, sharedFolder);
        install(false);
        if (sharedFolder)
            QVERIFY(::chmod(QFile::encodeName(data).constData(), 0777) == 0);
        // A clerk's own file the link points to.
        const QString notes = data + QStringLiteral("/notes.txt");
        const QByteArray kept = "the kiln's notes\n";
        {
            QFile f(notes);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kept);
        }
        QVERIFY(::chmod(QFile::encodeName(notes).constData(), 0640) == 0);
        const QByteArray lock = QFile::encodeName(lockFile());
        if (planted == QLatin1String("symbolic link"))
            QVERIFY(::symlink("notes.txt", lock.constData()) == 0);
        else if (planted == QLatin1String("hard link"))
            QVERIFY(::link(QFile::encodeName(notes).constData(), lock.constData()) == 0);
        else if (planted == QLatin1String("FIFO"))
            QVERIFY(::mkfifo(lock.constData(), 0600) == 0);
        else if (planted == QLatin1String("device")) {
            // The null device's numbers: what is written to it goes nowhere, so the fault shows only
            // in what stays in the place of the lock file.
            if (::mknod(lock.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                QSKIP("a device needs the right to make one");
        } else
            QVERIFY(QDir().mkdir(lockFile()));

        ui::TestScript script;
        QVERIFY(Startup::prepare());
        QCOMPARE(script.shownTexts(), QStringList());

        const Node now = nodeAt(lockFile());
        QCOMPARE(now.type, mode_t(S_IFREG));
        QCOMPARE(now.links, nlink_t(1));
        // The folder's rule: the owner's alone, or everyone's in a folder everyone may write to.
        QCOMPARE(now.mode, mode_t(sharedFolder ? 0666 : 0600));
        QVERIFY(now.inode != nodeAt(notes).inode);
        QCOMPARE(bytesOf(notes), kept);
        QCOMPARE(nodeAt(notes).mode, mode_t(0640));
        QCOMPARE(nodeAt(notes).links, nlink_t(1));
        QCOMPARE(exclusiveTake(data),
            QStringLiteral("busy: The data folder %1 is in use: Tejora is open on this machine (process %2). Close "
                           "Tejora there and try again.")
                .arg(shown(data))
                .arg(qint64(::getpid())));
    }

    // A second name of a lock file another Tejora holds (a link made to it while it is held) is
    // the lock file all the same: not replaced, which would let work that has the folder to
    // itself begin beside that Tejora; held here too, nothing written into it.
    void secondNameOfAHeldLockFileIsKept()
    {
        install(false);
        Peer holder;
        QVERIFY2(holder.start(data, { QStringLiteral("shared 1 Tejora is open for Clerk") }),
            qPrintable(holder.lines.join('\n')));
        QCOMPARE(holder.lines.value(0), QStringLiteral("taken"));
        const QString second = data + QStringLiteral("/lock-copy");
        QVERIFY(::link(QFile::encodeName(lockFile()).constData(), QFile::encodeName(second).constData()) == 0);
        const Node before = nodeAt(lockFile());
        const QByteArray bytes = bytesOf(lockFile());

        ui::TestScript script;
        QVERIFY(Startup::prepare());
        QCOMPARE(script.shownTexts(), QStringList());
        QCOMPARE(nodeAt(lockFile()).inode, before.inode);
        QCOMPARE(bytesOf(lockFile()), bytes);
        QCOMPARE(exclusiveTake(data),
            QStringLiteral("busy: The data folder %1 is in use: Tejora is open for Clerk on this machine (process %2); "
                           "another Tejora is open on it. Close Tejora there and try again.")
                .arg(shown(data))
                .arg(holder.process.processId()));
    }

    // A folder with files in it in the place of the lock file is left as it is: the start (for
    // the data folder) or the company's opening (for the company) says so, naming it and what
    // to do, and goes on; a restore and a change of the key are refused naming it.
    void folderWithFilesInPlaceIsToldOf_data()
    {
        QTest::addColumn<bool>("ofCompany");
        QTest::newRow("data folder") << false;
        QTest::newRow("company folder") << true;
    }
    void folderWithFilesInPlaceIsToldOf()
    {
        QFETCH(bool, ofCompany);
        install(true);
        const QString dated = backUp();
        const QString folder = ofCompany ? companyFolder() : data;
        const QString lock = folder + QLatin1Char('/') + FolderLock::fileName();
        QVERIFY(QDir().mkdir(lock));
        QFile kept(lock + QStringLiteral("/kept.txt"));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("kept");
        kept.close();
        const QString trouble
            = QStringLiteral("The lock file %1 is a folder with files in it: move it out of the folder %2.")
                  .arg(shown(lock), shown(folder));

        ui::TestScript script;
        QVERIFY(Startup::prepare());
        openCompany();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("Warning!"));
        QCOMPARE(script.shown().first().icon, int(vbExclamation));
        QCOMPARE(script.shown().first().text,
            trouble
                + (ofCompany ? QStringLiteral(" Until then this Tejora works on the company without its lock: a "
                                              "year-end closing in another Tejora may go ahead meanwhile.")
                             : QStringLiteral(" Until then this Tejora works on the data folder without its lock: a "
                                              "restore or a change of the database key in another Tejora may go "
                                              "ahead meanwhile.")));
        QCOMPARE(bytesOf(lock + QStringLiteral("/kept.txt")), QByteArray("kept"));
        if (ofCompany) {
            // The closing, which needs the company to itself, names the lock file too.
            FolderLock closing;
            QString refusal;
            QVERIFY(!yearend::LockCompanyForClosing(closing, companyFolder(), QStringLiteral("2026-2027"), &refusal));
            QCOMPARE(refusal,
                QStringLiteral("The financial year cannot be closed now: the company folder %1 cannot be locked. %2")
                    .arg(shown(folder), trouble));
            QCOMPARE(bytesOf(lock + QStringLiteral("/kept.txt")), QByteArray("kept"));
            return;
        }
        QCOMPARE(restoreByWindow(script, dated),
            QStringLiteral("The data could not be restored; nothing was changed.\n") + trouble);
        QCOMPARE(changeKeyByWindow(script),
            QStringLiteral("The database key cannot be changed: The data folder %1 cannot be locked for the change. "
                           "%2\nThe databases keep their key.")
                .arg(shown(data), trouble));
        QCOMPARE(InstallationSettings::databasePassword(), QString());
        QCOMPARE(QDir(lock).entryList(QDir::Files), QStringList({ "kept.txt" }));
        QVERIFY(!ProgramEndRequested());
    }

    // A lock file this Tejora can only read (read-only, or another user's in a shared folder) is
    // held all the same, nothing written into it: another Tejora's restore is refused with what
    // can be said of it. Work that needs the folder to itself cannot lock such a file: it is
    // refused naming the holders, or, with none, naming the file and what to do.
    void readOnlyLockFileIsHeld_data()
    {
        QTest::addColumn<bool>("anotherUsers");
        QTest::newRow("read-only") << false;
        QTest::newRow("another user's") << true;
    }
    void readOnlyLockFileIsHeld()
    {
        QFETCH(bool, anotherUsers);
        if (anotherUsers && !runAsRoot())
            QSKIP("a file of another user needs the test run as root");
        install(false);
        if (runAsRoot()) {
            giveToOther(top->path());
            giveToOther(home->path());
        }
        QVERIFY(::chmod(QFile::encodeName(data).constData(), anotherUsers ? 0777 : 0700) == 0);
        {
            QFile f(lockFile());
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(::chmod(QFile::encodeName(lockFile()).constData(), anotherUsers ? 0644 : 0444) == 0);
        if (runAsRoot())
            QVERIFY(::chown(QFile::encodeName(lockFile()).constData(), anotherUsers ? 0 : Other, 0) == 0);
        const Node before = nodeAt(lockFile());
        const int clerk = runAsRoot() ? int(Other) : -1;

        {
            AsOtherUser asClerk;
            ui::TestScript script;
            QVERIFY(Startup::prepare());
            QCOMPARE(script.shownTexts(), QStringList());
        }
        const QString busy = QStringLiteral("busy: The data folder %1 is in use: another Tejora is open on it. Close "
                                            "Tejora there and try again.")
                                 .arg(shown(data));
        QCOMPARE(exclusiveTake(data), busy);
        QCOMPARE(exclusiveTake(data, clerk), busy);
        QCOMPARE(nodeAt(lockFile()).inode, before.inode);
        QCOMPARE(nodeAt(lockFile()).mode, before.mode);
        QCOMPARE(nodeAt(lockFile()).owner, before.owner);
        QCOMPARE(bytesOf(lockFile()), QByteArray());

        ResetSession();
        QCOMPARE(exclusiveTake(data, clerk),
            QStringLiteral("failed: The lock file %1 can only be read: let every user of Tejora write it, or remove it "
                           "while no Tejora is open.")
                .arg(shown(lockFile())));
    }

    // Another user's lock file this Tejora cannot even read, in a shared folder: it may be held,
    // so it is neither replaced nor written; the start says so, naming it and what to do.
    void unreadableLockFileIsToldOf()
    {
        if (!runAsRoot())
            QSKIP("a file of another user needs the test run as root");
        install(false);
        giveToOther(top->path());
        giveToOther(home->path());
        QVERIFY(::chmod(QFile::encodeName(data).constData(), 0777) == 0);
        {
            QFile f(lockFile());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("left");
        }
        QVERIFY(::chmod(QFile::encodeName(lockFile()).constData(), 0600) == 0);
        QVERIFY(::chown(QFile::encodeName(lockFile()).constData(), 0, 0) == 0);
        const Node before = nodeAt(lockFile());

        {
            AsOtherUser asClerk;
            ui::TestScript script;
            QVERIFY(Startup::prepare());
            QCOMPARE(script.shownTexts(),
                QStringList({ QStringLiteral("The lock file %1 cannot be opened (Permission denied): let every user of "
                                             "Tejora read and write it, or remove it while no Tejora is open. Until "
                                             "then this Tejora works on the data folder without its lock: a restore "
                                             "or a change of the database key in another Tejora may go ahead "
                                             "meanwhile.")
                                  .arg(shown(lockFile())) }));
            QCOMPARE(script.shown().first().title, QStringLiteral("Warning!"));
        }
        QCOMPARE(nodeAt(lockFile()).inode, before.inode);
        QCOMPARE(nodeAt(lockFile()).mode, mode_t(0600));
        QCOMPARE(nodeAt(lockFile()).owner, uid_t(0));
        QCOMPARE(bytesOf(lockFile()), QByteArray("left"));
    }

    // More holders than the lock has slots for their words: a restore is refused naming those
    // it can, saying that another Tejora is open besides, and telling to close Tejora there; so
    // too once only the one without words is left.
    void moreHoldersThanSlotsAreToldOf()
    {
        install(true);
        const QString dated = backUp();
        ui::TestScript script;
        QVERIFY(Startup::prepare());
        openCompany();
        Peer others;
        QVERIFY2(others.start(data,
                     { QStringLiteral("shared 63 a backup of the data folder is running in Tejora"),
                         QStringLiteral("shared 1 Tejora is open for Clerk") }),
            qPrintable(others.lines.join('\n')));
        // The slots: this Tejora's own, and 63 of the backups.
        QCOMPARE(others.lines.count(QStringLiteral("taken")), 64);
        const QString refused = QStringLiteral("The data could not be restored; nothing was changed.\nThe data folder "
                                               "%1 is in use: %2. Close Tejora there and try again.");

        QCOMPARE(restoreByWindow(script, dated),
            refused.arg(shown(data),
                QStringLiteral("a backup of the data folder is running in Tejora on this machine (process %1); "
                               "another Tejora is open on it")
                    .arg(others.process.processId())));
        QVERIFY(others.drop(63));
        QCOMPARE(
            restoreByWindow(script, dated), refused.arg(shown(data), QStringLiteral("another Tejora is open on it")));
        QVERIFY(!ProgramEndRequested());
    }
};

TEJORA_TEST(tst_LockFiles)
#include "tst_LockFiles.moc"

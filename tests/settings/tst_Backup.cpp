// Backup and restore of the data folder: keyed copies, build-aside, staged restore.
#include "SettingsEnv.h"
#include "app/BackupRestore.h"
#include "app/frmBackupAndRestore.h"
#include "core/InstallationSettings.h"
#include "platform/db/DbError.h"
#include "platform/ui/TestScript.h"
#include "tests/support/DiskSync.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <optional>
#include <sys/stat.h>
#include <thread>

namespace {

// Drives backup and restore of a data folder, mostly through the dialog, and compares the files
// and databases on disk with what went in. Before each test init() builds a data folder of four
// keyed databases and an index file, an empty backup folder and a logged-in administrator;
// cleanup() takes them down. A typical test calls backup(), changes the data folder or the copy
// under dated(), calls restore(), then looks at the data, the messages collected by a TestScript
// and whether the program's end was requested.
const QString key = QStringLiteral("kiln key 7");

// A file that cannot be opened gives a marker text instead of empty bytes, so a comparison tells a
// missing file from an empty one and a failed check prints which it was.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Opening with WriteOnly truncates, so the given bytes replace the whole of an existing file.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed QVERIFY returns from this helper only: the test is marked as failed, but its next
    // lines still run.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Every file of a folder with its bytes.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    // The key is the path relative to the folder, so two snapshots are equal only if names and
    // bytes both match. Permissions and empty folders do not enter the comparison.
    QMap<QString, QByteArray> out;
    // Without Hidden, names that begin with a dot would be skipped and a change to such a file
    // would go unnoticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out.insert(QDir(folder).relativeFilePath(path), readAll(path));
    }
    return out;
}

// The single value in T marks the database: readDatabase() on a copy then tells which database it
// came from and at which state it was taken.
void makeDatabase(const QString& path, const QString& text)
{
    db::Connection c;
    c.create(path, key);
    c.execute(QStringLiteral("CREATE TABLE T (v TEXT)"));
    c.execute(QStringLiteral("INSERT INTO T VALUES (?)"), { text });
}

// Reads the mark that makeDatabase() wrote. The tests with a wrong or an absent key expect a
// DbError from here.
QString readDatabase(const QString& path, const QString& password = key)
{
    db::Connection c;
    c.open(path, password);
    return c.scalar(QStringLiteral("SELECT v FROM T")).toString();
}

// Spoils a database but keeps its size. The first 1024 bytes stay as they were, so the damage lies
// behind an intact beginning.
void damage(const QString& path)
{
    QByteArray bytes = readAll(path);
    // Inverts the bytes at 1024, 1031, 1038 and so on to the end. A file of 1024 bytes or fewer
    // would come out unchanged.
    for (int i = 1024; i < bytes.size(); i += 7)
        bytes[i] = char(~bytes[i]);
    writeAll(path, bytes);
}

// Gives the permission bits only: a folder set to 02770 reads as 0770. The -1 of a failed stat
// equals no mode, so a missing file fails the comparison.
int modeOf(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}
}

// QTest runs init() before and cleanup() after each test slot, so the members are rebuilt every
// time and no test sees files left by another.
class tst_Backup : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsEnv> env;
    // The folder is deleted with this object. The path kept in data is a plain string and is of
    // use only as long as this lives.
    std::unique_ptr<QTemporaryDir> dataDir;
    std::unique_ptr<QTemporaryDir> backupDir;
    QString data;
    const QDate day { 2014, 3, 5 };

    // The folder in which a backup made on the fixed day ends up: 5 March 2014 gives ~5-3-2014~,
    // that is day, month and year without leading zeros.
    QString dated() const { return backupDir->path() + QStringLiteral("/~Tejora~/~5-3-2014~"); }

    frmBackupAndRestore* form()
    {
        // Carries out deletions posted with deleteLater() before the registry is asked, so a form
        // that is already on its way out is gone by then.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ui::FormRegistry::instance<frmBackupAndRestore>();
    }

    // Calls RunBackup() directly instead of pressing OK, so the test gets its result. Entry 0 of
    // the list is the backup and has to match the method called.
    bool backup()
    {
        frmBackupAndRestore* f = form();
        f->txtSaveIn->setText(backupDir->path() + QLatin1Char('/'));
        f->lstActions->setCurrentIndex(0);
        return f->RunBackup();
    }

    // Takes the dated folder itself, not the folder the backup was saved in. Entry 1 of the list
    // is the restore.
    bool restore(const QString& folder)
    {
        frmBackupAndRestore* f = form();
        f->txtSaveIn->setText(folder);
        f->lstActions->setCurrentIndex(1);
        return f->RunRestore();
    }

private slots:
    void init()
    {
        // The same key that makeDatabase() uses, so the program can open the databases made below.
        qputenv(InstallationSettings::DatabasePasswordVariable, key.toUtf8());
        env = std::make_unique<SettingsEnv>();
        env->logIn(QStringLiteral("Admin"), true, true, true);
        dataDir = std::make_unique<QTemporaryDir>();
        backupDir = std::make_unique<QTemporaryDir>();
        data = dataDir->path();
        // Points the program at the temporary data folder; unlike data, this path ends in a slash.
        strApplicationPath = data + QLatin1Char('/');
        makeDatabase(data + QStringLiteral("/Config.mdb"), QStringLiteral("config"));
        makeDatabase(data + QStringLiteral("/Data.mdb"), QStringLiteral("template"));
        // The folders must exist before databases can be created in them. This makes the company's
        // folder and the year's folder below it in one call.
        QDir().mkpath(data + QStringLiteral("/1000.CMP/2013-2014"));
        makeDatabase(data + QStringLiteral("/1000.CMP/Data.mdb"), QStringLiteral("season 1"));
        makeDatabase(data + QStringLiteral("/1000.CMP/2013-2014/Data.mdb"), QStringLiteral("archived"));
        // An ordinary file next to the databases. Its text tells later whether the state before or
        // after a change is in place.
        writeAll(data + QStringLiteral("/CMP_INFO.SYS"), "1000 index before");
        frmBackupAndRestore::setToday(day);
    }
    void cleanup()
    {
        // The fixed day is held outside this object, so it has to be cleared here or it would
        // outlast the test.
        frmBackupAndRestore::setToday(QDate());
        // Goes first: its destructor unloads the forms and drops the connections while the folders
        // and the key are still there.
        env.reset();
        backupDir.reset();
        dataDir.reset();
        strApplicationPath.clear();
        qunsetenv(InstallationSettings::DatabasePasswordVariable);
    }

    void keyedBackup()
    {
        ui::TestScript script;
        QVERIFY(backup());
        // value(0) gives an empty entry if nothing was shown, so the failure text can be built
        // without reading past the end of the list.
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().value(0).text));
        const QString copy = dated() + QStringLiteral("/1000.CMP/Data.mdb");
        // An unencrypted SQLite file begins with this text, so its absence shows that the copy's
        // header is not in the clear.
        QVERIFY(!readAll(copy).startsWith("SQLite format 3"));
        QCOMPARE(readDatabase(copy), QStringLiteral("season 1"));
        QCOMPARE(readDatabase(dated() + QStringLiteral("/1000.CMP/2013-2014/Data.mdb")), QStringLiteral("archived"));
        // The copy opens neither without a key nor with another one, which shows that the key is
        // really needed and not merely accepted.
        QVERIFY_THROWS_EXCEPTION(db::DbError, readDatabase(copy, QString()));
        QVERIFY_THROWS_EXCEPTION(db::DbError, readDatabase(copy, QStringLiteral("other key")));
        QCOMPARE(readAll(dated() + QStringLiteral("/CMP_INFO.SYS")), QByteArray("1000 index before"));
        // Nothing is left under a temporary name.
        QCOMPARE(QDir(backupDir->path() + QStringLiteral("/~Tejora~"))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList { QStringLiteral("~5-3-2014~") });
        // The chosen folder is remembered: 100 characters and 50 blanks.
        const QByteArray record = readAll(data + QStringLiteral("/DefBackPath.001"));
        QCOMPARE(record.size(), 150);
        QCOMPARE(QString::fromLatin1(record).trimmed(), backupDir->path() + QLatin1Char('/'));
        QCOMPARE(form()->txtSaveIn->text(), backupDir->path() + QLatin1Char('/'));
    }

    void failedSameDayBackupKeepsEarlier()
    {
        ui::TestScript script;
        QVERIFY(backup());
        // The index and, below, a database now differ from the first backup, so a second one that
        // replaced it even in part would show in the texts.
        writeAll(data + QStringLiteral("/CMP_INFO.SYS"), "1000 index after");
        {
            db::Connection c;
            c.open(data + QStringLiteral("/1000.CMP/Data.mdb"), key);
            c.execute(QStringLiteral("UPDATE T SET v = 'changed'"));
        }
        // Close (Esc alike) while the copy runs cancels it; the window stays usable meanwhile.
        QTimer::singleShot(0, form(), [this] { form()->cmdClose->click(); });
        // The click is queued with a zero timer and goes off once the running copy lets events
        // through. False therefore means cancelled here.
        QVERIFY(!backup());
        // Cancelling is the user's own choice and brings no message.
        QVERIFY(script.shown().isEmpty());
        // OK is enabled and Close has its own caption again, so the window is back in its idle
        // state after the cancelled copy.
        QVERIFY(form()->cmdOK->isEnabled());
        QCOMPARE(form()->cmdClose->text(), QStringLiteral("&Close"));
        QCOMPARE(readAll(dated() + QStringLiteral("/CMP_INFO.SYS")), QByteArray("1000 index before"));
        QCOMPARE(readDatabase(dated() + QStringLiteral("/1000.CMP/Data.mdb")), QStringLiteral("season 1"));
        // The dated folder is the only entry, hidden ones included: the unfinished copy was
        // removed.
        QCOMPARE(QDir(backupDir->path() + QStringLiteral("/~Tejora~"))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList { QStringLiteral("~5-3-2014~") });
    }

    // A backup on a disk without room stops with the failure of a full disk, which the dialog
    // shows in its own words; the day's earlier backup stays.
    void backupOnAFullDisk()
    {
        ui::TestScript script;
        QVERIFY(backup());
        // Taken from the finished backup, to compare every name and byte once the second attempt
        // has failed.
        const auto earlier = snapshot(dated());
        // Declared outside the callback so that the failure outlives it; its number and text are
        // checked after onFullDisk() has returned.
        std::optional<backup::Failure> failure;
        QVERIFY(testsupport::onFullDisk([&] {
            try {
                // Calls the copying function itself, because the dialog would turn the failure
                // into a message and the number could not be checked.
                backup::BackupDataFolder(
                    data, backupDir->path() + QStringLiteral("/~Tejora~"), QStringLiteral("~Tejora~"), day, key);
            } catch (const backup::Failure& f) {
                failure = f;
            }
        }));
        // Empty if the backup went through. Checked first, since the next lines read the failure
        // through it.
        QVERIFY(failure);
        QCOMPARE(failure->number, backup::DiskFull);
        QCOMPARE(failure->text, QStringLiteral("The disk is full."));
        QCOMPARE(snapshot(dated()), earlier);
        QCOMPARE(QDir(backupDir->path() + QStringLiteral("/~Tejora~"))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList { QStringLiteral("~5-3-2014~") });
    }

    void damagedDatabaseIsCopiedAsItIs()
    {
        ui::TestScript script;
        // Two kinds of damage: this file is wrong from its first byte, while damage() below leaves
        // the other's first 1024 bytes intact.
        writeAll(data + QStringLiteral("/1000.CMP/Data.mdb"), QByteArray(4096, 'x')); // not a database
        damage(data + QStringLiteral("/Data.mdb"));
        const QByteArray damagedTemplate = readAll(data + QStringLiteral("/Data.mdb"));
        // Damage does not stop the backup: it succeeds and gives a single warning that lists the
        // databases concerned.
        QVERIFY(backup());
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("Warning!"));
        QVERIFY(script.shown().first().text.contains(QStringLiteral("1000.CMP/Data.mdb")));
        // The line break before the name matters: 1000.CMP/Data.mdb ends in Data.mdb too, so a
        // search for the bare name would be met by the other entry.
        QVERIFY(script.shown().first().text.contains(QStringLiteral("\nData.mdb")));
        QVERIFY(!script.shown().first().text.contains(QStringLiteral("Config.mdb")));
        // The sound databases are backed up, the damaged ones copied byte for byte.
        QCOMPARE(readDatabase(dated() + QStringLiteral("/Config.mdb")), QStringLiteral("config"));
        QCOMPARE(readDatabase(dated() + QStringLiteral("/1000.CMP/2013-2014/Data.mdb")), QStringLiteral("archived"));
        QCOMPARE(readAll(dated() + QStringLiteral("/1000.CMP/Data.mdb")), QByteArray(4096, 'x'));
        // Compared with the bytes read after the damage was done, not with those of the sound
        // database.
        QCOMPARE(readAll(dated() + QStringLiteral("/Data.mdb")), damagedTemplate);
    }

    void restoreCarriesDamagedDatabasesAcross()
    {
        ui::TestScript script;
        QVERIFY(backup());
        // A company made after the backup is damaged; the one the backup replaces is damaged too.
        QDir().mkpath(data + QStringLiteral("/2000.CMP"));
        // 2000.CMP is not in the backup, so the restore has nothing to put in its place and must
        // carry the damaged file over unchanged.
        makeDatabase(data + QStringLiteral("/2000.CMP/Data.mdb"), QStringLiteral("made later"));
        damage(data + QStringLiteral("/2000.CMP/Data.mdb"));
        const QByteArray damagedLater = readAll(data + QStringLiteral("/2000.CMP/Data.mdb"));
        // This one has a sound copy in the backup, so its damage must neither stop the restore nor
        // be mentioned afterwards.
        writeAll(data + QStringLiteral("/1000.CMP/Data.mdb"), QByteArray(4096, 'x'));

        QVERIFY(restore(dated()));
        // A restore that went through ends the program, so a requested end is the sign that it
        // really took place.
        QVERIFY(ProgramEndRequested());
        QCOMPARE(readDatabase(data + QStringLiteral("/1000.CMP/Data.mdb")), QStringLiteral("season 1"));
        QCOMPARE(readAll(data + QStringLiteral("/2000.CMP/Data.mdb")), damagedLater);
        const QString said = script.shown().last().text;
        QVERIFY2(said.contains(QStringLiteral("2000.CMP/Data.mdb")), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("1000.CMP")), qPrintable(said)); // replaced by the backup
    }

    void restoreKeepsHiddenFiles()
    {
        ui::TestScript script;
        QVERIFY(backup());
        // Both files are written after the backup and are therefore not in it: one at the top of
        // the data folder, one inside a company's folder that the backup also holds.
        writeAll(data + QStringLiteral("/.station"), "printer settings");
        writeAll(data + QStringLiteral("/1000.CMP/.notes"), "kept");
        QVERIFY(restore(dated()));
        QCOMPARE(readAll(data + QStringLiteral("/.station")), QByteArray("printer settings"));
        QCOMPARE(readAll(data + QStringLiteral("/1000.CMP/.notes")), QByteArray("kept"));
    }

    // Another user of a shared data folder puts links in it to a folder and to a file of the
    // clerk's own, one of them named as a database. A backup leaves them out; a restore leaves the
    // data folder's links as they were and the backup's out. Neither reads nor writes what they
    // point to, and nothing of the clerk's comes into the data folder or a backup as data.
    void linksInTheDataFolderAreNeverFollowed()
    {
        ui::TestScript script;
        // Stands for the clerk's own place, outside both the data folder and the backup folder.
        QTemporaryDir clerks;
        const QString letters = clerks.filePath(QStringLiteral("letters"));
        QVERIFY(QDir().mkpath(letters));
        writeAll(letters + QStringLiteral("/letter.txt"), "the clerk's own letter");
        const QString notes = clerks.filePath(QStringLiteral("notes.txt"));
        writeAll(notes, "the clerk's own notes");
        // 0640 differs from the 0600 of backup copies and the 0660 of files restored to a shared
        // folder, so a mode set through one of the links would show at the end.
        QVERIFY(::chmod(QFile::encodeName(notes).constData(), 0640) == 0);
        QVERIFY(QFile::link(letters, data + QStringLiteral("/Letters")));
        QVERIFY(QFile::link(notes, data + QStringLiteral("/1000.CMP/notes.txt")));
        // A text file behind a database's name: code that picks databases by their ending would
        // try to open it.
        QVERIFY(QFile::link(notes, data + QStringLiteral("/1000.CMP/Old.mdb")));

        QVERIFY(backup());
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        for (const char* left : { "/Letters", "/1000.CMP/notes.txt", "/1000.CMP/Old.mdb" }) {
            // exists() looks at the target of a link and is false when that is missing, so
            // isSymLink() is asked as well to rule out a dangling link.
            const QFileInfo copy(dated() + QLatin1String(left));
            QVERIFY2(!copy.exists() && !copy.isSymLink(), left);
        }
        QCOMPARE(readDatabase(dated() + QStringLiteral("/1000.CMP/Data.mdb")), QStringLiteral("season 1"));

        // Links put into the backup folder as well.
        QVERIFY(QFile::link(letters, dated() + QStringLiteral("/Papers")));
        // Neither Papers nor readme.txt has a counterpart in the data folder, so if one turns up
        // there it can only have come from the backup.
        QVERIFY(QFile::link(notes, dated() + QStringLiteral("/1000.CMP/readme.txt")));
        QVERIFY(restore(dated()));
        // symLinkTarget() is empty for anything but a link, so this checks both that the entry is
        // still a link and that it points to the same place.
        QCOMPARE(QFile::symLinkTarget(data + QStringLiteral("/Letters")), letters);
        QCOMPARE(QFile::symLinkTarget(data + QStringLiteral("/1000.CMP/notes.txt")), notes);
        QCOMPARE(QFile::symLinkTarget(data + QStringLiteral("/1000.CMP/Old.mdb")), notes);
        for (const char* left : { "/Papers", "/1000.CMP/readme.txt" }) {
            const QFileInfo copy(data + QLatin1String(left));
            QVERIFY2(!copy.exists() && !copy.isSymLink(), left);
        }
        QCOMPARE(readDatabase(data + QStringLiteral("/1000.CMP/Data.mdb")), QStringLiteral("season 1"));
        // The target of Old.mdb is no database. Had the restore read it as one, the name would
        // stand among the damaged databases in the message.
        QVERIFY2(!script.shownTexts().join(QLatin1Char('|')).contains(QStringLiteral("Old.mdb")),
            qPrintable(script.shownTexts().join(QLatin1Char('|'))));

        // The targets themselves: content, mode and the folder's list of names are as they were
        // before the backup and the restore.
        QCOMPARE(readAll(notes), QByteArray("the clerk's own notes"));
        QCOMPARE(modeOf(notes), 0640);
        QCOMPARE(QDir(letters).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList { QStringLiteral("letter.txt") });
        QCOMPARE(readAll(letters + QStringLiteral("/letter.txt")), QByteArray("the clerk's own letter"));
    }

    void journalOfCommitInFlightIsNotCopied()
    {
        ui::TestScript script;
        db::Connection other;
        other.open(data + QStringLiteral("/1000.CMP/Data.mdb"), key);
        other.beginTrans();
        other.execute(QStringLiteral("UPDATE T SET v = 'not yet committed'"));
        // Makes sure of the premise: without a journal on disk at this moment the check for a
        // missing copy of it would prove nothing.
        QVERIFY(QFileInfo::exists(data + QStringLiteral("/1000.CMP/Data.mdb-journal")));
        // Runs while the other connection's transaction is open. SQLite lets others read the last
        // committed state meanwhile, so the backup succeeds without a warning.
        QVERIFY(backup());
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().value(0).text));
        other.rollbackTrans();
        QVERIFY(!QFileInfo::exists(dated() + QStringLiteral("/1000.CMP/Data.mdb-journal")));
        // The committed value, not the pending one, and the copy opens without any journal beside
        // it.
        QCOMPARE(readDatabase(dated() + QStringLiteral("/1000.CMP/Data.mdb")), QStringLiteral("season 1"));
    }

    void backupEndsWhileAnotherUserSaves()
    {
        // Big enough to take many steps of the online copy.
        const QString season = data + QStringLiteral("/1000.CMP/Data.mdb");
        {
            db::Connection c;
            c.open(season, key);
            c.execute(QStringLiteral("CREATE TABLE Saves (n INTEGER, pad BLOB)"));
            // One transaction around the whole fill, since a commit for each of the 2400 rows
            // would be far slower.
            c.beginTrans();
            // i / 2 gives each number twice: 0, 0, 1, 1 and so on up to 1199, 1199. With 900 bytes
            // of padding a row, the table grows past 2 MB.
            for (int i = 0; i < 2400; ++i)
                c.execute(QStringLiteral("INSERT INTO Saves VALUES (?, randomblob(900))"), { i / 2 });
            c.commitTrans();
        }
        // Another user saves pairs of rows every millisecond until the backup ends, or 10 seconds.
        std::atomic<bool> stop { false };
        // Atomic, like the others, because the saving thread and the test's thread use them at the
        // same time.
        std::atomic<bool> gaveUp { false };
        std::atomic<int> saves { 0 };
        std::atomic<bool> saveFailed { false };
        std::thread saver([&] {
            // An exception that left the thread's function would end the whole program, so a
            // failed save is caught here and reported through saveFailed.
            try {
                db::Connection c;
                c.open(season, key);
                QElapsedTimer t;
                t.start();
                // Starts above 1199, the highest number of the fill, so each number saved here
                // also occurs exactly twice in the finished table.
                for (int n = 2000; !stop; ++n) {
                    if (t.elapsed() > 10000) {
                        // Tells a backup that finished against the running saves from one that got
                        // through only after the saving had stopped.
                        gaveUp = true;
                        break;
                    }
                    // Both rows of a number go in under one transaction, so a copy that holds only
                    // one of them was not taken at a single moment.
                    c.beginTrans();
                    c.execute(QStringLiteral("INSERT INTO Saves VALUES (?, randomblob(900))"), { n });
                    c.execute(QStringLiteral("INSERT INTO Saves VALUES (?, randomblob(900))"), { n });
                    c.commitTrans();
                    ++saves;
                    QThread::msleep(1);
                }
            } catch (const db::DbError&) {
                saveFailed = true;
            }
        });
        ui::TestScript script;
        // Waits until the other user is really at work before the backup begins. saveFailed ends
        // the wait, or a failure at the start would leave the loop running forever.
        while (saves < 5 && !saveFailed)
            QThread::msleep(1);
        const bool made = backup();
        // The thread is stopped and joined before the first check: a failed check returns from the
        // test, and destroying a thread that is still joinable ends the program.
        stop = true;
        saver.join();
        QVERIFY2(made, qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QVERIFY(!saveFailed); // the other user's saves wait for the copy, they do not fail
        QVERIFY2(!gaveUp, "the backup ended only once the other user stopped saving");
        QVERIFY(saves > 5);
        // The copy is the database at one moment: every save whole.
        db::Connection copy;
        copy.open(dated() + QStringLiteral("/1000.CMP/Data.mdb"), key);
        QCOMPARE(copy.scalar(QStringLiteral("SELECT count(*) FROM Saves")).toInt() % 2, 0);
        // Counts the numbers that do not occur exactly twice. The even total alone would also hold
        // if two different pairs had each lost a row.
        QCOMPARE(
            copy.scalar(QStringLiteral("SELECT count(*) FROM (SELECT n FROM Saves GROUP BY n HAVING count(*) <> 2)"))
                .toInt(),
            0);
        // SQLite's own test of the file's structure; it answers with the single word ok if it
        // finds nothing wrong.
        QCOMPARE(copy.scalar(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
    }

    void backupLeavesOpenWindowsConnected()
    {
        ui::TestScript script;
        // Stands for an open window that reads from the company's database while the backup runs.
        auto users = objADO->MakeRecordSet(QStringLiteral("SELECT * FROM Users"));
        QVERIFY(users->isOpen());
        QVERIFY(backup());
        QVERIFY(users->isOpen());
        QVERIFY(objADO->CmnConection().isOpen());
        // The one row is the administrator that init() logged in.
        QCOMPARE(users->recordCount(), 1);
    }

    void preChangeBackupRestoresWithItsOwnKey()
    {
        ui::TestScript script;
        QVERIFY(backup());
        // The key is changed afterwards: every database now opens with the new key only.
        const QString newKey = QStringLiteral("new kiln key");
        for (const QString& name : { QStringLiteral("Config.mdb"), QStringLiteral("Data.mdb"),
                 QStringLiteral("1000.CMP/Data.mdb"), QStringLiteral("1000.CMP/2013-2014/Data.mdb") }) {
            // Each database is written under the new key to a file beside it, which then takes the
            // place of the old one.
            const QString path = data + QLatin1Char('/') + name;
            db::Connection c;
            c.open(path, key);
            c.exportTo(path + QStringLiteral(".x"), newKey);
            // Closed before the file is removed, so no connection is left on a file that is about
            // to be replaced.
            c.close();
            // QFile::rename() does not overwrite an existing file, so the old one has to go first.
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::rename(path + QStringLiteral(".x"), path));
        }
        // From here on the installation's key and the key of the backup differ, so the restore has
        // to ask for the backup's.
        qputenv(InstallationSettings::DatabasePasswordVariable, newKey.toUtf8());
        {
            db::Connection c;
            c.open(data + QStringLiteral("/1000.CMP/Data.mdb"), newKey);
            // A value found in the present data only, which tells an untouched database from a
            // restored one.
            c.execute(QStringLiteral("UPDATE T SET v = 'after the change'"));
        }

        // A wrong key is asked again; Cancel at the key changes nothing.
        script.answerInput(QStringLiteral("wrong")).answerInput(QString());
        QVERIFY(!restore(dated()));
        // Two questions: the wrong key led to the message and a second prompt, and the null answer
        // there was the Cancel.
        QCOMPARE(script.inputs().size(), 2);
        QCOMPARE(script.shown().last().text, QStringLiteral("This key does not open the backup."));
        QCOMPARE(readDatabase(data + QStringLiteral("/1000.CMP/Data.mdb"), newKey), QStringLiteral("after the change"));

        script.answerInput(key);
        QVERIFY(restore(dated()));
        QCOMPARE(script.shown().last().title, QStringLiteral("Information!"));
        // Restored, and under the installation's present key, every database alike.
        QCOMPARE(readDatabase(data + QStringLiteral("/1000.CMP/Data.mdb"), newKey), QStringLiteral("season 1"));
        QCOMPARE(
            readDatabase(data + QStringLiteral("/1000.CMP/2013-2014/Data.mdb"), newKey), QStringLiteral("archived"));
        QCOMPARE(readDatabase(data + QStringLiteral("/Config.mdb"), newKey), QStringLiteral("config"));
        // The old key must no longer open the file, which shows that it was written anew under the
        // present key and not just copied from the backup.
        QVERIFY_THROWS_EXCEPTION(db::DbError, readDatabase(data + QStringLiteral("/1000.CMP/Data.mdb"), key));
    }

    void copiesAreTheOwnersOnly()
    {
        ui::TestScript script;
        // The backup folder and the index file are made readable for everybody, so the 0600 found
        // on the copies cannot be taken over from either.
        QVERIFY(::chmod(QFile::encodeName(backupDir->path()).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(data + QStringLiteral("/CMP_INFO.SYS")).constData(), 0644) == 0);
        QVERIFY(backup());
        QCOMPARE(modeOf(dated() + QStringLiteral("/1000.CMP/Data.mdb")), 0600);
        QCOMPARE(modeOf(dated() + QStringLiteral("/CMP_INFO.SYS")), 0600);
        // A data folder shared through its group stays shared after a restore.
        QVERIFY(::chmod(QFile::encodeName(data).constData(), 02770) == 0);
        QVERIFY(restore(dated()));
        // The leading 2 of 02770 is the set-group-id bit, which modeOf() masks out; the 0770 left
        // is what the group's access rests on.
        QCOMPARE(modeOf(data) & 0777, 0770);
        // 0660 although the copy in the backup has 0600: the restored file is open to the group
        // like the data folder, not closed like its copy.
        QCOMPARE(modeOf(data + QStringLiteral("/CMP_INFO.SYS")), 0660);
        QCOMPARE(modeOf(data + QStringLiteral("/Config.mdb")), 0660);
    }

    void backupIntoDataFolderSkipsItsRoot()
    {
        ui::TestScript script;
        frmBackupAndRestore* f = form();
        // The backup's root then lies inside the folder being copied, so the copy would take in
        // its own output unless the root is left out.
        f->txtSaveIn->setText(strApplicationPath);
        QVERIFY(f->RunBackup());
        QVERIFY(QFileInfo::exists(data + QStringLiteral("/~Tejora~/~5-3-2014~/1000.CMP/Data.mdb")));
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/~Tejora~/~5-3-2014~/~Tejora~")));
        // Inside a company folder the data folder would be copied into itself.
        f->txtSaveIn->setText(data + QStringLiteral("/1000.CMP/"));
        // The dialog refuses with a message and a false result, so nothing is copied.
        QVERIFY(!f->RunBackup());
        QCOMPARE(script.shown().last().text, QStringLiteral("Data could not be backed up in this folder"));
    }

    void restoreKeepsLaterCompanies()
    {
        ui::TestScript script;
        QVERIFY(backup());
        {
            db::Connection c;
            c.open(data + QStringLiteral("/1000.CMP/Data.mdb"), key);
            c.execute(QStringLiteral("UPDATE T SET v = 'changed'"));
        }
        QDir().mkpath(data + QStringLiteral("/2000.CMP"));
        makeDatabase(data + QStringLiteral("/2000.CMP/Data.mdb"), QStringLiteral("made later"));
        // Differs from the index in the backup, so it can be seen which of the two the restore
        // leaves in place.
        writeAll(data + QStringLiteral("/CMP_INFO.SYS"), "1000 2000 index");
        // Read-only in the backup (a copy off read-only media), a year's archive too: the year
        // view opens it through the company opening, which writes to it.
        QFile::setPermissions(dated() + QStringLiteral("/CMP_INFO.SYS"), QFileDevice::ReadOwner);
        const QString archive = QStringLiteral("/1000.CMP/2013-2014/Data.mdb");
        QFile::setPermissions(dated() + archive, QFileDevice::ReadOwner);

        // The closing slash is meant: the other tests give the dated folder without one, and both
        // forms must work.
        QVERIFY(restore(dated() + QLatin1Char('/')));
        // No question before: the restore runs on OK, and ends the program saying so.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().last().title, QStringLiteral("Information!"));
        QVERIFY(ProgramEndRequested());
        QCOMPARE(readDatabase(data + QStringLiteral("/1000.CMP/Data.mdb")), QStringLiteral("season 1"));
        QCOMPARE(readDatabase(data + QStringLiteral("/2000.CMP/Data.mdb")), QStringLiteral("made later"));
        // A file that the backup holds replaces the present one, while 2000.CMP, unknown to the
        // backup, stays as it is.
        QCOMPARE(readAll(data + QStringLiteral("/CMP_INFO.SYS")), QByteArray("1000 index before"));
        // The copy is readable only, so write permission here shows that the restore sets the mode
        // itself.
        QVERIFY(QFileInfo(data + QStringLiteral("/CMP_INFO.SYS")).permissions() & QFileDevice::WriteOwner);
        QVERIFY(QFileInfo(data + archive).permissions() & QFileDevice::WriteOwner);
        // No staging or old copy is left beside the data folder.
        const QStringList siblings
            = QDir(QFileInfo(data).absolutePath())
                  .entryList({ QLatin1Char('.') + QFileInfo(data).fileName() + QLatin1Char('*') },
                      QDir::AllEntries | QDir::Hidden);
        // The filter matches a dot, the data folder's name and any ending, in the folder above.
        // The names found are printed if the check fails.
        QVERIFY2(siblings.isEmpty(), qPrintable(siblings.join(QLatin1Char(' '))));
    }

    void restoreFromDamagedBackupChangesNothing()
    {
        ui::TestScript script;
        QVERIFY(backup());
        QDir().mkpath(data + QStringLiteral("/2000.CMP"));
        makeDatabase(data + QStringLiteral("/2000.CMP/Data.mdb"), QStringLiteral("made later"));
        QByteArray damaged = readAll(dated() + QStringLiteral("/1000.CMP/Data.mdb"));
        // The same pattern as in damage(), applied to the backup's copy this time and not to a
        // file of the data folder.
        for (int i = 1024; i < damaged.size(); i += 7)
            damaged[i] = char(~damaged[i]);
        writeAll(dated() + QStringLiteral("/1000.CMP/Data.mdb"), damaged);
        // Taken after the backup, which itself writes DefBackPath.001 into the data folder and
        // would otherwise show as a change.
        const auto before = snapshot(data);

        QVERIFY(!restore(dated()));
        QCOMPARE(script.shown().last().title, QStringLiteral("Error!"));
        // A failed restore lets the program go on, since the data it works with is still the same.
        QVERIFY(!ProgramEndRequested());
        QCOMPARE(snapshot(data), before);
        const QStringList siblings
            = QDir(QFileInfo(data).absolutePath())
                  .entryList({ QLatin1Char('.') + QFileInfo(data).fileName() + QLatin1Char('*') },
                      QDir::AllEntries | QDir::Hidden);
        // The copy prepared beside the data folder must be gone after a failure as well as after a
        // success.
        QVERIFY(siblings.isEmpty());
    }

    void restoreRefusals()
    {
        ui::TestScript script;
        QVERIFY(backup());
        // Compared only once, at the very end, so it covers all the refusals together. The backup
        // comes first because it writes its folder record into the data folder.
        const auto before = snapshot(data);

        // Not a dated folder; a dated folder without companies.
        QVERIFY(!restore(backupDir->path() + QStringLiteral("/~Tejora~")));
        QCOMPARE(script.shown().last().text,
            QStringLiteral("No backedup data found in ")
                + QDir::toNativeSeparators(backupDir->path() + QStringLiteral("/~Tejora~")));
        // Named like a dated folder but empty: it gets past the check of the name and fails at the
        // search for companies, hence the other message.
        QDir().mkpath(backupDir->path() + QStringLiteral("/~Tejora~/~6-3-2014~"));
        QVERIFY(!restore(backupDir->path() + QStringLiteral("/~Tejora~/~6-3-2014~")));
        QVERIFY(script.shown().last().text.startsWith(QStringLiteral("No data found in ")));
        // A dated name whose folder is missing holds no company either.
        QVERIFY(!restore(backupDir->path() + QStringLiteral("/~Tejora~/~7-3-2014~")));
        QCOMPARE(script.shown().last().text,
            QStringLiteral("No data found in ")
                + QDir::toNativeSeparators(backupDir->path() + QStringLiteral("/~Tejora~/~7-3-2014~")));
        QCOMPARE(script.shown().last().title, QStringLiteral("Information!"));

        // Another user inside a company database.
        db::Connection other;
        other.open(data + QStringLiteral("/1000.CMP/Data.mdb"), key);
        other.beginTrans();
        // Leaves the value as it is but takes SQLite's write lock, which is held until the
        // rollback below.
        other.execute(QStringLiteral("UPDATE T SET v = v"));
        QVERIFY(!restore(dated()));
        QVERIFY(script.shown().last().text.startsWith(QStringLiteral("Another user is working in ")));
        other.rollbackTrans();
        // The other user is gone before the next attempt, so that refusal can come only from the
        // missing administrator right.
        other.close();

        // Not an administrator.
        env->logIn(QStringLiteral("Clerk"), false, true, true);
        const int shown = script.shown().size();
        QVERIFY(!restore(dated()));
        // Counts the messages too, because the last one alone does not show that a single new one
        // was given.
        QCOMPARE(script.shown().size(), shown + 1);
        QCOMPARE(script.shown().last().text, QStringLiteral("Clerk is not authorized to use this option."));
        QCOMPARE(snapshot(data), before);
    }

    // A company database another user holds so that it cannot even be opened (a commit or a
    // long operation writing it) is in use: the restore is refused, nothing is changed.
    void restoreRefusedWhileADatabaseCannotBeOpened()
    {
        ui::TestScript script;
        QVERIFY(backup());
        const auto before = snapshot(data);
        // Shortens the wait for a locked database to 200 ms so the refusal comes quickly. The
        // setting is shared by all connections and is therefore put back below.
        db::Connection::setBusyTimeoutMs(200);
        db::Connection other;
        other.open(data + QStringLiteral("/1000.CMP/Data.mdb"), key);
        // Keeps readers out as well, unlike the open update in restoreRefusals(), which leaves the
        // file readable.
        other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        // The result is only kept here and checked after the lock is released and the timeout is
        // back: a failed check returns at once and would leave the 200 ms to later tests.
        const bool restored = restore(dated());
        other.execute(QStringLiteral("ROLLBACK"));
        other.close();
        db::Connection::setBusyTimeoutMs(db::Connection::DefaultBusyTimeoutMs);
        QVERIFY(!restored);
        QCOMPARE(script.shown().last().text,
            QStringLiteral("Another user is working in ")
                + QDir::toNativeSeparators(data + QStringLiteral("/1000.CMP/Data.mdb"))
                + QStringLiteral(".\nData can be restored only while nobody else uses it."));
        QCOMPARE(snapshot(data), before);
    }

    void defaultFolderRecord()
    {
        const QString file = data + QStringLiteral("/DefBackPath.001");
        QCOMPARE(backup::LoadDefaultBackupFolder(file), QString());
        QVERIFY(QFileInfo::exists(file)); // a missing file is created empty
        // An empty record of 150 blanks followed by four bytes that do not belong to it.
        writeAll(file, QByteArray(150, ' ') + "tail");
        // 3 + 120 = 123 characters, more than the 100 the record has room for.
        const QString longFolder = QStringLiteral("/b/") + QString(120, QLatin1Char('x'));
        backup::SaveDefaultBackupFolder(file, longFolder);
        const QByteArray bytes = readAll(file);
        // 150 + 4: the record was rewritten in place, and what follows it was neither cut off nor
        // moved.
        QCOMPARE(bytes.size(), 154);
        QVERIFY(bytes.endsWith(QByteArray(50, ' ') + "tail"));
        // Of the 123 characters the first 100 come back, that is /b/ and 97 times x; the rest is
        // dropped without an error.
        QCOMPARE(backup::LoadDefaultBackupFolder(file), longFolder.left(100));
    }

    void browse()
    {
        ui::TestScript script;
        frmBackupAndRestore* f = form();
        script.answerFile(backupDir->path() + QStringLiteral("/~Tejora~"));
        // The folder has to exist by the time of the click, not when the answer is laid ready.
        QDir().mkpath(backupDir->path() + QStringLiteral("/~Tejora~"));
        f->cmdBrowse->click();
        // Choosing the root folder of the backups gives the folder above it, because the backup
        // adds ~Tejora~ again.
        QCOMPARE(f->txtSaveIn->text(), backupDir->path() + QLatin1Char('/'));
        // A folder whose name ends in the root's name loses it (every occurrence).
        QDir().mkpath(backupDir->path() + QStringLiteral("/Old~tejora~"));
        // Taking ~tejora~ out of the name, here in small letters, leaves Old, so that folder is
        // made as well.
        QDir().mkpath(backupDir->path() + QStringLiteral("/Old"));
        script.answerFile(backupDir->path() + QStringLiteral("/Old~tejora~"));
        f->cmdBrowse->click();
        QCOMPARE(f->txtSaveIn->text(), backupDir->path() + QStringLiteral("/Old/"));
        script.answerFile(backupDir->path() + QStringLiteral("/missing"));
        f->cmdBrowse->click();
        QCOMPARE(script.shown().last().text, QStringLiteral("Invalid Folder"));
        // An invalid choice empties the field; the folder chosen before does not stay in it.
        QCOMPARE(f->txtSaveIn->text(), QString());
    }

    // The program's only window (as the main window's close leaves it): Esc presses Close, which
    // ends the program at once, without a word.
    void closeOfTheOnlyWindowEndsTheProgram()
    {
        ui::TestScript script;
        frmBackupAndRestore* f = form();
        f->show();
        // A window has a focus widget only once it is active, and the key press below needs one.
        QVERIFY(QTest::qWaitForWindowActive(f));
        QVERIFY(QApplication::focusWidget());
        // Sent to the control with the focus, as a real key press would be, and not to the form:
        // Esc has to work from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(ProgramEndRequested());
        QVERIFY(script.shown().isEmpty());
    }

    void screenshot()
    {
        ui::TestScript script;
        frmBackupAndRestore* f = form();
        // A fixed text, as the path of a temporary folder would make the picture different on
        // every run.
        f->txtSaveIn->setText(QStringLiteral("/srv/backups/"));
        f->show();
        // The expected result is an empty string; any other text is printed by the failed
        // comparison.
        QCOMPARE(testsupport::keepPicture(f, QStringLiteral("backup-and-restore.png"),
                     testsupport::buttonsOf(f) + QList<testsupport::Shown> { { "txtSaveIn", "/srv/backups/" } }),
            QString());
    }
};

TEJORA_TEST(tst_Backup)
#include "tst_Backup.moc"

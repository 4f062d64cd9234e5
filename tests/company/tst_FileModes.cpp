// The access rights of every kind of file the program writes with company data: its owner's only,
// or, in a folder the group may write (a shared data folder), the group's too; from the moment a
// file is made, the database engine's journals included, whose rights are read as the engine
// makes them.
#include "CompanyEnv.h"

#include "accounts/ListOfDrAndCr.h"
#include "app/BackupRestore.h"
#include "app/CompanyIndex.h"
#include "app/DatabaseRekey.h"
#include "app/FirstStart.h"
#include "app/TemplateDatabase.h"
#include "app/frmBackupAndRestore.h"
#include "core/InstallationSettings.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/PrinterCanvas.h"
#include "platform/print/TextPreviewWindow.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreviewWindow.h"
#include "platform/runtime/AnsiTextFile.h"
#include "platform/runtime/FilePermissions.h"
#include "platform/runtime/FixedRecordFile.h"
#include "platform/runtime/VbFiles.h"
#include "platform/ui/TestScript.h"
#include "platform/xlsx/XlsxWorkbook.h"
#include "tests/support/TestMain.h"

#include <QDate>
#include <QDirIterator>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The engine's default file system with its opening of files watched: each file it makes under
// the folder watched is noted with its rights right after it was made.
struct EngineFiles {
    // Looked up anew by each EngineFiles. Static, as are the other members, because the engine
    // calls open() as a plain function with no EngineFiles object at hand.
    static inline sqlite3_vfs* real = nullptr;
    // The engine keeps a pointer to this structure from its registration to its unregistering, so
    // it must not move or go in between.
    static inline sqlite3_vfs watching {};
    // Compared as the plain beginning of a file's name. The tests pass it with its trailing slash,
    // so "data/" takes in "data/Data.mdb" but not a file beside the folder.
    static inline QString folder;
    // Name and rights of each file in the order made. A journal is usually deleted again when its
    // transaction ends, so this list is the one place its rights can still be read.
    static inline QList<QPair<QString, int>> made;

    // Hands the call on with the real file system as its first argument, not the one registered
    // here, and returns the engine's own result unchanged, so watching does not alter what the
    // engine does.
    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
    {
        // Has to be asked before the real open, after which a file made just now and one that was
        // there already look the same. The name is null for the engine's unnamed temporary files.
        const bool existed = name && ::access(name, F_OK) == 0;
        const int rc = real->xOpen(real, name, file, flags, outFlags);
        struct stat st;
        // Reading the rights before returning gives those the file was made with: a file made 0644
        // and narrowed to 0600 by a later call is still noted as 0644.
        if (rc == SQLITE_OK && name && !existed && QString::fromLocal8Bit(name).startsWith(folder)
            && ::stat(name, &st) == 0)
            made.append({ QString::fromLocal8Bit(name), int(st.st_mode & 0777) });
        return rc;
    }

    explicit EngineFiles(const QString& watched)
    {
        folder = watched;
        // The list is static and would otherwise carry the files of the row before into this one.
        made.clear();
        // Must come before the registration below: once the watching one is the default, this
        // lookup would find it, and open() would call itself without end.
        real = sqlite3_vfs_find(nullptr);
        // The copy keeps the size of the engine's file object and all the other functions; the
        // name and xOpen alone are then changed.
        watching = *real;
        watching.zName = "watching";
        watching.xOpen = &EngineFiles::open;
        // The 1 makes it the default, so it serves connections that name no file system of their
        // own and are opened from here on.
        sqlite3_vfs_register(&watching, 1);
    }
    // The engine then falls back on another registered file system. Connections opened while this
    // one was the default must be closed by now; the tests open theirs in inner blocks or after
    // this object, so they go first.
    ~EngineFiles() { sqlite3_vfs_unregister(&watching); }
};

// A folder "data" of the mode given in a new temporary folder, with the usual umask of 022 in
// force until it goes.
struct DataFolder {
    // Declared first because the members below are initialised in the order of declaration and the
    // folder's path is taken from it. Files put in it beside "data" are not judged by the tests.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data"));
    const bool made;
    const mode_t umaskBefore;

    // The mode is set with chmod because the umask would cut it down at the making: 0770 under 022
    // would come out as 0750. The umask of 022 then gives a file made without care (0666) the
    // rights 0644, and one made 0660 only 0640, so neither passes for the 0600 or 0660 expected.
    explicit DataFolder(int mode)
        : made(QDir().mkpath(folder) && ::chmod(QFile::encodeName(folder).constData(), mode_t(mode)) == 0)
        , umaskBefore(::umask(022))
    {
    }
    // The umask belongs to the whole process, so it is put back for the tests that follow.
    ~DataFolder() { ::umask(umaskBefore); }
};

// Pads to three octal digits behind a leading 0: 384 gives "0600", 7 gives "0007".
QString octal(int mode) { return QStringLiteral("0%1").arg(mode, 3, 8, QLatin1Char('0')); }

// A file of the clerk's own outside the data folder, readable by the clerk and the clerk's group
// only, long enough to fill a record of the company index.
struct PrivateFile {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    // 37 bytes repeated 50 times are 1850, so a cut, an overwriting or an appending by the program
    // shows in a comparison of the bytes.
    const QByteArray bytes = QByteArray("the clerk's own notes, no one else's\n").repeated(50);
    bool made = false;

    PrivateFile()
    {
        QFile f(path);
        made = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        f.close();
        // 0640 is neither of the rights the tests expect of the program's files, so a change made
        // to this file through a link is seen.
        made = made && ::chmod(QFile::encodeName(path).constData(), 0640) == 0;
    }
    // Gives -1 when the file is gone, which matches no expected rights.
    int mode() const
    {
        struct stat st;
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    }
    // Reads the file afresh; one that is gone or unreadable gives no bytes and so differs from the
    // bytes kept.
    QByteArray now() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
}

// Each test sets up a folder of known rights, lets the program's own functions write there and
// then reads the rights from the file system. The rows of a _data function name a kind, and the
// test picks what to run by that text, so the two must be changed together.
class tst_FileModes : public QObject {
    Q_OBJECT

private slots:
    // Fourteen kinds in two folders make 28 rows. A kind added here without a branch in the test
    // writes nothing and fails there for that reason.
    void everyKindOfFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("fileMode");
        const QStringList kinds = { "database and its journal", "template database", "key change copy",
            "backup copy", "exported copy", "default backup folder", "text page", "company index", "bill PDF",
            "text page PDF", "grid PDF", "workbook", "debtors page", "file copy" };
        for (const QString& kind : kinds) {
            // A file gets the folder's read and write bits without the execute bits: 0700 gives
            // 0600, and 0770 below gives 0660.
            QTest::newRow(qPrintable(kind + QStringLiteral(", private folder"))) << kind << 0700 << 0600;
            QTest::newRow(qPrintable(kind + QStringLiteral(", shared folder"))) << kind << 0770 << 0660;
        }
    }
    // One branch writes the files of the kind; the checks after the branches are common to all
    // kinds and look both at what the engine made on the way and at what is left in the folder.
    void everyKindOfFile()
    {
        QFETCH(QString, kind);
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        testsupport::TempProgramFolder home;
        DataFolder place(folderMode);
        QVERIFY(place.made);
        QTemporaryDir& dir = place.dir;
        const QString& folder = place.folder;
        const QString in = folder + QLatin1Char('/');
        ui::TestScript script;
        // Has to stand before the branches, as only databases opened after it are watched.
        EngineFiles engine(in);

        if (kind == QLatin1String("database and its journal")) {
            db::Connection c;
            c.create(in + QStringLiteral("Data.mdb"), QStringLiteral("kiln key"));
            // A change to the database after its making gives the engine a transaction to keep a
            // journal for, which the check further down requires.
            c.execute(QStringLiteral("CREATE TABLE Kept (x)"));
        } else if (kind == QLatin1String("template database")) {
            RecreateTemplateDatabase(in, QString());
        } else if (kind == QLatin1String("key change copy")) {
            {
                // The inner block closes this connection before the key change takes up the same
                // file.
                db::Connection c;
                c.create(in + QStringLiteral("Data.mdb"));
                c.execute(QStringLiteral("CREATE TABLE Kept (x)"));
            }
            DatabaseRekey::rekeyFile(in + QStringLiteral("Data.mdb"), QString(), QStringLiteral("new key"));
        } else if (kind == QLatin1String("backup copy") || kind == QLatin1String("exported copy")) {
            db::Connection c;
            // The source lies beside the watched folder, so only the copy made from it is judged.
            c.create(dir.filePath(QStringLiteral("Source.mdb")));
            c.execute(QStringLiteral("CREATE TABLE Kept (x)"));
            if (kind == QLatin1String("backup copy"))
                c.backupTo(in + QStringLiteral("Data.mdb"));
            else
                c.exportTo(in + QStringLiteral("Data.mdb"), QStringLiteral("kiln key"));
        } else if (kind == QLatin1String("default backup folder")) {
            // Loading and saving use two names, so a file left by either call is judged by itself.
            QCOMPARE(backup::LoadDefaultBackupFolder(in + QStringLiteral("DefBackPath.001")), QString());
            backup::SaveDefaultBackupFolder(in + QStringLiteral("DefBackPath.002"), QStringLiteral("/backups"));
        } else if (kind == QLatin1String("text page")) {
            vb::AnsiTextFile page;
            page.create(in + QStringLiteral("LGR.TXT"));
            page.writeLine(QStringLiteral("Ram Traders  1,000.00 Dr"));
            page.close();
            // A second name, so that opening for appending has to make its file itself and does
            // not find the one create() made.
            page.openForAppending(in + QStringLiteral("LGR.001"));
            page.writeLine(QStringLiteral("Ram Traders  1,000.00 Dr"));
            page.close();
        } else if (kind == QLatin1String("company index")) {
            CompanyIndex(in).ensureExists();
        } else if (kind == QLatin1String("bill PDF")) {
            Report bill;
            bill.refresh();
            QVERIFY(bill.exportPdf(in + QStringLiteral("Bill.pdf")));
        } else if (kind == QLatin1String("text page PDF")) {
            // The page printed lies outside the data folder, which leaves the PDF as the file to
            // judge.
            const QString page = dir.filePath(QStringLiteral("LGR.TXT"));
            QFile text(page);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("Ram Traders  1,000.00 Dr\r\n");
            text.close();
            TextPreviewWindow preview;
            QVERIFY(preview.load(page));
            // The answer must be waiting before printFile() asks for the printer.
            script.answerPrinter(in + QStringLiteral("Page.pdf"));
            preview.printFile();
            QVERIFY(script.shown().isEmpty());
        } else if (kind == QLatin1String("grid PDF")) {
            PrinterCanvas canvas { QString() };
            canvas.setOutputPdf(in + QStringLiteral("Grid.pdf"));
            canvas.painter()->drawText(100, 100, QStringLiteral("Ram Traders"));
            QVERIFY(canvas.endDoc());
        } else if (kind == QLatin1String("workbook")) {
            XlsxWorkbook book;
            QVERIFY(book.create(in + QStringLiteral("Ledger.xlsx")));
            book.writeString(0, 0, QStringLiteral("Ram Traders"));
            // The workbook is closed before the folder is read, so the file is judged as finished.
            QVERIFY(book.close());
        } else if (kind == QLatin1String("debtors page")) {
            FlexGrid grid;
            grid.setCols(4);
            grid.setRows(2);
            grid.setTextMatrix(1, 1, QStringLiteral("Ram Traders"));
            QCOMPARE(drcrlist::WriteMobilePage(grid, in, QDate(2025, 1, 10)), QString());
        } else if (kind == QLatin1String("file copy")) {
            QVERIFY(vb::prepareDataFile(in + QStringLiteral("Source.mdb")));
            vb::copyFile(in + QStringLiteral("Source.mdb"), in + QStringLiteral("Copy.mdb"));
        }

        // What the engine made while it worked, journals gone since included, and every file left.
        QList<QPair<QString, int>> files = EngineFiles::made;
        // Hidden files are listed too, and only those directly in the folder. A database can stand
        // in the list twice, with its rights when made and its rights now; both must be right.
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
        while (it.hasNext()) {
            const QString path = it.next();
            struct stat st;
            QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
            files.append({ path, int(st.st_mode & 0777) });
        }
        // With an empty list the comparison below would pass without having looked at anything.
        QVERIFY2(!files.isEmpty(), "nothing was written");
        // These two kinds are there for the journal's sake: if the engine wrote none, the right
        // rights of the database alone would prove too little.
        if (kind == QLatin1String("key change copy") || kind == QLatin1String("database and its journal")) {
            bool journal = false;
            for (const auto& f : std::as_const(files))
                journal = journal || f.first.endsWith(QLatin1String("-journal"));
            QVERIFY2(journal, "the engine wrote no journal");
        }
        // Every wrong file is gathered before the test fails, so the message names them all, as in
        // "Data.mdb 0644, LGR.TXT 0640".
        QStringList wrong;
        for (const auto& [path, mode] : std::as_const(files))
            if (mode != fileMode)
                wrong << QFileInfo(path).fileName() + QLatin1Char(' ') + octal(mode);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    }

    // A change of the key writes each database's copy with that database's own rights from its
    // first moment, so the engine's journal of the copy has them too: a company database kept
    // its owner's only in a shared folder is never readable by the group while it is copied.
    void keyChangeCopyHasItsDatabasesRights()
    {
        testsupport::TempProgramFolder home;
        // A shared folder gives new files 0660, so a copy made by the folder's rule can be told
        // from one that takes its database's 0600.
        DataFolder place(0770);
        QVERIFY(place.made);
        const QString in = place.folder + QLatin1Char('/');
        const QString file = in + QStringLiteral("Data.mdb");
        {
            db::Connection c;
            c.create(file);
            c.execute(QStringLiteral("CREATE TABLE Kept (x)"));
            c.execute(QStringLiteral("INSERT INTO Kept VALUES (1)"));
        }
        QVERIFY(::chmod(QFile::encodeName(file).constData(), 0600) == 0);
        // Begun only after the database is made and narrowed, so the list holds files of the key
        // change and none of the setting up.
        EngineFiles engine(in);
        DatabaseRekey::rekeyFile(file, QString(), QStringLiteral("new key"));

        QList<QPair<QString, int>> files = EngineFiles::made;
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(file).constData(), &st) == 0);
        // The file now under the database's name is judged along with those made on the way.
        files.append({ file, int(st.st_mode & 0777) });
        QStringList seen;
        for (const auto& [path, mode] : std::as_const(files))
            seen << QFileInfo(path).fileName() + QLatin1Char(' ') + octal(mode);
        // Asks for the copy's journal by name, since the loop below would also pass on a list
        // holding the finished database alone.
        QVERIFY2(
            seen.contains(QStringLiteral("Data.mdb.rekey-journal 0600")), qPrintable(seen.join(QStringLiteral(", "))));
        for (const QString& s : std::as_const(seen))
            QVERIFY2(s.endsWith(QLatin1String(" 0600")), qPrintable(seen.join(QStringLiteral(", "))));
        db::Connection check;
        check.open(file, QStringLiteral("new key"));
        // Reading the row back with the new key shows that the change took place and the contents
        // came through it.
        QCOMPARE(check.scalar(QStringLiteral("SELECT x FROM Kept")).toInt(), 1);
    }

    // Another user who may write the data folder (or the program folder) puts a link to a file of
    // the clerk's in the place of a file the program writes under its own name: the program's
    // next write replaces the link with a file of its own, with the folder's rule, and the
    // clerk's file keeps its bytes and its rights.
    void plantedLinkIsReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("fileMode");
        // The name is the one the program itself uses for the kind, since the link must lie
        // exactly where the program will write.
        const QList<QPair<QString, QString>> kinds
            = { { "text page", "LGR.TXT" }, { "text page appended to", "LGR.001" }, { "record file", "Records.001" },
                  { "default backup folder", "DefBackPath.001" }, { "company index", "CMP_INFO.SYS" },
                  { "company index buffer", "BFR.TMP" }, { "company database copied", "Copy.mdb" },
                  { "installation settings", "tejora.ini" }, { "key change journal", "keychange.journal.new" } };
        for (const auto& [kind, name] : kinds) {
            // The installation settings and the journal hold the key: their owner's only.
            const bool own = name == QLatin1String("tejora.ini") || name.startsWith(QLatin1String("keychange"));
            QTest::newRow(qPrintable(kind + QStringLiteral(", private folder"))) << kind << name << 0700 << 0600;
            QTest::newRow(qPrintable(kind + QStringLiteral(", shared folder")))
                << kind << name << 0770 << (own ? 0600 : 0660);
        }
    }
    // The link is planted first, then the program writes under that name. The clerk's file is
    // checked for every kind, and the file in the link's place for those kinds that leave one.
    void plantedLinkIsReplaced()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        testsupport::TempProgramFolder home;
        DataFolder place(folderMode);
        QVERIFY(place.made);
        const QString in = place.folder + QLatin1Char('/');
        PrivateFile clerks;
        QVERIFY(clerks.made);
        const QString planted = in + name;
        // A symbolic link: a write that simply opened this name would land in the clerk's notes.
        QVERIFY(QFile::link(clerks.path, planted));
        ui::TestScript script;

        QByteArray written; // what the file in the link's place holds, where the case knows it
        if (kind == QLatin1String("text page")) {
            vb::AnsiTextFile page;
            page.create(planted);
            page.writeLine(QStringLiteral("Ram Traders  1,000.00 Dr"));
            page.close();
            written = "Ram Traders  1,000.00 Dr\r\n";
        } else if (kind == QLatin1String("text page appended to")) {
            vb::AnsiTextFile page;
            page.openForAppending(planted);
            page.writeLine(QStringLiteral("Ram Traders  1,000.00 Dr"));
            page.close();
            // The whole file must be this one line, so the appending began with an empty file and
            // not with the clerk's bytes.
            written = "Ram Traders  1,000.00 Dr\r\n";
        } else if (kind == QLatin1String("record file")) {
            vb::FixedRecordFile records(planted, 10);
            // Records of 10 bytes: "ABC" is filled up with seven blanks, and nothing follows
            // record 1.
            records.open();
            records.put(1, "ABC");
            records.close();
            written = "ABC       ";
        } else if (kind == QLatin1String("default backup folder")) {
            // The backup window shows nothing of the clerk's file, and the folder browsed to is
            // remembered in a file of the data folder's own.
            strApplicationPath = in;
            // The window is made after the program's path is set to the data folder, where the
            // planted link stands in for its remembered folder.
            frmBackupAndRestore dialog;
            QCOMPARE(dialog.txtSaveIn->text(), QString());
            script.answerFile(clerks.dir.path());
            dialog.cmdBrowse->click();
            QCOMPARE(dialog.txtSaveIn->text(), clerks.dir.path() + QLatin1Char('/'));
            written = (clerks.dir.path() + QLatin1Char('/')).toLocal8Bit();
            // The remembered folder is filled with blanks to 150 bytes: a path of 30 bytes gets
            // 120 of them.
            written.append(QByteArray(150 - written.size(), ' '));
            strApplicationPath.clear();
        } else if (kind == QLatin1String("company index") || kind == QLatin1String("company index buffer")) {
            CompanyRecord record;
            record.numCompNo = 1000;
            record.strCompName = QStringLiteral("Shree Bricks");
            // Number 1 shows that the index was taken as empty; had the clerk's notes been counted
            // as records, the new one would get a higher number.
            QCOMPARE(CompanyIndex(in).append(record), 1);
            QCOMPARE(CompanyIndex(in).records().size(), 1);
            // The buffer is a passing file and must be gone afterwards. The link is asked for
            // separately because exists() follows links and says no for one whose target is
            // missing.
            if (kind == QLatin1String("company index"))
                written = record.toBytes();
            else
                QVERIFY(!QFileInfo::exists(planted) && !QFileInfo(planted).isSymLink());
        } else if (kind == QLatin1String("company database copied")) {
            const QString source = in + QStringLiteral("Source.mdb");
            QVERIFY(vb::prepareDataFile(source));
            vb::copyFile(source, planted);
        } else if (kind == QLatin1String("installation settings")) {
            // Puts the settings in the data folder, so that the planted name is the settings file
            // itself.
            qputenv(InstallationSettings::HomeVariable, QFile::encodeName(place.folder));
            QVERIFY(InstallationSettings::setDatabasePassword(QStringLiteral("kiln key")));
            QCOMPARE(InstallationSettings::databasePassword(), QStringLiteral("kiln key"));
            written = "[Database]\nPassword=kiln key\n";
        } else if (kind == QLatin1String("key change journal")) {
            qputenv(InstallationSettings::HomeVariable, QFile::encodeName(place.folder));
            // The databases go in a folder of their own, apart from the one with the planted link,
            // which serves as home for the settings here.
            const QString data = place.dir.filePath(QStringLiteral("shared/"));
            // The key change needs an installation with its databases to work on, so one is made
            // first, without a key.
            FirstStart::install(data, QString());
            DatabaseRekey::changeKey(data, QString(), QStringLiteral("new key"));
            QVERIFY(!QFileInfo::exists(planted) && !QFileInfo(planted).isSymLink()); // gone with the change
        }

        QCOMPARE(clerks.now(), clerks.bytes);
        QCOMPARE(octal(clerks.mode()), octal(0640));
        // The index buffer and the key change journal are gone by now and have nothing more to
        // check.
        if (QFileInfo::exists(planted)) {
            QVERIFY2(!QFileInfo(planted).isSymLink(), "the link was followed");
            struct stat st;
            // lstat looks at the entry itself; stat would follow a link left in place and report
            // the clerk's 0640.
            QVERIFY(::lstat(QFile::encodeName(planted).constData(), &st) == 0 && S_ISREG(st.st_mode));
            QCOMPARE(octal(int(st.st_mode & 0777)), octal(fileMode));
            // Empty for the copied database, of which only the kind of entry and the rights are
            // checked.
            if (!written.isEmpty()) {
                QFile f(planted);
                QVERIFY(f.open(QIODevice::ReadOnly));
                QCOMPARE(f.readAll(), written);
            }
        }
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
    }

    // The folders made to hold company data follow the same rule: a company folder, the backup
    // root with its dated folder and the folders copied into it, and the folders of a restore,
    // even where the folder copied was readable by all.
    void everyKindOfFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("madeMode");
        for (const QString& kind : { QStringLiteral("company folder"), QStringLiteral("backup folders"),
                 QStringLiteral("restored folders") }) {
            // Folders keep the execute bits they need to be entered, so they are expected to have
            // the data folder's mode unchanged.
            QTest::newRow(qPrintable(kind + QStringLiteral(", private folder"))) << kind << 0700 << 0700;
            QTest::newRow(qPrintable(kind + QStringLiteral(", shared folder"))) << kind << 0770 << 0770;
        }
    }
    void everyKindOfFolder()
    {
        QFETCH(QString, kind);
        QFETCH(int, folderMode);
        QFETCH(int, madeMode);
        testsupport::TempProgramFolder home;
        DataFolder place(folderMode);
        QVERIFY(place.made);
        QTemporaryDir& dir = place.dir;
        const QString& folder = place.folder;
        // A data folder of an older installation: its company folder readable by all.
        const auto oldDataFolder = [](const QString& data) {
            QVERIFY(QDir().mkpath(data + QStringLiteral("/1000.CMP/2023-2024")));
            // 0755 differs from both modes expected, so a folder that took over the rights of its
            // source is found out.
            QVERIFY(::chmod(QFile::encodeName(data + QStringLiteral("/1000.CMP")).constData(), 0755) == 0);
            QFile index(data + QStringLiteral("/1000.CMP/2023-2024/notes.txt"));
            QVERIFY(index.open(QIODevice::WriteOnly));
        };

        QString made; // every folder below it was made by the program
        if (kind == QLatin1String("company folder")) {
            vb::makeFolder(folder + QStringLiteral("/1000.CMP"));
            made = folder + QStringLiteral("/1000.CMP");
        } else if (kind == QLatin1String("backup folders")) {
            // The source lies outside the folder judged; its old rights stay as they are and only
            // the backup's are read.
            const QString data = dir.filePath(QStringLiteral("source"));
            oldDataFolder(data);
            made = folder + QStringLiteral("/~Tejora~");
            backup::BackupDataFolder(data, made, QStringLiteral("~Tejora~"), QDate(2014, 3, 5), QString());
        } else {
            oldDataFolder(folder);
            QTemporaryDir backups;
            const QString dated = backup::BackupDataFolder(folder, backups.filePath(QStringLiteral("~Tejora~")),
                QStringLiteral("~Tejora~"), QDate(2014, 3, 5), QString())
                                      .folder;
            // Restores over the data folder that still has its 0755 company folder, so the rights
            // checked afterwards must come from the restore.
            backup::RestoreDataFolder(folder, dated, QStringLiteral("~Tejora~"), QString(), QString());
            made = folder + QStringLiteral("/1000.CMP");
        }

        // The iterator lists what is below the folder and not the folder itself, which is
        // therefore put in by hand.
        QStringList folders { made };
        QDirIterator it(made, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            folders << it.next();
        QStringList wrong;
        for (const QString& path : std::as_const(folders)) {
            struct stat st;
            QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
            if (int(st.st_mode & 0777) != madeMode)
                wrong << QDir(folder).relativeFilePath(path) + QLatin1Char(' ') + octal(int(st.st_mode & 0777));
        }
        // Backup and restore must have made at least one folder below the top one, or the copying
        // of subfolders would go unjudged.
        QVERIFY2(folders.size() >= (kind == QLatin1String("company folder") ? 1 : 2),
            qPrintable(folders.join(QLatin1Char(' '))));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    }
};

TEJORA_TEST(tst_FileModes)
#include "tst_FileModes.moc"

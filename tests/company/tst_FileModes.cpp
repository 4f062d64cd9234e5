// The access rights of every kind of file the program writes with company data: its owner's only,
// or, in a folder the group may write (a shared data folder), the group's too; from the moment a
// file is made, the database engine's journals included, whose rights are read as the engine
// makes them.
#include "CompanyEnv.h"

#include "accounts/ListOfDrAndCr.h"
#include "app/BackupRestore.h"
#include "app/CompanyIndex.h"
#include "app/DatabaseRekey.h"
#include "app/TemplateDatabase.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/PrinterCanvas.h"
#include "platform/print/TextPreviewWindow.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreviewWindow.h"
#include "platform/runtime/AnsiTextFile.h"
#include "platform/runtime/FilePermissions.h"
#include "platform/runtime/VbFiles.h"
#include "platform/ui/TestScript.h"
#include "platform/xlsx/XlsxWorkbook.h"
#include "tests/support/TestMain.h"

#include <QDate>
#include <QDirIterator>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The engine's default file system with its opening of files watched: each file it makes under
// the folder watched is noted with its rights right after it was made.
struct EngineFiles {
    static inline sqlite3_vfs* real = nullptr;
    static inline sqlite3_vfs watching {};
    static inline QString folder;
    static inline QList<QPair<QString, int>> made;

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
    {
        const bool existed = name && ::access(name, F_OK) == 0;
        const int rc = real->xOpen(real, name, file, flags, outFlags);
        struct stat st;
        if (rc == SQLITE_OK && name && !existed && QString::fromLocal8Bit(name).startsWith(folder)
            && ::stat(name, &st) == 0)
            made.append({ QString::fromLocal8Bit(name), int(st.st_mode & 0777) });
        return rc;
    }

    explicit EngineFiles(const QString& watched)
    {
        folder = watched;
        made.clear();
        real = sqlite3_vfs_find(nullptr);
        watching = *real;
        watching.zName = "watching";
        watching.xOpen = &EngineFiles::open;
        sqlite3_vfs_register(&watching, 1);
    }
    ~EngineFiles() { sqlite3_vfs_unregister(&watching); }
};

// A folder "data" of the mode given in a new temporary folder, with the usual umask of 022 in
// force until it goes.
struct DataFolder {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data"));
    const bool made;
    const mode_t umaskBefore;

    explicit DataFolder(int mode)
        : made(QDir().mkpath(folder) && ::chmod(QFile::encodeName(folder).constData(), mode_t(mode)) == 0)
        , umaskBefore(::umask(022))
    {
    }
    ~DataFolder() { ::umask(umaskBefore); }
};

QString octal(int mode) { return QStringLiteral("0%1").arg(mode, 3, 8, QLatin1Char('0')); }

}

class tst_FileModes : public QObject {
    Q_OBJECT

private slots:
    void everyKindOfFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("fileMode");
        const QStringList kinds = { "database and its journal", "template database", "key change copy",
            "backup copy", "exported copy", "default backup folder", "text page", "company index", "bill PDF",
            "text page PDF", "grid PDF", "workbook", "debtors page", "file copy" };
        for (const QString& kind : kinds) {
            QTest::newRow(qPrintable(kind + QStringLiteral(", private folder"))) << kind << 0700 << 0600;
            QTest::newRow(qPrintable(kind + QStringLiteral(", shared folder"))) << kind << 0770 << 0660;
        }
    }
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
        EngineFiles engine(in);

        if (kind == QLatin1String("database and its journal")) {
            db::Connection c;
            c.create(in + QStringLiteral("Data.mdb"), QStringLiteral("kiln key"));
            c.execute(QStringLiteral("CREATE TABLE Kept (x)"));
        } else if (kind == QLatin1String("template database")) {
            RecreateTemplateDatabase(in, QString());
        } else if (kind == QLatin1String("key change copy")) {
            {
                db::Connection c;
                c.create(in + QStringLiteral("Data.mdb"));
                c.execute(QStringLiteral("CREATE TABLE Kept (x)"));
            }
            DatabaseRekey::rekeyFile(in + QStringLiteral("Data.mdb"), QString(), QStringLiteral("new key"));
        } else if (kind == QLatin1String("backup copy") || kind == QLatin1String("exported copy")) {
            db::Connection c;
            c.create(dir.filePath(QStringLiteral("Source.mdb")));
            c.execute(QStringLiteral("CREATE TABLE Kept (x)"));
            if (kind == QLatin1String("backup copy"))
                c.backupTo(in + QStringLiteral("Data.mdb"));
            else
                c.exportTo(in + QStringLiteral("Data.mdb"), QStringLiteral("kiln key"));
        } else if (kind == QLatin1String("default backup folder")) {
            QCOMPARE(backup::LoadDefaultBackupFolder(in + QStringLiteral("DefBackPath.001")), QString());
            backup::SaveDefaultBackupFolder(in + QStringLiteral("DefBackPath.002"), QStringLiteral("/backups"));
        } else if (kind == QLatin1String("text page")) {
            vb::AnsiTextFile page;
            page.create(in + QStringLiteral("LGR.TXT"));
            page.writeLine(QStringLiteral("Ram Traders  1,000.00 Dr"));
            page.close();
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
            const QString page = dir.filePath(QStringLiteral("LGR.TXT"));
            QFile text(page);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("Ram Traders  1,000.00 Dr\r\n");
            text.close();
            TextPreviewWindow preview;
            QVERIFY(preview.load(page));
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
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
        while (it.hasNext()) {
            const QString path = it.next();
            struct stat st;
            QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
            files.append({ path, int(st.st_mode & 0777) });
        }
        QVERIFY2(!files.isEmpty(), "nothing was written");
        if (kind == QLatin1String("key change copy") || kind == QLatin1String("database and its journal")) {
            bool journal = false;
            for (const auto& f : std::as_const(files))
                journal = journal || f.first.endsWith(QLatin1String("-journal"));
            QVERIFY2(journal, "the engine wrote no journal");
        }
        QStringList wrong;
        for (const auto& [path, mode] : std::as_const(files))
            if (mode != fileMode)
                wrong << QFileInfo(path).fileName() + QLatin1Char(' ') + octal(mode);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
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
            QVERIFY(::chmod(QFile::encodeName(data + QStringLiteral("/1000.CMP")).constData(), 0755) == 0);
            QFile index(data + QStringLiteral("/1000.CMP/2023-2024/notes.txt"));
            QVERIFY(index.open(QIODevice::WriteOnly));
        };

        QString made; // every folder below it was made by the program
        if (kind == QLatin1String("company folder")) {
            vb::makeFolder(folder + QStringLiteral("/1000.CMP"));
            made = folder + QStringLiteral("/1000.CMP");
        } else if (kind == QLatin1String("backup folders")) {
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
            backup::RestoreDataFolder(folder, dated, QStringLiteral("~Tejora~"), QString(), QString());
            made = folder + QStringLiteral("/1000.CMP");
        }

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
        QVERIFY2(folders.size() >= (kind == QLatin1String("company folder") ? 1 : 2),
            qPrintable(folders.join(QLatin1Char(' '))));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    }
};

TEJORA_TEST(tst_FileModes)
#include "tst_FileModes.moc"

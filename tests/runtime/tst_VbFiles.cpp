/*
 * Checks the vb:: file functions, AnsiTextFile and FixedRecordFile against real files in a
 * temporary folder. Qt Test calls init() before each test function and each data row, so every run
 * starts from the same few entries and may rename or delete them freely. Most tests ask for a name
 * in a different case from the one on disk, then read the bytes back with plain QFile calls, so
 * that the code under test does not vouch for itself. Failures are compared by the number in
 * vb::Error.
 */
#include "platform/runtime/AnsiTextFile.h"
#include "platform/runtime/FilePermissions.h"
#include "platform/runtime/FixedRecordFile.h"
#include "platform/runtime/VbFiles.h"
#include "platform/runtime/vb.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// Replaces any content the file had. The QFile closes on return, so the bytes are in place for the
// next call. It has to return void because QVERIFY leaves the function with a plain return.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that can't be opened reads as empty, just like an empty file, so compare the result only
// with content that is not empty.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives the number of the vb::Error raised by the call, or 0 if it returns normally. Exceptions of
// other types pass through to the caller.
template <typename F> int errorOf(F&& call)
{
    try {
        call();
    } catch (const vb::Error& e) {
        return e.number;
    }
    return 0;
}

} // namespace

// Files and folders found without regard to case, text and record files.
class tst_VbFiles : public QObject {
    Q_OBJECT

private:
    // Assigning a new folder in init() destroys the previous one, and QTemporaryDir then removes
    // it from disk with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString& name) const { return m_dir->path() + u'/' + name; }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        writeBytes(path(QStringLiteral("CMP_INFO.SYS")), QByteArray());
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("1000.CMP")));
        // Shares its first four digits with 1000.CMP, which gives the wildcard rows a near match
        // to tell apart.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("10000.CMP")));
        writeBytes(path(QStringLiteral("1000.CMP/Data.mdb")), "db");
        writeBytes(path(QStringLiteral("notes.txt")), "x");
    }

    void existsWithoutCase()
    {
        QVERIFY(vb::fileExists(path(QStringLiteral("cmp_Info.sys"))));
        // On a POSIX system a backslash is an ordinary character in a name, so it has to be turned
        // into a separator before the lookup can succeed.
        QVERIFY(vb::fileExists(m_dir->path() + QStringLiteral("\\CMP_info.SYS")));
        QVERIFY(vb::fileExists(path(QStringLiteral("1000.cmp/DATA.MDB"))));
        QVERIFY(!vb::folderExists(path(QStringLiteral("cmp_info.sys"))));
        QVERIFY(vb::folderExists(path(QStringLiteral("1000.cmp"))));
        QVERIFY(!vb::fileExists(path(QStringLiteral("1000.cmp"))));
        QVERIFY(!vb::fileExists(path(QStringLiteral("2000.CMP/Data.mdb"))));
        QVERIFY(!vb::fileExists(QString()));
        QCOMPARE(vb::resolvePath(path(QStringLiteral("1000.cmp/data.MDB"))), path(QStringLiteral("1000.CMP/Data.mdb")));
        // Existing folders take the spelling found on disk, while a last part that matches nothing
        // is kept as given. A new file thus lands in the existing 1000.CMP.
        QCOMPARE(vb::resolvePath(path(QStringLiteral("1000.cmp/new.txt"))), path(QStringLiteral("1000.CMP/new.txt")));
    }

    void dir_data()
    {
        QTest::addColumn<QString>("wildcard");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("company folders") << "*.CMP" << QStringList { "1000.CMP", "10000.CMP" };
        QTest::newRow("lower case wildcard") << "*.cmp" << QStringList { "1000.CMP", "10000.CMP" };
        // The star also takes the fifth digit, so a search for number 1000 finds 10000.CMP too.
        QTest::newRow("number prefix blocks longer numbers") << "1000*.CMP" << QStringList { "1000.CMP", "10000.CMP" };
        QTest::newRow("free number") << "2000*.CMP" << QStringList {};
        // A question mark takes exactly one character, which rules out the five digits of 10000.
        QTest::newRow("question mark") << "????.CMP" << QStringList { "1000.CMP" };
        QTest::newRow("everything") << "*.*" << QStringList { "1000.CMP", "10000.CMP", "CMP_INFO.SYS", "notes.txt" };
    }
    void dir()
    {
        QFETCH(QString, wildcard);
        QFETCH(QStringList, expected);
        QStringList found = vb::dir(m_dir->path(), wildcard);
        // Sorted so that the test does not depend on the order in which dir() lists entries. The
        // sort is case-sensitive, which puts notes.txt after the names in capitals.
        found.sort();
        QCOMPARE(found, expected);
    }

    void dirOfMissingFolder() { QVERIFY(vb::dir(path(QStringLiteral("missing")), QStringLiteral("*")).isEmpty()); }

    void copyDeleteRename()
    {
        const QString source = path(QStringLiteral("1000.cmp/data.mdb"));
        vb::copyFile(source, path(QStringLiteral("10000.CMP/Data.mdb")), false);
        QCOMPARE(readBytes(path(QStringLiteral("10000.CMP/Data.mdb"))), QByteArray("db"));
        // With overwriting off, a file whose name differs only in case already counts as existing,
        // which gives 58.
        QCOMPARE(errorOf([&] { vb::copyFile(source, path(QStringLiteral("10000.cmp/DATA.MDB")), false); }), 58);
        writeBytes(path(QStringLiteral("other.mdb")), "new");
        // Overwriting has to reach the existing Data.mdb; a second file spelled DATA.MDB would
        // leave the old bytes there.
        vb::copyFile(path(QStringLiteral("other.mdb")), path(QStringLiteral("10000.cmp/DATA.MDB")), true);
        QCOMPARE(readBytes(path(QStringLiteral("10000.CMP/Data.mdb"))), QByteArray("new"));
        QCOMPARE(errorOf([&] { vb::copyFile(path(QStringLiteral("none.mdb")), path(QStringLiteral("x.mdb"))); }), 53);
        // A missing target folder gives 76, to be told apart from 53 for a missing source.
        QCOMPARE(errorOf([&] { vb::copyFile(source, path(QStringLiteral("nofolder/x.mdb"))); }), 76);
        // The ".." climbs out of 1000.CMP again, so the copy lands beside it under the name notes.
        vb::copyFile(source, path(QStringLiteral("1000.CMP/")) + QStringLiteral("../notes"));
        QCOMPARE(readBytes(path(QStringLiteral("notes"))), QByteArray("db"));

        vb::renameFile(path(QStringLiteral("NOTES.TXT")), path(QStringLiteral("renamed.txt")));
        QVERIFY(vb::fileExists(path(QStringLiteral("renamed.txt"))));
        QVERIFY(!vb::fileExists(path(QStringLiteral("notes.txt"))));
        QCOMPARE(
            errorOf([&] { vb::renameFile(path(QStringLiteral("notes.txt")), path(QStringLiteral("y.txt"))); }), 53);
        // Renaming does not overwrite: the target matches CMP_INFO.SYS without regard to case.
        QCOMPARE(
            errorOf([&] { vb::renameFile(path(QStringLiteral("renamed.txt")), path(QStringLiteral("cmp_info.sys"))); }),
            58);

        vb::deleteFile(path(QStringLiteral("RENAMED.txt")));
        QVERIFY(!vb::fileExists(path(QStringLiteral("renamed.txt"))));
        QCOMPARE(errorOf([&] { vb::deleteFile(path(QStringLiteral("renamed.txt"))); }), 53);
    }

    void folders()
    {
        vb::makeFolder(path(QStringLiteral("1000.cmp/2024-2025")));
        QVERIFY(QFileInfo(path(QStringLiteral("1000.CMP/2024-2025"))).isDir());
        QCOMPARE(errorOf([&] { vb::makeFolder(path(QStringLiteral("1000.CMP"))); }), 75);
        // Only one level is created at a time, so a missing parent gives 76, while a folder that
        // already exists gives 75.
        QCOMPARE(errorOf([&] { vb::makeFolder(path(QStringLiteral("a/b"))); }), 76);
    }

    void normalAttributes()
    {
        const QString p = path(QStringLiteral("CMP_INFO.SYS"));
        // Write access is taken away first, so that finding it below proves the call restored it.
        QFile::setPermissions(p, QFile::ReadOwner);
        vb::setNormalAttributes(path(QStringLiteral("cmp_info.sys")));
        QVERIFY(QFile::permissions(p) & QFile::WriteOwner);
        QCOMPARE(errorOf([&] { vb::setNormalAttributes(path(QStringLiteral("none"))); }), 53);
    }

    void ansiTextFile()
    {
        const QString p = path(QStringLiteral("LGR.TXT"));
        // Longer than the page that replaces it, so any bytes left over would show in the
        // comparison.
        writeBytes(p, "an older and longer page\r\n");
        {
            vb::AnsiTextFile f;
            f.create(path(QStringLiteral("lgr.txt")));
            // Both special characters must become single bytes of the Windows ANSI code page, 0x96
            // for the dash and 0xE9 for the accented letter; UTF-8 would need three and two.
            f.writeLine(QStringLiteral("Rs. \u2013 caf\u00E9"));
            // write() adds no line end; the CR LF after the form feed comes from
            // writeBlankLines(1).
            f.write(QStringLiteral("\x0C"));
            f.writeBlankLines(1);
            // Until closed the old page stays whole.
            QCOMPARE(readBytes(p), QByteArray("an older and longer page\r\n"));
            f.close();
        }
        QCOMPARE(readBytes(p), QByteArray("Rs. \x96 caf\xE9\r\n\x0C\r\n"));

        {
            vb::AnsiTextFile f;
            f.openForAppending(p);
            // There is no close() here: the destructor has to finish the file, since the line is
            // read back next.
            f.writeLine(QStringLiteral("last"));
        }
        vb::AnsiTextFile f;
        f.openForReading(path(QStringLiteral("Lgr.Txt")));
        QCOMPARE(f.readLine(), QStringLiteral("Rs. \u2013 caf\u00E9"));
        QCOMPARE(f.readLine(), QStringLiteral("\x0C"));
        QVERIFY(!f.atEndOfStream());
        QCOMPARE(f.readLine(), QStringLiteral("last"));
        QVERIFY(f.atEndOfStream());
        // Reading past the end gives 62, and writing to a file opened for reading gives 54.
        QCOMPARE(errorOf([&] { f.readLine(); }), 62);
        QCOMPARE(errorOf([&] { f.write(QStringLiteral("x")); }), 54);
        f.close();
        // A second close() must do nothing.
        f.close();

        vb::AnsiTextFile missing;
        QCOMPARE(errorOf([&] { missing.openForReading(path(QStringLiteral("none.txt"))); }), 53);
        QCOMPARE(errorOf([&] { missing.create(path(QStringLiteral("nofolder/x.txt"))); }), 76);
    }

    void fixedRecords()
    {
        const QString p = path(QStringLiteral("DefBackPath.001"));
        {
            vb::FixedRecordFile f(p, 10);
            f.open();
            QCOMPARE(f.recordCount(), 0);
            f.put(1, "ABC");
            // Records count from 1. Writing record 3 straight after record 1 leaves a gap that
            // reads as zero bytes, whereas short data is padded with blanks and long data is cut
            // to 10 bytes.
            f.put(3, "0123456789XYZ");
            QCOMPARE(f.recordCount(), 3);
            QCOMPARE(f.get(1), QByteArray("ABC       "));
            QCOMPARE(f.get(2), QByteArray(10, '\0'));
            QCOMPARE(f.get(3), QByteArray("0123456789"));
            // Reading past the last record gives zero bytes instead of an error; only a number
            // below 1, as with 0 further down, is refused with 63.
            QCOMPARE(f.get(4), QByteArray(10, '\0'));
            f.put(1, "DEF");
            QCOMPARE(f.get(1), QByteArray("DEF       "));
            QCOMPARE(errorOf([&] { f.get(0); }), 63);
        }
        // Three records of 10 bytes: reading record 4 did not make the file grow.
        QCOMPARE(QFileInfo(p).size(), 30);

        // A short tail is no record.
        writeBytes(p, QByteArray(25, 'x'));
        vb::FixedRecordFile f(path(QStringLiteral("defbackpath.001")), 10);
        f.openReadOnly();
        // 25 bytes hold two full records of 10, and the remaining 5 are not counted.
        QCOMPARE(f.recordCount(), 2);
        QCOMPARE(vb::FixedRecordFile::readAll(p, 10).size(), 2);
        f.close();

        // Each entry is fitted to 4 bytes, so "B" gains three blanks and "CCCCCC" loses two
        // letters.
        vb::FixedRecordFile::writeAll(path(QStringLiteral("cmp_info.sys")), 4, { "AAAA", "B", "CCCCCC" });
        QCOMPARE(readBytes(path(QStringLiteral("CMP_INFO.SYS"))), QByteArray("AAAAB   CCCC"));
        QCOMPARE(vb::FixedRecordFile::readAll(path(QStringLiteral("CMP_INFO.SYS")), 4),
            (QList<QByteArray> { "AAAA", "B   ", "CCCC" }));
        QCOMPARE(errorOf([&] { vb::FixedRecordFile::readAll(path(QStringLiteral("none")), 4); }), 53);
    }
    // Text pages and record files hold company data: the owner's only, or the group's too where
    // the folder is shared with the group, whatever an older file or the umask allowed.
    void dataFilesAreNotForEveryone_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("fileMode");
        QTest::newRow("private folder") << 0700 << 0600;
        // Read access for others on the folder does not carry over to its files.
        QTest::newRow("readable folder") << 0755 << 0600;
        // Here the group may write to the folder, and the leading 2 is the set-group-ID bit,
        // through which new files take the folder's group.
        QTest::newRow("folder shared with the group") << 02770 << 0660;
    }
    void dataFilesAreNotForEveryone()
    {
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        const QString folder = path(QStringLiteral("program"));
        QVERIFY(QDir().mkdir(folder));
        // Set explicitly because the mode given by mkdir depends on the umask.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)) == 0);
        const QString page = folder + QStringLiteral("/LGR.TXT");
        const QString older = folder + QStringLiteral("/LGR.001");
        writeBytes(older, "an older page\r\n");
        // Starts out readable by everyone, which shows that appending also corrects the rights of
        // a file that already exists.
        QVERIFY(::chmod(QFile::encodeName(older).constData(), 0644) == 0);
        {
            // The blocks close each file before its mode is read below.
            vb::AnsiTextFile f;
            f.create(page);
            f.writeLine(QStringLiteral("Cash 1,200.00 Dr"));
        }
        {
            vb::AnsiTextFile f;
            f.openForAppending(older);
            f.writeLine(QStringLiteral("Bank 300.00 Cr"));
        }
        vb::FixedRecordFile::writeAll(folder + QStringLiteral("/CMP_INFO.SYS"), 4, { "AAAA" });
        {
            vb::FixedRecordFile f(folder + QStringLiteral("/DefBackPath.001"), 10);
            f.open();
            f.put(1, "ABC");
        }
        for (const QString& name : { QStringLiteral("LGR.TXT"), QStringLiteral("LGR.001"),
                 QStringLiteral("CMP_INFO.SYS"), QStringLiteral("DefBackPath.001") }) {
            struct stat st;
            QVERIFY(::stat(QFile::encodeName(folder + u'/' + name).constData(), &st) == 0);
            // The mask leaves only the permission bits, without the file type.
            QCOMPARE(int(st.st_mode & 0777), fileMode);
        }
    }

    // Rights are set on the file named, never on the file a link in its place points to; a copy
    // copies the file named, not a file elsewhere that a link points to.
    void nothingGoesThroughALink_data()
    {
        // The text selects the branch in the test, so a new row needs a branch of its own;
        // anything unknown runs the copy.
        QTest::addColumn<QString>("step");
        QTest::newRow("a file made ready to be written") << "prepare";
        QTest::newRow("a file given its folder's rule") << "restrict";
        QTest::newRow("a restored file made writable again") << "normal attributes";
        QTest::newRow("a copy from a link") << "copy from";
    }
    void nothingGoesThroughALink()
    {
        QFETCH(QString, step);
        const QString shared = path(QStringLiteral("shared"));
        QVERIFY(QDir().mkdir(shared));
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 0770) == 0);
        // The clerk's own file, read-only for the clerk and hidden from everyone else.
        QTemporaryDir own;
        const QString target = own.filePath(QStringLiteral("notes.txt"));
        writeBytes(target, "the clerk's own notes");
        // Narrower than both modes expected of data files, 0600 and 0660, so rights applied
        // through the link would show on the target.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0400) == 0);
        const QString link = shared + QStringLiteral("/Data.mdb");
        QVERIFY(QFile::link(target, link));

        int error = 0;
        // The results differ by design: prepareDataFile reports success on a link and
        // restrictDataFile reports false. The target must stay as it was in both cases.
        if (step == QLatin1String("prepare"))
            QVERIFY(vb::prepareDataFile(link));
        else if (step == QLatin1String("restrict"))
            QVERIFY(!vb::restrictDataFile(link));
        else if (step == QLatin1String("normal attributes"))
            vb::setNormalAttributes(link);
        else
            error = errorOf([&] { vb::copyFile(link, shared + QStringLiteral("/Copy.mdb")); });

        struct stat st;
        QVERIFY(::stat(QFile::encodeName(target).constData(), &st) == 0);
        // Compared as octal text, so that a failure prints 400 and not the decimal 256.
        QCOMPARE(QStringLiteral("%1").arg(st.st_mode & 0777, 0, 8), QStringLiteral("400"));
        QCOMPARE(readBytes(target), QByteArray("the clerk's own notes"));
        // The link itself has to survive too, and not be replaced by a regular file.
        QVERIFY(QFileInfo(link).isSymLink());
        if (step == QLatin1String("copy from")) {
            // The copy is refused with 75 and leaves no target file behind.
            QCOMPARE(error, 75);
            QVERIFY(!QFileInfo::exists(shared + QStringLiteral("/Copy.mdb")));
        }
    }
};

TEJORA_TEST(tst_VbFiles)
#include "tst_VbFiles.moc"

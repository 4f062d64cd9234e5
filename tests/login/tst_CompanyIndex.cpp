// The company index file byte by byte, the numbering of company folders and the listing.
#include "app/CompanyIndex.h"
#include "platform/runtime/VbError.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <sys/stat.h>

// The tests build real index files in temporary folders and compare raw bytes, so a change to the
// record size or to a field's offset fails here even if writing and reading still agree with each
// other.
class tst_CompanyIndex : public QObject {
    Q_OBJECT

    static CompanyRecord record(qint32 number, const QString &name)
    {
        // Fields not set here stay at their defaults, which lets the tests expect blanks in places
        // such as the password.
        CompanyRecord r;
        r.numCompNo = number;
        r.strCompName = name;
        r.strAddress = QStringLiteral("Main Road");
        r.strDistrict = QStringLiteral("Karnal");
        r.strState = QStringLiteral("Haryana");
        return r;
    }
    static QByteArray fileBytes(const QString &path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

private slots:
    void recordLayout()
    {
        // The name and the VAT text each hold a character beyond ASCII, to show how text is turned
        // into single bytes.
        CompanyRecord r = record(3000, QStringLiteral("Shree Bricks Café"));
        r.strPINCode = QStringLiteral("132001");
        r.strCompPassword = QStringLiteral("*");
        r.strWallPaperPath = QStringLiteral("/home/k/wall.jpg");
        r.strVAT = QStringLiteral("₹ tax");
        const QByteArray b = r.toBytes();
        QCOMPARE(b.size(), 1624);
        QCOMPARE(qFromLittleEndian<qint32>(b.constData()), 3000);
        // 3000 is hexadecimal 0BB8, stored with the lowest byte first.
        QCOMPARE(b.mid(0, 4), QByteArray::fromHex("b80b0000"));
        QCOMPARE(b.mid(4, 17), QByteArray("Shree Bricks Caf\xe9"));
        // The name takes 17 bytes, one of them for the é, and spaces fill the field up to 100.
        QCOMPARE(b.mid(21, 83), QByteArray(83, ' '));
        QCOMPARE(b.mid(304, 6), QByteArray("Karnal"));
        QCOMPARE(b.mid(404, 7), QByteArray("Haryana"));
        QCOMPARE(b.mid(504, 10), QByteArray("132001    "));
        QCOMPARE(b.mid(1014, 10), QByteArray("*         "));
        // The rupee sign has no place in the one-byte character set and is written as a question
        // mark, so it cannot be read back.
        QCOMPARE(b.mid(1324, 5), QByteArray("? tax"));
        QCOMPARE(b.mid(1424, 16), QByteArray("/home/k/wall.jpg"));
        QCOMPARE(b.right(1), QByteArray(" "));
        const CompanyRecord back = CompanyRecord::fromBytes(b);
        // Reading drops the padding again: 17 characters come back, not 100.
        QCOMPARE(back.strCompName, QStringLiteral("Shree Bricks Café"));
        QCOMPARE(back.strWallPaperPath, r.strWallPaperPath);
        QCOMPARE(back.numCompNo, 3000);
    }

    void longNameIsCut()
    {
        QTemporaryDir dir;
        const CompanyIndex idx(dir.path());
        idx.append(record(1000, QString(120, QLatin1Char('x'))));
        const QByteArray b = fileBytes(idx.indexPath());
        QCOMPARE(b.size(), 1624);
        QCOMPARE(b.mid(4, 100), QByteArray(100, 'x'));
        // Byte 104 is the first one after the name field. A blank there shows that the 20 surplus
        // characters did not run over into the next field.
        QCOMPARE(b.mid(104, 1), QByteArray(" "));
        QCOMPARE(idx.records().first().strCompName.size(), 100);
    }

    void nextNumber_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty folder") << QStringList {} << 1000;
        // Numbers go up in steps of 1000 and the lowest free one is taken, not the highest plus
        // 1000.
        QTest::newRow("gap at 2000") << QStringList { "1000.CMP", "3000.CMP" } << 2000;
        // No folder is called 1000.CMP, but 10000.CMP begins with the same digits and makes 1000
        // count as taken. 2000 to 10000 are in use, so 11000 is next.
        QTest::newRow("10000 blocks 1000")
            << QStringList { "2000.CMP", "3000.CMP", "4000.CMP", "5000.CMP", "6000.CMP", "7000.CMP", "8000.CMP",
                   "9000.CMP", "10000.CMP" }
            << 11000;
        QTest::newRow("small letters") << QStringList { "1000.cmp" } << 2000;
        QTest::newRow("other names do not count") << QStringList { "1000.BAK", "Data.mdb" } << 1000;
    }
    void nextNumber()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, expected);
        QTemporaryDir dir;
        for (const QString &e : entries)
            QVERIFY(QDir(dir.path()).mkdir(e));
        QCOMPARE(CompanyIndex(dir.path()).NextCompanyNumber(), expected);
    }

    void findByNameAndNumber()
    {
        QTemporaryDir dir;
        const CompanyIndex idx(dir.path());
        // Positions are counted from 1, and -1 means not found, also when there is no index file.
        QCOMPARE(idx.FindCompanyRecord(QStringLiteral("x"), false), -1); // no index yet
        idx.append(record(1000, QStringLiteral("shree bricks")));
        idx.append(record(2000, QStringLiteral("Ganga Kiln")));
        CompanyRecord buffer;
        QCOMPARE(idx.FindCompanyRecord(QStringLiteral("  SHREE BRICKS "), false, &buffer), 1);
        QCOMPARE(buffer.numCompNo, 1000);
        QCOMPARE(idx.FindCompanyRecord(QStringLiteral("2000.CMP"), true, &buffer), 2);
        QCOMPARE(idx.FindCompanyRecord(2000, true), 2);
        QCOMPARE(idx.FindCompanyRecord(5000, true, &buffer), -1);
        // A failed search still overwrites the buffer, so callers must look at the returned
        // position before using it.
        QCOMPARE(buffer.numCompNo, 2000); // the last record read
        // A short tail is never a hit.
        QFile f(idx.indexPath());
        QVERIFY(f.open(QIODevice::Append));
        // Only 900 of 1624 bytes are added. The file then holds 4148 bytes, which makes two whole
        // records, and the number 7000 in the incomplete one must not be found.
        f.write(record(7000, QStringLiteral("Tail")).toBytes().left(900));
        f.close();
        QCOMPARE(idx.recordCount(), 2);
        QCOMPARE(idx.FindCompanyRecord(7000, true), -1);
    }

    // The index names every company with its address and phone: the owner's only, unless the
    // data folder is shared with the group.
    void indexIsNotForEveryone()
    {
        QTemporaryDir dir;
        // QTemporaryDir makes its folder for the owner alone. It is opened for reading by others
        // here, without group write access, so the protection has to come from the file itself.
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        const CompanyIndex idx(dir.path());
        idx.ensureExists();
        QCOMPARE(QFileInfo(idx.indexPath()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
            QFileDevice::Permissions());
        // Widens the permissions by hand, to show that append narrows them again on an index that
        // already exists.
        QVERIFY(::chmod(QFile::encodeName(idx.indexPath()).constData(), 0644) == 0);
        idx.append(record(1000, QStringLiteral("Alpha")));
        QCOMPARE(QFileInfo(idx.indexPath()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
            QFileDevice::Permissions());
        QVERIFY(QFileInfo(idx.indexPath()).permissions() & QFileDevice::WriteOwner);
    }

    void listing()
    {
        QTemporaryDir dir;
        const CompanyIndex idx(dir.path());
        idx.ensureExists();
        QCOMPARE(QFileInfo(idx.indexPath()).size(), 0);
        idx.append(record(1000, QStringLiteral("Alpha")));
        idx.append(record(3000, QStringLiteral("No Folder")));
        QDir d(dir.path());
        d.mkdir(QStringLiteral("1000.CMP"));
        // This name also begins with 1000, so it leads to the record of Alpha a second time. That
        // is why two entries are expected and both are the same, while 3000 without a folder and
        // 5000 without a record are left out.
        d.mkdir(QStringLiteral("1000 copy.CMP"));
        d.mkdir(QStringLiteral("5000.CMP")); // no record
        auto list = idx.listCompanies();
        QCOMPARE(list.size(), 2);
        for (const auto &[name, number] : list) {
            QCOMPARE(name, QStringLiteral("Alpha"));
            QCOMPARE(number, 1000);
        }
    }

    void removeMiddleRecord()
    {
        QTemporaryDir dir;
        const CompanyIndex idx(dir.path());
        idx.append(record(1000, QStringLiteral("One")));
        idx.append(record(2000, QStringLiteral("Two")));
        idx.append(record(3000, QStringLiteral("Three")));
        const QByteArray before = fileBytes(idx.indexPath());
        QDir(dir.path()).mkdir(QStringLiteral("2000.CMP"));
        idx.RemoveCompanyRecord(2000);
        const QByteArray after = fileBytes(idx.indexPath());
        QCOMPARE(after.size(), 3248);
        // Of 4872 bytes the middle 1624 are gone, and the records on both sides are unchanged and
        // in the same order.
        QCOMPARE(after, before.left(1624) + before.mid(3248));
        QVERIFY(QFileInfo(dir.path() + QStringLiteral("/2000.CMP")).isDir()); // the folder stays
        QVERIFY(!QFile::exists(dir.path() + QStringLiteral("/BFR.TMP")));
    }

    void crashDuringRemovalKeepsOldIndex()
    {
        QTemporaryDir dir;
        const CompanyIndex idx(dir.path());
        idx.append(record(1000, QStringLiteral("One")));
        idx.append(record(2000, QStringLiteral("Two")));
        const QByteArray before = fileBytes(idx.indexPath());
        // The hook throws after the buffer file is written and before it replaces the index, so
        // the old index must remain byte for byte.
        CompanyIndex::beforeReplaceHook = [] { throw vb::Error(70); };
        QVERIFY_THROWS_EXCEPTION(vb::Error, idx.RemoveCompanyRecord(1000));
        // The hook is static and would also stop the removal below if it stayed set.
        CompanyIndex::beforeReplaceHook = nullptr;
        QCOMPARE(fileBytes(idx.indexPath()), before);
        QVERIFY(QFile::exists(dir.path() + QStringLiteral("/BFR.TMP")));
        // The next removal replaces the stale buffer instead of adding to it.
        idx.RemoveCompanyRecord(1000);
        // The leftover buffer already holds record Two. If the new removal added to it, Two would
        // be in the index twice.
        QCOMPARE(fileBytes(idx.indexPath()), before.mid(1624));
    }

    void rewriteKeepsOthers()
    {
        QTemporaryDir dir;
        const CompanyIndex idx(dir.path());
        idx.append(record(1000, QStringLiteral("One")));
        idx.append(record(2000, QStringLiteral("Two")));
        CompanyRecord r;
        const int at = idx.FindCompanyRecord(2000, true, &r);
        r.strCompPassword = QStringLiteral("*");
        // The position from FindCompanyRecord goes back unchanged, here 2. The password byte of
        // the second record is at 1624 + 1014 = 2638, and the same field of the first record must
        // stay blank.
        idx.rewrite(at, r);
        const QByteArray b = fileBytes(idx.indexPath());
        QCOMPARE(b.size(), 3248);
        QCOMPARE(b.mid(1624 + 1014, 1), QByteArray("*"));
        QCOMPARE(b.mid(1014, 1), QByteArray(" "));
    }
};

TEJORA_TEST(tst_CompanyIndex)
#include "tst_CompanyIndex.moc"

// Links that another user of a shared folder puts where the engine's files are. A link at a
// database's journal, between two transactions or before the database is opened, pointing at
// an empty file of the clerk's or at one whose first byte is 0 (neither reads as a journal to
// roll back), is replaced by a journal of the engine's own: the clerk's file keeps its bytes
// and its rights. A link in a database's own place is refused in words, however it is reached.

#include "DbTestBase.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

using db::Connection;
using db::DbError;

namespace {

// A file of the clerk's own outside the database's folder, readable by the clerk's group.
struct ClerksFile {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    const QByteArray bytes;
    bool made = false;

    explicit ClerksFile(const QByteArray& content)
        : bytes(content)
    {
        QFile f(path);
        made = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        f.close();
        made = made && ::chmod(QFile::encodeName(path).constData(), 0640) == 0;
    }
    QByteArray now() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    int mode() const
    {
        struct stat st;
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    }
};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}

class tst_EngineFileLinks : public QObject {
    Q_OBJECT

private slots:
    void journalLinkIsReplaced_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("reopened");
        const QByteArray zeroFirst = QByteArray(1, '\0') + QByteArray("the clerk's own notes\n").repeated(40);
        QTest::newRow("an empty file, between transactions") << QByteArray() << false;
        QTest::newRow("a file whose first byte is 0, between transactions") << zeroFirst << false;
        QTest::newRow("an empty file, before the database is opened") << QByteArray() << true;
        QTest::newRow("a file whose first byte is 0, before the database is opened") << zeroFirst << true;
    }
    void journalLinkIsReplaced()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, reopened);
        dbtest::Fixture fx;
        ClerksFile clerks(content);
        QVERIFY(clerks.made);
        const QString journal = fx.path + QStringLiteral("-journal");
        if (reopened)
            fx.conn->close();
        QVERIFY(QFile::link(clerks.path, journal));

        std::unique_ptr<Connection> again = reopened ? fx.second() : nullptr;
        Connection& c = reopened ? *again : *fx.conn;
        c.beginTrans();
        c.execute(QStringLiteral("UPDATE Party SET dblBalance = 5 WHERE numPartyID = 1"));
        // The journal of this transaction is the engine's own file in the link's place.
        QVERIFY(!QFileInfo(journal).isSymLink());
        QVERIFY(QFileInfo(journal).isFile());
        c.commitTrans();

        QCOMPARE(clerks.now(), clerks.bytes);
        QCOMPARE(clerks.mode(), 0640);
        QVERIFY(!QFileInfo::exists(journal) && !QFileInfo(journal).isSymLink());
        QCOMPARE(
            fx.second()->scalar(QStringLiteral("SELECT dblBalance FROM Party WHERE numPartyID = 1")).toDouble(), 5.0);
    }

    // The link points at a database of the clerk's own, or at nothing yet; opened, made or
    // attached through it, the engine would write the clerk's file or make one where it points.
    void linkInDatabasePlaceIsRefused_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("pointsAtFile");
        QTest::newRow("opened") << "open" << true;
        QTest::newRow("created") << "create" << true;
        QTest::newRow("created where the link points at nothing") << "create" << false;
        QTest::newRow("attached") << "attach" << true;
    }
    void linkInDatabasePlaceIsRefused()
    {
        QFETCH(QString, how);
        QFETCH(bool, pointsAtFile);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("notes.db"));
        if (pointsAtFile) {
            Connection clerks;
            clerks.create(target);
            clerks.execute(QStringLiteral("CREATE TABLE Notes (strText TEXT)"));
            clerks.execute(QStringLiteral("INSERT INTO Notes VALUES ('the clerk''s own notes')"));
        }
        const QByteArray before = readAll(target);
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("Data.mdb"));
        QVERIFY(QFile::link(target, link));

        QString said;
        try {
            if (how == QLatin1String("attach")) {
                dbtest::Fixture fx;
                fx.conn->execute(QStringLiteral("ATTACH DATABASE ? AS other"), { link });
                fx.conn->execute(QStringLiteral("CREATE TABLE other.Written (x)"));
            } else {
                Connection c;
                if (how == QLatin1String("open"))
                    c.open(link);
                else
                    c.create(link);
                c.execute(QStringLiteral("CREATE TABLE Written (x)"));
            }
            QFAIL("the link was followed");
        } catch (const DbError& e) {
            said = e.message;
        }
        if (how != QLatin1String("attach")) {
            QVERIFY2(said.contains(QStringLiteral("Data.mdb")), qPrintable(said));
            QVERIFY2(said.contains(QStringLiteral("(it is a link to another file)")), qPrintable(said));
        }
        QCOMPARE(readAll(target), before);
        QCOMPARE(QFileInfo::exists(target), pointsAtFile);
        QVERIFY(!QFileInfo::exists(target + QStringLiteral("-journal")));
        QVERIFY(QFileInfo(link).isSymLink());
    }
};

TEJORA_TEST(tst_EngineFileLinks)
#include "tst_EngineFileLinks.moc"

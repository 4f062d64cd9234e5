// Opening, keys, transactions, error kinds, the Jet functions and a crash mid-transaction.

#include "DbTestBase.h"
#include "platform/db/Recordset.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <atomic>
#include <thread>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using db::Connection;
using db::DbError;

namespace {

// Run as a child by crashMidTransaction: writes half a transaction, big enough to spill
// pages into the database file, then dies without committing.
struct CrashChild {
    // Runs before main in every start of this program, because crashChild is a namespace-scope
    // object. Without the environment variable it returns at once and the tests run as usual; with
    // it the process never reaches main.
    CrashChild()
    {
        const QByteArray path = qgetenv("TEJORA_DB_CRASH_CHILD");
        if (path.isEmpty())
            return;
        try {
            Connection c;
            c.open(QString::fromLocal8Bit(path));
            // With room for only 20 pages, SQLite has to write changed pages into the file before
            // any commit. That is what leaves a half-written database with a journal beside it.
            c.execute(QStringLiteral("PRAGMA cache_size = 20"));
            c.beginTrans();
            c.execute(QStringLiteral("UPDATE Party SET dblBalance = 999999 WHERE numPartyID = 1"));
            // 3000 rows of 400 characters make 1.2 million characters of text, more than the small
            // cache can keep back.
            const QString filler(400, QLatin1Char('x'));
            for (int i = 0; i < 3000; ++i)
                c.execute(QStringLiteral("INSERT INTO Party (strPartyName, strCity) VALUES (?, ?)"),
                    { QStringLiteral("Crash %1").arg(i), filler });
            std::fputs("HALF-WRITTEN\n", stdout);
            // The kill that follows would lose text still in the buffer, and the parent waits for
            // this mark as proof that the rows were written.
            std::fflush(stdout);
            // Killed outright, connection still open: no destructor, handler or exit code runs.
            ::kill(::getpid(), SIGKILL);
        } catch (...) {
        }
        // Reached when a step above threw. It is an ordinary exit, so the parent's check for a
        // crash fails, and it keeps the child from going on into the tests.
        std::_Exit(3);
    }
};
// Its constructor does the work; nothing else uses the object.
const CrashChild crashChild;

}

// Most tests build their own Fixture, so each starts from the same four parties and five bills and
// none depends on another. A second connection to the same file plays the other user, and errors
// are judged by DbError's kind and message.
class tst_Connection : public QObject {
    Q_OBJECT

private slots:
    void missingFileIsAnErrorAndNotCreated()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("NoSuch.mdb"));
        Connection c;
        try {
            c.open(path);
            QFAIL("opened a missing file");
        } catch (const DbError &e) {
            QCOMPARE(e.kind, DbError::Other);
            QVERIFY2(e.message.contains(QStringLiteral("NoSuch.mdb")), qPrintable(e.message));
        }
        // A failed open must leave no new file behind and the connection closed.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(c.state(), 0);
    }

    void notADatabaseIsAClearError()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Data.mdb"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One block of the letter z has no valid database header, so opening must fail with a
        // message that names the file.
        f.write(QByteArray(4096, 'z'));
        f.close();
        Connection c;
        try {
            c.open(path);
            QFAIL("opened a file that is no database");
        } catch (const DbError &e) {
            QVERIFY2(e.message.contains(QStringLiteral("Data.mdb")), qPrintable(e.message));
        }
        QCOMPARE(c.state(), 0);
    }

    void createRefusesAnExistingFile()
    {
        dbtest::Fixture fx;
        Connection c;
        // The fixture has already created this file, and create must refuse it instead of
        // overwriting its data.
        QVERIFY_THROWS_EXCEPTION(DbError, c.create(fx.path));
    }

    void encryptedFileNeedsItsPassword()
    {
        dbtest::Fixture fx(QStringLiteral("s3cret pass"));
        // Closed first, so that the bytes read below are those of a finished file.
        fx.conn->close();

        QFile raw(fx.path);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        // An unencrypted SQLite file starts with this text. Its absence, and that of a party name
        // from the sample rows, shows that both header and content are encrypted.
        QVERIFY(!bytes.contains("SQLite format 3"));
        QVERIFY(!bytes.contains("Ram Lal"));

        // No password at all must fail in the same clear way as a wrong one.
        for (const QString &wrong : { QString(), QStringLiteral("wrong") }) {
            Connection c;
            try {
                c.open(fx.path, wrong);
                QFAIL("opened an encrypted file with a wrong password");
            } catch (const DbError &e) {
                QVERIFY2(e.message.contains(fx.path) || e.message.contains(QStringLiteral("Data.mdb")), qPrintable(e.message));
                QVERIFY2(e.message.contains(QStringLiteral("password")), qPrintable(e.message));
                QVERIFY(!e.message.contains(QStringLiteral("s3cret")));
            }
            QCOMPARE(c.state(), 0);
        }
        Connection ok;
        ok.open(fx.path, QStringLiteral("s3cret pass"));
        QCOMPARE(ok.scalar(QStringLiteral("SELECT strPartyName FROM Party WHERE numPartyID = 2")).toString(), QStringLiteral("O'Brien"));
    }

    // Another user's commit holds the file for a moment: opening waits for it instead of
    // failing at once with "database is locked" (the key is applied first, then the wait).
    void openWaitsForAnotherUsersCommit_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << QString();
        QTest::newRow("keyed") << QStringLiteral("s3cret pass");
    }
    void openWaitsForAnotherUsersCommit()
    {
        QFETCH(QString, password);
        dbtest::Fixture fx(password);
        // An exclusive transaction in journal mode "delete" shuts out readers as well as writers,
        // so the opener really has to wait.
        fx.conn->execute(QStringLiteral("BEGIN EXCLUSIVE"));
        fx.conn->execute(QStringLiteral("UPDATE Party SET dblBalance = 1 WHERE numPartyID = 1"));
        // Atomic because this thread reads it while the opener may be writing it. The failure text
        // and the balance are read only after join, so they can be plain variables.
        std::atomic<bool> done { false };
        QString failure;
        int seenBalance = -1;
        std::thread opener([&] {
            // An exception that left the thread function would end the whole program, so a
            // database error is kept as text and checked later.
            try {
                Connection c;
                c.open(fx.path, password);
                seenBalance = c.scalar(QStringLiteral("SELECT dblBalance FROM Party WHERE numPartyID = 1")).toInt();
            } catch (const DbError& e) {
                failure = e.message;
            }
            done = true;
        });
        QTest::qWait(400);
        // Has to be taken before the commit: it tells whether the opener got through while the
        // file was still held.
        const bool doneWhileHeld = done;
        fx.conn->execute(QStringLiteral("COMMIT"));
        // Joined ahead of the checks, because a failing check returns from the test and destroying
        // a thread that is still joinable ends the program.
        opener.join();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(!doneWhileHeld);
        // Seeing 1 and not the sample's 100 shows that the read came after the commit.
        QCOMPARE(seenBalance, 1);
    }

    void pragmasAreSet()
    {
        dbtest::Fixture fx;
        auto c = fx.second();
        // SQLite sets foreign key checking per connection, so it is asked of a second connection
        // and not of the one that created the file.
        QCOMPARE(c->scalar(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
        QCOMPARE(c->scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("delete"));
    }

    void executeBindsAndCountsRows()
    {
        dbtest::Fixture fx;
        // The quote and the SQL in the new city must be stored as plain text. "agra" finds both
        // Agra parties, Ram Lal and Shyam, because the column ignores case.
        const qint64 n = fx.conn->execute(QStringLiteral("UPDATE Party SET strCity = ? WHERE strCity = ?"),
            { QStringLiteral("Agra'; DROP TABLE Party; --"), QStringLiteral("agra") });
        QCOMPARE(n, qint64(2));
        QCOMPARE(fx.conn->scalar(QStringLiteral("SELECT COUNT(*) FROM Party WHERE strCity LIKE 'Agra''%'")).toInt(), 2);
        // A named parameter takes its value by place in the list. No bill has number 99, which
        // gives 0 rows and no error.
        QCOMPARE(fx.conn->execute(QStringLiteral("DELETE FROM Bill WHERE numBillNo = :no"), { 99 }), qint64(0));
    }

    void commitRaisesCounterRollbackDoesNot()
    {
        dbtest::Fixture fx;
        Connection &c = *fx.conn;
        QSignalSpy spy(&c, &Connection::commitComplete);
        QCOMPARE(c.changeCounter(), 0);

        c.beginTrans();
        c.execute(QStringLiteral("UPDATE Party SET dblBalance = 1 WHERE numPartyID = 1"));
        c.commitTrans();
        QCOMPARE(c.changeCounter(), 1);
        QCOMPARE(spy.count(), 1);

        c.beginTrans();
        c.execute(QStringLiteral("UPDATE Party SET dblBalance = 2 WHERE numPartyID = 1"));
        // A rollback neither counts nor signals, and the balance is again the committed 1.
        c.rollbackTrans();
        QCOMPARE(c.changeCounter(), 1);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(c.scalar(QStringLiteral("SELECT dblBalance FROM Party WHERE numPartyID = 1")).toDouble(), 1.0);

        // Writes outside a transaction do not count; the hand-made bump does.
        c.execute(QStringLiteral("UPDATE Party SET dblBalance = 3 WHERE numPartyID = 1"));
        QCOMPARE(c.changeCounter(), 1);
        // Raises the counter without a commitComplete signal: the counter reaches 2 while the spy
        // stays at 1.
        c.bumpChangeCounter();
        QCOMPARE(c.changeCounter(), 2);
        QCOMPARE(spy.count(), 1);

        // A commit with no open transaction is an error.
        QVERIFY_THROWS_EXCEPTION(DbError, c.commitTrans());
        c.beginTrans();
        // Transactions do not nest. The refused second begin leaves the first one open, so the
        // rollback after it still works.
        QVERIFY_THROWS_EXCEPTION(DbError, c.beginTrans());
        c.rollbackTrans();
    }

    void errorKinds_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("kind");
        // Differs from the stored 'Ram Lal' only in case, which the NOCASE column treats as a
        // duplicate.
        QTest::newRow("duplicate unique") << "INSERT INTO Party (strPartyName) VALUES ('ram lal')" << int(DbError::DuplicateKey);
        QTest::newRow("duplicate primary key") << "INSERT INTO Bill (numBillNo, numPartyID, datDate) VALUES (1, 1, '2024-01-01')"
                                               << int(DbError::DuplicateKey);
        // SQLite reports one and the same foreign key failure for both directions. Removing or
        // renumbering a party that has bills must come out as RelatedRecords, and a bill for an
        // unknown party as MissingRelated.
        QTest::newRow("delete referenced") << "DELETE FROM Party WHERE numPartyID = 1" << int(DbError::RelatedRecords);
        QTest::newRow("refer to nothing") << "INSERT INTO Bill (numBillNo, numPartyID, datDate) VALUES (9, 77, '2024-01-01')"
                                          << int(DbError::MissingRelated);
        QTest::newRow("changed to refer to nothing") << "UPDATE Bill SET numPartyID = 77 WHERE numBillNo = 2"
                                                     << int(DbError::MissingRelated);
        QTest::newRow("key changed under its rows") << "UPDATE Party SET numPartyID = 99 WHERE numPartyID = 1"
                                                    << int(DbError::RelatedRecords);
        QTest::newRow("not null") << "INSERT INTO Bill (numBillNo, numPartyID) VALUES (9, 1)" << int(DbError::RequiredValueMissing);
        QTest::newRow("syntax") << "SELEC * FROM Party" << int(DbError::Other);
        QTest::newRow("no such table") << "SELECT * FROM Nothing" << int(DbError::Other);
    }

    void errorKinds()
    {
        QFETCH(QString, sql);
        QFETCH(int, kind);
        dbtest::Fixture fx;
        try {
            fx.conn->execute(sql);
            QFAIL("no error");
        } catch (const DbError &e) {
            // Names are compared instead of numbers, so a failure prints readable kinds.
            QCOMPARE(DbError::kindName(e.kind), DbError::kindName(DbError::Kind(kind)));
            QVERIFY(!e.message.isEmpty());
        }
    }

    // A write that names a record which is not stored (another user removed the party) says
    // which table and key are missing, by the statement run or a recordset's write, inside a
    // transaction or not; nothing of the refused write stays, and the transaction goes on.
    void missingRelatedRecordIsNamed_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("inTransaction");
        QTest::newRow("insert") << "insert" << false;
        QTest::newRow("insert in a transaction") << "insert" << true;
        QTest::newRow("update in a transaction") << "update" << true;
        QTest::newRow("recordset in a transaction") << "recordset" << true;
    }
    void missingRelatedRecordIsNamed()
    {
        QFETCH(QString, how);
        QFETCH(bool, inTransaction);
        dbtest::Fixture fx;
        // Another user removes Mohan, who has no bills.
        fx.second()->execute(QStringLiteral("DELETE FROM Party WHERE strPartyName = 'Mohan'"));
        // Begun after the other user's delete, so that delete is not blocked and the missing party
        // is already gone for this connection.
        if (inTransaction)
            fx.conn->beginTrans();
        // A good write before the refused one. It must survive: bill 5 goes from 10 to 11.
        fx.conn->execute(QStringLiteral("UPDATE Bill SET dblAmount = 11 WHERE numBillNo = 5"));
        // Declared outside the try block because its pending row has to be cancelled after the
        // error.
        db::Recordset rs;
        try {
            if (how == QLatin1String("insert")) {
                fx.conn->execute(QStringLiteral("INSERT INTO Bill (numBillNo, numPartyID, datDate) VALUES (?, ?, ?)"),
                    { 9, 4, QStringLiteral("2024-08-01") });
            } else if (how == QLatin1String("update")) {
                fx.conn->execute(QStringLiteral("UPDATE Bill SET numPartyID = 4 WHERE numBillNo = 2"));
            } else {
                rs.open(QStringLiteral("Bill"), fx.conn.get());
                rs.addNew();
                rs.setValue(QStringLiteral("numBillNo"), 9);
                rs.setValue(QStringLiteral("numPartyID"), 4);
                rs.setValue(QStringLiteral("datDate"), QDate(2024, 8, 1));
                rs.update();
            }
            QFAIL("a bill of a party not stored was written");
        } catch (const DbError &e) {
            QCOMPARE(DbError::kindName(e.kind), QStringLiteral("MissingRelated"));
            QCOMPARE(e.relatedTable, QStringLiteral("Party"));
            // 4 is the key that Mohan had, reported as text.
            QCOMPARE(e.relatedKey, QStringLiteral("4"));
        }
        // The refused row is still being added in the recordset and is given up here, so that it
        // is not written later.
        if (how == QLatin1String("recordset"))
            rs.cancelUpdate();
        // The refusal must neither end a transaction that was open nor leave one open that was not
        // there before.
        QCOMPARE(fx.conn->inTransaction(), inTransaction);
        // Were this left on, later foreign key errors in the transaction would not show until the
        // commit.
        QCOMPARE(fx.conn->scalar(QStringLiteral("PRAGMA defer_foreign_keys")).toInt(), 0);
        // Shows that the connection can still write. The bill has no amount, so it ends the list
        // below as "8:3:" with nothing after the colon.
        fx.conn->execute(
            QStringLiteral("INSERT INTO Bill (numBillNo, numPartyID, datDate) VALUES (8, 3, '2024-08-02')"));
        if (inTransaction)
            fx.conn->commitTrans();
        // The bills as they stand: the refused one absent, bill 2 still Delhi's, both writes kept.
        QCOMPARE(fx.conn
                     ->scalar(QStringLiteral("SELECT group_concat(numBillNo || ':' || numPartyID || ':' || "
                                             "ifnull(dblAmount, ''), ' ') FROM (SELECT * FROM Bill ORDER BY 1)"))
                     .toString(),
            QStringLiteral("1:1:1000.0 2:2:250.25 3:1:500.0 4:3:75.0 5:1:11.0 8:3:"));
        // A delete of a party still named by bills stays a related-records refusal.
        try {
            fx.conn->execute(QStringLiteral("DELETE FROM Party WHERE numPartyID = 1"));
            QFAIL("a party with bills was deleted");
        } catch (const DbError &e) {
            QCOMPARE(DbError::kindName(e.kind), QStringLiteral("RelatedRecords"));
        }
    }

    void crashMidTransactionLeavesDatabaseConsistent()
    {
        dbtest::Fixture fx;
        // The child must be the only one using the file when it dies.
        fx.conn->close();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // This variable is what turns the next start of the same program into the crashing child.
        env.insert(QStringLiteral("TEJORA_DB_CRASH_CHILD"), fx.path);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("-silent") });
        QVERIFY(child.waitForFinished(120000));
        QVERIFY2(child.readAllStandardOutput().contains("HALF-WRITTEN"), "child did not reach the middle of its transaction");
        // Tells death by a signal from the child's own exit with 3, which would mean that it
        // failed before the kill.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // Without a journal there would be nothing to roll back, and the checks below would pass
        // without proving recovery.
        QVERIFY2(QFile::exists(fx.path + QStringLiteral("-journal")), "no hot journal left behind");

        Connection c;
        // SQLite finds the left-over journal and undoes the half-written pages before it reads.
        c.open(fx.path);
        QCOMPARE(c.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        // None of the 3000 added rows may remain, only the four sample parties; the balance is
        // again 100.5 and not 999999.
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM Party")).toInt(), 4);
        QCOMPARE(c.scalar(QStringLiteral("SELECT dblBalance FROM Party WHERE numPartyID = 1")).toDouble(), 100.5);
        c.execute(QStringLiteral("INSERT INTO Party (strPartyName) VALUES ('After crash')"));
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM Party")).toInt(), 5);
    }

    void tempTableShadowsSharedOne()
    {
        dbtest::Fixture fx;
        // An ordinary table of the same name in the file, which both users could see.
        fx.conn->execute(QStringLiteral("CREATE TABLE Ac_Temp_TB (strLedgerName TEXT COLLATE NOCASE, Dr REAL)"));
        auto other = fx.second();
        fx.conn->createTempTable(QStringLiteral("Ac_Temp_TB"), QStringLiteral("strLedgerName TEXT COLLATE NOCASE, Dr REAL"));
        // The column list may come with or without its own parentheses.
        other->createTempTable(QStringLiteral("Ac_Temp_TB"), QStringLiteral("(strLedgerName TEXT COLLATE NOCASE, Dr REAL)"));
        fx.conn->execute(QStringLiteral("INSERT INTO Ac_Temp_TB VALUES ('Cash', 10)"));
        other->execute(QStringLiteral("INSERT INTO Ac_Temp_TB VALUES ('Bank', 20)"));
        other->execute(QStringLiteral("INSERT INTO Ac_Temp_TB VALUES ('Bank', 30)"));
        // A bare table name finds the temp table first, so each connection counts only its own
        // rows, 1 and 2, and the shared table in main stays empty.
        QCOMPARE(fx.conn->scalar(QStringLiteral("SELECT COUNT(*) FROM Ac_Temp_TB")).toInt(), 1);
        QCOMPARE(other->scalar(QStringLiteral("SELECT COUNT(*) FROM Ac_Temp_TB")).toInt(), 2);
        QCOMPARE(fx.conn->scalar(QStringLiteral("SELECT COUNT(*) FROM main.Ac_Temp_TB")).toInt(), 0);
        // Refilling replaces the earlier temp table.
        fx.conn->createTempTable(QStringLiteral("Ac_Temp_TB"), QStringLiteral("strLedgerName TEXT, Dr REAL"));
        QCOMPARE(fx.conn->scalar(QStringLiteral("SELECT COUNT(*) FROM Ac_Temp_TB")).toInt(), 0);
    }

    void identifiersAreChecked()
    {
        // The match ignores case, and the answer is the spelling in the list, quoted: "strcity"
        // becomes "strCity".
        QCOMPARE(Connection::checkedIdentifier(QStringLiteral("strcity"), { QStringLiteral("strPartyName"), QStringLiteral("strCity") }),
            QStringLiteral("\"strCity\""));
        QVERIFY_THROWS_EXCEPTION(DbError, Connection::checkedIdentifier(QStringLiteral("x; DROP"), { QStringLiteral("strCity") }));
        // Refused are a quote, an empty name, a leading digit, a line end, a semicolon and a
        // hyphen.
        for (const char* bad : { "a\"b", "", "1abc", "abc\n", "a;b", "a-b" })
            QVERIFY_THROWS_EXCEPTION(DbError, Connection::quoteIdentifier(QString::fromLatin1(bad)));
        // An underscore in front, blanks inside and digits after the start are allowed.
        QCOMPARE(Connection::quoteIdentifier(QStringLiteral("_Sale Rate2")), QStringLiteral("\"_Sale Rate2\""));
        // Underscore and percent are wildcards in LIKE. The backslash makes them plain characters
        // only where the statement names it with ESCAPE.
        QCOMPARE(Connection::escapeLike(QStringLiteral("Menu_1%")), QStringLiteral("Menu\\_1\\%"));
    }

    void closeClosesRecordsets()
    {
        dbtest::Fixture fx;
        db::Recordset rs;
        rs.open(QStringLiteral("Party"), fx.conn.get());
        QCOMPARE(rs.state(), 1);
        // Closing the connection must also close a recordset still open on it, so that none goes
        // on using a closed database.
        fx.conn->close();
        QCOMPARE(rs.state(), 0);
        QCOMPARE(fx.conn->state(), 0);
    }

    void jetFunctions_data()
    {
        QTest::addColumn<QString>("expr");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("val text") << "VAL('1500.00 Dr')" << QVariant(1500);
        // VAL stops at the first character that cannot belong to a number, so the grouping comma
        // leaves 1 and not 1500.
        QTest::newRow("val grouping") << "VAL('1,500.00')" << QVariant(1);
        QTest::newRow("val null") << "VAL(NULL)" << QVariant(0);
        QTest::newRow("val number") << "VAL(2.5)" << QVariant(2.5);
        QTest::newRow("format month") << "FORMAT('2024-04-10', 'mmmm')" << QVariant(QStringLiteral("April"));
        QTest::newRow("format month yy") << "FORMAT('2024-04-10', 'mmmm yy')" << QVariant(QStringLiteral("April 24"));
        QTest::newRow("format 0000") << "FORMAT(7, '0000')" << QVariant(QStringLiteral("0007"));
        QTest::newRow("format fixed") << "FORMAT(2.5, 'Fixed')" << QVariant(QStringLiteral("2.50"));
        // The third section of the format is for zero and holds one blank, so 0 shows as a blank.
        QTest::newRow("format zero section") << "FORMAT(0, '0.00;; ')" << QVariant(QStringLiteral(" "));
        QTest::newRow("iif true") << "IIF(1 > 0, 'a', 'b')" << QVariant(QStringLiteral("a"));
        // A null condition counts as false.
        QTest::newRow("iif null") << "IIF(NULL, 'a', 'b')" << QVariant(QStringLiteral("b"));
        QTest::newRow("iif -1") << "IIF(-1, 'a', 'b')" << QVariant(QStringLiteral("a"));
        QTest::newRow("year") << "YEAR('2024-04-10')" << QVariant(2024);
        QTest::newRow("month") << "MONTH('2024-04-10 10:20:00')" << QVariant(4);
        QTest::newRow("day") << "DAY('2024-04-10')" << QVariant(10);
        QTest::newRow("year of no date") << "YEAR('abc')" << QVariant();
        // 2024 is a leap year: 28 February, 29 February and 1 March make three days.
        QTest::newRow("datediff") << "DATEDIFF('d', '2024-02-27', '2024-03-01')" << QVariant(3);
        // February has no 31st, so the result falls back to the last day of the month.
        QTest::newRow("dateadd month end") << "DATEADD('m', 1, '2024-01-31')" << QVariant(QStringLiteral("2024-02-29"));
        QTest::newRow("dateadd day") << "DATEADD('d', -1, '2024-03-01')" << QVariant(QStringLiteral("2024-02-29"));
        QTest::newRow("nz null") << "NZ(NULL, 5)" << QVariant(5);
        QTest::newRow("nz value") << "NZ('x', 5)" << QVariant(QStringLiteral("x"));
        QTest::newRow("mid") << "MID('Kiln', 2, 2)" << QVariant(QStringLiteral("il"));
        QTest::newRow("mid to end") << "MID('Kiln', 2)" << QVariant(QStringLiteral("iln"));
        // With a start position INSTR ignores case and finds "kiln" at 7. With two arguments it
        // keeps SQLite's own rule, where case matters, and gives 0.
        QTest::newRow("instr jet") << "INSTR(1, 'Brick Kiln', 'kiln')" << QVariant(7);
        QTest::newRow("instr sqlite") << "INSTR('Brick Kiln', 'kiln')" << QVariant(0);
        // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        QTest::newRow("clng half even") << "CLNG(2.5)" << QVariant(2);
        QTest::newRow("clng half even up") << "CLNG(3.5)" << QVariant(4);
        QTest::newRow("cdbl") << "CDBL('12.5')" << QVariant(12.5);
        // INT rounds down and not towards zero, so -2.5 gives -3.
        QTest::newRow("int floor") << "INT(-2.5)" << QVariant(-3);
        QTest::newRow("substr left") << "substr('Menu_1', 1, 4)" << QVariant(QStringLiteral("Menu"));
        QTest::newRow("trim") << "TRIM('  a  ')" << QVariant(QStringLiteral("a"));
    }

    void jetFunctions()
    {
        QFETCH(QString, expr);
        QFETCH(QVariant, expected);
        dbtest::Fixture fx;
        const QVariant v = fx.conn->scalar(QStringLiteral("SELECT ") + expr);
        // Null is tested first, because as a number it would turn into 0 and pass for a real zero.
        if (expected.isNull()) {
            QVERIFY2(v.isNull(), qPrintable(v.toString()));
        } else if (expected.typeId() == QMetaType::QString) {
            QCOMPARE(v.toString(), expected.toString());
        } else {
            // Numbers are compared as doubles, so it does not matter whether the function gave an
            // integer or a real.
            QCOMPARE(v.toDouble(), expected.toDouble());
        }
    }

    void firstAggregateAndUpperCode()
    {
        dbtest::Fixture fx;
        // FIRST takes the first row that it is handed, so the inner select sets the order. Party 1
        // has bills 1, 3 and 5 with 1000, 500 and 10, which gives 1000.
        const auto rows = fx.conn->rows(QStringLiteral(
            "SELECT numPartyID, FIRST(dblAmount) FROM (SELECT * FROM Bill ORDER BY numBillNo) GROUP BY numPartyID ORDER BY numPartyID"));
        // Mohan has no bills, so three of the four parties appear.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).at(1).toDouble(), 1000.0);
        fx.conn->execute(QStringLiteral("CREATE TABLE L (s TEXT)"));
        for (const char *s : { "b", "a", "_x", "B", "Z" })
            fx.conn->execute(QStringLiteral("INSERT INTO L VALUES (?)"), { QString::fromLatin1(s) });
        // "b" and "B" are equal under UPPERCODE. The second sort key then compares them by plain
        // character code, which puts "B" first.
        QStringList order;
        for (const auto &r : fx.conn->rows(QStringLiteral("SELECT s FROM L ORDER BY s COLLATE UPPERCODE, s")))
            order.append(r.at(0).toString());
        // Upper-cased by character code: letters before "_" (0x5F comes after "Z").
        QCOMPARE(order, QStringList({ "a", "B", "b", "Z", "_x" }));
    }
};

TEJORA_TEST(tst_Connection)
#include "tst_Connection.moc"

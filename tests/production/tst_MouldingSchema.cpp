// The moulding tables and their look-up queries against a database made from the real schema.
#include "tests/production/ProductionFixture.h"
#include "tests/support/TestMain.h"

#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/DbError.h"
#include "platform/db/QueryCatalog.h"

#include <QtTest>

// Runs the moulding look-up queries and the table keys against a real database that is built new
// for each test. The tests fill it through the fixture, then read it back through objADO, through
// a Recordset on the fixture's own connection, or as single values. init creates the database with
// its locations, pathers and ledgers, and cleanup drops it, so no test sees another's rows. The
// expected lists below depend on exactly the names that init stores.
class tst_MouldingSchema : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;

private slots:
    void init()
    {
        f = std::make_unique<ProductionFixture>();
        f->addLocation(QStringLiteral("Bhatta Road"));
        // The small b matters: by plain character code "Bhatta Road" would come first, but
        // upper-cased it sorts after "BHATTA NORTH".
        f->addLocation(QStringLiteral("bhatta north"));
        // A location of another kind, which neither location list may show.
        f->addLocation(QStringLiteral("Yard"), QStringLiteral("Stock"));
        f->addPather(QStringLiteral("Ramu"), QStringLiteral("RM"), QStringLiteral("Agent A"), 250, 1000, 300, 1000);
        // No nick name here, so amar appears once in PathaiPathers where Ramu appears twice.
        f->addPather(QStringLiteral("amar"), QString(), QStringLiteral("Agent B"), 240, 1000, 0, 0);
        f->addLedger(QStringLiteral("Driver One"), QStringLiteral("Driver"), 9000);
        f->addLedger(QStringLiteral("Cash"), QStringLiteral("Cash-in-hand"));
    }
    void cleanup() { f.reset(); }

    void lookupLists_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("locations") << "PathaiLocations" << QStringList { "bhatta north", "Bhatta Road" };
        QTest::newRow("waste locations") << "KharabaLocations" << QStringList { "bhatta north", "Bhatta Road" };
        // Every pather under his ledger name, a nick-named one also as "nick-ledger"; order is by
        // upper-cased character code.
        QTest::newRow("pathers") << "PathaiPathers" << QStringList { "amar", "Ramu", "RM-Ramu" };
        // One row for each pather here: the nick name where there is one, else the ledger name.
        QTest::newRow("pather list") << "PatherList" << QStringList { "amar", "RM" };
        QTest::newRow("employees") << "AbsentEmployees" << QStringList { "Driver One" };
    }
    void lookupLists()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, shown);
        // The name is pasted into the SQL below, so a query missing from the catalog is told apart
        // from one with wrong rows.
        QVERIFY(db::QueryCatalog::contains(query));
        auto rst = objADO->MakeRecordSet(QStringLiteral("SELECT * FROM ") + query, clsADO::CursorType::ForwardOnly,
            clsADO::LockType::Optimistic, db::Command::Text);
        QStringList got;
        for (; !rst->eof(); rst->moveNext())
            got << rst->value(0).toString();
        QCOMPARE(got, shown);
    }

    void patherRowsCarryTheLedger()
    {
        // Columns are read by position, so this test also pins the column order of PathaiPathers.
        auto rst = objADO->MakeRecordSet(QStringLiteral("SELECT * FROM PathaiPathers WHERE strNickName = 'RM-Ramu'"));
        QCOMPARE(rst->recordCount(), 1);
        QCOMPARE(rst->value(1).toString(), QStringLiteral("Ramu"));
        QCOMPARE(rst->value(2).toDouble(), 250.0);
        QCOMPARE(rst->value(6).toString(), QStringLiteral("Agent A"));
    }

    void agentSumsLeaveOutTheVoucherOnScreen()
    {
        const QDate day(2026, 12, 16);
        f->addVoucher(1, day, QStringLiteral("Bhatta Road"), { { "Ramu", 1000, 10 }, { "amar", 500, 0 } });
        // Voucher 2 is the one on screen. Counted in, it would raise Agent A from 1000 and 10 to
        // 1200 and 15.
        f->addVoucher(2, day, QStringLiteral("Bhatta Road"), { { "Ramu", 200, 5 }, { "Nobody", 99, 99 } });
        f->addVoucher(3, day.addDays(1), QStringLiteral("Bhatta Road"), { { "Ramu", 7, 7 } });
        db::Recordset rst;
        rst.open(QStringLiteral("PathaiAgentSums"), &f->connection(), 0, 3, 8, { 2, day });
        // Sorted by agent so that Agent A is surely the first row and Agent B the second.
        rst.setSort(QStringLiteral("strContracterName"));
        QCOMPARE(rst.recordCount(), 2);
        QCOMPARE(rst.value(0).toString(), QStringLiteral("Agent A"));
        QCOMPARE(rst.value(1).toDouble(), 1000.0);
        QCOMPARE(rst.value(2).toDouble(), 10.0);
        rst.moveNext();
        QCOMPARE(rst.value(1).toDouble(), 500.0);
    }

    void linesFollowTheirVoucher()
    {
        f->addVoucher(5, QDate(2026, 12, 1), QStringLiteral("Bhatta Road"), { { "Ramu", 1, 0 }, { "amar", 2, 0 } });
        f->execute(QStringLiteral("UPDATE Pathai_Master SET numID = 6 WHERE numID = 5"));
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM PathaiDetails WHERE numID = 6")).toInt(), 2);
        f->execute(QStringLiteral("DELETE FROM Pathai_Master WHERE numID = 6"));
        // Counts the whole table, so a line left behind under the old number 5 would fail the test
        // too.
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM PathaiDetails")).toInt(), 0);
    }

    void keysRefuseDuplicates_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // Nothing to store first: the test itself has already stored voucher 1.
        QTest::newRow("voucher number") << ""
                                        << "INSERT INTO Pathai_Master (numID) VALUES (1)";
        QTest::newRow("line number") << "INSERT INTO PathaiDetails (numID, numSrNo) VALUES (1, 1)"
                                     << "INSERT INTO PathaiDetails (numID, numSrNo) VALUES (1, 1)";
        QTest::newRow("waste number") << "INSERT INTO Kharaba (numKharabaVno) VALUES (3)"
                                      << "INSERT INTO Kharaba (numKharabaVno) VALUES (3)";
        // The second row has another voucher number and another letter case, so it is the day and
        // the name, compared without case, that must clash.
        QTest::newRow("absent twice a day")
            << "INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName) VALUES (1, '2026-12-01', 'Driver One')"
            << "INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName) VALUES (2, '2026-12-01', 'driver one')";
    }
    void keysRefuseDuplicates()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        f->execute(QStringLiteral("INSERT INTO Pathai_Master (numID) VALUES (1)"));
        if (!first.isEmpty())
            f->execute(first);
        try {
            f->execute(second);
            QFAIL("a duplicate was stored");
        } catch (const db::DbError& e) {
            // The kind is checked because a mistyped statement would throw as well.
            QCOMPARE(e.kind, db::DbError::DuplicateKey);
        }
    }
};

TEJORA_TEST(tst_MouldingSchema)
#include "tst_MouldingSchema.moc"

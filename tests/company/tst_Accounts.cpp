// The accounting engine's names and its opening of ledgers.
#include "CompanyEnv.h"

#include "accounts/clsAccounts.h"
#include "platform/db/DbError.h"
#include "platform/runtime/VbError.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>

// Checks the name lookups of clsAccounts by index, then OpenAccount's refusals, inserts, reuse of
// a known ledger and rollback. The database tests each make a CompanyEnv of their own, take the
// shared record, change just the fields under test, and compare the tables with what the
// AccountOpened signal reported. The signal's first argument carries the outcome: 2 for a ledger
// added, 0 for one already there, 1 for a failed write. A refused record sends no signal.
class tst_Accounts : public QObject {
    Q_OBJECT

    static LedgerRecord record(const QString& name)
    {
        // Name, date and group are enough for OpenAccount to accept it, so a refusal in a test
        // comes from what that test changed. Index 19 is stored as the group "Sundry Debtors",
        // which addedWithItsDetails relies on.
        LedgerRecord r;
        r.datDate = QDate(2024, 4, 1);
        r.strLedgerName = name;
        r.numGroupIndex = 19;
        return r;
    }

private slots:
    // Qt Test calls this after each test function and each data row, also when a failed check
    // returned early, so the absolute row counts below start from an empty company.
    void cleanup() { CompanyEnv::reset(); }

    void names()
    {
        // Both ends of the list are pinned: 0 and 23 are named, while 24 and -1 give an empty
        // string instead of an error.
        QCOMPARE(clsAccounts::GetGroupName(0), QStringLiteral("Branchs and Divisions"));
        QCOMPARE(clsAccounts::GetGroupName(23), QStringLiteral("Pather"));
        QCOMPARE(clsAccounts::GetGroupName(11), QStringLiteral("Loans and Advances (Assets)"));
        QCOMPARE(clsAccounts::GetGroupName(24), QString());
        QCOMPARE(clsAccounts::GetGroupName(-1), QString());
        // Index 1 is empty although 2 to 4 are named, so an empty result does not mark the end of
        // this list.
        QCOMPARE(clsAccounts::GetReservedAccounts(0), QStringLiteral("Cash"));
        QCOMPARE(clsAccounts::GetReservedAccounts(1), QString());
        QCOMPARE(clsAccounts::GetReservedAccounts(2), QStringLiteral("Expenses - Carriage Outward"));
        QCOMPARE(clsAccounts::GetReservedAccounts(3), QStringLiteral("Expenses - Carriage Inward"));
        QCOMPARE(clsAccounts::GetReservedAccounts(4), QStringLiteral("Discount"));
        QCOMPARE(clsAccounts::GetReservedAccounts(5), QString());
    }

    void refusedRecords_data()
    {
        // The hexadecimal numbers do not fit a positive int, so the cast makes them negative:
        // 0x8003FFFF becomes -2147221505, one below 0x80040000. The last two rows share one
        // number, so only the description tells them apart.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::newRow("no name") << "name" << int(0x8003FFFF) << "Ledger Name missing.";
        QTest::newRow("no date") << "date" << int(0x8003FFFE) << "Date missing.";
        QTest::newRow("tax without rate") << "rate" << int(0x8003FFFD) << "Tax Rate Missing.";
        QTest::newRow("rate without description") << "description" << int(0x8003FFFC) << "Tax Description Missing.";
        QTest::newRow("tax without ledger") << "goesTo" << int(0x8003FFFB) << "TaxEntryGoesTo missing";
        QTest::newRow("balance without side") << "drcr" << int(0x8003FFFA) << "DrCr missing.";
        // Kept: the balances read a side other than Dr or Cr differently (some as Dr, some as Cr).
        QTest::newRow("side neither Dr nor Cr") << "side" << int(0x8003FFFA) << "DrCr must be Dr or Cr.";
    }
    void refusedRecords()
    {
        // The fault word picks the one thing spoilt in a record that would otherwise be accepted.
        QFETCH(QString, fault);
        QFETCH(int, number);
        QFETCH(QString, description);
        CompanyEnv env;
        LedgerRecord r = record(QStringLiteral("Party"));
        if (fault == QLatin1String("name"))
            r.strLedgerName.clear();
        if (fault == QLatin1String("date"))
            r.datDate = QDate();
        // This case and the next two each fill two of the three tax fields and leave out the
        // third, which is the one the error must name. A record with none of the three is
        // accepted.
        if (fault == QLatin1String("rate")) {
            r.strTaxDescription = QStringLiteral("VAT");
            r.strTaxEntryGoesTo = QStringLiteral("VAT on Sale A/c");
        }
        if (fault == QLatin1String("description")) {
            r.numTaxRate = 18;
            r.strTaxEntryGoesTo = QStringLiteral("VAT on Sale A/c");
        }
        if (fault == QLatin1String("goesTo")) {
            r.numTaxRate = 18;
            r.strTaxDescription = QStringLiteral("VAT");
        }
        // A balance other than zero needs a side; the amount is set here and the side left unset.
        if (fault == QLatin1String("drcr"))
            r.numOpeningBalance = 10;
        if (fault == QLatin1String("side")) {
            r.numOpeningBalance = 10;
            r.strDrCr = QStringLiteral("Db");
        }
        clsAccounts engine;
        QSignalSpy spy(&engine, &clsAccounts::AccountOpened);
        try {
            engine.OpenAccount(r);
            // Reached only if OpenAccount accepts the record; without it a missing refusal would
            // pass unnoticed.
            QFAIL("no error");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number, number);
            QCOMPARE(e.description, description);
            QVERIFY(e.source.isEmpty());
        }
        // The refusal comes before any write or announcement, unlike a database failure, which is
        // announced with outcome 1.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster")).toInt(), 0);
    }

    void addedWithItsDetails()
    {
        CompanyEnv env;
        clsAccounts engine;
        QSignalSpy spy(&engine, &clsAccounts::AccountOpened);
        LedgerRecord r = record(QStringLiteral("Shiv Traders"));
        r.numOpeningBalance = 0; // no side needed
        r.strAddress = QStringLiteral("Main Road");
        r.numTaxRate = 5;
        r.strTaxDescription = QStringLiteral("VAT 5%");
        r.strTaxEntryGoesTo = QStringLiteral("VAT on Sale A/c");
        r.chkAutoOpened = true;
        engine.OpenAccount(r);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("Shiv Traders"));
        QVERIFY(env.scalar(QStringLiteral("SELECT strMiscInfo FROM Ac_LedgerMaster")).isNull());
        // In SQL a NULL joined with || makes the whole text NULL, so this match also proves that
        // nick name and side are stored as empty text, while strMiscInfo above stays NULL.
        QCOMPARE(
            env.scalar(QStringLiteral(
                           "SELECT strNickName || '|' || strDrCr || '|' || strSecondaryGroupName FROM Ac_LedgerMaster"))
                .toString(),
            QStringLiteral("||Sundry Debtors"));
        // One personal detail is enough to write the row; the phone not given becomes empty text.
        QCOMPARE(env.scalar(QStringLiteral("SELECT strAddress || '|' || strPhone FROM Ac_LM_PersonalDets")).toString(),
            QStringLiteral("Main Road|"));
        QCOMPARE(env.scalar(QStringLiteral("SELECT numTaxRate FROM Ac_LM_TaxDetails")).toDouble(), 5.0);
        // No depreciation rate was given, so no row is written. The rate read at the end of this
        // test needs no WHERE for the same reason: the truck's row is the only one.
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_LM_FixedAsstesDets")).toInt(), 0);

        // Found again by the same instance, untouched although the record differs.
        r.numGroupIndex = 2;
        r.numOpeningBalance = 99;
        r.strDrCr = QStringLiteral("Cr");
        engine.OpenAccount(r);
        // Finding a ledger is announced as well, so the count grows, but with 0 in place of 2.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 0);
        QCOMPARE(env.scalar(QStringLiteral("SELECT strSecondaryGroupName FROM Ac_LedgerMaster")).toString(),
            QStringLiteral("Sundry Debtors"));
        // An index out of range stores an empty group; a depreciation rate writes its row.
        LedgerRecord t = record(QStringLiteral("Truck"));
        t.numGroupIndex = 40;
        t.numDepriciationRate = 15;
        engine.OpenAccount(t);
        QCOMPARE(env.scalar(QStringLiteral(
                                "SELECT strSecondaryGroupName FROM Ac_LedgerMaster WHERE strLedgerName = 'Truck'"))
                     .toString(),
            QString());
        QCOMPARE(env.scalar(QStringLiteral("SELECT numDepriciationRate FROM Ac_LM_FixedAsstesDets")).toDouble(), 15.0);
    }

    void failedWriteLeavesNothing()
    {
        CompanyEnv env;
        // The phone number set below calls for a row in this table, so the trigger stops
        // OpenAccount in the middle of its work. The tax fields are filled so that a tax row left
        // behind would show too.
        env.exec(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON Ac_LM_PersonalDets BEGIN SELECT RAISE(ABORT, 'no room'); END"));
        clsAccounts engine;
        QSignalSpy spy(&engine, &clsAccounts::AccountOpened);
        LedgerRecord r = record(QStringLiteral("Party"));
        r.strPhone = QStringLiteral("98100");
        r.numTaxRate = 1;
        r.strTaxDescription = QStringLiteral("T");
        r.strTaxEntryGoesTo = QStringLiteral("X");
        QVERIFY_THROWS_EXCEPTION(db::DbError, engine.OpenAccount(r));
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster")).toInt(), 0);
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_LM_TaxDetails")).toInt(), 0);
        // The caller learns of the failure twice: by the DbError thrown, and by one signal with
        // outcome 1 and the trigger's own message as its fourth argument.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
        QCOMPARE(spy.at(0).at(3).toString(), QStringLiteral("no room"));
        // The rolled-back ledger is not "found" next time: it is added.
        env.exec(QStringLiteral("DROP TRIGGER refuse"));
        // The same engine is used on purpose: had it remembered the ledger from the failed
        // attempt, the outcome would be 0 and the table would stay empty.
        engine.OpenAccount(r);
        QCOMPARE(spy.last().at(0).toInt(), 2);
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster")).toInt(), 1);
    }

    void nameWithApostrophe()
    {
        // The apostrophe has to survive both the insert and the lookup: the second call must match
        // the row the first one wrote, giving 2 and then 0.
        CompanyEnv env;
        clsAccounts engine;
        QSignalSpy spy(&engine, &clsAccounts::AccountOpened);
        engine.OpenAccount(record(QStringLiteral("D'Souza")));
        engine.OpenAccount(record(QStringLiteral("D'Souza")));
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 0);
    }
};

TEJORA_TEST(tst_Accounts)
#include "tst_Accounts.moc"

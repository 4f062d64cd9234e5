// The balance buffer against hand-worked balances, and the buffer lists.
#include "CompanyEnv.h"

#include "accounts/mdlAccount.h"
#include "app/StartupReminders.h"
#include "core/frmPBar.h"
#include "platform/db/QueryCatalog.h"
#include "platform/runtime/vb.h"
#include "tests/support/TestMain.h"

// Fills a small company with ledgers and vouchers, has CreateBuffers build the balance, voucher
// and entry buffers from it, and compares them with balances worked out by hand. Those buffers are
// globals, so they are dropped after each test. A balance is a signed number, debit above zero and
// credit below; BalanceText and BalanceValue turn it into "Dr" or "Cr" text and back. The last
// test runs the startup reminders with a callback that records what would have been opened.
class tst_BalanceBuffer : public QObject {
    Q_OBJECT

    // Ledgers and vouchers whose balances are worked out by hand below.
    static void seed(CompanyEnv& env)
    {
        // The side gives the opening balance its sign, so Ram Lal starts at -250.75. Idle has no
        // entries and shows that a ledger without movement still gets a row, its 12.345 rounded to
        // 12.35.
        env.exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, numOpeningBalance, strDrCr) VALUES "
                                "('Cash', 1000, 'Dr'), ('Ram Lal', 250.75, 'Cr'), ('Sale A/c', 0, 'Dr'), "
                                "('Residue', 0, 'Dr'), ('Idle', 12.345, 'Dr')"));
        env.exec(QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID) VALUES "
                                "(1, 1, 'Journal'), (2, 2, 'Journal'), (3, 3, 'Journal'), (4, 4, 'Journal')"));
        // One row carries both sides: the amount raises the debit ledger and lowers the credit
        // ledger. Vouchers 3 and 4 have two rows each, hence six entries for four vouchers.
        env.exec(QStringLiteral(
            "INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, strCrSideLgrID, numCrAmount) VALUES "
            "(1, 'Ram Lal', 500.10, 'Sale A/c', 500.10),"
            "(2, 'Cash', 300.05, 'Ram Lal', 300.05),"
            // Residue: credited 0.1 and 0.2, debited 0.3: -5.55e-17 in floating point.
            "(3, 'Cash', 0.1, 'Residue', 0.1),"
            "(3, 'Cash', 0.2, 'Residue', 0.2),"
            "(4, 'Residue', 0.3, 'Cash', 0.3),"
            // A one-sided line: its credit ledger is empty.
            "(4, 'Cash', 1.5, NULL, NULL)"));
    }

private slots:
    // Without these resets a data row of bufferLists that expects no buffer could find the one
    // built by the row before it.
    void cleanup()
    {
        rstBFR_TB.reset();
        rstBFR_VM.reset();
        rstBFR_Entries.reset();
        CompanyEnv::reset();
    }

    void balanceText_data()
    {
        QTest::addColumn<double>("balance");
        QTest::addColumn<QString>("text");
        // Zero after rounding is written as Dr whichever side the residue was on. A half paisa
        // rounds away from zero, so -0.005 becomes 0.01 Cr.
        QTest::newRow("residue below zero") << -1e-13 << "0.00 Dr";
        QTest::newRow("residue above zero") << 1e-13 << "0.00 Dr";
        QTest::newRow("half paisa credit") << -0.005 << "0.01 Cr";
        QTest::newRow("debit") << 1234.5 << "1234.50 Dr";
        QTest::newRow("credit") << -49.999 << "50.00 Cr";
    }
    void balanceText()
    {
        QFETCH(double, balance);
        QFETCH(QString, text);
        QCOMPARE(BalanceText(balance), text);
        // The text holds only whole paise, so the way back gives the rounded balance: -49.999 is
        // written "50.00 Cr" and read as -50. The condition turns a negative zero into a plain
        // one.
        QCOMPARE(BalanceValue(text), vb::roundPaise(balance) == 0 ? 0.0 : vb::roundPaise(balance));
    }

    void matchesHandWorkedBalances()
    {
        CompanyEnv env;
        seed(env);
        CreateBuffers(QStringLiteral("All"));
        QVERIFY(!frmPBar::isLoaded());
        QVERIFY(rstBFR_TB);
        // One row for each ledger, also those without entries; the line with no credit ledger adds
        // none.
        QCOMPARE(rstBFR_TB->recordCount(), 5);
        const QList<std::pair<QString, QString>> expected = {
            // 1000 + 300.05 + 0.1 + 0.2 + 1.5 - 0.3
            { QStringLiteral("Cash"), QStringLiteral("1301.55 Dr") },
            // -250.75 + 500.10 - 300.05
            { QStringLiteral("Ram Lal"), QStringLiteral("50.70 Cr") },
            { QStringLiteral("Sale A/c"), QStringLiteral("500.10 Cr") },
            { QStringLiteral("Residue"), QStringLiteral("0.00 Dr") },
            { QStringLiteral("Idle"), QStringLiteral("12.35 Dr") },
        };
        // findFirst makes the matching row current, and the values are read from there. Right
        // after a build NewCbal equals ClosingBalance.
        for (const auto& [ledger, text] : expected) {
            QVERIFY2(
                rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), ledger), qPrintable(ledger));
            QCOMPARE(rstBFR_TB->value(QStringLiteral("ClosingBalance")).toString(), text);
            QCOMPARE(rstBFR_TB->value(QStringLiteral("NewCbal")).toString(), text);
        }
        QVERIFY(rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), QStringLiteral("Ram Lal")));
        // Cbal keeps the sign that the text expresses as Cr.
        QCOMPARE(rstBFR_TB->value(QStringLiteral("Cbal")).toDouble(), -50.70);
        QCOMPARE(rstBFR_VM->recordCount(), 4);
        QCOMPARE(rstBFR_Entries->recordCount(), 6);

        // A new receipt adjusts NewCbal only.
        QVERIFY(AdjustNewCbal(QStringLiteral("Ram Lal"), -49.30));
        QVERIFY(rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), QStringLiteral("Ram Lal")));
        // The adjustment is signed like a balance: -50.70 and -49.30 make -100.00.
        QCOMPARE(rstBFR_TB->value(QStringLiteral("NewCbal")).toString(), QStringLiteral("100.00 Cr"));
        QCOMPARE(rstBFR_TB->value(QStringLiteral("ClosingBalance")).toString(), QStringLiteral("50.70 Cr"));
        // A ledger not in the buffer is reported by false and not added.
        QVERIFY(!AdjustNewCbal(QStringLiteral("Nobody"), 1));
    }

    void bufferLists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("tb");
        QTest::addColumn<bool>("vm");
        // "All" is matched with its capital letter, whereas "tb" works in small letters. Names can
        // be joined by a comma.
        QTest::newRow("All") << "All" << true << true;
        QTest::newRow("all in small letters") << "all" << false << false;
        QTest::newRow("tb") << "tb" << true << false;
        QTest::newRow("VM") << "VM" << false << true;
        QTest::newRow("TB,VM") << "TB,VM" << true << true;
    }
    void bufferLists()
    {
        QFETCH(QString, list);
        QFETCH(bool, tb);
        QFETCH(bool, vm);
        CompanyEnv env;
        seed(env);
        CreateBuffers(list);
        QCOMPARE(bool(rstBFR_TB), tb);
        QCOMPARE(bool(rstBFR_VM), vm);
        // The entries have no name of their own in these lists; they come and go with VM.
        QCOMPARE(bool(rstBFR_Entries), vm);
        QVERIFY(!frmPBar::isLoaded());
    }

    void emptyCompanyAndFailedBuild()
    {
        CompanyEnv env;
        CreateBuffers(QStringLiteral("TB"));
        // A company without ledgers still gets a buffer, only with no rows, so callers can search
        // it and simply find nothing.
        QCOMPARE(rstBFR_TB->recordCount(), 0);
        QVERIFY(!AdjustNewCbal(QStringLiteral("Cash"), 1));
        // A failing build unloads the progress window and keeps the buffer it had.
        db::Recordset* before = rstBFR_TB.get();
        // With the entries table gone the balance query must fail, while a good buffer from the
        // build above is still held.
        env.exec(QStringLiteral("ALTER TABLE Ac_Entries_Ac RENAME TO Gone"));
        QVERIFY_THROWS_EXCEPTION(std::exception, CreateBuffers(QStringLiteral("TB")));
        QVERIFY(!frmPBar::isLoaded());
        // The same pointer shows that the old buffer was not replaced by a half-built one.
        QCOMPARE(rstBFR_TB.get(), before);
    }

    void reminders()
    {
        CompanyEnv env;
        objADO->OpenConnection();
        QList<StartupReminder> opened;
        auto open = [&](StartupReminder r) {
            opened << r;
            // The answer false does not hold the reminder back: further down the pending flag is
            // cleared and shown is set all the same.
            return false; // not built yet
        };
        bool shown = false;
        // With nothing pending, the pass must open nothing.
        blnRemindersPending = false;
        RunStartupReminders(shown, open);
        QVERIFY(opened.isEmpty());

        // No reminder query yet: all run, nothing is due, the flags stay.
        blnRemindersPending = true;
        StartupReminderPass pass = RunStartupReminders(shown, open);
        QVERIFY(pass.vehicleRan && pass.paymentRan && pass.nextOrderRan);
        QVERIFY(opened.isEmpty());
        QVERIFY(blnRemindersPending);
        QVERIFY(!shown);

        // Payments due: the payment view opens once; then only the next-order reminder runs.
        db::QueryCatalog::addQuery(QStringLiteral("Payment_Reminder"), QStringLiteral("SELECT 1 AS x"));
        pass = RunStartupReminders(shown, open);
        QCOMPARE(opened, QList<StartupReminder>({ StartupReminder::Payment }));
        QVERIFY(!blnRemindersPending);
        QVERIFY(shown);
        // The pass before cleared the flag, so it is set again. Now shown is true, which keeps the
        // payment reminder from running a second time though its query still gives a row.
        blnRemindersPending = true;
        pass = RunStartupReminders(shown, open);
        QVERIFY(!pass.paymentRan && pass.nextOrderRan);
        QCOMPARE(opened.size(), 1);
        // The query catalog is not reset by cleanup, so the name is given a query without rows,
        // and the global flag is put back too.
        db::QueryCatalog::addQuery(QStringLiteral("Payment_Reminder"), QStringLiteral("SELECT 1 AS x WHERE 0"));
        blnRemindersPending = false;
    }
};

TEJORA_TEST(tst_BalanceBuffer)
#include "tst_BalanceBuffer.moc"

// The trial balance's work table: per ledger its debits and credits before a period and within
// it, refilled per connection.
#include "AccountsEnv.h"

#include "tests/support/TestMain.h"

#include <QProgressBar>

class tst_TrialBalanceWorkTable : public QObject {
    Q_OBJECT

    static void seed(AccountsEnv& env)
    {
        // Cash: debits and credits before May and in May; D'Souza: credits only; Pather A:
        // debits only; Pather B: moves only after May.
        env.exec(
            QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, "
                           "datVoucherDate) VALUES (1, 1, 'Journal', '2024-04-10'), (2, 2, 'Journal', '2024-05-01'), "
                           "(3, 3, 'Journal', '2024-05-31'), (4, 4, 'Journal', '2024-06-01')"));
        env.exec(
            QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, strCrSideLgrID, "
                           "numCrAmount) VALUES (1, 'Cash', 100, 'D''Souza', 100), (1, 'Pather A', 40, 'Cash', 40), "
                           "(2, 'Cash', 250, 'D''Souza', 250), (3, 'Pather A', 10, 'Cash', 10), "
                           "(4, 'Pather B', 999, 'Cash', 999)"));
    }

    // The work table as "ledger: dr before, cr before, dr, cr", by ledger.
    static QStringList table(db::Connection& cn)
    {
        QStringList out;
        for (const auto& r :
            cn.rows(QStringLiteral("SELECT strLedgerName, numTotalDrAmtAdB4, numTotalCrAmtAdB4, "
                                   "numTotalDrAmt, numTotalCrAmt FROM Ac_Temp_TB ORDER BY strLedgerName")))
            out << QStringLiteral("%1: %2, %3, %4, %5")
                       .arg(r[0].toString())
                       .arg(r[1].toDouble())
                       .arg(r[2].toDouble())
                       .arg(r[3].toDouble())
                       .arg(r[4].toDouble());
        return out;
    }

private slots:
    void cleanup() { CompanyEnv::reset(); }

    void fills_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("May") << QDate(2024, 5, 1) << QDate(2024, 5, 31)
                             << QStringList { "Cash: 100, 40, 250, 10", "D'Souza: 0, 100, 0, 250",
                                    "Pather A: 40, 0, 10, 0" };
        QTest::newRow("April") << QDate(2024, 4, 1) << QDate(2024, 4, 30)
                               << QStringList { "Cash: 0, 0, 100, 40", "D'Souza: 0, 0, 0, 100",
                                      "Pather A: 0, 0, 40, 0" };
        QTest::newRow("nothing moved") << QDate(2024, 1, 1) << QDate(2024, 3, 31) << QStringList {};
    }
    void fills()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, rows);
        AccountsEnv env;
        seed(env);
        QProgressBar bar;
        // A run for another period first: only the last run's rows stay.
        FillTrialBalanceWorkTable(QDate(2024, 4, 1), QDate(2025, 3, 31), &bar);
        FillTrialBalanceWorkTable(from, to, &bar);
        QCOMPARE(table(objADO->CmnConection()), rows);
        QCOMPARE(bar.maximum(), 6);
        QCOMPARE(bar.value(), 4);
        // The views join the work table with the ledger master by name.
        const int joined = objADO->CmnConection()
                               .scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster M JOIN Ac_Temp_TB T "
                                                      "ON T.strLedgerName = M.strLedgerName"))
                               .toInt();
        QCOMPARE(joined, int(rows.size()));
    }

    // Two users' runs never mix: each connection has its own work table.
    void connectionsApart()
    {
        AccountsEnv env;
        seed(env);
        FillTrialBalanceWorkTable(QDate(2024, 5, 1), QDate(2024, 5, 31), nullptr);
        db::Connection& first = objADO->CmnConection();
        const QStringList may = table(first);

        // The second user's run, on his own connection.
        db::Connection second;
        second.open(env.companyFolder + QStringLiteral("Data.mdb"));
        FillTrialBalanceWorkTable(second, QDate(2024, 4, 1), QDate(2024, 4, 30), nullptr);
        QCOMPARE(table(first), may);
        QCOMPARE(table(second).first(), QStringLiteral("Cash: 0, 0, 100, 40"));
        QVERIFY(!env.check.tableExists(QStringLiteral("Ac_Temp_TB")));
    }
};

TEJORA_TEST(tst_TrialBalanceWorkTable)
#include "tst_TrialBalanceWorkTable.moc"

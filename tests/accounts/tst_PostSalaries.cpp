// Salary posting: per salaried ledger and month of the open year, the salary earned up to today.
#include "AccountsEnv.h"

#include "tests/support/TestMain.h"

// Runs PostSalaries on a new AccountsEnv company in each test and reads the result back from the
// PostSalary table, the Post_Salary_Date option and the trial balance buffer. Most cases work on
// the ledger Ramu, whose salary of 3000 a month is shared out by calendar days, both end dates
// counted. The day counted as today is passed in, so the expected figures don't depend on the
// clock.
class tst_PostSalaries : public QObject {
    Q_OBJECT

    // PostSalary as "month: first day - last day = amount", in order.
    static QStringList posted(AccountsEnv& env, const QString& ledger)
    {
        // Sorting by first date keeps the list in calendar order, which sorting by strMonth would
        // not ("Apr", "Jun", "May"). Two decimals make the amounts comparable as text.
        QStringList out;
        for (const auto& r : env.check.rows(QStringLiteral("SELECT strMonth, datFirstDate, datLastDate, numAmount FROM "
                                                           "PostSalary WHERE strLedgerName = ? ORDER BY datFirstDate"),
                 { ledger }))
            out << QStringLiteral("%1: %2 - %3 = %4")
                       .arg(
                           r[0].toString(), r[1].toString(), r[2].toString(), QString::number(r[3].toDouble(), 'f', 2));
        return out;
    }

private slots:
    // Qt Test calls this after each data row too, and after a failed check. rstBFR_TB lives
    // outside the class, so the buffer oneTransaction fills is dropped here, before the company is
    // reset.
    void cleanup()
    {
        rstBFR_TB.reset();
        CompanyEnv::reset();
    }

    // Nothing is posted first: the twelve months are there on a new company. The query has no
    // ORDER BY, so the checks by position also rely on calendar order; index 10 is February 2025,
    // 28 days long.
    void months()
    {
        AccountsEnv env;
        const auto rows
            = env.query(QStringLiteral("SELECT strMonth, strFirstDate, strLastDate FROM PostSalary_Months"));
        QCOMPARE(rows.size(), 12);
        QCOMPARE(rows.first().at(0).toString(), QStringLiteral("Apr-2024"));
        QCOMPARE(rows.first().at(1).toString(), QStringLiteral("2024-04-01"));
        QCOMPARE(rows.first().at(2).toString(), QStringLiteral("2024-04-30"));
        QCOMPARE(rows.at(10).at(2).toString(), QStringLiteral("2025-02-28"));
        QCOMPARE(rows.last().at(0).toString(), QStringLiteral("Mar-2025"));
    }

    void amounts_data()
    {
        QTest::addColumn<QString>("joined");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("rows");
        // April has 21 of 30 days, 3000 * 21 / 30 = 2100; May is whole; June stops at today, 3000
        // * 20 / 30 = 2000.
        QTest::newRow("joined 10 April, today 20 June")
            << "2024-04-10"
            << "" << QDate(2024, 6, 20)
            << QStringList { "Apr-2024: 2024-04-10 - 2024-04-30 = 2100.00",
                   "May-2024: 2024-05-01 - 2024-05-31 = 3000.00", "Jun-2024: 2024-06-01 - 2024-06-20 = 2000.00" };
        // Joining day and today cut the same month: the 10th to the 25th is 16 days, 1600.
        QTest::newRow("today 25 April") << "2024-04-10"
                                        << "" << QDate(2024, 4, 25)
                                        << QStringList { "Apr-2024: 2024-04-10 - 2024-04-25 = 1600.00" };
        // Joined before the year opened, so April counts from the 1st: 12 days, 1200, and no row
        // for the months after leaving.
        QTest::newRow("left 12 April") << "2024-03-15"
                                       << "2024-04-12" << QDate(2024, 6, 20)
                                       << QStringList { "Apr-2024: 2024-04-01 - 2024-04-12 = 1200.00" };
        // A leaving date, when there is one, ends the salary instead of today: June is posted
        // whole although today is the 20th.
        QTest::newRow("leaving at the month's end after today")
            << "2024-04-10"
            << "2024-06-30" << QDate(2024, 6, 20)
            << QStringList { "Apr-2024: 2024-04-10 - 2024-04-30 = 2100.00",
                   "May-2024: 2024-05-01 - 2024-05-31 = 3000.00", "Jun-2024: 2024-06-01 - 2024-06-30 = 3000.00" };
        QTest::newRow("joined on 30 April")
            << "2024-04-30"
            << "" << QDate(2024, 4, 30) << QStringList { "Apr-2024: 2024-04-30 - 2024-04-30 = 100.00" };
        // One day of a 31-day month: 3000 / 31 = 96.77.
        QTest::newRow("left on a month's first day") << "2024-04-10"
                                                     << "2024-05-01" << QDate(2024, 6, 20)
                                                     << QStringList { "Apr-2024: 2024-04-10 - 2024-04-30 = 2100.00",
                                                            "May-2024: 2024-05-01 - 2024-05-01 = 96.77" };
        // Joined later this month: no days yet, never a negative salary.
        QTest::newRow("joins after today") << "2024-06-25"
                                           << "" << QDate(2024, 6, 20) << QStringList {};
        // The closed year's months are not the open year's: only April on posts.
        QTest::newRow("joined in a closed year")
            << "2023-01-01"
            << "" << QDate(2024, 4, 2) << QStringList { "Apr-2024: 2024-04-01 - 2024-04-02 = 200.00" };
        // Today lies before the first month of the open year, so no month has a day to pay.
        QTest::newRow("before the open year began") << "2023-01-01"
                                                    << "" << QDate(2024, 3, 31) << QStringList {};
    }
    void amounts()
    {
        QFETCH(QString, joined);
        QFETCH(QString, left);
        QFETCH(QDate, today);
        QFETCH(QStringList, rows);
        AccountsEnv env;
        // An empty leaving date is stored as NULL, meaning still employed, not as an empty text.
        env.exec(
            QStringLiteral("UPDATE Ac_LedgerMaster SET datDate = ?, datLeavingDate = ? WHERE strLedgerName = 'Ramu'"),
            { joined, left.isEmpty() ? QVariant() : QVariant(left) });
        PostSalaries(today);
        QCOMPARE(posted(env, QStringLiteral("Ramu")), rows);
        // Checked for the rows that post nothing as well: the run records its date even when
        // PostSalary stays empty.
        QCOMPARE(env.option(QStringLiteral("Post_Salary_Date")), today.toString(QStringLiteral("dd/MM/yyyy")));
    }

    void onlySalariedGroups()
    {
        AccountsEnv env;
        // The group decides, not the amount: Munim Ji has no salary but gets rows of 0.00, while
        // Supplier has 5000 and gets none.
        env.exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, datDate, "
                                "numSalaryPerMonth) VALUES ('Munim Ji', 'Muneem', '2024-04-01', 0), "
                                "('Supplier', 'Sundry Creditors', '2024-04-01', 5000)"));
        PostSalaries(QDate(2024, 5, 15));
        QCOMPARE(posted(env, QStringLiteral("Munim Ji")),
            QStringList({ "Apr-2024: 2024-04-01 - 2024-04-30 = 0.00", "May-2024: 2024-05-01 - 2024-05-15 = 0.00" }));
        QVERIFY(posted(env, QStringLiteral("Supplier")).isEmpty());
        // A second run rebuilds the table: nothing doubles.
        PostSalaries(QDate(2024, 5, 15));
        // Two months each for Munim Ji and Ramu; rows added to the first run's would give 8.
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM PostSalary")).toInt(), 4);
    }

    // One transaction: a failing run leaves the last posting and its date as they were, and the
    // balance buffer follows a run that commits.
    void oneTransaction()
    {
        AccountsEnv env;
        PostSalaries(QDate(2024, 5, 31));
        CreateBuffers(QStringLiteral("TB"));
        const QString table = env.dump(QStringLiteral("PostSalary"));
        // SQLite's ABORT undoes just the failing statement and leaves the transaction open, so the
        // unchanged table below depends on PostSalaries rolling back its whole run.
        env.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON PostSalary WHEN NEW.strMonth = 'Jun-2024' "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QVERIFY_THROWS_EXCEPTION(std::exception, PostSalaries(QDate(2024, 6, 20)));
        QCOMPARE(env.dump(QStringLiteral("PostSalary")), table);
        QCOMPARE(env.option(QStringLiteral("Post_Salary_Date")), QStringLiteral("31/05/2024"));
        QVERIFY(rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), QStringLiteral("Ramu")));
        // Credit balances are negative: 2100 for April and 3000 for May are owed to Ramu.
        QCOMPARE(BalanceValue(rstBFR_TB->value(QStringLiteral("NewCbal")).toString()), -5100.0);

        env.exec(QStringLiteral("DROP TRIGGER refuse"));
        PostSalaries(QDate(2024, 6, 20));
        // CreateBuffers isn't called again, so the added 2000 for June must reach the buffer
        // through PostSalaries itself. Salary A/c carries the same 7100 on the debit side.
        QVERIFY(rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), QStringLiteral("Ramu")));
        QCOMPARE(BalanceValue(rstBFR_TB->value(QStringLiteral("NewCbal")).toString()), -7100.0);
        QVERIFY(
            rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), QStringLiteral("Salary A/c")));
        QCOMPARE(BalanceValue(rstBFR_TB->value(QStringLiteral("NewCbal")).toString()), 7100.0);
    }
};

TEJORA_TEST(tst_PostSalaries)
#include "tst_PostSalaries.moc"

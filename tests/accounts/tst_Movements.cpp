// The movements union: every voucher table moves a ledger exactly once, a new member joins every
// balance, and the catalog refuses a family it cannot build.
#include "AccountsEnv.h"

#include "tests/support/TestMain.h"

#include <QDir>
#include <QTemporaryDir>

using db::DbError;
using db::QueryCatalog;

namespace {

// Removes queries added by a test, whatever happens in it.
struct AddedQueries {
    QStringList names;
    void add(const QString& name, const QString& sql)
    {
        // Recorded before addQuery runs, so that if the call throws, the destructor still asks for
        // this name's removal.
        names.append(name);
        QueryCatalog::addQuery(name, sql);
    }
    // The catalog is reached through static calls, so an added query would outlive the test that
    // added it. The destructor also runs when a failing QVERIFY returns early or an exception
    // leaves the scope.
    ~AddedQueries()
    {
        for (const QString& n : std::as_const(names))
            QueryCatalog::removeQuery(n);
    }
};

// Each row of TestBonus yields two movements: the first part credits the ledger the row names, the
// second debits Cash with the same amount, so the document balances. A row of 75 for Ramu gives
// Ramu a credit of 75 and Cash a debit of 75. UNION ALL keeps lines that happen to be equal, which
// UNION would merge. loadErrors_data builds broken members by replacing pieces of this text, so a
// changed space or line break here can make a replacement miss.
const char* bonusMember
    = "-- source-table: TestBonus\n"
      "SELECT datDate AS datDate, strLedgerName AS strLedgerName, 0 AS numDr, numAmount AS numCr,\n"
      "       'Cash' AS strOtherLedger, 'Bonus' AS strDetails, numID AS numVoucherNo,\n"
      "       'Bonus' AS strVoucherType, NULL AS strNaration, 'TestBonus' AS strSource,\n"
      "       numID || ',CUSTOM,Bonus' AS strSaleTransactionID, numID AS numVoucherID\n"
      "FROM TestBonus\n"
      "UNION ALL\n"
      "SELECT datDate AS datDate, 'Cash' AS strLedgerName, numAmount AS numDr, 0 AS numCr,\n"
      "       strLedgerName AS strOtherLedger, 'Bonus' AS strDetails, numID AS numVoucherNo,\n"
      "       'Bonus' AS strVoucherType, NULL AS strNaration, 'TestBonus' AS strSource,\n"
      "       numID || ',CUSTOM,Bonus' AS strSaleTransactionID, numID AS numVoucherID FROM TestBonus";

}

class tst_Movements : public QObject {
    Q_OBJECT

    static void mouldTwoPathers(AccountsEnv& env)
    {
        // The document's date stands in this master row and not in the detail lines, so both
        // inserts must share numID 7 for a moulding line to be dated 2024-05-02.
        env.exec(QStringLiteral(
            "INSERT INTO Pathai_Master (numID, datDate, strLocationName) VALUES (7, '2024-05-02', 'Ground')"));
        // The two amounts differ so that a swapped pather would show, and they add up to the 800
        // that the labour side is expected to take.
        env.exec(QStringLiteral(
            "INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalBriksMoulded, numTotalPAmount) "
            "VALUES (7, 1, 'Pather A', 5000, 500), (7, 2, 'Pather B', 3000, 300)"));
    }

private slots:
    // QtTest calls this after each test function and after each data row, failed ones included, so
    // an early return from a QVERIFY does not skip the reset.
    void cleanup() { CompanyEnv::reset(); }

    void familyListsEveryMember()
    {
        const QStringList members = QueryCatalog::unionMembers(QStringLiteral("Ac_qryMovements"));
        // Members are looked up one by one instead of comparing whole lists, so a further member
        // can join the union without a change here.
        for (const char* m : { "Ac_Mov_Ac_Entries_Ac", "Ac_Mov_PostSalary", "Ac_Mov_PathaiDetails", "Ac_Mov_Kharaba",
                 "Ac_Mov_MarkAbsent" })
            QVERIFY2(members.contains(QLatin1String(m), Qt::CaseInsensitive), m);
        QCOMPARE(QueryCatalog::sourceTable(QStringLiteral("Ac_Mov_PathaiDetails")), QStringLiteral("PathaiDetails"));
        // The balance queries read the union, never a voucher table.
        for (const char* q : { "Ac_TB_NoDates_Final", "Ac_qryTB_New_Dr", "Ac_qryTB_New_Cr" }) {
            const QString sql = QueryCatalog::sql(QLatin1String(q));
            QVERIFY2(sql.contains(QLatin1String("Ac_qryMovements")), q);
            // "PostSalary " ends in a space so that a longer name with the same beginning does not
            // count as a hit. The search is case-sensitive, QString's default.
            for (const char* t : { "Ac_Entries_Ac", "PathaiDetails", "Kharaba", "MarkAbsent", "PostSalary " })
                QVERIFY2(!sql.contains(QLatin1String(t)), q);
        }
    }

    // Each kind of document moves its ledgers once, on the side it should, and only where the
    // company's pay basis says so.
    void exactlyOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("method");
        QTest::addColumn<QStringList>("ledgers");
        // moves[i] belongs to ledgers[i], so both lists of a row need the same length, and the
        // moves of a row must add up to zero.
        QTest::addColumn<QList<double>>("moves"); // signed, debit positive
        QTest::newRow("moulding paid on moulding")
            << "moulding" << 1 << QStringList { "Pather A", "Pather B", "Labour A/c" }
            << QList<double> { -500, -300, 800 };
        // The voucher is inserted here too. The zeros state that under method 0 a moulding leaves
        // its pathers and the labour account where they were.
        QTest::newRow("moulding paid on carrying")
            << "moulding" << 0 << QStringList { "Pather A", "Pather B", "Labour A/c" } << QList<double> { 0, 0, 0 };
        QTest::newRow("waste") << "waste" << 0 << QStringList { "Pather A", "Labour A/c" }
                               << QList<double> { -120, 120 };
        // The same figures as at method 0: the pay basis has no say in waste.
        QTest::newRow("waste at method 1")
            << "waste" << 1 << QStringList { "Pather A", "Labour A/c" } << QList<double> { -120, 120 };
        // One full day at 3100 / 31 = 100 is taken back from the salary, so the employee is
        // debited and the salary account credited, the reverse of a salary posting.
        QTest::newRow("absence") << "absence" << 1 << QStringList { "Ramu", "Salary A/c" }
                                 << QList<double> { 100, -100 };
        // No voucher with 7100 is inserted by the test: PostSalaries works the amount out from
        // what the environment holds, so changing the staff or their pay in AccountsEnv changes
        // this row.
        QTest::newRow("salary") << "salary" << 1 << QStringList { "Ramu", "Salary A/c" }
                                << QList<double> { -7100, 7100 };
        // Cash is debited by both pairs, 100 + 50 = 150. The apostrophe in D'Souza checks that a
        // ledger name passes through the queries unharmed.
        QTest::newRow("general voucher") << "general" << 1 << QStringList { "Cash", "D'Souza", "Pather A" }
                                         << QList<double> { 150, -100, -50 };
    }
    void exactlyOnce()
    {
        QFETCH(QString, kind);
        QFETCH(int, method);
        QFETCH(QStringList, ledgers);
        QFETCH(QList<double>, moves);
        AccountsEnv env;
        // Set before the first balances are read, so that a difference made by the pay basis
        // itself is not mistaken for a movement of the new document.
        env.setLinkMethod(method);
        const QHash<QString, double> before = env.balances();
        // Each ledger asked alone, spelt in capitals, as a balance line or a refresh asks it.
        const QString aloneSql = db::QueryCatalog::expand(
            QStringLiteral("SELECT total(numDr) - total(numCr) FROM Ac_qryMovements WHERE strLedgerName = ?"))
                                     .sql;
        // total() gives 0 where sum() would give NULL, so a ledger without movements can be
        // subtracted like the others. The capitals must still find the ledger, which needs a
        // comparison that ignores case. Opening balances are not in this figure, which does no
        // harm because just the change is compared.
        const auto alone = [&](const QString& ledger) { return env.scalar(aloneSql, { ledger.toUpper() }).toDouble(); };
        QHash<QString, double> aloneBefore;
        for (const QString& l : std::as_const(ledgers))
            aloneBefore.insert(l, alone(l));
        // The words must match those in exactlyOnce_data: a kind not listed here falls through to
        // the general voucher in the last branch.
        if (kind == QLatin1String("moulding")) {
            mouldTwoPathers(env);
        } else if (kind == QLatin1String("waste")) {
            env.exec(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strPatherName, numTotalBrikWaste, "
                                    "numTotal_P_Amount) VALUES (3, '2024-05-03', 'Pather A', 1200, 120)"));
        } else if (kind == QLatin1String("absence")) {
            env.exec(QStringLiteral("INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName, numPerMonthSalary, "
                                    "numDaysInMonth, numPerDaySalary, strLeaveType) "
                                    "VALUES (4, '2024-05-04', 'Ramu', 3100, 31, 100, 'Full Day')"));
        } else if (kind == QLatin1String("salary")) {
            PostSalaries(QDate(2024, 6, 20));
        } else {
            // One debit against two credits, as the pairing stores it.
            env.exec(
                QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, "
                               "datVoucherDate, strSaleTransactionID) VALUES (9, 1, 'Journal', '2024-05-05', '-1')"));
            // The doubled apostrophe is SQL's escape, so the stored name is D'Souza. Each row is a
            // complete pair, and both hang on voucher 9 inserted above.
            env.exec(QStringLiteral(
                "INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, strCrSideLgrID, "
                "numCrAmount) VALUES (9, 'Cash', 100, 'D''Souza', 100), (9, 'Cash', 50, 'Pather A', 50)"));
        }
        const QHash<QString, double> after = env.balances();
        double total = 0;
        for (int i = 0; i < ledgers.size(); ++i) {
            // The change is compared, not the balance, so opening amounts drop out; a ledger
            // missing from the hash counts as 0. Half a paisa is allowed for binary fractions.
            QVERIFY2(
                qAbs(after.value(ledgers[i]) - before.value(ledgers[i]) - moves[i]) < 0.005, qPrintable(ledgers[i]));
            QVERIFY2(
                qAbs(alone(ledgers[i]) - aloneBefore.value(ledgers[i]) - moves[i]) < 0.005, qPrintable(ledgers[i]));
            total += moves[i];
        }
        // This checks the data row, not the books: -500 - 300 + 800 = 0. The books are checked
        // further down.
        QVERIFY(qAbs(total) < 0.005);

        // The period's sums: each amount once, on its side.
        const QVariantList period { QDate(2024, 4, 1), QDate(2025, 3, 31) };
        // Column 0 is the ledger and column 2 the sum inside the period; column 1 holds what came
        // before it, as aMemberJoinsEveryBalance shows.
        QHash<QString, double> dr, cr;
        for (const auto& row : env.query(QStringLiteral("Ac_qryTB_New_Dr"), period))
            dr.insert(row.at(0).toString(), row.at(2).toDouble());
        for (const auto& row : env.query(QStringLiteral("Ac_qryTB_New_Cr"), period))
            cr.insert(row.at(0).toString(), row.at(2).toDouble());
        for (int i = 0; i < ledgers.size(); ++i) {
            const double m = moves[i];
            // A move of -300 must appear as 0 on the debit side and 300 on the credit side.
            // Nothing is subtracted here, so the ledgers of a row must have no other movement
            // between April 2024 and March 2025; a voucher added to AccountsEnv for one of them
            // would break this.
            QCOMPARE(dr.value(ledgers[i]), m > 0 ? m : 0.0);
            QCOMPARE(cr.value(ledgers[i]), m < 0 ? -m : 0.0);
        }

        // Every document balances, and only general vouchers carry a voucher type of the book.
        QCOMPARE(env.scalar(db::QueryCatalog::expand(
                                QStringLiteral(
                                    "SELECT count(*) FROM (SELECT strSource, numVoucherID FROM Ac_qryMovements "
                                    "GROUP BY strSource, numVoucherID HAVING abs(sum(numDr) - sum(numCr)) > 0.005)"))
                                .sql)
                     .toInt(),
            0);
        const QString typesOfOthers = db::QueryCatalog::expand(
            QStringLiteral("SELECT count(*) FROM Ac_qryMovements WHERE strSource <> 'Ac_Entries_Ac' "
                           "AND strVoucherType IN (SELECT strVoucherTypeID FROM Ac_VoucherTypes)"))
                                          .sql;
        QCOMPARE(env.scalar(typesOfOthers).toInt(), 0);
    }

    void movementRowsNameTheirSource()
    {
        AccountsEnv env;
        mouldTwoPathers(env);
        // setLinkMethod is not called, so the amounts expected here rely on the environment
        // starting with moulding paid on moulding.
        const auto rows = env.query(QStringLiteral("SELECT strLedgerName, numCr, strOtherLedger, numVoucherNo, "
                                                   "strVoucherType, strSource, strSaleTransactionID, "
                                                   "datDate FROM Ac_qryMovements WHERE strLedgerName = 'Pather A'"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].at(1).toDouble(), 500.0);
        QCOMPARE(rows[0].at(2).toString(), QStringLiteral("Labour A/c"));
        QCOMPARE(rows[0].at(3).toInt(), 7);
        QCOMPARE(rows[0].at(5).toString(), QStringLiteral("PathaiDetails"));
        QCOMPARE(rows[0].at(6).toString(), QStringLiteral("7,CUSTOM,Pathai"));
        QCOMPARE(rows[0].at(7).toDate(), QDate(2024, 5, 2));
        // Pather A, Pather B and Labour A/c, the last named once although two lines move it.
        // Voucher 8 does not exist and must give an empty list, not an error.
        QCOMPARE(MovementLedgers(QStringLiteral("PathaiDetails"), QStringLiteral("7")).size(), 3);
        QVERIFY(MovementLedgers(QStringLiteral("PathaiDetails"), QStringLiteral("8")).isEmpty());
        // A labour head set up for moulding takes the other side.
        env.exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName) VALUES ('Moulding Wages')"));
        // The moulding is already stored when the head is set up, yet its whole 800 changes sides:
        // the labour ledger is looked up when the union is read, not kept in the voucher.
        env.exec(QStringLiteral("INSERT INTO SetupPosting VALUES ('Pathai Labour', 'Moulding Wages')"));
        QCOMPARE(env.balances().value(QStringLiteral("Moulding Wages")), 800.0);
        QCOMPARE(env.balances().value(QStringLiteral("Labour A/c")), 0.0);
    }

    // A table that joins the union by adding its member moves every balance query.
    void aMemberJoinsEveryBalance()
    {
        AccountsEnv env;
        // The table must exist before a query runs through the union with the new member in it, or
        // SQLite could not prepare the statement.
        env.exec(QStringLiteral("CREATE TABLE TestBonus (numID INTEGER PRIMARY KEY, datDate DATE, strLedgerName TEXT "
                                "COLLATE NOCASE, numAmount REAL)"));
        // The rows lie on either side of 1 April 2024: 75 falls inside the period queried below,
        // 25 before it.
        env.exec(QStringLiteral(
            "INSERT INTO TestBonus VALUES (1, '2024-06-01', 'Ramu', 75), (2, '2024-03-01', 'Ramu', 25)"));
        // Declared after env and so destroyed before it: the member leaves the catalog while the
        // environment still stands.
        AddedQueries added;
        added.add(QStringLiteral("Ac_Mov_TestBonus"), QString::fromLatin1(bonusMember));
        QVERIFY(
            QueryCatalog::unionMembers(QStringLiteral("Ac_qryMovements")).contains(QStringLiteral("Ac_Mov_TestBonus")));
        QCOMPARE(env.balances().value(QStringLiteral("Ramu")), -100.0);
        // The member debits Cash with 75 + 25 = 100; the other 1000 is what the environment gives
        // it.
        QCOMPARE(env.balances().value(QStringLiteral("Cash")), 1100.0);
        const auto cr = env.query(QStringLiteral("SELECT * FROM Ac_qryTB_New_Cr WHERE LedgerID = 'Ramu'"),
            { QDate(2024, 4, 1), QDate(2025, 3, 31) });
        QCOMPARE(cr.size(), 1);
        QCOMPARE(cr[0].at(1).toDouble(), 25.0);
        QCOMPARE(cr[0].at(2).toDouble(), 75.0);
        QCOMPARE(MovementLedgers(QStringLiteral("TestBonus"), QStringLiteral("1")), QStringList({ "Ramu", "Cash" }));
    }

    // Every line of a member counts at whole paise, half a paisa away from zero (the ledger
    // view's rule), whatever the member stores: the movement itself and each balance.
    void aMemberCountsAtPaise_data()
    {
        // Held as QVariant so that the last row can pass an empty one, which is bound as NULL.
        QTest::addColumn<QVariant>("amount");
        QTest::addColumn<QVariant>("line");
        QTest::newRow("sub-paise tax") << QVariant(15759.2215) << QVariant(15759.22);
        QTest::newRow("half a paisa") << QVariant(0.125) << QVariant(0.13);
        // The nearest double to 1.005 lies slightly below it, so rounding the stored binary value
        // as it stands would give 1.00. The next row is the same case on the negative side, where
        // away from zero means -2.68.
        QTest::newRow("half a paisa, stored just under") << QVariant(1.005) << QVariant(1.01);
        QTest::newRow("half a paisa of a refund") << QVariant(-2.675) << QVariant(-2.68);
        QTest::newRow("under half a paisa") << QVariant(7.0049) << QVariant(7.0);
        QTest::newRow("whole rupees") << QVariant(75.0) << QVariant(75.0);
        QTest::newRow("none") << QVariant() << QVariant();
    }
    void aMemberCountsAtPaise()
    {
        QFETCH(QVariant, amount);
        QFETCH(QVariant, line);
        AccountsEnv env;
        env.exec(QStringLiteral("CREATE TABLE TestBonus (numID INTEGER PRIMARY KEY, datDate DATE, strLedgerName TEXT "
                                "COLLATE NOCASE, numAmount REAL)"));
        env.exec(QStringLiteral("INSERT INTO TestBonus VALUES (1, '2024-06-01', 'Ramu', ?)"), { amount });
        AddedQueries added;
        added.add(QStringLiteral("Ac_Mov_TestBonus"), QString::fromLatin1(bonusMember));
        const auto rows = env.query(QStringLiteral("SELECT numCr FROM Ac_qryMovements WHERE strSource = 'TestBonus' "
                                                   "AND strLedgerName = 'Ramu'"));
        QCOMPARE(rows.size(), 1);
        // Compared as variants, so a NULL amount has to stay NULL and cannot pass as 0.
        QCOMPARE(rows[0].at(0), line);
        // The balance buffer's figure: the ledger's movements summed unrounded.
        const auto balance
            = env.query(QStringLiteral("SELECT numBalance FROM Ac_TB_NoDates_Final WHERE strLedgerName = 'Ramu'"));
        QCOMPARE(balance.size(), 1);
        QCOMPARE(balance[0].at(0).toDouble(), -line.toDouble());
    }

    void loadErrors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        QString noColumn = QString::fromLatin1(bonusMember);
        // The pattern has a line break before FROM, which occurs in the first part alone; the
        // second part, with a space there, keeps its numVoucherID.
        noColumn.replace(QStringLiteral("numID AS numVoucherID\nFROM"), QStringLiteral("numID AS numVoucherKey\nFROM"));
        QTest::newRow("missing column") << "Ac_Mov_TestBonus" << noColumn << "has no column numVoucherID";
        QString noColumnInPart = QString::fromLatin1(bonusMember);
        noColumnInPart.replace(
            QStringLiteral("0 AS numCr,\n                          \"       strLedgerName AS strOtherLedger"),
            QStringLiteral("0 AS numCr,\n       strLedgerName"));
        noColumnInPart.replace(
            QStringLiteral("numAmount AS numDr, 0 AS numCr,\n       strLedgerName AS strOtherLedger"),
            QStringLiteral("numAmount AS numDr, 0 AS numCr,\n       strLedgerName AS strOther"));
        QTest::newRow("missing column in a part")
            << "Ac_Mov_TestBonus" << noColumnInPart
            << "Ac_Mov_TestBonus (part 2) of Ac_qryMovements has no column strOtherLedger";
        QString sameTable = QString::fromLatin1(bonusMember);
        // The SELECTs still read TestBonus, so the clash with the member for Kharaba can come from
        // the source-table line alone.
        sameTable.replace(QStringLiteral("source-table: TestBonus"), QStringLiteral("source-table: Kharaba"));
        QTest::newRow("two members of one table") << "Ac_Mov_TestBonus" << sameTable << "both read table Kharaba";
        QString noSource = QString::fromLatin1(bonusMember);
        noSource.remove(QStringLiteral("-- source-table: TestBonus\n"));
        QTest::newRow("no source table") << "Ac_Mov_TestBonus" << noSource << "names no source table";
        QTest::newRow("star") << "Ac_Mov_TestBonus"
                              << "-- source-table: TestBonus\nSELECT * FROM TestBonus"
                              << "must name its columns";
    }
    void loadErrors()
    {
        QFETCH(QString, name);
        QFETCH(QString, sql);
        QFETCH(QString, message);
        {
            // The inner block removes the faulty member before the last check asks the catalog to
            // load again.
            AddedQueries added;
            added.add(name, sql);
            try {
                // addQuery stands outside the try: a faulty member is accepted when added and
                // refused when the catalog is next used. TestBonus is never created here, since
                // the refusal comes from the query's text.
                QueryCatalog::expand(QStringLiteral("SELECT * FROM Ac_TB_NoDates_Final"));
                QFAIL("the catalog loaded");
            } catch (const DbError& e) {
                QVERIFY2(e.message.contains(message), qPrintable(e.message));
            }
        }
        // Once the member is gone the catalog loads again.
        QVERIFY(QueryCatalog::contains(QStringLiteral("Ac_TB_NoDates_Final")));
    }

    void nameDefinedTwice()
    {
        QTemporaryDir dir;
        for (const char* area : { "masters", "reports" }) {
            QDir().mkpath(dir.filePath(QStringLiteral("%1/sql/queries").arg(QLatin1String(area))));
            // The file object ends with each pass of the loop, which closes and flushes it before
            // the catalog reads the folder.
            QFile f(dir.filePath(QStringLiteral("%1/sql/queries/Ac_qryTwice.sql").arg(QLatin1String(area))));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("SELECT 1 AS x");
        }
        QueryCatalog::setSearchRoots({ dir.path() });
        // The result is kept in a flag because a QVERIFY failing inside the catch would return
        // before the search roots are put back, leaving later tests with a deleted folder.
        bool threw = false;
        try {
            QueryCatalog::contains(QStringLiteral("Ac_qryTwice"));
        } catch (const DbError& e) {
            threw = e.message.contains(QStringLiteral("Query Ac_qryTwice is defined twice"));
        }
        QueryCatalog::setSearchRoots({ QStringLiteral(":/") });
        QVERIFY(threw);
        QVERIFY(QueryCatalog::contains(QStringLiteral("Ac_qryMovements")));
    }

    // The templates' step after a commit.
    void runAfterCommit()
    {
        AccountsEnv env;
        objADO->OpenConnection();
        db::Connection& cn = objADO->CmnConection();
        QStringList ran;
        // With no transaction open there is nothing to wait for, so the step runs at once.
        objADO->RunAfterCommit([&] { ran << QStringLiteral("outside"); });
        QCOMPARE(ran, QStringList { "outside" });

        cn.beginTrans();
        objADO->RunAfterCommit([&] { ran << QStringLiteral("committed"); });
        QCOMPARE(ran.size(), 1);
        cn.commitTrans();
        QCOMPARE(ran, QStringList({ "outside", "committed" }));

        cn.beginTrans();
        objADO->RunAfterCommit([&] { ran << QStringLiteral("rolled back"); });
        cn.rollbackTrans();
        // An empty transaction is committed to show that the rolled back step was dropped and not
        // left waiting for the next commit.
        cn.beginTrans();
        cn.commitTrans();
        QCOMPARE(ran, QStringList({ "outside", "committed" }));
    }
};

TEJORA_TEST(tst_Movements)
#include "tst_Movements.moc"

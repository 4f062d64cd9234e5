// The cash voucher tables in the ledger movements: each amount once, on its side, in every
// balance query and in the day book; their rows name the form that opens them.
#include "CashEnv.h"

#include "tests/support/TestMain.h"

// Each data row inserts one voucher straight into its table in a new CashEnv, then reads the
// effect back through the balances, the period's debit and credit sums and the day book. A row
// lists ledgers and signed moves that are matched by index, so the two lists must have the same
// length and order. Balances are compared as differences around the insert, while the period sums
// and the day book are compared as they stand. That needs an environment whose own data puts no
// movement of these ledgers in the period and no line in the day book. The last test asks
// MovementLedgers for single vouchers instead.
class tst_CashMovements : public QObject {
    Q_OBJECT

private slots:
    // Runs after each data row too, when that row's local CashEnv has already been destroyed.
    void cleanup() { CompanyEnv::reset(); }

    void exactlyOnce_data()
    {
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QStringList>("ledgers");
        QTest::addColumn<QList<double>>("moves"); // signed, debit positive
        QTest::addColumn<QString>("source");
        // The party is credited with money and discount together: 600 + 50 = 650, so -650. Cash is
        // listed with 0 to prove that a receipt into the bank leaves it alone.
        QTest::newRow("bank receipt with discount")
            << "INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, strDrSideLgrID, numAmount, strCrSideLgrID, "
               "numDiscount) VALUES (1, '2024-05-02', 'State Bank', 600, 'Party Dr', 50)"
            << QStringList { "Party Dr", "State Bank", "Discount", "Cash" } << QList<double> { -650, 600, 50, 0 }
            << "1,CUSTOM,frmReceiptVoucher";
        // An amount of 0 must leave no Cash line in the day book; only the 50 moves, from party to
        // Discount.
        QTest::newRow("receipt of a discount only")
            << "INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, strDrSideLgrID, numAmount, strCrSideLgrID, "
               "numDiscount) VALUES (2, '2024-05-02', 'Cash', 0, 'Party Dr', 50)"
            << QStringList { "Party Dr", "Cash", "Discount" } << QList<double> { -50, 0, 50 }
            << "2,CUSTOM,frmReceiptVoucher";
        // The mirror of a receipt: the party is debited 300 + 20 = 320 and Discount is credited,
        // hence -20.
        QTest::newRow("cash payment with discount")
            << "INSERT INTO Ac_Payments (numPaymentVoucherNo, datDate, strDrSideLgrID, numAmount, strCrSideLgrID, "
               "numDiscount) VALUES (3, '2024-05-03', 'Party Cr', 300, 'Cash', 20)"
            << QStringList { "Party Cr", "Cash", "Discount" } << QList<double> { 320, -300, -20 }
            << "3,CUSTOM,frmPaymentVoucher";
        QTest::newRow("bulk row")
            << "INSERT INTO Ac_Payments (numPaymentVoucherNo, datDate, strDrSideLgrID, numAmount, "
               "strCrSideLgrID, numDiscount, strNaration) VALUES (4, '2024-05-03', 'Ramu', 75, "
               "'Cash', 0, '')"
            << QStringList { "Ramu", "Cash", "Discount" } << QList<double> { 75, -75, 0 }
            << "4,CUSTOM,frmPaymentVoucher";
        QTest::newRow("receivable")
            << "INSERT INTO Ac_Receivables (numRecvblVoucherNo, datDate, strDrSideLgrID, numAmount, strCrSideLgrID) "
               "VALUES (5, '2024-05-04', 'Party Dr', 120, 'Extra Charges')"
            << QStringList { "Party Dr", "Extra Charges" } << QList<double> { 120, -120 } << "5,CUSTOM,frmReceivables";
        // The inserted row names only a debit ledger; the 90 credited to Cash has to come from the
        // queries.
        QTest::newRow("cash return") << "INSERT INTO CashReturn (numVoucherNo, datDate, strDrSideLgrID, numAmount) "
                                        "VALUES (6, '2024-05-05', 'Party Cr', 90)"
                                     << QStringList { "Party Cr", "Cash" } << QList<double> { 90, -90 }
                                     << "6,CUSTOM,CashReturn";
    }
    void exactlyOnce()
    {
        QFETCH(QString, insert);
        QFETCH(QStringList, ledgers);
        QFETCH(QList<double>, moves);
        QFETCH(QString, source);
        CashEnv env;
        const QHash<QString, double> before = env.balances();
        env.exec(insert);
        const QHash<QString, double> after = env.balances();
        for (int i = 0; i < ledgers.size(); ++i)
            QVERIFY2(qAbs(after.value(ledgers[i]) - before.value(ledgers[i]) - moves[i]) < 0.005,
                qPrintable(
                    QStringLiteral("%1: %2").arg(ledgers[i]).arg(after.value(ledgers[i]) - before.value(ledgers[i]))));

        // The period's sums: each amount once, on its side; both sides of the book equal.
        const QVariantList period { QDate(2024, 4, 1), QDate(2025, 3, 31) };
        // value() gives 0.0 for a ledger without a row, so an unmoved ledger may be absent. A
        // second row for one ledger would replace the first here but still add to the total.
        QHash<QString, double> dr, cr;
        double drTotal = 0, crTotal = 0;
        for (const auto& row : env.query(QStringLiteral("Ac_qryTB_New_Dr"), period)) {
            dr.insert(row.at(0).toString(), row.at(2).toDouble());
            drTotal += row.at(2).toDouble();
        }
        for (const auto& row : env.query(QStringLiteral("Ac_qryTB_New_Cr"), period)) {
            cr.insert(row.at(0).toString(), row.at(2).toDouble());
            crTotal += row.at(2).toDouble();
        }
        // A move of -650 must appear as 650 in the credit sums and 0 in the debit sums.
        for (int i = 0; i < ledgers.size(); ++i) {
            QCOMPARE(dr.value(ledgers[i]), moves[i] > 0 ? moves[i] : 0.0);
            QCOMPARE(cr.value(ledgers[i]), moves[i] < 0 ? -moves[i] : 0.0);
        }
        QVERIFY(qAbs(drTotal - crTotal) < 0.005);
        double signedTotal = 0;
        for (double v : after)
            signedTotal += v;
        // The sum over all ledgers must be unchanged, which also catches a posting to a ledger the
        // data row does not list.
        QVERIFY(qAbs(signedTotal - [&] {
            double t = 0;
            for (double v : before)
                t += v;
            return t;
        }()) < 0.005);

        // The day book: one line per ledger moved, with its amount, carrying the form to open.
        const auto book = env.query(QStringLiteral("Ac_qryDayBookParam"), period);
        int lines = 0;
        // Column 5 is the ledger, 6 the debit, 7 the credit and 9 the source text. A ledger
        // outside the list fails at once.
        for (const auto& row : book) {
            const QString ledger = row.at(5).toString();
            const int i = int(ledgers.indexOf(ledger));
            QVERIFY2(i >= 0, qPrintable(ledger));
            QCOMPARE(row.at(6).toDouble() - row.at(7).toDouble(), moves[i]);
            QCOMPARE(row.at(9).toString(), source);
            ++lines;
        }
        // Ledgers with a move of 0 get no line: the bank receipt lists four ledgers but expects
        // three lines. A ledger written twice would make the count too high.
        int moved = 0;
        for (double m : moves)
            moved += m != 0 ? 1 : 0;
        QCOMPARE(lines, moved);
    }

    // The balance buffer asks the movement rows of one voucher by its table and number.
    void ledgersOfOneVoucher()
    {
        CashEnv env;
        // Voucher 8 shares the table, so its ledgers would show up if the number were ignored.
        env.exec(QStringLiteral("INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, strDrSideLgrID, numAmount, "
                                "strCrSideLgrID, numDiscount) VALUES (7, '2024-05-02', 'State Bank', 600, 'Party Dr', "
                                "50), (8, '2024-05-02', 'Cash', 10, 'Ramu', 0)"));
        QStringList ledgers = MovementLedgers(QStringLiteral("Ac_Receipts"), QStringLiteral("7"));
        // Sorted because the order of the returned ledgers is not part of what is checked.
        ledgers.sort();
        QCOMPARE(ledgers, QStringList({ "Discount", "Party Dr", "State Bank" }));
        QVERIFY(MovementLedgers(QStringLiteral("Ac_Receipts"), QStringLiteral("9")).isEmpty());
    }
};

TEJORA_TEST(tst_CashMovements)
#include "tst_CashMovements.moc"

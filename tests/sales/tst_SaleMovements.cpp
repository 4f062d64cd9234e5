// A sale bill reaches the balances only through its movement rows: every bill balances, moves
// each ledger as the bill says, and the balance buffer follows new, modified and deleted bills.
#include "SalesEnv.h"

#include "tests/support/BufferCheck.h"
#include "tests/support/TestMain.h"

#include <QRandomGenerator>

namespace {

// One save as the voucher's template makes it: the bill's ledgers before and after the writes,
// refreshed once the transaction commits.
void save(int oldNo, const Bill* bill, SalesEnv& env)
{
    db::Connection& cn = objADO->CmnConection();
    cn.beginTrans();
    QStringList ledgers;
    // These ledgers must be read while the old bill is still stored. A party or mode found only on
    // the old bill could not be looked up after the DELETE, and its balance would not be
    // refreshed.
    if (oldNo)
        ledgers += BalanceRefresh::ledgersOf(QStringLiteral("InvoiceMaster"), QString::number(oldNo));
    if (oldNo)
        cn.execute(QStringLiteral("DELETE FROM InvoiceMaster WHERE numSaleVoucherNo = ?"), { oldNo });
    // A null bill means deletion. With oldNo 0 the bill is new, and with both given the old one is
    // replaced, possibly under another number.
    if (bill) {
        env.addBill(*bill, &cn);
        ledgers += BalanceRefresh::ledgersOf(QStringLiteral("InvoiceMaster"), QString::number(bill->no));
    }
    // Called while the transaction is still open, with the ledgers of both versions; the refresh
    // itself waits for the commit below.
    BalanceRefresh::refreshAfterCommit(ledgers);
    cn.commitTrans();
}

}

class tst_SaleMovements : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row as well, so a row doesn't inherit the company set up
    // by the row before it.
    void cleanup() { CompanyEnv::reset(); }

    void billMovesItsLedgers_data()
    {
        QTest::addColumn<Bill>("bill");
        // ledger=movement (debit positive), every other ledger unmoved
        QTest::addColumn<QStringList>("moves");
        // Number 1 is fixed here because the transaction ID and ledger checks in the test look for
        // bill 1.
        auto bill = [](const QString& party) {
            Bill b;
            b.no = 1;
            b.party = party;
            b.gross = 2500;
            return b;
        };
        Bill b = bill(QStringLiteral("Ram Traders"));
        QTest::newRow("credit sale") << b << QStringList { "Ram Traders=2500", "Sale A/c=-2500" };
        // Builds on the credit sale; newRow has already stored its own copy. The party owes 2500 +
        // 300 + 2200 - 2000 = 3000, and the empty mode sends the receipt to Cash.
        b.freight = 300;
        b.taxType = QStringLiteral("VAT");
        b.tax = 2200;
        b.cash = 2000;
        QTest::newRow("freight, VAT, cash with no mode")
            << b
            << QStringList { "Ram Traders=3000", "Sale A/c=-2500", "Freight A/c=-300", "VAT on Sale A/c=-2200",
                   "Cash=2000" };
        // Starts afresh so that freight and VAT don't carry over. The party owes 2500 + 100 - 50 -
        // 1000 = 1550.
        b = bill(QStringLiteral("Ram Traders"));
        b.taxType = QStringLiteral("CST");
        b.tax = 100;
        b.discount = 50;
        b.cash = 1000;
        b.mode = QStringLiteral("State Bank");
        QTest::newRow("CST, discount, bank") << b
                                             << QStringList { "Ram Traders=1550", "Sale A/c=-2500",
                                                    "CST on Sale A/c=-100", "Discount=50", "State Bank=1000" };
        b = bill(QStringLiteral("Ram Traders"));
        b.taxType = QStringLiteral("NA");
        b.tax = 400; // no tax without a tax type
        QTest::newRow("tax without type") << b << QStringList { "Ram Traders=2500", "Sale A/c=-2500" };
        // Party and receipt ledger are the same here, so Cash must end up 2500 higher, not 5000 or
        // 0.
        b = bill(QStringLiteral("Cash"));
        b.cash = 2500;
        b.mode = QStringLiteral("Cash");
        QTest::newRow("cash sale") << b << QStringList { "Cash=2500", "Sale A/c=-2500" };
        b = bill(QStringLiteral("Ram Traders"));
        // These expenses are paid from Cash, 700 + 120 = 820, and leave the party's debt at 2500.
        b.diesel = 700;
        b.otherExp = 120;
        QTest::newRow("diesel and vehicle expenses")
            << b
            << QStringList { "Ram Traders=2500", "Sale A/c=-2500", "Deisel A/c=700", "Other Vehicle Expenses=120",
                   "Cash=-820" };
    }
    void billMovesItsLedgers()
    {
        QFETCH(Bill, bill);
        QFETCH(QStringList, moves);
        SalesEnv env;
        const auto before = env.balances();
        env.addBill(bill);
        const auto after = env.balances();
        QHash<QString, double> expected;
        for (const QString& m : moves)
            expected.insert(m.section(QLatin1Char('='), 0, 0), m.section(QLatin1Char('='), 1).toDouble());
        // A ledger missing from expected yields 0, so this loop also proves that unlisted ledgers
        // did not move.
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QVERIFY2(qAbs(it.value() - before.value(it.key()) - expected.value(it.key())) < 0.005,
                qPrintable(QStringLiteral("%1 moved %2").arg(it.key()).arg(it.value() - before.value(it.key()))));
        // The bill balances and writes no zero rows.
        const auto sums = env.query(db::QueryCatalog::expand(
            QStringLiteral("SELECT sum(numDr) - sum(numCr), sum(CASE WHEN numDr = 0 AND numCr = 0 THEN 1 ELSE 0 END), "
                           "count(*) FROM Ac_qryMovements WHERE strSource = 'InvoiceMaster'"))
                                        .sql);
        // With no movement rows both sums would be NULL and read as 0; the check for exactly one
        // distinct row below rules that out.
        QVERIFY(qAbs(sums[0][0].toDouble()) < 0.005);
        QCOMPARE(sums[0][1].toInt(), 0);
        const auto rows = env.query(db::QueryCatalog::expand(
            QStringLiteral("SELECT DISTINCT strSaleTransactionID, strVoucherType, numVoucherNo FROM Ac_qryMovements "
                           "WHERE strSource = 'InvoiceMaster'"))
                                        .sql);
        // One distinct row means that all movements of the bill share the same ID, type and
        // voucher number.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0][0].toString(), QStringLiteral("1,CUSTOM,frmSaleVoucher"));
        QCOMPARE(rows[0][1].toString(), QStringLiteral("Sale"));
        // Counts the ledgers touched, which catches an extra one whose rows cancel out and so
        // shows no movement above.
        QCOMPARE(MovementLedgers(QStringLiteral("InvoiceMaster"), QStringLiteral("1")).size(), moves.size());
    }

    // After every new, modified (renumbered too) and deleted bill each buffered balance equals
    // a fresh build.
    void bufferFollowsEveryBill_data()
    {
        QTest::addColumn<quint32>("seed");
        // Fixed seeds make a failing sequence repeatable.
        QTest::newRow("seed 3") << 3u;
        QTest::newRow("seed 31") << 31u;
        QTest::newRow("seed 2026") << 2026u;
    }
    void bufferFollowsEveryBill()
    {
        QFETCH(quint32, seed);
        SalesEnv env;
        // The buffer is built before the first bill, so later changes can reach it only through
        // the refresh in save().
        CreateBuffers(QStringLiteral("TB"));
        double opening = 0;
        for (double v : env.balances())
            opening += v;
        QRandomGenerator rnd(seed);
        // The apostrophe in D'Souza would break SQL that pastes names in unescaped.
        const QStringList parties { "Ram Traders", "Sham & Co", "Cash", "D'Souza" };
        const QStringList modes { "", "Cash", "State Bank" };
        const QStringList taxes { "NA", "VAT", "CST" };
        // Gives 0 to 4999.99, as the upper bound is exclusive.
        auto amount = [&] { return double(rnd.bounded(0u, 500000u)) / 100.0; };
        QList<int> bills;
        int next = 1;
        for (int step = 0; step < 60; ++step) {
            // 0 adds, 1 modifies, 2 deletes; with no bills left only adding is possible.
            const int action = bills.isEmpty() ? 0 : int(rnd.bounded(3u));
            const int old = action == 0 ? 0 : bills.at(int(rnd.bounded(quint32(bills.size()))));
            Bill b;
            // The condition groups as (new or coin toss). With old 4 and next 9, a modified bill
            // either stays 4 or becomes 9; used numbers are not handed out again.
            b.no = action == 0 || rnd.bounded(2u) ? next++ : old;
            b.party = parties.at(int(rnd.bounded(quint32(parties.size()))));
            b.gross = amount() + 1;
            b.freight = rnd.bounded(2u) ? amount() : 0;
            b.taxType = taxes.at(int(rnd.bounded(3u)));
            b.tax = rnd.bounded(2u) ? amount() / 10 : 0;
            b.discount = rnd.bounded(4u) == 0 ? 10 : 0;
            b.mode = modes.at(int(rnd.bounded(3u)));
            // Comes after the amounts and tax type are set, since a Cash party pays the bill's
            // whole net().
            b.cash = b.party == QLatin1String("Cash") ? b.net() : (rnd.bounded(2u) ? amount() : 0);
            b.diesel = rnd.bounded(3u) == 0 ? amount() : 0;
            b.otherExp = rnd.bounded(3u) == 0 ? amount() : 0;
            b.date = QDate(2024, 4, 1).addDays(int(rnd.bounded(300u)));
            save(old, action == 2 ? nullptr : &b, env);
            // Removal comes before the append: a bill that keeps its number would otherwise be
            // dropped from the list.
            if (action != 0)
                bills.removeAll(old);
            if (action != 2)
                bills.append(b.no);
            const QString wrong = testsupport::bufferMismatch();
            QVERIFY2(wrong.isEmpty(),
                qPrintable(
                    QStringLiteral("step %1 (%2 %3 -> %4): %5").arg(step).arg(action).arg(old).arg(b.no).arg(wrong)));
        }
        // The trial balance's sides stay equal.
        double total = 0;
        for (double v : env.balances())
            total += v;
        // Each balanced bill adds nothing to the total, so it must match the opening sum, whatever
        // that was.
        QVERIFY(qAbs(total - opening) < 0.01);
    }
};

TEJORA_TEST(tst_SaleMovements)
#include "tst_SaleMovements.moc"

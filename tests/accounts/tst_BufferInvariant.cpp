// The balance buffer stays right: after every save, modification and deletion of any document,
// made as the entry templates make them, each ledger's NewCbal equals a fresh build by value.
#include "AccountsEnv.h"

#include "accounts/VoucherPosting.h"
#include "tests/support/TestMain.h"

#include <QRandomGenerator>
#include <functional>

namespace {

using Writes = std::function<void(db::Connection&)>;

// One save as the entry templates make it: the document's ledgers as stored before and after
// its writes, refreshed once the transaction commits.
void save(const QString& source, const QString& oldKey, const QString& newKey, const Writes& writes)
{
    db::Connection& cn = objADO->CmnConection();
    cn.beginTrans();
    try {
        QStringList ledgers = oldKey.isEmpty() ? QStringList() : BalanceRefresh::ledgersOf(source, oldKey);
        writes(cn);
        if (!newKey.isEmpty())
            ledgers += BalanceRefresh::ledgersOf(source, newKey);
        BalanceRefresh::refreshAfterCommit(ledgers);
        cn.commitTrans();
    } catch (...) {
        cn.rollbackTrans();
        throw;
    }
}

// The first ledger whose NewCbal differs from a fresh build; empty when none does.
QString mismatch()
{
    auto fresh = BuildBalanceBuffer();
    if (fresh->recordCount() != rstBFR_TB->recordCount())
        return QStringLiteral("%1 ledgers buffered, %2 stored").arg(rstBFR_TB->recordCount()).arg(fresh->recordCount());
    for (fresh->moveFirst(); !fresh->eof(); fresh->moveNext()) {
        const QString name = fresh->value(QStringLiteral("strLedgerName")).toString();
        if (!rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), name))
            return name + QStringLiteral(" missing");
        const double buffered = BalanceValue(rstBFR_TB->value(QStringLiteral("NewCbal")).toString());
        const double stored = fresh->value(QStringLiteral("Cbal")).toDouble();
        if (qAbs(buffered - stored) > 0.005)
            return QStringLiteral("%1: %2 buffered, %3 stored").arg(name).arg(buffered).arg(stored);
    }
    return {};
}

}

class tst_BufferInvariant : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { CompanyEnv::reset(); }

    void randomSequence_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 22") << 22u;
        QTest::newRow("seed 2026") << 2026u;
    }
    void randomSequence()
    {
        QFETCH(quint32, seed);
        AccountsEnv env;
        env.exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, datDate, "
                                "numSalaryPerMonth) VALUES ('Shyam', 'Driver', '2024-04-01', 2800), "
                                "('Pather C', 'Pather', '2024-04-01', 0)"));
        CreateBuffers(QStringLiteral("TB VM"));
        VoucherPosting posting;
        QRandomGenerator rnd(seed);
        QStringList pathers { "Pather A", "Pather B", "Pather C" };
        QStringList employees { "Ramu", "Shyam" };
        QStringList all { "Cash", "D'Souza", "Labour A/c", "Salary A/c", "Pather A", "Pather B", "Ramu" };
        auto pick = [&](const QStringList& from) { return from.at(int(rnd.bounded(quint32(from.size())))); };
        auto amount = [&] { return double(rnd.bounded(1u, 100000u)) / 100.0; };
        QList<qint64> general, moulding, waste, absence;
        qint64 next = 1;
        int day = 0;
        auto date = [&] { return QDate(2024, 4, 1).addDays(day++ % 360); };

        for (int step = 0; step < 60; ++step) {
            if (step == 30) {
                // A ledger opened after the buffer was built, then posted to.
                env.exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) "
                                        "VALUES ('Pather New', 'Pather')"));
                pathers << QStringLiteral("Pather New");
                save(QStringLiteral("Kharaba"), QString(), QString::number(next), [&](db::Connection& cn) {
                    cn.execute(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strPatherName, "
                                              "numTotal_P_Amount) VALUES (?, '2024-09-01', 'Pather New', 75)"),
                        { next });
                });
                waste.append(next++);
                QCOMPARE(mismatch(), QString());
            }
            const int kind = int(rnd.bounded(5u));
            QString what;
            if (kind == 4) {
                env.exec(QStringLiteral("UPDATE Ac_LedgerMaster SET numSalaryPerMonth = ? WHERE strLedgerName = ?"),
                    { amount() * 10, pick(employees) });
                const QDate today = QDate(2024, 4, 1).addDays(rnd.bounded(300));
                PostSalaries(today);
                what = QStringLiteral("salary run to ") + today.toString(Qt::ISODate);
            } else {
                QList<qint64>& keys = kind == 0 ? general : kind == 1 ? moulding : kind == 2 ? waste : absence;
                const int action = keys.isEmpty() ? 0 : int(rnd.bounded(3u));
                const qint64 old = action == 0 ? 0 : keys.at(int(rnd.bounded(quint32(keys.size()))));
                const qint64 key = action == 0 || rnd.bounded(2u) ? next++ : old; // a modification may renumber
                const QString oldKey = action == 0 ? QString() : QString::number(old);
                const QString newKey = action == 2 ? QString() : QString::number(key);
                const QDate d = date();
                Writes writes;
                QString source;
                if (kind == 0) {
                    // A general voucher goes through the voucher posting, which refreshes its own
                    // ledgers once its transaction commits; a modification keeps the voucher's ID
                    // and may give it a new number.
                    const qint64 id = action == 0 ? key : old;
                    const QString dr = pick(all), cr = pick(all);
                    const double a = amount(), b = amount();
                    VoucherRecord header;
                    header.numVoucherID = id;
                    header.numVoucherNo = key;
                    header.strVoucherTypeID = QStringLiteral("Journal");
                    header.datVoucherDate = d;
                    header.strSaleTransactionID = QStringLiteral("-1");
                    if (action != 2) {
                        posting.CreateBuffer();
                        posting.DoEntry(0, { .strDrSideLgrID = dr, .numDrAmount = a }, id);
                        posting.DoEntry(1, { .strCrSideLgrID = cr, .numCrAmount = a }, id);
                        posting.DoEntry(0, { .strDrSideLgrID = dr, .numDrAmount = b }, id);
                        posting.DoEntry(1, { .strCrSideLgrID = QStringLiteral("Cash"), .numCrAmount = b }, id);
                    }
                    posting.Voucher(VoucherAction(action), header, old, false);
                    QVERIFY(!objADO->CmnConection().inTransaction());
                    keys.removeAll(old);
                    if (action != 2)
                        keys.append(id);
                    what = QStringLiteral("general %1 %2 -> %3 no %4").arg(action).arg(old).arg(id).arg(key);
                    const QString wrong = mismatch();
                    QVERIFY2(
                        wrong.isEmpty(), qPrintable(QStringLiteral("step %1 (%2): %3").arg(step).arg(what, wrong)));
                    continue;
                } else if (kind == 1) {
                    source = QStringLiteral("PathaiDetails");
                    const QString p1 = pick(pathers), p2 = pick(pathers);
                    const double a = amount(), b = amount();
                    writes = [=](db::Connection& cn) {
                        if (action == 2) {
                            cn.execute(QStringLiteral("DELETE FROM Pathai_Master WHERE numID = ?"), { old });
                            return;
                        }
                        if (action == 0)
                            cn.execute(
                                QStringLiteral("INSERT INTO Pathai_Master (numID, datDate) VALUES (?, ?)"), { key, d });
                        else
                            cn.execute(
                                QStringLiteral("UPDATE Pathai_Master SET numID = ? WHERE numID = ?"), { key, old });
                        cn.execute(QStringLiteral("DELETE FROM PathaiDetails WHERE numID = ?"), { key });
                        cn.execute(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, "
                                                  "numTotalPAmount) VALUES (?, 1, ?, ?), (?, 2, ?, ?)"),
                            { key, p1, a, key, p2, b });
                    };
                } else if (kind == 2) {
                    source = QStringLiteral("Kharaba");
                    const QString p = pick(pathers);
                    const double a = amount();
                    writes = [=](db::Connection& cn) {
                        if (action != 0)
                            cn.execute(QStringLiteral("DELETE FROM Kharaba WHERE numKharabaVno = ?"), { old });
                        if (action != 2)
                            cn.execute(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strPatherName, "
                                                      "numTotal_P_Amount) VALUES (?, ?, ?, ?)"),
                                { key, d, p, a });
                    };
                } else {
                    source = QStringLiteral("MarkAbsent");
                    const QString e = pick(employees);
                    const double a = amount() / 10;
                    writes = [=](db::Connection& cn) {
                        if (action != 0)
                            cn.execute(QStringLiteral("DELETE FROM MarkAbsent WHERE numVoucherNo = ?"), { old });
                        if (action != 2)
                            cn.execute(QStringLiteral("INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName, "
                                                      "numPerDaySalary) VALUES (?, ?, ?, ?)"),
                                { key, d, e, a });
                    };
                }
                save(source, oldKey, newKey, writes);
                if (action != 0)
                    keys.removeAll(old);
                if (action != 2)
                    keys.append(key);
                what = QStringLiteral("%1 %2 %3 -> %4").arg(source).arg(action).arg(old).arg(key);
            }
            const QString wrong = mismatch();
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("step %1 (%2): %3").arg(step).arg(what, wrong)));
        }
        QVERIFY(!moulding.isEmpty() || !waste.isEmpty());
    }

    // A save that fails at its last write changes neither the tables nor the buffer.
    void failedSaveChangesNothing()
    {
        AccountsEnv env;
        env.exec(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate) VALUES (5, '2024-05-01')"));
        env.exec(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalPAmount) "
                                "VALUES (5, 1, 'Pather A', 400)"));
        CreateBuffers(QStringLiteral("TB"));
        const QString master = env.dump(QStringLiteral("Pathai_Master"));
        const QString lines = env.dump(QStringLiteral("PathaiDetails"));
        QVERIFY_THROWS_EXCEPTION(std::exception,
            save(QStringLiteral("PathaiDetails"), QStringLiteral("5"), QStringLiteral("6"), [](db::Connection& cn) {
                cn.execute(QStringLiteral("UPDATE Pathai_Master SET numID = 6 WHERE numID = 5"));
                cn.execute(
                    QStringLiteral("UPDATE PathaiDetails SET strPatherName = 'Pather B', numTotalPAmount = 900"));
                // The last write refers to a voucher that does not exist.
                cn.execute(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalPAmount) "
                                          "VALUES (99, 1, 'Pather A', 1)"));
            }));
        QCOMPARE(env.dump(QStringLiteral("Pathai_Master")), master);
        QCOMPARE(env.dump(QStringLiteral("PathaiDetails")), lines);
        QVERIFY(rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), QStringLiteral("Pather A")));
        QCOMPARE(rstBFR_TB->value(QStringLiteral("NewCbal")).toString(), QStringLiteral("400.00 Cr"));
        QVERIFY(rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), QStringLiteral("Pather B")));
        QCOMPARE(rstBFR_TB->value(QStringLiteral("NewCbal")).toString(), QStringLiteral("50.00 Cr"));
        QCOMPARE(mismatch(), QString());
        // The same save without the faulty write moves both pathers.
        save(QStringLiteral("PathaiDetails"), QStringLiteral("5"), QStringLiteral("6"), [](db::Connection& cn) {
            cn.execute(QStringLiteral("UPDATE Pathai_Master SET numID = 6 WHERE numID = 5"));
            cn.execute(QStringLiteral("UPDATE PathaiDetails SET strPatherName = 'Pather B', numTotalPAmount = 900"));
        });
        QVERIFY(rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), QStringLiteral("Pather A")));
        QCOMPARE(BalanceValue(rstBFR_TB->value(QStringLiteral("NewCbal")).toString()), 0.0);
        QVERIFY(rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), QStringLiteral("Pather B")));
        QCOMPARE(rstBFR_TB->value(QStringLiteral("NewCbal")).toString(), QStringLiteral("950.00 Cr"));
        QCOMPARE(mismatch(), QString());
    }
};

TEJORA_TEST(tst_BufferInvariant)
#include "tst_BufferInvariant.moc"

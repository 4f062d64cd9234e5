// rates-apply: new Brik and Tile rates for 150 ticked pathers over a season (30,000 moulding
// lines, 60,000 carryings, 3,000 waste vouchers) applied through the window's Apply, balance
// buffer refreshed, against the same updates run bare in one transaction. Target: under 1.5 s,
// ratio under 2.
#include "bench/Bench.h"
#include "bench/BenchCompany.h"

#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "controls/nedo/Nedo.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"
#include "production/frmApplyNewPathaiRates.h"

#include <QApplication>
#include <QComboBox>
#include <cstdio>

namespace {

constexpr int kPathers = 150;
constexpr int kMouldingVouchers = 200; // × 150 lines
constexpr int kCarryings = 60000;
constexpr int kWaste = 3000;

QString pather(int p) { return QStringLiteral("Pather %1").arg(p, 3, 10, QLatin1Char('0')); }

void makeCompany(const QString& folder)
{
    db::Connection& cn = bench::openEmptyCompany(folder);
    cn.beginTrans();
    cn.execute(QStringLiteral("INSERT INTO Ac_FinancialYear (datStartDate, datEndDate, CurrentYear) VALUES (?, ?, 1)"),
        { QDate(2026, 4, 1), QDate(2027, 3, 31) });
    cn.execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Bhatta Road', "
                              "'Pather')"));
    cn.execute(
        QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) VALUES ('Labour A/c', "
                       "'Indirect Expenses'), ('Kalu', 'Carrier')"));
    for (int p = 0; p < kPathers; ++p)
        cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numBrikP_Rate, "
                                  "numBrikP_RatePerItems, numTileP_Rate, numTileP_RatePerItems) VALUES (?, 'Pather', "
                                  "250, 1000, 300, 1000)"),
            { pather(p) });
    const QDate start(2026, 4, 1);
    for (int v = 1; v <= kMouldingVouchers; ++v) {
        cn.execute(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName) VALUES (?, ?, "
                                  "'Bhatta Road')"),
            { v, start.addDays(v) });
        for (int p = 0; p < kPathers; ++p)
            cn.execute(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalBriksMoulded, "
                                      "numTotalTilesMoulded, numBrikP_Rate, numBrikP_RatePerItems, numTileP_Rate, "
                                      "numTileP_RatePerItems, numBrikPAmount, numTilePAmount, numTotalPAmount) VALUES "
                                      "(?, ?, ?, 1000, 10, 250, 1000, 300, 1000, 250, 3, 253)"),
                { v, p + 1, pather(p) });
    }
    for (int k = 1; k <= kCarryings; ++k)
        cn.execute(QStringLiteral("INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strLocationName, strCarrierName, "
                                  "strPatherName, numTotalBriksBeforeKat, numTotalTilesBeforeKat, numTotalBriks, "
                                  "numTotalTiles, numBrik_P_Rate, numBrik_P_RatePerItems, numTile_P_Rate, "
                                  "numTile_P_RatePerItems, numBrik_P_Amount, numTile_P_Amount, numTotal_P_Amount) "
                                  "VALUES (?, ?, 'Bhatta Road', 'Kalu', ?, 500, 5, 490, 5, 250, 1000, 300, 1000, 125, "
                                  "1.5, 126.5)"),
            { k, start.addDays(1 + k % 200), pather(k % kPathers) });
    for (int w = 1; w <= kWaste; ++w)
        cn.execute(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strLocationName, strPatherName, "
                                  "numTotalBrikWaste, numTotalTileWaste, numBrik_P_Rate, numBrik_P_RatePerItems, "
                                  "numTile_P_Rate, numTile_P_RatePerItems, numBrik_P_Amount, numTile_P_Amount, "
                                  "numTotal_P_Amount) VALUES (?, ?, 'Bhatta Road', ?, 100, 2, 250, 1000, 300, 1000, "
                                  "25, 0.6, 25.6)"),
            { w, start.addDays(1 + w % 200), pather(w % kPathers) });
    cn.commitTrans();
    datFinYearStart = QDate(2026, 4, 1);
    datFinYearEnd = QDate(2027, 3, 31);
    datWorkingDate = QDate(2026, 12, 16);
    bench::logInBenchUser({ QStringLiteral("chkAdmin") }, QStringLiteral("Admin"));
}

// The window's passes written out by hand: the same updates, in one transaction.
void bareUpdates(db::Connection& cn, double brik, double tile)
{
    const QDate from(2026, 4, 1);
    cn.createTempTable(QStringLiteral("BareNames"), QStringLiteral("(strName TEXT COLLATE NOCASE)"));
    cn.beginTrans();
    for (int p = 0; p < kPathers; ++p)
        cn.execute(QStringLiteral("INSERT INTO temp.BareNames VALUES (?)"), { pather(p) });
    const QString names = QStringLiteral("(SELECT strName FROM temp.BareNames)");
    // ?1 the Brik rate, ?2 the Tile rate, ?3 the date.
    auto priceAgain = [&](const QString& table, const QString& rows, const QStringList& c, bool perThousand) {
        // c: brick quantity, rate, per-items, amount; tile the same; the total.
        const QString bPer = perThousand ? QStringLiteral("1000") : c[2];
        const QString tPer = perThousand ? QStringLiteral("1000") : c[6];
        const QString bAmt = QStringLiteral("round(?1 / %1 * %2, 2)").arg(bPer, c[0]);
        const QString tAmt = QStringLiteral("round(?2 / %1 * %2, 2)").arg(tPer, c[4]);
        QString sql = QStringLiteral("UPDATE %1 SET %2 = ?1, %3 = %4, %5 = ?2, %6 = %7, %8 = %4 + %7")
                          .arg(table, c[1], c[3], bAmt, c[5], c[7], tAmt, c[8]);
        if (perThousand)
            sql += QStringLiteral(", %1 = 1000, %2 = 1000").arg(c[2], c[6]);
        sql += QStringLiteral(" WHERE %1 AND strPatherName IN %2").arg(rows, names);
        if (!perThousand)
            sql += QStringLiteral(" AND %1 <> 0 AND %2 <> 0").arg(c[2], c[6]);
        cn.execute(sql, { brik, tile, from });
    };
    priceAgain(QStringLiteral("PathaiDetails"),
        QStringLiteral("numID IN (SELECT numID FROM Pathai_Master WHERE datDate >= ?3)"),
        { "numTotalBriksMoulded", "numBrikP_Rate", "numBrikP_RatePerItems", "numBrikPAmount", "numTotalTilesMoulded",
            "numTileP_Rate", "numTileP_RatePerItems", "numTilePAmount", "numTotalPAmount" },
        false);
    priceAgain(QStringLiteral("KachiDhuhai"), QStringLiteral("datDate >= ?3"),
        { "numTotalBriksBeforeKat", "numBrik_P_Rate", "numBrik_P_RatePerItems", "numBrik_P_Amount",
            "numTotalTilesBeforeKat", "numTile_P_Rate", "numTile_P_RatePerItems", "numTile_P_Amount",
            "numTotal_P_Amount" },
        false);
    priceAgain(QStringLiteral("Kharaba"), QStringLiteral("datDate >= ?3"),
        { "numTotalBrikWaste", "numBrik_P_Rate", "numBrik_P_RatePerItems", "numBrik_P_Amount", "numTotalTileWaste",
            "numTile_P_Rate", "numTile_P_RatePerItems", "numTile_P_Amount", "numTotal_P_Amount" },
        true);
    cn.execute(
        QStringLiteral("UPDATE Ac_LedgerMaster SET numBrikP_Rate = ? WHERE strLedgerName IN ") + names, { brik });
    cn.execute(
        QStringLiteral("UPDATE Ac_LedgerMaster SET numTileP_Rate = ? WHERE strLedgerName IN ") + names, { tile });
    cn.commitTrans();
    cn.execute(QStringLiteral("DROP TABLE temp.BareNames"));
}

}

TEJORA_BENCH(rates_apply, "rates-apply",
    "apply Brik and Tile rates to 150 pathers over 30,000 moulding lines, 60,000 carryings and 3,000 waste vouchers")
{
    ui::TestScript script;
    makeCompany(bench::scratchDir() + QStringLiteral("/rates-apply"));
    db::Connection& cn = objADO->CmnConection();
    InstallBalanceRefresh();
    CreateBuffers(QStringLiteral("All"));

    const auto copy = bench::openCopyOfCompany();
    const auto reference
        = [&](bench::Run& run) { run.time([&] { bareUpdates(*copy, 400 + run.index, 350 + run.index); }); };

    QStringList faults;
    int rc = 1;
    {
        frmApplyNewPathaiRates form;
        form.resize(600, 600);
        form.show();
        QApplication::processEvents();
        form.datEffectiveDate->setText(QStringLiteral("01-04-2026"));
        form.cmbVoucherType->setCurrentText(QStringLiteral("Pathai"));
        form.cmbVoucherType_LostFocus();
        form.cmdSelectAll_Click();
        if (form.tickedNames().size() != kPathers)
            faults << QStringLiteral("listed pathers: %1").arg(form.tickedNames().size());
        const auto ours = [&](bench::Run& run) {
            const int i = run.index;
            QStringList faults;
            form.cmbVoucherType_LostFocus();
            form.cmdSelectAll_Click();
            form.numBrikRate->setText(QString::number(500 + i));
            form.numTileRate->setText(QString::number(450 + i));
            script.clearRecords();
            run.time([&] { form.cmdApply_Click(); });
            const QString expected = QStringLiteral("New rates applied successfully.");
            if (script.shown().size() != 1 || script.shown().first().text != expected)
                faults << QStringLiteral("report: ")
                        + (script.shown().isEmpty() ? QString() : script.shown().first().text);
            const auto check
                = cn.rows(QStringLiteral("SELECT (SELECT sum(numTotalPAmount) FROM PathaiDetails), (SELECT "
                                         "sum(numTotal_P_Amount) FROM KachiDhuhai)"));
            const double moulding = kMouldingVouchers * kPathers * ((500.0 + i) + (450.0 + i) / 100);
            const double carried = kCarryings * ((500.0 + i) / 2 + (450.0 + i) / 200);
            // Each amount is rounded to two decimals on its own.
            if (qAbs(check.value(0).value(0).toDouble() - moulding) > 0.006 * kMouldingVouchers * kPathers
                || qAbs(check.value(0).value(1).toDouble() - carried) > 0.006 * kCarryings)
                faults << QStringLiteral("amounts: %1, %2")
                              .arg(check.value(0).value(0).toDouble())
                              .arg(check.value(0).value(1).toDouble());
            run.fail(faults);
        };
        if (!bench::printFaults("rates-apply", faults))
            rc = bench::compare(QStringLiteral("rates-apply"), ours, reference);
    }
    rstBFR_TB.reset();
    rstCurrentUser.reset();
    objADO.reset();
    return rc;
}

// purchase-save: a purchase bill of 30 lines saved through its form (the balance buffer kept
// right) and shown again, on the accounts' season with 5,000 bills, against bare inserts of the
// same rows in one transaction. Target: under 60 ms, under 4 times the bare inserts.
#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "bench/Bench.h"
#include "bench/BenchCompany.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/TestScript.h"
#include "purchases/frmPurchaseVoucher.h"

#include <QComboBox>
#include <cstdio>

namespace {

constexpr int kLines = 30;
constexpr int kBills = 5000;

QString item(int i) { return QStringLiteral("Stock Head %1").arg(i, 2, 10, QLatin1Char('0')); }

void fillPurchases(db::Connection& c)
{
    bench::season::fill(c);
    c.beginTrans();
    // The heads a bill's other sides go to, as a company opening makes them.
    for (const char* head : { "Purchase A/c", "VAT on Purchase A/c", "CST on Purchase A/c", "Loading Charges" })
        c.execute(QStringLiteral("INSERT OR IGNORE INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                 "numOpeningBalance, strDrCr) VALUES (?, 'Purchase Accounts', 0, 'Dr')"),
            { QString::fromLatin1(head) });
    c.execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Yard', 'Jalai "
                             "Stock')"));
    for (int i = 0; i < kLines; ++i)
        c.execute(QStringLiteral("INSERT OR IGNORE INTO ItemMaster (strItemNameOther, strUOM) VALUES (?, 'Ton')"),
            { item(i) });
    for (int b = 1; b <= kBills; ++b) {
        const QDate date = QDate(2024, 4, 1).addDays(b % 360);
        c.execute(QStringLiteral("INSERT INTO Purchase (numPurchVoucherNo, strBillNo, datBillDate, strSupplierName, "
                                 "numTotalGrossAmt, strFreightType, strTaxType, numSubTotal, numBillAmount, "
                                 "strUnloadLocation) VALUES (?, ?, ?, ?, 3000, 'Included', 'NA', 3000, 3000, 'Yard')"),
            { b, QStringLiteral("B%1").arg(b), date, bench::season::party(b % 500) });
        for (int l = 1; l <= 3; ++l)
            c.execute(QStringLiteral("INSERT INTO PurchaseDetails VALUES (?, ?, ?, 10, 'Ton', 100, 1000)"),
                { b, l, item(l) });
    }
    c.commitTrans();
}

void insertDirectly(db::Connection& cn, int number)
{
    cn.execute(QStringLiteral("INSERT INTO Purchase (numPurchVoucherNo, strBillNo, datBillDate, strSupplierName, "
                              "numTotalGrossAmt, strFreightType, strTaxType, numSubTotal, numBillAmount, "
                              "strStockFinished, strAutoNaration) VALUES (?, 'X', ?, ?, ?, 'Included', 'NA', ?, ?, "
                              "'Stock', 'x')"),
        { number, QDate(2024, 12, 1), bench::season::party(1), 1000.0 * kLines, 1000.0 * kLines, 1000.0 * kLines });
    for (int l = 0; l < kLines; ++l)
        cn.execute(QStringLiteral("INSERT INTO PurchaseDetails VALUES (?, ?, ?, 10, 'Ton', 100, 1000)"),
            { number, l + 1, item(l) });
}

void fillBill(frmPurchaseVoucher& form)
{
    form.strBillNo->setText(QStringLiteral("Bench"));
    form.strSupplierName->setText(bench::season::party(1));
    FlexGrid* g = form.fGrid_DSFOE;
    g->setRows(g->fixedRows() + kLines);
    for (int i = 0; i < kLines; ++i) {
        const QStringList cells { QString::number(i + 1), item(i), QStringLiteral("10"), QStringLiteral("Ton"),
            QStringLiteral("100"), QStringLiteral("1000.00") };
        for (int c = 0; c < cells.size(); ++c)
            g->setTextMatrix(g->fixedRows() + i, c, cells[c]);
    }
    form.GI_Change();
    form.strFreightType->setCurrentIndex(0);
    form.strTaxType->setCurrentIndex(4);
    form.CalculateBillAmounts();
}

}

TEJORA_BENCH(purchase_save, "purchase-save",
    "save a purchase bill of 30 lines through its form and show it again (5,000 bills, 2,000 ledgers, 100,000 "
    "vouchers) vs bare inserts in one transaction")
{
    ui::TestScript script;
    bench::openGeneratedCompany(QStringLiteral("purchase-season"), fillPurchases);
    datFinYearStart = QDate(2024, 4, 1);
    datFinYearEnd = QDate(2025, 3, 31);
    datWorkingDate = QDate(2024, 12, 16);
    bench::logInBenchUser(bench::entryRights());
    CreateBuffers(QStringLiteral("TB"));
    InstallBalanceRefresh();
    db::Connection& cn = objADO->CmnConection();
    const auto copy = bench::openCopyOfCompany();
    const auto reference = [&](bench::Run& run) {
        run.time([&] {
            copy->beginTrans();
            insertDirectly(*copy, 900000 + run.index);
            copy->commitTrans();
        });
    };

    int rc = 0;
    {
        frmPurchaseVoucher form;
        bench::showForm(form, 1100, 650);
        const auto ours = [&](bench::Run& run) {
            fillBill(form);
            const int number = int(vb::val(form.numPurchVoucherNo->text()));
            run.time([&] {
                form.cmdSave_Click();
                form.FindKeyFieldOfMaster(number);
            });
            QStringList faults;
            if (form.fGrid_DSFOE->rows() - form.fGrid_DSFOE->fixedRows() != kLines)
                faults << QStringLiteral("shown lines differ");
            const auto stored = cn.rows(QStringLiteral("SELECT (SELECT count(*) FROM PurchaseDetails WHERE "
                                                       "numPurchVoucherNo = ?), (SELECT numBillAmount FROM Purchase "
                                                       "WHERE numPurchVoucherNo = ?)"),
                { number, number });
            if (stored.value(0).value(0).toInt() != kLines || stored.value(0).value(1).toDouble() != 1000.0 * kLines)
                faults << QStringLiteral("stored bill %1 differs").arg(number);
            if (!script.shown().isEmpty())
                faults << QStringLiteral("message: ") + script.shown().first().text;
            run.fail(faults);
            form.cmdClear_Click();
        };
        rc = bench::compare(QStringLiteral("purchase-save"), ours, reference);
    }
    rstCurrentUser.reset();
    objADO.reset();
    const auto [ours, bare] = bench::lastMedians();
    if (rc == 0 && (ours >= 60 || ours >= 4 * bare))
        std::fprintf(stderr, "purchase-save: target missed (under 60 ms and 4 times the bare inserts)\n");
    return rc;
}

// ledger-view: one ledger of 20,000 general-voucher lines over the year. The ledger view's whole
// load (checks, query, running balance, grid, added rows, format) against the bare query of its
// lines stepped through sqlite3, reading every column's text.

#include "accounts/AccountsWindows.h"
#include "accounts/frmAC_ViewLedgersNew.h"
#include "bench/Bench.h"
#include "bench/BenchCompany.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"

#include <algorithm>
#include <cstdio>

namespace {

// Builds a company whose 20,000 vouchers all touch the ledger Big Party, then times the ledger
// view against its catalog query run on the database file. generateLedger writes the data; the
// benchmark registers the accounts windows, opens the view by name, types in the ledger and the
// period and lets the comparison click OK. The check passes when the query finds 20,000 lines, the
// grid has eight rows more than that and no message was shown.
constexpr int kLines = 20000;

void generateLedger(db::Connection& c)
{
    c.execute(QStringLiteral("INSERT INTO Ac_FinancialYear VALUES ('2024-04-01', '2025-03-31', 1)"));
    c.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, "
                             "strDrCr) VALUES ('Big Party', 'Sundry Debtors', 1500, 'Dr'), ('Cash', 'Cash in Hand', 0, "
                             "'Dr'), ('Sales A/c', 'Sales Accounts', 0, 'Cr')"));
    c.beginTrans();
    for (int id = 1; id <= kLines; ++id) {
        // The offset runs from 0 to 364, that is from 1 April 2024 to 31 March 2025, so no voucher
        // falls outside the year. Voucher 1 falls on 2 April, voucher 365 on 1 April.
        const QString date = QDate(2024, 4, 1).addDays(id % 365).toString(Qt::ISODate);
        // Every third voucher credits Big Party against Cash, the others debit it against Sales
        // A/c: 6,666 credits and 13,334 debits. Either way the ledger gets one line per voucher.
        const bool debit = id % 3 != 0;
        c.execute(QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, "
                                 "datVoucherDate, strNaration) VALUES (?, ?, 'Journal', ?, ?)"),
            { id, id, date, QStringLiteral("line %1").arg(id) });
        // Lies between 100.25 and 5,099.25; voucher 1 gives 137.25. Quarters are exact in a
        // double, so the running balance picks up no rounding error.
        const double amount = 100 + (id * 37) % 5000 + 0.25;
        c.execute(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, "
                                 "strCrSideLgrID, numCrAmount) VALUES (?, ?, ?, ?, ?)"),
            { id, debit ? QStringLiteral("Big Party") : QStringLiteral("Cash"), amount,
                debit ? QStringLiteral("Sales A/c") : QStringLiteral("Big Party"), amount });
    }
    c.commitTrans();
}

}

TEJORA_BENCH(ledger_view, "ledger-view",
    "ledger view of one ledger with 20,000 lines: OK to the loaded grid vs the bare query of its lines")
{
    const QString folder
        = bench::openGeneratedCompany(QStringLiteral("ledger"), [](db::Connection& c) { generateLedger(c); });
    objADO->Initialize_fYearVars();
    // Has to come before FormRegistry::open below, which finds the window by its name.
    WindowRow::registerForms(accountsWindows());

    // Expands the named query into SQL that can be stepped on the file directly. Its one bound
    // value is the ledger's name; no dates are passed.
    const QString sql = db::QueryCatalog::expand(QStringLiteral("SELECT * FROM Ac_qryLedgerNew")).sql;
    ui::TestScript noBoxes;
    auto* view = qobject_cast<frmAC_ViewLedgersNew*>(ui::FormRegistry::open(QStringLiteral("frmAC_ViewLedgersNew")));
    view->resize(1200, 700);
    view->show();
    view->Form_Activate();
    view->paramLedgerID->setText(QStringLiteral("Big Party"));
    // The period spans the whole year, typed day first. A shorter one would drop lines from the
    // grid while the bare query, given no dates, still returned 20,000.
    view->datStartDate->setText(QStringLiteral("01/04/2024"));
    view->datEndDate->setText(QStringLiteral("31/03/2025"));

    int refRows = 0;
    const int rc = bench::compareLoadWithBareQuery(
        QStringLiteral("ledger-view"), folder + QStringLiteral("Data.mdb"), sql, { QByteArrayLiteral("Big Party") },
        [&] { view->cmdOK_Click(); },
        [&](int rows) {
            refRows = rows;
            if (rows != kLines || view->fGrid->rows() != rows + 8 || !noBoxes.shownTexts().isEmpty())
                return QStringList { QStringLiteral("unexpected shape: %1 query rows, grid %2 rows %3")
                                         .arg(rows)
                                         .arg(view->fGrid->rows())
                                         .arg(noBoxes.shownTexts().join(QLatin1Char('|'))) };
            return QStringList();
        });
    const int gridRows = view->fGrid->rows();
    // The debit and credit texts of the last row are joined, so the closing is printed whichever
    // column holds it.
    std::printf("ledger-view: %d query rows, grid %d rows, closing \"%s\" (target under 500 ms, ratio under 3)\n",
        refRows, gridRows,
        qPrintable(view->fGrid->textMatrix(gridRows - 1, frmAC_ViewLedgersNew::cDebit)
            + view->fGrid->textMatrix(gridRows - 1, frmAC_ViewLedgersNew::cCredit)));
    // Comes after the print, which still reads the view's grid.
    ui::FormRegistry::unload(view);
    return rc;
}

/*
 * Fills a grid with the ledgers that close a period at nil. LoadRows has the trial balance's work
 * table filled for the two dates, joins it to the ledger master and keeps the ledgers whose
 * closing works out to zero paise. While it does so it adds up their start balances in
 * m_openingPaise, which AddTotalRows later writes into the last row, so the rows must be loaded
 * before the totals are added.
 */
#include "accounts/frmViewListofNilAccounts.h"

#include "accounts/StatementLayout.h"
#include "accounts/frmAC_ViewTrialBalance.h"
#include "accounts/mdlMovements.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"

#include <QProgressBar>
#include <cstdlib>

ReportViewConfig frmViewListofNilAccounts::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewListofNilAccounts"), QStringLiteral("List of Nil Accounts"));
    c.formatString = QStringLiteral("Ledger Name | Opening | Debit | Credit");
    c.widthFactors = { 0.555350553505535, 0.142066420664207, 0.114391143911439, 0.127306273062731 };
    // Opening is left out of the summed columns because its cells carry no side; AddTotalRows
    // fills that total itself.
    c.addSumsAndRangeTotals(
        QStringLiteral("#0.00"), { { 2, QStringLiteral("Debit") }, { 3, QStringLiteral("Credit") } });
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmAC_ViewLedgersNew"), 0);
    c.progressBar = true;
    return c;
}

frmViewListofNilAccounts::frmViewListofNilAccounts(QWidget* parent)
    : ReportView(config(), parent)
{
}

namespace {

// Text that is no date gives an invalid QDate rather than an error.
QDate dateOf(const QVariant& text)
{
    const auto d = vb::parseDate(text.toString());
    return d ? d->date() : QDate();
}

}

// A ledger is nil when its closing balance is nil to the paisa, as the trial balance leaves it
// out: the two lists never disagree over a ledger.
void frmViewListofNilAccounts::LoadRows(const QList<db::QueryParameter>& params)
{
    db::Connection& cn = objADO->CmnConection();
    FillTrialBalanceWorkTable(cn, dateOf(params.value(0).value), dateOf(params.value(1).value), ProgBar);
    // The left join keeps ledgers without a row in the work table; their null totals read as 0, so
    // only their opening decides whether they are nil.
    const QList<QVariantList> rows = cn.rows(QStringLiteral(
        "SELECT M.strLedgerName, M.numOpeningBalance, M.strDrCr, T.numTotalDrAmtAdB4, T.numTotalCrAmtAdB4, "
        "T.numTotalDrAmt, T.numTotalCrAmt "
        "FROM Ac_LedgerMaster AS M LEFT JOIN temp.Ac_Temp_TB AS T ON T.strLedgerName = M.strLedgerName "
        "ORDER BY M.strLedgerName"));
    ProgBar->setValue(ProgBar->value() + 1);
    ProgBar->repaint();
    FlexGrid& g = *fGrid;
    g.setCols(4);
    g.setRows(g.fixedRows());
    m_openingPaise = 0;
    for (const QVariantList& r : rows) {
        const double opening = r.at(1).toDouble();
        const QString side = r.at(2).toString();
        const double dr = r.at(5).toDouble(), cr = r.at(6).toDouble();
        if (frmAC_ViewTrialBalance::ClosingPaise(opening, side, r.at(3).toDouble(), r.at(4).toDouble(), dr, cr) != 0)
            continue;
        // The same sum without the period's own movement gives the balance at the start. A ledger
        // at 500 Dr that is credited 500 within the period closes at 0 and is listed with 500.00.
        const qint64 start
            = frmAC_ViewTrialBalance::ClosingPaise(opening, side, r.at(3).toDouble(), r.at(4).toDouble(), 0, 0);
        // The signed value is summed here, while the cell below shows the amount without a side.
        // Starts of 500 Dr and 200 Cr total 300.00 Dr.
        m_openingPaise += start;
        const int row = g.rows();
        g.setRows(row + 1);
        g.setTextMatrix(row, 0, r.at(0).toString());
        g.setTextMatrix(row, 1, FormatPaise(std::llabs(start)));
        g.setTextMatrix(row, 2, vb::format(dr, QStringLiteral("0.00")));
        g.setTextMatrix(row, 3, vb::format(cr, QStringLiteral("0.00")));
    }
}

// The opening total is the net of the start balances, with its side.
void frmViewListofNilAccounts::AddTotalRows()
{
    ReportView::AddTotalRows();
    fGrid->setTextMatrix(fGrid->rows() - 1, 1,
        FormatPaise(std::llabs(m_openingPaise)) + (m_openingPaise >= 0 ? QStringLiteral(" Dr") : QStringLiteral(" Cr")));
}

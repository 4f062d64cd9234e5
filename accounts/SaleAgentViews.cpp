/*
 * Describes two linked report views as configurations for the shared report code, and adds a
 * running balance to the second. The summary drills down into the party list by its first column,
 * and the party list drills down into the party ledger, with presetDrillView() handing over the
 * name and the period. The balance column comes empty from the query; AddTotalRows() fills it from
 * the debit and credit texts already in the grid.
 */
#include "accounts/SaleAgentViews.h"

#include "core/ReportFilter.h"
#include "core/ReportViewSteps.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"

#include <QDate>

ReportViewConfig frmViewSaleAgentSummary::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewSaleAgentSummary"), QStringLiteral("Sale Agent Summary"));
    c.query = QStringLiteral("SaleAgentWisePartiesSmry");
    c.setFixedFilter(NoFilter::factory());
    c.formatString = QStringLiteral("<Contracter Name |> Debit |> Credit");
    // One factor per column of formatString, in the same order; a column added there needs its
    // factor here.
    c.widthFactors = { 0.629151291512915, 0.186346863468635, 0.138376383763838 };
    c.addSumsAndRangeTotals(QStringLiteral("#0.00"),
        { { 1, QStringLiteral("Debit"), QStringLiteral("txtDr") },
            { 2, QStringLiteral("Credit"), QStringLiteral("txtCr") } });
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewAgentWisePartyDetails"), 0);
    // No chooser, but the widths are kept at every close; no column drag.
    c.columnChooser = ReportViewConfig::ColumnChooser::WidthsOnly;
    c.columnsMove = false;
    return c;
}

ReportViewConfig frmViewAgentWisePartyDetails::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewAgentWisePartyDetails"), QStringLiteral("Party Detail"));
    // A zero or null amount comes as a single blank, so a party shows a figure only where it has
    // one. The empty numBalance holds the place of column 3 for AddTotalRows().
    c.query = QStringLiteral(
        "SELECT strLedgerName AS strPartyName, CASE WHEN ifnull(numDbit, 0) <> 0 THEN printf('%.2f', numDbit) ELSE ' ' "
        "END AS numDebit, CASE WHEN ifnull(numCrdit, 0) <> 0 THEN printf('%.2f', numCrdit) ELSE ' ' END AS numCredit, "
        "'' AS numBalance FROM SaleAgentWisePartiesDetail ORDER BY strLedgerName");
    c.filter = NameFilter::factory({ QStringLiteral("strAgent"), QStringLiteral("Agent Name"),
        QStringLiteral("Enter Agent"),
        QStringLiteral("SELECT DISTINCT strLedgerName FROM Ac_LedgerMaster WHERE strSecondaryGroupName = 'Agent Sales' "
                       "ORDER BY strLedgerName"),
        QStringLiteral(" of ") });
    c.formatString = QStringLiteral("Party Name |> Debit |> Credit |> Balance");
    c.widthFactors = { 0.53448275862069, 0.152586206896552, 0.135344827586207, 0.146551724137931 };
    c.addSumsAndRangeTotals(
        QStringLiteral("#0.00"), { { 1, QStringLiteral("Debit") }, { 2, QStringLiteral("Credit") } });
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewPartyLedger"), 0);
    // No chooser, but the widths are kept at every close; no column drag.
    c.columnChooser = ReportViewConfig::ColumnChooser::WidthsOnly;
    c.columnsMove = false;
    return c;
}

frmViewAgentWisePartyDetails::frmViewAgentWisePartyDetails(QWidget* parent)
    : ReportView(config(), parent)
{
}

// The balance is carried down the whole list, party after party.
void frmViewAgentWisePartyDetails::AddTotalRows()
{
    FlexGrid& g = *fGrid;
    QList<QVariantList> rows;
    // The rows are collected before the base adds its totals, so that no total row is taken for a
    // party and carried into the balance.
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        rows << QVariantList { vb::leadingNumber(g.textMatrix(r, 1)), vb::leadingNumber(g.textMatrix(r, 2)) };
    reportsteps::BalanceSetup setup;
    setup.roundMovements = true;
    // These index the two values collected above, not the grid: grid column 1 (Debit) is value 0
    // and grid column 2 (Credit) is value 1.
    setup.inColumn = 0;
    setup.outColumn = 1;
    const QList<reportsteps::BalanceRow> balances = reportsteps::runningBalance(rows, setup);
    for (int i = 0; i < balances.size(); ++i) {
        // Debit is positive. With 500 Dr and then 800 Cr the rows read 500 Dr and 300 Cr; a
        // balance of exactly 0 takes the Cr branch.
        const double b = balances.at(i).after;
        g.setTextMatrix(
            g.fixedRows() + i, 3, b > 0 ? vb::cstr(b) + QStringLiteral(" Dr") : vb::cstr(-b) + QStringLiteral(" Cr"));
    }
    ReportView::AddTotalRows();
}

void frmViewAgentWisePartyDetails::presetDrillView(ReportView& target, int row, const DrillTarget& drill)
{
    // The party's ledger over the whole financial year.
    target.setFilter(datFinYearStart.toString(QStringLiteral("dd-MM-yyyy")),
        datFinYearEnd.toString(QStringLiteral("dd-MM-yyyy")), fGrid->textMatrix(row, drill.keyColumn));
}

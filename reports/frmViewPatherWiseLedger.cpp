/*
 * Sets up a report on PatherWiseClosingBalance for a period chosen by the user, where a row opens
 * the ledger view.
 */
#include "reports/frmViewPatherWiseLedger.h"

#include "core/ReportFilter.h"

ReportViewConfig frmViewPatherWiseLedger::config()
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(
        QStringLiteral("frmViewPatherWiseLedger"), QStringLiteral("Pather Wise Ledger"));
    c.query = QStringLiteral("PatherWiseClosingBalance");
    c.setUserFilter(PeriodFilter::factory());
    c.formatString = QStringLiteral("< Pather |< Dr/Cr |> Opening Balance |> Dr Amount |> Cr Amount |> Closing Balance");
    c.widthFactors = { 0.156482861400894, 0.0796385991058122, 0.224944113263785, 0.146702682563338, 0.146702682563338,
        0.213766766020864 };
    // Column 0, the pather, is what the ledger is opened for, so it must stay first.
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmAC_ViewLedgersNew"), 0);
    return c;
}

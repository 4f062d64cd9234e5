/*
 * Configures the labour list of a chosen agent and supplies its filter, a name and period filter
 * with one added line of text. The configuration holds a factory, not a filter, so the filter is
 * made when the factory is called. The note in the frame and the lifted year bound belong
 * together: one tells the user what the other allows.
 */
#include "reports/frmViewAgentWiseLabourList.h"

#include "core/ReportFilter.h"
#include "core/ReportWidgets.h"

#include <QFrame>
#include <QLabel>

namespace {

// The agent and a period that may lie outside the financial year, which a note under the dates
// tells the user.
class AgentPeriodFilter : public PeriodNameFilter {
public:
    using PeriodNameFilter::PeriodNameFilter;

    // The base lays out its controls first, since the note hangs from the bottom it returns. With
    // a bottom of 1500 the note starts at 1440, is 240 high and so ends at 1680, and the method
    // returns 1800, leaving 120 clear beneath it.
    int build(QFrame* frame, int top, int width) override
    {
        const int bottom = PeriodNameFilter::build(frame, top, width);
        reportui::label(frame, QStringLiteral("lblNote"), QStringLiteral("Dates are not bound to financial year"), 240,
            bottom - 60, width - 480, 240);
        return bottom + 300;
    }
};

}

ReportViewConfig frmViewAgentWiseLabourList::config()
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(
        QStringLiteral("frmViewAgentWiseLabourList"), QStringLiteral("Agent Wise Labour List"));
    c.query = QStringLiteral("AgentWiseLabourList");
    c.setUserFilter([] {
        auto filter = std::make_unique<AgentPeriodFilter>(PeriodNameFilter::NameList { QStringLiteral("strAgentName"),
            QStringLiteral("Agent Name"), QStringLiteral("Enter Agent Name"),
            QStringLiteral("SELECT DISTINCT strLedgerName, strLedgerName AS strAgent FROM Ac_LedgerMaster Where "
                           "strSecondaryGroupName In('Agent Pathers','Agent Carriers') ORDER BY strLedgerName"),
            QStringLiteral(" of ") });
        // Must stay in step with the text of `lblNote`, which promises that the dates may leave
        // the financial year.
        filter->setYearBound(false);
        return filter;
    });
    c.filterSize = { 5970, 2580 };
    c.totalRows = true;
    // Columns count from 0, so 5 is Total Labour, the last caption in `formatString`; moving a
    // caption means changing this index.
    c.addSumAndRangeTotal(5, QStringLiteral("#0.00"), QStringLiteral("Total Labour"));
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    c.buttons.insert(3, ReportViewConfig::columnsButton());
    c.formatString = QStringLiteral("< Labourer Name |< Address |< City |< Phone |< State |> Total Labour");
    c.widthFactors = { 0.151909722222222, 0.087890625, 0.0509982638888889, 0.0737847222222222, 0.0629340277777778,
        0.122612847222222 };
    return c;
}

/*
 * Builds the configuration of two near-identical report views through one shared function,
 * agentSummary, which takes the form name, titles, query, headings and box names as arguments.
 * Each config() then adds its own touches: the first its column widths, the second its dialog
 * layout, its blocks by date and its automatic widths. The user's choice of agent and period comes
 * from AgentAfterPeriodFilter, made through a factory held in the configuration. Column numbers in
 * the totals refer to the format string, so the two must change together.
 */
#include "reports/AgentSummaries.h"

#include "core/ReportFilter.h"

namespace {

// The agent follows the period in these summaries' titles.
class AgentAfterPeriodFilter : public PeriodNameFilter {
public:
    AgentAfterPeriodFilter(NameList list, QString separator)
        : PeriodNameFilter(std::move(list))
        , m_separator(std::move(separator))
    {
    }
    QString caption() const override
    {
        // Starts from PeriodFilter's caption and not that of the direct base, which would place
        // the name by its own separator. Parameter 0 is the agent; with the separator " , Agent "
        // and an agent Ram the title's period is followed by " , Agent Ram".
        return PeriodFilter::caption() + m_separator + parameters().value(0).value.toString();
    }

private:
    QString m_separator;
};

// What the two summaries share; they differ in the query, the title and the way rows are painted.
ReportViewConfig agentSummary(const QString& form, const QString& caption, const QString& title,
    const QString& agentSeparator, const QString& query, const QString& bricksHeading, const QString& tilesHeading,
    const QString& bricksBox, const QString& tilesBox)
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(form, caption);
    c.loadedTitle = title;
    c.query = query;
    // The last member, the caption separator, is left empty because AgentAfterPeriodFilter brings
    // its own. The query returns the ledger name twice, the second time under the parameter's name
    // strAgent.
    const PeriodNameFilter::NameList agents { QStringLiteral("strAgent"), QStringLiteral("Agent"),
        QStringLiteral("Enter Agent"),
        QStringLiteral("SELECT DISTINCT strLedgerName, strLedgerName AS strAgent FROM Ac_LedgerMaster Where "
                       "Ac_LedgerMaster.strSecondaryGroupName = 'Agent Pathers' Order by strLedgerName"),
        {} };
    // Both values are captured by copy: the factory is called after this function has returned,
    // when a reference to the separator argument would no longer be valid.
    c.setUserFilter(
        [agents, agentSeparator] { return std::make_unique<AgentAfterPeriodFilter>(agents, agentSeparator); });
    c.filterSize = { 4410, 2640 };
    c.filterDrawing = { { QStringLiteral("lblstrAgent"), { 270, 525, 420, 195 } },
        { QStringLiteral("strAgent"), { 1110, 465, 2970, 315 } },
        { QStringLiteral("lbldatStartDate"), { 270, 930, 720, 195 } },
        { QStringLiteral("datStartDate"), { 1110, 885, 1050, 285 } },
        { QStringLiteral("lbldatEndDate"), { 270, 1335, 675, 195 } },
        { QStringLiteral("datEndDate"), { 1110, 1305, 1050, 285 } },
        { QStringLiteral("cmdOK"), { 2190, 2085, 960, 345 } },
        { QStringLiteral("cmdCancel"), { 3165, 2085, 870, 345 } } };
    c.totalRows = true;
    c.formatString = QStringLiteral("< Date |< Pather Name |> ") + bricksHeading + QStringLiteral(" |> ") + tilesHeading
        + QStringLiteral(" |> Brik Amount |> Tile Amount |> Labour");
    // Columns count from 0 in the format string above: 0 date, 1 pather, 2 bricks, 3 tiles, 4 to 6
    // the amounts. The headings of 2 and 3 are passed in, so their captions follow the wording of
    // the calling view.
    c.addSumsAndRangeTotals(QStringLiteral("#0.00"),
        { { 2, bricksHeading, bricksBox }, { 3, tilesHeading, tilesBox }, { 4, QStringLiteral("Brik Amount") },
            { 5, QStringLiteral("Tile Amount") }, { 6, QStringLiteral("Labour") } });
    c.highlightColour = 0xD5F9E2;
    return c;
}

}

ReportViewConfig frmViewPatherAgentWiseActualSummary::config()
{
    ReportViewConfig c = agentSummary(QStringLiteral("frmViewPatherAgentWiseActualSummary"),
        QStringLiteral("Pather Agent Wise Summary"),
        QStringLiteral("Pather Agent Wise Summary (Labour on Actual Pathai)"), QStringLiteral(" , Agent "),
        QStringLiteral("RegisterOfAgent_ChargesOnLoc"), QStringLiteral("Total Briks Moulded"),
        QStringLiteral("Total Tiles Moulded"), QStringLiteral("txtTotalBriksMoulded"),
        QStringLiteral("txtTotalTilesMoulded"));
    // Seven factors, one for each column of the shared format string.
    c.widthFactors = { 0.115964977645306, 0.134128166915052, 0.198397913561848, 0.192809239940387, 0.128539493293592,
        0.122950819672131, 0.0754470938897168 };
    return c;
}

ReportViewConfig frmViewPatherAgentWisePatherSummary::config()
{
    ReportViewConfig c = agentSummary(QStringLiteral("frmViewPatherAgentWisePatherSummary"),
        QStringLiteral("Pather Agent Wise Pather Summary"),
        QStringLiteral("Pather Agent Wise Summary (Labour on Carried Items)"), QStringLiteral(" , Agent : "),
        QStringLiteral("RegisterOfAgent"), QStringLiteral("Total Briks"), QStringLiteral("Total Tiles"),
        QStringLiteral("txtTotalBriks"), QStringLiteral("txtTotalTiles"));
    // A larger dialog, its fields further right and down.
    c.filterSize = { 4770, 2280 };
    c.filterDrawing = { { QStringLiteral("lblstrAgent"), { 390, 765, 420, 195 } },
        { QStringLiteral("strAgent"), { 1230, 705, 3210, 315 } },
        { QStringLiteral("lbldatStartDate"), { 390, 1170, 720, 195 } },
        { QStringLiteral("datStartDate"), { 1230, 1125, 1170, 285 } },
        { QStringLiteral("lbldatEndDate"), { 390, 1575, 675, 195 } },
        { QStringLiteral("datEndDate"), { 1230, 1545, 1170, 285 } },
        { QStringLiteral("cmdOK"), { 2550, 1845, 960, 345 } },
        { QStringLiteral("cmdCancel"), { 3525, 1845, 870, 345 } } };
    // The rows of one date are one block, painted together; an arrow key enters the next date's
    // block row by row.
    c.blockKeyColumn = 0;
    c.blockStepsRowByRow = true;
    // This summary lists no width factors, unlike its twin.
    c.autoFitWithoutSetting = true;
    return c;
}

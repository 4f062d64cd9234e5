/*
 * Shows what pathers moulded in a period, with a second block under the register that sums bricks
 * and tiles per contractor. Each view hands its static config() to ReportView and overrides
 * AddTotalRows, which reads the loaded grid, adds the grand total and then the contractor block
 * through the shared helpers. The first view groups the contractors from the grid rows themselves,
 * while the earlier form asks a separate query for them. Both read cells by fixed column number,
 * so a change in a format string or query must be carried into AddTotalRows.
 */
#include "reports/DailyReports.h"

#include "core/ReportFilterCondition.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"

#include <QPair>
#include <algorithm>

frmViewPatherWiseDailyReport1::frmViewPatherWiseDailyReport1(QWidget* parent)
    : ReportView(config(), parent)
{
}

ReportViewConfig frmViewPatherWiseDailyReport1::config()
{
    ReportViewConfig c
        = conditionView(QStringLiteral("frmViewPatherWiseDailyReport1"), QStringLiteral("Pather Wise Daily Report"),
            ConditionFilter::factory({ .criteria = { { QStringLiteral("Pather Name"), QStringLiteral("strPatherName") },
                                           { QStringLiteral("Contracter Name"), QStringLiteral("strContracterName") },
                                           { QStringLiteral("Location Name"), QStringLiteral("strLocationName") } },
                .source = QStringLiteral("PatherWisedailyReport") }));
    c.query = QStringLiteral("PatherWisedailyReport");
    // Its own drawing: wider date boxes, the grid a little higher.
    c.filterDrawing = { { QStringLiteral("lbldatStartDate"), { 390, 765, 720, 195 } },
        { QStringLiteral("datStartDate"), { 1230, 705, 2010, 285 } },
        { QStringLiteral("lbldatEndDate"), { 3420, 765, 915, 195 } },
        { QStringLiteral("datEndDate"), { 4245, 705, 2010, 285 } },
        { QStringLiteral("fgCondition"), { 180, 1110, 7755, 2895 } },
        { QStringLiteral("cmdRemoveFilter"), { 180, 4365, 1440, 345 } },
        { QStringLiteral("cmdOK"), { 5910, 4365, 960, 345 } },
        { QStringLiteral("cmdCancel"), { 6885, 4365, 870, 345 } } };
    c.totalRows = true;
    c.autoFitWithoutSetting = true;
    // AddTotalRows relies on this order: contractor in column 0, bricks in 3, tiles in 4, and
    // their sum in 5.
    c.formatString = QStringLiteral("< Contractor Name |< Pather Name |< Location Name |> Bricks |> Tiles |> Total");
    return c;
}

namespace {

struct AgentSums {
    QString agent;
    double bricks = 0;
    double tiles = 0;
};

// Adds a row at the end of the grid and returns its index. Cells beyond the grid's last column are
// dropped, and a short or empty list leaves the remaining cells blank, which is how the spacer
// rows are made.
int appendRow(FlexGrid& g, const QStringList& cells)
{
    g.addItem(QString());
    const int r = g.rows() - 1;
    for (int c = 0; c < cells.size() && c < g.cols(); ++c)
        g.setTextMatrix(r, c, cells.at(c));
    return r;
}

// A separator and a total row; the bricks column and the tiles column given, a sum column after
// them when withSum.
void appendTotal(FlexGrid& g, int bricksCol, double bricks, double tiles, bool withSum)
{
    // Fifty equals signs go into each column, so the rule runs across the whole grid.
    appendRow(g, QStringList(g.cols(), QString(50, QLatin1Char('='))));
    QStringList total(g.cols());
    total[0] = QStringLiteral("Total");
    total[bricksCol] = vb::format(bricks, QStringLiteral("#0"));
    // The tiles column is taken to follow the bricks column directly, and the sum to follow the
    // tiles. The callers check the column count first, since an index past the end of this list is
    // not allowed.
    total[bricksCol + 1] = vb::format(tiles, QStringLiteral("#0"));
    if (withSum)
        total[bricksCol + 2] = vb::format(bricks + tiles, QStringLiteral("#0"));
    appendRow(g, total);
}

// Below the register's total: two empty rows, the bold "Agent Name" heading, a row per
// contractor and their total.
void appendAgentBlock(FlexGrid& g, int bricksCol, bool withSum, const QList<AgentSums>& agents)
{
    appendRow(g, {});
    appendRow(g, {});
    QStringList heading(g.cols());
    heading[0] = QStringLiteral("Agent Name");
    heading[bricksCol] = QStringLiteral("Bricks");
    heading[bricksCol + 1] = QStringLiteral("Tiles");
    QList<int> bold { 0, bricksCol, bricksCol + 1 };
    if (withSum) {
        heading[bricksCol + 2] = QStringLiteral("Total");
        bold << bricksCol + 2;
    }
    const int head = appendRow(g, heading);
    for (int c : bold) {
        // The bold setting applies to the grid's current cell, so row and column are set before
        // it; the current cell is left on the heading's last bold column.
        g.setRow(head);
        g.setCol(c);
        g.setCellFontBold(true);
    }
    double bricks = 0, tiles = 0;
    for (const AgentSums& a : agents) {
        QStringList row(g.cols());
        row[0] = a.agent;
        // Contractor rows show the plain number, while the total below is rounded to a whole one:
        // two rows of 10.4 are followed by 21, not 20.8.
        row[bricksCol] = vb::cstr(a.bricks);
        row[bricksCol + 1] = vb::cstr(a.tiles);
        if (withSum)
            row[bricksCol + 2] = vb::cstr(a.bricks + a.tiles);
        appendRow(g, row);
        bricks += a.bricks;
        tiles += a.tiles;
    }
    appendTotal(g, bricksCol, bricks, tiles, withSum);
}

}

// The grand total of the rows, then the contractors in the order each first comes.
void frmViewPatherWiseDailyReport1::AddTotalRows()
{
    FlexGrid& g = *fGrid;
    // Columns 0 to 5 are read or written below; a grid with fewer gets no totals.
    if (g.cols() < 6)
        return;
    double bricks = 0, tiles = 0;
    QList<AgentSums> agents;
    for (int r = g.fixedRows(); r < g.rows(); ++r) {
        const double b = vb::leadingNumber(g.textMatrix(r, 3));
        const double t = vb::leadingNumber(g.textMatrix(r, 4));
        // The Total column is filled here from the row's own figures: 1200 bricks and 300 tiles
        // give 1500.
        g.setTextMatrix(r, 5, vb::cstr(b + t));
        bricks += b;
        tiles += t;
        const QString agent = g.textMatrix(r, 0);
        // Contractors are matched by exact text, so a difference in case or spacing starts a
        // separate line. A linear search over a list keeps the order of first appearance, which a
        // hash would lose.
        auto it = std::find_if(agents.begin(), agents.end(), [&](const AgentSums& a) { return a.agent == agent; });
        if (it == agents.end())
            agents.append({ agent, b, t });
        else {
            it->bricks += b;
            it->tiles += t;
        }
    }
    // Appending waits until the loop is over, because the loop runs to the grid's current row
    // count and would otherwise add the total rows into the sums.
    appendTotal(g, 3, bricks, tiles, true);
    appendAgentBlock(g, 3, true, agents);
}

// ---------------------------------------------------------------- the earlier form

frmViewPatherWiseDailyReport::frmViewPatherWiseDailyReport(QWidget* parent)
    : ReportView(config(), parent)
{
}

ReportViewConfig frmViewPatherWiseDailyReport::config()
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(
        QStringLiteral("frmViewPatherWiseDailyReport"), QStringLiteral("Pather Wise Daily Report"));
    // The register's rows by pather, with his contractor last.
    c.query = QStringLiteral("SELECT strPatherName, SUM(numBricks) AS numTotalBricks, SUM(numTiles) AS numTotalTiles, "
                             "strContracterName FROM PatherWisedailyReport GROUP BY strPatherName, strContracterName "
                             "ORDER BY strPatherName, strContracterName");
    c.setUserFilter(PeriodFilter::factory());
    c.filterSize = { 4170, 2280 };
    c.filterDrawing = { { QStringLiteral("lbldatStartDate"), { 390, 765, 720, 195 } },
        { QStringLiteral("datStartDate"), { 1230, 705, 1470, 285 } },
        { QStringLiteral("lbldatEndDate"), { 390, 1170, 675, 195 } },
        { QStringLiteral("datEndDate"), { 1230, 1125, 1470, 285 } },
        { QStringLiteral("cmdOK"), { 2190, 1845, 960, 345 } },
        { QStringLiteral("cmdCancel"), { 3165, 1845, 870, 345 } } };
    c.totalRows = true;
    c.formatString = QStringLiteral("< Pather Name |> Total Bricks |> Total Tiles |< Contracter Name");
    c.widthFactors = { 0.133910317568488, 0.143110263050293, 0.132888101403844, 0.165599018672482 };
    c.rangeTotals = { { 1, QStringLiteral("txtTotalBricks"), QStringLiteral("Total Bricks") },
        { 2, QStringLiteral("txtTotalTiles"), QStringLiteral("Total Tiles") } };
    c.highlightColour = 0xD5F9E2;
    return c;
}

// The pathers' total, then the contractors as their own query sums them.
void frmViewPatherWiseDailyReport::AddTotalRows()
{
    FlexGrid& g = *fGrid;
    // The contractor stands last here, in column 3, with bricks in 1 and tiles in 2.
    if (g.cols() < 4)
        return;
    double bricks = 0, tiles = 0;
    for (int r = g.fixedRows(); r < g.rows(); ++r) {
        bricks += vb::leadingNumber(g.textMatrix(r, 1));
        tiles += vb::leadingNumber(g.textMatrix(r, 2));
    }
    appendTotal(g, 1, bricks, tiles, false);
    // The contractor query is given the same filter values as the register, followed by one blank
    // parameter, so both blocks cover the same period.
    QList<db::QueryParameter> params = filter()->parameters();
    params << db::QueryParameter {};
    objADO->SetQueryParameters(params);
    std::unique_ptr<db::Recordset> rst
        = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM PatherAgentWisedailyReport"));
    QList<AgentSums> agents;
    // Rows are taken as they come, without merging equal names. With no open recordset the loop is
    // skipped, and the block still appears with its heading and a total of zero.
    for (; rst && rst->isOpen() && !rst->eof(); rst->moveNext())
        agents.append({ rst->value(QStringLiteral("strContracterName")).toString(),
            vb::val(rst->value(QStringLiteral("numTotalBricks")).toString()),
            vb::val(rst->value(QStringLiteral("numTotalTiles")).toString()) });
    appendAgentBlock(g, 1, false, agents);
}

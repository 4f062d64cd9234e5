/*
 * Sets up two query-driven views through their config() and builds a third, the overall summary,
 * row by row in LoadRows(). There, each stage's sums are read over all dates and turned into text
 * rows of five cells, which go to the grid in one call at the end. The order in which rows join
 * the table is the order shown, and the loaded quantities are kept for the total that follows
 * them.
 */
#include "production/ChainViews.h"

#include "core/ReportFilter.h"
#include "core/ReportViewSteps.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"

// In formatString a bar separates the columns, and < or > aligns a column left or right. The
// widths follow the same order, so a column added to one must be added to the other; the total
// names Stock by its position, 1, counted from 0.
ReportViewConfig frmViewSSBtwnNikas1and2::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewSSBtwnNikas1and2"), QStringLiteral("Stock Summary between Nikasi Step 1 and Step 2"));
    c.query = QStringLiteral("SSBtwnN1AndN2_Final");
    c.setFixedFilter(NoFilter::factory());
    c.columnChooser = ReportViewConfig::ColumnChooser::WidthsOnly;
    c.formatString = QStringLiteral("<Item Name |> Stock");
    c.widthFactors = { 0.745387453874539, 0.197416974169742 };
    c.addSumAndRangeTotal(1, QStringLiteral("0"), QStringLiteral("Stock"));
    return c;
}

// Totals and drill-down name the columns by position, counted from 0 with Date first. Moving a
// heading therefore means changing the query's column order, widthFactors, the totals and byColumn
// together.
ReportViewConfig frmViewDhuhaiBharaiDifference::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewDhuhaiBharaiDifference"), QStringLiteral("Difference between Dhuhai and Bharai"));
    c.query = QStringLiteral("PathaiBharaiDiff_Final");
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    c.formatString = QStringLiteral("< Date |> Brik Pathai |> Brik Dhuhai |> Brik Bharai |> Brik Difference |> Tile "
                                    "Pathi |> Tile Dhuhai |> Tile Bharai |> Tile Difference");
    c.widthFactors = { 0.107011070110701, 0.0996309963099631, 0.107011070110701, 0.0996309963099631, 0.1309963099631,
        0.0885608856088561, 0.107011070110701, 0.0996309963099631, 0.1309963099631 };
    c.addSumsAndRangeTotals(QStringLiteral("#0"),
        { { 1, QStringLiteral("Brik Pathai") }, { 2, QStringLiteral("Brik Dhuhai") },
            { 3, QStringLiteral("Brik Bharai") }, { 4, QStringLiteral("Brik Difference") },
            { 5, QStringLiteral("Tile Pathi") }, { 6, QStringLiteral("Tile Dhuhai") },
            { 7, QStringLiteral("Tile Bharai") }, { 8, QStringLiteral("Tile Difference") } });
    // A stage's quantity opens its register for that day.
    auto dayOf = [](const char* form) {
        // Column 0 is the Date column, so the register opened takes its day from the row that was
        // chosen.
        DrillTarget t = DrillTarget::reportView(QLatin1String(form), 0);
        t.dateColumn = 0;
        return t;
    };
    // Brick and tile columns of one stage share a register: 1 and 5, 2 and 6, 3 and 7. The
    // difference columns 4 and 8 have no entry because they belong to no single stage.
    c.drillDown.byColumn = { { 1, dayOf("frmViewDtWiseRepOfPathai") }, { 5, dayOf("frmViewDtWiseRepOfPathai") },
        { 2, dayOf("frmViewDateWiseDhuhaiRegister") }, { 6, dayOf("frmViewDateWiseDhuhaiRegister") },
        { 3, dayOf("frmViewBharaiRegister") }, { 7, dayOf("frmViewBharaiRegister") } };
    return c;
}

// No query is named, since LoadRows() supplies the rows. The five headings must match the five
// cells of each row built there.
ReportViewConfig frmViewBirdsEyeView::config()
{
    ReportViewConfig c
        = ReportViewConfig::secondGeneration(QStringLiteral("frmViewBirdsEyeView"), QStringLiteral("Overall Summary"));
    c.formatString = QStringLiteral("< Particulars |> Brik |> Tile |> Brik Diff |> Tile Diff");
    c.print = { 10400, 15090, true };
    c.print.plainAddressLine = true;
    // Every stage stays on show: no rows are marked.
    c.buttons.removeIf([](const ReportButton& b) { return b.name == QLatin1String("cmdShowSelected"); });
    return c;
}

// config() is static, so it can be called here before the base class is constructed.
frmViewBirdsEyeView::frmViewBirdsEyeView(QWidget* parent)
    : ReportView(config(), parent)
{
}

namespace {

// A sum over no rows is null in SQL; it is shown as 0.
double number(const QVariant& v) { return v.isNull() ? 0.0 : vb::leadingNumber(v.toString()); }

}

// Rows are collected as text in a local table, and the grid is touched only by the last statement.
// An empty cell differs from a 0: a stage with no figure for a category shows nothing there.
void frmViewBirdsEyeView::LoadRows(const QList<db::QueryParameter>&)
{
    QList<QStringList> table;
    {
        db::Connection& cn = objADO->CmnConection();
        // The stages cover every date: a query's period parameters are left without values.
        auto rows = [&cn](const QString& sql) {
            // The SQL below names saved queries as if they were tables; expand() returns the SQL
            // to run along with the names of the parameters it needs.
            const db::QueryCatalog::Expanded e = db::QueryCatalog::expand(sql);
            // The list holds one empty value for each parameter name, so the number of bound
            // values matches whatever the expanded query asks for.
            return cn.rows(e.sql, QVariantList(e.parameterNames.size()));
        };
        const QString rule(50, QLatin1Char('='));
        // The rule is repeated in all five cells so that the line runs across the whole grid.
        const QStringList separator(5, rule);
        const QStringList blank(5);
        // The last two cells, under the Diff headings, stay empty for each stage.
        auto stage = [](const QString& caption, const QString& briks, const QString& tiles) {
            return QStringList { caption, briks, tiles, QString(), QString() };
        };
        auto plain = [](double x) { return vb::cstr(x); };

        // The ifnull around each column keeps a row in the sum when only one of its parts is null.
        // With an opening of 100, 900 moulded and 50 waste, the columns give 1000, 50 and 950; the
        // actual figure is summed by the query, not subtracted here.
        const auto raw = rows(QStringLiteral(
            "SELECT sum(ifnull(numOpeningBriks, 0) + ifnull(numPathaiBriks, 0)), sum(ifnull(numOpeningTiles, 0) + "
            "ifnull(numPathaiTiles, 0)), sum(numKharabaBriks), sum(numKharabaTiles), sum(ifnull(numOpeningBriks, 0) "
            "+ ifnull(numPathaiBriks, 0) - ifnull(numKharabaBriks, 0)), sum(ifnull(numOpeningTiles, 0) + "
            "ifnull(numPathaiTiles, 0) - ifnull(numKharabaTiles, 0)) FROM LocWiseRawStkSmry_Stages"));
        if (!raw.isEmpty()) {
            const QVariantList& r = raw.first();
            table << stage(QStringLiteral("Total Pathai"), plain(number(r.value(0))), plain(number(r.value(1))))
                  << stage(QStringLiteral("Less Kharaba"), plain(number(r.value(2))), plain(number(r.value(3))))
                  << separator
                  << stage(QStringLiteral("Actual Pathai"), plain(number(r.value(4))), plain(number(r.value(5))))
                  << separator << blank;
        }
        // An aggregate without GROUP BY returns one row even for an empty table, so a company with
        // no carryings still gets a Dhuhai line, with zeros.
        const auto carried = rows(QStringLiteral("SELECT sum(numTotalBriks), sum(numTotalTiles) FROM KachiDhuhai"));
        if (!carried.isEmpty())
            table << stage(QStringLiteral("Dhuhai"), plain(number(carried.first().value(0))),
                plain(number(carried.first().value(1))))
                  << blank;
        // Declared outside the block below because Total Bharai needs them; they stay 0 if the
        // query gives no row.
        double loadedBriks = 0, loadedTiles = 0;
        const auto loaded
            = rows(QStringLiteral("SELECT sum(numTotalBriksFilled), sum(numTotalTilesFilled) FROM Bharai"));
        if (!loaded.isEmpty()) {
            loadedBriks = number(loaded.first().value(0));
            loadedTiles = number(loaded.first().value(1));
            table << stage(QStringLiteral("Bharai"), plain(loadedBriks), plain(loadedTiles));
        }
        // The opening load comes from the stored options, not from the Bharai table, so it is
        // added separately: 5000 loaded and an opening of 300 show a total of 5300.
        const double openingBriks = vb::leadingNumber(GetOption(QStringLiteral("numOpeningBriksBharai"), false));
        const double openingTiles = vb::leadingNumber(GetOption(QStringLiteral("numOpeningTilesBharai"), false));
        table << stage(QStringLiteral("Opening Bharai"), plain(openingBriks), plain(openingTiles)) << separator
              << stage(QStringLiteral("Total Bharai"), plain(loadedBriks + openingBriks),
                     plain(loadedTiles + openingTiles))
              << separator;

        // Finished items count as bricks or tiles by their category, written exactly so.
        auto byCategory = [&](const QString& caption, const QString& sql, bool blankAfter) {
            // The query must return the category first and its sum second. Rows ("Brik", 1200) and
            // ("Tile", 300) become one line with 1200 in cell 1 and 300 in cell 2; a category
            // without a row leaves its cell empty.
            const auto result = rows(sql);
            if (!result.isEmpty()) {
                QStringList line = stage(caption, QString(), QString());
                for (const QVariantList& r : result) {
                    // Other categories, null ones and other spellings such as "brik" are counted
                    // in neither cell. The queries group with COLLATE BINARY so that such a
                    // spelling forms its own group instead of merging with "Brik".
                    const QString category = r.value(0).toString();
                    if (category == QLatin1String("Brik"))
                        line[1] = plain(number(r.value(1)));
                    else if (category == QLatin1String("Tile"))
                        line[2] = plain(number(r.value(1)));
                }
                table << line;
            }
            if (blankAfter)
                table << blank;
        };
        // The inner join takes the category from the item master, so quantities of an item without
        // a master row are left out. The same holds for Sale and Closing Stock.
        byCategory(QStringLiteral("Nikasi"),
            QStringLiteral("SELECT F.strCategory, sum(N.numTotalNikasi) FROM FinishedItems_Master AS F INNER JOIN "
                           "Nikasi AS N ON F.strItemName = N.strItemName GROUP BY F.strCategory COLLATE BINARY"),
            true);
        byCategory(QStringLiteral("Sale"),
            QStringLiteral(
                "SELECT F.strCategory, sum(D.numTotalQuantity) FROM FinishedItems_Master AS F INNER JOIN "
                "InvoiceDetails AS D ON F.strItemName = D.strItemName GROUP BY F.strCategory COLLATE BINARY"),
            false);
        byCategory(QStringLiteral("Closing Stock"),
            QStringLiteral("SELECT F.strCategory, sum(S.numClosing) FROM FinishedItems_Master AS F INNER JOIN "
                           "PakkaStkSmry_Final AS S ON F.strItemName = S.strItemName GROUP BY F.strCategory COLLATE "
                           "BINARY"),
            false);
    }
    // Built whole before the grid changes: a load that fails leaves the figures shown before.
    reportsteps::fillRowsUnderHeadings(*fGrid, 5, table);
}

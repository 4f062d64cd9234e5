/*
 * Sets up the raw stock reports by stock location, storage shed and pather, each as a summary
 * whose rows lead to a ledger. The configurations name the query, columns, bands, totals and drill
 * target; the overrides fill in what the query does not give. The location and shed ledgers
 * compute running balances of bricks and tiles from an opening and the movements, and the pather
 * views fit their payment columns to the pay basis read in the constructor. Overrides address
 * cells by fixed column number, so format strings, bands, tints, totals and LoadRows have to be
 * changed together. Most overrides call the base method first and then work on the grid it leaves.
 */
#include "reports/RawStockViews.h"

#include "core/ReportFilter.h"
#include "core/mdlLocal.h"
#include "reports/PatherList.h"
#include "core/ReportViewSteps.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"

#include <QComboBox>

namespace {

constexpr quint32 kPink = 0xF5ECFD;

const QString kBricks = QStringLiteral("Bricks");
const QString kTiles = QStringLiteral("Tiles");

// Blocks of columns on pink under the headings, separator and total rows included.
QList<ReportViewConfig::ColumnTint> pinkColumns(const QList<QPair<int, int>>& blocks)
{
    QList<ReportViewConfig::ColumnTint> tints;
    // Both ends of a block are included: { 1, 4 } tints four columns, and { 9, 9 } just one.
    for (const auto& [first, last] : blocks)
        tints << ReportViewConfig::ColumnTint { first, last, kPink };
    return tints;
}

// Both heading rows head each printed column, joined by `joint` on the page print, one line each
// on the text page, with no band drawn.
void bothHeadingRowsPrinted(ReportViewConfig& c, const QString& joint)
{
    c.print.headingJoint = joint;
    c.print.textHeadings = ReportViewConfig::PrintPolicy::TextHeadings::BothRows;
}

// Bricks over columns 1 to 4 and tiles over 5 to 8, as both location views show them; under
// the headings the bricks and the grand total (column 9) stand on pink.
void bricksAndTilesBands(ReportViewConfig& c)
{
    c.headerBands = { { kBricks, 1, 4 }, { kTiles, 5, 8 } };
    c.columnTints = pinkColumns({ { 1, 4 }, { 9, 9 } });
}

// Takes the list by value, so the blank parameter is added to a copy and the caller's own list
// stays as it was.
QList<db::QueryParameter> withSpare(QList<db::QueryParameter> params)
{
    params << db::QueryParameter {};
    return params;
}

// The company's pay basis for pathers: 0 on carried items, else on moulding.
int patherPayBasis() { return int(std::lround(vb::val(GetOption(QStringLiteral("PATHAI_LINK_METHOD"))))); }

// A stored query's rows by the text of one column (the first row of a name counts).
QHash<QString, QVariantList> rowsByName(const QString& query, const QList<db::QueryParameter>& params, int nameColumn)
{
    // A copy again, since one caller runs three queries in a row with the same parameters and each
    // must get just one blank entry.
    QList<db::QueryParameter> all = params;
    all << db::QueryParameter {};
    objADO->SetQueryParameters(all);
    std::unique_ptr<db::Recordset> rst = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM ") + query);
    QHash<QString, QVariantList> out;
    for (; !rst->eof(); rst->moveNext()) {
        QVariantList cells;
        for (int c = 0; c < rst->fieldCount(); ++c)
            cells << rst->value(c);
        const QString name = cells.value(nameColumn).toString();
        // A later row with a name already held is ignored, not added to the first: two rows of 100
        // and 50 for one pather give 100. The query is therefore expected to group by name.
        if (!out.contains(name))
            out.insert(name, cells);
    }
    return out;
}

// Every format leaves the first data row current at column 0; a reload by Auto Refresh then puts
// the row that was current back.
void firstCellKeepingReloadRow(ReportViewConfig& c)
{
    c.formatGoesToFirstCell = true;
    c.reloadRowAfterFormat = true;
}

// A null stays an empty cell, while a stored zero is shown as 0.
QString quantity(const QVariant& v) { return v.isNull() ? QString() : vb::cstr(v.toDouble()); }

// The running balances of bricks and of tiles over the same movements, to three decimals: the
// tiles' balance set up as the bricks' but for its in and out columns.
struct BricksAndTiles {
    // Both lists come from the same movements in the same order, so equal indexes mean the same
    // movement and the callers can write them side by side.
    QList<reportsteps::BalanceRow> bricks, tiles;
};
BricksAndTiles bricksAndTilesBalances(const QList<QVariantList>& moves, reportsteps::BalanceSetup bricks, int tilesIn,
    int tilesOut, const QHash<QString, double>& bricksOpening, const QHash<QString, double>& tilesOpening)
{
    // Set before the copy below, so that the tiles' setup takes it over along with any date column
    // and start date the caller gave.
    bricks.decimals = 3;
    reportsteps::BalanceSetup tiles = bricks;
    tiles.inColumn = tilesIn;
    tiles.outColumn = tilesOut;
    return { reportsteps::runningBalance(moves, bricks, bricksOpening),
        reportsteps::runningBalance(moves, tiles, tilesOpening) };
}
}

// ---------------------------------------------------------------- stock locations

ReportViewConfig frmViewLocWiseStkSmry::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewLocWiseStkSmry"), QStringLiteral("Location Wise Raw Stock Summary"));
    c.query = QStringLiteral("LocWiseRawStkSmry_Final");
    c.setFixedFilter(FinancialYearFilter::factory());
    // Ten columns: the name, opening, in, out and closing for bricks in 1 to 4, the same for tiles
    // in 5 to 8, and the grand total in 9. The captions repeat, so the bands above them are what
    // tells bricks from tiles.
    c.formatString = QStringLiteral("<Location Name|>Opening|>IN|>OUT|>Closing|>Opening|>IN|>OUT|>Closing|>Grand Total");
    bricksAndTilesBands(c);
    c.widthFactors = { 0.116236162361624, 0.0590405904059041, 0.0590405904059041, 0.0608856088560886,
        0.0498154981549815, 0.0498154981549815, 0.0516605166051661, 0.0535055350553506, 0.0535055350553506,
        0.0553505535055351 };
    // Opening and closing can be summed here because each row is a different location; the ledger
    // below leaves them out.
    for (int col = 1; col <= 9; ++col)
        c.sumColumns << ReportViewConfig::SumColumn { col, QStringLiteral("0") };
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantA;
    c.columnsMove = false;
    // Column 0, the location name, is passed on as the key for the ledger.
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewLocWiseRawStockLedger"), 0);
    // The caption kept in the chooser is stored but heads nothing: the summary keeps its title.
    c.titleIgnoresReportCaption = true;
    c.columnNamesJoinHeadingRows = true;
    c.print.landscapeAtOpen = true;
    bothHeadingRowsPrinted(c, QStringLiteral(" "));
    firstCellKeepingReloadRow(c);
    return c;
}

frmViewLocWiseRawStockLedger::frmViewLocWiseRawStockLedger(QWidget* parent)
    : ReportView(config(), parent)
{
}

ReportViewConfig frmViewLocWiseRawStockLedger::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewLocWiseRawStockLedger"), QStringLiteral("Raw Stock Ledger"));
    c.query = QStringLiteral("LocWiseRawStkLgr_Final");
    c.filter = PeriodNameFilter::factory({ QStringLiteral("strLocation"), QStringLiteral("Location"),
        QStringLiteral("Enter Location"), QStringLiteral("RawStkLocations"), QStringLiteral(" of Location ") });
    // The voucher reference (number and source letter) rides hidden after the grand total. The
    // bricks opening keeps the grid's general alignment, so the text page prints it as shown.
    c.formatString = QStringLiteral("<Date|Opening|>IN|>OUT|>Closing|>Opening|>IN|>OUT|>Closing|>Grand Total|<Ref");
    // Works for the ledger as well as the summary because both keep bricks in 1 to 4, tiles in 5
    // to 8 and the grand total in 9.
    bricksAndTilesBands(c);
    // The eleventh factor is 0, which hides the reference column while its text remains readable
    // for the drill-down.
    c.widthFactors = { 0.0627306273062731, 0.0756457564575646, 0.0756457564575646, 0.0756457564575646,
        0.0645756457564576, 0.0811808118081181, 0.0793357933579336, 0.0830258302583026, 0.0738007380073801,
        0.0645756457564576, 0 };
    // Just the in and out columns are summed. Opening and closing are running balances of one
    // location, and adding them over the rows would count the same stock again and again.
    c.sumColumns = { { 2, QStringLiteral("0") }, { 3, QStringLiteral("0") }, { 6, QStringLiteral("0") },
        { 7, QStringLiteral("0") } };
    // Each box totals the columns its caption names: moulded stock comes in, carried and wasted
    // stock goes out (one OUT column holds both, so the waste boxes have none of their own).
    using RT = ReportViewConfig::RangeTotal;
    // The last two lists name the columns added to and taken from the first. With 100 bricks and
    // 40 tiles in, 30 bricks and 10 tiles out, "Bal Briks" is 100 - 30 = 70 and "Bal Total" is 100
    // + 40 - 30 - 10 = 100. The column -1 stands for a box without a column.
    c.rangeTotals = {
        RT { 2, QStringLiteral("txtPathaiBriks"), QStringLiteral("Pathai Briks") },
        RT { 6, QStringLiteral("txtPathaiTiles"), QStringLiteral("Pathai Tiles") },
        RT { 2, QStringLiteral("txtPathaiTotal"), QStringLiteral("Pathai Total"), false, {}, { 6 } },
        RT { 3, QStringLiteral("txtDhuhaiBriks"), QStringLiteral("Dhuhai Briks") },
        RT { 7, QStringLiteral("txtDhuhaiTiles"), QStringLiteral("Dhuhai Tiles") },
        RT { 3, QStringLiteral("txtDhuhaiTotal"), QStringLiteral("Dhuhai Total"), false, {}, { 7 } },
        RT { -1, QStringLiteral("txtKharabaBriks"), QStringLiteral("Kharaba Briks") },
        RT { -1, QStringLiteral("txtKharabaTiles"), QStringLiteral("Kharaba Tiles") },
        RT { -1, QStringLiteral("txtKharabaTotal"), QStringLiteral("Kharaba Total") },
        RT { 2, QStringLiteral("txtBalBriks"), QStringLiteral("Bal Briks"), false, {}, {}, { 3 } },
        RT { 6, QStringLiteral("txtBalTiles"), QStringLiteral("Bal Tiles"), false, {}, {}, { 7 } },
        RT { 2, QStringLiteral("txtBalTotal"), QStringLiteral("Bal Total"), false, {}, { 6 }, { 3, 7 } },
    };
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantA;
    // The find list and the chooser name the ten columns the clerk reads, both heading rows
    // joined; the reference stays hidden, whatever a setting kept before said of it.
    c.chooserColumns = 10;
    c.columnNamesJoinHeadingRows = true;
    // The columns keep the order the format gives them: a heading dragged moves nothing.
    c.columnsMove = false;
    c.drillDown.byKeyLetter = true;
    c.drillDown.fixed.keyColumn = 10; // a row of no known source leads nowhere
    // The letter in the reference picks the entry form, and column 10 supplies the key for all
    // four: a reference with the letter P opens frmRecordPathai, one with B frmBharai.
    c.drillDown.choices = {
        { QStringLiteral("P"), DrillTarget::entryForm(QStringLiteral("frmRecordPathai"), 10) },
        { QStringLiteral("D"), DrillTarget::entryForm(QStringLiteral("frmKachiDhuhai"), 10) },
        { QStringLiteral("K"), DrillTarget::entryForm(QStringLiteral("frmEnterWaste"), 10) },
        { QStringLiteral("B"), DrillTarget::entryForm(QStringLiteral("frmBharai"), 10) },
    };
    c.filterSize = { 5970, 2280 };
    c.totalsSize = { 5505, 2730 };
    c.print.landscapeAtOpen = true;
    bothHeadingRowsPrinted(c, QStringLiteral(" "));
    firstCellKeepingReloadRow(c);
    return c;
}

void frmViewLocWiseRawStockLedger::FormatReportGrid()
{
    // The base call comes first, since the find list is trimmed after it has been filled. Entries
    // are removed from the end until ten are left, so the hidden reference, the eleventh column,
    // cannot be picked for a search.
    ReportView::FormatReportGrid();
    while (lstFind->count() > ReportView::config().chooserColumns)
        lstFind->removeItem(lstFind->count() - 1);
}

void frmViewLocWiseRawStockLedger::LoadRows(const QList<db::QueryParameter>& params)
{
    // The base class puts the query's movements in the grid; the opening, closing and grand total
    // columns are then worked out from those rows, in the order they stand. A different row order
    // would give different balances.
    ReportView::LoadRows(params);
    objADO->SetQueryParameters(withSpare(params));
    std::unique_ptr<db::Recordset> opening = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM LocWiseRawStkLgr_Opn"));
    QHash<QString, double> bricksOpening, tilesOpening;
    // When the query returns no row both hashes stay empty, and no opening is handed to the
    // balance calculation.
    if (!opening->eof()) {
        bricksOpening.insert(QString(), opening->value(QStringLiteral("numOpnBricks")).toDouble());
        tilesOpening.insert(QString(), opening->value(QStringLiteral("numOpnTiles")).toDouble());
    }

    FlexGrid& g = *fGrid;
    const int first = g.fixedRows();
    QList<QVariantList> moves;
    for (int r = first; r < g.rows(); ++r) {
        // Cells are read back as numbers, so a blank in or out cell counts as no movement. The
        // date and reference columns become numbers too, but the setup below points at the
        // quantity columns alone.
        QVariantList cells;
        for (int c = 0; c < g.cols(); ++c)
            cells << vb::leadingNumber(g.textMatrix(r, c));
        moves << cells;
    }
    // No date column or start is set here, unlike in the shed ledger: the rows in the grid are
    // taken as they are, and the opening comes from its own query with the same parameters.
    reportsteps::BalanceSetup bricks;
    bricks.inColumn = 2;
    bricks.outColumn = 3;
    // Bricks move in columns 2 and 3, tiles in 6 and 7.
    const auto [b, t] = bricksAndTilesBalances(moves, bricks, 6, 7, bricksOpening, tilesOpening);
    g.setRedraw(false);
    for (int i = 0; i < b.size() && i < t.size(); ++i) {
        const int r = first + i;
        // With an opening of 1000 bricks and a row of 200 in and 50 out, column 1 shows 1000 and
        // column 4 shows 1150. If the tiles stand at 300 after the row, the grand total in column
        // 9 is 1450, and the next row opens with 1150 bricks.
        g.setTextMatrix(r, 1, vb::cstr(b.at(i).before));
        g.setTextMatrix(r, 4, vb::cstr(b.at(i).after));
        g.setTextMatrix(r, 5, vb::cstr(t.at(i).before));
        g.setTextMatrix(r, 8, vb::cstr(t.at(i).after));
        g.setTextMatrix(r, 9, vb::cstr(b.at(i).after + t.at(i).after));
    }
    g.setRedraw(true);
}

// ---------------------------------------------------------------- raw-storage sheds

ReportViewConfig frmViewRawStorageWiseStkSmry::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewRawStorageWiseStkSmry"), QStringLiteral("Raw Storage Location Wise Stock Summary"));
    c.query = QStringLiteral("ShedWiseStkSmry_Final");
    c.setFixedFilter(FinancialYearFilter::factory());
    c.formatString = QStringLiteral("< Location |> Opening Briks |> Inward Briks |> Outward Briks |> Closing Briks "
                                    "|> Opening Tiles |> Inward Tiles |> Outward Tiles |> Closing Tiles");
    c.widthFactors = { 0.0774907749077491, 0.116236162361624, 0.103321033210332, 0.118081180811808,
        0.107011070110701, 0.116236162361624, 0.103321033210332, 0.118081180811808, 0.107011070110701 };
    const QStringList captions = { QStringLiteral("Opening Briks"), QStringLiteral("Inward Briks"),
        QStringLiteral("Outward Briks"), QStringLiteral("Closing Briks"), QStringLiteral("Opening Tiles"),
        QStringLiteral("Inward Tiles"), QStringLiteral("Outward Tiles"), QStringLiteral("Closing Tiles") };
    // Columns count from 1 because 0 is the location, while the caption list counts from 0: column
    // 5 takes captions.at(4), "Opening Tiles".
    for (int col = 1; col <= 8; ++col)
        c.addSumAndRangeTotal(col, QStringLiteral("#0"), captions.at(col - 1));
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    // The shed is passed on as column 0 shows it. The ledger's LoadRows accepts either the nick
    // name or the stored identifier, so both kinds of text find their shed.
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewRawStrLocWiseStkLedger"), 0);
    c.titleIgnoresReportCaption = true; // as the location summary
    c.totalsSize = { 5505, 2730 };
    return c;
}

frmViewRawStrLocWiseStkLedger::frmViewRawStrLocWiseStkLedger(QWidget* parent)
    : ReportView(config(), parent)
{
}

ReportViewConfig frmViewRawStrLocWiseStkLedger::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewRawStrLocWiseStkLedger"), QStringLiteral("Raw Storage Location Wise Stock Ledger"));
    c.query = QStringLiteral("ShedWiseStkLgr_Cmbnd");
    c.filter = PeriodNameFilter::factory({ QStringLiteral("strLocation"), QStringLiteral("Location"),
        QStringLiteral("Enter Location"),
        QStringLiteral("SELECT strNickName, strRawStorageLocationID, numOpeningBriks, numOpeningTiles FROM "
                       "Src_RawStorageMaster ORDER BY strNickName"),
        QStringLiteral(" (") });
    c.formatString = QStringLiteral("< Date |< Voucher No|> Opening Briks |> Inward Briks |> Outward Briks |> Balance "
                                    "Briks |> Opening Tiles |> Inward Tiles |> Outward Tiles |> Balance Tiles");
    // The voucher number has width 0: it is not shown, but the drill-down reads it from column 1.
    c.widthFactors = { 0.0977859778597786, 0, 0.112546125461255, 0.0996309963099631, 0.114391143911439,
        0.108856088560886, 0.112546125461255, 0.0996309963099631, 0.114391143911439, 0.108856088560886 };
    // As in the location ledger, openings and balances are left out of the sums, since they carry
    // over from row to row.
    c.addSumsAndRangeTotals(QStringLiteral("#0"),
        { { 3, QStringLiteral("Inward Briks") }, { 4, QStringLiteral("Outward Briks") },
            { 7, QStringLiteral("Inward Tiles") }, { 8, QStringLiteral("Outward Tiles") } });
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    c.drillDown.byKeyLetter = true;
    // The carrying voucher is the default, used when the letter is not one of the choices below; a
    // capital B leads to frmBharai instead.
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmKachiDhuhai"), 1);
    c.drillDown.choices = { { QStringLiteral("B"), DrillTarget::entryForm(QStringLiteral("frmBharai"), 1) } };
    c.drillDown.keyLetterCaseCounts = true; // "12b" is a carrying voucher
    c.filterSize = { 5970, 2280 };
    return c;
}

// Does not call the base method: the query has to run from the first movement to give a true
// balance, while the grid shows the chosen period alone. It finds the shed, reads its movements,
// computes both balances and writes the rows itself.
void frmViewRawStrLocWiseStkLedger::LoadRows(const QList<db::QueryParameter>& params)
{
    // The shed as the list shows it (its nick name) or as the vouchers carry it.
    const QString shown = params.value(0).value.toString();
    // The name stands three times in the statement but is supplied once. The sort puts a match on
    // the identifier before a match on the nick name, as a false comparison sorts ahead of a true
    // one, so a text that is one shed's identifier and another's nick name finds the first.
    objADO->SetQueryParameters(withSpare({ { QStringLiteral("strLocation"), 8, 255, shown } }));
    std::unique_ptr<db::Recordset> shed = objADO->MakeRstFromParamQry(QStringLiteral(
        "SELECT strRawStorageLocationID, numOpeningBriks, numOpeningTiles FROM Src_RawStorageMaster WHERE "
        "strRawStorageLocationID = :strLocation OR strNickName = :strLocation ORDER BY strRawStorageLocationID <> "
        ":strLocation LIMIT 1"));
    // If no shed matches, the text itself is used as the identifier and no opening is set.
    QString id = shown;
    QHash<QString, double> bricksOpening, tilesOpening;
    if (!shed->eof()) {
        id = shed->value(0).toString();
        bricksOpening.insert(QString(), shed->value(1).toDouble());
        tilesOpening.insert(QString(), shed->value(2).toDouble());
    }

    // Just the shed is passed, not the period; the dates are applied further down.
    objADO->SetQueryParameters(withSpare({ { QStringLiteral("strLocation"), 8, 255, id } }));
    std::unique_ptr<db::Recordset> rst = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM ") + config().query);
    QList<QVariantList> moves;
    for (; !rst->eof(); rst->moveNext()) {
        QVariantList cells;
        // The first six fields are taken by position: date, voucher, bricks in, bricks out, tiles
        // in, tiles out. The setups and the printed line below depend on that order.
        for (int c = 0; c < 6; ++c)
            cells << rst->value(c);
        moves << cells;
    }
    // Every movement counts from the shed's opening; the rows before the period only carry.
    const QDate from = QDate::fromString(params.value(1).value.toString(), QStringLiteral("dd/MM/yyyy"));
    const QDate to = QDate::fromString(params.value(2).value.toString(), QStringLiteral("dd/MM/yyyy"));
    reportsteps::BalanceSetup bricks;
    // With an opening of 500 and 100 bricks received before the start date, the first row shown
    // opens at 600.
    bricks.dateColumn = 0;
    bricks.from = from;
    bricks.inColumn = 2;
    bricks.outColumn = 3;
    const auto [b, t] = bricksAndTilesBalances(moves, bricks, 4, 5, bricksOpening, tilesOpening);

    FlexGrid& g = *fGrid;
    g.setRedraw(false);
    g.setCols(10);
    // Cuts the grid down to its heading rows, so that rows from an earlier load do not stay above
    // the new ones.
    g.setRows(g.fixedRows());
    for (int i = 0; i < b.size() && i < t.size(); ++i) {
        // The cells come from the balance row and not from moves at the same index, because the
        // movements before the period are left out of the result and the two lists no longer line
        // up.
        const QVariantList& m = b.at(i).cells;
        const QDate d = StoredDate(m.value(0));
        // Stops at the first movement after the end date, which relies on the query giving its
        // rows in date order. If the end date cannot be read, there is no upper limit; a row
        // without a valid date does not stop the loop.
        if (to.isValid() && d.isValid() && d > to)
            break;
        // Ten entries in the order of the format string. Balances are always written, while a
        // missing quantity leaves its cell empty.
        const QStringList line = { d.toString(QStringLiteral("dd/MM/yyyy")), m.value(1).toString(),
            vb::cstr(b.at(i).before), quantity(m.value(2)), quantity(m.value(3)), vb::cstr(b.at(i).after),
            vb::cstr(t.at(i).before), quantity(m.value(4)), quantity(m.value(5)), vb::cstr(t.at(i).after) };
        g.addItem(QString());
        const int r = g.rows() - 1;
        for (int c = 0; c < line.size(); ++c)
            g.setTextMatrix(r, c, line.at(c));
    }
    g.setRedraw(true);
}

void frmViewRawStrLocWiseStkLedger::FillReportGrid()
{
    // The base method builds the title, so the bracket can be closed only after it. The separator
    // in the filter opens the bracket with " (", and the test on the last character keeps a second
    // one from being added to a title already closed.
    ReportView::FillReportGrid();
    // The period stands in brackets after the shed.
    if (!strReportTitle.isEmpty() && !strReportTitle.endsWith(QLatin1Char(')'))
        && strReportTitle.contains(QLatin1String(" ("))) {
        strReportTitle += QLatin1Char(')');
        setWindowTitle(strReportTitle);
    }
}

// ---------------------------------------------------------------- pathers

frmViewPthWiseRawStockLedger::frmViewPthWiseRawStockLedger(QWidget* parent)
    : ReportView(config(), parent)
{
    // Read once: a change in the options shows when the view is opened again.
    intLinkMethod = patherPayBasis();
}

ReportViewConfig frmViewPthWiseRawStockLedger::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewPthWiseRawStockLedger"), QStringLiteral("Raw Stock Ledger (Pather Wise)"));
    // The title over the loaded report is shorter than the window's caption, as the filter adds "
    // of Pather " and the name.
    c.loadedTitle = QStringLiteral("Raw Stock Ledger");
    c.query = QStringLiteral("PatherWiseRawStkLgr_Src");
    c.filter = PeriodNameFilter::factory(patherList(QStringLiteral("Pather"), QStringLiteral(" of Pather ")));
    c.formatString = QStringLiteral("<Date|<ID|>Briks|>Tiles|>Total|>Briks|>Tiles|>Total|>Briks|>Tiles|>Total|>Briks "
                                    "Amt|>Tiles Amt|>Total|>Paid|>Balance");
    // The hidden ID column is headed "ID" in both rows, as the find list names it.
    c.headerBands
        = { { QStringLiteral("ID"), 1, 1 }, { QStringLiteral("Pathai"), 2, 4 }, { QStringLiteral("Pamayash"), 5, 7 },
              { QStringLiteral("Kachi Bharai"), 8, 10 }, { QStringLiteral("Payment"), 11, 15 } };
    c.columnTints = pinkColumns({ { 2, 4 }, { 8, 10 } });
    c.columnNamesJoinHeadingRows = true;
    // Sixteen equal columns of 0.06, after which the ID column is set to 0 and hidden. LoadRows
    // still reads the ID's last letter.
    c.widthFactors = QList<double>(16, 0.06);
    c.widthFactors[1] = 0;
    // Quantities in 2 to 10 are totalled as whole numbers and amounts in 11 to 14 with two
    // decimals. Column 15, the balance, is left out because AddTotalRows works it out from two of
    // the totals.
    for (int col = 2; col <= 14; ++col)
        c.sumColumns << ReportViewConfig::SumColumn { col, col <= 10 ? QStringLiteral("0") : QStringLiteral("0.00") };
    const QStringList captions = { QStringLiteral("Pathai Briks"), QStringLiteral("Pathai Tiles"),
        QStringLiteral("Pathai Total"), QStringLiteral("Dhuhai Briks"), QStringLiteral("Dhuhai Tiles"),
        QStringLiteral("Dhuhai Total"), QStringLiteral("Kharaba Briks"), QStringLiteral("Kharaba Tiles"),
        QStringLiteral("Kharaba Total"), QStringLiteral("Bal Briks"), QStringLiteral("Bal Tiles"),
        QStringLiteral("Bal Total") };
    for (int k = 0; k < captions.size(); ++k)
        c.rangeTotals << ReportViewConfig::RangeTotal::captioned(2 + k, captions.at(k));
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantA;
    c.columnsMove = false;
    c.filterSize = { 5970, 2280 };
    c.print.landscapeAtOpen = true;
    bothHeadingRowsPrinted(c, QStringLiteral(" "));
    firstCellKeepingReloadRow(c);
    return c;
}

// Clears the payment columns of the rows that do not earn pay under the company's basis. The base
// method loads the rows first; the quantities in them stay untouched.
void frmViewPthWiseRawStockLedger::LoadRows(const QList<db::QueryParameter>& params)
{
    ReportView::LoadRows(params);
    FlexGrid& g = *fGrid;
    // The last letter of the hidden ID tells the kind of row. On basis 0 the rows ending in P lose
    // their amounts, on another basis those ending in D.
    const QChar blanked = intLinkMethod == 0 ? QLatin1Char('P') : QLatin1Char('D');
    for (int r = g.fixedRows(); r < g.rows(); ++r) {
        const QString id = g.textMatrix(r, 1);
        if (id.isEmpty() || id.back() != blanked)
            continue;
        // A row ending in D is cleared just when its Kachi Bharai total in column 10 is above
        // zero. With 300 there, columns 11 to 15 are emptied; with 0 or a blank they keep what the
        // query gave.
        if (blanked == QLatin1Char('D') && vb::leadingNumber(g.textMatrix(r, 10)) <= 0)
            continue;
        for (int c = 11; c <= 15 && c < g.cols(); ++c)
            g.setTextMatrix(r, c, QString());
    }
}

void frmViewPthWiseRawStockLedger::AddTotalRows()
{
    ReportView::AddTotalRows();
    FlexGrid& g = *fGrid;
    // The base method has just added its rows, so the last row of the grid is the total row. This
    // would have to change if anything were appended after it.
    const int total = g.rows() - 1;
    // The closing balance is the total earned less the total paid: 1500.00 in column 13 and 400.00
    // in 14 give 1100.00. Adding up the balances of the rows would not give this figure.
    if (g.cols() > 15)
        g.setTextMatrix(total, 15,
            vb::format(vb::leadingNumber(g.textMatrix(total, 13)) - vb::leadingNumber(g.textMatrix(total, 14)),
                QStringLiteral("0.00")));
}

frmViewPatherWiseRawStockSummary::frmViewPatherWiseRawStockSummary(QWidget* parent)
    : ReportView(config(), parent)
{
    // Kept for the life of the view, as in the ledger, so that LoadRows and FormatReportGrid work
    // from one reading of the option.
    intLinkMethod = patherPayBasis();
}

ReportViewConfig frmViewPatherWiseRawStockSummary::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewPatherWiseRawStockSummary"), QStringLiteral("Pather Wise Raw Stock Summary"));
    c.query = QStringLiteral("PatherWiseRawStkSmry_Grupd");
    c.filter = PeriodFilter::factory();
    c.dialogsOnRoseGrey();
    QString format = QStringLiteral("<Pather Name");
    // Six groups of three make columns 1 to 18 and the payments 19 to 23; with the name in 0 that
    // is 24, the count LoadRows checks before it writes.
    for (int group = 0; group < 6; ++group)
        format += QStringLiteral("|>Briks|>Tiles|>Total");
    format += QStringLiteral("|>Brick Amt|>Tile Amt|>Total|>Paid|>Balance");
    c.formatString = format;
    // The link band's caption follows the pay basis (FormatReportGrid).
    c.headerBands = { { QStringLiteral("Pathai"), 1, 3 }, { QStringLiteral("Pamayash"), 4, 6 },
        { QStringLiteral("Dhuhai"), 7, 9 }, { QStringLiteral("Kharaba"), 10, 12 },
        { QStringLiteral("Closing"), 13, 15 }, { QStringLiteral("Dhuhai + Pamayash"), 16, 18 },
        { QStringLiteral("Payment"), 19, 23 } };
    c.columnTints = pinkColumns({ { 1, 3 }, { 7, 9 }, { 13, 15 }, { 19, 23 } });
    c.columnNamesJoinHeadingRows = true;
    // The widths are kept as whole parts of 542, one for each of the 24 columns: the name gets 63
    // / 542, about 0.116. Together they come to 776 parts, or about 1.43.
    const QList<int> k = { 63, 27, 27, 28, 29, 29, 30, 32, 32, 33, 32, 31, 32, 32, 31, 32, 32, 32, 32, 32, 32, 32, 32, 32 };
    for (int w : k)
        c.widthFactors << w / 542.0;
    // Up to column 18 the sums are quantities in whole numbers, from 19 on amounts with two
    // decimals.
    for (int col = 1; col <= 23; ++col)
        c.sumColumns << ReportViewConfig::SumColumn { col, col <= 18 ? QStringLiteral("#0") : QStringLiteral("0.00") };
    const QStringList boxes = { QStringLiteral("P"), QStringLiteral("D"), QStringLiteral("K"), QStringLiteral("Balance"),
        QStringLiteral("P K") };
    const QStringList parts = { QStringLiteral("Briks"), QStringLiteral("Tiles"), QStringLiteral("Total") };
    for (int b = 0; b < boxes.size(); ++b)
        for (int p = 0; p < parts.size(); ++p)
            c.rangeTotals << ReportViewConfig::RangeTotal::captioned(
                1 + 3 * b + p, boxes.at(b) + QLatin1Char(' ') + parts.at(p));
    // The widths kept by the chooser's OK without a question and at every close.
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    // A right click marks a row; "&Highlighted" keeps the marked rows alone.
    c.buttons = ReportViewConfig::standardButtons(true);
    c.buttons.insert(5, ReportViewConfig::highlightedButton());
    // Column 0 passes the pather's name to the ledger; drillTargetFor makes an exception for the
    // measurement row.
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewPthWiseRawStockLedger"), 0);
    // Assigns the whole print policy, so it has to come before the single print settings below,
    // which it would otherwise reset.
    c.print = { 11000, 16000, true };
    c.print.addressNamesDistrict = true;
    c.print.secondGenerationText = true;
    // Its page print heads a column with both rows on two lines; its text page the upper row alone.
    bothHeadingRowsPrinted(c, QStringLiteral("\r\n"));
    // Must follow bothHeadingRowsPrinted, which sets the text page to both rows.
    c.print.textHeadings = ReportViewConfig::PrintPolicy::TextHeadings::UpperRow;
    firstCellKeepingReloadRow(c);
    return c;
}

// Completes the query's rows from three further queries: labour amounts and payments are matched
// to each pather by name, and the measurement figures become a row of their own at the end.
void frmViewPatherWiseRawStockSummary::LoadRows(const QList<db::QueryParameter>& params)
{
    ReportView::LoadRows(params);
    // The three lookups run with the same parameters as the main query, so all figures belong to
    // the same period. Their key is the text of the first field, which must equal the name in the
    // grid exactly to be found.
    const QHash<QString, QVariantList> labour = rowsByName(QStringLiteral("PatherLabourAmt"), params, 0);
    const QHash<QString, QVariantList> paid = rowsByName(QStringLiteral("LedgerPayment"), params, 0);
    const QHash<QString, QVariantList> measured = rowsByName(QStringLiteral("PamayashBharaiStock"), params, 0);

    FlexGrid& g = *fGrid;
    // The highest column written below is 23.
    if (g.cols() < 24)
        return;
    auto num = [&g](int r, int c) { return vb::leadingNumber(g.textMatrix(r, c)); };
    auto money = [](double v) { return vb::format(v, QStringLiteral("0.00")); };
    g.setRedraw(false);
    const int last = g.rows();
    for (int r = g.fixedRows(); r < last; ++r) {
        // For c = 16 the offsets give columns 1 and 4, so Pathai bricks of 500 and Pamayash bricks
        // of 200 make 700; 17 and 18 do the same for tiles and totals. Otherwise the values from
        // the query stay.
        if (intLinkMethod == 1)
            for (int c = 16; c <= 18; ++c)
                g.setTextMatrix(r, c, vb::cstr(num(r, c - 15) + num(r, c - 12)));
        // A pather absent from the labour or payment rows yields an empty list, whose values read
        // as 0, so his cells show 0.00 and are not left blank.
        const QVariantList l = labour.value(g.textMatrix(r, 0));
        const double brick = l.value(1).toDouble(), tile = l.value(2).toDouble(), total = l.value(3).toDouble();
        const double p = paid.value(g.textMatrix(r, 0)).value(1).toDouble();
        g.setTextMatrix(r, 19, money(brick));
        g.setTextMatrix(r, 20, money(tile));
        g.setTextMatrix(r, 21, money(total));
        g.setTextMatrix(r, 22, money(p));
        // The balance is labour less payments: 1200 earned and 500 paid leave 700.00. It turns
        // negative when more was paid than earned.
        g.setTextMatrix(r, 23, money(total - p));
    }
    if (!measured.isEmpty()) {
        // Takes a single entry from a hash, which has no fixed order, so the query is expected to
        // return one name. The row is added after the loop above and therefore gets no payment
        // cells.
        const QVariantList m = measured.begin().value();
        g.addItem(QString());
        const int r = g.rows() - 1;
        g.setTextMatrix(r, 0, m.value(0).toString());
        auto whole = [](double v) { return vb::format(v, QStringLiteral("#0")); };
        for (int k = 0; k < 3; ++k) {
            // Fields 1 to 3 hold the measured bricks, tiles and total, fields 4 to 6 the loaded
            // ones. With 900 measured and 850 loaded, the Dhuhai column shows 850 and the Kharaba
            // column the difference, 50.
            const double pam = m.value(1 + k).toDouble(), bhar = m.value(4 + k).toDouble();
            g.setTextMatrix(r, 7 + k, whole(bhar));
            g.setTextMatrix(r, 10 + k, whole(pam - bhar));
        }
    }
    g.setRedraw(true);
}

void frmViewPatherWiseRawStockSummary::FormatReportGrid()
{
    // The base method comes first, as the headings written here replace those it has set from the
    // configured bands.
    ReportView::FormatReportGrid();
    // On basis 0 the configured caption "Dhuhai + Pamayash" is right as it stands. The other two
    // tests make sure that column 18 and a separate upper heading row exist.
    if (intLinkMethod == 0 || fGrid->cols() < 19 || fGrid->fixedRows() < 2)
        return;
    // The caption goes into all three columns of the band, so that it remains one heading over 16
    // to 18.
    for (int c = 16; c <= 18; ++c)
        fGrid->setTextMatrix(0, c, QStringLiteral("Pathai + Pamayash"));
}

DrillTarget frmViewPatherWiseRawStockSummary::drillTargetFor(int row) const
{
    // The measured waste row leads to the measurement and loading detail of the same period.
    if (row >= 0 && row < fGrid->rows() && fGrid->textMatrix(row, 0) == QLatin1String("Pamayash"))
        return DrillTarget::reportView(QStringLiteral("frmViewPamayashandBharaiDetail"));
    // Other rows follow the configured target, the ledger of the pather named in column 0.
    return ReportView::drillTargetFor(row);
}

frmViewPatherWiseRawStockSummary_Old::frmViewPatherWiseRawStockSummary_Old(QWidget* parent)
    : ReportView(config(), parent)
{
}

ReportViewConfig frmViewPatherWiseRawStockSummary_Old::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewPatherWiseRawStockSummary_Old"), QStringLiteral("Pather Wise Raw Stock Summary"));
    c.query = QStringLiteral("PatherWiseRawStkSmry_Old");
    c.setFixedFilter(FinancialYearFilter::factory());
    QString format = QStringLiteral("<Pather Name");
    // Four groups after the name give 13 columns, as many as there are bands times three plus one.
    for (int group = 0; group < 4; ++group)
        format += QStringLiteral("|>Briks|>Tiles|>Total");
    c.formatString = format;
    c.headerBands = { { QStringLiteral("Pathai"), 1, 3 }, { QStringLiteral("Dhuhai"), 4, 6 },
        { QStringLiteral("Kharaba"), 7, 9 }, { QStringLiteral("Closing"), 10, 12 } };
    c.columnTints = pinkColumns({ { 1, 3 }, { 7, 9 } });
    c.columnNamesJoinHeadingRows = true;
    c.widthFactors = { 0.116236162361624, 0.0498154981549815, 0.0498154981549815, 0.0516605166051661,
        0.0535055350553506, 0.0535055350553506, 0.0553505535055351, 0.0590405904059041, 0.0590405904059041,
        0.0608856088560886, 0.0590405904059041, 0.0571955719557196, 0.0590405904059041 };
    const QStringList groups = { QStringLiteral("Pathai"), QStringLiteral("Dhuhai"), QStringLiteral("Kharaba"),
        QStringLiteral("Balance") };
    const QStringList letters = { QStringLiteral("P"), QStringLiteral("D"), QStringLiteral("K"), QStringLiteral("Balance") };
    const QStringList parts = { QStringLiteral("Briks"), QStringLiteral("Tiles"), QStringLiteral("Total") };
    for (int g = 0; g < groups.size(); ++g)
        for (int p = 0; p < parts.size(); ++p) {
            // For Kharaba (g = 2) and tiles (p = 1) this gives 1 + 6 + 1 = 8. The caption becomes
            // "Kharaba Tiles" and the box "txtKTiles", the box names using the short forms in
            // letters.
            const int col = 1 + 3 * g + p;
            c.addSumAndRangeTotal(col, QStringLiteral("#0.00"), groups.at(g) + QLatin1Char(' ') + parts.at(p),
                QStringLiteral("txt") + letters.at(g) + parts.at(p));
        }
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    // Leads to the same pather ledger as the other summary, again by the name in column 0.
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewPthWiseRawStockLedger"), 0);
    c.print.landscapeAtOpen = true;
    bothHeadingRowsPrinted(c, QStringLiteral(" "));
    firstCellKeepingReloadRow(c);
    return c;
}

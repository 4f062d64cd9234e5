/*
 * Sets up the finished stock reports: an item summary, a ledger per item, a ledger per item and
 * chakka, and two chakka-wise summaries. The summaries lead down to the ledgers, and the ledgers
 * to the vouchers behind their rows. The ledgers hand StockLedgerView a map from query columns to
 * grid columns, while the newer chakka summary merges three queries in memory and adds its own
 * total rows. Both chakka summaries share ChakkaRowsView, which passes item, chakka and period to
 * the ledger through the boxes of its filter.
 */
#include "sales/FinishedStockViews.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportFilter.h"
#include "core/ReportViewSteps.h"
#include "core/ReportWidgets.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"

#include <QCheckBox>
#include <QFrame>

#include <algorithm>
#include <cmath>
#include <iterator>

using reportui::px;

namespace {

PeriodNameFilter::NameList itemList(const QString& captionSeparator)
{
    return { QStringLiteral("strItem"), QStringLiteral("Select Item"), QStringLiteral("Enter Item"),
        QStringLiteral("SELECT strNickName, strItemName FROM FinishedItems_Master ORDER BY strNickName"),
        captionSeparator };
}

// The item list, a chakka number typed in capitals, and the period.
class ChakkaLedgerFilter : public PeriodNameFilter {
public:
    // The separator is left empty because caption() below writes the item into the title itself.
    ChakkaLedgerFilter()
        : PeriodNameFilter(itemList({}))
    {
    }

    // The base lays out its controls first; those from the second line down then move 450 twips to
    // make room. With top at 100, a control at 550 goes to 1050 less 50, that is 1000, and the
    // chakka box takes 550. The box is made after the move, or it would be shifted too. The other
    // methods read m_chakka without a test, so build has to run before them.
    int build(QFrame* frame, int top, int width) override
    {
        m_frame = frame;
        const int bottom = PeriodNameFilter::build(frame, top, width);
        // The chakka goes between the item and the dates.
        const int chakkaTop = top + 450;
        // The bound lies 30 twips above the new box, so labels set slightly higher than their
        // boxes move along with them.
        for (QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->y() >= px(chakkaTop - 30) && w->y() < px(bottom))
                w->move(w->x(), w->y() + px(450));
        m_chakka = reportui::labelledBox<Nedo>(frame, QStringLiteral("strChakkaNo"), QStringLiteral("Label2"),
            QStringLiteral("Chakka No"), 1500, chakkaTop, 1500);
        m_chakka->setDataType(Nedo::dtNoneButUpperCase);
        m_chakka->setAutoTab(true);
        QWidget* item = nameBox(frame);
        QWidget* start = frame->findChild<QWidget*>(QStringLiteral("datStartDate"));
        // Tab order follows the new layout: item, chakka, start date.
        if (item && start) {
            QWidget::setTabOrder(item, m_chakka);
            QWidget::setTabOrder(m_chakka, start);
        }
        return bottom + 450;
    }
    bool isComplete() const override { return !m_chakka->text().isEmpty() && PeriodNameFilter::isComplete(); }
    // A missing chakka is refused here only once an item is given; with no item the base judges
    // first, so the user is asked for things from the top down.
    bool validate(const Refuse& refuse) override
    {
        if (!itemText().isEmpty() && m_chakka->text().isEmpty())
            return refuse(QStringLiteral("Enter Chakka No."), m_chakka);
        return PeriodNameFilter::validate(refuse);
    }
    QList<db::QueryParameter> parameters() const override
    {
        QList<db::QueryParameter> p = PeriodNameFilter::parameters();
        // The chakka goes second, right after the item, the same order as the two placeholders in
        // the chakka ledger's opening query. The base list must hold at least the item for this
        // position to exist.
        p.insert(1, { QStringLiteral("strChakka"), 8, 255, m_chakka->text() });
        return p;
    }
    QString caption() const override
    {
        return QStringLiteral("Chakka No.: ") + m_chakka->text() + QStringLiteral(", Item: ") + itemText()
            + PeriodFilter::caption();
    }

private:
    QString itemText() const
    {
        // The item box belongs to the base, so it is looked up in the frame kept by build; if it
        // isn't found, the item counts as empty.
        Pikro* item = nameBox(m_frame);
        return item ? item->text() : QString();
    }
    QFrame* m_frame = nullptr;
    Nedo* m_chakka = nullptr;
};

// The period and "Do Not Show Chakka with Zero Stock".
class ZeroChakkaPeriodFilter : public PeriodFilter {
public:
    // The box starts 60 twips above the base's bottom and is 315 high, so it ends at bottom + 255;
    // the returned bottom + 360 leaves 105 twips below it.
    int build(QFrame* frame, int top, int width) override
    {
        const int bottom = PeriodFilter::build(frame, top, width);
        m_zero = new QCheckBox(QStringLiteral("Do Not Show Chakka with Zero Stock"), frame);
        m_zero->setObjectName(QStringLiteral("chkDoNoShowZeroChakka"));
        m_zero->setGeometry(px(240), px(bottom - 60), px(width - 480), px(315));
        return bottom + 360;
    }
    // The tick is not among the query parameters: LoadRows of the chakka-wise summary reads it
    // here and drops the rows itself.
    bool hideZeroStock() const { return m_zero->isChecked(); }

private:
    QCheckBox* m_zero = nullptr;
};

// Null counts as 0, so a missing quantity leaves the sums as they were.
double number(const QVariant& v) { return v.isNull() ? 0.0 : vb::leadingNumber(v.toString()); }

// The list is taken by value, so the blank added at the end does not grow the caller's list, which
// LoadRows uses twice.
QList<db::QueryParameter> withSpare(QList<db::QueryParameter> params)
{
    params << db::QueryParameter {};
    return params;
}

}

// ---------------------------------------------------------------- stock summary

ReportViewConfig frmViewPakkaStockSummary::config()
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(
        QStringLiteral("frmViewPakkaStockSummary"), QStringLiteral("Finished Stock Summary"));
    c.query = QStringLiteral("PakkaStkSmry_Final");
    c.formatString = QStringLiteral(
        "< Item Name |> Opening Qty |> Total Nikasi |> Total Sale |> Total Rora Waste |> Closing |> Value");
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    c.autoFitWithoutSetting = true;
    // Position 2 makes it the third button, so two must already be there.
    c.buttons.insert(2, ReportViewConfig::columnsButton());
    c.totalRows = true;
    const QString sum = QStringLiteral("#0.00");
    c.addSumsAndRangeTotals(sum,
        { { 1, QStringLiteral("Opening Qty") }, { 2, QStringLiteral("Total Nikasi") },
            { 3, QStringLiteral("Total Sale") }, { 5, QStringLiteral("Closing") }, { 6, QStringLiteral("Value") } });
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewPakkaStockLedger"), 0);
    // The rule and "Total" rows ask the ledger for their own text, as any row does.
    c.drillFromTotalRows = true;
    return c;
}

// ---------------------------------------------------------------- stock ledgers

namespace {

// What both ledgers share: range totals of the movements in and out, a text page ending at its
// rule, their dialogs, and a row opening its voucher by the last letter of the key.
void ledgerSettings(ReportViewConfig& c, int keyColumn)
{
    // Nikasi and Sale stand at columns 4 and 5 in both ledgers, so these are fixed here; the key's
    // place differs and comes in as keyColumn, 7 or 9.
    c.rangeTotals = { { 4, QStringLiteral("txtPurchase"), QStringLiteral("Nikasi") },
        { 5, QStringLiteral("txtSale"), QStringLiteral("Sale") } };
    c.textPageEndsOpen = true;
    c.print.textTitleCentred = true;
    // The "Select" dialog and the find box open 2000 twips down, centred across.
    c.filterCaption = QStringLiteral(" Select ");
    c.dialogTop = 2000;
    c.drillDown.byKeyLetter = true;
    // The fixed target opens nothing by itself and only names the key column. A key ending in N
    // goes to frmNikasi and one ending in S to frmSaleVoucher.
    c.drillDown.fixed = { DrillTarget::Kind::None, QString(), keyColumn };
    c.drillDown.choices = { { QStringLiteral("N"), DrillTarget::entryForm(QStringLiteral("frmNikasi"), keyColumn) },
        { QStringLiteral("S"), DrillTarget::entryForm(QStringLiteral("frmSaleVoucher"), keyColumn) } };
}

}

ReportViewConfig frmViewPakkaStockLedger::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewPakkaStockLedger"), QStringLiteral("Stock Ledger - Pakka"));
    c.loadedTitle = QStringLiteral("Stock Ledger");
    c.query = QStringLiteral("PakkaStkLgr_Cmbnd");
    c.filter = PeriodNameFilter::factory(itemList(QStringLiteral(" of ")));
    c.formatString
        = QStringLiteral("<Date |< Particulars |< Unit |> Opening Stock |> Nikasi |> Sale |> Closing Balance |< Key");
    // The last width is 0: Key is hidden but stays in the grid, since the drill-down reads it at
    // column 7.
    c.widthFactors = { 0.0982758620689655, 0.406034482758621, 0.0362068965517241, 0.10948275862069, 0.101724137931034,
        0.108620689655172, 0.113793103448276, 0 };
    c.sumColumns = { { 4, QStringLiteral("0") }, { 5, QStringLiteral("0") } };
    ledgerSettings(c, 7);
    c.filterSize = { 5970, 2280 };
    return c;
}

// The map has one entry per grid column giving its query column. The -1 and -2 stand at Opening
// Stock and Closing Balance, which have no query column; 3 and 6 after the map are those two grid
// columns. The 6 before the map is the query's change of stock, which has no grid column of its
// own. The leading 1 agrees with the single placeholder in the opening query.
frmViewPakkaStockLedger::frmViewPakkaStockLedger(QWidget* parent)
    // Query columns: date, particulars, unit, nikasi, sale, key, change of stock.
    : StockLedgerView(config(),
        { 1, 6, { 0, 1, 2, -1, 3, 4, -2, 5 }, 3, 6,
            QStringLiteral("SELECT sum(ifnull(numOpeningQty, 0)) FROM FinishedItems_O_Bal WHERE strItemName = ?"), 0 },
        parent)
{
}

ReportViewConfig frmViewChakkeStockLedger::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewChakkeStockLedger"), QStringLiteral("Chakke Wise Stock Ledger"));
    c.loadedTitle = QStringLiteral("Stock Ledger of ");
    c.query = QStringLiteral("1_ChakkeWiseStkLgr_Cmbnd");
    // The item and period alone would not do here, as the opening query also asks for a chakka.
    c.filter = [] { return std::make_unique<ChakkaLedgerFilter>(); };
    c.formatString = QStringLiteral("<Date |< Particulars |< Unit |> Opening Stock |> Nikasi |> Sale |> Rora Waste |> "
                                    "Adjusted |> Closing Balance |< Key");
    c.widthFactors = { 0.0782758620689655, 0.306034482758621, 0.0362068965517241, 0.10948275862069, 0.101724137931034,
        0.108620689655172, 0.103793103448276, 0.103793103448276, 0.103793103448276, 0 };
    const QString whole0 = QStringLiteral("0");
    c.sumColumns = { { 4, whole0 }, { 5, whole0 }, { 6, whole0 }, { 7, whole0 } };
    ledgerSettings(c, 9);
    // The usual height of 2280 plus the 450 twips that ChakkaLedgerFilter adds for the chakka box.
    c.filterSize = { 5970, 2730 };
    return c;
}

// Works as the item ledger's map does, with two more columns. Adjusted comes last in the query, as
// column 8, but is shown before the closing balance, so the map reads 5, 8, -2, 6 at its end.
// Change of stock is now query column 7, the closing balance grid column 8, and the leading 2
// agrees with the two placeholders, item and chakka.
frmViewChakkeStockLedger::frmViewChakkeStockLedger(QWidget* parent)
    // Query columns: date, particulars, unit, nikasi, sale, rora waste, key, change of stock, adjusted.
    : StockLedgerView(config(),
        { 2, 7, { 0, 1, 2, -1, 3, 4, 5, 8, -2, 6 }, 3, 8,
            QStringLiteral("SELECT sum(ifnull(numOpeningQty, 0)) FROM FinishedItems_O_Bal WHERE strItemName = ? "
                           "AND ifnull(strChakkaNo, '') = ?"),
            0 },
        parent)
{
}

// ---------------------------------------------------------------- chakka-wise summary

ReportViewConfig frmViewChakkaWiseStockSummary::config()
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(
        QStringLiteral("frmViewChakkaWiseStockSummary"), QStringLiteral("Chakka Wise Stock Summary"));
    c.query = QStringLiteral("ChakkeWiseStockSummary_Rpt");
    // LoadRows casts the filter to this type without a check, so a different filter here needs a
    // change there too.
    c.setUserFilter([] { return std::make_unique<ZeroChakkaPeriodFilter>(); });
    c.formatString = QStringLiteral(
        "< Item |< Chakka No |> Opening Qty |> Nikasi Qty |> Qty Sold |> Rora During Sale |> Adjustment |> Balance");
    c.mergeColumns = { 0 };
    c.printBlankRepeats = { 0 };
    c.autoFitWithoutSetting = true;
    c.rangeTotals = { { 3, QStringLiteral("txtNikasiQty"), QStringLiteral("Nikasi Qty") },
        { 4, QStringLiteral("txtQtySold"), QStringLiteral("Qty Sold") },
        { 5, QStringLiteral("txtRorWaste"), QStringLiteral("Ror Waste") } };
    c.filterSize = { 5970, 2730 };
    // Only the item's column is named here; presetDrillView adds the chakka from column 1.
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewChakkeStockLedger"), 0);
    return c;
}

frmViewChakkaWiseStockSummary::frmViewChakkaWiseStockSummary(QWidget* parent)
    : ChakkaRowsView(config(), parent)
{
}

// Earlier movements and adjustments are gathered by item and chakka first, so that the main query
// can be walked once, each row taking its share by key. An item's rows are followed by its total,
// and the grid is filled at the end from the finished table.
void frmViewChakkaWiseStockSummary::LoadRows(const QList<db::QueryParameter>& params)
{
    const db::QueryParameter start = params.value(0);
    // Case is folded so that the queries may spell a name differently. The null character keeps
    // the parts apart: item A1 with chakka 2 and item A with chakka 12 would otherwise share the
    // key a12.
    auto pairKey = [](const QVariant& item, const QVariant& chakka) {
        return item.toString().toCaseFolded() + QChar(0) + chakka.toString().toCaseFolded();
    };

    // Movements before the period carry into each chakka's opening.
    QHash<QString, double> earlier;
    // This query takes the start date alone. Its rows are added up per chakka: 100 nikasi, 30
    // sold, 5 waste and an adjustment of 2 carry 67 forward.
    objADO->SetQueryParameters(withSpare({ start }));
    {
        std::unique_ptr<db::Recordset> rst
            = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM ChakkaWiseSummary_Opening"));
        if (rst->recordCount() > 0)
            for (rst->moveFirst(); !rst->eof(); rst->moveNext())
                earlier[pairKey(rst->value(QStringLiteral("strItemName")), rst->value(QStringLiteral("strChakkaNo")))]
                    += number(rst->value(QStringLiteral("numNikasi")))
                    - number(rst->value(QStringLiteral("numQuantitySold")))
                    - number(rst->value(QStringLiteral("numRoraWaste")))
                    + number(rst->value(QStringLiteral("numAdjustQty")));
    }
    QHash<QString, double> adjusted;
    objADO->SetQueryParameters(withSpare(params));
    {
        std::unique_ptr<db::Recordset> rst
            = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM ChakkaStk_Adjustment"));
        if (rst->recordCount() > 0)
            for (rst->moveFirst(); !rst->eof(); rst->moveNext()) {
                // The chakka field is spelled strChakkarNo in this query, unlike the other two.
                const QString key
                    = pairKey(rst->value(QStringLiteral("strItemName")), rst->value(QStringLiteral("strChakkarNo")));
                // The first row for a chakka counts and later ones are passed over, unlike the
                // earlier movements, which add up.
                if (!adjusted.contains(key))
                    adjusted.insert(key, number(rst->value(QStringLiteral("numAdjustQty"))));
            }
    }

    const bool hideZero = static_cast<ZeroChakkaPeriodFilter*>(filter())->hideZeroStock();
    const QString fmt = QStringLiteral("#0.00");
    // Two labels and six figures make the eight cells of a grid row.
    auto figures = [&fmt](const QString& first, const QString& second, const double(&v)[6]) {
        QStringList line { first, second };
        for (double x : v)
            line << vb::format(x, fmt);
        return line;
    };
    QList<QStringList> table;
    QList<int> bold;
    double itemSums[6] = {}, grand[6] = {};
    QString item;
    bool started = false;
    // Writes the item's total and adds it to the grand total, then clears the sums for the next
    // item. If all six sums are 0 no row is written, and the grand total loses nothing by it. The
    // table's size after the append is the total's row number in the grid, because the headings
    // take row 0.
    auto closeItem = [&] {
        bool any = false;
        for (double x : itemSums)
            any = any || x != 0;
        if (any) {
            table << figures(QStringLiteral("Total"), QString(), itemSums);
            bold << int(table.size());
            for (int k = 0; k < 6; ++k)
                grand[k] += itemSums[k];
        }
        for (double& x : itemSums)
            x = 0;
    };

    objADO->SetQueryParameters(withSpare(params));
    std::unique_ptr<db::Recordset> rst = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM ") + config().query);
    if (rst->recordCount() > 0)
        for (rst->moveFirst(); !rst->eof(); rst->moveNext()) {
            const QString rowItem = rst->value(QStringLiteral("strItem")).toString();
            const QString chakka = rst->value(QStringLiteral("strChakkaNo")).toString();
            // An item ends when the name changes, so the query must bring its rows together; a
            // name that came back later would get a second total. The flag keeps the first row
            // from closing an item that never began.
            if (started && rowItem != item)
                closeItem();
            started = true;
            item = rowItem;
            const QString key = pairKey(rowItem, chakka);
            // A chakka missing from either hash gets 0 from it. Opening 50 with 67 carried forward
            // gives 117; nikasi 40, sold 60, waste 3 and an adjustment of -4 then leave a balance
            // of 90.
            double v[6];
            v[0] = number(rst->value(QStringLiteral("numOpeningQty"))) + earlier.value(key);
            v[1] = number(rst->value(QStringLiteral("numNikasiQty")));
            v[2] = number(rst->value(QStringLiteral("numQtySold")));
            v[3] = number(rst->value(QStringLiteral("numRorWaste")));
            v[4] = adjusted.value(key);
            v[5] = v[0] + v[1] - v[2] - v[3] + v[4];
            // Only a chakka with nothing at all to show stays out: a balance that came to nothing
            // through its movements still shows them. Nothing means under half a paisa.
            if (hideZero && std::all_of(std::begin(v), std::end(v), [](double x) { return std::abs(x) < 0.005; }))
                continue;
            table << figures(rowItem, chakka, v);
            for (int k = 0; k < 6; ++k)
                itemSums[k] += v[k];
        }
    // The last item has no following row to close it.
    if (started)
        closeItem();
    // The rule and the grand total are written even when there are no rows, and must stay the last
    // two, as drillTargetFor counts them from the end.
    table << QStringList(8, QString(50, QLatin1Char('=')));
    table << figures(QStringLiteral("Grand Total"), QString(), grand);
    bold << int(table.size());

    // The grid is filled before the looks are set, since the rows to be made bold must exist
    // first.
    reportsteps::fillRowsUnderHeadings(*fGrid, 8, table);
    for (int r : bold)
        setRowLook(r, { 0, 0, true });
}

// In a grid of 12 rows with one heading row, rows 1 to 9 are passed to the base, while 0, 10 and
// 11 give an empty target.
DrillTarget ChakkaRowsView::drillTargetFor(int row) const
{
    // The separator and the grand total lead nowhere.
    if (row < fGrid->fixedRows() || row >= fGrid->rows() - 2)
        return {};
    return ReportView::drillTargetFor(row);
}

// Relies on item and chakka being columns 0 and 1, as they are in both summaries. The item is cut
// at its first dash, so Tile-9 is passed on as Tile. Where this view has no date boxes, the
// financial year's bounds are used instead.
void ChakkaRowsView::presetDrillView(ReportView& target, int row, const DrillTarget&)
{
    QString item = fGrid->textMatrix(row, 0);
    const qsizetype dash = item.indexOf(QLatin1Char('-'));
    if (dash >= 0)
        item = item.left(dash);
    const QString f = QStringLiteral("dd-MM-yyyy");
    target.setFilter(datStartDate ? datStartDate->text() : datFinYearStart.toString(f),
        datEndDate ? datEndDate->text() : datFinYearEnd.toString(f), item);
    // setFilter carries no chakka, so it is put straight into the box that ChakkaLedgerFilter
    // names strChakkaNo; a target without such a box is left as it is.
    if (auto* chakka = target.findChild<Nedo*>(QStringLiteral("strChakkaNo")))
        chakka->setText(fGrid->textMatrix(row, 1));
}

// ---------------------------------------------------------------- the older chakka-wise summary

ReportViewConfig frmViewChakkeWiseStkSmry_Old::config()
{
    // Shows the same query as the newer summary but for a fixed period, with column sums set
    // through the configuration and no column for adjustments.
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewChakkeWiseStkSmry_Old"), QStringLiteral("Chakke Wise Stock Summary"));
    c.query = QStringLiteral("ChakkeWiseStockSummary_Rpt");
    // The query needs a period: the financial year.
    c.setFixedFilter(FinancialYearFilter::factory());
    c.formatString
        = QStringLiteral("<Item Name|<Chakka No|>Opening Quantity|>Nikasi|>Quantity Sold|>Rora Waste|>Balance");
    c.widthFactors = { 0.301623616236162, 0.107011070110701, 0.119151291512915, 0.114391143911439, 0.119151291512915,
        0.11070110701107, 0.11070110701107 };
    const QString whole = QStringLiteral("0");
    // The sums start at column 2, past the item and chakka, which are text.
    c.sumColumns = { { 2, whole }, { 3, whole }, { 4, whole }, { 5, whole }, { 6, whole } };
    c.mergeColumns = { 0 };
    // Both prints give an item's name once over its run of chakkas, as the merged grid shows it,
    // and the quantities whole.
    c.printBlankRepeats = { 0 };
    // The third part of the format is a blank, so a quantity of 0 prints as an empty cell.
    c.textNumberFormat = QStringLiteral("0;; ");
    // No column drag.
    c.columnsMove = false;
    // The ledger still asks for a chakka, which presetDrillView takes from this grid's column 1.
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewChakkeStockLedger"), 0);
    return c;
}

frmViewChakkeWiseStkSmry_Old::frmViewChakkeWiseStkSmry_Old(QWidget* parent)
    : ChakkaRowsView(config(), parent)
{
}

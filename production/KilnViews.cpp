/*
 * Describes the kiln registers and the balance per chakkar as configurations of the shared report
 * view. Each config() starts from kilnView(), then adds its query, headings, widths, totals and
 * drill-down. Columns are referred to by position throughout, so headings, widths, totals and
 * drill targets have to change together. The two registers limited to one chakkar also share their
 * filter box and are the ones the balance view opens.
 */
#include "production/KilnViews.h"

#include "core/ReportFilter.h"

namespace {

// Settings common to these views belong here; a change reaches all four.
ReportViewConfig kilnView(const QString& formName, const QString& title)
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(formName, title);
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    return c;
}

// The two filters differ only in captionSeparator, the text passed in by each view; the field,
// label and prompt stay the same.
PeriodTextFilter::TextBox chakkarBox(const QString& captionSeparator)
{
    return { QStringLiteral("strChakkarNo"), QStringLiteral("Chakkar No"), QStringLiteral("Enter Chakkar No"),
        captionSeparator };
}

// Bricks, tiles, large and small pawe (columns 3 to 6) summed and totalled over a range; a line
// opens its loading voucher.
void bharaiTotalsAndVouchers(ReportViewConfig& c)
{
    // Both views that call this must keep the four quantities in columns 3 to 6 and the voucher
    // number in column 1. Columns placed after these, such as Chakkar No in the Bharai Register,
    // do not disturb it.
    c.addSumsAndRangeTotals(QStringLiteral("#0"),
        { { 3, QStringLiteral("Total Briks Filled") }, { 4, QStringLiteral("Total Tiles Filled") },
            { 5, QStringLiteral("Large Pawe") }, { 6, QStringLiteral("Small Pawe") } });
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmBharai"), 1);
}
}

ReportViewConfig frmViewBharaiRegister::config()
{
    ReportViewConfig c = kilnView(QStringLiteral("frmViewBharaiRegister"), QStringLiteral("Bharai Register"));
    c.query = QStringLiteral("BharaiRegister");
    c.formatString = QStringLiteral("< Date |< Voucher No |< Lifted From |> Total Briks |> Total Tiles |> Total Large "
                                    "Pawe |> Total Small Pawe |< Chakkar No |< Remarks");
    // Voucher No has a width of 0: it takes no room on screen but must stay in the grid, because
    // the drill-down takes the voucher from column 1.
    c.widthFactors = { 0.116236162361624, 0, 0.112546125461255, 0.105166051660517, 0.105166051660517, 0.16789667896679,
        0.166051660516605, 0.108856088560886, 0.0867158671586716 };
    bharaiTotalsAndVouchers(c);
    return c;
}

// Column 0 holds the chakkar number that the drill-down passes on, followed by filled, taken out
// and balance for bricks (1 to 3) and again for tiles (4 to 6).
ReportViewConfig frmViewChakkarWiseBalInKiln::config()
{
    ReportViewConfig c = kilnView(
        QStringLiteral("frmViewChakkarWiseBalInKiln"), QStringLiteral("Chakkar Wise Balance in the Kiln"));
    c.query = QStringLiteral("ChakkarWiseBalanceInKiln");
    c.formatString = QStringLiteral("< Chakkar Number |> Total Briks Filled |> Total Briks Nikasi |> Brik Balance In "
                                    "Kiln |> Total Tiles Filled |> Total Tiles Nikasi |> Tiles Balance In Kiln");
    c.widthFactors = { 0.132841328413284, 0.1309963099631, 0.134686346863469, 0.149446494464945, 0.1309963099631,
        0.134686346863469, 0.156826568265683 };
    c.addSumsAndRangeTotals(QStringLiteral("#0"),
        { { 1, QStringLiteral("Briks Filled") }, { 2, QStringLiteral("Briks Nikasee") },
            { 3, QStringLiteral("Brik Balance In Kiln") }, { 4, QStringLiteral("Tiles Filled") },
            { 5, QStringLiteral("Tiles Nikasee") }, { 6, QStringLiteral("Tiles Balance In Kiln") } });
    // A filled figure opens the chakkar's loading register, a taken-out one its unloading register.
    const DrillTarget filled = DrillTarget::reportView(QStringLiteral("frmViewChakkarWiseBharai"), 0);
    const DrillTarget unloaded = DrillTarget::reportView(QStringLiteral("frmViewChakkarWiseNikasiRegister"), 0);
    // The balance columns 3 and 6 have no entry, as a balance comes from both registers and not
    // from one.
    c.drillDown.byColumn = { { 1, filled }, { 4, filled }, { 2, unloaded }, { 5, unloaded } };
    // A row whose column 0 reads "NA" has no chakkar to look up, so the message is shown instead
    // of a register.
    c.drillDown.refusedColumn = 0;
    c.drillDown.refusedKey = QStringLiteral("NA");
    c.drillDown.refusedMessage = QStringLiteral("No details can be displayed in case Chakkar No is 'NA'");
    return c;
}

// The first seven columns are in the same order as in the Bharai Register, which lets both share
// bharaiTotalsAndVouchers(). Chakkar No is not a column here because the filter already fixes it.
ReportViewConfig frmViewChakkarWiseBharai::config()
{
    ReportViewConfig c = kilnView(QStringLiteral("frmViewChakkarWiseBharai"), QStringLiteral("Chakkar Wise Bharai"));
    c.query = QStringLiteral("ChakkarWiseBharai");
    c.filter = PeriodTextFilter::factory(chakkarBox(QStringLiteral(" of Chakar No.: ")));
    c.formatString = QStringLiteral("< Date |< Voucher No |< Lifted From |> Total Briks Filled |> Total Tiles Filled "
                                    "|> Total Large Pawe |> Total Small Pawe");
    // The 0 keeps Voucher No out of sight while leaving it in column 1 for the drill-down.
    c.widthFactors = { 0.127306273062731, 0, 0.123616236162362, 0.175276752767528, 0.175276752767528, 0.18450184501845,
        0.182656826568266 };
    bharaiTotalsAndVouchers(c);
    c.filterSize = { 5970, 2280 };
    return c;
}

// Unlike the loading registers, each line names an item, and only columns 3 and 4 hold quantities,
// so the totals are set here and not through bharaiTotalsAndVouchers().
ReportViewConfig frmViewChakkarWiseNikasiRegister::config()
{
    ReportViewConfig c = kilnView(
        QStringLiteral("frmViewChakkarWiseNikasiRegister"), QStringLiteral("Chakkar Wise Nikasi Register"));
    c.query = QStringLiteral("ChakkarWiseNikasi");
    c.filter = PeriodTextFilter::factory(chakkarBox(QStringLiteral(" of Chakkar No.: ")));
    c.formatString
        = QStringLiteral("< Date |< Voucher No |< Item Name |> Briks Nikasi|> Tiles Nikasi |< Remarks");
    c.widthFactors = { 0.208487084870849, 0, 0.201107011070111, 0.201107011070111, 0.201107011070111,
        0.154981549815498 };
    c.addSumsAndRangeTotals(QStringLiteral("#0"),
        { { 3, QStringLiteral("Total Briks"), QStringLiteral("txtBriks") },
            { 4, QStringLiteral("Total Tiles"), QStringLiteral("txtTiles") } });
    // A line opens its unloading voucher in frmNikasi, with the number taken from column 1, which
    // has width 0 above.
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmNikasi"), 1);
    c.filterSize = { 5970, 2280 };
    return c;
}

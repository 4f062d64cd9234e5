#pragma once
// The sums the pather and carrier registers share: the total row's columns and the range-total
// boxes over them.

#include "core/ReportViewConfig.h"

// An average view: quantities and their averages in columns 1 to 6, whole numbers, summed and
// in range boxes; the column chooser that asks to keep a choice; the filter and totals dialogs'
// sizes.
inline void averageView(ReportViewConfig& c)
{
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantA;
    c.filterSize = { 3510, 2280 };
    c.totalsSize = { 2505, 2550 };
    const char* boxes[] = { "txtBriks", "txtTiles", "txtTotal", "txtAvgBriks", "txtAvgTiles", "txtAvgTotal" };
    const char* captions[] = { "Briks", "Tiles", "Total", "Avg Briks", "Avg Tiles", "Avg Total" };
    for (int col = 1; col <= 6; ++col)
        c.addSumAndRangeTotal(
            col, QStringLiteral("0"), QLatin1String(boxes[col - 1]), QLatin1String(captions[col - 1]));
}

// A labour register: total bricks and tiles in the two columns from `quantities`, the brick, tile
// and labour amounts in the three from `amounts` (two decimals).
inline void labourRegisterTotals(ReportViewConfig& c, int quantities, int amounts, const QString& quantityFormat,
    const QString& labourBox, const QString& labourCaption)
{
    const QString money = QStringLiteral("#0.00");
    c.addSumAndRangeTotal(quantities, quantityFormat, QStringLiteral("txtTotalBriks"), QStringLiteral("Total Briks"));
    c.addSumAndRangeTotal(
        quantities + 1, quantityFormat, QStringLiteral("txtTotalTiles"), QStringLiteral("Total Tiles"));
    c.addSumAndRangeTotal(amounts, money, QStringLiteral("txtBrikAmount"), QStringLiteral("Brik Amount"));
    c.addSumAndRangeTotal(amounts + 1, money, QStringLiteral("txtTileAmount"), QStringLiteral("Tile Amount"));
    c.addSumAndRangeTotal(amounts + 2, money, labourBox, labourCaption);
}

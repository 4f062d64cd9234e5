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
    for (int col = 1; col <= 6; ++col) {
        c.sumColumns << ReportViewConfig::SumColumn { col, QStringLiteral("0") };
        c.rangeTotals << ReportViewConfig::RangeTotal { col, QLatin1String(boxes[col - 1]),
            QLatin1String(captions[col - 1]) };
    }
}

// A labour register: total bricks and tiles in the two columns from `quantities`, the brick, tile
// and labour amounts in the three from `amounts` (two decimals).
inline void labourRegisterTotals(ReportViewConfig& c, int quantities, int amounts, const QString& quantityFormat,
    const QString& labourBox, const QString& labourCaption)
{
    c.sumColumns
        = { { quantities, quantityFormat }, { quantities + 1, quantityFormat }, { amounts, QStringLiteral("#0.00") },
              { amounts + 1, QStringLiteral("#0.00") }, { amounts + 2, QStringLiteral("#0.00") } };
    c.rangeTotals = { { quantities, QStringLiteral("txtTotalBriks"), QStringLiteral("Total Briks") },
        { quantities + 1, QStringLiteral("txtTotalTiles"), QStringLiteral("Total Tiles") },
        { amounts, QStringLiteral("txtBrikAmount"), QStringLiteral("Brik Amount") },
        { amounts + 1, QStringLiteral("txtTileAmount"), QStringLiteral("Tile Amount") },
        { amounts + 2, labourBox, labourCaption } };
}

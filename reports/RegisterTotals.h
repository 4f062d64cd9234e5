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
    c.addSumsAndRangeTotals(QStringLiteral("0"),
        { { 1, QStringLiteral("Briks") }, { 2, QStringLiteral("Tiles") }, { 3, QStringLiteral("Total") },
            { 4, QStringLiteral("Avg Briks") }, { 5, QStringLiteral("Avg Tiles") },
            { 6, QStringLiteral("Avg Total") } });
}

// A labour register: total bricks and tiles in the two columns from `quantities`, the brick, tile
// and labour amounts (the last captioned `labourCaption`) in the three from `amounts` (two decimals).
inline void labourRegisterTotals(
    ReportViewConfig& c, int quantities, int amounts, const QString& quantityFormat, const QString& labourCaption)
{
    c.addSumsAndRangeTotals(quantityFormat,
        { { quantities, QStringLiteral("Total Briks") }, { quantities + 1, QStringLiteral("Total Tiles") } });
    c.addSumsAndRangeTotals(QStringLiteral("#0.00"),
        { { amounts, QStringLiteral("Brik Amount") }, { amounts + 1, QStringLiteral("Tile Amount") },
            { amounts + 2, labourCaption } });
}

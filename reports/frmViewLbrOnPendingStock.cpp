#include "reports/frmViewLbrOnPendingStock.h"

#include "core/ReportFilter.h"
#include "platform/grid/FlexGrid.h"

#include <QLabel>

frmViewLbrOnPendingStock::frmViewLbrOnPendingStock(QWidget* parent)
    : ReportView(config(), parent)
{
}

ReportViewConfig frmViewLbrOnPendingStock::config()
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(
        QStringLiteral("frmViewLbrOnPendingStock"), QStringLiteral("Labour on Pending Stock"));
    c.query = QStringLiteral("LbrOnPendingStock");
    c.filter = WholeHistoryFilter::factory();
    c.totalRows = true;
    c.addSumAndRangeTotal(
        1, QStringLiteral("#0.00"), QStringLiteral("txtBalanceBriks"), QStringLiteral("Balance Briks"));
    c.addSumAndRangeTotal(
        2, QStringLiteral("#0.00"), QStringLiteral("txtBalanceTiles"), QStringLiteral("Balance Tiles"));
    c.addSumAndRangeTotal(3, QStringLiteral("#0.00"), QStringLiteral("txtBrikLabour"), QStringLiteral("Brik Labour"));
    c.addSumAndRangeTotal(4, QStringLiteral("#0.00"), QStringLiteral("txtTileLabour"), QStringLiteral("Tile Labour"));
    c.addSumAndRangeTotal(5, QStringLiteral("#0.00"), QStringLiteral("txtTotalLabour"), QStringLiteral("Total Labour"));
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    c.buttons.insert(2, ReportViewConfig::columnsButton());
    c.formatString = QStringLiteral(
        "< Pather Name |> Balance Briks |> Balance Tiles |> Brik Labour |> Tile Labour |> Total Labour");
    c.widthFactors = { 0.1673838523813, 0.175041937130771, 0.173947925023704, 0.149879658668223, 0.148785646561155,
        0.16300780395303 };
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewPthWiseRawStockLedger"), 0);
    return c;
}

void frmViewLbrOnPendingStock::LoadRows(const QList<db::QueryParameter>& params)
{
    ReportView::LoadRows(params);
    QStringList unrated;
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r)
        if (fGrid->textMatrix(r, 5).isEmpty())
            unrated << fGrid->textMatrix(r, 0);
    sBar->setText(unrated.isEmpty() ? QString()
                                    : QStringLiteral("Labour left blank, no number of items set for the rate of: ")
                + unrated.join(QStringLiteral(", ")));
}

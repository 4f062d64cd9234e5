/*
 * Lists the labour due on each pather's pending stock and names in the status bar the pathers
 * whose labour could not be worked out. The configuration supplies the query, the totals and the
 * drill-down, and the base class loads the rows from it. The override then reads the filled grid
 * to write its message.
 */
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
    c.addSumsAndRangeTotals(QStringLiteral("#0.00"),
        { { 1, QStringLiteral("Balance Briks") }, { 2, QStringLiteral("Balance Tiles") },
            { 3, QStringLiteral("Brik Labour") }, { 4, QStringLiteral("Tile Labour") },
            { 5, QStringLiteral("Total Labour") } });
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    c.buttons.insert(2, ReportViewConfig::columnsButton());
    c.formatString = QStringLiteral(
        "< Pather Name |> Balance Briks |> Balance Tiles |> Brik Labour |> Tile Labour |> Total Labour");
    c.widthFactors = { 0.1673838523813, 0.175041937130771, 0.173947925023704, 0.149879658668223, 0.148785646561155,
        0.16300780395303 };
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewPthWiseRawStockLedger"), 0);
    return c;
}

// The base has to load first, since the scan reads the grid's text. Fixed rows are skipped as
// headings, and a blank in column 5, Total Labour, marks a pather without a rate.
void frmViewLbrOnPendingStock::LoadRows(const QList<db::QueryParameter>& params)
{
    ReportView::LoadRows(params);
    QStringList unrated;
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r)
        if (fGrid->textMatrix(r, 5).isEmpty())
            unrated << fGrid->textMatrix(r, 0);
    // Two blank rows for A and B end the message with "A, B". With none the text is set empty,
    // which clears a message left by an earlier load.
    sBar->setText(unrated.isEmpty() ? QString()
                                    : QStringLiteral("Labour left blank, no number of items set for the rate of: ")
                + unrated.join(QStringLiteral(", ")));
}

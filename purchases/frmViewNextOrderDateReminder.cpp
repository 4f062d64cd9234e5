/*
 * Describes the reminder as data: a named query, seven columns and a drill-down that chooses the
 * form to open by the row's voucher type.
 */
#include "purchases/frmViewNextOrderDateReminder.h"

ReportViewConfig frmViewNextOrderDateReminder::config()
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(
        QStringLiteral("frmViewNextOrderDateReminder"), QStringLiteral("Next Order Date Reminder"));
    c.query = QStringLiteral("Next_Order_Reminder");
    c.formatString = QStringLiteral(
        "< Voucher  No |< Bill Date |< Supplier Name |< Phone |< Address |> Bill Amount |< Voucher Type");
    // One factor per heading above, in the same order.
    c.widthFactors = { 0.117554858934169, 0.104266048793785, 0.152310208532098, 0.104266048793785, 0.10324383262914,
        0.136976966062423, 0.125732588251329 };
    c.windowSize = QSize(18000, 7555);
    c.windowTop = 400;
    // The find box alone; the reminder has no filter or totals dialog.
    c.dialogsOnRoseGrey();
    // Columns count from zero: 6 is Voucher Type, and a "Purchase" row opens its bill by the
    // Voucher No in column 0.
    c.drillDown.kindColumn = 6;
    c.drillDown.exactKind = true;
    c.drillDown.choices = { { QStringLiteral("Purchase"), DrillTarget::entryForm(QStringLiteral("frmPurchaseVoucher"), 0) } };
    return c;
}

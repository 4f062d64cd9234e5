/*
 * Describes two voucher lists as settings for the shared report view: both start from one base
 * with the query and the amount total, then add their own headings, column widths and the entry
 * form to open.
 */
#include "accounts/VoucherListViews.h"

namespace {

// Column 3, counted from 0, must hold the amount in each list built on this, because the sum is
// taken from that column.
ReportViewConfig voucherList(const QString& formName, const QString& title, const QString& query)
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(formName, title);
    c.query = query;
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    c.addSumAndRangeTotal(3, QStringLiteral("#0.00"), QStringLiteral("Amount"), QStringLiteral("txtAmt"));
    return c;
}

}

ReportViewConfig frmViewListofCashReturns::config()
{
    ReportViewConfig c = voucherList(QStringLiteral("frmViewListofCashReturns"),
        QStringLiteral("List of Cash Returns"), QStringLiteral("ListOfCashReturns"));
    c.formatString = QStringLiteral("< Date |< Voucher No |< Party Name |> Amount |< Naration");
    // One factor per heading, in the same order; together they come to 2625/2710, about 0.97.
    c.widthFactors = { 315.0 / 2710, 285.0 / 2710, 925.0 / 2710, 400.0 / 2710, 700.0 / 2710 };
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmCashReturn"), 1);
    return c;
}

ReportViewConfig frmViewListofExtraCharges::config()
{
    ReportViewConfig c = voucherList(QStringLiteral("frmViewListofExtraCharges"),
        QStringLiteral("List of Extra Charges"), QStringLiteral("ListOfExtraCharges"));
    c.formatString = QStringLiteral("< Date |< Voucher No |< Particulars |> Amount |< On Account Of |< Naration");
    c.widthFactors = { 29.0 / 271, 25.0 / 271, 55.0 / 271, 27.0 / 271, 77.0 / 271, 50.0 / 271 };
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmReceivables"), 1);
    // The title row and one empty row before the first load.
    c.rowsAtOpening = 2;
    return c;
}

#pragma once
// The printed sale bill in its three layouts, built by one class:
//   format 1 (rptSaleBill): one copy, the company once on top, "Sale Invoice" on every page;
//   format 2 (rptSaleBill3): the bill once per copy, each copy a group with the whole head, its
//            lines filled up to 21 rows, the totals, terms and signature line;
//   format 3 (rptSaleBill4): format 2 with rate and freight-rate columns and the gross and
//            freight amounts.
// Every value the bill prints (its ledger and narration too) comes from the stored bill, never
// from the voucher form, so an unsaved change on screen never reaches paper.
//
//     SaleBillOptions options = ...;            // the voucher's bill options
//     PrintSaleBillReport(SaleBillFormat::Format2, 17, /*preview*/ true, options);

#include "platform/report/Report.h"
#include "platform/report/ReportPreviewWindow.h" // Report::previewWindow() needs the complete type

#include <QString>
#include <memory>

namespace db {
class Recordset;
}

enum class SaleBillFormat { Format1 = 0, Format2 = 1, Format3 = 2 };

// The bill options the layouts follow.
struct SaleBillOptions {
    int partyDetail = 0; // 0 "Ledger Name", 1 "Party Name", 2 "Both" (formats 2 and 3)
    bool showVat = false; // the company's VAT number on top (formats 2 and 3)
    bool manualBilling = false; // the number's caption reads "Bill No"
    QString logoPath; // the company logo (formats 2 and 3); empty or missing: none
};

class SaleBillReport : public Report {
    Q_OBJECT
public:
    // Copies of 20 lines or fewer are filled up to this many line rows.
    static constexpr int CopyRows = 21;

    explicit SaleBillReport(SaleBillFormat format, QObject* parent = nullptr);
    ~SaleBillReport() override;

    SaleBillFormat format() const { return m_format; }

    // One instance per layout, made on first use and kept loaded between bills.
    static SaleBillReport& shared(SaleBillFormat format);
    // The loaded instance, nullptr when none.
    static SaleBillReport* loaded(SaleBillFormat format);
    // Unloads the layout's instance (its preview closes); the next bill makes it afresh.
    static void releaseShared(SaleBillFormat format);

    // Captions, visibility, logo, terms and bindings for the bill's first group row, then the pages.
    void fill(db::Recordset& bill, const SaleBillOptions& options, const QString& balanceLine);

private:
    void buildFormat1();
    void buildCopies();

    SaleBillFormat m_format;
};

// The stored query a layout reads: format 1 SaleBillPrinting; formats 2 and 3 by the party detail.
QString SaleBillQuery(SaleBillFormat format, int partyDetail);

// The bill's rows as the layout reads them: one group row per voucher (format 1) or per copy in
// copy order (formats 2 and 3, each copy filled up with blank line rows), the lines under it as
// "rstGrouped". No row when the voucher does not exist or has no lines.
std::unique_ptr<db::Recordset> OpenSaleBill(SaleBillFormat format, int partyDetail, int voucherNo);
// The same grouping of rows already read (the query's columns), for any source.
std::unique_ptr<db::Recordset> GroupSaleBill(SaleBillFormat format, db::Recordset& rows);

// "Party Current Balance: " and the ledger's closing balance over all stored vouchers; empty for
// the ledger "Cash" (exactly so written) and for a ledger without a row.
QString SaleBillBalanceLine(const QString& ledgerName);

// The whole print: rows, balance, layout, then the preview (modeless, in front) or every page to
// the default printer. Failures are reported in a box (format 1 without rows: "Invalid Voucher
// No."; any other: the error's description titled with its number, the layout unloaded); the
// mouse pointer is back to the default on every way out. True when the bill was shown or printed.
bool PrintSaleBillReport(SaleBillFormat format, int voucherNo, bool preview, const SaleBillOptions& options);

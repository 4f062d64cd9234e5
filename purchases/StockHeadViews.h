#pragma once
// The stock-head reports: the running-balance ledger of one stock head and the summary of every
// stock head, read from the purchase bills, the material issue vouchers and the moulding
// vouchers that consume a head.

#include "core/StockLedgerView.h"

// One stock head's movements of a period: opening, purchase, issue, consumption, return and the
// balance after each; a row opens its voucher by the key's letter.
class frmViewStockLedger : public StockLedgerView {
    Q_OBJECT
public:
    explicit frmViewStockLedger(QWidget* parent = nullptr);
    static ReportViewConfig config();
};

// One row per stock head for the year; a row opens its ledger for the financial year.
struct frmViewStockSummary {
    static ReportViewConfig config();
};

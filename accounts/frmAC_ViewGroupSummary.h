#pragma once
// One secondary group's ledgers over a period: opening balance, debits, credits and closing
// balance ("0.00 Dr/Cr"), address and phone, and a total row; optionally only the ledgers that
// close on the debit or on the credit side. A ledger row leads to the ledger view for the period.

#include "core/ReportView.h"

class frmAC_ViewGroupSummary : public ReportView {
    Q_OBJECT
public:
    explicit frmAC_ViewGroupSummary(QWidget* parent = nullptr);
    static ReportViewConfig config();

protected:
    // Fills this connection's trial-balance work table for the period, then reads the group.
    void LoadRows(const QList<db::QueryParameter>& params) override;
    // Opening and closing add up signed, credit positive, and show their side.
    void AddTotalRows() override;
};

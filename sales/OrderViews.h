#pragma once
// The order views: pending orders (ordered less billed per party and item), the order register
// of one party (its orders, the bills against each, a balance per order and overall) and the
// payment reminder of sale bills and receipts due, shown at start-up.

#include "core/ReportView.h"

struct frmViewPendingOrders {
    static ReportViewConfig config();
};

struct frmViewPayment_Reminder {
    static ReportViewConfig config();
};

class frmViewOrderRegister : public ReportView {
    Q_OBJECT
public:
    explicit frmViewOrderRegister(QWidget* parent = nullptr);
    static ReportViewConfig config();

    void fGrid_DblClick() override;
    void cmdPrint_Click() override;
    // Pages of the one-page-at-a-time print: first and last data row of each (the header row is
    // printed above every page's rows).
    QList<QPair<int, int>> printPages(int pageHeight, int headerHeight) const;

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override;
    void AddTotalRows() override;
    void FormatReportGrid() override;
};

#pragma once
// Raw (unfired) stock by place: the ledger and the year's summary of each moulding ground or
// stock location, and the same pair for the raw-storage sheds. The summaries drill into their
// ledger for the whole year; the ledgers drill into the voucher behind a row.

#include "core/ReportView.h"

struct frmViewLocWiseStkSmry {
    static ReportViewConfig config();
};

// The older pather-wise summary over the year: moulded, carried, wasted and left, per pather.
class frmViewPatherWiseRawStockSummary_Old : public ReportView {
    Q_OBJECT
public:
    explicit frmViewPatherWiseRawStockSummary_Old(QWidget* parent = nullptr);
    static ReportViewConfig config();
};

struct frmViewRawStorageWiseStkSmry {
    static ReportViewConfig config();
};

class frmViewLocWiseRawStockLedger : public ReportView {
    Q_OBJECT
public:
    explicit frmViewLocWiseRawStockLedger(QWidget* parent = nullptr);
    static ReportViewConfig config();

protected:
    // The movements as the query gives them, then the bricks and tiles balances from the
    // location's stock before the period.
    void LoadRows(const QList<db::QueryParameter>& params) override;
    // The voucher reference, read by the drill-down alone, is no column to find in.
    void FormatReportGrid() override;
};

class frmViewRawStrLocWiseStkLedger : public ReportView {
    Q_OBJECT
public:
    explicit frmViewRawStrLocWiseStkLedger(QWidget* parent = nullptr);
    static ReportViewConfig config();

protected:
    // The shed's whole history from its opening stock, the period's rows shown.
    void LoadRows(const QList<db::QueryParameter>& params) override;
    void FillReportGrid() override;
};

// One pather's moulding, waste, carrying, labour and payments for a period. His labour stands on
// the rows of the pay basis alone: carried rows when he is paid on carried items, moulded rows
// when he is paid on his moulding.
class frmViewPthWiseRawStockLedger : public ReportView {
    Q_OBJECT
public:
    explicit frmViewPthWiseRawStockLedger(QWidget* parent = nullptr);
    static ReportViewConfig config();

    // The pay basis as the view was opened with (0: on carried items).
    int intLinkMethod = 0;

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override;
    void AddTotalRows() override;
};

// Every pather's raw stock for a period with his labour, payments and balance, and the measured
// waste of the period as one row under them.
class frmViewPatherWiseRawStockSummary : public ReportView {
    Q_OBJECT
public:
    explicit frmViewPatherWiseRawStockSummary(QWidget* parent = nullptr);
    static ReportViewConfig config();

    int intLinkMethod = 0;

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override;
    void FormatReportGrid() override;
    DrillTarget drillTargetFor(int row) const override;
};

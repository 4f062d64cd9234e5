#pragma once
// The finished-stock views: the stock summary of every finished item, the stock ledger of one
// item, and, for a company keeping its stock by chakka, the chakka-wise summary of a period and
// the ledger of one item in one chakka. All read the movements of FinishedStockMovements.

#include "core/ReportView.h"
#include "core/StockLedgerView.h"

#include <QHash>

// One row per finished item; a row opens the item's ledger for the financial year.
struct frmViewPakkaStockSummary {
    static ReportViewConfig config();
};

class frmViewPakkaStockLedger : public StockLedgerView {
    Q_OBJECT
public:
    explicit frmViewPakkaStockLedger(QWidget* parent = nullptr);
    static ReportViewConfig config();
};

class frmViewChakkeStockLedger : public StockLedgerView {
    Q_OBJECT
public:
    explicit frmViewChakkeStockLedger(QWidget* parent = nullptr);
    static ReportViewConfig config();
};

// A view of one row per item and chakka: a data row opens that chakka's ledger (the item is the
// text before any "-") for the view's period, or the financial year when it has none.
class ChakkaRowsView : public ReportView {
    Q_OBJECT
public:
    using ReportView::ReportView;

protected:
    DrillTarget drillTargetFor(int row) const override;
    void presetDrillView(ReportView& target, int row, const DrillTarget& drill) override;
};

// One row per item and chakka of a period, a bold total after each item and a grand total; a
// row opens the chakka's ledger for the period.
class frmViewChakkaWiseStockSummary : public ChakkaRowsView {
    Q_OBJECT
public:
    explicit frmViewChakkaWiseStockSummary(QWidget* parent = nullptr);
    static ReportViewConfig config();

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override;
};

// The older chakka-wise summary: the summary query's rows over the financial year as they come,
// item names merged, one total row; opened from the custom menu only.
class frmViewChakkeWiseStkSmry_Old : public ChakkaRowsView {
    Q_OBJECT
public:
    explicit frmViewChakkeWiseStkSmry_Old(QWidget* parent = nullptr);
    static ReportViewConfig config();
};

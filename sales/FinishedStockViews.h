#pragma once
// The finished-stock views: the stock summary of every finished item, the stock ledger of one
// item, and, for a company keeping its stock by chakka, the chakka-wise summary of a period and
// the ledger of one item in one chakka. All read the movements of FinishedStockMovements.

#include "core/ReportView.h"

#include <QHash>

// One row per finished item; a row opens the item's ledger for the financial year.
struct frmViewPakkaStockSummary {
    static ReportViewConfig config();
};

// A stock ledger: one item's movements of a period with the balance before and after each,
// carried from the year's opening through every earlier movement. A row opens its unloading
// voucher or sale bill by the last letter of its key.
class StockLedgerView : public ReportView {
    Q_OBJECT
public:
    // How the query's columns reach the grid: a query column, or the balance before (-1) or
    // after (-2) the row.
    struct Shape {
        int keyParameters = 1; // the filter's first parameters the query takes
        int netColumn = 0; // the query column holding the row's change of stock
        QList<int> gridColumns;
        int openingColumn = 3; // the grid columns of a ledger without movements
        int closingColumn = 6;
    };
    StockLedgerView(const ReportViewConfig& config, Shape shape, QWidget* parent = nullptr);

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override;
    // The year's opening of what the filter names (keyed by the query's parameters).
    double openingQuantity(const QList<db::QueryParameter>& keys) const;

private:
    Shape m_shape;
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

// One row per item and chakka of a period, a bold total after each item and a grand total; a
// row opens the chakka's ledger for the period.
class frmViewChakkaWiseStockSummary : public ReportView {
    Q_OBJECT
public:
    explicit frmViewChakkaWiseStockSummary(QWidget* parent = nullptr);
    static ReportViewConfig config();

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override;
    DrillTarget drillTargetFor(int row) const override;
    void presetDrillView(ReportView& target, int row, const DrillTarget& drill) override;
};

#pragma once
// Views over the production chain as a whole.

#include "core/ReportView.h"

// Each finished item out of the kiln by the first unloading step and not yet in finished stock.
struct frmViewSSBtwnNikas1and2 {
    static ReportViewConfig config();
};

// Each date of a period with the bricks and tiles moulded, carried and loaded, and carried less
// loaded; a quantity opens that stage's register for the day.
struct frmViewDhuhaiBharaiDifference {
    static ReportViewConfig config();
};

// Every stage of the chain one under another, bricks and tiles side by side: moulded with the
// waste and the actual moulding, carried, loaded with the opening load, unloaded, sold and the
// closing finished stock, over everything the company holds.
class frmViewBirdsEyeView : public ReportView {
    Q_OBJECT
public:
    explicit frmViewBirdsEyeView(QWidget* parent = nullptr);
    static ReportViewConfig config();

protected:
    // The stage rows are built whole before the grid changes; a failed query leaves the grid
    // empty (its headings alone) and the error goes on to be shown.
    void LoadRows(const QList<db::QueryParameter>& params) override;
};

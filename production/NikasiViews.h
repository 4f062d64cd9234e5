#pragma once
// The unloading registers: the vouchers of a period with their chakka heaps as columns, the days
// of a period by finished items (all unloading, or one agent's), and the approximate balance of
// the stock heads by the unloading. The cross-tabs' columns come from the data: an item or chakka
// that appears adds a column.

#include "core/ReportView.h"

// How a cross-tab view lays out the long rows of its query: the query gives its leading columns
// (the row's identity and description), then the column key, then the value.
struct NikasiCrossTabShape {
    QStringList leadHeadings; // captions of the leading columns
    // Each row's total goes into a column of its own at this grid position among the leads; -1: none.
    int rowTotalColumn = -1;
    QString rowTotalHeading;
    int firstSummed = 1; // the Total row sums the grid columns from here on
    // A "Nikasi %age" row: each item marked for it, its share of the marked items' total.
    bool percentRow = false;
    int hiddenColumn = -1; // kept out of sight (the voucher number the drill-down reads)
};

class NikasiCrossTabView : public ReportView {
    Q_OBJECT
public:
    NikasiCrossTabView(const ReportViewConfig& config, NikasiCrossTabShape shape, QWidget* parent = nullptr);

    // True when the last load was refused as too large for the grid.
    bool refusedAsTooLarge() const { return m_refused; }

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override;
    void AddTotalRows() override;
    void FormatReportGrid() override;
    DrillTarget drillTargetFor(int row) const override;
    void presetDrillView(ReportView& target, int row, const DrillTarget& drill) override;

private:
    void addPercentRows(int totalRow);

    NikasiCrossTabShape m_shape;
    bool m_refused = false;
};

// The vouchers of a period, a column per chakka heaped up.
class frmViewChakkeWiseNikasiRegister : public NikasiCrossTabView {
    Q_OBJECT
public:
    explicit frmViewChakkeWiseNikasiRegister(QWidget* parent = nullptr);
    static ReportViewConfig config();
};

// The days of a period by finished items, with the day's total and the marked items' shares.
class frmViewCrosstabNikasiRegister : public NikasiCrossTabView {
    Q_OBJECT
public:
    explicit frmViewCrosstabNikasiRegister(QWidget* parent = nullptr);
    static ReportViewConfig config();
};

// One unloading agent's days by finished items.
class frmViewCrosstabNikasiAgentWise : public NikasiCrossTabView {
    Q_OBJECT
public:
    explicit frmViewCrosstabNikasiAgentWise(QWidget* parent = nullptr);
    static ReportViewConfig config();
};

struct frmViewApprosimateBalanceNikasi {
    static ReportViewConfig config();
};

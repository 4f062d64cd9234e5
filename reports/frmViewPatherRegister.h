#pragma once
// One pather agent's pathers over a period: moulded, carried, the labour amount on the company's
// pay basis, what was paid, and the balances, one row per pather with a total row.

#include "core/ReportView.h"

class frmViewPatherRegister : public ReportView {
    Q_OBJECT
public:
    explicit frmViewPatherRegister(QWidget* parent = nullptr);
    static ReportViewConfig config();

    // The setting that says whether a pather's labour is on carried items (0) or on actual
    // moulding (1).
    static QString payBasisOption() { return QStringLiteral("PATHAI_LINK_METHOD"); }

protected:
    void FillReportGrid() override;
    void LoadRows(const QList<db::QueryParameter>& params) override;
    void AddTotalRows() override;

private:
    // The running sums of the last build, columns 1 to 9.
    QList<double> m_totals;
};

#pragma once
// One secondary group month by month over a range of months: the opening balance each month
// brings, its debits and credits, and the balance it closes on, run from the group's opening
// balances whatever months are shown. A month row leads to the group summary for that month.

#include "core/ReportView.h"

class frmAC_ViewGrpSmryMnthly : public ReportView {
    Q_OBJECT
public:
    explicit frmAC_ViewGrpSmryMnthly(QWidget* parent = nullptr);
    static ReportViewConfig config();

    void fGrid_DblClick() override;

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override;
    void AddTotalRows() override;
    // Sized to the longest texts, the month key hidden.
    void applyColumnWidths() override;
    // Windows mode prints through the view's own layout (the separator and total rows too).
    void PrintGridToCommonReport(bool Preview) override;

private:
    QString m_groupShown; // the group of the last load, which the drill-down passes on
    double m_lastBalance = 0; // the balance the last month shown closes on, debit positive
    bool m_anyMonth = false;
};

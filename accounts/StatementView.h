#pragma once
// What the statement windows (trial balance, profit and loss, balance sheet, annexure) share on
// top of the report view: opening a ledger in the ledger or party ledger view for a period, and
// the trial balance's filter part (a period list, the dates, "Show Zero Balances").

#include "core/ReportFilter.h"
#include "core/ReportView.h"

class QCheckBox;

// Loads the ledger into the named view's main window for the period and shows it.
void OpenLedgerInView(const QString& viewForm, const QString& ledger, const QString& start, const QString& end);

class StatementView : public ReportView {
    Q_OBJECT
public:
    using ReportView::ReportView;
    // The statements have no "Auto Refresh" box: the frame's OK shows it, this hides it again.
    void cmdOK_Click() override;

protected:
    // The rows below the grid's fixed rows whose cells copy a sheet's (bold cells kept).
    void showSheetRows(const QList<QStringList>& rows, int fixedRows, const std::function<bool(int, int)>& bold = {});
    // One row's cells in their columns' back colours (one colour per grid column).
    void paintColumnColours(int row, const quint32* back);
};

// The trial balance's filter: an empty date takes the financial year's bound, then the end is
// checked against the start and both against the year.
class TrialBalanceFilter : public PeriodFilter {
public:
    int build(QFrame* frame, int top, int width) override;
    bool validate(const Refuse& refuse) override;
    QString caption() const override;
    QWidget* firstBox() const override;

    static std::function<std::unique_ptr<ReportFilter>()> factory();

    Pikro* period() const { return m_period; }
    QCheckBox* zeroBalances() const { return m_zero; }

private:
    Pikro* m_period = nullptr;
    QCheckBox* m_zero = nullptr;
};

#pragma once
// What the statement windows (trial balance, profit and loss, balance sheet, annexure) share on
// top of the report view: opening a ledger in the ledger or party ledger view for a period, and
// the trial balance's filter part (a period list, the dates, "Show Zero Balances").

#include "core/ReportFilter.h"
#include "core/ReportView.h"

class QCheckBox;
class Report;

// Loads the ledger into the named view's main window for the period and shows it.
void OpenLedgerInView(const QString& viewForm, const QString& ledger, const QString& start, const QString& end);

class StatementView : public ReportView {
    Q_OBJECT
public:
    using ReportView::ReportView;

    // The posting number the statement was last built at.
    int lngLastTransactionNo = -1;

protected:
    // Builds again when anything was posted since the last build.
    void rebuildWhenPosted(const std::function<void()>& build);
    // A build's start: the current row highlighted and cell entry on; false while a date is blank.
    bool periodReady();
    // The rows below the grid's fixed rows whose cells copy a sheet's (bold cells kept).
    void showSheetRows(const QList<QStringList>& rows, int fixedRows, const std::function<bool(int, int)>& bold = {});
    // One row's cells in their columns' back colours (one colour per grid column).
    void paintColumnColours(int row, const quint32* back);
    // Every data row's cells in their columns' back colours.
    void colourColumns(const quint32* back);
    // The two-sided sheet's look: three rows of heads (`heads` row by row, the top two merged),
    // the widths from the saved setting or as shares of the grid's width, amount columns to the
    // right, the columns' colours, and the find list ("side - head").
    void formatSheetGrid(const char* const* heads, const double* widthShares, const std::function<bool(int)>& amount,
        const quint32* back);
    // Whether a cell names something to open: not blank and no rule.
    static bool cellOpens(const QString& text);
    // The printed sheet's heading (company, title, the sides' captions) and its detail boxes
    // ("txtDet_" and the field without its underscore) bound to the text fields.
    static void headSheetPrint(Report& rpt, const QString& title, const QString& drCaption, const QString& crCaption,
        const QStringList& fields);

    // Holds the grid's drawing for a build; a failed build still leaves it drawing.
    struct RedrawHeld {
        explicit RedrawHeld(FlexGrid* grid);
        ~RedrawHeld();
        FlexGrid* grid;
    };
};

// The trial balance's filter: an empty date takes the financial
// year's bound, then the end is checked against the start and both against the year.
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

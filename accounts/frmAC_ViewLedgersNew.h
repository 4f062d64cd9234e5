#pragma once
// The ledger view: one ledger over a period, every line with the balance before and after it,
// the period's opening balance, totals, grand totals and the closing balance; a ledger of the
// group "Cash in Hand" is laid out as a cash book. The menu, New Window and Filter (with "Open in
// New Window") open further windows; other views drive the main window through paramLedgerID,
// the dates and cmdOK_Click.

#include "accounts/RunningBalance.h"
#include "core/ReportView.h"

#include <QDate>
#include <memory>

class QLabel;
class QTimer;

class QListWidget;

class frmAC_ViewLedgersNew : public ReportView {
    Q_OBJECT
public:
    explicit frmAC_ViewLedgersNew(QWidget* parent = nullptr);
    static ReportViewConfig config();
    // A further window of the view (never the main window other views reach by name).
    static frmAC_ViewLedgersNew* openFurtherWindow();

    void cmdOK_Click() override;
    void Form_Activate() override;
    void fGrid_DblClick() override;
    void cmdFilter_Click() override;
    void RefreshLists();
    void cmdNewWindow_Click();

    // Printing: the ledger's text page, the cash book, the grid as shown, and Windows mode with
    // the amount columns formatted.
    void PrintPreviewToDos(bool Preview, int Output) override;
    void PrintPreviewCashFormatToDos(bool Preview, int Output);
    void PrintPreviewToDosAsShown(bool Preview, int Output);
    // The grid as Windows mode prints it: the Debit, Credit and Balance columns as "#0.00;; ".
    std::unique_ptr<FlexGrid> printGrid() const;
    static QString ShortVoucherType(const QString& type);

    // Printing every ledger of the list, one per tick of Timer1.
    void cmdStartPrinting_Click();
    void cmdCancelPrinting_Click();
    void Timer1_Timer();
    QCheckBox *chkPrintAll = nullptr, *chkPrintNarations = nullptr, *chkPrintAsShown = nullptr;
    QLabel* lblSelect0 = nullptr;
    Nedo* numStartPageNo = nullptr;
    QPushButton *cmdStartPrinting = nullptr, *cmdCancelPrinting = nullptr;
    QTimer* Timer1 = nullptr;
    int intStartPageNo = 1;
    int intPrintAllMode = 0;
    // Ledgers printed by the running series (a nick-named ledger is listed twice).
    QStringList printedInSeries;

    // The filter frame's own boxes.
    Pikro* paramLedgerID = nullptr;
    QListWidget* strGroups = nullptr;
    QCheckBox* chkSelectAll = nullptr;
    Pikro* pikroOptions = nullptr;
    QCheckBox* chkOpenInNewWindow = nullptr;
    QPushButton* cmdNewWindow = nullptr;

    bool mblnLedgerLoaded = false;
    int lngLedgerCount = 0;
    QString strLedgerGroup;

    // The figures of the last load.
    struct Figures {
        RunningBalance opening;
        RunningBalance closing;
        qint64 debitPaise = 0;
        qint64 creditPaise = 0;
        int lines = 0; // voucher lines shown
    };
    const Figures& figures() const { return m_figures; }
    bool isCashLayout() const;

    // Grid columns.
    enum Col {
        cDate,
        cOpening,
        cVoucherNo,
        cParticulars,
        cDetails,
        cVchrType,
        cNaration,
        cDebit,
        cCredit,
        cID,
        cBalance
    };
    static constexpr int kCols = 11;

protected:
    bool ValidateFilter() override;
    void FillReportGrid() override;
    void FormatReportGrid() override;
    void applyColumnWidths() override;
    QString gridFormatString() const override;
    void otherButton_Click(const QString& name) override;
    void PrintGridToCommonReport(bool Preview) override;
    void printAsText(bool Preview, int Output) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void strGroups_Click();
    void chkSelectAll_Click();
    void pikroOptions_Change();
    // The ledger's name for a text of the ledger list: a ledger name, or an entry of column 0.
    QString ledgerNameOf(const QString& text) const;
    void buildPrintControls();
    void chkPrintAll_Click();
    void takeStartPage();
    // The first page number of the next text page (a series numbers its pages on from the box).
    int m_nextPage = 1;
    bool m_seriesPrint = false;
    bool m_seriesRunning = false;

    Figures m_figures;
    bool m_built = false;
};

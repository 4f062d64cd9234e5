#pragma once
// The ledger view: one ledger over a period, every line with the balance before and after it,
// the period's opening balance, totals, grand totals and the closing balance; a ledger of the
// group "Cash in Hand" is laid out as a cash book. The menu, New Window and Filter (with "Open in
// New Window") open further windows; other views drive the main window through paramLedgerID,
// the dates and cmdOK_Click.

#include "accounts/RunningBalance.h"
#include "core/ReportView.h"

#include <QDate>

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
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void strGroups_Click();
    void chkSelectAll_Click();
    void pikroOptions_Change();
    // The ledger's name for a text of the ledger list: a ledger name, or an entry of column 0.
    QString ledgerNameOf(const QString& text) const;
    void placeOwnControls();

    Figures m_figures;
    bool m_built = false;
};

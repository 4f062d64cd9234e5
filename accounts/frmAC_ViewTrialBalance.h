#pragma once
// The trial balance: every ledger's balance at the end of a period (or its stored opening
// balance) on the debit or credit side, grouped by account group, with the totals of both sides
// and their difference, range totals, a quick search by typed prefix and drill-down to the
// ledger, the party ledger or the ledger master.

#include "accounts/StatementView.h"

#include <QDate>

class QCheckBox;
class QLineEdit;
class QProgressBar;

class frmAC_ViewTrialBalance : public StatementView {
    Q_OBJECT
public:
    explicit frmAC_ViewTrialBalance(QWidget* parent = nullptr);
    static ReportViewConfig config();

    void fGrid_DblClick() override;
    // No Auto Refresh: the trial balance fills on OK, Refresh and the mode box only.
    void Form_Activate() override { }
    void cmdRefresh_Click();
    void chkShowOpeningBalanceOnly_Click();
    // The text page: each group named once per page, the totals and the difference at the end.
    void PrintPreviewToDos(bool Preview, int Output) override;
    // Windows mode of the print choice: the opening balances from the grid's own rows through the
    // common report; a period's balances worked out again when the print runs, through the
    // connection's TrialPrintBalance, into the printed trial balance.
    void PrintGridToCommonReport(bool Preview) override;

    QCheckBox* chkShowOpeningBalanceOnly = nullptr;
    QCheckBox* chkShowZeroBalances = nullptr;
    QPushButton* cmdRefresh = nullptr;
    QLineEdit* txtTotal = nullptr;
    QProgressBar* ProgBar = nullptr;
    Pikro* pikroOptions = nullptr;

    double dblDrTotal = 0;
    double dblCrTotal = 0;
    QString strTypedPrefix;

    enum Col { cGroup, cLedger, cDebit, cCredit };

    // Closing balance of a ledger, debit positive, in paise: the opening on its side ("Dr"
    // exactly a debit, anything else a credit), the totals before the period and within it.
    static qint64 ClosingPaise(
        double opening, const QString& side, double drBefore, double crBefore, double drWithin, double crWithin);

protected:
    void FillReportGrid() override;
    void FormatReportGrid() override;
    void otherButton_Click(const QString& name) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintRowLook(int row) override;
    bool currentBand(int row, int& first, int& last, quint32& colour) const override;

private:
    struct LedgerClosing {
        QString group;
        QString ledger;
        qint64 closing = 0; // paise, debit positive
    };
    // Every ledger in the grid's order with its closing balance at `end`: from the balance buffer
    // where it holds them, else from the movements of the period through the work table.
    QList<LedgerClosing> ClosingBalances(const QDate& start, const QDate& end);
    void PrintTrialBalanceReport(bool Preview);
    void PrintOpeningBalances(bool Preview);
    void ShowTrialBalanceTotals();
    void pikroOptions_Change();
    void typePrefix(const QString& key, bool backspace);
    void paintOpeningMode();
    bool m_built = false;
    bool m_filling = false;
    // The period of the last period fill, which the grid's title names.
    QDate m_filledStart;
    QDate m_filledEnd;
};

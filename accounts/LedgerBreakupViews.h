#pragma once
// One ledger broken up over the financial year: month by month (a month leads to its days) and
// day by day (a day leads to the ledger view for that day). Both run the balance from the
// ledger's opening balance over every month or day of the year and show the range asked for; a
// balance of 0 keeps the side of the balance before it.

#include "core/ReportView.h"

class frmAC_ViewLedgerMonthly : public ReportView {
    Q_OBJECT
public:
    explicit frmAC_ViewLedgerMonthly(QWidget* parent = nullptr);
    static ReportViewConfig config();

    void fGrid_DblClick() override;
    // Both ask for a ledger first.
    void cmdPrint_Click() override;
    void cmdPreview_Click() override;

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override;
    void otherButton_Click(const QString& name) override;
    // Windows mode prints through the view's own layout, nil amounts and balances blank.
    void PrintGridToCommonReport(bool Preview) override;

private:
    bool ledgerChosen();
    QString m_ledgerShown; // the ledger of the last load, whose months the rows are
};

class frmAc_ViewLedgersDailyBreakup : public ReportView {
    Q_OBJECT
public:
    explicit frmAc_ViewLedgersDailyBreakup(QWidget* parent = nullptr);
    static ReportViewConfig config();

    void fGrid_DblClick() override;
    // The dialog shown again puts the focus in the period list.
    void cmdFilter_Click() override;

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override;
    void otherButton_Click(const QString& name) override;
    // Windows mode prints through the view's own layout.
    void PrintGridToCommonReport(bool Preview) override;

private:
    QString m_ledgerShown;
};

#pragma once
// The trading and profit and loss statement of a period: expenses on the left, incomes on the
// right, the gross result carried into the profit and loss part and the net result; the closing
// stock computed, typed, or (with a gross-profit percentage) the balancing figure. It hands its
// closing stock and result to the balance sheet.

#include "accounts/StatementLayout.h"
#include "accounts/StatementView.h"

class frmAc_ViewPLStatement : public StatementView {
    Q_OBJECT
    Q_PROPERTY(bool CLOSING_STOCK_AUTO_CALCULATE MEMBER CLOSING_STOCK_AUTO_CALCULATE)
    Q_PROPERTY(QString CLOSING_STOCK_QUERY_STRING MEMBER CLOSING_STOCK_QUERY_STRING)
    Q_PROPERTY(QString CLOSING_STOCK_FIELD_NAME MEMBER CLOSING_STOCK_FIELD_NAME)
    Q_PROPERTY(QString CLOSING_ADDITIONAL_PARAMETERS MEMBER CLOSING_ADDITIONAL_PARAMETERS)
public:
    explicit frmAc_ViewPLStatement(QWidget* parent = nullptr);
    static ReportViewConfig config();

    bool CLOSING_STOCK_AUTO_CALCULATE = false;
    QString CLOSING_STOCK_QUERY_STRING;
    QString CLOSING_STOCK_FIELD_NAME;
    QString CLOSING_ADDITIONAL_PARAMETERS;

    void BuildStatement();
    void FormatStatementGrid();
    void Form_Activate() override;
    void fGrid_DblClick() override;
    void cmdBalanceSheet_Click();
    void numClosingStock_GotFocus();
    void numClosingStock_LostFocus();
    // Print and Preview: the statement grid row by row through the two-sided report; no choice
    // of print mode.
    void cmdPrint_Click() override { PrintStatementReport(false); }
    void cmdPreview_Click() override { PrintStatementReport(true); }
    void PrintStatementReport(bool Preview);

    Nedo* numClosingStock = nullptr;
    Nedo* numGPPercentage = nullptr;
    QPushButton* cmdBalanceSheet = nullptr;

    double dblClosingStock = 0;
    QString strProfitLoss;
    double dblProfitLossAmount = 0;
    bool blnClosingStockTyped = false;

    enum Col { cDrGroup, cDrItem, cDrDetail, cDrSummed, cCrGroup, cCrItem, cCrDetail, cCrSummed };
    static constexpr int kCols = 8;
    static constexpr int kFixedRows = 3;

protected:
    void FillReportGrid() override { BuildStatement(); }
    void FormatReportGrid() override { FormatStatementGrid(); }
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintRowLook(int row) override;
    bool currentBand(int row, int& first, int& last, quint32& colour) const override;

private:
    bool m_built = false;
    bool m_computing = false;
};

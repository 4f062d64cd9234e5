#pragma once
// The balance sheet of a period: liabilities on the left, assets on the right, by main group,
// sub group and ledger, with the closing stock under "Current Assets" and the net result the
// profit and loss statement hands over. A difference of the two sides (openings that do not
// balance) is shown in a row of its own. A sub group opens its annexure.

#include "accounts/StatementLayout.h"
#include "accounts/StatementView.h"

class frmAc_ViewBalanceSheet : public StatementView {
    Q_OBJECT
public:
    explicit frmAc_ViewBalanceSheet(QWidget* parent = nullptr);
    static ReportViewConfig config();

    bool MANNUAL_GP = false;
    double CLOSING_STOCK = 0;
    QString PROFIT_LOSS;
    double PROFIT_LOSS_AMOUNT = 0;

    // Builds the sheet from the dates and the values handed over.
    void FillSheet();
    void Form_Activate() override;
    void fGrid_DblClick() override;
    // Print and Preview: asks for the summary or the detail of the debtors and creditors, then
    // prints the sheet's lines through the two-sided report.
    void cmdPrint_Click() override { PrintBalanceSheet(false); }
    void cmdPreview_Click() override { PrintBalanceSheet(true); }
    void PrintBalanceSheet(bool Preview);

    const BSResult& lastSheet() const { return m_last; }

    static constexpr int kCols = 10;
    static constexpr int kFixedRows = 3;

protected:
    void FillReportGrid() override { FillSheet(); }
    void FormatReportGrid() override;
    void resizeEvent(QResizeEvent* event) override;
    void paintRowLook(int row) override;

private:
    BSResult m_last;
    bool m_built = false;
};

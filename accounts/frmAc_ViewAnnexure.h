#pragma once
// The annexure of one account group: its ledgers with their balance at the period's end on its
// side, a serial number, and the totals. The balance sheet opens it from a sub group.

#include "accounts/StatementView.h"

class frmAc_ViewAnnexure : public StatementView {
    Q_OBJECT
public:
    explicit frmAc_ViewAnnexure(QWidget* parent = nullptr);
    static ReportViewConfig config();

    void Form_Activate() override;
    void fGrid_DblClick() override;
    // The text page: 80 characters by 70 lines (120 by 35 in landscape) whatever the print
    // settings say, the district named "Distt.", no page thrown after the closing rule.
    void PrintPreviewToDos(bool Preview, int Output) override;
    // The common report with the district named "Distt." and its closing rule as wide as the table.
    void PrintGridToCommonReport(bool Preview) override;
    Pikro* strGroup = nullptr;

protected:
    void FillReportGrid() override;
    void AddTotalRows() override;
};

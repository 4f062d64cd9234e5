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
    Pikro* strGroup = nullptr;
    int lngLastTransactionNo = -1;

protected:
    void FillReportGrid() override;
    void AddTotalRows() override;
};

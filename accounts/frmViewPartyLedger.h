#pragma once
// The party ledger: one party's statement over a period, with the item lines of its bills, the
// running balance, the quantity still open on the order a sale line delivers against, five
// range totals and drill-down by the row's kind. The menu opens a further window each time;
// other views drive the main window through paramLedgerID, the dates and cmdOK_Click.

#include "core/ReportView.h"

class frmViewPartyLedger : public ReportView {
    Q_OBJECT
public:
    explicit frmViewPartyLedger(QWidget* parent = nullptr);
    static ReportViewConfig config();

    void fGrid_DblClick() override;

    Pikro* paramLedgerID = nullptr;

    // Grid columns.
    enum Col {
        cDate,
        cBillNo,
        cAcNaration,
        cGPNo,
        cItemName,
        cQuantity,
        cRate,
        cFreight,
        cNetRate,
        cAmount,
        cFreightAmount,
        cDebit,
        cCredit,
        cBalance,
        cObal,
        cFilterDt,
        cVehicleNo,
        cCity,
        cAreaName,
        cPhone,
        cOrderNo,
        cBalQty,
        cVoucherType,
        cNaration
    };
    static constexpr int kCols = 24;

protected:
    bool ValidateFilter() override;
    void FillReportGrid() override;
    void FormatReportGrid() override;
    void applyColumnWidths() override;

private:
    QString partyName() const;
    bool m_built = false;
};

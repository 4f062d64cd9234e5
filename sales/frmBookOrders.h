#pragma once
// Order booking: a customer's order for finished items with its item lines (item, quantity,
// committed rate, amount). Orders move no ledger. A sale bill may deliver against an order
// (InvoiceMaster.numOrderNo): such an order is neither deleted nor renumbered.

#include "core/VoucherEntryForm.h"

class FlexGrid;
class Nedo;
class Pikro;
class clsGridInputs;

class frmBookOrders : public VoucherEntryForm {
    Q_OBJECT
public:
    explicit frmBookOrders(QWidget* parent = nullptr);
    ~frmBookOrders() override;

    enum ItemCol { colSr = 0, colItem, colQuantity, colRate, colAmount, colPerUnits };

    Nedo* numOrderNo = nullptr;
    Pikro* strLedgerName = nullptr;
    Nedo* datDate = nullptr;
    Nedo* strLedgerAddress = nullptr;
    Nedo* numTotalQuantity = nullptr;
    Nedo* numTotalAmount = nullptr;
    Nedo* strRemarks = nullptr;
    Nedo* numAdvance = nullptr;
    FlexGrid* fGrid_DSFOE = nullptr;
    Pikro* strItemName_DSFOE = nullptr;
    Nedo* nedoGrdSrc_DSFOE = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPreview = nullptr;
    DetailGrid* lines = nullptr;
    clsGridInputs* GI = nullptr;

    // The number of sale bills that deliver against an order.
    static int billsAgainstOrder(int orderNo);
    // Prints (or previews) the stored order with the address the form shows.
    void PrintOrder(int orderNo, bool preview);
    void cmdPrint_Click();
    void cmdPreview_Click();

protected:
    void FillLookupLists() override;
    void DisplayRecord() override;
    bool validateBeforeKeyCheck() override;
    bool validateFields() override;
    void beforeWriteMaster(SaveMode mode) override;
    void writeDetails(SaveMode mode) override;

private:
    void buildUi();
    void arrangeButtonRows();
    void GI_AddText(int& Row, int& Col, QString& Text, bool& Cancel);
    void GI_Change();
    void strLedgerName_Change();
    // The per-units of each shown line from the item master (a stored order's lines).
    void fillPerUnits();
    void refuseWhenBilled(int orderNo, const QString& what);

    bool m_quietParty = false;
};

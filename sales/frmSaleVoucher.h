#pragma once
// The sale voucher: one bill to a party with its item lines, the chakka-wise split of brick and
// tile lines, loading and unloading labour, the vehicle's meter reading and the bill's amounts.
// A bill is never posted: its movement query (Ac_Mov_InvoiceMaster) carries it to every
// balance, and the template refreshes the buffered balances of its ledgers after each save.

#include "core/VoucherEntryForm.h"

class FlexGrid;
class Nedo;
class Pikro;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class clsGridInputs;
struct SaleBillOptions;

class frmSaleVoucher : public VoucherEntryForm {
    Q_OBJECT
public:
    explicit frmSaleVoucher(QWidget* parent = nullptr);
    ~frmSaleVoucher() override;

    // Item grid columns.
    enum ItemCol {
        colSr = 0,
        colItem,
        colLoaded,
        colBreakage,
        colActQty,
        colUnit,
        colRate,
        colRatePer,
        colFreight,
        colNetRate,
        colAmount,
        colItemType,
        colFreightAmt
    };

    // Header.
    Nedo* numSaleVoucherNo = nullptr;
    Nedo* strBillNo = nullptr;
    Nedo* datDate = nullptr;
    Nedo* strAgentName = nullptr;
    Pikro* strLedgerName = nullptr;
    Nedo* strPartyName = nullptr;
    Nedo* strPartyAddress = nullptr;
    Nedo* strContactNos = nullptr;
    Nedo* strTargetLocation = nullptr;
    Pikro* strCity = nullptr;
    Pikro* strVillage = nullptr;
    Nedo* numDistance = nullptr;
    Nedo* strGatePassPrefix = nullptr;
    Nedo* numGatePassNo = nullptr;
    Pikro* strVehicleNumber = nullptr;
    Pikro* strDriverName = nullptr;
    Nedo* numCashPaidForDeisel = nullptr;
    Nedo* numOtherVehicleExp = nullptr;
    Nedo* numOldReading = nullptr;
    Nedo* numNewReading = nullptr;
    Nedo* strLoadingBy = nullptr;
    Nedo* numLoadingRate = nullptr;
    Nedo* numLoadingLabourAmt = nullptr;
    Nedo* strUnloadingBy = nullptr;
    Nedo* numUnloadingRate = nullptr;
    Nedo* numUnloadingLabourAmt = nullptr;
    // Amounts.
    Nedo* numTotalQuantity = nullptr;
    Nedo* numGrossAmount = nullptr;
    QComboBox* strFreightBase = nullptr;
    Nedo* numFreightRate = nullptr;
    Nedo* numFreightAmount = nullptr;
    QComboBox* strTaxType = nullptr;
    Nedo* numTaxRate = nullptr;
    Nedo* numTaxAmount = nullptr;
    Nedo* numDiscount = nullptr;
    Nedo* numNetAmount = nullptr;
    Nedo* numCashReceived = nullptr;
    Nedo* numBalance = nullptr;
    Nedo* numReceiptNo = nullptr;
    Pikro* strPaymentMode = nullptr;
    Nedo* strNaration = nullptr;
    FlexGrid* fDetail = nullptr;
    // SMS after the save.
    QCheckBox* chkSendSms = nullptr;
    QPlainTextEdit* strSMSMessage = nullptr;
    QPlainTextEdit* txtLog = nullptr;
    // Lines.
    FlexGrid* fGrid_DSFOE = nullptr;
    Pikro* strItemName_DSFOE = nullptr;
    Nedo* nedoGrdSrc_DSFOE = nullptr;
    Nedo* nedoGrdFRSrc_DSFOE = nullptr;
    FlexGrid* fgChakkaDet = nullptr;
    FlexGrid* fgLoading_DSFOE = nullptr;
    FlexGrid* fGUnloading_DSFOE = nullptr;
    DetailGrid* lines = nullptr;
    clsGridInputs* GI = nullptr;

    // Bill options (stored settings; the options window comes with the bill's options).
    bool chkShowBreakageAndLoadedQty = false;
    bool chkShowFreightColumn = false;
    bool chkShowFooterFreight = false;
    bool chkCalcuateFreightOnThousand = false;
    bool chkReceiptNoCompulsory = false;

    // The bill's current freight rate, given to every edited line.
    double dblFreightRate = 0;

    // The bill options stored as settings under their own names.
    void LoadBillOptions();
    void FormatEntryGrid();
    // The chakka and labour grids, each with one empty line.
    void FormatSideGrids();
    void GI_AddText(int& Row, int& Col, QString& Text, bool& Cancel);
    void GI_Change();
    void GI_OnHotKey(bool& Delete, bool& Insert, int& HotKey);
    void RemoveChakkaRowsOfLine();
    void strItemName_DSFOE_KeyPress(int& KeyAscii);
    void CalculateBillTotals();
    void CalculateFooterFreight();
    void ShowBillSummary();
    void SplitLabourAmounts();
    void numBalance_Refresh();
    void strCity_Change();

    // Printing the shown bill (sales/frmSaleVoucherPrint.cpp).
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPreview = nullptr;
    void cmdPrint_Click();
    void cmdPreview_Click();
    void PrintSaleBill(bool Preview);
    void PrintSaleBillFormat1(int VoucherNo, bool Preview);
    void PrintSaleBillFormat2(int VoucherNo, bool Preview);
    void PrintSaleBillFormat3(int VoucherNo, bool Preview);
    // The chosen entry of CmbPrintFormat (-1: none) and the options the bill follows: the options
    // frame's controls when the form has them, else the stored settings of the same names.
    int billPrintFormat() const;
    SaleBillOptions billPrintOptions() const;
    void buildPrintButtons();

protected:
    void FillLookupLists() override;
    void afterRecordsetsOpened() override;
    void DisplayRecord() override;
    void ClearEntryFields() override;
    void LockDataControls(bool locked) override;
    bool validateBeforeKeyCheck() override;
    bool validateFields() override;
    void writeDetails(SaveMode mode) override;
    QWidget* keyFocusTarget() const override;

private:
    void buildUi();
    void DeleteDetailRows(const QVariantList& keys);
    void WriteDetailRows(int billNo);
    void loadSideRows(const QVariant& key);
    void refuseLine(int row, int col, const QString& message);

    int ReadingVoucherNo = -1;
    bool m_displaying = false; // DisplayRecord is filling the controls
};

#pragma once
// The sale voucher: one bill to a party with its item lines, the chakka-wise split of brick and
// tile lines, loading and unloading labour, the vehicle's meter reading and the bill's amounts.
// A bill is never posted: its movement query (Ac_Mov_InvoiceMaster) carries it to every
// balance, and the template refreshes the buffered balances of its ledgers after each save.

#include "core/VoucherEntryForm.h"

#include <QHash>
#include <QList>
#include <QPointer>

class FlexGrid;
class Nedo;
class OptionBoxes;
class Pikro;
class QCheckBox;
class QComboBox;
class QFrame;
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
    Pikro* strAgentName = nullptr;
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
    Pikro* numOrderNo = nullptr;
    Pikro* strVehicleNumber = nullptr;
    Pikro* strDriverName = nullptr;
    Nedo* numCashPaidForDeisel = nullptr;
    Nedo* numOtherVehicleExp = nullptr;
    Nedo* numDeiselQty = nullptr;
    Nedo* numCurDeiselRate = nullptr;
    Nedo* numDrvrLbrRate = nullptr;
    Nedo* numDrvrLbrRatePerItems = nullptr;
    Nedo* numOldReading = nullptr;
    Nedo* numNewReading = nullptr;
    Pikro* strLoadingBy = nullptr;
    Nedo* numLoadingRate = nullptr;
    Nedo* numLoadingLabourAmt = nullptr;
    Pikro* strUnloadingBy = nullptr;
    Nedo* numUnloadingRate = nullptr;
    Nedo* numUnloadingLabourAmt = nullptr;
    // Amounts.
    Nedo* numTotalQuantity = nullptr;
    Nedo* numGrossAmount = nullptr;
    QComboBox* strFreightBase = nullptr;
    QLabel* lblFreightBase = nullptr;
    QLabel* lblFreightRate = nullptr;
    QLabel* lblFreightOff = nullptr; // "Freight Section has been turned off"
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
    // The bill's amounts and payment: a floating dialog, hidden until Detail opens it.
    QFrame* frameDetail = nullptr;
    QList<QLabel*> lblDetail; // its caption label, dressed " Summary"
    // The vehicle's boxes and the labour contractors, shown while a vehicle option is ticked.
    QFrame* frameVehicleDetails = nullptr;
    QLabel* lblReceiptNo = nullptr;
    QLabel* lblStatus = nullptr; // the party's previous balance
    QFrame* FrmChequeDetail = nullptr;
    Nedo* strChequeNo = nullptr;
    Nedo* datChequeDate = nullptr;
    Nedo* strBankName = nullptr;
    Nedo* strNaration = nullptr;
    Nedo* datPayReminder = nullptr; // shown for parties other than bank and cash ledgers
    QLabel* lblLastGatePass = nullptr;
    QPushButton* cmdOK = nullptr; // the summary's OK: a payment needs its mode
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
    // Labour dialog: two gangs, each labourer picked from a list.
    QFrame* FrameLoading = nullptr;
    QList<QLabel*> lblLoading; // its face, dressed " Loading / Unloading"
    clsGridInputs* GI_Load = nullptr;
    clsGridInputs* GI_UnLoad = nullptr;
    Pikro* strLoadingLabour_DSFOE = nullptr;
    Pikro* strUnLoadingLabour_DSFOE = nullptr;
    QPushButton* cmdOkLoading = nullptr;
    QCheckBox* chkLoadUnLoading = nullptr;
    QCheckBox* chkDetail = nullptr;

    // Bill options, kept in Defs under their own names.
    QFrame* frameOptions = nullptr;
    QList<QLabel*> lblOptions; // its face, dressed " Options"
    QPushButton* cmdOptions = nullptr;
    QPushButton* cmdOptionsOK = nullptr;
    QCheckBox* chkShowFreightColumn = nullptr;
    QCheckBox* chkShowFooterFreight = nullptr;
    QCheckBox* chkShowPartyAddress = nullptr;
    QCheckBox* chkSkipContactNos = nullptr;
    QCheckBox* chkShowVehicleNo = nullptr;
    QCheckBox* chkShowDriverName = nullptr;
    QCheckBox* chkShowDeiselLtrs = nullptr;
    QCheckBox* chkShowCashPaidForDeisel = nullptr;
    QCheckBox* chkShowOtherVehicleExpenses = nullptr;
    QCheckBox* chkAutoShowGPNo = nullptr;
    QCheckBox* chkGPNoIsCompulsory = nullptr;
    QCheckBox* chkReceiptNoCompulsory = nullptr;
    QCheckBox* chkSkipDistance = nullptr;
    QCheckBox* chkMannualBilling = nullptr;
    QCheckBox* chkShowBreakageAndLoadedQty = nullptr;
    QCheckBox* chkShowVat = nullptr;
    QCheckBox* chkCalcuateFreightOnThousand = nullptr;
    QComboBox* CmbPrintFormat = nullptr;
    QComboBox* CmbPartyDetail = nullptr;
    OptionBoxes* options = nullptr;

    // The bill's current freight rate, given to every edited line.
    double dblFreightRate = 0;

    // The bill options stored as settings under their own names.
    void LoadBillOptions();
    void FormatEntryGrid();
    // The item grid's freight column shown (with its editor) or hidden as its option says; the
    // lines stay.
    void ShowFreightColumn();
    // The chakka and labour grids, each with one empty line.
    void FormatSideGrids();
    void GI_AddText(int& Row, int& Col, QString& Text, bool& Cancel);
    void GI_Change();
    void GI_OnHotKey(bool& Delete, bool& Insert, int& HotKey);
    void RemoveChakkaRowsOfLine();
    void strItemName_DSFOE_KeyPress(int& KeyAscii);
    void CalculateBillTotals();
    void CalculateFooterFreight();
    // The footer freight's base and rate, or the note that it is off.
    void ShowFreightSection();
    void ShowBillSummary();
    void ClearBillSummary();
    void SplitLabourAmounts();
    void numBalance_Refresh();
    void strCity_Change();
    // The last bill's gate pass: its caption, its suffix and, with Auto GP, the next number.
    void ProposeGatePass();
    // The reminder box and its caption, by the chosen party's group.
    void ShowPayReminder();

    // Printing the shown bill (sales/frmSaleVoucherPrint.cpp).
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPreview = nullptr;
    void cmdPrint_Click();
    void cmdPreview_Click();
    void PrintSaleBill(bool Preview);
    void PrintSaleBillFormat1(int VoucherNo, bool Preview);
    void PrintSaleBillFormat2(int VoucherNo, bool Preview);
    void PrintSaleBillFormat3(int VoucherNo, bool Preview);
    // The chosen entry of CmbPrintFormat (-1: none) and the options the bill follows.
    int billPrintFormat() const;
    SaleBillOptions billPrintOptions() const;
    void buildPrintButtons(class QBoxLayout* row);

    // Look-ups of party, place, vehicle and contractors.
    void strLedgerName_Change();
    void strLedgerName_LostFocus();
    void strDriverName_Change();
    void strVehicleNumber_Change();
    void strVehicleNumber_LostFocus();
    void strLoadingBy_LostFocus();
    void strUnloadingBy_LostFocus();
    // The vehicle's last new meter reading; -1 when it has none.
    int LastMeterReading(const QString& vehicle) const;
    void ShowMeterReadings(bool show);
    void ShowVehicleDetailsFrame();
    double CityFreightRate() const { return dblFreightRate; }

    // Order reference.
    void numOrderNo_GotFocus();
    void numOrderNo_LostFocus();
    // Per item: ordered quantity less the stored bills' quantity against the order.
    void openOrderBalance();
    void ReturnChakkaRows(const QString& item, class frmChakkaInput& dialog);
    QString ShownOrderNo;
    QString FirstOrderNo;

    // Chakka pick-up through the quantity editor.
    void nedoGrdSrc_DSFOE_GotFocus();
    void nedoGrdSrc_DSFOE_KeyPress(int& KeyAscii);
    void fGrid_DSFOE_EnterCell();
    // The party's rate of the item on its latest bill; false when never sold to it.
    bool lastRate(const QString& party, const QString& item, double* rate) const;

    // Labour.
    void CopyLabourersToUnloading();
    void labourAddText(clsGridInputs* gi, int& Row, int& Col, QString& Text, bool& Cancel);

    // Options and dialogs.
    void cmdOptions_Click();
    void cmdOptionsOK_Click();
    void chkDetail_Click();
    void chkLoadUnLoading_Click();
    void cmdOK_Click();
    void CmbPrintFormat_Click();

    // Payment.
    void numCashReceived_LostFocus();
    // The ledger the party box shows, by its name.
    QString partyShown() const;
    // A list's drop-down, meant listWidth twips wide (-1: the box's width) with column 0 col0 twips
    // (below 0: the list's width plus col0); column 0 keeps that room beside it in the list as the
    // box shows it.
    void layOutList(Pikro* list, int listWidth, int col0);
    void layOutOnFocus(Pikro* list);
    void numGatePassNo_LostFocus();
    void strPaymentMode_Change();
    void strSMSMessage_LostFocus();

protected:
    void FillLookupLists() override;
    void revealControl(QWidget* box) override;
    void afterRecordsetsOpened() override;
    void DisplayRecord() override;
    void ClearEntryFields() override;
    void LockDataControls(bool locked) override;
    bool validateBeforeKeyCheck() override;
    bool validateFields() override;
    void beforeWriteMaster(SaveMode mode) override;
    void writeDetails(SaveMode mode) override;
    void afterCommit(SaveMode mode) override;
    bool handleKey(int& keyCode, int shift) override;
    void afterModifyStarted() override;
    // The bill number with manual billing, else the date.
    QWidget* keyFocusTarget() const override;

private:
    void buildUi();
    void buildOptions();
    void buildLabour();
    void connectLookups();
    void centreDialog(QWidget* frame);
    // The summary sized to its boxes within the form, in the middle of it.
    void placeSummaryDialog();
    void dressSummaryDialog();
    // Opened before a refusal puts the focus on one of its boxes.
    void showSummaryDialog();
    bool fail(const QString& message, QWidget* focus, bool critical = true);
    void setVisibleWithCaption(QWidget* box, bool on);
    void DeleteDetailRows(const QVariantList& keys);
    void WriteDetailRows(int billNo);
    void loadSideRows(const QVariant& key);
    void refuseLine(int row, int col, const QString& message);
    // The chakka rows of the bill as its lines stand: an empty rora waste is none, rows of items
    // no longer on the bill go, and every brick or tile line's rows hold its quantity.
    bool chakkaRowsMatchLines();
    void removeChakkaRowsOf(const QString& item);

    int ReadingVoucherNo = -1;
    qint64 CurrentGatePassNo = 0;
    QString ShownLoadingBy;
    QString ShownUnloadingBy;
    // Order balance of the bill's order: item -> pending quantity; open while orderBalanceOf holds
    // the order number.
    struct OrderItem {
        double pending = 0;
        double committedRate = 0;
        // Of the pending, what the bill on screen holds as stored.
        double ownStored = 0;
    };
    QHash<QString, OrderItem> orderBalance;
    // The ledgers a new bill moves in the balance buffer, each with the side it stood on before.
    QList<QPair<QString, QString>> m_bufferSides;
    QPointer<QWidget> m_activeControl;
    // The order's row of the item; nullptr, said to the clerk, when the order does not hold it.
    const OrderItem* orderedItem(const QString& item) const;
    // The item a line held when its item cell was entered (chakka rows follow the line's item).
    int itemEditRow = -1;
    QString itemBeforeEdit;
    QString orderBalanceOf;
    bool m_displaying = false; // DisplayRecord is filling the controls
};

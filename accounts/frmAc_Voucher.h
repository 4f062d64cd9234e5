#pragma once
// The general voucher: a double-entry voucher of any voucher type with a grid of debit and
// credit lines, on the master-entry template. Its records are the accounting engine's voucher
// buffers (rstBFR_VM and rstBFR_Entries) and it writes through clsAccounts::Voucher inside the
// template's one save transaction; the balance buffer follows each save.
//
// Lines are typed through three editors floating over the grid (side, ledger, amount); Enter
// carries the entry from cell to cell and proposes the side and amount that balance the voucher.

#include "core/MasterEntryForm.h"

#include <QHash>
#include <QStringList>
#include <memory>

class FlexGrid;
class Nedo;
class Pikro;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class clsAccounts;

class frmAc_Voucher : public MasterEntryForm {
    Q_OBJECT
public:
    explicit frmAc_Voucher(QWidget* parent = nullptr);
    // The statements behind the window's lists (ledgers, voucher types, vehicles).
    static QStringList listQueries();
    ~frmAc_Voucher() override;

    // Drill-down: shows the voucher with this ID ("1,234" reads as 1234; 0 or no number: nothing).
    void FindKeyFieldOfMaster(qint64 VoucherID);
    void FindKeyFieldOfMaster(const QString& strValToBeSrchdFrmMstr) override;

    void FormatGrid();
    void RefreshLists();
    void cmdRenumber_Click();
    void cmdShowDetails_Click();
    void cmdPreview_Click() { PrintVoucherSlip(true, true); }
    void cmdPrintReceipt_Click() { PrintVoucherSlip(false, true); }
    void cmdVoucherApplyFilter_Click();
    // Receipts and notes: the report layout (rptAC_CashReceipt / rptAC_DrCrNote) or the text page.
    void PrintVoucherSlip(bool Preview, bool CheckFirst);

    bool ValidateVoucher();
    void NextVoucherID();
    void NextVoucherNoOfType();
    // The lines as the grid holds them: side, ledger, debit and credit text of each data row.
    struct GridLine {
        QString side;
        QString ledger;
        QString debit;
        QString credit;
        QString balance; // the ledger's balance text shown when it was picked: the line's detail
    };
    QList<GridLine> gridLines() const;
    qint64 currentVoucherID() const { return CurrentVoucherID; }
    bool voucherDeleted() const { return VoucherDeleted; }
    bool controlsLocked() const { return ControlsLocked; }
    bool gridEditorActive() const { return GridEditorActive; }

    // The most lines a voucher holds.
    static constexpr int MaxLines = 254;

    Pikro* strVoucherTypeID = nullptr;
    Nedo* numVoucherID = nullptr;
    QLineEdit* numVoucherNo = nullptr;
    Nedo* datVoucherDate = nullptr;
    QLabel* lblVoucherType = nullptr;
    QLabel* lblVoucherID = nullptr;
    QLabel* lblVoucherNo = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblDay = nullptr;
    QLabel* lbl2 = nullptr;
    FlexGrid* fGrid = nullptr;
    QListWidget* lstDrCr = nullptr;
    Pikro* pikroParticulars = nullptr;
    Nedo* nedoAmount = nullptr;
    QLabel* lblTotal = nullptr;
    QLineEdit* txtSumDrSide = nullptr;
    QLineEdit* txtSumCrSide = nullptr;
    QLabel* lblNaration = nullptr;
    Pikro* strNaration = nullptr;
    QLabel* lblVehicleNo = nullptr;
    Pikro* strVehicleNo = nullptr;
    QCheckBox* chkClearOnNewEntry = nullptr;
    QCheckBox* chkPrintAsSaved = nullptr;
    QPushButton* cmdShowDetails = nullptr;
    QPushButton* cmdPrintReceipt = nullptr;
    QPushButton* cmdPreview = nullptr;
    QPushButton* cmdRenumber = nullptr;
    QFrame* FrameInformation = nullptr;
    QPlainTextEdit* txtInformation = nullptr;
    QFrame* FrameWarngings = nullptr;
    QPushButton* cmdWarnings = nullptr;
    QPlainTextEdit* txtWarning = nullptr;

protected:
    void FillLookupLists() override;
    void afterRecordsetsOpened() override;
    void DisplayRecord() override;
    void ClearEntryFields() override;
    void LockDataControls(bool locked) override;
    bool validateBeforeKeyCheck() override;
    bool validateFields() override;
    void claimKeys(SaveMode mode) override;
    bool writeRecord(SaveMode mode) override;
    void rereadRecords() override;
    // The voucher buffers' own stamp: they are this window's records.
    int recordsReadAt() const override;
    void setRecordsReadAt(int stamp) override;
    void afterCommit(SaveMode mode) override;
    QWidget* keyFocusTarget() const override;
    bool handleKey(int& keyCode, int shift) override;
    void applyRights() override;
    void afterModifyStarted() override;
    void savedElsewhereWhileModifying() override;
    db::Recordset* externalRecordSource() const override;
    bool hasRecordSource() const override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ProposeVoucherID();
    void buildUi();
    void buildSearchHelp();
    static bool seekVoucher(db::Recordset* rs, qint64 id);
    void sizeGridColumns();
    void ApplyFormColour(quint32 colour);
    void openLedgerList();
    void FillNarrationList();
    void ClearForNewEntry();

    // Lines
    int dataRows() const;
    void ShowCellEditor();
    void HideCellEditors();
    void GotoNextCell();
    void GotoNextRow();
    bool CurrentRowIncomplete() const;
    void RecomputeTotals();
    double ColumnTotal(int col) const;
    void ShowColumnTotals();
    void DeleteCurrentRow();
    void InsertRow();
    void ShowClosingBalance(const QString& LedgerName);
    bool GroupNotAllowed(const QString& DrCr, bool CheckVisible, int ledgerRow);
    void RemoveDisallowedLines();
    int ledgerRowOf(const QString& ledgerName) const;
    int typeRow() const;
    // The row the list's search stands on for the text typed so far (-1: none).
    int foundTypeRow() const;
    void arrangeButtonRows();
    void placeTotals();
    QWidget* m_totalsRow = nullptr;
    QGridLayout* m_header = nullptr;
    void lstDrCr_Changed();
    void lstDrCr_GotFocus();
    void chooseSide(int index);
    void pikroParticulars_Enter();
    void nedoAmount_GotFocus();
    void nedoAmount_Enter();
    bool refuseLine();
    bool printable() const;

    // Header
    void strVoucherTypeID_Change();
    void strVoucherTypeID_Leave();
    void datVoucherDate_Change();
    void strNaration_KeyPress(int& KeyAscii);
    void loadSwitches();

    // Save
    bool gatherLines();
    void adjustBalancesAfterAdd();
    void offerPrint();

    // Slips
    void PrintCashReceiptText(bool ShowReceiptNo, bool Preview);

    std::unique_ptr<clsAccounts> Accounts;
    bool ActivatedBefore = false;
    bool VoucherDeleted = false;
    bool ControlsLocked = false;
    bool GridEditorActive = false;
    bool IsAutoEntry = false;
    bool m_hidingEditors = false;
    quint32 m_backColour = 0x8000000F; // the window's colour as a VB colour value
    bool blnValidateVoucherTypes = false;
    bool blnWarnOnNegativeBalances = false;
    qint64 CurrentVoucherID = 0;
    QString DisplayedVoucherType;
    qint64 DisplayedVoucherNo = 0;
    // The ID and the number of its type proposed for a new voucher (a typed one differs).
    qint64 m_proposedID = 0;
    qint64 m_proposedNo = 0;
    QString m_proposedNoType; // the type m_proposedNo was proposed for
    QString LastVoucherType;
    // Balance texts of the saved lines' ledgers as the buffer held them before the save.
    QHash<QString, QString> m_balanceBefore;
    QList<GridLine> m_savedLines;
};

#pragma once
// The carrying voucher, one carrying at a time: a carrier takes the raw bricks and tiles one
// pather moulded at a moulding location to a raw-storage place. The kat (breakage) comes off
// the carried quantities; the carrier is paid on the net quantities at his rate for that
// location, the pather on the quantities before kat at his brick and tile rates. A new voucher
// may not carry more than the pather moulded there (checked again at every save of a new
// voucher). The vouchers stored are listed on the form.
//
// A carrying saved here holds its own carrier pay: the carrier summary of its day (and of the day
// it was moved from) stops paying it in the same save, so it is paid once.

#include "core/VoucherEntryForm.h"

#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

class frmKachiDhuhai : public VoucherEntryForm {
    Q_OBJECT
public:
    explicit frmKachiDhuhai(QWidget* parent = nullptr);
    ~frmKachiDhuhai() override;

    Nedo* numDhuhaiVno = nullptr;
    Nedo* datDate = nullptr;
    Pikro* strLocationName = nullptr;
    Pikro* strPatherName = nullptr;
    Nedo* numTotalBriksBeforeKat = nullptr;
    Nedo* numBrikKatRate = nullptr;
    Nedo* numBrikKatQty = nullptr;
    Nedo* numTotalBriks = nullptr;
    Nedo* numTotalTilesBeforeKat = nullptr;
    Nedo* numTileKatRate = nullptr;
    Nedo* numTileKatQty = nullptr;
    Nedo* numTotalTiles = nullptr;
    Pikro* strCarrierName = nullptr;
    Pikro* strRawStorageLocationID = nullptr;
    Nedo* numTotalBrik_D_Amount = nullptr;
    Nedo* numTotalTile_D_Amount = nullptr;
    Nedo* numTotal_D_Amount = nullptr;
    Nedo* numBrik_P_Amount = nullptr;
    Nedo* numTile_P_Amount = nullptr;
    Nedo* numTotal_P_Amount = nullptr;
    QCheckBox* chkShowRates = nullptr;
    // The rates dialog.
    QFrame* frameRatesDialog = nullptr;
    QList<QLabel*> lblRatesDialog; // the rates dialog's face, dressed "Rates"
    Nedo* numBrik_P_Rate = nullptr;
    Nedo* numBrik_P_RatePerItems = nullptr;
    Nedo* numTile_P_Rate = nullptr;
    Nedo* numTile_P_RatePerItems = nullptr;
    Nedo* numD_Rate = nullptr;
    Nedo* numD_RatePerItems = nullptr;
    QPushButton* cmdOK = nullptr;

    // The pather's moulded bricks and tiles at the chosen location (0 until loaded).
    double dblBriksMoulded = 0;
    double dblTilesMoulded = 0;
    // The bricks and tiles already carried of that pather from that location; none while the
    // totals were never loaded.
    struct CarriedTotals {
        double briks = 0;
        double tiles = 0;
    };
    std::optional<CarriedTotals> rstCarriedTotals;

    void CalculateDhuhaiAmounts();
    void chkShowRates_Click();
    void chkShowRates_GotFocus();
    void chkShowRates_LostFocus();
    void cmdOK_Click();
    void datDate_LostFocus();
    void numTotalBriksBeforeKat_LostFocus();
    void numTotalTilesBeforeKat_LostFocus();
    void strCarrierName_LostFocus();
    void strLocationName_LostFocus();
    void strPatherName_Change();
    void strPatherName_LostFocus();

protected:
    void FillLookupLists() override;
    void DisplayRecord() override;
    void ClearEntryFields() override;
    void LockDataControls(bool locked) override;
    bool validateFields() override;
    void beforeWriteMaster(SaveMode mode) override;
    void writeDetails(SaveMode mode) override;
    void afterWrites(SaveMode mode) override;
    QWidget* keyFocusTarget() const override;

private:
    void buildUi();
    void buildRatesDialog();
    void lookUpCarrierRate(bool fromCarrier);
    bool checkCarried(Nedo* box, bool briks);
    // Leaving a carried total: checked (never while a check is on), then the amounts again.
    void leaveCarriedTotal(Nedo* box, bool briks);
    bool inViewMode() const;

    // The carrying days a save touches (the stored voucher's and the one typed) and the ledgers
    // their movements named before the writes.
    void noteCarryingDays(SaveMode mode);
    QList<QDate> m_days;
    QStringList m_dayLedgers;

    bool m_quietPather = false; // refilling or displaying: the pather's rates are not copied
    bool m_checking = false; // a before-kat check is under way (its message moves the focus)
};

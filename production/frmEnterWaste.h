#pragma once
// The waste (pamayash) voucher: raw bricks and tiles of one pather found spoilt at a moulding
// location on a date, with the labour amounts they stand for at his moulding rates.

#include "core/VoucherEntryForm.h"

class Nedo;
class Pikro;

class frmEnterWaste : public VoucherEntryForm {
    Q_OBJECT
public:
    explicit frmEnterWaste(QWidget* parent = nullptr);
    ~frmEnterWaste() override;

    Nedo* numKharabaVno = nullptr;
    Nedo* datDate = nullptr;
    Pikro* strLocationName = nullptr;
    Pikro* strPatherName = nullptr;
    Nedo* numTotalBrikWaste = nullptr;
    Nedo* numTotalTileWaste = nullptr;
    Nedo* strNaration = nullptr;
    Nedo* numBrik_P_Rate = nullptr;
    Nedo* numBrik_P_RatePerItems = nullptr;
    Nedo* numBrik_P_Amount = nullptr;
    Nedo* numTile_P_Rate = nullptr;
    Nedo* numTile_P_RatePerItems = nullptr;
    Nedo* numTile_P_Amount = nullptr;
    Nedo* numTotal_P_Amount = nullptr;

    void ComputePatherAmounts();
    void lblCaptions_DblClick(int index);
    void strPatherName_Change();

protected:
    void FillLookupLists() override;
    void DisplayRecord() override;
    void ClearEntryFields() override;
    bool validateFields() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();

    bool m_quietPather = false; // refilling, displaying or clearing: the pather's rates are not copied
};

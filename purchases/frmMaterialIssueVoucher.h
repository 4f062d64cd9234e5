#pragma once
// The material issue voucher: stock heads issued to a party, sold to it or taken back, line by
// line; a diesel line asks for the vehicle that took it and its meter reading.

#include "purchases/LineVoucherForm.h"

class FlexGrid;
class Nedo;
class Pikro;
class clsGridInputs;

class frmMaterialIssueVoucher : public LineVoucherForm {
    Q_OBJECT
public:
    explicit frmMaterialIssueVoucher(QWidget* parent = nullptr);
    ~frmMaterialIssueVoucher() override;

    Nedo* numSalVno = nullptr;
    Nedo* datDate = nullptr;
    Pikro* strIssuedTo = nullptr;
    Pikro* strVchType_DSFOE = nullptr;
    Pikro* strItemNameOther_DSFOE = nullptr;
    Nedo* nedoGrdSrc_DSFOE = nullptr;
    Nedo* nedoRateGrdSrc_DSFOE = nullptr;
    Nedo* strNaration = nullptr;
    Pikro* strVehicleNo = nullptr;
    Nedo* numMeterReading = nullptr;

    void GI_AddText(int& Row, int& Col, QString& Text, bool& Cancel);
    void GI_Change();
    void fGrid_DSFOE_EnterCell();
    // Shows the vehicle and its meter reading while a line holds diesel.
    void ApplyDieselRule();
    bool hasDieselLine() const;

protected:
    void FillLookupLists() override;
    void DisplayRecord() override;
    bool validateBeforeKeyCheck() override;
    bool validateFields() override;

private:
    void buildUi();
    void strItemNameOther_DSFOE_KeyPress(int& KeyAscii);
    // The rate of an issue or a return is 0 and takes no input; a sale's is typed.
    void rateFollowsType(int row);
    void computeAmount(int row);
};

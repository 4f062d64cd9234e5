#pragma once
// Money paid to a party out of a cash or bank ledger, with a discount received from the party
// and an optional vehicle. The bulk payments of a day write the same table.

#include "accounts/CashVoucherForm.h"

class frmPaymentVoucher : public CashVoucherForm {
    Q_OBJECT
public:
    explicit frmPaymentVoucher(QWidget* parent = nullptr);
    ~frmPaymentVoucher() override;

    Nedo* numPaymentVoucherNo = nullptr;
    Nedo* datDate = nullptr;
    Pikro* strDrSideLgrID = nullptr; // the party
    Nedo* numAmount = nullptr;
    Nedo* numDiscount = nullptr;
    Pikro* strCrSideLgrID = nullptr; // the cash or bank ledger
    Nedo* strNaration = nullptr;
    Pikro* strVehicleNo = nullptr;

    void strDrSideLgrID_LostFocus();

protected:
    void FillLookupLists() override;
    bool validateFields() override;
};

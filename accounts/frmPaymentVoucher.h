#pragma once
// Money paid to a party out of a cash or bank ledger, with a discount received from the party
// and an optional vehicle. The bulk payments of a day write the same table.

#include "accounts/SettlementVoucherForm.h"

class frmPaymentVoucher : public SettlementVoucherForm {
    Q_OBJECT
public:
    explicit frmPaymentVoucher(QWidget* parent = nullptr);
    ~frmPaymentVoucher() override;

    Nedo* numPaymentVoucherNo = nullptr;

    void strDrSideLgrID_LostFocus();
};

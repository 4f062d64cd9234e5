#pragma once
// Money received from a party into a cash or bank ledger, with a discount allowed to the party,
// an optional vehicle and a date on which the party's payment is to be reminded.

#include "accounts/SettlementVoucherForm.h"

class frmReceiptVoucher : public SettlementVoucherForm {
    Q_OBJECT
public:
    explicit frmReceiptVoucher(QWidget* parent = nullptr);
    ~frmReceiptVoucher() override;

    Nedo* numReceiptVoucherNo = nullptr;
    Nedo* datPayReminder = nullptr;
    QLabel* lblRenumber = nullptr;

    void strCrSideLgrID_LostFocus();
    // Renumbers every receipt from 1 in date order, then closes the form.
    void lblRenumber_DblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

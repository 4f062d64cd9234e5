#pragma once
// Money received from a party into a cash or bank ledger, with a discount allowed to the party,
// an optional vehicle and a date on which the party's payment is to be reminded.

#include "accounts/CashVoucherForm.h"

class frmReceiptVoucher : public CashVoucherForm {
    Q_OBJECT
public:
    explicit frmReceiptVoucher(QWidget* parent = nullptr);
    ~frmReceiptVoucher() override;

    Nedo* numReceiptVoucherNo = nullptr;
    Nedo* datDate = nullptr;
    Pikro* strCrSideLgrID = nullptr; // the party
    Nedo* numAmount = nullptr;
    Nedo* numDiscount = nullptr;
    Pikro* strDrSideLgrID = nullptr; // the cash or bank ledger
    Nedo* strNaration = nullptr;
    Pikro* strVehicleNo = nullptr;
    Nedo* datPayReminder = nullptr;
    QLabel* lblRenumber = nullptr;

    void strCrSideLgrID_LostFocus();
    // Renumbers every receipt from 1 in date order, then closes the form.
    void lblRenumber_DblClick();

protected:
    void FillLookupLists() override;
    bool validateFields() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

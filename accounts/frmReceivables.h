#pragma once
// Other charges due from a party on account of one of the kiln's income ledgers (by default the
// extra charges): the party is debited, the income ledger credited.

#include "accounts/CashVoucherForm.h"

class frmReceivables : public CashVoucherForm {
    Q_OBJECT
public:
    explicit frmReceivables(QWidget* parent = nullptr);
    ~frmReceivables() override;

    Nedo* numRecvblVoucherNo = nullptr;
    Nedo* datDate = nullptr;
    Pikro* strDrSideLgrID = nullptr;
    Nedo* numAmount = nullptr;
    Pikro* strCrSideLgrID = nullptr;
    Nedo* strNaration = nullptr;

    // An empty credit side takes the extra charges ledger.
    void strCrSideLgrID_GotFocus();

protected:
    void FillLookupLists() override;
};

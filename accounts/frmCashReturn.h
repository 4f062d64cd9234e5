#pragma once
// Cash returned to a ledger: the ledger is debited, the cash in hand credited. The date stays
// from one return to the next.

#include "accounts/CashVoucherForm.h"

class frmCashReturn : public CashVoucherForm {
    Q_OBJECT
public:
    explicit frmCashReturn(QWidget* parent = nullptr);
    ~frmCashReturn() override;

    Nedo* numVoucherNo = nullptr;
    Nedo* datDate = nullptr;
    Pikro* strDrSideLgrID = nullptr;
    Nedo* numAmount = nullptr;
    Nedo* strNaration = nullptr;

protected:
    void FillLookupLists() override;
};

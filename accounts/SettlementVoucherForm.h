#pragma once
// A party settled through a cash or bank ledger: the receipt and the payment. After the number
// and the date both take the party, the amount, a discount, the cash or bank ledger, the naration
// and an optional vehicle, in that order; the party stands on the credit side of a receipt and on
// the debit side of a payment. The base builds those rows and fills their lists.

#include "accounts/CashVoucherForm.h"

class SettlementVoucherForm : public CashVoucherForm {
    Q_OBJECT
public:
    ~SettlementVoucherForm() override;

    Nedo* datDate = nullptr;
    Pikro* strDrSideLgrID = nullptr;
    Pikro* strCrSideLgrID = nullptr;
    Nedo* numAmount = nullptr;
    Nedo* numDiscount = nullptr;
    Nedo* strNaration = nullptr;
    Pikro* strVehicleNo = nullptr;

    Pikro* partyList() const { return m_partyOnDebit ? strDrSideLgrID : strCrSideLgrID; }
    Pikro* cashList() const { return m_partyOnDebit ? strCrSideLgrID : strDrSideLgrID; }

protected:
    // What tells the two apart on the rows the base builds. The party and the cash side are the
    // lists' tags; their captions are "&2 <party> *" and "&5 <cash> *".
    struct Rows {
        bool partyOnDebit = false;
        QString party;
        QString amountCaption;
        QString cash;
    };

    SettlementVoucherForm(MasterEntryConfig config, const QString& table, QWidget* parent);

    // The rows from the date (1) to the vehicle (7), and the balance label; the key box (0) is
    // the form's.
    void addSettlementRows(const Rows& rows);

    void FillLookupLists() override;
    // The required fields, then an amount or a discount, then the date.
    bool validateFields() override;
    // A new voucher: the buffered balance texts of its ledgers written as the voucher forms
    // write them (see afterCommit), from the sides they had before the save.
    void beforeWriteMaster(SaveMode mode) override;
    void afterCommit(SaveMode mode) override;

private:
    bool m_partyOnDebit = false;
    // A ledger the new voucher moves, the side it moves and the side its buffered text had.
    struct BalanceStep {
        QString ledger;
        QString grows; // "Dr" or "Cr"
        QString before;
    };
    QList<BalanceStep> m_balanceSteps;
};

#include "accounts/SettlementVoucherForm.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"

SettlementVoucherForm::SettlementVoucherForm(MasterEntryConfig config, const QString& table, QWidget* parent)
    : CashVoucherForm(
        [&] {
            // The date is checked after the amount or discount (validateFields).
            config.dateCheckedByForm = true;
            return std::move(config);
        }(),
        table, parent)
{
}

SettlementVoucherForm::~SettlementVoucherForm() = default;

void SettlementVoucherForm::addSettlementRows(const Rows& rows)
{
    m_partyOnDebit = rows.partyOnDebit;
    Pikro*& party = rows.partyOnDebit ? strDrSideLgrID : strCrSideLgrID;
    Pikro*& cash = rows.partyOnDebit ? strCrSideLgrID : strDrSideLgrID;
    const QString partyName = rows.partyOnDebit ? QStringLiteral("strDrSideLgrID") : QStringLiteral("strCrSideLgrID");
    const QString cashName = rows.partyOnDebit ? QStringLiteral("strCrSideLgrID") : QStringLiteral("strDrSideLgrID");
    datDate = addVoucherDateField(1);
    party = addLedgerList(2, QStringLiteral("&2 %1 *").arg(rows.party), partyName, rows.party);
    numAmount = addNumberField(3, rows.amountCaption, QStringLiteral("numAmount"), QStringLiteral("Amount"));
    numDiscount
        = addNumberField(4, QStringLiteral("&4 Discount"), QStringLiteral("numDiscount"), QStringLiteral("Discount"));
    cash = addLedgerList(5, QStringLiteral("&5 %1 *").arg(rows.cash), cashName, rows.cash);
    strNaration = addNedoField(
        6, QStringLiteral("&6 Naration"), QStringLiteral("strNaration"), QStringLiteral("Naration"), 255);
    strVehicleNo = addVehicleList(7, QStringLiteral("&7 Map to Vehicle"));
    addBalanceLabel();
}

void SettlementVoucherForm::FillLookupLists()
{
    // Any ledger but the cash in hand may be the party, a bank ledger too.
    fillLedgers(partyList(), QStringLiteral("ifnull(strSecondaryGroupName, '') <> 'Cash in Hand'"));
    fillLedgers(cashList(), QStringLiteral("strSecondaryGroupName IN ('Cash in Hand', 'Bank Accounts')"));
    fillVehicles(strVehicleNo);
}

bool SettlementVoucherForm::validateFields()
{
    return CashVoucherForm::validateFields() && amountOrDiscountGiven(numAmount, numDiscount) && voucherDateValid();
}

#include "accounts/SettlementVoucherForm.h"

#include "accounts/mdlAccount.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/vb.h"

#include <cmath>
#include <utility>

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

void SettlementVoucherForm::beforeWriteMaster(SaveMode mode)
{
    CashVoucherForm::beforeWriteMaster(mode);
    m_balanceSteps.clear();
    if (mode != SaveMode::Add)
        return;
    const QString partySide = m_partyOnDebit ? QStringLiteral("Dr") : QStringLiteral("Cr");
    const QString cashSide = m_partyOnDebit ? QStringLiteral("Cr") : QStringLiteral("Dr");
    auto step = [this](const QString& ledger, const QString& grows) {
        const QString text = BufferedBalanceText(ledger);
        if (!text.isEmpty())
            m_balanceSteps.append({ ledger, grows, text.right(2) });
    };
    step(partyList()->text(), partySide);
    step(cashList()->text(), cashSide);
    // The discount goes to "Discount" on the cash side of the voucher.
    if (vb::val(numDiscount->text()) > 0)
        step(QStringLiteral("Discount"), cashSide);
}

void SettlementVoucherForm::afterCommit(SaveMode mode)
{
    CashVoucherForm::afterCommit(mode);
    // The balance buffer has taken the voucher already; only how each text reads is set here. A
    // balance grown on its own side reads as a plain number (370.5 Dr, 60 Cr), one moved from its
    // other side with two decimals (680.00 Cr), as a fresh build shows it.
    const QList<BalanceStep> steps = std::exchange(m_balanceSteps, {});
    if (mode != SaveMode::Add)
        return;
    for (const BalanceStep& s : steps) {
        const QString now = BufferedBalanceText(s.ledger);
        if (now.isEmpty())
            continue;
        const double balance = vb::roundPaise(BalanceValue(now));
        const QString side = balance > 0 ? QStringLiteral("Dr") : balance < 0 ? QStringLiteral("Cr") : s.before;
        const QString amount
            = s.before == s.grows ? vb::cstr(std::fabs(balance)) : QString::number(std::fabs(balance), 'f', 2);
        rstBFR_TB->setValue(QStringLiteral("NewCbal"), amount + QLatin1Char(' ') + side);
    }
}

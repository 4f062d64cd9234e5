#include "accounts/frmPaymentVoucher.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"

namespace {

MasterEntryConfig paymentConfig()
{
    MasterEntryConfig c = MasterEntryConfig::forTable(QStringLiteral("frmPaymentVoucher"),
        QStringLiteral("Payment Voucher"), QStringLiteral("Ac_Payments"), QStringLiteral("numPaymentVoucherNo"), {});
    c.filterFields = { { QStringLiteral("Voucher No"), 0 }, { QStringLiteral("Date"), 1 },
        { QStringLiteral("Paid To"), 2 }, { QStringLiteral("Amount"), 3 }, { QStringLiteral("Discount"), 6 },
        { QStringLiteral("Mode of Payment"), 4 }, { QStringLiteral("Naration"), 5 },
        { QStringLiteral("Vehicle No"), 7 } };
    c.listTitle = QStringLiteral("List Of Payment Vouchers");
    c.listQuery = QStringLiteral(
        "SELECT '' AS strSrNo, Ac_Payments.numPaymentVoucherNo AS numVoucherNo, Ac_Payments.datDate, "
        "Ac_Payments.strDrSideLgrID AS strDebit, Ac_Payments.numAmount, Ac_Payments.strCrSideLgrID AS strCredit, "
        "Ac_Payments.strNaration, Ac_Payments.numDiscount, Ac_Payments.strVehicleNo FROM Ac_Payments ORDER BY "
        "Ac_Payments.numPaymentVoucherNo");
    c.requiredFields = { QStringLiteral("numPaymentVoucherNo"), QStringLiteral("datDate"),
        QStringLiteral("strDrSideLgrID"), QStringLiteral("strCrSideLgrID") };
    c.clearResetsDate = true;
    return c;
}

}

frmPaymentVoucher::frmPaymentVoucher(QWidget* parent)
    : CashVoucherForm(paymentConfig(), QStringLiteral("Ac_Payments"), parent)
{
    numPaymentVoucherNo = addVoucherNoField(0);
    datDate = addVoucherDateField(1);
    strDrSideLgrID
        = addLedgerList(2, QStringLiteral("&2 Paid To *"), QStringLiteral("strDrSideLgrID"), QStringLiteral("Paid To"));
    numAmount = addNumberField(3, QStringLiteral("&3 Amount "), QStringLiteral("numAmount"), QStringLiteral("Amount"));
    numDiscount
        = addNumberField(4, QStringLiteral("&4 Discount"), QStringLiteral("numDiscount"), QStringLiteral("Discount"));
    strCrSideLgrID = addLedgerList(
        5, QStringLiteral("&5 Mode of Payment *"), QStringLiteral("strCrSideLgrID"), QStringLiteral("Mode of Payment"));
    strNaration = addNedoField(
        6, QStringLiteral("&6 Naration"), QStringLiteral("strNaration"), QStringLiteral("Naration"), 255);
    strVehicleNo = addVehicleList(7, QStringLiteral("&7 Map to Vehicle"));
    addBalanceLabel();
    connect(strDrSideLgrID, &Pikro::lostFocus, this, &frmPaymentVoucher::strDrSideLgrID_LostFocus);
    Form_Load();
}

frmPaymentVoucher::~frmPaymentVoucher() = default;

void frmPaymentVoucher::FillLookupLists()
{
    fillLedgers(strDrSideLgrID, QStringLiteral("ifnull(strSecondaryGroupName, '') <> 'Cash in Hand'"));
    fillLedgers(strCrSideLgrID, QStringLiteral("strSecondaryGroupName IN ('Cash in Hand', 'Bank Accounts')"));
    fillVehicles(strVehicleNo);
}

bool frmPaymentVoucher::validateFields()
{
    return CashVoucherForm::validateFields() && amountOrDiscountGiven(numAmount, numDiscount);
}

void frmPaymentVoucher::strDrSideLgrID_LostFocus() { ShowPartyBalance(strDrSideLgrID->text()); }

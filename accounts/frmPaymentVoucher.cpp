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
    : SettlementVoucherForm(paymentConfig(), QStringLiteral("Ac_Payments"), parent)
{
    numPaymentVoucherNo = addVoucherNoField(0);
    addSettlementRows({ .partyOnDebit = true,
        .party = QStringLiteral("Paid To"),
        .amountCaption = QStringLiteral("&3 Amount "),
        .cash = QStringLiteral("Mode of Payment") });
    connect(strDrSideLgrID, &Pikro::lostFocus, this, &frmPaymentVoucher::strDrSideLgrID_LostFocus);
    Form_Load();
}

frmPaymentVoucher::~frmPaymentVoucher() = default;

void frmPaymentVoucher::strDrSideLgrID_LostFocus() { ShowPartyBalance(strDrSideLgrID->text()); }

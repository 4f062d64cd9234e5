#include "accounts/frmReceiptVoucher.h"

#include "accounts/mdlRenumber.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/frmPBar.h"
#include "core/mdlMessages.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

MasterEntryConfig receiptConfig()
{
    MasterEntryConfig c = MasterEntryConfig::forTable(QStringLiteral("frmReceiptVoucher"),
        QStringLiteral("Receipt Voucher"), QStringLiteral("Ac_Receipts"), QStringLiteral("numReceiptVoucherNo"), {});
    c.filterFields = { { QStringLiteral("Voucher No"), 0 }, { QStringLiteral("Date"), 1 },
        { QStringLiteral("Received From"), 4 }, { QStringLiteral("Amount"), 3 }, { QStringLiteral("Discount"), 6 },
        { QStringLiteral("Mode of Receipt"), 2 }, { QStringLiteral("Naration"), 5 },
        { QStringLiteral("Vehicle No"), 7 } };
    c.listTitle = QStringLiteral("List Of Receipt Vouchers");
    c.listQuery = QStringLiteral(
        "SELECT '' AS strSrNo, numReceiptVoucherNo AS numVoucherNo, datDate, strDrSideLgrID AS strDebit, numAmount, "
        "strCrSideLgrID AS strCredit, strNaration, numDiscount, strVehicleNo FROM Ac_Receipts");
    c.requiredFields = { QStringLiteral("numReceiptVoucherNo"), QStringLiteral("datDate"),
        QStringLiteral("strDrSideLgrID"), QStringLiteral("strCrSideLgrID") };
    c.clearResetsDate = true;
    return c;
}

}

frmReceiptVoucher::frmReceiptVoucher(QWidget* parent)
    : SettlementVoucherForm(receiptConfig(), QStringLiteral("Ac_Receipts"), parent)
{
    numReceiptVoucherNo = addVoucherNoField(0);
    addSettlementRows({ .partyOnDebit = false,
        .party = QStringLiteral("Received From"),
        .amountCaption = QStringLiteral("&3 Amount"),
        .cash = QStringLiteral("Mode of Receipt") });
    datPayReminder = addNedoField(8, QStringLiteral("&8 Reminder Date"), QStringLiteral("datPayReminder"),
        QStringLiteral("Date"), 10, false, Nedo::dtDate);
    datPayReminder->setDataFormat(QStringLiteral("dd-MM-yyyy"));
    lblRenumber = new QLabel(QStringLiteral("."), this);
    lblRenumber->setObjectName(QStringLiteral("lblRenumber"));
    lblRenumber->installEventFilter(this);
    extraLayout()->addWidget(lblRenumber);
    connect(strCrSideLgrID, &Pikro::lostFocus, this, &frmReceiptVoucher::strCrSideLgrID_LostFocus);
    Form_Load();
}

frmReceiptVoucher::~frmReceiptVoucher() = default;

void frmReceiptVoucher::strCrSideLgrID_LostFocus() { ShowPartyBalance(strCrSideLgrID->text()); }

void frmReceiptVoucher::lblRenumber_DblClick()
{
    if (ui::MsgBox::show(QStringLiteral("This action of yours will renumber all vouchers starting from 1 (one).\n"
                                        "Are you sure?"),
            vbYesNo | vbQuestion, QStringLiteral("Confirm!"))
        != vbYes)
        return;
    frmPBar* bar = frmPBar::instance();
    try {
        RenumberReceipts(bar);
    } catch (...) {
        ShowErrorMessage(std::current_exception());
        return;
    }
    // Closed so that it reads the new numbers when opened again.
    close();
}

bool frmReceiptVoucher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblRenumber && event->type() == QEvent::MouseButtonDblClick) {
        lblRenumber_DblClick();
        return true;
    }
    return SettlementVoucherForm::eventFilter(watched, event);
}

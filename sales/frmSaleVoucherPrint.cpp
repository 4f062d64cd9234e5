// The sale voucher's print and preview of the shown bill: the dispatcher picks the layout by the
// bill options, the layouts themselves live in sales/SaleBillPrint.
#include "sales/frmSaleVoucher.h"

#include "core/mdlLocal.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "sales/SaleBillPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Adds the two print buttons and carries a click through to the bill report. Both buttons require
// a bill on show and then run PrintSaleBill, differing only in the preview flag. The chosen format
// index selects the layout, and the remaining options are gathered from the form at that moment,
// so a change in the options frame counts for the next print.
void frmSaleVoucher::buildPrintButtons(QBoxLayout* row)
{
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPreview = new QPushButton(QStringLiteral("Pr&eview"), this);
    cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    for (QPushButton* b : { cmdPrint, cmdPreview })
        b->setToolTip(QStringLiteral("Prints Current Record"));
    row->addWidget(cmdPrint);
    row->addWidget(cmdPreview);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSaleVoucher::cmdPrint_Click);
    connect(cmdPreview, &QPushButton::clicked, this, &frmSaleVoucher::cmdPreview_Click);
}

// The list's index is returned as it is, so it can be -1 when nothing is selected.
int frmSaleVoucher::billPrintFormat() const { return CmbPrintFormat->currentIndex(); }

SaleBillOptions frmSaleVoucher::billPrintOptions() const
{
    SaleBillOptions options;
    // With no entry selected the index is -1, which is raised to 0, the "Ledger Name" choice.
    options.partyDetail = std::max(0, CmbPartyDetail->currentIndex());
    options.showVat = chkShowVat->isChecked();
    options.manualBilling = chkMannualBilling->isChecked();
    // The logo path has no box here and is read from the stored options on each call.
    options.logoPath = GetOption(QStringLiteral("SB_CompanyLogoPath"));
    return options;
}

void frmSaleVoucher::cmdPrint_Click()
{
    if (!recordShown()) {
        ui::MsgBox::show(
            QStringLiteral("Search the Bill you want to Preview."), vbOKOnly, QStringLiteral("Print Bill"));
        return;
    }
    PrintSaleBill(false);
}

void frmSaleVoucher::cmdPreview_Click()
{
    if (!recordShown()) {
        ui::MsgBox::show(
            QStringLiteral("Search the Bill you want to Preview."), vbOKOnly, QStringLiteral("Print Bill"));
        return;
    }
    PrintSaleBill(true);
}

void frmSaleVoucher::PrintSaleBill(bool Preview)
{
    // The bill on show, not whatever number the key box holds now (it is editable in modify mode).
    const int voucherNo = currentVoucherNo();
    // The cases follow the order of the entries in CmbPrintFormat. An index without a case, such
    // as -1, prints nothing and shows no message.
    switch (billPrintFormat()) {
    case 0:
        PrintSaleBillFormat1(voucherNo, Preview);
        break;
    case 1:
        PrintSaleBillFormat2(voucherNo, Preview);
        break;
    case 2:
        PrintSaleBillFormat3(voucherNo, Preview);
        break;
    default:
        break;
    }
}

// The three format methods differ only in the layout they name; voucher number, preview flag and
// options pass through alike.
void frmSaleVoucher::PrintSaleBillFormat1(int VoucherNo, bool Preview)
{
    PrintSaleBillReport(SaleBillFormat::Format1, VoucherNo, Preview, billPrintOptions());
}

void frmSaleVoucher::PrintSaleBillFormat2(int VoucherNo, bool Preview)
{
    PrintSaleBillReport(SaleBillFormat::Format2, VoucherNo, Preview, billPrintOptions());
}

void frmSaleVoucher::PrintSaleBillFormat3(int VoucherNo, bool Preview)
{
    PrintSaleBillReport(SaleBillFormat::Format3, VoucherNo, Preview, billPrintOptions());
}

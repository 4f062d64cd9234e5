/*
 * Gives the cash voucher forms their common parts: it completes the configuration for
 * VoucherEntryForm, adds and fills ledger and vehicle lists, and shows a party's balance from the
 * shared buffer rstBFR_TB. Adding a list and filling it are separate steps. The balance label is
 * optional, so the code that uses it tests the pointer first.
 */
#include "accounts/CashVoucherForm.h"

#include "accounts/mdlAccount.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QVBoxLayout>

CashVoucherForm::CashVoucherForm(MasterEntryConfig config, const QString& table, QWidget* parent)
    : VoucherEntryForm(
        [&] {
            // These settings are made inside the base initialiser because the base constructor
            // runs before this class's body; they replace whatever the caller had put in the same
            // fields.
            config.keyCaption = QStringLiteral("Voucher No");
            config.lockedBoxPlainFAsks = true;
            // Each voucher moves ledgers through its table's movement rows.
            config.movementSource = table;
            // config is captured by reference and is no local of the lambda, so a plain return
            // would copy it.
            return std::move(config);
        }(),
        table, parent)
{
}

CashVoucherForm::~CashVoucherForm() = default;

Pikro* CashVoucherForm::addLedgerList(int captionIndex, const QString& caption, const QString& name, const QString& tag)
{
    Pikro* list = newPikro(this, name, tag);
    addFieldRow(captionIndex, caption, list);
    return list;
}

namespace {

// The vehicle list's drop-down (twips); its box is no wider, since a list is never narrower
// than its box.
constexpr int vehicleListWidth = 4000;

}

Pikro* CashVoucherForm::addVehicleList(int captionIndex, const QString& caption)
{
    Pikro* list = newPikro(this, QStringLiteral("strVehicleNo"), QStringLiteral("Vehicle Number"));
    list->setToolTip(QStringLiteral("Vehicle Number"));
    // The constant is in twips while Qt measures in pixels, hence the division.
    list->setMaximumWidth(vehicleListWidth / ui::twips::perPixel);
    addFieldRow(captionIndex, caption, list);
    return list;
}

void CashVoucherForm::addBalanceLabel()
{
    lblBalance = new QLabel(this);
    lblBalance->setObjectName(QStringLiteral("lblBalance"));
    extraLayout()->addWidget(lblBalance);
}

void CashVoucherForm::fillLedgers(Pikro* list, const QString& condition)
{
    // Columns count from 0: the nick name is column 0, and dataCol 1 is strLedgerName. The
    // condition is pasted into the SQL text as it stands.
    FillLookupList(list,
        // The list searches in its own order, which ignores case: the rows come in that order.
        QStringLiteral("SELECT DISTINCT strNickName, strLedgerName FROM Src_LedgerMaster WHERE %1 "
                       "ORDER BY strNickName COLLATE NOCASE")
            .arg(condition),
        { .dataCol = 1 });
}

void CashVoucherForm::fillVehicles(Pikro* list)
{
    FillLookupList(list,
        QStringLiteral("SELECT strNickName, strVehicleNo FROM Src_Vehicles ORDER BY strNickName COLLATE NOCASE"),
        { .dataCol = 1, .clearMissing = false, .listWidth = vehicleListWidth });
    // A voucher need not name a vehicle: the box may be left empty.
    list->setAllowZeroLengthString(true);
}

bool CashVoucherForm::amountOrDiscountGiven(Nedo* amount, Nedo* discount)
{
    // An empty box counts as zero: amount "" with discount "50" passes, while "0" and "" are
    // refused.
    if (vb::val(amount->text()) != 0 || vb::val(discount->text()) != 0)
        return true;
    ui::MsgBox::show(QStringLiteral("Amount and Discount both cannot be left blank."), vbOKOnly | vbCritical,
        QStringLiteral("Error!"));
    amount->setFocus(Qt::OtherFocusReason);
    return false;
}

void CashVoucherForm::ShowPartyBalance(const QString& LedgerName)
{
    if (!lblBalance || LedgerName.isEmpty() || !rstBFR_TB || !rstBFR_TB->isOpen() || rstBFR_TB->recordCount() == 0)
        return;
    // This moves the shared buffer's current row; after a hit it rests on the ledger found, and
    // the value below is read from there.
    rstBFR_TB->moveFirst();
    if (!rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), LedgerName))
        return;
    lblBalance->setText(QStringLiteral("Current Balance: ") + rstBFR_TB->value(QStringLiteral("NewCbal")).toString());
}

void CashVoucherForm::DisplayRecord()
{
    // Cleared before the base call, so that a balance shown while the record is being displayed is
    // not wiped.
    if (lblBalance)
        lblBalance->clear();
    VoucherEntryForm::DisplayRecord();
}

void CashVoucherForm::ClearEntryFields()
{
    // Here the base goes first, so the label ends up empty whatever its clearing sets off.
    VoucherEntryForm::ClearEntryFields();
    if (lblBalance)
        lblBalance->clear();
}

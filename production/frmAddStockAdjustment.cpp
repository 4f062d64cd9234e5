#include "production/frmAddStockAdjustment.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/mdlVariables.h"

#include <QComboBox>

namespace {

MasterEntryConfig adjustmentConfig()
{
    MasterEntryConfig c
        = MasterEntryConfig::forTable(QStringLiteral("frmAddStockAdjustment"), QStringLiteral("Add StockAdjustment"),
            QStringLiteral("StockAdjustment"), QStringLiteral("numVoucherNo"), QStringLiteral("Voucher No"));
    c.filterFields = { { QStringLiteral("Voucher No"), 0 }, { QStringLiteral("Item Name"), 1 },
        { QStringLiteral("Chakkar No"), 2 }, { QStringLiteral("Adj Type"), 3 }, { QStringLiteral("Qty"), 4 } };
    c.listTitle = QStringLiteral("List Of StockAdjustment");
    c.listQuery = QStringLiteral(
        "Select '' as strSrNo, StockAdjustment.numVoucherNo as numVoucherNo, StockAdjustment.strItemName as "
        "strItemName, StockAdjustment.strChakkarNo as strChakkarNo, StockAdjustment.strAdjType as strAdjType, "
        "StockAdjustment.numQty as numQty From StockAdjustment Order By numVoucherNo");
    c.requiredFields = { QStringLiteral("numVoucherNo"), QStringLiteral("datDate"), QStringLiteral("strItemName"),
        QStringLiteral("strChakkarNo"), QStringLiteral("strAdjType"), QStringLiteral("numQty") };
    // Every user adjusts the stock: the window asks for no entry right.
    c.checkRights = false;
    c.saveLock = true;
    // A refused save leaves the "Saving..." notice on show for the clerk to click, except before
    // "Duplicate Key Value.".
    c.refusedSaveKeepsNotice = true;
    c.duplicateKeyHidesNotice = true;
    c.searchErrorKeepsLock = true;
    // The form numbers its vouchers itself: a new one takes the next number under the lock,
    // whatever was typed over the proposal.
    c.renumberNewAtSave = true;
    c.pageKeys = true;
    c.clearChecksAndDates = true;
    c.requeryBeforeDuplicateCheck = true;
    c.noTipWhileDisplaying = { QStringLiteral("strItemName") };
    c.filterDialogBase = { 105, 228, 191 };
    return c;
}

}

frmAddStockAdjustment::frmAddStockAdjustment(QWidget* parent)
    : VoucherEntryForm(adjustmentConfig(), QStringLiteral("StockAdjustment"), parent)
{
    numVoucherNo = addVoucherNoField(0);
    datDate = addVoucherDateField(1);
    // The date of an adjustment is always typed: the box opens empty, as clearing leaves it.
    datDate->setText(QString());
    strItemName = newPikro(this, QStringLiteral("strItemName"), QStringLiteral("Item Name"));
    addFieldRow(2, QStringLiteral("&1 Item Name *"), strItemName);
    strChakkarNo = addNedoField(
        3, QStringLiteral("&2 Chakkar No *"), QStringLiteral("strChakkarNo"), QStringLiteral("Chakkar No"), 255, true);
    strAdjType = addListField(4, QStringLiteral("&3 Adj Type *"), QStringLiteral("strAdjType"), QString(),
        { QStringLiteral("Plus"), QStringLiteral("Minus") });
    strAdjType->setCurrentIndex(0);
    numQty = addNumberField(5, QStringLiteral("&4 Qty *"), QStringLiteral("numQty"), QStringLiteral("Qty"));
    strRemarks
        = addNedoField(6, QStringLiteral("&5 Remarks"), QStringLiteral("strRemarks"), QStringLiteral("Remarks"), 100);
    Form_Load();
}

frmAddStockAdjustment::~frmAddStockAdjustment() = default;

void frmAddStockAdjustment::FillLookupLists()
{
    FillLookupList(
        strItemName, QStringLiteral("SELECT DISTINCT strItemName FROM FinishedItems_Master ORDER BY strItemName"));
}

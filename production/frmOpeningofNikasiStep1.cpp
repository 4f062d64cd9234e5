/*
 * Sets up a numbered entry form over the NikasiStep1OStock table. openingConfig names the table,
 * the key and the required boxes, the constructor makes the boxes and ends with Form_Load, and
 * FillLookupLists fills the item list. Storing and checking entries is the work of
 * VoucherEntryForm, steered by the configuration.
 */
#include "production/frmOpeningofNikasiStep1.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/mdlVariables.h"

namespace {

MasterEntryConfig openingConfig()
{
    MasterEntryConfig c = MasterEntryConfig::forTable(QStringLiteral("frmOpeningofNikasiStep1"),
        QStringLiteral("Opening of Nikasi Step 1"), QStringLiteral("NikasiStep1OStock"),
        QStringLiteral("numNikasiS1OsVno"), QStringLiteral("Voucher No"));
    c.filterFields
        = { { QStringLiteral("Voucher No"), 0 }, { QStringLiteral("Date"), 1 }, { QStringLiteral("Item Name"), 2 },
              { QStringLiteral("Opening Quantity"), 3 }, { QStringLiteral("Remarks"), 4 } };
    // These are the names of the boxes made in the constructor and must be kept equal to them.
    // Remarks is left out, so it may stay empty.
    c.requiredFields = { QStringLiteral("numNikasiS1OsVno"), QStringLiteral("datDate"), QStringLiteral("strItemName"),
        QStringLiteral("numTotalNikasi") };
    c.checkRights = true;
    // Another machine's entries count in the duplicate test of a typed number.
    c.requeryBeforeDuplicateCheck = true;
    c.noTipWhileDisplaying = { QStringLiteral("strItemName") };
    c.lockedBoxPlainFAsks = true;
    return c;
}

}

frmOpeningofNikasiStep1::frmOpeningofNikasiStep1(QWidget* parent)
    : VoucherEntryForm(openingConfig(), QStringLiteral("NikasiStep1OStock"), parent)
{
    numNikasiS1OsVno = addVoucherNoField(0);
    datDate = addVoucherDateField(1);
    strItemName = newPikro(this, QStringLiteral("strItemName"), QStringLiteral("Item Name"));
    addFieldRow(2, QStringLiteral("&2 Item Name *"), strItemName);
    // The box is named numTotalNikasi, as in the first step's voucher; only the caption and the
    // tip speak of an opening quantity.
    numTotalNikasi = addNumberField(3, QStringLiteral("&3 Opening Quantity *"), QStringLiteral("numTotalNikasi"),
        QStringLiteral("Opening Quantity"));
    strRemarks
        = addNedoField(4, QStringLiteral("&4 Remarks"), QStringLiteral("strRemarks"), QStringLiteral("Remarks"), 100);
    // Must stay the last call, since the loading works on boxes that the lines above create.
    Form_Load();
}

frmOpeningofNikasiStep1::~frmOpeningofNikasiStep1() = default;

void frmOpeningofNikasiStep1::FillLookupLists()
{
    // The box holds the item's name (column 1), the list is searched by nick name.
    FillLookupList(strItemName,
        QStringLiteral("SELECT strNickName, strItemName FROM Src_FinishedItems ORDER BY strNickName"),
        { .dataCol = 1 });
}

/*
 * Sets up a voucher entry form over the NikasiStep1 table. step1Config names the table, its key
 * and the boxes that must be filled, the constructor makes the boxes row by row, and
 * FillLookupLists gives the item and chakkar boxes their lists. Saving and checking are left to
 * VoucherEntryForm. The box names in the configuration are plain text, so a box renamed in one
 * place must be renamed in the other by hand.
 */
#include "production/frmNikasiStep1.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/mdlVariables.h"

namespace {

MasterEntryConfig step1Config()
{
    MasterEntryConfig c = MasterEntryConfig::forTable(QStringLiteral("frmNikasiStep1"), QStringLiteral("Nikasi Step 1"),
        QStringLiteral("NikasiStep1"), QStringLiteral("numNikasiS1Vno"), QStringLiteral("Voucher No"));
    // The numbers do not follow the rows on screen: Remarks has 4 and Chakkar No has 5, while
    // their boxes stand in rows 5 and 3.
    c.filterFields = { { QStringLiteral("Voucher No"), 0 }, { QStringLiteral("Date"), 1 },
        { QStringLiteral("Item Name"), 2 }, { QStringLiteral("Nikasi Quantity"), 3 },
        { QStringLiteral("Chakkar No"), 5 }, { QStringLiteral("Remarks"), 4 } };
    c.requiredFields = { QStringLiteral("numNikasiS1Vno"), QStringLiteral("datDate"), QStringLiteral("strItemName"),
        QStringLiteral("numTotalNikasi") };
    c.enterOnlyWhenFilled
        = { QStringLiteral("strItemName"), QStringLiteral("datDate"), QStringLiteral("numTotalNikasi") };
    c.noTipWhileDisplaying = { QStringLiteral("strItemName") };
    c.lockedBoxPlainFAsks = true;
    return c;
}

}

frmNikasiStep1::frmNikasiStep1(QWidget* parent)
    : VoucherEntryForm(step1Config(), QStringLiteral("NikasiStep1"), parent)
{
    numNikasiS1Vno = addVoucherNoField(0);
    datDate = addVoucherDateField(1);
    strItemName = newPikro(this, QStringLiteral("strItemName"), QStringLiteral("Item Name"));
    addFieldRow(2, QStringLiteral("&2 Item Name *"), strItemName);
    strChakkarNo = newPikro(this, QStringLiteral("strChakkarNo"));
    strChakkarNo->setAllowZeroLengthString(true); // optional: left empty, it stays empty
    addFieldRow(3, QStringLiteral("&3 Chakkar No"), strChakkarNo);
    numTotalNikasi = addNumberField(
        4, QStringLiteral("&4 Nikasi Quantity *"), QStringLiteral("numTotalNikasi"), QStringLiteral("Nikasi Quantity"));
    strRemarks
        = addNedoField(5, QStringLiteral("&5 Remarks"), QStringLiteral("strRemarks"), QStringLiteral("Remarks"), 100);
    // Runs last, when all the boxes exist. From this constructor a virtual call reaches the
    // overrides of this class, which it would not do from the base constructor.
    Form_Load();
}

frmNikasiStep1::~frmNikasiStep1() = default;

void frmNikasiStep1::FillLookupLists()
{
    // The box holds the item's name (column 1): it is kept while a listed item has it.
    FillLookupList(strItemName,
        QStringLiteral("SELECT strNickName, strItemName, strCategory FROM Src_FinishedItems ORDER BY strNickName"),
        { .dataCol = 1 });
    // Only locations marked for 'Kachi Bharai' are offered, by their single column, the name.
    FillLookupList(strChakkarNo,
        QStringLiteral("SELECT strLocationName FROM LocationMaster WHERE strLocationFor = 'Kachi Bharai' "
                       "ORDER BY strLocationName"));
}

/*
 * Sets up the cash return voucher form: a table configuration goes to the shared voucher base,
 * then five fields are added at positions 0 to 4. Loading starts only after those fields exist,
 * and the ledger list is filled through an override.
 */
#include "accounts/frmCashReturn.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"

namespace {

MasterEntryConfig cashReturnConfig()
{
    MasterEntryConfig c = MasterEntryConfig::forTable(QStringLiteral("frmCashReturn"), QStringLiteral("Cash Return"),
        QStringLiteral("CashReturn"), QStringLiteral("numVoucherNo"), {});
    // The numbers follow the field positions used in the constructor, from 0 for the voucher
    // number to 4 for the narration.
    c.filterFields = { { QStringLiteral("Voucher No"), 0 }, { QStringLiteral("Date"), 1 },
        { QStringLiteral("Cash Returned To"), 2 }, { QStringLiteral("Amount"), 3 }, { QStringLiteral("Naration"), 4 } };
    c.listTitle = QStringLiteral("List Of Cash Return Vouchers");
    c.listQuery = QStringLiteral("SELECT '' AS strSrNo, numVoucherNo, datDate, strDrSideLgrID, numAmount, strNaration "
                                 "FROM CashReturn ORDER BY numVoucherNo");
    // The narration is the one field left out, which is why its caption has no star.
    c.requiredFields = { QStringLiteral("numVoucherNo"), QStringLiteral("datDate"), QStringLiteral("strDrSideLgrID"),
        QStringLiteral("numAmount") };
    // Several returns of one day need the date only once.
    c.clearResetsDate = false;
    return c;
}

}

frmCashReturn::frmCashReturn(QWidget* parent)
    : CashVoucherForm(cashReturnConfig(), QStringLiteral("CashReturn"), parent)
{
    numVoucherNo = addVoucherNoField(0);
    datDate = addVoucherDateField(1);
    strDrSideLgrID = addLedgerList(2, QStringLiteral("&2 Cash Returned To *"), QStringLiteral("strDrSideLgrID"),
        QStringLiteral("Cash Returned To"));
    numAmount = addNumberField(3, QStringLiteral("&3 Amount *"), QStringLiteral("numAmount"), QStringLiteral("Amount"));
    strNaration
        = addNedoField(4, QStringLiteral("&4 Naration"), QStringLiteral("strNaration"), QStringLiteral("Naration"), 50);
    // Must stay last: the field pointers are set by now, and a virtual call made from here reaches
    // this class's FillLookupLists.
    Form_Load();
}

frmCashReturn::~frmCashReturn() = default;

void frmCashReturn::FillLookupLists()
{
    // A ledger with a null group stays in the list: without ifnull the comparison would give null
    // and drop the row.
    fillLedgers(strDrSideLgrID, QStringLiteral("ifnull(strSecondaryGroupName, '') <> 'Cash in Hand'"));
}

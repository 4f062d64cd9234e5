/*
 * Sets up a one-table voucher form from a configuration and four fields, and leaves listing,
 * saving and deleting to the base form. What it adds is the fuel batch work around a write: the
 * batches named by the stored row are gathered before that row changes, kept in m_batches, and
 * passed to FuelBatches::remark when the writes are done. The gathering has to come first, because
 * it reads the row as it still stands.
 */
#include "production/frmJalaiVoucher.h"

#include "controls/nedo/Nedo.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"

namespace {

MasterEntryConfig jalaiConfig()
{
    MasterEntryConfig c
        = MasterEntryConfig::forTable(QStringLiteral("frmJalaiVoucher"), QStringLiteral("Jalai Voucher"),
            QStringLiteral("Jalai"), QStringLiteral("numVoucherNo"), QStringLiteral("Voucher No"));
    c.filterFields = { { QStringLiteral("Voucher No"), 0 }, { QStringLiteral("Date"), 1 },
        { QStringLiteral("Total Lines Burned"), 2 }, { QStringLiteral("Remarks"), 3 } };
    c.listTitle = QStringLiteral("List Of Jalai Vouchers");
    c.listQuery = QStringLiteral("SELECT '' AS strSrNo, Jalai.numVoucherNo, Jalai.datDate, Jalai.numTotalLinesJalied, "
                                 "Jalai.strRemarks FROM Jalai ORDER BY Jalai.numVoucherNo");
    c.requiredFields
        = { QStringLiteral("numVoucherNo"), QStringLiteral("datDate"), QStringLiteral("numTotalLinesJalied") };
    c.checkRights = true;
    c.saveLock = true;
    c.renumberNewAtSave = true;
    c.enterOnlyWhenFilled = { QStringLiteral("datDate"), QStringLiteral("numTotalLinesJalied") };
    c.requeryBeforeDuplicateCheck = true;
    c.recordListQuery = QStringLiteral(
        "SELECT numVoucherNo, datDate, numTotalLinesJalied, strRemarks FROM Jalai ORDER BY numVoucherNo");
    c.recordListFormat = QStringLiteral("< V No |< Date |> Total Lines Burned |< Remarks");
    // Shares of the list's width, one per column of recordListQuery and in its order; they add up
    // to 7980 / 8400, which is 0.95.
    c.recordListWidths = { 680 / 8400.0, 1200 / 8400.0, 1630 / 8400.0, 4470 / 8400.0 };
    c.listFillLeavesRecordsAtEnd = true;
    c.lockedBoxPlainFAsks = true;
    return c;
}

}

frmJalaiVoucher::frmJalaiVoucher(QWidget* parent)
    : VoucherEntryForm(jalaiConfig(), QStringLiteral("Jalai"), parent)
{
    numVoucherNo = addVoucherNoField(0);
    datDate = addVoucherDateField(1);
    numTotalLinesJalied = addNumberField(2, QStringLiteral("&2 Total Lines Burned *"),
        QStringLiteral("numTotalLinesJalied"), QStringLiteral("Total Lines Burned"));
    strRemarks
        = addNedoField(3, QStringLiteral("&3 Remarks"), QStringLiteral("strRemarks"), QStringLiteral("Remarks"), 100);
    Form_Load();
}

frmJalaiVoucher::~frmJalaiVoucher() = default;

void frmJalaiVoucher::beforeWriteMaster(SaveMode mode)
{
    // Emptied in every mode, so batches left from a save that never reached afterWrites are not
    // marked again. An Add then goes on with an empty list.
    m_batches.clear();
    if (mode == SaveMode::Modify)
        m_batches
            = FuelBatches::namedBy(objADO->CmnConection(), QStringLiteral("numVoucherNo = ?"), { currentVoucherNo() });
}

void frmJalaiVoucher::writeDetails(SaveMode mode)
{
    // A delete comes here before the row goes: its batch is read while it stands.
    if (mode == SaveMode::Delete)
        m_batches
            = FuelBatches::namedBy(objADO->CmnConection(), QStringLiteral("numVoucherNo = ?"), { currentVoucherNo() });
}

void frmJalaiVoucher::afterWrites(SaveMode /*mode*/)
{
    // Must follow the write, so that the marks are worked out without the old state of the row.
    FuelBatches::remark(objADO->CmnConection(), m_batches);
    m_batches.clear();
}

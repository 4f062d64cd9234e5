/*
 * Holds the in-memory copies of ledger balances and vouchers that other code reads, and converts
 * balances between signed numbers and "Dr"/"Cr" text. CreateBuffers builds the balance buffer at
 * once, but at an opening only marks the voucher buffers as due; their first use through
 * VoucherBuffer then reads both together. A balance row keeps its ClosingBalance as read, while
 * AdjustNewCbal moves NewCbal, the figure BufferedBalanceText hands out. Debit is positive and
 * credit negative throughout.
 */
#include "accounts/mdlAccount.h"

#include "accounts/KeptBalances.h"
#include "accounts/mdlMovements.h"
#include "core/clsADO.h"
#include "core/frmPBar.h"
#include "core/mdlVariables.h"
#include "platform/runtime/vb.h"

#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <cmath>

// Null until CreateBuffers has built it; the functions below that use it check for that first.
std::unique_ptr<db::Recordset> rstBFR_TB;
VoucherBuffer rstBFR_VM;
VoucherBuffer rstBFR_Entries;

namespace {

// The transaction number at which the voucher buffers were last read; -1 before that.
int voucherBuffersReadAt = -1;
// The voucher buffers are read when first used: asked for by CreateBuffers, not read yet.
bool voucherBuffersDue = false;

// Reads both voucher buffers; on failure neither changes.
void buildVoucherBuffers()
{
    // Taken before the reading, so a write that comes in meanwhile makes the buffers look older
    // than they are, not newer.
    const int stamp = objADO->CurrentTransactionNo();
    auto master = objADO->MakeRecordSet(QStringLiteral("select * from Ac_VoucherMaster order by numVoucherId"),
        clsADO::CursorType::Dynamic, clsADO::LockType::Optimistic, db::Command::Text);
    auto entries = objADO->MakeRecordSet(
        QStringLiteral("Ac_Entries_Ac"), clsADO::CursorType::Dynamic, clsADO::LockType::Optimistic, db::Command::Table);
    // Both recordsets are checked before either global is replaced, so the two buffers stay a pair
    // from the same read.
    if (!master || !entries)
        throw vb::Error(3704, {}, QStringLiteral("The company database is not open."));
    master->setOptimized(QStringLiteral("numVoucherID"));
    entries->setOptimized(QStringLiteral("numVoucherID"));
    rstBFR_VM = std::move(master);
    rstBFR_Entries = std::move(entries);
    voucherBuffersReadAt = stamp;
}

// Reads the voucher buffers asked for and not read yet; a failure leaves them asked for.
void readDueVoucherBuffers()
{
    if (!voucherBuffersDue)
        return;
    // Cleared before the read, so that a use of the buffers from within it does not start it
    // again.
    voucherBuffersDue = false;
    try {
        buildVoucherBuffers();
    } catch (...) {
        voucherBuffersDue = true;
        throw;
    }
}

// Closes the progress window on every way out of CreateBuffers, an exception included.
struct ProgressWindowGuard {
    ~ProgressWindowGuard() { frmPBar::unload(); }
};

void step(frmPBar* pb)
{
    pb->pBar->setValue(pb->pBar->value() + 1);
    // Lets the bar redraw, but other waiting events run here too.
    QCoreApplication::processEvents();
}

}

int VoucherBuffersReadAt() { return voucherBuffersReadAt; }

void SetVoucherBuffersReadAt(int stamp) { voucherBuffersReadAt = stamp; }

void CreateBuffers(const QString& BufferList, bool opening)
{
    // "All" must be written exactly so, while TB and VM are found anywhere in the list in any
    // letter case: "tb,vm" asks for both.
    const bool all = BufferList == QLatin1String("All");
    const bool tb = all || BufferList.contains(QLatin1String("TB"), Qt::CaseInsensitive);
    const bool vm = all || BufferList.contains(QLatin1String("VM"), Qt::CaseInsensitive);

    ProgressWindowGuard guard;
    frmPBar* pb = frmPBar::instance();
    pb->lblProgress->setText(QStringLiteral("Creating Buffers..."));
    pb->show();
    pb->activateWindow();
    QCoreApplication::processEvents();
    pb->pBar->setMaximum(4);
    pb->pBar->setValue(0);

    if (tb) {
        // Only an opening may take over the kept buffer; other calls always read the balances
        // afresh.
        if (!opening || !TakeKeptBalanceBuffer()) {
            rstBFR_TB = BuildBalanceBuffer();
            WatchBalanceWrites();
        }
        KeepBalanceBufferAtClosing();
        step(pb);
    }
    if (vm && opening) {
        // Read at their first use (the general voucher, the engine, the renumbering): an
        // opening needs none of their hundred thousand rows.
        rstBFR_VM.reset();
        rstBFR_Entries.reset();
        voucherBuffersDue = true;
        step(pb);
        step(pb);
    } else if (vm) {
        // The buffers are read right here, so an earlier request is dropped. If this read fails,
        // the error goes to the caller and the former buffers remain.
        voucherBuffersDue = false;
        buildVoucherBuffers();
        // One step for each buffer: with the balance buffer the bar stops at 3 of its 4.
        step(pb);
        step(pb);
    }
}

std::unique_ptr<db::Recordset> BuildBalanceBuffer()
{
    // The version is taken before the balances are read, so a change during the read is not
    // mistaken for one already included.
    const qint64 version = objADO->OpenConnection() ? BalanceDataVersion() : -1;
    auto read = objADO->MakeRecordSet(QStringLiteral("SELECT * FROM Ac_TB_NoDates_Final"), clsADO::CursorType::Static,
        clsADO::LockType::BatchOptimistic, db::Command::Text);
    if (!read)
        throw vb::Error(3704, {}, QStringLiteral("The company database is not open."));
    // Held in memory, so that a ledger added, renamed or deleted since changes its row alone.
    auto rst = std::make_unique<db::Recordset>(db::Recordset::inMemory());
    const int fields = read->fieldCount();
    for (int i = 0; i < fields; ++i)
        rst->appendField(read->fieldName(i), read->fieldType(i));
    // NewCbal is appended after the copied fields, so its index equals their count; the copy loop
    // below relies on that. It starts as the closing balance.
    rst->appendField(QStringLiteral("NewCbal"));
    rst->open();
    const int closing = read->fieldIndex(QStringLiteral("ClosingBalance"));
    if (read->recordCount() > 0) {
        for (read->moveFirst(); !read->eof(); read->moveNext()) {
            rst->addNew();
            for (int i = 0; i < fields; ++i)
                rst->setValue(i, read->value(i));
            rst->setValue(fields, read->value(closing));
            rst->update();
        }
        rst->moveFirst();
    }
    rst->setOptimized(QStringLiteral("strLedgerName"));
    // Passes a plain pointer; the caller owns the recordset, and returning it does not move the
    // object itself.
    BalanceBufferBuilt(rst.get(), version);
    return rst;
}

db::Recordset* VoucherBuffer::get()
{
    readDueVoucherBuffers();
    return m_rst.get();
}

// Throws when there are no buffers, so code that can do without them should test the buffer first.
db::Recordset* VoucherBuffer::operator->()
{
    db::Recordset* rst = get();
    if (!rst)
        throw vb::Error(91, {}, QStringLiteral("The voucher buffers have not been built."));
    return rst;
}

VoucherBuffer::operator bool() const
{
    try {
        readDueVoucherBuffers();
    } catch (...) {
        // Not readable now (no company open): there are no buffers, and the next use tries again.
        return false;
    }
    return bool(m_rst);
}

// Drops the rows only; a read that is due stays due.
void VoucherBuffer::reset() { m_rst.reset(); }

VoucherBuffer& VoucherBuffer::operator=(std::unique_ptr<db::Recordset> rst)
{
    m_rst = std::move(rst);
    return *this;
}

QString BalanceText(double signedBalance)
{
    // Rounded before the side is chosen, so -0.004 reads "0.00 Dr" and not "0.00 Cr"; -1250.5
    // gives "1250.50 Cr".
    const double b = vb::roundPaise(signedBalance);
    return QString::number(std::fabs(b), 'f', 2) + (b < 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr"));
}

// The reverse of BalanceText: "1250.50 Cr" gives -1250.5. A text without a side counts as debit,
// and an empty one as 0.
double BalanceValue(const QString& balanceText)
{
    const QString t = balanceText.trimmed();
    if (t.isEmpty())
        return 0;
    const double amount = vb::val(t);
    return t.right(2).compare(QLatin1String("Cr"), Qt::CaseInsensitive) == 0 ? -amount : amount;
}

bool ReadsBalance(const QString& shown, double signedBalance)
{
    return !shown.isEmpty() && std::fabs(BalanceValue(shown) - vb::roundPaise(signedBalance)) < 1e-6;
}

// Carries over the wording of balances whose value has not changed. An earlier "500 Dr" replaces a
// fresh "500.00 Dr", but an earlier "700.00 Dr" does not. Ledgers are matched without regard to
// letter case, and those only in the fresh buffer keep their own text.
void KeepShownBalances(db::Recordset& earlier, db::Recordset& fresh)
{
    QHash<QString, QString> shown;
    for (earlier.moveFirst(); !earlier.eof(); earlier.moveNext())
        shown.insert(earlier.value(QStringLiteral("strLedgerName")).toString().toLower(),
            earlier.value(QStringLiteral("NewCbal")).toString());
    const int newCbal = fresh.fieldIndex(QStringLiteral("NewCbal"));
    for (fresh.moveFirst(); !fresh.eof(); fresh.moveNext()) {
        const auto it = shown.constFind(fresh.value(QStringLiteral("strLedgerName")).toString().toLower());
        if (it == shown.cend() || *it == fresh.value(newCbal).toString())
            continue;
        if (ReadsBalance(*it, BalanceValue(fresh.value(newCbal).toString())))
            fresh.setValue(newCbal, *it);
    }
    fresh.moveFirst();
}

// Adds a signed amount to a ledger's current balance: "500.00 Dr" with -800 becomes "300.00 Cr".
// Returns false, changing nothing, when there is no buffer or no such ledger.
bool AdjustNewCbal(const QString& ledgerName, double signedAmount)
{
    if (!rstBFR_TB || !rstBFR_TB->isOpen() || rstBFR_TB->recordCount() == 0)
        return false;
    if (!rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), ledgerName))
        return false;
    const double now = BalanceValue(rstBFR_TB->value(QStringLiteral("NewCbal")).toString());
    rstBFR_TB->setValue(QStringLiteral("NewCbal"), BalanceText(now + signedAmount));
    return true;
}

// An empty result means the balance is not known, which differs from "0.00 Dr". The search moves
// the shared buffer's current row.
QString BufferedBalanceText(const QString& ledgerName)
{
    if (ledgerName.isEmpty() || !rstBFR_TB || !rstBFR_TB->isOpen() || rstBFR_TB->recordCount() == 0)
        return {};
    rstBFR_TB->moveFirst();
    if (!rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), ledgerName))
        return {};
    return rstBFR_TB->value(QStringLiteral("NewCbal")).toString();
}

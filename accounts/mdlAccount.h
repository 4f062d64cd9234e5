#pragma once
// The balance buffer (every ledger's closing balance, with the in-memory column NewCbal that
// voucher forms adjust after a new save) and the voucher buffers of the general vouchers.
#include "platform/db/Recordset.h"

#include <QString>
#include <memory>

// One of the two voucher buffers, read by CreateBuffers. Used like the pointer it replaces:
//     if (rstBFR_VM && rstBFR_VM->recordCount() > 0) rstBFR_VM->moveFirst();
class VoucherBuffer {
public:
    // The recordset; null when not built.
    db::Recordset* get();
    db::Recordset* operator->();
    db::Recordset& operator*() { return *operator->(); }
    explicit operator bool() const;
    bool built() const { return bool(m_rst); }
    void reset();
    VoucherBuffer& operator=(std::unique_ptr<db::Recordset> rst);

private:
    std::unique_ptr<db::Recordset> m_rst;
};

// The commit stamp (clsADO::CurrentTransactionNo) as of which the voucher buffers were read:
// set when they are built, and by whoever reads them again.
int VoucherBuffersReadAt();
void SetVoucherBuffersReadAt(int stamp);

// Replaced by each CreateBuffers that builds them; live until the next build.
extern std::unique_ptr<db::Recordset> rstBFR_TB;
extern VoucherBuffer rstBFR_VM;
extern VoucherBuffer rstBFR_Entries;

// Builds the balance buffer when BufferList contains "TB" (any case), the two voucher buffers
// when it contains "VM" (any case), all three when it is exactly "All". Shows frmPBar meanwhile,
// one step of its four per buffer, and unloads it on every path out, failures included; a
// failure is passed on and leaves the buffer that failed as it was.
// For the company opening (opening true) the voucher buffers are read at their first use, and
// the balance buffer is the one kept from the last closing of the database when nothing has been
// committed to it since (KeptBalances.h).
void CreateBuffers(const QString& BufferList, bool opening = false);
// The balance buffer read afresh (no progress window): every ledger's balance with NewCbal set
// to it.
std::unique_ptr<db::Recordset> BuildBalanceBuffer();

// A fresh build of the balance buffer taking over the shown texts of the one it replaces where
// they read the same balance (a voucher form writes its own figure after a save), so what the
// clerk reads does not change with a rebuild that changed nothing of that ledger.
void KeepShownBalances(db::Recordset& earlier, db::Recordset& fresh);

// A balance as the buffer shows it: the amount with two decimals, a blank and "Dr" or "Cr",
// debit positive. Rounded to paise before the side is chosen (-1e-13 gives "0.00 Dr").
QString BalanceText(double signedBalance);
// The signed balance of such a text (debit positive); 0 for an empty text.
double BalanceValue(const QString& balanceText);
// True when a shown text, in whatever form a voucher wrote it, reads that balance to the paisa.
bool ReadsBalance(const QString& shown, double signedBalance);
// Adds a debit (positive) or credit (negative) amount to a ledger's NewCbal in the balance
// buffer; false when the buffer is not built or holds no such ledger.
bool AdjustNewCbal(const QString& ledgerName, double signedAmount);
// The buffered NewCbal text of a ledger; empty when the buffer is not built or lacks it.
QString BufferedBalanceText(const QString& ledgerName);

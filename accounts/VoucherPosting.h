#pragma once
// The voucher side of the accounting engine: the in-memory line buffer rstBFR that a general
// voucher fills line by line, the pairing of its debit and credit lines into Ac_Entries_Ac rows,
// and the writing, changing and deleting of a voucher through the voucher buffers (mdlAccount.h).
// Also the renumbering of general and receipt vouchers in date order.
//
//     posting.CreateBuffer();
//     posting.DoEntry(0, debitLine, id);      // 0 debit, 1 credit, in grid order
//     posting.DoEntry(1, creditLine, id);
//     cn.beginTrans();
//     posting.Voucher(VoucherAction::New, header, 0, false);
//     cn.commitTrans();                       // the touched ledgers' buffered balances refresh here

#include <QDate>
#include <QString>
#include <memory>

class frmPBar;
namespace db {
class Recordset;
}

// One line of the voucher grid; only the fields of the side passed to DoEntry are read.
struct EntryRecord {
    QString strDrSideLgrID;
    QString strDrSideDetail;
    double numDrAmount = 0;
    QString strCrSideLgrID;
    QString strCrSideDetail;
    double numCrAmount = 0;
};

// The header of a general voucher, as the columns of Ac_VoucherMaster of the same names.
struct VoucherRecord {
    qint64 numVoucherID = 0;
    qint64 numVoucherNo = 0;
    QString strVoucherTypeID;
    QDate datVoucherDate;
    QString strNaration;
    QString strSaleTransactionID;
    QString strVoucherDisplay;
    QString strVehicleNo;
};

enum class VoucherAction { New = 0, Modify = 1, Delete = 2 };

class VoucherPosting {
public:
    // Errors of the voucher side (vb::Error with no source; the description names the procedure).
    static constexpr int ErrBufferNotCreated = int(0x8003FFF4); // also "No Data found in Buffer."
    static constexpr int ErrPrevIdMissing = int(0x8003FFF3);
    static constexpr int ErrVoucherNotFound = int(0x8003FE0B);
    static constexpr int ErrNoLineBuffer = int(0x8003FFF1);
    static constexpr int ErrDebitZero = int(0x8003FFE4);
    static constexpr int ErrDebitLedgerMissing = int(0x8003FFE3);
    static constexpr int ErrCreditZero = int(0x8003FFE7);
    static constexpr int ErrCreditLedgerMissing = int(0x8003FFE6);
    static constexpr int ErrRemakeNoBuffer = int(0x8003FFEA);
    static constexpr int ErrRemakeNoRows = int(0x8003FFEF);
    // A voucher whose lines would not balance once stored is refused before anything is written.
    static constexpr int ErrOneSided = int(0x8003FFE1);
    static constexpr int ErrTotalsDiffer = int(0x8003FFE0);
    static constexpr int ErrInvalidAction = int(0x8003FFE2);

    enum BufferStates { BufferHasRows = 0, BufferEmpty = 1, NoBuffer = 2, BufferClosed = 3 };

    VoucherPosting();
    virtual ~VoucherPosting();
    VoucherPosting(const VoucherPosting&) = delete;
    VoucherPosting& operator=(const VoucherPosting&) = delete;

    // The line buffer: the columns of Ac_Entries_Ac, one row per debit-credit pair.
    std::unique_ptr<db::Recordset> rstBFR;
    // Further Ac_VoucherMaster columns set on every written header, comma-separated, and their values.
    QString OTHER_FIELD_NAMES;
    QString OTHER_FIELD_VALUES;
    // False: a new voucher leaves the balance buffer to its caller, which adjusts the touched
    // ledgers in memory after the commit (the general voucher); changes and deletes still refresh.
    bool blnRefreshNewBalances = true;

    // A new, empty line buffer with the entries buffer's columns (the table's when not built).
    void CreateBuffer();
    // Puts one line into the buffer: Side 1 credit, anything else debit. The k-th debit and the
    // k-th credit share row k, whatever their order.
    void DoEntry(int Side, const EntryRecord& rec, qint64 VoucherID);
    // Writes (New), changes (Modify, PrevVoucherID = the stored ID) or deletes a voucher. Inside
    // the caller's transaction when one is open (UseTransaction False, as the general voucher
    // saves), else in a transaction of its own that a failure rolls back, whatever UseTransaction
    // says. The touched ledgers' buffered balances are refreshed once the transaction commits.
    void Voucher(VoucherAction Action, const VoucherRecord& rec, qint64 PrevVoucherID, bool UseTransaction);
    // Whether the voucher-master buffer holds that voucher, whatever its filter; filter and position kept.
    bool VoucherExists(qint64 VoucherID) const;
    // 2 no line buffer, 3 closed, 1 open and empty, 0 open with rows.
    int BufferState() const;

    // Reading either gives nothing; writing the details set only makes a new line buffer.
    db::Recordset* MasterRecordset() const { return nullptr; }
    void setMasterRecordset(db::Recordset*) { }
    db::Recordset* DetailsRecordset() const { return nullptr; }
    void setDetailsRecordset(db::Recordset*) { CreateBuffer(); }

    // Renumber every general voucher (IDs, then numbers within each type) or every receipt
    // from 1 in date order, in one transaction. A given progress window is shown, driven and
    // unloaded, and the reference cleared.
    void RenumberVouchers(frmPBar*& PBarFrom);
    void RenumberReceiptVoucher(frmPBar*& PBarFrom);

private:
    void DeleteVoucherEntries(qint64 VoucherID);
    void RemakeBuffer();
    void checkBalanced();
    void writeVoucher(VoucherAction Action, const VoucherRecord& rec, qint64 PrevVoucherID);
};

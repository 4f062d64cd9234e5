/*
 * Posts a voucher as one header row and its paired debit and credit lines. Lines are gathered in a
 * memory buffer with CreateBuffer and DoEntry; Voucher then checks the request, compares the
 * totals and writes inside a transaction. Within it, writeVoucher changes the header, lets
 * RemakeBuffer pair the lines and copies them to the entries. The header and entries sets stay in
 * use between postings, so pending edits on them are cancelled after a failure. Ledger balances
 * are refreshed after the commit, and the line buffer is emptied once the write has succeeded.
 */
#include "accounts/VoucherPosting.h"

#include "accounts/mdlAccount.h"
#include "accounts/mdlRenumber.h"
#include "core/BalanceRefresh.h"
#include "core/clsADO.h"
#include "core/frmPBar.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/VbError.h"
#include "platform/runtime/vb.h"

#include <QStringList>
#include <cmath>

namespace {

// Positions of the line buffer's (and Ac_Entries_Ac's) columns.
enum Col {
    // Column 0 is not copied from the buffer; the copy to the entries starts at column 1. The
    // buffer takes its columns from the entries in their order, so one set of positions serves
    // both, and a change in the table's column order has to be made here too.
    LineKey = 0,
    VoucherId = 1,
    DrLedger = 2,
    DrDetail = 3,
    DrAmount = 4,
    CrLedger = 5,
    CrDetail = 6,
    CrAmount = 7,
    Pair = 8
};

const QString EntriesSource = QStringLiteral("Ac_Entries_Ac");

[[noreturn]] void raise(int number, const char* source, const char* text)
{
    throw vb::Error(number, QString(), QLatin1String(source) + QLatin1Char('\r') + QLatin1String(text));
}

bool emptyText(const QVariant& v) { return v.isNull() || v.toString().isEmpty(); }

// A half goes away from zero: 0.125 becomes 0.13 and -0.125 becomes -0.13.
double amount2(double x) { return vb::roundHalfAway(x, 2); }

// A detail that reads as a number is stored like an amount, so 12.5 becomes 12.50; other text is
// kept as it is.
QString detail2(const QString& detail)
{
    return vb::isNumeric(detail) ? vb::format(vb::cdbl(detail), QStringLiteral("#0.00")) : detail;
}

void cancelPending(db::Recordset* rst)
{
    if (rst && rst->isOpen() && rst->editMode() != db::Recordset::EditNone)
        rst->cancelUpdate();
}

}

VoucherPosting::VoucherPosting() = default;

VoucherPosting::~VoucherPosting()
{
    if (rstBFR && rstBFR->isOpen())
        rstBFR->close();
}

void VoucherPosting::CreateBuffer()
{
    if (rstBFR && rstBFR->isOpen())
        rstBFR->close();
    auto buffer = std::make_unique<db::Recordset>(db::Recordset::inMemory());
    QStringList names;
    if (rstBFR_Entries && rstBFR_Entries->fieldCount() > 0)
        names = rstBFR_Entries->fieldNames();
    else
        names = objADO->CmnConection().columnNames(EntriesSource);
    for (const QString& name : names) {
        // The type comes from the name's prefix, letter case ignored: numVoucherID becomes a
        // double, and a name starting with neither prefix becomes text.
        const bool number = name.startsWith(QLatin1String("num"), Qt::CaseInsensitive)
            || name.startsWith(QLatin1String("ato"), Qt::CaseInsensitive);
        buffer->appendField(name, number ? db::FieldType::Double : db::FieldType::Text);
    }
    buffer->open();
    rstBFR = std::move(buffer);
}

int VoucherPosting::BufferState() const
{
    if (!rstBFR)
        return NoBuffer;
    if (!rstBFR->isOpen())
        return BufferClosed;
    return rstBFR->recordCount() == 0 ? BufferEmpty : BufferHasRows;
}

void VoucherPosting::DoEntry(int Side, const EntryRecord& rec, qint64 VoucherID)
{
    if (!rstBFR)
        raise(ErrNoLineBuffer, "Source: DoEntry", "Buffer could not be created.");
    if (!rstBFR->isOpen())
        CreateBuffer(); // the same columns, open and empty
    const bool credit = Side == 1;
    const int ledgerCol = credit ? CrLedger : DrLedger;

    // The first row whose slot on this side is free, else a new row.
    bool found = false;
    // Each side fills its slots from the top on its own. Debit A 100, credit B 60 and credit C 40
    // give two rows: A with B, then an empty debit slot with C.
    if (rstBFR->recordCount() > 0) {
        for (rstBFR->moveFirst(); !rstBFR->eof(); rstBFR->moveNext()) {
            if (rstBFR->value(ledgerCol).isNull()) {
                found = true;
                break;
            }
        }
    }
    if (!found) {
        rstBFR->addNew();
        rstBFR->update();
    }

    if (credit) {
        if (rec.numCrAmount == 0)
            raise(ErrCreditZero, "Source: DoEntry", "Credit Amount can not be zero.");
        if (rec.strCrSideLgrID.isEmpty())
            raise(ErrCreditLedgerMissing, "Source: DoEntry", "Cr side ledger ID is not supplied.");
        rstBFR->setValue(CrAmount, amount2(rec.numCrAmount));
        rstBFR->setValue(CrLedger, rec.strCrSideLgrID);
        rstBFR->setValue(CrDetail, detail2(rec.strCrSideDetail));
    } else {
        if (rec.numDrAmount == 0)
            raise(ErrDebitZero, "Source: DoEntry", "Debit Amount can not be zero.");
        if (rec.strDrSideLgrID.isEmpty())
            raise(ErrDebitLedgerMissing, "Source: DoEntry", "Dr side ledger ID is not supplied.");
        rstBFR->setValue(DrDetail, detail2(rec.strDrSideDetail));
        rstBFR->setValue(DrAmount, amount2(rec.numDrAmount));
        rstBFR->setValue(DrLedger, rec.strDrSideLgrID);
    }
    rstBFR->setValue(VoucherId, double(VoucherID));
    rstBFR->update();
}

void VoucherPosting::RemakeBuffer()
{
    if (!rstBFR)
        raise(ErrRemakeNoBuffer, "Source: RemakeBuffer", "Buffer is not found.");
    if (!rstBFR->isOpen() || rstBFR->recordCount() == 0)
        raise(ErrRemakeNoRows, "Source RemakeBuffer", "No Data found in Buffer.");

    // The update saves the whole row, so changes to its ledger or amount have to be made before
    // this is called.
    const auto setPair = [this] {
        rstBFR->setValue(Pair,
            QLatin1Char('<') + rstBFR->value(DrLedger).toString() + QStringLiteral("><")
                + rstBFR->value(CrLedger).toString() + QLatin1Char('>'));
        rstBFR->update();
    };
    if (rstBFR->recordCount() == 1) {
        rstBFR->moveFirst();
        setPair();
        return;
    }

    int debits = 0;
    int credits = 0;
    bool drShort = false;
    bool crShort = false;
    for (rstBFR->moveFirst(); !rstBFR->eof(); rstBFR->moveNext()) {
        if (emptyText(rstBFR->value(DrLedger)))
            drShort = true;
        else
            ++debits;
        if (emptyText(rstBFR->value(CrLedger)))
            crShort = true;
        else
            ++credits;
    }
    if (!drShort && !crShort) {
        for (rstBFR->moveFirst(); !rstBFR->eof(); rstBFR->moveNext())
            setPair();
        return;
    }
    // Debit A 100 against credits B 60 and C 40: the debit side is short and single, so A goes
    // into both rows with 60 and 40, keeping its total of 100. With two debits against three
    // credits, the third row gets the first debit ledger but no debit amount, as copying the
    // credit amount there would raise the debit total.
    const bool single = debits == 1 || credits == 1;
    const int ledgerCol = drShort ? DrLedger : CrLedger;
    const int ownAmount = drShort ? DrAmount : CrAmount;
    const int otherAmount = drShort ? CrAmount : DrAmount;

    // The short side's ledger: the first row's, else the first one given.
    QString L;
    for (rstBFR->moveFirst(); !rstBFR->eof(); rstBFR->moveNext()) {
        if (!emptyText(rstBFR->value(ledgerCol))) {
            L = rstBFR->value(ledgerCol).toString();
            break;
        }
    }
    for (rstBFR->moveFirst(); !rstBFR->eof(); rstBFR->moveNext()) {
        // Rows already holding that ledger are included, because in the example the first row's
        // full 100 must be cut to 60 as well.
        const QVariant ledger = rstBFR->value(ledgerCol);
        if (emptyText(ledger) || ledger.toString() == L) {
            rstBFR->setValue(ledgerCol, L.isEmpty() ? QVariant() : QVariant(L));
            if (single)
                rstBFR->setValue(ownAmount, rstBFR->value(otherAmount));
        }
        setPair();
    }
}

// The pairing keeps each side's total only when the voucher has both sides and they are equal:
// a single ledger against several takes their amounts, and a missing side leaves an empty ledger.
void VoucherPosting::checkBalanced()
{
    // Runs on the lines as entered, before the pairing rewrites amounts. An amount in a row
    // without a ledger on that side is not counted.
    double dr = 0;
    double cr = 0;
    int debits = 0;
    int credits = 0;
    for (rstBFR->moveFirst(); !rstBFR->eof(); rstBFR->moveNext()) {
        if (!emptyText(rstBFR->value(DrLedger))) {
            ++debits;
            dr += rstBFR->value(DrAmount).toDouble();
        }
        if (!emptyText(rstBFR->value(CrLedger))) {
            ++credits;
            cr += rstBFR->value(CrAmount).toDouble();
        }
    }
    if (debits == 0 || credits == 0)
        raise(ErrOneSided, "Source: Voucher", "A voucher needs at least one debit and one credit line.");
    // Sums of doubles can miss by a tiny fraction, as 0.1 and 0.2 do not add up to exactly 0.3, so
    // the totals are not compared with a plain equality.
    if (!vb::sameAmount(dr, cr))
        raise(ErrTotalsDiffer, "Source: Voucher", "Debit and Credit totals do not match.");
}

void VoucherPosting::DeleteVoucherEntries(qint64 VoucherID)
{
    rstBFR_Entries->clearFilter();
    rstBFR_Entries->setFilter(
        db::FilterExpression::compare(QStringLiteral("numVoucherID"), db::FilterExpression::Equal, VoucherID));
    // Each deletion takes a row out of the filtered set, so going back to the first row until the
    // count is zero reaches them all without stepping over one.
    while (rstBFR_Entries->recordCount() > 0) {
        rstBFR_Entries->moveFirst();
        rstBFR_Entries->deleteCurrent();
    }
    rstBFR_Entries->clearFilter();
}

bool VoucherPosting::VoucherExists(qint64 VoucherID) const
{
    if (!rstBFR_VM || !rstBFR_VM->isOpen() || rstBFR_VM->recordCount() == 0)
        return false;
    // The search has to look past the current filter, which could hide an existing voucher; filter
    // and position are noted first, so that code working through the set can carry on where it
    // was.
    const QString filter = rstBFR_VM->filter();
    bool positioned = false;
    db::Recordset::Bookmark mark {};
    if (!rstBFR_VM->bof() && !rstBFR_VM->eof()) {
        try {
            mark = rstBFR_VM->bookmark();
            positioned = true;
        } catch (const vb::Error&) {
            // On a row deleted a moment ago: there is no position to go back to.
        }
    }
    rstBFR_VM->clearFilter();
    const bool found
        = rstBFR_VM->recordCount() > 0 && rstBFR_VM->findFirst(rstBFR_VM->fieldName(0), QStringLiteral("="), VoucherID);
    if (!filter.isEmpty())
        rstBFR_VM->setFilter(filter);
    if (positioned)
        rstBFR_VM->setBookmark(mark);
    return found;
}

void VoucherPosting::Voucher(VoucherAction Action, const VoucherRecord& rec, qint64 PrevVoucherID, bool UseTransaction)
{
    // These checks come before the transaction starts, so a request refused here leaves the tables
    // as they were. A deletion writes no lines and therefore passes without a line buffer.
    const int action = int(Action);
    if (action < 0 || action > 2)
        raise(ErrInvalidAction, "Source: Voucher", "Invalid action.");
    if (Action != VoucherAction::Delete) {
        if (!rstBFR || rstBFR->fieldCount() == 0)
            raise(ErrBufferNotCreated, "Source: Voucher", "Buffer has not been Created.");
        if (!rstBFR->isOpen() || rstBFR->recordCount() == 0)
            raise(ErrBufferNotCreated, "Source: Voucher", "No Data found in Buffer.");
    }
    if (Action != VoucherAction::New && PrevVoucherID == 0)
        raise(ErrPrevIdMissing, "Source: Voucher", "Previous Voucher ID is not supplied.");
    if (Action != VoucherAction::New && (!rstBFR_VM || rstBFR_VM->recordCount() == 0))
        raise(ErrVoucherNotFound, "Source: Voucher", "Voucher to be modified does not exists.");
    if (!rstBFR_VM || !rstBFR_Entries)
        throw vb::Error(91, QString(), QStringLiteral("The voucher buffers have not been built."));
    if (Action != VoucherAction::Delete)
        checkBalanced();

    db::Connection& cn = objADO->CmnConection();
    // Header and lines go together: a voucher is never left half written. A transaction the
    // caller holds already is joined (the connection has one level); its owner ends it.
    Q_UNUSED(UseTransaction);
    const bool own = !cn.inTransaction();
    if (own)
        cn.beginTrans();
    try {
        writeVoucher(Action, rec, PrevVoucherID);
        if (own)
            cn.commitTrans();
    } catch (...) {
        // A half-written row is given up before the rollback, so the next posting does not find
        // the set still in edit mode.
        cancelPending(rstBFR_VM.get());
        cancelPending(rstBFR_Entries.get());
        if (own)
            cn.rollbackIfOpen();
        throw;
    }
    // Reached after a successful write; after an exception the lines stay in the buffer.
    if (Action != VoucherAction::Delete) {
        while (rstBFR->recordCount() > 0) {
            rstBFR->moveFirst();
            rstBFR->deleteCurrent();
        }
    }
}

void VoucherPosting::writeVoucher(VoucherAction Action, const VoucherRecord& rec, qint64 PrevVoucherID)
{
    // The old lines name the ledgers whose balances they changed, so they are read before being
    // deleted. If a line moves from ledger A to ledger B, A is found here and B after the write.
    QStringList touched;
    if (Action != VoucherAction::New)
        touched = BalanceRefresh::ledgersOf(EntriesSource, QString::number(PrevVoucherID));
    // The voucher's own ID asked before the writes too, so that the refresh adds its change.
    if (Action == VoucherAction::New ? blnRefreshNewBalances
                                     : Action == VoucherAction::Modify && rec.numVoucherID != PrevVoucherID)
        touched += BalanceRefresh::ledgersOf(EntriesSource, QString::number(rec.numVoucherID));

    rstBFR_VM->clearFilter();
    if (Action == VoucherAction::Delete) {
        // A header that is not found is no error for a deletion: nothing is removed then, and the
        // refresh is still asked for.
        if (rstBFR_VM->findFirst(QStringLiteral("numVoucherID"), QStringLiteral("="), PrevVoucherID)) {
            rstBFR_VM->deleteCurrent();
            // The database removed the lines with their header; the entries buffer follows once
            // that holds (a rollback brings the lines back, and the buffer still has them).
            objADO->RunAfterCommit([] {
                if (rstBFR_Entries && rstBFR_Entries->isOpen())
                    rstBFR_Entries->requery();
            });
        }
        BalanceRefresh::refreshAfterCommit(touched);
        return;
    }

    if (Action == VoucherAction::Modify) {
        // Looked up before the old lines go, so a missing header changes nothing.
        if (!rstBFR_VM->findFirst(QStringLiteral("numVoucherID"), QStringLiteral("="), rec.numVoucherID))
            raise(ErrVoucherNotFound, "Source: Voucher", "Voucher to be modified does not exists.");
        // The old lines go before the new ones are added: with the ID unchanged, the same filter
        // would catch both.
        DeleteVoucherEntries(PrevVoucherID);
    } else {
        rstBFR_VM->addNew();
    }
    rstBFR_VM->setValue(4, vb::trim(rec.strNaration));
    rstBFR_VM->setValue(5, rec.strSaleTransactionID);
    rstBFR_VM->setValue(3, rec.datVoucherDate);
    rstBFR_VM->setValue(0, rec.numVoucherID);
    rstBFR_VM->setValue(1, rec.numVoucherNo);
    rstBFR_VM->setValue(2, rec.strVoucherTypeID);
    rstBFR_VM->setValue(6, rec.strVoucherDisplay);
    rstBFR_VM->setValue(7, rec.strVehicleNo.isEmpty() ? QVariant() : QVariant(rec.strVehicleNo));
    if (!OTHER_FIELD_NAMES.isEmpty()) {
        // A single name takes its value whole, commas included; with several names both lists are
        // split and matched by position. Values left over are ignored, while too few raise an
        // error, on which Voucher cancels the unfinished header.
        if (OTHER_FIELD_NAMES.indexOf(QLatin1Char(','), 1) < 0) {
            rstBFR_VM->setValue(OTHER_FIELD_NAMES, OTHER_FIELD_VALUES);
        } else {
            const QStringList names = OTHER_FIELD_NAMES.split(QLatin1Char(','));
            const QStringList values = OTHER_FIELD_VALUES.split(QLatin1Char(','));
            if (values.size() < names.size())
                throw vb::Error(9, QString(), QStringLiteral("Fewer values than names in OTHER_FIELD_VALUES."));
            for (int i = 0; i < names.size(); ++i)
                rstBFR_VM->setValue(names.at(i), values.at(i));
        }
    }
    rstBFR_VM->update();

    RemakeBuffer();
    const int last = rstBFR->fieldCount() - 1;
    for (rstBFR->moveFirst(); !rstBFR->eof(); rstBFR->moveNext()) {
        rstBFR_Entries->addNew();
        for (int c = 1; c <= last; ++c) {
            const QVariant v = rstBFR->value(c);
            // Whole numbers stay whole in the table (the buffer holds every number as a double).
            if (c == VoucherId)
                rstBFR_Entries->setValue(c, qint64(std::llround(v.toDouble())));
            else
                rstBFR_Entries->setValue(c, v);
        }
        rstBFR_Entries->update();
    }
    // A new voucher's balances are left alone unless blnRefreshNewBalances asks for them; changed
    // and deleted vouchers ask for the refresh whatever that switch says.
    if (Action == VoucherAction::New && !blnRefreshNewBalances)
        return;
    touched += BalanceRefresh::ledgersOf(EntriesSource, QString::number(rec.numVoucherID));
    BalanceRefresh::refreshAfterCommit(touched);
}

// The bar is passed as a reference to a pointer, so the called routine can set the caller's own
// pointer.
void VoucherPosting::RenumberVouchers(frmPBar*& PBarFrom) { RenumberGeneralVouchers(PBarFrom); }

void VoucherPosting::RenumberReceiptVoucher(frmPBar*& PBarFrom) { RenumberReceipts(PBarFrom); }

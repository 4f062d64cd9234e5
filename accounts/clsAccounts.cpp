/*
 * Opens ledgers in the company's accounts and holds the fixed lists of group names and reserved
 * ledgers. OpenAccount() checks the record, looks for an existing ledger of that name, then writes
 * the ledger and its optional detail rows in one transaction. Its outcome is reported through the
 * AccountOpened signal, while invalid input is thrown before any signal. The ledger and tax
 * recordsets stay open between calls and are dropped after a failed write, so the next call opens
 * them afresh. Groups are passed as indexes but stored as names.
 */
#include "accounts/clsAccounts.h"

#include "accounts/RunningBalance.h"
#include "core/clsADO.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/VbError.h"

#include <QStringList>

namespace {

// An empty text becomes a null value in the column. OpenAccount() uses this for strMiscInfo only;
// the other texts are written as they are.
QVariant textOrNull(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

}

clsAccounts::clsAccounts(QObject* parent)
    : QObject(parent)
{
}

// Either recordset may be absent, because each is opened only when first needed and both are reset
// after a failed write.
clsAccounts::~clsAccounts()
{
    if (rstLedgerMaster && rstLedgerMaster->isOpen())
        rstLedgerMaster->close();
    if (rstTaxDetails && rstTaxDetails->isOpen())
        rstTaxDetails->close();
}

QString clsAccounts::GetGroupName(int fv)
{
    // The position in this list is the group index used by ReservedLedgers() and numGroupIndex: 2
    // is Cash in Hand, 15 is Sale Accounts. Add new names at the end, since inserting one shifts
    // all indexes after it. The text itself is stored with each ledger, so changing a spelling
    // here does not change ledgers already written.
    static const QStringList names = {
        QStringLiteral("Branchs and Divisions"),
        QStringLiteral("Capital Account"),
        QStringLiteral("Cash in Hand"),
        QStringLiteral("Current Assets"),
        QStringLiteral("Current Liabilities"),
        QStringLiteral("Direct Expenses"),
        QStringLiteral("Direct Income"),
        QStringLiteral("Duties and Taxes"),
        QStringLiteral("Fixed Assets"),
        QStringLiteral("Indirect Expenses"),
        QStringLiteral("Indirect Income"),
        QStringLiteral("Loans and Advances (Assets)"),
        QStringLiteral("Profit and Loss Account"),
        QStringLiteral("Purchase Accounts"),
        QStringLiteral("Reserves and Surplus"),
        QStringLiteral("Sale Accounts"),
        QStringLiteral("Secured Loans"),
        QStringLiteral("Stock"),
        QStringLiteral("Sundry Creditors"),
        QStringLiteral("Sundry Debtors"),
        QStringLiteral("Suspense Account"),
        QStringLiteral("Unsecured Loans"),
        QStringLiteral("Bank Accounts"),
        QStringLiteral("Pather"),
    };
    return fv >= 0 && fv < names.size() ? names.at(fv) : QString();
}

// The numbering has a gap: 1, like any unlisted number, gives an empty name.
QString clsAccounts::GetReservedAccounts(int ra)
{
    switch (ra) {
    case 0:
        return QStringLiteral("Cash");
    case 2:
        return QStringLiteral("Expenses - Carriage Outward");
    case 3:
        return QStringLiteral("Expenses - Carriage Inward");
    case 4:
        return QStringLiteral("Discount");
    default:
        return QString();
    }
}

// Each entry pairs a ledger name with its index into GetGroupName(), so Purchase A/c with 13
// belongs to Purchase Accounts. The two carriage names of GetReservedAccounts() are not in this
// list, so IsReservedLedger() returns false for them.
const QList<clsAccounts::ReservedLedger>& clsAccounts::ReservedLedgers()
{
    static const QList<ReservedLedger> ledgers = {
        { GetReservedAccounts(0), 2 },
        { QStringLiteral("Deisel A/c"), 9 },
        { QStringLiteral("Nikasi Expenses"), 5 },
        { QStringLiteral("Freight A/c"), 10 },
        { QStringLiteral("Other Vehicle Expenses"), 9 },
        { QStringLiteral("Sale A/c"), 15 },
        { QStringLiteral("Sale Misc A/c"), 15 },
        { QStringLiteral("Purchase A/c"), 13 },
        { QStringLiteral("Labour A/c"), 9 },
        { QStringLiteral("Loading Charges"), 9 },
        { GetReservedAccounts(4), 9 },
        { QStringLiteral("Extra Charges"), 10 },
        { QStringLiteral("Salary A/c"), 9 },
        { QStringLiteral("VAT on Purchase A/c"), 7 },
        { QStringLiteral("VAT on Sale A/c"), 7 },
        { QStringLiteral("CST on Purchase A/c"), 7 },
        { QStringLiteral("CST on Sale A/c"), 7 },
        { QStringLiteral("Commission A/c"), 9 },
        { QStringLiteral("Pamayash"), 23 },
    };
    return ledgers;
}

// Ignores case and surrounding spaces, so " cash " matches Cash. Inner spacing and punctuation
// must match exactly.
bool clsAccounts::IsReservedLedger(const QString& name)
{
    const QString trimmed = name.trimmed();
    for (const ReservedLedger& l : ReservedLedgers())
        if (l.name.compare(trimmed, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A caller has three outcomes to handle. Invalid input or a closed database throws without a
// signal; a ledger already present emits AlreadyPresent and returns normally, changing nothing; a
// failure while writing emits OpenFailed and then throws as well.
void clsAccounts::OpenAccount(const LedgerRecord& rec)
{
    if (rec.strLedgerName.isEmpty())
        throw vb::Error(ErrLedgerNameMissing, {}, QStringLiteral("Ledger Name missing."));
    if (!rec.datDate.isValid())
        throw vb::Error(ErrDateMissing, {}, QStringLiteral("Date missing."));
    bool taxRow = false;
    // A description or a non-zero rate makes this a tax ledger, and then description, rate and
    // target must all be given. A rate of 5 with no description is refused, for example. A target
    // given alone does not count and is not stored.
    if (!rec.strTaxDescription.isEmpty() || rec.numTaxRate != 0) {
        if (rec.numTaxRate == 0)
            throw vb::Error(ErrTaxRateMissing, {}, QStringLiteral("Tax Rate Missing."));
        if (rec.strTaxDescription.isEmpty())
            throw vb::Error(ErrTaxDescriptionMissing, {}, QStringLiteral("Tax Description Missing."));
        if (rec.strTaxEntryGoesTo.isEmpty())
            throw vb::Error(ErrTaxEntryGoesToMissing, {}, QStringLiteral("TaxEntryGoesTo missing"));
        taxRow = true;
    }
    // A zero opening balance may leave the side blank; any other amount needs one, since the
    // amount alone does not say whether it is debit or credit.
    if (rec.numOpeningBalance != 0 && rec.strDrCr.trimmed().isEmpty())
        throw vb::Error(ErrDrCrMissing, {}, QStringLiteral("DrCr missing."));
    // Every balance reads the side by one rule; a side it would not read as typed is refused.
    const QString side = RunningBalance::normalSide(rec.strDrCr);
    if (side.isEmpty() && !rec.strDrCr.trimmed().isEmpty())
        throw vb::Error(ErrDrCrMissing, {}, QStringLiteral("DrCr must be Dr or Cr."));

    // A ledger present is found by its key alone: every ledger is read only for one to be added
    // (the company opening asks for its nineteen each time).
    if ((!rstLedgerMaster || !rstLedgerMaster->isOpen()) && objADO->OpenConnection()
        && !objADO->CmnConection()
                .rows(QStringLiteral("SELECT 1 FROM Ac_LedgerMaster WHERE strLedgerName = ? LIMIT 1"),
                    { rec.strLedgerName })
                .isEmpty()) {
        emit AccountOpened(AlreadyPresent, rec.strLedgerName, 0, QString());
        return;
    }
    // Once opened, the recordset is kept for later calls. Those skip the key query above and rely
    // on the search below instead.
    if (!rstLedgerMaster || !rstLedgerMaster->isOpen())
        rstLedgerMaster = objADO->MakeRecordSet(QStringLiteral("Ac_LedgerMaster"), clsADO::CursorType::Keyset,
            clsADO::LockType::Optimistic, db::Command::Table);
    // Without an open company database there is no recordset, and the call stops here before a
    // transaction is begun.
    if (!rstLedgerMaster)
        throw vb::Error(3704, {}, QStringLiteral("The company database is not open."));
    // The name is compared as a typed value, never put into a criterion text, so a name
    // with an apostrophe cannot break the search.
    if (rstLedgerMaster->recordCount() > 0
        && rstLedgerMaster->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), rec.strLedgerName)) {
        emit AccountOpened(AlreadyPresent, rec.strLedgerName, 0, QString());
        return;
    }

    db::Connection& cn = objADO->CmnConection();
    // The ledger row and up to three detail rows are written together, so a failure in any of them
    // leaves no ledger with half its details.
    cn.beginTrans();
    try {
        rstLedgerMaster->addNew();
        rstLedgerMaster->setValue(QStringLiteral("datDate"), rec.datDate);
        rstLedgerMaster->setValue(QStringLiteral("strLedgerName"), rec.strLedgerName);
        rstLedgerMaster->setValue(QStringLiteral("strSecondaryGroupName"), GetGroupName(rec.numGroupIndex));
        rstLedgerMaster->setValue(QStringLiteral("strNickName"), rec.strNickName);
        rstLedgerMaster->setValue(QStringLiteral("numOpeningBalance"), rec.numOpeningBalance);
        // The fallback is reached only when the typed side was blank, because unrecognised text
        // has already been refused.
        rstLedgerMaster->setValue(QStringLiteral("strDrCr"), side.isEmpty() ? rec.strDrCr.trimmed() : side);
        rstLedgerMaster->setValue(QStringLiteral("strMiscInfo"), textOrNull(rec.strMiscInfo));
        rstLedgerMaster->setValue(QStringLiteral("strDefOpposition"), rec.strDefOpposition);
        rstLedgerMaster->setValue(QStringLiteral("chkAutoOpened"), rec.chkAutoOpened);
        rstLedgerMaster->update();

        if (taxRow) {
            // Opened for the first taxed ledger and then kept, unlike the two detail recordsets
            // below, which are opened for one ledger and released.
            if (!rstTaxDetails || !rstTaxDetails->isOpen())
                rstTaxDetails = objADO->MakeRecordSet(QStringLiteral("Ac_LM_TaxDetails"), clsADO::CursorType::Keyset,
                    clsADO::LockType::Optimistic, db::Command::Table);
            rstTaxDetails->addNew();
            rstTaxDetails->setValue(QStringLiteral("strLedgerName"), rec.strLedgerName);
            rstTaxDetails->setValue(QStringLiteral("chkAutoFilterTax"), rec.chkAutoFilterTax);
            rstTaxDetails->setValue(QStringLiteral("strTaxDescription"), rec.strTaxDescription);
            rstTaxDetails->setValue(QStringLiteral("numTaxRate"), rec.numTaxRate);
            rstTaxDetails->setValue(QStringLiteral("strTaxEntryGoesTo"), rec.strTaxEntryGoesTo);
            rstTaxDetails->update();
        }
        // Either an address or a phone is enough to create the row; the other is then stored
        // empty.
        if (!rec.strAddress.isEmpty() || !rec.strPhone.isEmpty()) {
            auto rst = objADO->MakeRecordSet(QStringLiteral("Ac_LM_PersonalDets"), clsADO::CursorType::Keyset,
                clsADO::LockType::Optimistic, db::Command::Table);
            rst->addNew();
            rst->setValue(QStringLiteral("strLedgerName"), rec.strLedgerName);
            rst->setValue(QStringLiteral("strAddress"), rec.strAddress);
            rst->setValue(QStringLiteral("strPhone"), rec.strPhone);
            rst->update();
        }
        if (rec.numDepriciationRate != 0) {
            auto rst = objADO->MakeRecordSet(QStringLiteral("Ac_LM_FixedAsstesDets"), clsADO::CursorType::Keyset,
                clsADO::LockType::Optimistic, db::Command::Table);
            rst->addNew();
            rst->setValue(QStringLiteral("strLedgerName"), rec.strLedgerName);
            rst->setValue(QStringLiteral("numDepriciationRate"), rec.numDepriciationRate);
            rst->update();
        }
        // The commit is inside the try block, so an exception from it also goes through the
        // rollback below.
        cn.commitTrans();
    } catch (...) {
        cn.rollbackIfOpen();
        // The rolled-back row must not be found by the next search of this instance.
        rstLedgerMaster.reset();
        rstTaxDetails.reset();
        // The exception is described while it is still being handled, as std::current_exception()
        // gives nothing outside the handler.
        const ErrorDescription error = DescribeError(std::current_exception());
        emit AccountOpened(OpenFailed, rec.strLedgerName, error.number, error.description);
        // Rethrows the original exception, so the caller still learns of the failure when nothing
        // is connected to the signal.
        throw;
    }
    // Emitted only after the commit, so a receiver that reads the ledger finds it stored.
    emit AccountOpened(Added, rec.strLedgerName, 0, QString());
}

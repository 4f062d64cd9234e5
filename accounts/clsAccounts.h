#pragma once
// The accounting engine: names of the standard groups and reserved ledgers, and the opening of
// ledgers on the system's behalf. Voucher posting and renumbering are added to this class later.
#include "accounts/LedgerRecord.h"
#include "accounts/VoucherPosting.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

namespace db {
class Recordset;
}

class clsAccounts : public QObject, public VoucherPosting {
    Q_OBJECT
public:
    // Errors of the engine (raised as vb::Error with these numbers and no source).
    static constexpr int ErrLedgerNameMissing = int(0x8003FFFF);
    static constexpr int ErrDateMissing = int(0x8003FFFE);
    static constexpr int ErrTaxRateMissing = int(0x8003FFFD);
    static constexpr int ErrTaxDescriptionMissing = int(0x8003FFFC);
    static constexpr int ErrTaxEntryGoesToMissing = int(0x8003FFFB);
    static constexpr int ErrDrCrMissing = int(0x8003FFFA);

    enum OpenStatus { AlreadyPresent = 0, OpenFailed = 1, Added = 2 };

    explicit clsAccounts(QObject* parent = nullptr);
    ~clsAccounts() override; // Class_Terminate: the open recordsets are closed

    // The 24 standard groups, 0 to 23; "" for any other value.
    static QString GetGroupName(int fv);
    // 0 "Cash", 2 "Expenses - Carriage Outward", 3 "Expenses - Carriage Inward", 4 "Discount"; else "".
    static QString GetReservedAccounts(int ra);

    // The ledgers every company has, opened by the system with their standard group index. The
    // program posts to them by name (the movement queries name them in their SQL), so they keep
    // their names: the ledger master refuses to rename or delete them.
    struct ReservedLedger {
        QString name;
        int groupIndex;
    };
    static const QList<ReservedLedger>& ReservedLedgers();
    // The name (any letter case) is one of ReservedLedgers().
    static bool IsReservedLedger(const QString& name);

    // Makes sure a ledger of rec's name exists: adds it with its detail rows in one transaction
    // (AccountOpened status 2) or leaves a present one untouched (status 0). A failed check throws
    // vb::Error with the engine's number (no event); a failed write rolls back, raises
    // AccountOpened with status 1 and the error, and passes the error on.
    void OpenAccount(const LedgerRecord& rec);

signals:
    void AccountOpened(int Status, const QString& LedgerID, int ErrNum, const QString& ErrDesc);

private:
    std::unique_ptr<db::Recordset> rstLedgerMaster;
    std::unique_ptr<db::Recordset> rstTaxDetails;
};

#pragma once
// A company of the real schema (AccountsEnv) with the ledgers the cash vouchers move: cash, a
// bank, "Discount", two parties and the extra charges; the financial year 2024-25, a working
// date inside it and a logged-in user with the entry rights given.
#include "tests/accounts/AccountsEnv.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestUser.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

struct CashEnv : AccountsEnv {
    CashEnv()
    {
        exec(QStringLiteral("UPDATE Ac_LedgerMaster SET numOpeningBalance = 5000 WHERE strLedgerName = 'Cash'"));
        exec(QStringLiteral(
            "INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, numOpeningBalance, "
            "strDrCr, datDate) VALUES ('State Bank', 'SBI', 'Bank Accounts', 2000, 'Dr', '2024-04-01'), "
            "('Discount', NULL, 'Indirect Expenses', 0, 'Dr', '2024-04-01'), "
            "('Party Dr', 'PD', 'Sundry Debtors', 1000, 'Dr', '2024-04-01'), "
            "('Party Cr', 'PC', 'Sundry Creditors', 1000, 'Cr', '2024-04-01'), "
            "('Extra Charges', 'EXTRA', 'Indirect Income', 0, 'Cr', '2024-04-01'), "
            "('Freight Income', 'FRT', 'Direct Income', 0, 'Cr', '2024-04-01')"));
        datFinYearStart = QDate(2024, 4, 1);
        datFinYearEnd = QDate(2025, 3, 31);
        datWorkingDate = QDate(2024, 6, 15);
        logIn();
    }

    // The logged-in user's row with the three entry rights.
    static void logIn(bool make = true, bool modify = true, bool remove = true)
    {
        testsupport::logInWithEntryRights(make, modify, remove);
    }

    // The buffered balance of a ledger, signed (debit positive); NaN when not buffered.
    static double buffered(const QString& ledger)
    {
        if (!rstBFR_TB || rstBFR_TB->recordCount() == 0)
            return qQNaN();
        rstBFR_TB->moveFirst();
        if (!rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), ledger))
            return qQNaN();
        return BalanceValue(rstBFR_TB->value(QStringLiteral("NewCbal")).toString());
    }

    // Sets a ledger's buffered text as another save would have left it.
    static void setBuffered(const QString& ledger, const QString& text)
    {
        rstBFR_TB->moveFirst();
        QVERIFY(rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), ledger));
        rstBFR_TB->setValue(QStringLiteral("NewCbal"), text);
    }

    // The first ledger whose buffered balance differs from a fresh build; empty when none does.
    static QString bufferMismatch()
    {
        auto fresh = BuildBalanceBuffer();
        if (fresh->recordCount() != rstBFR_TB->recordCount())
            return QStringLiteral("%1 buffered, %2 stored").arg(rstBFR_TB->recordCount()).arg(fresh->recordCount());
        for (fresh->moveFirst(); !fresh->eof(); fresh->moveNext()) {
            const QString name = fresh->value(QStringLiteral("strLedgerName")).toString();
            const double stored = fresh->value(QStringLiteral("Cbal")).toDouble();
            const double inBuffer = buffered(name);
            if (!(qAbs(inBuffer - stored) <= 0.005))
                return QStringLiteral("%1: %2 buffered, %3 stored").arg(name).arg(inBuffer).arg(stored);
        }
        return {};
    }
};

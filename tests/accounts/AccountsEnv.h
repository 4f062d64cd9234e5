/*
 * Builds a throwaway company with ledgers at known openings and hooks up the balance refresh, so
 * tests can post documents and compare balances. Construction installs the refresh first, then
 * writes the ledgers and sets link method 1. The readers go through the check connection, and
 * destruction drops the global buffers so that no later test sees this company's figures.
 */
#pragma once
// A company made from the real schema (CompanyEnv) with the ledgers the movement tests post to,
// and readers of the balance queries.
#include "tests/company/CompanyEnv.h"
#include "tests/support/BufferCheck.h"

#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "core/BalanceRefresh.h"
#include "platform/db/QueryCatalog.h"
#include "platform/db/Recordset.h"

#include <QHash>

using testsupport::bufferMismatch;


struct AccountsEnv : CompanyEnv {
    AccountsEnv()
    {
        InstallBalanceRefresh();
        // Only Cash (1000 Dr) and Pather B (50 Cr) open with a balance, which expected closings
        // must include. The doubled quote stores D'Souza, a name that exercises quoting.
        exec(QStringLiteral(
            "INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, strDrCr, datDate) "
            "VALUES ('Cash', 'Cash in Hand', 1000, 'Dr', '2024-04-01'), ('Labour A/c', 'Indirect Expenses', 0, 'Dr', "
            "'2024-04-01'), ('Salary A/c', 'Indirect Expenses', 0, 'Dr', '2024-04-01'), "
            "('Pather A', 'Pather', 0, 'Dr', '2024-04-01'), ('Pather B', 'Pather', 50, 'Cr', '2024-04-01'), "
            "('Ramu', 'Employee', 0, 'Dr', '2024-04-10'), ('D''Souza', 'Sundry Debtors', 0, 'Dr', '2024-04-01')"));
        exec(QStringLiteral("UPDATE Ac_LedgerMaster SET numSalaryPerMonth = 3000 WHERE strLedgerName = 'Ramu'"));
        setLinkMethod(1);
    }
    ~AccountsEnv()
    {
        rstBFR_TB.reset();
        rstBFR_VM.reset();
        rstBFR_Entries.reset();
    }

    void setLinkMethod(int method)
    {
        // Deleting first leaves one row for the option however often a test switches the method.
        exec(QStringLiteral("DELETE FROM Defs WHERE strOptionName = 'PATHAI_LINK_METHOD'"));
        exec(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('PATHAI_LINK_METHOD', ?)"),
            { QString::number(method) });
    }

    // Every ledger's signed closing balance from Ac_TB_NoDates_Final.
    QHash<QString, double> balances()
    {
        QHash<QString, double> out;
        const auto e = db::QueryCatalog::expand(QStringLiteral("SELECT strLedgerName, Cbal FROM Ac_TB_NoDates_Final"));
        for (const auto& row : check.rows(e.sql))
            out.insert(row.at(0).toString(), row.at(1).toDouble());
        return out;
    }

    // Rows of a stored query with positional values, each as a list of its columns.
    QList<QVariantList> query(const QString& sql, const QVariantList& values = {})
    {
        db::Recordset rst;
        rst.open(sql, &check, 0, 1, 8, values);
        QList<QVariantList> out;
        // An empty result returns before moveFirst is called.
        if (rst.recordCount() == 0)
            return out;
        for (rst.moveFirst(); !rst.eof(); rst.moveNext()) {
            QVariantList row;
            for (int i = 0; i < rst.fieldCount(); ++i)
                row.append(rst.value(i));
            out.append(row);
        }
        return out;
    }
};

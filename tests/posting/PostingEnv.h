#pragma once
// A company with a few ledgers and its voucher buffers built, for the posting, renumbering and
// day-book tests.
#include "accounts/mdlAccount.h"
#include "tests/company/CompanyEnv.h"

#include <QStringList>

struct PostingEnv : CompanyEnv {
    PostingEnv()
    {
        for (const char* name : { "Cash", "Bank", "D", "D1", "D2", "D3", "C", "C1", "C2", "Ram Lal", "Sale A/c" })
            exec(QStringLiteral(
                     "INSERT INTO Ac_LedgerMaster (strLedgerName, numOpeningBalance, strDrCr) VALUES (?, 0, 'Dr')"),
                { QString::fromLatin1(name) });
        CreateBuffers(QStringLiteral("All"));
    }

    ~PostingEnv()
    {
        rstBFR_TB.reset();
        rstBFR_VM.reset();
        rstBFR_Entries.reset();
    }

    // The stored lines of a voucher in their order, "Dr|amount|Cr|amount|pair" (an empty side blank).
    QStringList lines(qint64 voucherID)
    {
        QStringList out;
        const auto rows = check.rows(
            QStringLiteral(
                "SELECT strDrSideLgrID, numDrAmount, strCrSideLgrID, numCrAmount, strPair FROM Ac_Entries_Ac "
                "WHERE numVoucherID = ? ORDER BY atoEntryID"),
            { voucherID });
        for (const auto& row : rows) {
            QStringList cells;
            for (int i = 0; i < row.size(); ++i) {
                const QVariant& v = row.at(i);
                cells << (v.isNull()         ? QString()
                        : (i == 1 || i == 3) ? QString::number(v.toDouble(), 'f', 2)
                                             : v.toString());
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    // A voucher written straight to the tables: one pair per line "Dr>Cr:amount".
    void addVoucher(qint64 id, qint64 no, const QString& type, const QString& isoDate, const QStringList& pairs,
        const QString& naration = QString())
    {
        exec(QStringLiteral(
                 "INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, datVoucherDate, "
                 "strNaration, strSaleTransactionID) VALUES (?, ?, ?, ?, ?, '-1')"),
            { id, no, type, isoDate, naration });
        for (const QString& p : pairs) {
            const QString dr = p.section(QLatin1Char('>'), 0, 0);
            const QString cr = p.section(QLatin1Char('>'), 1).section(QLatin1Char(':'), 0, 0);
            const double amount = p.section(QLatin1Char(':'), 1).toDouble();
            exec(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, strCrSideLgrID, "
                                "numCrAmount, strPair) VALUES (?, ?, ?, ?, ?, ?)"),
                { id, dr, amount, cr, amount, QStringLiteral("<%1><%2>").arg(dr, cr) });
        }
    }
};

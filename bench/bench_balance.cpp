// balance-buffer: a generated company of 2,000 ledgers and 100,000 general vouchers (one
// debit-credit pair each, 200,000 entries). CreateBuffers "All" against the same balances from
// one grouped SQL query; then the whole company opening, timed on its own line.

#include "accounts/mdlAccount.h"
#include "app/CompanyOpening.h"
#include "app/TemplateDatabase.h"
#include "bench/Bench.h"
#include "bench/BenchCompany.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace {

void generate(db::Connection& c, int ledgers, int vouchers)
{
    c.execute(QStringLiteral("INSERT INTO Ac_FinancialYear VALUES ('2024-04-01', '2025-03-31', 1)"));
    c.beginTrans();
    for (int i = 0; i < ledgers; ++i)
        c.execute(QStringLiteral(
                      "INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, strDrCr) "
                      "VALUES (?, 'Sundry Debtors', ?, ?)"),
            { QStringLiteral("Party %1").arg(i, 4, 10, QLatin1Char('0')), (i % 13) * 100.25, (i % 2) ? "Dr" : "Cr" });
    for (int v = 1; v <= vouchers; ++v) {
        c.execute(
            QStringLiteral(
                "INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, datVoucherDate, "
                "strNaration, strSaleTransactionID, strVoucherDisplay) VALUES (?, ?, 'Journal', ?, ?, '-1', 'Dr,Cr')"),
            { v, v, QDate(2024, 4, 1).addDays(v % 365), QStringLiteral("Being amount %1").arg(v) });
        const double amount = (v % 997) * 1.37 + 0.01;
        c.execute(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, "
                                 "strCrSideLgrID, numCrAmount, strPair) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"),
            { v, QStringLiteral("Party %1").arg(v % ledgers, 4, 10, QLatin1Char('0')), amount,
                QStringLiteral("Party %1").arg((v * 7 + 3) % ledgers, 4, 10, QLatin1Char('0')), amount, QString() });
    }
    c.commitTrans();
}

}

TEJORA_BENCH(balance_buffer, "balance-buffer",
    "CreateBuffers \"All\" on 2,000 ledgers and 100,000 vouchers vs one grouped query")
{
    bench::openGeneratedCompany(QStringLiteral("balance"), [](db::Connection& c) { generate(c, 2000, 100000); });

    // The reference: the same balances straight from the engine in one grouped query.
    const QString grouped = db::QueryCatalog::expand(QStringLiteral("SELECT * FROM Ac_TB_NoDates_Final")).sql;
    auto& cn = objADO->CmnConection();
    cn.rows(grouped); // warm the page cache for both sides
    int refRows = 0;
    double ref = 1e300, ours = 1e300;
    for (int i = 0; i < 3; ++i) {
        ref = std::min(ref, bench::timeMs([&] { refRows = cn.rows(grouped).size(); }));
        ours = std::min(ours, bench::timeMs([&] { CreateBuffers(QStringLiteral("TB")); }));
    }
    double all = 1e300;
    for (int i = 0; i < 3; ++i)
        all = std::min(all, bench::timeMs([&] { CreateBuffers(QStringLiteral("All")); }));

    CompanyOpening opening;
    const double firstOpening = bench::timeMs([&] { opening.OpenNeccessaryAccounts(); });
    const double nextOpening = bench::timeMs([&] { opening.OpenNeccessaryAccounts(); });
    std::printf(
        "balance-buffer: %d ledgers, %d buffer rows; CreateBuffers \"TB\" %.1f ms, \"All\" (with 100,000 vouchers and "
        "their entries) %.1f ms\n",
        refRows, rstBFR_TB ? rstBFR_TB->recordCount() : -1, ours, all);
    std::printf("company-opening: first %.1f ms, next %.1f ms (target under 1000 ms)\n", firstOpening, nextOpening);
    return bench::report(QStringLiteral("balance-buffer"), all, ref);
}

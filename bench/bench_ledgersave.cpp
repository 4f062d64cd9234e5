// The ledger master's save on a season (BenchCompany's season: 2,000 ledgers, 100,000 general
// vouchers, a season of moulding), the balance buffer's row included, against a bare INSERT and
// UPDATE of the same rows:
//   ledger-save  one new party added and then its opening balance modified through the form vs
//                the bare statements (ratio under 10, under 50 ms)

#include "accounts/frmAc_CreateLedger.h"
#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "bench/Bench.h"
#include "bench/BenchCompany.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/TestScript.h"

#include <QComboBox>
#include <algorithm>
#include <cstdio>

namespace {

// Reads the row of the ledger from the shared buffer recordset rstBFR_TB. findFirst has to run
// first, because value then reads the row it stopped at. A ledger without a row gives an empty
// string, which differs from both expected texts, so a missing row fails a run just as a wrong
// balance does.
QString bufferedBalance(const QString& ledger)
{
    return rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), ledger)
        ? rstBFR_TB->value(QStringLiteral("NewCbal")).toString()
        : QString();
}

}

TEJORA_BENCH(ledger_save, "ledger-save",
    "a party added and modified through the ledger master on a season, buffer included, vs bare INSERT and UPDATE")
{
    bench::openGeneratedCompany(QStringLiteral("season"), bench::season::fill);
    InstallBalanceRefresh();
    CreateBuffers(QStringLiteral("TB"));
    bench::logInBenchUser({ QStringLiteral("chkAddModiDelMasters") }, QStringLiteral("bench"));
    // The same day that the bare INSERT binds as datDate.
    datWorkingDate = QDate(2024, 6, 1);
    auto& cn = objADO->CmnConection();
    ui::TestScript script; // any message is recorded, never waited on

    frmAc_CreateLedger form;
    form.Form_Activate();
    std::vector<double> adds, modifies;
    // One run adds a party and modifies it. The run's index goes into the name, so no two runs add
    // the same ledger. Filling the fields and checking the buffer stay outside the timed calls.
    const auto ours = [&](bench::Run& run) {
        const QString name = QStringLiteral("Bench Party %1").arg(run.index);
        form.cmdClear_Click();
        form.strLedgerName->setText(name);
        form.strSecondaryGroupName->setText(QStringLiteral("Sundry Debtors"));
        form.numOpeningBalance->setText(QStringLiteral("500"));
        form.strDrCr->setCurrentText(QStringLiteral("Cr"));
        run.time([&] { form.cmdSave_Click(); });
        // Taken between the two timed calls, because run.ms() adds them up. If it reads 12 here
        // and 30 after the modification, the add took 12 ms and the modification 18.
        const double add = run.ms();
        if (bufferedBalance(name) != QLatin1String("500.00 Cr"))
            run.fail(QStringLiteral("%1 added with %2 in the buffer").arg(name, bufferedBalance(name)));
        form.FindKeyFieldOfMaster(name);
        // Modify is clicked twice. This click comes before the new amount is typed and is not
        // timed; the timed one after it is the one that must bring 650.00 Cr into the buffer.
        form.cmdModify_Click();
        form.numOpeningBalance->setText(QStringLiteral("650"));
        run.time([&] { form.cmdModify_Click(); });
        if (bufferedBalance(name) != QLatin1String("650.00 Cr"))
            run.fail(QStringLiteral("%1 modified with %2 in the buffer").arg(name, bufferedBalance(name)));
        adds.push_back(add);
        modifies.push_back(run.ms() - add);
    };
    // The bare statements write to a copy of the company, so their rows never land in the tables
    // the form is working on. bareCn only refers to the copy, which therefore has to live as long
    // as the lambda below.
    const auto copy = bench::openCopyOfCompany();
    db::Connection& bareCn = *copy;
    const auto reference = [&](bench::Run& run) {
        const QString bare = QStringLiteral("Bare Party %1").arg(run.index);
        run.time([&] {
            // The insert pair and the update are committed separately, one transaction for the add
            // and one for the modification, and both fall into a single timed span.
            bareCn.beginTrans();
            bareCn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, datDate, strSecondaryGroupName, "
                                          "numOpeningBalance, strDrCr) VALUES (?, ?, 'Sundry Debtors', 500, 'Cr')"),
                { bare, QDate(2024, 6, 1) });
            bareCn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster_Link (strLinkToLedger) VALUES (?)"), { bare });
            bareCn.commitTrans();
            bareCn.beginTrans();
            bareCn.execute(
                QStringLiteral("UPDATE Ac_LedgerMaster SET numOpeningBalance = 650 WHERE strLedgerName = ?"), { bare });
            bareCn.commitTrans();
        });
    };
    int stored = 0;
    const int rc = bench::compare(QStringLiteral("ledger-save"), ours, reference, [&](int index) {
        QStringList faults;
        // Counts only parties that already carry the modified amount. A party left at 500 is
        // missed, and since the count is cumulative, index 2 must find 3 parties.
        stored = cn.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster WHERE strLedgerName LIKE "
                                          "'Bench Party %' AND numOpeningBalance = 650"))
                     .toInt();
        if (stored != index + 1)
            faults << QStringLiteral("%1 parties stored after %2 runs").arg(stored).arg(index + 1);
        if (!script.shown().isEmpty())
            faults << QStringLiteral("message: ") + script.shownTexts().first();
        return faults;
    });
    // stored holds the count of the last check. The medians are taken only from lists that have
    // entries, and 0.0 is printed for an empty one.
    std::printf("ledger-save: %d parties added and modified (add %.1f ms, modify %.1f ms), %d messages; target ratio "
                "under 10, under 50 ms\n",
        stored, adds.empty() ? 0.0 : bench::median(adds), modifies.empty() ? 0.0 : bench::median(modifies),
        int(script.shown().size()));
    return rc;
}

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
    datWorkingDate = QDate(2024, 6, 1);
    auto& cn = objADO->CmnConection();
    ui::TestScript script; // any message is recorded, never waited on

    frmAc_CreateLedger form;
    form.Form_Activate();
    constexpr int kRuns = 7;
    std::vector<double> ours, reference, adds, modifies;
    bool right = true;
    for (int i = 0; i < kRuns; ++i) {
        const QString name = QStringLiteral("Bench Party %1").arg(i);
        form.cmdClear_Click();
        form.strLedgerName->setText(name);
        form.strSecondaryGroupName->setText(QStringLiteral("Sundry Debtors"));
        form.numOpeningBalance->setText(QStringLiteral("500"));
        form.strDrCr->setCurrentText(QStringLiteral("Cr"));
        const double add = bench::timeMs([&] { form.cmdSave_Click(); });
        right = right && bufferedBalance(name) == QLatin1String("500.00 Cr");
        form.FindKeyFieldOfMaster(name);
        form.cmdModify_Click();
        form.numOpeningBalance->setText(QStringLiteral("650"));
        const double modify = bench::timeMs([&] { form.cmdModify_Click(); });
        right = right && bufferedBalance(name) == QLatin1String("650.00 Cr");
        ours.push_back(add + modify);
        adds.push_back(add);
        modifies.push_back(modify);

        const QString bare = QStringLiteral("Bare Party %1").arg(i);
        reference.push_back(bench::timeMs([&] {
            cn.beginTrans();
            cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, datDate, strSecondaryGroupName, "
                                      "numOpeningBalance, strDrCr) VALUES (?, ?, 'Sundry Debtors', 500, 'Cr')"),
                { bare, QDate(2024, 6, 1) });
            cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster_Link (strLinkToLedger) VALUES (?)"), { bare });
            cn.commitTrans();
            cn.beginTrans();
            cn.execute(
                QStringLiteral("UPDATE Ac_LedgerMaster SET numOpeningBalance = 650 WHERE strLedgerName = ?"), { bare });
            cn.commitTrans();
        }));
    }
    const int stored = cn.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster WHERE strLedgerName LIKE "
                                                "'Bench Party %' AND numOpeningBalance = 650"))
                           .toInt();
    std::printf("ledger-save: %d parties added and modified (add %.1f ms, modify %.1f ms), %d messages; target ratio "
                "under 10, under 50 ms\n",
        stored, bench::median(adds), bench::median(modifies), int(script.shown().size()));
    if (!right || stored != kRuns || !script.shown().isEmpty()) {
        std::fprintf(stderr, "ledger-save: wrong result%s\n",
            script.shown().isEmpty() ? "" : qPrintable(QStringLiteral(" (") + script.shownTexts().first() + ")"));
        return 1;
    }
    return bench::report(QStringLiteral("ledger-save"), bench::median(ours), bench::median(reference));
}

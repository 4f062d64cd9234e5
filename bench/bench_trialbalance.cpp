// trial-balance-view: the trial balance of the season's year (2,000 ledgers, 100,000 general
// vouchers and the moulding movements): OK to the filled grid and its totals line, against one
// bare grouped query of every ledger's debits and credits before and within the period stepped
// through sqlite3.

#include "accounts/AccountsWindows.h"
#include "accounts/StatementLayout.h"
#include "accounts/frmAC_ViewTrialBalance.h"
#include "bench/Bench.h"
#include "bench/BenchCompany.h"
#include "controls/nedo/Nedo.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"

#include <QLineEdit>
#include <cstdio>

TEJORA_BENCH(trial_balance_view, "trial-balance-view",
    "trial balance of 2,000 ledgers x 100,000 vouchers: OK to the filled grid and totals vs one bare grouped query")
{
    const QString folder = bench::openGeneratedCompany(QStringLiteral("season"), bench::season::fill);
    objADO->Initialize_fYearVars();
    WindowRow::registerForms(accountsWindows());

    const auto bare = db::QueryCatalog::expand(
        QStringLiteral("SELECT strLedgerName, sum(CASE WHEN datDate < :datStartDate THEN numDr ELSE 0 END), "
                       "sum(CASE WHEN datDate < :datStartDate THEN numCr ELSE 0 END), "
                       "sum(CASE WHEN datDate >= :datStartDate THEN numDr ELSE 0 END), "
                       "sum(CASE WHEN datDate >= :datStartDate THEN numCr ELSE 0 END) "
                       "FROM Ac_qryMovements WHERE datDate <= :datEndDate GROUP BY strLedgerName COLLATE NOCASE"));
    QByteArrayList binds;
    for (const QString& p : bare.parameterNames)
        binds << (p == QLatin1String("datStartDate") ? QByteArrayLiteral("2024-04-01")
                                                     : QByteArrayLiteral("2025-03-31"));

    ui::TestScript noBoxes;
    auto* view
        = qobject_cast<frmAC_ViewTrialBalance*>(ui::FormRegistry::open(QStringLiteral("frmAC_ViewTrialBalance")));
    view->resize(1200, 700);
    view->show();
    view->datStartDate->setText(QStringLiteral("01/04/2024"));
    view->datEndDate->setText(QStringLiteral("31/03/2025"));

    // Movements cancel out: the two sides differ by the openings alone.
    const QList<QVariantList> openings = objADO->CmnConection().rows(QStringLiteral(
        "SELECT sum(CASE WHEN strDrCr = 'Dr' COLLATE BINARY THEN numOpeningBalance ELSE -numOpeningBalance END) "
        "FROM Ac_LedgerMaster"));
    const qint64 opening = openings.isEmpty() ? 0 : ToPaise(openings.first().first().toDouble());
    int refRows = 0;
    const int rc = bench::compareLoadWithBareQuery(
        QStringLiteral("trial-balance-view"), folder + QStringLiteral("Data.mdb"), bare.sql, binds,
        [&] { view->cmdOK_Click(); },
        [&](int rows) {
            refRows = rows;
            const qint64 difference = ToPaise(view->dblDrTotal) - ToPaise(view->dblCrTotal);
            if (view->fGrid->rows() - 1 < rows / 2 || difference != opening || !noBoxes.shownTexts().isEmpty())
                return QStringList { QStringLiteral("unexpected result (difference %1, openings %2) %3")
                                         .arg(difference)
                                         .arg(opening)
                                         .arg(noBoxes.shownTexts().join(QLatin1Char('|'))) };
            return QStringList();
        });
    const int gridRows = view->fGrid->rows() - 1;
    std::printf("trial-balance-view: %d query rows, %d ledgers shown, %s (target under 1000 ms, ratio under 3)\n",
        refRows, gridRows, qPrintable(view->txtTotal->text()));
    ui::FormRegistry::unload(view);
    return rc;
}

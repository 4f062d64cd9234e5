// trial-balance-view: the trial balance of the season's year (2,000 ledgers, 100,000 general
// vouchers and the moulding movements): OK to the filled grid and its totals line, against one
// bare grouped query of every ledger's debits and credits before and within the period stepped
// through sqlite3. The company is open as the clerk has it, its balance buffer built. Every cell
// of the grid is compared with the ledgers' closings worked out from the bare query's figures
// (and the comparison is shown to catch one figure off).

#include "accounts/AccountsWindows.h"
#include "accounts/StatementLayout.h"
#include "accounts/frmAC_ViewTrialBalance.h"
#include "accounts/mdlAccount.h"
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

#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <cmath>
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

    // The grid the bare figures give: per ledger in the grid's order, its closing ("Dr" exactly
    // a debit opening, any other side a credit), zero closings left out as the box leaves them.
    QHash<QString, QVariantList> sums;
    {
        QVariantList values;
        for (const QByteArray& b : std::as_const(binds))
            values << QString::fromLatin1(b);
        for (const QVariantList& r : objADO->CmnConection().rows(bare.sql, values))
            sums.insert(r.at(0).toString().toLower(), r);
    }
    auto expectedCells = [&](bool zeros) {
        QStringList cells;
        for (const QVariantList& r : objADO->CmnConection().rows(
                 QStringLiteral("SELECT strSecondaryGroupName, strLedgerName, numOpeningBalance, strDrCr FROM "
                                "Ac_LedgerMaster ORDER BY strSecondaryGroupName, strLedgerName"))) {
            const QVariantList m = sums.value(r.at(1).toString().toLower());
            const double ob = r.at(2).toDouble();
            const double moved = m.isEmpty()
                ? 0
                : m.at(1).toDouble() - m.at(2).toDouble() + m.at(3).toDouble() - m.at(4).toDouble();
            const qint64 closing = std::llround(((r.at(3).toString() == QLatin1String("Dr") ? ob : -ob) + moved) * 100);
            if (!zeros && closing == 0)
                continue;
            const QString amount = QString::asprintf("%.2f", std::abs(closing) / 100.0);
            cells << r.at(0).toString() << r.at(1).toString() << (closing >= 0 ? amount : QString())
                  << (closing < 0 ? amount : QString());
        }
        return cells;
    };
    auto gridFault = [](FlexGrid* g, const QStringList& cells) -> QString {
        if (g->cols() != 4 || (g->rows() - 1) * 4 != cells.size())
            return QStringLiteral("%1 rows of %2 columns shown, %3 rows expected")
                .arg(g->rows() - 1)
                .arg(g->cols())
                .arg(cells.size() / 4);
        for (int i = 0; i < cells.size(); ++i)
            if (g->textMatrix(1 + i / 4, i % 4) != cells.at(i))
                return QStringLiteral("row %1 column %2 shows \"%3\", the bare figures give \"%4\"")
                    .arg(1 + i / 4)
                    .arg(i % 4)
                    .arg(g->textMatrix(1 + i / 4, i % 4), cells.at(i));
        return {};
    };

    // As the company opening leaves it.
    CreateBuffers(QStringLiteral("TB"), true);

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
            if (const QString fault = gridFault(view->fGrid, expectedCells(view->chkShowZeroBalances->isChecked()));
                !fault.isEmpty())
                return QStringList { fault };
            return QStringList();
        });
    // The comparison sees one figure off by a paisa.
    if (rc == 0) {
        const QStringList cells = expectedCells(view->chkShowZeroBalances->isChecked());
        const int cell = view->fGrid->textMatrix(1, 2).isEmpty() ? 3 : 2;
        const QString shown = view->fGrid->textMatrix(1, cell);
        view->fGrid->setTextMatrix(1, cell, QString::asprintf("%.2f", shown.toDouble() + 0.01));
        const bool caught = !gridFault(view->fGrid, cells).isEmpty();
        view->fGrid->setTextMatrix(1, cell, shown);
        if (!caught || !gridFault(view->fGrid, cells).isEmpty()) {
            std::fprintf(stderr, "trial-balance-view: the cell comparison misses a figure off by a paisa\n");
            return 1;
        }
    }
    const int gridRows = view->fGrid->rows() - 1;
    std::printf("trial-balance-view: %d query rows, %d ledgers shown, %s (target: ratio under 0.25)\n",
        refRows, gridRows, qPrintable(view->txtTotal->text()));
    ui::FormRegistry::unload(view);
    return rc;
}

// general-voucher-save: a 10-line general voucher saved through its window and shown again on a
// season (2,000 ledgers, 100,000 vouchers), against bare inserts of the same header and pairs
// in one transaction. general-voucher-open: the window opened on the same season.
#include "bench/Bench.h"
#include "bench/BenchCompany.h"

#include "accounts/frmAc_Voucher.h"
#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/TestScript.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdio>

namespace {

// Two benchmarks on one generated season: the first types a voucher into the grid, saves it and
// loads it back, the second opens the window and counts what its lists hold. openSeason prepares
// the company and the globals for both. When saving, lines and amountOf feed the window and the
// bare inserts alike, so both write the same parties and amounts, the bare side into a copy of the
// company. When opening, the bare run leaves its row counts in bareRows for the window's run to be
// compared with.
constexpr int kLines = 10;

// Sets the global year and working date by hand once the company is open. The working date, 16
// December 2024, lies within that year and is the date the bare insert writes.
void openSeason()
{
    bench::openGeneratedCompany(QStringLiteral("season"), bench::season::fill);
    datFinYearStart = QDate(2024, 4, 1);
    datFinYearEnd = QDate(2025, 3, 31);
    datWorkingDate = QDate(2024, 12, 16);
    bench::logInBenchUser(bench::entryRights());
    InstallBalanceRefresh();
    CreateBuffers(QStringLiteral("All"));
}

// Nine debits to parties against one credit to Cash.
QStringList lines(int run)
{
    QStringList out;
    // Takes nine parties from run * 20 on: run 2 gives 40 to 48, so no two runs share a party. Run
    // 89 reaches up to 1,788, within the 2,000 ledgers.
    for (int i = 0; i < kLines - 1; ++i)
        out << bench::season::party(run * 20 + i);
    return out;
}

// Goes from 100 to 184 in steps of 10.5 for i = 0 to 8, together 1278. Halves are exact in a
// double, so the summed credit equals the debits without rounding.
double amountOf(int i) { return 100 + i * 10.5; }

}

TEJORA_BENCH(general_voucher_save, "general-voucher-save",
    "save a 10-line general voucher through its window and show it again on 2,000 ledgers and 100,000 vouchers")
{
    ui::TestScript script;
    openSeason();
    db::Connection& cn = objADO->CmnConection();
    // bareCn refers to what copy points at, so copy has to stay in scope until the comparison has
    // finished.
    const auto copy = bench::openCopyOfCompany();
    db::Connection& bareCn = *copy;
    const auto reference = [&](bench::Run& bare) {
        const int run = bare.index;
        // Serves as both voucher ID and voucher number, and differs from run to run so that the
        // inserts do not collide.
        const qint64 id = 900000 + run;
        bare.time([&] {
            bareCn.beginTrans();
            // The display text spells out nine Dr and one Cr by hand, so it has to follow kLines
            // if that changes.
            bareCn.execute(
                QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, "
                               "datVoucherDate, strNaration, strSaleTransactionID, strVoucherDisplay) VALUES "
                               "(?, ?, 'Journal', '2024-12-16', 'Bench', '-1', 'Dr,Dr,Dr,Dr,Dr,Dr,Dr,Dr,Dr,Cr')"),
                { id, id });
            const QStringList parties = lines(run);
            for (int i = 0; i < parties.size(); ++i)
                bareCn.execute(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, "
                                              "strCrSideLgrID, numCrAmount, strPair) VALUES (?, ?, ?, 'Cash', ?, ?)"),
                    { id, parties[i], amountOf(i), amountOf(i), QStringLiteral("<%1><Cash>").arg(parties[i]) });
            bareCn.commitTrans();
        });
    };

    int rc = 0;
    {
        // One window serves all the runs; cmdClear_Click at the end of a run readies it for the
        // next.
        frmAc_Voucher form;
        bench::showForm(form, 1000, 640);
        const auto ours = [&](bench::Run& own) {
            const int run = own.index;
            QStringList faults;
            form.strVoucherTypeID->setText(QStringLiteral("Journal"));
            form.numVoucherNo->setText(QString::number(500000 + run)); // past the season's numbers
            const QStringList parties = lines(run);
            FlexGrid* g = form.fGrid;
            // Party i goes to grid row i + 1, below a single header row, so the credit to Cash
            // lands in row kLines, the last one.
            g->setRows(g->fixedRows() + kLines);
            double total = 0;
            for (int i = 0; i < parties.size(); ++i) {
                g->setTextMatrix(i + 1, 0, QStringLiteral("Dr"));
                g->setTextMatrix(i + 1, 1, parties[i]);
                g->setTextMatrix(i + 1, 3, vb::cstr(amountOf(i)));
                total += amountOf(i);
            }
            g->setTextMatrix(kLines, 0, QStringLiteral("Cr"));
            g->setTextMatrix(kLines, 1, QStringLiteral("Cash"));
            g->setTextMatrix(kLines, 4, vb::cstr(total));
            // Read before the save and outside the timing; the same ID then loads the voucher back
            // and counts its pairs.
            const qint64 id = qint64(vb::val(form.numVoucherID->text()));
            own.time([&] {
                form.cmdSave_Click();
                form.FindKeyFieldOfMaster(id);
            });
            // Stored whole and shown again as typed: anything else fails the scenario.
            if (!script.shown().isEmpty())
                for (const auto& s : script.shown())
                    faults << s.text;
            const int stored
                = cn.scalar(QStringLiteral("SELECT count(*) FROM Ac_Entries_Ac WHERE numVoucherID = ?"), { id })
                      .toInt();
            // Ten grid lines are stored as nine rows, because each debit is paired with its share
            // of the one Cash credit.
            if (stored != kLines - 1)
                faults << QStringLiteral("voucher %1: %2 pairs stored").arg(id).arg(stored);
            if (g->rows() != g->fixedRows() + kLines || g->textMatrix(1, 1) != parties[0]
                || g->textMatrix(kLines, 1) != QStringLiteral("Cash"))
                faults << QStringLiteral("voucher %1 shown differently").arg(id);
            own.fail(faults);
            // Drops this run's messages, which would otherwise be reported as faults of the next
            // run.
            script.clearRecords();
            form.cmdClear_Click();
        };
        std::printf("general-voucher-save: target under 60 ms and ratio under 5\n");
        // Each run debits its own twenty parties, as far as the season's parties go.
        rc = bench::compare(QStringLiteral("general-voucher-save"), ours, reference, {}, { .maxRuns = 90 });
    }
    return rc;
}

TEJORA_BENCH(general_voucher_open, "general-voucher-open",
    "open the general voucher window on 2,000 ledgers and 100,000 vouchers, against the bare statements of its lists")
{
    ui::TestScript script;
    openSeason();
    // The file name is appended without a separator, so DBPath has to end in one.
    const QString file = objADO->DBPath + QStringLiteral("Data.mdb");
    QList<int> bareRows;
    const auto reference = [&](bench::Run& run) {
        run.time([&] {
            // Emptied in each run so that the counts keep their positions: the check reads the
            // ledgers at 0 and the voucher types at 1, which ties it to the order of listQueries.
            bareRows.clear();
            for (const QString& sql : frmAc_Voucher::listQueries())
                bareRows << bench::stepBareQuery(file, db::QueryCatalog::expand(sql).sql, {});
        });
    };
    const auto ours = [&](bench::Run& run) {
        // Declared outside the timed block because the window is destroyed at the end of that
        // block; its construction and destruction both fall within the time.
        QList<int> rows;
        run.time([&] {
            frmAc_Voucher form;
            form.show();
            form.Form_Activate();
            // Lets the events queued by show run, painting among them, before the clock stops.
            QApplication::processEvents();
            // The ledgers and the voucher types listed as the bare statements read them.
            rows = { form.pikroParticulars->rows(), form.strVoucherTypeID->rows() };
        });
        // Counts of further lists are left out by mid(0, 2). The bare run has to come first, as an
        // empty bareRows would fail here.
        if (rows != bareRows.mid(0, 2))
            run.fail(QStringLiteral("%1 ledger and %2 type rows listed, %3 and %4 read bare")
                         .arg(rows[0])
                         .arg(rows[1])
                         .arg(bareRows.value(0))
                         .arg(bareRows.value(1)));
    };
    std::printf("general-voucher-open: target under 100 ms\n");
    return bench::compare(QStringLiteral("general-voucher-open"), ours, reference);
}

// vehicle-save: a vehicle with 40 rates modified through the vehicle master and shown again, in a
// company of 500 vehicles and 20,000 rate rows, against the bare delete, inserts and select of the
// same rates in one transaction. Target: under 40 ms, at most 5 times the bare statements.
#include "bench/Bench.h"
#include "bench/BenchCompany.h"

#include "core/DetailGrid.h"
#include "core/SaveLock.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "masters/frmVehicleMaster.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"

#include "controls/nedo/Nedo.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <cstdio>

namespace {

// Times a vehicle's 40 rates being replaced through the master form and by plain statements, both
// on one generated company. The two sides work on separate ranges of vehicles, and each replaces
// 40 rows with 40, so the total number of rate rows stays fixed and can be checked after a save.
// Afterwards the save lock is timed by itself, and the medians are held against the target. The
// form and the statements share the connection of the global objADO, which is therefore released
// last.
constexpr int kVehicles = 500;
// Must not be less than kRates: the 40 rates of a vehicle then name 40 different locations.
// Vehicle 30 takes locations 30 to 49 and then 0 to 19.
constexpr int kLocations = 50;
constexpr int kRates = 40;

// Padded to three digits, so 7 gives "HR 007". The same call builds the number stored and the
// number searched for.
QString vehicle(int v) { return QStringLiteral("HR %1").arg(v, 3, 10, QLatin1Char('0')); }
QString location(int l) { return QStringLiteral("Location %1").arg(l, 2, 10, QLatin1Char('0')); }

// Everything is inserted in one transaction, which spares a commit for each of the 20,000 rate
// rows. The bench user is logged in once the data is committed.
void makeCompany(const QString& folder)
{
    db::Connection& cn = bench::openEmptyCompany(folder);
    cn.beginTrans();
    cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) VALUES "
                              "('Ram Kumar', 'Ramu', 'Driver')"));
    for (int l = 0; l < kLocations; ++l)
        cn.execute(QStringLiteral("INSERT INTO Mitti_Location (strLocationName) VALUES (?)"), { location(l) });
    for (int v = 0; v < kVehicles; ++v) {
        cn.execute(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strType, strDriverName) VALUES (?, "
                                  "'Truck', 'Ram Kumar')"),
            { vehicle(v) });
        // The carrier rates start at 100 to 139, while the bench writes 200 to 239, so a save that
        // stored nothing cannot pass for a good one.
        for (int r = 0; r < kRates; ++r)
            cn.execute(QStringLiteral("INSERT INTO Mitti_Charges_Details VALUES (?, ?, ?, ?)"),
                { vehicle(v), location((v + r) % kLocations), 100.0 + r, 20.0 + v % 7 });
    }
    cn.commitTrans();

    bench::logInBenchUser(bench::entryRights());
}

}

TEJORA_BENCH(vehicle_save, "vehicle-save", "modify a vehicle with 40 rates through its master and show it again")
{
    ui::TestScript script;
    makeCompany(bench::scratchDir() + QStringLiteral("/vehicle-save"));
    db::Connection& cn = objADO->CmnConection();
    // Reference: the rates replaced and read back by bare statements in one transaction.
    const auto reference = [&](bench::Run& run) {
        const int i = run.index;
        // An index from 0 to 99 gives vehicles 400 to 499, the last hundred of the company, which
        // is why the runs are capped at 100.
        const QString number = vehicle(400 + i);
        run.time([&] {
            cn.beginTrans();
            cn.execute(QStringLiteral("UPDATE VehicleMaster SET strRemarks = ? WHERE strVehicleNo = ?"),
                { QStringLiteral("run %1").arg(i), number });
            // The old rates go first; without this the read below would find 80 rows instead of
            // 40.
            cn.execute(QStringLiteral("DELETE FROM Mitti_Charges_Details WHERE strVehicleNo = ?"), { number });
            for (int r = 0; r < kRates; ++r)
                cn.execute(QStringLiteral("INSERT INTO Mitti_Charges_Details VALUES (?, ?, ?, ?)"),
                    { number, location(r), 200.0 + r, 30.0 });
            cn.commitTrans();
            // Read after the commit but inside the timed part, as the form's side also shows the
            // vehicle again within its time.
            const auto rows = cn.rows(QStringLiteral("SELECT strLocationName, numCarrierRate, numLoadingRate FROM "
                                                     "Mitti_Charges_Details WHERE strVehicleNo = ?"),
                { number });
            if (rows.size() != kRates)
                run.fail(QStringLiteral("reference read %1 rates").arg(rows.size()));
        });
    };

    int rc = 0;
    {
        // The form lives in a block of its own so that it is destroyed before the user record and
        // objADO are released at the end.
        frmVehicleMaster form;
        bench::showForm(form, 800, 700);
        const auto ours = [&](bench::Run& run) {
            const int i = run.index;
            const QString number = vehicle(100 + i);
            form.FindKeyFieldOfMaster(number);
            // The button is pressed twice: here, untimed, before the fields are changed, and again
            // in the timed part to save them.
            form.cmdModify_Click();
            form.strRemarks->setText(QStringLiteral("Run %1").arg(i));
            FlexGrid* g = form.rates->grid();
            // The fixed rows are headings and come on top of the 40 rates, so rate r sits at
            // fixedRows() + r here and in the checks.
            g->setRows(g->fixedRows() + kRates);
            for (int r = 0; r < kRates; ++r) {
                g->setTextMatrix(g->fixedRows() + r, 0, location(r));
                g->setTextMatrix(g->fixedRows() + r, 1, QString::number(200 + r));
                g->setTextMatrix(g->fixedRows() + r, 2, QStringLiteral("30"));
            }
            run.time([&] {
                form.cmdModify_Click();
                form.FindKeyFieldOfMaster(number);
            });
            QStringList faults;
            if (!script.shown().isEmpty())
                faults << QStringLiteral("message: ") + script.shown().first().text;
            // The last rate was typed as 239 and must be shown as 239.00, which tells a grid shown
            // again from one still holding the typed text.
            if (form.strVehicleNo->text() != number || g->rows() != g->fixedRows() + kRates
                || g->textMatrix(g->fixedRows() + kRates - 1, 1) != QStringLiteral("%1.00").arg(200 + kRates - 1))
                faults << QStringLiteral("vehicle %1 shown differently").arg(number);
            const auto stored = cn.rows(QStringLiteral("SELECT count(*), sum(numCarrierRate), (SELECT strRemarks FROM "
                                                       "VehicleMaster WHERE strVehicleNo = ?) FROM "
                                                       "Mitti_Charges_Details WHERE strVehicleNo = ?"),
                { number, number });
            // The carrier rates 200 to 239 add up to 8000 + 780 = 8780, against 4780 before the
            // save. Whole numbers are exact in a double, so a plain comparison will do. value()
            // gives an empty value where a row is lacking, so an empty result becomes a fault and
            // not a crash.
            if (stored.value(0).value(0).toInt() != kRates
                || stored.value(0).value(1).toDouble() != 200.0 * kRates + kRates * (kRates - 1) / 2.0
                || stored.value(0).value(2).toString() != QStringLiteral("Run %1").arg(i))
                faults << QStringLiteral("vehicle %1 stored differently").arg(number);
            // Both sides put back as many rows as they delete, so the count must still be 500 x 40
            // = 20,000 whatever runs came before.
            if (cn.scalar(QStringLiteral("SELECT count(*) FROM Mitti_Charges_Details")).toInt() != kVehicles * kRates)
                faults << QStringLiteral("rate rows of other vehicles touched");
            run.fail(faults);
            form.cmdClear_Click();
        };
        // The form modifies vehicles from the 100th, the bare statements from the 400th.
        rc = bench::compare(QStringLiteral("vehicle-save"), ours, reference, {}, { .maxRuns = 100 });
    }
    // What the save lock alone adds: its rows taken and freed inside the save's own transaction.
    QList<double> lockTimes;
    // Seven is odd, so the median is one of the measured times.
    for (int i = 0; i < 7; ++i) {
        SaveLock lock(QStringLiteral("frmVehicleMaster"));
        // The transaction is begun and committed outside the timing, leaving only the take and the
        // release in the figure. The lock is told of the commit once it has happened, since the
        // release becomes final with it.
        cn.beginTrans();
        lockTimes << bench::timeMs([&] {
            lock.tryTake();
            lock.freeInTransaction();
        });
        cn.commitTrans();
        lock.freedByCommit();
    }
    std::fprintf(
        stdout, "vehicle-save: of which the save lock's take and release: %.1f ms\n", bench::median(lockTimes));
    rstCurrentUser.reset();
    // cn refers to this object's connection, so nothing may use it from here on.
    objADO.reset();
    const auto [ours, bare] = bench::lastMedians();
    // Both limits must hold: 30 ms against a bare 5 ms is under 40 but over 25, and misses. The
    // verdict is only printed; the return code stays that of the comparison.
    const bool onTarget = rc == 0 && ours < 40.0 && ours <= 5 * bare;
    std::fprintf(stdout, "vehicle-save: target < 40 ms and ratio <= 5: %s\n", onTarget ? "met" : "MISSED");
    return rc;
}

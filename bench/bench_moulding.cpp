// moulding-save: a 150-line moulding voucher saved through its form and shown again, against
// bare inserts of the same header and lines in one transaction.
// moulding-open: the moulding voucher form opened on a season of 30,000 vouchers.
#include "bench/Bench.h"
#include "bench/BenchCompany.h"

#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/TestScript.h"
#include "production/frmRecordPathai.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <cstdio>

namespace {

// Serves both as the number of pathers in the company and as the number of lines in the saved
// voucher, so each line names a different pather, from Pather 000 to Pather 149.
constexpr int kPathers = 150;

// A company with the moulding location and pathers, objADO pointed at it, a user with the rights.
void makeCompany(const QString& folder)
{
    // The company's rows go in through one transaction. The working globals are set after the
    // commit, and the user is logged in last, on the finished company.
    db::Connection& cn = bench::openEmptyCompany(folder);
    cn.beginTrans();
    cn.execute(QStringLiteral("INSERT INTO Ac_FinancialYear (datStartDate, datEndDate, CurrentYear) VALUES (?, ?, 1)"),
        { QDate(2026, 4, 1), QDate(2027, 3, 31) });
    cn.execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Bhatta Road', "
                              "'Pather')"));
    // The padded name must be built the same way here, in fillLines and in insertVoucherDirectly,
    // or the voucher lines would name ledgers that do not exist. The agents repeat after twelve,
    // so pather 13 belongs to Agent 1.
    for (int p = 0; p < kPathers; ++p)
        cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                  "strContracterName, numBrikP_Rate, numBrikP_RatePerItems, numTileP_Rate, "
                                  "numTileP_RatePerItems) VALUES (?, 'Pather', ?, 250, 1000, 300, 1000)"),
            { QStringLiteral("Pather %1").arg(p, 3, 10, QLatin1Char('0')), QStringLiteral("Agent %1").arg(p % 12) });
    cn.commitTrans();
    // The same start and end as the Ac_FinancialYear row above; change them together. The working
    // date lies inside that year.
    datFinYearStart = QDate(2026, 4, 1);
    datFinYearEnd = QDate(2027, 3, 31);
    datWorkingDate = QDate(2026, 12, 16);

    bench::logInBenchUser(bench::entryRights());
}

// Types one line per pather straight into the grid. Row 0 is the heading, so pather p stands in
// row p + 1: p = 4 gives row 5 with Pather 004, 1004 bricks, 10 tiles and Agent 4. The three cells
// after the rates stay empty, and the caller runs DoCalculations once the lines are in.
void fillLines(frmRecordPathai& form)
{
    FlexGrid* g = form.fGrid_DSFOE;
    g->setRows(kPathers + 1);
    for (int p = 0; p < kPathers; ++p) {
        const int r = p + 1;
        const QStringList cells { QString::number(r), QStringLiteral("Pather %1").arg(p, 3, 10, QLatin1Char('0')),
            QString::number(1000 + p), QString::number(p % 3 * 10), QStringLiteral("250"), QStringLiteral("1000"),
            QStringLiteral("300"), QStringLiteral("1000"), QString(), QString(), QString(), QStringLiteral("NA"),
            QString(), QString(), QStringLiteral("Agent %1").arg(p % 12) };
        for (int c = 0; c < cells.size(); ++c)
            g->setTextMatrix(r, c, cells[c]);
    }
}

// Writes one header and its lines without opening a transaction, so the caller must begin and
// commit one. The lines take their pathers from number 0 upwards; more than kPathers lines would
// name pathers that makeCompany did not create.
void insertVoucherDirectly(db::Connection& cn, int number, const QDate& date, int lines)
{
    cn.execute(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName, numTotalBriks, "
                              "numTotalTiles, numTotalItems, strRemarks) VALUES (?, ?, 'Bhatta Road', ?, ?, ?, NULL)"),
        { number, date, 1000.0 * lines, 10.0 * lines, 1010.0 * lines });
    for (int p = 0; p < lines; ++p)
        cn.execute(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalBriksMoulded, "
                                  "numTotalTilesMoulded, numBrikP_Rate, numBrikP_RatePerItems, numTileP_Rate, "
                                  "numTileP_RatePerItems, numBrikPAmount, numTilePAmount, numTotalPAmount, strRemarks, "
                                  "strAgentName) VALUES (?, ?, ?, ?, ?, 250, 1000, 300, 1000, ?, ?, ?, NULL, ?)"),
            { number, p + 1, QStringLiteral("Pather %1").arg(p, 3, 10, QLatin1Char('0')), 1000 + p, 10, 250.0, 3.0,
                253.0, QStringLiteral("Agent %1").arg(p % 12) });
}

}

TEJORA_BENCH(moulding_save, "moulding-save", "save a 150-line moulding voucher through its form and show it again")
{
    ui::TestScript script; // no message box may wait for a click
    makeCompany(bench::scratchDir() + QStringLiteral("/moulding-save"));
    db::Connection& cn = objADO->CmnConection();

    // The two sides take turns, so each writes into tables of the same size.
    // Reference: the same voucher as bare inserts in one transaction.
    const auto reference = [&](bench::Run& run) {
        run.time([&] {
            cn.beginTrans();
            // Steps by two to leave a free number for the form: run 0 writes 900 and the form
            // takes 901, run 1 writes 902 and the form takes 903.
            insertVoucherDirectly(cn, 900 + 2 * run.index, QDate(2026, 12, 15), kPathers);
            cn.commitTrans();
        });
    };
    // Declared outside the block so that the result outlives the form. The form is destroyed at
    // the closing brace, before objADO is released below.
    int rc = 0;
    {
        frmRecordPathai form;
        bench::showForm(form, 900, 640);
        const auto ours = [&](bench::Run& run) {
            form.cmdClear_Click(); // proposes the number after the reference's
            form.strLocationName->setText(QStringLiteral("Bhatta Road"));
            fillLines(form);
            // Run by hand after the lines are typed and before the clock starts, so that the timed
            // span covers only the save and showing the voucher again.
            form.GI->DoCalculations();
            // Read before the save, because the voucher has to be found again under this number
            // whatever the form shows once it has saved.
            const int number = int(vb::val(form.numID->text()));
            run.time([&] {
                form.cmdSave_Click();
                form.FindKeyFieldOfMaster(number);
            });
            // The voucher is stored whole and shown again as typed: anything else fails the scenario.
            QStringList faults;
            // The row count is tested first, so the last line is read only when the grid has it.
            // That line must show Pather 149 with 1149 bricks.
            if (form.fGrid_DSFOE->rows() != kPathers + 1)
                faults << QStringLiteral("shown lines: %1").arg(form.fGrid_DSFOE->rows() - 1);
            else if (form.numID->text() != QString::number(number)
                || form.fGrid_DSFOE->textMatrix(kPathers, 1) != QStringLiteral("Pather %1").arg(kPathers - 1)
                || form.fGrid_DSFOE->textMatrix(kPathers, 2) != QString::number(1000 + kPathers - 1))
                faults << QStringLiteral("shown voucher %1 differs").arg(form.numID->text());
            // One row with four values: line count, sum of bricks, sum of serial numbers and the
            // header's total. The number is bound twice, for the header and for the lines.
            const auto stored = cn.rows(QStringLiteral("SELECT count(*), sum(numTotalBriksMoulded), sum(numSrNo), "
                                                       "(SELECT numTotalBriks FROM Pathai_Master WHERE numID = ?) FROM "
                                                       "PathaiDetails WHERE numID = ?"),
                { number, number });
            // Line p holds 1000 + p bricks, so 150 lines make 150000 + 11175 = 161175. The lines
            // and the header must both give this sum, and the serial numbers 1 to 150 must add up
            // to 11325, which shows up a lost or repeated line.
            const double briks = 1000.0 * kPathers + kPathers * (kPathers - 1) / 2.0;
            if (stored.value(0).value(0).toInt() != kPathers || stored.value(0).value(1).toDouble() != briks
                || stored.value(0).value(2).toInt() != kPathers * (kPathers + 1) / 2
                || stored.value(0).value(3).toDouble() != briks)
                faults << QStringLiteral("stored voucher %1 differs").arg(number);
            if (!script.shown().isEmpty())
                faults << QStringLiteral("message: ") + script.shown().first().text;
            // Called on every run, with an empty list when nothing was wrong.
            run.fail(faults);
            form.cmdClear_Click();
        };
        rc = bench::compare(QStringLiteral("moulding-save"), ours, reference);
    }
    // These globals outlive the scenario. The user recordset is dropped before objADO, whose
    // connection this bench worked through.
    rstCurrentUser.reset();
    objADO.reset();
    return rc;
}

TEJORA_BENCH(moulding_open, "moulding-open", "open the moulding voucher form on a season of 30,000 vouchers")
{
    ui::TestScript script;
    makeCompany(bench::scratchDir() + QStringLiteral("/moulding-open"));
    db::Connection& cn = objADO->CmnConection();
    constexpr int vouchers = 30000;
    cn.beginTrans();
    // The dates go round 360 days of the year: voucher 1 falls on 2 April 2026, voucher 359 on 26
    // March 2027 and voucher 360 on 1 April 2026 again. With 10 lines each this makes 300,000
    // detail rows, all in one transaction so that the rows are not committed one by one.
    for (int v = 1; v <= vouchers; ++v)
        insertVoucherDirectly(cn, v, QDate(2026, 4, 1).addDays(v % 360), 10);
    cn.commitTrans();

    // Reference: reading the season's headers into a recordset, as the form's first step.
    const auto reference = [&](bench::Run& run) {
        // The count is carried out of the timed span and checked afterwards. The recordset is
        // local to the span, so releasing it is timed as well.
        int headers = 0;
        run.time([&] {
            auto rst = objADO->MakeRecordSet(QStringLiteral("Select * from Pathai_Master order by numID"),
                clsADO::CursorType::Keyset, clsADO::LockType::Optimistic, db::Command::Text,
                clsADO::CursorLocation::Client);
            headers = rst->recordCount();
        });
        if (headers != vouchers)
            run.fail(QStringLiteral("headers: %1").arg(headers));
    };
    const auto ours = [&](bench::Run& run) {
        QString proposed;
        // Building, showing, activating and destroying the form are all timed. processEvents
        // handles the events that are waiting, so the work that show() leaves to the event loop is
        // counted too. The proposed number is copied out before the form goes.
        run.time([&] {
            frmRecordPathai form;
            form.show();
            form.Form_Activate();
            QApplication::processEvents();
            proposed = form.numID->text();
        });
        // Nothing is saved in this scenario, so each run must propose 30001.
        if (proposed != QString::number(vouchers + 1))
            run.fail(QStringLiteral("proposed: %1").arg(proposed));
    };
    const int rc = bench::compare(QStringLiteral("moulding-open"), ours, reference);
    rstCurrentUser.reset();
    objADO.reset();
    return rc;
}

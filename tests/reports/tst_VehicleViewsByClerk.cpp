// The vehicle profit views as a clerk with the right to view reports meets them on the season
// company: opened by their menu items in the real main window, the dates typed, OK pressed, then
// keys sent to the focused widget from the grid.
//
// September 2024 (season/Vehicles.h): PB10 1234 received 3000 for hire and paid 1000 for diesel;
// PB10 5678's repair of 500 is a debit to an expense ledger.

#include "ReportClerkSteps.h"
#include "ReportsFixture.h"

#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportFilterCondition.h"
#include "core/ReportView.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/GridTexts.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <cmath>
#include <tuple>

using clerksteps::focusName;
using clerksteps::key;
using reportsteps::click;

class tst_VehicleViewsByClerk : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    ReportView* open(const QString& command) { return reportsteps::openByMenu(*main, command); }
    // The summary for September, its dates typed from the box the opening focuses.
    ReportView* septemberSummary()
    {
        ReportView* view = open(QStringLiteral("mnuVehclwisePlSummary"));
        if (!view || focusName() != QLatin1String("datStartDate"))
            return nullptr;
        testsupport::typeInto(view->datStartDate, QStringLiteral("01-09-2024"));
        testsupport::typeInto(view->datEndDate, QStringLiteral("05-09-2024"));
        click(view->cmdOK);
        return view;
    }

    // The tractor's (nick name TR) statement for September, the vehicle chosen and the dates
    // typed.
    ReportView* septemberStatement()
    {
        ReportView* view = open(QStringLiteral("mnuVehicleWisePLDetail"));
        if (!view || focusName() != QLatin1String("strVehicle"))
            return nullptr;
        testsupport::choose(view->frameFilter->findChild<QWidget*>(QStringLiteral("strVehicle")), QStringLiteral("TR"));
        testsupport::typeInto(view->datStartDate, QStringLiteral("01-09-2024"));
        testsupport::typeInto(view->datEndDate, QStringLiteral("05-09-2024"));
        click(view->cmdOK);
        return script->shown().isEmpty() ? view : nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(reportsteps::startSeasonForReportClerk(fx, main, script));
    }
    void cleanup()
    {
        testsupport::unloadForms(true);
        script->clearRecords();
    }
    void cleanupTestCase()
    {
        reportsteps::finishReportClerk(fx, main, script);
    }

    // From the grid: Enter on the separator and on the "Total" row opens nothing; on a vehicle's
    // row it opens that vehicle's statement for the same dates; Esc asks before closing.
    void profitSummaryFromTheGrid()
    {
        ReportView* view = septemberSummary();
        QVERIFY(view);
        QCOMPARE(
            view->windowTitle(), QStringLiteral("Vehicle Wise Profit and Loss Summary From 01-09-2024 To 05-09-2024"));
        QVERIFY(view->frameFilter->isHidden());
        QVERIFY(view->chkAutoRefresh->isVisible() && view->chkAutoRefresh->isChecked());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 5); // header, two vehicles, separator, Total
        QCOMPARE(g->row(), 1);
        for (int r = 2; r <= 4; ++r) {
            key(Qt::Key_Down);
            QCOMPARE(g->row(), r);
            if (r == 2)
                continue;
            key(Qt::Key_Return);
            QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmViewVehicleWisePLDetail")));
        }
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        QCOMPARE(g->row(), 2);
        key(Qt::Key_Return);
        auto* detail = qobject_cast<ReportView*>(ui::FormRegistry::find(QStringLiteral("frmViewVehicleWisePLDetail")));
        QVERIFY(detail && detail->isVisible());
        QCOMPARE(detail->windowTitle(),
            QStringLiteral("Profit or Loss Detail of Vehicle No. PB10 5678 From 01-09-2024 To 05-09-2024"));
        QVERIFY(script->shown().isEmpty());
        ui::FormRegistry::unload(detail);
        testsupport::settle();

        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->parentWidget()));
        g->setFocus();
        testsupport::settle();
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QVERIFY(ui::FormRegistry::isLoaded(QStringLiteral("frmViewVehicleWisePLSmry")));
    }

    // Widths a clerk leaves are kept by the closing and shown at the next opening; a resize
    // while the view stays open gives back the widths read at its load. The landscape tick is
    // not kept: each opening starts without it.
    void profitSummaryKeepsItsWidthsNotItsLandscape()
    {
        ReportView* view = septemberSummary();
        QVERIFY(view);
        view->fGrid->setColWidth(0, 3000);
        click(view->chkOrientation);
        QVERIFY(view->chkOrientation->isChecked());
        click(view->cmdReturn);
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmViewVehicleWisePLSmry")));

        view = septemberSummary();
        QVERIFY(view);
        QVERIFY(!view->chkOrientation->isChecked());
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->colWidth(0), 3000);
        g->setColWidth(0, 4000);
        QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget());
        QVERIFY(sub);
        sub->resize(sub->size() - QSize(100, 50));
        testsupport::settle();
        QCOMPARE(g->colWidth(0), 3000);
        click(view->cmdReturn);
        SaveOption(QStringLiteral("ColSet_frmViewVehicleWisePLSmry"), QString());
    }

    // The text page by Preview and the choice 2, with the paper options 80 by 70 and margins
    // left 2 and right 1: at the widths the view gives without a setting the columns take 37,
    // 11, 10 and 15 characters (59, 18, 16 and 23 in landscape), cut by "|"; the amounts show
    // two decimals and a blank for nothing.
    void profitSummaryTextPage_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("portrait") << false << QList<int> { 37, 11, 10, 15 };
        QTest::newRow("landscape") << true << QList<int> { 59, 18, 16, 23 };
    }
    void profitSummaryTextPage()
    {
        QFETCH(bool, landscape);
        QFETCH(QList<int>, widths);
        const auto kept = std::make_tuple(intPrnPaperWidth, intPrnPaperLength, intPrnLeftMargin, intPrnRightMargin,
            intPrnTopMargin, intPrnBottomMargin);
        intPrnPaperWidth = 80;
        intPrnPaperLength = 70;
        intPrnLeftMargin = 2;
        intPrnRightMargin = 1;
        intPrnTopMargin = 5;
        intPrnBottomMargin = 5;
        ReportView* view = septemberSummary();
        QVERIFY(view);
        if (landscape)
            click(view->chkOrientation);
        script->answerInput(QStringLiteral("2"));
        click(view->cmdPreview);
        std::tie(intPrnPaperWidth, intPrnPaperLength, intPrnLeftMargin, intPrnRightMargin, intPrnTopMargin,
            intPrnBottomMargin)
            = kept;
        QCOMPARE(script->inputs().size(), 1);
        QCOMPARE(script->inputs().first().title, QStringLiteral("Print Settings"));

        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        int row = -1;
        for (int k = 0; k < lines.size(); ++k)
            if (lines.at(k).contains("PB10 5678"))
                row = k;
        QVERIFY(row > 0);
        const QList<QByteArray> cells = lines.at(row).mid(2).split('|');
        QCOMPARE(cells.size(), 4);
        for (int c = 0; c < 4; ++c)
            QCOMPARE(cells.at(c).chopped(c == 3 ? 1 : 0).size(), widths.at(c));
        QCOMPARE(cells.at(0).trimmed(), QByteArray("PB10 5678"));
        QCOMPARE(cells.at(1).trimmed(), QByteArray());
        QCOMPARE(cells.at(2).trimmed(), QByteArray("500.00"));
        QCOMPARE(cells.at(3).trimmed(), QByteArray("-500.00"));
        QVERIFY(cells.at(3).trimmed().size() < cells.at(3).size() - 1); // right-aligned
        QVERIFY(cells.at(3).chopped(1).endsWith("-500.00"));
    }

    // The statement shows a zero amount as one blank: the payment's income, the receipt's
    // expense.
    void statementZeroShowsOneBlank()
    {
        SaveOption(QStringLiteral("ColSet_frmViewVehicleWisePLDetail"), QString());
        ReportView* view = septemberStatement();
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->textMatrix(1, 2), QStringLiteral("Payment "));
        QCOMPARE(g->textMatrix(1, 4), QStringLiteral(" "));
        QCOMPARE(g->textMatrix(1, 5), QStringLiteral("1000.00"));
        QCOMPARE(g->textMatrix(2, 2), QStringLiteral("Receipts "));
        QCOMPARE(g->textMatrix(2, 4), QStringLiteral("3000.00"));
        QCOMPARE(g->textMatrix(2, 5), QStringLiteral(" "));
    }

    // The statement's text page at the widths the view gives without a setting (80 by 70, left
    // margin 2, right 1: 77 characters; landscape 124, 121): each column its share of the given
    // widths, though the screen widened the date column for its dates, and the dates whole.
    // On the 1024x768 screen the grid is some 900 px wide, the date column's 16.5 of 271 parts
    // some 55 px (48 for the text), narrower than "02/09/2024" (64 px in the design's 10 point
    // face: eight digits of 7, two strokes of 4), so the screen widens it.
    // The given widths are 16.5, 19, 28, 102, 25.5, 28.5 and 38.5 parts, 258 in all; a column
    // takes its parts / 258 x 77 - 1, rounded: 3.92 -> 4, 4.67 -> 5, 7.36 -> 7, 29.44 -> 29,
    // 6.61 -> 7, 7.51 -> 8, 10.49 -> 10; the date column then as wide as "02/09/2024" (10). In
    // landscape x 121: 6.74 -> 7 (10 for the dates), 7.91 -> 8, 12.13 -> 12, 46.84 -> 47,
    // 10.96 -> 11, 12.37 -> 12, 17.06 -> 17. The amounts take "1000.00" and "-1000.00" whole.
    void statementTextPage_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("portrait") << false << QList<int> { 10, 5, 7, 29, 7, 8, 10 };
        QTest::newRow("landscape") << true << QList<int> { 10, 8, 12, 47, 11, 12, 17 };
    }
    void statementTextPage()
    {
        QFETCH(bool, landscape);
        QFETCH(QList<int>, widths);
        SaveOption(QStringLiteral("ColSet_frmViewVehicleWisePLDetail"), QString());
        const auto kept = std::make_tuple(intPrnPaperWidth, intPrnPaperLength, intPrnLeftMargin, intPrnRightMargin,
            intPrnTopMargin, intPrnBottomMargin);
        auto restore = qScopeGuard([&] {
            std::tie(intPrnPaperWidth, intPrnPaperLength, intPrnLeftMargin, intPrnRightMargin, intPrnTopMargin,
                intPrnBottomMargin)
                = kept;
        });
        intPrnPaperWidth = 80;
        intPrnPaperLength = 70;
        intPrnLeftMargin = 2;
        intPrnRightMargin = 1;
        intPrnTopMargin = 5;
        intPrnBottomMargin = 5;
        main->resize(1024, 768);
        testsupport::settle();
        const auto wide = qScopeGuard([this] {
            testsupport::unloadForms(true);
            main->resize(1366, 768);
            testsupport::settle();
        });
        ReportView* view = septemberStatement();
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        QVERIFY(g->colWidth(0) > g->colWidthAsGiven(0)); // the dates widen their column on screen
        if (landscape)
            click(view->chkOrientation);
        script->answerInput(QStringLiteral("2"));
        click(view->cmdPreview);

        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QList<QByteArray> payment, total;
        for (const QByteArray& line : lines) {
            const QList<QByteArray> cells = line.mid(2).split('|');
            if (cells.size() == 7 && cells.at(2).trimmed() == "Payment")
                payment = cells;
            if (cells.size() == 7 && cells.at(0).trimmed() == "Total")
                total = cells;
        }
        QCOMPARE(payment.size(), 7);
        QCOMPARE(total.size(), 7);
        QList<int> got;
        for (int c = 0; c < 7; ++c)
            got << int(payment.at(c).chopped(c == 6 ? 1 : 0).size());
        QCOMPARE(got, widths);
        QCOMPARE(payment.at(0), QByteArray("02/09/2024"));
        QCOMPARE(payment.at(4).trimmed(), QByteArray());
        QCOMPARE(payment.at(5).trimmed(), QByteArray("1000.00"));
        QCOMPARE(payment.at(6).trimmed(), QByteArray("-1000.00"));
        QCOMPARE(total.at(4).trimmed(), QByteArray("3000.00"));
        QCOMPARE(total.at(5).trimmed(), QByteArray("1000.00"));
        QCOMPARE(total.at(6).trimmed(), QByteArray("2000.00"));
    }

    // The transport register of April and May (the two loads of 300 ft of voucher 1): a click on
    // the first load and a Ctrl+click on the second total their feet in "Material Feet"; the
    // text page writes the voucher number and the feet with two decimals.
    void transportRegisterRangeAndTextPage()
    {
        ReportView* view = open(QStringLiteral("mnuMitti_Transaction"));
        QVERIFY(view);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        testsupport::typeInto(view->datStartDate, QStringLiteral("01-04-2024"));
        testsupport::typeInto(view->datEndDate, QStringLiteral("31-05-2024"));
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 2 + 2);
        testsupport::clickCell(g, 1, 7);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, 2, 7, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control);
        QVERIFY(view->frameTotals->isVisible());
        auto* feet = view->frameTotals->findChild<QLineEdit*>(QStringLiteral("txtMaterialFeet"));
        QVERIFY(feet);
        QCOMPARE(feet->text(), QStringLiteral("600.00"));

        script->answerInput(QStringLiteral("2"));
        click(view->cmdPreview);
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray page = f.readAll();
        // Both loads: the voucher number and the feet right-aligned with two decimals.
        int loads = 0;
        for (const QByteArray& line : page.split('\n')) {
            const QList<QByteArray> cells = line.split('|');
            if (cells.size() < 8 || cells.at(5).trimmed() != "Clay")
                continue;
            ++loads;
            QCOMPARE(cells.at(0).trimmed(), QByteArray("1.00"));
            QCOMPARE(cells.at(7).trimmed(), QByteArray("300.00"));
            QVERIFY(cells.at(7).endsWith("300.00"));
        }
        QCOMPARE(loads, 2);
    }

    // The work register and the rounds register check their dates before their name list: OK
    // without the name refuses it in words, and after every refusal the focus ends in the start
    // date box, where the filter opened again puts it too; a start before the year is refused
    // before the missing name.
    void nameCheckedAfterThePeriod_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("missing");
        QTest::newRow("work register") << "mnuVehicleWiseWork"
                                       << "Vehicle Wise Work"
                                       << "Enter Vehicle No";
        QTest::newRow("rounds register") << "mnuDateWiseVehicleRound"
                                         << "Date Wise Vehicle Round"
                                         << "Enter Location";
    }
    void nameCheckedAfterThePeriod()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        QFETCH(QString, missing);
        ReportView* view = open(command);
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), caption);
        testsupport::typeInto(view->datStartDate, QStringLiteral("01-04-2024"));
        testsupport::typeInto(view->datEndDate, QStringLiteral("31-05-2024"));
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { missing });
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        click(view->cmdFilter);
        click(view->cmdFilter);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        testsupport::typeInto(view->datStartDate, QStringLiteral("31-03-2024"));
        click(view->cmdOK);
        QCOMPARE(script->shownTexts().size(), 2);
        QCOMPARE(
            script->shownTexts().last(), QStringLiteral("Start Date.\nDate must be between 01/04/2024 and 31/03/2025"));
    }

    // The rounds register's criteria are its own columns: the date, the total and the location,
    // then each vehicle that has carried a load (PB10 5678 alone in the season), not three fixed
    // numbers of another kiln's vehicles, which no column of this company's register carries. A
    // condition on the vehicle typed by keys keeps the rows it ran: on 03-04-2024 it took 300 ft
    // to Field North and 300 ft to Field South, one round each, 600 in all.
    void roundsCriteriaAreTheCompanysVehicles_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("total");
        QTest::newRow("one round or more") << 3 << "0" << 2 << "600.00";
        QTest::newRow("more than one round") << 3 << "1" << 0 << "0.00";
        QTest::newRow("one round") << 2 << "1" << 2 << "600.00";
    }
    void roundsCriteriaAreTheCompanysVehicles()
    {
        QFETCH(int, downs);
        QFETCH(QString, value);
        QFETCH(int, rows);
        QFETCH(QString, total);
        ReportView* view = open(QStringLiteral("mnuDateWiseVehicleRound"));
        QVERIFY(view);
        auto* host = reportsteps::toConditions(view, QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"),
            QStringLiteral("strLocation"), QStringLiteral("Khet A"));
        QVERIFY(host);
        QCOMPARE(focusName(), QStringLiteral("strCriteria"));
        QStringList criteria;
        for (int r = 0; r < host->strCriteria->rows(); ++r)
            criteria << host->strCriteria->textMatrix(r, 0);
        QCOMPARE(criteria, (QStringList { "Date", "Total Material", "Unloaded Location", "PB10 5678" }));
        reportsteps::typeCondition(QStringLiteral("PB10 5678"), downs, value);
        if (QTest::currentTestFailed())
            return;
        key(Qt::Key_Return);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QVERIFY(!view->frameFilter->isVisible());
        FlexGrid* g = view->fGrid;
        // Without a row the query names no column: the headings stay empty.
        QCOMPARE(g->textMatrix(0, 3), rows ? QStringLiteral("PB10 5678") : QString());
        QCOMPARE(g->rows() - g->fixedRows() - 2, rows);
        QCOMPARE(g->textMatrix(g->rows() - 1, 0), QStringLiteral("Total"));
        QCOMPARE(g->textMatrix(g->rows() - 1, 1), total);
        QVERIFY(view->windowTitle().contains(QStringLiteral("PB10 5678")));
    }

    // The work register of PB10 1234 shows its work of 12-04-2024 (6 hours); Enter and a double
    // click on the row open nothing.
    void workRegisterOpensNothingFromTheGrid()
    {
        ReportView* view = open(QStringLiteral("mnuVehicleWiseWork"));
        QVERIFY(view);
        testsupport::typeInto(view->datStartDate, QStringLiteral("01-04-2024"));
        testsupport::typeInto(view->datEndDate, QStringLiteral("31-05-2024"));
        QWidget* vehicle = view->frameFilter->findChild<QWidget*>(QStringLiteral("strVehicleNo"));
        QVERIFY(vehicle);
        testsupport::choose(vehicle, QStringLiteral("PB10 1234"));
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(
            view->windowTitle(), QStringLiteral("Vehicle Wise Work From 01-04-2024 To 31-05-2024 Vehicle PB10 1234"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 1 + 2);
        QCOMPARE(g->textMatrix(3, 3), QStringLiteral("6.00"));
        const QList<QWidget*> before = ui::FormRegistry::loadedForms();
        key(Qt::Key_Return);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->cellRect(1, 0).center());
        testsupport::settle();
        QCOMPARE(ui::FormRegistry::loadedForms(), before);
        QVERIFY(script->shown().isEmpty());
    }

    // The diesel average of September: PB10 1234 filled 50 litres at 1000 and 40 at 1010. Enter
    // on the second fill opens the work register from the first fill's date to its own. With the
    // second fill alone highlighted it stands under the heading row: no fill before it is shown,
    // so Enter opens nothing rather than taking the heading "Date" for a start date.
    void dieselAverageOpensTheWorkBetweenTwoFills()
    {
        ReportView* view = open(QStringLiteral("mnuVehicleAvg"));
        QVERIFY(view);
        testsupport::typeInto(view->datStartDate, QStringLiteral("01-09-2024"));
        testsupport::typeInto(view->datEndDate, QStringLiteral("05-09-2024"));
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(), QStringLiteral("Vehicle Average From 01-09-2024 To 05-09-2024"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 3);
        QTest::mouseClick(g->viewport(), Qt::RightButton, {}, g->cellRect(2, 0).center());
        testsupport::settle();
        click(view->cmdShowSelected);
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("05/09/2024"));
        testsupport::clickCell(g, 1, 0);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_Return);
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmViewVehicleWiseWork")));
        QVERIFY(script->shown().isEmpty());

        click(view->cmdShowSelected); // all rows again
        QCOMPARE(g->rows(), 3);
        testsupport::clickCell(g, 1, 0);
        key(Qt::Key_Down);
        QCOMPARE(g->row(), 2);
        key(Qt::Key_Return);
        auto* work = qobject_cast<ReportView*>(ui::FormRegistry::find(QStringLiteral("frmViewVehicleWiseWork")));
        QVERIFY(work && work->isVisible());
        QCOMPARE(
            work->windowTitle(), QStringLiteral("Vehicle Wise Work From 01-09-2024 To 05-09-2024 Vehicle PB10 1234"));
        QVERIFY(work->frameFilter->isHidden());
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

    // The statement of the tractor (nick name TR) for September: OK without the vehicle asks for
    // it first. The chooser opens with nothing ticked; OK with nothing ticked stays open; the
    // columns ticked but Particular, with the caption "Tractor", hide Particular and keep the
    // setting and the caption at once, and the next load is headed by the caption.
    void statementChooserByKeys()
    {
        // No setting kept yet (the summary's drill-down above kept one at the statement's closing).
        SaveOption(QStringLiteral("ColSet_frmViewVehicleWisePLDetail"), QString());
        ReportView* view = open(QStringLiteral("mnuVehicleWisePLDetail"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Profit or Loss Detail"));
        QCOMPARE(focusName(), QStringLiteral("strVehicle"));
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Enter Vehicle") });
        QCOMPARE(focusName(), QStringLiteral("strVehicle"));
        testsupport::choose(view->frameFilter->findChild<QWidget*>(QStringLiteral("strVehicle")), QStringLiteral("TR"));
        testsupport::typeInto(view->datStartDate, QStringLiteral("01-09-2024"));
        testsupport::typeInto(view->datEndDate, QStringLiteral("05-09-2024"));
        click(view->cmdOK);
        QCOMPARE(script->shownTexts().size(), 1);
        QCOMPARE(view->windowTitle(),
            QStringLiteral("Profit or Loss Detail of Vehicle No. PB10 1234 From 01-09-2024 To 05-09-2024"));
        FlexGrid* g = view->fGrid;
        // The widths the view gives without a setting: 16.5, 19, 28, 102, 25.5, 28.5 and 38.5 of
        // 271 parts of the grid's width.
        const QList<double> parts { 16.5, 19, 28, 102, 25.5, 28.5, 38.5 };
        const double grid = ui::twips::fromPixels(g->width());
        testsupport::settle();
        QList<int> widths;
        for (int c = 0; c < parts.size(); ++c) {
            // Each its share, or as wide as a figure it would cut; the chooser keeps the share.
            widths << int(std::lround(grid * parts.at(c) / 271));
            QVERIFY(testsupport::fromGivenWidth(*g, c, widths.at(c)));
        }

        click(view->cmdColumns);
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        QCOMPARE(view->lstCols->count(), 7);
        for (int c = 0; c < 7; ++c)
            QVERIFY(view->lstCols->item(c)->checkState() != Qt::Checked);
        click(view->cmdColOK);
        QVERIFY(view->frameCols->isVisible());
        view->lstCols->setFocus();
        key(Qt::Key_Home);
        for (int c = 0; c < 7; ++c) {
            if (c != 3)
                key(Qt::Key_Space);
            key(Qt::Key_Down);
        }
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtReportCaption"));
        clerksteps::type(QStringLiteral("Tractor"));
        click(view->cmdColOK);
        QVERIFY(!view->frameCols->isVisible());
        QCOMPARE(script->shownTexts().size(), 1); // no question
        QCOMPARE(g->colWidth(3), 0);
        QString kept;
        for (int c = 0; c < 7; ++c)
            kept += QStringLiteral("%1-%2,").arg(c).arg(c == 3 ? 0 : widths.at(c));
        kept.chop(1);
        QCOMPARE(GetOption(QStringLiteral("ColSet_frmViewVehicleWisePLDetail")), kept);
        QCOMPARE(GetOption(QStringLiteral("RptCap_frmViewVehicleWisePLDetail")), QStringLiteral("Tractor"));
        click(view->cmdFilter);
        click(view->cmdOK);
        QCOMPARE(view->windowTitle(), QStringLiteral("Tractor of Vehicle No. PB10 1234 From 01-09-2024 To 05-09-2024"));
        QCOMPARE(g->colWidth(3), 0);
        SaveOption(QStringLiteral("ColSet_frmViewVehicleWisePLDetail"), QString());
        SaveOption(QStringLiteral("RptCap_frmViewVehicleWisePLDetail"), QString());
    }
};

TEJORA_TEST(tst_VehicleViewsByClerk)
#include "tst_VehicleViewsByClerk.moc"

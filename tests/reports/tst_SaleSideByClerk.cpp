// The sale agents' views, the day sheet and the list of cash returns on the season company as a
// clerk with the right to view reports meets them: opened by their commands in the real main
// window, keys sent to the focused widget, the message boxes read. Suresh Broker is the one
// agent; his one party, D'Souza Bros, owes June's bill of 15300.

#include "ReportClerkSteps.h"
#include "ReportsFixture.h"

#include "accounts/frmCashReturn.h"
#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/Printers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "sales/frmViewPerchaPart1.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <cmath>

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;
using reportsteps::click;
using reportsteps::toGrid;
using reportsteps::typePeriod;

class tst_SaleSideByClerk : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    ReportView* open(const QString& command) { return reportsteps::openByMenu(*main, command); }
    ReportView* activeView() const { return reportsteps::activeView(*main); }
    QWidget* activeWindow() const { return reportsteps::activeWidget(*main); }
    // Ctrl held, `row` clicked: the range from the row clicked last without Ctrl.
    static void ctrlClick(ReportView* view, int row)
    {
        QTest::keyPress(view->fGrid, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(view->fGrid, row, 0, Qt::ControlModifier);
        QTest::keyRelease(view->fGrid, Qt::Key_Control);
        testsupport::settle();
    }
    static QStringList cells(const ReportView* view, const QStringList& names)
    {
        QStringList out;
        for (const QString& name : names) {
            auto* box = view->findChild<QLineEdit*>(name);
            out << (box ? box->text() : QStringLiteral("<no %1>").arg(name));
        }
        return out;
    }
    void noBox() const { QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|')))); }

private slots:
    void initTestCase() { QVERIFY(reportsteps::startSeasonForReportClerk(fx, main, script)); }
    void cleanup()
    {
        testsupport::unloadForms(true);
        script->clearRecords();
    }
    void cleanupTestCase() { reportsteps::finishReportClerk(fx, main, script); }

    // The summary loads as it opens, with the focus in its grid and no Auto Refresh box. Enter on
    // the rule or the total row opens nothing; Ctrl from the total
    // row up to the agent sums 15300 + the rule's 0 + the total's 15300; Esc closes the find box,
    // then the totals box, then asks.
    void summaryByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuSASummary"));
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        QCOMPARE(view->windowTitle(), QStringLiteral("Sale Agent Summary"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QVERIFY(!view->chkAutoRefresh->isVisible());
        const QString rule(50, QLatin1Char('='));
        QCOMPARE(g->rows(), 4);
        QCOMPARE(gridRow(g, 1), (QStringList { "Suresh Broker", "15300", "0" }));
        QCOMPARE(gridRow(g, 2), (QStringList { rule, rule, rule }));
        QCOMPARE(gridRow(g, 3), (QStringList { "Total", "15300.00", "0.00" }));

        for (int row : { 2, 3 }) {
            toGrid(view, row);
            key(Qt::Key_Return);
            QCOMPARE(activeView(), view);
        }
        noBox();
        QVERIFY(script->inputs().isEmpty());

        testsupport::clickCell(g, 3, 0);
        ctrlClick(view, 1);
        QVERIFY(view->frameTotals->isVisible());
        QCOMPARE(cells(view, { "txtDr", "txtCr" }), (QStringList { "30,600.00", "0.00" }));
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(view->frameFind->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!view->frameFind->isVisible());
        QVERIFY(view->frameTotals->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!view->frameTotals->isVisible());
        QCOMPARE(cells(view, { "txtDr", "txtCr" }), (QStringList { "", "" }));
        noBox();
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().at(0).text, QStringLiteral("Do you want to Close this form?"));
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm"));
        QCOMPARE(activeView(), view);
    }

    // The summary's widths: without a setting the columns' shares of the grid's width (3410,
    // 1010 and 750 parts of 5420); a setting longer than the grid sets the three it names; a
    // shorter one the columns it names. Return keeps the widths, shown at the next opening.
    void summaryWidths_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QList<int>>("widths"); // -1: the share of the grid's width
        QTest::newRow("no setting") << QString() << QList<int> { -1, -1, -1 };
        QTest::newRow("longer") << "0-1000,1-2000,2-3000,3-4000" << QList<int> { 1000, 2000, 3000 };
        QTest::newRow("shorter") << "0-1500,1-2500" << QList<int> { 1500, 2500 };
    }
    void summaryWidths()
    {
        QFETCH(QString, setting);
        QFETCH(QList<int>, widths);
        SaveOption(QStringLiteral("ColSet_frmViewSaleAgentSummary"), setting);
        ReportView* view = open(QStringLiteral("mnuSASummary"));
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        const double grid = ui::twips::fromPixels(g->width());
        const QList<double> shares { 3410 / 5420.0, 1010 / 5420.0, 750 / 5420.0 };
        QList<int> shown;
        for (int c = 0; c < widths.size(); ++c) {
            const int expected = widths.at(c) < 0 ? int(std::lround(grid * shares.at(c))) : widths.at(c);
            QVERIFY2(std::abs(g->colWidth(c) - expected) <= 1,
                qPrintable(QStringLiteral("column %1: %2, not %3").arg(c).arg(g->colWidth(c)).arg(expected)));
            shown << g->colWidth(c);
        }
        click(view->cmdReturn);
        noBox();
        QVERIFY(!activeView());
        view = open(QStringLiteral("mnuSASummary"));
        QVERIFY(view);
        for (int c = 0; c < shown.size(); ++c)
            QCOMPARE(view->fGrid->colWidth(c), shown.at(c));
    }

    // Enter on the agent's row opens his parties, loaded, the filter down and Auto Refresh shown
    // ticked; Enter on the party's row opens its ledger for the whole financial year.
    void summaryOpensTheAgentsParties()
    {
        ReportView* summary = open(QStringLiteral("mnuSASummary"));
        QVERIFY(summary);
        toGrid(summary, 1);
        key(Qt::Key_Return);
        ReportView* details = activeView();
        QVERIFY(details && details != summary);
        noBox();
        QCOMPARE(details->objectName(), QStringLiteral("frmViewAgentWisePartyDetails"));
        QCOMPARE(details->windowTitle(), QStringLiteral("Party Detail of Suresh Broker"));
        QVERIFY(!details->frameFilter->isVisible());
        QVERIFY(details->chkAutoRefresh->isVisible() && details->chkAutoRefresh->isChecked());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = details->fGrid;
        QCOMPARE(g->rows(), 4);
        QCOMPARE(gridRow(g, 1), (QStringList { "D'Souza Bros", "15300.00", " ", "15300 Dr" }));
        QCOMPARE(gridRow(g, 3), (QStringList { "Total", "15300.00", "0.00", "" }));

        toGrid(details, 1);
        key(Qt::Key_Return);
        QWidget* ledger = activeWindow();
        QVERIFY(ledger && ledger != details);
        QCOMPARE(ledger->objectName(), QStringLiteral("frmViewPartyLedger"));
        auto* start = ledger->findChild<QWidget*>(QStringLiteral("datStartDate"));
        auto* end = ledger->findChild<QWidget*>(QStringLiteral("datEndDate"));
        QVERIFY(start && end);
        QCOMPARE(qobject_cast<Nedo*>(start)->text(), datFinYearStart.toString(QStringLiteral("dd-MM-yyyy")));
        QCOMPARE(qobject_cast<Nedo*>(end)->text(), datFinYearEnd.toString(QStringLiteral("dd-MM-yyyy")));
        QVERIFY2(ledger->windowTitle().contains(QLatin1String("D'Souza Bros")), qPrintable(ledger->windowTitle()));
    }

    // From its command the details view opens on its filter, the focus in the agent box; OK on
    // an empty box says "Enter Agent" and keeps the frame; the agent typed loads; Filter shows
    // the frame again with the agent kept, and a second Filter hides it.
    void detailsFromItsCommand()
    {
        ReportView* view = open(QStringLiteral("mnuSADetail"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Party Detail"));
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("strAgent"));
        QVERIFY(!view->chkAutoRefresh->isVisible());
        auto* agent = view->findChild<Pikro*>(QStringLiteral("strAgent"));
        QVERIFY(agent);
        // The one ledger of "Agent Sales" (the box keeps a second, empty row for its row height).
        QCOMPARE(agent->textMatrix(agent->fixedRows(), 0), QStringLiteral("Suresh Broker"));

        click(view->cmdOK);
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().at(0).text, QStringLiteral("Enter Agent"));
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("strAgent"));
        QVERIFY(view->frameFilter->isVisible());
        script->clearRecords();

        type(QStringLiteral("Suresh Broker"));
        key(Qt::Key_Return);
        click(view->cmdOK);
        noBox();
        QCOMPARE(view->windowTitle(), QStringLiteral("Party Detail of Suresh Broker"));
        QVERIFY(!view->frameFilter->isVisible());
        QVERIFY(view->chkAutoRefresh->isVisible() && view->chkAutoRefresh->isChecked());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QCOMPARE(view->fGrid->textMatrix(1, 3), QStringLiteral("15300 Dr"));

        for (int row : { 2, 3 }) {
            toGrid(view, row);
            key(Qt::Key_Return);
            QCOMPARE(activeView(), view);
        }
        noBox();

        click(view->cmdFilter);
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("strAgent"));
        QCOMPARE(agent->text(), QStringLiteral("Suresh Broker"));
        click(view->cmdFilter);
        QVERIFY(!view->frameFilter->isVisible());
    }
    // The day sheet opens on its filter over an empty grid of 50 columns, Auto Refresh hidden;
    // an end before the start, or a start before the financial year, is refused and builds nothing.
    void daySheetRefusesAPeriod_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::newRow("end before start") << "31-05-2024"
                                          << "01-04-2024"
                                          << "End Date cannot be less than Start Date.";
        QTest::newRow("start before the year") << "15-03-2024"
                                               << "31-05-2024"
                                               << "Start Date.\nDate must be between 01/04/2024 and 31/03/2025";
    }
    void daySheetRefusesAPeriod()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        auto* sheet = qobject_cast<frmViewPerchaPart1*>(open(QStringLiteral("mnuParchaPart1")));
        QVERIFY(sheet);
        QCOMPARE(sheet->windowTitle(), QStringLiteral("Percha Part 1"));
        QVERIFY(sheet->frameFilter->isVisible());
        QCOMPARE(sheet->fGrid->cols(), 50);
        QCOMPARE(sheet->fGrid->textMatrix(1, frmViewPerchaPart1::ChChakkaNo), QStringLiteral("Chk No"));
        QCOMPARE(sheet->fGrid->textMatrix(1, 48), QStringLiteral("Total Qty"));
        QCOMPARE(sheet->fGrid->colWidth(49), 0);
        QVERIFY(!sheet->chkAutoRefresh->isVisible());
        QVERIFY(sheet->chkOrientation->isChecked());
        typePeriod(qPrintable(start), qPrintable(end));
        click(sheet->cmdOK);
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().at(0).text, message);
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        QVERIFY(sheet->frameFilter->isVisible());
        QCOMPARE(sheet->windowTitle(), QStringLiteral("Percha Part 1"));
        QVERIFY(sheet->chkAutoRefresh->isVisible());
    }

    // April and May built: the caption names the period, the first data row current; Auto Refresh
    // keeps the row; Print asks nothing; from the grid Enter opens nothing, N with no find column
    // opens the find box; Esc closes the find box, the filter, the totals box, and then asks. The range of the first
    // two cash sales, 5000 and nothing.
    void daySheetKeysFromTheGrid()
    {
        auto* sheet = qobject_cast<frmViewPerchaPart1*>(open(QStringLiteral("mnuParchaPart1")));
        QVERIFY(sheet);
        typePeriod("01-04-2024", "31-05-2024");
        click(sheet->cmdOK);
        noBox();
        QCOMPARE(sheet->windowTitle(), QStringLiteral("Percha Part 1 From 01-04-2024 To 31-05-2024"));
        QVERIFY(!sheet->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = sheet->fGrid;
        const int top = g->fixedRows();
        QCOMPARE(QPoint(g->col(), g->row()), QPoint(0, top));
        // A save elsewhere builds the sheet again on coming back, on the row the clerk left.
        toGrid(sheet, top + 3);
        QMdiSubWindow* own = main->mdiArea->activeSubWindow();
        QVERIFY(open(QStringLiteral("mnuSASummary")));
        objADO->TRANSACTION_NO += 1;
        main->mdiArea->setActiveSubWindow(own);
        testsupport::settle();
        QCOMPARE(activeView(), sheet);
        QCOMPARE(g->row(), top + 3);
        QCOMPARE(sheet->lngSeenTransactionNo, objADO->TRANSACTION_NO);
        // Print asks nothing: the sheet goes to the printer as it shows; with none installed the
        // reason is told under the error's number.
        click(sheet->cmdPrint);
        QVERIFY(script->inputs().isEmpty());
        if (Printers::defaultPrinter().isEmpty()) {
            QCOMPARE(script->shownTexts(), QStringList { Printers::failureText(QString()) });
            QCOMPARE(script->shown().at(0).title, QStringLiteral("482"));
            script->clearRecords();
        }
        noBox();
        toGrid(sheet, top);
        key(Qt::Key_Return);
        QCOMPARE(activeView(), sheet);
        noBox();
        key(Qt::Key_N);
        QVERIFY(sheet->frameFind->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        // The find list names each column by its block, column by column.
        QCOMPARE(sheet->lstFind->count(), g->cols());
        for (int c = 0; c < g->cols(); ++c) {
            const QString block = c <= frmViewPerchaPart1::CSAmount ? QStringLiteral("Cash Sale")
                : c <= frmViewPerchaPart1::CrAmount                 ? QStringLiteral("Credit Sale")
                                                                    : QStringLiteral("Challan");
            QCOMPARE(sheet->lstFind->itemText(c), block);
            QCOMPARE(sheet->lstFind->itemData(c).toInt(), c);
        }
        key(Qt::Key_Escape);
        QVERIFY(!sheet->frameFind->isVisible());

        click(sheet->cmdFilter);
        QVERIFY(sheet->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        key(Qt::Key_Escape);
        QVERIFY(!sheet->frameFilter->isVisible());

        testsupport::clickCell(g, top, frmViewPerchaPart1::CSAmount);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, top + 1, frmViewPerchaPart1::CSAmount, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control);
        testsupport::settle();
        QVERIFY(sheet->frameTotals->isVisible());
        QCOMPARE(sheet->frameTotals->findChild<QLabel*>(QStringLiteral("lblTotCaps(1)"))->text(),
            QStringLiteral("Total Cash Sale Amount"));
        key(Qt::Key_Escape);
        QVERIFY(!sheet->frameTotals->isVisible());
        QCOMPARE(cells(sheet, { "txtGrossAmount" }), QStringList { QString() });
        noBox();
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().at(0).text, QStringLiteral("Do you want to Close this form?"));
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm"));
        QCOMPARE(activeView(), sheet);
    }

    // Auto Fit's widths are kept by Return and shown again after the next build.
    void daySheetKeepsItsAutoFitWidths()
    {
        SaveOption(QStringLiteral("ColSet_frmViewPerchaPart1"), QString());
        auto* sheet = qobject_cast<frmViewPerchaPart1*>(open(QStringLiteral("mnuParchaPart1")));
        QVERIFY(sheet);
        typePeriod("25-04-2024", "25-04-2024");
        click(sheet->cmdOK);
        const int partyShare = sheet->fGrid->colWidth(frmViewPerchaPart1::CSPartyName);
        click(sheet->cmdAutoFit);
        QList<int> fitted;
        for (int c = 0; c < sheet->fGrid->cols(); ++c)
            fitted << sheet->fGrid->colWidth(c);
        QVERIFY(fitted.at(frmViewPerchaPart1::CSPartyName) != partyShare);
        click(sheet->cmdReturn);
        noBox();
        sheet = qobject_cast<frmViewPerchaPart1*>(open(QStringLiteral("mnuParchaPart1")));
        QVERIFY(sheet);
        typePeriod("25-04-2024", "25-04-2024");
        click(sheet->cmdOK);
        QList<int> shown;
        for (int c = 0; c < sheet->fGrid->cols(); ++c)
            shown << sheet->fGrid->colWidth(c);
        QCOMPARE(shown, fitted);
    }

    // Cash return 1 of 28-05-2024, 400 to Sham & Co: Enter on the rule or the total row opens
    // nothing; Ctrl from the total row up to the voucher sums 400 + 0 + 400; Enter on the
    // voucher's row opens the cash return showing it.
    void cashReturnsByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuListOfCashReturns"));
        QVERIFY(view);
        QVERIFY(view->frameFilter->isVisible());
        QVERIFY(!view->chkAutoRefresh->isVisible());
        typePeriod("01-04-2024", "15-06-2024");
        click(view->cmdOK);
        noBox();
        QCOMPARE(view->windowTitle(), QStringLiteral("List of Cash Returns From 01-04-2024 To 15-06-2024"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QVERIFY(view->chkAutoRefresh->isVisible() && view->chkAutoRefresh->isChecked());
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 4);
        QCOMPARE(gridRow(g, 1), (QStringList { "28/05/2024", "1", "Sham & Co", "400", "" }));
        QCOMPARE(gridRow(g, 3), (QStringList { "Total", "", "", "400.00", "" }));
        for (int row : { 2, 3 }) {
            toGrid(view, row);
            key(Qt::Key_Return);
            QCOMPARE(activeView(), view);
        }
        noBox();
        testsupport::clickCell(g, 3, 0);
        ctrlClick(view, 1);
        QVERIFY(view->frameTotals->isVisible());
        QCOMPARE(cells(view, { "txtAmt" }), QStringList { QStringLiteral("800.00") });
        key(Qt::Key_Escape);
        QVERIFY(!view->frameTotals->isVisible());

        toGrid(view, 1);
        key(Qt::Key_Return);
        noBox();
        auto* voucher = qobject_cast<frmCashReturn*>(activeWindow());
        QVERIFY(voucher);
        QCOMPARE(voucher->numVoucherNo->text(), QStringLiteral("1"));
        QCOMPARE(voucher->numAmount->text().toDouble(), 400.0);
    }
};

TEJORA_TEST(tst_SaleSideByClerk)
#include "tst_SaleSideByClerk.moc"

// The firing and coal views, and the sale-rate views, as a clerk with the right to view reports meets it on the season
// company: opened by its menu item in the real main window, the period typed where the focus is, keys sent to the
// focused widget, the real messages read.
//
// June's date-wise firing (see SeasonFixture.h and season/Firing.h):
//   Vno  Date        Type    Lines  Gher      Item    Lot
//   3    02/06/2024  Double  3      Shed One  Coal    Running
//   4    02/06/2024  Single  2      Shed One  Deisel  Running
//   5    09/06/2024  Double  4      Shed Two  Coal    Finished
//   Lines burned 3 + 2 + 4 = 9

#include "ReportClerkSteps.h"
#include "ReportsFixture.h"

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/DayEntryForm.h"
#include "core/ReportFilterCondition.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TestScript.h"
#include "production/ProductionWindows.h"
#include "production/frmJalaiVoucher.h"
#include "sales/frmSaleVoucher.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;
using reportsteps::click;
using reportsteps::toRow;
using reportsteps::trimmed;

namespace {

const QString kRule(50, QLatin1Char('='));

}

class tst_FiringByClerk : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    QWidget* active() const { return reportsteps::activeWidget(*main); }
    ReportView* open(const QString& command) { return reportsteps::openByMenu(*main, command); }
    // The period typed into both date boxes from the start box, then OK pressed.
    void typePeriod(ReportView* view, const QString& start, const QString& end)
    {
        reportsteps::loadPeriod(view, start, end);
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        fx.start();
        WindowRow::registerForms(productionWindows());
        testsupport::SeasonFixture::build();
        QVERIFY(reportsteps::showToReportClerk(main, script));
    }
    void cleanup()
    {
        testsupport::unloadForms(true);
        script->clearRecords();
        // Closing a view keeps its widths; each case starts without a setting.
        for (const char* form :
            { "frmViewJalaiRegister", "frmViewJalaiCoalConsDetail", "frmViewJalaiCoalConsumptionSummary" }) {
            SaveOption(QStringLiteral("ColSet_") + QLatin1String(form), QString());
            SaveOption(QStringLiteral("RptCap_") + QLatin1String(form), QString());
        }
    }
    void cleanupTestCase() { reportsteps::finishReportClerk(fx, main, script); }

    // From its menu item: the filter up with the focus in the start box, Auto Refresh ticked but
    // hidden; June's lines with the separator and the lines burned totalled; Enter on the
    // separator and the Total row leads nowhere, on a line to the day's firing form; Esc asks.
    void registerByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuJalaiRegister"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Jalai Register"));
        QVERIFY(view->frameFilter->isVisible());
        QVERIFY(view->chkAutoRefresh->isChecked());
        QVERIFY(!view->chkAutoRefresh->isVisible());
        QCOMPARE(view->datStartDate->text() + QLatin1Char('|') + view->datEndDate->text(),
            QStringLiteral("01-04-2024|31-03-2025"));
        typePeriod(view, QStringLiteral("01-06-2024"), QStringLiteral("15-06-2024"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(), QStringLiteral("Jalai Register From 01-06-2024 To 15-06-2024"));
        QVERIFY(!view->frameFilter->isVisible());
        QVERIFY(view->chkAutoRefresh->isVisible());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 3 + 2);
        QCOMPARE(trimmed(gridRow(g, 0)),
            (QStringList { "Voucher No", "Date", "Line Type", "Lines Burn", "Gher No", "Item Name", "Stock Location",
                "Stock Status", "Remarks" }));
        QCOMPARE(gridRow(g, 2),
            (QStringList { "4", "02/06/2024", "Single", "2", "Shed One", "Deisel", "Coal Yard", "Running", "NA" }));
        QCOMPARE(gridRow(g, 4), QStringList(9, kRule));
        QCOMPARE(gridRow(g, 5), (QStringList { "Total", "", "", "9.00", "", "", "", "", "" }));
        QCOMPARE(view->lstFind->count(), 9);
        QCOMPARE(view->lstFind->itemText(3).trimmed(), QStringLiteral("Lines Burn"));

        for (int r : { 4, 5 }) {
            toRow(view, r);
            key(Qt::Key_Return);
            QCOMPARE(active(), view);
        }
        toRow(view, 3);
        key(Qt::Key_Return);
        auto* day = dynamic_cast<DayEntryForm*>(active());
        QVERIFY(day);
        QCOMPARE(day->objectName(), QStringLiteral("frmJalaiVoucherNew"));
        QCOMPARE(day->loadedDate(), QDate(2024, 6, 9));
        ui::FormRegistry::unload(day);
        testsupport::settle();
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->parentWidget()));
        testsupport::settle();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));

        script->answer(vbNo);
        g->setFocus();
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to Close this form?" });
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm"));
        QCOMPARE(active(), view);
    }

    // A period without firing lines shows the separator and a Total row of 0.00, and no message.
    void emptyPeriodShowsTheTotalRow()
    {
        ReportView* view = open(QStringLiteral("mnuJalaiRegister"));
        QVERIFY(view);
        typePeriod(view, QStringLiteral("16-06-2024"), QStringLiteral("20-06-2024"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 2);
        QCOMPARE(gridRow(g, 1), QStringList(9, kRule));
        QCOMPARE(gridRow(g, 2), (QStringList { "Total", "", "", "0.00", "", "", "", "", "" }));
    }

    // A refused period names itself under "Error!", loads nothing and leaves the filter up.
    void refusedPeriods_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message"); // its start
        QTest::newRow("end before start") << "15-06-2024"
                                          << "01-06-2024"
                                          << "End Date cannot be less than Start Date.";
        QTest::newRow("start outside the year") << "31-03-2024"
                                                << "15-06-2024"
                                                << "Start Date.\nDate must be between ";
        QTest::newRow("end outside the year") << "01-06-2024"
                                              << "01-04-2025"
                                              << "End Date.\nDate must be between ";
    }
    void refusedPeriods()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        ReportView* view = open(QStringLiteral("mnuJalaiRegister"));
        QVERIFY(view);
        typePeriod(view, start, end);
        QCOMPARE(script->shown().size(), 1);
        QVERIFY2(script->shown().last().text.startsWith(message), qPrintable(script->shown().last().text));
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Jalai Register"));
        QVERIFY(view->frameFilter->isVisible());
        QVERIFY(view->fGrid->rows() <= 2);
    }

    // The range totals add the lines burned of the rows between a click and a Ctrl+click,
    // upwards as downwards: rows 1 to 3 burn 3 + 2 + 4 = 9.
    void rangeTotalsOfTheLinesBurned_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("downwards") << 1 << 3;
        QTest::newRow("upwards") << 3 << 1;
    }
    void rangeTotalsOfTheLinesBurned()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        ReportView* view = open(QStringLiteral("mnuJalaiRegister"));
        QVERIFY(view);
        typePeriod(view, QStringLiteral("01-06-2024"), QStringLiteral("15-06-2024"));
        FlexGrid* g = view->fGrid;
        testsupport::clickCell(g, first, 0);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, second, 0, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control);
        testsupport::settle();
        auto* frame = view->findChild<QWidget*>(QStringLiteral("frameTotals"));
        QVERIFY(frame && frame->isVisible());
        auto* box = view->findChild<QLineEdit*>(QStringLiteral("txtTotalLinesJalied"));
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("9.00"));
    }

    // The chooser keeps its setting at OK without a question: nothing ticked leaves it as it
    // was; the first column ticked with a caption hides the other eight, stores both, and the
    // caption titles the next load.
    void chooserStoresWithoutAsking()
    {
        ReportView* view = open(QStringLiteral("mnuJalaiRegister"));
        QVERIFY(view);
        typePeriod(view, QStringLiteral("01-06-2024"), QStringLiteral("15-06-2024"));
        click(view->cmdColumns);
        QCOMPARE(view->lstCols->count(), 9);
        for (int i = 0; i < view->lstCols->count(); ++i)
            QCOMPARE(view->lstCols->item(i)->checkState(), Qt::Unchecked);
        auto* ok = view->findChild<QPushButton*>(QStringLiteral("cmdColOK"));
        QVERIFY(ok);
        click(ok);
        QVERIFY(script->shown().isEmpty());
        QCOMPARE(GetOption(QStringLiteral("ColSet_frmViewJalaiRegister")), QString());
        click(view->lstCols);
        key(Qt::Key_Home);
        key(Qt::Key_Space);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtReportCaption"));
        type(QStringLiteral("Firing Lines"));
        click(ok);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(GetOption(QStringLiteral("RptCap_frmViewJalaiRegister")), QStringLiteral("Firing Lines"));
        const QStringList widths = GetOption(QStringLiteral("ColSet_frmViewJalaiRegister")).split(QLatin1Char(','));
        QCOMPARE(widths.size(), 9);
        QVERIFY(!widths.at(0).endsWith(QLatin1String("-0")));
        for (int c = 1; c < 9; ++c)
            QCOMPARE(widths.at(c), QStringLiteral("%1-0").arg(c));
        click(view->cmdFilter);
        click(view->cmdOK);
        QCOMPARE(view->windowTitle(), QStringLiteral("Firing Lines From 01-06-2024 To 15-06-2024"));
    }
    // Conditions typed into the filter's grid: the criterion's first letters and Enter, the
    // comparison chosen by Down arrows, the value typed, the connector ("And" offered, Down for
    // "Or"). And binds before Or; numbers compare as numbers, dates as dates, texts in any case.
    void conditionsByKeys_data()
    {
        QTest::addColumn<QStringList>("conditions"); // criterion|Downs to the comparison|value|Downs to the connector
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("vouchers");
        QTest::newRow("an item holding OA, in any case")
            << QStringList { "Item|1|OA|0" } << "Item Name  Like  OA" << QStringList { "3", "5" };
        QTest::newRow("an item and a gher") << QStringList { "Item|1|oa|0", "Gher|2|Shed Two|1" }
                                            << "Item Name  Like  oa, And Gher No  =  Shed Two" << QStringList { "5" };
        // 3, or (Shed Two and Finished): 3 and 5; taken left to right it would be 5 alone.
        QTest::newRow("or, then and") << QStringList { "Voucher|2|3|1", "Gher|2|Shed Two|0", "Stock S|2|Finished|0" }
                                      << "Voucher No  =  3, Or Gher No  =  Shed Two, And Stock Status  =  Finished"
                                      << QStringList { "3", "5" };
        QTest::newRow("a date") << QStringList { "Date|2|09/06/2024|0" } << "Date  =  09/06/2024"
                                << QStringList { "5" };
        // As texts "3", "2" and "4" all sort after "10".
        QTest::newRow("lines under 10 as a number")
            << QStringList { "Total|4|10|0" } << "Total Lines Jalied  <  10" << QStringList { "3", "4", "5" };
    }
    void conditionsByKeys()
    {
        QFETCH(QStringList, conditions);
        QFETCH(QString, where);
        QFETCH(QStringList, vouchers);
        ReportView* view = open(QStringLiteral("mnuJalaiRegister"));
        QVERIFY(view);
        type(QStringLiteral("01-06-2024"));
        key(Qt::Key_Return);
        type(QStringLiteral("15-06-2024"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("fgCondition"));
        key(Qt::Key_Return);
        for (const QString& c : conditions) {
            const QStringList typed = c.split(QLatin1Char('|'));
            QCOMPARE(focusName(), QStringLiteral("strCriteria"));
            reportsteps::typeCondition(typed.at(0), typed.at(1).toInt(), typed.at(2));
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(focusName(), QStringLiteral("strLogical"));
            for (int i = 0; i < typed.at(3).toInt(); ++i)
                key(Qt::Key_Down);
            key(Qt::Key_Return);
        }
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(), QStringLiteral("Jalai Register From 01-06-2024 To 15-06-2024 Where ") + where);
        FlexGrid* g = view->fGrid;
        QStringList listed;
        for (int r = 1; r < g->rows() - 2; ++r)
            listed << g->textMatrix(r, 0);
        QCOMPARE(listed, vouchers);
    }

    // Under " = " a text condition takes only a value its list holds (the gher's of the period);
    // under " Like " any text.
    void valueListLimitsAllButLike_data()
    {
        QTest::addColumn<int>("downs"); // to the comparison
        QTest::addColumn<QString>("kept");
        QTest::newRow("equals") << 2 << QString();
        QTest::newRow("like") << 1 << QStringLiteral("Shed Nine");
    }
    void valueListLimitsAllButLike()
    {
        QFETCH(int, downs);
        QFETCH(QString, kept);
        ReportView* view = open(QStringLiteral("mnuJalaiRegister"));
        QVERIFY(view);
        type(QStringLiteral("01-06-2024"));
        key(Qt::Key_Return);
        type(QStringLiteral("15-06-2024"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        type(QStringLiteral("Gher"));
        key(Qt::Key_Return);
        for (int i = 0; i < downs; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strValue"));
        type(QStringLiteral("Shed Nine"));
        key(Qt::Key_Return);
        auto* conditions = view->findChild<FlexGrid*>(QStringLiteral("fgCondition"));
        QCOMPARE(conditions->textMatrix(1, 3), kept);
    }

    // "Highlighted" with no row marked leaves the first line alone; "All (H)" brings the rest back.
    void highlightedWithNothingMarked()
    {
        ReportView* view = open(QStringLiteral("mnuJalaiRegister"));
        QVERIFY(view);
        typePeriod(view, QStringLiteral("01-06-2024"), QStringLiteral("15-06-2024"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(view->cmdShowSelected->text(), QStringLiteral("&Highlighted"));
        click(view->cmdShowSelected);
        QCOMPARE(view->cmdShowSelected->text(), QStringLiteral("All (&H)"));
        QStringList shown;
        for (int r = 1; r < g->rows(); ++r)
            if (g->rowHeight(r) > 0)
                shown << g->textMatrix(r, 0);
        QCOMPARE(shown, QStringList { "3" });
        click(view->cmdShowSelected);
        QCOMPARE(view->cmdShowSelected->text(), QStringLiteral("&Highlighted"));
        QCOMPARE(g->rows(), 1 + 3 + 2);
        for (int r = 1; r < g->rows(); ++r)
            QVERIFY(g->rowHeight(r) > 0);
    }

    // The coal detail from its menu item: the average from the setting, Enter from box to box,
    // the season's lines at 1.5 a line (season/Firing.h) with their total; Enter on the separator
    // and the Total row opens nothing, on a line its firing voucher; Ctrl+P and Ctrl+F2 have no
    // handler; Esc closes the range totals, emptying them, before it asks.
    void coalDetailByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuJalaiCoalConsmDetail"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Jalai Coal Consumption Detail"));
        QVERIFY(view->frameFilter->isVisible());
        QVERIFY(view->chkAutoRefresh->isChecked());
        QVERIFY(!view->chkAutoRefresh->isVisible());
        auto* avg = view->findChild<Nedo*>(QStringLiteral("numAvgConsumption"));
        QVERIFY(avg);
        QCOMPARE(vb::val(avg->text()), 1.5);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(QStringLiteral("01-04-2024"));
        key(Qt::Key_Return);
        type(QStringLiteral("15-06-2024"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("numAvgConsumption"));
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(), QStringLiteral("Jalai (Consumption) Detail From 01-04-2024 To 15-06-2024"));
        QVERIFY(view->chkAutoRefresh->isVisible());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 5 + 2);
        QCOMPARE(gridRow(g, 4), (QStringList { "02/06/2024", "4", "2", "3" }));
        QCOMPARE(gridRow(g, 6), QStringList(4, kRule));
        QCOMPARE(gridRow(g, 7), (QStringList { "Total", "", "19.00", "28.50" }));

        for (int r : { 6, 7 }) {
            toRow(view, r);
            key(Qt::Key_Return);
            QCOMPARE(active(), view);
        }
        // The keys the tips of Print and Preview name do nothing in the view: neither prints, nor
        // opens the main window's command on that key (the moulding voucher, the calculator).
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2, Qt::ControlModifier);
        testsupport::settle();
        QVERIFY(script->inputs().isEmpty());
        QVERIFY(script->shown().isEmpty());
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmCalculator")));
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmRecordPathai")));
        QCOMPARE(active(), view);
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->parentWidget()));
        testsupport::settle();

        // Rows 2 up to 1: 4 + 6 lines, 6 + 9 tons.
        testsupport::clickCell(g, 2, 0);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, 1, 0, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control);
        testsupport::settle();
        auto* lines = view->findChild<QLineEdit*>(QStringLiteral("txtLinesBurned"));
        auto* coal = view->findChild<QLineEdit*>(QStringLiteral("txtCoalConsumption"));
        QVERIFY(lines && coal);
        QCOMPARE(lines->text() + QLatin1Char('|') + coal->text(), QStringLiteral("10.00|15.00"));
        auto* totals = view->findChild<QWidget*>(QStringLiteral("frameTotals"));
        QVERIFY(totals->isVisible());
        g->setFocus();
        key(Qt::Key_Escape);
        QVERIFY(!totals->isVisible());
        QCOMPARE(lines->text() + QLatin1Char('|') + coal->text(), QStringLiteral("|"));
        QVERIFY(script->shown().isEmpty());

        toRow(view, 2);
        key(Qt::Key_Return);
        auto* voucher = qobject_cast<frmJalaiVoucher*>(active());
        QVERIFY(voucher);
        QCOMPARE(voucher->numVoucherNo->text(), QStringLiteral("2"));
        QCOMPARE(voucher->numTotalLinesJalied->text(), QStringLiteral("4.00"));
        ui::FormRegistry::unload(voucher);
        testsupport::settle();
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->parentWidget()));
        testsupport::settle();
        script->answer(vbNo);
        g->setFocus();
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to Close this form?" });
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm"));
        QCOMPARE(active(), view);
    }

    // The average box emptied after a load: OK names it and puts the focus there; every
    // activation sets it back from the setting.
    void coalDetailNeedsItsAverage()
    {
        ReportView* view = open(QStringLiteral("mnuJalaiCoalConsmDetail"));
        QVERIFY(view);
        typePeriod(view, QStringLiteral("01-06-2024"), QStringLiteral("15-06-2024"));
        QVERIFY(script->shown().isEmpty());
        click(view->cmdFilter);
        auto* avg = view->findChild<Nedo*>(QStringLiteral("numAvgConsumption"));
        avg->setFocus();
        QTest::keyClick(avg, Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { "Enter Avg Consumption" });
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        // OK puts the focus back in the start box after any refusal.
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        main->menuItem(QStringLiteral("mnuJalaiRegister"))->trigger();
        testsupport::settle();
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->parentWidget()));
        testsupport::settle();
        QCOMPARE(vb::val(avg->text()), 1.5);
    }

    // An empty period: no captions, the separator and the Total row with 0.00 under each summed column, the
    // lines-burned cell of the summary left empty as it sums from its third column on.
    void coalViewsOverAnEmptyPeriod_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("total");
        QTest::newRow("detail") << "mnuJalaiCoalConsmDetail" << QStringList { "Total", "", "0.00", "0.00" };
        QTest::newRow("summary") << "mnuJalaiCoalConsumptionSmry" << QStringList { "Total", "", "0.00" };
    }
    void coalViewsOverAnEmptyPeriod()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, total);
        ReportView* view = open(command);
        QVERIFY(view);
        typePeriod(view, QStringLiteral("16-06-2024"), QStringLiteral("20-06-2024"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 2);
        // No row read, no captions.
        QCOMPARE(gridRow(g, 0), QStringList(int(total.size()), QString()));
        QCOMPARE(gridRow(g, 1), QStringList(int(total.size()), kRule));
        QCOMPARE(gridRow(g, 2), total);
    }

    // The summary from either menu item: June by day (5 lines and 7.5 tons on 02-06, 4 and 6 on
    // 09-06), its total from the third column on; the range totals add both figures; Enter on a
    // day opens the detail over that day alone, Auto Refresh ticked and shown there, even when
    // the detail was open on another period.
    void coalSummaryByKeys_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("firing menu") << "mnuJalaiCoalConsumptionSmry";
        QTest::newRow("daily consumption") << "mnuDCCBasedonJalai";
    }
    void coalSummaryByKeys()
    {
        QFETCH(QString, command);
        ReportView* detail = open(QStringLiteral("mnuJalaiCoalConsmDetail"));
        QVERIFY(detail);
        typePeriod(detail, QStringLiteral("01-04-2024"), QStringLiteral("15-06-2024"));
        ReportView* view = open(command);
        QVERIFY(view);
        QCOMPARE(view->objectName(), QStringLiteral("frmViewJalaiCoalConsumptionSummary"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Jalai (Coal Consumption) Summary"));
        typePeriod(view, QStringLiteral("01-06-2024"), QStringLiteral("15-06-2024"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(), QStringLiteral("Jalai (Coal Consumption) Summary From 01-06-2024 To 15-06-2024"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(gridRow(g, 1), (QStringList { "02/06/2024", "5", "7.5" }));
        QCOMPARE(gridRow(g, 2), (QStringList { "09/06/2024", "4", "6" }));
        QCOMPARE(gridRow(g, 4), (QStringList { "Total", "", "13.50" }));
        testsupport::clickCell(g, 1, 0);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, 2, 0, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control);
        testsupport::settle();
        QCOMPARE(view->findChild<QLineEdit*>(QStringLiteral("txtLinesBurned"))->text(), QStringLiteral("9.00"));
        QCOMPARE(view->findChild<QLineEdit*>(QStringLiteral("txtCoalConsumption"))->text(), QStringLiteral("13.50"));
        g->setFocus();
        key(Qt::Key_Escape);
        for (int r : { 3, 4 }) {
            toRow(view, r);
            key(Qt::Key_Return);
            QCOMPARE(active(), view);
        }
        toRow(view, 2);
        key(Qt::Key_Return);
        QCOMPARE(active(), detail);
        QVERIFY(!detail->frameFilter->isVisible());
        QVERIFY(detail->chkAutoRefresh->isChecked());
        QVERIFY(detail->chkAutoRefresh->isVisible());
        QCOMPARE(detail->fGrid->rows(), 1 + 1 + 2);
        QCOMPARE(gridRow(detail->fGrid, 1), (QStringList { "09/06/2024", "5", "4", "6" }));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

    // The summary's layout leaves Columns out of its button row: the row is Filter, Find, Clear
    // Bookmarks, Auto Fit, Print, Preview and Return, Auto Fit 10 twips after Clear Bookmarks, and
    // Columns stands where it was drawn, 4650 twips from the left and 735 down (310 and 49 pixels
    // at 15 twips a pixel), enlarged by a 19th part across and a fifth down: 368 and 58, over the
    // grid and under the floating dialogs, also once the window is made narrower. June's two days
    // loaded, at the widths Auto Fit gives them, it covers none of the grid's cells that hold a
    // text. Its list opens under it. The detail keeps Columns in its row, between Clear
    // Bookmarks and Auto Fit.
    void coalSummaryColumnsAtTheirDrawnPlace()
    {
        ReportView* view = open(QStringLiteral("mnuJalaiCoalConsumptionSmry"));
        QVERIFY(view);
        QPushButton* columns = view->cmdColumns;
        QVERIFY(columns);
        QStringList row;
        for (QPushButton* b : view->buttonRow())
            row << b->objectName();
        QCOMPARE(row,
            (QStringList {
                "cmdFilter", "cmdFind", "cmdClearBookmarks", "cmdAutoFit", "cmdPrint", "cmdPreview", "cmdReturn" }));
        QCOMPARE(view->cmdAutoFit->x(),
            view->cmdClearBookmarks->x() + view->cmdClearBookmarks->width() + ui::twips::toPixels(10));
        QCOMPARE(ui::twips::toPixels(4650), 310);
        QCOMPARE(ui::twips::toPixels(735), 49);
        const QPoint drawn(368, 58);
        QCOMPARE(columns->pos(), drawn);
        QVERIFY(columns->isVisible());
        const QObjectList order = view->children();
        QVERIFY(order.indexOf(view->fGrid) < order.indexOf(columns));
        for (QWidget* frame : { view->frameFilter, view->frameFind, view->frameTotals, view->frameCols })
            QVERIFY2(order.indexOf(columns) < order.indexOf(frame), qPrintable(frame->objectName()));

        typePeriod(view, QStringLiteral("01-06-2024"), QStringLiteral("15-06-2024"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 2 + 2);
        QCOMPARE(columns->pos(), drawn);
        for (int r = 0; r < g->rows(); ++r)
            for (int c = 0; c < g->cols(); ++c) {
                if (g->textMatrix(r, c).isEmpty())
                    continue;
                const QRect cell = g->cellRect(r, c);
                const QRect inView(g->viewport()->mapTo(view, cell.topLeft()), cell.size());
                QVERIFY2(!inView.intersects(columns->geometry()),
                    qPrintable(QStringLiteral("cell %1,%2 \"%3\"").arg(r).arg(c).arg(g->textMatrix(r, c))));
            }
        auto* frame = qobject_cast<QMdiSubWindow*>(view->parentWidget());
        QVERIFY(frame);
        frame->showNormal();
        frame->resize(frame->width() - ui::twips::toPixels(1500), frame->height() - ui::twips::toPixels(300));
        testsupport::settle();
        QCOMPARE(columns->pos(), drawn);
        click(columns);
        QVERIFY(view->frameCols->isVisible());
        QCOMPARE(view->frameCols->pos(), QPoint(drawn.x(), drawn.y() + columns->height() + ui::twips::toPixels(10)));

        ReportView* detail = open(QStringLiteral("mnuJalaiCoalConsmDetail"));
        QVERIFY(detail);
        const QList<QPushButton*>& detailRow = detail->buttonRow();
        const int at = int(detailRow.indexOf(detail->cmdColumns));
        QVERIFY(at > 0 && at + 1 < detailRow.size());
        QCOMPARE(detailRow.at(at - 1), detail->cmdClearBookmarks);
        QCOMPARE(detailRow.at(at + 1), detail->cmdAutoFit);
        QCOMPARE(detail->cmdColumns->y(), 0);
    }

    // With no widths kept, both views open with the widths Auto Fit gives their columns, not
    // shares of the grid's width: pressing Auto Fit changes none of them, and June's dates,
    // numbers and captions take less than half the grid.
    void coalViewsOpenAtAutoFitWidths_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("detail") << "mnuJalaiCoalConsmDetail";
        QTest::newRow("summary") << "mnuJalaiCoalConsumptionSmry";
    }
    void coalViewsOpenAtAutoFitWidths()
    {
        QFETCH(QString, command);
        ReportView* view = open(command);
        QVERIFY(view);
        QCOMPARE(GetOption(QStringLiteral("ColSet_") + view->objectName()), QString());
        typePeriod(view, QStringLiteral("01-06-2024"), QStringLiteral("15-06-2024"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        FlexGrid* g = view->fGrid;
        QVERIFY(g->rows() > 3);
        const auto widths = [g] {
            QList<int> w;
            for (int c = 0; c < g->cols(); ++c)
                w << g->colWidth(c);
            return w;
        };
        const QList<int> opened = widths();
        click(view->cmdAutoFit);
        QCOMPARE(widths(), opened);
        int sum = 0;
        for (int w : opened)
            sum += w;
        QVERIFY2(sum < ui::twips::fromPixels(g->width()) / 2,
            qPrintable(QStringLiteral("%1 twips of %2").arg(sum).arg(ui::twips::fromPixels(g->width()))));
    }

    // The average box emptied by the clerk is refused by OK in both views, whichever command
    // opened the summary: "Enter Avg Consumption" titled "Error!", asked once both dates are
    // given and before their order is looked at, so an end date before the start does not hide
    // it; nothing loads, the filter stays up and the focus goes back to the start box.
    void coalViewsRefuseAnEmptyAverage_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("end");
        const std::pair<const char*, const char*> views[] = { { "detail", "mnuJalaiCoalConsmDetail" },
            { "summary", "mnuJalaiCoalConsumptionSmry" }, { "daily consumption", "mnuDCCBasedonJalai" } };
        for (const auto& [row, command] : views) {
            QTest::addRow("%s, June's first half", row) << command << "15-06-2024";
            QTest::addRow("%s, the end before the start", row) << command << "31-05-2024";
        }
    }
    void coalViewsRefuseAnEmptyAverage()
    {
        QFETCH(QString, command);
        QFETCH(QString, end);
        ReportView* view = open(command);
        QVERIFY(view);
        const QString title = view->windowTitle();
        reportsteps::typePeriod(QStringLiteral("01-06-2024"), end);
        QCOMPARE(focusName(), QStringLiteral("numAvgConsumption"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdOK"));
        key(Qt::Key_Return);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Enter Avg Consumption") });
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(view->windowTitle(), title);
        QCOMPARE(view->fGrid->rows(), view->fGrid->fixedRows());
    }

    // The approximate coal stock (no command opens it) sits centred in the work area again at
    // every activation, wherever it was moved.
    void approximateCoalStockCentredAtEachActivation()
    {
        QWidget* w = ui::FormRegistry::open(QStringLiteral("frmViewApproxCoalStock"));
        QVERIFY(w);
        CommandRegistry::hostInWorkArea(main->mdiArea, w);
        w->show();
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        testsupport::settle();
        QCOMPARE(active(), w);
        auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        QVERIFY(sub);
        const QRect area = main->mdiArea->viewport()->rect();
        const auto centred = [&] {
            return qAbs(sub->geometry().center().x() - area.center().x()) <= 1
                && qAbs(sub->geometry().center().y() - area.center().y()) <= 1;
        };
        QVERIFY(centred());
        sub->move(0, 0);
        QVERIFY(!centred());
        QVERIFY(open(QStringLiteral("mnuJalaiRegister")));
        main->mdiArea->setActiveSubWindow(sub);
        testsupport::settle();
        QCOMPARE(active(), w);
        QVERIFY(centred());
    }

    // The fuel stock report from its menu item: the focus in the item list, then the period; the
    // coal lot of June (bill JC-1, 10 Ton, 3 Double lines in Shed One and 4 in Shed Two, finished)
    // with its lines totalled and the lot's voucher number hidden. Enter on any row opens
    // nothing; an emptied item is refused by name, the focus back in the item list.
    void fuelStockByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuJalaiStockReport"));
        QVERIFY(view);
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("strItem"));
        type(QStringLiteral("Coal"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        if (focusName() == QLatin1String("strItem"))
            key(Qt::Key_Tab);
        typePeriod(view, QStringLiteral("01-06-2024"), QStringLiteral("15-06-2024"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(), QStringLiteral("Jalai Stock Report For Coal From 01-06-2024 To 15-06-2024"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 1 + 2);
        QCOMPARE(gridRow(g, 1),
            (QStringList { "02/06/2024", "09/06/2024", "Shed One,Shed Two", "Coal Yard", "10", "Finished",
                "Purchase Bill JC-1", "1", "7", "7", "0", "0" }));
        QCOMPARE(gridRow(g, 3),
            (QStringList { "Total", "", "", "", "10.00", "", "", "", "7.00", "7.00", "0.00", "0.00" }));
        QCOMPARE(g->colWidth(7), 0);
        for (int r : { 1, 2, 3 }) {
            toRow(view, r);
            key(Qt::Key_Return);
            QCOMPARE(active(), view);
        }
        QVERIFY(script->shown().isEmpty());

        click(view->cmdFilter);
        QCOMPARE(focusName(), QStringLiteral("strItem"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { "Enter Item" });
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("strItem"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Jalai Stock Report For Coal From 01-06-2024 To 15-06-2024"));
    }

    // Every line type of the company has its column in sight, and Total Lines is what they add up
    // to: the last column, which each load hides, is the end column after them, holding no lines. The
    // diesel's opening lot burnt 2 Single lines (Single is the company's last line type):
    // Double 0 + Single 2 = 2.
    void fuelStockShowsEveryLineType()
    {
        ReportView* view = open(QStringLiteral("mnuJalaiStockReport"));
        QVERIFY(view);
        type(QStringLiteral("Deisel"));
        key(Qt::Key_Return);
        typePeriod(view, QStringLiteral("01-04-2024"), QStringLiteral("15-06-2024"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        FlexGrid* g = view->fGrid;
        // Every load hides the last column.
        QCOMPARE(g->colWidth(g->cols() - 1), 0);
        QCOMPARE(g->cols(), 12);
        QCOMPARE(g->textMatrix(0, 9).trimmed(), QStringLiteral("Double"));
        QCOMPARE(g->textMatrix(0, 10).trimmed(), QStringLiteral("Single"));
        QVERIFY(g->colWidth(9) > 0);
        QVERIFY(g->colWidth(10) > 0);
        QCOMPARE(g->textMatrix(1, 8), QStringLiteral("2"));
        QCOMPARE(g->textMatrix(1, 9), QStringLiteral("0"));
        QCOMPARE(g->textMatrix(1, 10), QStringLiteral("2"));
        QCOMPARE(g->colWidth(11), 0);
        QCOMPARE(g->textMatrix(1, 11), QStringLiteral("0"));
        QCOMPARE(g->textMatrix(3, 8), QStringLiteral("2.00"));
    }

    // The line-type conditions are the company's own line types (Double and Single here, neither
    // of them Adha nor Sawa 2 Pump), after the nine fixed criteria, and compare their counts as
    // numbers: June's coal lot burnt 7 Double lines, under 10 and not over it (as texts "7" would
    // sort over "10").
    void fuelStockLineTypeConditionsByKeys_data()
    {
        QTest::addColumn<int>("downs"); // to the comparison: Like, =, >, <
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("lots");
        QTest::newRow("under 10") << 4 << "Double  <  10" << 1;
        QTest::newRow("over 10") << 3 << "Double  >  10" << 0;
    }
    void fuelStockLineTypeConditionsByKeys()
    {
        QFETCH(int, downs);
        QFETCH(QString, where);
        QFETCH(int, lots);
        ReportView* view = open(QStringLiteral("mnuJalaiStockReport"));
        QVERIFY(view);
        auto* conditions = dynamic_cast<ConditionFilter*>(view->filter());
        QVERIFY(conditions);
        QStringList criteria;
        for (int r = 0; r < conditions->strCriteria->rows(); ++r)
            if (!conditions->strCriteria->textMatrix(r, 0).isEmpty())
                criteria << conditions->strCriteria->textMatrix(r, 0);
        QCOMPARE(criteria,
            (QStringList { "Stock Start", "Finished Date", "Gher No", "Stock Location", "Weight", "stock Status",
                "Stock Source", "Stock Voucher No", "Total Lines Burn", "Double", "Single" }));
        type(QStringLiteral("Coal"));
        key(Qt::Key_Return);
        type(QStringLiteral("01-06-2024"));
        key(Qt::Key_Return);
        type(QStringLiteral("15-06-2024"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("fgCondition"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCriteria"));
        reportsteps::typeCondition(QStringLiteral("Double"), downs, QStringLiteral("10"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(focusName(), QStringLiteral("strLogical"));
        key(Qt::Key_Return);
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(),
            QStringLiteral("Jalai Stock Report For Coal From 01-06-2024 To 15-06-2024 Where ") + where);
        QCOMPARE(view->fGrid->rows(), 1 + lots + 2);
        if (lots)
            QCOMPARE(view->fGrid->textMatrix(1, 9), QStringLiteral("7"));
    }

    // The text page of the register, previewed: the title of the last load, the right-aligned columns in two
    // decimals (voucher 4 as 4.00), the others as shown, the Total row's lines with two decimals.
    void registerTextPage()
    {
        ReportView* view = open(QStringLiteral("mnuJalaiRegister"));
        QVERIFY(view);
        typePeriod(view, QStringLiteral("01-06-2024"), QStringLiteral("15-06-2024"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QFile::remove(clsZarelsReporting::DefaultReportPath());
        script->answerInput(QStringLiteral("2"));
        key(Qt::Key_E, Qt::AltModifier); // Preview
        testsupport::settle();
        QCOMPARE(script->inputs().size(), 1);
        QCOMPARE(script->inputs().at(0).title, QStringLiteral("Print Settings"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        QVERIFY(lines.join(QLatin1Char('\n')).contains(QLatin1String("Jalai Register From 01-06-2024 To 15-06-2024")));
        const auto lineWith = [&lines](const QString& text) {
            for (const QString& l : lines)
                if (l.contains(text))
                    return l;
            return QString();
        };
        // Cells between bars, each cut to its column's share of the page.
        const auto cells = [](const QString& line) {
            QStringList out = line.split(QLatin1Char('|'));
            for (QString& c : out)
                c = c.trimmed();
            return out;
        };
        const QStringList line4 = cells(lineWith(QStringLiteral("Deisel")));
        QCOMPARE(line4.value(0), QStringLiteral("4.00"));
        QCOMPARE(line4.value(2), QStringLiteral("Single"));
        QCOMPARE(line4.value(3), QStringLiteral("2.00"));
        QCOMPARE(line4.value(5), QStringLiteral("Deisel"));
        const QStringList total = cells(lineWith(QStringLiteral("Total")));
        QCOMPARE(total.value(0), QStringLiteral("Total"));
        QCOMPARE(total.value(3), QStringLiteral("9.00"));
    }
};

TEJORA_TEST(tst_FiringByClerk)

// The sale-rate views as the same clerk meets them (figures from tests/reports/rows/sales.cpp):
//   Date        Item     Pieces  Goods value  Rate per 1000
//   25/04/2024  Brick A  2000    10000        5000
//   15/05/2024  Tile T    500     4000        8000
//   17/06/2024  Brick B  3000    13500        4500
//   grand       5500 pieces, 27500, 5000 per 1000
// Bill 4 of 08/10/2024 went on the truck PB10 5678: Brick A 1000, freight 800, amount 5800.
class tst_SaleRatesByClerk : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    QWidget* active() const { return reportsteps::activeWidget(*main); }
    ReportView* open(const QString& command) { return reportsteps::openByMenu(*main, command); }
    void typePeriod(ReportView* view, const QString& start, const QString& end)
    {
        reportsteps::loadPeriod(view, start, end);
    }
    void backTo(ReportView* view, QWidget* other)
    {
        ui::FormRegistry::unload(other);
        testsupport::settle();
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->parentWidget()));
        testsupport::settle();
    }

private slots:
    void initTestCase() { QVERIFY(reportsteps::startSeasonForReportClerk(fx, main, script)); }
    void cleanup()
    {
        testsupport::unloadForms(true);
        script->clearRecords();
    }
    void cleanupTestCase() { reportsteps::finishReportClerk(fx, main, script); }

    // The average rate from its menu item: the season's days, the separator and the grand row
    // as the queries give them; the first column left, the others right. Enter on the separator
    // and the grand row opens nothing, on a day the sale lines of that day alone, whose Enter
    // opens the bill; Esc there closes the find box, then asks. Another day reuses that window.
    void averageRateByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuAverageSaleRate"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Average Rate"));
        QVERIFY(view->frameFilter->isVisible());
        typePeriod(view, QStringLiteral("01-04-2024"), QStringLiteral("20-06-2024"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(), QStringLiteral("Average Rate From 01-04-2024 To 20-06-2024"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 3 + 2);
        QCOMPARE(gridRow(g, 0), (QStringList { "Date", "Item Name", "Quantity", "Amount", "Rate Per 1000" }));
        QCOMPARE(gridRow(g, 2), (QStringList { "15/05/2024", "Tile T", "500", "4000", "8000" }));
        QCOMPARE(gridRow(g, 4), QStringList(5, kRule));
        QCOMPARE(gridRow(g, 5), (QStringList { "Total", "", "5500", "27500", "5000" }));
        QCOMPARE(g->colAlignment(0), int(FlexGrid::AlignLeftCenter));
        for (int c = 1; c < 5; ++c)
            QCOMPARE(g->colAlignment(c), int(FlexGrid::AlignRightCenter));
        for (int r : { 4, 5 }) {
            toRow(view, r);
            key(Qt::Key_Return);
            QCOMPARE(active(), view);
        }
        toRow(view, 2);
        key(Qt::Key_Return);
        auto* lines = qobject_cast<ReportView*>(active());
        QVERIFY(lines && lines != view);
        QCOMPARE(lines->objectName(), QStringLiteral("frmViewTrackRates"));
        QVERIFY(!lines->frameFilter->isVisible());
        FlexGrid* t = lines->fGrid;
        QCOMPARE(t->rows(), 2);
        QCOMPARE(t->textMatrix(1, 2), QStringLiteral("Sham & Co"));
        QCOMPARE(t->colWidth(1), 0);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_Return);
        auto* bill = qobject_cast<frmSaleVoucher*>(active());
        QVERIFY(bill);
        QCOMPARE(bill->numSaleVoucherNo->text(), QStringLiteral("2"));
        backTo(lines, bill);
        t->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        testsupport::settle();
        QVERIFY(lines->frameFind->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!lines->frameFind->isVisible());
        QVERIFY(script->shown().isEmpty());
        script->answer(vbNo);
        t->setFocus();
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to Close this form?" });
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm"));
        QCOMPARE(active(), lines);

        // Another day reuses the same window, now over that day.
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->parentWidget()));
        testsupport::settle();
        g->setFocus();
        toRow(view, 1);
        key(Qt::Key_Return);
        QCOMPARE(active(), lines);
        QCOMPARE(t->rows(), 2);
        QCOMPARE(t->textMatrix(1, 2), QStringLiteral("Ram Traders"));
    }

    // A period without sales: no captions, the separator, and the grand row when its query gives
    // one; the sale lines' view shows its heading row alone, without captions.
    void periodWithoutSales()
    {
        ReportView* view = open(QStringLiteral("mnuAverageSaleRate"));
        QVERIFY(view);
        typePeriod(view, QStringLiteral("01-07-2024"), QStringLiteral("31-07-2024"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        FlexGrid* g = view->fGrid;
        QVERIFY(g->rows() >= 2);
        QCOMPARE(gridRow(g, 0), QStringList(g->cols(), QString()));
        QCOMPARE(gridRow(g, 1), QStringList(g->cols(), kRule));
        QVERIFY(g->rows() <= 3);
        QCOMPARE(active(), view);

        // The sale lines' own filter, reached from a day of the season.
        click(view->cmdFilter);
        typePeriod(view, QStringLiteral("01-04-2024"), QStringLiteral("20-06-2024"));
        toRow(view, 1);
        key(Qt::Key_Return);
        auto* lines = qobject_cast<ReportView*>(active());
        QVERIFY(lines && lines != view);
        click(lines->cmdFilter);
        typePeriod(lines, QStringLiteral("01-07-2024"), QStringLiteral("31-07-2024"));
        QCOMPARE(lines->fGrid->rows(), 1);
        QCOMPARE(gridRow(lines->fGrid, 0), QStringList(lines->fGrid->cols(), QString()));
        key(Qt::Key_Return);
        QCOMPARE(active(), lines);
    }

    // The vehicle-wise sale from its menu item: the vehicle picked by its nick name, the truck's
    // bill of October with the separator and its total from the sixth column on, the bill number
    // hidden; Enter on the Total row opens nothing, on the bill that bill. An emptied vehicle is
    // refused.
    void vehicleWiseSaleByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuVehicleWiseSale"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Vehicle Wise Sale"));
        auto* vehicle = view->findChild<Pikro*>(QStringLiteral("strVehicle"));
        QVERIFY(vehicle);
        QString nick;
        for (int r = 0; r < vehicle->rows(); ++r)
            if (vehicle->textMatrix(r, 1) == QLatin1String("PB10 5678"))
                nick = vehicle->textMatrix(r, 0);
        QVERIFY(!nick.isEmpty());
        QCOMPARE(focusName(), QStringLiteral("strVehicle"));
        type(nick);
        key(Qt::Key_Return);
        typePeriod(view, QStringLiteral("06-10-2024"), QStringLiteral("10-10-2024"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(), QStringLiteral("Vehicle Wise Sale of PB10 5678 From 06-10-2024 To 10-10-2024"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 1 + 2);
        QCOMPARE(gridRow(g, 1),
            (QStringList { "08/10/2024", "4", "Sham & Co", "Jalandhar", "Brick A", "1000", "800", "5800" }));
        QCOMPARE(gridRow(g, 2), QStringList(8, kRule));
        QCOMPARE(gridRow(g, 3), (QStringList { "Total", "", "", "", "", "1000", "800", "5800" }));
        QCOMPARE(g->colWidth(1), 0);
        toRow(view, 3);
        key(Qt::Key_Return);
        QCOMPARE(active(), view);
        toRow(view, 1);
        key(Qt::Key_Return);
        auto* bill = qobject_cast<frmSaleVoucher*>(active());
        QVERIFY(bill);
        QCOMPARE(bill->numSaleVoucherNo->text(), QStringLiteral("4"));
        backTo(view, bill);

        // The vehicle emptied: refused by name, the focus back in the list, the rows kept.
        click(view->cmdFilter);
        QCOMPARE(focusName(), QStringLiteral("strVehicle"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { "Enter Vehicle" });
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("strVehicle"));
        QCOMPARE(g->rows(), 1 + 1 + 2);
    }

    // Before the first load the average rate's grid stands as designed, its heading row and one
    // empty row; the vehicle-wise sale's empty grid has fifty columns, until a load gives it the
    // query's eight (a period without the truck's bills: the rule across them, Total and 0 from
    // the sixth column on).
    void emptyGridsBeforeTheFirstLoad()
    {
        ReportView* rate = open(QStringLiteral("mnuAverageSaleRate"));
        QVERIFY(rate);
        QCOMPARE(rate->windowTitle(), QStringLiteral("Average Rate"));
        QCOMPARE(rate->fGrid->fixedRows(), 1);
        QCOMPARE(rate->fGrid->rows(), 2);
        QCOMPARE(gridRow(rate->fGrid, 1), QStringList(rate->fGrid->cols(), QString()));

        ReportView* view = open(QStringLiteral("mnuVehicleWiseSale"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Vehicle Wise Sale"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->cols(), 50);
        QCOMPARE(g->rows(), g->fixedRows());
        auto* vehicle = view->findChild<Pikro*>(QStringLiteral("strVehicle"));
        QVERIFY(vehicle);
        QString nick;
        for (int r = 0; r < vehicle->rows(); ++r)
            if (vehicle->textMatrix(r, 1) == QLatin1String("PB10 5678"))
                nick = vehicle->textMatrix(r, 0);
        QVERIFY(!nick.isEmpty());
        QCOMPARE(focusName(), QStringLiteral("strVehicle"));
        type(nick);
        key(Qt::Key_Return);
        typePeriod(view, QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(g->rows(), 1 + 2);
        QCOMPARE(gridRow(g, 1), QStringList(8, kRule));
        QCOMPARE(gridRow(g, 2), (QStringList { "Total", "", "", "", "", "0", "0", "0" }));
    }

    // Without the right to view reports the sale-rate commands open nothing and say why.
    void refusedWithoutTheRight_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("average rate") << "mnuAverageSaleRate";
        QTest::newRow("vehicle-wise sale") << "mnuVehicleWiseSale";
    }
    void refusedWithoutTheRight()
    {
        QFETCH(QString, command);
        testsupport::logInAs(QStringLiteral("Stranger"), {});
        const auto result = CommandRegistry::instance().run(command);
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } });
        QCOMPARE(result, CommandRegistry::Result::Refused);
        QCOMPARE(script->shownTexts(), QStringList { "Stranger is not authorized to use this option." });
        QCOMPARE(script->shown().last().title, QStringLiteral("Information!"));
        QCOMPARE(script->shown().last().icon, int(vbInformation));
        QVERIFY(!ui::FormRegistry::isLoaded(command == QLatin1String("mnuAverageSaleRate")
                ? QStringLiteral("frmViewAverageRate")
                : QStringLiteral("frmViewVehicleWiseSale")));
    }
};

TEJORA_TEST(tst_SaleRatesByClerk)
#include "tst_FiringByClerk.moc"

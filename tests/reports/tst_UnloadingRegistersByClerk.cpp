// The unloading registers as a clerk with the right to view reports meets them on the season
// company: opened by their menu items in the real main window, the period typed where the focus
// is, keys sent to the focused widget, the real questions read.
//
// The season's second-step unloading (see SeasonFixture.h):
//   No Date        Item     Heaps
//   1  11-06-2024  Brick A  1: 1200, 2: 800   (2000)
//   2  12-06-2024  Brick B  2: 1000, 3: 500   (1500)
//   3  12-06-2024  Tile T   3: 300            (300)
// No finished item is marked for the share row.

#include "ReportClerkSteps.h"
#include "ReportsFixture.h"

#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/frmNikasi.h"
#include "sales/frmSaleVoucher.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;
using reportsteps::click;
using reportsteps::toRow;

namespace {

const QString kRule(50, QLatin1Char('='));

}

class tst_UnloadingRegistersByClerk : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    QWidget* active() const { return reportsteps::activeWidget(*main); }
    ReportView* open(const QString& command) { return reportsteps::openByMenu(*main, command); }
    // The period typed into both date boxes from the start box, then OK pressed.
    void load(ReportView* view, const char* start, const char* end)
    {
        reportsteps::loadPeriod(view, start, end);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

private slots:
    void initTestCase() { QVERIFY(reportsteps::startSeasonForReportClerk(fx, main, script)); }
    void cleanup()
    {
        testsupport::unloadForms(true);
        script->clearRecords();
    }
    void cleanupTestCase() { reportsteps::finishReportClerk(fx, main, script); }

    // The chakka-wise register from its menu item: the filter up with the focus in the start
    // box, then the vouchers with a column per chakka, the voucher number hidden but listed for
    // find, Enter on the Total row leading nowhere and on a voucher to that voucher; Esc closes
    // the find box, then asks.
    void chakkaWiseRegisterByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuNikasiRegisterChakkeWise"));
        QVERIFY(view);
        QVERIFY(view->frameFilter->isVisible());
        QVERIFY(view->chkAutoRefresh->isChecked());
        QVERIFY(!view->chkAutoRefresh->isVisible());
        // The boxes open on the year they complete to.
        QCOMPARE(view->datStartDate->text() + QLatin1Char('|') + view->datEndDate->text(),
            QStringLiteral("01-04-2024|31-03-2025"));
        load(view, "11-06-2024", "15-06-2024");
        QCOMPARE(view->windowTitle(), QStringLiteral("Chakke Wise Nikasi Register From 11-06-2024 To 15-06-2024"));
        QVERIFY(!view->frameFilter->isVisible());
        QVERIFY(view->chkAutoRefresh->isVisible());
        FlexGrid* g = view->fGrid;
        QCOMPARE(
            gridRow(g, 0), (QStringList { "Date", "Voucher No", "Item Name", "Chakka 1", "Chakka 2", "Chakka 3" }));
        QCOMPARE(gridRow(g, 1), (QStringList { "11/06/2024", "1", "Brick A", "1200", "800", "" }));
        QCOMPARE(gridRow(g, 2), (QStringList { "12/06/2024", "2", "Brick B", "", "1000", "500" }));
        QCOMPARE(gridRow(g, 3), (QStringList { "12/06/2024", "3", "Tile T", "", "", "300" }));
        QCOMPARE(gridRow(g, 4), QStringList(6, kRule));
        QCOMPARE(gridRow(g, 5), (QStringList { "Total", "", "", "1200", "1800", "800" }));
        QCOMPARE(g->rows(), 6);
        QCOMPARE(g->colWidth(1), 0);
        for (int c = 0; c < 6; ++c)
            QCOMPARE(g->colAlignment(c), c < 3 ? FlexGrid::AlignLeftCenter : FlexGrid::AlignRightCenter);
        QCOMPARE(view->lstFind->count(), 6);
        QCOMPARE(view->lstFind->itemText(1), QStringLiteral("Voucher No"));

        toRow(view, 5);
        key(Qt::Key_Return);
        QCOMPARE(active(), view);
        toRow(view, 2);
        key(Qt::Key_Return);
        auto* voucher = qobject_cast<frmNikasi*>(active());
        QVERIFY(voucher);
        QCOMPARE(voucher->numNikasiVno->text(), QStringLiteral("2"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        ui::FormRegistry::unload(voucher);
        testsupport::settle();
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->parentWidget()));
        testsupport::settle();

        g->setFocus();
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(view->frameFind->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!view->frameFind->isVisible());
        QVERIFY(script->shown().isEmpty());
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().last().text, QStringLiteral("Do you want to Close this form?"));
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm"));
    }

    // The days by items from the menu item; Enter on a day opens the chakka-wise register for that
    // day, loaded, with its filter hidden.
    void crossTabByKeysLeadsToTheDay()
    {
        ReportView* view = open(QStringLiteral("mnuNikasiRegisterSummarized"));
        QVERIFY(view);
        load(view, "11-06-2024", "15-06-2024");
        QCOMPARE(view->windowTitle(), QStringLiteral("Crosstab Nikasi Register From 11-06-2024 To 15-06-2024"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(gridRow(g, 0), (QStringList { "Date", "Total Nikasi", "Brick A", "Brick B", "Tile T" }));
        QCOMPARE(gridRow(g, 1), (QStringList { "11/06/2024", "2000", "2000", "", "" }));
        QCOMPARE(gridRow(g, 2), (QStringList { "12/06/2024", "1800", "", "1500", "300" }));
        QCOMPARE(gridRow(g, 3), QStringList(5, kRule));
        QCOMPARE(gridRow(g, 4), (QStringList { "Total", "3800", "2000", "1500", "300" }));
        QCOMPARE(g->rows(), 5); // nothing marked: no share row

        toRow(view, 4);
        key(Qt::Key_Return);
        QCOMPARE(active(), view);
        toRow(view, 2);
        key(Qt::Key_Return);
        auto* day = qobject_cast<ReportView*>(active());
        QVERIFY(day && day != view);
        QCOMPARE(day->objectName(), QStringLiteral("frmViewChakkeWiseNikasiRegister"));
        QVERIFY(!day->frameFilter->isVisible());
        QVERIFY(day->chkAutoRefresh->isVisible());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QVERIFY2(day->windowTitle().startsWith(QStringLiteral("Chakke Wise Nikasi Register From 12")),
            qPrintable(day->windowTitle()));
        QCOMPARE(day->fGrid->rows(), 1 + 2 + 2);
        QCOMPARE(gridRow(day->fGrid, 4), (QStringList { "Total", "", "", "1000", "800" }));
    }

    // One agent's days from the menu item: the list holds the unloading agents in name order;
    // Nikasi Agent Two unloaded Brick B 500 and Tile T 300 on 12-06. Enter on the day opens
    // the chakka-wise register for that day with every agent's unloading.
    void agentWiseByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuNikasiAgentWiseCrossTab"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Crosstab Nikasi Agent Wise"));
        auto* agent = view->findChild<Pikro*>(QStringLiteral("strAgent"));
        QVERIFY(agent);
        QStringList agents;
        for (int r = 0; r < agent->rows(); ++r)
            agents << agent->textMatrix(r, 0);
        QCOMPARE(agents, (QStringList { "Nikasi Agent One", "Nikasi Agent Two" }));
        QCOMPARE(focusName(), QStringLiteral("strAgent"));
        type(QStringLiteral("Nikasi Agent Two"));
        key(Qt::Key_Return);
        load(view, "11-06-2024", "15-06-2024");
        QCOMPARE(view->windowTitle(),
            QStringLiteral("Crosstab Nikasi  From 11-06-2024 To 15-06-2024 For Agent : Nikasi Agent Two"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(gridRow(g, 0), (QStringList { "Date", "Brick B", "Tile T" }));
        QCOMPARE(gridRow(g, 1), (QStringList { "12/06/2024", "500", "300" }));
        QCOMPARE(gridRow(g, 2), QStringList(3, kRule));
        QCOMPARE(gridRow(g, 3), (QStringList { "Total", "500", "300" }));
        QCOMPARE(g->rows(), 4);
        // Fil&ter shows the filter again on its start date.
        click(view->cmdFilter);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        click(view->findChild<QPushButton*>(QStringLiteral("cmdCancel")));
        testsupport::clickCell(g, 3, 0);
        toRow(view, 3);
        key(Qt::Key_Return);
        QCOMPARE(active(), view);
        toRow(view, 1);
        key(Qt::Key_Return);
        auto* day = qobject_cast<ReportView*>(active());
        QVERIFY(day && day != view);
        QCOMPARE(day->windowTitle(), QStringLiteral("Chakke Wise Nikasi Register From 12-06-2024 To 12-06-2024"));
        QCOMPARE(gridRow(day->fGrid, 4), (QStringList { "Total", "", "", "1000", "800" }));
    }

    // The approximate balance loads on opening, each head as the query gives it: no unloading
    // head is consumed, so the balance is the opening plus the purchases. Enter leads nowhere,
    // Ctrl+P and Ctrl+F2 do nothing, Esc closes the find box and then asks, No keeping the view.
    void approximateBalanceByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuApproxCoalBalance"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Approximate Balance (Based On Nikasi)"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(gridRow(g, 0),
            (QStringList { " Item Name ", " UOM ", " Opening Stock ", " Purch Qty ", " User Total Nikasi ",
                " Consumption ", " Approximate Balance " }));
        QCOMPARE(gridRow(g, 1), (QStringList { "Coal", "Ton", "0", "10", "3800", "0", "10" }));
        QCOMPARE(gridRow(g, 2), (QStringList { "Deisel", "Ltr", "500", "0", "3800", "0", "500" }));
        QCOMPARE(g->rows(), 3);
        for (int c = 0; c < 7; ++c)
            QCOMPARE(g->colAlignment(c), c >= 2 && c <= 4 ? FlexGrid::AlignRightCenter : FlexGrid::AlignLeftCenter);
        const int windows = int(main->mdiArea->subWindowList().size());
        key(Qt::Key_Return);
        QCOMPARE(active(), view);
        QCOMPARE(int(main->mdiArea->subWindowList().size()), windows);
        // Ctrl+P and Ctrl+F2 print nothing, and open neither the moulding voucher nor the calculator.
        for (const Qt::Key k : { Qt::Key_P, Qt::Key_F2 }) {
            QCOMPARE(active(), view);
            QCOMPARE(focusName(), QStringLiteral("fGrid"));
            key(k, Qt::ControlModifier);
            QVERIFY2(script->shown().isEmpty() && script->inputs().isEmpty() && script->dialogs().isEmpty(),
                qPrintable(script->shownTexts().join(QLatin1Char('|'))));
            for (QWidget* w : ui::FormRegistry::loadedForms())
                if (w != view && w != main.get() && w->objectName() != QLatin1String("frmBackPicture"))
                    ui::FormRegistry::unload(w);
            testsupport::settle();
            main->activateWindow();
            main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->parentWidget()));
            view->fGrid->setFocus();
            testsupport::settle();
        }
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(view->frameFind->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!view->frameFind->isVisible());
        script->answer(vbNo);
        g->setFocus();
        key(Qt::Key_Escape);
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().last().text, QStringLiteral("Do you want to Close this form?"));
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm"));
        QCOMPARE(active(), view);
    }

    // A stored width setting applied by position at opening: the index in front is not read,
    // entries beyond the seventh are ignored, a zero width hides its column.
    void approximateBalanceAppliesStoredWidths_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QList<int>>("widths");
        const QList<int> w { 1500, 600, 1700, 1800, 1900, 2000, 2100 };
        QTest::newRow("as written") << "0-1500,1-600,2-1700,3-1800,4-1900,5-2000,6-2100" << w;
        QTest::newRow("indices not read") << "6-1500,5-600,4-1700,3-1800,2-1900,1-2000,0-2100" << w;
        QTest::newRow("longer") << "0-1500,1-600,2-1700,3-1800,4-1900,5-2000,6-2100,7-3000,8-3100" << w;
        QTest::newRow("shorter") << "0-1500,1-600" << QList<int> { 1500, 600, -1, -1, -1, -1, -1 };
        QTest::newRow("zero widths") << "0-1500,1-0,2-0,3-1800,4-0,5-0,6-0" << QList<int> { 1500, 0, 0, 1800, 0, 0, 0 };
    }
    void approximateBalanceAppliesStoredWidths()
    {
        QFETCH(QString, setting);
        QFETCH(QList<int>, widths);
        SaveOption(QStringLiteral("ColSet_frmViewApprosimateBalanceNikasi"), setting);
        ReportView* view = open(QStringLiteral("mnuApproxCoalBalance"));
        QVERIFY(view);
        for (int c = 0; c < 7; ++c)
            if (widths.at(c) >= 0)
                QCOMPARE(view->fGrid->colWidth(c), widths.at(c));
        // Closing stores the widths as shown, one entry per column.
        view->cmdReturn->click();
        testsupport::settle();
        const QStringList stored
            = GetOption(QStringLiteral("ColSet_frmViewApprosimateBalanceNikasi")).split(QLatin1Char(','));
        QCOMPARE(stored.size(), 7);
        for (int c = 0; c < 7; ++c)
            if (widths.at(c) >= 0)
                QCOMPARE(stored.at(c), QStringLiteral("%1-%2").arg(c).arg(widths.at(c)));
    }

    // "Landscape Printing" ticked by the clerk is stored and ticked again at the next opening.
    void approximateBalanceKeepsItsOrientation()
    {
        ReportView* view = open(QStringLiteral("mnuApproxCoalBalance"));
        QVERIFY(view);
        QVERIFY(!view->chkOrientation->isChecked());
        click(view->chkOrientation);
        QCOMPARE(GetOption(QStringLiteral("frmViewApprosimateBalanceNikasi_chkOrientation")), QStringLiteral("1"));
        view->cmdReturn->click();
        testsupport::settle();
        view = open(QStringLiteral("mnuApproxCoalBalance"));
        QVERIFY(view && view->chkOrientation->isChecked());
        click(view->chkOrientation);
        QCOMPARE(GetOption(QStringLiteral("frmViewApprosimateBalanceNikasi_chkOrientation")), QStringLiteral("0"));
    }

    // A period without unloading: no captions (none are read), the separator and a Total row of
    // zeros under the summed columns; Enter on any row opens nothing.
    void emptyPeriodShowsNoCaptions_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("total");
        QTest::newRow("chakka-wise") << "mnuNikasiRegisterChakkeWise" << QStringList { "Total", "", "" };
        QTest::newRow("days by items") << "mnuNikasiRegisterSummarized" << QStringList { "Total", "0" };
    }
    void emptyPeriodShowsNoCaptions()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, total);
        ReportView* view = open(command);
        QVERIFY(view);
        load(view, "01-04-2024", "10-04-2024");
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 3);
        QCOMPARE(gridRow(g, 0), QStringList(total.size(), QString()));
        QCOMPARE(gridRow(g, 1), QStringList(total.size(), kRule));
        QCOMPARE(gridRow(g, 2), total);
        for (int r = 0; r < 3; ++r) {
            g->setRow(r);
            key(Qt::Key_Return);
            QCOMPARE(active(), view);
        }
    }
};

TEJORA_TEST(tst_UnloadingRegistersByClerk)

// The sale register as a clerk with the right to view reports meets it on the season company
// (two bills in April and May: 1 Ram Traders, Ludhiana; 2 Sham & Co, Jalandhar).
class tst_SaleRegisterByClerk : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    QWidget* active() const { return reportsteps::activeWidget(*main); }
    ReportView* open()
    {
        QAction* item = main->menuItem(QStringLiteral("mnuSaleRegister"));
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        testsupport::settle();
        return qobject_cast<ReportView*>(active());
    }

private slots:
    void initTestCase() { QVERIFY(reportsteps::startSeasonForReportClerk(fx, main, script)); }
    void cleanup()
    {
        testsupport::unloadForms(true);
        script->clearRecords();
    }
    void cleanupTestCase() { reportsteps::finishReportClerk(fx, main, script); }

    // Conditions typed into the filter's grid: Enter opens the criterion's list, the typed
    // start of a caption and Enter choose it and move to the value, whose list offers the
    // bills' values. Each complete row narrows the register, names itself in the title and
    // hides the column it fixes.
    void conditionsByKeys_data()
    {
        QTest::addColumn<QStringList>("conditions"); // typed criterion|typed value
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("bills"); // column 1 of each row listed
        QTest::addColumn<QList<int>>("hidden");
        const QString period = QStringLiteral("Sale Register From 01-04-2024 To 31-05-2024");
        QTest::newRow("one party") << QStringList { "Party|Sham" } << period + " Party Name: Sham & Co,"
                                   << QStringList { "2" } << QList<int> { 3, 21 };
        QTest::newRow("a party and its city")
            << QStringList { "Party|Ram", "City|Lud" } << period + " Party Name: Ram Traders,  City: Ludhiana,"
            << QStringList { "1" } << QList<int> { 3, 5, 21 };
        QTest::newRow("two parties") << QStringList { "Party|Ram", "Party|Sham" } << QString() << QStringList {}
                                     << QList<int> {};
    }
    void conditionsByKeys()
    {
        QFETCH(QStringList, conditions);
        QFETCH(QString, title);
        QFETCH(QStringList, bills);
        QFETCH(QList<int>, hidden);
        ReportView* view = open();
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Sale Register"));
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(QStringLiteral("01-04-2024"));
        key(Qt::Key_Return);
        type(QStringLiteral("31-05-2024"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("fgCondition"));
        key(Qt::Key_Return);
        for (const QString& c : conditions) {
            const QStringList typed = c.split(QLatin1Char('|'));
            QCOMPARE(focusName(), QStringLiteral("strCriteria"));
            type(typed.at(0));
            key(Qt::Key_Return);
            QCOMPARE(focusName(), QStringLiteral("strValue"));
            type(typed.at(1));
            key(Qt::Key_Return);
        }
        click(view->cmdOK);
        if (bills.isEmpty()) {
            QCOMPARE(script->shownTexts(), QStringList { "No Data Found." });
            QCOMPARE(script->shown().last().title, QStringLiteral("Information!"));
            QCOMPARE(view->windowTitle(), QStringLiteral("Sale Register"));
            return;
        }
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(), title);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        QStringList listed;
        for (int r = 1; r < g->rows() - 2; ++r)
            listed << g->textMatrix(r, 1);
        QCOMPARE(listed, bills);
        for (int c = 0; c < g->cols(); ++c)
            QCOMPARE(g->colWidth(c) == 0, hidden.contains(c));
    }

    // The register by keys from its grid: Enter on the Total row opens nothing, on a bill that
    // bill; the find list holds the columns as the query names them. Esc closes the condition
    // grid's open editor, then the filter, then asks.
    void registerByKeys()
    {
        ReportView* view = open();
        QVERIFY(view);
        type(QStringLiteral("01-04-2024"));
        key(Qt::Key_Return);
        type(QStringLiteral("31-05-2024"));
        key(Qt::Key_Return);
        click(view->cmdOK);
        QCOMPARE(view->windowTitle(), QStringLiteral("Sale Register From 01-04-2024 To 31-05-2024"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 2 + 2);
        QCOMPARE(view->lstFind->itemText(3), QStringLiteral("_Party Name"));
        QCOMPARE(view->lstFind->itemText(12), QStringLiteral("_Bricks"));
        QCOMPARE(view->lstFind->itemText(15), QStringLiteral("_RA_Gross Amount"));
        // A resize builds it again from the captions shown.
        view->parentWidget()->resize(view->parentWidget()->size() - QSize(40, 20));
        testsupport::settle();
        QCOMPARE(view->lstFind->itemText(3), QStringLiteral("Party Name"));
        QCOMPARE(view->lstFind->itemText(15), QStringLiteral("Gross Amount"));
        testsupport::clickCell(g, 1, 0);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(g->row(), 4);
        key(Qt::Key_Return);
        QCOMPARE(active(), view);
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        QCOMPARE(g->row(), 2);
        key(Qt::Key_Return);
        auto* bill = qobject_cast<frmSaleVoucher*>(active());
        QVERIFY(bill);
        QCOMPARE(bill->numSaleVoucherNo->text(), QStringLiteral("2"));
        ui::FormRegistry::unload(bill);
        testsupport::settle();
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->parentWidget()));
        testsupport::settle();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));

        click(view->cmdFilter);
        QVERIFY(view->frameFilter->isVisible());
        auto* conditions = view->findChild<FlexGrid*>(QStringLiteral("fgCondition"));
        QVERIFY(conditions);
        conditions->setFocus();
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCriteria"));
        key(Qt::Key_Escape);
        QVERIFY(view->frameFilter->isVisible());
        QVERIFY(!view->findChild<QWidget*>(QStringLiteral("strCriteria"))->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!view->frameFilter->isVisible());
        QVERIFY(script->shown().isEmpty());
        script->answer(vbNo);
        g->setFocus();
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to Close this form?" });
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm"));
        QCOMPARE(active(), view);
    }

    // The column chooser by keys: Enter moves from the list to the caption box; OK asks whether
    // to keep the setting, and Yes stores the widths and the caption, which titles the next load.
    void chooserKeepsTheCaption()
    {
        ReportView* view = open();
        QVERIFY(view);
        type(QStringLiteral("01-04-2024"));
        key(Qt::Key_Return);
        type(QStringLiteral("31-05-2024"));
        key(Qt::Key_Return);
        click(view->cmdOK);
        click(view->cmdColumns);
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        // Nothing is ticked without a stored setting; OK then asks nothing and keeps the chooser.
        auto* ok = view->findChild<QPushButton*>(QStringLiteral("cmdColOK"));
        click(ok);
        QVERIFY(script->shown().isEmpty());
        QVERIFY(view->findChild<QWidget*>(QStringLiteral("frameCols"))->isVisible());
        click(view->findChild<QWidget*>(QStringLiteral("lstCols")));
        key(Qt::Key_Home);
        key(Qt::Key_Space); // the first column ticked
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtReportCaption"));
        type(QStringLiteral("Kiln Bills"));
        script->answer(vbYes);
        click(ok);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to make new setting Permanent?" });
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm!"));
        QCOMPARE(GetOption(QStringLiteral("RptCap_frmViewSaleRegister")), QStringLiteral("Kiln Bills"));
        const QStringList widths = GetOption(QStringLiteral("ColSet_frmViewSaleRegister")).split(QLatin1Char(','));
        QCOMPARE(widths.size(), 22);
        QVERIFY(!widths.at(0).endsWith(QLatin1String("-0")));
        QCOMPARE(widths.at(1), QStringLiteral("1-0"));
        click(view->cmdFilter);
        click(view->cmdOK);
        QCOMPARE(view->windowTitle(), QStringLiteral("Kiln Bills From 01-04-2024 To 31-05-2024"));
        SaveOption(QStringLiteral("RptCap_frmViewSaleRegister"), QString());
        SaveOption(QStringLiteral("ColSet_frmViewSaleRegister"), QString());
    }

    // "Remove Filter" leaves one empty condition row with its first column current; the register
    // keeps its rows until the next OK.
    void removeFilterEmptiesTheConditions()
    {
        ReportView* view = open();
        QVERIFY(view);
        type(QStringLiteral("01-04-2024"));
        key(Qt::Key_Return);
        type(QStringLiteral("31-05-2024"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        type(QStringLiteral("Party"));
        key(Qt::Key_Return);
        type(QStringLiteral("Sham"));
        key(Qt::Key_Return);
        click(view->cmdOK);
        QCOMPARE(view->fGrid->rows(), 1 + 1 + 2);
        click(view->cmdFilter);
        auto* remove = view->findChild<QPushButton*>(QStringLiteral("cmdRemoveFilter"));
        QVERIFY(remove);
        QCOMPARE(remove->text(), QStringLiteral("Remove Filter"));
        click(remove);
        auto* conditions = view->findChild<FlexGrid*>(QStringLiteral("fgCondition"));
        QCOMPARE(conditions->rows(), 2);
        QCOMPARE(gridRow(conditions, 1), QStringList(4, QString()));
        QCOMPARE(conditions->col(), 0);
        QCOMPARE(view->fGrid->rows(), 1 + 1 + 2);
        click(view->cmdOK);
        QCOMPARE(view->fGrid->rows(), 1 + 2 + 2);
        QCOMPARE(view->windowTitle(), QStringLiteral("Sale Register From 01-04-2024 To 31-05-2024"));
    }
};

TEJORA_TEST(tst_SaleRegisterByClerk)
#include "tst_UnloadingRegistersByClerk.moc"

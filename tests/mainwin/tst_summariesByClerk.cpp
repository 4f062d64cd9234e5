// The overall summary and the finished stock summary as a clerk meets them on the season
// company: opened by their commands in the real main window by a clerk holding only the right to
// view reports, filled on the first activation with the focus in the grid, then the keys, the
// mouse, the column chooser and the prints from there.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/CompanyIndex.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "core/rptCommon.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/MainWindow.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using clerksteps::focusName;
using clerksteps::key;
using testsupport::settle;

class tst_SummariesByClerk : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;

    // The menu item is hidden in the main window; its command runs as the custom menu runs it,
    // with the report right checked.
    ReportView* open()
    {
        CommandRegistry::instance().run(QStringLiteral("mnuBirdsEyeView"));
        settle();
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? qobject_cast<ReportView*>(sub->widget()) : nullptr;
    }

    ReportView* openByMenu(const QString& command)
    {
        return qobject_cast<ReportView*>(testsupport::openWindowByMenu(*main, command));
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        dir = std::make_unique<QTemporaryDir>();
        testsupport::openFreshCompany(*dir, testsupport::SeasonFixture::seasonStart());
        datWorkingDate = QDate(2024, 6, 20);
        testsupport::SeasonFixture::build();
        CurrentCompany.strAddress = QStringLiteral(" Kiln Road ");
        CurrentCompany.strDistrict = QStringLiteral("Sonipat ");
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } });
        main = ui::FormRegistry::instance<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main));
    }
    void cleanup() { testsupport::closeOpenedWindows(main); }
    void cleanupTestCase() { testsupport::closeMainWindowAndCompany(main, dir, true); }

    // Six buttons from 50 twips, 10 apart, no "&Highlighted"; the stages filled with the focus in
    // the grid; without a kept setting each column as wide as its heading alone, so the
    // particulars column is as wide as " Particulars " however long a stage's caption.
    void opensFilledWithSixButtons()
    {
        ReportView* view = open();
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Overall Summary"));
        const char* row[] = { "cmdFind", "cmdClearBookmarks", "cmdAutoFit", "cmdPrint", "cmdPreview", "cmdReturn" };
        int x = ui::twips::toPixels(50);
        for (const char* name : row) {
            auto* button = view->findChild<QPushButton*>(QLatin1String(name));
            QVERIFY2(button && button->isVisible(), name);
            QCOMPARE(button->x(), x);
            x = button->geometry().right() + 1 + ui::twips::toPixels(10);
        }
        QVERIFY(!view->findChild<QPushButton*>(QStringLiteral("cmdShowSelected")));
        FlexGrid* g = view->fGrid;
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QCOMPARE(g->rows(), 18);
        FlexGrid headings;
        headings.setFont(g->font());
        headings.setFormatString(QStringLiteral("< Particulars |> Brik |> Tile |> Brik Diff |> Tile Diff"));
        // The two difference columns hold rules and nothing else.
        for (int c : { 3, 4 })
            QCOMPARE(g->colWidth(c), headings.colWidth(c));
        QCOMPARE(g->colWidth(0), headings.colWidth(0));
    }

    // From the grid: Enter and a double click open nothing; a right click marks no row; Esc asks
    // "Do you want to Close this form?" titled "Confirm" and closes only on Yes.
    void keysFromTheGrid()
    {
        ReportView* view = open();
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        const int windows = ui::FormRegistry::loadedForms().size();
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(ui::FormRegistry::loadedForms().size(), windows);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));

        const int r = g->row();
        g->setCol(0);
        const QRect cell = g->cellRect(r, 0);
        QTest::mouseClick(g->viewport(), Qt::RightButton, Qt::NoModifier, cell.center());
        settle();
        QVERIFY(!g->cellFontBold());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        settle();
        QCOMPARE(ui::FormRegistry::loadedForms().size(), windows);

        ui::TestScript script;
        script.answer(vbNo).answer(vbYes);
        QPointer<ReportView> alive(view);
        g->setFocus();
        key(Qt::Key_Escape);
        QVERIFY(alive);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!alive);
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(script.shown().first().text, QStringLiteral("Do you want to Close this form?"));
        QCOMPARE(script.shown().first().title, QStringLiteral("Confirm"));
    }

    // Preview answered "1" prints the stages through the common report over 10400 twips upright
    // or 15090 across, headed by the company, its address and district joined by ", " and the
    // title.
    void previewInWindowsMode_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("rule");
        // The text page's rule: 80 or 120 characters less the usual margins of 2 and 1.
        QTest::newRow("portrait") << false << 10400 << 77;
        QTest::newRow("landscape") << true << 15090 << 117;
    }
    void previewInWindowsMode()
    {
        QFETCH(bool, landscape);
        QFETCH(int, width);
        QFETCH(int, rule);
        ReportView* view = open();
        QVERIFY(view);
        if (view->chkOrientation->isChecked() != landscape)
            QTest::mouseClick(
                view->chkOrientation, Qt::LeftButton, Qt::NoModifier, view->chkOrientation->rect().center());
        QCOMPARE(view->chkOrientation->isChecked(), landscape);
        ui::TestScript script;
        script.answerInput(QStringLiteral("1"));
        QTest::mouseClick(view->cmdPreview, Qt::LeftButton);
        settle();
        QCOMPARE(script.inputs().size(), 1);
        QCOMPARE(script.inputs().first().title, QStringLiteral("Print Settings"));
        QVERIFY(script.shown().isEmpty());
        rptCommon& rpt = rptCommon::shared();
        QCOMPARE(rpt.label(QStringLiteral("lblAddress"))->caption(), QStringLiteral("Kiln Road, Sonipat"));
        QCOMPARE(rpt.label(QStringLiteral("lblReportTitle"))->caption(), QStringLiteral("Overall Summary"));
        const int placed = rpt.line(QStringLiteral("HLine0"))->width();
        // Each column's share is rounded down: the columns fill the page less a few twips.
        QVERIFY2(placed <= width && placed > width - 20, qPrintable(QString::number(placed)));

        script.answerInput(QStringLiteral("3"));
        QTest::mouseClick(view->cmdPreview, Qt::LeftButton);
        settle();
        QFile file(clsZarelsReporting::DefaultReportPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY(lines.size() > 6);
        QCOMPARE(lines.at(1).trimmed(), QByteArray("Kiln Road, Sonipat"));
        QCOMPARE(lines.at(4).trimmed(), QByteArray("Overall Summary"));
        QCOMPARE(lines.at(5).trimmed(), QByteArray(rule, '-'));
    }

    // The finished stock summary by "&1   Stock Summary": its eight buttons in their order, Auto
    // Refresh ticked and hidden, the focus in the filled grid; Enter on the rule or the "Total"
    // row asks the ledger for that row's text over the financial year, and the ledger's item
    // look-up refuses the name its list lacks, in words.
    void stockSummaryOpensAndDrillsFromTheTotal_data()
    {
        QTest::addColumn<int>("fromEnd");
        QTest::addColumn<QString>("item");
        QTest::newRow("total") << 1 << "Total";
        QTest::newRow("rule") << 2 << QString(50, QLatin1Char('='));
    }
    void stockSummaryOpensAndDrillsFromTheTotal()
    {
        QFETCH(int, fromEnd);
        QFETCH(QString, item);
        ReportView* view = openByMenu(QStringLiteral("mnuStockSummaryPakka"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Finished Stock Summary"));
        const char* row[] = { "cmdFind", "cmdClearBookmarks", "cmdColumns", "cmdAutoFit", "cmdShowSelected", "cmdPrint",
            "cmdPreview", "cmdReturn" };
        int x = ui::twips::toPixels(50);
        for (const char* name : row) {
            auto* button = view->findChild<QPushButton*>(QLatin1String(name));
            QVERIFY2(button && button->isVisible(), name);
            QCOMPARE(button->x(), x);
            x = button->geometry().right() + 1 + ui::twips::toPixels(10);
        }
        QVERIFY(view->chkAutoRefresh->isChecked());
        QVERIFY(!view->chkAutoRefresh->isVisible());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        // Three items, the rule and the total.
        QCOMPARE(g->rows(), 1 + 3 + 2);
        while (g->row() < g->rows() - fromEnd)
            key(Qt::Key_Down);
        QCOMPARE(g->textMatrix(g->row(), 0), item);
        ui::TestScript script;
        key(Qt::Key_Return);
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        auto* ledger = sub ? qobject_cast<ReportView*>(sub->widget()) : nullptr;
        QVERIFY(ledger);
        QCOMPARE(ledger->objectName(), QStringLiteral("frmViewPakkaStockLedger"));
        QCOMPARE(ledger->strNameList->text(), item);
        QCOMPARE(ledger->datStartDate->text(), QStringLiteral("01-04-2024"));
        QCOMPARE(ledger->datEndDate->text(), QStringLiteral("31-03-2025"));
        QCOMPARE(
            script.shownTexts(), QStringList { QStringLiteral("Select Item ") + item + QStringLiteral(" not found.") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
    }

    // The chooser opens with nothing ticked while no setting is kept, and its OK then leaves it
    // open; a column unticked is hidden and the setting and caption stored at once, without a
    // question, and the next opening keeps it hidden; ticked again it comes back 1500 twips wide.
    void stockSummaryChooserStoresWithoutAsking()
    {
        const QString settingKey = QStringLiteral("ColSet_frmViewPakkaStockSummary");
        const QString captionKey = QStringLiteral("RptCap_frmViewPakkaStockSummary");
        SaveOption(settingKey, QString());
        ReportView* view = openByMenu(QStringLiteral("mnuStockSummaryPakka"));
        QVERIFY(view);
        view->cmdColumns->click();
        settle();
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        QListWidget* list = view->lstCols;
        QCOMPARE(list->count(), 7);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(list->item(i)->checkState(), Qt::Unchecked);
        view->cmdColOK->click();
        settle();
        QVERIFY(view->frameCols->isVisible());
        // Every column but Value ticked by keys.
        view->lstCols->setFocus();
        key(Qt::Key_Home);
        for (int i = 0; i < 6; ++i) {
            key(Qt::Key_Space);
            key(Qt::Key_Down);
        }
        view->txtReportCaption->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        clerksteps::type(QStringLiteral("Pakka"));
        ui::TestScript script;
        view->cmdColOK->setFocus();
        key(Qt::Key_Space);
        QVERIFY(script.shown().isEmpty());
        QVERIFY(!view->frameCols->isVisible());
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->colWidth(6), 0);
        QVERIFY(GetOption(settingKey, true).endsWith(QLatin1String(",6-0")));
        QCOMPARE(GetOption(captionKey, true), QStringLiteral("Pakka"));

        view->cmdReturn->click();
        settle();
        view = openByMenu(QStringLiteral("mnuStockSummaryPakka"));
        QVERIFY(view);
        g = view->fGrid;
        QCOMPARE(g->colWidth(6), 0);
        QVERIFY(g->colWidth(5) > 0);
        QCOMPARE(view->lstCols->item(6)->checkState(), Qt::Unchecked);
        QCOMPARE(view->lstCols->item(5)->checkState(), Qt::Checked);
        view->cmdColumns->click();
        settle();
        key(Qt::Key_End);
        key(Qt::Key_Space);
        view->cmdColOK->click();
        settle();
        QCOMPARE(g->colWidth(6), 1500);
        SaveOption(settingKey, QString());
        SaveOption(captionKey, QString());
    }

    // A Ctrl-click range over the stock summary fills its five boxes, Opening Qty, Total Nikasi,
    // Total Sale, Closing and Value, the same either way; a range into the total row adds the
    // totals again. Esc takes the totals dialog away before it asks about the window.
    void stockSummaryRangeTotals_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("boxes");
        // Brick A 0/2000/3000/-1800/0, Brick B 0/1500/3000/-1500/0, Tile T 0/300/500/0/0.
        const QStringList items { "0.00", "3,800.00", "6,500.00", "-3,300.00", "0.00" };
        QTest::newRow("down") << 1 << 3 << items;
        QTest::newRow("up") << 3 << 1 << items;
        // Tile T, the rule (0) and the total row (3800, 6500, -3300).
        QTest::newRow("into the total row")
            << 3 << 5 << QStringList { "0.00", "4,100.00", "7,000.00", "-3,300.00", "0.00" };
    }
    void stockSummaryRangeTotals()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, boxes);
        ui::TestScript script;
        ReportView* view = openByMenu(QStringLiteral("mnuStockSummaryPakka"));
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        testsupport::clickCell(g, from, 2);
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, to, 2, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        settle();
        QVERIFY(view->frameTotals->isVisible());
        QStringList names, shown;
        for (QLineEdit* box : std::as_const(view->totalBoxes)) {
            names << box->objectName();
            shown << box->text();
        }
        QCOMPARE(names, (QStringList { "txtOpeningQty", "txtTotalNikasi", "txtTotalSale", "txtClosing", "txtValue" }));
        QCOMPARE(shown, boxes);
        QStringList captions;
        for (QLabel* label : view->frameTotals->findChildren<QLabel*>())
            if (label->objectName().startsWith(QLatin1String("lblTotCaps(")))
                captions << label->text();
        QCOMPARE(captions, (QStringList { "Opening Qty", "Total Nikasi", "Total Sale", "Closing", "Value" }));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_Escape);
        QVERIFY(!view->frameTotals->isVisible());
        QVERIFY(script.shown().isEmpty());
        QPointer<ReportView> alive(view);
        script.answer(vbYes);
        key(Qt::Key_Escape);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QVERIFY(!alive);
    }

    // The chakka-wise summary by "&4   Chakke Wise Stock Summary": the " Filter " dialog in
    // front with the focus in its empty start box, Auto Refresh hidden, the zero-stock tick off;
    // Enter goes start, end, the tick, Tab on to OK; OK loads the period, hides the dialog and shows Auto
    // Refresh ticked. Enter on an item's "Total" row opens the chakka ledger, which asks for the
    // chakka ("Enter Chakka No."); Enter on the "Grand Total" opens nothing.
    void chakkaSummaryByKeys()
    {
        ui::TestScript script;
        ReportView* view = openByMenu(QStringLiteral("mnuChakkeWiseStkSmry"));
        QVERIFY(view);
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(view->findChild<QLabel*>(QStringLiteral("lblDialogFilter(5)"))->text(), QStringLiteral(" Filter "));
        QVERIFY(!view->chkAutoRefresh->isVisible());
        auto* zero = view->findChild<QCheckBox*>(QStringLiteral("chkDoNoShowZeroChakka"));
        QVERIFY(zero && !zero->isChecked());
        QCOMPARE(zero->text(), QStringLiteral("Do Not Show Chakka with Zero Stock"));
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        clerksteps::type(QStringLiteral("01-05-2024"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datEndDate"));
        clerksteps::type(QStringLiteral("15-06-2024"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("chkDoNoShowZeroChakka"));
        // The tick takes no Enter of its own; Tab goes on to OK.
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("chkDoNoShowZeroChakka"));
        QVERIFY(!zero->isChecked());
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("cmdOK"));
        key(Qt::Key_Return);
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(view->windowTitle(), QStringLiteral("Chakka Wise Stock Summary From 01-05-2024 To 15-06-2024"));
        QVERIFY(!view->frameFilter->isVisible());
        QVERIFY(view->chkAutoRefresh->isVisible() && view->chkAutoRefresh->isChecked());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        // Brick A's chakkas 1 and 2, its total, Brick B's two and total, Tile T's two and total,
        // the rule and the grand total.
        QCOMPARE(g->rows(), 1 + 9 + 2);
        while (g->row() < g->rows() - 1)
            key(Qt::Key_Down);
        QCOMPARE(g->textMatrix(g->row(), 0), QStringLiteral("Grand Total"));
        key(Qt::Key_Return);
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmViewChakkeStockLedger")));
        while (g->row() > 3)
            key(Qt::Key_Up);
        QCOMPARE(g->textMatrix(g->row(), 0), QStringLiteral("Total"));
        key(Qt::Key_Return);
        QVERIFY(ui::FormRegistry::find(QStringLiteral("frmViewChakkeStockLedger")));
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Enter Chakka No.") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
    }

    // The finished stock ledger by "&2   Stock Ledger": its " Select " dialog with the focus in
    // the item box, 2000 twips down and centred across, no Auto Refresh box before or after OK;
    // OK with no item says "Enter Item" ("Error!") and leaves
    // the focus in the item box. An item opening with 300 and 200 in two chakkas and no movement,
    // picked by its nick name, shows one row dated with the start box's text at 500 and 500,
    // then the rule and "Total" with 0 and 0; Enter on that row opens nothing. Esc hides the
    // dialog shown again by Filter, then asks.
    void ledgerByKeys()
    {
        db::Connection& cn = objADO->CmnConection();
        cn.execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strNickName, strCategory, strUoM) "
                                  "VALUES ('Brick O', 'BO', 'Brik', 'Nos')"));
        cn.execute(QStringLiteral("INSERT INTO FinishedItems_O_Bal (strItemName, strChakkaNo, numOpeningQty) VALUES "
                                  "('Brick O', '1', 300), ('Brick O', '2', 200)"));
        struct Away {
            db::Connection& cn;
            ~Away()
            {
                cn.execute(QStringLiteral("DELETE FROM FinishedItems_O_Bal WHERE strItemName = 'Brick O'"));
                cn.execute(QStringLiteral("DELETE FROM FinishedItems_Master WHERE strItemName = 'Brick O'"));
            }
        } away { cn };

        ui::TestScript script;
        ReportView* view = openByMenu(QStringLiteral("mnuStockLedgerPakka"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Stock Ledger - Pakka"));
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(view->findChild<QLabel*>(QStringLiteral("lblDialogFilter(5)"))->text(), QStringLiteral(" Select "));
        QCOMPARE(view->frameFilter->y(), ui::twips::toPixels(2000));
        QCOMPARE(view->frameFilter->x(), view->width() / 2 - view->frameFilter->width() / 2);
        QVERIFY(!view->chkAutoRefresh->isVisible());
        QCOMPARE(focusName(), QStringLiteral("strItem"));
        QTest::mouseClick(view->cmdOK, Qt::LeftButton);
        settle();
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Enter Item") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("strItem"));

        clerksteps::type(QStringLiteral("BO"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        clerksteps::type(QStringLiteral("01-04-2024"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datEndDate"));
        clerksteps::type(QStringLiteral("31-03-2025"));
        key(Qt::Key_Return);
        if (focusName() == QLatin1String("cmdOK"))
            key(Qt::Key_Return);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(view->windowTitle(), QStringLiteral("Stock Ledger of Brick O From 01-04-2024 To 31-03-2025"));
        QVERIFY(!view->chkAutoRefresh->isVisible());
        FlexGrid* g = view->fGrid;
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QCOMPARE(g->rows(), 1 + 1 + 2);
        QStringList cells;
        for (int c = 0; c < 7; ++c)
            cells << g->textMatrix(1, c);
        QCOMPARE(cells, (QStringList { "01-04-2024", "", "", "500", "", "", "500" }));
        QCOMPARE(g->textMatrix(3, 0), QStringLiteral("Total"));
        QCOMPARE(g->textMatrix(3, 4), QStringLiteral("0"));
        QCOMPARE(g->textMatrix(3, 5), QStringLiteral("0"));
        while (g->row() > 1)
            key(Qt::Key_Up);
        const int windows = ui::FormRegistry::loadedForms().size();
        key(Qt::Key_Return);
        QCOMPARE(ui::FormRegistry::loadedForms().size(), windows);

        QTest::mouseClick(view->cmdFilter, Qt::LeftButton);
        settle();
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("strItem"));
        key(Qt::Key_Escape);
        QVERIFY(!view->frameFilter->isVisible());
        QCOMPARE(script.shown().size(), 1);
        QPointer<ReportView> alive(view);
        script.answer(vbYes);
        key(Qt::Key_Escape);
        QCOMPARE(script.shownTexts().last(), QStringLiteral("Do you want to Close this form?"));
        QVERIFY(!alive);
    }

    // The chakka ledger by "&5   Chakke Wise Stock Ledger": its " Select " dialog, Enter from
    // the item box to the chakka box, the dates and OK; OK with the chakka emptied says "Enter
    // Chakka No." ("Error!") and the focus goes back to the item box. Brick A's chakka 2 for the
    // year: heaped 800 on 11-06, adjusted away on 08-07 (totals 800, 0, 0, -800).
    void chakkaLedgerByKeys()
    {
        ui::TestScript script;
        ReportView* view = openByMenu(QStringLiteral("mnuChakkeWiseStkLedger"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Chakke Wise Stock Ledger"));
        QCOMPARE(view->findChild<QLabel*>(QStringLiteral("lblDialogFilter(5)"))->text(), QStringLiteral(" Select "));
        QCOMPARE(view->frameFilter->y(), ui::twips::toPixels(2000));
        QCOMPARE(focusName(), QStringLiteral("strItem"));
        clerksteps::type(QStringLiteral("BA"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strChakkaNo"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        QTest::mouseClick(view->cmdOK, Qt::LeftButton);
        settle();
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Enter Chakka No.") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        // OK's own refusal step takes the focus on to the item box.
        QCOMPARE(focusName(), QStringLiteral("strItem"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strChakkaNo"));
        clerksteps::type(QStringLiteral("2"));
        key(Qt::Key_Return);
        clerksteps::type(QStringLiteral("01-04-2024"));
        key(Qt::Key_Return);
        clerksteps::type(QStringLiteral("31-03-2025"));
        key(Qt::Key_Return);
        if (focusName() == QLatin1String("cmdOK"))
            key(Qt::Key_Return);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(view->windowTitle(),
            QStringLiteral("Stock Ledger of Chakka No.: 2, Item: Brick A From 01-04-2024 To 31-03-2025"));
        QVERIFY(!view->chkAutoRefresh->isVisible());
        FlexGrid* g = view->fGrid;
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QCOMPARE(g->rows(), 1 + 2 + 2);
        QStringList totals;
        for (int c = 4; c < 8; ++c)
            totals << g->textMatrix(4, c);
        QCOMPARE(totals, (QStringList { "800", "0", "0", "-800" }));
    }

    // Preview answered "1" and then "3" from the finished stock summary and the stock ledger:
    // the common report upright over the family's width and headed with the company's lines,
    // the summary naming the district ("Distt."), the ledger joining address and district by
    // ", "; the text page with the same address line and its title, a form feed closing only
    // the summary's page.
    void stockPrints_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("formFeed");
        QTest::newRow("stock summary") << "mnuStockSummaryPakka"
                                       << "Finished Stock Summary"
                                       << "Kiln Road, Distt. Sonipat" << 11000 << true;
        QTest::newRow("stock ledger") << "mnuStockLedgerPakka"
                                      << "Stock Ledger of Brick A From 01-04-2024 To 31-03-2025"
                                      << "Kiln Road, Sonipat" << 10400 << false;
    }
    void stockPrints()
    {
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(QString, address);
        QFETCH(int, width);
        QFETCH(bool, formFeed);
        ReportView* view = openByMenu(command);
        QVERIFY(view);
        if (view->frameFilter->isVisible()) {
            QCOMPARE(focusName(), QStringLiteral("strItem"));
            for (const char* text : { "BA", "01-04-2024", "31-03-2025" }) {
                clerksteps::type(QLatin1String(text));
                key(Qt::Key_Return);
            }
            if (focusName() == QLatin1String("cmdOK"))
                key(Qt::Key_Return);
        }
        QCOMPARE(view->windowTitle(), title);
        if (view->chkOrientation->isChecked())
            QTest::mouseClick(
                view->chkOrientation, Qt::LeftButton, Qt::NoModifier, view->chkOrientation->rect().center());
        ui::TestScript script;
        script.answerInput(QStringLiteral("1")).answerInput(QStringLiteral("3"));
        QTest::mouseClick(view->cmdPreview, Qt::LeftButton);
        settle();
        QVERIFY(script.shown().isEmpty());
        rptCommon& rpt = rptCommon::shared();
        QCOMPARE(rpt.label(QStringLiteral("lblAddress"))->caption(), address);
        QCOMPARE(rpt.label(QStringLiteral("lblReportTitle"))->caption(), title);
        const int placed = rpt.line(QStringLiteral("HLine0"))->width();
        QVERIFY2(placed <= width && placed > width - 80, qPrintable(QString::number(placed)));

        QTest::mouseClick(view->cmdPreview, Qt::LeftButton);
        settle();
        QCOMPARE(script.inputs().size(), 2);
        QFile file(clsZarelsReporting::DefaultReportPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray page = file.readAll();
        const QList<QByteArray> lines = page.split('\n');
        QVERIFY(lines.size() > 6);
        QCOMPARE(QString::fromLatin1(lines.at(1).trimmed()), address);
        QCOMPARE(QString::fromLatin1(lines.at(4).trimmed()), title);
        QCOMPARE(page.contains('\f'), formFeed);
        QVERIFY(!page.contains("Page "));
    }
};

TEJORA_TEST(tst_SummariesByClerk)

#include "tst_summariesByClerk.moc"

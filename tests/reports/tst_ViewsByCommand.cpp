// Report views on the season company as a clerk with the right to view reports meets them: each
// opened by its command in the real main window, the filter typed where the focus is, keys sent
// to the focused widget. The gher view's hand-over to the pawa view, the debtors list's city box
// and its separator and total rows, the day sheet's find marks under Clear Bookmarks, and the
// transport register's Like on the feet and its Esc from a condition editor; the ledger view's
// Print All question, the kiln balance's Auto Refresh, the balance sheet's totals, the carrying
// register's summaries and the labour list's agent box.

#include "ReportsFixture.h"

#include "accounts/frmViewListOfDrAndCr.h"
#include "accounts/mdlAccount.h"
#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportFilterCondition.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "sales/frmViewPerchaPart1.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;

namespace {

constexpr quint32 kFindBlue = 0xFF0000;

// The grid's rows between its heading and its separator and total rows.
QList<QStringList> listed(FlexGrid* g)
{
    QList<QStringList> rows;
    for (int r = g->fixedRows(); r < g->rows() - 2; ++r)
        rows << gridRow(g, r);
    return rows;
}

// A cell's back and text colours, read without moving the row mark.
QPair<quint32, quint32> coloursOf(ReportView* view, int r, int c)
{
    FlexGrid* g = view->fGrid;
    const bool was = view->blnEnterCellOn;
    view->blnEnterCellOn = false;
    const int kr = g->row(), kc = g->col();
    g->setRow(r);
    g->setCol(c);
    const QPair<quint32, quint32> colours { g->cellBackColor(), g->cellForeColor() };
    g->setRow(kr);
    g->setCol(kc);
    view->blnEnterCellOn = was;
    return colours;
}

}

class tst_ViewsByCommand : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    // The window the menu item opened, as the main window shows it.
    ReportView* open(const QString& command)
    {
        QAction* item = main->menuItem(command);
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        testsupport::settle();
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? qobject_cast<ReportView*>(sub->widget()) : nullptr;
    }
    ReportView* activeView() const
    {
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? qobject_cast<ReportView*>(sub->widget()) : nullptr;
    }
    // The period typed into the filter's two date boxes, from where the filter puts the focus.
    static void typePeriod(const char* start, const char* end)
    {
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(QLatin1String(start));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datEndDate"));
        type(QLatin1String(end));
        key(Qt::Key_Return);
    }
    // The grid in the focus (where the load leaves it, else a click into it) and its current
    // row moved to `row` with the arrow keys.
    static void toGrid(ReportView* view, int row)
    {
        FlexGrid* g = view->fGrid;
        if (focusName() != QLatin1String("fGrid"))
            testsupport::clickCell(g, g->fixedRows(), 0);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        for (int i = 0; i < g->rows() && g->row() != row; ++i)
            key(g->row() < row ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(g->row(), row);
    }
    // A click on an option's round mark.
    static void clickOption(QRadioButton* option)
    {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        testsupport::settle();
        QVERIFY(option->isChecked());
    }
    static void click(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        testsupport::settle();
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        fx.start();
        testsupport::SeasonFixture::build();
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } });
        main = std::make_unique<mdiMain>();
        QVERIFY(clerksteps::showMain(*main, QSize(1366, 768)));
        script = std::make_unique<ui::TestScript>();
    }
    void cleanup()
    {
        testsupport::unloadForms(true);
        script->clearRecords();
    }
    void cleanupTestCase()
    {
        script.reset();
        testsupport::unloadForms();
        main.reset();
        fx.finish();
    }

    // Enter on Shed One's row of the gher view, 01-04-2024 to 15-06-2024, shows its pawa lines:
    // the two lines of Shed One, Double, 4000 loaded on 03-06 and 2000 unloaded on 11-06. The
    // hand-over writes its comparison "=" without the list's blanks.
    void gherHandsOverItsGherWithOneBlankEachSide()
    {
        ReportView* gher = open(QStringLiteral("mnuGherWiseBharaiNikasi"));
        QVERIFY(gher);
        typePeriod("01-04-2024", "15-06-2024");
        click(gher->cmdOK);
        toGrid(gher, 1);
        QCOMPARE(gher->fGrid->textMatrix(gher->fGrid->row(), 0), QStringLiteral("Shed One"));
        key(Qt::Key_Return);
        ReportView* pawa = activeView();
        QVERIFY(pawa && pawa != gher);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        const QString title
            = QStringLiteral("Pawa Wise Bharai and Nikasi From 01-04-2024 To 15-06-2024 Where Gher No = Shed One");
        QCOMPARE(pawa->windowTitle(), title);
        QCOMPARE(pawa->strReportTitle, title); // the title of both prints
        QCOMPARE(listed(pawa->fGrid), (QList<QStringList> { { "Shed One", "Double", "4000", "2000", "2000" } }));
        QCOMPARE(gridRow(pawa->fGrid, pawa->fGrid->rows() - 1),
            (QStringList { "Total", "", "4000.00", "2000.00", "2000.00" }));
    }

    // "LD" and Enter in the city box gives Ludhiana (nick name LDH) and moves on; its parties
    // without a sale agent at the year's end: Ram Traders 11000 Dr at 31-05, 250 more on 26-07,
    // 3000 received on 03-09: 8250 Dr. A name the list lacks is refused in words at once.
    void cityBoxCompletesOnEnter()
    {
        auto* list = qobject_cast<frmViewListOfDrAndCr*>(open(QStringLiteral("mnuListOfDrAndCr")));
        QVERIFY(list);
        clickOption(list->optCityWise);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCity"));
        // Refused as the box takes the text back, the box left empty for another try.
        type(QStringLiteral("Nowhere"));
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().at(0).text,
            QStringLiteral("\"Nowhere\" is not in the list. Type or choose one of its entries."));
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Not in the List"));
        QCOMPARE(focusName(), QStringLiteral("strCity"));
        QCOMPARE(list->strCity->text(), QString());
        script->clearRecords();

        type(QStringLiteral("LD"));
        key(Qt::Key_Return);
        QCOMPARE(list->strCity->text(), QStringLiteral("Ludhiana"));
        QCOMPARE(focusName(), QStringLiteral("strBalance"));
        click(list->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(list->windowTitle(), QStringLiteral("List of Debtors and Creditors, City: Ludhiana"));
        QCOMPARE(listed(list->fGrid), (QList<QStringList> { { "1", "Ram Traders", "8250.00", "", "Sundry Debtors" } }));
    }

    // Enter on the separator row and on the total row opens the party ledger for the empty
    // party, which refuses it in its own words.
    void separatorAndTotalOpenThePartyLedger_data()
    {
        QTest::addColumn<int>("fromEnd"); // 2: the separator, 1: the total
        QTest::newRow("separator") << 2;
        QTest::newRow("total") << 1;
    }
    void separatorAndTotalOpenThePartyLedger()
    {
        QFETCH(int, fromEnd);
        auto* list = qobject_cast<frmViewListOfDrAndCr*>(open(QStringLiteral("mnuListOfDrAndCr")));
        QVERIFY(list);
        clickOption(list->optCityWise);
        click(list->cmdOK);
        FlexGrid* g = list->fGrid;
        toGrid(list, g->rows() - fromEnd);
        key(Qt::Key_Return);
        ReportView* ledger = activeView();
        QVERIFY(ledger);
        QCOMPARE(ledger->objectName(), QStringLiteral("frmViewPartyLedger"));
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().at(0).text, QStringLiteral("Enter param Ledger I D"));
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QVERIFY(ledger->frameFilter->isVisible());
    }

    // Print All's "Start Printing..." asks for the series' mode in its own words; the answer 3
    // starts nothing.
    void printAllAsksItsModeInItsOwnWords()
    {
        ReportView* ledger = open(QStringLiteral("mnuLgrActualEntries"));
        QVERIFY(ledger);
        auto* printAll = ledger->findChild<QCheckBox*>(QStringLiteral("chkPrintAll"));
        QVERIFY(printAll && printAll->isVisible());
        click(printAll);
        QVERIFY(printAll->isChecked());
        auto* start = ledger->findChild<QPushButton*>(QStringLiteral("cmdStartPrinting"));
        QVERIFY(start && start->isVisible());
        script->answer(vbYes).answerInput(QStringLiteral("3"));
        click(start);
        QCOMPARE(script->inputs().size(), 1);
        QCOMPARE(
            script->inputs().at(0).prompt, QStringLiteral("1. Windows Mode\r2. DOS mode\r3. Cancel\r\rEnter Choice:"));
        QCOMPARE(script->inputs().at(0).title, QStringLiteral("Print Settings"));
        QVERIFY(!ledger->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    }

    // A reload by Auto Refresh takes the period its boxes hold as they stand: a start before
    // the financial year typed into the filter and never confirmed with OK is loaded, without a
    // word, when the view comes back to the front after a save.
    void kilnBalanceReloadsThePeriodItsBoxesHold()
    {
        // The menu item is hidden as designed; its command opens the view.
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuChakkarWiseBalanceIntheKiln")),
            CommandRegistry::Result::Ran);
        testsupport::settle();
        ReportView* balance = activeView();
        QVERIFY(balance);
        typePeriod("01-04-2024", "31-05-2024");
        click(balance->cmdOK);
        QVERIFY2(
            balance->windowTitle().contains(QStringLiteral("From 01-04-2024")), qPrintable(balance->windowTitle()));
        click(balance->cmdFilter);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(QStringLiteral("01-03-2024"));
        QMdiSubWindow* own = main->mdiArea->activeSubWindow();
        QVERIFY(open(QStringLiteral("mnuGherWiseBharaiNikasi")));
        objADO->TRANSACTION_NO += 1; // a save meanwhile
        main->mdiArea->setActiveSubWindow(own);
        testsupport::settle();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QVERIFY2(
            balance->windowTitle().contains(QStringLiteral("From 01-03-2024")), qPrintable(balance->windowTitle()));
    }

    // The season's balance sheet balances. Openings that do not (Cash 6000 Dr instead of 5000 Dr
    // against Capital A/c 25000 Cr) leave the liabilities' total as it was and put the assets'
    // 1000.00 above it: the totals stand as computed, with no row added to make them agree.
    QPair<double, double> balanceSheetTotals()
    {
        ReportView* statement = open(QStringLiteral("mnuPLStatement"));
        if (!statement)
            return {};
        click(statement->cmdOK);
        auto* button = statement->findChild<QPushButton*>(QStringLiteral("cmdBalanceSheet"));
        if (!button || !button->isEnabled())
            return {};
        click(button);
        ReportView* sheet = activeView();
        if (!sheet || sheet->objectName() != QLatin1String("frmAc_ViewBalanceSheet"))
            return {};
        FlexGrid* g = sheet->fGrid;
        for (int r = g->fixedRows(); r < g->rows(); ++r)
            for (int c : { 0, 5 })
                if (g->textMatrix(r, c).startsWith(QStringLiteral("Difference")))
                    return {};
        const int total = g->rows() - 1;
        if (g->textMatrix(total, 0) != QLatin1String("Total"))
            return {};
        const QPair<double, double> totals { g->textMatrix(total, 4).toDouble(), g->textMatrix(total, 9).toDouble() };
        testsupport::unloadForms(true);
        return totals;
    }
    void balanceSheetTotalsStandAsComputed()
    {
        const auto setCash = [](int opening) {
            objADO->CmnConection().execute(
                QStringLiteral("UPDATE Ac_LedgerMaster SET numOpeningBalance = ? WHERE strLedgerName = 'Cash'"),
                { opening });
            CreateBuffers(QStringLiteral("All"));
        };
        const QPair<double, double> season = balanceSheetTotals();
        QVERIFY(season.first > 0);
        QCOMPARE(season.second, season.first);
        setCash(6000);
        const auto restore = qScopeGuard([&setCash] { setCash(5000); });
        const QPair<double, double> unbalanced = balanceSheetTotals();
        QVERIFY(unbalanced.first > 0);
        QCOMPARE(unbalanced.first, season.first);
        QCOMPARE(unbalanced.second - unbalanced.first, 1000.0);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

    // The carrying register of April holds its summaries in its own grid: under its Total row an
    // empty row, then "Carrier Summary", its captions and a line per carrier in the register's
    // columns (Mohan Carrier, Field North, 1000 bricks, 200 tiles, 0 kat, 1200 net).
    void carryingRegisterHoldsItsSummaries()
    {
        ReportView* reg = open(QStringLiteral("mnuDtWiseDhuhaiRegister"));
        QVERIFY(reg);
        typePeriod("01-04-2024", "30-04-2024");
        click(reg->cmdOK);
        FlexGrid* g = reg->fGrid;
        int total = -1;
        for (int r = g->fixedRows(); r < g->rows() && total < 0; ++r)
            if (g->textMatrix(r, 0) == QLatin1String("Total"))
                total = r;
        QVERIFY(total > 0);
        QEXPECT_FAIL("", "the report frame shows summary blocks in a grid of their own", Abort);
        QCOMPARE(g->rows() > total + 3 ? g->textMatrix(total + 2, 0) : QString(), QStringLiteral("Carrier Summary"));
        QCOMPARE(gridRow(g, total + 4).mid(0, 6),
            (QStringList { "Mohan Carrier", "Field North", "1000", "200", "0", "1200" }));
    }

    // The agent-wise labour list's agent box refuses a name its list lacks, in words, and is
    // left empty for another try.
    void labourListRefusesAnAgentItsListLacks()
    {
        ReportView* list = open(QStringLiteral("mnuAgentWiseLabourList"));
        QVERIFY(list);
        for (int i = 0; i < 4 && focusName() != QLatin1String("strAgentName"); ++i)
            key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strAgentName"));
        type(QStringLiteral("Zed"));
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().at(0).text.toLower(),
            QStringLiteral("\"zed\" is not in the list. type or choose one of its entries."));
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Not in the List"));
        QCOMPARE(focusName(), QStringLiteral("strAgentName"));
        QCOMPARE(list->findChild<Pikro*>(QStringLiteral("strAgentName"))->text(), QString());
    }

    // The day sheet of April and May: Find marks "Total Receipts" of the cash account in blue;
    // Clear Bookmarks gives its text the window's colour back and leaves the blue, which goes
    // with the next build (its own shade, &HE4FEEA, comes back).
    void clearBookmarksKeepsTheBlueOfFoundCells()
    {
        auto* sheet = qobject_cast<frmViewPerchaPart1*>(open(QStringLiteral("mnuParchaPart1")));
        QVERIFY(sheet);
        typePeriod("01-04-2024", "31-05-2024");
        click(sheet->cmdOK);
        const int row = sheet->cashAccountRow(QStringLiteral("Total Receipts"));
        QVERIFY(row > 0);
        toGrid(sheet, sheet->fGrid->fixedRows());
        click(sheet->cmdFind);
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        auto* columns = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(columns);
        columns->setCurrentIndex(frmViewPerchaPart1::CSPartyName);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtFind"));
        type(QStringLiteral("Total Receipts"));
        click(sheet->cmdFindFirst);
        QCOMPARE(sheet->fGrid->row(), row);
        QCOMPARE(
            coloursOf(sheet, row, frmViewPerchaPart1::CSPartyName), (QPair<quint32, quint32> { kFindBlue, 0xFFFFFF }));
        click(sheet->cmdCancelFind);
        // The row mark moving off it leaves the blue.
        toGrid(sheet, row);
        key(Qt::Key_Up);
        QCOMPARE(coloursOf(sheet, row, frmViewPerchaPart1::CSPartyName).first, kFindBlue);

        click(sheet->cmdClearBookmarks);
        const auto [back, fore] = coloursOf(sheet, row, frmViewPerchaPart1::CSPartyName);
        QCOMPARE(back, kFindBlue);
        QVERIFY2(fore == 0 || fore == 0x80000008u, qPrintable(QString::number(fore, 16)));

        click(sheet->cmdFilter);
        click(sheet->cmdOK);
        QCOMPARE(coloursOf(sheet, row, frmViewPerchaPart1::CSPartyName).first, quint32(0xE4FEEA));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

    // "Material Feet" Like 00 in the transport register of April and May lists both loads of
    // 300 ft: the text as written holds 00 (as a number 300 is no 0). Typed into the condition
    // grid: Enter opens each cell's editor and takes its entry; the value list holds 300, so a
    // text it does not begin stays as typed.
    void likeOnTheFeetMatchesTheText()
    {
        ReportView* transport = open(QStringLiteral("mnuMitti_Transaction"));
        QVERIFY(transport);
        typePeriod("01-04-2024", "31-05-2024");
        QCOMPARE(focusName(), QStringLiteral("fgCondition"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCriteria"));
        type(QStringLiteral("Material Feet"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strComparison"));
        auto* comparison = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(comparison);
        key(Qt::Key_Down);
        QCOMPARE(comparison->currentText(), QStringLiteral(" Like "));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strValue"));
        type(QStringLiteral("00"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLogical"));
        key(Qt::Key_Return);
        click(transport->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(transport->windowTitle(),
            QStringLiteral("Mitti Transaction From 01-04-2024 To 31-05-2024 Where Material Feet  Like  00"));
        const QList<QStringList> loads = {
            { "1", "03/04/2024", "Khet A", "PB10 5678", "11", "Clay", "9 Am", "300", "Field North", "PB10 1234", "NA" },
            { "1", "03/04/2024", "Khet A", "PB10 5678", "12", "Clay", "2 Pm", "300", "Field South", "PB10 1234", "NA" },
        };
        QCOMPARE(listed(transport->fGrid), loads);
    }

    // Two Esc from an open condition editor, the second before the program has had a turn: the
    // first closes the editor, the second the filter dialog, as one Esc after the other does.
    void twoEscapesInOneTurn()
    {
        ReportView* transport = open(QStringLiteral("mnuMitti_Transaction"));
        QVERIFY(transport);
        typePeriod("01-04-2024", "31-05-2024");
        QCOMPARE(focusName(), QStringLiteral("fgCondition"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCriteria"));
        auto* criteria = transport->findChild<Pikro*>(QStringLiteral("strCriteria"));
        QVERIFY(criteria && criteria->isVisible() && !criteria->listIsOpen());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!criteria->isVisible());
        QCOMPARE(focusName(), QStringLiteral("fgCondition"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        testsupport::settle();
        QVERIFY(!transport->frameFilter->isVisible());
        QVERIFY(transport->isVisible());
        QCOMPARE(script->shownTexts(), QStringList());
    }
};

TEJORA_TEST(tst_ViewsByCommand)
#include "tst_ViewsByCommand.moc"

// Report views on the season company as a clerk with the right to view reports meets them: each
// opened by its command in the real main window, the filter typed where the focus is, keys sent
// to the focused widget. The gher view's hand-over to the pawa view, the debtors list's city box
// and its separator and total rows, the day sheet's find marks under Clear Bookmarks, and the
// transport register's Like on the feet and its Esc from a condition editor; the ledger view's
// Print All question, the kiln balance's Auto Refresh, the balance sheet's totals, the carrying
// register's summaries and the labour list's agent box.

#include "ReportClerkSteps.h"
#include "ReportsFixture.h"

#include "accounts/frmViewListOfDrAndCr.h"
#include "accounts/mdlAccount.h"
#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportFilterCondition.h"
#include "core/WindowTable.h"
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
#include "sales/frmViewPerchaPart1.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/GridTexts.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;
using reportsteps::click;
using reportsteps::toGrid;
using reportsteps::typePeriod;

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

// A cell's alignment, read without moving the row mark.
int alignmentOf(ReportView* view, int r, int c)
{
    FlexGrid* g = view->fGrid;
    const bool was = view->blnEnterCellOn;
    view->blnEnterCellOn = false;
    const int kr = g->row(), kc = g->col();
    g->setRow(r);
    g->setCol(c);
    const int alignment = g->cellAlignment();
    g->setRow(kr);
    g->setCol(kc);
    view->blnEnterCellOn = was;
    return alignment;
}

}

class tst_ViewsByCommand : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    // The window the menu item opened, as the main window shows it.
    ReportView* open(const QString& command) { return reportsteps::openByMenu(*main, command); }
    ReportView* activeView() const { return reportsteps::activeView(*main); }
    // A click on an option's round mark.
    static void clickOption(QRadioButton* option)
    {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        testsupport::settle();
        QVERIFY(option->isChecked());
    }

    // The ledger list of the Sundry Debtors, any other view for April and May, typed into its
    // filter and loaded by OK.
    // A raw-stock view loaded for the two months, a ledger for `name`, typed where it opens.
    void loadBanded(ReportView* view, const QString& name)
    {
        if (!view->frameFilter || !view->frameFilter->isVisible())
            return;
        if (!name.isEmpty()) {
            type(name);
            key(Qt::Key_Return);
        }
        typePeriod("01-04-2024", "31-05-2024");
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }
    void loadFromItsFilter(ReportView* view, const QString& command)
    {
        if (command == QLatin1String("mnuLedgerList")) {
            type(QStringLiteral("Sundry Debtors"));
            key(Qt::Key_Return);
        } else {
            typePeriod("01-04-2024", "31-05-2024");
        }
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

private slots:
    // Field North, a moulding ground the clerk has since made a stock place, is one the location
    // ledger offers.
    void initTestCase()
    {
        QVERIFY(reportsteps::startSeasonForReportClerk(fx, main, script));
        objADO->CmnConection().execute(
            QStringLiteral("UPDATE LocationMaster SET strLocationFor = 'Stock' WHERE strLocationName = 'Field North'"));
    }
    void cleanup()
    {
        testsupport::unloadForms(true);
        script->clearRecords();
    }
    void cleanupTestCase() { reportsteps::finishReportClerk(fx, main, script); }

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
    // 3000 received on 03-09: 8250 Dr. A name the list lacks is refused in words at Enter.
    void cityBoxCompletesOnEnter()
    {
        auto* list = qobject_cast<frmViewListOfDrAndCr*>(open(QStringLiteral("mnuListOfDrAndCr")));
        QVERIFY(list);
        clickOption(list->optCityWise);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCity"));
        // Refused when the clerk commits the text the box took back, the box left empty for
        // another try.
        type(QStringLiteral("Nowhere"));
        QCOMPARE(script->shown().size(), 0);
        key(Qt::Key_Return);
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

    // A nick-named ledger is listed under its name and under "nick-name"; the list searches its
    // shown entries only, so the beginning of the name lands on the plain entry and the nick name on
    // the joined one; leaving the box by Enter or Tab puts the ledger's name in, and either loads
    // the ledger.
    void ledgerListedUnderNameAndNickName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("leaving");
        QTest::newRow("name") << "Ram T"
                              << "Ram Traders" << int(Qt::Key_Return);
        QTest::newRow("nick name") << "rt"
                                   << "RT-Ram Traders" << int(Qt::Key_Return);
        QTest::newRow("nick entry in full, Tab") << "RT-Ram Traders"
                                                 << "RT-Ram Traders" << int(Qt::Key_Tab);
    }
    void ledgerListedUnderNameAndNickName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        QFETCH(int, leaving);
        const auto setNick = [](const QString& nick) {
            objADO->CmnConection().execute(
                QStringLiteral("UPDATE Ac_LedgerMaster SET strNickName = ? WHERE strLedgerName = 'Ram Traders'"),
                { nick });
        };
        setNick(QStringLiteral("RT"));
        const auto restore = qScopeGuard([&setNick] { setNick(QString()); });
        ReportView* ledger = open(QStringLiteral("mnuLgrActualEntries"));
        QVERIFY(ledger);
        auto* list = ledger->findChild<Pikro*>(QStringLiteral("paramLedgerID"));
        QVERIFY(list);
        QCOMPARE(focusName(), QStringLiteral("paramLedgerID"));
        type(typed);
        key(Qt::Key(leaving));
        QCOMPARE(list->textMatrix(list->row(), 0), entry);
        QCOMPARE(list->text(), QStringLiteral("Ram Traders"));
        click(ledger->findChild<QPushButton*>(QStringLiteral("cmdOK")));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(list->text(), QStringLiteral("Ram Traders"));
        QVERIFY(ledger->windowTitle().startsWith(QLatin1String("Ledger of Ram Traders From ")));
    }

    // The cash ledger loaded by keys leaves the focus in the grid; from there Ctrl+F opens the find,
    // Esc closes the find, then the totals of a Ctrl-click range, then asks to close; Enter on
    // the opening row opens the ledger's master.
    void ledgerKeysFromTheGrid()
    {
        ReportView* ledger = open(QStringLiteral("mnuLgrActualEntries"));
        QVERIFY(ledger);
        QCOMPARE(ledger->windowTitle(), QStringLiteral("Ledger"));
        QCOMPARE(ledger->findChild<QLabel*>(QStringLiteral("lblDialogFilter(5)"))->text(), QStringLiteral(" Select "));
        QCOMPARE(focusName(), QStringLiteral("paramLedgerID"));
        type(QStringLiteral("Cash"));
        key(Qt::Key_Return);
        click(ledger->findChild<QPushButton*>(QStringLiteral("cmdOK")));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QVERIFY2(
            ledger->windowTitle().startsWith(QLatin1String("Cash Book (From ")), qPrintable(ledger->windowTitle()));
        QCOMPARE(ledger->fGrid->textMatrix(0, 7).trimmed(), QStringLiteral("Receipts"));
        QCOMPARE(ledger->fGrid->textMatrix(ledger->fGrid->rows() - 1, 6), QStringLiteral("Cash in Hand"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QCOMPARE(ledger->fGrid->textMatrix(1, 6), QStringLiteral("Opening Balance"));

        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(ledger->frameFind->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!ledger->frameFind->isVisible());
        QVERIFY(script->shown().isEmpty());

        auto* totals = ledger->findChild<QWidget*>(QStringLiteral("frameTotals"));
        QVERIFY(totals);
        // Ctrl held on the opening row, the next row clicked: the range of the two rows.
        toGrid(ledger, 1);
        QTest::keyPress(ledger->fGrid, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(ledger->fGrid, 2, 7, Qt::ControlModifier);
        QTest::keyRelease(ledger->fGrid, Qt::Key_Control);
        testsupport::settle();
        QVERIFY(totals->isVisible());
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, Qt::Key_Escape);
        testsupport::settle();
        QVERIFY(!totals->isVisible());
        QVERIFY(script->shown().isEmpty());

        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().at(0).text, QStringLiteral("Do you want to Close this form?"));
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm"));
        QVERIFY(ledger->isVisible());

        toGrid(ledger, 1);
        key(Qt::Key_Return);
        QWidget* master = main->mdiArea->activeSubWindow() ? main->mdiArea->activeSubWindow()->widget() : nullptr;
        QVERIFY(master);
        QCOMPARE(master->objectName(), QStringLiteral("frmAc_CreateLedger"));
    }

    // Print and Preview pressed by their keys from the cash ledger's grid ask the print mode in
    // the report views' words; a text mode prints the cash book's own page, from Print too.
    void cashLedgerPrintsItsCashBook_data()
    {
        QTest::addColumn<int>("accessKey");
        QTest::addColumn<QString>("choice");
        QTest::newRow("Print, 2") << int(Qt::Key_P) << "2";
        QTest::newRow("Print, 3") << int(Qt::Key_P) << "3";
        QTest::newRow("Preview, 2") << int(Qt::Key_E) << "2";
    }
    void cashLedgerPrintsItsCashBook()
    {
        QFETCH(int, accessKey);
        QFETCH(QString, choice);
        ReportView* ledger = open(QStringLiteral("mnuLgrActualEntries"));
        QVERIFY(ledger);
        type(QStringLiteral("Cash"));
        key(Qt::Key_Return);
        click(ledger->findChild<QPushButton*>(QStringLiteral("cmdOK")));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QFile::remove(clsZarelsReporting::DefaultReportPath());
        script->answerInput(choice).answerInput(QStringLiteral("1"));
        key(Qt::Key(accessKey), Qt::AltModifier);
        testsupport::settle();
        QCOMPARE(script->inputs().size(), 2);
        QCOMPARE(script->inputs().at(0).title, QStringLiteral("Print Settings"));
        QCOMPARE(script->inputs().at(0).prompt,
            QStringLiteral("1. Windows Mode\r2. Preview in Wordpad Print in DOS mode\r3. Print and Preview in DOS "
                           "mode\r\rEnter Choice:"));
        QCOMPARE(script->inputs().at(1).title, QStringLiteral("Cash Book Print Setting"));
        QCOMPARE(script->inputs().at(1).prompt, QStringLiteral("1. Continuous\r2. Page Break when date is changed."));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray page = f.readAll();
        QVERIFY(page.contains("CASH BOOK"));
        QVERIFY(page.contains("Receipts   Payments"));
    }

    // The party ledger by keys: the party, Enter, the period, OK; the grid takes the focus and
    // Enter on the opening row opens the party's ledger master. A period ending before it starts
    // is refused in its words and loads nothing.
    void partyLedgerByKeys_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("refused"); // empty: loaded
        QTest::newRow("April and May") << "01-04-2024"
                                       << "31-05-2024"
                                       << "";
        QTest::newRow("end before start") << "01-05-2024"
                                          << "30-04-2024"
                                          << "End Date cannot be less than Start Date.";
        QTest::newRow("end outside the year") << "01-04-2024"
                                              << "31-03-2024"
                                              << "End Date.\nDate must be between 01/04/2024 and 31/03/2025";
    }
    void partyLedgerByKeys()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, refused);
        ReportView* party = open(QStringLiteral("mnuPartyLedger"));
        QVERIFY(party);
        QCOMPARE(focusName(), QStringLiteral("paramLedgerID"));
        type(QStringLiteral("Ram Traders"));
        key(Qt::Key_Return);
        typePeriod(qPrintable(start), qPrintable(end));
        click(party->cmdOK);
        if (!refused.isEmpty()) {
            QCOMPARE(script->shownTexts(), QStringList { refused });
            QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
            QVERIFY(party->frameFilter->isVisible());
            QCOMPARE(party->windowTitle(), QStringLiteral("Party Ledger"));
            return;
        }
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(party->windowTitle(), QStringLiteral("Party Ledger of Ram Traders From 01-04-2024 To 31-05-2024"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = party->fGrid;
        QCOMPARE(g->textMatrix(1, 22), QStringLiteral("OpeningBalane"));
        toGrid(party, 1);
        key(Qt::Key_Return);
        QWidget* master = main->mdiArea->activeSubWindow() ? main->mdiArea->activeSubWindow()->widget() : nullptr;
        QVERIFY(master);
        QCOMPARE(master->objectName(), QStringLiteral("frmAc_CreateLedger"));
    }

    // The column chooser by keys from the loaded grid: Alt+C opens it on its list, Space unticks
    // the current column, OK hides that column. The ledger view keeps the choice at once without a
    // word; the party ledger asks first. Either keeps every width when it closes.
    void columnChooserByKeys_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("asks");
        QTest::newRow("ledger") << "mnuLgrActualEntries"
                                << "Cash" << false;
        QTest::newRow("party ledger") << "mnuPartyLedger"
                                      << "Ram Traders" << true;
    }
    void columnChooserByKeys()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(bool, asks);
        QPointer<ReportView> view = open(command);
        QVERIFY(view);
        const QString setting = QStringLiteral("ColSet_") + view->objectName();
        SaveOption(setting, QString());
        const auto restore = qScopeGuard([&setting] { SaveOption(setting, QString()); });
        if (asks) {
            loadBanded(view, name);
        } else {
            // Enter keeps the focus in the ledger list; empty dates take the year.
            type(name);
            key(Qt::Key_Return);
            click(view->cmdOK);
        }
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_C, Qt::AltModifier);
        testsupport::settle();
        QVERIFY(view->frameCols->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        const int column = view->lstCols->currentRow();
        QVERIFY(column >= 0);
        QCOMPARE(view->lstCols->item(column)->checkState(), Qt::Checked);
        key(Qt::Key_Space);
        QCOMPARE(view->lstCols->item(column)->checkState(), Qt::Unchecked);
        if (asks)
            script->answer(vbYes);
        click(view->cmdColOK);
        QVERIFY(!view->frameCols->isVisible());
        QCOMPARE(view->fGrid->colWidth(column), 0);
        if (asks) {
            QCOMPARE(script->shownTexts(), QStringList { "Do you want to make new setting Permanent?" });
            QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm!"));
        } else {
            QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        }
        const QString kept = GetOption(setting, true);
        QVERIFY2(kept.split(QLatin1Char(',')).value(column) == QString::number(column) + QStringLiteral("-0"),
            qPrintable(kept));

        // Closed by Esc and Yes, the window keeps every column's width, the hidden one at 0.
        const int columns = view->fGrid->cols();
        script->clearRecords();
        script->answer(vbYes);
        for (int i = 0; i < 3 && view && view->isVisible(); ++i)
            key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to Close this form?" });
        const QStringList closing = GetOption(setting, true).split(QLatin1Char(','));
        QCOMPARE(closing.size(), columns);
        QCOMPARE(closing.value(column), QString::number(column) + QStringLiteral("-0"));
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
        // The two date boxes open empty; left by Enter they take the year's first and last days.
        for (const char* box : { "datStartDate", "datEndDate" })
            if (QWidget* w = statement->findChild<QWidget*>(QLatin1String(box))) {
                click(testsupport::boxOf(w));
                key(Qt::Key_Return);
            }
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

    // The balance sheet made from the statement leaves the focus in its grid: Enter on an asset's
    // ledger name loads that ledger into the ledger view for the sheet's period, Enter on a main
    // or a sub group opens nothing; Ctrl+F opens the find, Esc closes it and then asks to close the sheet.
    void balanceSheetKeysFromTheGrid()
    {
        ReportView* statement = open(QStringLiteral("mnuPLStatement"));
        QVERIFY(statement);
        for (const char* box : { "datStartDate", "datEndDate" }) {
            QWidget* w = statement->findChild<QWidget*>(QLatin1String(box));
            QVERIFY(w);
            click(testsupport::boxOf(w));
            key(Qt::Key_Return);
        }
        click(statement->cmdOK);
        click(statement->findChild<QPushButton*>(QStringLiteral("cmdBalanceSheet")));
        ReportView* sheet = activeView();
        QVERIFY(sheet && sheet->objectName() == QLatin1String("frmAc_ViewBalanceSheet"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = sheet->fGrid;
        int cash = -1;
        for (int r = g->fixedRows(); r < g->rows() && cash < 0; ++r)
            if (g->textMatrix(r, 7) == QLatin1String("Cash"))
                cash = r;
        QVERIFY(cash > 0);
        const auto moveTo = [g](int row, int col) {
            for (int i = 0; i < 40 && g->row() != row; ++i)
                key(g->row() < row ? Qt::Key_Down : Qt::Key_Up);
            for (int i = 0; i < 12 && g->col() != col; ++i)
                key(g->col() < col ? Qt::Key_Right : Qt::Key_Left);
            return g->row() == row && g->col() == col;
        };
        // A main group's cell and a sub group's cell (not the closing stock's) open nothing.
        int group = -1, sub = -1;
        for (int r = g->fixedRows(); r < g->rows(); ++r) {
            if (group < 0 && !g->textMatrix(r, 5).isEmpty() && g->textMatrix(r, 7).isEmpty())
                group = r;
            if (sub < 0 && !g->textMatrix(r, 6).isEmpty() && g->textMatrix(r, 5) != QLatin1String("."))
                sub = r;
        }
        QVERIFY(group > 0 && sub > 0);
        for (const auto& [row, col] : { std::pair { group, 5 }, std::pair { sub, 6 } }) {
            QVERIFY(moveTo(row, col));
            key(Qt::Key_Return);
            QCOMPARE(activeView(), sheet);
            QVERIFY(script->shown().isEmpty());
        }

        QVERIFY(moveTo(cash, 7));
        key(Qt::Key_Return);
        ReportView* ledger = activeView();
        QVERIFY(ledger && ledger->objectName() == QLatin1String("frmAC_ViewLedgersNew"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        const QString end = sheet->windowTitle().mid(QStringLiteral("Balance Sheet as on ").size());
        QVERIFY(sheet->windowTitle().startsWith(QLatin1String("Balance Sheet as on ")));
        QVERIFY2(
            ledger->windowTitle().startsWith(QLatin1String("Cash Book (From ")), qPrintable(ledger->windowTitle()));
        QVERIFY2(ledger->windowTitle().endsWith(QStringLiteral(" To ") + end + QLatin1Char(')')),
            qPrintable(ledger->windowTitle()));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));

        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(sheet->parentWidget()));
        testsupport::settle();
        QCOMPARE(activeView(), sheet);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(sheet->frameFind->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!sheet->frameFind->isVisible());
        QVERIFY(script->shown().isEmpty());
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().at(0).text, QStringLiteral("Do you want to Close this form?"));
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm"));
        QVERIFY(sheet->isVisible());

        // Preview by its key asks summary or detail; 3 is refused and asked again, 0 ends.
        script->clearRecords();
        script->answerInput(QStringLiteral("3")).answerInput(QStringLiteral("0"));
        key(Qt::Key_E, Qt::AltModifier);
        testsupport::settle();
        QCOMPARE(script->inputs().size(), 2);
        QCOMPARE(script->inputs().at(0).title, QStringLiteral("Balance Sheet"));
        QCOMPARE(script->inputs().at(0).prompt,
            QStringLiteral("1. Show Summary of Debtors and Creditor\r2. Show Detail of Debtors and Creditor\r\r"
                           "Enter Choice:"));
        QCOMPARE(script->shownTexts(), QStringList { "Invalid Choice" });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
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
        QCOMPARE(g->rows() > total + 3 ? g->textMatrix(total + 2, 0) : QString(), QStringLiteral("Carrier Summary"));
        QCOMPARE(gridRow(g, total + 4).mid(0, 6),
            (QStringList { "Mohan Carrier", "Field North", "1000", "200", "0", "1200" }));
    }

    // April to mid-June: five vouchers (rows 1 to 5), the rule, the Total (row 7), an empty row,
    // the carrier block (heading 9, captions 10, Mohan 11, Sohan 12, rule 13, Total 14), an empty
    // row and the pawa block (heading 16, captions 17, Double 18). Enter on a summary line opens
    // nothing; a range total takes in the carrier lines' figures. "Highlighted" keeps the rows
    // bold in the current column: the marked first voucher and, in column 0, both headings and
    // both caption rows; in column 3 only the carrier captions, which run to "Net" in column 5
    // while the pawa captions end in column 2.
    void carryingSummaryRowsAsTheClerkMeetsThem_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("kept"); // first cells of the rows left
        QTest::newRow("column 0") << 0
                                  << QStringList { "05/04/2024", "Carrier Summary", "Carrier Name", "Pawa Summary",
                                         "Pawa Type" };
        QTest::newRow("column 3") << 3 << QStringList { "05/04/2024", "Carrier Name" };
    }
    void carryingSummaryRowsAsTheClerkMeetsThem()
    {
        QFETCH(int, column);
        QFETCH(QStringList, kept);
        ReportView* reg = open(QStringLiteral("mnuDtWiseDhuhaiRegister"));
        QVERIFY(reg);
        typePeriod("01-04-2024", "15-06-2024");
        click(reg->cmdOK);
        FlexGrid* g = reg->fGrid;
        QCOMPARE(g->rows(), 19);
        QCOMPARE(gridRow(g, 7).mid(0, 6), (QStringList { "Total", "", "", "", "4000", "400" }));
        QCOMPARE(gridRow(g, 8), QStringList(10));
        // Mohan: 1000 + 800 + 1000 bricks, 200 + 100 tiles; Sohan: 1000 + 200 and 100.
        QCOMPARE(
            gridRow(g, 11).mid(0, 6), (QStringList { "Mohan Carrier", "Field North", "2800", "300", "0", "3100" }));
        QCOMPARE(gridRow(g, 14).mid(0, 6), (QStringList { "Total", "", "4000", "400", "0", "4400" }));
        QCOMPARE(gridRow(g, 15), QStringList(10));
        QCOMPARE(gridRow(g, 18).mid(0, 4), (QStringList { "Double", "4000", "2", "" }));
        // The carrier figures and their captions stand right; the pawa figures as their columns do.
        for (const QPoint& cell : { QPoint(2, 10), QPoint(5, 10), QPoint(2, 11), QPoint(3, 14) })
            QCOMPARE(alignmentOf(reg, cell.y(), cell.x()), int(FlexGrid::AlignRightTop));
        QVERIFY(alignmentOf(reg, 18, 1) != FlexGrid::AlignRightTop);

        toGrid(reg, 11);
        key(Qt::Key_Return);
        QCOMPARE(activeView(), reg);
        QCOMPARE(g->rows(), 19);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));

        // Ctrl from the register's Total to Mohan's line: 4000 and 400 + 3100 (his net under
        // "Total Tiles"); the captions add nothing.
        testsupport::clickCell(g, 7, 0);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, 11, 0, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control, Qt::NoModifier);
        auto* bricks = reg->findChild<QLineEdit*>(QStringLiteral("txtTotalBriks"));
        auto* tiles = reg->findChild<QLineEdit*>(QStringLiteral("txtTotalTiles"));
        QVERIFY(bricks && tiles);
        QCOMPARE((QStringList { bricks->text(), tiles->text() }), (QStringList { "4,000.00", "3,500.00" }));
        key(Qt::Key_Escape);
        QVERIFY(!reg->frameTotals->isVisible());

        QTest::mouseClick(g->viewport(), Qt::RightButton, {}, g->cellRect(1, column).center());
        testsupport::settle();
        for (int i = 0; i < g->cols() && g->col() != column; ++i)
            key(g->col() < column ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(g->col(), column);
        click(reg->cmdShowSelected);
        QCOMPARE(reg->cmdShowSelected->text(), QStringLiteral("All (&H)"));
        QStringList left;
        for (int r = g->fixedRows(); r < g->rows(); ++r)
            left << g->textMatrix(r, 0);
        QCOMPARE(left, kept);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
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
        QCOMPARE(script->shown().size(), 0);
        key(Qt::Key_Return);
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().at(0).text.toLower(),
            QStringLiteral("\"zed\" is not in the list. type or choose one of its entries."));
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Not in the List"));
        QCOMPARE(focusName(), QStringLiteral("strAgentName"));
        QCOMPARE(list->findChild<Pikro*>(QStringLiteral("strAgentName"))->text(), QString());
    }

    // The pather register of Ramesh Agent through its menu item, April and May, on each stored pay
    // basis. Moulded: Gopal 1200/300, Ram Lal 1000+900 / 200+100, Shyam 800+1000 / 0; carried:
    // Gopal 1000/0 (labour 500), Ram Lal 1000/200 (620, and 50 on his waste); paid: Ram Lal 1500,
    // Shyam 800. A basis the register does not know gives no pather an amount, so every balance is
    // minus what he was paid, and nothing is asked.
    void patherRegisterOnEachPayBasis_data()
    {
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QStringList>("amounts"); // Gopal, Ram Lal, Shyam, Total
        QTest::addColumn<QStringList>("balances");
        QTest::newRow("carried items") << "0" << QStringList { "500", "670", "", "1170.00" }
                                       << QStringList { "500", "-830", "-800", "-1130.00" };
        QTest::newRow("actual moulding") << "1" << QStringList { "780", "1180", "900", "2860.00" }
                                         << QStringList { "780", "-320", "100", "560.00" };
        QTest::newRow("unknown basis 2") << "2" << QStringList { "", "", "", "0.00" }
                                         << QStringList { "0", "-1500", "-800", "-2300.00" };
        QTest::newRow("unknown basis 0.5")
            << "0.5" << QStringList { "", "", "", "0.00" } << QStringList { "0", "-1500", "-800", "-2300.00" };
    }
    void patherRegisterOnEachPayBasis()
    {
        QFETCH(QString, basis);
        QFETCH(QStringList, amounts);
        QFETCH(QStringList, balances);
        const QString setting = QStringLiteral("PATHAI_LINK_METHOD");
        const QString before = GetOption(setting);
        SaveOption(setting, basis, true);
        const auto restore = qScopeGuard([&] { SaveOption(setting, before, true); });

        ReportView* reg = open(QStringLiteral("mnuPatherRegister"));
        QVERIFY(reg);
        for (int i = 0; i < 4 && focusName() != QLatin1String("strPatherAgent"); ++i)
            key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strPatherAgent"));
        type(QStringLiteral("Ramesh Agent"));
        key(Qt::Key_Return);
        typePeriod("01-04-2024", "31-05-2024");
        click(reg->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(reg->windowTitle(), QStringLiteral("Pather Register for Ramesh Agent"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));

        FlexGrid* g = reg->fGrid;
        QCOMPARE(g->rows(), 1 + 3 + 2);
        const QStringList names { "Gopal Pather", "Ram Lal Pather", "Shyam Pather", "Total" };
        for (int i = 0; i < names.size(); ++i) {
            const int r = i < 3 ? 1 + i : g->rows() - 1;
            QCOMPARE(g->textMatrix(r, 0), names.at(i));
            QCOMPARE(g->textMatrix(r, 5), amounts.at(i));
            QCOMPARE(g->textMatrix(r, 7), balances.at(i));
        }
        // Paid and the brick balances do not hang on the basis.
        QCOMPARE(g->textMatrix(2, 6), QStringLiteral("1500"));
        QCOMPARE(g->textMatrix(g->rows() - 1, 6), QStringLiteral("2300.00"));
        QCOMPARE(g->textMatrix(g->rows() - 1, 8), QStringLiteral("2900"));
    }

    // The pather-wise ledger through its menu item: it opens on its filter over the bare headings;
    // an end before the start is refused; April and May list the four pathers as the fixture's
    // closing balances have them (D'Souza none, Gopal 500 Cr, Ram Lal 830 Dr, Shyam 800 Dr) with no
    // rule and no Total row. A kept setting sets the widths by the place of its pieces, whatever
    // column each piece names; closing keeps one piece per column.
    void patherLedgerByKeys()
    {
        const QString setting = QStringLiteral("ColSet_frmViewPatherWiseLedger");
        SaveOption(setting, QStringLiteral("5-1500,4-900"));
        const auto restore = qScopeGuard([&setting] { SaveOption(setting, QString()); });

        // The item stands hidden in the Pathai reports; its command is the road.
        const auto openLedger = [this] {
            CommandRegistry::instance().run(QStringLiteral("mnuPatherLedger"));
            testsupport::settle();
            return activeView();
        };
        ReportView* view = openLedger();
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Pather Wise Ledger"));
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(view->fGrid->rows(), 1);
        QCOMPARE(view->fGrid->textMatrix(0, 2), QStringLiteral(" Opening Balance "));
        QCOMPARE(view->findChild<Nedo*>(QStringLiteral("datStartDate"))->text(), QStringLiteral("01-04-2024"));
        QCOMPARE(view->findChild<Nedo*>(QStringLiteral("datEndDate"))->text(), QStringLiteral("31-03-2025"));
        typePeriod("31-05-2024", "01-04-2024");
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("End Date cannot be less than Start Date.") });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QCOMPARE(view->fGrid->rows(), 1);
        script->clearRecords();
        // The refusal puts the focus back on the start box.
        typePeriod("01-04-2024", "31-05-2024");
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(), QStringLiteral("Pather Wise Ledger From 01-04-2024 To 31-05-2024"));
        QVERIFY(!view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));

        FlexGrid* g = view->fGrid;
        QStringList rows;
        for (int r = 1; r < g->rows(); ++r)
            rows << g->textMatrix(r, 0) + QLatin1Char('|') + g->textMatrix(r, 1) + QLatin1Char('|')
                    + g->textMatrix(r, 5);
        QCOMPARE(rows,
            (QStringList {
                "D'Souza Pather|Dr|0", "Gopal Pather|Cr|500", "Ram Lal Pather|Dr|830", "Shyam Pather|Dr|800" }));
        QCOMPARE(g->colWidth(0), 1500);
        QCOMPARE(g->colWidth(1), 900);

        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(view->frameFind->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!view->frameFind->isVisible());
        QVERIFY(script->shown().isEmpty());
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm"));
        QVERIFY(view->isVisible());
        script->clearRecords();

        // Enter on Ram Lal's row opens his ledger for the period in the boxes.
        toGrid(view, 3);
        key(Qt::Key_Return);
        ReportView* ledger = activeView();
        QVERIFY(ledger);
        QCOMPARE(ledger->objectName(), QStringLiteral("frmAC_ViewLedgersNew"));
        QCOMPARE(ledger->windowTitle(), QStringLiteral("Ledger of Ram Lal Pather From 01-04-2024 To 31-05-2024"));

        QList<int> widths;
        for (int c = 0; c < g->cols(); ++c)
            widths << g->colWidth(c);
        QPointer<ReportView> closing(view);
        view->cmdReturn->click();
        testsupport::settle();
        QVERIFY(!closing);
        QStringList pieces;
        for (int c = 0; c < widths.size(); ++c)
            pieces << QStringLiteral("%1-%2").arg(c).arg(widths.at(c));
        QCOMPARE(GetOption(setting, true), pieces.join(QLatin1Char(',')));
        QCOMPARE(widths.size(), 6);

        // Opened again: the year's dates under the open filter, the kept widths.
        view = openLedger();
        QVERIFY(view);
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(view->findChild<Nedo*>(QStringLiteral("datStartDate"))->text(), QStringLiteral("01-04-2024"));
        typePeriod("01-04-2024", "31-05-2024");
        click(view->cmdOK);
        QList<int> again;
        for (int c = 0; c < view->fGrid->cols(); ++c)
            again << view->fGrid->colWidth(c);
        QCOMPARE(again, widths);
    }

    // The labour views' column chooser by keys: a column unticked and OK hides it and keeps its 0
    // width and the caption typed without a question; opened again, the column stays hidden and
    // unticked; ticked again it comes back 1500 twips wide; Cancel puts the ticks back as kept
    // and changes no width.
    void labourChooserKeepsItsChoice_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("agent");
        QTest::addColumn<QString>("form");
        QTest::newRow("agent-wise labour list") << "mnuAgentWiseLabourList"
                                                << "Ramesh Agent"
                                                << "frmViewAgentWiseLabourList";
        QTest::newRow("labour on pending stock") << "mnuLabourOnPendingStock"
                                                 << ""
                                                 << "frmViewLbrOnPendingStock";
    }
    void labourChooserKeepsItsChoice()
    {
        QFETCH(QString, command);
        QFETCH(QString, agent);
        const auto openView = [&] {
            // The labour on pending stock stands hidden in its menu: its command is the road.
            CommandRegistry::instance().run(command);
            testsupport::settle();
            ReportView* view = activeView();
            if (view && !agent.isEmpty()) {
                for (int i = 0; i < 4 && focusName() != QLatin1String("strAgentName"); ++i)
                    key(Qt::Key_Return);
                type(agent);
                key(Qt::Key_Return);
                typePeriod("01-04-2024", "31-05-2024");
                click(view->cmdOK);
            }
            return view;
        };
        const auto columnsByKey = [] {
            key(Qt::Key_C, Qt::AltModifier);
            testsupport::settle();
        };
        QFETCH(QString, form);
        const QString colSet = QStringLiteral("ColSet_") + form;
        const QString caption = QStringLiteral("RptCap_") + form;
        const auto clear = [&] {
            SaveOption(colSet, QString());
            SaveOption(caption, QString());
        };
        clear();
        const auto restore = qScopeGuard(clear);
        ReportView* view = openView();
        QVERIFY(view);
        QCOMPARE(view->objectName(), form);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));

        // With nothing kept the list opens on no tick; the clerk ticks every column but the second.
        columnsByKey();
        QVERIFY(view->frameCols->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        const int column = 1;
        QList<int> widths;
        for (int i = 0; i < view->lstCols->count(); ++i) {
            QCOMPARE(view->lstCols->item(i)->checkState(), Qt::Unchecked);
            widths << view->fGrid->colWidth(i);
        }
        QCOMPARE(view->lstCols->currentRow(), 0);
        for (int i = 0; i < view->lstCols->count(); ++i) {
            if (i > 0)
                key(Qt::Key_Down);
            if (i != column)
                key(Qt::Key_Space);
        }
        QCOMPARE(view->lstCols->item(column)->checkState(), Qt::Unchecked);
        key(Qt::Key_Return); // moves on as a Tab
        QCOMPARE(focusName(), QStringLiteral("txtReportCaption"));
        type(QStringLiteral("Labour Kept"));
        click(view->cmdColOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QVERIFY(!view->frameCols->isVisible());
        QStringList kept;
        for (int i = 0; i < widths.size(); ++i) {
            QCOMPARE(view->fGrid->colWidth(i), i == column ? 0 : widths.at(i));
            kept << QStringLiteral("%1-%2").arg(i).arg(i == column ? 0 : widths.at(i));
        }
        QCOMPARE(GetOption(colSet, true), kept.join(QLatin1Char(',')));
        QCOMPARE(GetOption(caption, true), QStringLiteral("Labour Kept"));

        QPointer<ReportView> closing(view);
        view->cmdReturn->click();
        testsupport::settle();
        QVERIFY(!closing);
        view = openView();
        QVERIFY(view);
        QCOMPARE(view->fGrid->colWidth(column), 0);
        columnsByKey();
        QCOMPARE(view->lstCols->item(column)->checkState(), Qt::Unchecked);
        QCOMPARE(view->lstCols->item(0)->checkState(), Qt::Checked);
        for (int i = 0; i < view->lstCols->count() && view->lstCols->currentRow() != column; ++i)
            key(view->lstCols->currentRow() < column ? Qt::Key_Down : Qt::Key_Up);
        key(Qt::Key_Space);
        click(view->cmdColOK);
        QCOMPARE(view->fGrid->colWidth(column), 1500);
        QCOMPARE(GetOption(colSet, true).split(QLatin1Char(',')).value(column), QStringLiteral("%1-1500").arg(column));

        columnsByKey();
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        for (int i = 0; i < view->lstCols->count() && view->lstCols->currentRow() != column; ++i)
            key(view->lstCols->currentRow() < column ? Qt::Key_Down : Qt::Key_Up);
        key(Qt::Key_Space);
        QCOMPARE(view->lstCols->item(column)->checkState(), Qt::Unchecked);
        click(view->cmdColCancle);
        QVERIFY(!view->frameCols->isVisible());
        QCOMPARE(view->lstCols->item(column)->checkState(), Qt::Checked);
        QCOMPARE(view->fGrid->colWidth(column), 1500);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

    // The pather agent summaries and both daily reports open on the year their date boxes
    // complete to, over their filter; Enter moves on keeping them. The earlier daily report has
    // no command: it is shown in the work area as a command would.
    void patherViewsOpenOnTheYear_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::newRow("summary on actual moulding") << "mnuRegisterOfAgentActualPathai"
                                                    << "frmViewPatherAgentWiseActualSummary";
        QTest::newRow("summary on carried items") << "mnuRegisterOfAgent"
                                                  << "frmViewPatherAgentWisePatherSummary";
        QTest::newRow("daily register") << "mnuPatherWiseDailyReport"
                                        << "frmViewPatherWiseDailyReport1";
        QTest::newRow("earlier daily report") << ""
                                              << "frmViewPatherWiseDailyReport";
    }
    void patherViewsOpenOnTheYear()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        if (command.isEmpty()) {
            QWidget* w = ui::FormRegistry::open(form);
            QVERIFY(w);
            CommandRegistry::hostInWorkArea(main->mdiArea, w);
            w->show();
            w->activateWindow();
            testsupport::settle();
        } else {
            CommandRegistry::instance().run(command);
            testsupport::settle();
        }
        ReportView* view = activeView();
        QVERIFY(view);
        QCOMPARE(view->objectName(), form);
        QVERIFY(view->frameFilter->isVisible());
        auto* start = view->findChild<Nedo*>(QStringLiteral("datStartDate"));
        auto* end = view->findChild<Nedo*>(QStringLiteral("datEndDate"));
        QVERIFY(start && end);
        QCOMPARE(start->text(), QStringLiteral("01-04-2024"));
        QCOMPARE(end->text(), QStringLiteral("31-03-2025"));
        if (command.isEmpty())
            return; // no road: the keys are the other reports'
        for (int i = 0; i < 4 && focusName() != QLatin1String("datStartDate"); ++i)
            key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        key(Qt::Key_Return);
        QCOMPARE(start->text(), QStringLiteral("01-04-2024"));
        QCOMPARE(focusName(), QStringLiteral("datEndDate"));
        key(Qt::Key_Return);
        QCOMPARE(end->text(), QStringLiteral("31-03-2025"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

    // The agent summary's OK by a click refuses in the filter's order, each time with the focus
    // back in the agent list: nothing typed, a start outside the year, an end a day before the
    // start; start and end on one day loads.
    void agentSummaryRefusesItsFilterInOrder()
    {
        CommandRegistry::instance().run(QStringLiteral("mnuRegisterOfAgentActualPathai"));
        testsupport::settle();
        ReportView* view = activeView();
        QVERIFY(view);
        auto* autoRefresh = view->findChild<QCheckBox*>(QStringLiteral("chkAutoRefresh"));
        QVERIFY(autoRefresh && !autoRefresh->isVisible());
        const auto refusal = [&](const QString& text) {
            click(view->cmdOK);
            QCOMPARE(script->shownTexts(), QStringList { text });
            QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
            QCOMPARE(focusName(), QStringLiteral("strAgent"));
            QVERIFY(view->frameFilter->isVisible());
            QVERIFY(autoRefresh->isVisible());
            script->clearRecords();
        };
        refusal(QStringLiteral("Enter Agent"));
        type(QStringLiteral("Ramesh Agent"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(QStringLiteral("31-03-2024"));
        key(Qt::Key_Return);
        refusal(QStringLiteral("Start Date.\nDate must be between 01/04/2024 and 31/03/2025"));
        key(Qt::Key_Return);
        type(QStringLiteral("20-04-2024"));
        key(Qt::Key_Return);
        type(QStringLiteral("19-04-2024"));
        key(Qt::Key_Return);
        refusal(QStringLiteral("End Date cannot be less than Start Date."));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        type(QStringLiteral("20-04-2024"));
        key(Qt::Key_Return);
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QVERIFY(!view->frameFilter->isVisible());
        // Gopal's moulding of 20-04-2024 alone: 1200 bricks, 300 tiles, 600 + 180 = 780.
        QCOMPARE(view->fGrid->textMatrix(1, 1), QStringLiteral("Gopal Pather"));
        QCOMPARE(view->fGrid->textMatrix(1, 6), QStringLiteral("780"));
        QCOMPARE(view->fGrid->textMatrix(view->fGrid->rows() - 1, 0), QStringLiteral("Total"));
    }

    // The pather-wise daily register through its menu item, a condition typed by keys: D'Souza
    // Pather's 600 bricks and 100 tiles of 21-06-2024 (Balwant Agent, Field South) alone. The load
    // leaves the current cell on the Total column of the "Agent Name" heading (row 6: the data
    // row, the rule, the Total, two empty rows); Ctrl+F opens the find and Esc closes it; the
    // next Esc asks to close, there being no totals frame.
    void dailyRegisterByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuPatherWiseDailyReport"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Pather Wise Daily Report"));
        typePeriod("21-06-2024", "25-06-2024");
        QCOMPARE(focusName(), QStringLiteral("fgCondition"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCriteria"));
        type(QStringLiteral("Pather Name"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strComparison"));
        auto* comparison = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(comparison);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(comparison->currentText(), QStringLiteral(" = "));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strValue"));
        type(QStringLiteral("D'Souza Pather"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLogical"));
        key(Qt::Key_Return);
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(),
            QStringLiteral(
                "Pather Wise Daily Report From 21-06-2024 To 25-06-2024 Where Pather Name  =  D'Souza Pather"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("D'Souza Pather"));
        QCOMPARE(g->textMatrix(1, 5), QStringLiteral("700"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QCOMPARE(g->textMatrix(6, 0), QStringLiteral("Agent Name"));
        QCOMPARE(g->row(), 6);
        QCOMPARE(g->col(), 5);

        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(view->frameFind->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!view->frameFind->isVisible());
        QVERIFY(script->shown().isEmpty());
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm"));
        QVERIFY(view->isVisible());
    }

    // The summary on actual moulding of Ramesh Agent, April and May: a plain click on one row and a
    // Ctrl click on another total the rows between them into the totals frame, "###,0.00". Rows:
    // 1 Ram Lal 1000/200 500 120 620, 2 Shyam 800/0 400 0 400, 3 Gopal 1200/300 600 180 780,
    // 4 Ram Lal 900/100 450 60 510, 5 Shyam 1000/0 500 0 500, 6 the rule, 7 Total 4900/600 2450
    // 360 2810: a range up to the Total row counts it too.
    void agentSummaryRangeTotals_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("down") << 1 << 3 << QStringList { "3,000.00", "500.00", "1,500.00", "300.00", "1,800.00" };
        QTest::newRow("up") << 3 << 1 << QStringList { "3,000.00", "500.00", "1,500.00", "300.00", "1,800.00" };
        QTest::newRow("one row") << 2 << 2 << QStringList { "800.00", "0.00", "400.00", "0.00", "400.00" };
        QTest::newRow("to the Total row")
            << 1 << 7 << QStringList { "9,800.00", "1,200.00", "4,900.00", "720.00", "5,620.00" };
    }
    void agentSummaryRangeTotals()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, boxes);
        CommandRegistry::instance().run(QStringLiteral("mnuRegisterOfAgentActualPathai"));
        testsupport::settle();
        ReportView* view = activeView();
        QVERIFY(view);
        type(QStringLiteral("Ramesh Agent"));
        key(Qt::Key_Return);
        typePeriod("01-04-2024", "31-05-2024");
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 8);
        auto* totals = view->findChild<QWidget*>(QStringLiteral("frameTotals"));
        QVERIFY(totals && !totals->isVisible());
        testsupport::clickCell(g, from, 1);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, to, 1, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control);
        testsupport::settle();
        QVERIFY(totals->isVisible());
        QStringList shown;
        for (const char* box :
            { "txtTotalBriksMoulded", "txtTotalTilesMoulded", "txtBrikAmount", "txtTileAmount", "txtLabour" }) {
            auto* edit = totals->findChild<QLineEdit*>(QString::fromLatin1(box));
            QVERIFY2(edit, box);
            shown << edit->text();
        }
        QCOMPARE(shown, boxes);
        // Esc hides and empties the frame before it asks anything.
        key(Qt::Key_Escape);
        QVERIFY(!totals->isVisible());
        QCOMPARE(totals->findChild<QLineEdit*>(QStringLiteral("txtLabour"))->text(), QString());
        QVERIFY(script->shown().isEmpty());
    }

    // The summary on carried items paints a date's rows together and the arrows step from date to
    // date. June's carrying of Ramesh Agent's pathers: two lines of 03/06 (Ram Lal, Gopal), one of
    // 05/06 (Shyam). The load leaves the first row current and nothing painted; Down paints
    // 03/06 and stands on its last row; Down again goes to 05/06; Up paints 03/06 again and stands
    // on its first row; Right on the same row changes nothing; Down from there passes over the
    // painted 03/06 to 05/06.
    void carriedSummaryStepsByDate()
    {
        CommandRegistry::instance().run(QStringLiteral("mnuRegisterOfAgent"));
        testsupport::settle();
        ReportView* view = activeView();
        QVERIFY(view);
        type(QStringLiteral("Ramesh Agent"));
        key(Qt::Key_Return);
        typePeriod("01-06-2024", "30-06-2024");
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        FlexGrid* g = view->fGrid;
        QCOMPARE((QStringList { g->textMatrix(1, 0), g->textMatrix(2, 0), g->textMatrix(3, 0) }),
            (QStringList { "03/06/2024", "03/06/2024", "05/06/2024" }));
        QCOMPARE(g->textMatrix(4, 0), QString(50, QLatin1Char('=')));
        const auto painted = [view, g] {
            const bool was = view->blnEnterCellOn;
            view->blnEnterCellOn = false; // reading a cell must not move the band
            const int kr = g->row(), kc = g->col();
            QList<int> rows;
            for (int r = g->fixedRows(); r < g->rows(); ++r) {
                g->setRow(r);
                g->setCol(4);
                if (g->cellBackColor() == 0xD5F9E2)
                    rows << r;
            }
            g->setRow(kr);
            g->setCol(kc);
            view->blnEnterCellOn = was;
            return rows;
        };
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QCOMPARE(g->row(), 1);
        QCOMPARE(painted(), QList<int> {});
        key(Qt::Key_Down);
        QCOMPARE(g->row(), 2);
        QCOMPARE(painted(), (QList<int> { 1, 2 }));
        key(Qt::Key_Down);
        QCOMPARE(g->row(), 3);
        QCOMPARE(painted(), (QList<int> { 3 }));
        key(Qt::Key_Up);
        QCOMPARE(g->row(), 1);
        QCOMPARE(painted(), (QList<int> { 1, 2 }));
        key(Qt::Key_Right);
        QCOMPARE(g->row(), 1);
        QCOMPARE(painted(), (QList<int> { 1, 2 }));
        // Row 2 belongs to the date painted already: Down passes over it to 05/06.
        key(Qt::Key_Down);
        QCOMPARE(g->row(), 3);
        QCOMPARE(painted(), (QList<int> { 3 }));
    }

    // The summary on actual moulding's find by keys from the loaded grid: Find First with no
    // column, then a date column with no date, is refused in its words with the focus where the
    // fault is; "Shyam Pather" in Pather Name finds row 2 and marks it blue, and N from the grid
    // goes on to row 5 (rows as in agentSummaryRangeTotals).
    void agentSummaryFindByKeys()
    {
        CommandRegistry::instance().run(QStringLiteral("mnuRegisterOfAgentActualPathai"));
        testsupport::settle();
        ReportView* view = activeView();
        QVERIFY(view);
        type(QStringLiteral("Ramesh Agent"));
        key(Qt::Key_Return);
        typePeriod("01-04-2024", "31-05-2024");
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(view->frameFind->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        auto* findFirst = view->frameFind->findChild<QPushButton*>(QStringLiteral("cmdFindFirst"));
        QVERIFY(findFirst);
        click(findFirst);
        QCOMPARE(script->shownTexts(), QStringList { "Select the column from list you want to search in." });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        script->clearRecords();

        key(Qt::Key_Down); // Date
        QCOMPARE(view->lstFind->currentText(), QStringLiteral(" Date "));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtFind"));
        type(QStringLiteral("Shyam"));
        click(findFirst);
        QCOMPARE(script->shownTexts(), QStringList { "Invalid Date" });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("txtFind"));
        script->clearRecords();

        key(Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        key(Qt::Key_Down); // Pather Name
        QCOMPARE(view->lstFind->currentText(), QStringLiteral(" Pather Name "));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtFind"));
        type(QStringLiteral("Shyam Pather"));
        click(findFirst);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->row(), 2);
        QCOMPARE(g->col(), 1);
        QCOMPARE(g->cellBackColor(), quint32(0xFF0000));
        key(Qt::Key_Escape);
        QVERIFY(!view->frameFind->isVisible());
        if (focusName() != QLatin1String("fGrid"))
            testsupport::clickCell(g, 2, 1);
        key(Qt::Key_N);
        QCOMPARE(g->row(), 5);
        QCOMPARE(g->textMatrix(5, 1), QStringLiteral("Shyam Pather"));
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

    // The stock ledger of coal, April and May: bought 10 on 08-04, issued 4 on 14-04. A range over
    // both rows totals the purchases in "Purchase" and the issues in the box "Sale" (txtSale).
    void stockLedgerIssuesBoxIsSale()
    {
        ReportView* ledger = open(QStringLiteral("mnuStockLedger"));
        QVERIFY(ledger);
        QCOMPARE(focusName(), QStringLiteral("strItem"));
        type(QStringLiteral("Coal"));
        key(Qt::Key_Tab);
        typePeriod("01-04-2024", "31-05-2024");
        click(ledger->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        FlexGrid* g = ledger->fGrid;
        QCOMPARE(g->rows(), 1 + 2 + 2);
        testsupport::clickCell(g, 1, 2);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, 2, 2, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control);
        QVERIFY(ledger->frameTotals->isVisible());
        auto* sale = ledger->frameTotals->findChild<QLineEdit*>(QStringLiteral("txtSale"));
        auto* purchase = ledger->frameTotals->findChild<QLineEdit*>(QStringLiteral("txtPurchase"));
        QVERIFY(sale && purchase);
        QCOMPARE(purchase->text(), QStringLiteral("10.00"));
        QCOMPARE(sale->text(), QStringLiteral("4.00"));
        auto* caption = ledger->frameTotals->findChild<QLabel*>(QStringLiteral("lblTotCaps(2)"));
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("Sale"));
    }

    // The day sheet of 20-05-2024 (receipt 1, no payment): without a kept setting each column takes
    // its share of the grid's width (Party Name 119/1160, the chakka column hidden), narrower than
    // its heading or words if so, no figure cut; the cash account ends at "Cash Payments", its "Total" 12500 + 3000 =
    // 15500 being the cash in hand; a print leaves the cursor on the sheet's last cell.
    void daySheetWithoutPayments()
    {
        SaveOption(QStringLiteral("ColSet_frmViewPerchaPart1"), QString()); // no widths kept
        auto* sheet = qobject_cast<frmViewPerchaPart1*>(open(QStringLiteral("mnuParchaPart1")));
        QVERIFY(sheet);
        typePeriod("20-05-2024", "20-05-2024");
        click(sheet->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        FlexGrid* g = sheet->fGrid;
        testsupport::settle();
        // Each column its share, to the twip of rounding, whatever the length of its heading ("Total
        // Qty" is wider than 40 parts of this grid); only a figure the share would cut widens it.
        QList<int> shares { 29, 119, 60, 46, 126, 56, 37, 77, 129, 48, 0 };
        QVERIFY(g->cols() > frmViewPerchaPart1::FirstItem); // the total at least
        while (shares.size() < g->cols() - 1)
            shares << 40;
        shares << 0; // strMiscInfo, hidden
        const double perShare = ui::twips::fromPixels(g->width()) / 1160.0;
        QStringList off;
        for (int c = 0; c < shares.size(); ++c)
            if (shares.at(c) == 0 ? g->colWidth(c) != 0 : !testsupport::fromGivenWidth(*g, c, perShare * shares.at(c)))
                off << QStringLiteral("%1 %2").arg(g->textMatrix(1, c)).arg(g->colWidth(c));
        QCOMPARE(off, QStringList());
        QCOMPARE(testsupport::cutFigures(*g), QStringList());
        QCOMPARE(g->colWidth(frmViewPerchaPart1::ChChakkaNo), 0);

        const int last = g->rows() - 1;
        QCOMPARE(g->textMatrix(last, frmViewPerchaPart1::CSPartyName), QStringLiteral("Cash Payments"));
        QCOMPARE(g->textMatrix(last - 2, frmViewPerchaPart1::CSPartyName), QStringLiteral("Total"));
        QCOMPARE(g->textMatrix(last - 2, frmViewPerchaPart1::CSAmount), QStringLiteral("15500"));
        QCOMPARE(sheet->cashAccountRow(QStringLiteral("Cash in Hand")), -1);

        toGrid(sheet, g->fixedRows());
        click(sheet->findChild<QPushButton*>(QStringLiteral("cmdPrint")));
        QCOMPARE(QPoint(g->col(), g->row()), QPoint(g->cols() - 1, last));
    }

    // "Go Mobile" writes the page's own lines: the two heading elements, the language line first,
    // and the table, whose title spans ten columns; no page frame around them.
    void mobilePageHoldsItsOwnLines()
    {
        auto* list = qobject_cast<frmViewListOfDrAndCr*>(open(QStringLiteral("mnuListOfDrAndCr")));
        QVERIFY(list);
        click(list->cmdOK);
        QTemporaryDir dir;
        script->answerFile(dir.path());
        click(list->cmdMobile);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Exported Successfully.") });
        QFile page(dir.filePath(QStringLiteral("ListOfDrCr.htm")));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray text = page.readAll();
        const QList<QByteArray> lines = text.split('\n');
        QCOMPARE(lines.value(0),
            QByteArray(R"(<meta http-equiv="Content-Language" content="en-us">)"
                       "\r"));
        QCOMPARE(lines.value(1),
            QByteArray(R"(<div align="left">)"
                       "\r"));
        QVERIFY(lines.value(4).startsWith(
            R"(<td width="819" height="30" colspan="10">List of Debtors and Creditors as on )"));
        QVERIFY(text.endsWith("</table>\r\n</div>\r\n"));
        QVERIFY(!text.contains("<html>") && !text.contains("<body>") && !text.contains("</p>"));
    }

    // With no widths kept the ledger shows its columns at their design widths in twips, narrower
    // than a heading (" Vchr Type " over 690) or a voucher's type ("Receipt Voucher") if so; only a
    // figure they would cut (a date, a voucher number, a balance such as "15500.00 Dr") widens its
    // column, and none is cut.
    void ledgerShowsItsDesignWidths()
    {
        SaveOption(QStringLiteral("ColSet_frmAC_ViewLedgersNew"), QString());
        ReportView* ledger = open(QStringLiteral("mnuLgrActualEntries"));
        QVERIFY(ledger);
        type(QStringLiteral("Cash"));
        key(Qt::Key_Return);
        click(ledger->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QVERIFY(ledger->fGrid->rows() > 2);
        FlexGrid* g = ledger->fGrid;
        testsupport::settle();
        const QList<int> design { 945, 1285, 450, 2745, 2010, 690, 1695, 1350, 1230, 0, 1635 };
        QStringList off;
        for (int c = 0; c < design.size(); ++c)
            if (design.at(c) == 0 ? g->colWidth(c) != 0 : !testsupport::fromGivenWidth(*g, c, design.at(c), 0))
                off << QStringLiteral("%1 %2").arg(g->textMatrix(0, c).trimmed()).arg(g->colWidth(c));
        QVERIFY2(off.isEmpty(), qPrintable(off.join(QLatin1String(", "))));
        // Particulars, Details, Vchr Type, Naration, Receipts, Balance.
        QList<int> shown;
        for (int c : { 3, 4, 5, 6, 7, 10 })
            shown << g->colWidth(c);
        QCOMPARE(shown, (QList<int> { 2745, 2010, 690, 1695, 1350, 1635 }));
        QCOMPARE(testsupport::cutFigures(*g), QStringList());
    }

    // A banded grid shows a column outside every band with its heading in the top row over an
    // empty second row ("Location Name" over nothing); a banded column has its band on top and its
    // heading under it.
    void bandedGridHeadsAnUnbandedColumnOnTop_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QStringList>("top");
        QTest::addColumn<QStringList>("under");
        QTest::newRow("location summary")
            << "mnuLocWiseRawStkSmry"
            << "" << QList<int> { 0, 1, 8, 9 } << QStringList { "Location Name", "Bricks", "Tiles", "Grand Total" }
            << QStringList { "", "Opening", "Closing", "" };
        QTest::newRow("location ledger") << "mnuLocWiseRawStkLedger"
                                         << "Field North" << QList<int> { 0, 1, 9 }
                                         << QStringList { "Date", "Bricks", "Grand Total" }
                                         << QStringList { "", "Opening", "" };
        QTest::newRow("pather summary") << "mnuPatherWiseRawStockSmry"
                                        << "" << QList<int> { 0, 1 } << QStringList { "Pather Name", "Pathai" }
                                        << QStringList { "", "Briks" };
    }
    void bandedGridHeadsAnUnbandedColumnOnTop()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(QList<int>, columns);
        QFETCH(QStringList, top);
        QFETCH(QStringList, under);
        ReportView* view = open(command);
        QVERIFY(view);
        loadBanded(view, name);
        QStringList shownTop, shownUnder;
        for (int c : std::as_const(columns)) {
            shownTop << view->fGrid->textMatrix(0, c).trimmed();
            shownUnder << view->fGrid->textMatrix(1, c).trimmed();
        }
        QCOMPARE(shownTop, top);
        QCOMPARE(shownUnder, under);
    }

    // A banded view's page print heads each column with its two heading rows joined: by a blank
    // in the location summary ("Location Name " over none, "Bricks Opening"), by a line break in
    // the pather summary ("Pathai" over "Briks"). Enter 1 for the page print.
    void bandedPrintJoinsBothHeadingRows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name"); // typed into the filter after the period
        QTest::addColumn<QStringList>("captions"); // of the first two printed columns
        QTest::newRow("location summary") << "mnuLocWiseRawStkSmry"
                                          << "" << QStringList { "Location Name ", "Bricks Opening" };
        QTest::newRow("location ledger") << "mnuLocWiseRawStkLedger"
                                         << "Field North" << QStringList { "Date ", "Bricks Opening" };
        QTest::newRow("pather summary") << "mnuPatherWiseRawStockSmry"
                                        << "" << QStringList { "Pather Name\r\n", "Pathai\r\nBriks" };
        QTest::newRow("pather ledger") << "mnuPatherWiseRawStkLdgr"
                                       << "Ram Lal Pather"
                                       << QStringList { "Date ", "Pathai Briks" }; // its ID column is hidden
    }
    void bandedPrintJoinsBothHeadingRows()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(QStringList, captions);
        ReportView* view = open(command);
        QVERIFY(view);
        loadBanded(view, name);
        script->answerInput(QStringLiteral("1"));
        click(view->findChild<QPushButton*>(QStringLiteral("cmdPreview")));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        // The print-mode box: its five lines apart by carriage returns alone.
        QCOMPARE(script->inputs().size(), 1);
        QCOMPARE(script->inputs().at(0).title, QStringLiteral("Print Settings"));
        QCOMPARE(script->inputs().at(0).prompt,
            QStringLiteral("1. Windows Mode\r2. Preview in Wordpad Print in DOS mode\r3. Print and Preview in DOS "
                           "mode\r\rEnter Choice:"));
        rptCommon& rpt = rptCommon::shared();
        const QStringList printed { rpt.label(QStringLiteral("lblPH_0"))->caption(),
            rpt.label(QStringLiteral("lblPH_1"))->caption() };
        QCOMPARE(printed, captions);
    }

    // The text page heads its columns with the heading rows column by column: the location
    // summary both rows ("Bricks" over each of its four columns, "Opening", "IN", "OUT", "Closing"
    // under them), the pather summary its first row alone ("Pathai" over each of three), then the
    // rule. Enter 3 for the text print.
    void bandedTextPageWritesItsHeadingRows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<QStringList>>("headings"); // the first cells of each heading line
        QTest::newRow("location summary")
            << "mnuLocWiseRawStkSmry"
            << ""
            << QList<QStringList> { { "Location Name", "Bricks", "Bricks", "Bricks", "Bricks", "Tiles", "Tiles",
                                        "Tiles", "Tiles", "Grand Total" },
                   { "", "Opening", "IN", "OUT", "Closing", "Opening", "IN", "OUT", "Closing", "" } };
        QTest::newRow("location ledger") << "mnuLocWiseRawStkLedger"
                                         << "Field North"
                                         << QList<QStringList> { { "Date", "Bricks", "Bricks", "Bricks", "Bricks",
                                                                     "Tiles" },
                                                { "", "Opening", "IN", "OUT", "Closing", "Opening" } };
        QTest::newRow("pather summary") << "mnuPatherWiseRawStockSmry"
                                        << "" << QList<QStringList> { { "Pather Name", "Pathai", "Pathai", "Pathai" } };
        QTest::newRow("pather ledger") << "mnuPatherWiseRawStkLdgr"
                                       << "Ram Lal Pather"
                                       << QList<QStringList> { { "Date", "Pathai", "Pathai", "Pathai", "Pamayash" },
                                              { "", "Briks", "Tiles", "Total", "Briks" } };
    }
    void bandedTextPageWritesItsHeadingRows()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(QList<QStringList>, headings);
        ReportView* view = open(command);
        QVERIFY(view);
        loadBanded(view, name);
        script->answerInput(QStringLiteral("3"));
        click(view->findChild<QPushButton*>(QStringLiteral("cmdPreview")));
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        // The headings stand between the first two rules (the one under the title, the one under
        // the headings).
        QList<int> rules;
        for (int i = 0; i < lines.size() && rules.size() < 2; ++i)
            if (lines.at(i).trimmed().startsWith("-----"))
                rules << i;
        QCOMPARE(rules.size(), 2);
        const int margin = int(lines.at(rules.at(0)).indexOf('-'));
        // Each heading is centred in its text column and cut to its width: what stands between
        // two bars (after the margin, in the first column).
        QList<QStringList> written, cut;
        for (int i = rules.at(0) + 1; i < rules.at(1); ++i) {
            const QStringList expected = headings.value(written.size());
            QString line = QString::fromLatin1(lines.at(i));
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            const QStringList cells = line.split(QLatin1Char('|'));
            QStringList row, cutRow;
            for (int k = 0; k < cells.size() && k < expected.size(); ++k) {
                row << cells.at(k).trimmed();
                cutRow << expected.at(k).left(int(cells.at(k).size()) - (k == 0 ? margin : 0)).trimmed();
            }
            written << row;
            cut << cutRow;
        }
        QCOMPARE(written.size(), headings.size());
        QCOMPARE(written, cut);
    }

    // "&Highlighted" with no row marked leaves only what was marked: no data row, no separator,
    // no total (as far as the grid lets them go), without a word.
    void highlightedWithoutMarksKeepsNoRow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("pather-wise raw stock summary") << "mnuPatherWiseRawStockSmry";
        QTest::newRow("ledger list") << "mnuLedgerList";
    }
    void highlightedWithoutMarksKeepsNoRow()
    {
        QFETCH(QString, command);
        ReportView* view = open(command);
        QVERIFY(view);
        loadFromItsFilter(view, command);
        const int rows = view->fGrid->rows();
        QVERIFY(rows >= view->fGrid->fixedRows() + 3);
        toGrid(view, view->fGrid->fixedRows());
        click(view->cmdShowSelected);
        QCOMPARE(script->shownTexts(), QStringList());
        QVERIFY(view->fGrid->rows() <= view->fGrid->fixedRows() + 1);
        QCOMPARE(view->cmdShowSelected->text(), QStringLiteral("All (&H)"));
    }

    // Ctrl+F from the loaded grid opens the find box with no column chosen, in the date-wise
    // purchase register and in the ledger list alike.
    void findOpensWithNoColumnChosen_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("date-wise purchase register") << "mnuDtWisePurchaseRegister";
        QTest::newRow("ledger list") << "mnuLedgerList";
    }
    void findOpensWithNoColumnChosen()
    {
        QFETCH(QString, command);
        ReportView* view = open(command);
        QVERIFY(view);
        loadFromItsFilter(view, command);
        toGrid(view, view->fGrid->fixedRows());
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(view->frameFind->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        QCOMPARE(view->lstFind->currentIndex(), -1);
    }

    // A window narrower than its button row keeps every button in the one row; what lies beyond
    // the right edge is cut off.
    // The two chain views keep their widths by position: a setting naming the first columns sets
    // those, the difference view's chooser hides the columns it leaves out; closing keeps the
    // widths on show, and the next opening shows them again.
    void chainViewsKeepTheirWidths_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("difference, first three") << "mnuDhuhaiPathaiDifference"
                                                 << "frmViewDhuhaiBharaiDifference"
                                                 << "0-1500,1-0,2-900" << QList<int> { 1500, 0, 900, 0, 0, 0, 0, 0, 0 };
        QTest::newRow("difference, every column") << "mnuDhuhaiPathaiDifference"
                                                  << "frmViewDhuhaiBharaiDifference"
                                                  << "0-1400,1-1000,2-1100,3-1200,4-1300,5-0,6-900,7-800,8-700"
                                                  << QList<int> { 1400, 1000, 1100, 1200, 1300, 0, 900, 800, 700 };
        QTest::newRow("between the unloading steps") << "mnuSSBtwnNikasi1And2"
                                                     << "frmViewSSBtwnNikas1and2"
                                                     << "0-3000,1-1200" << QList<int> { 3000, 1200 };
    }
    void chainViewsKeepTheirWidths()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        QFETCH(QString, setting);
        QFETCH(QList<int>, widths);
        SaveOption(QStringLiteral("ColSet_") + form, setting);
        QStringList kept;
        for (int i = 0; i < widths.size(); ++i)
            kept << QStringLiteral("%1-%2").arg(i).arg(widths.at(i));
        for (int opening = 0; opening < 2; ++opening) {
            // The difference view's item is hidden in the menu: its command runs as the item would.
            QCOMPARE(CommandRegistry::instance().run(command), CommandRegistry::Result::Ran);
            testsupport::settle();
            ReportView* view = activeView();
            QVERIFY(view);
            QCOMPARE(view->objectName(), form);
            if (view->frameFilter && view->frameFilter->isVisible()) {
                typePeriod("01-04-2024", "15-06-2024");
                click(view->cmdOK);
            }
            QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
            QCOMPARE(focusName(), QStringLiteral("fGrid"));
            QCOMPARE(view->fGrid->cols(), widths.size());
            QList<int> shown;
            for (int c = 0; c < view->fGrid->cols(); ++c)
                shown << view->fGrid->colWidth(c);
            QCOMPARE(shown, widths);
            click(view->cmdReturn);
            QVERIFY(!activeView());
            QCOMPARE(GetOption(QStringLiteral("ColSet_") + form, true), kept.join(QLatin1Char(',')));
        }
    }

    // Ctrl+click from 05/04 down to 22/04 (grid rows 2 to 4) and the reverse give the eight
    // range totals: pathai 0 + 1200 + 0, dhuhai 1000 + 0 + 1000, difference 1000 + 0 + 1000, tile
    // pathi 0 + 300 + 0, tile dhuhai 200 + 0 + 0. Esc from the grid hides the totals frame first,
    // then asks to close.
    void differenceRangeTotalsAndEscFromTheGrid_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("downwards") << 2 << 4;
        QTest::newRow("upwards") << 4 << 2;
    }
    void differenceRangeTotalsAndEscFromTheGrid()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        SaveOption(QStringLiteral("ColSet_frmViewDhuhaiBharaiDifference"), QString());
        QCOMPARE(
            CommandRegistry::instance().run(QStringLiteral("mnuDhuhaiPathaiDifference")), CommandRegistry::Result::Ran);
        testsupport::settle();
        ReportView* view = activeView();
        QVERIFY(view);
        typePeriod("01-04-2024", "15-06-2024");
        click(view->cmdOK);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QCOMPARE(view->fGrid->textMatrix(2, 0), QStringLiteral("05/04/2024"));
        testsupport::clickCell(view->fGrid, from, 1);
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(view->fGrid, to, 1, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
        QVERIFY(view->frameTotals->isVisible());
        QStringList totals;
        for (QLineEdit* box : std::as_const(view->totalBoxes))
            totals << box->objectName() + QLatin1Char('=') + box->text();
        QCOMPARE(totals,
            (QStringList { "txtBrikPathai=1,200.00", "txtBrikDhuhai=2,000.00", "txtBrikBharai=0.00",
                "txtBrikDifference=2,000.00", "txtTilePathi=300.00", "txtTileDhuhai=200.00", "txtTileBharai=0.00",
                "txtTileDifference=200.00" }));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_Escape);
        QVERIFY(!view->frameTotals->isVisible());
        QVERIFY(script->shown().isEmpty());
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to Close this form?" });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm"));
        QCOMPARE(activeView(), view);
    }

    // A double click on the "Tile Dhuhai" cell of 05/06/2024 (row 9) opens the date-wise carrying
    // register for that day alone; on the "=" row, the Total row or a difference nothing opens.
    void differenceDoubleClickOpensTheDaysRegister()
    {
        QCOMPARE(
            CommandRegistry::instance().run(QStringLiteral("mnuDhuhaiPathaiDifference")), CommandRegistry::Result::Ran);
        testsupport::settle();
        ReportView* view = activeView();
        QVERIFY(view);
        typePeriod("01-04-2024", "15-06-2024");
        click(view->cmdOK);
        FlexGrid* g = view->fGrid;
        const int separator = g->rows() - 2;
        const QList<std::pair<int, int>> idle { { separator, 6 }, { separator + 1, 6 }, { 9, 8 }, { 9, 0 } };
        // A clerk's double click: the first press makes the cell current.
        auto doubleClick = [g](int r, int c) {
            testsupport::clickCell(g, r, c);
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(r, c).center());
        };
        for (const auto& [r, c] : idle) {
            doubleClick(r, c);
            testsupport::settle();
            QCOMPARE(activeView(), view);
        }
        QCOMPARE(g->textMatrix(9, 0), QStringLiteral("05/06/2024"));
        doubleClick(9, 6);
        testsupport::settle();
        ReportView* reg = activeView();
        QVERIFY(reg);
        QCOMPARE(reg->objectName(), QStringLiteral("frmViewDateWiseDhuhaiRegister"));
        QVERIFY(reg->windowTitle().endsWith(QStringLiteral("From 05-06-2024 To 05-06-2024")));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

    void narrowRegisterKeepsOneButtonRow()
    {
        ReportView* view = open(QStringLiteral("mnuDtWisePurchaseRegister"));
        QVERIFY(view);
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        QVERIFY(sub);
        sub->resize(300, 400);
        testsupport::settle();
        QSet<int> tops;
        for (const char* name : { "cmdFilter", "cmdFind", "cmdClearBookmarks", "cmdPrint", "cmdPreview", "cmdReturn" })
            if (auto* b = view->findChild<QPushButton*>(QLatin1String(name)))
                tops << b->y();
        QCOMPARE(tops.size(), 1);
    }

    // A condition row's criterion, comparison " = " and the focus on to its value box, as keys
    // from the condition grid where the period leaves the focus; `away` is renamed while the
    // value box takes the focus (its list then cannot be read).
    void conditionUpToTheValue(const QString& criterion, const QString& away = {})
    {
        QCOMPARE(focusName(), QStringLiteral("fgCondition"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCriteria"));
        type(criterion);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strComparison"));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(qobject_cast<QComboBox*>(QApplication::focusWidget())->currentText(), QStringLiteral(" = "));
        if (!away.isEmpty())
            objADO->CmnConection().execute(QStringLiteral("ALTER TABLE %1 RENAME TO %1Away").arg(away));
        key(Qt::Key_Return);
        if (!away.isEmpty())
            objADO->CmnConection().execute(QStringLiteral("ALTER TABLE %1Away RENAME TO %1").arg(away));
        QCOMPARE(focusName(), QStringLiteral("strValue"));
    }

    // A value list that cannot be read leaves the value box free to type in, without a word.
    void unreadableValueListSaysNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QString>("table"); // behind the register's query
        QTest::newRow("date-wise purchase register") << "mnuDtWisePurchaseRegister"
                                                     << "Supplier Name"
                                                     << "Purchase";
        QTest::newRow("purchase register all in one") << "mnuPurchaseRegAllInOne"
                                                      << "Supplier Name"
                                                      << "Purchase";
        QTest::newRow("accessory issue register") << "mnuPathaiIssueRegisterComplete"
                                                  << "Issued To"
                                                  << "AccessoryIssue";
    }
    void unreadableValueListSaysNothing()
    {
        QFETCH(QString, command);
        QFETCH(QString, criterion);
        QFETCH(QString, table);
        QVERIFY(open(command));
        typePeriod("01-04-2024", "31-05-2024");
        conditionUpToTheValue(criterion, table);
        QCOMPARE(script->shownTexts(), QStringList());
        type(QStringLiteral("Jain"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLogical"));
    }

    // In the date-wise purchase register, a row of Supplier Name = Jain Coal Co takes Bill Date as
    // its field without testing the value again.
    void conditionFieldChangedKeepsItsValue()
    {
        ReportView* view = open(QStringLiteral("mnuDtWisePurchaseRegister"));
        QVERIFY(view);
        auto* host = dynamic_cast<ConditionFilter*>(view->filter());
        QVERIFY(host);
        typePeriod("01-04-2024", "31-05-2024");
        conditionUpToTheValue(QStringLiteral("Supplier Name"));
        type(QStringLiteral("Jain Coal Co"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLogical"));
        key(Qt::Key_Escape);
        QCOMPARE(focusName(), QStringLiteral("fgCondition"));
        FlexGrid* grid = host->fgCondition;
        while (grid->col() > 0)
            key(Qt::Key_Left);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCriteria"));
        type(QStringLiteral("Bill Date"));
        key(Qt::Key_Return);
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(grid->textMatrix(1, 1), QStringLiteral("datBillDate"));
        QCOMPARE(grid->textMatrix(1, 3), QStringLiteral("Jain Coal Co"));
    }

    // Every view with a condition grid, opened by its command (by name where no menu item opens
    // it): each column is its share of the grid's width as shown (the controls enlarged first),
    // in whole twips, at opening and after Remove Filter alike, never widened to its heading. An
    // equality grid gives Filter On a quarter and Filter Value three quarters less 400 twips. The
    // criteria list, filled after the enlarging too, keeps the sizes it is given.
    void conditionGridColumnsAreTheirShares()
    {
        const double shares[] = { 0.263056092843327, 0, 0.117988394584139, 0.468085106382979, 0.0851063829787234 };
        const QStringList commands = clerksteps::windowCommands();
        QStringList faults, swept;
        for (const WindowRow& row : AreaWindowRows()) {
            if (!row.viewConfig || !row.create || swept.contains(row.formName))
                continue;
            const ReportViewConfig config = row.viewConfig();
            if (!config.filter || !dynamic_cast<ConditionFilter*>(config.filter().get()))
                continue;
            const bool menu = commands.contains(row.command);
            swept << row.formName;
            ReportView* view = nullptr;
            if (menu) {
                view = open(row.command);
            } else if ((view = qobject_cast<ReportView*>(ui::FormRegistry::open(row.formName)))) {
                ReportView::showForm(view);
                testsupport::settle();
            }
            QVERIFY2(view, qPrintable(row.formName));
            auto* host = dynamic_cast<ConditionFilter*>(view->filter());
            QVERIFY2(host, qPrintable(row.formName));
            FlexGrid* grid = host->fgCondition;
            // The criteria list as it is filled, after the enlarging: 4000 wide, its captions 1700.
            if (host->strCriteria->listWidth() != 4000 || host->strCriteria->colWidth(0) != 1700)
                faults << QStringLiteral("%1 criteria list %2, captions %3")
                              .arg(row.formName, QString::number(host->strCriteria->listWidth()),
                                  QString::number(host->strCriteria->colWidth(0)));
            const double width = ui::twips::fromPixels(grid->width());
            QStringList want;
            if (grid->cols() == 4)
                want = { QString::number(std::lround(width / 4)), "0", "0",
                    QString::number(std::lround(width * 3 / 4 - 400)) };
            else
                for (double share : shares)
                    want << QString::number(std::lround(width * share));
            for (const char* when : { "at opening", "after Remove Filter" }) {
                if (QLatin1String(when) != QLatin1String("at opening"))
                    click(host->cmdRemoveFilter);
                QStringList got;
                for (int c = 0; c < grid->cols(); ++c)
                    got << QString::number(grid->colWidth(c));
                if (got != want)
                    faults << QStringLiteral("%1 %2 (grid %3): %4, not %5")
                                  .arg(row.formName, QLatin1String(when), QString::number(width),
                                      got.join(QLatin1Char(' ')), want.join(QLatin1Char(' ')));
            }
            // The date-wise carrying register's grid, 7755 twips as designed, shows at 615 pixels
            // (7755 + 19 % = 9228, in whole pixels of 15 twips: 9225); its shares of that are
            // 2426.7, 0, 1088.4, 4318.1 and 785.1.
            if (row.formName == QLatin1String("frmViewDateWiseDhuhaiRegister2")) {
                QCOMPARE(width, 9225.0);
                QCOMPARE(want, QStringList({ "2427", "0", "1088", "4318", "785" }));
            }
            testsupport::unloadForms(true);
        }
        qInfo().noquote() << swept.size() << "condition grids:" << swept.join(QStringLiteral(", "));
        QVERIFY(swept.size() >= 12);
        QVERIFY(swept.contains(QStringLiteral("frmViewDateWiseDhuhaiRegister2")));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Every view whose name list a drill-down (or another window) writes into, handed an entry by
    // the text its list shows rather than by its value, as the shed summary hands on a nick name:
    // nothing is refused that the value is not refused, the box is not cut to another text, and
    // the rows are those the value gives. Every ledger and shed has a nick name for it.
    void everyNameListTakesAnEntryByItsShownText()
    {
        db::Connection& cn = objADO->CmnConection();
        const auto nickNames = [&cn](bool on) {
            for (const char* table : { "Ac_LedgerMaster", "LocationMaster" })
                cn.execute(on ? QStringLiteral("UPDATE %1 SET strNickName = 'N' || rowid WHERE strNickName IS NULL")
                                    .arg(QLatin1String(table))
                              : QStringLiteral("UPDATE %1 SET strNickName = NULL WHERE strNickName = 'N' || rowid")
                                    .arg(QLatin1String(table)));
        };
        nickNames(true);
        const auto restore = qScopeGuard([&] { nickNames(false); });
        const QString first = datFinYearStart.toString(QStringLiteral("dd-MM-yyyy"));
        const QString last = datFinYearEnd.toString(QStringLiteral("dd-MM-yyyy"));
        struct Load {
            QStringList shown;
            QList<QStringList> rows;
            QString text;
        };
        const auto load = [&](ReportView* view, const QString& name) {
            script->clearRecords();
            view->setFilter(first, last, name);
            // The one box a filter asks for besides the name and the period: the chakka.
            if (auto* chakka = view->findChild<Nedo*>(QStringLiteral("strChakkaNo")))
                chakka->setText(QStringLiteral("1"));
            view->cmdOK_Click();
            testsupport::settle();
            return Load { script->shownTexts(), reportsteps::rowsFrom(view->fGrid, 0), view->strNameList->text() };
        };
        QStringList faults, checked, needMore, sameText;
        for (const WindowRow& row : AreaWindowRows()) {
            if (!row.viewConfig || !row.create)
                continue;
            auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(row.formName));
            if (!view || !view->strNameList) {
                testsupport::unloadForms(true);
                continue;
            }
            ReportView::showForm(view);
            testsupport::settle();
            view->setFilter(first, last, QString()); // the list filled as a drill-down fills it
            Pikro* list = view->strNameList;
            int entry = -1;
            for (int r = list->fixedRows(); r < list->rows() && entry < 0; ++r) {
                const QString value = list->textMatrix(r, list->dataCol());
                const QString shownText = list->textMatrix(r, list->searchCol());
                if (!value.isEmpty() && !shownText.isEmpty() && value.compare(shownText, Qt::CaseInsensitive) != 0)
                    entry = r;
            }
            if (entry < 0)
                sameText << row.formName;
            if (entry >= 0) {
                const QString value = list->textMatrix(entry, list->dataCol());
                const QString shownText = list->textMatrix(entry, list->searchCol());
                const Load byValue = load(view, value);
                const Load byShown = load(view, shownText);
                const QString who = row.formName + QStringLiteral(" (") + shownText + QStringLiteral(" for ") + value
                    + QStringLiteral("): ");
                // A view that needs more than these is refused alike.
                if (byShown.shown != byValue.shown)
                    faults << who + (byValue.shown + byShown.shown).join(QLatin1Char('|'));
                else if (!byValue.shown.isEmpty())
                    needMore << row.formName;
                else if (byShown.text != shownText && byShown.text != value)
                    faults << who + QStringLiteral("the box holds ") + byShown.text;
                else if (byShown.rows != byValue.rows)
                    faults << who + QStringLiteral("other rows");
                else
                    checked << row.formName;
            }
            script->clearRecords();
            testsupport::unloadForms(true);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        qInfo("taken: %s; refused alike: %s; every entry shown as its value: %s",
            qPrintable(checked.join(QLatin1String(", "))), qPrintable(needMore.join(QLatin1String(", "))),
            qPrintable(sameText.join(QLatin1String(", "))));
        // The raw-storage ledger and the ledgers of parties and pathers among them.
        QVERIFY(checked.contains(QStringLiteral("frmViewRawStrLocWiseStkLedger")));
        QVERIFY(checked.contains(QStringLiteral("frmViewPartyLedger")));
        QVERIFY(checked.contains(QStringLiteral("frmViewChakkeStockLedger")));
        QVERIFY(checked.size() >= 10);
    }
};

TEJORA_TEST(tst_ViewsByCommand)
#include "tst_ViewsByCommand.moc"

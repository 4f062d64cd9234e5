// The order booking form as a clerk meets it, opened by Transactions > Order Booking in the real
// main window as a clerk who may make and modify entries but not delete them: a new order keyed
// by Enter in the order of its boxes, its line amount and totals, the save; a stored order on
// view and the keys and messages there; the buttons that need a shown order.

#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportView.h"
#include "core/SaveLock.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/Printers.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "sales/frmBookOrders.h"
#include "sales/rptOrderBook.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;

class tst_OrderBookingByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;

    frmBookOrders* openByMenu()
    {
        QAction* item = main->menuItem(QStringLiteral("mnuOrderBook"));
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        testsupport::settle();
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? qobject_cast<frmBookOrders*>(sub->widget()) : nullptr;
    }
    static void exec(const QString& sql) { objADO->CmnConection().execute(sql); }
    static QString stored(const QString& sql) { return objADO->CmnConection().scalar(sql).toString(); }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2024, 4, 1), [] {
            exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                "numOpeningBalance, strDrCr, datDate, strAddress) VALUES ('Ram Traders', "
                                "'Sundry Debtors', 0, 'Dr', '2024-04-01', 'Model Town')"));
            exec(QStringLiteral("INSERT INTO UoM (strUoM) VALUES ('Nos')"));
            exec(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strCategory, numSaleRate, "
                                "numSaleRatePerUnits, strUoM) VALUES ('Hundreds', 'Brik', 35, 100, 'Nos')"));
            datWorkingDate = QDate(2024, 5, 10);
            testsupport::logInAs(QStringLiteral("Clerk"), { { "chkMakeEntries" }, { "chkModifyEntries" } });
        }));
        SaveLock::setRetryPauseMs(0);
    }
    void cleanup() { testsupport::closeOpenedWindows(main); }
    void cleanupTestCase() { testsupport::closeMainWindowAndCompany(main, dir); }

    // A save that finds another user saving gives up and leaves its notice up; a click on it frees
    // the lock and clears the form for a new order: the party typed is discarded and stays so when
    // the clerk moves on, not filled in again by its list.
    void messageButtonDiscardsTheEntry()
    {
        frmBookOrders* f = openByMenu();
        QVERIFY(f);
        type(QStringLiteral("Ram T"));
        for (int i = 0; i < 6; ++i)
            key(Qt::Key_Return);
        type(QStringLiteral("Hund"));
        key(Qt::Key_Return);
        type(QStringLiteral("500"));
        key(Qt::Key_Return);
        type(QStringLiteral("35"));
        key(Qt::Key_Return);
        QCOMPARE(f->strLedgerName->text(), QStringLiteral("Ram Traders"));
        SaveLock theirs(QStringLiteral("frmBookOrders"));
        QVERIFY(theirs.tryTake());
        ui::TestScript script;
        QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Unable to Save the Record.") });
        QVERIFY(f->cmdMessage->isVisible());
        QTest::mouseClick(f->cmdMessage, Qt::LeftButton);
        testsupport::settle();
        QVERIFY(!f->cmdMessage->isVisible());
        QCOMPARE(GetOption(QStringLiteral("IN_SESSION_frmBookOrders"), true), QStringLiteral("No"));
        QCOMPARE(f->strLedgerName->text(), QString());
        QCOMPARE(f->strLedgerAddress->text(), QString());
        QCOMPARE(f->fGrid_DSFOE->rows(), 2);
        QCOMPARE(f->fGrid_DSFOE->textMatrix(1, 1), QString());
        key(Qt::Key_Tab);
        QCOMPARE(f->strLedgerName->text(), QString());
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM OrderMaster")), QStringLiteral("0"));
    }

    // No order stored yet: the navigation says so and leaves a new order; Find says none is
    // entered.
    void noOrderStoredYet()
    {
        frmBookOrders* f = openByMenu();
        QVERIFY(f);
        ui::TestScript script;
        QTest::mouseClick(f->cmdLast, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("No record is available to display.") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(f->numOrderNo->text(), QStringLiteral("1"));
        script.clearRecords();
        script.answerInput(QStringLiteral("3"));
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("No Record entered yet.") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Find Failed"));
    }

    // Opened: a new order numbered 1 (the number out of the tab order), dated the working day, one
    // blank line; Enter leads party, date, address, remarks, advance and into the grid, where the
    // item, quantity and rate follow each other. 500 of an item quoted per 100 at 35: 175.
    void newOrderByKeys()
    {
        frmBookOrders* f = openByMenu();
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Book Orders"));
        QCOMPARE(f->numOrderNo->text(), QStringLiteral("1"));
        QVERIFY(!(f->numOrderNo->focusPolicy() & Qt::TabFocus));
        QCOMPARE(f->datDate->text(), QStringLiteral("10-05-2024"));
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(f->cmdModify->text(), QStringLiteral("&Modify"));
        QCOMPARE(f->fGrid_DSFOE->rows(), 2);
        QVERIFY(!f->cmdDelete->isEnabled());
        QCOMPARE(focusName(), QStringLiteral("strLedgerName"));
        type(QStringLiteral("Ram T"));
        const QStringList path { "datDate", "strLedgerAddress", "strRemarks", "numAdvance", "fGrid_DSFOE",
            "strItemName_DSFOE" };
        for (const QString& next : path) {
            key(Qt::Key_Return);
            QCOMPARE(focusName(), next);
        }
        QCOMPARE(f->strLedgerName->text(), QStringLiteral("Ram Traders"));
        QCOMPARE(f->strLedgerAddress->text(), QStringLiteral("Model Town"));
        type(QStringLiteral("Hund"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("nedoGrdSrc_DSFOE"));
        type(QStringLiteral("500"));
        key(Qt::Key_Return);
        type(QStringLiteral("35"));
        key(Qt::Key_Return);
        QCOMPARE(f->fGrid_DSFOE->textMatrix(1, 4), QStringLiteral("175"));
        QCOMPARE(f->numTotalQuantity->text(), QStringLiteral("500.00"));
        QCOMPARE(f->numTotalAmount->text(), QStringLiteral("175.00"));
        // Enter on the second line's empty item leaves the grid.
        QCOMPARE(focusName(), QStringLiteral("strItemName_DSFOE"));
        QCOMPARE(f->fGrid_DSFOE->row(), 2);
        key(Qt::Key_Return);
        QVERIFY(!focusName().endsWith(QLatin1String("DSFOE")));

        ui::TestScript script;
        QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(script.shownTexts(), QStringList());
        QCOMPARE(stored(QStringLiteral("SELECT numOrderNo || ' ' || strLedgerName || ' ' || strLedgerAddress || ' ' "
                                       "|| numTotalQuantity || ' ' || numTotalAmount FROM OrderMaster")),
            QStringLiteral("1 Ram Traders Model Town 500.0 175.0"));
        QCOMPARE(stored(QStringLiteral("SELECT group_concat(numSrNo || ' ' || strItemName || ' ' || numQuantity "
                                       "|| ' ' || numCommittedRate || ' ' || numAmount) FROM OrderDetail")),
            QStringLiteral("1 Hundreds 500.0 35.0 175.0"));
        // Ready for the next order.
        QCOMPARE(f->numOrderNo->text(), QStringLiteral("2"));
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(f->strLedgerName->text(), QString());
        QCOMPARE(f->datDate->text(), QStringLiteral("10-05-2024"));
    }

    // The navigation buttons head the window above the header fields; the action buttons, the
    // print pair between Filter and Clear, make one row under the item grid.
    void buttonRowsAtTheEdges_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("top");
        QTest::newRow("navigation") << QStringList { "cmdFirst", "cmdNext", "cmdPrevious", "cmdLast",
            "cmdFindKeyFieldOfMaster", "cmdList" }
                                    << true;
        QTest::newRow("actions") << QStringList { "cmdSave", "cmdModify", "cmdDelete", "cmdFilter", "cmdPrint",
            "cmdPreview", "cmdClear", "cmdReturn" }
                                 << false;
    }
    void buttonRowsAtTheEdges()
    {
        QFETCH(QStringList, buttons);
        QFETCH(bool, top);
        frmBookOrders* f = openByMenu();
        QVERIFY(f);
        const int headerTop = f->numOrderNo->mapTo(f, QPoint(0, 0)).y();
        const int gridBottom = f->fGrid_DSFOE->mapTo(f, QPoint(0, f->fGrid_DSFOE->height())).y();
        int left = -1;
        int y = -1;
        for (const QString& name : buttons) {
            auto* b = f->findChild<QPushButton*>(name);
            QVERIFY2(b && b->isVisible(), qPrintable(name));
            const QPoint at = b->mapTo(f, QPoint(0, 0));
            if (top)
                QVERIFY2(at.y() + b->height() <= headerTop, qPrintable(name));
            else
                QVERIFY2(at.y() >= gridBottom, qPrintable(name));
            QVERIFY2(at.x() > left, qPrintable(name));
            QVERIFY2(y < 0 || at.y() == y, qPrintable(name));
            left = at.x();
            y = at.y();
        }
    }

    // The stored order on view: a digit typed into the locked date is refused in words and the
    // date kept, Enter moves on, a key typed into the locked party list says nothing; Ctrl+F asks
    // for a number (1,024 reads 1024); Esc asks to close.
    void storedOrderOnView()
    {
        frmBookOrders* f = openByMenu();
        QVERIFY(f);
        QTest::mouseClick(f->cmdFirst, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(f->numOrderNo->text(), QStringLiteral("1"));
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&New"));
        QCOMPARE(f->cmdModify->text(), QStringLiteral("&Modify"));
        // The stored figures of a line each read with two decimals.
        QCOMPARE(f->fGrid_DSFOE->textMatrix(1, 2), QStringLiteral("500.00"));
        QCOMPARE(f->fGrid_DSFOE->textMatrix(1, 3), QStringLiteral("35.00"));
        QCOMPARE(f->fGrid_DSFOE->textMatrix(1, 4), QStringLiteral("175.00"));

        ui::TestScript script;
        QTest::mouseClick(f->datDate, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_Left);
        key(Qt::Key_1);
        QCOMPARE(script.shownTexts(),
            QStringList { QStringLiteral("For modifications you have to click Modify button first.") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Information!"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        QCOMPARE(f->datDate->text(), QStringLiteral("10-05-2024"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLedgerAddress"));
        script.clearRecords();
        QTest::mouseClick(f->strLedgerName, Qt::LeftButton);
        testsupport::settle();
        key(Qt::Key_S);
        QCOMPARE(script.shownTexts(), QStringList());
        QCOMPARE(f->strLedgerName->text(), QStringLiteral("Ram Traders"));

        script.answerInput(QStringLiteral("1,024"));
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script.inputs().size(), 1);
        QCOMPARE(script.inputs().first().prompt, QStringLiteral("Enter Order No"));
        QCOMPARE(script.inputs().first().title, QStringLiteral("Find Order No"));
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Order No 1024 not found.") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Find Order No"));
        QCOMPARE(f->numOrderNo->text(), QStringLiteral("1"));

        script.clearRecords();
        script.answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Do you want to close this form?") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Confirm"));
        QVERIFY(f->isVisible());
    }

    // With no stored order shown, the buttons that need one say so; the focus goes to the date.
    void buttonsThatNeedAShownOrder_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus"); // empty: the window's own matter
        QTest::newRow("modify") << "cmdModify"
                                << "Search the record you want to modify."
                                << "Tejora"
                                << "datDate";
        QTest::newRow("preview") << "cmdPreview"
                                 << "Search the Bill you want to Preview."
                                 << "Print Bill"
                                 << "";
        QTest::newRow("print") << "cmdPrint"
                               << "Search the Bill you want to Print."
                               << "Print Bill"
                               << "";
    }
    void buttonsThatNeedAShownOrder()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        frmBookOrders* f = openByMenu();
        QVERIFY(f);
        auto* b = f->findChild<QPushButton*>(button);
        QVERIFY(b && b->isEnabled());
        ui::TestScript script;
        QTest::mouseClick(b, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(script.shownTexts(), QStringList { text });
        QCOMPARE(script.shown().first().title, title);
        if (!focus.isEmpty())
            QCOMPARE(focusName(), focus);
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&Save"));
    }

    // Modify on the one stored order: the buttons change places, the changed remarks are stored,
    // and the last order is shown again on view, the save lock free.
    void modifyTheLastOrder()
    {
        frmBookOrders* f = openByMenu();
        QVERIFY(f);
        QTest::mouseClick(f->cmdFirst, Qt::LeftButton);
        testsupport::settle();
        QTest::mouseClick(f->cmdModify, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(f->cmdModify->text(), QStringLiteral("&Save"));
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&New"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strRemarks"));
        type(QStringLiteral("urgent"));
        ui::TestScript script;
        QTest::mouseClick(f->cmdModify, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(script.shownTexts(), QStringList());
        QCOMPARE(stored(QStringLiteral("SELECT strRemarks || ' ' || numTotalAmount FROM OrderMaster")),
            QStringLiteral("Urgent 175.0"));
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM OrderDetail")), QStringLiteral("1"));
        QCOMPARE(f->numOrderNo->text(), QStringLiteral("1"));
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&New"));
        QCOMPARE(f->cmdModify->text(), QStringLiteral("&Modify"));
        QCOMPARE(GetOption(QStringLiteral("IN_SESSION_frmBookOrders"), true), QStringLiteral("No"));
    }

    // The search frame by Filter: the column chosen by keys in its list, the criterion typed,
    // Apply pressed. Order 1 is Ram Traders' of 10-05-2024.
    void searchFrame_data()
    {
        QTest::addColumn<QString>("column"); // "" = none chosen
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QString>("text"); // "" = found: order 1 on view, Next focused
        QTest::addColumn<QString>("title");
        QTest::newRow("a star") << "Party Name"
                                << "*"
                                << "Invalid Search Criteria."
                                << "Error!";
        QTest::newRow("an apostrophe") << "Remarks"
                                       << "o'k"
                                       << "Invalid Search Criteria."
                                       << "Error!";
        QTest::newRow("no column") << ""
                                   << "ram"
                                   << "Select an item from List and enter value in Condition."
                                   << "Error!";
        QTest::newRow("party contains") << "Party Name"
                                        << "ram"
                                        << ""
                                        << "";
        QTest::newRow("no party") << "Party Name"
                                  << "sham"
                                  << "No matching record found"
                                  << "Tejora";
        QTest::newRow("empty order number") << "Order No"
                                            << ""
                                            << "No matching record found"
                                            << "Tejora";
        QTest::newRow("no date") << "Date"
                                 << "31/02/2010"
                                 << "Invalid Date"
                                 << "Error!";
        QTest::newRow("the date") << "Date"
                                  << "10/05/2024"
                                  << ""
                                  << "";
    }
    void searchFrame()
    {
        QFETCH(QString, column);
        QFETCH(QString, criterion);
        QFETCH(QString, text);
        QFETCH(QString, title);
        frmBookOrders* f = openByMenu();
        QVERIFY(f);
        QTest::mouseClick(f->cmdFilter, Qt::LeftButton);
        testsupport::settle();
        QVERIFY(f->FrameSearch->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstSearch"));
        QCOMPARE(f->lstSearch->count(), 6);
        QCOMPARE(f->lstSearch->itemText(5), QStringLiteral("Remarks"));
        f->lstSearch->setCurrentIndex(-1);
        if (!column.isEmpty()) {
            while (f->lstSearch->currentText() != column && f->lstSearch->currentIndex() < 5)
                key(Qt::Key_Down);
            QCOMPARE(f->lstSearch->currentText(), column);
        }
        QTest::mouseClick(f->txtSearchCriteria, Qt::LeftButton);
        testsupport::settle();
        type(criterion);
        ui::TestScript script;
        QTest::mouseClick(f->cmdApplyFilter, Qt::LeftButton);
        testsupport::settle();
        if (text.isEmpty()) {
            QCOMPARE(script.shownTexts(), QStringList());
            QVERIFY(!f->FrameSearch->isVisible());
            QCOMPARE(f->numOrderNo->text(), QStringLiteral("1"));
            QCOMPARE(f->cmdSave->text(), QStringLiteral("&New"));
            QCOMPARE(focusName(), QStringLiteral("cmdNext"));
            return;
        }
        QCOMPARE(script.shownTexts(), QStringList { text });
        QCOMPARE(script.shown().first().title, title);
        QVERIFY(f->FrameSearch->isVisible());
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&Save"));
    }

    // Page Down while a new order is typed leaves it: the order after the current row on view.
    void pageDownLeavesANewOrder()
    {
        frmBookOrders* f = openByMenu();
        QVERIFY(f);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strRemarks"));
        type(QStringLiteral("lost"));
        key(Qt::Key_PageDown);
        QCOMPARE(f->numOrderNo->text(), QStringLiteral("1"));
        QCOMPARE(f->strRemarks->text(), QStringLiteral("Urgent"));
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&New"));
    }

    // Esc closes an open cell editor first, then the search frame, and only then asks.
    void escapeClosesInTurn()
    {
        frmBookOrders* f = openByMenu();
        QVERIFY(f);
        for (int i = 0; i < 6; ++i)
            key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strItemName_DSFOE"));
        QVERIFY(f->strItemName_DSFOE->isVisible());
        ui::TestScript script;
        key(Qt::Key_Escape);
        QVERIFY(!f->strItemName_DSFOE->isVisible());
        QTest::mouseClick(f->cmdFilter, Qt::LeftButton);
        testsupport::settle();
        QVERIFY(f->FrameSearch->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!f->FrameSearch->isVisible());
        QCOMPARE(script.shownTexts(), QStringList());
        script.answer(vbNo);
        QTest::mouseClick(f->datDate, Qt::LeftButton);
        testsupport::settle();
        key(Qt::Key_Escape);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Do you want to close this form?") });
        QVERIFY(f->isVisible());
    }

    // Preview on the shown order: the printed order with its one line and five empty rows, the
    // totals, no advance (0 prints blank), the remarks and the address shown on the form.
    void previewOfTheShownOrder()
    {
        frmBookOrders* f = openByMenu();
        QVERIFY(f);
        QTest::mouseClick(f->cmdFirst, Qt::LeftButton);
        testsupport::settle();
        ui::TestScript script;
        QTest::mouseClick(f->cmdPreview, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(script.shownTexts(), QStringList());
        rptOrderBook& rpt = rptOrderBook::shared();
        QVERIFY(rpt.previewWindow() && rpt.previewWindow()->isVisible());
        const QString listing = rpt.textListing();
        for (const char* printed : { "lblAddress 832,1139 \", Distt. \"", "lblReportTitle 720,1425 \"Order Book\"",
                 "txtGH_numOrderNo 2064,1747 \"1\"", "txtGH_strLedgerName 2064,2057 \"Ram Traders\"",
                 "lblPartyAddress 2064,2340 \"Model Town\"", "txtDet_strItemName 1453,2881 \"Hundreds\"",
                 "txtDet_numQuantity 6863,2881 \"500.00\"", "txtDet_numCommittedRate 8184,2881 \"35.00\"",
                 "txtDet_numAmount 9708,2881 \"175.00\"", "funGF_numQuantity 6863,4411 \"500.00\"",
                 "funGF_numAmount 9708,4411 \"175.00\"", "txtGF_strRemarks 1687,5182 \"Urgent\"" })
            QVERIFY2(listing.contains(QLatin1String(printed)), printed);
        QCOMPARE(listing.count(QRegularExpression(QStringLiteral("(?m)^Det "))), 6);
        QVERIFY(!listing.contains(QLatin1String("txtGF_numAdvance")));
        QCOMPARE(rpt.cutTexts(), QStringList());
        rpt.previewWindow()->close();
    }

    // Print on the shown order with no printer installed: the reason alone, titled with the
    // error's number, as every print of the program tells it; nothing is left laid out.
    void printWithoutAPrinter()
    {
        if (!Printers::defaultPrinter().isEmpty())
            QSKIP("A printer is installed: nothing is sent to it from a test.");
        frmBookOrders* f = openByMenu();
        QVERIFY(f);
        QTest::mouseClick(f->cmdFirst, Qt::LeftButton);
        testsupport::settle();
        ui::TestScript script;
        QTest::mouseClick(f->cmdPrint, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(script.shownTexts(), QStringList { Printers::failureText(QString()) });
        QCOMPARE(script.shown().first().title, QStringLiteral("482"));
        QCOMPARE(script.shown().first().buttons, int(vbOKOnly));
        QVERIFY(!rptOrderBook::shared().previewWindow() || !rptOrderBook::shared().previewWindow()->isVisible());
        QVERIFY(f->isVisible());
    }

    // Reports > Orders > Pending Orders: refused in words without the report right; with it, order
    // 1's 500 of Hundreds (no bill against it) under its party, the columns at their shares of the
    // grid's width, Ctrl+F and Esc from the grid, Enter opening the party's order register; the
    // widths kept at the close come back.
    void pendingOrdersByTheMenu()
    {
        QAction* item = main->menuItem(QStringLiteral("mnuPendingOrders"));
        QVERIFY(item);
        {
            ui::TestScript script;
            item->trigger();
            testsupport::settle();
            QCOMPARE(
                script.shownTexts(), QStringList { QStringLiteral("Clerk is not authorized to use this option.") });
            QCOMPARE(script.shown().first().title, QStringLiteral("Information!"));
            QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmViewPendingOrders")));
        }
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } });
        item->trigger();
        testsupport::settle();
        auto* v = qobject_cast<ReportView*>(main->mdiArea->activeSubWindow()->widget());
        QVERIFY(v);
        QCOMPARE(v->objectName(), QStringLiteral("frmViewPendingOrders"));
        QCOMPARE(v->windowTitle(), QStringLiteral("Pending Orders"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        const FlexGrid& g = *v->fGrid;
        QCOMPARE(g.rows(), 2);
        QCOMPARE(QStringList({ g.textMatrix(0, 0), g.textMatrix(0, 1), g.textMatrix(0, 2) }),
            QStringList({ " Party Name ", " Item Name ", " Balance Quantity" }));
        QCOMPARE(QStringList({ g.textMatrix(1, 0), g.textMatrix(1, 1), g.textMatrix(1, 2) }),
            QStringList({ "Ram Traders", "Hundreds", "500" }));
        const double w = ui::twips::fromPixels(g.width());
        QCOMPARE(g.colWidth(0), qRound(w * 0.545789930555556));
        QCOMPARE(g.colWidth(2), qRound(w * 0.268012152777778));

        QVERIFY(!v->chkOrientation->isChecked());

        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(v->frameFind->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        key(Qt::Key_Escape);
        QVERIFY(!v->frameFind->isVisible());
        testsupport::clickCell(v->fGrid, 1, 1);
        testsupport::settle();
        // N with no find column chosen opens the find box too.
        key(Qt::Key_N);
        QVERIFY(v->frameFind->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!v->frameFind->isVisible());
        {
            ui::TestScript script;
            script.answer(vbNo);
            testsupport::clickCell(v->fGrid, 1, 1);
            testsupport::settle();
            key(Qt::Key_Escape);
            QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
            QCOMPARE(script.shown().first().title, QStringLiteral("Confirm"));
            QVERIFY(v->isVisible());
        }
        testsupport::clickCell(v->fGrid, 1, 1);
        testsupport::settle();
        key(Qt::Key_Return);
        QWidget* reg = ui::FormRegistry::find(QStringLiteral("frmViewOrderRegister"));
        QVERIFY(reg && reg->isVisible());
        auto* party = reg->findChild<QWidget*>(QStringLiteral("strPartyName"));
        QVERIFY(party);
        QCOMPARE(party->property("Text").toString(), QStringLiteral("Ram Traders"));
        ui::FormRegistry::unload(reg);
        testsupport::settle();

        // Widths stored at the close by position come back at the next opening.
        v->fGrid->setColWidth(1, 2000);
        ui::FormRegistry::unload(v);
        testsupport::settle();
        QCOMPARE(GetOption(QStringLiteral("ColSet_frmViewPendingOrders"), true).section(QLatin1Char(','), 1, 1),
            QStringLiteral("1-2000"));
        item->trigger();
        testsupport::settle();
        v = qobject_cast<ReportView*>(main->mdiArea->activeSubWindow()->widget());
        QVERIFY(v);
        QCOMPARE(v->fGrid->colWidth(1), 2000);
    }

    // A row right-clicked is highlighted; "&Highlighted" keeps the highlighted rows only and reads
    // "All (&H)", which reloads every row: an order stored meanwhile at another station moves no
    // change counter, so it shows only then.
    void pendingOrdersHighlightedRows()
    {
        QAction* item = main->menuItem(QStringLiteral("mnuPendingOrders"));
        item->trigger();
        testsupport::settle();
        auto* v = qobject_cast<ReportView*>(main->mdiArea->activeSubWindow()->widget());
        QVERIFY(v && v->objectName() == QLatin1String("frmViewPendingOrders"));
        QCOMPARE(v->fGrid->rows(), 2);
        exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, "
                            "strDrCr, datDate) VALUES ('Sham & Co', 'Sundry Debtors', 0, 'Dr', '2024-04-01')"));
        exec(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strCategory, numSaleRate, "
                            "numSaleRatePerUnits, strUoM) VALUES ('Tiles', 'Tile', 10, 1, 'Nos')"));
        exec(QStringLiteral("INSERT INTO OrderMaster (numOrderNo, datDate, strLedgerName, numTotalQuantity, "
                            "numTotalAmount) VALUES (2, '2024-05-11', 'Sham & Co', 300, 30)"));
        exec(QStringLiteral("INSERT INTO OrderDetail (numOrderNo, numSrNo, strItemName, numQuantity, "
                            "numCommittedRate, numAmount) VALUES (2, 1, 'Tiles', 300, 10, 30)"));
        main->activateWindow();
        v->activateWindow();
        testsupport::settle();
        QCOMPARE(v->fGrid->rows(), 2);
        QCOMPARE(v->cmdShowSelected->text(), QStringLiteral("&Highlighted"));
        QTest::mouseClick(v->fGrid->viewport(), Qt::RightButton, {}, v->fGrid->cellRect(1, 1).center());
        testsupport::settle();
        QTest::mouseClick(v->cmdShowSelected, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(v->cmdShowSelected->text(), QStringLiteral("All (&H)"));
        QCOMPARE(v->fGrid->rows(), 2);
        QCOMPARE(v->fGrid->textMatrix(1, 0), QStringLiteral("Ram Traders"));
        QTest::mouseClick(v->cmdShowSelected, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(v->cmdShowSelected->text(), QStringLiteral("&Highlighted"));
        QCOMPARE(v->fGrid->rows(), 3);
        QCOMPARE(v->fGrid->textMatrix(2, 0) + QLatin1Char(' ') + v->fGrid->textMatrix(2, 2),
            QStringLiteral("Sham & Co 300"));
    }

    // The report frame's find by keys on the pending orders (Ram Traders, Sham & Co): Ctrl+Shift+F
    // opens nothing; an empty find text is refused under "Error!"; N from the grid with a column
    // and a text chosen finds the next hit with the box closed.
    void pendingOrdersFindByKeys()
    {
        QAction* item = main->menuItem(QStringLiteral("mnuPendingOrders"));
        item->trigger();
        testsupport::settle();
        auto* v = qobject_cast<ReportView*>(main->mdiArea->activeSubWindow()->widget());
        QVERIFY(v && v->objectName() == QLatin1String("frmViewPendingOrders"));
        QCOMPARE(v->fGrid->rows(), 3);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!v->frameFind->isVisible());
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(v->frameFind->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        while (v->lstFind->currentIndex() < 0)
            key(Qt::Key_Down);
        while (v->lstFind->currentIndex() > 0)
            key(Qt::Key_Up);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtFind"));
        {
            ui::TestScript script;
            QTest::mouseClick(v->cmdFindFirst, Qt::LeftButton);
            testsupport::settle();
            QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Enter Find Text") });
            QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
            QCOMPARE(focusName(), QStringLiteral("txtFind"));
        }
        type(QStringLiteral("a"));
        QTest::mouseClick(v->cmdFindFirst, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(v->fGrid->row(), 1);
        key(Qt::Key_Escape);
        QVERIFY(!v->frameFind->isVisible());
        testsupport::clickCell(v->fGrid, 1, 0);
        testsupport::settle();
        key(Qt::Key_N);
        QVERIFY(!v->frameFind->isVisible());
        QCOMPARE(v->fGrid->row(), 2);
    }
};

TEJORA_TEST(tst_OrderBookingByClerk)
#include "tst_orderBookingByClerk.moc"

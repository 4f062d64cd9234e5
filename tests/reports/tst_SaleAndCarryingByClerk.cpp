// The sale book, the month-wise sale summary and the two carrying registers on the season
// company as a clerk meets them: each opened by its command in the real main window, the period
// typed where the focus is, keys sent to the focused widget, message boxes read.
//
// Season figures (tests/support/SeasonFixture.h), April and May 2024:
//   bill 1  25-04  Ram Traders  Brick A 2000  amount 10000  freight 1200  net 11200  cash 5000
//   bill 2  15-05  Sham & Co    Tile T   500  amount  4000  freight  400  net  4400  cash    0
//   receipt 1 20-05 Ram Traders 3000 in cash; cash return 1 28-05 Sham & Co 400
//   carrying: 05-04 Mohan Carrier 1000 bricks 200 tiles; 22-04 Sohan Carrier 1000 bricks

#include "ReportClerkSteps.h"
#include "ReportsFixture.h"

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "sales/SaleViews.h"
#include "tests/clerk/ClerkSteps.h"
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
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;
using reportsteps::click;
using reportsteps::toRow;
using reportsteps::typePeriod;

class tst_SaleAndCarryingByClerk : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    QWidget* active() const { return reportsteps::activeWidget(*main); }
    // A menu item hidden in the menu (the carrier averages) is reached through its command, as
    // a custom menu reaches it.
    ReportView* open(const QString& command)
    {
        QAction* item = main->menuItem(command);
        if (item && item->isVisible() && item->isEnabled())
            item->trigger();
        else
            CommandRegistry::instance().run(command);
        testsupport::settle();
        return qobject_cast<ReportView*>(active());
    }
    // The captions of the view's own buttons and boxes on show, from the left.
    static QStringList buttonRow(QWidget* view)
    {
        QList<QWidget*> row;
        for (QWidget* w : view->findChildren<QWidget*>())
            if ((qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w)) && w->parentWidget() == view
                && w->isVisible())
                row << w;
        std::sort(row.begin(), row.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        QStringList captions;
        for (QWidget* w : std::as_const(row))
            captions << static_cast<QAbstractButton*>(w)->text();
        return captions;
    }
    // The sale book for April and May, its double click set to `opens` by keys in the filter.
    frmViewSaleBook* loadBook(const QString& opens = {})
    {
        auto* book = qobject_cast<frmViewSaleBook*>(open(QStringLiteral("mnuSaleBook")));
        if (!book)
            return nullptr;
        typePeriod("01-04-2024", "31-05-2024");
        if (!opens.isEmpty()) {
            book->strSBDblClkConfig()->setFocus();
            const int at = book->strSBDblClkConfig()->findText(opens);
            for (int i = 0; i < 3 && book->strSBDblClkConfig()->currentIndex() != at; ++i)
                key(Qt::Key_Down);
        }
        click(book->cmdOK);
        return book;
    }

private slots:
    void initTestCase() { QVERIFY(reportsteps::startSeasonForReportClerk(fx, main, script)); }
    void cleanup()
    {
        testsupport::unloadForms(true);
        script->clearRecords();
    }
    void cleanupTestCase() { reportsteps::finishReportClerk(fx, main, script); }

    // Each of the four commands asks for the right to view reports.
    void commandsAskForTheRightToViewReports_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::newRow("sale book") << "mnuSaleBook"
                                   << "frmViewSaleBook";
        QTest::newRow("months") << "mnuSaleSummaryGrpdByMonth"
                                << "frmViewSaleSmryGrpdByMonth";
        QTest::newRow("carrier averages") << "mnuCarrierWiseAverageDhuhai"
                                          << "frmViewCarrierWiseAverageDhuhai";
        QTest::newRow("register of carriers") << "mnuRegisterOfKachiDhuhai"
                                              << "frmViewRegisterofCarriers";
    }
    void commandsAskForTheRightToViewReports()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        testsupport::logInAs(QStringLiteral("Clerk"), {});
        ReportView* refused = open(command);
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } });
        QVERIFY(!refused || refused->objectName() != form);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Clerk is not authorized to use this option.") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Information!"));
        script->clearRecords();
        ReportView* view = open(command);
        QVERIFY(view);
        QCOMPARE(view->objectName(), form);
    }

    // Opened, the book shows its filter on the working day, "Date" chosen and nothing for the
    // double click, the grid's heading alone with Voucher No and Rcpt No hidden, the main
    // window's summary pane shown and Auto Refresh hidden.
    void saleBookOpensOnItsFilter()
    {
        auto* book = qobject_cast<frmViewSaleBook*>(open(QStringLiteral("mnuSaleBook")));
        QVERIFY(book);
        QCOMPARE(book->windowTitle(), QStringLiteral("Sale Book"));
        QVERIFY(book->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        const QString day = datWorkingDate.toString(QStringLiteral("dd-MM-yyyy"));
        QCOMPARE(book->datStartDate->text(), day);
        QCOMPARE(book->datEndDate->text(), day);
        QStringList sorts;
        for (int i = 0; i < book->strSortBy()->count(); ++i)
            sorts << book->strSortBy()->itemText(i);
        QCOMPARE(sorts,
            (QStringList { "Date", "GP No", "Party Name", "Cash Credit", "Item Name", "Net Amount", "Cash Received" }));
        QCOMPARE(book->strSortBy()->currentText(), QStringLiteral("Date"));
        QCOMPARE(book->strSBDblClkConfig()->count(), 2);
        QCOMPARE(book->strSBDblClkConfig()->currentIndex(), -1);
        QVERIFY(book->chkAutoRefresh->isChecked());
        QVERIFY(!book->chkAutoRefresh->isVisible());
        QVERIFY(book->chkOrientation->isChecked());
        QCOMPARE(book->fGrid->rows(), 1);
        QCOMPARE(book->fGrid->colWidth(1), 0);
        QCOMPARE(book->fGrid->colWidth(14), 0);
        QVERIFY(main->pictSummary->isVisible());
        // The buttons from the left, then the box.
        QCOMPARE(buttonRow(book),
            (QStringList { "Fil&ter", "&Find...", "Clear &Bookmarks", "&Columns...", "&Auto Fit", "&Print", "Pr&eview",
                "&Return", "Landscape Printing" }));
        QStringList labels;
        for (const char* name : { "lbldatStartDate", "lbldatEndDate", "lblSortBy", "lblSBDblClkConfig" }) {
            auto* label = book->frameFilter->findChild<QLabel*>(QLatin1String(name));
            labels << (label ? label->text() : QString());
        }
        QCOMPARE(labels, (QStringList { "Start Date", "End Date", "Sort By", "Double Clicking Opens" }));
    }

    // The period typed and OK: the caption with the dates as typed, the bills, the receipt and
    // the cash return, the separator and the total, the grid in the focus, Auto Refresh shown.
    void saleBookLoadsThePeriodTyped()
    {
        frmViewSaleBook* book = loadBook();
        QVERIFY(book);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(book->windowTitle(), QStringLiteral("Sale Book From 01-04-2024 To 31-05-2024"));
        QVERIFY(!book->frameFilter->isVisible());
        QVERIFY(book->chkAutoRefresh->isVisible());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = book->fGrid;
        QCOMPARE(g->rows(), 1 + 4 + 2);
        QStringList keys;
        for (int r = 1; r <= 4; ++r)
            keys << g->textMatrix(r, 1);
        QCOMPARE(keys, (QStringList { "1", "2", "1RC", "1CR" }));
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("25/04/2024"));
        QCOMPARE(g->textMatrix(1, 4), QStringLiteral("Ram Traders"));
        QCOMPARE(g->textMatrix(1, 12), QStringLiteral("11200.00"));
        QCOMPARE(g->textMatrix(1, 13), QStringLiteral("5000.00"));
        QCOMPARE(g->textMatrix(2, 12), QStringLiteral("4400.00"));
        QCOMPARE(g->textMatrix(5, 0), QString(50, QLatin1Char('=')));
        QCOMPARE(g->textMatrix(5, 19), QString(50, QLatin1Char('=')));
        // Debit 11200 + 4400 + 400 (the cash return); credit 5000 + 3000 (the receipt); the
        // bills' freight 1200 + 400.
        QCOMPARE(g->textMatrix(6, 0), QStringLiteral("Total"));
        QCOMPARE(g->textMatrix(6, 11), QStringLiteral("1600.00"));
        QCOMPARE(g->textMatrix(6, 12), QStringLiteral("16000.00"));
        QCOMPARE(g->textMatrix(6, 13), QStringLiteral("8000.00"));
        // The narration box follows the current row.
        auto* naration = book->findChild<QLineEdit*>(QStringLiteral("txtNaration"));
        QVERIFY(naration);
        QVERIFY(naration->isVisible());
        QVERIFY(naration->y() > g->geometry().bottom());
        toRow(book, 3);
        QCOMPARE(naration->text(), g->textMatrix(3, 19));
    }

    // Esc closes the find box, then the filter, then the totals, and only then asks.
    void saleBookEscClosesItsDialogsOneAtATime()
    {
        frmViewSaleBook* book = loadBook();
        QVERIFY(book);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(book->frameFind->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        key(Qt::Key_Escape);
        QVERIFY(!book->frameFind->isVisible());
        click(book->cmdFilter);
        QVERIFY(book->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        key(Qt::Key_Escape);
        QVERIFY(!book->frameFilter->isVisible());
        QVERIFY(script->shown().isEmpty());
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Confirm"));
        QVERIFY(book->isVisible());
    }

    // "Net Amount" chosen by keys orders the bills by their net amount (4400 before 11200) and is
    // kept; the receipt and the cash return stay below in their own order. The receipt 1RC that
    // follows bill 1 and the cash return 1CR that follows it are vouchers of their own: their
    // credit and debit show on their rows and count in the Total row (a receipt taken for a line
    // of the bill whose number it shares would drop its cash from the book's total).
    void saleBookSortedByKeys()
    {
        auto* book = qobject_cast<frmViewSaleBook*>(open(QStringLiteral("mnuSaleBook")));
        QVERIFY(book);
        typePeriod("01-04-2024", "31-05-2024");
        QCOMPARE(focusName(), QStringLiteral("strSortBy"));
        const int at = book->strSortBy()->findText(QStringLiteral("Net Amount"));
        for (int i = 0; i < 7 && book->strSortBy()->currentIndex() != at; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("strSBDblClkConfig"));
        QCOMPARE(GetOption(QStringLiteral("strSortBy"), true), QStringLiteral("Net Amount"));
        click(book->cmdOK);
        FlexGrid* g = book->fGrid;
        QStringList keys;
        for (int r = 1; r <= 4; ++r)
            keys << g->textMatrix(r, 1);
        QCOMPARE(keys, (QStringList { "2", "1", "1RC", "1CR" }));
        QCOMPARE(g->textMatrix(3, 13), QStringLiteral("3000.00"));
        QCOMPARE(g->textMatrix(4, 12), QStringLiteral("400.00"));
        QCOMPARE(g->textMatrix(6, 12), QStringLiteral("16000.00"));
        QCOMPARE(g->textMatrix(6, 13), QStringLiteral("8000.00"));
        key(Qt::Key_Escape);
        testsupport::unloadForms(true);
        auto* again = qobject_cast<frmViewSaleBook*>(open(QStringLiteral("mnuSaleBook")));
        QVERIFY(again);
        QCOMPARE(again->strSortBy()->currentText(), QStringLiteral("Net Amount"));
        SaveOption(QStringLiteral("strSortBy"), QStringLiteral("Date"));
    }

    // The find box by keys: a column chosen in its list, Enter to the text, the text typed and
    // Find First pressed. Only the Date column asks for a date; a match in the Voucher No column,
    // hidden by the layout, is found all the same.
    void saleBookFindByKeys_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row"); // the row found; 0: refused
        QTest::addColumn<QString>("refused");
        QTest::newRow("a party") << "Party Name"
                                 << "Sham" << 2 << "";
        QTest::newRow("a hidden voucher number") << "Voucher No"
                                                 << "1CR" << 4 << "";
        QTest::newRow("the date column wants a date") << "Date"
                                                      << "April" << 0 << "Invalid Date";
    }
    void saleBookFindByKeys()
    {
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(int, row);
        QFETCH(QString, refused);
        frmViewSaleBook* book = loadBook();
        QVERIFY(book);
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        const int at = book->lstFind->findText(column, Qt::MatchContains);
        QVERIFY(at >= 0);
        for (int i = 0; i < 25 && book->lstFind->currentIndex() != at; ++i)
            key(book->lstFind->currentIndex() < at ? Qt::Key_Down : Qt::Key_Up);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtFind"));
        type(text);
        click(book->cmdFindFirst);
        if (!refused.isEmpty()) {
            QCOMPARE(script->shownTexts(), QStringList { refused });
            QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
            QCOMPARE(focusName(), QStringLiteral("txtFind"));
            return;
        }
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(book->fGrid->row(), row);
    }

    // The chooser by keys with no setting kept: Alt+C opens it on its list with every column
    // unticked; Space ticks Date and Voucher No, and OK shows those two alone, Voucher No 1500
    // twips wide, kept at once without a question; Esc and Yes close the book and keep every
    // width.
    void saleBookColumnChooserByKeys()
    {
        const QString setting = QStringLiteral("ColSet_frmViewSaleBook");
        SaveOption(setting, QString());
        const auto restore = qScopeGuard([&setting] { SaveOption(setting, QString()); });
        frmViewSaleBook* book = loadBook();
        QVERIFY(book);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        const int date = book->fGrid->colWidth(0);
        key(Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(book->frameCols->isVisible()); // an access key presses its button as an animated click
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        QCOMPARE(book->lstCols->count(), 20);
        for (int i = 0; i < book->lstCols->count(); ++i)
            QCOMPARE(book->lstCols->item(i)->checkState(), Qt::Unchecked);
        for (int i = 0; i < 25 && book->lstCols->currentRow() != 0; ++i)
            key(Qt::Key_Up);
        key(Qt::Key_Space);
        key(Qt::Key_Down);
        key(Qt::Key_Space);
        click(book->cmdColOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QVERIFY(!book->frameCols->isVisible());
        QStringList kept;
        for (int c = 0; c < 20; ++c) {
            const int width = c == 0 ? date : c == 1 ? 1500 : 0;
            QCOMPARE(book->fGrid->colWidth(c), width);
            kept << QStringLiteral("%1-%2").arg(c).arg(width);
        }
        QCOMPARE(GetOption(setting, true), kept.join(QLatin1Char(',')));
        script->answer(vbYes);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to Close this form?" });
        QCOMPARE(GetOption(setting, true), kept.join(QLatin1Char(',')));
    }

    // A report caption typed in the chooser takes the place of "Sale Book" in the caption of the
    // next load, the dates following as typed; the chooser's Cancel does not store it.
    void saleBookCaptionTypedInTheChooser()
    {
        const QString key = QStringLiteral("RptCap_frmViewSaleBook");
        frmViewSaleBook* book = loadBook();
        QVERIFY(book);
        click(book->cmdColumns);
        QVERIFY(book->frameCols->isVisible());
        book->txtReportCaption->setFocus();
        type(QStringLiteral("Bills"));
        click(book->cmdColCancle);
        QVERIFY(!book->frameCols->isVisible());
        click(book->cmdFilter);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        click(book->cmdOK);
        QCOMPARE(book->windowTitle(), QStringLiteral("Bills From 01-04-2024 To 31-05-2024"));
        QCOMPARE(GetOption(key, true), QString());
    }

    // Auto Refresh: dates typed in the filter and left by Cancel, a save elsewhere, and the book
    // activated again reloads with the boxes' dates and makes the row that was current current
    // again; unticked, coming back reloads nothing.
    void saleBookAutoRefreshOnComingBack()
    {
        frmViewSaleBook* book = loadBook();
        QVERIFY(book);
        QMdiSubWindow* bookWindow = main->mdiArea->activeSubWindow();
        toRow(book, 3);
        click(book->cmdFilter);
        typePeriod("16-05-2024", "31-05-2024");
        click(book->cmdCancel);
        QVERIFY(!book->frameFilter->isVisible());
        QCOMPARE(book->windowTitle(), QStringLiteral("Sale Book From 01-04-2024 To 31-05-2024"));
        for (bool ticked : { true, false }) {
            if (!ticked)
                click(book->chkAutoRefresh);
            QCOMPARE(book->chkAutoRefresh->isChecked(), ticked);
            objADO->TRANSACTION_NO += 1; // a save in another window
            QVERIFY(open(QStringLiteral("mnuSaleSummaryGrpdByMonth")));
            main->mdiArea->setActiveSubWindow(bookWindow);
            testsupport::settle();
            if (ticked) {
                QCOMPARE(book->windowTitle(), QStringLiteral("Sale Book From 16-05-2024 To 31-05-2024"));
                // The receipt, the cash return, the separator and the total.
                QCOMPARE(book->fGrid->rows(), 1 + 2 + 2);
                QCOMPARE(book->fGrid->row(), 3);
                click(book->cmdFilter);
                typePeriod("01-04-2024", "31-05-2024");
                click(book->cmdCancel);
            } else {
                QCOMPARE(book->windowTitle(), QStringLiteral("Sale Book From 16-05-2024 To 31-05-2024"));
                QCOMPARE(book->fGrid->rows(), 1 + 2 + 2);
            }
        }
    }

    // The narration box shows the narration of the current row from the load on (row 1, bill 1,
    // current), and again after Auto Refresh reloads the book on the same row.
    void saleBookNarrationOfTheCurrentRow()
    {
        auto narrate = [](const QString& text) {
            objADO->CmnConection().execute(
                QStringLiteral("UPDATE InvoiceMaster SET strNaration = ? WHERE numSaleVoucherNo = 1"),
                { text.isEmpty() ? QVariant() : QVariant(text) });
        };
        const auto tidy = qScopeGuard([&] { narrate(QString()); });
        narrate(QStringLiteral("Bricks for the school"));
        frmViewSaleBook* book = loadBook();
        QVERIFY(book);
        QMdiSubWindow* bookWindow = main->mdiArea->activeSubWindow();
        auto* naration = book->findChild<QLineEdit*>(QStringLiteral("txtNaration"));
        QVERIFY(naration);
        QCOMPARE(book->fGrid->row(), 1);
        QCOMPARE(book->fGrid->textMatrix(1, 1), QStringLiteral("1"));
        QCOMPARE(naration->text(), QStringLiteral("Bricks for the school"));
        // Bill 2 has none.
        key(Qt::Key_Down);
        QCOMPARE(naration->text(), QString());
        key(Qt::Key_Up);
        QCOMPARE(naration->text(), QStringLiteral("Bricks for the school"));
        // The bill's narration changed in another window: the book, back in front, reloads and
        // keeps row 1.
        narrate(QStringLiteral("Bricks for the temple"));
        objADO->TRANSACTION_NO += 1;
        QVERIFY(open(QStringLiteral("mnuSaleSummaryGrpdByMonth")));
        main->mdiArea->setActiveSubWindow(bookWindow);
        testsupport::settle();
        QCOMPARE(book->fGrid->row(), 1);
        QCOMPARE(book->fGrid->textMatrix(1, 19), QStringLiteral("Bricks for the temple"));
        QCOMPARE(naration->text(), QStringLiteral("Bricks for the temple"));
    }

    // A refused period keeps the dialog open with the focus on the start date and the grid as
    // it was.
    void saleBookRefusesABadPeriod_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("refused");
        QTest::newRow("end before start") << "01-05-2024"
                                          << "30-04-2024"
                                          << "End Date cannot be less than Start Date.";
        QTest::newRow("start before the year") << "31-03-2024"
                                               << "30-04-2024"
                                               << "Start Date.\nDate must be between 01/04/2024 and 31/03/2025";
    }
    void saleBookRefusesABadPeriod()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, refused);
        auto* book = qobject_cast<frmViewSaleBook*>(open(QStringLiteral("mnuSaleBook")));
        QVERIFY(book);
        typePeriod(qPrintable(start), qPrintable(end));
        click(book->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { refused });
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QVERIFY(book->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        QCOMPARE(book->fGrid->rows(), 1);
        QCOMPARE(book->windowTitle(), QStringLiteral("Sale Book"));
        QVERIFY(book->chkAutoRefresh->isVisible());
    }

    // A range clicked with Ctrl adds up Quantity, the lines' Freight, Amount and the Credit
    // column into the totals dialog, either way round; Esc closes it and empties its boxes.
    //   bills 1 and 2: quantity 2000 + 500, freight 600 + 800 (per thousand, by city), amount at
    //   the net rate 2000 x 5.60 + 500 x 8.80 = 11200 + 4400, cash 5000 + 0.
    void saleBookRangeTotals_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("sums");
        const QStringList bills { "2,500.00", "1,400.00", "15,600.00", "5,000.00" };
        QTest::newRow("top down") << 1 << 2 << bills;
        QTest::newRow("bottom up") << 2 << 1 << bills;
        QTest::newRow("the separator alone") << 5 << 5 << QStringList { "0.00", "0.00", "0.00", "0.00" };
    }
    void saleBookRangeTotals()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, sums);
        frmViewSaleBook* book = loadBook();
        QVERIFY(book);
        FlexGrid* g = book->fGrid;
        testsupport::clickCell(g, from, 4);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, to, 4, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control, Qt::NoModifier);
        testsupport::settle();
        QVERIFY(book->frameTotals->isVisible());
        QStringList shown;
        for (QLineEdit* box : book->totalBoxes)
            shown << box->text();
        QCOMPARE(shown, sums);
        key(Qt::Key_Escape);
        QVERIFY(!book->frameTotals->isVisible());
        for (QLineEdit* box : book->totalBoxes)
            QCOMPARE(box->text(), QString());
        QVERIFY(script->shown().isEmpty());
    }

    // "Sale Voucher" chosen by keys and kept; Enter on a row opens its voucher by the suffix of
    // its number, and the separator and the total lead nowhere.
    void saleBookEnterOpensTheRowsVoucher_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("form"); // empty: nothing opens
        QTest::newRow("bill 2") << 2 << "frmSaleVoucher";
        QTest::newRow("receipt 1RC") << 3 << "frmReceiptVoucher";
        QTest::newRow("cash return 1CR") << 4 << "frmCashReturn";
        QTest::newRow("separator") << 5 << "";
        QTest::newRow("total") << 6 << "";
    }
    void saleBookEnterOpensTheRowsVoucher()
    {
        QFETCH(int, row);
        QFETCH(QString, form);
        frmViewSaleBook* book = loadBook(QStringLiteral("Sale Voucher"));
        QVERIFY(book);
        QCOMPARE(GetOption(QStringLiteral("strSBDblClkConfig"), true), QStringLiteral("Sale Voucher"));
        toRow(book, row);
        key(Qt::Key_Return);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QWidget* opened = active();
        QVERIFY(opened);
        QCOMPARE(opened->objectName(), form.isEmpty() ? QStringLiteral("frmViewSaleBook") : form);
    }

    // "Party Ledger" hands the separator's name of fifty "=" and the total's empty name on to
    // the party ledger, whose own check answers them.
    void saleBookSeparatorAndTotalGoToThePartyLedger_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("refused");
        QTest::newRow("separator") << 5
                                   << QStringLiteral("Select Party %1 not found.").arg(QString(50, QLatin1Char('=')));
        QTest::newRow("total") << 6 << "Enter param Ledger I D";
    }
    void saleBookSeparatorAndTotalGoToThePartyLedger()
    {
        QFETCH(int, row);
        QFETCH(QString, refused);
        frmViewSaleBook* book = loadBook(QStringLiteral("Party Ledger"));
        QVERIFY(book);
        toRow(book, row);
        key(Qt::Key_Return);
        auto* party = qobject_cast<ReportView*>(active());
        QVERIFY(party);
        QCOMPARE(party->objectName(), QStringLiteral("frmViewPartyLedger"));
        QVERIFY(party->frameFilter->isVisible());
        QCOMPARE(party->datStartDate->text(), QStringLiteral("01-04-2024"));
        QCOMPARE(party->datEndDate->text(), QStringLiteral("31-05-2024"));
        QCOMPARE(script->shownTexts(), QStringList { refused });
        QCOMPARE(script->shown().value(0).title, QStringLiteral("Error!"));
    }

    // The month-wise summary loads on opening: one row per month with sales in calendar order;
    // Enter on May's row opens the sale book for the 1st to the 31st of May.
    void monthsOpenTheSaleBookOfTheirMonth()
    {
        ReportView* months = open(QStringLiteral("mnuSaleSummaryGrpdByMonth"));
        QVERIFY(months);
        QCOMPARE(months->windowTitle(), QStringLiteral("Sale Summary Grouped By Month"));
        QCOMPARE(buttonRow(months),
            (QStringList {
                "&Find...", "Clear &Bookmarks", "&Auto Fit", "&Print", "Pr&eview", "&Return", "Landscape Printing" }));
        QVERIFY(!months->chkOrientation->isChecked());
        QVERIFY(months->chkAutoRefresh->isChecked());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = months->fGrid;
        QStringList labels;
        for (int r = 1; r < g->rows(); ++r)
            labels << g->textMatrix(r, 0);
        QCOMPARE(labels, (QStringList { "April 24", "May 24", "June 24", "October 24" }));
        QCOMPARE(g->textMatrix(2, 2), QStringLiteral("4400.00"));
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(months->frameFind->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!months->frameFind->isVisible());
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Confirm"));
        script->clearRecords();
        months->fGrid->setFocus();
        toRow(months, 2);
        key(Qt::Key_Return);
        auto* book = qobject_cast<frmViewSaleBook*>(active());
        QVERIFY(book);
        QVERIFY(!book->frameFilter->isVisible());
        // Bill 2, the receipt, the cash return, the separator and the total.
        QCOMPARE(book->fGrid->rows(), 1 + 3 + 2);
        QCOMPARE(book->fGrid->textMatrix(1, 1), QStringLiteral("2"));
        QCOMPARE(book->datStartDate->text(), QStringLiteral("01-05-2024"));
        QCOMPARE(book->datEndDate->text(), QStringLiteral("31-05-2024"));
        QCOMPARE(book->windowTitle(), QStringLiteral("Sale Book From 01-05-2024 To 31-05-2024"));
    }

    // The carrier averages for April: the two carriers, the separator and the total; Enter on a
    // carrier opens his register for the same period, and Enter there opens the carrying.
    void carrierAveragesOpenTheCarriersRegister()
    {
        ReportView* averages = open(QStringLiteral("mnuCarrierWiseAverageDhuhai"));
        QVERIFY(averages);
        QCOMPARE(averages->windowTitle(), QStringLiteral("Carrier Wise Average Kachi Bharai"));
        QVERIFY(averages->frameFilter->isVisible());
        // The boxes show the year's bounds they complete to.
        QCOMPARE(averages->datStartDate->text(), QStringLiteral("01-04-2024"));
        QCOMPARE(averages->datEndDate->text(), QStringLiteral("31-03-2025"));
        typePeriod("01-04-2024", "30-04-2024");
        click(averages->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(averages->windowTitle(), QStringLiteral("Carrier Wise Average Dhuhai From 01-04-2024 To 30-04-2024"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = averages->fGrid;
        QCOMPARE(g->rows(), 1 + 2 + 2);
        int mohan = 0;
        for (int r = 1; r <= 2; ++r)
            if (g->textMatrix(r, 0) == QLatin1String("Mohan Carrier"))
                mohan = r;
        QVERIFY(mohan > 0);
        QCOMPARE(g->textMatrix(mohan, 1).toDouble(), 1000.0);
        QCOMPARE(g->textMatrix(mohan, 2).toDouble(), 200.0);
        QCOMPARE(g->textMatrix(mohan, 3).toDouble(), 1200.0);
        // 1000 + 1000 bricks, 200 tiles, 2200 together.
        QCOMPARE(g->textMatrix(4, 0), QStringLiteral("Total"));
        QCOMPARE(g->textMatrix(4, 1), QStringLiteral("2000"));
        QCOMPARE(g->textMatrix(4, 2), QStringLiteral("200"));
        QCOMPARE(g->textMatrix(4, 3), QStringLiteral("2200"));
        toRow(averages, 3);
        key(Qt::Key_Return);
        QCOMPARE(qobject_cast<ReportView*>(active()), averages);
        toRow(averages, mohan);
        key(Qt::Key_Return);
        auto* reg = qobject_cast<ReportView*>(active());
        QVERIFY(reg);
        QCOMPARE(reg->objectName(), QStringLiteral("frmViewRegisterofCarriers"));
        QCOMPARE(reg->windowTitle(),
            QStringLiteral("Register of Carriers - Carrier Name: Mohan Carrier From 01-04-2024 To 30-04-2024"));
        FlexGrid* r = reg->fGrid;
        QCOMPARE(r->rows(), 1 + 1 + 2);
        QCOMPARE(r->colWidth(1), 0);
        QCOMPARE(r->textMatrix(1, 2), QStringLiteral("Field North"));
        QCOMPARE(r->textMatrix(1, 3), QStringLiteral("Ram Lal Pather"));
        QCOMPARE(r->textMatrix(3, 0), QStringLiteral("Total"));
        QCOMPARE(r->textMatrix(3, 4), QStringLiteral("1000"));
        QCOMPARE(r->textMatrix(3, 5), QStringLiteral("200"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        // The voucher to the Total row with Ctrl: the voucher's figures twice, the separator nil.
        testsupport::clickCell(r, 1, 0);
        QTest::keyPress(r, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(r, 3, 0, Qt::ControlModifier);
        QTest::keyRelease(r, Qt::Key_Control, Qt::NoModifier);
        testsupport::settle();
        QVERIFY(reg->frameTotals->isVisible());
        QStringList names, sums;
        for (QLineEdit* box : reg->totalBoxes) {
            names << box->objectName();
            sums << box->text();
        }
        QCOMPARE(
            names, (QStringList { "txtTotalBriks", "txtTotalTiles", "txtBrikAmount", "txtTileAmount", "txtLabour" }));
        QCOMPARE(sums.mid(0, 2), (QStringList { "2,000.00", "400.00" }));
        key(Qt::Key_Escape);
        QVERIFY(!reg->frameTotals->isVisible());
        toRow(reg, 1);
        key(Qt::Key_Return);
        QWidget* carrying = active();
        QVERIFY(carrying);
        QCOMPARE(carrying->objectName(), QStringLiteral("frmKachiDhuhai"));
    }

    // Preview pressed by its key from the grid of the sale book and of each carrying register asks
    // the print mode in the report views' words; the DOS page (3) prints the separator row across
    // every column and each date whole, and with no paper width set the page, its rules of "-",
    // spans every page column, the last one too.
    void textPagesPreviewedByKey_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QByteArray>("date"); // a row's date at the start of its line
        QTest::newRow("sale book, landscape") << "frmViewSaleBook" << QByteArray("  25/04/2024|");
        QTest::newRow("carrier averages") << "frmViewCarrierWiseAverageDhuhai" << QByteArray();
        QTest::newRow("register of carriers") << "frmViewRegisterofCarriers" << QByteArray("  05/04/2024|");
    }
    void textPagesPreviewedByKey()
    {
        QFETCH(QString, view);
        QFETCH(QByteArray, date);
        intPrnPaperWidth = 0;
        const auto restore = qScopeGuard([] { intPrnPaperWidth = 80; });
        ReportView* shown = nullptr;
        if (view == QLatin1String("frmViewSaleBook")) {
            shown = loadBook();
            QVERIFY(shown);
            QVERIFY(shown->chkOrientation->isChecked());
        } else {
            shown = open(QStringLiteral("mnuCarrierWiseAverageDhuhai"));
            QVERIFY(shown);
            QVERIFY(!shown->chkOrientation->isChecked());
            typePeriod("01-04-2024", "30-04-2024");
            click(shown->cmdOK);
        }
        if (view == QLatin1String("frmViewRegisterofCarriers")) {
            toRow(shown, shown->fGrid->textMatrix(1, 0) == QLatin1String("Mohan Carrier") ? 1 : 2);
            key(Qt::Key_Return);
            shown = qobject_cast<ReportView*>(active());
            QVERIFY(shown);
            QVERIFY(!shown->chkOrientation->isChecked());
        }
        QCOMPARE(shown->objectName(), view);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QFile::remove(clsZarelsReporting::DefaultReportPath());
        script->answerInput(QStringLiteral("3"));
        key(Qt::Key_E, Qt::AltModifier);
        // An access key presses its button as an animated click.
        QTRY_COMPARE(script->inputs().size(), 1);
        QCOMPARE(script->inputs().first().title, QStringLiteral("Print Settings"));
        QCOMPARE(script->inputs().first().prompt,
            QStringLiteral("1. Windows Mode\r2. Preview in Wordpad Print in DOS mode\r3. Print and Preview in DOS "
                           "mode\r\rEnter Choice:"));
        QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING"), true), QStringLiteral("3"));
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QByteArray separator;
        bool dateWhole = date.isEmpty();
        for (const QByteArray& line : lines) {
            if (line.startsWith("  ===="))
                separator = line.trimmed();
            dateWhole = dateWhole || line.startsWith(date);
        }
        QVERIFY(!separator.isEmpty());
        QVERIFY2(dateWhole, "a date printed whole");
        const QByteArray rule = "  " + QByteArray(separator.size(), '-') + "\r";
        QCOMPARE(lines.count(rule), 3);
    }

    // The averages' range totals by Ctrl and a click fill their six boxes from the top; a period
    // without carrying shows the separator and a Total of nils, and Enter on it opens nothing.
    void carrierAveragesRangeAndEmptyPeriod()
    {
        ReportView* averages = open(QStringLiteral("mnuCarrierWiseAverageDhuhai"));
        QVERIFY(averages);
        typePeriod("01-04-2024", "30-04-2024");
        click(averages->cmdOK);
        FlexGrid* g = averages->fGrid;
        testsupport::clickCell(g, 1, 0);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, 2, 0, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control, Qt::NoModifier);
        testsupport::settle();
        QVERIFY(averages->frameTotals->isVisible());
        QStringList names, sums;
        for (QLineEdit* box : averages->totalBoxes) {
            names << box->objectName();
            sums << box->text();
        }
        QCOMPARE(
            names, (QStringList { "txtBriks", "txtTiles", "txtTotal", "txtAvgBriks", "txtAvgTiles", "txtAvgTotal" }));
        // 1000 + 1000 bricks, 200 + 0 tiles, 1200 + 1000 together.
        QCOMPARE(sums.mid(0, 3), (QStringList { "2,000.00", "200.00", "2,200.00" }));
        key(Qt::Key_Escape);
        QVERIFY(!averages->frameTotals->isVisible());

        click(averages->cmdFilter);
        typePeriod("01-05-2024", "31-05-2024");
        click(averages->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(g->rows(), 1 + 2);
        QCOMPARE(gridRow(g, 2), (QStringList { "Total", "0", "0", "0", "0", "0", "0" }));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        toRow(averages, 2);
        key(Qt::Key_Return);
        QCOMPARE(qobject_cast<ReportView*>(active()), averages);
    }

    // The register refuses OK without a carrier, in words, with the focus back on the carrier box.
    void registerOfCarriersAsksForItsCarrier()
    {
        ReportView* reg = open(QStringLiteral("mnuRegisterOfKachiDhuhai"));
        QVERIFY(reg);
        QVERIFY(reg->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("strCarrier"));
        click(reg->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Enter Carrier") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("strCarrier"));
        QVERIFY(reg->chkAutoRefresh->isVisible());
        QCOMPARE(reg->fGrid->rows(), 1);
        script->clearRecords();

        // Mohan Carrier carried nothing in May: the heading, the separator and a Total of nils;
        // Auto Fit keeps Vno hidden, and the find list still offers it.
        type(QStringLiteral("Mohan Carrier"));
        key(Qt::Key_Return);
        typePeriod("01-05-2024", "31-05-2024");
        click(reg->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        FlexGrid* g = reg->fGrid;
        QCOMPARE(g->rows(), 1 + 2);
        QCOMPARE(g->textMatrix(1, 2), QString(50, QLatin1Char('=')));
        QCOMPARE((QStringList { g->textMatrix(2, 0), g->textMatrix(2, 4), g->textMatrix(2, 5), g->textMatrix(2, 6),
                     g->textMatrix(2, 7), g->textMatrix(2, 8) }),
            (QStringList { "Total", "0", "0", "0.00", "0.00", "0.00" }));
        click(reg->cmdAutoFit);
        QCOMPARE(g->colWidth(1), 0);
        QVERIFY(reg->lstFind->findText(QStringLiteral("Vno"), Qt::MatchContains) >= 0);
        testsupport::clickCell(g, 2, 0);
        QCOMPARE(g->row(), 2);
        key(Qt::Key_Return);
        QCOMPARE(qobject_cast<ReportView*>(active()), reg);
    }
};

TEJORA_TEST(tst_SaleAndCarryingByClerk)
#include "tst_SaleAndCarryingByClerk.moc"

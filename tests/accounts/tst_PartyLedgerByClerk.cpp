// The party ledger as a clerk meets it: Accounts > Party Ledger on the program's own main window
// over the season company, as a clerk holding only the report right.

#include "accounts/frmViewPartyLedger.h"
#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/DatesTable.h"
#include "core/clsADO.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/TextPreviewWindow.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/GridTexts.h"
#include "tests/support/MainWindow.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;

class tst_PartyLedgerByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;

    frmViewPartyLedger* view() const
    {
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? qobject_cast<frmViewPartyLedger*>(sub->widget()) : nullptr;
    }
    frmViewPartyLedger* openByMenu()
    {
        QAction* item = main->menuItem(QStringLiteral("mnuPartyLedger"));
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        testsupport::settle();
        return view();
    }

private slots:
    void initTestCase()
    {
        testsupport::startOnFreshCompany(home, dir, testsupport::SeasonFixture::seasonStart());
        testsupport::SeasonFixture::build();
        RefillDatesTable(objADO->CmnConection(), QDate(2024, 4, 1), QDate(2025, 3, 31));
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } });
        main = ui::FormRegistry::instance<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main));
    }
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TextPreviewWindow*>(w))
                w->close();
        testsupport::closeOpenedWindows(main);
    }
    void cleanupTestCase() { testsupport::closeMainWindowAndCompany(main, dir, true); }

    // The party chosen by its nick name and the dates typed, OK pressed: the opening row takes the
    // balance carried into the period on its own side, the rows their running balances, the total
    // row the sums with the opening counted in.
    // Ram Traders (opening 0): 10-04 receipt GV2 Cr 4000 -> 4000.00 Cr; 15-04 journal GV3 Dr 12000
    // -> 8000.00 Dr; 25-04 bill 1 Dr 11200 -> 19200.00 Dr and its cash Cr 5000 -> 14200.00 Dr;
    // 20-05 receipt 1 Cr 3000 + 200 discount -> 11000.00 Dr; 26-07 receivable Dr 250 ->
    // 11250.00 Dr; 03-09 receipt 2 Cr 3000 -> 8250.00 Dr.
    // Sale A/c (opening 0 Cr) is credited 12000 (15-04), 10000 (bill 1), 4000 (bill 2) and 9000
    // (20-05): its opening text is the seed 0, which is no credit text, so the opening row shows
    // 0.00 under Debit.
    void statementByKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("openingColumn");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QStringList>("balances");
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("credit");
        using P = frmViewPartyLedger;
        QTest::newRow("the year") << "Ram T"
                                  << "01-04-2024"
                                  << "31-03-2025" << int(P::cDebit) << "0.00"
                                  << QStringList { "4000.00 Cr", "8000.00 Dr", "19200.00 Dr", "14200.00 Dr",
                                         "11000.00 Dr", "11250.00 Dr", "8250.00 Dr" }
                                  << "23450.00"
                                  << "15200.00";
        // Carried into 16-04: 8000.00 Dr; 8000 + 11200 debited, 5000 + 3200 credited.
        QTest::newRow("after two vouchers") << "Ram T"
                                            << "16-04-2024"
                                            << "31-05-2024" << int(P::cDebit) << "8000.00"
                                            << QStringList { "19200.00 Dr", "14200.00 Dr", "11000.00 Dr" } << "19200.00"
                                            << "8200.00";
        QTest::newRow("before every voucher") << "Ram T"
                                              << "01-04-2024"
                                              << "05-04-2024" << int(P::cDebit) << "0.00" << QStringList {} << "0.00"
                                              << "0.00";
        QTest::newRow("zero opening on the credit side")
            << "Sale A"
            << "01-04-2024"
            << "31-05-2024" << int(P::cDebit) << "0.00"
            << QStringList { "12000.00 Cr", "22000.00 Cr", "26000.00 Cr", "35000.00 Cr" } << "0.00"
            << "35000.00";
    }
    void statementByKeys()
    {
        QFETCH(QString, typed);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, openingColumn);
        QFETCH(QString, opening);
        QFETCH(QStringList, balances);
        QFETCH(QString, debit);
        QFETCH(QString, credit);
        using P = frmViewPartyLedger;
        P* v = openByMenu();
        QVERIFY(v);
        QCOMPARE(focusName(), QStringLiteral("paramLedgerID"));
        type(typed);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(start);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datEndDate"));
        type(end);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdOK"));
        QTest::mouseClick(v->cmdOK, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        const QString party = v->paramLedgerID->text();
        QCOMPARE(v->windowTitle(),
            QStringLiteral("Party Ledger of ") + party + QStringLiteral(" From ") + start + QStringLiteral(" To ")
                + end);

        const FlexGrid& g = *v->fGrid;
        QCOMPARE(g.rows(), 1 + 1 + int(balances.size()) + 2);
        QCOMPARE(g.textMatrix(1, P::cItemName), QStringLiteral("Opening Balane"));
        QCOMPARE(g.textMatrix(1, P::cVoucherType), QStringLiteral("OpeningBalane"));
        QCOMPARE(g.textMatrix(1, openingColumn), opening);
        QCOMPARE(g.textMatrix(1, openingColumn == P::cDebit ? P::cCredit : P::cDebit), QString());
        QStringList shown;
        for (int r = 2; r < g.rows() - 2; ++r)
            shown << g.textMatrix(r, P::cBalance);
        QCOMPARE(shown, balances);
        QCOMPARE(g.textMatrix(g.rows() - 2, P::cNaration), QString(50, QLatin1Char('=')));
        QCOMPARE(g.textMatrix(g.rows() - 1, P::cDate), QStringLiteral("Total"));
        QCOMPARE(g.textMatrix(g.rows() - 1, P::cDebit), debit);
        QCOMPARE(g.textMatrix(g.rows() - 1, P::cCredit), credit);
    }

    // A party is found by its nick name, whatever the case of the other entries around it
    // ("RT" after "Ram Lal Pather" as the box searches, upper-cased); the box then holds the
    // party's ledger name, and OK loads that party.
    void partyFoundByNickName()
    {
        const auto setNick = [](const QString& nick) {
            objADO->CmnConection().execute(
                QStringLiteral("UPDATE Ac_LedgerMaster SET strNickName = ? WHERE strLedgerName = 'Ram Traders'"),
                { nick.isEmpty() ? QVariant() : QVariant(nick) });
        };
        setNick(QStringLiteral("RT"));
        const auto restore = qScopeGuard([&setNick] { setNick(QString()); });
        ui::TestScript script;
        frmViewPartyLedger* v = openByMenu();
        QVERIFY(v);
        QCOMPARE(focusName(), QStringLiteral("paramLedgerID"));
        type(QStringLiteral("RT"));
        key(Qt::Key_Return);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        QCOMPARE(v->paramLedgerID->text(), QStringLiteral("Ram Traders"));
        QTest::mouseClick(v->cmdOK, Qt::LeftButton);
        testsupport::settle();
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(v->windowTitle(), QStringLiteral("Party Ledger of Ram Traders From 01-04-2024 To 31-03-2025"));
    }

    // Ram Traders over the year, as the first row of statementByKeys: rows 2 receipt, 3 journal,
    // 4 bill line, 5 its cash, 6 receipt 1, 7 receivable, 8 receipt 2, 9 separator, 10 total.
    frmViewPartyLedger* ramTradersLoaded()
    {
        frmViewPartyLedger* v = openByMenu();
        if (!v)
            return nullptr;
        type(QStringLiteral("Ram T"));
        QTest::mouseClick(v->cmdOK, Qt::LeftButton);
        testsupport::settle();
        return v->fGrid->rows() == 11 ? v : nullptr;
    }

    void figuresWholeAfterAClosingBeforeALoad_data() { testsupport::addClerkScreens(); }

    // The ledger opened by its command and closed by Return before its first load keeps the
    // widths of its empty grid, as narrow as the headings. Opened again and loaded with Ram
    // Traders over the year, it shows each date, amount and balance whole, the kept widths widened
    // as far as they need: "25/04/2024", the bill's 11200 under Debit, 19200.00 Dr under Balance,
    // the Debit total 23450.00 (as statementByKeys works them out).
    void figuresWholeAfterAClosingBeforeALoad()
    {
        QFETCH(QSize, screen);
        main->resize(screen);
        testsupport::settle();
        const auto back = qScopeGuard([this] {
            testsupport::closeOpenedWindows(main);
            main->resize(QSize(1366, 768));
            testsupport::settle();
        });
        using P = frmViewPartyLedger;
        SaveOption(QStringLiteral("ColSet_frmViewPartyLedger"), QString());
        P* v = openByMenu();
        QVERIFY(v);
        QTest::mouseClick(v->cmdReturn, Qt::LeftButton);
        testsupport::settle();
        QVERIFY(!GetOption(QStringLiteral("ColSet_frmViewPartyLedger")).isEmpty());
        v = ramTradersLoaded();
        QVERIFY(v);
        const FlexGrid& g = *v->fGrid;
        QCOMPARE(g.textMatrix(4, P::cDate), QStringLiteral("25/04/2024"));
        QCOMPARE(g.textMatrix(4, P::cBalance), QStringLiteral("19200.00 Dr"));
        QCOMPARE(g.textMatrix(10, P::cDebit), QStringLiteral("23450.00"));
        // The room a cell leaves its text: 3 px each side and the grid line.
        const auto whole = [&g](int r, int c) {
            return QFontMetrics(g.fontAt(r, c)).horizontalAdvance(g.textMatrix(r, c).trimmed())
                <= int(std::lround(g.colWidth(c) / 15.0)) - 7;
        };
        for (const auto& [r, c] : { std::pair { 4, int(P::cDate) }, std::pair { 4, int(P::cBalance) },
                 std::pair { 4, int(P::cDebit) }, std::pair { 10, int(P::cDebit) } })
            QVERIFY2(whole(r, c),
                qPrintable(QStringLiteral("\"%1\" in %2 twips").arg(g.textMatrix(r, c)).arg(g.colWidth(c))));
        QCOMPARE(testsupport::cutFigures(g), QStringList());
    }

    // A row clicked, then Ctrl held down on the grid and another row clicked: the five sums over
    // the rows between, both included, in either direction, whatever the rows hold. A click with
    // Shift and then Ctrl held arms no range: it moves the range's start to the row it clicks.
    void rangeTotalsByTheMouse_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("shifted"); // clicked with Shift and Ctrl held after `from`; -1: none
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("sums"); // quantity, amount, freight, debit, credit
        QTest::addColumn<bool>("byOK"); // closed by its OK label, else by Esc
        // 12000 Dr; the line 2000, 11200, 1200 and 11200 Dr; the cash 5000 Cr.
        QTest::newRow("downwards") << 3 << -1 << 5
                                   << QStringList { "2,000.00", "11,200.00", "1,200.00", "23,200.00", "5,000.00" }
                                   << false;
        // 3000 Cr, 250 Dr, 3200 Cr.
        QTest::newRow("upwards") << 8 << -1 << 6 << QStringList { "0.00", "0.00", "0.00", "250.00", "6,200.00" }
                                 << true;
        // The separator adds nothing, the total row its own figures.
        QTest::newRow("separator and total")
            << 9 << -1 << 10 << QStringList { "2,000.00", "11,200.00", "1,200.00", "23,450.00", "15,200.00" } << false;
        // Rows 6 to 8, as upwards, not 3 to 8.
        QTest::newRow("Ctrl and Shift move the start")
            << 3 << 6 << 8 << QStringList { "0.00", "0.00", "0.00", "250.00", "6,200.00" } << true;
    }
    void rangeTotalsByTheMouse()
    {
        QFETCH(int, from);
        QFETCH(int, shifted);
        QFETCH(int, to);
        QFETCH(QStringList, sums);
        QFETCH(bool, byOK);
        frmViewPartyLedger* v = ramTradersLoaded();
        QVERIFY(v);
        testsupport::clickCell(v->fGrid, from, frmViewPartyLedger::cDate);
        testsupport::settle();
        QVERIFY(!v->frameTotals->isVisible());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        if (shifted >= 0) {
            const Qt::KeyboardModifiers both = Qt::ShiftModifier | Qt::ControlModifier;
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift, Qt::ShiftModifier);
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, both);
            testsupport::clickCell(v->fGrid, shifted, frmViewPartyLedger::cDate, both);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, Qt::ShiftModifier);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift);
            testsupport::settle();
            QVERIFY(!v->frameTotals->isVisible());
        }
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(v->fGrid, to, frmViewPartyLedger::cDate, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
        testsupport::settle();
        QVERIFY(v->frameTotals->isVisible());
        QStringList shown;
        for (const char* box : { "txtTotalQuantity", "txtAmount", "txtFreightAmount", "txtDebit", "txtCredit" })
            shown << v->frameTotals->findChild<QLineEdit*>(QLatin1String(box))->text();
        QCOMPARE(shown, sums);

        // Esc (or the OK label) closes the totals first, emptying them; a further Ctrl click after the key was let
        // go is a plain click.
        if (byOK) {
            QTest::mouseClick(v->lblOK, Qt::LeftButton);
            testsupport::settle();
        } else {
            key(Qt::Key_Escape);
        }
        QVERIFY(!v->frameTotals->isVisible());
        QCOMPARE(v->frameTotals->findChild<QLineEdit*>(QStringLiteral("txtDebit"))->text(), QString());
        testsupport::clickCell(v->fGrid, from, frmViewPartyLedger::cDate, Qt::ControlModifier);
        testsupport::settle();
        QVERIFY(!v->frameTotals->isVisible());
    }

    // From the grid: Ctrl+F opens the find box on its column list, Enter moves on through its
    // boxes, Find First marks the hit, Esc closes the box and then asks to close the view.
    void findBoxAndEscFromTheGrid()
    {
        frmViewPartyLedger* v = ramTradersLoaded();
        QVERIFY(v);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(v->frameFind->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        QCOMPARE(v->lstFind->count(), frmViewPartyLedger::kCols);
        QCOMPARE(v->lstFind->itemText(frmViewPartyLedger::cItemName), QStringLiteral(" Item Name "));
        while (v->lstFind->currentIndex() < frmViewPartyLedger::cVoucherType)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtFind"));
        type(QStringLiteral("Receipts"));
        key(Qt::Key_Return);
        QVERIFY(focusName() != QLatin1String("txtFind"));
        QCOMPARE(v->fGrid->row(), 1);
        QTest::mouseClick(v->cmdFindFirst, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(v->fGrid->row(), 6);
        QTest::mouseClick(v->cmdFindNext, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(v->fGrid->row(), 8);

        ui::TestScript script;
        script.answer(vbNo);
        testsupport::clickCell(v->fGrid, 8, frmViewPartyLedger::cDate);
        testsupport::settle();
        key(Qt::Key_Escape);
        QVERIFY(!v->frameFind->isVisible());
        QVERIFY(script.shown().isEmpty());
        key(Qt::Key_Escape);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Confirm"));
        QVERIFY(v->isVisible());
    }

    // The column chooser by keys: a column unticked by Space, Enter moving on to the caption, OK
    // asking whether to keep the setting; the caption heads the next statement and its text page,
    // which leaves the unticked column out; the setting comes back in a new window.
    void columnChooserByKeys()
    {
        using P = frmViewPartyLedger;
        P* v = ramTradersLoaded();
        QVERIFY(v);
        QTest::mouseClick(v->cmdColumns, Qt::LeftButton);
        testsupport::settle();
        QVERIFY(v->frameCols->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        QCOMPARE(v->lstCols->count(), P::kCols);
        while (v->lstCols->currentRow() < P::cRate)
            key(Qt::Key_Down);
        QCOMPARE(v->lstCols->item(P::cRate)->checkState(), Qt::Checked);
        // Cancel brings the ticks back and leaves the grid alone.
        const int rateWidth = v->fGrid->colWidth(P::cRate);
        key(Qt::Key_Space);
        QCOMPARE(v->lstCols->item(P::cRate)->checkState(), Qt::Unchecked);
        QTest::mouseClick(v->cmdColCancle, Qt::LeftButton);
        testsupport::settle();
        QVERIFY(!v->frameCols->isVisible());
        QCOMPARE(v->lstCols->item(P::cRate)->checkState(), Qt::Checked);
        QCOMPARE(v->fGrid->colWidth(P::cRate), rateWidth);
        QTest::mouseClick(v->cmdColumns, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        while (v->lstCols->currentRow() < P::cRate)
            key(Qt::Key_Down);
        while (v->lstCols->currentRow() > P::cRate)
            key(Qt::Key_Up);
        key(Qt::Key_Space);
        QCOMPARE(v->lstCols->item(P::cRate)->checkState(), Qt::Unchecked);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtReportCaption"));
        type(QStringLiteral("Account"));

        ui::TestScript script;
        script.answer(vbYes);
        QTest::mouseClick(v->cmdColOK, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Do you want to make new setting Permanent?") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Confirm!"));
        QVERIFY(!v->frameCols->isVisible());
        QCOMPARE(v->fGrid->colWidth(P::cRate), 0);
        const QString kept = GetOption(QStringLiteral("ColSet_frmViewPartyLedger"), true);
        QCOMPARE(kept.split(QLatin1Char(',')).value(P::cRate), QStringLiteral("6-0"));

        QTest::mouseClick(v->cmdFilter, Qt::LeftButton);
        testsupport::settle();
        QTest::mouseClick(v->cmdOK, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(v->windowTitle(), QStringLiteral("Account of Ram Traders From 01-04-2024 To 31-03-2025"));

        // Choice 2: the page previewed; 24 columns less the three always hidden and Rate give 20
        // printed columns, 19 separators in the heading line.
        script.answerInput(QStringLiteral("2"));
        QTest::mouseClick(v->cmdPreview, Qt::LeftButton);
        testsupport::settle();
        QFile page(clsZarelsReporting::DefaultReportPath());
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLatin1(page.readAll()).split(QStringLiteral("\r\n"));
        const int title = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*Account of Ram Traders From .*")));
        QVERIFY(title > 0);
        QVERIFY(lines.value(title + 1).trimmed().startsWith(QLatin1String("----")));
        QCOMPARE(lines.value(title + 2).count(QLatin1Char('|')), 19);

        // The preview closed, Esc from the grid closes the view on Yes.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TextPreviewWindow*>(w))
                w->close();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        testsupport::clickCell(v->fGrid, 2, P::cDate);
        testsupport::settle();
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        script.answer(vbYes);
        const QPointer<P> closing(v);
        key(Qt::Key_Escape);
        QVERIFY(!closing || !closing->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        P* next = ramTradersLoaded();
        QVERIFY(next);
        QCOMPARE(next->fGrid->colWidth(P::cRate), 0);
        QCOMPARE(next->fGrid->colWidth(P::cNetRate) > 30, true);
        QCOMPARE(next->lstCols->item(P::cRate)->checkState(), Qt::Unchecked);
        QVERIFY(next->windowTitle().startsWith(QLatin1String("Party Ledger of Ram Traders")));
    }

    // Auto Refresh: a commit made meanwhile rebuilds the statement when the view is activated
    // again (the typed caption heads it), the row chosen before selected again.
    void autoRefreshKeepsTheRow()
    {
        frmViewPartyLedger* v = ramTradersLoaded();
        QVERIFY(v);
        QVERIFY(v->chkAutoRefresh->isChecked());
        testsupport::clickCell(v->fGrid, 5, frmViewPartyLedger::cDate);
        testsupport::settle();
        v->txtReportCaption->setText(QStringLiteral("Account"));
        const int seen = objADO->TRANSACTION_NO;
        // Something saved meanwhile: a committed change of a setting.
        objADO->CmnConection().beginTrans();
        SaveOption(QStringLiteral("RefreshProbe"), QStringLiteral("1"), true);
        objADO->CmnConection().commitTrans();
        QVERIFY(objADO->CurrentTransactionNo() != seen);
        // The clerk opens a further party ledger and comes back to the first.
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        frmViewPartyLedger* further = openByMenu();
        QVERIFY(further && further != v);
        main->mdiArea->setActiveSubWindow(sub);
        testsupport::settle();
        QVERIFY(v->windowTitle().startsWith(QLatin1String("Account of Ram Traders")));
        QCOMPARE(v->fGrid->row(), 5);
        QCOMPARE(v->fGrid->rows(), 11);
    }
};

TEJORA_TEST(tst_PartyLedgerByClerk)
#include "tst_PartyLedgerByClerk.moc"

// The clerk's road through the real main window, from the dashboard and back to it: the cash in
// hand after cash vouchers saved through their windows, a day-entry window's date changed over a
// line partly typed, the location master's kind for the next location, the firing grid's gher
// editor, the unloading voucher's grids by keys alone, the dashboard after a form wider than the
// work area, the sale grid's rate.

#include "accounts/mdlMovements.h"
#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/GuardedApplication.h"
#include "app/frmBackPicture.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/DayEntryForm.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/BufferCheck.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"
#include "tests/support/WindowManager.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>

namespace {

const bool guardedApplication = testsupport::registerApplication(
    [](int& argc, char** argv) { return std::make_unique<GuardedApplication>(argc, argv); });

using namespace clerksteps;
using testsupport::settle;

void exec(const QString& sql, const QVariantList& values = {}) { objADO->CmnConection().execute(sql, values); }

}

class tst_clerkRoad : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    static QWidget* run(const char* command)
    {
        if (CommandRegistry::instance().run(QString::fromLatin1(command)) != CommandRegistry::Result::Ran)
            return nullptr;
        settle();
        return CommandRegistry::instance().lastOpened();
    }

    static QMdiSubWindow* frameOf(QWidget* w) { return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr; }

    // The main window as the company's opening leaves it: the dashboard alone in the work area.
    static bool openCompany(mdiMain& w)
    {
        if (!showMain(w) || !w.OpenNeccessaryAccounts())
            return false;
        settle();
        return w.backPicture() && w.backPicture()->isVisible();
    }

    // A cash voucher typed box by box, saved with its button, closed with Return.
    static void saveCashVoucher(frmBackPicture* back, const char* command, const char* partyBox, const QString& party,
        const QString& amount, const char* cashBox)
    {
        QPointer<QWidget> form = run(command);
        QVERIFY2(form && frameOf(form), command);
        testsupport::typeInto(form->findChild<QWidget*>(QLatin1String(partyBox)), party);
        testsupport::typeInto(form->findChild<QWidget*>(QStringLiteral("numAmount")), amount);
        testsupport::typeInto(form->findChild<QWidget*>(QLatin1String(cashBox)), QStringLiteral("Cash"));
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
        settle();
        // The clerk looks at the saved voucher a while: the dashboard's clock ticks behind it.
        QSignalSpy ticks(back->timerTime, &QTimer::timeout);
        QVERIFY(ticks.wait(3000));
        settle();
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdReturn")), Qt::LeftButton);
        settle();
        QTRY_VERIFY(!form);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(guardedApplication);
        // As the program's start-up: the windows, and the balance buffer following each save.
        RegisterAreaWindows();
        InstallBalanceRefresh();
    }

    void init()
    {
        dir = testsupport::openCompanyWithEveryRight(QDate(2026, 4, 1));
        datWorkingDate = QDate(2026, 12, 16);
    }

    void cleanup()
    {
        testsupport::unloadForms();
        testsupport::closeFreshCompany();
        dir.reset();
    }

    // A cash receipt of 8,000 and a payment of 3,000 saved through their windows, a report view
    // opened and closed: back on the dashboard the cash in hand reads 8,000 - 3,000 = 5,000 Dr.
    // With 14,000 unloaded and 4,000 sold the finished-stock chart stands beside the coal chart.
    // Kept for review (clerk-dashboard-<size>.png).
    void cashInHandAfterTheVouchers()
    {
        exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, "
                            "numOpeningBalance, strDrCr, datDate) VALUES ('Ram Traders', 'RT', 'Sundry Debtors', 0, "
                            "'Dr', '2026-04-01'), ('Coal Traders', 'CT', 'Sundry Creditors', 0, 'Cr', '2026-04-01')"));
        exec(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strCategory) VALUES ('Brick A', 'Brik')"));
        exec(QStringLiteral("INSERT INTO Nikasi (numNikasiVno, datDate, strItemName, numTotalNikasi) VALUES (1, "
                            "'2026-12-10', 'Brick A', 14000)"));
        exec(QStringLiteral("INSERT INTO InvoiceMaster (numSaleVoucherNo, datDate, strLedgerName) VALUES (1, "
                            "'2026-12-11', 'Ram Traders')"));
        exec(QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, numQuantity, "
                            "numTotalQuantity) VALUES (1, 1, 'Brick A', 4000, 4000)"));
        mdiMain w;
        QVERIFY(openCompany(w));
        frmBackPicture* back = w.backPicture();
        ui::TestScript script;
        // The parties chosen by their nick names, as the lists search them.
        saveCashVoucher(
            back, "mnuReceipts", "strCrSideLgrID", QStringLiteral("RT"), QStringLiteral("8000"), "strDrSideLgrID");
        saveCashVoucher(
            back, "mnuPayments", "strDrSideLgrID", QStringLiteral("CT"), QStringLiteral("3000"), "strCrSideLgrID");
        QVERIFY2(objADO->CmnConection().scalar(QStringLiteral("SELECT count(*) FROM Ac_Receipts")).toInt() == 1,
            qPrintable(script.shownTexts().join('|')));
        QPointer<QWidget> view = run("mnuTrialBalance");
        QVERIFY(view);
        view->close();
        settle();
        QTRY_COMPARE(w.mdiArea->activeSubWindow(), frameOf(back));
        QCOMPARE(back->lblCashInHand->text(), QStringLiteral("5000.00 Dr"));
        QVERIFY(testsupport::bufferMismatch().isEmpty());
        // The charts as the main window's activation draws them.
        w.MDIForm_Activate();
        QImage blank(back->pictFinished->size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        QTRY_VERIFY(back->pictFinished->pixmap().toImage().convertToFormat(QImage::Format_RGB32) != blank);
        const QSize screen = screenSize();
        QCOMPARE(testsupport::keepPicture(&w,
                     QStringLiteral("clerk-dashboard-%1x%2.png").arg(screen.width()).arg(screen.height()),
                     { { QStringLiteral("lblCashInHand"), QStringLiteral("5000.00 Dr") },
                         { QStringLiteral("pictFinished") }, { QStringLiteral("pictCoal") } }),
            QString());
    }

    void dateChangeAsksAboutAnIncompleteLine_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("col"); // the cell typed
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept"); // what the cell holds once typed
        QTest::addColumn<QString>("empty"); // the heading of the line's first empty cell
        QTest::addColumn<int>("emptyCol");
        QTest::newRow("date-wise carrying: a carrier alone") << "mnuKachiDhuhai"
                                                             << "fGrid_DSFOE" << 2 << "Kalu"
                                                             << "Kalu"
                                                             << "Location Name" << 3;
        QTest::newRow("firing: a pawa type alone") << "mnuJalaiVoucher"
                                                   << "fGrid_DSFOE" << 0 << "Lar"
                                                   << "Large"
                                                   << "Quantity" << 1;
        QTest::newRow("hourly vehicles: a vehicle alone") << "mnuHourlyBasisVehicleTran"
                                                          << "fGrid_DSFOE" << 0 << "PB-10"
                                                          << "PB-10-1234"
                                                          << "New Reading" << 2;
    }

    // Every day-entry window: a line partly typed on one day, then another date typed into the
    // box and the box left: the clerk is asked before the line goes. No keeps the line, puts the
    // line's day back into the box and opens its empty cell; Yes shows the other day.
    void dateChangeAsksAboutAnIncompleteLine()
    {
        QFETCH(QString, command);
        QFETCH(QString, grid);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, empty);
        QFETCH(int, emptyCol);
        exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) VALUES "
                            "('Kalu', 'KL', 'Carrier')"));
        exec(QStringLiteral("INSERT INTO PawaMaster (strPawaName) VALUES ('Large')"));
        exec(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strNickName, numHourRate, numOpeningReading) "
                            "VALUES ('PB-10-1234', 'PB', 500, 100)"));
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        QPointer<QWidget> form = run(qPrintable(command));
        QVERIFY(form && frameOf(form));
        auto* date = form->findChild<Nedo*>(QStringLiteral("datDate"));
        auto* g = form->findChild<FlexGrid*>(grid);
        QVERIFY(date && g);
        QCOMPARE(date->text(), QStringLiteral("16-12-2026"));
        key(Qt::Key_Tab); // the day loaded as the box is left
        testsupport::startGrid(g, 1, col);
        type(typed);
        key(Qt::Key_Return);
        QCOMPARE(g->textMatrix(1, col), kept);
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));

        const QString question
            = QStringLiteral("Row 1 is incomplete (%1 is empty) and has not been saved. Leave it and show 17/12/2026?")
                  .arg(empty);
        script.answer(vbNo);
        testsupport::typeInto(date, QStringLiteral("17-12-2026"), Qt::Key_Tab);
        settle();
        QCOMPARE(script.shownTexts(), QStringList { question });
        QCOMPARE(date->text(), QStringLiteral("16-12-2026"));
        QCOMPARE(g->textMatrix(1, col), kept);
        QCOMPARE(g->row(), 1);
        QCOMPARE(g->col(), emptyCol);
        QVERIFY(QApplication::focusWidget() && form->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(QApplication::focusWidget() != testsupport::boxOf(date));

        script.answer(vbYes);
        testsupport::typeInto(date, QStringLiteral("17-12-2026"), Qt::Key_Tab);
        settle();
        QCOMPARE(script.shownTexts(), (QStringList { question, question }));
        QCOMPARE(date->text(), QStringLiteral("17-12-2026"));
        QVERIFY(g->rows() <= g->fixedRows() || g->textMatrix(1, col).isEmpty());
    }

    // The sweep above covers every window of the menus built on the day-entry frame.
    void everyDayEntryWindowIsSwept()
    {
        ui::TestScript script;
        QStringList found;
        for (const WindowRow& row : AreaWindowRows()) {
            // Report views are no day-entry forms: only the other windows are made to be looked at.
            if (row.command.isEmpty() || row.viewConfig || !row.create)
                continue;
            QWidget* form = row.create();
            if (qobject_cast<DayEntryForm*>(form))
                found << row.command;
            testsupport::unloadForms();
        }
        found.sort();
        QCOMPARE(found, (QStringList { "mnuHourlyBasisVehicleTran", "mnuJalaiVoucher", "mnuKachiDhuhai" }));
    }

    // The finished stock ledger opened from the dashboard for the first time: the item box holds
    // the focus, and what the clerk types there stays in it.
    void pakkaLedgerOpensInItsItemBox()
    {
        exec(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strNickName, strCategory) VALUES "
                            "('Awal Brick', 'Awal', 'Brik')"));
        QPointer<mdiMain> main = ui::FormRegistry::instance<mdiMain>();
        mdiMain& w = *main;
        w.showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(&w, testsupport::kWindowManagerMs));
        QString seen;
        QVERIFY2(testsupport::waitUntilMaximized(&w, &seen), qPrintable(seen));
        QVERIFY(w.OpenNeccessaryAccounts());
        settle();
        ui::TestScript script;
        // F10 into the menus, on to Reports, then the items by their keys: an open menu takes
        // the keys.
        const auto press = [&w](Qt::Key k) {
            QWidget* target = QApplication::activePopupWidget();
            if (!target)
                target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
            QTest::keyClick(target, k);
            settle();
        };
        press(Qt::Key_F10);
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Right);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("mnuReports"));
        press(Qt::Key_A);
        press(Qt::Key_2);
        QWidget* view = CommandRegistry::instance().lastOpened();
        QVERIFY(view);
        // The menu closed, the focus goes where the view's opening put it.
        QTRY_COMPARE_WITH_TIMEOUT(focusName(), QStringLiteral("strItem"), testsupport::kWindowManagerMs);
        settle();
        type(QStringLiteral("Awal"));
        auto* item = view->findChild<Pikro*>(QStringLiteral("strItem"));
        QVERIFY(item);
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(item->text(), QStringLiteral("Awal"));
        testsupport::unloadForms();
        blnCloseWithoutAsking = true;
        delete main.data();
        blnCloseWithoutAsking = false;
    }

    // The location master keeps the kind last shown for the next location: after a "Kachi
    // Bharai" store is saved the list still shows "Kachi Bharai" (two Downs from there are
    // "Stock"), and after a "Stock" yard the opening stock group stays up with its boxes empty.
    void locationKindStaysForTheNextLocation()
    {
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        QPointer<QWidget> form = run("mnuAddPathaiLocation");
        QVERIFY(form && frameOf(form));
        auto* kind = form->findChild<QComboBox*>(QStringLiteral("strLocationFor"));
        auto* bricks = form->findChild<QWidget*>(QStringLiteral("numOpeningRawBriks"));
        QVERIFY(kind && bricks);
        QCOMPARE(kind->currentText(), QStringLiteral("Pather"));
        QCOMPARE(focusName(), QStringLiteral("strLocationName"));
        auto save = [&](const QString& name, int downs, const QString& opening) {
            type(name);
            key(Qt::Key_Return);
            key(Qt::Key_Return); // no nick name
            QCOMPARE(focusName(), QStringLiteral("strLocationFor"));
            for (int i = 0; i < downs; ++i)
                key(Qt::Key_Down);
            key(Qt::Key_Return);
            key(Qt::Key_Return); // no remarks
            if (!opening.isEmpty()) {
                QCOMPARE(focusName(), QStringLiteral("numOpeningRawBriks"));
                type(opening);
            }
            QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
            settle();
        };
        save(QStringLiteral("Store Yard"), 1, {});
        QCOMPARE(objADO->CmnConection()
                     .scalar(QStringLiteral("SELECT strLocationFor FROM LocationMaster WHERE strLocationName = 'Store "
                                            "Yard'"))
                     .toString(),
            QStringLiteral("Kachi Bharai"));
        QCOMPARE(kind->currentText(), QStringLiteral("Kachi Bharai"));
        QVERIFY(!bricks->isVisible());
        QCOMPARE(focusName(), QStringLiteral("strLocationName"));
        save(QStringLiteral("Old Yard"), 2, QStringLiteral("5000"));
        QCOMPARE(objADO->CmnConection()
                     .scalar(QStringLiteral("SELECT strLocationFor || ' ' || numOpeningRawBriks FROM LocationMaster "
                                            "WHERE strLocationName = 'Old Yard'"))
                     .toString(),
            QStringLiteral("Stock 5000.0"));
        QCOMPARE(kind->currentText(), QStringLiteral("Stock"));
        QVERIFY(bricks->isVisible());
        QCOMPARE(qobject_cast<Nedo*>(bricks)->text(), QString());
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
    }

    // The firing grid's gher editor, opened again on the cell with a chosen gher, holds that gher
    // and lies over its cell, box and button together as wide as the cell. Kept for review
    // (clerk-firing-gher-<size>.png).
    void firingGherEditorShowsTheWholeName()
    {
        exec(QStringLiteral(
            "INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Store Yard', 'Kachi Bharai')"));
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        QPointer<QWidget> form = run("mnuJalaiVoucher");
        QVERIFY(form && frameOf(form));
        key(Qt::Key_Tab); // the day loaded as the date box is left
        auto* g = form->findChild<FlexGrid*>(QStringLiteral("fGrid_DSFOE"));
        auto* gher = form->findChild<Pikro*>(QStringLiteral("strGherNo"));
        QVERIFY(g && gher);
        QLineEdit* box = testsupport::boxOf(gher);
        testsupport::startGrid(g, 1, 2);
        type(QStringLiteral("Sto"));
        key(Qt::Key_Return);
        QCOMPARE(g->textMatrix(1, 2), QStringLiteral("Store Yard"));
        testsupport::startGrid(g, 1, 2);
        QVERIFY(gher->isVisible());
        QCOMPARE(gher->text(), QStringLiteral("Store Yard"));
        QCOMPARE(gher->width(), int(ui::twips::toPixels(g->cellWidth())));
        box->end(false); // where typing leaves the cursor
        const QSize screen = screenSize();
        QCOMPARE(testsupport::keepPicture(&w,
                     QStringLiteral("clerk-firing-gher-%1x%2.png").arg(screen.width()).arg(screen.height()),
                     { { QStringLiteral("strGherNo"), QStringLiteral("Store Yard") } }, form),
            QString());
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
    }

    void unloadingReachesThePawaGridByKeys_data()
    {
        QTest::addColumn<bool>("chakkas");
        QTest::newRow("chakkas in use") << true;
        QTest::newRow("chakkas off") << false;
    }

    // The unloading voucher by keys alone, in its tab order: from Remarks into the labour grid,
    // Enter on its empty line on into the pawa grid, a pawa line typed there; Tab from the labour
    // grid reaches the pawa grid too, and Shift+Tab from Save comes back to it.
    void unloadingReachesThePawaGridByKeys()
    {
        QFETCH(bool, chakkas);
        exec(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Store Yard', "
                            "'Kachi Bharai')"));
        exec(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strNickName, strCategory) VALUES ('First "
                            "Class', '1st', 'Brik')"));
        exec(QStringLiteral("INSERT INTO PawaMaster (strPawaName) VALUES ('Large')"));
        exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, "
                            "numLabourRate, numPerItems) VALUES ('Gopal Nikasi', 'GP', 'Nikasi Personnel', 90, 0)"));
        blnUseChakka = chakkas;
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        QPointer<QWidget> form = run("mnuNikasi");
        QVERIFY(form && frameOf(form));
        QStringList walk { focusName() };
        auto step = [&](const QString& text, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            if (!text.isEmpty())
                type(text);
            key(k, mods);
            walk << focusName();
        };
        step({}, Qt::Key_Return); // the date as proposed
        step(QStringLiteral("1st"), Qt::Key_Return);
        step(QStringLiteral("Sto"), Qt::Key_Return);
        if (chakkas) {
            step({}, Qt::Key_Return); // the heaps' grid opens its first cell
            step(QStringLiteral("C1"), Qt::Key_Return);
            step(QStringLiteral("2000"), Qt::Key_Return);
            step({}, Qt::Key_Return); // an empty chakka below the first heap leaves the grid
        } else {
            step(QStringLiteral("2000"), Qt::Key_Return);
        }
        QCOMPARE(walk.last(), QStringLiteral("strRemarks"));
        step(QStringLiteral("North side"), Qt::Key_Return);
        QCOMPARE(walk.last(), QStringLiteral("fgLabourDet_DSFOE"));
        step({}, Qt::Key_Return);
        QCOMPARE(walk.last(), QStringLiteral("strNikasiWala_DSFOE"));
        step({}, Qt::Key_Return);
        QVERIFY2(walk.last() == QLatin1String("fGrid_Pawa_DSFOE"), qPrintable(walk.join(QLatin1Char(' '))));
        step({}, Qt::Key_Return);
        QCOMPARE(walk.last(), QStringLiteral("strGherNo_DSFOE"));
        step(QStringLiteral("Sto"), Qt::Key_Return);
        step(QStringLiteral("Lar"), Qt::Key_Return);
        step(QStringLiteral("300"), Qt::Key_Return);
        auto* pawa = form->findChild<FlexGrid*>(QStringLiteral("fGrid_Pawa_DSFOE"));
        QVERIFY(pawa);
        QCOMPARE(pawa->textMatrix(1, 1), QStringLiteral("Store Yard"));
        QCOMPARE(pawa->textMatrix(1, 2), QStringLiteral("Large"));
        QCOMPARE(vb::val(pawa->textMatrix(1, 3)), 300.0);
        // By Tab: the labour grid, the pawa grid, Save; and back.
        form->findChild<QWidget*>(QStringLiteral("fgLabourDet_DSFOE"))->setFocus(Qt::TabFocusReason);
        settle();
        walk = QStringList { focusName() };
        step({}, Qt::Key_Tab);
        QVERIFY2(walk.last() == QLatin1String("fGrid_Pawa_DSFOE"), qPrintable(walk.join(QLatin1Char(' '))));
        step({}, Qt::Key_Tab);
        QCOMPARE(walk.last(), QStringLiteral("cmdSave"));
        step({}, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(walk.last(), QStringLiteral("fGrid_Pawa_DSFOE"));
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
    }

    // A form wider than the work area scrolls it to the box in use: the sale bill in a main window
    // made narrower than the bill holds at its smallest text. The sale register beside it brings
    // up the summary pane, which makes the area smaller meanwhile; once both are closed and the
    // main window covers the screen again, the dashboard covers the work area, in place and
    // without a scroll bar.
    void dashboardBackInPlaceAfterAWideForm()
    {
        mdiMain w;
        QVERIFY(openCompany(w));
        QMdiSubWindow* dashboard = frameOf(w.backPicture());
        QCOMPARE(dashboard->geometry(), w.mdiArea->viewport()->rect());
        ui::TestScript script;
        w.resize(800, screenSize().height());
        QTRY_COMPARE(w.width(), 800);
        settle();
        QPointer<QWidget> view = run("mnuSaleRegister");
        QVERIFY(view && w.pictSummary->isVisible());
        QPointer<QWidget> sale = run("mnuSaleVoucher");
        QVERIFY(sale && frameOf(sale));
        QVERIFY2(frameOf(sale)->width() > w.mdiArea->viewport()->width(), "the bill fits the narrow work area");
        // The clerk's last stop in the bill is its Return button, at the bill's right.
        auto* ret = sale->findChild<QPushButton*>(QStringLiteral("cmdReturn"));
        QVERIFY(ret);
        ret->setFocus(Qt::TabFocusReason);
        settle();
        QVERIFY(dashboard->x() < 0); // scrolled with the area
        QTest::mouseClick(ret, Qt::LeftButton);
        settle();
        QTRY_VERIFY(!sale);
        view->close();
        settle();
        QTRY_VERIFY(!view || !view->isVisible());
        w.resize(screenSize());
        QTRY_COMPARE(w.size(), screenSize());
        settle();
        QTRY_COMPARE(w.mdiArea->activeSubWindow(), dashboard);
        QTRY_COMPARE(dashboard->geometry(), w.mdiArea->viewport()->rect());
        QVERIFY(!w.mdiArea->horizontalScrollBar()->isVisible());
        QVERIFY(!w.mdiArea->verticalScrollBar()->isVisible());
        const QSize screen = screenSize();
        QCOMPARE(testsupport::keepPicture(&w,
                     QStringLiteral("clerk-dashboard-after-sale-%1x%2.png").arg(screen.width()).arg(screen.height()),
                     { { QStringLiteral("frmBackPicture") }, { QStringLiteral("lblCashInHand") } }),
            QString());
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
    }

    // The sale grid's Rate column stands at its share of the grid, 10.21 % (853 twips of an
    // 8352-twip grid); its editor shows the rate whole as it writes it, grouped: the rate the item
    // proposes (5,000.00) and a larger one typed over it (12,500.00) widen the column exactly as
    // far as each needs, the line's columns still within the grid. Kept for review
    // (clerk-sale-rate-<size>.png).
    void saleRateShowsWhole()
    {
        for (const QStringList& l :
            { QStringList { "Cash", "Cash in Hand" }, QStringList { "Sale A/c", "Sale Accounts" },
                QStringList { "Freight A/c", "Direct Income" }, QStringList { "Ram Traders", "Sundry Debtors" } })
            exec(QStringLiteral(
                     "INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, strCity) SELECT ?, "
                     "?, 'Ludhiana' WHERE NOT EXISTS (SELECT 1 FROM Ac_LedgerMaster WHERE strLedgerName = ?)"),
                { l[0], l[1], l[0] });
        exec(QStringLiteral("INSERT OR IGNORE INTO UoM (strUoM) VALUES ('Nos')"));
        exec(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strCategory, numSaleRate, "
                            "numSaleRatePerUnits, strUoM, strNickName) VALUES ('Brick A', 'Brik', 5000, 1000, 'Nos', "
                            "'BA')"));
        exec(QStringLiteral("INSERT INTO Cities (strCity, strNickName, numDistance, strFreightBase, numFreightRate) "
                            "VALUES ('Ludhiana', 'LDH', 15, 'Per Thousand', 0)"));
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        QWidget* form = run("mnuSaleVoucher");
        QVERIFY(form);
        auto box = [form](const char* name) { return form->findChild<QWidget*>(QLatin1String(name)); };
        testsupport::typeInto(box("strLedgerName"), QStringLiteral("Ram"));
        testsupport::typeInto(box("strPartyName"), QStringLiteral("Ram Traders"));
        testsupport::typeInto(box("strTargetLocation"), QStringLiteral("Model Town"));
        testsupport::typeInto(box("strCity"), QStringLiteral("LDH"));
        auto* grid = form->findChild<FlexGrid*>(QStringLiteral("fGrid_DSFOE"));
        auto* editor = form->findChild<Nedo*>(QStringLiteral("nedoGrdSrc_DSFOE"));
        QVERIFY(grid && editor);
        const int share = int(std::lround(ui::twips::fromPixels(grid->width()) * 10.21 / 100));
        QCOMPARE(grid->colWidth(6), share);
        testsupport::startGrid(grid, 1, 1);
        type(QStringLiteral("BA"));
        key(Qt::Key_Return);
        type(QStringLiteral("500"));
        key(Qt::Key_Return);
        QCOMPARE(grid->col(), 6);
        QLineEdit* typed = testsupport::boxOf(editor);
        // The room the box writes in: its own margins of two pixels a side, and the cursor.
        auto whole = [typed] {
            return QFontMetrics(typed->font()).horizontalAdvance(typed->text()) + 5 <= typed->contentsRect().width();
        };
        // No wider than its share or the figure needs: the share stands where it is painted as
        // wide as the figure needs (on the 1024x768 screen its 821 twips paint 55 px, as 825
        // would, and 5,000.00 needs 55), else the column takes the figure's pixels.
        auto exact = [&] {
            const int frame = editor->width() - typed->contentsRect().width();
            const int needs = QFontMetrics(typed->font()).horizontalAdvance(typed->text()) + 5 + frame;
            const int expected = needs <= ui::twips::toPixels(share) ? share : int(ui::twips::fromPixels(needs));
            return grid->colWidth(6) == expected && editor->width() == ui::twips::toPixels(grid->colWidth(6));
        };
        QCOMPARE(typed->text(), QStringLiteral("5,000.00"));
        QVERIFY2(whole(), qPrintable(QStringLiteral("%1 px for 5,000.00").arg(typed->contentsRect().width())));
        QVERIFY2(exact(), qPrintable(QStringLiteral("%1 twips for 5,000.00").arg(grid->colWidth(6))));
        type(QStringLiteral("12500"));
        key(Qt::Key_Return);
        QCOMPARE(grid->textMatrix(1, 6), QStringLiteral("12500"));
        testsupport::startGrid(grid, 1, 6);
        QCOMPARE(typed->text(), QStringLiteral("12,500.00"));
        QVERIFY2(whole(), qPrintable(QStringLiteral("%1 px for 12,500.00").arg(typed->contentsRect().width())));
        QVERIFY2(exact(), qPrintable(QStringLiteral("%1 twips for 12,500.00").arg(grid->colWidth(6))));
        int columns = 0;
        for (int c = 0; c < grid->cols(); ++c)
            columns += grid->colWidth(c) / 15;
        QVERIFY2(columns <= grid->viewport()->width(),
            qPrintable(QStringLiteral("%1 px of columns in %2").arg(columns).arg(grid->viewport()->width())));
        const QSize screen = screenSize();
        QCOMPARE(testsupport::keepPicture(screen.width() >= 1366 ? static_cast<QWidget*>(&w) : form,
                     QStringLiteral("clerk-sale-rate-%1x%2.png").arg(screen.width()).arg(screen.height()),
                     { { QStringLiteral("nedoGrdSrc_DSFOE"), QStringLiteral("12500.00") } }, form),
            QString());
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
    }
};

TEJORA_TEST(tst_clerkRoad)
#include "tst_clerkRoad.moc"

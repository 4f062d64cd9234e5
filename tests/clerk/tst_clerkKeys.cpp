// Where the clerk's keys go in the real main window: a run of Enter through a sale bill stops
// short of saving it, the bill's window keeps to the work area as lines are typed, a filter shows
// where the focus is and keeps it (after a message shown for real too), the sale register's filter
// names its condition grid, a view's own buttons are reached by Tab and Shift+Tab, a text page
// chosen to be previewed first is previewed.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/GuardedApplication.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/TextPagePrinter.h"
#include "platform/print/TextPreviewWindow.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"
#include "tests/support/WindowManager.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using namespace clerksteps;
using testsupport::settle;

void exec(const QString& sql, const QVariantList& values = {}) { objADO->CmnConection().execute(sql, values); }

int billsSaved() { return objADO->CmnConection().scalar(QStringLiteral("SELECT count(*) FROM InvoiceMaster")).toInt(); }

// The ledgers a sale bill moves, a party, an item sold at 5000 a thousand, a city.
void seedSale()
{
    for (const QStringList& l : { QStringList { "Cash", "Cash in Hand" }, QStringList { "Sale A/c", "Sale Accounts" },
             QStringList { "Freight A/c", "Direct Income" }, QStringList { "Ram Traders", "Sundry Debtors" } })
        exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, strCity) SELECT ?, ?, "
                            "'Ludhiana' WHERE NOT EXISTS (SELECT 1 FROM Ac_LedgerMaster WHERE strLedgerName = ?)"),
            { l[0], l[1], l[0] });
    exec(QStringLiteral("INSERT OR IGNORE INTO UoM (strUoM) VALUES ('Nos')"));
    exec(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strCategory, numSaleRate, numSaleRatePerUnits, "
                        "strUoM, strNickName) VALUES ('Brick A', 'Brik', 5000, 1000, 'Nos', 'BA')"));
    exec(QStringLiteral("INSERT INTO Cities (strCity, strNickName, numDistance, strFreightBase, numFreightRate) "
                        "VALUES ('Ludhiana', 'LDH', 15, 'Per Thousand', 0)"));
}

// A company with a capital and the cash it brought: the statement has lines and balances.
void seedCapitalAndCash()
{
    exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, "
                        "strDrCr, datDate) VALUES ('Capital', 'Capital Account', 1000, 'Cr', '2026-04-01'), "
                        "('Cash', 'Cash in Hand', 1000, 'Dr', '2026-04-01')"));
}

// Tab (or Shift+Tab) from where the focus is until the Balance Sheet button has it, then Enter
// opens the balance sheet.
void tabToBalanceSheetAndPress(mdiMain& w, QPushButton* button, bool back)
{
    QStringList walk;
    for (int i = 0; i < 40 && !button->hasFocus(); ++i) {
        walk << focusName();
        key(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    }
    QVERIFY2(button->hasFocus(), qPrintable(walk.join(QLatin1Char(' '))));
    key(Qt::Key_Return);
    QVERIFY(w.mdiArea->activeSubWindow());
    QCOMPARE(w.mdiArea->activeSubWindow()->widget()->objectName(), QStringLiteral("frmAc_ViewBalanceSheet"));
}

}

class tst_clerkKeys : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    static QWidget* run(const char* command)
    {
        if (CommandRegistry::instance().run(QString::fromLatin1(command)) != CommandRegistry::Result::Ran)
            return nullptr;
        settle();
        return CommandRegistry::instance().lastOpened();
    }

    static QMdiSubWindow* frameOf(QWidget* form) { return qobject_cast<QMdiSubWindow*>(form->parentWidget()); }

    // The sale voucher with its header typed by the keys, the focus in the first line's item cell.
    static QWidget* saleAtTheFirstLine()
    {
        seedSale();
        QWidget* form = run("mnuSaleVoucher");
        if (!form)
            return nullptr;
        auto box = [form](const char* name) { return form->findChild<QWidget*>(QLatin1String(name)); };
        testsupport::typeInto(box("strLedgerName"), QStringLiteral("Ram"));
        testsupport::typeInto(box("strPartyName"), QStringLiteral("Ram Traders"));
        testsupport::typeInto(box("strTargetLocation"), QStringLiteral("Model Town"));
        testsupport::typeInto(box("strCity"), QStringLiteral("LDH"));
        testsupport::startGrid(form->findChild<FlexGrid*>(QStringLiteral("fGrid_DSFOE")), 1, 1);
        return form;
    }

private slots:
    void initTestCase() { RegisterAreaWindows(); }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        testsupport::openFreshCompany(*dir, QDate(2026, 4, 1));
        datWorkingDate = QDate(2026, 12, 16);
        blnUseChakka = false;
        testsupport::logInWithEveryRight();
    }

    void cleanup()
    {
        testsupport::unloadForms();
        testsupport::closeFreshCompany();
        dir.reset();
    }

    // One line typed, then Enter held on through the empty line: it goes on past the lines to the
    // boxes after them, passes over the closed summary's boxes and the buttons without pressing
    // Save, and comes round to stop at the first box that wants a text (Village); the bill stays
    // unsaved and the window keeps to the work area while the figures come in.
    void enterRunStopsShortOfSave()
    {
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        QWidget* form = saleAtTheFirstLine();
        QVERIFY(form);
        QMdiSubWindow* sub = frameOf(form);
        QVERIFY(sub);
        const QSize opened = sub->size();
        QCOMPARE(focusName(), QStringLiteral("strItemName_DSFOE"));
        type(QStringLiteral("BA"));
        key(Qt::Key_Return);
        type(QStringLiteral("500"));
        key(Qt::Key_Return);
        // The rate's editor lies over its cell whole: no part of the cell's own text shows beside it.
        auto* grid = form->findChild<FlexGrid*>(QStringLiteral("fGrid_DSFOE"));
        auto* editor = form->findChild<Nedo*>(QStringLiteral("nedoGrdSrc_DSFOE"));
        QCOMPARE(grid->col(), 6);
        QVERIFY(editor->isVisible());
        const QRect cell(grid->viewport()->mapTo(form, grid->cellRect(grid->row(), grid->col()).topLeft()),
            grid->cellRect(grid->row(), grid->col()).size());
        const QRect over(editor->mapTo(form, QPoint(0, 0)), editor->size());
        // Seen through to the end, so that each fault of the run is told.
        QStringList faults;
        if (over.left() > cell.left() + 3 || over.right() < cell.right() - 1)
            faults << QStringLiteral("the rate's editor %1..%2 over its cell %3..%4")
                          .arg(over.left())
                          .arg(over.right())
                          .arg(cell.left())
                          .arg(cell.right());
        QStringList walk;
        for (int i = 0; i < 40 && billsSaved() == 0; ++i) {
            walk << focusName();
            key(Qt::Key_Return);
        }
        if (billsSaved() != 0)
            faults << QStringLiteral("saved by Enter on ") + walk.join(QLatin1Char(' '));
        if (sub->size() != opened)
            faults << QStringLiteral("window %1x%2, opened %3x%4")
                          .arg(sub->width())
                          .arg(sub->height())
                          .arg(opened.width())
                          .arg(opened.height());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // From the empty line: the payment reminder, the narration, the labour rates on the form.
        QCOMPARE(walk.mid(3, 6),
            (QStringList { "strItemName_DSFOE", "datPayReminder", "strNaration", "numLoadingRate", "numUnloadingRate",
                "cmdSave" }));
        QVERIFY(!walk.contains(QStringLiteral("numGrossAmount")) && !walk.contains(QStringLiteral("cmdOK")));
        QCOMPARE(focusName(), QStringLiteral("strVillage"));
        QCOMPARE(vb::val(grid->textMatrix(1, 10)), 2500.0);
        QVERIFY(w.mdiArea->viewport()->rect().contains(sub->geometry()) || screenSize().width() < 1366);
        QVERIFY(script.shownTexts().isEmpty());
        // Where the clerk stands then, kept for review.
        const QString file
            = QStringLiteral("clerk-sale-enter-run-%1x%2.png").arg(screenSize().width()).arg(screenSize().height());
        // A narrower screen's work area scrolls over the bill: the bill itself is pictured there.
        QWidget* pictured = screenSize().width() >= 1366 ? static_cast<QWidget*>(&w) : form;
        QCOMPARE(testsupport::keepPicture(pictured, file,
                     { { QStringLiteral("fGrid_DSFOE[1,1]"), QStringLiteral("Brick A") },
                         { QStringLiteral("strNaration") }, { QStringLiteral("strCity"), QStringLiteral("Ludhiana") },
                         { QStringLiteral("chkDetail") }, { QStringLiteral("cmdPreview") } },
                     form),
            QString());
    }

    // The ledger view opens with its filter up and the focus in the filter's first box; Tab
    // goes on to the filter's next box.
    void ledgerFilterShowsTheFocus()
    {
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        auto* view = qobject_cast<ReportView*>(run("mnuLgrActualEntries"));
        QVERIFY(view);
        QCOMPARE(focusName(), QStringLiteral("paramLedgerID"));
        key(Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        QVERIFY(next && next->isVisible());
        QVERIFY2(view->frameFilter->isAncestorOf(next), qPrintable(focusName()));
        QVERIFY(script.shownTexts().isEmpty());
        QWidget* pictured = screenSize().width() >= 1366 ? static_cast<QWidget*>(&w) : view;
        QCOMPARE(testsupport::keepPicture(pictured,
                     QStringLiteral("clerk-ledger-filter-focus-%1x%2.png")
                         .arg(screenSize().width())
                         .arg(screenSize().height()),
                     { { QStringLiteral("paramLedgerID") }, { QStringLiteral("cmdOK") } }, view),
            QString());
    }

    // The sale register opens with its filter up: "Make Filter" names the condition grid, over
    // the grid at its left edge, under the period's boxes, in the filter's own label font. Kept
    // for review (clerk-sale-register-filter-<size>.png).
    void saleRegisterFilterNamesItsConditions()
    {
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        auto* view = qobject_cast<ReportView*>(run("mnuSaleRegister"));
        QVERIFY(view);
        QVERIFY(view->frameFilter->isVisible());
        QLabel* caption = nullptr;
        for (QLabel* l : view->frameFilter->findChildren<QLabel*>())
            if (l->text() == QLatin1String("Make Filter"))
                caption = l;
        QVERIFY2(caption && caption->isVisible(), "no \"Make Filter\" in the filter");
        auto* grid = view->frameFilter->findChild<FlexGrid*>(QStringLiteral("fgCondition"));
        auto* start = view->frameFilter->findChild<QLabel*>(QStringLiteral("lbldatStartDate"));
        QVERIFY(grid && start && view->datEndDate);
        QCOMPARE(caption->x(), grid->x());
        QVERIFY(caption->geometry().bottom() < grid->y());
        QVERIFY(caption->y() > view->datEndDate->geometry().bottom());
        QCOMPARE(caption->font(), start->font());
        QCOMPARE(testsupport::keepPicture(&w,
                     QStringLiteral("clerk-sale-register-filter-%1x%2.png")
                         .arg(screenSize().width())
                         .arg(screenSize().height()),
                     { { caption->objectName(), QStringLiteral("Make Filter") }, { QStringLiteral("lbldatEndDate") },
                         { QStringLiteral("fgCondition") }, { QStringLiteral("cmdRemoveFilter") },
                         { QStringLiteral("cmdOK") }, { QStringLiteral("cmdCancel") } },
                     view),
            QString());
        QVERIFY(script.shownTexts().isEmpty());
    }

    // "No Data Found." and then Cancel leave the focus in the view: Alt+R is its Return.
    void cancelAfterNoDataKeepsTheFocusInTheView()
    {
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        QPointer<ReportView> view = qobject_cast<ReportView*>(run("mnuSaleRegister"));
        QVERIFY(view);
        key(Qt::Key_O, Qt::AltModifier);
        QCOMPARE(script.shownTexts(), QStringList { "No Data Found." });
        QVERIFY(!view->frameFilter->isVisible());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && view->isAncestorOf(focus) && focus->isVisible(), qPrintable(focusName()));
        key(Qt::Key_T, Qt::AltModifier);
        QVERIFY(view->frameFilter->isVisible());
        view->cmdCancel->setFocus(Qt::TabFocusReason);
        key(Qt::Key_Return);
        settle();
        QVERIFY(!view->frameFilter->isVisible());
        focus = QApplication::focusWidget();
        QVERIFY2(focus && view->isAncestorOf(focus) && focus->isVisible(), qPrintable(focusName()));
        key(Qt::Key_R, Qt::AltModifier);
        QVERIFY(!view || !view->isVisible());
    }

    // The same with the message shown for real and answered by Enter: the window manager gives the
    // main window back after the box, and the focus it finds is the view's.
    void cancelAfterNoDataShownForRealKeepsTheFocus_data()
    {
        QTest::addColumn<QString>("cancel");
        QTest::newRow("Tab to Cancel, Enter") << "Enter";
        QTest::newRow("Alt+C") << "Alt+C";
        QTest::newRow("Esc") << "Esc";
    }

    void cancelAfterNoDataShownForRealKeepsTheFocus()
    {
        QFETCH(QString, cancel);
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("the window manager's activation after a message box: the real-window pass runs it");
        // A program end asked for by an earlier test leaves every new event loop quitting at once,
        // a message box's too: the application's own loop, run once, clears that.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        mdiMain w;
        QVERIFY(showMain(w));
        QPointer<ReportView> view = qobject_cast<ReportView*>(run("mnuSaleRegister"));
        QVERIFY(view);
        testsupport::EnterOnEveryMessage answer;
        const QStringList& shown = answer.shown;
        key(Qt::Key_O, Qt::AltModifier);
        answer.stop();
        QCOMPARE(shown, QStringList { "No Data Found." });
        // The box gone, the window manager makes the main window active again and the focus
        // comes back to the view.
        QVERIFY(QTest::qWaitForWindowActive(&w, testsupport::kWindowManagerMs));
        QTRY_VERIFY2_WITH_TIMEOUT(QApplication::focusWidget() && view->isAncestorOf(QApplication::focusWidget())
                && QApplication::focusWidget()->isVisible(),
            qPrintable(focusName()), testsupport::kWindowManagerMs);
        settle();
        QWidget* focus = QApplication::focusWidget();
        key(Qt::Key_T, Qt::AltModifier);
        QVERIFY(view->frameFilter->isVisible());
        if (cancel == QLatin1String("Enter")) {
            // Tab from the filter's first box along to Cancel, as the clerk goes.
            for (int i = 0; i < 30 && !view->cmdCancel->hasFocus(); ++i)
                key(Qt::Key_Tab);
            QVERIFY2(view->cmdCancel->hasFocus(), qPrintable(focusName()));
            key(Qt::Key_Return);
        } else if (cancel == QLatin1String("Alt+C")) {
            // The filter's Cancel shares its key with Columns: the key goes between them, Enter presses.
            for (int i = 0; i < 3 && !view->cmdCancel->hasFocus(); ++i)
                key(Qt::Key_C, Qt::AltModifier);
            QVERIFY2(view->cmdCancel->hasFocus(), qPrintable(focusName()));
            key(Qt::Key_Return);
        } else {
            key(Qt::Key_Escape);
        }
        QVERIFY(!view->frameFilter->isVisible());
        focus = QApplication::focusWidget();
        QVERIFY2(focus && view->isAncestorOf(focus) && focus->isVisible(), qPrintable(focusName()));
        key(Qt::Key_R, Qt::AltModifier);
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(!view || !view->isVisible());
    }

    // The profit and loss statement's Balance Sheet button is reached by Tab and pressed by Enter.
    void balanceSheetButtonByTheKeys()
    {
        seedCapitalAndCash();
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        auto* view = qobject_cast<ReportView*>(run("mnuPLStatement"));
        QVERIFY(view);
        // The two empty dates left by Enter complete to the year's bounds.
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QTest::mouseClick(view->cmdOK, Qt::LeftButton);
        settle();
        auto* button = view->findChild<QPushButton*>(QStringLiteral("cmdBalanceSheet"));
        QVERIFY(button && button->isEnabled());
        // From the statement's lines, where the clerk reads it.
        testsupport::clickCell(view->fGrid, view->fGrid->fixedRows(), 0);
        settle();
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        tabToBalanceSheetAndPress(w, button, false);
    }

    void balanceSheetButtonFromTheFirstFocus_data()
    {
        QTest::addColumn<bool>("back");
        QTest::newRow("Tab") << false;
        QTest::newRow("Shift+Tab") << true;
    }

    // Opened, its dates typed and OK pressed by the keys: from where the focus then is, Tab (or
    // Shift+Tab) comes to Balance Sheet.
    void balanceSheetButtonFromTheFirstFocus()
    {
        QFETCH(bool, back);
        seedCapitalAndCash();
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        auto* view = qobject_cast<ReportView*>(run("mnuPLStatement"));
        QVERIFY(view);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(QStringLiteral("01-04-2026"));
        key(Qt::Key_Return);
        type(QStringLiteral("31-03-2027"));
        key(Qt::Key_O, Qt::AltModifier);
        QVERIFY2(!view->frameFilter->isVisible(), qPrintable(script.shownTexts().join(QLatin1Char('/'))));
        auto* button = view->findChild<QPushButton*>(QStringLiteral("cmdBalanceSheet"));
        QVERIFY(button && button->isEnabled());
        tabToBalanceSheetAndPress(w, button, back);
    }

    // Preview with the text page of choice 2: the preview window comes, nothing is sent to a
    // printer, and the clerk can print from it.
    void textPageChoiceTwoPreviews()
    {
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        auto* view = qobject_cast<ReportView*>(run("mnuDtWiseReportingOfPathai"));
        QVERIFY(view);
        view->setFilterAndLoad(QStringLiteral("01-04-2026"), QStringLiteral("31-03-2027"));
        settle();
        QPointer<TextPreviewWindow> preview = previewTextPage(view, script);
        QCOMPARE(script.inputs().size(), 1);
        QVERIFY(script.programsRun().isEmpty());
        QVERIFY(preview);
        QVERIFY(preview->findChild<QPushButton*>(QStringLiteral("cmdPrint")));
        QVERIFY(script.shownTexts().isEmpty());
        QVERIFY(QTest::qWaitForWindowExposed(preview, testsupport::kWindowManagerMs));
        QCOMPARE(
            testsupport::keepPicture(preview,
                QStringLiteral("clerk-text-preview-%1x%2.png").arg(screenSize().width()).arg(screenSize().height()),
                { { QStringLiteral("txtPreview") }, { QStringLiteral("cmdPrint"), QStringLiteral("&Print") },
                    { QStringLiteral("cmdClose"), QStringLiteral("&Close") } }),
            QString());
        preview->close();
        settle();
    }
};

TEJORA_TEST(tst_clerkKeys)
#include "tst_clerkKeys.moc"

// The main window's own commands driven by a clerk in the real main window over a company made
// from the schema: F1 from the field the focus is in, the window commands' keys, the shortcut bar
// from the keyboard and the closing question once another window has been in front.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

namespace {

using testsupport::settle;

// A key as the keyboard sends it: to the focus, or to the active window where no control has it.
void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(to);
    QTest::keyClick(to, k, mods);
    settle();
}

// The form the focus is in: the nearest window named as a form.
QWidget* focusForm()
{
    QWidget* w = QApplication::focusWidget();
    while (w && !w->objectName().startsWith(QLatin1String("frm")))
        w = w->parentWidget();
    return w;
}

QStringList openForms()
{
    QStringList names;
    for (QWidget* w : ui::FormRegistry::loadedForms())
        if (w->objectName() != QLatin1String("mdiMain") && w->objectName() != QLatin1String("frmBackPicture"))
            names << w->objectName();
    names.sort();
    return names;
}

}

class tst_mainWindowByClerk : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;

    // The clerk logged in with exactly these rights; the main window's activation applies them
    // when it is back in front, as after the login of a change of user.
    bool logInAndActivate(
        std::initializer_list<testsupport::UserRight> rights, const QString& user = QStringLiteral("Mohan"))
    {
        testsupport::logInAs(user, rights);
        {
            QWidget other;
            other.show();
            other.activateWindow();
            if (!QTest::qWaitForWindowActive(&other))
                return false;
        }
        main->activateWindow();
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == main; });
    }

    // A window opened by its key from wherever the focus is.
    QWidget* openByKey(Qt::Key k, Qt::KeyboardModifiers mods)
    {
        key(k, mods);
        return focusForm();
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        ui::TestScript script;
        // As the company window opens a company: the opening first, then the main window shown.
        dir = testsupport::openCompanyWithEveryRight(QDate(2026, 4, 1));
        main = ui::FormRegistry::instance<mdiMain>();
        QVERIFY(main->OpenNeccessaryAccounts());
        QVERIFY(testsupport::showMainWindow(*main));
        datWorkingDate = QDate(2026, 12, 16);
    }

    void cleanup()
    {
        blnCloseWithoutAsking = true;
        testsupport::closeOpenedWindows(main);
        blnCloseWithoutAsking = false;
    }

    void cleanupTestCase()
    {
        blnCloseWithoutAsking = true;
        testsupport::closeMainWindowAndCompany(main, dir, true);
        blnCloseWithoutAsking = false;
    }

    // F1 from the control the focus is in: the master of that field, preset as its Masters command
    // presets it; on a control of no known field the Masters menu; without the masters right
    // nothing at all. The calling form stays open behind.
    void contextAccessFromTheFocus_data()
    {
        QTest::addColumn<int>("openKey");
        QTest::addColumn<int>("openMods");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control"); // "" = a button of the form
        QTest::addColumn<bool>("masters");
        // The master's caption and its group box, the ledger master with its information frame, a
        // menu or nothing.
        QTest::addColumn<QString>("outcome");
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("sale voucher's party") << int(Qt::Key_F6) << 0 << "frmSaleVoucher"
                                              << "strLedgerName" << true << "Add Customer, group Sundry Debtors locked";
        QTest::newRow("sale voucher's driver") << int(Qt::Key_F6) << 0 << "frmSaleVoucher"
                                               << "strDriverName" << true << "Add Drivers, group Driver locked";
        QTest::newRow("order booking's party") << int(Qt::Key_O) << ctrl << "frmBookOrders"
                                               << "strLedgerName" << true << "Create Ledger, group open";
        QTest::newRow("material issue's issued-to") << int(Qt::Key_M) << ctrl << "frmMaterialIssueVoucher"
                                                    << "strIssuedTo" << true << "*information";
        QTest::newRow("a button") << int(Qt::Key_F6) << 0 << "frmSaleVoucher"
                                  << "" << true << "Masters menu";
        QTest::newRow("without the masters right") << int(Qt::Key_F6) << 0 << "frmSaleVoucher"
                                                   << "strLedgerName" << false << "nothing";
    }

    void contextAccessFromTheFocus()
    {
        QFETCH(int, openKey);
        QFETCH(int, openMods);
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(bool, masters);
        QFETCH(QString, outcome);
        QVERIFY(logInAndActivate({ { "chkMakeEntries" }, { "chkViewReports" }, { "chkAddModiDelMasters", masters } }));
        ui::TestScript script;
        QWidget* entry = openByKey(Qt::Key(openKey), Qt::KeyboardModifiers(openMods));
        QVERIFY(entry);
        QCOMPARE(entry->objectName(), form);
        QWidget* field = nullptr;
        if (control.isEmpty()) {
            const auto buttons = entry->findChildren<QAbstractButton*>();
            for (QAbstractButton* b : buttons)
                if (b->isVisible() && b->isEnabled() && b->focusPolicy() != Qt::NoFocus) {
                    field = b;
                    break;
                }
        } else {
            field = testsupport::boxOf(entry->findChild<QWidget*>(control));
        }
        QVERIFY(field);
        field->setFocus(Qt::MouseFocusReason);
        settle();
        const QStringList before = openForms();
        key(Qt::Key_F1);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join('|')));
        QString got = QStringLiteral("nothing");
        if (!script.menus().isEmpty()) {
            got = script.menus().first().entries.contains(QStringLiteral("Create Ledger"))
                ? QStringLiteral("Masters menu")
                : QStringLiteral("a menu");
        } else if (QWidget* master = focusForm(); master && master != entry) {
            QWidget* group = master->findChild<QWidget*>(QStringLiteral("strSecondaryGroupName"));
            got = master->windowTitle()
                + (!group ? QString()
                        : group->isEnabled()
                        ? QStringLiteral(", group open")
                        : QStringLiteral(", group %1 locked").arg(testsupport::boxOf(group)->text()));
        }
        if (QWidget* master = focusForm(); master && master != entry && outcome == QLatin1String("*information")) {
            QWidget* frame = master->findChild<QWidget*>(QStringLiteral("frameInformation"));
            if (frame && frame->isVisible())
                got = outcome;
        }
        QCOMPARE(got, outcome);
        QVERIFY(ui::FormRegistry::find(form));
        if (got.endsWith(QLatin1String("menu")) || got == QLatin1String("nothing"))
            QCOMPARE(openForms(), before);
    }

    // F1 with no working window open, and from a report view whatever has its focus: the
    // Reports menu for a clerk with the reports right, nothing for one without it.
    void contextAccessWhereNothingIsLookedUp_data()
    {
        QTest::addColumn<bool>("fromAView");
        QTest::addColumn<bool>("reports");
        QTest::newRow("no working window") << false << true;
        QTest::newRow("no working window, no reports right") << false << false;
        QTest::newRow("a report view") << true << true;
        QTest::newRow("the list window") << true << true;
    }

    void contextAccessWhereNothingIsLookedUp()
    {
        QFETCH(bool, fromAView);
        QFETCH(bool, reports);
        QVERIFY(logInAndActivate({ { "chkViewReports", reports }, { "chkAddModiDelMasters" } }));
        if (fromAView && QByteArray(QTest::currentDataTag()) == "the list window") {
            main->menuItem(QStringLiteral("mnuCreateLedger"))->trigger();
            settle();
            QWidget* ledgers = focusForm();
            QVERIFY(ledgers);
            QTest::mouseClick(ledgers->findChild<QAbstractButton*>(QStringLiteral("cmdList")), Qt::LeftButton);
            settle();
            QWidget* list = focusForm();
            QVERIFY(list);
            QCOMPARE(list->objectName(), QStringLiteral("frmViewLists"));
        } else if (fromAView) {
            main->menuItem(QStringLiteral("mnuSaleRegister"))->trigger();
            settle();
            QWidget* view = focusForm();
            QVERIFY(view);
            QVERIFY(view->objectName().contains(QLatin1String("View")));
        }
        ui::TestScript script;
        key(Qt::Key_F1);
        QVERIFY(script.shown().isEmpty());
        // The list window is a top-level window of its own that handles no key but its own: the
        // main window's F1 does not reach it.
        const bool listWindow = QByteArray(QTest::currentDataTag()) == "the list window";
        QCOMPARE(script.menus().size(), reports && !listWindow ? 1 : 0);
        if (listWindow)
            return;
        if (reports)
            QVERIFY(script.menus().first().entries.contains(QStringLiteral("1   Accounts")));
    }

    // A report's menu items bring up its one window: a second run, or another item of the same
    // view, fronts the window the clerk left, its filter as typed.
    void reportItemsShareTheirWindow_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("the same item twice") << "mnuSaleRegister"
                                             << "mnuSaleRegister";
        QTest::newRow("all in one, then pather wise raw stock summary") << "mnuAllInOnePatherSummary"
                                                                        << "mnuPatherWiseRawStockSmry";
        QTest::newRow("pather summary and ledger, then all in one") << "mnuPatherSummaryandLedger"
                                                                    << "mnuAllInOnePatherSummary";
    }

    void reportItemsShareTheirWindow()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QVERIFY(logInAndActivate({ { "chkViewReports" } }));
        ui::TestScript script;
        main->menuItem(first)->trigger();
        settle();
        QPointer<QWidget> view = focusForm();
        QVERIFY(view);
        QVERIFY(view->objectName().contains(QLatin1String("View")));
        const int windows = main->mdiArea->subWindowList().size();
        view->parentWidget()->move(view->parentWidget()->pos() + QPoint(20, 20)); // where the clerk left it
        const QRect placed = view->parentWidget()->geometry();
        main->menuItem(second)->trigger();
        settle();
        QCOMPARE(focusForm(), view.data());
        QCOMPARE(main->mdiArea->subWindowList().size(), windows);
        QCOMPARE(view->parentWidget()->geometry(), placed);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join('|')));
    }

    // The rights apply at each activation of the main window: the menus a clerk without them
    // finds greyed, the year's close missing, his name on the current-user item; the next
    // user's rights at the next activation.
    void rightsAtEachActivation()
    {
        QVERIFY(logInAndActivate({ { "chkMakeEntries" } }));
        const QStringList greyed = { "mnuMasters", "mnuReports", "mnuOptions", "mnuFinancialPeriod",
            "mnuBackupAndRestore", "mnuApplyNewPathaiRates" };
        for (const QString& item : greyed)
            QVERIFY2(!main->menuItem(item)->isEnabled(), qPrintable(item));
        QVERIFY(!main->menuItem(QStringLiteral("mnuCloseCurFinYear"))->isVisible());
        QCOMPARE(
            main->menuItem(QStringLiteral("mnuCurrentUser"))->text(), QStringLiteral("<<<  Current User: Mohan >>>"));
        QVERIFY(blnMakeEntries && !blnModifyEntries && !blnDeleteEntries);
        QVERIFY(logInAndActivate({ { "chkAddModiDelMasters" }, { "chkViewReports" }, { "chkAdmin" } }));
        for (const QString& item : greyed)
            QVERIFY2(main->menuItem(item)->isEnabled(), qPrintable(item));
        QVERIFY(main->menuItem(QStringLiteral("mnuCloseCurFinYear"))->isVisible());
        QVERIFY(!blnMakeEntries);
    }

    // Once another window has been in front, Quit! still asks the dashboard's question, and No
    // keeps the entry typed so far.
    void quitAfterAnotherWindowAsks()
    {
        // A dashboard that has not asked yet: loaded afresh, as the main window's resize loads it.
        blnCloseWithoutAsking = true;
        ui::FormRegistry::unload(QStringLiteral("frmBackPicture"));
        blnCloseWithoutAsking = false;
        main->MDIForm_Resize();
        QVERIFY(ui::FormRegistry::find(QStringLiteral("frmBackPicture")));
        QVERIFY(logInAndActivate({ { "chkMakeEntries" } }));
        QWidget* entry = openByKey(Qt::Key_F6, Qt::NoModifier);
        QVERIFY(entry);
        QLineEdit* bill = testsupport::boxOf(entry->findChild<QWidget*>(QStringLiteral("numGatePassNo")));
        QVERIFY(bill);
        bill->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("47"));
        QVERIFY(logInAndActivate({ { "chkMakeEntries" } })); // another window in front and gone
        ui::TestScript script;
        script.answer(vbNo);
        main->menuItem(QStringLiteral("mnuQuit"))->trigger();
        settle();
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Are you Sure to Close Tejora?") });
        QVERIFY(main->isVisible());
        QVERIFY(ui::FormRegistry::find(QStringLiteral("frmSaleVoucher")));
        QCOMPARE(bill->text(), QStringLiteral("47"));
    }

    // Ctrl+E where no report is in front tells the clerk to open one; in front of a report view
    // it asks where to save, and a cancel writes nothing.
    void exportToExcelByItsKey_data()
    {
        QTest::addColumn<QString>("report"); // "" = none open
        QTest::newRow("no report open") << "";
        QTest::newRow("a report view in front") << "mnuSaleRegister";
    }

    void exportToExcelByItsKey()
    {
        QFETCH(QString, report);
        QVERIFY(logInAndActivate({ { "chkViewReports" } }));
        if (!report.isEmpty()) {
            main->menuItem(report)->trigger();
            settle();
            QVERIFY(focusForm());
        }
        ui::TestScript script;
        script.answerFile(QString());
        key(Qt::Key_E, Qt::ControlModifier);
        if (report.isEmpty()) {
            QCOMPARE(script.shownTexts(),
                QStringList {
                    "Open the report you want to Export to Excel, then Press Cntrl+E or click this option." });
            QCOMPARE(script.shown().first().title, QStringLiteral("Information!"));
            QCOMPARE(script.shown().first().icon, 0);
            QCOMPARE(script.dialogs().size(), 0);
        } else {
            QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join('|')));
            QCOMPARE(script.dialogs().size(), 1);
            QCOMPARE(script.dialogs().first().kind, ui::TestScript::DialogKind::Save);
            QCOMPARE(script.dialogs().first().title, QStringLiteral("Save Excel File As"));
            // The workbook is written in the format it is named by.
            QCOMPARE(script.dialogs().first().filter, QStringLiteral("Excel Files (*.XLSX)|*.XLSX"));
        }
    }

    // The chakka-wise items of the finished-stock menu follow the option as the Options dialog's
    // OK saves it, without a restart.
    void chakkaItemsFollowTheOption()
    {
        auto shownItems = [this] {
            QStringList items;
            for (QAction* a : main->menuItem(QStringLiteral("mnuStockPakka"))->menu()->actions())
                if (a->isVisible() && !a->isSeparator())
                    items << a->text();
            return items;
        };
        const QStringList three
            = { "&1   Stock Summary", "&2   Stock Ledger", "&3   Stock Summary Between Nikasi Step 1 and Step 2" };
        for (bool use : { true, false }) {
            QVERIFY(logInAndActivate({ { "chkViewReports" }, { "chkAdmin" } }));
            ui::TestScript script;
            QWidget* options = openByKey(Qt::Key_F2, Qt::NoModifier);
            QVERIFY(options);
            QCOMPARE(options->objectName(), QStringLiteral("frmOptions"));
            auto* chakka = options->findChild<QAbstractButton*>(QStringLiteral("chkUseChakka"));
            QVERIFY(chakka);
            if (chakka->isChecked() != use)
                chakka->click();
            QTest::mouseClick(options->findChild<QAbstractButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
            settle();
            QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmOptions")) || !options->isVisible());
            const QStringList expected = use
                ? three + QStringList { "&4   Chakke Wise Stock Summary", "&5   Chakke Wise Stock Ledger" }
                : three;
            QCOMPARE(shownItems(), expected);
            QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join('|')));
        }
    }

    // Commands that change what every user of the company meets stay the administrator's also
    // where their menus let a clerk in or the custom menu runs them by name: the data folder's
    // path (whatever the user is called), the new carrying rates.
    void administratorsCommandsByName_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("message");
        QTest::newRow("application path, a clerk named Admin")
            << "Admin"
            << "mnuChangeApplicationPath"
            << "Only Administrator is authorized to use this option.";
        QTest::newRow("new carrying rates") << "Mohan"
                                            << "mnuApplyNewDuhaiRates"
                                            << "Mohan is not authorized to use this option.";
    }

    void administratorsCommandsByName()
    {
        QFETCH(QString, user);
        QFETCH(QString, command);
        QFETCH(QString, message);
        QVERIFY(logInAndActivate({ { "chkMakeEntries" }, { "chkAddModiDelMasters" }, { "chkViewReports" } }, user));
        const QStringList before = openForms();
        ui::TestScript script;
        QCOMPARE(CommandRegistry::instance().run(command), CommandRegistry::Result::Refused);
        QCOMPARE(script.shownTexts(), QStringList { message });
        QCOMPARE(script.shown().first().title, QStringLiteral("Information!"));
        QCOMPARE(script.shown().first().icon, vbInformation);
        QCOMPARE(openForms(), before);
    }

    // Alt+Backspace from an entry form closes it and the report view beside it; the main window
    // and its dashboard stay.
    void closeAllOpenWindowsByItsKey()
    {
        QVERIFY(logInAndActivate({ { "chkMakeEntries" }, { "chkViewReports" } }));
        main->menuItem(QStringLiteral("mnuSaleRegister"))->trigger();
        settle();
        QWidget* entry = openByKey(Qt::Key_F6, Qt::NoModifier);
        QVERIFY(entry);
        QCOMPARE(openForms(), QStringList({ "frmSaleVoucher", "frmViewSaleRegister" }));
        QVERIFY(ui::FormRegistry::find(QStringLiteral("frmBackPicture")));
        ui::TestScript script;
        key(Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(openForms(), QStringList());
        QVERIFY(ui::FormRegistry::find(QStringLiteral("frmBackPicture")));
        QVERIFY(main->isVisible());
    }

    // A label pressed shows the button face and button text with the pressed look, and keeps
    // the button face when the button comes up (here off the label, so nothing runs).
    void pressedShortcutShowsTheButtonFace()
    {
        QVERIFY(logInAndActivate({ { "chkMakeEntries" } }));
        QLabel* label = main->lblShortCut.at(2);
        QTest::mouseMove(label, QPoint(3, 3));
        settle();
        main->HighlightShortcut(2); // as the pointer over it leaves it
        QCOMPARE(label->palette().color(QPalette::Window), main->palette().color(QPalette::Highlight));
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(3, 3));
        settle();
        QCOMPARE(label->palette().color(QPalette::Window), main->palette().color(QPalette::Button));
        QCOMPARE(label->palette().color(QPalette::WindowText), main->palette().color(QPalette::ButtonText));
        QCOMPARE(label->frameShadow(), QFrame::Sunken);
        const QStringList before = openForms();
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-5, -5));
        settle();
        QCOMPARE(label->palette().color(QPalette::Window), main->palette().color(QPalette::Button));
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QCOMPARE(openForms(), before);
        main->HighlightShortcut(0); // as the bar starts
    }

    // The bar takes the keys once the clerk has clicked it: the arrows move the highlight, Enter
    // runs the highlighted label's command, Esc asks before the program closes.
    void shortcutBarFromTheKeyboard()
    {
        QVERIFY(logInAndActivate({ { "chkMakeEntries" } }));
        QTest::mouseClick(main->pictShortcuts, Qt::LeftButton, {}, QPoint(2, main->pictShortcuts->height() - 2));
        settle();
        QCOMPARE(QApplication::focusWidget(), main->pictShortcuts);
        key(Qt::Key_Up);
        QCOMPARE(main->CurrentShortcut, 0);
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Down);
        QCOMPARE(main->CurrentShortcut, 3);
        QCOMPARE(main->lblShortCut.at(3)->text(), QStringLiteral(" Bharai      Ctrl+B"));
        ui::TestScript script;
        key(Qt::Key_Return);
        QWidget* form = focusForm();
        QVERIFY(form);
        QCOMPARE(form->objectName(), QStringLiteral("frmBharai"));
        QTest::mouseClick(main->pictShortcuts, Qt::LeftButton, {}, QPoint(2, main->pictShortcuts->height() - 2));
        settle();
        script.answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Do you want to Close Tejora?") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Confirm!"));
        QCOMPARE(script.shown().first().buttons, int(vbYesNo));
        QVERIFY(main->isVisible());
        // A right click on the bar pops up the Extras menu.
        QTest::mouseClick(main->pictShortcuts, Qt::RightButton, {}, QPoint(2, main->pictShortcuts->height() - 2));
        settle();
        QCOMPARE(script.menus().size(), 1);
        QVERIFY(script.menus().first().entries.contains(QStringLiteral("Change Date")));
    }
};

TEJORA_TEST(tst_mainWindowByClerk)
#include "tst_mainWindowByClerk.moc"

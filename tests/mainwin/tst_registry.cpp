// The windows as the program registers them at start-up: every menu command and every
// drill-down target resolves to a window or is knowingly listed as not available yet; an
// exception out of a click or a command is shown and the program goes on; hidden menu items
// keep their keys. Runs under the program's own application object, in a process of its own so
// that no other test's stand-in windows are registered.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/GuardedApplication.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "core/OpenSourceDocument.h"
#include "core/ReportViewTable.h"
#include "core/SchemaManager.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/VbError.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/VbColor.h"
#include "reports/frmViewDtWiseRepOfPathai.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>

namespace {

const bool guardedApplication = testsupport::registerApplication(
    [](int& argc, char** argv) { return std::make_unique<GuardedApplication>(argc, argv); });

void logInWithEveryRight()
{
    testsupport::logInWithEveryRight();
}

// A menu item with a command (parent menus, separators and the empty items have none).
bool isCommandItem(const mdiMain::MenuRow& r)
{
    const QString name = QString::fromLatin1(r.name);
    return r.kind == 'I' && name != QLatin1String("mnu1") && name != QLatin1String("mnu2")
        && !name.startsWith(QLatin1String("mnuCusomMenu"));
}

// A window that is no window of the program: the hidden-key test needs a window for an item
// whose real window is not built yet.
class StandIn : public QWidget {
public:
    explicit StandIn(const QString& name) { setObjectName(name); }
};

}

class tst_registry : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    void unloadAll() { testsupport::unloadForms(); }

private slots:
    void initTestCase()
    {
        QVERIFY(guardedApplication);
        QVERIFY(dynamic_cast<GuardedApplication*>(QCoreApplication::instance()));
        RegisterAreaWindows();
    }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        testsupport::openFreshCompany(*dir, QDate(2026, 4, 1));
        datWorkingDate = QDate(2026, 12, 16);
        logInWithEveryRight();
    }

    void cleanup()
    {
        unloadAll();
        testsupport::closeFreshCompany();
        dir.reset();
    }

    // Each menu command of the real menu tree opens its window (the window the tree names) or
    // runs code of its own.
    void everyMenuCommandResolves()
    {
        mdiMain w;
        ui::TestScript script;
        CommandRegistry& reg = CommandRegistry::instance();
        QStringList unresolved, wrongWindow;
        int opened = 0;
        for (const mdiMain::MenuRow& r : mdiMain::menuTree()) {
            if (!isCommandItem(r))
                continue;
            const QString name = QString::fromLatin1(r.name);
            const QString form = QString::fromLatin1(r.form);
            const QString target = form.isEmpty() ? name : form;
            QVERIFY2(reg.contains(name), qPrintable(name));
            const bool built = reg.isBuilt(name);
            if (!built)
                unresolved << name + QLatin1Char(' ') + target;
            const ui::FormRegistry::Factory factory = reg.factory(name);
            if (!built || form.isEmpty() || (!factory && !ui::FormRegistry::isRegistered(form)))
                continue; // code of its own, e.g. the modal application-path dialog
            // The window the command makes is the one the menu names.
            QWidget* window = factory ? factory() : ui::FormRegistry::open(form);
            ++opened;
            if (!window || window->objectName().compare(form, Qt::CaseInsensitive) != 0)
                wrongWindow << name + QLatin1String(" -> ") + (window ? window->objectName() : QStringLiteral("none"));
            unloadAll();
        }
        QVERIFY2(unresolved.isEmpty(), qPrintable(unresolved.join(QLatin1String(", "))));
        QVERIFY2(wrongWindow.isEmpty(), qPrintable(wrongWindow.join(QLatin1String(", "))));
        int windowRows = 0; // every area row with a window of its own and a command
        for (const WindowRow& row : AreaWindowRows())
            windowRows += row.create && !row.command.isEmpty() && !row.formName.isEmpty() ? 1 : 0;
        QVERIFY(opened >= windowRows);
        QVERIFY(windowRows >= 17);
    }

    // Every form a ledger row or a report row leads to is registered by name.
    void everyDrillDownTargetResolves()
    {
        QStringList targets;
        for (const SourceDocumentRoute& route : SourceDocuments::routes())
            targets << route.formName;
        int views = 0;
        for (const WindowRow& row : AreaWindowRows()) {
            if (!row.viewConfig)
                continue;
            ++views;
            const ReportViewConfig config = row.viewConfig();
            if (config.drillDown.fixed.kind != DrillTarget::Kind::None)
                targets << config.drillDown.fixed.form;
            for (const DrillTarget& choice : config.drillDown.choices)
                targets << choice.form;
            for (const DrillTarget& byColumn : config.drillDown.byColumn)
                targets << byColumn.form;
        }
        QVERIFY(views > 0);
        QStringList unresolved;
        for (const QString& form : std::as_const(targets))
            if (!ui::FormRegistry::isRegistered(form))
                unresolved << form;
        QVERIFY2(unresolved.isEmpty(), qPrintable(unresolved.join(QLatin1String(", "))));
    }

    // A view that only configures is a plain report view under its own form name, one window.
    void configuredViewOpensByName()
    {
        const WindowRow row = WindowRow::configuredView("", +[] {
            ReportViewConfig c = frmViewDtWiseRepOfPathai::config();
            c.formName = QStringLiteral("frmViewConfiguredOnly");
            return c;
        });
        QVERIFY(row.command.isEmpty());
        QCOMPARE(row.viewConfig().drillDown.fixed.form, QStringLiteral("frmRecordPathai"));
        WindowRow::registerForms({ row });
        ui::TestScript script;
        auto *view = qobject_cast<ReportView *>(ui::FormRegistry::open(QStringLiteral("frmViewConfiguredOnly")));
        QVERIFY(view);
        QCOMPARE(view->objectName(), QStringLiteral("frmViewConfiguredOnly"));
        QCOMPARE(view->config().query, frmViewDtWiseRepOfPathai::config().query);
        QCOMPARE(ui::FormRegistry::open(QStringLiteral("frmViewConfiguredOnly")), view);
    }

    // The frame's table holds one row for each registered report view, and none for a name no
    // area registers.
    void everyReportViewHasItsRowInTheFrameTable()
    {
        QStringList views, missing;
        for (const WindowRow& row : AreaWindowRows())
            if (row.viewConfig && !views.contains(row.formName)) {
                views << row.formName;
                if (!ReportViewTable::rowOf(row.formName))
                    missing << row.formName;
            }
        QStringList stray;
        for (const ReportViewTable::Entry& e : ReportViewTable::rows())
            if (!views.contains(QString::fromLatin1(e.formName)))
                stray << QString::fromLatin1(e.formName);
        QVERIFY(views.size() >= 90);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
        QVERIFY2(stray.isEmpty(), qPrintable(stray.join(QLatin1String(", "))));
        QCOMPARE(int(ReportViewTable::rows().size()), int(views.size()));
    }

    // The party commands preset the ledger master window they share; "Create Ledger" opens
    // further windows, at most five of the form, the party window counted.
    void partyCommandsPresetTheLedgerMaster()
    {
        mdiMain w;
        CommandRegistry& reg = CommandRegistry::instance();
        QVERIFY(w.menuItem(QStringLiteral("mnuAddSuppliers"))->isEnabled());
        ui::TestScript script;
        QCOMPARE(reg.run(QStringLiteral("mnuAddSuppliers")), CommandRegistry::Result::Ran);
        QPointer<QWidget> ledgers = reg.lastOpened();
        QVERIFY(ledgers);
        QCOMPARE(ledgers->objectName(), QStringLiteral("frmAc_CreateLedger"));
        QCOMPARE(ledgers->windowTitle(), QStringLiteral("Add Coal Suppliers"));
        QWidget* group = ledgers->findChild<QWidget*>(QStringLiteral("strSecondaryGroupName"));
        QCOMPARE(group->property("Text").toString(), QStringLiteral("Sundry Creditors"));
        QVERIFY(!group->isEnabled());
        for (int i = 0; i < 6; ++i)
            QCOMPARE(reg.run(QStringLiteral("mnuCreateLedger")), CommandRegistry::Result::Ran);
        int loaded = 0;
        for (QWidget* f : ui::FormRegistry::loadedForms())
            loaded += f->objectName() == QLatin1String("frmAc_CreateLedger") ? 1 : 0;
        QCOMPARE(loaded, 5);
        // The party window is still the suppliers', and the next party command takes it again.
        QCOMPARE(ledgers->windowTitle(), QStringLiteral("Add Coal Suppliers"));
        QCOMPARE(reg.run(QStringLiteral("mnuAddCustomer")), CommandRegistry::Result::Ran);
        QCOMPARE(reg.lastOpened(), ledgers.data());
        QCOMPARE(ledgers->windowTitle(), QStringLiteral("Add Customer"));
        QVERIFY(script.shownTexts().isEmpty());
    }

    // A click whose handler throws: the error is shown, the main window stays and goes on.
    void exceptionFromAClickIsShown()
    {
        mdiMain w;
        w.show();
        ui::TestScript script;
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuDefineUnits")), CommandRegistry::Result::Ran);
        QWidget* units = ui::FormRegistry::find(QStringLiteral("frmCreateUnits"));
        QVERIFY(units);
        auto* clear = units->findChild<QPushButton*>(QStringLiteral("cmdClear"));
        QVERIFY(clear);
        connect(clear, &QPushButton::clicked, units, [] { throw vb::Error(6); }); // e.g. a number beyond Double
        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Message Code 6\nOverflow") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QVERIFY(w.isVisible());
        QVERIFY(units->isVisible());
        QVERIFY(!ProgramEndRequested());
        // The program goes on: the next command still runs.
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuAddCities")), CommandRegistry::Result::Ran);
        QVERIFY(ui::FormRegistry::find(QStringLiteral("frmAddCity")));
    }

    // The program's own end is not an error: no message, the end stays asked for.
    void programEndPassesTheGuard()
    {
        QPushButton button;
        connect(&button, &QPushButton::clicked, [] { EndProgram(3); });
        button.show();
        ui::TestScript script;
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(script.shown().isEmpty());
        QVERIFY(ProgramEndRequested());
    }

    // A command whose window throws while it is made: shown, reported as failed, and the menu
    // item that ran it stays usable.
    void exceptionFromACommandIsShown()
    {
        mdiMain w;
        w.show();
        int calls = 0;
        CommandRegistry::registerWindow(QStringLiteral("mnuOrderBook"), [&calls]() -> QWidget* {
            ++calls;
            throw std::runtime_error("the order book cannot be read");
        });
        ui::TestScript script;
        w.menuItem(QStringLiteral("mnuOrderBook"))->trigger();
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Message Code 0\nthe order book cannot be read") });
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuOrderBook")), CommandRegistry::Result::Failed);
        QCOMPARE(calls, 2);
        QVERIFY(w.isVisible());
        CommandRegistry::registerWindow(QStringLiteral("mnuOrderBook"), {});
    }

    // Nikasi Step 1 is a hidden item with the key Ctrl+R: the key is bound on the main window,
    // enabled like the item once its window is built, and handed back to the item when it is
    // shown.
    void hiddenItemKeepsItsKey()
    {
        mdiMain w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QAction* item = w.menuItem(QStringLiteral("mnuNikasiStep1"));
        QVERIFY(!item->isVisible());
        QShortcut* key = w.hiddenItemKey(QStringLiteral("mnuNikasiStep1"));
        QVERIFY(key);
        QCOMPARE(key->key(), QKeySequence(QStringLiteral("Ctrl+R")));
        QVERIFY(key->isEnabled()); // its window is built

        CommandRegistry::registerWindow(QStringLiteral("mnuNikasiStep1"), []() -> QWidget* {
            if (QWidget* open = ui::FormRegistry::find(QStringLiteral("frmNikasiStep1")))
                return open;
            auto* w = new StandIn(QStringLiteral("frmNikasiStep1"));
            ui::FormRegistry::add(w);
            return w;
        });
        QVERIFY(key->isEnabled());
        ui::TestScript script;
        QTest::keyClick(&w, Qt::Key_R, Qt::ControlModifier);
        QWidget* step1 = ui::FormRegistry::find(QStringLiteral("frmNikasiStep1"));
        QVERIFY(step1);
        QVERIFY(step1->isVisible());
        QCOMPARE(w.mdiArea->activeSubWindow() ? w.mdiArea->activeSubWindow()->widget() : nullptr, step1);
        QVERIFY(script.shown().isEmpty());

        // A shown item has its key through the menu; the window's binding steps aside.
        item->setVisible(true);
        QVERIFY(!key->isEnabled());
        item->setVisible(false);
        QVERIFY(key->isEnabled());

        // A visible item's key is untouched: Ctrl+P opens the moulding voucher.
        QVERIFY(!w.hiddenItemKey(QStringLiteral("mnuPathai"))->isEnabled());
        w.activateWindow();
        QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(ui::FormRegistry::find(QStringLiteral("frmRecordPathai")));
        CommandRegistry::registerWindow(QStringLiteral("mnuNikasiStep1"), {});
    }
    // Every window of a masters' or administrators' command, opened by name (as a look-up or
    // another window opens it, not through its menu command), refuses its own save to a clerk
    // who lacks that right, and writes nothing. The backup dialog is left out: it is offered to
    // every user at closing, and its restore checks the administrator itself.
    void everyGuardedWindowRefusesItsSave()
    {
        mdiMain w;
        CommandRegistry& reg = CommandRegistry::instance();
        QStringList forms;
        for (const mdiMain::MenuRow& r : mdiMain::menuTree()) {
            const QString form = QString::fromLatin1(r.form);
            if (!isCommandItem(r) || form.isEmpty() || forms.contains(form)
                || form == QLatin1String("frmBackupAndRestore"))
                continue;
            if (!reg.writeRightOf(form).isEmpty() && ui::FormRegistry::isRegistered(form))
                forms << form;
        }
        QVERIFY(forms.contains(QStringLiteral("frmAddCity")));
        QVERIFY(forms.size() >= 20);
        const QString file = dir->filePath(QStringLiteral("Data.mdb"));
        const auto contents = [&file] {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QStringList notRefused, written;
        for (const QString& form : forms) {
            testsupport::logInAs(QStringLiteral("Clerk"),
                { { "chkMakeEntries" }, { "chkModifyEntries" }, { "chkDeleteEntries" }, { "chkViewReports" },
                    { "chkAddModiDelMasters", false }, { "chkAdmin", false } });
            ui::TestScript script;
            QWidget* win = ui::FormRegistry::open(form);
            QVERIFY2(win, qPrintable(form));
            win->show();
            QApplication::processEvents();
            const QByteArray before = contents();
            const int shownBefore = int(script.shown().size());
            // The save button as the window has it, enabled whatever the window made of the
            // user's rights: the handler behind it must refuse on its own.
            QPointer<QPushButton> save;
            for (const char* name : { "cmdSave", "cmdOK", "cmdApply" })
                if (!save)
                    save = win->findChild<QPushButton*>(QString::fromLatin1(name));
            QVERIFY2(save, qPrintable(form));
            // A master's Save first turns to a new record, then saves it (a window that closes
            // itself has saved).
            for (int i = 0; i < 2 && save && script.shown().size() == shownBefore; ++i) {
                save->setEnabled(true);
                save->click();
                QApplication::processEvents();
            }
            QApplication::processEvents();
            bool refused = false;
            for (qsizetype i = shownBefore; i < script.shown().size(); ++i)
                refused = refused
                    || script.shown().at(i).text == QStringLiteral("Clerk is not authorized to use this option.");
            if (!refused)
                notRefused << form + QStringLiteral(" (") + script.shownTexts().mid(shownBefore).join(QLatin1Char('|'))
                        + QLatin1Char(')');
            if (contents() != before)
                written << form;
            unloadAll();
        }
        QVERIFY2(notRefused.isEmpty(), qPrintable(notRefused.join(QStringLiteral(", "))));
        QVERIFY2(written.isEmpty(), qPrintable(written.join(QStringLiteral(", "))));
    }

    // The boxes a voucher works out for itself take no typing and show their figures in red.
    void computedBoxesShownRed_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("pathai") << "frmRecordPathai"
                                << QStringList { "numTotalBriks", "numTotalTiles", "numTotalItems" };
        QTest::newRow("absents") << "frmMarkAbsents"
                                 << QStringList { "numDaysInMonth", "numPerMonthSalary", "numPerDaySalary" };
        QTest::newRow("waste") << "frmEnterWaste"
                               << QStringList { "numBrik_P_RatePerItems", "numBrik_P_Amount", "numTile_P_RatePerItems",
                                      "numTile_P_Amount", "numTotal_P_Amount" };
        QTest::newRow("purchase") << "frmPurchaseVoucher"
                                  << QStringList { "numTotalGrossAmt", "numSubTotal", "numTaxAmount", "numBillAmount" };
        QTest::newRow("orders") << "frmBookOrders" << QStringList { "numTotalQuantity", "numTotalAmount" };
    }
    void computedBoxesShownRed()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, boxes);
        mdiMain w;
        ui::TestScript script;
        QWidget* win = ui::FormRegistry::open(form);
        QVERIFY(win);
        win->show();
        QApplication::processEvents();
        for (const QString& name : boxes) {
            auto* box = win->findChild<Nedo*>(name);
            QVERIFY2(box, qPrintable(name));
            QVERIFY2(!box->isEnabled(), qPrintable(name));
            QCOMPARE(box->foreColor(), vbRed);
            auto* text = box->findChild<QLineEdit*>(QStringLiteral("txtTextBox"));
            QVERIFY(text);
            QCOMPARE(text->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::red));
        }
    }

    // The gher and firing reports are refused, as every report, to a user without the right to
    // view reports, whatever way the command is reached.
    void firingReportsNeedTheReportsRight_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::newRow("gher-wise") << "mnuGherWiseBharaiNikasi" << "frmViewGherWiseBharaiandNikasi";
        QTest::newRow("firing register") << "mnuJalaiRegister" << "frmViewJalaiRegister";
        QTest::newRow("daily consumption") << "mnuDCCBasedonJalai" << "frmViewJalaiCoalConsumptionSummary";
    }
    void firingReportsNeedTheReportsRight()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        mdiMain w;
        testsupport::logInAs(QStringLiteral("Clerk"),
            { { "chkMakeEntries" }, { "chkAddModiDelMasters" }, { "chkViewReports", false }, { "chkAdmin", false } });
        ui::TestScript script;
        QCOMPARE(CommandRegistry::instance().run(command), CommandRegistry::Result::Refused);
        QVERIFY(!ui::FormRegistry::find(form));
    }

    // The custom menu's manager saves only for a user holding the right of the command that
    // opens it, whatever road brought the window up.
    void customMenuSavesUnderItsCommandsRight()
    {
        mdiMain w;
        testsupport::logInAs(QStringLiteral("Clerk"),
            { { "chkMakeEntries" }, { "chkAddModiDelMasters" }, { "chkViewReports" }, { "chkAdmin", false } });
        const bool refused = CommandRegistry::instance().rightOf(QStringLiteral("mnuManageCustomMenu"))
            == CommandRegistry::Right::Admin;
        SaveOption(QStringLiteral("Menu_Kiln"), QStringLiteral("mnuCreateLedger"));
        ui::TestScript script;
        if (!refused)
            script.answer(vbNo); // the restart question
        QWidget* win = ui::FormRegistry::open(QStringLiteral("frmManageCustomMenu"));
        QVERIFY(win);
        auto* save = win->findChild<QPushButton*>(QStringLiteral("cmdSave"));
        QVERIFY(save);
        save->click();
        QVERIFY(!script.shown().isEmpty());
        // Saved, the row of no menu entry goes with the others and nothing ticked is written.
        QCOMPARE(
            objADO->CmnConection()
                .scalar(QStringLiteral("SELECT count(*) FROM Defs WHERE strOptionName LIKE 'Menu\\_%' ESCAPE '\\'"))
                .toInt(),
            refused ? 1 : 0);
        QCOMPARE(script.shown().last().text,
            refused ? QStringLiteral("Clerk is not authorized to use this option.")
                    : QStringLiteral("You must restart the Software to make new settings effective.\nDo you want to "
                                     "Close Tejora now?"));
        ui::FormRegistry::unload(win);
    }
};

TEJORA_TEST(tst_registry)
#include "tst_registry.moc"

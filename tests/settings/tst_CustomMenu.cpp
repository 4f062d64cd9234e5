// The custom menu: its manager, the menu built from Defs and the running of its items.
#include "SettingsEnv.h"
#include "app/AreaWindows.h"
#include "app/CustomMenu.h"
#include "app/frmManageCustomMenu.h"
#include "app/mdiMain.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Tests the custom menu along its path: entries ticked in the manager are saved as Menu_ rows in
// Defs, LoadCustomMenu turns those rows into actions, and mnuCusomMenu_Click runs an action by its
// tag. The tests share no rows, since each gets a new SettingsEnv, and they log in first wherever
// a window or a command is involved. Message boxes, inputs and popups go through a TestScript, so
// answers are queued before the click that needs them. The ten spaces here are the indent of a
// menu item in the manager's list and in its saved row.
const QString ten(10, QLatin1Char(' '));

// Finds a menu name by exact text. The row also indexes lstAvailableMenuItems, because the two
// lists run in parallel.
int rowOf(QListWidget* names, const QString& name)
{
    for (int i = 0; i < names->count(); ++i)
        if (names->item(i)->text() == name)
            return i;
    // Callers must rule this out before using the row, as item(-1) gives a null pointer.
    return -1;
}

}

class tst_CustomMenu : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsEnv> env;

private slots:
    void init() { env = std::make_unique<SettingsEnv>(); }
    // QtTest runs this after a failed test and after each data row too, so no environment is
    // carried into the next one.
    void cleanup() { env.reset(); }

    void captions_data()
    {
        // QTestData stores a plain literal as a QString, so the rows below fit these columns
        // without a conversion.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        // The access key and its three spaces are five characters, and all five go.
        QTest::newRow("access key") << "&2   Pathai"
                                    << "Pathai";
        // The indent is two runs of five spaces, and both go.
        QTest::newRow("indented") << (ten + "Bill") << "Bill";
        QTest::newRow("five joins") << "Kachi     Dhuhai"
                                    << "KachiDhuhai";
        // Seven spaces less one run of five leave two.
        QTest::newRow("seven leave two") << "A       B"
                                         << "A  B";
        QTest::newRow("letter key") << "&A   Percha"
                                    << "Percha";
        // With neither an ampersand nor a run of five spaces the text stays as it is, outer blanks
        // included.
        QTest::newRow("no ampersand kept") << " x "
                                           << " x ";
    }
    void captions()
    {
        QFETCH(QString, value);
        QFETCH(QString, caption);
        QCOMPARE(CustomMenuCaption(value), caption);
        // The prefix is in capitals here while the rows elsewhere use Menu_, so its case must not
        // matter.
        QCOMPARE(CustomMenuTag(QStringLiteral("MENU_mnuPathai")), QStringLiteral("mnuPathai_Click"));
    }

    void managerSavesAndReloads()
    {
        env->logIn(QStringLiteral("Admin"), true, true, true);
        // A row for a name the manager does not list; saving must remove it.
        env->company.setOption(QStringLiteral("Menu_mnuNotThere"), QStringLiteral("old"));
        // In SQL LIKE an underscore matches any one character, so an unescaped Menu_ pattern would
        // catch this row as well. It must survive the save.
        env->company.setOption(QStringLiteral("MenuXmnuKeep"), QStringLiteral("not a menu row"));
        ui::TestScript script;
        auto* form = ui::FormRegistry::instance<frmManageCustomMenu>();
        QListWidget* list = form->lstAvailableMenuItems;
        QCOMPARE(list->item(0)->text(), QStringLiteral("Masters"));
        const int pathai = rowOf(form->lstNames, QStringLiteral("mnuPathai"));
        const int sale = rowOf(form->lstNames, QStringLiteral("mnuSaleVoucher"));
        // Greater than zero, because -1 means not found and row 0 is the Masters heading.
        QVERIFY(pathai > 0 && sale > 0);
        QCOMPARE(list->item(pathai)->text(), ten + QStringLiteral("Pathai"));

        // A menu or a heading cannot be chosen.
        list->item(0)->setCheckState(Qt::Checked);
        QCOMPARE(script.shown().last().text,
            QStringLiteral("Menu Heading cannot be selected. Only Menu Items can be added in the Custom Menu."));
        // The tick is taken back within setCheckState itself; no event loop runs in between.
        QCOMPARE(list->item(0)->checkState(), Qt::Unchecked);
        // A submenu heading, indented by five spaces instead of ten, is refused like a top-level
        // one.
        const int stock = rowOf(form->lstNames, QStringLiteral("mnuStockKacha"));
        QCOMPARE(list->item(stock)->text(), QStringLiteral("     Raw Bricks Stock"));
        list->item(stock)->setCheckState(Qt::Checked);
        QCOMPARE(list->item(stock)->checkState(), Qt::Unchecked);

        list->item(pathai)->setCheckState(Qt::Checked);
        list->item(sale)->setCheckState(Qt::Checked);
        list->setCurrentRow(sale);
        script.answerInput(QStringLiteral("Bill"));
        // The rectangle is in viewport coordinates, so the click below goes to the viewport and
        // not to the list.
        const QRect other = list->visualItemRect(list->item(pathai));
        QTest::mouseClick(list->viewport(), Qt::RightButton, {}, other.center()); // renames the current entry
        QCOMPARE(script.inputs().last().title, QStringLiteral("Rename Sale Voucher"));
        QCOMPARE(script.inputs().last().prompt, QStringLiteral("Enter New Caption"));
        QCOMPARE(list->item(sale)->text(), ten + QStringLiteral("Bill"));
        // The entry under the pointer keeps its caption; only the current row was renamed.
        QCOMPARE(list->item(pathai)->text(), ten + QStringLiteral("Pathai"));

        // Answers the box shown on saving. After No the program must not be asked to end.
        script.answer(vbNo);
        form->cmdSave->click();
        QCOMPARE(script.shown().last().title, QStringLiteral("Saved Successfully!"));
        QVERIFY(!ProgramEndRequested());
        // The caption is saved with its indent, which is stripped only when the menu is built.
        QCOMPARE(env->option(QStringLiteral("Menu_mnuPathai")), ten + QStringLiteral("Pathai"));
        QCOMPARE(env->option(QStringLiteral("Menu_mnuSaleVoucher")), ten + QStringLiteral("Bill"));
        QVERIFY(!env->hasOption(QStringLiteral("Menu_mnuNotThere")));
        QCOMPARE(env->option(QStringLiteral("MenuXmnuKeep")), QStringLiteral("not a menu row"));

        // Refills the same form. The row numbers found earlier still hold, but the items are
        // fetched again by row.
        form->FillLists();
        QCOMPARE(list->item(pathai)->checkState(), Qt::Checked);
        QCOMPARE(list->item(sale)->checkState(), Qt::Checked);
        QCOMPARE(list->item(sale)->text(), ten + QStringLiteral("Bill"));
    }

    void menuBuiltOnceInRowOrder()
    {
        env->logIn(QStringLiteral("Admin"), true, true, true);
        env->company.setOption(QStringLiteral("Menu_mnuPathai"), QStringLiteral("&2   Pathai"));
        env->company.setOption(QStringLiteral("Menu_mnuSaleVoucher"), ten + QStringLiteral("Bill"));
        env->company.setOption(QStringLiteral("MenuXmnuQuit"), QStringLiteral("not a menu row"));
        ui::TestScript script;
        mdiMain w;
        LoadCustomMenu(w);
        QMenu* custom = w.menu(QStringLiteral("mnuMainCustom"));
        QCOMPARE(custom->title(), QStringLiteral("Custom Menu"));
        QStringList texts, tags;
        // Hidden actions are skipped, and texts and tags are gathered together so that their
        // positions match.
        for (QAction* a : custom->actions())
            if (a->isVisible())
                texts << a->text(), tags << a->data().toString();
        QCOMPARE(texts, (QStringList { QStringLiteral("Pathai"), QStringLiteral("Bill") }));
        QCOMPARE(tags, (QStringList { QStringLiteral("mnuPathai_Click"), QStringLiteral("mnuSaleVoucher_Click") }));

        env->company.setOption(QStringLiteral("Menu_mnuPurchase"), QStringLiteral("x"));
        LoadCustomMenu(w);
        // This count includes hidden actions: the row added after the first load brings no third
        // entry, and the first two are not doubled.
        QCOMPARE(custom->actions().size(), 2);
    }

    void noRowsSwitchesKeepOpenedOff()
    {
        env->logIn(QStringLiteral("Admin"), true, true, true);
        intKeepCustomMenuOpened = 1;
        mdiMain w;
        LoadCustomMenu(w);
        // The cast gives both sides one type, which QCOMPARE needs.
        QCOMPARE(intKeepCustomMenuOpened, qint16(0));
        QVERIFY(!w.menu(QStringLiteral("mnuMainCustom"))->menuAction()->isVisible());
    }

    // The raw-bricks stock procedure, run by name from a custom item: for a user who may view
    // reports its submenu pops up once the click is over; for any other user the refusal alone.
    void rawBricksStockEntry_data()
    {
        QTest::addColumn<bool>("reports");
        QTest::newRow("may view reports") << true;
        QTest::newRow("may not view reports") << false;
    }
    void rawBricksStockEntry()
    {
        QFETCH(bool, reports);
        env->logIn(QStringLiteral("Clerk"), false, false, reports);
        env->company.setOption(QStringLiteral("Menu_mnuKachaStock"), QStringLiteral("&9   Raw Bricks Stock"));
        RegisterAreaWindows(); // the submenu's reports, enabled as the program has them
        ui::TestScript script;
        mdiMain w;
        w.ApplyRights(UserRights::current());
        LoadCustomMenu(w);
        // value(0) gives null for an empty menu, so the next line fails the test instead of
        // crashing it.
        QAction* item = w.menu(QStringLiteral("mnuMainCustom"))->actions().value(0);
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("Raw Bricks Stock"));
        item->trigger();
        if (!reports) {
            QCOMPARE(
                script.shownTexts(), QStringList { QStringLiteral("Clerk is not authorized to use this option.") });
            QCOMPARE(script.shown().last().title, QStringLiteral("Information!"));
            QCOMPARE(script.shown().last().icon, vbInformation);
            // The timer may not exist at all; if it does, it must be idle, or the submenu would
            // still pop up later.
            const auto* timer1 = w.findChild<QTimer*>(QStringLiteral("Timer1"));
            QVERIFY(!timer1 || !timer1->isActive());
            QVERIFY(script.menus().isEmpty());
            return;
        }
        QVERIFY(script.menus().isEmpty()); // not within the click
        // Runs the event loop until the delayed popup arrives or the wait times out.
        QTRY_COMPARE(script.menus().size(), 1);
        QVERIFY2(script.menus().first().entries.contains(QStringLiteral("1   Location Wise Raw Stock Summary")),
            qPrintable(script.menus().first().entries.join(QLatin1Char('|'))));
        QVERIFY(script.shown().isEmpty());
    }

    void onlyRegisteredCommandsRun_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("message");
        QTest::newRow("forged name") << "deleteEverything_Click"
                                     << "Unable to run the selected command.";
        QTest::newRow("no suffix") << "mnuPathai"
                                   << "Unable to run the selected command.";
        // A heading's name with the right suffix is still no command.
        QTest::newRow("a heading") << "mnuStockKacha_Click"
                                   << "Unable to run the selected command.";
        // This command and the next are known but need rights the clerk lacks, hence the other
        // message.
        QTest::newRow("admin command") << "mnuApplyNewPathaiRates_Click"
                                       << "Clerk is not authorized to use this option.";
        QTest::newRow("masters for a clerk") << "mnuOpeningBharai_Click"
                                             << "Clerk is not authorized to use this option.";
    }
    void onlyRegisteredCommandsRun()
    {
        QFETCH(QString, tag);
        QFETCH(QString, message);
        env->logIn(QStringLiteral("Clerk"), false, false, true);
        ui::TestScript script;
        mdiMain w;
        w.ApplyRights(UserRights::current());
        QVERIFY(!mnuCusomMenu_Click(&w, tag));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().last().text, message);
    }

    void permittedCommandRuns()
    {
        env->logIn(QStringLiteral("Admin"), true, true, true);
        ui::TestScript script;
        mdiMain w;
        w.ApplyRights(UserRights::current());
        // The command goes to its window's factory; a window that does not open is reported.
        int opened = 0;
        // The factory holds a reference to the local counter, so it must be replaced before this
        // test returns.
        CommandRegistry::registerWindow(QStringLiteral("mnuPathai"), [&opened]() -> QWidget* {
            ++opened;
            return nullptr;
        });
        QVERIFY(!mnuCusomMenu_Click(&w, QStringLiteral("mnuPathai_Click")));
        CommandRegistry::registerWindow(QStringLiteral("mnuPathai"), [] { return static_cast<QWidget*>(nullptr); });
        // The message below is also the one for an unknown command; only this counter shows that
        // the factory was reached.
        QCOMPARE(opened, 1);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().last().text, QStringLiteral("Unable to run the selected command."));
    }
};

TEJORA_TEST(tst_CustomMenu)
#include "tst_CustomMenu.moc"

// The entry rights of every entry window on the shared entry frames, each opened by its menu
// command in the real main window: Save, Modify and Delete follow the user's three entry rights
// (or stay open to every user where the window keeps no rights), never the right its command
// needs; a disabled button's access key does nothing; the masters' commands refuse a user without
// the masters' right.

#include "accounts/mdlAccount.h"
#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "core/MasterEntryForm.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {

struct EntryRights {
    bool make = false;
    bool modify = false;
    bool remove = false;
};

QString rightsText(const EntryRights& r)
{
    QStringList held;
    if (r.make)
        held << QStringLiteral("make");
    if (r.modify)
        held << QStringLiteral("modify");
    if (r.remove)
        held << QStringLiteral("delete");
    return held.isEmpty() ? QStringLiteral("none") : held.join(QLatin1Char('+'));
}

// A clerk holding exactly these entry rights and the right the command needs (none, the masters'
// or the administrators').
void logInAsClerk(const EntryRights& r, CommandRegistry::Right command)
{
    using Right = CommandRegistry::Right;
    testsupport::logInAs(QStringLiteral("Clerk"),
        { { "chkMakeEntries", r.make }, { "chkModifyEntries", r.modify }, { "chkDeleteEntries", r.remove },
            { "chkAddModiDelMasters", command == Right::Masters }, { "chkViewReports", command == Right::ViewReports },
            { "chkAdmin", command == Right::Admin } });
}

// The access key of a button's caption ("&Save": S).
Qt::Key accessKey(const QPushButton* b)
{
    const QString text = b->text();
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at < 0 || at + 1 >= text.size() ? Qt::Key_unknown : Qt::Key(text.at(at + 1).toUpper().unicode());
}

// An access key presses its button and lets it go a moment later: the click has come once no
// button of the window is down.
// An Alt key that no button takes may open the main window's menu of that letter: the clerk
// closes it with Esc and Esc again.
void waitForClicks(QWidget* window)
{
    const auto down = [window] {
        const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
        return std::any_of(buttons.begin(), buttons.end(), [](const QPushButton* b) { return b->isDown(); });
    };
    QTRY_VERIFY(!down());
    testsupport::settle();
    if (QWidget* menu = QApplication::activePopupWidget()) {
        QTest::keyClick(menu, Qt::Key_Escape);
        testsupport::settle();
    }
    // Esc once more takes the focus from the menu bar back to the window.
    if (qobject_cast<QMenuBar*>(QApplication::focusWidget())) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        testsupport::settle();
    }
}

// The Masters menu's items, their sub-menus' included.
bool underMasters(const mdiMain::MenuRow& row)
{
    for (QString parent = QString::fromLatin1(row.parent); !parent.isEmpty();
         parent = QString::fromLatin1(mdiMain::menuRow(parent).parent))
        if (parent == QLatin1String("mnuMasters"))
            return true;
    return false;
}

// Masters whose buttons follow the three entry rights on every activation, as the units form's
// do; a sweep that misses one of them has lost its way into the window.
const QStringList kMastersWithEntryRights = { QStringLiteral("frmCreateUnits"), QStringLiteral("frmAddCity"),
    QStringLiteral("frmAddVillage"), QStringLiteral("frmAddPathaiLocation"), QStringLiteral("frmDefineFinishedItems"),
    QStringLiteral("frmAddStockHeads"), QStringLiteral("frmDefineFreightStructure"), QStringLiteral("frmAddMiscItems"),
    QStringLiteral("frmOpeningofNikasiStep1") };

// Windows whose Save, Modify and Delete are open to every user that reaches them: the raw-earth
// and material issue vouchers and the two vehicle masters check no entry right of their own.
const QStringList kWindowsWithoutEntryRights = { QStringLiteral("frmMitti_Master"),
    QStringLiteral("frmMaterialIssueVoucher"), QStringLiteral("frmVehicleMaster"), QStringLiteral("frmMitti_Vehicle") };

}

class tst_EntryRights : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    // One menu command per entry window, the window's form name with it.
    struct EntryCommand {
        QString command;
        QString form;
        CommandRegistry::Right right = CommandRegistry::Right::None;
        bool masters = false; // a Masters menu item
    };
    QList<EntryCommand> entryCommands;

    QByteArray companyFile() const
    {
        QFile f(dir->filePath(QStringLiteral("Data.mdb")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The window the menu item opened, as the main window shows it.
    QWidget* trigger(const QString& command)
    {
        QAction* item = main->menuItem(command);
        if (!item)
            return nullptr;
        item->trigger();
        testsupport::settle();
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2026, 4, 1), [] {
            datWorkingDate = QDate(2026, 12, 16);
            // A new general voucher offers the type used last: the print buttons of the rights,
            // not the type's, on opening.
            objADO->CmnConection().execute(QStringLiteral(
                "INSERT INTO Defs (strOptionName, strValue) VALUES ('VoucherType', 'Payment^12632319')"));
            CreateBuffers(QStringLiteral("All")); // as the company's opening does
        }));
        script = std::make_unique<ui::TestScript>();
        // Each window that a menu item opens, once, by the first item that opens it.
        QStringList seen;
        for (const mdiMain::MenuRow& r : mdiMain::menuTree()) {
            const QString form = QString::fromLatin1(r.form);
            // Entry windows are work-area windows (the hourglass kinds); the others are dialogs.
            if (r.kind != 'I' || form.isEmpty() || seen.contains(form) || !QByteArray("APL").contains(r.command))
                continue;
            seen << form;
            const QString command = QString::fromLatin1(r.name);
            if (qobject_cast<MasterEntryForm*>(trigger(command)))
                entryCommands.append({ command, form, CommandRegistry::instance().rightOf(command), underMasters(r) });
            testsupport::closeOpenedWindows(main);
        }
        QVERIFY(script->shownTexts().isEmpty());
        // A window of its own among them (a dialog) took the activation away: the clerk is back
        // in the main window.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.data()));
        std::stable_sort(entryCommands.begin(), entryCommands.end(),
            [](const EntryCommand& a, const EntryCommand& b) { return int(a.right) < int(b.right); });
    }

    void cleanupTestCase()
    {
        script.reset();
        testsupport::closeMainWindowAndCompany(main, dir);
    }

    void cleanup()
    {
        testsupport::closeOpenedWindows(main);
        script->clearRecords();
    }

    // A masters' command refuses a clerk without the masters' right, whatever his entry rights.
    void mastersCommandsNeedTheMastersRight()
    {
        int masters = 0;
        for (const EntryCommand& e : std::as_const(entryCommands)) {
            if (!e.masters)
                continue;
            ++masters;
            logInAsClerk({ true, true, true }, CommandRegistry::Right::None);
            script->clearRecords();
            QWidget* opened = trigger(e.command);
            QVERIFY2(!opened || opened->objectName() != e.form, qPrintable(e.command));
            QCOMPARE(
                script->shownTexts(), QStringList { QStringLiteral("Clerk is not authorized to use this option.") });
        }
        QVERIFY(masters >= int(kMastersWithEntryRights.size()));
    }

    // Every entry window on the frames, opened by its command for a clerk holding each
    // combination of the three entry rights (and the masters' right): each button follows its
    // own right, or is open to every user where the window keeps no rights; the general
    // voucher's Preview and Print follow "make or modify" and Renumber all three, whatever type
    // the new voucher offers. The access key of a disabled button does nothing.
    void buttonsFollowTheEntryRights_data()
    {
        QTest::addColumn<bool>("make");
        QTest::addColumn<bool>("modify");
        QTest::addColumn<bool>("remove");
        for (int bits = 0; bits < 8; ++bits) {
            const EntryRights r { bool(bits & 1), bool(bits & 2), bool(bits & 4) };
            QTest::newRow(qPrintable(rightsText(r))) << r.make << r.modify << r.remove;
        }
    }

    void buttonsFollowTheEntryRights()
    {
        QFETCH(bool, make);
        QFETCH(bool, modify);
        QFETCH(bool, remove);
        const EntryRights rights { make, modify, remove };
        QStringList wrong, keyActed, covered;
        std::optional<CommandRegistry::Right> loggedIn;
        for (const EntryCommand& e : std::as_const(entryCommands)) {
            if (loggedIn != e.right) {
                // Another clerk: the main window shows him his menus.
                logInAsClerk(rights, e.right);
                main->MDIForm_Activate();
                testsupport::settle();
                loggedIn = e.right;
            }
            auto* form = qobject_cast<MasterEntryForm*>(trigger(e.command));
            QVERIFY2(form && form->objectName() == e.form, qPrintable(e.command));
            QVERIFY2(
                QApplication::focusWidget() && form->isAncestorOf(QApplication::focusWidget()), qPrintable(e.command));
            const bool keepsRights = form->config().checkRights && form->config().saveRight.isEmpty();
            if (keepsRights)
                covered << e.form;
            QList<QPair<const char*, bool>> expected = { { "cmdSave", !keepsRights || make },
                { "cmdModify", !keepsRights || modify }, { "cmdDelete", !keepsRights || remove } };
            if (e.form == QLatin1String("frmAc_Voucher"))
                expected += { { "cmdPreview", make || modify }, { "cmdPrintReceipt", make || modify },
                    { "cmdRenumber", make && modify && remove } };
            for (const auto& [name, enabled] : std::as_const(expected)) {
                auto* button = form->findChild<QPushButton*>(QString::fromLatin1(name));
                QVERIFY2(button, name);
                if (button->isEnabled() != enabled)
                    wrong << QStringLiteral("%1 %2 %3")
                                 .arg(e.form, QLatin1String(name),
                                     button->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
            }
            // The clerk's access keys of the disabled record buttons, where the focus is: nothing
            // is written or refused, and the form stays in its mode.
            const QByteArray before = companyFile();
            const QStringList captions = { form->cmdSave->text(), form->cmdModify->text() };
            script->clearRecords();
            for (QPushButton* button : { form->cmdSave, form->cmdModify, form->cmdDelete }) {
                if (button->isEnabled() || !form->isVisible())
                    continue;
                QWidget* focus = QApplication::focusWidget();
                QVERIFY2(focus, qPrintable(e.form));
                QTest::keyClick(focus, accessKey(button), Qt::AltModifier);
                waitForClicks(form);
            }
            const QString shown = script->shownTexts().join(QLatin1Char('|'));
            if (companyFile() != before || !form->isVisible() || shown.contains(QLatin1String("authorized"))
                || shown.contains(QLatin1String("Saved")) || shown.contains(QLatin1String("Search the record"))
                || captions != QStringList { form->cmdSave->text(), form->cmdModify->text() })
                keyActed << e.form + QStringLiteral(" (") + shown + QLatin1Char(')');
            testsupport::closeOpenedWindows(main);
        }
        QVERIFY2(
            wrong.isEmpty(), qPrintable(rightsText(rights) + QStringLiteral(": ") + wrong.join(QStringLiteral(", "))));
        QVERIFY2(keyActed.isEmpty(), qPrintable(keyActed.join(QStringLiteral(", "))));
        for (const QString& master : kMastersWithEntryRights)
            QVERIFY2(covered.contains(master), qPrintable(master));
        for (const QString& form : kWindowsWithoutEntryRights) {
            QVERIFY2(std::any_of(entryCommands.cbegin(), entryCommands.cend(),
                         [&form](const EntryCommand& e) { return e.form == form; }),
                qPrintable(form));
            QVERIFY2(!covered.contains(form), qPrintable(form));
        }
        // The vouchers of the other menus are swept too.
        for (const char* voucher : { "frmRecordPathai", "frmSaleVoucher", "frmReceiptVoucher", "frmPurchaseVoucher",
                 "frmAc_Voucher", "frmBookOrders" })
            QVERIFY2(covered.contains(QLatin1String(voucher)), voucher);
    }

    // A clerk who may only make entries, in the date box of a voucher and of a master: the
    // access key of the disabled Modify or Delete types nothing into the box, whose date stays as
    // it was; the main menu whose caption begins with that letter opens, as the menu bar's own
    // keys do (Alt+M: Masters, where the clerk holds the masters' right; no menu begins with D),
    // and nothing else happens.
    void altKeyOfADisabledButtonTypesNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("moulding voucher, Alt+M, no masters' right") << "mnuPathai" << int(Qt::Key_M) << "-";
        QTest::newRow("moulding voucher, Alt+D") << "mnuPathai" << int(Qt::Key_D) << "-";
        QTest::newRow("opening master, Alt+M") << "mnuOpeningOfNikasiStep1" << int(Qt::Key_M) << "mnuMasters";
        QTest::newRow("opening master, Alt+D") << "mnuOpeningOfNikasiStep1" << int(Qt::Key_D) << "-";
    }

    void altKeyOfADisabledButtonTypesNothing()
    {
        QFETCH(QString, command);
        QFETCH(int, key);
        QFETCH(QString, menu);
        logInAsClerk({ true, false, false }, CommandRegistry::instance().rightOf(command));
        main->MDIForm_Activate();
        testsupport::settle();
        auto* form = qobject_cast<MasterEntryForm*>(trigger(command));
        QVERIFY(form);
        QPushButton* button = key == Qt::Key_M ? form->cmdModify : form->cmdDelete;
        QCOMPARE(accessKey(button), Qt::Key(key));
        QVERIFY(!button->isEnabled());
        // The clerk tabs into the date box, which selects its date.
        auto* date = form->findChild<Nedo*>(QStringLiteral("datDate"));
        QVERIFY(date && date->isVisible());
        date->setFocus(Qt::TabFocusReason);
        testsupport::settle();
        QLineEdit* box = testsupport::boxOf(date);
        QCOMPARE(QApplication::focusWidget(), box);
        const QString dated = box->text();
        QVERIFY(!dated.isEmpty());
        QTest::keyClick(box, Qt::Key(key), Qt::AltModifier);
        QVERIFY(testsupport::waitForClicks()); // an access key presses its button as an animated click
        testsupport::settle();
        QMenu* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const QString shown = open ? open->objectName() : QStringLiteral("-");
        waitForClicks(form);
        QCOMPARE(box->text(), dated);
        QCOMPARE(shown, menu);
        QCOMPARE(script->shownTexts(), QStringList());
        QVERIFY(form->isVisible());
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Modify"));
    }

    // The clerk's own road on the units form: the access keys of Save, Modify and Delete write
    // only what his rights allow.
    void unitsFormWritesOnlyWhatTheRightsAllow_data()
    {
        QTest::addColumn<bool>("make");
        QTest::addColumn<bool>("modify");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("storedAfterSave");
        QTest::addColumn<QString>("storedAfterDelete");
        // Stored before: Box, Dozen. "Kg" typed and saved; the first unit (Box) shown and deleted.
        QTest::newRow("modify only") << false << true << false << "Box,Dozen"
                                     << "Box,Dozen";
        QTest::newRow("make and delete") << true << false << true << "Box,Dozen,Kg"
                                         << "Dozen,Kg";
        QTest::newRow("all three") << true << true << true << "Box,Dozen,Kg"
                                   << "Dozen,Kg";
    }

    void unitsFormWritesOnlyWhatTheRightsAllow()
    {
        QFETCH(bool, make);
        QFETCH(bool, modify);
        QFETCH(bool, remove);
        QFETCH(QString, storedAfterSave);
        QFETCH(QString, storedAfterDelete);
        db::Connection& db = objADO->CmnConection();
        db.execute(QStringLiteral("DELETE FROM UoM"));
        db.execute(QStringLiteral("INSERT INTO UoM (strUoM, strOtherInformation) VALUES ('Box', ''), ('Dozen', '')"));
        const auto stored = [&db] {
            return db
                .scalar(QStringLiteral("SELECT group_concat(strUoM) FROM (SELECT strUoM FROM UoM ORDER BY strUoM)"))
                .toString();
        };
        logInAsClerk({ make, modify, remove }, CommandRegistry::Right::Masters);
        auto* form = qobject_cast<MasterEntryForm*>(trigger(QStringLiteral("mnuDefineUnits")));
        QVERIFY(form);
        const auto press = [form](const QString& keys, Qt::Key k, Qt::KeyboardModifiers mods) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            if (!keys.isEmpty())
                QTest::keyClicks(focus, keys);
            QTest::keyClick(QApplication::focusWidget(), k, mods);
            waitForClicks(form);
        };
        // A new unit typed into the key box, where the form puts the focus, and Alt+S.
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->parentWidget() == form->keyBox());
        press(QStringLiteral("Kg"), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(stored(), storedAfterSave);
        // The first unit shown (Alt+F), then Alt+M: modify mode only with the right.
        press({}, Qt::Key_F, Qt::AltModifier);
        QVERIFY(form->recordShown());
        QCOMPARE(form->keyValue(), QStringLiteral("Box"));
        press({}, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(form->cmdModify->text(), modify ? QStringLiteral("&Save") : QStringLiteral("&Modify"));
        // Alt+D: the question, and the unit gone, only with the right.
        script->clearRecords();
        if (remove)
            script->answer(vbYes);
        press({}, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(script->shownTexts().contains(QStringLiteral("Do you want to delete this record?")), remove);
        QVERIFY(!script->shownTexts().join(QLatin1Char('|')).contains(QLatin1String("authorized")));
        QCOMPARE(stored(), storedAfterDelete);
    }
};

TEJORA_TEST(tst_EntryRights)

#include "tst_entryRights.moc"

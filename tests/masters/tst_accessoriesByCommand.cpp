// The accessory master as a clerk opens it, by its Masters command in the real main window: a
// save the database refuses leaves the typed accessory, the "Saving..." notice and the save lock
// standing until the clerk clicks the notice, which frees the lock and clears the form. Its checks
// as the clerk meets them: an apostrophe, a name already there, Find by the first letters.

#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "core/SaveLock.h"
#include "core/clsADO.h"
#include "masters/frmAddMiscItems.h"
#include "platform/db/Connection.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

class tst_AccessoriesByCommand : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    static QString lock()
    {
        return objADO->CmnConection()
            .scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'IN_SESSION_frmAddMiscItems'"))
            .toString();
    }
    static int stored()
    {
        return objADO->CmnConection().scalar(QStringLiteral("SELECT count(*) FROM AccessoryMaster")).toInt();
    }
    // Name, quantity and remark typed where the form puts the focus, each left with Enter.
    static void typeAccessory()
    {
        QCOMPARE(clerksteps::focusName(), QStringLiteral("strAccessoryName"));
        for (const char* text : { "Sancha", "25", "Wooden" }) {
            clerksteps::type(QLatin1String(text));
            clerksteps::key(Qt::Key_Return);
        }
    }

    frmAddMiscItems* openByCommand()
    {
        QAction* item = main->menuItem(QStringLiteral("mnuAddMiscItems"));
        if (!item)
            return nullptr;
        item->trigger();
        testsupport::settle();
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? qobject_cast<frmAddMiscItems*>(sub->widget()) : nullptr;
    }
    void closeOpenWindows()
    {
        main->mdiArea->closeAllSubWindows();
        testsupport::settle();
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2024, 4, 1), [] {
            testsupport::logInAs(QStringLiteral("Clerk"), { { "chkAddModiDelMasters" }, { "chkMakeEntries" } });
        }));
        script = std::make_unique<ui::TestScript>();
        SaveLock::setRetryPauseMs(0);
    }
    void cleanupTestCase()
    {
        SaveLock::setRetryPauseMs(2);
        script.reset();
        testsupport::closeMainWindowAndCompany(main, dir);
    }

    void refusedSaveKeepsTheNoticeAndTheLockUntilClicked()
    {
        db::Connection& cn = objADO->CmnConection();
        cn.execute(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON AccessoryMaster BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        QAction* item = main->menuItem(QStringLiteral("mnuAddMiscItems"));
        QVERIFY(item);
        item->trigger();
        testsupport::settle();
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        QVERIFY(sub);
        auto* form = qobject_cast<frmAddMiscItems*>(sub->widget());
        QVERIFY(form);
        typeAccessory();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        testsupport::settle();

        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QVERIFY(script->shown().at(0).text.startsWith(QStringLiteral("Message Code ")));
        QCOMPARE(stored(), 0);
        QCOMPARE(form->strAccessoryName->text(), QStringLiteral("Sancha"));
        QVERIFY(form->cmdMessage->isVisible());
        QCOMPARE(form->cmdMessage->text(), QStringLiteral("Saving..."));
        QCOMPARE(lock(), QStringLiteral("Yes"));
        {
            // Held for every station meanwhile: another one's take fails.
            db::Connection other;
            other.open(objADO->DBPath + QStringLiteral("Data.mdb"));
            SaveLock theirs(QStringLiteral("frmAddMiscItems"), &other);
            QVERIFY(!theirs.tryTake());
        }
        QCOMPARE(lock(), QStringLiteral("Yes"));

        // The clerk clicks the notice: the lock is free and the form empty for the next entry.
        QTest::mouseClick(form->cmdMessage, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(lock(), QStringLiteral("No"));
        QVERIFY(!form->cmdMessage->isVisible());
        QCOMPARE(form->strAccessoryName->text(), QString());

        cn.execute(QStringLiteral("DROP TRIGGER refuse"));
        script->clearRecords();
        typeAccessory();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        testsupport::settle();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(stored(), 1);
        QCOMPARE(lock(), QStringLiteral("No"));
        QVERIFY(!form->cmdMessage->isVisible());
    }

    // After the test above "Sancha" is stored. The clerk holds no right to modify or delete.
    void checksAndFindAsTheClerkMeetsThem_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus"); // the apostrophe leaves it on Save, pressed
        QTest::newRow("apostrophe") << "Ram's Sancha"
                                    << " ' is not allowed in Item Name (Pathai Accessory)."
                                    << "cmdSave";
        QTest::newRow("name already there") << "sancha"
                                            << "Duplicate Item Name (Pathai Accessory)."
                                            << "strAccessoryName";
    }
    void checksAndFindAsTheClerkMeetsThem()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        script->clearRecords();
        closeOpenWindows();
        frmAddMiscItems* form = openByCommand();
        QVERIFY(form);
        QVERIFY(form->cmdSave->isEnabled());
        QVERIFY(!form->cmdModify->isEnabled());
        QVERIFY(!form->cmdDelete->isEnabled());
        QCOMPARE(clerksteps::focusName(), QStringLiteral("strAccessoryName"));
        clerksteps::type(typed);
        clerksteps::key(Qt::Key_Return);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(script->shownTexts(), QStringList { message });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QCOMPARE(clerksteps::focusName(), focus);
        QCOMPARE(stored(), 1);
        QCOMPARE(lock(), QStringLiteral("No"));
        QVERIFY(!form->cmdMessage->isVisible());

        script->clearRecords();
        script->answerInput(QStringLiteral("san"));
        clerksteps::key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script->inputs().at(0).prompt, QStringLiteral("Enter Item Name (Pathai Accessory)"));
        QCOMPARE(script->inputs().at(0).title, QStringLiteral("Find Item Name (Pathai Accessory)"));
        QCOMPARE(form->strAccessoryName->text(), QStringLiteral("Sancha"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        script->answerInput(QStringLiteral("Tokri"));
        clerksteps::key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script->shownTexts(), QStringList { "Item Name (Pathai Accessory) Tokri not found." });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Find Item Name (Pathai Accessory)"));
        form->parentWidget()->close();
        testsupport::settle();
    }

    // The command chosen again while the window is open brings it forward with the focus where
    // the clerk left it, so the typing goes on in that box.
    void commandAgainKeepsTheFocusWhereItWas()
    {
        closeOpenWindows();
        frmAddMiscItems* form = openByCommand();
        QVERIFY(form);
        QCOMPARE(clerksteps::focusName(), QStringLiteral("strAccessoryName"));
        clerksteps::type(QStringLiteral("Tok"));
        QCOMPARE(openByCommand(), form);
        QCOMPARE(clerksteps::focusName(), QStringLiteral("strAccessoryName"));
        closeOpenWindows();
    }
};

TEJORA_TEST(tst_AccessoriesByCommand)
#include "tst_accessoriesByCommand.moc"

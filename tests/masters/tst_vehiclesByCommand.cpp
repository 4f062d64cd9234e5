// The vehicle master as a clerk opens it, by "Add Vechicle" in the real main window, as a user
// holding the masters' right alone: the hire details, the hour rate and the rates show with the
// hired tick; a hired vehicle is saved without its ledger; "Self" is changed and deleted like any
// other vehicle.

#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "core/DetailGrid.h"
#include "core/SaveLock.h"
#include "core/clsADO.h"
#include "masters/frmVehicleMaster.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

class tst_VehiclesByCommand : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    static QVariant stored(const QString& sql) { return objADO->CmnConection().scalar(sql); }
    frmVehicleMaster* openByCommand()
    {
        QAction* item = main->menuItem(QStringLiteral("mnuAddVechicle"));
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        testsupport::settle();
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? qobject_cast<frmVehicleMaster*>(sub->widget()) : nullptr;
    }
    // Enter from box to box until the named control holds the focus.
    static bool enterUntil(const QString& name)
    {
        for (int i = 0; i < 15 && clerksteps::focusName() != name; ++i)
            clerksteps::key(Qt::Key_Return);
        return clerksteps::focusName() == name;
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2024, 4, 1),
            [] { testsupport::logInAs(QStringLiteral("Clerk"), { { "chkAddModiDelMasters" } }); }));
        script = std::make_unique<ui::TestScript>();
        SaveLock::setRetryPauseMs(0);
    }
    void cleanupTestCase()
    {
        SaveLock::setRetryPauseMs(2);
        script.reset();
        testsupport::closeMainWindowAndCompany(main, dir);
    }
    void init() { script->clearRecords(); }

    void hireDetailsShowWithTheHiredTick()
    {
        frmVehicleMaster* f = openByCommand();
        QVERIFY(f);
        QCOMPARE(clerksteps::focusName(), QStringLiteral("strVehicleNo"));
        QVERIFY(f->cmdSave->isEnabled()); // no entry right asked
        QVERIFY(!f->FrameHire->isVisible());
        QVERIFY(!f->numHourRate->isVisible());
        QVERIFY(!f->rates->grid()->isVisible());

        clerksteps::type(QStringLiteral("HR 26 A 1"));
        QVERIFY(enterUntil(QStringLiteral("chkThisVehicleisHired")));
        clerksteps::key(Qt::Key_Space);
        QVERIFY(f->chkThisVehicleisHired->isChecked());
        QVERIFY(f->FrameHire->isVisible());
        QVERIFY(f->numHourRate->isVisible());
        QVERIFY(f->numHourRate->parentWidget() == f->FrameHire);
        QVERIFY(f->rates->grid()->isVisible());
        QVERIFY(f->FrameHire->isAncestorOf(f->rates->grid()));
        clerksteps::key(Qt::Key_Return);
        QCOMPARE(clerksteps::focusName(), QStringLiteral("strHiredVehicleLedger"));

        // No ledger named: the vehicle is saved all the same.
        QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        testsupport::settle();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(stored(QStringLiteral("SELECT chkThisVehicleisHired FROM VehicleMaster WHERE strVehicleNo = "
                                       "'HR 26 A 1'"))
                     .toInt(),
            -1);
        QVERIFY(!f->FrameHire->isVisible()); // cleared for the next vehicle
        f->parentWidget()->close();
        testsupport::settle();
    }

    // "Self", the row company opening adds, is shown, changed and deleted as any other vehicle.
    void selfChangedAndDeletedLikeAnyVehicle()
    {
        objADO->CmnConection().execute(
            QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strType) VALUES ('Self', 'Other')"));
        frmVehicleMaster* f = openByCommand();
        QVERIFY(f);
        script->answerInput(QStringLiteral("Self"));
        clerksteps::key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(f->strVehicleNo->text(), QStringLiteral("Self"));
        QVERIFY(f->cmdModify->isEnabled());
        QVERIFY(f->cmdDelete->isEnabled());
        QVERIFY(f->cmdSave->isEnabled());

        QTest::mouseClick(f->cmdModify, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(clerksteps::focusName(), QStringLiteral("strVehicleNo"));
        QVERIFY(enterUntil(QStringLiteral("strRemarks")));
        clerksteps::type(QStringLiteral("Own Deliveries")); // typed in proper case
        QTest::mouseClick(f->cmdModify, Qt::LeftButton);
        testsupport::settle();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(stored(QStringLiteral("SELECT strRemarks FROM VehicleMaster WHERE strVehicleNo = 'Self'")).toString(),
            QStringLiteral("Own Deliveries")); // typed in proper case

        script->answerInput(QStringLiteral("Self"));
        clerksteps::key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(f->strVehicleNo->text(), QStringLiteral("Self"));
        script->answer(vbYes);
        QTest::mouseClick(f->cmdDelete, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to delete this record?" });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm"));
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM VehicleMaster WHERE strVehicleNo = 'Self'")).toInt(), 0);
        f->parentWidget()->close();
        testsupport::settle();
    }
};

TEJORA_TEST(tst_VehiclesByCommand)
#include "tst_vehiclesByCommand.moc"

// The vehicle master, the freight slabs and the lease agreements as a clerk opens them, by their
// commands in the real main window. The vehicle master, as a user holding the masters' right
// alone: the hire details, the hour rate and the rates show with the hired tick; a hired vehicle
// is saved without its ledger; "Self" is changed and deleted like any other vehicle. The freight
// slabs: typed by keys, shown with separators, stored without, found by either; the buttons by the
// entry rights. The lease agreements: typed by Enter from box to box, the end date proposed from
// the start and the duration, the dates kept for the next agreement.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "core/DetailGrid.h"
#include "core/SaveLock.h"
#include "core/clsADO.h"
#include "masters/frmAddLeaseAgreements.h"
#include "masters/frmDefineFreightStructure.h"
#include "masters/frmMitti_Vehicle.h"
#include "masters/frmVehicleMaster.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

class tst_TransportAndLeaseByCommand : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    static QVariant stored(const QString& sql) { return objADO->CmnConection().scalar(sql); }
    template <class Form = frmVehicleMaster> Form* openByCommand(const char* command = "mnuAddVechicle")
    {
        QAction* item = main->menuItem(QLatin1String(command));
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        testsupport::settle();
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? qobject_cast<Form*>(sub->widget()) : nullptr;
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

    // A rate line left without its loading rate is not dropped without a word: the save asks, and
    // a Yes saves the complete line alone.
    void partlyTypedRateLineAsked()
    {
        objADO->CmnConection().execute(
            QStringLiteral("INSERT INTO Mitti_Location (strLocationName) VALUES ('Canal'), ('Pond')"));
        frmVehicleMaster* f = openByCommand();
        QVERIFY(f);
        clerksteps::type(QStringLiteral("HR 26 B 2"));
        QVERIFY(enterUntil(QStringLiteral("chkThisVehicleisHired")));
        clerksteps::key(Qt::Key_Space);
        QVERIFY(enterUntil(QStringLiteral("fGrid_DSFOE")));
        clerksteps::key(Qt::Key_Return);
        QCOMPARE(clerksteps::focusName(), QStringLiteral("strMittiLocationName_DSFOE"));
        for (const char* text : { "Canal", "12.5", "7", "Pond", "3" }) {
            clerksteps::type(QLatin1String(text));
            clerksteps::key(Qt::Key_Return);
        }
        script->answer(vbYes);
        QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(script->shownTexts(),
            QStringList { "Row 2 is incomplete (Loading Rate is empty) and will not be saved. Save the other rows?" });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm"));
        QCOMPARE(stored(QStringLiteral("SELECT group_concat(strLocationName || '|' || numCarrierRate || '|' || "
                                       "numLoadingRate) FROM Mitti_Charges_Details WHERE strVehicleNo = 'HR 26 B 2'"))
                     .toString(),
            QStringLiteral("Canal|12.5|7.0"));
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

    // The raw-material vehicle master (its menu item hidden, its command run as the item would),
    // by the same clerk without entry rights: no complete rate line refuses the vehicle first,
    // then the owner is asked for.
    void rawMaterialVehicleRefusals()
    {
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuMitti_Vehicle")), CommandRegistry::Result::Ran);
        testsupport::settle();
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        auto* f = sub ? qobject_cast<frmMitti_Vehicle*>(sub->widget()) : nullptr;
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Raw Material Vehicle"));
        QVERIFY(f->cmdSave->isEnabled());
        QCOMPARE(clerksteps::focusName(), QStringLiteral("strVehicleNo"));
        clerksteps::type(QStringLiteral("HR 55 M 1"));
        clerksteps::key(Qt::Key_Return);
        QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(script->shownTexts(), QStringList { "Incomplete Details." });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QCOMPARE(clerksteps::focusName(), QStringLiteral("fGrid_DSFOE"));
        script->clearRecords();
        clerksteps::key(Qt::Key_Return);
        for (const char* text : { "Canal", "5", "2" }) {
            clerksteps::type(QLatin1String(text));
            clerksteps::key(Qt::Key_Return);
        }
        QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(script->shownTexts(), QStringList { "Enter Owner Name" });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QCOMPARE(clerksteps::focusName(), QStringLiteral("strOwnerName"));
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM Mitti_Vehicle")).toInt(), 0);
        sub->close();
        testsupport::settle();
    }

    // Rights as the clerk holds them: a new slab may be saved, a shown one neither changed nor
    // deleted.
    void freightSlabByKeys()
    {
        objADO->CmnConection().execute(QStringLiteral(
            "INSERT INTO FreightStructureDetails (numTo, numFreight, numFreightRatePerThousand) VALUES (50, 300, 0)"));
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkAddModiDelMasters" }, { "chkMakeEntries" } });
        auto* f = openByCommand<frmDefineFreightStructure>("mnuDefineFreight");
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Define Freight Structure"));
        QVERIFY(f->cmdSave->isEnabled());
        QVERIFY(!f->cmdModify->isEnabled());
        QVERIFY(!f->cmdDelete->isEnabled());
        QCOMPARE(clerksteps::focusName(), QStringLiteral("numTo"));

        QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(script->shownTexts(), QStringList { "Enter Upto (KM)" });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QCOMPARE(clerksteps::focusName(), QStringLiteral("numTo"));
        script->clearRecords();

        clerksteps::type(QStringLiteral("1200"));
        clerksteps::key(Qt::Key_Return);
        QCOMPARE(f->numTo->GetFormattedText(), QStringLiteral("1,200"));
        QCOMPARE(clerksteps::focusName(), QStringLiteral("numFreight"));
        clerksteps::type(QStringLiteral("500"));
        clerksteps::key(Qt::Key_Return);
        QCOMPARE(clerksteps::focusName(), QStringLiteral("cmdSave"));
        QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        testsupport::settle();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(stored(QStringLiteral("SELECT numFreight || '|' || CAST(numFreightRatePerThousand AS INTEGER) FROM "
                                       "FreightStructureDetails WHERE numTo = 1200"))
                     .toString(),
            QStringLiteral("500|0"));
        // The grid in the list's order: the slab just added last, its figures as stored.
        QCOMPARE(f->fGrid->rows(), 3);
        QCOMPARE(f->fGrid->textMatrix(2, 0), QStringLiteral("1200"));
        QCOMPARE(f->fGrid->textMatrix(2, 1), QStringLiteral("500"));
        QVERIFY(f->numTo->text().isEmpty()); // cleared for the next slab

        script->answerInput(QStringLiteral("1,200"));
        clerksteps::key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script->inputs().size(), 1);
        QCOMPARE(script->inputs().at(0).prompt, QStringLiteral("Enter Upto (KM)"));
        QCOMPARE(script->inputs().at(0).title, QStringLiteral("Find Upto (KM)"));
        QCOMPARE(f->numTo->GetFormattedText(), QStringLiteral("1,200"));
        QCOMPARE(f->numFreight->text(), QStringLiteral("500"));
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&New"));
        QVERIFY(!f->cmdModify->isEnabled());

        script->answerInput(QStringLiteral("75"));
        clerksteps::key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script->shownTexts(), QStringList { "Upto (KM) 75 not found." });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Find Upto (KM)"));
        QCOMPARE(f->numTo->GetFormattedText(), QStringLiteral("1,200"));
        f->parentWidget()->close();
        testsupport::settle();
    }

    // A lease from 01-04-2024 for 3 years ends on 01-04-2027 (twelve months a year, no day taken
    // off). The water charges open with none chosen, so the save asks for them first.
    void leaseTypedByEnter()
    {
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkAddModiDelMasters" }, { "chkMakeEntries" } });
        auto* f = openByCommand<frmAddLeaseAgreements>("mnuAddAgreements");
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Add Lease Agreements"));
        QCOMPARE(f->numVoucherNo->text(), QStringLiteral("1"));
        QCOMPARE(f->strWaterCharges->currentText(), QString());
        QCOMPARE(clerksteps::focusName(), QStringLiteral("datEntryDate"));
        const QList<std::pair<const char*, const char*>> boxes { { "datEntryDate", "01-04-2024" },
            { "strLocation", "canal road" }, { "strLocationShortName", "cr" }, { "strOwnerName", "ram lal" },
            { "strOwnerAddress", "bhatta village" }, { "strLeaseConditions", "" }, { "strKhasraNumber", "12/4" },
            { "strLandArea", "2 acre" }, { "strPromisedDepth", "3 feet" }, { "datLeaseStartDate", "01-04-2024" },
            { "numLeaseDuration", "3" } };
        for (const auto& [box, text] : boxes) {
            QCOMPARE(clerksteps::focusName(), QLatin1String(box));
            clerksteps::type(QLatin1String(text));
            if (QLatin1String(box) == QLatin1String("numLeaseDuration"))
                QCOMPARE(f->lblDuration->text(), QStringLiteral("(For 3 Years)"));
            clerksteps::key(Qt::Key_Return);
        }
        QCOMPARE(clerksteps::focusName(), QStringLiteral("datLeaseEndDate"));
        QCOMPARE(f->datLeaseEndDate->text(), QStringLiteral("01-04-2027"));
        clerksteps::key(Qt::Key_Return);
        clerksteps::type(QStringLiteral("50000"));
        clerksteps::key(Qt::Key_Return);
        QCOMPARE(clerksteps::focusName(), QStringLiteral("strWaterCharges"));

        QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(script->shownTexts(), QStringList { "Enter Water Charges" });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QCOMPARE(clerksteps::focusName(), QStringLiteral("strWaterCharges"));
        script->clearRecords();
        clerksteps::key(Qt::Key_Down);
        QCOMPARE(f->strWaterCharges->currentText(), QStringLiteral("Not Applicable"));
        QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        testsupport::settle();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(
            stored(QStringLiteral("SELECT strLocation || '|' || strLocationShortName || '|' || "
                                  "strftime('%d-%m-%Y', datLeaseEndDate) || '|' || numLeaseDuration || '|' || "
                                  "numTotalLeaseAmount || '|' || strWaterCharges FROM Lease WHERE numVoucherNo = 1"))
                .toString(),
            QStringLiteral("Canal Road|Cr|01-04-2027|3.0|50000.0|Not Applicable"));
        // Ready for the next agreement: the next number, the dates and the water charges kept.
        QCOMPARE(f->numVoucherNo->text(), QStringLiteral("2"));
        QCOMPARE(f->datEntryDate->text(), QStringLiteral("01-04-2024"));
        QCOMPARE(f->datLeaseEndDate->text(), QStringLiteral("01-04-2027"));
        QCOMPARE(f->strWaterCharges->currentText(), QStringLiteral("Not Applicable"));
        QVERIFY(f->strLocation->text().isEmpty());
        QVERIFY(f->lblDuration->text().isEmpty());
        f->parentWidget()->close();
        testsupport::settle();
    }
};

TEJORA_TEST(tst_TransportAndLeaseByCommand)
#include "tst_transportAndLeaseByCommand.moc"

// The raw-earth transport voucher: the location's vehicles and their charges copied into the
// loads, a challan that is no number refused, a changed location asked about, activation
// keeping the lines, and incomplete loads.
#include "tests/production/ProductionFixture.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/SaveLock.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "purchases/frmMitti_Master.h"
#include "tests/support/FormDriving.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::boxOf;
using testsupport::putRows;
using testsupport::showActive;
using testsupport::startGrid;
using testsupport::typeInto;

namespace {

// One complete load in grid order, without a serial number: column 0 is the carrying vehicle, 2
// the time, 4 the challan, 5 the unloading ground, 6 the loading vehicle, 7 the remarks, and 8 and
// 9 the carrying and loading charges. The 450 and 120 match the rates that init stores for Khet A,
// so keep the two in step.
const QStringList kLoad { "PB 01", "Clay", "10 Am", "300", "57", "Ground 1", "JCB 7", "NA", "450", "120" };

}

// Checks the transport voucher by filling its form, saving, and reading back both the grid and the
// tables. The location comes first in each test, because it decides which vehicles the grid offers
// and what they charge. Loads are then typed cell by cell where the filling of charges matters, or
// put in whole from kLoad where only the save or the location counts. The script records messages
// and answers questions, so an unexpected message fails the test with its text.
class tst_frmMitti_Master : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    std::unique_ptr<ui::TestScript> script;
    // Created by open and deleted in cleanup, which also sets it back to null for the next test.
    frmMitti_Master* form = nullptr;

    void open()
    {
        form = new frmMitti_Master();
        QVERIFY(showActive(form, 1100, 600));
        form->Form_Activate();
    }
    // One value as text; several columns are joined with '|' in the SQL to be compared together.
    QString stored(const QString& sql) { return f->scalar(sql).toString(); }

private slots:
    void init()
    {
        f = std::make_unique<ProductionFixture>();
        ProductionFixture::logIn();
        script = std::make_unique<ui::TestScript>();
        SaveLock::setRetryPauseMs(0);
        f->execute(QStringLiteral("INSERT INTO Mitti_Location (strLocationName) VALUES ('Khet A'), ('Khet B')"));
        f->execute(QStringLiteral("INSERT INTO Material_Type (strMaterialType) VALUES ('Clay')"));
        f->addLocation(QStringLiteral("Ground 1"), QStringLiteral("Pather"));
        f->execute(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo) VALUES ('PB 01'), ('JCB 7'), ('PB 09')"));
        // The two numbers are the carrying rate and the loading rate at that location. PB 01 only
        // carries and JCB 7 only loads at Khet A, while PB 09 has rates at Khet B alone, so the
        // two locations bring different vehicles.
        f->execute(QStringLiteral("INSERT INTO Mitti_Charges_Details VALUES ('PB 01', 'Khet A', 450, 0), ('JCB 7', "
                                  "'Khet A', 0, 120), ('PB 09', 'Khet B', 500, 100)"));
    }
    void cleanup()
    {
        // The form is deleted before the script and the fixture whose database it uses.
        delete form;
        form = nullptr;
        script.reset();
        f.reset();
    }

    // A load typed in the grid takes the carrying vehicle's rate and the loading vehicle's rate
    // at the location; a challan is taken as typed and stored as the number it begins with.
    void loadsWithTheirCharges()
    {
        open();
        typeInto(form->strLocationFrom, QStringLiteral("Khet A"));
        QCOMPARE(form->vehiclesLocation(), QStringLiteral("Khet A"));
        // This grid has no serial number, so typing starts at column 0 with the vehicle.
        startGrid(form->fGrid_DSFOE, 1, 0);
        typeInto(form->strMittiVehicleNo_DSFOE, QStringLiteral("PB 01"));
        // Column 8 is filled by the choice of vehicle alone: PB 01 at Khet A carries for 450.
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 8), QStringLiteral("450"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 7), QStringLiteral("NA"));
        typeInto(form->strMaterialType_DSFOE, QStringLiteral("Clay"));
        typeInto(form->nedoGrdSrcTime_DSFOE, QStringLiteral("10 Am"));
        typeInto(form->nedoGrdSrc_DSFOE, QStringLiteral("300"));
        // The same box takes column 3 and then column 4, as the cursor moves on after each entry;
        // here it holds the challan.
        typeInto(form->nedoGrdSrc_DSFOE, QStringLiteral("57A"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 4), QStringLiteral("57A"));
        typeInto(form->strUnloadedLocation_DSFOE, QStringLiteral("Ground 1"));
        typeInto(form->strloadedby_DSFOE, QStringLiteral("JCB 7"));
        // The loading charge comes from the loading vehicle's own row, JCB 7 at 120, and not from
        // the carrier's.
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 9), QStringLiteral("120"));
        // Activation refreshes the lists and keeps the line.
        form->Form_Activate();
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 0), QStringLiteral("PB 01"));
        script->clearRecords();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        // The grid keeps "57A" as typed, but the table gets the number it begins with, 57.0.
        QCOMPARE(stored(QStringLiteral("SELECT strVehicleNo || '|' || numChallanNo || '|' || strloadedby || '|' || "
                                       "numCarrierCharges || '|' || numLoadingCharges || '|' || strRemarks FROM "
                                       "Mitti_Detail")),
            QStringLiteral("PB 01|57.0|JCB 7|450.0|120.0|NA"));
        // Shown again: its location's vehicles come with it.
        form->FindKeyFieldOfMaster(1);
        QCOMPARE(form->vehiclesLocation(), QStringLiteral("Khet A"));
        // Shown from the table the challan is a number with two decimals; the typed letter does
        // not come back.
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 4), QStringLiteral("57.00"));
    }

    // A number typed into a new voucher's box (7, free) gives way at the save to the highest
    // stored number plus one, without a word.
    void aTypedNumberGivesWayToTheNextFree()
    {
        f->execute(QStringLiteral("INSERT INTO Mitti_Master VALUES (1, '2026-12-01', 'Khet A'), "
                                  "(2, '2026-12-02', 'Khet B')"));
        open();
        // Vouchers 1 and 2 are stored, so the form offers 2 + 1 = 3.
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("3"));
        form->numVoucherNo->setText(QStringLiteral("7"));
        typeInto(form->strLocationFrom, QStringLiteral("Khet A"));
        putRows(form->fGrid_DSFOE, { kLoad });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        // The inner query sorts the vouchers first, so that the joined list has a settled order.
        // The 7 is missing from it.
        QCOMPARE(
            stored(QStringLiteral("SELECT group_concat(numVoucherNo) FROM (SELECT * FROM Mitti_Master ORDER BY 1)")),
            QStringLiteral("1,2,3"));
        // The load must carry the number given at the save, or it would belong to no voucher.
        QCOMPARE(stored(QStringLiteral("SELECT group_concat(numVoucherNo) FROM Mitti_Detail")), QStringLiteral("3"));
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("4"));
    }

    // Another location with lines typed empties the lines without a question and brings its
    // own vehicles; the box left on the same location keeps them.
    void changedLocationEmptiesTheLines_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("firstVehicle");
        QTest::addColumn<int>("rows");
        // Two rows in both cases: the heading and one line. After a change of location that line
        // is blank, which is why the first vehicle is expected empty; with the same location it is
        // still the load.
        QTest::newRow("another location") << "Khet B" << "" << 2;
        QTest::newRow("the same location") << "Khet A" << "PB 01" << 2;
    }
    void changedLocationEmptiesTheLines()
    {
        QFETCH(QString, location);
        QFETCH(QString, firstVehicle);
        QFETCH(int, rows);
        open();
        typeInto(form->strLocationFrom, QStringLiteral("Khet A"));
        putRows(form->fGrid_DSFOE, { kLoad });
        typeInto(form->strLocationFrom, location);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(form->vehiclesLocation(), location);
        QCOMPARE(form->strLocationFrom->text(), location);
        QCOMPARE(form->fGrid_DSFOE->rows(), rows);
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 0), firstVehicle);
        // The boxes over the grid must be empty too, or a vehicle of the former location could be
        // entered again.
        QCOMPARE(form->strMittiVehicleNo_DSFOE->text(), QString());
        QCOMPARE(form->strloadedby_DSFOE->text(), QString());
    }

    void incompleteLinesAsk_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(vbYes);
        QTest::newRow("no") << int(vbNo);
    }
    void incompleteLinesAsk()
    {
        QFETCH(int, answer);
        open();
        typeInto(form->strLocationFrom, QStringLiteral("Khet A"));
        // A copy, so blanking its time in column 2 leaves kLoad whole for row 1.
        QStringList partial = kLoad;
        partial[2] = QString();
        putRows(form->fGrid_DSFOE, { kLoad, partial });
        // Queued before the click, as the question comes up during the save.
        script->answer(answer);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(),
            QStringList { QStringLiteral("Row 2 is incomplete (Time is empty) and will not be saved. Save the other rows?") });
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Mitti_Detail")).toInt(), answer == vbYes ? 1 : 0);
        if (answer == vbYes)
            return;
        script->clearRecords();
        // The complete load is taken out, so the incomplete one becomes row 1 and no line is left
        // to save.
        form->fGrid_DSFOE->removeItem(1);
        script->answer(vbYes);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(),
            (QStringList { QStringLiteral("Row 1 is incomplete (Time is empty) and will not be saved. Save the other rows?"),
                QStringLiteral("Incomplete Details.") }));
        // Even after "Yes" no voucher header is written when there is no complete load to go with
        // it.
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Mitti_Master")).toInt(), 0);
    }
};

TEJORA_TEST(tst_frmMitti_Master)
#include "tst_frmMitti_Master.moc"

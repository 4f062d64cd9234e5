// Freight slabs and the freight of a distance, the accessory master, the lease agreements, and
// the save lock of every locked form of the vehicle area between two connections.

#include "tests/masters/MastersFixture.h"
#include "tests/support/FormDriving.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/DetailGrid.h"
#include "core/SaveLock.h"
#include "masters/FreightRate.h"
#include "masters/frmAddLeaseAgreements.h"
#include "masters/frmAddMiscItems.h"
#include "masters/frmDefineFreightStructure.h"
#include "masters/frmMitti_Vehicle.h"
#include "masters/frmVehicleMaster.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

using testsupport::typeInto;

namespace {

// Calls Form_Activate directly after show, so the work of activation is done before the caller's
// next line, whether or not the window system has made the window active. The caller owns the
// form, and resetting the pointer destroys it.
template <class Form> std::unique_ptr<Form> openForm()
{
    auto f = std::make_unique<Form>();
    f->show();
    f->Form_Activate();
    return f;
}

// Fills what a lease needs for a save but leaves numVoucherNo alone, so the number the form
// proposed, or one a test typed, still stands when Save is clicked. The end is three years after
// the start to the day, as LeaseEndDate would give it, and index 1 of the water charges is
// "Included".
void fillLease(frmAddLeaseAgreements* f, const QString& location = QStringLiteral("North Field"))
{
    f->datEntryDate->setText(QStringLiteral("01-04-2020"));
    f->strLocation->setText(location);
    f->strOwnerName->setText(QStringLiteral("Hari"));
    f->strOwnerAddress->setText(QStringLiteral("Village Road"));
    f->datLeaseStartDate->setText(QStringLiteral("01-04-2020"));
    f->numLeaseDuration->setText(QStringLiteral("3"));
    f->datLeaseEndDate->setText(QStringLiteral("01-04-2023"));
    f->numTotalLeaseAmount->setText(QStringLiteral("50000"));
    f->strWaterCharges->setCurrentIndex(1);
}

}

using Filler = std::function<MasterEntryForm*()>;
// Lets a test table's column hold a function, since QTest passes its column values through the
// meta-type system. lockedForms_data stores one per form; calling it builds a new, filled form
// that the caller must own.
Q_DECLARE_METATYPE(Filler)

class tst_FreightLeaseAccessories : public QObject {
    Q_OBJECT

    std::unique_ptr<MastersFixture> fx;
    // Plays the other machine: a second connection to the same database file, used to take a save
    // lock or a voucher number behind the form's back.
    db::Connection other;

    // Leaves numFreightRatePerThousand to the table's default, which reads back as 0.0.
    void addSlab(int to, int freight)
    {
        fx->execute(
            QStringLiteral("INSERT INTO FreightStructureDetails (numTo, numFreight) VALUES (?, ?)"), { to, freight });
    }
    // Stores only a number and a location, which is all the numbering test needs from an existing
    // agreement.
    void addLease(int number)
    {
        fx->execute(QStringLiteral("INSERT INTO Lease (numVoucherNo, strLocation) VALUES (?, 'Field')"), { number });
    }
    // Reads a form's save lock as it stands in the database: the row IN_SESSION_ plus the form's
    // name holds "Yes" while the lock is taken and "No" once it is freed. This shows the state
    // whichever connection set it.
    QVariant lockRow(const QString& form)
    {
        return fx->scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = ?"),
            { QStringLiteral("IN_SESSION_") + form });
    }

private slots:
    // Runs before each row of a test table too, so each row starts on a new database. The retry
    // pause is a static setting; at 0 a save that meets a held lock goes through its retries
    // without waiting between them.
    void init()
    {
        fx = std::make_unique<MastersFixture>();
        other.open(fx->filePath());
        SaveLock::setRetryPauseMs(0);
    }
    // The second connection is closed before the fixture goes, because the fixture removes the
    // folder with the file it has open. The retry pause is put back to 2 ms, as it outlives the
    // test object's state.
    void cleanup()
    {
        other.close();
        fx.reset();
        SaveLock::setRetryPauseMs(2);
    }

    // With slabs up to 50, 100 and 200 km, a distance takes the freight of the smallest Upto that
    // is not below it: 100 km still gets 800, while 101 km passes into the 200 slab and gets 1200.
    // Beyond the last slab, as at 250 km, the last slab's freight applies.
    void freightForDistance_data()
    {
        QTest::addColumn<double>("km");
        QTest::addColumn<double>("freight");
        QTest::newRow("0") << 0.0 << 500.0;
        QTest::newRow("30") << 30.0 << 500.0;
        QTest::newRow("a slab's own distance") << 100.0 << 800.0;
        QTest::newRow("just above") << 101.0 << 1200.0;
        QTest::newRow("beyond the largest") << 250.0 << 1200.0;
    }
    void freightForDistance()
    {
        QFETCH(double, km);
        QFETCH(double, freight);
        QCOMPARE(FreightRateForDistance(fx->connection(), km), 0.0); // no slabs
        // Stored out of order.
        addSlab(200, 1200);
        addSlab(50, 500);
        addSlab(100, 800);
        QCOMPARE(FreightRateForDistance(fx->connection(), km), freight);
    }

    // A slab added through the form below the others is found at once; the grid lists it last
    // until the form is opened anew, which lists the slabs in ascending Upto.
    void slabAddedOutOfOrder()
    {
        addSlab(100, 800);
        addSlab(200, 1200);
        ui::TestScript script;
        auto f = openForm<frmDefineFreightStructure>();
        QCOMPARE(f->windowTitle(), QStringLiteral("Define Freight Structure"));
        // Typed and left with Tab because leaving the box is what formats it; the save must then
        // store 1200 although the box shows "1,200".
        typeInto(f->numTo, QStringLiteral("1200"), Qt::Key_Tab);
        QCOMPARE(f->numTo->GetFormattedText(), QStringLiteral("1,200"));
        typeInto(f->numFreight, QStringLiteral("2000"), Qt::Key_Tab);
        f->cmdSave->click();
        f->numTo->setText(QStringLiteral("50"));
        f->numFreight->setText(QStringLiteral("500"));
        f->cmdSave->click();
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().value(0).text));
        // The order is the one in which the table is read, as no ORDER BY is given: 50 comes first
        // though it was saved last. A null in one of the columns would make the whole joined text
        // null, and group_concat would drop that slab, so the 0.0 also shows that the form stores
        // a rate.
        QCOMPARE(fx->scalar(QStringLiteral("SELECT group_concat(numTo || ':' || numFreight || ':' || "
                                           "numFreightRatePerThousand) FROM FreightStructureDetails"))
                     .toString(),
            QStringLiteral("50:500:0.0,100:800:0.0,200:1200:0.0,1200:2000:0.0"));
        // 30 km would have fallen in the 100 slab at 800 before 50 was added; 5000 km lies past
        // the new largest slab, 1200, and takes its 2000.
        QCOMPARE(FreightRateForDistance(fx->connection(), 30), 500.0);
        QCOMPARE(FreightRateForDistance(fx->connection(), 5000), 2000.0);
        QStringList listed;
        // Row 0 holds the headings, so the slabs start at row 1.
        for (int r = 1; r < f->fGrid->rows(); ++r)
            listed << f->fGrid->textMatrix(r, 0);
        // The added slabs stand last, in the order they were added, until the form is opened anew.
        QCOMPARE(listed, QStringList({ "100", "200", "1200", "50" }));
        // Found with or without the thousands separator.
        f->FindKeyFieldOfMaster(QStringLiteral("1,200"));
        QCOMPARE(f->numFreight->text(), QStringLiteral("2000"));
        f.reset();
        auto again = openForm<frmDefineFreightStructure>();
        listed.clear();
        for (int r = 1; r < again->fGrid->rows(); ++r)
            listed << again->fGrid->textMatrix(r, 0);
        QCOMPARE(listed, QStringList({ "50", "100", "200", "1200" }));
    }

    // Each row breaks one check alone, so the message tells which check refused it: an Upto of 0
    // counts as not entered, an empty freight likewise, and 100 is the slab stored beforehand.
    void slabChecks_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("freight");
        QTest::addColumn<QString>("message");
        QTest::newRow("no upto") << "0"
                                 << "500"
                                 << "Enter Upto (KM)";
        QTest::newRow("no freight") << "75"
                                    << ""
                                    << "Enter Freight (Rs)";
        QTest::newRow("taken") << "100"
                               << "500"
                               << "Duplicate Upto (KM).";
    }
    void slabChecks()
    {
        QFETCH(QString, to);
        QFETCH(QString, freight);
        QFETCH(QString, message);
        addSlab(100, 800);
        ui::TestScript script;
        auto f = openForm<frmDefineFreightStructure>();
        f->numTo->setText(to);
        f->numFreight->setText(freight);
        f->cmdSave->click();
        // Compares the whole list, so a second message after the refusal would fail the test as
        // well. The count of 1 below is the seeded slab by itself.
        QCOMPARE(script.shownTexts(), QStringList { message });
        QCOMPARE(fx->count(QStringLiteral("FreightStructureDetails")), 1);
    }

    void modifiedSlabKeepsItsHiddenRate()
    {
        // No column list, so the values follow the table's own column order: Upto, freight, rate
        // per thousand. The 7 is the value at stake: the form is given a new freight only, and its
        // update must not reset the rate to 0.
        fx->execute(QStringLiteral("INSERT INTO FreightStructureDetails VALUES (50, 500, 7), (100, 800, 0)"));
        ui::TestScript script;
        auto f = openForm<frmDefineFreightStructure>();
        f->FindKeyFieldOfMaster(QStringLiteral("50"));
        // The first click enters the modify state, the second, after the change, saves it. Save
        // plays no part in changing a stored slab.
        f->cmdModify->click();
        f->numFreight->setText(QStringLiteral("550"));
        f->cmdModify->click();
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(fx->scalar(QStringLiteral("SELECT numFreight || ':' || numFreightRatePerThousand FROM "
                                           "FreightStructureDetails WHERE numTo = 50"))
                     .toString(),
            QStringLiteral("550:7.0"));
        QCOMPARE(f->numTo->text(), QStringLiteral("100")); // the following slab is shown
        // Row 1 is slab 50 and column 1 its freight, so the grid shows the change without the form
        // being opened anew.
        QCOMPARE(f->fGrid->textMatrix(1, 1), QStringLiteral("550"));
    }

    // Right after the form opens the slab list stands past its end (the grid was filled from
    // it): Next and Previous both show the last slab, First the first.
    void freshFormBrowsesFromTheEnd_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        QTest::newRow("next") << "cmdNext"
                              << "200";
        QTest::newRow("previous") << "cmdPrevious"
                                  << "200";
        QTest::newRow("first") << "cmdFirst"
                               << "50";
    }
    void freshFormBrowsesFromTheEnd()
    {
        QFETCH(QString, button);
        QFETCH(QString, shown);
        for (int to : { 50, 100, 200 })
            addSlab(to, to * 10);
        ui::TestScript script;
        auto f = openForm<frmDefineFreightStructure>();
        // Looked up by object name so that the table can hold plain strings; a name that matches
        // no button gives null and stops here instead of crashing at the click.
        auto* b = f->findChild<QPushButton*>(button);
        QVERIFY(b);
        b->click();
        QCOMPARE(f->numTo->text(), shown);
    }

    // The grid is refilled without the deleted slab, and the last slab is shown.
    void deletedSlabLeavesTheLastShown()
    {
        for (int to : { 50, 100, 200 })
            addSlab(to, to * 10);
        ui::TestScript script;
        // Queued before the click, because the question is asked and answered while cmdDelete's
        // click is still running.
        script.answer(vbYes);
        auto f = openForm<frmDefineFreightStructure>();
        // Deletes the first slab on purpose: the following one would be 100, so showing 200 proves
        // that the form goes to the last. After a modification it goes to the following slab
        // instead.
        f->FindKeyFieldOfMaster(QStringLiteral("50"));
        f->cmdDelete->click();
        QCOMPARE(fx->count(QStringLiteral("FreightStructureDetails")), 2);
        QCOMPARE(f->numTo->text(), QStringLiteral("200"));
        QCOMPARE(script.shown().size(), 1); // the question only
        QStringList listed;
        for (int r = 1; r < f->fGrid->rows(); ++r)
            listed << f->fGrid->textMatrix(r, 0);
        QCOMPARE(listed, QStringList({ "100", "200" }));
    }

    // The second item is saved without a quantity. Its 0.0 shows that the first save emptied the
    // box, as otherwise 1250.5 would have been carried over.
    void accessories()
    {
        ui::TestScript script;
        auto f = openForm<frmAddMiscItems>();
        QCOMPARE(f->windowTitle(), QStringLiteral("Add Misc Items (Pathai Accessory)"));
        f->strAccessoryName->setText(QStringLiteral("Sancha"));
        typeInto(f->numTotalQtyAvailable, QStringLiteral("1250.50"), Qt::Key_Tab);
        QCOMPARE(f->numTotalQtyAvailable->GetFormattedText(), QStringLiteral("1,250.50"));
        f->cmdSave->click();
        f->strAccessoryName->setText(QStringLiteral("Patta"));
        f->cmdSave->click();
        QVERIFY(script.shown().isEmpty());
        // The inner SELECT sorts by name, so the order of saving does not matter. ifnull is needed
        // because a null remark would turn the item's whole text null and group_concat would leave
        // it out.
        QCOMPARE(fx->scalar(QStringLiteral("SELECT group_concat(strAccessoryName || ':' || numTotalQtyAvailable || ':' "
                                           "|| ifnull(strRemarks, 'null')) FROM (SELECT * FROM AccessoryMaster ORDER "
                                           "BY strAccessoryName)"))
                     .toString(),
            QStringLiteral("Patta:0.0:null,Sancha:1250.5:null"));
        // Differs from the stored "Sancha" in case alone, so the check for duplicates must ignore
        // case. This refusal leaves the lock free at once, unlike the failed insert in
        // lockedForms, after which this form keeps it until its notice is clicked.
        f->strAccessoryName->setText(QStringLiteral("SANCHA"));
        f->cmdSave->click();
        QCOMPARE(script.shownTexts(), QStringList { "Duplicate Item Name (Pathai Accessory)." });
        QCOMPARE(lockRow(QStringLiteral("frmAddMiscItems")).toString(), QStringLiteral("No"));
    }

    // The duration becomes whole months, rounded, and is added to the start: 2.5 years are 30
    // months, from 15 January 2020 to 15 July 2022. A day the target month lacks falls back to its
    // last, so 31 January plus 3 months is 30 April. A missing start, no duration or an end past
    // the supported dates gives a null date.
    void leaseEndDate_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<double>("years");
        QTest::addColumn<QDate>("end");
        QTest::newRow("half years") << QDate(2020, 1, 15) << 2.5 << QDate(2022, 7, 15);
        QTest::newRow("month end clamped") << QDate(2020, 1, 31) << 0.25 << QDate(2020, 4, 30);
        QTest::newRow("no day taken off") << QDate(2020, 4, 1) << 3.0 << QDate(2023, 4, 1);
        QTest::newRow("leap day") << QDate(2020, 2, 29) << 1.0 << QDate(2021, 2, 28);
        QTest::newRow("months rounded") << QDate(2020, 1, 10) << 1.05 << QDate(2021, 2, 10); // 12.6 months: 13
        QTest::newRow("no duration") << QDate(2020, 1, 10) << 0.0 << QDate();
        QTest::newRow("no start") << QDate() << 1.0 << QDate();
        QTest::newRow("beyond the dates") << QDate(2020, 1, 10) << 9000.0 << QDate();
    }
    void leaseEndDate()
    {
        QFETCH(QDate, start);
        QFETCH(double, years);
        QFETCH(QDate, end);
        QCOMPARE(frmAddLeaseAgreements::LeaseEndDate(start, years), end);
    }

    void leaseFormProposesTheEndAndKeepsDatesOnClear()
    {
        ui::TestScript script;
        auto f = openForm<frmAddLeaseAgreements>();
        QCOMPARE(f->numVoucherNo->text(), QStringLiteral("1"));
        fillLease(f.get());
        // Typed with Tab, as leaving the boxes makes the form propose the end. The 2.5 years turn
        // the 01-04-2023 set by fillLease into 15-07-2022.
        typeInto(f->datLeaseStartDate, QStringLiteral("15-01-2020"), Qt::Key_Tab);
        typeInto(f->numLeaseDuration, QStringLiteral("2.5"), Qt::Key_Tab);
        QCOMPARE(f->datLeaseEndDate->text(), QStringLiteral("15-07-2022"));
        QCOMPARE(f->lblDuration->text(), QStringLiteral("(For 2.50 Years)"));
        f->cmdSave->click();
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().value(0).text));
        // Dates are stored year first, whereas the boxes show day-month-year, so the same end
        // reads differently here and in the form.
        QCOMPARE(fx->scalar(QStringLiteral("SELECT datLeaseEndDate || '|' || strWaterCharges FROM Lease WHERE "
                                           "numVoucherNo = 1"))
                     .toString(),
            QStringLiteral("2022-07-15|Included"));
        // Ready for the next: number 2, dates and water charges kept, the rest empty.
        QCOMPARE(f->numVoucherNo->text(), QStringLiteral("2"));
        QCOMPARE(f->datLeaseStartDate->text(), QStringLiteral("15-01-2020"));
        QCOMPARE(f->datLeaseEndDate->text(), QStringLiteral("15-07-2022"));
        QCOMPARE(f->strWaterCharges->currentText(), QStringLiteral("Included"));
        QVERIFY(f->strLocation->text().isEmpty());
        QVERIFY(f->lblDuration->text().isEmpty());
        // A stored agreement keeps its end when its duration changes.
        f->FindKeyFieldOfMaster(1);
        f->cmdModify->click();
        // Five years from 15-01-2020 would end on 15-01-2025. The end stays because the form
        // proposes one for a new agreement only; a stored one may have been agreed differently.
        typeInto(f->numLeaseDuration, QStringLiteral("5"), Qt::Key_Tab);
        QCOMPARE(f->datLeaseEndDate->text(), QStringLiteral("15-07-2022"));
    }

    void leaseScreenshot()
    {
        ui::TestScript script;
        auto f = openForm<frmAddLeaseAgreements>();
        fillLease(f.get());
        f->strLocationShortName->setText(QStringLiteral("North"));
        f->strKhasraNumber->setText(QStringLiteral("112/4"));
        f->strLandArea->setText(QStringLiteral("4 Bigha"));
        f->strPromisedDepth->setText(QStringLiteral("6 Feet"));
        typeInto(f->numLeaseDuration, QStringLiteral("3"), Qt::Key_Tab);
        // Lets pending layout and painting finish, so that the picture shows the values just
        // entered.
        QApplication::processEvents();
        // Comparing the returned text with an empty one, instead of testing for success, puts
        // whatever keepPicture returns into the failure message.
        QCOMPARE(
            testsupport::keepPicture(f.get(), QStringLiteral("frmAddLeaseAgreements.png"),
                testsupport::buttonsOf(f.get())
                    + QList<testsupport::Shown> { { "strLocationShortName", "North" }, { "strKhasraNumber", "112/4" },
                        { "strLandArea", "4 Bigha" }, { "numLeaseDuration", "3.00" } }),
            QString());
    }

    // The proposal is the highest stored number plus one, so gaps are not filled: 1, 2 and 5 give
    // 6, and once 5 is deleted the next is 3. The steps build on each other, each leaving the
    // numbers the next one counts on.
    void leaseNumbering()
    {
        for (int n : { 1, 2, 5 })
            addLease(n);
        ui::TestScript script;
        script.answer(vbYes);
        auto f = openForm<frmAddLeaseAgreements>();
        QCOMPARE(f->numVoucherNo->text(), QStringLiteral("6"));
        f->FindKeyFieldOfMaster(5);
        f->cmdDelete->click();
        f->cmdClear->click();
        QCOMPARE(f->numVoucherNo->text(), QStringLiteral("3"));
        // A number typed over the proposal (40) gives way to the next free number at the save,
        // without a word: 4, as another machine took 3 meanwhile; a proposal another machine
        // takes meanwhile moves on to the number free under the lock, and the clerk is told.
        f->numVoucherNo->setText(QStringLiteral("40"));
        // Inserted after the form made its proposal, so the form can learn of number 3 only when
        // it looks again during the save.
        other.execute(QStringLiteral("INSERT INTO Lease (numVoucherNo, strLocation) VALUES (3, 'Theirs')"));
        fillLease(f.get(), QStringLiteral("Mine"));
        f->cmdSave->click();
        QCOMPARE(script.shown().size(), 1); // the delete's question only
        QCOMPARE(fx->scalar(QStringLiteral("SELECT numVoucherNo FROM Lease WHERE strLocation = 'Mine'")).toInt(), 4);
        QCOMPARE(f->numVoucherNo->text(), QStringLiteral("5"));
        other.execute(QStringLiteral("INSERT INTO Lease (numVoucherNo, strLocation) VALUES (5, 'Theirs too')"));
        // Leaves the voucher box at the proposed 5, which the other connection has just taken. The
        // save therefore finds 5 in use and moves to 6, this time with a notice, as the number the
        // clerk saw was the form's own proposal.
        fillLease(f.get(), QStringLiteral("Mine too"));
        f->cmdSave->click();
        QCOMPARE(
            script.shownTexts().last(), QStringLiteral("Saved as No. 6 (No. 5 was taken by another user meanwhile)."));
        QCOMPARE(
            fx->scalar(QStringLiteral("SELECT numVoucherNo FROM Lease WHERE strLocation = 'Mine too'")).toInt(), 6);
        // Renumbering a stored agreement onto a taken number is refused.
        f->FindKeyFieldOfMaster(4);
        f->cmdModify->click();
        f->numVoucherNo->setText(QStringLiteral("2"));
        f->cmdModify->click();
        QCOMPARE(script.shownTexts().last(), QStringLiteral("Duplicate Voucher No."));
    }

    // Per locked form, a second connection holds the lock: the save waits, gives up with
    // "Unable to Save the Record." and leaves their lock alone; a failed save of ours frees ours,
    // except in the accessory master and the lease agreements, where it stands until its notice
    // is clicked.
    void lockedForms_data()
    {
        // The make column is called twice per row, once for the save that meets a foreign lock and
        // once for the save that fails. afterRefusal is the lock row's value straight after the
        // failed save, before the notice is clicked.
        QTest::addColumn<Filler>("make");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("afterRefusal");
        QTest::newRow("vehicle master") << Filler([] {
            auto* f = new frmVehicleMaster;
            f->strVehicleNo->setText(QStringLiteral("HR 1"));
            return f;
        }) << "VehicleMaster"
                                        << "No";
        // The company "Cash" and the location "Bank" must match the rows that lockedForms inserts
        // before it calls this function. Row 1 is the first line of the rates grid under its
        // headings.
        QTest::newRow("raw-material vehicle") << Filler([] {
            auto* f = new frmMitti_Vehicle;
            f->Form_Activate(); // the company list
            f->strVehicleNo->setText(QStringLiteral("M 1"));
            f->strOwnerName->setText(QStringLiteral("Owner"));
            f->strCompanyName->setText(QStringLiteral("Cash"));
            f->strVehicleType->setText(QStringLiteral("Dumper"));
            FlexGrid* g = f->rates->grid();
            g->setTextMatrix(1, 0, QStringLiteral("Bank"));
            g->setTextMatrix(1, 1, QStringLiteral("1"));
            g->setTextMatrix(1, 2, QStringLiteral("2"));
            return f;
        }) << "Mitti_Vehicle"
                                              << "No";
        QTest::newRow("accessory") << Filler([] {
            auto* f = new frmAddMiscItems;
            f->strAccessoryName->setText(QStringLiteral("Sancha"));
            return f;
        }) << "AccessoryMaster"
                                   << "Yes";
        QTest::newRow("lease") << Filler([] {
            auto* f = new frmAddLeaseAgreements;
            fillLease(f);
            return f;
        }) << "Lease"
                               << "Yes";
    }
    // Goes through both ways a save can fail: first the lock is held by the other connection and
    // nothing is tried on the table, then the lock is free but the insert itself is refused.
    void lockedForms()
    {
        QFETCH(Filler, make);
        QFETCH(QString, table);
        QFETCH(QString, afterRefusal);
        // Both rows must be stored before make() runs, since the raw-material vehicle's form loads
        // its company list while it is being built there. The other forms are indifferent to them.
        fx->execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) VALUES ('Cash', "
                                   "'Sundry Creditors')"));
        fx->execute(QStringLiteral("INSERT INTO Mitti_Location (strLocationName) VALUES ('Bank')"));
        ui::TestScript script;
        std::unique_ptr<MasterEntryForm> f(make());
        f->show();
        const QString form = f->config().formName;
        {
            // Takes the lock under the form's own name from its configuration, the name its save
            // will ask for, but through the other connection.
            SaveLock theirs(form, &other);
            QVERIFY(theirs.tryTake());
            f->cmdSave->click();
            QCOMPARE(script.shownTexts(), QStringList { "Unable to Save the Record." });
            QCOMPARE(fx->count(table), 0);
            // A save that gave up and freed the lock all the same would turn this to "No" and let
            // a third machine in beside the holder.
            QCOMPARE(lockRow(form).toString(), QStringLiteral("Yes"));
            QVERIFY(!theirs.holder().isEmpty()); // still theirs
            theirs.release();
        }
        QCOMPARE(lockRow(form).toString(), QStringLiteral("No"));
        // Clears the first form's notice before the second form is opened; the first stays alive,
        // hidden behind it, until the test ends.
        f->cmdMessage_Click();
        std::unique_ptr<MasterEntryForm> again(make());
        again->show();
        // Lets the save take the lock and get as far as its insert, which SQLite then aborts. The
        // table name is put in with arg because an identifier cannot be a bound parameter. The
        // trigger goes with this row's database.
        fx->execute(
            QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(table));
        again->cmdSave->click();
        // The script has recorded since before the first form: entry 0 is the refusal over the
        // lock, entry 1 the error of the failed insert.
        QCOMPARE(script.shown().size(), 2);
        QVERIFY(script.shown().at(1).text.startsWith(QStringLiteral("Message Code ")));
        QCOMPARE(lockRow(form).toString(), afterRefusal);
        QCOMPARE(fx->count(table), 0);
        // Clicking the notice frees a lock that was still standing; for the two vehicle forms it
        // was "No" already and must stay so.
        again->cmdMessage_Click();
        QCOMPARE(lockRow(form).toString(), QStringLiteral("No"));
    }
};

TEJORA_TEST(tst_FreightLeaseAccessories)
#include "tst_FreightLeaseAccessories.moc"

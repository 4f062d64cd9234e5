// The vehicle masters: the vehicle master and its older variant, the raw-material vehicle master,
// the rate set they share by vehicle number, ledger names stored for driver and hire ledger, the
// older form's reserved vehicle "Self", rights in the handlers and the vehicle list query.

#include "tests/masters/MastersFixture.h"
#include "tests/support/FormDriving.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/DetailGrid.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "masters/frmMitti_Vehicle.h"
#include "masters/frmVehicleMaster.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using testsupport::typeInto;

namespace {

// Opens the vehicle forms on a new fixture for each test, fills them by typed keys or direct cell
// writes, presses their buttons and compares messages, grids and tables. openForm brings a form to
// its activated state, putRates and gridLines write and read its rate grid, and storedRates reads
// the saved rates back. addVehicle, addMittiVehicle and addRate write rows past the forms, so
// whether they run before or after a record is shown decides the outcome of several tests. A
// ui::TestScript has to exist before a click can raise a message box, with any answer queued ahead
// of that click.
template <class Form> std::unique_ptr<Form> openForm()
{
    auto f = std::make_unique<Form>();
    f->resize(800, 700);
    f->show();
    // Made the active window so that the keys typed later find a focus widget inside this form.
    qApp->setActiveWindow(f.get());
    // Called directly, so the form's activation code has run by the time a test gets it, whatever
    // the platform does about activation.
    f->Form_Activate();
    return f;
}

// Puts rate lines into a vehicle form's grid as the editors leave them.
void putRates(DetailGrid* rates, const QList<QStringList>& lines)
{
    FlexGrid* g = rates->grid();
    // At least one line below the fixed rows remains even for an empty list, so the grid keeps a
    // row to type into.
    g->setRows(g->fixedRows() + std::max<int>(1, int(lines.size())));
    for (int i = 0; i < lines.size(); ++i)
        for (int c = 0; c < 3; ++c)
            g->setTextMatrix(g->fixedRows() + i, c, lines[i].value(c));
}

// Returns the cells as shown, one text per line. Rates read from the table appear with two
// decimals ("Bank|10.00|2.00"), while typed ones stay as typed. An open last row would come back
// as "||", which is why tests that type into the grid compare the first line.
QStringList gridLines(DetailGrid* rates)
{
    QStringList out;
    FlexGrid* g = rates->grid();
    for (int r = g->fixedRows(); r < g->rows(); ++r)
        out << g->textMatrix(r, 0) + QLatin1Char('|') + g->textMatrix(r, 1) + QLatin1Char('|') + g->textMatrix(r, 2);
    return out;
}

}

class tst_Vehicles : public QObject {
    Q_OBJECT

    std::unique_ptr<MastersFixture> fx;

    // Sorted by location, so the result does not depend on the order of saving. QString::number
    // drops trailing zeros: a rate shown as 12.50 reads 12.5 here, and 10.00 reads 10.
    QStringList storedRates(const QString& number)
    {
        QStringList out;
        for (const QVariantList& row : fx->connection().rows(
                 QStringLiteral("SELECT strLocationName, numCarrierRate, numLoadingRate FROM Mitti_Charges_Details "
                                "WHERE strVehicleNo = ? ORDER BY strLocationName"),
                 { number }))
            out << row[0].toString() + QLatin1Char('|') + QString::number(row[1].toDouble()) + QLatin1Char('|')
                    + QString::number(row[2].toDouble());
        return out;
    }
    // An empty nick name is bound as NULL, not as an empty text.
    void addLedger(const QString& name, const QString& nick, const QString& group)
    {
        fx->execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) "
                                   "VALUES (?, ?, ?)"),
            { name, nick.isEmpty() ? QVariant() : QVariant(nick), group });
    }
    // The row has no driver and no hire details, which the vehicle master accepts when such a
    // vehicle is modified.
    void addVehicle(const QString& number, const QString& nick = {})
    {
        fx->execute(
            QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strNickName, strType) VALUES (?, ?, 'Truck')"),
            { number, nick.isEmpty() ? QVariant() : QVariant(nick) });
    }
    // Ram Kumar, the company, is one of the ledgers that init adds before each test.
    void addMittiVehicle(const QString& number)
    {
        fx->execute(QStringLiteral("INSERT INTO Mitti_Vehicle (strVehicleNo, strOwnerName, strCompanyName, "
                                   "strVehicleType) VALUES (?, 'Owner', 'Ram Kumar', 'Dumper')"),
            { number });
    }
    // Writes straight to the table, so a form already showing the vehicle knows nothing of it; one
    // test uses this to play a second user. The values are in column order: number, location,
    // carrier rate, loading rate.
    void addRate(const QString& number, const QString& location, double carrier, double loading)
    {
        fx->execute(QStringLiteral("INSERT INTO Mitti_Charges_Details VALUES (?, ?, ?, ?)"),
            { number, location, carrier, loading });
    }

private slots:
    // Each test starts with two ledgers, three locations and the vehicle Self. Tests that count
    // the whole VehicleMaster table therefore start from 1, not 0.
    void init()
    {
        fx = std::make_unique<MastersFixture>();
        addLedger(QStringLiteral("Ram Kumar"), QStringLiteral("Ramu"), QStringLiteral("Driver"));
        addLedger(QStringLiteral("Shyam Transport"), QStringLiteral("ST"), QStringLiteral("Sundry Creditors"));
        for (const char* place : { "Bank", "Canal", "Pond" })
            fx->execute(QStringLiteral("INSERT INTO Mitti_Location (strLocationName) VALUES (?)"),
                { QString::fromLatin1(place) });
        fx->execute(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strType) VALUES ('Self', 'Other')"));
    }
    // The forms belong to the test functions and are gone by now, so none outlives the connection
    // it reads from.
    void cleanup() { fx.reset(); }

    // Typed key by key: ledgers picked by nick name are stored by name, rates through the
    // decimal editor, an empty location below the first line leaves the grid.
    void vehicleTypedAndSaved()
    {
        ui::TestScript script;
        auto f = openForm<frmVehicleMaster>();
        QCOMPARE(f->windowTitle(), QStringLiteral("VehicleMaster"));
        QCOMPARE(f->strType->currentText(), QStringLiteral("Truck"));
        QVERIFY(!f->FrameHire->isVisible());
        QVERIFY(!f->rates->grid()->isVisible()); // the rates come with the hire details
        QVERIFY(!f->numHourRate->isVisible());
        typeInto(f->strVehicleNo, QStringLiteral("HR 01 1234"));
        // The beginning of the name is enough: "Ram" is completed to the ledger Ram Kumar.
        typeInto(f->strDriverName, QStringLiteral("Ram"));
        QCOMPARE(f->strDriverName->text(), QStringLiteral("Ram Kumar"));
        // Has to come before the hire ledger and the rates, because both are hidden until the
        // vehicle is marked as hired.
        f->chkThisVehicleisHired->setChecked(true);
        QVERIFY(f->FrameHire->isVisible());
        // "ST" is the nick name that init gave to Shyam Transport; the box shows the ledger name
        // in its place.
        typeInto(f->strHiredVehicleLedger, QStringLiteral("ST"));
        QCOMPARE(f->strHiredVehicleLedger->text(), QStringLiteral("Shyam Transport"));

        FlexGrid* g = f->rates->grid();
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(1);
        g->setCol(0);
        // Return on the first cell opens the location editor; the pending events are processed
        // before the test looks for it.
        QTest::keyClick(g, Qt::Key_Return);
        QApplication::processEvents();
        Pikro* location = f->rates->pikro(QStringLiteral("strMittiLocationName_DSFOE"));
        // One editor serves both rate columns, moving from carrier to loading, so the two rates
        // are typed into the same control.
        Nedo* rate = f->rates->nedo(QStringLiteral("nedoGrdSrc_DSFOE"));
        QVERIFY(location->isVisible());
        typeInto(location, QStringLiteral("Can"));
        typeInto(rate, QStringLiteral("12.5"));
        typeInto(rate, QStringLiteral("7"));
        // The second rate completes the line, and entry moves on to row 2.
        QCOMPARE(g->row(), 2);
        typeInto(location, QString()); // an empty location on the second line ends the grid entry
        QVERIFY(!location->isVisible());
        // The rates stand in their cells as typed.
        QCOMPARE(gridLines(f->rates).first(), QStringLiteral("Canal|12.5|7"));

        f->cmdSave->click();
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().value(0).text));
        // The hired tick is stored as -1. A NULL in any of the three columns would make the whole
        // text NULL and fail the comparison.
        QCOMPARE(
            fx->scalar(QStringLiteral("SELECT strDriverName || '|' || strHiredVehicleLedger || '|' || "
                                      "chkThisVehicleisHired FROM VehicleMaster WHERE strVehicleNo = 'HR 01 1234'"))
                .toString(),
            QStringLiteral("Ram Kumar|Shyam Transport|-1"));
        QCOMPARE(storedRates(QStringLiteral("HR 01 1234")), QStringList { "Canal|12.5|7" });
        // Cleared for the next vehicle, the dates and the hired tick too.
        QVERIFY(f->strVehicleNo->text().isEmpty());
        QVERIFY(!f->chkThisVehicleisHired->isChecked());
        // The fixed row and one empty row are left, so the saved rates are gone from the grid.
        QCOMPARE(g->rows(), 2);
    }

    // Ledgers renamed in the ledger master carry over to the vehicles; a ledger a vehicle names
    // cannot be deleted.
    void ledgerNamesFollowTheLedger()
    {
        fx->execute(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strType, strDriverName, "
                                   "strHiredVehicleLedger) VALUES ('V1', 'Truck', 'Ram Kumar', 'Shyam Transport')"));
        // Renamed by plain SQL with no form open, so it is the database itself that carries the
        // new name over to the vehicle.
        fx->execute(QStringLiteral("UPDATE Ac_LedgerMaster SET strLedgerName = 'Ram Kumar Singh' WHERE strLedgerName = "
                                   "'Ram Kumar'"));
        QCOMPARE(
            fx->scalar(QStringLiteral("SELECT strDriverName FROM VehicleMaster WHERE strVehicleNo = 'V1'")).toString(),
            QStringLiteral("Ram Kumar Singh"));
        bool refused = false;
        // Catches whatever the connection throws, since the refusal matters here and not its type
        // or text. The deleted ledger is the one V1 names for its hire, while the rename above
        // went through its driver.
        try {
            fx->execute(QStringLiteral("DELETE FROM Ac_LedgerMaster WHERE strLedgerName = 'Shyam Transport'"));
        } catch (...) {
            refused = true;
        }
        QVERIFY(refused);
    }

    // The older form alone wants a ledger for a hired vehicle (tst_TransportAndLeaseByCommand saves one
    // without from the vehicle master).
    void hiredVehicleNeedsItsLedger()
    {
        ui::TestScript script;
        auto f = openForm<frmAddVehicle>();
        // The form also insists on a driver, so one is filled in to leave the missing ledger as
        // the sole objection.
        typeInto(f->strDriverName, QStringLiteral("Ramu"));
        f->strVehicleNo->setText(QStringLiteral("V2"));
        f->chkThisVehicleisHired->setChecked(true);
        f->cmdSave->click();
        QCOMPARE(script.shownTexts(), QStringList { "Please Select any Ledger for Hired Vehicle" });
        QCOMPARE(script.shown().at(0).title, QStringLiteral("Validation"));
        // Self is the one row, so V2 was not stored.
        QCOMPARE(fx->count(QStringLiteral("VehicleMaster")), 1);
    }

    void locationTwiceRefusedByTheTable()
    {
        ui::TestScript script;
        auto f = openForm<frmVehicleMaster>();
        f->strVehicleNo->setText(QStringLiteral("V3"));
        // The two locations differ in capitals only, and the table's key treats them as the same.
        putRates(f->rates, { { "Bank", "1", "2" }, { "bank", "3", "4" } });
        f->cmdSave->click();
        QCOMPARE(script.shownTexts(), QStringList { "Duplicate Key Value." });
        // The save is undone as a whole: neither the vehicle nor the first, valid rate line stays
        // behind.
        QCOMPARE(fx->count(QStringLiteral("VehicleMaster"), QStringLiteral("strVehicleNo = 'V3'")), 0);
        QCOMPARE(fx->count(QStringLiteral("Mitti_Charges_Details")), 0);
        // The form's session entry must read No again after a failed save as well.
        QCOMPARE(fx->scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = "
                                           "'IN_SESSION_frmVehicleMaster'"))
                     .toString(),
            QStringLiteral("No"));
    }

    // Renaming moves the number's rates; the raw-material master's rates of a number both
    // masters hold survive a save of the vehicle master opened before they were written.
    void renamedVehicleTakesItsRates()
    {
        addVehicle(QStringLiteral("OLD 1"));
        addRate(QStringLiteral("OLD 1"), QStringLiteral("Bank"), 10, 2);
        ui::TestScript script;
        auto f = openForm<frmVehicleMaster>();
        // The beginning of the number is enough to find the vehicle OLD 1.
        f->FindKeyFieldOfMaster(QStringLiteral("OLD"));
        QCOMPARE(gridLines(f->rates), QStringList { "Bank|10.00|2.00" });
        // The first click opens the record for changes and the second saves it; the new number has
        // to be typed between the two.
        f->cmdModify->click();
        f->strVehicleNo->setText(QStringLiteral("NEW 1"));
        f->cmdModify->click();
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().value(0).text));
        // No other master holds OLD 1, so its rate moves and leaves nothing under the old number.
        // Compare mittiRenameKeepsTheVehicleMastersRates, where the number is shared.
        QVERIFY(storedRates(QStringLiteral("OLD 1")).isEmpty());
        QCOMPARE(storedRates(QStringLiteral("NEW 1")), QStringList { "Bank|10|2" });
    }

    void otherMastersRatesSurviveAnEarlierOpenedForm()
    {
        addVehicle(QStringLiteral("SHARED"));
        addMittiVehicle(QStringLiteral("SHARED"));
        ui::TestScript script;
        auto vehicles = openForm<frmVehicleMaster>(); // opened before the rates exist
        {
            // The inner block closes the raw-material form before the vehicle form, opened first,
            // goes on.
            auto mitti = openForm<frmMitti_Vehicle>();
            mitti->FindKeyFieldOfMaster(QStringLiteral("SHARED"));
            mitti->cmdModify->click();
            putRates(mitti->rates, { { "Pond", "5", "1" } });
            mitti->cmdModify->click();
            QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().value(0).text));
        }
        QCOMPARE(storedRates(QStringLiteral("SHARED")), QStringList { "Pond|5|1" });
        vehicles->FindKeyFieldOfMaster(QStringLiteral("SHARED"));
        // Rates are read when a record is shown, not when the form opens, so the line saved in the
        // meantime appears.
        QCOMPARE(gridLines(vehicles->rates), QStringList { "Pond|5.00|1.00" });
        vehicles->cmdModify->click();
        // A change outside the grid: the save must write the shared rates back unaltered.
        vehicles->strRemarks->setText(QStringLiteral("Checked"));
        vehicles->cmdModify->click();
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().value(0).text));
        QCOMPARE(storedRates(QStringLiteral("SHARED")), QStringList { "Pond|5|1" });
    }

    // Rates written by the other master after this form showed the vehicle are not overwritten
    // by the save: it is refused and told, the rates the clerk had stay on show for a second save.
    void ratesChangedSinceShownAreNotOverwritten()
    {
        addVehicle(QStringLiteral("V9"));
        addRate(QStringLiteral("V9"), QStringLiteral("Bank"), 1, 1);
        ui::TestScript script;
        auto f = openForm<frmVehicleMaster>();
        f->FindKeyFieldOfMaster(QStringLiteral("V9"));
        f->cmdModify->click();
        // Falls between the click that opens the record and the click that saves it, so the table
        // now holds two lines while the form was shown one.
        addRate(QStringLiteral("V9"), QStringLiteral("Canal"), 3, 3); // another user, meanwhile
        f->cmdModify->click();
        QCOMPARE(script.shown().size(), 1);
        QVERIFY2(script.shown().at(0).text.startsWith(
                     QStringLiteral("This record was changed by another user after it was shown. Nothing was saved;")),
            qPrintable(script.shown().at(0).text));
        // Both lines are still there, so the refused save neither removed the new one nor rewrote
        // the old one.
        QCOMPARE(storedRates(QStringLiteral("V9")), QStringList({ "Bank|1|1", "Canal|3|3" }));
        QCOMPARE(gridLines(f->rates), QStringList({ "Bank|1.00|1.00" }));
        // The caption shows that the form is still in the middle of the modify, ready for another
        // save.
        QCOMPARE(f->cmdModify->text(), QStringLiteral("&Save"));
    }

    // Two rows for the same steps: the number held by the vehicle master alone, then by both
    // masters.
    void deletedVehiclesRatesGoUnlessTheOtherMasterHoldsTheNumber_data()
    {
        QTest::addColumn<bool>("mittiToo");
        QTest::newRow("only the vehicle master") << false;
        QTest::newRow("both masters") << true;
    }
    void deletedVehiclesRatesGoUnlessTheOtherMasterHoldsTheNumber()
    {
        QFETCH(bool, mittiToo);
        addVehicle(QStringLiteral("GONE"));
        if (mittiToo)
            addMittiVehicle(QStringLiteral("GONE"));
        addRate(QStringLiteral("GONE"), QStringLiteral("Bank"), 4, 4);
        ui::TestScript script;
        // Queued before the click, for the question that the deletion asks.
        script.answer(vbYes);
        auto f = openForm<frmVehicleMaster>();
        f->FindKeyFieldOfMaster(QStringLiteral("GONE"));
        f->cmdDelete->click();
        QCOMPARE(fx->count(QStringLiteral("VehicleMaster"), QStringLiteral("strVehicleNo = 'GONE'")), 0);
        // Rates hang on the vehicle number and not on one master. The single rate line stays when
        // the raw-material master still holds the number and goes when no master does.
        QCOMPARE(storedRates(QStringLiteral("GONE")).size(), mittiToo ? 1 : 0);
    }

    void mittiRenameKeepsTheVehicleMastersRates()
    {
        addVehicle(QStringLiteral("BOTH"));
        addMittiVehicle(QStringLiteral("BOTH"));
        addRate(QStringLiteral("BOTH"), QStringLiteral("Bank"), 4, 4);
        ui::TestScript script;
        auto f = openForm<frmMitti_Vehicle>();
        f->FindKeyFieldOfMaster(QStringLiteral("BOTH"));
        f->cmdModify->click();
        f->strVehicleNo->setText(QStringLiteral("ONLY MITTI"));
        f->cmdModify->click();
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().value(0).text));
        // The rates are copied to the new number and not moved, because the vehicle master still
        // holds the old one.
        QCOMPARE(storedRates(QStringLiteral("ONLY MITTI")), QStringList { "Bank|4|4" });
        QCOMPARE(storedRates(QStringLiteral("BOTH")), QStringList { "Bank|4|4" }); // still the vehicle master's
    }

    // A JCB saved by the vehicle master shows no type in the older form, whose list has none, and
    // saving it there asks for one.
    void jcbShowsNoTypeInTheOlderForm()
    {
        // A driver is given because the form would otherwise ask for that too, and the test
        // expects the question about the type alone.
        fx->execute(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strType, strDriverName) VALUES ('J1', "
                                   "'JCB', 'Ram Kumar')"));
        ui::TestScript script;
        auto f = openForm<frmAddVehicle>();
        f->FindKeyFieldOfMaster(QStringLiteral("J1"));
        QCOMPARE(f->strVehicleNo->text(), QStringLiteral("J1"));
        // The list has no JCB entry to select, so the box stays empty instead of falling back to
        // another type.
        QCOMPARE(f->strType->currentText(), QString());
        f->cmdModify->click();
        f->cmdModify->click(); // its caption now "&Save"
        QCOMPARE(script.shownTexts(), QStringList { "Enter Vechicle Type" });
        // The refused save left the stored type as it was.
        QCOMPARE(fx->scalar(QStringLiteral("SELECT strType FROM VehicleMaster WHERE strVehicleNo = 'J1'")).toString(),
            QStringLiteral("JCB"));
    }

    // The older form's reserved "Self" (the vehicle master changes it as any other vehicle).
    void selfCanBeSeenButNotChanged()
    {
        ui::TestScript script;
        auto f = openForm<frmAddVehicle>();
        f->FindKeyFieldOfMaster(QStringLiteral("Self"));
        QCOMPARE(f->strVehicleNo->text(), QStringLiteral("Self"));
        QVERIFY(!f->cmdModify->isEnabled());
        QVERIFY(!f->cmdDelete->isEnabled());
        QVERIFY(!f->cmdSave->isEnabled());
        // Buttons forced on still meet the form's refusals.
        f->cmdModify->setEnabled(true);
        // Calls the handler itself, so the refusal tested is the form's own and not just the
        // disabled button.
        f->cmdModify_Click();
        // Typing another number over Self must not get round the reservation, because the record
        // on show is still Self.
        f->strVehicleNo->setText(QStringLiteral("Own"));
        f->cmdModify->setEnabled(true);
        f->cmdModify_Click();
        // The two calls together show one message.
        QCOMPARE(
            script.shownTexts(), QStringList { "The vehicle Self is reserved: it can not be changed or deleted." });
        f->cmdClear_Click();
        f->FindKeyFieldOfMaster(QStringLiteral("Self"));
        f->cmdDelete->setEnabled(true);
        // With a Yes waiting, Self cannot survive merely because a question was left unanswered;
        // the row stays because the handler refuses.
        script.answer(vbYes);
        f->cmdDelete_Click();
        QCOMPARE(fx->count(QStringLiteral("VehicleMaster"), QStringLiteral("strVehicleNo = 'Self'")), 1);
        QVERIFY(script.shownTexts().last().contains(QStringLiteral("reserved")));
        // The word in other capitals is a number of its own to the buttons (and a duplicate to the table).
        f->cmdClear_Click();
        f->strVehicleNo->setText(QStringLiteral("SELF"));
        QVERIFY(f->cmdSave->isEnabled());
    }

    // The vehicle added from a bill keeps the entry rights (the vehicle master keeps none).
    void rightsRefusedInTheHandlers()
    {
        // Logs in without any of the three rights before the form is opened, so the form meets
        // them from the start.
        MastersFixture::logIn(false, false, false);
        addVehicle(QStringLiteral("V5"));
        ui::TestScript script;
        auto f = openForm<frmAddVehicle>();
        QVERIFY(!f->cmdSave->isEnabled());
        QVERIFY(!f->cmdModify->isEnabled());
        QVERIFY(!f->cmdDelete->isEnabled());
        f->strVehicleNo->setText(QStringLiteral("V6"));
        QVERIFY(!f->cmdSave->isEnabled()); // typing a number does not give the right back
        // Called directly, as the disabled button would swallow a click; the handler has to check
        // the right for itself.
        f->cmdSave_Click();
        f->FindKeyFieldOfMaster(QStringLiteral("V5"));
        f->cmdDelete_Click();
        // One message from the save and one from the delete.
        QCOMPARE(script.shown().size(), 2);
        // Just the end of the text is compared, because what stands before it is not the subject
        // of this test.
        for (const QString& text : script.shownTexts())
            QVERIFY(text.endsWith(QStringLiteral(" is not authorized to use this option.")));
        // Self and V5: V6 was not added and V5 was not deleted.
        QCOMPARE(fx->count(QStringLiteral("VehicleMaster")), 2);
    }

    // The older form: driver required, three types, the owner kept where the vehicle master keeps
    // it, dates and the hired tick kept for the next vehicle.
    void olderFormStoresWhatTheMasterReads()
    {
        ui::TestScript script;
        auto f = openForm<frmAddVehicle>();
        QCOMPARE(f->objectName(), QStringLiteral("frmAddVehicle"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Add Vehicle"));
        QCOMPARE(f->strType->count(), 3);
        QCOMPARE(f->strType->itemText(2), QStringLiteral("Other"));
        QCOMPARE(f->lstSearch->count(), 4);
        // Collects the caption of each hire box through the label's buddy, in the order of the box
        // list. A box without a label, or with the wrong one, changes the list and fails the
        // comparison below.
        QStringList hireCaptions;
        for (QWidget* box :
            QList<QWidget*> { f->strHiredVehicleLedger, f->strHiredOwnerName, f->numCapacity, f->numHourRate }) {
            QVERIFY(f->FrameHire->isAncestorOf(box));
            for (QLabel* label : f->FrameHire->findChildren<QLabel*>())
                if (label->buddy() == box)
                    hireCaptions << label->text();
        }
        QCOMPARE(hireCaptions, (QStringList { "Ledger Name", "Owner Name", "Capacity", "Hour Rate" }));
        f->strVehicleNo->setText(QStringLiteral("V7"));
        f->cmdSave->click();
        // The number alone is not enough. The driver is then filled in, and the same form is used
        // for the save that succeeds.
        QCOMPARE(script.shownTexts(), QStringList { "Enter Driver Name" });
        typeInto(f->strDriverName, QStringLiteral("Ramu"));
        f->strType->setCurrentText(QStringLiteral("Tractor"));
        f->datInsuranceDate->setText(QStringLiteral("01-04-2027"));
        f->chkThisVehicleisHired->setChecked(true);
        typeInto(f->strHiredVehicleLedger, QStringLiteral("ST"));
        f->strHiredOwnerName->setText(QStringLiteral("Mohan"));
        putRates(f->rates, { { "Bank", "2", "3" } });
        f->cmdSave->click();
        // Still the one message from the first attempt, so the second save went through without
        // any.
        QCOMPARE(script.shown().size(), 1);
        // The driver was typed by the nick name Ramu but is stored under the ledger name Ram
        // Kumar.
        QCOMPARE(fx->scalar(QStringLiteral("SELECT strType || '|' || strDriverName || '|' || strHiredOwnerName FROM "
                                           "VehicleMaster WHERE strVehicleNo = 'V7'"))
                     .toString(),
            QStringLiteral("Tractor|Ram Kumar|Mohan"));
        QCOMPARE(storedRates(QStringLiteral("V7")), QStringList { "Bank|2|3" });
        // After a save the date and the tick stay and the number is emptied, whereas the vehicle
        // master clears the tick as well.
        QCOMPARE(f->datInsuranceDate->text(), QStringLiteral("01-04-2027"));
        QVERIFY(f->chkThisVehicleisHired->isChecked());
        QVERIFY(f->strVehicleNo->text().isEmpty());
    }

    void mittiVehicleNeedsACompleteRate()
    {
        ui::TestScript script;
        auto f = openForm<frmMitti_Vehicle>();
        QCOMPARE(f->windowTitle(), QStringLiteral("Raw Material Vehicle"));
        QVERIFY(!f->numHourRate->isVisible());
        f->strVehicleNo->setText(QStringLiteral("M1"));
        f->cmdSave->click();
        // The rate grid is checked before the owner: with both missing, the message is about the
        // details.
        QCOMPARE(script.shownTexts(), QStringList { "Incomplete Details." });
        putRates(f->rates, { { "Bank", "2", "3" } });
        f->cmdSave->click();
        QCOMPARE(script.shownTexts().last(), QStringLiteral("Enter Owner Name"));
        f->strOwnerName->setText(QStringLiteral("Owner"));
        // The company is picked from the ledgers, so the beginning of the name is completed to
        // Shyam Transport.
        typeInto(f->strCompanyName, QStringLiteral("Shyam"));
        QCOMPARE(f->strCompanyName->text(), QStringLiteral("Shyam Transport"));
        f->strVehicleType->setText(QStringLiteral("Dumper"));
        // Puts the rate in again, so this save does not depend on what the refused one left in the
        // grid.
        putRates(f->rates, { { "Bank", "2", "3" } });
        f->cmdSave->click();
        // The two refusals from above, and none from the save that worked.
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(fx->count(QStringLiteral("Mitti_Vehicle")), 1);
        QCOMPARE(storedRates(QStringLiteral("M1")), QStringList { "Bank|2|3" });
    }

    // The rate cells take any text; a rate is stored as the number its text begins with, 0
    // when it begins with none, and shown so when the vehicle is shown again.
    void mittiRatesTypedAsText()
    {
        ui::TestScript script;
        auto f = openForm<frmMitti_Vehicle>();
        typeInto(f->strVehicleNo, QStringLiteral("M1"));
        typeInto(f->strOwnerName, QStringLiteral("Owner"));
        typeInto(f->strCompanyName, QStringLiteral("Shyam"));
        typeInto(f->strVehicleType, QStringLiteral("Dumper"));
        // Opens the cell editors by key, as in vehicleTypedAndSaved, because this test is about
        // what the editors accept.
        FlexGrid* g = f->rates->grid();
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(1);
        g->setCol(0);
        QTest::keyClick(g, Qt::Key_Return);
        QApplication::processEvents();
        Pikro* location = f->rates->pikro(QStringLiteral("strMittiLocationName_DSFOE"));
        Nedo* rate = f->rates->nedo(QStringLiteral("nedoGrdSrc_DSFOE"));
        typeInto(location, QStringLiteral("Bank"));
        // Two kinds of text: "Abc" begins with no number and is stored as 0, while "12 Per Load"
        // is stored as 12.
        typeInto(rate, QStringLiteral("Abc"));
        typeInto(rate, QStringLiteral("12 Per Load"));
        // An empty location on the next line ends the grid entry.
        typeInto(location, QString());
        // Before the save the cells still hold the texts as typed; they turn into numbers in the
        // table alone.
        QCOMPARE(gridLines(f->rates).first(), QStringLiteral("Bank|Abc|12 Per Load"));
        f->cmdSave->click();
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join('|')));
        QCOMPARE(storedRates(QStringLiteral("M1")), QStringList { "Bank|0|12" });
        f->FindKeyFieldOfMaster(QStringLiteral("M1"));
        // Shown again, the rates come from the table, so the typed words are gone and two decimals
        // appear.
        QCOMPARE(gridLines(f->rates), QStringList { "Bank|0.00|12.00" });
    }

    void screenshotWithRates()
    {
        // Fills the hire columns too, with the tick stored as -1 as the form itself stores it, so
        // that the picture shows the hire frame and its rates.
        fx->execute(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strNickName, strType, strDriverName, "
                                   "chkThisVehicleisHired, strHiredVehicleLedger, strHiredOwnerName, numCapacity, "
                                   "numHourRate, numOpeningReading, datInsuranceDate) VALUES ('HR 38 A 4512', 'Blue', "
                                   "'Tractor', 'Ram Kumar', -1, 'Shyam Transport', 'Shyam Lal', 12, 450, 1520.5, "
                                   "'2027-03-31')"));
        addRate(QStringLiteral("HR 38 A 4512"), QStringLiteral("Bank"), 350, 120);
        addRate(QStringLiteral("HR 38 A 4512"), QStringLiteral("Canal"), 420, 120);
        addRate(QStringLiteral("HR 38 A 4512"), QStringLiteral("Pond"), 275.5, 100);
        ui::TestScript script;
        auto f = openForm<frmVehicleMaster>();
        f->resize(800, 760);
        f->FindKeyFieldOfMaster(QStringLiteral("HR 38"));
        QApplication::processEvents();
        QCOMPARE(gridLines(f->rates).size(), 3);
        QVERIFY(f->FrameHire->isVisible());
        // Filling the two ledger boxes from a record must not leave their lists dropped, as they
        // would cover part of the picture.
        QVERIFY(!f->strHiredVehicleLedger->listIsOpen() && !f->strDriverName->listIsOpen());
        QCOMPARE(f->strDriverName->text(), QStringLiteral("Ram Kumar"));
        QCOMPARE(f->strHiredVehicleLedger->text(), QStringLiteral("Shyam Transport"));
        // The returned text must be empty; if it is not, the failed comparison prints it.
        QCOMPARE(testsupport::keepPicture(f.get(), QStringLiteral("frmVehicleMaster.png"),
                     testsupport::buttonsOf(f.get())
                         + QList<testsupport::Shown> { { "strDriverName", "Ram Kumar" },
                             { "strHiredVehicleLedger", "Shyam Transport" } }),
            QString());
    }

    void vehicleListQuery()
    {
        // The hired tick is 1 here and not the -1 that the forms store; the query must answer Yes
        // for it all the same.
        fx->execute(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strNickName, strType, strDriverName, "
                                   "chkThisVehicleisHired, numOpeningReading) VALUES ('HR 5', 'Blue', 'Truck', "
                                   "'Ram Kumar', 1, 120.5)"));
        // Src_Vehicles is a name from the query catalog, so the statement has to be expanded into
        // plain SQL before the connection can run it.
        const auto rows = fx->connection().rows(
            db::QueryCatalog::expand(QStringLiteral("SELECT * FROM Src_Vehicles ORDER BY strVehicleNo")).sql);
        QCOMPARE(rows.size(), 2);
        // The columns are nick name, number, driver, hired and opening reading, in that order.
        QCOMPARE(rows[0], QVariantList({ "Blue", "HR 5", "Ram Kumar", "Yes", 120.5 }));
        QCOMPARE(rows[1].mid(0, 2), QVariantList({ "Self", "Self" })); // no nick name: the number
        // init inserts Self without a hired value, and that reads as No.
        QCOMPARE(rows[1][3].toString(), QStringLiteral("No"));
    }
};

// As the Q_OBJECT class stands in a source file, the moc output is included below it.
TEJORA_TEST(tst_Vehicles)
#include "tst_Vehicles.moc"

// The carrying voucher: kat and amounts as the boxes show them, the carried-against-moulded
// check of a new voucher, the carrier's rate look-up, saving, and the list of vouchers.
#include "tests/production/ProductionFixture.h"
#include "tests/support/FormDriving.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/frmKachiDhuhai.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::boxOf;
using testsupport::choose;
using testsupport::showActive;
using testsupport::typeInto;

// Drives a real form against a database rebuilt for each test. Qt Test calls init() and cleanup()
// around every test function and around every data row, so no row sees vouchers saved by another.
// Tests store their own vouchers first, then call open(), so that the form finds them when it
// loads.
class tst_frmKachiDhuhai : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    // Keeps the message boxes raised while it exists. Tests read them through shown(), oldest
    // first, with text, title and icon.
    std::unique_ptr<ui::TestScript> script;
    // Owned here through a raw pointer: open() creates it, cleanup() deletes it. Null until the
    // test calls open().
    frmKachiDhuhai* form = nullptr;

    // Call this after the test's rows are in the database. Form_Activate() is called directly
    // here, once the window is shown and active.
    void open()
    {
        form = new frmKachiDhuhai();
        QVERIFY(showActive(form, 900, 760));
        form->Form_Activate();
    }
    // Passes the focus through one control without typing, so that whatever the form does on
    // leaving it runs on the value already there. Events are processed after each step so the
    // focus change has taken effect before the next key or comparison.
    void leave(QWidget* control)
    {
        boxOf(control)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QTest::keyClick(boxOf(control), Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Location, pather and carrier chosen, the carrier's rate looked up.
    void header()
    {
        // The pather and the carrier are picked by nickname, RM and KL, while vouchers and rates
        // hold the full names Ramu and Kallu. The location comes before the carrier because a rate
        // belongs to the pair of them.
        choose(form->strLocationName, QStringLiteral("Bhatta Road"));
        choose(form->strPatherName, QStringLiteral("RM"));
        choose(form->strCarrierName, QStringLiteral("KL"));
        choose(form->strRawStorageLocationID, QStringLiteral("Kachcha Yard"));
    }
    // Stores a voucher straight into the table, past the form and its checks. It is always Ramu's,
    // from Bhatta Road, without tiles or kat, so the quantity before and after kat is the same.
    // 3000 briks at the default rate give a carrier amount of 3000 x 450 / 1000 = 1350 and a
    // pather amount of 3000 x 500 / 1000 = 1500.
    void addCarrying(int number, const QString& carrier, double briks, double dRate = 450)
    {
        // The bound values follow the order of the question marks, not of the full column list,
        // since several columns are literals. The carrier amount and the pather amount are each
        // bound twice, for briks and for the total, which agree because there are no tiles.
        f->execute(QStringLiteral("INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strLocationName, strCarrierName, "
                                  "numTotalBriks, numTotalTiles, strPatherName, strRawStorageLocationID, numD_Rate, "
                                  "numD_RatePerItems, numTotalBrik_D_Amount, numTotal_D_Amount, numBrik_P_Rate, "
                                  "numBrik_P_RatePerItems, numTile_P_Rate, numTile_P_RatePerItems, numBrik_P_Amount, "
                                  "numTotal_P_Amount, numTotalBriksBeforeKat, numTotalTilesBeforeKat) "
                                  "VALUES (?, '2026-12-01', 'Bhatta Road', ?, ?, 0, 'Ramu', 'Kachcha Yard', ?, 1000, "
                                  "?, ?, 500, 1000, 300, 1000, ?, ?, ?, 0)"),
            { number, carrier, briks, dRate, briks * dRate / 1000, briks * dRate / 1000, briks / 2, briks / 2, briks });
    }

private slots:
    // Lays down what all the tests start from: two locations, one pather, two carriers, one rate
    // and one moulding voucher. The expected figures further down depend on these numbers, so
    // changing one here means working the tables out again.
    void init()
    {
        f = std::make_unique<ProductionFixture>();
        ProductionFixture::logIn();
        script = std::make_unique<ui::TestScript>();
        f->addLocation(QStringLiteral("Bhatta Road"));
        f->addLocation(QStringLiteral("Kachcha Yard"), QStringLiteral("Kachi Bharai"));
        f->addPather(QStringLiteral("Ramu"), QStringLiteral("RM"), QString(), 500, 1000, 300, 1000);
        f->execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) "
                                  "VALUES ('Kallu', 'KL', 'Carrier'), ('Bhola', 'BH', 'Carrier')"));
        // Kallu alone gets a rate, and for Bhatta Road alone. Bhola is left without one on
        // purpose: carrierWithoutRate() relies on it.
        f->execute(QStringLiteral("INSERT INTO KachiDhuhaiRates VALUES ('Kallu', 'Bhatta Road', 450, 1000)"));
        // Ramu's 5000 briks and 1000 tiles are the moulded totals that carrying is checked against
        // and that caption 25 shows.
        f->addVoucher(1, QDate(2026, 12, 1), QStringLiteral("Bhatta Road"), { { QStringLiteral("Ramu"), 5000, 1000 } });
    }
    // Runs after a failed test as well, when form may still be null; deleting null does nothing.
    // The form goes first, while the message script and the database it worked with still exist.
    // The pointer is reset so that a later test which never opens a form does not delete it twice.
    void cleanup()
    {
        delete form;
        form = nullptr;
        script.reset();
        f.reset();
    }

    // Kat is a percentage of the briks entered, rounded to whole briks and taken off to give the
    // net. The carrier is paid on the net, the pather on the quantity before kat, so the brikD and
    // brikP columns start from different numbers. A blank kat rate leaves the kat quantity blank
    // and the net equal to the entry.
    void katAndAmountsAsShown_data()
    {
        QTest::addColumn<QString>("briks");
        QTest::addColumn<QString>("katRate");
        QTest::addColumn<QString>("tiles");
        QTest::addColumn<QString>("dRate");
        QTest::addColumn<QString>("dPer");
        QTest::addColumn<QString>("katQty");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("brikD");
        QTest::addColumn<QString>("tileD");
        QTest::addColumn<QString>("totalD");
        QTest::addColumn<QString>("brikP");
        // 1060 x 2.5% = 26.5, shown as 27; net 1060 - 27 = 1033; carrier 1033 x 450 / 1000 =
        // 464.85; pather 1060 x 500 / 1000 = 530. Rounding halves to the even number would give
        // 26, so this row pins down that halves go up.
        QTest::newRow("26.5 rounds up") << "1060"
                                        << "2.50"
                                        << ""
                                        << "450"
                                        << "1000"
                                        << "27"
                                        << "1033"
                                        << "464.85"
                                        << ".00"
                                        << "464.85"
                                        << "530.00";
        // 1020 x 2.5% = 25.5, shown as 26; net 994; 994 x 450 / 1000 = 447.30. Together with the
        // row before, it covers a half above an odd and above an even whole number.
        QTest::newRow("25.5 rounds up") << "1020"
                                        << "2.50"
                                        << ""
                                        << "450"
                                        << "1000"
                                        << "26"
                                        << "994"
                                        << "447.30"
                                        << ".00"
                                        << "447.30"
                                        << "510.00";
        // 1010 x 2.5% = 25.25, shown as 25, so a fraction below a half is dropped and kat is not
        // simply rounded up. Net 985 gives 443.25.
        QTest::newRow("25.25 rounds down") << "1010"
                                           << "2.50"
                                           << ""
                                           << "450"
                                           << "1000"
                                           << "25"
                                           << "985"
                                           << "443.25"
                                           << ".00"
                                           << "443.25"
                                           << "505.00";
        // The carrier total adds the amounts shown, not the unrounded ones (344.67).
        QTest::newRow("one per three") << "1033"
                                       << ""
                                       << "1"
                                       << "1"
                                       << "3"
                                       << ""
                                       << "1033"
                                       << "344.33"
                                       << ".33"
                                       << "344.66"
                                       << "516.50";
    }
    void katAndAmountsAsShown()
    {
        QFETCH(QString, briks);
        QFETCH(QString, katRate);
        QFETCH(QString, tiles);
        QFETCH(QString, dRate);
        QFETCH(QString, dPer);
        open();
        header();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        // Both rates must have arrived from the header choices alone: 450 from the carrier's rate
        // row, 500 from the pather's own record. The dialog below then replaces the carrier's rate
        // for this voucher.
        QCOMPARE(form->numD_Rate->text(), QStringLiteral("450.00"));
        QCOMPARE(form->numBrik_P_Rate->text(), QStringLiteral("500.00"));
        // The check box works as a button: a click opens the rates dialog and the box is unchecked
        // again straight away, ready for the next click.
        QTest::mouseClick(form->chkShowRates, Qt::LeftButton);
        QVERIFY(form->frameRatesDialog->isVisible());
        QVERIFY(!form->chkShowRates->isChecked());
        typeInto(form->numD_Rate, dRate, Qt::Key_Tab);
        typeInto(form->numD_RatePerItems, dPer, Qt::Key_Tab);
        QTest::mouseClick(form->cmdOK, Qt::LeftButton);
        QVERIFY(!form->frameRatesDialog->isVisible());
        // Each value is followed by Tab because the form works on leaving a box. The amounts are
        // compared after the last one has been left, when briks, kat and tiles have all been taken
        // in.
        typeInto(form->numTotalBriksBeforeKat, briks, Qt::Key_Tab);
        typeInto(form->numBrikKatRate, katRate, Qt::Key_Tab);
        typeInto(form->numTotalTilesBeforeKat, tiles, Qt::Key_Tab);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        // QTEST compares with the column of that name in the current data row, so the names here
        // must match those in katAndAmountsAsShown_data().
        QTEST(form->numBrikKatQty->text(), "katQty");
        QTEST(form->numTotalBriks->text(), "net");
        QTEST(form->numTotalBrik_D_Amount->text(), "brikD");
        QTEST(form->numTotalTile_D_Amount->text(), "tileD");
        QTEST(form->numTotal_D_Amount->text(), "totalD");
        QTEST(form->numBrik_P_Amount->text(), "brikP");
    }

    // Moulded 5,000; 3,000 carried before: 2,000 more passes, 2,001 is refused.
    void carriedAgainstMoulded_data()
    {
        QTest::addColumn<QString>("briks");
        QTest::addColumn<QString>("message");
        QTest::newRow("exactly reached") << "2000" << QString();
        // The first number in the message is the moulded total and the second what earlier
        // vouchers carried; the quantity being entered is not named. The carriage return is part
        // of the text compared.
        QTest::newRow("one more") << "2001"
                                  << "Total Carried Briks cannot be greater than 5000\r3000 Briks has already been "
                                     "carried from the selected location.";
    }
    void carriedAgainstMoulded()
    {
        QFETCH(QString, briks);
        QFETCH(QString, message);
        addCarrying(1, QStringLiteral("Kallu"), 3000);
        open();
        // With a voucher already stored, entry starts from a cleared form. Tests that enter a
        // voucher into an empty table go without this step.
        form->cmdClear_Click();
        header();
        // The caption gives the moulded totals in full; the 3000 already carried are not taken
        // off.
        QCOMPARE(form->lblCaption(25)->text(), QStringLiteral("Total Briks: 5000 Total Tiles: 1000"));
        typeInto(form->numTotalBriksBeforeKat, briks, Qt::Key_Tab);
        if (message.isEmpty()) {
            QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
            // No kat rate was entered, so an accepted quantity passes unchanged into the net box.
            QCOMPARE(form->numTotalBriks->text(), briks);
        } else {
            QCOMPARE(script->shown().size(), 1);
            QCOMPARE(script->shown().first().text, message);
            QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
            QCOMPARE(script->shown().first().icon, vbCritical);
            // A refused quantity stays in its box for correction, but the net stays blank, so
            // nothing is calculated from it.
            QCOMPARE(form->numTotalBriksBeforeKat->text(), briks);
            QCOMPARE(form->numTotalBriks->text(), QString());
        }
    }

    // The check holds on every save of a new voucher, whatever changed after the quantity was
    // left: the pather, the location, or the quantity raised and saved at once.
    void carriedAgainstMouldedAtSave_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        // Shyam moulded 500 here and nothing of his has been carried, so the 2000 that were within
        // Ramu's limit are now too many. The totals therefore count per pather, not for the
        // location as a whole.
        QTest::newRow("pather changed") << "pather"
                                        << "Total Carried Briks cannot be greater than 500\r0 Briks has already been "
                                           "carried from the selected location.";
        // Ramu moulded nothing at Nahar, so both totals are 0 and any quantity is too large.
        QTest::newRow("location changed") << "location"
                                          << "Total Carried Briks cannot be greater than 0\r0 Briks has already been "
                                             "carried from the selected location.";
        // 3000 carried plus 2500 entered makes 5500, above the 5000 moulded.
        QTest::newRow("quantity raised") << "quantity"
                                         << "Total Carried Briks cannot be greater than 5000\r3000 Briks has already "
                                            "been carried from the selected location.";
    }
    void carriedAgainstMouldedAtSave()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        addCarrying(1, QStringLiteral("Kallu"), 3000);
        f->addLocation(QStringLiteral("Nahar"));
        f->addPather(QStringLiteral("Shyam"), QStringLiteral("SH"), QString(), 500, 1000, 300, 1000);
        f->addVoucher(2, QDate(2026, 12, 1), QStringLiteral("Bhatta Road"), { { QStringLiteral("Shyam"), 500, 0 } });
        // Kallu needs a rate at Nahar too; without it the change of location would bring up the
        // missing-rate message and mix it with the one under test.
        f->execute(QStringLiteral("INSERT INTO KachiDhuhaiRates VALUES ('Kallu', 'Nahar', 450, 1000)"));
        open();
        form->cmdClear_Click();
        header();
        // 3000 + 2000 reaches the limit of 5000 exactly, so the voucher is acceptable up to here
        // and the refusal can come only from the change that follows.
        typeInto(form->numTotalBriksBeforeKat, QStringLiteral("2000"), Qt::Key_Tab);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        if (change == QLatin1String("pather")) {
            // The old name is selected and deleted first, so that choose() starts from an empty
            // box. The location branch does the same.
            QLineEdit* box = boxOf(form->strPatherName);
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
            choose(form->strPatherName, QStringLiteral("SH"));
        } else if (change == QLatin1String("location")) {
            QLineEdit* box = boxOf(form->strLocationName);
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
            choose(form->strLocationName, QStringLiteral("Nahar"));
        } else {
            // No Tab follows the typing: the new quantity has not been through the check made on
            // leaving the box, and the save has to catch it. Events are processed before
            // selectAll() so that handling of the incoming focus cannot undo the selection.
            QLineEdit* box = boxOf(form->numTotalBriksBeforeKat);
            box->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("2500"));
        }
        // Drops whatever the change itself raised, so that first() below is the first message of
        // the save. The save uses click(), which presses the button without moving the focus to
        // it, unlike a simulated mouse click.
        script->clearRecords();
        // Saved without the focus leaving where it is.
        form->cmdSave->click();
        QApplication::processEvents();
        QVERIFY(!script->shown().isEmpty());
        QCOMPARE(script->shown().first().text, message);
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(script->shown().first().icon, vbCritical);
        // The one row is the voucher stored by addCarrying(); the refused voucher added none.
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai")).toInt(), 1);
        // The refusal puts the user back in the quantity box, even when it was the pather or the
        // location that changed.
        QVERIFY(boxOf(form->numTotalBriksBeforeKat)->hasFocus());
    }

    // The conditions are tested in a fixed order. The first row lacks both location and pather and
    // expects the location message, which shows that the location is asked for first.
    void checkNeedsLocationPatherAndTotals_data()
    {
        QTest::addColumn<bool>("location");
        QTest::addColumn<bool>("pather");
        QTest::addColumn<QString>("message");
        QTest::newRow("no location") << false << false << "Enter Location.";
        QTest::newRow("no pather") << true << false << "Enter Pather Name.";
        QTest::newRow("totals never loaded") << true << true << "Error Validating Kachi Bharai.";
    }
    void checkNeedsLocationPatherAndTotals()
    {
        QFETCH(bool, location);
        QFETCH(bool, pather);
        QFETCH(QString, message);
        open();
        // Filled without leaving the lists: the pather's totals are not loaded.
        if (location)
            form->strLocationName->setText(QStringLiteral("Bhatta Road"));
        if (pather)
            form->strPatherName->setText(QStringLiteral("RM"));
        // Leaving the tiles box runs the check as leaving the briks box does. Here the entry is
        // emptied again, whereas a brik quantity above the moulded total is left standing.
        typeInto(form->numTotalTilesBeforeKat, QStringLiteral("10"), Qt::Key_Tab);
        QVERIFY(!script->shown().isEmpty());
        QCOMPARE(script->shown().first().text, message);
        QCOMPARE(form->numTotalTilesBeforeKat->text(), QString());
    }

    // A stored voucher saved at 300 shows the rate in force, 450, once the focus passes the
    // carrier and location boxes, and its amount follows (1000 x 450 / 1000); Modify keeps it.
    void shownVoucherTakesTheRateInForce()
    {
        // Stored at 300 while the rate table says 450, so the number shown tells which of the two
        // sources the box was filled from.
        addCarrying(1, QStringLiteral("Kallu"), 1000, 300);
        open();
        form->FindKeyFieldOfMaster(1);
        // The save button reads New while a stored voucher is on show. The saved rate of 300 is
        // displayed until the boxes are passed.
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        QCOMPARE(form->numD_Rate->text(), QStringLiteral("300.00"));
        leave(form->strCarrierName);
        leave(form->strLocationName);
        // The box holds the full name here, not a nickname typed by the user; passing through must
        // accept it and leave it as it is.
        QCOMPARE(form->strCarrierName->text(), QStringLiteral("Kallu"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        QCOMPARE(form->numD_Rate->text(), QStringLiteral("450.00"));
        QCOMPARE(form->numTotal_D_Amount->text(), QStringLiteral("450.00"));
        QCOMPARE(form->lblCaption(25)->text(), QStringLiteral("Total Briks: 5000 Total Tiles: 1000"));
        // Repeats the pass in modify mode, where the look-up must neither change the name nor
        // bring back 300.
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        leave(form->strCarrierName);
        QCOMPARE(form->strCarrierName->text(), QStringLiteral("Kallu"));
        QCOMPARE(form->numD_Rate->text(), QStringLiteral("450.00"));
    }

    // A missing rate is reported when the carrier is chosen but does not stop entry; it is the
    // save that refuses.
    void carrierWithoutRate()
    {
        open();
        choose(form->strLocationName, QStringLiteral("Bhatta Road"));
        choose(form->strPatherName, QStringLiteral("RM"));
        choose(form->strCarrierName, QStringLiteral("BH"));
        QCOMPARE(script->shown().size(), 1);
        // Only the opening of the message is compared, as the text goes on after it.
        QVERIFY(script->shown().first().text.startsWith(
            QStringLiteral("Kachi Bharai Rates For the selected location and Carrier is not Defined.")));
        QCOMPARE(script->shown().first().title, QStringLiteral("Information!"));
        QCOMPARE(form->numD_Rate->text(), QString());
        choose(form->strRawStorageLocationID, QStringLiteral("Kachcha Yard"));
        typeInto(form->numTotalBriksBeforeKat, QStringLiteral("100"), Qt::Key_Tab);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        // last() is needed because the information message about the missing rate is still the
        // first one recorded.
        QCOMPARE(script->shown().last().text, QStringLiteral("Enter Dhuhai Rate"));
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai")).toInt(), 0);
    }

    // The header is complete and the rate is known, so the blank quantities are all that is left
    // to object to, and exactly one message is expected.
    void eitherCheck()
    {
        open();
        header();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(
            script->shown().first().text, QStringLiteral("Either of 'Total Tiles' or 'Total Briks' must be entered."));
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai")).toInt(), 0);
    }

    // A save stores the amounts as shown, adds its row at the bottom of the list and proposes
    // the next number.
    void saveAppendsItsListRow()
    {
        addCarrying(1, QStringLiteral("Kallu"), 100);
        open();
        form->cmdClear_Click();
        // One row of headings and one for the stored voucher.
        QCOMPARE(form->fGrid->rows(), 2);
        header();
        typeInto(form->numTotalBriksBeforeKat, QStringLiteral("1060"), Qt::Key_Tab);
        typeInto(form->numBrikKatRate, QStringLiteral("2.5"), Qt::Key_Tab);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        // Voucher 1 is stored, so the cleared form proposed 2 and the new row is read back under
        // that number.
        const auto row = f->rows(QStringLiteral("SELECT numBrikKatQty, numTotalBriks, numTotal_D_Amount, "
                                                "numTotal_P_Amount, strCarrierName, strPatherName FROM KachiDhuhai "
                                                "WHERE numDhuhaiVno = 2"));
        QCOMPARE(row.size(), 1);
        // The same figures as the first row of katAndAmountsAsShown_data(), now read from the
        // table: kat 27, net 1033, 464.85 for the carrier, 530 for the pather.
        QCOMPARE(row[0][0].toDouble(), 27.0);
        QCOMPARE(row[0][1].toDouble(), 1033.0);
        QCOMPARE(row[0][2].toDouble(), 464.85);
        QCOMPARE(row[0][3].toDouble(), 530.0);
        // Nicknames were chosen in the header, yet the full names are what gets stored.
        QCOMPARE(row[0][4].toString(), QStringLiteral("Kallu"));
        QCOMPARE(row[0][5].toString(), QStringLiteral("Ramu"));
        // The new voucher takes row 2, below voucher 1, while the headings stay in row 0.
        QCOMPARE(form->fGrid->rows(), 3);
        QCOMPARE(form->fGrid->textMatrix(2, 0), QStringLiteral("2"));
        QCOMPARE(form->fGrid->textMatrix(0, 0).trimmed(), QStringLiteral("V No"));
        QCOMPARE(form->numDhuhaiVno->text(), QStringLiteral("3"));
    }

    void listRowOpensItsVoucher_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::newRow("double click") << false;
        QTest::newRow("Enter") << true;
    }
    void listRowOpensItsVoucher()
    {
        QFETCH(bool, enter);
        // The numbers have gaps so that row and voucher number differ: row 3 must open voucher 9,
        // and code that mistook the row for the number would be noticed.
        addCarrying(4, QStringLiteral("Kallu"), 100);
        addCarrying(7, QStringLiteral("Kallu"), 200);
        addCarrying(9, QStringLiteral("Bhola"), 300);
        open();
        form->cmdClear_Click();
        FlexGrid* list = form->fGrid;
        QCOMPARE(list->rows(), 4);
        // Enter acts on the current row, so it is set beforehand, and the list must have the focus
        // for the key to reach it.
        list->setRow(3);
        if (enter) {
            list->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            testsupport::clickCell(list, 3, 1);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->cellRect(3, 1).center());
        }
        QApplication::processEvents();
        QCOMPARE(form->numDhuhaiVno->text(), QStringLiteral("9"));
        QCOMPARE(form->strCarrierName->text(), QStringLiteral("Bhola"));
        // Opening the voucher must not move the list's current row.
        QCOMPARE(list->row(), 3);
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
    }

    // Filling the list walks the vouchers to their end: after load, after a filter and after a
    // clear that lifts the filter, Next and Previous both show the last voucher of the list.
    void nextAndPreviousAfterTheListIsFilled_data()
    {
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        QTest::newRow("after load, Next") << QString() << false << "cmdNext"
                                          << "9";
        QTest::newRow("after load, Previous") << QString() << false << "cmdPrevious"
                                              << "9";
        // Kallu carries 4 and 7: the filtered list ends at 7.
        QTest::newRow("after a filter, Next") << "Kallu" << false << "cmdNext"
                                              << "7";
        QTest::newRow("after a filter, Previous") << "Kallu" << false << "cmdPrevious"
                                                  << "7";
        QTest::newRow("after a clear, Previous") << "Kallu" << true << "cmdPrevious"
                                                 << "9";
    }
    void nextAndPreviousAfterTheListIsFilled()
    {
        QFETCH(QString, criteria);
        QFETCH(bool, clear);
        QFETCH(QString, button);
        QFETCH(QString, shown);
        addCarrying(4, QStringLiteral("Kallu"), 100);
        addCarrying(7, QStringLiteral("Kallu"), 200);
        addCarrying(9, QStringLiteral("Bhola"), 300);
        open();
        if (!criteria.isEmpty()) {
            // The search field is found by its caption. findText() gives -1 when no entry has that
            // text, and the filter would then have no field, so the caption must match the list
            // exactly.
            form->lstSearch->setCurrentIndex(
                form->lstSearch->findText(QStringLiteral("Carrier Name (Kachi Bharai Wala)")));
            form->txtSearchCriteria->setText(criteria);
            QTest::mouseClick(form->cmdFilter, Qt::LeftButton);
            QTest::mouseClick(form->cmdApplyFilter, Qt::LeftButton);
            // Applying the filter shows its first voucher, 4, although the records stand at the
            // end. That is why Next goes to 7, and why a form showing 4 does not step on from 4.
            QCOMPARE(form->numDhuhaiVno->text(), QStringLiteral("4"));
        }
        // With the filter lifted, the list again ends at 9; a filter still in force would give 7.
        if (clear)
            QTest::mouseClick(form->cmdClear, Qt::LeftButton);
        // The button is looked up by object name, so the names in the data table must match those
        // the form gives its buttons.
        QTest::mouseClick(form->findChild<QPushButton*>(button), Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        QCOMPARE(form->numDhuhaiVno->text(), shown);
    }

    // For review: the rates dialog over a voucher in entry and the list of stored vouchers.
    void screenshot()
    {
        addCarrying(1, QStringLiteral("Kallu"), 1000);
        addCarrying(2, QStringLiteral("Bhola"), 800);
        open();
        form->cmdClear_Click();
        header();
        typeInto(form->numTotalBriksBeforeKat, QStringLiteral("1060"), Qt::Key_Tab);
        typeInto(form->numBrikKatRate, QStringLiteral("2.5"), Qt::Key_Tab);
        // The dialog is left open so that the picture shows it over the voucher.
        QTest::mouseClick(form->chkShowRates, Qt::LeftButton);
        QApplication::processEvents();
        // keepPicture() is expected to return an empty string; anything else is reported as the
        // difference. The kat rate was typed as 2.5 but is expected as 2.50, the way the box shows
        // it.
        QCOMPARE(
            testsupport::keepPicture(form, QStringLiteral("frmKachiDhuhai.png"),
                testsupport::buttonsOf(form)
                    + QList<testsupport::Shown> { { "numTotalBriksBeforeKat", "1060" }, { "numBrikKatRate", "2.50" } }),
            QString());
    }

    // With no vouchers the list still has two rows, the headings and an empty one, which is the
    // same count as with one voucher. The row count therefore does not tell an empty list from a
    // list of one.
    void emptyListKeepsOneRow()
    {
        open();
        QCOMPARE(form->fGrid->rows(), 2);
        QCOMPARE(form->fGrid->cols(), 8);
        // No voucher is stored, so looking for any number gives the message instead of a voucher.
        form->FindKeyFieldOfMaster(57);
        QCOMPARE(script->shown().last().text, QStringLiteral("No Record entered yet."));
    }
};

// The class is declared in a .cpp file, so the moc output has to be included at the end, after the
// class it refers to.
TEJORA_TEST(tst_frmKachiDhuhai)
#include "tst_frmKachiDhuhai.moc"

// The material issue voucher: line types and their rates, the diesel line's vehicle and meter
// reading, incomplete lines, the checks before a save, rights and the save lock.
#include "tests/production/ProductionFixture.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/SaveLock.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "purchases/frmMaterialIssueVoucher.h"
#include "tests/support/FormDriving.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::boxOf;
using testsupport::putRows;
using testsupport::showActive;
using testsupport::startGrid;
using testsupport::typeInto;

// Drives the voucher form through its boxes, grid and buttons, then reads the database back with
// SQL to see what was stored. Each test gets its own fixture from init. It adds any further rows
// it needs and only then calls open, because the form works out its next number from the vouchers
// already stored. After a save, an empty message record in the script shows that nothing was
// refused, and the stored rows show what was written. cleanup then takes everything down, the form
// first.
class tst_frmMaterialIssueVoucher : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    // Records the messages the form shows and gives the answers queued beforehand, so no message
    // box waits for a person.
    std::unique_ptr<ui::TestScript> script;
    // A second connection to the same database file; it plays another session that holds a save
    // lock.
    db::Connection other;
    // Owned by this class: open creates it, cleanup deletes it.
    frmMaterialIssueVoucher* form = nullptr;

    void open()
    {
        form = new frmMaterialIssueVoucher();
        QVERIFY(showActive(form, 1000, 620));
        form->Form_Activate();
    }
    // Gives one value as text, so a test can join several columns with '|' in the SQL and compare
    // them at once. SQLite writes a real number with its decimal point, hence expected texts such
    // as 0.0 and 1300.0.
    QString stored(const QString& sql) { return f->scalar(sql).toString(); }
    // Joins a whole grid row with '|', so a comparison also catches a cell that changed unasked.
    // The columns are 0 serial number, 1 type, 2 item, 3 quantity, 4 unit, 5 rate, 6 amount and 7
    // remarks.
    QString line(int row)
    {
        QStringList cells;
        for (int c = 0; c < form->fGrid_DSFOE->cols(); ++c)
            cells << form->fGrid_DSFOE->textMatrix(row, c);
        return cells.join(QLatin1Char('|'));
    }

private slots:
    void init()
    {
        f = std::make_unique<ProductionFixture>();
        ProductionFixture::logIn();
        script = std::make_unique<ui::TestScript>();
        // No pause between tries for a lock, so a test that meets a held lock does not spend real
        // time waiting.
        SaveLock::setRetryPauseMs(0);
        f->execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) "
                                  "VALUES ('Kishan Lal', 'KL', 'Sundry Debtors')"));
        // OR IGNORE lets this pass if the fixture already holds one of the items. The spelling
        // "Deisel" matters, as dieselLine puts exactly this name in its line.
        f->execute(QStringLiteral("INSERT OR IGNORE INTO ItemMaster (strItemNameOther, strNickName, strUOM) VALUES "
                                  "('Coal', 'CL', 'Ton'), ('Deisel', 'DS', 'Ltr')"));
        // dieselLine types only "PB" and expects this full number, so keep it the one vehicle that
        // begins so.
        f->execute(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo) VALUES ('PB 10 1234')"));
        other.open(f->filePath());
    }
    void cleanup()
    {
        // The form goes first, while the script and the database it works on still exist. The
        // fixture goes last, after the second connection to its file is closed.
        delete form;
        // One test object runs all the tests, so a pointer left set would be deleted again if the
        // next test ended before open.
        form = nullptr;
        other.close();
        script.reset();
        f.reset();
    }

    // The date box opens with the working date; clearing, and the clearing after a save, empty it.
    void dateOpensWithTheWorkingDayAndClearsEmpty()
    {
        open();
        QCOMPARE(form->datDate->text(), datWorkingDate.toString(QStringLiteral("dd-MM-yyyy")));
        // A date is put in first, so that the empty box below is the work of Clear.
        form->datDate->setText(QStringLiteral("05-12-2026"));
        form->cmdClear_Click();
        QCOMPARE(form->datDate->text(), QString());
        form->datDate->setText(QStringLiteral("05-12-2026"));
        typeInto(form->strIssuedTo, QStringLiteral("KL"));
        putRows(form->fGrid_DSFOE, { { "1", "Issue", "Coal", "2", "Ton", "0", "0", "NA" } });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        // The box reads day first and the table year first: 05-12-2026 is 5 December, stored as
        // 2026-12-05. Day and month swapped would give 2026-05-12.
        QCOMPARE(
            f->scalar(QStringLiteral("SELECT datDate FROM Issues_Master")).toString(), QStringLiteral("2026-12-05"));
        // The save leaves no date behind, so a test that saves a second voucher has to set the
        // date again, as dieselLine does.
        QCOMPARE(form->datDate->text(), QString());
    }

    // An issue line: remarks "NA" with the type, the unit with the item, rate and amount 0 with
    // the quantity, and the cursor goes past the rate; a sale line: 3 × 12.5 = 37.5.
    void lineTypes()
    {
        open();
        typeInto(form->strIssuedTo, QStringLiteral("KL"));
        // Typing starts in column 1; the serial number in column 0 is never typed, yet line(1)
        // shows it as 1.
        startGrid(form->fGrid_DSFOE, 1, 1);
        typeInto(form->strVchType_DSFOE, QStringLiteral("Issue"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 7), QStringLiteral("NA"));
        typeInto(form->strItemNameOther_DSFOE, QStringLiteral("Coal"));
        // This one box serves both the quantity and the remarks. The grid's current column decides
        // which cell takes the text, so the order of typing must follow the cursor.
        typeInto(form->nedoGrdSrc_DSFOE, QStringLiteral("4"));
        QCOMPARE(line(1), QStringLiteral("1|Issue|Coal|4|Ton|0|0|NA"));
        // From the quantity in column 3 the cursor lands on the remarks, past the unit, rate and
        // amount.
        QCOMPARE(form->fGrid_DSFOE->col(), 7);
        // The remarks are the last cell of the line, so the type typed next begins row 2.
        typeInto(form->nedoGrdSrc_DSFOE, QStringLiteral("For The Kiln"));
        typeInto(form->strVchType_DSFOE, QStringLiteral("Sale"));
        typeInto(form->strItemNameOther_DSFOE, QStringLiteral("Coal"));
        typeInto(form->nedoGrdSrc_DSFOE, QStringLiteral("3"));
        // A sale line needs a rate, so here the cursor stops at column 5.
        QCOMPARE(form->fGrid_DSFOE->col(), 5);
        typeInto(form->nedoRateGrdSrc_DSFOE, QStringLiteral("12.5"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(2, 6), QStringLiteral("37.5"));
        QVERIFY(!form->strVehicleNo->isVisible());
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        // Sorted by serial number, since SQL promises no row order without it. The sale's "NA" was
        // never typed; it is the default remark.
        QCOMPARE(
            f->rows(QStringLiteral("SELECT strVchType, numRate, numAmount, strRemarks FROM Issues_Details ORDER BY "
                                   "numSrNo")),
            (QList<QVariantList> { { QStringLiteral("Issue"), 0.0, 0.0, QStringLiteral("For The Kiln") },
                { QStringLiteral("Sale"), 12.5, 37.5, QStringLiteral("NA") } }));
        form->FindKeyFieldOfMaster(1);
        // Read back from the table the amount shows two decimals, 37.50, where the freshly worked
        // one showed 37.5.
        QCOMPARE(form->fGrid_DSFOE->textMatrix(2, 6), QStringLiteral("37.50"));
        QCOMPARE(form->numSalVno->text(), QStringLiteral("1"));
    }

    // A sale line's amount counts at paise: 3 x 0.333 = 0.999 is stored as 1.
    void saleAmountCountsAtPaise()
    {
        open();
        typeInto(form->strIssuedTo, QStringLiteral("KL"));
        putRows(form->fGrid_DSFOE, { { "1", "Sale", "Coal", "3", "Ton", "", "", "NA" } });
        // The row was put in whole with its rate empty, so the cursor is set on the rate cell
        // before the rate is typed.
        startGrid(form->fGrid_DSFOE, 1, 5);
        typeInto(form->nedoRateGrdSrc_DSFOE, QStringLiteral("0.333"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 6), QStringLiteral("1"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        // Only the amount is rounded to two decimals; the rate keeps its third, 0.333.
        QCOMPARE(f->rows(QStringLiteral("SELECT numRate, numAmount FROM Issues_Details")),
            (QList<QVariantList> { { 0.333, 1.0 } }));
    }

    // The party is found by its nick name in any letter case among names that differ only in
    // case order: "SS" is Sharma Sinha, not Shyam Agent or Salary A/c.
    void partyFoundByNickName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("party");
        QTest::newRow("SS") << "SS" << "Sharma Sinha";
        QTest::newRow("ss") << "ss" << "Sharma Sinha";
        // "Salary A/c" begins with the same two letters, but a nick name that matches in full
        // wins.
        QTest::newRow("SA") << "SA" << "Shyam Agent";
        // "Sal" is nobody's full nick name; it is found as the beginning of "Salary A/c".
        QTest::newRow("Sal") << "Sal" << "Salary A/c";
    }
    void partyFoundByNickName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, party);
        f->execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) "
                                  "VALUES ('Shyam Agent', 'SA', 'Sundry Debtors'), ('Sharma Sinha', 'SS', "
                                  "'Sundry Debtors'), ('Salary A/c', 'Salary A/c', 'Indirect Expenses'), ('Cash', "
                                  "'Cash', 'Cash in Hand'), ('CT', 'CT', 'Sundry Debtors')"));
        open();
        // Tab leaves the box, and by then the nick name must have become the ledger's full name.
        typeInto(form->strIssuedTo, typed, Qt::Key_Tab);
        QCOMPARE(form->strIssuedTo->text(), party);
        putRows(form->fGrid_DSFOE, { { "1", "Issue", "Coal", "2", "Ton", "0", "0", "NA" } });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        // The voucher stores the full ledger name, never the nick name typed.
        QCOMPARE(stored(QStringLiteral("SELECT strIssuedTo FROM Issues_Master")), party);
    }

    // A diesel line shows the vehicle and its meter; it needs the vehicle. Without diesel the
    // vehicle and the meter reading are both left out.
    void dieselLine()
    {
        open();
        typeInto(form->strIssuedTo, QStringLiteral("KL"));
        putRows(form->fGrid_DSFOE, { { "1", "Issue", "Deisel", "200", "Ltr", "0", "0", "NA" } });
        // The line was put in whole, not typed through the item box, so the rule is called here
        // directly.
        form->ApplyDieselRule();
        QVERIFY(form->strVehicleNo->isVisible());
        QVERIFY(form->numMeterReading->isVisible());
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList { "Enter Vehicle No" });
        // The check comes before any writing: the refused save leaves no voucher header behind.
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Issues_Master")).toInt(), 0);
        // Without this the refusal above would still be on record and fail the empty check after
        // the next save.
        script->clearRecords();
        typeInto(form->strVehicleNo, QStringLiteral("PB"));
        form->numMeterReading->setText(QStringLiteral("1245.5"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(stored(QStringLiteral("SELECT strVehicleNo || '|' || numMeterReading FROM Issues_Master")),
            QStringLiteral("PB 10 1234|1245.5"));

        // No diesel: a vehicle typed earlier is not stored; the meter reading is, as its box holds it.
        form->datDate->setText(QStringLiteral("02-12-2026"));
        typeInto(form->strIssuedTo, QStringLiteral("KL"));
        putRows(form->fGrid_DSFOE, { { "1", "Issue", "Coal", "2", "Ton", "0", "0", "NA" } });
        form->ApplyDieselRule();
        QVERIFY(!form->strVehicleNo->isVisible());
        // The hidden box is filled on purpose, to show that the save goes by the lines and not by
        // what the box holds.
        form->strVehicleNo->setText(QStringLiteral("PB 10 1234"));
        form->numMeterReading->setText(QStringLiteral("1300"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        // In SQL, joining text with NULL gives NULL, so ifnull puts "-" for an empty column. The
        // result "-|1300.0" means no vehicle and a stored reading.
        QCOMPARE(stored(QStringLiteral("SELECT ifnull(strVehicleNo, '-') || '|' || ifnull(numMeterReading, '-') FROM "
                                       "Issues_Master WHERE numSalVno = 2")),
            QStringLiteral("-|1300.0"));
    }

    // A line saved with a changed type still stores what its type says.
    void issueLineStoredWithoutRate()
    {
        open();
        typeInto(form->strIssuedTo, QStringLiteral("KL"));
        // "Return" is neither "Issue" nor "Sale". The line is still saved, but its rate 40 and
        // amount 80 become 0 and its empty remarks become "NA".
        putRows(form->fGrid_DSFOE, { { "1", "Return", "Coal", "2", "Ton", "40", "80", "" } });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Issues_Master")).toInt(), 1);
        QCOMPARE(stored(QStringLiteral("SELECT numRate || '|' || numAmount || '|' || strRemarks FROM Issues_Details")),
            QStringLiteral("0.0|0.0|NA"));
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
        typeInto(form->strIssuedTo, QStringLiteral("KL"));
        // Row 1 is complete although its rate is 0, as an issue carries none; row 2 is a sale with
        // an empty rate, which makes it incomplete.
        putRows(form->fGrid_DSFOE,
            { { "1", "Issue", "Coal", "2", "Ton", "0", "0", "NA" },
                { "2", "Sale", "Coal", "3", "Ton", "", "", "NA" } });
        // The answer is queued before the click, because the question is asked and answered while
        // the click is being handled.
        script->answer(answer);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(),
            QStringList { QStringLiteral("Row 2 is incomplete (Rate is empty) and will not be saved. Save the other rows?") });
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Issues_Details")).toInt(), answer == vbYes ? 1 : 0);
        if (answer == vbNo) {
            // After "No" the cursor stands on the incomplete line, ready to be finished.
            QCOMPARE(form->fGrid_DSFOE->row(), 2);
            // Only incomplete lines: after the question, the form's own message.
            script->clearRecords();
            // With row 1 gone the sale line moves up, so the next question names Row 1.
            form->fGrid_DSFOE->removeItem(1);
            script->answer(vbYes);
            QTest::mouseClick(form->cmdSave, Qt::LeftButton);
            QCOMPARE(script->shownTexts(),
                (QStringList { QStringLiteral("Row 1 is incomplete (Rate is empty) and will not be saved. Save the other rows?"),
                    QStringLiteral("Incomplete Details.") }));
            QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Issues_Master")).toInt(), 0);
        }
    }

    // Another voucher's number typed in a modification; Save open to a user without the right
    // to make entries; the save never waits on the key, even while it holds "Yes".
    void numbersRightsAndLock()
    {
        // Both vouchers are stored before the form opens, so it offers 2 + 1 = 3.
        f->execute(QStringLiteral("INSERT INTO Issues_Master (numSalVno, datDate, strIssuedTo) VALUES (1, "
                                  "'2026-12-01', 'Kishan Lal'), (2, '2026-12-02', 'Kishan Lal')"));
        f->execute(QStringLiteral("INSERT INTO Issues_Details VALUES (1, 1, 'Issue', 'Coal', 1, 'Ton', 0, 0, 'NA'), "
                                  "(2, 1, 'Issue', 'Coal', 2, 'Ton', 0, 0, 'NA')"));
        open();
        QCOMPARE(form->numSalVno->text(), QStringLiteral("3"));
        form->FindKeyFieldOfMaster(2);
        // The first Modify opens the voucher for changes; the second one tries to save them.
        form->cmdModify_Click();
        form->numSalVno->setText(QStringLiteral("1"));
        form->cmdModify_Click();
        QCOMPARE(script->shownTexts(), QStringList { "Duplicate Voucher No." });
        // The focus may sit in an inner editor of the date box, so the test asks for an ancestor.
        // The first half guards against no widget having the focus.
        QCOMPARE(QApplication::focusWidget() && form->datDate->isAncestorOf(QApplication::focusWidget()), true);
        // The number's messages name it "Voucher No", as the duplicate's does.
        script->clearRecords();
        form->numSalVno->setText(QStringLiteral("1'"));
        form->cmdModify_Click();
        QCOMPARE(script->shownTexts(), QStringList { " ' is not allowed in Voucher No." });
        form->numSalVno->setText(QStringLiteral("1"));

        script->clearRecords();
        // Clear ends the modification of voucher 2, so what follows is saved as a new voucher.
        form->cmdClear_Click();
        SaveLock theirs(QStringLiteral("IN_SESSION_frmMaterialIssueVoucher1"), &other);
        // The key must really be held here, or the save below would prove nothing.
        QVERIFY(theirs.tryTake());
        form->datDate->setText(QStringLiteral("02-12-2026"));
        typeInto(form->strIssuedTo, QStringLiteral("KL"));
        putRows(form->fGrid_DSFOE, { { "1", "Issue", "Coal", "2", "Ton", "0", "0", "NA" } });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QVERIFY(!form->cmdMessage->isVisible());
        theirs.release();
        // Voucher 3 went in while the other connection still held the key; the release came only
        // afterwards.
        QCOMPARE(f->scalar(QStringLiteral("SELECT group_concat(numSalVno) FROM Issues_Master")).toString(),
            QStringLiteral("1,2,3"));

        // The voucher checks no entry right of its own: Save stays open to a user without the
        // right to make entries.
        ProductionFixture::logIn(false, true, true);
        // The form is already open under the earlier rights, so it is activated again before the
        // button is checked.
        form->Form_Activate();
        QVERIFY(form->cmdSave->isEnabled());
    }
};

TEJORA_TEST(tst_frmMaterialIssueVoucher)
#include "tst_frmMaterialIssueVoucher.moc"

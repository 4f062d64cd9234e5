// The kiln loading voucher, and through it the voucher frame's edge cases: an empty table, the
// filter's refusals, duplicate numbers, rights, and the chakkar kept between openings.
#include "tests/production/ProductionFixture.h"
#include "tests/support/FormDriving.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/mdlLocal.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/frmBharai.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::boxOf;
using testsupport::choose;
using testsupport::showActive;
using testsupport::typeInto;

// Drives a real form against a database of its own: init() builds the fixture and the message
// script, a test stores what rows it needs, then opens the form, acts on it, and compares the
// boxes, the messages shown and the table. Rows a test stores first count towards the number
// offered at opening. Slots ending in _data feed the slot of the same name, which runs once per
// row.
class tst_frmBharai : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    // Answers are queued here before the step that asks for them, and messages are read back
    // afterwards. The list of shown messages grows through a test, so later checks look at last()
    // instead of the whole list.
    std::unique_ptr<ui::TestScript> script;
    // Owned by hand. It is null until open() and open() overwrites it, so a second opening within
    // a test goes through reopen().
    frmBharai* form = nullptr;

    void open()
    {
        form = new frmBharai();
        QVERIFY(showActive(form, 620, 520));
        form->Form_Activate();
    }
    void reopen()
    {
        // Closing comes before the delete so that the form goes through its own closing. The
        // fixture is left alone, so the new form sees the same rows and options as the old one.
        form->close();
        delete form;
        form = nullptr;
        open();
    }
    // Enters just enough for a save to be accepted: a location that init() has added, and a brick
    // count. Tab makes the focus leave the box, as it would for a user.
    void fillNew(const QString& briks = QStringLiteral("1000"))
    {
        choose(form->strRawStorageLocationID, QStringLiteral("Gher 1"));
        typeInto(form->numTotalBriksFilled, briks, Qt::Key_Tab);
    }
    // Writes straight to the table, past the form's checks. The fixed date lies inside the year
    // the form accepts (01/04/2026 to 31/03/2027), and columns not named here, such as the remarks
    // and the carrier, are left to the table's defaults.
    void addStored(int number, const QString& chakkar, double largePawe = 0)
    {
        f->execute(QStringLiteral("INSERT INTO Bharai (numBharaiVno, datDate, strRawStorageLocationID, "
                                  "numTotalBriksFilled, strChakkarNo, numLargePawe) VALUES (?, '2026-12-10', "
                                  "'Gher 1', 500, ?, ?)"),
            { number, chakkar, largePawe });
    }

private slots:
    void init()
    {
        // The fixture comes first because the inserts below need its database; the script is in
        // place before any test can open the form and raise a message.
        f = std::make_unique<ProductionFixture>();
        ProductionFixture::logIn();
        script = std::make_unique<ui::TestScript>();
        f->addLocation(QStringLiteral("Gher 1"), QStringLiteral("Kachi Bharai"));
        f->addLocation(QStringLiteral("Pather Ground"), QStringLiteral("Pather"));
        // The nick name and the ledger name differ on purpose: carrierAndPawe() picks ML and
        // expects the full name back.
        f->execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) "
                                  "VALUES ('Mohan Lal Carrier', 'ML', 'Carrier')"));
    }
    void cleanup()
    {
        // Runs after a failed test too. The form goes while the script and the database still
        // exist, and deleting a null pointer does nothing if the test never opened one.
        delete form;
        form = nullptr;
        script.reset();
        f.reset();
    }

    void emptyTable()
    {
        open();
        QCOMPARE(form->numBharaiVno->text(), QStringLiteral("1"));
        // A fixed expected date holds only while the form's date does not follow the machine's
        // clock.
        QCOMPARE(form->datDate->text(), QStringLiteral("16-12-2026"));
        for (QPushButton* b : { form->cmdNext, form->cmdPrevious, form->cmdFirst, form->cmdLast })
            QTest::mouseClick(b, Qt::LeftButton);
        // Four buttons, four identical messages: each one reports the empty table once, and none
        // leaves the new voucher, as the Save caption below confirms.
        QCOMPARE(script->shownTexts(), QStringList(4, QStringLiteral("No record is available to display.")));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        // The number has to be queued before the handler runs, since the handler asks for it.
        script->answerInput(QStringLiteral("3"));
        form->cmdFindKeyFieldOfMaster_Click();
        QCOMPARE(script->shown().last().text, QStringLiteral("No Record entered yet."));
        QCOMPARE(script->shown().last().title, QStringLiteral("Find Failed"));
    }

    // An empty message means the criteria are accepted; an empty shown means the form stays on the
    // new voucher.
    void filterCriteria_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("star alone") << "Chakkar No"
                                    << "*"
                                    << "Invalid Search Criteria."
                                    << "";
        // A quote would end a text literal in SQL, so the criteria are expected to be refused with
        // the same message as a lone star.
        QTest::newRow("apostrophe") << "Remarks"
                                    << "x' OR 1=1 --"
                                    << "Invalid Search Criteria."
                                    << "";
        // C7 is found inside the stored XC7, so the match may start anywhere in the field; voucher
        // 2 comes up.
        QTest::newRow("chakkar contains") << "Chakkar No"
                                          << "C7"
                                          << ""
                                          << "2";
        QTest::newRow("no match") << "Chakkar No"
                                  << "C8"
                                  << "No matching record found"
                                  << "";
    }
    void filterCriteria()
    {
        QFETCH(QString, item);
        QFETCH(QString, criteria);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        // Vouchers 1 and 2 are stored before the opening, so the new voucher is offered number 3,
        // and that is what stays on show when a filter is refused or finds nothing.
        addStored(1, QStringLiteral("C6"));
        addStored(2, QStringLiteral("XC7"));
        open();
        form->cmdFilter_Click();
        form->lstSearch->setCurrentIndex(form->lstSearch->findText(item));
        form->txtSearchCriteria->setText(criteria);
        form->cmdApplyFilter_Click();
        QCOMPARE(script->shownTexts(), message.isEmpty() ? QStringList() : QStringList { message });
        QCOMPARE(form->numBharaiVno->text(), shown.isEmpty() ? QStringLiteral("3") : shown);
    }

    // The number is looked up before anything is written; a typed number another machine took
    // since the form read the table is refused inside the save's transaction, saying so.
    void duplicateNumbers()
    {
        addStored(1, QStringLiteral("C1"));
        open();
        fillNew();
        form->numBharaiVno->setText(QStringLiteral("1"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList { "Duplicate Voucher No." });
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Bharai")).toInt(), 1);

        // Number 5 is free when typed. The second connection then takes it and is closed before
        // the save, so the look-up and the write are tested apart: the first refusal reads
        // Duplicate Voucher No., this one Duplicate Key Value.
        form->numBharaiVno->setText(QStringLiteral("5"));
        db::Connection other;
        other.open(f->filePath());
        other.execute(QStringLiteral("INSERT INTO Bharai (numBharaiVno, numTotalBriksFilled) VALUES (5, 9)"));
        other.close();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shown().last().text, QStringLiteral("Duplicate Key Value."));
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        // The 9 shows that the other connection's row was not overwritten with 1000; two rows in
        // all are voucher 1 and that row.
        QCOMPARE(f->scalar(QStringLiteral("SELECT numTotalBriksFilled FROM Bharai WHERE numBharaiVno = 5")).toInt(), 9);
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Bharai")).toInt(), 2);
        // The entry survives the refusal, so the user can save it again under another number.
        QCOMPARE(form->numTotalBriksFilled->text(), QStringLiteral("1000"));
    }

    void rightsRefusedInTheirHandlers_data()
    {
        // Index of the one right withheld; the other two are granted.
        QTest::addColumn<int>("off");
        QTest::newRow("make") << 0;
        QTest::newRow("modify") << 1;
        QTest::newRow("delete") << 2;
    }
    void rightsRefusedInTheirHandlers()
    {
        QFETCH(int, off);
        // Replaces the login made by init(), and comes before open() so that the form opens with
        // these rights. With off = 1 the arguments are true, false, true.
        ProductionFixture::logIn(off != 0, off != 1, off != 2);
        addStored(1, QStringLiteral("C1"));
        open();
        QCOMPARE(form->cmdSave->isEnabled(), off != 0);
        QCOMPARE(form->cmdModify->isEnabled(), off != 1);
        QCOMPARE(form->cmdDelete->isEnabled(), off != 2);
        const QString refused = QStringLiteral("Tester is not authorized to use this option.");
        if (off == 0) {
            fillNew();
            // Called directly because the button is disabled and a mouse click would not reach the
            // handler; the handler must refuse by itself.
            form->cmdSave_Click();
        } else {
            form->FindKeyFieldOfMaster(1);
            if (off == 1) {
                form->cmdModify_Click(); // to modify mode: no right needed to look
                typeInto(form->strRemarks, QStringLiteral("Changed"), Qt::Key_Tab);
                form->cmdModify_Click();
            } else {
                // Yes is queued so that an unanswered question cannot be what keeps the voucher.
                script->answer(vbYes);
                form->cmdDelete_Click();
            }
        }
        QCOMPARE(script->shown().last().text, refused);
        // One value covers all three cases: a voucher added would give 2, a changed remark
        // 1Changed, a deleted voucher 0. The ifnull is needed because joining a null would make
        // the whole result null.
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) || ifnull(max(strRemarks), '') FROM Bharai")).toString(),
            QStringLiteral("1"));
    }

    // The chakkar of a new voucher stays for the next ones and the next opening; one typed while
    // modifying a stored voucher does not.
    void currentChakkar()
    {
        open();
        QCOMPARE(form->strChakkarNo->text(), QString());
        fillNew();
        // Typed in lower case and stored as C7, so the box or the save turns it into capitals.
        typeInto(form->strChakkarNo, QStringLiteral("c7"), Qt::Key_Tab);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        // On failure the texts of the messages are printed, which tells why the save was refused.
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(f->scalar(QStringLiteral("SELECT strChakkarNo FROM Bharai")).toString(), QStringLiteral("C7"));
        QCOMPARE(form->strChakkarNo->text(), QStringLiteral("C7"));
        reopen();
        QCOMPARE(GetOption(QStringLiteral("strCurrentChakkaInBharai"), true), QStringLiteral("C7"));
        QCOMPARE(form->strChakkarNo->text(), QStringLiteral("C7"));

        form->FindKeyFieldOfMaster(1);
        // The first click enters modify mode and the second one saves, so the typing has to come
        // between them.
        form->cmdModify_Click();
        typeInto(form->strChakkarNo, QStringLiteral("C9"), Qt::Key_Tab);
        form->cmdModify_Click();
        QCOMPARE(f->scalar(QStringLiteral("SELECT strChakkarNo FROM Bharai")).toString(), QStringLiteral("C9"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton); // New
        // The stored voucher now holds C9, yet a new one starts with C7. The second reopening
        // checks that the kept value was not replaced either.
        QCOMPARE(form->strChakkarNo->text(), QStringLiteral("C7"));
        reopen();
        QCOMPARE(form->strChakkarNo->text(), QStringLiteral("C7"));
    }

    void checksAndStoredValues_data()
    {
        // An empty message means the save goes through and leaves one row; otherwise the table
        // must stay empty.
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("briks");
        QTest::addColumn<QString>("tiles");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing loaded") << "Gher 1"
                                        << "0"
                                        << ""
                                        << "Either of 'Total Briks Filled' or 'Total Tiles Filled' must be entered.";
        QTest::newRow("no location") << ""
                                     << "100"
                                     << ""
                                     << "Enter Lifted From";
        QTest::newRow("tiles only") << "Gher 1"
                                    << "0"
                                    << "500"
                                    << "";
    }
    void checksAndStoredValues()
    {
        QFETCH(QString, location);
        QFETCH(QString, briks);
        QFETCH(QString, tiles);
        QFETCH(QString, message);
        open();
        if (!location.isEmpty())
            choose(form->strRawStorageLocationID, location);
        typeInto(form->numTotalBriksFilled, briks, Qt::Key_Tab);
        typeInto(form->numTotalTilesFilled, tiles, Qt::Key_Tab);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), message.isEmpty() ? QStringList() : QStringList { message });
        const auto rows = f->rows(QStringLiteral("SELECT numTotalTilesFilled, numLargePawe, numSmallPawe, "
                                                 "strChakkarNo IS NULL, strCarrierName IS NULL FROM Bharai"));
        QCOMPARE(rows.size(), message.isEmpty() ? 1 : 0);
        // Only the tiles row gets here. Number boxes left untouched are stored as 0, while an
        // untouched chakkar and carrier are stored as null, for which IS NULL yields 1.
        if (!rows.isEmpty())
            QCOMPARE(rows[0], (QVariantList { 500.0, 0.0, 0.0, 1, 1 }));
    }

    // The loaded quantities are checked before the date.
    void quantitiesBeforeTheDate_data()
    {
        QTest::addColumn<QString>("briks");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing loaded") << "0"
                                        << "Either of 'Total Briks Filled' or 'Total Tiles Filled' must be entered.";
        QTest::newRow("loaded") << "100"
                                << "Invalid Date\nDate must be between 01/04/2026 and 31/03/2027";
    }
    void quantitiesBeforeTheDate()
    {
        QFETCH(QString, briks);
        QFETCH(QString, message);
        open();
        // One day past the end of the year, in both rows. With 0 bricks two things are wrong but
        // only the quantity message appears, so the save stops at its first refusal; with 100
        // bricks the date is reached.
        typeInto(form->datDate, QStringLiteral("01-04-2027"), Qt::Key_Tab);
        choose(form->strRawStorageLocationID, QStringLiteral("Gher 1"));
        typeInto(form->numTotalBriksFilled, briks, Qt::Key_Tab);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList { message });
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Bharai")).toInt(), 0);
    }

    // The carrier list shows nick names; the ledger name is stored, shown again and kept by a
    // later activation. A modified voucher keeps its pawe counts.
    void carrierAndPawe()
    {
        addStored(4, QStringLiteral("C4"), 35);
        open();
        form->FindKeyFieldOfMaster(4);
        QCOMPARE(form->numLargePawe->text(), QStringLiteral("35"));
        form->cmdModify_Click();
        choose(form->strCarrierName, QStringLiteral("ML"));
        QCOMPARE(form->strCarrierName->text(), QStringLiteral("Mohan Lal Carrier"));
        // Activated again in the middle of the change, before saving, when the chosen carrier
        // exists only on the form.
        form->Form_Activate();
        QCOMPARE(form->strCarrierName->text(), QStringLiteral("Mohan Lal Carrier"));
        form->cmdModify_Click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        // The 35 was never touched on the form, so the save has to write back what was loaded.
        QCOMPARE(f->rows(QStringLiteral("SELECT strCarrierName, numLargePawe FROM Bharai")),
            (QList<QVariantList> { { QStringLiteral("Mohan Lal Carrier"), 35.0 } }));
        form->FindKeyFieldOfMaster(4);
        QCOMPARE(form->strCarrierName->text(), QStringLiteral("Mohan Lal Carrier"));
    }

    // A stored carrier is shown as stored, whether the list still holds it or not: the list stays
    // limited, its search tip and tool tips as they were; leaving the list in a modified voucher
    // keeps the name, and so does the save.
    void storedCarrierShownAsStored_data()
    {
        QTest::addColumn<QString>("carrier");
        QTest::newRow("listed") << "Mohan Lal Carrier";
        // No ledger of this name is added by init(), so the list cannot offer it.
        QTest::newRow("no longer listed") << "Old Carrier";
    }
    void storedCarrierShownAsStored()
    {
        QFETCH(QString, carrier);
        addStored(4, QStringLiteral("C4"));
        // No WHERE is needed: the table holds one voucher.
        f->execute(QStringLiteral("UPDATE Bharai SET strCarrierName = ?"), { carrier });
        open();
        Pikro* list = form->strCarrierName;
        // The dropped grid is looked up by its object name, and must be checked before use because
        // findChild returns null when nothing matches.
        auto* dropped = list->findChild<FlexGrid*>(QStringLiteral("fGrid"));
        QVERIFY(dropped);
        // Both tips are taken before the voucher is shown, to have something to compare with
        // afterwards.
        const QString toolTip = list->toolTipText();
        const QString droppedToolTip = dropped->toolTipText();
        form->FindKeyFieldOfMaster(4);
        QCOMPARE(list->text(), carrier);
        QVERIFY(list->limitToList());
        QVERIFY(list->showTip());
        QCOMPARE(list->toolTipText(), toolTip);
        QCOMPARE(dropped->toolTipText(), droppedToolTip);
        form->cmdModify_Click();
        QLineEdit* box = boxOf(list);
        // Focus enters the list and leaves it by Tab without a choice being made. Events are
        // processed after each step so that the list's focus handling has run before the name is
        // compared.
        box->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
        QCOMPARE(list->text(), carrier);
        form->cmdModify_Click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(f->scalar(QStringLiteral("SELECT strCarrierName FROM Bharai")).toString(), carrier);
    }

    // A stored voucher on show, kept for review.
    void screenshot()
    {
        addStored(4, QStringLiteral("C7"));
        open();
        form->FindKeyFieldOfMaster(4);
        // open() shows the form at a fixed size; the picture is taken at the size the form asks
        // for.
        form->resize(form->sizeHint());
        QApplication::processEvents();
        // An empty text is the expected result; a returned text would be printed by the
        // comparison.
        QCOMPARE(testsupport::keepPicture(form, QStringLiteral("frmBharai.png"),
                     testsupport::buttonsOf(form)
                         + QList<testsupport::Shown> { { "numBharaiVno", "4" }, { "strChakkarNo", "C7" } }),
            QString());
    }

    // Enter stays in the location and date boxes while they are empty.
    void enterStaysInEmptyRequiredBoxes()
    {
        open();
        QLineEdit* location = boxOf(form->strRawStorageLocationID);
        location->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(location, Qt::Key_Return);
        QApplication::processEvents();
        QVERIFY(location->hasFocus());
        // The contrast to the location box: Enter does move on from the empty remarks, so the
        // check above cannot pass merely because Enter does nothing.
        QLineEdit* remarks = boxOf(form->strRemarks);
        remarks->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(remarks, Qt::Key_Return);
        QApplication::processEvents();
        QVERIFY(!remarks->hasFocus());
    }
};

// The class carries Q_OBJECT inside a .cpp file, so the moc output has to be included here, after
// the class is complete.
TEJORA_TEST(tst_frmBharai)
#include "tst_frmBharai.moc"

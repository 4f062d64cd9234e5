// The units form as the reference of the master-entry form: modes and rights, navigation, the
// filter frame, find, the checks before a save, the save and delete with their messages, keys.

#include "tests/masters/MastersFixture.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "masters/MastersWindows.h"
#include "masters/frmCreateUnits.h"
#include "platform/db/Connection.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The box that takes the keys is the child line edit named txtTextBox inside the Nedo, so
// simulated typing and focus go there and not to the Nedo itself. The lookup goes by object name
// and gives null when no child has it.
QLineEdit* inner(Nedo* nedo) { return nedo->findChild<QLineEdit*>(QStringLiteral("txtTextBox")); }

}

// Each test function runs against its own fixture, made in init and dropped in cleanup, so the
// functions do not depend on one another's rows. The usual course is to store units by SQL, queue
// answers in a TestScript, open the form, press its buttons, then compare three things: the
// message boxes recorded, what the form shows, and what the table holds.
class tst_frmCreateUnits : public QObject {
    Q_OBJECT

    std::unique_ptr<MastersFixture> fx;
    // Declared after the fixture, so it would also be destroyed before it if cleanup did not run.
    std::unique_ptr<frmCreateUnits> form;

    // Stores units past the form and its checks. Each gets a remark made from its name, "Kg"
    // giving "Kg info", except Bag, whose remark is Null; the filter row "empty finds Null"
    // depends on that one exception.
    void addUnits(const QStringList& units)
    {
        for (const QString& u : units)
            fx->execute(QStringLiteral("INSERT INTO UoM (strUoM, strOtherInformation) VALUES (?, ?)"),
                { u, u == QLatin1String("Bag") ? QVariant() : QVariant(u + QStringLiteral(" info")) });
    }
    // Form_Activate is called by hand so that the activation work, after which the tests expect
    // the buttons to follow the user's rights, does not wait for a window system event. Rows and
    // the login a test wants the form to start with have to be in place before this call.
    void open()
    {
        form = std::make_unique<frmCreateUnits>();
        form->show();
        form->Form_Activate();
    }
    QString shownUnit() const { return form->strUoM->text(); }
    // Reads the table itself and not the form, so a test can tell what was stored from what is
    // only on show. The list is sorted by name; expected lists must be written in that order.
    QStringList units() const
    {
        QStringList out;
        for (const QVariantList& row : fx->connection().rows(QStringLiteral("SELECT strUoM FROM UoM ORDER BY strUoM")))
            out << row.value(0).toString();
        return out;
    }
    // Goes through the filter frame as a user would. An empty field name leaves the list with
    // nothing chosen, index -1; findText gives the same -1 for a name that is not in the list, so
    // a misspelt field behaves like no field at all.
    void applyFilter(const QString& field, const QString& criterion)
    {
        form->cmdFilter->click();
        form->lstSearch->setCurrentIndex(field.isEmpty() ? -1 : form->lstSearch->findText(field));
        form->txtSearchCriteria->setText(criterion);
        form->cmdApplyFilter->click();
    }

private slots:
    // The tests compare the complete list of units, so every one must begin with an empty UoM.
    // ItemMaster is emptied first, so no item row is left when the units go.
    void init()
    {
        fx = std::make_unique<MastersFixture>();
        fx->execute(QStringLiteral("DELETE FROM ItemMaster"));
        fx->execute(QStringLiteral("DELETE FROM UoM"));
    }
    // The form goes while the fixture and its connection still exist. Qt Test calls this also
    // after a failed check, which returns early from the test function, so no form is carried over
    // into the next test.
    void cleanup()
    {
        form.reset();
        fx.reset();
    }

    // A stored Kg is there on purpose: the form must still open with empty, unlocked boxes and not
    // on the first record. With no record shown, Modify and Delete each answer with their own
    // message and do nothing more.
    void opensInNewMode()
    {
        addUnits({ QStringLiteral("Kg") });
        ui::TestScript script;
        open();
        QCOMPARE(form->windowTitle(), QStringLiteral("Create Units"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Modify"));
        QVERIFY(form->strUoM->text().isEmpty());
        QVERIFY(!form->strUoM->locked());
        QVERIFY(!form->FrameSearch->isVisible());
        QVERIFY(!form->findChild<QPushButton*>(QStringLiteral("cmdList")));
        QCOMPARE(form->lblCaption(0)->text(), QStringLiteral("&0 Unit *"));
        form->cmdModify->click();
        form->cmdDelete->click();
        QCOMPARE(script.shownTexts(),
            QStringList({ "Search the record you want to modify.", "Search the record you want to Delete." }));
        QCOMPARE(script.shown().at(0).title, ui::MsgBox::caption(QString()));
    }

    // Each row grants a set of the three rights and expects exactly the matching buttons enabled.
    // "only delete" and "add and modify" are complements, so a button tied to the wrong right
    // shows up in one of them.
    void rightsOnActivation_data()
    {
        QTest::addColumn<bool>("make");
        QTest::addColumn<bool>("modify");
        QTest::addColumn<bool>("remove");
        QTest::newRow("all") << true << true << true;
        QTest::newRow("none") << false << false << false;
        QTest::newRow("only delete") << false << false << true;
        QTest::newRow("add and modify") << true << true << false;
    }
    void rightsOnActivation()
    {
        QFETCH(bool, make);
        QFETCH(bool, modify);
        QFETCH(bool, remove);
        addUnits({ QStringLiteral("Kg") });
        // The login has to come before the form opens, because the buttons are checked straight
        // after activation.
        MastersFixture::logIn(make, modify, remove);
        open();
        QCOMPARE(form->cmdSave->isEnabled(), make);
        QCOMPARE(form->cmdModify->isEnabled(), modify);
        QCOMPARE(form->cmdDelete->isEnabled(), remove);
        // Taken away while the form is open: the save checks again and writes nothing.
        MastersFixture::logIn(false, false, false);
        ui::TestScript script;
        // The yes is queued so that an unanswered question cannot be what stops the delete; only
        // the missing right may stop it.
        script.answer(vbYes);
        form->strUoM->setText(QStringLiteral("Box"));
        // The handlers are called directly, as click() does nothing on a disabled button, and in
        // the row "none" both Save and Delete are disabled. The table must still hold Kg alone:
        // Box was not added and Kg, brought on show by First, was not removed. Two boxes are
        // expected in all, one for each refused action.
        form->cmdSave_Click();
        form->cmdFirst->click();
        form->cmdDelete_Click();
        QCOMPARE(units(), QStringList({ "Kg" }));
        QCOMPARE(script.shown().size(), 2);
        QVERIFY(script.shown().at(0).text.endsWith(QStringLiteral(" is not authorized to use this option.")));
    }

    // The units are stored as Ton, Bag, Kg but must be walked as Bag, Kg, Ton, so the order comes
    // from the name and not from the order of entry. Moving past either end keeps the record and
    // shows no message.
    void navigation()
    {
        addUnits({ QStringLiteral("Ton"), QStringLiteral("Bag"), QStringLiteral("Kg") });
        ui::TestScript script;
        open();
        form->cmdFirst->click();
        QCOMPARE(shownUnit(), QStringLiteral("Bag"));
        QVERIFY(form->recordShown());
        QVERIFY(form->strUoM->locked());
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Modify"));
        form->cmdPrevious->click();
        QCOMPARE(shownUnit(), QStringLiteral("Bag")); // stays on the first
        form->cmdNext->click();
        QCOMPARE(shownUnit(), QStringLiteral("Kg"));
        QCOMPARE(form->strOtherInformation->text(), QStringLiteral("Kg Info")); // shown in proper case
        form->cmdLast->click();
        QCOMPARE(shownUnit(), QStringLiteral("Ton"));
        form->cmdNext->click();
        QCOMPARE(shownUnit(), QStringLiteral("Ton")); // stays on the last
        form->cmdPrevious->click();
        QCOMPARE(shownUnit(), QStringLiteral("Kg"));
        QVERIFY(script.shown().isEmpty());
        // New empties the boxes and unlocks them.
        form->cmdSave->click();
        QVERIFY(shownUnit().isEmpty());
        QVERIFY(!form->strUoM->locked());
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
    }

    // The button's object name serves both as the row name and as the key by which the test finds
    // the button.
    void navigationOnEmptyTable_data()
    {
        QTest::addColumn<QString>("button");
        for (const char* b : { "cmdFirst", "cmdNext", "cmdPrevious", "cmdLast" })
            QTest::newRow(b) << QString::fromLatin1(b);
    }
    // With no rows, each of the four buttons gives the same message and the form stays in new
    // mode, ready for a first unit.
    void navigationOnEmptyTable()
    {
        QFETCH(QString, button);
        ui::TestScript script;
        open();
        form->findChild<QPushButton*>(button)->click();
        QCOMPARE(script.shownTexts(), QStringList({ "No record is available to display." }));
        QCOMPARE(script.shown().at(0).title, QStringLiteral("Error!"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        QVERIFY(!form->recordShown());
    }

    void filterRules_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QStringList>("shown"); // units reached by First … Last
        QTest::addColumn<QString>("message");
        // A capital G is found inside both Bag and Kg, so the match ignores case and may lie
        // anywhere in the value.
        QTest::newRow("contains, any case") << "Unit"
                                            << "G" << QStringList({ "Bag", "Kg" }) << "";
        QTest::newRow("other field") << "Other Information"
                                     << "ton" << QStringList({ "Ton" }) << "";
        // Only Bag was stored with a Null remark, so an empty criterion must reach Bag and nothing
        // else.
        QTest::newRow("empty finds Null") << "Other Information"
                                          << "" << QStringList({ "Bag" }) << "";
        QTest::newRow("apostrophe") << "Unit"
                                    << "g'" << QStringList() << "Invalid Search Criteria.";
        QTest::newRow("star") << "Unit"
                              << "*" << QStringList() << "Invalid Search Criteria.";
        QTest::newRow("no field") << ""
                                  << "g" << QStringList() << "Select an item from List and enter value in Condition.";
        QTest::newRow("no match") << "Unit"
                                  << "xyz" << QStringList() << "No matching record found";
    }
    // A row with a message expects the filter to be refused; a row without one expects the
    // filtered units, in order. Both ways end by moving to Ton, the last unit of the whole table.
    void filterRules()
    {
        QFETCH(QString, field);
        QFETCH(QString, criterion);
        QFETCH(QStringList, shown);
        QFETCH(QString, message);
        addUnits({ QStringLiteral("Ton"), QStringLiteral("Bag"), QStringLiteral("Kg") });
        ui::TestScript script;
        open();
        applyFilter(field, criterion);
        // On a refusal the frame stays open for another try and no record is brought on show.
        if (!message.isEmpty()) {
            QCOMPARE(script.shownTexts(), QStringList({ message }));
            QVERIFY(form->FrameSearch->isVisible());
            QVERIFY(!form->recordShown());
            // Nothing was filtered: the whole table is there.
            form->cmdLast->click();
            QCOMPARE(shownUnit(), QStringLiteral("Ton"));
            return;
        }
        QVERIFY(script.shown().isEmpty());
        QVERIFY(!form->FrameSearch->isVisible());
        QStringList reached;
        reached << shownUnit();
        // Three steps are enough because the table holds three units, and Next stays put on the
        // last one, so repeats are skipped. For "G" the form starts on Bag, then shows Kg, Kg and
        // Kg, which gives Bag, Kg. A larger set of units would need more steps.
        for (int i = 0; i < 3; ++i) {
            form->cmdNext->click();
            if (!reached.contains(shownUnit()))
                reached << shownUnit();
        }
        QCOMPARE(reached, shown);
        // Clear brings every row back.
        form->cmdClear->click();
        form->cmdLast->click();
        QCOMPARE(shownUnit(), QStringLiteral("Ton"));
    }

    void find_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        // Both Kg and Kgs begin with "k"; the first in name order is the one expected.
        QTest::newRow("prefix any case") << "k"
                                         << "Kg"
                                         << "";
        QTest::newRow("exact before longer") << "Kg"
                                             << "Kg"
                                             << "";
        QTest::newRow("apostrophe is data") << "Ft'"
                                            << "Ft's"
                                            << "";
        // If the star worked as a wildcard, Kg would match; the expected "not found" shows that it
        // is compared as a plain character.
        QTest::newRow("wildcard is data") << "K*"
                                          << ""
                                          << "Unit K* not found.";
        QTest::newRow("not found") << "Z"
                                   << ""
                                   << "Unit Z not found.";
    }
    void find()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        addUnits({ QStringLiteral("Ton"), QStringLiteral("Kgs"), QStringLiteral("Kg"), QStringLiteral("Bag") });
        // The form's own save refuses an apostrophe, as addChecks shows, so a unit like this is
        // put in by SQL.
        fx->execute(QStringLiteral("INSERT INTO UoM (strUoM) VALUES (?)"), { QStringLiteral("Ft's") });
        ui::TestScript script;
        // The answer is queued before the button is pressed, since the find asks for its value
        // during the click.
        script.answerInput(value);
        open();
        // The filter "on" leaves only Ton, so that finding Kg or Ft's proves the find looks
        // through the whole table. It also gives a known record that must stay on show when
        // nothing is found.
        applyFilter(QStringLiteral("Unit"), QStringLiteral("on"));
        QCOMPARE(shownUnit(), QStringLiteral("Ton"));
        form->cmdFindKeyFieldOfMaster->click();
        QCOMPARE(script.inputs().size(), 1);
        QCOMPARE(script.inputs().at(0).prompt, QStringLiteral("Enter Unit"));
        QCOMPARE(script.inputs().at(0).title, QStringLiteral("Find Unit"));
        if (message.isEmpty()) {
            QVERIFY(script.shown().isEmpty());
            QCOMPARE(shownUnit(), shown);
            QVERIFY(form->strUoM->locked());
        } else {
            QCOMPARE(script.shownTexts(), QStringList({ message }));
            QCOMPARE(script.shown().at(0).title, QStringLiteral("Find Unit"));
            QCOMPARE(shownUnit(), QStringLiteral("Ton"));
        }
        // The find removed the filter.
        form->cmdFirst->click();
        // Bag does not contain "on", so First can reach it only if the filter is gone. This holds
        // in the rows that found nothing as well.
        QCOMPARE(shownUnit(), QStringLiteral("Bag"));
    }

    // The value is passed straight to the find, without the input box. An empty table has its own
    // message and title, different from the "not found" of a table with rows.
    void findOnEmptyTable()
    {
        ui::TestScript script;
        open();
        form->FindKeyFieldOfMaster(QStringLiteral("K"));
        QCOMPARE(script.shownTexts(), QStringList({ "No Record entered yet." }));
        QCOMPARE(script.shown().at(0).title, QStringLiteral("Find Failed"));
    }

    // The stored column is the complete table after the try: Ton alone when the entry is refused,
    // Kg and Ton when it is accepted. "ton" counts as a duplicate of Ton, so the check ignores
    // case.
    void addChecks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("proper case") << "kg"
                                     << "" << QStringList({ "Kg", "Ton" });
        QTest::newRow("duplicate, other case") << "ton"
                                               << "Duplicate Unit." << QStringList({ "Ton" });
        QTest::newRow("apostrophe") << "ft's"
                                    << " ' is not allowed in Unit." << QStringList({ "Ton" });
        QTest::newRow("empty") << ""
                               << "Enter Unit" << QStringList({ "Ton" });
    }
    void addChecks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QStringList, stored);
        addUnits({ QStringLiteral("Ton") });
        ui::TestScript script;
        open();
        // The filter brings Ton on show and Clear must then leave the form ready for a new entry.
        // If it stayed on the record, the box would be locked and the first button would read
        // "&New" and empty the boxes instead of saving.
        applyFilter(QStringLiteral("Unit"), QStringLiteral("t"));
        form->cmdClear->click();
        inner(form->strUoM)->setFocus();
        // Real key strokes are used here, not setText, so that the entry passes through the box's
        // own key handling on its way to the save.
        QTest::keyClicks(inner(form->strUoM), typed);
        form->cmdSave->click();
        QCOMPARE(units(), stored);
        if (message.isEmpty()) {
            QVERIFY(script.shown().isEmpty());
            QVERIFY(form->strUoM->text().isEmpty()); // emptied for the next unit
            QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        } else {
            QCOMPARE(script.shownTexts(), QStringList({ message }));
            QCOMPARE(script.shown().at(0).title, QStringLiteral("Error!"));
            // The box may already show the text in proper case, so it is lowered before comparing.
            // This works because the typed values of the refused rows are all lower case; a new
            // row with a capital would need another comparison.
            QCOMPARE(form->strUoM->text().toLower(), typed); // kept for correcting
        }
    }

    // Saving must work when there has never been a record to stand on, which is a different start
    // from the tests that store units first.
    void firstUnitOfEmptyTable()
    {
        ui::TestScript script;
        open();
        form->strUoM->setText(QStringLiteral("Kg"));
        form->cmdSave->click();
        QCOMPARE(units(), QStringList({ "Kg" }));
        QVERIFY(script.shown().isEmpty());
    }

    void databaseRefusals_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        // Another user stored the unit after the form read the table.
        QTest::newRow("unique key") << "INSERT INTO UoM (strUoM) VALUES ('Box')"
                                    << "Duplicate Key Value."
                                    << "Error!";
        // Any other failure is not called a duplicate.
        QTest::newRow("other error")
            << "CREATE TRIGGER UoM_Refuse BEFORE INSERT ON UoM BEGIN SELECT RAISE(ABORT, 'disk says no'); END"
            << "Message Code "
            << "Error!";
    }
    // The form's own checks pass here and the refusal comes from the database during the insert.
    // The typed unit has to survive it so that the user can try again.
    void databaseRefusals()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        QFETCH(QString, title);
        ui::TestScript script;
        open();
        // The order matters: run before the form opens, the first row's insert would put Box among
        // the units the form has read, and the form's own check would be expected to answer
        // "Duplicate Unit." instead of the database's refusal.
        fx->execute(setup);
        form->strUoM->setText(QStringLiteral("Box"));
        form->cmdSave->click();
        QCOMPARE(script.shown().size(), 1);
        // Only the start is compared, because "Message Code " is followed by details of the error.
        QVERIFY2(script.shown().at(0).text.startsWith(message), qPrintable(script.shown().at(0).text));
        QCOMPARE(script.shown().at(0).title, title);
        QCOMPARE(form->strUoM->text(), QStringLiteral("Box"));
        // A failed save must leave no transaction open, neither on the fixture's connection nor on
        // the one the application reaches through objADO.
        QVERIFY(!fx->connection().inTransaction());
        QVERIFY(!objADO_inTransaction());
    }

    // Another user changed or removed the unit after this form read it: the save writes nothing
    // and says so. A unit still stored keeps what the clerk typed, in modify mode, and a second
    // save stores it; a unit gone, or one to be deleted, is shown as stored now (the first unit
    // when it is gone).
    void changedByAnotherUser_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("shownInfo");
        const QString kept = QStringLiteral("This record was changed by another user after it was shown. Nothing was "
                                            "saved; what you typed is still on show: save again to store it over the "
                                            "other user's change.");
        const QString asStored = QStringLiteral("This record was changed or removed by another user after it was "
                                                "shown. Nothing was saved; the record is shown as it is stored now.");
        QTest::newRow("changed") << false << "UPDATE UoM SET strOtherInformation = 'Theirs' WHERE strUoM = 'Kg'" << kept
                                 << "Kg"
                                 << "Mine";
        QTest::newRow("removed") << false << "DELETE FROM UoM WHERE strUoM = 'Kg'" << asStored << "Box"
                                 << "Box Info"; // as the box shows it
        QTest::newRow("changed before a delete")
            << true << "UPDATE UoM SET strOtherInformation = 'Theirs' WHERE strUoM = 'Kg'" << asStored << "Kg"
            << "Theirs";
    }
    void changedByAnotherUser()
    {
        QFETCH(bool, deleting);
        QFETCH(QString, theirs);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QFETCH(QString, shownInfo);
        addUnits({ "Box", "Kg" });
        ui::TestScript script;
        open();
        // The form has to read Kg before the other connection touches it; that earlier reading is
        // what makes the later save or delete out of date.
        form->FindKeyFieldOfMaster(QStringLiteral("Kg"));
        // A second connection to the same file plays the other user. It is closed before the form
        // writes, so it holds nothing that could block the save.
        db::Connection other;
        other.open(fx->filePath());
        other.execute(theirs);
        other.close();
        if (deleting) {
            script.answer(vbYes);
            form->cmdDelete->click();
        } else {
            form->cmdModify->click();
            form->strOtherInformation->setText(QStringLiteral("Mine"));
            form->cmdModify->click();
        }
        // The last box is compared because a delete first asks its question, which makes the
        // message the second box there.
        QCOMPARE(script.shownTexts().last(), message);
        QCOMPARE(script.shown().last().title, QStringLiteral("Error!"));
        // "Mine" must not reach the table on the first try, whichever way the record was changed.
        QCOMPARE(fx->scalar(QStringLiteral("SELECT count(*) FROM UoM WHERE strOtherInformation = 'Mine'")).toInt(), 0);
        if (deleting) {
            QCOMPARE(units(), QStringList({ "Box", "Kg" }));
            return; // a delete moves on to the next unit
        }
        QCOMPARE(shownUnit(), shown);
        QCOMPARE(form->strOtherInformation->text(), shownInfo);
        // Only the row "changed" expects "Mine" to stay on show. In the row "removed" the form has
        // fallen back to Box in view mode and there is nothing left to save again.
        if (shownInfo != QLatin1String("Mine")) {
            QCOMPARE(form->cmdModify->text(), QStringLiteral("&Modify"));
            return;
        }
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save"));
        // The second save must go through silently, so the number of boxes is noted before it and
        // must not grow. It writes "Mine" over the other user's "Theirs" and leaves modify mode.
        const qsizetype boxes = script.shown().size();
        form->cmdModify->click();
        QCOMPARE(script.shown().size(), boxes);
        QCOMPARE(fx->scalar(QStringLiteral("SELECT strOtherInformation FROM UoM WHERE strUoM = 'Kg'")).toString(),
            QStringLiteral("Mine"));
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Modify"));
    }

    void modify_data()
    {
        QTest::addColumn<QString>("newKey");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("stored");
        // A unit does not count as a duplicate of itself, so Kg may become KG. The capitals are
        // stored as given, while the remark "changed" is stored as "Changed".
        QTest::newRow("case only, no duplicate test") << "KG"
                                                      << "" << QStringList({ "Bag", "KG", "Ton" });
        QTest::newRow("renamed") << "Kilo"
                                 << "" << QStringList({ "Bag", "Kilo", "Ton" });
        QTest::newRow("to another stored key") << "ton"
                                               << "Duplicate Unit." << QStringList({ "Bag", "Kg", "Ton" });
    }
    void modify()
    {
        QFETCH(QString, newKey);
        QFETCH(QString, message);
        QFETCH(QStringList, stored);
        addUnits({ QStringLiteral("Ton"), QStringLiteral("Bag"), QStringLiteral("Kg") });
        ui::TestScript script;
        open();
        form->FindKeyFieldOfMaster(QStringLiteral("Kg"));
        // The first press enters modify mode and the second one saves: the button then reads
        // "&Save", while the one used for adding reads "&New".
        form->cmdModify->click();
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        QVERIFY(!form->strUoM->locked());
        form->strUoM->setText(newKey);
        form->strOtherInformation->setText(QStringLiteral("changed"));
        form->cmdModify->click();
        QCOMPARE(units(), stored);
        if (message.isEmpty()) {
            QVERIFY(script.shown().isEmpty());
            QCOMPARE(fx->scalar(QStringLiteral("SELECT strOtherInformation FROM UoM WHERE strUoM = ?"), { newKey })
                         .toString(),
                QStringLiteral("Changed"));
            // After the rename to Kilo the form goes on from the changed unit to the next one,
            // Ton, and locks its boxes again.
            QCOMPARE(shownUnit(), QStringLiteral("Ton")); // the next record, in view mode
            QVERIFY(form->strUoM->locked());
        } else {
            QCOMPARE(script.shownTexts(), QStringList({ message }));
            // A refused rename stays in modify mode, so the name can be corrected and saved
            // without starting over.
            QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save"));
        }
    }

    void deleteRefusedWhenInUse()
    {
        addUnits({ QStringLiteral("Bag"), QStringLiteral("Nos"), QStringLiteral("Ton") });
        // One finished item measured in Nos is enough to make the unit count as used.
        fx->execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strUoM) VALUES ('Brick A', 'Nos')"));
        ui::TestScript script;
        script.answer(vbYes);
        open();
        form->FindKeyFieldOfMaster(QStringLiteral("Nos"));
        form->cmdDelete->click();
        QCOMPARE(script.shownTexts(),
            QStringList({ "Do you want to delete this record?",
                "This record has been used in some other document. You can not delete it." }));
        QCOMPARE(script.shown().at(0).title, QStringLiteral("Confirm"));
        QCOMPARE(script.shown().at(0).buttons, vbYesNo);
        QCOMPARE(script.shown().at(1).title, QStringLiteral("Permission Denied"));
        QCOMPARE(units(), QStringList({ "Bag", "Nos", "Ton" }));
        // The form moves on to the next unit although Nos was kept, so what it shows afterwards
        // does not tell whether a delete went through; the table does.
        QCOMPARE(shownUnit(), QStringLiteral("Ton"));
    }

    // In modify mode a unit typed over the shown one is a rename for the save: Delete removes
    // the unit on show, never the one named in the box.
    void deleteRemovesTheShownUnit()
    {
        addUnits({ QStringLiteral("Bag"), QStringLiteral("Kg"), QStringLiteral("Ton") });
        ui::TestScript script;
        open();
        form->FindKeyFieldOfMaster(QStringLiteral("Kg"));
        form->cmdModify->click();
        // Ton is chosen because it is itself stored: a delete that went by the text in the box
        // would leave Bag and Kg, while the right one leaves Bag and Ton.
        form->strUoM->setText(QStringLiteral("Ton"));
        script.answer(vbYes);
        form->cmdDelete->click();
        QCOMPARE(script.shownTexts(), QStringList({ "Do you want to delete this record?" }));
        QCOMPARE(units(), QStringList({ "Bag", "Ton" }));
    }

    void deleteMovesOn()
    {
        addUnits({ QStringLiteral("Bag"), QStringLiteral("Kg"), QStringLiteral("Ton") });
        ui::TestScript script;
        open();
        form->FindKeyFieldOfMaster(QStringLiteral("Kg"));
        // Each answer is queued just before the click that asks for it. The no must leave all
        // three units stored and Kg as the unit the next delete works on.
        script.answer(vbNo);
        form->cmdDelete->click();
        QCOMPARE(units(), QStringList({ "Bag", "Kg", "Ton" }));
        script.answer(vbYes);
        form->cmdDelete->click();
        QCOMPARE(units(), QStringList({ "Bag", "Ton" }));
        QCOMPARE(shownUnit(), QStringLiteral("Ton"));
        script.answer(vbYes);
        form->cmdDelete->click();
        QCOMPARE(shownUnit(), QStringLiteral("Bag")); // the last one deleted: the last left
        // Drops the boxes of the earlier deletes, so that the comparison below sees only the
        // question and the message for removing the last unit. With the table empty the form is
        // back in new mode.
        script.clearRecords();
        script.answer(vbYes);
        form->cmdDelete->click();
        QCOMPARE(units(), QStringList());
        QCOMPARE(script.shownTexts(),
            QStringList({ "Do you want to delete this record?", "No record is available to display." }));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
    }

    void keys()
    {
        addUnits({ QStringLiteral("Kg") });
        ui::TestScript script;
        open();
        form->cmdFirst->click();
        // Typing into a locked box.
        inner(form->strOtherInformation)->setFocus();
        // Keys that change no text, such as an arrow or Shift alone, must not bring up the
        // reminder; a letter must, and the locked text stays as it was.
        QTest::keyClick(inner(form->strOtherInformation), Qt::Key_Left);
        QTest::keyClick(inner(form->strOtherInformation), Qt::Key_Shift);
        QVERIFY(script.shown().isEmpty());
        QTest::keyClick(inner(form->strOtherInformation), Qt::Key_A);
        QCOMPARE(script.shownTexts(), QStringList({ "For modifications you have to click Modify button first." }));
        QCOMPARE(script.shown().at(0).title, QStringLiteral("Information!"));
        QCOMPARE(form->strOtherInformation->text(), QStringLiteral("Kg Info")); // shown in proper case
        script.clearRecords();
        // Ctrl+F asks for a unit; Ctrl+Shift+F does not.
        QTest::keyClick(inner(form->strOtherInformation), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(script.inputs().size(), 0);
        QVERIFY(script.shown().isEmpty());
        QTest::keyClick(inner(form->strOtherInformation), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script.inputs().size(), 1);
        // Esc closes the filter frame first, then asks.
        form->cmdFilter->click();
        QVERIFY(form->FrameSearch->isVisible());
        // The key goes to the list inside the filter frame. This first Esc only hides the frame
        // and asks nothing; the next one, sent to a box of the form, brings the question, and the
        // no keeps the form open.
        QTest::keyClick(form->lstSearch, Qt::Key_Escape);
        QVERIFY(!form->FrameSearch->isVisible());
        QVERIFY(script.shown().isEmpty());
        script.answer(vbNo);
        QTest::keyClick(inner(form->strOtherInformation), Qt::Key_Escape);
        QCOMPARE(script.shownTexts(), QStringList({ "Do you want to close this form?" }));
        QCOMPARE(script.shown().at(0).title, QStringLiteral("Confirm"));
        QCOMPARE(script.shown().at(0).icon, vbCritical);
        QVERIFY(form->isVisible());
    }

    void enterMovesOnAndModifyTabOrder()
    {
        addUnits({ QStringLiteral("Kg") });
        ui::TestScript script;
        open();
        // QApplication reports a focus widget only for the active window, so the form is made
        // active before the focus checks below.
        QApplication::setActiveWindow(form.get());
        inner(form->strUoM)->setFocus();
        QTest::keyClick(inner(form->strUoM), Qt::Key_Return);
        // The focus may rest on the Nedo or on a box inside it, so either is accepted.
        QVERIFY(form->strOtherInformation->isAncestorOf(QApplication::focusWidget())
            || QApplication::focusWidget() == form->strOtherInformation);
        form->cmdFirst->click();
        form->cmdModify->click();
        inner(form->strOtherInformation)->setFocus();
        QTest::keyClick(inner(form->strOtherInformation), Qt::Key_Return);
        // In modify mode Enter in the last box must lead to the button that saves the change and
        // not to the one reading "&New", which would leave the record.
        QCOMPARE(QApplication::focusWidget(), form->cmdModify); // the button reading "&Save"
        QVERIFY(script.shown().isEmpty());
    }

    void menuAndScreenshot()
    {
        addUnits({ QStringLiteral("Bag"), QStringLiteral("Kg") });
        QStringList commands;
        for (const WindowRow& row : mastersWindows())
            commands << row.command;
        // The forms have to be registered before the registry is asked about frmCreateUnits.
        WindowRow::registerForms(mastersWindows());
        QVERIFY(commands.contains(QStringLiteral("mnuDefineUnits")));
        QVERIFY(ui::FormRegistry::isRegistered(QStringLiteral("frmCreateUnits")));
        open();
        // Last brings Kg on show, which is the value the picture check below is told to expect in
        // strUoM.
        form->cmdLast->click();
        QCOMPARE(testsupport::keepPicture(form.get(), QStringLiteral("frmCreateUnits.png"),
                     testsupport::buttonsOf(form.get()) + QList<testsupport::Shown> { { "strUoM", "Kg" } }),
            QString());
    }

private:
    static bool objADO_inTransaction();
};

#include "core/clsADO.h"
#include "core/mdlVariables.h"

// Asks the application's own connection and not the fixture's, so databaseRefusals can check both.
// It is defined down here, after the include of core/clsADO.h that it relies on.
bool tst_frmCreateUnits::objADO_inTransaction() { return objADO->CmnConection().inTransaction(); }

TEJORA_TEST(tst_frmCreateUnits)
#include "tst_frmCreateUnits.moc"

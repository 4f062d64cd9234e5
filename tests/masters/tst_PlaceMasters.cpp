// What the city, village and location masters add to the master-entry form: the freight base
// and kind lists with the boxes they show and hide, the village's own empty-name check, lists.

#include "tests/masters/MastersFixture.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "core/frmViewLists.h"
#include "masters/frmAddCity.h"
#include "masters/frmAddPathaiLocation.h"
#include "masters/frmAddVillage.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Drives the city, village and location forms as a clerk would and checks them in two places: the
// boxes on screen and the rows in the database. A test seeds rows by SQL, opens a form, works its
// lists and buttons, then reads back visibility, text and stored values. The fixture is built anew
// around each test, so a test can count on its own rows alone. A TestScript made before the form
// records the messages, and an empty record at the end proves that nothing popped up on the way.
class tst_PlaceMasters : public QObject {
    Q_OBJECT

    std::unique_ptr<MastersFixture> fx;

    // Form_Activate is called by hand after show(), so the start-up work placed there is done
    // before the test looks at the form. The caller owns the form, and as a local of the test it
    // is destroyed before cleanup() drops the fixture's database.
    template <class T> std::unique_ptr<T> open()
    {
        auto form = std::make_unique<T>();
        form->show();
        form->Form_Activate();
        return form;
    }
    // isVisibleTo() asks whether the widget would be seen if the form were, so the answer turns on
    // what the form hid and not on the state of the window itself.
    static bool shown(QWidget* w, QWidget* form) { return w->isVisibleTo(form); }

private slots:
    // Runs before each data row too, so locationMessages() can insert 'Yard 1' three times without
    // clashing with itself.
    void init() { fx = std::make_unique<MastersFixture>(); }
    void cleanup()
    {
        // cityListWindow() leaves the list window open; it has to go before the fixture whose
        // database it lists.
        ui::FormRegistry::unload(QStringLiteral("frmViewLists"));
        fx.reset();
    }

    void cityFreightBaseSwapsTheBoxes()
    {
        // The values go in by column order: 40 is read back below as Agra's distance and 350.5 as
        // Delhi's freight rate.
        fx->execute(QStringLiteral("INSERT INTO Cities VALUES ('Agra', 'AG', 40, 'Kilometer', 0), "
                                   "('Delhi', 'DL', 200, 'Per Thousand', 350.5)"));
        ui::TestScript script;
        auto f = open<frmAddCity>();
        QCOMPARE(f->strFreightBase->currentText(), QStringLiteral("Kilometer"));
        QVERIFY(shown(f->numDistance, f.get()) && !shown(f->numFreightRate, f.get()));
        QVERIFY(shown(f->lblCaption(2), f.get()) && !shown(f->lblCaption(3), f.get()));
        // Typed while the box still shows, so that the switch to the other base has a figure to
        // hide.
        f->numDistance->setText(QStringLiteral("12"));
        f->strFreightBase->setCurrentIndex(1);
        QVERIFY(!shown(f->numDistance, f.get()) && shown(f->numFreightRate, f.get()));
        f->strCity->setText(QStringLiteral("Mathura"));
        f->numFreightRate->setText(QStringLiteral("100"));
        f->cmdSave->click();
        // The hidden distance is stored too.
        QCOMPARE(fx->scalar(QStringLiteral("SELECT numDistance || '/' || numFreightRate || '/' || strFreightBase "
                                           "FROM Cities WHERE strCity = 'Mathura'"))
                     .toString(),
            QStringLiteral("12.0/100.0/Per Thousand"));
        // Clear keeps the base chosen last.
        QCOMPARE(f->strFreightBase->currentText(), QStringLiteral("Per Thousand"));
        // The form stands on Per Thousand here, so finding Agra, a Kilometer city, must swap the
        // boxes back by itself.
        f->FindKeyFieldOfMaster(QStringLiteral("Agra"));
        QVERIFY(shown(f->numDistance, f.get()) && !shown(f->numFreightRate, f.get()));
        QCOMPARE(f->numDistance->GetFormattedText(), QStringLiteral("40.00"));
        f->cmdNext->click();
        QCOMPARE(f->strCity->text(), QStringLiteral("Delhi"));
        QVERIFY(!shown(f->numDistance, f.get()) && shown(f->numFreightRate, f.get()));
        QCOMPARE(f->numFreightRate->GetFormattedText(), QStringLiteral("350.50"));
        QVERIFY(script.shown().isEmpty());
    }

    void cityListWindow()
    {
        fx->execute(QStringLiteral("INSERT INTO Cities (strCity, strNickName) VALUES ('Agra', 'AG')"));
        ui::TestScript script;
        auto f = open<frmAddCity>();
        f->cmdList->click();
        // The cast gives null when no such window is registered, and the check after it stops the
        // test before the pointer is used.
        auto* list = qobject_cast<frmViewLists*>(ui::FormRegistry::find(QStringLiteral("frmViewLists")));
        QVERIFY(list);
        QCOMPARE(list->ReportTitle, QStringLiteral("List Of Cities"));
        QCOMPARE(list->FormName, QStringLiteral("frmAddCity"));
        QVERIFY(list->SQLQuery.startsWith(QStringLiteral("SELECT '' AS strSrNo, Cities.strCity")));
    }

    void villageShowsOnlyTheRatePerThousand()
    {
        // The base comes before the figures in this table, unlike in Cities: 7 is Alipur's
        // distance and 120 its rate.
        fx->execute(QStringLiteral("INSERT INTO Village VALUES ('Alipur', 'AP', 'Per Thousand', 7, 120), "
                                   "('Barla', 'BR', 'Kilometer', 15, 0), ('Chak', NULL, NULL, 0, 0)"));
        ui::TestScript script;
        auto f = open<frmAddVillage>();
        for (QWidget* w : QList<QWidget*> { f->strFreightBase, f->lblCaption(12), f->numDistance, f->lblCaption(2),
                 f->numFreightRate, f->lblCaption(3) })
            QVERIFY2(!shown(w, f.get()), qPrintable(w->objectName()));
        QVERIFY(shown(f->strAreaName, f.get()) && shown(f->strNickName, f.get()));
        QCOMPARE(f->strFreightBase->currentText(), QStringLiteral("Kilometer"));

        // The records come in the order Alipur, Barla, Chak: Per Thousand shows the rate,
        // Kilometer hides it, and Chak has no base at all.
        f->cmdFirst->click();
        QVERIFY(shown(f->numFreightRate, f.get()) && shown(f->lblCaption(3), f.get()));
        QCOMPARE(f->numFreightRate->GetFormattedText(), QStringLiteral("120.00"));
        f->cmdNext->click();
        QVERIFY(!shown(f->numFreightRate, f.get()));
        f->cmdNext->click(); // no base stored: the rate shows
        QVERIFY(shown(f->numFreightRate, f.get()));
        // Checks the distance on Chak, Barla and Alipur in turn. The third click asks for a record
        // before the first, which must pass without a message.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!shown(f->numDistance, f.get()));
            f->cmdPrevious->click();
        }
        // Modify writes back the hidden distance as stored.
        f->cmdFirst->click();
        // Modify is clicked once before the edit and once after it. The nick name alone is
        // changed, so a distance other than 7 would mean the hidden box had spoiled the row.
        f->cmdModify->click();
        f->strNickName->setText(QStringLiteral("Alp"));
        f->cmdModify->click();
        QCOMPARE(
            fx->scalar(QStringLiteral("SELECT numDistance FROM Village WHERE strAreaName = 'Alipur'")).toDouble(), 7.0);
        QVERIFY(script.shown().isEmpty());
    }

    void villageSavedAfterOpening()
    {
        ui::TestScript script;
        auto f = open<frmAddVillage>();
        f->cmdSave->click();
        QCOMPARE(script.shownTexts(), QStringList({ "Enter Village" }));
        QCOMPARE(script.shown().at(0).title, QStringLiteral("Information"));
        QCOMPARE(script.shown().at(0).icon, vbInformation);
        f->strAreaName->setText(QStringLiteral("Naya Gaon"));
        f->cmdSave->click();
        // The table was empty, so the query needs no condition. The untouched figures are stored
        // as 0.0, not Null, since a Null would make the whole joined text Null.
        QCOMPARE(fx->scalar(QStringLiteral("SELECT strFreightBase || '/' || numDistance || '/' || numFreightRate "
                                           "FROM Village"))
                     .toString(),
            QStringLiteral("Kilometer/0.0/0.0"));
        // Differs from the saved village in case alone and still counts as a duplicate.
        f->strAreaName->setText(QStringLiteral("naya gaon"));
        f->cmdSave->click();
        QCOMPARE(script.shownTexts().last(), QStringLiteral("Duplicate Village."));
    }

    void locationKindShowsOpeningStock()
    {
        fx->execute(QStringLiteral("INSERT INTO LocationMaster VALUES ('Yard 1', 'Y1', 25000, 1200.5, NULL, 'Stock'), "
                                   "('Ground 2', NULL, 0, 0, NULL, 'Pather')"));
        ui::TestScript script;
        auto f = open<frmAddPathaiLocation>();
        const QList<QWidget*> group { f->Shape1, f->lblCaption(5), f->lblCaption(2), f->lblCaption(3),
            f->numOpeningRawBriks, f->numOpeningRawTiles };
        // True when the whole group is in the expected state. groupShown(false) therefore means
        // that all six are hidden, while !groupShown(true) would pass with just one of them
        // hidden.
        auto groupShown = [&](bool expected) {
            for (QWidget* w : group)
                if (shown(w, f.get()) != expected)
                    return false;
            return true;
        };
        QCOMPARE(f->strLocationFor->currentText(), QStringLiteral("Pather"));
        QVERIFY(groupShown(false));
        f->strLocationFor->setCurrentIndex(3);
        QVERIFY(groupShown(true));
        f->numOpeningRawBriks->setText(QStringLiteral("10"));
        f->strLocationFor->setCurrentIndex(4);
        QVERIFY(groupShown(false));
        QCOMPARE(f->numOpeningRawBriks->text().toDouble(), 10.0); // hidden, not cleared

        f->FindKeyFieldOfMaster(QStringLiteral("Yard 1"));
        QVERIFY(groupShown(true));
        QCOMPARE(f->numOpeningRawBriks->GetFormattedText(), QStringLiteral("25,000.00"));
        QCOMPARE(f->numOpeningRawTiles->GetFormattedText(), QStringLiteral("1,200.50"));
        // Clear empties the figures but keeps the kind that came with Yard 1, so the group stays
        // on screen, blank.
        f->cmdClear->click();
        QCOMPARE(f->strLocationFor->currentText(), QStringLiteral("Stock"));
        QVERIFY(groupShown(true));
        QVERIFY(f->numOpeningRawBriks->text().isEmpty());
        // The start of a name is enough to find 'Ground 2'. Had nothing been found, the form would
        // still stand on Stock with the group showing.
        f->FindKeyFieldOfMaster(QStringLiteral("Ground"));
        QVERIFY(groupShown(false));

        // A stock place given another kind keeps its figures, hidden.
        f->FindKeyFieldOfMaster(QStringLiteral("Yard"));
        f->cmdModify->click();
        // Index 1 is Kachi Bharai, as the stored row shows below. The 25000 must survive the
        // change of kind.
        f->strLocationFor->setCurrentIndex(1);
        f->cmdModify->click();
        QCOMPARE(fx->scalar(QStringLiteral("SELECT strLocationFor || '/' || numOpeningRawBriks FROM LocationMaster "
                                           "WHERE strLocationName = 'Yard 1'"))
                     .toString(),
            QStringLiteral("Kachi Bharai/25000.0"));
        QVERIFY(script.shown().isEmpty());
    }

    void locationMessages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "Enter Location Name";
        QTest::newRow("apostrophe") << "Kiln's Yard"
                                    << " ' is not allowed in Location Name.";
        // Written in lower case against the seeded 'Yard 1', so the check must ignore case.
        QTest::newRow("duplicate") << "yard 1"
                                   << "Duplicate Location Name.";
    }
    void locationMessages()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        fx->execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName) VALUES ('Yard 1')"));
        ui::TestScript script;
        // Queued ahead for the input box that the find button opens further down; "Zz" matches no
        // location.
        script.answerInput(QStringLiteral("Zz"));
        auto f = open<frmAddPathaiLocation>();
        f->strLocationName->setText(name);
        f->cmdSave->click();
        // Compares the whole list, so a second message after the first would fail too.
        QCOMPARE(script.shownTexts(), QStringList({ message }));
        QCOMPARE(script.shown().at(0).title, QStringLiteral("Error!"));
        f->cmdFindKeyFieldOfMaster->click();
        QCOMPARE(script.shownTexts().last(), QStringLiteral("Location Name Zz not found."));
        QCOMPARE(script.shown().last().title, QStringLiteral("Find Location Name"));
    }
};

TEJORA_TEST(tst_PlaceMasters)
#include "tst_PlaceMasters.moc"

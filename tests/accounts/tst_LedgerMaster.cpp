// The ledger master driven through its controls on a company made from the real schema: the
// group layout, the checks in their order, carriers' rates, renames and deletes of ledgers
// vouchers use, rights, the balance buffer and further windows.
#include "tests/accounts/AccountsEnv.h"
#include "tests/support/TestMain.h"

#include "accounts/AccountsWindows.h"
#include "accounts/clsAccounts.h"
#include "accounts/frmAc_CreateLedger.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/BalanceRefresh.h"
#include "core/NameReferences.h"
#include "core/WindowTable.h"
#include "core/frmViewLists.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestUser.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// The user name follows the masters flag: clerk holds the right to add, modify and delete masters,
// viewer does not. That right and the admin right are the two values that change from call to
// call; the entry and report rights are named the same way each time.
void logIn(bool masters, bool admin = false)
{
    testsupport::logInAs(masters ? QStringLiteral("clerk") : QStringLiteral("viewer"),
        { { "chkMakeEntries" }, { "chkModifyEntries" }, { "chkDeleteEntries" }, { "chkAddModiDelMasters", masters },
            { "chkViewReports" }, { "chkAdmin", admin } });
}

}

// QtTest calls init() before and cleanup() after each test function, and again for each row that a
// matching _data() function supplies. No test can therefore rely on what another one stored. The
// helpers above the slots drive the open form through its widgets and read the result back from
// the company's database through env.
class tst_LedgerMaster : public QObject {
    Q_OBJECT
    std::unique_ptr<AccountsEnv> env;
    // Declared after env, so it is destroyed before it: members go in reverse order, and the form
    // must not outlive the company it works on. cleanup() keeps the same order by hand.
    std::unique_ptr<frmAc_CreateLedger> form;

    // A second call in one test replaces the form. Form_Activate() is called directly, so the work
    // done on activation, such as setting the buttons by the user's rights, does not depend on the
    // platform sending an activation event.
    frmAc_CreateLedger* open()
    {
        form = std::make_unique<frmAc_CreateLedger>();
        form->resize(900, 760);
        form->show();
        form->Form_Activate();
        return form.get();
    }
    // isVisibleTo() tells whether the widget would be seen if the form were, so the answer
    // reflects the form's own hiding and showing of controls and not whether the window is really
    // on a screen.
    bool shown(const QWidget* w) const { return w->isVisibleTo(form.get()); }
    // Text set by code moves no focus, so the handler that lays out the form for the group has to
    // be called here. Without it the layout of the previous group would stay.
    void setGroup(const QString& group)
    {
        form->strSecondaryGroupName->setText(group);
        form->strSecondaryGroupName_LostFocus();
    }
    // The group goes in last, so its handler runs with the name already in place. Leaving out nick
    // empties the nick name field.
    void fill(const QString& name, const QString& group, const QString& nick = {})
    {
        form->strLedgerName->setText(name);
        form->strNickName->setText(nick);
        setGroup(group);
    }
    // A rate line typed into the grid's cells.
    void rateLine(int line, const QString& location, const QString& rate, const QString& per)
    {
        FlexGrid* g = form->rates->grid();
        const int r = g->fixedRows() + line;
        if (g->rows() <= r)
            g->setRows(r + 1);
        g->setTextMatrix(r, 0, location);
        g->setTextMatrix(r, 1, rate);
        g->setTextMatrix(r, 2, per);
    }
    QStringList storedRates(const QString& ledger)
    {
        QStringList out;
        for (const auto& row : env->check.rows(QStringLiteral("SELECT strLocationName, numDhuhaiRateRs, "
                                                              "numRatePerItems FROM KachiDhuhaiRates WHERE "
                                                              "strLedgerName = ? ORDER BY strLocationName"),
                 { ledger }))
            out << QStringLiteral("%1/%2/%3").arg(row[0].toString()).arg(row[1].toDouble()).arg(row[2].toDouble());
        return out;
    }
    // The name column compares without regard to case, as renames() shows by finding KALLU through
    // 'kallu'. A count for "Kallu" therefore includes a ledger stored in other capitals.
    int ledgers(const QString& name)
    {
        return env->scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster WHERE strLedgerName = ?"), { name })
            .toInt();
    }
    // Loads a ledger into the form by the form's own find. The start of a name in any case is
    // enough: "d'so" brings up D'Souza. A name that is not found gives a message, which then
    // appears in the script's texts.
    void show(const QString& name) { form->FindKeyFieldOfMaster(name); }

private slots:
    // Each test gets a new company. The two locations are the ones the carriers' rate lines refer
    // to, and the working date is fixed so that results do not depend on the day of the run. A
    // test needing fewer rights logs in again before it opens the form.
    void init()
    {
        env = std::make_unique<AccountsEnv>();
        env->exec(QStringLiteral("INSERT INTO LocationMaster (strLocationName) VALUES ('Bhatta 1'), ('Bhatta 2')"));
        logIn(true);
        datWorkingDate = QDate(2024, 5, 10);
    }
    // The order matters: first the form held here, then windows known only to the registry, then
    // pending events, and the company last. A window closed after env.reset() would be working on
    // a database that is gone.
    void cleanup()
    {
        form.reset();
        // find() returns one window per call, and a test may have opened several of this name, so
        // the loop goes on until none is left.
        while (QWidget* w = ui::FormRegistry::find(QStringLiteral("frmAc_CreateLedger")))
            ui::FormRegistry::unload(w);
        for (QWidget* w : ui::FormRegistry::loadedForms())
            ui::FormRegistry::unload(w);
        // Events queued by the closing windows are handled while the company still exists.
        QApplication::processEvents();
        env.reset();
    }

    // The list of ledgers heads its columns with captions, not the query's names.
    void listHeadings()
    {
        // The script takes the place of the message boxes: answers are queued with answer() before
        // the click that needs them, and shownTexts() gives the texts in the order they appeared.
        ui::TestScript script;
        open();
        form->cmdList->click();
        // The click returns nothing, so the list window is looked up under its registered name. A
        // missing window or one of another type gives null and stops the test before it is used.
        auto* list = qobject_cast<frmViewLists*>(ui::FormRegistry::find(QStringLiteral("frmViewLists")));
        QVERIFY(list);
        QStringList headings;
        for (int c = 0; c < list->fGrid->cols(); ++c)
            headings << list->fGrid->textMatrix(0, c).trimmed();
        QVERIFY2(headings.contains(QStringLiteral("Ledger Name")), qPrintable(headings.join(QLatin1Char('|'))));
        QVERIFY(headings.contains(QStringLiteral("Nick Name")));
        // A heading containing "qry" or a dot would be a raw query or field name that reached the
        // user, for instance a column qualified by its query.
        for (const QString& h : std::as_const(headings))
            QVERIFY2(!h.contains(QLatin1String("qry")) && !h.contains(QLatin1Char('.')), qPrintable(h));
    }

    // Each row names the controls that must be seen for a group. groupLayout() expects those of
    // its list that are not named here to be hidden, so an empty list means that none of them
    // shows.
    void groupLayout_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("visible");
        const QStringList all = { "frameKachiDhuhaiRates", "framePahaiRates", "strContracterName", "numSalaryPerMonth",
            "frameLabourRates", "FrameTiles", "datLeavingDate", "frameContactDetails" };
        Q_UNUSED(all);
        QTest::newRow("carrier") << "Carrier"
                                 << QStringList { "frameKachiDhuhaiRates", "strContracterName", "frameContactDetails" };
        QTest::newRow("pather") << "Pather"
                                << QStringList { "framePahaiRates", "strContracterName", "frameContactDetails" };
        QTest::newRow("debtor") << "Sundry Debtors" << QStringList { "strContracterName", "frameContactDetails" };
        QTest::newRow("driver") << "Driver"
                                << QStringList { "numSalaryPerMonth", "frameLabourRates", "FrameTiles",
                                       "datLeavingDate", "frameContactDetails" };
        // Differs from the driver's row in one control: FrameTiles is hidden, and the title of
        // FrameBriks changes, which groupLayout() checks separately.
        QTest::newRow("agent carriers") << "Agent Carriers"
                                        << QStringList { "numSalaryPerMonth", "frameLabourRates", "datLeavingDate",
                                               "frameContactDetails" };
        QTest::newRow("employee") << "Employee"
                                  << QStringList { "numSalaryPerMonth", "datLeavingDate", "frameContactDetails" };
        QTest::newRow("nikasi") << "Nikasi Personnel"
                                << QStringList { "frameLabourRates", "FrameTiles", "frameContactDetails" };
        QTest::newRow("other group, no details") << "Indirect Expenses" << QStringList {};
    }
    void groupLayout()
    {
        QFETCH(QString, group);
        QFETCH(QStringList, visible);
        open();
        setGroup(QStringLiteral("Agent Carriers")); // a layout to move away from
        setGroup(group);
        // Controls are checked both ways, shown and hidden. numDailyWageRate stands in no row of
        // the data, so it must be hidden for every group tested.
        for (const char* name : { "frameKachiDhuhaiRates", "framePahaiRates", "strContracterName", "numSalaryPerMonth",
                 "frameLabourRates", "FrameTiles", "datLeavingDate", "frameContactDetails", "numDailyWageRate" }) {
            // The lookup goes by object name, so renaming one of these controls on the form makes
            // the test stop here with that name as its message.
            QWidget* w = form->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(w, name);
            QCOMPARE(shown(w), visible.contains(QString::fromLatin1(name)));
        }
        // The form was on Agent Carriers just before, so for the other groups this also proves
        // that the title goes back from "Commission" to "Briks".
        QCOMPARE(form->FrameBriks->title(),
            group == QLatin1String("Agent Carriers") ? QStringLiteral("Commission") : QStringLiteral("Briks"));
    }

    // Incomplete rate rows: the question comes first; No writes nothing and puts the cursor on
    // the row, Yes saves the complete rows.
    void incompleteRateRowIsAsked()
    {
        ui::TestScript script;
        open();
        fill(QStringLiteral("Kallu"), QStringLiteral("Carrier"));
        rateLine(0, QStringLiteral("Bhatta 1"), QStringLiteral("120"), QStringLiteral("1000"));
        rateLine(1, QStringLiteral("Bhatta 2"), QStringLiteral("90"), QString());
        // The answer has to be queued before the click, because the whole save, question included,
        // runs inside click().
        script.answer(vbNo);
        form->cmdSave->click();
        QCOMPARE(script.shownTexts(),
            QStringList {
                "Row 2 is incomplete (Rate Per Items is empty) and will not be saved. Save the other rows?" });
        QCOMPARE(ledgers(QStringLiteral("Kallu")), 0);
        // The row with index 1 below the headings is the incomplete one, so the user lands where
        // the missing value belongs.
        QCOMPARE(form->rates->grid()->row(), form->rates->grid()->fixedRows() + 1);
        // Nothing is typed again: the refused save must have left both rate lines and the name in
        // the form for this second try.
        script.answer(vbYes);
        form->cmdSave->click();
        QCOMPARE(ledgers(QStringLiteral("Kallu")), 1);
        QCOMPARE(storedRates(QStringLiteral("Kallu")), QStringList { "Bhatta 1/120/1000" });
        // Saving a carrier also writes a row to the link table that points to the ledger itself.
        // failedSaveLeavesEverything() relies on this write when it makes the link insert fail.
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster_Link WHERE strLinkToLedger = "
                                            "'Kallu'"))
                     .toInt(),
            1);
        // The name of the saved ledger is left in a global, where other code can read it after the
        // save.
        QCOMPARE(strLastSavedLedger, QStringLiteral("Kallu"));
    }

    // The checks, each the first to fail in its case, in their order and texts.
    void checksInOrder_data()
    {
        // One row is one attempt to save. The answers are queued in order before the save, and the
        // messages are the full list expected, so a check that speaks too early, too late or twice
        // fails the row. Values that play no part are filled in correctly, so that the check meant
        // is the one reached.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("nick");
        QTest::addColumn<QStringList>("rates"); // location, rate, per
        QTest::addColumn<QStringList>("pathai"); // brik rate, per, tile rate, per
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("saved");
        // Two steps follow each other: the question about the incomplete row, then, after Yes, the
        // check for rates. With its only row dropped the carrier has no rate left, so the consent
        // does not lead to a save.
        QTest::newRow("carrier with only an incomplete rate")
            << "Kallu"
            << "Carrier"
            << "" << QStringList { "Bhatta 1", "", "1000" } << QStringList {} << QList<int> { vbYes }
            << QStringList { "Row 1 is incomplete (Dhuhai Rate Rs is empty) and will not be saved. Save the other "
                             "rows?",
                   "Enter Kachi Dhuhai Rates." }
            << false;
        // The message begins with a space, and the comparison is exact. The check belongs to
        // saving: D'Souza is already in the company and can still be found, as
        // findTakesTheTextAsData() shows.
        QTest::newRow("apostrophe") << "Ram's"
                                    << "Employee"
                                    << "" << QStringList {} << QStringList {} << QList<int> {}
                                    << QStringList { " ' is not allowed in Ledger Name." } << false;
        // With both rates 0 the save is refused outright. The question whether to go on is kept
        // for the case where one of the two rates is given.
        QTest::newRow("pather, both rates 0")
            << "Bholu"
            << "Pather"
            << "" << QStringList {} << QStringList { "0", "1000", "0", "1000" } << QList<int> {}
            << QStringList { "Please Enter atleast One Pathai Rate" } << false;
        QTest::newRow("pather, no tile rate, No")
            << "Bholu"
            << "Pather"
            << "" << QStringList {} << QStringList { "250", "1000", "0", "1000" } << QList<int> { vbNo }
            << QStringList { "You have not Enter Tiles Pathai Rate.\nAre you Sure to Continue?" } << false;
        // The same input as the row before, with the other answer: Yes accepts the tile rate of 0,
        // and because its count of 1000 is filled in, nothing else stops the save.
        QTest::newRow("pather, no tile rate, Yes")
            << "Bholu"
            << "Pather"
            << "" << QStringList {} << QStringList { "250", "1000", "0", "1000" } << QList<int> { vbYes }
            << QStringList { "You have not Enter Tiles Pathai Rate.\nAre you Sure to Continue?" } << true;
        // Both counts of items are asked for, a rate left at nothing by consent too.
        QTest::newRow("pather, no tile rate nor its count, Yes")
            << "Bholu"
            << "Pather"
            << "" << QStringList {} << QStringList { "250", "1000", "", "" } << QList<int> { vbYes }
            << QStringList { "You have not Enter Tiles Pathai Rate.\nAre you Sure to Continue?",
                   "Enter Tile Pathai Rate Per Items" }
            << false;
        // The mirror of the previous row. Consent to the missing brick rate does not cover the
        // missing count, so the save still stops, this time at the bricks.
        QTest::newRow("pather, no brick rate nor its count, Yes")
            << "Bholu"
            << "Pather"
            << "" << QStringList {} << QStringList { "", "", "300", "1000" } << QList<int> { vbYes }
            << QStringList { "You have not Enter Bricks Pathai Rate.\nAre you Sure to Continue?",
                   "Enter Brik Pathai Rate Per Items" }
            << false;
        // A rate of 300 is given, so no question comes up and no answer is queued; the empty count
        // is refused at once.
        QTest::newRow("pather, a tile rate without its count")
            << "Bholu"
            << "Pather"
            << "" << QStringList {} << QStringList { "250", "1000", "300", "" } << QList<int> {}
            << QStringList { "Enter Tile Pathai Rate Per Items" } << false;
        // A count of "0" is treated like an empty one, even though both rates are filled in.
        QTest::newRow("pather, no count of items")
            << "Bholu"
            << "Pather"
            << "" << QStringList {} << QStringList { "250", "0", "300", "1000" } << QList<int> {}
            << QStringList { "Enter Brik Pathai Rate Per Items" } << false;
        // The same group with no rates at all would be refused under another name, as the row with
        // both rates 0 shows. This name is exempt from the pathai checks.
        QTest::newRow("pamayash without rates")
            << "Pamayash"
            << "Pather"
            << "" << QStringList {} << QStringList {} << QList<int> {} << QStringList {} << true;
        // The company already has 'Pather A', so names are compared without regard to case. The
        // four rates are complete so that the save gets past the checks on them and reaches the
        // one for duplicates.
        QTest::newRow("duplicate name") << "pather a"
                                        << "Pather"
                                        << "" << QStringList {} << QStringList { "250", "1000", "300", "1000" }
                                        << QList<int> {} << QStringList { "Duplicate Ledger Name." } << false;
        // The name is new, only the nick name clashes: checksInOrder() gives 'PA' to Pather A
        // before the form opens, and "pa" must count as the same.
        QTest::newRow("duplicate nick name") << "Pather C"
                                             << "Pather"
                                             << "pa" << QStringList {} << QStringList { "250", "1000", "300", "1000" }
                                             << QList<int> {} << QStringList { "Duplicate Nick Name/Code." } << false;
    }
    void checksInOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, group);
        QFETCH(QString, nick);
        QFETCH(QStringList, rates);
        QFETCH(QStringList, pathai);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, messages);
        QFETCH(bool, saved);
        // Done for every row, before the form is opened, though only the row with the nick name
        // "pa" depends on it.
        env->exec(QStringLiteral("UPDATE Ac_LedgerMaster SET strNickName = 'PA' WHERE strLedgerName = 'Pather A'"));
        ui::TestScript script;
        for (int a : answers)
            script.answer(a);
        open();
        fill(name, group, nick);
        // An empty list means that nothing is typed, which differs from typing zeros: the form
        // keeps what it shows for a new ledger.
        if (!rates.isEmpty())
            rateLine(0, rates[0], rates[1], rates[2]);
        if (!pathai.isEmpty()) {
            form->numBrikP_Rate->setText(pathai[0]);
            form->numBrikP_RatePerItems->setText(pathai[1]);
            form->numTileP_Rate->setText(pathai[2]);
            form->numTileP_RatePerItems->setText(pathai[3]);
        }
        form->cmdSave->click();
        QCOMPARE(script.shownTexts(), messages);
        // The group is part of the condition, so a ledger saved under the right name but the wrong
        // group is not counted.
        const int count = env->scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster WHERE strLedgerName = ? AND "
                                                     "strSecondaryGroupName = ?"),
                                 { name, group })
                              .toInt();
        // A refused save normally leaves no such ledger. The exception is the duplicate name:
        // "pather a" also matches the existing Pather A, so there a count of 1 means that no
        // second one was added, while 2 would show that the refused save had written.
        QCOMPARE(count, saved ? 1 : (name.compare("Pather A", Qt::CaseInsensitive) == 0 ? 1 : 0));
    }

    // The 500 typed as number of items is replaced without a message: a driver's rate is stored
    // per 1000, whatever the field says.
    void driverSavedWithThousandPerItems()
    {
        ui::TestScript script;
        open();
        fill(QStringLiteral("Jaggu"), QStringLiteral("Driver"));
        form->numLabourRate->setText(QStringLiteral("40"));
        form->numPerItems->setText(QStringLiteral("500"));
        form->cmdSave->click();
        QCOMPARE(script.shownTexts(), QStringList {});
        QCOMPARE(env->scalar(QStringLiteral("SELECT numPerItems FROM Ac_LedgerMaster WHERE strLedgerName = 'Jaggu'"))
                     .toDouble(),
            1000.0);
    }

    // A case-only rename passes the duplicate check; a renamed carrier keeps his rates.
    void renames()
    {
        // In this form one button does two steps: the first click on cmdModify opens the shown
        // ledger for editing, the second one saves it. The name typed between the two clicks is
        // the new one.
        ui::TestScript script;
        open();
        fill(QStringLiteral("Kallu"), QStringLiteral("Carrier"));
        rateLine(0, QStringLiteral("Bhatta 1"), QStringLiteral("120"), QStringLiteral("1000"));
        rateLine(1, QStringLiteral("Bhatta 2"), QStringLiteral("95"), QStringLiteral("1000"));
        form->cmdSave->click();
        show(QStringLiteral("Kallu"));
        form->cmdModify->click();
        // Compared without regard to case, the new name equals the old one, so the duplicate check
        // must leave out the ledger being edited or it would refuse this.
        form->strLedgerName->setText(QStringLiteral("KALLU"));
        form->cmdModify->click();
        QCOMPARE(script.shownTexts(), QStringList {});
        // The query asks for a third spelling on purpose: it finds the row in whatever case it is
        // stored, and the value returned shows that the new capitals were really written.
        QCOMPARE(env->scalar(QStringLiteral("SELECT strLedgerName FROM Ac_LedgerMaster WHERE strLedgerName = 'kallu'"))
                     .toString(),
            QStringLiteral("KALLU"));
        show(QStringLiteral("KALLU"));
        // Row 1 is the first line under the heading, column 1 the rate. The rate still loads after
        // the change of case, and the grid shows it with two decimals although 120 was typed.
        QCOMPARE(form->rates->grid()->textMatrix(1, 1), QStringLiteral("120.00"));
        form->cmdModify->click();
        form->strLedgerName->setText(QStringLiteral("Kallu Ram"));
        form->cmdModify->click();
        QCOMPARE(script.shownTexts(), QStringList {});
        QCOMPARE(storedRates(QStringLiteral("Kallu Ram")), QStringList({ "Bhatta 1/120/1000", "Bhatta 2/95/1000" }));
        // Two rows in the whole table mean that the rates were moved to the new name. With copies
        // left under the old name there would be four.
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhaiRates")).toInt(), 2);
        // Renamed onto another ledger's name.
        show(QStringLiteral("Kallu Ram"));
        form->cmdModify->click();
        // Ramu is another ledger of the company, and the lower case must not hide the clash. The
        // list of messages was empty until here, so exactly one refusal is expected.
        form->strLedgerName->setText(QStringLiteral("ramu"));
        form->cmdModify->click();
        QCOMPARE(script.shownTexts(), QStringList { "Duplicate Ledger Name." });
    }

    // A failing write leaves ledger, rates and link as they were.
    void failedSaveLeavesEverything_data()
    {
        // The two flags choose what is saved, a new or a renamed ledger, and what makes the
        // database refuse it: the same location twice, or a trigger on the link table.
        QTest::addColumn<bool>("modify");
        QTest::addColumn<bool>("linkFails");
        QTest::newRow("new, location twice") << false << false;
        QTest::newRow("new, link insert fails") << false << true;
        QTest::newRow("modify, location twice") << true << false;
    }
    void failedSaveLeavesEverything()
    {
        QFETCH(bool, modify);
        QFETCH(bool, linkFails);
        ui::TestScript script;
        open();
        if (modify) {
            fill(QStringLiteral("Kallu"), QStringLiteral("Carrier"));
            rateLine(0, QStringLiteral("Bhatta 1"), QStringLiteral("120"), QStringLiteral("1000"));
            form->cmdSave->click();
        }
        // The trigger aborts each insert into the link table. The save then fails there, and what
        // it has written to the other two tables must be undone with it.
        if (linkFails)
            env->exec(QStringLiteral("CREATE TRIGGER NoLinks BEFORE INSERT ON Ac_LedgerMaster_Link "
                                     "BEGIN SELECT RAISE(ABORT, 'link refused'); END"));
        // Taken after the preparation, so in the modify case Kallu and his first rate are part of
        // the state that must come back unchanged.
        const QString ledgersBefore = env->dump(QStringLiteral("Ac_LedgerMaster"));
        const QString ratesBefore = env->dump(QStringLiteral("KachiDhuhaiRates"));
        const QString linksBefore = env->dump(QStringLiteral("Ac_LedgerMaster_Link"));
        // Drops the records of the preparing save, so the messages checked below belong to the
        // failing one.
        script.clearRecords();
        if (modify) {
            show(QStringLiteral("Kallu"));
            form->cmdModify->click();
            form->strLedgerName->setText(QStringLiteral("Kallu Ram"));
        } else {
            fill(QStringLiteral("Lallu"), QStringLiteral("Carrier"));
        }
        rateLine(0, QStringLiteral("Bhatta 2"), QStringLiteral("100"), QStringLiteral("1000"));
        // With the trigger in place the two locations differ, so that the trigger is the only
        // reason to fail. Otherwise both lines name Bhatta 2, which the key of the rates table
        // refuses within one ledger.
        rateLine(1, linkFails ? QStringLiteral("Bhatta 1") : QStringLiteral("Bhatta 2"), QStringLiteral("110"),
            QStringLiteral("1000"));
        (modify ? form->cmdModify : form->cmdSave)->click();
        QVERIFY(!script.shownTexts().isEmpty());
        // The text is fixed only for the duplicate key. For the trigger it is enough that the user
        // is told something.
        if (!linkFails)
            QCOMPARE(script.shownTexts().last(), QStringLiteral("Duplicate Key Value."));
        // Whole dumps are compared, not counts, so a half-done rename or a changed rate would show
        // as well as an added or lost row.
        QCOMPARE(env->dump(QStringLiteral("Ac_LedgerMaster")), ledgersBefore);
        QCOMPARE(env->dump(QStringLiteral("KachiDhuhaiRates")), ratesBefore);
        QCOMPARE(env->dump(QStringLiteral("Ac_LedgerMaster_Link")), linksBefore);
        // The typed values stay for another try.
        QCOMPARE(form->strLedgerName->text(), modify ? QStringLiteral("Kallu Ram") : QStringLiteral("Lallu"));
    }

    // A pather with moulding renamed: his balance follows him, the books still balance; a ledger
    // vouchers use cannot be deleted.
    void patherWithMouldingRenamedAndNotDeleted()
    {
        // The buffer is made before the vouchers below exist, so the -700 read from it at the end
        // has to come from a later update and not from this call.
        CreateBuffers(QStringLiteral("TB"));
        env->exec(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName) VALUES (1, "
                                 "'2024-05-01', 'Bhatta 1')"));
        // The moulding earns Pather A 700. In signed balances a credit is negative, so he stands
        // at -700.
        env->exec(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalPAmount) VALUES "
                                 "(1, 1, 'Pather A', 700)"));
        // Ramu gets one voucher too, of another kind, so that the refusal to delete is tested on
        // two different tables further down.
        env->exec(QStringLiteral("INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName, numPerDaySalary) "
                                 "VALUES (1, '2024-05-02', 'Ramu', 100)"));
        const double before = env->balances().value(QStringLiteral("Pather A"));
        QCOMPARE(before, -700.0);
        ui::TestScript script;
        open();
        show(QStringLiteral("Pather A"));
        form->cmdModify->click();
        form->strLedgerName->setText(QStringLiteral("Pather Alam"));
        // Both rates and both counts are filled in so that the checks for pathers pass without a
        // question. The expected list of messages is then empty.
        form->numBrikP_Rate->setText(QStringLiteral("250"));
        form->numBrikP_RatePerItems->setText(QStringLiteral("1000"));
        form->numTileP_Rate->setText(QStringLiteral("300"));
        form->numTileP_RatePerItems->setText(QStringLiteral("1000"));
        form->cmdModify->click();
        QCOMPARE(script.shownTexts(), QStringList {});
        const auto after = env->balances();
        QVERIFY(!after.contains(QStringLiteral("Pather A")));
        QCOMPARE(after.value(QStringLiteral("Pather Alam")), -700.0);
        double total = 0;
        // The sum runs over all ledgers: 1000 - 50 = 950 remains only if the -700 is met by 700
        // elsewhere. A rename that moved just one side of the moulding entry would change it.
        for (double b : after)
            total += b;
        // Opening balances 1000 Dr and 50 Cr: the movements themselves balance.
        QCOMPARE(total, 950.0);
        // findFirst() places the buffer on the ledger's row, and only then does value() read the
        // right balance. BalanceValue() turns the text with its Dr or Cr into a signed number, Cr
        // being negative.
        QCOMPARE(BalanceValue(rstBFR_TB->findFirst(
                                  QStringLiteral("strLedgerName"), QStringLiteral("="), QStringLiteral("Pather Alam"))
                         ? rstBFR_TB->value(QStringLiteral("NewCbal")).toString()
                         : QString()),
            -700.0);
        QVERIFY(
            !rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), QStringLiteral("Pather A")));
        // In use: refused with the related-records message in its fixed words, nothing deleted;
        // the catalogue finds where.
        for (const auto& [ledger, place] :
            { std::pair { QStringLiteral("Pather Alam"), QStringLiteral("Pathai, Pather (1)") },
                std::pair { QStringLiteral("Ramu"), QStringLiteral("Mark Absents (1)") } }) {
            // Each round needs its own record, as the checks below look at the first and second
            // message by position.
            script.clearRecords();
            show(ledger);
            // The question comes before the refusal, so the Yes is needed to get as far as the
            // check for use.
            script.answer(vbYes);
            form->cmdDelete->click();
            QCOMPARE(script.shownTexts(),
                QStringList({ "Do you want to delete this record?",
                    "This record has been used in some other document. You can not delete it." }));
            QCOMPARE(script.shown().at(1).title, QStringLiteral("Permission Denied"));
            // The number in brackets counts the rows found. Pather Alam is found in the moulding
            // under the new name, so the rename reached the voucher rows as well.
            QCOMPARE(NameReferences::placesUsing(env->check, QStringLiteral("Ac_LedgerMaster"), ledger),
                QStringList { place });
            QCOMPARE(ledgers(ledger), 1);
        }
    }

    // Saving and deleting need the masters right, also for a user who came by drill-down.
    void reportOnlyUserCannotSaveOrDelete()
    {
        // init() has already logged in the clerk, so the user must be changed before the form
        // opens and sets its buttons.
        logIn(false);
        ui::TestScript script;
        open();
        show(QStringLiteral("Ramu"));
        QVERIFY(!form->cmdDelete->isEnabled() && !form->cmdModify->isEnabled() && !form->cmdSave->isEnabled());
        // The handlers refuse too, whatever reaches them (an access key, a script).
        form->cmdDelete_Click();
        // A click on a disabled button does nothing in Qt, so the handlers are called themselves.
        // The sequence is the usual one for modifying, with a value typed between the two calls.
        form->cmdModify_Click();
        form->strMiscInfo->setText(QStringLiteral("changed"));
        form->cmdModify_Click();
        form->cmdClear_Click();
        fill(QStringLiteral("Someone"), QStringLiteral("Employee"));
        form->cmdSave_Click();
        // Of the handler calls above, three end in a message, and the loop below checks that each
        // of them is the refusal. Its beginning is left open; only the end of the text is
        // compared.
        QCOMPARE(script.shownTexts().size(), 3);
        for (const QString& text : script.shownTexts())
            QVERIFY2(text.endsWith(QLatin1String(" is not authorized to use this option.")), qPrintable(text));
        QCOMPARE(ledgers(QStringLiteral("Ramu")), 1);
        QCOMPARE(ledgers(QStringLiteral("Someone")), 0);
        // The field was empty in the company and must still be null: the text "changed" reached
        // the form but not the table.
        QVERIFY(env->scalar(QStringLiteral("SELECT strMiscInfo FROM Ac_LedgerMaster WHERE strLedgerName = 'Ramu'"))
                    .isNull());
    }

    // A party opened at 500 Cr is in the balance buffer at once; a deleted one leaves it.
    void newPartyInTheBufferAtOnce()
    {
        // Made before the party exists, so finding the party in it later proves that the save
        // itself added the row.
        CreateBuffers(QStringLiteral("TB"));
        ui::TestScript script;
        open();
        fill(QStringLiteral("Sharma Traders"), QStringLiteral("Sundry Debtors"));
        form->numOpeningBalance->setText(QStringLiteral("500"));
        form->strDrCr->setCurrentText(QStringLiteral("Cr"));
        form->cmdSave->click();
        QCOMPARE(script.shownTexts(), QStringList {});
        QVERIFY(rstBFR_TB->findFirst(
            QStringLiteral("strLedgerName"), QStringLiteral("="), QStringLiteral("Sharma Traders")));
        // Reads from the row on which the successful findFirst() left the buffer. The text keeps
        // the amount and its side together: 500 typed with Cr becomes "500.00 Cr".
        QCOMPARE(rstBFR_TB->value(QStringLiteral("NewCbal")).toString(), QStringLiteral("500.00 Cr"));
        show(QStringLiteral("Sharma Traders"));
        // No voucher uses this party, so the Yes leads to a real delete, unlike in
        // patherWithMouldingRenamedAndNotDeleted().
        script.answer(vbYes);
        form->cmdDelete->click();
        QCOMPARE(ledgers(QStringLiteral("Sharma Traders")), 0);
        QVERIFY(!rstBFR_TB->findFirst(
            QStringLiteral("strLedgerName"), QStringLiteral("="), QStringLiteral("Sharma Traders")));
    }

    // Reserved and fixed-group ledgers.
    void reservedLedgers()
    {
        // Sets the Auto Opened mark on Cash. The next test covers the same protection for ledgers
        // without the mark.
        env->exec(QStringLiteral("UPDATE Ac_LedgerMaster SET chkAutoOpened = -1 WHERE strLedgerName = 'Cash'"));
        ui::TestScript script;
        open();
        show(QStringLiteral("Cash"));
        QVERIFY(shown(form->lblMessage));
        QVERIFY(!form->cmdDelete->isEnabled() && !form->strLedgerName->isEnabled());
        QVERIFY(!form->strSecondaryGroupName->isEnabled());
        form->Form_Activate(); // rights on activation keep a reserved ledger undeletable
        QVERIFY(!form->cmdDelete->isEnabled());
        // Moving on to an ordinary ledger must take back everything the reserved one switched off:
        // the message, the delete button and the group field.
        show(QStringLiteral("Ramu"));
        QVERIFY(!shown(form->lblMessage) && form->cmdDelete->isEnabled() && form->strSecondaryGroupName->isEnabled());
    }

    // The ledgers the program posts to by name keep their names and stay, also where Auto Opened
    // is not ticked (an older company's own ledger of that name): shown as reserved, a new name
    // and a delete are refused with the message, and the ledger is left as it was.
    void postedToByNameKeepsItsName_data()
    {
        QTest::addColumn<QString>("ledger");
        for (const char* name : { "Labour A/c", "Salary A/c", "Other Vehicle Expenses", "Loading Charges",
                 "VAT on Purchase A/c", "CST on Purchase A/c", "Purchase A/c", "Sale A/c", "Freight A/c",
                 "VAT on Sale A/c", "CST on Sale A/c", "Deisel A/c", "Discount", "Extra Charges", "Cash" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void postedToByNameKeepsItsName()
    {
        QFETCH(QString, ledger);
        // A ledger the company already has stays as it is; one it lacks is added under Indirect
        // Expenses. The insert must come before the update below, which would otherwise find no
        // row to clear the mark on.
        env->exec(QStringLiteral("INSERT OR IGNORE INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                 "numOpeningBalance, strDrCr, datDate) VALUES (?, 'Indirect Expenses', 0, 'Dr', "
                                 "'2024-04-01')"),
            { ledger });
        env->exec(QStringLiteral("UPDATE Ac_LedgerMaster SET chkAutoOpened = 0 WHERE strLedgerName = ?"), { ledger });
        const QString refused = ledger + QStringLiteral(" is a Reserved Account: it can not be renamed or deleted.");
        ui::TestScript script;
        open();
        show(ledger);
        // The find also accepts the start of a name, so this makes sure that the ledger on the
        // form is the one meant and not another that begins alike.
        QCOMPARE(form->keyValue(), ledger);
        QVERIFY(shown(form->lblMessage));
        QVERIFY(!form->strLedgerName->isEnabled() && !form->cmdDelete->isEnabled());
        form->cmdModify->click();
        // A disabled line edit still takes text set by code. The changed name thus reaches the
        // save, which has to refuse it on its own.
        form->strLedgerName->setText(ledger + QStringLiteral(" Old"));
        form->cmdModify->click();
        QCOMPARE(script.shownTexts(), QStringList { refused });
        QCOMPARE(ledgers(ledger), 1);
        QCOMPARE(ledgers(ledger + QStringLiteral(" Old")), 0);
        // The delete handler (its key, a drill-down) refuses before it asks.
        script.clearRecords();
        show(ledger);
        // The Yes is queued in case the question does appear. The expected list holds the refusal
        // alone, so a question asked first would fail the test.
        script.answer(vbYes);
        form->cmdDelete_Click();
        QCOMPARE(script.shownTexts(), QStringList { refused });
        QCOMPARE(ledgers(ledger), 1);
        // Its other fields are still kept as for any ledger.
        script.clearRecords();
        // Loading the ledger again replaces the refused name in the form, so the save below
        // changes strMiscInfo and nothing else.
        show(ledger);
        form->cmdModify->click();
        form->strMiscInfo->setText(QStringLiteral("Kept"));
        form->cmdModify->click();
        QCOMPARE(script.shownTexts(), QStringList {});
        QCOMPARE(
            env->scalar(QStringLiteral("SELECT strMiscInfo FROM Ac_LedgerMaster WHERE strLedgerName = ?"), { ledger })
                .toString(),
            QStringLiteral("Kept"));
    }

    // No ledger lives only in the text of a stored query: every ledger a query posts to or reads
    // by its name is one the ledger master keeps from renaming and deletion.
    void queriesNameOnlyReservedLedgers()
    {
        const auto options = QRegularExpression::CaseInsensitiveOption;
        // The alternatives are put into both patterns below in place of %1. A query column that
        // carries a ledger under another name has to be added here, or its literals go unchecked.
        const QString ledgerColumns
            = QStringLiteral("lgr|strLedgerName|strOtherLedger|strPaymentMode|strDrSideLgrID|strCrSideLgrID");
        // A literal given as a ledger column ("'Purchase A/c' AS lgr", a fallback "…), 'Labour A/c')
        // COLLATE NOCASE AS strOtherLedger", "ELSE 'Cash' END AS …"), or compared with one.
        const QRegularExpression posted(
            QStringLiteral(
                R"('([^']+)'\s*\)?\s*(?:COLLATE\s+NOCASE\s*)?(?:END\s*)?(?:COLLATE\s+NOCASE\s*)?AS\s+(?:%1)\b)")
                .arg(ledgerColumns),
            options);
        // Finds the column first and the literal after it, for equal and unequal: strPaymentMode
        // <> 'Cash' yields Cash. The word boundary keeps longer names that merely end in one of
        // the columns from matching.
        const QRegularExpression compared(
            QStringLiteral(R"(\b(?:%1)\s*(?:=|<>)\s*'([^']+)')").arg(ledgerColumns), options);
        // Runs from the two dashes to the end of the line. Comments are removed from each query
        // first, so a ledger mentioned only there counts neither as used nor as missing
        // protection.
        const QRegularExpression comment(QStringLiteral("--[^\n]*"));
        QSet<QString> named;
        QStringList unguarded;
        for (const QString& query : db::QueryCatalog::names()) {
            const QString sql = db::QueryCatalog::sql(query).remove(comment);
            for (const QRegularExpression* re : { &posted, &compared }) {
                for (auto it = re->globalMatch(sql); it.hasNext();) {
                    const QString ledger = it.next().captured(1);
                    named.insert(ledger);
                    // Collected rather than checked on the spot, so one run names each unprotected
                    // ledger together with its query.
                    if (!clsAccounts::IsReservedLedger(ledger))
                        unguarded << query + QStringLiteral(": ") + ledger;
                }
            }
        }
        QVERIFY2(unguarded.isEmpty(), qPrintable(unguarded.join(QStringLiteral(", "))));
        // Guards the search itself: if the patterns matched nothing, the list of unprotected
        // ledgers would be empty and the check above would pass without having tested anything.
        // These names must therefore turn up.
        for (const char* head : { "Labour A/c", "Salary A/c", "Other Vehicle Expenses", "Loading Charges",
                 "VAT on Purchase A/c", "Purchase A/c", "Sale A/c", "Discount", "Cash" })
            QVERIFY2(named.contains(QString::fromLatin1(head)), head);
    }

    // A party window keeps its group, locked, after Clear and after a save.
    void partyPresetKeepsItsGroup()
    {
        ui::TestScript script;
        open();
        // The preset supplies the group and locks it, which is why no group is typed in this test
        // although the save needs one.
        applyPartyPreset(form.get(), partyPresets().at(2)); // pathers
        QCOMPARE(form->windowTitle(), QStringLiteral("Add Pather"));
        QVERIFY(shown(form->framePahaiRates) && !form->strSecondaryGroupName->isEnabled());
        form->strLedgerName->setText(QStringLiteral("Chhotu"));
        form->numBrikP_Rate->setText(QStringLiteral("250"));
        form->numBrikP_RatePerItems->setText(QStringLiteral("1000"));
        form->numTileP_Rate->setText(QStringLiteral("300"));
        form->numTileP_RatePerItems->setText(QStringLiteral("1000"));
        form->cmdSave->click();
        QCOMPARE(script.shownTexts(), QStringList {});
        // After a save the form is ready for the next pather: the group must be there again and
        // still locked, or the next save would lack it.
        QCOMPARE(form->strSecondaryGroupName->text(), QStringLiteral("Pather"));
        QVERIFY(!form->strSecondaryGroupName->isEnabled());
        form->cmdClear->click();
        QCOMPARE(form->strSecondaryGroupName->text(), QStringLiteral("Pather"));
        QVERIFY(!form->strSecondaryGroupName->isEnabled());
        form->strLedgerName->setText(QStringLiteral(""));
        form->cmdSave->click();
        // The message names the kind of party of the window, Pather, and not the ledger in
        // general.
        QCOMPARE(script.shownTexts(), QStringList { "Enter Pather Name" });
    }

    // "Create Ledger" opens further windows up to five, the default one counted; opening by name
    // always gives the default window.
    void furtherWindows()
    {
        // Wraps the ordinary row of the window table: create() goes on giving the default window,
        // while commandCreate() makes a further one on each call up to the limit.
        const WindowRow row = WindowRow::furtherWindows<frmAc_CreateLedger>(
            WindowRow::form<frmAc_CreateLedger>("mnuCreateLedger"), 5, true);
        QList<QWidget*> made;
        for (int i = 0; i < 5; ++i) {
            QWidget* w = row.commandCreate();
            QVERIFY(w);
            QVERIFY(!made.contains(w));
            made.append(w);
        }
        // All five places are taken, so the sixth call returns null instead of a window.
        QVERIFY(!row.commandCreate());
        // The first window made by the command is the default one. Opening by name must return it
        // and not the latest.
        QCOMPARE(row.create(), made.first());
        QCOMPARE(ui::FormRegistry::find(QStringLiteral("frmAc_CreateLedger")), made.first());
        // Each window reads its own ledgers: one saved in another shows after the refresh mark.
        ui::TestScript script;
        auto* a = static_cast<frmAc_CreateLedger*>(made[0]);
        auto* b = static_cast<frmAc_CreateLedger*>(made[1]);
        a->strLedgerName->setText(QStringLiteral("Naya"));
        // Only the text is set, without the handler for the group's layout; the save takes the
        // group from the field.
        a->strSecondaryGroupName->setText(QStringLiteral("Employee"));
        a->cmdSave->click();
        QCOMPARE(script.shownTexts(), QStringList {});
        // The mark alone changes nothing yet. The activation event sent below makes the window
        // read its ledgers again, and only then can it find the one saved in the other window.
        b->blnRefreshRst = true;
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(b, &activate);
        b->FindKeyFieldOfMaster(QStringLiteral("Naya"));
        QCOMPARE(b->strLedgerName->text(), QStringLiteral("Naya"));
        // Closing a window gives its place back: four remain, so the command can make one more.
        ui::FormRegistry::unload(made[4]);
        QApplication::processEvents();
        QVERIFY(row.create());
    }

    // Find takes the text as data: an apostrophe or a percent sign is just a character.
    void findTakesTheTextAsData()
    {
        ui::TestScript script;
        open();
        show(QStringLiteral("d'so"));
        QCOMPARE(form->strLedgerName->text(), QStringLiteral("D'Souza"));
        // Used as a pattern in the query, a percent sign would match every ledger and bring one
        // up. Here it must end in the message that nothing was found.
        show(QStringLiteral("%"));
        QCOMPARE(script.shownTexts(), QStringList { "Ledger Name % not found." });
        QCOMPARE(script.shown().last().title, QStringLiteral("Find Ledger Name"));
    }

    // Closing posts the salaries and, after a save, tells the dashboard once.
    void closingPostsSalariesAndTellsTheDashboard()
    {
        int told = 0;
        // The callback counts into the local variable told, so it must be removed before this
        // function ends.
        BalanceRefresh::installDashboardRefresh([&told] { ++told; });
        ui::TestScript script;
        open();
        fill(QStringLiteral("Shambhu"), QStringLiteral("Employee"));
        form->datDate->setText(QStringLiteral("01/06/2024"));
        form->numSalaryPerMonth->setText(QStringLiteral("6000"));
        form->cmdSave->click();
        QCOMPARE(script.shownTexts(), QStringList {});
        // The save by itself does not tell the dashboard; that waits until the form closes.
        QCOMPARE(told, 0);
        form->close();
        // Removed before the two checks below, because a failing QCOMPARE returns from the
        // function at once.
        BalanceRefresh::installDashboardRefresh(nullptr);
        QCOMPARE(told, 1);
        // Only the existence of posted rows is tested, not their number or amounts.
        QVERIFY(
            env->scalar(QStringLiteral("SELECT count(*) FROM PostSalary WHERE strLedgerName = 'Shambhu'")).toInt() > 0);
    }

    void screenshotOfACarrierWithRates()
    {
        ui::TestScript script;
        open();
        fill(QStringLiteral("Kallu Ram"), QStringLiteral("Carrier"), QStringLiteral("KR"));
        rateLine(0, QStringLiteral("Bhatta 1"), QStringLiteral("120"), QStringLiteral("1000"));
        rateLine(1, QStringLiteral("Bhatta 2"), QStringLiteral("95.5"), QStringLiteral("1000"));
        form->numKatPercent->setText(QStringLiteral("2"));
        form->cmdSave->click();
        // The ledger is loaded again after the save, so the picture shows the stored values as the
        // form formats them, not the typed ones.
        show(QStringLiteral("Kallu Ram"));
        QCOMPARE(script.shownTexts(), QStringList {});
        // Lets outstanding layout and paint events finish before the form is grabbed.
        QApplication::processEvents();
        // The picture is not compared with anything; the test fails here only if the file cannot
        // be written.
        QVERIFY(form->grab().save(testsupport::outputDir() + QStringLiteral("/frmAc_CreateLedger.png")));
    }
};

// The class with Q_OBJECT stands in a .cpp file, so the code moc makes for it is included right
// after this line. Without that include the class would not link.
TEJORA_TEST(tst_LedgerMaster)
#include "tst_LedgerMaster.moc"

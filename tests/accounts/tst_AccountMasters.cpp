// The account group master under its save lock, the voucher type master and the labour posting
// set-up, on a company made from the real schema.
#include "tests/accounts/AccountsEnv.h"
#include "tests/support/TestMain.h"

#include "accounts/frmAc_CreateGroup.h"
#include "accounts/frmAc_CreateVoucherTypes.h"
#include "accounts/frmLedgerPostingSetup.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/SaveLock.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestUser.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

namespace {

// The four entry and master rights are listed for either kind of user, so a refusal seen with
// admin false comes from chkAdmin alone.
void logInAs(bool admin)
{
    testsupport::logInAs(QStringLiteral("clerk"),
        { { "chkMakeEntries" }, { "chkModifyEntries" }, { "chkDeleteEntries" }, { "chkAddModiDelMasters" },
            { "chkAdmin", admin } });
}

}

// Each test gets its own company through init and cleanup. Message boxes are collected by a
// ui::TestScript local to the test, and its shownTexts() accumulates, so later checks in a test
// count the earlier messages too.
class tst_AccountMasters : public QObject {
    Q_OBJECT
    std::unique_ptr<AccountsEnv> env;

    // Form_Activate is called directly, so the form's activation work is done before a test
    // touches its controls, whether or not the platform activates the window. The returned pointer
    // ends with the test's scope, before cleanup takes the company away.
    template <class T> std::unique_ptr<T> open()
    {
        auto f = std::make_unique<T>();
        f->show();
        if constexpr (std::is_base_of_v<MasterEntryForm, T>)
            f->Form_Activate();
        else
            f->Form_Activate();
        return f;
    }
    // The lock is a row of Defs that reads "Yes" while held and "No" once freed; the row stays
    // after a release, so tests compare its text and not its presence.
    QVariant lockRow()
    {
        return env->scalar(
            QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'IN_SESSION_frmCreateGroup'"));
    }

private slots:
    void init()
    {
        env = std::make_unique<AccountsEnv>();
        logInAs(true);
        // With no pause between attempts, a save that meets a held lock gives up without slowing
        // the test.
        SaveLock::setRetryPauseMs(0);
    }
    void cleanup()
    {
        // The pause is a static setting that outlives the test, so it is put back here.
        SaveLock::setRetryPauseMs(2);
        env.reset();
    }

    // ------------------------------------------------------------------ groups

    void groupSavedUnderTheLock()
    {
        ui::TestScript script;
        auto f = open<frmAc_CreateGroup>();
        f->strSecondaryGroupName->setText(QStringLiteral("Brokers"));
        // Index 2 stores "BS". For such a group the primary group is asked and the side box is
        // hidden, which the next check confirms.
        f->strShowIn->setCurrentIndex(2);
        QVERIFY(f->strPrimaryGroupName->isVisibleTo(f.get()) && !f->strPL_TA_Side->isVisibleTo(f.get()));
        f->strPrimaryGroupName->setText(QStringLiteral("Current Liabilities"));
        f->chkOtherDetailsRequired->setChecked(true);
        f->cmdSave->click();
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        // The side was never asked, hence <null>. The first -1 is the ticked
        // chkOtherDetailsRequired; the last is chkDelOrNot, which is -1 for a user's group and 0
        // for a built-in one such as Carrier.
        QCOMPARE(env->dump(QStringLiteral("Ac_SecondaryGroups")).split('\n').filter("Brokers"),
            QStringList { "Brokers|BS|<null>|Current Liabilities|-1|-1" });
        QCOMPARE(lockRow().toString(), QStringLiteral("No"));
        // A duplicate frees the lock it took.
        f->strSecondaryGroupName->setText(QStringLiteral("brokers"));
        // Index 0 asks for a side instead of a primary group, so the form is complete and only the
        // name, differing from the stored one by case, can stop the save.
        f->strShowIn->setCurrentIndex(0);
        f->strPL_TA_Side->setCurrentIndex(1);
        f->cmdSave->click();
        QCOMPARE(script.shownTexts(), QStringList { "Duplicate Group Name." });
        QCOMPARE(lockRow().toString(), QStringLiteral("No"));
    }

    // The lock held over a second connection: the save waits, gives up, and the message button
    // frees it; closing frees it too, also the other machine's; a database failure keeps it, with
    // the notice, until the notice is clicked.
    void lockOverTwoConnections()
    {
        // A second connection to the same data file stands for another machine.
        db::Connection other;
        other.open(env->companyFolder + QStringLiteral("Data.mdb"));
        {
            // The inner block ends this lock, the script and the form before the second half,
            // which then starts with a free lock and no messages.
            SaveLock theirs(QStringLiteral("IN_SESSION_frmCreateGroup"), &other);
            QVERIFY(theirs.tryTake());
            ui::TestScript script;
            auto f = open<frmAc_CreateGroup>();
            f->strSecondaryGroupName->setText(QStringLiteral("Brokers"));
            f->strPL_TA_Side->setCurrentIndex(1);
            f->cmdSave->click();
            QCOMPARE(script.shownTexts(), QStringList { "Unable to Save the Record." });
            QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_SecondaryGroups WHERE "
                                                "strSecondaryGroupName = 'Brokers'"))
                         .toInt(),
                0);
            // Closing this window frees the other machine's lock too.
            f->close();
            QCOMPARE(lockRow().toString(), QStringLiteral("No"));
            // The row was already freed by the closing form. Releasing again must leave it at
            // "No", which the check after the block confirms.
            theirs.release();
        }
        QCOMPARE(lockRow().toString(), QStringLiteral("No"));
        // A failure in the database keeps the lock and its notice, the typed group on the form,
        // until the notice is clicked: it frees the lock and clears the form.
        env->exec(QStringLiteral("CREATE TRIGGER NoGroups BEFORE INSERT ON Ac_SecondaryGroups "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        ui::TestScript script;
        auto f = open<frmAc_CreateGroup>();
        f->strSecondaryGroupName->setText(QStringLiteral("Brokers"));
        f->strPL_TA_Side->setCurrentIndex(1);
        f->cmdSave->click();
        // The save takes the lock before it inserts, so the trigger's refusal comes while the lock
        // is held: one message is shown and the row stays at "Yes".
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(lockRow().toString(), QStringLiteral("Yes"));
        QVERIFY(f->cmdMessage->isVisible());
        QCOMPARE(f->cmdMessage->text(), QStringLiteral("Saving..."));
        QCOMPARE(f->strSecondaryGroupName->text(), QStringLiteral("Brokers"));
        // Trying to take the lock from the other connection shows that it really excludes others,
        // beyond what the row's text says. The same object succeeds after the click below.
        SaveLock next(QStringLiteral("IN_SESSION_frmCreateGroup"), &other);
        QVERIFY(!next.tryTake());
        // Its click frees it and clears the form, so another connection can take it at once.
        QTest::mouseClick(f->cmdMessage, Qt::LeftButton);
        QCOMPARE(lockRow().toString(), QStringLiteral("No"));
        QVERIFY(!f->cmdMessage->isVisible());
        QCOMPARE(f->strSecondaryGroupName->text(), QString());
        QVERIFY(next.tryTake());
        // The lock works through the other connection, so it is released before that connection
        // closes.
        next.release();
        other.close();
    }

    // Built-in groups keep their names and stay; a user's group in use is refused by the database.
    void builtInGroupsStay()
    {
        ui::TestScript script;
        auto f = open<frmAc_CreateGroup>();
        f->FindKeyFieldOfMaster(QStringLiteral("Carrier"));
        QVERIFY(!f->strSecondaryGroupName->isEnabled());
        QVERIFY(!f->cmdDelete->isEnabled());
        // A disabled button ignores click(), so the handler is called directly to show that it
        // refuses by itself, even for an administrator.
        f->cmdDelete_Click();
        // The first click opens the record for editing and the second one saves it. A built-in
        // group's other details can be changed although its name cannot.
        f->cmdModify->click();
        f->chkOtherDetailsRequired->setChecked(false);
        f->cmdModify->click();
        QCOMPARE(env->scalar(QStringLiteral("SELECT chkOtherDetailsRequired || '/' || chkDelOrNot FROM "
                                            "Ac_SecondaryGroups WHERE strSecondaryGroupName = 'Carrier'"))
                     .toString(),
            QStringLiteral("0/0"));
        f->FindKeyFieldOfMaster(QStringLiteral("Carrier"));
        QVERIFY(!f->strSecondaryGroupName->isEnabled());
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_SecondaryGroups WHERE strSecondaryGroupName = "
                                            "'Carrier'"))
                     .toInt(),
            1);
        QVERIFY(script.shownTexts().value(0).endsWith(QLatin1String("is not authorized to use this option.")));
        // The one message comes from the direct delete call; the lookups and the modification stay
        // silent.
        QCOMPARE(script.shownTexts().size(), 1);
    }

    // A user's group: a rename takes its ledgers along; one in use cannot be deleted.
    void groupInUseRenamedAndKept()
    {
        // Brokers gets a ledger below and Spare gets none, so the same delete command is tried on
        // a group in use and on a free one.
        env->exec(QStringLiteral("INSERT INTO Ac_SecondaryGroups VALUES ('Brokers', 'BS', '', 'Current Liabilities', "
                                 "0, -1), ('Spare', 'PL', 'Left', '', 0, -1)"));
        env->exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) VALUES ('Gupta', "
                                 "'Brokers')"));
        ui::TestScript script;
        auto f = open<frmAc_CreateGroup>();
        f->FindKeyFieldOfMaster(QStringLiteral("Brokers"));
        QVERIFY(f->strSecondaryGroupName->isEnabled() || f->cmdModify->isEnabled());
        f->cmdModify->click();
        f->strSecondaryGroupName->setText(QStringLiteral("Commission Agents"));
        f->cmdModify->click();
        QCOMPARE(script.shownTexts(), QStringList {});
        // Only the group was edited on the form, yet Gupta's row carries the new name; without
        // that the ledger would point to a group that no longer exists.
        QCOMPARE(env->scalar(QStringLiteral("SELECT strSecondaryGroupName FROM Ac_LedgerMaster WHERE strLedgerName = "
                                            "'Gupta'"))
                     .toString(),
            QStringLiteral("Commission Agents"));
        f->FindKeyFieldOfMaster(QStringLiteral("Commission Agents"));
        // The answer is queued before the click because the question is asked, and must be
        // answered, while the click is still running.
        script.answer(vbYes);
        f->cmdDelete->click();
        // The user confirms first and the refusal follows, so the use is found only when the
        // delete is attempted. Nothing precedes these two texts, as the rename showed no message.
        QCOMPARE(script.shownTexts(),
            QStringList({ "Do you want to delete this record?",
                "This record has been used in some other document. You can not delete it." }));
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_SecondaryGroups WHERE strSecondaryGroupName = "
                                            "'Commission Agents'"))
                     .toInt(),
            1);
        f->FindKeyFieldOfMaster(QStringLiteral("Spare"));
        script.answer(vbYes);
        f->cmdDelete->click();
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_SecondaryGroups WHERE strSecondaryGroupName = "
                                            "'Spare'"))
                     .toInt(),
            0);
    }

    // ------------------------------------------------------------------ voucher types

    void groupListRoundTrip_data()
    {
        // In the stored text a group name stands in angle brackets followed by a space. Text
        // outside a complete pair of brackets gives no group, and a repeated name is taken once.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("groups");
        QTest::newRow("two") << "<Cash in Hand> <Bank Accounts> " << QStringList { "Cash in Hand", "Bank Accounts" };
        QTest::newRow("twice") << "<Cash in Hand> <Cash in Hand> " << QStringList { "Cash in Hand" };
        QTest::newRow("no brackets") << "Cash in Hand" << QStringList {};
        QTest::newRow("open bracket only") << "<Cash in Hand" << QStringList {};
        QTest::newRow("empty") << "" << QStringList {};
    }
    void groupListRoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, groups);
        QCOMPARE(frmAc_CreateVoucherTypes::groupsOf(text), groups);
        // The round trip starts from the list and not from the text: the "twice" row would come
        // back with one name, so its text could not match.
        QCOMPARE(frmAc_CreateVoucherTypes::groupsOf(frmAc_CreateVoucherTypes::groupListOf(groups)), groups);
    }

    void voucherTypeSavedAndShown()
    {
        ui::TestScript script;
        auto f = open<frmAc_CreateVoucherTypes>();
        f->strVoucherTypeID->setText(QStringLiteral("Wages"));
        // With only a name given, the save stops at the missing debit groups and stores nothing,
        // so the same form can be completed and saved below.
        f->cmdSave->click();
        QCOMPARE(script.shownTexts(), QStringList { "Specify Groups that can be Debited in this Voucher Type." });
        FlexGrid* dr = f->fgridDr_DSFOE;
        FlexGrid* cr = f->fgridCr_DSFOE;
        // Row 0 is the heading, so three more rows make rows 1 to 3 available. Row 2 is left empty
        // on purpose.
        dr->setRows(dr->fixedRows() + 3);
        dr->setTextMatrix(1, 0, QStringLiteral("Pather"));
        dr->setTextMatrix(3, 0, QStringLiteral("Employee")); // an empty row between is dropped
        cr->setTextMatrix(1, 0, QStringLiteral("Cash in Hand"));
        f->cmdSave->click();
        // The count is still the one refusal from above, so this save showed no message.
        QCOMPARE(script.shownTexts().size(), 1);
        // The stored lists show the empty row skipped and the typed order kept. The test sets no
        // colour, so the number is what the form stores by itself.
        QCOMPARE(env->check
                     .rows(QStringLiteral("SELECT strDetailsDr, strDetailsCr, numColorCode FROM "
                                          "Ac_VoucherTypes WHERE strVoucherTypeID = 'Wages'"))
                     .value(0),
            QVariantList({ "<Pather> <Employee> ", "<Cash in Hand> ", qlonglong(-2147483633) }));
        // The lookup ignores case. Two rows come back, with Employee moved up from row 3 to row 2,
        // because the grid is filled from the stored list.
        f->FindKeyFieldOfMaster(QStringLiteral("wages"));
        QCOMPARE(dr->rows() - dr->fixedRows(), 2);
        QCOMPARE(dr->textMatrix(2, 0), QStringLiteral("Employee"));
        // The beginning of a name is not enough: "Wag" does not find "Wages".
        f->FindKeyFieldOfMaster(QStringLiteral("Wag"));
        QCOMPARE(script.shownTexts().last(), QStringLiteral("Voucher Type Name Wag not found."));
        // A second type of the same name.
        f->cmdSave->click(); // "&New"
        // The name differs from the stored one only by case, and both grids are filled so that the
        // duplicate name is the only ground for refusal.
        f->strVoucherTypeID->setText(QStringLiteral("WAGES"));
        dr->setTextMatrix(1, 0, QStringLiteral("Pather"));
        cr->setTextMatrix(1, 0, QStringLiteral("Cash in Hand"));
        f->cmdSave->click();
        QCOMPARE(script.shownTexts().last(), QStringLiteral("Duplicate Voucher Type Name."));
    }

    void builtInTypes()
    {
        ui::TestScript script;
        auto f = open<frmAc_CreateVoucherTypes>();
        f->FindKeyFieldOfMaster(QStringLiteral("Receipts"));
        // A built-in type can be modified, but neither renamed nor deleted.
        QVERIFY(!f->strVoucherTypeID->isEnabled() && !f->cmdDelete->isEnabled() && f->cmdModify->isEnabled());
        // Activating the window again must not enable the delete button while a built-in type is
        // shown.
        f->Form_Activate();
        QVERIFY(!f->cmdDelete->isEnabled());
        f->cmdSave->click(); // "&New"
        // Putting a built-in type's name in the box is enough to disable the box; no lookup or
        // save is called and no message appears.
        f->strVoucherTypeID->setText(QStringLiteral("Journal"));
        QVERIFY(!f->strVoucherTypeID->isEnabled());
        QVERIFY(script.shownTexts().isEmpty());
    }

    // Modifying a type hides the groups its vouchers use, and keeps them in the stored list.
    void groupsInUseHiddenYetKept()
    {
        env->exec(QStringLiteral("INSERT INTO Ac_VoucherTypes VALUES ('Wages', '<Pather> <Employee> <Driver> ', "
                                 "'<Cash in Hand> ', 255)"));
        env->exec(QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, "
                                 "datVoucherDate) VALUES (1, 1, 'Wages', '2024-05-01')"));
        // Pather A belongs to Pather and Ramu to Employee, so these two debit groups are in use
        // while Driver is not. On the credit side, Cash puts Cash in Hand in use.
        env->exec(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, "
                                 "strCrSideLgrID, numCrAmount) VALUES (1, 'Pather A', 10, 'Cash', 10), "
                                 "(1, 'Ramu', 5, 'Cash', 5)"));
        ui::TestScript script;
        auto f = open<frmAc_CreateVoucherTypes>();
        f->FindKeyFieldOfMaster(QStringLiteral("Wages"));
        f->cmdModify->click();
        FlexGrid* dr = f->fgridDr_DSFOE;
        // A group in use is hidden by a row height of 0 and not removed, so the save still finds
        // it in the grid.
        QCOMPARE(dr->rowHeight(1), 0); // Pather
        QCOMPARE(dr->rowHeight(2), 0); // Employee
        QVERIFY(dr->rowHeight(3) > 0); // Driver
        // Three stored groups and one empty row for a new entry make four rows below the heading;
        // the new group goes into that fourth row.
        QCOMPARE(dr->rows(), dr->fixedRows() + 4);
        dr->setTextMatrix(4, 0, QStringLiteral("Muneem"));
        f->cmdModify->click();
        QCOMPARE(script.shownTexts(), QStringList {});
        // The two hidden groups are stored again in their old places, and the new one follows
        // them.
        QCOMPARE(env->scalar(QStringLiteral("SELECT strDetailsDr FROM Ac_VoucherTypes WHERE strVoucherTypeID = "
                                            "'Wages'"))
                     .toString(),
            QStringLiteral("<Pather> <Employee> <Driver> <Muneem> "));
        // Modified again: the row as the form holds it is the stored one.
        f->FindKeyFieldOfMaster(QStringLiteral("Wages"));
        f->cmdModify->click();
        // Cash in Hand holds row 1 of the credit grid, so row 2 is the empty one for a new group.
        f->fgridCr_DSFOE->setTextMatrix(2, 0, QStringLiteral("Bank Accounts"));
        f->cmdModify->click();
        QCOMPARE(script.shownTexts(), QStringList {});
        QCOMPARE(env->scalar(QStringLiteral("SELECT strDetailsCr FROM Ac_VoucherTypes WHERE strVoucherTypeID = "
                                            "'Wages'"))
                     .toString(),
            QStringLiteral("<Cash in Hand> <Bank Accounts> "));
    }

    // ------------------------------------------------------------------ posting set-up

    // Save empties the posting table and keeps nothing of the grid: the labour heads post to
    // their own ledgers, the grid keeps its choices on the screen, and a fresh window shows none.
    void postingSetupSaveEmptiesTheTable()
    {
        env->exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                 "numOpeningBalance, strDrCr) VALUES ('Moulding Wages', 'Direct Expenses', 0, 'Dr')"));
        env->exec(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName) VALUES (1, "
                                 "'2024-05-01', 'Bhatta 1')"));
        // This one moulding of 700 is the only movement in the test, so the whole 700 shows which
        // ledger the labour posts to.
        env->exec(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalPAmount) VALUES "
                                 "(1, 1, 'Pather A', 700)"));
        // A row left from before: the labour of moulding stood on Moulding Wages.
        env->exec(QStringLiteral("INSERT INTO SetupPosting VALUES ('Pathai Labour', 'Moulding Wages')"));
        // The buffer is built while the old posting row still stands, so the check of NewCbal
        // further down can pass only if the save brings the buffer up to date.
        CreateBuffers(QStringLiteral("TB"));
        QCOMPARE(env->balances().value(QStringLiteral("Moulding Wages")), 700.0);
        ui::TestScript script;
        {
            auto f = open<frmLedgerPostingSetup>();
            QCOMPARE(f->fGrid->rows() - f->fGrid->fixedRows(), 5);
            // The stored row names Moulding Wages, yet the window opens with no ledger for the
            // head: the grid is not filled from the table.
            QCOMPARE(f->ledgerOf(QStringLiteral("Pathai Labour")), QString());
            f->fGrid->setTextMatrix(1, 1, QStringLiteral("Moulding Wages"));
            // Row 5 is Jalai Labour, as ledgerOf shows after the save. These choices stay on the
            // screen only.
            f->fGrid->setTextMatrix(5, 1, QStringLiteral("Labour A/c"));
            f->cmdSave->click();
            QCOMPARE(script.shownTexts(), QStringList {});
            QCOMPARE(f->ledgerOf(QStringLiteral("Pathai Labour")), QStringLiteral("Moulding Wages"));
            QCOMPARE(f->ledgerOf(QStringLiteral("Jalai Labour")), QStringLiteral("Labour A/c"));
            QVERIFY(f->isVisible());
        }
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM SetupPosting")).toInt(), 0);
        // With the posting row gone, the same 700 moves from Moulding Wages to Labour A/c,
        // although the moulding itself was not touched.
        const auto b = env->balances();
        QCOMPARE(b.value(QStringLiteral("Moulding Wages")), 0.0);
        QCOMPARE(b.value(QStringLiteral("Labour A/c")), 700.0);
        // The buffer must agree with the query: an opening of 0 and a debit of 700 read "700.00
        // Dr".
        QVERIFY(
            rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), QStringLiteral("Labour A/c")));
        QCOMPARE(rstBFR_TB->value(QStringLiteral("NewCbal")).toString(), QStringLiteral("700.00 Dr"));
        // Not an administrator: nothing is emptied.
        env->exec(QStringLiteral("INSERT INTO SetupPosting VALUES ('Pathai Labour', 'Moulding Wages')"));
        // The right is taken away before the window is opened again. The save is then refused with
        // a message, and the row inserted above is still there.
        logInAs(false);
        auto again = open<frmLedgerPostingSetup>();
        again->cmdSave->click();
        QVERIFY(script.shownTexts().value(0).endsWith(QLatin1String("is not authorized to use this option.")));
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM SetupPosting")).toInt(), 1);
    }

    // The pictures are for looking at: the test checks that they are written and that no message
    // appears, and compares no image.
    void screenshots()
    {
        ui::TestScript script;
        {
            auto f = open<frmAc_CreateGroup>();
            f->resize(560, 320);
            f->FindKeyFieldOfMaster(QStringLiteral("Sundry Debtors"));
            // Pending events are handled first, so that the resize and the loaded record are laid
            // out before the window is grabbed.
            QApplication::processEvents();
            QVERIFY(f->grab().save(testsupport::outputDir() + QStringLiteral("/frmAc_CreateGroup.png")));
        }
        {
            // Receipts is given groups on both sides and a colour, so the picture shows filled
            // grids.
            env->exec(QStringLiteral("UPDATE Ac_VoucherTypes SET strDetailsDr = '<Cash in Hand> <Bank Accounts> ', "
                                     "strDetailsCr = '<Sundry Debtors> <Indirect Income> ', numColorCode = 12648447 "
                                     "WHERE strVoucherTypeID = 'Receipts'"));
            auto f = open<frmAc_CreateVoucherTypes>();
            f->resize(700, 480);
            f->FindKeyFieldOfMaster(QStringLiteral("Receipts"));
            QApplication::processEvents();
            QVERIFY(f->grab().save(testsupport::outputDir() + QStringLiteral("/frmAc_CreateVoucherTypes.png")));
        }
        {
            env->exec(QStringLiteral("INSERT INTO SetupPosting VALUES ('Pathai Labour', 'Labour A/c')"));
            auto f = open<frmLedgerPostingSetup>();
            QApplication::processEvents();
            QVERIFY(f->grab().save(testsupport::outputDir() + QStringLiteral("/frmLedgerPostingSetup.png")));
        }
        QCOMPARE(script.shownTexts(), QStringList {});
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so moc's output has to be included at the
// end, after the class is complete.
TEJORA_TEST(tst_AccountMasters)
#include "tst_AccountMasters.moc"

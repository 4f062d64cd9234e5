// The user windows: the administrators' window (checks, add, modify, delete, navigation, find,
// protected administrators) and the restricted window of a user changing his own password.
#include "app/CommandRegistry.h"
#include "app/PasswordHash.h"
#include "app/frmManageUsers.h"
#include "app/frmManageUsersRestricted.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "core/mdlVariables.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using logintest::Installation;

// Drives the administrators' and the restricted user window through their buttons, boxes and keys,
// then checks both what the window shows and what the Users table holds. Test methods build a
// temporary set of users in inst, log one of them in, get a form from ui::FormRegistry and install
// a ui::TestScript, which records messages and supplies queued answers. The script has to exist
// before the action that raises a message. Methods ending in _data supply rows to the method of
// the same name, and each row starts from a new installation. Login state and loaded forms are
// shared by the whole process, so cleanup has to run between rows.
class tst_ManageUsers : public QObject {
    Q_OBJECT

    std::unique_ptr<Installation> inst;

    // Admin, Bala and Ram, logged in as Admin.
    void threeUsers(const QString& loggedIn = QStringLiteral("Admin"))
    {
        // The tests count on these three rows exactly: three users in the table, one
        // administrator, and one user with no password.
        inst = std::make_unique<Installation>();
        inst->addUser(QStringLiteral("Admin"), PasswordHash::hash(QStringLiteral("a")), true);
        // Ram is added before Bala on purpose. The navigation tests expect Admin, Bala, Ram, so
        // they would fail if the window showed users in the order of insertion instead of by name.
        inst->addUser(QStringLiteral("Ram"), PasswordHash::hash(QStringLiteral("r")), false);
        // The null QVariant leaves Bala without a stored password. The modify and restricted tests
        // use that to cover a NULL column, which is not the same as the hash of an empty text.
        inst->addUser(QStringLiteral("Bala"), QVariant(), false);
        inst->logIn(loggedIn);
    }

    static frmManageUsers* openAdmin()
    {
        // The tests do not delete the form through this pointer. It is closed or unloaded through
        // the form itself or the registry, and a test that expects it to vanish holds it in a
        // QPointer.
        auto* form = ui::FormRegistry::instance<frmManageUsers>();
        // Needed for the isVisible checks: a child of a window that is not shown reports false
        // whatever its own setting, so those checks would pass without proving anything.
        form->show();
        return form;
    }

    // Sends real mouse events, so a disabled button ignores them. Tests that want the handler to
    // run in spite of that call the _Click method directly.
    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    // Sets the texts without key events, so the key handling tested in lockedBoxRefusesKeys plays
    // no part here.
    static void type(frmManageUsers* f, const QString& name, const QString& password, const QString& confirm)
    {
        f->strUserName->setText(name);
        f->strPassword->setText(password);
        f->strConfirmPassword->setText(confirm);
    }

    // Reads the database, not the window. Callers rely on two different empty results: a value
    // that is not valid means the user has no row, while a null strPassword means the row exists
    // without a password.
    QVariant column(const QString& user, const QString& name) { return inst->userValue(user, name); }
    // Proves that a refused save added no row, and that a delete removed exactly one.
    int userCount() { return inst->scalar(inst->configPath(), QStringLiteral("SELECT COUNT(*) FROM Users")).toInt(); }

private slots:
    // Qt Test runs this after every test function and every data row, also when a QVERIFY has
    // returned early, so a failed test does not pass its users or login on to the next one.
    void cleanup()
    {
        inst.reset();
        logintest::resetGlobals();
    }

    void opensEmptyInNewEntryState()
    {
        // Although three users exist, none is shown on opening; the window waits for a new entry.
        threeUsers();
        frmManageUsers* f = openAdmin();
        QCOMPARE(f->windowTitle(), QStringLiteral("Manage Users - Admin"));
        QVERIFY(!f->userShown());
        QVERIFY(f->strUserName->text().isEmpty());
        // The captions tell the state: Save here means a new user is being entered. With a user
        // shown the same button reads New, and in the modify state the Modify button reads Save.
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(f->cmdModify->text(), QStringLiteral("&Modify"));
        QVERIFY(!f->cmdFilter->isVisible());
        QVERIFY(!f->chkAdmin->isVisible());
        QCOMPARE(f->strPassword->echoMode(), QLineEdit::Password);
        QCOMPARE(f->strConfirmPassword->echoMode(), QLineEdit::Password);
        ui::TestScript script;
        // With no user shown, Modify and Delete only ask for a search first. Delete must not reach
        // its confirmation, which would appear as a further text in the list.
        click(f->cmdModify);
        click(f->cmdDelete);
        QCOMPARE(script.shownTexts(),
            QStringList({ "Search the record you want to modify.", "Search the record you want to Delete." }));
        QCOMPARE(script.shown().first().title, QStringLiteral("Tejora"));
    }

    void validation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        // Two faults at once: the name holds an apostrophe and x differs from y. Only the
        // apostrophe is reported, which fixes the order of the checks.
        QTest::newRow("apostrophe before passwords") << "Ra'vi"
                                                     << "x"
                                                     << "y"
                                                     << " ' is not allowed in User Name."
                                                     << "Error!";
        QTest::newRow("passwords differ") << "Ravi"
                                          << "x"
                                          << "y"
                                          << "'Password' does not match with 'Confirm Password'."
                                          << "Manager Users";
        // The two passwords are compared with their blanks, so "x" and "x " differ, although
        // addUser shows that blanks around a password are dropped when it is stored.
        QTest::newRow("passwords differ in blanks") << "Ravi"
                                                    << "x"
                                                    << "x "
                                                    << "'Password' does not match with 'Confirm Password'."
                                                    << "Manager Users";
        // A name of blanks counts as no name. The passwords agree here and in the next row, so the
        // name is the only thing to complain about.
        QTest::newRow("blank name") << "   "
                                    << ""
                                    << ""
                                    << "Enter User Name"
                                    << "Error!";
        QTest::newRow("empty name") << ""
                                    << "p"
                                    << "p"
                                    << "Enter User Name"
                                    << "Error!";
        // Admin already exists and the comparison ignores case, so ADMIN is refused before
        // anything is written.
        QTest::newRow("other case of a name") << "ADMIN"
                                              << ""
                                              << ""
                                              << "Duplicate User Name."
                                              << "Error!";
        // Blanks around the name pass the check; the table's key refuses the stored name.
        QTest::newRow("same name with blanks") << " ram "
                                               << ""
                                               << ""
                                               << "Duplicate Key Value."
                                               << "Error!";
    }
    void validation()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        QFETCH(QString, title);
        threeUsers();
        frmManageUsers* f = openAdmin();
        ui::TestScript script;
        type(f, name, password, confirm);
        click(f->cmdSave);
        // The whole list is compared, so a second message after the first one also fails the test:
        // one refusal ends the save.
        QCOMPARE(script.shownTexts(), QStringList { message });
        QCOMPARE(script.shown().first().title, title);
        // Only the mismatch rows carry this title, so the critical icon is checked for them alone.
        if (title == QLatin1String("Manager Users"))
            QCOMPARE(script.shown().first().icon, vbCritical);
        // Still the three users of the fixture, so the refused entry was not stored.
        QCOMPARE(userCount(), 3);
        QCOMPARE(f->strUserName->text(), name); // what was typed stays
    }

    void addUser_data()
    {
        // The entries are the object names of the check boxes and at the same time the column
        // names in Users, so one list drives the clicks and the check of the stored row.
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("typedPassword");
        QTest::newRow("no rights, no password") << QStringList() << "";
        QTest::newRow("reports and masters") << QStringList { "chkViewReports", "chkAddModiDelMasters" } << "pw";
        // The password is typed with two blanks before and one after it, and is expected to be
        // stored as the hash of "pw".
        QTest::newRow("all five, blanks around password") << QStringList { "chkViewReports", "chkDeleteEntries",
            "chkModifyEntries", "chkMakeEntries", "chkAddModiDelMasters" }
                                                          << "  pw ";
    }
    void addUser()
    {
        QFETCH(QStringList, ticked);
        QFETCH(QString, typedPassword);
        threeUsers();
        frmManageUsers* f = openAdmin();
        ui::TestScript script;
        type(f, QStringLiteral("  Gopal "), typedPassword, typedPassword);
        // The click goes to a point near the left edge of the box, where the tick mark is, because
        // the middle of a wide check box may lie outside the part that reacts to the mouse.
        for (const QString& box : ticked)
            QTest::mouseClick(f->findChild<QCheckBox*>(box), Qt::LeftButton, {}, QPoint(5, 5));
        click(f->cmdSave);
        // On failure the texts of the unexpected messages are printed, which tells more than a
        // failed comparison.
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        const QString user = QStringLiteral("Gopal"); // stored without the blanks
        QCOMPARE(column(user, QStringLiteral("strUserName")).toString(), user);
        // A granted right is stored as -1 and a missing one as 0, so a comparison with 1 would
        // fail. In the second row chkViewReports and chkAddModiDelMasters give -1 and the other
        // three give 0.
        for (const char* right :
            { "chkViewReports", "chkDeleteEntries", "chkModifyEntries", "chkMakeEntries", "chkAddModiDelMasters" })
            QCOMPARE(column(user, QString::fromLatin1(right)).toInt(), ticked.contains(QLatin1String(right)) ? -1 : 0);
        // A user added in this window is an ordinary user, whatever rights were ticked.
        QCOMPARE(column(user, QStringLiteral("chkAdmin")).toInt(), 0);
        const QVariant stored = column(user, QStringLiteral("strPassword"));
        // An empty password is stored as NULL, not as the hash of an empty text. The restricted
        // window depends on this when it accepts an empty old password.
        if (typedPassword.isEmpty()) {
            QVERIFY(stored.isNull());
        } else {
            // The stored text must be a hash, and it must accept the password without the blanks
            // around it.
            QVERIFY(PasswordHash::isHashed(stored.toString()));
            QCOMPARE(PasswordHash::check(stored.toString(), typedPassword.trimmed()), PasswordHash::Accepted);
            // The login compares what is typed as it is: with the blanks around it, it is refused.
            if (typedPassword != typedPassword.trimmed())
                QCOMPARE(PasswordHash::check(stored.toString(), typedPassword), PasswordHash::Refused);
        }
        // The window stands empty for the next user.
        QVERIFY(!f->userShown());
        // Passwords and ticks must be cleared as well as the name, or the next user entered would
        // take them over.
        QVERIFY(f->strUserName->text().isEmpty());
        QVERIFY(f->strPassword->text().isEmpty());
        QVERIFY(!f->chkViewReports->isChecked());
        // The new user comes last until the users are read again.
        click(f->cmdLast);
        // By name Gopal would stand between Bala and Ram. Finding him with Last shows that saving
        // put him at the end of the users already read.
        QCOMPARE(f->strUserName->text(), user);
    }

    void navigation_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("shown");
        // The empty window already stands on the first user: Next goes from Admin to Bala, and
        // Previous in the next row stays on Admin.
        QTest::newRow("next right after opening") << QStringList { "cmdNext" } << "Bala";
        QTest::newRow("previous right after opening") << QStringList { "cmdPrevious" } << "Admin";
        QTest::newRow("first") << QStringList { "cmdLast", "cmdFirst" } << "Admin";
        QTest::newRow("last") << QStringList { "cmdLast" } << "Ram";
        // Both ends hold: after Last, two more steps forward still show Ram, with no message and
        // no jump to the beginning.
        QTest::newRow("next on the last stays") << QStringList { "cmdLast", "cmdNext", "cmdNext" } << "Ram";
        QTest::newRow("previous on the first stays") << QStringList { "cmdFirst", "cmdPrevious" } << "Admin";
        // Traced: Admin, Bala, Ram, then back to Bala.
        QTest::newRow("there and back") << QStringList { "cmdFirst", "cmdNext", "cmdNext", "cmdPrevious" } << "Bala";
    }
    void navigation()
    {
        QFETCH(QStringList, buttons);
        QFETCH(QString, shown);
        threeUsers();
        frmManageUsers* f = openAdmin();
        ui::TestScript script;
        // The buttons are found by object name, so the strings in the rows must match the names
        // set in the form; a wrong one gives a null pointer to the click.
        for (const QString& b : buttons)
            click(f->findChild<QPushButton*>(b));
        QCOMPARE(f->strUserName->text(), shown);
        QVERIFY(f->userShown());
        // From here on the view state is checked: a user is shown, New is offered, the boxes are
        // locked and the rights cannot be changed until Modify is clicked.
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&New"));
        QVERIFY(f->strUserName->locked());
        QVERIFY(f->strPassword->isReadOnly());
        QVERIFY(f->strPassword->text().isEmpty()); // never shown
        QVERIFY(!f->chkViewReports->isEnabled());
        // Also covers the rows that push past either end: stopping there is silent.
        QVERIFY(script.shownTexts().isEmpty());
    }

    void navigationWithoutUsers()
    {
        // Builds its own installation with a single user, because somebody has to exist to log in
        // before the table is emptied.
        inst = std::make_unique<Installation>();
        inst->addUser(QStringLiteral("Admin"), QVariant(), true);
        inst->logIn(QStringLiteral("Admin"));
        frmManageUsers* f = openAdmin();
        // Empties the table while the form is open. That form still holds the user it read, so it
        // has to be unloaded and opened again.
        inst->execute(inst->configPath(), QStringLiteral("DELETE FROM Users"));
        // The window works on the users it read; read again they are none.
        ui::FormRegistry::unload(f);
        // No event loop runs between these statements, so a deletion posted for the old form would
        // stay pending. This carries it out before a new form is requested.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f = openAdmin();
        ui::TestScript script;
        click(f->cmdNext);
        click(f->cmdFindKeyFieldOfMaster);
        // Both clicks together give one message. No answer is queued for the find, so it ends
        // without a search and without a message of its own.
        QCOMPARE(script.shownTexts(), QStringList { "No record is available to display." });
        // With a text to look for, the find goes further and reports that there is nothing to
        // search.
        script.answerInput(QStringLiteral("a"));
        click(f->cmdFindKeyFieldOfMaster);
        QCOMPARE(script.shownTexts().last(), QStringLiteral("No Record entered yet."));
        QCOMPARE(script.shown().last().title, QStringLiteral("Find Failed"));
        QVERIFY(!f->userShown());
    }

    void find_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        // The beginning of a name is enough and case does not count: "rA" finds Ram.
        QTest::newRow("beginning, other case") << "rA"
                                               << "Ram"
                                               << "";
        QTest::newRow("whole name") << "bala"
                                    << "Bala"
                                    << "";
        // A search without a result leaves the window on Bala, the user find() had shown before
        // it.
        QTest::newRow("not found") << "zz"
                                   << "Bala"
                                   << "User Name zz not found.";
        // R* would find Ram if the star were taken as a pattern; it is searched as an ordinary
        // character.
        QTest::newRow("wildcard is literal") << "R*"
                                             << "Bala"
                                             << "User Name R* not found.";
        QTest::newRow("apostrophe finds nothing") << "R'"
                                                  << "Bala"
                                                  << "User Name R' not found.";
        // An empty answer is treated as a cancelled input box: no move and no message.
        QTest::newRow("cancel does nothing") << ""
                                             << "Bala"
                                             << "";
    }
    void find()
    {
        QFETCH(QString, answer);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        threeUsers();
        frmManageUsers* f = openAdmin();
        // The first user is skipped on purpose: starting from Bala, a window that wrongly jumps to
        // the first or last user after a failed search is noticed.
        click(f->cmdNext); // Bala
        ui::TestScript script;
        script.answerInput(answer);
        click(f->cmdFindKeyFieldOfMaster);
        // One prompt only, also when nothing is found: the window does not ask again by itself.
        QCOMPARE(script.inputs().size(), 1);
        QCOMPARE(script.inputs().first().prompt, QStringLiteral("Enter User Name"));
        QCOMPARE(script.inputs().first().title, QStringLiteral("Find User Name"));
        QCOMPARE(f->strUserName->text(), shown);
        QCOMPARE(script.shownTexts(), message.isEmpty() ? QStringList() : QStringList { message });
        if (!message.isEmpty())
            QCOMPARE(script.shown().first().title, QStringLiteral("Find User Name"));
        // Ctrl+F runs the same find.
        script.answerInput(QStringLiteral("adm"));
        // The name box is a composite control, so the key goes to the line edit inside it, which
        // is the part that takes the keyboard. The script has an answer queued for the new prompt.
        QTest::keyClick(f->strUserName->findChild<QLineEdit*>(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(f->strUserName->text(), QStringLiteral("Admin"));
    }

    void modify_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("shownAfter");
        // After a save the window moves to the next user, here from Bala to Ram. With the last
        // user, as in the next row, it stays.
        QTest::newRow("rights only, password kept, next shown") << "Bala"
                                                                << "Bala"
                                                                << ""
                                                                << "Ram";
        QTest::newRow("new password, last stays shown") << "Ram"
                                                        << "Ram"
                                                        << "new"
                                                        << "Ram";
        // RAM equals Ram when case is ignored, but a user's own row must not count as a duplicate
        // of itself.
        QTest::newRow("rename to own name in other case") << "Ram"
                                                          << "RAM"
                                                          << ""
                                                          << "RAM";
        // Changes name and password in one save. The blanks around " b " are dropped, so "b" is
        // the password that must be accepted afterwards.
        QTest::newRow("rename") << "Bala"
                                << "Balwant"
                                << " b "
                                << "Ram";
    }
    void modify()
    {
        QFETCH(QString, user);
        QFETCH(QString, newName);
        QFETCH(QString, password);
        QFETCH(QString, shownAfter);
        threeUsers();
        // Read before the form is touched, so that a save with empty password boxes can be shown
        // to leave the column as it was, NULL for Bala and the hash for Ram.
        const QVariant before = column(user, QStringLiteral("strPassword"));
        frmManageUsers* f = openAdmin();
        // Goes straight to the user by name, without the input box that the find button opens.
        f->FindKeyFieldOfMaster(user);
        ui::TestScript script;
        // The same button serves twice: the first click unlocks the boxes and turns its caption to
        // Save, the second click below stores the row.
        click(f->cmdModify);
        QCOMPARE(f->cmdModify->text(), QStringLiteral("&Save"));
        QVERIFY(!f->strUserName->locked());
        QVERIFY(f->chkDeleteEntries->isEnabled());
        f->strUserName->setText(newName);
        f->strPassword->setText(password);
        f->strConfirmPassword->setText(password);
        // A click toggles, so the -1 expected below means that the right was off before and was
        // switched on by this save.
        QTest::mouseClick(f->chkDeleteEntries, Qt::LeftButton, {}, QPoint(5, 5));
        click(f->cmdModify);
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        QCOMPARE(userCount(), 3);
        // Compared with its exact spelling, so the change from Ram to RAM must really reach the
        // table.
        QCOMPARE(column(newName, QStringLiteral("strUserName")).toString(), newName);
        QCOMPARE(column(newName, QStringLiteral("chkDeleteEntries")).toInt(), -1);
        QCOMPARE(column(newName, QStringLiteral("chkViewReports")).toInt(), -1); // untouched right kept
        const QVariant after = column(newName, QStringLiteral("strPassword"));
        if (password.isEmpty())
            QCOMPARE(after, before);
        else
            QCOMPARE(PasswordHash::check(after.toString(), password.trimmed()), PasswordHash::Accepted);
        QCOMPARE(f->strUserName->text(), shownAfter);
        // The window is back in the view state, ready for another Modify.
        QCOMPARE(f->cmdModify->text(), QStringLiteral("&Modify"));
    }

    void renameToAnotherUsersName()
    {
        threeUsers();
        frmManageUsers* f = openAdmin();
        f->FindKeyFieldOfMaster(QStringLiteral("Bala"));
        click(f->cmdModify);
        ui::TestScript script;
        // Differs from Ram only in case. The name belongs to another row, so unlike in the modify
        // rows it is refused.
        f->strUserName->setText(QStringLiteral("ram"));
        click(f->cmdModify);
        QCOMPARE(script.shownTexts(), QStringList { "Duplicate User Name." });
        // The row is still found under its old name, so the refused rename wrote nothing.
        QVERIFY(column(QStringLiteral("Bala"), QStringLiteral("strUserName")).isValid());
        QCOMPARE(f->cmdModify->text(), QStringLiteral("&Save")); // still in the modify state
    }

    void rowChangedElsewhere_data()
    {
        QTest::addColumn<QString>("otherMachine");
        QTest::addColumn<bool>("savedOnSecondTry");
        // The other machine changes a right, not the password edited here, and the save is still
        // held back: a change in another column of the row is enough.
        QTest::newRow("changed") << "UPDATE Users SET chkViewReports = 0 WHERE strUserName = 'Bala'" << true;
        QTest::newRow("deleted") << "DELETE FROM Users WHERE strUserName = 'Bala'" << false;
    }
    void rowChangedElsewhere()
    {
        QFETCH(QString, otherMachine);
        QFETCH(bool, savedOnSecondTry);
        threeUsers();
        frmManageUsers* f = openAdmin();
        f->FindKeyFieldOfMaster(QStringLiteral("Bala"));
        click(f->cmdModify);
        f->strPassword->setText(QStringLiteral("b2"));
        f->strConfirmPassword->setText(QStringLiteral("b2"));
        // Runs between the reading of the row by the form and the save, which is the moment the
        // test is about.
        inst->execute(inst->configPath(), otherMachine);
        // Read after the outside change, not before it. In the deleted row the value is then not
        // valid, and the comparison below shows that the first save did not bring the user back.
        const QVariant before = column(QStringLiteral("Bala"), QStringLiteral("strPassword"));
        ui::TestScript script;
        click(f->cmdModify);
        // No message: the users are read again and the window keeps what was typed.
        QVERIFY(script.shownTexts().isEmpty());
        QCOMPARE(column(QStringLiteral("Bala"), QStringLiteral("strPassword")), before);
        // Staying in the modify state with the typed password lets the user save again without
        // entering it a second time.
        QCOMPARE(f->cmdModify->text(), QStringLiteral("&Save"));
        QCOMPARE(f->strUserName->text(), QStringLiteral("Bala"));
        QCOMPARE(f->strPassword->text(), QStringLiteral("b2"));
        // The second click compares with the row as it was read again, so a row that was merely
        // changed can now be saved.
        click(f->cmdModify);
        if (savedOnSecondTry) {
            QVERIFY(script.shownTexts().isEmpty());
            QCOMPARE(PasswordHash::check(column(QStringLiteral("Bala"), QStringLiteral("strPassword")).toString(),
                         QStringLiteral("b2")),
                PasswordHash::Accepted);
        } else {
            // Read again, the user is gone: that is said, not passed over.
            QCOMPARE(script.shown().size(), 1);
            QVERIFY(script.shown().first().text.contains(QLatin1String("User Name Bala not found.")));
            // Three users less the one deleted elsewhere: the save must not insert Bala again.
            QCOMPARE(userCount(), 2); // nothing brought back
        }
    }

    void administratorIsProtected()
    {
        threeUsers();
        frmManageUsers* f = openAdmin();
        f->FindKeyFieldOfMaster(QStringLiteral("Admin"));
        // For an administrator, Delete and the whole group of rights are disabled already in the
        // view state.
        QVERIFY(!f->cmdDelete->isEnabled());
        QVERIFY(!f->frameRights->isEnabled());
        ui::TestScript script;
        click(f->cmdModify);
        QVERIFY(!f->frameRights->isEnabled()); // the rights stay as they are
        // The password of an administrator can be changed although his rights cannot.
        f->strPassword->setText(QStringLiteral("b"));
        f->strConfirmPassword->setText(QStringLiteral("b"));
        click(f->cmdModify);
        // Saving with the rights disabled must not clear the administrator mark.
        QCOMPARE(column(QStringLiteral("Admin"), QStringLiteral("chkAdmin")).toInt(), -1);
        QCOMPARE(PasswordHash::check(
                     column(QStringLiteral("Admin"), QStringLiteral("strPassword")).toString(), QStringLiteral("b")),
            PasswordHash::Accepted);
        // Even a delete reached past the disabled button removes no administrator.
        f->FindKeyFieldOfMaster(QStringLiteral("Admin"));
        // A Yes is queued so that a confirmation, if one came, would let the delete go on. The
        // empty list of messages below shows that the handler stops before asking.
        script.answer(vbYes);
        f->cmdDelete_Click();
        QVERIFY(column(QStringLiteral("Admin"), QStringLiteral("chkAdmin")).isValid());
        QVERIFY(script.shownTexts().isEmpty());
        // A user shown after an administrator gets his rights and Delete back.
        click(f->cmdNext);
        // Bala is shown now. The restrictions belong to the user on display and must be lifted on
        // every move, not only set.
        QVERIFY(f->cmdDelete->isEnabled());
        QVERIFY(f->frameRights->isEnabled());
    }

    void deleteUser_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("editNameFirst");
        QTest::newRow("yes") << vbYes << false;
        QTest::newRow("no") << vbNo << false;
        // Bala is shown but the name box says Ram. The row to delete must be the one that was
        // read, not the one named by the typed text.
        QTest::newRow("yes, name edited in the modify state") << vbYes << true;
    }
    void deleteUser()
    {
        QFETCH(int, answer);
        QFETCH(bool, editNameFirst);
        threeUsers();
        frmManageUsers* f = openAdmin();
        f->FindKeyFieldOfMaster(QStringLiteral("Bala"));
        // Leaves the form in the modify state with the name of another existing user, so a delete
        // by the typed name would remove the wrong row and not just fail.
        if (editNameFirst) {
            click(f->cmdModify);
            f->strUserName->setText(QStringLiteral("Ram"));
        }
        ui::TestScript script;
        script.answer(answer);
        click(f->cmdDelete);
        // The question comes once and before the delete; with No as the answer the row has to
        // remain.
        QCOMPARE(script.shownTexts(), QStringList { "Do you want to delete this record?" });
        QCOMPARE(script.shown().first().title, QStringLiteral("Confirm"));
        QCOMPARE(script.shown().first().buttons, vbYesNo);
        const bool deleted = answer == vbYes;
        QCOMPARE(column(QStringLiteral("Bala"), QStringLiteral("strUserName")).isValid(), !deleted);
        QCOMPARE(userCount(), deleted ? 2 : 3);
        // Checked in every row of data, but it matters most when Ram was typed over Bala.
        QVERIFY(column(QStringLiteral("Ram"), QStringLiteral("strUserName")).isValid());
        if (deleted)
            QCOMPARE(f->strUserName->text(), QStringLiteral("Ram")); // the next user
    }

    void lockedBoxRefusesKeys()
    {
        threeUsers();
        frmManageUsers* f = openAdmin();
        // Shows Bala in the view state, where the boxes are locked.
        click(f->cmdNext);
        ui::TestScript script;
        QTest::keyClick(f->strUserName->findChild<QLineEdit*>(), Qt::Key_X);
        QTest::keyClick(f->strPassword, Qt::Key_Y);
        // Each refused key gives its own message, one from the name box and one from the password
        // box.
        QCOMPARE(script.shownTexts(),
            QStringList({ "For modifications you have to click Modify button first.",
                "For modifications you have to click Modify button first." }));
        QCOMPARE(script.shown().first().title, QStringLiteral("Information!"));
        QCOMPARE(f->strUserName->text(), QStringLiteral("Bala"));
        // Arrow keys pass; in the modify state typing is free.
        QTest::keyClick(f->strPassword, Qt::Key_Left);
        // From here typing is allowed. The password box starts empty, because a stored password is
        // not displayed, so one key gives exactly "y".
        click(f->cmdModify);
        QTest::keyClick(f->strPassword, Qt::Key_Y);
        QCOMPARE(f->strPassword->text(), QStringLiteral("y"));
        // Still the two messages from before: neither the arrow key nor the typing in the modify
        // state added one.
        QCOMPARE(script.shown().size(), 2);
        // Enter moves on as Tab and types nothing.
        f->activateWindow();
        f->strPassword->setFocus();
        QTest::keyClick(f->strPassword, Qt::Key_Return);
        // Asks the form for its own focus widget, which is known even if the window system has not
        // made the window active; QApplication::focusWidget would depend on that.
        QCOMPARE(f->focusWidget(), f->strConfirmPassword);
        QCOMPARE(f->strPassword->text(), QStringLiteral("y"));
    }

    // Tab and Shift+Tab move on from a locked box in the view state, as in every entry window;
    // only a key that would type asks for Modify.
    void tabLeavesALockedBox_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::newRow("Tab from the name") << false;
        QTest::newRow("Shift+Tab from the password") << true;
    }
    void tabLeavesALockedBox()
    {
        QFETCH(bool, backwards);
        threeUsers();
        // The main window is needed here because the form is to be tested as a child window,
        // opened by the menu as a user would do it.
        mdiMain main;
        main.resize(1366, 768);
        main.show();
        // QApplication::focusWidget, used below, gives a widget only while a window of the
        // application is active, so the test waits for that first.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.menuItem(QStringLiteral("mnuManageUsers"))->trigger();
        auto* f = qobject_cast<frmManageUsers*>(ui::FormRegistry::find(QStringLiteral("frmManageUsers")));
        QVERIFY(f);
        click(f->cmdNext); // Bala, in the view state
        QCOMPARE(f->strUserName->text(), QStringLiteral("Bala"));
        ui::TestScript script;
        // Forwards goes from name to password, backwards from password to name. The casts give
        // both arms of the conditional a common pointer type.
        QWidget* from = backwards ? static_cast<QWidget*>(f->strPassword) : f->strUserName->findChild<QLineEdit*>();
        QWidget* to = backwards ? f->strUserName->findChild<QLineEdit*>() : static_cast<QWidget*>(f->strPassword);
        from->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), from);
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, together with the Shift modifier.
        QTest::keyClick(
            from, backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        QCOMPARE(QApplication::focusWidget(), to);
        // Closes the form and carries out its posted deletion while main still exists, before main
        // is destroyed at the end of the method.
        f->cmdReturn_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void escapeAsksBeforeClosing()
    {
        threeUsers();
        // The second Escape closes the form, and a QPointer turns null when its object is deleted,
        // where a plain pointer would dangle.
        QPointer<frmManageUsers> f = openAdmin();
        ui::TestScript script;
        // The answers are used in order: No for the first Escape, which leaves the window open,
        // and Yes for the second.
        script.answer(vbNo).answer(vbYes);
        QTest::keyClick(f->strPassword, Qt::Key_Escape);
        QVERIFY(f->isVisible());
        QTest::keyClick(f->strPassword, Qt::Key_Escape);
        QCOMPARE(
            script.shownTexts(), QStringList({ "Do you want to close this form?", "Do you want to close this form?" }));
        QCOMPARE(script.shown().first().title, QStringLiteral("Confirm"));
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmManageUsers")));
    }

    void adminWindowRefusesOthers()
    {
        threeUsers(QStringLiteral("Ram"));
        // Installed before the form is requested, because the refusal already comes while the
        // registry supplies the form; it is not even shown here.
        ui::TestScript script;
        frmManageUsers* f = ui::FormRegistry::instance<frmManageUsers>();
        QCOMPARE(script.shownTexts(), QStringList { "Ram is not authorized to use this option." });
        QVERIFY(!f->cmdNext->isEnabled());
        QVERIFY(!f->cmdSave->isEnabled());
        // Calls the handler past the disabled button, to show that no user's data appears in the
        // window even then.
        f->cmdNext_Click();
        QVERIFY(f->strUserName->text().isEmpty()); // nothing read
    }

    void restrictedChange_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right old password") << "Ram"
                                            << "r" << true;
        QTest::newRow("wrong old password") << "Ram"
                                            << "x" << false;
        QTest::newRow("old password missing") << "Ram"
                                              << "" << false;
        // Bala has no stored password, so an empty old password is the right one, and any text
        // typed there, as in the next row, is wrong.
        QTest::newRow("no password yet, none typed") << "Bala"
                                                     << "" << true;
        QTest::newRow("no password yet, one typed") << "Bala"
                                                    << "z" << false;
    }
    void restrictedChange()
    {
        QFETCH(QString, user);
        QFETCH(QString, oldPassword);
        QFETCH(bool, accepted);
        threeUsers(user);
        const QVariant before = column(user, QStringLiteral("strPassword"));
        // The form closes itself after an accepted change, and the QPointer lets the end of the
        // test see that it is gone.
        QPointer<frmManageUsers> f = ui::FormRegistry::instance<frmManageUsersRestricted>();
        f->show();
        // The caller has to put the window on the user who is logged in; its own navigation and
        // find buttons are hidden.
        f->FindKeyFieldOfMaster(user);
        QCOMPARE(f->windowTitle(), QStringLiteral("Manage Users - Restricted"));
        QVERIFY(!f->cmdSave->isVisible());
        QVERIFY(!f->cmdDelete->isVisible());
        QVERIFY(!f->cmdNext->isVisible());
        QVERIFY(!f->cmdFindKeyFieldOfMaster->isVisible());
        // The rights are not merely hidden: the check box does not exist in this window.
        QVERIFY(f->findChild<QCheckBox*>(QStringLiteral("chkViewReports")) == nullptr);
        QCOMPARE(f->txtOldPassword->echoMode(), QLineEdit::Password);
        ui::TestScript script;
        // Ctrl+F does nothing here.
        QTest::keyClick(f->strPassword, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(script.inputs().isEmpty());
        click(f->cmdModify);
        // Name and password are changed together, Ram to Ramx for example, so a refusal has to
        // hold back both.
        f->strUserName->setText(user + QStringLiteral("x"));
        f->txtOldPassword->setText(oldPassword);
        f->strPassword->setText(QStringLiteral("new"));
        f->strConfirmPassword->setText(QStringLiteral("new"));
        click(f->cmdModify);
        // After a refusal the window stays open for another try and only the old password has to
        // be typed again. The checks further down apply to an accepted change, hence the early
        // return.
        if (!accepted) {
            QCOMPARE(script.shownTexts(), QStringList { "Invalid Old Password." });
            QCOMPARE(script.shown().first().title, QStringLiteral("Access Denied!"));
            QCOMPARE(column(user, QStringLiteral("strPassword")), before);
            QVERIFY(f && f->isVisible());
            QVERIFY(f->txtOldPassword->text().isEmpty());
            return;
        }
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        const QString renamed = user + QStringLiteral("x");
        // The row is looked up by its new name, so this also proves that the rename was stored.
        QCOMPARE(PasswordHash::check(column(renamed, QStringLiteral("strPassword")).toString(), QStringLiteral("new")),
            PasswordHash::Accepted);
        // This window has no boxes for the rights, so saving from it must leave those columns
        // alone and not write them as unticked.
        QCOMPARE(column(renamed, QStringLiteral("chkViewReports")).toInt(), -1); // rights untouched
        QCOMPARE(column(renamed, QStringLiteral("chkAdmin")).toInt(), 0);
        // Carries out the posted deletion of the closed form; without an event loop the pointer
        // checked next would not be null yet.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f); // closed itself
    }

    void restrictedWritesOnlyOwnRow()
    {
        threeUsers(QStringLiteral("Ram"));
        frmManageUsers* f = ui::FormRegistry::instance<frmManageUsersRestricted>();
        f->FindKeyFieldOfMaster(QStringLiteral("Bala")); // another user's row, by a caller's mistake
        ui::TestScript script;
        click(f->cmdModify);
        f->strPassword->setText(QStringLiteral("p"));
        f->strConfirmPassword->setText(QStringLiteral("p"));
        click(f->cmdModify);
        // The message names Ram, who is logged in, and not Bala, whose row is displayed: the right
        // to write depends on the login.
        QCOMPARE(script.shownTexts(), QStringList { "Ram is not authorized to use this option." });
        // Bala began without a password and still has none, so the "p" typed into the window was
        // not stored.
        QVERIFY(column(QStringLiteral("Bala"), QStringLiteral("strPassword")).isNull());
    }

    void commandOpensWindowByRights_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("window");
        // The same menu item leads to different windows, chosen by the rights of the user who is
        // logged in.
        QTest::newRow("administrator") << "Admin"
                                       << "frmManageUsers";
        QTest::newRow("other user") << "Ram"
                                    << "frmManageUsersRestricted";
    }
    void commandOpensWindowByRights()
    {
        QFETCH(QString, user);
        QFETCH(QString, window);
        threeUsers(user);
        mdiMain main;
        ui::TestScript script;
        main.menuItem(QStringLiteral("mnuManageUsers"))->trigger();
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        // Finding the form under the expected name proves which window was opened. The cast to the
        // administrators' class works for both, because the restricted form derives from it.
        auto* f = qobject_cast<frmManageUsers*>(ui::FormRegistry::find(window));
        QVERIFY(f);
        // Exactly one child window, and it holds the form itself, so the command opened nothing
        // besides it.
        QCOMPARE(main.mdiArea->subWindowList().size(), 1);
        QCOMPARE(main.mdiArea->subWindowList().first()->widget(), f);
        if (f->isRestricted())
            QCOMPARE(f->strUserName->text(), user); // opened on the user himself
        else
            QVERIFY(!f->userShown());
        // Return must remove the child window as well as the form; an empty frame left in the main
        // window would fail the check below.
        click(f->cmdReturn);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(main.mdiArea->subWindowList().isEmpty());
        QVERIFY(!ui::FormRegistry::isLoaded(window));
    }

    // Compares nothing: it saves a picture of each window to look at, and fails only if a file
    // cannot be written.
    void screenshot()
    {
        threeUsers();
        frmManageUsers* f = openAdmin();
        // Shows a user first, so that the picture has filled boxes and the view state rather than
        // an empty window.
        click(f->cmdNext);
        QVERIFY(f->grab().save(testsupport::outputDir() + QStringLiteral("/manage-users.png")));
        QWidget* r = ui::FormRegistry::instance<frmManageUsersRestricted>();
        r->show();
        QVERIFY(r->grab().save(testsupport::outputDir() + QStringLiteral("/manage-users-restricted.png")));
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is declared in this source
// file and not in a header; it has to come after the class.
TEJORA_TEST(tst_ManageUsers)
#include "tst_ManageUsers.moc"

// The login at start-up and at a change of user, the first administrator and passwords.
#include "app/PasswordHash.h"
#include "app/Startup.h"
#include "app/frmConnectDatabase.h"
#include "app/frmCreateSelectCompany.h"
#include "app/frmLogin.h"
#include "controls/pikro/Pikro.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPasswordDigestor>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using logintest::Installation;

// Checks password hashing on its own and the login window against real database files in a fresh
// installation. The window tests build an Installation, add accounts straight to its Config.mdb,
// call Form_Load() by hand and then type or click. Accounts have to exist before the load, because
// a load that finds none asks for the first administrator. Results are read from the globals
// strCurrentUser and rstCurrentUser, from the messages a ui::TestScript recorded and from the
// stored rows. Ending the program only shows as ProgramEndRequested(), so a test can go on and
// look at what was left; cleanup() resets this shared state between tests.
class tst_Login : public QObject {
    Q_OBJECT

    static frmLogin *loadLogin() { return ui::FormRegistry::instance<frmLogin>(); }

    // Fills both boxes by code and clicks Login, without the key handling of the user box. That
    // lets a test submit a name that is in no list, which typing key by key would take back. It
    // reports nothing: the caller looks at the globals and the recorded messages.
    static void typeLogin(frmLogin *form, const QString &name, const QString &password)
    {
        form->strUserName->setText(name);
        form->txtPassword->setText(password);
        QTest::mouseClick(form->cmdLogin, Qt::LeftButton);
    }

private slots:
    // The delay is a static and the tests refuse many logins on purpose; at zero these cost no
    // waiting time.
    void init() { frmLogin::failedAttemptDelayMs = 0; }
    void cleanup()
    {
        // The driver is a static that may hold a lambda with references to a finished test's local
        // variables. It is dropped here, and not at the end of that test, because cleanup() also
        // runs when a check fails half-way.
        frmConnectDatabase::testDriver = nullptr;
        logintest::resetGlobals();
    }

    // check() tells apart a match with a hash, a match with plain stored text, and a refusal.
    // Letter case counts in both forms, and the login relies on the difference to know which
    // stored values still have to be hashed.
    void passwordHashForms()
    {
        const QString h = PasswordHash::hash(QStringLiteral("Secret"));
        QVERIFY(h.startsWith(QStringLiteral("pbkdf2-sha256$")));
        QVERIFY(PasswordHash::isHashed(h));
        QVERIFY(h != PasswordHash::hash(QStringLiteral("Secret"))); // salted
        QCOMPARE(PasswordHash::check(h, QStringLiteral("Secret")), PasswordHash::Accepted);
        QCOMPARE(PasswordHash::check(h, QStringLiteral("secret")), PasswordHash::Refused);
        QCOMPARE(PasswordHash::check(QStringLiteral("Secret"), QStringLiteral("Secret")), PasswordHash::AcceptedPlain);
        QCOMPARE(PasswordHash::check(QStringLiteral("Secret"), QStringLiteral("SECRET")), PasswordHash::Refused);
        // A null stored value counts as an empty password: nothing typed matches it, as plain
        // text, and any other input is refused.
        QCOMPARE(PasswordHash::check(QString(), QString()), PasswordHash::AcceptedPlain);
        QCOMPARE(PasswordHash::check(QString(), QStringLiteral("x")), PasswordHash::Refused);
        // The published PBKDF2-HMAC-SHA256 vector (P "passwd", S "salt", c 1), first 32 bytes.
        QCOMPARE(PasswordHash::pbkdf2Sha256("passwd", "salt", 1).toHex(),
            QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"));
    }

    // The rows sit around the 64-byte block of SHA-256. HMAC uses a key of 64 bytes as it is but
    // first hashes one of 65, and a salt of 120 bytes makes the first message run over more than
    // one block. The round counts from 1 to 1000 cover both the single pass and the repeated one.
    void pbkdf2MatchesTheReference_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::newRow("empty") << QByteArray() << QByteArray() << 1;
        QTest::newRow("short") << QByteArray("secret") << QByteArray("salt") << 2;
        // Salt bytes above 127, here and in the last row, would show up a place where a char is
        // taken as a signed number.
        QTest::newRow("block-long key") << QByteArray(64, 'k') << QByteArray(16, '\x9c') << 3;
        QTest::newRow("key longer than a block") << QByteArray(65, 'k') << QByteArray(16, '\x01') << 7;
        QTest::newRow("salt over a block") << QByteArray("pw") << QByteArray(120, 's') << 1000;
        // Devanagari letters take three bytes each in UTF-8, so a length counted in characters
        // would give another key than one counted in bytes.
        QTest::newRow("non-Latin text") << QStringLiteral("ईंट भट्ठा").toUtf8() << QByteArray(16, '\xff') << 50;
    }
    void pbkdf2MatchesTheReference()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        // Qt's own derivation is the independent reference. The 32 asks it for one SHA-256 block,
        // the length that pbkdf2Sha256() returns.
        QCOMPARE(PasswordHash::pbkdf2Sha256(password, salt, iterations),
            QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, salt, iterations, 32));
    }

    // A hash made with fewer rounds still opens the account and is replaced on the way in. Only a
    // successful login can do this, since the new hash needs the plain password, which is at hand
    // only then.
    void olderWorkFactorUpgradedAtLogin()
    {
        QVERIFY(PasswordHash::Iterations >= 600000); // production; these tests hash lighter
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), PasswordHash::hash(QStringLiteral("a")), true);
        QString old;
        {
            // The lower count holds only inside these braces. If the count in force were 1000, old
            // would be made with 100 rounds; once the object is gone the count is 1000 again and
            // check() sees old as outdated. Without the braces both counts would be equal and
            // nothing would be upgraded.
            const PasswordHash::TestIterations weaker(PasswordHash::iterations() / 10);
            old = PasswordHash::hash(QStringLiteral("r"));
        }
        QCOMPARE(PasswordHash::check(old, QStringLiteral("r")), PasswordHash::AcceptedOutdated);
        inst.addUser(QStringLiteral("Ram"), old, false);
        ui::TestScript script;
        frmLogin *form = loadLogin();
        QVERIFY(form->Form_Load());
        typeLogin(form, QStringLiteral("Ram"), QStringLiteral("x"));
        QCOMPARE(script.shownTexts(), QStringList { "Invalid Password." });
        // A refused attempt must leave the stored value untouched, or a wrong password could
        // replace the right one.
        QCOMPARE(inst.userValue(QStringLiteral("Ram"), QStringLiteral("strPassword")).toString(), old);
        typeLogin(form, QStringLiteral("Ram"), QStringLiteral("r"));
        QCOMPARE(strCurrentUser, QStringLiteral("Ram"));
        const QString now = inst.userValue(QStringLiteral("Ram"), QStringLiteral("strPassword")).toString();
        QVERIFY(now != old);
        // The fields are parted by dollar signs and counted from 0, so field 1 is the number of
        // rounds: "pbkdf2-sha256$1000$..." gives 1000.
        QCOMPARE(now.section(QLatin1Char('$'), 1, 1).toInt(), PasswordHash::iterations());
        QCOMPARE(PasswordHash::check(now, QStringLiteral("r")), PasswordHash::Accepted);
    }

    // Building the Installation is the whole action here. LData.mdb lies in the program folder and
    // the other files in the data folder; the Path row in Defs is the link from one to the other.
    void firstStartMakesInstallation()
    {
        Installation inst;
        QVERIFY(QFile::exists(inst.home() + QStringLiteral("/LData.mdb")));
        QVERIFY(QFile::exists(inst.dataFolder() + QStringLiteral("Config.mdb")));
        QVERIFY(QFile::exists(inst.dataFolder() + QStringLiteral("Data.mdb")));
        QVERIFY(QFile::exists(inst.dataFolder() + QStringLiteral("CMP_INFO.SYS")));
        // The path is stored with its final slash, as dataFolder() gives it, so that file names
        // can be appended directly.
        QCOMPARE(inst.scalar(inst.home() + QStringLiteral("/LData.mdb"),
                     QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'Path'")).toString(),
            inst.dataFolder());
    }

    // A mismatch of the two passwords starts the round again from the name, and the account is
    // written only after a round that agrees. The same window then logs the new administrator in.
    void firstAdministrator()
    {
        Installation inst;
        ui::TestScript script;
        // Each of these two lines is one round of name, password and confirmation. The first ends
        // in the mismatch, so inputs 0 to 2 belong to it and input 3 is the name asked again.
        script.answerInput(QStringLiteral("Boss")).answerInput(QStringLiteral("pw1")).answerInput(QStringLiteral("pw2"));
        script.answerInput(QStringLiteral("Boss")).answerInput(QStringLiteral("pw1")).answerInput(QStringLiteral("pw1"));
        frmLogin *form = loadLogin();
        QVERIFY(form->Form_Load());
        // The mismatch is the one message expected; creating the account says nothing.
        QCOMPARE(script.shownTexts(), QStringList { "'Password' does not match with 'Confirm Password'." });
        QCOMPARE(script.shown().first().title, QStringLiteral("First Administrator"));
        // The name typed before the mismatch is offered again; the first time nothing is.
        QCOMPARE(script.inputs().at(0).proposed, QString());
        QCOMPARE(script.inputs().at(3).proposed, QStringLiteral("Boss"));
        // The user box starts empty, also with a single account.
        QCOMPARE(form->strUserName->text(), QString());
        // True is stored as -1 in this column.
        QCOMPARE(inst.userValue(QStringLiteral("Boss"), QStringLiteral("chkAdmin")).toInt(), -1);
        const QString stored = inst.userValue(QStringLiteral("Boss"), QStringLiteral("strPassword")).toString();
        QVERIFY(PasswordHash::isHashed(stored));
        typeLogin(form, QStringLiteral("Boss"), QStringLiteral("pw1"));
        QCOMPARE(strCurrentUser, QStringLiteral("Boss"));
        QVERIFY(ui::FormRegistry::isLoaded(QStringLiteral("frmCreateSelectCompany")));
        // Asked once only: the next load finds the administrator.
        script.clearRecords();
        QVERIFY(loadLogin()->Form_Load());
        QVERIFY(script.inputs().isEmpty());
    }

    // No ui::TestScript exists in this test, so real dialogs open and Form_Load() blocks in each
    // of them. A timer can still answer, because its events are delivered by the dialog's own
    // modal loop.
    void firstAdministratorPasswordIsMasked()
    {
        // The real input boxes, answered as a person would: the name in clear, the password
        // twice behind dots.
        Installation inst;
        const QStringList answers = { "Boss", "pw1", "pw1" };
        QList<QLineEdit::EchoMode> modes;
        QStringList prompts;
        QTimer answerer;
        answerer.setInterval(10);
        // The lambda refers to the lists above. The timer is declared after them and so destroyed
        // before them, which keeps the references valid for as long as it can fire.
        connect(&answerer, &QTimer::timeout, this, [&] {
            // A tick that falls between two dialogs finds no visible one and does nothing; the
            // next comes 10 ms later.
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            modes << dialog->textEchoMode();
            prompts << dialog->labelText();
            // The mode was appended just before, so size minus one is the number of this question:
            // the first dialog takes answer 0, "Boss", and the third answer 2, "pw1". value()
            // returns an empty text past the end, so a fourth dialog would be answered without
            // reading outside the list.
            dialog->setTextValue(answers.value(modes.size() - 1));
            dialog->accept();
        });
        answerer.start();
        // An earlier test ended "the program", which leaves every new modal loop quitting at
        // once; entering the application's loop clears that.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        // Returns as soon as the zero timer posted above has fired, so it costs a single short run
        // of the loop.
        QCoreApplication::exec();
        QVERIFY(loadLogin()->Form_Load());
        answerer.stop();
        // The count matters as well as the modes: three entries show that no question was
        // repeated.
        QCOMPARE(modes, QList<QLineEdit::EchoMode>({ QLineEdit::Normal, QLineEdit::Password, QLineEdit::Password }));
        QCOMPARE(prompts.at(2), QStringLiteral("Confirm the administrator's password:"));
        QCOMPARE(PasswordHash::check(inst.userValue(QStringLiteral("Boss"), QStringLiteral("strPassword")).toString(),
                     QStringLiteral("pw1")),
            PasswordHash::Accepted);
    }

    // At start-up the user box is empty and holds the focus, with one account as with two; the
    // name is typed or chosen.
    void userBoxEmptyAtStartUp_data()
    {
        QTest::addColumn<QStringList>("users");
        QTest::newRow("one user") << QStringList { "Clerk" };
        QTest::newRow("two users") << QStringList { "Clerk", "Munshi" };
    }
    void userBoxEmptyAtStartUp()
    {
        QFETCH(QStringList, users);
        Installation inst;
        // The accounts go in before the load, so no first administrator is asked for and the box
        // is judged with a filled list.
        for (const QString& name : users)
            inst.addUser(name, PasswordHash::hash(QStringLiteral("pw")), true);
        ui::TestScript script;
        frmLogin* form = loadLogin();
        QVERIFY(form->Form_Load());
        form->show();
        // Qt reports a focus widget only for the active window, so the focus cannot be read before
        // this.
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(form->strUserName->text(), QString());
        QWidget* focus = QApplication::focusWidget();
        // The user box is made of several widgets, and the focus may lie on the box itself or on
        // its inner editor; both count.
        QVERIFY(focus && (focus == form->strUserName || form->strUserName->isAncestorOf(focus)));
        // The last name is used so that the second row logs in "Munshi", which is not the first
        // account in the list.
        typeLogin(form, users.last(), QStringLiteral("pw"));
        QCOMPARE(strCurrentUser, users.last());
    }

    // A null answer acts as a cancelled input box. The round stops at the name, so one answer is
    // enough: Form_Load() returns false, one message gives the reason and the program's end is
    // requested.
    void firstAdministratorCancelled()
    {
        Installation inst;
        ui::TestScript script;
        script.answerInput(QString());
        QVERIFY(!loadLogin()->Form_Load());
        QVERIFY(ProgramEndRequested());
        QCOMPARE(script.shownTexts(), QStringList { "The program cannot be used without an administrator." });
    }

    // The messages are listed in the order they appear; dialogShown tells whether the window for
    // choosing a data folder opens. It opens when Defs is empty or its path leads nowhere, but not
    // when LData.mdb, where a new path would be written, is itself gone. Defs with rows but no
    // Path among them also ends without it.
    void loadFailures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("dialogShown");
        QTest::newRow("empty Defs") << "empty" << QStringList { "Please restart the software." } << true;
        QTest::newRow("no Path row") << "noPath" << QStringList { "Unable to find the application." } << false;
        QTest::newRow("missing folder") << "noFolder"
                                        << QStringList { "Unable to connect to the application.", "Please restart the software." }
                                        << true;
        // CONFIG is swapped for the full text in the test, because the message contains the data
        // folder's path and that folder does not exist yet when the rows are built.
        QTest::newRow("missing Config.mdb") << "noConfig" << QStringList { "CONFIG", "Please restart the software." } << true;
        QTest::newRow("missing LData.mdb") << "noLocal" << QStringList { "LData File Not Found." } << false;
    }
    // Starts from a complete installation and breaks one thing by the row's kind, so the messages
    // have a single cause. Whatever the kind, the load must return false and request the program's
    // end.
    void loadFailures()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, messages);
        QFETCH(bool, dialogShown);
        Installation inst;
        const QString local = inst.home() + QStringLiteral("/LData.mdb");
        if (kind == QLatin1String("empty"))
            inst.execute(local, QStringLiteral("DELETE FROM Defs"));
        else if (kind == QLatin1String("noPath"))
            inst.execute(local, QStringLiteral("UPDATE Defs SET strOptionName = 'Other'"));
        else if (kind == QLatin1String("noFolder"))
            inst.execute(local, QStringLiteral("UPDATE Defs SET strValue = ?"), { inst.home() + QStringLiteral("/Gone/") });
        else if (kind == QLatin1String("noConfig"))
            QFile::remove(inst.configPath());
        else if (kind == QLatin1String("noLocal"))
            QFile::remove(local);
        // Taken by reference, so that the replacement lands in the list compared below.
        for (QString &m : messages)
            if (m == QLatin1String("CONFIG"))
                m = QStringLiteral("Unable to find ") + inst.dataFolder() + QStringLiteral("Config.mdb.");
        bool dialog = false;
        // Acts for the person at the connection window and turns it down at once. The rows that
        // open it still end with "Please restart the software.", so that text does not depend on a
        // folder having been chosen.
        frmConnectDatabase::testDriver = [&](frmConnectDatabase &d) {
            dialog = true;
            d.reject();
        };
        ui::TestScript script;
        QVERIFY(!loadLogin()->Form_Load());
        QCOMPARE(script.shownTexts(), messages);
        QCOMPARE(dialog, dialogShown);
        QVERIFY(ProgramEndRequested());
    }

    // A Config.mdb of the current schema that has lost its Defs table gets it back at the
    // login window; the users stay as they were.
    void lostConfigDefsMadeAgain()
    {
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), PasswordHash::hash(QStringLiteral("a")), true);
        inst.execute(inst.configPath(), QStringLiteral("DROP TABLE Defs"));
        // The databases are SQLite files, and sqlite_master is SQLite's own catalogue of tables,
        // so the count is 0 or 1.
        const QString tableCount
            = QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'Defs'");
        // Makes sure that the table is really gone; otherwise the 1 after the load would prove
        // nothing.
        QCOMPARE(inst.scalar(inst.configPath(), tableCount).toInt(), 0);
        ui::TestScript script;
        QVERIFY(loadLogin()->Form_Load());
        QCOMPARE(script.shownTexts(), QStringList());
        QCOMPARE(inst.scalar(inst.configPath(), tableCount).toInt(), 1);
        // Writing a row shows that the remade table has its two columns and not merely the right
        // name.
        inst.execute(inst.configPath(), QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('X', 'y')"));
        // Read without a WHERE, which also expects that the remade table holds no other row ahead
        // of the new one.
        QCOMPARE(inst.scalar(inst.configPath(), QStringLiteral("SELECT strValue FROM Defs")).toString(),
            QStringLiteral("y"));
        QVERIFY(inst.userValue(QStringLiteral("Admin"), QStringLiteral("chkAdmin")).toInt() != 0);
    }

    // Uses the connection window by itself, without a login. A folder is accepted here by the
    // presence of CMP_INFO.SYS; the accepted path goes to Defs and the program asks to be
    // restarted, while a refused path leaves the window usable for another try.
    void connectDatabaseStoresPath()
    {
        Installation inst;
        const QString local = inst.home() + QStringLiteral("/LData.mdb");
        // With Defs empty at the start, the single row counted at the end must have been added by
        // the window.
        inst.execute(local, QStringLiteral("DELETE FROM Defs"));
        QDir(inst.home()).mkdir(QStringLiteral("Other"));
        // An empty file is enough, and no Config.mdb is needed beside it for the path to be taken.
        QFile marker(inst.home() + QStringLiteral("/Other/CMP_INFO.SYS"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        frmConnectDatabase dialog;
        // The program folder is proposed, with its final slash, when no path is stored.
        QCOMPARE(dialog.txtDBPath->text(), inst.home() + QStringLiteral("/"));
        ui::TestScript script;
        // This folder was never made. The refusal must not request the program's end, and the same
        // window is then used again.
        dialog.txtDBPath->setText(inst.home() + QStringLiteral("/Empty"));
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        QCOMPARE(script.shown().last().text, QStringLiteral("Application does not exist at the given path."));
        QVERIFY(!ProgramEndRequested());
        dialog.txtDBPath->setText(inst.home() + QStringLiteral("/other")); // any letter case, no final separator
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        QCOMPARE(script.shown().last().text, QStringLiteral("Please restart the application."));
        QVERIFY(ProgramEndRequested());
        // The path is kept as typed, in its own letter case, and only the final slash is added:
        // "/other" becomes "/other/" although the folder is named "Other".
        QCOMPARE(inst.scalar(local, QStringLiteral("SELECT COUNT(*) FROM Defs")).toInt(), 1);
        QCOMPARE(inst.scalar(local, QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'Path'")).toString(),
            inst.home() + QStringLiteral("/other/"));
    }

    // A data folder whose databases another key locks is refused with its reason; the path in
    // use stays and the program goes on.
    void connectDatabaseRefusesAnotherKey()
    {
        Installation inst;
        const QString local = inst.home() + QStringLiteral("/LData.mdb");
        // Read before the attempt, so that the end of the test can show the stored path unchanged.
        const QString before
            = inst.scalar(local, QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'Path'")).toString();
        QDir(inst.home()).mkdir(QStringLiteral("Keyed"));
        {
            // The braces close this connection before the window tries the same file with the
            // installation's own key.
            db::Connection other;
            other.create(inst.home() + QStringLiteral("/Keyed/Config.mdb"), QStringLiteral("another machine's key"));
            // A new SQLite file can stay empty until something is written, and an empty file holds
            // nothing that a wrong key could fail on. The table gives it content.
            other.execute(QStringLiteral("CREATE TABLE t (x)"));
        }
        // The index file is there too, so that the key is the one thing wrong with this folder.
        QFile index(inst.home() + QStringLiteral("/Keyed/CMP_INFO.SYS"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.close();
        frmConnectDatabase dialog;
        ui::TestScript script;
        dialog.txtDBPath->setText(inst.home() + QStringLiteral("/Keyed"));
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        QCOMPARE(script.shown().size(), 1);
        // Only the opening of the message is compared, so that further text may follow it.
        QVERIFY2(script.shownTexts().first().startsWith(QStringLiteral(
                     "The databases at the given path cannot be opened with this installation's database key.")),
            qPrintable(script.shownTexts().first()));
        QVERIFY(!dialog.stored());
        QVERIFY(!ProgramEndRequested());
        QCOMPARE(
            inst.scalar(local, QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'Path'")).toString(),
            before);
    }

    // The stored value is a QVariant so that a row can have none at all, which an empty text would
    // not express. The hashes are made when the rows are built, each with its own salt.
    void passwords_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("legacy plain exact") << QVariant(QStringLiteral("Secret")) << "Secret" << true;
        QTest::newRow("legacy plain other case") << QVariant(QStringLiteral("Secret")) << "secret" << false;
        QTest::newRow("empty stored, empty typed") << QVariant() << "" << true;
        QTest::newRow("empty stored, text typed") << QVariant() << "x" << false;
        QTest::newRow("hash right") << QVariant(PasswordHash::hash(QStringLiteral("ab c"))) << "ab c" << true;
        QTest::newRow("hash wrong") << QVariant(PasswordHash::hash(QStringLiteral("abc"))) << "abd" << false;
        // The user windows store a password without its surrounding blanks; the login hashes
        // what is typed, as it is: typed with blanks around it, it is another password.
        QTest::newRow("set with blanks, typed without")
            << QVariant(PasswordHash::hash(PasswordHash::normalised(QStringLiteral(" ab c  ")))) << "ab c" << true;
        // normalised() turns " ab c  " into "ab c": the outer blanks go and the inner one stays.
        // This row and the one before store a hash of that same text, so only what is typed
        // decides between them.
        QTest::newRow("set with blanks, typed with them")
            << QVariant(PasswordHash::hash(PasswordHash::normalised(QStringLiteral(" ab c  ")))) << " ab c  " << false;
        QTest::newRow("blank inside counts") << QVariant(PasswordHash::hash(QStringLiteral("ab c"))) << "abc" << false;
        // No password matches only an empty box.
        QTest::newRow("no password, blanks typed") << QVariant() << "  " << false;
        // A hash an earlier version stored (PBKDF2-HMAC-SHA256 of "kiln 12", salt bytes 1 to 16,
        // 1000 rounds, worked out apart from the program) still opens, typed as it was set.
        const QVariant earlier(QStringLiteral("pbkdf2-sha256$1000$AQIDBAUGBwgJCgsMDQ4PEA==$"
                                              "oaYKGzboQV7QVJaNXOkqqswMpHGZkFgzwnc1Isqt8vE="));
        // The test also expects an accepted hash to stay unchanged. For this row that holds only
        // while the count in force is not so far above 1000 that check() calls the hash outdated.
        QTest::newRow("earlier hash, typed as set") << earlier << "kiln 12" << true;
        QTest::newRow("earlier hash, blank before") << earlier << " kiln 12" << false;
    }
    // One login against each stored value. A refusal must leave the typed text in place and no
    // current user; an acceptance must set the globals, leave a plain password hashed and open the
    // company window.
    void passwords()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        Installation inst;
        // Ram is no administrator, so a second account gives the load one to find and keeps it
        // from asking for a name.
        inst.addUser(QStringLiteral("Admin"), PasswordHash::hash(QStringLiteral("a")), true);
        inst.addUser(QStringLiteral("Ram"), stored, false);
        ui::TestScript script;
        frmLogin *form = loadLogin();
        QVERIFY(form->Form_Load());
        QVERIFY(form->strUserName->text().isEmpty());
        typeLogin(form, QStringLiteral("Ram"), typed);
        if (!accepted) {
            QCOMPARE(script.shownTexts(), QStringList { "Invalid Password." });
            QCOMPARE(script.shown().first().title, QStringLiteral("Access Denied!"));
            QCOMPARE(script.shown().first().icon, vbCritical);
            QCOMPARE(form->txtPassword->text(), typed);
            // The recordset of the current user is opened only by a successful login, so after a
            // refusal the pointer must still be null.
            QVERIFY(!rstCurrentUser);
            // Any number of attempts only repeats the message.
            typeLogin(form, QStringLiteral("Ram"), typed);
            QCOMPARE(script.shown().size(), 2);
            return;
        }
        QVERIFY(script.shownTexts().isEmpty());
        QCOMPARE(strCurrentUser, QStringLiteral("Ram"));
        // After the login the recordset stays open and stands on the user's own row, where other
        // code can read it.
        QVERIFY(rstCurrentUser && rstCurrentUser->isOpen());
        QCOMPARE(rstCurrentUser->value(QStringLiteral("strUserName")).toString(), QStringLiteral("Ram"));
        // "Secret" stored as plain text has to come back as a hash that accepts the same typing.
        // An account without a password is passed over, as there is no text to compare.
        if (!stored.isNull()) { // a plain value is found hashed after the login
            const QString now = inst.userValue(QStringLiteral("Ram"), QStringLiteral("strPassword")).toString();
            QVERIFY(PasswordHash::isHashed(now));
            QCOMPARE(PasswordHash::check(now, typed), PasswordHash::Accepted);
            if (PasswordHash::isHashed(stored.toString()))
                QCOMPARE(now, stored.toString()); // a current hash is left as it is
        }
        QVERIFY(ui::FormRegistry::find(QStringLiteral("frmCreateSelectCompany"))->isVisible());
    }

    // Put straight into the text of a query, this name would close the quote and turn the
    // condition into one that is true for all rows. The password typed is Admin's own, so the
    // login would then succeed and the test would fail; it has to be looked up as a plain name.
    void nameWithApostropheIsHarmless()
    {
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), PasswordHash::hash(QStringLiteral("a")), true);
        ui::TestScript script;
        frmLogin *form = loadLogin();
        QVERIFY(form->Form_Load());
        typeLogin(form, QStringLiteral("x' OR '1'='1"), QStringLiteral("a"));
        // An unknown name gets the same message as a wrong password, so the text does not tell
        // which of the two was at fault.
        QCOMPARE(script.shownTexts(), QStringList { "Invalid Password." });
        QVERIFY(!rstCurrentUser);
    }

    // A key after which no user matches is taken back without a word ("Rx" leaves "R"); Enter
    // then refuses the whole text in words, never takes the user the kept text finds: the box
    // emptied, the clerk kept in it.
    void unlistedUserKeyIsTakenBackThenRefused()
    {
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), PasswordHash::hash(QStringLiteral("a")), true);
        // Ram is the one name beginning with R, so the kept "R" would lead to this account if
        // Enter went by what the box shows.
        inst.addUser(QStringLiteral("Ram"), PasswordHash::hash(QStringLiteral("pw")), false);
        ui::TestScript script;
        frmLogin *form = loadLogin();
        QVERIFY(form->Form_Load());
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // The keys go to the focus widget, because the user box is edited through a widget inside
        // it.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Rx"));
        // Lets events posted by the key handling run before the box is read.
        QApplication::processEvents();
        QCOMPARE(form->strUserName->text(), QStringLiteral("R"));
        QVERIFY(form->strUserName->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(script.shown().isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The box shows "R" but the message quotes "Rx": the key taken back is remembered until
        // Enter.
        QCOMPARE(script.shownTexts(), QStringList { "\"Rx\" is not in the list. Type or choose one of its entries." });
        QCOMPARE(script.shown().first().title, QStringLiteral("Not in the List"));
        QCOMPARE(form->strUserName->text(), QString());
        QVERIFY(form->strUserName->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(!rstCurrentUser);
    }

    // Enter moves on as Tab: from the user box to the password, from the password to Login,
    // from Login to Cancel, from Cancel to the user box; Space presses Login. A wrong password
    // stays as typed, the caret after it.
    void keysOfTheLogin()
    {
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), PasswordHash::hash(QStringLiteral("a")), true);
        inst.addUser(QStringLiteral("Ram"), PasswordHash::hash(QStringLiteral("pw")), false);
        ui::TestScript script;
        frmLogin *form = loadLogin();
        QVERIFY(form->Form_Load());
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ram"));
        // The name is complete and in the list, so Enter accepts it and moves on instead of
        // refusing as in the test above.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(form->strUserName->text(), QStringLiteral("Ram"));
        QCOMPARE(QApplication::focusWidget(), form->txtPassword);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("px"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->cmdLogin);
        // Enter in the password box has only moved the focus; had it pressed Login, the wrong
        // password would already have brought the message.
        QVERIFY(script.shownTexts().isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(script.shownTexts(), QStringList { "Invalid Password." });
        QCOMPARE(QApplication::focusWidget(), form->txtPassword);
        QCOMPARE(form->txtPassword->text(), QStringLiteral("px"));
        // With nothing selected, each Backspace removes one letter, so "px" needs two before the
        // right password can be typed. A selected text would go at the first.
        QVERIFY(!form->txtPassword->hasSelectedText());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("pw"));
        QCOMPARE(form->txtPassword->text(), QStringLiteral("pw"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->cmdLogin);
        // On Login and on Cancel Enter moves on; the program goes on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->cmdCancel);
        // The right password is in the box by now, so an Enter that pressed Login would have set
        // the user.
        QVERIFY(strCurrentUser.isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!ProgramEndRequested());
        QVERIFY(form->strUserName->isAncestorOf(QApplication::focusWidget()));
        // Two steps bring the focus back to Login: from the user box to the password, then to the
        // button. The name and password typed earlier are still there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->cmdLogin);
        QVERIFY(strCurrentUser.isEmpty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // Still the one message from the refused attempt; the successful login adds none.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(strCurrentUser, QStringLiteral("Ram"));
    }

    // What the clerk sees after the load: the caption, the labels, the password box red while it
    // has the focus and white once it lost it; the labels' letters take the focus to their boxes.
    void faceOfTheLogin()
    {
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), PasswordHash::hash(QStringLiteral("a")), true);
        frmLogin* form = loadLogin();
        QVERIFY(form->Form_Load());
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(form->windowTitle(), QStringLiteral("Tejora - Login"));
        QStringList labels;
        // The labels are found by object names that carry their index in brackets, "lblLabels(0)"
        // to "lblLabels(2)".
        for (int i = 0; i < 3; ++i)
            labels << form->findChild<QLabel*>(QStringLiteral("lblLabels(%1)").arg(i))->text();
        // The ampersand marks the letter that works with Alt, which is why Alt+U and Alt+P are
        // pressed below.
        QCOMPARE(labels, (QStringList { "Account Login", "&User Name", "&Password" }));
        QCOMPARE(form->cmdLogin->text(), QStringLiteral("Login"));
        QCOMPARE(form->cmdCancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(form->txtPassword->echoMode(), QLineEdit::Password);

        const QColor red(185, 38, 17);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), form->txtPassword);
        QCOMPARE(form->txtPassword->palette().color(QPalette::Base), red);
        // Leaving the box has to turn it white again. Coming back by Tab further down turns it red
        // once more, so the colour follows the focus by whichever key it came.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->cmdLogin);
        QCOMPARE(form->txtPassword->palette().color(QPalette::Base), QColor(Qt::white));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_U, Qt::AltModifier);
        QVERIFY(form->strUserName->isAncestorOf(QApplication::focusWidget())
            || QApplication::focusWidget() == form->strUserName);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->txtPassword);
        QCOMPARE(form->txtPassword->palette().color(QPalette::Base), red);
    }

    // The user names' list, dropped by F4 from the user box at start-up: as wide as the box, the
    // names' column as wide as the list.
    void userListDropsAsWideAsItsNames()
    {
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), PasswordHash::hash(QStringLiteral("a")), true);
        inst.addUser(QStringLiteral("Ram"), PasswordHash::hash(QStringLiteral("pw")), false);
        frmLogin* form = loadLogin();
        QVERIFY(form->Form_Load());
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        Pikro* names = form->strUserName;
        QVERIFY(names->isAncestorOf(QApplication::focusWidget()));
        // Taken before the list is dropped, so the box is measured without any influence from it.
        // The value is in twips, 1440 to the inch, as are the list and column widths; the grid's
        // own width is in pixels and is therefore compared after conversion.
        const int box = names->widthTwips();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        // Checked before the widths, because they are meant for the list as it is laid out when
        // open.
        QVERIFY(names->listIsOpen());
        QCOMPARE(names->listWidth(), box);
        QCOMPARE(names->grid()->width(), ui::twips::toPixels(box));
        QCOMPARE(names->colWidth(0), box);
    }

    // Esc is no key of the login: at start-up it ends nothing and changes nothing.
    void escapeDoesNothing()
    {
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), PasswordHash::hash(QStringLiteral("a")), true);
        frmLogin *form = loadLogin();
        QVERIFY(form->Form_Load());
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // The password box is used so that there is typed text which Esc could clear and a focus
        // which it could move.
        form->txtPassword->setFocus();
        QTest::keyClicks(form->txtPassword, QStringLiteral("ab"));
        // Created after the load and the typing, so that its record covers only the Esc key.
        ui::TestScript script;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!ProgramEndRequested());
        // Not a matter of course, since a QDialog closes on Esc unless told otherwise.
        QVERIFY(form->isVisible());
        QCOMPARE(form->txtPassword->text(), QStringLiteral("ab"));
        QCOMPARE(QApplication::focusWidget(), form->txtPassword);
        QVERIFY(script.shown().isEmpty());
    }

    // strCallForm is left unset, which makes this a login at start-up: there is no window to
    // return to, so Cancel ends the program. changeOfUser() shows the other case.
    void cancelAtStartUpEnds()
    {
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), PasswordHash::hash(QStringLiteral("a")), true);
        frmLogin *form = loadLogin();
        QVERIFY(form->Form_Load());
        QTest::mouseClick(form->cmdCancel, Qt::LeftButton);
        QVERIFY(ProgramEndRequested());
    }

    // With strCallForm naming the main window, the same login form serves to change the user.
    // Cancel keeps the old user and a good login sets the new one; both bring the main window
    // back, without the choice of a company.
    void changeOfUser()
    {
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), PasswordHash::hash(QStringLiteral("a")), true);
        inst.addUser(QStringLiteral("Ram"), PasswordHash::hash(QStringLiteral("r")), false);
        inst.logIn(QStringLiteral("Admin"));
        // A bare QMainWindow is enough, because the login reaches the main window and its menu
        // item by their names. Both names must be set as they are here.
        auto *main = new QMainWindow;
        main->setObjectName(QStringLiteral("mdiMain"));
        auto *item = main->menuBar()->addAction(QStringLiteral("Current User"));
        item->setObjectName(QStringLiteral("mnuCurrentUser"));
        ui::FormRegistry::add(main, QStringLiteral("mdiMain"));
        // Hidden before each round, so that its being visible afterwards is the login's doing.
        main->hide();

        // Cancel: back to the main window with the same user.
        frmLogin *form = loadLogin();
        // Set before the load, which depends on it: the user box now starts with the current
        // user's name, while at start-up it is empty.
        form->strCallForm = QStringLiteral("mdiMain");
        QVERIFY(form->Form_Load());
        QCOMPARE(form->strUserName->text(), QStringLiteral("Admin"));
        QTest::mouseClick(form->cmdCancel, Qt::LeftButton);
        QVERIFY(!ProgramEndRequested());
        QVERIFY(main->isVisible());
        QCOMPARE(strCurrentUser, QStringLiteral("Admin"));
        // Deferred deletions wait for an event loop, and none is running here. They are delivered
        // by hand so that the cancelled window is gone before loadLogin() is called again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // A new login shows the main window under the new user.
        main->hide();
        form = loadLogin();
        form->strCallForm = QStringLiteral("mdiMain");
        QVERIFY(form->Form_Load());
        typeLogin(form, QStringLiteral("Ram"), QStringLiteral("r"));
        QCOMPARE(strCurrentUser, QStringLiteral("Ram"));
        QVERIFY(main->isVisible());
        // The menu item, made with another text above, must be rewritten by the login to show the
        // new user.
        QCOMPARE(item->text(), QStringLiteral("<<<  Current User: Ram >>>"));
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmCreateSelectCompany")));
        // The rights have to change along with the name: Admin was logged in before and Ram is no
        // administrator.
        QVERIFY(!CurrentUserIsAdmin());
    }

    // Saves a picture for a person to look at. The checks cover only that the window loads and the
    // file is written, not how it looks; the password text is filled in so that the picture shows
    // its masking.
    void screenshot()
    {
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), PasswordHash::hash(QStringLiteral("a")), true);
        frmLogin *form = loadLogin();
        QVERIFY(form->Form_Load());
        form->show();
        form->txtPassword->setText(QStringLiteral("abc"));
        QVERIFY(form->grab().save(testsupport::outputDir() + QStringLiteral("/login-window.png")));
    }
};

TEJORA_TEST(tst_Login)
#include "tst_Login.moc"

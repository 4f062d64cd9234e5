// The company window: creation to a usable company database, selection with and without a
// password, password change, removal, and the company password that guards them.
#include "app/CompanyIndex.h"
#include "app/PasswordHash.h"
#include "app/Startup.h"
#include "app/frmCreateSelectCompany.h"
#include "controls/nedo/Nedo.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/runtime/VbError.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using logintest::Installation;

// Drives the company window with simulated clicks and keys and checks the outcome in the message
// boxes that a TestScript records, in the company index, and in Config.mdb and the company
// databases. Tests start from an Installation of their own with a user logged in, and the helpers
// below then create companies, choose rows and open the password frame. The logged-in user,
// CurrentCompany, objADO and the form registry are shared by the whole program, so cleanup resets
// the globals between tests. A fresh installation numbers its companies 1000, 2000 and so on in
// order of creation, and the tests rely on those numbers.
class tst_CompanyWindow : public QObject {
    Q_OBJECT

    static frmCreateSelectCompany *openWindow()
    {
        // The selection is prepared before the form is fetched and shown. Tests that open a
        // company or change the user call openWindow again and take the returned pointer anew
        // instead of keeping the earlier one.
        PrepareCompanySelection();
        auto *form = ui::FormRegistry::instance<frmCreateSelectCompany>();
        form->show();
        return form;
    }

    // Sets only four boxes and leaves the rest of the details frame as it was, so strNickName
    // stays empty, which leavingTheDetailsFrameFocusesTheList counts on. The name goes in
    // unchanged, so a caller can pass surrounding blanks on purpose.
    static void fill(frmCreateSelectCompany *form, const QString &name)
    {
        form->box(QStringLiteral("strCompName"))->setText(name);
        form->box(QStringLiteral("strAddress"))->setText(QStringLiteral("G T Road"));
        form->box(QStringLiteral("strDistrict"))->setText(QStringLiteral("Karnal"));
        form->box(QStringLiteral("strState"))->setText(QStringLiteral("Haryana"));
    }

    // Creates a company through the window, both year questions answered as given.
    static void create(frmCreateSelectCompany *form, ui::TestScript &script, const QString &name,
        const QStringList &answers = { QString(), QString() })
    {
        QTest::mouseClick(form->cmdCreateNew, Qt::LeftButton);
        fill(form, name);
        // Answers are queued before OK is clicked, because the click returns only when the year
        // questions it raised are over. An empty answer leads to the proposed date: two of them
        // give 1 April of this year to 31 March of the next, as createFirstCompany checks.
        for (const QString &a : answers)
            script.answerInput(a);
        QTest::mouseClick(form->cmdCompDeatailOK, Qt::LeftButton);
    }

    // The text "<missing>" keeps a file that cannot be opened apart from one that is empty, so a
    // comparison of bytes before and after also notices a file that has vanished.
    static QByteArray readAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    static void selectRow(frmCreateSelectCompany* form, const QString& name)
    {
        const auto items = form->listSelectCompany->findItems(name, Qt::MatchExactly);
        // Guards items.first(), which needs a list that is not empty. A failed QVERIFY returns
        // from this helper only: the calling test is marked as failed but runs on with the old
        // selection.
        QVERIFY(!items.isEmpty());
        // The row is made current from code, not by a click, so the keyboard focus stays where it
        // was.
        form->listSelectCompany->setCurrentItem(items.first());
    }

    // An administrator's window, shown and active, with the company Alpha made and chosen in the list.
    frmCreateSelectCompany* alphaChosen(Installation& inst, ui::TestScript& script)
    {
        inst.addUser(QStringLiteral("Admin"), QVariant(), true);
        inst.logIn(QStringLiteral("Admin"));
        frmCreateSelectCompany* form = openWindow();
        // The callers check QApplication::focusWidget(), which is null while no window of the
        // program is active. A null return tells them the window never became active, so they
        // verify the pointer before using it.
        if (!QTest::qWaitForWindowActive(form))
            return nullptr;
        create(form, script, QStringLiteral("Alpha"));
        selectRow(form, QStringLiteral("Alpha"));
        return form;
    }

    // The company with one password set, the window open on it with the password frame shown.
    frmCreateSelectCompany *companyWithPassword(Installation &inst, ui::TestScript &script, const QString &password)
    {
        inst.addUser(QStringLiteral("Admin"), QVariant(), true);
        inst.logIn(QStringLiteral("Admin"));
        frmCreateSelectCompany *form = openWindow();
        create(form, script, QStringLiteral("Alpha"));
        // With an empty password nothing is set and the company stays without one;
        // olderCompanyHashUpgraded uses this to set the password itself later.
        if (!password.isEmpty())
            form->SetCompanyPassword(1000, password);
        // Drops what the set-up recorded, so that the counts of shown messages in the calling test
        // start from zero.
        script.clearRecords();
        selectRow(form, QStringLiteral("Alpha"));
        // Select shows the password frame for a company without a password too, so callers can go
        // straight to txtPass and cmdEnterPasswordOK in either case.
        QTest::mouseClick(form->cmdSelect, Qt::LeftButton);
        return form;
    }
    // Reads the hash from Config.mdb directly, past the form, for the company numbered 1000. With
    // no row for it the result compares equal to an empty string, which missingHash uses to show
    // that no hash came back.
    QString storedHash(Installation &inst)
    {
        return inst
            .scalar(
                inst.configPath(), QStringLiteral("SELECT strPassword FROM CompanyPasswords WHERE numCompNo = 1000"))
            .toString();
    }
    // Reads the index entry of company 1000 through a new CompanyIndex: "*" stands for a company
    // with a password, an empty string for one without. Together with storedHash it shows whether
    // the two places where a password leaves its trace still agree.
    static QString marker(Installation &inst)
    {
        CompanyRecord r;
        CompanyIndex(inst.dataFolder()).FindCompanyRecord(1000, true, &r);
        return r.strCompPassword;
    }

private slots:
    // Qt Test calls this after each test function and each data row, also after a failed one, so a
    // test that returns early does not leave its user or open company to the next.
    void cleanup() { logintest::resetGlobals(); }

    // Follows the first company from the empty list to a filled database, then adds a second and
    // tries a duplicate. It stays on one installation because numbering and the refusal of a name
    // depend on the companies already there.
    void createFirstCompany()
    {
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), PasswordHash::hash(QStringLiteral("a")), true);
        inst.logIn(QStringLiteral("Admin"));
        ui::TestScript script;
        frmCreateSelectCompany *form = openWindow();
        QCOMPARE(form->listSelectCompany->count(), 0);
        // A path that belongs to no company here. If creation left objADO pointing at the new
        // database, the comparison further down would show it.
        objADO->DBPath = QStringLiteral("/somewhere/else/");
        create(form, script, QStringLiteral("Shree Bricks"));
        // Year questions are recorded under inputs(), not among the shown texts, so a creation
        // that went well leaves this list empty. The second argument prints the unexpected
        // messages when it does not.
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        QCOMPARE(form->listSelectCompany->count(), 1);
        QCOMPARE(form->listSelectCompany->item(0)->text(), QStringLiteral("Shree Bricks"));
        // The expected dates follow today's date, as the proposals do. In 2024 the prompt names
        // 01/04/2024 and the proposed end is 31/03/2025.
        const int year = QDate::currentDate().year();
        QCOMPARE(script.inputs().first().prompt, QStringLiteral("Financial Year Starts From (e.g. 01/04/%1)").arg(year));
        QCOMPARE(script.inputs().first().title, QStringLiteral("Set Financial Year"));
        QCOMPARE(script.inputs().last().proposed, QStringLiteral("31/03/%1").arg(year + 1));
        // The company database is usable and holds its first year and its days.
        const QString db = inst.dataFolder() + QStringLiteral("1000.CMP/Data.mdb");
        QVERIFY(QFile::exists(db));
        // Both questions were answered with an empty string, so the stored year must be the
        // proposed one.
        const QDate start(year, 4, 1), end(year + 1, 3, 31);
        QCOMPARE(inst.scalar(db, QStringLiteral("SELECT datStartDate FROM Ac_FinancialYear")).toString(),
            start.toString(Qt::ISODate));
        QCOMPARE(inst.scalar(db, QStringLiteral("SELECT datEndDate FROM Ac_FinancialYear")).toString(),
            end.toString(Qt::ISODate));
        // Both end days count, hence the added 1: from 1 April 2024 to 31 March 2025 daysTo gives
        // 364, and tblDates holds 365 rows. A year that contains 29 February gives 366.
        QCOMPARE(inst.scalar(db, QStringLiteral("SELECT COUNT(*) FROM tblDates")).toInt(), int(start.daysTo(end) + 1));
        // objADO stays where it was: on the company open in the main window.
        QCOMPARE(objADO->DBPath, QStringLiteral("/somewhere/else/"));
        // The next one gets 2000; the same name again is refused whatever its case.
        create(form, script, QStringLiteral("Ganga Kiln"));
        // The folder is named after the number, so its presence shows that the second company got
        // 2000.
        QVERIFY(QFileInfo(inst.dataFolder() + QStringLiteral("2000.CMP")).isDir());
        script.clearRecords();
        // Surrounding blanks and other capitals still count as the name "Shree Bricks". No answers
        // are queued, and the single message expected below is the refusal.
        create(form, script, QStringLiteral("  SHREE bricks "), {});
        QCOMPARE(script.shownTexts(), QStringList { "A Company for this name has already been created." });
        // The refused attempt must add no index entry: Shree Bricks and Ganga Kiln remain.
        QCOMPARE(CompanyIndex(inst.dataFolder()).recordCount(), 2);
    }

    // Answers are listed in the order in which they are used up: start, end, and then whatever is
    // asked again. The days column is the expected number of rows in tblDates, which shows which
    // pair of dates was accepted in the end.
    void yearQuestions_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("days");
        // Start and end on the same day are allowed and make a year of one day.
        QTest::newRow("one day") << QStringList { "01/04/2024", "01/04/2024" } << QStringList {} << 1;
        // 31/03/2024 lies before 01/04/2024, so the pair is refused with one message and the start
        // is asked again too. The second pair covers the leap year 2024, hence 366 days.
        QTest::newRow("end before start asks both again")
            << QStringList { "01/04/2024", "31/03/2024", "01/01/2024", "31/12/2024" }
            << QStringList { "Invalid Financial Year." } << 366;
        // 31 February does not exist, so the start is asked again and becomes 01/04/2024. Then
        // "xx" is refused for the end and 02/04/2024 is taken, which makes 2 days. Only the
        // question that got the bad answer is repeated; otherwise the four answers would not come
        // out this way.
        QTest::newRow("not a date asks again")
            << QStringList { "31/02/2024", "01/04/2024", "xx", "02/04/2024" }
            << QStringList { "Invalid Date.", "Invalid Date." } << 2;
    }
    void yearQuestions()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, messages);
        QFETCH(int, days);
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), QVariant(), true);
        inst.logIn(QStringLiteral("Admin"));
        ui::TestScript script;
        frmCreateSelectCompany *form = openWindow();
        create(form, script, QStringLiteral("Year Test"), answers);
        // Comparing the whole list checks the number and order of the messages as well as their
        // wording.
        QCOMPARE(script.shownTexts(), messages);
        QCOMPARE(inst.scalar(inst.dataFolder() + QStringLiteral("1000.CMP/Data.mdb"),
                     QStringLiteral("SELECT COUNT(*) FROM tblDates")).toInt(),
            days);
    }

    // Makes creation fail partway and checks that both the index entry and the company's folder
    // are gone.
    void failedCreationLeavesNothing()
    {
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), QVariant(), true);
        inst.logIn(QStringLiteral("Admin"));
        ui::TestScript script;
        frmCreateSelectCompany *form = openWindow();
        // Adds a file that the installation does not have to those a new company requires, so
        // creation fails although the name, the address and the year are in order.
        form->FilesRequired2CreateCmp.append(QStringLiteral("Missing.bin"));
        create(form, script, QStringLiteral("Broken"));
        QCOMPARE(script.shown().size(), 1);
        QVERIFY(script.shown().first().text.startsWith(QStringLiteral("The Company could not be created: ")));
        QCOMPARE(CompanyIndex(inst.dataFolder()).recordCount(), 0);
        // A folder left behind would do more than take up room: an existing folder blocks its
        // number, as removeCompany shows, and the next company would get 2000.
        QVERIFY(!QFileInfo::exists(inst.dataFolder() + QStringLiteral("1000.CMP")));
    }

    // The template Data.mdb of the data folder found empty (a copy cut short, a disk that lost
    // it) is built again from the program's schema in its place and the company made from it.
    // One that holds another program's data, or a link in its place, is refused in words and left
    // as it is, and nothing of the company is kept.
    void unfitTemplate_data()
    {
        QTest::addColumn<QString>("unfit");
        QTest::addColumn<QString>("found");
        // An empty "found" marks the row in which creation is expected to succeed. In the other
        // rows it holds the reason that the message gives in brackets.
        QTest::newRow("an empty file") << "empty" << QString();
        QTest::newRow("another program's database") << "database"
                                                    << "it holds no database of Tejora";
        // Unlike the row above, this file is plain text and no database at all, and the reason is
        // worded differently for it.
        QTest::newRow("another program's file") << "file"
                                                << "it holds no database of Tejora under the installation's key";
        QTest::newRow("a link to a file elsewhere") << "link"
                                                    << "it is a link to another file";
    }
    void unfitTemplate()
    {
        QFETCH(QString, unfit);
        QFETCH(QString, found);
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), QVariant(), true);
        inst.logIn(QStringLiteral("Admin"));
        const QString templ = inst.dataFolder() + QStringLiteral("Data.mdb");
        // The installation comes with a template, which has to go first: QFile::link does not
        // replace an existing file, and the database row needs a new file under that name.
        QVERIFY(QFile::remove(templ));
        QTemporaryDir elsewhere;
        QString holder = templ; // the file whose bytes must stay as they are
        if (unfit == QLatin1String("link")) {
            // For the link row the bytes to watch are those of the target outside the data folder.
            // In the other rows holder stays the template itself.
            holder = elsewhere.filePath(QStringLiteral("notes.txt"));
            // The link is made before its target exists. The else branch below then writes the
            // target through holder.
            QVERIFY(QFile::link(holder, templ));
        }
        if (unfit == QLatin1String("database")) {
            // The connection lives in this block only, so it is gone before the file's bytes are
            // read for the comparison.
            db::Connection other;
            other.create(holder);
            other.execute(QStringLiteral("CREATE TABLE Notes (strText TEXT)"));
            other.execute(QStringLiteral("INSERT INTO Notes VALUES ('the clerk''s own notes')"));
        } else {
            QFile f(holder);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // For the "empty" row, opening the file for writing is enough: it creates the file
            // with no bytes in it.
            if (unfit != QLatin1String("empty"))
                f.write("the clerk's own notes\n");
        }
        // Taken before the window opens, so that any write to the file during the attempt shows up
        // in the comparison at the end.
        const QByteArray before = readAll(holder);
        ui::TestScript script;
        frmCreateSelectCompany* form = openWindow();
        create(form, script, QStringLiteral("Shree Bricks"));

        const QString company = inst.dataFolder() + QStringLiteral("1000.CMP/Data.mdb");
        // The row that repairs itself: no message, one company in the list, and a company database
        // with its financial year.
        if (found.isEmpty()) {
            QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
            QCOMPARE(form->listSelectCompany->count(), 1);
            QCOMPARE(inst.scalar(company, QStringLiteral("SELECT datStartDate FROM Ac_FinancialYear")).toString(),
                QDate(QDate::currentDate().year(), 4, 1).toString(Qt::ISODate));
            // The template must have been rebuilt in its own place, not only the company's copy.
            // Its seven voucher types show that it holds the starting rows as well as the tables.
            QCOMPARE(inst.scalar(templ, QStringLiteral("SELECT count(*) FROM Ac_VoucherTypes")).toInt(), 7);
            return;
        }
        // The path appears in the platform's notation, hence toNativeSeparators, and the second
        // sentence block follows a carriage return. The whole text is compared, so a change of
        // wording in the program has to be made here too.
        QCOMPARE(script.shownTexts(),
            QStringList { QStringLiteral("The Company could not be created: The template database %1 is damaged (%2). "
                                         "Nothing was written to it. Move it out of the data folder, and Tejora "
                                         "builds a new template from its schema.\rNothing of it was kept.")
                              .arg(QDir::toNativeSeparators(templ), found) });
        QCOMPARE(CompanyIndex(inst.dataFolder()).recordCount(), 0);
        QVERIFY(!QFileInfo::exists(inst.dataFolder() + QStringLiteral("1000.CMP")));
        // For the link row this reads the target, which shows that nothing was written through the
        // link. The next check makes sure that the link itself was not replaced by a regular file,
        // nor a file by a link.
        QCOMPARE(readAll(holder), before);
        QCOMPARE(QFileInfo(templ).isSymLink(), unfit == QLatin1String("link"));
    }

    // A user without the administrator's right creates a company as anyone does; changing or
    // removing one asks for the company's password, as it does of everyone.
    void companyPasswordGuardsChangesForEveryUser()
    {
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), QVariant(), true);
        inst.addUser(QStringLiteral("Ram"), QVariant(), false);
        inst.logIn(QStringLiteral("Admin"));
        ui::TestScript script;
        frmCreateSelectCompany *form = openWindow();
        create(form, script, QStringLiteral("Alpha"));
        form->SetCompanyPassword(1000, QStringLiteral("K1"));
        // Ends Admin's session but keeps the installation on disk, so Ram finds the same company
        // and the same password. The form is fetched again afterwards.
        logintest::resetGlobals();
        inst.logIn(QStringLiteral("Ram"));
        form = openWindow();
        script.clearRecords();
        // Create New opens the details frame without a message or a password. It is cancelled
        // below, so Alpha stays the only company.
        QTest::mouseClick(form->cmdCreateNew, Qt::LeftButton);
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
        QVERIFY(form->frameCompDetail->isVisible());
        QTest::mouseClick(form->cmdCompDetailCancel, Qt::LeftButton);

        // Modify Details: a wrong password is refused, the right one opens the details.
        selectRow(form, QStringLiteral("Alpha"));
        QTest::mouseClick(form->cmdModifyDetails, Qt::LeftButton);
        // While the password is asked for, the list frame is disabled, so the chosen company
        // cannot be changed under the pending action.
        QVERIFY(form->framePassword->isVisible() && !form->frameSelectCompany->isEnabled());
        form->txtPass->setText(QStringLiteral("X9"));
        QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Invalid Password") });
        QVERIFY(!form->frameCompDetail->isVisible());
        // The password was set as "K1"; small letters are accepted here as well.
        form->txtPass->setText(QStringLiteral("k1"));
        QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton);
        QVERIFY(form->frameCompDetail->isVisible());
        form->box(QStringLiteral("strDistrict"))->setText(QStringLiteral("Kaithal"));
        QTest::mouseClick(form->cmdCompDeatailOK, Qt::LeftButton);
        // Still the one message from the wrong password: the right password and the saved change
        // show none.
        QCOMPARE(script.shown().size(), 1);
        CompanyRecord r;
        CompanyIndex(inst.dataFolder()).FindCompanyRecord(1000, true, &r);
        // Trimmed, so that blanks around the stored text do not matter to the comparison.
        QCOMPARE(r.strDistrict.trimmed(), QStringLiteral("Kaithal"));

        // Remove Company: the password, then the question.
        selectRow(form, QStringLiteral("Alpha"));
        QTest::mouseClick(form->cmdRemoveCompany, Qt::LeftButton);
        QVERIFY(form->framePassword->isVisible());
        form->txtPass->setText(QStringLiteral("K1"));
        // The answer is queued before the click because the question comes up while the click is
        // being handled.
        script.answer(vbYes);
        QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton);
        // The refusal of "X9" and the question about removal; the right password adds nothing in
        // between.
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(script.shown().last().title, QStringLiteral("Confirm!"));
        QCOMPARE(CompanyIndex(inst.dataFolder()).recordCount(), 0);
    }

    // Opens a company with a password, then one without, in the same session. The first half
    // covers where the password is kept and what is refused, the second what must be forgotten
    // when the open company changes.
    void selectWithAndWithoutPassword()
    {
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), QVariant(), true);
        inst.logIn(QStringLiteral("Admin"));
        ui::TestScript script;
        frmCreateSelectCompany *form = openWindow();
        create(form, script, QStringLiteral("Alpha"));
        create(form, script, QStringLiteral("Beta"));
        // Set directly by number, so no row has to be selected for it. Beta is the second company
        // and therefore 2000.
        form->SetCompanyPassword(2000, QStringLiteral("Kiln7"));
        // The index keeps a marker only; the hash is in Config.mdb.
        CompanyRecord beta;
        CompanyIndex(inst.dataFolder()).FindCompanyRecord(2000, true, &beta);
        QCOMPARE(beta.strCompPassword, QStringLiteral("*"));
        const QString hash = inst.scalar(inst.configPath(),
            QStringLiteral("SELECT strPassword FROM CompanyPasswords WHERE numCompNo = 2000")).toString();
        QVERIFY(PasswordHash::isHashed(hash));
        // Searches for the capitals because the password is hashed in that form, as
        // olderCompanyHashUpgraded confirms with "KILN7".
        QVERIFY(!hash.contains(QStringLiteral("KILN7")));

        // Wrong password: refused, box emptied.
        script.clearRecords();
        selectRow(form, QStringLiteral("Beta"));
        QTest::mouseClick(form->cmdSelect, Qt::LeftButton);
        QVERIFY(form->framePassword->isVisible());
        form->txtPass->setText(QStringLiteral("Kiln8"));
        QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), QStringList { "Invalid Password" });
        // The box has to be empty for the next step, which clicks OK again without typing.
        QVERIFY(form->txtPass->text().isEmpty());
        // Alpha's empty password does not open Beta either.
        QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton);
        QCOMPARE(script.shown().size(), 2);

        // Small letters match.
        form->txtPass->setText(QStringLiteral("kiln7"));
        QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton);
        // The count stays at 2, the two refusals, so the right password opened the company without
        // a message.
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(CurrentCompany.numCompNo, 2000);
        QCOMPARE(CurrentCompany.strCompName, QStringLiteral("Beta"));
        // From here on objADO points at Beta's database; creating the companies had not been
        // enough for that.
        QCOMPARE(objADO->DB_Path_Name(), inst.dataFolder() + QStringLiteral("2000.CMP/Data.mdb"));

        // Beta's options and year, as its opening would load them.
        blnUseChakka = true;
        // Values other than the defaults, so that a reset is visible when Alpha opens. Values that
        // already equalled the defaults would prove nothing below.
        intPikroListHeight = 3000;
        datWorkingDate = QDate(2024, 8, 15);
        // The year is recorded together with the path of the database it belongs to, which is what
        // FinancialYearKnownFor asks about later.
        SetFinancialYear(QDate(2024, 4, 1), QDate(2025, 3, 31), objADO->GetDB_Path_Name());

        // Without a password: an empty box opens it.
        form = openWindow();
        selectRow(form, QStringLiteral("Alpha"));
        QTest::mouseClick(form->cmdSelect, Qt::LeftButton);
        QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton);
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(CurrentCompany.numCompNo, 1000);
        // Nothing of Beta's carries over into Alpha (whose Defs may lack a key); the user stays.
        QVERIFY(!blnUseChakka);
        // QCOMPARE wants the same type on both sides, hence the cast of the zero.
        QCOMPARE(intPikroListHeight, qint16(0));
        QVERIFY(!datWorkingDate.isValid());
        QVERIFY(!datFinYearStart.isValid());
        // Asked with Alpha's path, since objADO has moved on: Beta's year must not pass for
        // Alpha's.
        QVERIFY(!FinancialYearKnownFor(objADO->GetDB_Path_Name()));
        QCOMPARE(strCurrentUser, QStringLiteral("Admin"));
        QVERIFY(UserHasRight("chkAdmin"));
    }

    void placedOnScreen()
    {
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), QVariant(), true);
        inst.logIn(QStringLiteral("Admin"));
        frmCreateSelectCompany* form = openWindow();
        // Position and frame size are dependable only once the window system has shown the window.
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // The available area leaves out task bars and the like, so the window must fit in what is
        // really free.
        const QRect free = form->screen()->availableGeometry();
        const QRect placed = form->frameGeometry();
        QVERIFY2(free.contains(placed),
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(placed.x())
                           .arg(placed.y())
                           .arg(placed.width())
                           .arg(placed.height())));
        // Compares the gaps on the left and on the right. They cannot always be equal: a window
        // 401 wide in an area 1000 wide leaves 299 and 300. Two pixels of difference are therefore
        // allowed.
        QVERIFY(qAbs((placed.left() - free.left()) - (free.right() - placed.right())) <= 2);
        // A little above the middle, not at the screen's corner.
        QVERIFY(placed.top() > free.top());
        // The gap above may be no larger than the gap below, so exact centring passes too.
        QVERIFY(placed.top() - free.top() <= free.bottom() - placed.bottom());
    }

    // Goes through a change that is refused and one that succeeds, the latter to an empty
    // password, which removes the protection.
    void changePassword()
    {
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), QVariant(), true);
        inst.logIn(QStringLiteral("Admin"));
        ui::TestScript script;
        frmCreateSelectCompany *form = openWindow();
        create(form, script, QStringLiteral("Alpha"));
        form->SetCompanyPassword(1000, QStringLiteral("OLD1"));
        script.clearRecords();
        selectRow(form, QStringLiteral("Alpha"));
        QTest::mouseClick(form->cmdSelect, Qt::LeftButton);
        QTest::mouseClick(form->cmdChange, Qt::LeftButton);
        QVERIFY(form->FrameChangePassword->isVisible());
        form->txtOldPass->setText(QStringLiteral("old1"));
        form->txtNewPass->setText(QStringLiteral("New2"));
        // The two new boxes are compared with their capitals, so "New2" and "NEW2" do not match,
        // although either spelling would later open a company. The old password, by contrast, may
        // be typed as "old1" for "OLD1".
        form->txtConfimPass->setText(QStringLiteral("NEW2"));
        QTest::mouseClick(form->cmdChangePasswordOK, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), QStringList { "Confirmed Password dont match with New password" });
        // To an empty password: the company then opens with an empty box.
        form->txtNewPass->clear();
        form->txtConfimPass->clear();
        // Only the two new boxes were changed; txtOldPass is not typed again after the refusal.
        QTest::mouseClick(form->cmdChangePasswordOK, Qt::LeftButton);
        QVERIFY(form->FrameEnterPassword->isVisible());
        CompanyRecord r;
        CompanyIndex(inst.dataFolder()).FindCompanyRecord(1000, true, &r);
        // An empty password clears the marker in the index as well, so the company counts as one
        // without a password.
        QVERIFY(r.strCompPassword.isEmpty());
        QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton);
        // The one message is the mismatch from before; neither the change nor the opening adds
        // another.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(CurrentCompany.numCompNo, 1000);
    }

    // Removal takes the company off the list and leaves its folder on disk, which then affects the
    // numbering of the next one.
    void removeCompany()
    {
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), QVariant(), true);
        inst.logIn(QStringLiteral("Admin"));
        ui::TestScript script;
        frmCreateSelectCompany *form = openWindow();
        create(form, script, QStringLiteral("Alpha"));
        create(form, script, QStringLiteral("Beta"));
        script.clearRecords();
        selectRow(form, QStringLiteral("Alpha"));
        QTest::mouseClick(form->cmdRemoveCompany, Qt::LeftButton);
        script.answer(vbYes);
        // Alpha has no password, but the password frame comes up all the same and is confirmed
        // with an empty box. The question follows within this click, with the answer queued just
        // above.
        QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton);
        QCOMPARE(script.shown().size(), 1);
        QVERIFY(script.shown().first().text.startsWith(QStringLiteral("This action of yours will remove 'Alpha' from the list, ")));
        QCOMPARE(form->listSelectCompany->count(), 1);
        QVERIFY(QFileInfo(inst.dataFolder() + QStringLiteral("1000.CMP")).isDir());
        // The folder still blocks the number.
        create(form, script, QStringLiteral("Gamma"));
        // 1000 is blocked by the folder left behind and 2000 belongs to Beta, so Gamma gets 3000.
        // Reusing 1000 would put a new company into Alpha's old data.
        QVERIFY(QFileInfo(inst.dataFolder() + QStringLiteral("3000.CMP")).isDir());
    }

    // The wallpaper box is filled by Browse alone: Delete empties it, a typed character asks for
    // Browse and leaves the box as it was.
    void wallpaperBoxTakesOnlyDelete_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("messages");
        // The expected text is empty and so is the message list: Delete works without a question.
        QTest::newRow("Delete empties the box") << int(Qt::Key_Delete) << "" << QStringList();
        // The letter must not get into the box, so the expected text is the path set beforehand.
        QTest::newRow("a letter asks for Browse")
            << int(Qt::Key_X) << "/pictures/kiln.jpg"
            << QStringList { "Click on Browse to locate wallpaper or press Delete to disable current wallpaper." };
    }
    void wallpaperBoxTakesOnlyDelete()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QStringList, messages);
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), QVariant(), true);
        inst.logIn(QStringLiteral("Admin"));
        frmCreateSelectCompany* form = openWindow();
        // Key and focus checks need an active window; without one, focusWidget() would be null.
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::mouseClick(form->cmdCreateNew, Qt::LeftButton);
        Nedo* wallpaper = form->box(QStringLiteral("strWallPaperPath"));
        // Setting the text from code is not held back as typed keys are; it stands in for a choice
        // made with Browse.
        wallpaper->setText(QStringLiteral("/pictures/kiln.jpg"));
        // The control wraps a line edit, and that inner box is the one that takes the focus and
        // the keys.
        QLineEdit* line = testsupport::boxOf(wallpaper);
        line->setFocus(Qt::OtherFocusReason);
        ui::TestScript script;
        QTest::keyClick(line, Qt::Key(key));
        QCOMPARE(script.shownTexts(), messages);
        QCOMPARE(wallpaper->text(), text);
        if (!messages.isEmpty()) {
            QCOMPARE(script.shown().first().title, QStringLiteral("Tejora"));
            // After the message the focus moves on to Browse, so the clerk can follow the hint at
            // once.
            QCOMPARE(QApplication::focusWidget(), form->cmdBrowse);
        }
    }

    // The caption tells what the window is doing; back in the list it reads "Select" again.
    void listFocusRestoresTheCaption_data()
    {
        QTest::addColumn<QString>("way"); // how the clerk leaves the other frame
        // Cancelling the password restores the full caption straight away. Cancelling the details
        // leaves the short one, which changes only when the list is clicked.
        QTest::addColumn<QString>("before"); // the caption then
        // Cancel gives the list the focus at once.
        QTest::newRow("password of Modify Details cancelled") << "cancel password"
                                                              << "Tejora - Select Company";
        QTest::newRow("details frame cancelled") << "cancel details"
                                                 << "Select Company";
    }
    void listFocusRestoresTheCaption()
    {
        QFETCH(QString, way);
        QFETCH(QString, before);
        Installation inst;
        ui::TestScript script;
        frmCreateSelectCompany* form = alphaChosen(inst, script);
        QVERIFY(form);
        QTest::mouseClick(form->cmdModifyDetails, Qt::LeftButton);
        if (way == QLatin1String("cancel password")) {
            QTest::mouseClick(form->cmdEnterPasswordCancel, Qt::LeftButton);
        } else {
            // Alpha has no password, so an empty box leads on to the details.
            QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton); // no password
            QVERIFY(form->frameCompDetail->isVisible());
            QTest::mouseClick(form->cmdCompDetailCancel, Qt::LeftButton);
        }
        QCOMPARE(form->windowTitle(), before);
        QVERIFY(form->frameSelectCompany->isEnabled());
        // Takes the focus off the list first. If the list already had it, the click below would
        // bring no new focus and the caption would not be put to the test.
        form->cmdExit->setFocus(Qt::OtherFocusReason);
        // A list widget receives its mouse events through the viewport, and visualItemRect gives
        // positions in the viewport's coordinates, so the click lands in the middle of the first
        // row.
        QTest::mouseClick(form->listSelectCompany->viewport(), Qt::LeftButton, {},
            form->listSelectCompany->visualItemRect(form->listSelectCompany->item(0)).center());
        QCOMPARE(QApplication::focusWidget(), form->listSelectCompany);
        QCOMPARE(form->windowTitle(), QStringLiteral("Tejora - Select Company"));
    }

    // With the open company removed, Exit is hidden and leaving the window ends the program:
    // Esc does so as Exit would.
    void escapeAfterRemovingTheOpenCompanyEnds()
    {
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), QVariant(), true);
        inst.logIn(QStringLiteral("Admin"));
        ui::TestScript script;
        frmCreateSelectCompany* form = openWindow();
        create(form, script, QStringLiteral("Alpha"));
        create(form, script, QStringLiteral("Beta"));
        selectRow(form, QStringLiteral("Beta"));
        QTest::mouseClick(form->cmdSelect, Qt::LeftButton);
        QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton); // no password: Beta opens
        QCOMPARE(CurrentCompany.strCompName, QStringLiteral("Beta"));
        // Opening a company is not leaving the program; this sets the baseline for the two checks
        // of the same flag below.
        QVERIFY(!ProgramEndRequested());

        // The window is opened again while Beta is the open company, which is the condition for
        // Exit to disappear after the removal.
        form = openWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        selectRow(form, QStringLiteral("Beta"));
        QTest::mouseClick(form->cmdRemoveCompany, Qt::LeftButton);
        script.answer(vbYes);
        QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton);
        // Alpha is still in the list, so the end of the program comes from losing the open company
        // and not from an empty list.
        QCOMPARE(form->listSelectCompany->count(), 1);
        QVERIFY(form->cmdExit->isHidden());
        // The removal alone does not end the program: the clerk may still choose another company.
        // Only Esc below sets the flag.
        QVERIFY(!ProgramEndRequested());
        QTest::keyClick(form->listSelectCompany, Qt::Key_Escape);
        QVERIFY(ProgramEndRequested());
    }

    // Leaving the details frame leaves no focus in its hidden boxes: the list has it, and a key
    // typed next reaches no hidden box.
    void leavingTheDetailsFrameFocusesTheList_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel clicked") << "click";
        QTest::newRow("OK of a change of details") << "ok";
    }
    void leavingTheDetailsFrameFocusesTheList()
    {
        QFETCH(QString, way);
        Installation inst;
        ui::TestScript script;
        frmCreateSelectCompany* form = alphaChosen(inst, script);
        QVERIFY(form);
        QTest::mouseClick(form->cmdModifyDetails, Qt::LeftButton);
        QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton); // no password
        QVERIFY(form->frameCompDetail->isVisible());
        QLineEdit* nick = form->box(QStringLiteral("strNickName"))->findChild<QLineEdit*>();
        // Puts the focus into a box that is about to be hidden. Without this step the later check
        // on the list would not show that the focus was moved out of the frame.
        nick->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), nick);
        if (way == QLatin1String("click"))
            QTest::mouseClick(form->cmdCompDetailCancel, Qt::LeftButton);
        else
            QTest::mouseClick(form->cmdCompDeatailOK, Qt::LeftButton);
        QVERIFY(!form->frameCompDetail->isVisible());
        QVERIFY(form->frameSelectCompany->isVisible());
        QCOMPARE(QApplication::focusWidget(), form->listSelectCompany);
        // Sent to whatever has the focus, as a real key would be. Had the focus stayed in the
        // hidden box, the X would appear in strNickName, which is otherwise empty.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
        QCOMPARE(form->box(QStringLiteral("strNickName"))->text(), QString());
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|')));
    }

    // Leaving the password frame leaves no focus in it: Enter then is the list's (Select), never
    // the hidden frame's OK carrying out the action left.
    void leavingThePasswordFrameFocusesTheList_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Esc") << true;
        QTest::newRow("Cancel clicked") << false;
    }
    void leavingThePasswordFrameFocusesTheList()
    {
        QFETCH(bool, byEscape);
        Installation inst;
        ui::TestScript script;
        frmCreateSelectCompany* form = alphaChosen(inst, script);
        QVERIFY(form);
        script.clearRecords();
        // Remove is the telling choice here: if its OK were still reachable by Enter, the removal
        // question would come up and be recorded.
        QTest::mouseClick(form->cmdRemoveCompany, Qt::LeftButton);
        // The frame opens with the cursor in the password box, which is the focus that must not
        // survive the leaving.
        QCOMPARE(QApplication::focusWidget(), form->txtPass);
        if (byEscape)
            QTest::keyClick(form->txtPass, Qt::Key_Escape);
        else
            QTest::mouseClick(form->cmdEnterPasswordCancel, Qt::LeftButton);
        QVERIFY(!form->framePassword->isVisible());
        QCOMPARE(QApplication::focusWidget(), form->listSelectCompany);
        // Return on the list works like Select: it opens the password frame again, now for another
        // action.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join('|'))); // no removal asked
        QCOMPARE(form->listSelectCompany->count(), 1);
        QVERIFY(form->framePassword->isVisible()); // Select's password frame
        // Both actions use the same password frame and Action decides what its OK does. After
        // Enter on the list it must hold the value for Select, otherwise OK would carry out the
        // wrong one.
        QCOMPARE(form->Action, 3);
    }

    // No company exists in this installation, so the list has no row to choose. The window answers
    // with a hint and does not go on to the password frame.
    void selectWithNothingSelected()
    {
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), QVariant(), true);
        inst.logIn(QStringLiteral("Admin"));
        ui::TestScript script;
        frmCreateSelectCompany *form = openWindow();
        QTest::mouseClick(form->cmdSelect, Qt::LeftButton);
        QCOMPARE(script.shownTexts(),
            QStringList { "Click on the Company name you want to select and then click on Select button" });
        QVERIFY(!form->framePassword->isVisible());
    }

    void screenshot()
    {
        Installation inst;
        inst.addUser(QStringLiteral("Admin"), QVariant(), true);
        inst.logIn(QStringLiteral("Admin"));
        ui::TestScript script;
        frmCreateSelectCompany *form = openWindow();
        create(form, script, QStringLiteral("Shree Bricks"));
        create(form, script, QStringLiteral("Ganga Kiln"));
        form->listSelectCompany->setCurrentRow(0);
        // grab() renders the widget itself into an image. The test checks only that the picture
        // could be saved; nothing compares its contents.
        QVERIFY(form->grab().save(testsupport::outputDir() + QStringLiteral("/company-window.png")));
        QTest::mouseClick(form->cmdCreateNew, Qt::LeftButton);
        // Fills the details for the picture and never clicks OK, so no third company is created.
        fill(form, QStringLiteral("New Kiln"));
        QVERIFY(form->grab().save(testsupport::outputDir() + QStringLiteral("/company-details.png")));
    }
    // The index marker alone must not decide whether a password is needed: while Config.mdb still
    // holds a hash, an empty box is refused.
    void blankedMarkerDoesNotOpen()
    {
        Installation inst;
        ui::TestScript script;
        frmCreateSelectCompany *form = companyWithPassword(inst, script, QStringLiteral("Kiln7"));
        // Someone blanks the marker in the shared index file.
        CompanyIndex idx(inst.dataFolder());
        CompanyRecord r;
        const int at = idx.FindCompanyRecord(1000, true, &r);
        r.strCompPassword.clear();
        // Writes the altered copy back to the position at which the record was found. Changing r
        // alone would leave the file as it was.
        idx.rewrite(at, r);
        QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), QStringList { "Invalid Password" });
        // The refusal must come before anything of the company is loaded.
        QVERIFY(CurrentCompany.strCompName.isEmpty());
        form->txtPass->setText(QStringLiteral("kiln7"));
        QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton);
        // Still one message: the hash was not touched, so the real password opens the company even
        // with the marker blank.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(CurrentCompany.numCompNo, 1000);
    }

    void missingHash_data()
    {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opens");
        QTest::newRow("administrator, Yes") << true << int(vbYes) << true;
        QTest::newRow("administrator, No") << true << int(vbNo) << false;
        // 0 means that no answer is queued, because this user gets a plain message with OK only
        // and no question to answer.
        QTest::newRow("other user") << false << 0 << false;
    }
    // The index says the company has a password, the installation lost its hash: no typed
    // text opens it; an administrator may open it without one (the password cleared, to be set
    // again), anyone else is told to ask one.
    void missingHash()
    {
        QFETCH(bool, admin);
        QFETCH(int, answer);
        QFETCH(bool, opens);
        Installation inst;
        ui::TestScript script;
        frmCreateSelectCompany* form = companyWithPassword(inst, script, QStringLiteral("Kiln7"));
        // The user changes while the password frame is already open, so the outcome depends on who
        // is logged in when OK is clicked, not on who opened the window.
        if (!admin) {
            inst.addUser(QStringLiteral("Clerk"), QVariant(), false);
            inst.logIn(QStringLiteral("Clerk"));
        }
        inst.execute(inst.configPath(), QStringLiteral("DELETE FROM CompanyPasswords"));
        // Sets up the contradiction under test: the hash is gone but the marker still says that
        // there is a password.
        QCOMPARE(marker(inst), QStringLiteral("*"));
        if (answer)
            script.answer(answer);
        form->txtPass->setText(QStringLiteral("anything"));
        QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton);
        QCOMPARE(script.shown().size(), 1);
        QVERIFY2(script.shownTexts().first().startsWith(
                     QStringLiteral("The password of this company is missing from this installation.")),
            qPrintable(script.shownTexts().first()));
        // The buttons show which path was taken: Yes and No for an administrator who may decide,
        // OK alone for the others.
        QCOMPARE(script.shown().first().buttons, admin ? int(vbYesNo) : int(vbOKOnly));
        QCOMPARE(CurrentCompany.numCompNo == 1000, opens);
        // When the company opens, the marker is cleared, so it then counts as one without a
        // password. When it does not, the marker stays and the company remains closed.
        QCOMPARE(marker(inst), opens ? QString() : QStringLiteral("*"));
        QCOMPARE(storedHash(inst), QString());
    }

    // Neither row contains a letter from A to Z or a digit, so nothing usable for a company
    // password would be left of them.
    void passwordOfNoLettersRefused_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("symbols") << QStringLiteral("#@!?");
        QTest::newRow("non-Latin letters") << QStringLiteral("ईंटभट्ठा");
    }
    void passwordOfNoLettersRefused()
    {
        QFETCH(QString, password);
        Installation inst;
        ui::TestScript script;
        frmCreateSelectCompany *form = companyWithPassword(inst, script, QStringLiteral("OLD1"));
        const QString before = storedHash(inst);
        // Called directly first: the function reports the refusal by returning false and by a
        // message, and must leave both the hash and the marker as they were.
        QVERIFY(!form->SetCompanyPassword(1000, password));
        QCOMPARE(script.shownTexts(),
            QStringList { "A company password is made of the letters A to Z and the digits 0 to 9. "
                          "The password was not changed." });
        QCOMPARE(storedHash(inst), before);
        QCOMPARE(marker(inst), QStringLiteral("*"));
        // Through the window as well (its boxes keep such keys out; the check stands anyway).
        script.clearRecords();
        QTest::mouseClick(form->cmdChange, Qt::LeftButton);
        form->txtOldPass->setText(QStringLiteral("old1"));
        // The validators are taken off so that the text reaches the check behind the boxes, which
        // has to hold without their help.
        form->txtNewPass->setValidator(nullptr);
        form->txtConfimPass->setValidator(nullptr);
        form->txtNewPass->setText(password);
        form->txtConfimPass->setText(password);
        QTest::mouseClick(form->cmdChangePasswordOK, Qt::LeftButton);
        QCOMPARE(script.shown().size(), 1);
        // After the refusal the change frame stays open, so the clerk can try another password or
        // cancel.
        QVERIFY(form->FrameChangePassword->isVisible());
        QCOMPARE(storedHash(inst), before);
        // The old password still opens it; an empty box does not.
        QTest::mouseClick(form->cmdChangePasswordCancel, Qt::LeftButton);
        // The empty box is tried first, because an unusable password taken as none at all would
        // open the company at this point.
        QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton);
        QCOMPARE(script.shown().last().text, QStringLiteral("Invalid Password"));
        form->txtPass->setText(QStringLiteral("OLD1"));
        QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton);
        // One message for the refused change and one for the empty box; the old password adds
        // none.
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(CurrentCompany.numCompNo, 1000);
    }

    // A password change writes to two places, the index file and Config.mdb. Each row makes one of
    // them fail, so neither order of writing may leave them in disagreement.
    void failedChangeKeepsTheOldPassword_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("index rewrite") << QStringLiteral("index");
        QTest::newRow("Config.mdb insert") << QStringLiteral("config");
    }
    void failedChangeKeepsTheOldPassword()
    {
        QFETCH(QString, failure);
        Installation inst;
        ui::TestScript script;
        frmCreateSelectCompany *form = companyWithPassword(inst, script, QStringLiteral("OLD1"));
        const QString before = storedHash(inst);
        if (failure == QLatin1String("index"))
            CompanyIndex::beforeReplaceHook = [] { throw vb::Error(70); };
        else
            inst.execute(inst.configPath(),
                QStringLiteral("CREATE TRIGGER NoNewPassword BEFORE INSERT ON CompanyPasswords "
                               "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        // From here on both rows run the same steps: the failure is in place and strikes when OK
        // writes the new password.
        QTest::mouseClick(form->cmdChange, Qt::LeftButton);
        form->txtOldPass->setText(QStringLiteral("OLD1"));
        form->txtNewPass->setText(QStringLiteral("NEW2"));
        form->txtConfimPass->setText(QStringLiteral("NEW2"));
        QTest::mouseClick(form->cmdChangePasswordOK, Qt::LeftButton);
        // The hook belongs to the class and not to one index object, so it would go on failing
        // later index writes, in other tests too. It is cleared before the checks because a failed
        // check returns from the test at once.
        CompanyIndex::beforeReplaceHook = nullptr;
        QCOMPARE(script.shown().size(), 1); // the error
        QVERIFY(form->FrameChangePassword->isVisible());
        // The hash must be the very same text as before. Together with the marker below it shows
        // that whichever part was already written has been taken back.
        QCOMPARE(storedHash(inst), before);
        QCOMPARE(marker(inst), QStringLiteral("*"));
        QTest::mouseClick(form->cmdChangePasswordCancel, Qt::LeftButton);
        // The new password must not work after the failed change; the old one is then tried to
        // show that the company can still be opened.
        form->txtPass->setText(QStringLiteral("NEW2"));
        QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton);
        QCOMPARE(script.shown().last().text, QStringLiteral("Invalid Password"));
        form->txtPass->setText(QStringLiteral("OLD1"));
        QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton);
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(CurrentCompany.numCompNo, 1000);
    }

    // A hash made with fewer iterations still opens the company, and opening it replaces the hash
    // with a new one.
    void olderCompanyHashUpgraded()
    {
        Installation inst;
        ui::TestScript script;
        // The company starts without a password, so the only hash it gets is the weaker one made
        // below.
        frmCreateSelectCompany *form = companyWithPassword(inst, script, QString());
        QString old;
        {
            // Lowers the iteration count to a tenth for as long as this object lives. The braces
            // end that before OK is clicked, so the stored hash is then weaker than the count in
            // force.
            const PasswordHash::TestIterations weaker(PasswordHash::iterations() / 10);
            form->SetCompanyPassword(1000, QStringLiteral("KILN7"));
            old = storedHash(inst);
        }
        form->txtPass->setText(QStringLiteral("kiln7"));
        QTest::mouseClick(form->cmdEnterPasswordOK, Qt::LeftButton);
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(CurrentCompany.numCompNo, 1000);
        const QString now = storedHash(inst);
        // The upgrade happens in silence during the opening, and only the stored text shows it.
        QVERIFY(now != old);
        // The new hash must still fit the password in capitals, even though it was typed in small
        // letters; otherwise the upgrade would lock the clerk out next time.
        QCOMPARE(PasswordHash::check(now, QStringLiteral("KILN7")), PasswordHash::Accepted);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code that moc
// generates for it has to be included after the class; without it the program would not link.
TEJORA_TEST(tst_CompanyWindow)
#include "tst_CompanyWindow.moc"

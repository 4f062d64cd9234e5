// The session as one piece of state. Two classes run one after the other in this executable,
// without the shared fixtures: the first fills every part of the session and resets it in its
// cleanup as the fixtures do; the second finds each part at its start value. A third covers the
// one reader of the rights and what the narrower resets keep.

#include "app/CommandRegistry.h"
#include "app/CompanyIndex.h"
#include "app/Startup.h"
#include "core/Session.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "tests/support/TestMain.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// A data folder with what the session reads: the company's Defs and financial year in Data.mdb,
// the users in Config.mdb.
void makeDatabases(const QTemporaryDir& dir)
{
    // Builds both files once for a test class, closing each connection at the end so that the
    // session under test opens the files through its own connections.
    db::Connection config;
    config.create(dir.filePath(QStringLiteral("Config.mdb")), QString());
    config.execute(
        QStringLiteral("CREATE TABLE Users (strUserName TEXT PRIMARY KEY, strPassword TEXT, chkAdmin INTEGER, "
                       "chkMakeEntries INTEGER, chkModifyEntries INTEGER, chkDeleteEntries INTEGER, "
                       "chkViewReports INTEGER, chkAddModiDelMasters INTEGER)"));
    // The values run in column order: admin -1, make entries -1, modify 0, delete NULL, view
    // reports 1, masters -1. rightsFromTheUserRow() depends on this mix of -1, 1, 0 and NULL, so
    // changing a value here means changing its data rows too.
    config.execute(QStringLiteral("INSERT INTO Users VALUES ('Ram', '', -1, -1, 0, NULL, 1, -1)"));
    config.close();

    db::Connection c;
    c.create(dir.filePath(QStringLiteral("Data.mdb")), QString());
    c.execute(QStringLiteral("CREATE TABLE Defs (strOptionName TEXT PRIMARY KEY, strValue TEXT)"));
    c.execute(
        QStringLiteral("CREATE TABLE Ac_FinancialYear (datStartDate DATE, datEndDate DATE, CurrentYear INTEGER)"));
    c.execute(QStringLiteral("INSERT INTO Ac_FinancialYear VALUES ('2024-04-01', '2025-03-31', 1)"));
    // everyPartIsSet() checks most of these after LoadOptions(). Keys and variables do not always
    // share a name: numDigonalLinesFix arrives in intPikroListHeight and numDigFixFontSize in
    // intPikroFontSize. The date is day first, so 15/08/2024 must come back as 15 August 2024.
    const QList<QPair<QString, QString>> options = {
        { QStringLiteral("chkAskForBackup"), QStringLiteral("1") },
        { QStringLiteral("datDefDate"), QStringLiteral("15/08/2024") },
        { QStringLiteral("nedoAfter"), QStringLiteral("18:30") },
        { QStringLiteral("ddlOperatingSystem"), QStringLiteral("Other") },
        { QStringLiteral("PRN_TOP_MARGIN"), QStringLiteral("7") },
        { QStringLiteral("chkUseChakka"), QStringLiteral("1") },
        { QStringLiteral("chkKeepCustomMenuOpened"), QStringLiteral("1") },
        { QStringLiteral("numDigonalLinesFix"), QStringLiteral("3000") },
        { QStringLiteral("numDigFixFontSize"), QStringLiteral("14") },
    };
    for (const auto& [key, value] : options)
        c.execute(QStringLiteral("INSERT INTO Defs VALUES (?, ?)"), { key, value });
    c.close();
}

// Using the arrow on objADO brings the database object into being when there is none, so after
// this call objADO.exists() is true even before a connection is opened.
void pointAt(const QTemporaryDir& dir)
{
    objADO->DBPath = dir.path() + QLatin1Char('/');
    objADO->DBName = QString();
    objADO->DbPassword = QString();
}

// The user's row read through the configuration database, as the login reads it.
void logIn(const QTemporaryDir& dir, const QString& name)
{
    // Set before the configuration database is asked for, because this is the one place in the
    // helper that names the test's folder. The helper has to stay void, since a failing QVERIFY
    // leaves it with a plain return.
    strApplicationPath = dir.path() + QLatin1Char('/');
    clsADO& config = Startup::configDatabase();
    QVERIFY(config.OpenConnection());
    auto row = std::make_unique<db::Recordset>();
    row->open(QStringLiteral("SELECT * FROM Users WHERE strUserName = ?"), &config.CmnConection(), 1, 3,
        db::Command::Text, { name });
    // The session takes over ownership of the open row. The rights are read from this row, while
    // strCurrentUser holds the name separately, so a login has to set both.
    rstCurrentUser = std::move(row);
    strCurrentUser = name;
}

// Everything a session holds, set as a company opening and a login set it.
void fillSession(const QTemporaryDir& dir)
{
    // The order matters: the folder is set before the connection opens, and the connection is open
    // before Defs, the financial year and the options are read from it.
    pointAt(dir);
    QVERIFY(objADO->OpenConnection());
    logIn(dir, QStringLiteral("Ram"));
    rstDefs = objADO->MakeRecordSet(QStringLiteral("Defs"));
    objADO->Initialize_fYearVars();
    LoadOptions();
    CurrentCompany.numCompNo = 1001;
    CurrentCompany.strCompName = QStringLiteral("Shree Ram Bricks");
    // One begun and committed transaction takes TRANSACTION_NO from 0 to 1, which gives the reset
    // a count to clear. It comes after LoadOptions().
    objADO->CmnConection().beginTrans();
    objADO->CmnConection().execute(QStringLiteral("UPDATE Defs SET strValue = '2' WHERE strOptionName = 'nedoAfter'"));
    objADO->CmnConection().commitTrans();
    // EndProgram() leaves by throwing ProgramEnd. Catching it lets the test carry on, while the
    // request itself stays recorded and ProgramEndRequested() answers true until the session is
    // reset.
    try {
        EndProgram(3);
    } catch (const ProgramEnd&) {
    }
}

}

// Qt Test calls cleanup() after the test function, so the full reset happens once everything has
// been checked as set. What that reset leaves behind is what tst_SessionB_StartsClean sees.
class tst_SessionA_Fills : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase() { makeDatabases(dir); }
    void cleanup() { ResetSession(); }

    void everyPartIsSet()
    {
        fillSession(dir);
        QVERIFY(objADO.exists());
        QCOMPARE(objADO->TRANSACTION_NO, 1);
        QCOMPARE(datFinYearStart, QDate(2024, 4, 1));
        QCOMPARE(datFinYearEnd, QDate(2025, 3, 31));
        // The financial year is remembered together with the database it was read from, so the
        // question is put for a path and not just for the dates.
        QVERIFY(FinancialYearKnownFor(objADO->GetDB_Path_Name()));
        QCOMPARE(datWorkingDate, QDate(2024, 8, 15));
        QCOMPARE(strCurrentUser, QStringLiteral("Ram"));
        QVERIFY(UserHasRight("chkAdmin"));
        QVERIFY(rstDefs && rstDefs->isOpen());
        QVERIFY(blnAskForBackup);
        QVERIFY(blnUseChakka);
        QCOMPARE(intPrnTopMargin, qint16(7));
        QCOMPARE(intPikroListHeight, qint16(3000));
        QCOMPARE(intPikroFontSize, qint16(14));
        QCOMPARE(strOperatingSystem, QStringLiteral("Other"));
        QCOMPARE(CurrentCompany.numCompNo, 1001);
        QVERIFY(ProgramEndRequested());
        QVERIFY(!strApplicationPath.isEmpty());
    }
};
// Run order follows the class names: after the common start come A, B and then S for
// tst_SessionScopes. A rename that changes this order would leave the second class with nothing to
// prove.
TEJORA_TEST(tst_SessionA_Fills)

// Runs after tst_SessionA_Fills (the classes run in the order of their names).
class tst_SessionB_StartsClean : public QObject {
    Q_OBJECT

private slots:
    void nothingOfTheFirstClassRemains()
    {
        // Must come before any use of objADO with the arrow, which would create the object and
        // make this check fail.
        QVERIFY(!objADO.exists());
        QVERIFY(!datFinYearStart.isValid());
        QVERIFY(!datFinYearEnd.isValid());
        QVERIFY(CurrentSession().finYearReadFrom.isEmpty());
        QVERIFY(!datWorkingDate.isValid());
        QVERIFY(strApplicationPath.isEmpty());
        QVERIFY(strCurrentUser.isEmpty());
        QVERIFY(!rstCurrentUser);
        QVERIFY(!rstDefs);
        QVERIFY(!ProgramEndRequested());
        QVERIFY(!UserHasRight("chkAdmin"));
        QCOMPARE(CurrentUserRowName(), QString());
        QVERIFY(!UserRights::current().Admin);

        // The expected values come from a newly built SessionOptions instead of literals, so a
        // changed default needs no change here.
        const SessionOptions start;
        QCOMPARE(blnAskForBackup, start.askForBackup);
        QCOMPARE(strBackupAfterTime, start.backupAfterTime);
        QCOMPARE(strOperatingSystem, start.operatingSystem);
        QCOMPARE(intPrnTopMargin, start.prnTopMargin);
        QCOMPARE(intPrnBottomMargin, start.prnBottomMargin);
        QCOMPARE(intPrnLeftMargin, start.prnLeftMargin);
        QCOMPARE(intPrnRightMargin, start.prnRightMargin);
        QCOMPARE(intPrnPaperLength, start.prnPaperLength);
        QCOMPARE(intPrnPaperWidth, start.prnPaperWidth);
        QCOMPARE(blnUseChakka, start.useChakka);
        QCOMPARE(intKeepCustomMenuOpened, start.keepCustomMenuOpened);
        QCOMPARE(intPikroListHeight, start.pikroListHeight);
        QCOMPARE(intPikroFontSize, start.pikroFontSize);

        QCOMPARE(CurrentCompany.numCompNo, CompanyRecord().numCompNo);
        QCOMPARE(CurrentCompany.strCompName, CompanyRecord().strCompName);

        // A fresh database object: no folder, no commits counted, no connection.
        QVERIFY(objADO->DBPath.isEmpty());
        QCOMPARE(objADO->TRANSACTION_NO, 0);
        QVERIFY(!objADO->CmnConection().isOpen());
        // The arrow in the checks above created a database object, and this class has no
        // cleanup(), so it is dropped here before the next class runs.
        objADO.reset();
    }
};
TEJORA_TEST(tst_SessionB_StartsClean)

class tst_SessionScopes : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase() { makeDatabases(dir); }
    void cleanup() { ResetSession(); }

    // The rights as each reader sees them, through the one reader.
    void rightsFromTheUserRow_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("granted");
        // Each row is named after the value stored for Ram. Any non-zero value tried here grants
        // the right, and a field missing from the table is refused in the same way as 0 or Null.
        QTest::newRow("-1") << "chkAdmin" << true;
        QTest::newRow("1") << "chkViewReports" << true;
        QTest::newRow("0") << "chkModifyEntries" << false;
        QTest::newRow("Null") << "chkDeleteEntries" << false;
        QTest::newRow("no such field") << "chkNoSuchRight" << false;
    }
    void rightsFromTheUserRow()
    {
        QFETCH(QString, field);
        QFETCH(bool, granted);
        pointAt(dir);
        // Nobody is logged in yet, as cleanup() runs after each data row, so even chkAdmin is
        // refused. The Latin-1 bytes are a temporary that lives only until the call ends.
        QVERIFY(!UserHasRight(field.toLatin1().constData()));
        logIn(dir, QStringLiteral("Ram"));
        QCOMPARE(UserHasRight(field.toLatin1().constData()), granted);
        QCOMPARE(CurrentUserRowName(), QStringLiteral("Ram"));
        // UserRights::current() gathers the rights into one object. Comparing its fields with
        // UserHasRight() keeps the two ways of asking in agreement; for Ram, Admin is true,
        // ModifyEntries and DeleteEntries false.
        const UserRights rights = UserRights::current();
        QCOMPARE(rights.UserName, QStringLiteral("Ram"));
        QCOMPARE(rights.Admin, UserHasRight("chkAdmin"));
        QCOMPARE(rights.ModifyEntries, UserHasRight("chkModifyEntries"));
        QCOMPARE(rights.DeleteEntries, UserHasRight("chkDeleteEntries"));
        QCOMPARE(CurrentUserIsAdmin(), UserHasRight("chkAdmin"));

        // A closed row grants nothing.
        rstCurrentUser->close();
        QVERIFY(!UserHasRight("chkAdmin"));
        QVERIFY(!UserRights::current().Admin);
    }

    // A change of user keeps the company; a change of company keeps the user.
    void narrowerResetsKeepTheOtherPart()
    {
        fillSession(dir);
        // Only the row and the name of the user go; the database object, the financial year, the
        // options and the company record are still as fillSession() left them.
        ResetSession(SessionScope::User);
        QVERIFY(!rstCurrentUser);
        QVERIFY(strCurrentUser.isEmpty());
        QVERIFY(objADO.exists());
        QCOMPARE(datFinYearStart, QDate(2024, 4, 1));
        QVERIFY(blnUseChakka);
        QCOMPARE(CurrentCompany.numCompNo, 1001);

        // The reset above removed the user, so a new login is needed before the company reset can
        // show that it keeps one.
        logIn(dir, QStringLiteral("Ram"));
        ResetSession(SessionScope::Company);
        // The user's row was read over the configuration database's connection, not the company's,
        // so it stays readable when objADO is gone.
        QVERIFY(UserHasRight("chkAdmin"));
        QCOMPARE(strCurrentUser, QStringLiteral("Ram"));
        QVERIFY(!objADO.exists());
        QVERIFY(!rstDefs);
        QVERIFY(!datFinYearStart.isValid());
        QVERIFY(!blnUseChakka);
        // The options belong to the company scope: the 3000 loaded from Defs falls back to 0.
        QCOMPARE(intPikroListHeight, qint16(0));
        QCOMPARE(CurrentCompany.numCompNo, CompanyRecord().numCompNo);
        // The application path outlives a change of company, whereas the full reset clears it, as
        // tst_SessionB_StartsClean checks.
        QVERIFY(!strApplicationPath.isEmpty());
    }
};
TEJORA_TEST(tst_SessionScopes)

#include "tst_Session.moc"

// The shared database object against real database files: paths, command routing, parameter
// lists, the financial year, date checks, the change counter and connection failures.

#include "CoreTestBase.h"
#include "core/InstallationSettings.h"
#include "core/mdlMessages.h"
#include "platform/db/QueryCatalog.h"
#include "platform/runtime/VbError.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// Most tests use the shared objADO, which init points at a fresh company database; some make a
// clsADO of their own, to look at an unused instance or to keep a failing open away from the
// shared one. Messages are caught by a ui::TestScript, which must exist before the call that may
// show them.
class tst_clsADO : public QObject {
    Q_OBJECT

    CoreTestState state;

    // Builds one record of a parameter list. The name is only a label in these tests, since the
    // order of the records decides which value goes where.
    static QueryParameter param(const QString& name, int type, const QVariant& value)
    {
        QueryParameter p;
        p.name = name;
        p.type = type;
        p.value = value;
        return p;
    }

private slots:
    void initTestCase()
    {
        // The catalogue is filled through static calls, so the test queries are added once for the
        // whole class. The "-- params:" line lists the parameters in the order in which values are
        // bound to them.
        db::QueryCatalog::addQuery(QStringLiteral("tstCoreTwoParams"),
            QStringLiteral("-- params: numFirst, strSecond\nSELECT :numFirst AS A, :strSecond AS B"));
        db::QueryCatalog::addQuery(QStringLiteral("tstCoreNoParams"), QStringLiteral("SELECT 1 AS A"));
        db::QueryCatalog::addQuery(
            QStringLiteral("tstCoreDateParam"), QStringLiteral("-- params: datDay\nSELECT :datDay AS datDay"));
    }
    void init() { state.start(); }
    void cleanup() { state.finish(); }

    void setPath_data()
    {
        QTest::addColumn<QString>("dbPath");
        QTest::addColumn<QString>("dbName");
        QTest::addColumn<QString>("expectedPath");
        QTest::addColumn<QString>("expectedFull");
        QTest::newRow("separator appended") << "/srv/Data"
                                            << "Data.mdb"
                                            << "/srv/Data/"
                                            << "/srv/Data/Data.mdb";
        QTest::newRow("separator kept") << "/srv/Data/"
                                        << "Config.mdb"
                                        << "/srv/Data/"
                                        << "/srv/Data/Config.mdb";
        // An empty file name falls back to Data.mdb, and a folder name with a dot in it still
        // counts as a folder and gets its separator.
        QTest::newRow("empty name") << "/srv/1000.CMP"
                                    << ""
                                    << "/srv/1000.CMP/"
                                    << "/srv/1000.CMP/Data.mdb";
        QTest::newRow("empty path is the program folder") << ""
                                                          << "LData.mdb"
                                                          << "<home>/"
                                                          << "<home>/LData.mdb";
    }
    void setPath()
    {
        QFETCH(QString, dbPath);
        QFETCH(QString, dbName);
        QFETCH(QString, expectedPath);
        QFETCH(QString, expectedFull);
        const QString home = InstallationSettings::programFolder();
        // The program folder differs from one machine to another, so the rows carry a mark that is
        // replaced here.
        expectedPath.replace(QLatin1String("<home>"), home);
        expectedFull.replace(QLatin1String("<home>"), home);

        clsADO ado;
        ado.DBPath = dbPath;
        ado.DBName = dbName;
        // The full name stays empty until GetDB_Path_Name works it out. That call also writes the
        // completed parts back: "/srv/1000.CMP" with no name leaves "/srv/1000.CMP/" in DBPath and
        // "Data.mdb" in DBName.
        QCOMPARE(ado.DB_Path_Name(), QString());
        QCOMPARE(ado.GetDB_Path_Name(), expectedFull);
        QCOMPARE(ado.DBPath, expectedPath);
        QCOMPARE(ado.DBName, dbName.isEmpty() ? QStringLiteral("Data.mdb") : dbName);
        QCOMPARE(ado.DB_Path_Name(), expectedFull);
    }

    void commandTypes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("recordSetType");
        QTest::addColumn<int>("paramQueryType");
        // The two functions judge the same text differently. GetCommandType gives 1 when "select"
        // stands anywhere in it, in either case, and otherwise 2. ParamQueryCommandType gives 1
        // only when the text begins with it, and otherwise 4.
        QTest::newRow("table") << "Defs" << 2 << 4;
        QTest::newRow("stored query name") << "PatherWiseAvgPathai" << 2 << 4;
        QTest::newRow("select text") << "SELECT * FROM PatherWiseAvgPathai" << 1 << 1;
        QTest::newRow("lower-case select") << "select * from Defs" << 1 << 1;
        // "Select" in the middle of a name is enough for GetCommandType (1) but not for
        // ParamQueryCommandType (4).
        QTest::newRow("select inside") << "Defs_Select_View" << 1 << 4;
        QTest::newRow("shaped command") << "SHAPE {SELECT * FROM InvoiceMaster} APPEND NEW adBSTR X" << 1 << 4;
        // One leading blank means that the text no longer begins with "select", so the second
        // result changes from 1 to 4.
        QTest::newRow("leading blank") << " SELECT 1" << 1 << 4;
    }
    void commandTypes()
    {
        QFETCH(QString, text);
        QFETCH(int, recordSetType);
        QFETCH(int, paramQueryType);
        QCOMPARE(clsADO::GetCommandType(text), recordSetType);
        QCOMPARE(clsADO::ParamQueryCommandType(text), paramQueryType);
    }

    void makeRecordSetOpensTablesAndTexts()
    {
        state.company->setOption(QStringLiteral("A"), QStringLiteral("1"));
        state.company->setOption(QStringLiteral("B"), QStringLiteral("2"));

        auto table = objADO->MakeRecordSet(QStringLiteral("Defs"));
        QVERIFY(table);
        QCOMPARE(table->recordCount(), 2);
        // A recordset opened by table name can be written to and knows its base table.
        QVERIFY(table->isWritable());
        QCOMPARE(table->baseTable(), QStringLiteral("Defs"));

        auto text = objADO->MakeRecordSet(
            QStringLiteral("select strValue from Defs where strOptionName = 'B'"), clsADO::CursorType::ForwardOnly);
        QVERIFY(text);
        // The row count is also right for a forward-only recordset.
        QCOMPARE(text->recordCount(), 1);
        QCOMPARE(text->fieldCount(), 1);
        QCOMPARE(text->field(0).text(), QStringLiteral("2"));
    }

    void connectionIsReusedUntilClosed()
    {
        QVERIFY(objADO->OpenConnection());
        const QString first = objADO->DB_Path_Name();
        testsupport::CompanyDatabase other;
        objADO->DBPath = other.folder();
        QVERIFY(objADO->OpenConnection());
        // A new DBPath does not move a connection that is already open: OpenConnection keeps the
        // first file until CloseConnection is called.
        QCOMPARE(objADO->CmnConection().dataSource(), first);

        objADO->CloseConnection();
        QCOMPARE(objADO->CmnConection().state(), 0);
        QVERIFY(objADO->OpenConnection());
        QCOMPARE(objADO->CmnConection().dataSource(), other.filePath());
    }

    void parameterListBindsAllButTheSpareRecord()
    {
        // Names are not used for binding: position decides.
        objADO->SetQueryParameters({ param("x", 5, 7.5), param("y", 8, "second"), param("spare", 8, "never") });
        // Three records bind two values. x goes to numFirst and y to strSecond by position, and
        // the last record is left over whatever it holds.
        auto rst = objADO->MakeRstFromParamQry(QStringLiteral("tstCoreTwoParams"));
        QVERIFY(rst);
        QCOMPARE(rst->value(0).toDouble(), 7.5);
        QCOMPARE(rst->value(1).toString(), QStringLiteral("second"));

        // A two-record list binds one parameter only, so a two-parameter query lacks a value.
        objADO->SetQueryParameters({ param("x", 5, 1), param("y", 8, "spare") });
        QVERIFY_THROWS_EXCEPTION(db::DbError, objADO->MakeRstFromParamQry(QStringLiteral("tstCoreTwoParams")));

        // A one-record list binds none.
        objADO->SetQueryParameters({ param("spare", 8, "spare") });
        QVERIFY_THROWS_EXCEPTION(db::DbError, objADO->MakeRstFromParamQry(QStringLiteral("tstCoreDateParam")));
        objADO->SetQueryParameters({ param("spare", 8, "spare") });
        // A query without parameters still wants a list, and one spare record is enough.
        auto none = objADO->MakeRstFromParamQry(QStringLiteral("tstCoreNoParams"));
        QCOMPARE(none->value(0).toInt(), 1);
    }

    void parameterListIsErasedAfterUse()
    {
        // The default record at the end is the spare. The date is given as text and read day
        // first, so "05/01/2021" must arrive as 5 January.
        objADO->SetQueryParameters({ param("datDay", 7, "05/01/2021"), QueryParameter() });
        // The stored query is named inside a select text here, and its parameter must be bound all
        // the same.
        auto rst = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM tstCoreDateParam"));
        QCOMPARE(rst->value(0).toDate(), QDate(2021, 1, 5));

        try {
            // The first query used up the list. Even a query without parameters then fails with
            // vb::Error 9, so SetQueryParameters is needed before each successful call.
            objADO->MakeRstFromParamQry(QStringLiteral("tstCoreNoParams"));
            QFAIL("a second query without its own parameter list ran");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number, 9);
        }
    }

    void parameterListStaysWhenTheOpenFails()
    {
        objADO->SetQueryParameters({ param("a", 5, 3), param("b", 8, "x"), QueryParameter() });
        // Only a successful open erases the list. After this failure the next call still finds 3
        // and "x" and binds them without a new SetQueryParameters.
        QVERIFY_THROWS_EXCEPTION(db::DbError, objADO->MakeRstFromParamQry(QStringLiteral("tstCoreNoSuchQuery")));
        auto rst = objADO->MakeRstFromParamQry(QStringLiteral("tstCoreTwoParams"));
        QCOMPARE(rst->value(1).toString(), QStringLiteral("x"));
    }

    void financialYearNormal()
    {
        // The earlier year is not marked current, so its dates must not be the ones picked up.
        state.company->addFinancialYear(QDate(2023, 4, 1), QDate(2024, 3, 31), false);
        state.company->addFinancialYear(QDate(2024, 4, 1), QDate(2025, 3, 31), true);
        ui::TestScript script;
        objADO->Initialize_fYearVars();
        QCOMPARE(datFinYearStart, QDate(2024, 4, 1));
        QCOMPARE(datFinYearEnd, QDate(2025, 3, 31));
        QVERIFY(script.shown().isEmpty());

        // The year is read again at each call.
        state.company->execute(
            QStringLiteral("UPDATE Ac_FinancialYear SET datEndDate = '2025-06-30' WHERE CurrentYear = 1"));
        objADO->Initialize_fYearVars();
        QCOMPARE(datFinYearEnd, QDate(2025, 6, 30));
        QVERIFY(!ProgramEndRequested());
    }

    // Each date check reads the year from the database: another machine's change of it is the
    // bound of the next check; a year set only in memory gives way to the stored one.
    void dateCheckReadsTheYearEachTime()
    {
        state.company->addFinancialYear(QDate(2024, 4, 1), QDate(2025, 3, 31), true);
        // Changes the stored year directly and leaves datFinYearStart and datFinYearEnd alone, as
        // a change from another machine would.
        const auto moveEnd = [this](const char* end) {
            state.company->execute(
                QStringLiteral("UPDATE Ac_FinancialYear SET datEndDate = ? WHERE CurrentYear = 1"), { end });
        };
        // 15 June 2025 lies between the two end dates used below: outside a year that ends on 31
        // March, inside one that ends on 30 June.
        QLineEdit box(QStringLiteral("15/06/2025"));
        // Checks against the year with alerts off, so a date outside it is reported by the result
        // alone and no message is expected.
        const auto invalid
            = [&box] { return objADO->DateIsInvalid(&box, QStringLiteral("Invalid Date"), true, false); };
        ui::TestScript script;

        QVERIFY(invalid());
        moveEnd("2025-06-30");
        QVERIFY(!invalid());
        QCOMPARE(datFinYearEnd, QDate(2025, 6, 30));
        moveEnd("2025-03-31");
        QVERIFY(invalid());
        QCOMPARE(datFinYearEnd, QDate(2025, 3, 31));

        // A year set in memory only is not what the database holds: the check reads the table.
        SetFinancialYear(QDate(2025, 4, 1), QDate(2026, 3, 31), objADO->GetDB_Path_Name());
        // The year set in memory would take in 15 June 2025; the stored one, ending 31 March 2025,
        // does not, and it decides. The check also puts the stored start back into
        // datFinYearStart.
        QVERIFY(invalid());
        QCOMPARE(datFinYearStart, QDate(2024, 4, 1));

        // A database object pointed elsewhere checks against that database's year.
        testsupport::CompanyDatabase other;
        // This company's year runs from April 2025 to March 2026, so the same date passes once
        // objADO points here.
        other.addFinancialYear(QDate(2025, 4, 1), QDate(2026, 3, 31), true);
        CoreTestState::pointAt(other);
        QVERIFY(!invalid());
        QVERIFY(script.shown().isEmpty());
    }

    void financialYearMissingEndsTheProgram_data()
    {
        QTest::addColumn<bool>("withRow");
        QTest::addColumn<QString>("message");
        QTest::newRow("no rows") << false << "No fincancial year is specified in Ac_FinancialYear table";
        QTest::newRow("no current year") << true << "No Current Year is set in Ac_FinancialYear table";
    }
    void financialYearMissingEndsTheProgram()
    {
        QFETCH(bool, withRow);
        QFETCH(QString, message);
        // With a row that is not marked current the table is not empty, which leads to the second
        // message instead of the first.
        if (withRow)
            state.company->addFinancialYear(QDate(2024, 4, 1), QDate(2025, 3, 31), false);
        ui::TestScript script;
        // Ending the program takes two things: the ProgramEnd exception, which unwinds the caller,
        // and the flag that ProgramEndRequested reports. The user sees exactly one message before
        // that.
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, objADO->Initialize_fYearVars());
        QVERIFY(ProgramEndRequested());
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, message);
        QCOMPARE(script.shown().first().buttons, vbOKOnly);
        // The message is shown without a title of its own, so it carries the default caption.
        QCOMPARE(script.shown().first().title, ui::MsgBox::caption(QString()));
        // No half-read year may be left behind in the globals.
        QVERIFY(!datFinYearStart.isValid());
    }

    void dateIsInvalid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("checkYear");
        QTest::addColumn<bool>("alert");
        QTest::addColumn<bool>("invalid");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("focusBack");
        // An out-of-year message is the caller's text followed by a line with both bounds, day
        // first.
        const QString range = QStringLiteral("Invalid Date\nDate must be between 01/04/2024 and 31/03/2025");
        // Text that is no date brings up the message even with alert off, and the focus stays
        // where it was.
        QTest::newRow("no date, no alert") << "31/02/2024" << false << false << true << "Invalid Date" << false;
        QTest::newRow("no date, year check") << "abc" << true << true << true << "Invalid Date" << false;
        // Both bounds belong to the year: 1 April 2024 and 31 March 2025 are accepted.
        QTest::newRow("first day") << "01/04/2024" << true << true << false << "" << false;
        QTest::newRow("last day") << "31/03/2025" << true << true << false << "" << false;
        QTest::newRow("typed with hyphens") << "15-08-2024" << true << true << false << "" << false;
        QTest::newRow("day after, alert") << "01/04/2025" << true << true << true << range << true;
        // Alert off silences the message for a date outside the year, but the focus still goes
        // back to the date box.
        QTest::newRow("day after, no alert") << "01/04/2025" << true << false << true << "" << true;
        QTest::newRow("day before, alert") << "31/03/2024" << true << true << true << range << true;
        // Without the year check a real date passes however far away it is.
        QTest::newRow("outside, year not checked") << "01/04/2030" << false << true << false << "" << false;
    }
    void dateIsInvalid()
    {
        QFETCH(QString, text);
        QFETCH(bool, checkYear);
        QFETCH(bool, alert);
        QFETCH(bool, invalid);
        QFETCH(QString, message);
        QFETCH(bool, focusBack);
        state.company->addFinancialYear(QDate(2024, 4, 1), QDate(2025, 3, 31), true);

        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        auto* datDate = new QLineEdit(text, &form);
        auto* other = new QLineEdit(&form);
        layout->addWidget(datDate);
        layout->addWidget(other);
        form.show();
        QApplication::setActiveWindow(&form);
        // Focus can be checked only in an active window, so the test waits for the form before it
        // sets any.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Focus starts on the other box, so a move to the date box can be told from no move.
        other->setFocus();
        QCOMPARE(QApplication::focusWidget(), other);

        ui::TestScript script;
        QCOMPARE(objADO->DateIsInvalid(datDate, QStringLiteral("Invalid Date"), checkYear, alert), invalid);
        if (message.isEmpty()) {
            QVERIFY(script.shown().isEmpty());
        } else {
            QCOMPARE(script.shownTexts(), QStringList { message });
            QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
            QCOMPARE(script.shown().first().buttons, vbOKOnly);
        }
        QCOMPARE(QApplication::focusWidget(), focusBack ? static_cast<QWidget*>(datDate) : other);
    }

    void transactionNumberCountsCommits()
    {
        QCOMPARE(objADO->TRANSACTION_NO, 0);
        // This reference is used again after the close and reopen below, so clsADO has to keep the
        // same connection object throughout.
        db::Connection& cnn = objADO->CmnConection();
        QVERIFY(objADO->OpenConnection());

        cnn.beginTrans();
        cnn.execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('K1', 'a')"));
        cnn.commitTrans();
        QCOMPARE(objADO->TRANSACTION_NO, 1);

        cnn.beginTrans();
        cnn.execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('K2', 'b')"));
        // K2 is rolled back, so the number stays at 1.
        cnn.rollbackTrans();
        QCOMPARE(objADO->TRANSACTION_NO, 1);

        // A write outside a transaction is no commit.
        cnn.execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('K3', 'c')"));
        QCOMPARE(objADO->TRANSACTION_NO, 1);

        // After a reopen the instance goes on counting its connection's commits.
        objADO->CloseConnection();
        QVERIFY(objADO->OpenConnection());
        // A commit with no writes in it counts too: the number goes from 1 to 2, carried on over
        // the reopen and not begun again at 0.
        cnn.beginTrans();
        cnn.commitTrans();
        QCOMPARE(objADO->TRANSACTION_NO, 2);

        // Another instance has a counter of its own.
        clsADO settings;
        // Both instances work on the same file, yet a commit made through one leaves the number of
        // the other alone.
        settings.DBPath = state.company->folder();
        QVERIFY(settings.OpenConnection());
        settings.CmnConection().beginTrans();
        settings.CmnConection().commitTrans();
        QCOMPARE(settings.TRANSACTION_NO, 1);
        QCOMPARE(objADO->TRANSACTION_NO, 2);
    }

    void wrongPasswordIsAClearErrorWithoutThePassword()
    {
        // The argument is the key that this database file is created with.
        testsupport::CompanyDatabase locked(QStringLiteral("s3cret-key"));
        clsADO ado;
        ado.DBPath = locked.folder();
        ado.DbPassword = QStringLiteral("wrong-key");
        ui::TestScript script;
        try {
            ado.OpenConnection();
            QFAIL("a wrong password opened the database");
        } catch (const db::DbError& e) {
            QVERIFY(e.message.contains(QStringLiteral("Data.mdb")));
            // ShowErrorMessage is given no error, so it has to be called inside the handler, while
            // the exception is still the current one.
            ShowErrorMessage();
        }
        QCOMPARE(script.shown().size(), 1);
        const QString shown = script.shown().first().text;
        QVERIFY(shown.startsWith(QStringLiteral("Message Code ")));
        QVERIFY(shown.contains(locked.folder()));
        // Neither the right password nor the one that was tried may appear in the text shown,
        // while the folder must.
        QVERIFY(!shown.contains(QStringLiteral("s3cret")));
        QVERIFY(!shown.contains(QStringLiteral("wrong-key")));
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));

        // A failed open must not spoil the instance: with the right password the same object opens
        // the file.
        ado.DbPassword = QStringLiteral("s3cret-key");
        QVERIFY(ado.OpenConnection());
    }

    void missingFileIsNotCreated()
    {
        QTemporaryDir empty;
        clsADO ado;
        ado.DBPath = empty.path();
        try {
            // MakeRecordSet opens the connection by itself, so the missing file shows up here.
            // DBName was not set and falls back to Data.mdb.
            ado.MakeRecordSet(QStringLiteral("Defs"));
            QFAIL("a missing database opened");
        } catch (const db::DbError& e) {
            QVERIFY(e.message.contains(empty.path() + QStringLiteral("/Data.mdb")));
        }
        // SQLite by default creates a file that it cannot find, which would leave an empty
        // database in place of an error.
        QVERIFY(!QFile::exists(empty.path() + QStringLiteral("/Data.mdb")));
        QCOMPARE(ado.CmnConection().state(), 0);
    }
};

TEJORA_TEST(tst_clsADO)
#include "tst_clsADO.moc"

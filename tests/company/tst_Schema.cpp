// The schema the program owns: a template built from it, and older databases brought up to it.
#include "CompanyEnv.h"

#include "app/CompanyOpening.h"
#include "app/Startup.h"
#include "core/SchemaManager.h"
#include "platform/db/DbError.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QFileInfo>

#include <sys/stat.h>

// Drives SchemaManager, and the template, startup and company-opening code that relies on it,
// against real database files in temporary folders. One group of tests builds new databases and
// checks their tables, fixed rows, password and file modes. Another makes a database of an earlier
// shape, upgrades it, and reads back rows, definitions and version stamps. The data-driven tests
// feed pairs of before and after scripts into one shared body. Several tests set program-wide
// state such as strApplicationPath and objADO, so a reset follows each test function.
class tst_Schema : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot after each test function and after each data row, also when a check
    // failed, so the reset does not depend on a test reaching its end.
    void cleanup() { CompanyEnv::reset(); }

    // Covers the four places where a semicolon does not end a statement: a line comment, a quoted
    // string, a block comment and a trigger body.
    void statementsSplitAtTheirEnds()
    {
        const QStringList s = SchemaManager::statements(QStringLiteral(
            "-- a comment; with a semicolon\nCREATE TABLE a (x TEXT DEFAULT 'p;q');\n"
            "/* block; */ CREATE TRIGGER t AFTER INSERT ON a BEGIN UPDATE a SET x = 1; DELETE FROM a; END;\n"
            "INSERT INTO a VALUES ('end');  -- trailing\n"));
        // Three statements are expected, though the text holds more semicolons than that. The
        // comment after the last one must not count as a fourth.
        QCOMPARE(s.size(), 3);
        // The pieces come back without their closing semicolon, while the one inside the quoted
        // default stays.
        QVERIFY(s[0].endsWith(QStringLiteral("DEFAULT 'p;q')")));
        // The trigger ends at its END, not at the semicolon after SET x = 1, which would leave
        // DELETE FROM a as a statement of its own.
        QVERIFY(s[1].endsWith(QStringLiteral("END")));
        QVERIFY(s[2].startsWith(QStringLiteral("INSERT")));
    }

    // The file lists of each kind are found whichever kind is asked for first.
    void filesOfEachKindListedInAnyOrder()
    {
        // The first round asks for the seeds before the schema files; in the second the schema
        // list has already been asked for. An answer that depended on what was asked earlier would
        // differ between the rounds.
        for (int round = 0; round < 2; ++round) {
            const QStringList seeds = SchemaManager::seedFiles();
            const QStringList schema = SchemaManager::schemaFiles();
            QVERIFY(seeds.contains(QStringLiteral(":/accounts/sql/seed/accounts.sql")));
            QVERIFY(schema.contains(QStringLiteral(":/accounts/sql/schema/accounts.sql")));
            QVERIFY(!seeds.contains(QStringLiteral(":/accounts/sql/schema/accounts.sql")));
        }
    }

    void templateHoldsTablesAndFixedRows()
    {
        testsupport::TempProgramFolder home;
        QTemporaryDir data;
        // The folder is passed without a trailing slash here and with one in
        // presentTemplateIsLeftAlone, so both forms have to lead to Data.mdb inside it.
        QVERIFY(RecreateTemplateDatabase(data.path(), QString()));
        const QString path = data.filePath(QStringLiteral("Data.mdb"));
        QVERIFY(QFileInfo::exists(path));
        // The template is built under the .new name and must end up under its final one, with
        // nothing left behind. failedBuildLeavesNoTemplate blocks that same name to make the build
        // fail.
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".new")));
        db::Connection c;
        c.open(path);
        for (const char* t : { "Defs", "Ac_FinancialYear", "Ac_LedgerMaster", "Ac_Entries_Ac", "Ac_VoucherMaster",
                 "KachiDhuhai", "ItemMaster", "ItemMaster_OpnStock", "VehicleMaster", "KachiDhuhaiRates" })
            QVERIFY2(c.tableExists(QString::fromLatin1(t)), t);
        // The 35 groups are the 24 that clsAccounts::GetGroupName gives for 0 to 23 and the 11
        // named in the list further down. A group added to the seed rows changes this count and
        // the one in olderDatabaseIsUpgradedWithItsRows.
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM Ac_SecondaryGroups")).toInt(), 35);
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherTypes")).toInt(), 7);
        // A template carries no ledgers. The reserved ones come in when a company is opened, as
        // the upgrade test below shows.
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster")).toInt(), 0);
        // In LIKE the underscore stands for one character of any kind, so the pattern matches
        // every option name that starts with Last and goes on for at least one more character.
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM Defs WHERE strOptionName LIKE 'Last_%' "
                                         "OR strOptionName = 'mdi_Resv_Acs_Status'"))
                     .toInt(),
            0);
        // Asking for exactly one row catches a group that is missing as well as one seeded twice,
        // which the total alone could hide when both happen together.
        for (int i = 0; i < 24; ++i)
            QVERIFY(c.scalar(QStringLiteral("SELECT count(*) FROM Ac_SecondaryGroups WHERE strSecondaryGroupName = ?"),
                         { clsAccounts::GetGroupName(i) })
                        .toInt()
                == 1);
        // These groups are looked up by their literal names because they lie outside the range the
        // loop above takes from GetGroupName. The name is also passed as the failure message, so a
        // failing run tells which group it was.
        for (const char* g : { "Agent Pathers", "Agent Carriers", "Agent Sales", "Carrier", "Driver", "Employee",
                 "Jalai Personnel", "Muneem", "Nikasi Personnel", "Opening Stock", "Closing Stock" })
            QVERIFY2(c.scalar(QStringLiteral("SELECT count(*) FROM Ac_SecondaryGroups WHERE strSecondaryGroupName = ?"),
                          { QString::fromLatin1(g) })
                         .toInt()
                    == 1,
                g);
        // Every balance-sheet group stands under a heading that exists.
        QCOMPARE(
            c.scalar(QStringLiteral("SELECT count(*) FROM Ac_SecondaryGroups WHERE strShowIn = 'BS' AND "
                                    "strPrimaryGroupName NOT IN (SELECT strPrimaryGroupName FROM Ac_PrimaryGroups)"))
                .toInt(),
            0);
        // A new file must carry the current stamp from the start, or the next opening would treat
        // it as an older database and upgrade it.
        QCOMPARE(SchemaManager::databaseVersion(c), SchemaManager::currentVersion());
    }

    void presentTemplateIsLeftAlone()
    {
        testsupport::TempProgramFolder home;
        QTemporaryDir data;
        const QString path = data.filePath(QStringLiteral("Data.mdb"));
        {
            // The inner scope closes the file, so its four bytes are on disk before the call looks
            // at the folder. They are no database at all: the file's presence alone must be enough
            // to leave it untouched.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("mine");
        }
        // A template already there is an ordinary outcome, reported by a false return and not by
        // an exception.
        QVERIFY(!RecreateTemplateDatabase(data.path() + QLatin1Char('/'), QString()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("mine"));
    }

    void failedBuildLeavesNoTemplate()
    {
        testsupport::TempProgramFolder home;
        QTemporaryDir data;
        // A directory with something in it takes the name of the working file. It can neither be
        // opened as a database nor be removed as a plain file, so the build has to fail.
        QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("Data.mdb.new/blocked"))));
        QVERIFY_THROWS_EXCEPTION(db::DbError, RecreateTemplateDatabase(data.path(), QString()));
        // A half-built file under the final name would be taken for a good template on the next
        // run, because a present one is left alone.
        QVERIFY(!QFileInfo::exists(data.filePath(QStringLiteral("Data.mdb"))));
    }

    void encryptedTemplateNeedsItsPassword()
    {
        testsupport::TempProgramFolder home;
        QTemporaryDir data;
        QVERIFY(RecreateTemplateDatabase(data.path(), QStringLiteral("s3cret")));
        db::Connection c;
        // Both calls stand in the block because SQLite may open a file without reading it, so a
        // missing password can first show at the query. Either of the two may throw.
        QVERIFY_THROWS_EXCEPTION(db::DbError, {
            c.open(data.filePath(QStringLiteral("Data.mdb")));
            c.scalar(QStringLiteral("SELECT count(*) FROM Defs"));
        });
        // Drops whatever the refused attempt left open before a second connection goes to the same
        // file.
        c.close();
        db::Connection k;
        k.open(data.filePath(QStringLiteral("Data.mdb")), QStringLiteral("s3cret"));
        QCOMPARE(k.scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherTypes")).toInt(), 7);
    }

    void olderDatabaseIsUpgradedWithItsRows()
    {
        // A database of an older version: ledgers without most columns, carrying without the
        // before-kat counts, no vehicle or item tables, an index missing, a table of its own.
        testsupport::TempProgramFolder home;
        QTemporaryDir data;
        // The trailing slash matters: the company folder's name is appended directly to this path.
        strApplicationPath = data.path() + QLatin1Char('/');
        RecreateTemplateDatabase(strApplicationPath, QString());
        const QString folder = strApplicationPath + QStringLiteral("1000.CMP/");
        QDir().mkpath(folder);
        {
            // The scope ends the old connection before the opening works on the same file.
            db::Connection old;
            old.create(folder + QStringLiteral("Data.mdb"));
            old.executeScript(QStringLiteral(
                "CREATE TABLE Defs (strOptionName TEXT(250) COLLATE NOCASE NOT NULL PRIMARY KEY, strValue TEXT);"
                "CREATE TABLE Ac_FinancialYear (datStartDate DATE, datEndDate DATE, CurrentYear INTEGER DEFAULT 0);"
                "CREATE TABLE Ac_LedgerMaster (strLedgerName TEXT(255) COLLATE NOCASE NOT NULL PRIMARY KEY, "
                "  strNickName TEXT(50), datDate DATE, strSecondaryGroupName TEXT(50), numOpeningBalance REAL, strDrCr "
                "TEXT(2));"
                "CREATE TABLE KachiDhuhai (numDhuhaiVno INTEGER NOT NULL PRIMARY KEY, datDate DATE, numTotalBriks "
                "REAL, numTotalTiles REAL);"
                "CREATE TABLE OldNotes (strNote TEXT);"
                "INSERT INTO Defs VALUES ('strKachiDhuhaiRepaired', ''), ('MyKey', 'kept');"
                "INSERT INTO Ac_FinancialYear VALUES ('2023-04-01', '2024-03-31', 1);"
                "INSERT INTO Ac_LedgerMaster VALUES ('Ram Lal', 'RL', '2023-04-01', 'Sundry Debtors', 1500.5, 'Dr');"
                "INSERT INTO Ac_LedgerMaster VALUES ('cash', NULL, '2023-04-01', 'Cash in Hand', 20, 'Dr');"
                "INSERT INTO KachiDhuhai VALUES (7, '2023-05-01', 1000, 30);"
                "INSERT INTO OldNotes VALUES ('note');"));
            // The version is kept in SQLite's user_version, which is 0 in a file nobody has
            // stamped. Zero therefore has to count as older than any real version.
            QCOMPARE(SchemaManager::databaseVersion(old), 0);
        }
        // The opening takes no arguments; it finds the company through this shared object, so the
        // folder has to be set first.
        objADO->DBPath = folder;
        ui::TestScript script;
        CompanyOpening opening;
        // Opening does more than upgrade the tables: it also adds the reserved ledgers, which is
        // why the two old ledgers have become 20 rows when they are counted below.
        QVERIFY(opening.OpenNeccessaryAccounts());
        // An upgrade of an older company goes through silently. A newer one does show a message,
        // as newerDatabaseRefused checks.
        QVERIFY(script.shown().isEmpty());

        db::Connection c;
        c.open(folder + QStringLiteral("Data.mdb"));
        QCOMPARE(SchemaManager::databaseVersion(c), SchemaManager::currentVersion());
        QVERIFY(c.columnNames(QStringLiteral("Ac_LedgerMaster")).contains(QStringLiteral("numSalaryPerMonth")));
        QVERIFY(c.columnNames(QStringLiteral("KachiDhuhai")).contains(QStringLiteral("numTotalTilesBeforeKat")));
        // Joining three columns checks them in one go: 1500.5, RL and Dr give 1500.5RLDr. A NULL
        // in any of them would make the whole result NULL and fail the comparison.
        QCOMPARE(c.scalar(QStringLiteral("SELECT numOpeningBalance || strNickName || strDrCr FROM Ac_LedgerMaster "
                                         "WHERE strLedgerName = 'Ram Lal'"))
                     .toString(),
            QStringLiteral("1500.5RLDr"));
        // New columns of old rows take their defaults.
        QCOMPARE(c.scalar(QStringLiteral("SELECT numKatPercent FROM Ac_LedgerMaster WHERE strLedgerName = 'Ram Lal'"))
                     .toDouble(),
            0.0);
        // The old "cash" is the reserved Cash (names compare without regard to case): not added again.
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster")).toInt(), 20);
        // The old row had no before-kat counts, so they are filled from its totals, 1000 and 30.
        // The .0 appears because SQLite writes a REAL that way when it is joined into text.
        QCOMPARE(
            c.scalar(QStringLiteral("SELECT numTotalBriksBeforeKat || '/' || numTotalTilesBeforeKat FROM KachiDhuhai"))
                .toString(),
            QStringLiteral("1000.0/30.0"));
        QCOMPARE(c.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'MyKey'")).toString(),
            QStringLiteral("kept"));
        // OldNotes belongs to this database and not to the schema. An upgrade must leave such
        // tables and their rows in place.
        QCOMPARE(c.scalar(QStringLiteral("SELECT strNote FROM OldNotes")).toString(), QStringLiteral("note"));
        // The old database had no such table, so the upgrade has to bring the fixed rows along
        // with it, in the same number as a new template.
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM Ac_SecondaryGroups")).toInt(), 35);
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM VehicleMaster")).toInt(), 1);
        // The index is one the old database lacked although its table and column were there, so it
        // has to be added to an existing table without being doubled.
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'Ac_LedgerMaster_NickName'"))
                     .toInt(),
            1);
        // The added nick-name index holds: a duplicate non-empty nick name is refused, empty ones are not.
        c.execute(
            QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName) VALUES ('A', ''), ('B', '')"));
        QVERIFY_THROWS_EXCEPTION(db::DbError,
            c.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName) VALUES ('C', 'RL')")));
        // A second upgrade has nothing to do.
        QVERIFY(!SchemaManager::upgrade(c));
    }

    void failedUpgradeChangesNothing()
    {
        testsupport::TempProgramFolder home;
        QTemporaryDir data;
        db::Connection old;
        old.create(data.filePath(QStringLiteral("Data.mdb")));
        // A view named like a table of the schema makes the upgrade fail half-way.
        old.executeScript(QStringLiteral("CREATE TABLE Defs (strOptionName TEXT PRIMARY KEY, strValue TEXT);"
                                         "INSERT INTO Defs VALUES ('k', 'v');"
                                         "CREATE VIEW VehicleMaster AS SELECT 1 AS x;"));
        // Tables made and columns added before the failing step have to be undone with it. The
        // checks below look for traces of both.
        QVERIFY_THROWS_EXCEPTION(db::DbError, SchemaManager::upgrade(old));
        QCOMPARE(SchemaManager::databaseVersion(old), 0);
        QVERIFY(!old.tableExists(QStringLiteral("Ac_LedgerMaster")));
        // The old Defs has two columns; a third would mean that an added column outlived the
        // failure.
        QCOMPARE(old.columnNames(QStringLiteral("Defs")).size(), 2);
        QCOMPARE(old.scalar(QStringLiteral("SELECT strValue FROM Defs")).toString(), QStringLiteral("v"));
    }

    // Each kind of change between two versions of a schema, applied to a database the earlier
    // version made, with its rows.
    void changeAppliedWithRowsKept_data()
    {
        // Each row gives the script of the earlier version, the script of the new one, a query
        // with its expected text, and a statement the upgraded database must refuse. The last is
        // empty where the change brings no rule that could be broken.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("refusedAfter");

        // The rates are stored as text on purpose, so that a change of column type shows in the
        // stored values.
        const QString item = QStringLiteral("CREATE TABLE Item (strName TEXT NOT NULL PRIMARY KEY, numRate TEXT);"
                                            "INSERT INTO Item VALUES ('Brick', '4.5'), ('Tile', '12');");
        // One row proves three things: typeof shows that '4.5' became a real number, the
        // lower-case brick finds Brick, and TILE is refused as a second Tile. The last two follow
        // from the NOCASE key.
        QTest::newRow("column type, collation and default")
            << item << "CREATE TABLE Item (strName TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, numRate REAL DEFAULT 0);"
            << "SELECT typeof(numRate) || ':' || numRate FROM Item WHERE strName = 'brick'"
            << "real:4.5"
            << "INSERT INTO Item (strName) VALUES ('TILE')";
        // The old NULL becomes '0'. The refused statement gives NULL outright, and a default does
        // not apply to a value that was given, so NOT NULL has to stop it.
        QTest::newRow("column made required, empty values take its default")
            << item + "INSERT INTO Item VALUES ('Coal', NULL);"
            << "CREATE TABLE Item (strName TEXT NOT NULL PRIMARY KEY, numRate TEXT NOT NULL DEFAULT '0');"
            << "SELECT numRate FROM Item WHERE strName = 'Coal'"
            << "0"
            << "INSERT INTO Item VALUES ('Sand', NULL)";
        QTest::newRow("column added with its default")
            << item << "CREATE TABLE Item (strName TEXT NOT NULL PRIMARY KEY, numRate TEXT, numPer REAL DEFAULT 1000);"
            << "SELECT numPer FROM Item WHERE strName = 'Tile'"
            << "1000" << QString();
        // ALTER TABLE in SQLite cannot add a UNIQUE column, so the table has to be made anew and
        // its rows copied. Both old rows may hold NULL, since UNIQUE does not treat NULLs as
        // equal, but two new rows with 'x' collide.
        QTest::newRow("column added that needs a rebuild")
            << item << "CREATE TABLE Item (strName TEXT NOT NULL PRIMARY KEY, numRate TEXT, strCode TEXT UNIQUE);"
            << "SELECT count(*) FROM Item WHERE strCode IS NULL"
            << "2"
            << "INSERT INTO Item VALUES ('A', '1', 'x'), ('B', '1', 'x')";
        // The key covers item and date together, so both Brick rates survive. Only a second rate
        // for the same item on the same date is refused. Joined in date order, the REAL values 4
        // and 5 read 4.0/5.0.
        QTest::newRow("key") << "CREATE TABLE Rate (strItem TEXT, datFrom TEXT, numRate REAL);"
                                "INSERT INTO Rate VALUES ('Brick', '2024-04-01', 4), ('Brick', '2024-10-01', 5);"
                             << "CREATE TABLE Rate (strItem TEXT NOT NULL, datFrom TEXT NOT NULL, numRate REAL, "
                                "PRIMARY KEY (strItem, datFrom));"
                             << "SELECT group_concat(numRate, '/') FROM (SELECT numRate FROM Rate ORDER BY datFrom)"
                             << "4.0/5.0"
                             << "INSERT INTO Rate VALUES ('Brick', '2024-04-01', 9)";
        // The old lot fits the new reference because Brick exists as an item. Coal does not, and
        // its refusal also shows that foreign keys are being enforced after the rebuild.
        QTest::newRow("reference")
            << "CREATE TABLE Item (strName TEXT NOT NULL PRIMARY KEY); CREATE TABLE Lot (strItem TEXT, numQty REAL);"
               "INSERT INTO Item VALUES ('Brick'); INSERT INTO Lot VALUES ('Brick', 5);"
            << "CREATE TABLE Item (strName TEXT NOT NULL PRIMARY KEY);"
               "CREATE TABLE Lot (strItem TEXT REFERENCES Item (strName) ON DELETE CASCADE, numQty REAL);"
            << "SELECT numQty FROM Lot"
            << "5"
            << "INSERT INTO Lot VALUES ('Coal', 1)";
        // The index keeps its name and changes only its definition, so comparing names would miss
        // it. Both rows hold an empty nick name; the WHERE part keeps them out of the unique
        // index, which could not be built over them otherwise.
        QTest::newRow("index body")
            << item
                + "ALTER TABLE Item ADD COLUMN strNick TEXT; UPDATE Item SET strNick = '';"
                  "CREATE INDEX Item_Nick ON Item (strNick);"
            << "CREATE TABLE Item (strName TEXT NOT NULL PRIMARY KEY, numRate TEXT, strNick TEXT);"
               "CREATE UNIQUE INDEX Item_Nick ON Item (strNick) WHERE strNick <> '';"
            << "SELECT count(*) FROM Item WHERE strNick = ''"
            << "2"
            << "INSERT INTO Item VALUES ('A', '1', 'n'), ('B', '1', 'n')";
        // The old view would show only Tile, at 12. With the limit lowered to 4, Brick at 4.5
        // comes in too and the count is 2.
        QTest::newRow("view body") << item
                + "CREATE VIEW Dear AS SELECT strName FROM Item WHERE CAST(numRate AS REAL) > 10;"
                                   << "CREATE TABLE Item (strName TEXT NOT NULL PRIMARY KEY, numRate TEXT);"
                                      "CREATE VIEW Dear AS SELECT strName FROM Item WHERE CAST(numRate AS REAL) > 4;"
                                   << "SELECT count(*) FROM Dear"
                                   << "2" << QString();
        // The view's own text is the same on both sides; only the table beneath it changes. It has
        // to exist after the rebuild and read from the new table.
        QTest::newRow("view over a rebuilt table")
            << item + "CREATE VIEW Dear AS SELECT strName FROM Item WHERE CAST(numRate AS REAL) > 10;"
            << "CREATE TABLE Item (strName TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, numRate REAL);"
               "CREATE VIEW Dear AS SELECT strName FROM Item WHERE CAST(numRate AS REAL) > 10;"
            << "SELECT strName FROM Dear"
            << "Tile" << QString();
        // The query is two statements: the insert fires the trigger and the select reads what it
        // logged. A trigger left as it was would log old in place of Coal.
        QTest::newRow("trigger body")
            << item
                + "CREATE TABLE Log (strWhat TEXT);"
                  "CREATE TRIGGER Item_Log AFTER INSERT ON Item BEGIN INSERT INTO Log VALUES ('old'); END;"
            << "CREATE TABLE Item (strName TEXT NOT NULL PRIMARY KEY, numRate TEXT); CREATE TABLE Log (strWhat TEXT);"
               "CREATE TRIGGER Item_Log AFTER INSERT ON Item BEGIN INSERT INTO Log VALUES (NEW.strName); END;"
            << "INSERT INTO Item VALUES ('Coal', '1'); SELECT group_concat(strWhat) FROM Log"
            << "Coal" << QString();
        // The changed collation forces a rebuild from a script that knows neither strMine nor
        // Item_Mine. The refused insert needs both: its third value fits only if strMine is there,
        // and its rate '12' clashes with Tile's in the kept unique index.
        QTest::newRow("columns and index of the database's own kept through a rebuild")
            << item
                + "ALTER TABLE Item ADD COLUMN strMine TEXT; UPDATE Item SET strMine = 'kept';"
                  "CREATE UNIQUE INDEX Item_Mine ON Item (numRate);"
            << "CREATE TABLE Item (strName TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, numRate TEXT);"
            << "SELECT group_concat(strMine) FROM Item"
            << "kept,kept"
            << "INSERT INTO Item VALUES ('Other', '12', NULL)";
    }

    void changeAppliedWithRowsKept()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, query);
        QFETCH(QString, expected);
        QFETCH(QString, refusedAfter);
        QTemporaryDir dir;
        db::Connection c;
        c.create(dir.filePath(QStringLiteral("old.mdb")));
        // The number at the end is the mark of a set of files and is read back as application_id:
        // 11 for the earlier set, 12 for the new one.
        SchemaManager::Definition previous { { before }, {}, 11 };
        SchemaManager::createSchema(c, previous);
        // Stamping the file one version lower is what permits reshaping. With an equal version the
        // upgrade only adds, as sameVersionOnlyAdds shows.
        c.execute(QStringLiteral("PRAGMA user_version = %1").arg(SchemaManager::currentVersion() - 1));

        SchemaManager::Definition current { { after }, {}, 12 };
        QVERIFY(SchemaManager::upgrade(c, current));
        QCOMPARE(SchemaManager::databaseVersion(c), SchemaManager::currentVersion());
        QCOMPARE(c.scalar(QStringLiteral("PRAGMA application_id")).toInt(), 12);
        // Enforcement is a setting of the connection, not of the file, and this connection goes on
        // being used. If a rebuild switches it off, it must be on again when the upgrade returns.
        QCOMPARE(c.scalar(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
        // Tables with this prefix are working copies for a rebuild, and none may remain in the
        // finished database.
        QCOMPARE(
            c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name LIKE 'tejora_rebuild_%'")).toInt(),
            0);
        // A query may need statements run before the one that gives the result, as in the trigger
        // row. The last is taken off first, so the loop runs just the ones leading up to it.
        QStringList parts = SchemaManager::statements(query);
        const QString last = parts.takeLast();
        for (const QString& st : parts)
            c.execute(st);
        QCOMPARE(c.scalar(last).toString(), expected);
        if (!refusedAfter.isEmpty())
            QVERIFY_THROWS_EXCEPTION(db::DbError, c.execute(refusedAfter));
        // A second run with the same definition must find nothing to do. If the comparison kept
        // seeing a difference, each opening would rebuild the tables again.
        QVERIFY(!SchemaManager::upgrade(c, current));
    }

    // Same version, other files: what is missing is added, nothing that is there is reshaped.
    void sameVersionOnlyAdds()
    {
        QTemporaryDir dir;
        db::Connection c;
        c.create(dir.filePath(QStringLiteral("shared.mdb")));
        // The version stamp is left as createSchema sets it, unlike in the test above. Only the
        // file mark differs, 11 against 12, which must be enough to start the adding.
        SchemaManager::createSchema(c,
            { { QStringLiteral("CREATE TABLE Item (strName TEXT NOT NULL PRIMARY KEY, "
                               "numRate REAL); CREATE INDEX Item_Rate ON Item (numRate);") },
                {}, 11 });
        c.execute(QStringLiteral("INSERT INTO Item VALUES ('Brick', 4.5)"));
        QVERIFY(SchemaManager::upgrade(c,
            { { QStringLiteral("CREATE TABLE Item (strName TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, numRate TEXT, "
                               "strCode TEXT UNIQUE, numPer REAL DEFAULT 1000);"
                               "CREATE INDEX Item_Rate ON Item (numRate, strName); CREATE TABLE Lot (x TEXT);") },
                {}, 12 }));
        QVERIFY(c.tableExists(QStringLiteral("Lot")));
        // The new columns come after the old ones, strCode among them, although ALTER TABLE cannot
        // add it with its UNIQUE.
        QCOMPARE(c.columnNames(QStringLiteral("Item")), QStringList({ "strName", "numRate", "strCode", "numPer" }));
        // The index stays on numRate alone although the new script adds strName to it. SQLite
        // stores no text for the indexes it makes itself for keys, so the sql IS NOT NULL
        // condition leaves those out.
        QVERIFY(c.scalar(QStringLiteral("SELECT group_concat(sql, ';') FROM sqlite_master WHERE tbl_name = 'Item' "
                                        "AND type = 'index' AND sql IS NOT NULL"))
                    .toString()
                    .endsWith(QStringLiteral("(numRate)")));
        // Adding a column extends the stored CREATE TABLE text, so only its beginning is compared:
        // no collation on the name and numRate still REAL.
        QVERIFY(c.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Item'"))
                    .toString()
                    .startsWith(QStringLiteral("CREATE TABLE Item (strName TEXT NOT NULL PRIMARY KEY, numRate REAL")));
        QCOMPARE(c.scalar(QStringLiteral("SELECT numPer FROM Item")).toInt(), 1000);
        QCOMPARE(c.scalar(QStringLiteral("PRAGMA application_id")).toInt(), 12);
        QCOMPARE(SchemaManager::databaseVersion(c), SchemaManager::currentVersion());
    }

    void failedRebuildChangesNothing_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // The lot for Coal was allowed while there was no reference. Once the column refers to
        // Item it points at nothing, so the upgrade must fail instead of dropping the row or
        // keeping it broken.
        QTest::newRow("row left pointing at nothing")
            << "CREATE TABLE Item (strName TEXT NOT NULL PRIMARY KEY); CREATE TABLE Lot (strItem TEXT, numQty REAL);"
               "INSERT INTO Item VALUES ('Brick'); INSERT INTO Lot VALUES ('Brick', 5), ('Coal', 2);"
            << "CREATE TABLE Item (strName TEXT NOT NULL PRIMARY KEY);"
               "CREATE TABLE Lot (strItem TEXT REFERENCES Item (strName), numQty REAL);";
        // Coal has no unit and the new column offers no default to put in its place, unlike the
        // row above where '0' steps in. The table Other gives the rollback something new to undo.
        QTest::newRow("empty value in a column made required")
            << "CREATE TABLE Item (strName TEXT NOT NULL PRIMARY KEY, strUnit TEXT);"
               "INSERT INTO Item VALUES ('Brick', 'Nos'), ('Coal', NULL);"
            << "CREATE TABLE Item (strName TEXT NOT NULL PRIMARY KEY, strUnit TEXT NOT NULL);"
               "CREATE TABLE Other (x TEXT);";
    }

    void failedRebuildChangesNothing()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QTemporaryDir dir;
        db::Connection c;
        c.create(dir.filePath(QStringLiteral("old.mdb")));
        c.execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        SchemaManager::createSchema(c, { { before }, {}, 11 });
        // Enforcement is on before the upgrade starts, so the check at the end can tell whether a
        // failed rebuild puts it back.
        c.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        c.execute(QStringLiteral("PRAGMA user_version = %1").arg(SchemaManager::currentVersion() - 1));
        // The stored definitions are kept as a whole, ordered by name, so that one comparison
        // after the failure finds any table, index or view that was added, dropped or altered.
        const auto schemaBefore = c.rows(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, SchemaManager::upgrade(c, { { after }, {}, 12 }));
        QCOMPARE(c.rows(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name")), schemaBefore);
        QCOMPARE(SchemaManager::databaseVersion(c), SchemaManager::currentVersion() - 1);
        // The file mark must stay at 11. If it moved to 12 although the change was undone, the
        // database would claim to match files it was never brought up to.
        QCOMPARE(c.scalar(QStringLiteral("PRAGMA application_id")).toInt(), 11);
        QCOMPARE(c.scalar(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
        // A transaction left open would quietly take in whatever the caller runs next on this
        // connection.
        QVERIFY(!c.inTransaction());
    }

    // A newer program's database is refused as it is, the company opening says why; one stamped
    // before versions were ordered counts as older.
    void newerDatabaseRefused()
    {
        CompanyEnv env;
        env.check.execute(QStringLiteral("PRAGMA user_version = %1").arg(SchemaManager::currentVersion() + 1));
        // The missing table is bait: an upgrade that ran in spite of the newer version would put
        // it back, and the check below would find it.
        env.check.execute(QStringLiteral("DROP TABLE VehicleMaster"));
        ui::TestScript script;
        CompanyOpening opening;
        QVERIFY(!opening.OpenNeccessaryAccounts());
        // The text shown is passed on as the failure message, so a failing run tells what the user
        // would have seen.
        QVERIFY2(script.shownTexts().join(QLatin1Char('|')).contains(QStringLiteral("newer version of Tejora")),
            qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(SchemaManager::databaseVersion(env.check), SchemaManager::currentVersion() + 1);
        QVERIFY(!env.check.tableExists(QStringLiteral("VehicleMaster")));
        // The same newer file is handed to the configuration path, which reports the refusal by an
        // exception, where the company opening returns false and shows a message.
        QVERIFY_THROWS_EXCEPTION(
            db::DbError, Startup::prepareConfigDatabase(env.companyFolder + QStringLiteral("Data.mdb"), QString()));

        // The stamp of the checksum era: an unordered number, no files checksum.
        env.check.execute(QStringLiteral("PRAGMA user_version = 987654321"));
        // Taken as a version, the number above would be far ahead and be refused. With the mark at
        // 0 the database counts as older, so the upgrade runs and the dropped table returns.
        env.check.execute(QStringLiteral("PRAGMA application_id = 0"));
        QVERIFY(SchemaManager::upgrade(env.check));
        QVERIFY(env.check.tableExists(QStringLiteral("VehicleMaster")));
        QCOMPARE(SchemaManager::databaseVersion(env.check), SchemaManager::currentVersion());
    }

    void configAndLocalDatabasesUpgraded()
    {
        testsupport::TempProgramFolder home;
        QTemporaryDir data;
        const QString config = data.filePath(QStringLiteral("Config.mdb"));
        {
            db::Connection old;
            old.create(config);
            old.executeScript(QStringLiteral(
                "CREATE TABLE Users (strUserName TEXT(50) NOT NULL PRIMARY KEY, strPassword TEXT, chkAdmin INTEGER);"
                "INSERT INTO Users VALUES ('Owner', 'x', -1);"
                "CREATE TABLE Defs (strOptionName TEXT(250) NOT NULL PRIMARY KEY, strValue TEXT);"
                "INSERT INTO Defs VALUES ('Mine', 'kept');"));
        }
        Startup::prepareConfigDatabase(config, QString());
        db::Connection c;
        c.open(config);
        // The parts are -1 from the old row, x as the old password, and 0 for chkViewReports, a
        // column the old table lacked. OWNER finds Owner only if the name column now ignores case,
        // which it did not before.
        QCOMPARE(c.scalar(QStringLiteral("SELECT chkAdmin || strPassword || chkViewReports FROM Users "
                                         "WHERE strUserName = 'OWNER'"))
                     .toString(),
            QStringLiteral("-1x0"));
        QCOMPARE(c.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'mine'")).toString(),
            QStringLiteral("kept"));
        QVERIFY(c.tableExists(QStringLiteral("CompanyPasswords")));
        QCOMPARE(SchemaManager::databaseVersion(c), SchemaManager::currentVersion());
        // The same connection object opens the local database next, so it has to let go of this
        // one first.
        c.close();

        const QString local = home.filePath(QStringLiteral("LData.mdb"));
        {
            db::Connection old;
            old.create(local);
            old.executeScript(
                QStringLiteral("CREATE TABLE Defs (strOptionName TEXT NOT NULL PRIMARY KEY, strValue TEXT);"
                               "INSERT INTO Defs VALUES ('Path', '/srv/kiln/');"));
        }
        // Despite its name, the call must keep a file that is already there and bring it up to
        // date: the stored path survives, and PATH in capitals now finds it.
        Startup::createLocalDatabase(local, QString());
        c.open(local);
        QCOMPARE(c.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'PATH'")).toString(),
            QStringLiteral("/srv/kiln/"));
        QCOMPARE(SchemaManager::databaseVersion(c), SchemaManager::currentVersion());
    }

    void newFilesPrivateUnlessTheFolderIsShared_data()
    {
        // The modes are octal. The file takes the read and write bits of its folder without the
        // execute bits: 0700 gives 0600, and 0770 gives 0660.
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("fileMode");
        QTest::newRow("private folder") << 0700 << 0600;
        QTest::newRow("folder shared with the group") << 0770 << 0660;
    }

    void newFilesPrivateUnlessTheFolderIsShared()
    {
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(folder));
        // The mode is set after the folder is made because mkpath leaves it to the process's
        // umask, which would make the starting point vary between machines.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)) == 0);
        const QString path = folder + QStringLiteral("/Config.mdb");
        SchemaManager::createDatabaseFile(path, QString(), SchemaManager::Kind::Config);
        struct stat st { };
        QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
        // The mask drops the file type bits that st_mode also carries and leaves the nine
        // permission bits.
        QCOMPARE(int(st.st_mode & 0777), fileMode);
    }

    void voucherLinesFollowTheirHeader()
    {
        CompanyEnv env;
        // Both ledgers have to exist before the entries, which name them on the debit and the
        // credit side.
        env.exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName) VALUES ('A'), ('B')"));
        env.exec(QStringLiteral(
            "INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID) VALUES (5, 1, 'Journal')"));
        env.exec(QStringLiteral(
            "INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, strCrSideLgrID, numCrAmount) "
            "VALUES (5, 'A', 10, 'B', 10), (5, 'B', 1, 'A', 1)"));
        // Changing the header's number from 5 to 9 has to carry both of its lines along. The count
        // of 2 below shows that neither was left under the old number.
        env.exec(QStringLiteral("UPDATE Ac_VoucherMaster SET numVoucherID = 9 WHERE numVoucherID = 5"));
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_Entries_Ac WHERE numVoucherID = 9")).toInt(), 2);
        // A ledger in use cannot be deleted.
        QVERIFY_THROWS_EXCEPTION(
            db::DbError, env.exec(QStringLiteral("DELETE FROM Ac_LedgerMaster WHERE strLedgerName = 'A'")));
        // Deleting the header takes its lines with it. This comes after the ledger check, which
        // needs the lines still there to keep ledger A in use.
        env.exec(QStringLiteral("DELETE FROM Ac_VoucherMaster WHERE numVoucherID = 9"));
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_Entries_Ac")).toInt(), 0);
    }
};

// The class with Q_OBJECT is declared in a source file and not in a header, so the code moc
// generates for it has to be included here, after the class.
TEJORA_TEST(tst_Schema)
#include "tst_Schema.moc"

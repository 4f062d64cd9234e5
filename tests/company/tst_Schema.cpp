// The schema the program owns: a template built from it, and older databases brought up to it.
#include "CompanyEnv.h"

#include "app/CompanyOpening.h"
#include "core/SchemaManager.h"
#include "platform/db/DbError.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QFileInfo>

class tst_Schema : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { CompanyEnv::reset(); }

    void statementsSplitAtTheirEnds()
    {
        const QStringList s = SchemaManager::statements(QStringLiteral(
            "-- a comment; with a semicolon\nCREATE TABLE a (x TEXT DEFAULT 'p;q');\n"
            "/* block; */ CREATE TRIGGER t AFTER INSERT ON a BEGIN UPDATE a SET x = 1; DELETE FROM a; END;\n"
            "INSERT INTO a VALUES ('end');  -- trailing\n"));
        QCOMPARE(s.size(), 3);
        QVERIFY(s[0].endsWith(QStringLiteral("DEFAULT 'p;q')")));
        QVERIFY(s[1].endsWith(QStringLiteral("END")));
        QVERIFY(s[2].startsWith(QStringLiteral("INSERT")));
    }

    // The file lists of each kind are found whichever kind is asked for first.
    void filesOfEachKindListedInAnyOrder()
    {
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
        QVERIFY(RecreateTemplateDatabase(data.path(), QString()));
        const QString path = data.filePath(QStringLiteral("Data.mdb"));
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".new")));
        db::Connection c;
        c.open(path);
        for (const char* t : { "Defs", "Ac_FinancialYear", "Ac_LedgerMaster", "Ac_Entries_Ac", "Ac_VoucherMaster",
                 "KachiDhuhai", "ItemMaster", "ItemMaster_OpnStock", "VehicleMaster", "KachiDhuhaiRates" })
            QVERIFY2(c.tableExists(QString::fromLatin1(t)), t);
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM Ac_SecondaryGroups")).toInt(), 35);
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherTypes")).toInt(), 7);
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster")).toInt(), 0);
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM Defs WHERE strOptionName LIKE 'Last_%' "
                                         "OR strOptionName = 'mdi_Resv_Acs_Status'"))
                     .toInt(),
            0);
        for (int i = 0; i < 24; ++i)
            QVERIFY(c.scalar(QStringLiteral("SELECT count(*) FROM Ac_SecondaryGroups WHERE strSecondaryGroupName = ?"),
                         { clsAccounts::GetGroupName(i) })
                        .toInt()
                == 1);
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
        QCOMPARE(SchemaManager::databaseVersion(c), SchemaManager::currentVersion());
    }

    void presentTemplateIsLeftAlone()
    {
        testsupport::TempProgramFolder home;
        QTemporaryDir data;
        const QString path = data.filePath(QStringLiteral("Data.mdb"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("mine");
        }
        QVERIFY(!RecreateTemplateDatabase(data.path() + QLatin1Char('/'), QString()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("mine"));
    }

    void failedBuildLeavesNoTemplate()
    {
        testsupport::TempProgramFolder home;
        QTemporaryDir data;
        QVERIFY(QDir().mkpath(data.filePath(QStringLiteral("Data.mdb.new/blocked"))));
        QVERIFY_THROWS_EXCEPTION(db::DbError, RecreateTemplateDatabase(data.path(), QString()));
        QVERIFY(!QFileInfo::exists(data.filePath(QStringLiteral("Data.mdb"))));
    }

    void encryptedTemplateNeedsItsPassword()
    {
        testsupport::TempProgramFolder home;
        QTemporaryDir data;
        QVERIFY(RecreateTemplateDatabase(data.path(), QStringLiteral("s3cret")));
        db::Connection c;
        QVERIFY_THROWS_EXCEPTION(db::DbError, {
            c.open(data.filePath(QStringLiteral("Data.mdb")));
            c.scalar(QStringLiteral("SELECT count(*) FROM Defs"));
        });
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
        strApplicationPath = data.path() + QLatin1Char('/');
        RecreateTemplateDatabase(strApplicationPath, QString());
        const QString folder = strApplicationPath + QStringLiteral("1000.CMP/");
        QDir().mkpath(folder);
        {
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
            QCOMPARE(SchemaManager::databaseVersion(old), 0);
        }
        objADO->DBPath = folder;
        ui::TestScript script;
        CompanyOpening opening;
        QVERIFY(opening.OpenNeccessaryAccounts());
        QVERIFY(script.shown().isEmpty());

        db::Connection c;
        c.open(folder + QStringLiteral("Data.mdb"));
        QCOMPARE(SchemaManager::databaseVersion(c), SchemaManager::currentVersion());
        QVERIFY(c.columnNames(QStringLiteral("Ac_LedgerMaster")).contains(QStringLiteral("numSalaryPerMonth")));
        QVERIFY(c.columnNames(QStringLiteral("KachiDhuhai")).contains(QStringLiteral("numTotalTilesBeforeKat")));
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
        QCOMPARE(
            c.scalar(QStringLiteral("SELECT numTotalBriksBeforeKat || '/' || numTotalTilesBeforeKat FROM KachiDhuhai"))
                .toString(),
            QStringLiteral("1000.0/30.0"));
        QCOMPARE(c.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'MyKey'")).toString(),
            QStringLiteral("kept"));
        QCOMPARE(c.scalar(QStringLiteral("SELECT strNote FROM OldNotes")).toString(), QStringLiteral("note"));
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM Ac_SecondaryGroups")).toInt(), 35);
        QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM VehicleMaster")).toInt(), 1);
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
        QVERIFY_THROWS_EXCEPTION(db::DbError, SchemaManager::upgrade(old));
        QCOMPARE(SchemaManager::databaseVersion(old), 0);
        QVERIFY(!old.tableExists(QStringLiteral("Ac_LedgerMaster")));
        QCOMPARE(old.columnNames(QStringLiteral("Defs")).size(), 2);
        QCOMPARE(old.scalar(QStringLiteral("SELECT strValue FROM Defs")).toString(), QStringLiteral("v"));
    }

    void voucherLinesFollowTheirHeader()
    {
        CompanyEnv env;
        env.exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName) VALUES ('A'), ('B')"));
        env.exec(QStringLiteral(
            "INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID) VALUES (5, 1, 'Journal')"));
        env.exec(QStringLiteral(
            "INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, strCrSideLgrID, numCrAmount) "
            "VALUES (5, 'A', 10, 'B', 10), (5, 'B', 1, 'A', 1)"));
        env.exec(QStringLiteral("UPDATE Ac_VoucherMaster SET numVoucherID = 9 WHERE numVoucherID = 5"));
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_Entries_Ac WHERE numVoucherID = 9")).toInt(), 2);
        // A ledger in use cannot be deleted.
        QVERIFY_THROWS_EXCEPTION(
            db::DbError, env.exec(QStringLiteral("DELETE FROM Ac_LedgerMaster WHERE strLedgerName = 'A'")));
        env.exec(QStringLiteral("DELETE FROM Ac_VoucherMaster WHERE numVoucherID = 9"));
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_Entries_Ac")).toInt(), 0);
    }
};

TEJORA_TEST(tst_Schema)
#include "tst_Schema.moc"

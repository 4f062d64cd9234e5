// Opening a company: reserved ledgers, vehicle and items, settings written, failures shown.
#include "CompanyEnv.h"

#include "accounts/clsAccounts.h"
#include "accounts/mdlAccount.h"
#include "app/BackupRestore.h"
#include "app/CompanyOpening.h"
#include "app/frmBackupAndRestore.h"
#include "core/InstallationSettings.h"
#include "core/frmPBar.h"
#include "core/mdlMessages.h"
#include "platform/db/DbError.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/BufferCheck.h"
#include "tests/support/DiskSync.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>

class tst_CompanyOpening : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        CompanyEnv::reset();
        ClearProgramEndRequest();
        qunsetenv(InstallationSettings::DatabasePasswordVariable);
    }

    void newCompanyGetsReservedLedgers()
    {
        CompanyEnv env;
        ui::TestScript script;
        CompanyOpening opening;
        QVERIFY(opening.OpenNeccessaryAccounts());
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(opening.strResvAcsStatus, QStringLiteral("Yes"));
        QCOMPARE(env.option(QStringLiteral("mdi_Resv_Acs_Status")), QStringLiteral("Yes"));

        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster")).toInt(), 19);
        for (const auto& l : CompanyOpening::reservedLedgers()) {
            const auto rows = env.check.rows(
                QStringLiteral("SELECT strSecondaryGroupName, chkAutoOpened, datDate, "
                               "numOpeningBalance, strDrCr FROM Ac_LedgerMaster WHERE strLedgerName = ?"),
                { l.name });
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows[0][0].toString(), clsAccounts::GetGroupName(l.groupIndex));
            QCOMPARE(rows[0][1].toInt(), -1);
            QCOMPARE(rows[0][2].toString(), QStringLiteral("2024-04-01"));
            QCOMPARE(rows[0][3].toDouble(), 0.0);
            QCOMPARE(rows[0][4].toString(), QStringLiteral("Dr"));
        }
        QCOMPARE(
            env.scalar(QStringLiteral("SELECT strSecondaryGroupName FROM Ac_LedgerMaster WHERE strLedgerName = 'Cash'"))
                .toString(),
            QStringLiteral("Cash in Hand"));
        QCOMPARE(env.scalar(QStringLiteral(
                                "SELECT strSecondaryGroupName FROM Ac_LedgerMaster WHERE strLedgerName = 'Pamayash'"))
                     .toString(),
            QStringLiteral("Pather"));
        // Every ledger has its link row, the reserved ones included.
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster_Link")).toInt(), 19);
        QCOMPARE(env.scalar(QStringLiteral("SELECT strType FROM VehicleMaster WHERE strVehicleNo = 'Self'")).toString(),
            QStringLiteral("Other"));
        QCOMPARE(
            env.scalar(QStringLiteral("SELECT strUOM FROM ItemMaster WHERE strItemNameOther = 'Deisel'")).toString(),
            QStringLiteral("Ltr"));
        QCOMPARE(
            env.scalar(QStringLiteral("SELECT strUOM || chkReserve FROM ItemMaster WHERE strItemNameOther = 'Coal'"))
                .toString(),
            QStringLiteral("Ton-1"));
        QCOMPARE(env.option(QStringLiteral("strKachiDhuhaiRepaired")), QStringLiteral("Yes"));
        QCOMPARE(datFinYearStart, QDate(2024, 4, 1));
        // The buffers are built, and the progress window is gone.
        QVERIFY(rstBFR_TB && rstBFR_VM && rstBFR_Entries);
        QVERIFY(!frmPBar_isLoaded());
        // The ledgers opened after the buffer was built are in it, as a fresh build has them.
        QCOMPARE(testsupport::bufferMismatch(), QString());
        QVERIFY(rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), QStringLiteral("Cash")));
        QCOMPARE(rstBFR_TB->value(QStringLiteral("NewCbal")).toString(), QStringLiteral("0.00 Dr"));
    }

    void secondOpeningChangesNothing()
    {
        CompanyEnv env;
        ui::TestScript script;
        env.exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) VALUES ('Party "
                                "One', 'Sundry Debtors')"));
        CompanyOpening opening;
        QVERIFY(opening.OpenNeccessaryAccounts());
        const QStringList tables = { QStringLiteral("Ac_LedgerMaster"), QStringLiteral("Ac_LedgerMaster_Link"),
            QStringLiteral("VehicleMaster"), QStringLiteral("ItemMaster"), QStringLiteral("Defs") };
        QStringList before;
        for (const auto& t : tables)
            before << env.dump(t);
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster_Link")).toInt(), 20);

        CompanyOpening second;
        QVERIFY(second.OpenNeccessaryAccounts());
        QStringList after;
        for (const auto& t : tables)
            after << env.dump(t);
        QCOMPARE(after, before);
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(env.option(QStringLiteral("mdi_Resv_Acs_Status")), QStringLiteral("Yes"));
    }

    void secondOpeningRaisesStatusZero()
    {
        CompanyEnv env;
        ui::TestScript script;
        CompanyOpening opening;
        QVERIFY(opening.OpenNeccessaryAccounts());
        // The ledgers are there: an engine opening them again writes nothing and reports 0.
        clsAccounts engine;
        QSignalSpy spy(&engine, &clsAccounts::AccountOpened);
        LedgerRecord rec;
        rec.datDate = datFinYearStart;
        for (const auto& l : CompanyOpening::reservedLedgers()) {
            rec.strLedgerName = l.name;
            rec.numGroupIndex = l.groupIndex;
            engine.OpenAccount(rec);
        }
        QCOMPARE(spy.count(), 19);
        for (const auto& args : spy)
            QCOMPARE(args.at(0).toInt(), 0);
        QVERIFY(opening.OpenNeccessaryAccounts());
        QVERIFY(script.shown().isEmpty());
    }

    void pathaiLinkMethod_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absent") << QVariant() << "0";
        QTest::newRow("empty") << QVariant(QString()) << "0";
        QTest::newRow("no number") << QVariant(QStringLiteral("abc")) << "0";
        QTest::newRow("zero") << QVariant(QStringLiteral("0")) << "0";
        QTest::newRow("one") << QVariant(QStringLiteral("1")) << "1";
        QTest::newRow("two") << QVariant(QStringLiteral("2")) << "2";
    }
    void pathaiLinkMethod()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, expected);
        CompanyEnv env;
        ui::TestScript script;
        env.exec(QStringLiteral("DELETE FROM Defs WHERE strOptionName = 'PATHAI_LINK_METHOD'"));
        if (stored.isValid())
            env.exec(QStringLiteral("INSERT INTO Defs VALUES ('PATHAI_LINK_METHOD', ?)"),
                { stored.toString().isNull() ? QVariant(QString(QLatin1String(""))) : stored });
        CompanyOpening opening;
        QVERIFY(opening.OpenNeccessaryAccounts());
        QCOMPARE(env.option(QStringLiteral("PATHAI_LINK_METHOD")), expected);
    }

    void selfVehicleTypeReset_deiselKeepsUnit()
    {
        CompanyEnv env;
        ui::TestScript script;
        CompanyOpening opening;
        QVERIFY(opening.OpenNeccessaryAccounts());
        env.exec(QStringLiteral(
            "UPDATE VehicleMaster SET strType = 'Truck', strRemarks = 'own' WHERE strVehicleNo = 'Self'"));
        env.exec(QStringLiteral("UPDATE ItemMaster SET strUOM = 'Kg' WHERE strItemNameOther = 'Deisel'"));
        env.exec(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strType) VALUES ('HR 01 1234', 'Tractor')"));
        QVERIFY(opening.OpenNeccessaryAccounts());
        QCOMPARE(
            env.scalar(QStringLiteral("SELECT strType || strRemarks FROM VehicleMaster WHERE strVehicleNo = 'Self'"))
                .toString(),
            QStringLiteral("Otherown"));
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM VehicleMaster")).toInt(), 2);
        QCOMPARE(
            env.scalar(QStringLiteral("SELECT strUOM FROM ItemMaster WHERE strItemNameOther = 'Deisel'")).toString(),
            QStringLiteral("Kg"));
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM ItemMaster")).toInt(), 2);
    }

    void kachiDhuhaiRepairedOnce()
    {
        CompanyEnv env;
        ui::TestScript script;
        env.exec(QStringLiteral("DELETE FROM Defs WHERE strOptionName = 'strKachiDhuhaiRepaired'"));
        env.exec(QStringLiteral(
            "INSERT INTO KachiDhuhai (numDhuhaiVno, numTotalBriks, numTotalTiles, numTotalBriksBeforeKat) "
            "VALUES (1, 900, 40, NULL), (2, 500, 0, 520)"));
        CompanyOpening opening;
        QVERIFY(opening.OpenNeccessaryAccounts());
        QCOMPARE(env.dump(QStringLiteral(
                     "(SELECT numDhuhaiVno, numTotalBriksBeforeKat, numTotalTilesBeforeKat FROM KachiDhuhai)")),
            QStringLiteral("1|900|40\n2|520|0"));
        // Rows left empty after the repair stay so: it runs once.
        env.exec(QStringLiteral("INSERT INTO KachiDhuhai (numDhuhaiVno, numTotalBriks) VALUES (3, 100)"));
        QVERIFY(opening.OpenNeccessaryAccounts());
        QVERIFY(env.scalar(QStringLiteral("SELECT numTotalBriksBeforeKat FROM KachiDhuhai WHERE numDhuhaiVno = 3"))
                    .isNull());
    }

    void hooks_data()
    {
        QTest::addColumn<QString>("useChakka");
        QTest::addColumn<int>("wallPaper"); // 0 blank, 1 missing file, 2 existing file
        QTest::addColumn<bool>("chakkaShown");
        QTest::addColumn<bool>("resized");
        QTest::newRow("no chakka, blank wallpaper") << "0" << 0 << false << false;
        QTest::newRow("chakka, missing wallpaper") << "1" << 1 << true << false;
        QTest::newRow("chakka, wallpaper") << "1" << 2 << true << true;
    }
    void hooks()
    {
        QFETCH(QString, useChakka);
        QFETCH(int, wallPaper);
        QFETCH(bool, chakkaShown);
        QFETCH(bool, resized);
        CompanyEnv env;
        ui::TestScript script;
        env.exec(QStringLiteral("INSERT OR REPLACE INTO Defs VALUES ('chkUseChakka', ?)"), { useChakka });
        QString path;
        if (wallPaper == 1)
            path = env.data.filePath(QStringLiteral("missing.bmp"));
        if (wallPaper == 2) {
            path = env.data.filePath(QStringLiteral("wall.bmp"));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        CompanyOpening opening;
        int chakkaCalls = 0;
        bool shown = !chakkaShown;
        int resizes = 0;
        CompanyOpening::Hooks hooks;
        hooks.setChakkaMenusVisible = [&](bool v) {
            ++chakkaCalls;
            shown = v;
        };
        hooks.MDIForm_Resize = [&] { ++resizes; };
        opening.setHooks(hooks);
        QVERIFY(opening.OpenNeccessaryAccounts(QStringLiteral("  ") + path + QStringLiteral(" ")));
        QCOMPARE(chakkaCalls, 1);
        QCOMPARE(shown, chakkaShown);
        QCOMPARE(resizes, resized ? 1 : 0);
    }

    void failingLedgerShowsItsMessage()
    {
        CompanyEnv env;
        ui::TestScript script;
        env.exec(
            QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Ac_LedgerMaster WHEN NEW.strLedgerName = 'Pamayash' "
                           "BEGIN SELECT RAISE(ABORT, 'refused here'); END"));
        // The message of the last ledger comes while its progress window stands at 18 of 25.
        QString progress;
        script.setBoxResponder([&progress](const ui::TestScript::Box&) {
            if (frmPBar::isLoaded()) {
                const frmPBar* pb = frmPBar::instance();
                progress = QStringLiteral("%1|%2 of %3")
                               .arg(pb->lblProgress->text())
                               .arg(pb->pBar->value())
                               .arg(pb->pBar->maximum());
            }
            return 0;
        });
        CompanyOpening opening;
        QVERIFY(opening.OpenNeccessaryAccounts());
        QCOMPARE(progress, QStringLiteral("Opening Neccassary Account...|18 of 25"));
        QCOMPARE(testsupport::bufferMismatch(), QString());
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().at(0).title, QStringLiteral("Error!"));
        QVERIFY(script.shown().at(0).text.startsWith(
            QStringLiteral("Pamayash account cannot be opened due to following error:\r")));
        QVERIFY(script.shown().at(0).text.endsWith(QStringLiteral("\rrefused here")));
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster")).toInt(), 18);
        QCOMPARE(env.option(QStringLiteral("mdi_Resv_Acs_Status")), QStringLiteral("No"));
        // The status stays "No" for the rest of the run, even once the ledger opens.
        env.exec(QStringLiteral("DROP TRIGGER refuse"));
        QVERIFY(opening.OpenNeccessaryAccounts());
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster")).toInt(), 19);
        QCOMPARE(env.option(QStringLiteral("mdi_Resv_Acs_Status")), QStringLiteral("No"));
    }

    void failingStepShowsItsMessage_data()
    {
        QTest::addColumn<QString>("breakage");
        QTest::addColumn<QString>("step");
        QTest::newRow("template cannot be built") << "template"
                                                  << "building the template database";
        QTest::newRow("carrying repair fails") << "repair"
                                               << "repairing the carrying entries";
        QTest::newRow("vehicle table refuses") << "vehicle"
                                               << "making sure of the vehicle \"Self\"";
    }
    void failingStepShowsItsMessage()
    {
        QFETCH(QString, breakage);
        QFETCH(QString, step);
        CompanyEnv env;
        ui::TestScript script;
        if (breakage == QLatin1String("template")) {
            QFile::remove(strApplicationPath + QStringLiteral("Data.mdb"));
            QDir().mkpath(strApplicationPath + QStringLiteral("Data.mdb.new/x")); // blocks the build
        } else if (breakage == QLatin1String("repair")) {
            env.exec(QStringLiteral("DELETE FROM Defs WHERE strOptionName = 'strKachiDhuhaiRepaired'"));
            env.exec(QStringLiteral(
                "CREATE TRIGGER refuse BEFORE UPDATE ON KachiDhuhai BEGIN SELECT RAISE(ABORT, 'no'); END"));
            env.exec(QStringLiteral("INSERT INTO KachiDhuhai (numDhuhaiVno, numTotalBriks) VALUES (1, 5)"));
        } else {
            env.exec(QStringLiteral(
                "CREATE TRIGGER refuse BEFORE INSERT ON VehicleMaster BEGIN SELECT RAISE(ABORT, 'no'); END"));
        }
        CompanyOpening opening;
        QVERIFY(!opening.OpenNeccessaryAccounts());
        QCOMPARE(opening.failedStep(), step);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().at(0).title, QStringLiteral("Error!"));
        QVERIFY2(script.shown().at(0).text.startsWith(QStringLiteral("The company could not be opened while ") + step),
            qPrintable(script.shown().at(0).text));
        // Nothing after the failing step ran.
        QVERIFY(!env.hasOption(QStringLiteral("mdi_Resv_Acs_Status")));
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster")).toInt(), 0);
        if (breakage == QLatin1String("template"))
            QVERIFY(!QFile::exists(strApplicationPath + QStringLiteral("Data.mdb")));
        if (breakage == QLatin1String("repair"))
            QVERIFY(!env.hasOption(QStringLiteral("strKachiDhuhaiRepaired")));
    }

    // Damage in a page the opening itself would not read: found before anything is written, the
    // file left as it was, and the restore of a backup offered, which puts the company back.
    void damagedDatabaseIsRefusedUnwritten_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("key");
        QTest::newRow("an index page of the moulding table") << "moulding index" << QString();
        QTest::newRow("a page of the carrying pawa details") << "pawa details" << QString();
        QTest::newRow("a page a third into a keyed file") << "a third" << QStringLiteral("kiln key 7");
        QTest::newRow("a page the opening reads: the settings") << "settings" << QStringLiteral("kiln key 7");
    }
    void damagedDatabaseIsRefusedUnwritten()
    {
        QFETCH(QString, where);
        QFETCH(QString, key);
        CompanyEnv env;
        const QString file = env.companyFolder + QStringLiteral("Data.mdb");
        if (!key.isEmpty()) {
            qputenv(InstallationSettings::DatabasePasswordVariable, key.toUtf8());
            env.check.exportTo(file + QStringLiteral(".keyed"), key);
            env.check.close();
            QVERIFY(QFile::remove(file));
            QVERIFY(QFile::rename(file + QStringLiteral(".keyed"), file));
            env.check.open(file, key);
            objADO->DbPassword = key;
            // Every database of the installation under its key, the template too.
            QVERIFY(QFile::remove(strApplicationPath + QStringLiteral("Data.mdb")));
            RecreateTemplateDatabase(strApplicationPath, key);
        }
        // A season of carrying pawa details, most of the file, and of moulding.
        env.check.beginTrans();
        for (int i = 0; i < 20000; ++i)
            env.exec(QStringLiteral("INSERT INTO KachiDhuhai_PawaDetail (datDate, numSrNo, strGherNo, strPawaName, "
                                    "numQty) VALUES (?, ?, ?, ?, 40)"),
                { QDate(2024, 4, 1).addDays(i / 100), i % 100 + 1, QStringLiteral("Gher %1").arg(i % 12),
                    QStringLiteral("Pawa %1").arg(i % 30) });
        for (int p = 1; p <= 10; ++p)
            env.exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) VALUES (?, "
                                    "'Pather')"),
                { QStringLiteral("Pather %1").arg(p) });
        for (int v = 1; v <= 200; ++v) {
            env.exec(
                QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName) VALUES (?, ?, 'Kiln')"),
                { v, QDate(2024, 4, 1).addDays(v) });
            for (int p = 1; p <= 10; ++p)
                env.exec(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, "
                                        "numTotalBriksMoulded) VALUES (?, ?, ?, 1000)"),
                    { v, p, QStringLiteral("Pather %1").arg(p) });
        }
        env.check.commitTrans();
        const int pageSize = env.scalar(QStringLiteral("PRAGMA page_size")).toInt();
        qint64 page = 0;
        if (where == QLatin1String("moulding index"))
            page = env.scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'PathaiDetails_Pather'"))
                       .toLongLong();
        else if (where == QLatin1String("pawa details"))
            page = env.scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = "
                                             "'KachiDhuhai_PawaDetail'"))
                       .toLongLong();
        else if (where == QLatin1String("settings"))
            page = env.scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'Defs'")).toLongLong();
        else
            page = QFileInfo(file).size() / pageSize / 3 + 1;
        QVERIFY(page > 1);

        // Last evening's backup of the sound data folder.
        QTemporaryDir backups;
        const QString dated = backup::BackupDataFolder(strApplicationPath, backups.filePath(QStringLiteral("~Tejora~")),
            QStringLiteral("~Tejora~"), QDate(2014, 3, 5), key)
                                  .folder;
        env.check.close();
        damagePage(file, page, pageSize);
        const QByteArray damaged = bytesOf(file);

        testsupport::logInWithEveryRight();
        ui::TestScript script;
        script.answer(vbYes);
        CompanyOpening opening;
        QVERIFY(!opening.OpenNeccessaryAccounts());
        QCOMPARE(script.shown().size(), 1);
        const QString said = script.shown().first().text;
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QVERIFY2(said.startsWith(QStringLiteral("The company database ") + QDir::toNativeSeparators(file)
                     + QStringLiteral(" is damaged (")),
            qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("Nothing was written to it.")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("Restore it from a backup")), qPrintable(said));
        QCOMPARE(bytesOf(file), damaged);
        QVERIFY(!QFile::exists(file + QStringLiteral("-journal")));

        // The restore offered (Yes) brings the backup back.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* restore
            = qobject_cast<frmBackupAndRestore*>(ui::FormRegistry::find(QStringLiteral("frmBackupAndRestore")));
        QVERIFY(restore && restore->isVisible());
        QCOMPARE(restore->lstActions->currentText(), QStringLiteral("Restore"));
        restore->txtSaveIn->setText(dated);
        script.answer(vbYes);
        QVERIFY2(restore->RunRestore(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QVERIFY(ProgramEndRequested());
        ClearProgramEndRequest();
        ui::FormRegistry::unload(restore);
        CompanyOpening again;
        QVERIFY(again.OpenNeccessaryAccounts());
        env.check.open(file, key);
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai_PawaDetail")).toInt(), 20000);
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM PathaiDetails")).toInt(), 2000);
        QCOMPARE(env.scalar(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
    }

    // A company folder this user cannot write: the database opens, and the first change says why
    // it cannot be made.
    void unwritableFolderSaysSo()
    {
        CompanyEnv env;
        ui::TestScript script;
        CompanyOpening opening;
        QVERIFY(opening.OpenNeccessaryAccounts());
        std::exception_ptr failure;
        QVERIFY(testsupport::onReadOnlyFolder(env.companyFolder, [&] {
            try {
                objADO->CmnConection().execute(QStringLiteral("UPDATE Defs SET strValue = strValue"));
            } catch (const db::DbError&) {
                failure = std::current_exception();
            }
        }));
        QVERIFY(failure);
        ShowErrorMessage(failure);
        QCOMPARE(script.shown().size(), 1);
        const QString folder = QDir::toNativeSeparators(QDir::cleanPath(env.companyFolder));
        QCOMPARE(script.shown().first().text,
            QStringLiteral("Message Code 14\nThe folder ") + folder
                + QStringLiteral(" cannot be written, so the database ") + folder
                + QStringLiteral("/Data.mdb in it cannot be changed. Ask the administrator for the right to write in "
                                 "that folder."));
        // Written again once the folder may be written.
        objADO->CmnConection().execute(QStringLiteral("UPDATE Defs SET strValue = strValue"));
    }

    void noFinancialYearEndsTheProgram()
    {
        CompanyEnv env(false);
        ui::TestScript script;
        CompanyOpening opening;
        QVERIFY_THROWS_EXCEPTION(ProgramEnd, opening.OpenNeccessaryAccounts());
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(
            script.shown().at(0).text, QStringLiteral("No fincancial year is specified in Ac_FinancialYear table"));
    }

private:
    static bool frmPBar_isLoaded();
};

#include "core/frmPBar.h"
bool tst_CompanyOpening::frmPBar_isLoaded() { return frmPBar::isLoaded(); }

TEJORA_TEST(tst_CompanyOpening)
#include "tst_CompanyOpening.moc"

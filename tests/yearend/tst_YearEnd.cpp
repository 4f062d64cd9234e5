// Closing the financial year into its archive and updating the openings from the previous
// year's archive, through the real main window and the real year dialog, on a keyed company.

#include "app/CommandRegistry.h"
#include "app/FolderLock.h"
#include "app/YearEnd.h"
#include "app/YearWindows.h"
#include "app/frmBackPicture.h"
#include "app/frmSelectYear.h"
#include "app/frmSetFinancialYear.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "core/DatesTable.h"
#include "core/LongOperation.h"
#include "core/frmPBar.h"
#include "platform/db/DbError.h"
#include "platform/db/QueryCatalog.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/accounts/AccountsEnv.h"
#include "tests/company/CutChild.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <sys/stat.h>
#include <thread>

namespace {

// One key serves the company, its archives and the second connections of the tests. keyCompany()
// puts it between single quotes in SQL, so it must not contain one.
const QString kKey = QStringLiteral("installation key");

// Gives an invalid QDate when the box is empty or its text is no date, so a comparison with a real
// date then fails.
QDate boxDate(const Nedo* box)
{
    const auto d = vb::parseDate(box->text());
    return d ? d->date() : QDate();
}

}

// Runs the closing and the opening-balance update mostly through their menu commands, answers
// their boxes from a script, and compares the company and its archive before and after. init()
// makes a new keyed company for each test, while one main window serves the whole run. Tests seed
// a year with seedClosedYear() or makeArchive(), act through runClosing(), the command registry or
// yearend::CloseFinancialYear(), and then read the data through env's own connection and not the
// program's.
class tst_YearEnd : public QObject {
    Q_OBJECT

    std::unique_ptr<AccountsEnv> env;
    // The same window is used by every test, so a test that changes its state has to put it back.
    QPointer<mdiMain> w;
    // The working folder at the start of a test, which cleanup() restores before the test's own
    // folders go.
    QString startFolder;

    QString file() const { return env->companyFolder + QStringLiteral("Data.mdb"); }

    // The company keyed as an installation with a database password keeps it.
    void keyCompany()
    {
        // Both connections are closed first, because the file under them is about to be replaced.
        objADO->CloseConnection();
        env->check.close();
        const QString keyed = file() + QStringLiteral(".keyed");
        {
            db::Connection target;
            target.create(keyed, kKey);
        }
        {
            db::Connection plain;
            plain.open(file());
            // sqlcipher_export copies the schema and the data but not user_version, so the number
            // is read here and written to the keyed copy by hand.
            const int version = plain.scalar(QStringLiteral("PRAGMA user_version")).toInt();
            plain.execute(QStringLiteral("ATTACH DATABASE ? AS keyed KEY '%1'").arg(kKey), { keyed });
            // The export is a function called for its effect, so it runs as a SELECT and its
            // result is dropped.
            plain.scalar(QStringLiteral("SELECT sqlcipher_export('keyed')"));
            plain.execute(QStringLiteral("PRAGMA keyed.user_version = %1").arg(version));
            plain.execute(QStringLiteral("DETACH DATABASE keyed"));
        }
        // QFile::rename does not overwrite an existing file, so the plain one has to go first.
        QVERIFY(QFile::remove(file()));
        QVERIFY(QFile::rename(keyed, file()));
        // The checking connection opens with the key directly; the program's connection takes it
        // from DbPassword when it next opens.
        env->check.open(file(), kKey);
        objADO->DbPassword = kKey;
    }

    // Updates whatever year row there is, without a condition, and refills the days to match, so
    // the company stays consistent. It does not refresh the program's global dates; callers open
    // the company again for that.
    void setYear(const QDate& start, const QDate& end)
    {
        env->exec(QStringLiteral("UPDATE Ac_FinancialYear SET datStartDate = ?, datEndDate = ?"),
            { start.toString(Qt::ISODate), end.toString(Qt::ISODate) });
        // The refill runs in one transaction, so the several hundred days are committed together.
        env->check.beginTrans();
        RefillDatesTable(env->check, start, end);
        env->check.commitTrans();
    }

    // The amount is stored as given and the side stands beside it, so a credit opening is a
    // positive amount with "Cr". Left out, the two give a ledger that opens at zero on the debit
    // side.
    void ledger(
        const QString& name, const QString& group, double opening = 0, const QString& side = QStringLiteral("Dr"))
    {
        env->exec(
            QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, "
                           "strDrCr) VALUES (?, ?, ?, ?)"),
            { name, group, opening, side });
    }

    // Writes the voucher and one entry line with the same amount on both sides, so each voucher
    // balances. The id serves as the voucher number too and must be new for each call.
    void voucher(int id, const QString& date, const QString& dr, const QString& cr, double amount)
    {
        env->exec(QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, "
                                 "datVoucherDate, strSaleTransactionID) VALUES (?, ?, 'Journal', ?, '-1')"),
            { id, id, date });
        env->exec(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, "
                                 "strCrSideLgrID, numCrAmount) VALUES (?, ?, ?, ?, ?)"),
            { id, dr, amount, cr, amount });
    }

    // The amount is the pay of one day: 3000 for a month of 30 days gives the 100 that the tests
    // pass. It is added to Ramu's balance and taken from the salary account.
    void absence(int no, const QString& date, double amount)
    {
        env->exec(QStringLiteral("INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName, numPerMonthSalary, "
                                 "numDaysInMonth, numPerDaySalary, strLeaveType) VALUES (?, ?, 'Ramu', 3000, 30, ?, "
                                 "'Full Day')"),
            { no, date, amount });
    }

    // Posts a month's pay to Ramu: his balance falls by the amount and the salary account rises by
    // it, the reverse of an absence.
    void salary(const QString& first, const QString& last, double amount)
    {
        env->exec(QStringLiteral("INSERT INTO PostSalary (strLedgerName, strMonth, datFirstDate, datLastDate, "
                                 "numAmount) VALUES ('Ramu', 'Month', ?, ?, ?)"),
            { first, last, amount });
    }

    // A table name cannot be bound as a parameter, so it is put into the statement; it has to come
    // from the tests or the program, not from data.
    int count(const QString& table)
    {
        return env->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
    }

    // The closed year 2023-24 of a small kiln: vouchers, a sale bill, absences and salaries, the
    // day-wise carrying and unloading lines, the settings of the year.
    void seedClosedYear()
    {
        // The year is set first, so that every row below falls inside it. The vouchers leave Cash
        // at 1000 + 2500 - 10000 - 750 = -7250, given the opening of 1000 that the environment
        // provides.
        setYear(QDate(2023, 4, 1), QDate(2024, 3, 31));
        ledger(QStringLiteral("Party Cr"), QStringLiteral("Sundry Debtors"));
        ledger(QStringLiteral("Rent"), QStringLiteral("Indirect Expenses"));
        // Its group is not one of the usual expense groups, so this ledger must carry its 750
        // forward while Rent starts the new year at zero.
        ledger(QStringLiteral("Kiln Repairs"), QStringLiteral("Kiln Upkeep"));
        voucher(1, QStringLiteral("2023-05-01"), QStringLiteral("Cash"), QStringLiteral("Party Cr"), 2500);
        voucher(2, QStringLiteral("2023-06-01"), QStringLiteral("Rent"), QStringLiteral("Cash"), 10000);
        voucher(3, QStringLiteral("2023-07-01"), QStringLiteral("Kiln Repairs"), QStringLiteral("Cash"), 750);
        // The name has an apostrophe, doubled here for SQL, so any statement the closing built by
        // pasting names together would fail on it.
        env->exec(QStringLiteral("INSERT INTO InvoiceMaster (numSaleVoucherNo, datDate, strLedgerName, "
                                 "numGrossAmount) VALUES (1, '2023-08-01', 'D''Souza', 5000)"));
        env->exec(QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, numQuantity) "
                                 "VALUES (1, 1, 'Awwal', 1000)"));
        absence(1, QStringLiteral("2024-01-10"), 100);
        salary(QStringLiteral("2024-02-01"), QStringLiteral("2024-02-29"), 3000);
        env->exec(QStringLiteral("INSERT INTO LedgerWiseWorkCredit (datDate, strLedgerName, numAmount) "
                                 "VALUES ('2024-02-10', 'Pather A', 40)"));
        env->exec(QStringLiteral("INSERT INTO HourBaseVehicleDetail (numVoucherNo, datDate, strVehicle, "
                                 "numOldReading, numNewReading) VALUES (1, '2024-03-30', 'Tractor', 100, 108)"));
        env->exec(QStringLiteral("INSERT INTO KachiDhuhai_PawaDetail (datDate, numSrNo, strPawaName, numQty) "
                                 "VALUES ('2024-03-01', 1, 'Big', 10)"));
        env->exec(QStringLiteral("INSERT INTO KachiDhuhai_CarrierDetail (datDate, strCarrierName, numDhuhaiAmt) "
                                 "VALUES ('2024-03-01', 'Pather A', 60)"));
        env->exec(QStringLiteral("INSERT INTO Nikasi_PawaDetail (datDate, numSrNo, strPawaName, numQty) "
                                 "VALUES ('2024-03-02', 1, 'Big', 10)"));
        // Three of these options must go with the closed year. Not_Last_Kept has "Last_" inside
        // the name and not at its start, so it shows that the clearing does not match too widely.
        for (const char* key : { "Last_numVoucherID", "Retail Invoice", "VAT Invoice", "Not_Last_Kept" })
            env->exec(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES (?, '7')"),
                { QString::fromLatin1(key) });
        // Opens the company again so that the window and the global dates take up the seeded year.
        QVERIFY(w->OpenNeccessaryAccounts());
    }

    // The tables a refused or failed closing must leave as they were.
    QString snapshot()
    {
        // Dumps the contents of the tables into one text, so a single comparison covers them all.
        // For the days the row count is enough to show a refill that was not undone, as the years
        // used differ by a day or end elsewhere.
        QStringList out;
        for (const char* table : { "Ac_FinancialYear", "Ac_LedgerMaster", "Ac_VoucherMaster", "Ac_Entries_Ac",
                 "InvoiceMaster", "InvoiceDetails", "KachiDhuhai_PawaDetail", "KachiDhuhai_CarrierDetail",
                 "Nikasi_PawaDetail", "Defs", "Purchase", "ItemMaster", "FinishedItems_O_Bal" })
            out << env->dump(QString::fromLatin1(table));
        out << QString::number(count(QStringLiteral("tblDates")));
        return out.join(QStringLiteral("\n--\n"));
    }

    QStringList yearFolders() const
    {
        // Takes folders whose name begins with 2 and leaves hidden ones out, so unfinished work
        // under a dotted name is looked for by hiddenInCompany() instead.
        return QDir(env->companyFolder).entryList({ QStringLiteral("2*") }, QDir::Dirs | QDir::NoDotAndDotDot);
    }

    // Runs the closing; atDialog sees the year dialog when it comes up (nullptr: OK as proposed).
    bool runClosing(const std::function<void(frmSetFinancialYear*)>& atDialog = {})
    {
        // Watches for the modal dialog: whatever runs before it may let events through.
        bool dialogShown = false;
        // The command does not return while the year dialog is up, so the dialog has to be handled
        // from inside its event loop. A timer does that, looking every 10 milliseconds. atDialog
        // must end by closing the dialog, or the command would not come back.
        QTimer watcher;
        watcher.setInterval(10);
        connect(&watcher, &QTimer::timeout, this, [&] {
            // Another modal window may be in front; the cast gives null for it and the timer tries
            // again.
            auto* d = qobject_cast<frmSetFinancialYear*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || dialogShown)
                return;
            // Set before the handler runs, because typing and clicking there process events and
            // the timer must not enter a second time.
            dialogShown = true;
            watcher.stop();
            if (atDialog)
                atDialog(d);
            else
                QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        watcher.start();
        CommandRegistry::instance().run(QStringLiteral("mnuCloseCurFinYear"));
        // The timer is still running if the closing ended before its dialog. The result tells the
        // caller which of the two happened.
        watcher.stop();
        QCoreApplication::processEvents();
        return dialogShown;
    }

    // Joins amount and side into one signed figure, debit positive: 2500 on "Cr" reads as -2500. A
    // ledger that does not exist gives -1e9, which no expected balance equals, and not a zero that
    // could pass for a real opening.
    double opening(const QString& name)
    {
        const auto rows = env->check.rows(
            QStringLiteral("SELECT numOpeningBalance, strDrCr FROM Ac_LedgerMaster WHERE strLedgerName = ?"), { name });
        if (rows.isEmpty())
            return -1e9;
        const double amount = rows.first().at(0).toDouble();
        return rows.first().at(1).toString() == QLatin1String("Cr") ? -amount : amount;
    }

    // Needed beside opening(), since a zero amount reads the same on either side.
    QString side(const QString& name)
    {
        return env->scalar(QStringLiteral("SELECT strDrCr FROM Ac_LedgerMaster WHERE strLedgerName = ?"), { name })
            .toString();
    }

    // The commands take the menu caption as the sign that an old year is open, so changing the
    // text is enough to make them refuse. The window is shared, so the caller must switch the mode
    // off again before its checks can return early.
    void setPreviousYearMode(bool on)
    {
        w->menuItem(QStringLiteral("mnuVewPreviousYears"))
            ->setText(on ? frmSelectYear::ResumeCaption : frmSelectYear::ViewCaption);
    }

    // The years View Previous Years offers, opened by its command (its window closed again).
    QStringList previousYearsListed()
    {
        // Catches boxes the command raises, so they neither stop the run nor land in the calling
        // test's record.
        ui::TestScript quiet;
        CommandRegistry::instance().run(QStringLiteral("mnuVewPreviousYears"));
        QStringList listed;
        // If the command made no window, for instance because there is no year to offer, the list
        // stays empty.
        if (auto* years = qobject_cast<frmSelectYear*>(ui::FormRegistry::find(QStringLiteral("frmSelectYear")))) {
            for (int i = 0; i < years->listPrevYears->count(); ++i)
                listed << years->listPrevYears->item(i)->text();
            years->close();
        }
        QCoreApplication::processEvents();
        return listed;
    }

    // Every file and folder under folder with its bytes (a database by its file's bytes too).
    static QMap<QString, QByteArray> filesUnder(const QString& folder)
    {
        // Paths relative to the folder are mapped to the contents, so comparing two maps finds a
        // file added, removed or altered. Folders get a fixed mark, which keeps empty ones in the
        // comparison, and a file that cannot be read becomes "?".
        QMap<QString, QByteArray> out;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            out.insert(QDir(folder).relativeFilePath(path),
                QFileInfo(path).isDir() ? QByteArray("folder") : (f.open(QIODevice::ReadOnly) ? f.readAll() : "?"));
        }
        return out;
    }

    // The hidden entries of the company folder but its lock.
    QStringList hiddenInCompany() const
    {
        // Looks for what a closing may leave behind under a dotted name. The lock file is excepted
        // because an open company has one by right.
        QStringList out;
        for (const QString& name : QDir(env->companyFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            if (name.startsWith(QLatin1Char('.')) && name != FolderLock::fileName())
                out << name;
        return out;
    }

private slots:
    // The commands live in a registry shared by the whole run, so one registration serves all
    // tests.
    void initTestCase() { registerYearWindows(); }

    // The order matters: the company is made and keyed before the user logs in, and the main
    // window opens it last, when the salary option that keeps activation from posting is already
    // stored.
    void init()
    {
        // Each test states the stock-head summary it closes with (none unless it adds one).
        db::QueryCatalog::hideQuery(yearend::StockHeadSummary);
        startFolder = QDir::currentPath();
        env = std::make_unique<AccountsEnv>();
        keyCompany();
        // No salary posting at activation: the test's salary rows are the only ones.
        env->exec(
            QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('Post_Salary_Date', '31/12/2099')"));
        testsupport::logInWithEveryRight();
        // One main window for the whole run: closing it asks the program to end, after which no
        // modal dialog would run its loop.
        w = ui::FormRegistry::instance<mdiMain>();
        QVERIFY(w->OpenNeccessaryAccounts());
        w->show();
    }

    // Undoes in reverse what a test may have left. Forms go before the connection, and the
    // connection before env, which takes the company away.
    void cleanup()
    {
        // Removing a query drops the test's own setting, hidden or replaced, so that the program's
        // own summary answers again in the next test.
        db::QueryCatalog::removeQuery(yearend::StockHeadSummary);
        db::QueryCatalog::removeQuery(yearend::FinishedStockSummary);
        blnCloseWithoutAsking = true;
        // The main window is spared, for the reason given in init(); any other form still loaded
        // would keep the old company's data into the next test.
        for (QWidget* f : ui::FormRegistry::loadedForms())
            if (f != w)
                ui::FormRegistry::unload(f);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(startFolder);
        objADO->CloseConnection();
        env.reset();
    }

    void cleanupTestCase() { testsupport::unloadForms(); }

    // A closing balance is signed, debit positive, and becomes an amount without sign plus a side.
    // Rounding to two places comes first: -0.004 rounds to 0 and opens on "Dr", while -1234.5678
    // becomes 1234.57 on "Cr". Choosing the side first would put tiny residues such as -1e-13 on
    // the credit side.
    void openingIsRoundedBeforeItsSide_data()
    {
        QTest::addColumn<double>("closing");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("side");
        QTest::newRow("credit") << -2500.0 << 2500.0 << "Cr";
        QTest::newRow("debit") << 1500.0 << 1500.0 << "Dr";
        QTest::newRow("half paisa credit") << -250.5 << 250.5 << "Cr";
        QTest::newRow("zero") << 0.0 << 0.0 << "Dr";
        QTest::newRow("credit residue") << -1e-13 << 0.0 << "Dr";
        QTest::newRow("below half a paisa") << -0.004 << 0.0 << "Dr";
        QTest::newRow("half a paisa up") << 0.005 << 0.01 << "Dr";
        QTest::newRow("long tail") << -1234.5678 << 1234.57 << "Cr";
    }
    void openingIsRoundedBeforeItsSide()
    {
        QFETCH(double, closing);
        QFETCH(double, amount);
        QFETCH(QString, side);
        const yearend::Opening o = yearend::OpeningOf(closing);
        QCOMPARE(o.amount, amount);
        // A comparison takes -0.0 and 0.0 as equal, so the sign bit is tested on its own.
        QVERIFY(!std::signbit(o.amount));
        QCOMPARE(o.side, side);
    }

    void closingTurnsTheCompanyIntoTheNewYear()
    {
        seedClosedYear();
        // Counted before the closing, because absences and salaries are to stay in the table and
        // merely stop moving the ledgers.
        const int keptAbsences = count(QStringLiteral("MarkAbsent"));
        const int keptSalaries = count(QStringLiteral("PostSalary"));
        ui::TestScript script;
        // The first Yes confirms the closing and the second goes on without the stock-head
        // summary, which init() has hidden.
        script.answer(vbYes).answer(vbYes);
        QDate proposedStart, proposedEnd;
        bool cancelHidden = false;
        // The dates and the hidden Cancel are copied out while the dialog exists and compared
        // afterwards, when it may already be gone.
        QVERIFY(runClosing([&](frmSetFinancialYear* d) {
            proposedStart = boxDate(d->datStartDate);
            proposedEnd = boxDate(d->datEndDate);
            cancelHidden = d->cmdCancel->isHidden();
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        }));
        QCOMPARE(proposedStart, QDate(2024, 4, 1));
        QCOMPARE(proposedEnd, QDate(2025, 3, 31));
        QVERIFY(cancelHidden);
        const QStringList texts = script.shownTexts();
        QCOMPARE(
            texts.first(), QStringLiteral("This action will close current financial year. Do you want to continue?"));
        QVERIFY(texts.at(1).startsWith(QStringLiteral("The stock summaries")));
        QCOMPARE(texts.last(), QStringLiteral("Current Financial year has successfuly been closed."));
        QCOMPARE(script.shown().last().title, QStringLiteral("Information!"));

        // The archive of the closed year, the new year with its days.
        QCOMPARE(yearFolders(), QStringList { QStringLiteral("2023-2024") });
        // The one row is rewritten for the new year; a second row would leave two years in the
        // company.
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_FinancialYear")).toInt(), 1);
        QCOMPARE(
            StoredDate(env->scalar(QStringLiteral("SELECT datStartDate FROM Ac_FinancialYear"))), QDate(2024, 4, 1));
        QCOMPARE(
            StoredDate(env->scalar(QStringLiteral("SELECT datEndDate FROM Ac_FinancialYear"))), QDate(2025, 3, 31));
        QCOMPARE(count(QStringLiteral("tblDates")), 365);
        QCOMPARE(datFinYearStart, QDate(2024, 4, 1));

        // Openings: credits open on the credit side, nominal ledgers at zero, a user group carries.
        QCOMPARE(opening(QStringLiteral("Party Cr")), -2500.0);
        QCOMPARE(opening(QStringLiteral("Rent")), 0.0);
        QCOMPARE(side(QStringLiteral("Rent")), QStringLiteral("Dr"));
        QCOMPARE(opening(QStringLiteral("Kiln Repairs")), 750.0);
        QCOMPARE(opening(QStringLiteral("Cash")), -7250.0);
        QCOMPARE(opening(QStringLiteral("D'Souza")), 5000.0);
        QCOMPARE(opening(QStringLiteral("Ramu")), -2900.0);
        QCOMPARE(opening(QStringLiteral("Salary A/c")), 0.0);
        QCOMPARE(opening(QStringLiteral("Pather B")), -50.0);

        // Nothing of the closed year moves a ledger again.
        const auto early = db::QueryCatalog::expand(
            QStringLiteral("SELECT count(*) FROM Ac_qryMovements WHERE datDate < '2024-04-01'"));
        QCOMPARE(env->scalar(early.sql).toInt(), 0);
        // With no movement in the new year yet, each ledger's computed balance must equal its
        // stored opening. The tolerance of half a paisa allows for openings rounded to two places.
        // A row of the old year that still counted would appear here as a difference.
        const QHash<QString, double> balances = env->balances();
        for (auto it = balances.cbegin(); it != balances.cend(); ++it)
            QVERIFY2(qAbs(it.value() - opening(it.key())) < 0.005, qPrintable(it.key()));
        QCOMPARE(count(QStringLiteral("MarkAbsent")), keptAbsences);
        QCOMPARE(count(QStringLiteral("PostSalary")), keptSalaries);
        QCOMPARE(count(QStringLiteral("LedgerWiseWorkCredit")), 1);
        QCOMPARE(count(QStringLiteral("HourBaseVehicleDetail")), 1);
        for (const QString& table : yearend::EmptiedTables())
            QVERIFY2(count(table) == 0, qPrintable(table));
        // The day-wise carrying and unloading lines stay; the closed year's carrying pay is in the
        // carried openings and moves no ledger again (no movement before the new year above).
        for (const char* table : { "KachiDhuhai_PawaDetail", "KachiDhuhai_CarrierDetail", "Nikasi_PawaDetail" })
            QVERIFY2(count(QString::fromLatin1(table)) == 1, table);
        // The closing has to clear the detail lines along with the vouchers and bills they belong
        // to, so neither table may keep a row.
        for (const char* lines : { "Ac_Entries_Ac", "InvoiceDetails" })
            QVERIFY2(count(QString::fromLatin1(lines)) == 0, lines);
        QCOMPARE(env->option(QStringLiteral("Not_Last_Kept")), QStringLiteral("7"));
        for (const char* key : { "Last_numVoucherID", "Retail Invoice", "VAT Invoice" })
            QVERIFY2(!env->hasOption(QString::fromLatin1(key)), key);

        // The company is open again on its new openings.
        QVERIFY(w->companyOpen());
        QVERIFY(w->backPicture());
        // The picture shows the amount without a sign and the side after it, so Cash at -7250
        // reads "7250.00 Cr".
        QCOMPARE(w->backPicture()->lblCashInHand->text(), QStringLiteral("7250.00 Cr"));

        // A new year's absence and salary move their ledgers once, on top of the openings.
        absence(2, QStringLiteral("2024-05-10"), 100);
        salary(QStringLiteral("2024-05-01"), QStringLiteral("2024-05-31"), 3000);
        const QHash<QString, double> after = env->balances();
        // The old absence and salary are still in their tables. If they counted again, Ramu would
        // stand 2900 lower than the -5800 expected here; the salary account comes to 2900 from the
        // new rows alone.
        QCOMPARE(after.value(QStringLiteral("Ramu")), -2900.0 + 100 - 3000);
        QCOMPARE(after.value(QStringLiteral("Salary A/c")), -100.0 + 3000);
    }

    // Shows that the archive is encrypted like the company and holds the year as it stood before
    // the closing changed anything.
    void archiveIsTheClosedYearKeyed()
    {
        seedClosedYear();
        ui::TestScript script;
        script.answer(vbYes).answer(vbYes);
        QVERIFY(runClosing());
        const QString archive = env->companyFolder + QStringLiteral("2023-2024/Data.mdb");
        QFile head(archive);
        QVERIFY(head.open(QIODevice::ReadOnly));
        // An unencrypted SQLite file begins with these 16 bytes. The length is given because the
        // last of them is a zero byte, at which a plain string would end.
        QVERIFY(head.read(16) != QByteArray("SQLite format 3\0", 16));
        head.close();
        db::Connection bare;
        QVERIFY_THROWS_EXCEPTION(db::DbError, bare.open(archive));
        db::Connection keyed;
        keyed.open(archive, kKey);
        QCOMPARE(keyed.scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster")).toInt(), 3);
        QCOMPARE(keyed.scalar(QStringLiteral("SELECT count(*) FROM InvoiceDetails")).toInt(), 1);
        QCOMPARE(
            StoredDate(keyed.scalar(QStringLiteral("SELECT datStartDate FROM Ac_FinancialYear"))), QDate(2023, 4, 1));
        // The archive keeps the opening with which the closed year began, 0 for Party Cr. The 2500
        // reached during the year becomes an opening in the new year's company and not here.
        QCOMPARE(keyed
                     .scalar(QStringLiteral("SELECT numOpeningBalance FROM Ac_LedgerMaster WHERE strLedgerName = "
                                            "'Party Cr'"))
                     .toDouble(),
            0.0);
        QCOMPARE(
            keyed.scalar(QStringLiteral("SELECT count(*) FROM Defs WHERE strOptionName = 'Last_numVoucherID'")).toInt(),
            1);
    }

    // Ways out before anything changes: the company, its year and its folder stay as they were.
    void closingChangesNothingUntilItRuns_data()
    {
        // Each row gives the answers in the order of the questions, what to prepare, the beginning
        // of the last box expected (empty means it is not compared) and whether the closing gets
        // as far as the year dialog.
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("lastText");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("No to the question") << QList<int> { vbNo } << QString() << QString() << false;
        // A closed year's archive under the name of the year open (its own year is another): the
        // refusal stands. One a closing cut short left is settled instead (tst_ClosingCutShort).
        QTest::newRow("a closed year's archive of that name exists")
            << QList<int> { vbYes } << QStringLiteral("folder")
            << QStringLiteral("Folder 2023-2024 already exists. Delete or move this folder mannualy before closing "
                              "current session.")
            << false;
        QTest::newRow("No to the missing stock openings")
            << QList<int> { vbYes, vbNo } << QString() << QStringLiteral("The stock summaries") << false;
        // Both questions are answered Yes and the dialog is then left with Escape, the latest
        // point tested here at which the user can still turn back.
        QTest::newRow("year dialog left without OK")
            << QList<int> { vbYes, vbYes } << QStringLiteral("escape") << QStringLiteral("The stock summaries") << true;
        QTest::newRow("previous year open")
            << QList<int> {} << QStringLiteral("previous") << QStringLiteral("A previous year is open.") << false;
    }
    void closingChangesNothingUntilItRuns()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QString, setup);
        QFETCH(QString, lastText);
        QFETCH(bool, dialog);
        seedClosedYear();
        if (setup == QLatin1String("folder")) {
            QVERIFY(QDir(env->companyFolder).mkdir(QStringLiteral("2023-2024")));
            db::Connection archive;
            // The archive is made with the company's own password, so the closing can open it and
            // read its year. That year begins in 2022, which marks it as belonging to another
            // closing.
            archive.create(env->companyFolder + QStringLiteral("2023-2024/Data.mdb"), objADO->DbPassword);
            archive.execute(QStringLiteral(
                "CREATE TABLE Ac_FinancialYear (datStartDate TEXT, datEndDate TEXT, CurrentYear INTEGER)"));
            archive.execute(QStringLiteral("INSERT INTO Ac_FinancialYear VALUES ('2022-04-01', '2024-03-31', 1)"));
        }
        if (setup == QLatin1String("previous"))
            setPreviousYearMode(true);
        // Taken after the preparation, so what the test itself set up is not mistaken for a
        // change.
        const QString before = snapshot();
        const QStringList foldersBefore = yearFolders();
        ui::TestScript script;
        for (int a : answers)
            script.answer(a);
        // The handler runs only for the row that reaches the dialog; in the others the command
        // ends earlier and the result is false.
        const bool shown = runClosing([](frmSetFinancialYear* d) { QTest::keyClick(d, Qt::Key_Escape); });
        // Reset before the first check, because a failing check leaves the function and the shared
        // window would stay in the previous-year mode.
        setPreviousYearMode(false);
        QCOMPARE(shown, dialog);
        QVERIFY(!QApplication::activeModalWidget());
        if (!lastText.isEmpty())
            QVERIFY2(script.shownTexts().last().startsWith(lastText), qPrintable(script.shownTexts().last()));
        QCOMPARE(snapshot(), before);
        QCOMPARE(yearFolders(), foldersBefore);
        QCOMPARE(datFinYearStart, QDate(2023, 4, 1));
        if (setup == QLatin1String("folder"))
            QCOMPARE(QDir(env->companyFolder + QStringLiteral("2023-2024")).entryList(QDir::Files),
                QStringList { QStringLiteral("Data.mdb") });
    }

    // The closed year ends on 31 March 2024 and the new one must start later. Each pair is a valid
    // year by itself, so the refusal can come only from its place relative to the closed one.
    void newYearMustFollowTheClosedOne_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("the closed year again") << QStringLiteral("01/04/2023") << QStringLiteral("31/03/2024");
        QTest::newRow("an earlier year") << QStringLiteral("01/04/2022") << QStringLiteral("31/03/2023");
        QTest::newRow("overlapping its end") << QStringLiteral("01/01/2024") << QStringLiteral("31/12/2024");
    }
    void newYearMustFollowTheClosedOne()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        seedClosedYear();
        const QString before = snapshot();
        ui::TestScript script;
        script.answer(vbYes).answer(vbYes);
        bool stayedOpen = false;
        // The refused OK must leave the dialog open. Escape then ends it, as the modal loop has to
        // finish before runClosing() can return.
        QVERIFY(runClosing([&](frmSetFinancialYear* d) {
            testsupport::typeInto(d->datStartDate, start, Qt::Key_Tab);
            testsupport::typeInto(d->datEndDate, end, Qt::Key_Tab);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            stayedOpen = d->isVisible();
            QTest::keyClick(d, Qt::Key_Escape);
        }));
        QVERIFY(stayedOpen);
        QCOMPARE(script.shownTexts().last(),
            QStringLiteral("The new financial year must begin after the year being closed, which ends on 31/03/2024."));
        QCOMPARE(snapshot(), before);
        QCOMPARE(yearFolders(), QStringList());
        QCOMPARE(datFinYearStart, QDate(2023, 4, 1));

        // The closing itself refuses such a year, whoever calls it.
        yearend::Closing closing = closingOf2023();
        closing.newStart = vb::parseDate(start)->date();
        closing.newEnd = vb::parseDate(end)->date();
        QVERIFY_THROWS_EXCEPTION(db::DbError, yearend::CloseFinancialYear(closing));
        QCOMPARE(snapshot(), before);
        QCOMPARE(yearFolders(), QStringList());
    }

    // A year ending on 29 February proposes 29/02 of the next year, which is no date: the
    // dialog's own check refuses it before anything is saved, and a real end date then closes.
    void leapDayEndIsProposedAsText()
    {
        setYear(QDate(2023, 3, 1), QDate(2024, 2, 29));
        QVERIFY(w->OpenNeccessaryAccounts());
        ui::TestScript script;
        script.answer(vbYes).answer(vbYes);
        QString proposedStart, proposedEnd;
        QStringList shownAtFirstOK;
        QVERIFY(runClosing([&](frmSetFinancialYear* d) {
            proposedStart = d->datStartDate->text();
            proposedEnd = d->datEndDate->text();
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            // The boxes shown so far are copied at this moment, because later ones would push the
            // refusal away from the end of the list.
            shownAtFirstOK = script.shownTexts();
            testsupport::typeInto(d->datEndDate, QStringLiteral("28/02/2025"), Qt::Key_Tab);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        }));
        // 29/02/2025 is no date: the date box holds none, and OK asks for the end date.
        QCOMPARE(proposedStart, QStringLiteral("01-03-2024"));
        QCOMPARE(proposedEnd, QString());
        QCOMPARE(shownAtFirstOK.last(), QStringLiteral("Enter End Date."));
        QCOMPARE(yearFolders(), QStringList { QStringLiteral("2023-2024") });
        QCOMPARE(
            StoredDate(env->scalar(QStringLiteral("SELECT datEndDate FROM Ac_FinancialYear"))), QDate(2025, 2, 28));
    }

    void aFailingDeleteLeavesEverythingAsItWas()
    {
        seedClosedYear();
        env->exec(QStringLiteral("INSERT INTO Purchase (numPurchVoucherNo, datBillDate) VALUES (1, '2023-09-01')"));
        // The trigger makes the delete of the purchase bill fail inside the closing, when the year
        // has been accepted and the work has begun. RAISE(ABORT) fails that statement with the
        // given text, which must reach the user in the error box.
        env->exec(QStringLiteral("CREATE TRIGGER PurchaseKept BEFORE DELETE ON Purchase "
                                 "BEGIN SELECT RAISE(ABORT, 'purchase bill locked'); END"));
        const QString before = snapshot();
        ui::TestScript script;
        script.answer(vbYes).answer(vbYes);
        QVERIFY(runClosing());
        QCOMPARE(script.shown().last().title, QStringLiteral("Error!"));
        QVERIFY(script.shownTexts().last().contains(QStringLiteral("purchase bill locked")));
        QCOMPARE(snapshot(), before);
        // The archive folder has to go as well. If it stayed, the next closing would find a folder
        // of that year's name in its way.
        QVERIFY(yearFolders().isEmpty());
        QCOMPARE(datFinYearStart, QDate(2023, 4, 1));
        QVERIFY(w->companyOpen());
        // The same closing goes through once the cause is gone.
        env->exec(QStringLiteral("DROP TRIGGER PurchaseKept"));
        // The first two answers are used up, and the second closing asks both questions again.
        script.answer(vbYes).answer(vbYes);
        QVERIFY(runClosing());
        QCOMPARE(script.shownTexts().last(), QStringLiteral("Current Financial year has successfuly been closed."));
        QCOMPARE(count(QStringLiteral("Purchase")), 0);
    }

    // Another connection's save waits for the closing's commit: it lands in the new year, not in
    // the archive and not among the rows the closing empties.
    // The closing of 2023-2024 into 2024-2025 on objADO's connection, stock openings left.
    yearend::Closing closingOf2023()
    {
        // The closing keeps a pointer to objADO's connection, so that is opened first and must
        // stay open until the closing has run. The tests may still change dates or add a callback
        // in the copy they receive. As it returns a value, Qt Test does not run this slot as a
        // test.
        objADO->OpenConnection();
        yearend::Closing closing;
        closing.company = &objADO->CmnConection();
        closing.companyFile = file();
        closing.key = kKey;
        closing.archiveFolder = env->companyFolder + QStringLiteral("2023-2024");
        closing.closedStart = QDate(2023, 4, 1);
        closing.closedEnd = QDate(2024, 3, 31);
        closing.newStart = QDate(2024, 4, 1);
        closing.newEnd = QDate(2025, 3, 31);
        closing.carryStockHeads = false;
        closing.carryFinishedStock = false;
        return closing;
    }

    void anotherSaveWaitsForTheClosing()
    {
        seedClosedYear();
        yearend::Closing closing = closingOf2023();
        std::atomic<bool> saved { false };
        std::atomic<bool> failed { false };
        std::thread other;
        const QString path = file();
        // The callback runs once the archive is written but before the commit, the moment at which
        // another user's save could fall between the two.
        closing.archived = [&] {
            // The thread opens a connection of its own, as another user would. It takes the path
            // by value and reports through the two atomics; an exception is caught inside, because
            // one leaving a thread would end the program.
            other = std::thread([&saved, &failed, path] {
                try {
                    db::Connection c;
                    c.open(path, kKey);
                    c.execute(QStringLiteral("INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, strDrSideLgrID, "
                                             "strCrSideLgrID, numAmount) VALUES (77, '2024-04-02', 'Cash', "
                                             "'D''Souza', 300)"));
                    saved = true;
                } catch (const std::exception&) {
                    failed = true;
                }
            });
            // After 300 milliseconds the insert must be neither done nor refused but still
            // waiting. A failing check here leaves just the callback, and the closing goes on.
            QTest::qWait(300);
            QVERIFY(!saved && !failed);
        };
        yearend::CloseFinancialYear(closing);
        // The join makes sure the insert has ended, one way or the other, before its result is
        // read.
        other.join();
        QVERIFY(!failed);
        QVERIFY(saved);
        QCOMPARE(
            env->scalar(QStringLiteral("SELECT numAmount FROM Ac_Receipts WHERE numReceiptVoucherNo = 77")).toDouble(),
            300.0);
        db::Connection archive;
        archive.open(closing.archiveFolder + QStringLiteral("/Data.mdb"), kKey);
        // The row missing from the archive and present in the company shows that it was written
        // after the copy and after the emptying.
        QCOMPARE(archive.scalar(QStringLiteral("SELECT count(*) FROM Ac_Receipts")).toInt(), 0);
    }

    // The archive's folder holds company data: the owner's only, as the files in it, whatever the umask.
    void archiveFolderIsTheOwners()
    {
        seedClosedYear();
        yearend::Closing closing = closingOf2023();
        // With this umask a folder made in the ordinary way would get 0755. The owner-only 0700
        // must therefore be set on purpose by the closing.
        const mode_t before = ::umask(022);
        yearend::CloseFinancialYear(closing);
        ::umask(before);
        struct stat st { };
        QVERIFY(::stat(QFile::encodeName(closing.archiveFolder).constData(), &st) == 0);
        // The mode also holds the file type, so it is cut down to the nine permission bits before
        // comparing.
        QCOMPARE(int(st.st_mode & 0777), 0700);
    }

    // While it runs the closing names itself, its machine and its start beside the save locks,
    // readable by other users; the row goes with the closing.
    void theClosingTellsOtherUsersWhatRuns()
    {
        seedClosedYear();
        yearend::Closing closing = closingOf2023();
        QString seen;
        // Reads the note through a second connection, so it must already be committed; a note
        // written inside the closing's own open transaction would not be seen here.
        closing.archived = [&] {
            db::Connection other;
            other.open(file(), kKey);
            seen = other
                       .scalar(
                           QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = ?"), { LongOperation::Key })
                       .toString();
        };
        // One second is taken off to leave room for rounding between the two clock readings.
        const QDateTime started = QDateTime::currentDateTimeUtc().addSecs(-1);
        yearend::CloseFinancialYear(closing);
        // The value has three lines: the operation, the machine and the start in UTC. The first
        // two are compared as text and the third is parsed and must lie between the two readings
        // of the clock.
        QCOMPARE(seen.section(QLatin1Char('\n'), 0, 1),
            QStringLiteral("Close Current Financial Year\n") + QSysInfo::machineHostName());
        const QDateTime since = QDateTime::fromString(seen.section(QLatin1Char('\n'), 2, 2), Qt::ISODateWithMs);
        QVERIFY(since >= started && since <= QDateTime::currentDateTimeUtc());
        // The note must go when the closing ends, or other users would be told of work that no
        // longer runs.
        QCOMPARE(
            env->scalar(QStringLiteral("SELECT count(*) FROM Defs WHERE strOptionName = ?"), { LongOperation::Key })
                .toInt(),
            0);
    }

    // The program's own stock-head summary: a head's closing is its opening, plus what was bought
    // and brought back, less what was issued, over the closed year's vouchers.
    void shippedStockSummaryCarriesEachHeadsClosing()
    {
        // init() hides the summary; this brings the program's own back for this one test.
        db::QueryCatalog::removeQuery(yearend::StockHeadSummary);
        seedClosedYear();
        env->exec(QStringLiteral("INSERT INTO ItemMaster (strItemNameOther, strUOM, numOpeningStock, numStockValue) "
                                 "VALUES ('Slack Coal', 'Ton', 10, 99), ('Mobil Oil', 'Ltr', 5, 11)"));
        env->exec(QStringLiteral("INSERT INTO Purchase (numPurchVoucherNo, datBillDate) VALUES (1, '2023-06-01')"));
        env->exec(QStringLiteral("INSERT INTO PurchaseDetails (numPurchVoucherNo, numSrNo, strItemNameOther, "
                                 "numActualPurchQuantity, numGrossAmount) VALUES (1, 1, 'Slack Coal', 5.5, 500)"));
        env->exec(QStringLiteral("INSERT INTO Issues_Master (numSalVno, datDate) VALUES (1, '2023-07-01')"));
        // Slack Coal comes to 10 + 5.5 - 3 + 0.25 = 12.75, and Mobil Oil to 5 - 2 = 3. The three
        // voucher types show that a return adds to the stock while an issue and a sale take from
        // it.
        env->exec(QStringLiteral("INSERT INTO Issues_Details (numSalVno, numSrNo, strVchType, strItemNameOther, "
                                 "numActualSaleQuantity) VALUES (1, 1, 'Issue', 'Slack Coal', 3), "
                                 "(1, 2, 'Return', 'Slack Coal', 0.25), (1, 3, 'Sale', 'Mobil Oil', 2)"));
        ui::TestScript script;
        // One Yes is enough, because with both summaries present the question about missing stock
        // openings does not come.
        script.answer(vbYes);
        QVERIFY(runClosing());
        QCOMPARE(script.shownTexts().size(), 2); // the question and the success, no stock question
        auto openingOf = [this](const char* head) {
            return env
                ->scalar(QStringLiteral("SELECT numOpeningStock FROM ItemMaster WHERE strItemNameOther = ?"),
                    { QLatin1String(head) })
                .toDouble();
        };
        QCOMPARE(openingOf("Slack Coal"), 12.75);
        QCOMPARE(openingOf("Mobil Oil"), 3.0);
    }

    void stockOpeningsCarryOnceTheirSummariesExist()
    {
        seedClosedYear();
        env->exec(QStringLiteral("INSERT INTO ItemMaster (strItemNameOther, numOpeningStock, numStockValue) VALUES "
                                 "('Slack Coal', 10, 99), ('Mobil Oil', 5, 11)"));
        env->exec(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName) VALUES ('Awwal'), ('Dom')"));
        env->exec(QStringLiteral("INSERT INTO FinishedItems_O_Bal (strItemName, strChakkaNo, numOpeningQty) "
                                 "VALUES ('Awwal', 'Old', 1)"));
        // The summary names one known head, one the company does not have and one with no closing
        // figure. Mobil Oil itself is not in it, so that head must keep its 5.
        db::QueryCatalog::addQuery(yearend::StockHeadSummary,
            QStringLiteral("SELECT 'Slack Coal' AS strItemNameOther, 42.5 AS numClosingStock UNION ALL "
                           "SELECT 'Gone', 7 UNION ALL SELECT 'Mobil Oil''s Twin', NULL"));
        // The WHERE clause returns rows only if the closing passes the dates of the closed year.
        // The names also test the clean-up: "Awwal - First" is carried as Awwal and " Dom "
        // without its blanks. A balance of 0 and a negative one are both carried.
        db::QueryCatalog::addQuery(yearend::FinishedStockSummary,
            QStringLiteral(
                "-- params: datStartDate, datEndDate\n"
                "SELECT strItem, strChakkaNo, numBalance FROM (SELECT 'Awwal - First' AS strItem, 'C1' AS "
                "strChakkaNo, 1200 AS numBalance UNION ALL SELECT ' Dom ', 'C2', -15 UNION ALL "
                "SELECT 'Awwal', 'C3', 0) WHERE :datStartDate = '2023-04-01' AND :datEndDate = '2024-03-31'"));
        ui::TestScript script;
        script.answer(vbYes);
        QVERIFY(runClosing());
        QCOMPARE(script.shownTexts().size(), 2); // the question and the success, no stock question
        QCOMPARE(
            env->scalar(QStringLiteral("SELECT numOpeningStock FROM ItemMaster WHERE strItemNameOther = 'Slack Coal'"))
                .toDouble(),
            42.5);
        QCOMPARE(
            env->scalar(QStringLiteral("SELECT numStockValue FROM ItemMaster WHERE strItemNameOther = 'Slack Coal'"))
                .toDouble(),
            99.0);
        // Mobil Oil is not in the summary, and a head without a figure keeps its opening and is
        // not set to zero.
        QCOMPARE(
            env->scalar(QStringLiteral("SELECT numOpeningStock FROM ItemMaster WHERE strItemNameOther = 'Mobil Oil'"))
                .toDouble(),
            5.0);
        // The row for chakka "Old" is gone: the finished openings are replaced as a whole, not
        // added to.
        QCOMPARE(
            env->dump(QStringLiteral("FinishedItems_O_Bal")), QStringLiteral("Awwal|C1|1200\nAwwal|C3|0\nDom|C2|-15"));
    }

    // Without the stock heads' summary their openings stay; the finished stock carries through
    // its own chakka-wise summary.
    void withoutStockSummariesStockOpeningsStay()
    {
        seedClosedYear();
        env->exec(
            QStringLiteral("INSERT INTO ItemMaster (strItemNameOther, numOpeningStock) VALUES ('Slack Coal', 10)"));
        env->exec(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName) VALUES ('Awwal')"));
        env->exec(QStringLiteral("INSERT INTO FinishedItems_O_Bal (strItemName, strChakkaNo, numOpeningQty) "
                                 "VALUES ('Awwal', 'C1', 9)"));
        ui::TestScript script;
        script.answer(vbYes).answer(vbYes);
        QVERIFY(runClosing());
        // Box 0 is the question whether to close, so the one about the missing stock openings is
        // at index 1.
        const auto question = script.shown().at(1);
        QVERIFY(question.text.contains(QStringLiteral("the opening stock of the stock heads")));
        // The chakka-wise summary of the finished stock is the program's own: that stock is carried.
        QVERIFY(!question.text.contains(QStringLiteral("the chakka-wise opening stock of the finished items")));
        QCOMPARE(question.buttons, vbYesNo);
        QCOMPARE(script.shownTexts().last(), QStringLiteral("Current Financial year has successfuly been closed."));
        // The user chose to go on without the summary, so the old opening of 10 stays.
        QCOMPARE(
            env->scalar(QStringLiteral("SELECT numOpeningStock FROM ItemMaster WHERE strItemNameOther = 'Slack Coal'"))
                .toDouble(),
            10.0);
        // The bill line of the closed year names Awwal under no chakka, with no quantity of its
        // own: that pair's balance is nil and it is carried as 0, as every row of the summary.
        QCOMPARE(env->dump(QStringLiteral("FinishedItems_O_Bal")), QStringLiteral("Awwal||0\nAwwal|C1|9"));
    }

    // --- Update of opening balances from the previous year's archive.

    // The archive 2023-2024 of the open year 2024-25, as the closing left it, with its own figures.
    void makeArchive(bool withYear = true)
    {
        // The company stands in 2024-25, so the folder made below has the name of the year before
        // it, where the update looks for the archive.
        setYear(QDate(2024, 4, 1), QDate(2025, 3, 31));
        // The four ledgers differ in group and in whether the archive will know them, which gives
        // the update one case of each kind: a party and a nominal ledger that are listed, and one
        // of each that are not.
        ledger(QStringLiteral("Party U"), QStringLiteral("Sundry Debtors"), 0, QStringLiteral("Dr"));
        ledger(QStringLiteral("Sales"), QStringLiteral("Sale Accounts"), 500, QStringLiteral("Dr"));
        ledger(QStringLiteral("Office Exp"), QStringLiteral("Indirect Expenses"), 300, QStringLiteral("Cr"));
        ledger(QStringLiteral("Party Z"), QStringLiteral("Sundry Creditors"), 123, QStringLiteral("Dr"));
        const QString folder = env->companyFolder + QStringLiteral("2023-2024");
        QVERIFY(QDir().mkpath(folder));
        objADO->OpenConnection();
        // The backup is made from the keyed connection and is opened with the same key just below.
        // It begins as an exact copy, and the updates that follow give it figures of its own.
        objADO->CmnConection().backupTo(folder + QStringLiteral("/Data.mdb"));
        db::Connection archive;
        archive.open(folder + QStringLiteral("/Data.mdb"), kKey);
        archive.execute(QStringLiteral("UPDATE Ac_FinancialYear SET datStartDate = '2023-04-01', "
                                       "datEndDate = '2024-03-31'"));
        archive.execute(QStringLiteral("UPDATE Ac_LedgerMaster SET numOpeningBalance = 250.5, strDrCr = 'Cr' "
                                       "WHERE strLedgerName = 'Party U'"));
        archive.execute(QStringLiteral("UPDATE Ac_LedgerMaster SET numOpeningBalance = 900, strDrCr = 'Cr' "
                                       "WHERE strLedgerName = 'Sales'"));
        // These two are missing from the archive but present in the company, so the update has no
        // closing figure for them.
        archive.execute(QStringLiteral("DELETE FROM Ac_LedgerMaster WHERE strLedgerName IN ('Office Exp', 'Party Z')"));
        archive.execute(
            QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                           "numOpeningBalance, strDrCr) VALUES ('Only Archive', 'Sundry Debtors', 5, 'Dr')"));
        if (!withYear)
            archive.execute(QStringLiteral("DELETE FROM Ac_FinancialYear"));
        // Closed before the program uses it, so the update finds a file that no other connection
        // holds.
        archive.close();
        QVERIFY(w->OpenNeccessaryAccounts());
    }

    // One result for each kind of ledger: Party U takes the archive's 250.5 credit, while Sales is
    // nominal and goes to zero in spite of the 900 there. Party Z is not in the archive and keeps
    // its 123. A ledger found only in the archive is not added.
    void updateCarriesTheArchivedClosingBalances()
    {
        makeArchive();
        ui::TestScript script;
        script.answer(vbYes).answer(vbYes);
        CommandRegistry::instance().run(QStringLiteral("mnuUpdateOpeningBalances"));
        const QStringList texts = script.shownTexts();
        QCOMPARE(texts.first(),
            QStringLiteral("This action will update opening balances after re-calculating closing balances of previous "
                           "year. Do you want to continue?"));
        QCOMPARE(script.shown().first().icon, vbQuestion);
        QVERIFY(texts.at(1).contains(QStringLiteral("the opening stock of the stock heads")));
        QVERIFY(!texts.at(1).contains(QStringLiteral("chakka-wise")));
        QCOMPARE(texts.last(), QStringLiteral("Opening Balances has been updated successfully."));
        QCOMPARE(script.shown().last().title, QStringLiteral("Information!"));
        QCOMPARE(opening(QStringLiteral("Party U")), -250.5);
        QCOMPARE(opening(QStringLiteral("Sales")), 0.0);
        QCOMPARE(side(QStringLiteral("Sales")), QStringLiteral("Dr"));
        // A nominal ledger the archive does not list starts at zero on its own side.
        QCOMPARE(opening(QStringLiteral("Office Exp")), 0.0);
        QCOMPARE(side(QStringLiteral("Office Exp")), QStringLiteral("Cr"));
        QCOMPARE(opening(QStringLiteral("Party Z")), 123.0);
        QCOMPARE(opening(QStringLiteral("Cash")), 1000.0);
        QCOMPARE(
            env->scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster WHERE strLedgerName = 'Only Archive'"))
                .toInt(),
            0);
        // The progress window must be closed at the end of the work, as must the ones in the
        // failing and refused runs below.
        QVERIFY(!frmPBar::isLoaded());
        QVERIFY(w->companyOpen());
        // The archive was only read.
        db::Connection archive;
        archive.open(env->companyFolder + QStringLiteral("2023-2024/Data.mdb"), kKey);
        QCOMPARE(archive
                     .scalar(QStringLiteral("SELECT numOpeningBalance FROM Ac_LedgerMaster WHERE strLedgerName = "
                                            "'Sales'"))
                     .toDouble(),
            900.0);
    }

    // Each row gives what to prepare, the answers, the beginning of the last box and its icon. The
    // archive without a year takes two answers, since the question about the stock openings comes
    // before the missing year is noticed.
    void updateRefusals_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("lastText");
        QTest::addColumn<int>("icon");
        QTest::newRow("No to the question") << QString() << QList<int> { vbNo } << QString() << int(vbQuestion);
        QTest::newRow("no archive") << QStringLiteral("none") << QList<int> { vbYes }
                                    << QStringLiteral("%1 not found. Unable to update opening balances.")
                                    << int(vbInformation);
        QTest::newRow("archive without a year")
            << QStringLiteral("noyear") << QList<int> { vbYes, vbYes }
            << QStringLiteral("No Financial Year found for the selected year.") << int(vbCritical);
        QTest::newRow("No to the missing stock openings")
            << QString() << QList<int> { vbYes, vbNo } << QString() << int(vbQuestion);
        QTest::newRow("previous year open") << QStringLiteral("previous") << QList<int> {}
                                            << QStringLiteral("A previous year is open.") << int(vbInformation);
    }
    // The same snapshot as for the closing is compared, so every refusal must leave the openings,
    // the stock and the year untouched.
    void updateRefusals()
    {
        QFETCH(QString, setup);
        QFETCH(QList<int>, answers);
        QFETCH(QString, lastText);
        QFETCH(int, icon);
        if (setup == QLatin1String("none"))
            setYear(QDate(2024, 4, 1), QDate(2025, 3, 31));
        else
            makeArchive(setup != QLatin1String("noyear"));
        if (setup == QLatin1String("previous"))
            setPreviousYearMode(true);
        const QString before = snapshot();
        ui::TestScript script;
        for (int a : answers)
            script.answer(a);
        CommandRegistry::instance().run(QStringLiteral("mnuUpdateOpeningBalances"));
        setPreviousYearMode(false);
        QVERIFY(!script.shown().isEmpty());
        // Only one of the texts has a place for the folder. QString::arg warns when there is none,
        // so the others are used as they are.
        const QString expected = lastText.contains(QLatin1String("%1"))
            ? lastText.arg(QDir::toNativeSeparators(env->companyFolder + QStringLiteral("2023-2024")))
            : lastText;
        if (!expected.isEmpty())
            QVERIFY2(script.shownTexts().last().startsWith(expected), qPrintable(script.shownTexts().last()));
        QCOMPARE(script.shown().last().icon, icon);
        QCOMPARE(snapshot(), before);
        QVERIFY(!frmPBar::isLoaded());
    }

    void aFailedUpdateChangesNothing()
    {
        makeArchive();
        env->exec(
            QStringLiteral("INSERT INTO ItemMaster (strItemNameOther, numOpeningStock) VALUES ('Slack Coal', 10)"));
        db::QueryCatalog::addQuery(yearend::StockHeadSummary,
            QStringLiteral("SELECT 'Slack Coal' AS strItemNameOther, 20 AS numClosingStock"));
        // The update of the stock head is made to fail, while the ledgers also have new openings
        // waiting. The snapshot covers both tables, so neither may keep a part of the failed run.
        env->exec(QStringLiteral("CREATE TRIGGER StockKept BEFORE UPDATE ON ItemMaster "
                                 "BEGIN SELECT RAISE(ABORT, 'stock head locked'); END"));
        const QString before = snapshot();
        ui::TestScript script;
        script.answer(vbYes);
        CommandRegistry::instance().run(QStringLiteral("mnuUpdateOpeningBalances"));
        QVERIFY2(script.shownTexts().last().startsWith(QStringLiteral("Update Failed\nReason: ")),
            qPrintable(script.shownTexts().last()));
        QVERIFY(script.shownTexts().last().contains(QStringLiteral("stock head locked")));
        QCOMPARE(script.shown().last().icon, vbExclamation);
        QCOMPARE(snapshot(), before);
        QVERIFY(!frmPBar::isLoaded());
        // Once the cause is gone the same update goes through, stock heads included.
        env->exec(QStringLiteral("DROP TRIGGER StockKept"));
        // One answer is enough, since the stock-head summary was added above and nothing about
        // missing openings is asked.
        script.answer(vbYes);
        CommandRegistry::instance().run(QStringLiteral("mnuUpdateOpeningBalances"));
        QCOMPARE(script.shownTexts().last(), QStringLiteral("Opening Balances has been updated successfully."));
        QCOMPARE(
            env->scalar(QStringLiteral("SELECT numOpeningStock FROM ItemMaster WHERE strItemNameOther = 'Slack Coal'"))
                .toDouble(),
            20.0);
        QCOMPARE(opening(QStringLiteral("Party U")), -250.5);
    }
    // A closing killed at each of its steps, in a process of its own with nothing cleaned up: the
    // company is whole in one year or the other, the next opening settles what was left and says
    // so, View Previous Years lists only a year really closed, and a year still open closes again
    // without a hand-made step.
    void closingKilledAtEachStepIsSettled_data()
    {
        // The step names are passed to the child process, which ends at the one named. Up to the
        // commit the company must be in the old year and hear that the archive was removed; from
        // the commit on it is in the new year. When the archive was already in place there is
        // nothing left to settle, so nothing is said.
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("closed"); // the closing had committed
        QTest::addColumn<QString>("said"); // what the next opening says
        const QString removed = QStringLiteral(
            "The closing of the financial year 2023-2024 was interrupted before it was done: the company is still in "
            "that year, and the unfinished archive it had begun has been removed. The year can be closed again.");
        QTest::newRow("archive folder made") << "archive folder made" << false << removed;
        QTest::newRow("archive copied") << "archive copied" << false << removed;
        QTest::newRow("changes written, not committed") << "changes written" << false << removed;
        QTest::newRow("committed") << "committed" << true
                                   << QStringLiteral("The closing of the financial year 2023-2024 was interrupted after "
                                                     "it was done; its archive has now been put in place as %1.");
        QTest::newRow("archive in place") << "archive in place" << true << QString();
    }
    void closingKilledAtEachStepIsSettled()
    {
        QFETCH(QString, step);
        QFETCH(bool, closed);
        QFETCH(QString, said);
        seedClosedYear();
        const int vouchers = count(QStringLiteral("Ac_VoucherMaster"));
        // Tejora here lets the company go; the closing runs on it in a process of its own.
        objADO->CloseConnection();
        // The locks are given up along with the connection, or the child could not take the
        // company for its closing.
        SessionLocks::releaseCompany();
        testsupport::CutChild child;
        child.start(env->home.path(), { QStringLiteral("close"), env->companyFolder, kKey, step },
            QStringLiteral("../company/cut_child"));
        // A child that ended by itself would prove nothing about an interruption, so the kill is
        // checked first, with the child's output as the reason on failure.
        QVERIFY2(child.killed(), qPrintable(child.said));

        ui::TestScript script;
        // This opening is the one that has to settle what the killed closing left, so the checks
        // below come after it.
        QVERIFY(w->OpenNeccessaryAccounts());
        const QString archive = QDir::toNativeSeparators(env->companyFolder + QStringLiteral("2023-2024"));
        QCOMPARE(script.shownTexts(), said.isEmpty() ? QStringList() : QStringList { said.arg(archive) });
        // quick_check has SQLite examine the file itself, so a damaged database is found even
        // where the rows read look right.
        QCOMPARE(env->scalar(QStringLiteral("PRAGMA quick_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(StoredDate(env->scalar(QStringLiteral("SELECT datStartDate FROM Ac_FinancialYear"))),
            closed ? QDate(2024, 4, 1) : QDate(2023, 4, 1));
        QCOMPARE(count(QStringLiteral("Ac_VoucherMaster")), closed ? 0 : vouchers);
        QCOMPARE(hiddenInCompany(), QStringList());
        QCOMPARE(yearFolders(), closed ? QStringList { QStringLiteral("2023-2024") } : QStringList());
        // The list offered to the user must match the folders on disk: the closed year once it is
        // committed, and nothing while the year is still open.
        QCOMPARE(previousYearsListed(), yearFolders());
        if (closed)
            return;
        // The records of the settling are cleared, so the last box read below belongs to the
        // second closing. That closing must run with the questions it has in any other case.
        script.clearRecords();
        script.answer(vbYes).answer(vbYes);
        QVERIFY(runClosing());
        QCOMPARE(script.shownTexts().last(), QStringLiteral("Current Financial year has successfuly been closed."));
        QCOMPARE(yearFolders(), QStringList { QStringLiteral("2023-2024") });
        QCOMPARE(hiddenInCompany(), QStringList());
        QCOMPARE(count(QStringLiteral("Ac_VoucherMaster")), 0);
        db::Connection archived;
        archived.open(env->companyFolder + QStringLiteral("2023-2024/Data.mdb"), kKey);
        // The archive has to hold the same vouchers as before the kill, which shows that the
        // second closing copied the whole year again.
        QCOMPARE(archived.scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster")).toInt(), vouchers);
    }

    // A folder under the name of the year still open. An empty one is what a closing of an
    // earlier build cut short left: the next closing removes it, says so, and closes the year.
    // One holding anything (a copy of the company, a clerk's own note) is somebody's: neither an
    // opening nor the closing takes anything out of it; the closing refuses in the words it has
    // for a folder of that name, and the folder stays as it was. It is no previous year either.
    void folderOfTheYearStillOpenAtTheNextClosing_data()
    {
        // The path of one file to put into the folder, empty for none. The last row hides it in a
        // dotted folder, so that a check which passes over hidden entries would take the folder
        // for empty.
        QTest::addColumn<QString>("holds");
        QTest::newRow("nothing") << QString();
        QTest::newRow("a copy of the company") << QStringLiteral("Data.mdb");
        QTest::newRow("a clerk's note") << QStringLiteral("notes.txt");
        QTest::newRow("a clerk's hidden folder") << QStringLiteral(".kept/list.txt");
    }
    void folderOfTheYearStillOpenAtTheNextClosing()
    {
        QFETCH(QString, holds);
        seedClosedYear();
        const int vouchers = count(QStringLiteral("Ac_VoucherMaster"));
        const QString left = env->companyFolder + QStringLiteral("2023-2024");
        QVERIFY(QDir().mkdir(left));
        // The copy is made through a keyed connection, so it is a real database of this very year,
        // the case most easily mistaken for an archive.
        if (holds == QLatin1String("Data.mdb")) {
            db::Connection source;
            source.open(file(), kKey);
            source.backupTo(left + QStringLiteral("/Data.mdb"));
        } else if (!holds.isEmpty()) {
            // The note may lie in a subfolder, which must exist before the file can be opened for
            // writing.
            QVERIFY(QDir().mkpath(QFileInfo(left + QLatin1Char('/') + holds).absolutePath()));
            QFile note(left + QLatin1Char('/') + holds);
            QVERIFY(note.open(QIODevice::WriteOnly));
            note.write("kiln 2 repairs: call Mistri on Monday\n");
        }
        // Taken before anything opens or closes the company, and compared after each of the two,
        // so a file touched by either is noticed.
        const QMap<QString, QByteArray> before = filesUnder(left);
        QCOMPARE(previousYearsListed(), QStringList());

        // The next opening leaves it.
        ui::TestScript opening;
        QVERIFY(w->OpenNeccessaryAccounts());
        QCOMPARE(opening.shownTexts(), QStringList());
        QCOMPARE(filesUnder(left), before);

        ui::TestScript script;
        // The OK is for the box which reports that the empty folder was removed; it comes between
        // the two questions. When the folder holds something, the closing stops after the first
        // Yes and the other two answers are not used.
        script.answer(vbYes).answer(vbOK).answer(vbYes);
        if (holds.isEmpty()) {
            QVERIFY(runClosing());
            QCOMPARE(script.shownTexts().at(1),
                QStringLiteral("The closing of the financial year 2023-2024 was interrupted before it was done: the "
                               "company is still in that year, and the empty folder %1 it had begun has been removed. "
                               "The year can be closed again.")
                    .arg(QDir::toNativeSeparators(left)));
            QCOMPARE(script.shown().at(1).title, QStringLiteral("Information!"));
            QCOMPARE(script.shownTexts().last(), QStringLiteral("Current Financial year has successfuly been closed."));
            QCOMPARE(previousYearsListed(), QStringList { QStringLiteral("2023-2024") });
            db::Connection archived;
            archived.open(left + QStringLiteral("/Data.mdb"), kKey);
            // The archive now stands in the place of the empty folder and must hold every voucher
            // of the closed year.
            QCOMPARE(archived.scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster")).toInt(), vouchers);
            return;
        }
        // False means that the year dialog did not come up: the folder is refused before the user
        // is asked for new dates.
        QVERIFY(!runClosing());
        QCOMPARE(script.shownTexts(),
            QStringList({ QStringLiteral("This action will close current financial year. Do you want to continue?"),
                QStringLiteral("Folder 2023-2024 already exists. Delete or move this folder mannualy before closing "
                               "current session.") }));
        QCOMPARE(filesUnder(left), before);
        QCOMPARE(hiddenInCompany(), QStringList());
        QCOMPARE(count(QStringLiteral("Ac_VoucherMaster")), vouchers);
        QCOMPARE(
            StoredDate(env->scalar(QStringLiteral("SELECT datStartDate FROM Ac_FinancialYear"))), QDate(2023, 4, 1));
        // The folder still has a year's name, and in one row a company file too, yet it is not
        // offered, because the year it names has not been closed.
        QCOMPARE(previousYearsListed(), QStringList());
    }
};

TEJORA_TEST(tst_YearEnd)
#include "tst_YearEnd.moc"

/*
 * Prepares the databases the benchmark scenarios run on and times the program's loads against
 * plain SQLite. A scenario opens a generated, copied or empty company through the global objADO,
 * may put a user with chosen rights in place, and then calls one of the compare functions. These
 * pass down to compareLoadWithBare, where the program's load is timed against stepBareQuery or
 * another bare reader, and the row count goes to the scenario's check. The season functions fill a
 * company with a year of data computed by formula, so repeated runs get the same rows.
 */
#include "bench/BenchCompany.h"

#include "app/TemplateDatabase.h"
#include "bench/Bench.h"
#include "core/ReportView.h"
#include "core/SchemaManager.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/JetFunctions.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>

namespace bench {

// Returns the company folder with its closing slash, so callers can append a file name directly.
// The company stays open in objADO.
QString openGeneratedCompany(const QString& name, const std::function<void(db::Connection&)>& fill)
{
    const QString data = scratchDir() + QLatin1Char('/') + name + QLatin1Char('/');
    QDir().mkpath(data);
    // Both places that name the program's folder are pointed at the scratch folder before any
    // database is made.
    qputenv("TEJORA_HOME", data.toUtf8());
    strApplicationPath = data;
    // The installation's local settings, where openings keep the balance buffer.
    SchemaManager::prepareDatabaseFile(data + QStringLiteral("LData.mdb"), QString(), SchemaManager::Kind::Local);
    RecreateTemplateDatabase(data, QString());
    const QString folder = data + QStringLiteral("1000.CMP/");
    QDir().mkpath(folder);
    // QFile::copy does not overwrite an existing file, so a scenario needs a name not yet used in
    // the scratch folder; otherwise fill would add to the earlier data.
    QFile::copy(data + QStringLiteral("Data.mdb"), folder + QStringLiteral("Data.mdb"));
    {
        // The block ends the filling connection's life before objADO opens the same file.
        db::Connection c;
        c.open(folder + QStringLiteral("Data.mdb"));
        fill(c);
    }
    objADO->DBPath = folder;
    objADO->OpenConnection();
    return folder;
}

// Gives the caller a connection of its own to a separate file, so what is written there leaves the
// open company alone. The counter keeps names apart (copy-1, copy-2), which lets several copies be
// open at once.
std::unique_ptr<db::Connection> openCopyOfCompany()
{
    static int copies = 0;
    const QString path = scratchDir() + QStringLiteral("/copy-%1.mdb").arg(++copies);
    QFile::remove(path);
    objADO->CmnConection().backupTo(path);
    auto copy = std::make_unique<db::Connection>();
    copy->open(path);
    return copy;
}

// Takes the folder without a closing slash. The connection returned is objADO's own, so the caller
// must not keep it beyond the next change of company.
db::Connection& openEmptyCompany(const QString& folder)
{
    QDir().mkpath(folder);
    SchemaManager::createDatabaseFile(folder + QStringLiteral("/Data.mdb"));
    // The old connection is closed before the path changes, so that the following open goes to the
    // new file.
    objADO->CloseConnection();
    objADO->DBPath = folder + QLatin1Char('/');
    objADO->DBName = QString();
    objADO->OpenConnection();
    return objADO->CmnConection();
}

// Puts a one-row recordset in place of the current user. Without userName the row has no name
// field; with a null string the field exists but stays unset, and strCurrentUser keeps its value;
// otherwise both get the name. A right not listed has no field at all.
void logInBenchUser(const QStringList& rights, const std::optional<QString>& userName)
{
    auto user = std::make_unique<db::Recordset>(db::Recordset::inMemory());
    if (userName)
        user->appendField(QStringLiteral("strUserName"));
    for (const QString& right : rights)
        user->appendField(right, db::FieldType::Integer);
    user->open();
    user->addNew();
    if (userName && !userName->isNull())
        user->setValue(QStringLiteral("strUserName"), *userName);
    for (const QString& right : rights)
        user->setValue(right, -1);
    user->update();
    // Leaves the recordset on its only row, ready for code that reads the rights from the current
    // record.
    user->moveFirst();
    rstCurrentUser = std::move(user);
    if (userName && !userName->isNull())
        strCurrentUser = *userName;
}

QStringList entryRights()
{
    return { QStringLiteral("chkMakeEntries"), QStringLiteral("chkModifyEntries"), QStringLiteral("chkDeleteEntries") };
}

// The yardstick for a load: opens the file, steps the query and reads each column as text, with no
// layer of the program between. Opening and preparing happen in every call, so they count in the
// time measured.
int stepBareQuery(const QString& file, const QString& sql, const QByteArrayList& binds)
{
    sqlite3* handle = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr);
    // The statements' own functions and collation, as every connection of ours has them.
    db::registerJetFunctions(handle);
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &st, nullptr);
    // SQLite numbers parameters from 1. SQLITE_STATIC means it keeps no copy of the text, so binds
    // must live until the statement is finalized.
    for (int i = 0; i < binds.size(); ++i)
        sqlite3_bind_text(st, i + 1, binds[i].constData(), int(binds[i].size()), SQLITE_STATIC);
    int rows = 0;
    const int cols = sqlite3_column_count(st);
    // Volatile, so the compiler cannot drop the reading of the texts as work without a result.
    volatile std::size_t bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < cols; ++c)
            if (const unsigned char* t = sqlite3_column_text(st, c))
                bytes = bytes + std::strlen(reinterpret_cast<const char*>(t));
        ++rows;
    }
    // The statement goes first: sqlite3_close refuses a connection that still has one.
    sqlite3_finalize(st);
    sqlite3_close(handle);
    return rows;
}

int compareLoadWithBare(
    const QString& name, const std::function<int()>& bare, const std::function<void()>& load, const RowsCheck& check)
{
    // One untimed call before the comparison. Each timed reference run then renews the count, so
    // check compares the load with the rows of the same round. The lambdas may hold references to
    // locals because compare runs them before it returns.
    int bareRows = bare();
    return compare(
        name, [&](Run& run) { run.time(load); }, [&](Run& run) { run.time([&] { bareRows = bare(); }); },
        [&](int) { return check(bareRows); });
}

int compareLoadWithBareQuery(const QString& name, const QString& file, const QString& sql, const QByteArrayList& binds,
    const std::function<void()>& load, const RowsCheck& check)
{
    return compareLoadWithBare(
        name, [&] { return stepBareQuery(file, sql, binds); }, load, check);
}

// For queries whose first two parameters are the start and end of the year; binds supplies those
// after them.
int compareYearLoadWithBare(const QString& name, const QString& folder, const QString& sql, ReportView* view,
    const QByteArrayList& binds, const RowsCheck& check)
{
    // The view takes day-month-year text and the query year-month-day, but both mean 1 April 2024
    // to 31 March 2025. They must change together, and with the year that season::fill writes.
    view->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"));
    return compareLoadWithBareQuery(
        name, folder + QStringLiteral("Data.mdb"), sql,
        QByteArrayList { QByteArrayLiteral("2024-04-01"), QByteArrayLiteral("2025-03-31") } + binds,
        [view] { view->cmdOK_Click(); }, check);
}

namespace season {

    // Zeros pad the number so that names sort as text in numeric order: party(7) is "Party 0007".
    // Ledgers are linked by name, so every row must take its name from these functions.
    QString party(int i) { return QStringLiteral("Party %1").arg(i, 4, 10, QLatin1Char('0')); }
    QString pather(int i) { return QStringLiteral("Pather %1").arg(i, 3, 10, QLatin1Char('0')); }
    QString employee(int i) { return QStringLiteral("Employee %1").arg(i, 2, 10, QLatin1Char('0')); }

    void fill(db::Connection& c)
    {
        // What is left of kLedgers after pathers and employees; the three reserved ledgers come on
        // top. It serves as a divisor below, so it must stay above zero.
        const int parties = kLedgers - kPathers - kEmployees;
        const QDate start(2024, 4, 1);
        c.execute(QStringLiteral("INSERT INTO Ac_FinancialYear VALUES ('2024-04-01', '2025-03-31', 1)"));
        c.execute(
            QStringLiteral("INSERT OR REPLACE INTO Defs (strOptionName, strValue) VALUES ('PATHAI_LINK_METHOD', '1')"));
        // One transaction for all the rows, which spares a flush to disk per insert.
        c.beginTrans();
        for (const char* reserved : { "Cash", "Labour A/c", "Salary A/c" })
            c.execute(
                QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, "
                               "strDrCr) VALUES (?, 'Indirect Expenses', 0, 'Dr')"),
                { QString::fromLatin1(reserved) });
        // Openings run from 0 to 12 * 100.25 = 1203 and alternate in side: party 5 starts with
        // 501.25 Dr, party 6 with 601.50 Cr.
        for (int i = 0; i < parties; ++i)
            c.execute(
                QStringLiteral(
                    "INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, strDrCr) "
                    "VALUES (?, 'Sundry Debtors', ?, ?)"),
                { party(i), (i % 13) * 100.25, (i % 2) ? "Dr" : "Cr" });
        for (int i = 0; i < kPathers; ++i)
            c.execute(QStringLiteral(
                          "INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, "
                          "strDrCr, numBrikP_Rate, numBrikP_RatePerItems) VALUES (?, 'Pather', ?, 'Dr', 250, 1000)"),
                { pather(i), i * 10.5 });
        for (int i = 0; i < kEmployees; ++i)
            c.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, datDate, "
                                     "numSalaryPerMonth) VALUES (?, 'Employee', '2024-04-01', ?)"),
                { employee(i), 3000 + i * 100 });
        // Dates stay inside the year: the remainder is at most 364, and 1 April 2024 plus 364 days
        // is 31 March 2025. Voucher 365 begins again at 1 April.
        for (int v = 1; v <= kVouchers; ++v) {
            c.execute(QStringLiteral(
                          "INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, datVoucherDate, "
                          "strNaration, strSaleTransactionID, strVoucherDisplay) VALUES (?, ?, 'Journal', ?, ?, '-1', "
                          "'Dr,Cr')"),
                { v, v, start.addDays(v % 365), QStringLiteral("Being amount %1").arg(v) });
            // The added 0.01 keeps the amount above zero when the remainder is 0, as for voucher
            // 997. The largest is 996 * 1.37 + 0.01 = 1364.53.
            const double amount = (v % 997) * 1.37 + 0.01;
            // Now and then a pather or an employee is paid.
            const QString dr = v % 50 == 0 ? pather(v % kPathers)
                : v % 97 == 0              ? employee(v % kEmployees)
                                           : party(v % parties);
            // Both sides carry the same amount, so each voucher balances. Every third one credits
            // Cash, the others a party.
            c.execute(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, "
                                     "strCrSideLgrID, numCrAmount, strPair) VALUES (?, ?, ?, ?, ?, ?)"),
                { v, dr, amount, v % 3 == 0 ? QStringLiteral("Cash") : party((v * 7 + 3) % parties), amount,
                    QString() });
        }
        for (int d = 1; d <= kDays; ++d) {
            c.execute(
                QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName) VALUES (?, ?, 'Ground')"),
                { d, start.addDays(d) });
            for (int p = 0; p < kPathers; ++p) {
                // Between 1000 and 1899 bricks: pather 2 on day 3 gets 1000 + 74 + 33 = 1107. The
                // factor 0.25 below is the rate of 250 per 1000, making 276.75 here.
                const int bricks = 1000 + (p * 37 + d * 11) % 900;
                c.execute(
                    QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalBriksMoulded, "
                                   "numBrikP_Rate, numBrikP_RatePerItems, numBrikPAmount, numTotalPAmount) "
                                   "VALUES (?, ?, ?, ?, 250, 1000, ?, ?)"),
                    { d, p + 1, pather(p), bricks, bricks * 0.25, bricks * 0.25 });
            }
            // Five rows a day, numbered d * 10 + k: day 3 takes 30 to 34, so the numbers of
            // different days never meet.
            for (int k = 0; k < 5; ++k)
                c.execute(
                    QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strPatherName, numTotalBrikWaste, "
                                   "numTotal_P_Amount) VALUES (?, ?, ?, ?, ?)"),
                    { d * 10 + k, start.addDays(d), pather((d + k * 31) % kPathers), 100 + k, (100 + k) * 0.25 });
            // Every twentieth day all employees are absent. Numbers start at d * 100, which stay
            // distinct as long as there are at most 100 employees.
            if (d % 20 == 0) {
                for (int e = 0; e < kEmployees; ++e)
                    c.execute(QStringLiteral("INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName, "
                                             "numPerDaySalary, strLeaveType) VALUES (?, ?, ?, 100, 'Full Day')"),
                        { d * 100 + e, start.addDays(d), employee(e) });
            }
        }
        // Eight months from April to November. A month's last day is the day before the next
        // month's first, such as 30 April, and the amount repeats the formula of the employee's
        // ledger.
        for (int e = 0; e < kEmployees; ++e) {
            for (int m = 0; m < 8; ++m) {
                const QDate first = start.addMonths(m);
                c.execute(QStringLiteral("INSERT INTO PostSalary (strLedgerName, strMonth, datFirstDate, datLastDate, "
                                         "numAmount, datJoiningDate) VALUES (?, ?, ?, ?, ?, '2024-04-01')"),
                    { employee(e), first.toString(QStringLiteral("MMM-yyyy")), first, first.addMonths(1).addDays(-1),
                        3000 + e * 100 });
            }
        }
        c.commitTrans();
    }

}
}

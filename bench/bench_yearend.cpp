// year-end-close: the closing of a season company (2,000 ledgers, 100,000 general vouchers,
// 20,000 sale bills with their lines, keyed as an installation keeps it) by
// yearend::CloseFinancialYear, against the same work done bare on sqlite3 handles: one
// immediate transaction, a backup-API copy through a second handle, the trial balance read from
// the copy, the same updates and deletes, commit. Both start from the same file and must leave
// the same openings.

#include "app/YearEnd.h"
#include "bench/Bench.h"
#include "bench/BenchCompany.h"
#include "core/DatesTable.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/JetFunctions.h"
#include "platform/db/QueryCatalog.h"
#include "platform/runtime/DiskPublish.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <cmath>
#include <cstdio>
#include <sqlite3.h>

namespace {

// Closes the same generated year twice over, once through yearend::CloseFinancialYear and once
// through handwritten SQLite calls, and compares what is left. A plain company is generated and
// exported to a keyed file, which serves as the untouched source; before each run a fresh copy of
// it goes into the work folder that both sides share. After a run the openings are read back as
// one string, kept outside the run for the check. The check also looks for emptied tables and a
// complete, keyed archive.
const QString key = QStringLiteral("bench key");
constexpr int kLedgers = 2000;
constexpr int kVouchers = 100000;
constexpr int kBills = 20000;
// The closed year has 365 days, so the offsets v % 365 and b % 365 below run from 1 April 2024 to
// 31 March 2025 and never leave it.
const QDate closedStart(2024, 4, 1);
const QDate closedEnd(2025, 3, 31);
const QDate newStart(2025, 4, 1);
const QDate newEnd(2026, 3, 31);

// Four digits keep the order by name the same as the order by number: 7 gives "Party 0007".
QString party(int i) { return QStringLiteral("Party %1").arg(i, 4, 10, QLatin1Char('0')); }

// All figures come from the counters, so each generation gives the same company.
void generate(db::Connection& c)
{
    c.execute(QStringLiteral("INSERT INTO Ac_FinancialYear VALUES ('2024-04-01', '2025-03-31', 1)"));
    c.beginTrans();
    RefillDatesTable(c, closedStart, closedEnd);
    for (int i = 0; i < kLedgers; ++i) {
        // One ledger in ten is an expense: it starts the new year at zero.
        const bool nominal = i % 10 == 0;
        // Ledger 15 opens with 2 x 100.25 = 200.50 Dr, ledger 14 with 100.25 Cr. The expense
        // ledgers have even numbers and so open on the credit side, though 0 x 100.25 leaves some
        // at zero.
        c.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                 "numOpeningBalance, strDrCr) VALUES (?, ?, ?, ?)"),
            { party(i), nominal ? QStringLiteral("Indirect Expenses") : QStringLiteral("Sundry Debtors"),
                (i % 13) * 100.25, (i % 2) ? "Dr" : "Cr" });
    }
    for (int v = 1; v <= kVouchers; ++v) {
        c.execute(QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, "
                                 "datVoucherDate, strNaration, strSaleTransactionID) VALUES (?, ?, 'Journal', ?, ?, "
                                 "'-1')"),
            { v, v, closedStart.addDays(v % 365).toString(Qt::ISODate), QStringLiteral("Being amount %1").arg(v) });
        // The added 0.01 keeps the amount above zero where v % 997 is 0: voucher 997 is for 0.01,
        // voucher 998 for 1.38.
        const double amount = (v % 997) * 1.37 + 0.01;
        // Voucher 1 debits Party 0001 and credits Party 0010. The two sides never meet in one
        // ledger: that would need 6v + 3, an odd number, to be a multiple of 2000.
        c.execute(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, "
                                 "strCrSideLgrID, numCrAmount, strPair) VALUES (?, ?, ?, ?, ?, '')"),
            { v, party(v % kLedgers), amount, party((v * 7 + 3) % kLedgers), amount });
    }
    // Bill 20 carries both a freight of 250 and 1000 received in cash; bill 1 has neither. With
    // two lines to a bill there are 40,000 lines.
    for (int b = 1; b <= kBills; ++b) {
        c.execute(QStringLiteral("INSERT INTO InvoiceMaster (numSaleVoucherNo, datDate, strLedgerName, "
                                 "numGrossAmount, numFreightAmount, numCashReceived) VALUES (?, ?, ?, ?, ?, ?)"),
            { b, closedStart.addDays(b % 365).toString(Qt::ISODate), party((b * 3) % kLedgers), 5000 + b % 700,
                b % 5 == 0 ? 250 : 0, b % 4 == 0 ? 1000 : 0 });
        for (int line = 1; line <= 2; ++line)
            c.execute(QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, "
                                     "numQuantity, numRate, numAmount) VALUES (?, ?, 'Awwal', 1000, 5, 5000)"),
                { b, line });
    }
    c.commitTrans();
}

// The generated company keyed, as the installation keeps it.
void keyInto(const QString& plainFile, const QString& keyedFile)
{
    QFile::remove(keyedFile);
    {
        // Created with the key and closed again by the end of the block, so the file is free when
        // the plain connection attaches it.
        db::Connection target;
        target.create(keyedFile, key);
    }
    db::Connection plain;
    plain.open(plainFile);
    // sqlcipher_export copies the schema and the rows but not user_version, so it is read here and
    // set on the keyed file by hand.
    const int version = plain.scalar(QStringLiteral("PRAGMA user_version")).toInt();
    // The key is written out in this statement and must stay equal to the constant above, with
    // which the file is opened later.
    plain.execute(QStringLiteral("ATTACH DATABASE ? AS keyed KEY 'bench key'"), { keyedFile });
    plain.scalar(QStringLiteral("SELECT sqlcipher_export('keyed')"));
    plain.execute(QStringLiteral("PRAGMA keyed.user_version = %1").arg(version));
    plain.execute(QStringLiteral("DETACH DATABASE keyed"));
}

// ---------------------------------------------------------------- the bare closing

struct Bare {
    // Holds the write transaction on the company file while close() works; the copying and the
    // reading of the archive go through other handles.
    sqlite3* db = nullptr;
    // Filled by exec() or by a failed copy, and read by the bench when close() returns false.
    QString failure;

    sqlite3* open(const QString& file)
    {
        sqlite3* h = nullptr;
        // The create flag is needed for the archive, which does not exist until the copy is made.
        sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        const QByteArray k = key.toUtf8();
        sqlite3_key(h, k.constData(), int(k.size()));
        // A locked file is waited for up to five seconds before a statement gives up as busy.
        sqlite3_busy_timeout(h, 5000);
        // The durability of the program's own connections.
        sqlite3_exec(h, "PRAGMA foreign_keys = ON; PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
        // SQLite keeps added functions per handle, so they are registered again on each one opened
        // here.
        db::registerJetFunctions(h);
        return h;
    }
    // Returns false on an error and keeps SQLite's message together with the statement. SQLite
    // allocates that message, so it is freed once copied.
    bool exec(sqlite3* h, const QString& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(h, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
            failure = QString::fromUtf8(error ? error : "error") + QStringLiteral(" in ") + sql;
            sqlite3_free(error);
            return false;
        }
        return true;
    }

    // The write lock is taken before the copy, so no other writer can change the company between
    // the archive and the closing. The copy must be finished before the deletes, and the openings
    // are read from it. Everything written through db becomes final with the commit at the end.
    bool close(const QString& file, const QString& archiveFolder)
    {
        db = open(file);
        if (!exec(db, QStringLiteral("BEGIN IMMEDIATE")))
            return false;
        QDir().mkpath(archiveFolder);
        const QString archiveFile = archiveFolder + QStringLiteral("/Data.mdb");
        {
            // The copy is read through a second handle because SQLite refuses a backup step while
            // the source handle itself is writing. The immediate lock still lets other handles
            // read.
            sqlite3* reader = open(file);
            sqlite3* copy = open(archiveFile);
            sqlite3_backup* b = sqlite3_backup_init(copy, "main", reader, "main");
            // A step of -1 copies all pages in one call, and only SQLITE_DONE means the copy is
            // complete.
            const int rc = b ? sqlite3_backup_step(b, -1) : SQLITE_ERROR;
            sqlite3_backup_finish(b);
            sqlite3_close(copy);
            sqlite3_close(reader);
            if (rc != SQLITE_DONE) {
                failure = QStringLiteral("backup failed");
                return false;
            }
            // The archive on the disk, by name too, before the commit, as the program has it.
            vb::syncTree(archiveFolder);
            vb::syncFolderOf(archiveFolder);
        }
        // The year and its days.
        exec(db,
            QStringLiteral("UPDATE Ac_FinancialYear SET datStartDate = '%1', datEndDate = '%2', CurrentYear = 1")
                .arg(newStart.toString(Qt::ISODate), newEnd.toString(Qt::ISODate)));
        exec(db, QStringLiteral("DELETE FROM tblDates"));
        sqlite3_stmt* day = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO tblDates (datDate) VALUES (?)", -1, &day, nullptr);
        // The last day is included, so 1 April 2025 to 31 March 2026 gives 365 rows. The statement
        // is prepared once and reset after each day, as SQLite takes no new binding on a statement
        // that has been stepped and not reset.
        for (QDate d = newStart; d <= newEnd; d = d.addDays(1)) {
            const QByteArray iso = d.toString(Qt::ISODate).toUtf8();
            // SQLite takes its own copy, as the text is gone at the end of the pass.
            sqlite3_bind_text(day, 1, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
            sqlite3_step(day);
            sqlite3_reset(day);
        }
        sqlite3_finalize(day);
        // The openings from the copy's trial balance.
        sqlite3* archive = open(archiveFile);
        // The balances are read from the archive while the loop below updates the company, so the
        // running query never meets the openings already changed.
        sqlite3_stmt* tb = nullptr;
        const QByteArray tbSql
            = db::QueryCatalog::expand(QStringLiteral("SELECT strLedgerName, Cbal FROM Ac_TB_NoDates_Final"))
                  .sql.toUtf8();
        sqlite3_prepare_v2(archive, tbSql.constData(), int(tbSql.size()), &tb, nullptr);
        sqlite3_stmt* up = nullptr;
        // ?1 is the amount, ?2 the side and ?3 the ledger. Ledgers of the listed groups start at 0
        // Dr whatever their balance, as Party 0010 does; the others, those without a group
        // included, take the balance over. The group names are matched in their exact case.
        sqlite3_prepare_v2(db,
            "UPDATE Ac_LedgerMaster SET numOpeningBalance = CASE WHEN ifnull(strSecondaryGroupName, '') COLLATE BINARY "
            "IN ('Direct Expenses', 'Indirect Expenses', 'Direct Income', 'Indirect Income', 'Duties and Taxes', "
            "'Purchase Accounts', 'Sale Accounts') THEN 0 ELSE ?1 END, strDrCr = CASE WHEN "
            "ifnull(strSecondaryGroupName, '') COLLATE BINARY IN ('Direct Expenses', 'Indirect Expenses', 'Direct "
            "Income', 'Indirect Income', 'Duties and Taxes', 'Purchase Accounts', 'Sale Accounts') THEN 'Dr' ELSE ?2 "
            "END WHERE strLedgerName = ?3",
            -1, &up, nullptr);
        while (sqlite3_step(tb) == SQLITE_ROW) {
            // Rounded to the paisa, with a negative balance as credit: -12.346 becomes 12.35 Cr. A
            // trace such as -0.001 rounds to minus zero, which is not below zero, and is stored as
            // 0 Dr.
            const double c = std::round(sqlite3_column_double(tb, 1) * 100.0) / 100.0;
            sqlite3_bind_double(up, 1, std::abs(c) + 0.0);
            sqlite3_bind_text(up, 2, c < 0 ? "Cr" : "Dr", 2, SQLITE_STATIC);
            // The name read from tb is valid only until its next step, so it is copied; the side
            // above is a literal and needs no copy.
            sqlite3_bind_text(up, 3, reinterpret_cast<const char*>(sqlite3_column_text(tb, 0)), -1, SQLITE_TRANSIENT);
            sqlite3_step(up);
            sqlite3_reset(up);
        }
        sqlite3_finalize(up);
        sqlite3_finalize(tb);
        sqlite3_close(archive);
        // The same deletes.
        QStringList tables = yearend::EmptiedTables();
        // The list begins with the program's own, so a table added there is emptied here too;
        // these three are added by hand.
        tables << QStringLiteral("InvoiceDetails") << QStringLiteral("Invoice_Chakka_Details")
               << QStringLiteral("InvoiceLoadingDetail");
        for (const QString& t : tables)
            if (!exec(db, QStringLiteral("DELETE FROM %1").arg(t)))
                return false;
        // The first five characters are compared as they stand; in a LIKE pattern the underscore
        // would match any character.
        exec(db, QStringLiteral("DELETE FROM Defs WHERE substr(strOptionName, 1, 5) = 'Last_' COLLATE NOCASE"));
        exec(db, QStringLiteral("DELETE FROM Defs WHERE strOptionName = 'Retail Invoice'"));
        exec(db, QStringLiteral("DELETE FROM Defs WHERE strOptionName = 'VAT Invoice'"));
        const bool ok = exec(db, QStringLiteral("COMMIT"));
        sqlite3_close(db);
        db = nullptr;
        return ok;
    }
};

// Gives all openings as one string, such as "Party 0001=100.25Dr;...". The inner ORDER BY puts the
// ledgers of both closings in the same order, and two decimals hide differences smaller than a
// paisa.
QString openings(const QString& file)
{
    db::Connection c;
    c.open(file, key);
    return c
        .scalar(QStringLiteral("SELECT group_concat(strLedgerName || '=' || printf('%.2f', numOpeningBalance) || "
                               "strDrCr, ';') FROM (SELECT * FROM Ac_LedgerMaster ORDER BY strLedgerName)"))
        .toString();
}

// The table name is put into the text because SQL cannot bind a name as a parameter.
int countIn(const QString& file, const QString& table)
{
    db::Connection c;
    c.open(file, key);
    return c.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
}

}

TEJORA_BENCH(year_end_close, "year-end-close",
    "closing a keyed season company (2,000 ledgers, 100,000 vouchers, 20,000 bills) vs the same work bare")
{
    const QString folder = bench::openGeneratedCompany(QStringLiteral("yearend"), generate);
    // The generated file is let go before keyInto opens it on its own connection.
    objADO->CloseConnection();
    const QString source = folder + QStringLiteral("Season.mdb");
    keyInto(folder + QStringLiteral("Data.mdb"), source);
    const double megabytes = QFile(source).size() / 1048576.0;

    const QString work = folder + QStringLiteral("Work/");
    const QString workFile = work + QStringLiteral("Data.mdb");
    const QString archiveFolder = work + yearend::ArchiveFolderName(closedStart, closedEnd);
    // The archive folder lies inside the work folder, so the last run's archive goes too. The
    // removal is needed for the copy as well: QFile::copy does not overwrite an existing file.
    auto fresh = [&] {
        QDir(work).removeRecursively();
        QDir().mkpath(work);
        QFile::copy(source, workFile);
    };

    QString bareOpenings, ourOpenings;
    // Kept to show that the closing changed something; two closings that did nothing would also
    // agree with each other.
    const QString sourceOpenings = openings(source);
    const auto reference = [&](bench::Run& run) {
        fresh();
        Bare bare;
        bool ok = true;
        // Only the closing is timed; preparing the file and reading the openings back stay
        // outside, here and in the program's run.
        run.time([&] { ok = bare.close(workFile, archiveFolder); });
        if (!ok)
            run.fail(QStringLiteral("bare closing: ") + bare.failure);
        bareOpenings = openings(workFile);
    };
    const auto ours = [&](bench::Run& run) {
        fresh();
        db::Connection company;
        company.open(workFile, key);
        yearend::Closing closing;
        closing.company = &company;
        closing.companyFile = workFile;
        closing.key = key;
        closing.archiveFolder = archiveFolder;
        closing.closedStart = closedStart;
        closing.closedEnd = closedEnd;
        closing.newStart = newStart;
        closing.newEnd = newEnd;
        // Both stock options are off because the bare closing carries no stock over.
        closing.carryStockHeads = false;
        closing.carryFinishedStock = false;
        run.time([&] { yearend::CloseFinancialYear(closing); });
        // Closed first, so that openings() reads the file through a connection of its own.
        company.close();
        ourOpenings = openings(workFile);
    };

    // The closing's own result: the same openings as the bare work, an empty year, a whole
    // keyed archive.
    const auto check = [&](int) {
        QStringList faults;
        // Two failed reads would give equal empty strings, so an empty one counts as a fault too.
        if (ourOpenings != bareOpenings || ourOpenings.isEmpty())
            faults << QStringLiteral("the openings differ from the bare closing's");
        if (ourOpenings == sourceOpenings)
            faults << QStringLiteral("no opening changed");
        // Bills, vouchers and their detail rows must all be gone from the work file, while the
        // archive below must still hold all 100,000 vouchers and 20,000 bills.
        for (const char* table : { "Ac_VoucherMaster", "Ac_Entries_Ac", "InvoiceMaster", "InvoiceDetails" })
            if (countIn(workFile, QString::fromLatin1(table)) != 0)
                faults << QStringLiteral("%1 not empty").arg(QString::fromLatin1(table));
        const QString archiveFile = archiveFolder + QStringLiteral("/Data.mdb");
        if (countIn(archiveFile, QStringLiteral("Ac_VoucherMaster")) != kVouchers
            || countIn(archiveFile, QStringLiteral("InvoiceMaster")) != kBills)
            faults << QStringLiteral("the archive is not whole");
        // A plain SQLite file begins with this text; SQLCipher puts a random salt there instead.
        QFile head(archiveFile);
        head.open(QIODevice::ReadOnly);
        if (head.read(15) == QByteArray("SQLite format 3"))
            faults << QStringLiteral("the archive is not keyed");
        return faults;
    };
    const int rc = bench::compare(QStringLiteral("year-end-close"), ours, reference, check);
    // The targets are only printed beside the median; the return code is the comparison's.
    std::printf("year-end-close: %.1f MB keyed; closing %.1f ms (target under 10000 ms, ratio at most 1.5)\n",
        megabytes, bench::lastMedians().oursMs);
    return rc;
}

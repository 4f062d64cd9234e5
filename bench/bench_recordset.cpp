// recordset-open: a 100,000-row, 10-column table opened as a Recordset, against the same
// rows read by a bare prepare/step loop into QVariants.

#include "bench/Bench.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QFile>
#include <sqlite3.h>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Builds a voucher table of 100,000 rows and times opening it as a Recordset against a plain
// sqlite3 loop that puts each cell into a QVariant. makeTable writes values that depend on the row
// number alone, so each run of the bench has the same data. Both sides read through one
// connection, after a first bareRead has brought the pages into the cache. The work lies inside
// run.time and the counts are checked after it, so checking costs neither side anything.
void makeTable(db::Connection &c, int rows)
{
    c.executeScript(QStringLiteral(
        "CREATE TABLE Voucher (numVoucherID INTEGER PRIMARY KEY AUTOINCREMENT, strLedgerName TEXT COLLATE NOCASE, "
        "strNarration TEXT, datDate DATE, dblDebit REAL, dblCredit REAL, numVoucherNo INTEGER, numType INTEGER, "
        "strRef TEXT, chkPosted INTEGER)"));
    c.beginTrans();
    for (int i = 0; i < rows; ++i) {
        // The dates go round a 365-day cycle, from 1 April 2024 to 31 March 2025.
        const QDate d = QDate(2024, 4, 1).addDays(i % 365);
        // The row mixes integers, reals, text and NULL, so the reading loop goes through each arm
        // of its switch. Row 3 has a debit of 376.5 and a credit of 0.75; rows 4 and 5 have a NULL
        // credit.
        c.execute(QStringLiteral("INSERT INTO Voucher (strLedgerName, strNarration, datDate, dblDebit, dblCredit, numVoucherNo, "
                                 "numType, strRef, chkPosted) VALUES (?,?,?,?,?,?,?,?,?)"),
            { QStringLiteral("Ledger %1").arg(i % 900), QStringLiteral("Being bricks sold against bill %1").arg(i), d,
                (i % 7) * 125.5, (i % 3) ? QVariant() : QVariant(i * 0.25), i, i % 12, QStringLiteral("R%1").arg(i % 5000),
                (i % 2) ? -1 : 0 });
    }
    c.commitTrans();
}

void bareRead(bench::Run& run, sqlite3* db)
{
    size_t read = 0, expected = 0;
    run.time([&] {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM Voucher", -1, &st, nullptr);
        const int n = sqlite3_column_count(st);
        std::vector<QVariant> cells;
        // Ten columns by 100,000 rows make room for 1,000,000 cells, so the vector does not grow
        // while it is timed. The figure has to match the row count given to makeTable, and so does
        // the expected count below.
        cells.reserve(size_t(n) * 100000); // the reference knows the row count in advance
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < n; ++i) {
                switch (sqlite3_column_type(st, i)) {
                case SQLITE_INTEGER:
                    cells.emplace_back(qlonglong(sqlite3_column_int64(st, i)));
                    break;
                case SQLITE_FLOAT:
                    cells.emplace_back(sqlite3_column_double(st, i));
                    break;
                case SQLITE_TEXT:
                    // The byte length is passed along, so the text is not scanned for its end.
                    cells.emplace_back(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)),
                        sqlite3_column_bytes(st, i)));
                    break;
                default:
                    // NULL becomes an invalid QVariant. It still takes a cell, which keeps the
                    // count at columns times rows.
                    cells.emplace_back();
                    break;
                }
            }
        }
        sqlite3_finalize(st);
        // Taken inside the lambda because the cells are gone when it ends; their release is part
        // of the measured time.
        read = cells.size();
        expected = size_t(n) * 100000;
    });
    if (read != expected)
        run.fail(QStringLiteral("bare read: %1 cells").arg(read));
}

}

TEJORA_BENCH(recordset_open, "recordset-open", "open a 100,000 x 10 table as a Recordset vs a bare sqlite3 step loop")
{
    const QString path = bench::scratchDir() + QStringLiteral("/recordset-open.db");
    // A database left by an earlier run would already have the Voucher table, and creating it
    // again would fail.
    QFile::remove(path);
    db::Connection c;
    c.create(path);
    makeTable(c, 100000);

    // Warm the page cache once.
    bench::Run warm(0);
    bareRead(warm, c.handle());
    return bench::compare(
        QStringLiteral("recordset-open"),
        [&](bench::Run& run) {
            int rows = 0;
            run.time([&] {
                db::Recordset rs;
                // The Recordset is opened, counted and destroyed within the timed lambda, as the
                // cells are on the bare side.
                rs.open(QStringLiteral("Voucher"), &c, 0, 3);
                rows = rs.recordCount();
            });
            // A short read would look fast, so a wrong count fails the run.
            if (rows != 100000)
                run.fail(QStringLiteral("recordset: %1 rows").arg(rows));
        },
        [&](bench::Run& run) { bareRead(run, c.handle()); });
}

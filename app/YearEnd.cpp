/*
 * Moves a company database into its next financial year and leaves the closed year behind as an
 * archive database in a folder of its own. The closing copies the company into a hidden folder,
 * works out the new openings from that copy, changes the company inside one transaction, and gives
 * the folder its final name after the commit. The hidden folder name is also the record of an
 * unfinished closing: the settling functions compare the year inside it with the company's year to
 * tell whether the commit happened, then remove, rename or keep the folder. The closing and the
 * settling functions work on the same folders, so the company folder's lock has to be held around
 * either of them.
 */
#include "app/YearEnd.h"
#include "platform/runtime/DiskPublish.h"

#include "accounts/clsAccounts.h"
#include "app/FolderLock.h"
#include "core/clsADO.h"
#include "core/DatesTable.h"
#include "core/LongOperation.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/QueryCatalog.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/FilePermissions.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace yearend {

namespace {

    // A figure as the archive gives it: a number, the leading number of a text, or 0.
    double number(const QVariant& v)
    {
        if (v.isNull())
            return 0;
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok && v.typeId() != QMetaType::QString)
            return d;
        return vb::val(v.toString());
    }

    QString isoDate(const QDate& d) { return d.toString(Qt::ISODate); }

    // Rows of a stored query without parameters, read through the catalog.
    QList<QVariantList> queryRows(db::Connection& c, const QString& select)
    {
        return c.rows(db::QueryCatalog::expand(select).sql);
    }

    // The year row a company opening looks for: the first row, flagged current.
    void writeFinancialYear(db::Connection& company, const QDate& start, const QDate& end)
    {
        // Takes the row with the lowest rowid, so closing year after year rewrites one row instead
        // of adding more; an insert happens just for an empty table. Both dates are stored as ISO
        // text, such as 2024-04-01. Other rows are not touched.
        const QVariant first
            = company.scalar(QStringLiteral("SELECT rowid FROM Ac_FinancialYear ORDER BY rowid LIMIT 1"));
        if (first.isNull())
            company.execute(QStringLiteral("INSERT INTO Ac_FinancialYear (datStartDate, datEndDate, CurrentYear) "
                                           "VALUES (?, ?, 1)"),
                { isoDate(start), isoDate(end) });
        else
            company.execute(QStringLiteral("UPDATE Ac_FinancialYear SET datStartDate = ?, datEndDate = ?, "
                                           "CurrentYear = 1 WHERE rowid = ?"),
                { isoDate(start), isoDate(end), first });
    }

    // The settings that belong to the closed year: the last numbers used ("Last_…") and the
    // bill counters.
    const QStringList& closedYearSettings()
    {
        // The prefix is compared with substr because LIKE would treat the underscore as a
        // wildcard. The comparison ignores case: "last_Bill" is deleted, "LastBill" stays.
        static const QStringList statements = {
            QStringLiteral("DELETE FROM Defs WHERE substr(strOptionName, 1, 5) = 'Last_' COLLATE NOCASE"),
            QStringLiteral("DELETE FROM Defs WHERE strOptionName = 'Retail Invoice'"),
            QStringLiteral("DELETE FROM Defs WHERE strOptionName = 'VAT Invoice'"),
        };
        return statements;
    }

    // Lines of a sale bill follow its number without a cascading reference: they leave with
    // the bills.
    const QStringList& billLines()
    {
        static const QStringList tables = { QStringLiteral("InvoiceDetails"), QStringLiteral("Invoice_Chakka_Details"),
            QStringLiteral("InvoiceLoadingDetail") };
        return tables;
    }

}

const QStringList& NominalGroups()
{
    // Filled at the first call and kept for the run. The order has no meaning, as the names end up
    // in an IN list.
    static const QStringList names = [] {
        QStringList list;
        for (int index : { 5, 9, 6, 10, 7, 13, 15 })
            list << clsAccounts::GetGroupName(index);
        return list;
    }();
    return names;
}

QString ArchiveFolderName(const QDate& start, const QDate& end)
{
    // Uses the years alone: 01/04/2023 to 31/03/2024 gives "2023-2024", and a calendar year 2023
    // gives "2023-2023". closingPattern expects this shape of two four-digit years, so a change
    // here has to be made there too.
    return QStringLiteral("%1-%2").arg(start.year()).arg(end.year());
}

// To be asked before carryStockHeads is set: CarryForwardOpenings reads this stored query by name
// and does not test for it.
bool CanCarryStockHeads() { return db::QueryCatalog::contains(StockHeadSummary); }

bool CanCarryFinishedStock() { return db::QueryCatalog::contains(FinishedStockSummary); }

// A true flag means that this opening is missing and will be left out, not that it will be
// carried. An empty result means there is nothing to ask the user.
QString MissingOpeningsQuestion(bool stockHeads, bool finishedStock)
{
    QStringList missing;
    if (stockHeads)
        missing << QStringLiteral("- the opening stock of the stock heads");
    if (finishedStock)
        missing << QStringLiteral("- the chakka-wise opening stock of the finished items");
    if (missing.isEmpty())
        return QString();
    return QStringLiteral("The stock summaries these openings are worked out from are not available, so they "
                          "will not be carried forward:\n%1\n\nDo you want to continue?")
        .arg(missing.join(QLatin1Char('\n')));
}

void RollBackKeepingFirstError(db::Connection& company)
{
    // Runs while another exception is being handled. An error of the rollback is swallowed here,
    // so that the caller can still rethrow the one that made the closing fail.
    try {
        company.rollbackIfOpen();
    } catch (const std::exception&) {
        // Closing the connection releases it.
    }
}

std::unique_ptr<db::Connection> OpenArchive(const QString& file, const QString& key)
{
    auto archive = std::make_unique<db::Connection>();
    archive->open(file, key);
    // From here SQLite refuses every write through this connection, so the archived year cannot be
    // altered by a statement sent to the wrong one of the two databases.
    archive->execute(QStringLiteral("PRAGMA query_only = ON"));
    return archive;
}

// Splits a signed balance into an amount and a side: -1250.456 becomes 1250.46 Cr, and 300 becomes
// 300 Dr. The side is taken after rounding, so -0.004 gives 0 Dr and not a credit of nothing.
Opening OpeningOf(double closingBalance)
{
    // "0.00" rounds half away from zero, as the figures are shown.
    const double rounded = vb::val(vb::format(closingBalance, QStringLiteral("0.00")));
    Opening o;
    o.side = rounded < 0 ? QStringLiteral("Cr") : QStringLiteral("Dr");
    o.amount = std::abs(rounded) + 0.0;
    return o;
}

// Balances are read from the archive and written to the company by ledger name. ledgerRows counts
// the balances read and ledgers the rows updated, so a name the company does not have adds to the
// first and not to the second. A ledger without a balance row keeps the opening it had.
CarryCounts CarryForwardOpenings(db::Connection& archive, db::Connection& company, bool carryStockHeads,
    const std::function<void(int, int)>& ledgerDone)
{
    CarryCounts counts;
    const QList<QVariantList> balances
        = queryRows(archive, QStringLiteral("SELECT strLedgerName, Cbal FROM Ac_TB_NoDates_Final"));
    counts.ledgerRows = int(balances.size());
    // The group is compared by its exact name; a ledger of a group of another name carries its
    // balance whatever kind of group that is.
    const QStringList& nominal = NominalGroups();
    QString placeholders;
    QVariantList groups;
    for (const QString& g : nominal) {
        placeholders += placeholders.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        groups << g;
    }
    // The group list stands twice in the statement, since amount and side are set by separate CASE
    // expressions. The values must follow the same order: groups, amount, groups, side, ledger
    // name. With seven groups that makes 17 values.
    const QString update = QStringLiteral(
        "UPDATE Ac_LedgerMaster SET "
        "numOpeningBalance = CASE WHEN ifnull(strSecondaryGroupName, '') COLLATE BINARY IN (%1) THEN 0 ELSE ? END, "
        "strDrCr = CASE WHEN ifnull(strSecondaryGroupName, '') COLLATE BINARY IN (%1) THEN 'Dr' ELSE ? END "
        "WHERE strLedgerName = ?")
                               .arg(placeholders);
    int done = 0;
    for (const QVariantList& row : balances) {
        // A row without a ledger name is not carried, but it still counts as done below, so the
        // progress reaches its total.
        if (!row.at(0).isNull()) {
            const Opening o = OpeningOf(number(row.at(1)));
            QVariantList values = groups;
            values << o.amount;
            values += groups;
            values << o.side << row.at(0).toString();
            counts.ledgers += int(company.execute(update, values));
        }
        if (ledgerDone)
            ledgerDone(++done, counts.ledgerRows);
    }

    if (carryStockHeads) {
        const QList<QVariantList> stock = queryRows(
            archive, QStringLiteral("SELECT strItemNameOther, numClosingStock FROM %1").arg(StockHeadSummary));
        // The closing stock of the archived year becomes the opening stock of the item with the
        // same name. Items the summary does not list keep their present opening.
        for (const QVariantList& row : stock) {
            if (row.at(0).isNull())
                continue;
            counts.stockHeads += int(
                company.execute(QStringLiteral("UPDATE ItemMaster SET numOpeningStock = ? WHERE strItemNameOther = ?"),
                    { number(row.at(1)), row.at(0).toString() }));
        }
    }
    return counts;
}

// Replaces the whole table of finished openings and returns the number of rows written. The
// summary takes the closed year's dates as its parameters, in the order start, end. It is opened
// on the archive before the company's table is emptied.
int CarryForwardFinishedStock(
    db::Connection& archive, db::Connection& company, const QDate& closedStart, const QDate& closedEnd)
{
    db::Recordset summary;
    summary.open(
        FinishedStockSummary, &archive, 0, 1, db::Command::StoredQuery, { isoDate(closedStart), isoDate(closedEnd) });
    company.execute(QStringLiteral("DELETE FROM FinishedItems_O_Bal"));
    // The column is named in the insert just where the table has it, because SQLite refuses a
    // statement that names an unknown column. Where it exists, the value starts at 0.
    const bool hasValue = company.columnNames(QStringLiteral("FinishedItems_O_Bal"))
                              .contains(QStringLiteral("numStockValue"), Qt::CaseInsensitive);
    const QString insert = hasValue
        ? QStringLiteral("INSERT INTO FinishedItems_O_Bal (strItemName, strChakkaNo, numOpeningQty, numStockValue) "
                         "VALUES (?, ?, ?, 0)")
        : QStringLiteral("INSERT INTO FinishedItems_O_Bal (strItemName, strChakkaNo, numOpeningQty) VALUES (?, ?, ?)");
    int written = 0;
    // An empty summary is no error: the old openings are already deleted and the table stays
    // empty.
    if (summary.recordCount() == 0)
        return 0;
    for (summary.moveFirst(); !summary.eof(); summary.moveNext()) {
        const QString item = summary.value(QStringLiteral("strItem")).toString();
        // The item name is what stands before the first dash, trimmed: "Bowl - Large - 3" gives
        // "Bowl". A text without a dash is used whole.
        const qsizetype dash = item.indexOf(QLatin1Char('-'));
        const QString name = (dash < 0 ? item : item.left(dash)).trimmed();
        const QVariant chakka = summary.value(QStringLiteral("strChakkaNo"));
        company.execute(insert,
            { name, chakka.isNull() ? QString() : chakka.toString(),
                number(summary.value(QStringLiteral("numBalance"))) });
        ++written;
    }
    return written;
}

const QStringList& EmptiedTables()
{
    // Emptied in this order inside the closing's transaction. CloseFinancialYear compares the name
    // InvoiceMaster to know when to empty the bill line tables, so that name has to stay the same
    // in both places.
    static const QStringList tables = {
        QStringLiteral("Ac_VoucherMaster"),
        QStringLiteral("Bharai"),
        QStringLiteral("CashReturn"),
        QStringLiteral("InvoiceMaster"),
        QStringLiteral("Issues_Master"),
        QStringLiteral("Jalai"),
        QStringLiteral("KachiDhuhai"),
        QStringLiteral("Kharaba"),
        QStringLiteral("Nikasi"),
        QStringLiteral("NikasiStep1"),
        QStringLiteral("Pathai_Master"),
        QStringLiteral("Purchase"),
        QStringLiteral("Ac_Payments"),
        QStringLiteral("Ac_Receipts"),
        QStringLiteral("Ac_Receivables"),
    };
    return tables;
}

namespace {

    // The first day of the current year of an archive's Data.mdb; invalid when it has none or
    // cannot be read.
    QDate archiveYearStart(const QString& folder, const QString& key, bool* readable)
    {
        *readable = false;
        const QString file = QDir(folder).filePath(QStringLiteral("Data.mdb"));
        if (!QFileInfo(file).isFile())
            return QDate();
        // The flag turns true once the query has run. Callers can thus tell an archive without a
        // current year (true, invalid date) from a file that does not open (false, invalid date),
        // which may be a closed year and must not be deleted.
        try {
            const std::unique_ptr<db::Connection> archive = OpenArchive(file, key);
            const QVariant start = archive->scalar(QStringLiteral(
                "SELECT datStartDate FROM Ac_FinancialYear WHERE CurrentYear = 1 ORDER BY rowid LIMIT 1"));
            *readable = true;
            return StoredDate(start);
        } catch (const std::exception&) {
            return QDate();
        }
    }

    const QRegularExpression& closingPattern()
    {
        // Reads back what ClosingFolderName writes: ".2023-2024.closing-1711900000000" matches and
        // its first capture is "2023-2024". Folders with any other name are left alone by the
        // settling. At most 18 digits are accepted, which fit a qint64.
        static const QRegularExpression hidden(QStringLiteral("^\\.(\\d{4}-\\d{4})\\.closing-(\\d{1,18})$"));
        return hidden;
    }

    QString shownName(const QString& path) { return QDir::toNativeSeparators(path); }

    // A folder of its own (no link) with nothing in it, hidden entries included.
    bool holdsNothing(const QString& path)
    {
        const QFileInfo info(path);
        // The filter counts hidden files and special entries such as sockets or broken links as
        // content, so a folder that merely looks empty is not removed.
        return info.isDir() && !info.isSymLink()
            && QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
}

// The leading dot hides the folder while it is being built. closingPattern must match this form,
// or an interrupted closing would no longer be found.
QString ClosingFolderName(const QString& archiveName, qint64 stamp)
{
    return QStringLiteral(".%1.closing-%2").arg(archiveName).arg(stamp);
}

// On true the lock stays held in the caller's object, and the caller must keep it until the
// closing is over, since CloseFinancialYear takes none itself. On false the refusal text is filled
// in, if a place for it was given.
bool LockCompanyForClosing(FolderLock& lock, const QString& companyFolder, const QString& archiveName, QString* refusal)
{
    const QString folder = QDir::cleanPath(companyFolder);
    switch (lock.take(folder, QStringLiteral("the closing of the financial year %1").arg(archiveName))) {
    case FolderLock::Result::Taken:
        return true;
    case FolderLock::Result::Busy:
        if (refusal)
            *refusal = QStringLiteral("The financial year cannot be closed now. %1 The year can be closed only while no "
                                      "other Tejora has this company open: close it there and try again.")
                           .arg(lock.inUse(folder, QStringLiteral("company folder")));
        return false;
    case FolderLock::Result::Failed:
        break;
    }
    // The lock's own explanation is preferred; without one, the system's error text stands in for
    // it.
    if (refusal && !lock.trouble().isEmpty())
        *refusal = QStringLiteral("The financial year cannot be closed now: the company folder %1 cannot be locked. %2")
                       .arg(shownName(folder), lock.trouble());
    else if (refusal)
        *refusal = QStringLiteral("The financial year cannot be closed now: the company folder %1 cannot be locked "
                                  "(%2).")
                       .arg(shownName(folder), QString::fromLocal8Bit(std::strerror(lock.failure())));
    return false;
}

// Compares the year in the archive with the company's. If both begin on 01/04/2023, the company
// never moved on and the archive is unfinished; if the company begins on 01/04/2024, it is a real
// closed year. A folder without Data.mdb counts as unfinished, a missing folder does not.
bool IsUnfinishedArchive(const QString& archiveFolder, const QString& key, const QDate& currentStart)
{
    if (!QFileInfo(archiveFolder).isDir())
        return false;
    bool readable = false;
    const QDate start = archiveYearStart(archiveFolder, key, &readable);
    if (!QFileInfo::exists(QDir(archiveFolder).filePath(QStringLiteral("Data.mdb"))))
        return true;
    // One that cannot be read is not taken for unfinished: it may be a closed year's.
    return readable && start.isValid() && start == currentStart;
}

// Returns one message for each folder it dealt with. The caller must hold the company folder's
// lock: a closing that is still running has a hidden folder of exactly this form, and it would be
// deleted here.
QStringList SettleInterruptedClosings(
    const QString& companyFolder, const QString& key, const QDate& currentStart, const QDate& currentEnd)
{
    QStringList said;
    const QDir dir(companyFolder);
    // Hidden entries have to be listed because the names begin with a dot. Links are left out, so
    // the removal below does not start from a folder that lies elsewhere.
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
             QDir::Name)) {
        const QRegularExpressionMatch m = closingPattern().match(entry.fileName());
        if (!m.hasMatch())
            continue;
        const QString year = m.captured(1);
        const QString path = entry.absoluteFilePath();
        const QString named = dir.filePath(year);
        bool readable = false;
        const QDate start = archiveYearStart(path, key, &readable);
        // Asked before the other cases because the readable flag is false both for a missing
        // Data.mdb and for one that does not open; just the first may be deleted.
        if (!QFileInfo::exists(QDir(path).filePath(QStringLiteral("Data.mdb")))) {
            // Cut short before its copy was whole (the copy is renamed into place only when it is).
            QDir(path).removeRecursively();
            said << QStringLiteral("The closing of the financial year %1 was interrupted before it was done: the company "
                                   "is still in that year, and the unfinished archive it had begun has been removed. "
                                   "The year can be closed again.")
                        .arg(year);
        } else if (readable && start == currentStart) {
            // The copy is whole, but it begins on the same day as the company's year, so the
            // commit never came. The archive repeats a year the company still holds.
            QDir(path).removeRecursively();
            said << QStringLiteral("The closing of the financial year %1 was interrupted before it was done: the company "
                                   "is still in that year, and the unfinished archive it had begun has been removed. "
                                   "The year can be closed again.")
                        .arg(year);
        } else if (readable && start.isValid() && start < currentStart && !QFileInfo::exists(named)) {
            // The closing committed and was cut short before its archive took its name.
            if (vb::publish(path, named)) {
                said << QStringLiteral("The closing of the financial year %1 was interrupted after it was done; its "
                                       "archive has now been put in place as %2.")
                            .arg(year, shownName(named));
            } else {
                // The folder keeps its hidden name, so the next opening of the company finds it
                // and tries the renaming again.
                said << QStringLiteral("The closing of the financial year %1 was interrupted after it was done; its "
                                       "archive %2 cannot be named %3: rename it by hand.")
                            .arg(year, shownName(path), shownName(named));
            }
        } else if (readable && start.isValid() && start < currentStart) {
            // Neither folder is touched. Once the name is free, the case above puts the archive in
            // place at the next opening.
            said << QStringLiteral("The closing of the financial year %1 was interrupted after it was done; its "
                                   "archive %2 cannot be named %3, which is taken. Move %3 elsewhere and open the "
                                   "company again.")
                        .arg(year, shownName(path), shownName(named));
        } else {
            // What is left comes here: a Data.mdb that does not open, one without a valid current
            // year, or one that begins later than the company's year. It is kept, as it may be the
            // one copy of a closed year.
            said << QStringLiteral("An archive %1 left by an interrupted year-end closing cannot be read; it is left as "
                                   "it is.")
                        .arg(shownName(path));
        }
    }
    // A folder of the year the company is still in, under that year's own name: an empty one is
    // what a closing of an earlier build cut short left, and goes. Anything in one is somebody's
    // (a copy, a note): it stays as it is, and the closing asks for it to be moved.
    const QString year = ArchiveFolderName(currentStart, currentEnd);
    const QString current = dir.filePath(year);
    // rmdir refuses a folder that is not empty, so a file put there after the check keeps the
    // folder.
    if (holdsNothing(current) && QDir().rmdir(current)) {
        vb::syncFolderOf(current);
        said << QStringLiteral("The closing of the financial year %1 was interrupted before it was done: the company "
                               "is still in that year, and the empty folder %2 it had begun has been removed. The "
                               "year can be closed again.")
                    .arg(year, shownName(current));
    }
    return said;
}

void SettleInterruptedClosingsAtOpening(
    const QString& databaseFolder, const QString& key, const QDate& currentStart, const QDate& currentEnd)
{
    const QString company = SessionLocks::companyFolderOf(databaseFolder);
    // The start must be valid because two invalid dates compare equal: an archive without a
    // current year would then look like the company's own year and be deleted.
    if (company != QDir::cleanPath(QDir(databaseFolder).absolutePath()) || !currentStart.isValid())
        return; // an archived year is open
    // Nothing to do at almost every opening: looked for first, without any lock.
    const QDir dir(company);
    // A folder under the year's own name waits for the next closing.
    bool found = false;
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        found = found || closingPattern().match(name).hasMatch();
    if (!found)
        return;
    FolderLock lock;
    // If someone else holds the lock, the folder found may belong to a closing in progress, so
    // nothing is done and a later opening looks again. The search above is just a hint; the folder
    // is listed afresh under the lock.
    if (lock.take(company, QStringLiteral("the settling of an interrupted year-end closing")) != FolderLock::Result::Taken)
        return;
    const QStringList said = SettleInterruptedClosings(company, key, currentStart, currentEnd);
    // Released before the message, so that a dialog left open does not keep the company folder
    // locked.
    lock.release();
    if (!said.isEmpty())
        ui::MsgBox::show(said.join(QStringLiteral("\n\n")), vbInformation, QStringLiteral("Information!"));
}

// The commit is the point that decides. A failure before it rolls the company back, removes the
// hidden folder and throws; afterwards the year counts as closed, and an archive that cannot be
// renamed raises no error.
void CloseFinancialYear(const Closing& c)
{
    // Both checks run before anything is touched. For a year ending 31/03/2024 a new start of
    // 31/03/2024 is refused and 01/04/2024 accepted; a gap between the years is allowed, and so is
    // a new year of a single day.
    if (!c.company)
        throw db::DbError(db::DbError::Other, 0, QStringLiteral("No company database is open"));
    // A new year that is the closed one or earlier would empty the vouchers it still needs.
    if (!c.newStart.isValid() || !c.closedEnd.isValid() || c.newStart <= c.closedEnd || c.newEnd < c.newStart)
        throw db::DbError(db::DbError::Other, 0,
            QStringLiteral("The new financial year must begin after the year being closed, which ends on %1.")
                .arg(c.closedEnd.toString(QStringLiteral("dd/MM/yyyy"))));
    db::Connection& company = *c.company;
    const QFileInfo place(c.archiveFolder);
    qint64 stamp = QDateTime::currentMSecsSinceEpoch();
    // A folder left by an earlier attempt is not reused: if the name ending in 100 is taken, 101
    // is tried. The folder is made beside the final one, so giving it its name needs no second
    // copy.
    while (QFileInfo::exists(place.absolutePath() + QLatin1Char('/') + ClosingFolderName(place.fileName(), stamp)))
        ++stamp;
    const QString building = place.absolutePath() + QLatin1Char('/') + ClosingFolderName(place.fileName(), stamp);
    const QString archiveFile = QDir(building).filePath(QStringLiteral("Data.mdb"));
    // The callback also runs inside the try block, so an exception from it before the commit
    // undoes the closing. One thrown from "committed" onwards reaches the caller with the year
    // already closed.
    const auto done = [&](const char* what) {
        if (c.step)
            c.step(QString::fromLatin1(what));
    };
    // Keeps the cleanup from removing a folder that this call did not make.
    bool madeFolder = false;
    // Other users' saves meanwhile wait, told what runs where.
    LongOperation running(QStringLiteral("Close Current Financial Year"), &company);
    // Begun before the copy: from here to the commit other saves wait, so the archive and the
    // changes below see the same year.
    company.beginTrans();
    try {
        if (QFileInfo::exists(c.archiveFolder) || !vb::makeDataFolder(building))
            throw db::DbError(db::DbError::Other, 0,
                QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(c.archiveFolder)));
        madeFolder = true;
        done("archive folder made");
        {
            // The transaction's own connection cannot be the source (its lock refuses the copy);
            // a reader beside it sees the year as last committed.
            db::Connection reader;
            // Nothing has been written in the transaction yet, so the last committed state is the
            // one the changes start from. A write to the company placed before this copy would be
            // missing from the archive.
            reader.open(c.companyFile, c.key);
            reader.backupTo(archiveFile);
        }
        std::unique_ptr<db::Connection> archive = OpenArchive(archiveFile, c.key);
        // Without a year row the archive could not be dated later, and the settling of an
        // interrupted closing depends on that date.
        if (archive->scalar(QStringLiteral("SELECT count(*) FROM Ac_FinancialYear")).toInt() == 0)
            throw db::DbError(db::DbError::Other, 0,
                QStringLiteral("The archive %1 holds no financial year").arg(QDir::toNativeSeparators(archiveFile)));
        done("archive copied");
        if (c.archived)
            c.archived();

        writeFinancialYear(company, c.newStart, c.newEnd);
        RefillDatesTable(company, c.newStart, c.newEnd);
        // The openings are read from the archive because the company's own year row and dates
        // table already describe the new year at this point.
        CarryForwardOpenings(*archive, company, c.carryStockHeads);
        if (c.carryFinishedStock)
            CarryForwardFinishedStock(*archive, company, c.closedStart, c.closedEnd);
        // Closed here so that no connection holds the file open when its folder is renamed.
        archive->close();

        for (const QString& table : EmptiedTables()) {
            company.execute(QStringLiteral("DELETE FROM %1").arg(db::Connection::quoteIdentifier(table)));
            if (table == QLatin1String("InvoiceMaster"))
                for (const QString& lines : billLines())
                    company.execute(QStringLiteral("DELETE FROM %1").arg(db::Connection::quoteIdentifier(lines)));
        }
        // The archive was copied earlier and keeps these numbers; just the company loses them.
        for (const QString& statement : closedYearSettings())
            company.execute(statement);
        done("changes written");
        // Kept inside the try block, so a commit that fails is rolled back and its archive removed
        // like any earlier failure.
        company.commitTrans();
    } catch (...) {
        RollBackKeepingFirstError(company);
        if (madeFolder)
            QDir(building).removeRecursively();
        throw;
    }
    done("committed");
    // The year is closed: its archive takes its name. Should that fail, the next opening of the
    // company puts it in place (SettleInterruptedClosings).
    if (vb::publish(building, c.archiveFolder))
        done("archive in place");
}

}

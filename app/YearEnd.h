#pragma once
// A closed year's figures carried into the open year. The year-end closing archives the company
// database in a folder named after the closed year (2023-2024) and turns the company into the
// new year; the opening-balance update reads that archive again later. Both carry openings
// through CarryForwardOpenings.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class FolderLock;

namespace db {
class Connection;
}

namespace yearend {

// The seven standard groups whose ledgers start a year at zero, in the order they are compared.
const QStringList& NominalGroups();

// "2023-2024": the calendar years of a financial year's first and last day.
QString ArchiveFolderName(const QDate& start, const QDate& end);

// The stored queries the stock openings are read through. A catalog without one cannot carry
// those openings; the commands ask before going on without them.
inline const QString StockHeadSummary = QStringLiteral("StkSmry");
inline const QString FinishedStockSummary = QStringLiteral("ChakkeWiseStockSummary_Rpt");
bool CanCarryStockHeads();
bool CanCarryFinishedStock();
// The question asked when some openings cannot be carried ("" when every one can): each
// missing opening on a line of its own, then whether to go on.
QString MissingOpeningsQuestion(bool stockHeads, bool finishedStock);

// After a failed year-end step: its open transaction rolled back; a failing rollback is passed
// over (closing the connection releases it), the step's own error being the one to show.
void RollBackKeepingFirstError(db::Connection& company);

// An archived year's database opened with the installation's key, for reading only.
std::unique_ptr<db::Connection> OpenArchive(const QString& file, const QString& key);

// A closing balance as the opening it gives: rounded to paise first, so that a residue such as
// -1e-13 opens at 0 "Dr"; below zero it is a credit.
struct Opening {
    double amount = 0; // never negative
    QString side; // "Dr" or "Cr"
};
Opening OpeningOf(double closingBalance);

struct CarryCounts {
    int ledgerRows = 0; // rows of the archive's trial balance
    int ledgers = 0; // ledgers of the company written
    int stockHeads = 0; // stock heads written
};
// Each ledger of the archive's trial balance (Ac_TB_NoDates_Final) found by name in the company
// gets its opening: 0 "Dr" when its own group is one of the nominal groups (exact name), else
// its closing balance (OpeningOf). With carryStockHeads each stock head of the archive's
// StkSmry found in ItemMaster gets its closing stock as its opening stock (Null as 0); its
// stock value stays. Ledgers and stock heads the archive does not list keep their openings,
// those only the archive has are passed over. ledgerDone runs after each trial-balance row
// (done, total). Runs inside the caller's transaction; errors pass to the caller.
CarryCounts CarryForwardOpenings(db::Connection& archive, db::Connection& company, bool carryStockHeads,
    const std::function<void(int, int)>& ledgerDone = {});

// FinishedItems_O_Bal rebuilt from the archive's chakka-wise stock summary over the closed
// year: one row per summary row, every balance kept (zero and negative ones too), the item name
// being the summary's item text before its first "-". Returns the rows written.
int CarryForwardFinishedStock(
    db::Connection& archive, db::Connection& company, const QDate& closedStart, const QDate& closedEnd);

// The voucher tables the closing empties; the vouchers' lines go with them.
const QStringList& EmptiedTables();

// The closing's archive is made under a hidden name beside its place (".2023-2024.closing-<ms>")
// and takes its name only once the closing has committed: a closing cut short (killed, a power
// cut) never leaves a folder that passes for a closed year. What it leaves is settled by the
// next closing or the next opening of the company (SettleInterruptedClosings).
QString ClosingFolderName(const QString& archiveName, qint64 stamp);

// The company folder held exclusively for a closing of the year named archiveName, so that no
// other Tejora has the company open meanwhile (nor opens it). False, with the words to show,
// while another Tejora has it open (or closes a year of it).
bool LockCompanyForClosing(
    FolderLock& lock, const QString& companyFolder, const QString& archiveName, QString* refusal);

// True when archiveFolder is what a closing of the year the company still holds (it begins on
// currentStart) left behind before its commit: it has no Data.mdb, or its Data.mdb is still in
// that same year. Such a folder is no closed year.
bool IsUnfinishedArchive(const QString& archiveFolder, const QString& key, const QDate& currentStart);

// Settles what closings cut short left in companyFolder, whose company is in the year from
// currentStart to currentEnd: a hidden archive begun before the commit is removed, a hidden one
// whose closing committed takes its name, and an empty folder of the year still open goes. Any
// other folder of that year's name is left as it is.
// The caller holds the company folder exclusively. Returns what was done, a sentence each.
QStringList SettleInterruptedClosings(
    const QString& companyFolder, const QString& key, const QDate& currentStart, const QDate& currentEnd);

// The same at a company's opening (databaseFolder: objADO's folder; nothing for an archived
// year), said in a message: only when something is left and no other Tejora has the company
// open; otherwise left for a later opening or the next closing.
void SettleInterruptedClosingsAtOpening(
    const QString& databaseFolder, const QString& key, const QDate& currentStart, const QDate& currentEnd);

// One closing, once the new year is chosen.
struct Closing {
    db::Connection* company = nullptr; // the company's connection, no transaction open
    QString companyFile; // its database file
    QString key; // the installation's database key
    QString archiveFolder; // the closed year's folder, not yet made
    QDate closedStart, closedEnd; // the year being closed
    QDate newStart, newEnd; // the year chosen
    bool carryStockHeads = true;
    bool carryFinishedStock = true;
    // Runs inside the transaction once the archive is made and checked.
    std::function<void()> archived;
    // Called after each step kept on disk ("archive folder made", "archive copied", "changes
    // written", "committed", "archive in place"); a test may stop the closing there.
    std::function<void(const QString& step)> step;
};
// The whole closing in one write transaction, begun first so that no other save slips in
// between the copy and the changes (others' saves wait for it): the archive is copied through a
// second connection (keyed, read back) into the hidden folder, then the year and its days, the
// openings read from the archive, the emptied tables and the settings of the closed year are
// written, and committed; the archive then takes its name. Any failure before the commit rolls
// back, removes the folder this run made and passes the error on.
void CloseFinancialYear(const Closing& closing);

}

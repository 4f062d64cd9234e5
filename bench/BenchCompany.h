#pragma once
// A generated company for a scenario: a data folder with the template built from the schema,
// company 1000.CMP copied from it, filled by the scenario, and objADO opened on it.

#include "platform/db/Connection.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class ReportView;

namespace bench {

// Returns the company's folder (ending in '/').
QString openGeneratedCompany(const QString& name, const std::function<void(db::Connection&)>& fill);

// A copy of the company objADO has open, on a connection of its own, for a reference that writes
// bare: its tables as large as the company's, its writes out of the balance buffer's sight (on the
// company itself they would make the form's next save read the buffer again).
std::unique_ptr<db::Connection> openCopyOfCompany();

// An empty company of the current schema in `folder` (made if missing), objADO reopened on it;
// returns objADO's connection for the scenario to fill.
db::Connection& openEmptyCompany(const QString& folder);

// rstCurrentUser as an in-memory user holding each of `rights` (set to -1). With `userName` the
// user has a strUserName field too; a non-null name is stored there and made strCurrentUser.
void logInBenchUser(const QStringList& rights, const std::optional<QString>& userName = std::nullopt);

// The making and changing of entries.
QStringList entryRights();

// `sql` prepared on its own read-only sqlite3 handle to `file` (with the statements' functions and
// collation), `binds` bound as text in order, and stepped to the end reading every column as text;
// returns the rows read.
int stepBareQuery(const QString& file, const QString& sql, const QByteArrayList& binds);

// A load compared with bare statements (bench::compare): bare() steps them and returns the rows
// read; it runs once first, untimed, to warm the page cache for both sides. After every run
// check(bareRows) gives the faults of what the two left.
using RowsCheck = std::function<QStringList(int bareRows)>;
int compareLoadWithBare(
    const QString& name, const std::function<int()>& bare, const std::function<void()>& load, const RowsCheck& check);
// The same against one statement: `sql` stepped on `file` with `binds` (stepBareQuery).
int compareLoadWithBareQuery(const QString& name, const QString& file, const QString& sql, const QByteArrayList& binds,
    const std::function<void()>& load, const RowsCheck& check);
// The same for a view over the financial year 2024-25 of the company in folder: its period set to
// the year, its OK pressed, against sql bound to the year's first and last day and then binds.
int compareYearLoadWithBare(const QString& name, const QString& folder, const QString& sql, ReportView* view,
    const QByteArrayList& binds, const RowsCheck& check);

// A season of the accounts: 2,000 ledgers (150 of them pathers, 20 salaried), 100,000 general
// vouchers, 150 pathers x 200 days of moulding paid on moulding, waste, absences and a salary
// posting, in the financial year 2024-25.
namespace season {
    constexpr int kLedgers = 2000;
    constexpr int kPathers = 150;
    constexpr int kEmployees = 20;
    constexpr int kVouchers = 100000;
    constexpr int kDays = 200;
    QString party(int i);
    QString pather(int i);
    QString employee(int i);
    void fill(db::Connection& c);
}
}

/*
 * Gives production tests a throwaway company database and puts the program's global session on it.
 * Construction creates the database file, reopens the shared objADO connection on its folder and
 * sets the financial year both in the table and in the globals. The helpers then add rows through
 * that same connection, so code under test that uses objADO sees them at once. Destruction resets
 * the session.
 */
#include "tests/production/ProductionFixture.h"

#include "core/SchemaManager.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "tests/support/TestUser.h"

ProductionFixture::ProductionFixture()
{
    SchemaManager::createDatabaseFile(m_dir.filePath(QStringLiteral("Data.mdb")));
    // objADO is global and may still be open on another database, so it is closed before its path
    // changes.
    objADO->CloseConnection();
    objADO->DBPath = m_dir.path() + QLatin1Char('/');
    objADO->DBName = QString();
    objADO->DbPassword = QString();
    objADO->OpenConnection();
    // Emptied first so that the row inserted next is the only year, and the only one marked
    // current.
    execute(QStringLiteral("DELETE FROM Ac_FinancialYear"));
    execute(QStringLiteral("INSERT INTO Ac_FinancialYear (datStartDate, datEndDate, CurrentYear) VALUES (?, ?, 1)"),
        { yearStart(), yearEnd() });
    // These globals repeat the dates of the row above, and the two must stay in step.
    datFinYearStart = yearStart();
    datFinYearEnd = yearEnd();
    datWorkingDate = QDate(2026, 12, 16);
}

// The body runs before the members are destroyed, so the session is reset while the temporary
// folders still exist.
ProductionFixture::~ProductionFixture() { ResetSession(); }

db::Connection& ProductionFixture::connection() { return objADO->CmnConection(); }

QString ProductionFixture::filePath() const { return m_dir.filePath(QStringLiteral("Data.mdb")); }

qint64 ProductionFixture::execute(const QString& sql, const QVariantList& params)
{
    return connection().execute(sql, params);
}

QVariant ProductionFixture::scalar(const QString& sql, const QVariantList& params)
{
    return connection().scalar(sql, params);
}

QList<QVariantList> ProductionFixture::rows(const QString& sql, const QVariantList& params)
{
    return connection().rows(sql, params);
}

void ProductionFixture::addLocation(const QString& name, const QString& locationFor)
{
    execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES (?, ?)"),
        { name, locationFor });
}

// An empty nick or agent is stored as NULL, not as an empty string. Each rate goes with the number
// of items it covers, such as 250 per 1000.
void ProductionFixture::addPather(const QString& name, const QString& nick, const QString& agent, double brikRate,
    double brikPer, double tileRate, double tilePer)
{
    execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, "
                           "strContracterName, numBrikP_Rate, numBrikP_RatePerItems, numTileP_Rate, "
                           "numTileP_RatePerItems) VALUES (?, ?, 'Pather', ?, ?, ?, ?, ?)"),
        { name, nick.isEmpty() ? QVariant() : QVariant(nick), agent.isEmpty() ? QVariant() : QVariant(agent), brikRate,
            brikPer, tileRate, tilePer });
}

void ProductionFixture::addLedger(const QString& name, const QString& group, const QVariant& salaryPerMonth)
{
    execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numSalaryPerMonth) "
                           "VALUES (?, ?, ?)"),
        { name, group, salaryPerMonth });
}

// The master row carries the sums of the lines: (A, 1000, 50) and (B, 500, 0) give 1500 briks, 50
// tiles and 1550 items. With no lines it is still written, with zero totals.
void ProductionFixture::addVoucher(
    int number, const QDate& date, const QString& location, const QList<std::tuple<QString, double, double>>& lines)
{
    double briks = 0, tiles = 0;
    for (const auto& [pather, b, t] : lines) {
        briks += b;
        tiles += t;
    }
    execute(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName, numTotalBriks, numTotalTiles, "
                           "numTotalItems) VALUES (?, ?, ?, ?, ?, ?)"),
        { number, date, location, briks, tiles, briks + tiles });
    int sr = 0;
    // A line's pather is a ledger; names a test makes up stand in no group, so no list shows them.
    for (const auto& [pather, b, t] : lines)
        execute(QStringLiteral("INSERT OR IGNORE INTO Ac_LedgerMaster (strLedgerName) VALUES (?)"), { pather });
    // Serial numbers start at 1 and follow the order of the list.
    for (const auto& [pather, b, t] : lines)
        execute(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalBriksMoulded, "
                               "numTotalTilesMoulded) VALUES (?, ?, ?, ?, ?)"),
            { number, ++sr, pather, b, t });
}

void ProductionFixture::logIn(bool make, bool modify, bool remove)
{
    testsupport::logInWithEntryRights(make, modify, remove);
}

/*
 * Sets up and tears down what a test runs against: an environment variable redirected to a
 * temporary folder, and a database file created with two empty tables. Seeding and reading go
 * through one connection held by the fixture, and the option and year helpers are thin SQL over
 * it.
 */
#include "tests/support/Fixtures.h"

#include <QDir>
#include <QFile>

namespace testsupport {

// The initialisers read the old variable before the body overwrites it. The flag is kept apart
// because qgetenv gives an empty array both for an unset and for an empty variable.
TempProgramFolder::TempProgramFolder()
    : m_hadHome(qEnvironmentVariableIsSet("TEJORA_HOME"))
    , m_previousHome(qgetenv("TEJORA_HOME"))
{
    qputenv("TEJORA_HOME", QFile::encodeName(m_dir.path()));
}

// Runs before m_dir is destroyed, so the variable is put back before the folder goes. Nested
// objects must end in reverse order.
TempProgramFolder::~TempProgramFolder()
{
    if (m_hadHome)
        qputenv("TEJORA_HOME", m_previousHome);
    else
        qunsetenv("TEJORA_HOME");
}

QString TempProgramFolder::path() const { return m_dir.path(); }

QString TempProgramFolder::filePath(const QString& name) const { return m_dir.filePath(name); }

CompanyDatabase::CompanyDatabase(const QString& password)
    : m_password(password)
{
    m_connection.create(filePath(), password);
    m_connection.executeScript(QStringLiteral(
        "CREATE TABLE Defs (strOptionName TEXT(250) COLLATE NOCASE NOT NULL PRIMARY KEY, strValue TEXT);"
        "CREATE TABLE Ac_FinancialYear (datStartDate DATE, datEndDate DATE, CurrentYear INTEGER DEFAULT 0);"));
}

QString CompanyDatabase::folder() const { return m_dir.path() + QLatin1Char('/'); }

QString CompanyDatabase::filePath() const { return folder() + QStringLiteral("Data.mdb"); }

qint64 CompanyDatabase::execute(const QString& sql, const QVariantList& params)
{
    return m_connection.execute(sql, params);
}

QVariant CompanyDatabase::scalar(const QString& sql, const QVariantList& params)
{
    return m_connection.scalar(sql, params);
}

// The row is deleted first because strOptionName is the primary key; it compares without case, so
// setting "abc" replaces "ABC". Values are stored as text: true becomes "true".
void CompanyDatabase::setOption(const QString& key, const QVariant& value)
{
    execute(QStringLiteral("DELETE FROM Defs WHERE strOptionName = ?"), { key });
    const QVariant stored = value.isNull() ? QVariant() : QVariant(value.toString());
    execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES (?, ?)"), { key, stored });
}

QVariant CompanyDatabase::option(const QString& key)
{
    return scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = ?"), { key });
}

int CompanyDatabase::optionCount() { return scalar(QStringLiteral("SELECT COUNT(*) FROM Defs")).toInt(); }

void CompanyDatabase::clearOptions() { execute(QStringLiteral("DELETE FROM Defs")); }

// Dates go in as ISO text, such as 2024-04-01. Earlier rows keep their CurrentYear, so two calls
// with the default leave two current years.
void CompanyDatabase::addFinancialYear(const QDate& start, const QDate& end, bool current)
{
    execute(QStringLiteral("INSERT INTO Ac_FinancialYear (datStartDate, datEndDate, CurrentYear) VALUES (?, ?, ?)"),
        { start.toString(Qt::ISODate), end.toString(Qt::ISODate), current ? 1 : 0 });
}

void CompanyDatabase::clearFinancialYears() { execute(QStringLiteral("DELETE FROM Ac_FinancialYear")); }

}

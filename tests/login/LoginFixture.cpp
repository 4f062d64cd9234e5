/*
 * Gives login tests a prepared installation and direct access to its database files. The
 * constructor resets the globals before Startup prepares the installation. The SQL helpers open a
 * connection of their own for each call, apart from the configuration database that logIn opens
 * through Startup. logIn leaves its result in globals, so tests share that state until
 * resetGlobals runs.
 */
#include "tests/login/LoginFixture.h"

#include "app/CompanyIndex.h"
#include "app/PasswordHash.h"
#include "app/Startup.h"
#include "app/mdiMain.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FormRegistry.h"

#include <QCoreApplication>

namespace logintest {

namespace {
// Hashes of these tests with a small work factor: the production one costs most of a second each.
const PasswordHash::TestIterations lightHashes(1000);
}

Installation::Installation()
{
    resetGlobals();
    Startup::prepareNewInstallation();
}

Installation::~Installation()
{
    // Runs before m_home is destroyed, so forms are unloaded while the folder object still exists.
    resetGlobals();
}

QString Installation::dataFolder() const
{
    return m_home.path() + QStringLiteral("/Data/");
}

qint64 Installation::execute(const QString &path, const QString &sql, const QVariantList &params)
{
    db::Connection c;
    c.open(path);
    return c.execute(sql, params);
}

QVariant Installation::scalar(const QString &path, const QString &sql, const QVariantList &params)
{
    db::Connection c;
    c.open(path);
    return c.scalar(sql, params);
}

void Installation::addUser(const QString &name, const QVariant &storedPassword, bool admin)
{
    execute(configPath(),
        QStringLiteral("INSERT INTO Users (strUserName, strPassword, chkAdmin, chkMakeEntries, chkViewReports) "
                       "VALUES (?, ?, ?, -1, -1)"),
        { name, storedPassword, admin ? -1 : 0 });
}

QVariant Installation::userValue(const QString &name, const QString &column)
{
    // A column name cannot be a bound parameter, so it is put into the SQL text; pass only fixed
    // names.
    return scalar(configPath(), QStringLiteral("SELECT %1 FROM Users WHERE strUserName = ?").arg(column), { name });
}

void Installation::logIn(const QString &name)
{
    strApplicationPath = dataFolder();
    clsADO &config = Startup::configDatabase();
    config.OpenConnection();
    auto rst = std::make_unique<db::Recordset>();
    rst->open(QStringLiteral("SELECT * FROM Users WHERE strUserName = ?"), &config.CmnConection(), 1, 3, 1, { name });
    rstCurrentUser = std::move(rst);
    strCurrentUser = name;
}

void resetGlobals()
{
    // Clearing up after a test is not a clerk closing the program: nothing is asked.
    blnCloseWithoutAsking = true;
    for (QWidget *form : ui::FormRegistry::loadedForms())
        ui::FormRegistry::unload(form);
    blnCloseWithoutAsking = false;
    // Carries out pending deleteLater calls now, since no event loop may run between two tests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetSession();
}

}

#pragma once
// A company database with Defs and Users, objADO pointed at it, and a logged-in user.
#include "app/CommandRegistry.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <memory>

struct SettingsEnv {
    testsupport::TempProgramFolder home;
    testsupport::CompanyDatabase company;
    // The user's row comes from a connection of its own, as the login's does: closing the
    // company's connection (a backup) leaves it.
    std::unique_ptr<clsADO> users;

    SettingsEnv()
    {
        company.execute(QStringLiteral("CREATE TABLE Users (strUserName TEXT COLLATE NOCASE, strPassword TEXT, "
                                       "chkMakeEntries INTEGER, chkModifyEntries INTEGER, chkDeleteEntries INTEGER, "
                                       "chkAddModiDelMasters INTEGER, chkViewReports INTEGER, chkAdmin INTEGER)"));
        objADO->CloseConnection();
        objADO->DBPath = company.folder();
        objADO->DBName = QString();
        objADO->DbPassword = company.password();
        ResetOptionGlobals();
    }

    ~SettingsEnv()
    {
        testsupport::unloadForms();
        rstCurrentUser.reset();
        users.reset();
        rstDefs.reset();
        objADO.reset();
        if (ProgramEndRequested()) {
            // The application's exit stops every later event loop (the HTTP requests' too);
            // one run of the application's own loop clears it.
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
        ClearProgramEndRequest();
    }

    void logIn(const QString& user, bool admin, bool masters, bool reports)
    {
        company.execute(QStringLiteral("DELETE FROM Users WHERE strUserName = ?"), { user });
        company.execute(QStringLiteral("INSERT INTO Users VALUES (?, '', -1, -1, 0, ?, ?, ?)"),
            { user, masters ? -1 : 0, reports ? -1 : 0, admin ? -1 : 0 });
        rstCurrentUser.reset();
        if (!users) {
            users = std::make_unique<clsADO>();
            users->DBPath = company.folder();
            users->DbPassword = company.password();
        }
        rstCurrentUser = users->MakeRecordSet(
            QStringLiteral("SELECT * FROM Users WHERE strUserName = '%1'").arg(user)); // fixed test names only
    }

    QString option(const QString& key) { return company.option(key).toString(); }
    bool hasOption(const QString& key)
    {
        return company.scalar(QStringLiteral("SELECT count(*) FROM Defs WHERE strOptionName = ?"), { key }).toInt() > 0;
    }
};

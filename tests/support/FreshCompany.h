#pragma once
// A new company made as the program makes one, in a temporary folder, opened on objADO with one
// financial year (April to March) current.

#include "core/SchemaManager.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QTemporaryDir>

namespace testsupport {

inline void openFreshCompany(const QTemporaryDir& dir, const QDate& yearStart)
{
    SchemaManager::createDatabaseFile(dir.filePath(QStringLiteral("Data.mdb")));
    objADO->CloseConnection();
    objADO->DBPath = dir.path() + QLatin1Char('/');
    objADO->DBName = QString();
    objADO->DbPassword = QString();
    objADO->OpenConnection();
    const QDate yearEnd = yearStart.addYears(1).addDays(-1);
    objADO->CmnConection().execute(QStringLiteral("DELETE FROM Ac_FinancialYear"));
    objADO->CmnConection().execute(
        QStringLiteral("INSERT INTO Ac_FinancialYear (datStartDate, datEndDate, CurrentYear) VALUES (?, ?, 1)"),
        { yearStart, yearEnd });
    datFinYearStart = yearStart;
    datFinYearEnd = yearEnd;
}

// Leaves the program as no company open: the end request cleared, the user, the definitions,
// the connection and the options let go.
inline void closeFreshCompany()
{
    ClearProgramEndRequest();
    rstCurrentUser.reset();
    rstDefs.reset();
    objADO.reset();
    ResetOptionGlobals();
}

}

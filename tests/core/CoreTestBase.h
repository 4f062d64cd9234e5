#pragma once
// Each test gets its own program folder and company database, with objADO pointed at it and the
// settings cache and option globals as at the start of a run.

#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "tests/support/Fixtures.h"

#include <memory>

struct CoreTestState {
    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<testsupport::CompanyDatabase> company;

    void start(const QString& password = {})
    {
        finish();
        home = std::make_unique<testsupport::TempProgramFolder>();
        company = std::make_unique<testsupport::CompanyDatabase>(password);
        pointAt(*company);
    }

    // As the company form does: close the shared connection, then name the new folder.
    static void pointAt(testsupport::CompanyDatabase& db)
    {
        objADO->CloseConnection();
        objADO->DBPath = db.folder();
        objADO->DBName = QString();
        objADO->DbPassword = db.password();
    }

    void finish()
    {
        ResetSession();
        company.reset();
        home.reset();
    }
};

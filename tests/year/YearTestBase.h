#pragma once
// Each test gets its own program folder and company database (with the table of days), objADO
// pointed at it, no financial year in the globals and no window left over.

#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/ui/FormRegistry.h"
#include "tests/support/Fixtures.h"

#include <QDir>
#include <memory>

struct YearTestState {
    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<testsupport::CompanyDatabase> company;
    QString previousCurrentFolder;

    void start()
    {
        finish();
        previousCurrentFolder = QDir::currentPath();
        home = std::make_unique<testsupport::TempProgramFolder>();
        company = std::make_unique<testsupport::CompanyDatabase>();
        company->execute(QStringLiteral("CREATE TABLE IF NOT EXISTS tblDates (datDate DATE PRIMARY KEY)"));
        objADO->CloseConnection();
        objADO->DBPath = company->folder();
        objADO->DBName = QString();
        objADO->DbPassword = company->password();
    }

    void finish()
    {
        for (QWidget* form : ui::FormRegistry::loadedForms())
            ui::FormRegistry::unload(form);
        ResetSession();
        if (!previousCurrentFolder.isEmpty())
            QDir::setCurrent(previousCurrentFolder);
        company.reset();
        home.reset();
    }

    void fillDays(const QDate& first, const QDate& last)
    {
        company->connection().beginTrans();
        for (QDate d = first; d <= last; d = d.addDays(1))
            company->execute(QStringLiteral("INSERT INTO tblDates (datDate) VALUES (?)"), { d.toString(Qt::ISODate) });
        company->connection().commitTrans();
    }

    int dayCount() { return company->scalar(QStringLiteral("SELECT COUNT(*) FROM tblDates")).toInt(); }
};

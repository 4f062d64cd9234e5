#pragma once
// The user a test runs as: one in-memory user row holding the rights named, each granted or not.

#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"

#include <QString>

#include <initializer_list>
#include <memory>

namespace testsupport {

struct UserRight {
    const char* name;
    bool granted = true;
};

inline void logInAs(const QString& userName, std::initializer_list<UserRight> rights)
{
    auto user = std::make_unique<db::Recordset>(db::Recordset::inMemory());
    user->appendField(QStringLiteral("strUserName"));
    for (const UserRight& right : rights)
        user->appendField(QString::fromLatin1(right.name), db::FieldType::Integer);
    user->open();
    user->addNew();
    user->setValue(QStringLiteral("strUserName"), userName);
    for (const UserRight& right : rights)
        user->setValue(QString::fromLatin1(right.name), right.granted ? -1 : 0);
    user->update();
    user->moveFirst();
    rstCurrentUser = std::move(user);
    strCurrentUser = userName;
}

// A clerk holding the three entry rights as given.
inline void logInWithEntryRights(bool make = true, bool modify = true, bool remove = true)
{
    logInAs(QStringLiteral("Tester"),
        { { "chkMakeEntries", make }, { "chkModifyEntries", modify }, { "chkDeleteEntries", remove } });
}

// The owner: every right, administrator included.
inline void logInWithEveryRight()
{
    logInAs(QStringLiteral("owner"),
        { { "chkMakeEntries" }, { "chkModifyEntries" }, { "chkDeleteEntries" }, { "chkAddModiDelMasters" },
            { "chkViewReports" }, { "chkAdmin" } });
}

}

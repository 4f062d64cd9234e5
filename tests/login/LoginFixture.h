#pragma once
// A fresh installation in a temporary program folder: LData.mdb pointing at <home>/Data/,
// Config.mdb, the template Data.mdb and an empty company index, as the first start makes them.

#include "tests/support/Fixtures.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace logintest {

class Installation {
public:
    Installation();
    ~Installation();

    QString home() const { return m_home.path(); }
    QString dataFolder() const; // with trailing "/"
    QString configPath() const { return dataFolder() + QStringLiteral("Config.mdb"); }

    // A user row as an older installation or the administrator wrote it (password stored as given).
    void addUser(const QString &name, const QVariant &storedPassword, bool admin);
    QVariant userValue(const QString &name, const QString &column);
    // Logs the user in without the window (rstCurrentUser, strCurrentUser).
    void logIn(const QString &name);
    qint64 execute(const QString &path, const QString &sql, const QVariantList &params = {});
    QVariant scalar(const QString &path, const QString &sql, const QVariantList &params = {});

private:
    testsupport::TempProgramFolder m_home;
};

// Puts the program's globals back as at start.
void resetGlobals();

}

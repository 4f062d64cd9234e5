#pragma once
// A company database built from the program's schema in a temporary folder, objADO pointed at
// it, a logged-in user with chosen rights, and a connection of the test's own for seeding and
// checking rows.

#include "platform/db/Connection.h"
#include "tests/support/Fixtures.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

class MastersFixture {
public:
    MastersFixture();
    ~MastersFixture();
    MastersFixture(const MastersFixture&) = delete;
    MastersFixture& operator=(const MastersFixture&) = delete;

    QString filePath() const;
    db::Connection& connection() { return m_connection; }
    qint64 execute(const QString& sql, const QVariantList& params = {});
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    int count(const QString& table, const QString& where = {}, const QVariantList& params = {});

    // The logged-in user's rights to add, modify and delete entries.
    static void logIn(bool make, bool modify, bool remove);

private:
    testsupport::TempProgramFolder m_home;
    QTemporaryDir m_dir;
    db::Connection m_connection;
};

#pragma once
// Small fixtures shared by the test executables: a temporary program folder (TEJORA_HOME points
// at it) and a temporary company database with the settings and financial-year tables.

#include "platform/db/Connection.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>

namespace testsupport {

// A temporary program folder; TEJORA_HOME points at it while the object lives.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    QString path() const; // no trailing separator
    QString filePath(const QString& name) const;

private:
    QTemporaryDir m_dir;
    bool m_hadHome = false;
    QByteArray m_previousHome;
};

// A company folder in a temporary directory holding Data.mdb with the tables Defs
// (strOptionName, strValue) and Ac_FinancialYear (datStartDate, datEndDate, CurrentYear).
// The fixture keeps a connection of its own for seeding and checking rows.
class CompanyDatabase {
public:
    explicit CompanyDatabase(const QString& password = {});
    CompanyDatabase(const CompanyDatabase&) = delete;
    CompanyDatabase& operator=(const CompanyDatabase&) = delete;

    QString folder() const; // with a trailing separator, as clsADO::DBPath takes it
    QString filePath() const; // folder() + "Data.mdb"
    QString password() const { return m_password; }
    db::Connection& connection() { return m_connection; }

    qint64 execute(const QString& sql, const QVariantList& params = {});
    QVariant scalar(const QString& sql, const QVariantList& params = {});

    // Defs: a null QVariant stores Null; setOption replaces an existing row of the key.
    void setOption(const QString& key, const QVariant& value);
    QVariant option(const QString& key);
    int optionCount();
    void clearOptions();

    void addFinancialYear(const QDate& start, const QDate& end, bool current = true);
    void clearFinancialYears();

private:
    QTemporaryDir m_dir;
    QString m_password;
    db::Connection m_connection;
};

}

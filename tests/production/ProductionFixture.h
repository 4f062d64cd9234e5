#pragma once
// A company made from the program's real schema, with objADO pointed at it, the current
// financial year 2026-27, a few moulding locations and pathers of two agents.

#include "tests/support/Fixtures.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>
#include <memory>

namespace db {
class Connection;
}

class ProductionFixture {
public:
    ProductionFixture();
    ~ProductionFixture();
    ProductionFixture(const ProductionFixture&) = delete;
    ProductionFixture& operator=(const ProductionFixture&) = delete;

    db::Connection& connection(); // the shared connection of objADO
    QString filePath() const; // the company database, for a second connection
    qint64 execute(const QString& sql, const QVariantList& params = {});
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    QList<QVariantList> rows(const QString& sql, const QVariantList& params = {});

    // The logged-in user's row with the three entry rights.
    static void logIn(bool make = true, bool modify = true, bool remove = true);

    void addLocation(const QString& name, const QString& locationFor = QStringLiteral("Pather"));
    void addPather(const QString& name, const QString& nick, const QString& agent, double brikRate, double brikPer,
        double tileRate, double tilePer);
    void addLedger(const QString& name, const QString& group, const QVariant& salaryPerMonth = {});
    // Inserts a voucher with lines (pather, briks, tiles) straight into the tables.
    void addVoucher(int number, const QDate& date, const QString& location,
        const QList<std::tuple<QString, double, double>>& lines);

    static QDate yearStart() { return QDate(2026, 4, 1); }
    static QDate yearEnd() { return QDate(2027, 3, 31); }

private:
    testsupport::TempProgramFolder m_home;
    QTemporaryDir m_dir;
};

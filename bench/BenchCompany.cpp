#include "bench/BenchCompany.h"

#include "app/TemplateDatabase.h"
#include "bench/Bench.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace bench {

QString openGeneratedCompany(const QString& name, const std::function<void(db::Connection&)>& fill)
{
    const QString data = scratchDir() + QLatin1Char('/') + name + QLatin1Char('/');
    QDir().mkpath(data);
    qputenv("TEJORA_HOME", data.toUtf8());
    strApplicationPath = data;
    RecreateTemplateDatabase(data, QString());
    const QString folder = data + QStringLiteral("1000.CMP/");
    QDir().mkpath(folder);
    QFile::copy(data + QStringLiteral("Data.mdb"), folder + QStringLiteral("Data.mdb"));
    {
        db::Connection c;
        c.open(folder + QStringLiteral("Data.mdb"));
        fill(c);
    }
    objADO->DBPath = folder;
    objADO->OpenConnection();
    return folder;
}

namespace season {

    QString party(int i) { return QStringLiteral("Party %1").arg(i, 4, 10, QLatin1Char('0')); }
    QString pather(int i) { return QStringLiteral("Pather %1").arg(i, 3, 10, QLatin1Char('0')); }
    QString employee(int i) { return QStringLiteral("Employee %1").arg(i, 2, 10, QLatin1Char('0')); }

    void fill(db::Connection& c)
    {
        const int parties = kLedgers - kPathers - kEmployees;
        const QDate start(2024, 4, 1);
        c.execute(QStringLiteral("INSERT INTO Ac_FinancialYear VALUES ('2024-04-01', '2025-03-31', 1)"));
        c.execute(
            QStringLiteral("INSERT OR REPLACE INTO Defs (strOptionName, strValue) VALUES ('PATHAI_LINK_METHOD', '1')"));
        c.beginTrans();
        for (const char* reserved : { "Cash", "Labour A/c", "Salary A/c" })
            c.execute(
                QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, "
                               "strDrCr) VALUES (?, 'Indirect Expenses', 0, 'Dr')"),
                { QString::fromLatin1(reserved) });
        for (int i = 0; i < parties; ++i)
            c.execute(
                QStringLiteral(
                    "INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, strDrCr) "
                    "VALUES (?, 'Sundry Debtors', ?, ?)"),
                { party(i), (i % 13) * 100.25, (i % 2) ? "Dr" : "Cr" });
        for (int i = 0; i < kPathers; ++i)
            c.execute(QStringLiteral(
                          "INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, "
                          "strDrCr, numBrikP_Rate, numBrikP_RatePerItems) VALUES (?, 'Pather', ?, 'Dr', 250, 1000)"),
                { pather(i), i * 10.5 });
        for (int i = 0; i < kEmployees; ++i)
            c.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, datDate, "
                                     "numSalaryPerMonth) VALUES (?, 'Employee', '2024-04-01', ?)"),
                { employee(i), 3000 + i * 100 });
        for (int v = 1; v <= kVouchers; ++v) {
            c.execute(QStringLiteral(
                          "INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, datVoucherDate, "
                          "strNaration, strSaleTransactionID, strVoucherDisplay) VALUES (?, ?, 'Journal', ?, ?, '-1', "
                          "'Dr,Cr')"),
                { v, v, start.addDays(v % 365), QStringLiteral("Being amount %1").arg(v) });
            const double amount = (v % 997) * 1.37 + 0.01;
            // Now and then a pather or an employee is paid.
            const QString dr = v % 50 == 0 ? pather(v % kPathers)
                : v % 97 == 0              ? employee(v % kEmployees)
                                           : party(v % parties);
            c.execute(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, "
                                     "strCrSideLgrID, numCrAmount, strPair) VALUES (?, ?, ?, ?, ?, ?)"),
                { v, dr, amount, v % 3 == 0 ? QStringLiteral("Cash") : party((v * 7 + 3) % parties), amount,
                    QString() });
        }
        for (int d = 1; d <= kDays; ++d) {
            c.execute(
                QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName) VALUES (?, ?, 'Ground')"),
                { d, start.addDays(d) });
            for (int p = 0; p < kPathers; ++p) {
                const int bricks = 1000 + (p * 37 + d * 11) % 900;
                c.execute(
                    QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalBriksMoulded, "
                                   "numBrikP_Rate, numBrikP_RatePerItems, numBrikPAmount, numTotalPAmount) "
                                   "VALUES (?, ?, ?, ?, 250, 1000, ?, ?)"),
                    { d, p + 1, pather(p), bricks, bricks * 0.25, bricks * 0.25 });
            }
            for (int k = 0; k < 5; ++k)
                c.execute(
                    QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strPatherName, numTotalBrikWaste, "
                                   "numTotal_P_Amount) VALUES (?, ?, ?, ?, ?)"),
                    { d * 10 + k, start.addDays(d), pather((d + k * 31) % kPathers), 100 + k, (100 + k) * 0.25 });
            if (d % 20 == 0) {
                for (int e = 0; e < kEmployees; ++e)
                    c.execute(QStringLiteral("INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName, "
                                             "numPerDaySalary, strLeaveType) VALUES (?, ?, ?, 100, 'Full Day')"),
                        { d * 100 + e, start.addDays(d), employee(e) });
            }
        }
        for (int e = 0; e < kEmployees; ++e) {
            for (int m = 0; m < 8; ++m) {
                const QDate first = start.addMonths(m);
                c.execute(QStringLiteral("INSERT INTO PostSalary (strLedgerName, strMonth, datFirstDate, datLastDate, "
                                         "numAmount, datJoiningDate) VALUES (?, ?, ?, ?, ?, '2024-04-01')"),
                    { employee(e), first.toString(QStringLiteral("MMM-yyyy")), first, first.addMonths(1).addDays(-1),
                        3000 + e * 100 });
            }
        }
        c.commitTrans();
    }

}
}

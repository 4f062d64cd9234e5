#include "accounts/mdlMovements.h"

#include "accounts/mdlAccount.h"
#include "core/BalanceRefresh.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/VbError.h"

#include <QCoreApplication>
#include <QHash>
#include <QProgressBar>

namespace {

// SQLite binds at most 999 values in one statement.
constexpr int chunkSize = 400;

QString placeholders(int n)
{
    QStringList marks;
    for (int i = 0; i < n; ++i)
        marks.append(QStringLiteral("?"));
    return marks.join(QLatin1Char(','));
}

db::Connection& connection()
{
    if (!objADO->OpenConnection())
        throw vb::Error(3704, {}, QStringLiteral("The company database is not open."));
    return objADO->CmnConection();
}

QList<QVariantList> queryRows(const QString& sql, const QVariantList& values)
{
    db::Recordset rst;
    rst.open(sql, &connection(), 0, 1, 1, values);
    QList<QVariantList> out;
    if (rst.recordCount() == 0)
        return out;
    const int n = rst.fieldCount();
    for (rst.moveFirst(); !rst.eof(); rst.moveNext()) {
        QVariantList row;
        for (int i = 0; i < n; ++i)
            row.append(rst.value(i));
        out.append(row);
    }
    return out;
}

}

QStringList MovementLedgers(const QString& source, const QString& key)
{
    QString sql = QStringLiteral("SELECT DISTINCT strLedgerName FROM Ac_qryMovements WHERE strSource = ?");
    QVariantList values { source };
    if (!key.trimmed().isEmpty()) {
        bool ok = false;
        const qlonglong number = key.trimmed().toLongLong(&ok);
        sql += QStringLiteral(" AND numVoucherID = ?");
        values.append(ok ? QVariant(number) : QVariant(key.trimmed()));
    }
    QStringList out;
    for (const QVariantList& row : queryRows(sql, values)) {
        const QString name = row.value(0).toString();
        if (!name.isEmpty() && !out.contains(name, Qt::CaseInsensitive))
            out.append(name);
    }
    return out;
}

void RefreshBalanceBuffer(const QStringList& ledgers)
{
    if (!rstBFR_TB || !rstBFR_TB->isOpen())
        return;
    QStringList names;
    for (const QString& name : ledgers) {
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    // The movements are filtered by ledger before they are grouped, so each voucher table's
    // index on its ledger column serves and only these ledgers' lines are read.
    QList<QPair<QString, double>> balances;
    for (int from = 0; from < names.size(); from += chunkSize) {
        const QStringList part = names.mid(from, chunkSize);
        const QString marks = placeholders(int(part.size()));
        const QString sql = QStringLiteral(
            "SELECT M.strLedgerName, round(CASE WHEN M.strDrCr = 'Cr' THEN -ifnull(M.numOpeningBalance, 0) "
            "ELSE ifnull(M.numOpeningBalance, 0) END + ifnull(T.numDr, 0) - ifnull(T.numCr, 0), 2) + 0.0 "
            "FROM Ac_LedgerMaster AS M "
            "LEFT JOIN (SELECT strLedgerName COLLATE NOCASE AS lgr, sum(numDr) AS numDr, sum(numCr) AS numCr "
            "FROM Ac_qryMovements WHERE strLedgerName IN (%1) GROUP BY strLedgerName COLLATE NOCASE) AS T "
            "ON T.lgr = M.strLedgerName "
            "WHERE M.strLedgerName IN (%1)")
                                .arg(marks);
        QVariantList values;
        for (int twice = 0; twice < 2; ++twice)
            for (const QString& n : part)
                values.append(n);
        for (const QVariantList& row : queryRows(sql, values))
            balances.append({ row.value(0).toString(), row.value(1).toDouble() });
    }
    // One pass over the buffer: a search per ledger would re-index it after every write.
    QHash<QString, double> due;
    for (const auto& [name, balance] : std::as_const(balances))
        due.insert(name.toLower(), balance);
    if (due.isEmpty())
        return;
    const int nameField = rstBFR_TB->fieldIndex(QStringLiteral("strLedgerName"));
    const int newCbal = rstBFR_TB->fieldIndex(QStringLiteral("NewCbal"));
    if (rstBFR_TB->recordCount() > 0) {
        for (rstBFR_TB->moveFirst(); !rstBFR_TB->eof() && !due.isEmpty(); rstBFR_TB->moveNext()) {
            const auto it = due.constFind(rstBFR_TB->value(nameField).toString().toLower());
            if (it == due.cend())
                continue;
            rstBFR_TB->setValue(newCbal, BalanceText(it.value()));
            due.erase(it);
        }
        rstBFR_TB->moveFirst();
    }
    // A ledger opened since the buffer was read: read it whole.
    if (!due.isEmpty())
        rstBFR_TB = BuildBalanceBuffer();
}

void InstallBalanceRefresh() { BalanceRefresh::install(MovementLedgers, RefreshBalanceBuffer); }

void FillTrialBalanceWorkTable(const QDate& datFrom, const QDate& datTo, QProgressBar* prgProgress)
{
    FillTrialBalanceWorkTable(connection(), datFrom, datTo, prgProgress);
}

void FillTrialBalanceWorkTable(db::Connection& cn, const QDate& datFrom, const QDate& datTo, QProgressBar* prgProgress)
{
    auto progress = [prgProgress](int value) {
        if (!prgProgress)
            return;
        prgProgress->setValue(value);
        prgProgress->repaint();
    };
    if (prgProgress) {
        prgProgress->setMaximum(6);
        progress(1);
    }
    // The work table belongs to this connection: another user's run never mixes its rows in.
    cn.createTempTable(QStringLiteral("Ac_Temp_TB"),
        QStringLiteral("strLedgerName TEXT(255) COLLATE NOCASE PRIMARY KEY, numTotalDrAmtAdB4 REAL DEFAULT 0, "
                       "numTotalCrAmtAdB4 REAL DEFAULT 0, numTotalDrAmt REAL DEFAULT 0, numTotalCrAmt REAL DEFAULT 0"));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    progress(2);
    cn.execute(
        QStringLiteral(
            "INSERT INTO temp.Ac_Temp_TB (strLedgerName, numTotalDrAmtAdB4, numTotalCrAmtAdB4, numTotalDrAmt, "
            "numTotalCrAmt) "
            "SELECT LedgerID, sum(DrB4), sum(CrB4), sum(Dr), sum(Cr) FROM ("
            "SELECT LedgerID, ifnull(TotalDrAmtAdB4, 0) AS DrB4, 0 AS CrB4, ifnull(TotalDrAmt, 0) AS Dr, 0 AS Cr "
            "FROM Ac_qryTB_New_Dr "
            "UNION ALL "
            "SELECT LedgerID, 0, ifnull(TotalCrAmtAdB4, 0), 0, ifnull(TotalCrAmt, 0) FROM Ac_qryTB_New_Cr) "
            "GROUP BY LedgerID COLLATE NOCASE"),
        { datFrom, datTo });
    progress(3);
    progress(4);
}

void PostSalaries(const QDate& today)
{
    db::Connection& cn = connection();
    static const QString groups
        = QStringLiteral("('Employee', 'Driver', 'Agent Other Labour', 'Jalai Personnel', 'Muneem', 'Agent Carriers', "
                         "'Agent Pathers', 'Agent Sales')");
    const QStringList before = rstBFR_TB ? MovementLedgers(QStringLiteral("PostSalary"), QString()) : QStringList();
    cn.beginTrans();
    try {
        cn.execute(QStringLiteral("DELETE FROM PostSalary"));
        // Per ledger L (joined J, left V or not, salary S) and month M (F to E, N days), with T
        // today: nothing when M ended before J, began after V or has not begun; else from the
        // later of F and J to the earliest of E and V (T when V is not given), S × days ÷ N.
        cn.execute(QStringLiteral(
                       "INSERT INTO PostSalary (strLedgerName, strMonth, datFirstDate, datLastDate, numAmount, "
                       "datJoiningDate, datLeavingDate) "
                       "SELECT L, strMonth, F1, E1, round(S * (julianday(E1) - julianday(F1) + 1) / N, 2), J, V FROM ("
                       "SELECT L.strLedgerName AS L, M.strMonth AS strMonth, ifnull(L.numSalaryPerMonth, 0) AS S, "
                       "date(L.datDate) AS J, date(nullif(L.datLeavingDate, '')) AS V, "
                       "max(date(M.strFirstDate), date(L.datDate)) AS F1, "
                       "CASE WHEN nullif(L.datLeavingDate, '') IS NULL THEN min(date(M.strLastDate), date(:datToday)) "
                       "ELSE min(date(M.strLastDate), date(L.datLeavingDate)) END AS E1, "
                       "julianday(M.strLastDate) - julianday(M.strFirstDate) + 1 AS N, "
                       "M.strFirstDate AS F, M.strLastDate AS E "
                       "FROM Ac_LedgerMaster AS L, PostSalary_Months AS M "
                       "WHERE L.strSecondaryGroupName IN %1 AND date(L.datDate) IS NOT NULL "
                       "AND date(M.strLastDate) >= date(L.datDate) "
                       "AND (nullif(L.datLeavingDate, '') IS NULL OR date(L.datLeavingDate) >= date(M.strFirstDate)) "
                       "AND date(:datToday) >= date(M.strFirstDate)) "
                       "WHERE julianday(E1) >= julianday(F1) "
                       "ORDER BY L, F")
                       .arg(groups),
            { today });
        SaveOption(QStringLiteral("Post_Salary_Date"), today.toString(QStringLiteral("dd/MM/yyyy")));
        const QStringList after = rstBFR_TB ? MovementLedgers(QStringLiteral("PostSalary"), QString()) : QStringList();
        const QStringList ledgers = before + after;
        objADO->RunAfterCommit([ledgers] { RefreshBalanceBuffer(ledgers); });
        cn.commitTrans();
    } catch (...) {
        if (cn.inTransaction())
            cn.rollbackTrans();
        throw;
    }
}

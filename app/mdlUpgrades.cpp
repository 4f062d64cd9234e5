/*
 * Brings an older company database up to date with four changes, each done once and remembered by
 * a "Yes" row in Defs. RunOneTimeUpgrades walks a table of steps, skips those marked or lacking a
 * table, and hands the others to RunOnce. RunOnce checks again under its own transaction, runs the
 * step and stores the marker before committing, so data and marker change together or not at all.
 * The step functions hold SQL only and leave beginning, committing and rolling back to RunOnce.
 */
#include "app/mdlUpgrades.h"

#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"

#include <algorithm>
#include <exception>

namespace mdlUpgrades {

namespace {

    // Read from the table itself, not through GetOption, so RunOnce sees what another machine has
    // committed.
    QString markerValue(db::Connection& cn, const QString& marker)
    {
        return cn.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = ?"), { marker }).toString();
    }

    // Updates first and inserts only when no row was changed, so a marker already present with
    // another value is turned to "Yes" without gaining a second row.
    void storeMarker(db::Connection& cn, const QString& marker)
    {
        if (cn.execute(QStringLiteral("UPDATE Defs SET strValue = 'Yes' WHERE strOptionName = ?"), { marker }) == 0)
            cn.execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES (?, 'Yes')"), { marker });
    }

}

bool RunOnce(db::Connection& cn, const QString& marker, const std::function<void(db::Connection&)>& work,
    const QStringList& requiredTables)
{
    // Begun outside the try: if it throws, there is no transaction here to roll back.
    cn.beginTrans(); // immediate: a second machine waits here, then finds the marker
    try {
        bool ready = markerValue(cn, marker) != QLatin1String("Yes");
        // The caller's table check came before the transaction, so it is repeated here, where the
        // answer holds until the commit.
        for (const QString& table : requiredTables)
            ready = ready && cn.tableExists(table);
        if (!ready) {
            cn.rollbackTrans();
            return false;
        }
        work(cn);
        // Stored after the work and before the commit. A crash between the two undoes the work as
        // well, and the next call starts afresh.
        storeMarker(cn, marker);
        cn.commitTrans();
    } catch (...) {
        // The transaction may already have ended when the error arrives, hence the conditional
        // rollback; the first error then goes on to the caller.
        cn.rollbackIfOpen();
        throw;
    }
    return true;
}

// Inserts at most one row. An empty group table gets nothing, and a group of that name already
// there is kept as it is; in both cases the step counts as done and is marked.
void AddAgentOtherLabour(db::Connection& cn)
{
    cn.execute(QStringLiteral(
        "INSERT INTO Ac_SecondaryGroups (strSecondaryGroupName, strShowIn, strPL_TA_Side, strPrimaryGroupName, "
        "chkOtherDetailsRequired, chkDelOrNot) "
        "SELECT 'Agent Other Labour', 'BS', '', 'Current Liabilities', -1, 0 "
        "WHERE EXISTS (SELECT 1 FROM Ac_SecondaryGroups) "
        "AND NOT EXISTS (SELECT 1 FROM Ac_SecondaryGroups WHERE strSecondaryGroupName = 'Agent Other Labour')"));
}

void RepairPaymentMode(db::Connection& cn)
{
    cn.execute(QStringLiteral("UPDATE InvoiceMaster SET strPaymentMode = 'Cash' WHERE numNetAmount > 0"));
}

// Works out both waste amounts again from the row's own quantities and rates: 150 bricks at 250
// per 1000 give 150 * 250 / 1000 = 37.50. The test on the per-items figure also keeps the division
// from meeting zero; a row failing either test gets 0, whatever it held before.
void RepairKachBharaiKharabaAmt(db::Connection& cn)
{
    cn.execute(QStringLiteral(
        "UPDATE KachiDhuhai SET "
        "numKharabaBrickAmt = CASE WHEN VAL(numKharabaBricks) > 0 AND VAL(numBrik_P_RatePerItems) > 0 "
        "THEN ROUND(VAL(numKharabaBricks) * VAL(numBrik_P_Rate) / VAL(numBrik_P_RatePerItems), 2) ELSE 0 END, "
        "numKharabaTileAmt = CASE WHEN VAL(numKharabaTiles) > 0 AND VAL(numTile_P_RatePerItems) > 0 "
        "THEN ROUND(VAL(numKharabaTiles) * VAL(numTile_P_Rate) / VAL(numTile_P_RatePerItems), 2) ELSE 0 END"));
}

void RepairStockItemOpn(db::Connection& cn)
{
    // Done before the early return below, so units are completed even when there is no stock to
    // move. A null unit counts as the empty one on both sides of the comparison.
    cn.execute(QStringLiteral("INSERT INTO UoM (strUoM, strOtherInformation) "
                              "SELECT DISTINCT IFNULL(i.strUOM, ''), '' FROM ItemMaster i "
                              "WHERE NOT EXISTS (SELECT 1 FROM UoM u WHERE u.strUoM = IFNULL(i.strUOM, ''))"));
    // Shared by the count and the insert, so both speak of the same items: opening stock not zero,
    // negative included, and no lot yet.
    const QString toMove = QStringLiteral(
        "FROM ItemMaster i WHERE VAL(i.numOpeningStock) <> 0 "
        "AND NOT EXISTS (SELECT 1 FROM ItemMaster_OpnStock o WHERE o.strItemNameOther = i.strItemNameOther)");
    // Leaves before a location is made that no lot would use.
    if (cn.scalar(QStringLiteral("SELECT count(*) ") + toMove).toLongLong() == 0)
        return;
    // A lot needs its location; the stock of the older items lay at the kiln's store.
    QString location = cn.scalar(QStringLiteral("SELECT strLocationName FROM LocationMaster WHERE strLocationFor = "
                                                "'Stock' ORDER BY strLocationName LIMIT 1"))
                           .toString();
    if (location.isEmpty()) {
        location = QStringLiteral("Stock");
        // OR IGNORE lets a row that already holds this key stand instead of failing the whole
        // upgrade; the lots then use its name.
        cn.execute(QStringLiteral("INSERT OR IGNORE INTO LocationMaster (strLocationName, strNickName, "
                                  "numOpeningRawBriks, numOpeningRawTiles, strOtherInformation, strLocationFor) "
                                  "VALUES (?, '', 0, 0, '', 'Stock')"),
            { location });
    }
    cn.execute(QStringLiteral("INSERT INTO ItemMaster_OpnStock (strItemNameOther, strLocationName, numOpeningStock, "
                              "numStockValue) SELECT i.strItemNameOther, ?, VAL(i.numOpeningStock), "
                              "VAL(i.numStockValue) ")
            + toMove,
        { location });
}

void RunOneTimeUpgrades()
{
    struct Step {
        const char* marker;
        void (*work)(db::Connection&);
        QStringList tables;
    };
    // The marker texts are the keys kept in each company's Defs: renaming one makes its upgrade
    // run again there. The tables listed must cover those the step's SQL touches.
    static const Step steps[] = {
        { "1_AddAgentOtherLabour", AddAgentOtherLabour, { QStringLiteral("Ac_SecondaryGroups") } },
        { "1_Repair_PaymentMode", RepairPaymentMode, { QStringLiteral("InvoiceMaster") } },
        { "1_Repair_KachBharaiKharabaAmt", RepairKachBharaiKharabaAmt, { QStringLiteral("KachiDhuhai") } },
        { "1_Repair_StockItemOpn", RepairStockItemOpn,
            { QStringLiteral("ItemMaster"), QStringLiteral("UoM"), QStringLiteral("ItemMaster_OpnStock"),
                QStringLiteral("LocationMaster") } },
    };
    for (const Step& step : steps) {
        const QString marker = QString::fromLatin1(step.marker);
        // The cached settings first: a marker already "Yes" costs no transaction.
        if (GetOption(marker, true) == QLatin1String("Yes"))
            continue;
        // Inside the loop, so an error ends only its own step. With its marker unset, that step is
        // tried again at the next call.
        try {
            // Nor does a repair whose tables this company does not have yet.
            const bool ready = std::all_of(step.tables.begin(), step.tables.end(),
                [](const QString& t) { return objADO->CmnConection().tableExists(t); });
            if (!ready)
                continue;
            if (RunOnce(objADO->CmnConection(), marker, step.work, step.tables))
                GetOption(marker, true);
        } catch (...) {
            ShowErrorMessage(std::current_exception());
        }
    }
}

}

#include "app/mdlUpgrades.h"

#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"

#include <exception>

namespace mdlUpgrades {

namespace {

QString markerValue(db::Connection &cn, const QString &marker)
{
    return cn.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = ?"), { marker }).toString();
}

void storeMarker(db::Connection &cn, const QString &marker)
{
    if (cn.execute(QStringLiteral("UPDATE Defs SET strValue = 'Yes' WHERE strOptionName = ?"), { marker }) == 0)
        cn.execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES (?, 'Yes')"), { marker });
}

}

bool RunOnce(db::Connection &cn, const QString &marker, const std::function<void(db::Connection &)> &work)
{
    cn.beginTrans(); // immediate: a second machine waits here, then finds the marker
    try {
        if (markerValue(cn, marker) == QLatin1String("Yes")) {
            cn.rollbackTrans();
            return false;
        }
        work(cn);
        storeMarker(cn, marker);
        cn.commitTrans();
    } catch (...) {
        if (cn.inTransaction())
            cn.rollbackTrans();
        throw;
    }
    return true;
}

void AddAgentOtherLabour(db::Connection &cn)
{
    cn.execute(QStringLiteral(
        "INSERT INTO Ac_SecondaryGroups (strSecondaryGroupName, strShowIn, strPL_TA_Side, strPrimaryGroupName, "
        "chkOtherDetailsRequired, chkDelOrNot) "
        "SELECT 'Agent Other Labour', 'BS', '', 'Current Liabilities', -1, 0 "
        "WHERE EXISTS (SELECT 1 FROM Ac_SecondaryGroups) "
        "AND NOT EXISTS (SELECT 1 FROM Ac_SecondaryGroups WHERE strSecondaryGroupName = 'Agent Other Labour')"));
}

void RepairPaymentMode(db::Connection &cn)
{
    // A company whose schema has no sale bills yet has none to repair.
    if (!cn.tableExists(QStringLiteral("InvoiceMaster")))
        return;
    cn.execute(QStringLiteral("UPDATE InvoiceMaster SET strPaymentMode = 'Cash' WHERE numNetAmount > 0"));
}

void RepairKachBharaiKharabaAmt(db::Connection &cn)
{
    cn.execute(QStringLiteral(
        "UPDATE KachiDhuhai SET "
        "numKharabaBrickAmt = CASE WHEN VAL(numKharabaBricks) > 0 AND VAL(numBrik_P_RatePerItems) > 0 "
        "THEN ROUND(VAL(numKharabaBricks) * VAL(numBrik_P_Rate) / VAL(numBrik_P_RatePerItems), 2) ELSE 0 END, "
        "numKharabaTileAmt = CASE WHEN VAL(numKharabaTiles) > 0 AND VAL(numTile_P_RatePerItems) > 0 "
        "THEN ROUND(VAL(numKharabaTiles) * VAL(numTile_P_Rate) / VAL(numTile_P_RatePerItems), 2) ELSE 0 END"));
}

void RepairStockItemOpn(db::Connection &cn)
{
    cn.execute(QStringLiteral("INSERT INTO UoM (strUoM, strOtherInformation) "
                              "SELECT DISTINCT IFNULL(i.strUOM, ''), '' FROM ItemMaster i "
                              "WHERE NOT EXISTS (SELECT 1 FROM UoM u WHERE u.strUoM = IFNULL(i.strUOM, ''))"));
    cn.execute(QStringLiteral("INSERT INTO ItemMaster_OpnStock (strItemNameOther, numOpeningStock, numStockValue) "
                              "SELECT strItemNameOther, VAL(numOpeningStock), VAL(numStockValue) FROM ItemMaster "
                              "WHERE VAL(numOpeningStock) <> 0"));
}

void RunOneTimeUpgrades()
{
    struct Step {
        const char *marker;
        void (*work)(db::Connection &);
    };
    static const Step steps[] = {
        { "1_AddAgentOtherLabour", AddAgentOtherLabour },
        { "1_Repair_PaymentMode", RepairPaymentMode },
        { "1_Repair_KachBharaiKharabaAmt", RepairKachBharaiKharabaAmt },
        { "1_Repair_StockItemOpn", RepairStockItemOpn },
    };
    for (const Step &step : steps) {
        const QString marker = QString::fromLatin1(step.marker);
        // The cached settings first: a marker already "Yes" costs no transaction.
        if (GetOption(marker, true) == QLatin1String("Yes"))
            continue;
        try {
            if (RunOnce(objADO->CmnConection(), marker, step.work))
                GetOption(marker, true);
        } catch (...) {
            ShowErrorMessage(std::current_exception());
        }
    }
}

}

/*
 * Brings the stored carrier lines of a day back in step with that day's carryings. refreshDay()
 * sums the carryings of each line in SQL, leaving out those matched by ownPayCondition(), then
 * deletes the line, skips it or hands it to CarrierLine::compute() and stores the result. The
 * line's stored rates and amounts are loaded before compute() runs, because compute() may leave an
 * amount as it finds it.
 */
#include "production/CarrierSummary.h"

#include "core/DayEntryForm.h"
#include "platform/db/Connection.h"
#include "platform/runtime/vb.h"

#include <cmath>

namespace {

// Halves away from zero, as the display formats round.
double roundTo(double x, const char* pattern) { return vb::val(vb::format(x, QString::fromLatin1(pattern))); }

// The quantities are doubles read back from the database, so they are compared with a tolerance
// rather than exactly.
bool same(double a, double b) { return std::fabs(a - b) < 0.000001; }

}

// With 1000 bricks, 50 tiles and a kat of 5 percent, 52.5 rounds to a katQty of 53 and net becomes
// 997; at a dRate of 200 per 1000 the dAmount is 199.40. The net uses the kat already rounded, so
// the stored figures add up.
void CarrierLine::compute(bool fresh)
{
    const double total = bricks + tiles;
    katQty = roundTo(katPer * total / 100, "0");
    net = total - katQty;
    if (dPer > 0)
        dAmount = roundTo(net * dRate / dPer, "0.00");
    else if (fresh)
        dAmount = 0;
    if (agentPer > 0)
        agentAmount = roundTo(net * agentRate / agentPer, "0.00");
    else if (fresh)
        agentAmount = 0;
}

// Each column is wrapped in ifnull because refreshDay() puts NOT before this condition: a null
// left inside could make the whole test null, and the carrying would drop out of the sums.
QString CarrierSummary::ownPayCondition()
{
    return QStringLiteral("(ifnull(K.numD_RatePerItems, 0) <> 0 OR ifnull(K.numTotal_D_Amount, 0) <> 0 "
                          "OR ifnull(K.numBrikKatQty, 0) <> 0 OR ifnull(K.numTileKatQty, 0) <> 0)");
}

void CarrierSummary::refreshDay(db::Connection& cn, const QDate& day)
{
    if (!day.isValid())
        return;
    // Supplies the two date bounds, the second exclusive, in the order the placeholders of both
    // queries expect.
    const QVariantList range = DayEntryForm::dayRange(day);
    const QString carried
        = QStringLiteral("SELECT ifnull(sum(ifnull(K.numTotalBriksBeforeKat, 0) - ifnull(K.numKharabaBricks, 0)), 0), "
                         "ifnull(sum(ifnull(K.numTotalTilesBeforeKat, 0) - ifnull(K.numKharabaTiles, 0)), 0), count(*) "
                         "FROM KachiDhuhai AS K WHERE K.datDate >= ? AND K.datDate < ? AND K.strCarrierName = ? "
                         "AND ifnull(K.strLocationName, '') = ifnull(?, '') COLLATE NOCASE AND NOT ")
        + ownPayCondition();
    const auto lines = cn.rows(QStringLiteral("SELECT rowid, strCarrierName, strLocationName, numBriksB4Kat, "
                                              "numTilesB4Kat, numKatPer, numDhuhaiRate, numDhuhaiRatePerItem, "
                                              "numDhuhaiAmt, numCarrierAgentRate, numCarrierAgentPerItem, "
                                              "numCarrierAgentAmt FROM KachiDhuhai_CarrierDetail "
                                              "WHERE datDate >= ? AND datDate < ?"),
        range);
    for (const QVariantList& row : lines) {
        const QVariant rowid = row.value(0);
        // An empty and a null location match each other here, and case is ignored for the
        // location.
        const auto sums = cn.rows(carried, range + QVariantList { row.value(1), row.value(2) });
        const QVariantList sum = sums.value(0);
        // The count decides, not the sums: carryings whose quantities come to 0 still keep their
        // line.
        if (sum.value(2).toInt() == 0) {
            cn.execute(QStringLiteral("DELETE FROM KachiDhuhai_CarrierDetail WHERE rowid = ?"), { rowid });
            continue;
        }
        CarrierLine l;
        l.bricks = sum.value(0).toDouble();
        l.tiles = sum.value(1).toDouble();
        // Unchanged quantities leave the stored row untouched, including amounts that differ from
        // what the rates would give.
        if (same(l.bricks, row.value(3).toDouble()) && same(l.tiles, row.value(4).toDouble()))
            continue;
        l.katPer = row.value(5).toDouble();
        l.dRate = row.value(6).toDouble();
        l.dPer = row.value(7).toDouble();
        l.dAmount = row.value(8).toDouble();
        l.agentRate = row.value(9).toDouble();
        l.agentPer = row.value(10).toDouble();
        l.agentAmount = row.value(11).toDouble();
        l.compute(false);
        cn.execute(QStringLiteral("UPDATE KachiDhuhai_CarrierDetail SET numBriksB4Kat = ?, numTilesB4Kat = ?, "
                                  "numTotalQty = ?, numKatQty = ?, numNetQty = ?, numDhuhaiAmt = ?, "
                                  "numCarrierAgentAmt = ? WHERE rowid = ?"),
            { l.bricks, l.tiles, l.bricks + l.tiles, l.katQty, l.net, l.dAmount, l.agentAmount, rowid });
    }
}

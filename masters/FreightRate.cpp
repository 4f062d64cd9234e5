#include "masters/FreightRate.h"

#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"

double FreightRateForDistance(double km) { return FreightRateForDistance(objADO->CmnConection(), km); }

// Both reads sort by numTo: the slabs' order is never taken from the order they were stored in.
double FreightRateForDistance(db::Connection& cn, double km)
{
    QVariant freight = cn.scalar(
        QStringLiteral("SELECT numFreight FROM FreightStructureDetails WHERE numTo >= ? ORDER BY numTo LIMIT 1"),
        { km });
    if (freight.isNull())
        freight
            = cn.scalar(QStringLiteral("SELECT numFreight FROM FreightStructureDetails ORDER BY numTo DESC LIMIT 1"));
    return freight.isNull() ? 0.0 : freight.toDouble();
}

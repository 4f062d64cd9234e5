#pragma once
// What the carrying registers share: the carrier list of their filters and the condition list
// of the date-wise register's query.

#include "core/ReportFilter.h"
#include "core/ReportFilterCondition.h"

// The carrier list: the shown name (the nick name, else the ledger name) searched, the ledger
// name taken.
inline PeriodNameFilter::NameList carrierList()
{
    return { QStringLiteral("strCarrier"), QStringLiteral("Carrier"), QStringLiteral("Enter Carrier"),
        QStringLiteral("CarrierList"), QStringLiteral(" - Carrier Name: ") };
}

// The fields of DateWiseReportingOfDhuhai a condition may name, in the list's order.
inline QList<reportcondition::Criterion> carryingCriteria()
{
    return { { QStringLiteral("Date"), QStringLiteral("datDate") },
        { QStringLiteral("Dhuhai Vno"), QStringLiteral("numDhuhaiVno") },
        { QStringLiteral("Location Name"), QStringLiteral("strLocationName") },
        { QStringLiteral("Carrier Name"), QStringLiteral("strCarrierName") },
        { QStringLiteral("Total Briks"), QStringLiteral("numTotalBriks") },
        { QStringLiteral("Total Tiles"), QStringLiteral("numTotalTiles") },
        { QStringLiteral("Pather Name"), QStringLiteral("strPatherName") },
        { QStringLiteral("Unloaded at"), QStringLiteral("strRawStorageLocationID") },
        { QStringLiteral("Remarks"), QStringLiteral("strRemarks") },
        { QStringLiteral("Contracter Name"), QStringLiteral("strContracterName") } };
}

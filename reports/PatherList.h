#pragma once
// The pather list of the register filters: the shown name (the nick name, else the ledger
// name) searched, the ledger name taken.

#include "core/ReportFilter.h"

inline PeriodNameFilter::NameList patherList(const QString& label, const QString& captionSeparator)
{
    return { QStringLiteral("strPather"), label, QStringLiteral("Enter Pather"), QStringLiteral("PatherList"),
        captionSeparator };
}

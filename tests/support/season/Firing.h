#pragma once
// The season company's coal setting for the firing reports: 1.5 tons of coal for every fired
// line, kept as the options dialog keeps it. It moves no ledger and adds no voucher.
//
//   Coal burned at 1.5 a line
//   Date        Vno  Lines  Coal
//   28-04-2024    1      6   9.00
//   14-05-2024    2      4   6.00
//   02-06-2024    3      3   4.50   (Double, Shed One, Coal)
//                 4      2   3.00   (Single, Shed One, Deisel)
//   09-06-2024    5      4   6.00   (Double, Shed Two, Coal)
//   Season: 19 lines, 28.50 tons

#include "core/mdlLocal.h"

namespace testsupport::season {

struct Firing {
    static void build() { SaveOption(QStringLiteral("numCoalSetting_AvgPerLine"), QStringLiteral("1.5")); }
};

}

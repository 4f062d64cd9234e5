#pragma once
// The city-wise list of debtors and creditors: one block per city (its name, the boxed heads,
// its parties with their closing balances, the city's net total). It reads a grouped set: the
// city from the parent row, the parties from its "rstGrouped" rows (strLedgerName,
// ClosingBalance, Cbal).

#include "platform/report/Report.h"
#include "platform/report/ReportParts.h"
#include "platform/report/ReportPreviewWindow.h" // Report::previewWindow() needs the complete type

#include <memory>

namespace db {
class Connection;
class Recordset;
}

class rptListOfDrCrAllCities : public SharedBoundReport<rptListOfDrCrAllCities> {
    Q_OBJECT
public:
    explicit rptListOfDrCrAllCities(QObject* parent = nullptr);
    ~rptListOfDrCrAllCities() override;

    // The parties without a sale agent whose balance in the connection's TrialPrintBalance is
    // not nil, grouped by city: cities in order (no city first), creditors before debtors.
    static std::unique_ptr<db::Recordset> citySet(db::Connection& cn);

private:
    void buildDesign();
};

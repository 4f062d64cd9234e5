#pragma once
// The printed balance sheet, landscape: liabilities on the left, assets on the right, each side
// as main group, sub group and ledger at three indents with a detail and a summed amount. The
// report sums nothing: every total is a line of the sheet.

#include "platform/report/Report.h"
#include "platform/report/ReportParts.h"
#include "platform/report/ReportPreviewWindow.h" // Report::previewWindow() needs the complete type

#include <memory>

namespace db {
class Recordset;
}

class rptBalanceSheet : public SharedBoundReport<rptBalanceSheet> {
    Q_OBJECT
public:
    static constexpr int LayoutWidth = 15035;

    explicit rptBalanceSheet(QObject* parent = nullptr);
    ~rptBalanceSheet() override;

private:
    void buildDesign();
};

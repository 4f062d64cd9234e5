#pragma once
// The printed trial balance: one block per account group (its name, its ledgers with the
// closing balance on the debit or the credit side, the group's totals), the grand totals at
// the end. It reads a grouped set: the group from the parent row, the ledgers from its
// "rstGrouped" rows (strLedgerName, Dr, Cr).

#include "platform/report/Report.h"
#include "platform/report/ReportParts.h"
#include "platform/report/ReportPreviewWindow.h" // Report::previewWindow() needs the complete type

#include <memory>

namespace db {
class Recordset;
}

class rptTrialBalanceNew : public SharedBoundReport<rptTrialBalanceNew> {
    Q_OBJECT
public:
    static constexpr int LayoutWidth = 10429;

    explicit rptTrialBalanceNew(QObject* parent = nullptr);
    ~rptTrialBalanceNew() override;

private:
    void buildDesign();
};

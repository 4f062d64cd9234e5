#pragma once
// The printed trial balance: one block per account group (its name, its ledgers with the
// closing balance on the debit or the credit side, the group's totals), the grand totals at
// the end. It reads a grouped set: the group from the parent row, the ledgers from its
// "rstGrouped" rows (strLedgerName, Dr, Cr).

#include "platform/report/Report.h"
#include "platform/report/ReportPreviewWindow.h" // Report::previewWindow() needs the complete type

#include <memory>

namespace db {
class Recordset;
}

class rptTrialBalanceNew : public Report {
    Q_OBJECT
public:
    static constexpr int LayoutWidth = 10429;

    explicit rptTrialBalanceNew(QObject* parent = nullptr);
    ~rptTrialBalanceNew() override;

    // Made on first use and kept loaded between prints; an unloaded one is made afresh.
    static rptTrialBalanceNew& shared();
    static void releaseShared();

    // Takes the grouped set as the report's data (empty data member) and keeps it.
    void bind(std::unique_ptr<db::Recordset> source);

private:
    void buildDesign();
    std::unique_ptr<db::Recordset> m_source;
};

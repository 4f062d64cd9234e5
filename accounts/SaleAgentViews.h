#pragma once
// The sale agents' views: each agent with its parties' balances, and one agent's parties.

#include "core/ReportView.h"

// Every sale agent with the debit and credit balances of its parties; an agent opens its parties.
struct frmViewSaleAgentSummary {
    static ReportViewConfig config();
};

// The parties of one sale agent with their balances and a balance carried down the list; a
// party opens its ledger for the financial year.
class frmViewAgentWisePartyDetails : public ReportView {
    Q_OBJECT
public:
    explicit frmViewAgentWisePartyDetails(QWidget* parent = nullptr);
    static ReportViewConfig config();

protected:
    void AddTotalRows() override;
    void presetDrillView(ReportView& target, int row, const DrillTarget& drill) override;
};

#pragma once
// The ledgers whose balance at the end of a period is nil, with their balance at its start and
// their debits and credits within it; a row opens the ledger for the same period.

#include "core/ReportView.h"

class frmViewListofNilAccounts : public ReportView {
    Q_OBJECT
public:
    explicit frmViewListofNilAccounts(QWidget* parent = nullptr);
    static ReportViewConfig config();

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override;
    void AddTotalRows() override;

private:
    qint64 m_openingPaise = 0; // the listed ledgers' start balances, debit positive
};

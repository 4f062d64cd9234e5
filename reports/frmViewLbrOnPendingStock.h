#pragma once
// Every pather's raw stock not yet carried, with the moulding labour it is worth at his own rates.
// No filter: always the whole balance; a pather's row opens his raw stock ledger for the year.

#include "core/ReportView.h"

class frmViewLbrOnPendingStock : public ReportView {
    Q_OBJECT
public:
    explicit frmViewLbrOnPendingStock(QWidget* parent = nullptr);
    static ReportViewConfig config();

protected:
    // A pather whose rate is for no number of items gets no labour; the status bar names him.
    void LoadRows(const QList<db::QueryParameter>& params) override;
};

#pragma once
// Pamayash, carrying and kharaba date by date, in blocks that start at each date with pamayash:
// each block closed by a bold Total row setting its pamayash against what was carried, and a
// bold Grand Total of the blocks.

#include "core/ReportView.h"

class frmViewPamayashandBharaiDetail : public ReportView {
    Q_OBJECT
public:
    explicit frmViewPamayashandBharaiDetail(QWidget* parent = nullptr);
    static ReportViewConfig config();

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override;
    void FormatReportGrid() override;
};

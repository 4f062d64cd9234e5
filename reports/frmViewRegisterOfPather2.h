#pragma once
// One pather's labour on actual moulding, per moulding voucher of a period; the column widths are kept.

#include "core/ReportView.h"

class frmViewRegisterOfPather2 : public ReportView {
    Q_OBJECT
public:
    explicit frmViewRegisterOfPather2(QWidget* parent = nullptr);
    static ReportViewConfig config();
};

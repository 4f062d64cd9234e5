#pragma once
// The moulding vouchers of a period, one row each, leading to the voucher.

#include "core/ReportView.h"

class frmViewDtWiseRepOfPathai : public ReportView {
    Q_OBJECT
public:
    explicit frmViewDtWiseRepOfPathai(QWidget* parent = nullptr);
    static ReportViewConfig config();
};

#pragma once
// One pather's labour on carried items, per carrying voucher of a period.

#include "core/ReportView.h"

class frmViewRegisterofPathers : public ReportView {
    Q_OBJECT
public:
    explicit frmViewRegisterofPathers(QWidget* parent = nullptr);
    static ReportViewConfig config();
};

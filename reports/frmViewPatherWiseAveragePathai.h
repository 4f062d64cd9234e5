#pragma once
// Each pather's moulding of a period with the pather's averages; a row opens the pather's register on carried items.

#include "core/ReportView.h"

class frmViewPatherWiseAveragePathai : public ReportView {
    Q_OBJECT
public:
    explicit frmViewPatherWiseAveragePathai(QWidget* parent = nullptr);
    static ReportViewConfig config();
};

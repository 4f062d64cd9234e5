#pragma once
// What each pather moulded over a period with a block that sums it per contractor (pather
// agent): the register under a condition the user builds, and its earlier form, which takes the
// period alone.

#include "core/ReportView.h"

class frmViewPatherWiseDailyReport1 : public ReportView {
    Q_OBJECT
public:
    explicit frmViewPatherWiseDailyReport1(QWidget* parent = nullptr);
    static ReportViewConfig config();

protected:
    void AddTotalRows() override;
};

class frmViewPatherWiseDailyReport : public ReportView {
    Q_OBJECT
public:
    explicit frmViewPatherWiseDailyReport(QWidget* parent = nullptr);
    static ReportViewConfig config();

protected:
    void AddTotalRows() override;
};

#pragma once
// The printed day book: one block per voucher (date, number and type over its debit and credit
// lines, the narration below), the totals of both amount columns at the end. It reads the
// grouped day-book set: voucher fields from the parent row, lines from its "rstGrouped" rows.

#include "platform/report/Report.h"
#include "platform/report/ReportParts.h"
#include "platform/report/ReportPreviewWindow.h" // Report::previewWindow() needs the complete type

class rptAc_DayBookNew : public SharedBoundReport<rptAc_DayBookNew> {
    Q_OBJECT
public:
    static constexpr int LayoutWidth = 10000;

    explicit rptAc_DayBookNew(QObject* parent = nullptr);
    ~rptAc_DayBookNew() override;

private:
    void buildDesign();
};

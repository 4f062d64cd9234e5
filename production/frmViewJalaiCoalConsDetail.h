#pragma once
// The firing lines of a period with the coal each burned at the average per line, leading to
// the firing voucher; its twin gives the same per day.

#include "core/ReportView.h"

// What the two coal views do beyond their configuration: their captions are the query's, so
// they come with the rows read, and a period without firing leaves the caption row empty.
class CoalConsumptionView : public ReportView {
    Q_OBJECT
public:
    using ReportView::ReportView;

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override;
    void FormatReportGrid() override;

private:
    bool m_rowsRead = false;
};

class frmViewJalaiCoalConsDetail : public CoalConsumptionView {
    Q_OBJECT
public:
    explicit frmViewJalaiCoalConsDetail(QWidget* parent = nullptr);
    static ReportViewConfig config();
};

class frmViewJalaiCoalConsumptionSummary : public CoalConsumptionView {
    Q_OBJECT
public:
    explicit frmViewJalaiCoalConsumptionSummary(QWidget* parent = nullptr);
    static ReportViewConfig config();
};

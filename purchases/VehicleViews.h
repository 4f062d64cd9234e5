#pragma once
// Reports over the vehicles: raw-earth loads carried, and the work they did.

#include "core/ReportView.h"
#include "core/ReportViewConfig.h"

// The loads of the raw-earth vouchers of a period, narrowed by conditions.
struct frmViewMittiTransaction {
    static ReportViewConfig config();
};

// The vehicles whose insurance or service is due by a date; opened at start-up for today.
struct frmViewVehicleInsuranceReminder {
    static ReportViewConfig config();
};

// One vehicle's meter-reading work of a period, its hours totalled.
struct frmViewVehicleWiseWork {
    static ReportViewConfig config();
};

// Trips from one raw-earth location by date and unloaded location, a column per vehicle that
// has carried loads, under conditions that may name those columns.
class frmViewDateWiseVehicleRound : public ReportView {
    Q_OBJECT
public:
    static ReportViewConfig config();
    explicit frmViewDateWiseVehicleRound(QWidget* parent = nullptr);

protected:
    void FillFilterList() override;
    void LoadRows(const QList<db::QueryParameter>& params) override;
    void AddTotalRows() override;
    // The headings are the query's column names, every column left-aligned.
    QString gridFormatString() const override;

private:
    QStringList m_vehicles;
    QStringList m_headings;
};

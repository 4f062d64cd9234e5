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

// Income, expenses and profit or loss of every vehicle in a period; a row opens the vehicle's
// statement for the same period.
struct frmViewVehicleWisePLSmry {
    static ReportViewConfig config();
};

// One vehicle's income and expense lines of a period, each opening the voucher it comes from.
struct frmViewVehicleWisePLDetail {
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

// Every diesel fill of every vehicle in a period with the hour meter at the fill, and between
// fills the hours worked, hours a litre and litres an hour; a fill opens the vehicle's work
// register from the fill before it.
class frmViewVehicleAverage : public ReportView {
    Q_OBJECT
public:
    static ReportViewConfig config();
    explicit frmViewVehicleAverage(QWidget* parent = nullptr);

    void fGrid_DblClick() override;

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override;
};

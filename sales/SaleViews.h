#pragma once
// The sale views: the register of the bills of a period with equality conditions on the bill's
// fields, the month-wise summary of items sold, the average sale rates and the lines behind them.

#include "core/ReportView.h"

#include <QSize>

// Every bill of a period in one grid; the columns come from the query's names ("_" text,
// "_RA_" totalled amounts, the value columns after numSvno moved to follow the vehicle).
class frmViewSaleRegister : public ReportView {
    Q_OBJECT
public:
    explicit frmViewSaleRegister(QWidget* parent = nullptr);
    static ReportViewConfig config();

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override;
    void AddTotalRows() override;
    QString gridFormatString() const override;
    void applyColumnWidths() override;
    void FormatReportGrid() override;

private:
    struct Column {
        QString name; // as the query gives it
        QString caption;
        bool right = true;
        bool summed = false;
        bool hidden = false;
    };
    QList<Column> m_columns; // in grid order after the moves of the last load
    QSize m_loadedAtSize; // the window's size at the last load, until it is resized
};

// Months against items: the pieces sold of each item in each month the company sold in, with
// the month's quantity, net amount and cash received; a month opens the sale book for it.
class frmViewSaleSmryGrpdByMonth : public ReportView {
    Q_OBJECT
public:
    explicit frmViewSaleSmryGrpdByMonth(QWidget* parent = nullptr);
    static ReportViewConfig config();

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override;
    QString gridFormatString() const override { return m_format; }
    // The sale book opened for the first to the last day of the row's month.
    void presetDrillView(ReportView& target, int row, const DrillTarget& drill) override;
    void applyColumnWidths() override { cmdAutoFit_Click(); }

private:
    QString m_format;
};

// Day by day and item by item, the average sale rate per thousand, with the period's grand row;
// a dated row opens the sale lines of that day.
class frmViewAverageRate : public ReportView {
    Q_OBJECT
public:
    explicit frmViewAverageRate(QWidget* parent = nullptr);
    static ReportViewConfig config();
    void fGrid_DblClick() override;

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override;
    void AddTotalRows() override;
    void FormatReportGrid() override;
    void presetDrillView(ReportView& target, int row, const DrillTarget& drill) override;

private:
    bool m_rowsRead = false;
};

// The sale lines of a period behind the average rates; a line opens its bill.
class frmViewTrackRates : public ReportView {
    Q_OBJECT
public:
    explicit frmViewTrackRates(QWidget* parent = nullptr);
    static ReportViewConfig config();

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override;
    void FormatReportGrid() override;

private:
    bool m_rowsRead = false;
};

// The sale lines one vehicle carried in a period; a line opens its bill.
struct frmViewVehicleWiseSale {
    static ReportViewConfig config();
};

class QComboBox;
class QLineEdit;

// Everything sold and received in a period: each bill line, then the receipts and the cash
// returns, with their totals; a row opens its voucher, or its account's ledger.
class frmViewSaleBook : public ReportView {
    Q_OBJECT
public:
    explicit frmViewSaleBook(QWidget* parent = nullptr);
    static ReportViewConfig config();

    QComboBox* strSortBy() const;
    QComboBox* strSBDblClkConfig() const;

    QLineEdit* txtNaration = nullptr;

protected:
    void FillReportGrid() override;
    void LoadRows(const QList<db::QueryParameter>& params) override;
    void AddTotalRows() override;
    DrillTarget drillTargetFor(int row) const override;
    void fGrid_DblClick() override;

private:
    void showNaration();

    enum Total { Quantity, Freight, Amount, FreightAmount, Debit, Credit, TotalCount };
    double m_totals[TotalCount] = {};
};

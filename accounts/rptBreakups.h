#pragma once
// The printed layouts of the month-wise group summary and of a ledger's monthly and daily
// breakups: a company heading, the report title, one ruled line per grid row under ruled column
// headings, and "Page n Of m" at the foot. Each binds its text boxes to fixed field names that the
// view's grid headings give (see PrintGridToOwnReport).

#include "platform/report/Report.h"
#include "platform/report/ReportPreviewWindow.h" // Report::previewWindow() needs the complete type

#include <functional>
#include <memory>

class FlexGrid;
class QWidget;

namespace db {
class Recordset;
}

// One design of the three; the subclasses below name which.
class rptBreakup : public Report {
    Q_OBJECT
public:
    enum class Layout { GroupMonthWise, LedgerMonthly, LedgerDaily };

    explicit rptBreakup(Layout layout, QObject* parent = nullptr);
    ~rptBreakup() override;

    // The detail text boxes and the fields they show, in the layout's order.
    QList<std::pair<QString, QString>> detailFields() const;
    // Takes the print set as the report's data (empty data member) and keeps it.
    void bind(std::unique_ptr<db::Recordset> source);

private:
    void buildDesign();
    Layout m_layout;
    std::unique_ptr<db::Recordset> m_source;
};

class rptAc_GroupSmryMonthWise : public rptBreakup {
    Q_OBJECT
public:
    explicit rptAc_GroupSmryMonthWise(QObject* parent = nullptr)
        : rptBreakup(Layout::GroupMonthWise, parent)
    {
    }
    static rptAc_GroupSmryMonthWise& shared();
    static void releaseShared();
};

class rptAC_MonthlyBrkUp : public rptBreakup {
    Q_OBJECT
public:
    explicit rptAC_MonthlyBrkUp(QObject* parent = nullptr)
        : rptBreakup(Layout::LedgerMonthly, parent)
    {
    }
    static rptAC_MonthlyBrkUp& shared();
    static void releaseShared();
};

class rptAc_DailyBreakup : public rptBreakup {
    Q_OBJECT
public:
    explicit rptAc_DailyBreakup(QObject* parent = nullptr)
        : rptBreakup(Layout::LedgerDaily, parent)
    {
    }
    static rptAc_DailyBreakup& shared();
    static void releaseShared();
};

// A grid heading as a field name: blanks, "." and "@#$%*-\," dropped, "/()&" made "_".
QString MakeValidFieldName(const QString& caption);

// The print set of a grid: one text field per column wider than 0, named from its heading; one
// record per row taller than 0 below the fixed rows; each cell through cellText (its text when
// empty).
std::unique_ptr<db::Recordset> GridPrintSet(
    const FlexGrid& grid, const std::function<QString(int row, int col, const QString& text)>& cellText = {});

// Windows-mode print of a breakup view through its own report: binds the grid's print set, sets
// the company heading and the title, then previews or prints (an error is shown and the report
// unloaded, the focus back on the view).
void PrintGridToOwnReport(rptBreakup& rpt, void (*release)(), const FlexGrid& grid, const QString& title,
    bool preview, QWidget* view, const std::function<QString(int row, int col, const QString& text)>& cellText = {});

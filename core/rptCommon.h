#pragma once
// The common printed report: the company's name and address, a title, and up to 30 columns of
// a grid with ruled cells and "Page n Of m" at the foot. Its design is fixed; each print lays
// it out afresh for the grid it prints, so nothing of an earlier print shows through.
//
// A window with a grid prints it in one call (what the print choice's "1. Windows Mode" does):
//
//     CommonReportPrint job;
//     job.title = strReportTitle;
//     job.landscape = chkOrientation->isChecked();
//     job.preview = Preview;                  // false prints at once on the default printer
//     job.portraitWidth = 11000;              // optional: other layout widths than 10400/15090
//     job.landscapeWidth = 16000;
//     rptCommon::PrintGridToCommonReport(*fGrid, job, this);   // `this` gets the focus back on failure
//
// The company lines come from CurrentCompanyHeading() (core/CompanyHeading.h) unless the job
// carries its own. The grid's visible columns (wider than 30 twips) and visible data rows
// (height above 0, below the fixed rows) are printed in grid order; captions come from the last
// fixed row. With two fixed rows the top one holds band captions: each run of equal captions is
// printed centred over its columns, above theirs; a job with a heading joint instead heads each
// column with both rows joined by it, and prints no band.
// Failures while preparing, showing or printing are shown (the error's description, titled
// with its number) and the report is unloaded; the call then returns false.
//
// For tests and other outputs the steps are public: rptCommon::shared() (or an own instance),
// MakeGridRecordset(), setOrientation(), bind(), LayOutCommonReport(), refresh(), exportPdf().

#include "core/CompanyHeading.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreviewWindow.h" // Report::previewWindow() needs the complete type

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class FlexGrid;
class QWidget;
namespace db {
class Recordset;
}

struct CommonReportPrint {
    QString title;
    bool landscape = false;
    bool preview = true;
    int portraitWidth = 10400;
    int landscapeWidth = 15090;
    // Empty: the open company (CurrentCompanyHeading()).
    std::optional<CompanyHeading> company;
    // The text printed for a cell (row, column, the grid's text); empty: the grid's text.
    std::function<QString(int, int, const QString&)> cellText;
    // The report footer's rule "Line1" is given the printed width; otherwise it keeps the design's.
    bool footerRuleToWidth = false;
    // Two heading rows caption each column as the upper one, this text and the lower one.
    std::optional<QString> headingJoint;
    // Two heading rows caption each column as the upper one alone (no bands).
    bool upperHeadingOnly = false;
};

class rptCommon : public Report {
    Q_OBJECT
public:
    static constexpr int Slots = 30;
    static constexpr int PortraitWidth = 10400;
    static constexpr int LandscapeWidth = 15090;

    // A report in its design state.
    explicit rptCommon(QObject* parent = nullptr);
    ~rptCommon() override;

    // The one report every window prints through, made on first use (and again after an unload).
    static rptCommon& shared();
    // Ends the shared instance (its preview closes with it).
    static void releaseShared();

    // One text field per visible column ("Field0", "Field1", … with no gaps), one record per
    // visible data row, each cell's text as the grid holds it.
    static std::unique_ptr<db::Recordset> MakeGridRecordset(
        const FlexGrid& grid, const std::function<QString(int, int, const QString&)>& cellText = {});

    // Takes the recordset as the report's data (empty data member) and the title as its own.
    void bind(std::unique_ptr<db::Recordset> source, const QString& title);

    // Fits the design to the grid: headings, the first 30 visible columns scaled to
    // layoutWidth, their rules, and every unused slot hidden.
    void LayOutCommonReport(const FlexGrid& fGrid, const QString& strReportTitle, int layoutWidth,
        const CompanyHeading& company, const std::optional<QString>& headingJoint = std::nullopt,
        bool upperHeadingOnly = false);

    // A column's upper and lower heading under two fixed rows, as they read: a column outside
    // every band keeps its one heading in the lower row, and it reads as the upper one.
    static std::pair<QString, QString> HeadingRows(const FlexGrid& grid, int col);

    // The whole Windows-mode print of a grid, from the design state; see the top of this file.
    static bool PrintGridToCommonReport(
        const FlexGrid& grid, const CommonReportPrint& job, QWidget* focusBack = nullptr);

    // The "Print Settings" question of the grid views: 1 the page print; 2 the text page,
    // previewed by Preview and printed at once by Print; 3 the text page printed and previewed.
    static QString PrintModePrompt();
    // That question for a print of its own, the last choice kept under `optionName` and
    // proposed (without a name 1 is proposed and nothing kept): 1, 2 or 3, or 0 when the clerk
    // cancels; any other answer is refused ("Invalid Choice") and asked again.
    static int AskPrintMode(const QString& optionName);

private:
    void buildDesign();

    std::unique_ptr<db::Recordset> m_source;
};

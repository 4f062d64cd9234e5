#pragma once
// The report view: a child window that shows one catalog query for the values of its filter
// part in a grid with a separator row and a total row, with a floating filter, find and
// range-totals panel, bookmarks, an optional column chooser, drill-down from a row, and
// printing through the common report or as text pages.
//
// The window is the frame; the filter frame's boxes are a ReportFilter part (core/ReportFilter.h)
// named by the configuration. A view that only configures is a ReportViewConfig under its form
// name, registered with factory(); a view family overrides the virtual steps (loading the rows,
// the totals, choosing a row's drill-down target, its own buttons).

#include "core/ReportViewConfig.h"
#include "platform/db/QueryParameter.h"
#include "platform/ui/FormRegistry.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <type_traits>

struct CompanyHeading;
class FlexGrid;
class Nedo;
class Pikro;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class ReportFilter;
class clsZarelsReporting;

class ReportView : public QWidget {
    Q_OBJECT
public:
    using FormShower = std::function<void(QWidget*)>;

    explicit ReportView(const ReportViewConfig& config, QWidget* parent = nullptr);
    ~ReportView() override;

    const ReportViewConfig& config() const { return m_config; }
    ReportFilter* filter() const { return m_filter.get(); }

    // The one window of a configured view: the loaded one, else a new one kept under its form name.
    static ReportView* open(const ReportViewConfig& config);
    // What the form registry and the menus call to make or find a configured view's window.
    static ui::FormRegistry::Factory factory(ReportViewConfig (*config)());
    // V is either a configuration (a type with a static config()) or a subclass of ReportView.
    template <class V> static ReportView* instance()
    {
        if constexpr (std::is_base_of_v<ReportView, V>)
            return ui::FormRegistry::instance<V>();
        else
            return open(V::config());
    }

    // How drill-down shows the window it opens (the main window puts it in its work area).
    static void setFormShower(FormShower shower);
    static void showForm(QWidget* form);
    QSize sizeHint() const override;
    // The length of the longest date among a column's data cells (0 when it holds none).
    int longestDate(int col) const;
    QList<int> datesKeptWhole(const QList<int>& printable, QList<int> widths) const;

    // Driving from other windows: set the filter boxes, then call cmdOK_Click.
    void setFilter(const QString& startDate, const QString& endDate, const QString& name = {});
    virtual void cmdOK_Click();
    // What a drill-down from another view calls: the boxes set, then loaded as by OK.
    void setFilterAndLoad(const QString& startDate, const QString& endDate, const QString& name = {});
    // A row's own look (bold totals, tinted rows) until the next load; the colour reset after the
    // current-row band or a bookmark gives it back.
    void setRowLook(int row, const ReportViewConfig::RowLook& look);
    ReportViewConfig::RowLook rowLook(int row) const { return m_rowLooks.value(row); }
    // A look of its own for some cells of a row (a block of columns), painted over the row's look
    // and kept, like it, until the next load.
    void setCellLook(int row, int firstColumn, int lastColumn, const ReportViewConfig::RowLook& look);
    // The same look for a block of rows, painted in one stroke (a tinted block of a long sheet).
    void setCellLook(int firstRow, int lastRow, int firstColumn, int lastColumn, const ReportViewConfig::RowLook& look);
    // The look a cell was given by setCellLook (the last one covering it; plain: none).
    ReportViewConfig::RowLook cellLook(int row, int col) const;
    // Activation with Auto Refresh: reloads when the data changed since the window last looked.
    virtual void Form_Activate();
    virtual void PrintPreviewToDos(bool Preview, int Output);
    void ChoosePrintMode(bool Preview);

    QString strReportTitle;

    // The controls, named as on screen; a button left out of the row, or a box the filter part
    // does not have, is nullptr.
    QPushButton *cmdFilter = nullptr, *cmdFind = nullptr, *cmdClearBookmarks = nullptr, *cmdColumns = nullptr,
                *cmdAutoFit = nullptr, *cmdShowSelected = nullptr, *cmdPrint = nullptr, *cmdPreview = nullptr,
                *cmdReturn = nullptr;
    QCheckBox *chkOrientation = nullptr, *chkAutoRefresh = nullptr;
    FlexGrid* fGrid = nullptr;
    FlexGrid* fgSummary = nullptr; // the summary blocks under the grid (a view with summaries)
    QLabel* sBar = nullptr;
    QProgressBar* ProgBar = nullptr; // with the configuration's progress bar only
    QFrame *frameFilter = nullptr, *frameFind = nullptr, *frameTotals = nullptr, *frameCols = nullptr;
    Nedo *datStartDate = nullptr, *datEndDate = nullptr;
    Pikro* strNameList = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;
    QComboBox* lstFind = nullptr;
    QLineEdit* txtFind = nullptr;
    QCheckBox* chkFindWholeWord = nullptr;
    QPushButton *cmdFindFirst = nullptr, *cmdFindNext = nullptr, *cmdCancelFind = nullptr;
    QLabel* lblOK = nullptr;
    QList<QLineEdit*> totalBoxes;
    QListWidget* lstCols = nullptr;
    QLineEdit* txtReportCaption = nullptr;
    QPushButton *cmdColOK = nullptr, *cmdColCancle = nullptr;

    // State that tests and drivers look at.
    int lngSeenTransactionNo = -1;
    bool blnEnterCellOn = true;
    int lngLeftRow = -1; // the grid row last left while the cell handler is on
    bool blnHighlightRow = true;
    int lngKeptRow = 0;
    bool blnCtrlDown = false;
    int lngRangeStartRow = 0;
    int lngRangeEndRow = 0;
    QString strColSetting;

    // Handlers reachable from outside (keys, tests, other views).
    virtual void cmdFilter_Click();
    void cmdCancel_Click();
    void cmdFind_Click();
    void cmdFindFirst_Click();
    void cmdFindNext_Click();
    void cmdClearBookmarks_Click();
    void cmdColumns_Click();
    void cmdColOK_Click();
    void cmdColCancle_Click();
    void cmdAutoFit_Click();
    // "&Highlighted": only the rows marked by a right click; "All (&H)": every row again.
    void cmdShowSelected_Click();
    // A right click on a data row marks or unmarks it (bold and italic).
    void toggleRowMark(int row);
    bool rowMarked(int row) const;
    virtual void cmdPrint_Click() { ChoosePrintMode(false); }
    virtual void cmdPreview_Click() { ChoosePrintMode(true); }
    void lblOK_Click();
    // The drill-down of the current row (a double click or Enter); views with their own rules
    // replace it.
    virtual void fGrid_DblClick();
    // The buttons of the row along the top, left to right.
    const QList<QPushButton*>& buttonRow() const { return m_buttonRow; }

protected:
    // Puts a view's own control on the button row after its check boxes.
    void addToButtonRow(QWidget* w);
    // Puts a view's own line (a totals line) across the window under the grid.
    void addUnderGrid(QWidget* w);
    // Steps a view family may replace.
    virtual bool ValidateFilter();
    virtual void FillReportGrid();
    // Fills the grid with the rows for the filter's parameters (headings in row 0).
    virtual void LoadRows(const QList<db::QueryParameter>& params);
    // The user's OK (or a driver's) has accepted the filter once; before it a filter the view
    // opens with loads nothing on activation, though its boxes are filled.
    bool filterConfirmed() const { return m_filterConfirmed; }
    // The last base load found no row and, under noDataMessage, left the grid alone.
    bool loadFoundNoRows() const { return m_loadFoundNoRows; }
    // Appends the separator row and the total row.
    virtual void AddTotalRows();
    // Fills the summary grid for the filter's parameters and conditions.
    void FillSummaries(const QList<db::QueryParameter>& params);
    // Adds the configured columns to the main window's summary pane after its refresh.
    void AddSummaryPaneColumns();
    // Appends the separator row (fifty "=" in every cell); returns its index.
    int appendSeparatorRow();
    virtual void FormatReportGrid();
    // The grid's format string (headings and alignments) for the rows loaded.
    virtual QString gridFormatString() const { return m_config.formatString; }
    virtual void FillFilterList();
    virtual QString captionTitle() const;
    virtual void applyColumnWidths();
    // The widths the view's format gives its columns when no column setting is in force.
    void applyDesignWidths();
    // A stored setting element's width ("3-1095": 1095), 0 when it holds no number.
    static double settingWidth(const QString& element);
    // Whether any element of a stored setting gives its column a width.
    static bool settingShowsAColumn(const QStringList& parts);
    // The column a drill-down reads its key from (its heading, else its position); -1: none.
    int drillKeyColumn(const DrillTarget& drill) const;
    // The target of a row's drill-down (Kind::None: the row leads nowhere).
    virtual DrillTarget drillTargetFor(int row) const;
    // A target view opened from a row gets the row's name and this view's period.
    virtual void presetDrillView(ReportView& target, int row, const DrillTarget& drill);
    // A button of the row that is none of the standard ones.
    virtual void otherButton_Click(const QString& name);

    void ResetCellColours();
    // The fixed row that holds the column headings (the lower one under band captions).
    int headingRow() const;
    // The rows sharing `row`'s block key (the row alone without one).
    void blockOf(int row, int& first, int& last) const;
    // Whether the row begins a bill (billKeyColumn); without a bill key every row does.
    bool beginsBill(int row) const;
    // Up/Down with a block key: to the first row of the previous or next block; false: no blocks.
    // With page, PgUp/PgDn: a page of rows (at least a block), to the first row of the block
    // reached, so the band is never cut. With blockStepsRowByRow: a row (a page), then to the
    // last or first row of the block entered.
    bool moveByBlock(bool down, bool page = false);
    // Whether the row wears the current-row band (read from its first cell).
    bool inCurrentBand(int row);
    // Whether the current column is one the blocks work in (blockColumns).
    bool inBlockColumns() const;
    // Band captions into the top fixed row, merged; both heading rows centred on the button face.
    void applyHeaderBands();
    // The configured column tints over every row under the headings (after a load).
    void applyColumnTints();
    // The band captions of a text page, centred over their columns (nothing without bands).
    void writeBandLine(clsZarelsReporting& rpt);
    // A data row's own look, painted back when the current-row band or a found cell leaves it;
    // by default the window's colours.
    virtual void paintRowLook(int row);
    // The rows the current-row band covers around `row` and its colour; false: no band.
    virtual bool currentBand(int row, int& first, int& last, quint32& colour) const;
    bool runGuarded(const std::function<void()>& step);
    void centreFrame(QWidget* frame);
    static void widenCaptionColumn(QWidget* frame, QWidget* body);
    // Every caption of a dialog as wide as its words need, as far as the box after it allows.
    static void widenLineCaptions(QWidget* frame, QWidget* body);
    void ApplyColumnSetting();
    void applyColumnChoice(bool byUser);
    virtual void PrintGridToCommonReport(bool Preview);
    // Whether the prints' address line names the district ("<address>, Distt. <district>").
    bool addressNamesDistrict() const;
    // A text choice of the print dispatcher (Output 0 for choice 2, 1 above it).
    virtual void printAsText(bool Preview, int Output) { PrintPreviewToDos(Preview, Output); }
    void WriteReportHeaderLine(clsZarelsReporting& rpt);
    // The head of a text page: the company's name and address, the title, a rule, the column heads.
    void WriteTextPageHead(clsZarelsReporting& rpt, const CompanyHeading& company);
    // The report title on the text page, as the view's print policy lays it.
    void writeTextTitle(clsZarelsReporting& rpt);
    // The text both prints (text pages and the common report) give a cell (a view may blank
    // repeats). By default the printBlankRepeats columns are blank where the row above holds the
    // same text.
    virtual QString textPrintCell(int row, int col, const QString& text) const;
    void printSecondGenerationText(bool Preview, int Output);
    // The width in twips a column must exceed to stand on the text page.
    int textColumnMinWidth() const;
    // On a full text page: its foot and number, then a new page headed by the title and the
    // header line.
    void breakTextPageWhenFull(clsZarelsReporting& rpt, int& page);
    // A grid the view fills itself: emptied for `cols` columns and `rows` rows under one fixed
    // row, hidden and not drawing; whether it was shown.
    bool clearGridForLoad(int cols, int rows);
    // FormatReportGrid for a grid of `cols` columns; before the first load it gets them, with no rows.
    void formatGridOfColumns(int cols);
    // After that load: the kept row again (Auto Refresh), the grid formatted, shown and focused.
    void showLoadedGrid(bool wasShown);
    // The grid's rows under the text page's head, page by page, then the closing rule.
    void writeTextRows(clsZarelsReporting& rpt, const QList<int>& printable, int& page);
    QString settingKey(const QString& prefix) const { return prefix + objectName(); }
    QWidget* firstFilterBox() const;
    bool widthsFromSetting() const;
    // Whether the kept setting gives the columns their widths (they are then kept as it gives
    // them, not fitted to their texts).
    bool settingGivesWidths() const;

    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keepFocusInView();
    // The window's keys, seen before the focused control's (key preview); the key goes on to the
    // control afterwards unless KeyCode is made 0.
    void Form_KeyDown(int& KeyCode, int Shift);
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The summary rows join the grid while it prints, in the columns they stand in on screen, and
    // leave it afterwards: both prints print the grid's rows.
    class SummaryRowsForPrint {
    public:
        SummaryRowsForPrint(FlexGrid* grid, FlexGrid* summary);
        ~SummaryRowsForPrint();
        SummaryRowsForPrint(const SummaryRowsForPrint&) = delete;
        SummaryRowsForPrint& operator=(const SummaryRowsForPrint&) = delete;

    private:
        FlexGrid* m_grid;
        int m_first = -1;
    };

    void buildUi();
    void buildButtonRow();
    void buildFilterFrame();
    // The named controls of a dialog moved to where its drawing puts them.
    static void placeAsDrawn(QWidget* frame, const QList<ReportViewConfig::DrawnControl>& drawing);
    // The left edge of the nearest control (no caption, none hidden) to the right of a caption on
    // its line; INT_MAX: none.
    static int nextOnLine(const QList<QWidget*>& children, const QWidget* caption, const QWidget* body);
    void buildFindFrame();
    void buildTotalsFrame();
    void buildColsFrame();
    void Form_Load();
    void Form_Resize();
    void autoRefreshCheck();
    bool ValidateFind();
    // `moved`: the grid's own notice of a cursor move (after fGrid_LeaveCell); false when the
    // frame repaints the band where the cursor stands.
    void fGrid_EnterCell(bool moved = false);
    void fGrid_LeaveCell();
    void fGrid_KeyPress(int& keyAscii);
    void fGrid_MouseDown(int button, int shift);
    void fGrid_MouseUp();
    void fGrid_MouseMove();
    void fGrid_DragDrop();
    void ShowRangeTotals();

    ReportViewConfig m_config;
    std::unique_ptr<ReportFilter> m_filter;
    QList<QPushButton*> m_buttonRow;
    QList<QPushButton*> m_buttonsAtDrawnPlace; // left out of the row (buttonsAtDrawnPlace)
    QList<QWidget*> m_underGrid;
    QList<QWidget*> m_rowExtras; // a view's own controls after the row's check boxes
    QList<QLabel*> m_lblDialogFilter, m_lblDialogFind, m_lblTotals;
    int m_hintCounter = 0;
    QSet<int> m_paintedRows; // rows holding colours other than the window's
    int m_bandRow = -1; // the row the current-row band was last put on (bandStaysOnTheRow)
    int m_findColumn = -1; // the column a find searches, while it searches
    QHash<int, ReportViewConfig::RowLook> m_rowLooks;
    struct CellLook {
        int first = 0;
        int last = 0;
        ReportViewConfig::RowLook look;
    };
    QHash<int, QList<CellLook>> m_cellLooks;
    bool m_loadFoundNoRows = false;
    bool m_resultLoaded = false; // the grid holds a result read by a load
    bool m_filterConfirmed = false;
    bool m_placed = false; // shown once: at its place in the work area
    void addSubTotalRows();
    // One look over a block of cells, in one stroke.
    void paintBlock(int firstRow, int lastRow, int firstColumn, int lastColumn, const ReportViewConfig::RowLook& look);
    // Narrows a block to the grid's data rows and its columns; false when nothing is left of it.
    bool clipBlock(int& firstRow, int& lastRow, int firstColumn, int& lastColumn) const;
};

#pragma once
// What a report view shows and how it behaves. A view that only configures is one of these
// under its form name (no class of its own); a view family that loads, filters or drills
// differently subclasses ReportView and overrides those steps.
//
//     ReportViewConfig frmViewX::config()
//     {
//         ReportViewConfig c = ReportViewConfig::firstGeneration(QStringLiteral("frmViewX"), QStringLiteral("..."));
//         c.query = QStringLiteral("CatalogQuery");
//         c.filter = PeriodNameFilter::factory({ ... });      // default: the period alone
//         c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmRecordPathai"), 1);
//         return c;
//     }

#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

class ReportFilter;

// Where a row leads on a double click or Enter.
struct DrillTarget {
    // DayForm: a day-entry form shown at the date in keyColumn.
    enum class Kind { None, EntryForm, ReportView, DayForm };
    Kind kind = Kind::None;
    QString form; // form name of the entry form or report view
    // Entry form: the column whose leading number is the record's key.
    // Report view: the column whose text goes into the target's name list.
    int keyColumn = 1;
    // Report view with a condition grid: the target's conditions become this one field equal to
    // the key column's text (empty: the text goes into its name list).
    QString conditionField;
    // Report view: both its date boxes get this column's date of the row (that day alone); -1:
    // this view's period.
    int dateColumn = -1;

    // The key column is the one headed so (trimmed), wherever a column drag has put it; empty:
    // keyColumn.
    QString keyHeading;
    // Report view: the key is a day, which becomes both dates of the target's period (its other
    // boxes stay as the user left them); a row whose key is no date leads nowhere.
    bool keyIsDay = false;
    // Entry form: every data row sends its leading number, 0 when the key begins with none (off:
    // only a number above 0 goes, as the separator and total rows carry none).
    bool everyKeyGoes = false;

    static DrillTarget entryForm(const QString& form, int keyColumn) { return make(Kind::EntryForm, form, keyColumn); }
    static DrillTarget dayForm(const QString& form, int dateColumn) { return make(Kind::DayForm, form, dateColumn); }
    static DrillTarget reportView(const QString& form, int nameColumn = 0)
    {
        return make(Kind::ReportView, form, nameColumn);
    }
    static DrillTarget dayOfView(const QString& form, const QString& dateHeading)
    {
        DrillTarget t = make(Kind::ReportView, form, 0);
        t.keyHeading = dateHeading;
        t.keyIsDay = true;
        return t;
    }
    static DrillTarget make(Kind kind, const QString& form, int keyColumn)
    {
        DrillTarget t;
        t.kind = kind;
        t.form = form;
        t.keyColumn = keyColumn;
        return t;
    }
};

// The drill-down of a view: one target for every row, or a target chosen per row by the text
// of a kind column or by the last letter of the key (upper case), falling back to the fixed one.
struct DrillDown {
    DrillTarget fixed;
    int kindColumn = -1;
    bool byKeyLetter = false;
    // The key's last letter must match a choice as written: a lower-case letter leads to the
    // fixed target.
    bool keyLetterCaseCounts = false;
    // The kind column's whole text must equal a choice as written (no trimming, case counts).
    bool exactKind = false;
    QHash<QString, DrillTarget> choices;
    // The current column chooses the target (a figure leads to the register behind it); a column
    // not listed leads nowhere. Empty: the choices above.
    QHash<int, DrillTarget> byColumn;
    // A data row whose text in refusedColumn equals refusedKey exactly leads nowhere, with
    // refusedMessage shown ("Information!"); empty key: none refused.
    int refusedColumn = 0;
    QString refusedKey;
    QString refusedMessage;
    // An entry form's key column is found by its heading, so a column dragged elsewhere still
    // gives the row's key.
    bool keyFollowsMovedColumn = false;
};

// One button of the view's button row; the standard names run the frame's own handlers,
// any other name runs ReportView::otherButton_Click.
struct ReportButton {
    QString name;
    QString caption;
    int width = 780; // twips
    QString tip;
};

struct ReportViewConfig {
    // Second-generation views share the frame and differ in the switches below; secondGeneration()
    // gives a configuration with their defaults.
    enum class Generation { First, Second };
    enum class ColumnChooser {
        None,
        VariantA, // asks whether to keep a choice
        VariantB, // the setting gives the widths and is kept at every close
        WidthsOnly // no chooser; the widths are kept at every close as in VariantB
    };
    struct SumColumn {
        int column = 0;
        QString format; // "0", "#0", "#0.00"
        // Counted on the first row of each bill only (billKeyColumn): a bill's own amount repeats
        // on each of its lines.
        bool oncePerBill = false;
        // The running total is rounded to the format after each addition, as the total cell
        // read back and written again adds the rows.
        bool roundsEachAddition = false;
    };
    struct RangeTotal {
        int column = 0;
        QString box; // objectName of the total box
        QString caption;
        // The box shows the first sum less the second ("###0.00") instead of a column's sum.
        bool difference = false;
        QString format; // of the box's sum; empty: "###,0.00"
        // Further columns the box adds and takes away (a box over several columns); a box with
        // no column (-1) and none of these shows nothing.
        QList<int> plusColumns;
        QList<int> minusColumns;
        // Counted only on a row that begins a bill (billKeyColumn), whether or not the row above
        // lies in the range.
        bool oncePerBill = false;
        // The box sums the column of the range's end click instead, and its caption names that
        // column: "Total", its band caption and its heading.
        bool clickedColumn = false;

        // The column's box captioned so, named "txt" and the caption without its spaces.
        static RangeTotal captioned(int column, const QString& caption)
        {
            RangeTotal t;
            t.column = column;
            t.box = QStringLiteral("txt") + QString(caption).remove(QLatin1Char(' '));
            t.caption = caption;
            return t;
        }
    };
    // A row's own look, kept under the current-row band and bookmarks; a colour of 0 is the
    // window's own.
    struct RowLook {
        quint32 back = 0;
        quint32 fore = 0;
        bool bold = false;
        bool isPlain() const { return back == 0 && fore == 0 && !bold; }
    };
    // A caption over a band of columns (first to last, inclusive) in a second fixed header row
    // above the headings; both heading rows stand centred on the button face.
    struct HeaderBand {
        QString caption;
        int firstColumn = 0;
        int lastColumn = 0;
    };
    // A block of columns (first to last, inclusive) tinted on every row under the headings, the
    // separator and total rows too; a colour reset paints it back.
    struct ColumnTint {
        int firstColumn = 0;
        int lastColumn = 0;
        quint32 back = 0;
    };
    // The common report's print widths (twips) for either orientation, and whether the landscape
    // box is kept under "<form>_chkOrientation".
    struct PrintPolicy {
        int portraitWidth = 10400;
        int landscapeWidth = 15090;
        bool keepOrientation = false;
        // On the second-generation text page: the writer's margins left at 0 (off: the sides as
        // set or usual, top and bottom as set); whether the landscape box counts; the width in
        // twips a column must exceed to print; and the columns' shares taken of the grid's own
        // width instead of the printed columns' total.
        bool textWithoutMargins = false;
        bool textLandscape = true;
        int textColumnMinWidth = 30;
        bool textSharesOfGridWidth = false;
        // The address line names the district ("<address>, Distt. <district>"), as the second
        // generation's always does.
        bool addressNamesDistrict = false;
        // The address line stays "<address>, <district>" in both prints, though the view is of
        // the second generation or prints the second generation's text page.
        bool plainAddressLine = false;
        // The report footer's rule is as wide as the printed columns, not the design's width.
        bool footerRuleToWidth = false;
        // "Landscape Printing" is ticked when the view opens (a kept box follows its key instead).
        bool landscapeAtOpen = false;
        // The text page is the second generation's (top and bottom margins as set, landscape 120 by
        // 35, never widened to its columns, the district named) though the view is of the first.
        bool secondGenerationText = false;
        // The first generation's text page grows to all its columns, the last one too, so its
        // rules span every column (off: it grows to the columns before the last).
        bool textPageSpansLastColumn = false;
        // Under two heading rows the common report heads each column with both, the upper row,
        // this joint and the lower row, and prints no band (unset: bands over the lower row).
        std::optional<QString> headingJoint;
        // Under two heading rows the common report heads each column with the upper row alone.
        bool pageUpperHeadingOnly = false;
        // The text page's heading lines under two heading rows: the bands centred over the lower
        // row's headings, both rows column by column, or the upper row alone.
        enum class TextHeadings { BandsOverHeadings, BothRows, UpperRow };
        TextHeadings textHeadings = TextHeadings::BandsOverHeadings;
        // The text page's title stands on one line centred on the page, cut at the printable
        // width; off: left at the margin, wrapped at the printable width.
        bool textTitleCentred = false;
        // The print choice is read of a sign, digits and one point alone, no exponent and no
        // "&H"; off: as every other number typed is read.
        bool choiceSignDigitsPoint = false;
    };

    // A block of the summary grid under the view's grid: the rows of another catalog query (taking
    // the view's parameters) summed by its key fields. The view's conditions narrow it the same
    // way when they name only fields its rows carry; a condition on any other field would
    // mislead, so the block then shows a line saying why instead of its figures (unless periodOnly).
    struct SummaryBlock {
        QString caption;
        QString query;
        QStringList keyFields;
        QStringList sumFields;
        QStringList headings; // the key fields' then the sum fields'
        QStringList conditionFields; // fields of the view's conditions that the rows carry
        bool totalRow = false;
        QString what; // what the rows are, for the line: "carrier lines"
        // Fields whose conditions leave the block as it is: conditions naming only these show the
        // block for the whole period.
        QStringList wholePeriodFields;
        // The view's conditions never reach the block: it sums the whole period whatever they say.
        bool periodOnly = false;
        // Not empty: the block stands only while every condition row that names a field (complete
        // or not) names one of these, and only when its query gives rows.
        QStringList shownWhileRowsName;
        // The figures and their captions right-aligned; off: they keep their columns' alignment.
        bool figuresRight = true;
    };

    Generation generation = Generation::First;
    QString formName; // the window's objectName and registry name; also keys its settings
    QString title; // built-in title and the caption before the first load
    QString loadedTitle; // the title as the loaded caption uses it (empty: title)
    // The report caption kept in the column chooser is not used: the window and its print keep
    // the built-in title.
    bool titleIgnoresReportCaption = false;
    // Catalog query read as "SELECT * FROM <query>" with the filter's parameters, or a statement of
    // the view's own (beginning with SELECT) run as it is.
    QString query;
    // The filter part of the frame (empty: the period alone).
    std::function<std::unique_ptr<ReportFilter>()> filter;
    QList<ReportButton> buttons; // empty: the standard row
    // Buttons of the row, by name, that the layout leaves out of it: made as the row's, each
    // stands where the window was drawn (left and top in twips, enlarged with every control at
    // the load) at every size, over the grid and under the floating dialogs.
    QHash<QString, QPoint> buttonsAtDrawnPlace;
    QString formatString;
    // Share of the grid width per column, shown as given (widened for a figure alone); 0 hides.
    QList<double> widthFactors;
    // Columns fitted to their longest text at every format, whatever the window's width (in place
    // of widthFactors; a column of factor 0 stays hidden).
    bool fitWidths = false;
    QList<SumColumn> sumColumns;
    QList<RangeTotal> rangeTotals;
    DrillDown drillDown;
    QList<SummaryBlock> summaries; // empty: no summary grid
    // The summary blocks follow the Total row in the view's own grid and its columns, an empty row
    // before each block and its rule across every column; off: they fill a grid of their own.
    bool summariesInGrid = false;
    ColumnChooser columnChooser = ColumnChooser::None;
    // Variant B: the user's OK still asks before the setting is kept; the report caption is kept with it.
    bool chooserAsksToKeep = false;
    bool chooserKeepsCaption = true;
    // The chooser lists the first this many columns only, the others kept out of its reach; -1: all.
    int chooserColumns = -1;
    // Esc hides the totals frame before the find and filter frames (without emptying it).
    bool escHidesTotalsFirst = false;
    // The range totals' Ctrl, armed by a key going down on the grid with Ctrl alone, is let go by
    // a key going up on the grid and by the grid taking the focus (as well as by a range total
    // and the totals' OK). The frame's table gives each view these.
    bool ctrlLetGoOnKeyUp = true;
    bool ctrlLetGoOnGridFocus = true;
    // The grid's hint alternates with the range-totals hint; off: the find hint alone. The
    // frame's table (core/ReportViewTable.cpp) gives each view this, the tips below, the Auto
    // Refresh box, the wait for the filter, the common report's closing rule and what lets the range
    // totals' Ctrl go: its row's values stand over the configuration's.
    bool gridHintAlternates = true;
    // Print and Preview carry their tips ("Cntrl  + P", "Cntrl + F2"); off: none.
    bool printTips = true;
    // An activation while the filter dialog is up reloads nothing.
    bool reloadWaitsForFilter = false;
    PrintPolicy print;
    // The separator and total rows drill as a data row does, their first column's text taken for
    // the name; off: they lead nowhere.
    bool drillFromTotalRows = false;
    // Every format of the grid makes the first data row current at column 0 (off: the current
    // cell stays where it is); with reloadRowAfterFormat a reload by Auto Refresh then puts the
    // row that was current before it back.
    bool formatGoesToFirstCell = false;
    bool reloadRowAfterFormat = false;
    // The grid's headings are the query's column names until the format string captions them.
    bool headingsFromQuery = false;
    // Every load refreshes the main window's item summary pane for the view's period, and for the
    // name list's vehicle when summaryPaneByVehicle.
    bool refreshesSummaryPane = false;
    bool summaryPaneByVehicle = false;
    // Columns the view adds at the pane's right after each refresh, in order: the first value of
    // a catalog query (taking the view's parameters) under its caption, "#0.00"; a query that
    // gives no row adds no column.
    struct PaneColumn {
        QString caption;
        QString query;
    };
    QList<PaneColumn> summaryPaneColumns;
    // A load whose query finds no row says "No Data Found." and leaves the grid, the title and the
    // summary pane as they were (the base load only); off: the empty grid is shown.
    bool noDataMessage = false;
    // The column widths are kept at every close though no chooser applies them.
    bool widthsKeptAtClose = false;
    // A separator row and a total row after the data (sumColumns).
    bool totalRows = true;
    // The separator row's rule and the first column holding it (the columns before it stay
    // empty), and the total row's caption in column 0 (empty: none).
    QString separatorRule = QString(50, QLatin1Char('='));
    int separatorFirstColumn = 0;
    QString totalCaption = QStringLiteral("Total");
    // A heading pressed and dropped on another column moves its column there; off: the columns
    // keep the order the format gives them.
    bool columnsMove = true;
    // Enter on the find box's "Find Whole Word" moves the focus on; off: Enter does nothing there.
    bool findTickEnterMovesOn = true;
    // A progress bar at the end of the button row, shown while a load works (the view's load
    // advances it) and hidden otherwise.
    bool progressBar = false;
    // How the text page prints a right-aligned column's numbers (a zero prints blank).
    QString textNumberFormat = QStringLiteral("#0.00;; ");
    // The "Auto Refresh" box shows in the button row once the filter is confirmed; off: there is no
    // box, and every activation after a counted save reloads.
    bool autoRefreshBox = true;
    // A reload by Auto Refresh checks the filter as OK does (dates inside the financial year) and
    // does not load when the check refuses it; off: only empty boxes stop it.
    bool checkFilterOnEveryLoad = false;
    // The filter frame is up when the view opens (else the first fill comes from the first
    // activation, through Auto Refresh).
    bool filterShownAtLoad = true;
    // Entering a data row paints it in the current-row band.
    bool currentRowBand = true;
    // The current-row band's colour; 0: the frame's own.
    quint32 highlightColour = 0;
    // The current row is marked by this text colour alone, the rows' back colours left as they
    // are; 0: the band above.
    quint32 rowMarkFore = 0;
    // Clear Bookmarks gives the data cells the grid's text colour alone: back colours stay, a
    // found cell's blue too, until the next build. Off: the grid's back and text colours both.
    bool bookmarksClearTextOnly = false;
    // The look of the total row that totalRows adds (plain: as the window).
    RowLook totalRowLook;
    // A sub-total row after each run of equal values in this column (sumColumns summed; the
    // caption in this column); -1: none. The total row still sums the data rows alone.
    int subTotalColumn = -1;
    QString subTotalCaption = QStringLiteral("Sub Total");
    RowLook subTotalLook { 0, 0, true };
    // Columns whose adjacent equal values show as one cell, merged only where every column to
    // their left holds the same values too.
    QList<int> mergeColumns;
    // A row begins a new bill where this column differs from the row above (the first data row
    // always does); sums and range totals marked oncePerBill count those rows alone. -1: none.
    int billKeyColumn = -1;
    // After each load the data rows are numbered from 1 in this column; -1: as the query gives.
    int rowNumberColumn = -1;
    // The current-row band covers every adjacent row with the same text in this column (one
    // bill, one date), and Up/Down (PgUp/PgDn) move block by block; -1: the row alone.
    int blockKeyColumn = -1;
    // The block band and block moves work only while the current column is one of the first this
    // many; in the others entering a cell repaints nothing and the keys move row by row. -1: all.
    int blockColumns = -1;
    // An arrow key (or a page key) moves the cursor by a row (a page) and the block entered is
    // painted, the cursor landing on its last row going down, its first going up; a row of the
    // block painted already is passed over to the block beyond. Off: the keys jump to the next
    // block's first row.
    bool blockStepsRowByRow = false;
    // Entering another column of the row the band stands on repaints nothing, so a find's mark
    // on that row stays; off: every entry repaints the band.
    bool bandStaysOnTheRow = false;
    // The band lands by the way the cursor came, told by the row it left: moving down into a
    // block the cursor stands on the block's last row, moving up on its first, the rows of the
    // block banded before passed over; entering the row left (from another column) changes
    // nothing, and the band is painted only by such moves (Clear Bookmarks and a find's hit
    // paint none of their own). Off: the band is painted around the cell entered.
    bool bandLandsByDirection = false;
    // Band captions over the headings: the grid gets two fixed rows (bands above, headings
    // below) and both prints set the captions over their columns; empty: one header row.
    // Adjacent bands need different captions, or they show as one.
    QList<HeaderBand> headerBands;
    QList<ColumnTint> columnTints;
    // Under two heading rows the find list and the column chooser name a column by both rows
    // joined by a blank ("Pathai Briks", "Date "); off: by the lower row (the upper where that is
    // empty).
    bool columnNamesJoinHeadingRows = false;
    // Columns whose value is printed only where it differs from the row above (text prints and
    // the common report).
    QList<int> printBlankRepeats;
    // The same, for the columns under these headings wherever a drag has put them.
    QStringList printBlankRepeatHeadings;
    // With no column setting kept, the columns are sized to their longest text (as Auto Fit)
    // instead of by widthFactors.
    bool autoFitWithoutSetting = false;
    // Columns set to width 0 at the end of every format, after the column setting and the
    // chooser's ticks (figures kept for the prints' totals but not shown); below 0 counted back
    // from the last column (-1), for a grid whose columns follow its data.
    QList<int> hiddenAfterFormat;
    // Every load hides the result's last column: only a kept setting with a width at its place
    // shows it again.
    bool hidesLastColumn = false;
    // Columns the chooser's OK always hides, ticked or not (the setting keeps their ticked width).
    QList<int> hiddenByChooser;
    // Columns of a fixed width in twips, whatever the grid's width (before widthFactors; a
    // negative factor leaves the column's width as it is).
    QHash<int, int> fixedWidths;
    // Twips added to a column's share of the grid's width, or to its fitted width under
    // autoFitWithoutSetting (a negative offset narrows it).
    QHash<int, int> widthOffsets;
    // The text page's last page ends at its closing rule, without a form feed.
    bool textPageEndsOpen = false;
    // The window's own size in twips at Top windowTop, Left 0; empty: the main window's work area.
    QSize windowSize;
    int windowTop = 0;
    // The filter dialog's caption strip.
    QString filterCaption = QStringLiteral(" Filter ");
    // The find dialog's base colour (red, green, blue) and the back colour of its caption strip.
    struct DialogColours {
        int red = 225;
        int green = 225;
        int blue = 225;
        quint32 captionBack = 0xFF0000;
    };
    DialogColours findDialogColours;
    DialogColours filterDialogColours;
    DialogColours totalsDialogColours;
    // The views that dress their dialogs on their own rose-grey face instead of the dialog grey.
    void dialogsOnRoseGrey()
    {
        findDialogColours = filterDialogColours = totalsDialogColours = { 236, 234, 239, 0xFF0000 };
    }
    // The filter and find dialogs open this far down the window (twips), centred across; -1:
    // centred both ways.
    int dialogTop = -1;
    // Design sizes of the dialog bodies (twips): filter, find, totals.
    QSize filterSize { 3750, 2280 };
    QSize findSize { 3915, 2340 };
    QSize totalsSize { 2505, 2130 };
    // The filter frame as its layout draws it: each control by its name at Left, Top, Width and
    // Height in twips within the frame (a caption by its Left and Top, as wide as its words), on
    // a face of filterSize. Empty: the filter part's own layout, with OK and Cancel under it.
    struct DrawnControl {
        QString name;
        QRect twips;
    };
    QList<DrawnControl> filterDrawing;
    // The grid's rows before the first load, its heading rows among them (the rest empty); 0: the
    // heading rows alone.
    int rowsAtOpening = 0;
    // The grid's columns before the first load (a format string may add more).
    int colsAtOpening = 2;
    // The "Auto Refresh" box stands in the button row from the opening, for a view whose filter
    // the clerk never confirms (autoRefreshBox on).
    bool autoRefreshBoxAtOpening = false;
    // The totals dialog's own layout (twips): the tops of its rows (empty: from 390, 270 apart),
    // OK's top (-1: 1785, or under a long list), the heights of the boxes, their captions and OK,
    // the title's width and where the body label stands in the frame.
    struct TotalsLayout {
        QList<int> rowTops;
        int okTop = -1;
        int boxHeight = 240;
        int captionHeight = 195;
        int okHeight = 240;
        int titleWidth = 900;
        int bodyLeft = 0;
        int bodyTop = 0;
    };
    TotalsLayout totalsLayout;

    using FilterFactory = std::function<std::unique_ptr<ReportFilter>()>;

    // A first-generation view: the period filter up when it opens, the standard button row.
    static ReportViewConfig firstGeneration(const QString& formName, const QString& title);
    // A filter the view sets itself (NoFilter: none at all): its frame stays down when the view
    // opens and the button row has no Filter button.
    void setFixedFilter(FilterFactory part);
    // A filter the user fills: its frame is up when the view opens and the button row has the
    // Filter button.
    void setUserFilter(FilterFactory part);
    // A column summed on the total row and in a range-total box of its own, captioned so; the box
    // is named "txt" and the caption without its spaces unless named otherwise.
    struct SumTotal {
        int column = 0;
        QString caption;
        QString box;
    };
    void addSumAndRangeTotal(int column, const QString& format, const QString& caption, const QString& box = {});
    // Several such columns in one format, their boxes in the order given.
    void addSumsAndRangeTotals(const QString& format, const QList<SumTotal>& totals);

    // [Filter,] Find, Clear Bookmarks, Columns (with a chooser), Auto Fit, Print, Preview, Return.
    static QList<ReportButton> standardButtons(bool withColumns, bool withFilter = true);
    // The Columns... button that opens the column chooser, for rows built otherwise.
    static ReportButton columnsButton();
    // "&Highlighted", which keeps only the rows marked by a right click.
    static ReportButton highlightedButton();
    // Second generation: [Filter,] Find, Clear Bookmarks, Auto Fit, Highlighted, Print, [Preview,] Return.
    static QList<ReportButton> secondGenerationButtons(bool withFilter, bool withPreview = true);
    // A second-generation view: no filter, no total rows, widths kept at every close, the common
    // report at 11000/16000 twips with the landscape box kept, the second-generation button row.
    static ReportViewConfig secondGeneration(const QString& formName, const QString& title);
    bool secondGen() const { return generation == Generation::Second; }
    bool hasChooser() const
    {
        return columnChooser == ColumnChooser::VariantA || columnChooser == ColumnChooser::VariantB;
    }
};

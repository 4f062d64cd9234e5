#pragma once
// The lines of an entry form: a grid over the rows of one detail table that belong to the shown
// record, declared once as a column table. The entry template owns everything else: the grid's
// format string and widths, the in-cell editors (made here, one per editor name), loading the
// lines of the shown record, locking them with the fields, Enter and Esc over the grid, the
// check of empty and incomplete lines before a save, and writing the lines inside the save's
// transaction (stored lines deleted by key, the grid's lines inserted under the new key), after
// checking that nobody changed the stored lines since they were shown.
//
//     DetailGrid* lines = addDetailGrid({
//         .name = QStringLiteral("fGrid_DSFOE"),
//         .table = QStringLiteral("PathaiDetails"),
//         .keyField = QStringLiteral("numID"),
//         .orderBy = QStringLiteral("numSrNo"),
//         .columns = {
//             { .field = "numSrNo", .heading = ">Sr", .width = 5, .autoNumber = true },
//             { .field = "strPatherName", .heading = "<Pather Name", .width = 30,
//               .editor = DetailColumn::PikroEditor, .editorName = "strPatherName_DSFOE", .required = true },
//             { .field = "numTotalBriksMoulded", .heading = ">Briks", .format = "0", .width = 13,
//               .editor = DetailColumn::NedoEditor, .editorName = "nedoGrdSrc_DSFOE" },
//             { .field = "numBrikPAmount", .heading = ">Brik P Amount", .format = "#0.00",
//               .formula = "<numTotalBriksMoulded> * <numBrikP_Rate> / <numBrikP_RatePerItems>", .paise = true },
//         },
//     });
//     extraLayout()->addWidget(lines->grid());
//     lines->nedo("nedoGrdSrc_DSFOE")->setDataType(Nedo::dtWholeNumber);   // dress the editors
//
// Columns a formula fills are calculated (never typed); a column without a field is shown only.
// Formulas name fields in angle brackets. A line is empty when no typed column holds anything
// (a column's blankText, e.g. "NA", counts as nothing): empty lines are dropped before a save. A
// line with something typed but a required column empty is incomplete: the save asks before it
// leaves such lines out.

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class FlexGrid;
class Nedo;
class Pikro;
class QWidget;
class clsGridInputs;

// The runtime's vb::numberFitsField and vb::numberRefusal, which every number box uses too.
// True when the number a box or cell holds is stored exactly by a number field: beyond 10^13
// whole rupees and paise no longer survive the trip, so such numbers are refused, not rounded.
bool numberFitsField(const QString& text);
// Why a number typed or read for a box or cell cannot be stored as it stands: "<caption> is too
// large to be stored." beyond numberFitsField, or, with decimals given, "<caption> can have at
// most <decimals> decimals."; empty when it can.
QString numberRefusal(const QString& caption, const QString& text, int decimals = -1);

struct DetailColumn {
    enum Editor { NoEditor, NedoEditor, PikroEditor };

    QString field {}; // stored field; empty: a column shown only
    QString heading {}; // "<Pather Name": alignment sign and heading, as in a grid format string
    QString format {}; // display format of stored values ("0.00"); empty: as stored
    double width = 0; // share of the grid's width, percent; without it or a width below, hidden
    int widthTwips = 0; // twips added to a shown column's share (negative: taken from it)
    // A width the form gives in twips: it stands whatever the grid's width, grown or shrunk with
    // the grid's text as the form is scaled to the screen. The shares divide what such columns
    // leave.
    int twips = 0;
    bool headingWide = false; // as wide as its heading, as a format string makes it
    Editor editor = NoEditor;
    QString editorName {}; // objectName of the editor; columns naming one editor share it
    QString formula {}; // a calculated column: "<fieldA> * <fieldB>"
    bool required = false; // a line without it is incomplete
    bool written = true; // false: shown from the table but never written back
    bool paise = false; // amounts stored rounded to paise
    bool autoNumber = false; // the line's serial number, renumbered before a save
    QString blankText {}; // text an editor puts in by itself, counted and stored as nothing

    bool calculated() const { return !formula.isEmpty(); }
    bool shown() const { return width > 0 || twips > 0 || headingWide; }
};

// The lines' serial number numSrNo, numbered by the grid.
DetailColumn serialColumn(const QString& heading, double width);
// Widths of the grid's first columns as shares (percent) of `width` twips, shown as given: only a
// figure they would cut widens a column.
void setColumnShares(FlexGrid& grid, double width, const QList<double>& percents);

struct DetailGridSetup {
    QString name {}; // objectName of the grid
    QString table {}; // detail table
    QString keyField {}; // the header's key, as named in the detail table
    QString orderBy {}; // order of the stored lines; empty: as stored
    QList<DetailColumn> columns {};
    int fixedCols = 0;
    QString uniqueField {}; // a field no two lines may share ("Duplicate <heading>")
    bool allowEmptyCells = false; // Enter may leave an editor empty
    enum EmptyKeyEnter { EnterAlwaysStays, EnterLeavesAnyLine, EnterLeavesBelowFirstLine };
    // Enter in the first typed column's editor left empty ends the grid entry (focus moves on).
    EmptyKeyEnter emptyKeyEnter = EnterLeavesAnyLine;
    // Leaving so also drops the wholly empty lines (the grid keeps one); partly filled lines stay
    // for the save's question.
    bool leavingDropsEmptyLines = false;
    // The form deletes and writes the stored lines itself (in writeDetails), e.g. lines shared by
    // two masters; the template still loads them and refuses a save over lines changed meanwhile.
    bool formWritesLines = false;
    // Lines that belong to the value of a header control (a date), not to the record: shown for
    // that value, replaced under the value entered by every save, kept when a record is deleted.
    // keyField then names the lines' field holding that value. Empty: the record's key.
    QString headerField {};
};

class DetailGrid : public QObject {
    Q_OBJECT
public:
    // The grid and its editors are made as children of form; lay out grid() yourself.
    DetailGrid(DetailGridSetup setup, QWidget* form);
    ~DetailGrid() override;

    const DetailGridSetup& setup() const { return m_setup; }
    FlexGrid* grid() const { return m_grid; }
    clsGridInputs* inputs() const { return m_inputs.get(); }
    // Column of a field (or a shown-only column's heading without its sign); -1 when unknown.
    int col(const QString& field) const;
    QWidget* editor(const QString& name) const;
    Nedo* nedo(const QString& name) const;
    Pikro* pikro(const QString& name) const;
    // True when w is the grid, one of its editors or inside one.
    bool owns(const QWidget* w) const;

    // Format string, editors, formulas, one empty line, widths.
    void format();
    void applyWidths();
    // The grid's least height: its heading and five lines at its font; its least width: the
    // columns of fixed width whole and each share holding its heading.
    void askForFiveLines();
    // A column's share of the width (percent, 0 hides it), kept through later resizes.
    void setColumnWidth(int col, double percent);
    // Shows the stored lines of key and remembers them for the conflict check.
    void load(const QVariant& key);
    void setLocked(bool locked);
    void hideEditor();
    // The open editor's text into its cell (see clsGridInputs::CommitOpenControl).
    bool commitEditor();
    bool editorVisible() const;
    bool locked() const;
    // One empty line when there is none, so that lines can be typed.
    void ensureLine();

    bool lineEmpty(int row) const;
    // Removes the wholly empty lines, keeping one line when all are empty.
    void dropEmptyLines();
    // Empty lines dropped; incomplete lines asked about (Yes: dropped); numbers too large for their
    // fields refused. False: the save stops.
    bool prepareForSave();
    // Throws DbError RowGone when the stored lines differ from those shown (nothing shown: no test).
    void checkUnchanged() const;
    // The key whose lines are shown (null when none are).
    QVariant loadedKey() const { return m_loadedKey; }
    // Deletes the stored lines of each key given (null keys skipped).
    void deleteStored(const QVariantList& keys) const;
    // Inserts the grid's lines under key.
    void writeLines(const QVariant& key) const;

    double cellValue(int row, const QString& field) const;
    QString cellText(int row, const QString& field) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The grid shows these headings under this format string already.
    bool formattedAs(const QString& formatString, const QStringList& headings) const;
    QString selectSql() const;
    QList<QVariantList> storedLines(const QVariant& key) const;
    bool cellEmpty(int row, int col) const;
    QVariant storedValue(int row, int col) const;
    int firstTypedCol() const;
    void readFieldSizes();
    void editorShown();
    void fitEditorFigure(Nedo* box);

    // Pixels a column of fixed width takes at the grid's font now.
    int fixedWidthPx(const DetailColumn& column) const;

    DetailGridSetup m_setup;
    FlexGrid* m_grid = nullptr;
    // The grid's text size as the form was laid out, before the form was scaled to the screen.
    double m_designPoints = 0;
    std::unique_ptr<clsGridInputs> m_inputs;
    QList<QPair<QString, QPointer<QWidget>>> m_editors;
    QList<int> m_fieldSizes; // per column, text fields only; 0: no limit
    bool m_sizesRead = false;
    QList<QVariantList> m_shown; // the stored lines as loaded
    bool m_loaded = false;
    QVariant m_loadedKey;
};

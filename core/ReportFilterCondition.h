#pragma once
// The condition grid of a report view's filter frame: rows of criterion, comparison, value and
// And/Or under the period (and a host's name list), turned into a WHERE clause with every value
// bound and a readable text for the title.
//
//     c.filter = ConditionFilter::factory({
//         .criteria = { { "Date", "datDate" }, { "Location Name", "strLocationName" } },
//         .source = QStringLiteral("DateWiseReportingOfDhuhai"),
//     });
//
// A field's kind comes from its name's first three letters: "dat" a date, "num" and "ato" a
// number, anything else text. Fields come only from the host's list and are quoted as
// identifiers; a date is read day first and bound as a date; Like on a date or a number is
// equality, on a text it finds the typed text anywhere, literally. Rows join in order by their
// own And/Or, so And binds before Or.

#include "core/ReportFilter.h"
#include "core/ReportViewConfig.h"

#include <QList>
#include <optional>
#include <QString>

class FlexGrid;
class QComboBox;
class QPushButton;
class clsGridInputs;

namespace reportcondition {

enum class Kind { Text, Number, Date };

struct Criterion {
    QString caption;
    QString field;
    // A field whose name does not tell its kind (a column named after a vehicle).
    std::optional<Kind> kind {};
    // An equality grid's field of the table its value list reads.
    QString tableField {};
    // A number criterion whose " Like " still matches the text as written ("30" in "300").
    bool likeMatchesText = false;
};

struct Row {
    QString caption;
    QString field;
    QString comparison; // as listed, blanks included: " Like ", " = " …, or without them
    QString value;
    QString logical; // "And" or "Or"
};

struct Clause {
    QString where; // without the WHERE keyword; empty: all rows
    QList<db::QueryParameter> values; // one per "?" of where, in order
    QString text; // what follows " Where" in the title
    int badRow = -1; // 0-based row that failed its check; -1: none
    QString error; // why that row failed
    bool ok() const { return badRow < 0; }
};

// A column name as an SQL identifier, its quotes doubled.
QString quotedIdentifier(const QString& name);
// The seven comparisons as the list offers them.
const QStringList& comparisons();
Kind kindOf(const QString& field);
// The listed criterion's own kind, else the one its name tells.
Kind kindOf(const QList<Criterion>& criteria, const QString& field);
// The kind a row compares by: its field's, or text for a Like the criterion reads as text.
Kind kindOf(const QList<Criterion>& criteria, const QString& field, const QString& comparison);
// One of the listed comparisons, its blanks not counted (a caller may write "=").
bool isComparison(const QString& comparison);
// Empty when value suits the kind, else the refusal ("Invalid Date.", "Invalid Number.").
QString checkValue(Kind kind, const QString& value);
// Builds the clause from complete rows; a row with an empty cell anywhere gives no clause at
// all. A row naming a field outside criteria, an unknown comparison or a value its kind refuses
// gives a failed clause naming the row.
Clause makeClause(const QList<Criterion>& criteria, const QList<Row>& rows);

}

class ConditionFilter : public PeriodFilter {
public:
    struct Setup {
        QList<reportcondition::Criterion> criteria;
        // Catalog query (or table) the host reads: the value lists are its distinct values.
        QString source;
        // A further name list of the host, its text a query parameter; empty box: none.
        PeriodNameFilter::NameList nameList {};
        bool nameAfterPeriod = false; // the name's parameter follows the two dates
        // Value lists for every text field, not only those named "str…" (a host whose fields
        // are its captioned column names).
        bool listsForEveryTextField = false;
        // A text field whose period holds no values is typed freely whatever the comparison;
        // without it the empty list still limits entry unless the comparison is Like.
        bool freeEntryOnEmptyList = false;
        // The grid of equalities all joined by And: criterion, the query's field in brackets, the
        // table's field and the value, with no comparison or And/Or of their own; each value
        // list reads the distinct values of the criterion's tableField in this table. The title
        // names each condition as " <caption>: <value>," after the period.
        QString equalityTable {};
        // The label over the condition grid, at its left edge; empty: none.
        QString gridCaption {};
        // Off: the date boxes open empty and have no date default, so an emptied box stays
        // empty and OK asks for the date.
        bool presetPeriod = true;
        // Off: any period is accepted, inside the financial year or not.
        bool yearBound = true;
    };

    explicit ConditionFilter(Setup setup);

    int build(QFrame* frame, int top, int width) override;
    void setDefaults() override;
    void controlsEnlarged() override;
    void fillLists() override;
    bool isComplete() const override;
    bool validate(const Refuse& refuse) override;
    QList<db::QueryParameter> parameters() const override;
    QString condition() const override;
    QList<NamedField> conditionFields() const override;
    QStringList rowFields() const override;
    QString caption() const override;
    QWidget* firstBox() const override;
    Pikro* nameBox(QFrame*) const override { return m_names; }
    bool escape() override;

    // The rows of the grid, complete or not.
    QList<reportcondition::Row> rows() const;
    // What a caller opening the view writes before its load: the rows replace the grid's (a row
    // without a caption gets its field's).
    void setRows(const QList<reportcondition::Row>& rows);
    // Replaces the criteria list: a host whose columns follow its data (one per vehicle) sets it
    // again whenever it refills its lists.
    void setCriteria(const QList<reportcondition::Criterion>& criteria);
    // "Remove Filter": one blank row.
    void cmdRemoveFilter_Click();
    reportcondition::Clause MakeConditionClause() const;

    FlexGrid* fgCondition = nullptr;
    Pikro *strCriteria = nullptr, *strValue = nullptr;
    QComboBox *strComparison = nullptr, *strLogical = nullptr;
    QPushButton* cmdRemoveFilter = nullptr;
    clsGridInputs* GI = nullptr;

    static std::function<std::unique_ptr<ReportFilter>()> factory(const Setup& setup);

private:
    bool equalities() const { return !m_setup.equalityTable.isEmpty(); }
    const reportcondition::Criterion* criterionOf(const QString& field) const;
    void FormatConditionGrid();
    void FillCriteriaList();
    void strValue_GotFocus();
    void GI_AddText(int& row, int& col, QString& text, bool& cancel);
    QList<db::QueryParameter> hostParameters() const;

    Setup m_setup;
    QFrame* m_frame = nullptr;
    Pikro* m_names = nullptr;
    bool m_emptyEnter = false;
};

// The condition filter's dialog as drawn: the period on one line, the grid under it, Remove
// Filter, OK and Cancel on the bottom line. A host's further list takes a line of its own above
// the period and moves the rest one line down.
QList<ReportViewConfig::DrawnControl> conditionFrameDrawing(bool hostList = false);
// The face of that dialog (twips).
QSize conditionFrameSize(bool hostList = false);

// A second-generation view filtered on conditions (its ConditionFilter given): the filter shown at
// load in its wide dialog as drawn, and the Filter button.
ReportViewConfig conditionView(const QString& formName, const QString& title, ReportViewConfig::FilterFactory filter);
// Such a view that is a register: the column chooser too (widths kept at every close), with its
// button after Clear Bookmarks.
ReportViewConfig conditionRegister(
    const QString& formName, const QString& title, ReportViewConfig::FilterFactory filter);

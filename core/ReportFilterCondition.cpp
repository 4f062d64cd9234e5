/*
 * Turns the rows of an editable condition grid into an SQL condition with "?" marks, the values
 * for those marks and a caption text, and adds that grid to the boxes of the period filter.
 * build() creates the controls and must come first; controlsEnlarged() then sets columns, editors
 * and the field list. No condition is stored: rows() reads the cells and makeClause() checks and
 * translates them anew whenever the query, its parameters or the caption are asked for. Changing
 * the grid between two such calls would therefore put marks and values out of step. The functions
 * at the end supply the frame's measures and view configurations that use them.
 */
#include "core/ReportFilterCondition.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/ReportWidgets.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

using reportui::px;

namespace reportcondition {

// A column or table name cannot be bound to a "?" mark, so it goes into the SQL text in double
// quotes, with a quote inside it doubled: a"b becomes "a""b".
QString quotedIdentifier(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

namespace {

    // Like reads the typed text literally: its wildcards and the escape itself are escaped.
    QString likeLiteral(const QString& value)
    {
        QString out;
        out.reserve(value.size() + 8);
        for (const QChar ch : value) {
            // The backslash is escaped as well, because makeClause names it in its ESCAPE clause:
            // 50%_a becomes 50\%\_a and matches just those characters.
            if (ch == QLatin1Char('\\') || ch == QLatin1Char('%') || ch == QLatin1Char('_'))
                out += QLatin1Char('\\');
            out += ch;
        }
        return out;
    }

}

const QStringList& comparisons()
{
    // The entries carry a blank on both sides and reach the grid cell in that form, so code that
    // tests or uses a comparison trims it first.
    static const QStringList list { QStringLiteral(" Like "), QStringLiteral(" = "), QStringLiteral(" > "),
        QStringLiteral(" < "), QStringLiteral(" <= "), QStringLiteral(" >= "), QStringLiteral(" <> ") };
    return list;
}

// The first three letters decide, in either case: datBill is a date, numQty and atoBill are
// numbers, and whatever else, a name shorter than three letters included, is text.
Kind kindOf(const QString& field)
{
    const QString prefix = field.left(3).toLower();
    if (prefix == QLatin1String("dat"))
        return Kind::Date;
    if (prefix == QLatin1String("num") || prefix == QLatin1String("ato"))
        return Kind::Number;
    return Kind::Text;
}

// Returns the refusal's words, or an empty text when the value is accepted. An empty value passes,
// so a cell can be cleared; makeClause sorts out rows without a value before it comes here.
QString checkValue(Kind kind, const QString& value)
{
    if (value.isEmpty())
        return {};
    if (kind == Kind::Date && !vb::parseDate(value))
        return QStringLiteral("Invalid Date.");
    if (kind == Kind::Number && !vb::isNumeric(value))
        return QStringLiteral("Invalid Number.");
    return {};
}

// A kind set on the criterion goes before the one read from the name's prefix; the prefix decides
// when the field is not listed or its criterion sets no kind.
Kind kindOf(const QList<Criterion>& criteria, const QString& field)
{
    for (const Criterion& c : criteria)
        if (c.field == field && c.kind)
            return *c.kind;
    return kindOf(field);
}

// Under Like, a date or number field marked likeMatchesText counts as text: its value is not
// checked as a date or number, and 12 is searched as %12% instead of being compared for equality.
Kind kindOf(const QList<Criterion>& criteria, const QString& field, const QString& comparison)
{
    if (comparison.trimmed().compare(QLatin1String("Like"), Qt::CaseInsensitive) == 0)
        for (const Criterion& c : criteria)
            if (c.field == field && c.likeMatchesText)
                return Kind::Text;
    return kindOf(criteria, field);
}

// The operator is written into the SQL text, so it has to be one of the listed ones. After
// trimming, the match is exact and case counts: "Like" passes, "like" does not.
bool isComparison(const QString& comparison)
{
    const QString op = comparison.trimmed();
    return !op.isEmpty() && std::any_of(comparisons().begin(), comparisons().end(), [&op](const QString& listed) {
        return listed.trimmed() == op;
    });
}

// Rows with Qty, numQty, >, 5, And and then Party, strParty, Like, ab, Or give (Val("numQty") > ?)
// AND ("strParty" LIKE ? ESCAPE '\') with the values 5 and %ab%. Parameters are appended in the
// order in which their marks are written, and this must stay so, as the marks have no names.
Clause makeClause(const QList<Criterion>& criteria, const QList<Row>& rows)
{
    Clause clause;
    // One empty cell in one row gives the empty clause for the whole grid; the complete rows are
    // not used on their own. This comes before the checks, so a half-filled grid reports no error.
    for (const Row& r : rows)
        if (r.caption.isEmpty() || r.field.isEmpty() || r.comparison.isEmpty() || r.value.isEmpty()
            || r.logical.isEmpty())
            return clause;

    // Drops what earlier rows have built, so a failed clause holds no partial condition. The row
    // is an index into rows, counted from 0 without the grid's heading.
    auto fail = [&clause](int row, const QString& why) {
        clause = Clause {};
        clause.badRow = row;
        clause.error = why;
        return clause;
    };
    QString where;
    QString text;
    for (int i = 0; i < rows.size(); ++i) {
        const Row& r = rows.at(i);
        // The field's name comes from a grid cell and ends up in the SQL text, so it must be one
        // of the criteria's fields.
        const bool listed
            = std::any_of(criteria.begin(), criteria.end(), [&r](const Criterion& c) { return c.field == r.field; });
        if (!listed)
            return fail(i, QStringLiteral("Unknown field."));
        const QString op = r.comparison.trimmed();
        if (!isComparison(r.comparison))
            return fail(i, QStringLiteral("Invalid Comparison."));
        const QString logical = r.logical.trimmed();
        if (logical.compare(QLatin1String("And"), Qt::CaseInsensitive) != 0
            && logical.compare(QLatin1String("Or"), Qt::CaseInsensitive) != 0)
            return fail(i, QStringLiteral("Invalid And/Or."));
        const Kind kind = kindOf(criteria, r.field, r.comparison);
        if (const QString why = checkValue(kind, r.value); !why.isEmpty())
            return fail(i, why);

        if (i > 0) {
            // A row's And/Or stands between it and the next row, so the joint is taken from the
            // row before. No brackets group the rows: a Or b And c is read by SQL as a Or (b And
            // c).
            const QString joint = rows.at(i - 1).logical.trimmed();
            where += joint.compare(QLatin1String("Or"), Qt::CaseInsensitive) == 0 ? QStringLiteral(" OR ")
                                                                                  : QStringLiteral(" AND ");
        }
        const QString field = quotedIdentifier(r.field);
        const bool like = op.compare(QLatin1String("Like"), Qt::CaseInsensitive) == 0;
        switch (kind) {
        // Like on a date or a figure has no wildcard to match: it is equality.
        case Kind::Date:
            where += QStringLiteral("(%1 %2 ?)").arg(field, like ? QStringLiteral("=") : op);
            // parseDate can be dereferenced without a test here, since checkValue has just refused
            // a date text that does not parse.
            clause.values << db::QueryParameter { r.field, 7, 0, vb::parseDate(r.value)->date() };
            break;
        case Kind::Number:
            where += QStringLiteral("(Val(%1) %2 ?)").arg(field, like ? QStringLiteral("=") : op);
            // Both sides are compared as numbers: the column goes through Val in the SQL and the
            // typed text through vb::val.
            clause.values << db::QueryParameter { r.field, 5, 0, vb::val(r.value) };
            break;
        case Kind::Text:
            if (like) {
                where += QStringLiteral("(%1 LIKE ? ESCAPE '\\')").arg(field);
                // The outer percent signs are added after escaping, so they alone act as wildcards
                // and the typed text may stand anywhere in the column's value.
                clause.values << db::QueryParameter { r.field, 8, 0,
                    QLatin1Char('%') + likeLiteral(r.value) + QLatin1Char('%') };
            } else {
                where += QStringLiteral("(%1 %2 ?)").arg(field, op);
                clause.values << db::QueryParameter { r.field, 8, 0, r.value };
            }
            break;
        }
        // The caption wording keeps the joints, as in " Qty  >  5, And Party  Like  ab, Or".
        // Cutting at the last ", " then removes just the final And/Or, even if a value contains a
        // comma, because the And/Or after it has none.
        text += QLatin1Char(' ') + r.caption + QLatin1Char(' ') + r.comparison + QLatin1Char(' ') + r.value
            + QStringLiteral(", ") + r.logical;
    }
    // The last row's And/Or joins nothing.
    if (!text.trimmed().isEmpty())
        text.truncate(text.lastIndexOf(QStringLiteral(", ")));
    clause.where = where;
    clause.text = text;
    return clause;
}

}

using namespace reportcondition;

namespace {
// Column numbers of the five-column grid. The equality grid has four columns and keeps caption,
// field and value at the same numbers, so code for these cells serves both; colLogical exists in
// the five-column grid alone.
enum { colCaption, colField, colComparison, colValue, colLogical };
// In an equality grid the column of the comparison holds the table's field.
constexpr int colTableField = colComparison;
}

ConditionFilter::ConditionFilter(Setup setup)
    : m_setup(std::move(setup))
{
    setYearBound(m_setup.yearBound);
}

// Without presetPeriod the date boxes are left as they are, and the period must be typed before
// the view can load.
void ConditionFilter::setDefaults()
{
    if (m_setup.presetPeriod)
        PeriodFilter::setDefaults();
}

// Stacks the optional name list (450 twips), the period boxes, the optional grid caption (285) and
// the grid (2895 and a gap of 60). The returned top is that of the Remove Filter button and not
// below it, so other buttons can stand in the same row.
int ConditionFilter::build(QFrame* frame, int top, int width)
{
    m_frame = frame;
    // An empty box name means there is no name list. m_names then stays null, which is what the
    // other methods test for.
    if (!m_setup.nameList.box.isEmpty()) {
        m_names = FilterNameList(frame, m_setup.nameList.box, m_setup.nameList.label, top, width);
        m_names->setSpaceSensitive(true);
        // Enter moves on from the name list, as from every other filter's.
        m_names->setAutoTab(true);
        top += 450;
    }
    top = PeriodFilter::build(frame, top, width);
    if (!m_setup.gridCaption.isEmpty()) {
        reportui::label(frame, QStringLiteral("lblfgCondition"), m_setup.gridCaption, 180, top, 1200, 255);
        top += 285;
    }

    fgCondition = new FlexGrid(frame);
    fgCondition->setObjectName(QStringLiteral("fgCondition"));
    fgCondition->setCols(equalities() ? 4 : 5);
    fgCondition->setRows(2);
    fgCondition->setFixedRows(1);
    fgCondition->setFixedCols(0);
    const int gridWidth = width - 315;
    fgCondition->setGeometry(px(180), px(top), px(gridWidth), px(2895));

    // The editors are created hidden as children of the frame; the grid's input helper shows them
    // over the cells of the columns that FormatConditionGrid assigns them to.
    auto makeList = [frame](const char* name) {
        auto* p = new Pikro(frame);
        p->setObjectName(QLatin1String(name));
        p->readProperties(ui::PropertyBag());
        p->setDataType(1);
        p->setSpaceSensitive(true);
        p->setListHeight(1785);
        p->hide();
        return p;
    };
    strCriteria = makeList("strCriteria");
    strValue = makeList("strValue");
    auto makeCombo = [frame](const char* name, const QStringList& items) {
        auto* c = new QComboBox(frame);
        c->setObjectName(QLatin1String(name));
        c->addItems(items);
        c->hide();
        return c;
    };
    strComparison = makeCombo("strComparison", comparisons());
    strLogical = makeCombo("strLogical", { QStringLiteral("And"), QStringLiteral("Or") });

    GI = new clsGridInputs(frame);
    // The handler answers through its reference arguments, so it has to run inside the signal's
    // emission; a queued call would set cancel too late. The frame is the context object, so the
    // connection ends with the frame.
    QObject::connect(
        GI, &clsGridInputs::AddText, frame,
        [this](int& row, int& col, QString& text, bool& cancel) { GI_AddText(row, col, text, cancel); },
        Qt::DirectConnection);
    // The list of values depends on the row's field, so it is filled when the editor gets the
    // focus and not once for the grid.
    QObject::connect(strValue, &Pikro::gotFocus, frame, [this] { strValue_GotFocus(); });
    // An empty And/Or cell proposes "And".
    QObject::connect(GI, &clsGridInputs::OnShowInputControl, frame, [this](bool&) {
        if (fgCondition->col() == colLogical && fgCondition->text().isEmpty())
            strLogical->setCurrentIndex(0);
    });
    // Enter on an empty Filter On chooses no field (the list would take its first entry): the
    // key goes no further and the focus moves on, which closes the editor.
    QObject::connect(strCriteria, &Pikro::keyDown, frame, [this](int& keyCode, int&) {
        if (keyCode != vbKeyReturn || fgCondition->col() != colCaption || !strCriteria->text().isEmpty())
            return;
        keyCode = 0;
        m_emptyEnter = true;
    });
    // Second half of the empty Enter: the key press that follows the key down is cancelled too, or
    // the list would still see the Enter. The flag is cleared at the first key press, whichever
    // key it is, so it cannot affect a later one.
    QObject::connect(strCriteria, &Pikro::keyPress, frame, [this, frame](int& keyAscii) {
        if (!m_emptyEnter)
            return;
        m_emptyEnter = false;
        if (keyAscii != 13)
            return;
        keyAscii = 0;
        // Hiding the editor waits for the event loop, because the editor is still handling this
        // key. The focus then goes to the next visible, enabled widget that accepts Tab; the
        // search ends at the grid if it comes round to it.
        QTimer::singleShot(0, frame, [this] {
            GI->HideControls();
            QWidget* next = fgCondition->nextInFocusChain();
            while (next && next != fgCondition
                && !(next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)))
                next = next->nextInFocusChain();
            (next ? next : fgCondition)->setFocus(Qt::TabFocusReason);
        });
    });
    GI->setGrid(fgCondition);
    top += 2895 + 60;

    cmdRemoveFilter = reportui::button(frame, "cmdRemoveFilter", QStringLiteral("Remove Filter"), 1365, 345);
    cmdRemoveFilter->move(px(180), px(top));
    QObject::connect(cmdRemoveFilter, &QPushButton::clicked, frame, [this] { cmdRemoveFilter_Click(); });
    return top;
}

// The grid's columns are its shares of the width it shows at, and the criteria list keeps the
// sizes it is given, so both wait for the view's controls to be enlarged.
void ConditionFilter::controlsEnlarged()
{
    FormatConditionGrid();
    FillCriteriaList();
}

// Serves both as the first set-up and as the reset behind Remove Filter: it clears the grid, then
// sets headings, editors and widths again. Widths are worked out in twips from the pixels the grid
// shows at.
void ConditionFilter::FormatConditionGrid()
{
    GI->Clear_Cstm();
    if (equalities()) {
        fgCondition->setFormatString(
            QStringLiteral("< Filter On |< Field Name Qry|< Field Name Table |< Filter Value"));
        GI->SetUnset_IC(0, colCaption, strCriteria, true);
        GI->SetUnset_IC(0, colValue, strValue, true);
        fgCondition->setCol(colCaption);
        const double width = ui::twips::fromPixels(fgCondition->width());
        // A grid of 8000 twips gives the caption 2000 and the value 6000 - 400 = 5600. The two
        // field columns get width 0: their cells are read and written by code but not shown.
        fgCondition->setColWidth(colCaption, int(std::lround(width * 25 / 100)));
        fgCondition->setColWidth(colField, 0);
        fgCondition->setColWidth(colTableField, 0);
        fgCondition->setColWidth(colValue, int(std::lround(width * 75 / 100 - 400)));
        fgCondition->setColWidthGiven(-1, true);
        return;
    }
    fgCondition->setFormatString(QStringLiteral("< Filter On |< Field Name|< Comparison |<  Filter Value |< And/Or"));
    GI->SetUnset_IC(0, colCaption, strCriteria, true);
    GI->SetUnset_IC(0, colValue, strValue, true);
    GI->SetUnset_IC(0, colLogical, strLogical, true);
    GI->SetUnset_IC(0, colComparison, strComparison, true);
    fgCondition->setCol(colCaption);
    const double width = ui::twips::fromPixels(fgCondition->width());
    // At a grid width of 7755 twips the shares give 2040, 0, 915, 3630 and 660, together 7245. The
    // second column holds the field name and stays hidden.
    const double shares[] = { 0.263056092843327, 0, 0.117988394584139, 0.468085106382979, 0.0851063829787234 };
    // Shares of the grid's width in whole twips, shown as given: a heading wider than its
    // column (Comparison, And/Or) is cut rather than taking room from the values.
    for (int c = 0; c < 5; ++c)
        fgCondition->setColWidth(c, int(std::lround(width * shares[c])));
    fgCondition->setColWidthGiven(-1, true);
}

// Rebuilds the list from nothing, so it can run again when the criteria change. Each entry is a
// tab-separated row of the caption and the field, or in an equality grid the caption, the field in
// square brackets and the table's field; only the caption column has a width.
void ConditionFilter::FillCriteriaList()
{
    strCriteria->setRedraw(false);
    strCriteria->setRows(0);
    strCriteria->setCols(equalities() ? 3 : 2);
    for (const Criterion& c : m_setup.criteria)
        strCriteria->addItem(c.caption + QLatin1Char('\t')
            + (equalities() ? QLatin1Char('[') + c.field + QLatin1Char(']') + QLatin1Char('\t') + c.tableField
                            : c.field));
    // The list keeps the host's column order, not sorted: it is searched row by row.
    strCriteria->setSearchType(Pikro::stNumber);
    strCriteria->setRedraw(true);
    strCriteria->setListWidth(4000);
    strCriteria->setListHeight(2000);
    strCriteria->setColWidth(0, 1700);
    strCriteria->setColWidth(1, 0);
    if (equalities())
        strCriteria->setColWidth(2, 0);
    strCriteria->setColAlignment(0, 1);
}

// The pointer leads into m_setup.criteria, so it holds only until setCriteria replaces that list.
// A field that is not listed gives nullptr, which callers have to expect.
const Criterion* ConditionFilter::criterionOf(const QString& field) const
{
    for (const Criterion& c : m_setup.criteria)
        if (c.field == field)
            return &c;
    return nullptr;
}

// The parameters of the view's own query, without those of the condition. m_setup.nameAfterPeriod
// places the name among the parameters; the flag of the same name in nameList is a separate one
// and orders the caption.
QList<db::QueryParameter> ConditionFilter::hostParameters() const
{
    QList<db::QueryParameter> params = PeriodFilter::parameters();
    if (m_names) {
        const db::QueryParameter name { m_setup.nameList.box, 8, 255, m_names->text() };
        if (m_setup.nameAfterPeriod)
            params << name;
        else
            params.prepend(name);
    }
    return params;
}

// Prepares the value editor for the current row in one of three ways: a list of the values found,
// free typing without a drop-down, or no change when the row has no field or the period or name is
// still missing.
void ConditionFilter::strValue_GotFocus()
{
    const int row = fgCondition->row();
    if (equalities()) {
        // The values the table holds for the row's field, read afresh; a row without its
        // criterion leaves the list as it is.
        const Criterion* c = criterionOf(rows().value(row - fgCondition->fixedRows()).field);
        // value() gives an empty Row for an index out of range, so a grid row without data ends
        // here as well.
        if (!c || c->tableField.isEmpty())
            return;
        ui::MousePointer::Busy busy;
        strValue->setRedraw(false);
        strValue->clear();
        strValue->setRows(0);
        strValue->setCols(1);
        // The list is read from the table under the table's own column name, while the condition
        // uses the query's field name. If the read fails, the list is left empty and the editor
        // stays usable.
        try {
            const QString f = quotedIdentifier(c->tableField);
            auto rst = objADO->MakeRecordSet(QStringLiteral("SELECT DISTINCT %1 FROM %2 ORDER BY %1")
                    .arg(f, quotedIdentifier(m_setup.equalityTable)));
            for (; rst && !rst->eof(); rst->moveNext())
                strValue->addItem(rst->value(0).toString());
        } catch (...) {
            strValue->clear();
        }
        strValue->setRedraw(true);
        strValue->setColAlignment(0, 1);
        strValue->setText(QStringLiteral("~"));
        strValue->setText(fgCondition->textMatrix(row, colValue));
        return;
    }
    const QString field = fgCondition->textMatrix(row, colField);
    if (field.isEmpty())
        return;
    // The limit must go together with the list, otherwise a typed value would be refused for not
    // being an entry.
    auto freeTyping = [this] {
        strValue->clear();
        strValue->setRows(1);
        strValue->setLimitToList(false);
        strValue->setShowList(false);
    };
    // Dates and numbers are typed freely; a field outside the host's list gets no list either.
    const bool listed = std::any_of(
        m_setup.criteria.begin(), m_setup.criteria.end(), [&field](const Criterion& c) { return c.field == field; });
    // With listsForEveryTextField the kind decides, including one set on the criterion. Without it
    // only names starting with "str", in lower case, get a list, so a text field with another
    // prefix is typed freely.
    const bool listable
        = m_setup.listsForEveryTextField ? kindOf(m_setup.criteria, field) == Kind::Text
                                         : field.startsWith(QLatin1String("str"));
    if (!listed || !listable) {
        freeTyping();
        return;
    }
    // The values come from the view's source, which needs the period and the name. The base
    // class's isComplete is called by name because the override also tests the condition rows,
    // which have no bearing on this list.
    if (!PeriodFilter::isComplete() || (m_names && m_names->text().isEmpty()))
        return;
    ui::MousePointer::Busy busy;
    try {
        // Only the host's parameters are used, not the condition's values, so the list offers the
        // values of the whole period and not just those the other rows let through.
        QList<db::QueryParameter> params = hostParameters();
        params << db::QueryParameter {};
        objADO->SetQueryParameters(params);
        const QString f = quotedIdentifier(field);
        auto rst = objADO->MakeRstFromParamQry(
            QStringLiteral("SELECT DISTINCT %1 FROM %2 ORDER BY %1").arg(f, m_setup.source));
        strValue->setRedraw(false);
        strValue->clear();
        strValue->setRows(0);
        strValue->setCols(1);
        int n = 0;
        for (; !rst->eof(); rst->moveNext(), ++n)
            strValue->addItem(rst->value(0).toString());
        strValue->setRedraw(true);
        // Nothing found means free typing. With freeEntryOnEmptyList that is final; otherwise the
        // code below sets the limit again according to the row's comparison.
        if (n == 0) {
            freeTyping();
            if (m_setup.freeEntryOnEmptyList)
                return;
        } else {
            // A free-entry field before this one switched the drop-down off.
            strValue->setShowList(true);
        }
    } catch (...) {
        // No list to offer: the value is typed freely, and OK still checks it.
        strValue->setRedraw(true);
        freeTyping();
        return;
    }
    strValue->setColAlignment(0, 1);
    // Like looks for part of a value, so its text need not be an entry; the other comparisons take
    // listed values only.
    strValue->setLimitToList(fgCondition->textMatrix(row, colComparison).trimmed() != QLatin1String("Like"));
    // Going through "~" makes the second call a change of text even when the editor already held
    // the cell's value.
    strValue->setText(QStringLiteral("~"));
    strValue->setText(fgCondition->textMatrix(row, colValue));
}

// Called as an editor's text is about to enter its cell; setting cancel refuses it. A chosen
// caption also fills the hidden field cells, without which rows() would give the row no field.
void ConditionFilter::GI_AddText(int& row, int& col, QString& text, bool& cancel)
{
    auto refuse = [&](const QString& why) {
        ui::MsgBox::show(why, vbOKOnly | vbCritical, QStringLiteral("Error!"));
        cancel = true;
    };
    if (col == colCaption) {
        // The field behind the caption; the row's value is checked against it at OK.
        QString field;
        for (const Criterion& c : m_setup.criteria)
            if (c.caption == text)
                field = c.field;
        if (field.isEmpty())
            return;
        if (equalities()) {
            fgCondition->setTextMatrix(row, colField, QLatin1Char('[') + field + QLatin1Char(']'));
            // criterionOf cannot return nullptr here, since the field was taken from the same list
            // a few steps above.
            fgCondition->setTextMatrix(row, colTableField, criterionOf(field)->tableField);
            return;
        }
        fgCondition->setTextMatrix(row, colField, field);
        return;
    }
    if (col == colValue) {
        // The comparison counts too, as Like may turn a date or number field into text. Field and
        // comparison can still change after the value is entered, so makeClause checks the value
        // once more.
        const Kind kind = kindOf(
            m_setup.criteria, fgCondition->textMatrix(row, colField), fgCondition->textMatrix(row, colComparison));
        if (const QString why = checkValue(kind, text); !why.isEmpty())
            refuse(why);
    }
}

// Only the name list is filled here; the values for the grid are read when their editor gets the
// focus.
void ConditionFilter::fillLists()
{
    if (m_names)
        FillLookupList(m_names, m_setup.nameList.source, { .dataCol = 0, .clearMissing = false });
}

// Reads the cells at every call. The blank row of a new grid (two rows, one of them the heading)
// comes out as a Row without texts, for which makeClause gives no condition.
QList<Row> ConditionFilter::rows() const
{
    QList<Row> out;
    if (equalities()) {
        // Every row an equality joined by And; a row without both field cells names no field.
        for (int r = fgCondition->fixedRows(); r < fgCondition->rows(); ++r) {
            QString field = fgCondition->textMatrix(r, colField);
            // The equality grid keeps the field as [strItem]; the brackets are taken off so that
            // the name matches Criterion::field.
            if (field.startsWith(QLatin1Char('[')) && field.endsWith(QLatin1Char(']')))
                field = field.mid(1, field.size() - 2);
            if (fgCondition->textMatrix(r, colTableField).isEmpty())
                field.clear();
            out << Row { fgCondition->textMatrix(r, colCaption), field, QStringLiteral(" = "),
                fgCondition->textMatrix(r, colValue), QStringLiteral("And") };
        }
        return out;
    }
    for (int r = fgCondition->fixedRows(); r < fgCondition->rows(); ++r)
        out << Row { fgCondition->textMatrix(r, colCaption), fgCondition->textMatrix(r, colField),
            fgCondition->textMatrix(r, colComparison), fgCondition->textMatrix(r, colValue),
            fgCondition->textMatrix(r, colLogical) };
    return out;
}

// Replaces what the grid holds; an empty list leaves it cleared. Values are not judged here: a
// wrong one shows up when makeClause reads the rows back.
void ConditionFilter::setRows(const QList<Row>& rows)
{
    GI->Clear_Cstm();
    if (!rows.isEmpty())
        fgCondition->setRows(fgCondition->fixedRows() + rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        Row x = rows.at(i);
        // A caller may name the field alone: the caption is the host's own for it.
        if (x.caption.isEmpty())
            for (const Criterion& c : m_setup.criteria)
                if (c.field == x.field)
                    x.caption = c.caption;
        // Grid rows count the heading, so with one fixed row the first entry goes into row 1.
        const int r = fgCondition->fixedRows() + i;
        if (equalities()) {
            // A field that is not among the criteria gets an empty table field, and rows() then
            // reads the row as naming no field.
            const Criterion* c = criterionOf(x.field);
            const QStringList cells { x.caption, QLatin1Char('[') + x.field + QLatin1Char(']'),
                c ? c->tableField : QString(), x.value };
            for (int k = 0; k < cells.size(); ++k)
                fgCondition->setTextMatrix(r, k, cells.at(k));
            continue;
        }
        const QStringList cells { x.caption, x.field, x.comparison, x.value, x.logical };
        for (int c = 0; c < cells.size(); ++c)
            fgCondition->setTextMatrix(r, c, cells.at(c));
    }
}

bool ConditionFilter::escape()
{
    // An editor that is showing takes the Esc for itself, and the focus returns to the grid. With
    // none showing the answer is false and the key is the view's to handle.
    for (QWidget* editor : { static_cast<QWidget*>(strCriteria), static_cast<QWidget*>(strValue),
             static_cast<QWidget*>(strComparison), static_cast<QWidget*>(strLogical) })
        if (editor->isVisible()) {
            GI->HideControls();
            fgCondition->setFocus();
            return true;
        }
    return false;
}

// Empties the condition grid only; the period and the name keep their texts, and the view is not
// reloaded from here.
void ConditionFilter::cmdRemoveFilter_Click() { FormatConditionGrid(); }

Clause ConditionFilter::MakeConditionClause() const { return makeClause(m_setup.criteria, rows()); }

bool ConditionFilter::isComplete() const
{
    // A grid holding a row that fails its check does not load (the OK names the row).
    return PeriodFilter::isComplete() && (!m_names || !m_names->text().isEmpty()) && MakeConditionClause().ok();
}

// The order matters: the open editor is committed first, or the text being typed would be missing
// from the cells; rows are deleted next, so that a reported row number fits the grid as the user
// then sees it. Period and name follow in the order set by periodFirst, and the condition rows
// come last.
bool ConditionFilter::validate(const Refuse& refuse)
{
    if (!GI->CommitOpenControl())
        return false;
    GI->DeleteRows(0, {}, false);
    const bool periodFirst = m_setup.nameList.periodFirst;
    if (periodFirst && !PeriodFilter::validate(refuse))
        return false;
    if (m_names && m_names->text().isEmpty())
        return refuse(m_setup.nameList.missing, periodFirst ? static_cast<QWidget*>(m_start) : m_names);
    if (!periodFirst && !PeriodFilter::validate(refuse))
        return false;
    const Clause clause = MakeConditionClause();
    if (!clause.ok()) {
        // badRow counts from 0: a value of 1 selects grid row 2 below one heading row, and the
        // message says "Condition row 2".
        fgCondition->setRow(fgCondition->fixedRows() + clause.badRow);
        return refuse(QStringLiteral("Condition row %1: %2").arg(clause.badRow + 1).arg(clause.error), fgCondition);
    }
    return true;
}

// Rows already in the grid stay. A complete row whose field is no longer listed is then refused as
// an unknown field. Before build() there is no list to fill, and controlsEnlarged() fills it
// later.
void ConditionFilter::setCriteria(const QList<reportcondition::Criterion>& criteria)
{
    m_setup.criteria = criteria;
    if (strCriteria)
        FillCriteriaList();
}

// The condition's marks come after the query's own parameters, so its values must be appended
// last.
QList<db::QueryParameter> ConditionFilter::parameters() const
{
    return hostParameters() + MakeConditionClause().values;
}

QString ConditionFilter::condition() const { return MakeConditionClause().where; }

// Names each field once, with the caption of the first row that uses it. While a row is incomplete
// or fails its check there is no condition, and the result is empty.
QList<ReportFilter::NamedField> ConditionFilter::conditionFields() const
{
    QList<NamedField> out;
    if (MakeConditionClause().where.isEmpty())
        return out;
    for (const Row& r : rows())
        if (std::none_of(out.begin(), out.end(), [&r](const NamedField& f) { return f.field == r.field; }))
            out << NamedField { r.caption, r.field };
    return out;
}

QStringList ConditionFilter::rowFields() const
{
    QStringList out;
    // A field used in several rows appears once for each of them, unlike in conditionFields().
    for (const Row& r : rows())
        if (!r.field.isEmpty())
            out << r.field;
    return out;
}

QString ConditionFilter::caption() const
{
    const QString name = m_names ? m_setup.nameList.captionSeparator + m_names->text() : QString();
    QString out = m_setup.nameList.nameAfterPeriod ? PeriodFilter::caption() + name : name + PeriodFilter::caption();
    const Clause clause = MakeConditionClause();
    if (equalities()) {
        // Each condition as " <caption>: <value>, ", the last blank dropped.
        if (clause.where.isEmpty())
            return out;
        for (const Row& r : rows())
            out += QLatin1Char(' ') + r.caption + QStringLiteral(": ") + r.value + QStringLiteral(", ");
        out.chop(1);
        return out;
    }
    const QString text = clause.text;
    // The clause text starts with its own blank, so the caption continues as " Where Qty  >  5".
    if (!text.trimmed().isEmpty())
        out += QStringLiteral(" Where") + text;
    return out;
}

QWidget* ConditionFilter::firstBox() const
{
    // Pikro and Nedo are different pointer types, so one branch is cast to their common QWidget
    // base.
    return m_names && !m_setup.nameList.periodFirst ? static_cast<QWidget*>(m_names) : m_start;
}

std::function<std::unique_ptr<ReportFilter>()> ConditionFilter::factory(const Setup& setup)
{
    // The setup is captured by value, so each call makes an independent filter and the caller's
    // Setup need not live on.
    return [setup] { return std::make_unique<ConditionFilter>(setup); };
}

// Positions in twips, given as left, top, width and height. A name list above the period moves
// every control down by 450, the same step that build() uses.
QList<ReportViewConfig::DrawnControl> conditionFrameDrawing(bool hostList)
{
    const int down = hostList ? 450 : 0;
    return { { QStringLiteral("lbldatStartDate"), { 390, 765 + down, 720, 195 } },
        { QStringLiteral("datStartDate"), { 1230, 705 + down, 1350, 285 } },
        { QStringLiteral("lbldatEndDate"), { 2910, 765 + down, 675, 195 } },
        { QStringLiteral("datEndDate"), { 3750, 705 + down, 1350, 285 } },
        { QStringLiteral("fgCondition"), { 180, 1260 + down, 7755, 2895 } },
        { QStringLiteral("cmdRemoveFilter"), { 180, 4365 + down, 1440, 345 } },
        { QStringLiteral("cmdOK"), { 5910, 4365 + down, 960, 345 } },
        { QStringLiteral("cmdCancel"), { 6885, 4365 + down, 870, 345 } } };
}

// The frame's width of 8070 less the 315 that build() takes off gives the grid's 7755. With a name
// list the height is 4860 + 450 = 5310.
QSize conditionFrameSize(bool hostList) { return { 8070, 4860 + (hostList ? 450 : 0) }; }

// Size and drawing are those of a frame without a name list, the default of both functions.
ReportViewConfig conditionView(const QString& formName, const QString& title, ReportViewConfig::FilterFactory filter)
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(formName, title);
    c.setUserFilter(std::move(filter));
    c.filterSize = conditionFrameSize();
    c.filterDrawing = conditionFrameDrawing();
    return c;
}

ReportViewConfig conditionRegister(
    const QString& formName, const QString& title, ReportViewConfig::FilterFactory filter)
{
    ReportViewConfig c = conditionView(formName, title, std::move(filter));
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    // The columns button becomes the fourth one; inserting at index 3 requires that the base
    // configuration already has at least three buttons.
    c.buttons.insert(3, ReportViewConfig::columnsButton());
    return c;
}

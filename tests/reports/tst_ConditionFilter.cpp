// The condition grid of a report view's filter frame: the clause it builds reads exactly the
// rows meant, whatever the values hold, and a host view loads, titles and refuses by it.

#include "ReportsFixture.h"

#include "controls/pikro/Pikro.h"
#include "core/ReportFilterCondition.h"
#include "platform/db/QueryCatalog.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"

#include <QComboBox>
#include <QTest>

using reportcondition::Row;

namespace {

// The BETWEEN takes both end dates, so a period ending on 05-04-2024 includes row 5. numID comes
// first because the tests read the ids from grid column 0, and it appears again as atoID to give
// the conditions an ID field under another name.
const char* kConditionRows = R"(-- params: datStartDate, datEndDate
SELECT numID, datDate, numQty, strName, numID AS atoID FROM CondRows
WHERE datDate BETWEEN :datStartDate AND :datEndDate
ORDER BY numID)";

// Pairs of caption and field. makeClause accepts only these fields, and the captions are what the
// clause's text and the window title show.
const QList<reportcondition::Criterion> kCriteria
    = { { QStringLiteral("Date"), QStringLiteral("datDate") }, { QStringLiteral("Qty"), QStringLiteral("numQty") },
          { QStringLiteral("Name"), QStringLiteral("strName") }, { QStringLiteral("ID"), QStringLiteral("atoID") } };

// Handed to the form factory in init. The five headings and five width factors follow the order of
// the query's five columns, so a column added to the query needs a change in both.
ReportViewConfig conditionHost()
{
    ReportViewConfig c
        = ReportViewConfig::secondGeneration(QStringLiteral("frmViewConditionHost"), QStringLiteral("Conditions"));
    c.query = QStringLiteral("ConditionRows");
    c.formatString = QStringLiteral("<ID |<Date |>Qty |<Name |<Auto");
    c.widthFactors = { 0.1, 0.2, 0.1, 0.4, 0.1 };
    // The filter's source is the same query the host loads from, which is why the value list of a
    // text field keeps to the host's period.
    c.filter = ConditionFilter::factory({ .criteria = kCriteria, .source = QStringLiteral("ConditionRows") });
    c.buttons = ReportViewConfig::secondGenerationButtons(true);
    // The tests count on the filter frame being open as soon as the host is, and none of them
    // opens it first.
    c.filterShownAtLoad = true;
    c.filterSize = { 8070, 4860 };
    return c;
}

// "caption|field|comparison|value|logical" per row; captions come from the criteria.
QList<Row> parseRows(const QStringList& lines)
{
    // Each line splits into field, comparison, value and logical: "numQty| > |20|And" becomes
    // caption Qty, field numQty, comparison " > " with its spaces, value 20, And. All four parts
    // must be there, and a value cannot hold a "|" itself.
    QList<Row> rows;
    for (const QString& line : lines) {
        const QStringList p = line.split(QLatin1Char('|'));
        QString caption;
        for (const auto& c : kCriteria)
            if (c.field == p.at(0))
                caption = c.caption;
        // A field that is not among the criteria serves as its own caption, so the row still
        // reaches makeClause and is refused there, not here.
        rows << Row { caption.isEmpty() ? p.at(0) : caption, p.at(0), p.at(1), p.at(2), p.at(3) };
    }
    return rows;
}

}

// The tests work at two levels: makeClause with its SQL run directly on the seeded rows, then a
// real host view driven through its filter frame. All share one company, so a test that alters a
// table must put it back before it can fail.
class tst_ConditionFilter : public QObject {
    Q_OBJECT
    ReportsFixture fx;

    void seed()
    {
        fx.company->execute(QStringLiteral("CREATE TABLE CondRows (numID INTEGER PRIMARY KEY, datDate DATE, "
                                           "numQty REAL, strName TEXT)"));
        // Canary's single row shows whether text from a condition ever ran as a statement: a
        // DELETE or DROP that got through would change the count checked after each clause.
        fx.company->execute(QStringLiteral("CREATE TABLE Canary (x INTEGER)"));
        fx.company->execute(QStringLiteral("INSERT INTO Canary VALUES (1)"));
        // Each name holds something a clause could misread: a quote, a percent sign, an
        // underscore, a bracket, Devanagari letters, a semicolon with dashes. The quantities all
        // differ and include 0, so each comparison picks its own set of ids.
        const QList<QVariantList> rows = {
            { 1, "2024-04-01", 100, "Ram's Kiln" },
            { 2, "2024-04-02", 12.5, "50% Off" },
            { 3, "2024-04-03", 7, "a_b" },
            { 4, "2024-04-04", 300, "[North]" },
            { 5, "2024-04-05", 0, QString::fromUtf8("गुड़ ईंट") },
            { 6, "2024-04-06", 20, "Plain; -- x" },
        };
        for (const QVariantList& r : rows)
            fx.company->execute(QStringLiteral("INSERT INTO CondRows VALUES (?, ?, ?, ?)"), r);
    }

    // The ids the clause reads, through the program's own parameter binding.
    QString idsRead(const reportcondition::Clause& clause)
    {
        // The clause's values go first, in the order of its question marks. The empty parameter
        // after them means the list has one entry even when there are no conditions.
        QList<db::QueryParameter> params = clause.values;
        params << db::QueryParameter {};
        objADO->SetQueryParameters(params);
        // The inner SELECT makes atoID a column the outer WHERE can name like any other. No period
        // applies here, so all six rows are candidates.
        QString sql = QStringLiteral("SELECT numID FROM (SELECT numID, datDate, numQty, strName, numID AS atoID "
                                     "FROM CondRows)");
        if (!clause.where.isEmpty())
            sql += QStringLiteral(" WHERE ") + clause.where;
        sql += QStringLiteral(" ORDER BY numID");
        auto rst = objADO->MakeRstFromParamQry(sql);
        QStringList ids;
        for (; !rst->eof(); rst->moveNext())
            ids << rst->value(0).toString();
        // Ids come back in order as "1,4"; a clause that matches nothing gives an empty string,
        // which some data rows expect.
        return ids.join(QLatin1Char(','));
    }

    // init must have registered the form under this name. The view is shown and activated before
    // it is returned, so a test can set the period and open editors at once.
    ReportView* openHost()
    {
        auto* v = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmViewConditionHost")));
        v->resize(1100, 700);
        v->show();
        v->Form_Activate();
        return v;
    }

private slots:
    // Runs once, before any host is opened, because the host's configuration refers to the query
    // only by name.
    void initTestCase() { db::QueryCatalog::addQuery(QStringLiteral("ConditionRows"), QLatin1String(kConditionRows)); }
    void init()
    {
        // Nothing here writes: one company serves every test.
        if (!fx.company) {
            // init runs before every test and every data row, so without the guard the second run
            // would try to create CondRows again.
            fx.start();
            seed();
        }
        ui::FormRegistry::registerForm(QStringLiteral("frmViewConditionHost"), ReportView::factory(&conditionHost));
    }
    // Only the forms go after each test; the company stays for the next one and is finished in
    // cleanupTestCase.
    void cleanup() { testsupport::unloadForms(); }
    void cleanupTestCase() { fx.finish(); }

    void clauseReadsTheRowsMeant_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("expected"); // ids read, or "row N: message"
        const QString all = QStringLiteral("1,2,3,4,5,6");
        QTest::newRow("date =") << QStringList { "datDate| = |03-04-2024|And" } << "3";
        QTest::newRow("date > day first") << QStringList { "datDate| > |04/04/2024|And" } << "5,6";
        // Day first, without leading zeros: 2-4-2024 is 2 April and reads rows 1 and 2. Taken
        // month first it would be 4 February and read none. The Or of a lone row has nothing to
        // join.
        QTest::newRow("date <=") << QStringList { "datDate| <= |2-4-2024|Or" } << "1,2";
        QTest::newRow("date <>") << QStringList { "datDate| <> |01-04-2024|And" } << "2,3,4,5,6";
        QTest::newRow("date Like reads as =") << QStringList { "datDate| Like |05-04-2024|And" } << "5";
        QTest::newRow("date no date") << QStringList { "datDate| = |31-02-2024|And" } << "row 1: Invalid Date.";
        // The whole value must be a date; a valid date at its start is not enough.
        QTest::newRow("date holding SQL")
            << QStringList { "datDate| = |01-04-2024# OR 1=1 --|And" } << "row 1: Invalid Date.";
        // Row 6 holds exactly 20, so it stays out here and comes in under >= below.
        QTest::newRow("number >") << QStringList { "numQty| > |20|And" } << "1,4";
        // Compared as a number, 12.50 equals the stored 12.5; compared as text it would not.
        QTest::newRow("number = 12.50") << QStringList { "numQty| = |12.50|And" } << "2";
        QTest::newRow("number <") << QStringList { "numQty| < |7|And" } << "5";
        QTest::newRow("number >=") << QStringList { "numQty| >= |20|And" } << "1,4,6";
        QTest::newRow("number not a number") << QStringList { "numQty| = |1 OR 1=1|And" } << "row 1: Invalid Number.";
        QTest::newRow("auto-number <>") << QStringList { "atoID| <> |3|And" } << "1,2,4,5,6";
        QTest::newRow("text =") << QStringList { "strName| = |Ram's Kiln|And" } << "1";
        // The value is compared as one piece of text, and no name equals it. Were it read as SQL,
        // its Or would let all six rows through.
        QTest::newRow("text = quote injection") << QStringList { "strName| = |x' OR '1'='1|And" } << "";
        // Names compare by character code: "[", "a" and the Devanagari letters come after Z, while
        // "5", "P" and "R" come before it.
        QTest::newRow("text > ") << QStringList { "strName| > |Z|And" } << "3,4,5";
        QTest::newRow("like quote") << QStringList { "strName| Like |'|And" } << "1";
        // As a wildcard, % would match all six names, and so would _ in the next case; as plain
        // characters each finds one.
        QTest::newRow("like percent literal") << QStringList { "strName| Like |%|And" } << "2";
        QTest::newRow("like underscore literal") << QStringList { "strName| Like |_|And" } << "3";
        QTest::newRow("like bracket literal") << QStringList { "strName| Like |[N|And" } << "4";
        QTest::newRow("like semicolon") << QStringList { "strName| Like |;|And" } << "6";
        QTest::newRow("like comment dashes") << QStringList { "strName| Like |--|And" } << "6";
        QTest::newRow("like unicode") << QStringList { QString::fromUtf8("strName| Like |ईंट|And") } << "5";
        QTest::newRow("like 300 characters") << QStringList { "strName| Like |" + QString(300, 'a') + "|And" } << "";
        QTest::newRow("like case") << QStringList { "strName| Like |north|And" } << "4";
        QTest::newRow("last row's Or joins nothing") << QStringList { "numQty| > |100|Or" } << "4";
        // Rows 1, 3 and 6 have an "a" and a quantity over 5, and the Or adds row 5. Grouped as A
        // And (B Or C), row 5 would drop out, since its name has no "a".
        QTest::newRow("A And B Or C: And first")
            << QStringList { "strName| Like |a|And", "numQty| > |5|Or", "atoID| = |5|And" } << "1,3,5,6";
        // Quantity over 50 and an "n" in the name give rows 1 and 4, and the Or adds row 2. Worked
        // strictly left to right, row 2 would be lost, as "50% Off" has no "n".
        QTest::newRow("A Or B And C: And first")
            << QStringList { "atoID| = |2|Or", "numQty| > |50|And", "strName| Like |n|Or" } << "1,2,4";
        // One row without a value cancels the whole clause, not just itself: the first row alone
        // would read only row 4, yet all six are expected.
        QTest::newRow("incomplete row: no condition")
            << QStringList { "numQty| > |100|And", "strName| = ||And" } << all;
        QTest::newRow("no rows") << QStringList {} << all;
        // The first row is valid, so the message must name the second: rows are numbered from 1
        // for the user.
        QTest::newRow("field outside the list")
            << QStringList { "numQty| > |1|And", "strName\" OR 1=1 --| = |x|And" } << "row 2: Unknown field.";
        QTest::newRow("comparison outside the list")
            << QStringList { "numQty| ; DELETE FROM Canary; |1|And" } << "row 1: Invalid Comparison.";
        QTest::newRow("logical outside the list")
            << QStringList { "numQty| > |1|; DROP TABLE Canary", "numQty| > |1|And" } << "row 1: Invalid And/Or.";
    }
    void clauseReadsTheRowsMeant()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, expected);
        const reportcondition::Clause clause = reportcondition::makeClause(kCriteria, parseRows(rows));
        if (!clause.ok()) {
            // A refused clause carries neither SQL nor values, so a caller cannot run half of it
            // by mistake. badRow counts from 0, hence the + 1 below.
            QVERIFY(clause.where.isEmpty() && clause.values.isEmpty());
            QCOMPARE(QStringLiteral("row %1: %2").arg(clause.badRow + 1).arg(clause.error), expected);
        } else {
            // One question mark for each value shows that the values are bound and not written
            // into the SQL text.
            QCOMPARE(clause.values.size(), int(clause.where.count(QLatin1Char('?'))));
            QCOMPARE(idsRead(clause), expected);
        }
        QCOMPARE(fx.company->scalar(QStringLiteral("SELECT COUNT(*) FROM Canary")).toInt(), 1);
        QCOMPARE(fx.company->scalar(QStringLiteral("SELECT COUNT(*) FROM CondRows")).toInt(), 6);
    }

    void conditionTextReadsAsTyped()
    {
        // The text uses captions and keeps 12.50 as typed. Each row's And or Or appears before the
        // next row, so the last row's is left out. The double spaces come from the comparisons,
        // which carry their own.
        const auto clause = reportcondition::makeClause(
            kCriteria, parseRows({ "strName| Like |a|And", "numQty| > |12.50|Or", "datDate| = |05-04-2024|And" }));
        QCOMPARE(clause.text, QStringLiteral(" Name  Like  a, And Qty  >  12.50, Or Date  =  05-04-2024"));
    }

    void hostLoadsByTheConditionsAndTitlesThem()
    {
        ReportView* v = openHost();
        auto* f = dynamic_cast<ConditionFilter*>(v->filter());
        QVERIFY(f && f->fgCondition && f->cmdRemoveFilter);
        QVERIFY(!v->strNameList); // the grid's editors are no name list
        // The period ends on 5 April, so row 6 stays out although its name and quantity meet the
        // conditions: period and conditions apply together.
        v->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("05-04-2024"));
        f->setRows(parseRows({ "strName| Like |a|And", "numQty| > |5|Or", "atoID| = |5|And" }));
        v->cmdOK_Click();
        QStringList ids;
        // Grid row 0 is the heading, so data starts at 1 and the row counts below are written as 1
        // + n.
        for (int r = 1; r < v->fGrid->rows(); ++r)
            ids << v->fGrid->textMatrix(r, 0);
        QCOMPARE(ids, QStringList({ "1", "3", "5" }));
        QCOMPARE(v->windowTitle(),
            QStringLiteral("Conditions From 01-04-2024 To 05-04-2024 Where Name  Like  a, And Qty  >  5, Or ID  =  5"));

        // Remove Filter, then OK: the whole period again, no Where.
        QTest::mouseClick(f->cmdRemoveFilter, Qt::LeftButton);
        // The heading and one row to type in remain.
        QCOMPARE(f->fgCondition->rows(), 2);
        v->cmdOK_Click();
        QCOMPARE(v->fGrid->rows(), 1 + 5);
        QCOMPARE(v->windowTitle(), QStringLiteral("Conditions From 01-04-2024 To 05-04-2024"));
    }

    void rowThatFailsItsCheckStopsTheLoad()
    {
        ReportView* v = openHost();
        auto* f = dynamic_cast<ConditionFilter*>(v->filter());
        v->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("06-04-2024"));
        // A first load without conditions gives a known state. Quantity over 5 would read five
        // rows, so a grid still holding six shows that the refused load did not run even with its
        // valid row.
        v->cmdOK_Click();
        QCOMPARE(v->fGrid->rows(), 1 + 6);
        // A caller hands over a row whose value its field refuses.
        f->setRows(parseRows({ "numQty| > |5|And", "datDate| = |not a date|And" }));
        // The script must exist before the click so that it can record the message the click
        // brings up.
        ui::TestScript script;
        v->cmdOK_Click();
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Condition row 2: Invalid Date.") });
        QCOMPARE(v->fGrid->rows(), 1 + 6); // not loaded with the conditions
        QCOMPARE(v->windowTitle(), QStringLiteral("Conditions From 01-04-2024 To 06-04-2024"));
    }

    // A text field's value list holds its values in the period, read through the host's query;
    // Like lets any text through, other comparisons only listed values.
    void valueListOfThePeriod_data()
    {
        QTest::addColumn<QString>("comparison");
        QTest::addColumn<bool>("limited");
        QTest::newRow("=") << " = " << true;
        QTest::newRow("Like") << " Like " << false;
    }
    void valueListOfThePeriod()
    {
        QFETCH(QString, comparison);
        QFETCH(bool, limited);
        ReportView* v = openHost();
        auto* f = dynamic_cast<ConditionFilter*>(v->filter());
        // Only rows 1 to 3 fall in this period, so the names of rows 4 to 6 must not be listed.
        v->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("03-04-2024"));
        f->setRows({ { {}, QStringLiteral("strName"), comparison, {}, {} } });
        // Column 3 of the condition grid is the value; 0 is the caption, 1 the field, 2 the
        // comparison and 4 the And/Or.
        testsupport::startGrid(f->fgCondition, 1, 3);
        QVERIFY(f->strValue->isVisible());
        QStringList listed;
        for (int r = 0; r < f->strValue->rows(); ++r)
            listed << f->strValue->textMatrix(r, 0);
        // Sorted by name, not by id: "5" comes before "R", and "R" before "a".
        QCOMPARE(listed, QStringList({ "50% Off", "Ram's Kiln", "a_b" }));
        QCOMPARE(f->strValue->limitToList(), limited);
        // A number field is typed freely.
        QTest::keyClick(testsupport::boxOf(f->strValue), Qt::Key_Escape);
        f->setRows({ { {}, QStringLiteral("numQty"), comparison, {}, {} } });
        testsupport::startGrid(f->fgCondition, 1, 3);
        QVERIFY(!f->strValue->limitToList());
    }

    // A value list that cannot be read leaves the value box free to type in, without a word.
    void valueListThatCannotBeReadLeavesTypingFree()
    {
        ReportView* v = openHost();
        auto* f = dynamic_cast<ConditionFilter*>(v->filter());
        v->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("03-04-2024"));
        f->setRows({ { {}, QStringLiteral("strName"), QStringLiteral(" = "), {}, {} } });
        // The table goes away after the rows are set but before the editor opens, as the list is
        // read when the value cell is entered.
        fx.company->execute(QStringLiteral("ALTER TABLE CondRows RENAME TO CondRowsAway"));
        ui::TestScript script;
        testsupport::startGrid(f->fgCondition, 1, 3);
        // Renamed back before any check, because a failed check leaves the function at once and
        // the tests that follow would find no CondRows.
        fx.company->execute(QStringLiteral("ALTER TABLE CondRowsAway RENAME TO CondRows"));
        QCOMPARE(script.shownTexts(), QStringList());
        QVERIFY(f->strValue->isVisible());
        QVERIFY(!f->strValue->limitToList());
        QVERIFY(!f->strValue->showList());
    }

    // Esc in an open editor closes the editor alone; the filter frame stays.
    void escapeClosesTheEditorFirst()
    {
        ReportView* v = openHost();
        auto* f = dynamic_cast<ConditionFilter*>(v->filter());
        QVERIFY(v->frameFilter->isVisible());
        testsupport::startGrid(f->fgCondition, 1, 2);
        QVERIFY(f->strComparison->isVisible());
        QTest::keyClick(f->strComparison, Qt::Key_Escape);
        QVERIFY(!f->strComparison->isVisible());
        QVERIFY(v->frameFilter->isVisible());
        // The comparison editor took Esc without the frame closing; the And/Or and criteria
        // editors must do the same, so each is opened in turn.
        testsupport::startGrid(f->fgCondition, 1, 4);
        QCOMPARE(f->strLogical->currentText(), QStringLiteral("And")); // proposed in an empty cell
        QTest::keyClick(f->strLogical, Qt::Key_Escape);
        QVERIFY(v->frameFilter->isVisible());
        testsupport::startGrid(f->fgCondition, 1, 0);
        QVERIFY(f->strCriteria->isVisible());
        // The criteria editor is a control around an inner box, so the key goes to that box.
        QTest::keyClick(testsupport::boxOf(f->strCriteria), Qt::Key_Escape);
        QVERIFY(!f->strCriteria->isVisible());
        QVERIFY(v->frameFilter->isVisible());
    }

    // A row's field changed under its value takes the new field without a word; OK then refuses
    // the value that does not suit it.
    void fieldChangedUnderItsValueIsCheckedAtOK()
    {
        ReportView* v = openHost();
        auto* f = dynamic_cast<ConditionFilter*>(v->filter());
        v->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("06-04-2024"));
        f->setRows(parseRows({ "strName| = |abc|And" }));
        QVERIFY(v->frameFilter->isVisible());
        testsupport::startGrid(f->fgCondition, 1, 0);
        QVERIFY(f->strCriteria->isVisible());
        ui::TestScript script;
        // Choosing a caption also rewrites the hidden half of the pair: column 1 turns from
        // strName to datDate, while the value "abc" stays as it was.
        testsupport::typeInto(f->strCriteria, QStringLiteral("Date"));
        QCOMPARE(script.shownTexts(), QStringList());
        QCOMPARE(f->fgCondition->textMatrix(1, 0), QStringLiteral("Date"));
        QCOMPARE(f->fgCondition->textMatrix(1, 1), QStringLiteral("datDate"));
        QCOMPARE(f->fgCondition->textMatrix(1, 3), QStringLiteral("abc"));
        // The real button is clicked, so the refusal is tested along the user's path, and the
        // frame must stay open for the value to be corrected.
        QTest::mouseClick(v->cmdOK, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Condition row 1: Invalid Date.") });
        QVERIFY(v->frameFilter->isVisible());
    }
};

// The moc include stays after the class because a Q_OBJECT class declared in a .cpp file needs its
// generated code compiled in the same place.
TEJORA_TEST(tst_ConditionFilter)
#include "tst_ConditionFilter.moc"

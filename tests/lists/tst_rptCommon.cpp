// The common printed report: layout of a grid's visible columns in both orientations, the
// 30-slot limit, nothing left over from an earlier layout, the recordset copied from the grid,
// and the failure path of a print without a printer.

#include "core/rptCommon.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>

namespace {

// A grid with the given column widths, captions "Col <n>" and `rows` data rows.
std::unique_ptr<FlexGrid> makeGrid(const QList<int>& widths, int rows = 3)
{
    // Row 0 is the fixed heading row, so the grid gets rows + 1 rows and data starts at row 1.
    // With no fixed columns, column 0 is an ordinary data column. The cell text names its own
    // place, for example R3C2 for row 3, column 2, so a test can tell which cell a value came
    // from.
    auto grid = std::make_unique<FlexGrid>();
    grid->setCols(widths.size());
    grid->setRows(rows + 1);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    for (int c = 0; c < widths.size(); ++c) {
        grid->setColWidth(c, widths[c]);
        grid->setTextMatrix(0, c, QStringLiteral("Col %1").arg(c));
        for (int r = 1; r <= rows; ++r)
            grid->setTextMatrix(r, c, QStringLiteral("R%1C%2").arg(r).arg(c));
    }
    return grid;
}

// The padding is deliberate test input: workedExample expects "Shree Ram Bricks" and "Main Road,
// Kaithal", so each part must be trimmed before the last two are joined with a comma.
const CompanyHeading company { QStringLiteral("  Shree Ram Bricks  "), QStringLiteral(" Main Road "),
    QStringLiteral(" Kaithal ") };

// Needs a report that is already bound, laid out and refreshed. QVERIFY returns from this helper
// only, so after a failure here the calling test is marked failed but still runs its remaining
// lines.
void keepPages(rptCommon& rpt, const QString& name)
{
    const QString base = QDir(testsupport::outputDir()).filePath(name);
    QVERIFY(rpt.exportPdf(base + QStringLiteral(".pdf")));
    QVERIFY(QFileInfo(base + QStringLiteral(".pdf")).size() > 0);
    QVERIFY(rpt.pageImage(1).save(base + QStringLiteral(".png")));
}

}

// Tests that need a report either build their own rptCommon, which starts in the design state, or
// print through PrintGridToCommonReport, which works on the object behind shared(). The second
// kind call releaseShared() at the end, so that no layout passes from one test to the next.
class tst_rptCommon : public QObject {
    Q_OBJECT

private slots:
    void designStartsHidden()
    {
        rptCommon rpt;
        // Covers the full range of slots, because a layout shows only the slots it fills and
        // relies on the others being hidden.
        for (int k = 0; k < rptCommon::Slots; ++k) {
            QVERIFY(!rpt.label(QStringLiteral("lblPH_%1").arg(k))->isVisible());
            QVERIFY(!rpt.textBox(QStringLiteral("txtDet_%1").arg(k))->isVisible());
        }
        QVERIFY(rpt.line(QStringLiteral("VLine_PH0"))->isVisible());
        QVERIFY(!rpt.line(QStringLiteral("VLine_PH30"))->isVisible());
        QCOMPARE(rpt.label(QStringLiteral("lblCurPage"))->caption(), QStringLiteral("%p"));
        QCOMPARE(rpt.label(QStringLiteral("lblTotalPages"))->caption(), QStringLiteral("%P"));
        // The same 10400 that the portrait rows below pass as layout width.
        QCOMPARE(rpt.line(QStringLiteral("Line1"))->width(), 10400);
    }

    void workedExample_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("layoutWidth");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<int>>("lefts");
        QTest::addColumn<QList<int>>("rules");
        QTest::addColumn<int>("placed");
        QTest::addColumn<int>("headingLeft");
        // The visible widths add up to 6000. Column 0 gets 1500 / 6000 * 10400 = 2600, less 80 of
        // spacing, which is 2520. The first left is 20 and each next one adds the full share: 20 +
        // 2600 = 2620, then 2620 + 5200 = 7820. A rule stands 60 before its column, as in 2620 -
        // 60 = 2560, except the first, which stands at 0.
        QTest::newRow("portrait") << 1 << 10400 << QList<int> { 2520, 5120, 2520 } << QList<int> { 20, 2620, 7820 }
                                  << QList<int> { 0, 2560, 7760 } << 10400 << 2;
        // Here the shares do not come out even: 1500 / 6000 * 15090 = 3772.5 is cut to 3772,
        // giving a width of 3692. The placed width is therefore 3772 + 7545 + 3772 = 15089, one
        // less than the layout width. The heading moves right by 2344 against portrait, half of
        // the additional 4689 rounded down, so it stays centred over the columns.
        QTest::newRow("landscape") << 2 << 15090 << QList<int> { 3692, 7465, 3692 } << QList<int> { 20, 3792, 11337 }
                                   << QList<int> { 0, 3732, 11277 } << 15089 << 2346;
    }

    void workedExample()
    {
        QFETCH(int, orientation);
        QFETCH(int, layoutWidth);
        QFETCH(QList<int>, widths);
        QFETCH(QList<int>, lefts);
        QFETCH(QList<int>, rules);
        QFETCH(int, placed);
        QFETCH(int, headingLeft);

        auto grid = makeGrid({ 1500, 3000, 1500 });
        // One column differs from the default alignment, so the check in the loop shows that
        // alignment is taken per column and not once for the whole grid.
        grid->setColAlignment(1, FlexGrid::AlignRightCenter);
        rptCommon rpt;
        rpt.setOrientation(orientation);
        // The recordset is bound before the layout, and refresh() comes after both; the page count
        // and the kept pages are read only after that.
        rpt.bind(rptCommon::MakeGridRecordset(*grid), QStringLiteral("List Of Cities"));
        rpt.LayOutCommonReport(*grid, QStringLiteral("List Of Cities"), layoutWidth, company);

        for (int k = 0; k < 3; ++k) {
            const ReportLabel* caption = rpt.label(QStringLiteral("lblPH_%1").arg(k));
            const ReportTextBox* field = rpt.textBox(QStringLiteral("txtDet_%1").arg(k));
            QCOMPARE(caption->width(), widths[k]);
            QCOMPARE(caption->left(), lefts[k]);
            QCOMPARE(caption->caption(), QStringLiteral("Col %1").arg(k));
            QVERIFY(caption->isVisible());
            QCOMPARE(field->left(), lefts[k]);
            QCOMPARE(field->width(), widths[k]);
            // Field numbers count visible columns from 0, so they match the slot number and not
            // necessarily the grid column.
            QCOMPARE(field->dataField(), QStringLiteral("Field%1").arg(k));
            QCOMPARE(field->alignment(), k == 1 ? int(ReportControl::AlignRight) : int(ReportControl::AlignLeft));
            QCOMPARE(rpt.line(QStringLiteral("VLine_PH%1").arg(k))->left(), rules[k]);
            QCOMPARE(rpt.line(QStringLiteral("VLine_Det%1").arg(k))->left(), rules[k]);
        }
        // The horizontal rules end where the last column ends, so their width is the sum of the
        // cut shares and not the layout width: 15089 in landscape, not 15090.
        for (const char* name : { "HLine0", "HLine1", "HLine2" })
            QCOMPARE(rpt.line(QLatin1String(name))->width(), placed);
        // The closing rules stand at S as rule 4 (rule 3 is left unplaced).
        QVERIFY(!rpt.line(QStringLiteral("VLine_PH3"))->isVisible());
        QVERIFY(rpt.line(QStringLiteral("VLine_PH4"))->isVisible());
        QCOMPARE(rpt.line(QStringLiteral("VLine_PH4"))->left(), placed);
        QCOMPARE(rpt.line(QStringLiteral("VLine_Det4"))->left(), placed);
        for (const char* name : { "lblCompanyName", "lblAddress", "lblReportTitle" })
            QCOMPARE(rpt.label(QLatin1String(name))->left(), headingLeft);
        QCOMPARE(rpt.label(QStringLiteral("lblCompanyName"))->caption(), QStringLiteral("Shree Ram Bricks"));
        QCOMPARE(rpt.label(QStringLiteral("lblAddress"))->caption(), QStringLiteral("Main Road, Kaithal"));
        QCOMPARE(rpt.label(QStringLiteral("lblReportTitle"))->caption(), QStringLiteral("List Of Cities"));
        QVERIFY(!rpt.label(QStringLiteral("lblPH_3"))->isVisible());
        // An unused slot still names a field that the bound recordset has, although its text box
        // is not shown.
        QCOMPARE(rpt.textBox(QStringLiteral("txtDet_3"))->dataField(), QStringLiteral("Field0"));

        rpt.refresh();
        QCOMPARE(rpt.pageCount(), 1);
        // The data tag goes into the file name, so the landscape run does not overwrite the
        // portrait pages.
        keepPages(rpt, QStringLiteral("rptCommon-worked-") + QLatin1String(QTest::currentDataTag()));
    }

    void thirtyOneColumns_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("layoutWidth");
        QTest::newRow("portrait") << 1 << 10400;
        QTest::newRow("landscape") << 2 << 15090;
    }

    // 31 visible columns: the first 30 are placed, sized as shares of all 31, with no closing rule.
    void thirtyOneColumns()
    {
        QFETCH(int, orientation);
        QFETCH(int, layoutWidth);
        QList<int> widths(31, 1000);
        // The grid now has 32 columns, the hidden one at index 5. Its 30 must also stay out of the
        // total, which remains 31000.
        widths.insert(5, 30); // hidden: takes no slot and no field number
        auto grid = makeGrid(widths, 60);
        rptCommon rpt;
        rpt.setOrientation(orientation);
        auto source = rptCommon::MakeGridRecordset(*grid);
        // Both counts have to be read before the recordset is moved into bind(), because source is
        // empty afterwards.
        QCOMPARE(source->fieldCount(), 31);
        QCOMPARE(source->recordCount(), 60);
        rpt.bind(std::move(source), QStringLiteral("Wide List"));
        rpt.LayOutCommonReport(*grid, QStringLiteral("Wide List"), layoutWidth, company);

        // In portrait 1000 / 31000 * 10400 = 335.48 is cut to 335, less 80 is 255. In landscape
        // 486.77 is cut to 486, which leaves 406.
        const int width = static_cast<int>(std::floor(1000.0 / 31000 * layoutWidth)) - 80;
        for (int k = 0; k < 30; ++k) {
            QVERIFY(rpt.label(QStringLiteral("lblPH_%1").arg(k))->isVisible());
            QCOMPARE(rpt.label(QStringLiteral("lblPH_%1").arg(k))->width(), width);
        }
        // Slot 5 shows grid column 6, the one after the hidden column.
        QCOMPARE(rpt.label(QStringLiteral("lblPH_5"))->caption(), QStringLiteral("Col 6"));
        QVERIFY(!rpt.line(QStringLiteral("VLine_PH30"))->isVisible());
        QVERIFY(!rpt.line(QStringLiteral("VLine_Det30"))->isVisible());
        // Thirty shares are placed, 30 * 335 = 10050 in portrait. The share of column 31 stays
        // empty at the right, since the widths are not spread again over the 30 placed columns.
        QCOMPARE(rpt.line(QStringLiteral("HLine0"))->width(), 30 * (width + 80));

        rpt.refresh();
        QVERIFY(rpt.pageCount() >= 1);
        keepPages(rpt, QStringLiteral("rptCommon-31-columns-") + QLatin1String(QTest::currentDataTag()));
    }

    // A 10-column print followed by a 5-column one on the shared report shows nothing of the first.
    void nothingLeftFromEarlierLayout()
    {
        ui::TestScript script;
        auto wide = makeGrid(QList<int>(10, 900));
        // Right alignment is set on the first grid only, so a text box that kept it would show up
        // in the alignment check after the second print.
        for (int c = 0; c < 10; ++c)
            wide->setColAlignment(c, FlexGrid::AlignRightCenter);
        CommonReportPrint job;
        job.title = QStringLiteral("Ten");
        job.company = company;
        QVERIFY(rptCommon::PrintGridToCommonReport(*wide, job));
        rptCommon& rpt = rptCommon::shared();
        // The closing rule has the number of visible columns plus one: 11 for ten columns, and 6
        // for the five columns printed next.
        QVERIFY(rpt.line(QStringLiteral("VLine_PH11"))->isVisible());

        auto narrow = makeGrid(QList<int>(5, 900));
        job.title = QStringLiteral("Five");
        QVERIFY(rptCommon::PrintGridToCommonReport(*narrow, job));
        // The second print must reuse the same object, otherwise the checks below would look at a
        // report that never held the ten columns.
        QCOMPARE(&rptCommon::shared(), &rpt);
        for (int k = 5; k < 10; ++k) {
            QVERIFY(!rpt.label(QStringLiteral("lblPH_%1").arg(k))->isVisible());
            QVERIFY(!rpt.textBox(QStringLiteral("txtDet_%1").arg(k))->isVisible());
        }
        QVERIFY(!rpt.line(QStringLiteral("VLine_PH11"))->isVisible());
        QVERIFY(rpt.line(QStringLiteral("VLine_PH6"))->isVisible());
        QCOMPARE(rpt.textBox(QStringLiteral("txtDet_0"))->alignment(), int(ReportControl::AlignLeft));
        QCOMPARE(rpt.label(QStringLiteral("lblReportTitle"))->caption(), QStringLiteral("Five"));
        // Neither print may have brought up a message box.
        QVERIFY(script.shown().isEmpty());
        rptCommon::releaseShared();
    }

    // Hidden rows and columns stay out of the copy; every field is text as the grid holds it.
    void recordsetFromGrid()
    {
        // The widths sit on both sides of the limit: 31 is still visible, while 30 and 0 count as
        // hidden. Grid columns 0, 2 and 4 become Field0, Field1 and Field2.
        auto grid = makeGrid({ 500, 0, 31, 30, 700 }, 4);
        // Height 0 hides data row 2, so three of the four rows are copied and the second record
        // comes from row 3, the one with the blanked cell.
        grid->setRowHeight(2, 0);
        grid->setTextMatrix(3, 4, QString());
        auto rs = rptCommon::MakeGridRecordset(*grid);
        QCOMPARE(rs->fieldNames(),
            (QStringList { QStringLiteral("Field0"), QStringLiteral("Field1"), QStringLiteral("Field2") }));
        QCOMPARE(rs->recordCount(), 3);
        rs->moveFirst();
        QCOMPARE(rs->value(0).toString(), QStringLiteral("R1C0"));
        QCOMPARE(rs->value(1).toString(), QStringLiteral("R1C2"));
        rs->moveNext();
        QCOMPARE(rs->value(2).toString(), QStringLiteral(""));
        // A null QVariant also converts to an empty string, so the comparison above cannot tell
        // the two apart. This line shows that a blank cell is copied as text and not as Null.
        QVERIFY(!rs->value(2).isNull());
    }

    // Printing without a printer: why, and where the pages can go instead, titled with the error's
    // number; the report unloaded.
    void printFailureUnloadsReport()
    {
        ui::TestScript script;
        // The answer is queued before the print, because the message box comes up inside the print
        // call.
        script.answer(vbOK);
        auto grid = makeGrid({ 1500, 1500 });
        rptCommon* before = &rptCommon::shared();
        CommonReportPrint job;
        job.title = QStringLiteral("List Of Cities");
        job.preview = false;
        job.company = company;
        QWidget focusBack;
        // A print to a default printer succeeds only where one is installed.
        const bool printed = rptCommon::PrintGridToCommonReport(*grid, job, &focusBack);
        if (printed)
            QSKIP("a printer is installed here");
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("482"));
        QCOMPARE(script.shown().first().text,
            QStringLiteral("Printer error: no printer is installed on this computer. To keep the pages as a file, open "
                           "them with Preview and use Export PDF there."));
        // The old pointer is not compared with the new report's address: an unloaded report's
        // memory may be used again, so equal addresses would prove nothing. The design state is
        // checked instead.
        Q_UNUSED(before);
        // The next print starts from a new report in its design state.
        rptCommon& fresh = rptCommon::shared();
        QVERIFY(!fresh.label(QStringLiteral("lblPH_0"))->isVisible());
        rptCommon::releaseShared();
    }

    // A grid without visible columns prints the headings only.
    void noVisibleColumn()
    {
        // Both widths count as hidden, so the visible total is 0 and there is no share to work
        // out. The layout must still finish with its rules at width 0, the heading at 0 and the
        // closing rule as number 0 + 1 = 1.
        auto grid = makeGrid({ 0, 20 });
        rptCommon rpt;
        rpt.bind(rptCommon::MakeGridRecordset(*grid), QStringLiteral("Empty"));
        rpt.LayOutCommonReport(*grid, QStringLiteral("Empty"), rptCommon::PortraitWidth, company);
        QCOMPARE(rpt.line(QStringLiteral("HLine0"))->width(), 0);
        QCOMPARE(rpt.label(QStringLiteral("lblCompanyName"))->left(), 0);
        QVERIFY(rpt.line(QStringLiteral("VLine_PH1"))->isVisible());
        QCOMPARE(rpt.line(QStringLiteral("VLine_PH1"))->left(), 0);
        rpt.refresh();
        QCOMPARE(rpt.pageCount(), 1);
    }
};

TEJORA_TEST(tst_rptCommon)
#include "tst_rptCommon.moc"

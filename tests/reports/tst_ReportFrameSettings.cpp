// The frame's settings that later views switch on: sub-total rows by a key, row looks kept under
// the current-row band, the view's own highlight colour and range-total format, blank repeats
// in both prints, band captions over the headings, blocks the keys move by, and the public
// "set the filter and load" entry.

#include "ReportsFixture.h"

#include "core/ReportViewSteps.h"
#include "core/clsZarelsReporting.h"
#include "platform/db/Field.h"
#include "platform/db/QueryCatalog.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/ReportParts.h"
#include "platform/ui/TestScript.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

const char* kLinesByPather = R"(-- params: datStartDate, datEndDate
SELECT PathaiDetails.strPatherName, PathaiDetails.numID, PathaiDetails.numTotalBriksMoulded
FROM PathaiDetails INNER JOIN Pathai_Master ON Pathai_Master.numID = PathaiDetails.numID
WHERE Pathai_Master.datDate BETWEEN :datStartDate AND :datEndDate
ORDER BY PathaiDetails.strPatherName, PathaiDetails.numID)";

constexpr quint32 kOwnBand = 0x00FFFF;
constexpr quint32 kTint = 0x0000FF;

ReportViewConfig linesByPather()
{
    ReportViewConfig c;
    c.formName = QStringLiteral("frmViewLinesByPather");
    c.title = QStringLiteral("Lines by Pather");
    c.query = QStringLiteral("LinesByPather");
    c.formatString = QStringLiteral("<Pather |<Vno |>Briks");
    c.widthFactors = { 0.4, 0.2, 0.3 };
    c.sumColumns = { { 2, QStringLiteral("0") } };
    c.subTotalColumn = 0;
    c.totalRowLook = { 0, 0, true };
    c.highlightColour = kOwnBand;
    c.rangeTotals = { { 2, QStringLiteral("txtBriks"), QStringLiteral("Briks"), false, QStringLiteral("0") } };
    c.printBlankRepeats = { 0 };
    return c;
}

ReportViewConfig blockConfig()
{
    ReportViewConfig c = linesByPather();
    c.formName = QStringLiteral("frmViewLinesByPatherBlocks");
    c.blockKeyColumn = 0;
    c.mergeColumns = { 0 };
    return c;
}

constexpr quint32 kBandTint = 0xC0FFC0;

ReportViewConfig bandConfig()
{
    ReportViewConfig c = linesByPather();
    c.formName = QStringLiteral("frmViewLinesByPatherBands");
    c.headerBands = { { QStringLiteral("Who"), 0, 0 }, { QStringLiteral("Moulding"), 1, 2 } };
    c.columnTints = { { 1, 2, kBandTint } };
    return c;
}

// A cross-tab whose load lays out the grid itself, headings in its one fixed row.
class CrossTabBands : public ReportView {
public:
    static ReportViewConfig config()
    {
        ReportViewConfig c = linesByPather();
        c.formName = QStringLiteral("frmViewCrossTabBands");
        c.formatString.clear();
        c.widthFactors = { 0.3, 0.2, 0.2, 0.2 };
        c.subTotalColumn = -1;
        c.totalRows = false;
        c.headerBands = { { QStringLiteral("Months"), 1, 2 } };
        return c;
    }
    CrossTabBands()
        : ReportView(config())
    {
    }

protected:
    void LoadRows(const QList<db::QueryParameter>&) override
    {
        reportsteps::fillGrid(*fGrid, { { "Pather", "Apr", "May", "Total" }, { "Ram Lal", "1", "2", "3" } });
    }
};

// A view with the frame's own print hook open to the test.
class SettingsView : public ReportView {
public:
    SettingsView()
        : ReportView(linesByPather())
    {
    }
    QString printed(int row, int col) const { return textPrintCell(row, col, fGrid->textMatrix(row, col)); }
};

using testsupport::clickCell;

}

class tst_ReportFrameSettings : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    SettingsView* view = nullptr;

    struct Look {
        quint32 back;
        bool bold;
    };
    Look lookAt(int r, int c, ReportView* in = nullptr)
    {
        ReportView* v = in ? in : view;
        FlexGrid* g = v->fGrid;
        const bool was = v->blnEnterCellOn;
        v->blnEnterCellOn = false; // reading a cell must not repaint the row
        const int kr = g->row(), kc = g->col();
        g->setRow(r);
        g->setCol(c);
        const Look look { g->cellBackColor(), g->cellFontBold() };
        g->setRow(kr);
        g->setCol(kc);
        v->blnEnterCellOn = was;
        return look;
    }
    ReportView* openView(const ReportViewConfig& config)
    {
        auto* v = new ReportView(config);
        ui::FormRegistry::add(v, config.formName);
        v->resize(1000, 600);
        v->show();
        v->Form_Activate();
        v->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"));
        return v;
    }
    // The common report as "1. Windows Mode" previews it.
    rptCommon& printCommon(ReportView* v)
    {
        ui::TestScript script;
        script.answerInput(QStringLiteral("1"));
        v->ChoosePrintMode(true);
        return rptCommon::shared();
    }
    QList<QByteArray> printText(ReportView* v)
    {
        ui::TestScript script;
        v->PrintPreviewToDos(true, 1);
        QFile f(clsZarelsReporting::DefaultReportPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll().split('\n');
    }
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 1; r < view->fGrid->rows(); ++r)
            out << view->fGrid->textMatrix(r, c);
        return out;
    }

private slots:
    void initTestCase() { db::QueryCatalog::addQuery(QStringLiteral("LinesByPather"), QLatin1String(kLinesByPather)); }
    void init()
    {
        fx.start();
        fx.seedMoulding();
        view = new SettingsView;
        ui::FormRegistry::add(view, QStringLiteral("frmViewLinesByPather"));
        view->resize(1000, 600);
        view->show();
        view->Form_Activate();
        view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"));
    }
    void cleanup()
    {
        view = nullptr;
        fx.finish();
    }

    void subTotalsByKeyAndTotalOfTheDataRows()
    {
        QVERIFY(view->frameFilter->isHidden()); // loaded as by OK
        QCOMPARE(column(0),
            QStringList({ "Ram Lal Pather", "Ram Lal Pather", "Sub Total", "Shyam Pather", "Shyam Pather", "Sub Total",
                QString(50, '='), "Total" }));
        QCOMPARE(column(2), QStringList({ "700", "800", "1500", "500", "1000", "1500", QString(50, '='), "3000" }));
        QVERIFY(lookAt(3, 2).bold);
        QVERIFY(lookAt(8, 0).bold);
        QVERIFY(!lookAt(1, 0).bold);
        // A reload shows the same rows once, not sub-totals of sub-totals.
        view->cmdOK_Click();
        QCOMPARE(view->fGrid->rows(), 1 + 8);
    }

    void rowLooksKeptUnderTheBand()
    {
        FlexGrid* g = view->fGrid;
        view->setRowLook(4, { kTint, 0, false });
        QCOMPARE(lookAt(4, 1).back, kTint);
        clickCell(g, 4, 0);
        QCOMPARE(lookAt(4, 1).back, kOwnBand); // the view's own band colour
        clickCell(g, 3, 0);
        QCOMPARE(lookAt(3, 1).back, kOwnBand);
        QCOMPARE(lookAt(4, 1).back, kTint); // its own look back
        clickCell(g, 1, 0);
        QCOMPARE(lookAt(3, 1).back, quint32(0x80000005));
        QVERIFY(lookAt(3, 1).bold); // the sub-total stays bold
        // Clear Bookmarks resets colours: the looks stay.
        QTest::mouseClick(view->cmdClearBookmarks, Qt::LeftButton);
        QCOMPARE(lookAt(4, 1).back, kTint);
        QVERIFY(lookAt(8, 1).bold);
        // A load drops the looks with the rows they belonged to.
        view->cmdOK_Click();
        QVERIFY(lookAt(4, 1).back != kTint);
        QVERIFY(view->rowLook(4).isPlain());
    }

    void rangeTotalInTheViewsFormat()
    {
        FlexGrid* g = view->fGrid;
        clickCell(g, 1, 2);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        clickCell(g, 2, 2, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control);
        QCOMPARE(view->totalBoxes.size(), 1);
        QCOMPARE(view->totalBoxes.first()->text(), QStringLiteral("1500"));
    }

    // The band covers the block of rows sharing the key and moves with it; the key column's
    // equal values merge.
    void blockBandAndMergedKeys()
    {
        auto* v = new ReportView(blockConfig());
        ui::FormRegistry::add(v, QStringLiteral("frmViewLinesByPatherBlocks"));
        v->resize(1000, 600);
        v->show();
        v->Form_Activate();
        v->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"));
        FlexGrid* g = v->fGrid;
        QCOMPARE(g->mergeCells(), int(FlexGrid::MergeRestrictRows));
        QVERIFY(g->mergeCol(0) && !g->mergeCol(1));
        clickCell(g, 2, 1);
        QCOMPARE(lookAt(1, 1, v).back, kOwnBand);
        QCOMPARE(lookAt(2, 1, v).back, kOwnBand);
        QVERIFY(lookAt(3, 1, v).back != kOwnBand); // the sub-total is a block of its own
        clickCell(g, 5, 1);
        QCOMPARE(lookAt(4, 1, v).back, kOwnBand);
        QCOMPARE(lookAt(5, 1, v).back, kOwnBand);
        QCOMPARE(lookAt(1, 1, v).back, quint32(0x80000005));
        QCOMPARE(lookAt(2, 1, v).back, quint32(0x80000005));
    }

    // Rows numbered from 1 over the query's own column; a sum and a range total kept to the first
    // row of each key (one pather standing in for one bill): 700 + 500 over the grid, and a run
    // from Ram Lal's second line into Shyam's first counts Shyam's alone.
    void numberedRowsAndOncePerKeySums()
    {
        ReportViewConfig c = linesByPather();
        c.formName = QStringLiteral("frmViewLinesByPatherOnce");
        c.subTotalColumn = -1;
        c.rowNumberColumn = 1;
        c.billKeyColumn = 0;
        c.sumColumns = { { 2, QStringLiteral("0"), true } };
        c.rangeTotals = { { 2, QStringLiteral("txtBriks"), QStringLiteral("Briks"), false, QStringLiteral("0"), {},
            {}, true } };
        ReportView* v = openView(c);
        FlexGrid* g = v->fGrid;
        QStringList numbers, briks;
        for (int r = 1; r < g->rows(); ++r) {
            numbers << g->textMatrix(r, 1);
            briks << g->textMatrix(r, 2);
        }
        QCOMPARE(numbers, QStringList({ "1", "2", "3", "4", QString(50, '='), "" }));
        QCOMPARE(briks, QStringList({ "700", "800", "500", "1000", QString(50, '='), "1200" }));
        clickCell(g, 2, 2);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        clickCell(g, 3, 2, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control);
        QCOMPARE(v->totalBoxes.first()->text(), QStringLiteral("500"));
    }

    // The common report blanks the listed columns' repeats as the text pages do.
    void repeatsBlankInTheCommonReport()
    {
        db::Recordset* data = printCommon(view).dataSource();
        QVERIFY(data);
        QStringList first;
        for (data->moveFirst(); !data->eof(); data->moveNext())
            first << data->field(0).text();
        QCOMPARE(first,
            QStringList(
                { "Ram Lal Pather", "", "Sub Total", "Shyam Pather", "", "Sub Total", QString(50, '='), "Total" }));
        data->moveFirst();
        data->moveNext();
        QCOMPARE(data->field(2).text(), QStringLiteral("800"));
    }

    // Band captions sit in a fixed row above the headings, merged; both rows centred on the
    // button face, the tinted columns tinted under them down to the Total row; the data and the
    // frame's own uses of the headings are where they were.
    void bandCaptionsOverTheHeadings()
    {
        ReportView* v = openView(bandConfig());
        FlexGrid* g = v->fGrid;
        QCOMPARE(g->fixedRows(), 2);
        QCOMPARE(g->textMatrix(0, 0), QStringLiteral("Who"));
        QCOMPARE(g->textMatrix(0, 1), QStringLiteral("Moulding"));
        QCOMPARE(g->textMatrix(0, 2), QStringLiteral("Moulding"));
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("Pather "));
        QCOMPARE(g->textMatrix(1, 2), QStringLiteral("Briks"));
        QVERIFY(g->mergeRow(0) && !g->mergeRow(1) && !g->mergeRow(2));
        QVERIFY(!g->mergeCol(0)); // data rows do not merge unless asked
        QCOMPARE(g->textMatrix(2, 0), QStringLiteral("Ram Lal Pather"));
        QCOMPARE(g->textMatrix(4, 0), QStringLiteral("Sub Total"));
        QCOMPARE(g->textMatrix(g->rows() - 1, 2), QStringLiteral("3000"));
        for (int r : { 0, 1 })
            for (int c : { 0, 1, 2 })
                QCOMPARE(lookAt(r, c, v).back, quint32(0x8000000F));
        const int total = g->rows() - 1;
        QCOMPARE(lookAt(total, 1, v).back, kBandTint);
        QCOMPARE(lookAt(total - 1, 2, v).back, kBandTint);
        QVERIFY(lookAt(total, 0, v).back != kBandTint);
        v->blnEnterCellOn = false;
        for (int r : { 0, 1 })
            for (int c : { 0, 1, 2 }) {
                g->setRow(r);
                g->setCol(c);
                QCOMPARE(g->cellAlignment(), int(FlexGrid::AlignCenterCenter));
            }
        v->blnEnterCellOn = true;
        QCOMPARE(v->lstFind->itemText(0), QStringLiteral("Pather "));
        // A reload keeps one band row over one heading row.
        v->cmdOK_Click();
        QCOMPARE(g->fixedRows(), 2);
        QCOMPARE(g->textMatrix(0, 1), QStringLiteral("Moulding"));
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("Vno "));
        QCOMPARE(g->rows(), 2 + 8);
    }

    // A load that fills the grid itself still gets its bands, over its own headings.
    void bandCaptionsOverAGridTheLoadLaidOut()
    {
        auto* v = new CrossTabBands;
        ui::FormRegistry::add(v, QStringLiteral("frmViewCrossTabBands"));
        v->resize(1000, 600);
        v->show();
        for (int load = 0; load < 2; ++load) {
            v->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"));
            FlexGrid* g = v->fGrid;
            QCOMPARE(g->fixedRows(), 2);
            QCOMPARE(g->rows(), 3);
            QCOMPARE(g->textMatrix(0, 0), QString());
            QCOMPARE(g->textMatrix(0, 1), QStringLiteral("Months"));
            QCOMPARE(g->textMatrix(0, 2), QStringLiteral("Months"));
            QCOMPARE(g->textMatrix(0, 3), QString());
            QCOMPARE(g->textMatrix(1, 0), QStringLiteral("Pather"));
            QCOMPARE(g->textMatrix(1, 2), QStringLiteral("May"));
            QCOMPARE(g->textMatrix(2, 3), QStringLiteral("3"));
        }
    }

    void bandCaptionsInTheCommonReport()
    {
        ReportView* v = openView(bandConfig());
        rptCommon& rpt = printCommon(v);
        QStringList captions;
        for (int k = 0; k < 3; ++k) {
            ReportLabel* caption = rpt.label(QStringLiteral("lblPH_%1").arg(k));
            captions << caption->caption();
            QCOMPARE(caption->top(), 462 + 345);
        }
        QCOMPARE(captions, QStringList({ "Pather ", "Vno ", "Briks" }));
        ReportLabel* who = rpt.label(QStringLiteral("lblBand_0"));
        ReportLabel* moulding = rpt.label(QStringLiteral("lblBand_1"));
        QVERIFY(who->isVisible() && moulding->isVisible());
        QVERIFY(!rpt.label(QStringLiteral("lblBand_2"))->isVisible());
        QCOMPARE(who->caption(), QStringLiteral("Who"));
        QCOMPARE(moulding->caption(), QStringLiteral("Moulding"));
        const ReportLabel* vno = rpt.label(QStringLiteral("lblPH_1"));
        const ReportLabel* briks = rpt.label(QStringLiteral("lblPH_2"));
        QCOMPARE(moulding->left(), vno->left());
        QCOMPARE(moulding->left() + moulding->width(), briks->left() + briks->width());
        // The rule between two columns of one band starts below the band; at its edge it is whole.
        QCOMPARE(rpt.line(QStringLiteral("VLine_PH2"))->top(), 462 + 345);
        QCOMPARE(rpt.line(QStringLiteral("VLine_PH1"))->top(), 462);
        // The data are the rows below the two fixed rows.
        db::Recordset* data = rpt.dataSource();
        data->moveFirst();
        QCOMPARE(data->field(0).text(), QStringLiteral("Ram Lal Pather"));
        QCOMPARE(data->recordCount(), 8);
    }

    // A view with one header row prints as it did, also after a banded print re-laid the report.
    void oneHeaderRowPrintsAsBefore()
    {
        printCommon(openView(bandConfig()));
        rptCommon& rpt = printCommon(view);
        for (int k = 0; k < 3; ++k) {
            const ReportLabel* caption = rpt.label(QStringLiteral("lblPH_%1").arg(k));
            QCOMPARE(caption->top(), 462);
            QCOMPARE(caption->height(), 690);
            QCOMPARE(rpt.line(QStringLiteral("VLine_PH%1").arg(k))->top(), 462);
            QCOMPARE(rpt.line(QStringLiteral("VLine_PH%1").arg(k))->height(), 690);
            QVERIFY(!rpt.label(QStringLiteral("lblBand_%1").arg(k))->isVisible());
        }
        QCOMPARE(rpt.label(QStringLiteral("lblPH_0"))->caption(), QStringLiteral("Pather "));
        const QList<QByteArray> lines = printText(view);
        QVERIFY(lines.size() > 8);
        QVERIFY(lines.at(5).startsWith("  ---")); // the rule under the title, then the headings
        QVERIFY(lines.at(6).contains("Pather") && lines.at(6).contains("Briks"));
        QVERIFY(lines.at(7).startsWith("  ---"));
    }

    void bandCaptionsOnTheTextPage()
    {
        const QList<QByteArray> lines = printText(openView(bandConfig()));
        QVERIFY(lines.size() > 10);
        const QByteArray bands = lines.at(6);
        const QByteArray heads = lines.at(7);
        QVERIFY2(heads.contains("Pather") && heads.contains("Briks"), heads.constData());
        QVERIFY(lines.at(8).startsWith("  ---"));
        const int bar1 = heads.indexOf('|');
        const int bar2 = heads.indexOf('|', bar1 + 1);
        const int whoAt = bands.indexOf("Who");
        const int mouldingAt = bands.indexOf("Moulding");
        QVERIFY2(whoAt > 2 && whoAt + 3 < bar1, bands.constData());
        // Centred over the Vno and Briks columns together, across the bar between them.
        QVERIFY2(mouldingAt > bar1, bands.constData());
        const int centre = mouldingAt + 4;
        const int lineEnd = int(lines.at(9).size()) - 1; // a data row ends at the last column's edge
        const int spanCentre = (bar1 + 1 + lineEnd) / 2;
        QVERIFY2(qAbs(centre - spanCentre) <= 1, bands.constData());
        QVERIFY(bar2 > bar1);
        // Repeats blank on this text page too.
        QVERIFY(lines.at(9).contains("Ram Lal Pather"));
        QVERIFY(!lines.at(10).contains("Ram Lal Pather"));
    }

    // Up and Down go to the first row of the previous and next block; the rows are Ram Lal (1-2),
    // its sub-total (3), Shyam (4-5), its sub-total (6), the separator (7) and the total (8).
    void keysMoveBlockByBlock_data()
    {
        QTest::addColumn<bool>("blocks");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("down from a block's first row") << true << 1 << int(Qt::Key_Down) << 3;
        QTest::newRow("down from inside a block") << true << 2 << int(Qt::Key_Down) << 3;
        QTest::newRow("down from a one-row block") << true << 3 << int(Qt::Key_Down) << 4;
        QTest::newRow("down past the next block") << true << 5 << int(Qt::Key_Down) << 6;
        QTest::newRow("down at the last row") << true << 8 << int(Qt::Key_Down) << 8;
        QTest::newRow("up from inside a block") << true << 5 << int(Qt::Key_Up) << 3;
        QTest::newRow("up to a block's first row") << true << 6 << int(Qt::Key_Up) << 4;
        QTest::newRow("up from the second block") << true << 3 << int(Qt::Key_Up) << 1;
        QTest::newRow("up in the first block") << true << 2 << int(Qt::Key_Up) << 2;
        QTest::newRow("no block key: down a row") << false << 1 << int(Qt::Key_Down) << 2;
        QTest::newRow("no block key: up a row") << false << 5 << int(Qt::Key_Up) << 4;
        // The page keys, with four rows in view (a page of three): a page, at least a block, to
        // the first row of the block reached.
        QTest::newRow("page down to a block's first row") << true << 1 << int(Qt::Key_PageDown) << 4;
        QTest::newRow("page down into a block: its first row") << true << 2 << int(Qt::Key_PageDown) << 4;
        QTest::newRow("page down beyond the blocks") << true << 4 << int(Qt::Key_PageDown) << 7;
        QTest::newRow("page down at the end") << true << 7 << int(Qt::Key_PageDown) << 8;
        QTest::newRow("page up into a block: its first row") << true << 5 << int(Qt::Key_PageUp) << 1;
        QTest::newRow("page up a page") << true << 6 << int(Qt::Key_PageUp) << 3;
        QTest::newRow("page up in the first block") << true << 2 << int(Qt::Key_PageUp) << 2;
    }
    void keysMoveBlockByBlock()
    {
        QFETCH(bool, blocks);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        ReportView* v = blocks ? openView(blockConfig()) : view;
        FlexGrid* g = v->fGrid;
        clickCell(g, from, 1);
        QCOMPARE(g->row(), from);
        if (key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
            g->setTopRow(1);
            int h = g->height();
            while (h > 20 && g->rowIsVisible(5))
                g->resize(g->width(), --h);
            QVERIFY(g->rowIsVisible(4));
        }
        QTest::keyClick(g, Qt::Key(key));
        QCOMPARE(g->row(), to);
        QCOMPARE(g->col(), 1);
        // The band follows the row the keys reached.
        int first = 0, last = 0;
        first = last = to;
        if (blocks)
            while (last + 1 < g->rows() && g->textMatrix(last + 1, 0) == g->textMatrix(to, 0))
                ++last;
        for (int r = first; r <= last; ++r)
            QCOMPARE(lookAt(r, 1, v).back, kOwnBand);
    }

    void repeatsBlankWhenPrinted()
    {
        QCOMPARE(view->printed(1, 0), QStringLiteral("Ram Lal Pather"));
        QCOMPARE(view->printed(2, 0), QString());
        QCOMPARE(view->printed(4, 0), QStringLiteral("Shyam Pather"));
        QCOMPARE(view->printed(2, 2), QStringLiteral("800")); // other columns print as they are
    }
};

TEJORA_TEST(tst_ReportFrameSettings)
#include "tst_ReportFrameSettings.moc"

// The frame's settings that later views switch on: sub-total rows by a key, row looks kept under
// the current-row band, the view's own highlight colour and range-total format, blank repeats
// in text prints, and the public "set the filter and load" entry.

#include "ReportsFixture.h"

#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/TestMain.h"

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

// A view with the frame's own print hook open to the test.
class SettingsView : public ReportView {
public:
    SettingsView()
        : ReportView(linesByPather())
    {
    }
    QString printed(int row, int col) const { return textPrintCell(row, col, fGrid->textMatrix(row, col)); }
};

void clickCell(FlexGrid* g, int r, int c, Qt::KeyboardModifiers mods = {})
{
    QCoreApplication::processEvents();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, mods, g->cellRect(r, c).center());
}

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

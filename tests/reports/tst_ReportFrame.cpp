// The report view's frame as later view families use it: a configuration registered by name,
// drill-down chosen per row, its own button row and row loading, widths kept without a chooser,
// and its print widths.

#include "ReportsFixture.h"

#include "core/ReportFilter.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/ReportLabel.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QPushButton>
#include <QTest>

namespace {

// The moulding vouchers of a period with a key whose last letter tells the kind of voucher:
// even numbers stand for carrying vouchers here, odd ones for moulding vouchers.
const char* kKeyedVouchers = R"(-- params: datStartDate, datEndDate
SELECT datDate, CAST(numID AS TEXT) || CASE WHEN numID % 2 = 0 THEN 'K' ELSE 'P' END AS strKey, strLocationName
FROM Pathai_Master
WHERE datDate BETWEEN :datStartDate AND :datEndDate
ORDER BY numID)";

// The base the other configurations copy: each calls this and changes the form name and the one
// policy under test. The name must differ each time because it is the key in the form registry and
// the prefix or suffix of the saved option keys.
ReportViewConfig keyedVouchers()
{
    ReportViewConfig c;
    c.formName = QStringLiteral("frmViewKeyedVouchers");
    c.title = QStringLiteral("Keyed Vouchers");
    // Must match the name initTestCase gives the query catalog; the SQL itself is found only
    // through it.
    c.query = QStringLiteral("KeyedVouchers");
    // Three columns in the order of the SELECT list: 0 date, 1 key, 2 location. The drill-down
    // columns, the width factors and the tests' cell checks all count on this order.
    c.formatString = QStringLiteral("<Date |<Key |<Location");
    c.widthFactors = { 0.2, 0.2, 0.4 };
    return c;
}

// Drill-down by the key's last letter.
ReportViewConfig byKeyLetter()
{
    ReportViewConfig c = keyedVouchers();
    c.formName = QStringLiteral("frmViewByKeyLetter");
    c.drillDown.fixed.keyColumn = 1;
    c.drillDown.byKeyLetter = true;
    // For key "2K" the letter K picks the second choice and the form is given "2", the key without
    // its letter. A letter not listed here has no target.
    c.drillDown.choices = { { QStringLiteral("P"), DrillTarget::entryForm(QStringLiteral("frmRecordPathai"), 1) },
        { QStringLiteral("K"), DrillTarget::entryForm(QStringLiteral("frmKachiDhuhai"), 1) } };
    return c;
}

// Drill-down by a kind column; rows of another kind lead nowhere.
ReportViewConfig byKindColumn()
{
    ReportViewConfig c = keyedVouchers();
    c.formName = QStringLiteral("frmViewByKindColumn");
    // Column 2 is the location, so the text of that cell selects the choice.
    c.drillDown.kindColumn = 2;
    // The choice is in capitals while the rows hold "Field North", so the "kind listed" case also
    // needs the match to ignore case.
    c.drillDown.choices
        = { { QStringLiteral("FIELD NORTH"), DrillTarget::entryForm(QStringLiteral("frmRecordPathai"), 1) } };
    return c;
}

// No chooser, but the widths are kept at every close.
ReportViewConfig keptWidths()
{
    ReportViewConfig c = keyedVouchers();
    c.formName = QStringLiteral("frmViewKeptWidths");
    c.columnChooser = ReportViewConfig::ColumnChooser::WidthsOnly;
    // Print width in portrait, print width in landscape, and whether the orientation box is
    // remembered between openings. printWidthsFromThePolicy and orientationKeptWhenThePolicySaysSo
    // rest on these three values.
    c.print = { 11000, 16000, true };
    return c;
}

// The period and a condition on the rows, as a condition grid gives it.
class NorthOnlyFilter : public PeriodFilter {
public:
    QList<db::QueryParameter> parameters() const override
    {
        // The extra value has no name because the condition refers to it by a bare "?". It goes
        // after the period's named dates; adding a second "?" to the condition would need a second
        // value here, in the same order.
        return PeriodFilter::parameters() << db::QueryParameter { {}, 8, 0, QStringLiteral("Field North") };
    }
    QString condition() const override { return QStringLiteral("strLocationName = ?"); }
    // The caption ends up in the window title after the period, which is how the test sees that
    // the filter's own text is used.
    QString caption() const override { return PeriodFilter::caption() + QStringLiteral(" (Field North)"); }
};

ReportViewConfig northOnly()
{
    ReportViewConfig c = keyedVouchers();
    c.formName = QStringLiteral("frmViewNorthOnly");
    // A factory and not a filter object: the configuration can be copied freely, and whoever calls
    // it owns the new filter.
    c.filter = [] { return std::make_unique<NorthOnlyFilter>(); };
    return c;
}

}

// A view family with its own button and its own rows: the quantities of a period, made in code.
class frmViewSampleFamily : public ReportView {
    Q_OBJECT
public:
    frmViewSampleFamily()
        : ReportView(sampleConfig())
    {
    }
    // Static because the constructor passes its result to the base class, before any member of
    // this object exists. No query is named, since LoadRows makes the rows.
    static ReportViewConfig sampleConfig()
    {
        ReportViewConfig c;
        c.formName = QStringLiteral("frmViewSampleFamily");
        c.title = QStringLiteral("Sample");
        c.formatString = QStringLiteral("<Item |>Quantity |<Period");
        // Column 1 is summed and shown without decimals: 10 + 5 gives "15" in the total row.
        c.sumColumns = { { 1, QStringLiteral("0") } };
        // This list is the whole button row, in order from left to right. A standard button
        // missing from it is not created, and its pointer in the view stays null.
        c.buttons = { { QStringLiteral("cmdFilter"), QStringLiteral("Fil&ter"), 1365, {} },
            { QStringLiteral("cmdHighlighted"), QStringLiteral("&Highlighted"), 1200, {} },
            { QStringLiteral("cmdReturn"), QStringLiteral("&Return"), 780, QStringLiteral("Esc") } };
        return c;
    }

    // Names passed to otherButton_Click, in click order.
    QStringList clicked;
    // The parameters of the last load, kept so that the test can see what the filter handed over.
    QList<db::QueryParameter> loadedWith;

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override
    {
        loadedWith = params;
        fGrid->setCols(3);
        // The header and two data rows only. The frame adds the closing rows after this returns,
        // which puts the total in row 4.
        fGrid->setRows(3);
        // value() gives an empty entry when the list is too short, so a load without dates would
        // show "-" and not fail on the index.
        const QString period
            = params.value(0).value.toString() + QStringLiteral("-") + params.value(1).value.toString();
        const QList<QStringList> rows = { { "Bricks", "10", period }, { "Tiles", "5", period } };
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 3; ++c)
                fGrid->setTextMatrix(r + 1, c, rows.at(r).at(c));
    }
    // Receives the clicks of buttons the frame has no handler of its own for, here cmdHighlighted.
    void otherButton_Click(const QString& name) override { clicked << name; }
};

// Each test opens a view through the registry or by type, sets the period, presses OK by calling
// its handler and then reads the grid, the title, the saved options or the report labels. The
// company is started and seeded anew for each one.
class tst_ReportFrame : public QObject {
    Q_OBJECT
    ReportsFixture fx;

    // Gives the view a fixed size and runs its activation by hand, so that the tests don't depend
    // on the window system activating it. Returns null for a widget that is no report view.
    static ReportView* show(QWidget* w)
    {
        auto* v = qobject_cast<ReportView*>(w);
        if (v) {
            v->resize(1100, 600);
            v->show();
            v->Form_Activate();
        }
        return v;
    }

private slots:
    // Once for the whole run, while the forms are registered again before each test.
    void initTestCase() { db::QueryCatalog::addQuery(QStringLiteral("KeyedVouchers"), QLatin1String(kKeyedVouchers)); }
    void init()
    {
        fx.start();
        fx.seedMoulding();
        // The four functions share one signature, so the braces make a list of function pointers.
        // Each is called here for its form name, and the pointer itself goes to the view factory.
        for (auto config : { &byKeyLetter, &byKindColumn, &keptWidths, &northOnly })
            ui::FormRegistry::registerForm(config().formName, ReportView::factory(config));
    }
    void cleanup() { fx.finish(); }

    void configurationOpensByItsFormName()
    {
        ReportView* v = show(ui::FormRegistry::open(QStringLiteral("frmViewByKeyLetter")));
        QVERIFY(v);
        QCOMPARE(v->objectName(), QStringLiteral("frmViewByKeyLetter"));
        QCOMPARE(ui::FormRegistry::open(QStringLiteral("frmViewByKeyLetter")), v); // one window per form
        QCOMPARE(v->windowTitle(), QStringLiteral("Keyed Vouchers"));
        QVERIFY(v->datStartDate && v->datEndDate);
        // A plain period filter has the two date boxes and no list of names.
        QVERIFY(!v->strNameList);
    }

    void drillDownChosenPerRow_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("opened"); // empty: nothing opens
        QTest::addColumn<QString>("key");
        QTest::newRow("letter P: moulding voucher") << "frmViewByKeyLetter" << 1 << "frmRecordPathai"
                                                    << "1";
        QTest::newRow("letter K: carrying voucher") << "frmViewByKeyLetter" << 2 << "frmKachiDhuhai"
                                                    << "2";
        // Six rows, 0 to 5: the last one is the total, which has no key to follow.
        QTest::newRow("letter: total row") << "frmViewByKeyLetter" << 5 << ""
                                           << "";
        QTest::newRow("kind listed") << "frmViewByKindColumn" << 3 << "frmRecordPathai"
                                     << "3";
        QTest::newRow("kind not listed") << "frmViewByKindColumn" << 2 << ""
                                         << "";
    }
    void drillDownChosenPerRow()
    {
        QFETCH(QString, form);
        QFETCH(int, row);
        QFETCH(QString, opened);
        QFETCH(QString, key);
        ReportView* v = show(ui::FormRegistry::open(form));
        v->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"));
        v->cmdOK_Click();
        // Header, three vouchers and two closing rows; the row numbers in the data table count on
        // this.
        QCOMPARE(v->fGrid->rows(), 1 + 3 + 2);
        // Return acts on the grid's current row, so it is set before the key is sent.
        v->fGrid->setRow(row);
        v->fGrid->setFocus();
        QTest::keyClick(v->fGrid, Qt::Key_Return);
        // Both forms are looked up every time, so a wrong form opening beside the right one fails
        // too. An empty `opened` equals neither name, and then neither may exist.
        for (const char* name : { "frmRecordPathai", "frmKachiDhuhai" }) {
            auto* stub = dynamic_cast<VoucherFormStub*>(ui::FormRegistry::find(QLatin1String(name)));
            const bool expected = opened == QLatin1String(name);
            // QCOMPARE leaves the test on a mismatch, so `stub` can't be null where its keys are
            // read.
            QCOMPARE(stub != nullptr, expected);
            if (expected)
                QCOMPARE(stub->keys, QStringList { key });
        }
    }

    void filterConditionNarrowsTheRows()
    {
        ReportView* v = show(ui::FormRegistry::open(QStringLiteral("frmViewNorthOnly")));
        v->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"));
        v->cmdOK_Click();
        // Vouchers 1 and 3 are at Field North and voucher 2 is dropped, which leaves two data
        // rows.
        QCOMPARE(v->fGrid->rows(), 1 + 2 + 2);
        QCOMPARE(v->fGrid->textMatrix(1, 1), QStringLiteral("1P"));
        QCOMPARE(v->fGrid->textMatrix(2, 1), QStringLiteral("3P"));
        QCOMPARE(v->windowTitle(), QStringLiteral("Keyed Vouchers From 01-04-2024 To 30-04-2024 (Field North)"));
    }

    void familyLoadsItsOwnRowsAndButtons()
    {
        ReportView* v = show(ReportView::instance<frmViewSampleFamily>());
        auto* family = qobject_cast<frmViewSampleFamily*>(v);
        QVERIFY(family);
        // The row as configured, in its order; the standard buttons left out are absent.
        QStringList row;
        // Direct children only: buttons inside the view's frames, such as the filter's OK, are not
        // part of the row.
        QList<QPushButton*> buttons = v->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
        // findChildren doesn't list by position on screen, so the buttons are sorted by x to
        // compare the row as the user sees it.
        std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
        for (QPushButton* b : buttons)
            row << b->objectName();
        QCOMPARE(row, QStringList({ "cmdFilter", "cmdHighlighted", "cmdReturn" }));
        QVERIFY(!v->cmdFind && !v->cmdPrint && !v->cmdColumns);
        QTest::mouseClick(v->findChild<QPushButton*>(QStringLiteral("cmdHighlighted")), Qt::LeftButton);
        QCOMPARE(family->clicked, QStringList { "cmdHighlighted" });

        v->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"));
        v->cmdOK_Click();
        QCOMPARE(family->loadedWith.size(), 2);
        QCOMPARE(family->loadedWith.at(0).name, QStringLiteral("datStartDate"));
        // The blank before the bar in the format string stays in the header text.
        QCOMPARE(v->fGrid->textMatrix(0, 1), QStringLiteral("Quantity "));
        // The boxes are filled with dashes, but the parameters reach LoadRows with slashes.
        QCOMPARE(v->fGrid->textMatrix(1, 2), QStringLiteral("01/04/2024-30/04/2024"));
        QCOMPARE(v->fGrid->textMatrix(4, 0), QStringLiteral("Total"));
        QCOMPARE(v->fGrid->textMatrix(4, 1), QStringLiteral("15"));
        QCOMPARE(v->windowTitle(), QStringLiteral("Sample From 01-04-2024 To 30-04-2024"));
    }

    void widthsKeptWithoutAChooser()
    {
        // Pairs of column and width. It must be stored before the view opens and loads; the width
        // 0 for column 1 checks that a hidden column comes back hidden.
        fx.company->setOption(QStringLiteral("ColSet_frmViewKeptWidths"), QStringLiteral("0-1000,1-0,2-2000"));
        ReportView* v = show(ui::FormRegistry::open(QStringLiteral("frmViewKeptWidths")));
        QVERIFY(!v->cmdColumns && !v->frameCols);
        v->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"));
        v->cmdOK_Click();
        QCOMPARE(v->fGrid->colWidth(0), 1000);
        QCOMPARE(v->fGrid->colWidth(1), 0);
        QCOMPARE(v->fGrid->colWidth(2), 2000);
        v->fGrid->setColWidth(1, 1500);
        v->close();
        // Deferred deletes are not run by a plain test function, so they are delivered here. The
        // closed view is then finished with before the option is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(fx.company->option(QStringLiteral("ColSet_frmViewKeptWidths")).toString(),
            QStringLiteral("0-1000,1-1500,2-2000"));
    }

    void orientationKeptWhenThePolicySaysSo()
    {
        fx.company->setOption(QStringLiteral("frmViewKeptWidths_chkOrientation"), QStringLiteral("1"));
        ReportView* kept = show(ui::FormRegistry::open(QStringLiteral("frmViewKeptWidths")));
        QVERIFY(kept->chkOrientation->isChecked());
        // A check box reacts only over its box and label, so the click goes near the left edge at
        // half height; the middle of a wide widget may lie beyond the label.
        QTest::mouseClick(kept->chkOrientation, Qt::LeftButton, {}, QPoint(5, kept->chkOrientation->height() / 2));
        QVERIFY(!kept->chkOrientation->isChecked());
        QCOMPARE(
            fx.company->option(QStringLiteral("frmViewKeptWidths_chkOrientation")).toString(), QStringLiteral("0"));
        // Views of the standard policy neither read nor write the key.
        fx.company->setOption(QStringLiteral("frmViewByKeyLetter_chkOrientation"), QStringLiteral("1"));
        ReportView* plain = show(ui::FormRegistry::open(QStringLiteral("frmViewByKeyLetter")));
        QVERIFY(!plain->chkOrientation->isChecked());
        // Switched on and off again so that a view that did write the key would leave "0"; the "1"
        // stored above must survive.
        plain->chkOrientation->setChecked(true);
        plain->chkOrientation->setChecked(false);
        QCOMPARE(
            fx.company->option(QStringLiteral("frmViewByKeyLetter_chkOrientation")).toString(), QStringLiteral("1"));
    }

    void printWidthsFromThePolicy_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("width");
        QTest::newRow("portrait") << false << 11000;
        QTest::newRow("landscape") << true << 16000;
    }
    void printWidthsFromThePolicy()
    {
        QFETCH(bool, landscape);
        QFETCH(int, width);
        ReportView* v = show(ui::FormRegistry::open(QStringLiteral("frmViewKeptWidths")));
        v->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"));
        v->cmdOK_Click();
        // A checked box means landscape, which selects the second print width.
        v->chkOrientation->setChecked(landscape);
        ui::TestScript script;
        // Queued before the call, because ChoosePrintMode asks its question while it runs.
        script.answerInput(QStringLiteral("1"));
        v->ChoosePrintMode(true);
        QVERIFY(script.shown().isEmpty());
        // The visible columns with their gaps fill the policy's width.
        rptCommon& rpt = rptCommon::shared();
        int placed = 0;
        for (int k = 0; k < 3; ++k) {
            ReportLabel* caption = rpt.label(QStringLiteral("lblPH_%1").arg(k));
            QVERIFY(caption->isVisible());
            // Each column takes its caption's width and a gap of 80.
            placed += caption->width() + 80;
        }
        // Rounding down to whole units can lose less than 1 in each of three columns, so at most 2
        // in all: for 11000 the sum may be 10998 to 11000, and never more than the page width.
        QVERIFY2(placed <= width && placed > width - 3, qPrintable(QString::number(placed)));
    }
};

// The classes with Q_OBJECT are defined in this .cpp, so the moc output has to be included after
// them.
TEJORA_TEST(tst_ReportFrame)
#include "tst_ReportFrame.moc"

// The raw stock views on the season company: each ledger ends where its summary row stands, the
// ledger's range totals take the columns their boxes name.

#include "ReportsFixture.h"

#include "core/CompanyHeading.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "core/rptCommon.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "production/ProductionWindows.h"
#include "reports/ReportsWindows.h"
#include "tests/support/FormDriving.h"
#include "tests/support/Pictures.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <tuple>

namespace {

void moveOver(QWidget* w, const QPoint& p)
{
    QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

QStringList headings(FlexGrid* g)
{
    QStringList out;
    for (int c = 0; c < g->cols(); ++c)
        out << g->textMatrix(g->fixedRows() - 1, c);
    return out;
}

QStringList boxTexts(const ReportView* view)
{
    QStringList out;
    for (const QLineEdit* box : view->totalBoxes)
        out << box->text();
    return out;
}

}

class tst_RawStockViews : public QObject {
    Q_OBJECT
    ReportsFixture fx;

    ReportView* open(const QString& form)
    {
        auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
        if (!view)
            return nullptr;
        view->resize(1100, 600);
        view->show();
        view->Form_Activate();
        return view;
    }

private slots:
    // Both moulding grounds have since been made stock places by the clerk: they keep their
    // season's movements, and every raw brick not in a shed lies at a stock place.
    void init()
    {
        fx.start();
        WindowRow::registerForms(reportsWindows());
        WindowRow::registerForms(productionWindows());
        testsupport::SeasonFixture::build();
        objADO->CmnConection().execute(QStringLiteral(
            "UPDATE LocationMaster SET strLocationFor = 'Stock' WHERE strLocationName IN ('Field North', 'Field South')"));
    }
    void cleanup() { fx.finish(); }

    // Every summary row drills into its ledger over the year, whose last row closes at the
    // summary's closing stock.
    void ledgerClosesAtItsSummaryRow_data()
    {
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("ledger");
        QTest::addColumn<QList<int>>("summaryClosing"); // bricks, tiles
        QTest::addColumn<QList<int>>("ledgerClosing");
        QTest::newRow("locations") << "frmViewLocWiseStkSmry"
                                   << "frmViewLocWiseRawStockLedger" << QList<int> { 4, 8 } << QList<int> { 4, 8 };
        QTest::newRow("sheds") << "frmViewRawStorageWiseStkSmry"
                               << "frmViewRawStrLocWiseStkLedger" << QList<int> { 4, 8 } << QList<int> { 5, 9 };
    }
    void ledgerClosesAtItsSummaryRow()
    {
        QFETCH(QString, summary);
        QFETCH(QString, ledger);
        QFETCH(QList<int>, summaryClosing);
        QFETCH(QList<int>, ledgerClosing);
        ReportView* smry = open(summary);
        QVERIFY(smry);
        smry->setFilterAndLoad({}, {});
        FlexGrid* s = smry->fGrid;
        const int places = s->rows() - s->fixedRows() - 2;
        QVERIFY(places >= 2);
        for (int r = s->fixedRows(); r < s->rows() - 2; ++r) {
            s->setRow(r);
            smry->fGrid_DblClick();
            auto* lgr = qobject_cast<ReportView*>(ui::FormRegistry::find(ledger));
            QVERIFY(lgr);
            FlexGrid* l = lgr->fGrid;
            const int last = l->rows() - 3;
            QVERIFY2(last >= l->fixedRows(), qPrintable(s->textMatrix(r, 0)));
            for (int k = 0; k < 2; ++k)
                QCOMPARE(l->textMatrix(last, ledgerClosing.at(k)), s->textMatrix(r, summaryClosing.at(k)));
        }
    }

    // The raw stock left over the year is one figure whether counted by place, by pather or in
    // the overall summary.
    void closingStockByPlaceEqualsByPather()
    {
        ReportView* places = open(QStringLiteral("frmViewLocWiseStkSmry"));
        QVERIFY(places);
        places->setFilterAndLoad({}, {});
        ReportView* pathers = open(QStringLiteral("frmViewPatherWiseRawStockSummary"));
        QVERIFY(pathers);
        pathers->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"));
        const int placeTotal = places->fGrid->rows() - 1;
        const int patherTotal = pathers->fGrid->rows() - 1;
        // Left on the grounds: Shyam Pather's 800 bricks at Field North; at Field South Gopal
        // Pather's 200 tiles and the 22-06 moulding, D'Souza Pather's 600 / 100 and Gopal's 400.
        QCOMPARE(places->fGrid->textMatrix(placeTotal, 4), QStringLiteral("1800"));
        QCOMPARE(places->fGrid->textMatrix(placeTotal, 8), QStringLiteral("300"));
        QCOMPARE(pathers->fGrid->textMatrix(patherTotal, 13), places->fGrid->textMatrix(placeTotal, 4));
        QCOMPARE(pathers->fGrid->textMatrix(patherTotal, 14), places->fGrid->textMatrix(placeTotal, 8));

        // The overall summary, over every date, has no row of its own for what lies at the
        // grounds: it is what was moulded less waste (5800 / 700) less what was carried (4000 / 400).
        ReportView* overall = open(QStringLiteral("frmViewBirdsEyeView"));
        QVERIFY(overall);
        overall->setFilterAndLoad({}, {});
        FlexGrid* o = overall->fGrid;
        auto rowOf = [o](const QString& caption) {
            for (int r = o->fixedRows(); r < o->rows(); ++r)
                if (o->textMatrix(r, 0) == caption)
                    return r;
            return -1;
        };
        const int moulded = rowOf(QStringLiteral("Actual Pathai"));
        const int carried = rowOf(QStringLiteral("Dhuhai"));
        QVERIFY(moulded > 0 && carried > 0);
        QCOMPARE(o->textMatrix(moulded, 1), QStringLiteral("5800"));
        QCOMPARE(o->textMatrix(moulded, 2), QStringLiteral("700"));
        QCOMPARE(o->textMatrix(carried, 1), QStringLiteral("4000"));
        QCOMPARE(o->textMatrix(carried, 2), QStringLiteral("400"));
        for (int k = 0; k < 2; ++k) {
            const int left = o->textMatrix(moulded, 1 + k).toInt() - o->textMatrix(carried, 1 + k).toInt();
            QCOMPARE(QString::number(left), places->fGrid->textMatrix(placeTotal, k == 0 ? 4 : 8));
        }
    }

    // The shed ledger opens a loading voucher for a reference ending in "B" and a carrying
    // voucher for any other letter, a lower-case "b" too.
    void shedLedgerDrillsByTheReferenceLetter_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("form");
        QTest::newRow("loading") << "1B"
                                 << "frmBharai";
        QTest::newRow("lower-case b") << "1b"
                                      << "frmKachiDhuhai";
        QTest::newRow("carrying") << "1D"
                                  << "frmKachiDhuhai";
    }
    void shedLedgerDrillsByTheReferenceLetter()
    {
        QFETCH(QString, reference);
        QFETCH(QString, form);
        ReportsFixture::stubVoucherForms({ "frmBharai", "frmKachiDhuhai" });
        ReportView* view = open(QStringLiteral("frmViewRawStrLocWiseStkLedger"));
        QVERIFY(view);
        view->setFilterAndLoad(QStringLiteral("10-04-2024"), QStringLiteral("31-05-2024"), QStringLiteral("Shed One"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("1B"));
        g->setTextMatrix(1, 1, reference);
        g->setRow(1);
        view->fGrid_DblClick();
        auto* stub = dynamic_cast<VoucherFormStub*>(ui::FormRegistry::find(form));
        QVERIFY(stub);
        QCOMPARE(stub->keys, QStringList { QStringLiteral("1") });
    }

    // A marked row stays marked when the current row's band leaves it, by a click or by a
    // format; the band changes colours only.
    void markedRowOutlastsTheCurrentRowBand()
    {
        ReportView* view = open(QStringLiteral("frmViewPatherWiseRawStockSummary"));
        QVERIFY(view);
        view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        FlexGrid* g = view->fGrid;
        testsupport::clickCell(g, 4, 1);
        QTest::mouseClick(g->viewport(), Qt::RightButton, {}, g->cellRect(4, 0).center());
        QVERIFY(view->rowMarked(4));
        testsupport::clickCell(g, 5, 1);
        QVERIFY(view->rowMarked(4));
        QVERIFY(!view->rowMarked(5));
        view->resize(view->width() - 40, view->height());
        QVERIFY(view->rowMarked(4));
    }

    // Each view's totals boxes take the columns of its own layout (a range over every data row);
    // the location ledger's twelve boxes total the columns their captions name, its waste boxes
    // having no column of their own.
    void rangeTotalsOfEachView_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QStringList>("boxes");
        // Field North: in 3700 / 300, out 1100 / 200 (carried 1000 / 200 and 100 bricks of waste).
        QTest::newRow("location ledger")
            << "frmViewLocWiseRawStockLedger" << QStringList { "01-04-2024", "31-05-2024", "Field North" } << 2 << 5
            << QStringList { "3,700.00", "300.00", "4,000.00", "1,100.00", "200.00", "1,300.00", "", "", "",
                   "2,600.00", "100.00", "2,700.00" };
        QTest::newRow("location summary, no totals")
            << "frmViewLocWiseStkSmry" << QStringList {} << 2 << 3 << QStringList {};
        QTest::newRow("shed ledger, upwards")
            << "frmViewRawStrLocWiseStkLedger" << QStringList { "10-04-2024", "31-05-2024", "Shed One" } << 1 << 1
            << QStringList { "0.00", "2,500.00", "0.00", "0.00" };
        QTest::newRow("shed summary")
            << "frmViewRawStorageWiseStkSmry" << QStringList {} << 2 << 1
            << QStringList { "0.00", "4,000.00", "4,300.00", "-300.00", "0.00", "400.00", "400.00", "0.00" };
        // Ram Lal Pather's five rows, paid on carried items: columns 2 to 13 by position.
        QTest::newRow("pather ledger")
            << "frmViewPthWiseRawStockLedger" << QStringList { "01-04-2024", "31-05-2024", "Ram Lal Pather" } << 2
            << 6
            << QStringList { "1,900.00", "300.00", "2,200.00", "100.00", "0.00", "100.00", "1,000.00", "200.00",
                   "1,200.00", "550.00", "120.00", "670.00" };
        // The four pathers (D'Souza Pather first, nothing before his 22-06 moulding), columns 1 to
        // 15 by position.
        QTest::newRow("pather summary")
            << "frmViewPatherWiseRawStockSummary" << QStringList { "01-04-2024", "31-05-2024" } << 2 << 5
            << QStringList { "4,900.00", "600.00", "5,500.00", "100.00", "0.00", "100.00", "2,000.00", "200.00",
                   "2,200.00", "0.00", "0.00", "0.00", "2,800.00", "400.00", "3,200.00" };
        // Over the year, with the 22-06 moulding (D'Souza 600 / 100, Gopal 400) left uncarried.
        QTest::newRow("older pather summary")
            << "frmViewPatherWiseRawStockSummary_Old" << QStringList {} << 5 << 2
            << QStringList { "5,900.00", "700.00", "6,600.00", "4,000.00", "400.00", "4,400.00", "100.00", "0.00",
                   "100.00", "1,800.00", "300.00", "2,100.00" };
    }
    void rangeTotalsOfEachView()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, filter);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QStringList, boxes);
        ReportView* view = open(form);
        QVERIFY(view);
        view->setFilterAndLoad(filter.value(0), filter.value(1), filter.value(2));
        FlexGrid* g = view->fGrid;
        testsupport::clickCell(g, first, 2);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, last, 2, Qt::ControlModifier);
        QCOMPARE(boxTexts(view), boxes);
        QCOMPARE(view->frameTotals->isVisible(), !boxes.isEmpty());
    }

    // The pather's labour stands on the rows of the pay basis and the totals follow it (Ram Lal
    // Pather: moulded 620 and 510, carried 620, waste 50; paid 1500).
    void patherLedgerFollowsThePayBasis_data()
    {
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QStringList>("labour"); // column 13 of each row
        QTest::addColumn<QStringList>("totals"); // columns 11 to 15 of the total row
        const QStringList onCarried = { "", "620", "0", "50", "" };
        const QStringList onMoulding = { "620", "", "0", "50", "510" };
        QTest::newRow("on carried items") << "0" << onCarried
                                          << QStringList { "550.00", "120.00", "670.00", "1500.00", "-830.00" };
        QTest::newRow("no setting") << "" << onCarried
                                    << QStringList { "550.00", "120.00", "670.00", "1500.00", "-830.00" };
        QTest::newRow("on moulding") << "1" << onMoulding
                                     << QStringList { "1000.00", "180.00", "1180.00", "1500.00", "-320.00" };
        QTest::newRow("any other number") << "2" << onMoulding
                                          << QStringList { "1000.00", "180.00", "1180.00", "1500.00", "-320.00" };
    }
    void patherLedgerFollowsThePayBasis()
    {
        QFETCH(QString, basis);
        QFETCH(QStringList, labour);
        QFETCH(QStringList, totals);
        SaveOption(QStringLiteral("PATHAI_LINK_METHOD"), basis, true);
        ReportView* view = open(QStringLiteral("frmViewPthWiseRawStockLedger"));
        QVERIFY(view);
        view->setFilterAndLoad(
            QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"), QStringLiteral("Ram Lal Pather"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 2 + labour.size() + 2);
        QStringList shown;
        for (int r = 2; r < 2 + labour.size(); ++r)
            shown << g->textMatrix(r, 13);
        QCOMPARE(shown, labour);
        QStringList total;
        for (int c = 11; c <= 15; ++c)
            total << g->textMatrix(g->rows() - 1, c);
        QCOMPARE(total, totals);
    }

    // Paid on moulding, the summary's link band adds moulding to the measured waste and the labour
    // is the moulding's (Ram Lal: 620 + 510 moulded, 50 waste); the measured row opens the
    // measurement and loading detail of the period.
    void patherSummaryOnMoulding()
    {
        SaveOption(QStringLiteral("PATHAI_LINK_METHOD"), QStringLiteral("1"), true);
        ReportView* view = open(QStringLiteral("frmViewPatherWiseRawStockSummary"));
        QVERIFY(view);
        view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->textMatrix(0, 16), QStringLiteral("Pathai + Pamayash"));
        QCOMPARE(g->textMatrix(4, 0), QStringLiteral("Ram Lal Pather"));
        QStringList shown;
        for (int c = 16; c <= 23; ++c)
            shown << g->textMatrix(4, c);
        QCOMPARE(shown, QStringList({ "2000", "300", "2300", "1000.00", "180.00", "1180.00", "1500.00", "-320.00" }));

        QCOMPARE(g->textMatrix(6, 0), QStringLiteral("Pamayash"));
        g->setRow(6);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Return);
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmViewPthWiseRawStockLedger")));
        auto* detail = qobject_cast<ReportView*>(ui::FormRegistry::find(QStringLiteral("frmViewPamayashandBharaiDetail")));
        QVERIFY(detail);
        QVERIFY2(detail->windowTitle().contains(QStringLiteral("01-04-2024")), qPrintable(detail->windowTitle()));
    }

    // A right click marks a pather's row (bold, italic, raised) and a second one clears it;
    // "&Highlighted" keeps the marked rows alone, where right clicks mark nothing, and "All (&H)"
    // brings every row back from the books, unmarked.
    void patherSummaryKeepsMarkedRows()
    {
        ReportView* view = open(QStringLiteral("frmViewPatherWiseRawStockSummary"));
        QVERIFY(view);
        QVERIFY(view->cmdShowSelected);
        QCOMPARE(view->cmdShowSelected->text(), QStringLiteral("&Highlighted"));
        QCOMPARE(view->cmdShowSelected->toolTip(), QStringLiteral("Shows highlighted rows only"));
        QCOMPARE(view->cmdShowSelected->x(), view->cmdAutoFit->x() + view->cmdAutoFit->width() + 1);
        view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        FlexGrid* g = view->fGrid;
        // Four pathers, the measured row, the separator and the total under the two title rows.
        QCOMPARE(g->rows(), 2 + 4 + 1 + 2);
        QCOMPARE(g->textMatrix(4, 0), QStringLiteral("Ram Lal Pather"));
        QCOMPARE(g->textMatrix(5, 0), QStringLiteral("Shyam Pather"));
        auto rightClick = [g](int row) {
            QCoreApplication::processEvents();
            QTest::mouseClick(g->viewport(), Qt::RightButton, {}, g->cellRect(row, 0).center());
        };
        rightClick(3);
        rightClick(4);
        rightClick(5);
        rightClick(3);
        QVERIFY(!view->rowMarked(3));
        QVERIFY(view->rowMarked(4));
        QVERIFY(view->rowMarked(5));
        g->setRow(4);
        g->setCol(1);
        QVERIFY(g->cellFontItalic());
        QCOMPARE(g->cellTextStyle(), 1);

        QTest::mouseClick(view->cmdShowSelected, Qt::LeftButton);
        QCOMPARE(view->cmdShowSelected->text(), QStringLiteral("All (&H)"));
        QCOMPARE(g->rows(), 2 + 2);
        QCOMPARE(g->textMatrix(2, 0), QStringLiteral("Ram Lal Pather"));
        QCOMPARE(g->textMatrix(3, 0), QStringLiteral("Shyam Pather"));
        rightClick(2);
        QVERIFY(view->rowMarked(2));

        QTest::mouseClick(view->cmdShowSelected, Qt::LeftButton);
        QCOMPARE(view->cmdShowSelected->text(), QStringLiteral("&Highlighted"));
        QCOMPARE(g->rows(), 2 + 4 + 1 + 2);
        for (int r = 2; r < g->rows(); ++r)
            QVERIFY(!view->rowMarked(r));
    }

    // The two pather summaries keep their columns as the later chooser does: OK keeps the choice
    // at once without a question, and closing keeps the widths the grid then has.
    void patherSummariesKeepTheirColumns_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("filter");
        QTest::newRow("summary") << "frmViewPatherWiseRawStockSummary" << QStringList { "01-04-2024", "31-05-2024" };
        QTest::newRow("older summary") << "frmViewPatherWiseRawStockSummary_Old" << QStringList {};
    }
    void patherSummariesKeepTheirColumns()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, filter);
        ReportView* view = open(form);
        QVERIFY(view);
        view->setFilterAndLoad(filter.value(0), filter.value(1));
        FlexGrid* g = view->fGrid;
        ui::TestScript script;
        QTest::mouseClick(view->cmdColumns, Qt::LeftButton);
        QVERIFY(view->frameCols->isVisible());
        for (int i = 0; i < view->lstCols->count(); ++i)
            view->lstCols->item(i)->setCheckState(i == 2 ? Qt::Unchecked : Qt::Checked);
        QTest::mouseClick(view->cmdColOK, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), QStringList {});
        QCOMPARE(g->colWidth(2), 0);
        auto widths = [g] {
            QStringList out;
            for (int c = 0; c < g->cols(); ++c)
                out << QStringLiteral("%1-%2").arg(c).arg(g->colWidth(c));
            return out.join(QLatin1Char(','));
        };
        const QString key = QStringLiteral("ColSet_") + form;
        QCOMPARE(fx.company->option(key).toString(), widths());
        QVERIFY(widths().contains(QStringLiteral(",2-0,")));
        g->setColWidth(1, 2000);
        const QString atClose = widths();
        QTest::mouseClick(view->cmdReturn, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(fx.company->option(key).toString(), atClose);
    }

    // The shed summary's columns take their own shares of the grid's width.
    void shedSummaryHasItsOwnWidths()
    {
        ReportView* view = open(QStringLiteral("frmViewRawStorageWiseStkSmry"));
        QVERIFY(view);
        view->setFilterAndLoad({}, {});
        FlexGrid* g = view->fGrid;
        const QList<double> shares = { 0.0774907749077491, 0.116236162361624, 0.103321033210332, 0.118081180811808,
            0.107011070110701, 0.116236162361624, 0.103321033210332, 0.118081180811808, 0.107011070110701 };
        const double width = ui::twips::fromPixels(g->width());
        QCOMPARE(g->cols(), int(shares.size()));
        for (int c = 0; c < g->cols(); ++c)
            QCOMPARE(g->colWidth(c), int(std::lround(width * shares.at(c))));
    }

    // A heading dragged onto another column moves nothing in the views whose columns keep their
    // order, and a press on a heading starts no drag there; the pather summary moves it.
    void columnDrags_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<bool>("moves");
        QTest::newRow("location ledger") << "frmViewLocWiseRawStockLedger"
                                         << QStringList { "01-04-2024", "31-05-2024", "Field North" } << false;
        QTest::newRow("location summary") << "frmViewLocWiseStkSmry" << QStringList {} << false;
        QTest::newRow("pather ledger") << "frmViewPthWiseRawStockLedger"
                                       << QStringList { "01-04-2024", "31-05-2024", "Ram Lal Pather" } << false;
        QTest::newRow("pather summary") << "frmViewPatherWiseRawStockSummary"
                                        << QStringList { "01-04-2024", "31-05-2024" } << true;
    }
    void columnDrags()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, filter);
        QFETCH(bool, moves);
        ReportView* view = open(form);
        QVERIFY(view);
        view->setFilterAndLoad(filter.value(0), filter.value(1), filter.value(2));
        FlexGrid* g = view->fGrid;
        const QStringList before = headings(g);
        g->setTag(QStringLiteral(" 2")); // as a press on the third heading leaves it
        QCoreApplication::processEvents();
        moveOver(g->viewport(), g->cellRect(g->fixedRows(), 4).center());
        QCOMPARE(g->mouseCol(), 4);
        emit g->dragDrop(nullptr, 0, 0);
        QStringList after = before;
        if (moves)
            after.move(2, 4);
        QCOMPARE(headings(g), after);
        if (moves)
            return;
        g->setTag(QString());
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, g->cellRect(0, 2).center());
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, g->cellRect(0, 2).center());
        QVERIFY(g->tag().toString().isEmpty());
    }

    // Each format (a load, a resize) leaves the first data row current at column 0, and a
    // reload by Auto Refresh puts back the row that was current; the location views open with
    // "Landscape Printing" ticked, as the pather ledger and the older summary do.
    void formatsLeaveTheFirstCellCurrent_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<bool>("tickedAtOpen");
        QTest::newRow("location ledger") << "frmViewLocWiseRawStockLedger"
                                         << QStringList { "01-04-2024", "31-05-2024", "Field North" } << true;
        QTest::newRow("location summary") << "frmViewLocWiseStkSmry" << QStringList {} << true;
        QTest::newRow("pather ledger") << "frmViewPthWiseRawStockLedger"
                                       << QStringList { "01-04-2024", "31-05-2024", "Ram Lal Pather" } << true;
        QTest::newRow("pather summary") << "frmViewPatherWiseRawStockSummary"
                                        << QStringList { "01-04-2024", "31-05-2024" } << false;
        QTest::newRow("older pather summary") << "frmViewPatherWiseRawStockSummary_Old" << QStringList {} << true;
    }
    void formatsLeaveTheFirstCellCurrent()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, filter);
        QFETCH(bool, tickedAtOpen);
        ReportView* view = open(form);
        QVERIFY(view);
        QCOMPARE(view->chkOrientation->isChecked(), tickedAtOpen);
        view->setFilterAndLoad(filter.value(0), filter.value(1), filter.value(2));
        FlexGrid* g = view->fGrid;
        QCOMPARE(QPoint(g->col(), g->row()), QPoint(0, 2));
        testsupport::clickCell(g, 3, 2);
        QCOMPARE(QPoint(g->col(), g->row()), QPoint(2, 3));
        view->resize(view->width() - 40, view->height());
        QCOMPARE(QPoint(g->col(), g->row()), QPoint(0, 2));
        testsupport::clickCell(g, 3, 2);
        objADO->TRANSACTION_NO += 1;
        view->Form_Activate();
        QCOMPARE(QPoint(g->col(), g->row()), QPoint(0, 3));
    }

    // The three pather views print three columns of 1000, 2000 and 1000 twips over their own
    // page width (ledger and older summary 10400 / 15090, the summary 11000 / 16000): each caption
    // Int(w / 4000 * P) - 80 wide, the headings (10397 wide) centred over the placed width. Only
    // the summary names the district and rules its footer as wide as the columns; the other two
    // open with "Landscape Printing" ticked.
    void patherViewsPrintOverTheirPageWidth_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<bool>("tickedAtOpen");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("placed");
        QTest::addColumn<int>("headingLeft");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("footerRule");
        const QStringList pather = { "01-04-2024", "31-05-2024", "Ram Lal Pather" };
        const QStringList period = { "01-04-2024", "31-05-2024" };
        // 10400 / 4: 2600 - 80; 10400 / 2: 5200 - 80; 10400 / 2 - 10397 / 2 = 1.5.
        QTest::newRow("ledger, portrait")
            << "frmViewPthWiseRawStockLedger" << pather << true << false << QList<int> { 2520, 5120, 2520 } << 10400
            << 2 << "Kiln Road, Sonipat" << 10400;
        // 15090 / 4 = 3772.5: 3772 - 80; 7545 - 80; placed 3772 + 7545 + 3772; 7544.5 - 5198.5.
        QTest::newRow("ledger, landscape")
            << "frmViewPthWiseRawStockLedger" << pather << true << true << QList<int> { 3692, 7465, 3692 } << 15089
            << 2346 << "Kiln Road, Sonipat" << 10400;
        // 11000 / 4: 2750 - 80; 5500 - 80; 5500 - 5198.5 = 301.5.
        QTest::newRow("summary, portrait")
            << "frmViewPatherWiseRawStockSummary" << period << false << false << QList<int> { 2670, 5420, 2670 }
            << 11000 << 302 << "Kiln Road, Distt. Sonipat" << 11000;
        // 16000 / 4: 4000 - 80; 8000 - 80; 8000 - 5198.5 = 2801.5.
        QTest::newRow("summary, landscape")
            << "frmViewPatherWiseRawStockSummary" << period << false << true << QList<int> { 3920, 7920, 3920 } << 16000
            << 2802 << "Kiln Road, Distt. Sonipat" << 16000;
        QTest::newRow("older summary, portrait")
            << "frmViewPatherWiseRawStockSummary_Old" << QStringList {} << true << false
            << QList<int> { 2520, 5120, 2520 } << 10400 << 2 << "Kiln Road, Sonipat" << 10400;
    }
    void patherViewsPrintOverTheirPageWidth()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, filter);
        QFETCH(bool, tickedAtOpen);
        QFETCH(bool, landscape);
        QFETCH(QList<int>, widths);
        QFETCH(int, placed);
        QFETCH(int, headingLeft);
        QFETCH(QString, address);
        QFETCH(int, footerRule);
        ReportView* view = open(form);
        QVERIFY(view);
        QCOMPARE(view->chkOrientation->isChecked(), tickedAtOpen);
        view->setFilterAndLoad(filter.value(0), filter.value(1), filter.value(2));
        FlexGrid* g = view->fGrid;
        for (int c = 0; c < g->cols(); ++c)
            g->setColWidth(c, 0);
        g->setColWidth(2, 1000);
        g->setColWidth(3, 2000);
        g->setColWidth(4, 1000);
        if (view->chkOrientation->isChecked() != landscape)
            QTest::mouseClick(view->chkOrientation, Qt::LeftButton, {}, QPoint(5, view->chkOrientation->height() / 2));
        QCOMPARE(view->chkOrientation->isChecked(), landscape);
        ui::TestScript script;
        script.answerInput(QStringLiteral("1"));
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("cmdPreview")), Qt::LeftButton);
        QVERIFY(script.shown().isEmpty());

        rptCommon& rpt = rptCommon::shared();
        QList<int> shown;
        for (int k = 0; k < 3; ++k)
            shown << rpt.label(QStringLiteral("lblPH_%1").arg(k))->width();
        QCOMPARE(shown, widths);
        QVERIFY(!rpt.label(QStringLiteral("lblPH_3"))->isVisible());
        QCOMPARE(rpt.line(QStringLiteral("HLine0"))->width(), placed);
        QCOMPARE(rpt.line(QStringLiteral("VLine_PH4"))->left(), placed);
        for (const char* heading : { "lblCompanyName", "lblAddress", "lblReportTitle" })
            QCOMPARE(rpt.label(QLatin1String(heading))->left(), headingLeft);
        QCOMPARE(rpt.label(QStringLiteral("lblAddress"))->caption(), address);
        QCOMPARE(rpt.line(QStringLiteral("Line1"))->width(), footerRule);
    }

    // The text page of the pather views over four shown columns of 1000, 2000, 1000 and 1000
    // twips, margins left 2 and right 1. The ledger (first generation) widens landscape to 124
    // by 45: W = 121, columns 23, 47, 23, 23 and three separators, the columns but the last 96 >
    // 80, so the page is 99 and its rules 96; its bottom margin unset counts as 5, so a page
    // breaks at line 38. The summary (second generation) lands on 120 by 35: W = 117, 22, 46, 22,
    // 22 and rules of 117;
    // in portrait with no paper width set it stays 80: W = 77, 14, 30, 14, 14, rules of 77 (the
    // ledger's would be 61 on a page of 64); its unset bottom margin stays 0, so landscape breaks
    // at 33, portrait at 68. The head (name, address, two blanks, title, rule, band line,
    // headings, rule) leaves the line counter at 10.
    void patherTextPagesByGeneration_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("paperWidth");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("joint");
        QTest::addColumn<int>("firstPageRows");
        QTest::newRow("ledger, landscape")
            << "frmViewPthWiseRawStockLedger" << true << 80 << QList<int> { 23, 47, 23, 23 } << 96 << ", " << 38 - 10;
        QTest::newRow("summary, landscape") << "frmViewPatherWiseRawStockSummary" << true << 80
                                            << QList<int> { 22, 46, 22, 22 } << 117 << ", Distt. " << 33 - 10;
        QTest::newRow("summary, portrait, no paper width")
            << "frmViewPatherWiseRawStockSummary" << false << 0 << QList<int> { 14, 30, 14, 14 } << 77 << ", Distt. "
            << 68 - 10;
    }
    void patherTextPagesByGeneration()
    {
        QFETCH(QString, form);
        QFETCH(bool, landscape);
        QFETCH(int, paperWidth);
        QFETCH(QList<int>, widths);
        QFETCH(int, rule);
        QFETCH(QString, joint);
        QFETCH(int, firstPageRows);
        const auto kept = std::make_tuple(intPrnPaperWidth, intPrnPaperLength, intPrnLeftMargin, intPrnRightMargin,
            intPrnTopMargin, intPrnBottomMargin);
        intPrnPaperWidth = paperWidth;
        intPrnPaperLength = 70;
        intPrnLeftMargin = 2;
        intPrnRightMargin = 1;
        intPrnTopMargin = 0;
        intPrnBottomMargin = 0;
        ReportView* view = open(form);
        QVERIFY(view);
        const bool ledger = form == QLatin1String("frmViewPthWiseRawStockLedger");
        view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"),
            ledger ? QStringLiteral("Ram Lal Pather") : QString());
        FlexGrid* g = view->fGrid;
        for (int c = 0; c < g->cols(); ++c)
            g->setColWidth(c, 0);
        g->setColWidth(1, 1000);
        g->setColWidth(2, 2000);
        g->setColWidth(3, 1000);
        g->setColWidth(4, 1000);
        for (int k = 0; k < 80; ++k)
            g->addItem(QString());
        if (view->chkOrientation->isChecked() != landscape)
            QTest::mouseClick(view->chkOrientation, Qt::LeftButton, {}, QPoint(5, view->chkOrientation->height() / 2));
        ui::TestScript script;
        script.answerInput(QStringLiteral("3"));
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("cmdPreview")), Qt::LeftButton);
        std::tie(intPrnPaperWidth, intPrnPaperLength, intPrnLeftMargin, intPrnRightMargin, intPrnTopMargin,
            intPrnBottomMargin)
            = kept;

        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QVERIFY(lines.size() > 12);
        const CompanyHeading company = CurrentCompanyHeading();
        QCOMPARE(
            lines.at(1).trimmed(), (company.strAddress.trimmed() + joint + company.strDistrict.trimmed()).toLatin1());
        QCOMPARE(lines.at(5), QByteArray("  ") + QByteArray(rule, '-') + "\r");
        QByteArray separator = "  ";
        for (int width : widths)
            separator += QByteArray(width, '=') + "|";
        separator.chop(1);
        QVERIFY(lines.contains(separator + "\r"));
        const int pageLine = int(lines.indexOf(QByteArray("  Page 1\r")));
        QVERIFY(pageLine > 0);
        QCOMPARE(pageLine - 1 - 9, firstPageRows);
    }

    void screenshotOfThePatherSummary()
    {
        ReportView* view = open(QStringLiteral("frmViewPatherWiseRawStockSummary"));
        QVERIFY(view);
        view->resize(1600, 500);
        view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        QCOMPARE(testsupport::keepPicture(view, QStringLiteral("frmViewPatherWiseRawStockSummary.png"),
                     { { QStringLiteral("fGrid[0,1]"), QStringLiteral("Pathai") },
                         { QStringLiteral("fGrid[4,0]"), QStringLiteral("Ram Lal Pather") },
                         { QStringLiteral("fGrid[4,13]"), QStringLiteral("800") } }),
            QString());
    }

    void screenshotOfTheLocationLedger()
    {
        ReportView* view = open(QStringLiteral("frmViewLocWiseRawStockLedger"));
        QVERIFY(view);
        view->resize(1366, 500);
        view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"), QStringLiteral("Field North"));
        QCOMPARE(testsupport::keepPicture(view, QStringLiteral("frmViewLocWiseRawStockLedger.png"),
                     { { QStringLiteral("fGrid[0,1]"), QStringLiteral("Bricks") },
                         { QStringLiteral("fGrid[2,2]"), QStringLiteral("1800") },
                         { QStringLiteral("fGrid[5,9]"), QStringLiteral("2700") } }),
            QString());
    }
};

TEJORA_TEST(tst_RawStockViews)
#include "tst_RawStockViews.moc"

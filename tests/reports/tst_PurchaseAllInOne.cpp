// The all-in-one purchase register on the season company with JC-3's three lines added: its
// totals agree with the suppliers' credits, "Purchase A/c" and the item-wise register over every
// item; a bill's amounts count once in the total row and in range totals; the registers refuse
// a period outside the financial year and a condition date that is no date.
// Periods run from 01-04-2024 to 02-08-2024: the base, the earlier windows and JC-3's day.

#include "GridHints.h"
#include "PurchaseBills.h"
#include "ReportsFixture.h"

#include "core/ReportFilterCondition.h"
#include "core/mdlLocal.h"
#include "platform/db/Field.h"
#include "platform/db/QueryCatalog.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/ReportParts.h"
#include "platform/ui/TestScript.h"
#include "purchases/PurchasesWindows.h"
#include "purchases/frmIssueMiscItems.h"
#include "tests/support/FormDriving.h"
#include "tests/support/Pictures.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

namespace {

const QString kStart = QStringLiteral("01-04-2024");
const QString kEnd = QStringLiteral("02-08-2024");

// Rows of the register: 1 JC-1, 2 to 4 JC-3's lines, 5 the separator, 6 the total.
constexpr int kTotalRow = 6;

}

class tst_PurchaseAllInOne : public QObject {
    Q_OBJECT
    ReportsFixture fx;

    static ReportView* open(const QString& form, const QString& item = {})
    {
        ReportView* view = ReportsFixture::openView(form);
        if (view)
            view->setFilterAndLoad(kStart, kEnd, item);
        return view;
    }
    static ReportView* openAllInOne() { return open(QStringLiteral("frmViewPurchRegAllInOne")); }

    static double ledgerSum(const QString& sql)
    {
        const auto e = db::QueryCatalog::expand(sql);
        return objADO->CmnConection()
            .rows(e.sql, { QStringLiteral("2024-04-01"), QStringLiteral("2024-08-02") })
            .value(0)
            .value(0)
            .toDouble();
    }
    // The rows painted in the pale green band.
    static QList<int> bandRows(ReportView* v)
    {
        FlexGrid* g = v->fGrid;
        const bool was = v->blnEnterCellOn;
        v->blnEnterCellOn = false; // reading a cell must not move the band
        const int kr = g->row(), kc = g->col();
        QList<int> rows;
        for (int r = g->fixedRows(); r < g->rows(); ++r) {
            g->setRow(r);
            g->setCol(10);
            if (g->cellBackColor() == 0xD5F9E2)
                rows << r;
        }
        g->setRow(kr);
        g->setCol(kc);
        v->blnEnterCellOn = was;
        return rows;
    }
    static QString twoPlaces(double v) { return QString::number(v, 'f', 2); }

private slots:
    void init()
    {
        fx.start();
        WindowRow::registerForms(purchasesWindows());
        testsupport::SeasonFixture::build();
    }
    void cleanup() { fx.finish(); }

    // JC-1 55000 and JC-3 30600 (gross 30500, freight 600, discount 500): each bill's amounts
    // once, its lines' quantities and gross every line.
    void totalsAgreeWithTheLedgerAndTheItemRegister()
    {
        purchasebills::saveThreeLineBill();
        ReportView* v = openAllInOne();
        QVERIFY(v);
        FlexGrid* g = v->fGrid;
        QCOMPARE(g->rows(), kTotalRow + 1);
        QCOMPARE(g->textMatrix(kTotalRow, 0), QStringLiteral("Total"));
        const QList<QPair<int, QString>> totals = { { 5, "85500.00" }, { 8, "600.00" }, { 9, "0.00" },
            { 10, "500.00" }, { 13, "0.00" }, { 16, "85600.00" }, { 17, "85600.00" }, { 20, "16.00" },
            { 23, "85500.00" } };
        for (const auto& [col, sum] : totals)
            QCOMPARE(g->textMatrix(kTotalRow, col), sum);
        QCOMPARE(g->textMatrix(kTotalRow, 12), QString()); // a rate is never summed

        // The bill amounts are the suppliers' credits; the gross purchase is what "Purchase A/c"
        // is debited (no tax on either bill).
        QCOMPARE(twoPlaces(ledgerSum(QStringLiteral(
                     "SELECT sum(numCr) FROM Ac_Mov_Purchase WHERE strOtherLedger = 'Purchase A/c' "
                     "AND datDate BETWEEN ? AND ?"))),
            g->textMatrix(kTotalRow, 16));
        QCOMPARE(twoPlaces(ledgerSum(QStringLiteral(
                     "SELECT sum(numDr) FROM Ac_Mov_Purchase WHERE strLedgerName = 'Purchase A/c' "
                     "AND datDate BETWEEN ? AND ?"))),
            g->textMatrix(kTotalRow, 17));

        // The item-wise register item by item comes to the same bills.
        double net = 0, gross = 0, quantity = 0;
        const auto items = objADO->CmnConection().rows(
            QStringLiteral("SELECT DISTINCT strItemNameOther FROM ItemMaster ORDER BY strItemNameOther"));
        QVERIFY(items.size() > 1);
        for (const QVariantList& item : items) {
            ReportView* itemWise = open(QStringLiteral("frmViewItemWisePurchRegr"), item.value(0).toString());
            QVERIFY(itemWise);
            FlexGrid* ig = itemWise->fGrid;
            net += ig->textMatrix(ig->rows() - 1, 15).toDouble();
            gross += ig->textMatrix(ig->rows() - 1, 7).toDouble();
            quantity += ig->textMatrix(ig->rows() - 1, 4).toDouble();
            itemWise->close();
        }
        QCOMPARE(twoPlaces(net), g->textMatrix(kTotalRow, 16));
        QCOMPARE(twoPlaces(gross), g->textMatrix(kTotalRow, 23));
        QCOMPARE(twoPlaces(quantity), g->textMatrix(kTotalRow, 20));
    }

    // JC-3's header shows once over its three lines: its cells merge, its date block is the
    // three rows, and a row of any line opens the bill.
    void billHeaderOnceOverItsLines()
    {
        ReportsFixture::stubVoucherForms({ "frmPurchaseVoucher" });
        purchasebills::saveThreeLineBill();
        ReportView* v = openAllInOne();
        QVERIFY(v);
        FlexGrid* g = v->fGrid;
        for (int col = 0; col < 24; ++col)
            QCOMPARE(g->mergeCol(col), col < 18);
        QCOMPARE(g->textMatrix(3, 2), QStringLiteral("JC-3"));
        QCOMPARE(g->textMatrix(3, 19), QStringLiteral("Coal"));
        QCOMPARE(g->colWidth(1), 0); // the voucher number hidden
        testsupport::clickCell(g, 3, 2);
        QCOMPARE(g->row(), 3);
        QCOMPARE(bandRows(v), QList<int>({ 2, 3, 4 }));
        v->fGrid_DblClick();
        auto* stub = dynamic_cast<VoucherFormStub*>(ui::FormRegistry::find(QStringLiteral("frmPurchaseVoucher")));
        QVERIFY(stub);
        QCOMPARE(stub->keys, QStringList { "2" });
    }

    // Up in a bill column moves to the previous date's block and bands it; in a line's column
    // (from "Unloading Amount" on) it moves one row and leaves the band where it was.
    void blocksOnlyInTheBillColumns_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("band");
        QTest::newRow("Bill No") << 2 << 1 << QList<int> { 1 };
        QTest::newRow("Loading Amount") << 14 << 1 << QList<int> { 1 };
        QTest::newRow("Unloading Amount") << 15 << 2 << QList<int> { 2, 3, 4 };
        QTest::newRow("Item Name") << 19 << 2 << QList<int> { 2, 3, 4 };
    }
    void blocksOnlyInTheBillColumns()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QList<int>, band);
        purchasebills::saveThreeLineBill();
        ReportView* v = openAllInOne();
        QVERIFY(v);
        FlexGrid* g = v->fGrid;
        testsupport::clickCell(g, 3, 2);
        QCOMPARE(bandRows(v), QList<int>({ 2, 3, 4 }));
        g->setCol(col);
        QCOMPARE(bandRows(v), QList<int>({ 2, 3, 4 }));
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(g->row(), row);
        QCOMPARE(g->col(), col);
        QCOMPARE(bandRows(v), band);
    }

    // Boxes: total gross, freight, other charges, discount, tax, bill amount (once per bill),
    // quantity and gross amount (every line).
    void rangeTotalsCountABillOnce_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("JC-3's three lines") << 2 << 4
                                            << QStringList { "30,500.00", "600.00", "0.00", "500.00", "0.00",
                                                   "30,600.00", "6.00", "30,500.00" };
        QTest::newRow("upwards") << 4 << 2
                                 << QStringList { "30,500.00", "600.00", "0.00", "500.00", "0.00", "30,600.00",
                                        "6.00", "30,500.00" };
        // Its second and third lines: no bill begins there.
        QTest::newRow("JC-3's later lines") << 3 << 4
                                            << QStringList { "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                                                   "4.00", "20,500.00" };
        // JC-1 and the first line of JC-3: both bills, three of the lines' figures.
        QTest::newRow("two bills") << 1 << 2
                                   << QStringList { "85,500.00", "600.00", "0.00", "500.00", "0.00", "85,600.00",
                                          "12.00", "65,000.00" };
    }
    void rangeTotalsCountABillOnce()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QStringList, boxes);
        purchasebills::saveThreeLineBill();
        ReportView* v = openAllInOne();
        QVERIFY(v);
        FlexGrid* g = v->fGrid;
        testsupport::clickCell(g, first, 3);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, last, 3, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control);
        QVERIFY(v->frameTotals->isVisible());
        QStringList shown;
        for (QLineEdit* box : v->totalBoxes)
            shown << box->text();
        QCOMPARE(shown, boxes);
    }

    // The item-wise register of Coal on JC-3's day: its three lines, the separator and the total.
    // Each line takes the rounded share of the gross up to it (over 30500) less that before it:
    // freight 600 gives 196.72, 491.80 - 196.72 = 295.08 and 600 - 491.80 = 108.20, the discount
    // 500 gives 163.93, 409.84 - 163.93 = 245.91 and 500 - 409.84 = 90.16, the sub total and the
    // bill (30600) give 10032.79, 15049.18 and 5518.03. Boxes: quantity, gross, freight, challan, other
    // expenses, discount, sub total, tax, net.
    void itemWiseRangeTotals_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QStringList>("boxes");
        const QStringList wholeBill { "6.00", "30,500.00", "600.00", "0.00", "0.00", "500.00", "30,600.00", "0.00",
            "30,600.00" };
        QTest::newRow("the three lines") << 1 << 3 << wholeBill;
        QTest::newRow("upwards") << 3 << 1 << wholeBill;
        QTest::newRow("one line") << 2 << 2
                                  << QStringList { "3.00", "15,000.00", "295.08", "0.00", "0.00", "245.91", "15,049.18",
                                         "0.00", "15,049.18" };
        QTest::newRow("the later lines") << 2 << 3
                                         << QStringList { "4.00", "20,500.00", "403.28", "0.00", "0.00", "336.07",
                                                "20,567.21", "0.00", "20,567.21" };
        // The total row counts again.
        QTest::newRow("down to the total") << 1 << 5
                                           << QStringList { "12.00", "61,000.00", "1,200.00", "0.00", "0.00",
                                                  "1,000.00", "61,200.00", "0.00", "61,200.00" };
    }
    void itemWiseRangeTotals()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QStringList, boxes);
        purchasebills::saveThreeLineBill();
        ReportView* v = ReportsFixture::openView(QStringLiteral("frmViewItemWisePurchRegr"));
        QVERIFY(v);
        v->setFilterAndLoad(QStringLiteral("02-08-2024"), QStringLiteral("02-08-2024"), QStringLiteral("Coal"));
        FlexGrid* g = v->fGrid;
        QCOMPARE(g->rows(), 6);
        testsupport::clickCell(g, first, 3);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, last, 3, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control);
        QVERIFY(v->frameTotals->isVisible());
        QStringList names, shown;
        for (QLineEdit* box : v->totalBoxes) {
            names << box->objectName();
            shown << box->text();
        }
        QCOMPARE(names,
            QStringList({ "txtQuantity", "txtGrossAmount", "txtFreightAmount", "txtChallan", "txtOtherExpenses",
                "txtDiscountAmount", "txtSubTotal", "txtTaxAmt", "txtNetAmount" }));
        QCOMPARE(shown, boxes);
    }

    // Over the grid the first 15 moves show the find hint, the next 15 the range-totals hint;
    // a view without range totals shows the find hint alone.
    void gridHintsAlternate_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("alternates");
        QTest::newRow("item-wise") << "frmViewItemWisePurchRegr"
                                   << "Coal" << true;
        QTest::newRow("all-in-one") << "frmViewPurchRegAllInOne"
                                    << "" << true;
        // The accessory reports have no range totals.
        QTest::newRow("party-wise accessory issues") << "frmViewPartyWiseIssueofMiscItems"
                                                     << "Ram Lal Pather" << false;
        QTest::newRow("accessory stock summary") << "frmViewPathaiAccStkSmry"
                                                 << "" << false;
        QTest::newRow("stock summary") << "frmViewStockSummary"
                                       << "" << true;
    }
    void gridHintsAlternate()
    {
        QFETCH(QString, form);
        QFETCH(QString, item);
        QFETCH(bool, alternates);
        ReportView* v = open(form, item);
        QVERIFY(v);
        QCoreApplication::processEvents();
        const QStringList shown = gridhints::overGrid(v);
        const QString& find = gridhints::kFind;
        const QString& totals = gridhints::kTotals;
        QCOMPARE(shown.mid(0, 15), QStringList(15, find));
        QCOMPARE(shown.mid(15, 15), QStringList(15, alternates ? totals : find));
        QCOMPARE(shown.at(30), alternates ? totals : find); // the 31st move changes nothing
    }

    // A period outside 2024-25 or a condition date that is no date loads nothing: the message
    // says why and the register stays as it stood.
    void refusedFilterKeepsTheRegister_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("message");
        const QString itemWise = QStringLiteral("frmViewItemWisePurchRegr");
        const QString allInOne = QStringLiteral("frmViewPurchRegAllInOne");
        QTest::newRow("item-wise, start before the year")
            << itemWise << "31-03-2024" << "31-05-2024" << ""
            << "Start Date.\nDate must be between 01/04/2024 and 31/03/2025";
        QTest::newRow("item-wise, end after the year")
            << itemWise << "01-04-2024" << "01-04-2025" << ""
            << "End Date.\nDate must be between 01/04/2024 and 31/03/2025";
        QTest::newRow("all-in-one, start before the year")
            << allInOne << "31-03-2024" << "31-05-2024" << ""
            << "Start Date.\nDate must be between 01/04/2024 and 31/03/2025";
        QTest::newRow("all-in-one, no such day")
            << allInOne << "01-04-2024" << "31-05-2024" << "datBillDate| = |31/02/2024|And"
            << "Condition row 1: Invalid Date.";
        QTest::newRow("item-wise, no such day")
            << itemWise << "01-04-2024" << "31-05-2024" << "datBillDate| > |30/02/2024|And"
            << "Condition row 1: Invalid Date.";
    }
    void refusedFilterKeepsTheRegister()
    {
        QFETCH(QString, form);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, condition);
        QFETCH(QString, message);
        ReportView* v = open(form, QStringLiteral("Coal"));
        QVERIFY(v);
        const int rows = v->fGrid->rows();
        QCOMPARE(v->fGrid->textMatrix(1, 2), QStringLiteral("JC-1"));
        const QString before = v->windowTitle();
        if (!condition.isEmpty()) {
            auto* f = dynamic_cast<ConditionFilter*>(v->filter());
            QVERIFY(f);
            const QStringList p = condition.split(QLatin1Char('|'));
            f->setRows({ reportcondition::Row { {}, p.value(0), p.value(1), p.value(2), p.value(3) } });
        }
        ui::TestScript script;
        v->setFilter(start, end, QStringLiteral("Coal"));
        v->cmdOK_Click();
        QCOMPARE(script.shownTexts(), QStringList { message });
        QCOMPARE(v->fGrid->rows(), rows);
        QCOMPARE(v->fGrid->textMatrix(1, 2), QStringLiteral("JC-1"));
        QCOMPARE(v->windowTitle(), before);
    }

    // A report caption kept for a view names the all-in-one register; the accessory stock
    // summary keeps its own title whatever caption is kept for it.
    void keptReportCaption_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::newRow("all-in-one register") << "frmViewPurchRegAllInOne" << "Coal Bills From 01-04-2024 To 02-08-2024";
        QTest::newRow("accessory stock summary") << "frmViewPathaiAccStkSmry" << "Pathai Accessory Stock Summary";
    }
    void keptReportCaption()
    {
        QFETCH(QString, form);
        QFETCH(QString, title);
        SaveOption(QStringLiteral("RptCap_") + form, QStringLiteral("Coal Bills"));
        ReportView* v = open(form);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), title);
        QCOMPARE(v->strReportTitle, title);
    }

    // The printed register leaves a bill-level value empty where the line above holds the same
    // (JC-3's supplier too, the same as JC-1's); loading and the lines' own figures print on
    // every line. Fields: the printable columns, the hidden voucher number left out.
    void printBlanksRepeatedBillValues()
    {
        purchasebills::saveThreeLineBill();
        ReportView* v = openAllInOne();
        QVERIFY(v);
        ui::TestScript script;
        script.answerInput(QStringLiteral("1"));
        v->ChoosePrintMode(true);
        db::Recordset* data = rptCommon::shared().dataSource();
        QVERIFY(data);
        QList<QStringList> printed;
        for (data->moveFirst(); !data->eof(); data->moveNext())
            printed << QStringList { data->field(0).text(), data->field(2).text(), data->field(6).text(),
                data->field(13).text(), data->field(21).text() };
        const QString rule(50, QLatin1Char('='));
        QCOMPARE(printed,
            QList<QStringList>({ { "08/04/2024", "Jain Coal Co", "Included", "0", "5500" },
                { "02/08/2024", "", "Excluded", "0", "5000" }, { "", "", "", "0", "5000" },
                { "", "", "", "0", "5500" }, { rule, rule, rule, rule, rule }, { "Total", "", "", "0.00", "" } }));
    }

    // The bill-level columns are known by their headings: after "Rate" is dragged to the front,
    // the rates 5500, 5000, 5000, 5500 all print (a line's own figure), while "Tax Amount", now
    // one place further right, still prints its 0 on the first line only (JC-1's, then JC-3's
    // lines repeat it) and the total row's 0.00.
    void printBlanksRepeatsByHeadingAfterADrag()
    {
        purchasebills::saveThreeLineBill();
        ReportView* v = openAllInOne();
        QVERIFY(v);
        FlexGrid* g = v->fGrid;
        g->setColPosition(22, 0);
        QCOMPARE(g->textMatrix(0, 0).trimmed(), QStringLiteral("Rate"));
        const auto field = [g](const QString& heading) {
            int printable = 0;
            for (int c = 0; c < g->cols(); ++c) {
                if (g->colWidth(c) <= 30)
                    continue;
                if (g->textMatrix(0, c).trimmed() == heading)
                    return printable;
                ++printable;
            }
            return -1;
        };
        const int rate = field(QStringLiteral("Rate"));
        const int tax = field(QStringLiteral("Tax Amount"));
        QCOMPARE(rate, 0);
        QVERIFY(tax > 0);
        ui::TestScript script;
        script.answerInput(QStringLiteral("1"));
        v->ChoosePrintMode(true);
        db::Recordset* data = rptCommon::shared().dataSource();
        QVERIFY(data);
        QList<QStringList> printed;
        for (data->moveFirst(); !data->eof(); data->moveNext())
            printed << QStringList { data->field(rate).text(), data->field(tax).text() };
        const QString rule(50, QLatin1Char('='));
        QCOMPARE(printed,
            QList<QStringList>(
                { { "5500", "0" }, { "5000", "" }, { "5000", "" }, { "5500", "" }, { rule, rule }, { "", "0.00" } }));
    }

    // The register as a clerk sees it, kept only when it shows both bills and their total.
    void picture()
    {
        purchasebills::saveThreeLineBill();
        ReportView* v = openAllInOne();
        QVERIFY(v);
        testsupport::clickCell(v->fGrid, 3, 2);
        QCOMPARE(testsupport::keepPicture(v, QStringLiteral("frmViewPurchRegAllInOne.png"),
                     testsupport::buttonsOf(v)
                         + QList<testsupport::Shown> { { "fGrid[1,2]", "JC-1" }, { "fGrid[2,2]", "JC-3" },
                             { "fGrid[6,0]", "Total" } }),
            QString());
    }

    // The accessory issue register over the base: Ram Lal Pather's Sancha.
    // The issue register bands the current date's rows from its first three columns; entering a
    // cell further right colours nothing.
    void issueRegisterBandsInItsFirstColumns_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("banded");
        QTest::newRow("Issued To") << 2 << true;
        QTest::newRow("Sr No") << 3 << false;
        QTest::newRow("Remarks") << 7 << false;
    }
    void issueRegisterBandsInItsFirstColumns()
    {
        QFETCH(int, col);
        QFETCH(bool, banded);
        ReportView* v = ReportsFixture::openView(QStringLiteral("frmViewPathaiAssIsuReg"));
        QVERIFY(v);
        v->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        FlexGrid* g = v->fGrid;
        QCOMPARE(g->rows(), 2);
        testsupport::clickCell(g, 1, 5);
        v->cmdClearBookmarks_Click();
        testsupport::clickCell(g, 1, col);
        v->blnEnterCellOn = false; // reading a cell must not move the band
        g->setCol(0);
        QCOMPARE(g->cellBackColor() == 0xD5F9E2, banded);
    }

    // A second issue the same day to Ram Lal Pather, Sancha 2 and Tarpal 1, under the base's
    // Sancha 3. With "Sr No" dragged to the front, the print leaves the date, the entry number and
    // the receiver blank where they repeat the line above, by their headings; the serial numbers
    // 1, 1, 2 all print.
    void issueRegisterPrintBlanksRepeatsByHeading()
    {
        {
            ui::TestScript script;
            auto* form = testsupport::SeasonFixture::openAt<frmIssueMiscItems>(QDate(2024, 4, 2), 1100, 650);
            testsupport::typeInto(form->strLedgerName, QStringLiteral("Ram Lal Pather"));
            testsupport::putRows(form->fGrid_DSFOE,
                { { "1", "Sancha", "2", "02-04-2024", "NA" }, { "2", "Tarpal", "1", "02-04-2024", "NA" } });
            testsupport::SeasonFixture::saveAndClose(form, form->cmdSave, script, "accessory issue");
        }
        ReportView* v = ReportsFixture::openView(QStringLiteral("frmViewPathaiAssIsuReg"));
        QVERIFY(v);
        v->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        FlexGrid* g = v->fGrid;
        QCOMPARE(g->rows(), 4);
        const QString day = g->textMatrix(1, 0);
        QVERIFY(!day.isEmpty());
        g->setColPosition(3, 0);
        QCOMPARE(g->textMatrix(0, 0).trimmed(), QStringLiteral("Sr No"));
        ui::TestScript script;
        script.answerInput(QStringLiteral("1"));
        v->ChoosePrintMode(true);
        db::Recordset* data = rptCommon::shared().dataSource();
        QVERIFY(data);
        QList<QStringList> printed;
        for (data->moveFirst(); !data->eof(); data->moveNext())
            printed << QStringList { data->field(0).text(), data->field(1).text(), data->field(2).text(),
                data->field(3).text(), data->field(4).text() };
        QCOMPARE(printed,
            QList<QStringList>({ { "1", day, "1", "Ram Lal Pather", "Sancha" }, { "1", "", "2", "", "Sancha" },
                { "2", "", "", "", "Tarpal" } }));
    }

    void issueRegisterPicture()
    {
        ReportView* v = ReportsFixture::openView(QStringLiteral("frmViewPathaiAssIsuReg"));
        QVERIFY(v);
        v->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        QCOMPARE(testsupport::keepPicture(v, QStringLiteral("frmViewPathaiAssIsuReg.png"),
                     testsupport::buttonsOf(v)
                         + QList<testsupport::Shown> { { "fGrid[1,2]", "Ram Lal Pather" },
                             { "fGrid[1,4]", "Sancha" } }),
            QString());
    }
};

TEJORA_TEST(tst_PurchaseAllInOne)
#include "tst_PurchaseAllInOne.moc"

// The gher, firing and coal views against each other and against the vouchers they read, on the
// season company: each gher's loading and unloading, the gher's pawa lines handed over by
// condition, a day's coal in the summary against its lines in the detail, and the drill-downs
// into the firing forms.

#include "GridHints.h"
#include "ReportsFixture.h"

#include "controls/nedo/Nedo.h"
#include "core/DayEntryForm.h"
#include "core/ReportFilterCondition.h"
#include "core/rptCommon.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/TestScript.h"
#include "production/ProductionWindows.h"
#include "production/frmJalaiVoucher.h"
#include "production/frmViewApproxCoalStock.h"
#include "tests/support/Pictures.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>

namespace {

double number(const QString& text) { return text.trimmed().toDouble(); }

}

class tst_FiringViews : public QObject {
    Q_OBJECT
    ReportsFixture fx;

    ReportView* load(const QString& form, const QString& from, const QString& to)
    {
        auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
        if (!view)
            return nullptr;
        view->resize(1100, 600);
        view->show();
        view->Form_Activate();
        view->setFilterAndLoad(from, to);
        return view;
    }

    ReportView* loadNamed(const QString& form, const QString& from, const QString& to, const QString& name)
    {
        auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
        if (!view)
            return nullptr;
        view->resize(1100, 600);
        view->show();
        view->Form_Activate();
        view->setFilterAndLoad(from, to, name);
        return view;
    }

    // Data rows only (the separator and total rows left out).
    static int dataRows(FlexGrid* g) { return g->rows() - g->fixedRows() - 2; }

    static void drill(ReportView* view, int row)
    {
        view->fGrid->setRow(row);
        view->fGrid->setFocus();
        QTest::keyClick(view->fGrid, Qt::Key_Return);
    }

private slots:
    void init()
    {
        fx.start();
        WindowRow::registerForms(productionWindows());
        testsupport::SeasonFixture::build();
    }
    void cleanup() { fx.finish(); }

    // Each gher's figures are the loading vouchers from its shed and the unloading vouchers that
    // name it as their Gher No, bricks and tiles by the item's category.
    void gherWiseEqualsTheVouchers()
    {
        ReportView* view = load(QStringLiteral("frmViewGherWiseBharaiandNikasi"), QStringLiteral("01-04-2024"),
            QStringLiteral("15-06-2024"));
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        db::Connection& cn = objADO->CmnConection();
        QCOMPARE(dataRows(g), 2);
        for (int r = 1; r <= dataRows(g); ++r) {
            const QString gher = g->textMatrix(r, 0);
            const auto loaded = cn.rows(QStringLiteral("SELECT SUM(numTotalBriksFilled), SUM(numTotalTilesFilled) "
                                                       "FROM Bharai WHERE strRawStorageLocationID = ?"),
                { gher });
            const auto out = cn.rows(
                QStringLiteral("SELECT SUM(CASE WHEN f.strCategory = 'Tile' THEN 0 ELSE n.numTotalNikasi END), "
                               "SUM(CASE WHEN f.strCategory = 'Tile' THEN n.numTotalNikasi ELSE 0 END) FROM "
                               "Nikasi n JOIN FinishedItems_Master f ON f.strItemName = n.strItemName WHERE "
                               "n.strChakkarNo = ?"),
                { gher });
            QCOMPARE(number(g->textMatrix(r, 1)), loaded.value(0).value(0).toDouble());
            QCOMPARE(number(g->textMatrix(r, 2)), loaded.value(0).value(1).toDouble());
            QCOMPARE(number(g->textMatrix(r, 4)), out.value(0).value(0).toDouble());
            QCOMPARE(number(g->textMatrix(r, 5)), out.value(0).value(1).toDouble());
            QCOMPARE(number(g->textMatrix(r, 7)),
                number(g->textMatrix(r, 3)) - number(g->textMatrix(r, 6)));
        }
    }

    // The unloading of a gher is what the unloading vouchers naming it as their Gher No took out:
    // Store Yard loaded with 15,000 bricks, unloaded with Awal 9,000 and Doyam 5,000 (both bricks),
    // gives unloading 14,000 and a difference of 1,000. A first step out of it is no unloading.
    void gherUnloadedByItsUnloadingVouchers()
    {
        db::Connection& cn = objADO->CmnConection();
        cn.execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES "
                                  "('Store Yard', 'Kachi Bharai')"));
        cn.execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strCategory, numSaleRate, "
                                  "numSaleRatePerUnits, strUoM, strNickName) VALUES ('Awal', 'Brik', 5000, 1000, "
                                  "'Nos', 'AW'), ('Doyam', 'Brik', 4000, 1000, 'Nos', 'DY')"));
        using S = testsupport::SeasonFixture;
        S::load(QDate(2024, 6, 13), "Store Yard", "15000", "0", "6");
        S::unloadStep2(QDate(2024, 6, 14), "AW", "Store Yard", { { "1", 9000 } }, { { "Nikasi Agent One", 9000, 100 } },
            { { "Store Yard", "Double", 6, 0 } });
        S::unloadStep2(
            QDate(2024, 6, 15), "DY", "Store Yard", { { "2", 5000 } }, { { "Nikasi Agent Two", 5000, 120 } }, {});
        S::unloadStep1(QDate(2024, 6, 15), "AW", "Store Yard", "700");
        ReportView* view = load(QStringLiteral("frmViewGherWiseBharaiandNikasi"), QStringLiteral("13-06-2024"),
            QStringLiteral("15-06-2024"));
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        QCOMPARE(dataRows(g), 1);
        QCOMPARE(gridRow(g, 1), QStringList({ "Store Yard", "15000", "0", "15000", "14000", "0", "14000", "1000" }));
        // Its pawa lines: none carried in, the 6 Double lines of 14-06 unloaded.
        drill(view, 1);
        auto* pawa
            = qobject_cast<ReportView*>(ui::FormRegistry::find(QStringLiteral("frmViewPawaWiseBharaiandNikasi")));
        QVERIFY(pawa);
        QCOMPARE(dataRows(pawa->fGrid), 1);
        QCOMPARE(gridRow(pawa->fGrid, 1), QStringList({ "Store Yard", "Double", "0", "6", "-6" }));
    }

    // A gher's row opens the pawa-wise view on that gher alone: one condition row, and only that
    // gher's lines, whichever view was opened before.
    void gherHandsItsGherToThePawaView()
    {
        ReportView* gher = load(QStringLiteral("frmViewGherWiseBharaiandNikasi"), QStringLiteral("01-06-2024"),
            QStringLiteral("15-06-2024"));
        QVERIFY(gher);
        for (const QString& name : { QStringLiteral("Shed One"), QStringLiteral("Shed Two") }) {
            int row = -1;
            for (int r = 1; r < gher->fGrid->rows(); ++r)
                if (gher->fGrid->textMatrix(r, 0) == name)
                    row = r;
            QVERIFY(row > 0);
            drill(gher, row);
            auto* pawa = qobject_cast<ReportView*>(ui::FormRegistry::find(QStringLiteral("frmViewPawaWiseBharaiandNikasi")));
            QVERIFY(pawa);
            auto* host = dynamic_cast<ConditionFilter*>(pawa->filter());
            QVERIFY(host);
            QCOMPARE(host->rows().size(), 1);
            QCOMPARE(host->rows().at(0).field, QStringLiteral("strGherNo"));
            QCOMPARE(host->rows().at(0).value, name);
            QCOMPARE(pawa->datStartDate->text(), QStringLiteral("01-06-2024"));
            // Shed One carried 4000 on Double and unloaded 2000; Shed Two has no pawa line.
            const int expected = name == QLatin1String("Shed One") ? 1 : 0;
            QCOMPARE(dataRows(pawa->fGrid), expected);
            for (int r = 1; r <= dataRows(pawa->fGrid); ++r)
                QCOMPARE(pawa->fGrid->textMatrix(r, 0), name);
            gher->activateWindow();
        }
    }

    // Pamayash date by date in blocks from each pamayash date (waste of 22-04: 100 bricks), set
    // against the carrying of the block: 1000 bricks on 22-04, 800 + 200 bricks and 100 + 100
    // tiles on 03-06, 1000 bricks on 05-06. The carrying of 05-04 comes before the first
    // pamayash and enters no total.
    void pamayashBlocks_data()
    {
        QTest::addColumn<QStringList>("period");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("bold");
        const QString rule = QStringList(10, QString(50, QLatin1Char('='))).join(QLatin1Char('|'));
        QTest::newRow("season") << QStringList { "01-04-2024", "15-06-2024" }
                                << QStringList { "05/04/2024|0|0|0|1000|200|1200|0|0|0",
                                       "22/04/2024|100|0|100|1000|0|1000|0|0|0", "03/06/2024|0|0|0|1000|200|1200|0|0|0",
                                       "05/06/2024|0|0|0|1000|0|1000|0|0|0",
                                       "Total|100|0|100|3000|200|3200|-2900|-200|-3100", rule,
                                       "Grand Total|100|0|100|3000|200|3200|-2900|-200|-3100" }
                                << QList<int> { 4, 6 };
        // No pamayash at all: every row is one block, totalled at the end.
        QTest::newRow("June alone") << QStringList { "01-06-2024", "15-06-2024" }
                                    << QStringList { "03/06/2024|0|0|0|1000|200|1200|0|0|0",
                                           "05/06/2024|0|0|0|1000|0|1000|0|0|0",
                                           "Total|0|0|0|2000|200|2200|-2000|-200|-2200", rule,
                                           "Grand Total|0|0|0|2000|200|2200|-2000|-200|-2200" }
                                    << QList<int> { 2, 4 };
        QTest::newRow("nothing") << QStringList { "16-07-2024", "20-07-2024" }
                                 << QStringList { "Total|0|0|0|0|0|0|0|0|0", rule, "Grand Total|0|0|0|0|0|0|0|0|0" }
                                 << QList<int> { 0, 2 };
    }
    void pamayashBlocks()
    {
        QFETCH(QStringList, period);
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, bold);
        ReportView* view = load(QStringLiteral("frmViewPamayashandBharaiDetail"), period.at(0), period.at(1));
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->fixedRows(), 2);
        QStringList heads, shown;
        for (int c = 0; c < g->cols(); ++c)
            heads << g->textMatrix(0, c) + QLatin1Char('/') + g->textMatrix(1, c);
        QCOMPARE(heads.join(QLatin1Char('|')),
            QStringLiteral("Date/|Pamayash/Briks|Pamayash/Tiles|Pamayash/Total|Dhuhai/Briks|Dhuhai/Tiles|Dhuhai/Total|"
                           "Kharaba/Briks|Kharaba/Tiles|Kharaba/Total"));
        QList<int> boldRows;
        for (int r = 2; r < g->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < g->cols(); ++c)
                cells << g->textMatrix(r, c);
            shown << cells.join(QLatin1Char('|'));
            if (view->rowLook(r).bold)
                boldRows << r - 2;
        }
        QCOMPARE(shown, lines);
        QCOMPARE(boldRows, bold);
        QCOMPARE(view->windowTitle(),
            QStringLiteral("Pamayash and Bharai Detail From %1 To %2").arg(period.at(0), period.at(1)));
        QCOMPARE(view->lstFind->itemText(4), QStringLiteral("Dhuhai Briks"));
        QCOMPARE(g->row(), 2);
        QCOMPARE(g->col(), 0);
    }

    // The gher-wise view prints as its generation does: 11000 twips in portrait, the district
    // named, and the report footer's rule as wide as the columns.
    void gherViewPrintsTheFooterRuleToTheColumns()
    {
        ReportView* view = load(QStringLiteral("frmViewGherWiseBharaiandNikasi"), QStringLiteral("01-04-2024"),
            QStringLiteral("15-06-2024"));
        QVERIFY(view);
        view->chkOrientation->setChecked(false);
        ui::TestScript script;
        script.answerInput(QStringLiteral("1"));
        view->ChoosePrintMode(true);
        QVERIFY(script.shown().isEmpty());
        rptCommon& rpt = rptCommon::shared();
        QCOMPARE(rpt.label(QStringLiteral("lblAddress"))->caption(), QStringLiteral("Kiln Road, Distt. Sonipat"));
        const int placed = rpt.line(QStringLiteral("HLine0"))->width();
        QVERIFY2(placed <= 11000 && placed > 11000 - 10, qPrintable(QString::number(placed)));
        QCOMPARE(rpt.line(QStringLiteral("Line1"))->width(), placed);
    }

    // A reload by Auto Refresh, with another cell current, leaves the first data row's date
    // current again.
    void pamayashReloadStartsAtTheFirstDate()
    {
        ReportView* view = load(QStringLiteral("frmViewPamayashandBharaiDetail"), QStringLiteral("01-04-2024"),
            QStringLiteral("15-06-2024"));
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        QVERIFY(view->chkAutoRefresh->isChecked());
        testsupport::clickCell(g, 5, 3);
        QCOMPARE(g->row(), 5);
        objADO->TRANSACTION_NO += 1;
        view->Form_Activate();
        QCOMPARE(g->row(), 2);
        QCOMPARE(g->col(), 0);
    }

    // The coal bought on the season's bills (JC-1, 10 Ton) less the coal the unloading burnt:
    // 2000 + 1500 + 300 items unloaded at the company's tons per items. Only the item named Coal
    // is bought coal: diesel bought in litres, or a fuel of another name, adds nothing.
    void approximateCoalStock_data()
    {
        QTest::addColumn<QString>("items");
        QTest::addColumn<QString>("tons");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("fuel"); // the coal's name in this company
        QTest::addColumn<bool>("diesel"); // 200 Ltr of Deisel on the same bill
        QTest::newRow("2.5 tons per 1000") << "1000" << "2.5"
                                           << QStringList { "Total Purchase", "10.000 Tons",
                                                  "Used (Total Nikasi = 3800) = 3800 * (2.5/1000)", "9.500 Tons",
                                                  "Approximate Balance", "0.500 Tons" }
                                           << "Coal" << false;
        QTest::newRow("no items set") << "" << "2.5"
                                      << QStringList { "Total Purchase", "10.000 Tons", "Used (Total Nikasi = 3800)",
                                             "0.000 Tons", "Approximate Balance", "10.000 Tons" }
                                      << "Coal" << false;
        QTest::newRow("diesel bought too") << "1000" << "2.5"
                                           << QStringList { "Total Purchase", "10.000 Tons",
                                                  "Used (Total Nikasi = 3800) = 3800 * (2.5/1000)", "9.500 Tons",
                                                  "Approximate Balance", "0.500 Tons" }
                                           << "Coal" << true;
        QTest::newRow("fuel not called coal") << "1000" << "2.5"
                                              << QStringList { "Total Purchase", "0.000 Tons",
                                                     "Used (Total Nikasi = 3800) = 3800 * (2.5/1000)", "9.500 Tons",
                                                     "Approximate Balance", "-9.500 Tons" }
                                              << "Pet Coke" << false;
    }
    void approximateCoalStock()
    {
        QFETCH(QString, items);
        QFETCH(QString, tons);
        QFETCH(QStringList, shown);
        QFETCH(QString, fuel);
        QFETCH(bool, diesel);
        db::Connection& cn = objADO->CmnConection();
        if (fuel != QLatin1String("Coal")) {
            cn.execute(QStringLiteral("INSERT INTO ItemMaster (strItemNameOther, strUOM) VALUES (?, 'Ton')"), { fuel });
            cn.execute(QStringLiteral("UPDATE PurchaseDetails SET strItemNameOther = ? WHERE strItemNameOther = 'Coal'"),
                { fuel });
            cn.execute(QStringLiteral("UPDATE Jalai SET strItemName = ? WHERE strItemName = 'Coal'"), { fuel });
        }
        if (diesel)
            cn.execute(QStringLiteral("INSERT INTO PurchaseDetails (numPurchVoucherNo, numSrNo, strItemNameOther, "
                                      "numActualPurchQuantity, strUOM) SELECT numPurchVoucherNo, 2, 'Deisel', 200, "
                                      "'Ltr' FROM PurchaseDetails WHERE strItemNameOther = 'Coal'"));
        SaveOption(QStringLiteral("numCoalSetting_NoOfItems"), items);
        SaveOption(QStringLiteral("numCoalSetting_CoalUsedInTons"), tons);
        auto* w = qobject_cast<frmViewApproxCoalStock*>(ui::FormRegistry::open(QStringLiteral("frmViewApproxCoalStock")));
        QVERIFY(w);
        w->show();
        w->Form_Activate();
        QCOMPARE((QStringList { w->txtDpurchase->text(), w->txtQpurchased->text(), w->txtDused->text(),
                     w->txtQused->text(), w->txtDbalance->text(), w->txtQbalance->text() }),
            shown);
        // Bold "MS Sans Serif" on the button face, the quantities right-aligned.
        for (QLineEdit* box :
            { w->txtDpurchase, w->txtQpurchased, w->txtDused, w->txtQused, w->txtDbalance, w->txtQbalance }) {
            QCOMPARE(box->palette().color(QPalette::Base), w->palette().color(QPalette::Button));
            QVERIFY(box->font().bold());
            QCOMPARE(box->font().family(), QStringLiteral("MS Sans Serif"));
        }
        QCOMPARE(w->txtQbalance->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    // Pictures of the pamayash detail, of the fuel stock report and of the coal consumption
    // summary on the season, kept only when the grid shows its blocks, its line-type columns and
    // its days.
    void pictures()
    {
        ReportView* pam = load(QStringLiteral("frmViewPamayashandBharaiDetail"), QStringLiteral("01-04-2024"),
            QStringLiteral("15-06-2024"));
        QVERIFY(pam);
        pam->resize(1100, 500);
        QCOMPARE(testsupport::keepPicture(pam, QStringLiteral("frmViewPamayashandBharaiDetail.png"),
                     testsupport::buttonsOf(pam)
                         + QList<testsupport::Shown> { { "fGrid[3,0]", "22/04/2024" }, { "fGrid[6,0]", "Total" },
                             { "fGrid[8,9]", "-3100" } }),
            QString());
        ReportView* stock
            = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmViewJalaiStockReport")));
        QVERIFY(stock);
        stock->resize(1100, 500);
        stock->show();
        stock->Form_Activate();
        stock->setFilterAndLoad(QStringLiteral("01-06-2024"), QStringLiteral("15-06-2024"), QStringLiteral("Coal"));
        QCOMPARE(testsupport::keepPicture(stock, QStringLiteral("frmViewJalaiStockReport.png"),
                     testsupport::buttonsOf(stock)
                         + QList<testsupport::Shown> { { "fGrid[1,0]", "02/06/2024" },
                             { "fGrid[1,6]", "Purchase Bill JC-1" }, { "fGrid[3,8]", "7.00" } }),
            QString());
        // The summary's Columns button stands over its grid, out of the button row.
        ReportView* summary = load(QStringLiteral("frmViewJalaiCoalConsumptionSummary"), QStringLiteral("01-06-2024"),
            QStringLiteral("15-06-2024"));
        QVERIFY(summary);
        QCOMPARE(testsupport::keepPicture(summary, QStringLiteral("frmViewJalaiCoalConsumptionSummary.png"),
                     testsupport::buttonsOf(summary)
                         + QList<testsupport::Shown> { { "cmdColumns", "&Columns..." }, { "fGrid[1,0]", "02/06/2024" },
                             { "fGrid[4,2]", "13.50" } }),
            QString());
    }

    // The average box comes from the company's option at every activation and must be filled:
    // without the option the load is refused and nothing is shown.
    void coalViewsNeedTheAverage()
    {
        SaveOption(QStringLiteral("numCoalSetting_AvgPerLine"), QString());
        ui::TestScript script;
        ReportView* detail = load(QStringLiteral("frmViewJalaiCoalConsDetail"), QStringLiteral("01-04-2024"),
            QStringLiteral("15-06-2024"));
        QVERIFY(detail);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Enter Avg Consumption") });
        QCOMPARE(detail->windowTitle(), QStringLiteral("Jalai Coal Consumption Detail"));
        QVERIFY(detail->fGrid->rows() <= detail->fGrid->fixedRows() + 1);
        SaveOption(QStringLiteral("numCoalSetting_AvgPerLine"), QStringLiteral("2"));
        detail->Form_Activate();
        auto* box = detail->findChild<Nedo*>(QStringLiteral("numAvgConsumption"));
        QVERIFY(box);
        QCOMPARE(vb::val(box->text()), 2.0);
        detail->cmdOK_Click();
        // The query reads the option itself: 6 lines of 28-04 at 2 a line.
        QCOMPARE(detail->fGrid->textMatrix(1, 3), QStringLiteral("12"));
    }

    // The coal total adds each line to its running total rounded to paise: June's lines at 0.001
    // a line burn 0.003, 0.002 and 0.004, each of which adds nothing to "0.00".
    void coalTotalRoundsAtEachLine()
    {
        SaveOption(QStringLiteral("numCoalSetting_AvgPerLine"), QStringLiteral("0.001"));
        ReportView* detail = load(
            QStringLiteral("frmViewJalaiCoalConsDetail"), QStringLiteral("01-06-2024"), QStringLiteral("15-06-2024"));
        QVERIFY(detail);
        FlexGrid* g = detail->fGrid;
        QCOMPARE(dataRows(g), 3);
        const int total = g->rows() - 1;
        QCOMPARE(g->textMatrix(total, 0), QStringLiteral("Total"));
        QCOMPARE(g->textMatrix(total, 2), QStringLiteral("9.00"));
        QCOMPARE(g->textMatrix(total, 3), QStringLiteral("0.00"));
    }

    // Each day's coal in the summary is the sum of that day's lines in the detail it opens.
    void summaryDayIsItsDetail()
    {
        ReportView* summary = load(QStringLiteral("frmViewJalaiCoalConsumptionSummary"), QStringLiteral("01-04-2024"),
            QStringLiteral("15-06-2024"));
        QVERIFY(summary);
        const int days = dataRows(summary->fGrid);
        QCOMPARE(days, 4);
        for (int r = 1; r <= days; ++r) {
            drill(summary, r);
            auto* detail = qobject_cast<ReportView*>(ui::FormRegistry::find(QStringLiteral("frmViewJalaiCoalConsDetail")));
            QVERIFY(detail);
            FlexGrid* d = detail->fGrid;
            double lines = 0, coal = 0;
            for (int k = 1; k <= dataRows(d); ++k) {
                QCOMPARE(d->textMatrix(k, 0), summary->fGrid->textMatrix(r, 0));
                lines += number(d->textMatrix(k, 2));
                coal += number(d->textMatrix(k, 3));
            }
            QVERIFY(dataRows(d) > 0);
            QCOMPARE(lines, number(summary->fGrid->textMatrix(r, 1)));
            QCOMPARE(coal, number(summary->fGrid->textMatrix(r, 2)));
        }
    }

    // A coal line opens the firing voucher at its number; a register row the day's firing form.
    void linesOpenTheirFiring()
    {
        ReportView* detail = load(QStringLiteral("frmViewJalaiCoalConsDetail"), QStringLiteral("01-04-2024"),
            QStringLiteral("31-05-2024"));
        QVERIFY(detail);
        QCOMPARE(detail->fGrid->textMatrix(2, 1), QStringLiteral("2"));
        drill(detail, 2);
        auto* voucher = qobject_cast<frmJalaiVoucher*>(ui::FormRegistry::find(QStringLiteral("frmJalaiVoucher")));
        QVERIFY(voucher);
        QCOMPARE(voucher->numVoucherNo->text(), QStringLiteral("2"));
        QCOMPARE(voucher->numTotalLinesJalied->text(), QStringLiteral("4.00"));

        ReportView* reg = load(
            QStringLiteral("frmViewJalaiRegister"), QStringLiteral("01-06-2024"), QStringLiteral("15-06-2024"));
        QVERIFY(reg);
        QCOMPARE(reg->fGrid->textMatrix(3, 1), QStringLiteral("09/06/2024"));
        drill(reg, 3);
        auto* day = dynamic_cast<DayEntryForm*>(ui::FormRegistry::find(QStringLiteral("frmJalaiVoucherNew")));
        QVERIFY(day);
        QCOMPARE(day->loadedDate(), QDate(2024, 6, 9));
    }

    // Over the grid of either register the first 15 moves show the find hint, the next 15 the
    // range-totals hint.
    void registerGridHintsAlternate_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("item");
        QTest::newRow("firing register") << "frmViewJalaiRegister"
                                         << "";
        QTest::newRow("fuel stock report") << "frmViewJalaiStockReport"
                                           << "Coal";
    }
    void registerGridHintsAlternate()
    {
        QFETCH(QString, form);
        QFETCH(QString, item);
        ReportView* v = loadNamed(form, QStringLiteral("01-04-2024"), QStringLiteral("15-06-2024"), item);
        QVERIFY(v);
        const QStringList shown = gridhints::overGrid(v);
        const QString& find = gridhints::kFind;
        const QString& totals = gridhints::kTotals;
        QCOMPARE(shown.mid(0, 15), QStringList(15, find));
        QCOMPARE(shown.mid(15, 15), QStringList(15, totals));
        QCOMPARE(shown.at(30), totals); // the 31st move only starts the count again
    }

    // Before any width is kept the fuel stock report opens with its columns as Auto Fit leaves
    // them, the lot's voucher number and the end column hidden; a window of another width gives
    // the same widths.
    void fuelStockOpensFittedToItsTexts()
    {
        ReportView* v = loadNamed(QStringLiteral("frmViewJalaiStockReport"), QStringLiteral("01-04-2024"),
            QStringLiteral("15-06-2024"), QStringLiteral("Coal"));
        QVERIFY(v);
        FlexGrid* g = v->fGrid;
        QCOMPARE(g->cols(), 12); // nine columns, Double and Single, then the end column
        QList<int> opened;
        for (int c = 0; c < g->cols(); ++c)
            opened << g->colWidth(c);
        QCOMPARE(opened.at(7), 0);
        QCOMPARE(opened.at(11), 0);
        v->resize(800, 600);
        QCoreApplication::processEvents();
        QList<int> narrower;
        for (int c = 0; c < g->cols(); ++c)
            narrower << g->colWidth(c);
        QCOMPARE(narrower, opened);
        v->cmdAutoFit_Click();
        QList<int> fitted;
        for (int c = 0; c < g->cols(); ++c)
            fitted << g->colWidth(c);
        QCOMPARE(fitted, opened);
    }

    // The fuel stock report's chooser lists its nine fixed columns only: an OK with all of them
    // ticked leaves the line types' columns (Double, Single) as they were.
    void fuelStockChooserListsTheFixedColumns()
    {
        ReportView* v = loadNamed(QStringLiteral("frmViewJalaiStockReport"), QStringLiteral("01-04-2024"),
            QStringLiteral("15-06-2024"), QStringLiteral("Coal"));
        QVERIFY(v);
        FlexGrid* g = v->fGrid;
        QCOMPARE(g->cols(), 12);
        QCOMPARE(v->lstCols->count(), 9);
        QCOMPARE(v->lstCols->item(8)->text().trimmed(), QStringLiteral("Total Lines"));
        const QList<int> lineTypes { g->colWidth(9), g->colWidth(10) };
        QVERIFY(lineTypes.at(0) > 0 && lineTypes.at(1) > 0);
        for (int i = 0; i < v->lstCols->count(); ++i)
            v->lstCols->item(i)->setCheckState(Qt::Checked);
        v->cmdColOK_Click();
        QCOMPARE((QList<int> { g->colWidth(9), g->colWidth(10) }), lineTypes);
    }
};

TEJORA_TEST(tst_FiringViews)
#include "tst_FiringViews.moc"

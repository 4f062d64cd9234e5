// The kiln and unloading views together on the season company: the chakkar balance agrees with
// the chakkar registers it leads to, the cross-tabs agree with the unloading lines, and the
// refusals (an "NA" chakkar, a result too large for the grid) leave nothing half shown; Auto
// Refresh takes the period its boxes hold.

#include "ReportsFixture.h"

#include "controls/nedo/Nedo.h"
#include "core/ReportView.h"
#include "core/mdlLocal.h"
#include "core/clsZarelsReporting.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "core/WindowTable.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/TestScript.h"
#include "production/NikasiViews.h"
#include "production/ProductionWindows.h"
#include "tests/support/Pictures.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

ReportView* openView(const QString& form)
{
    auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
    if (!view)
        return nullptr;
    view->resize(1100, 600);
    view->show();
    view->Form_Activate();
    return view;
}

double cell(ReportView* v, int row, int col) { return vb::leadingNumber(v->fGrid->textMatrix(row, col)); }

// The Total row of a view with a separator and a total row.
int totalRow(ReportView* v) { return v->fGrid->rows() - 1; }

void exec(const QString& sql, const QVariantList& params = {}) { objADO->CmnConection().execute(sql, params); }

// Unloading in the kiln's own days, 11-07 and 12-07-2024, Brick A and Tile T marked for the
// percentage row:
//   Vno Day    Item     Qty   Chakka heaps
//   201 11-07  Brick A  1000  3: 600, 4: 400
//   202 11-07  Tile T    500  3: 500
//   203 12-07  Brick A   300  4: 300
//   204 12-07  Brick B   200  5: 200
void unloadInJuly()
{
    exec(QStringLiteral("UPDATE FinishedItems_Master SET chkAddNikasiPer = 1 WHERE strItemName IN ('Brick A', 'Tile T')"));
    const struct {
        int vno;
        const char* day;
        const char* item;
        int qty;
        QList<QPair<QString, int>> heaps;
    } vouchers[] = { { 201, "2024-07-11", "Brick A", 1000, { { "3", 600 }, { "4", 400 } } },
        { 202, "2024-07-11", "Tile T", 500, { { "3", 500 } } }, { 203, "2024-07-12", "Brick A", 300, { { "4", 300 } } },
        { 204, "2024-07-12", "Brick B", 200, { { "5", 200 } } } };
    for (const auto& v : vouchers) {
        exec(QStringLiteral("INSERT INTO Nikasi (numNikasiVno, datDate, strItemName, numTotalNikasi, strChakkarNo) "
                            "VALUES (?, ?, ?, ?, '3')"),
            { v.vno, QLatin1String(v.day), QLatin1String(v.item), v.qty });
        int sr = 0;
        for (const auto& h : v.heaps)
            exec(QStringLiteral("INSERT INTO NikasiDetails (numNikasiVno, numSrNo, strChakkaNo, numQtyHeapedUp) VALUES "
                                "(?, ?, ?, ?)"),
                { v.vno, ++sr, h.first, h.second });
    }
}

}

class tst_KilnViews : public QObject {
    Q_OBJECT
    ReportsFixture fx;

private slots:
    void init()
    {
        fx.start();
        WindowRow::registerForms(productionWindows());
        ReportsFixture::stubVoucherForms({ "frmBharai", "frmNikasi" });
        testsupport::SeasonFixture::build();
    }
    void cleanup() { fx.finish(); }

    // For every chakkar: filled less taken out equals its loading register's totals less its
    // unloading register's, and the balance columns are that difference.
    void chakkarBalanceAgreesWithItsRegisters()
    {
        ReportView* balance = openView(QStringLiteral("frmViewChakkarWiseBalInKiln"));
        QVERIFY(balance);
        balance->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-07-2024"));
        const int chakkars = balance->fGrid->rows() - 3;
        QVERIFY(chakkars >= 2);
        for (int r = 1; r <= chakkars; ++r) {
            const QString chakkar = balance->fGrid->textMatrix(r, 0);
            ReportView* filled = openView(QStringLiteral("frmViewChakkarWiseBharai"));
            filled->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-07-2024"), chakkar);
            ReportView* out = openView(QStringLiteral("frmViewChakkarWiseNikasiRegister"));
            out->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-07-2024"), chakkar);
            QCOMPARE(cell(balance, r, 1), cell(filled, totalRow(filled), 3));
            QCOMPARE(cell(balance, r, 4), cell(filled, totalRow(filled), 4));
            QCOMPARE(cell(balance, r, 2), cell(out, totalRow(out), 3));
            QCOMPARE(cell(balance, r, 5), cell(out, totalRow(out), 4));
            QCOMPARE(cell(balance, r, 3), cell(balance, r, 1) - cell(balance, r, 2));
            QCOMPARE(cell(balance, r, 6), cell(balance, r, 4) - cell(balance, r, 5));
        }
    }

    // Each cross-tab cell is the sum of the matching unloading lines; the day totals, the item
    // totals and the grand total agree.
    void crossTabCellsAreTheUnloadingLines_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("agent");
        QTest::addColumn<int>("firstItem");
        QTest::addColumn<QString>("lines");
        QTest::newRow("all unloading") << "frmViewCrosstabNikasiRegister" << "" << 2
                                       << "SELECT SUM(numTotalNikasi) FROM Nikasi WHERE datDate = ? AND strItemName = ?";
        QTest::newRow("one agent") << "frmViewCrosstabNikasiAgentWise" << "Nikasi Agent Two" << 1
                                   << "SELECT SUM(d.numNikasiQty) FROM Nikasi n INNER JOIN NikasiLabourDetail d ON "
                                      "d.numNikasiVno = n.numNikasiVno WHERE n.datDate = ? AND n.strItemName = ? "
                                      "AND d.strLedgerName = 'Nikasi Agent Two'";
    }
    void crossTabCellsAreTheUnloadingLines()
    {
        QFETCH(QString, form);
        QFETCH(QString, agent);
        QFETCH(int, firstItem);
        QFETCH(QString, lines);
        ReportView* view = openView(form);
        view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("15-06-2024"), agent);
        FlexGrid* g = view->fGrid;
        const int days = g->rows() - 3;
        QVERIFY(days >= 1);
        const int total = days + 2;
        QCOMPARE(g->textMatrix(total, 0), QStringLiteral("Total"));
        double grand = 0;
        for (int r = 1; r <= days; ++r) {
            const QDate day = vb::parseDate(g->textMatrix(r, 0))->date();
            double dayTotal = 0;
            for (int c = firstItem; c < g->cols(); ++c) {
                const QVariant sum
                    = objADO->CmnConection().rows(lines, { day.toString(Qt::ISODate), g->textMatrix(0, c) }).value(0).value(0);
                QCOMPARE(cell(view, r, c), sum.toDouble());
                QCOMPARE(g->textMatrix(r, c).isEmpty(), sum.isNull());
                dayTotal += sum.toDouble();
            }
            if (firstItem == 2)
                QCOMPARE(cell(view, r, 1), dayTotal);
            grand += dayTotal;
        }
        double itemTotals = 0;
        for (int c = firstItem; c < g->cols(); ++c)
            itemTotals += cell(view, total, c);
        QCOMPARE(itemTotals, grand);
        if (firstItem == 2)
            QCOMPARE(cell(view, total, 1), grand);
    }

    // A filled figure opens the chakkar's loading register, a taken-out one its unloading
    // register, for the balance's period; a balance column opens nothing.
    void balanceDrillsByColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QString>("caption");
        QTest::newRow("briks filled") << 1 << "frmViewChakkarWiseBharai"
                                      << "Chakkar Wise Bharai of Chakar No.: 2 From 01-04-2024 To 31-05-2024";
        QTest::newRow("tiles taken out")
            << 5 << "frmViewChakkarWiseNikasiRegister"
            << "Chakkar Wise Nikasi Register of Chakkar No.: 2 From 01-04-2024 To 31-05-2024";
        QTest::newRow("tiles balance") << 6 << "" << "";
    }
    void balanceDrillsByColumn()
    {
        QFETCH(int, column);
        QFETCH(QString, opens);
        QFETCH(QString, caption);
        ReportView* balance = openView(QStringLiteral("frmViewChakkarWiseBalInKiln"));
        balance->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        QCOMPARE(balance->fGrid->textMatrix(2, 0), QStringLiteral("2"));
        if (column == 1)
            QCOMPARE(testsupport::keepPicture(balance, QStringLiteral("frmViewChakkarWiseBalInKiln.png"),
                         testsupport::buttonsOf(balance)
                             + QList<testsupport::Shown> { { QStringLiteral("chkAutoRefresh"), QStringLiteral("Auto Refresh") },
                                 { QStringLiteral("fGrid[2,0]"), QStringLiteral("2") },
                                 { QStringLiteral("fGrid[2,1]"), QStringLiteral("1500") } }),
                QString());
        balance->fGrid->setRow(2);
        balance->fGrid->setCol(column);
        balance->fGrid->setFocus();
        QTest::keyClick(balance->fGrid, Qt::Key_Return);
        if (opens.isEmpty()) {
            QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmViewChakkarWiseBharai")));
            QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmViewChakkarWiseNikasiRegister")));
            return;
        }
        auto* target = qobject_cast<ReportView*>(ui::FormRegistry::find(opens));
        QVERIFY(target);
        QCOMPARE(target->windowTitle(), caption);
        QVERIFY(target->frameFilter->isHidden());
    }

    // Loadings without a chakkar gather under "NA", which leads to no register.
    void naChakkarLeadsNowhere()
    {
        exec(QStringLiteral("INSERT INTO Bharai (numBharaiVno, datDate, strRawStorageLocationID, numTotalBriksFilled, "
                            "strChakkarNo) VALUES (90, '2024-07-12', 'Shed One', 300, '')"));
        ReportView* balance = openView(QStringLiteral("frmViewChakkarWiseBalInKiln"));
        balance->setFilterAndLoad(QStringLiteral("11-07-2024"), QStringLiteral("15-07-2024"));
        QCOMPARE(balance->fGrid->rows(), 4);
        QCOMPARE(balance->fGrid->textMatrix(1, 0), QStringLiteral("NA"));
        QCOMPARE(balance->fGrid->textMatrix(1, 1), QStringLiteral("300"));
        ui::TestScript script;
        balance->fGrid->setRow(1);
        balance->fGrid->setCol(1);
        balance->fGrid->setFocus();
        QTest::keyClick(balance->fGrid, Qt::Key_Return);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().last().text, QStringLiteral("No details can be displayed in case Chakkar No is 'NA'"));
        QCOMPARE(script.shown().last().title, QStringLiteral("Information!"));
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmViewChakkarWiseBharai")));
    }

    // A reload by Auto Refresh takes the boxes' period unchecked: a start date outside the
    // financial year is loaded without a message.
    void autoRefreshTakesThePeriodAsItStands()
    {
        ReportView* balance = openView(QStringLiteral("frmViewChakkarWiseBalInKiln"));
        balance->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        balance->datStartDate->setText(QStringLiteral("01-03-2024"));
        ui::TestScript script;
        objADO->TRANSACTION_NO += 1;
        balance->Form_Activate();
        QCOMPARE(script.shown().size(), 0);
        QVERIFY2(balance->windowTitle().contains(QStringLiteral("From 01-03-2024")), qPrintable(balance->windowTitle()));
    }

    // Days by items: each cell the day's unloading of the item, the day's total beside it, the
    // Total row, and each marked item's share of the marked items' total (1300 + 500 = 1800).
    void crossTabShowsDaysByItems()
    {
        unloadInJuly();
        ReportView* view = openView(QStringLiteral("frmViewCrosstabNikasiRegister"));
        view->setFilterAndLoad(QStringLiteral("11-07-2024"), QStringLiteral("15-07-2024"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(view->windowTitle(), QStringLiteral("Crosstab Nikasi Register From 11-07-2024 To 15-07-2024"));
        QCOMPARE(gridRow(g, 0), (QStringList { "Date", "Total Nikasi", "Brick A", "Brick B", "Tile T" }));
        QCOMPARE(gridRow(g, 1), (QStringList { "11/07/2024", "1500", "1000", "", "500" }));
        QCOMPARE(gridRow(g, 2), (QStringList { "12/07/2024", "500", "300", "200", "" }));
        QCOMPARE(gridRow(g, 3), QStringList(5, QString(50, QLatin1Char('='))));
        QCOMPARE(gridRow(g, 4), (QStringList { "Total", "2000", "1300", "200", "500" }));
        QCOMPARE(gridRow(g, 5), QStringList(5, QString(50, QLatin1Char('='))));
        QCOMPARE(gridRow(g, 6), (QStringList { "Nikasi %age", "1800", "72.22 %", "", "27.78 %" }));
        QCOMPARE(g->rows(), 7);
        QCOMPARE(testsupport::keepPicture(view, QStringLiteral("frmViewCrosstabNikasiRegister.png"),
                     testsupport::buttonsOf(view)
                         + QList<testsupport::Shown> { { QStringLiteral("chkAutoRefresh"), QStringLiteral("Auto Refresh") },
                             { QStringLiteral("fGrid[6,2]"), QStringLiteral("72.22 %") } }),
            QString());

        // An item new to the company is a column of its own at the next load.
        exec(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strCategory, strUoM) VALUES ('Brick C', "
                            "'Brik', 'Nos')"));
        exec(QStringLiteral("INSERT INTO Nikasi (numNikasiVno, datDate, strItemName, numTotalNikasi, strChakkarNo) "
                            "VALUES (205, '2024-07-13', 'Brick C', 100, '4')"));
        view->cmdOK_Click();
        QCOMPARE(gridRow(g, 0), (QStringList { "Date", "Total Nikasi", "Brick A", "Brick B", "Brick C", "Tile T" }));
        QCOMPARE(gridRow(g, 3), (QStringList { "13/07/2024", "100", "", "", "100", "" }));
        QCOMPARE(gridRow(g, 5), (QStringList { "Total", "2100", "1300", "200", "100", "500" }));

        // A day leads to that day's chakka-wise register; the added rows lead nowhere.
        g->setRow(5);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Return);
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmViewChakkeWiseNikasiRegister")));
        g->setRow(1);
        QTest::keyClick(g, Qt::Key_Return);
        auto* day = qobject_cast<ReportView*>(ui::FormRegistry::find(QStringLiteral("frmViewChakkeWiseNikasiRegister")));
        QVERIFY(day);
        QCOMPARE(day->fGrid->rows(), 1 + 2 + 2);
        QCOMPARE(gridRow(day->fGrid, 0), (QStringList { "Date", "Voucher No", "Item Name", "Chakka 3", "Chakka 4" }));
        QCOMPARE(gridRow(day->fGrid, 4), (QStringList { "Total", "", "", "1100", "400" }));
    }

    // The vouchers of a period with a column per chakka heaped up; the voucher number hidden and
    // leading to the unloading voucher.
    void chakkaWiseRegisterShowsTheHeaps()
    {
        unloadInJuly();
        ReportView* view = openView(QStringLiteral("frmViewChakkeWiseNikasiRegister"));
        view->setFilterAndLoad(QStringLiteral("11-07-2024"), QStringLiteral("15-07-2024"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(view->windowTitle(), QStringLiteral("Chakke Wise Nikasi Register From 11-07-2024 To 15-07-2024"));
        QCOMPARE(gridRow(g, 0),
            (QStringList { "Date", "Voucher No", "Item Name", "Chakka 3", "Chakka 4", "Chakka 5" }));
        QCOMPARE(gridRow(g, 1), (QStringList { "11/07/2024", "201", "Brick A", "600", "400", "" }));
        QCOMPARE(gridRow(g, 2), (QStringList { "11/07/2024", "202", "Tile T", "500", "", "" }));
        QCOMPARE(gridRow(g, 3), (QStringList { "12/07/2024", "203", "Brick A", "", "300", "" }));
        QCOMPARE(gridRow(g, 4), (QStringList { "12/07/2024", "204", "Brick B", "", "", "200" }));
        QCOMPARE(gridRow(g, 6), (QStringList { "Total", "", "", "1100", "700", "200" }));
        QCOMPARE(g->colWidth(1), 0);

        // The text page prints quantities whole, an empty heap blank, the voucher column not at all.
        {
            ui::TestScript script;
            view->PrintPreviewToDos(true, 1);
            QFile f(clsZarelsReporting::DefaultReportPath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString page = QString::fromLatin1(f.readAll());
            QVERIFY2(page.contains(QRegularExpression(QStringLiteral("12/07/2024 *\\| *Brick B *\\| *\\| *\\| *200\\r"))),
                qPrintable(page));
            QVERIFY(!page.contains(QStringLiteral("200.00")));
            QVERIFY(!page.contains(QStringLiteral("204")));
        }
        g->setRow(3);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Return);
        auto* stub = dynamic_cast<VoucherFormStub*>(ui::FormRegistry::find(QStringLiteral("frmNikasi")));
        QVERIFY(stub);
        QCOMPARE(stub->keys, QStringList { QStringLiteral("203") });
    }

    // A voucher without heaps (205, 12-07, Brick B 500) stands in the chakka-wise register under
    // "No Chakka", so the day adds up there as in the cross-tab: 300 + 200 + 500 = 1000.
    void dayOfTheRegisterAddsUpAsItsCrossTab()
    {
        unloadInJuly();
        exec(QStringLiteral("INSERT INTO Nikasi (numNikasiVno, datDate, strItemName, numTotalNikasi, strChakkarNo) "
                            "VALUES (205, '2024-07-12', 'Brick B', 500, '3')"));
        ReportView* cross = openView(QStringLiteral("frmViewCrosstabNikasiRegister"));
        cross->setFilterAndLoad(QStringLiteral("12-07-2024"), QStringLiteral("12-07-2024"));
        QCOMPARE(gridRow(cross->fGrid, 1), (QStringList { "12/07/2024", "1000", "300", "700" }));

        ReportView* day = openView(QStringLiteral("frmViewChakkeWiseNikasiRegister"));
        day->setFilterAndLoad(QStringLiteral("12-07-2024"), QStringLiteral("12-07-2024"));
        FlexGrid* g = day->fGrid;
        QCOMPARE(gridRow(g, 0),
            (QStringList { "Date", "Voucher No", "Item Name", "Chakka 4", "Chakka 5", "No Chakka" }));
        QCOMPARE(gridRow(g, 1), (QStringList { "12/07/2024", "203", "Brick A", "300", "", "" }));
        QCOMPARE(gridRow(g, 2), (QStringList { "12/07/2024", "204", "Brick B", "", "200", "" }));
        QCOMPARE(gridRow(g, 3), (QStringList { "12/07/2024", "205", "Brick B", "", "", "500" }));
        QCOMPARE(gridRow(g, 5), (QStringList { "Total", "", "", "300", "200", "500" }));
    }

    // The category as written decides, in the kiln's views as in the overall summary: Tile T
    // written "tile" is neither a tile nor a brick, so Shed One's unloading (Brick A 2000, Tile T
    // 300) takes out 2000 bricks and no tiles, and the summary's Nikasi row shows Brick A and
    // Brick B's 3500 with no tiles.
    void categoryCountsAsWritten()
    {
        exec(QStringLiteral("UPDATE FinishedItems_Master SET strCategory = 'tile' WHERE strItemName = 'Tile T'"));
        ReportView* balance = openView(QStringLiteral("frmViewChakkarWiseBalInKiln"));
        balance->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("15-06-2024"));
        QStringList shedOne;
        for (int r = 1; r < balance->fGrid->rows(); ++r)
            if (balance->fGrid->textMatrix(r, 0) == QLatin1String("Shed One"))
                shedOne = gridRow(balance->fGrid, r);
        QCOMPARE(shedOne, (QStringList { "Shed One", "0", "2000", "-2000", "0", "0", "0" }));

        ReportView* register_ = openView(QStringLiteral("frmViewChakkarWiseNikasiRegister"));
        register_->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("15-06-2024"), QStringLiteral("Shed One"));
        QCOMPARE(gridRow(register_->fGrid, 2), (QStringList { "12/06/2024", "3", "Tile T", "", "", "" }));

        ReportView* summary = openView(QStringLiteral("frmViewBirdsEyeView"));
        summary->setFilterAndLoad({}, {});
        QStringList nikasi;
        for (int r = 1; r < summary->fGrid->rows(); ++r)
            if (summary->fGrid->textMatrix(r, 0) == QLatin1String("Nikasi"))
                nikasi = gridRow(summary->fGrid, r);
        QCOMPARE(nikasi, (QStringList { "Nikasi", "3500", "", "", "" }));
    }

    // The approximate balance opens fitted to its texts, keeps its widths at every close and
    // opens with them next time.
    void approximateBalanceKeepsItsWidths()
    {
        ReportView* view = openView(QStringLiteral("frmViewApprosimateBalanceNikasi"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->cols(), 7);
        QList<int> opened;
        for (int c = 0; c < g->cols(); ++c)
            opened << g->colWidth(c);
        view->cmdAutoFit_Click();
        for (int c = 0; c < g->cols(); ++c)
            QCOMPARE(g->colWidth(c), opened.at(c));
        g->setColWidth(2, 2222);
        view->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(GetOption(QStringLiteral("ColSet_frmViewApprosimateBalanceNikasi")).count(QLatin1Char(',')), 6);
        view = openView(QStringLiteral("frmViewApprosimateBalanceNikasi"));
        QCOMPARE(view->fGrid->colWidth(2), 2222);
    }

    // A result beyond the grid's limit is refused with the message and shows no rows and no
    // totals below the headings.
    void tooLargeResultIsRefusedCleanly()
    {
        auto* view = qobject_cast<NikasiCrossTabView*>(openView(QStringLiteral("frmViewChakkeWiseNikasiRegister")));
        QVERIFY(view);
        view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        // 1200 vouchers heaped over 300 chakkas: 303 columns x 1201 rows is past 350000 cells.
        exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
                            "INSERT INTO Nikasi (numNikasiVno, datDate, strItemName, numTotalNikasi, strChakkarNo) "
                            "SELECT 100000 + i, '2024-07-13', 'Brick A', 1, '1' FROM n"));
        exec(QStringLiteral("INSERT INTO NikasiDetails (numNikasiVno, numSrNo, strChakkaNo, numQtyHeapedUp) "
                            "SELECT numNikasiVno, 1, numNikasiVno % 300, 1 FROM Nikasi WHERE numNikasiVno > 100000"));
        ui::TestScript script;
        view->setFilterAndLoad(QStringLiteral("11-07-2024"), QStringLiteral("15-07-2024"));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().last().text, QStringLiteral("Sufficient memory not available to display data."));
        QVERIFY(view->refusedAsTooLarge());
        QCOMPARE(view->fGrid->rows(), 1);
        for (int c = 0; c < view->fGrid->cols(); ++c)
            QVERIFY(view->fGrid->textMatrix(0, c) != QStringLiteral("Total"));
    }
};

TEJORA_TEST(tst_KilnViews)
#include "tst_KilnViews.moc"

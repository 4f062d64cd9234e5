// The finished-stock views against one another on the season company: each item's closing is
// the same in the stock summary, at the end of its ledger and over its chakkas; the chakka
// ledger's running balance; chakkas with no stock left out of the chakka summary when asked.

#include "ReportsFixture.h"

#include "controls/nedo/Nedo.h"
#include "core/clsZarelsReporting.h"
#include "core/rptCommon.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "production/ProductionWindows.h"
#include "reports/ReportsWindows.h"
#include "sales/SalesWindows.h"
#include "tests/support/FormDriving.h"
#include "tests/support/Pictures.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

using Rows = QList<QStringList>;

class tst_FinishedStockViews : public QObject {
    Q_OBJECT
    ReportsFixture fx;

    static QStringList gridRow(FlexGrid* g, int r)
    {
        QStringList out;
        for (int c = 0; c < g->cols(); ++c)
            out << g->textMatrix(r, c);
        return out;
    }

    // Opens the view, fills its filter as a caller would and loads it.
    ReportView* load(const QString& form, const QString& start, const QString& end, const QString& name = {},
        const QString& chakka = {}, bool hideZero = false)
    {
        auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
        if (!view)
            return nullptr;
        view->resize(1100, 600);
        view->show();
        view->Form_Activate();
        view->setFilter(start, end, name);
        if (auto* box = view->findChild<Nedo*>(QStringLiteral("strChakkaNo")))
            box->setText(chakka);
        if (auto* zero = view->findChild<QCheckBox*>(QStringLiteral("chkDoNoShowZeroChakka")))
            zero->setChecked(hideZero);
        view->cmdOK_Click();
        return view;
    }

    static QByteArray textPage(ReportView* view)
    {
        ui::TestScript script;
        view->PrintPreviewToDos(true, 1);
        QFile f(clsZarelsReporting::DefaultReportPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        fx.start();
        WindowRow::registerForms(salesWindows());
        WindowRow::registerForms(productionWindows());
        WindowRow::registerForms(reportsWindows());
        ReportsFixture::stubVoucherForms({ "frmNikasi", "frmSaleVoucher" });
        try {
            testsupport::SeasonFixture::build();
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
    }
    void cleanupTestCase() { fx.finish(); }

    // Closing worked out in season/FinishedStock.h; the rows name every finished item.
    void closingAgreesAcrossViews_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<double>("closing");
        QTest::newRow("Brick A") << "Brick A" << -1800.0; // and 1000 more on bill 4 of 08-10
        QTest::newRow("Brick B") << "Brick B" << -1500.0; // 1500 heaped - 3000 on bill 3
        QTest::newRow("Tile T") << "Tile T" << 0.0;
    }
    void closingAgreesAcrossViews()
    {
        QFETCH(QString, item);
        QFETCH(double, closing);
        QCOMPARE(objADO->CmnConection().scalar(QStringLiteral("SELECT count(*) FROM FinishedItems_Master")).toInt(), 3);

        ReportView* summary = load(QStringLiteral("frmViewPakkaStockSummary"), {}, {});
        QVERIFY(summary);
        FlexGrid* g = summary->fGrid;
        int found = 0;
        for (int r = 1; r < g->rows() - 2; ++r)
            if (g->textMatrix(r, 0) == item) {
                QCOMPARE(vb::leadingNumber(g->textMatrix(r, 5)), closing);
                ++found;
            }
        QCOMPARE(found, 1);

        ReportView* ledger = load(QStringLiteral("frmViewPakkaStockLedger"), QStringLiteral("01-04-2024"),
            QStringLiteral("31-03-2025"), item);
        QVERIFY(ledger);
        g = ledger->fGrid;
        QVERIFY(g->rows() >= 4);
        QCOMPARE(vb::leadingNumber(g->textMatrix(g->rows() - 3, 6)), closing);

        ReportView* chakkas = load(QStringLiteral("frmViewChakkaWiseStockSummary"), QStringLiteral("01-04-2024"),
            QStringLiteral("31-03-2025"));
        QVERIFY(chakkas);
        g = chakkas->fGrid;
        double sum = 0;
        found = 0;
        for (int r = 1; r < g->rows() - 2; ++r)
            if (g->textMatrix(r, 0) == item) {
                sum += vb::leadingNumber(g->textMatrix(r, 7));
                ++found;
            }
        QVERIFY(found > 0);
        QCOMPARE(sum, closing);
    }

    // The year's movements of one item in one chakka, hand-worked from the fixture's tables.
    void chakkaLedgerRunsItsBalance_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("chakka");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<QStringList>("drill"); // the window row 1 opens and its key

        QTest::newRow("heaped, then adjusted away")
            << "Brick A"
            << "2"
            << Rows { { "11/06/2024", "Nikasi", "Nos", "0", "800", "0", "0", "0", "800", "1N" },
                   { "08/07/2024", "Stock Adjustment (Minus)", "Nos", "800", "0", "0", "0", "-800", "0", "" } }
            << QStringList { "Total", "", "", "", "800", "0", "0", "-800", "", "" } << QStringList { "frmNikasi", "1" };
        QTest::newRow("sold from, then added to")
            << "Tile T"
            << "1"
            << Rows { { "15/05/2024", "Sham & Co", "Nos", "0", "0", "500", "0", "0", "-500", "2S" },
                   { "09/07/2024", "Stock Adjustment (Plus)", "Nos", "-500", "0", "0", "0", "200", "-300", "" } }
            << QStringList { "Total", "", "", "", "0", "500", "0", "200", "", "" }
            << QStringList { "frmSaleVoucher", "2" };
    }
    void chakkaLedgerRunsItsBalance()
    {
        QFETCH(QString, item);
        QFETCH(QString, chakka);
        QFETCH(Rows, rows);
        QFETCH(QStringList, totals);
        QFETCH(QStringList, drill);

        ReportView* view = load(QStringLiteral("frmViewChakkeStockLedger"), QStringLiteral("01-04-2024"),
            QStringLiteral("31-03-2025"), item, chakka);
        QVERIFY(view);
        QCOMPARE(view->windowTitle(),
            QStringLiteral("Stock Ledger of Chakka No.: %1, Item: %2 From 01-04-2024 To 31-03-2025").arg(chakka, item));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + int(rows.size()) + 2);
        for (int r = 0; r < rows.size(); ++r)
            QCOMPARE(gridRow(g, 1 + r), rows.at(r));
        QCOMPARE(gridRow(g, g->rows() - 1), totals);
        QCOMPARE(g->colWidth(9), 0);
        // Without a stored setting each column takes its share of the grid's width as given,
        // though the shares add up to a little more than the whole.
        const double width = ui::twips::fromPixels(g->width());
        QCOMPARE(g->colWidth(1), int(std::lround(width * 0.306034482758621)));
        QCOMPARE(g->colWidth(8), int(std::lround(width * 0.103793103448276)));

        // The adjustment's row has no key and opens nothing; the first row opens its voucher.
        g->setRow(2);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Return);
        QVERIFY(!ui::FormRegistry::find(drill.value(0)));
        g->setRow(1);
        QTest::keyClick(g, Qt::Key_Return);
        auto* opened = dynamic_cast<VoucherFormStub*>(ui::FormRegistry::find(drill.value(0)));
        QVERIFY(opened);
        QCOMPARE(opened->keys, QStringList { drill.value(1) });
        ui::FormRegistry::unload(opened);
    }

    // "Do Not Show Chakka with Zero Stock" leaves out only a chakka with nothing at all to show.
    // Brick Z: chakka 1 opens with 5 and sells 5 in the year (balance nil, shown); chakka 2 opens
    // with 5 and was adjusted away before the year (every figure nil, hidden). Brick A's chakka
    // 2, heaped 800 and adjusted away, is shown too. Grand total: the season's heaped 3800,
    // sold 2000 + 1000 (bill 4) + 3000 (bill 3) + 500 and adjusted -800 + 200, balance -3300,
    // with Brick Z's opening 5 and sale 5.
    void chakkaWithNoStockLeftOut()
    {
        db::Connection& cn = objADO->CmnConection();
        cn.execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strNickName, strCategory, strUoM) "
                                  "VALUES ('Brick Z', 'BZ', 'Brik', 'Nos')"));
        cn.execute(QStringLiteral("INSERT INTO FinishedItems_O_Bal (strItemName, strChakkaNo, numOpeningQty) VALUES "
                                  "('Brick Z', '1', 5), ('Brick Z', '2', 5)"));
        cn.execute(QStringLiteral("INSERT INTO StockAdjustment (numVoucherNo, strItemName, strChakkarNo, strAdjType, "
                                  "numQty, datDate) VALUES (903, 'Brick Z', '2', 'Minus', 5, '2024-03-20')"));
        cn.execute(QStringLiteral("INSERT INTO InvoiceMaster (numSaleVoucherNo, datDate) VALUES (9901, '2024-08-01')"));
        cn.execute(QStringLiteral("INSERT INTO Invoice_Chakka_Details (numSaleVoucherNo, strItemName, strChakkaNo, "
                                  "numQuantity, numRoraWaste) VALUES (9901, 'Brick Z', '1', 5, 0)"));
        // The item leaves with the test: the other tests count the season's items and bills.
        struct Away {
            db::Connection& cn;
            ~Away()
            {
                cn.execute(QStringLiteral("DELETE FROM Invoice_Chakka_Details WHERE numSaleVoucherNo = 9901"));
                cn.execute(QStringLiteral("DELETE FROM InvoiceMaster WHERE numSaleVoucherNo = 9901"));
                cn.execute(QStringLiteral("DELETE FROM StockAdjustment WHERE strItemName = 'Brick Z'"));
                cn.execute(QStringLiteral("DELETE FROM FinishedItems_O_Bal WHERE strItemName = 'Brick Z'"));
                cn.execute(QStringLiteral("DELETE FROM FinishedItems_Master WHERE strItemName = 'Brick Z'"));
            }
        } away { cn };

        ReportView* view = load(QStringLiteral("frmViewChakkaWiseStockSummary"), QStringLiteral("01-04-2024"),
            QStringLiteral("31-03-2025"), {}, {}, true);
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        QCOMPARE(
            gridRow(g, 1), (QStringList { "Brick A", "1", "0.00", "1200.00", "3000.00", "0.00", "0.00", "-1800.00" }));
        QCOMPARE(gridRow(g, 2), (QStringList { "Brick A", "2", "0.00", "800.00", "0.00", "0.00", "-800.00", "0.00" }));
        QCOMPARE(
            gridRow(g, 3), (QStringList { "Total", "", "0.00", "2000.00", "3000.00", "0.00", "-800.00", "-1800.00" }));
        int z = -1;
        for (int r = 1; r < g->rows(); ++r)
            if (g->textMatrix(r, 0) == QLatin1String("Brick Z"))
                z = z < 0 ? r : -2;
        QVERIFY(z > 0); // one row of Brick Z
        QCOMPARE(gridRow(g, z), (QStringList { "Brick Z", "1", "5.00", "0.00", "5.00", "0.00", "0.00", "0.00" }));
        QCOMPARE(gridRow(g, z + 1), (QStringList { "Total", "", "5.00", "0.00", "5.00", "0.00", "0.00", "0.00" }));
        QCOMPARE(gridRow(g, g->rows() - 1),
            (QStringList { "Grand Total", "", "5.00", "3800.00", "6505.00", "0.00", "-600.00", "-3300.00" }));
    }

    // The chakka summary's range totals: nikasi, sold and rora of every row in the range, an
    // item's "Total" row included. Rows 1 to 3: Brick A's chakka 1 (1200, 3000, 0), chakka 2
    // (800, 0, 0) and the item's total (2000, 3000, 0).
    void chakkaSummaryRangeTotals()
    {
        ReportView* view = load(QStringLiteral("frmViewChakkaWiseStockSummary"), QStringLiteral("01-04-2024"),
            QStringLiteral("31-03-2025"));
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->textMatrix(3, 0), QStringLiteral("Total"));
        testsupport::clickCell(g, 3, 3);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, 1, 3, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control);
        QVERIFY(view->frameTotals->isVisible());
        QStringList shown;
        for (const char* name : { "txtNikasiQty", "txtQtySold", "txtRorWaste" }) {
            auto* box = view->frameTotals->findChild<QLineEdit*>(QLatin1String(name));
            QVERIFY2(box, name);
            shown << box->text();
        }
        QCOMPARE(shown, (QStringList { "4,000.00", "6,000.00", "0.00" }));
        QStringList captions;
        for (int k = 1; k <= 3; ++k)
            if (auto* label = view->frameTotals->findChild<QLabel*>(QStringLiteral("lblTotCaps(%1)").arg(k)))
                captions << label->text();
        QCOMPARE(captions, (QStringList { "Nikasi Qty", "Qty Sold", "Ror Waste" }));
        view->lblOK_Click();
    }

    // The text pages: the ledger's title centred, its last page ending at its rule, with no form feed; the chakka
    // summary prints an item's name once for its run of chakkas.
    void textPages()
    {
        ReportView* ledger = load(QStringLiteral("frmViewChakkeStockLedger"), QStringLiteral("01-04-2024"),
            QStringLiteral("31-03-2025"), QStringLiteral("Brick A"), QStringLiteral("2"));
        QVERIFY(ledger);
        QByteArray page = textPage(ledger);
        const QByteArray title = "Stock Ledger of Chakka No.: 2, Item: Brick A From 01-04-2024 To 31-03-2025";
        QVERIFY(page.contains(title));
        // The title centred on the page: the page 3 wider than its dashed rule, the margin of 2, so
        // 2 + (width - 2) / 2 - length / 2 blanks before it.
        QByteArray titleLine, rule;
        for (const QByteArray& line : page.split('\n')) {
            if (titleLine.isEmpty() && line.contains(title))
                titleLine = line;
            if (rule.isEmpty() && line.trimmed().startsWith("-----"))
                rule = line.trimmed();
        }
        QVERIFY(!rule.isEmpty());
        const qsizetype width = rule.size() + 3;
        QCOMPARE(titleLine.indexOf(title), 2 + (width - 2) / 2 - title.size() / 2);
        QVERIFY(page.endsWith("-\r\n"));
        QVERIFY(!page.contains('\f'));

        ReportView* chakkas = load(QStringLiteral("frmViewChakkaWiseStockSummary"), QStringLiteral("01-04-2024"),
            QStringLiteral("31-03-2025"));
        QVERIFY(chakkas);
        QByteArrayList lines;
        for (const QByteArray& line : textPage(chakkas).split('\n'))
            if (line.contains("1200.00") || line.contains("800.00"))
                lines << line;
        // Brick A's chakka 1 (1200 heaped), its chakka 2 (800 heaped, -800 adjusted), the item's total.
        QVERIFY(lines.size() >= 2);
        QVERIFY(lines.at(0).trimmed().startsWith("Brick A"));
        QVERIFY(!lines.at(1).contains("Brick A"));
    }

    // The older chakka-wise summary prints an item's name on the first of its rows only, in both
    // prints, and its quantities whole: Brick A's chakka 1 (1200 heaped, 3000 sold, -1800) and 2
    // (800 heaped), Brick B's 1 to 3, Tile T's 1 and 3 (season/FinishedStock.h).
    void oldChakkaSummaryPrintsEachItemOnce()
    {
        auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmViewChakkeWiseStkSmry_Old")));
        QVERIFY(view);
        view->resize(1100, 600);
        view->show();
        view->Form_Activate();
        QCOMPARE(view->fGrid->rows(), 1 + 7 + 2);
        QCOMPARE(view->fGrid->textMatrix(2, 0), QStringLiteral("Brick A"));

        QStringList names;
        {
            ui::TestScript script;
            script.answerInput(QStringLiteral("1"));
            view->ChoosePrintMode(true);
            db::Recordset* data = rptCommon::shared().dataSource();
            QVERIFY(data);
            for (data->moveFirst(); !data->eof(); data->moveNext())
                names << data->field(0).text();
        }
        QCOMPARE(names, QStringList({ "Brick A", "", "Brick B", "", "", "Tile T", "", QString(50, '='), "Total" }));

        // A zero prints blank.
        QList<QByteArrayList> rows;
        for (const QByteArray& line : textPage(view).split('\n')) {
            QByteArrayList cells = line.split('|');
            for (QByteArray& cell : cells)
                cell = cell.trimmed();
            if (cells.size() == 7 && (cells.at(1) == "1" || cells.at(1) == "2"))
                rows << cells;
        }
        QVERIFY(rows.size() >= 2);
        QCOMPARE(rows.at(0), QByteArrayList({ "Brick A", "1", "", "1200", "3000", "", "-1800" }));
        QCOMPARE(rows.at(1), QByteArrayList({ "", "2", "", "800", "", "", "" }));
    }

    // The older chakka-wise summary has no range totals and no column drag: the grid's hint is
    // the find hint alone, and a heading dropped on another column moves nothing.
    void oldChakkaSummaryNeitherTotalsNorMovesColumns()
    {
        auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmViewChakkeWiseStkSmry_Old")));
        QVERIFY(view);
        view->resize(1100, 600);
        view->show();
        view->Form_Activate();
        FlexGrid* g = view->fGrid;
        for (int i = 0; i < 25; ++i) {
            const QPoint p = g->cellRect(1 + i % 3, 2).center();
            QMouseEvent e(
                QEvent::MouseMove, p, g->viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(g->viewport(), &e);
            QCOMPARE(view->sBar->text(), QStringLiteral("Press N to Find Next When Find Box is not in focus."));
        }
        g->setTag(QStringLiteral(" 3")); // as a press on the Quantity Sold heading would leave it
        emit g->dragDrop(nullptr, 0, 0);
        QCOMPARE(g->textMatrix(0, 2), QStringLiteral("Opening Quantity"));
        QCOMPARE(g->textMatrix(0, 3), QStringLiteral("Nikasi"));
    }

    // The overall summary's stages add up along the chain, and a load that fails says why and
    // leaves the figures shown before.
    void overallSummaryKeepsItsFiguresOverAFailedLoad()
    {
        ReportView* view = load(QStringLiteral("frmViewBirdsEyeView"), {}, {});
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 18);
        auto figure = [g](int row, int col) { return vb::leadingNumber(g->textMatrix(row, col)); };
        for (int col : { 1, 2 }) {
            QCOMPARE(figure(4, col), figure(1, col) - figure(2, col)); // actual moulding
            QCOMPARE(figure(12, col), figure(9, col) + figure(10, col)); // loaded with the opening load
        }

        db::Connection& cn = objADO->CmnConection();
        cn.execute(QStringLiteral("ALTER TABLE Bharai RENAME TO Bharai_Away"));
        ui::TestScript script;
        view->setFilterAndLoad({}, {});
        cn.execute(QStringLiteral("ALTER TABLE Bharai_Away RENAME TO Bharai"));
        QCOMPARE(g->rows(), 18);
        QCOMPARE(g->textMatrix(17, 0), QStringLiteral("Closing Stock"));
        QCOMPARE(g->textMatrix(17, 1), QStringLiteral("-3300"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Overall Summary"));
        QCOMPARE(script.shown().size(), 1);
        QVERIFY2(
            script.shownTexts().first().contains(QStringLiteral("Bharai")), qPrintable(script.shownTexts().first()));

        view->setFilterAndLoad({}, {});
        QCOMPARE(g->rows(), 18);
        view->resize(900, 520);
        QApplication::processEvents();
        QList<testsupport::Shown> shown = testsupport::buttonsOf(view);
        shown << testsupport::Shown { QStringLiteral("fGrid[1,0]"), QStringLiteral("Total Pathai") }
              << testsupport::Shown { QStringLiteral("fGrid[17,0]"), QStringLiteral("Closing Stock") }
              << testsupport::Shown { QStringLiteral("fGrid[17,1]"), QStringLiteral("-3300") };
        QCOMPARE(testsupport::keepPicture(view, QStringLiteral("frmViewBirdsEyeView.png"), shown), QString());
    }

    // The stock summary's query names its seven columns as the stock views and the dashboard
    // read them.
    void stockSummaryQueryNamesItsColumns()
    {
        std::unique_ptr<db::Recordset> rst = objADO->MakeRecordSet(QStringLiteral("SELECT * FROM PakkaStkSmry_Final"));
        QVERIFY(rst);
        QStringList names;
        for (int c = 0; c < rst->fieldCount(); ++c)
            names << rst->fieldName(c);
        QCOMPARE(names,
            (QStringList { "strItemName", "numOpeningQty", "numTotalNikasi", "numTotalSale", "numRoraWaste",
                "numClosing", "numValue" }));
    }

    // In the difference view the column chooses the register a row opens, for that row's day
    // alone; the date and the differences open nothing.
    void differenceOpensTheStageOfItsColumn()
    {
        ReportView* view = load(QStringLiteral("frmViewDhuhaiBharaiDifference"), QStringLiteral("01-04-2024"),
            QStringLiteral("15-06-2024"));
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->textMatrix(3, 0), QStringLiteral("20/04/2024"));
        g->setFocus();
        for (int col : { 0, 4, 8 }) {
            g->setRow(3);
            g->setCol(col);
            QTest::keyClick(g, Qt::Key_Return);
            QVERIFY2(
                !ui::FormRegistry::find(QStringLiteral("frmViewDtWiseRepOfPathai")), qPrintable(QString::number(col)));
        }
        g->setRow(3);
        g->setCol(5);
        QTest::keyClick(g, Qt::Key_Return);
        QWidget* opened = ui::FormRegistry::find(QStringLiteral("frmViewDtWiseRepOfPathai"));
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), QStringLiteral("Date Wise Reporting of Pathai From 20-04-2024 To 20-04-2024"));
        ui::FormRegistry::unload(opened);
    }

    // Half pieces: Brick H opens the year with 1040 in chakka 1 and loses half a piece on 20 and
    // on 21 July. Both ledgers close 1040 after the first half (1039.5 rounds up) and 1039 after
    // the second, where the stock summary closes the item; each row opens where the one before
    // closed.
    void halvesRoundOnlyTheBalanceShown()
    {
        db::Connection& cn = objADO->CmnConection();
        cn.execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strNickName, strCategory, strUoM) "
                                  "VALUES ('Brick H', 'BH', 'Brik', 'Nos')"));
        cn.execute(QStringLiteral(
            "INSERT INTO FinishedItems_O_Bal (strItemName, strChakkaNo, numOpeningQty) VALUES ('Brick H', '1', 1040)"));
        cn.execute(QStringLiteral("INSERT INTO StockAdjustment (numVoucherNo, strItemName, strChakkarNo, strAdjType, "
                                  "numQty, datDate) VALUES (901, 'Brick H', '1', 'Minus', 0.5, '2024-07-20'), "
                                  "(902, 'Brick H', '1', 'Minus', 0.5, '2024-07-21')"));
        // The item leaves with the test: the other tests count the season's items.
        struct Away {
            db::Connection& cn;
            ~Away()
            {
                cn.execute(QStringLiteral("DELETE FROM StockAdjustment WHERE strItemName = 'Brick H'"));
                cn.execute(QStringLiteral("DELETE FROM FinishedItems_Master WHERE strItemName = 'Brick H'"));
            }
        } away { cn };

        const Rows balances { { "1040", "1040" }, { "1040", "1039" } };
        ReportView* ledger = load(QStringLiteral("frmViewPakkaStockLedger"), QStringLiteral("01-04-2024"),
            QStringLiteral("31-03-2025"), QStringLiteral("Brick H"));
        QVERIFY(ledger);
        FlexGrid* g = ledger->fGrid;
        QCOMPARE(g->rows(), 1 + 2 + 2);
        for (int r = 0; r < 2; ++r)
            QCOMPARE((QStringList { g->textMatrix(1 + r, 3), g->textMatrix(1 + r, 6) }), balances.at(r));
        QCOMPARE(g->textMatrix(4, 5), QStringLiteral("1"));

        ReportView* chakka = load(QStringLiteral("frmViewChakkeStockLedger"), QStringLiteral("01-04-2024"),
            QStringLiteral("31-03-2025"), QStringLiteral("Brick H"), QStringLiteral("1"));
        QVERIFY(chakka);
        g = chakka->fGrid;
        QCOMPARE(g->rows(), 1 + 2 + 2);
        for (int r = 0; r < 2; ++r)
            QCOMPARE((QStringList { g->textMatrix(1 + r, 3), g->textMatrix(1 + r, 8) }), balances.at(r));

        ReportView* summary = load(QStringLiteral("frmViewPakkaStockSummary"), {}, {});
        QVERIFY(summary);
        g = summary->fGrid;
        int found = 0;
        for (int r = 1; r < g->rows() - 2; ++r)
            if (g->textMatrix(r, 0) == QLatin1String("Brick H")) {
                QCOMPARE(vb::leadingNumber(g->textMatrix(r, 5)), 1039.0);
                ++found;
            }
        QCOMPARE(found, 1);
    }

    // The chakka-wise summary of the year as a clerk sees it, kept for review.
    void chakkaSummaryPicture()
    {
        ReportView* view = load(QStringLiteral("frmViewChakkaWiseStockSummary"), QStringLiteral("01-04-2024"),
            QStringLiteral("31-03-2025"));
        QVERIFY(view);
        view->resize(1000, 520);
        QApplication::processEvents();
        const int last = view->fGrid->rows() - 1;
        QList<testsupport::Shown> shown = testsupport::buttonsOf(view);
        shown << testsupport::Shown { QStringLiteral("fGrid[1,0]"), QStringLiteral("Brick A") }
              << testsupport::Shown { QStringLiteral("fGrid[2,1]"), QStringLiteral("2") }
              << testsupport::Shown { QStringLiteral("fGrid[%1,0]").arg(last), QStringLiteral("Grand Total") }
              << testsupport::Shown { QStringLiteral("fGrid[%1,7]").arg(last), QStringLiteral("-3300.00") };
        QCOMPARE(testsupport::keepPicture(view, QStringLiteral("frmViewChakkaWiseStockSummary.png"), shown), QString());
    }
};

TEJORA_TEST(tst_FinishedStockViews)
#include "tst_FinishedStockViews.moc"

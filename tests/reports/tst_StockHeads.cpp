// The stock-head views on the season company: the ledger's totals and range boxes keep the
// quantities' decimals and each box sums the column it is named after, every summary row's
// closing stock is where its ledger over the year ends, and the summary's range box sums the
// stock value.

#include "ReportsFixture.h"

#include "core/ReportView.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "purchases/PurchasesWindows.h"
#include "purchases/frmMaterialIssueVoucher.h"
#include "purchases/frmPurchaseVoucher.h"
#include "tests/support/FormDriving.h"
#include "tests/support/Pictures.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using testsupport::SeasonFixture;

class tst_StockHeads : public QObject {
    Q_OBJECT
    ReportsFixture fx;

    static ReportView* open(const QString& form) { return ReportsFixture::openView(form); }

    // Quantities in parts of a ton, saved through the real vouchers: JC-2 of 07-09-2024, Coal 2.5
    // Ton at 5000 (12500); on 08-09-2024 Ramesh Agent is issued 1.25 Ton and gives 0.5 Ton back.
    static void saveFractions()
    {
        using namespace testsupport;
        {
            ui::TestScript script;
            auto* form = SeasonFixture::openAt<frmPurchaseVoucher>(QDate(2024, 9, 7), 1100, 650);
            typeInto(form->strBillNo, QStringLiteral("JC-2"));
            typeInto(form->strSupplierName, QStringLiteral("Jain Coal Co"));
            putRows(form->fGrid_DSFOE, { { "1", "Coal", "2.5", "Ton", "5000", "12500.00" } });
            form->GI_Change();
            SeasonFixture::choose(form->strFreightType, QStringLiteral("Included"));
            SeasonFixture::choose(form->strTaxType, QStringLiteral("NA"));
            form->CalculateBillAmounts();
            form->strUnloadLocation->setText(QStringLiteral("Coal Yard"));
            SeasonFixture::saveAndClose(form, form->cmdSave, script, "purchase bill");
        }
        ui::TestScript script;
        auto* form = SeasonFixture::openAt<frmMaterialIssueVoucher>(QDate(2024, 9, 8), 1100, 650);
        typeInto(form->strIssuedTo, QStringLiteral("Ramesh Agent"));
        putRows(form->fGrid_DSFOE,
            { { "1", "Issue", "Coal", "1.25", "Ton", "0", "0", "For The Kiln" },
                { "2", "Return", "Coal", "0.5", "Ton", "0", "0", "Left Over" } });
        form->ApplyDieselRule();
        SeasonFixture::saveAndClose(form, form->cmdSave, script, "material issue");
    }

    static QStringList gridRow(FlexGrid* g, int r)
    {
        QStringList out;
        for (int c = 0; c < g->cols(); ++c)
            out << g->textMatrix(r, c);
        return out;
    }

    static void rangeTotal(FlexGrid* g, int first, int last)
    {
        testsupport::clickCell(g, first, 2);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, last, 2, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control);
    }

private slots:
    void init()
    {
        fx.start();
        WindowRow::registerForms(purchasesWindows());
        SeasonFixture::build();
    }
    void cleanup() { fx.finish(); }

    // Opening 6 (10 bought, 4 issued in April); in the period 2.5 in, 1.25 out, 0.5 back (the issue
    // voucher numbered after the tractor's two fills of September). The total row gives purchase
    // and issue whole (2.5 to 3, 1.25 to 1), consumption and return with two decimals; the boxes
    // keep the decimals; the issues' box is "Sale" (txtSale).
    void ledgerTotalsKeepTheirDecimals()
    {
        saveFractions();
        ReportView* view = open(QStringLiteral("frmViewStockLedger"));
        QVERIFY(view);
        ui::TestScript script;
        view->setFilterAndLoad(QStringLiteral("06-09-2024"), QStringLiteral("10-09-2024"), QStringLiteral("Coal"));
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 3 + 2);
        QCOMPARE(gridRow(g, 1),
            QStringList({ "07/09/2024", "Purchase: Jain Coal Co", "Ton", "6.00", "2.5", "0", "0", "0", "8.50", "2P" }));
        QCOMPARE(gridRow(g, 2),
            QStringList({ "08/09/2024", "Issue: Ramesh Agent", "Ton", "8.50", "0", "1.25", "0", "0", "7.25", "4I" }));
        QCOMPARE(gridRow(g, 3),
            QStringList({ "08/09/2024", "Return: Ramesh Agent", "Ton", "7.25", "0", "0", "0", "0.5", "7.75", "4I" }));
        QCOMPARE(gridRow(g, 5), QStringList({ "Total", "", "", "", "3", "1", "0.00", "0.50", "", "" }));

        rangeTotal(g, 1, 3);
        QCOMPARE(view->totalBoxes.size(), 2);
        const QStringList boxes { "txtPurchase", "txtSale" };
        const QStringList captions { "Purchase", "Sale" };
        const QStringList sums { "2.50", "1.25" };
        for (int k = 0; k < view->totalBoxes.size(); ++k) {
            auto* caption = view->frameTotals->findChild<QLabel*>(QStringLiteral("lblTotCaps(%1)").arg(k + 1));
            QVERIFY(caption);
            QCOMPARE(caption->text(), captions.at(k));
            QCOMPARE(view->totalBoxes.at(k)->objectName(), boxes.at(k));
            QCOMPARE(view->totalBoxes.at(k)->text(), sums.at(k));
        }
    }

    // The ledger has no "Auto Refresh" box, loaded or not; every activation after a counted save
    // loads again: September's bill and issue show without OK.
    void reloadsAfterASaveWithoutAutoRefreshBox()
    {
        ReportView* view = open(QStringLiteral("frmViewStockLedger"));
        QVERIFY(view);
        view->setFilterAndLoad(QStringLiteral("06-09-2024"), QStringLiteral("10-09-2024"), QStringLiteral("Coal"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 2);
        QVERIFY(view->chkAutoRefresh->isHidden());
        saveFractions();
        view->Form_Activate();
        QCOMPARE(g->rows(), 1 + 3 + 2);
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("Purchase: Jain Coal Co"));
        QVERIFY(view->chkAutoRefresh->isHidden());
    }

    // The ledger's filter dialog is captioned " Select "; it and the find box open 2000 twips
    // down the window, centred across.
    void dialogsOpenBelowTheTop()
    {
        ReportView* view = open(QStringLiteral("frmViewStockLedger"));
        QVERIFY(view);
        QStringList texts;
        for (QLabel* l : view->frameFilter->findChildren<QLabel*>())
            texts << l->text();
        QVERIFY2(texts.contains(QStringLiteral(" Select ")), qPrintable(texts.join(QLatin1Char('|'))));
        const int top = ui::twips::toPixels(2000);
        QCOMPARE(view->frameFilter->y(), top);
        QCOMPARE(view->frameFilter->x(), view->width() / 2 - view->frameFilter->width() / 2);
        view->cmdFind_Click();
        QVERIFY(view->frameFind->isVisible());
        QCOMPARE(view->frameFind->y(), top);
        QCOMPARE(view->frameFind->x(), view->width() / 2 - view->frameFind->width() / 2);
    }

    // A head that never moved shows one row, dated with the start box's text, its opening 12.5 as
    // a whole number both before and after.
    void headWithoutMovementsShowsItsOpening()
    {
        objADO->CmnConection().execute(QStringLiteral("INSERT INTO ItemMaster (strItemNameOther, strNickName, "
                                                      "numOpeningStock, strUOM) VALUES ('Lime', 'LM', 12.5, 'Kg')"));
        ReportView* view = open(QStringLiteral("frmViewStockLedger"));
        QVERIFY(view);
        view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"), QStringLiteral("Lime"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 1 + 2);
        QCOMPARE(gridRow(g, 1), QStringList({ "01-04-2024", "", "", "13", "", "", "", "", "13", "" }));
        QCOMPARE(gridRow(g, 3), QStringList({ "Total", "", "", "", "0", "0", "0.00", "0.00", "", "" }));
    }

    // A head consumed by moulding, half a litre per 1000 items: the April vouchers moulded 2000
    // (02-04) and 1500 (20-04) items, so 1.00 and 0.75 go out; each row opens its voucher.
    void mouldingConsumesAnAutoConsumedHead()
    {
        fx.company->execute(QStringLiteral(
            "UPDATE ItemMaster SET strConsumptionMethod = 'Auto Consumption', strConsumptionBase = 'Pathai', "
            "numNumberOfItems = 1000, numQtyConsumed = 0.5 WHERE strItemNameOther = 'Deisel'"));
        ReportsFixture::stubVoucherForms({ "frmRecordPathai" });
        ReportView* view = open(QStringLiteral("frmViewStockLedger"));
        QVERIFY(view);
        ui::TestScript script;
        view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"), QStringLiteral("Deisel"));
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 2 + 2);
        QCOMPARE(gridRow(g, 1),
            QStringList({ "02/04/2024", "Pathai: Field North", "Ltr", "0.00", "0", "0", "1", "0", "-1.00", "1C" }));
        QCOMPARE(gridRow(g, 2),
            QStringList({ "20/04/2024", "Pathai: Field South", "Ltr", "-1.00", "0", "0", "0.75", "0", "-1.75", "2C" }));
        QCOMPARE(gridRow(g, 4), QStringList({ "Total", "", "", "", "0", "0", "1.75", "0.00", "", "" }));
        g->setRow(2);
        view->fGrid_DblClick();
        auto* stub = dynamic_cast<VoucherFormStub*>(ui::FormRegistry::find(QStringLiteral("frmRecordPathai")));
        QVERIFY(stub);
        QCOMPARE(stub->keys, QStringList { "2" });
    }

    // Each summary row opens its ledger over the financial year, whose last movement closes at the
    // summary's closing stock.
    void summaryClosingIsTheLedgersLastBalance_data()
    {
        QTest::addColumn<bool>("fractions");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("closing");
        QTest::newRow("coal, base") << false << 1 << "6";
        QTest::newRow("coal, in parts of a ton") << true << 1 << "7.75";
        QTest::newRow("deisel, issued to the tractor") << false << 2 << "-90";
    }
    void summaryClosingIsTheLedgersLastBalance()
    {
        QFETCH(bool, fractions);
        QFETCH(int, row);
        QFETCH(QString, closing);
        if (fractions)
            saveFractions();
        ReportView* summary = open(QStringLiteral("frmViewStockSummary"));
        QVERIFY(summary);
        FlexGrid* s = summary->fGrid;
        QCOMPARE(s->textMatrix(row, 8), closing);
        ui::TestScript script;
        s->setRow(row);
        s->setFocus();
        QTest::keyClick(s, Qt::Key_Return);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        auto* ledger = qobject_cast<ReportView*>(ui::FormRegistry::find(QStringLiteral("frmViewStockLedger")));
        QVERIFY(ledger);
        QCOMPARE(ledger->windowTitle(),
            QStringLiteral("Stock Ledger of %1 From 01-04-2024 To 31-03-2025").arg(s->textMatrix(row, 0)));
        FlexGrid* g = ledger->fGrid;
        QCOMPARE(vb::val(g->textMatrix(g->rows() - 3, 8)), vb::val(closing));
    }

    // The range box "Stock Value" sums the stock value, as the total row does: Coal's 6 Ton at
    // 5500, then with JC-2 7.75 Ton at (55000 + 12500) / 12.5 = 5400.
    void stockValueBoxSumsTheValue_data()
    {
        QTest::addColumn<bool>("fractions");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("box");
        QTest::newRow("base") << false << "33000.00"
                              << "33,000.00";
        QTest::newRow("in parts of a ton") << true << "41850.00"
                                           << "41,850.00";
    }
    void stockValueBoxSumsTheValue()
    {
        QFETCH(bool, fractions);
        QFETCH(QString, total);
        QFETCH(QString, box);
        if (fractions)
            saveFractions();
        ReportView* view = open(QStringLiteral("frmViewStockSummary"));
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->textMatrix(g->rows() - 1, 10), total);
        rangeTotal(g, 1, 2);
        QCOMPARE(view->totalBoxes.size(), 1);
        auto* caption = view->frameTotals->findChild<QLabel*>(QStringLiteral("lblTotCaps(1)"));
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("Stock Value"));
        QCOMPARE(view->totalBoxes.first()->text(), box);
    }

    // Coal's ledger over the year, its movements in parts of a ton included; the purchase total
    // 12.5 shows whole.
    void pictureOfTheLedger()
    {
        saveFractions();
        ReportView* view = open(QStringLiteral("frmViewStockLedger"));
        QVERIFY(view);
        view->resize(1100, 500);
        view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"), QStringLiteral("Coal"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Stock Ledger of Coal From 01-04-2024 To 31-03-2025"));
        QCOMPARE(testsupport::keepPicture(view, QStringLiteral("frmViewStockLedger.png"),
                     testsupport::buttonsOf(view)
                         + QList<testsupport::Shown> { { "fGrid[1,1]", "Purchase: Jain Coal Co" },
                             { "fGrid[5,8]", "7.75" }, { "fGrid[7,0]", "Total" }, { "fGrid[7,4]", "13" } }),
            QString());
    }
};

TEJORA_TEST(tst_StockHeads)
#include "tst_StockHeads.moc"

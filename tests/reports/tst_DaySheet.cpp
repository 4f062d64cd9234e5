// The day sheet on the season company: its cash in hand is the cash book's closing balance for
// the day whatever cash moved, money received into a bank with a bill is no cash, a cash sale
// without a party name keeps its row, the cash in hand is readable on its black bar, and the
// chakka column shows only where chakkas are used.

#include "ReportsFixture.h"

#include "accounts/AccountsWindows.h"
#include "accounts/frmAC_ViewLedgersNew.h"
#include "controls/pikro/Pikro.h"
#include "core/WindowTable.h"
#include "core/mdlLocal.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/PrinterCanvas.h"
#include "platform/report/ReportParts.h"
#include "platform/ui/TestScript.h"
#include "sales/SalesWindows.h"
#include "sales/frmViewPerchaPart1.h"
#include "tests/support/BufferCheck.h"
#include "tests/support/FormDriving.h"
#include "tests/support/Pictures.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

frmViewPerchaPart1* daySheet(const QString& day, const QString& last = {})
{
    auto* view = qobject_cast<frmViewPerchaPart1*>(ui::FormRegistry::open(QStringLiteral("frmViewPerchaPart1")));
    view->resize(1100, 600);
    view->show();
    view->Form_Activate();
    view->setFilterAndLoad(day, last.isEmpty() ? day : last);
    return view;
}

// The Cash book of the period, as its ledger view shows it, closes on this debit balance.
void cashBookClosesOn(const QString& day, const QString& last, const QString& inHand)
{
    ui::TestScript script;
    auto* ledger = qobject_cast<frmAC_ViewLedgersNew*>(ui::FormRegistry::open(QStringLiteral("frmAC_ViewLedgersNew")));
    QVERIFY(ledger);
    ledger->show();
    ledger->setFilter(day, last);
    ledger->paramLedgerID->setText(QStringLiteral("Cash"));
    ledger->cmdOK_Click();
    QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
    QCOMPARE(ledger->windowTitle(),
        QStringLiteral("Cash Book (From ") + day + QStringLiteral(" To ") + last + QLatin1Char(')'));
    QVERIFY(ledger->figures().closing.isDebit());
    QCOMPARE(ledger->figures().closing.paise(), qint64(std::llround(inHand.toDouble() * 100)));
}

}

class tst_DaySheet : public QObject {
    Q_OBJECT
    ReportsFixture fx;

private slots:
    void init()
    {
        fx.start();
        WindowRow::registerForms(salesWindows());
        WindowRow::registerForms(accountsWindows());
        testsupport::SeasonFixture::build();
    }
    void cleanup()
    {
        blnUseChakka = false;
        fx.finish();
    }

    void cashInHandIsTheCashBookClosing_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("receipts");
        QTest::addColumn<QString>("payments");
        QTest::addColumn<QString>("inHand");
        // Cash before 25-04: 5000 + 4000 - 1500 = 7500; bill 1 brings 5000 in cash, nothing else.
        QTest::newRow("neither receipts nor payments") << "25-04-2024"
                                                       << "25-04-2024"
                                                       << "0"
                                                       << "0"
                                                       << "12500";
        // Before 20-05: 7500 + 5000 = 12500; receipt 1 brings 3000 from Ram Traders.
        QTest::newRow("receipts, no payments") << "20-05-2024"
                                               << "20-05-2024"
                                               << "3000"
                                               << "0"
                                               << "15500";
        // Before 25-05: 15500; payment 1 takes 700 to Mohan Carrier.
        QTest::newRow("payments, no receipts") << "25-05-2024"
                                               << "25-05-2024"
                                               << "0"
                                               << "700"
                                               << "14800";
        // April and May: opening 5000; receipts 4000 (voucher 2) + 3000 (receipt 1); cash sales
        // 5000; payments 1500 (voucher 1) + 2000 (voucher 7) + 700 (payment 1) + 400 (cash
        // return 1): the closing 12400 of the season's table.
        QTest::newRow("the base season") << "01-04-2024"
                                         << "31-05-2024"
                                         << "7000"
                                         << "4600"
                                         << "12400";
    }
    void cashInHandIsTheCashBookClosing()
    {
        QFETCH(QString, day);
        QFETCH(QString, last);
        QFETCH(QString, receipts);
        QFETCH(QString, payments);
        QFETCH(QString, inHand);
        ui::TestScript script;
        frmViewPerchaPart1* sheet = daySheet(day, last);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        FlexGrid* g = sheet->fGrid;
        const int amount = frmViewPerchaPart1::CSAmount;
        QCOMPARE(g->textMatrix(sheet->cashAccountRow(QStringLiteral("Total Receipts")), amount), receipts);
        if (payments == QLatin1String("0")) {
            // Without payments the account ends at "Cash Payments"; its "Total" is the cash in hand.
            QCOMPARE(sheet->cashAccountRow(QStringLiteral("Cash Payments")), g->rows() - 1);
            QCOMPARE(sheet->cashAccountRow(QStringLiteral("Total Payments")), -1);
            QCOMPARE(sheet->cashAccountRow(QStringLiteral("Cash in Hand")), -1);
            QCOMPARE(g->textMatrix(sheet->cashAccountRow(QStringLiteral("Add Total Cash Sale")) + 1, amount), inHand);
        } else {
            const int hand = sheet->cashAccountRow(QStringLiteral("Cash in Hand"));
            QCOMPARE(hand, g->rows() - 1);
            QCOMPARE(g->textMatrix(sheet->cashAccountRow(QStringLiteral("Total Payments")), amount), payments);
            QCOMPARE(g->textMatrix(hand, amount), inHand);
        }

        // The cash book of the same day closes on the same balance.
        cashBookClosesOn(day, last, inHand);
    }

    // Bills of one day with cash received, money received into a bank and nothing received: the
    // cash in hand is the Cash book's closing, and the bill paid into the bank stands whole with the
    // sales not paid in cash, under its ledger. By hand, on 21-05-2024 (cash before it 15500):
    //   bill 5  Ram Traders  Brick A 200: 1000 + freight 120 = 1120, 500 received in cash
    //   bill 6  Ram Traders  Brick A 200: 1120, 1000 received into State Bank
    //   bill 7  Sham & Co    Tile T 100: 800 + freight 80 = 880, nothing received
    // Cash sales 500; on credit 620 + 1120 + 880 = 2620; cash in hand 15500 + 500 = 16000.
    void bankReceiptIsNoCash()
    {
        using testsupport::SeasonFixture;
        const QDate day(2024, 5, 21);
        SeasonFixture::saleBill(
            day, QStringLiteral("Ram Traders"), QStringLiteral("Ludhiana"), QStringLiteral("BA"), 200, 500);
        SeasonFixture::saleBill(day, QStringLiteral("Ram Traders"), QStringLiteral("Ludhiana"), QStringLiteral("BA"),
            200, 1000, {}, {}, QStringLiteral("State Bank"));
        SeasonFixture::saleBill(
            day, QStringLiteral("Sham & Co"), QStringLiteral("Jalandhar"), QStringLiteral("TT"), 100, 0);
        QCOMPARE(testsupport::bufferMismatch(), QString());
        ui::TestScript script;
        frmViewPerchaPart1* sheet = daySheet(QStringLiteral("21-05-2024"));
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        FlexGrid* g = sheet->fGrid;
        const int top = g->fixedRows();
        QCOMPARE(
            gridRow(g, top).mid(0, 6), (QStringList { "5", "Ram Traders", "500.00", "5", "Ram Traders", "620.00" }));
        QCOMPARE(gridRow(g, top + 1).mid(0, 6), (QStringList { "", "Total", "500.00", "6", "Ram Traders", "1120.00" }));
        QCOMPARE(gridRow(g, top + 2).mid(3, 3), (QStringList { "7", "Sham & Co", "880.00" }));
        QCOMPARE(gridRow(g, top + 3).mid(3, 3), (QStringList { "", "Total", "2620.00" }));
        const int amount = frmViewPerchaPart1::CSAmount;
        QCOMPARE(g->textMatrix(sheet->cashAccountRow(QStringLiteral("Add Opening Balance")), amount),
            QStringLiteral("15500"));
        QCOMPARE(
            g->textMatrix(sheet->cashAccountRow(QStringLiteral("Add Total Cash Sale")), amount), QStringLiteral("500"));
        // No payment that day: the account's "Total" is the cash in hand.
        QCOMPARE(g->textMatrix(sheet->cashAccountRow(QStringLiteral("Add Total Cash Sale")) + 1, amount),
            QStringLiteral("16000"));
        cashBookClosesOn(QStringLiteral("21-05-2024"), QStringLiteral("21-05-2024"), QStringLiteral("16000"));
    }

    // Labels of the cash block go below its entries, even below one without a party name.
    void cashSaleWithoutPartyKeepsItsRow()
    {
        objADO->CmnConection().execute(
            QStringLiteral("UPDATE InvoiceMaster SET strPartyName = '' WHERE numSaleVoucherNo = 1"));
        frmViewPerchaPart1* sheet = daySheet(QStringLiteral("25-04-2024"));
        FlexGrid* g = sheet->fGrid;
        const int top = g->fixedRows();
        QCOMPARE(gridRow(g, top).mid(0, 3), (QStringList { "1", "", "5000.00" }));
        QCOMPARE(gridRow(g, top + 1).mid(0, 3), (QStringList { "", "Total", "5000.00" }));
        QCOMPARE(
            g->textMatrix(sheet->cashAccountRow(QStringLiteral("Add Total Cash Sale")), 2), QStringLiteral("5000"));
    }

    // White bold text on the black bar, kept when the current-row band has passed over the row
    // (the day of payment 1).
    void cashInHandIsReadable()
    {
        frmViewPerchaPart1* sheet = daySheet(QStringLiteral("25-05-2024"));
        FlexGrid* g = sheet->fGrid;
        const int hand = sheet->cashAccountRow(QStringLiteral("Cash in Hand"));
        QVERIFY(hand > 0);
        g->setFocus();
        g->setRow(hand);
        g->setRow(g->fixedRows());
        sheet->blnEnterCellOn = false;
        for (int col : { 1, 2 }) {
            g->setRow(hand);
            g->setCol(col);
            QCOMPARE(g->cellForeColor(), quint32(0xFFFFFF));
            QVERIFY(g->cellBackColor() != 0 && (g->cellBackColor() & 0xFFFFFF) < 0x101010);
            QVERIFY(g->cellFontBold());
        }
    }

    // The current row shows in red text over the blocks' own colours, and the mark moves with the
    // current cell; the button row has no Preview; a heading dropped elsewhere moves nothing.
    void rowMarkInRedTextOverTheBlocks()
    {
        frmViewPerchaPart1* sheet = daySheet(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        FlexGrid* g = sheet->fGrid;
        const int top = g->fixedRows();
        auto look = [&](int row, int col) {
            const bool was = sheet->blnEnterCellOn;
            sheet->blnEnterCellOn = false;
            const int r = g->row(), c = g->col();
            g->setRow(row);
            g->setCol(col);
            const QPair<quint32, quint32> colours { g->cellForeColor(), g->cellBackColor() };
            g->setRow(r);
            g->setCol(c);
            sheet->blnEnterCellOn = was;
            return colours;
        };
        testsupport::clickCell(g, top + 1, 1);
        testsupport::clickCell(g, top, 1);
        QCOMPARE(look(top, 0), (QPair<quint32, quint32> { 0xFF, 0xE4FBFE })); // the cash sale's tint
        QCOMPARE(look(top, 3).first, quint32(0xFF));
        testsupport::clickCell(g, top + 1, 1);
        QCOMPARE(look(top + 1, 0).first, quint32(0xFF));
        QVERIFY(look(top, 0).first != 0xFF);
        QCOMPARE(look(top, 0).second, quint32(0xE4FBFE));

        QVERIFY(!sheet->findChild<QPushButton*>(QStringLiteral("cmdPreview")));
        const QString first = g->textMatrix(1, 0);
        g->setTag(QStringLiteral(" 0"));
        emit g->dragDrop(nullptr, 0, 0);
        QCOMPARE(g->textMatrix(1, 0), first);
    }

    // The cash account's parts are shaded in its party and amount columns only; their totals are
    // bold. April and May: receipts &HE4FEEA, the opening lines &HE3EBFF, the payments &HECF9CA.
    void cashAccountShadedInItsTwoColumns_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<quint32>("colour");
        QTest::newRow("Total Receipts") << "Total Receipts" << quint32(0xE4FEEA);
        QTest::newRow("Total") << "Total" << quint32(0xE3EBFF);
        QTest::newRow("Total Payments") << "Total Payments" << quint32(0xECF9CA);
    }
    void cashAccountShadedInItsTwoColumns()
    {
        QFETCH(QString, label);
        QFETCH(quint32, colour);
        frmViewPerchaPart1* sheet = daySheet(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        FlexGrid* g = sheet->fGrid;
        // The cash account's "Total" is the one below "Add Total Cash Sale".
        int row = sheet->cashAccountRow(label);
        if (label == QLatin1String("Total"))
            row = sheet->cashAccountRow(QStringLiteral("Add Total Cash Sale")) + 1;
        QVERIFY(row > 0);
        QCOMPARE(g->textMatrix(row, frmViewPerchaPart1::CSPartyName), label);
        sheet->blnEnterCellOn = false;
        for (int col : { 1, 2 }) {
            g->setRow(row);
            g->setCol(col);
            QCOMPARE(g->cellBackColor(), colour);
            QVERIFY(g->cellFontBold());
        }
        g->setRow(row);
        g->setCol(0);
        QVERIFY2(g->cellBackColor() == 0 || g->cellBackColor() == 0x80000005u,
            qPrintable(QString::number(g->cellBackColor(), 16)));
    }

    // A shorter sheet loaded over a longer one keeps none of its colours.
    void reloadLeavesNoOldColours()
    {
        frmViewPerchaPart1* sheet = daySheet(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        FlexGrid* g = sheet->fGrid;
        const int top = g->fixedRows();
        sheet->blnEnterCellOn = false;
        g->setRow(top);
        g->setCol(0);
        QCOMPARE(g->cellBackColor(), quint32(0xE4FBFE)); // the cash sale's tint
        sheet->blnEnterCellOn = true;
        sheet->setFilterAndLoad(QStringLiteral("20-05-2024"), QStringLiteral("20-05-2024"));
        sheet->blnEnterCellOn = false;
        QCOMPARE(g->textMatrix(top, frmViewPerchaPart1::CSPartyName), QStringLiteral("."));
        for (int col : { 0, 3, 5 }) {
            g->setRow(top + 2);
            g->setCol(col);
            QVERIFY2(g->cellBackColor() == 0 || g->cellBackColor() == 0x80000005u,
                qPrintable(QString::number(g->cellBackColor(), 16)));
            QVERIFY(!g->cellFontBold());
        }
    }

    void rangeTotalOfTheClickedColumn_data()
    {
        QTest::addColumn<int>("first"); // data rows from the first
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("col"); // below 0: counted back from the end
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("total");
        // April and May: cash 5000 and its total 5000; credit 6200 and 4400; challans 2000 and 500.
        QTest::newRow("cash amounts") << 0 << 1 << 2 << "Total Cash Sale Amount"
                                      << "10,000.00";
        QTest::newRow("credit amounts, upwards") << 1 << 0 << 5 << "Total Credit Sale Amount"
                                                 << "10,600.00";
        QTest::newRow("one row") << 0 << 0 << 5 << "Total Credit Sale Amount"
                                 << "6,200.00";
        QTest::newRow("challan quantities") << 0 << 1 << -2 << "Total Challan Total Qty"
                                            << "2,500.00";
    }
    void rangeTotalOfTheClickedColumn()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, col);
        QFETCH(QString, caption);
        QFETCH(QString, total);
        frmViewPerchaPart1* sheet = daySheet(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        FlexGrid* g = sheet->fGrid;
        const int c = col < 0 ? g->cols() + col : col;
        const int top = g->fixedRows();
        testsupport::clickCell(g, top + first, c);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, top + last, c, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control);
        QVERIFY(sheet->frameTotals->isVisible());
        auto* box = sheet->frameTotals->findChild<QLineEdit*>(QStringLiteral("txtGrossAmount"));
        QVERIFY(box);
        QCOMPARE(box->text(), total);
        auto* label = sheet->frameTotals->findChild<QLabel*>(QStringLiteral("lblTotCaps(1)"));
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
    }

    void chakkaColumnOnlyWithChakkas_data()
    {
        QTest::addColumn<bool>("useChakka");
        QTest::newRow("chakkas not used") << false;
        QTest::newRow("chakkas used") << true;
    }
    void chakkaColumnOnlyWithChakkas()
    {
        QFETCH(bool, useChakka);
        blnUseChakka = useChakka;
        frmViewPerchaPart1* sheet = daySheet(QStringLiteral("25-04-2024"));
        FlexGrid* g = sheet->fGrid;
        QCOMPARE(g->textMatrix(1, frmViewPerchaPart1::ChChakkaNo), QStringLiteral("Chk No"));
        QCOMPARE(g->colWidth(frmViewPerchaPart1::ChChakkaNo) > 0, useChakka);
        // The block captions over their columns.
        QCOMPARE(g->textMatrix(0, 0), QStringLiteral("Cash Sale"));
        QCOMPARE(g->textMatrix(0, 5), QStringLiteral("Credit Sale"));
        QCOMPARE(g->textMatrix(0, g->cols() - 1), QStringLiteral("Challan"));
    }

    // The sheet closes with "Total Qty" and the record's strMiscInfo, a column of no width even
    // where the user's kept widths give it one.
    void sheetClosesWithAHiddenColumn_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::newRow("no setting") << QString();
        QTest::newRow("a kept width for every column") << QStringLiteral(
            "0-500,1-500,2-500,3-500,4-500,5-500,6-500,7-500,8-500,9-500,10-500,11-500,12-500,13-500,14-500,15-500,16-500");
    }
    void sheetClosesWithAHiddenColumn()
    {
        QFETCH(QString, setting);
        if (!setting.isEmpty())
            SaveOption(QStringLiteral("ColSet_frmViewPerchaPart1"), setting);
        frmViewPerchaPart1* sheet = daySheet(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        FlexGrid* g = sheet->fGrid;
        QCOMPARE(g->textMatrix(1, g->cols() - 2), QStringLiteral("Total Qty"));
        QCOMPARE(g->textMatrix(1, g->cols() - 1), QStringLiteral("strMiscInfo"));
        QCOMPARE(g->textMatrix(0, g->cols() - 1), QStringLiteral("Challan"));
        QCOMPARE(g->colWidth(g->cols() - 1), 0);
        QVERIFY(g->colWidth(g->cols() - 2) > 0);
    }

    void printsOnOneA4Page_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::newRow("landscape") << true;
        QTest::newRow("portrait") << false;
    }
    void printsOnOneA4Page()
    {
        QFETCH(bool, landscape);
        frmViewPerchaPart1* sheet = daySheet(QStringLiteral("25-04-2024"));
        sheet->chkOrientation->setChecked(landscape);
        const int row = sheet->fGrid->row();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        {
            PrinterCanvas printer(QStringLiteral(""));
            printer.setOutputPdf(pdf);
            sheet->printSheet(printer);
            QCOMPARE(printer.orientation(), landscape ? 2 : 1);
            QCOMPARE(printer.printer()->pageLayout().pageSize().id(), QPageSize::A4);
        }
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        int pages = 0;
        for (auto it = QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")).globalMatch(QString::fromLatin1(bytes));
             it.hasNext(); it.next())
            ++pages;
        QCOMPARE(pages, 1);
        // The current-row band works again; the cursor stands on the sheet's last cell, where
        // the printer left it.
        QVERIFY(sheet->blnEnterCellOn);
        QVERIFY(sheet->blnHighlightRow);
        QVERIFY(row != sheet->fGrid->rows() - 1);
        QCOMPARE(sheet->fGrid->row(), sheet->fGrid->rows() - 1);
        QCOMPARE(sheet->fGrid->col(), sheet->fGrid->cols() - 1);
    }

    // The common report: the block captions over their columns, the hidden chakka column left out.
    void previewCarriesTheBlockCaptions()
    {
        frmViewPerchaPart1* sheet = daySheet(QStringLiteral("25-04-2024"));
        ui::TestScript script;
        sheet->cmdPreview_Click();
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        rptCommon& rpt = rptCommon::shared();
        QStringList bands;
        for (int k = 0; k < 3; ++k)
            bands << rpt.label(QStringLiteral("lblBand_%1").arg(k))->caption();
        QCOMPARE(bands, (QStringList { "Cash Sale", "Credit Sale", "Challan" }));
        QVERIFY(!rpt.label(QStringLiteral("lblBand_3"))->isVisible());
        QCOMPARE(rpt.label(QStringLiteral("lblPH_0"))->caption(), QStringLiteral("Vno"));
        QCOMPARE(rpt.label(QStringLiteral("lblPH_9"))->caption(), QStringLiteral("Rate"));
        QCOMPARE(rpt.label(QStringLiteral("lblPH_10"))->caption(), QStringLiteral("Brick A"));
        QCOMPARE(rpt.dataSource()->recordCount(), sheet->fGrid->rows() - 2);
    }

    void picture()
    {
        frmViewPerchaPart1* sheet = daySheet(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        sheet->resize(1200, 560);
        QApplication::processEvents();
        QList<testsupport::Shown> shown = testsupport::buttonsOf(sheet);
        shown << testsupport::Shown { QStringLiteral("fGrid[0,0]"), QStringLiteral("Cash Sale") }
              << testsupport::Shown { QStringLiteral("fGrid[2,1]"), QStringLiteral("Ram Traders") }
              << testsupport::Shown { QStringLiteral("fGrid[2,4]"), QStringLiteral("Ram Traders") }
              << testsupport::Shown { QStringLiteral("fGrid[3,4]"), QStringLiteral("Sham & Co") };
        QCOMPARE(testsupport::keepPicture(sheet, QStringLiteral("frmViewPerchaPart1.png"), shown), QString());
    }
};

TEJORA_TEST(tst_DaySheet)
#include "tst_DaySheet.moc"

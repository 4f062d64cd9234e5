// The main window's sale summary pane on its real stored queries: bills, their item lines and
// receipts of a company made from the real schema, summed for a period in full, for a party and
// for a vehicle; the period's receipts; the sale before freight; the columns the sale book adds.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/CompanyIndex.h"
#include "app/mdiMain.h"
#include "core/SummaryPane.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "tests/sales/SalesEnv.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

struct Line {
    QString item;
    double quantity;
    double rate; // per 1000 pieces
    double freight; // per 1000 pieces
};

}

class tst_salesummary : public QObject {
    Q_OBJECT

    std::unique_ptr<SalesEnv> env;
    QPointer<mdiMain> w;

    // A bill as the voucher writes it: its lines, then its totals worked out from them.
    void bill(int no, const QDate& date, const QString& party, const QString& vehicle, const QList<Line>& lines,
        double cash = 0, double discount = 0)
    {
        double amount = 0, freight = 0;
        int sr = 0;
        for (const Line& l : lines) {
            const double lineAmount = l.quantity * (l.rate + l.freight) / 1000;
            const double lineFreight = l.freight * l.quantity / 1000;
            amount += lineAmount;
            freight += lineFreight;
            env->exec(QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, "
                                     "numQuantity, numBreakage, numTotalQuantity, strUnit, numRate, numRatePerItems, "
                                     "numFreight, numNetRate, numAmount) VALUES (?, ?, ?, 0, 0, ?, 'Nos', ?, 1000, ?, "
                                     "?, ?)"),
                { no, ++sr, l.item, l.quantity, l.rate, l.freight, l.rate + l.freight, lineAmount });
        }
        Bill b;
        b.no = no;
        b.date = date;
        b.party = party;
        b.gross = amount - freight;
        b.freight = freight;
        b.discount = discount;
        b.cash = cash;
        env->addBill(b);
        env->exec(QStringLiteral("UPDATE InvoiceMaster SET strVehicleNumber = ? WHERE numSaleVoucherNo = ?"),
            { vehicle, no });
    }

    void receipt(
        int no, const QDate& date, const QString& party, const QString& into, double amount, double discount = 0)
    {
        env->exec(QStringLiteral("INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, strDrSideLgrID, numAmount, "
                                 "strCrSideLgrID, numDiscount) VALUES (?, ?, ?, ?, ?, ?)"),
            { no, date, into, amount, party, discount });
    }

    mdiMain* openMain()
    {
        w = ui::FormRegistry::instance<mdiMain>();
        w->resize(1100, 720);
        if (!w->OpenNeccessaryAccounts())
            return nullptr;
        w->show();
        w->MDIForm_Activate();
        return w;
    }

    QStringList rowText(int r) const
    {
        QStringList cells;
        for (int c = 0; c < w->fGrid->cols(); ++c)
            cells << w->fGrid->textMatrix(r, c).trimmed();
        return cells;
    }

private slots:
    void init()
    {
        env = std::make_unique<SalesEnv>();
        env->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS Users (strUserName TEXT, strPassword TEXT, "
                                 "chkMakeEntries INTEGER, chkModifyEntries INTEGER, chkDeleteEntries INTEGER, "
                                 "chkAddModiDelMasters INTEGER, chkViewReports INTEGER, chkAdmin INTEGER)"));
        env->exec(QStringLiteral("DELETE FROM Users"));
        env->exec(QStringLiteral("INSERT INTO Users VALUES ('owner', '', -1, -1, -1, -1, -1, -1)"));
        rstCurrentUser = objADO->MakeRecordSet(QStringLiteral("SELECT * FROM Users"));
        strCurrentUser = QStringLiteral("owner");
        CurrentCompany = CompanyRecord();
        CurrentCompany.strCompName = QStringLiteral("Shree Bricks");
        blnCloseWithoutAsking = false;

        // May 2024: a credit bill with freight and part paid, one with two items and a discount
        // carried by another vehicle, a cash sale; June: one bill. Receipts in May into the cash
        // and the bank (one with a discount), one in June.
        bill(1, QDate(2024, 5, 1), QStringLiteral("Ram Traders"), QStringLiteral("PB10 1234"),
            { { QStringLiteral("Brick A"), 3000, 5000, 40 } }, 5000);
        bill(2, QDate(2024, 5, 10), QStringLiteral("Sham & Co"), QStringLiteral("PB10 9999"),
            { { QStringLiteral("Brick A"), 1000, 5000, 0 }, { QStringLiteral("Tile B"), 500, 8000, 0 } }, 0, 100);
        bill(3, QDate(2024, 5, 31), QStringLiteral("Cash"), QStringLiteral("PB10 1234"),
            { { QStringLiteral("Brick A"), 500, 5000, 0 } }, 2500);
        bill(4, QDate(2024, 6, 15), QStringLiteral("Ram Traders"), QStringLiteral("PB10 9999"),
            { { QStringLiteral("Tile B"), 200, 8000, 0 } });
        receipt(1, QDate(2024, 5, 5), QStringLiteral("Ram Traders"), QStringLiteral("Cash"), 2000, 50);
        receipt(2, QDate(2024, 5, 25), QStringLiteral("Sham & Co"), QStringLiteral("State Bank"), 3000);
        receipt(3, QDate(2024, 6, 1), QStringLiteral("Ram Traders"), QStringLiteral("Cash"), 700);
    }

    void cleanup()
    {
        blnCloseWithoutAsking = true;
        testsupport::unloadForms();
        env.reset();
    }

    void queriesDeclareTheirParametersInOrder_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("params");
        const QStringList dates { "datStartDate", "datEndDate" };
        QTest::newRow("itemSummary_Cmbnd") << "itemSummary_Cmbnd" << dates;
        QTest::newRow("itemSummaryPwise_Cmbnd") << "itemSummaryPwise_Cmbnd" << (dates + QStringList { "strPartyName" });
        QTest::newRow("itemSummaryVwise_Cmbnd") << "itemSummaryVwise_Cmbnd" << (dates + QStringList { "strVehicle" });
        QTest::newRow("SaleB4Freight") << "SaleB4Freight" << dates;
        QTest::newRow("TotalCashReceipt") << "TotalCashReceipt" << dates;
        QTest::newRow("TotalCashReceivedPartyWise")
            << "TotalCashReceivedPartyWise" << (dates + QStringList { "strPartyName" });
    }
    void queriesDeclareTheirParametersInOrder()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, params);
        QVERIFY(db::QueryCatalog::contains(query));
        QCOMPARE(db::QueryCatalog::expand(query).parameterNames, params);
    }

    // The money received: receipt vouchers (into any ledger, discounts left out) and the cash
    // taken with bills, for the whole company or one party.
    void receiptsOfThePeriod_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("party");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("withBills");
        QTest::addColumn<double>("byReceipts");
        QTest::newRow("May") << QDate(2024, 5, 1) << QDate(2024, 5, 31) << QString() << 12500.0 << 7500.0 << 5000.0;
        QTest::newRow("year") << QDate(2024, 4, 1) << QDate(2025, 3, 31) << QString() << 13200.0 << 7500.0 << 5700.0;
        QTest::newRow("one day") << QDate(2024, 5, 5) << QDate(2024, 5, 5) << QString() << 2000.0 << 0.0 << 2000.0;
        QTest::newRow("nothing received") << QDate(2024, 7, 1) << QDate(2024, 7, 31) << QString() << 0.0 << 0.0 << 0.0;
        QTest::newRow("party May") << QDate(2024, 5, 1) << QDate(2024, 5, 31) << QStringLiteral("Ram Traders") << 7000.0
                                   << 5000.0 << 2000.0;
        QTest::newRow("party any case") << QDate(2024, 5, 1) << QDate(2024, 6, 30) << QStringLiteral("ram traders")
                                        << 7700.0 << 5000.0 << 2700.0;
        QTest::newRow("party by bank") << QDate(2024, 5, 1) << QDate(2024, 5, 31) << QStringLiteral("Sham & Co")
                                       << 3000.0 << 0.0 << 3000.0;
        QTest::newRow("cash sales") << QDate(2024, 5, 1) << QDate(2024, 5, 31) << QStringLiteral("Cash") << 2500.0
                                    << 2500.0 << 0.0;
        QTest::newRow("party without any")
            << QDate(2024, 5, 1) << QDate(2024, 5, 31) << QStringLiteral("D'Souza") << 0.0 << 0.0 << 0.0;
    }
    void receiptsOfThePeriod()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, party);
        QFETCH(double, total);
        QFETCH(double, withBills);
        QFETCH(double, byReceipts);
        QVariantList values { from, to };
        if (!party.isEmpty())
            values << party;
        const auto rows = env->query(
            party.isEmpty() ? QStringLiteral("TotalCashReceipt") : QStringLiteral("TotalCashReceivedPartyWise"),
            values);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).at(1).toDouble(), total);
        QCOMPARE(rows.at(0).at(2).toDouble(), withBills);
        QCOMPARE(rows.at(0).at(3).toDouble(), byReceipts);
    }

    void saleBeforeFreight()
    {
        const auto may = env->query(QStringLiteral("SaleB4Freight"), { QDate(2024, 5, 1), QDate(2024, 5, 31) });
        QCOMPARE(may.size(), 1);
        // Three bills: goods 15000 + 9000 + 2500; the freight of the first; the second's discount.
        QCOMPARE(may.at(0).at(0).toInt(), 3);
        QCOMPARE(may.at(0).at(1).toDouble(), 26500.0);
        QCOMPARE(may.at(0).at(2).toDouble(), 120.0);
        QCOMPARE(may.at(0).at(3).toDouble(), 0.0);
        QCOMPARE(may.at(0).at(4).toDouble(), 100.0);
        QCOMPARE(may.at(0).at(5).toDouble(), 15120.0 + 8900.0 + 2500.0);
        // A period without bills gives no row.
        QVERIFY(env->query(QStringLiteral("SaleB4Freight"), { QDate(2024, 7, 1), QDate(2024, 7, 31) }).isEmpty());
        // A gross amount typed on the bill counts as typed.
        env->exec(QStringLiteral("UPDATE InvoiceMaster SET numGrossAmount = 14990.55 WHERE numSaleVoucherNo = 1"));
        QCOMPARE(env->query(QStringLiteral("SaleB4Freight"), { QDate(2024, 5, 1), QDate(2024, 5, 1) })
                     .at(0)
                     .at(1)
                     .toDouble(),
            14990.55);
    }

    void fullSummary()
    {
        QVERIFY(openMain());
        SummaryPane::Show();
        w->FillData(QStringLiteral("01/05/2024"), QStringLiteral("31/05/2024"), QString(), QString());
        QCOMPARE(rowText(0),
            (QStringList { "Item Name", "Sale Amount", "Quantity", "Freight", "Receipt", "", "Total Freight", "Tax",
                "Discount", "Net Amount" }));
        QCOMPARE(rowText(1), (QStringList { "Brick A", "22500", "4500", "120", "12500.00", "", "", "", "", "" }));
        QCOMPARE(rowText(2), (QStringList { "Tile B", "4000", "500", "0", "", "", "", "", "", "" }));
        QCOMPARE(
            rowText(3), (QStringList { "Sale Before Freight", "26500", "", "", "", "", "120", "0", "100", "26520" }));
        QCOMPARE(w->fGrid->rows(), 4);
        // The item values add up to the sale before freight.
        QCOMPARE(w->fGrid->textMatrix(1, 1).toDouble() + w->fGrid->textMatrix(2, 1).toDouble(),
            w->fGrid->textMatrix(3, 1).toDouble());
        QVERIFY(w->grab().save(testsupport::outputDir() + QStringLiteral("/mdiMain_saleSummary.png")));

        // Both dates empty: the financial year, the June bill and receipt with it.
        w->FillData(QString(), QString(), QString(), QString());
        QCOMPARE(rowText(2), (QStringList { "Tile B", "5600", "700", "0", "", "", "", "", "", "" }));
        QCOMPARE(w->fGrid->textMatrix(1, 4), QStringLiteral("13200.00"));
        QCOMPARE(w->fGrid->textMatrix(3, 1), QStringLiteral("28100"));
    }

    void partySummary()
    {
        QVERIFY(openMain());
        // A vehicle given as well: the party's summary all the same.
        w->FillData(QStringLiteral("01/05/2024"), QStringLiteral("31/05/2024"), QStringLiteral("Ram Traders"),
            QStringLiteral("PB10 9999"));
        QCOMPARE(rowText(0), (QStringList { "Item Name", "Sale Amount", "Quantity", "Freight", "Receipt" }));
        QCOMPARE(rowText(1), (QStringList { "Brick A", "15000", "3000", "120", "7000.00" }));
        QCOMPARE(w->fGrid->rows(), 2);

        // A party without bills in the period: no rows, no receipt column though it paid.
        w->FillData(
            QStringLiteral("01/06/2024"), QStringLiteral("10/06/2024"), QStringLiteral("Ram Traders"), QString());
        // (the grid takes its captions from a first row, so the header stays blank)
        QCOMPARE(w->fGrid->rows(), 1);
        QCOMPARE(rowText(0), (QStringList { "", "", "", "" }));
    }

    void vehicleSummary()
    {
        QVERIFY(openMain());
        w->FillData(QStringLiteral("01/05/2024"), QStringLiteral("31/05/2024"), QString(), QStringLiteral("pb10 9999"));
        QCOMPARE(rowText(0), (QStringList { "Item Name", "Sale Amount", "Quantity", "Freight" }));
        QCOMPARE(rowText(1), (QStringList { "Brick A", "5000", "1000", "0" }));
        QCOMPARE(rowText(2), (QStringList { "Tile B", "4000", "500", "0" }));
        QCOMPARE(w->fGrid->rows(), 3);

        w->FillData(QStringLiteral("01/05/2024"), QStringLiteral("31/05/2024"), QString(), QStringLiteral("PB10 1234"));
        QCOMPARE(rowText(1), (QStringList { "Brick A", "17500", "3500", "120" }));
        QCOMPARE(w->fGrid->rows(), 2);
    }

    // The sale book opened from the menu and loaded through its filter adds the period's cash
    // returns, discounts (on bills and on receipts) and extra charges at the pane's right.
    void saleBookAddsItsColumns_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("itemColumns"); // the pane's columns before the book's three
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("values");
        // Bill 2's discount 100 and receipt 1's 50; the return of 20 May; the charge of 22 May.
        QTest::newRow("May") << "01-05-2024"
                             << "31-05-2024" << 10 << 4 << QStringList { "300.00", "150.00", "250.00" };
        // Bill 4 and receipt 3 without discount; no return, no charge.
        QTest::newRow("June") << "01-06-2024"
                              << "30-06-2024" << 10 << 3 << QStringList { "0.00", "0.00", "0.00" };
        // No sale: the pane's blank header gets a data row for the return of 10 July.
        QTest::newRow("July, no sale") << "01-07-2024"
                                       << "31-07-2024" << 4 << 2 << QStringList { "200.00", "0.00", "0.00" };
    }
    void saleBookAddsItsColumns()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, itemColumns);
        QFETCH(int, rows);
        QFETCH(QStringList, values);
        RegisterAreaWindows();
        QVERIFY(openMain()); // it makes the reserved ledger "Extra Charges"
        env->exec(QStringLiteral("INSERT INTO CashReturn (numVoucherNo, datDate, strDrSideLgrID, numAmount) VALUES "
                                 "(1, '2024-05-20', 'Ram Traders', 300), (2, '2024-07-10', 'Sham & Co', 200)"));
        env->exec(QStringLiteral("INSERT INTO Ac_Receivables (numRecvblVoucherNo, datDate, strDrSideLgrID, numAmount, "
                                 "strCrSideLgrID) VALUES (1, '2024-05-22', 'Sham & Co', 250, 'Extra Charges')"));
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuSaleBook")), CommandRegistry::Result::Ran);
        QWidget* book = ui::FormRegistry::find(QStringLiteral("frmViewSaleBook"));
        QVERIFY(book && book->isVisible());
        testsupport::typeInto(book->findChild<QWidget*>(QStringLiteral("datStartDate")), from);
        testsupport::typeInto(book->findChild<QWidget*>(QStringLiteral("datEndDate")), to);
        QTest::mouseClick(book->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QVERIFY(w->pictSummary->isVisible());
        QCOMPARE(w->fGrid->cols(), itemColumns + 3);
        QCOMPARE(w->fGrid->rows(), rows);
        QCOMPARE(rowText(0).mid(itemColumns), (QStringList { "Cash Return", "Discount", "Extra Charge" }));
        QCOMPARE(rowText(1).mid(itemColumns), values);
        QVERIFY(w->fGrid->redraw());
    }

    // The list of debtors and creditors puts the pane away whenever it is activated.
    void debtorsListHidesThePane()
    {
        RegisterAreaWindows();
        QVERIFY(openMain());
        SummaryPane::Show();
        QVERIFY(w->pictSummary->isVisible());
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuListOfDrAndCr")), CommandRegistry::Result::Ran);
        QWidget* list = ui::FormRegistry::find(QStringLiteral("frmViewListOfDrAndCr"));
        QVERIFY(list && list->isVisible());
        QVERIFY(!w->pictSummary->isVisible());
    }

    void periodWithoutSales()
    {
        QVERIFY(openMain());
        w->FillData(QStringLiteral("01/06/2024"), QStringLiteral("10/06/2024"), QString(), QString());
        // Only the (blank) header: no receipt column, no sale before freight.
        QCOMPARE(w->fGrid->rows(), 1);
        QCOMPARE(rowText(0), (QStringList { "", "", "", "" }));
        QVERIFY(w->fGrid->redraw());
    }
};

TEJORA_TEST(tst_salesummary)
#include "tst_salesummary.moc"

// The season company the report tests share: made through the engine's own save, its balance
// buffer as a fresh build gives it, its trial balance even, and the figures its header table
// works out by hand.

#include "ReportsFixture.h"

#include "platform/db/QueryCatalog.h"
#include "tests/support/BufferCheck.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"

#include <QHash>
#include <QTest>

// Builds one season company in initTestCase and then checks it table by table against figures
// worked out by hand. The checks share that single company, so they depend on the build and on
// nothing before them having changed a row; until the last test they send only SELECT statements.
// Rows are read back either as '|'-joined text through the helpers, which use objADO's connection,
// or as single values through fx.company. Ledger balances go through the trial balance query. The
// last test edits the company on purpose and builds again, so it has to stay behind the others, as
// QtTest runs slots in declaration order.
class tst_SeasonFixture : public QObject {
    Q_OBJECT
    ReportsFixture fx;

    // Maps ledger name to closing balance, debit positive and credit negative. Both the trial
    // balance total and the ledger by ledger test read from here, so they see the same figures.
    QHash<QString, double> balances()
    {
        QHash<QString, double> out;
        // The statement goes through the query catalogue first, and the SQL it hands back is what
        // the connection runs.
        const auto e = db::QueryCatalog::expand(QStringLiteral("SELECT strLedgerName, Cbal FROM Ac_TB_NoDates_Final"));
        // Columns are taken by position, so the order in the SELECT matters. A ledger name that
        // came twice would keep only its last balance, because insert replaces the earlier value.
        for (const auto& row : objADO->CmnConection().rows(e.sql))
            out.insert(row.at(0).toString(), row.at(1).toDouble());
        return out;
    }

    // Each row's columns as text, joined by '|'.
    QStringList lines(const QString& sql)
    {
        QStringList out;
        for (const auto& row : objADO->CmnConection().rows(sql)) {
            QStringList cells;
            // Dates are written as ISO text explicitly, so expected strings such as 2024-04-02 do
            // not hang on QVariant's own conversion. A NULL becomes an empty cell and so looks the
            // same as an empty string. Numbers take QVariant's text, which is why many queries
            // format theirs with printf: '%g' gives 1000 for a whole amount, '%.2f' gives 620.00.
            for (const QVariant& v : row)
                cells << (v.typeId() == QMetaType::QDate ? v.toDate().toString(Qt::ISODate) : v.toString());
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    // Every table's rows, in a line a table.
    QStringList contents()
    {
        // A snapshot for comparing whole companies. Tables are sorted by name, and SQLite's
        // internal ones are left out. Rows have no ORDER BY and come in SQLite's scan order, so
        // two snapshots are equal only if that order matches too. Table names cannot be bound as
        // parameters, hence the quoting.
        QStringList out;
        for (const QString& table : lines(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                                         "name NOT LIKE 'sqlite_%' ORDER BY name")))
            out << table + QLatin1Char('=')
                    + lines(QStringLiteral("SELECT * FROM %1").arg(db::Connection::quoteIdentifier(table)))
                          .join(QLatin1Char(';'));
        return out;
    }

private slots:
    void initTestCase()
    {
        // The fixture has to be started before the build, since the season is entered into the
        // company it opens; the last test keeps the same order.
        fx.start();
        // An exception is turned into a test failure that carries its message. As the failure
        // falls in initTestCase, QtTest then runs none of the checks, which would have no season
        // to read.
        try {
            testsupport::SeasonFixture::build();
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
    }
    void cleanupTestCase()
    {
        fx.finish();
    }

    // Seven vouchers give eight entry rows: voucher 7 accounts for two, which leaves six for the
    // other six. Dates are compared as ISO text, where alphabetical order is also date order, so
    // the June bound keeps later windows out of the count.
    void vouchersWentThroughTheEngine()
    {
        // The base's vouchers (later windows add their own).
        QCOMPARE(
            fx.company
                ->scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster WHERE datVoucherDate < '2024-06-01'"))
                .toInt(),
            7);
        // Voucher 7 pairs its two debits with its one credit: two rows.
        QCOMPARE(fx.company
                     ->scalar(QStringLiteral("SELECT count(*) FROM Ac_Entries_Ac WHERE numVoucherID IN (SELECT "
                                             "numVoucherID FROM Ac_VoucherMaster WHERE datVoucherDate < '2024-06-01')"))
                     .toInt(),
            8);
        QCOMPARE(
            fx.company->scalar(QStringLiteral("SELECT count(*) FROM Ac_Entries_Ac WHERE numVoucherID = 7")).toInt(), 2);
        QVERIFY(rstBFR_VM);
    }

    void mouldingWasTypedIn()
    {
        // Amounts follow from 0.50 a brick and 0.60 a tile: 1000 bricks and 200 tiles give 500 +
        // 120 = 620.00. These sums are not what the pathers' ledgers show below; those balances
        // are made up from carried goods, waste and advances.
        QCOMPARE(
            lines(QStringLiteral(
                "SELECT M.numID, M.datDate, M.strLocationName, D.strPatherName, printf('%g', "
                "D.numTotalBriksMoulded), printf('%g', D.numTotalTilesMoulded), printf('%.2f', D.numTotalPAmount), "
                "D.strAgentName FROM Pathai_Master AS M JOIN PathaiDetails AS D ON D.numID = M.numID WHERE M.datDate <= "
                "'2024-05-31' ORDER BY M.numID, D.numSrNo")),
            QStringList({ "1|2024-04-02|Field North|Ram Lal Pather|1000|200|620.00|Ramesh Agent",
                "1|2024-04-02|Field North|Shyam Pather|800|0|400.00|Ramesh Agent",
                "2|2024-04-20|Field South|Gopal Pather|1200|300|780.00|Ramesh Agent",
                "3|2024-05-10|Field North|Ram Lal Pather|900|100|510.00|Ramesh Agent",
                "3|2024-05-10|Field North|Shyam Pather|1000|0|500.00|Ramesh Agent" }));
        // The totals on the master rows must agree with the detail lines above: 1000 + 800 + 1200
        // + 900 + 1000 bricks here, and 200 + 300 + 100 tiles in the next check.
        QCOMPARE(fx.company->scalar(QStringLiteral("SELECT sum(numTotalBriks) FROM Pathai_Master WHERE datDate <= "
                                                   "'2024-05-31'"))
                     .toDouble(),
            4900.0);
        QCOMPARE(fx.company->scalar(QStringLiteral("SELECT sum(numTotalTiles) FROM Pathai_Master WHERE datDate <= "
                                                   "'2024-05-31'"))
                     .toDouble(),
            600.0);
        // The labour reports' voucher (tests/support/season/Labour.h).
        QCOMPARE(lines(QStringLiteral("SELECT M.datDate, D.strPatherName, printf('%g', D.numTotalBriksMoulded), "
                                      "printf('%g', D.numTotalTilesMoulded), printf('%.2f', D.numTotalPAmount), "
                                      "D.strAgentName FROM Pathai_Master AS M JOIN PathaiDetails AS D ON D.numID = "
                                      "M.numID WHERE M.datDate BETWEEN '2024-06-21' AND '2024-06-25' ORDER BY "
                                      "D.numSrNo")),
            QStringList({ "2024-06-22|D'Souza Pather|600|100|360.00|Balwant Agent",
                "2024-06-22|Gopal Pather|400|0|200.00|Ramesh Agent" }));
    }

    void billsWereTypedIn()
    {
        // Net is gross plus freight, 10000 + 1200 = 11200 on the first bill. Cash received is not
        // taken off it: that bill stays at 11200 with 5000 paid. A bill with no cash entered reads
        // as 0 through ifnull.
        QCOMPARE(lines(QStringLiteral(
                     "SELECT numSaleVoucherNo, datDate, strLedgerName, strCity, printf('%g', numGrossAmount), "
                     "printf('%g', numFreightAmount), printf('%g', numNetAmount), printf('%g', "
                     "ifnull(numCashReceived, 0)) FROM InvoiceMaster ORDER BY numSaleVoucherNo")),
            QStringList({ "1|2024-04-25|Ram Traders|Ludhiana|10000|1200|11200|5000",
                "2|2024-05-15|Sham & Co|Jalandhar|4000|400|4400|0",
                "3|2024-06-17|D'Souza Bros|Ludhiana|13500|1800|15300|0",
                "4|2024-10-08|Sham & Co|Jalandhar|5000|800|5800|0" }));
        // Only the truck's bill names a vehicle.
        QCOMPARE(lines(QStringLiteral("SELECT numSaleVoucherNo, strVehicleNumber FROM InvoiceMaster WHERE "
                                      "ifnull(strVehicleNumber, '') <> ''")),
            QStringList { "4|PB10 5678" });
    }

    void purchaseWasTypedIn()
    {
        // The amount reads 55000.0 because SQLite's || writes a REAL with its decimal point.
        // Strings built by || in the other tests show .0 for the same reason, while those using
        // printf('%g') do not.
        QCOMPARE(fx.company
                     ->scalar(QStringLiteral("SELECT strSupplierName || '|' || datBillDate || '|' || "
                                             "numBillAmount || '|' || strUnloadLocation FROM Purchase"))
                     .toString(),
            QStringLiteral("Jain Coal Co|2024-04-08|55000.0|Coal Yard"));
    }

    void vehicleWorkWasSaved()
    {
        // The rows are ordered in the inner SELECT so that group_concat joins them in voucher
        // order; on its own it promises no order. The amounts are hours times a rate per vehicle:
        // 6 at 400 gives 2400, 3 at 600 gives 1800.
        QCOMPARE(fx.company
                     ->scalar(QStringLiteral("SELECT group_concat(v, ',') FROM (SELECT strVehicle || ':' || "
                                             "numTotalHr || ':' || numAmount AS v FROM HourBaseVehicleDetail "
                                             "WHERE datDate = '2024-04-12' ORDER BY numVoucherNo)"))
                     .toString(),
            QStringLiteral("PB10 1234:6.0:2400.0,PB10 5678:3.0:1800.0"));
    }

    void issueWasSaved()
    {
        // The base's issue (the diesel fills of September come later).
        QCOMPARE(fx.company->scalar(QStringLiteral("SELECT count(*) FROM Issues_Master WHERE datDate < '2024-06-01'"))
                     .toInt(),
            1);
        QCOMPARE(fx.company
                     ->scalar(QStringLiteral("SELECT strItemNameOther || ':' || numActualSaleQuantity FROM "
                                             "Issues_Details WHERE numSalVno IN (SELECT numSalVno FROM Issues_Master "
                                             "WHERE datDate < '2024-06-01')"))
                     .toString(),
            QStringLiteral("Coal:4.0"));
    }

    void rawEarthAndAccessoriesWereSaved()
    {
        QCOMPARE(fx.company
                     ->scalar(QStringLiteral("SELECT group_concat(v, ',') FROM (SELECT numChallanNo || ':' || "
                                             "strUnloadedLocation || ':' || numCarrierCharges AS v FROM "
                                             "Mitti_Detail ORDER BY numID)"))
                     .toString(),
            QStringLiteral("11.0:Field North:450.0,12.0:Field South:450.0"));
        QCOMPARE(fx.company
                     ->scalar(QStringLiteral("SELECT A.strLedgerName || ':' || D.strAccessoryName || ':' || "
                                             "D.numQuantity FROM AccessoryIssue AS A JOIN AccessoryIssueDetail AS D "
                                             "ON D.numEntryNo = A.numEntryNo"))
                     .toString(),
            QStringLiteral("Ram Lal Pather:Sancha:3.0"));
    }

    void carryingWasSaved()
    {
        // The last column holds the brick part only. The first carrying's 450 is for its 1000
        // bricks at 0.45, and the 90 for its 200 tiles turns up in Mohan Carrier's balance
        // instead. The June rows show 0.0 here since their carriers are paid through the day's
        // summary.
        QCOMPARE(
            fx.company
                ->scalar(QStringLiteral("SELECT group_concat(v, ',') FROM (SELECT datDate || ':' || strLocationName || "
                                        "':' || strRawStorageLocationID || ':' || strCarrierName || ':' || "
                                        "numTotalBriks || ':' || numTotalTiles || ':' || numTotalBrik_D_Amount AS v "
                                        "FROM KachiDhuhai ORDER BY numDhuhaiVno)"))
                .toString(),
            QStringLiteral("2024-04-05:Field North:Shed One:Mohan Carrier:1000.0:200.0:450.0,"
                           "2024-04-22:Field South:Shed Two:Sohan Carrier:1000.0:0.0:450.0,"
                           "2024-06-03:Field North:Shed One:Mohan Carrier:800.0:100.0:0.0,"
                           "2024-06-03:Field South:Shed Two:Sohan Carrier:200.0:100.0:0.0,"
                           "2024-06-05:Field North:Shed One:Mohan Carrier:1000.0:0.0:0.0"));
    }

    // The date-wise carryings pay their pathers on the line and their carriers in the day's
    // summary, one line per carrier and ground.
    void dateWiseCarryingWasSaved()
    {
        // Same rates as for moulding: 800 bricks and 100 tiles give 400 + 60 = 460.00. The date
        // bound leaves out the April carryings, which are not date-wise.
        QCOMPARE(lines(QStringLiteral("SELECT date(datDate), strPatherName, printf('%.2f', numTotal_P_Amount) FROM "
                                      "KachiDhuhai WHERE datDate >= '2024-06-01' ORDER BY numDhuhaiVno")),
            QStringList({ "2024-06-03|Ram Lal Pather|460.00", "2024-06-03|Gopal Pather|160.00",
                "2024-06-05|Shyam Pather|500.00" }));
        // Bricks and tiles are added into one net quantity and paid at 0.45 apiece: 800 + 100 =
        // 900, and 900 x 0.45 = 405.00.
        QCOMPARE(lines(QStringLiteral("SELECT date(datDate), strCarrierName, strLocationName, printf('%g', "
                                      "numBriksB4Kat), printf('%g', numTilesB4Kat), printf('%g', numNetQty), "
                                      "printf('%.2f', numDhuhaiAmt) FROM KachiDhuhai_CarrierDetail ORDER BY "
                                      "datDate, strCarrierName")),
            QStringList({ "2024-06-03|Mohan Carrier|Field North|800|100|900|405.00",
                "2024-06-03|Sohan Carrier|Field South|200|100|300|135.00",
                "2024-06-05|Mohan Carrier|Field North|1000|0|1000|450.00" }));
        QCOMPARE(lines(QStringLiteral("SELECT date(datDate), numSrNo, strGherNo, strPawaName, printf('%g', numQty), "
                                      "printf('%g', numChappa) FROM KachiDhuhai_PawaDetail")),
            QStringList({ "2024-06-03|1|Shed One|Double|4000|2" }));
    }

    // Each fuel item burns its own lot: coal the purchase bill, which the last day finishes,
    // diesel its opening stock, left open.
    void dateWiseFiringWasSaved()
    {
        // A line type marks the date-wise firings; firingWasSaved takes the rows where it is NULL,
        // so the two tests together cover the table. The last column names the lot burnt: 1 is the
        // purchase bill, 0 the opening stock. Coal is still Running on 2 June and Finished on 9
        // June.
        QCOMPARE(lines(QStringLiteral("SELECT date(datDate), strLineType, printf('%g', numTotalLinesJalied), "
                                      "strGherNo, strItemName, strStockStatus, numStockVoucherNo FROM Jalai WHERE "
                                      "strLineType IS NOT NULL ORDER BY numVoucherNo")),
            QStringList({ "2024-06-02|Double|3|Shed One|Coal|Running|1",
                "2024-06-02|Single|2|Shed One|Deisel|Running|0", "2024-06-09|Double|4|Shed Two|Coal|Finished|1" }));
        QCOMPARE(fx.company->scalar(QStringLiteral("SELECT strStockFinished FROM Purchase")).toString(),
            QStringLiteral("Yes"));
        // A lot that was never closed may hold NULL, so ifnull reads it as 'No'.
        QCOMPARE(fx.company
                     ->scalar(QStringLiteral("SELECT ifnull(strFinished, 'No') FROM ItemMaster_OpnStock WHERE "
                                             "strItemNameOther = 'Deisel'"))
                     .toString(),
            QStringLiteral("No"));
    }

    void unloadingSecondStepWasSaved()
    {
        // The join repeats the voucher's total on each of its detail lines, so column five must
        // not be summed over rows. The heaped quantities do add up to it: 1200 + 800 = 2000, 1000
        // + 500 = 1500.
        QCOMPARE(lines(QStringLiteral("SELECT N.numNikasiVno, date(N.datDate), N.strItemName, N.strChakkarNo, "
                                      "printf('%g', N.numTotalNikasi), D.strChakkaNo, printf('%g', D.numQtyHeapedUp) "
                                      "FROM Nikasi AS N JOIN NikasiDetails AS D ON D.numNikasiVno = N.numNikasiVno "
                                      "ORDER BY N.numNikasiVno, D.numSrNo")),
            QStringList({ "1|2024-06-11|Brick A|Shed One|2000|1|1200", "1|2024-06-11|Brick A|Shed One|2000|2|800",
                "2|2024-06-12|Brick B|Shed Two|1500|2|1000", "2|2024-06-12|Brick B|Shed Two|1500|3|500",
                "3|2024-06-12|Tile T|Shed One|300|3|300" }));
        // The rate is per 1000 pieces: 2000 at 100 is 200.00, 500 at 120 is 60.00. Voucher 2
        // splits its 1500 between two agents, 1000 and 500. The four amounts total 396, the
        // unloading share in the Labour A/c balance.
        QCOMPARE(lines(QStringLiteral("SELECT numNikasiVno, strLedgerName, printf('%g', numNikasiQty), printf('%g', "
                                      "numRate), printf('%.2f', numAmount) FROM NikasiLabourDetail ORDER BY "
                                      "numNikasiVno, strLedgerName")),
            QStringList({ "1|Nikasi Agent One|2000|100|200.00", "2|Nikasi Agent One|1000|100|100.00",
                "2|Nikasi Agent Two|500|120|60.00", "3|Nikasi Agent Two|300|120|36.00" }));
        QCOMPARE(lines(QStringLiteral("SELECT date(datDate), numSrNo, strGherNo, strPawaName, printf('%g', numQty) "
                                      "FROM Nikasi_PawaDetail")),
            QStringList({ "2024-06-11|1|Shed One|Double|2000" }));
    }

    void firingWasSaved()
    {
        QCOMPARE(lines(QStringLiteral("SELECT datDate, printf('%g', numTotalLinesJalied) FROM Jalai WHERE "
                                      "strLineType IS NULL ORDER BY numVoucherNo")),
            QStringList({ "2024-04-28|6", "2024-05-14|4" }));
    }

    void unloadingWasSaved()
    {
        // The 1500 of Brick B and 300 of Tile T unloaded here on 10 June are the quantities the
        // second step books on 12 June.
        QCOMPARE(fx.company
                     ->scalar(QStringLiteral("SELECT group_concat(v, ',') FROM (SELECT datDate || ':' || "
                                             "strItemName || ':' || strChakkarNo || ':' || numTotalNikasi AS v FROM "
                                             "NikasiStep1 ORDER BY numNikasiS1Vno)"))
                     .toString(),
            QStringLiteral("2024-05-08:Brick A:Shed One:2400.0,2024-06-10:Brick B:Shed Two:1500.0,"
                           "2024-06-10:Tile T:Shed One:300.0"));
    }

    void wasteAndLoadingWereSaved()
    {
        QCOMPARE(fx.company
                     ->scalar(QStringLiteral("SELECT datDate || ':' || strPatherName || ':' || "
                                             "numTotalBrikWaste || ':' || numTotal_P_Amount FROM Kharaba"))
                     .toString(),
            QStringLiteral("2024-04-22:Ram Lal Pather:100.0:50.0"));
        // The final figure of each group runs from 1 to 5 in voucher order, across both sheds, so
        // the sequence is not restarted per shed.
        QCOMPARE(fx.company
                     ->scalar(QStringLiteral("SELECT group_concat(v, ',') FROM (SELECT datDate || ':' || "
                                             "strRawStorageLocationID || ':' || numTotalBriksFilled || ':' || "
                                             "numTotalTilesFilled || ':' || strChakkarNo AS v FROM Bharai ORDER BY "
                                             "numBharaiVno)"))
                     .toString(),
            QStringLiteral("2024-04-26:Shed One:2500.0:0.0:1,2024-05-12:Shed Two:1500.0:0.0:2,"
                           "2024-06-06:Shed One:200.0:0.0:3,2024-06-07:Shed One:100.0:300.0:4,"
                           "2024-06-08:Shed Two:0.0:100.0:5"));
    }

    void ordersWereBooked()
    {
        // The figure after @ is the line's amount, not a rate: 3000 at 5 makes 15000, and 1000 at
        // 8 makes 8000.
        QCOMPARE(fx.company
                     ->scalar(QStringLiteral(
                         "SELECT group_concat(k, ' ') FROM (SELECT M.numOrderNo || ':' || M.strLedgerName "
                         "|| ':' || D.strItemName || '=' || D.numQuantity || '@' || D.numAmount AS k "
                         "FROM OrderMaster M JOIN OrderDetail D ON D.numOrderNo = M.numOrderNo ORDER "
                         "BY M.numOrderNo)"))
                     .toString(),
            QStringLiteral("1:Ram Traders:Brick A=3000.0@15000.0 2:Sham & Co:Tile T=1000.0@8000.0"));
    }

    // The mismatch is compared as text instead of being tested as a flag, so a failing run prints
    // what differed.
    void bufferEqualsAFreshBuild() { QCOMPARE(testsupport::bufferMismatch(), QString()); }

    // Each side is summed separately and checked against a fixed total, so an error that hit both
    // sides equally would still show. The debit rows of handWorkedBalances add up to the full
    // 140286; its credit rows reach 115286, so 25000 of credit lies in ledgers without a row
    // there.
    void trialBalanceIsEven()
    {
        double dr = 0, cr = 0;
        // A credit balance is negative, so its absolute value goes to cr. A zero balance also
        // lands there and adds nothing.
        for (double v : balances())
            (v > 0 ? dr : cr) += qAbs(v);
        QCOMPARE(dr, 140286.0);
        QCOMPARE(cr, 140286.0);
    }

    // QtTest pairs this with handWorkedBalances by name and runs that test once per row. The row
    // names carry the working, so a change to the season's entries means changing the name along
    // with the figure.
    void handWorkedBalances_data()
    {
        QTest::addColumn<QString>("ledger");
        QTest::addColumn<double>("balance"); // debit positive
        QTest::newRow("cash, 1500 more from the vehicles' vouchers") << "Cash" << 13900.0;
        QTest::newRow("discount allowed") << "Discount" << 200.0;
        // 700 - (450 + 90 + 405 + 450) = -695: paid less than earned, so the carrier is owed and
        // stands in credit.
        QTest::newRow("carrier paid 700, earned 450 + 90, 405 and 450") << "Mohan Carrier" << -695.0;
        QTest::newRow("carrier earned 450 and 135") << "Sohan Carrier" << -585.0;
        // 1500 - (500 + 120) - (400 + 60) - 50 = 370, still a debit because the advance has not
        // been worked off.
        QTest::newRow("pather advanced 1500, earned 500 + 120 and 400 + 60 on carried, 50 on waste")
            << "Ram Lal Pather" << 370.0;
        QTest::newRow("pather earned 500 and 100 + 60 on carried") << "Gopal Pather" << -660.0;
        // 1200 + 2110 + 50 + 2110 + 396 = 5866. June's 2110 is the date-wise carrying checked
        // above: 1120 to pathers (460 + 160 + 500) and 990 to carriers (405 + 135 + 450).
        QTest::newRow("labour 1200 paid, 2110 carried, 50 waste; June 2110 carried, 396 unloaded")
            << "Labour A/c" << 5866.0;
        QTest::newRow("unloader at 100 per 1000") << "Nikasi Agent One" << -300.0;
        QTest::newRow("unloader at 120 per 1000") << "Nikasi Agent Two" << -96.0;
        QTest::newRow("bank") << "State Bank" << 23500.0;
        // The four bills' gross amounts make 32500 (10000 + 4000 + 13500 + 5000); the other 21000
        // comes from journals.
        QTest::newRow("sales billed and journalled, June's bill 13500, October's 5000") << "Sale A/c" << -53500.0;
        // 1200 + 400 + 1800 + 800 on the bills, plus the 250 charged, gives 4450.
        QTest::newRow("freight billed, June's bill 1800, 250 charged, October's 800") << "Freight A/c" << -4450.0;
        QTest::newRow("party billed through the agent") << "D'Souza Bros" << 15300.0;
        QTest::newRow("party in Ludhiana, 250 charged, 3000 paid for tractor hire") << "Ram Traders" << 8250.0;
        QTest::newRow("diesel paid by voucher and for the tractor") << "Diesel A/c" << 3500.0;
        QTest::newRow("truck repair") << "Other Vehicle Expenses" << 500.0;
        QTest::newRow("party in Jalandhar, October's bill 5800") << "Sham & Co" << 13600.0;
        QTest::newRow("pather advanced 800, earned 500 on carried") << "Shyam Pather" << 300.0;
        QTest::newRow("coal bought") << "Purchase A/c" << 55000.0;
        QTest::newRow("coal supplier") << "Jain Coal Co" << -55000.0;
    }
    void handWorkedBalances()
    {
        QFETCH(QString, ledger);
        QFETCH(double, balance);
        // A ledger absent from the trial balance reads as -1, a balance no row expects, so a
        // missing or misspelt name fails and does not pass as zero.
        QCOMPARE(balances().value(ledger, -1.0), balance);
    }

    void mastersAreThere()
    {
        QCOMPARE(fx.company->scalar(QStringLiteral("SELECT count(*) FROM LocationMaster")).toInt(), 5);
        // These three are the pathers shown under Ramesh Agent in the moulding test: Ram Lal,
        // Shyam and Gopal. D'Souza Pather works under Balwant Agent and is not counted.
        QCOMPARE(fx.company
                     ->scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster WHERE strSecondaryGroupName "
                                             "= 'Pather' AND strContracterName = 'Ramesh Agent'"))
                     .toInt(),
            3);
        QCOMPARE(fx.company
                     ->scalar(QStringLiteral("SELECT count(DISTINCT strCity) FROM Ac_LedgerMaster WHERE "
                                             "strSecondaryGroupName = 'Sundry Debtors'"))
                     .toInt(),
            2);
        QCOMPARE(fx.company->scalar(QStringLiteral("SELECT count(*) FROM FinishedItems_Master")).toInt(), 3);
        QCOMPARE(fx.company->scalar(QStringLiteral("SELECT count(*) FROM VehicleMaster")).toInt(), 2);
    }

    // A later build copies the first one kept: the same company to the last row, its buffers as a
    // fresh build gives them, and nothing of what was saved on the company before it.
    void aLaterBuildIsAFreshCopy()
    {
        // Taken before any edit, to stand for the company as first built. A row changed by an
        // earlier test would be part of this snapshot and make the comparison after the rebuild
        // fail.
        const QStringList built = contents();
        const QDate workingDate = datWorkingDate;
        // Without a kept first build, the second build would not be a copy and the rest would
        // prove nothing about copying.
        QVERIFY(testsupport::SeasonFixture::kept());
        fx.company->execute(QStringLiteral("DELETE FROM NikasiLabourDetail WHERE numNikasiVno = 2"));
        fx.company->execute(QStringLiteral("UPDATE Ac_LedgerMaster SET numOpeningBalance = 1 WHERE strLedgerName = "
                                           "'Cash'"));
        // Makes sure the edits really show in the snapshot. If they did not, the equality after
        // the rebuild would hold even when build() had restored nothing.
        QVERIFY(contents() != built);
        fx.start();
        testsupport::SeasonFixture::build();
        QCOMPARE(contents(), built);
        // Another connection to the file reads the copy too.
        QCOMPARE(fx.company->scalar(QStringLiteral("SELECT count(*) FROM NikasiLabourDetail")).toInt(), 4);
        QCOMPARE(balances().value(QStringLiteral("Nikasi Agent Two")), -96.0);
        QCOMPARE(testsupport::bufferMismatch(), QString());
        // The working date is a global outside the database, so contents() cannot see it; the
        // rebuild has to leave it as the first build did.
        QCOMPARE(datWorkingDate, workingDate);
    }
};

// The class has Q_OBJECT inside a .cpp, so its moc output must be included after the definition;
// without it the meta-object code that lets QtTest find the slots would be missing.
TEJORA_TEST(tst_SeasonFixture)
#include "tst_SeasonFixture.moc"

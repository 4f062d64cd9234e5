// The vehicle views on the season company: the rounds register's vehicle columns agree with the
// loads the transport register lists, a vehicle that starts carrying gets its column and its
// criterion, and the transport register opens the voucher behind a load.

#include "ReportsFixture.h"

#include "core/ReportFilterCondition.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"
#include "purchases/PurchasesWindows.h"
#include "purchases/frmMitti_Master.h"
#include "reports/ReportsWindows.h"
#include "tests/support/Pictures.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QTest>

namespace {

// Runs one statement on the connection held by the global objADO, binding params to the ? marks in
// order. The helpers below build their vouchers straight in the tables with it, without going
// through the entry forms.
void exec(const QString& sql, const QVariantList& params = {}) { objADO->CmnConection().execute(sql, params); }

// A raw-earth voucher of 07-08-2024 from Khet A: a new vehicle, PB65 0001, carries three loads
// of 200 ft to Field North, and PB10 5678 one of 100 ft to Field South.
void addAugustLoads()
{
    // The vehicle goes in first, as the loads below name it. PB10 5678 gets no such row here, so
    // these inserts rely on the season company having been built already.
    exec("INSERT INTO VehicleMaster (strVehicleNo, strNickName, strType, numHourRate, numOpeningReading) "
         "VALUES ('PB65 0001', 'Tractor 3', 'Tractor', 0, 0)");
    // The header and its four detail rows are tied by voucher number 2, the number
    // aLoadOpensItsVoucher expects to find in the opened form.
    exec("INSERT INTO Mitti_Master (numVoucherNo, datDate, strLocationFrom) VALUES (2, ?, 'Khet A')",
        { QDate(2024, 8, 7) });
    // The list repeats one number because only its length matters: three identical rows, 3 x 200 =
    // 600 ft, which the rounds register must count as three trips for one date and place.
    for (const QString& v : { QStringLiteral("PB65 0001"), QStringLiteral("PB65 0001"), QStringLiteral("PB65 0001") })
        exec("INSERT INTO Mitti_Detail (numVoucherNo, strVehicleNo, strMaterialType, strMaterialFeet, "
             "strUnloadedLocation) VALUES (2, ?, 'Clay', '200', 'Field North')",
            { v });
    // A different unloading place on the same voucher gives the day a second line in the rounds
    // register. August then brings 600 + 100 = 700 ft, so the expected total of 1300 leaves 600
    // for April.
    exec("INSERT INTO Mitti_Detail (numVoucherNo, strVehicleNo, strMaterialType, strMaterialFeet, "
         "strUnloadedLocation) VALUES (2, 'PB10 5678', 'Clay', '100', 'Field South')");
}

// Two diesel fills of a vehicle new to the company, on 02-09 and 03-09-2024, as material issues.
void addFills(double litres1, double meter1, double litres2, double meter2)
{
    exec("INSERT INTO VehicleMaster (strVehicleNo, strNickName, strType) VALUES ('PB65 0002', 'JCB', 'Loader')");
    // Each entry is voucher number, date, meter, litres. The meter comes before the litres here,
    // the reverse of the parameter order.
    const QList<QVariantList> fills
        = { { 90, QDate(2024, 9, 2), meter1, litres1 }, { 91, QDate(2024, 9, 3), meter2, litres2 } };
    for (const QVariantList& f : fills) {
        // The meter reading sits on the issue's header and the litres on its detail row, so each
        // fill needs both inserts under the same numSalVno.
        exec("INSERT INTO Issues_Master (numSalVno, datDate, strIssuedTo, strVehicleNo, numMeterReading) "
             "VALUES (?, ?, 'Ramesh Agent', 'PB65 0002', ?)",
            { f.at(0), f.at(1), f.at(2) });
        exec("INSERT INTO Issues_Details (numSalVno, numSrNo, strVchType, strItemNameOther, numActualSaleQuantity, "
             "strUOM) VALUES (?, 1, 'Issue', 'Deisel', ?, 'Ltr')",
            { f.at(0), f.at(3) });
    }
}

}

// Qt Test calls init and cleanup around each run of a test, and once for each row of a _data
// function, so a test may add its own vouchers without their piling up for the next row. Most
// tests follow one path: open a view by its form name, load it for a period, then read its fGrid
// by row and column or press Enter on a row and look up the form that opened.
class tst_VehicleViews : public QObject {
    Q_OBJECT
    ReportsFixture fx;

private slots:
    // The order matters: the fixture starts first, the windows are registered so that they can be
    // found by name, and the August loads come last because they add to the season's vehicles and
    // April loads.
    void init()
    {
        fx.start();
        WindowRow::registerForms(reportsWindows());
        // The purchases windows are needed as well as the reports, since Enter on a load has to
        // open frmMitti_Master.
        WindowRow::registerForms(purchasesWindows());
        testsupport::SeasonFixture::build();
        addAugustLoads();
    }
    // Qt Test also runs this after a failed check has returned early from a test, so the tests do
    // no tidying of their own.
    void cleanup() { fx.finish(); }

    // Each vehicle column's total is the number of that vehicle's loads in the transport
    // register: PB10 5678 two in April and one in August, PB65 0001 three in August.
    void roundsAgreeWithTheLoads()
    {
        // The trailing underscore keeps the name clear of the C++ keyword register.
        ReportView* register_ = ReportsFixture::openView(QStringLiteral("frmViewMittiTransaction"));
        QVERIFY(register_);
        // No place is given here, while the rounds below are limited to Khet A. The two agree only
        // as long as all loads in these months start from Khet A.
        register_->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-08-2024"));
        QHash<QString, int> loads;
        FlexGrid* r = register_->fGrid;
        // Column 3 holds the vehicle. The last two rows are not loads, so the count stops before
        // them.
        for (int row = r->fixedRows(); row < r->rows() - 2; ++row)
            ++loads[r->textMatrix(row, 3)];
        // The counts are pinned to fixed figures first, so the later comparison cannot pass merely
        // because both views came up empty.
        QCOMPARE(loads, (QHash<QString, int> { { "PB10 5678", 3 }, { "PB65 0001", 3 } }));

        ReportView* rounds = ReportsFixture::openView(QStringLiteral("frmViewDateWiseVehicleRound"));
        QVERIFY(rounds);
        rounds->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-08-2024"), QStringLiteral("Khet A"));
        FlexGrid* g = rounds->fGrid;
        // Three fixed columns come first, then one for each vehicle with trips in the period,
        // headed by its number. PB65 0001 has trips in August only and still gets a column.
        QCOMPARE(gridRow(g, 0),
            (QStringList { "datDate", "numTotalMaterial", "strUnloadedLocation", "PB10 5678", "PB65 0001" }));
        const int total = g->rows() - 1;
        QCOMPARE(gridRow(g, total), (QStringList { "Total", "1300.00", "", "3.00", "3.00" }));
        // Vehicles start at column 3. The heading is the key into the register's counts, and a
        // heading the register never listed yields 0, so a stray column with trips would fail.
        // "3.00" is read as a number before being compared with 3.
        for (int c = 3; c < g->cols(); ++c)
            QCOMPARE(int(g->textMatrix(total, c).toDouble()), loads.value(g->textMatrix(0, c)));
    }

    // The new vehicle is a criterion, its trips compared as figures: three is below ten, though
    // "3" sorts after "10" as text.
    void aNewVehicleIsACriterion_data()
    {
        // A condition is written as field|operator|value|joiner. The blanks around > belong to the
        // operator.
        QTest::addColumn<QString>("condition");
        QTest::addColumn<int>("rows");
        // Three trips are not above 10, so no line is left. A comparison as text would keep one
        // and fail here.
        QTest::newRow("above ten") << "PB65 0001| > |10|And" << 0;
        // Only the line for 07-08-2024 to Field North has PB65 0001 above 2, with its three trips.
        // This row shows that the criterion lets matching lines through and does not simply empty
        // the view.
        QTest::newRow("above two") << "PB65 0001| > |2|And" << 1;
    }
    void aNewVehicleIsACriterion()
    {
        QFETCH(QString, condition);
        QFETCH(int, rows);
        ReportView* rounds = ReportsFixture::openView(QStringLiteral("frmViewDateWiseVehicleRound"));
        QVERIFY(rounds);
        // The criteria are set through the ConditionFilter side of the view's filter; a filter
        // without it gives null and ends the test here.
        auto* host = dynamic_cast<ConditionFilter*>(rounds->filter());
        QVERIFY(host);
        const QStringList p = condition.split(QLatin1Char('|'));
        // The criterion must be in place before setFilterAndLoad, which reads the data. The first
        // member of the row is left empty.
        host->setRows({ reportcondition::Row { {}, p.value(0), p.value(1), p.value(2), p.value(3) } });
        // Created before the load so that it catches any message the load raises; the check after
        // it demands that there were none.
        ui::TestScript script;
        rounds->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-08-2024"), QStringLiteral("Khet A"));
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        // The heading rows and the two closing rows are taken off, which leaves the data lines.
        // The closing rows are there even when no line matches.
        QCOMPARE(rounds->fGrid->rows() - rounds->fGrid->fixedRows() - 2, rows);
        // The title shows the operator with its own blanks plus one more on each side, hence the
        // double spaces.
        QVERIFY(rounds->windowTitle().endsWith(QStringLiteral(" Where PB65 0001  >  ") + p.value(2)));
    }

    // Enter on a load opens the raw-earth voucher at that load's voucher.
    void aLoadOpensItsVoucher()
    {
        ReportView* register_ = ReportsFixture::openView(QStringLiteral("frmViewMittiTransaction"));
        QVERIFY(register_);
        // With August alone, each load listed belongs to voucher 2, so the first row will do
        // whatever the order of the loads.
        register_->setFilterAndLoad(QStringLiteral("01-08-2024"), QStringLiteral("31-08-2024"));
        FlexGrid* g = register_->fGrid;
        g->setRow(1);
        g->setFocus();
        ui::TestScript script;
        QTest::keyClick(g, Qt::Key_Return);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        // The opened form is looked up by name; the result is null if none was opened or if it is
        // of another class.
        auto* voucher = qobject_cast<frmMitti_Master*>(ui::FormRegistry::find(QStringLiteral("frmMitti_Master")));
        QVERIFY(voucher);
        QCOMPARE(voucher->numVoucherNo->text(), QStringLiteral("2"));
    }

    // Each vehicle's row of the profit and loss summary opens its statement for the same period,
    // whose totals are the row's figures, one line for each voucher booked to the vehicle in the
    // period (October's truck bill lies after it).
    void profitAgreesWithTheStatements()
    {
        ReportView* summary = ReportsFixture::openView(QStringLiteral("frmViewVehicleWisePLSmry"));
        QVERIFY(summary);
        ui::TestScript script;
        // The end date is what keeps October's truck bill out. The statements opened below must
        // take over this same period for their totals to match.
        summary->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("05-09-2024"));
        FlexGrid* g = summary->fGrid;
        // PB10 1234 and PB10 5678 have vouchers in September, which accounts for the two rows;
        // raw-earth loads alone give PB65 0001 none.
        QCOMPARE(g->rows() - g->fixedRows() - 2, 2);
        for (int row = g->fixedRows(); row < g->rows() - 2; ++row) {
            const QString vehicle = g->textMatrix(row, 0);
            g->setRow(row);
            g->setFocus();
            QTest::keyClick(g, Qt::Key_Return);
            QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
            // Looked up afresh for each vehicle, so that the grid read below is the one belonging
            // to the row just entered.
            auto* detail
                = qobject_cast<ReportView*>(ui::FormRegistry::find(QStringLiteral("frmViewVehicleWisePLDetail")));
            QVERIFY(detail);
            FlexGrid* d = detail->fGrid;
            const int total = d->rows() - 1;
            QCOMPARE(d->textMatrix(total, 0), QStringLiteral("Total"));
            // Income, expenses and profit or loss are columns 1 to 3 of the summary and 4 to 6 of
            // the statement. They are compared as numbers, so 350 and 350.00 count as equal.
            for (int c = 1; c <= 3; ++c)
                QCOMPARE(d->textMatrix(total, c + 3).toDouble(), g->textMatrix(row, c).toDouble());
            QCOMPARE(
                g->textMatrix(row, 3).toDouble(), g->textMatrix(row, 1).toDouble() - g->textMatrix(row, 2).toDouble());
            // Counts the vehicle's vouchers in the four tables that feed the statement. The
            // numbered marks let two values serve all four subqueries, and date() drops any time
            // of day so that the last day counts in full. There is no lower bound, so the count
            // holds only while the company has no voucher before 01-04-2024.
            const int vouchers
                = fx.company
                      ->scalar(QStringLiteral("SELECT (SELECT count(*) FROM Ac_Receipts WHERE strVehicleNo = ?1 "
                                              "AND date(datDate) <= ?2) + "
                                              "(SELECT count(*) FROM Ac_Payments WHERE strVehicleNo = ?1 "
                                              "AND date(datDate) <= ?2) + "
                                              "(SELECT count(*) FROM Ac_VoucherMaster WHERE strVehicleNo = ?1 "
                                              "AND date(datVoucherDate) <= ?2) + "
                                              "(SELECT count(*) FROM InvoiceMaster WHERE strVehicleNumber = ?1 "
                                              "AND date(datDate) <= ?2)"),
                          { vehicle, QStringLiteral("2024-09-05") })
                      .toInt();
            // One row separates the lines from the total. With a single heading row and the total
            // in row 4, that makes 4 - 1 - 1 = 2 lines.
            QCOMPARE(total - 1 - d->fixedRows(), vouchers);
        }
    }

    // The divisions of the diesel average take only a positive divisor: no litres or no hours
    // leave the figure blank, and a negative reading starts the vehicle afresh.
    void dieselAverageDividesSafely_data()
    {
        QTest::addColumn<QList<double>>("fills"); // litres and meter, first fill then second
        QTest::addColumn<QStringList>("second"); // Hr Work, Hr / L, L / Hr of the second fill
        // Work is 1010 - 1000 = 10 hours, so 10 / 40 = 0.25 hours a litre and 40 / 10 = 4.00
        // litres an hour.
        QTest::newRow("50 litres at 1000, 40 at 1010")
            << QList<double> { 50, 1000, 40, 1010 } << QStringList { "10", "0.25", "4.00" };
        QTest::newRow("no litres, no hours") << QList<double> { 0, 1000, 0, 1000 } << QStringList { "0", "", "" };
        // Only the division by litres is left blank; 0 / 10 is a proper figure and shows as 0.00.
        QTest::newRow("no litres after 10 hours")
            << QList<double> { 50, 1000, 0, 1010 } << QStringList { "10", "", "0.00" };
        // The mirror case: 0 / 40 gives 0.00, while litres per hour would divide by zero and stays
        // blank.
        QTest::newRow("the same reading") << QList<double> { 50, 1000, 40, 1000 } << QStringList { "0", "0.00", "" };
        // 990 - 1000 = -10 hours is still shown, and -10 / 40 = -0.25, but a negative divisor
        // counts as none, so litres per hour is blank.
        QTest::newRow("a lower reading") << QList<double> { 50, 1000, 40, 990 } << QStringList { "-10", "-0.25", "" };
        // The first reading of -5 is not used as a base: the work is blank, not 10 - (-5) = 15,
        // and both averages are blank with it.
        QTest::newRow("after a negative reading") << QList<double> { 50, -5, 40, 10 } << QStringList { "", "", "" };
    }
    void dieselAverageDividesSafely()
    {
        QFETCH(QList<double>, fills);
        QFETCH(QStringList, second);
        // The fills are stored before the view loads. The period below covers exactly their two
        // dates.
        addFills(fills.at(0), fills.at(1), fills.at(2), fills.at(3));
        ReportView* average = ReportsFixture::openView(QStringLiteral("frmViewVehicleAverage"));
        QVERIFY(average);
        ui::TestScript script;
        average->setFilterAndLoad(QStringLiteral("02-09-2024"), QStringLiteral("03-09-2024"));
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        FlexGrid* g = average->fGrid;
        // Just the two fills: this view has no closing rows after its data, unlike the registers
        // above.
        QCOMPARE(g->rows(), g->fixedRows() + 2);
        // The first fill has no earlier reading to measure from, so its three figures from column
        // 4 on are blank.
        QCOMPARE(gridRow(g, 1).mid(4), QStringList(3, QString()));
        QCOMPARE(gridRow(g, 2).mid(4), second);
    }

    // Each line opens the voucher it comes from, chosen by its type: a sale bill carried by the
    // truck on 04-09-2024 (freight 700, diesel 300 and other expenses 50 paid on it) beside the
    // season's September vouchers.
    void aLineOpensItsVoucher_data()
    {
        QTest::addColumn<QString>("vehicle");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("line"); // particulars, income, expenses, profit or loss (a zero one blank)
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("key");
        // Expenses are the diesel and the other expenses together, 300 + 50 = 350, and 700 - 350
        // leaves a profit of 350.
        QTest::newRow("sale bill") << "PB10 5678"
                                   << "Sale" << QStringList { "Bill No 90, Ram Traders", "700.00", "350.00", "350" }
                                   << "frmSaleVoucher"
                                   << "90";
        // The type is compared exactly, so the blank at its end is part of the value, as it is for
        // the receipts below.
        QTest::newRow("payment") << "PB10 1234"
                                 << "Payment " << QStringList { "Diesel A/c, Diesel", " ", "1000.00", "-1000" }
                                 << "frmPaymentVoucher"
                                 << "2";
        // Payment and receipt both carry number 2, so only the form opened tells whether the type
        // was used to choose.
        QTest::newRow("receipt") << "PB10 1234"
                                 << "Receipts " << QStringList { "Ram Traders, Tractor Hire", "3000.00", " ", "3000" }
                                 << "frmReceiptVoucher"
                                 << "2";
        QTest::newRow("general voucher") << "PB10 5678"
                                         << "Journal Voucher"
                                         << QStringList { "Other Vehicle Expenses, Truck repair", " ", "500.00", "-500" }
                                         << "frmAc_Voucher"
                                         << "12";
    }
    void aLineOpensItsVoucher()
    {
        QFETCH(QString, vehicle);
        QFETCH(QString, type);
        QFETCH(QStringList, line);
        QFETCH(QString, form);
        QFETCH(QString, key);
        // Added for each data row, though only the first looks for it. PB10 5678 then has both a
        // sale and a journal line, which is why the line is picked by its type.
        exec("INSERT INTO InvoiceMaster (numSaleVoucherNo, datDate, strLedgerName, strVehicleNumber, numFreightAmount, "
             "numCashPaidForDeisel, numOtherVehicleExp) VALUES (90, ?, 'Ram Traders', 'PB10 5678', 700, 300, 50)",
            { QDate(2024, 9, 4) });
        // The stubs record the keys they are opened with, so the test checks which form is chosen
        // and with what number, without the real voucher forms. They have to be in place before
        // Enter is pressed.
        ReportsFixture::stubVoucherForms(
            { "frmSaleVoucher", "frmPaymentVoucher", "frmReceiptVoucher", "frmAc_Voucher" });
        ReportView* detail = ReportsFixture::openView(QStringLiteral("frmViewVehicleWisePLDetail"));
        QVERIFY(detail);
        ui::TestScript script;
        detail->setFilterAndLoad(QStringLiteral("01-09-2024"), QStringLiteral("05-09-2024"), vehicle);
        FlexGrid* g = detail->fGrid;
        // Stays -1 if no line has the type; the check after the loop rejects that as well as the
        // heading row.
        int row = -1;
        for (int r = g->fixedRows(); r < g->rows() - 2; ++r)
            if (g->textMatrix(r, 2) == type)
                row = r;
        QVERIFY(row > 0);
        QCOMPARE(gridRow(g, row).mid(3), line);
        g->setRow(row);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Return);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        auto* stub = dynamic_cast<VoucherFormStub*>(ui::FormRegistry::find(form));
        QVERIFY(stub);
        // The whole list is compared, so opening the voucher twice or with a further key would
        // fail too.
        QCOMPARE(stub->keys, QStringList { key });
    }

    // The tractor's statement for September; the rounds from Khet A with August's new vehicle.
    void pictures()
    {
        ReportView* detail = ReportsFixture::openView(QStringLiteral("frmViewVehicleWisePLDetail"));
        QVERIFY(detail);
        detail->setFilterAndLoad(
            QStringLiteral("01-09-2024"), QStringLiteral("05-09-2024"), QStringLiteral("PB10 1234"));
        // Lets pending layout and paint events run before the picture is taken.
        QApplication::processEvents();
        // An empty result is the success value. Each entry names a cell as [row,column] with the
        // text expected there: payment in row 1, receipt in row 2, and in row 4 the total, 3000 -
        // 1000 = 2000.
        QCOMPARE(testsupport::keepPicture(detail, QStringLiteral("frmViewVehicleWisePLDetail.png"),
                     testsupport::buttonsOf(detail)
                         + QList<testsupport::Shown> { { "fGrid[1,2]", "Payment" }, { "fGrid[2,4]", "3000.00" },
                             { "fGrid[4,6]", "2000.00" } }),
            QString());

        ReportView* rounds = ReportsFixture::openView(QStringLiteral("frmViewDateWiseVehicleRound"));
        QVERIFY(rounds);
        rounds->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-08-2024"), QStringLiteral("Khet A"));
        QApplication::processEvents();
        // Four lines fill rows 1 to 4, and after a separating row the total stands in row 6.
        // Column 4 is the one PB65 0001 gained.
        QCOMPARE(testsupport::keepPicture(rounds, QStringLiteral("frmViewDateWiseVehicleRound.png"),
                     testsupport::buttonsOf(rounds)
                         + QList<testsupport::Shown> { { "fGrid[0,4]", "PB65 0001" }, { "fGrid[1,2]", "Field North" },
                             { "fGrid[6,1]", "1300.00" } }),
            QString());
    }

    // These views dress their floating dialogs on a face of red 236, green 234, blue 239 (not the
    // dialog grey), a captioned one under a blue strip.
    void dialogFacesOnRoseGrey_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("label");
        // The caption's blanks are part of the expected text. An empty caption marks a dialog
        // without a strip, as with the totals.
        QTest::addColumn<QString>("caption");
        QTest::newRow("diesel average, find") << "frmViewVehicleAverage"
                                              << "frameFind"
                                              << "lblDialogFind"
                                              << " Find";
        QTest::newRow("diesel average, filter") << "frmViewVehicleAverage"
                                                << "frameFilter"
                                                << "lblDialogFilter"
                                                << " Filter ";
        QTest::newRow("work register, find") << "frmViewVehicleWiseWork"
                                             << "frameFind"
                                             << "lblDialogFind"
                                             << " Find";
        QTest::newRow("work register, filter") << "frmViewVehicleWiseWork"
                                               << "frameFilter"
                                               << "lblDialogFilter"
                                               << " Filter ";
        QTest::newRow("work register, totals") << "frmViewVehicleWiseWork"
                                               << "frameTotals"
                                               << "lblTotals"
                                               << "";
        QTest::newRow("insurance reminder, find") << "frmViewVehicleInsuranceReminder"
                                                  << "frameFind"
                                                  << "lblDialogFind"
                                                  << " Find";
        QTest::newRow("insurance reminder, filter") << "frmViewVehicleInsuranceReminder"
                                                    << "frameFilter"
                                                    << "lblDialogFilter"
                                                    << " Filter ";
        QTest::newRow("transport register, find") << "frmViewMittiTransaction"
                                                  << "frameFind"
                                                  << "lblDialogFind"
                                                  << " Find";
        QTest::newRow("transport register, filter") << "frmViewMittiTransaction"
                                                    << "frameFilter"
                                                    << "lblDialogFilter"
                                                    << " Filter ";
        QTest::newRow("transport register, totals") << "frmViewMittiTransaction"
                                                    << "frameTotals"
                                                    << "lblTotals"
                                                    << "";
        QTest::newRow("pather-wise raw stock summary, find")
            << "frmViewPatherWiseRawStockSummary" << "frameFind" << "lblDialogFind" << " Find";
        QTest::newRow("pather-wise raw stock summary, filter")
            << "frmViewPatherWiseRawStockSummary" << "frameFilter" << "lblDialogFilter" << " Filter ";
        QTest::newRow("pather-wise raw stock summary, totals")
            << "frmViewPatherWiseRawStockSummary" << "frameTotals" << "lblTotals" << "";
    }
    void dialogFacesOnRoseGrey()
    {
        QFETCH(QString, form);
        QFETCH(QString, frame);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        ReportView* v = ReportsFixture::openView(form);
        QVERIFY(v);
        auto* box = v->findChild<QFrame*>(frame);
        QVERIFY(box);
        auto* face = box->findChild<QLabel*>(label);
        QVERIFY(face);
        // The colour is packed with red in the lowest byte, then green, then blue: 236 + 59904 +
        // 15663104 = 15723244.
        QCOMPARE(face->property("BackColor").toUInt(), quint32(236 + 234 * 256 + 239 * 65536));
        // Totals dialogs are done once their face is checked, as there is no strip to look for.
        if (caption.isEmpty())
            return;
        // The strip is named after the face label with (5) added, for example lblDialogFind(5).
        auto* strip = box->findChild<QLabel*>(label + QStringLiteral("(5)"));
        QVERIFY(strip);
        // With blue in the highest byte, 0xFF0000 is pure blue, not red.
        QCOMPARE(strip->property("BackColor").toUInt(), quint32(0xFF0000));
        QCOMPARE(strip->text(), caption);
    }
};

TEJORA_TEST(tst_VehicleViews)
#include "tst_VehicleViews.moc"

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
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"

#include <QHash>
#include <QTest>

namespace {

void exec(const QString& sql, const QVariantList& params = {}) { objADO->CmnConection().execute(sql, params); }

// A raw-earth voucher of 07-08-2024 from Khet A: a new vehicle, PB65 0001, carries three loads
// of 200 ft to Field North, and PB10 5678 one of 100 ft to Field South.
void addAugustLoads()
{
    exec("INSERT INTO VehicleMaster (strVehicleNo, strNickName, strType, numHourRate, numOpeningReading) "
         "VALUES ('PB65 0001', 'Tractor 3', 'Tractor', 0, 0)");
    exec("INSERT INTO Mitti_Master (numVoucherNo, datDate, strLocationFrom) VALUES (2, ?, 'Khet A')",
        { QDate(2024, 8, 7) });
    for (const QString& v : { QStringLiteral("PB65 0001"), QStringLiteral("PB65 0001"), QStringLiteral("PB65 0001") })
        exec("INSERT INTO Mitti_Detail (numVoucherNo, strVehicleNo, strMaterialType, strMaterialFeet, "
             "strUnloadedLocation) VALUES (2, ?, 'Clay', '200', 'Field North')",
            { v });
    exec("INSERT INTO Mitti_Detail (numVoucherNo, strVehicleNo, strMaterialType, strMaterialFeet, "
         "strUnloadedLocation) VALUES (2, 'PB10 5678', 'Clay', '100', 'Field South')");
}

}

class tst_VehicleViews : public QObject {
    Q_OBJECT
    ReportsFixture fx;

private slots:
    void init()
    {
        fx.start();
        WindowRow::registerForms(reportsWindows());
        WindowRow::registerForms(purchasesWindows());
        testsupport::SeasonFixture::build();
        addAugustLoads();
    }
    void cleanup() { fx.finish(); }

    // Each vehicle column's total is the number of that vehicle's loads in the transport
    // register: PB10 5678 two in April and one in August, PB65 0001 three in August.
    void roundsAgreeWithTheLoads()
    {
        ReportView* register_ = ReportsFixture::openView(QStringLiteral("frmViewMittiTransaction"));
        QVERIFY(register_);
        register_->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-08-2024"));
        QHash<QString, int> loads;
        FlexGrid* r = register_->fGrid;
        for (int row = r->fixedRows(); row < r->rows() - 2; ++row)
            ++loads[r->textMatrix(row, 3)];
        QCOMPARE(loads, (QHash<QString, int> { { "PB10 5678", 3 }, { "PB65 0001", 3 } }));

        ReportView* rounds = ReportsFixture::openView(QStringLiteral("frmViewDateWiseVehicleRound"));
        QVERIFY(rounds);
        rounds->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-08-2024"), QStringLiteral("Khet A"));
        FlexGrid* g = rounds->fGrid;
        QCOMPARE(gridRow(g, 0), (QStringList { "datDate", "numTotalMaterial", "strUnloadedLocation", "PB10 5678",
                                    "PB65 0001" }));
        const int total = g->rows() - 1;
        QCOMPARE(gridRow(g, total), (QStringList { "Total", "1300.00", "", "3.00", "3.00" }));
        for (int c = 3; c < g->cols(); ++c)
            QCOMPARE(int(g->textMatrix(total, c).toDouble()), loads.value(g->textMatrix(0, c)));
    }

    // The new vehicle is a criterion, its trips compared as figures: three is below ten, though
    // "3" sorts after "10" as text.
    void aNewVehicleIsACriterion_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<int>("rows");
        QTest::newRow("above ten") << "PB65 0001| > |10|And" << 0;
        QTest::newRow("above two") << "PB65 0001| > |2|And" << 1;
    }
    void aNewVehicleIsACriterion()
    {
        QFETCH(QString, condition);
        QFETCH(int, rows);
        ReportView* rounds = ReportsFixture::openView(QStringLiteral("frmViewDateWiseVehicleRound"));
        QVERIFY(rounds);
        auto* host = dynamic_cast<ConditionFilter*>(rounds->filter());
        QVERIFY(host);
        const QStringList p = condition.split(QLatin1Char('|'));
        host->setRows({ reportcondition::Row { {}, p.value(0), p.value(1), p.value(2), p.value(3) } });
        ui::TestScript script;
        rounds->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-08-2024"), QStringLiteral("Khet A"));
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(rounds->fGrid->rows() - rounds->fGrid->fixedRows() - 2, rows);
        QVERIFY(rounds->windowTitle().endsWith(QStringLiteral(" Where PB65 0001  >  ") + p.value(2)));
    }

    // Enter on a load opens the raw-earth voucher at that load's voucher.
    void aLoadOpensItsVoucher()
    {
        ReportView* register_ = ReportsFixture::openView(QStringLiteral("frmViewMittiTransaction"));
        QVERIFY(register_);
        register_->setFilterAndLoad(QStringLiteral("01-08-2024"), QStringLiteral("31-08-2024"));
        FlexGrid* g = register_->fGrid;
        g->setRow(1);
        g->setFocus();
        ui::TestScript script;
        QTest::keyClick(g, Qt::Key_Return);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        auto* voucher = qobject_cast<frmMitti_Master*>(ui::FormRegistry::find(QStringLiteral("frmMitti_Master")));
        QVERIFY(voucher);
        QCOMPARE(voucher->numVoucherNo->text(), QStringLiteral("2"));
    }
};

TEJORA_TEST(tst_VehicleViews)
#include "tst_VehicleViews.moc"

// The purchase registers on the season company: a condition row its field refuses stops the load
// and leaves the register as it stood, a bill saved through the purchase voucher shows at the
// register's next activation, and the date-wise and party-wise totals agree with each other and
// with the supplier's credits, a bill of three lines counting its own figures once.

#include "PurchaseBills.h"
#include "ReportsFixture.h"

#include "core/ReportFilterCondition.h"
#include "app/StartupReminders.h"
#include "controls/nedo/Nedo.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"
#include "purchases/PurchasesWindows.h"
#include "purchases/frmPurchaseVoucher.h"
#include "tests/support/Pictures.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QTest>

class tst_PurchaseRegisters : public QObject {
    Q_OBJECT
    ReportsFixture fx;

    static ReportView* open(const QString& form, const QString& party = {})
    {
        auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
        if (!view)
            return nullptr;
        view->resize(1100, 600);
        view->show();
        view->Form_Activate();
        view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"), party);
        return view;
    }
    static ReportView* openRegister() { return open(QStringLiteral("frmViewPurchRegisterSummarized")); }

    static QString totalOf(ReportView* v, int col) { return v->fGrid->textMatrix(v->fGrid->rows() - 1, col); }

    static QStringList billNos(FlexGrid* g)
    {
        QStringList nos;
        for (int r = g->fixedRows(); r < g->rows() - 2; ++r)
            nos << g->textMatrix(r, 2);
        return nos;
    }

    // PB10 1234's insurance fell due on 10-05-2024, inside the season's year.
    void insuranceDue()
    {
        fx.company->execute(QStringLiteral(
            "UPDATE VehicleMaster SET datInsuranceDate = '2024-05-10' WHERE strVehicleNo = 'PB10 1234'"));
    }

private slots:
    void init()
    {
        fx.start();
        WindowRow::registerForms(purchasesWindows());
        testsupport::SeasonFixture::build();
    }
    void cleanup() { fx.finish(); }

    void refusedConditionKeepsTheRegister_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such day") << "datBillDate| = |31/02/2026|And" << "Condition row 1: Invalid Date.";
        QTest::newRow("text for a number") << "numBillAmount| > |fifty|And" << "Condition row 1: Invalid Number.";
        QTest::newRow("SQL for a number") << "numVoucherNo| = |1 OR 1=1|And" << "Condition row 1: Invalid Number.";
    }
    void refusedConditionKeepsTheRegister()
    {
        QFETCH(QString, condition);
        QFETCH(QString, message);
        ReportView* v = openRegister();
        QVERIFY(v);
        QCOMPARE(billNos(v->fGrid), QStringList { "JC-1" });
        const QString before = v->windowTitle();

        auto* f = dynamic_cast<ConditionFilter*>(v->filter());
        QVERIFY(f);
        const QStringList p = condition.split(QLatin1Char('|'));
        f->setRows({ reportcondition::Row { {}, p.value(0), p.value(1), p.value(2), p.value(3) } });
        ui::TestScript script;
        v->cmdOK_Click();
        QCOMPARE(script.shownTexts(), QStringList { message });
        QCOMPARE(billNos(v->fGrid), QStringList { "JC-1" });
        QCOMPARE(v->windowTitle(), before);
    }

    // JC-1 55000 and JC-3 30600: both registers total 85600, the supplier's purchase credits.
    // The party-wise register shows JC-3's three lines, its freight and discount once.
    void registersAgreeWithTheSupplierCredits()
    {
        purchasebills::saveThreeLineBill();
        ReportView* dateWise = openRegister();
        ReportView* partyWise = open(QStringLiteral("frmViewPartyWisePurchReg"), QStringLiteral("Jain Coal Co"));
        QVERIFY(dateWise && partyWise);
        QCOMPARE(billNos(dateWise->fGrid), QStringList({ "JC-1", "JC-3" }));
        QCOMPARE(partyWise->fGrid->rows(), 1 + 4 + 2);

        // Date-wise 4 gross, 7 freight, 12 discount, 16 bill; party-wise 9, 12, 17, 21.
        const QList<QPair<int, int>> same = { { 4, 9 }, { 7, 12 }, { 10, 15 }, { 11, 16 }, { 12, 17 }, { 15, 20 },
            { 16, 21 } };
        for (const auto& [d, p] : same)
            QCOMPARE(totalOf(partyWise, p), totalOf(dateWise, d));
        QCOMPARE(totalOf(dateWise, 4), QStringLiteral("85500.00"));
        QCOMPARE(totalOf(dateWise, 7), QStringLiteral("600.00"));
        QCOMPARE(totalOf(dateWise, 12), QStringLiteral("500.00"));
        QCOMPARE(totalOf(dateWise, 16), QStringLiteral("85600.00"));
        QCOMPARE(totalOf(partyWise, 5), QStringLiteral("16.00"));
        QCOMPARE(totalOf(partyWise, 8), QStringLiteral("85500.00"));

        const auto e = db::QueryCatalog::expand(
            QStringLiteral("SELECT sum(numCr) FROM Ac_Mov_Purchase WHERE strLedgerName = 'Jain Coal Co'"));
        QCOMPARE(QString::number(objADO->CmnConection().rows(e.sql).value(0).value(0).toDouble(), 'f', 2),
            totalOf(partyWise, 21));
    }

    // A bill's row opens that bill by its own voucher number, from any of its lines and after the
    // voucher column has been dragged away from the end.
    void partyWiseRowOpensItsBillWhereverTheColumnStands()
    {
        ReportsFixture::stubVoucherForms({ "frmPurchaseVoucher" });
        purchasebills::saveThreeLineBill();
        ReportView* v = open(QStringLiteral("frmViewPartyWisePurchReg"), QStringLiteral("Jain Coal Co"));
        QVERIFY(v);
        v->fGrid->setColPosition(23, 0);
        v->fGrid->setRow(3); // JC-3's second line
        v->fGrid_DblClick();
        auto* stub = dynamic_cast<VoucherFormStub*>(ui::FormRegistry::find(QStringLiteral("frmPurchaseVoucher")));
        QVERIFY(stub);
        QCOMPARE(stub->keys, QStringList { "2" });
    }

    // The bills due for a new order are shown at company opening to a user who may view reports,
    // and to nobody else; a due bill's row opens it.
    void nextOrderReminderOnlyForReportViewers_data()
    {
        QTest::addColumn<bool>("viewsReports");
        QTest::newRow("may view reports") << true;
        QTest::newRow("entries only") << false;
    }
    void nextOrderReminderOnlyForReportViewers()
    {
        QFETCH(bool, viewsReports);
        purchasebills::saveThreeLineBill();
        if (viewsReports)
            testsupport::logInWithEveryRight();
        else
            testsupport::logInWithEntryRights();
        QList<StartupReminder> opened;
        bool shown = false;
        blnRemindersPending = true;
        RunStartupReminders(shown, [&](StartupReminder r) {
            opened << r;
            return true;
        });
        blnRemindersPending = false;
        QCOMPARE(opened.contains(StartupReminder::NextOrder), viewsReports);
    }

    void vehicleReminderOnlyForReportViewers_data() { nextOrderReminderOnlyForReportViewers_data(); }
    void vehicleReminderOnlyForReportViewers()
    {
        QFETCH(bool, viewsReports);
        insuranceDue();
        if (viewsReports)
            testsupport::logInWithEveryRight();
        else
            testsupport::logInWithEntryRights();
        QList<StartupReminder> opened;
        bool shown = false;
        blnRemindersPending = true;
        RunStartupReminders(shown, [&](StartupReminder r) {
            opened << r;
            return true;
        }, QDate(2024, 5, 20));
        blnRemindersPending = false;
        QCOMPARE(opened.contains(StartupReminder::VehicleInsurance), viewsReports);
    }

    void vehicleReminderListsTheDueVehicle()
    {
        insuranceDue();
        auto* v = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmViewVehicleInsuranceReminder")));
        QVERIFY(v);
        v->show();
        v->Form_Activate();
        v->setFilterAndLoad(QStringLiteral("20-05-2024"), {});
        FlexGrid* g = v->fGrid;
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("PB10 1234"));
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("Tractor"));
        QCOMPARE(g->textMatrix(1, 3), QStringLiteral("10/05/2024"));
        QCOMPARE(g->textMatrix(1, 4), QString());
        // Before the due date nothing is due.
        v->setFilterAndLoad(QStringLiteral("09-05-2024"), {});
        QCOMPARE(g->rows(), 1);
    }

    void vehicleReminderSkippedOutsideTheYear_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("opens");
        QTest::newRow("inside the year") << QDate(2024, 5, 20) << true;
        QTest::newRow("after the year") << QDate(2025, 5, 20) << false;
    }
    void vehicleReminderSkippedOutsideTheYear()
    {
        QFETCH(QDate, today);
        QFETCH(bool, opens);
        insuranceDue();
        testsupport::logInWithEveryRight();
        QList<StartupReminder> opened;
        bool shown = false;
        blnRemindersPending = true;
        const StartupReminderPass pass = RunStartupReminders(shown, [&](StartupReminder r) {
            opened << r;
            return true;
        }, today);
        blnRemindersPending = false;
        QCOMPARE(opened.contains(StartupReminder::VehicleInsurance), opens);
        QCOMPARE(pass.statusLine.isEmpty(), opens);
    }

    void nextOrderReminderListsTheDueBill()
    {
        ReportsFixture::stubVoucherForms({ "frmPurchaseVoucher" });
        purchasebills::saveThreeLineBill();
        auto* v = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmViewNextOrderDateReminder")));
        QVERIFY(v);
        v->show();
        v->Form_Activate();
        FlexGrid* g = v->fGrid;
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("2"));
        QCOMPARE(g->textMatrix(1, 2), QStringLiteral("Jain Coal Co"));
        QCOMPARE(g->textMatrix(1, 5), QStringLiteral("30600"));
        QCOMPARE(g->textMatrix(1, 6), QStringLiteral("Purchase"));
        QCOMPARE(v->windowTitle(), QStringLiteral("Next Order Date Reminder"));
        g->setRow(1);
        v->fGrid_DblClick();
        auto* stub = dynamic_cast<VoucherFormStub*>(ui::FormRegistry::find(QStringLiteral("frmPurchaseVoucher")));
        QVERIFY(stub);
        QCOMPARE(stub->keys, QStringList { "2" });
    }

    // The date-wise register narrowed by two conditions, kept only when it shows JC-1 alone and
    // the conditions in its caption.
    void pictureWithConditions()
    {
        purchasebills::saveThreeLineBill();
        auto* v = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmViewPurchRegisterSummarized")));
        QVERIFY(v);
        v->resize(1100, 500);
        v->show();
        v->Form_Activate();
        auto* f = dynamic_cast<ConditionFilter*>(v->filter());
        QVERIFY(f);
        f->setRows({ { {}, QStringLiteral("strSupplierName"), QStringLiteral(" Like "), QStringLiteral("Jain"),
                         QStringLiteral("And") },
            { {}, QStringLiteral("numBillAmount"), QStringLiteral(" > "), QStringLiteral("40000"),
                QStringLiteral("And") } });
        v->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-08-2024"));
        QCOMPARE(v->windowTitle(),
            QStringLiteral("Purchase Register Summarized From 01-04-2024 To 31-08-2024 Where Supplier Name  Like  "
                           "Jain, And Bill Amount  >  40000"));
        QCOMPARE(testsupport::keepPicture(v, QStringLiteral("frmViewPurchRegisterSummarized.png"),
                     testsupport::buttonsOf(v)
                         + QList<testsupport::Shown> { { "fGrid[1,2]", "JC-1" }, { "fGrid[3,0]", "Total" },
                             { "fGrid[3,4]", "55000.00" } }),
            QString());
    }

    // Saving a bill commits through the one connection, which moves the change counter: the
    // register open beside the voucher lists the bill when it is activated again.
    void savedBillShowsAtTheNextActivation()
    {
        ReportView* v = openRegister();
        QVERIFY(v);
        QCOMPARE(billNos(v->fGrid), QStringList { "JC-1" });
        purchasebills::saveThreeLineBill();
        v->Form_Activate();
        QCOMPARE(billNos(v->fGrid), QStringList({ "JC-1", "JC-3" }));
        QCOMPARE(totalOf(v, 16), QStringLiteral("85600.00"));
    }
};

TEJORA_TEST(tst_PurchaseRegisters)
#include "tst_PurchaseRegisters.moc"

// The purchase registers on the season company: a condition row its field refuses stops the load
// and leaves the register as it stood, a bill saved through the purchase voucher shows at the
// register's next activation, and the date-wise and party-wise totals agree with each other and
// with the supplier's credits, a bill of three lines counting its own figures once.

#include "PurchaseBills.h"
#include "ReportsFixture.h"

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/StartupReminders.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportFilterCondition.h"
#include "core/ReportWidgets.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "core/rptCommon.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "purchases/PurchasesWindows.h"
#include "purchases/frmPurchaseVoucher.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/Pictures.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <QTest>
#include <tuple>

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

    // The main window as a clerk holding the report right alone sees it.
    static std::unique_ptr<mdiMain> clerkMain()
    {
        RegisterAreaWindows();
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } });
        auto main = std::make_unique<mdiMain>();
        if (!clerksteps::showMain(*main, QSize(1366, 768)))
            return nullptr;
        return main;
    }
    // A register opened by its menu command, its period (and party) typed from where the window
    // puts the focus, each box left by Enter, and OK pressed: clicked, or by `press` (Enter or
    // Space) once Tab has brought the focus to it.
    static ReportView* registerByMenu(
        mdiMain& main, const QString& command, const QString& party, Qt::Key press = Qt::Key_unknown)
    {
        QAction* item = main.menuItem(command);
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        testsupport::settle();
        QMdiSubWindow* sub = main.mdiArea->activeSubWindow();
        auto* view = sub ? qobject_cast<ReportView*>(sub->widget()) : nullptr;
        if (!view)
            return nullptr;
        if (!party.isEmpty()) {
            clerksteps::type(party);
            clerksteps::key(Qt::Key_Return);
        }
        if (clerksteps::focusName() != QLatin1String("datStartDate"))
            return nullptr;
        clerksteps::type(QStringLiteral("01-04-2024"));
        clerksteps::key(Qt::Key_Return);
        clerksteps::type(QStringLiteral("31-03-2025"));
        clerksteps::key(Qt::Key_Return);
        if (press == Qt::Key_unknown) {
            QTest::mouseClick(view->cmdOK, Qt::LeftButton, {}, view->cmdOK->rect().center());
            testsupport::settle();
            return view;
        }
        for (int i = 0; i < 10 && QApplication::focusWidget() != view->cmdOK; ++i)
            clerksteps::key(Qt::Key_Tab);
        if (QApplication::focusWidget() != view->cmdOK)
            return nullptr;
        clerksteps::key(press);
        return view;
    }
    // The reminder hosted in a work area as the start-up shows it, loaded at its first activation.
    static ReportView* hostedReminder(QMdiArea& area)
    {
        auto* v = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmViewNextOrderDateReminder")));
        if (!v)
            return nullptr;
        area.resize(1366, 700);
        CommandRegistry::hostInWorkArea(&area, v);
        area.show();
        if (!QTest::qWaitForWindowActive(&area))
            return nullptr;
        v->Form_Activate();
        testsupport::settle();
        return v;
    }
    static void mouse(QWidget* w, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
        Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QMouseEvent e(type, at, w->mapToGlobal(at), button,
            button == Qt::NoButton ? Qt::NoButton : Qt::MouseButtons(button), mods);
        QApplication::sendEvent(w, &e);
        testsupport::settle();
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
        QTest::newRow("no such day") << "datBillDate| = |31/02/2026|And"
                                     << "Condition row 1: Invalid Date.";
        QTest::newRow("text for a number") << "numBillAmount| > |fifty|And"
                                           << "Condition row 1: Invalid Number.";
        QTest::newRow("SQL for a number") << "numVoucherNo| = |1 OR 1=1|And"
                                          << "Condition row 1: Invalid Number.";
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

    // The value of a text condition in a period without rows: the date-wise, item-wise and
    // all-in-one registers take any text, the accessory issue register keeps entry to its (empty)
    // list unless the comparison is Like.
    void emptyPeriodValueEntry_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("comparison");
        QTest::addColumn<bool>("limited");
        QTest::newRow("date-wise =") << "frmViewPurchRegisterSummarized"
                                     << ""
                                     << "strSupplierName"
                                     << " = " << false;
        QTest::newRow("item-wise <>") << "frmViewItemWisePurchRegr"
                                      << "Coal"
                                      << "strBillNo"
                                      << " <> " << false;
        QTest::newRow("all-in-one =") << "frmViewPurchRegAllInOne"
                                      << ""
                                      << "strItemName"
                                      << " = " << false;
        QTest::newRow("accessory issues =") << "frmViewPathaiAssIsuReg"
                                            << ""
                                            << "strIssuedTo"
                                            << " = " << true;
        QTest::newRow("accessory issues Like") << "frmViewPathaiAssIsuReg"
                                               << ""
                                               << "strIssuedTo"
                                               << " Like " << false;
    }
    void emptyPeriodValueEntry()
    {
        QFETCH(QString, form);
        QFETCH(QString, item);
        QFETCH(QString, field);
        QFETCH(QString, comparison);
        QFETCH(bool, limited);
        ReportView* v = ReportsFixture::openView(form);
        QVERIFY(v);
        auto* f = dynamic_cast<ConditionFilter*>(v->filter());
        QVERIFY(f);
        v->setFilter(QStringLiteral("01-01-2020"), QStringLiteral("31-01-2020"), item);
        f->setRows({ reportcondition::Row { {}, field, comparison, {}, {} } });
        testsupport::startGrid(f->fgCondition, 1, 3);
        QVERIFY(f->strValue->isVisible());
        QCOMPARE(f->strValue->limitToList(), limited);
        QVERIFY(!f->strValue->showList());
    }

    // The date-wise register's condition grid: each listed field is found by its caption in the
    // unsorted list, and a text field's values drop down again after a number field was typed
    // freely.
    void conditionGridOfTheDateWiseRegister()
    {
        ReportView* v = openRegister();
        QVERIFY(v);
        auto* f = dynamic_cast<ConditionFilter*>(v->filter());
        QVERIFY(f);
        FlexGrid* g = f->fgCondition;
        v->cmdFilter->click();
        QApplication::processEvents();
        QVERIFY(g->isVisible());

        const QList<QPair<QString, QString>> chosen = { { "Naration", "strNaration" }, { "Bill Date", "datBillDate" },
            { "Tax Amount", "numTaxAmount" }, { "Challan Rate", "numChallanRate" }, { "Voucher No", "numVoucherNo" },
            { "Supplier Name", "strSupplierName" } };
        for (const auto& [caption, field] : chosen) {
            testsupport::startGrid(g, 1, 0);
            QVERIFY(f->strCriteria->isVisible());
            testsupport::typeInto(f->strCriteria, caption);
            QCOMPARE(g->textMatrix(1, 0), caption);
            QCOMPARE(g->textMatrix(1, 1), field);
            if (f->strComparison->isVisible())
                QTest::keyClick(f->strComparison, Qt::Key_Escape);
        }
        // Remove Filter leaves one empty row; Enter on its empty Filter On chooses nothing and
        // leaves the list.
        f->cmdRemoveFilter->click();
        QCOMPARE(g->rows(), 2);
        for (int c = 0; c < 5; ++c)
            QVERIFY(g->textMatrix(1, c).isEmpty());
        testsupport::startGrid(g, 1, 0);
        QVERIFY(f->strCriteria->isVisible());
        testsupport::typeInto(f->strCriteria, QString());
        QVERIFY(!f->strCriteria->isVisible());
        QVERIFY(g->textMatrix(1, 0).isEmpty() && g->textMatrix(1, 1).isEmpty());

        f->setRows({ reportcondition::Row { {}, QStringLiteral("numVoucherNo"), QStringLiteral(" = "), {}, {} },
            reportcondition::Row { {}, QStringLiteral("strSupplierName"), QStringLiteral(" = "), {}, {} } });
        testsupport::startGrid(g, 1, 3);
        QVERIFY(!f->strValue->showList());
        QTest::keyClick(testsupport::boxOf(f->strValue), Qt::Key_Escape);
        testsupport::startGrid(g, 2, 3);
        QVERIFY(f->strValue->showList());
        QCOMPARE(f->strValue->rows(), 1);
        QCOMPARE(f->strValue->textMatrix(0, 0), QStringLiteral("Jain Coal Co"));
        QVERIFY(f->strValue->limitToList());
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
        const QList<QPair<int, int>> same
            = { { 4, 9 }, { 7, 12 }, { 10, 15 }, { 11, 16 }, { 12, 17 }, { 15, 20 }, { 16, 21 } };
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

    // The bills due for a new order are shown at company opening to every user, whatever rights
    // they hold.
    void nextOrderReminderForEveryUser_data()
    {
        QTest::addColumn<bool>("viewsReports");
        QTest::newRow("may view reports") << true;
        QTest::newRow("entries only") << false;
    }
    void nextOrderReminderForEveryUser()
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
        QVERIFY(opened.contains(StartupReminder::NextOrder));
    }

    // The reminder opens whatever today is and whoever the user is: a today outside the year is
    // the view's own date check to refuse.
    void vehicleReminderWhateverToday_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("reportsRight");
        QTest::newRow("inside the year") << QDate(2024, 5, 20) << true;
        QTest::newRow("after the year") << QDate(2025, 5, 20) << true;
        QTest::newRow("no right to view reports") << QDate(2024, 5, 20) << false;
    }
    void vehicleReminderWhateverToday()
    {
        QFETCH(QDate, today);
        QFETCH(bool, reportsRight);
        insuranceDue();
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkMakeEntries" }, { "chkViewReports", reportsRight } });
        QList<StartupReminder> opened;
        bool shown = false;
        blnRemindersPending = true;
        RunStartupReminders(
            shown,
            [&](StartupReminder r) {
                opened << r;
                return true;
            },
            today);
        blnRemindersPending = false;
        QVERIFY(opened.contains(StartupReminder::VehicleInsurance));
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
        // "Fil&ter" leads the button row and opens the date box again.
        QVERIFY(v->cmdFilter);
        QCOMPARE(v->cmdFilter->text(), QStringLiteral("Fil&ter"));
        QVERIFY(v->cmdFilter->x() < v->cmdFind->x());
        QVERIFY(v->frameFilter->isHidden());
        QTest::mouseClick(v->cmdFilter, Qt::LeftButton);
        QVERIFY(v->frameFilter->isVisible());
    }

    // The reminder by the clerk's keys: OK before the date box was visited asks for the date; the
    // box left empty takes the year's first day, when nothing is due yet; a typed day lists the
    // vehicle; from the grid Enter and a double click open nothing, and Esc asks before closing.
    void vehicleReminderByKeys()
    {
        insuranceDue();
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkMakeEntries" } });
        ui::TestScript script;
        auto* v = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmViewVehicleInsuranceReminder")));
        QVERIFY(v);
        v->show();
        v->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v));
        QCOMPARE(v->windowTitle(), QStringLiteral("Vehicle Insurance Reminder"));
        QVERIFY(v->frameFilter->isVisible());
        QVERIFY(v->chkAutoRefresh->isHidden() && v->chkAutoRefresh->isChecked());
        QTest::mouseClick(v->cmdOK, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Enter Start Date") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QVERIFY(v->frameFilter->isVisible());
        QVERIFY(v->datStartDate->isAncestorOf(QApplication::focusWidget()));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(v->datStartDate->text(), QStringLiteral("01-04-2024"));
        QTest::mouseClick(v->cmdOK, Qt::LeftButton);
        QCOMPARE(script.shownTexts().size(), 1);
        QCOMPARE(v->windowTitle(), QStringLiteral("Vehicle Insurance Reminder for 01-04-2024"));
        QCOMPARE(v->fGrid->rows(), 1);
        QVERIFY(v->frameFilter->isHidden());
        QVERIFY(v->chkAutoRefresh->isVisible());
        QTest::mouseClick(v->chkAutoRefresh, Qt::LeftButton);
        QVERIFY(!v->chkAutoRefresh->isChecked());

        // OK ticks Auto Refresh again.
        QTest::mouseClick(v->cmdFilter, Qt::LeftButton);
        QVERIFY(v->datStartDate->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20-05-2024"));
        QTest::mouseClick(v->cmdOK, Qt::LeftButton);
        QCOMPARE(v->windowTitle(), QStringLiteral("Vehicle Insurance Reminder for 20-05-2024"));
        QVERIFY(v->chkAutoRefresh->isChecked());
        FlexGrid* g = v->fGrid;
        QCOMPARE(g->rows(), 2);
        QCOMPARE(QApplication::focusWidget(), g);

        const QList<QWidget*> before = ui::FormRegistry::loadedForms();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const QPoint cell = g->cellRect(1, 0).center();
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        QCOMPARE(ui::FormRegistry::loadedForms(), before);
        QCOMPARE(script.shownTexts().size(), 1);

        script.answer(vbNo);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(script.shownTexts().last(), QStringLiteral("Do you want to Close this form?"));
        QVERIFY(ui::FormRegistry::isLoaded(QStringLiteral("frmViewVehicleInsuranceReminder")));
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

    // The chooser's OK of the party-wise register always hides "Filter Voucher", ticked or not;
    // the setting keeps the ticked width. With no setting yet the column shows.
    void filterVoucherHiddenAfterEveryOk_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("ticked") << true;
        QTest::newRow("not ticked") << false;
    }
    void filterVoucherHiddenAfterEveryOk()
    {
        QFETCH(bool, ticked);
        ReportView* v = open(QStringLiteral("frmViewPartyWisePurchReg"), QStringLiteral("Jain Coal Co"));
        QVERIFY(v);
        QVERIFY(v->fGrid->colWidth(23) > 0);
        QTest::mouseClick(v->cmdColumns, Qt::LeftButton);
        for (int i : { 0, 4, 23 })
            if (i != 23 || ticked)
                v->lstCols->item(i)->setCheckState(Qt::Checked);
        const int keptWidth = v->lstCols->item(23)->data(Qt::UserRole).toInt();
        ui::TestScript script;
        script.answer(vbYes);
        QTest::mouseClick(v->cmdColOK, Qt::LeftButton);
        QCOMPARE(v->fGrid->colWidth(23), 0);
        QVERIFY(v->fGrid->colWidth(4) > 0);
        QCOMPARE(
            v->strColSetting.split(QLatin1Char(',')).value(23), QStringLiteral("23-%1").arg(ticked ? keptWidth : 0));
        QVERIFY(v->frameCols->isHidden());
    }

    // The common report shares 11000 twips among the register's columns in portrait and 16000
    // in landscape.
    void commonReportWidths_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("party");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("width");
        QTest::newRow("date-wise, portrait") << "frmViewPurchRegisterSummarized"
                                             << "" << false << 11000;
        QTest::newRow("date-wise, landscape") << "frmViewPurchRegisterSummarized"
                                              << "" << true << 16000;
        QTest::newRow("party-wise, portrait") << "frmViewPartyWisePurchReg"
                                              << "Jain Coal Co" << false << 11000;
        QTest::newRow("party-wise, landscape") << "frmViewPartyWisePurchReg"
                                               << "Jain Coal Co" << true << 16000;
    }
    void commonReportWidths()
    {
        QFETCH(QString, form);
        QFETCH(QString, party);
        QFETCH(bool, landscape);
        QFETCH(int, width);
        ReportView* v = open(form, party);
        QVERIFY(v);
        v->chkOrientation->setChecked(landscape);
        ui::TestScript script;
        script.answerInput(QStringLiteral("1"));
        v->ChoosePrintMode(true);
        // Each column's share is rounded down to whole twips.
        const int placed = rptCommon::shared().line(QStringLiteral("HLine0"))->width();
        QVERIFY2(placed <= width && placed > width - v->fGrid->cols(), qPrintable(QString::number(placed)));
        QCOMPARE(rptCommon::shared().label(QStringLiteral("lblAddress"))->caption(),
            QStringLiteral("Kiln Road, Distt. Sonipat"));
    }

    // The text page of both registers in landscape with the paper options 80 by 70, margins left
    // 2, right 1, top and bottom 0: the page is 120 by 35, so the rules span 120 - 2 - 1 = 117
    // characters; the head takes lines 1 to 8 (name, address with its district, two blanks, the
    // title, a rule, the captions, a rule), the rows lines 9 to 32 (the page breaks once the next
    // line is 35 - 0 - 2 = 33), then a rule on line 33 and "Page 1" on line 34.
    void textPageOfTheRegisters_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("party");
        QTest::newRow("date-wise") << "frmViewPurchRegisterSummarized"
                                   << "";
        QTest::newRow("party-wise") << "frmViewPartyWisePurchReg"
                                    << "Jain Coal Co";
    }
    void textPageOfTheRegisters()
    {
        QFETCH(QString, form);
        QFETCH(QString, party);
        const auto kept = std::make_tuple(intPrnPaperWidth, intPrnPaperLength, intPrnLeftMargin, intPrnRightMargin,
            intPrnTopMargin, intPrnBottomMargin);
        intPrnPaperWidth = 80;
        intPrnPaperLength = 70;
        intPrnLeftMargin = 2;
        intPrnRightMargin = 1;
        intPrnTopMargin = 0;
        intPrnBottomMargin = 0;
        ReportView* v = open(form, party);
        QVERIFY(v);
        for (int k = 0; k < 40; ++k)
            v->fGrid->addItem(QString());
        v->chkOrientation->setChecked(true);
        ui::TestScript script;
        script.answerInput(QStringLiteral("3"));
        v->ChoosePrintMode(true);
        std::tie(intPrnPaperWidth, intPrnPaperLength, intPrnLeftMargin, intPrnRightMargin, intPrnTopMargin,
            intPrnBottomMargin)
            = kept;

        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QVERIFY(lines.size() > 34);
        QCOMPARE(lines.at(1).trimmed(), QByteArray("Kiln Road, Distt. Sonipat"));
        const QByteArray rule = QByteArray("  ") + QByteArray(117, '-') + "\r";
        QCOMPARE(lines.at(5), rule);
        QCOMPARE(lines.at(7), rule);
        QCOMPARE(lines.at(32), rule);
        QCOMPARE(lines.at(33), QByteArray("  Page 1\r"));
    }

    // The registers' button row holds "&Highlighted" after Auto Fit; a right click marks a bill
    // (bold, italic, raised) and "&Highlighted" then keeps the marked rows alone.
    void highlightedRowsOfTheRegister_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("party");
        QTest::newRow("date-wise") << "frmViewPurchRegisterSummarized"
                                   << "";
        QTest::newRow("party-wise") << "frmViewPartyWisePurchReg"
                                    << "Jain Coal Co";
    }
    void highlightedRowsOfTheRegister()
    {
        QFETCH(QString, form);
        QFETCH(QString, party);
        purchasebills::saveThreeLineBill();
        ReportView* v = open(form, party);
        QVERIFY(v);
        QStringList names;
        for (QPushButton* b : v->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
            if (b->parentWidget() == v)
                names << b->objectName();
        const QStringList row { "cmdFilter", "cmdFind", "cmdClearBookmarks", "cmdColumns", "cmdAutoFit",
            "cmdShowSelected", "cmdPrint", "cmdPreview", "cmdReturn" };
        QStringList inRow;
        for (const QString& name : row)
            if (names.contains(name))
                inRow << name;
        QCOMPARE(inRow, row);
        QVERIFY(v->cmdShowSelected);
        QCOMPARE(v->cmdShowSelected->text(), QStringLiteral("&Highlighted"));
        for (int i = 1; i < row.size(); ++i)
            QVERIFY(v->findChild<QPushButton*>(row.at(i - 1))->x() < v->findChild<QPushButton*>(row.at(i))->x());

        FlexGrid* g = v->fGrid;
        const int dataRows = g->rows() - 3;
        QVERIFY(dataRows >= 2);
        const QString kept = g->textMatrix(2, 2);
        QCoreApplication::processEvents();
        QTest::mouseClick(g->viewport(), Qt::RightButton, {}, g->cellRect(2, 2).center());
        QTest::mouseClick(v->cmdShowSelected, Qt::LeftButton);
        QCOMPARE(v->cmdShowSelected->text(), QStringLiteral("All (&H)"));
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->textMatrix(1, 2), kept);
        QTest::mouseClick(v->cmdShowSelected, Qt::LeftButton);
        QCOMPARE(g->rows(), dataRows + 3);
    }

    // The chooser's OK keeps the setting and the caption at once, without a question; closing
    // keeps the widths as they stand, so the party-wise "Filter Voucher", hidden by that OK,
    // stays hidden at the next opening, and the kept widths come back.
    void chooserKeepsAtOnceAndClosingKeepsWidths_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("party");
        QTest::newRow("date-wise") << "frmViewPurchRegisterSummarized"
                                   << "";
        QTest::newRow("party-wise") << "frmViewPartyWisePurchReg"
                                    << "Jain Coal Co";
    }
    void chooserKeepsAtOnceAndClosingKeepsWidths()
    {
        QFETCH(QString, form);
        QFETCH(QString, party);
        const QString key = QStringLiteral("ColSet_") + form;
        ReportView* v = open(form, party);
        QVERIFY(v);
        const int columns = v->fGrid->cols();
        QTest::mouseClick(v->cmdColumns, Qt::LeftButton);
        for (int i = 0; i < columns; ++i)
            v->lstCols->item(i)->setCheckState(i == 1 ? Qt::Unchecked : Qt::Checked);
        v->txtReportCaption->setText(QStringLiteral("Coal Bills"));
        {
            ui::TestScript script;
            QTest::mouseClick(v->cmdColOK, Qt::LeftButton);
            QCOMPARE(script.shownTexts(), QStringList());
        }
        QVERIFY(v->frameCols->isHidden());
        QCOMPARE(GetOption(QStringLiteral("RptCap_") + form, true), QStringLiteral("Coal Bills"));
        QCOMPARE(GetOption(key, true).split(QLatin1Char(',')).value(1), QStringLiteral("1-0"));

        // Column 0 narrowed by hand; closing keeps it with the rest.
        v->fGrid->setColWidth(0, 1500);
        ui::FormRegistry::unload(v);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(GetOption(key, true).split(QLatin1Char(',')).value(0), QStringLiteral("0-1500"));
        SaveOption(key, QStringLiteral("0-1500,1-0,2-2400,") + GetOption(key, true).section(QLatin1Char(','), 3));
        v = open(form, party);
        QVERIFY(v);
        QCOMPARE(v->fGrid->colWidth(0), 1500);
        QCOMPARE(v->fGrid->colWidth(1), 0);
        QCOMPARE(v->fGrid->colWidth(2), 2400);
        QCOMPARE(v->lstCols->item(0)->checkState(), Qt::Checked);
        QCOMPARE(v->lstCols->item(1)->checkState(), Qt::Unchecked);
        QCOMPARE(v->lstCols->item(2)->data(Qt::UserRole).toInt(), 2400);
        if (form == QLatin1String("frmViewPartyWisePurchReg"))
            QCOMPARE(v->fGrid->colWidth(23), 0);
    }

    // A report caption typed in the chooser and kept by OK heads the register when it next
    // loads, also after the window is closed and opened again; an empty one gives the built-in
    // title back.
    void reportCaptionHeadsTheRegister_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        const QString period = QStringLiteral(" From 01-04-2024 To 31-03-2025");
        QTest::newRow("date-wise, own caption") << "frmViewPurchRegisterSummarized"
                                                << ""
                                                << "Coal Bills"
                                                << "Coal Bills" + period;
        QTest::newRow("date-wise, emptied") << "frmViewPurchRegisterSummarized"
                                            << ""
                                            << ""
                                            << "Purchase Register Summarized" + period;
        QTest::newRow("party-wise, own caption") << "frmViewPartyWisePurchReg"
                                                 << "Jain Coal Co"
                                                 << "Coal Bills"
                                                 << "Coal Bills for Jain Coal Co" + period;
        QTest::newRow("party-wise, emptied") << "frmViewPartyWisePurchReg"
                                             << "Jain Coal Co"
                                             << ""
                                             << "Purchase Register for Jain Coal Co" + period;
    }
    void reportCaptionHeadsTheRegister()
    {
        QFETCH(QString, form);
        QFETCH(QString, party);
        QFETCH(QString, typed);
        QFETCH(QString, title);
        SaveOption(QStringLiteral("RptCap_") + form, QStringLiteral("Old Caption"));
        ReportView* v = open(form, party);
        QVERIFY(v);
        QCOMPARE(v->txtReportCaption->text(), QStringLiteral("Old Caption"));
        QTest::mouseClick(v->cmdColumns, Qt::LeftButton);
        v->lstCols->item(0)->setCheckState(Qt::Checked);
        v->txtReportCaption->setText(typed);
        {
            ui::TestScript script;
            script.answer(vbYes);
            QTest::mouseClick(v->cmdColOK, Qt::LeftButton);
        }
        QCOMPARE(GetOption(QStringLiteral("RptCap_") + form, true), typed);
        ui::FormRegistry::unload(v);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        v = open(form, party);
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), title);
        QCOMPARE(v->strReportTitle, title);
    }

    // The reminder of bills due stands 400 twips down the work area, at its left edge, at its own
    // size.
    void reminderStandsBelowTheTop()
    {
        auto* v = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmViewNextOrderDateReminder")));
        QVERIFY(v);
        QMdiArea area;
        area.resize(1600, 900);
        area.show();
        CommandRegistry::hostInWorkArea(&area, v);
        QWidget* frame = v->parentWidget();
        QVERIFY(frame);
        QCOMPARE(frame->pos(), QPoint(0, reportui::px(400)));
        QCOMPARE(v->width(), reportui::px(18000));
        ui::FormRegistry::unload(v);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The reminder's find box is dressed on a face of red 236, green 234, blue 239 (the registers
    // keep the dialog grey) under a blue caption strip.
    void reminderFindBoxFace()
    {
        auto* v = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmViewNextOrderDateReminder")));
        QVERIFY(v);
        auto* face = v->frameFind->findChild<QLabel*>(QStringLiteral("lblDialogFind"));
        auto* strip = v->frameFind->findChild<QLabel*>(QStringLiteral("lblDialogFind(5)"));
        QVERIFY(face && strip);
        QCOMPARE(face->property("BackColor").toUInt(), quint32(236 + 234 * 256 + 239 * 65536));
        QCOMPARE(strip->property("BackColor").toUInt(), quint32(0xFF0000));
        QCOMPARE(strip->text(), QStringLiteral(" Find"));
    }

    // The reminder hosted as the start-up shows it, its due bill loaded at the first activation:
    // the focus on the grid; Ctrl+F shows the find box, Esc hides it asking nothing; the next Esc
    // asks "Do you want to Close this form?" ("Confirm") and No keeps the window; a click on the
    // bill and Enter then open it as a double click does.
    void reminderByKeysFromTheGrid()
    {
        ReportsFixture::stubVoucherForms({ "frmPurchaseVoucher" });
        purchasebills::saveThreeLineBill();
        auto* v = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmViewNextOrderDateReminder")));
        QVERIFY(v);
        QMdiArea area;
        area.resize(1366, 700);
        CommandRegistry::hostInWorkArea(&area, v);
        area.show();
        QVERIFY(QTest::qWaitForWindowActive(&area));
        v->Form_Activate();
        QTRY_COMPARE(QApplication::focusWidget(), v->fGrid);
        QCOMPARE(v->fGrid->rows(), 2);
        const auto key = [](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m);
            QCoreApplication::processEvents();
        };
        ui::TestScript script;
        script.answer(vbNo);
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(v->frameFind->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(v->frameFind->isHidden());
        QCOMPARE(script.shownTexts(), QStringList());
        key(Qt::Key_Escape);
        QCOMPARE(script.shownTexts(), QStringList { "Do you want to Close this form?" });
        QCOMPARE(script.shown().first().title, QStringLiteral("Confirm"));
        QVERIFY(v->isVisible());
        // Back on the bill's row by the mouse (the closed find box leaves the focus on the button
        // row), then Enter.
        QTest::mouseClick(v->fGrid->viewport(), Qt::LeftButton, {}, v->fGrid->cellRect(1, 2).center());
        QCOMPARE(QApplication::focusWidget(), v->fGrid);
        key(Qt::Key_Return);
        auto* stub = dynamic_cast<VoucherFormStub*>(ui::FormRegistry::find(QStringLiteral("frmPurchaseVoucher")));
        QVERIFY(stub);
        QCOMPARE(stub->keys, QStringList { "2" });
        ui::FormRegistry::unload(v);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The reminder's find box by keys alone: a column picked in the list, Enter to the text,
    // Enter to the whole-word box, Enter to Find First and the button pressed; the focus stays there.
    // "Bill Date" is a date column: a text that is no date is refused in words ("Error!"); a text
    // not found is told under no title of its own (the program's name).
    void reminderFindByKeys_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("supplier found") << 3 << "jain" << QString();
        QTest::newRow("no date in the date column") << 2 << "jain"
                                                    << "Invalid Date";
        QTest::newRow("not found") << 3 << "Gupta"
                                   << "Gupta not found";
    }
    void reminderFindByKeys()
    {
        QFETCH(int, downs);
        QFETCH(QString, text);
        QFETCH(QString, message);
        purchasebills::saveThreeLineBill();
        auto* v = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmViewNextOrderDateReminder")));
        QVERIFY(v);
        QMdiArea area;
        area.resize(1366, 700);
        CommandRegistry::hostInWorkArea(&area, v);
        area.show();
        QVERIFY(QTest::qWaitForWindowActive(&area));
        v->Form_Activate();
        QTRY_COMPARE(QApplication::focusWidget(), v->fGrid);
        const auto key = [](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m);
            QCoreApplication::processEvents();
        };
        ui::TestScript script;
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), v->lstFind);
        for (int i = 0; i < downs; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), v->txtFind);
        QTest::keyClicks(QApplication::focusWidget(), text);
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), v->chkFindWholeWord);
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), v->cmdFindFirst);
        // Space presses the focused button here: Enter on a button is the program's own
        // application's, which this test program does not run.
        key(Qt::Key_Space);
        QCOMPARE(script.shownTexts(), message.isEmpty() ? QStringList() : QStringList { message });
        for (const auto& box : script.shown())
            QCOMPARE(box.title,
                message == QLatin1String("Invalid Date") ? QStringLiteral("Error!") : QStringLiteral("Tejora"));
        if (message.isEmpty()) {
            QCOMPARE(QApplication::focusWidget(), v->cmdFindFirst);
            QCOMPARE(v->fGrid->row(), 1);
            QCOMPARE(v->fGrid->col(), 2);
            QCOMPARE(v->fGrid->cellBackColor(), quint32(0xFF0000));
        }
        ui::FormRegistry::unload(v);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The reminder's stored widths: entries apply by position while the grid has a column for
    // them (a width rounded to whole twips, 0 hiding its column); closing stores every column's
    // width as it stands, however the setting read at the opening ran.
    void reminderColumnSetting_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<int>>("leading");
        QTest::addColumn<QString>("closedAs");
        QTest::newRow("fewer entries than columns") << "0-1000,1-0" << QList<int> { 1000, 0 } << QString();
        QTest::newRow("entries past the seventh")
            << "0-900,1-901,2-902,3-903,4-904,5-905,6-906,7-907,8-908"
            << QList<int> { 900, 901, 902, 903, 904, 905, 906 } << "0-900,1-901,2-902,3-903,4-904,5-905,6-906";
        QTest::newRow("widths rounded") << "0-1000.6,1-0.4,2-700" << QList<int> { 1001, 0, 700 } << QString();
    }
    void reminderColumnSetting()
    {
        QFETCH(QString, stored);
        QFETCH(QList<int>, leading);
        QFETCH(QString, closedAs);
        const QString key = QStringLiteral("ColSet_frmViewNextOrderDateReminder");
        purchasebills::saveThreeLineBill();
        SaveOption(key, stored);
        ReportView* v = ReportsFixture::openView(QStringLiteral("frmViewNextOrderDateReminder"));
        QVERIFY(v);
        QCOMPARE(v->fGrid->cols(), 7);
        for (int c = 0; c < leading.size(); ++c)
            QCOMPARE(v->fGrid->colWidth(c), leading.at(c));
        QStringList widths;
        for (int c = 0; c < 7; ++c)
            widths << QStringLiteral("%1-%2").arg(c).arg(v->fGrid->colWidth(c));
        ui::FormRegistry::unload(v);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(GetOption(key, true), closedAs.isEmpty() ? widths.join(QLatin1Char(',')) : closedAs);
        // A setting without a comma leaves the widths as the last opening stored them.
        if (!closedAs.isEmpty()) {
            SaveOption(key, QStringLiteral("1500"));
            v = ReportsFixture::openView(QStringLiteral("frmViewNextOrderDateReminder"));
            QVERIFY(v);
            QVERIFY(v->fGrid->colWidth(0) != 1500);
            ui::FormRegistry::unload(v);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Preview pressed on the reminder asks "Print Settings" offering the last choice kept; a
    // negative choice is kept, refused in words and offered again, an empty answer ends the
    // print and keeps nothing.
    void reminderPrintModeBox_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("kept");
        QTest::newRow("cancelled") << QStringList { "" } << QStringList { "7" } << QStringList() << "7";
        QTest::newRow("negative, then cancelled")
            << QStringList { "-2", "" } << QStringList { "7", "-2" } << QStringList { "Invalid Choice" } << "-2";
    }
    void reminderPrintModeBox()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, offered);
        QFETCH(QStringList, messages);
        QFETCH(QString, kept);
        SaveOption(QStringLiteral("PRINTER_SETTING"), QStringLiteral("7"));
        ReportView* v = ReportsFixture::openView(QStringLiteral("frmViewNextOrderDateReminder"));
        QVERIFY(v);
        ui::TestScript script;
        for (const QString& a : answers)
            script.answerInput(a);
        QTest::mouseClick(v->cmdPreview, Qt::LeftButton);
        QStringList proposed;
        for (const auto& in : script.inputs()) {
            proposed << in.proposed;
            QCOMPARE(in.title, QStringLiteral("Print Settings"));
            QCOMPARE(in.prompt,
                QStringLiteral("1. Windows Mode\r2. Preview in Wordpad Print in DOS mode\r3. Print and Preview in "
                               "DOS mode\r\rEnter Choice:"));
        }
        QCOMPARE(proposed, offered);
        QCOMPARE(script.shownTexts(), messages);
        for (const auto& box : script.shown())
            QCOMPARE(box.title, QStringLiteral("Error!"));
        QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING"), true), kept);
        ui::FormRegistry::unload(v);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The name lists of the registers and of the stock ledger show their first column over the
    // box's width less the scroll bar, left aligned, and hide the rest.
    void nameListLook_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::newRow("party-wise register") << "frmViewPartyWisePurchReg"
                                             << "strPartyName";
        QTest::newRow("stock ledger") << "frmViewStockLedger"
                                      << "strItem";
    }
    void nameListLook()
    {
        QFETCH(QString, form);
        QFETCH(QString, box);
        auto* v = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
        QVERIFY(v);
        v->resize(1100, 600);
        v->show();
        v->Form_Activate();
        auto* list = v->findChild<Pikro*>(box);
        QVERIFY(list);
        QVERIFY(list->rows() > 1);
        const int width = int(ui::twips::fromPixels(list->width()));
        QCOMPARE(list->listWidth(), width);
        QCOMPARE(list->colWidth(0), width - 300);
        QCOMPARE(list->colAlignment(0), 1);
        for (int c = 1; c < list->cols(); ++c)
            QCOMPARE(list->colWidth(c), 0);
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

    // The run between a click and a click with Ctrl held, either way, from the loaded grid by
    // its menu command: the date-wise register from JC-3 to the separator row sums JC-3 alone
    // (gross 30500, freight 600, discount 500, bill 30600); the party-wise register, whose bill
    // figures stand on a bill's first line, from JC-3's third line up to its first sums quantity
    // 2 + 3 + 1 and gross 10000 + 15000 + 5500 with the bill's figures once. Esc closes the totals
    // and empties them, the next Esc asks.
    void rangeTotalsByTheClerk_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("party");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QStringList>("boxes");
        const QStringList jc3 { "30,500.00", "600.00", "0.00", "0.00", "500.00", "0.00", "30,600.00" };
        QTest::newRow("date-wise, downwards") << "mnuDtWisePurchaseRegister"
                                              << "" << 2 << 3 << jc3;
        QTest::newRow("date-wise, upwards") << "mnuDtWisePurchaseRegister"
                                            << "" << 3 << 2 << jc3;
        QTest::newRow("party-wise, upwards") << "mnuPartyWisePurchaseRegister"
                                             << "Jain Coal Co" << 4 << 2
                                             << QStringList { "6.00", "30,500.00", "30,500.00", "600.00", "0.00",
                                                    "0.00", "500.00", "0.00", "30,600.00" };
    }
    void rangeTotalsByTheClerk()
    {
        QFETCH(QString, command);
        QFETCH(QString, party);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QStringList, boxes);
        purchasebills::saveThreeLineBill();
        auto main = clerkMain();
        QVERIFY(main);
        ReportView* v = registerByMenu(*main, command, party);
        QVERIFY(v);
        QCOMPARE(clerksteps::focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = v->fGrid;
        testsupport::clickCell(g, first, 3);
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, last, 3, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        testsupport::settle();
        QVERIFY(v->frameTotals->isVisible());
        QStringList shown;
        for (QLineEdit* box : v->totalBoxes)
            shown << box->text();
        QCOMPARE(shown, boxes);
        ui::TestScript script;
        script.answer(vbNo);
        clerksteps::key(Qt::Key_Escape);
        QCOMPARE(script.shownTexts(), QStringList());
        QVERIFY(v->frameTotals->isHidden());
        for (QLineEdit* box : v->totalBoxes)
            QCOMPARE(box->text(), QString());
        clerksteps::key(Qt::Key_Escape);
        QCOMPARE(script.shownTexts(), QStringList { "Do you want to Close this form?" });
        testsupport::unloadForms();
    }

    // The hints under the pointer, alike in the three windows; over the grid the registers show
    // the find hint for 15 moves and then the totals hint, the reminder, which has no totals, the
    // find hint at every move.
    void hintsOfTheRegisters_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("party");
        QTest::addColumn<bool>("totalsHint");
        QTest::newRow("date-wise") << "mnuDtWisePurchaseRegister"
                                   << "" << true;
        QTest::newRow("party-wise") << "mnuPartyWisePurchaseRegister"
                                    << "Jain Coal Co" << true;
        QTest::newRow("reminder") << ""
                                  << "" << false;
    }
    void hintsOfTheRegisters()
    {
        QFETCH(QString, command);
        QFETCH(QString, party);
        QFETCH(bool, totalsHint);
        purchasebills::saveThreeLineBill();
        std::unique_ptr<mdiMain> main;
        QMdiArea area;
        ReportView* v = nullptr;
        if (command.isEmpty()) {
            v = hostedReminder(area);
        } else {
            main = clerkMain();
            QVERIFY(main);
            v = registerByMenu(*main, command, party);
        }
        QVERIFY(v);
        const QList<std::pair<QWidget*, QString>> hints {
            { v->cmdFind, "Opens Find Box. Use can also use Cntrl + F keys to open Find Box" },
            { v->cmdClearBookmarks, "Resets blue back color of cells to dafault back color." },
            { v->cmdReturn, "Closes this window. Esc key can also be used for this purpose." },
        };
        for (const auto& [w, hint] : hints) {
            mouse(w, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton);
            QCOMPARE(v->sBar->text(), hint);
        }
        const QString find = QStringLiteral("Press N to Find Next When Find Box is not in focus.");
        const QString totals = QStringLiteral(
            "To calculate Totals click on the top of start row, hold down Cntr key and click on the bottom of end row");
        QStringList seen, expected;
        for (int i = 0; i < 20; ++i) {
            mouse(v->fGrid->viewport(), QEvent::MouseMove, QPoint(20 + i % 5, 20), Qt::NoButton);
            seen << v->sBar->text();
            expected << (totalsHint && i >= 15 ? totals : find);
        }
        QCOMPARE(seen, expected);
        testsupport::unloadForms();
    }

    // A heading pressed and dropped on the next column's moves its column there, the others
    // shifting; a drop after a press on a bill's row moves nothing.
    void columnMovedByDrag_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("third");
        QTest::newRow("date-wise") << "mnuDtWisePurchaseRegister"
                                   << ""
                                   << "Bill No"
                                   << "Supplier Name";
        QTest::newRow("party-wise") << "mnuPartyWisePurchaseRegister"
                                    << "Jain Coal Co"
                                    << "Bill No"
                                    << "Sr No";
        QTest::newRow("reminder") << ""
                                  << ""
                                  << "Supplier Name"
                                  << "Phone";
    }
    void columnMovedByDrag()
    {
        QFETCH(QString, command);
        QFETCH(QString, party);
        QFETCH(QString, second);
        QFETCH(QString, third);
        purchasebills::saveThreeLineBill();
        std::unique_ptr<mdiMain> main;
        QMdiArea area;
        ReportView* v = nullptr;
        if (command.isEmpty()) {
            v = hostedReminder(area);
        } else {
            main = clerkMain();
            QVERIFY(main);
            v = registerByMenu(*main, command, party);
        }
        QVERIFY(v);
        FlexGrid* g = v->fGrid;
        QCOMPARE(g->textMatrix(0, 2).trimmed(), second);
        QCOMPARE(g->textMatrix(0, 3).trimmed(), third);
        QWidget* cells = g->viewport();
        const auto dropOnThird = [&] {
            mouse(cells, QEvent::MouseMove, g->cellRect(0, 3).center(), Qt::NoButton);
            emit g->dragDrop(nullptr, 0, 0);
            testsupport::settle();
        };
        mouse(cells, QEvent::MouseButtonPress, g->cellRect(1, 2).center(), Qt::LeftButton);
        mouse(cells, QEvent::MouseButtonRelease, g->cellRect(1, 2).center(), Qt::LeftButton);
        dropOnThird();
        QCOMPARE(g->textMatrix(0, 2).trimmed(), second);
        mouse(cells, QEvent::MouseButtonPress, g->cellRect(0, 2).center(), Qt::LeftButton);
        mouse(cells, QEvent::MouseButtonRelease, g->cellRect(0, 2).center(), Qt::LeftButton);
        dropOnThird();
        QCOMPARE(g->textMatrix(0, 2).trimmed(), third);
        QCOMPARE(g->textMatrix(0, 3).trimmed(), second);
        testsupport::unloadForms();
    }

    // The registers' chooser by keys (the reminder has none): "&Columns..." puts the focus on the list, Space turns the
    // tick of the column under it, Enter goes on to the caption box, Enter to OK, and Space or Enter on OK keeps the
    // setting and the caption. The filter's OK, reached by Tab, is pressed by the same key and loads the register.
    void chooserByKeys_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("press");
        for (const auto& [name, press] : { std::pair { "Space", Qt::Key_Space }, std::pair { "Enter", Qt::Key_Return } }) {
            QTest::addRow("date-wise, %s", name) << "mnuDtWisePurchaseRegister"
                                                 << ""
                                                 << "frmViewPurchRegisterSummarized" << int(press);
            QTest::addRow("party-wise, %s", name) << "mnuPartyWisePurchaseRegister"
                                                  << "Jain Coal Co"
                                                  << "frmViewPartyWisePurchReg" << int(press);
        }
    }
    void chooserByKeys()
    {
        QFETCH(QString, command);
        QFETCH(QString, party);
        QFETCH(QString, form);
        QFETCH(int, press);
        purchasebills::saveThreeLineBill();
        std::unique_ptr<mdiMain> main;
        QMdiArea area;
        ReportView* v = nullptr;
        if (command.isEmpty()) {
            v = hostedReminder(area);
        } else {
            main = clerkMain();
            QVERIFY(main);
            v = registerByMenu(*main, command, party, Qt::Key(press));
        }
        QVERIFY(v);
        // Loaded: the filter put away, the bill's rows under the separator and total rows.
        QVERIFY(!v->frameFilter->isVisible());
        QVERIFY(v->fGrid->rows() > v->fGrid->fixedRows() + 2);
        QTest::mouseClick(v->cmdColumns, Qt::LeftButton, {}, v->cmdColumns->rect().center());
        testsupport::settle();
        QCOMPARE(QApplication::focusWidget(), v->lstCols);
        clerksteps::key(Qt::Key_Down);
        const int row = v->lstCols->currentRow();
        QVERIFY(row >= 0);
        const bool ticked = v->lstCols->item(row)->checkState() == Qt::Checked;
        clerksteps::key(Qt::Key_Space);
        QCOMPARE(v->lstCols->item(row)->checkState(), ticked ? Qt::Unchecked : Qt::Checked);
        ui::TestScript script;
        clerksteps::key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), v->txtReportCaption);
        v->txtReportCaption->selectAll();
        clerksteps::type(QStringLiteral("Coal Bills"));
        clerksteps::key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), v->cmdColOK);
        QVERIFY(GetOption(QStringLiteral("RptCap_") + form, true).isEmpty());
        clerksteps::key(Qt::Key(press));
        QCOMPARE(script.shownTexts(), QStringList());
        QVERIFY(v->frameCols->isHidden());
        QCOMPARE(GetOption(QStringLiteral("RptCap_") + form, true), QStringLiteral("Coal Bills"));
        const QString entry = GetOption(QStringLiteral("ColSet_") + form, true).split(QLatin1Char(',')).value(row);
        QVERIFY2(ticked == (entry == QStringLiteral("%1-0").arg(row)), qPrintable(entry));
        testsupport::unloadForms();
    }

    // Print and Preview pressed, answer 1: three columns left visible, 1000,
    // 2000 and 2500 twips (5500 in all), share 11000 twips in portrait: widths 1920, 3920, 4920
    // (each share less 80), captions at 20, 2020, 6020, the rules 11000 long and the closing
    // lines at 11000. Landscape Printing clicked shares 16000: floor(1000/5500*16000) = 2909,
    // 5818, 7272, so widths 2829, 5738, 7192 at 20, 2929, 8747 and the rules 15999. A right
    // aligned column prints right-justified. Preview shows the report; Print shows none.
    void commonReportByTheButtons_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QList<int>>("shown"); // the visible columns
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<bool>("rightAligned"); // the third
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<int>("records");
        const QList<int> first { 0, 2, 3 };
        const QStringList dateWise { " Bill Date ", " Bill No ", " Supplier Name " };
        const QStringList partyWise { " Bill Date ", " Bill No ", " Sr No " };
        // Bills JC-1 and JC-3, the separator and the totals; JC-3 takes three lines party-wise.
        QTest::newRow("date-wise, Print")
            << "mnuDtWisePurchaseRegister"
            << ""
            << "frmViewPurchRegisterSummarized" << first << dateWise << false << false << false << 4;
        QTest::newRow("date-wise, Preview, landscape")
            << "mnuDtWisePurchaseRegister"
            << ""
            << "frmViewPurchRegisterSummarized" << first << dateWise << false << true << true << 4;
        QTest::newRow("party-wise, Print, landscape")
            << "mnuPartyWisePurchaseRegister"
            << "Jain Coal Co"
            << "frmViewPartyWisePurchReg" << first << partyWise << true << true << false << 6;
        QTest::newRow("party-wise, Preview")
            << "mnuPartyWisePurchaseRegister"
            << "Jain Coal Co"
            << "frmViewPartyWisePurchReg" << first << partyWise << true << false << true << 6;
        const QList<int> reminder { 0, 2, 5 };
        const QStringList reminderCaptions { " Voucher  No ", " Supplier Name ", " Bill Amount " };
        QTest::newRow("reminder, Preview")
            << ""
            << ""
            << "frmViewNextOrderDateReminder" << reminder << reminderCaptions << true << false << true << 1;
        QTest::newRow("reminder, Preview, landscape")
            << ""
            << ""
            << "frmViewNextOrderDateReminder" << reminder << reminderCaptions << true << true << true << 1;
    }
    void commonReportByTheButtons()
    {
        QFETCH(QString, command);
        QFETCH(QString, party);
        QFETCH(QString, form);
        QFETCH(QList<int>, shown);
        QFETCH(QStringList, captions);
        QFETCH(bool, rightAligned);
        QFETCH(bool, landscape);
        QFETCH(bool, preview);
        QFETCH(int, records);
        purchasebills::saveThreeLineBill();
        const int columns = form == QLatin1String("frmViewPartyWisePurchReg")
            ? 24
            : (form == QLatin1String("frmViewNextOrderDateReminder") ? 7 : 18);
        const QList<int> widths { 1000, 2000, 2500 };
        std::unique_ptr<mdiMain> main;
        QMdiArea area;
        ReportView* v = nullptr;
        if (command.isEmpty()) {
            v = hostedReminder(area);
        } else {
            main = clerkMain();
            QVERIFY(main);
            v = registerByMenu(*main, command, party);
        }
        QVERIFY(v);
        if (landscape) {
            QTest::mouseClick(v->chkOrientation, Qt::LeftButton, {}, QPoint(6, v->chkOrientation->height() / 2));
            testsupport::settle();
            QCOMPARE(GetOption(form + QStringLiteral("_chkOrientation"), true), QStringLiteral("1"));
        }
        // The columns' widths set by hand, as the clerk drags them.
        for (int c = 0; c < columns; ++c)
            v->fGrid->setColWidth(c, shown.contains(c) ? widths.at(shown.indexOf(c)) : 0);
        ui::TestScript script;
        script.answerInput(QStringLiteral("1"));
        QPushButton* button = preview ? v->cmdPreview : v->cmdPrint;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        testsupport::settle();
        QCOMPARE(script.inputs().size(), 1);
        rptCommon& rpt = rptCommon::shared();
        QCOMPARE(bool(rpt.previewWindow() && rpt.previewWindow()->isVisible()), preview);
        // Print sends the pages off and lets the report go.
        if (!preview) {
            rptCommon::releaseShared();
            testsupport::unloadForms();
            return;
        }
        const QList<int> lefts = landscape ? QList<int> { 20, 2929, 8747 } : QList<int> { 20, 2020, 6020 };
        const QList<int> placed = landscape ? QList<int> { 2829, 5738, 7192 } : QList<int> { 1920, 3920, 4920 };
        const int r = landscape ? 15999 : 11000;
        for (int n = 0; n < 3; ++n) {
            const auto* caption = rpt.label(QStringLiteral("lblPH_%1").arg(n));
            QCOMPARE(caption->caption(), captions.at(n));
            QCOMPARE(caption->left(), lefts.at(n));
            QCOMPARE(caption->width(), placed.at(n));
            const auto* field = rpt.textBox(QStringLiteral("txtDet_%1").arg(n));
            QCOMPARE(field->dataField(), QStringLiteral("Field%1").arg(n));
            QCOMPARE(field->left(), lefts.at(n));
            QCOMPARE(
                field->alignment(), int(n == 2 && rightAligned ? ReportControl::AlignRight : ReportControl::AlignLeft));
        }
        QVERIFY(!rpt.label(QStringLiteral("lblPH_3"))->isVisible());
        QVERIFY(!rpt.textBox(QStringLiteral("txtDet_3"))->isVisible());
        QCOMPARE(rpt.line(QStringLiteral("HLine0"))->width(), r);
        QCOMPARE(rpt.line(QStringLiteral("VLine_PH4"))->left(), r);
        QCOMPARE(rpt.dataSource()->recordCount(), records);
        rptCommon::releaseShared();
        testsupport::unloadForms();
    }

    // The reminder's text page, Preview and answer 3, in portrait on paper 80 wide with margins
    // left 2 and right 1: the rules span 77 characters; name, address with its district, two
    // blanks, the title, a rule, the captions and a rule head the page, and the due bill follows.
    void reminderTextPage()
    {
        purchasebills::saveThreeLineBill();
        const auto kept = std::make_tuple(intPrnPaperWidth, intPrnPaperLength, intPrnLeftMargin, intPrnRightMargin,
            intPrnTopMargin, intPrnBottomMargin);
        intPrnPaperWidth = 80;
        intPrnPaperLength = 70;
        intPrnLeftMargin = 2;
        intPrnRightMargin = 1;
        intPrnTopMargin = 0;
        intPrnBottomMargin = 0;
        QMdiArea area;
        ReportView* v = hostedReminder(area);
        QVERIFY(v);
        QFile::remove(clsZarelsReporting::DefaultReportPath());
        ui::TestScript script;
        script.answerInput(QStringLiteral("3"));
        QTest::mouseClick(v->cmdPreview, Qt::LeftButton, {}, v->cmdPreview->rect().center());
        testsupport::settle();
        std::tie(intPrnPaperWidth, intPrnPaperLength, intPrnLeftMargin, intPrnRightMargin, intPrnTopMargin,
            intPrnBottomMargin)
            = kept;
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QVERIFY(lines.size() > 9);
        QCOMPARE(lines.at(1).trimmed(), QByteArray("Kiln Road, Distt. Sonipat"));
        const QByteArray rule = QByteArray("  ") + QByteArray(77, '-') + "\r";
        QCOMPARE(lines.at(5), rule);
        QVERIFY2(lines.at(6).contains("| Bill Date|"), lines.at(6).constData());
        QCOMPARE(lines.at(7), rule);
        QVERIFY2(lines.at(8).contains("Jain Coal Co"), lines.at(8).constData());
        testsupport::unloadForms();
    }

    // Ctrl+F from a cell of the grid opens the find box with no column picked, whatever column
    // the grid stands in: Find First then asks for one and puts the focus back on the list.
    void findBoxOpensWithNoColumnPicked_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("party");
        QTest::newRow("date-wise") << "mnuDtWisePurchaseRegister"
                                   << "";
        QTest::newRow("reminder") << ""
                                  << "";
    }
    void findBoxOpensWithNoColumnPicked()
    {
        QFETCH(QString, command);
        QFETCH(QString, party);
        purchasebills::saveThreeLineBill();
        std::unique_ptr<mdiMain> main;
        QMdiArea area;
        ReportView* v = nullptr;
        if (command.isEmpty()) {
            v = hostedReminder(area);
        } else {
            main = clerkMain();
            QVERIFY(main);
            v = registerByMenu(*main, command, party);
        }
        QVERIFY(v);
        testsupport::clickCell(v->fGrid, 1, 2);
        QCOMPARE(QApplication::focusWidget(), v->fGrid);
        clerksteps::key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), v->lstFind);
        QCOMPARE(v->lstFind->currentIndex(), -1);
        ui::TestScript script;
        QTest::mouseClick(v->cmdFindFirst, Qt::LeftButton, {}, v->cmdFindFirst->rect().center());
        testsupport::settle();
        QCOMPARE(script.shownTexts(), QStringList { "Select the column from list you want to search in." });
        QCOMPARE(QApplication::focusWidget(), v->lstFind);
        testsupport::unloadForms();
    }
};

TEJORA_TEST(tst_PurchaseRegisters)
#include "tst_PurchaseRegisters.moc"

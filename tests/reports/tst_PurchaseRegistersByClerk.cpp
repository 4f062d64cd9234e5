// The item-wise and all-in-one purchase registers as a clerk with the right to view reports meets
// them on the season company: opened by their menu items in the real main window, the filter typed
// where the focus is, keys sent to the focused widget, the real messages read.
//
// The season's one purchase bill (see SeasonFixture.h): JC-1 of 08-04-2024, voucher 1, Jain Coal Co,
// one line of Coal 10 Ton at 5500 = 55000, freight included, no tax, no discount: its net is 55000.
// Deisel was never bought.

#include "ReportsFixture.h"

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/pikro/Pikro.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "purchases/PurchasesWindows.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;

namespace {

const QString kRule(50, QLatin1Char('='));

}

class tst_PurchaseRegistersByClerk : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    QWidget* active() const
    {
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }
    ReportView* open(const QString& command)
    {
        QAction* item = main->menuItem(command);
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        testsupport::settle();
        return qobject_cast<ReportView*>(active());
    }
    static void click(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        testsupport::settle();
    }
    // From the focus the view leaves: the item (when the view has an item list), then both dates,
    // each box left by Enter; then OK pressed.
    void typeFilter(ReportView* view, const QString& item, const QString& start, const QString& end)
    {
        if (!item.isNull()) {
            QCOMPARE(focusName(), QStringLiteral("strItemName"));
            type(item);
            key(Qt::Key_Return);
        }
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(start);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datEndDate"));
        type(end);
        key(Qt::Key_Return);
        click(view->cmdOK);
    }
    static void toRow(ReportView* view, int row)
    {
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        for (int i = 0; i < g->rows() && g->row() != row; ++i)
            key(g->row() < row ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(g->row(), row);
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        fx.start();
        WindowRow::registerForms(purchasesWindows());
        testsupport::SeasonFixture::build();
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } });
        main = std::make_unique<mdiMain>();
        QVERIFY(clerksteps::showMain(*main, QSize(1366, 768)));
        script = std::make_unique<ui::TestScript>();
    }
    void cleanup()
    {
        testsupport::unloadForms(true);
        script->clearRecords();
    }
    void cleanupTestCase()
    {
        script.reset();
        testsupport::unloadForms();
        main.reset();
        fx.finish();
    }

    // From its menu item: the filter up over an empty grid, Auto Refresh ticked but hidden, the item
    // list every stock head once in order; Coal over the year: JC-1's line, the rule and the Total
    // row summing exactly the nine amount columns in two decimals; Enter on the rule and the Total
    // row leads nowhere, on the line to its purchase bill; Esc asks.
    void itemWiseByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuItemWisePurchaseRegister"));
        QVERIFY(view);
        QCOMPARE(view->objectName(), QStringLiteral("frmViewItemWisePurchRegr"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Item Wise Purchase Register"));
        QVERIFY(view->frameFilter->isVisible());
        QVERIFY(view->chkAutoRefresh->isChecked());
        QVERIFY(!view->chkAutoRefresh->isVisible());
        QCOMPARE(view->fGrid->rows(), 1);
        auto* items = view->findChild<Pikro*>(QStringLiteral("strItemName"));
        QVERIFY(items);
        QStringList names;
        for (int r = 0; r < items->rows(); ++r)
            names << items->textMatrix(r, 0);
        QVERIFY(names.contains(QStringLiteral("Coal")) && names.contains(QStringLiteral("Deisel")));
        QStringList sorted = names;
        sorted.removeDuplicates();
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(names, sorted);

        typeFilter(view, QStringLiteral("Coal"), QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(
            view->windowTitle(), QStringLiteral("Item Wise Purchase Register of Coal From 01-04-2024 To 31-03-2025"));
        QVERIFY(!view->frameFilter->isVisible());
        QVERIFY(view->chkAutoRefresh->isVisible());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 1 + 2);
        QStringList heads = gridRow(g, 0);
        for (QString& h : heads)
            h = h.trimmed();
        QCOMPARE(heads,
            (QStringList { "Bill Date", "Voucher No", "Bill No", "Supplier Name", "Quantity", "Unit", "Rate",
                "Gross Amount", "Freight Amount", "Challan", "Other Expenses", "Discount Amount", "Sub Total",
                "Tax Rate", "Tax Amt", "Net Amount" }));
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("1"));
        QCOMPARE(g->textMatrix(1, 2), QStringLiteral("JC-1"));
        QCOMPARE(g->textMatrix(1, 3), QStringLiteral("Jain Coal Co"));
        QCOMPARE(g->textMatrix(1, 5), QStringLiteral("Ton"));
        QCOMPARE(gridRow(g, 2), QStringList(16, kRule));
        // Quantity 10, gross 55000, freight, challan, other, discount 0, sub total 55000, tax 0,
        // net 55000; unit, rate and tax rate stay empty.
        QCOMPARE(gridRow(g, 3),
            (QStringList { "Total", "", "", "", "10.00", "", "", "55000.00", "0.00", "0.00", "0.00", "0.00", "55000.00",
                "", "0.00", "55000.00" }));

        for (int r : { 2, 3 }) {
            toRow(view, r);
            key(Qt::Key_Return);
            QCOMPARE(active(), view);
        }
        toRow(view, 1);
        key(Qt::Key_Return);
        QWidget* bill = active();
        QVERIFY(bill);
        QCOMPARE(bill->objectName(), QStringLiteral("frmPurchaseVoucher"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        ui::FormRegistry::unload(bill);
        testsupport::settle();
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->parentWidget()));
        testsupport::settle();

        script->answer(vbNo);
        g->setFocus();
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to Close this form?" });
        QCOMPARE(active(), view);
    }

    // An item never bought: the header, the rule and a Total row of 0.00 in every summed column.
    void itemWiseOverAnItemNeverBought()
    {
        ReportView* view = open(QStringLiteral("mnuItemWisePurchaseRegister"));
        QVERIFY(view);
        typeFilter(view, QStringLiteral("Deisel"), QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 2);
        QCOMPARE(gridRow(g, 1), QStringList(16, kRule));
        QCOMPARE(gridRow(g, 2),
            (QStringList { "Total", "", "", "", "0.00", "", "", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "",
                "0.00", "0.00" }));
    }

    // A refused filter names its fault under "Error!", loads nothing and leaves the filter up with
    // the focus on its first box: the item list, or the start date where there is none.
    void refusedFilters_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("item"); // null: the view has no item list
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message"); // its start
        const QString itemWise = QStringLiteral("mnuItemWisePurchaseRegister");
        const QString allInOne = QStringLiteral("mnuPurchaseRegAllInOne");
        QTest::newRow("item-wise, no item") << itemWise << ""
                                            << "01-04-2024"
                                            << "31-03-2025"
                                            << "Enter Item Name";
        QTest::newRow("item-wise, end before start") << itemWise << "Coal"
                                                     << "15-06-2024"
                                                     << "01-06-2024"
                                                     << "End Date cannot be less than Start Date.";
        QTest::newRow("item-wise, start outside the year") << itemWise << "Coal"
                                                           << "31-03-2024"
                                                           << "15-06-2024"
                                                           << "Start Date.\nDate must be between ";
        QTest::newRow("all-in-one, end before start") << allInOne << QString() << "15-06-2024"
                                                      << "01-06-2024"
                                                      << "End Date cannot be less than Start Date.";
        QTest::newRow("all-in-one, end outside the year") << allInOne << QString() << "01-06-2024"
                                                          << "01-04-2025"
                                                          << "End Date.\nDate must be between ";
    }
    void refusedFilters()
    {
        QFETCH(QString, command);
        QFETCH(QString, item);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        ReportView* view = open(command);
        QVERIFY(view);
        const QString title = view->windowTitle();
        typeFilter(view, item, start, end);
        QCOMPARE(script->shown().size(), 1);
        QVERIFY2(script->shown().last().text.startsWith(message), qPrintable(script->shown().last().text));
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(view->windowTitle(), title);
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(view->fGrid->rows(), 1);
        QCOMPARE(focusName(), item.isNull() ? QStringLiteral("datStartDate") : QStringLiteral("strItemName"));
    }

    // From its menu item: the filter up, the period typed; JC-1 once with its header and line,
    // the rule and the Total row; Enter on the line opens the bill.
    void allInOneByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuPurchaseRegAllInOne"));
        QVERIFY(view);
        QCOMPARE(view->objectName(), QStringLiteral("frmViewPurchRegAllInOne"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Purchase Register All in One"));
        QVERIFY(view->frameFilter->isVisible());
        QVERIFY(!view->chkAutoRefresh->isVisible());
        typeFilter(view, QString(), QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(), QStringLiteral("Purchase Register All in One From 01-04-2024 To 31-03-2025"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 1 + 2);
        QCOMPARE(g->textMatrix(1, 2), QStringLiteral("JC-1"));
        QCOMPARE(g->textMatrix(1, 19), QStringLiteral("Coal"));
        QCOMPARE(gridRow(g, 2), QStringList(24, kRule));
        QCOMPARE(g->textMatrix(3, 0), QStringLiteral("Total"));
        QCOMPARE(g->textMatrix(3, 5), QStringLiteral("55000.00"));
        QCOMPARE(g->textMatrix(3, 16), QStringLiteral("55000.00"));
        QCOMPARE(g->textMatrix(3, 20), QStringLiteral("10.00"));
        QCOMPARE(g->textMatrix(3, 22), QString()); // a rate is never summed
        for (int r : { 2, 3 }) {
            toRow(view, r);
            key(Qt::Key_Return);
            QCOMPARE(active(), view);
        }
        toRow(view, 1);
        key(Qt::Key_Return);
        QWidget* bill = active();
        QVERIFY(bill);
        QCOMPARE(bill->objectName(), QStringLiteral("frmPurchaseVoucher"));
    }
};

TEJORA_TEST(tst_PurchaseRegistersByClerk)
#include "tst_PurchaseRegistersByClerk.moc"

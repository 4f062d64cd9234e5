// The item-wise and all-in-one purchase registers as a clerk with the right to view reports meets
// them on the season company: opened by their menu items in the real main window, the filter typed
// where the focus is, keys sent to the focused widget, the real messages read.
//
// Purchase bills, all of Jain Coal Co, no tax (SeasonFixture.h and PurchaseBills.h):
//   Vno  Bill  Date        Line  Qty  Rate  Gross   Bill's freight, discount, amount
//   1    JC-1  08-04-2024  1     10   5500  55000   0, 0, 55000
//   2    JC-3  02-08-2024  1      2   5000  10000   600, 500, 30600
//                          2      3   5000  15000
//                          3      1   5500   5500
// Coal over the year: quantity 16, gross 85500, freight 600, discount 500, amount 85600, however
// a bill's amounts are shared out over its lines. Deisel was never bought.

#include "PurchaseBills.h"
#include "ReportClerkSteps.h"
#include "ReportsFixture.h"

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "purchases/PurchasesWindows.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/GridTexts.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;
using reportsteps::click;

namespace {

const QString kRule(50, QLatin1Char('='));

}

class tst_PurchaseAllInOneByClerk : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    QWidget* active() const
    {
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }
    ReportView* open(const QString& command) { return reportsteps::openByMenu(*main, command); }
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
    // Coal over the year typed, then Enter on the condition grid opens its first cell.
    void toConditions()
    {
        type(QStringLiteral("Coal"));
        key(Qt::Key_Return);
        type(QStringLiteral("01-04-2024"));
        key(Qt::Key_Return);
        type(QStringLiteral("31-03-2025"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("fgCondition"));
        key(Qt::Key_Return);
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
        purchasebills::saveThreeLineBill();
        QVERIFY(reportsteps::showToReportClerk(main, script));
    }
    void cleanup()
    {
        testsupport::unloadForms(true);
        script->clearRecords();
        // Closing a view keeps its widths; each case starts without a setting.
        for (const char* form : { "frmViewItemWisePurchRegr", "frmViewPurchRegAllInOne" })
            SaveOption(QStringLiteral("ColSet_") + QLatin1String(form), QString());
    }
    void cleanupTestCase()
    {
        reportsteps::finishReportClerk(fx, main, script);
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
        QCOMPARE(view->datStartDate->text() + QLatin1Char('|') + view->datEndDate->text(),
            QStringLiteral("01-04-2024|31-03-2025"));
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
        QCOMPARE(g->rows(), 1 + 4 + 2);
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
        QCOMPARE(g->textMatrix(4, 1), QStringLiteral("2"));
        QCOMPARE(g->textMatrix(4, 2), QStringLiteral("JC-3"));
        // JC-3's discount of 500 over its lines: each the rounded share of the gross up to it
        // less that before it: 500 * 10000 / 30500 = 163.93; 500 * 25000 / 30500 = 409.84,
        // less 163.93 = 245.91; 500 - 409.84 = 90.16.
        QCOMPARE((QStringList { g->textMatrix(2, 11), g->textMatrix(3, 11), g->textMatrix(4, 11) }),
            (QStringList { "163.93", "245.91", "90.16" }));
        QCOMPARE(gridRow(g, 5), QStringList(16, kRule));
        // The bills' freight and discount come whole to the total, not a paisa lost in sharing
        // them out; unit, rate and tax rate stay empty.
        const QStringList total = gridRow(g, 6);
        QCOMPARE(total.mid(0, 12),
            (QStringList { "Total", "", "", "", "16.00", "", "", "85500.00", "600.00", "0.00", "0.00", "500.00" }));
        QCOMPARE(total.mid(13), (QStringList { "", "0.00", "85600.00" }));

        for (int r : { 5, 6 }) {
            toRow(view, r);
            key(Qt::Key_Return);
            QCOMPARE(active(), view);
        }
        toRow(view, 4);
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
        QCOMPARE(view->datStartDate->text() + QLatin1Char('|') + view->datEndDate->text(),
            QStringLiteral("01-04-2024|31-03-2025"));
        typeFilter(view, QString(), QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(), QStringLiteral("Purchase Register All in One From 01-04-2024 To 31-03-2025"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 4 + 2);
        QCOMPARE(g->textMatrix(1, 2), QStringLiteral("JC-1"));
        QCOMPARE(g->textMatrix(1, 19), QStringLiteral("Coal"));
        QCOMPARE(gridRow(g, 5), QStringList(24, kRule));
        QCOMPARE(g->textMatrix(6, 0), QStringLiteral("Total"));
        QCOMPARE(g->textMatrix(6, 5), QStringLiteral("85500.00"));
        QCOMPARE(g->textMatrix(6, 10), QStringLiteral("500.00"));
        QCOMPARE(g->textMatrix(6, 16), QStringLiteral("85600.00"));
        QCOMPARE(g->textMatrix(6, 20), QStringLiteral("16.00"));
        QCOMPARE(g->textMatrix(6, 22), QString()); // a rate is never summed
        for (int r : { 5, 6 }) {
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

    // Conditions typed into the filter's grid under Coal over the year: the criterion's first
    // letters and Enter, the comparison by Down arrows, the value typed, the connector ("And"
    // offered, Down for "Or"). And binds before Or; numbers compare as numbers, dates as dates,
    // texts in any case.
    void conditionsByKeys_data()
    {
        QTest::addColumn<QStringList>("conditions"); // criterion|Downs to the comparison|value|Downs to the connector
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("gross"); // of the lines listed
        QTest::newRow("a supplier holding coal, in any case")
            << QStringList { "Supplier|1|coal|0" } << "Supplier Name  Like  coal"
            << QStringList { "55000", "10000", "15000", "5500" };
        // As texts "10" sorts before "2".
        QTest::newRow("quantity above 2 as a number")
            << QStringList { "Quantity|3|2|0" } << "Quantity  >  2" << QStringList { "55000", "15000" };
        // 5500, or (2 Ton and JC-1): JC-1 and JC-3's third line; left to right it would be JC-1 alone.
        QTest::newRow("or, then and") << QStringList { "Rate|2|5500|1", "Quantity|2|2|0", "Bill No|2|JC-1|0" }
                                      << "Rate  =  5500, Or Quantity  =  2, And Bill No  =  JC-1"
                                      << QStringList { "55000", "5500" };
        QTest::newRow("a date") << QStringList { "Bill D|2|02/08/2024|0" } << "Bill Date  =  02/08/2024"
                                << QStringList { "10000", "15000", "5500" };
    }
    void conditionsByKeys()
    {
        QFETCH(QStringList, conditions);
        QFETCH(QString, where);
        QFETCH(QStringList, gross);
        ReportView* view = open(QStringLiteral("mnuItemWisePurchaseRegister"));
        QVERIFY(view);
        toConditions();
        for (const QString& c : conditions) {
            const QStringList typed = c.split(QLatin1Char('|'));
            QCOMPARE(focusName(), QStringLiteral("strCriteria"));
            type(typed.at(0));
            key(Qt::Key_Return);
            QCOMPARE(focusName(), QStringLiteral("strComparison"));
            for (int i = 0; i < typed.at(1).toInt(); ++i)
                key(Qt::Key_Down);
            key(Qt::Key_Return);
            QCOMPARE(focusName(), QStringLiteral("strValue"));
            type(typed.at(2));
            key(Qt::Key_Return);
            QCOMPARE(focusName(), QStringLiteral("strLogical"));
            for (int i = 0; i < typed.at(3).toInt(); ++i)
                key(Qt::Key_Down);
            key(Qt::Key_Return);
        }
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(),
            QStringLiteral("Item Wise Purchase Register of Coal From 01-04-2024 To 31-03-2025 Where ") + where);
        FlexGrid* g = view->fGrid;
        QStringList listed;
        for (int r = 1; r < g->rows() - 2; ++r)
            listed << QString::number(g->textMatrix(r, 7).toDouble());
        QCOMPARE(listed, gross);

        // Remove Filter empties the grid to one row; the register stands until the next OK.
        const int rows = g->rows();
        click(view->cmdFilter);
        click(view->findChild<QPushButton*>(QStringLiteral("cmdRemoveFilter")));
        auto* grid = view->findChild<FlexGrid*>(QStringLiteral("fgCondition"));
        QCOMPARE(grid->rows(), 2);
        QCOMPARE(gridRow(grid, 1), QStringList(5, QString()));
        QCOMPARE(g->rows(), rows);
        click(view->cmdOK);
        QCOMPARE(g->rows(), 1 + 4 + 2);
    }

    // A value that is no date or no number is refused in words under "Error!": the cell stays
    // empty and the editor keeps the focus.
    void refusedValues_data()
    {
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("a month 13") << "Bill D"
                                    << "31/13/2024"
                                    << "Invalid Date.";
        QTest::newRow("a number with a letter") << "Quantity"
                                                << "12a"
                                                << "Invalid Number.";
    }
    void refusedValues()
    {
        QFETCH(QString, criterion);
        QFETCH(QString, value);
        QFETCH(QString, message);
        ReportView* view = open(QStringLiteral("mnuItemWisePurchaseRegister"));
        QVERIFY(view);
        toConditions();
        type(criterion);
        key(Qt::Key_Return);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strValue"));
        type(value);
        key(Qt::Key_Return);
        QCOMPARE(script->shownTexts(), QStringList { message });
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(view->findChild<FlexGrid*>(QStringLiteral("fgCondition"))->textMatrix(1, 3), QString());
        QCOMPARE(focusName(), QStringLiteral("strValue"));
    }

    // The run between a click and a click with Ctrl held, upwards too, from the loaded grid: the
    // item-wise register sums JC-3's three lines; the all-in-one register from JC-3's second line
    // to its third leaves the bill's amounts out. Ctrl with Shift held sums nothing. Esc closes
    // the totals and empties them, the next Esc asks.
    void rangeTotalsByMouse_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("withShift");
        QTest::addColumn<QStringList>("boxes");
        // Quantity, gross, freight, challan, other expenses, discount, sub total, tax, net.
        QTest::newRow("item-wise, JC-3 upwards") << "mnuItemWisePurchaseRegister" << 4 << 2 << false
                                                 << QStringList { "6.00", "30,500.00", "600.00", "0.00", "0.00",
                                                        "500.00", "30,600.00", "0.00", "30,600.00" };
        QTest::newRow("item-wise, Ctrl with Shift") << "mnuItemWisePurchaseRegister" << 2 << 4 << true << QStringList();
        // Total gross, freight, other charges, discount, tax, bill amount; quantity 3 + 1, gross
        // 15000 + 5500.
        QTest::newRow("all-in-one, JC-3's later lines")
            << "mnuPurchaseRegAllInOne" << 3 << 4 << false
            << QStringList { "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "4.00", "20,500.00" };
    }
    void rangeTotalsByMouse()
    {
        QFETCH(QString, command);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, withShift);
        QFETCH(QStringList, boxes);
        ReportView* view = open(command);
        QVERIFY(view);
        typeFilter(view, command == QLatin1String("mnuItemWisePurchaseRegister") ? QStringLiteral("Coal") : QString(),
            QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        const Qt::KeyboardModifiers held = withShift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
        testsupport::clickCell(g, first, 3);
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, held);
        testsupport::clickCell(g, last, 3, held);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, held);
        testsupport::settle();
        QCOMPARE(view->frameTotals->isVisible(), !boxes.isEmpty());
        if (boxes.isEmpty())
            return;
        QStringList shown;
        for (QLineEdit* box : view->totalBoxes)
            shown << box->text();
        QCOMPARE(shown, boxes);

        script->answer(vbNo);
        key(Qt::Key_Escape);
        QVERIFY(script->shown().isEmpty());
        QVERIFY(!view->frameTotals->isVisible());
        for (QLineEdit* box : view->totalBoxes)
            QCOMPARE(box->text(), QString());
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to Close this form?" });
    }

    // Preview asks for the mode in "Print Settings" with the stored choice proposed: nothing, no
    // leading number or Cancel prints nothing and stores nothing; a negative choice is stored,
    // refused in words and asked again; a text choice writes the page, 77 characters of rule
    // across (80 less the margins 2 and 1), or 117 once Landscape Printing is clicked (120 less
    // them), which the view keeps under its own key.
    void printChoices_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QStringList>("proposed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("rule"); // 0: no page written
        QTest::newRow("0") << QStringList { "0" } << false << QStringList { "1" } << QStringList() << "1" << 0;
        QTest::newRow("no number") << QStringList { "abc" } << false << QStringList { "1" } << QStringList() << "1"
                                   << 0;
        QTest::newRow("Cancel") << QStringList { "" } << false << QStringList { "1" } << QStringList() << "1" << 0;
        QTest::newRow("-1, then Cancel") << QStringList { "-1", "" } << false << QStringList { "1", "-1" }
                                         << QStringList { "Invalid Choice" } << "-1" << 0;
        QTest::newRow("2.5, portrait") << QStringList { "2.5" } << false << QStringList { "1" } << QStringList() << "2"
                                       << 77;
        QTest::newRow("3, landscape") << QStringList { "3" } << true << QStringList { "1" } << QStringList() << "3"
                                      << 117;
    }
    void printChoices()
    {
        QFETCH(QStringList, answers);
        QFETCH(bool, landscape);
        QFETCH(QStringList, proposed);
        QFETCH(QStringList, messages);
        QFETCH(QString, stored);
        QFETCH(int, rule);
        SaveOption(QStringLiteral("PRINTER_SETTING"), QStringLiteral("1"));
        SaveOption(QStringLiteral("frmViewItemWisePurchRegr_chkOrientation"), QStringLiteral("0"));
        ReportView* view = open(QStringLiteral("mnuItemWisePurchaseRegister"));
        QVERIFY(view);
        typeFilter(view, QStringLiteral("Coal"), QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"));
        if (landscape) {
            click(view->chkOrientation);
            QCOMPARE(GetOption(QStringLiteral("frmViewItemWisePurchRegr_chkOrientation"), true), QStringLiteral("1"));
        }
        QFile::remove(clsZarelsReporting::DefaultReportPath());
        for (const QString& a : answers)
            script->answerInput(a);
        script->clearRecords();
        click(view->cmdPreview);
        QStringList asked;
        for (const auto& input : script->inputs()) {
            QCOMPARE(input.title, QStringLiteral("Print Settings"));
            QCOMPARE(input.prompt,
                QStringLiteral("1. Windows Mode\r2. Preview in Wordpad Print in DOS mode\r3. Print and Preview in DOS "
                               "mode\r\rEnter Choice:"));
            asked << input.proposed;
        }
        QCOMPARE(asked, proposed);
        QCOMPARE(script->shownTexts(), messages);
        for (const auto& box : script->shown())
            QCOMPARE(box.title, QStringLiteral("Error!"));
        QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING"), true), stored);
        QFile f(clsZarelsReporting::DefaultReportPath());
        QCOMPARE(f.exists(), rule > 0);
        if (rule == 0)
            return;
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        QVERIFY(lines.join(QLatin1Char('\n'))
                    .contains(QLatin1String("Item Wise Purchase Register of Coal From 01-04-2024 To 31-03-2025")));
        int longest = 0;
        for (const QString& l : lines)
            if (!l.trimmed().isEmpty() && l.trimmed().count(QLatin1Char('-')) == l.trimmed().size())
                longest = std::max(longest, int(l.trimmed().size()));
        QCOMPARE(longest, rule);
    }

    // The find box by keys from the loaded grid: Ctrl+F shows it, a column taken by its first
    // letters, Enter from box to box to Find First, which finds JC-3's first line; Esc hides the
    // box, N on the grid finds the next lines and then names the text not found, never wrapping;
    // a Bill Date text that is no date is refused; Ctrl+Shift+F does nothing; Return closes.
    void findByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuItemWisePurchaseRegister"));
        QVERIFY(view);
        typeFilter(view, QStringLiteral("Coal"), QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!view->frameFind->isVisible());
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(view->frameFind->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        QCOMPARE(view->lstFind->currentText(), QString()); // no column picked yet
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Down);
        QCOMPARE(view->lstFind->currentText().trimmed(), QStringLiteral("Bill No"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtFind"));
        type(QStringLiteral("jc-3"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("chkFindWholeWord"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdFindFirst"));
        // The program's own application presses a focused button on Enter; this one's takes Space.
        key(Qt::Key_Space);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(g->row(), 2);
        QCOMPARE(g->col(), 2);
        QCOMPARE(g->cellBackColor(), 0xFF0000); // the found cell marked blue

        key(Qt::Key_Escape);
        QVERIFY(!view->frameFind->isVisible());
        QVERIFY(script->shown().isEmpty());
        testsupport::clickCell(g, 2, 2);
        for (int row : { 3, 4 }) {
            type(QStringLiteral("n"));
            QCOMPARE(g->row(), row);
        }
        type(QStringLiteral("N"));
        QCOMPARE(script->shownTexts(), QStringList { "jc-3 not found" });
        QCOMPARE(g->row(), 4);

        script->clearRecords();
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        QCOMPARE(view->lstFind->currentText().trimmed(), QStringLiteral("Bill No"));
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        QCOMPARE(view->lstFind->currentText().trimmed(), QStringLiteral("Bill Date"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtFind"));
        type(QStringLiteral("JC"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdFindFirst"));
        key(Qt::Key_Space);
        QCOMPARE(script->shownTexts(), QStringList { "Invalid Date" });
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("txtFind"));

        key(Qt::Key_R, Qt::AltModifier);
        testsupport::settle();
        QCOMPARE(script->shown().size(), 1);
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmViewItemWisePurchRegr")));
    }

    // The column chooser by keys at first use: the columns stand at their shares of the grid's
    // width (the all-in-one register's Voucher No at none), no entry is ticked; OK with none
    // ticked keeps the chooser up and stores nothing; Bill Date ticked by Space, Enter twice to
    // OK, which stores at once, without a question, Bill Date alone shown; Esc with the chooser
    // up asks to close. Closing keeps the widths for the next opening.
    void chooserByKeys_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("column"); // one whose default width is checked
        QTest::addColumn<double>("share");
        QTest::newRow("item-wise") << "mnuItemWisePurchaseRegister"
                                   << "frmViewItemWisePurchRegr" << 16 << 3 << 0.171440972222222;
        QTest::newRow("all-in-one, Supplier Name") << "mnuPurchaseRegAllInOne"
                                                   << "frmViewPurchRegAllInOne" << 24 << 3 << 0.145399305555556;
        QTest::newRow("all-in-one, Voucher No") << "mnuPurchaseRegAllInOne"
                                                << "frmViewPurchRegAllInOne" << 24 << 1 << 0.0;
    }
    void chooserByKeys()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        QFETCH(int, columns);
        QFETCH(int, column);
        QFETCH(double, share);
        const QString kept = QStringLiteral("ColSet_") + form;
        ReportView* view = open(command);
        QVERIFY(view);
        typeFilter(view, command == QLatin1String("mnuItemWisePurchaseRegister") ? QStringLiteral("Coal") : QString(),
            QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"));
        FlexGrid* g = view->fGrid;
        testsupport::settle();
        QCOMPARE(g->cols(), columns);
        const double gridTwips = ui::twips::fromPixels(g->width());
        // Its share (to a pixel's twips), or as wide as a figure the share would cut.
        if (share == 0)
            QCOMPARE(g->colWidth(column), 0);
        else
            QVERIFY(testsupport::fromGivenWidth(*g, column, gridTwips * share, 15.5));

        key(Qt::Key_C, Qt::AltModifier);
        testsupport::settle();
        QVERIFY(view->frameCols->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        QCOMPARE(view->lstCols->count(), columns);
        for (int i = 0; i < columns; ++i)
            QCOMPARE(view->lstCols->item(i)->checkState(), Qt::Unchecked);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtReportCaption"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdColOK"));
        key(Qt::Key_Space);
        QVERIFY(view->frameCols->isVisible());
        QCOMPARE(GetOption(kept, true), QString());
        QVERIFY(g->colWidth(0) > 0 && g->colWidth(2) > 0);

        view->lstCols->setFocus(); // the clerk clicks into the list again
        view->lstCols->setCurrentRow(0);
        key(Qt::Key_Space);
        QCOMPARE(view->lstCols->item(0)->checkState(), Qt::Checked);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdColOK"));
        key(Qt::Key_Space);
        QVERIFY(script->shown().isEmpty());
        QVERIFY(!view->frameCols->isVisible());
        // The chooser keeps the width the format gave the column, and the grid shows it so but
        // as wide as a date it would cut.
        const int first = view->lstCols->item(0)->data(Qt::UserRole).toInt();
        const int shown = g->colWidth(0);
        QVERIFY(first > 0 && testsupport::fromGivenWidth(*g, 0, first));
        QCOMPARE(testsupport::cutFigures(*g), QStringList());
        QStringList setting { QStringLiteral("0-%1").arg(first) };
        for (int i = 1; i < columns; ++i) {
            QCOMPARE(g->colWidth(i), 0);
            setting << QStringLiteral("%1-0").arg(i);
        }
        QCOMPARE(GetOption(kept, true), setting.join(QLatin1Char(',')));

        click(view->cmdColumns);
        QVERIFY(view->frameCols->isVisible());
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to Close this form?" });

        // Closed, the widths as shown are kept; opened again: Bill Date alone, at that width.
        ui::FormRegistry::unload(view);
        testsupport::settle();
        setting[0] = QStringLiteral("0-%1").arg(shown);
        QCOMPARE(GetOption(kept, true), setting.join(QLatin1Char(',')));
        view = open(command);
        QVERIFY(view);
        QCOMPARE(view->fGrid->colWidth(0), shown);
        for (int i = 1; i < columns; ++i)
            QCOMPARE(view->fGrid->colWidth(i), 0);
    }

    // Right clicks mark lines (bold, italic, raised); "&Highlighted" keeps the marked rows alone,
    // the rule and Total row going too, or the first line when none is marked; "All (&H)" loads
    // the register again.
    void highlightedByMouse_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<int>>("marked");
        QTest::addColumn<QStringList>("kept"); // bill numbers of the rows left
        QTest::newRow("item-wise, two lines")
            << "mnuItemWisePurchaseRegister" << QList<int> { 2, 4 } << QStringList { "JC-3", "JC-3" };
        QTest::newRow("item-wise, none") << "mnuItemWisePurchaseRegister" << QList<int>() << QStringList { "JC-1" };
        QTest::newRow("all-in-one, JC-1") << "mnuPurchaseRegAllInOne" << QList<int> { 1 } << QStringList { "JC-1" };
    }
    void highlightedByMouse()
    {
        QFETCH(QString, command);
        QFETCH(QList<int>, marked);
        QFETCH(QStringList, kept);
        ReportView* view = open(command);
        QVERIFY(view);
        typeFilter(view, command == QLatin1String("mnuItemWisePurchaseRegister") ? QStringLiteral("Coal") : QString(),
            QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"));
        FlexGrid* g = view->fGrid;
        QCoreApplication::processEvents();
        for (int r : marked) {
            QTest::mouseClick(g->viewport(), Qt::RightButton, {}, g->cellRect(r, 2).center());
            g->setRow(r);
            g->setCol(2);
            QVERIFY(g->cellFontBold() && g->cellFontItalic());
        }
        click(view->cmdShowSelected);
        QCOMPARE(view->cmdShowSelected->text(), QStringLiteral("All (&H)"));
        QStringList left;
        for (int r = 1; r < g->rows(); ++r)
            left << g->textMatrix(r, 2);
        QCOMPARE(left, kept);
        click(view->cmdShowSelected);
        QCOMPARE(view->cmdShowSelected->text(), QStringLiteral("&Highlighted"));
        QCOMPARE(g->rows(), 1 + 4 + 2);
    }

    // A value typed under one field and left standing when the row is turned to a date field
    // is refused at OK, in words, and nothing is loaded: its text would go into the condition.
    void valueLeftUnderAnotherField()
    {
        ReportView* view = open(QStringLiteral("mnuItemWisePurchaseRegister"));
        QVERIFY(view);
        toConditions();
        type(QStringLiteral("Quantity"));
        key(Qt::Key_Return);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        type(QStringLiteral("5"));
        key(Qt::Key_Return);
        key(Qt::Key_Return); // "And"
        QCOMPARE(focusName(), QStringLiteral("strCriteria"));
        key(Qt::Key_Escape);
        QCOMPARE(focusName(), QStringLiteral("fgCondition"));
        auto* grid = view->findChild<FlexGrid*>(QStringLiteral("fgCondition"));
        key(Qt::Key_Up);
        key(Qt::Key_Home);
        QCOMPARE(grid->row(), 1);
        QCOMPARE(grid->col(), 0);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCriteria"));
        type(QStringLiteral("Bill D"));
        key(Qt::Key_Return);
        QCOMPARE(grid->textMatrix(1, 0), QStringLiteral("Bill Date"));
        QCOMPARE(grid->textMatrix(1, 3), QStringLiteral("5"));
        key(Qt::Key_Escape);
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { "Condition row 1: Invalid Date." });
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(view->fGrid->rows(), 1);
        QVERIFY(view->frameFilter->isVisible());
    }
};

TEJORA_TEST(tst_PurchaseAllInOneByClerk)
#include "tst_PurchaseAllInOneByClerk.moc"

// The second-generation order views on a company made from the real schema: pending orders
// (fractions then kept widths, marks and the highlighted filter, Auto Refresh, Esc, drill-down to
// the register), the order register (balance rows, drill-downs, pages), the payment reminder
// (start-up only with rows, exact drill-down kinds) and the frame's prints (the common report's
// layout at 11000 twips, the text page byte for byte, the landscape box kept on clicks only).
#include "OrdersEnv.h"

#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestPaths.h"

#include "app/StartupReminders.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/CompanyHeading.h"
#include "core/WindowTable.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "core/rptCommon.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "sales/OrderViews.h"
#include "sales/SalesWindows.h"
#include "sales/frmBookOrders.h"
#include "sales/frmSaleVoucher.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Reads by cols(), not by width, so a hidden column is in the list as well. A comparison therefore
// fixes the column count along with the texts.
QStringList rowTexts(FlexGrid* g, int r)
{
    QStringList out;
    for (int c = 0; c < g->cols(); ++c)
        out << g->textMatrix(r, c);
    return out;
}

}

// Each test gets its own company and message script from init(), opens forms by name through the
// form registry, and leaves cleanup() to unload them. Forms are driven partly by real key and
// mouse events and partly by calling their handlers directly; a handler called directly works on
// the grid's current row, so the tests set the row first.
class tst_orderViews : public QObject {
    Q_OBJECT
    std::unique_ptr<OrdersEnv> env;
    // Holds the answers queued for message boxes and records what was shown. An answer has to be
    // queued before the step that asks for it.
    std::unique_ptr<ui::TestScript> script;

    // Opens a registered form and returns it as W, or null when it is not of that type. The fixed
    // size of 1200 by 700 gives the width checks the same starting point each time. The pointer is
    // not the caller's to delete: closeAll() or the registry's unload ends the form.
    template <class W = ReportView> W* openView(const QString& name)
    {
        auto* w = qobject_cast<W*>(ui::FormRegistry::open(name));
        if (!w)
            return nullptr;
        w->resize(1200, 700);
        w->show();
        // Delivers the pending show and resize events, so the grid has its real width before the
        // activation code runs.
        QApplication::processEvents();
        // Called by hand so that a test does not depend on the desktop giving the window focus.
        w->Form_Activate();
        return w;
    }
    void closeAll() { testsupport::unloadForms(); }
    // Ram Traders: 5000 + 3000 Brick A ordered, 6000 billed; Sham & Co billed without an order.
    void pendingFixture()
    {
        env->addOrder(1, QStringLiteral("Ram Traders"), { { QStringLiteral("Brick A"), 5000 } });
        env->addOrder(2, QStringLiteral("Ram Traders"),
            { { QStringLiteral("Brick A"), 3000 }, { QStringLiteral("Tile B"), 400 } });
        // The third argument is the order billed against, 0 for none. Bill 1 names order 1 but
        // takes 6000, more than that order's 5000. The single row of 2000 expected later thus
        // needs both orders summed by party and item first: 5000 + 3000 - 6000.
        env->addOrderBill(1, QStringLiteral("Ram Traders"), 1, { { QStringLiteral("Brick A"), 6000 } });
        // Billed with nothing ordered: Sham & Co must get no Brick A row, neither negative nor
        // zero.
        env->addOrderBill(2, QStringLiteral("Sham & Co"), 0, { { QStringLiteral("Brick A"), 100 } });
        env->addOrder(3, QStringLiteral("Sham & Co"), { { QStringLiteral("Tile B"), 50 } });
    }

private slots:
    // Opening by name works from this registration, which is done once for the whole class; the
    // data is made anew for each test.
    void initTestCase() { WindowRow::registerForms(salesWindows()); }
    void init()
    {
        env = std::make_unique<OrdersEnv>();
        OrdersEnv::logIn();
        script = std::make_unique<ui::TestScript>();
        // A fixed heading makes the printed page predictable. The city is given here without
        // "Distt.", which the text page adds itself.
        SetCompanyHeadingSource([] {
            return CompanyHeading { QStringLiteral("Tejora Bricks"), QStringLiteral("Kiln Road"),
                QStringLiteral("Sonipat") };
        });
    }
    void cleanup()
    {
        // Closing a view stores its column widths as an option, so the forms must go while the
        // company is still there, and while the script can still take a message.
        closeAll();
        SetCompanyHeadingSource({});
        script.reset();
        env.reset();
    }

    void pendingOrdersAreOrderedLessBilled()
    {
        pendingFixture();
        ReportView* v = openView(QStringLiteral("frmViewPendingOrders"));
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), QStringLiteral("Pending Orders"));
        QVERIFY(v->frameFilter->isHidden());
        // This view has no Filter button at all: the pointer is null, not a hidden button, so code
        // shared by the views must test it before use.
        QVERIFY(!v->cmdFilter);
        FlexGrid* g = v->fGrid;
        // rows() counts the heading row: one heading and three pending items.
        QCOMPARE(g->rows(), 4);
        QCOMPARE(rowTexts(g, 0), (QStringList { " Party Name ", " Item Name ", " Balance Quantity" }));
        QCOMPARE(rowTexts(g, 1), (QStringList { "Ram Traders", "Brick A", "2000" }));
        QCOMPARE(rowTexts(g, 2), (QStringList { "Ram Traders", "Tile B", "400" }));
        QCOMPARE(rowTexts(g, 3), (QStringList { "Sham & Co", "Tile B", "50" }));
        // Widths by the view's fractions of the grid.
        const double w = ui::twips::fromPixels(g->width());
        // At 15 twips to the pixel, 20 twips allow a little more than one pixel of rounding.
        QVERIFY(std::abs(g->colWidth(0) - w * 0.545789930555556) <= 20);

        // Closing keeps every column's width; the next opening uses them, resized or not.
        g->setColWidth(1, 2222);
        QVERIFY(ui::FormRegistry::unload(v));
        // The option is a comma-separated list of column-width pairs, so section 1 is the pair of
        // column 1. 2222 twips are 148.13 pixels; getting 2222 back shows that the width is kept
        // in twips and not rounded to a pixel.
        QCOMPARE(GetOption(QStringLiteral("ColSet_frmViewPendingOrders")).section(',', 1, 1), QStringLiteral("1-2222"));
        closeAll();
        v = openView(QStringLiteral("frmViewPendingOrders"));
        v->resize(900, 600);
        QApplication::processEvents();
        QCOMPARE(v->fGrid->colWidth(1), 2222);
    }

    void marksAndTheHighlightedFilter()
    {
        pendingFixture();
        ReportView* v = openView(QStringLiteral("frmViewPendingOrders"));
        FlexGrid* g = v->fGrid;
        // Nothing marked: every row goes but the first, which the grid cannot lose, without a word.
        v->cmdShowSelected_Click();
        QCOMPARE(script->shownTexts(), QStringList());
        // The heading and the one row that has to stay.
        QCOMPARE(g->rows(), 2);
        QCOMPARE(rowTexts(g, 1), (QStringList { "Ram Traders", "Brick A", "2000" }));
        QCOMPARE(v->cmdShowSelected->text(), QStringLiteral("All (&H)"));
        v->cmdShowSelected_Click();
        QCOMPARE(g->rows(), 4);
        QCOMPARE(v->cmdShowSelected->text(), QStringLiteral("&Highlighted"));

        // A right click marks a row; a second one unmarks it.
        for (int r : { 2, 3, 3 }) {
            // Scrolls back to the top before the cell is measured, since cellRect() and the click
            // both work in the viewport's coordinates. Row 2 is clicked once and row 3 twice, so
            // row 2 alone ends up marked.
            g->setTopRow(1);
            const QRect cell = g->cellRect(r, 0);
            QTest::mouseClick(g->viewport(), Qt::RightButton, {}, cell.center());
        }
        QVERIFY(v->rowMarked(2));
        QVERIFY(!v->rowMarked(3));
        v->cmdShowSelected_Click();
        QCOMPARE(g->rows(), 2);
        QCOMPARE(rowTexts(g, 1), (QStringList { "Ram Traders", "Tile B", "400" }));
        QCOMPARE(v->cmdShowSelected->text(), QStringLiteral("All (&H)"));
        v->cmdShowSelected_Click();
        QCOMPARE(g->rows(), 4);
        // Going back to all rows also drops the marks; the next filter starts with none.
        QVERIFY(!v->rowMarked(2));

        // A heading dropped on another column moves its column there.
        g->setTag(QStringLiteral(" 2"));
        QApplication::processEvents();
        const QPoint over = g->cellRect(1, 0).center();
        QMouseEvent move(
            QEvent::MouseMove, over, g->viewport()->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent() delivers at once, so the grid has seen the pointer over column 0 before the
        // drop is signalled.
        QCoreApplication::sendEvent(g->viewport(), &move);
        emit g->dragDrop(nullptr, 0, 0);
        QCOMPARE(g->textMatrix(0, 0), QStringLiteral(" Balance Quantity"));
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("2000"));
    }

    void autoRefreshKeepsTheRowAndEscClosesBoxesFirst()
    {
        pendingFixture();
        ReportView* v = openView(QStringLiteral("frmViewPendingOrders"));
        v->fGrid->setRow(2);
        // Written on the program's own connection outside a save (another user's save would count).
        objADO->CmnConection().execute(QStringLiteral("UPDATE OrderDetail SET numQuantity = 500 WHERE strItemName = "
                                                      "'Tile B' AND numOrderNo = 2"));
        v->Form_Activate(); // the counter has not moved: nothing reloads
        QCOMPARE(v->fGrid->textMatrix(2, 2), QStringLiteral("400"));
        // Moving the counter is what makes the next activation reload. The reload must put the
        // current row back to 2, where a plain refill could lose it.
        ++objADO->TRANSACTION_NO;
        v->Form_Activate();
        QCOMPARE(v->fGrid->textMatrix(2, 2), QStringLiteral("500"));
        QCOMPARE(v->fGrid->row(), 2);

        // Queued before the find box opens, yet the first Esc must not use it up: that key closes
        // the box without a question. The second Esc asks, gets No, and the view stays open.
        script->answer(vbNo);
        v->cmdFind_Click();
        QVERIFY(v->frameFind->isVisible());
        QTest::keyClick(v, Qt::Key_Escape);
        QVERIFY(!v->frameFind->isVisible());
        QVERIFY(script->shown().isEmpty());
        QTest::keyClick(v, Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QVERIFY(v->isVisible());
    }

    // Two orders of Ram Traders: the first with two bills, the second with none.
    void registerBalancesEachOrderAndOverall()
    {
        env->addOrder(4, QStringLiteral("Ram Traders"), { { QStringLiteral("Brick A"), 5000 } });
        env->addOrder(6, QStringLiteral("Ram Traders"), { { QStringLiteral("Tile B"), 300 } });
        env->addOrderBill(11, QStringLiteral("Ram Traders"), 4, { { QStringLiteral("Brick A"), 2000 } });
        env->addOrderBill(
            12, QStringLiteral("Ram Traders"), 4, { { QStringLiteral("Brick A"), 1000 } }, QDate(2024, 5, 3));
        auto* v = openView<frmViewOrderRegister>(QStringLiteral("frmViewOrderRegister"));
        QVERIFY(v);
        QVERIFY(v->frameFilter->isVisible());
        QVERIFY(!v->cmdPreview);
        QCOMPARE(v->fGrid->cols(), 50);
        v->cmdOK_Click();
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Enter Party Name") });
        // The first OK brings up the Auto Refresh box even though the missing party was refused.
        QVERIFY(v->chkAutoRefresh->isVisible());

        v->strNameList->setText(QStringLiteral("Ram Traders"));
        v->cmdOK_Click();
        QVERIFY(v->frameFilter->isHidden());
        QCOMPARE(v->windowTitle(), QStringLiteral("Order Register of Ram Traders"));
        FlexGrid* g = v->fGrid;
        QCOMPARE(g->textMatrix(0, 7).trimmed(), QStringLiteral("Quantity"));
        // Heading, order 4 with its two bills, its balance, order 6, its balance, and the overall
        // balance: 8 rows.
        QCOMPARE(g->rows(), 1 + 3 + 1 + 1 + 1 + 1);
        auto cols = [&](int r) {
            return QStringList { g->textMatrix(r, 0), g->textMatrix(r, 1), g->textMatrix(r, 6), g->textMatrix(r, 7),
                g->textMatrix(r, 8) };
        };
        QCOMPARE(cols(1), (QStringList { "4", "", "Order", "5000", "5000" }));
        QCOMPARE(cols(2), (QStringList { "", "11", "Sale", "-2000", "-100" }));
        QCOMPARE(cols(3), (QStringList { "", "12", "Sale", "-1000", "-100" }));
        // Bills are shown as negative figures, so a balance is the plain sum of the rows above it:
        // 5000 - 2000 - 1000 = 2000, and 5000 - 100 - 100 = 4800.
        QCOMPARE(cols(4), (QStringList { "", "", "Balance", "2000", "4800" }));
        QCOMPARE(cols(5), (QStringList { "6", "", "Order", "300", "300" }));
        QCOMPARE(cols(6), (QStringList { "", "", "Balance", "300", "300" }));
        // Sums the two balances, not all rows: 2000 + 300 and 4800 + 300.
        QCOMPARE(cols(7), (QStringList { "", "", "Overall Balance", "2300", "5100" }));
        // Column 2 is hidden by a width of 0 but keeps its index, so the columns after it are
        // still addressed by their full number.
        QCOMPARE(g->colWidth(2), 0);
        QCOMPARE(g->colAlignment(7), int(FlexGrid::AlignRightCenter));
        // TEJORA_SCREENS=1 renews the picture of the docs.
        const QString dir = testsupport::sourcePath(QStringLiteral("docs/screens"));
        if (qEnvironmentVariableIsSet("TEJORA_SCREENS") && QDir().mkpath(dir))
            v->grab().save(dir + QStringLiteral("/frmViewOrderRegister.png"));
        g->setRow(1);
        g->setCol(0);
        // The cell font is read from the current cell, hence row and column are set first. Bold
        // tells order rows from bill rows.
        QVERIFY(g->cellFontBold());
        g->setRow(2);
        QVERIFY(!g->cellFontBold());

        // An order row opens the order, a bill row its bill, a balance row nothing.
        g->setRow(5);
        v->fGrid_DblClick();
        auto* orders = qobject_cast<frmBookOrders*>(ui::FormRegistry::find(QStringLiteral("frmBookOrders")));
        QVERIFY(orders);
        QCOMPARE(orders->numOrderNo->text(), QStringLiteral("6"));
        g->setRow(3);
        v->fGrid_DblClick();
        auto* bills = qobject_cast<frmSaleVoucher*>(ui::FormRegistry::find(QStringLiteral("frmSaleVoucher")));
        QVERIFY(bills);
        QCOMPARE(bills->numSaleVoucherNo->text(), QStringLiteral("12"));
        // Forgets the earlier "Enter Party Name", so the empty record below speaks for the balance
        // row alone.
        script->clearRecords();
        g->setRow(4);
        v->fGrid_DblClick();
        QCOMPARE(bills->numSaleVoucherNo->text(), QStringLiteral("12"));
        QVERIFY(script->shown().isEmpty());

        // A register taller than a page goes on several pages, each row on one of them.
        const QList<QPair<int, int>> pages = v->printPages(g->rowHeight(0) * 4, g->rowHeight(0));
        QVERIFY(pages.size() > 1);
        // Each pair is the first and last row of a page, both included. Row 0, the heading,
        // belongs to no pair.
        QCOMPARE(pages.first().first, 1);
        QCOMPARE(pages.last().second, g->rows() - 1);
        // Each page starts right after the one before it, so no row is lost or printed twice.
        for (int p = 1; p < pages.size(); ++p)
            QCOMPARE(pages.at(p).first, pages.at(p - 1).second + 1);
    }

    void pendingOrdersDrillIntoTheRegister()
    {
        pendingFixture();
        ReportView* v = openView(QStringLiteral("frmViewPendingOrders"));
        // Row 3 is Sham & Co's Tile B. Enter must open the register already filled for that party,
        // with its dialog closed.
        v->fGrid->setRow(3);
        v->fGrid->setFocus();
        QTest::keyClick(v->fGrid, Qt::Key_Return);
        auto* reg = qobject_cast<frmViewOrderRegister*>(ui::FormRegistry::find(QStringLiteral("frmViewOrderRegister")));
        QVERIFY(reg);
        QCOMPARE(reg->windowTitle(), QStringLiteral("Order Register of Sham & Co"));
        QVERIFY(reg->frameFilter->isHidden());
        QCOMPARE(reg->fGrid->textMatrix(1, 0), QStringLiteral("3"));
    }

    void paymentReminderOnlyWithRows()
    {
        bool shown = false;
        bool pendingReminders = true;
        // Sets the pending flag and clears the result before each run, so the second outcome
        // cannot be left over from the first.
        auto run = [&] {
            blnRemindersPending = pendingReminders;
            bool remindersShown = false;
            shown = false;
            RunStartupReminders(remindersShown, [&](StartupReminder which) {
                if (which == StartupReminder::Payment)
                    shown = true;
                return true;
            });
        };
        env->addBill({ .no = 5, .party = QStringLiteral("Ram Traders"), .gross = 1000, .cash = 400 });
        // Bill 5 owes 600 but has no reminder date yet, so nothing is due.
        run();
        QVERIFY(!shown);
        env->exec(QStringLiteral("UPDATE InvoiceMaster SET datPayReminder = '2024-06-01'"));
        env->addBill({ .no = 6, .party = QStringLiteral("Sham & Co"), .gross = 500, .cash = 500 });
        env->exec(QStringLiteral("UPDATE InvoiceMaster SET datPayReminder = '2024-06-01' WHERE numSaleVoucherNo = 6"));
        run();
        QVERIFY(shown);

        ReportView* v = openView(QStringLiteral("frmViewPayment_Reminder"));
        QCOMPARE(v->windowTitle(), QStringLiteral("Payment Reminder Date : "));
        QVERIFY(v->frameFilter->isHidden());
        QVERIFY(v->chkAutoRefresh->isHidden());
        FlexGrid* g = v->fGrid;
        QCOMPARE(g->rows(), 2); // the paid bill owes nothing
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("5"));
        QCOMPARE(g->textMatrix(1, 6), QStringLiteral("600"));
        QCOMPARE(g->textMatrix(1, 7), QStringLiteral("Sale"));
        QCOMPARE(g->colWidth(1), 1500);

        // The kind must match exactly: another case, a trailing blank or a missing last letter
        // opens no form.
        for (const char* kind : { "sale", "Sale ", "Receipt" }) {
            g->setTextMatrix(1, 7, QLatin1String(kind));
            g->setRow(1);
            v->fGrid_DblClick();
            QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmSaleVoucher")));
        }
        g->setTextMatrix(1, 7, QStringLiteral("Sale"));
        // Bill 6 is paid and so not in the grid, but it is stored, which lets the bill form show
        // it.
        g->setTextMatrix(1, 0, QStringLiteral("5.5"));
        v->fGrid_DblClick();
        // 5.5 goes to the even neighbour, bill 6.
        auto* bills = qobject_cast<frmSaleVoucher*>(ui::FormRegistry::find(QStringLiteral("frmSaleVoucher")));
        QVERIFY(bills);
        QCOMPARE(bills->numSaleVoucherNo->text(), QStringLiteral("6"));
    }

    void commonReportAtElevenThousandTwips()
    {
        FlexGrid grid;
        grid.setCols(3);
        grid.setRows(2);
        grid.setFixedRows(1);
        grid.setFixedCols(0);
        for (int c = 0; c < 3; ++c) {
            grid.setTextMatrix(0, c, QStringLiteral("Col %1").arg(c));
            grid.setTextMatrix(1, c, QStringLiteral("x"));
        }
        grid.setColWidth(0, 1000);
        grid.setColWidth(1, 2000);
        grid.setColWidth(2, 1000);
        rptCommon rpt;
        rpt.bind(rptCommon::MakeGridRecordset(grid), QStringLiteral("Pending Orders"));
        CompanyHeading company { QStringLiteral("Tejora Bricks"), QStringLiteral("Kiln Road"),
            QStringLiteral("Distt. Sonipat") };
        rpt.LayOutCommonReport(grid, QStringLiteral("Pending Orders"), 11000, company);
        // The widths 1000, 2000 and 1000 are scaled by 11000 / 4000 = 2.75 to 2750, 5500 and 2750.
        // Labels start at 20 and step by those widths: 2770, 8270. Each label is 80 narrower than
        // its column, and each rule after the first stands 60 left of its label.
        const QList<int> lefts { 20, 2770, 8270 }, rules { 0, 2710, 8210 }, widths { 2670, 5420, 2670 };
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(rpt.label(QStringLiteral("lblPH_%1").arg(k))->left(), lefts[k]);
            QCOMPARE(rpt.label(QStringLiteral("lblPH_%1").arg(k))->width(), widths[k]);
            QCOMPARE(rpt.line(QStringLiteral("VLine_PH%1").arg(k))->left(), rules[k]);
        }
        // Three columns need rules 0 to 2; the next one is hidden, and VLine_PH4 closes the table
        // at the full width.
        QVERIFY(!rpt.line(QStringLiteral("VLine_PH3"))->isVisible());
        QCOMPARE(rpt.line(QStringLiteral("VLine_PH4"))->left(), 11000);
        QCOMPARE(rpt.label(QStringLiteral("lblAddress"))->caption(), QStringLiteral("Kiln Road, Distt. Sonipat"));
    }

    void textPageAndTheLandscapeBox()
    {
        pendingFixture();
        // Stored before the view opens, so the page is laid out from these widths and not from the
        // window's size.
        SaveOption(QStringLiteral("ColSet_frmViewPendingOrders"), QStringLiteral("0-5030,1-1490,2-2470"));
        intPrnPaperWidth = 0;
        intPrnPaperLength = 0;
        intPrnLeftMargin = 0;
        intPrnRightMargin = 0;
        intPrnTopMargin = 0;
        intPrnBottomMargin = 0;
        ReportView* v = openView(QStringLiteral("frmViewPendingOrders"));
        QCOMPARE(v->fGrid->colWidth(0), 5030);
        v->PrintPreviewToDos(true, 1);
        QFile f(clsZarelsReporting::DefaultReportPath());
        // Opened without text mode, so the carriage returns stay in the bytes compared.
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        // Page setup of zeros: 80 characters, margins 2 and 1; the text width 77 shared by the
        // widths 5030, 1490, 2470 less one each: 42, 12, 20. Numbers right-aligned with two
        // decimals, the district named in the address line.
        const QByteArray rule = "  " + QByteArray(77, '-') + "\r\n";
        // 77 x 5030 / 8990 = 43.08, 77 x 1490 / 8990 = 12.76 and 77 x 2470 / 8990 = 21.16 round to
        // 43, 13 and 21, each less one for the separator. The heading lines are centred in the 77
        // after the margin of 2: for the 13 letters of the name, 2 + (77 - 13) / 2 = 34 blanks.
        const QByteArray expected = QByteArray(34, ' ') + "Tejora Bricks\r\n" + QByteArray(28, ' ')
            + "Kiln Road, Distt. Sonipat\r\n\r\n\r\n" + "  Pending Orders\r\n" + rule + QByteArray(18, ' ')
            + "Party Name                | Item Name  |   Balance Quantity\r\n" + rule
            + "  Ram Traders                               |Brick A     |             2000.00\r\n"
            + "  Ram Traders                               |Tile B      |              400.00\r\n"
            + "  Sham & Co                                 |Tile B      |               50.00\r\n" + rule + "\f";
        QCOMPARE(text, expected);

        // The landscape box is kept when the user clicks it, not when code sets it.
        v->chkOrientation->setChecked(true);
        QCOMPARE(GetOption(QStringLiteral("frmViewPendingOrders_chkOrientation")), QString());
        v->chkOrientation->setChecked(false);
        // Unchecked again just before, so this click turns it on and "1" is stored. The point lies
        // near the left edge at mid-height, on the box itself and not on empty space beside the
        // caption.
        QTest::mouseClick(v->chkOrientation, Qt::LeftButton, {}, QPoint(5, v->chkOrientation->height() / 2));
        QCOMPARE(GetOption(QStringLiteral("frmViewPendingOrders_chkOrientation")), QStringLiteral("1"));
    }
};

TEJORA_TEST(tst_orderViews)
#include "tst_orderViews.moc"

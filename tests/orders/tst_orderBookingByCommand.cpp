// The order booking form as a clerk opens it, by Transactions > Order Booking in the real main
// window: the item grid's column widths at a grid width, the item name giving 300 twips of its
// share to the amount; a deletion while another station holds the save lock.

#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "core/SaveLock.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "sales/frmBookOrders.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

class tst_OrderBookingByCommand : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2024, 4, 1),
            [] { testsupport::logInAs(QStringLiteral("Clerk"), { { "chkMakeEntries" } }); }));
    }
    void cleanupTestCase() { testsupport::closeMainWindowAndCompany(main, dir); }

    // Another station holding the save lock does not hold up a deletion: order 1 goes at once,
    // without a word, and order 2 is shown.
    void deletionDoesNotWaitForTheLock()
    {
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkMakeEntries" }, { "chkDeleteEntries" } });
        SaveLock::setRetryPauseMs(0);
        objADO->CmnConection().execute(QStringLiteral("INSERT INTO OrderMaster (numOrderNo, datDate, strLedgerName, "
                                                      "numTotalQuantity, numTotalAmount) VALUES (1, '2024-05-01', "
                                                      "NULL, 10, 10), (2, '2024-05-02', NULL, 20, 20)"));
        QAction* item = main->menuItem(QStringLiteral("mnuOrderBook"));
        QVERIFY(item && item->isEnabled());
        item->trigger();
        testsupport::settle();
        auto* form = qobject_cast<frmBookOrders*>(main->mdiArea->activeSubWindow()->widget());
        QVERIFY(form);
        QTest::mouseClick(form->cmdFirst, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(form->numOrderNo->text(), QStringLiteral("1"));
        SaveOption(QStringLiteral("IN_SESSION_frmBookOrders"), QStringLiteral("Yes"), true);
        ui::TestScript script;
        script.answer(vbYes);
        QTest::mouseClick(form->cmdDelete, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Do you want to delete this record?") });
        QCOMPARE(objADO->CmnConection()
                     .scalar(QStringLiteral("SELECT group_concat(numOrderNo) FROM OrderMaster"))
                     .toString(),
            QStringLiteral("2"));
        QCOMPARE(form->numOrderNo->text(), QStringLiteral("2"));
    }

    // Widths in twips at the grid's width W, each rounded to whole twips: W x 387.5 / 6270,
    // W x 3387.5 / 6270 - 300, W x 650 / 6270, W x 950 / 6270, W x 650 / 6270 + 300.
    void gridWidthsAtTheGridsWidth_data()
    {
        QTest::addColumn<int>("pixels"); // the grid's width: W / 15
        QTest::addColumn<QList<int>>("widths");
        // W = 13170: 813.96, 7115.43 - 300, 1365.31, 1995.45, 1365.31 + 300.
        QTest::newRow("13170 twips") << 878 << QList<int> { 814, 6815, 1365, 1995, 1665 };
        // W = 15675 (W / 6270 = 2.5): 968.75, 8468.75 - 300, 1625, 2375, 1625 + 300.
        QTest::newRow("15675 twips") << 1045 << QList<int> { 969, 8169, 1625, 2375, 1925 };
    }
    void gridWidthsAtTheGridsWidth()
    {
        QFETCH(int, pixels);
        QFETCH(QList<int>, widths);
        QAction* item = main->menuItem(QStringLiteral("mnuOrderBook"));
        QVERIFY(item && item->isEnabled());
        item->trigger();
        testsupport::settle();
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        QVERIFY(sub);
        auto* form = qobject_cast<frmBookOrders*>(sub->widget());
        QVERIFY(form);
        FlexGrid* g = form->fGrid_DSFOE;
        // The clerk widens or narrows the window until the grid is that wide.
        for (int i = 0; i < 3 && g->width() != pixels; ++i) {
            sub->resize(sub->width() + pixels - g->width(), sub->height());
            testsupport::settle();
        }
        QCOMPARE(g->width(), pixels);
        QList<int> shown;
        for (int c = 0; c < widths.size(); ++c)
            shown << g->colWidth(c);
        QCOMPARE(shown, widths);
        QCOMPARE(g->colWidth(5), 0); // the per-units the amount divides by, never shown
    }
};

TEJORA_TEST(tst_OrderBookingByCommand)
#include "tst_orderBookingByCommand.moc"

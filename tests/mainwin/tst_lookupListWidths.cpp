// The look-up lists whose windows give them widths of their own, each opened by its window's
// command in the real main window and brought to where the window lays its list out (the window's
// activation, or the clerk's click into the box): the drop-down's width and its columns' widths
// as the window gives them in twips.
//
//   window          list                 laid out       list    column 0   column 1   box
//   Receipt         strVehicleNo         activation     4000    3700       0          4000
//   Payment         strVehicleNo         activation     4000    3700       0          4000
//   Sale Voucher    strAgentName         focus          4000    3700       0          -
//   Sale Voucher    strCity              focus          4000    3650       0          -
//   Sale Voucher    strVillage           focus          4000    3650       -          -
//   Sale Voucher    strItemName_DSFOE    focus          4000    3650       0          -
//   Sale Voucher    strPaymentMode       activation     1200    -          -          -
//   Chakka pick-up  strChakkaNo_DSFOE    focus          4000    1700       1900       -
//
// "-": the window sets no width there. A list is never narrower than its box: a wider box
// widens it (the payment mode's box is). The cash vouchers' vehicle list is as wide as its box,
// so that box is 4000 twips wide at most.
#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "sales/frmSaleVoucher.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace {

using testsupport::settle;

db::Connection& cn() { return objADO->CmnConection(); }

// The named control that holds the focus (the box inside a list stands for the list).
QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    while (w && !qobject_cast<Pikro*>(w)
        && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("txt"))
            || w->objectName().startsWith(QLatin1String("qt_"))))
        w = w->parentWidget();
    return w ? w->objectName() : QStringLiteral("nothing");
}

}

class tst_LookupListWidths : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;

    QWidget* open(const QString& command)
    {
        QAction* item = main->menuItem(command);
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        settle();
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }

    // What the list shows against the window's figures (-1: none given).
    static QStringList compare(Pikro* list, int width, int col0, int col1, int box = -1)
    {
        QStringList faults;
        const auto check = [&](const char* what, int actual, int expected) {
            if (expected >= 0 && actual != expected)
                faults << QStringLiteral("%1 %2 is %3, not %4")
                              .arg(list->objectName(), QLatin1String(what))
                              .arg(actual)
                              .arg(expected);
        };
        const int own = list->widthTwips();
        check("list width", list->listWidth(), std::max(width, own));
        if (box >= 0 && own > box)
            faults << QStringLiteral("%1 box is %2 wide, more than %3").arg(list->objectName()).arg(own).arg(box);
        check("column 0", list->colWidth(0), col0);
        if (list->cols() > 1)
            check("column 1", list->colWidth(1), col1);
        return faults;
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2026, 4, 1), [] {
            datWorkingDate = QDate(2026, 6, 10);
            cn().execute(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strNickName, chkThisVehicleisHired) "
                                        "VALUES ('HR55 X 99', 'Tractor', 0)"));
            // A brick in two chakkas, for the chakka-wise pick-up.
            cn().execute(QStringLiteral("INSERT OR IGNORE INTO UoM (strUoM) VALUES ('Nos')"));
            cn().execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strNickName, strCategory, "
                                        "numSaleRate, numSaleRatePerUnits, strUoM) VALUES ('Brick A', 'BA', 'Brik', "
                                        "5000, 1000, 'Nos')"));
            cn().execute(QStringLiteral("INSERT INTO FinishedItems_O_Bal (strItemName, strChakkaNo, numOpeningQty) "
                                        "VALUES ('Brick A', 'C1', 3000), ('Brick A', 'C2', 4000)"));
        }));
    }
    void cleanup() { testsupport::closeOpenedWindows(main); }
    void cleanupTestCase() { testsupport::closeMainWindowAndCompany(main, dir, true); }

    void listsTakeTheirWidths_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("onFocus"); // laid out as the clerk enters the box, else by the activation
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("col0");
        QTest::addColumn<int>("col1");
        QTest::addColumn<int>("box"); // the box's widest
        // clang-format off
        QTest::newRow("receipt vehicle") << "mnuReceipts" << "strVehicleNo" << false << 4000 << 3700 << 0 << 4000;
        QTest::newRow("payment vehicle") << "mnuPayments" << "strVehicleNo" << false << 4000 << 3700 << 0 << 4000;
        QTest::newRow("sale agent") << "mnuSaleVoucher" << "strAgentName" << true << 4000 << 3700 << 0 << -1;
        QTest::newRow("sale city") << "mnuSaleVoucher" << "strCity" << true << 4000 << 3650 << 0 << -1;
        QTest::newRow("sale village") << "mnuSaleVoucher" << "strVillage" << true << 4000 << 3650 << -1 << -1;
        QTest::newRow("sale item") << "mnuSaleVoucher" << "strItemName_DSFOE" << true << 4000 << 3650 << 0 << -1;
        QTest::newRow("sale payment mode") << "mnuSaleVoucher" << "strPaymentMode" << false << 1200 << -1 << -1 << -1;
        // clang-format on
    }
    void listsTakeTheirWidths()
    {
        QFETCH(QString, command);
        QFETCH(QString, list);
        QFETCH(bool, onFocus);
        QFETCH(int, width);
        QFETCH(int, col0);
        QFETCH(int, col1);
        QFETCH(int, box);
        ui::TestScript script;
        QWidget* form = open(command);
        QVERIFY(form);
        auto* pikro = form->findChild<Pikro*>(list);
        QVERIFY(pikro);
        // The payment mode stands in the bill's summary, which Detail shows.
        if (auto* sale = qobject_cast<frmSaleVoucher*>(form); sale && list == QLatin1String("strPaymentMode")) {
            QTest::mouseClick(sale->chkDetail, Qt::LeftButton, {}, QPoint(8, sale->chkDetail->height() / 2));
            settle();
            QVERIFY(pikro->isVisible());
        }
        if (onFocus) {
            if (auto* sale = qobject_cast<frmSaleVoucher*>(form); sale && list == QLatin1String("strItemName_DSFOE")) {
                testsupport::clickCell(sale->fGrid_DSFOE, 1, frmSaleVoucher::colItem);
                settle();
                if (focusName() != list)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            } else {
                QTest::mouseClick(testsupport::boxOf(pikro), Qt::LeftButton);
            }
            settle();
            QCOMPARE(focusName(), list);
        }
        const QStringList faults = compare(pikro, width, col0, col1, box);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The chakka list of the sale's chakka-wise pick-up, which opens as the clerk moves on from a
    // brick line's item, laid out as the chakka editor takes the focus.
    void chakkaListTakesItsWidths()
    {
        blnUseChakka = true;
        const auto restore = qScopeGuard([] { blnUseChakka = false; });
        ui::TestScript script;
        auto* form = qobject_cast<frmSaleVoucher*>(open(QStringLiteral("mnuSaleVoucher")));
        QVERIFY(form);
        testsupport::clickCell(form->fGrid_DSFOE, 1, frmSaleVoucher::colItem);
        settle();
        if (focusName() != QLatin1String("strItemName_DSFOE"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        QCOMPARE(focusName(), QStringLiteral("strItemName_DSFOE"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("BA"));
        settle();
        QStringList faults { QStringLiteral("no chakka list took the focus") };
        // The pick-up is modal: looked at from inside its own loop, then closed by Esc.
        QTimer::singleShot(0, this, [&faults] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QWidget* dialog = QApplication::activeModalWidget();
            QTRY_COMPARE(focusName(), QStringLiteral("strChakkaNo_DSFOE"));
            if (auto* list = dialog->findChild<Pikro*>(QStringLiteral("strChakkaNo_DSFOE")))
                faults = compare(list, 4000, 1700, 1900);
            for (int i = 0; i < 3 && QApplication::activeModalWidget() == dialog; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                settle();
            }
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

TEJORA_TEST(tst_LookupListWidths)
#include "tst_lookupListWidths.moc"

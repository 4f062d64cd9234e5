// The profit and loss statement as a clerk meets it: Accounts > Profit and Loss Statement on the
// program's own main window over the season company, as a clerk holding only the report right;
// the filter's boxes, the typed closing stock kept for the next opening, the grid's keys, the
// drill-down by Enter, the close question and the widths kept at the close.

#include "accounts/frmAC_ViewLedgersNew.h"
#include "accounts/frmAc_ViewPLStatement.h"
#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/MainWindow.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class tst_StatementsByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;

    frmAc_ViewPLStatement* openByMenu()
    {
        QAction* item = main->menuItem(QStringLiteral("mnuPLStatement"));
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        testsupport::settle();
        return qobject_cast<frmAc_ViewPLStatement*>(ui::FormRegistry::find(QStringLiteral("frmAc_ViewPLStatement")));
    }
    static void key(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget(), k);
        testsupport::settle();
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        dir = std::make_unique<QTemporaryDir>();
        testsupport::openFreshCompany(*dir, testsupport::SeasonFixture::seasonStart());
        testsupport::SeasonFixture::build();
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } });
        main = ui::FormRegistry::instance<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main));
    }
    void cleanup() { testsupport::closeOpenedWindows(main); }
    void cleanupTestCase() { testsupport::closeMainWindowAndCompany(main, dir, true); }

    // The filter as it opens: the labels of the two dates and of the two number boxes, the boxes
    // typed numbers shown as "#,###.00" on the right.
    void filterAsOpened_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::newRow("start") << "lbldatStartDate"
                               << "Start Date.....................";
        QTest::newRow("end") << "lbldatEndDate"
                             << "End Date.......................";
        QTest::newRow("closing stock") << "lblnumClosingStock"
                                       << "Closing Stock (Rs.)";
        QTest::newRow("percentage") << "lblnumGPPercentage"
                                    << "GP Percentage";
    }
    void filterAsOpened()
    {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        frmAc_ViewPLStatement* v = openByMenu();
        QVERIFY(v && v->isVisible());
        QVERIFY(v->frameFilter->isVisible());
        auto* l = v->frameFilter->findChild<QLabel*>(label);
        QVERIFY(l);
        QCOMPARE(l->text(), caption);
        QVERIFY2(l->sizeHint().width() <= l->width(), "the label is cut");
        for (Nedo* box : { v->numClosingStock, v->numGPPercentage }) {
            QCOMPARE(box->dataFormat(), QStringLiteral("#,###.00"));
            QCOMPARE(box->alignment(), 1);
        }
    }

    // A typed closing stock (the option that the stock is not worked out) is kept as the clerk
    // leaves the box and shown at the next opening.
    void typedClosingStockKept()
    {
        SaveOption(QStringLiteral("DoNotCalStkClsBalAuto"), QStringLiteral("1"));
        SaveOption(QStringLiteral("Stock_Closing_Balance"), QStringLiteral("1234.5"));
        frmAc_ViewPLStatement* v = openByMenu();
        QVERIFY(v);
        QCOMPARE(vb::val(v->numClosingStock->text()), 1234.5);
        // Enter through the two dates (each filled with the year's bound) into the stock box.
        QVERIFY(v->datStartDate->isAncestorOf(QApplication::focusWidget()));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QVERIFY(v->numClosingStock->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2500"));
        key(Qt::Key_Return);
        QVERIFY(v->numGPPercentage->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(GetOption(QStringLiteral("Stock_Closing_Balance")), QStringLiteral("2500"));
        testsupport::closeOpenedWindows(main);
        v = openByMenu();
        QVERIFY(v);
        QCOMPARE(vb::val(v->numClosingStock->text()), 2500.0);
        SaveOption(QStringLiteral("DoNotCalStkClsBalAuto"), QStringLiteral("0"));
    }

    // From the grid after OK: N with no column chosen opens the find box, Esc closes it; Enter on
    // a ledger's name opens its ledger for the period; Esc asks to close (No keeps the view), and
    // the close keeps every column's width as "index-width" joined by commas.
    void gridKeysAndClose()
    {
        SaveOption(QStringLiteral("ColSet_frmAc_ViewPLStatement"), QString());
        frmAc_ViewPLStatement* v = openByMenu();
        QVERIFY(v);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QTest::mouseClick(v->cmdOK, Qt::LeftButton, {}, v->cmdOK->rect().center());
        testsupport::settle();
        QVERIFY(!v->frameFilter->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->fGrid));

        key(Qt::Key_N);
        QVERIFY(v->frameFind->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->lstFind));
        key(Qt::Key_Escape);
        QVERIFY(!v->frameFind->isVisible());
        // Back to the grid as the clerk goes, by a click on its first data cell.
        testsupport::clickCell(v->fGrid, frmAc_ViewPLStatement::kFixedRows, 0);
        testsupport::settle();

        // The first ledger name of the incomes side, reached by the arrow keys.
        int target = -1;
        for (int r = frmAc_ViewPLStatement::kFixedRows; r < v->fGrid->rows() && target < 0; ++r) {
            const QString t = v->fGrid->textMatrix(r, frmAc_ViewPLStatement::cCrItem);
            if (!t.isEmpty() && !t.contains(QLatin1String("__")))
                target = r;
        }
        QVERIFY(target > 0);
        const QString ledger = v->fGrid->textMatrix(target, frmAc_ViewPLStatement::cCrItem);
        while (v->fGrid->col() < frmAc_ViewPLStatement::cCrItem)
            key(Qt::Key_Right);
        while (v->fGrid->row() < target)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        auto* lv = qobject_cast<frmAC_ViewLedgersNew*>(ui::FormRegistry::find(QStringLiteral("frmAC_ViewLedgersNew")));
        QVERIFY(lv && lv->isVisible());
        QCOMPARE(lv->paramLedgerID->text(), ledger);
        QCOMPARE(lv->datStartDate->text(), v->datStartDate->text());
        QCOMPARE(lv->datEndDate->text(), v->datEndDate->text());
        ui::FormRegistry::unload(lv);
        testsupport::settle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->fGrid));

        QStringList widths;
        for (int c = 0; c < v->fGrid->cols(); ++c)
            widths << QStringLiteral("%1-%2").arg(c).arg(v->fGrid->colWidth(c));
        QCOMPARE(widths.size(), 8);
        {
            ui::TestScript script;
            script.answer(vbNo);
            key(Qt::Key_Escape);
            QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
            QCOMPARE(script.shown().first().title, QStringLiteral("Confirm"));
            QVERIFY(ui::FormRegistry::find(QStringLiteral("frmAc_ViewPLStatement")));
        }
        {
            ui::TestScript script;
            script.answer(vbYes);
            key(Qt::Key_Escape);
            QCOMPARE(script.shownTexts().size(), 1);
        }
        QCOMPARE(ui::FormRegistry::find(QStringLiteral("frmAc_ViewPLStatement")), nullptr);
        QCOMPARE(GetOption(QStringLiteral("ColSet_frmAc_ViewPLStatement")), widths.join(QLatin1Char(',')));
    }
};

TEJORA_TEST(tst_StatementsByClerk)
#include "tst_StatementsByClerk.moc"

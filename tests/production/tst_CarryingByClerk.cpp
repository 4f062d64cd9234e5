// The raw-brick carrying as a clerk meets it: the date-wise form opened by Process > Kachi Bharai,
// the single-voucher form by its command; keys sent where the focus is, boxes clicked, message
// boxes read.
//
// Fixture (year 2024-25, working date 15-06-2024): moulding locations Bhatta Ground and Ara
// Field, stock location Yard, unloading location G1; carrier Ramesh Carrier (kat 2 %),
// pather Mohan Pather (nick Mohan, bricks 250 per 1000); Ramesh's rate at Bhatta Ground 450 per
// 1000, at Ara Field 500 per 1000. Carrying 10 of 20-05-2024, stored with the carrier rate 400 per
// 1000 of its day (the table says 450 now).

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/VbColor.h"
#include "production/frmKachiDhuhai.h"
#include "production/frmKachiDhuhaiMethod2.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

using clerksteps::focusName;
using clerksteps::key;
using testsupport::settle;

db::Connection& company() { return objADO->CmnConection(); }

// The focused box's text replaced by typing, then Enter.
void enter(const QString& text)
{
    key(Qt::Key_End);
    key(Qt::Key_Home, Qt::ShiftModifier);
    key(Qt::Key_Backspace);
    if (!text.isEmpty())
        clerksteps::type(text);
    key(Qt::Key_Return);
}

// A click into the box, as the clerk puts the cursor there.
void clickInto(QWidget* control)
{
    QWidget* target = testsupport::boxOf(control) ? testsupport::boxOf(control) : control;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    settle();
}

}

class tst_CarryingByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    // The single-voucher form has no menu item of its own: its command, with the item's rights check.
    frmKachiDhuhai* openVoucher()
    {
        CommandRegistry::instance().run(QStringLiteral("mnuKachiDhuhaiMethod1"));
        settle();
        return qobject_cast<frmKachiDhuhai*>(CommandRegistry::instance().lastOpened());
    }
    // Carrying 10 found by Ctrl+F from the date box.
    void findTen(frmKachiDhuhai* form)
    {
        script->answerInput(QStringLiteral("10"));
        clickInto(form->datDate);
        key(Qt::Key_F, Qt::ControlModifier);
        settle();
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2024, 4, 1), [] {
            datWorkingDate = QDate(2024, 6, 15);
            company().execute(QStringLiteral(
                "INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Bhatta Ground','Pather'), "
                "('Ara Field','Pather'), ('G1','Kachi Bharai'), ('Yard','Stock')"));
            company().execute(QStringLiteral(
                "INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, numBrikP_Rate, "
                "numBrikP_RatePerItems, numTileP_Rate, numTileP_RatePerItems, numKatPercent) VALUES "
                "('Ramesh Carrier','Ramu','Carrier',0,0,0,0,2), ('Mohan Pather','Mohan','Pather',250,1000,0,0,0)"));
            company().execute(QStringLiteral(
                "INSERT INTO KachiDhuhaiRates (strLedgerName, strLocationName, numDhuhaiRateRs, numRatePerItems) "
                "VALUES ('Ramesh Carrier','Bhatta Ground',450,1000), ('Ramesh Carrier','Ara Field',500,1000)"));
            company().execute(QStringLiteral(
                "INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strCarrierName, strLocationName, strPatherName, "
                "numTotalBriksBeforeKat, numTotalTilesBeforeKat, numTotalBriks, numTotalTiles, "
                "strRawStorageLocationID, numD_Rate, numD_RatePerItems, numTotalBrik_D_Amount, "
                "numTotalTile_D_Amount, numTotal_D_Amount, numBrik_P_Rate, numBrik_P_RatePerItems, numTile_P_Rate, "
                "numTile_P_RatePerItems, numBrik_P_Amount, numTile_P_Amount, numTotal_P_Amount, numBrikKatRate, "
                "numBrikKatQty, numTileKatRate, numTileKatQty) VALUES (10, '2024-05-20', 'Ramesh Carrier', "
                "'Bhatta Ground', 'Mohan Pather', 1000, 0, 1000, 0, 'G1', 400, 1000, 400, 0, 400, 250, 1000, 0, 0, "
                "250, 0, 250, 0, 0, 0, 0)"));
        }));
        script = std::make_unique<ui::TestScript>();
    }
    void cleanupTestCase()
    {
        script.reset();
        testsupport::closeMainWindowAndCompany(main, dir);
    }
    void init()
    {
        testsupport::logInWithEntryRights();
        main->MDIForm_Activate();
        settle();
    }
    void cleanup()
    {
        testsupport::closeOpenedWindows(main);
        script->clearRecords();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.data()));
    }

    // A line lifted from the stock location Yard takes no pather; the next line's moulding
    // location, Bhatta Ground, is taken at its first Enter and the pather editor follows.
    void aMouldingLocationAfterAStockLine()
    {
        QAction* item = main->menuItem(QStringLiteral("mnuKachiDhuhai"));
        QVERIFY(item && item->isEnabled());
        item->trigger();
        settle();
        auto* form = qobject_cast<frmKachiDhuhaiMethod2*>(CommandRegistry::instance().lastOpened());
        QVERIFY(form);
        FlexGrid* g = form->fGrid_DSFOE;
        key(Qt::Key_Tab);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCarrierName"));
        enter(QStringLiteral("Ram"));
        enter(QStringLiteral("Ya"));
        QCOMPARE(QStringLiteral("%1@%2").arg(focusName()).arg(g->col()), QStringLiteral("numNumbers@5"));
        QCOMPARE(g->textMatrix(1, 4), QStringLiteral("NA"));
        for (const char* t : { "300", "0", "0", "0", "G1", "s" })
            enter(QString::fromLatin1(t));
        QCOMPARE(g->row(), 2);
        enter(QStringLiteral("Ram"));
        enter(QStringLiteral("Bh"));
        QCOMPARE(g->textMatrix(2, 3), QStringLiteral("Bhatta Ground"));
        QCOMPARE(focusName(), QStringLiteral("strPatherName"));
        QCOMPARE(script->shownTexts(), QStringList());
        enter(QStringLiteral("Mohan"));
        QCOMPARE(g->textMatrix(2, 4), QStringLiteral("Mohan Pather"));
    }

    // Carrying 10 on show: leaving its carrier box looks the rate up again, 450 per 1000 in place
    // of the stored 400, and the amount follows (1000 x 450 / 1000).
    void aShownVoucherTakesTheRateInForce()
    {
        frmKachiDhuhai* form = openVoucher();
        QVERIFY(form);
        findTen(form);
        QCOMPARE(form->numDhuhaiVno->text(), QStringLiteral("10"));
        QCOMPARE(vb::val(form->numD_Rate->text()), 400.0);
        clickInto(form->strCarrierName);
        key(Qt::Key_Tab);
        QCOMPARE(vb::val(form->numD_Rate->text()), 450.0);
        QCOMPARE(vb::val(form->numD_RatePerItems->text()), 1000.0);
        QCOMPARE(vb::val(form->numTotal_D_Amount->text()), 450.0);
        QCOMPARE(script->shownTexts(), QStringList());
    }

    // "Show Rates" takes the number box's focus colours while it holds the focus, and the form's
    // background with black text once it is left.
    void showRatesShowsTheFocus()
    {
        frmKachiDhuhai* form = openVoucher();
        QVERIFY(form);
        findTen(form);
        clickInto(form->strRawStorageLocationID);
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("chkShowRates"));
        QCheckBox* chk = form->chkShowRates;
        QCOMPARE(chk->palette().color(chk->backgroundRole()).name(),
            ui::vbColor(form->numDhuhaiVno->gotFocusBackColor()).name());
        QCOMPARE(chk->palette().color(chk->foregroundRole()).name(),
            ui::vbColor(form->numDhuhaiVno->gotFocusForeColor()).name());
        key(Qt::Key_Tab);
        QVERIFY(focusName() != QLatin1String("chkShowRates"));
        QCOMPARE(chk->palette().color(chk->foregroundRole()).name(), QColor(Qt::black).name());
        QCOMPARE(
            chk->palette().color(chk->backgroundRole()).name(), form->palette().color(form->backgroundRole()).name());
    }
};

TEJORA_TEST(tst_CarryingByClerk)

#include "tst_CarryingByClerk.moc"

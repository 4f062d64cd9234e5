// The two carrying windows as a clerk meets them: the day's carrying (Process > Kachi Bharai) and
// the carrying voucher (its hidden command), each opened by its command in the real main window,
// by a clerk holding exactly the rights the case needs, keys sent where the focus is, the buttons
// pressed and the message boxes read.
//
// The company: moulding location Bhatta Road, raw store Kothi, stock place Store; carrier Kalu
// (kat 2 %, agent Mukhia at 20 per 1000) carrying from Bhatta Road at 100 per 1000; pather Ramu
// (nick RM) at 250 per 1000 bricks and 300 per 1000 tiles, who moulded 5000 bricks at Bhatta
// Road; carrying 7 of 05-12-2026 took 1000 of them to Kothi.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/VbColor.h"
#include "production/frmKachiDhuhai.h"
#include "production/frmKachiDhuhaiMethod2.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"
#include "tests/support/WindowManager.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;
using testsupport::settle;

void typeEnter(const QString& text)
{
    if (!text.isEmpty())
        type(text);
    key(Qt::Key_Return);
}

// The box's text replaced by typing where the focus is.
void typeOver(const QString& text)
{
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Backspace);
    if (!text.isEmpty())
        type(text);
}

// A button's access key pressed where the focus is; the click has come once the button is up.
void press(QPushButton* button)
{
    QVERIFY(button);
    const QString caption = button->text();
    const Qt::Key k = Qt::Key(caption.at(caption.indexOf(QLatin1Char('&')) + 1).toUpper().unicode());
    key(k, Qt::AltModifier);
    QTRY_VERIFY(!button->isDown());
    settle();
}

db::Connection& company() { return objADO->CmnConection(); }

// A mouse double click in the middle of a grid cell, after the click that comes first.
void doubleClickCell(FlexGrid* g, int r, int c)
{
    testsupport::clickCell(g, r, c);
    settle();
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(r, c).center());
    settle();
}

const QDate kStoredDay(2026, 12, 5);

}

// ------------------------------------------------------------------------------------------------
// The day's carrying, opened by Process > Kachi Bharai.
class tst_CarryingDayByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    frmKachiDhuhaiMethod2* open()
    {
        QAction* item = main->menuItem(QStringLiteral("mnuKachiDhuhai"));
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        settle();
        return qobject_cast<frmKachiDhuhaiMethod2*>(CommandRegistry::instance().lastOpened());
    }

    // The date typed over the box's and the box left by Tab, as the clerk loads a day.
    void loadDay(const QString& date)
    {
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        typeOver(date);
        key(Qt::Key_Tab);
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2026, 4, 1), [] {
            datWorkingDate = QDate(2026, 12, 16);
            db::Connection& c = company();
            c.execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES "
                                     "('Bhatta Road', 'Pather'), ('Kothi', 'Kachi Bharai'), ('Store', 'Stock')"));
            c.execute(QStringLiteral(
                "INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, strContracterName, "
                "numKatPercent, numLabourRate, numPerItems) VALUES ('Kalu', 'KL', 'Carrier', 'Mukhia', 2, 0, 0), "
                "('Shera', 'SH', 'Carrier', NULL, 0, 0, 0), "
                "('Mukhia', 'MK', 'Agent Carriers', NULL, 0, 20, 1000)"));
            c.execute(QStringLiteral(
                "INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, numBrikP_Rate, "
                "numBrikP_RatePerItems, numTileP_Rate, numTileP_RatePerItems) VALUES ('Ramu', 'RM', 'Pather', 250, "
                "1000, 300, 1000)"));
            c.execute(QStringLiteral("INSERT INTO KachiDhuhaiRates (strLedgerName, strLocationName, numDhuhaiRateRs, "
                                     "numRatePerItems) VALUES ('Kalu', 'Bhatta Road', 100, 1000)"));
            c.execute(QStringLiteral("INSERT INTO PawaMaster (strPawaName) VALUES ('Double')"));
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
        for (const char* table : { "KachiDhuhai", "KachiDhuhai_PawaDetail", "KachiDhuhai_CarrierDetail" })
            company().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        company().execute(QStringLiteral(
            "INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strCarrierName, strLocationName, strPatherName, "
            "strRawStorageLocationID, numTotalBriksBeforeKat, numTotalTilesBeforeKat, numTotalBriks, numTotalTiles, "
            "numBrik_P_Rate, numBrik_P_RatePerItems, numBrik_P_Amount, numTotal_P_Amount, numBrikKatRate) VALUES "
            "(7, '2026-12-05', 'Kalu', 'Bhatta Road', 'Ramu', 'Kothi', 1000, 0, 1000, 0, 250, 1000, 250, 250, 2)"));
        testsupport::logInWithEntryRights();
        main->MDIForm_Activate();
        settle();
    }
    void cleanup()
    {
        testsupport::closeOpenedWindows(main);
        script->clearRecords();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.data(), testsupport::kWindowManagerMs));
    }

    // The window as it opens and the road Tab takes through it: the date box first, holding the
    // working date; the carrying grid, the pawa grid, the three buttons, then the carrier summary.
    void asItOpensAndItsTabOrder()
    {
        frmKachiDhuhaiMethod2* form = open();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Kachi Bharai"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        // The activation puts the working date in as 16/12/2026; a date put into the box takes
        // the box's pattern, dd-MM-yyyy, at once.
        QCOMPARE(testsupport::boxOf(form->datDate)->text(), QStringLiteral("16-12-2026"));
        QCOMPARE(form->lblPawa->text(), QStringLiteral("Pawa Detail"));
        QCOMPARE(form->lblKat->text(), QStringLiteral("Carrier Summary"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(form->cmdClear->text(), QStringLiteral("&Clear"));
        QCOMPARE(form->cmdReturn->text(), QStringLiteral("&Return"));
        // Each grid's columns take their shares of its width, in whole twips, as the grids are
        // formatted (Clear formats them again), a heading wider than its share or not; the
        // others are hidden. The window as wide as the form comes out on a clerk's 1366 screen
        // (the headless screen is smaller).
        form->window() == form ? form->resize(1340, 700) : form->parentWidget()->resize(1340, 700);
        settle();
        press(form->cmdClear);
        QTest::mouseClick(testsupport::boxOf(form->datDate), Qt::LeftButton);
        settle();
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        const QList<QPair<FlexGrid*, QList<double>>> shares { { form->fGrid_DSFOE,
                                                                  { 0, 0, 10, 17, 19, 6, 6, 7, 7, 0, 0, 10, 0, 0, 0, 0,
                                                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                      15 } },
            { form->fGrid_Pawa_DSFOE, { 8, 15, 20, 12, 12, 25 } },
            { form->fGrid_Kat_DSFOE, { 16, 13, 8, 8, 9, 7, 8, 8, 0, 0, 0, 0, 0, 0, 19.5 } } };
        for (const auto& [grid, share] : shares) {
            const double width = grid->width() * 15.0;
            for (int c = 0; c < share.size(); ++c)
                QVERIFY2(grid->colWidth(c) == int(std::lround(width * share[c] / 100)),
                    qPrintable(QStringLiteral("%1 column %2: %3 twips, its share %4 % of %5")
                                   .arg(grid->objectName())
                                   .arg(c)
                                   .arg(grid->colWidth(c))
                                   .arg(share[c])
                                   .arg(width)));
        }
        QStringList road;
        for (int i = 0; i < 6; ++i) {
            key(Qt::Key_Tab);
            road << focusName();
        }
        QCOMPARE(road,
            (QStringList { "fGrid_DSFOE", "fGrid_Pawa_DSFOE", "cmdSave", "cmdClear", "cmdReturn", "fGrid_Kat_DSFOE" }));
        QVERIFY(script->shownTexts().isEmpty());
    }

    // Opened by its command on a working date that has a carrying stored: the date box holds the
    // date and the focus, and no day is loaded until the box is left; the kat percentages are
    // those of the company's settings (3 and 4), not emptied by a day without carrying.
    void opensWithoutLoadingTheDay()
    {
        SaveOption(QStringLiteral("nedonumBriks"), QStringLiteral("3"), true);
        SaveOption(QStringLiteral("nedonumTiles"), QStringLiteral("4"), true);
        company().execute(QStringLiteral("UPDATE KachiDhuhai SET datDate = '2026-12-16'"));
        frmKachiDhuhaiMethod2* form = open();
        QVERIFY(form);
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        QCOMPARE(testsupport::boxOf(form->datDate)->text(), QStringLiteral("16-12-2026"));
        FlexGrid* g = form->fGrid_DSFOE;
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->textMatrix(1, 2), QString());
        QCOMPARE(vb::val(form->numKatRateBriks), 3.0);
        QCOMPARE(vb::val(form->numKatRateTiles), 4.0);
        // Leaving the box loads the day.
        key(Qt::Key_Tab);
        QCOMPARE(g->textMatrix(1, 2), QStringLiteral("Kalu"));
        QCOMPARE(vb::val(form->numKatRateBriks), 2.0);
        QVERIFY(script->shownTexts().isEmpty());
        SaveOption(QStringLiteral("nedonumBriks"), QString(), true);
        SaveOption(QStringLiteral("nedonumTiles"), QString(), true);
    }

    // A stored day loaded by leaving the date box: its carrying as stored, the pather's "NA"
    // for none and the remark's, one numbered pawa line for a day without pawa; a day with no
    // carrying leaves one empty line in each grid; an empty box is refused in words.
    void loadingADay()
    {
        frmKachiDhuhaiMethod2* form = open();
        QVERIFY(form);
        loadDay(QStringLiteral("05/12/2026"));
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        FlexGrid* g = form->fGrid_DSFOE;
        QCOMPARE(g->rows(), 2);
        const QStringList cells { g->textMatrix(1, 0), g->textMatrix(1, 1), g->textMatrix(1, 2), g->textMatrix(1, 3),
            g->textMatrix(1, 4), g->textMatrix(1, 5), g->textMatrix(1, 11), g->textMatrix(1, 21),
            g->textMatrix(1, 31) };
        QCOMPARE(
            cells, (QStringList { "7", "05/12/2026", "Kalu", "Bhatta Road", "Ramu", "1000", "Kothi", "250", "NA" }));
        QCOMPARE(form->fGrid_Pawa_DSFOE->rows(), 2);
        QCOMPARE(form->fGrid_Pawa_DSFOE->textMatrix(1, 0), QStringLiteral("1"));

        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        loadDay(QStringLiteral("06/12/2026"));
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->textMatrix(1, 2), QString());

        key(Qt::Key_Tab, Qt::ShiftModifier);
        loadDay(QString());
        QCOMPARE(script->shownTexts(), QStringList { "Enter Date." });
        QCOMPARE(script->shown().last().title, QStringLiteral("Information!"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
    }

    // Esc hides the carrying grid's open cell first; an open cell of the pawa or kat grid does
    // not stop the question, which a No leaves the window open after, the cell closed.
    void escapeFromEachGrid_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<int>("tabs"); // from the carrying grid: the pawa grid, three buttons, the summary
        QTest::newRow("carrying grid's cell open") << "fGrid_DSFOE" << false << 0;
        QTest::newRow("pawa grid's cell open") << "fGrid_Pawa_DSFOE" << true << 1;
        QTest::newRow("kat grid's cell open") << "fGrid_Kat_DSFOE" << true << 5;
        QTest::newRow("no cell open") << "" << true << 0;
    }
    void escapeFromEachGrid()
    {
        QFETCH(QString, grid);
        QFETCH(bool, asks);
        QFETCH(int, tabs);
        frmKachiDhuhaiMethod2* form = open();
        QVERIFY(form);
        loadDay(QStringLiteral("05/12/2026"));
        for (int i = 0; i < tabs; ++i)
            key(Qt::Key_Tab);
        if (!grid.isEmpty()) {
            QCOMPARE(focusName(), grid);
            key(Qt::Key_Return); // opens the current cell
            QVERIFY(form->findChild<FlexGrid*>(grid) != QApplication::focusWidget());
        }
        script->setBoxResponder([](const ui::TestScript::Box&) { return int(vbNo); });
        key(Qt::Key_Escape);
        script->setBoxResponder({});
        QCOMPARE(script->shownTexts(), asks ? QStringList { "Do you want to close this form?" } : QStringList());
        if (asks && !script->shown().isEmpty())
            QCOMPARE(script->shown().last().title, QStringLiteral("Confirm!"));
        QVERIFY(form->isVisible());
        // The Esc closed the open cell too, after the question's No as without a question.
        QCOMPARE(focusName(), grid.isEmpty() ? QStringLiteral("fGrid_DSFOE") : grid);
    }

    // A day typed from the grids as the clerk types it: a carrying line cell by cell, Enter on
    // the next line's empty carrier leading to the pawa grid, a pawa line, Enter on the next empty
    // gher leading to the summary, Enter on its last remark leading to Save, Enter there saving.
    void aDayTypedAndSaved()
    {
        frmKachiDhuhaiMethod2* form = open();
        QVERIFY(form);
        loadDay(QStringLiteral("06/12/2026"));
        FlexGrid* g = form->fGrid_DSFOE;
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        QCOMPARE(g->col(), 2);
        key(Qt::Key_Return);
        for (const char* typed : { "Kalu", "Bhatta", "RM", "1234", "0", "40", "0", "Kothi", "" })
            typeEnter(QString::fromLatin1(typed));
        QCOMPARE(focusName(), QStringLiteral("strCarrierName"));
        QCOMPARE(g->row(), 2);
        // 1234 bricks at 250 per 1000 is 308.5 to the pather; the carrier's kat, 2 %, and his
        // agent's 20 per 1000 come with him; his pay is the summary's.
        QStringList line;
        for (int c : { 0, 1, 2, 3, 4, 9, 11, 12, 16, 17, 18, 21, 23, 24, 25, 28, 29, 30, 31 })
            line << g->textMatrix(1, c);
        QCOMPARE(line,
            (QStringList { "0", "06/12/2026", "Kalu", "Bhatta Road", "Ramu", "1234", "Kothi", "0", "0", "250", "1000",
                "308.5", "308.5", "2", "0", "20", "1000", "0", "NA" }));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("fGrid_Pawa_DSFOE"));
        // The summary: 1234 less 40 broken is 1194; 2 % of it 23.88, 24; 1170 net at 100 per 1000
        // is 117.00 to Kalu and at 20 per 1000 23.40 to his agent.
        FlexGrid* k = form->fGrid_Kat_DSFOE;
        QCOMPARE(k->rows(), 2);
        QStringList kat;
        for (int c = 0; c < 15; ++c)
            kat << k->textMatrix(1, c);
        QCOMPARE(kat,
            (QStringList { "Kalu", "Bhatta Road", "1194", "0", "1194", "2", "24", "1170", "100", "1000", "117.00", "20",
                "1000", "23.40", "NA" }));

        // The pawa line: a gher typed and left by Tab leaves the grid and puts nothing in; back
        // into the grid, the gher put in by Enter, then its pawa type; on the next line's empty
        // gher Enter leads to the summary.
        key(Qt::Key_Return);
        type(QStringLiteral("Kothi"));
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("cmdSave"));
        QCOMPARE(form->fGrid_Pawa_DSFOE->textMatrix(1, 1), QString());
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("fGrid_Pawa_DSFOE"));
        key(Qt::Key_Return);
        typeEnter(QStringLiteral("Kothi"));
        for (const char* typed : { "Double", "500", "", "" })
            typeEnter(QString::fromLatin1(typed));
        QCOMPARE(focusName(), QStringLiteral("strRawStorageLocationID"));
        QCOMPARE(form->fGrid_Pawa_DSFOE->row(), 2);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("fGrid_Kat_DSFOE"));
        key(Qt::Key_Return);
        typeEnter(QString());
        typeEnter(QString());
        typeEnter(QString());
        QCOMPARE(focusName(), QStringLiteral("cmdSave"));
        QVERIFY(script->shownTexts().isEmpty());
        key(Qt::Key_Return);
        QCOMPARE(script->shownTexts(), QStringList { "Saved Successfully." });
        QCOMPARE(script->shown().last().title, QStringLiteral("Information!"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        // Numbered on from the highest stored carrying, 7; 40 broken at the pather's 250 per 1000
        // is worth 10.00.
        QCOMPARE(company().rows(
                     QStringLiteral("SELECT numDhuhaiVno, datDate, strCarrierName, strLocationName, strPatherName, "
                                    "strRawStorageLocationID, numTotalBriksBeforeKat, numKharabaBricks, numTotalBriks, "
                                    "numTotal_D_Amount, numTotal_P_Amount, numBrikKatRate, numAgentCarrierRate, "
                                    "numKharabaBrickAmt, strRemarks FROM KachiDhuhai WHERE numDhuhaiVno <> 7")),
            (QList<QVariantList> { { 8LL, QStringLiteral("2026-12-06"), QStringLiteral("Kalu"),
                QStringLiteral("Bhatta Road"), QStringLiteral("Ramu"), QStringLiteral("Kothi"), 1234.0, 40.0, 1234.0,
                0.0, 308.5, 2.0, 20.0, 10.0, QVariant() } }));
        QCOMPARE(company().rows(QStringLiteral("SELECT numSrNo, strGherNo, strPawaName, numQty, numChappa, strRemarks "
                                               "FROM KachiDhuhai_PawaDetail WHERE datDate = '2026-12-06'")),
            (QList<QVariantList> {
                { 1LL, QStringLiteral("Kothi"), QStringLiteral("Double"), 500.0, 0.0, QStringLiteral("NA") } }));
        // Enter through the kat quantity puts its 24 in again: 24 of 1194 is 2.01 %.
        QCOMPARE(company().rows(QStringLiteral(
                     "SELECT strCarrierName, strLocationName, numBriksB4Kat, numTotalQty, numKatPer, numKatQty, "
                     "numNetQty, numDhuhaiRate, numDhuhaiRatePerItem, numDhuhaiAmt, numCarrierAgentAmt, strRemarks "
                     "FROM KachiDhuhai_CarrierDetail WHERE datDate = '2026-12-06'")),
            (QList<QVariantList> { { QStringLiteral("Kalu"), QStringLiteral("Bhatta Road"), 1194.0, 1194.0, 2.01, 24.0,
                1170.0, 100.0, 1000.0, 117.0, 23.4, QStringLiteral("NA") } }));
        // The grids empty again, the date kept.
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->textMatrix(1, 2), QString());
        QCOMPARE(testsupport::boxOf(form->datDate)->text(), QStringLiteral("06-12-2026"));
    }

    // The unloading places' list serves the carrying grid's Unloaded At and the pawa grid's Gher
    // No: a gher typed in the pawa grid and taken by Enter goes into the pawa line, and the
    // focus on to its pawa type; the carrying grid is left as it was.
    void aGherTakenByEnter()
    {
        frmKachiDhuhaiMethod2* form = open();
        QVERIFY(form);
        loadDay(QStringLiteral("05/12/2026"));
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("fGrid_Pawa_DSFOE"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strRawStorageLocationID"));
        typeEnter(QStringLiteral("Kothi"));
        QCOMPARE(focusName(), QStringLiteral("strPawaType_DSFOE"));
        QCOMPARE(form->fGrid_Pawa_DSFOE->textMatrix(1, 1), QStringLiteral("Kothi"));
        QVERIFY(!form->GI->IC_R_Visible);
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 2), QStringLiteral("Kalu"));
    }

    // A carrying entered one at a time (no waste, agent or remark stored) saved again with its
    // day: its waste and agent fields hold 0, its remark stays empty; the day's summary pays its
    // carrier on it: 1000 less 2 % kat is 980 at 100 per 1000, 98.00.
    void aStoredDaySavedAgain()
    {
        frmKachiDhuhaiMethod2* form = open();
        QVERIFY(form);
        loadDay(QStringLiteral("05/12/2026"));
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(), QStringList { "Saved Successfully." });
        QCOMPARE(company().rows(QStringLiteral("SELECT numKharabaBricks, numKharabaTiles, numKharabaBrickAmt, "
                                               "numKharabaTileAmt, numAgentCarrierRate, numAgentCarrierAmount, "
                                               "strRemarks, numTotalBriks FROM KachiDhuhai")),
            (QList<QVariantList> { { 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, QVariant(), 1000.0 } }));
        QCOMPARE(company().rows(QStringLiteral("SELECT strCarrierName, numBriksB4Kat, numKatPer, numKatQty, "
                                               "numNetQty, numDhuhaiAmt FROM KachiDhuhai_CarrierDetail")),
            (QList<QVariantList> { { QStringLiteral("Kalu"), 1000.0, 2.0, 20.0, 980.0, 98.0 } }));
    }

    // Carrying 7 entered one at a time with its own carrier pay (100 per 1000 on 1000 bricks),
    // its bricks changed to 1100 in the day and saved: the summary alone pays the carrier, 1100
    // less 2 % kat (22) is 1078 at 100 per 1000, 107.80, and the carrying keeps no pay of its own,
    // so the bricks are paid for once.
    void aCarryingsOwnPayGivesWayToTheSummary()
    {
        company().execute(QStringLiteral("UPDATE KachiDhuhai SET numD_Rate = 100, numD_RatePerItems = 1000, "
                                         "numTotalBrik_D_Amount = 100, numTotal_D_Amount = 100"));
        frmKachiDhuhaiMethod2* form = open();
        QVERIFY(form);
        loadDay(QStringLiteral("05/12/2026"));
        FlexGrid* g = form->fGrid_DSFOE;
        testsupport::clickCell(g, 1, 5);
        settle();
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("numNumbers"));
        typeOver(QStringLiteral("1100"));
        key(Qt::Key_Return);
        QCOMPARE(g->textMatrix(1, 5), QStringLiteral("1100"));
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(), QStringList { "Saved Successfully." });
        QCOMPARE(company().rows(QStringLiteral("SELECT numTotalBriksBeforeKat, numD_Rate, numTotal_D_Amount FROM "
                                               "KachiDhuhai")),
            (QList<QVariantList> { { 1100.0, 0.0, 0.0 } }));
        QCOMPARE(company().rows(QStringLiteral("SELECT numBriksB4Kat, numKatQty, numNetQty, numDhuhaiAmt FROM "
                                               "KachiDhuhai_CarrierDetail")),
            (QList<QVariantList> { { 1100.0, 22.0, 1078.0, 107.8 } }));
    }

    // The carrying grid's refusals, each in its words, under its title, with its icon.
    void cellRefusals_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::newRow("no bricks and no tiles")
            << QStringList { "Kalu", "Bhatta", "RM", "0", "0" } << "Either of the Brik or Tile quantity must be given."
            << "Error!" << int(vbCritical);
        // The stock place takes no pather: the bricks follow the location.
        QTest::newRow("unloaded where lifted") << QStringList { "Kalu", "Store", "5", "0", "0", "0", "Store" }
                                               << "Location and Unload Location Cannot be Same."
                                               << "Validation" << int(vbInformation);
        QTest::newRow("no rate for the carrier there")
            << QStringList { "Shera", "Bhatta", "RM" }
            << "Kachi Bharai Rates For the selected location and Carrier is not Defined. You wont be able to enter "
               "this record until you define Kachi Bharai Rates."
            << "Information!" << int(vbInformation);
    }
    void cellRefusals()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, told);
        QFETCH(QString, title);
        QFETCH(int, icon);
        frmKachiDhuhaiMethod2* form = open();
        QVERIFY(form);
        loadDay(QStringLiteral("06/12/2026"));
        key(Qt::Key_Return);
        for (const QString& t : typed)
            typeEnter(t);
        QCOMPARE(script->shownTexts(), QStringList { told });
        QCOMPARE(script->shown().last().title, title);
        QCOMPARE(script->shown().last().icon, icon);
        // The text refused, the cell still open.
        QVERIFY(form->GI->IC_R_Visible);
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, form->fGrid_DSFOE->col()), QString());
    }

    // The save's refusals, Save pressed by its access key, each in its words, title and icon, the
    // focus where the clerk goes on; a clerk without any entry right saves all the same.
    void saveRefusals_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no date") << "" << QStringList {} << "all"
                                 << QStringList { "Enter Date." }
                                 << "Error!" << int(vbCritical) << "datDate";
        QTest::newRow("no complete line") << "06/12/2026" << QStringList {} << "all"
                                          << QStringList { "Some rows are not complete." }
                                          << "Error!" << int(vbCritical) << "fGrid_DSFOE";
        // A day whose one line is partly typed: the line is asked about as beside complete ones;
        // Yes leaves no complete line, which is refused.
        QTest::newRow("only a partly typed line")
            << "06/12/2026" << QStringList { "Kalu", "Bhatta", "RM" } << "all"
            << QStringList { "Row 1 is incomplete (Briks is empty) and will not be saved. Save the other rows?",
                   "Some rows are not complete." }
            << "Error!" << int(vbCritical) << "fGrid_DSFOE";
        // The day asks no entry right: a clerk without any saves the day shown.
        QTest::newRow("no entry right") << "05/12/2026" << QStringList {} << "none"
                                        << QStringList { "Saved Successfully." }
                                        << "Information!" << int(vbInformation) << "datDate";
    }
    void saveRefusals()
    {
        QFETCH(QString, date);
        QFETCH(QStringList, typed);
        QFETCH(QString, rights);
        QFETCH(QStringList, told);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QString, focus);
        if (rights == QLatin1String("none"))
            testsupport::logInWithEntryRights(false, false, false);
        frmKachiDhuhaiMethod2* form = open();
        QVERIFY(form);
        if (!date.isEmpty())
            loadDay(date);
        else
            typeOver(QString());
        if (!typed.isEmpty()) {
            key(Qt::Key_Return);
            for (const QString& t : typed)
                typeEnter(t);
            key(Qt::Key_Escape);
        }
        const int stored = company().scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai")).toInt();
        if (!typed.isEmpty())
            script->answer(vbYes);
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(), told);
        QCOMPARE(script->shown().last().title, title);
        QCOMPARE(script->shown().last().icon, icon);
        QCOMPARE(focusName(), focus);
        QCOMPARE(company().scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai")).toInt(), stored);
    }

    // A line lifted from the stock place Store takes no pather; the next line's moulding location,
    // Bhatta Road, is taken at its first Enter and the pather editor follows.
    void aMouldingLocationAfterAStockLine()
    {
        frmKachiDhuhaiMethod2* form = open();
        QVERIFY(form);
        FlexGrid* g = form->fGrid_DSFOE;
        key(Qt::Key_Tab);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCarrierName"));
        typeEnter(QStringLiteral("Ka"));
        typeEnter(QStringLiteral("St"));
        QCOMPARE(QStringLiteral("%1@%2").arg(focusName()).arg(g->col()), QStringLiteral("numNumbers@5"));
        QCOMPARE(g->textMatrix(1, 4), QStringLiteral("NA"));
        for (const char* t : { "300", "", "", "", "Ko", "s" }) {
            if (*t == 0)
                typeOver(QStringLiteral("0"));
            typeEnter(QString::fromLatin1(t));
        }
        QCOMPARE(g->row(), 2);
        typeEnter(QStringLiteral("Ka"));
        typeEnter(QStringLiteral("Bh"));
        QCOMPARE(g->textMatrix(2, 3), QStringLiteral("Bhatta Road"));
        QCOMPARE(focusName(), QStringLiteral("strPatherName"));
        QCOMPARE(script->shownTexts(), QStringList());
        typeEnter(QStringLiteral("RM"));
        QCOMPARE(g->textMatrix(2, 4), QStringLiteral("Ramu"));
    }
};

TEJORA_TEST(tst_CarryingDayByClerk)

// ------------------------------------------------------------------------------------------------
// The carrying voucher, opened by its hidden command (the report views' drill-down opens it too).
class tst_CarryingVoucherByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    // The menu item is hidden: its command, as the report views' drill-down runs it.
    frmKachiDhuhai* open()
    {
        if (CommandRegistry::instance().run(QStringLiteral("mnuKachiDhuhaiMethod1")) != CommandRegistry::Result::Ran)
            return nullptr;
        settle();
        return qobject_cast<frmKachiDhuhai*>(CommandRegistry::instance().lastOpened());
    }
    static QPushButton* button(QWidget* form, const char* name)
    {
        return form->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    static QString shown(QWidget* box) { return testsupport::boxOf(box)->text(); }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2026, 4, 1), [] {
            datWorkingDate = QDate(2026, 12, 16);
            db::Connection& c = company();
            c.execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES "
                                     "('Bhatta Road', 'Pather'), ('Kothi', 'Kachi Bharai'), ('Store', 'Stock')"));
            c.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) "
                                     "VALUES ('Kalu', 'KL', 'Carrier'), ('Shera', 'SH', 'Carrier')"));
            c.execute(QStringLiteral(
                "INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, numBrikP_Rate, "
                "numBrikP_RatePerItems, numTileP_Rate, numTileP_RatePerItems) VALUES ('Ramu', 'RM', 'Pather', 250, "
                "1000, 300, 1000)"));
            c.execute(QStringLiteral("INSERT INTO KachiDhuhaiRates (strLedgerName, strLocationName, numDhuhaiRateRs, "
                                     "numRatePerItems) VALUES ('Kalu', 'Bhatta Road', 100, 1000)"));
            c.execute(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName) VALUES (1, "
                                     "'2026-12-01', 'Bhatta Road')"));
            c.execute(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalBriksMoulded, "
                                     "numTotalTilesMoulded) VALUES (1, 1, 'Ramu', 5000, 0)"));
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
        company().execute(QStringLiteral("DELETE FROM KachiDhuhai"));
        company().execute(QStringLiteral(
            "INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strCarrierName, strLocationName, strPatherName, "
            "strRawStorageLocationID, numTotalBriksBeforeKat, numTotalTilesBeforeKat, numTotalBriks, numTotalTiles, "
            "numD_Rate, numD_RatePerItems, numTotalBrik_D_Amount, numTotal_D_Amount, numBrik_P_Rate, "
            "numBrik_P_RatePerItems, numTile_P_Rate, numTile_P_RatePerItems, numBrik_P_Amount, numTotal_P_Amount) "
            "VALUES (7, '2026-12-05', 'Kalu', 'Bhatta Road', 'Ramu', 'Kothi', 1000, 0, 1000, 0, 100, 1000, 100, "
            "100, 250, 1000, 300, 1000, 250, 250)"));
        testsupport::logInWithEntryRights();
        main->MDIForm_Activate();
        settle();
    }
    void cleanup()
    {
        testsupport::closeOpenedWindows(main);
        script->clearRecords();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.data(), testsupport::kWindowManagerMs));
    }

    // The window as it opens: its caption and buttons, the next number proposed, the working date
    // in the date box and the focus there, the dialogs hidden, the search list's entries in their
    // order, the list of vouchers under its headings.
    void asItOpens()
    {
        frmKachiDhuhai* form = open();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Kachi Bharai"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        QCOMPARE(shown(form->numDhuhaiVno), QStringLiteral("8"));
        QCOMPARE(shown(form->datDate), QStringLiteral("16-12-2026"));
        QStringList captions;
        for (const char* name : { "cmdSave", "cmdModify", "cmdDelete", "cmdFilter", "cmdClear", "cmdReturn", "cmdFirst",
                 "cmdNext", "cmdPrevious", "cmdLast", "cmdFindKeyFieldOfMaster" })
            captions << (button(form, name) ? button(form, name)->text() : QStringLiteral("none"));
        QCOMPARE(captions,
            (QStringList { "&Save", "&Modify", "&Delete", "Fil&ter...", "&Clear", "&Return", "&First", "Ne&xt",
                "Pre&vious", "&Last", "F&ind..." }));
        QVERIFY(!form->frameRatesDialog->isVisible());
        QVERIFY(!form->FrameSearch->isVisible());
        QStringList entries;
        for (int i = 0; i < form->lstSearch->count(); ++i)
            entries << form->lstSearch->itemText(i);
        QCOMPARE(entries,
            (QStringList { "Voucher No", "Date", "Pathai Location", "Carrier Name (Kachi Bharai Wala)", "Total Briks",
                "Total Tiles", "Pather Name", "Unloaded At", "Total Brik D Amount", "Total Tile D Amount",
                "Total D Amount", "Brik P Amount", "Tile P Amount", "Total P Amount" }));
        QStringList headings;
        for (int c = 0; c < form->fGrid->cols(); ++c)
            headings << form->fGrid->textMatrix(0, c).trimmed();
        QCOMPARE(headings,
            (QStringList {
                "V No", "Date", "Pathai Location", "Carrier", "Briks", "Tiles", "Pather Name", "Unloaded At" }));
        QCOMPARE(form->fGrid->rows(), 2);
        QCOMPARE(form->fGrid->textMatrix(1, 0), QStringLiteral("7"));
        // The list's columns: so many 24360ths of its width.
        const double width = form->fGrid->width() * 15.0;
        const QList<int> parts { 1500, 2700, 4250, 4075, 1850, 1925, 3975, 3075 };
        for (int c = 0; c < parts.size(); ++c)
            QVERIFY2(qAbs(form->fGrid->colWidth(c) - width * parts[c] / 24360) <= 30,
                qPrintable(
                    QStringLiteral("column %1: %2 twips of %3").arg(c).arg(form->fGrid->colWidth(c)).arg(width)));
        // The rates dialog's caption strip.
        QVERIFY(form->lblRatesDialog.value(5));
        QCOMPARE(form->lblRatesDialog.value(5)->text(), QStringLiteral("Rates"));
    }

    // Save and New follow the right to make entries, Modify the right to change them and Delete
    // the right to delete them, read again at every activation.
    void rightsAtEveryActivation_data()
    {
        QTest::addColumn<bool>("make");
        QTest::addColumn<bool>("modify");
        QTest::addColumn<bool>("remove");
        QTest::newRow("entries only") << true << false << false;
        QTest::newRow("changes only") << false << true << false;
        QTest::newRow("deletions only") << false << false << true;
    }
    void rightsAtEveryActivation()
    {
        QFETCH(bool, make);
        QFETCH(bool, modify);
        QFETCH(bool, remove);
        frmKachiDhuhai* form = open();
        QVERIFY(form);
        QVERIFY(button(form, "cmdSave")->isEnabled() && button(form, "cmdModify")->isEnabled()
            && button(form, "cmdDelete")->isEnabled());
        // Another window in front, the rights changed meanwhile, then back by the command.
        QAction* other = main->menuItem(QStringLiteral("mnuKachiDhuhai"));
        QVERIFY(other);
        other->trigger();
        settle();
        testsupport::logInWithEntryRights(make, modify, remove);
        QCOMPARE(open(), form);
        QCOMPARE(button(form, "cmdSave")->isEnabled(), make);
        QCOMPARE(button(form, "cmdModify")->isEnabled(), modify);
        QCOMPARE(button(form, "cmdDelete")->isEnabled(), remove);
    }

    // Enter in the empty date box moves on; in an empty list it stays; in the list of vouchers it
    // shows the voucher of the row; Esc with the rates dialog up asks to close the window.
    void enterAndEscape()
    {
        frmKachiDhuhai* form = open();
        QVERIFY(form);
        typeOver(QString());
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLocationName"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLocationName"));
        QVERIFY(script->shownTexts().isEmpty());

        // A new voucher: Tab passes Show Rates by; a shown voucher: Show Rates takes the focus.
        QTest::mouseClick(testsupport::boxOf(form->strRawStorageLocationID), Qt::LeftButton);
        settle();
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("cmdSave"));
        form->fGrid->setFocus(Qt::MouseFocusReason);
        form->fGrid->setRow(1);
        settle();
        key(Qt::Key_Return);
        QCOMPARE(shown(form->numDhuhaiVno), QStringLiteral("7"));
        QCOMPARE(button(form, "cmdSave")->text(), QStringLiteral("&New"));
        QTest::mouseClick(testsupport::boxOf(form->strRawStorageLocationID), Qt::LeftButton);
        settle();
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("chkShowRates"));

        form->chkShowRates->click();
        settle();
        QVERIFY(form->frameRatesDialog->isVisible());
        QCOMPARE(focusName(), QStringLiteral("numBrik_P_Rate"));
        QVERIFY(!form->chkShowRates->isChecked());
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to close this form?" });
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm"));
        QVERIFY(form->isVisible());
    }

    // A voucher typed box by box and saved with its access key: the kat rounded away from zero,
    // the carrier paid on the net bricks at his rate for the location, the pather on the bricks
    // before kat; the row stored, the list's new row at its foot, the next number proposed.
    void aVoucherTypedAndSaved()
    {
        frmKachiDhuhai* form = open();
        QVERIFY(form);
        key(Qt::Key_Return); // the date as proposed
        typeEnter(QStringLiteral("Bhatta"));
        typeEnter(QStringLiteral("RM"));
        QCOMPARE(form->lblCaption(25)->text(), QStringLiteral("Total Briks: 5000 Total Tiles: 0"));
        typeEnter(QStringLiteral("1060"));
        typeEnter(QStringLiteral("2.5"));
        QCOMPARE(focusName(), QStringLiteral("numTotalTilesBeforeKat"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCarrierName"));
        typeEnter(QStringLiteral("KL"));
        typeEnter(QStringLiteral("Kothi"));
        QVERIFY(script->shownTexts().isEmpty());
        // 2.5 % of 1060 is 26.5, 27 away from zero; 1033 net at 100 per 1000 is 103.30; 1060
        // before kat at 250 per 1000 is 265.00.
        const QStringList boxes { shown(form->numBrikKatQty), shown(form->numTotalBriks),
            shown(form->numTotalBrik_D_Amount), shown(form->numTotal_D_Amount), shown(form->numBrik_P_Amount),
            shown(form->numTotal_P_Amount) };
        QCOMPARE(boxes, (QStringList { "27", "1,033", "103.30", "103.30", "265.00", "265.00" }));
        QCOMPARE(focusName(), QStringLiteral("cmdSave"));
        // Enter moves on from a button as from a box: nothing saved yet.
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdModify"));
        QCOMPARE(company().scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai")).toInt(), 1);
        press(button(form, "cmdSave"));
        QVERIFY(script->shownTexts().isEmpty());
        QCOMPARE(company().rows(QStringLiteral(
                     "SELECT numDhuhaiVno, datDate, strLocationName, strPatherName, strCarrierName, "
                     "strRawStorageLocationID, numTotalBriksBeforeKat, numBrikKatRate, numBrikKatQty, numTotalBriks, "
                     "numD_Rate, numD_RatePerItems, numTotalBrik_D_Amount, numTotal_D_Amount, numBrik_P_Amount, "
                     "numTotal_P_Amount FROM KachiDhuhai WHERE numDhuhaiVno = 8")),
            (QList<QVariantList> { { 8LL, QStringLiteral("2026-12-16"), QStringLiteral("Bhatta Road"),
                QStringLiteral("Ramu"), QStringLiteral("Kalu"), QStringLiteral("Kothi"), 1060.0, 2.5, 27.0, 1033.0,
                100.0, 1000.0, 103.3, 103.3, 265.0, 265.0 } }));
        // The new row is made of the boxes' texts: the date as the date box shows it, the tiles
        // as their box shows no tiles, empty.
        QCOMPARE(form->fGrid->rows(), 3);
        QStringList added;
        for (int c = 0; c < form->fGrid->cols(); ++c)
            added << form->fGrid->textMatrix(2, c);
        QCOMPARE(added, (QStringList { "8", "16-12-2026", "Bhatta Road", "Kalu", "1033", "", "Ramu", "Kothi" }));
        QCOMPARE(form->fGrid->row(), 2);
        QCOMPARE(shown(form->numDhuhaiVno), QStringLiteral("9"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
    }

    // A caption's access key whose box is disabled moves on to the next box that takes the focus.
    void accessKeysOfCaptions_data()
    {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<QString>("target");
        QTest::newRow("&4, its box enabled") << int(Qt::Key_4) << "numTotalBriksBeforeKat";
        QTest::newRow("&6 over the bricks' kat quantity") << int(Qt::Key_6) << "numTotalTilesBeforeKat";
        QTest::newRow("&9 over the tiles' kat quantity") << int(Qt::Key_9) << "strCarrierName";
    }
    void accessKeysOfCaptions()
    {
        QFETCH(int, keyCode);
        QFETCH(QString, target);
        frmKachiDhuhai* form = open();
        QVERIFY(form);
        QVERIFY(!form->numBrikKatQty->isEnabled() && !form->numTileKatQty->isEnabled());
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key(keyCode), Qt::AltModifier);
        QCOMPARE(focusName(), target);
    }

    // Three vouchers fit in the list: it opens on the last row, selected whole, the first rows in
    // view. A double click on a row shows its voucher; on the heading it does nothing.
    void theListOfVouchers()
    {
        for (int number : { 8, 9 })
            company().execute(
                QStringLiteral(
                    "INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strCarrierName, strLocationName, strPatherName, "
                    "strRawStorageLocationID, numTotalBriksBeforeKat, numTotalBriks, numD_Rate, numD_RatePerItems, "
                    "numBrik_P_Rate, numBrik_P_RatePerItems, numTile_P_Rate, numTile_P_RatePerItems) VALUES (?, "
                    "'2026-12-06', 'Kalu', 'Bhatta Road', 'Ramu', 'Kothi', 500, 500, 100, 1000, 250, 1000, 300, 1000)"),
                { number });
        frmKachiDhuhai* form = open();
        QVERIFY(form);
        FlexGrid* list = form->fGrid;
        QCOMPARE(list->rows(), 4);
        QCOMPARE(list->row(), 3);
        QCOMPARE(list->colSel(), 7);
        QCOMPARE(list->topRow(), 1);
        QVERIFY(list->rowIsVisible(1));

        doubleClickCell(list, 0, 1);
        QCOMPARE(shown(form->numDhuhaiVno), QStringLiteral("10"));
        QCOMPARE(button(form, "cmdSave")->text(), QStringLiteral("&Save"));
        doubleClickCell(list, 2, 1);
        QCOMPARE(shown(form->numDhuhaiVno), QStringLiteral("8"));
        QCOMPARE(list->row(), 2);
        QCOMPARE(button(form, "cmdSave")->text(), QStringLiteral("&New"));
        // On show, the heading leaves the voucher shown.
        doubleClickCell(list, 0, 1);
        QCOMPARE(shown(form->numDhuhaiVno), QStringLiteral("8"));
        QVERIFY(script->shownTexts().isEmpty());
    }

    // Find by Ctrl+F: the number asked for, a number no voucher has refused in words, one stored
    // shown in view; with no voucher stored Find and First are refused in words.
    void findByNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("told");
        QTest::newRow("no such voucher") << "57"
                                         << "Voucher No 57 not found.";
        QTest::newRow("a stored voucher") << "7"
                                          << "";
        QTest::newRow("no voucher stored") << "5"
                                           << "No Record entered yet.";
    }
    void findByNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, told);
        const bool empty = told.startsWith(QLatin1String("No Record"));
        if (empty)
            company().execute(QStringLiteral("DELETE FROM KachiDhuhai"));
        frmKachiDhuhai* form = open();
        QVERIFY(form);
        script->answerInput(typed);
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script->inputs().size(), 1);
        QCOMPARE(script->inputs().last().prompt, QStringLiteral("Enter Voucher No"));
        QCOMPARE(script->inputs().last().title, QStringLiteral("Find Voucher No"));
        QCOMPARE(script->shownTexts(), told.isEmpty() ? QStringList() : QStringList { told });
        if (empty) {
            QCOMPARE(script->shown().last().title, QStringLiteral("Find Failed"));
            QCOMPARE(shown(form->numDhuhaiVno), QStringLiteral("1"));
            // Nothing to move to either.
            press(button(form, "cmdFirst"));
            QCOMPARE(script->shownTexts().last(), QStringLiteral("No record is available to display."));
            QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
            QCOMPARE(button(form, "cmdSave")->text(), QStringLiteral("&Save"));
        } else if (!told.isEmpty()) {
            QCOMPARE(script->shown().last().title, QStringLiteral("Find Voucher No"));
            QCOMPARE(shown(form->numDhuhaiVno), QStringLiteral("8"));
        } else {
            QCOMPARE(shown(form->numDhuhaiVno), QStringLiteral("7"));
            QCOMPARE(shown(form->strPatherName), QStringLiteral("Ramu"));
            QCOMPARE(form->fGrid->row(), 1);
        }
    }

    // The filter dialog opened by its access key: its refusals in words, a filter that finds
    // shows the first voucher found and hands the focus to Next; Esc hides the dialog first.
    void theFilter_data()
    {
        QTest::addColumn<int>("item"); // Down presses in the search list; 0 chooses none
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no item") << 0 << "Ramu"
                                 << "Select an item from List and enter value in Condition."
                                 << "Error!"
                                 << "cmdApplyFilter";
        QTest::newRow("a star alone") << 7 << "*"
                                      << "Invalid Search Criteria."
                                      << "Error!"
                                      << "txtSearchCriteria";
        QTest::newRow("an apostrophe") << 7 << "Ra'mu"
                                       << "Invalid Search Criteria."
                                       << "Error!"
                                       << "txtSearchCriteria";
        QTest::newRow("no date") << 2 << "xx"
                                 << "Invalid Date"
                                 << "Error!"
                                 << "txtSearchCriteria";
        QTest::newRow("nothing found") << 7 << "Nobody"
                                       << "No matching record found"
                                       << "Tejora"
                                       << "txtSearchCriteria";
        QTest::newRow("found") << 7 << "amu"
                               << ""
                               << ""
                               << "cmdNext";
    }
    void theFilter()
    {
        QFETCH(int, item);
        QFETCH(QString, criteria);
        QFETCH(QString, told);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        frmKachiDhuhai* form = open();
        QVERIFY(form);
        press(button(form, "cmdFilter"));
        QVERIFY(form->FrameSearch->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstSearch"));
        QCOMPARE(form->lstSearch->currentIndex(), -1);
        for (int i = 0; i < item; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("txtSearchCriteria"));
        type(criteria);
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("cmdApplyFilter"));
        key(Qt::Key_Space);
        QCOMPARE(script->shownTexts(), told.isEmpty() ? QStringList() : QStringList { told });
        if (!told.isEmpty())
            QCOMPARE(script->shown().last().title, title);
        QCOMPARE(focusName(), focus);
        if (told.isEmpty()) {
            QVERIFY(!form->FrameSearch->isVisible());
            QCOMPARE(shown(form->numDhuhaiVno), QStringLiteral("7"));
            QCOMPARE(button(form, "cmdSave")->text(), QStringLiteral("&New"));
            return;
        }
        QVERIFY(form->FrameSearch->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!form->FrameSearch->isVisible());
        QCOMPARE(script->shownTexts().size(), 1);
    }

    // The record commands by their access keys: Modify and Delete with no voucher shown, a key
    // typed into a shown voucher's locked box, Delete confirmed on a shown voucher.
    void recordCommands_data()
    {
        QTest::addColumn<bool>("showFirst");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Modify, none shown") << false << "cmdModify"
                                            << "Search the record you want to modify."
                                            << "Tejora"
                                            << "datDate";
        QTest::newRow("Delete, none shown") << false << "cmdDelete"
                                            << "Search the record you want to Delete."
                                            << "Tejora"
                                            << "datDate";
        QTest::newRow("a key in a locked box") << true << ""
                                               << "For modifications you have to click Modify button first."
                                               << "Information!"
                                               << "numTotalBriksBeforeKat";
        QTest::newRow("Delete, a voucher shown") << true << "cmdDelete"
                                                 << "Do you want to delete this record?"
                                                 << "Confirm"
                                                 << "";
    }
    void recordCommands()
    {
        QFETCH(bool, showFirst);
        QFETCH(QString, command);
        QFETCH(QString, told);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        frmKachiDhuhai* form = open();
        QVERIFY(form);
        if (showFirst) {
            press(button(form, "cmdFirst"));
            QCOMPARE(shown(form->numDhuhaiVno), QStringLiteral("7"));
        }
        if (command.isEmpty()) {
            form->numTotalBriksBeforeKat->setFocus(Qt::MouseFocusReason);
            settle();
            type(QStringLiteral("5"));
        } else {
            if (command == QLatin1String("cmdDelete"))
                script->answer(vbYes);
            press(button(form, command.toLatin1().constData()));
        }
        QCOMPARE(script->shownTexts().value(0), told);
        QCOMPARE(script->shown().value(0).title, title);
        if (!focus.isEmpty())
            QCOMPARE(focusName(), focus);
        if (command == QLatin1String("cmdDelete") && showFirst) {
            QCOMPARE(script->shown().first().icon, int(vbCritical));
            // The next voucher is shown: there is none.
            QCOMPARE(script->shownTexts().value(1), QStringLiteral("No record is available to display."));
            QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
            QCOMPARE(company().scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai")).toInt(), 0);
            // The only listed voucher gone: the heading and one empty row.
            QCOMPARE(form->fGrid->rows(), 2);
            QCOMPARE(form->fGrid->textMatrix(1, 0), QString());
        } else {
            QCOMPARE(
                company().scalar(QStringLiteral("SELECT numTotalBriksBeforeKat FROM KachiDhuhai")).toDouble(), 1000.0);
        }
    }

    // A new voucher refused before it is written: a number another voucher has, a quantity that
    // with what was carried before passes what the pather moulded at the location, a carrier
    // without a rate there.
    void aNewVoucherRefused_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("briks");
        QTest::addColumn<QString>("carrier");
        QTest::addColumn<QString>("meanwhile"); // a number another user stores before the save
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("stored"); // the vouchers' numbers afterwards
        QTest::newRow("a number taken") << "7"
                                        << "100"
                                        << "KL"
                                        << "" << QStringList { "Duplicate Voucher No." } << "datDate"
                                        << "7";
        QTest::newRow("a typed number taken meanwhile") << "20"
                                                        << "100"
                                                        << "KL"
                                                        << "20" << QStringList { "Duplicate Key Value." } << "cmdSave"
                                                        << "7,20";
        QTest::newRow("the proposed number taken meanwhile")
            << ""
            << "100"
            << "KL"
            << "8" << QStringList { "Saved as No. 9 (No. 8 was taken by another user meanwhile)." } << "datDate"
            << "7,8,9";
        // 4001 and the 1000 of carrying 7 are 5001, one more than Ramu's 5000.
        QTest::newRow("more than moulded")
            << ""
            << "4001"
            << ""
            << ""
            << QStringList { "Total Carried Briks cannot be greater than 5000\r1000 Briks has already been carried "
                             "from the selected location." }
            << "numTotalBriksBeforeKat"
            << "7";
        QTest::newRow("no rate for the carrier")
            << ""
            << "100"
            << "SH"
            << ""
            << QStringList { "Kachi Bharai Rates For the selected location and Carrier is not Defined. You wont be "
                             "able to save this record until you define Kachi Bharai Rates.",
                   "Enter Dhuhai Rate" }
            << "cmdSave" // the rate box is in the hidden rates dialog
            << "7";
    }
    void aNewVoucherRefused()
    {
        QFETCH(QString, number);
        QFETCH(QString, briks);
        QFETCH(QString, carrier);
        QFETCH(QString, meanwhile);
        QFETCH(QStringList, told);
        QFETCH(QString, focus);
        QFETCH(QString, stored);
        frmKachiDhuhai* form = open();
        QVERIFY(form);
        if (!number.isEmpty()) {
            form->numDhuhaiVno->setFocus(Qt::MouseFocusReason);
            settle();
            typeOver(number);
            key(Qt::Key_Return);
        }
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_Return);
        typeEnter(QStringLiteral("Bhatta"));
        typeEnter(QStringLiteral("RM"));
        typeEnter(briks);
        if (carrier.isEmpty()) {
            QCOMPARE(script->shownTexts(), told);
            QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
            QCOMPARE(script->shown().last().icon, int(vbCritical));
            QCOMPARE(focusName(), focus);
            QCOMPARE(shown(form->numTotalBriksBeforeKat), QStringLiteral("4,001"));
            // Closing the window from the refused box asks only to close: the box's check on
            // leaving does not come again as the window goes.
            const QPointer<frmKachiDhuhai> alive(form);
            script->clearRecords();
            script->answer(vbYes);
            key(Qt::Key_Escape);
            QCOMPARE(script->shownTexts(), QStringList { "Do you want to close this form?" });
            QTRY_VERIFY(!alive || !alive->isVisible());
            settle();
            QCOMPARE(script->shownTexts(), QStringList { "Do you want to close this form?" });
            return;
        }
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCarrierName"));
        typeEnter(carrier);
        typeEnter(QStringLiteral("Kothi"));
        if (!meanwhile.isEmpty())
            company().execute(QStringLiteral("INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strLocationName, "
                                             "strPatherName, numTotalBriks) VALUES (?, '2026-12-10', 'Bhatta Road', "
                                             "'Ramu', 10)"),
                { meanwhile.toInt() });
        press(button(form, "cmdSave"));
        QCOMPARE(script->shownTexts(), told);
        if (told.last().startsWith(QLatin1String("Saved as")))
            QCOMPARE(script->shown().last().title, QStringLiteral("Information!"));
        else
            QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), focus);
        QCOMPARE(company()
                     .scalar(QStringLiteral(
                         "SELECT group_concat(numDhuhaiVno) FROM (SELECT numDhuhaiVno FROM KachiDhuhai ORDER BY 1)"))
                     .toString(),
            stored);
    }

    // The last voucher modified by the access keys: its row of the list rewritten from the boxes,
    // the voucher shown again (there is no next one) in view.
    // A stored voucher on view: F typed into its locked date or bricks box asks for Modify first
    // ("Information!") as any other letter does, the box unchanged and keeping the focus; Ctrl+F
    // still finds.
    void plainFInALockedBoxAsksForModify()
    {
        frmKachiDhuhai* form = open();
        QVERIFY(form);
        press(button(form, "cmdLast"));
        for (Nedo* box : { form->datDate, form->numTotalBriksBeforeKat }) {
            testsupport::boxOf(box)->setFocus(Qt::TabFocusReason);
            settle();
            const QString before = shown(box);
            script->clearRecords();
            key(Qt::Key_F);
            QCOMPARE(script->shownTexts(),
                QStringList { QStringLiteral("For modifications you have to click Modify button first.") });
            QCOMPARE(script->shown().first().title, QStringLiteral("Information!"));
            QCOMPARE(shown(box), before);
            QCOMPARE(focusName(), box->objectName());
        }
        script->clearRecords();
        script->answerInput(QString());
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script->inputs().size(), 1);
        QVERIFY(script->shownTexts().isEmpty());
    }

    void theLastVoucherModified()
    {
        frmKachiDhuhai* form = open();
        QVERIFY(form);
        press(button(form, "cmdLast"));
        press(button(form, "cmdModify"));
        QCOMPARE(button(form, "cmdModify")->text(), QStringLiteral("&Save"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("numTotalBriksBeforeKat"));
        typeOver(QStringLiteral("1200"));
        key(Qt::Key_Return);
        // 1200 at 100 per 1000 to the carrier, at 250 per 1000 to the pather.
        QCOMPARE(shown(form->numTotal_D_Amount), QStringLiteral("120.00"));
        QCOMPARE(shown(form->numTotal_P_Amount), QStringLiteral("300.00"));
        press(button(form, "cmdModify"));
        QVERIFY(script->shownTexts().isEmpty());
        QCOMPARE(company().rows(QStringLiteral("SELECT numTotalBriksBeforeKat, numTotalBriks, numTotal_D_Amount, "
                                               "numTotal_P_Amount FROM KachiDhuhai WHERE numDhuhaiVno = 7")),
            (QList<QVariantList> { { 1200.0, 1200.0, 120.0, 300.0 } }));
        QCOMPARE(form->fGrid->rows(), 2);
        QCOMPARE(form->fGrid->textMatrix(1, 4), QStringLiteral("1200"));
        QCOMPARE(shown(form->numDhuhaiVno), QStringLiteral("7"));
        QCOMPARE(button(form, "cmdSave")->text(), QStringLiteral("&New"));
        QCOMPARE(button(form, "cmdModify")->text(), QStringLiteral("&Modify"));
    }

    // Carrying 7, saved at 80 per 1000, on show: leaving its carrier box looks the rate up again,
    // 100 per 1000 now, and the amount follows (1000 x 100 / 1000).
    void aShownVoucherTakesTheRateInForce()
    {
        company().execute(QStringLiteral(
            "UPDATE KachiDhuhai SET numD_Rate = 80, numTotalBrik_D_Amount = 80, numTotal_D_Amount = 80"));
        frmKachiDhuhai* form = open();
        QVERIFY(form);
        script->answerInput(QStringLiteral("7"));
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(shown(form->numDhuhaiVno), QStringLiteral("7"));
        QCOMPARE(vb::val(form->numD_Rate->text()), 80.0);
        QTest::mouseClick(testsupport::boxOf(form->strCarrierName), Qt::LeftButton);
        settle();
        QCOMPARE(focusName(), QStringLiteral("strCarrierName"));
        key(Qt::Key_Tab);
        QCOMPARE(vb::val(form->numD_Rate->text()), 100.0);
        QCOMPARE(vb::val(form->numD_RatePerItems->text()), 1000.0);
        QCOMPARE(vb::val(form->numTotal_D_Amount->text()), 100.0);
        QCOMPARE(script->shownTexts(), QStringList());
    }

    // "Show Rates" takes the number box's focus colours while it holds the focus, and the form's
    // background with black text once it is left.
    void showRatesShowsTheFocus()
    {
        frmKachiDhuhai* form = open();
        QVERIFY(form);
        script->answerInput(QStringLiteral("7"));
        key(Qt::Key_F, Qt::ControlModifier);
        QTest::mouseClick(testsupport::boxOf(form->strRawStorageLocationID), Qt::LeftButton);
        settle();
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

TEJORA_TEST(tst_CarryingVoucherByClerk)

#include "tst_carryingByClerk.moc"

// The date-wise carrying entry on a company made from the real schema: loading a day, the grid
// rules, the carrier summary, the save (numbers, one transaction under the lock, incomplete
// rows, rights, the day the grids hold) and what its carryings pay each ledger.
#include "tests/production/ProductionFixture.h"
#include "tests/support/BufferCheck.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestUser.h"

#include "accounts/frmAc_CreateLedger.h"
#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/BalanceRefresh.h"
#include "core/OpenSourceDocument.h"
#include "core/SaveLock.h"
#include "core/SchemaManager.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/frmKachiDhuhai.h"
#include "production/frmKachiDhuhaiMethod2.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::boxOf;
using testsupport::showActive;
using testsupport::typeInto;

using F = frmKachiDhuhaiMethod2;

namespace {

// The day most cases work on. Many raw SQL texts and expected messages spell it out as 2026-12-05
// or 05/12/2026, and its neighbours 12-01, 12-06 and 12-07 appear too, so moving this constant
// means changing those literals with it. It differs from the working date, 16-12-2026, which
// activation puts into the date box; activationKeepsTheGridsDay relies on that difference.
const QDate kDay(2026, 12, 5);

// The cells putRow() writes for one carrying line. Cases fill it with designated initialisers,
// which C++ accepts only in declaration order, so a new member belongs where the callers' order
// still holds. With the defaults a line counts as complete once carrier, location, pather and a
// quantity are given. An empty vno makes the line a new carrying; a case that changes a stored one
// must pass its number.
struct Row {
    QString carrier, location, pather;
    double briks = 0, tiles = 0, kharabaBriks = 0, kharabaTiles = 0;
    QString unloadedAt = QStringLiteral("Kothi");
    QString remarks = QStringLiteral("NA");
    QString vno;
};

}

// Qt Test runs the private slots one by one, with init() before and cleanup() after each case and
// each data row, so every case starts from a fresh database, message script and login. The form is
// not made in init(): a case first stores what it needs, then calls open(). Expected amounts
// depend on the rates set in init(), so a change there moves numbers all through the class.
class tst_frmKachiDhuhaiMethod2 : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    // Stands in for the user at message boxes: answer() queues the reply before the step that
    // asks, and shownTexts() gives what was shown since the last clearRecords().
    std::unique_ptr<ui::TestScript> script;
    // Deleted by cleanup(). A case that destroys the form earlier has to set this to nullptr, or
    // it would be deleted twice.
    F* form = nullptr;

    // Makes and shows the form, then runs its activation directly. The QVERIFY inside returns from
    // this helper alone, so a window that fails to show marks the case failed while the case
    // itself runs on.
    void open()
    {
        // Overwrites the pointer without deleting what it held; a case that opens a second form
        // deletes the first one before it calls this.
        form = new F();
        QVERIFY(showActive(form, 1200, 700));
        form->Form_Activate();
    }
    // Types a date into the box and leaves it, as a user does.
    void loadDay(const QDate& day) { typeInto(form->datDate, day.toString(QStringLiteral("dd-MM-yyyy")), Qt::Key_Tab); }
    // A carrying line as the editors leave it: the typed cells, the carrier's and the pather's
    // rates from the masters, then the row's recomputation.
    void putRow(int r, const Row& row)
    {
        // The cells go straight into the grid and not through GI_AddText, so the refusals tested
        // in cellRules() do not come into play here. That lets cases build lines the editors would
        // have stopped.
        FlexGrid* g = form->fGrid_DSFOE;
        if (g->rows() <= r)
            g->setRows(r + 1);
        // The number is written even when it is empty. Reusing a stored line without passing its
        // vno would drop the number, and the save would then take the line for a new carrying.
        g->setTextMatrix(r, F::cVno, row.vno);
        g->setTextMatrix(r, F::cCarrier, row.carrier);
        g->setTextMatrix(r, F::cLocation, row.location);
        g->setTextMatrix(r, F::cPather, row.pather);
        g->setTextMatrix(r, F::cBriks, QString::number(row.briks));
        g->setTextMatrix(r, F::cTiles, QString::number(row.tiles));
        g->setTextMatrix(r, F::cKharabaBriks, QString::number(row.kharabaBriks));
        g->setTextMatrix(r, F::cKharabaTiles, QString::number(row.kharabaTiles));
        g->setTextMatrix(r, F::cUnloadedAt, row.unloadedAt);
        g->setTextMatrix(r, F::cRemarks, row.remarks);
        // One row for the carrier with the rate of his agent beside it. The left join keeps a
        // carrier without an agent, such as Bholu, with null rates. An unknown name gives no row
        // at all, and the value() calls below then read as 0 and not out of range.
        const auto carrier = f->rows(QStringLiteral("SELECT A.numLabourRate, A.numPerItems, C.numKatPercent FROM "
                                                    "Ac_LedgerMaster C LEFT JOIN Ac_LedgerMaster A ON "
                                                    "A.strLedgerName = C.strContracterName WHERE C.strLedgerName = ?"),
            { row.carrier });
        // The agent counts when both his rate and his per-items figure are above 0; otherwise both
        // cells get "0". Kalu's agent Mukhiya gives 20 and 1000, Bholu gives 0 and 0.
        const bool agent = carrier.value(0).value(0).toDouble() > 0 && carrier.value(0).value(1).toDouble() > 0;
        g->setTextMatrix(r, F::cAgentRate, agent ? carrier.value(0).value(0).toString() : QStringLiteral("0"));
        g->setTextMatrix(r, F::cAgentPer, agent ? carrier.value(0).value(1).toString() : QStringLiteral("0"));
        g->setTextMatrix(r, F::cAgentAmount, QStringLiteral("0"));
        g->setTextMatrix(r, F::cBrikKatRate, QString::number(carrier.value(0).value(2).toDouble()));
        // Zeroes the carrier's rate and amount cells of the line as one run, which relies on those
        // columns standing side by side from cDRate to cTotalDAmount. The carrier's pay on this
        // form is worked out in the summary grid instead.
        for (int c = F::cDRate; c <= F::cTotalDAmount; ++c)
            g->setTextMatrix(r, c, QStringLiteral("0"));
        const auto pather
            = f->rows(QStringLiteral("SELECT numBrikP_Rate, numBrikP_RatePerItems, numTileP_Rate, "
                                     "numTileP_RatePerItems FROM Ac_LedgerMaster WHERE strLedgerName = ?"),
                { row.pather });
        // Fills four neighbouring columns from cBrikPRate on, in the order the query selects them:
        // brick rate, its per-items, tile rate, its per-items. Reordering either side would mix
        // them up. A pather such as "NA" that has no ledger finds no row and gets four zeros.
        for (int i = 0; i < 4; ++i)
            g->setTextMatrix(r, F::cBrikPRate + i, QString::number(pather.value(0).value(i).toDouble()));
        // GI_Change() recomputes the current row, so the row has to be selected first. After it
        // the form counts the day as edited.
        g->setRow(r);
        form->GI_Change();
    }
    // Text typed into a grid's open editor and committed with Enter.
    void typeInEditor(QWidget* editor, const QString& text)
    {
        // Checks that the previous commit really opened this editor. A chain of these calls
        // therefore also proves the order in which Enter walks through the columns.
        QVERIFY2(editor->isVisible(), qPrintable(editor->objectName()));
        typeInto(editor, text);
    }
    QString cell(int r, int c) const { return form->fGrid_DSFOE->textMatrix(r, c); }
    QString kat(int r, int c) const { return form->fGrid_Kat_DSFOE->textMatrix(r, c); }
    // A carrying stored as the single-voucher form stores one: its own kat and carrier amount.
    void storeSingleVoucher(int vno, const QDate& day, const QString& carrier, const QString& location,
        const QString& pather, double briks, double katQty, double dRate, double dPer)
    {
        // The carrier is paid on the bricks left after kat, the pather on the bricks before it.
        // With 1000 bricks, 20 kat and 100 per 1000 the net is 980, the carrier gets 98 and the
        // pather 1000 * 0.25 = 250. The pather's rate is fixed at 250 per 1000 whoever is named,
        // so Shyam gets 250 here against 200 in the masters. The kat rate is worked back as 20 *
        // 100 / 1000 = 2, so briks and dPer must not be 0.
        const double net = briks - katQty;
        f->execute(
            QStringLiteral("INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strLocationName, strCarrierName, "
                           "numTotalBriks, numTotalTiles, strPatherName, strRawStorageLocationID, numD_Rate, "
                           "numD_RatePerItems, numTotalBrik_D_Amount, numTotalTile_D_Amount, numTotal_D_Amount, "
                           "numBrik_P_Rate, numBrik_P_RatePerItems, numTile_P_Rate, numTile_P_RatePerItems, "
                           "numBrik_P_Amount, numTile_P_Amount, numTotal_P_Amount, numTotalBriksBeforeKat, "
                           "numTotalTilesBeforeKat, numBrikKatRate, numBrikKatQty) "
                           "VALUES (?, ?, ?, ?, ?, 0, ?, 'Kothi', ?, ?, ?, 0, ?, 250, 1000, 0, 0, ?, 0, ?, ?, 0, "
                           "?, ?)"),
            { vno, day, location, carrier, net, pather, dRate, dPer, net * dRate / dPer, net * dRate / dPer,
                briks * 0.25, briks * 0.25, briks, katQty * 100 / briks, katQty });
    }
    // Carryings 7 and 8 of kDay, stored one at a time.
    void storeTwoCarryings()
    {
        storeSingleVoucher(
            7, kDay, QStringLiteral("Kalu"), QStringLiteral("Nahar"), QStringLiteral("Shyam"), 500, 0, 120, 1000);
        storeSingleVoucher(
            8, kDay, QStringLiteral("Kalu"), QStringLiteral("Bhatta Road"), QStringLiteral("Ramu"), 1000, 0, 100, 1000);
    }
    // The balance of one ledger from a buffer built on the spot, so it shows what the database
    // holds and not what the kept buffer rstBFR_TB was told. Money owed to a ledger is negative: a
    // carrier who earned 98 reads -98. A ledger that is not in the buffer gives NaN, which cannot
    // pass for a balance of 0.
    double balance(const QString& ledger)
    {
        auto fresh = BuildBalanceBuffer();
        if (!fresh->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), ledger))
            return qQNaN();
        return fresh->value(QStringLiteral("Cbal")).toDouble();
    }
    QStringList boxes() const { return script->shownTexts(); }
    // What a fresh build gives every carrier, agent and pather of the fixture, "name=balance"
    // for those not at 0.
    QStringList paid()
    {
        // The result follows the order of this name list, and the expected lists have to be
        // written in the same order. Since the whole list is compared, a ledger paid by mistake
        // shows up as well as one paid wrongly.
        QStringList out;
        for (const char* name : { "Kalu", "Bholu", "Mukhiya", "Sardar", "Ramu", "Shyam" }) {
            const double b = balance(QString::fromLatin1(name));
            // Leaves out ledgers that do not exist, such as Sardar outside the one case that adds
            // him, and balances so small that they would print as 0.00.
            if (!qIsNaN(b) && qAbs(b) > 0.004)
                out << QStringLiteral("%1=%2").arg(QString::fromLatin1(name)).arg(b, 0, 'f', 2);
        }
        return out;
    }
    // The window becomes the active one, as a click on it makes it.
    static void activate(QWidget* w)
    {
        // A window that does not become active gives a warning and no failure, and the case
        // carries on.
        qApp->setActiveWindow(w);
        if (!QTest::qWaitForWindowActive(w))
            qWarning("window not active");
    }
    // Back in this form from another window: the day loaded and saved untouched.
    void saveDayAsShown(const QDate& day)
    {
        // The records are cleared first so that boxes() afterwards holds the messages of this save
        // alone. The form has to be the active window again before the date is typed, because
        // typing and leaving the box work through keyboard focus.
        script->clearRecords();
        activate(form);
        loadDay(day);
        form->cmdSave->click();
    }
    template <class T> T* openOther()
    {
        // The caller owns the window returned and deletes it before its case ends; cleanup() knows
        // nothing of it.
        auto* w = new T();
        w->resize(1000, 760);
        w->show();
        qApp->setActiveWindow(w);
        if (!QTest::qWaitForWindowActive(w))
            qWarning("window not active");
        return w;
    }

private slots:
    void init()
    {
        // The fixture comes first because the login and all the inserts below work on its
        // database.
        f = std::make_unique<ProductionFixture>();
        ProductionFixture::logIn();
        script = std::make_unique<ui::TestScript>();
        InstallBalanceRefresh();
        // Shortens the wait between tries for the save lock to 1 ms, so that
        // aHeldLockWaitsThenGivesUp() reaches the end of its tries quickly.
        SaveLock::setRetryPauseMs(1);
        // Bhatta Road and Nahar are lifting places with pathers. Godown is of the kind "Stock",
        // where a line takes no pather, and Kothi and Gher 4 serve as places to unload at.
        f->addLocation(QStringLiteral("Bhatta Road"));
        f->addLocation(QStringLiteral("Nahar"));
        f->addLocation(QStringLiteral("Godown"), QStringLiteral("Stock"));
        f->addLocation(QStringLiteral("Kothi"), QStringLiteral("Kachi Bharai"));
        f->addLocation(QStringLiteral("Gher 4"), QStringLiteral("Kachi Bharai"));
        f->addLedger(QStringLiteral("Labour A/c"), QStringLiteral("Indirect Expenses"));
        f->addLedger(QStringLiteral("Mukhiya"), QStringLiteral("Agent Carriers"));
        // The agent earns 20 per 1000 net bricks on the carriers that name him. On a net of 980
        // that is 19.60, an amount that returns in many cases below.
        f->execute(QStringLiteral("UPDATE Ac_LedgerMaster SET numLabourRate = 20, numPerItems = 1000 "
                                  "WHERE strLedgerName = 'Mukhiya'"));
        // Kalu has an agent and a kat of 2 %, Bholu has no agent and 1.5 %. Between them they
        // cover lines with and without commission and kat that needs rounding.
        f->execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                  "strContracterName, numKatPercent) VALUES ('Kalu', 'Carrier', 'Mukhiya', 2), "
                                  "('Bholu', 'Carrier', NULL, 1.5)"));
        // Ramu can be typed as "RM" and is paid 250 per 1000 bricks. Shyam is paid 200 per 1000
        // bricks and has no tile rate, so tiles under his name earn him nothing.
        f->addPather(QStringLiteral("Ramu"), QStringLiteral("RM"), QString(), 250, 1000, 300, 1000);
        f->addPather(QStringLiteral("Shyam"), QString(), QString(), 200, 1000, 0, 0);
        // The gaps are deliberate inputs for cellRules(): Bholu has a rate of 0 at Bhatta Road and
        // no rate row at all for Nahar, and the two give different messages. The rates that pay
        // are 100 and 120 per 1000 for Kalu and 90 for Bholu at Godown.
        f->execute(QStringLiteral("INSERT INTO KachiDhuhaiRates VALUES ('Kalu', 'Bhatta Road', 100, 1000), "
                                  "('Kalu', 'Nahar', 120, 1000), ('Bholu', 'Bhatta Road', 0, 1000), "
                                  "('Bholu', 'Godown', 90, 1000)"));
        f->execute(QStringLiteral("INSERT INTO PawaMaster (strPawaName) VALUES ('Double'), ('Single')"));
    }
    void cleanup()
    {
        // The form goes first, while the script and the database it may still use are there. The
        // kept buffer is a global that would otherwise carry over into the next case, so it is
        // dropped before the fixture. Deleting a null form is harmless, which is why cases may
        // clear the pointer themselves.
        delete form;
        form = nullptr;
        script.reset();
        rstBFR_TB.reset();
        f.reset();
    }

    // ---------------------------------------------------------------------------- loading a day

    void loadingADay()
    {
        // Number 12 is stored before 7 so that insertion order cannot pass for number order, and
        // it carries a time of day and null texts. Number 9 belongs to the next day and must stay
        // out of the first load.
        f->execute(QStringLiteral("INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strCarrierName, strLocationName, "
                                  "strPatherName, numTotalBriksBeforeKat, numTotalBriks, numBrikKatRate, strRemarks) "
                                  "VALUES (12, '2026-12-05 14:30:00', 'Kalu', 'Bhatta Road', NULL, 500, 500, 2, NULL), "
                                  "(7, '2026-12-05', 'Bholu', 'Nahar', 'Ramu', 300, 300, 1.5, 'late'), "
                                  "(9, '2026-12-06', 'Kalu', 'Nahar', 'Ramu', 100, 100, 2, NULL)"));
        f->execute(QStringLiteral("INSERT INTO KachiDhuhai_CarrierDetail (datDate, strCarrierName, strLocationName, "
                                  "numBriksB4Kat, numKatPer, numKatQty, numNetQty) VALUES "
                                  "('2026-12-06', 'Kalu', 'Nahar', 100, 2, 2, 98)"));
        f->execute(
            QStringLiteral("INSERT INTO KachiDhuhai_PawaDetail (datDate, numSrNo, strGherNo, strPawaName, numQty, "
                           "numChappa) VALUES ('2026-12-06', 1, 'Gher 4', 'Double', 4000, 2)"));
        open();
        // Before a day is loaded the kat rate reads "0"; after a day without carryings it is
        // empty, as checked at the end.
        QCOMPARE(form->numKatRateBriks, QStringLiteral("0"));
        loadDay(kDay);
        // The grid object stays the same through the later loads, so this pointer remains good
        // while the rows change.
        FlexGrid* g = form->fGrid_DSFOE;
        // Ordered by number; a stored time of day still matches; none shows "NA".
        QCOMPARE(g->rows(), 3);
        QCOMPARE(cell(1, F::cVno), QStringLiteral("7"));
        QCOMPARE(cell(2, F::cVno), QStringLiteral("12"));
        QCOMPARE(cell(2, F::cDate), QStringLiteral("05/12/2026"));
        QCOMPARE(cell(2, F::cPather), QStringLiteral("NA"));
        QCOMPARE(cell(2, F::cRemarks), QStringLiteral("NA"));
        QCOMPARE(cell(1, F::cRemarks), QStringLiteral("late"));
        QCOMPARE(cell(2, F::cKharabaBriks), QStringLiteral("0"));
        // 2 is the rate stored with number 12, the last line shown, and not the 1.5 of number 7.
        // The total below adds both lines: 300 + 500 = 800.
        QCOMPARE(form->numKatRateBriks, QStringLiteral("2"));
        QCOMPARE(form->numTotalBriksB4Kat, QStringLiteral("800"));
        // No pawa lines: one line numbered 1; no kat lines: none.
        QCOMPARE(form->fGrid_Pawa_DSFOE->rows(), 2);
        QCOMPARE(form->fGrid_Pawa_DSFOE->textMatrix(1, 0), QStringLiteral("1"));
        // A grid of one row is the header alone. This day has carryings but no stored summary, and
        // loading does not derive one.
        QCOMPARE(form->fGrid_Kat_DSFOE->rows(), 1);
        // Filling the grids from the database must not count as an edit, although it writes into
        // the same cells that typing does.
        QVERIFY(!form->dayEdited());

        loadDay(kDay.addDays(1));
        QCOMPARE(g->rows(), 2);
        QCOMPARE(form->fGrid_Pawa_DSFOE->textMatrix(1, 2), QStringLiteral("Double"));
        QCOMPARE(form->fGrid_Kat_DSFOE->rows(), 2);
        QCOMPARE(kat(1, F::kNetQty), QStringLiteral("98"));

        // A day without carryings clears everything, its stored kat lines too.
        f->execute(QStringLiteral("INSERT INTO KachiDhuhai_CarrierDetail (datDate, strCarrierName) VALUES "
                                  "('2026-12-07', 'Kalu')"));
        loadDay(kDay.addDays(2));
        QCOMPARE(g->rows(), 2);
        QCOMPARE(cell(1, F::cCarrier), QString());
        // The stored line of Kalu for this day is not shown, because there is no carrying for it.
        // The second row is one blank line, unlike the first day, which had carryings and got the
        // header alone.
        QCOMPARE(form->fGrid_Kat_DSFOE->rows(), 2);
        QCOMPARE(kat(1, F::kCarrier), QString());
        QCOMPARE(form->numKatRateBriks, QString());
        // The day counts as loaded although nothing was found for it, so lines typed next belong
        // to this date.
        QCOMPARE(form->loadedDate(), kDay.addDays(2));
        QVERIFY(boxes().isEmpty());
    }

    void activationKeepsTheGridsDay()
    {
        storeSingleVoucher(5, kDay, QStringLiteral("Kalu"), QStringLiteral("Bhatta Road"), QStringLiteral("Ramu"), 1000,
            20, 100, 1000);
        open();
        loadDay(kDay);
        // An unsaved second line on a day that has one stored carrying. Later row counts of 3 are
        // the header, number 5 and this line.
        putRow(2, { .carrier = "Kalu", .location = "Nahar", .pather = "Ramu", .briks = 400, .remarks = "second" });
        QVERIFY(form->dayEdited());
        // Coming back to the form puts the working date into the box; the grids keep 05/12.
        form->Form_Activate();
        QCOMPARE(form->datDate->text(), QStringLiteral("16-12-2026"));
        QCOMPARE(form->fGrid_DSFOE->rows(), 3);
        // The date box now says 16/12 while the grids hold 05/12. Saving by the box would file the
        // lines under the wrong day, so the save refuses and names the day the rows are of; the
        // stored count stays at 1.
        form->cmdSave->click();
        QCOMPARE(boxes().size(), 1);
        QVERIFY(boxes().first().startsWith(QStringLiteral("The rows shown are of 05/12/2026")));
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai")).toInt(), 1);
        // Leaving the box keeps the edits; with the day's date back the save writes that day.
        loadDay(kDay);
        // Three rows show that leaving the box with the day already held did not read it again. A
        // reload would have brought back number 5 alone and lost the line typed.
        QCOMPARE(form->fGrid_DSFOE->rows(), 3);
        form->cmdSave->click();
        QCOMPARE(boxes().last(), QStringLiteral("Saved Successfully."));
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai WHERE datDate = '2026-12-05'")).toInt(), 2);
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai WHERE datDate = '2026-12-16'")).toInt(), 0);
    }

    void escapeHidesTheEditorFirst()
    {
        open();
        loadDay(kDay);
        FlexGrid* g = form->fGrid_DSFOE;
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(1);
        g->setCol(F::cCarrier);
        QTest::keyClick(g, Qt::Key_Return);
        QApplication::processEvents();
        QVERIFY(form->GI->IC_R_Visible);
        // The "No" is queued before any box is due. The first Escape only hides the editor and
        // must leave the answer unused; the second one, pressed on the grid, asks about closing
        // and takes it, so the form stays open.
        script->answer(vbNo);
        QTest::keyClick(boxOf(form->strCarrierName), Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(!form->GI->IC_R_Visible);
        QVERIFY(boxes().isEmpty());
        QTest::keyClick(g, Qt::Key_Escape);
        QCOMPARE(boxes(), QStringList { "Do you want to close this form?" });
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm!"));
        QVERIFY(form->isVisible());
    }

    void closingWithAnEditorOpen()
    {
        open();
        loadDay(kDay);
        FlexGrid* g = form->fGrid_DSFOE;
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(1);
        g->setCol(F::cCarrier);
        QTest::keyClick(g, Qt::Key_Return);
        QApplication::processEvents();
        QVERIFY(form->strCarrierName->isVisible());
        // Destroys the form while one of its editors is showing. There is nothing to compare
        // afterwards: the case passes if the destruction, the events still queued and the opening
        // and closing of a second form all run through.
        delete form;
        form = nullptr;
        QApplication::processEvents();
        open();
        form->close();
        QApplication::processEvents();
    }

    // ------------------------------------------------------------------------- the carrying grid

    void typingALine()
    {
        open();
        loadDay(kDay);
        FlexGrid* g = form->fGrid_DSFOE;
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(1);
        g->setCol(F::cCarrier);
        // Enter on a cell opens its editor. From here each commit moves on to the next column, and
        // typeInEditor() checks that the expected editor is the one showing.
        QTest::keyClick(g, Qt::Key_Return);
        QApplication::processEvents();
        auto type = [&](QWidget* editor, const QString& text) { typeInEditor(editor, text); };
        type(form->strCarrierName, QStringLiteral("Kalu"));
        type(form->strLocationName, QStringLiteral("Bhatta Road"));
        // The nick name is typed on purpose: the grid must show the full name Ramu, which is
        // checked below.
        type(form->strPatherName, QStringLiteral("RM"));
        // One number editor serves four columns in turn: 1234 bricks, no tiles, 40 waste bricks
        // and no waste tiles.
        type(form->numNumbers, QStringLiteral("1234"));
        type(form->numNumbers, QStringLiteral("0"));
        type(form->numNumbers, QStringLiteral("40"));
        type(form->numNumbers, QStringLiteral("0"));
        type(form->strRawStorageLocationID, QStringLiteral("Kothi"));
        // Passing through the remark leaves "NA" in it.
        QVERIFY(form->nedoGrdStr_DSFOE->isVisible());
        QTest::keyClick(boxOf(form->nedoGrdStr_DSFOE), Qt::Key_Return);
        QApplication::processEvents();
        QVERIFY(boxes().isEmpty());
        QCOMPARE(cell(1, F::cCarrier), QStringLiteral("Kalu"));
        QCOMPARE(cell(1, F::cPather), QStringLiteral("Ramu"));
        // A line typed through the editors carries the number "0" until it is saved.
        QCOMPARE(cell(1, F::cVno), QStringLiteral("0"));
        QCOMPARE(cell(1, F::cDate), QStringLiteral("05/12/2026"));
        // The pather is paid on all 1234 bricks, waste included: 1234 * 250 / 1000 = 308.5.
        QCOMPARE(cell(1, F::cBrikPAmount), QStringLiteral("308.5"));
        QCOMPARE(cell(1, F::cTotalBriks), QStringLiteral("1234"));
        QCOMPARE(cell(1, F::cBrikKatRate), QStringLiteral("2"));
        QCOMPARE(cell(1, F::cAgentRate), QStringLiteral("20"));
        QCOMPARE(cell(1, F::cRemarks), QStringLiteral("NA"));
        // The remark's commit derived the summary from the line.
        QCOMPARE(kat(1, F::kBricks), QStringLiteral("1194"));
        // The summary leaves the waste out: 1234 - 40 = 1194. Kat at 2 % is 23.88, rounded to 24,
        // and the net is 1170. At 100 per 1000 the carrier gets 117.00, and at 20 per 1000 the
        // agent gets 23.40.
        QCOMPARE(kat(1, F::kKatQty), QStringLiteral("24"));
        QCOMPARE(kat(1, F::kCarrierAmt), QStringLiteral("117.00"));
        QCOMPARE(kat(1, F::kAgentAmt), QStringLiteral("23.40"));
        QVERIFY(form->dayEdited());
    }

    void cellRules_data()
    {
        QTest::addColumn<QString>("carrier");
        QTest::addColumn<QString>("location");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("pather without location") << "Kalu"
                                                 << "" << int(F::cPather) << "Ramu"
                                                 << "Select Location first."
                                                 << "Error!";
        // There is no rate row for this pair, and the message says the record cannot be entered.
        // The next row has a rate of 0, and there the message says it cannot be saved; the two
        // texts differ in that one word.
        QTest::newRow("no rate") << "Bholu"
                                 << "Nahar" << int(F::cPather) << "Ramu"
                                 << "Kachi Bharai Rates For the selected location and Carrier is not Defined. You wont "
                                    "be able to enter this record until you define Kachi Bharai Rates."
                                 << "Information!";
        QTest::newRow("zero rate") << "Bholu"
                                   << "Bhatta Road" << int(F::cPather) << "Ramu"
                                   << "Kachi Bharai Rates For the selected location and Carrier is not Defined. You "
                                      "wont be able to save this record until you define Kachi Bharai Rates."
                                   << "Information!";
        // The rate is found although neither name matches the stored spelling in its capitals.
        QTest::newRow("rate in other case") << "KALU"
                                            << "bhatta road" << int(F::cPather) << "Ramu"
                                            << ""
                                            << "";
        // The bricks of this line are still empty, so a 0 in the tiles column leaves it with no
        // quantity at all.
        QTest::newRow("no quantity") << "Kalu"
                                     << "Nahar" << int(F::cTiles) << "0"
                                     << "Either of the Brik or Tile quantity must be given."
                                     << "Error!";
        QTest::newRow("unloaded where lifted") << "Kalu"
                                               << "Nahar" << int(F::cUnloadedAt) << "Nahar"
                                               << "Location and Unload Location Cannot be Same."
                                               << "Validation";
        // Unlike the rate lookup, this comparison looks at upper and lower case: "nahar" passes
        // where "Nahar" is refused.
        QTest::newRow("unloaded in other case") << "Kalu"
                                                << "Nahar" << int(F::cUnloadedAt) << "nahar"
                                                << ""
                                                << "";
    }
    void cellRules()
    {
        QFETCH(QString, carrier);
        QFETCH(QString, location);
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, title);
        open();
        loadDay(kDay);
        FlexGrid* g = form->fGrid_DSFOE;
        g->setTextMatrix(1, F::cCarrier, carrier);
        g->setTextMatrix(1, F::cLocation, location);
        g->setRow(1);
        g->setCol(col);
        // The handler is called directly, with variables it can write to; it reports a refusal by
        // setting cancel. A box and a cancel must go together, which the two comparisons below
        // check.
        int row = 1, c = col;
        bool cancel = false;
        form->GI_AddText(row, c, text, cancel);
        QCOMPARE(cancel, !message.isEmpty());
        QCOMPARE(boxes(), message.isEmpty() ? QStringList() : QStringList { message });
        if (!message.isEmpty())
            QCOMPARE(script->shown().first().title, title);
    }

    void anEmptyRateTableChecksNothing()
    {
        // Bholu at Nahar is the pair refused in cellRules() for want of a rate. With the whole
        // rate table empty the same entry goes through without a message.
        f->execute(QStringLiteral("DELETE FROM KachiDhuhaiRates"));
        open();
        loadDay(kDay);
        form->fGrid_DSFOE->setTextMatrix(1, F::cCarrier, QStringLiteral("Bholu"));
        form->fGrid_DSFOE->setTextMatrix(1, F::cLocation, QStringLiteral("Nahar"));
        int row = 1, col = F::cPather;
        QString text = QStringLiteral("Ramu");
        bool cancel = false;
        form->GI_AddText(row, col, text, cancel);
        QVERIFY(!cancel);
        QVERIFY(boxes().isEmpty());
    }

    void stockLocationAndDeleteKey()
    {
        storeSingleVoucher(12, kDay, QStringLiteral("Kalu"), QStringLiteral("Bhatta Road"), QStringLiteral("Ramu"),
            1000, 0, 100, 1000);
        open();
        loadDay(kDay);
        FlexGrid* g = form->fGrid_DSFOE;
        // A stock location: no pather, no pather rates, and the pather column takes no typing.
        putRow(2, { .carrier = "Bholu", .location = "Nahar", .pather = "Ramu", .briks = 100 });
        // The line starts with Ramu as its pather and 100 bricks, so that the change of location
        // to Godown has a name, a rate and an amount to take away.
        g->setRow(2);
        g->setCol(F::cLocation);
        form->strLocationName->setText(QStringLiteral("Godown"));
        int row = 2, col = F::cLocation;
        QString text = QStringLiteral("Godown");
        bool cancel = false;
        form->GI_AddText(row, col, text, cancel);
        QCOMPARE(cell(2, F::cPather), QStringLiteral("NA"));
        QCOMPARE(cell(2, F::cBrikPRate), QStringLiteral("0"));
        QCOMPARE(cell(2, F::cBrikPAmount), QStringLiteral("0"));
        g->setCol(F::cPather);
        // Asks the input control to put an editor on the current cell. For the pather of a stock
        // line none appears, so the "NA" cannot be typed over.
        form->GI->Set_IC_OnCurCell();
        QVERIFY(!form->strPatherName->isVisible());

        // Delete on a stored line keeps its number; on a new line nothing.
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(2);
        QTest::keyClick(g, Qt::Key_Delete);
        g->setRow(1);
        QTest::keyClick(g, Qt::Key_Delete);
        QCOMPARE(form->deletedVouchers(), QList<double> { 12 });
        // The day's last carrying cannot go through this form: one blank line is left.
        QCOMPARE(g->rows(), 2);
        // The save sees the blank line alone and refuses, so the removal of number 12 is not
        // carried out and the carrying is still stored.
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Some rows are not complete." });
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai")).toInt(), 1);
        // Loading a day forgets the removals of the one shown before.
        loadDay(kDay.addDays(-1));
        // Going to the day before and back replaces what the grids hold, and the list of removed
        // numbers must be emptied with it. Otherwise a later save could remove a carrying that is
        // showing again.
        loadDay(kDay);
        QVERIFY(form->deletedVouchers().isEmpty());
    }

    void enterRulesLeadToSave()
    {
        open();
        loadDay(kDay);
        putRow(1, { .carrier = "Kalu", .location = "Bhatta Road", .pather = "Ramu", .briks = 1000 });
        FlexGrid* g = form->fGrid_DSFOE;
        g->setRows(3);
        // Puts the cell cursor on a place and presses Enter as a user would. Events are processed
        // afterwards so that the editor is showing, and has the focus, before the case types into
        // it.
        auto openEditor = [](FlexGrid* grid, int row, int col) {
            grid->setFocus(Qt::OtherFocusReason);
            grid->setRow(row);
            grid->setCol(col);
            QTest::keyClick(grid, Qt::Key_Return);
            QApplication::processEvents();
        };
        // Enter on an empty carrier of the first line stays in the grid.
        openEditor(g, 1, F::cCarrier);
        boxOf(form->strCarrierName)->clear();
        form->GI->HideControls();
        g->setRows(3);
        // On a later line it leaves the grid for the pawa grid, the summary derived first.
        openEditor(g, 2, F::cCarrier);
        QVERIFY(form->strCarrierName->isVisible());
        QTest::keyClick(boxOf(form->strCarrierName), Qt::Key_Return);
        QApplication::processEvents();
        QVERIFY(!form->GI->IC_R_Visible);
        QCOMPARE(QApplication::focusWidget(), form->fGrid_Pawa_DSFOE);
        // 980 is 1000 less 2 % kat. It is already there when the focus reaches the pawa grid, so
        // the summary can be gone through next with current numbers.
        QCOMPARE(kat(1, F::kNetQty), QStringLiteral("980"));
        // An empty pawa type below the first pawa line leads to the summary.
        FlexGrid* p = form->fGrid_Pawa_DSFOE;
        p->setRows(3);
        openEditor(p, 2, F::pPawaType);
        QVERIFY(form->strPawaType_DSFOE->isVisible());
        QTest::keyClick(boxOf(form->strPawaType_DSFOE), Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), form->fGrid_Kat_DSFOE);
        // The last summary line's remark, then Save.
        openEditor(form->fGrid_Kat_DSFOE, 1, F::kRemarks);
        QVERIFY(form->strCarrRemarks_DSFOE->isVisible());
        QLineEdit* remark = boxOf(form->strCarrRemarks_DSFOE);
        // Selects what the editor holds, so that the typed word replaces it and is not added to
        // it.
        remark->selectAll();
        QTest::keyClicks(remark, QStringLiteral("paid"));
        QTest::keyClick(remark, Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(kat(1, F::kRemarks), QStringLiteral("paid"));
        QCOMPARE(QApplication::focusWidget(), form->cmdSave);
        QVERIFY(boxes().isEmpty());
    }

    void drillDownOpensTheDay_data()
    {
        QTest::addColumn<QString>("details");
        QTest::newRow("a carrying") << "05/12/2026~5,CUSTOM,frmKachiDhuhai";
        QTest::newRow("a carrier's day") << "05/12/2026,CUSTOM,frmKachiDhuhaiMethod2";
    }
    void drillDownOpensTheDay()
    {
        QFETCH(QString, details);
        storeSingleVoucher(
            5, kDay, QStringLiteral("Kalu"), QStringLiteral("Bhatta Road"), QStringLiteral("Ramu"), 1000, 0, 100, 1000);
        // The opener finds windows through the registry. The class is registered, and the instance
        // made by open() is added too, so that the document shows in this very form and can be
        // checked through the same pointer.
        ui::FormRegistry::registerForm<F>();
        open();
        ui::FormRegistry::add(form, QStringLiteral("frmKachiDhuhaiMethod2"));
        // Starts on a day three days later and moves the focus off the date box, so that a change
        // of the loaded day can only come from the drill-down.
        loadDay(kDay.addDays(3));
        form->cmdSave->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QCOMPARE(OpenSourceDocument(details), SourceDocumentResult::Opened);
        QApplication::processEvents();
        QCOMPARE(form->loadedDate(), kDay);
        QCOMPARE(cell(1, F::cVno), QStringLiteral("5"));
        // The form is given up through the registry here; the pointer is cleared so that cleanup()
        // does not delete it again.
        ui::FormRegistry::unload(form);
        form = nullptr;
    }

    // ---------------------------------------------------------------------------- the kat grid

    void katGrid_data()
    {
        QTest::addColumn<QList<double>>("briks");
        QTest::addColumn<QList<double>>("kharaba");
        QTest::addColumn<QString>("katPer");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("katQty");
        QTest::addColumn<QString>("net");
        // Two lines of one carrier and location become one summary line: 1000 + 500 - 50 waste =
        // 1450, kat 2 % = 29, net 1421, which pays 142.10 at 100 per 1000.
        QTest::newRow("two lines, kat 2") << QList<double> { 1000, 500 } << QList<double> { 50, 0 } << "2"
                                          << "1450"
                                          << "29"
                                          << "1421";
        // 1.5 % of 1250 is 18.75 and rounds up to 19, leaving 1231. The next row rounds the other
        // way: 0.5 % is 6.25 and gives 6, leaving 1244.
        QTest::newRow("kat 1.5 on 1250") << QList<double> { 1250 } << QList<double> { 0 } << "1.5"
                                         << "1250"
                                         << "19"
                                         << "1231";
        QTest::newRow("kat 0.5 on 1250") << QList<double> { 1250 } << QList<double> { 0 } << "0.5"
                                         << "1250"
                                         << "6"
                                         << "1244";
        // 1 % of 250 is 2.5, and the expected 3 tells rounding away from zero apart from rounding
        // to the even number, which would give 2 and a net of 248.
        QTest::newRow("half away from zero") << QList<double> { 250 } << QList<double> { 0 } << "1"
                                             << "250"
                                             << "3"
                                             << "247";
    }
    void katGrid()
    {
        QFETCH(QList<double>, briks);
        QFETCH(QList<double>, kharaba);
        QFETCH(QString, katPer);
        QFETCH(QString, total);
        QFETCH(QString, katQty);
        QFETCH(QString, net);
        // Has to come before the lines are put in, because putRow() copies the carrier's kat
        // percentage from the masters into the line.
        f->execute(QStringLiteral("UPDATE Ac_LedgerMaster SET numKatPercent = ? WHERE strLedgerName = 'Kalu'"),
            { katPer.toDouble() });
        open();
        loadDay(kDay);
        for (int i = 0; i < briks.size(); ++i)
            putRow(1 + i,
                { .carrier = "Kalu",
                    .location = "Bhatta Road",
                    .pather = "Ramu",
                    .briks = briks[i],
                    .kharabaBriks = kharaba[i] });
        // Another carrier, and the same carrier elsewhere, give lines of their own.
        putRow(int(briks.size()) + 1, { .carrier = "Kalu", .location = "Nahar", .pather = "Ramu", .briks = 10 });
        form->RebuildKatGrid();
        // The header, one line for Kalu at Bhatta Road however many carryings it sums up, and one
        // for Kalu at Nahar.
        QCOMPARE(form->fGrid_Kat_DSFOE->rows(), 3);
        QCOMPARE(kat(1, F::kTotal), total);
        QCOMPARE(kat(1, F::kKatPer), katPer);
        QCOMPARE(kat(1, F::kKatQty), katQty);
        QCOMPARE(kat(1, F::kNetQty), net);
        QCOMPARE(kat(1, F::kDRate), QStringLiteral("100"));
        QCOMPARE(kat(1, F::kCarrierAmt), QString::number(net.toDouble() * 0.1, 'f', 2));
        QCOMPARE(kat(2, F::kLocation), QStringLiteral("Nahar"));
    }

    void katTypedEitherWay()
    {
        open();
        loadDay(kDay);
        putRow(1, { .carrier = "Kalu", .location = "Bhatta Road", .pather = "Ramu", .briks = 1000 });
        // A line without any quantity, to get a summary line whose total is 0 for the last part of
        // the case.
        putRow(2, { .carrier = "Bholu", .location = "Godown", .pather = "NA", .briks = 0, .tiles = 0 });
        form->RebuildKatGrid();
        // Kat Qty typed: the percentage worked back, both amounts on the net.
        int row = 1, col = F::kKatQty;
        QString text = QStringLiteral("30");
        bool cancel = false;
        form->GI_Kat_AddText(row, col, text, cancel);
        // 30 of 1000 is 3 %. The net of 970 pays the carrier 97.00 at 100 per 1000 and the agent
        // 19.40 at 20 per 1000. The percentage worked back shows two decimals, while one taken
        // from the master is shown as it stands there.
        QCOMPARE(kat(1, F::kKatPer), QStringLiteral("3.00"));
        QCOMPARE(kat(1, F::kNetQty), QStringLiteral("970"));
        QCOMPARE(kat(1, F::kCarrierAmt), QStringLiteral("97.00"));
        QCOMPARE(kat(1, F::kAgentAmt), QStringLiteral("19.40"));
        // Kat % typed.
        col = F::kKatPer;
        text = QStringLiteral("2.5");
        form->GI_Kat_AddText(row, col, text, cancel);
        // The other direction: 2.5 % of 1000 gives 25 and a net of 975.
        QCOMPARE(kat(1, F::kKatQty), QStringLiteral("25"));
        QCOMPARE(kat(1, F::kNetQty), QStringLiteral("975"));
        // A total of 0 keeps the percentage and gives a negative net.
        row = 2;
        col = F::kKatQty;
        text = QStringLiteral("5");
        // With a total of 0 no percentage can be worked out from the 5 typed, so the value before
        // the entry is kept here for the comparison.
        const QString per = kat(2, F::kKatPer);
        form->GI_Kat_AddText(row, col, text, cancel);
        QCOMPARE(kat(2, F::kKatPer), per);
        QCOMPARE(kat(2, F::kNetQty), QStringLiteral("-5"));
        QCOMPARE(kat(2, F::kAgentAmt), QStringLiteral("0"));
        QVERIFY(!cancel);
        // The carrying grid losing the focus derives the summary again: typed kat is gone.
        form->fGrid_DSFOE->setFocus(Qt::OtherFocusReason);
        // Lets the carrying grid really take the focus before it is moved away again; the summary
        // is derived when the grid loses it. Clear is only focused, not pressed.
        QApplication::processEvents();
        form->cmdClear->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // Back to 2 % of 1000. Only the focus change does this: a save keeps typed kat, as
        // theSaveKeepsTypedKat() shows.
        QCOMPARE(kat(1, F::kKatQty), QStringLiteral("20"));
    }

    void pawaDefaults()
    {
        open();
        loadDay(kDay);
        FlexGrid* p = form->fGrid_Pawa_DSFOE;
        // Filled in before the pawa type is given, to show that the defaults go into empty cells:
        // the 5 stays, while the empty remark becomes "NA" and, on the second line, the empty
        // chappa becomes "0".
        p->setTextMatrix(1, F::pChappa, QStringLiteral("5"));
        int row = 1, col = F::pPawaType;
        QString text = QStringLiteral("Double");
        bool cancel = false;
        form->GI_Pawa_AddText(row, col, text, cancel);
        QCOMPARE(p->textMatrix(1, F::pChappa), QStringLiteral("5"));
        QCOMPARE(p->textMatrix(1, F::pRemarks), QStringLiteral("NA"));
        p->setRows(3);
        row = 2;
        form->GI_Pawa_AddText(row, col, text, cancel);
        QCOMPARE(p->textMatrix(2, F::pChappa), QStringLiteral("0"));
    }

    // ----------------------------------------------------------------------------------- saving

    void savingADay()
    {
        // A carrying of another month holds the highest number. New lines of the day must go on
        // from it, as 121, 122 and 123, and not from the day's own 57.
        f->execute(QStringLiteral("INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strCarrierName, strLocationName) "
                                  "VALUES (120, '2026-11-01', 'Kalu', 'Nahar')"));
        // A carrying of 100 bricks with 5 kat and 3 waste, entered one at a time.
        f->execute(QStringLiteral("INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strCarrierName, strLocationName, "
                                  "strPatherName, strRawStorageLocationID, numTotalBriksBeforeKat, numTotalBriks, "
                                  "numBrikKatQty, numKharabaBricks, numBrik_P_Rate, numBrik_P_RatePerItems, "
                                  "numTotal_P_Amount, strRemarks) "
                                  "VALUES (57, '2026-12-05', 'Bholu', 'Godown', 'Shyam', 'Kothi', 100, 95, 5, 3, 200, "
                                  "1000, 20, 'kept')"));
        f->execute(QStringLiteral("INSERT INTO KachiDhuhai_PawaDetail (datDate, numSrNo, strPawaName) "
                                  "VALUES ('2026-12-05', 1, 'Single')"));
        // Kept to show further down that the save moved the transaction number on.
        const int before = objADO->TRANSACTION_NO;
        open();
        loadDay(kDay);
        // Pather "NA" and remark "na" are placeholders, and both are stored as null. The next line
        // has "Na" for the same reason: the remark's placeholder is recognised in any mix of
        // capitals.
        putRow(2, { .carrier = "Kalu", .location = "Bhatta Road", .pather = "NA", .briks = 500, .remarks = "na" });
        putRow(3,
            { .carrier = "Kalu",
                .location = "Bhatta Road",
                .pather = "Ramu",
                .briks = 1000,
                .kharabaBriks = 40,
                .remarks = "Na" });
        putRow(4, { .carrier = "Bholu", .location = "Godown", .pather = "Shyam", .tiles = 10, .remarks = "ok" });
        // The stored line's pather shown as "NA" keeps the stored one.
        form->fGrid_DSFOE->setTextMatrix(1, F::cPather, QStringLiteral("NA"));
        form->RebuildKatGrid();
        QCOMPARE(kat(1, F::kBricks), QStringLiteral("97"));
        FlexGrid* p = form->fGrid_Pawa_DSFOE;
        p->setRows(4);
        const QStringList pawa1 { "1", "Gher 4", "Double", "4000", "2", "NA" };
        const QStringList pawa3 { "3", "", "Single", "12", "0", "" };
        for (int c = 0; c < 6; ++c) {
            p->setTextMatrix(1, c, pawa1[c]);
            p->setTextMatrix(3, c, pawa3[c]);
        }
        p->setTextMatrix(2, 0, QStringLiteral("2"));
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(script->shown().first().title, QStringLiteral("Information!"));
        // The last column is the pather's pay on waste: 3 * 200 / 1000 = 0.6 for Shyam and 40 *
        // 250 / 1000 = 10 for Ramu. Number 57 keeps Shyam although its cell said "NA"; a new line
        // with "NA" has no stored pather to keep and gets null.
        QCOMPARE(f->rows(QStringLiteral("SELECT numDhuhaiVno, strPatherName, strRemarks, numKharabaBrickAmt FROM "
                                        "KachiDhuhai WHERE datDate = '2026-12-05' ORDER BY numDhuhaiVno")),
            (QList<QVariantList> { { 57, "Shyam", "kept", 0.6 }, { 121, QVariant(), QVariant(), 0.0 },
                { 122, "Ramu", QVariant(), 10.0 }, { 123, "Shyam", "ok", 0.0 } }));
        QVERIFY(objADO->TRANSACTION_NO > before);
        QCOMPARE(f->rows(QStringLiteral("SELECT numSrNo, strGherNo, strPawaName, numQty, numChappa, strRemarks FROM "
                                        "KachiDhuhai_PawaDetail ORDER BY numSrNo")),
            (QList<QVariantList> {
                { 1, "Gher 4", "Double", 4000.0, 2.0, "NA" }, { 3, QVariant(), "Single", 12.0, 0.0, QVariant() } }));
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai_CarrierDetail")).toInt(), 2);
        // The waste-bearing carrying of 57 kept no kat of its own: the summary took it.
        QCOMPARE(
            f->rows(QStringLiteral("SELECT numBrikKatQty, numTotalBriks FROM KachiDhuhai WHERE numDhuhaiVno = 57")),
            (QList<QVariantList> { { 0.0, 100.0 } }));
        // Cleared, the date kept; leaving the box brings the day back.
        QCOMPARE(form->fGrid_DSFOE->rows(), 2);
        QCOMPARE(cell(1, F::cCarrier), QString());
        QCOMPARE(form->datDate->text(), QStringLiteral("05-12-2026"));
        // The header and the four carryings of the day. The date in the box was not changed, so
        // leaving the box alone is enough to read the day again.
        loadDay(kDay);
        QCOMPARE(form->fGrid_DSFOE->rows(), 5);
    }

    // A saved day saved again with one field of one carrying changed: that field is stored (its
    // spelling too), and the carrying left as it was stays as stored.
    void aChangedFieldIsStored_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("stored");
        // Each row names a grid column, the text put into it, the database field it ends up in and
        // the value expected there. The texts go straight into the cell, so a pair such as Bholu
        // at Bhatta Road, whose rate is 0, reaches the save without the refusal its editor would
        // give.
        QTest::newRow("carrier") << int(F::cCarrier) << "Bholu" << "strCarrierName" << QVariant("Bholu");
        QTest::newRow("carrier's spelling") << int(F::cCarrier) << "kalu" << "strCarrierName" << QVariant("kalu");
        QTest::newRow("location") << int(F::cLocation) << "Nahar" << "strLocationName" << QVariant("Nahar");
        QTest::newRow("pather") << int(F::cPather) << "Shyam" << "strPatherName" << QVariant("Shyam");
        QTest::newRow("briks") << int(F::cBriks) << "1200" << "numTotalBriksBeforeKat" << QVariant(1200.0);
        QTest::newRow("tiles") << int(F::cTiles) << "30" << "numTotalTilesBeforeKat" << QVariant(30.0);
        QTest::newRow("waste briks") << int(F::cKharabaBriks) << "10" << "numKharabaBricks" << QVariant(10.0);
        QTest::newRow("unloaded at") << int(F::cUnloadedAt) << "Gher 4" << "strRawStorageLocationID"
                                     << QVariant("Gher 4");
        QTest::newRow("pather's rate") << int(F::cBrikPRate) << "260" << "numBrik_P_Rate" << QVariant(260.0);
        QTest::newRow("remark") << int(F::cRemarks) << "wet" << "strRemarks" << QVariant("wet");
    }
    void aChangedFieldIsStored()
    {
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(QString, field);
        QFETCH(QVariant, stored);
        storeTwoCarryings();
        CreateBuffers(QStringLiteral("TB"));
        open();
        // The first save is part of the set-up. It turns the two single carryings into a day paid
        // by the summary, which changes their stored fields; a snapshot taken before it would
        // differ for reasons that have nothing to do with the edit.
        saveDayAsShown(kDay);
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        const auto carrying = [this](int vno) {
            return f->rows(QStringLiteral("SELECT * FROM KachiDhuhai WHERE numDhuhaiVno = ?"), { vno });
        };
        // The complete row of number 7, every column, to be compared after the second save changed
        // number 8.
        const auto untouched = carrying(7);

        script->clearRecords();
        loadDay(kDay);
        QCOMPARE(cell(2, F::cVno), QStringLiteral("8"));
        form->fGrid_DSFOE->setTextMatrix(2, col, text);
        // GI_Change() works on the current row, and the summary is derived again after it, so that
        // the save finds line and summary in step.
        form->fGrid_DSFOE->setRow(2);
        form->GI_Change();
        form->RebuildKatGrid();
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(f->scalar(QStringLiteral("SELECT %1 FROM KachiDhuhai WHERE numDhuhaiVno = 8").arg(field)), stored);
        QCOMPARE(carrying(7), untouched);
        QCOMPARE(testsupport::bufferMismatch(), QString());
    }

    void aPatherNamedNaIsStoredAsTyped()
    {
        // Once a ledger of this name exists, "na" names a real pather and must not be read as the
        // placeholder "NA", which savingADay() shows stored as null.
        f->addPather(QStringLiteral("na"), QString(), QString(), 250, 1000, 0, 0);
        open();
        loadDay(kDay);
        putRow(1, { .carrier = "Kalu", .location = "Bhatta Road", .pather = "na", .briks = 100 });
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(f->scalar(QStringLiteral("SELECT strPatherName FROM KachiDhuhai")).toString(), QStringLiteral("na"));
    }

    // Another user changes the day after it was shown here: the save writes nothing, says so and
    // shows the day as stored; saved again from there, the other user's change stays.
    void anotherUsersChangeIsNeverOverwritten_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("kept");
        // Each row gives the statement the other user runs and a query that yields 1 while his
        // change is still there. Between them they touch the carryings, the pawa lines and the
        // summary, so a check that watches one table would miss some of them.
        QTest::newRow("a carrying added")
            << "INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strCarrierName, strLocationName, strPatherName, "
               "strRawStorageLocationID, numTotalBriksBeforeKat, numTotalBriks, numBrikKatRate) VALUES (9, "
               "'2026-12-05', 'Bholu', 'Godown', 'Shyam', 'Kothi', 300, 300, 1.5)"
            << "SELECT count(*) FROM KachiDhuhai WHERE numDhuhaiVno = 9";
        QTest::newRow("a carrying changed")
            << "UPDATE KachiDhuhai SET numTotalBriksBeforeKat = 1200, numTotalBriks = 1200 WHERE numDhuhaiVno = 8"
            << "SELECT numTotalBriksBeforeKat = 1200 FROM KachiDhuhai WHERE numDhuhaiVno = 8";
        QTest::newRow("a carrying moved to another day")
            << "UPDATE KachiDhuhai SET datDate = '2026-12-01' WHERE numDhuhaiVno = 8"
            << "SELECT datDate = '2026-12-01' FROM KachiDhuhai WHERE numDhuhaiVno = 8";
        QTest::newRow("a carrying removed") << "DELETE FROM KachiDhuhai WHERE numDhuhaiVno = 8"
                                            << "SELECT count(*) = 0 FROM KachiDhuhai WHERE numDhuhaiVno = 8";
        QTest::newRow("a pawa line added")
            << "INSERT INTO KachiDhuhai_PawaDetail (datDate, numSrNo, strPawaName) VALUES ('2026-12-05', 2, 'Double')"
            << "SELECT count(*) FROM KachiDhuhai_PawaDetail WHERE numSrNo = 2";
        // Changes the summary alone; the carryings are as they were. The day has to be seen as
        // changed through its summary lines too.
        QTest::newRow("carrying rates applied")
            << "UPDATE KachiDhuhai_CarrierDetail SET numDhuhaiRate = 150, numDhuhaiAmt = round(numNetQty * 150 / "
               "numDhuhaiRatePerItem, 2) WHERE strLocationName = 'Bhatta Road'"
            << "SELECT numDhuhaiRate = 150 FROM KachiDhuhai_CarrierDetail WHERE strLocationName = 'Bhatta Road'";
        // Ramu lifts number 8 with 1000 bricks, so his pay becomes 1000 * 0.3 = 300.
        QTest::newRow("pathai rates applied")
            << "UPDATE KachiDhuhai SET numBrik_P_Rate = 300, numBrik_P_Amount = numTotalBriksBeforeKat * 0.3, "
               "numTotal_P_Amount = numTotalBriksBeforeKat * 0.3 WHERE strPatherName = 'Ramu'"
            << "SELECT numTotal_P_Amount = 300 FROM KachiDhuhai WHERE numDhuhaiVno = 8";
    }
    void anotherUsersChangeIsNeverOverwritten()
    {
        QFETCH(QString, change);
        QFETCH(QString, kept);
        // A day saved by this form: two carryings, their summary and a pawa line.
        storeTwoCarryings();
        f->execute(QStringLiteral("INSERT INTO KachiDhuhai_PawaDetail (datDate, numSrNo, strPawaName) "
                                  "VALUES ('2026-12-05', 1, 'Single')"));
        open();
        loadDay(kDay);
        // Saving through the form first gives the day its summary lines, which one of the changes
        // needs to have something to update.
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        script->clearRecords();

        loadDay(kDay);
        // rows() counts the header, so it is also the index of the first line below the last one
        // shown, which is where the typed line goes.
        const int shownRows = form->fGrid_DSFOE->rows();
        putRow(shownRows, { .carrier = "Bholu", .location = "Godown", .pather = "Shyam", .briks = 700 });
        form->RebuildKatGrid();
        // A second connection to the same database file plays the other user. His change is made
        // after the day was shown here and before the save.
        db::Connection other;
        other.open(f->filePath());
        other.execute(change);
        other.close();
        // Built after the other user's change, so the buffer starts out right. A mismatch further
        // down would then come from what the refused save did.
        CreateBuffers(QStringLiteral("TB"));
        // A picture of the three tables a save can write. Taken before and after the refused save,
        // the two must be equal, which shows that no part of it was written.
        const auto stored = [this] {
            return f->rows(QStringLiteral("SELECT * FROM KachiDhuhai ORDER BY 1"))
                + f->rows(QStringLiteral("SELECT * FROM KachiDhuhai_PawaDetail ORDER BY rowid"))
                + f->rows(QStringLiteral("SELECT * FROM KachiDhuhai_CarrierDetail ORDER BY rowid"));
        };
        const auto before = stored();
        form->cmdSave->click();
        QCOMPARE(boxes(),
            QStringList { "This day was changed by another user after it was shown. Nothing was saved; the day is "
                          "shown as it is stored now." });
        QCOMPARE(stored(), before);
        QCOMPARE(testsupport::bufferMismatch(), QString());
        // The grid shows the day as stored: the typed line is gone, the other user's change shows.
        const int storedCarryings = f->scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai WHERE datDate >= "
                                                             "'2026-12-05' AND datDate < '2026-12-06'"))
                                        .toInt();
        QCOMPARE(form->fGrid_DSFOE->rows() - 1, storedCarryings);
        // 700 is the quantity of the line typed here before the refusal; no line may still show
        // it.
        for (int r = 1; r < form->fGrid_DSFOE->rows(); ++r)
            QVERIFY(cell(r, F::cBriks) != QStringLiteral("700"));
        QCOMPARE(form->fGrid_Pawa_DSFOE->rows() - 1,
            f->scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai_PawaDetail")).toInt());
        QVERIFY(!form->dayEdited());
        QCOMPARE(form->loadedDate(), kDay);

        script->clearRecords();
        // Saved straight from the reloaded day without typing the line again. The save now starts
        // from the other user's state, goes through and leaves his change in place.
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(f->scalar(kept).toInt(), 1);
        QCOMPARE(testsupport::bufferMismatch(), QString());
    }

    void incompleteRows_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes saves the other rows") << int(vbYes);
        QTest::newRow("no writes nothing") << int(vbNo);
    }
    void incompleteRows()
    {
        QFETCH(int, answer);
        open();
        loadDay(kDay);
        putRow(1, { .carrier = "Kalu", .location = "Bhatta Road", .pather = "Ramu", .briks = 100 });
        putRow(2, { .carrier = "Kalu", .location = "Nahar", .pather = "Ramu", .briks = 50 });
        form->fGrid_DSFOE->setTextMatrix(2, F::cUnloadedAt, QString());
        // A wholly empty line is passed over without a word.
        form->fGrid_DSFOE->setRows(4);
        script->answer(answer);
        form->cmdSave->click();
        QCOMPARE(boxes().first(),
            QStringLiteral("Row 2 is incomplete (Unloaded At is empty) and will not be saved. Save the other rows?"));
        if (answer == vbYes) {
            QCOMPARE(boxes().size(), 2);
            QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai")).toInt(), 1);
        } else {
            QCOMPARE(boxes().size(), 1);
            QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai")).toInt(), 0);
            QCOMPARE(form->fGrid_DSFOE->row(), 2);
            QCOMPARE(form->fGrid_DSFOE->col(), int(F::cUnloadedAt));
            QCOMPARE(form->fGrid_DSFOE->rows(), 4);
        }
    }

    void checksBeforeWriting_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        QTest::newRow("no date") << ""
                                 << "Enter Date.";
        QTest::newRow("outside the year") << "05-12-2025"
                                          << "Invalid Date";
    }
    void checksBeforeWriting()
    {
        QFETCH(QString, date);
        QFETCH(QString, message);
        open();
        loadDay(kDay);
        putRow(1, { .carrier = "Kalu", .location = "Bhatta Road", .pather = "Ramu", .briks = 100 });
        // The text is set and not typed, so the box is not left and no other day is loaded over
        // the line under test. The day is marked as edited by hand for the same reason.
        form->datDate->setText(date);
        form->setDayEdited(true);
        form->cmdSave_Click();
        // value(0) gives an empty text when no box was shown, so the comparison fails in the
        // ordinary way and does not read past the end of the list.
        QVERIFY(boxes().value(0).startsWith(message));
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai")).toInt(), 0);
        QCOMPARE(cell(1, F::cCarrier), QStringLiteral("Kalu"));
    }

    void katBoxChecks()
    {
        // A stored carrying whose kat stands without bricks before kat.
        f->execute(QStringLiteral("INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strCarrierName, strLocationName, "
                                  "strPatherName, strRawStorageLocationID, numTotalBriksBeforeKat, "
                                  "numTotalTilesBeforeKat, numBrikKatQty, numTileKatQty) VALUES (3, '2026-12-05', "
                                  "'Kalu', 'Nahar', 'Ramu', 'Kothi', 0, 10, 10, 0), (4, '2026-12-06', 'Kalu', "
                                  "'Nahar', 'Ramu', 'Kothi', 10, 0, 0, 2)"));
        open();
        loadDay(kDay);
        // Number 3 has a brick kat of 10 but no bricks before kat. The save stops with a message
        // and sets the kat box back to "0", and the stored row is left alone. The second half does
        // the same with tiles on the next day.
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "You cannot enter Kat Quantity if total briks are zero." });
        QCOMPARE(form->numBrikKatQty, QStringLiteral("0"));
        script->clearRecords();
        loadDay(kDay.addDays(1));
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "You cannot enter Kat Quantity if total Tiles are zero." });
        QCOMPARE(form->numTileKatQty, QStringLiteral("0"));
        // 10 brick kat and 2 tile kat, as inserted: neither refused save changed the rows.
        QCOMPARE(f->scalar(QStringLiteral("SELECT sum(numBrikKatQty + numTileKatQty) FROM KachiDhuhai")).toInt(), 12);
    }

    // The day asks no entry right: a clerk without any of them saves, changes and removes.
    void rights_data()
    {
        QTest::addColumn<bool>("make");
        QTest::addColumn<bool>("modify");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("deleteOne");
        QTest::addColumn<bool>("saved");
        // The first three columns are the user's rights to enter, change and delete; then comes
        // whether the case removes a line, and whether the save goes through. Rows where the
        // missing right matches the action done are the telling ones.
        QTest::newRow("no entries") << false << true << true << false << true;
        QTest::newRow("no changes") << true << false << true << false << true;
        QTest::newRow("no removals") << true << true << false << true << true;
        QTest::newRow("removal allowed") << true << true << true << true << true;
        QTest::newRow("no right at all, a line removed") << false << false << false << true << true;
    }
    void rights()
    {
        QFETCH(bool, make);
        QFETCH(bool, modify);
        QFETCH(bool, remove);
        QFETCH(bool, deleteOne);
        QFETCH(bool, saved);
        storeSingleVoucher(
            1, kDay, QStringLiteral("Kalu"), QStringLiteral("Bhatta Road"), QStringLiteral("Ramu"), 100, 0, 100, 1000);
        storeSingleVoucher(
            2, kDay, QStringLiteral("Kalu"), QStringLiteral("Nahar"), QStringLiteral("Ramu"), 100, 0, 100, 1000);
        // Logs in again over the login made by init(), this time with the rights of the row, and
        // before the form is opened so that the form meets this user from the start.
        ProductionFixture::logIn(make, modify, remove);
        open();
        loadDay(kDay);
        if (deleteOne) {
            form->fGrid_DSFOE->setFocus(Qt::OtherFocusReason);
            form->fGrid_DSFOE->setRow(2);
            QTest::keyClick(form->fGrid_DSFOE, Qt::Key_Delete);
        }
        form->cmdSave->click();
        QCOMPARE(boxes(),
            QStringList { saved ? QStringLiteral("Saved Successfully.")
                                : QStringLiteral("Tester is not authorized to use this option.") });
        // Two carryings are stored at the start; one is left when a line was removed and the save
        // went through.
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai")).toInt(), saved && deleteOne ? 1 : 2);
    }

    void aFailureLeavesTheDayAsItWas()
    {
        storeSingleVoucher(
            1, kDay, QStringLiteral("Kalu"), QStringLiteral("Bhatta Road"), QStringLiteral("Ramu"), 100, 0, 100, 1000);
        f->execute(QStringLiteral("INSERT INTO KachiDhuhai_PawaDetail (datDate, numSrNo, strPawaName) "
                                  "VALUES ('2026-12-05', 1, 'Single')"));
        f->execute(QStringLiteral("INSERT INTO KachiDhuhai_CarrierDetail (datDate, strCarrierName, numDhuhaiAmt) "
                                  "VALUES ('2026-12-05', 'Kalu', 10)"));
        // Carryings, pawa lines and summary in one list, each row tagged with the letter of its
        // table. Comparing it before and after shows a half-written save in any of the three.
        const auto snapshot = [this] {
            return f->rows(QStringLiteral("SELECT 'K', numDhuhaiVno, numTotalBriks, numTotal_D_Amount FROM KachiDhuhai "
                                          "UNION ALL SELECT 'P', numSrNo, strPawaName, 0 FROM KachiDhuhai_PawaDetail "
                                          "UNION ALL SELECT 'C', strCarrierName, numDhuhaiAmt, 0 FROM "
                                          "KachiDhuhai_CarrierDetail ORDER BY 1, 2"));
        };
        const auto stored = snapshot();
        open();
        loadDay(kDay);
        for (int r = 2; r <= 200; ++r)
            putRow(r, { .carrier = "Kalu", .location = "Bhatta Road", .pather = "Ramu", .briks = double(r) });
        form->RebuildKatGrid();
        // The 200th line (the 199th new one, numbered 200) is refused by the database.
        f->execute(QStringLiteral("CREATE TRIGGER Refuse200 BEFORE INSERT ON KachiDhuhai WHEN NEW.numDhuhaiVno = 200 "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        // The trigger lets 198 new carryings through before it aborts one insert. The abort undoes
        // that one statement; the earlier inserts disappear only because the whole save is one
        // transaction that is rolled back.
        form->cmdSave->click();
        QCOMPARE(boxes().size(), 1);
        QVERIFY(boxes().first().contains(QStringLiteral("refused")));
        QCOMPARE(snapshot(), stored);
        // The header and 200 lines: the grids keep what was typed, so that the save can be tried
        // again below without typing it once more.
        QCOMPARE(form->fGrid_DSFOE->rows(), 201);
        QCOMPARE(cell(200, F::cBriks), QStringLiteral("200"));
        // The lock is a row in Defs. It has to read "No" after the failure, or later saves of this
        // form would find it taken.
        QCOMPARE(f->scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = "
                                          "'IN_SESSION_frmKachiDhuhaiMethod2'"))
                     .toString(),
            QStringLiteral("No"));
        // Once the database takes it, the same grids save whole.
        f->execute(QStringLiteral("DROP TRIGGER Refuse200"));
        script->clearRecords();
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai")).toInt(), 200);
    }

    void aHeldLockWaitsThenGivesUp()
    {
        // The lock below works through this connection, so the connection is declared first and is
        // destroyed after it.
        db::Connection other;
        other.open(f->filePath());
        SaveLock held(QStringLiteral("frmKachiDhuhaiMethod2"), &other);
        QVERIFY(held.tryTake());
        open();
        loadDay(kDay);
        putRow(1, { .carrier = "Kalu", .location = "Bhatta Road", .pather = "Ramu", .briks = 100 });
        form->cmdSave->click();
        // The save tries for the lock, gives up and says so. Nothing is written and the typed line
        // stays, so that the same click works once the other holder lets go.
        QCOMPARE(boxes(), QStringList { "Unable to Save the Record." });
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai")).toInt(), 0);
        QCOMPARE(cell(1, F::cCarrier), QStringLiteral("Kalu"));
        held.release();
        script->clearRecords();
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
    }

    // ------------------------------------------------------------------------- ledger balances

    void aCarryingPaysEachLedgerOnce()
    {
        CreateBuffers(QStringLiteral("TB"));
        // Entered one at a time: 1000 bricks, 20 kat, at 100 per 1000: the carrier is owed 98.
        storeSingleVoucher(5, kDay, QStringLiteral("Kalu"), QStringLiteral("Bhatta Road"), QStringLiteral("Ramu"), 1000,
            20, 100, 1000);
        // Before the day-wise form has touched the carrying, its own amounts pay the ledgers: 980
        // at 100 per 1000 for the carrier and 250 for the pather.
        QCOMPARE(balance(QStringLiteral("Kalu")), -98.0);
        QCOMPARE(balance(QStringLiteral("Ramu")), -250.0);
        // The carrying was inserted by plain SQL, which does not tell the kept buffer. It is built
        // anew so that the later comparisons measure the form's saves.
        rstBFR_TB = BuildBalanceBuffer();

        // Its day loaded and saved by the date-wise form without touching the grid: the summary
        // takes its bricks (kat 2 % of 1000: 20, net 980 at 100) and it keeps no pay of its own.
        open();
        loadDay(kDay);
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(f->scalar(QStringLiteral("SELECT numTotal_D_Amount FROM KachiDhuhai")).toDouble(), 0.0);
        // The pay of 98 has moved from the carrying to the summary, so the balances below stay as
        // they were; paying from both would show -196. The agent gets 0 here, because the stored
        // carrying has no agent rate, in contrast to lines made by putRow().
        QCOMPARE(f->rows(QStringLiteral("SELECT numBriksB4Kat, numKatQty, numNetQty, numDhuhaiAmt, "
                                        "numCarrierAgentAmt FROM KachiDhuhai_CarrierDetail")),
            (QList<QVariantList> { { 1000.0, 20.0, 980.0, 98.0, 0.0 } }));
        QCOMPARE(balance(QStringLiteral("Kalu")), -98.0);
        QCOMPARE(balance(QStringLiteral("Ramu")), -250.0);
        // The other side of the entries: labour is charged with what the carrier and the pather
        // are owed, 348 together.
        QCOMPARE(balance(QStringLiteral("Labour A/c")), 98.0 + 250.0);
        QCOMPARE(testsupport::bufferMismatch(), QString());

        // A line added and saved at once, the focus never leaving the grid: the save gives it its
        // summary line (kat 2 % of 500: 10, net 490 at 120; his agent 20 per 1000: 9.80).
        script->clearRecords();
        loadDay(kDay);
        putRow(2, { .carrier = "Kalu", .location = "Nahar", .pather = "Shyam", .briks = 500 });
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        // Kalu has 98 + 58.80 from the two locations. Mukhiya is paid for the new line alone, and
        // Shyam gets 500 * 200 / 1000 = 100.
        QCOMPARE(paid(), (QStringList { "Kalu=-156.80", "Mukhiya=-9.80", "Ramu=-250.00", "Shyam=-100.00" }));
        QCOMPARE(testsupport::bufferMismatch(), QString());

        // A change: the line moved to another carrier (kat 1.5 % of 500: 8, net 492 at 90).
        script->clearRecords();
        loadDay(kDay);
        // Number 6 must be given, because putRow() would otherwise blank it and the change would
        // be saved as a further carrying.
        putRow(2, { .carrier = "Bholu", .location = "Godown", .pather = "Shyam", .briks = 500, .vno = "6" });
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        // 492 at 90 per 1000 is 44.28 for Bholu. Kalu falls back to 98, and Mukhiya leaves the
        // list because Bholu has no agent.
        QCOMPARE(paid(), (QStringList { "Kalu=-98.00", "Bholu=-44.28", "Ramu=-250.00", "Shyam=-100.00" }));
        QCOMPARE(testsupport::bufferMismatch(), QString());

        // A removal, saved without the grid being left: no carrier is paid for it any more.
        script->clearRecords();
        loadDay(kDay);
        form->fGrid_DSFOE->setFocus(Qt::OtherFocusReason);
        form->fGrid_DSFOE->setRow(2);
        QTest::keyClick(form->fGrid_DSFOE, Qt::Key_Delete);
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(paid(), (QStringList { "Kalu=-98.00", "Ramu=-250.00" }));
        // The summary line for Bholu went with its last carrying; a line left behind would go on
        // paying him.
        QCOMPARE(f->rows(QStringLiteral("SELECT strCarrierName, strLocationName FROM KachiDhuhai_CarrierDetail")),
            (QList<QVariantList> { { "Kalu", "Bhatta Road" } }));
        QCOMPARE(testsupport::bufferMismatch(), QString());
    }

    // Grids emptied by a save or by Clear and then clicked into, the date box not typed in: the
    // line typed there joins the stored day, whose other carryings keep their pawa and kat lines.
    void anEmptiedDayIsShownBeforeTyping_data()
    {
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QString>("firstGrid"); // the grid clicked into first
        QTest::newRow("after a save") << false << "fGrid_DSFOE";
        QTest::newRow("after Clear") << true << "fGrid_DSFOE";
        QTest::newRow("after Clear, pawa first") << true << "fGrid_Pawa_DSFOE";
        QTest::newRow("after Clear, summary first") << true << "fGrid_Kat_DSFOE";
    }
    void anEmptiedDayIsShownBeforeTyping()
    {
        QFETCH(bool, clear);
        QFETCH(QString, firstGrid);
        CreateBuffers(QStringLiteral("TB"));
        open();
        loadDay(kDay);
        putRow(1, { .carrier = "Kalu", .location = "Bhatta Road", .pather = "Ramu", .briks = 1000 });
        putRow(2, { .carrier = "Bholu", .location = "Godown", .pather = "NA", .briks = 800 });
        const QStringList pawa { "1", "Gher 4", "Double", "4000", "2", "NA" };
        for (int c = 0; c < F::pCount; ++c)
            form->fGrid_Pawa_DSFOE->setTextMatrix(1, c, pawa[c]);
        // A real mouse click, and not click(), so that the focus moves as it does for a user. The
        // case is about what the form does when focus and clicks come to its emptied grids.
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        const QString pawaLines = QStringLiteral("SELECT numSrNo, strGherNo, strPawaName, numQty FROM "
                                                 "KachiDhuhai_PawaDetail");
        const QList<QVariantList> pawaStored = f->rows(pawaLines);
        QCOMPARE(pawaStored.size(), 1);
        // Kalu: 980 at 100 per 1000 is 98, and his agent gets 19.60. Bholu: 1.5 % of 800 is 12,
        // and 788 at 90 per 1000 is 70.92. Ramu gets 250 for the first line; the second has no
        // pather.
        QCOMPARE(paid(), (QStringList { "Kalu=-98.00", "Bholu=-70.92", "Mukhiya=-19.60", "Ramu=-250.00" }));
        // After a save the grids are empty already. For the other rows the day is loaded and
        // emptied once more with Clear, without saving.
        if (clear) {
            loadDay(kDay);
            QCOMPARE(cell(2, F::cCarrier), QStringLiteral("Bholu"));
            QTest::mouseClick(form->cmdClear, Qt::LeftButton);
            QCOMPARE(cell(1, F::cCarrier), QString());
        }

        // One more carrying: on the empty line, or on a line the last one's remark opens below it.
        script->clearRecords();
        FlexGrid* g = form->fGrid_DSFOE;
        if (firstGrid != g->objectName()) {
            // Entering the pawa grid or the summary shows the day as well.
            testsupport::clickCell(form->findChild<FlexGrid*>(firstGrid), 1, 1);
            QApplication::processEvents();
            // The header and the two stored carryings: entering another grid of the emptied form
            // brought the whole day back, the carryings too.
            QCOMPARE(g->rows(), 3);
            QCOMPARE(cell(2, F::cCarrier), QStringLiteral("Bholu"));
            QCOMPARE(form->fGrid_Pawa_DSFOE->textMatrix(1, F::pPawaType), QStringLiteral("Double"));
        }
        testsupport::clickCell(g, 1, F::cCarrier);
        QApplication::processEvents();
        const int last = g->rows() - 1;
        // The new line goes onto the last line if that is blank. Otherwise the last carrying's
        // remark is committed once more with its own text, which changes nothing and opens a new
        // line below with the carrier editor on it.
        if (cell(last, F::cCarrier).isEmpty()) {
            testsupport::startGrid(g, last, F::cCarrier);
        } else {
            testsupport::startGrid(g, last, F::cRemarks);
            typeInEditor(form->nedoGrdStr_DSFOE, cell(last, F::cRemarks));
        }
        typeInEditor(form->strCarrierName, QStringLiteral("Kalu"));
        typeInEditor(form->strLocationName, QStringLiteral("Nahar"));
        typeInEditor(form->strPatherName, QStringLiteral("RM"));
        // Bricks, tiles, waste bricks and waste tiles, through the one editor the four columns
        // share.
        for (const char* number : { "500", "0", "0", "0" })
            typeInEditor(form->numNumbers, QString::fromLatin1(number));
        typeInEditor(form->strRawStorageLocationID, QStringLiteral("Kothi"));
        typeInEditor(form->nedoGrdStr_DSFOE, QStringLiteral("NA"));
        // Committing the remark has opened another line with its carrier editor. Escape puts that
        // editor away before the save.
        QTest::keyClick(boxOf(form->strCarrierName), Qt::Key_Escape);
        QApplication::processEvents();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });

        QCOMPARE(f->rows(QStringLiteral("SELECT strCarrierName, strLocationName, numTotalBriksBeforeKat FROM "
                                        "KachiDhuhai ORDER BY numDhuhaiVno")),
            (QList<QVariantList> {
                { "Kalu", "Bhatta Road", 1000.0 }, { "Bholu", "Godown", 800.0 }, { "Kalu", "Nahar", 500.0 } }));
        // The pawa lines were not typed again in this round. They are still stored because the day
        // was shown before the new line joined it.
        QCOMPARE(f->rows(pawaLines), pawaStored);
        QCOMPARE(f->rows(QStringLiteral("SELECT strCarrierName, strLocationName, numNetQty FROM "
                                        "KachiDhuhai_CarrierDetail ORDER BY rowid")),
            (QList<QVariantList> {
                { "Kalu", "Bhatta Road", 980.0 }, { "Bholu", "Godown", 788.0 }, { "Kalu", "Nahar", 490.0 } }));
        // Kalu: 98 + 490 at 120 per 1000; his agent 20 per 1000 of 980 and 490; Ramu 250 + 125.
        QCOMPARE(paid(), (QStringList { "Kalu=-156.80", "Bholu=-70.92", "Mukhiya=-29.40", "Ramu=-375.00" }));
        QCOMPARE(testsupport::bufferMismatch(), QString());
    }

    // A summary line keeps the kat typed in it while its carryings stand; carryings added to its
    // carrier and location take that kat too.
    void theSaveKeepsTypedKat()
    {
        open();
        loadDay(kDay);
        putRow(1, { .carrier = "Kalu", .location = "Bhatta Road", .pather = "Ramu", .briks = 1000 });
        // The summary line has to be there before kat can be typed into it.
        form->RebuildKatGrid();
        int row = 1, col = F::kKatQty;
        QString text = QStringLiteral("35");
        bool cancel = false;
        form->GI_Kat_AddText(row, col, text, cancel);
        // The handler works out the cells that depend on the entry; the typed cell itself is
        // filled here, as the handler was called without its editor.
        form->fGrid_Kat_DSFOE->setTextMatrix(1, F::kKatQty, text);
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        // 35 and not the 20 that 2 % would give, so the save did not derive the line afresh: 1000
        // - 35 = 965, paid 96.5.
        QCOMPARE(f->rows(QStringLiteral("SELECT numKatQty, numNetQty, numDhuhaiAmt FROM KachiDhuhai_CarrierDetail")),
            (QList<QVariantList> { { 35.0, 965.0, 96.5 } }));
        script->clearRecords();
        loadDay(kDay);
        putRow(2, { .carrier = "Kalu", .location = "Bhatta Road", .pather = "Shyam", .briks = 1000 });
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        // The typed 35 of 1000 stands as 3.5 %, and the added carrying takes it over: 3.5 % of
        // 2000 is 70, net 1930, paid 193. The master's 2 % would have given 40.
        QCOMPARE(f->rows(QStringLiteral("SELECT numBriksB4Kat, numKatPer, numKatQty, numNetQty, numDhuhaiAmt FROM "
                                        "KachiDhuhai_CarrierDetail")),
            (QList<QVariantList> { { 2000.0, 3.5, 70.0, 1930.0, 193.0 } }));
    }

    // A carrying saved here and then changed in the carrying voucher is paid by the voucher
    // alone; saved here again, by the summary alone; deleted in the voucher, by nobody.
    void aCarryingChangedInTheVoucherIsPaidOnce()
    {
        open();
        loadDay(kDay);
        putRow(1, { .carrier = "Kalu", .location = "Bhatta Road", .pather = "Ramu", .briks = 1000 });
        putRow(2, { .carrier = "Kalu", .location = "Bhatta Road", .pather = "Shyam", .briks = 500 });
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        // 1500, kat 30, net 1470 at 100: 147; the agent 20 per 1000: 29.40.
        QCOMPARE(paid(), (QStringList { "Kalu=-147.00", "Mukhiya=-29.40", "Ramu=-250.00", "Shyam=-100.00" }));
        // The kept buffer is built after the first save, so the comparisons below test how the two
        // forms update it from here on.
        CreateBuffers(QStringLiteral("TB"));

        // Carrying 1 changed in the voucher: its own pay (kat 20, net 980 at 100: 98); the
        // summary keeps carrying 2 alone (kat 10, net 490: 49, the agent 9.80).
        script->clearRecords();
        auto* voucher = openOther<frmKachiDhuhai>();
        voucher->FindKeyFieldOfMaster(1);
        // The button works in two steps: this press starts the change and the second one further
        // down stores it.
        voucher->cmdModify->click();
        // Walking the focus through the carrier and on to the bricks lets the voucher work out the
        // carrier's pay, which is read from its box before it is stored.
        voucher->strCarrierName->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        voucher->numTotalBriksBeforeKat->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QCOMPARE(voucher->numTotal_D_Amount->text(), QStringLiteral("98.00"));
        voucher->cmdModify->click();
        QApplication::processEvents();
        QCOMPARE(
            f->scalar(QStringLiteral("SELECT numTotal_D_Amount FROM KachiDhuhai WHERE numDhuhaiVno = 1")).toDouble(),
            98.0);
        // Kalu still has 147, now 98 from the voucher and 49 from the summary. The agent drops to
        // 9.80, because carrying 1 has left the summary and the voucher pays no commission.
        QCOMPARE(paid(), (QStringList { "Kalu=-147.00", "Mukhiya=-9.80", "Ramu=-250.00", "Shyam=-100.00" }));
        QCOMPARE(testsupport::bufferMismatch(), QString());

        // The day saved here again: the summary pays both once more, the voucher's pay is given up.
        saveDayAsShown(kDay);
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(
            f->scalar(QStringLiteral("SELECT numTotal_D_Amount FROM KachiDhuhai WHERE numDhuhaiVno = 1")).toDouble(),
            0.0);
        // The same figures as after the first save. Had the voucher's 98 stayed beside the
        // summary, Kalu would read -245.
        QCOMPARE(paid(), (QStringList { "Kalu=-147.00", "Mukhiya=-29.40", "Ramu=-250.00", "Shyam=-100.00" }));
        QCOMPARE(testsupport::bufferMismatch(), QString());

        // Carrying 2 deleted in the voucher: the summary stops paying it.
        script->clearRecords();
        // Queued for the question that the delete button asks.
        script->answer(vbYes);
        activate(voucher);
        voucher->FindKeyFieldOfMaster(2);
        voucher->cmdDelete->click();
        QApplication::processEvents();
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai")).toInt(), 1);
        // Carrying 1 is left: net 980, 98 for Kalu, 19.60 for the agent and 250 for Ramu. Shyam
        // lifted the deleted one and is out of the list.
        QCOMPARE(paid(), (QStringList { "Kalu=-98.00", "Mukhiya=-19.60", "Ramu=-250.00" }));
        QCOMPARE(testsupport::bufferMismatch(), QString());

        // A new carrying of that day entered in the voucher: paid by the voucher alone (500 at
        // 100: 50), the summary as it was.
        f->addVoucher(1, kDay, QStringLiteral("Bhatta Road"), { { QStringLiteral("Ramu"), 5000, 0 } });
        script->clearRecords();
        // The old window is deleted and a new one opened, so that the entry starts from an
        // untouched voucher.
        delete voucher;
        voucher = openOther<frmKachiDhuhai>();
        testsupport::typeInto(voucher->strLocationName, QStringLiteral("Bhatta Road"));
        testsupport::typeInto(voucher->strPatherName, QStringLiteral("RM")); // Ramu by his nick name
        testsupport::typeInto(voucher->numTotalBriksBeforeKat, QStringLiteral("500"));
        testsupport::typeInto(voucher->strCarrierName, QStringLiteral("Kalu"));
        testsupport::typeInto(voucher->strRawStorageLocationID, QStringLiteral("Kothi"));
        voucher->cmdSave->click();
        QApplication::processEvents();
        // The voucher confirms a successful save without a box, so an empty list also shows that
        // no check refused the entry.
        QCOMPARE(boxes(), QStringList {});
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhai")).toInt(), 2);
        // Kalu gets 98 from the summary and 50 from the voucher, which took no kat. The agent
        // stays at 19.60, and Ramu adds 500 * 250 / 1000 = 125 to his 250.
        QCOMPARE(paid(), (QStringList { "Kalu=-148.00", "Mukhiya=-19.60", "Ramu=-375.00" }));
        QCOMPARE(testsupport::bufferMismatch(), QString());
        delete voucher;
    }

    // A carrier given another agent: the commissions of the days saved before stay with the old
    // agent, saved again or not; a day carried after the change pays the new one.
    void anAgentChangeReachesLaterCarryingsOnly()
    {
        // The second agent has a rate of his own, 30 against 20 per 1000, so the amounts show
        // which of the two was paid as well as the names do.
        f->addLedger(QStringLiteral("Sardar"), QStringLiteral("Agent Carriers"));
        f->execute(QStringLiteral("UPDATE Ac_LedgerMaster SET numLabourRate = 30, numPerItems = 1000 "
                                  "WHERE strLedgerName = 'Sardar'"));
        open();
        loadDay(kDay);
        putRow(1, { .carrier = "Kalu", .location = "Nahar", .pather = "Shyam", .briks = 500 });
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        // The summary line stores the agent's name. That is what keeps the old days with him when
        // the ledger master later names another.
        QCOMPARE(f->scalar(QStringLiteral("SELECT strAgentName FROM KachiDhuhai_CarrierDetail")).toString(),
            QStringLiteral("Mukhiya"));
        CreateBuffers(QStringLiteral("TB"));

        // The carrier's agent changed in the ledger master.
        script->clearRecords();
        // Logs in again with the entry for changing masters set, which the ledger window opened
        // next is used for.
        testsupport::logInAs(QStringLiteral("Tester"),
            { { "chkMakeEntries", true }, { "chkModifyEntries", true }, { "chkDeleteEntries", true },
                { "chkAddModiDelMasters", true } });
        auto* master = openOther<frmAc_CreateLedger>();
        master->FindKeyFieldOfMaster(QStringLiteral("Kalu"));
        master->cmdModify->click();
        master->strContracterName->setText(QStringLiteral("Sardar"));
        master->cmdModify->click();
        QApplication::processEvents();
        QCOMPARE(f->scalar(QStringLiteral("SELECT strContracterName FROM Ac_LedgerMaster WHERE strLedgerName = "
                                          "'Kalu'"))
                     .toString(),
            QStringLiteral("Sardar"));
        delete master;
        // 490 net at 120 per 1000 is 58.80 for Kalu and 9.80 for Mukhiya. Changing the master
        // moved nothing over to Sardar.
        QCOMPARE(paid(), (QStringList { "Kalu=-58.80", "Mukhiya=-9.80", "Shyam=-100.00" }));
        QCOMPARE(testsupport::bufferMismatch(), QString());

        // The old day saved again keeps its agent; a later day pays the new one (30 per 1000 on
        // a net 980: 29.40).
        saveDayAsShown(kDay);
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        script->clearRecords();
        loadDay(kDay.addDays(1));
        putRow(1, { .carrier = "Kalu", .location = "Nahar", .pather = "Shyam", .briks = 1000 });
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        // The second day adds 980 at 120 per 1000 = 117.60 to Kalu's 58.80 and 200 to Shyam's 100.
        // Mukhiya stays at 9.80 although his day was saved again after the change.
        QCOMPARE(paid(), (QStringList { "Kalu=-176.40", "Mukhiya=-9.80", "Sardar=-29.40", "Shyam=-300.00" }));
        QCOMPARE(testsupport::bufferMismatch(), QString());
        CreateBuffers(QStringLiteral("TB"));
        QCOMPARE(testsupport::bufferMismatch(), QString());
    }

    // Summary lines stored before lines kept their agent take the carrier's agent of the master
    // at the upgrade, once: a line saved later without an agent keeps none.
    void theUpgradeGivesOldLinesTheirAgent()
    {
        db::Connection& c = f->connection();
        // The fixture's database is current already. Removing this entry, and setting the version
        // back below, puts it into the state in which the upgrade still has the agents to fill in.
        f->execute(QStringLiteral("DELETE FROM Defs WHERE strOptionName = 'CarrierAgentKept'"));
        f->execute(QStringLiteral("INSERT INTO KachiDhuhai_CarrierDetail (datDate, strCarrierName, strLocationName, "
                                  "numNetQty, numCarrierAgentRate, numCarrierAgentPerItem, numCarrierAgentAmt) VALUES "
                                  "('2026-11-01', 'Kalu', 'Nahar', 1000, 20, 1000, 20), "
                                  "('2026-11-01', 'Bholu', 'Godown', 1000, 0, 0, 0)"));
        c.execute(QStringLiteral("PRAGMA user_version = %1").arg(SchemaManager::currentVersion() - 1));
        SchemaManager::upgrade(c);
        // Kalu's line takes Mukhiya from the master. Bholu has no agent there, so his line stays
        // null.
        QCOMPARE(f->rows(QStringLiteral("SELECT strCarrierName, strAgentName FROM KachiDhuhai_CarrierDetail ORDER BY "
                                        "strCarrierName")),
            (QList<QVariantList> { { "Bholu", QVariant() }, { "Kalu", "Mukhiya" } }));
        QCOMPARE(balance(QStringLiteral("Mukhiya")), -20.0);
        // Empties the names and runs the same step a second time. The Defs entry is not removed
        // this time, so the names must stay empty: a line saved without an agent is not given one
        // later.
        f->execute(QStringLiteral("UPDATE KachiDhuhai_CarrierDetail SET strAgentName = NULL"));
        c.execute(QStringLiteral("PRAGMA user_version = %1").arg(SchemaManager::currentVersion() - 1));
        SchemaManager::upgrade(c);
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(strAgentName) FROM KachiDhuhai_CarrierDetail")).toInt(), 0);
    }

    // A day's carryings are one document however their date is stored (a time after it as an
    // older program stored it), and no carrying of the day before or after joins it; the day's
    // save adds its change to the buffer right.
    void aDayIsOneDocumentWhateverItsTime()
    {
        // With this setting a carrying does not pay its pather, as the next case shows, so Ramu is
        // missing from the ledgers expected below.
        f->execute(
            QStringLiteral("INSERT OR REPLACE INTO Defs (strOptionName, strValue) VALUES ('PATHAI_LINK_METHOD', '1')"));
        storeSingleVoucher(
            5, kDay, QStringLiteral("Kalu"), QStringLiteral("Bhatta Road"), QStringLiteral("Ramu"), 1000, 0, 100, 1000);
        storeSingleVoucher(
            6, kDay, QStringLiteral("Bholu"), QStringLiteral("Godown"), QStringLiteral("Ramu"), 1000, 0, 90, 1000);
        // The neighbouring days use Shyam and Mukhiya as carriers. If a carrying of either day
        // slipped into this one, its name would show up in the list of ledgers.
        storeSingleVoucher(7, kDay.addDays(1), QStringLiteral("Shyam"), QStringLiteral("Bhatta Road"),
            QStringLiteral("Ramu"), 1000, 0, 100, 1000);
        storeSingleVoucher(8, kDay.addDays(-1), QStringLiteral("Mukhiya"), QStringLiteral("Bhatta Road"),
            QStringLiteral("Ramu"), 1000, 0, 100, 1000);
        // Adds a time of day to one carrying of the day and to the one of the day before. The last
        // second of a day is the hardest case for a day's limits: number 6 must be taken in and
        // number 8 left out.
        f->execute(
            QStringLiteral("UPDATE KachiDhuhai SET datDate = datDate || ' 23:59:59' WHERE numDhuhaiVno IN (6, 8)"));
        QStringList ledgers = MovementLedgers(QStringLiteral("KachiDhuhai"), kDay.toString(Qt::ISODate));
        ledgers.sort();
        QCOMPARE(ledgers, (QStringList { "Bholu", "Kalu", "Labour A/c" }));

        CreateBuffers(QStringLiteral("TB"));
        open();
        loadDay(kDay);
        QCOMPARE(form->fGrid_DSFOE->rows() - 1, 2);
        // Halves the carrying that is stored with a time. Its number is passed along so that the
        // save changes number 6 and does not add another.
        putRow(2, { .carrier = "Bholu", .location = "Godown", .pather = "Ramu", .briks = 500, .vno = "6" });
        form->RebuildKatGrid();
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(testsupport::bufferMismatch(), QString());
    }

    void pathersArePaidOnMouldingOtherwise()
    {
        storeSingleVoucher(
            5, kDay, QStringLiteral("Kalu"), QStringLiteral("Bhatta Road"), QStringLiteral("Ramu"), 1000, 0, 100, 1000);
        f->execute(
            QStringLiteral("INSERT OR REPLACE INTO Defs (strOptionName, strValue) VALUES ('PATHAI_LINK_METHOD', '1')"));
        // The ledger is still in the buffer, with a balance of 0; the carrying no longer pays him.
        // A missing ledger would have given NaN.
        QCOMPARE(balance(QStringLiteral("Ramu")), 0.0);
        QStringList ledgers = MovementLedgers(QStringLiteral("KachiDhuhai"), QStringLiteral("2026-12-05"));
        ledgers.sort();
        QCOMPARE(ledgers, (QStringList { "Kalu", "Labour A/c" }));
        db::Recordset details;
        details.open(QStringLiteral("SELECT strSaleTransactionID FROM Ac_qryMovements WHERE strLedgerName = 'Kalu'"),
            &f->connection(), 0, 1, 1);
        // The same text that drillDownOpensTheDay() hands to OpenSourceDocument(). The two must
        // stay alike, since the link from a ledger entry to its day depends on it.
        QCOMPARE(details.value(0).toString(), QStringLiteral("05/12/2026~5,CUSTOM,frmKachiDhuhai"));
    }

    // ----------------------------------------------------------------------------- screenshot

    void screenshotOfALoadedDay()
    {
        storeSingleVoucher(
            5, kDay, QStringLiteral("Kalu"), QStringLiteral("Bhatta Road"), QStringLiteral("Ramu"), 1000, 0, 100, 1000);
        open();
        loadDay(kDay);
        // Fills the day with some variety: waste bricks, a remark, and further down a line without
        // a pather that has both bricks and tiles.
        putRow(2,
            { .carrier = "Kalu",
                .location = "Nahar",
                .pather = "Shyam",
                .briks = 1500,
                .kharabaBriks = 30,
                .remarks = "morning" });
        putRow(3, { .carrier = "Bholu", .location = "Godown", .pather = "NA", .briks = 800, .tiles = 200 });
        form->RebuildKatGrid();
        FlexGrid* p = form->fGrid_Pawa_DSFOE;
        const QStringList pawa { "1", "Gher 4", "Double", "4000", "2", "NA" };
        for (int c = 0; c < 6; ++c)
            p->setTextMatrix(1, c, pawa[c]);
        form->resize(1280, 720);
        QApplication::processEvents();
        // An empty text is the result expected from the helper. The buttons are passed to it
        // together with one pawa cell and the text put into that cell above.
        QCOMPARE(
            testsupport::keepPicture(form, QStringLiteral("kachi-bharai-day.png"),
                testsupport::buttonsOf(form) + QList<testsupport::Shown> { { "fGrid_Pawa_DSFOE[1,1]", "Gher 4" } }),
            QString());
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so its generated code has to be pulled in by
// the .moc include that follows; without it the test would not link.
TEJORA_TEST(tst_frmKachiDhuhaiMethod2)
#include "tst_frmKachiDhuhaiMethod2.moc"

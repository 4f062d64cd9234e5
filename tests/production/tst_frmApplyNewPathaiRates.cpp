// New labour rates applied after the fact: the ticked workers' entries from the date on priced
// again in one transaction, their default rates set, the balance buffer refreshed; nothing
// written on a refusal or a failure.
#include "tests/production/ProductionFixture.h"
#include "tests/support/BufferCheck.h"
#include "tests/support/FormDriving.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"

#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LongOperation.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/frmApplyNewPathaiRates.h"
#include "tests/support/TestUser.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QtTest>

using testsupport::boxOf;
using testsupport::showActive;
using testsupport::typeInto;

// Applies new rates through the two rate windows and compares the stored entries, the default
// rates and the balance buffer with worked amounts. init stores priced entries around 1 December
// 2026 and builds the buffer last. A test then opens a window, types the date, picks a kind where
// there is one, ticks workers, types a rate and clicks Apply. The refusal and failure tests take a
// copy of the tables first and expect it unchanged. The windows share one form pointer, which
// cleanup deletes.
class tst_frmApplyNewPathaiRates : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    std::unique_ptr<ui::TestScript> script;
    frmApplyNewPathaiRates* form = nullptr;

    // Replaces the logged-in user. The refusals test calls it a second time, after the window is
    // filled, to take the administrator right away.
    static void logIn(bool admin) { testsupport::logInAs(QStringLiteral("Tester"), { { "chkAdmin", admin } }); }
    // T is frmApplyNewPathaiRates or frmApplyNewDuhaiRates. Both are kept in the same base
    // pointer, so the helpers below work on either window, except chooseKind, which needs the
    // voucher box.
    template <class T> void open()
    {
        form = new T();
        QVERIFY(showActive(form, 600, 600));
    }
    // The kind chosen and the voucher box left: the list of its workers.
    void chooseKind(const QString& kind)
    {
        // The box must have the focus first, since it is leaving the box that fills the list;
        // setting the text alone is not enough.
        form->cmbVoucherType->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        form->cmbVoucherType->setCurrentText(kind);
        QTest::keyClick(form->cmbVoucherType, Qt::Key_Return);
        // Lets the focus change and what follows from it finish before a test reads the grid.
        QApplication::processEvents();
    }
    // Gives each worker as name=Yes or name=No in grid order, so one comparison covers who is
    // listed, the order and the ticks. Row 0 is the heading and is skipped; an empty list gives no
    // names.
    QStringList listed() const
    {
        QStringList names;
        for (int r = 1; r < form->fGrid->rows(); ++r)
            names << form->fGrid->textMatrix(r, 0) + QLatin1Char('=') + form->fGrid->textMatrix(r, 1);
        return names;
    }
    void tick(const QString& name)
    {
        for (int r = 1; r < form->fGrid->rows(); ++r)
            if (form->fGrid->textMatrix(r, 0) == name) {
                // The double click acts on the current row, so the row is set before the signal is
                // sent.
                form->fGrid->setRow(r);
                emit form->fGrid->dblClick();
                return;
            }
        // A name that is not listed fails here with its name, not later as a wrong amount.
        QFAIL(qPrintable(name + QStringLiteral(" not listed")));
    }
    // Every priced column of the five tables and the default rates, to compare before and after.
    QList<QVariantList> everything()
    {
        // The rows of all the tables go into one flat list. Ordering by rowid keeps the comparison
        // steady, because an UPDATE leaves the rowid as it is.
        QList<QVariantList> all;
        for (const char* sql :
            { "SELECT * FROM PathaiDetails ORDER BY rowid", "SELECT * FROM KachiDhuhai ORDER BY rowid",
                "SELECT * FROM Kharaba ORDER BY rowid", "SELECT * FROM KachiDhuhai_CarrierDetail ORDER BY rowid",
                "SELECT * FROM NikasiLabourDetail ORDER BY rowid", "SELECT * FROM Ac_LedgerMaster ORDER BY rowid",
                "SELECT * FROM KachiDhuhaiRates ORDER BY rowid" })
            all += f->rows(QString::fromLatin1(sql));
        return all;
    }
    // The first row, or an empty list when nothing is found, so a missing row shows up as a failed
    // comparison.
    QVariantList row(const QString& sql) { return f->rows(sql).value(0); }

private slots:
    void init()
    {
        f = std::make_unique<ProductionFixture>();
        logIn(true);
        script = std::make_unique<ui::TestScript>();
        // The tests compare the balance buffer after an apply, so the refresh has to be installed
        // before any window is opened.
        InstallBalanceRefresh();
        f->addLocation(QStringLiteral("Bhatta Road"));
        f->addLocation(QStringLiteral("Nahar"));
        f->addLedger(QStringLiteral("Labour A/c"), QStringLiteral("Indirect Expenses"));
        f->addPather(QStringLiteral("Ramu"), QStringLiteral("RM"), QString(), 250, 1000, 300, 1000);
        // The apostrophe is deliberate: a name put into SQL without doubling it would break the
        // statement.
        f->addPather(QStringLiteral("D'Souza"), QString(), QString(), 250, 1000, 300, 1000);
        // His default rate of 200 differs from the 250 on his moulding lines, so the two cannot be
        // mistaken for each other in the checks.
        f->addPather(QStringLiteral("Shyam"), QString(), QString(), 200, 1000, 300, 1000);
        f->addLedger(QStringLiteral("Kalu"), QStringLiteral("Carrier"));
        f->addLedger(QStringLiteral("Bholu"), QStringLiteral("Carrier"));
        f->addLedger(QStringLiteral("Nathu"), QStringLiteral("Labour"));
        // Moulding: one voucher before the date, one on it. Ramu's lines are priced per 100.
        f->addVoucher(1, QDate(2026, 11, 30), QStringLiteral("Bhatta Road"), { { QStringLiteral("Ramu"), 500, 0 } });
        // Three pathers on the effective date itself, which must count as included.
        f->addVoucher(2, QDate(2026, 12, 1), QStringLiteral("Bhatta Road"),
            { { QStringLiteral("Ramu"), 2000, 100 }, { QStringLiteral("D'Souza"), 1000, 0 },
                { QStringLiteral("Shyam"), 1000, 0 } });
        // There is no WHERE, so the lines of all pathers and of both vouchers are priced. Ramu's
        // line on voucher 2 becomes 2,000 × 2.5 = 5,000 for bricks and 100 × 0.3 = 30 for tiles,
        // 5,030 together.
        f->execute(QStringLiteral("UPDATE PathaiDetails SET numBrikP_Rate = 250, numBrikP_RatePerItems = 100, "
                                  "numTileP_Rate = 300, numTileP_RatePerItems = 1000, numBrikPAmount = "
                                  "numTotalBriksMoulded * 2.5, numTilePAmount = numTotalTilesMoulded * 0.3, "
                                  "numTotalPAmount = numTotalBriksMoulded * 2.5 + numTotalTilesMoulded * 0.3"));
        // Carried items: one priced, one without per-items (left as it is).
        f->execute(QStringLiteral(
            "INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strLocationName, strCarrierName, strPatherName, "
            "numTotalBriksBeforeKat, numTotalTilesBeforeKat, numTotalBriks, numTotalTiles, numBrik_P_Rate, "
            "numBrik_P_RatePerItems, numTile_P_Rate, numTile_P_RatePerItems, numBrik_P_Amount, numTile_P_Amount, "
            "numTotal_P_Amount) VALUES (1, '2026-12-02', 'Bhatta Road', 'Kalu', 'Ramu', 1000, 100, 980, 100, 250, "
            "1000, 300, 1000, 250, 30, 280), (2, '2026-12-03', 'Bhatta Road', 'Kalu', 'Ramu', 400, 0, 400, 0, 0, 0, "
            "0, 0, 0, 0, 0), (3, '2026-12-03', 'Bhatta Road', 'Kalu', 'Shyam', 400, 0, 400, 0, 200, 1000, 0, 0, 80, "
            "0, 80)"));
        // Stored with bricks per 100: 2,000 × 250 ÷ 100 = 5,000, and 10 tiles × 300 ÷ 1000 = 3. An
        // apply has to turn the per-items into 1000, which would not be seen if the row already
        // had it.
        f->execute(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strLocationName, strPatherName, "
                                  "numTotalBrikWaste, numTotalTileWaste, numBrik_P_Rate, numBrik_P_RatePerItems, "
                                  "numTile_P_Rate, numTile_P_RatePerItems, numBrik_P_Amount, numTile_P_Amount, "
                                  "numTotal_P_Amount) VALUES (1, '2026-12-05', 'Bhatta Road', 'Ramu', 2000, 10, 250, "
                                  "100, 300, 1000, 5000, 3, 5003)"));
        // Carrying days and unloading labour.
        f->execute(QStringLiteral("INSERT INTO KachiDhuhai_CarrierDetail (datDate, strCarrierName, strLocationName, "
                                  "numNetQty, numDhuhaiRate, numDhuhaiRatePerItem, numDhuhaiAmt) VALUES "
                                  "('2026-12-02', 'Kalu', 'Bhatta Road', 2000, 100, 1000, 200), "
                                  "('2026-12-02', 'Kalu', 'Nahar', 2000, 100, 1000, 200), "
                                  "('2026-12-02', 'Bholu', 'Bhatta Road', 1000, 100, 1000, 100)"));
        // Only Bholu has a rate row. Kalu has none, which lets the Kachi Bharai test see that an
        // apply adds none for him.
        f->execute(QStringLiteral("INSERT INTO KachiDhuhaiRates VALUES ('Bholu', 'Bhatta Road', 100, 1000)"));
        // The date is stored with the voucher and not with the labour line below, so the effective
        // date has to be looked up through numNikasiVno.
        f->execute(QStringLiteral("INSERT INTO Nikasi (numNikasiVno, datDate) VALUES (1, '2026-12-04')"));
        // 3,000 × 50 ÷ 1000 = 150.
        f->execute(QStringLiteral("INSERT INTO NikasiLabourDetail (numNikasiVno, strLedgerName, numNikasiQty, numRate, "
                                  "numPerItems, numAmount) VALUES (1, 'Nathu', 3000, 50, 1000, 150)"));
        // Built after all the rows above, so the buffer starts out in step with the tables. A test
        // that adds entries of its own must build it again.
        CreateBuffers(QStringLiteral("TB"));
    }
    void cleanup()
    {
        delete form;
        form = nullptr;
        script.reset();
        // The buffer is global and would outlive the test, so it is dropped before the database
        // goes.
        rstBFR_TB.reset();
        f.reset();
    }

    // Brik 500 for Ramu and D'Souza from 1 December: Shyam is listed but not ticked.
    void pathaiBrikRateAlone()
    {
        open<frmApplyNewPathaiRates>();
        typeInto(form->datEffectiveDate, QStringLiteral("01-12-2026"), Qt::Key_Tab);
        chooseKind(QStringLiteral("Pathai"));
        // Pathers only, sorted by name. The carriers and Nathu belong to other kinds.
        QCOMPARE(listed(), (QStringList { "D'Souza=No", "Ramu=No", "Shyam=No" }));
        // The location box is for Kachi Bharai, while the Tile box is shown here because pathers
        // have a rate for each.
        QVERIFY(!form->strLocation->isVisible());
        QVERIFY(form->numTileRate->isVisible());
        tick(QStringLiteral("Ramu"));
        tick(QStringLiteral("D'Souza"));
        typeInto(form->numBrikRate, QStringLiteral("500"), Qt::Key_Tab);
        // Read just before the click, so the difference counts only what Apply itself does.
        const int transactions = objADO->TRANSACTION_NO;
        QTest::mouseClick(form->cmdApply, Qt::LeftButton);

        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().first().text, QStringLiteral("New rates applied successfully."));
        // One transaction for all the tables, so that they change together or not at all.
        QCOMPARE(objADO->TRANSACTION_NO, transactions + 1);
        // Per 100: 500 ÷ 100 × 2,000; the tile side as stored.
        QCOMPARE(row(QStringLiteral("SELECT numBrikP_Rate, numBrikPAmount, numTileP_Rate, numTilePAmount, "
                                    "numTotalPAmount FROM PathaiDetails WHERE numID = 2 AND strPatherName = 'Ramu'")),
            (QVariantList { 500.0, 10000.0, 300.0, 30.0, 10030.0 }));
        // 500 ÷ 100 × 1,000 = 5,000. The doubled apostrophe is SQL's way of writing the one in his
        // name.
        QCOMPARE(row(QStringLiteral("SELECT numBrikPAmount FROM PathaiDetails WHERE numID = 2 AND strPatherName = "
                                    "'D''Souza'")),
            (QVariantList { 5000.0 }));
        // Before the date, and the unticked pather: as they were.
        QCOMPARE(
            row(QStringLiteral("SELECT numBrikP_Rate FROM PathaiDetails WHERE numID = 1")), (QVariantList { 250.0 }));
        QCOMPARE(row(QStringLiteral("SELECT numBrikP_Rate, numBrikPAmount FROM PathaiDetails WHERE strPatherName = "
                                    "'Shyam'")),
            (QVariantList { 250.0, 2500.0 }));
        // The share on carried bricks before kat; the row without per-items untouched.
        QCOMPARE(row(QStringLiteral("SELECT numBrik_P_Rate, numBrik_P_Amount, numTile_P_Amount, numTotal_P_Amount "
                                    "FROM KachiDhuhai WHERE numDhuhaiVno = 1")),
            (QVariantList { 500.0, 500.0, 30.0, 530.0 }));
        QCOMPARE(row(QStringLiteral("SELECT numBrik_P_Rate FROM KachiDhuhai WHERE numDhuhaiVno = 2")),
            (QVariantList { 0.0 }));
        // Waste goes per thousand: 500 ÷ 1000 × 2,000.
        QCOMPARE(row(QStringLiteral("SELECT numBrik_P_Rate, numBrik_P_RatePerItems, numBrik_P_Amount, "
                                    "numTile_P_RatePerItems, numTotal_P_Amount FROM Kharaba")),
            (QVariantList { 500.0, 1000.0, 1000.0, 1000.0, 1003.0 }));
        // The brick default changes for the two ticked pathers. The tile default stays at 300
        // because the Tile box was left empty: an empty box means no change, not a rate of zero.
        QCOMPARE(f->rows(QStringLiteral("SELECT strLedgerName, numBrikP_Rate, numTileP_Rate FROM Ac_LedgerMaster "
                                        "WHERE strSecondaryGroupName = 'Pather' ORDER BY strLedgerName")),
            (QList<QVariantList> { { "D'Souza", 500.0, 300.0 }, { "Ramu", 500.0, 300.0 }, { "Shyam", 200.0, 300.0 } }));
        // An empty text means that the buffer agrees with the tables.
        QCOMPARE(testsupport::bufferMismatch(), QString());
        // Only the heading row is left: this window clears its list after a successful apply,
        // unlike the carried-items window further down.
        QCOMPARE(form->fGrid->rows(), 1);
    }

    void nothingTickedWritesNothing()
    {
        // Copied before the window is opened, so a write made by opening or filling it would be
        // noticed too.
        const auto before = everything();
        open<frmApplyNewPathaiRates>();
        typeInto(form->datEffectiveDate, QStringLiteral("01-12-2026"), Qt::Key_Tab);
        chooseKind(QStringLiteral("Pathai"));
        typeInto(form->numBrikRate, QStringLiteral("500"), Qt::Key_Tab);
        const int transactions = objADO->TRANSACTION_NO;
        QTest::mouseClick(form->cmdApply, Qt::LeftButton);
        QCOMPARE(script->shown().last().text, QStringLiteral("New rates applied successfully."));
        // A transaction is still begun and counted. With nobody ticked it has no rows to change,
        // and the window reports success all the same.
        QCOMPARE(objADO->TRANSACTION_NO, transactions + 1);
        QCOMPARE(everything(), before);
    }

    // While the rates are applied other users can read what runs, where and since when; the row
    // goes with the apply.
    void applyTellsOtherUsersWhatRuns()
    {
        open<frmApplyNewPathaiRates>();
        typeInto(form->datEffectiveDate, QStringLiteral("01-12-2026"), Qt::Key_Tab);
        chooseKind(QStringLiteral("Pathai"));
        // Calls the handler of the button directly, which ticks the whole list.
        form->cmdSelectAll_Click();
        typeInto(form->numBrikRate, QStringLiteral("500"), Qt::Key_Tab);
        // Another user's look at the row whenever the apply begins a write.
        QStringList seen;
        // Puts the former waiter back however the test ends. A failed check returns early, and the
        // static waiter would otherwise go on calling a lambda whose references to this test's
        // variables are dead.
        struct Restore {
            db::Connection::WriteWaiter waiter = db::Connection::writeWaiter();
            ~Restore() { db::Connection::setWriteWaiter(waiter); }
        } restore;
        db::Connection::setWriteWaiter([&](db::Connection&, bool) {
            // The value has one item on each line. Only the first two, what runs and on which
            // machine, are kept; the rest varies from run to run and cannot be compared.
            seen << f->scalar(
                         QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = ?"), { LongOperation::Key })
                        .toString()
                        .section(QLatin1Char('\n'), 0, 1);
            // True lets the write go ahead.
            return true;
        });
        QTest::mouseClick(form->cmdApply, Qt::LeftButton);
        QVERIFY(script->shown().last().text.startsWith(QStringLiteral("New rates applied successfully.")));
        // One matching look is enough, as writes made before the row is stored see an empty text.
        QVERIFY2(seen.contains(QStringLiteral("Apply New Rates\n") + QSysInfo::machineHostName()),
            qPrintable(seen.join(QLatin1Char('|'))));
        // The row must be gone when Apply returns, or other users would go on reading about work
        // that has ended.
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Defs WHERE strOptionName = ?"), { LongOperation::Key })
                     .toInt(),
            0);
    }

    // A failure in the ledger pass undoes the passes before it.
    void failureLeavesEveryTableAsBefore()
    {
        // Fires only when the brick default in the ledger is updated. The window can therefore
        // still open, list and price the entries before the failure comes.
        f->execute(QStringLiteral("CREATE TRIGGER FailLedgerRate BEFORE UPDATE OF numBrikP_Rate ON Ac_LedgerMaster "
                                  "BEGIN SELECT RAISE(ABORT, 'ledger locked'); END"));
        // Taken after the trigger is created and before the window opens, so it is the exact state
        // that the rollback has to bring back.
        const auto before = everything();
        open<frmApplyNewPathaiRates>();
        typeInto(form->datEffectiveDate, QStringLiteral("01-12-2026"), Qt::Key_Tab);
        chooseKind(QStringLiteral("Pathai"));
        form->cmdSelectAll_Click();
        typeInto(form->numBrikRate, QStringLiteral("500"), Qt::Key_Tab);
        QTest::mouseClick(form->cmdApply, Qt::LeftButton);
        QCOMPARE(script->shown().size(), 1);
        // Only the start and the end of the message are fixed; the database's own error text
        // stands between them.
        QVERIFY(script->shown().first().text.startsWith(QStringLiteral("The new rates could not be applied: ")));
        QVERIFY(script->shown().first().text.endsWith(QStringLiteral("Nothing was changed.")));
        QCOMPARE(everything(), before);
        // The buffer must not keep amounts from the passes that were undone.
        QCOMPARE(testsupport::bufferMismatch(), QString());
        // The ticks stay for another try.
        QCOMPARE(form->tickedNames().size(), 3);
    }

    void refusals_data()
    {
        // The row gives the login, the kind, the date and the two rates as they stand when Apply
        // is clicked, and the one message expected. Each row has a single thing wrong.
        QTest::addColumn<bool>("admin");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("brik");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("message");
        QTest::newRow("not an administrator") << false << "Pathai"
                                              << "01-12-2026"
                                              << "500"
                                              << ""
                                              << "Tester is not authorized to use this option.";
        QTest::newRow("no date") << true << "Pathai"
                                 << ""
                                 << "500"
                                 << ""
                                 << "Enter Effective Date.";
        QTest::newRow("no rate") << true << "Pathai"
                                 << "01-12-2026"
                                 << ""
                                 << ""
                                 << "At least one rate (Brik or Tile) must be specified.";
        // The hidden Tile box does not count.
        QTest::newRow("hidden tile rate") << true << "Nikasi"
                                          << "01-12-2026"
                                          << ""
                                          << "400"
                                          << "At least one rate (Brik or Tile) must be specified.";
    }
    void refusals()
    {
        QFETCH(bool, admin);
        QFETCH(QString, kind);
        QFETCH(QString, date);
        QFETCH(QString, brik);
        QFETCH(QString, tile);
        QFETCH(QString, message);
        const auto before = everything();
        open<frmApplyNewPathaiRates>();
        // A valid date is typed first in each case so that the list can be filled. The date of the
        // row replaces it further down.
        typeInto(form->datEffectiveDate, QStringLiteral("01-12-2026"), Qt::Key_Tab);
        chooseKind(QStringLiteral("Pathai"));
        // The tile rate goes in while Pathai still shows the box. Changing the kind afterwards
        // hides it with 400 in it, which is the state that the last row needs.
        if (!tile.isEmpty())
            typeInto(form->numTileRate, tile, Qt::Key_Tab);
        chooseKind(kind);
        form->cmdSelectAll_Click();
        typeInto(form->datEffectiveDate, date, Qt::Key_Tab);
        if (!brik.isEmpty())
            typeInto(form->numBrikRate, brik, Qt::Key_Tab);
        // The right is taken away only now, so the refusal has to come from Apply and not from
        // opening the window or filling the list.
        logIn(admin);
        const int transactions = objADO->TRANSACTION_NO;
        QTest::mouseClick(form->cmdApply, Qt::LeftButton);
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().first().text, message);
        QCOMPARE(everything(), before);
        // Each refusal comes before the transaction is begun, so the count stays the same.
        QCOMPARE(objADO->TRANSACTION_NO, transactions);
    }

    // Kachi Bharai at one location: the carriers there; no rate row added for a carrier without one.
    void kachiBharaiAtOneLocation()
    {
        open<frmApplyNewPathaiRates>();
        typeInto(form->datEffectiveDate, QStringLiteral("01-12-2026"), Qt::Key_Tab);
        chooseKind(QStringLiteral("Kachi Bharai"));
        QVERIFY(form->strLocation->isVisible());
        QVERIFY(!form->numTileRate->isVisible());
        // The typing goes to the line edit inside the location box, since that is where the keys
        // must arrive.
        QLineEdit* location = boxOf(form->strLocation);
        location->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(location, QStringLiteral("Bhatta Road"));
        // Leaving the box with Tab makes the window list the carriers of that location.
        QTest::keyClick(location, Qt::Key_Tab);
        QApplication::processEvents();
        // Kalu also carried to Nahar, yet he is listed once.
        QCOMPARE(listed(), (QStringList { "Bholu=No", "Kalu=No" }));
        form->cmdSelectAll_Click();
        typeInto(form->numBrikRate, QStringLiteral("120"), Qt::Key_Tab);
        QTest::mouseClick(form->cmdApply, Qt::LeftButton);
        QCOMPARE(script->shown().last().text, QStringLiteral("New rates applied successfully."));
        // Bhatta Road is priced again: 2,000 × 120 ÷ 1000 = 240 for Kalu and 1,000 × 120 ÷ 1000 =
        // 120 for Bholu. Kalu's Nahar day stays at 100 and 200, although he is ticked and the date
        // is the same.
        QCOMPARE(f->rows(QStringLiteral("SELECT strCarrierName, strLocationName, numDhuhaiRate, numDhuhaiAmt FROM "
                                        "KachiDhuhai_CarrierDetail ORDER BY rowid")),
            (QList<QVariantList> { { "Kalu", "Bhatta Road", 120.0, 240.0 }, { "Kalu", "Nahar", 100.0, 200.0 },
                { "Bholu", "Bhatta Road", 120.0, 120.0 } }));
        // Bholu's row takes the new rate and keeps its per-items. A second row here would mean
        // that one had been added for Kalu.
        QCOMPARE(f->rows(QStringLiteral("SELECT * FROM KachiDhuhaiRates")),
            (QList<QVariantList> { { "Bholu", "Bhatta Road", 120.0, 1000.0 } }));
        QCOMPARE(testsupport::bufferMismatch(), QString());
    }

    void nikasiLabour()
    {
        open<frmApplyNewPathaiRates>();
        typeInto(form->datEffectiveDate, QStringLiteral("01-12-2026"), Qt::Key_Tab);
        chooseKind(QStringLiteral("Nikasi"));
        QCOMPARE(listed(), (QStringList { "Nathu=No" }));
        tick(QStringLiteral("Nathu"));
        typeInto(form->numBrikRate, QStringLiteral("60"), Qt::Key_Tab);
        QTest::mouseClick(form->cmdApply, Qt::LeftButton);
        QCOMPARE(script->shown().last().text, QStringLiteral("New rates applied successfully."));
        // 3,000 × 60 ÷ 1000 = 180.
        QCOMPARE(row(QStringLiteral("SELECT numRate, numPerItems, numAmount FROM NikasiLabourDetail")),
            (QVariantList { 60.0, 1000.0, 180.0 }));
        // Labour has its own default column; the brick and tile defaults are the pathers'.
        QCOMPARE(row(QStringLiteral("SELECT numLabourRate FROM Ac_LedgerMaster WHERE strLedgerName = 'Nathu'")),
            (QVariantList { 60.0 }));
        QCOMPARE(testsupport::bufferMismatch(), QString());
    }

    // The carried-items window lists pathers and applies a Tile rate alone; the ticks stay.
    void carriedItemsTileRateAlone()
    {
        open<frmApplyNewDuhaiRates>();
        // This window has no voucher box and the pointer is null, so chooseKind must not be called
        // on it. Leaving the date box is what fills the list here.
        QVERIFY(!form->cmbVoucherType);
        typeInto(form->datEffectiveDate, QStringLiteral("01-12-2026"), Qt::Key_Tab);
        QCOMPARE(form->fGrid->textMatrix(0, 0).trimmed(), QStringLiteral("Pather Name"));
        // D'Souza is missing because he has moulding lines but no carried items.
        QCOMPARE(listed(), (QStringList { "Ramu=No", "Shyam=No" }));
        tick(QStringLiteral("Ramu"));
        typeInto(form->numTileRate, QStringLiteral("400"), Qt::Key_Tab);
        QTest::mouseClick(form->cmdApply, Qt::LeftButton);
        QCOMPARE(script->shown().last().text, QStringLiteral("New rates applied successfully."));
        // Only the tile side moves: 100 × 400 ÷ 1000 = 40, and with the unchanged 250 for bricks
        // the total is 290.
        QCOMPARE(row(QStringLiteral("SELECT numBrik_P_Rate, numBrik_P_Amount, numTile_P_Rate, numTile_P_Amount, "
                                    "numTotal_P_Amount FROM KachiDhuhai WHERE numDhuhaiVno = 1")),
            (QVariantList { 250.0, 250.0, 400.0, 40.0, 290.0 }));
        // The default follows the same rule: tile 400, brick still 250.
        QCOMPARE(row(QStringLiteral("SELECT numBrikP_Rate, numTileP_Rate FROM Ac_LedgerMaster WHERE strLedgerName = "
                                    "'Ramu'")),
            (QVariantList { 250.0, 400.0 }));
        // Moulding lines are not this window's.
        QCOMPARE(row(QStringLiteral("SELECT numTileP_Rate FROM PathaiDetails WHERE numID = 2 AND strPatherName = "
                                    "'Ramu'")),
            (QVariantList { 300.0 }));
        // The ticks stay after a successful apply, so another rate can be applied to the same
        // pathers.
        QCOMPARE(listed(), (QStringList { "Ramu=Yes", "Shyam=No" }));
        QCOMPARE(testsupport::bufferMismatch(), QString());
    }

    // A pather whose carrying moved nothing until the apply priced it: his balance and the labour
    // head's are buffered, also when nothing the window prices had moved any balance before.
    void firstMovementIsBuffered_data()
    {
        // With false, the amounts of all carried items are set to zero, so none of them has put a
        // movement on any ledger before the apply.
        QTest::addColumn<bool>("othersMoved");
        QTest::newRow("others moved before") << true;
        QTest::newRow("nothing moved before") << false;
    }
    void firstMovementIsBuffered()
    {
        QFETCH(bool, othersMoved);
        // Rates of 0 but per-items of 1000: his carried items are worth nothing yet and can still
        // be priced, unlike a row whose per-items is 0, which an apply leaves alone.
        f->addPather(QStringLiteral("Mohan"), QString(), QString(), 0, 1000, 0, 1000);
        f->execute(QStringLiteral(
            "INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strLocationName, strCarrierName, strPatherName, "
            "numTotalBriksBeforeKat, numTotalTilesBeforeKat, numTotalBriks, numTotalTiles, numBrik_P_Rate, "
            "numBrik_P_RatePerItems, numTile_P_Rate, numTile_P_RatePerItems, numBrik_P_Amount, numTile_P_Amount, "
            "numTotal_P_Amount) VALUES (4, '2026-12-06', 'Bhatta Road', 'Kalu', 'Mohan', 2000, 0, 2000, 0, 0, 1000, "
            "0, 1000, 0, 0, 0)"));
        if (!othersMoved)
            f->execute(QStringLiteral(
                "UPDATE KachiDhuhai SET numBrik_P_Amount = 0, numTile_P_Amount = 0, numTotal_P_Amount = 0"));
        // Built again because entries were added and changed after init made the buffer. Otherwise
        // a mismatch could come from this set-up and not from the apply.
        CreateBuffers(QStringLiteral("TB"));
        open<frmApplyNewDuhaiRates>();
        typeInto(form->datEffectiveDate, QStringLiteral("01-12-2026"), Qt::Key_Tab);
        tick(QStringLiteral("Mohan"));
        typeInto(form->numBrikRate, QStringLiteral("300"), Qt::Key_Tab);
        QTest::mouseClick(form->cmdApply, Qt::LeftButton);
        QCOMPARE(script->shown().last().text, QStringLiteral("New rates applied successfully."));
        // 2,000 × 300 ÷ 1000 = 600, the first amount that this entry has ever had.
        QCOMPARE(row(QStringLiteral("SELECT numTotal_P_Amount FROM KachiDhuhai WHERE numDhuhaiVno = 4")),
            (QVariantList { 600.0 }));
        // Fails if the refresh reaches only ledgers that had movements before, since Mohan had
        // none.
        QCOMPARE(testsupport::bufferMismatch(), QString());
    }

    void screenshot()
    {
        open<frmApplyNewPathaiRates>();
        typeInto(form->datEffectiveDate, QStringLiteral("01-12-2026"), Qt::Key_Tab);
        chooseKind(QStringLiteral("Pathai"));
        tick(QStringLiteral("Ramu"));
        tick(QStringLiteral("D'Souza"));
        typeInto(form->numBrikRate, QStringLiteral("500"), Qt::Key_Tab);
        QApplication::processEvents();
        // The rate was typed as 500 and is expected as "500.00", the way the box shows it after it
        // is left.
        QCOMPARE(
            testsupport::keepPicture(form, QStringLiteral("frmApplyNewPathaiRates.png"),
                testsupport::buttonsOf(form)
                    + QList<testsupport::Shown> { { "datEffectiveDate", "01-12-2026" }, { "numBrikRate", "500.00" } }),
            QString());
    }

    void escUnticksAndKeepsTheWindow()
    {
        open<frmApplyNewDuhaiRates>();
        typeInto(form->datEffectiveDate, QStringLiteral("01-12-2026"), Qt::Key_Tab);
        form->cmdSelectAll_Click();
        // Ramu and Shyam, the two pathers with carried items.
        QCOMPARE(form->tickedNames().size(), 2);
        // The key must reach the grid, because there Esc means untick.
        form->fGrid->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form->fGrid, Qt::Key_Escape);
        QApplication::processEvents();
        // Both ticks go at once, and the window stays open.
        QCOMPARE(form->tickedNames().size(), 0);
        QVERIFY(form->isVisible());
        // The space bar ticks the current row.
        form->fGrid->setRow(1);
        // Row 1 is the first worker below the heading, which is Ramu.
        QTest::keyClick(form->fGrid, Qt::Key_Space);
        QCOMPARE(form->tickedNames(), QStringList { "Ramu" });
    }
};

TEJORA_TEST(tst_frmApplyNewPathaiRates)
#include "tst_frmApplyNewPathaiRates.moc"

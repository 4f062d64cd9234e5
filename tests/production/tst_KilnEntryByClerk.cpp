// The stock adjustment and the date-wise firing entry as a clerk meets them: each opened by its
// menu command in the real main window, by a clerk holding exactly the rights the case needs, keys
// sent where the focus is, the buttons pressed and the message boxes read.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/frmAddStockAdjustment.h"
#include "production/frmBharai.h"
#include "production/frmJalaiVoucherNew.h"
#include "production/frmNikasi.h"
#include "production/frmNikasiStep1.h"
#include "production/frmOpeningBharai.h"
#include "production/frmOpeningofNikasiStep1.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

using clerksteps::focusName;
using clerksteps::key;
using testsupport::settle;

void typeEnter(const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    if (!text.isEmpty())
        QTest::keyClicks(target, text);
    settle();
    key(Qt::Key_Return);
}

// A button's access key pressed where the focus is; the click has come once the button is up.
void press(QPushButton* button)
{
    const QString caption = button->text();
    const Qt::Key k = Qt::Key(caption.at(caption.indexOf(QLatin1Char('&')) + 1).toUpper().unicode());
    // A click that closes its window leaves no button to read.
    const QPointer<QPushButton> alive(button);
    key(k, Qt::AltModifier);
    QTRY_VERIFY(!alive || !alive->isVisible() || !alive->isDown());
    settle();
}

db::Connection& company() { return objADO->CmnConection(); }

QVariant scalar(const QString& sql) { return company().scalar(sql); }

template <class Form> Form* openByCommand(mdiMain& main, const char* command)
{
    QAction* item = main.menuItem(QString::fromLatin1(command));
    if (!item || !item->isEnabled())
        return nullptr;
    item->trigger();
    settle();
    return qobject_cast<Form*>(CommandRegistry::instance().lastOpened());
}

}

// ------------------------------------------------------------------------------------------------
// The finished-stock adjustment, opened by Process > Stock Adjustment. Finished items First Class
// and Tile A; the working date 16-12-2026 of the year 2026-27.
class tst_StockAdjustmentByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    frmAddStockAdjustment* open() { return openByCommand<frmAddStockAdjustment>(*main, "mnuStockAdjustment"); }

    static QString stored()
    {
        return scalar(QStringLiteral("SELECT group_concat(numVoucherNo || ':' || strItemName || ':' || strChakkarNo "
                                     "|| ':' || strAdjType || ':' || numQty, ',') FROM (SELECT * FROM "
                                     "StockAdjustment ORDER BY numVoucherNo)"))
            .toString();
    }
    static QString lockRow()
    {
        return scalar(
            QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'IN_SESSION_frmAddStockAdjustment'"))
            .toString();
    }
    // An adjustment typed from the date box, each box left by Enter; the type chosen by the arrow
    // keys (Minus one down).
    void typeAdjustment(const QString& item, const QString& chakkar, bool minus, const QString& qty)
    {
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_A, Qt::ControlModifier);
        typeEnter(QStringLiteral("16-12-2026"));
        typeEnter(item);
        QCOMPARE(focusName(), QStringLiteral("strChakkarNo"));
        typeEnter(chakkar);
        QCOMPARE(focusName(), QStringLiteral("strAdjType"));
        key(minus ? Qt::Key_Down : Qt::Key_Up);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("numQty"));
        typeEnter(qty);
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2026, 4, 1), [] {
            datWorkingDate = QDate(2026, 12, 16);
            company().execute(QStringLiteral(
                "INSERT OR IGNORE INTO FinishedItems_Master (strItemName) VALUES ('First Class'), ('Tile A')"));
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
        company().execute(QStringLiteral("DELETE FROM StockAdjustment"));
        company().execute(QStringLiteral("DELETE FROM Defs WHERE strOptionName LIKE 'IN_SESSION_frmAddStock%'"));
        // The window asks for no right: the clerk holds none.
        testsupport::logInWithEntryRights(false, false, false);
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

    // The window as it opens to a clerk holding no entry right: captions, number 1 proposed, the
    // date empty, Plus chosen, Save, Modify and Delete open to him. His adjustment is saved,
    // modified and deleted.
    void aClerkWithoutRightsSavesModifiesAndDeletes()
    {
        frmAddStockAdjustment* form = open();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Add StockAdjustment"));
        const QStringList captions = { "&0 Voucher No *", "&1 Date *", "&1 Item Name *", "&2 Chakkar No *",
            "&3 Adj Type *", "&4 Qty *", "&5 Remarks" };
        for (int i = 0; i < captions.size(); ++i)
            QCOMPARE(form->lblCaption(i)->text(), captions[i]);
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("1"));
        QCOMPARE(form->datDate->text(), QString());
        QCOMPARE(form->strAdjType->currentText(), QStringLiteral("Plus"));
        QVERIFY(form->cmdSave->isEnabled());
        QVERIFY(form->cmdModify->isEnabled());
        QVERIFY(form->cmdDelete->isEnabled());

        typeAdjustment(QStringLiteral("Fi"), QStringLiteral("C-4"), true, QStringLiteral("250"));
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(stored(), QStringLiteral("1:First Class:C-4:Minus:250.0"));
        QCOMPARE(lockRow(), QStringLiteral("No"));
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("2"));

        // Shown again by Page Up, changed to 300 through Modify, the next (the same, the last) shown.
        key(Qt::Key_PageUp);
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("1"));
        press(form->cmdModify);
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save"));
        form->numQty->setFocus(Qt::TabFocusReason);
        key(Qt::Key_A, Qt::ControlModifier);
        typeEnter(QStringLiteral("300"));
        press(form->cmdModify);
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(stored(), QStringLiteral("1:First Class:C-4:Minus:300.0"));

        script->answer(vbYes);
        press(form->cmdDelete);
        QCOMPARE(script->shownTexts().value(0), QStringLiteral("Do you want to delete this record?"));
        QCOMPARE(stored(), QString());
    }

    // On an empty table, from the date box: Ctrl+F finds nothing yet, First has nothing to show,
    // Modify and Delete have no voucher (no title: the program's); Esc asks to close the window.
    void anEmptyTable()
    {
        frmAddStockAdjustment* form = open();
        QVERIFY(form);
        script->answerInput(QStringLiteral("1"));
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script->inputs().value(0).prompt, QStringLiteral("Enter Voucher No"));
        QCOMPARE(script->inputs().value(0).title, QStringLiteral("Find Voucher No"));
        press(form->cmdFirst);
        press(form->cmdModify);
        press(form->cmdDelete);
        QCOMPARE(script->shownTexts(),
            QStringList({ "No Record entered yet.", "No record is available to display.",
                "Search the record you want to modify.", "Search the record you want to Delete." }));
        QStringList titles;
        for (const ui::TestScript::Box& b : script->shown())
            titles << b.title;
        QCOMPARE(titles, QStringList({ "Find Failed", "Error!", "Tejora", "Tejora" }));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        script->clearRecords();
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList({ "Do you want to close this form?" }));
        QCOMPARE(script->shown().first().title, QStringLiteral("Confirm"));
        QVERIFY(form->isVisible());
    }

    // A save the database refuses frees the lock and rolls back; the "Saving..." notice stays on
    // show after it, except before "Duplicate Key Value.", and a click on it clears the form.
    void aRefusedSaveAndTheNotice_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("noticeStays");
        QTest::newRow("other error") << QStringLiteral("SELECT RAISE(ABORT, 'refused for the test');")
                                     << QStringLiteral("refused for the test") << true;
        QTest::newRow("duplicate key") << QStringLiteral("INSERT INTO takenKeys VALUES (1);")
                                       << QStringLiteral("Duplicate Key Value.") << false;
    }
    void aRefusedSaveAndTheNotice()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, message);
        QFETCH(bool, noticeStays);
        company().execute(QStringLiteral("DROP TRIGGER IF EXISTS temp.refuseAdjustment"));
        company().execute(QStringLiteral("DROP TABLE IF EXISTS temp.takenKeys"));
        company().execute(QStringLiteral("CREATE TEMP TABLE takenKeys (n INTEGER PRIMARY KEY)"));
        company().execute(QStringLiteral("INSERT INTO temp.takenKeys VALUES (1)"));
        company().execute(QStringLiteral("CREATE TEMP TRIGGER refuseAdjustment BEFORE INSERT ON main.StockAdjustment "
                                         "BEGIN ")
            + trigger + QStringLiteral(" END"));
        frmAddStockAdjustment* form = open();
        QVERIFY(form);
        typeAdjustment(QStringLiteral("Ti"), QStringLiteral("C-2"), false, QStringLiteral("40"));
        press(form->cmdSave);
        company().execute(QStringLiteral("DROP TRIGGER temp.refuseAdjustment"));
        company().execute(QStringLiteral("DROP TABLE temp.takenKeys"));
        QCOMPARE(script->shown().size(), 1);
        QVERIFY2(script->shownTexts().first().contains(message), qPrintable(script->shownTexts().first()));
        QCOMPARE(stored(), QString());
        QCOMPARE(lockRow(), QStringLiteral("No"));
        QCOMPARE(form->strItemName->text(), QStringLiteral("Tile A"));
        QCOMPARE(form->cmdMessage->isVisible(), noticeStays);
        if (!noticeStays)
            return;
        QCOMPARE(form->cmdMessage->text(), QStringLiteral("Saving..."));
        QTest::mouseClick(form->cmdMessage, Qt::LeftButton);
        settle();
        QVERIFY(!form->cmdMessage->isVisible());
        QCOMPARE(form->strItemName->text(), QString());
        QCOMPARE(focusName(), QStringLiteral("datDate"));
    }
};

TEJORA_TEST(tst_StockAdjustmentByClerk)

// ------------------------------------------------------------------------------------------------
// The date-wise firing entry, opened by Process > Jalai Voucher, asks no right of its clerk: one
// holding none deletes a day and saves one. 16-12-2026 holds one row (2 lines of Pawa A in gher
// G-1 with Coal from the yard's opening batch, still running).
class tst_FiringDayByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    static void storeDay()
    {
        company().execute(QStringLiteral("DELETE FROM Jalai"));
        company().execute(QStringLiteral(
            "INSERT INTO Jalai (numVoucherNo, datDate, numTotalLinesJalied, strRemarks, strLineType, strGherNo, "
            "strItemName, strStockLocation, strStockStatus, numStockVoucherNo) VALUES (1, '2026-12-16', 2, 'NA', "
            "'Pawa A', 'G-1', 'Coal', 'Yard', 'Running', 0)"));
        company().execute(QStringLiteral("DELETE FROM ItemMaster_OpnStock"));
        company().execute(QStringLiteral("INSERT INTO ItemMaster_OpnStock (strItemNameOther, strLocationName, "
                                         "numOpeningStock, strFinished) VALUES ('Coal', 'Yard', 50, 'No')"));
    }
    static int rowsOfTheDay()
    {
        return scalar(QStringLiteral("SELECT count(*) FROM Jalai WHERE datDate LIKE '2026-12-16%'")).toInt();
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2026, 4, 1), [] {
            datWorkingDate = QDate(2026, 12, 16);
            company().execute(QStringLiteral("INSERT OR IGNORE INTO PawaMaster (strPawaName) VALUES ('Pawa A')"));
            company().execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES "
                                             "('G-1', 'Kachi Bharai'), ('Yard', 'Jalai Stock')"));
            company().execute(QStringLiteral("INSERT OR IGNORE INTO ItemMaster (strItemNameOther) VALUES ('Coal')"));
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
        storeDay();
        testsupport::logInWithEntryRights(false, false, false);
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

    // A second row typed by Enter under the day's stored one: the pawa type, 3 lines, the gher,
    // Coal from the Yard (its opening batch, 0), the status Finished chosen by two Downs in
    // the empty choice, the remarks left NA; Enter on the empty line type below leaves the grid. The save
    // keeps row 1 and gives the new row 2 (the table's highest number plus 1), and marks the
    // opening batch finished.
    void aRowTypedByEnterAndSaved()
    {
        testsupport::logInWithEntryRights();
        main->MDIForm_Activate();
        settle();
        auto* form = openByCommand<frmJalaiVoucherNew>(*main, "mnuJalaiVoucher");
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Jalai Voucher"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        FlexGrid* g = form->fGrid_DSFOE;
        QCOMPARE(g->rows(), 2);
        key(Qt::Key_Down);
        key(Qt::Key_End);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(g->row(), 2);
        QCOMPARE(g->col(), 0);
        typeEnter(QStringLiteral("Pa"));
        typeEnter(QStringLiteral("3"));
        typeEnter(QStringLiteral("G"));
        typeEnter(QStringLiteral("Co"));
        typeEnter(QStringLiteral("Ya"));
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(focusName(), QStringLiteral("cmbStockStatus"));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(g->row(), 3);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdSave"));
        QStringList second;
        for (int c = 0; c < 9; ++c)
            second << g->textMatrix(2, c);
        QCOMPARE(second, QStringList({ "Pawa A", "3", "G-1", "Coal", "Yard", "Finished", "NA", "0", "0" }));
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(), QStringList({ "Saved Successfully." }));
        QCOMPARE(script->shown().first().title, QStringLiteral("Information!"));
        QCOMPARE(scalar(QStringLiteral("SELECT group_concat(numVoucherNo || ' ' || strLineType || ' ' || "
                                       "numTotalLinesJalied || ' ' || strStockStatus || ' ' || strRemarks, ', ') FROM "
                                       "(SELECT * FROM Jalai ORDER BY numVoucherNo)"))
                     .toString(),
            QStringLiteral("1 Pawa A 2.0 Running NA, 2 Pawa A 3.0 Finished NA"));
        QCOMPARE(
            scalar(QStringLiteral("SELECT strFinished FROM ItemMaster_OpnStock")).toString(), QStringLiteral("Yes"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
    }

    // The grid's columns take 15, 10, 10, 10, 10, 10 and 20 % of its width in whole twips, "Stock
    // Location" wider than its share or not; the two after them are hidden.
    void columnsTakeTheirShares()
    {
        auto* form = openByCommand<frmJalaiVoucherNew>(*main, "mnuJalaiVoucher");
        QVERIFY(form);
        settle();
        FlexGrid* g = form->fGrid_DSFOE;
        const double width = g->width() * 15.0;
        const QList<double> shares { 15, 10, 10, 10, 10, 10, 20, 0, 0 };
        for (int c = 0; c < shares.size(); ++c)
            QCOMPARE(g->colWidth(c), int(std::lround(width * shares[c] / 100)));
    }

    // A stock location holding none of the item is refused once, in its words, the cell left
    // empty: the refusal moving the focus away does not put the location in a second time.
    void aLocationWithoutStockIsRefusedOnce()
    {
        company().execute(QStringLiteral("INSERT OR IGNORE INTO LocationMaster (strLocationName, strLocationFor) "
                                         "VALUES ('Shed', 'Jalai Stock')"));
        const auto dropShed = qScopeGuard(
            [] { company().execute(QStringLiteral("DELETE FROM LocationMaster WHERE strLocationName = 'Shed'")); });
        auto* form = openByCommand<frmJalaiVoucherNew>(*main, "mnuJalaiVoucher");
        QVERIFY(form);
        key(Qt::Key_Return);
        FlexGrid* g = form->fGrid_DSFOE;
        key(Qt::Key_Down);
        key(Qt::Key_End);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(g->row(), 2);
        typeEnter(QStringLiteral("Pa"));
        typeEnter(QStringLiteral("3"));
        typeEnter(QStringLiteral("G"));
        typeEnter(QStringLiteral("Co"));
        QCOMPARE(script->shownTexts(), QStringList());
        typeEnter(QStringLiteral("Sh"));
        QCOMPARE(script->shownTexts(), QStringList({ "Selected Item Do not have Stock at Selected Location." }));
        QCOMPARE(script->shown().first().title, QStringLiteral("Validation"));
        QCOMPARE(script->shown().first().icon, int(vbCritical));
        QCOMPARE(g->textMatrix(2, 4), QString());
    }

    // Esc in an open cell closes the cell only; Esc again asks to close the window (Yes and No,
    // no icon, "Confirm!"), and No keeps it.
    void escapeClosesTheCellThenAsks()
    {
        auto* form = openByCommand<frmJalaiVoucherNew>(*main, "mnuJalaiVoucher");
        QVERIFY(form);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLineType"));
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList({ "Do you want to close this form?" }));
        QCOMPARE(script->shown().first().title, QStringLiteral("Confirm!"));
        QCOMPARE(script->shown().first().icon, 0);
        QCOMPARE(script->shown().first().buttons, int(vbYesNo));
        QVERIFY(form->isVisible());
    }

    void aClerkWithoutRightsDeletesADay()
    {
        auto* form = openByCommand<frmJalaiVoucherNew>(*main, "mnuJalaiVoucher");
        QVERIFY(form);
        QVERIFY(form->cmdSave->isEnabled());
        QVERIFY(form->cmdDelete->isEnabled());
        script->answer(vbYes);
        press(form->cmdDelete);
        QCOMPARE(script->shownTexts(), QStringList({ "Are you Sure to Delete All entries of Selected Date?" }));
        QCOMPARE(script->shown().first().icon, int(vbQuestion));
        QCOMPARE(rowsOfTheDay(), 0);
    }

    // The day loaded by leaving the date box, saved again unchanged: the row keeps its number.
    void aClerkWithoutRightsSavesADay()
    {
        auto* form = openByCommand<frmJalaiVoucherNew>(*main, "mnuJalaiVoucher");
        QVERIFY(form);
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_Tab);
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 0), QStringLiteral("Pawa A"));
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(), QStringList({ "Saved Successfully." }));
        QCOMPARE(rowsOfTheDay(), 1);
    }

    // The Yard's opening batch of Coal after the day of 16-12-2026 is loaded and saved again: it
    // is finished exactly when the row that used it last says so, the latest date first and on one
    // date the row shown last. Saving an earlier day never reopens what a later firing used up.
    void aBatchFollowsTheRowThatUsedItLast_data()
    {
        QTest::addColumn<QString>("otherRows"); // rows added to the day's stored row 1 (Running)
        QTest::addColumn<QString>("mark");
        QTest::newRow("a later day finished it")
            << "(2, '2026-12-17', 1, 'NA', 'Pawa A', 'G-1', 'Coal', 'Yard', 'Finished', 0)"
            << "Yes";
        QTest::newRow("the day's later row runs on")
            << "(2, '2026-12-16', 1, 'NA', 'Pawa A', 'G-1', 'Coal', 'Yard', 'Running', 0), "
               "(3, '2026-12-15', 1, 'NA', 'Pawa A', 'G-1', 'Coal', 'Yard', 'Finished', 0)"
            << "No";
        QTest::newRow("the day's later row finished it")
            << "(2, '2026-12-16', 1, 'NA', 'Pawa A', 'G-1', 'Coal', 'Yard', 'Finished', 0)"
            << "Yes";
    }
    void aBatchFollowsTheRowThatUsedItLast()
    {
        QFETCH(QString, otherRows);
        QFETCH(QString, mark);
        // The stored row 1 made Finished where a later row of the day runs on.
        if (mark == QLatin1String("No"))
            company().execute(QStringLiteral("UPDATE Jalai SET strStockStatus = 'Finished'"));
        company().execute(QStringLiteral("INSERT INTO Jalai (numVoucherNo, datDate, numTotalLinesJalied, strRemarks, "
                                         "strLineType, strGherNo, strItemName, strStockLocation, strStockStatus, "
                                         "numStockVoucherNo) VALUES ")
            + otherRows);
        company().execute(QStringLiteral("UPDATE ItemMaster_OpnStock SET strFinished = 'Yes'"));
        auto* form = openByCommand<frmJalaiVoucherNew>(*main, "mnuJalaiVoucher");
        QVERIFY(form);
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_Tab);
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(), QStringList({ "Saved Successfully." }));
        QCOMPARE(scalar(QStringLiteral("SELECT strFinished FROM ItemMaster_OpnStock")).toString(), mark);
    }
};

TEJORA_TEST(tst_FiringDayByClerk)

// ------------------------------------------------------------------------------------------------
// The kiln loading voucher, opened by Process > Bharai. Raw-storage locations Gher 1 and Gher 2;
// the carrier Mohan Lal Carrier (nick ML); the pathers' Pather Ground is no raw storage.
class tst_LoadingByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    frmBharai* open() { return openByCommand<frmBharai>(*main, "mnuBharai"); }

    static QString stored()
    {
        return scalar(
            QStringLiteral("SELECT group_concat(numBharaiVno || '|' || date(datDate) || '|' || IFNULL(strCarrierName, "
                           "'Null') || '|' "
                           "|| strRawStorageLocationID || '|' || CAST(numTotalBriksFilled AS INTEGER) || '|' || "
                           "CAST(numTotalTilesFilled AS INTEGER) || '|' || "
                           "IFNULL(strChakkarNo, 'Null') || '|' || IFNULL(strRemarks, 'Null') || '|' || "
                           "CAST(numLargePawe AS INTEGER) || '|' || "
                           "CAST(numSmallPawe AS INTEGER), ',') FROM (SELECT * FROM Bharai ORDER BY numBharaiVno)"))
            .toString();
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2026, 4, 1), [] {
            datWorkingDate = QDate(2026, 12, 16);
            company().execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES "
                                             "('Gher 1', 'Kachi Bharai'), ('Gher 2', 'Kachi Bharai'), "
                                             "('Pather Ground', 'Pather')"));
            company().execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, "
                                             "strSecondaryGroupName) VALUES ('Mohan Lal Carrier', 'ML', 'Carrier')"));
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
        company().execute(QStringLiteral("DELETE FROM Bharai"));
        company().execute(QStringLiteral("DELETE FROM Defs WHERE strOptionName = 'strCurrentChakkaInBharai'"));
        rstDefs.reset();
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

    // A first voucher typed from the date box, each box left by Enter (the date and "Lifted From"
    // only once they hold text), saved by Alt+S; its chakkar offered again after Esc closed the
    // window and its command opened it anew.
    void aVoucherTypedByKeysAndItsChakkarKept()
    {
        QPointer<frmBharai> form = open();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Bharai"));
        QCOMPARE(form->numBharaiVno->text(), QStringLiteral("1"));
        QCOMPARE(form->strChakkarNo->text(), QString());
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        typeEnter(QStringLiteral("16-12-2026"));
        QCOMPARE(focusName(), QStringLiteral("strCarrierName"));
        typeEnter(QStringLiteral("ML"));
        QCOMPARE(focusName(), QStringLiteral("strRawStorageLocationID"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strRawStorageLocationID"));
        typeEnter(QStringLiteral("Gher 2"));
        QCOMPARE(focusName(), QStringLiteral("numTotalBriksFilled"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("numTotalTilesFilled"));
        typeEnter(QStringLiteral("500"));
        QCOMPARE(focusName(), QStringLiteral("strChakkarNo"));
        typeEnter(QStringLiteral("c7"));
        QCOMPARE(focusName(), QStringLiteral("strRemarks"));
        typeEnter(QStringLiteral("first fill"));
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(stored(), QStringLiteral("1|2026-12-16|Mohan Lal Carrier|Gher 2|0|500|C7|First Fill|0|0"));
        QCOMPARE(form->numBharaiVno->text(), QStringLiteral("2"));
        QCOMPARE(form->strChakkarNo->text(), QStringLiteral("C7"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));

        script->answer(vbYes);
        key(Qt::Key_Escape);
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().first().text, QStringLiteral("Do you want to close this form?"));
        QCOMPARE(script->shown().first().title, QStringLiteral("Confirm"));
        QTRY_VERIFY(!form || !form->isVisible());
        form = open();
        QVERIFY(form);
        QCOMPARE(form->strChakkarNo->text(), QStringLiteral("C7"));
    }

    // Neither bricks nor tiles: Save, pressed from the bricks' box, is refused and the focus stays
    // there.
    void noBricksNoTilesRefused()
    {
        frmBharai* form = open();
        QVERIFY(form);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCarrierName"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strRawStorageLocationID"));
        typeEnter(QStringLiteral("Gher 1"));
        QCOMPARE(focusName(), QStringLiteral("numTotalBriksFilled"));
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(),
            QStringList({ "Either of 'Total Briks Filled' or 'Total Tiles Filled' must be entered." }));
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(script->shown().first().icon, int(vbCritical));
        QCOMPARE(focusName(), QStringLiteral("numTotalBriksFilled"));
        QCOMPARE(stored(), QString());
    }

    // Rights at every activation: without the entry right Save is disabled, Clear is not.
    void rightsAtActivation()
    {
        testsupport::logInWithEntryRights(false, true, false);
        main->MDIForm_Activate();
        settle();
        frmBharai* form = open();
        QVERIFY(form);
        QVERIFY(!form->cmdSave->isEnabled());
        QVERIFY(form->cmdModify->isEnabled());
        QVERIFY(!form->cmdDelete->isEnabled());
        QVERIFY(form->cmdClear->isEnabled());
    }
};

TEJORA_TEST(tst_LoadingByClerk)

// ------------------------------------------------------------------------------------------------
// The first unloading step, opened by its hidden Process command (Ctrl+R). Finished item First
// Class (nick 1st); chakkars C7 and C8 (raw-storage locations).
class tst_UnloadingStep1ByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    static QString stored()
    {
        return scalar(QStringLiteral("SELECT group_concat(numNikasiS1Vno || '|' || date(datDate) || '|' || strItemName "
                                     "|| '|' || IFNULL(strChakkarNo, 'Null') || '|' || numTotalNikasi || '|' || "
                                     "IFNULL(strRemarks, 'Null'), ',') FROM (SELECT * FROM NikasiStep1 ORDER BY "
                                     "numNikasiS1Vno)"))
            .toString();
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2026, 4, 1), [] {
            datWorkingDate = QDate(2026, 12, 16);
            company().execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES "
                                             "('C7', 'Kachi Bharai'), ('C8', 'Kachi Bharai')"));
            company().execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strNickName, "
                                             "strCategory) VALUES ('First Class', '1st', 'Brik')"));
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
        company().execute(QStringLiteral("DELETE FROM NikasiStep1"));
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

    // Typed by keys from the date box: Enter stays in an empty item box and in a quantity of 0,
    // moves on from the empty chakkar and remarks, which are stored as Null; after the save the
    // chakkar is empty again. A second voucher in chakkar C8 dated outside the year is refused
    // with the year's bounds.
    void aVoucherTypedByKeys()
    {
        // The hidden item's key, where the clerk is: the main window.
        QTest::keyClick(
            QApplication::focusWidget() ? QApplication::focusWidget() : main.data(), Qt::Key_R, Qt::ControlModifier);
        settle();
        auto* form = qobject_cast<frmNikasiStep1*>(CommandRegistry::instance().lastOpened());
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Nikasi Step 1"));
        QCOMPARE(form->numNikasiS1Vno->text(), QStringLiteral("1"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strItemName"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strItemName"));
        typeEnter(QStringLiteral("1st"));
        QCOMPARE(focusName(), QStringLiteral("strChakkarNo"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("numTotalNikasi"));
        typeEnter(QStringLiteral("0"));
        QCOMPARE(focusName(), QStringLiteral("numTotalNikasi"));
        key(Qt::Key_A, Qt::ControlModifier);
        typeEnter(QStringLiteral("1250.5"));
        QCOMPARE(focusName(), QStringLiteral("strRemarks"));
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(stored(), QStringLiteral("1|2026-12-16|First Class|Null|1250.5|Null"));
        QCOMPARE(form->numNikasiS1Vno->text(), QStringLiteral("2"));
        QCOMPARE(form->strChakkarNo->text(), QString());

        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_A, Qt::ControlModifier);
        typeEnter(QStringLiteral("16-04-2027"));
        typeEnter(QStringLiteral("1st"));
        typeEnter(QStringLiteral("C8"));
        QCOMPARE(form->strChakkarNo->text(), QStringLiteral("C8"));
        typeEnter(QStringLiteral("300"));
        press(form->cmdSave);
        QCOMPARE(script->shownTexts().value(0),
            QStringLiteral("Invalid Date\nDate must be between 01/04/2026 and 31/03/2027"));
        QCOMPARE(script->shown().value(0).title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        QCOMPARE(stored(), QStringLiteral("1|2026-12-16|First Class|Null|1250.5|Null"));
    }
};

TEJORA_TEST(tst_UnloadingStep1ByClerk)

// ------------------------------------------------------------------------------------------------
// The unloading voucher, opened by Process > Nikasi, chakkas in use. Finished item First Class
// (nick 1st); gher Gher 1; pawa types Large and Small; the labourer Gopal Nikasi (nick GP) at 90
// for no stated number of bricks (so per 1000).
class tst_UnloadingByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2026, 4, 1), [] {
            datWorkingDate = QDate(2026, 12, 16);
            company().execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES "
                                             "('Gher 1', 'Kachi Bharai')"));
            company().execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strNickName, "
                                             "strCategory) VALUES ('First Class', '1st', 'Brik')"));
            company().execute(QStringLiteral("INSERT INTO PawaMaster (strPawaName) VALUES ('Large'), ('Small')"));
            company().execute(QStringLiteral(
                "INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, numLabourRate, "
                "numPerItems) VALUES ('Gopal Nikasi', 'GP', 'Nikasi Personnel', 90, 0)"));
        }));
        script = std::make_unique<ui::TestScript>();
    }
    void cleanupTestCase()
    {
        script.reset();
        blnUseChakka = false;
        testsupport::closeMainWindowAndCompany(main, dir);
    }
    void init()
    {
        blnUseChakka = true;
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

    // The pawa grid's columns take 8, 15, 20, 12, 12 and 25 % of its width in whole twips, a
    // heading wider than its share ("Sr No", "Quantity") or not.
    void pawaColumnsTakeTheirShares()
    {
        auto* form = openByCommand<frmNikasi>(*main, "mnuNikasi");
        QVERIFY(form);
        settle();
        FlexGrid* g = form->fGrid_Pawa_DSFOE;
        const double width = g->width() * 15.0;
        const QList<double> shares { 8, 15, 20, 12, 12, 25 };
        for (int c = 0; c < shares.size(); ++c)
            QCOMPARE(g->colWidth(c), int(std::lround(width * shares[c] / 100)));
    }

    // A voucher typed by Enter from the date box: the heaps 1200 in chakka 12 and 800 in 13 give
    // the total 2,000 (a second 12 refused); an empty chakka leaves the grid, the computed total is
    // passed; Gopal's 1500 bricks at 90 per 1000 come to 135.00 (1500 x 90 / 1000); a pawa line of
    // the date, Esc in its open cell only closing the cell; Alt+S writes it all.
    void aVoucherTypedByEnter()
    {
        auto* form = openByCommand<frmNikasi>(*main, "mnuNikasi");
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Nikasi"));
        QVERIFY(!form->numTotalNikasi->isEnabled());
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strItemName"));
        typeEnter(QStringLiteral("1st"));
        QCOMPARE(focusName(), QStringLiteral("strChakkarNo"));
        typeEnter(QStringLiteral("Gh"));
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        key(Qt::Key_Return);
        typeEnter(QStringLiteral("12"));
        typeEnter(QStringLiteral("1200"));
        typeEnter(QStringLiteral("12"));
        QCOMPARE(script->shownTexts(), QStringList({ "Duplicate Chakka No" }));
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        script->clearRecords();
        key(Qt::Key_A, Qt::ControlModifier);
        typeEnter(QStringLiteral("13"));
        typeEnter(QStringLiteral("800"));
        QCOMPARE(form->numTotalNikasi->text(), QStringLiteral("2000"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strRemarks"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("fgLabourDet_DSFOE"));
        key(Qt::Key_Return);
        typeEnter(QStringLiteral("GP"));
        typeEnter(QStringLiteral("1500"));
        QCOMPARE(form->fgLabourDet_DSFOE->textMatrix(1, 4), QStringLiteral("135.00"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("fGrid_Pawa_DSFOE"));
        key(Qt::Key_Return);
        typeEnter(QStringLiteral("Gh"));
        typeEnter(QStringLiteral("Lar"));
        typeEnter(QStringLiteral("300"));
        QCOMPARE(focusName(), QStringLiteral("strRemarks_DSFOE"));
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(focusName(), QStringLiteral("fGrid_Pawa_DSFOE"));
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(scalar(QStringLiteral("SELECT numNikasiVno || '|' || date(datDate) || '|' || strItemName || '|' || "
                                       "strChakkarNo || '|' || CAST(numTotalNikasi AS INTEGER) FROM Nikasi"))
                     .toString(),
            QStringLiteral("1|2026-12-16|First Class|Gher 1|2000"));
        QCOMPARE(scalar(QStringLiteral("SELECT group_concat(numSrNo || ' ' || strChakkaNo || ' ' || "
                                       "CAST(numQtyHeapedUp AS INTEGER), ', ') FROM (SELECT * FROM NikasiDetails "
                                       "ORDER BY numSrNo)"))
                     .toString(),
            QStringLiteral("1 12 1200, 2 13 800"));
        QCOMPARE(scalar(QStringLiteral("SELECT strLedgerName || ' ' || CAST(numNikasiQty AS INTEGER) || ' ' || "
                                       "CAST(numRate AS INTEGER) || ' ' || CAST(numPerItems AS INTEGER) || ' ' || "
                                       "printf('%.2f', numAmount) FROM NikasiLabourDetail"))
                     .toString(),
            QStringLiteral("Gopal Nikasi 1500 90 1000 135.00"));
        QCOMPARE(scalar(QStringLiteral("SELECT numSrNo || ' ' || strGherNo || ' ' || strPawaName || ' ' || "
                                       "CAST(numQty AS INTEGER) || ' ' || strStatus || ' ' || strRemarks FROM "
                                       "Nikasi_PawaDetail"))
                     .toString(),
            QStringLiteral("1 Gher 1 Large 300 NA NA"));
        QCOMPARE(form->numNikasiVno->text(), QStringLiteral("2"));

        // The form is cleared for the next voucher, its pawa grid too; leaving the date box, where
        // the save put the focus, shows the date's stored line again.
        FlexGrid* pawa = form->fGrid_Pawa_DSFOE;
        QCOMPARE(pawa->rows(), 2);
        QCOMPARE(QStringList({ pawa->textMatrix(1, 0), pawa->textMatrix(1, 2) }), QStringList({ "1", "" }));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_Tab);
        QCOMPARE(QStringList({ pawa->textMatrix(1, 1), pawa->textMatrix(1, 2) }), QStringList({ "Gher 1", "Large" }));

        // The voucher shown again: its labour line's amount as stored, 135.
        QTest::mouseClick(form->cmdFirst, Qt::LeftButton, {}, form->cmdFirst->rect().center());
        settle();
        QCOMPARE(form->numNikasiVno->text(), QStringLiteral("1"));
        QCOMPARE(form->fgLabourDet_DSFOE->textMatrix(1, 4), QStringLiteral("135"));
    }

    // A heap typed by keys with its chakka and no quantity, the cell closed by Esc, then Save: the
    // heap is asked about, alone or beside a complete one. Yes beside 800 in chakka 13 saves that
    // heap; Yes alone leaves no complete heap, which is refused in the form's words; No writes
    // nothing and opens the heap's empty quantity.
    void aPartlyTypedHeapIsAskedAbout_data()
    {
        QTest::addColumn<bool>("beside");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<QString>("heaps");
        const QString asked = QStringLiteral("Row %1 is incomplete (Qty Heaped Up is empty) and will not be saved. "
                                             "Save the other rows?");
        QTest::newRow("beside a complete heap, yes") << true << int(vbYes) << QStringList { asked.arg(2) } << "13 800";
        QTest::newRow("beside a complete heap, no") << true << int(vbNo) << QStringList { asked.arg(2) } << "";
        QTest::newRow("alone, yes") << false << int(vbYes)
                                    << QStringList { asked.arg(1), "Incomplete Nikasi Detail." } << "";
        QTest::newRow("alone, no") << false << int(vbNo) << QStringList { asked.arg(1) } << "";
    }
    void aPartlyTypedHeapIsAskedAbout()
    {
        QFETCH(bool, beside);
        QFETCH(int, answer);
        QFETCH(QStringList, told);
        QFETCH(QString, heaps);
        company().execute(QStringLiteral("DELETE FROM Nikasi"));
        company().execute(QStringLiteral("DELETE FROM NikasiDetails"));
        auto* form = openByCommand<frmNikasi>(*main, "mnuNikasi");
        QVERIFY(form);
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_Return);
        typeEnter(QStringLiteral("1st"));
        typeEnter(QStringLiteral("Gh"));
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        key(Qt::Key_Return);
        if (beside) {
            typeEnter(QStringLiteral("13"));
            typeEnter(QStringLiteral("800"));
        }
        typeEnter(QStringLiteral("14"));
        key(Qt::Key_Escape);
        const int row = beside ? 2 : 1;
        QCOMPARE(form->fGrid_DSFOE->textMatrix(row, 1), QStringLiteral("14"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(row, 2), QString());
        script->answer(answer);
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(), told);
        QCOMPARE(scalar(QStringLiteral("SELECT ifnull(group_concat(strChakkaNo || ' ' || CAST(numQtyHeapedUp AS "
                                       "INTEGER), ', '), '') FROM NikasiDetails"))
                     .toString(),
            heaps);
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM Nikasi")).toInt(), heaps.isEmpty() ? 0 : 1);
        if (answer == vbNo) {
            QCOMPARE(focusName(), QStringLiteral("nedoGrdSrc_DSFOE"));
            QCOMPARE(form->fGrid_DSFOE->row(), row);
            QCOMPARE(form->fGrid_DSFOE->col(), 2);
        } else if (!beside) {
            QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
            QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        }
    }
};

TEJORA_TEST(tst_UnloadingByClerk)

// ------------------------------------------------------------------------------------------------
// The openings of the Masters menu, each opened by its command by a clerk holding the masters'
// right (with the entry rights the case needs): the opening stock of the first unloading step and
// the opening kiln load. Finished item First Class (nick 1st).
class tst_OpeningsByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    frmOpeningofNikasiStep1* open(bool make)
    {
        testsupport::logInAs(QStringLiteral("Tester"),
            { { "chkAddModiDelMasters" }, { "chkMakeEntries", make }, { "chkModifyEntries" }, { "chkDeleteEntries" } });
        main->MDIForm_Activate();
        settle();
        return openByCommand<frmOpeningofNikasiStep1>(*main, "mnuOpeningOfNikasiStep1");
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2026, 4, 1), [] {
            datWorkingDate = QDate(2026, 12, 16);
            company().execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strNickName, "
                                             "strCategory) VALUES ('First Class', '1st', 'Brik')"));
        }));
        script = std::make_unique<ui::TestScript>();
    }
    void cleanupTestCase()
    {
        script.reset();
        testsupport::closeMainWindowAndCompany(main, dir);
    }
    void init() { company().execute(QStringLiteral("DELETE FROM NikasiStep1OStock")); }
    void cleanup()
    {
        testsupport::closeOpenedWindows(main);
        script->clearRecords();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.data()));
    }

    // An entry typed by Enter from the date box and saved by Alt+S; shown again by First it is
    // locked: a key typed into its quantity gets the notice, and the focus stays there.
    void anEntryTypedByKeys()
    {
        frmOpeningofNikasiStep1* form = open(true);
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Opening of Nikasi Step 1"));
        QCOMPARE(form->numNikasiS1OsVno->text(), QStringLiteral("1"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strItemName"));
        typeEnter(QStringLiteral("1st"));
        QCOMPARE(focusName(), QStringLiteral("numTotalNikasi"));
        typeEnter(QStringLiteral("500"));
        QCOMPARE(focusName(), QStringLiteral("strRemarks"));
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(scalar(QStringLiteral("SELECT numNikasiS1OsVno || '|' || date(datDate) || '|' || strItemName || '|' "
                                       "|| CAST(numTotalNikasi AS INTEGER) || '|' || IFNULL(strRemarks, 'Null') FROM "
                                       "NikasiStep1OStock"))
                     .toString(),
            QStringLiteral("1|2026-12-16|First Class|500|Null"));
        QCOMPARE(form->numNikasiS1OsVno->text(), QStringLiteral("2"));

        press(form->cmdFirst);
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        form->numTotalNikasi->setFocus(Qt::TabFocusReason);
        settle();
        key(Qt::Key_7);
        QCOMPARE(script->shownTexts(), QStringList({ "For modifications you have to click Modify button first." }));
        QCOMPARE(script->shown().first().title, QStringLiteral("Information!"));
        QCOMPARE(focusName(), QStringLiteral("numTotalNikasi"));
        QCOMPARE(form->numTotalNikasi->text(), QStringLiteral("500.00"));
    }

    // The opening kiln load, opened by Masters > Opening Bharai: a company without the numbers
    // shows none; the bricks typed and the tiles left empty are saved as 125000 and 0, the clerk
    // told, the window closed.
    void theOpeningKilnLoad()
    {
        testsupport::logInAs(QStringLiteral("Tester"), { { "chkAddModiDelMasters" } });
        main->MDIForm_Activate();
        settle();
        QPointer<frmOpeningBharai> form = openByCommand<frmOpeningBharai>(*main, "mnuOpeningBharai");
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Opening Bharai"));
        QCOMPARE(testsupport::boxOf(form->numOpeningBriks)->text(), QString());
        QCOMPARE(testsupport::boxOf(form->numOpeningTiles)->text(), QString());
        form->numOpeningBriks->setFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("125000"));
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(), QStringList({ "Saved Successfully." }));
        QCOMPARE(script->shown().first().title, QStringLiteral("Information!"));
        QCOMPARE(script->shown().first().icon, int(vbInformation));
        QTRY_VERIFY(!form || !form->isVisible());
        QCOMPARE(scalar(QStringLiteral("SELECT group_concat(strOptionName || '=' || strValue, ',') FROM (SELECT * "
                                       "FROM Defs WHERE strOptionName LIKE 'numOpening%Bharai' ORDER BY "
                                       "strOptionName)"))
                     .toString(),
            QStringLiteral("numOpeningBriksBharai=125000,numOpeningTilesBharai=0"));
    }

    // Without the entry right Save is disabled at the activation; Modify and Delete follow theirs.
    void rightsAtActivation()
    {
        frmOpeningofNikasiStep1* form = open(false);
        QVERIFY(form);
        QVERIFY(!form->cmdSave->isEnabled());
        QVERIFY(form->cmdModify->isEnabled());
        QVERIFY(form->cmdDelete->isEnabled());
    }
};

TEJORA_TEST(tst_OpeningsByClerk)

#include "tst_KilnEntryByClerk.moc"

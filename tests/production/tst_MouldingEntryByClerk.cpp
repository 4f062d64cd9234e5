// The waste voucher and the absence marking as a clerk meets them: each opened by its menu
// command in the real main window, by a clerk holding exactly the rights the case needs, keys
// sent where the focus is, the buttons pressed and the message boxes read.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/OpenSourceDocument.h"
#include "core/clsADO.h"
#include "core/frmViewLists.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/frmApplyNewPathaiRates.h"
#include "production/frmEnterWaste.h"
#include "production/frmMarkAbsents.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <future>
#include <thread>
#include <utility>

namespace {

using testsupport::settle;
using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;

// The text typed where the focus is, then Enter.
void typeEnter(const QString& text)
{
    if (!text.isEmpty())
        type(text);
    key(Qt::Key_Return);
}

// A button's access key pressed where the focus is; the click has come once the button is up
// (or gone with its window, which the click may close).
void press(QPushButton* button)
{
    const QString caption = button->text();
    const Qt::Key k = Qt::Key(caption.at(caption.indexOf(QLatin1Char('&')) + 1).toUpper().unicode());
    const QPointer<QPushButton> alive(button);
    key(k, Qt::AltModifier);
    QTRY_VERIFY(!alive || !alive->isDown());
    settle();
}

// What a box shows (a number box reads its text without the thousands' separators).
QString shown(QWidget* box) { return testsupport::boxOf(box)->text(); }

db::Connection& company() { return objADO->CmnConection(); }

QVariant scalar(const QString& sql, const QVariantList& values = {}) { return company().scalar(sql, values); }

// The main window over a fresh company of the year 2026-27, working on 16-12-2026, `prepare`
// writing the test's own rows, then a clerk holding exactly the three entry rights.
bool openClerksMainWindow(
    std::unique_ptr<QTemporaryDir>& dir, QPointer<mdiMain>& main, const std::function<void()>& prepare)
{
    RegisterAreaWindows();
    if (!testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2026, 4, 1), [&] {
            datWorkingDate = QDate(2026, 12, 16);
            prepare();
        }))
        return false;
    testsupport::logInWithEntryRights();
    main->MDIForm_Activate();
    settle();
    return true;
}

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
// The waste voucher (Pamayash), opened by Process > Pamayash.
//
// Pathers: Ramu (nick RM) bricks 400 per 1000, tiles 300 per 1000; Shyam (no nick) bricks 1 per
// 3; Tilu (nick TL) bricks 0, tiles 500 per 1000. Moulding locations Bhatta Road and Kiln Yard;
// the Store is no moulding location.
class tst_WasteByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    frmEnterWaste* open() { return openByCommand<frmEnterWaste>(*main, "mnuKharaba"); }

    // A new voucher typed from the date box: location, pather, bricks and tiles, each left by Enter.
    void typeVoucher(const QString& location, const QString& pather, const QString& briks, const QString& tiles)
    {
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_Return);
        typeEnter(location);
        typeEnter(pather);
        typeEnter(briks);
        typeEnter(tiles);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(openClerksMainWindow(dir, main, [] {
            for (const char* location : { "Bhatta Road", "Kiln Yard" })
                company().execute(
                    QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES (?, "
                                   "'Pather')"),
                    { QString::fromLatin1(location) });
            company().execute(QStringLiteral(
                "INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Store', 'Stock')"));
            const auto pather = [](const char* name, const char* nick, double br, double bp, double tr, double tp) {
                company().execute(
                    QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, "
                                   "strSecondaryGroupName, numBrikP_Rate, numBrikP_RatePerItems, "
                                   "numTileP_Rate, numTileP_RatePerItems) VALUES (?, ?, 'Pather', ?, ?, ?, ?)"),
                    { QString::fromLatin1(name), *nick ? QVariant(QString::fromLatin1(nick)) : QVariant(), br, bp, tr,
                        tp });
            };
            pather("Ramu", "RM", 400, 1000, 300, 1000);
            pather("Shyam", "", 1, 3, 0, 0);
            pather("Tilu", "TL", 0, 1000, 500, 1000);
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
        company().execute(QStringLiteral("DELETE FROM Kharaba"));
        testsupport::logInWithEntryRights();
        main->MDIForm_Activate();
        settle();
    }
    void cleanup()
    {
        testsupport::closeOpenedWindows(main);
        script->clearRecords();
        // The clerk is back in the main window, as after closing a window of his own (the list).
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.data()));
    }

    // The window as it opens: its captions, the proposed number and the working date, the rate
    // boxes disabled, the focus in the date; the lists' entries.
    void asItOpens()
    {
        frmEnterWaste* form = open();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Pamayash (Wastage)"));
        const QStringList captions = { "&0 Voucher No *", "&1 Date *", "&2 Location Name *", "&3 Pather Name *",
            "&4 Total Brik Waste", "&5 Total Tile Waste", "&6 Naration", "Pathai Rate (Rs.) *", "Per *",
            "Amount (Rs.) *", "Pathai Rate (Rs) *", "Per *", "Amount (Rs.) *", "Total Pathai Labour (Rs.) *",
            "Pathai Labour of Birks", "Pathai Labour of Tiles", "To Edit Rate Double Click on Pathai Rate Caption" };
        for (int i = 0; i < captions.size(); ++i)
            QCOMPARE(form->lblCaption(i)->text(), captions[i]);
        QCOMPARE(form->numKharabaVno->text(), QStringLiteral("1"));
        QCOMPARE(form->datDate->text(), QStringLiteral("16-12-2026"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Modify"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        for (Nedo* box : { form->numBrik_P_Rate, form->numBrik_P_RatePerItems, form->numBrik_P_Amount,
                 form->numTile_P_Rate, form->numTile_P_RatePerItems, form->numTile_P_Amount, form->numTotal_P_Amount })
            QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
        // The brick and the tile rate rows each in a rectangle under its heading.
        const QList<QList<QWidget*>> inside = { { form->lblCaption(14), form->numBrik_P_Rate,
                                                    form->numBrik_P_RatePerItems, form->numBrik_P_Amount },
            { form->lblCaption(15), form->numTile_P_Rate, form->numTile_P_RatePerItems, form->numTile_P_Amount } };
        const auto onForm = [form](QWidget* w) { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); };
        for (int i = 0; i < 2; ++i) {
            auto* shape = form->findChild<QFrame*>(QStringLiteral("Shape1(%1)").arg(i));
            QVERIFY(shape && shape->isVisible());
            QCOMPARE(shape->frameShape(), QFrame::Box);
            for (QWidget* w : inside[i])
                QVERIFY2(onForm(shape).contains(onForm(w)), qPrintable(w->objectName()));
            for (QWidget* w : inside[1 - i])
                QVERIFY2(!onForm(shape).intersects(onForm(w)), qPrintable(w->objectName()));
            QVERIFY(!onForm(shape).intersects(onForm(form->numTotal_P_Amount)));
            QVERIFY(onForm(shape).left() <= onForm(form->lblCaption(13)).left());
            QVERIFY(inside[i][0]->autoFillBackground());
        }
        QStringList locations;
        for (int r = 0; r < form->strLocationName->rows(); ++r)
            locations << form->strLocationName->textMatrix(r, 0);
        QCOMPARE(locations, QStringList({ "Bhatta Road", "Kiln Yard" }));
        QStringList searchOn;
        for (int i = 0; i < form->lstSearch->count(); ++i)
            searchOn
                << QStringLiteral("%1 %2").arg(form->lstSearch->itemText(i)).arg(form->lstSearch->itemData(i).toInt());
        QCOMPARE(searchOn,
            QStringList({ "Voucher No 0", "Date 1", "Location Name 2", "Pather Name 3", "Total Brik Waste 4",
                "Total Tile Waste 5", "Naration 6", "Brik Pathai Rate 7", "Brik Pathai Rate Per Items 8",
                "Brik Pathai Amount 11", "Tile Pathai Rate 9", "Tile Pathai Rate Per Items 10", "Tile Pathai Amount 12",
                "Total Pathai Amount 13" }));
    }

    // A voucher typed field by field with Enter, the amounts shown as each box is left, saved by
    // Alt+S: every column stored from its box, and the form ready for the next voucher.
    //   250 bricks at 400 per 1000 = 100.00; 0 tiles at 300 per 1000 = 0; total 100.00.
    void aVoucherTypedAndSaved()
    {
        frmEnterWaste* form = open();
        QVERIFY(form);
        typeVoucher(QStringLiteral("Kiln"), QStringLiteral("RM"), QStringLiteral("250"), QString());
        QCOMPARE(form->strLocationName->text(), QStringLiteral("Kiln Yard"));
        QCOMPARE(form->strPatherName->text(), QStringLiteral("Ramu"));
        QCOMPARE(form->numBrik_P_Rate->text(), QStringLiteral("400.00"));
        QCOMPARE(shown(form->numBrik_P_RatePerItems), QStringLiteral("1,000.00"));
        QCOMPARE(form->numTile_P_Rate->text(), QStringLiteral("300.00"));
        QCOMPARE(shown(form->numTile_P_RatePerItems), QStringLiteral("1,000.00"));
        QCOMPARE(form->numBrik_P_Amount->text(), QStringLiteral("100.00"));
        QCOMPARE(form->numTotal_P_Amount->text(), QStringLiteral("100.00"));
        QCOMPARE(focusName(), QStringLiteral("strNaration"));
        type(QStringLiteral("wet bricks"));
        QCOMPARE(form->strNaration->text(), QStringLiteral("Wet Bricks"));
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(), QStringList());
        const auto rows = company().rows(QStringLiteral(
            "SELECT numKharabaVno, datDate, strLocationName, strPatherName, numTotalBrikWaste, numTotalTileWaste, "
            "strNaration, numBrik_P_Rate, numBrik_P_RatePerItems, numTile_P_Rate, numTile_P_RatePerItems, "
            "numBrik_P_Amount, numTile_P_Amount, numTotal_P_Amount FROM Kharaba"));
        QCOMPARE(rows.size(), 1);
        const QVariantList expected
            = { 1, QStringLiteral("2026-12-16"), QStringLiteral("Kiln Yard"), QStringLiteral("Ramu"), 250.0, 0.0,
                  QStringLiteral("Wet Bricks"), 400.0, 1000.0, 300.0, 1000.0, 100.0, 0.0, 100.0 };
        for (int c = 0; c < expected.size(); ++c)
            QVERIFY2(rows[0][c].toString() == expected[c].toString(),
                qPrintable(QStringLiteral("column %1: %2").arg(c).arg(rows[0][c].toString())));
        // Ready for the next voucher: the date kept, the next number, the rest empty.
        QCOMPARE(form->numKharabaVno->text(), QStringLiteral("2"));
        QCOMPARE(form->datDate->text(), QStringLiteral("16-12-2026"));
        QCOMPARE(form->strPatherName->text(), QString());
        QCOMPARE(form->numTotalBrikWaste->text(), QString());
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
    }

    // The checks of a save, in their order, each with its message, title and the focus after it;
    // nothing is stored. A voucher of tiles alone needs no brick rate.
    void checksOfASave_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("pather");
        QTest::addColumn<QString>("briks");
        QTest::addColumn<QString>("tiles");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // The total is required before the quantities are looked at; the disabled total cannot
        // take the focus, which stays where the clerk was.
        QTest::newRow("no quantity") << "Kiln"
                                     << "RM"
                                     << ""
                                     << ""
                                     << ""
                                     << "Enter Total Pathai Amount"
                                     << "strNaration";
        // 10 tiles at 500 per 1000 = 5.00 make a total; the 5 bricks have no rate.
        QTest::newRow("bricks without a rate") << "Kiln"
                                               << "TL"
                                               << "5"
                                               << "10"
                                               << ""
                                               << "Enter Brik Pathai Rate"
                                               << "strNaration";
        QTest::newRow("date after the year") << "Kiln"
                                             << "RM"
                                             << "250"
                                             << ""
                                             << "01-04-2027"
                                             << "Invalid Date\nDate must be between 01/04/2026 and 31/03/2027"
                                             << "datDate";
        // 100 tiles at 500 per 1000 = 50.00.
        QTest::newRow("tiles alone") << "Kiln"
                                     << "TL"
                                     << ""
                                     << "100"
                                     << ""
                                     << ""
                                     << "datDate";
    }
    void checksOfASave()
    {
        QFETCH(QString, location);
        QFETCH(QString, pather);
        QFETCH(QString, briks);
        QFETCH(QString, tiles);
        QFETCH(QString, date);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        frmEnterWaste* form = open();
        QVERIFY(form);
        if (!date.isEmpty()) {
            key(Qt::Key_A, Qt::ControlModifier);
            type(date);
        }
        key(Qt::Key_Return);
        if (!location.isEmpty()) {
            typeEnter(location);
            if (!pather.isEmpty()) {
                typeEnter(pather);
                typeEnter(briks);
                typeEnter(tiles);
            }
        }
        press(form->cmdSave);
        if (message.isEmpty()) {
            QCOMPARE(script->shownTexts(), QStringList());
            QCOMPARE(scalar(QStringLiteral("SELECT numTotal_P_Amount FROM Kharaba")).toDouble(), 50.0);
        } else {
            QCOMPARE(script->shownTexts(), QStringList { message });
            QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
            QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM Kharaba")).toInt(), 0);
            QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        }
        QCOMPARE(focusName(), focus);
    }

    // The proposed number taken by another user while the voucher was typed: the voucher is
    // saved under the next number and the clerk told.
    void aProposedNumberTakenMeanwhile()
    {
        frmEnterWaste* form = open();
        QVERIFY(form);
        QCOMPARE(form->numKharabaVno->text(), QStringLiteral("1"));
        typeVoucher(QStringLiteral("Kiln"), QStringLiteral("RM"), QStringLiteral("250"), QString());
        company().execute(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strLocationName, "
                                         "strPatherName, numTotalBrikWaste, numTotal_P_Amount) VALUES (1, "
                                         "'2026-12-01', 'Bhatta Road', 'Shyam', 3, 1)"));
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(),
            QStringList { QStringLiteral("Saved as No. 2 (No. 1 was taken by another user meanwhile).") });
        QCOMPARE(scalar(QStringLiteral("SELECT strPatherName FROM Kharaba WHERE numKharabaVno = 2")).toString(),
            QStringLiteral("Ramu"));
        QCOMPARE(form->numKharabaVno->text(), QStringLiteral("3"));
    }

    // A number typed over the proposal that another voucher holds is refused, the focus to the
    // date; nothing is saved.
    void aTypedNumberInUse()
    {
        company().execute(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strLocationName, "
                                         "strPatherName, numTotalBrikWaste, numTotal_P_Amount) VALUES (3, "
                                         "'2026-12-01', 'Kiln Yard', 'Ramu', 10, 4)"));
        frmEnterWaste* form = open();
        QVERIFY(form);
        QCOMPARE(form->numKharabaVno->text(), QStringLiteral("4"));
        typeVoucher(QStringLiteral("Kiln"), QStringLiteral("RM"), QStringLiteral("250"), QString());
        QTest::mouseClick(testsupport::boxOf(form->numKharabaVno), Qt::LeftButton);
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("3"));
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Duplicate Voucher No.") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM Kharaba")).toInt(), 1);
    }

    // The keys: Enter keeps the focus in an empty date or list; Esc asks before the window
    // closes; Ctrl+F asks for a number; a key typed in a locked box tells the clerk to press
    // Modify, the focus staying there.
    void keysOfTheWindow()
    {
        company().execute(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strLocationName, "
                                         "strPatherName, numTotalBrikWaste, numBrik_P_Rate, numBrik_P_RatePerItems, "
                                         "numBrik_P_Amount, numTotal_P_Amount) VALUES (2, '2026-12-01', "
                                         "'Kiln Yard', 'Ramu', 100, 350, 1000, 35, 35)"));
        QPointer<frmEnterWaste> form = open();
        QVERIFY(form);
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        type(QStringLiteral("16-12-2026"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLocationName"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLocationName"));
        typeEnter(QStringLiteral("Bh"));
        QCOMPARE(focusName(), QStringLiteral("strPatherName"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strPatherName"));
        // A caption's access key: the box it captions.
        key(Qt::Key_6, Qt::AltModifier);
        QCOMPARE(focusName(), QStringLiteral("strNaration"));
        key(Qt::Key_4, Qt::AltModifier);
        QCOMPARE(focusName(), QStringLiteral("numTotalBrikWaste"));
        key(Qt::Key_3, Qt::AltModifier);
        QCOMPARE(focusName(), QStringLiteral("strPatherName"));
        key(Qt::Key_5, Qt::AltModifier);
        QCOMPARE(focusName(), QStringLiteral("numTotalTileWaste"));
        key(Qt::Key_2, Qt::AltModifier);
        QCOMPARE(focusName(), QStringLiteral("strLocationName"));
        key(Qt::Key_1, Qt::AltModifier);
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_0, Qt::AltModifier);
        QCOMPARE(focusName(), QStringLiteral("numKharabaVno"));
        // Esc, No: the window stays.
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to close this form?") });
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm"));
        QVERIFY(form->isVisible());
        // Ctrl+F: 1,234 is no voucher; 2 is.
        script->clearRecords();
        script->answerInput(QStringLiteral("1,234"));
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script->inputs().size(), 1);
        QCOMPARE(script->inputs().first().prompt, QStringLiteral("Enter Voucher No"));
        QCOMPARE(script->inputs().first().title, QStringLiteral("Find Voucher No"));
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Voucher No 1234 not found.") });
        QCOMPARE(script->shown().last().title, QStringLiteral("Find Voucher No"));
        script->clearRecords();
        script->answerInput(QStringLiteral("2"));
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(form->strPatherName->text(), QStringLiteral("Ramu"));
        QCOMPARE(form->numBrik_P_Rate->text(), QStringLiteral("350.00"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        // A key in a locked box.
        QTest::mouseClick(testsupport::boxOf(form->strNaration), Qt::LeftButton);
        settle();
        QCOMPARE(focusName(), QStringLiteral("strNaration"));
        type(QStringLiteral("x"));
        QCOMPARE(script->shownTexts(),
            QStringList { QStringLiteral("For modifications you have to click Modify button first.") });
        QCOMPARE(script->shown().last().title, QStringLiteral("Information!"));
        QCOMPARE(focusName(), QStringLiteral("strNaration"));
        QCOMPARE(form->strNaration->text(), QString());
        // Esc, Yes: the window closes.
        script->answer(vbYes);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!form || !form->isVisible());
    }

    // Modify: another pather brings his rates (the rate boxes disabled again), a double click on
    // "Pathai Rate (Rs) *" opens the tile rate alone, the amounts follow when a box is left, Save
    // shows the next voucher; Delete asks and shows the next, or the last.
    //   Voucher 1 of Ramu (100 bricks, 40 tiles: 40.00 + 12.00) becomes Shyam's: 7 bricks at 1
    //   per 3 = 2.33; no tiles, and a tile rate of 20 per 0 items leaves the tile amount at its
    //   12.00; total 2.33 + 12.00 = 14.33.
    void modifyAndDelete()
    {
        company().execute(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strLocationName, "
                                         "strPatherName, numTotalBrikWaste, numTotalTileWaste, numBrik_P_Rate, "
                                         "numBrik_P_RatePerItems, numTile_P_Rate, numTile_P_RatePerItems, "
                                         "numBrik_P_Amount, numTile_P_Amount, numTotal_P_Amount) VALUES "
                                         "(1, '2026-12-01', 'Kiln Yard', 'Ramu', 100, 40, 400, 1000, 300, 1000, 40, "
                                         "12, 52), (2, '2026-12-02', 'Kiln Yard', 'Ramu', 10, 0, 400, 1000, 300, 1000, "
                                         "4, 0, 4), (3, '2026-12-03', 'Bhatta Road', 'Ramu', 20, 0, 400, 1000, 300, "
                                         "1000, 8, 0, 8)"));
        frmEnterWaste* form = open();
        QVERIFY(form);
        press(form->cmdFirst);
        QCOMPARE(form->numKharabaVno->text(), QStringLiteral("1"));
        press(form->cmdModify);
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strPatherName"));
        key(Qt::Key_A, Qt::ControlModifier);
        typeEnter(QStringLiteral("Shyam"));
        QCOMPARE(form->strPatherName->text(), QStringLiteral("Shyam"));
        QCOMPARE(form->numBrik_P_Rate->text(), QStringLiteral("1.00"));
        QCOMPARE(form->numBrik_P_RatePerItems->text(), QStringLiteral("3.00"));
        QVERIFY(!form->numBrik_P_Rate->isEnabled());
        // The amounts wait for a box to be left.
        QCOMPARE(form->numBrik_P_Amount->text(), QStringLiteral("40.00"));
        QCOMPARE(focusName(), QStringLiteral("numTotalBrikWaste"));
        key(Qt::Key_A, Qt::ControlModifier);
        typeEnter(QStringLiteral("7"));
        key(Qt::Key_A, Qt::ControlModifier);
        typeEnter(QStringLiteral("0"));
        QCOMPARE(form->numBrik_P_Amount->text(), QStringLiteral("2.33"));
        QCOMPARE(form->numTile_P_Amount->text(), QStringLiteral("12.00"));
        QCOMPARE(form->numTotal_P_Amount->text(), QStringLiteral("14.33"));
        QTest::mouseDClick(form->lblCaption(11), Qt::LeftButton);
        settle();
        QVERIFY(!form->numTile_P_Rate->isEnabled());
        QVERIFY(!form->numTile_P_RatePerItems->isEnabled());
        QTest::mouseDClick(form->lblCaption(10), Qt::LeftButton);
        settle();
        QVERIFY(form->numTile_P_Rate->isEnabled());
        QVERIFY(!form->numBrik_P_Rate->isEnabled());
        QTest::mouseClick(testsupport::boxOf(form->numTile_P_Rate), Qt::LeftButton);
        key(Qt::Key_A, Qt::ControlModifier);
        typeEnter(QStringLiteral("20"));
        QCOMPARE(form->numTile_P_Amount->text(), QStringLiteral("12.00"));
        press(form->cmdModify);
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(company()
                     .rows(QStringLiteral("SELECT strPatherName, numTotalBrikWaste, numTotalTileWaste, "
                                          "numBrik_P_Rate, numBrik_P_RatePerItems, numTile_P_Rate, "
                                          "numTile_P_RatePerItems, numBrik_P_Amount, numTile_P_Amount, "
                                          "numTotal_P_Amount FROM Kharaba WHERE numKharabaVno = 1"))
                     .value(0),
            QVariantList({ QStringLiteral("Shyam"), 7.0, 0.0, 1.0, 3.0, 20.0, 0.0, 2.33, 12.0, 14.33 }));
        QCOMPARE(form->numKharabaVno->text(), QStringLiteral("2"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        // The last voucher deleted: the one before it is shown.
        press(form->cmdLast);
        script->answer(vbYes);
        press(form->cmdDelete);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to delete this record?") });
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm"));
        QCOMPARE(scalar(QStringLiteral("SELECT group_concat(numKharabaVno) FROM Kharaba")).toString(),
            QStringLiteral("1,2"));
        QCOMPARE(form->numKharabaVno->text(), QStringLiteral("2"));
        // The first deleted: the next is shown.
        script->clearRecords();
        press(form->cmdFirst);
        script->answer(vbYes);
        press(form->cmdDelete);
        QCOMPARE(form->numKharabaVno->text(), QStringLiteral("2"));
    }

    // The list of the vouchers: its title and the columns of the table in their order.
    void theList()
    {
        company().execute(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strLocationName, "
                                         "strPatherName, numTotalBrikWaste, numTotal_P_Amount) VALUES (3, "
                                         "'2026-12-01', 'Kiln Yard', 'Ramu', 10, 4)"));
        frmEnterWaste* form = open();
        QVERIFY(form);
        QTest::mouseClick(form->cmdList, Qt::LeftButton);
        settle();
        auto* list = qobject_cast<frmViewLists*>(
            QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr);
        for (QWidget* w : ui::FormRegistry::loadedForms())
            if (w->objectName() == QLatin1String("frmViewLists"))
                list = qobject_cast<frmViewLists*>(w);
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral("Kharaba Register"));
        QTRY_VERIFY(list->fGrid->cols() > 1 && !list->fGrid->textMatrix(0, 1).isEmpty());
        QStringList headings;
        for (int c = 0; c < list->fGrid->cols(); ++c)
            headings << list->fGrid->textMatrix(0, c).trimmed();
        // The columns of the table in its order, captioned from their names.
        QCOMPARE(headings,
            QStringList({ "Sr No", "Kharaba Vno", "Date", "Location Name", "Pather Name", "Total Brik Waste",
                "Total Tile Waste", "Naration", "Brik P Rate", "Brik P Rate Per Items", "Tile P Rate",
                "Tile P Rate Per Items", "Brik P Amount", "Tile P Amount", "Total P Amount" }));
        QCOMPARE(list->fGrid->textMatrix(1, 1).trimmed(), QStringLiteral("3"));
        // A double click on the row brings the voucher back in this form, on view.
        testsupport::clickCell(list->fGrid, 1, 1);
        QTest::mouseDClick(list->fGrid->viewport(), Qt::LeftButton, {}, list->fGrid->cellRect(1, 1).center());
        settle();
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(main->mdiArea->activeSubWindow()->widget(), form);
        QCOMPARE(form->numKharabaVno->text(), QStringLiteral("3"));
        QCOMPARE(form->strPatherName->text(), QStringLiteral("Ramu"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
    }

    // The filter frame: each entry of its list filters on its own column (a number or a date
    // equal, a text containing the criterion); the vouchers passing are shown in turn.
    //   1: Ramu, brick amount 40; 2: Shyam, 02-12, brick amount 10, total 10; 3: Ramu, tiles
    //   only, tile amount 10, total 10.
    void theFilter_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QStringList>("passing");
        QTest::newRow("Pather Name, a part") << 3 << "amu" << QStringList { "1", "3" };
        QTest::newRow("Date") << 1 << "02-12-2026" << QStringList { "2" };
        QTest::newRow("Brik Pathai Amount") << 9 << "10" << QStringList { "2" };
        QTest::newRow("Tile Pathai Amount") << 12 << "10" << QStringList { "3" };
        QTest::newRow("Total Pathai Amount") << 13 << "10" << QStringList { "2", "3" };
    }
    void theFilter()
    {
        QFETCH(int, entry);
        QFETCH(QString, criterion);
        QFETCH(QStringList, passing);
        company().execute(QStringLiteral(
            "INSERT INTO Kharaba (numKharabaVno, datDate, strLocationName, strPatherName, numTotalBrikWaste, "
            "numTotalTileWaste, numBrik_P_Rate, numBrik_P_RatePerItems, numTile_P_Rate, numTile_P_RatePerItems, "
            "numBrik_P_Amount, numTile_P_Amount, numTotal_P_Amount) VALUES (1, '2026-12-01', 'Kiln Yard', 'Ramu', "
            "100, 0, 400, 1000, 300, 1000, 40, 0, 40), (2, '2026-12-02', 'Bhatta Road', 'Shyam', 30, 0, 1, 3, 0, 0, "
            "10, 0, 10), (3, '2026-12-03', 'Kiln Yard', 'Ramu', 0, 20, 400, 1000, 500, 1000, 0, 10, 10)"));
        frmEnterWaste* form = open();
        QVERIFY(form);
        press(form->cmdFilter);
        QVERIFY(form->FrameSearch->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstSearch"));
        // Nothing is chosen in the list as it opens: the first Down chooses the first entry.
        for (int i = 0; i <= entry; ++i)
            key(Qt::Key_Down);
        QCOMPARE(form->lstSearch->currentIndex(), entry);
        key(Qt::Key_Return);
        type(criterion);
        QTest::mouseClick(form->cmdApplyFilter, Qt::LeftButton);
        settle();
        QCOMPARE(script->shownTexts(), QStringList());
        QVERIFY(!form->FrameSearch->isVisible());
        QStringList seen { form->numKharabaVno->text() };
        for (int i = 1; i < passing.size(); ++i) {
            press(form->cmdNext);
            seen << form->numKharabaVno->text();
        }
        QCOMPARE(seen, passing);
        QCOMPARE(script->shownTexts(), QStringList());
    }

    // A ledger row of a waste voucher double-clicked in a report: the window opens on that
    // voucher, on view.
    void openedFromALedgerRow()
    {
        company().execute(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strLocationName, "
                                         "strPatherName, numTotalBrikWaste, numTotal_P_Amount) VALUES (3, "
                                         "'2026-12-01', 'Kiln Yard', 'Ramu', 10, 4), (4, '2026-12-02', "
                                         "'Bhatta Road', 'Shyam', 3, 1)"));
        QCOMPARE(OpenSourceDocument(QStringLiteral("3,Pamayash,frmEnterWaste")), SourceDocumentResult::Opened);
        settle();
        auto* form = qobject_cast<frmEnterWaste*>(main->mdiArea->activeSubWindow()->widget());
        QVERIFY(form);
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(form->numKharabaVno->text(), QStringLiteral("3"));
        QCOMPARE(form->strPatherName->text(), QStringLiteral("Ramu"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
    }

    // The rights are applied at every activation: a clerk who may only make entries has Save
    // alone; his rights changed while another window was active, the same window comes back
    // with Modify and Delete alone.
    void rightsAtEveryActivation()
    {
        testsupport::logInWithEntryRights(true, false, false);
        main->MDIForm_Activate();
        settle();
        frmEnterWaste* form = open();
        QVERIFY(form);
        QVERIFY(form->cmdSave->isEnabled());
        QVERIFY(!form->cmdModify->isEnabled());
        QVERIFY(!form->cmdDelete->isEnabled());
        QVERIFY(openByCommand<frmMarkAbsents>(*main, "mnuMarkAbsents"));
        testsupport::logInWithEntryRights(false, true, true);
        QCOMPARE(open(), form);
        QVERIFY(!form->cmdSave->isEnabled());
        QVERIFY(form->cmdModify->isEnabled());
        QVERIFY(form->cmdDelete->isEnabled());
        QCOMPARE(focusName(), QStringLiteral("datDate"));
    }

    // With no voucher stored: a navigation button says so and leaves the form empty for a new
    // voucher; a number asked for by Ctrl+F finds nothing yet.
    void anEmptyTable()
    {
        frmEnterWaste* form = open();
        QVERIFY(form);
        key(Qt::Key_A, Qt::ControlModifier);
        typeEnter(QStringLiteral("10-12-2026"));
        typeEnter(QStringLiteral("Kiln"));
        press(form->cmdLast);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("No record is available to display.") });
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        // Emptied for a new voucher, the date as the clerk typed it.
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(form->numKharabaVno->text(), QStringLiteral("1"));
        QCOMPARE(form->strLocationName->text(), QString());
        QCOMPARE(form->datDate->text(), QStringLiteral("10-12-2026"));
        script->clearRecords();
        script->answerInput(QStringLiteral("5"));
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("No Record entered yet.") });
        QCOMPARE(script->shown().last().title, QStringLiteral("Find Failed"));
    }
};

TEJORA_TEST(tst_WasteByClerk)

// ------------------------------------------------------------------------------------------------
// The absence marking, opened by Transactions > Mark Absents. The window asks for no right.
//
// Employees: Agent Sharma (Agent Sales, 6000 a month), Driver One (Driver, 9000), Muneem Ji
// (Muneem, 12000), New Hand (Employee, no salary); Outsider (Sundry Debtors, 5000) is none.
class tst_AbsencesByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    frmMarkAbsents* open() { return openByCommand<frmMarkAbsents>(*main, "mnuMarkAbsents"); }

    static QString lockRow()
    {
        return scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'IN_SESSION_frmMarkAbsents'"))
            .toString();
    }
    static void setLockRow(const QString& value)
    {
        company().execute(QStringLiteral("DELETE FROM Defs WHERE strOptionName LIKE 'IN_SESSION_frmMarkAbsents%'"));
        if (!value.isNull())
            company().execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES "
                                             "('IN_SESSION_frmMarkAbsents', ?)"),
                { value });
    }
    static void storeAbsences()
    {
        // 1: Driver One, 16-11-2026, full day (9000 / 30); 2: Muneem Ji, 16-12-2026, half day,
        // 190.00 as an earlier program stored it (12000 / 31 / 2 is 193.55); 7: Agent Sharma,
        // 17-12-2026, full day (6000 / 31).
        company().execute(QStringLiteral(
            "INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName, numPerMonthSalary, numDaysInMonth, "
            "numPerDaySalary, strRemarks, strLeaveType) VALUES (1, '2026-11-16', 'Driver One', 9000, 30, 300, NULL, "
            "'Full Day'), (2, '2026-12-16', 'Muneem Ji', 12000, 31, 190, 'Fever', 'Half Day'), (7, "
            "'2026-12-17', 'Agent Sharma', 6000, 31, 193.55, NULL, 'Full Day')"));
    }
    // The absence typed from the date box: the date, Enter, the employee, Enter; the leave type
    // chosen by its arrow keys (Half Day one down), Enter.
    void typeAbsence(const QString& date, const QString& employee, bool halfDay)
    {
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_A, Qt::ControlModifier);
        typeEnter(date);
        typeEnter(employee);
        QCOMPARE(focusName(), QStringLiteral("strLeaveType"));
        key(halfDay ? Qt::Key_Down : Qt::Key_Up);
        key(Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(openClerksMainWindow(dir, main, [] {
            const auto ledger = [](const char* name, const char* group, const QVariant& salary) {
                company().execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                                 "numSalaryPerMonth) VALUES (?, ?, ?)"),
                    { QString::fromLatin1(name), QString::fromLatin1(group), salary });
            };
            ledger("Muneem Ji", "Muneem", 12000);
            ledger("Driver One", "Driver", 9000);
            ledger("New Hand", "Employee", QVariant());
            ledger("Agent Sharma", "Agent Sales", 6000);
            ledger("Outsider", "Sundry Debtors", 5000);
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
        company().execute(QStringLiteral("DELETE FROM MarkAbsent"));
        setLockRow(QString());
        testsupport::logInWithEntryRights();
        main->MDIForm_Activate();
        settle();
    }
    void cleanup()
    {
        testsupport::closeOpenedWindows(main);
        script->clearRecords();
        // The clerk is back in the main window, as after closing a window of his own (the list).
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.data()));
    }

    // The window as it opens, for a clerk holding no entry right at all: its captions, the
    // proposed number and the working date, the leave types with the first chosen, the six
    // groups' employees by name; Save, Modify and Delete open to him, as the window asks for no
    // right, and his absence is saved.
    void asItOpensToAClerkWithoutRights()
    {
        testsupport::logInWithEntryRights(false, false, false);
        main->MDIForm_Activate();
        settle();
        frmMarkAbsents* form = open();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Mark Absents"));
        QCOMPARE(form->lblHint->text(), QStringLiteral("Selected Employee will be marked as absent for given date"));
        const QStringList captions = { "&0 Voucher No *", "&1 Date *", "&2 Employee Name *", "&3 Leave Type *",
            "&4 Remarks", "&4 Days In Month *", "Per Month Salary *", "Per Day Salary *" };
        for (int i = 0; i < captions.size(); ++i)
            QCOMPARE(form->lblCaption(i)->text(), captions[i]);
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("1"));
        QCOMPARE(vb::parseDate(form->datDate->text()).value_or(QDateTime()).date(), QDate(2026, 12, 16));
        QCOMPARE(form->strLeaveType->count(), 2);
        QCOMPARE(form->strLeaveType->itemText(0), QStringLiteral("Full Day"));
        QCOMPARE(form->strLeaveType->itemText(1), QStringLiteral("Half Day"));
        QCOMPARE(form->strLeaveType->currentIndex(), 0);
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        QStringList employees;
        for (int r = 0; r < form->strLedgerName->rows(); ++r)
            employees << form->strLedgerName->textMatrix(r, 0) + QLatin1Char(' ')
                    + form->strLedgerName->textMatrix(r, 1);
        QCOMPARE(employees, QStringList({ "Agent Sharma 6000", "Driver One 9000", "Muneem Ji 12000", "New Hand " }));
        QStringList searchOn;
        for (int i = 0; i < form->lstSearch->count(); ++i)
            searchOn
                << QStringLiteral("%1 %2").arg(form->lstSearch->itemText(i)).arg(form->lstSearch->itemData(i).toInt());
        QCOMPARE(searchOn,
            QStringList({ "Voucher No 0", "Date 1", "Employee Name 2", "Remarks 6", "Days In Month 4",
                "Per Month Salary 3", "Per Day Salary 5" }));
        QVERIFY(form->cmdSave->isEnabled());
        QVERIFY(form->cmdModify->isEnabled());
        QVERIFY(form->cmdDelete->isEnabled());
        typeAbsence(QStringLiteral("16-12-2026"), QStringLiteral("Dri"), false);
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(scalar(QStringLiteral("SELECT strLedgerName FROM MarkAbsent WHERE numVoucherNo = 1")).toString(),
            QStringLiteral("Driver One"));
    }

    // An absence typed and saved by Alt+S: the salary, the days of the date's month and the day's
    // share as the boxes are left, every column stored; the form ready for the next absence,
    // keeping the leave type; the save lock's row, missing before, left at "No".
    //   9000 / 30 = 300.00, half 150.00; 9000 / 31 = 290.32 (290.322…), half 145.16 (145.161…);
    //   9000 / 28 = 321.43 (321.428…).
    void anAbsenceTypedAndSaved_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("halfDay");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("perDay");
        QTest::addColumn<QString>("storedDate");
        QTest::newRow("30 days, full") << "16-11-2026" << false << "30.00"
                                       << "300.00"
                                       << "2026-11-16";
        QTest::newRow("30 days, half") << "16-11-2026" << true << "30.00"
                                       << "150.00"
                                       << "2026-11-16";
        QTest::newRow("31 days, full") << "16-12-2026" << false << "31.00"
                                       << "290.32"
                                       << "2026-12-16";
        QTest::newRow("31 days, half") << "16-12-2026" << true << "31.00"
                                       << "145.16"
                                       << "2026-12-16";
        QTest::newRow("February 2027") << "10-02-2027" << false << "28.00"
                                       << "321.43"
                                       << "2027-02-10";
    }
    void anAbsenceTypedAndSaved()
    {
        QFETCH(QString, date);
        QFETCH(bool, halfDay);
        QFETCH(QString, days);
        QFETCH(QString, perDay);
        QFETCH(QString, storedDate);
        QCOMPARE(lockRow(), QString());
        frmMarkAbsents* form = open();
        QVERIFY(form);
        typeAbsence(date, QStringLiteral("Dri"), halfDay);
        QCOMPARE(form->strLedgerName->text(), QStringLiteral("Driver One"));
        QCOMPARE(shown(form->numPerMonthSalary), QStringLiteral("9,000.00"));
        QCOMPARE(form->numDaysInMonth->text(), days);
        // The day's share shown follows the leave type as soon as it is chosen.
        QCOMPARE(form->numPerDaySalary->text(), perDay);
        QCOMPARE(focusName(), QStringLiteral("strRemarks"));
        type(QStringLiteral("fever"));
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(), QStringList());
        const auto rows = company().rows(QStringLiteral(
            "SELECT numVoucherNo, datDate, strLedgerName, numPerMonthSalary, numDaysInMonth, numPerDaySalary, "
            "strRemarks, strLeaveType FROM MarkAbsent"));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0],
            QVariantList({ 1, storedDate, QStringLiteral("Driver One"), 9000.0, days.toDouble(), perDay.toDouble(),
                QStringLiteral("Fever"), halfDay ? QStringLiteral("Half Day") : QStringLiteral("Full Day") }));
        QCOMPARE(lockRow(), QStringLiteral("No"));
        QVERIFY(!form->cmdMessage->isVisible());
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("2"));
        QCOMPARE(vb::parseDate(form->datDate->text()).value_or(QDateTime()).date(), QDate(2026, 12, 16));
        QCOMPARE(form->strLedgerName->text(), QString());
        QCOMPARE(form->numPerDaySalary->text(), QString());
        QCOMPARE(form->strLeaveType->currentIndex(), halfDay ? 1 : 0);
        QCOMPARE(focusName(), QStringLiteral("datDate"));
    }

    // The employee list is read again at every activation: a ledger moved into one of the six
    // groups joins it, one moved out leaves it, the window being the same.
    void employeesFollowTheirGroups()
    {
        frmMarkAbsents* form = open();
        QVERIFY(form);
        company().execute(QStringLiteral("UPDATE Ac_LedgerMaster SET strSecondaryGroupName = CASE strLedgerName WHEN "
                                         "'Outsider' THEN 'Jalai Personnel' ELSE 'Sundry Debtors' END WHERE "
                                         "strLedgerName IN ('Outsider', 'New Hand')"));
        QVERIFY(openByCommand<frmEnterWaste>(*main, "mnuKharaba"));
        QCOMPARE(openByCommand<frmMarkAbsents>(*main, "mnuMarkAbsents"), form);
        QStringList employees;
        for (int r = 0; r < form->strLedgerName->rows(); ++r)
            employees << form->strLedgerName->textMatrix(r, 0);
        company().execute(QStringLiteral("UPDATE Ac_LedgerMaster SET strSecondaryGroupName = CASE strLedgerName WHEN "
                                         "'Outsider' THEN 'Sundry Debtors' ELSE 'Employee' END WHERE strLedgerName "
                                         "IN ('Outsider', 'New Hand')"));
        QCOMPARE(employees, QStringList({ "Agent Sharma", "Driver One", "Muneem Ji", "Outsider" }));
    }

    // The checks of a save, each with its message and the focus after it; nothing stored.
    void checksOfASave_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("focus");
        QTest::newRow("absent that day already")
            << "16-12-2026"
            << "Mun"
            << "Employee cannot marked absent more than once in a day." << int(vbCritical) << "strLedgerName";
        QTest::newRow("no salary") << "18-12-2026"
                                   << "New"
                                   << "Enter Per Month Salary" << 0 << "strRemarks";
        QTest::newRow("after the year") << "01-04-2027"
                                        << "Dri"
                                        << "Invalid Date\nDate must be between 01/04/2026 and 31/03/2027" << 0
                                        << "datDate";
        QTest::newRow("another employee that day") << "16-12-2026"
                                                   << "Dri" << QString() << 0 << "datDate";
        QTest::newRow("that employee another day") << "18-12-2026"
                                                   << "Mun" << QString() << 0 << "datDate";
    }
    void checksOfASave()
    {
        QFETCH(QString, date);
        QFETCH(QString, employee);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QFETCH(QString, focus);
        storeAbsences();
        frmMarkAbsents* form = open();
        QVERIFY(form);
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("8"));
        typeAbsence(date, employee, true);
        press(form->cmdSave);
        const int stored = scalar(QStringLiteral("SELECT count(*) FROM MarkAbsent")).toInt();
        if (message.isEmpty()) {
            QCOMPARE(script->shownTexts(), QStringList());
            QCOMPARE(stored, 4);
        } else {
            QCOMPARE(script->shownTexts(), QStringList { message });
            QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
            QCOMPARE(script->shown().first().icon, icon);
            QCOMPARE(stored, 3);
        }
        QCOMPARE(focusName(), focus);
    }

    // An absence of the same employee and day saved by another user after the window opened is
    // found too: the second is refused.
    void anAbsenceSavedMeanwhileCounts()
    {
        frmMarkAbsents* form = open();
        QVERIFY(form);
        typeAbsence(QStringLiteral("18-12-2026"), QStringLiteral("Dri"), false);
        company().execute(QStringLiteral(
            "INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName, numPerMonthSalary, numDaysInMonth, "
            "numPerDaySalary, strLeaveType) VALUES (1, '2026-12-18', 'Driver One', 9000, 31, 290.32, 'Half Day')"));
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(),
            QStringList { QStringLiteral("Employee cannot marked absent more than once in a day.") });
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM MarkAbsent")).toInt(), 1);
        QCOMPARE(focusName(), QStringLiteral("strLedgerName"));
    }

    // The keys: Enter moves on from every box, an empty one too; Page Down and Page Up show the
    // next and the previous absence; a key typed in a locked box tells the clerk to press Modify.
    void keysOfTheWindow()
    {
        storeAbsences();
        frmMarkAbsents* form = open();
        QVERIFY(form);
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLedgerName"));
        key(Qt::Key_4, Qt::AltModifier);
        QCOMPARE(focusName(), QStringLiteral("strRemarks"));
        key(Qt::Key_3, Qt::AltModifier);
        QCOMPARE(focusName(), QStringLiteral("strLeaveType"));
        // Modify and Delete with no absence shown.
        press(form->cmdModify);
        press(form->cmdDelete);
        QCOMPARE(script->shownTexts(),
            QStringList({ "Search the record you want to modify.", "Search the record you want to Delete." }));
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Tejora"));
        QCOMPARE(script->shown().at(1).title, QStringLiteral("Tejora"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM MarkAbsent")).toInt(), 3);
        script->clearRecords();
        press(form->cmdFirst);
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("1"));
        key(Qt::Key_PageDown);
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("2"));
        key(Qt::Key_PageDown);
        key(Qt::Key_PageDown);
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("7"));
        key(Qt::Key_PageUp);
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("2"));
        QCOMPARE(form->strLeaveType->currentText(), QStringLiteral("Half Day"));
        // The stored figures shown as stored (12000 / 31 / 2 is 193.55, 190.00 was stored).
        QCOMPARE(form->numPerDaySalary->text(), QStringLiteral("190.00"));
        QCOMPARE(form->strRemarks->text(), QStringLiteral("Fever"));
        QTest::mouseClick(testsupport::boxOf(form->strRemarks), Qt::LeftButton);
        settle();
        // F alone is passed on without a word (the box, locked, takes nothing).
        type(QStringLiteral("f"));
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(form->strRemarks->text(), QStringLiteral("Fever"));
        type(QStringLiteral("x"));
        QCOMPARE(script->shownTexts(),
            QStringList { QStringLiteral("For modifications you have to click Modify button first.") });
        QCOMPARE(script->shown().last().title, QStringLiteral("Information!"));
        QCOMPARE(focusName(), QStringLiteral("strRemarks"));
        QCOMPARE(form->strRemarks->text(), QStringLiteral("Fever"));
        // New: an empty form for a new absence with the next number and the working date, the
        // leave type as it stood, the focus in the date.
        press(form->cmdSave);
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("8"));
        QCOMPARE(vb::parseDate(form->datDate->text()).value_or(QDateTime()).date(), QDate(2026, 12, 16));
        QCOMPARE(form->strLedgerName->text(), QString());
        QCOMPARE(form->strRemarks->text(), QString());
        QCOMPARE(form->numPerDaySalary->text(), QString());
        QCOMPARE(form->strLeaveType->currentText(), QStringLiteral("Half Day"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
    }

    // Modify: a date in another month keeps the stored days; the day's share follows the leave
    // type; Save shows the next absence. Delete of the last shows the one before it; of the only
    // one, "No record is available to display." and an empty form.
    //   Absence 1 (9000 a month, 30 days) moved to 10-02-2027, half day: 9000 / 30 / 2 = 150.00.
    void modifyAndDelete()
    {
        storeAbsences();
        frmMarkAbsents* form = open();
        QVERIFY(form);
        press(form->cmdFirst);
        press(form->cmdModify);
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        typeAbsence(QStringLiteral("10-02-2027"), QString(), true);
        QCOMPARE(form->strLedgerName->text(), QStringLiteral("Driver One"));
        QCOMPARE(form->numDaysInMonth->text(), QStringLiteral("30.00"));
        press(form->cmdModify);
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(company()
                     .rows(QStringLiteral("SELECT datDate, numDaysInMonth, numPerDaySalary, strLeaveType FROM "
                                          "MarkAbsent WHERE numVoucherNo = 1"))
                     .value(0),
            QVariantList({ QStringLiteral("2027-02-10"), 30.0, 150.0, QStringLiteral("Half Day") }));
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("2"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        for (const char* left : { "1,2", "1", "" }) {
            press(form->cmdLast);
            script->clearRecords();
            script->answer(vbYes);
            press(form->cmdDelete);
            QCOMPARE(script->shownTexts().value(0), QStringLiteral("Do you want to delete this record?"));
            QCOMPARE(script->shown().value(0).title, QStringLiteral("Confirm"));
            QCOMPARE(scalar(QStringLiteral("SELECT ifnull(group_concat(numVoucherNo), '') FROM MarkAbsent")).toString(),
                QString::fromLatin1(left));
            QCOMPARE(lockRow(), QStringLiteral("No"));
        }
        QCOMPARE(script->shownTexts(),
            QStringList({ "Do you want to delete this record?", "No record is available to display." }));
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(form->strLedgerName->text(), QString());
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("1"));
    }

    // The list of the absences: its title and its columns, the leave type not among them.
    void theList()
    {
        storeAbsences();
        frmMarkAbsents* form = open();
        QVERIFY(form);
        QTest::mouseClick(form->cmdList, Qt::LeftButton);
        settle();
        frmViewLists* list = nullptr;
        for (QWidget* w : ui::FormRegistry::loadedForms())
            if (w->objectName() == QLatin1String("frmViewLists"))
                list = qobject_cast<frmViewLists*>(w);
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral("List Of Absents"));
        QTRY_VERIFY(list->fGrid->cols() > 1 && !list->fGrid->textMatrix(0, 1).isEmpty());
        QStringList headings;
        for (int c = 0; c < list->fGrid->cols(); ++c)
            headings << list->fGrid->textMatrix(0, c).trimmed();
        QCOMPARE(headings,
            QStringList({ "Sr No", "Voucher No", "Date", "Employee Name", "Remarks", "Days In Month",
                "Per Month Salary", "Per Day Salary" }));
        QCOMPARE(list->fGrid->rows(), 4);
        // A double click on a row brings the absence back in this form, on view.
        testsupport::clickCell(list->fGrid, 3, 1);
        QTest::mouseDClick(list->fGrid->viewport(), Qt::LeftButton, {}, list->fGrid->cellRect(3, 1).center());
        settle();
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(main->mdiArea->activeSubWindow()->widget(), form);
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("7"));
        QCOMPARE(form->strLedgerName->text(), QStringLiteral("Agent Sharma"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
    }

    // A ledger row of an absence double-clicked in a report: the window opens on that absence,
    // on view.
    void openedFromALedgerRow()
    {
        storeAbsences();
        QCOMPARE(OpenSourceDocument(QStringLiteral("7,Absence,Absent")), SourceDocumentResult::Opened);
        settle();
        auto* form = qobject_cast<frmMarkAbsents*>(main->mdiArea->activeSubWindow()->widget());
        QVERIFY(form);
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("7"));
        QCOMPARE(form->strLedgerName->text(), QStringLiteral("Agent Sharma"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
    }

    // With no absence stored: a navigation key says so; a number asked for by Ctrl+F finds
    // nothing yet.
    void anEmptyTable()
    {
        frmMarkAbsents* form = open();
        QVERIFY(form);
        key(Qt::Key_A, Qt::ControlModifier);
        typeEnter(QStringLiteral("10-12-2026"));
        typeEnter(QStringLiteral("Dri"));
        key(Qt::Key_PageDown);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("No record is available to display.") });
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        // Emptied for a new absence, the date back at the working date.
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("1"));
        QCOMPARE(form->strLedgerName->text(), QString());
        QCOMPARE(vb::parseDate(form->datDate->text()).value_or(QDateTime()).date(), QDate(2026, 12, 16));
        script->clearRecords();
        script->answerInput(QStringLiteral("5"));
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("No Record entered yet.") });
        QCOMPARE(script->shown().last().title, QStringLiteral("Find Failed"));
    }

    // The save lock through the window: a lock another machine holds is waited for with the
    // two-line notice and given up ("Unable to Save the Record.", nothing stored); the notice
    // clicked frees the lock and leaves the form empty for a new absence. A "yes" in lower case
    // is free.
    void aLockHeldElsewhere()
    {
        setLockRow(QStringLiteral("Yes"));
        frmMarkAbsents* form = open();
        QVERIFY(form);
        typeAbsence(QStringLiteral("16-12-2026"), QStringLiteral("Dri"), false);
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Unable to Save the Record.") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(script->shown().first().icon, int(vbCritical));
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM MarkAbsent")).toInt(), 0);
        QCOMPARE(lockRow(), QStringLiteral("Yes"));
        QVERIFY(form->cmdMessage->isVisible());
        QVERIFY((form->cmdMessage->geometry().center() - form->rect().center()).manhattanLength() <= 2);
        QCOMPARE(form->cmdMessage->text().split(QRegularExpression(QStringLiteral("[\r\n]"))),
            QStringList({ "Saving...", "Some other user is saving the record..." }));
        QCOMPARE(form->strLedgerName->text(), QStringLiteral("Driver One"));
        QTest::mouseClick(form->cmdMessage, Qt::LeftButton);
        settle();
        QCOMPARE(lockRow(), QStringLiteral("No"));
        QVERIFY(!form->cmdMessage->isVisible());
        QCOMPARE(form->strLedgerName->text(), QString());
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        // A "yes" is no lock.
        setLockRow(QStringLiteral("yes"));
        script->clearRecords();
        QTest::mouseClick(testsupport::boxOf(form->datDate), Qt::LeftButton);
        typeAbsence(QStringLiteral("16-12-2026"), QStringLiteral("Dri"), false);
        press(form->cmdSave);
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM MarkAbsent")).toInt(), 1);
        QCOMPARE(lockRow(), QStringLiteral("No"));
    }

    // A save waiting for a lock another machine holds, interrupted by the clerk: the notice
    // clicked (the lock freed, the form emptied) or the window closed. The waiting save stores
    // nothing and tells nothing.
    void aWaitingSaveInterrupted_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::newRow("the notice clicked") << false;
        QTest::newRow("the window closed") << true;
    }
    void aWaitingSaveInterrupted()
    {
        QFETCH(bool, closing);
        setLockRow(QStringLiteral("Yes"));
        frmMarkAbsents* form = open();
        QVERIFY(form);
        QPointer<frmMarkAbsents> alive(form);
        typeAbsence(QStringLiteral("16-12-2026"), QStringLiteral("Dri"), false);
        bool interrupted = false;
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!alive || interrupted || !alive->cmdMessage->text().contains(QLatin1String("Some other user")))
                return;
            interrupted = true;
            if (closing) {
                auto* frame = qobject_cast<QMdiSubWindow*>(alive->parentWidget());
                frame ? frame->close() : alive->close();
            } else {
                QTest::mouseClick(alive->cmdMessage, Qt::LeftButton);
            }
        });
        watch.start();
        press(form->cmdSave);
        watch.stop();
        QVERIFY(interrupted);
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM MarkAbsent")).toInt(), 0);
        if (closing) {
            QTRY_VERIFY(!alive || !alive->isVisible());
            return;
        }
        QVERIFY(alive);
        QCOMPARE(lockRow(), QStringLiteral("No"));
        QVERIFY(!form->cmdMessage->isVisible());
        QCOMPARE(form->strLedgerName->text(), QString());
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
    }

    // A stored absence given the number of another, under the lock: "Duplicate Voucher No.", the
    // lock free again and its notice gone, the focus to the date.
    void aDuplicateNumberFreesTheLock()
    {
        storeAbsences();
        frmMarkAbsents* form = open();
        QVERIFY(form);
        press(form->cmdLast);
        press(form->cmdModify);
        QTest::mouseClick(testsupport::boxOf(form->numVoucherNo), Qt::LeftButton);
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("2"));
        press(form->cmdModify);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Duplicate Voucher No.") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(lockRow(), QStringLiteral("No"));
        QVERIFY(!form->cmdMessage->isVisible());
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        QCOMPARE(scalar(QStringLiteral("SELECT strLedgerName FROM MarkAbsent WHERE numVoucherNo = 7")).toString(),
            QStringLiteral("Agent Sharma"));
    }

    // Closing the window and deleting an absence free the lock, also one this window never took
    // (a lock another machine left behind).
    void closingAndDeletingFreeTheLock_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::newRow("closing") << false;
        QTest::newRow("deleting") << true;
    }
    void closingAndDeletingFreeTheLock()
    {
        QFETCH(bool, deleting);
        storeAbsences();
        setLockRow(QStringLiteral("Yes"));
        QPointer<frmMarkAbsents> form = open();
        QVERIFY(form);
        script->answer(vbYes);
        if (deleting) {
            press(form->cmdLast);
            press(form->cmdDelete);
            QCOMPARE(scalar(QStringLiteral("SELECT group_concat(numVoucherNo) FROM MarkAbsent")).toString(),
                QStringLiteral("1,2"));
        } else {
            key(Qt::Key_Escape);
            QTRY_VERIFY(!form || !form->isVisible());
        }
        QCOMPARE(lockRow(), QStringLiteral("No"));
    }

    // Another machine saves absence 9 while the clerk here closes the window or deletes absence
    // 7. Its "Yes" stands only inside its open transaction, so the "No" written here waits for its
    // commit: its absence is stored, nothing is refused here, and the lock ends free.
    void freeingWaitsForAnotherMachinesSave_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::newRow("closing") << false;
        QTest::newRow("deleting") << true;
    }
    void freeingWaitsForAnotherMachinesSave()
    {
        QFETCH(bool, deleting);
        storeAbsences();
        setLockRow(QStringLiteral("No"));
        QPointer<frmMarkAbsents> form = open();
        QVERIFY(form);
        if (deleting)
            press(form->cmdLast);
        // The other machine's save stops half-way on a write lock of a file of the test's own,
        // which a helper thread lets go a moment after the clerk here has begun.
        const QString gatePath = dir->filePath(QStringLiteral("gate.db"));
        QFile empty(gatePath); // an empty file is an empty database
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        std::promise<void> gateHeld;
        std::promise<void> goAhead;
        std::thread gate([&] {
            db::Connection g;
            bool held = false;
            try {
                g.open(gatePath, QString());
                g.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS g (x)"));
                g.execute(QStringLiteral("BEGIN IMMEDIATE"));
                held = true;
            } catch (...) {
            }
            gateHeld.set_value();
            goAhead.get_future().wait();
            if (!held)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            try {
                g.execute(QStringLiteral("ROLLBACK"));
            } catch (...) {
            }
        });
        // On every way out of the test the gate is let go and its thread ended.
        bool released = false;
        const auto release = [&] {
            if (!std::exchange(released, true))
                goAhead.set_value();
            if (gate.joinable())
                gate.join();
        };
        const std::unique_ptr<void, std::function<void(void*)>> ending(&released, [&](void*) { release(); });
        gateHeld.get_future().wait();
        const std::unique_ptr<QProcess> peer = testsupport::startPeer(company().dataSource(),
            { QStringLiteral("ATTACH DATABASE '%1' AS gate").arg(gatePath), QStringLiteral("BEGIN"),
                QStringLiteral("UPDATE Defs SET strValue = 'Yes' WHERE strOptionName = 'IN_SESSION_frmMarkAbsents'"),
                QStringLiteral("INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName, numPerMonthSalary, "
                               "numDaysInMonth, numPerDaySalary, strLeaveType) VALUES (9, '2026-12-18', 'Muneem Ji', "
                               "12000, 31, 387.1, 'Full Day')"),
                QStringLiteral("INSERT INTO gate.g VALUES (1)"),
                QStringLiteral("UPDATE Defs SET strValue = 'No' WHERE strOptionName = 'IN_SESSION_frmMarkAbsents'"),
                QStringLiteral("COMMIT") });
        // The other machine holds the company's write lock: a probe cannot begin a write.
        db::Connection probe;
        probe.open(company().dataSource(), QString());
        probe.setBusyTimeout(0);
        const auto writable = [&] {
            try {
                probe.execute(QStringLiteral("BEGIN IMMEDIATE"));
                probe.execute(QStringLiteral("ROLLBACK"));
                return true;
            } catch (const db::DbError&) {
                return false;
            }
        };
        QTRY_VERIFY_WITH_TIMEOUT(peer->state() == QProcess::NotRunning || !writable(), 10000);
        QVERIFY2(peer->state() != QProcess::NotRunning, peer->readAllStandardError().constData());
        released = true;
        goAhead.set_value();
        script->answer(vbYes);
        if (deleting) {
            press(form->cmdDelete);
        } else {
            key(Qt::Key_Escape);
            QTRY_VERIFY(!form || !form->isVisible());
        }
        // The freeing here returned after the other machine's commit: its absence is stored.
        QCOMPARE(script->shownTexts(),
            QStringList { deleting ? QStringLiteral("Do you want to delete this record?")
                                   : QStringLiteral("Do you want to close this form?") });
        QCOMPARE(scalar(QStringLiteral("SELECT group_concat(numVoucherNo) FROM (SELECT numVoucherNo FROM MarkAbsent "
                                       "ORDER BY numVoucherNo)"))
                     .toString(),
            deleting ? QStringLiteral("1,2,9") : QStringLiteral("1,2,7,9"));
        QCOMPARE(lockRow(), QStringLiteral("No"));
        QVERIFY(testsupport::peerSucceeded(*peer));
    }

    // The look-up of a changed number under the lock fails unexpectedly (the table cannot be
    // read): its message titled with its number, nothing saved, the lock left taken and the
    // notice on show, until the clerk clicks it, which frees the lock and empties the form.
    void aFailedLookupUnderTheLockKeepsIt()
    {
        storeAbsences();
        frmMarkAbsents* form = open();
        QVERIFY(form);
        press(form->cmdLast);
        press(form->cmdModify);
        QTest::mouseClick(testsupport::boxOf(form->numVoucherNo), Qt::LeftButton);
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("8"));
        company().execute(QStringLiteral("ALTER TABLE MarkAbsent RENAME TO MarkAbsentAside"));
        press(form->cmdModify);
        company().execute(QStringLiteral("ALTER TABLE MarkAbsentAside RENAME TO MarkAbsent"));
        QCOMPARE(script->shown().size(), 1);
        QVERIFY2(script->shownTexts().first().contains(QLatin1String("MarkAbsent")),
            qPrintable(script->shownTexts().first()));
        QCOMPARE(script->shown().first().title, QStringLiteral("1"));
        QCOMPARE(scalar(QStringLiteral("SELECT group_concat(numVoucherNo) FROM (SELECT numVoucherNo FROM MarkAbsent "
                                       "ORDER BY numVoucherNo)"))
                     .toString(),
            QStringLiteral("1,2,7"));
        QCOMPARE(lockRow(), QStringLiteral("Yes"));
        QVERIFY(form->cmdMessage->isVisible());
        QCOMPARE(form->cmdMessage->text(), QStringLiteral("Saving..."));
        QTest::mouseClick(form->cmdMessage, Qt::LeftButton);
        settle();
        QCOMPARE(lockRow(), QStringLiteral("No"));
        QVERIFY(!form->cmdMessage->isVisible());
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
    }

    // A save the database refuses frees the lock; the "Saving..." notice stays on show until it
    // is clicked, and the entry stays on the form.
    void aRefusedSaveFreesTheLockAndKeepsTheNotice()
    {
        company().execute(QStringLiteral("CREATE TEMP TRIGGER refuseAbsence BEFORE INSERT ON main.MarkAbsent "
                                         "BEGIN SELECT RAISE(ABORT, 'refused for the test'); END"));
        frmMarkAbsents* form = open();
        QVERIFY(form);
        typeAbsence(QStringLiteral("16-12-2026"), QStringLiteral("Dri"), false);
        press(form->cmdSave);
        company().execute(QStringLiteral("DROP TRIGGER temp.refuseAbsence"));
        QCOMPARE(script->shown().size(), 1);
        QVERIFY2(script->shownTexts().first().contains(QLatin1String("refused for the test")),
            qPrintable(script->shownTexts().first()));
        QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM MarkAbsent")).toInt(), 0);
        QCOMPARE(lockRow(), QStringLiteral("No"));
        QCOMPARE(form->strLedgerName->text(), QStringLiteral("Driver One"));
        QVERIFY(form->cmdMessage->isVisible());
        QCOMPARE(form->cmdMessage->text(), QStringLiteral("Saving..."));
    }
};

TEJORA_TEST(tst_AbsencesByClerk)

// ------------------------------------------------------------------------------------------------
// New labour rates after the fact: Masters > Apply New Rates for an administrator, and the hidden
// command of the carried-items window as a custom menu runs it.
//
// From 01-12-2026 on: moulding voucher 2 (01-12) with Ramu's line of 2000 bricks per 100 at 250
// (5000.00) and 100 tiles per 1000 at 300 (30.00) and Shyam's 1000 bricks per 1000 at 200
// (200.00); voucher 1 (30-11) before the date. Ramu's waste of 05-12: 2000 bricks per 100 at 250
// (5000.00), 10 tiles per 1000 at 300 (3.00). Ramu's carried items of 02-12 (carrier Kalu): 1000
// bricks before kat per 1000 at 250 (250.00), 100 tiles per 1000 at 300 (30.00). Carrying days of
// 02-12: Kalu 2000 at Bhatta Road and 2000 at Nahar, Bholu 1000 at Bhatta Road, each 100 per 1000;
// Bholu's carrying rate at Bhatta Road 100 per 1000, Kalu has none. Unloading of 04-12: Nathu
// 3000 at 50 per 1000 (150.00).
class tst_RatesByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    static QVariantList row(const QString& sql) { return company().rows(sql).value(0); }
    static QStringList listed(FlexGrid* g)
    {
        QStringList names;
        for (int r = g->fixedRows(); r < g->rows(); ++r)
            names << g->textMatrix(r, 0) + QLatin1Char('=') + g->textMatrix(r, 1);
        return names;
    }
    // The captions of the labels Label1(0) to Label1(6) (empty where the window has none) and of
    // the four buttons.
    static QStringList captionsOf(frmApplyNewPathaiRates* form)
    {
        QStringList texts;
        for (QLabel* l : form->Label1)
            texts << (l ? l->text() : QString());
        for (QPushButton* b : { form->cmdSelectAll, form->cmdSelectNone, form->cmdApply, form->cmdReturn })
            texts << b->text();
        return texts;
    }
    static void logInAdministrator()
    {
        testsupport::logInAs(QStringLiteral("Boss"), { { "chkAdmin" }, { "chkAddModiDelMasters" } });
    }
    frmApplyNewPathaiRates* open()
    {
        frmApplyNewPathaiRates* form = openByCommand<frmApplyNewPathaiRates>(*main, "mnuApplyNewPathaiRates");
        return form && form->objectName() == QLatin1String("frmApplyNewPathaiRates") ? form : nullptr;
    }
    // The date typed where the window puts the focus, Enter; the kind chosen in the voucher box
    // by its arrow keys (Pathai, Kachi Bharai, Nikasi) and Enter.
    void dateAndKind(const QString& date, int kind)
    {
        QCOMPARE(focusName(), QStringLiteral("datEffectiveDate"));
        typeEnter(date);
        QCOMPARE(focusName(), QStringLiteral("cmbVoucherType"));
        for (int i = 0; i < 2; ++i)
            key(Qt::Key_Up);
        for (int i = 0; i < kind; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
    }
    // The grid's row of the name made current with the arrow keys from the first row, then
    // the space bar.
    void tickByKeys(frmApplyNewPathaiRates* form, const QString& name)
    {
        form->fGrid->setFocus(Qt::TabFocusReason);
        settle();
        key(Qt::Key_Home, Qt::ControlModifier);
        for (int r = form->fGrid->fixedRows(); r < form->fGrid->rows() && form->fGrid->textMatrix(r, 0) != name; ++r)
            key(Qt::Key_Down);
        QCOMPARE(form->fGrid->textMatrix(form->fGrid->row(), 0), name);
        key(Qt::Key_Space);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(openClerksMainWindow(dir, main, [] {
            db::Connection& cn = company();
            for (const char* location : { "Bhatta Road", "Nahar" })
                cn.execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES (?, "
                                          "'Pather')"),
                    { QString::fromLatin1(location) });
            cn.execute(QStringLiteral(
                "INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, numBrikP_Rate, "
                "numBrikP_RatePerItems, numTileP_Rate, numTileP_RatePerItems) VALUES ('Ramu', 'RM', 'Pather', 250, "
                "1000, 300, 1000), ('Shyam', NULL, 'Pather', 200, 1000, 300, 1000)"));
            cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                      "numLabourRate) VALUES ('Kalu', 'Carrier', NULL), ('Bholu', 'Carrier', NULL), "
                                      "('Nathu', 'Labour', 50)"));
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
        db::Connection& cn = company();
        for (const char* table : { "PathaiDetails", "Pathai_Master", "Kharaba", "KachiDhuhai",
                 "KachiDhuhai_CarrierDetail", "KachiDhuhaiRates", "NikasiLabourDetail", "Nikasi" })
            cn.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        cn.execute(QStringLiteral("UPDATE Ac_LedgerMaster SET numBrikP_Rate = 250, numTileP_Rate = 300 WHERE "
                                  "strLedgerName = 'Ramu'"));
        cn.execute(QStringLiteral("UPDATE Ac_LedgerMaster SET numLabourRate = 50 WHERE strLedgerName = 'Nathu'"));
        cn.execute(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName) VALUES (1, "
                                  "'2026-11-30', 'Bhatta Road'), (2, '2026-12-01', 'Bhatta Road')"));
        cn.execute(QStringLiteral(
            "INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalBriksMoulded, numTotalTilesMoulded, "
            "numBrikP_Rate, numBrikP_RatePerItems, numTileP_Rate, numTileP_RatePerItems, numBrikPAmount, "
            "numTilePAmount, numTotalPAmount) VALUES (1, 1, 'Ramu', 500, 0, 250, 100, 300, 1000, 1250, 0, 1250), "
            "(2, 1, 'Ramu', 2000, 100, 250, 100, 300, 1000, 5000, 30, 5030), (2, 2, 'Shyam', 1000, 0, 200, 1000, "
            "300, 1000, 200, 0, 200)"));
        cn.execute(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strLocationName, strPatherName, "
                                  "numTotalBrikWaste, numTotalTileWaste, numBrik_P_Rate, numBrik_P_RatePerItems, "
                                  "numTile_P_Rate, numTile_P_RatePerItems, numBrik_P_Amount, numTile_P_Amount, "
                                  "numTotal_P_Amount) VALUES (1, '2026-12-05', 'Bhatta Road', 'Ramu', 2000, 10, 250, "
                                  "100, 300, 1000, 5000, 3, 5003)"));
        cn.execute(QStringLiteral(
            "INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strLocationName, strCarrierName, strPatherName, "
            "numTotalBriksBeforeKat, numTotalTilesBeforeKat, numTotalBriks, numTotalTiles, numBrik_P_Rate, "
            "numBrik_P_RatePerItems, numTile_P_Rate, numTile_P_RatePerItems, numBrik_P_Amount, numTile_P_Amount, "
            "numTotal_P_Amount) VALUES (1, '2026-12-02', 'Bhatta Road', 'Kalu', 'Ramu', 1000, 100, 980, 100, 250, "
            "1000, 300, 1000, 250, 30, 280)"));
        cn.execute(QStringLiteral("INSERT INTO KachiDhuhai_CarrierDetail (datDate, strCarrierName, strLocationName, "
                                  "numNetQty, numDhuhaiRate, numDhuhaiRatePerItem, numDhuhaiAmt) VALUES "
                                  "('2026-12-02', 'Kalu', 'Bhatta Road', 2000, 100, 1000, 200), "
                                  "('2026-12-02', 'Kalu', 'Nahar', 2000, 100, 1000, 200), "
                                  "('2026-12-02', 'Bholu', 'Bhatta Road', 1000, 100, 1000, 100)"));
        cn.execute(QStringLiteral("INSERT INTO KachiDhuhaiRates VALUES ('Bholu', 'Bhatta Road', 100, 1000)"));
        cn.execute(QStringLiteral("INSERT INTO Nikasi (numNikasiVno, datDate) VALUES (1, '2026-12-04')"));
        cn.execute(QStringLiteral("INSERT INTO NikasiLabourDetail (numNikasiVno, strLedgerName, numNikasiQty, numRate, "
                                  "numPerItems, numAmount) VALUES (1, 'Nathu', 3000, 50, 1000, 150)"));
        logInAdministrator();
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

    // The Pathai kind driven by keys: the pathers with lines on or after the date listed
    // unticked under their heading, Ramu ticked by the space bar (bold), a Brik rate of 500 and
    // no Tile rate, Apply: "New rates applied successfully." and the figures below; the grid
    // emptied and the focus in the voucher box.
    //   Moulding line of voucher 2: 500 / 100 × 2000 = 10000.00; tiles as stored (30.00); total
    //   10030.00. Carried items: 500 / 1000 × 1000 = 500.00; + 30.00 = 530.00. Waste, per 1000:
    //   500 / 1000 × 2000 = 1000.00; tiles as stored (3.00, per 1000); total 1003.00. Ramu's
    //   ledger: brick rate 500, tile rate 300 as before. Voucher 1 and Shyam as they were.
    void pathaiByKeys()
    {
        frmApplyNewPathaiRates* form = open();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Apply New Rates"));
        QCOMPARE(captionsOf(form),
            QStringList({ "New Rates (Per Thousand)", "Effective From", "Brik", "Tile",
                "Double click or press space bar to select or deselect", "Voucher", "Location", "Select &All",
                "Select &None", "&Apply", "&Return" }));
        QStringList kinds;
        for (int i = 0; i < form->cmbVoucherType->count(); ++i)
            kinds << form->cmbVoucherType->itemText(i);
        QCOMPARE(kinds, QStringList({ "Pathai", "Kachi Bharai", "Nikasi" }));
        QVERIFY(!form->cmbVoucherType->isEditable());
        QCOMPARE(form->cmbVoucherType->currentText(), QStringLiteral("Pathai"));
        QCOMPARE(form->strLocation->text(), QString());
        QCOMPARE(form->datEffectiveDate->text(), QString());
        dateAndKind(QStringLiteral("01-12-2026"), 0);
        QCOMPARE(focusName(), QStringLiteral("numBrikRate"));
        QCOMPARE(form->fGrid->textMatrix(0, 0).trimmed(), QStringLiteral("Pather Name"));
        QCOMPARE(form->fGrid->textMatrix(0, 1).trimmed(), QStringLiteral("Yes/No"));
        QCOMPARE(listed(form->fGrid), QStringList({ "Ramu=No", "Shyam=No" }));
        // The names to the left, the ticks centred.
        QCOMPARE(form->fGrid->colAlignment(0), int(FlexGrid::AlignLeftCenter));
        QCOMPARE(form->fGrid->colAlignment(1), int(FlexGrid::AlignCenterCenter));
        // The name column 80 % of the grid less 350 twips, the ticks 20 %.
        const int twips = form->fGrid->width() * 15;
        QVERIFY2(qAbs(form->fGrid->colWidth(0) - (twips * 8 / 10 - 350)) <= 15, qPrintable(QString::number(twips)));
        QVERIFY(qAbs(form->fGrid->colWidth(1) - twips * 2 / 10) <= 15);
        typeEnter(QStringLiteral("500"));
        QCOMPARE(focusName(), QStringLiteral("numTileRate"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        tickByKeys(form, QStringLiteral("Ramu"));
        QCOMPARE(listed(form->fGrid), QStringList({ "Ramu=Yes", "Shyam=No" }));
        QVERIFY(form->fGrid->cellFontBold());
        const int counter = objADO->TRANSACTION_NO;
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("cmdApply"));
        QTest::mouseClick(form->cmdApply, Qt::LeftButton);
        settle();
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("New rates applied successfully.") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Information!"));
        QCOMPARE(script->shown().first().icon, int(vbInformation));
        QCOMPARE(objADO->TRANSACTION_NO, counter + 1);
        QCOMPARE(row(QStringLiteral("SELECT numBrikP_Rate, numBrikPAmount, numTileP_Rate, numTilePAmount, "
                                    "numTotalPAmount FROM PathaiDetails WHERE numID = 2 AND numSrNo = 1")),
            QVariantList({ 500.0, 10000.0, 300.0, 30.0, 10030.0 }));
        QCOMPARE(row(QStringLiteral("SELECT numBrikP_Rate, numBrikPAmount FROM PathaiDetails WHERE numID = 1")),
            QVariantList({ 250.0, 1250.0 }));
        QCOMPARE(row(QStringLiteral("SELECT numBrikP_Rate, numBrikPAmount FROM PathaiDetails WHERE numID = 2 AND "
                                    "numSrNo = 2")),
            QVariantList({ 200.0, 200.0 }));
        QCOMPARE(row(QStringLiteral("SELECT numBrik_P_Rate, numBrik_P_Amount, numTile_P_Amount, numTotal_P_Amount "
                                    "FROM KachiDhuhai")),
            QVariantList({ 500.0, 500.0, 30.0, 530.0 }));
        QCOMPARE(row(QStringLiteral("SELECT numBrik_P_Rate, numBrik_P_RatePerItems, numBrik_P_Amount, numTile_P_Rate, "
                                    "numTile_P_RatePerItems, numTile_P_Amount, numTotal_P_Amount FROM Kharaba")),
            QVariantList({ 500.0, 1000.0, 1000.0, 300.0, 1000.0, 3.0, 1003.0 }));
        QCOMPARE(company().rows(QStringLiteral("SELECT strLedgerName, numBrikP_Rate, numTileP_Rate FROM "
                                               "Ac_LedgerMaster WHERE strSecondaryGroupName = 'Pather' ORDER BY 1")),
            QList<QVariantList>({ { "Ramu", 500.0, 300.0 }, { "Shyam", 200.0, 300.0 } }));
        QCOMPARE(form->fGrid->rows(), form->fGrid->fixedRows());
        QCOMPARE(focusName(), QStringLiteral("cmbVoucherType"));
        QCOMPARE(form->datEffectiveDate->text(), QStringLiteral("01-12-2026"));
        QCOMPARE(form->numBrikRate->text(), QStringLiteral("500.00"));
    }

    // The kinds: which boxes show, what the grid lists and when. A change of kind empties the
    // grid; the rate boxes keep their text, also hidden; leaving the voucher box on "Kachi
    // Bharai" lists nothing until the location is left; without a date nothing is listed.
    void kindsAndTheirLists()
    {
        frmApplyNewPathaiRates* form = open();
        QVERIFY(form);
        QVERIFY(!form->strLocation->isVisible());
        QVERIFY(form->numTileRate->isVisible());
        // The tab order of "Kachi Bharai", where every control shows.
        form->cmbVoucherType->setCurrentIndex(1);
        settle();
        form->datEffectiveDate->setFocus(Qt::OtherFocusReason);
        settle();
        QStringList order;
        for (int i = 0; i < 10; ++i) {
            order << focusName();
            key(Qt::Key_Tab);
        }
        QCOMPARE(order,
            QStringList({ "datEffectiveDate", "cmbVoucherType", "strLocation", "numBrikRate", "fGrid", "cmdApply",
                "cmdReturn", "cmdSelectNone", "cmdSelectAll", "datEffectiveDate" }));
        form->cmbVoucherType->setCurrentIndex(0);
        form->datEffectiveDate->setFocus(Qt::OtherFocusReason);
        settle();
        // No date: leaving the voucher box lists nothing.
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(form->fGrid->rows(), form->fGrid->fixedRows());
        QCOMPARE(focusName(), QStringLiteral("numBrikRate"));
        typeEnter(QStringLiteral("7"));
        typeEnter(QStringLiteral("8"));
        form->datEffectiveDate->setFocus(Qt::OtherFocusReason);
        settle();
        dateAndKind(QStringLiteral("01-12-2026"), 1);
        QVERIFY(form->strLocation->isVisible());
        QVERIFY(!form->numTileRate->isVisible());
        QVERIFY(!form->Label1[3]->isVisible());
        QVERIFY(form->Label1[6]->isVisible());
        QCOMPARE(form->fGrid->rows(), form->fGrid->fixedRows());
        QCOMPARE(focusName(), QStringLiteral("strLocation"));
        type(QStringLiteral("Bh"));
        key(Qt::Key_Tab);
        QCOMPARE(form->strLocation->text(), QStringLiteral("Bhatta Road"));
        QCOMPARE(form->fGrid->textMatrix(0, 0).trimmed(), QStringLiteral("Carrier Name"));
        QCOMPARE(listed(form->fGrid), QStringList({ "Bholu=No", "Kalu=No" }));
        QCOMPARE(form->numTileRate->text(), QStringLiteral("8.00"));
        // Nikasi: the labourers of unloading on or after the date, under "Carrier Name" as well.
        form->cmbVoucherType->setFocus(Qt::OtherFocusReason);
        settle();
        key(Qt::Key_Down);
        QCOMPARE(form->cmbVoucherType->currentText(), QStringLiteral("Nikasi"));
        QCOMPARE(form->fGrid->rows(), form->fGrid->fixedRows());
        QVERIFY(!form->strLocation->isVisible());
        QVERIFY(!form->numTileRate->isVisible());
        key(Qt::Key_Return);
        QCOMPARE(form->fGrid->textMatrix(0, 0).trimmed(), QStringLiteral("Carrier Name"));
        QCOMPARE(listed(form->fGrid), QStringList({ "Nathu=No" }));
        // A date after every entry: one empty row.
        form->datEffectiveDate->setFocus(Qt::OtherFocusReason);
        settle();
        key(Qt::Key_A, Qt::ControlModifier);
        typeEnter(QStringLiteral("01-03-2027"));
        key(Qt::Key_Tab);
        QCOMPARE(listed(form->fGrid), QStringList({ "=" }));
    }

    // The checks of Apply, each with its message, title, icon and the focus after it; nothing
    // written and the counter as it was. A Tile rate left in the box hidden by "Kachi Bharai" or
    // "Nikasi" does not count.
    void checksOfApply_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("brik");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no date") << 0 << ""
                                 << "500"
                                 << "Enter Effective Date."
                                 << "Information!" << int(vbInformation) << "datEffectiveDate";
        QTest::newRow("date after the year") << 0 << "01-04-2027"
                                             << "500"
                                             << "Invalid Date\nDate must be between 01/04/2026 and 31/03/2027"
                                             << "Error!" << 0 << "datEffectiveDate";
        QTest::newRow("no rate") << 0 << "01-12-2026"
                                 << ""
                                 << "At least one rate (Brik or Tile) must be specified."
                                 << "Error!" << int(vbCritical) << "cmdApply";
        QTest::newRow("kachi bharai, the hidden tile rate") << 1 << "01-12-2026"
                                                            << ""
                                                            << "At least one rate (Brik or Tile) must be specified."
                                                            << "Error!" << int(vbCritical) << "cmdApply";
        QTest::newRow("nikasi, the hidden tile rate") << 2 << "01-12-2026"
                                                      << ""
                                                      << "At least one rate (Brik or Tile) must be specified."
                                                      << "Error!" << int(vbCritical) << "cmdApply";
    }
    void checksOfApply()
    {
        QFETCH(int, kind);
        QFETCH(QString, date);
        QFETCH(QString, brik);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(QString, focus);
        const auto stored = [] {
            QList<QVariantList> all;
            for (const char* table : { "PathaiDetails", "Kharaba", "KachiDhuhai", "KachiDhuhai_CarrierDetail",
                     "KachiDhuhaiRates", "NikasiLabourDetail", "Ac_LedgerMaster" })
                all += company().rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
            return all;
        };
        const auto before = stored();
        frmApplyNewPathaiRates* form = open();
        QVERIFY(form);
        // A Tile rate typed while "Pathai" is chosen, and every listed name ticked.
        dateAndKind(QStringLiteral("01-12-2026"), 0);
        key(Qt::Key_Return);
        typeEnter(QStringLiteral("400"));
        QTest::mouseClick(form->cmdSelectAll, Qt::LeftButton);
        form->datEffectiveDate->setFocus(Qt::OtherFocusReason);
        settle();
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        dateAndKind(QStringLiteral("01-12-2026"), kind);
        if (kind == 1) {
            type(QStringLiteral("Bh"));
            key(Qt::Key_Tab);
        }
        QCOMPARE(focusName(), QStringLiteral("numBrikRate"));
        if (kind == 0) {
            typeEnter(brik);
            form->numTileRate->setFocus(Qt::OtherFocusReason);
            settle();
            key(Qt::Key_A, Qt::ControlModifier);
            key(Qt::Key_Delete);
        } else {
            typeEnter(brik);
        }
        QTest::mouseClick(form->cmdSelectAll, Qt::LeftButton);
        form->datEffectiveDate->setFocus(Qt::OtherFocusReason);
        settle();
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        if (!date.isEmpty())
            type(date);
        const int counter = objADO->TRANSACTION_NO;
        script->clearRecords();
        QTest::mouseClick(form->cmdApply, Qt::LeftButton);
        settle();
        QCOMPARE(script->shownTexts(), QStringList { message });
        QCOMPARE(script->shown().first().title, title);
        QCOMPARE(script->shown().first().icon, icon);
        QCOMPARE(focusName(), focus);
        QCOMPARE(objADO->TRANSACTION_NO, counter);
        QCOMPARE(stored(), before);
        QVERIFY(!form->tickedNames().isEmpty());
    }

    // Ticking: a double click and the space bar each turn the current row over and its bold with
    // it; Select All and Select None tick and untick every row without touching the bold; Esc is
    // Select None and the window stays.
    void ticking()
    {
        frmApplyNewPathaiRates* form = open();
        QVERIFY(form);
        dateAndKind(QStringLiteral("01-12-2026"), 0);
        FlexGrid* g = form->fGrid;
        QCOMPARE(listed(g), QStringList({ "Ramu=No", "Shyam=No" }));
        testsupport::clickCell(g, 2, 0);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(2, 0).center());
        settle();
        QCOMPARE(listed(g), QStringList({ "Ramu=No", "Shyam=Yes" }));
        QCOMPARE(g->row(), 2);
        QCOMPARE(g->col(), 1);
        QVERIFY(g->cellFontBold());
        key(Qt::Key_Space);
        QCOMPARE(listed(g), QStringList({ "Ramu=No", "Shyam=No" }));
        QVERIFY(!g->cellFontBold());
        key(Qt::Key_Space);
        QTest::mouseClick(form->cmdSelectNone, Qt::LeftButton);
        settle();
        QCOMPARE(listed(g), QStringList({ "Ramu=No", "Shyam=No" }));
        QVERIFY(g->cellFontBold());
        QTest::mouseClick(form->cmdSelectAll, Qt::LeftButton);
        settle();
        QCOMPARE(listed(g), QStringList({ "Ramu=Yes", "Shyam=Yes" }));
        g->setFocus(Qt::OtherFocusReason);
        settle();
        key(Qt::Key_Escape);
        QCOMPARE(listed(g), QStringList({ "Ramu=No", "Shyam=No" }));
        QVERIFY(form->isVisible());
        QCOMPARE(script->shownTexts(), QStringList());
        // From a box too.
        QTest::mouseClick(form->cmdSelectAll, Qt::LeftButton);
        form->numBrikRate->setFocus(Qt::OtherFocusReason);
        settle();
        key(Qt::Key_Escape);
        QCOMPARE(listed(g), QStringList({ "Ramu=No", "Shyam=No" }));
        QVERIFY(form->isVisible());
    }

    // Kachi Bharai at Bhatta Road for Kalu: his carrying there priced per 1000 on the net
    // quantity, 120 / 1000 × 2000 = 240.00; at Nahar and Bholu's as they were; no carrying rate
    // added for Kalu, Bholu's kept. Nikasi for Nathu: 60 / 1000 × 3000 = 180.00, per 1000, his
    // labour rate 60.
    void kachiBharaiAndNikasi()
    {
        frmApplyNewPathaiRates* form = open();
        QVERIFY(form);
        dateAndKind(QStringLiteral("01-12-2026"), 1);
        type(QStringLiteral("Bh"));
        key(Qt::Key_Tab);
        tickByKeys(form, QStringLiteral("Kalu"));
        form->numBrikRate->setFocus(Qt::OtherFocusReason);
        settle();
        type(QStringLiteral("120"));
        QTest::mouseClick(form->cmdApply, Qt::LeftButton);
        settle();
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("New rates applied successfully.") });
        QCOMPARE(company().rows(QStringLiteral("SELECT strCarrierName, strLocationName, numDhuhaiRate, "
                                               "numDhuhaiRatePerItem, numDhuhaiAmt FROM KachiDhuhai_CarrierDetail "
                                               "ORDER BY rowid")),
            QList<QVariantList>({ { "Kalu", "Bhatta Road", 120.0, 1000.0, 240.0 },
                { "Kalu", "Nahar", 100.0, 1000.0, 200.0 }, { "Bholu", "Bhatta Road", 100.0, 1000.0, 100.0 } }));
        QCOMPARE(company().rows(QStringLiteral("SELECT * FROM KachiDhuhaiRates")),
            QList<QVariantList>({ { "Bholu", "Bhatta Road", 100.0, 1000.0 } }));
        QCOMPARE(form->strLocation->text(), QStringLiteral("Bhatta Road"));
        QCOMPARE(focusName(), QStringLiteral("cmbVoucherType"));
        script->clearRecords();
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        tickByKeys(form, QStringLiteral("Nathu"));
        form->numBrikRate->setFocus(Qt::OtherFocusReason);
        settle();
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("60"));
        QTest::mouseClick(form->cmdApply, Qt::LeftButton);
        settle();
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("New rates applied successfully.") });
        QCOMPARE(row(QStringLiteral("SELECT numRate, numPerItems, numAmount FROM NikasiLabourDetail")),
            QVariantList({ 60.0, 1000.0, 180.0 }));
        QCOMPARE(row(QStringLiteral("SELECT numLabourRate FROM Ac_LedgerMaster WHERE strLedgerName = 'Nathu'")),
            QVariantList({ 60.0 }));
    }

    // Applied with nothing ticked: nothing written, the counter still up by one, the message.
    void nothingTicked()
    {
        const QList<QVariantList> before = company().rows(QStringLiteral("SELECT * FROM PathaiDetails"));
        frmApplyNewPathaiRates* form = open();
        QVERIFY(form);
        dateAndKind(QStringLiteral("01-12-2026"), 0);
        type(QStringLiteral("500"));
        const int counter = objADO->TRANSACTION_NO;
        QTest::mouseClick(form->cmdApply, Qt::LeftButton);
        settle();
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("New rates applied successfully.") });
        QCOMPARE(objADO->TRANSACTION_NO, counter + 1);
        QCOMPARE(company().rows(QStringLiteral("SELECT * FROM PathaiDetails")), before);
    }

    // Return closes at once when pressed (its access key or a click gives it the focus).
    void returnCloses()
    {
        frmApplyNewPathaiRates* form = open();
        QVERIFY(form);
        QPointer<frmApplyNewPathaiRates> alive(form);
        key(Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(!alive || !alive->isVisible());
        QCOMPARE(script->shownTexts(), QStringList());
        form = open();
        QVERIFY(form);
        alive = form;
        QTest::mouseClick(form->cmdReturn, Qt::LeftButton);
        QTRY_VERIFY(!alive || !alive->isVisible());
        QCOMPARE(script->shownTexts(), QStringList());
    }

    // The carried-items window, run as a custom menu runs its hidden command: the pathers of the
    // carrying vouchers on or after the date, listed when the date is left (an empty date leaves
    // the list as it was); a Tile rate alone; the ticks and the focus stay after Apply, so a
    // second apply prices the same names again.
    //   Tile 400: 400 / 1000 × 100 = 40.00; bricks as stored (250.00); total 290.00; Ramu's ledger
    //   tile rate 400. Then Brik 500: 500 / 1000 × 1000 = 500.00; total 540.00.
    void carriedItemsWindow()
    {
        QCOMPARE(
            CommandRegistry::instance().run(QStringLiteral("mnuApplyNewDuhaiRates")), CommandRegistry::Result::Ran);
        settle();
        auto* form = qobject_cast<frmApplyNewDuhaiRates*>(CommandRegistry::instance().lastOpened());
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Apply New Dhuhai Rates"));
        QCOMPARE(captionsOf(form),
            QStringList({ "New Rates (Per Thousand)", "Effective From", "Brik", "Tile",
                "Double click or press space bar to select or deselect", "", "", "Select &All", "Select &None",
                "&Apply", "&Return" }));
        QCOMPARE(form->datEffectiveDate->text(), QString());
        QCOMPARE(form->numBrikRate->text(), QString());
        QCOMPARE(form->numTileRate->text(), QString());
        QCOMPARE(focusName(), QStringLiteral("datEffectiveDate"));
        // The tab order, with nothing typed: the date left empty lists nothing.
        QStringList order;
        for (int i = 0; i < 8; ++i) {
            order << focusName();
            key(Qt::Key_Tab);
        }
        QCOMPARE(order,
            QStringList({ "datEffectiveDate", "numBrikRate", "numTileRate", "fGrid", "cmdApply", "cmdReturn",
                "cmdSelectNone", "cmdSelectAll" }));
        QCOMPARE(form->fGrid->rows(), form->fGrid->fixedRows());
        form->datEffectiveDate->setFocus(Qt::OtherFocusReason);
        settle();
        typeEnter(QStringLiteral("01-12-2026"));
        QCOMPARE(focusName(), QStringLiteral("numBrikRate"));
        QCOMPARE(form->fGrid->textMatrix(0, 0).trimmed(), QStringLiteral("Pather Name"));
        QCOMPARE(listed(form->fGrid), QStringList({ "Ramu=No" }));
        tickByKeys(form, QStringLiteral("Ramu"));
        // The date emptied and left: the list as it was.
        form->datEffectiveDate->setFocus(Qt::OtherFocusReason);
        settle();
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        key(Qt::Key_Tab);
        QCOMPARE(listed(form->fGrid), QStringList({ "Ramu=Yes" }));
        form->datEffectiveDate->setFocus(Qt::OtherFocusReason);
        settle();
        type(QStringLiteral("01-12-2026"));
        form->numTileRate->setFocus(Qt::OtherFocusReason);
        settle();
        QCOMPARE(listed(form->fGrid), QStringList({ "Ramu=No" }));
        tickByKeys(form, QStringLiteral("Ramu"));
        form->numTileRate->setFocus(Qt::OtherFocusReason);
        settle();
        type(QStringLiteral("400"));
        QTest::mouseClick(form->cmdApply, Qt::LeftButton);
        settle();
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("New rates applied successfully.") });
        QCOMPARE(row(QStringLiteral("SELECT numBrik_P_Rate, numBrik_P_Amount, numTile_P_Rate, numTile_P_Amount, "
                                    "numTotal_P_Amount FROM KachiDhuhai")),
            QVariantList({ 250.0, 250.0, 400.0, 40.0, 290.0 }));
        QCOMPARE(row(QStringLiteral("SELECT numBrikP_Rate, numTileP_Rate FROM Ac_LedgerMaster WHERE strLedgerName = "
                                    "'Ramu'")),
            QVariantList({ 250.0, 400.0 }));
        QCOMPARE(row(QStringLiteral("SELECT numTileP_Rate FROM PathaiDetails WHERE numID = 2 AND numSrNo = 1")),
            QVariantList({ 300.0 }));
        QCOMPARE(listed(form->fGrid), QStringList({ "Ramu=Yes" }));
        QCOMPARE(focusName(), QStringLiteral("cmdApply"));
        script->clearRecords();
        form->numBrikRate->setFocus(Qt::OtherFocusReason);
        settle();
        type(QStringLiteral("500"));
        QTest::mouseClick(form->cmdApply, Qt::LeftButton);
        settle();
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("New rates applied successfully.") });
        QCOMPARE(row(QStringLiteral("SELECT numBrik_P_Amount, numTile_P_Amount, numTotal_P_Amount FROM KachiDhuhai")),
            QVariantList({ 500.0, 40.0, 540.0 }));
        // Esc unticks every row and the window stays; Return by its access key closes it at once.
        script->clearRecords();
        key(Qt::Key_Escape);
        QCOMPARE(listed(form->fGrid), QStringList({ "Ramu=No" }));
        QVERIFY(form->isVisible());
        QPointer<frmApplyNewDuhaiRates> alive(form);
        key(Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(!alive || !alive->isVisible());
        QCOMPARE(script->shownTexts(), QStringList());
    }

    // Only an administrator reaches the rates: Apply New Rates is disabled for a clerk with the
    // masters' right, and the hidden carried-items command refuses him in words.
    void administratorsOnly()
    {
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkAddModiDelMasters" } });
        main->MDIForm_Activate();
        settle();
        QAction* item = main->menuItem(QStringLiteral("mnuApplyNewPathaiRates"));
        QVERIFY(item);
        QVERIFY(!item->isEnabled());
        QCOMPARE(
            CommandRegistry::instance().run(QStringLiteral("mnuApplyNewDuhaiRates")), CommandRegistry::Result::Refused);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Clerk is not authorized to use this option.") });
    }
};

TEJORA_TEST(tst_RatesByClerk)

#include "tst_MouldingEntryByClerk.moc"

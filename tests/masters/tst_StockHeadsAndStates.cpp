// What the stock heads master adds (lots per location saved with the head, totals, the reserve
// flag, the consumption rule) and the list of states rewritten whole in one transaction.

#include "tests/masters/MastersFixture.h"
#include "tests/support/TestMain.h"

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsGridInputs.h"
#include "masters/frmAddStockHeads.h"
#include "masters/frmListOfStates.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestUser.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Runs the stock heads form and the states form against real tables and checks both what the
// widgets show and what is stored afterwards. init builds a new fixture in fx for each test and
// cleanup drops it, so the tests share the member but no rows. Each test creates a ui::TestScript
// before its form acts, queues the answers to message boxes ahead of the click that raises them,
// and then reads back which boxes were shown. setCells fills a form's grid without its editors,
// and lots reads the stored lots back as short texts to compare.
class tst_StockHeadsAndStates : public QObject {
    Q_OBJECT

    std::unique_ptr<MastersFixture> fx;

    // Sizes the grid to exactly the given rows below its fixed ones, so a former open last row is
    // gone or overwritten. A list shorter than the grid's columns leaves the remaining cells as
    // they are.
    static void setCells(FlexGrid* g, const QList<QStringList>& rows)
    {
        g->setRows(g->fixedRows() + int(rows.size()));
        for (int i = 0; i < rows.size(); ++i)
            for (int c = 0; c < rows[i].size(); ++c)
                g->setTextMatrix(g->fixedRows() + i, c, rows[i][c]);
    }
    // Gives one text per lot as location=quantity/value/state, in the order the lots were
    // inserted. Numbers lose trailing zeros, so a value entered as 1234.50 reads 1234.5, and an
    // empty state leaves nothing after the last slash.
    QStringList lots(const QString& head)
    {
        QStringList out;
        for (const QVariantList& r : fx->connection().rows(
                 QStringLiteral("SELECT strLocationName, numOpeningStock, numStockValue, strFinished FROM "
                                "ItemMaster_OpnStock WHERE strItemNameOther = ? ORDER BY rowid"),
                 { head }))
            out << QStringLiteral("%1=%2/%3/%4")
                       .arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString());
        return out;
    }

private slots:
    void initTestCase() { RegisterAreaWindows(); }
    void init()
    {
        fx = std::make_unique<MastersFixture>();
        fx->execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES "
                                   "('Shed A', 'Jalai Stock'), ('Shed B', 'Jalai Stock'), ('Yard', 'Miscellaneous')"));
    }
    // Runs after the test function has returned, so the forms, being locals there, are destroyed
    // before the fixture and its connection.
    void cleanup() { fx.reset(); }

    void reservedHeads()
    {
        ui::TestScript script;
        frmAddStockHeads f;
        f.show();
        f.Form_Activate();
        // Nothing in this class inserts Coal; the test relies on the fixture providing it with its
        // reserve flag set.
        f.FindKeyFieldOfMaster(QStringLiteral("Coal"));
        QVERIFY(f.chkReserve->isChecked());
        QVERIFY(f.lblCaption(4)->isVisibleTo(&f));
        QCOMPARE(f.lblCaption(4)->text(), QStringLiteral("Reserved Stock Head"));
        QVERIFY(!f.strItemNameOther->isEnabled() && !f.strUoM->isEnabled());
        QVERIFY(!f.cmdDelete->isEnabled());
        // A second activation while the record is on show must not switch Delete on again.
        f.Form_Activate();
        QVERIFY(!f.cmdDelete->isEnabled());
        // click() does nothing on a disabled button, so calling the handler is the way to reach
        // its own refusal. The row count proves that nothing was deleted.
        f.cmdDelete_Click(); // refused even when called directly
        QCOMPARE(fx->count(QStringLiteral("ItemMaster"), QStringLiteral("strItemNameOther = 'Coal'")), 1);
        // Without the delete right, never enabled.
        fx->execute(QStringLiteral("INSERT INTO ItemMaster (strItemNameOther, strUOM) VALUES ('Sand', 'Ton')"));
        // The third argument withholds the delete right. Sand is not reserved, so a disabled
        // Delete on the new form can come from the missing right alone.
        MastersFixture::logIn(true, true, false);
        frmAddStockHeads g;
        g.show();
        g.Form_Activate();
        g.FindKeyFieldOfMaster(QStringLiteral("Sand"));
        QVERIFY(!g.chkReserve->isChecked());
        QVERIFY(!g.cmdDelete->isEnabled());
    }

    // Takes one head through save, rename and delete in the same form. Each stage builds on the
    // rows and the message count left by the one before, so the order of the blocks matters.
    void headWithLots()
    {
        ui::TestScript script;
        frmAddStockHeads f;
        f.show();
        f.Form_Activate();
        QCOMPARE(f.strConsumptionMethod->currentText(), QStringLiteral("Auto Consumption"));
        QVERIFY(f.FrameConsumption->isVisibleTo(&f));
        f.strItemNameOther->setText(QStringLiteral("Wood"));
        f.strUoM->setText(QStringLiteral("Ton"));
        // Index 2 is the base stored below as the word Jalai, and choosing it sets both captions.
        f.strConsumptionBase->setCurrentIndex(2);
        QCOMPARE(f.lblProduce->text(), QStringLiteral("On Jalai of *"));
        QCOMPARE(f.lblItem->text(), QStringLiteral("Lines"));
        // One complete lot, one without a location and one without a value, so that a single save
        // meets all three cases.
        setCells(f.fGrid_DSFOE, { { "Shed A", "10", "1234.50" }, { "", "5", "9" }, { "Shed B", "2.25", "" } });
        // A location typed in: the lot starts in stock.
        int row = f.fGrid_DSFOE->fixedRows();
        int col = 0;
        QString text = QStringLiteral("Shed A");
        bool cancel = false;
        // Called for the first row alone. Shed B's state was never filled in, which is why it is
        // stored with an empty state further down.
        f.GI_AddText(row, col, text, cancel);
        QCOMPARE(f.fGrid_DSFOE->textMatrix(row, 3), QStringLiteral("Stock"));
        // Recomputes the totals from all three rows: 10 + 5 + 2.25 = 17.25 and 1234.50 + 9 + 0 =
        // 1243.5. The row without a location still counts here, although it is not saved later.
        f.GI_Change();
        QCOMPARE(f.numOpeningStock->text().toDouble(), 17.25);
        QCOMPARE(f.numStockValue->text().toDouble(), 1243.5);
        // The lot without a location is left out once the user agreed.
        script.answer(vbYes);
        f.cmdSave->click();
        QCOMPARE(
            script.shownTexts(), QStringList({ "Row 2 is incomplete (Location is empty) and will not be saved. Save the other rows?" }));
        QCOMPARE(lots(QStringLiteral("Wood")), QStringList({ "Shed A=10/1234.5/Stock", "Shed B=2.25/0/" }));
        QCOMPARE(fx->scalar(QStringLiteral("SELECT strConsumptionBase FROM ItemMaster WHERE strItemNameOther = 'Wood'"))
                     .toString(),
            QStringLiteral("Jalai"));

        // The firing entry used up a lot; a modify keeps its state and the paise of the value.
        fx->execute(
            QStringLiteral("UPDATE ItemMaster_OpnStock SET strFinished = 'Finished' WHERE strLocationName = 'Shed B'"));
        // The record has to be shown again after the direct update, so that the form holds the
        // state Finished before it saves.
        f.FindKeyFieldOfMaster(QStringLiteral("Wood"));
        QCOMPARE(f.fGrid_DSFOE->textMatrix(f.fGrid_DSFOE->fixedRows(), 2), QStringLiteral("1234.50"));
        // The first click opens the record for changes; the second one, below, saves it.
        f.cmdModify->click();
        f.strItemNameOther->setText(QStringLiteral("Firewood"));
        // The other method hides the consumption frame, yet the base chosen earlier must stay
        // stored, as the last query of this block checks.
        f.strConsumptionMethod->setCurrentIndex(1);
        QVERIFY(!f.FrameConsumption->isVisibleTo(&f));
        f.cmdModify->click();
        // The count covers the whole test: the one box is the question about row 2, so the modify
        // showed none.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(lots(QStringLiteral("Wood")), QStringList());
        QCOMPARE(lots(QStringLiteral("Firewood")), QStringList({ "Shed A=10/1234.5/Stock", "Shed B=2.25/0/Finished" }));
        // Joining with || gives NULL as soon as one part is NULL, so this comparison also proves
        // that the hidden fields were stored as zeros.
        QCOMPARE(fx->scalar(QStringLiteral("SELECT numNumberOfItems || '/' || numQtyConsumed || '/' || "
                                           "strConsumptionBase FROM ItemMaster WHERE strItemNameOther = 'Firewood'"))
                     .toString(),
            QStringLiteral("0.0/0.0/Jalai"));

        // Deleting the head deletes its lots with it.
        script.answer(vbYes);
        f.FindKeyFieldOfMaster(QStringLiteral("Firewood"));
        f.cmdDelete->click();
        QCOMPARE(fx->count(QStringLiteral("ItemMaster"), QStringLiteral("strItemNameOther = 'Firewood'")), 0);
        QCOMPARE(fx->count(QStringLiteral("ItemMaster_OpnStock")), 0);
    }

    void statesNeedOne()
    {
        ui::TestScript script;
        frmListOfStates f;
        f.show();
        // An empty table still gives one open row to type into.
        QCOMPARE(f.fGrid->rows(), f.fGrid->fixedRows() + 1);
        f.cmdOK->click();
        QCOMPARE(script.shownTexts(), QStringList({ "No states specified." }));
        QCOMPARE(script.shown().at(0).title, QStringLiteral("Error!"));
        QVERIFY(f.isVisible());
    }

    void statesRewrittenWhole()
    {
        fx->execute(QStringLiteral("INSERT INTO Ac_States VALUES ('Punjab'), ('Haryana')"));
        ui::TestScript script;
        frmListOfStates f;
        f.show();
        QCOMPARE(f.fGrid->textMatrix(f.fGrid->fixedRows(), 0), QStringLiteral("Punjab"));
        // Two stored states and the open row make three.
        QCOMPARE(f.fGrid->rows(), f.fGrid->fixedRows() + 3);
        // Blank rows are skipped without a message, a state entered twice is stored twice, and
        // Punjab disappears because the grid no longer holds it.
        setCells(f.fGrid, { { "Rajasthan" }, { "" }, { "Haryana" }, { "" }, { "Haryana" }, { "" } });
        f.cmdOK->click();
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QStringList stored;
        for (const QVariantList& r :
            fx->connection().rows(QStringLiteral("SELECT strState FROM Ac_States ORDER BY rowid")))
            stored << r[0].toString();
        QCOMPARE(stored, QStringList({ "Rajasthan", "Haryana", "Haryana" }));
        QVERIFY(!f.isVisible());
    }

    // Through the main window's menu: a state typed into the last row's open cell and OK clicked
    // without Enter is stored with the others, and the window closes.
    void statesTypedInTheOpenCellAreStoredOnOk()
    {
        fx->execute(QStringLiteral("INSERT INTO Ac_States VALUES ('Punjab')"));
        testsupport::logInWithEveryRight();
        mdiMain main;
        QVERIFY(testsupport::showMainWindow(main));
        ui::TestScript script;
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuAddStates")), CommandRegistry::Result::Ran);
        testsupport::settle();
        // A guarded pointer, because closing may delete the window; the check after OK accepts a
        // deleted window as well as a hidden one.
        QPointer<frmListOfStates> f = qobject_cast<frmListOfStates*>(CommandRegistry::instance().lastOpened());
        QVERIFY(f);
        // Punjab stands in row 1, so row 2 is the open one.
        testsupport::startGrid(f->fGrid, 2, 0);
        QVERIFY(f->nedoStates->isVisible());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("goa"));
        // A real mouse press rather than click(), so that the editor and the focus go through what
        // a user's click causes while the cell is still open.
        QTest::mouseClick(f->cmdOK, Qt::LeftButton);
        testsupport::settle();
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QStringList stored;
        for (const QVariantList& r :
            fx->connection().rows(QStringLiteral("SELECT strState FROM Ac_States ORDER BY rowid")))
            stored << r[0].toString();
        // The text typed as "goa" is stored as "Goa".
        QCOMPARE(stored, QStringList({ "Punjab", "Goa" }));
        QVERIFY(!f || !f->isVisible());
        testsupport::unloadForms();
    }

    void statesReturnAsks()
    {
        ui::TestScript script;
        frmListOfStates f;
        f.show();
        f.cmdReturn->click();
        // No answer is queued, and the form must stay open; No is also the button offered by
        // default.
        QCOMPARE(script.shownTexts(), QStringList({ "Do you want to close this form?" }));
        QCOMPARE(script.shown().at(0).defaultButton, vbNo);
        QVERIFY(f.isVisible());
    }

    // Esc is the Return button: over the editor it only hides the editor, the next Esc asks,
    // and Yes closes without writing.
    void statesEscapeHidesThenAsks()
    {
        fx->execute(QStringLiteral("INSERT INTO Ac_States VALUES ('Punjab')"));
        ui::TestScript script;
        frmListOfStates f;
        f.show();
        f.activateWindow();
        // Key events sent to the focus widget need an active window, so the test waits for it
        // before setting the focus.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(f.fGrid->leftCol(), 0);
        QVERIFY(f.fGrid->cellRect(1, 0).left() == 0);
        f.fGrid->setRow(1);
        f.fGrid->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(f.fGrid, Qt::Key_Return);
        // The line edit inside the cell editor is found by its object name.
        auto* box = f.nedoStates->findChild<QLineEdit*>(QStringLiteral("txtTextBox"));
        QVERIFY(f.nedoStates->isVisible());
        QVERIFY(f.fGrid->viewport()->rect().contains(
            f.fGrid->viewport()->mapFrom(f.fGrid, f.nedoStates->geometry().center())));
        QTest::keyClicks(box, QStringLiteral("x"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!f.nedoStates->isVisible());
        QVERIFY(script.shown().isEmpty());
        QVERIFY(f.isVisible());
        script.answer(vbYes);
        // Sent to whatever holds the focus once the editor is hidden, so this also checks that Esc
        // still reaches the form from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(script.shownTexts(), QStringList({ "Do you want to close this form?" }));
        QVERIFY(!f.isVisible());
        QCOMPARE(fx->count(QStringLiteral("Ac_States")), 1);
    }
};

// The Q_OBJECT class is declared in a source file, so its moc output has to be included after the
// class.
TEJORA_TEST(tst_StockHeadsAndStates)
#include "tst_StockHeadsAndStates.moc"

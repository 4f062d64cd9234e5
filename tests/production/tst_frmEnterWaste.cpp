// The waste voucher: amounts from the pather's rates, its checks, saving and the pather list's refill.
#include "tests/production/ProductionFixture.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/frmEnterWaste.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::boxOf;
using testsupport::showActive;
using testsupport::typeInto;

// Drives a real frmEnterWaste with typed keys, clicks and direct calls, then compares its boxes,
// the messages shown and the rows in Kharaba with what is expected. Each case starts from a new
// database with two pathers, Ramu and Shyam, whose differing rates carry the arithmetic. The
// functions ending in _data hand Qt Test the rows with which the function of the same name is
// repeated, init() and cleanup() running around each row.
class tst_frmEnterWaste : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    std::unique_ptr<ui::TestScript> script;
    frmEnterWaste* form = nullptr;

    // Kept out of init(), because tilesOnlyNeedNoBrickRate and storedVoucherKeepsItsRates write to
    // the database before the form exists. The form belongs to the test and cleanup() deletes it,
    // so a case calls this once.
    void open()
    {
        form = new frmEnterWaste();
        QVERIFY(showActive(form, 700, 720));
        form->Form_Activate();
    }
    // The typed text may be the name or the short code: RM ends as Ramu in the box. Shyam is
    // stored without a code and is chosen by name.
    void choosePather(const QString& typed) { testsupport::choose(form->strPatherName, typed); }

private slots:
    void init()
    {
        f = std::make_unique<ProductionFixture>();
        ProductionFixture::logIn();
        script = std::make_unique<ui::TestScript>();
        f->addLocation(QStringLiteral("Bhatta Road"));
        // Ramu earns 400 per 1000 bricks and 300 per 1000 tiles; the amounts expected below are
        // quantity * rate / items.
        f->addPather(QStringLiteral("Ramu"), QStringLiteral("RM"), QStringLiteral("Agent A"), 400, 1000, 300, 1000);
        // 1 per 3 gives amounts that do not end, so the rounding to two places shows. The tile
        // rate and its item count are both 0, which has to give an empty amount.
        f->addPather(QStringLiteral("Shyam"), QString(), QString(), 1, 3, 0, 0);
    }
    void cleanup()
    {
        // The form goes first, while the script and the database it was opened with still exist.
        // The pointer is nulled so that a later case ending before open() does not delete the same
        // form twice.
        delete form;
        form = nullptr;
        script.reset();
        f.reset();
    }

    void amountsFollowTheQuantities_data()
    {
        QTest::addColumn<QString>("pather");
        QTest::addColumn<QString>("briks");
        QTest::addColumn<QString>("tiles");
        QTest::addColumn<QString>("brikAmount");
        QTest::addColumn<QString>("tileAmount");
        QTest::addColumn<QString>("total");
        QTest::newRow("250 at 400 per 1000") << "RM"
                                             << "250"
                                             << "0"
                                             << "100.00"
                                             << ".00"
                                             << "100.00";
        // 7 * 1 / 3 = 2.333..., shown as 2.33. Without a tile rate the tile amount stays empty,
        // unlike the .00 of Ramu, who has one.
        QTest::newRow("7 at 1 per 3") << "Shyam"
                                      << "7"
                                      << "0"
                                      << "2.33"
                                      << ""
                                      << "2.33";
        QTest::newRow("both") << "RM"
                              << "1000"
                              << "500"
                              << "400.00"
                              << "150.00"
                              << "550.00";
    }
    void amountsFollowTheQuantities()
    {
        QFETCH(QString, pather);
        QFETCH(QString, briks);
        QFETCH(QString, tiles);
        QFETCH(QString, brikAmount);
        QFETCH(QString, tileAmount);
        QFETCH(QString, total);
        open();
        choosePather(pather);
        // The Tab leaves the box as a user would, and the form works out the amounts by itself;
        // ComputePatherAmounts() is not called here, as it is in checksInOrder.
        typeInto(form->numTotalBrikWaste, briks, Qt::Key_Tab);
        typeInto(form->numTotalTileWaste, tiles, Qt::Key_Tab);
        QCOMPARE(form->numBrik_P_Amount->text(), brikAmount);
        QCOMPARE(form->numTile_P_Amount->text(), tileAmount);
        QCOMPARE(form->numTotal_P_Amount->text(), total);
        QVERIFY(!form->numBrik_P_Rate->isEnabled());
    }

    void doubleClickOnTheRateCaptionEnablesTheRate_data()
    {
        QTest::addColumn<int>("label");
        QTest::addColumn<bool>("brik");
        QTest::addColumn<bool>("tile");
        QTest::newRow("brick rate") << 7 << true << false;
        QTest::newRow("tile rate") << 10 << false << true;
        QTest::newRow("per items") << 8 << false << false;
    }
    // The label number becomes part of an object name, 7 giving lblCaptions(7), so renumbering the
    // captions on the form means changing the data rows too. The brick items box must stay locked
    // in all three rows, even for the double click on the per items caption.
    void doubleClickOnTheRateCaptionEnablesTheRate()
    {
        QFETCH(int, label);
        QFETCH(bool, brik);
        QFETCH(bool, tile);
        open();
        QTest::mouseDClick(form->findChild<QLabel*>(QStringLiteral("lblCaptions(%1)").arg(label)), Qt::LeftButton);
        QCOMPARE(form->numBrik_P_Rate->isEnabled(), brik);
        QCOMPARE(form->numTile_P_Rate->isEnabled(), tile);
        QVERIFY(!form->numBrik_P_RatePerItems->isEnabled());
    }

    void checksInOrder_data()
    {
        QTest::addColumn<QString>("pather");
        QTest::addColumn<QString>("briks");
        QTest::addColumn<QString>("tiles");
        QTest::addColumn<QString>("brikRate");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing entered") << "RM"
                                         << "0"
                                         << "0"
                                         << ""
                                         << "Enter Total Pathai Amount";
        // Five bricks and no pather chosen to give a rate: the message asks for the pather, not
        // the amount, so that check has to come first.
        QTest::newRow("no pather") << ""
                                   << "5"
                                   << "0"
                                   << ""
                                   << "Enter Pather Name";
        // The 10 tiles come to 10 * 300 / 1000 = 3.00, so the total is not zero and the missing
        // brick rate is what stops the save.
        QTest::newRow("bricks without rate") << "RM"
                                             << "5"
                                             << "10"
                                             << "0"
                                             << "Enter Brik Pathai Rate";
        // Beyond what the field stores exactly: refused, not rounded.
        QTest::newRow("bricks beyond the field") << "RM"
                                                 << "12345678901234567"
                                                 << "0"
                                                 << ""
                                                 << "Total Brik Waste is too large to be stored.";
    }
    // Texts are set straight into the boxes, so ComputePatherAmounts() is called before the save.
    // The location is filled in for each row, to keep its absence out of the outcome. An empty
    // pather or brick rate in the data means that the step is skipped.
    void checksInOrder()
    {
        QFETCH(QString, pather);
        QFETCH(QString, briks);
        QFETCH(QString, tiles);
        QFETCH(QString, brikRate);
        QFETCH(QString, message);
        open();
        form->strLocationName->setText(QStringLiteral("Bhatta Road"));
        if (!pather.isEmpty())
            choosePather(pather);
        // Comes after choosePather(), whose choice fills in Ramu's 400; the other way round the 0
        // would be overwritten.
        if (!brikRate.isEmpty())
            form->numBrik_P_Rate->setText(brikRate);
        form->numTotalBrikWaste->setText(briks);
        form->numTotalTileWaste->setText(tiles);
        form->ComputePatherAmounts();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        // Exactly one box: the first check that fails ends the save, and the count below proves
        // that no row was written.
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().first().text, message);
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Kharaba")).toInt(), 0);
    }

    // A brick rate of 0 must not block a save without bricks. 100 tiles at 300 per 1000 make
    // 30.00, stored as voucher 1 of an empty table; the form then proposes 2 and empties the
    // pather box.
    void tilesOnlyNeedNoBrickRate()
    {
        f->execute(QStringLiteral("UPDATE Ac_LedgerMaster SET numBrikP_Rate = 0 WHERE strLedgerName = 'Ramu'"));
        open();
        form->strLocationName->setText(QStringLiteral("Bhatta Road"));
        choosePather(QStringLiteral("RM"));
        typeInto(form->numTotalTileWaste, QStringLiteral("100"), Qt::Key_Tab);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        const auto row = f->rows(QStringLiteral("SELECT numKharabaVno, strPatherName, numTile_P_Amount, "
                                                "numTotal_P_Amount, datDate FROM Kharaba"));
        QCOMPARE(row.size(), 1);
        QCOMPARE(row[0][0].toInt(), 1);
        QCOMPARE(row[0][1].toString(), QStringLiteral("Ramu"));
        QCOMPARE(row[0][3].toDouble(), 30.0);
        QCOMPARE(row[0][4].toString(), QStringLiteral("2026-12-16"));
        QCOMPARE(form->numKharabaVno->text(), QStringLiteral("2"));
        QCOMPARE(form->strPatherName->text(), QString());
    }

    // The pather box emptied after a save or by Clear is no pather chosen: the rates go with the
    // other fields, not the rates of the list's first pather.
    void saveAndClearEmptyTheRates_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("after a save") << true;
        QTest::newRow("after Clear") << false;
    }
    // With Shyam chosen, a wrong refill can be told apart: his own brick rate left behind would
    // read 1.00, Ramu's 400.00.
    void saveAndClearEmptyTheRates()
    {
        QFETCH(bool, save);
        open();
        form->strLocationName->setText(QStringLiteral("Bhatta Road"));
        choosePather(QStringLiteral("Shyam"));
        typeInto(form->numTotalBrikWaste, QStringLiteral("30"), Qt::Key_Tab);
        QCOMPARE(form->numBrik_P_Rate->text(), QStringLiteral("1.00"));
        auto* button = form->findChild<QPushButton*>(save ? QStringLiteral("cmdSave") : QStringLiteral("cmdClear"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Kharaba")).toInt(), save ? 1 : 0);
        QCOMPARE(form->strPatherName->text(), QString());
        for (Nedo* rate :
            { form->numBrik_P_Rate, form->numBrik_P_RatePerItems, form->numTile_P_Rate, form->numTile_P_RatePerItems })
            QCOMPARE(rate->text(), QString());
    }

    // 450 differs from the 400 stored for Ramu, so a Form_Activate() that read the rates again
    // would show 400.00. The second part moves him to another group: his ledger row still exists,
    // but the refilled list leaves him out.
    void reactivationKeepsTheChosenPather()
    {
        open();
        choosePather(QStringLiteral("RM"));
        QCOMPARE(form->strPatherName->text(), QStringLiteral("Ramu"));
        form->numBrik_P_Rate->setText(QStringLiteral("450")); // edited after a double click
        form->Form_Activate();
        QCOMPARE(form->strPatherName->text(), QStringLiteral("Ramu"));
        QCOMPARE(form->numBrik_P_Rate->text(), QStringLiteral("450.00"));
        // A pather no longer in the list is cleared.
        f->execute(QStringLiteral("UPDATE Ac_LedgerMaster SET strSecondaryGroupName = 'Employee' WHERE "
                                  "strLedgerName = 'Ramu'"));
        form->Form_Activate();
        QCOMPARE(form->strPatherName->text(), QString());
    }

    void enterInAnEmptyListKeepsTheFocus_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("empty") << false;
        QTest::newRow("chosen") << true;
    }
    // The line edit inside the pather control is the widget that holds the focus. Pending events
    // are processed before the check, so a queued focus change has happened by then.
    void enterInAnEmptyListKeepsTheFocus()
    {
        QFETCH(bool, chosen);
        open();
        QLineEdit* box = boxOf(form->strPatherName);
        box->setFocus(Qt::OtherFocusReason);
        if (chosen)
            QTest::keyClicks(box, QStringLiteral("RM"));
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(box->hasFocus(), !chosen);
    }

    // The voucher was stored at 350 per 1000, 100 * 350 / 1000 = 35, while Ramu's own rate is 400.
    // Showing 350.00 proves that the figures come from the voucher row. Number 9 is not stored,
    // and the search has to say so.
    void storedVoucherKeepsItsRates()
    {
        f->execute(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strLocationName, strPatherName, "
                                  "numTotalBrikWaste, numBrik_P_Rate, numBrik_P_RatePerItems, numBrik_P_Amount, "
                                  "numTotal_P_Amount) VALUES (4, '2026-12-01', 'Bhatta Road', 'Ramu', 100, 350, 1000, "
                                  "35, 35)"));
        open();
        form->FindKeyFieldOfMaster(QStringLiteral("4"));
        QCOMPARE(form->strPatherName->text(), QStringLiteral("Ramu"));
        QCOMPARE(form->numBrik_P_Rate->text(), QStringLiteral("350.00"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        form->FindKeyFieldOfMaster(QStringLiteral("9"));
        QCOMPARE(script->shown().last().text, QStringLiteral("Voucher No 9 not found."));
        QCOMPARE(script->shown().last().title, QStringLiteral("Find Voucher No"));
    }
};

TEJORA_TEST(tst_frmEnterWaste)
#include "tst_frmEnterWaste.moc"

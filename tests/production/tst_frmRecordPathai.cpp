// The moulding voucher driven through its controls against a company made from the real schema.
#include "tests/production/ProductionFixture.h"
#include "tests/support/FormDriving.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/frmViewLists.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/frmRecordPathai.h"

#include <QComboBox>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::boxOf;
using testsupport::showActive;
using testsupport::typeInto;
using testsupport::typeText;

namespace {

// Works the voucher form the way a user does, key by key or through its buttons, and checks the
// grid, the day's summary by agent, the messages and the stored Pathai_Master and PathaiDetails
// rows. Line is one grid line as typed; enterLine sends it through the in-cell editors, while
// putLine writes the cells directly where the typing itself is not under test. init prepares one
// location and four pathers, tests that need stored vouchers add them before open makes the form,
// and the script collects the messages. A test that expects success checks that the script has
// shown nothing.
struct Line {
    QString pather;
    QString briks;
    QString tiles;
};

}

// The fixture and the script are made anew for each test and each data row, so voucher numbers,
// messages and the trigger boom do not carry over from one to the next.
class tst_frmRecordPathai : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    std::unique_ptr<ui::TestScript> script;
    frmRecordPathai* form = nullptr;

    void open()
    {
        form = new frmRecordPathai();
        QVERIFY(showActive(form, 900, 640));
        form->Form_Activate();
    }
    // The current in-cell editor.
    QWidget* editor() const
    {
        // The answer follows the grid's current column, so it has to be asked for again after each
        // move: the name column has the pather list, the remark a text box, and the remaining
        // columns share one box. Columns are looked up by field name through lines, not by number.
        const int c = form->fGrid_DSFOE->col();
        if (c == form->lines->col(QStringLiteral("strPatherName")))
            return form->strPatherName_DSFOE;
        if (c == form->lines->col(QStringLiteral("strRemarks")))
            return form->nedoGrdStr_DSFOE;
        return form->nedoGrdSrc_DSFOE;
    }
    // Types a line key by key: pather, bricks, tiles and Enter through the remark.
    void enterLine(const Line& line)
    {
        // Each typeInto is expected to end with the cursor in the next column, which is why
        // editor() is called afresh for each value. After the tiles the cursor skips the rates and
        // amounts and stands in the remark.
        typeInto(editor(), line.pather);
        typeInto(editor(), line.briks);
        typeInto(editor(), line.tiles);
        // Passing through the remark without typing leaves "NA" in it.
        QTest::keyClick(boxOf(editor()), Qt::Key_Return);
        QApplication::processEvents();
    }
    // Enter on the first cell opens the pather list in it. Events are processed in between, so
    // that the focus and the cell change have taken effect before the key arrives.
    void startGrid()
    {
        form->fGrid_DSFOE->setFocus(Qt::OtherFocusReason);
        form->fGrid_DSFOE->setRow(1);
        form->fGrid_DSFOE->setCol(1);
        QApplication::processEvents();
        QTest::keyClick(form->fGrid_DSFOE, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Fills a line of the grid directly, with the rates of its pather as the editor copies them.
    void putLine(int r, const QString& pather, const QString& briks, const QString& tiles, const QStringList& rates,
        const QString& agent = {})
    {
        // Columns: 0 is the line number, 1 the pather, 2 bricks, 3 tiles, 4 to 7 the rates, 14 the
        // agent. The rates come as brick rate, per how many bricks, tile rate, per how many tiles:
        // 250, 1000, 300, 1000 means 250 for 1000 bricks and 300 for 1000 tiles. No amounts or
        // totals are worked out here, so a test that looks at the summary calls GI_Change itself.
        FlexGrid* g = form->fGrid_DSFOE;
        // A fresh grid has the heading and one line, so rows from 2 on have to be added first.
        if (g->rows() <= r)
            g->setRows(r + 1);
        g->setTextMatrix(r, 0, QString::number(r));
        g->setTextMatrix(r, 1, pather);
        g->setTextMatrix(r, 2, briks);
        g->setTextMatrix(r, 3, tiles);
        for (int i = 0; i < rates.size(); ++i)
            g->setTextMatrix(r, 4 + i, rates[i]);
        g->setTextMatrix(r, 14, agent);
    }
    QString agentRow(int r) const
    {
        FlexGrid* a = form->fGrid_AgentWise_DSFOE;
        return a->textMatrix(r, 0) + QLatin1Char('|') + a->textMatrix(r, 1) + QLatin1Char('|') + a->textMatrix(r, 2);
    }
    // Row 0 holds the headings. The rows are sorted because the tests compare what each agent has,
    // not the order in which the summary lists them.
    QStringList agentRows() const
    {
        QStringList rows;
        for (int r = 1; r < form->fGrid_AgentWise_DSFOE->rows(); ++r)
            rows << agentRow(r);
        rows.sort();
        return rows;
    }

private slots:
    void init()
    {
        f = std::make_unique<ProductionFixture>();
        ProductionFixture::logIn();
        script = std::make_unique<ui::TestScript>();
        f->addLocation(QStringLiteral("Bhatta Road"));
        // Between them the pathers cover the cases used below: Ramu has a nick name and shares his
        // agent with Shyam, Gopal has no tile rate, and Kishan has no agent.
        f->addPather(QStringLiteral("Ramu"), QStringLiteral("RM"), QStringLiteral("Agent A"), 250, 1000, 300, 1000);
        f->addPather(QStringLiteral("Shyam"), QString(), QStringLiteral("Agent A"), 240, 1000, 280, 1000);
        f->addPather(QStringLiteral("Gopal"), QString(), QStringLiteral("Agent B"), 200, 1000, 0, 0);
        f->addPather(QStringLiteral("Kishan"), QString(), QString(), 220, 1000, 260, 1000);
    }
    void cleanup()
    {
        delete form;
        form = nullptr;
        script.reset();
        f.reset();
    }

    void opensWithTheNextNumberAndTheWorkingDate()
    {
        f->addVoucher(7, QDate(2026, 12, 1), QStringLiteral("Bhatta Road"), { { "Ramu", 10, 0 } });
        open();
        QCOMPARE(form->windowTitle(), QStringLiteral("Pathai"));
        QCOMPARE(form->numID->text(), QStringLiteral("8"));
        QCOMPARE(form->datDate->text(), QStringLiteral("16-12-2026"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        // The heading row and one empty line to type in.
        QCOMPARE(form->fGrid_DSFOE->rows(), 2);
        QCOMPARE(form->fGrid_DSFOE->textMatrix(0, 1), QStringLiteral("Pather Name"));
        // The pather with a nick name is offered twice: by his nick name and by his ledger name.
        QCOMPARE(form->strPatherName_DSFOE->rows(), 5);
    }

    void voucherEnteredKeyByKeyIsSaved()
    {
        open();
        // The start of the name is enough: the form completes it to Bhatta Road, as the stored row
        // shows.
        typeInto(form->strLocationName, QStringLiteral("Bhatta"));
        typeText(form->strRemarks, QStringLiteral("first day"));
        startGrid();
        QVERIFY(form->strPatherName_DSFOE->isVisible());
        // RM is the nick name of Ramu; choosing by it still puts the ledger name into the grid.
        enterLine({ QStringLiteral("RM-"), QStringLiteral("1500"), QStringLiteral("0") });
        enterLine({ QStringLiteral("Shy"), QStringLiteral("1000"), QStringLiteral("200") });
        FlexGrid* g = form->fGrid_DSFOE;
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("Ramu"));
        // 1500 bricks at 250 per 1000 make 375.00. The second line has 1000 bricks at 240 per 1000
        // and 200 tiles at 280 per 1000, that is 240 + 56 = 296.00.
        QCOMPARE(g->textMatrix(1, 8), QStringLiteral("375.00"));
        QCOMPARE(g->textMatrix(1, 9), QStringLiteral("0.00"));
        QCOMPARE(g->textMatrix(1, 10), QStringLiteral("375.00"));
        QCOMPARE(g->textMatrix(1, 11), QStringLiteral("NA"));
        QCOMPARE(g->textMatrix(1, 14), QStringLiteral("Agent A"));
        QCOMPARE(g->textMatrix(2, 10), QStringLiteral("296.00"));
        QCOMPARE(form->numTotalBriks->text(), QStringLiteral("2500"));
        QCOMPARE(form->numTotalTiles->text(), QStringLiteral("200"));
        QCOMPARE(form->numTotalItems->text(), QStringLiteral("2700"));
        // Both pathers belong to Agent A, so their lines fall into one row: 1500 + 1000 bricks and
        // 200 tiles.
        QCOMPARE(agentRows(), QStringList { "Agent A|2500|200" });

        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        // value(0) is used in place of first(), because the failure text may be built even when
        // nothing was shown and the list is empty.
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        // The remark was typed in small letters and is stored as First Day; the total reads 2700.0
        // because it is held as a real number.
        QCOMPARE(f->scalar(QStringLiteral("SELECT strLocationName || '|' || datDate || '|' || numTotalItems || '|' || "
                                          "strRemarks FROM Pathai_Master WHERE numID = 1"))
                     .toString(),
            QStringLiteral("Bhatta Road|2026-12-16|2700.0|First Day"));
        const auto lines = f->rows(QStringLiteral("SELECT numSrNo, strPatherName, numTotalBriksMoulded, numBrikP_Rate, "
                                                  "numBrikPAmount, numTotalPAmount, strRemarks, strAgentName FROM "
                                                  "PathaiDetails WHERE numID = 1 ORDER BY numSrNo"));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0][1].toString(), QStringLiteral("Ramu"));
        QCOMPARE(lines[0][4].toDouble(), 375.0);
        QVERIFY(lines[0][6].isNull()); // "NA" is no remark
        QCOMPARE(lines[1][5].toDouble(), 296.0);
        QCOMPARE(lines[1][7].toString(), QStringLiteral("Agent A"));
        // Back to a new voucher: next number, date kept, one empty line, summary of the day.
        QCOMPARE(form->numID->text(), QStringLiteral("2"));
        QCOMPARE(form->datDate->text(), QStringLiteral("16-12-2026"));
        QCOMPARE(form->fGrid_DSFOE->rows(), 2);
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 1), QString());
        QCOMPARE(agentRows(), QStringList { "Agent A|2500|200" });
    }

    void savedVoucherReopensWithItsLocation_data()
    {
        QTest::addColumn<bool>("activatedFirst");
        QTest::newRow("opened, then found") << true;
        QTest::newRow("found before it is shown") << false;
    }

    // A voucher saved, the session ended and started again (a new connection, the form made
    // afresh): the voucher shows its location and saves again unchanged.
    void savedVoucherReopensWithItsLocation()
    {
        QFETCH(bool, activatedFirst);
        open();
        typeInto(form->strLocationName, QStringLiteral("Bhatta"));
        startGrid();
        enterLine({ QStringLiteral("RM-"), QStringLiteral("1500"), QStringLiteral("0") });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        delete form;
        form = nullptr;
        // The old form is gone before the connection is closed, so nothing it held can still refer
        // to the closed one.
        objADO->CloseConnection();
        objADO->OpenConnection();

        form = new frmRecordPathai();
        form->resize(900, 640);
        // Here the voucher is loaded before the form is first shown; becoming active afterwards
        // must not replace it with a new empty voucher.
        if (!activatedFirst)
            form->FindKeyFieldOfMaster(1);
        QVERIFY(showActive(form));
        QApplication::processEvents();
        if (activatedFirst)
            form->FindKeyFieldOfMaster(1);
        QCOMPARE(form->numID->text(), QStringLiteral("1"));
        QCOMPARE(form->strLocationName->text(), QStringLiteral("Bhatta Road"));
        // Modify works in two steps: the first click unlocks the voucher and turns the caption to
        // Save, the second one saves.
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save"));
        // Its list opens filled, and Esc closes the list only.
        QLineEdit* box = boxOf(form->strLocationName);
        box->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(form->strLocationName->findChild<QWidget*>(QStringLiteral("cmdShowList")), Qt::LeftButton);
        QVERIFY(form->strLocationName->listIsOpen());
        // The first row below the fixed ones is the location, which shows that the list was filled
        // in the new session as well.
        QCOMPARE(
            form->strLocationName->textMatrix(form->strLocationName->fixedRows(), 0), QStringLiteral("Bhatta Road"));
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!form->strLocationName->listIsOpen());
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        QCOMPARE(form->strLocationName->text(), QStringLiteral("Bhatta Road"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        QCOMPARE(f->scalar(QStringLiteral("SELECT strLocationName FROM Pathai_Master WHERE numID = 1")).toString(),
            QStringLiteral("Bhatta Road"));
    }

    void duplicatePatherIsRefused()
    {
        open();
        startGrid();
        enterLine({ QStringLiteral("Gop"), QStringLiteral("100"), QStringLiteral("0") });
        typeInto(editor(), QStringLiteral("Gop"));
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().last().text, QStringLiteral("Duplicate Pather Name"));
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(2, 1), QString());
        QCOMPARE(form->fGrid_DSFOE->textMatrix(2, 14), QString()); // the refused pather's agent is not kept
    }

    void enterInAnEmptyPatherListBelowTheFirstLineLeavesTheGrid()
    {
        open();
        startGrid();
        enterLine({ QStringLiteral("Gop"), QStringLiteral("100"), QStringLiteral("0") });
        QCOMPARE(form->fGrid_DSFOE->row(), 2);
        QVERIFY(form->strPatherName_DSFOE->isVisible());
        // The first line is finished, so Enter in an empty pather list means that no more lines
        // follow: the focus stays neither in the list nor in the grid.
        QTest::keyClick(boxOf(form->strPatherName_DSFOE), Qt::Key_Return);
        QApplication::processEvents();
        QVERIFY(!form->strPatherName_DSFOE->hasFocus());
        QVERIFY(!form->fGrid_DSFOE->hasFocus());
        QVERIFY(script->shown().isEmpty());
    }

    void escapeHidesOnlyTheOpenEditor()
    {
        open();
        startGrid();
        // IC_R_Visible tells whether an in-cell editor is open; it has to fall back to false while
        // the form itself stays.
        QVERIFY(form->GI->IC_R_Visible);
        QTest::keyClick(boxOf(form->strPatherName_DSFOE), Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(!form->GI->IC_R_Visible);
        QVERIFY(script->shown().isEmpty()); // no question about closing
        QVERIFY(form->isVisible());
    }

    void viewModeLocksTheLines()
    {
        f->addVoucher(1, QDate(2026, 12, 10), QStringLiteral("Bhatta Road"), { { "Ramu", 1, 0 } });
        open();
        // Moving to a stored voucher shows it read-only until Modify is clicked.
        form->cmdFirst_Click();
        QVERIFY(form->GI->Locked());
        QTest::keyClick(boxOf(form->strRemarks), Qt::Key_A);
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(
            script->shown().first().text, QStringLiteral("For modifications you have to click Modify button first."));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QVERIFY(!form->GI->Locked());
        // While a voucher is being modified its changes are saved by the Modify button, and the
        // Save button offers a new voucher instead.
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save"));
    }

    void agentSummaryMergesOtherVouchersOfTheDay_data()
    {
        QTest::addColumn<QList<QStringList>>("lines"); // pather, briks, tiles, agent
        QTest::addColumn<QStringList>("summary");
        // The stored vouchers of the day give Agent A 1200|5 and Agent B 50|0 to start from, so
        // 100 bricks and 10 tiles more make 1300|15.
        QTest::newRow("adds to the day's agent") << QList<QStringList> { { "Shyam", "100", "10", "Agent A" } }
                                                 << QStringList { "Agent A|1300|15", "Agent B|50|0" };
        // The agent comes from the line and not from the pather's own record, where Kishan has
        // none. 5 + 7 bricks and 1 + 2 tiles make a single row 12|3.
        QTest::newRow("two lines of a new agent make one row")
            << QList<QStringList> { { "Kishan", "5", "1", "Agent C" }, { "Other", "7", "2", "Agent C" } }
            << QStringList { "Agent A|1200|5", "Agent B|50|0", "Agent C|12|3" };
        QTest::newRow("two lines of the day's agent add up")
            << QList<QStringList> { { "Shyam", "100", "10", "Agent A" }, { "Kishan", "5", "1", "Agent A" } }
            << QStringList { "Agent A|1305|16", "Agent B|50|0" };
        QTest::newRow("a line without agent is not shown")
            << QList<QStringList> { { "Kishan", "5", "1", "" } } << QStringList { "Agent A|1200|5", "Agent B|50|0" };
    }
    void agentSummaryMergesOtherVouchersOfTheDay()
    {
        QFETCH(QList<QStringList>, lines);
        QFETCH(QStringList, summary);
        const QDate day(2026, 12, 16);
        f->addVoucher(1, day, QStringLiteral("Bhatta Road"), { { "Ramu", 1000, 0 }, { "Gopal", 50, 0 } });
        f->addVoucher(2, day, QStringLiteral("Bhatta Road"), { { "Shyam", 200, 5 } });
        // The day before must not count: with it Agent A would show 2199 bricks.
        f->addVoucher(3, day.addDays(-1), QStringLiteral("Bhatta Road"), { { "Shyam", 999, 9 } });
        open();
        // Leaving the date box loads the day's stored vouchers into the summary while the grid is
        // still empty, and the first comparison fixes that starting point. GI_Change then adds the
        // lines of the voucher being typed.
        form->datDate_LostFocus();
        QCOMPARE(agentRows(), (QStringList { "Agent A|1200|5", "Agent B|50|0" }));
        int r = 1;
        for (const QStringList& l : lines)
            putLine(r++, l[0], l[1], l[2], {}, l[3]);
        form->GI_Change();
        QCOMPARE(agentRows(), summary);
    }

    void storedVoucherIsShownWithItsLinesCountedOnce()
    {
        const QDate day(2026, 12, 16);
        f->addVoucher(1, day, QStringLiteral("Bhatta Road"), { { "Ramu", 1000, 0 } });
        f->addVoucher(2, day, QStringLiteral("Bhatta Road"), { { "Shyam", 200, 5 }, { "Gopal", 30, 0 } });
        f->execute(QStringLiteral("UPDATE PathaiDetails SET strAgentName = 'Agent A', strRemarks = 'wet' WHERE "
                                  "strPatherName = 'Shyam'"));
        open();
        form->FindKeyFieldOfMaster(2);
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        QCOMPARE(form->numID->text(), QStringLiteral("2"));
        QCOMPARE(form->fGrid_DSFOE->rows(), 3);
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 2), QStringLiteral("200"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 11), QStringLiteral("wet"));
        // A stored remark is shown as it is, an empty one as NA; saving turns NA back into NULL.
        QCOMPARE(form->fGrid_DSFOE->textMatrix(2, 11), QStringLiteral("NA"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(2, 12), QStringLiteral("0.00"));
        // Ramu's 1000 bricks from voucher 1 and Shyam's 200 from the voucher on view make 1200|5.
        // Were voucher 2 counted from the table as well, it would read 1400|10. Gopal's 30 bricks
        // appear under no agent.
        QCOMPARE(agentRows(), (QStringList { "Agent A|1200|5" }));
    }

    void checksInOrder_data()
    {
        // In the order that putLine expects from column 4 on: 250 per 1000 bricks, 300 per 1000
        // tiles.
        const QStringList rates { "250", "1000", "300", "1000" };
        QTest::addColumn<QList<QStringList>>("lines"); // pather, briks, tiles, rates...
        QTest::addColumn<QString>("numID");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("message");
        // The line the cursor should stand on afterwards, or -1 where no position is checked.
        QTest::addColumn<int>("focusRow");
        const QString ok = QStringLiteral("16-12-2026");
        const QString loc = QStringLiteral("Bhatta Road");
        // A line with bricks but no pather is not left out without asking (answered No here).
        const QString incomplete
            = QStringLiteral("Row 1 is incomplete (Pather Name is empty) and will not be saved. Save the other rows?");
        QTest::newRow("no pather") << QList<QStringList> { { "", "5", "0" } } << "1" << ok << loc << incomplete << -1;
        QTest::newRow("first line without pather")
            << QList<QStringList> { { "", "5", "0" }, QStringList { "Ramu", "5", "0" } + rates } << "1" << ok << loc
            << incomplete << -1;
        // A wholly empty line brings no question about leaving it out; the voucher then simply has
        // no lines.
        QTest::newRow("no line") << QList<QStringList> { { "", "", "" } } << "1" << ok << loc
                                 << "Incomplete Pathai Details." << -1;
        QTest::newRow("nothing moulded") << QList<QStringList> { QStringList { "Ramu", "0", "0" } + rates } << "1" << ok
                                         << loc << "Either of Brik or Tile must be entered." << 1;
        QTest::newRow("no brik rate") << QList<QStringList> { { "Ramu", "5", "0", "0", "1000", "300", "1000" } } << "1"
                                      << ok << loc << "Brik Pathai Rate is not Defined." << 1;
        // The brick rate is 0 too, but with no bricks entered it is not missed: a rate is required
        // just for what was moulded.
        QTest::newRow("no tile rate") << QList<QStringList> { { "Ramu", "0", "5", "0", "1000", "0", "1000" } } << "1"
                                      << ok << loc << "Tile Pathai Rate is not Defined." << 1;
        // Both rates are there, so the rate checks pass, but with 0 as the number of items they
        // apply to, the amounts come to nothing.
        QTest::newRow("no per items") << QList<QStringList> { { "Ramu", "5", "0", "250", "0", "300", "0" } } << "1"
                                      << ok << loc
                                      << "Brik Pathai Amount and Tile Pathai Amount cannot be Zero simultanously." << 1;
        QTest::newRow("lowest faulty line") << QList<QStringList> { QStringList { "Ramu", "0", "0" } + rates,
            QStringList { "Shyam", "5", "0" } + rates, QStringList { "Gopal", "0", "0" } + rates }
                                            << "1" << ok << loc << "Either of Brik or Tile must be entered." << 3;
        const QList<QStringList> good { QStringList { "Ramu", "5", "0" } + rates };
        // The location is missing as well, so this row also shows that the number is checked for
        // an apostrophe before the location is asked for.
        QTest::newRow("apostrophe in number")
            << good << "1'" << ok << QString() << " ' is not allowed in Voucher No." << -1;
        QTest::newRow("number zero") << good << "0" << ok << loc << "Enter Voucher No" << -1;
        // Bricks beyond what the field stores exactly are refused, not rounded.
        QTest::newRow("bricks beyond the field")
            << QList<QStringList> { QStringList { "Ramu", "12345678901234567", "0" } + rates } << "1" << ok << loc
            << "Line 1: Briks is too large to be stored." << -1;
        // Header and lines would store a larger number cut differently.
        QTest::newRow("number beyond the field")
            << good << "2147483648" << ok << loc << "Voucher No must be a whole number from 1 to 2,147,483,647." << -1;
        QTest::newRow("no date") << good << "1"
                                 << "" << loc << "Enter Date" << -1;
        QTest::newRow("no location") << good << "1" << ok << ""
                                     << "Enter Location Name" << -1;
        // One day after the last one allowed, 31/03/2027.
        QTest::newRow("outside the year")
            << good << "1"
            << "01-04-2027" << loc << "Invalid Date\nDate must be between 01/04/2026 and 31/03/2027" << -1;
        // Voucher 4 is stored by checksInOrder before the form opens.
        QTest::newRow("number in use") << good << "4" << ok << loc << "Duplicate Voucher No." << -1;
    }
    void checksInOrder()
    {
        QFETCH(QList<QStringList>, lines);
        QFETCH(QString, numID);
        QFETCH(QString, date);
        QFETCH(QString, location);
        QFETCH(QString, message);
        QFETCH(int, focusRow);
        f->addVoucher(4, QDate(2026, 12, 1), QStringLiteral("Bhatta Road"), { { "Ramu", 10, 0 } });
        open();
        form->numID->setText(numID);
        form->datDate->setText(date);
        form->strLocationName->setText(location);
        // The first three values are pather, bricks and tiles; whatever follows goes in as rates,
        // and a row that gives none leaves the rate cells untouched.
        int r = 1;
        for (const QStringList& l : lines)
            putLine(r++, l[0], l[1], l[2], l.mid(3));
        const int before = f->scalar(QStringLiteral("SELECT count(*) FROM Pathai_Master")).toInt();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY(!script->shown().isEmpty());
        QCOMPARE(script->shown().first().text, message);
        // One message in all: the save stops at the first check that fails and asks nothing
        // further.
        QCOMPARE(script->shown().size(), 1);
        // A faulty line is reported as an error, with the cursor put on its bricks cell even when
        // the tiles are at fault.
        if (focusRow > 0) {
            QCOMPARE(form->fGrid_DSFOE->row(), focusRow);
            QCOMPARE(form->fGrid_DSFOE->col(), 2);
            QCOMPARE(script->shown().first().icon, vbCritical);
        }
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Pathai_Master")).toInt(), before);
    }

    void modifyRewritesTheLines()
    {
        f->addVoucher(1, QDate(2026, 12, 10), QStringLiteral("Bhatta Road"),
            { { "Ramu", 1, 0 }, { "Shyam", 2, 0 }, { "Gopal", 3, 0 }, { "Kishan", 4, 0 }, { "Other", 5, 0 } });
        f->addVoucher(2, QDate(2026, 12, 11), QStringLiteral("Bhatta Road"), { { "Ramu", 9, 0 } });
        open();
        form->FindKeyFieldOfMaster(1);
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save"));
        const QStringList rates { "250", "1000", "300", "1000" };
        // Leaves the heading row alone; putLine adds the three new lines below it. The old voucher
        // had five, so two must disappear from the table.
        form->fGrid_DSFOE->setRows(1);
        putLine(1, "Ramu", "10", "0", rates);
        putLine(2, "Gopal", "30", "0", rates);
        putLine(3, "Kishan", "40", "0", rates);
        // The number itself may be changed: the voucher moves from 1 to 5, and no lines stay
        // behind under 1.
        form->numID->setText(QStringLiteral("5"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM PathaiDetails WHERE numID = 1")).toInt(), 0);
        const auto lines = f->rows(
            QStringLiteral("SELECT numSrNo, strPatherName FROM PathaiDetails WHERE numID = 5 ORDER BY numSrNo"));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[2][0].toInt(), 3);
        QCOMPARE(lines[2][1].toString(), QStringLiteral("Kishan"));
        // 10 + 30 + 40 from the new lines; the old five would have made 15.
        QCOMPARE(f->scalar(QStringLiteral("SELECT numTotalBriks FROM Pathai_Master WHERE numID = 5")).toDouble(), 80.0);
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New")); // the following voucher on view
    }

    void failedModifyLeavesTheOldVoucherWhole()
    {
        f->addVoucher(1, QDate(2026, 12, 10), QStringLiteral("Bhatta Road"), { { "Ramu", 1, 0 }, { "Shyam", 2, 0 } });
        // The insert fails at the second line, when the master row and Ramu's line may already be
        // written under number 3, so the test covers a save broken off halfway.
        f->execute(QStringLiteral("CREATE TRIGGER boom BEFORE INSERT ON PathaiDetails WHEN NEW.strPatherName = 'Gopal' "
                                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        open();
        form->FindKeyFieldOfMaster(1);
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        const QStringList rates { "250", "1000", "300", "1000" };
        form->fGrid_DSFOE->setRows(1);
        putLine(1, "Ramu", "10", "0", rates);
        putLine(2, "Gopal", "30", "0", rates);
        form->numID->setText(QStringLiteral("3"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QCOMPARE(script->shown().size(), 1);
        QVERIFY(script->shown().first().text.contains(QLatin1String("disk full")));
        // The old voucher has to be whole: its header, both lines, and no line under another
        // number.
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Pathai_Master WHERE numID = 1")).toInt(), 1);
        QCOMPARE(f->scalar(QStringLiteral("SELECT group_concat(strPatherName) FROM PathaiDetails WHERE numID = 1"))
                     .toString(),
            QStringLiteral("Ramu,Shyam"));
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM PathaiDetails WHERE numID <> 1")).toInt(), 0);
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save")); // still modifying, fields kept
        QCOMPARE(form->numID->text(), QStringLiteral("3"));
    }

    // After an add that the database refused, the number box offers a fresh number (nothing was
    // saved); a check that refuses the voucher leaves the box as typed.
    void failedAddProposesANewNumber_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("number"); // in the box afterwards
        // 1811 is SQLite's extended code for a constraint raised by a trigger. Vouchers 1 and 2
        // are stored, so 3 is offered in place of the typed 9.
        QTest::newRow("the database refuses the lines") << "Bhatta Road"
                                                        << "Message Code 1811\ndisk full"
                                                        << "3";
        // The empty location stops the save before the lines reach the database, so the trigger
        // plays no part and the 9 stays.
        QTest::newRow("a check refuses the voucher") << ""
                                                     << "Enter Location Name"
                                                     << "9";
    }
    void failedAddProposesANewNumber()
    {
        QFETCH(QString, location);
        QFETCH(QString, message);
        QFETCH(QString, number);
        f->addVoucher(1, QDate(2026, 12, 10), QStringLiteral("Bhatta Road"), { { "Ramu", 1, 0 } });
        f->addVoucher(2, QDate(2026, 12, 11), QStringLiteral("Bhatta Road"), { { "Ramu", 2, 0 } });
        f->execute(QStringLiteral("CREATE TRIGGER boom BEFORE INSERT ON PathaiDetails WHEN NEW.strPatherName = 'Gopal' "
                                  "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        open();
        QCOMPARE(form->numID->text(), QStringLiteral("3"));
        form->strLocationName->setText(location);
        putLine(1, "Gopal", "30", "0", { "200", "1000", "0", "0" }, "Agent B");
        form->numID->setText(QStringLiteral("9"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList { message });
        // The header is not left behind without its lines: the table holds just the two earlier
        // vouchers.
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Pathai_Master")).toInt(), 2);
        QCOMPARE(form->numID->text(), number);
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 1), QStringLiteral("Gopal")); // the lines are kept
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
    }

    void deleteTakesTheLinesAlong()
    {
        f->addVoucher(1, QDate(2026, 12, 10), QStringLiteral("Bhatta Road"), { { "Ramu", 1, 0 } });
        f->addVoucher(2, QDate(2026, 12, 11), QStringLiteral("Bhatta Road"), { { "Ramu", 2, 0 }, { "Gopal", 3, 0 } });
        open();
        form->FindKeyFieldOfMaster(2);
        // Queued before the click, as the question comes up while the click is being handled.
        script->answer(vbYes);
        QTest::mouseClick(form->cmdDelete, Qt::LeftButton);
        QCOMPARE(script->shown().first().text, QStringLiteral("Do you want to delete this record?"));
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM PathaiDetails WHERE numID = 2")).toInt(), 0);
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Pathai_Master")).toInt(), 1);
        QCOMPARE(form->numID->text(), QStringLiteral("1")); // the last voucher left is shown
    }

    void rightsDisableTheButtons()
    {
        // Replaces the login from init before the form opens; the three rights are adding,
        // modifying and deleting, in this order.
        ProductionFixture::logIn(false, true, false);
        open();
        QVERIFY(!form->cmdSave->isEnabled());
        QVERIFY(form->cmdModify->isEnabled());
        QVERIFY(!form->cmdDelete->isEnabled());
    }

    void findByNumber_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        // Thousands commas are accepted, so 1,234 finds voucher 1234.
        QTest::newRow("with commas") << "1,234"
                                     << "1234"
                                     << "";
        QTest::newRow("absent") << "99"
                                << ""
                                << "Voucher No 99 not found.";
        // An empty answer and 0 end the search quietly, without a message and without showing a
        // voucher.
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "";
        QTest::newRow("zero") << "0"
                              << ""
                              << "";
    }
    void findByNumber()
    {
        QFETCH(QString, asked);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        f->addVoucher(1234, QDate(2026, 12, 10), QStringLiteral("Bhatta Road"), { { "Ramu", 1, 0 } });
        open();
        script->answerInput(asked);
        QTest::mouseClick(form->cmdFindKeyFieldOfMaster, Qt::LeftButton);
        QCOMPARE(script->inputs().size(), 1);
        QCOMPARE(script->inputs().first().prompt, QStringLiteral("Enter Voucher No"));
        // Without a hit the form shows no stored voucher, so the number box is compared just when
        // one was found.
        QCOMPARE(form->recordShown(), !shown.isEmpty());
        if (!shown.isEmpty())
            QCOMPARE(form->numID->text(), shown);
        QCOMPARE(script->shown().isEmpty() ? QString() : script->shown().first().text, message);
    }

    void drillDownOpensAtTheVoucher()
    {
        f->addVoucher(3, QDate(2026, 12, 10), QStringLiteral("Bhatta Road"), { { "Ramu", 1, 0 } });
        f->addVoucher(4, QDate(2026, 12, 11), QStringLiteral("Bhatta Road"), { { "Gopal", 7, 0 } });
        open();
        // The call goes through the KeyFieldHost interface with the number as text, unlike the
        // other tests, which pass an int to the form.
        KeyFieldHost* host = form;
        host->FindKeyFieldOfMaster(QStringLiteral("4"));
        QCOMPARE(form->numID->text(), QStringLiteral("4"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 1), QStringLiteral("Gopal"));
        QVERIFY(form->numID->locked());
    }

    void listWindowListsTheVouchers()
    {
        f->addVoucher(1, QDate(2026, 12, 10), QStringLiteral("Bhatta Road"), { { "Ramu", 1, 0 } });
        f->addVoucher(2, QDate(2026, 12, 11), QStringLiteral("Bhatta Road"), { { "Gopal", 7, 3 } });
        open();
        ui::FormRegistry::registerForm<frmRecordPathai>();
        QTest::mouseClick(form->cmdList, Qt::LeftButton);
        auto* list = qobject_cast<frmViewLists*>(ui::FormRegistry::find(QStringLiteral("frmViewLists")));
        QVERIFY(list);
        QCOMPARE(list->ReportTitle, QStringLiteral("List Of Pathai Vouchers"));
        // The heading and one row for each of the two vouchers.
        QCOMPARE(list->fGrid->rows(), 3);
        QCOMPARE(list->fGrid->textMatrix(2, 1), QStringLiteral("2"));
        // cleanup deletes the voucher form alone, so the list window is closed here.
        ui::FormRegistry::unload(list);
    }

    void filterOnDateShowsThatDaysVouchers()
    {
        f->addVoucher(1, QDate(2026, 12, 10), QStringLiteral("Bhatta Road"), { { "Ramu", 1, 0 } });
        f->addVoucher(2, QDate(2026, 12, 11), QStringLiteral("Bhatta Road"), { { "Gopal", 7, 3 } });
        f->addVoucher(3, QDate(2026, 12, 11), QStringLiteral("Bhatta Road"), { { "Shyam", 5, 0 } });
        open();
        form->cmdFilter_Click();
        form->lstSearch->setCurrentIndex(1); // Date
        // The date may be typed with slashes although the date box shows it with dashes.
        form->txtSearchCriteria->setText(QStringLiteral("11/12/2026"));
        form->cmdApplyFilter_Click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        // Vouchers 2 and 3 are of that day, and 2 comes first. Next moves within the filtered ones
        // and stays on 3 at the end.
        QCOMPARE(form->numID->text(), QStringLiteral("2"));
        form->cmdNext_Click();
        QCOMPARE(form->numID->text(), QStringLiteral("3"));
        form->cmdNext_Click();
        QCOMPARE(form->numID->text(), QStringLiteral("3"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 1), QStringLiteral("Shyam"));
    }

    void screenshotWithLines()
    {
        f->addVoucher(1, QDate(2026, 12, 16), QStringLiteral("Bhatta Road"), { { "Gopal", 800, 0 } });
        open();
        form->strLocationName->setText(QStringLiteral("Bhatta Road"));
        const QStringList rates { "250", "1000", "300", "1000" };
        putLine(1, "Ramu", "1500", "0", rates, "Agent A");
        putLine(2, "Shyam", "1200", "300", rates, "Agent A");
        // putLine works nothing out, so the amounts and totals are calculated here. Then the day's
        // stored vouchers are loaded into the summary and the lines of the grid added to them, in
        // that order.
        form->GI->DoCalculations();
        form->datDate_LostFocus();
        form->GI_Change();
        QApplication::processEvents();
        // keepPicture has to give back an empty text. The pairs name a control and the text it
        // should show; fGrid_DSFOE[2,3] is row 2, column 3, the 300 tiles of Shyam.
        QCOMPARE(testsupport::keepPicture(form, QStringLiteral("frmRecordPathai.png"),
                     testsupport::buttonsOf(form)
                         + QList<testsupport::Shown> { { "strLocationName", "Bhatta Road" },
                             { "fGrid_DSFOE[1,1]", "Ramu" }, { "fGrid_DSFOE[2,3]", "300" } }),
            QString());
    }
};

TEJORA_TEST(tst_frmRecordPathai)
#include "tst_frmRecordPathai.moc"

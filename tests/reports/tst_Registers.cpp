// The pather registers: their queries on the fixture, their captions, drill-down and column settings.

#include "ReportsFixture.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/CompanyHeading.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "reports/ReportsWindows.h"
#include "reports/frmViewCarrierWiseAverageDhuhai.h"
#include "reports/frmViewPatherWiseAveragePathai.h"
#include "reports/frmViewRegisterOfPather2.h"
#include "reports/frmViewRegisterofCarriers.h"
#include "reports/frmViewRegisterofPathers.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Row 0 holds the headings, so reading starts at row 1 and a grid with nothing loaded gives an
// empty list. Columns of width 0 are read too: the carried register hides column 1, yet its
// voucher numbers still appear in the expected rows.
QList<QStringList> gridRows(FlexGrid* g)
{
    QList<QStringList> out;
    for (int r = 1; r < g->rows(); ++r) {
        QStringList row;
        for (int c = 0; c < g->cols(); ++c)
            row << g->textMatrix(r, c);
        out << row;
    }
    return out;
}

// Returns the base type so that tests work with the members every report shares. Form_Activate is
// called by hand, so a test does not depend on the window system activating the window. The type
// must be known when compiling; a test that has only the form's name opens it through the registry
// and repeats these steps itself.
template <class T> ReportView* openView()
{
    auto* v = ReportView::instance<T>();
    v->resize(1100, 600);
    v->show();
    v->Form_Activate();
    return v;
}

// Sets every item, not only the listed ones, so whatever was ticked before is lost: { 0, 1, 3 } on
// seven columns unticks 2, 4, 5 and 6, and an empty list unticks them all.
void tick(QListWidget* list, const QList<int>& ticked)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(ticked.contains(i) ? Qt::Checked : Qt::Unchecked);
}

}

// Qt runs each private slot as a test, except init, cleanup and the slots ending in _data, which
// supply the rows for the test of the same name. The fixture is the one member they share, so what
// a test adds to the company goes through it.
class tst_Registers : public QObject {
    Q_OBJECT
    ReportsFixture fx;

private slots:
    // Runs before every test function and again before each data row. The fixture has to be
    // started before the seed rows can be put into it.
    void init()
    {
        fx.start();
        fx.seedMoulding();
    }
    // Runs even when a check has failed and left the test early, so the fixture is finished in
    // either case.
    void cleanup() { fx.finish(); }

    void menuCommandsRegisterTheirWindows()
    {
        // The commands are gathered in table order and the comparison is exact, so adding, moving
        // or renaming a window in the table means changing the list below. An empty string stands
        // for a window that has no menu command.
        QStringList commands;
        for (const WindowRow& row : reportsWindows())
            commands << row.command;
        WindowRow::registerForms(reportsWindows());
        QCOMPARE(commands,
            QStringList({ "mnuDtWiseReportingOfPathai", "mnuPatherWiseAvgPathai", "mnuRegisterOfPathers",
                "mnuRegisterOfPathersActualPathai", "mnuAgentWiseLabourList", "mnuLabourOnPendingStock",
                "mnuPatherRegister", "mnuPatherLedger", "mnuPatherWiseDailyReport", "", "mnuRegisterOfAgent",
                "mnuRegisterOfAgentActualPathai",
                "mnuLocWiseRawStkSmry", "mnuLocWiseRawStkLedger",
                "mnuRawStroageLocationWiseStkSmry", "mnRawStorageLocationWiseStkLedger", "mnuPatherWiseRawStkLdgr",
                "mnuPatherWiseRawStockSmry", "",
                "mnuCarrierWiseAverageDhuhai", "mnuRegisterOfKachiDhuhai",
                "mnuDateWiseKachiBharaiSummary", "mnuDtWiseDhuhaiRegister", "" }));
        QVERIFY(ui::FormRegistry::isRegistered(QStringLiteral("frmViewRegisterofPathers")));
        // No menu item opens the earlier daily report; it is still opened by its name.
        QVERIFY(ui::FormRegistry::isRegistered(QStringLiteral("frmViewPatherWiseDailyReport")));
    }

    void patherWiseAveragesPerPather()
    {
        auto* v = openView<frmViewPatherWiseAveragePathai>();
        v->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"));
        v->cmdOK_Click();
        // Ram: 1500 briks over 2 days, 300 tiles; Shyam: 1500 briks, 250 tiles over 2 days.
        const QList<QStringList> expected = {
            { "Ram Lal Pather", "1500", "300", "1800", "750", "150", "900" },
            { "Shyam Pather", "1500", "250", "1750", "750", "125", "875" },
            QStringList(7, QString(50, QLatin1Char('='))),
            { "Total", "3000", "550", "3550", "1500", "275", "1775" },
        };
        QCOMPARE(gridRows(v->fGrid), expected);
        QCOMPARE(v->windowTitle(), QStringLiteral("Pather Wise Average Pathai From 01-04-2024 To 30-04-2024"));
    }

    void patherWiseDrillsIntoCarriedRegister()
    {
        auto* v = openView<frmViewPatherWiseAveragePathai>();
        v->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"));
        v->cmdOK_Click();
        // Row 1 is the first data row, Ram Lal Pather; the register that opens must take his name
        // and the same two dates from here.
        v->fGrid->setRow(1);
        v->fGrid->setFocus();
        QTest::keyClick(v->fGrid, Qt::Key_Return);
        // The registry is asked with find and not open, so the register is there only if the key
        // press has already opened it.
        auto* target = qobject_cast<ReportView*>(ui::FormRegistry::find(QStringLiteral("frmViewRegisterofPathers")));
        QVERIFY(target);
        QCOMPARE(target->windowTitle(),
            QStringLiteral("Register of Pathers (Labour on Carried Items): Pather Name:- Ram Lal Pather From "
                           "01-04-2024 To 30-04-2024"));
        // Both lines work out at 500 per 1000: 900 bricks give 450, 200 tiles give 100 and 600
        // bricks give 300. Amounts in the lines show no needless decimals, while the totals have
        // two places: 450 + 300 = 750.00 and 750.00 + 100.00 = 850.00.
        const QList<QStringList> expected = {
            { "04/04/2024", "11", "Ground A", "900", "200", "Mohan", "450", "100", "550" },
            { "06/04/2024", "12", "Ground A", "600", "0", "Sohan", "300", "0", "300" },
            QStringList(9, QString(50, QLatin1Char('='))),
            { "Total", "", "", "1500", "200", "", "750.00", "100.00", "850.00" },
        };
        QCOMPARE(gridRows(target->fGrid), expected);
        // Column 1, the voucher number, is hidden by its width alone; its text stays in the grid.
        QCOMPARE(target->fGrid->colWidth(1), 0);
        // The separator and total rows lead nowhere.
        v->fGrid->setRow(3);
        // The two pathers fill rows 1 and 2, so row 3 is the separator. The register opened
        // earlier has to be gone before the key is pressed again, or the last check would find
        // that one. Qt holds back deferred deletes until an event loop handles them, so they are
        // delivered here explicitly.
        ui::FormRegistry::unload(target);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::keyClick(v->fGrid, Qt::Key_Return);
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmViewRegisterofPathers")));
    }

    void carriedRegisterNeedsPatherAndOpensCarrying()
    {
        auto* v = openView<frmViewRegisterofPathers>();
        // Takes the message boxes while it is in scope, so the test can read their texts and is
        // not held up waiting for a click.
        ui::TestScript script;
        v->datStartDate->setText(QStringLiteral("01-04-2024"));
        v->datEndDate->setText(QStringLiteral("30-04-2024"));
        v->cmdOK_Click();
        QCOMPARE(script.shownTexts(), QStringList { "Enter Pather" });
        // Only the heading row is left: without a pather nothing is loaded, not even the separator
        // and total.
        QCOMPARE(v->fGrid->rows(), 1);
        QCOMPARE(v->strNameList->rows(), 2); // the pathers, by nick name
        // Column 0 of the list is what the user sees and column 1 the ledger name that the choice
        // stands for.
        QCOMPARE(v->strNameList->textMatrix(0, 0), QStringLiteral("RAM"));
        QCOMPARE(v->strNameList->textMatrix(0, 1), QStringLiteral("Ram Lal Pather"));
        v->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"), QStringLiteral("Shyam Pather"));
        v->cmdOK_Click();
        // One heading row, one line for Shyam Pather, then the separator and the total.
        QCOMPARE(v->fGrid->rows(), 1 + 1 + 2);
        v->fGrid->setRow(1);
        v->fGrid->setFocus();
        QTest::keyClick(v->fGrid, Qt::Key_Return);
        auto* stub = dynamic_cast<VoucherFormStub*>(ui::FormRegistry::find(QStringLiteral("frmKachiDhuhai")));
        QVERIFY(stub);
        // The stub stands in for the voucher window and records the keys it is opened with; 13 is
        // the voucher number of the line in row 1.
        QCOMPARE(stub->keys, QStringList { "13" });
    }

    // A pather without a nick name is listed, searched and chosen by his ledger name.
    void patherWithoutNickNameListedByLedgerName_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("carried items") << "frmViewRegisterofPathers"
                                       << "Register of Pathers (Labour on Carried Items): Pather Name:- Ghasi Ram From "
                                          "01-04-2024 To 30-04-2024";
        QTest::newRow("actual moulding") << "frmViewRegisterOfPather2"
                                         << "Register of Pather (Labour on Actual Pathai)   Ghasi Ram From 01-04-2024 "
                                            "To 30-04-2024";
    }
    void patherWithoutNickNameListedByLedgerName()
    {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        // Written as plain SQL so that the nick name is NULL; the ledger added next has an empty
        // one. Both must fall back to the ledger name.
        fx.company->execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, "
                                           "strSecondaryGroupName) VALUES ('Ghasi Ram', NULL, 'Pather')"));
        fx.addLedger(QStringLiteral("Bhola Nath"), QStringLiteral(""));
        // One moulding line and one carrying voucher are added because the two registers count
        // different work. Whichever form the row opens, it finds exactly one line for Ghasi Ram.
        fx.addLine(2, 2, QStringLiteral("Ghasi Ram"), 100, 0, 50, 0);
        fx.addCarrying(
            14, QStringLiteral("2024-04-07"), QStringLiteral("Ghasi Ram"), 200, 0, QStringLiteral("Mohan"), 100, 0);
        // Opening a form by its name needs the report windows to be registered first.
        WindowRow::registerForms(reportsWindows());
        auto* v = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
        v->resize(1100, 600);
        v->show();
        v->Form_Activate();

        Pikro* list = v->strNameList;
        QStringList shown, taken;
        for (int r = 0; r < list->rows(); ++r) {
            shown << list->textMatrix(r, 0);
            taken << list->textMatrix(r, 1);
        }
        // The two pathers without a nick name show the ledger name in both columns; the seeded two
        // show RAM and SHY but still yield their full names.
        QCOMPARE(shown, QStringList({ "Bhola Nath", "Ghasi Ram", "RAM", "SHY" }));
        QCOMPARE(taken, QStringList({ "Bhola Nath", "Ghasi Ram", "Ram Lal Pather", "Shyam Pather" }));

        // Typed and completed (Ctrl+Space) as a user does, the list gives the ledger name.
        auto* box = list->findChild<QLineEdit*>(QStringLiteral("txtSearch"));
        QVERIFY(box);
        box->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(box, QStringLiteral("Ghasi"));
        QTest::keyClick(box, Qt::Key_Space, Qt::ControlModifier);
        // Lets any events still waiting after the key press run before the chosen text is read.
        QApplication::processEvents();
        QCOMPARE(list->text(), QStringLiteral("Ghasi Ram"));
        v->datStartDate->setText(QStringLiteral("01-04-2024"));
        v->datEndDate->setText(QStringLiteral("30-04-2024"));
        v->cmdOK_Click();
        QCOMPARE(v->windowTitle(), caption);
        // Heading, his single line, separator and total. The filter was typed into the boxes here,
        // so this also covers the path from the list's text to the query.
        QCOMPARE(v->fGrid->rows(), 1 + 1 + 2);
    }

    // A pather's name longer than 255 characters is bound whole, so his register finds his one
    // line: 100 bricks on the 3rd of April at 500 per 1000.
    void longNameFindsItsRows()
    {
        // The word and its blank are 7 characters, and 7 + 293 = 300, well past 255. The size is
        // checked so that a change to the prefix cannot shorten the name unnoticed.
        const QString name = QStringLiteral("Pather ") + QString(293, QLatin1Char('k'));
        QCOMPARE(name.size(), 300);
        fx.addLedger(name, QStringLiteral(""));
        fx.addLine(2, 2, name, 100, 0, 50, 0);
        auto* v = openView<frmViewRegisterOfPather2>();
        v->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"), name);
        v->cmdOK_Click();
        const QList<QStringList> expected = {
            { "03/04/2024", "2", "Field South", "100", "0", "50", "0", "50" },
            QStringList(8, QString(50, QLatin1Char('='))),
            { "Total", "", "", "100", "0", "50.00", "0.00", "50.00" },
        };
        QCOMPARE(gridRows(v->fGrid), expected);
    }

    void patherListFollowsTheCompanysListSettings()
    {
        // As loaded from the company's list height and font settings.
        intPikroListHeight = 1500;
        intPikroFontSize = 14;
        auto* v = openView<frmViewRegisterOfPather2>();
        QCOMPARE(v->strNameList->listHeight(), 1500);
        QCOMPARE(v->strNameList->font().pointSize(), 14);
    }

    void actualMouldingRegisterForOnePather()
    {
        auto* v = openView<frmViewRegisterOfPather2>();
        v->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"), QStringLiteral("Shyam Pather"));
        v->cmdOK_Click();
        QCOMPARE(v->windowTitle(),
            QStringLiteral(
                "Register of Pather (Labour on Actual Pathai)   Shyam Pather From 01-04-2024 To 30-04-2024"));
        // The bricks are paid at 500 per 1000: 500 give 250 and 1000 give 500. The tile amount of
        // 125.5 keeps its single decimal in the line and becomes 125.50 in the total; 750.00 +
        // 125.50 = 875.50.
        const QList<QStringList> expected = {
            { "02/04/2024", "1", "Field North", "500", "0", "250", "0", "250" },
            { "05/04/2024", "3", "Field North", "1000", "250", "500", "125.5", "625.5" },
            QStringList(8, QString(50, QLatin1Char('='))),
            { "Total", "", "", "1500", "250", "750.00", "125.50", "875.50" },
        };
        QCOMPARE(gridRows(v->fGrid), expected);
        QVERIFY(v->fGrid->colWidth(1) > 0); // the voucher number shows here
        // Row 2 is the line of 5 April, so the voucher window must be given key 3, the voucher
        // number and not the row number.
        v->fGrid->setRow(2);
        v->fGrid->setFocus();
        QTest::keyClick(v->fGrid, Qt::Key_Return);
        auto* stub = dynamic_cast<VoucherFormStub*>(ui::FormRegistry::find(QStringLiteral("frmRecordPathai")));
        QVERIFY(stub);
        QCOMPARE(stub->keys, QStringList { "3" });
    }

    // Yes writes the setting to the company; No applies it to the open window only. The second
    // column says whether an option should exist afterwards.
    void columnSettingKeptAcrossOpenings_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stored");
        QTest::newRow("yes") << vbYes << true;
        QTest::newRow("no") << vbNo << false;
    }
    void columnSettingKeptAcrossOpenings()
    {
        QFETCH(int, answer);
        QFETCH(bool, stored);
        auto* v = openView<frmViewPatherWiseAveragePathai>();
        v->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"));
        v->cmdOK_Click();
        QCOMPARE(v->lstCols->count(), 7);
        ui::TestScript script;
        // The answer is queued before the click because the question is asked while the click on
        // OK is still being handled.
        script.answer(answer);
        QTest::mouseClick(v->cmdColumns, Qt::LeftButton);
        QVERIFY(v->frameCols->isVisible());
        // Columns 2, 4, 5 and 6 are left unticked; the checks take column 2 as the hidden one and
        // column 3 as the one that stays.
        tick(v->lstCols, { 0, 1, 3 });
        v->txtReportCaption->setText(QStringLiteral("Moulders"));
        QTest::mouseClick(v->cmdColOK, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), QStringList { "Do you want to make new setting Permanent?" });
        QCOMPARE(script.shown().first().title, QStringLiteral("Confirm!"));
        QVERIFY(!v->frameCols->isVisible());
        QCOMPARE(v->fGrid->colWidth(2), 0);
        QVERIFY(v->fGrid->colWidth(3) > 0);
        v->cmdOK_Click(); // the choice holds across a reload, and the caption titles it
        QCOMPARE(v->fGrid->colWidth(2), 0);
        QVERIFY(v->windowTitle().startsWith(QStringLiteral("Moulders From ")));
        // The option is named ColSet_ followed by the form's name, so each window keeps its own
        // setting.
        const QString setting = fx.company->option(QStringLiteral("ColSet_frmViewPatherWiseAveragePathai")).toString();
        QCOMPARE(!setting.isEmpty(), stored);
        // A setting is a list of column-width pairs, so 2-0 means column 2 with width 0. The
        // commas on both sides keep the match from falling on part of another pair, such as 12-0
        // or 2-0 at the start of a longer width.
        if (stored)
            QVERIFY(setting.contains(QStringLiteral(",2-0,")));

        // The old window must be deleted, not just closed, so that the next call builds a new one.
        // With rstDefs cleared as well, what the new window shows has to come from a fresh read of
        // the settings.
        ui::FormRegistry::unload(v);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        rstDefs.reset();
        auto* again = openView<frmViewPatherWiseAveragePathai>();
        again->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"));
        again->cmdOK_Click();
        // Works in both directions: after Yes column 2 is still hidden and the caption is back,
        // after No the column has its width again and the caption box is empty.
        QCOMPARE(again->fGrid->colWidth(2) == 0, stored);
        QCOMPARE(again->txtReportCaption->text(), stored ? QStringLiteral("Moulders") : QString());
    }

    void noTickChangesNothing()
    {
        auto* v = openView<frmViewPatherWiseAveragePathai>();
        v->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"));
        v->cmdOK_Click();
        ui::TestScript script;
        v->cmdColumns_Click();
        tick(v->lstCols, {});
        QTest::mouseClick(v->cmdColOK, Qt::LeftButton);
        // With nothing ticked, OK asks no question and leaves the panel open, and all seven
        // columns keep a width, so a report cannot be left with every column hidden.
        QVERIFY(script.shown().isEmpty());
        QVERIFY(v->frameCols->isVisible());
        for (int c = 0; c < 7; ++c)
            QVERIFY(v->fGrid->colWidth(c) > 0);
    }

    // Both rows must give the same eight widths. In the second, a width that is not a number
    // counts as 0 and so hides its column, and the comma at the end does no harm.
    void widthsKeptWhenClosed_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("every column") << "0-990,1-0,2-1995,3-900,4-900,5-1095,6-1095,7-1200"
                                      << QList<int> { 990, 0, 1995, 900, 900, 1095, 1095, 1200 };
        QTest::newRow("bad width hides") << "0-990,1-abc,2-1995,3-900,4-900,5-1095,6-1095,7-1200,"
                                         << QList<int> { 990, 0, 1995, 900, 900, 1095, 1095, 1200 };
    }
    void widthsKeptWhenClosed()
    {
        QFETCH(QString, setting);
        QFETCH(QList<int>, widths);
        // Stored before the window opens, so the widths read below come from this text and not
        // from the form's own defaults.
        fx.company->setOption(QStringLiteral("ColSet_frmViewRegisterOfPather2"), setting);
        auto* v = openView<frmViewRegisterOfPather2>();
        v->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"), QStringLiteral("Shyam Pather"));
        v->cmdOK_Click();
        QList<int> shown;
        for (int c = 0; c < v->fGrid->cols(); ++c)
            shown << v->fGrid->colWidth(c);
        QCOMPARE(shown, widths);
        // Ticking a hidden column gives it 1500 twips and stores at once.
        ui::TestScript script;
        v->cmdColumns_Click();
        v->lstCols->item(1)->setCheckState(Qt::Checked);
        QTest::mouseClick(v->cmdColOK, Qt::LeftButton);
        // No question is asked here, where the company already holds a setting for this window.
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(v->fGrid->colWidth(1), 1500);
        // Changed after OK has stored the columns, so 2505 can reach the option only through
        // closing the window.
        v->fGrid->setColWidth(2, 2505);
        v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The text is written afresh from the grid: column 1 has its new 1500, column 2 the 2505
        // set by hand, and there is no comma at the end, whichever form was read.
        QCOMPARE(fx.company->option(QStringLiteral("ColSet_frmViewRegisterOfPather2")).toString(),
            QStringLiteral("0-990,1-1500,2-2505,3-900,4-900,5-1095,6-1095,7-1200"));
    }

    // The carrier-wise average opens under its design caption and loads under its report title;
    // its find dialog has a red caption strip on a rose face (red 236, green and blue 225).
    void carrierAverageCaptionsAndFindDialog()
    {
        WindowRow::registerForms(reportsWindows());
        ReportView* v = openView<frmViewCarrierWiseAverageDhuhai>();
        QCOMPARE(v->windowTitle(), QStringLiteral("Carrier Wise Average Kachi Bharai"));
        auto* face = v->frameFind->findChild<QLabel*>(QStringLiteral("lblDialogFind"));
        auto* strip = v->frameFind->findChild<QLabel*>(QStringLiteral("lblDialogFind(5)"));
        QVERIFY(face && strip);
        // The colour is a single number with red in the lowest byte, then green, then blue. The
        // strip's 0x0000E1 is therefore red 225 with no green or blue.
        QCOMPARE(face->property("BackColor").toUInt(), quint32(236 + 225 * 256 + 225 * 65536));
        QCOMPARE(strip->property("BackColor").toUInt(), quint32(0x0000E1));
        QCOMPARE(strip->text(), QStringLiteral(" Find"));
        // Sets the dates and loads in one call; the title changes from the design caption to the
        // report's own only at this point.
        v->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"));
        QCOMPARE(v->windowTitle(), QStringLiteral("Carrier Wise Average Dhuhai From 01-04-2024 To 30-04-2024"));
    }

    // The carrier-wise average's text page on the default page with no paper width set: portrait
    // columns of 29, 5, 4, 5, 9, 9 and 9 characters and six separators, 76 in all, more than the
    // paper width of 0, so the page is 76 + 3 = 79 wide and its rules 79 - 2 - 1 = 76 long.
    // Landscape (124 wide to share): 46, 8, 8, 8, 15, 14 and 15, 120 in all, a page of 123 and
    // rules of 120. The rules span the last column; the company's name is centred on the page.
    void carrierAverageTextPageGrowsToEveryColumn_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("rule");
        QTest::newRow("portrait") << false << QList<int> { 29, 5, 4, 5, 9, 9, 9 } << 76;
        QTest::newRow("landscape") << true << QList<int> { 46, 8, 8, 8, 15, 14, 15 } << 120;
    }
    void carrierAverageTextPageGrowsToEveryColumn()
    {
        QFETCH(bool, landscape);
        QFETCH(QList<int>, widths);
        QFETCH(int, rule);
        // The margins of 2 and 1 are the 3 added to the columns' width to give the page, 79 or
        // 123. The paper width of 0 makes sure that the columns decide the width.
        intPrnPaperWidth = 0;
        intPrnPaperLength = 70;
        intPrnLeftMargin = 2;
        intPrnRightMargin = 1;
        intPrnTopMargin = 5;
        intPrnBottomMargin = 5;
        WindowRow::registerForms(reportsWindows());
        ReportView* v = openView<frmViewCarrierWiseAverageDhuhai>();
        v->chkOrientation->setChecked(landscape);
        v->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"));
        ui::TestScript script;
        v->PrintPreviewToDos(true, 1);
        // This global outlives the test, so it is set to 80 before the checks, since a failing
        // check leaves the function at once.
        intPrnPaperWidth = 80;
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Lines in the file end in carriage return and line feed. Splitting at the line feed
        // leaves the carriage return on each line, which is why the expected lines below carry
        // one.
        const QList<QByteArray> lines = f.readAll().split('\n');
        // The two blanks are the left margin. Each column adds its equals signs and a bar, and the
        // bar after the last column is cut off again, which leaves six bars for seven columns.
        QByteArray separator = "  ";
        for (int width : widths)
            separator += QByteArray(width, '=') + "|";
        separator.chop(1);
        QVERIFY(lines.contains(separator + "\r"));
        // Counts whole lines equal to the rule, so a rule one character too long or too short is
        // not counted.
        QCOMPARE(lines.count(QByteArray("  ") + QByteArray(rule, '-') + "\r"), 3);
        const int page = rule + 3;
        const QByteArray name = CurrentCompanyHeading().nameLine().toLatin1();
        // The name is centred in the page less its left margin, and halves go to the even number.
        // On the portrait page a name of 18 characters gives 38.5 - 9 = 29.5, which rounds to 30,
        // so 32 blanks with the margin; cutting off the fraction would give 31.
        const int before = 2 + int(vb::roundHalfEven((page - 2) / 2.0 - name.size() / 2.0));
        QCOMPARE(lines.at(0), QByteArray(before, ' ') + name + "\r");
    }

    // A carrier's line of 100.00 on 8 April shared by three vouchers of 100 bricks each: shares of
    // 33.33, 33.33 and, for the line's last voucher, 33.34; the register's labour is the 100.00
    // the line credits the carrier.
    void carrierSharesAddUpToTheLine()
    {
        fx.addLedger(QStringLiteral("Kishan Carrier"), QStringLiteral("KIS"), QStringLiteral("Carrier"));
        fx.addLedger(QStringLiteral("Gopal Pather"), QStringLiteral("GOP"));
        const QStringList pathers { "Ram Lal Pather", "Shyam Pather", "Gopal Pather" };
        // The three vouchers, 21 to 23, have the same date, place and carrier as the carrier's
        // line added below, and their 100 bricks each make up its 300.
        for (int k = 0; k < pathers.size(); ++k)
            fx.company->execute(QStringLiteral("INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strLocationName, "
                                               "strCarrierName, numTotalBriks, numTotalTiles, strPatherName, "
                                               "numTotalBriksBeforeKat, numTotalTilesBeforeKat) VALUES (?, "
                                               "'2024-04-08', 'Field North', 'Kishan Carrier', 100, 0, ?, 100, 0)"),
                { 21 + k, pathers.at(k) });
        fx.company->execute(QStringLiteral("INSERT INTO KachiDhuhai_CarrierDetail (datDate, strCarrierName, "
                                           "strLocationName, numBriksB4Kat, numTilesB4Kat, numTotalQty, numNetQty, "
                                           "numDhuhaiRate, numDhuhaiRatePerItem, numDhuhaiAmt) VALUES ('2024-04-08', "
                                           "'Kishan Carrier', 'Field North', 300, 0, 300, 300, 1000, 3000, 100)"));
        WindowRow::registerForms(reportsWindows());
        ReportView* v = openView<frmViewRegisterofCarriers>();
        v->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"), QStringLiteral("Kishan Carrier"));
        // Two shares of 33.33 make 66.66, and voucher 23, the last, takes the remaining 33.34.
        // Rounding each share by itself would total 99.99.
        QCOMPARE(gridRows(v->fGrid),
            (QList<QStringList> { { "08/04/2024", "21", "Field North", "Ram Lal Pather", "100", "0", "33.33", "0", "33.33" },
                { "08/04/2024", "22", "Field North", "Shyam Pather", "100", "0", "33.33", "0", "33.33" },
                { "08/04/2024", "23", "Field North", "Gopal Pather", "100", "0", "33.34", "0", "33.34" },
                QStringList(9, QString(50, QLatin1Char('='))),
                { "Total", "", "", "", "300", "0", "100.00", "0.00", "100.00" } }));
        // The catalog turns the named query inside the statement into SQL that the connection can
        // run. This reads the ledger's side, apart from the register, so the two are checked
        // against each other.
        const auto credited = objADO->CmnConection().rows(
            db::QueryCatalog::expand(
                QStringLiteral("SELECT SUM(numCr) FROM Ac_qryMovements WHERE strLedgerName = 'Kishan Carrier'"))
                .sql);
        QCOMPARE(credited.value(0).value(0).toDouble(), 100.0);
    }
};

// The moc include has to follow the class, because a class with Q_OBJECT that is declared in a
// .cpp file needs its generated code in the same file.
TEJORA_TEST(tst_Registers)
#include "tst_Registers.moc"

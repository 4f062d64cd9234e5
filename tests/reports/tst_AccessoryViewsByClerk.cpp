// The two accessory reports on the season company as a clerk with the right to view reports meets
// them: opened by their menu items in the real main window, keys sent to the focused widget,
// buttons clicked, the real message boxes read.
//
// Added to the season: Kassi in the master with no quantity recorded; voucher 2 of 20-04-2024 to
// Ram Lal Pather, line 1 Tarpal 2 (no remark), line 2 Kassi 4 "Spare"; voucher 3 of 25-04-2024 to
// Shyam Pather, Sancha 9. So Ram Lal Pather's register reads, numbered 1 to 3 over the line
// numbers 1, 1, 2: Sancha 3 (voucher 1), Tarpal 2 and Kassi 4 (voucher 2). The stock summary:
// Sancha 10 available, 3 + 9 = 12 issued, balance -2; Tarpal 5, 2, 3; Kassi nothing recorded,
// 4 issued, balance 0 - 4 = -4.

#include "ReportClerkSteps.h"
#include "ReportsFixture.h"

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "core/rptCommon.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/ReportLabel.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "purchases/frmIssueMiscItems.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;
using reportsteps::click;

class tst_AccessoryViewsByClerk : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    QWidget* activeForm() const { return reportsteps::activeWidget(*main); }
    ReportView* open(const QString& command) { return reportsteps::openByMenu(*main, command); }
    static QStringList buttonRow(ReportView* view)
    {
        QList<QAbstractButton*> row;
        for (QAbstractButton* b : view->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (b->isVisibleTo(view) && b->y() < view->fGrid->y())
                row << b;
        std::sort(row.begin(), row.end(), [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
        QStringList texts;
        for (QAbstractButton* b : row)
            texts << b->text();
        return texts;
    }
    static QList<QStringList> rows(FlexGrid* g)
    {
        QList<QStringList> out;
        for (int r = g->fixedRows(); r < g->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < g->cols(); ++c)
                cells << g->textMatrix(r, c);
            out << cells;
        }
        return out;
    }
    // The party-wise register of Ram Lal Pather, chosen by keys where the window puts the focus.
    ReportView* loadRamLal()
    {
        ReportView* view = open(QStringLiteral("mnuPartyWiseIssueOfMiscItems"));
        if (!view || focusName() != QLatin1String("strPartyName"))
            return nullptr;
        type(QStringLiteral("Ram Lal Pather"));
        key(Qt::Key_Return);
        if (focusName() != QLatin1String("cmdOK"))
            return nullptr;
        click(view->cmdOK);
        return script->shown().isEmpty() ? view : nullptr;
    }

    // The period typed where the filter puts the focus; the focus then in the condition grid.
    static bool typePeriod(const QString& start, const QString& end)
    {
        if (focusName() != QLatin1String("datStartDate"))
            return false;
        type(start);
        key(Qt::Key_Return);
        if (focusName() != QLatin1String("datEndDate"))
            return false;
        type(end);
        key(Qt::Key_Return);
        return focusName() == QLatin1String("fgCondition");
    }
    // The issue register of April and May, with a condition row typed first when one is given.
    ReportView* loadIssueRegister(const QStringList& condition = {})
    {
        ReportView* view = open(QStringLiteral("mnuPathaiIssueRegisterComplete"));
        if (!view || !typePeriod(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024")))
            return nullptr;
        if (!condition.isEmpty()) {
            key(Qt::Key_Return);
            type(condition.at(0)); // the criterion
            key(Qt::Key_Return);
            for (int i = 0; i < condition.at(1).toInt(); ++i) // the comparison, by steps down the list
                key(Qt::Key_Down);
            key(Qt::Key_Return);
            type(condition.at(2)); // the value
            key(Qt::Key_Return);
            key(Qt::Key_Return); // And
        }
        click(view->cmdOK);
        return script->shown().isEmpty() ? view : nullptr;
    }
    static QStringList textPage()
    {
        QFile f(clsZarelsReporting::DefaultReportPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    }
    static QStringList cellsOf(const QString& line)
    {
        QStringList out = line.mid(2).split(QLatin1Char('|'));
        for (QString& c : out)
            c = c.trimmed();
        return out;
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        fx.start();
        testsupport::SeasonFixture::build();
        db::Connection& cn = objADO->CmnConection();
        cn.execute(QStringLiteral(
            "INSERT INTO AccessoryMaster (strAccessoryName, numTotalQtyAvailable) VALUES ('Kassi', NULL)"));
        cn.execute(QStringLiteral("INSERT INTO AccessoryIssue (numEntryNo, datDate, strLedgerName) VALUES "
                                  "(2, '2024-04-20', 'Ram Lal Pather'), (3, '2024-04-25', 'Shyam Pather')"));
        cn.execute(QStringLiteral(
            "INSERT INTO AccessoryIssueDetail (numEntryNo, numSrNo, strAccessoryName, numQuantity, datIssueDate, "
            "strRemarks) VALUES (2, 1, 'Tarpal', 2, '2024-04-20', NULL), (2, 2, 'Kassi', 4, '2024-04-20', 'Spare'), "
            "(3, 1, 'Sancha', 9, '2024-04-25', 'NA')"));
        QVERIFY(reportsteps::showToReportClerk(main, script));
    }
    void cleanup()
    {
        testsupport::unloadForms(true);
        script->clearRecords();
    }
    void cleanupTestCase() { reportsteps::finishReportClerk(fx, main, script); }

    // Without the right to view reports every accessory report is refused by the user's name.
    void viewsNeedTheReportsRight_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("party-wise issues") << "mnuPartyWiseIssueOfMiscItems";
        QTest::newRow("stock summary") << "mnuPathaiAccStkSmry";
        QTest::newRow("issue register") << "mnuPathaiIssueRegisterComplete";
    }
    void viewsNeedTheReportsRight()
    {
        QFETCH(QString, command);
        testsupport::logInAs(QStringLiteral("Mohan"), { { "chkMakeEntries" } });
        const auto back = qScopeGuard([] { testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } }); });
        QCOMPARE(CommandRegistry::instance().run(command), CommandRegistry::Result::Refused);
        QCOMPARE(script->shownTexts(), QStringList { "Mohan is not authorized to use this option." });
        QCOMPARE(qobject_cast<ReportView*>(activeForm()), nullptr);
    }

    // Opened: nothing loaded, the filter up with the focus in the party list, which holds every
    // ledger of the accounts sorted by name; Auto Refresh ticked but hidden. Enter in the empty
    // list moves on to OK, and OK refuses in words, back in the list with the dialog up.
    void partyWiseOpensOnItsFilter()
    {
        ReportView* view = open(QStringLiteral("mnuPartyWiseIssueOfMiscItems"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Party Wise Issue of Misc Items"));
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("strPartyName"));
        QCOMPARE(view->fGrid->cols(), 6);
        QCOMPARE(view->fGrid->rows(), view->fGrid->fixedRows());
        QVERIFY(view->chkAutoRefresh->isChecked());
        QVERIFY(!view->chkAutoRefresh->isVisible());
        Pikro* party = view->strNameList;
        QStringList names;
        for (int r = 0; r < party->rows(); ++r)
            names << party->textMatrix(r, 0);
        QVERIFY(names.contains(QStringLiteral("Ram Lal Pather")));
        QVERIFY(names.contains(QStringLiteral("Capital A/c"))); // a ledger of every group
        QStringList sorted = names;
        std::sort(sorted.begin(), sorted.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(names, sorted);
        // Dropped as wide as the box, 2000 twips high (no list options kept).
        QVERIFY(party->autoTab());
        QCOMPARE(party->listWidth(), party->widthTwips());
        QCOMPARE(party->listHeight(), 2000);
        QCOMPARE(buttonRow(view),
            (QStringList { "Fil&ter", "&Find...", "Clear &Bookmarks", "&Columns...", "&Auto Fit", "&Print", "Pr&eview",
                "&Return", "Landscape Printing" }));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdOK"));
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { "Enter Party Name" });
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("strPartyName"));
        QVERIFY(view->chkAutoRefresh->isVisible());
    }

    // OK with a party: every line of hers numbered from 1, the voucher number hidden, the title
    // naming her, the focus in the grid; Enter on a row opens its issue voucher.
    void partyWiseLoadsAndLeadsToTheVoucher()
    {
        ReportView* view = loadRamLal();
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Party Wise Issue of Misc Items: Ram Lal Pather"));
        QVERIFY(!view->frameFilter->isVisible());
        QVERIFY(view->chkAutoRefresh->isVisible());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QCOMPARE(rows(view->fGrid),
            (QList<QStringList> { { "1", "1", "Sancha", "3", "02/04/2024", "NA" },
                { "2", "2", "Tarpal", "2", "20/04/2024", "" }, { "3", "2", "Kassi", "4", "20/04/2024", "Spare" } }));
        QCOMPARE(view->fGrid->colWidth(1), 0);
        for (int i = 0; i < 2; ++i)
            key(Qt::Key_Down);
        QCOMPARE(view->fGrid->row(), 3);
        key(Qt::Key_Return);
        auto* voucher = qobject_cast<frmIssueMiscItems*>(activeForm());
        QVERIFY(voucher);
        QCOMPARE(voucher->numEntryNo->text(), QStringLiteral("2"));
    }

    // Esc from the grid: the filter dialog first, then the question to close; Ctrl+F trades the
    // filter dialog for the find box, Ctrl+Shift+F does nothing; Return closes unasked.
    void partyWiseKeysFromTheGrid()
    {
        ReportView* view = loadRamLal();
        QVERIFY(view);
        click(view->cmdFilter);
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("strPartyName"));
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!view->frameFilter->isVisible());
        QVERIFY(view->frameFind->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        key(Qt::Key_Escape);
        QVERIFY(!view->frameFind->isVisible());
        click(view->cmdFilter);
        key(Qt::Key_Escape);
        QVERIFY(!view->frameFilter->isVisible());
        QVERIFY(script->shown().isEmpty());
        testsupport::clickCell(view->fGrid, 1, 2);
        key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!view->frameFind->isVisible());
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to Close this form?" });
        QCOMPARE(script->shown().first().title, QStringLiteral("Confirm"));
        QCOMPARE(activeForm(), view);
        click(view->cmdReturn);
        QCOMPARE(script->shown().size(), 1);
        QVERIFY(activeForm() != view);
    }

    // With nothing kept the chooser opens all unticked and OK does nothing; every column ticked
    // shows Entry No 1500 twips wide at once, kept at the next opening without a question.
    void partyWiseChooserKeepsEntryNo()
    {
        SaveOption(QStringLiteral("ColSet_frmViewPartyWiseIssueofMiscItems"), QString());
        ReportView* view = loadRamLal();
        QVERIFY(view);
        const int accessoryWidth = view->fGrid->colWidth(2);
        click(view->cmdColumns);
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        for (int i = 0; i < view->lstCols->count(); ++i)
            QCOMPARE(view->lstCols->item(i)->checkState(), Qt::Unchecked);
        click(view->cmdColOK);
        QVERIFY(view->frameCols->isVisible());
        for (int i = 0; i < view->lstCols->count(); ++i)
            view->lstCols->item(i)->setCheckState(Qt::Checked);
        click(view->cmdColOK);
        QVERIFY(script->shown().isEmpty());
        QVERIFY(!view->frameCols->isVisible());
        QCOMPARE(view->fGrid->colWidth(1), 1500);
        QCOMPARE(view->fGrid->colWidth(2), accessoryWidth);
        click(view->cmdReturn);
        view = loadRamLal();
        QVERIFY(view);
        QCOMPARE(view->fGrid->colWidth(1), 1500);
    }

    // The find box from the loaded grid: N before any search opens it; a text that is no date in
    // Issue Date is refused; Find First marks the first match blue, N from the grid adds the next
    // ones, past the last the text is not found; Whole Word needs the whole cell, in any case.
    void partyWiseFindFromTheGrid()
    {
        ReportView* view = loadRamLal();
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_N);
        QVERIFY(view->frameFind->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        QStringList titles;
        for (int i = 0; i < view->lstFind->count(); ++i)
            titles << view->lstFind->itemText(i).trimmed();
        QCOMPARE(titles, (QStringList { "Sr No", "Entry No", "Accessory Name", "Quantity", "Issue Date", "Remarks" }));
        view->lstFind->setCurrentIndex(4);
        testsupport::settle();
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtFind"));
        type(QStringLiteral("abc"));
        click(view->cmdFindFirst);
        QCOMPARE(script->shownTexts(), QStringList { "Invalid Date" });
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("txtFind"));
        script->clearRecords();
        // Chosen by keys in the list, the column empties the text.
        view->lstFind->setFocus();
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        QCOMPARE(view->lstFind->currentIndex(), 2);
        QCOMPARE(view->txtFind->text(), QString());
        view->txtFind->setFocus();
        type(QStringLiteral("A"));
        click(view->cmdFindFirst);
        QVERIFY(script->shown().isEmpty());
        QCOMPARE(g->row(), 1);
        QCOMPARE(g->col(), 2);
        key(Qt::Key_Escape);
        QVERIFY(!view->frameFind->isVisible());
        g->setFocus();
        key(Qt::Key_N);
        QCOMPARE(g->row(), 2);
        key(Qt::Key_N);
        QCOMPARE(g->row(), 3);
        key(Qt::Key_N);
        QCOMPARE(script->shownTexts(), QStringList { "A not found" });
        QCOMPARE(g->row(), 3);
        script->clearRecords();
        // Whole word: "tarpal" is Tarpal's whole cell, "tarp" is none.
        key(Qt::Key_F, Qt::ControlModifier);
        view->lstFind->setCurrentIndex(2);
        view->chkFindWholeWord->setChecked(true);
        view->txtFind->setText(QStringLiteral("tarp"));
        click(view->cmdFindFirst);
        QCOMPARE(script->shownTexts(), QStringList { "tarp not found" });
        script->clearRecords();
        view->txtFind->setText(QStringLiteral("tarpal"));
        click(view->cmdFindFirst);
        QVERIFY(script->shown().isEmpty());
        QCOMPARE(g->row(), 2);
    }

    // A kept report caption heads the register; a kept setting of two pieces shows the first
    // column at its width and hides every column it does not name.
    void partyWiseKeptCaptionAndShortSetting()
    {
        SaveOption(QStringLiteral("RptCap_frmViewPartyWiseIssueofMiscItems"), QStringLiteral("Accessories to"));
        SaveOption(QStringLiteral("ColSet_frmViewPartyWiseIssueofMiscItems"), QStringLiteral("0-1500,1-0"));
        const auto forget = qScopeGuard([] {
            SaveOption(QStringLiteral("RptCap_frmViewPartyWiseIssueofMiscItems"), QString());
            SaveOption(QStringLiteral("ColSet_frmViewPartyWiseIssueofMiscItems"), QString());
        });
        ReportView* view = loadRamLal();
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Accessories to: Ram Lal Pather"));
        QList<int> widths;
        for (int c = 0; c < view->fGrid->cols(); ++c)
            widths << view->fGrid->colWidth(c);
        QCOMPARE(widths, (QList<int> { 1500, 0, 0, 0, 0, 0 }));
        click(view->cmdColumns);
        QCOMPARE(view->lstCols->item(0)->checkState(), Qt::Checked);
        for (int i = 1; i < view->lstCols->count(); ++i)
            QCOMPARE(view->lstCols->item(i)->checkState(), Qt::Unchecked);
    }

    // Coming back after a change counted as one: the register of the party reloads on the row
    // it stood on, and the party list is read again with the party still chosen.
    void partyWiseAutoRefreshKeepsTheRow()
    {
        ReportView* view = loadRamLal();
        QVERIFY(view);
        key(Qt::Key_Down);
        QCOMPARE(view->fGrid->row(), 2);
        QMdiSubWindow* own = main->mdiArea->activeSubWindow();
        db::Connection& cn = objADO->CmnConection();
        const auto undo = qScopeGuard([&cn] {
            cn.execute(QStringLiteral("DELETE FROM AccessoryIssueDetail WHERE numEntryNo = 2 AND numSrNo = 3"));
            cn.execute(QStringLiteral("DELETE FROM Ac_LedgerMaster WHERE strLedgerName = 'Aaru Pather'"));
            objADO->TRANSACTION_NO += 1;
        });
        QVERIFY(open(QStringLiteral("mnuPathaiAccStkSmry")));
        cn.execute(
            QStringLiteral("INSERT INTO AccessoryIssueDetail (numEntryNo, numSrNo, strAccessoryName, "
                           "numQuantity, datIssueDate, strRemarks) VALUES (2, 3, 'Sancha', 1, '2024-04-20', 'NA')"));
        cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                  "numOpeningBalance, strDrCr) VALUES ('Aaru Pather', 'Sundry Creditors', 0, 'Cr')"));
        objADO->TRANSACTION_NO += 1;
        main->mdiArea->setActiveSubWindow(own);
        testsupport::settle();
        QCOMPARE(view->fGrid->rows(), 1 + 4);
        QCOMPARE(rows(view->fGrid).last(), (QStringList { "4", "2", "Sancha", "1", "20/04/2024", "NA" }));
        QCOMPARE(view->fGrid->row(), 2);
        QCOMPARE(view->strNameList->textMatrix(0, 0), QStringLiteral("Aaru Pather"));
        QCOMPARE(view->strNameList->text(), QStringLiteral("Ram Lal Pather"));
    }

    // The stock summary's text page, previewed: its own title whatever caption is kept; the four
    // columns of 24, 20, 16 and 12 characters (portrait) or 38, 32, 26 and 20 (landscape), one bar
    // between them; the figures in two decimals, an empty one blank, a negative with its sign.
    void stockSummaryTextPage_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QList<int>>("columns");
        QTest::newRow("portrait") << false << QList<int> { 24, 20, 16, 12 };
        QTest::newRow("landscape") << true << QList<int> { 38, 32, 26, 20 };
    }
    void stockSummaryTextPage()
    {
        QFETCH(bool, landscape);
        QFETCH(QList<int>, columns);
        SaveOption(QStringLiteral("ColSet_frmViewPathaiAccStkSmry"), QString());
        ReportView* view = open(QStringLiteral("mnuPathaiAccStkSmry"));
        QVERIFY(view);
        QVERIFY(!view->chkOrientation->isChecked());
        if (landscape)
            click(view->chkOrientation);
        QFile::remove(clsZarelsReporting::DefaultReportPath());
        script->answerInput(QStringLiteral("2"));
        click(view->cmdPreview);
        QCOMPARE(script->inputs().size(), 1);
        QCOMPARE(script->inputs().at(0).title, QStringLiteral("Print Settings"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        QVERIFY(lines.contains(QStringLiteral("  Pathai Accessory Stock Summary")));
        const auto lineWith = [&lines](const QString& text) {
            for (const QString& l : lines)
                if (l.contains(text))
                    return l.mid(2); // the left margin
            return QString();
        };
        // A row's right-aligned figures fill their columns to the last character.
        QList<int> widths;
        for (const QString& cell : lineWith(QStringLiteral("Sancha")).split(QLatin1Char('|')))
            widths << int(cell.size());
        QCOMPARE(widths, columns);
        // The dashed lines run as wide as the table: the columns and their bars.
        int table = int(columns.size()) - 1;
        for (int w : columns)
            table += w;
        QList<int> dashes;
        for (const QString& l : lines)
            if (l.trimmed().startsWith(QLatin1String("---")))
                dashes << int(l.mid(2).size());
        QCOMPARE(dashes.size(), 3);
        QCOMPARE(dashes, QList<int>(3, table));
        const auto cells = [&lineWith](const QString& name) {
            QStringList out = lineWith(name).split(QLatin1Char('|'));
            for (QString& c : out)
                c = c.trimmed();
            return out;
        };
        QCOMPARE(cells(QStringLiteral("Sancha")), (QStringList { "Sancha", "10.00", "12.00", "-2.00" }));
        QCOMPARE(cells(QStringLiteral("Kassi")), (QStringList { "Kassi", "", "4.00", "-4.00" }));
        QCOMPARE(cells(QStringLiteral("Tarpal")), (QStringList { "Tarpal", "5.00", "2.00", "3.00" }));
    }

    // The page print of the stock summary at the widths 3155, 2657, 2196 and 1679 twips (9687 in
    // all): a caption is Int(width / 9687 x page) - 80 wide, the next one 80 further on from 20;
    // the page 10400 twips, or 15090 with Landscape Printing. Its own title over a kept caption.
    void stockSummaryPagePrint_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<int>>("lefts");
        QTest::newRow("portrait") << false << QList<int> { 3307, 2772, 2277, 1722 }
                                  << QList<int> { 20, 3407, 6259, 8616 };
        QTest::newRow("landscape") << true << QList<int> { 4834, 4058, 3340, 2535 }
                                   << QList<int> { 20, 4934, 9072, 12492 };
    }
    void stockSummaryPagePrint()
    {
        QFETCH(bool, landscape);
        QFETCH(QList<int>, widths);
        QFETCH(QList<int>, lefts);
        SaveOption(QStringLiteral("ColSet_frmViewPathaiAccStkSmry"), QStringLiteral("0-3155,1-2657,2-2196,3-1679"));
        SaveOption(QStringLiteral("RptCap_frmViewPathaiAccStkSmry"), QStringLiteral("Kiln stock"));
        const auto forget = qScopeGuard([] {
            SaveOption(QStringLiteral("ColSet_frmViewPathaiAccStkSmry"), QString());
            SaveOption(QStringLiteral("RptCap_frmViewPathaiAccStkSmry"), QString());
        });
        ReportView* view = open(QStringLiteral("mnuPathaiAccStkSmry"));
        QVERIFY(view);
        if (landscape)
            click(view->chkOrientation);
        script->answerInput(QStringLiteral("1"));
        click(view->cmdPreview);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        rptCommon& rpt = rptCommon::shared();
        QCOMPARE(
            rpt.label(QStringLiteral("lblReportTitle"))->caption(), QStringLiteral("Pathai Accessory Stock Summary"));
        QList<int> gotWidths, gotLefts;
        QStringList captions;
        for (int n = 0; n < 4; ++n) {
            ReportLabel* label = rpt.label(QStringLiteral("lblPH_%1").arg(n));
            gotWidths << label->width();
            gotLefts << label->left();
            captions << label->caption().trimmed();
        }
        QCOMPARE(captions, (QStringList { "Accessory Name", "Available Qty", "Issued Qty", "Balance" }));
        QCOMPARE(gotWidths, widths);
        QCOMPARE(gotLefts, lefts);
        QVERIFY(!rpt.label(QStringLiteral("lblPH_4"))->isVisible());
        rptCommon::releaseShared();
    }

    // The register prints its five shown columns under its title; Entry No, hidden, stays out.
    void partyWiseTextPage()
    {
        SaveOption(QStringLiteral("ColSet_frmViewPartyWiseIssueofMiscItems"), QString());
        ReportView* view = loadRamLal();
        QVERIFY(view);
        QFile::remove(clsZarelsReporting::DefaultReportPath());
        script->answerInput(QStringLiteral("2"));
        click(view->cmdPreview);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        QVERIFY(lines.contains(QStringLiteral("  Party Wise Issue of Misc Items: Ram Lal Pather")));
        QStringList header, kassi;
        for (const QString& l : lines) {
            if (l.contains(QLatin1String("Accessory Name")))
                header = l.split(QLatin1Char('|'));
            if (l.contains(QLatin1String("Kassi")))
                kassi = l.split(QLatin1Char('|'));
        }
        for (QString& c : header)
            c = c.trimmed();
        for (QString& c : kassi)
            c = c.trimmed();
        QCOMPARE(header, (QStringList { "Sr No", "Accessory Name", "Quantity", "Issue Date", "Remarks" }));
        QCOMPARE(kassi, (QStringList { "3", "Kassi", "4.00", "20/04/2024", "Spare" }));
    }

    // Opened: the filter up with both dates empty, the condition grid's one empty row, Auto
    // Refresh hidden; a box emptied and left stays empty; a reversed period is refused in words.
    void issueRegisterOpensAndRefuses()
    {
        ReportView* view = open(QStringLiteral("mnuPathaiIssueRegisterComplete"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Pathai Assessory Issue Register"));
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        QCOMPARE(view->datStartDate->text(), QString());
        QCOMPARE(view->datEndDate->text(), QString());
        QVERIFY(!view->chkAutoRefresh->isVisible());
        auto* conditions = view->findChild<FlexGrid*>(QStringLiteral("fgCondition"));
        QVERIFY(conditions);
        QCOMPARE(conditions->rows(), 2);
        QStringList heads;
        for (int c = 0; c < conditions->cols(); ++c)
            heads << conditions->textMatrix(0, c).trimmed();
        QCOMPARE(heads, (QStringList { "Filter On", "Field Name", "Comparison", "Filter Value", "And/Or" }));
        QCOMPARE(conditions->colWidth(1), 0);
        QCOMPARE(buttonRow(view),
            (QStringList { "Fil&ter", "&Find...", "Clear &Bookmarks", "&Columns...", "&Auto Fit", "&Highlighted",
                "&Print", "Pr&eview", "&Return", "Landscape Printing" }));
        type(QStringLiteral("01-04-2024"));
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        key(Qt::Key_Return);
        // Emptied and left, the box has no date to take: it stays empty.
        QCOMPARE(view->datStartDate->text(), QString());
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(typePeriod(QStringLiteral("31-05-2024"), QStringLiteral("01-04-2024")));
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { "End Date cannot be less than Start Date." });
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QVERIFY(view->frameFilter->isVisible());
    }

    // OK asks for each date left empty and loads nothing; the refused OK ends with the focus back
    // in the start date, the end date's refusal too.
    void issueRegisterAsksForEachDate_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::newRow("no start") << ""
                                  << "31-05-2024"
                                  << "Enter Start Date";
        QTest::newRow("no end") << "01-04-2024"
                                << ""
                                << "Enter End Date";
    }
    void issueRegisterAsksForEachDate()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        ReportView* view = open(QStringLiteral("mnuPathaiIssueRegisterComplete"));
        QVERIFY(view);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(start);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datEndDate"));
        type(end);
        key(Qt::Key_Return);
        QCOMPARE(view->datStartDate->text(), start);
        QCOMPARE(view->datEndDate->text(), end);
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { message });
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        QCOMPARE(view->fGrid->rows(), 1);
    }

    // Issues of an earlier year are listed as any others: voucher 4 of 15-03-2023 to Shyam
    // Pather, Tarpal 1 "Old", inside April 2022 to March 2023; voucher 5 of 31-03-2022, Kassi 2,
    // a day before it, left out.
    void issueRegisterListsAnEarlierYear()
    {
        db::Connection& cn = objADO->CmnConection();
        cn.execute(QStringLiteral("INSERT INTO AccessoryIssue (numEntryNo, datDate, strLedgerName) VALUES "
                                  "(4, '2023-03-15', 'Shyam Pather'), (5, '2022-03-31', 'Ram Lal Pather')"));
        cn.execute(QStringLiteral(
            "INSERT INTO AccessoryIssueDetail (numEntryNo, numSrNo, strAccessoryName, numQuantity, datIssueDate, "
            "strRemarks) VALUES (4, 1, 'Tarpal', 1, '2023-03-15', 'Old'), (5, 1, 'Kassi', 2, '2022-03-31', NULL)"));
        const auto away = qScopeGuard([&cn] {
            cn.execute(QStringLiteral("DELETE FROM AccessoryIssueDetail WHERE numEntryNo IN (4, 5)"));
            cn.execute(QStringLiteral("DELETE FROM AccessoryIssue WHERE numEntryNo IN (4, 5)"));
        });
        ReportView* view = open(QStringLiteral("mnuPathaiIssueRegisterComplete"));
        QVERIFY(view);
        QVERIFY(typePeriod(QStringLiteral("01-04-2022"), QStringLiteral("31-03-2023")));
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList());
        QVERIFY(!view->frameFilter->isVisible());
        QCOMPARE(view->windowTitle(), QStringLiteral("Pathai Assessory Issue Register From 01-04-2022 To 31-03-2023"));
        QCOMPARE(rows(view->fGrid),
            (QList<QStringList> { { "15/03/2023", "4", "Shyam Pather", "1", "Tarpal", "1", "15/03/2023", "Old" } }));
    }

    // Loaded: every line of the period, the title with its dates, the focus in the grid; Enter
    // opens the row's voucher.
    void issueRegisterLeadsToTheVoucher()
    {
        ReportView* view = loadIssueRegister();
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Pathai Assessory Issue Register From 01-04-2024 To 31-05-2024"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(rows(g),
            (QList<QStringList> { { "02/04/2024", "1", "Ram Lal Pather", "1", "Sancha", "3", "02/04/2024", "NA" },
                { "20/04/2024", "2", "Ram Lal Pather", "1", "Tarpal", "2", "20/04/2024", "" },
                { "20/04/2024", "2", "Ram Lal Pather", "2", "Kassi", "4", "20/04/2024", "Spare" },
                { "25/04/2024", "3", "Shyam Pather", "1", "Sancha", "9", "25/04/2024", "NA" } }));
        // Further right than the voucher's three columns the cursor moves cell by cell.
        testsupport::clickCell(g, 1, 4);
        key(Qt::Key_Down);
        QCOMPARE(g->row(), 2);
        key(Qt::Key_Return);
        auto* voucher = qobject_cast<frmIssueMiscItems*>(activeForm());
        QVERIFY(voucher);
        QCOMPARE(voucher->numEntryNo->text(), QStringLiteral("2"));
    }

    // In the date column the arrows step a date's rows as one: Down onto 20/04 stands on its last
    // row, Down again on 25/04, Up back onto 20/04 on its first row.
    void issueRegisterStepsByDate()
    {
        ReportView* view = loadIssueRegister();
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        testsupport::clickCell(g, 1, 0);
        QCOMPARE(g->row(), 1);
        key(Qt::Key_Down);
        // The later steps hang on this one.
        QCOMPARE(g->row(), 3);
        key(Qt::Key_Down);
        QCOMPARE(g->row(), 4);
        key(Qt::Key_Up);
        QCOMPARE(g->row(), 2);
    }

    // A condition typed by keys narrows the register and is told in its title; a value that is
    // no number for a number field is refused in words.
    void issueRegisterCondition()
    {
        ReportView* view
            = loadIssueRegister({ QStringLiteral("Issued To"), QStringLiteral("2"), QStringLiteral("Shyam Pather") });
        QVERIFY2(view, qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(),
            QStringLiteral("Pathai Assessory Issue Register From 01-04-2024 To 31-05-2024 Where Issued To  =  "
                           "Shyam Pather"));
        QCOMPARE(rows(view->fGrid).size(), 1);
        QCOMPARE(rows(view->fGrid).first().value(2), QStringLiteral("Shyam Pather"));
        click(view->cmdFilter);
        auto* conditions = view->findChild<FlexGrid*>(QStringLiteral("fgCondition"));
        QVERIFY(conditions);
        testsupport::clickCell(conditions, conditions->rows() - 1, 0);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCriteria"));
        type(QStringLiteral("Quantity"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strValue"));
        type(QStringLiteral("12a"));
        key(Qt::Key_Return);
        QCOMPARE(script->shownTexts(), QStringList { "Invalid Number." });
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
    }

    // The condition grid's editors by keys: the eight criteria in their order; Enter on an empty
    // criterion leaves the editor and writes no field; a date that is none is refused; a text
    // field offers the period's values once each, ascending; Remove Filter leaves one empty row,
    // and OK then loads the whole period.
    void issueRegisterConditionEditors()
    {
        ReportView* view = open(QStringLiteral("mnuPathaiIssueRegisterComplete"));
        QVERIFY(view);
        QVERIFY(typePeriod(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024")));
        auto* conditions = view->findChild<FlexGrid*>(QStringLiteral("fgCondition"));
        auto* criteria = view->findChild<Pikro*>(QStringLiteral("strCriteria"));
        auto* values = view->findChild<Pikro*>(QStringLiteral("strValue"));
        QVERIFY(conditions && criteria && values);
        QStringList captions;
        for (int r = 0; r < criteria->rows(); ++r)
            captions << criteria->textMatrix(r, 0);
        QCOMPARE(captions,
            (QStringList {
                "Date", "Entry No", "Issued To", "Sr No", "Accessory Name", "Quantity", "Issue Date", "Remarks" }));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCriteria"));
        key(Qt::Key_Return);
        QVERIFY(focusName() != QLatin1String("strCriteria"));
        QCOMPARE(conditions->textMatrix(1, 0), QString());
        QCOMPARE(conditions->textMatrix(1, 1), QString());

        testsupport::clickCell(conditions, 1, 0);
        key(Qt::Key_Return);
        type(QStringLiteral("Date"));
        key(Qt::Key_Return);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strValue"));
        QCOMPARE(values->rows() <= 1, true); // a date takes no list
        type(QStringLiteral("31/02/2024"));
        key(Qt::Key_Return);
        QCOMPARE(script->shownTexts(), QStringList { "Invalid Date." });
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(script->shown().first().icon, vbCritical);
        QCOMPARE(conditions->textMatrix(1, 3), QString());
        script->clearRecords();
        key(Qt::Key_Escape);

        testsupport::clickCell(conditions, 1, 0);
        key(Qt::Key_Return);
        type(QStringLiteral("Issued To"));
        key(Qt::Key_Return);
        QCOMPARE(conditions->textMatrix(1, 1), QStringLiteral("strIssuedTo"));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strValue"));
        QStringList offered;
        for (int r = values->fixedRows(); r < values->rows(); ++r)
            offered << values->textMatrix(r, 0);
        QCOMPARE(offered, (QStringList { "Ram Lal Pather", "Shyam Pather" }));
        key(Qt::Key_Escape);

        click(view->findChild<QPushButton*>(QStringLiteral("cmdRemoveFilter")));
        QCOMPARE(conditions->rows(), 2);
        for (int c = 0; c < conditions->cols(); ++c)
            QCOMPARE(conditions->textMatrix(1, c), QString());
        click(view->cmdOK);
        QVERIFY(script->shown().isEmpty());
        QCOMPARE(view->windowTitle(), QStringLiteral("Pathai Assessory Issue Register From 01-04-2024 To 31-05-2024"));
        QCOMPARE(rows(view->fGrid).size(), 4);
    }

    // A row's field changed to a date under a text value: OK refuses the row in words rather
    // than build a date out of it.
    void issueRegisterFieldChangedUnderItsValue()
    {
        ReportView* view = open(QStringLiteral("mnuPathaiIssueRegisterComplete"));
        QVERIFY(view);
        QVERIFY(typePeriod(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024")));
        auto* conditions = view->findChild<FlexGrid*>(QStringLiteral("fgCondition"));
        QVERIFY(conditions);
        key(Qt::Key_Return);
        type(QStringLiteral("Remarks"));
        key(Qt::Key_Return);
        key(Qt::Key_Down); // Like
        key(Qt::Key_Return);
        type(QStringLiteral("abc"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(conditions->textMatrix(1, 3), QStringLiteral("abc"));
        testsupport::clickCell(conditions, 1, 0);
        key(Qt::Key_Return);
        type(QStringLiteral("Date"));
        key(Qt::Key_Return);
        key(Qt::Key_Escape);
        QCOMPARE(conditions->textMatrix(1, 1), QStringLiteral("datDate"));
        QCOMPARE(script->shownTexts(), QStringList());
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { "Condition row 1: Invalid Date." });
        QVERIFY(view->frameFilter->isVisible());
    }

    // The text page prints a date, an entry number or a receiver blank where it repeats the line
    // above (voucher 2's receiver is voucher 1's too); every line's own cells print, quantities in
    // two decimals.
    void issueRegisterTextPageBlanksRepeats()
    {
        ReportView* view = loadIssueRegister();
        QVERIFY(view);
        QFile::remove(clsZarelsReporting::DefaultReportPath());
        script->answerInput(QStringLiteral("2"));
        click(view->cmdPreview);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QList<QStringList> printed;
        for (const QString& l : textPage())
            if (l.contains(QLatin1String("Sancha")) || l.contains(QLatin1String("Tarpal"))
                || l.contains(QLatin1String("Kassi")))
                printed << cellsOf(l);
        QCOMPARE(printed.size(), 4);
        QList<QStringList> lineCells, dates;
        for (const QStringList& cells : printed) {
            lineCells << cells.mid(1, 5) + cells.mid(7);
            dates << QStringList { cells.value(0), cells.value(6) };
        }
        QCOMPARE(lineCells,
            (QList<QStringList> { { "1", "Ram Lal Pather", "1", "Sancha", "3.00", "NA" },
                { "2", "", "1", "Tarpal", "2.00", "" }, { "", "", "2", "Kassi", "4.00", "Spare" },
                { "3", "Shyam Pather", "1", "Sancha", "9.00", "NA" } }));
        // A date cut to its column's share would read as another date (02/04/20).
        QCOMPARE(dates,
            (QList<QStringList> { { "02/04/2024", "02/04/2024" }, { "20/04/2024", "20/04/2024" }, { "", "20/04/2024" },
                { "25/04/2024", "25/04/2024" } }));
    }

    // Landscape Printing clicked is kept for the next opening; the text page is then 120 wide.
    void issueRegisterKeepsItsOrientation()
    {
        SaveOption(QStringLiteral("frmViewPathaiAssIsuReg_chkOrientation"), QStringLiteral("0"));
        ReportView* view = loadIssueRegister();
        QVERIFY(view);
        QVERIFY(!view->chkOrientation->isChecked());
        click(view->chkOrientation);
        QCOMPARE(GetOption(QStringLiteral("frmViewPathaiAssIsuReg_chkOrientation"), true), QStringLiteral("1"));
        click(view->cmdReturn);
        view = loadIssueRegister();
        QVERIFY(view);
        QVERIFY(view->chkOrientation->isChecked());
        QFile::remove(clsZarelsReporting::DefaultReportPath());
        script->answerInput(QStringLiteral("2"));
        click(view->cmdPreview);
        int widest = 0;
        for (const QString& l : textPage())
            if (l.contains(QLatin1String("Kassi")))
                widest = int(l.size());
        // Eight columns of 120 - 2 - 1 = 117 characters' share, bars between: the Remarks column
        // ends the line at the right margin.
        QVERIFY2(widest > 100 && widest <= 119, qPrintable(QString::number(widest)));
        SaveOption(QStringLiteral("frmViewPathaiAssIsuReg_chkOrientation"), QStringLiteral("0"));
    }

    // A caption typed in the chooser and cancelled still heads the next load, and is gone at the
    // next opening.
    void partyWiseCancelledCaption()
    {
        SaveOption(QStringLiteral("ColSet_frmViewPartyWiseIssueofMiscItems"), QString());
        ReportView* view = loadRamLal();
        QVERIFY(view);
        click(view->cmdColumns);
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        view->txtReportCaption->setFocus();
        type(QStringLiteral("Issued"));
        click(view->cmdColCancle);
        QVERIFY(!view->frameCols->isVisible());
        click(view->cmdFilter);
        click(view->cmdOK);
        QCOMPARE(view->windowTitle(), QStringLiteral("Issued: Ram Lal Pather"));
        click(view->cmdReturn);
        view = loadRamLal();
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Party Wise Issue of Misc Items: Ram Lal Pather"));
    }

    // A column the chooser hides in the stock summary stays hidden at the next opening; Ctrl+F
    // shows the find box and hides it again, Ctrl+Alt+F does nothing.
    void stockSummaryKeepsAHiddenColumn()
    {
        SaveOption(QStringLiteral("ColSet_frmViewPathaiAccStkSmry"), QString());
        ReportView* view = open(QStringLiteral("mnuPathaiAccStkSmry"));
        QVERIFY(view);
        click(view->cmdColumns);
        for (int i = 0; i < view->lstCols->count(); ++i)
            view->lstCols->item(i)->setCheckState(i == 1 ? Qt::Unchecked : Qt::Checked);
        const int issued = view->fGrid->colWidth(2);
        click(view->cmdColOK);
        QCOMPARE(view->fGrid->colWidth(1), 0);
        click(view->cmdReturn);
        view = open(QStringLiteral("mnuPathaiAccStkSmry"));
        QVERIFY(view);
        QCOMPARE(view->fGrid->colWidth(1), 0);
        QCOMPARE(view->fGrid->colWidth(2), issued);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(!view->frameFind->isVisible());
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(view->frameFind->isVisible());
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!view->frameFind->isVisible());
        SaveOption(QStringLiteral("ColSet_frmViewPathaiAccStkSmry"), QString());
    }

    // The summary loads at its first activation with every accessory of the master; the grid has
    // the focus, Enter there opens nothing, and a kept report caption leaves the title alone.
    void stockSummaryLoadsAtOnce()
    {
        SaveOption(QStringLiteral("RptCap_frmViewPathaiAccStkSmry"), QStringLiteral("Kiln stock"));
        ReportView* view = open(QStringLiteral("mnuPathaiAccStkSmry"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Pathai Accessory Stock Summary"));
        QCOMPARE(view->txtReportCaption->text(), QStringLiteral("Kiln stock"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QList<QStringList> got = rows(view->fGrid);
        std::sort(got.begin(), got.end());
        QCOMPARE(got,
            (QList<QStringList> {
                { "Kassi", "", "4", "-4" }, { "Sancha", "10", "12", "-2" }, { "Tarpal", "5", "2", "3" } }));
        QVERIFY(!view->chkAutoRefresh->isVisible());
        QCOMPARE(buttonRow(view),
            (QStringList { "&Find...", "Clear &Bookmarks", "&Columns...", "&Auto Fit", "&Print", "Pr&eview", "&Return",
                "Landscape Printing" }));
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(activeForm(), view);
        QVERIFY(script->shown().isEmpty());
        script->answer(vbYes);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to Close this form?" });
        QVERIFY(activeForm() != view);
    }
};

TEJORA_TEST(tst_AccessoryViewsByClerk)
#include "tst_AccessoryViewsByClerk.moc"

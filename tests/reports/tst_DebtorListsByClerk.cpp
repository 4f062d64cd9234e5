// The list of debtors and creditors and the list of nil accounts on the season company as a clerk
// with the right to view reports meets them: opened by their menu items in the real main window,
// keys sent to the focused widget, buttons clicked, the real message boxes read.
//
// Added to the season for the nil list: Other Vehicle Expenses opens at 500 Dr and is credited
// 500 on 30-05-2024, Loading Charges opens at 200 Cr and is debited 200 that day (Capital A/c the
// other side of both). At 31-05-2024 both are nil: Other Vehicle Expenses 500.00, 0.00, 500.00;
// Loading Charges 200.00, 200.00, 0.00; every other nil ledger of the season untouched (0.00).
// Total: opening 500 - 200 = 300.00 Dr, debits 200.00, credits 500.00.

#include "ReportClerkSteps.h"
#include "ReportsFixture.h"

#include "accounts/frmViewListOfDrAndCr.h"
#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "core/rptCommon.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;
using reportsteps::click;
using reportsteps::clickOption;

class tst_DebtorListsByClerk : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    ReportView* open(const QString& command) { return reportsteps::openByMenu(*main, command); }
    ReportView* activeView() const { return reportsteps::activeView(*main); }
    frmViewListOfDrAndCr* openList() { return qobject_cast<frmViewListOfDrAndCr*>(open("mnuListOfDrAndCr")); }
    static int rowOf(FlexGrid* g, const QString& text)
    {
        for (int r = g->fixedRows(); r < g->rows(); ++r)
            if (g->textMatrix(r, 0) == text || g->textMatrix(r, 1) == text)
                return r;
        return -1;
    }
    // The grid in the focus, its current row moved to `row` by the arrow keys.
    static void toRow(ReportView* view, int row) { reportsteps::toGrid(view, row); }
    // The texts of the buttons and check boxes along the top, left to right.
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
    static QList<int> widths(FlexGrid* g)
    {
        QList<int> w;
        for (int c = 0; c < g->cols(); ++c)
            w << g->colWidth(c);
        return w;
    }
    // The nil list for April and May, typed where its filter puts the focus.
    ReportView* loadNilList(QStringList* opened = nullptr)
    {
        ReportView* view = open(QStringLiteral("mnuShowNilAccounts"));
        if (!view || focusName() != QLatin1String("datStartDate"))
            return nullptr;
        if (opened)
            *opened = QStringList { view->datStartDate->text(), view->datEndDate->text(),
                QString::number(view->fGrid->rows() - view->fGrid->fixedRows()) };
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("01-04-2024"));
        key(Qt::Key_Return);
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("31-05-2024"));
        key(Qt::Key_Return);
        click(view->cmdOK);
        return script->shown().isEmpty() ? view : nullptr;
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        fx.start();
        testsupport::SeasonFixture::build();
        db::Connection& cn = objADO->CmnConection();
        cn.execute(QStringLiteral("UPDATE Ac_LedgerMaster SET numOpeningBalance = 500, strDrCr = 'Dr' "
                                  "WHERE strLedgerName = 'Other Vehicle Expenses'"));
        cn.execute(QStringLiteral("UPDATE Ac_LedgerMaster SET numOpeningBalance = 200, strDrCr = 'Cr' "
                                  "WHERE strLedgerName = 'Loading Charges'"));
        using testsupport::SeasonFixture;
        SeasonFixture::voucher(8, QStringLiteral("Journal"), QDate(2024, 5, 30),
            { "D:Capital A/c:500", "C:Other Vehicle Expenses:500" }, QStringLiteral("Written off"));
        SeasonFixture::voucher(9, QStringLiteral("Journal"), QDate(2024, 5, 30),
            { "D:Loading Charges:200", "C:Capital A/c:200" }, QStringLiteral("Written off"));
        QVERIFY(reportsteps::showToReportClerk(main, script));
    }
    void cleanup()
    {
        testsupport::unloadForms(true);
        script->clearRecords();
    }
    void cleanupTestCase() { reportsteps::finishReportClerk(fx, main, script); }

    // Without the right to view reports both lists are refused by the user's name, through the
    // command as the menu and the custom menu run it, and nothing opens.
    void listsNeedTheReportsRight_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("debtors and creditors") << "mnuListOfDrAndCr";
        QTest::newRow("nil accounts") << "mnuShowNilAccounts";
    }
    void listsNeedTheReportsRight()
    {
        QFETCH(QString, command);
        testsupport::logInAs(QStringLiteral("Mohan"), { { "chkMakeEntries" } });
        const auto back = qScopeGuard([] { testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } }); });
        QCOMPARE(CommandRegistry::instance().run(command), CommandRegistry::Result::Refused);
        QCOMPARE(script->shownTexts(), QStringList { "Mohan is not authorized to use this option." });
        QCOMPARE(script->shown().first().title, QStringLiteral("Information!"));
        QCOMPARE(script->shown().first().icon, vbInformation);
        QCOMPARE(activeView(), nullptr);
    }

    // Opened by its menu item: the filter up with no mode chosen and the city box hidden, "All"
    // of the three balance choices, nil accounts not shown, Auto Refresh ticked but hidden; the
    // grid's five captions with Group hidden. On the button row, after Return: Go Mobile, then
    // the print orientation, the nil tick and Auto Refresh.
    void listOpensAsItsCommandLeavesIt()
    {
        frmViewListOfDrAndCr* list = openList();
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral("List of Debtors and Creditors"));
        QVERIFY(list->frameFilter->isVisible());
        QVERIFY(!list->frameFind->isVisible());
        QVERIFY(!list->optSaleAgentWise->isChecked() && !list->optCityWise->isChecked());
        QVERIFY(!list->strCity->isVisible());
        QStringList balances;
        for (int i = 0; i < list->strBalance->count(); ++i)
            balances << list->strBalance->itemText(i);
        QCOMPARE(balances, (QStringList { "All", "Debtor", "Creditor" }));
        QCOMPARE(list->strBalance->currentText(), QStringLiteral("All"));
        QVERIFY(!list->chkShowNilAccounts->isChecked());
        QVERIFY(list->chkAutoRefresh->isChecked());
        QVERIFY(!list->chkAutoRefresh->isVisible());
        QCOMPARE(list->cmdPrintAll->text(), QStringLiteral("Print City Wise List"));
        QCOMPARE(list->fGrid->cols(), 5);
        QCOMPARE(list->fGrid->colWidth(4), 0);
        QList<int> lefts;
        for (QWidget* w : std::initializer_list<QWidget*> {
                 list->cmdReturn, list->cmdMobile, list->chkOrientation, list->chkShowNilAccounts })
            lefts << w->x();
        QVERIFY2(std::is_sorted(lefts.begin(), lefts.end()) && lefts.first() < lefts.last(),
            qPrintable(QString::number(lefts.size())));
        QCOMPARE(buttonRow(list),
            (QStringList { "Fil&ter", "&Find...", "Clear &Bookmarks", "&Auto Fit", "&Print", "Pr&eview", "&Return",
                "Go Mobile", "Landscape Printing", "Show &Nil Accounts" }));
        QCOMPARE(list->cmdMobile->text(), QStringLiteral("Go Mobile"));
        click(list->cmdOK);
        QCOMPARE(list->windowTitle(), QStringLiteral("List of Debtors and Creditors (Complete)"));
        QVERIFY(list->chkAutoRefresh->isVisible());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        // No range totals: a Ctrl range of rows opens nothing.
        FlexGrid* g = list->fGrid;
        testsupport::clickCell(g, 1, 1);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, 3, 1, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control, Qt::NoModifier);
        QVERIFY(!list->frameTotals || !list->frameTotals->isVisible());
    }

    // Sale Agent Wise hides the city box and its labels; City Wise/All shows them again with the
    // city typed before.
    void cityBoxFollowsTheMode()
    {
        frmViewListOfDrAndCr* list = openList();
        QVERIFY(list);
        clickOption(list->optCityWise);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCity"));
        type(QStringLiteral("LD"));
        key(Qt::Key_Return);
        QCOMPARE(list->strCity->text(), QStringLiteral("Ludhiana"));
        QCOMPARE(focusName(), QStringLiteral("strBalance"));
        // The balance choice takes no Enter of its own.
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strBalance"));
        QVERIFY(list->frameFilter->isVisible());
        QCOMPARE(list->strBalance->currentText(), QStringLiteral("All"));
        auto labels = [list] {
            return QList<bool> { list->frameFilter->findChild<QLabel*>(QStringLiteral("Label2(0)"))->isVisible(),
                list->frameFilter->findChild<QLabel*>(QStringLiteral("Label2(1)"))->isVisible(),
                list->strCity->isVisible() };
        };
        QCOMPARE(labels(), (QList<bool> { true, true, true }));
        clickOption(list->optSaleAgentWise);
        QCOMPARE(labels(), (QList<bool> { false, false, false }));
        clickOption(list->optCityWise);
        QCOMPARE(labels(), (QList<bool> { true, true, true }));
        QCOMPARE(list->strCity->text(), QStringLiteral("Ludhiana"));
        QCOMPARE(script->shownTexts(), QStringList());
    }

    // Esc from the loaded grid closes the find dialog first, then the filter (Filter itself
    // closes the find dialog and gives the focus to the option in use), and only then asks the
    // standard question; No keeps the list.
    void escapeClosesTheDialogsFirst()
    {
        frmViewListOfDrAndCr* list = openList();
        QVERIFY(list);
        clickOption(list->optSaleAgentWise);
        click(list->cmdOK);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(list->frameFind->isVisible());
        // Ctrl+F again closes it, as the Find button does.
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!list->frameFind->isVisible());
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(list->frameFind->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!list->frameFind->isVisible());
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(list->frameFind->isVisible());
        click(list->cmdFilter);
        QVERIFY(!list->frameFind->isVisible());
        QVERIFY(list->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("optSaleAgentWise"));
        key(Qt::Key_Escape);
        QVERIFY(!list->frameFilter->isVisible());
        QCOMPARE(script->shownTexts(), QStringList());
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to Close this form?" });
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm"));
        QCOMPARE(activeView(), list);
    }

    // The widths kept under ColSet_frmViewListOfDrAndCr: two pieces set the first two columns,
    // pieces beyond the fifth are ignored, Group stays hidden whatever the setting says. The widths
    // read at the opening come back at every build within it (an Auto Fit lasts until the next
    // build); those in force at the close are kept, Group's as 0.
    void keptWidthsOfTheList_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QList<int>>("first"); // the widths of the columns the setting names
        QTest::newRow("two pieces") << "0-600,1-3000" << QList<int> { 600, 3000 };
        // None kept: Sr No and Ledger Name at their shares of the grid.
        QTest::newRow("none kept") << "" << QList<int> {};
        // No "," in it: the widths the format string gives its captions.
        QTest::newRow("one piece") << "5000" << QList<int> {};
        QTest::newRow("six pieces") << "0-600,1-3000,2-1200,3-1300,4-900,5-700" << QList<int> { 600, 3000, 1200, 1300 };
    }
    void keptWidthsOfTheList()
    {
        QFETCH(QString, setting);
        QFETCH(QList<int>, first);
        const QString key = QStringLiteral("ColSet_frmViewListOfDrAndCr");
        SaveOption(key, setting);
        frmViewListOfDrAndCr* list = openList();
        QVERIFY(list);
        click(list->cmdOK);
        FlexGrid* g = list->fGrid;
        if (setting.isEmpty()) {
            const double w = ui::twips::fromPixels(g->width());
            first = { int(std::lround(w * 0.0664206642066421)), int(std::lround(w * 0.570110701107011)) };
        } else if (first.isEmpty()) {
            FlexGrid captions;
            captions.setFont(g->font());
            captions.setFormatString(QStringLiteral("< Sr No |< Ledger Name |> Debit |> Credit|> Group"));
            // (Debit and Credit widen to their figures, a cut figure reading as another.)
            first = widths(&captions).mid(0, 2);
        }
        QCOMPARE(widths(g).mid(0, first.size()), first);
        QCOMPARE(g->colWidth(4), 0);
        click(list->cmdAutoFit);
        const QList<int> fitted = widths(g);
        QVERIFY(fitted.mid(0, first.size()) != first);
        // A tick of Show Nil Accounts with the filter closed builds anew.
        QTest::mouseClick(list->chkShowNilAccounts, Qt::LeftButton, {}, QPoint(5, 5));
        testsupport::settle();
        QVERIFY(list->chkShowNilAccounts->isChecked());
        QCOMPARE(widths(g).mid(0, first.size()), first);
        QCOMPARE(g->colWidth(4), 0);
        click(list->cmdAutoFit);
        const QList<int> closing = widths(g);
        click(list->cmdReturn);
        QStringList pieces;
        for (int c = 0; c < 5; ++c)
            pieces << QStringLiteral("%1-%2").arg(c).arg(c == 4 ? 0 : closing.at(c));
        QCOMPARE(GetOption(key, true), pieces.join(QLatin1Char(',')));
        SaveOption(key, QString());
    }

    // Print from the loaded grid: the Windows mode heads the page with the list's title and, at
    // once, the moment of printing in brackets; the text page with the title alone. Neither prints
    // the hidden Group column.
    void listPrintsUnderItsTitle_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::newRow("windows mode") << "1";
        QTest::newRow("text page") << "3";
    }
    void listPrintsUnderItsTitle()
    {
        QFETCH(QString, choice);
        frmViewListOfDrAndCr* list = openList();
        QVERIFY(list);
        click(list->cmdOK);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QFile::remove(clsZarelsReporting::DefaultReportPath());
        script->answerInput(choice);
        click(list->cmdPreview);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        const QString title = QStringLiteral("List of Debtors and Creditors (Complete)");
        if (choice == QLatin1String("1")) {
            rptCommon& rpt = rptCommon::shared();
            const QString printed = rpt.label(QStringLiteral("lblReportTitle"))->caption();
            QVERIFY2(
                QRegularExpression(QStringLiteral("^List of Debtors and Creditors \\(Complete\\)\\(\\S+( \\S+)*\\)$"))
                    .match(printed)
                    .hasMatch(),
                qPrintable(printed));
            QStringList heads;
            for (int k = 0; k < 30; ++k)
                if (ReportLabel* l = rpt.label(QStringLiteral("lblPH_%1").arg(k)); l && l->isVisible())
                    heads << l->caption().trimmed();
            QCOMPARE(heads, (QStringList { "Sr No", "Ledger Name", "Debit", "Credit" }));
            QCOMPARE(list->strReportTitle, title);
            rptCommon::releaseShared();
            return;
        }
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString page = QString::fromLocal8Bit(f.readAll());
        QStringList lines;
        for (const QString& line : page.split(QLatin1Char('\n')))
            lines << line.trimmed();
        QVERIFY2(lines.contains(title), qPrintable(lines.mid(0, 6).join(QLatin1Char('|'))));
        QVERIFY(!page.contains(QStringLiteral("Group")));
    }

    // Coming back to the list after a change counted elsewhere rebuilds it with the row it had
    // and reads the city list again; with Auto Refresh unticked it stays as it was. Kumar Bricks,
    // a new debtor opening at 700 Dr, comes in after Jain Coal Co and before Ram Traders.
    void listRebuiltOnComingBack()
    {
        frmViewListOfDrAndCr* list = openList();
        QVERIFY(list);
        click(list->cmdOK);
        FlexGrid* g = list->fGrid;
        QCOMPARE(g->rows(), 1 + 3 + 2);
        toRow(list, 3);
        QMdiSubWindow* own = main->mdiArea->activeSubWindow();
        auto addParty = [this](const QString& name) {
            QVERIFY(open(QStringLiteral("mnuShowNilAccounts")));
            objADO->CmnConection().execute(
                QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, "
                               "strDrCr, datDate) VALUES (?, 'Sundry Debtors', 700, 'Dr', ?)"),
                { name, QDate(2024, 4, 1) });
            objADO->CmnConection().execute(
                QStringLiteral("INSERT OR IGNORE INTO Cities (strCity, strNickName, numDistance, strFreightBase, "
                               "numFreightRate) VALUES ('Amritsar', 'ASR', 80, 'Per Thousand', 900)"));
            objADO->TRANSACTION_NO += 1;
        };
        auto cities = [list] {
            QStringList names;
            for (int r = list->strCity->fixedRows(); r < list->strCity->rows(); ++r)
                names << list->strCity->textMatrix(r, 1);
            return names;
        };
        QVERIFY(!cities().contains(QStringLiteral("Amritsar")));
        addParty(QStringLiteral("Kumar Bricks"));
        main->mdiArea->setActiveSubWindow(own);
        testsupport::settle();
        QCOMPARE(gridRow(g, 2), (QStringList { "2", "Kumar Bricks", "700.00", "", "Sundry Debtors" }));
        QCOMPARE(g->rows(), 1 + 4 + 2);
        QCOMPARE(g->row(), 3);
        // The city list is read again too.
        QVERIFY(cities().contains(QStringLiteral("Amritsar")));

        QTest::mouseClick(list->chkAutoRefresh, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!list->chkAutoRefresh->isChecked());
        addParty(QStringLiteral("Karan Bricks"));
        main->mdiArea->setActiveSubWindow(own);
        testsupport::settle();
        QCOMPARE(g->rows(), 1 + 4 + 2);
        QCOMPARE(gridRow(g, 2).value(1), QStringLiteral("Kumar Bricks"));
        QCOMPARE(script->shownTexts(), QStringList());
    }

    // "Go Mobile" into a folder whose own name ends in "Folder": the page is written there and the
    // folder kept as chosen, nothing cut from its path.
    void mobilePageInAFolderNamedFolder()
    {
        frmViewListOfDrAndCr* list = openList();
        QVERIFY(list);
        click(list->cmdOK);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Folder/PhoneFolder"));
        QVERIFY(QDir().mkpath(folder));
        script->answerFile(folder);
        click(list->cmdMobile);
        QCOMPARE(script->shownTexts(), QStringList { "Exported Successfully." });
        QCOMPARE(script->shown().last().title, QStringLiteral("Go Mobile"));
        QVERIFY(QFile::exists(folder + QStringLiteral("/ListOfDrCr.htm")));
        QCOMPARE(GetOption(QStringLiteral("strMobileTargetFolder"), true), folder + QLatin1Char('/'));
    }

    // The nil list for April and May: the ledgers by name, the total row with the net opening and
    // its side; a Ctrl range of rows adds the Debit and Credit cells, the same either way, the
    // total row once more when the range takes it in; OK closes the sums and empties the boxes.
    void nilListTotalsByClerk()
    {
        QStringList opened;
        ReportView* view = loadNilList(&opened);
        QVERIFY(view);
        // The boxes open on the financial year, nothing loaded before OK; no column chooser on the
        // row.
        QCOMPARE(opened, (QStringList { "01-04-2024", "31-03-2025", "0" }));
        QCOMPARE(buttonRow(view),
            (QStringList { "Fil&ter", "&Find...", "Clear &Bookmarks", "&Auto Fit", "&Print", "Pr&eview", "&Return",
                "Landscape Printing", "Auto Refresh" }));
        FlexGrid* g = view->fGrid;
        QCOMPARE(view->windowTitle(), QStringLiteral("List of Nil Accounts From 01-04-2024 To 31-05-2024"));
        const int loading = rowOf(g, QStringLiteral("Loading Charges"));
        const int other = rowOf(g, QStringLiteral("Other Vehicle Expenses"));
        QVERIFY(loading > 0 && other > loading);
        QCOMPARE(gridRow(g, loading), (QStringList { "Loading Charges", "200.00", "200.00", "0.00" }));
        QCOMPARE(gridRow(g, other), (QStringList { "Other Vehicle Expenses", "500.00", "0.00", "500.00" }));
        QCOMPARE(gridRow(g, g->rows() - 1), (QStringList { "Total", "300.00 Dr", "200.00", "500.00" }));
        QCOMPARE(gridRow(g, g->rows() - 2), QStringList(4, QString(50, QLatin1Char('='))));

        auto* dr = view->findChild<QLineEdit*>(QStringLiteral("txtDebit"));
        auto* cr = view->findChild<QLineEdit*>(QStringLiteral("txtCredit"));
        QVERIFY(dr && cr);
        const QList<std::tuple<int, int, QStringList>> ranges {
            { loading, other, { "200.00", "500.00" } },
            { other, loading, { "200.00", "500.00" } },
            { loading, g->rows() - 1, { "400.00", "1,000.00" } },
        };
        for (const auto& [from, to, sums] : ranges) {
            testsupport::clickCell(g, from, 0);
            QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
            testsupport::clickCell(g, to, 0, Qt::ControlModifier);
            QTest::keyRelease(g, Qt::Key_Control, Qt::NoModifier);
            QVERIFY(view->frameTotals->isVisible());
            QCOMPARE((QStringList { dr->text(), cr->text() }), sums);
            QTest::mouseClick(view->lblOK, Qt::LeftButton);
            testsupport::settle();
            QVERIFY(!view->frameTotals->isVisible());
            QCOMPARE((QStringList { dr->text(), cr->text() }), (QStringList { "", "" }));
        }
        QCOMPARE(script->shownTexts(), QStringList());
    }

    // Enter on the separator or the total row does nothing; on a ledger row it opens the ledger
    // view for that ledger over the same period.
    void nilListDrillsFromLedgerRowsOnly()
    {
        ReportView* view = loadNilList();
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        for (int fromEnd : { 2, 1 }) {
            toRow(view, g->rows() - fromEnd);
            key(Qt::Key_Return);
            QCOMPARE(activeView(), view);
        }
        QCOMPARE(script->shownTexts(), QStringList());
        toRow(view, rowOf(g, QStringLiteral("Loading Charges")));
        key(Qt::Key_Return);
        ReportView* ledger = activeView();
        QVERIFY(ledger && ledger != view);
        QCOMPARE(ledger->objectName(), QStringLiteral("frmAC_ViewLedgersNew"));
        QCOMPARE(ledger->windowTitle(), QStringLiteral("Ledger of Loading Charges From 01-04-2024 To 31-05-2024"));
    }

    // The nil list keeps no widths: a setting under its name is not read, its columns are the
    // shares of the grid, and closing writes none.
    void nilListKeepsNoWidths()
    {
        const QString key = QStringLiteral("ColSet_frmViewListofNilAccounts");
        SaveOption(key, QStringLiteral("0-500,1-500,2-500,3-500"));
        ReportView* view = loadNilList();
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        const double width = ui::twips::fromPixels(g->width());
        QCOMPARE(g->colWidth(0), int(std::lround(width * 0.555350553505535)));
        QCOMPARE(g->colWidth(1), int(std::lround(width * 0.142066420664207)));
        SaveOption(key, QStringLiteral("untouched"));
        click(view->cmdReturn);
        QCOMPARE(GetOption(key, true), QStringLiteral("untouched"));
        SaveOption(key, QString());
    }
};

TEJORA_TEST(tst_DebtorListsByClerk)
#include "tst_DebtorListsByClerk.moc"

// The group and ledger views of the accounts menu as a clerk with the right to view reports
// meets them on the season company: opened by their menu items in the real main window, the
// filter's boxes typed, OK pressed, then keys sent to the focused widget from the grid.
//
// Direct Expenses holds four ledgers (see SeasonFixture.h); the ledger list shows them by name:
//   1 Deisel A/c, 2 Diesel A/c, 3 Loading Charges, 4 Other Vehicle Expenses.

#include "ReportClerkSteps.h"
#include "ReportsFixture.h"

#include "accounts/rptBreakups.h"
#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/CompanyHeading.h"
#include "core/ReportView.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/GridTexts.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using clerksteps::focusName;
using clerksteps::key;
using reportsteps::click;

namespace {

constexpr quint32 kBand = 0xD5F9E2; // light green of the current row

// What each view's filter is given: box name, text.
using Boxes = QList<QPair<QString, QString>>;

}

class tst_AccountViewsByClerk : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    ReportView* open(const QString& command) { return reportsteps::openByMenu(*main, command); }
    // The filter's boxes typed, then OK pressed; the focus goes where the load puts it.
    ReportView* openLoaded(const QString& command, const Boxes& boxes)
    {
        ReportView* view = open(command);
        if (!view)
            return nullptr;
        for (const auto& [name, text] : boxes) {
            if (auto* p = view->frameFilter->findChild<Pikro*>(name))
                testsupport::typeInto(p, text);
            else if (auto* n = view->frameFilter->findChild<Nedo*>(name))
                testsupport::typeInto(n, text);
            else
                return nullptr;
        }
        click(view->cmdOK);
        return view;
    }
    quint32 back(ReportView* v, int r, int c = 0)
    {
        return testsupport::cellBackColour(v->fGrid, v->blnEnterCellOn, r, c);
    }
    static void viewRows()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<bool>("totals");
        const Boxes year { { "datStartDate", "01-04-2024" }, { "datEndDate", "31-03-2025" } };
        QTest::newRow("group summary") << "mnuGrpSmryDateWise" << (Boxes { { "strGroup", "Sundry Debtors" } } + year)
                                       << false;
        QTest::newRow("group month-wise") << "mnuGrpSmryMonthWise"
                                          << Boxes { { "strGroup", "Sundry Debtors" },
                                                 { "numStartMonth", "April 2024" }, { "numEndMonth", "March 2025" } }
                                          << true;
        QTest::newRow("ledger by month") << "mnuLgrsMnthlyBreakup"
                                         << Boxes { { "pikroSelectItem", "Ram Traders" },
                                                { "pikroStartMonth", "April 2024" }, { "pikroEndMonth", "March 2025" } }
                                         << true;
        QTest::newRow("ledger by day") << "mnuLgrsDailyBreakup"
                                       << (Boxes { { "pikroSelectItem", "Ram Traders" } } + year) << false;
        QTest::newRow("ledger list") << "mnuLedgerList" << Boxes { { "strGroupName", "Direct Expenses" } } << false;
    }

private slots:
    void initTestCase() { QVERIFY(reportsteps::startSeasonForReportClerk(fx, main, script)); }
    void cleanup()
    {
        rptAC_MonthlyBrkUp::releaseShared();
        rptAc_DailyBreakup::releaseShared();
        rptAc_GroupSmryMonthWise::releaseShared();
        testsupport::unloadForms(true);
        script->clearRecords();
    }
    void cleanupTestCase() { reportsteps::finishReportClerk(fx, main, script); }

    // The group summary's chooser by keys, its first opening with no setting kept: no entry
    // ticked; Space ticks the first five, Enter moves on to the caption box and from it to OK;
    // OK hides Address and Phone Nos and keeps "0-w0,…,4-w4,5-0,6-0" and the caption, which heads
    // the next load. Closing keeps the widths as they stand, and the next opening ticks the five.
    void chooserByKeysOfTheGroupSummary()
    {
        const QString setting = QStringLiteral("ColSet_frmAC_ViewGroupSummary");
        QVERIFY(GetOption(setting).isEmpty());
        const Boxes filter { { "strGroup", "Sundry Debtors" }, { "datStartDate", "01-04-2024" },
            { "datEndDate", "31-03-2025" } };
        ReportView* view = openLoaded(QStringLiteral("mnuGrpSmryDateWise"), filter);
        QVERIFY(view);
        QCOMPARE(view->windowTitle(),
            QStringLiteral("Group Summary: Group Name: Sundry Debtors From 01-04-2024 To 31-03-2025"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->cols(), 7);
        QList<int> widths;
        for (int c = 0; c < 7; ++c)
            widths << g->colWidth(c);
        QVERIFY(widths.value(5) > 0 && widths.value(6) > 0);

        click(view->cmdColumns);
        QVERIFY(view->frameCols->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        QCOMPARE(view->lstCols->count(), 7);
        for (int c = 0; c < 7; ++c)
            QVERIFY(view->lstCols->item(c)->checkState() != Qt::Checked);
        key(Qt::Key_Home);
        for (int c = 0; c < 5; ++c) {
            key(Qt::Key_Space);
            key(Qt::Key_Down);
        }
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtReportCaption"));
        clerksteps::type(QStringLiteral("Debtors"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdColOK"));
        click(view->cmdColOK);
        QVERIFY(!view->frameCols->isVisible());
        QCOMPARE(g->colWidth(5), 0);
        QCOMPARE(g->colWidth(6), 0);
        QString kept;
        for (int c = 0; c < 5; ++c) {
            QCOMPARE(g->colWidth(c), widths.at(c));
            kept += QStringLiteral("%1-%2,").arg(c).arg(widths.at(c));
        }
        kept += QStringLiteral("5-0,6-0");
        QCOMPARE(GetOption(setting), kept);
        QCOMPARE(GetOption(QStringLiteral("RptCap_frmAC_ViewGroupSummary")), QStringLiteral("Debtors"));
        // The caption waits for the next load.
        QVERIFY(view->windowTitle().startsWith(QLatin1String("Group Summary: ")));
        click(view->cmdFilter);
        click(view->cmdOK);
        QCOMPARE(
            view->windowTitle(), QStringLiteral("Debtors: Group Name: Sundry Debtors From 01-04-2024 To 31-03-2025"));

        // Columns narrowed by hand are kept by the closing, not by OK, and open as kept; but the
        // Debit column, kept narrower than its figures, widens as far as they need (cut at its
        // edge, a figure reads as another).
        g->setColWidth(0, 700);
        g->setColWidth(2, 300);
        click(view->cmdReturn);
        QCOMPARE(GetOption(setting),
            QString(kept)
                .replace(QStringLiteral("0-%1,").arg(widths.at(0)), QStringLiteral("0-700,"))
                .replace(QStringLiteral("2-%1,").arg(widths.at(2)), QStringLiteral("2-300,")));
        view = openLoaded(QStringLiteral("mnuGrpSmryDateWise"), filter);
        QVERIFY(view);
        QCOMPARE(view->fGrid->colWidth(0), 700);
        QVERIFY2(view->fGrid->colWidth(2) > 300 && testsupport::fromGivenWidth(*view->fGrid, 2, 300),
            qPrintable(QStringLiteral("%1 twips, its widest figure %2 px")
                           .arg(view->fGrid->colWidth(2))
                           .arg(testsupport::widestFigureOf(*view->fGrid, 2))));
        QCOMPARE(testsupport::cutFigures(*view->fGrid), QStringList());
        for (int c = 0; c < 7; ++c)
            QCOMPARE(view->lstCols->item(c)->checkState() == Qt::Checked, c < 5);
        QVERIFY(script->shown().isEmpty());
    }

    // The ledger list's chooser with a setting kept: Cancel puts the ticks back and hides the
    // chooser, the caption typed heading the next load only until the view is closed; a column
    // hidden by OK and ticked again after a load comes back 1500 twips wide; Auto Fit's widths last until
    // the window is resized, which lays the columns out from the setting again.
    void chooserCancelRetickAndAutoFitOfTheLedgerList()
    {
        const Boxes filter { { "strGroupName", "Direct Expenses" } };
        ReportView* view = openLoaded(QStringLiteral("mnuLedgerList"), filter);
        QVERIFY(view);
        click(view->cmdReturn); // a setting is kept from here on
        view = openLoaded(QStringLiteral("mnuLedgerList"), filter);
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Ledger List For Direct Expenses"));
        FlexGrid* g = view->fGrid;
        const int nick = g->colWidth(1);
        QVERIFY(nick > 0);
        click(view->cmdColumns);
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        QVERIFY(view->lstCols->item(1)->checkState() == Qt::Checked);
        key(Qt::Key_Home);
        key(Qt::Key_Down);
        key(Qt::Key_Space);
        QVERIFY(view->lstCols->item(1)->checkState() != Qt::Checked);
        key(Qt::Key_Return);
        clerksteps::type(QStringLiteral("Expenses"));
        click(view->cmdColCancle);
        QVERIFY(!view->frameCols->isVisible());
        QVERIFY(view->lstCols->item(1)->checkState() == Qt::Checked);
        QCOMPARE(g->colWidth(1), nick);
        click(view->cmdFilter);
        click(view->cmdOK);
        QCOMPARE(view->windowTitle(), QStringLiteral("Expenses For Direct Expenses"));
        click(view->cmdReturn);
        view = openLoaded(QStringLiteral("mnuLedgerList"), filter);
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Ledger List For Direct Expenses"));
        g = view->fGrid;

        // Ticked again at once it takes back the width its entry holds; after a load, which
        // lists it with width 0, it comes back 1500 wide.
        const auto tick = [&](bool on) {
            click(view->cmdColumns);
            view->lstCols->item(1)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            click(view->cmdColOK);
        };
        tick(false);
        QCOMPARE(g->colWidth(1), 0);
        tick(true);
        QCOMPARE(g->colWidth(1), nick);
        tick(false);
        click(view->cmdFilter);
        click(view->cmdOK);
        QCOMPARE(g->colWidth(1), 0);
        tick(true);
        QCOMPARE(g->colWidth(1), 1500);

        click(view->cmdAutoFit);
        QVERIFY(g->colWidth(1) != 1500);
        auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget());
        QVERIFY(sub);
        if (sub->isMaximized())
            sub->showNormal();
        sub->resize(sub->width() - 40, sub->height());
        testsupport::settle();
        QCOMPARE(g->colWidth(1), 1500);
        QVERIFY(script->shown().isEmpty());
    }

    // From the loaded grid: Esc asks "Do you want to Close this form?" titled "Confirm", No
    // keeping the view; Ctrl+Shift+F and Ctrl+Alt+F do nothing (Ctrl+P and Ctrl+F2 too, the
    // report sweep of tst_registry shows); where the view has range totals, Esc closes the
    // totals dialog and asks nothing; the window's own close box closes it without asking.
    void keysFromTheGrid_data() { viewRows(); }
    void keysFromTheGrid()
    {
        QFETCH(QString, command);
        QFETCH(Boxes, boxes);
        QFETCH(bool, totals);
        ReportView* view = openLoaded(command, boxes);
        QVERIFY(view);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QVERIFY(view->fGrid->rows() > view->fGrid->fixedRows() + 1);
        script->setBoxResponder([](const ui::TestScript::Box&) { return int(vbNo); });
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Confirm"));
        QCOMPARE(script->shown().first().buttons, int(vbYesNo));
        QCOMPARE(script->shown().first().icon, int(vbCritical));
        QVERIFY(view->isVisible());
        script->clearRecords();
        const int windows = int(main->mdiArea->subWindowList().size());
        const struct {
            Qt::Key k;
            Qt::KeyboardModifiers mods;
        } idle[] = { { Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier },
            { Qt::Key_F, Qt::ControlModifier | Qt::AltModifier } };
        for (const auto& k : idle) {
            key(k.k, k.mods);
            QVERIFY(!view->frameFind->isVisible());
            QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
            QStringList names;
            for (QMdiSubWindow* w : main->mdiArea->subWindowList())
                names << w->widget()->objectName();
            QVERIFY2(int(names.size()) == windows, qPrintable(names.join(QLatin1Char(','))));
            QCOMPARE(focusName(), QStringLiteral("fGrid"));
        }
        if (totals) {
            // A range: a click on the first row, a Ctrl-click on the second.
            testsupport::clickCell(view->fGrid, 1, 2);
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
            testsupport::clickCell(view->fGrid, 2, 2, Qt::ControlModifier);
            testsupport::settle();
            QVERIFY(view->frameTotals->isVisible());
            QVERIFY(!view->frameTotals->findChildren<QLineEdit*>().first()->text().isEmpty());
            key(Qt::Key_Escape);
            QVERIFY(!view->frameTotals->isVisible());
            // As OK closes it: emptied.
            for (QLineEdit* box : view->frameTotals->findChildren<QLineEdit*>())
                QVERIFY(box->text().isEmpty());
            QVERIFY(script->shown().isEmpty());
        }
        script->clearRecords();
        const QPointer<ReportView> alive(view);
        main->mdiArea->activeSubWindow()->close();
        testsupport::settle();
        QVERIFY(!alive || !alive->isVisible());
        QVERIFY(script->shown().isEmpty());
        script->setBoxResponder({});
    }

    // Clear Bookmarks wipes the find's marks; its last move, back from the first data cell to
    // the row the clerk was on, paints that row again.
    void clearBookmarksPaintsTheRowAgain_data() { viewRows(); }
    void clearBookmarksPaintsTheRowAgain()
    {
        QFETCH(QString, command);
        QFETCH(Boxes, boxes);
        ReportView* view = openLoaded(command, boxes);
        QVERIFY(view);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        while (g->row() < 2)
            key(Qt::Key_Down);
        QCOMPARE(g->row(), 2);
        QCOMPARE(back(view, 2), kBand);
        click(view->cmdClearBookmarks);
        QCOMPARE(g->row(), 2);
        QCOMPARE(back(view, 2), kBand);
        QVERIFY(back(view, 1) != kBand);
    }

    // Ram Traders month by month (April 23200 Dr / 9000 Cr, May 0 / 3200, June nothing, July
    // 250 / 0): a Ctrl-click on May before any plain click sums from the heading row, which
    // counts 0: April and May, 23,200 and 12,200. OK lights under the mouse, dims over the
    // dialog's body, and closes it emptied and grey. A key released in the grid ends the Ctrl
    // hold: the next click starts a new range, July, and a Ctrl-click on June gives 250 and a
    // blank for the nil credit. A reload leaves the dialog and its sums; a Ctrl-click on the
    // start row itself totals that month alone.
    void rangeTotalsOfTheLedgerByMonth()
    {
        ReportView* view = openLoaded(QStringLiteral("mnuLgrsMnthlyBreakup"),
            { { "pikroSelectItem", "Ram Traders" }, { "pikroStartMonth", "April 2024" },
                { "pikroEndMonth", "March 2025" } });
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QCOMPARE(g->textMatrix(2, 0).left(3), QStringLiteral("May"));
        auto* dr = view->frameTotals->findChild<QLineEdit*>(QStringLiteral("txtDrTotal"));
        auto* cr = view->frameTotals->findChild<QLineEdit*>(QStringLiteral("txtCrTotal"));
        QVERIFY(dr && cr);
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, 2, 1, Qt::ControlModifier);
        testsupport::settle();
        QVERIFY(view->frameTotals->isVisible());
        QCOMPARE((QStringList { dr->text(), cr->text() }), (QStringList { "23,200", "12,200" }));

        QLabel* ok = view->lblOK;
        auto moveOver = [](QWidget* w) {
            const QPoint at = w->rect().center();
            QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
            QCoreApplication::sendEvent(w, &move);
        };
        auto colours = [ok] {
            return QPair<quint32, quint32> { ok->property("BackColor").toUInt(), ok->property("ForeColor").toUInt() };
        };
        moveOver(ok);
        QCOMPARE(colours(), (QPair<quint32, quint32> { 0xFF0000, 0xFFFFFF }));
        moveOver(view->frameTotals->findChild<QLabel*>(QStringLiteral("lblTotals")));
        QCOMPARE(colours(), (QPair<quint32, quint32> { 0x80000005, 0 }));
        click(ok);
        QVERIFY(!view->frameTotals->isVisible());
        QVERIFY(dr->text().isEmpty() && cr->text().isEmpty());
        QCOMPARE(colours(), (QPair<quint32, quint32> { 0xE0E0E0, 0 }));

        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control, Qt::NoModifier);
        testsupport::clickCell(g, 4, 1);
        testsupport::settle();
        QVERIFY(!view->frameTotals->isVisible());
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, 3, 1, Qt::ControlModifier);
        testsupport::settle();
        QVERIFY(view->frameTotals->isVisible());
        QCOMPARE((QStringList { dr->text(), cr->text() }), (QStringList { "250", "" }));
        // A reload leaves the dialog up with its sums.
        click(view->findChild<QPushButton*>(QStringLiteral("cmdSelectLedger")));
        click(view->cmdOK);
        QVERIFY(view->frameTotals->isVisible());
        QCOMPARE((QStringList { dr->text(), cr->text() }), (QStringList { "250", "" }));
        // A Ctrl-click on the start row itself: that month alone.
        testsupport::clickCell(g, 1, 1);
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, 1, 1, Qt::ControlModifier);
        testsupport::settle();
        QCOMPARE((QStringList { dr->text(), cr->text() }), (QStringList { "23,200", "9,000" }));
        QVERIFY(script->shown().isEmpty());
    }

    // The totals dialog's rows and its OK stand as each view lays them out: the month-wise group
    // summary at 750, 1140 and 1785 twips, the ledger by month at 510, 900 and 1725; read as
    // the shares of OK's top, so that the enlarging at load does not count.
    void totalsDialogRows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QList<int>>("tops");
        QTest::newRow("group month-wise") << "mnuGrpSmryMonthWise"
                                          << "txtDrAmount" << QList<int> { 750, 1140, 1785 };
        QTest::newRow("ledger by month") << "mnuLgrsMnthlyBreakup"
                                         << "txtDrTotal" << QList<int> { 510, 900, 1725 };
    }
    void totalsDialogRows()
    {
        QFETCH(QString, command);
        QFETCH(QString, box);
        QFETCH(QList<int>, tops);
        ReportView* view = open(command);
        QVERIFY(view);
        QWidget* first = view->frameTotals->findChild<QLineEdit*>(box);
        QWidget* caption = view->frameTotals->findChild<QLabel*>(QStringLiteral("lblTotCaps(2)"));
        QVERIFY(first && caption);
        const double okTop = view->lblOK->y();
        // The enlarging rounds each top to whole pixels: a share may lose a point.
        QVERIFY2(qAbs(100 * first->y() / okTop - 100.0 * tops.at(0) / tops.at(2)) <= 1.0,
            qPrintable(QString::number(first->y() / okTop)));
        QVERIFY2(qAbs(100 * caption->y() / okTop - 100.0 * tops.at(1) / tops.at(2)) <= 1.0,
            qPrintable(QString::number(caption->y() / okTop)));
    }

    // Preview and Print ask "Print Settings" with the five lines ended by a carriage return and
    // the last answer kept as the default: "-1" is kept, refused as "Invalid Choice" ("Error!")
    // and asked again with "-1" proposed; Cancel then ends it, "-1" staying. From Print, "abc"
    // and "0.4" do nothing and leave the setting as it was.
    void printModeAsked_data() { viewRows(); }
    void printModeAsked()
    {
        QFETCH(QString, command);
        QFETCH(Boxes, boxes);
        ReportView* view = openLoaded(command, boxes);
        QVERIFY(view);
        SaveOption(QStringLiteral("PRINTER_SETTING"), QStringLiteral("2"), true);
        const QString prompt = QStringLiteral("1. Windows Mode\r2. Preview in Wordpad Print in DOS mode\r3. Print and "
                                              "Preview in DOS mode\r\rEnter Choice:");
        script->answerInput(QStringLiteral("-1")).answerInput(QString());
        click(view->cmdPreview);
        QCOMPARE(script->inputs().size(), 2);
        QCOMPARE(script->inputs().at(0).prompt, prompt);
        QCOMPARE(script->inputs().at(0).title, QStringLiteral("Print Settings"));
        QCOMPARE(script->inputs().at(0).proposed, QStringLiteral("2"));
        QCOMPARE(script->inputs().at(1).proposed, QStringLiteral("-1"));
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Invalid Choice") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(script->shown().first().buttons, int(vbOKOnly));
        QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING"), true), QStringLiteral("-1"));
        script->clearRecords();
        for (const char* answer : { "abc", "0.4" }) {
            script->answerInput(QLatin1String(answer));
            click(view->cmdPrint);
        }
        QCOMPARE(script->inputs().size(), 2);
        QVERIFY(script->shown().isEmpty());
        QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING"), true), QStringLiteral("-1"));
    }

    // An answer read as its leading number, rounded half to even, is kept as typed that way and
    // offered next time; each of these prints a text page.
    void printModeAnswersRead_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("kept");
        QTest::newRow("7") << "7"
                           << "7";
        QTest::newRow("1.5") << "1.5"
                             << "2";
        QTest::newRow("2.5") << "2.5"
                             << "2";
        QTest::newRow("3.5") << "3.5"
                             << "4";
        QTest::newRow("blanks, 2, letters") << "  2abc"
                                            << "2";
    }
    void printModeAnswersRead()
    {
        QFETCH(QString, answer);
        QFETCH(QString, kept);
        ReportView* view = openLoaded(QStringLiteral("mnuGrpSmryMonthWise"),
            { { "strGroup", "Sundry Debtors" }, { "numStartMonth", "April 2024" }, { "numEndMonth", "May 2024" } });
        QVERIFY(view);
        QFile::remove(clsZarelsReporting::DefaultReportPath());
        script->answerInput(answer);
        click(view->cmdPreview);
        QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING"), true), kept);
        QVERIFY(QFile::exists(clsZarelsReporting::DefaultReportPath()));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        script->answerInput(QString());
        click(view->cmdPrint);
        QCOMPARE(script->inputs().last().proposed, kept);
    }

    // "Landscape Printing" clicked: the ledger list keeps it under its own key and opens with
    // it again; the group summary keeps nothing and opens with it clear.
    void landscapeBoxAtTheNextOpening_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("kept");
        QTest::newRow("group summary") << "mnuGrpSmryDateWise"
                                       << "";
        QTest::newRow("ledger list") << "mnuLedgerList"
                                     << "1";
    }
    void landscapeBoxAtTheNextOpening()
    {
        QFETCH(QString, command);
        QFETCH(QString, kept);
        ReportView* view = open(command);
        QVERIFY(view);
        QVERIFY(!view->chkOrientation->isChecked());
        click(view->chkOrientation);
        QVERIFY(view->chkOrientation->isChecked());
        const QString key = view->objectName() + QStringLiteral("_chkOrientation");
        QCOMPARE(GetOption(key, true), kept);
        click(view->cmdReturn);
        view = open(command);
        QVERIFY(view);
        QCOMPARE(view->chkOrientation->isChecked(), !kept.isEmpty());
        if (!kept.isEmpty()) {
            click(view->chkOrientation);
            QCOMPARE(GetOption(key, true), QStringLiteral("0"));
        }
    }

    // Ram Traders' twelve months as a text page by Preview and answer 3, on a page of 14 lines
    // without a bottom margin: a page ends at the row that brings the line counter to 12. The
    // first page's heading takes 8 lines (company, address, two empty, title, rule, captions,
    // rule), so it holds April to June; the later ones repeat title, empty line, rule, captions
    // and rule (5 lines) and hold six months each: July to December, then January to March. The
    // full pages end "Page 1", "Page 2"; the last has no number and no form feed. June moved
    // nothing: its Debit Total and Credit Total print blank; April's debit prints 23200.00.
    void textPagesOfTheLedgerByMonth()
    {
        ReportView* view = openLoaded(QStringLiteral("mnuLgrsMnthlyBreakup"),
            { { "pikroSelectItem", "Ram Traders" }, { "pikroStartMonth", "April 2024" },
                { "pikroEndMonth", "March 2025" } });
        QVERIFY(view);
        QCOMPARE(view->fGrid->rows(), 13);
        const auto kept = std::make_pair(intPrnPaperLength, intPrnBottomMargin);
        intPrnPaperLength = 14;
        intPrnBottomMargin = 0;
        script->answerInput(QStringLiteral("3"));
        click(view->cmdPreview);
        std::tie(intPrnPaperLength, intPrnBottomMargin) = kept;
        QVERIFY(script->shown().isEmpty());

        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(!text.endsWith('\f'));
        const QList<QByteArray> pages = text.split('\f');
        QCOMPARE(pages.size(), 3);
        const QByteArray company = CurrentCompanyHeading().strCompName.trimmed().toLatin1();
        const QList<int> rows { 3, 6, 3 };
        for (int k = 0; k < pages.size(); ++k) {
            QList<QByteArray> lines;
            for (const QByteArray& l : pages.at(k).split('\n'))
                if (!l.trimmed().isEmpty())
                    lines << l.trimmed();
            QCOMPARE(pages.at(k).contains(company), k == 0);
            int data = 0;
            for (const QByteArray& l : lines)
                data += l.contains('|') ? 1 : 0;
            QCOMPARE(data - 1, rows.at(k)); // less the caption line
            if (k < 2) {
                QCOMPARE(lines.last(), QByteArray("Page ") + QByteArray::number(k + 1));
                QVERIFY(lines.value(lines.size() - 2).startsWith("-----"));
            } else {
                QVERIFY(lines.last().startsWith("-----"));
            }
        }
        QByteArray june;
        QByteArray april;
        for (const QByteArray& l : text.split('\n')) {
            if (l.startsWith("June"))
                june = l;
            if (l.startsWith("April"))
                april = l;
        }
        const QList<QByteArray> juneCells = june.split('|');
        QCOMPARE(juneCells.size(), 5);
        QCOMPARE(juneCells.at(2).trimmed(), QByteArray());
        QCOMPARE(juneCells.at(3).trimmed(), QByteArray());
        QVERIFY(juneCells.at(4).trimmed().endsWith("Dr"));
        QCOMPARE(april.split('|').value(2).trimmed(), QByteArray("23200.00"));
    }

    // Preview, answer 1: the view's own report in its preview window under its own caption,
    // headed by the company and "<address>,<district>" with no blank after the comma, and the
    // view's title, which the daily breakup prints in its page header, the two monthly ones in
    // their report header.
    void ownReportsByPreview_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("titleSection");
        QTest::newRow("group month-wise") << "mnuGrpSmryMonthWise"
                                          << Boxes { { "strGroup", "Sundry Debtors" },
                                                 { "numStartMonth", "April 2024" }, { "numEndMonth", "March 2025" } }
                                          << "Group Summary - Month Wise"
                                          << "RH";
        QTest::newRow("ledger by month") << "mnuLgrsMnthlyBreakup"
                                         << Boxes { { "pikroSelectItem", "Ram Traders" },
                                                { "pikroStartMonth", "April 2024" }, { "pikroEndMonth", "March 2025" } }
                                         << "Monthly Breakup"
                                         << "RH";
        QTest::newRow("ledger by day") << "mnuLgrsDailyBreakup"
                                       << Boxes { { "pikroSelectItem", "Ram Traders" },
                                              { "datStartDate", "01-04-2024" }, { "datEndDate", "31-03-2025" } }
                                       << "Daily Breakup"
                                       << "PH";
    }
    void ownReportsByPreview()
    {
        QFETCH(QString, command);
        QFETCH(Boxes, boxes);
        QFETCH(QString, caption);
        QFETCH(QString, titleSection);
        ReportView* view = openLoaded(command, boxes);
        QVERIFY(view);
        script->answerInput(QStringLiteral("1"));
        click(view->cmdPreview);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        rptBreakup* rpt = command == QLatin1String("mnuLgrsMnthlyBreakup")
            ? static_cast<rptBreakup*>(&rptAC_MonthlyBrkUp::shared())
            : command == QLatin1String("mnuLgrsDailyBreakup")
            ? static_cast<rptBreakup*>(&rptAc_DailyBreakup::shared())
            : static_cast<rptBreakup*>(&rptAc_GroupSmryMonthWise::shared());
        QWidget* preview = rpt->previewWindow();
        QVERIFY(preview && preview->isVisible());
        QCOMPARE(preview->windowTitle(), caption);
        const CompanyHeading company = CurrentCompanyHeading();
        const QString listing = rpt->textListing();
        const QString address = company.strAddress.trimmed() + QLatin1Char(',') + company.strDistrict.trimmed();
        QVERIFY2(listing.contains(QStringLiteral("lblAddress"))
                && listing.contains(QLatin1Char('"') + address + QLatin1Char('"')),
            qPrintable(listing.left(1500)));
        // The section a control prints in is the last line before it that names no control.
        QString section;
        QString titleIn;
        for (const QString& line : listing.split(QLatin1Char('\n'))) {
            if (!line.startsWith(QLatin1Char(' ')))
                section = line.section(QLatin1Char(' '), 0, 0);
            else if (line.trimmed().startsWith(QLatin1String("lblReportTitle ")) && titleIn.isEmpty())
                titleIn = section;
        }
        QCOMPARE(titleIn, titleSection);
        QVERIFY(listing.contains(QLatin1Char('"') + view->windowTitle() + QLatin1Char('"')));
        preview->close();
    }

    // The buttons' tool tips; no other button of the row has one.
    void buttonTips_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("own"); // button=tip beyond Find, Print, Preview and Return
        const QString fit = QStringLiteral("cmdAutoFit=Auto Adjusts Width of Columns");
        QTest::newRow("group summary") << "mnuGrpSmryDateWise" << QStringList { fit };
        QTest::newRow("group month-wise") << "mnuGrpSmryMonthWise" << QStringList {};
        QTest::newRow("ledger by month") << "mnuLgrsMnthlyBreakup" << QStringList { "cmdRefresh=Cntrl + F2" };
        QTest::newRow("ledger by day") << "mnuLgrsDailyBreakup" << QStringList { "cmdRefresh=Esc" };
        QTest::newRow("ledger list") << "mnuLedgerList"
                                     << QStringList { fit, "cmdShowSelected=Shows highlighted rows only" };
    }
    void buttonTips()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, own);
        ReportView* view = open(command);
        QVERIFY(view);
        QStringList tips = own
            + QStringList { "cmdFind=Cntrl + F", "cmdPrint=Cntrl  + P", "cmdPreview=Cntrl + F2", "cmdReturn=Esc" };
        tips.sort();
        QStringList shown;
        for (QPushButton* b : view->buttonRow())
            if (!b->toolTip().isEmpty())
                shown << b->objectName() + QLatin1Char('=') + b->toolTip();
        shown.sort();
        QCOMPARE(shown, tips);
    }

    // A group without ledgers prints the heading, the caption line and the closing rule, then
    // the ledger list's form feed.
    void textPageOfAnEmptyLedgerList()
    {
        ReportView* view = openLoaded(QStringLiteral("mnuLedgerList"), { { "strGroupName", "Branchs and Divisions" } });
        QVERIFY(view);
        QCOMPARE(view->fGrid->rows(), view->fGrid->fixedRows());
        script->answerInput(QStringLiteral("3"));
        click(view->cmdPreview);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QList<QByteArray> lines;
        for (const QByteArray& l : text.split('\n'))
            if (!l.trimmed().isEmpty())
                lines << l.trimmed();
        QCOMPARE(lines.size(), 7); // company, address, title, rule, captions, rule, rule
        QCOMPARE(lines.at(2), QByteArray("Ledger List For Branchs and Divisions"));
        QVERIFY(lines.at(4).contains('|'));
        for (int k : { 3, 5, 6 })
            QVERIFY(lines.at(k).startsWith("-----"));
        QVERIFY(text.endsWith('\f'));
    }

    // The ledger list: a right press on a data row makes it bold, italic and raised and the
    // current row, in the band; a second right press makes it plain; a left press marks
    // nothing. "&Highlighted" keeps the marked rows in their order and shows "All (&H)", under
    // which right presses mark nothing; "All (&H)" loads every ledger again, none marked.
    // "&Highlighted" with none marked leaves the first row, which the grid does not give up.
    void highlightedRowsOfTheLedgerList()
    {
        ReportView* view = openLoaded(QStringLiteral("mnuLedgerList"), { { "strGroupName", "Direct Expenses" } });
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        const QStringList all { "Deisel A/c", "Diesel A/c", "Loading Charges", "Other Vehicle Expenses" };
        auto names = [g] {
            QStringList out;
            for (int r = g->fixedRows(); r < g->rows(); ++r)
                out << g->textMatrix(r, 0);
            return out;
        };
        auto marked = [g](int r) {
            const QFont f = g->fontAt(r, 0);
            return f.bold() && f.italic();
        };
        auto press = [g](int r, Qt::MouseButton b) {
            QCoreApplication::processEvents();
            QTest::mouseClick(g->viewport(), b, {}, g->cellRect(r, 1).center());
            testsupport::settle();
        };
        QCOMPARE(names(), all);
        press(3, Qt::RightButton);
        QVERIFY(marked(3));
        QCOMPARE(g->row(), 3);
        g->setRow(3);
        g->setCol(0);
        QCOMPARE(g->cellTextStyle(), 1);
        press(1, Qt::RightButton);
        press(1, Qt::RightButton);
        QVERIFY(!marked(1));
        press(4, Qt::LeftButton);
        QVERIFY(!marked(4));
        press(2, Qt::RightButton);
        QCOMPARE(g->row(), 2);
        QCOMPARE(back(view, 2), kBand);
        QVERIFY(marked(2) && marked(3));

        QCOMPARE(view->cmdShowSelected->text(), QStringLiteral("&Highlighted"));
        click(view->cmdShowSelected);
        QCOMPARE(view->cmdShowSelected->text(), QStringLiteral("All (&H)"));
        QCOMPARE(names(), (QStringList { "Diesel A/c", "Loading Charges" }));
        press(1, Qt::RightButton);
        QVERIFY(marked(1));
        click(view->cmdShowSelected);
        QCOMPARE(view->cmdShowSelected->text(), QStringLiteral("&Highlighted"));
        QCOMPARE(names(), all);
        for (int r = 1; r <= 4; ++r)
            QVERIFY(!marked(r));
        // With no row marked every row but the one the grid keeps goes, asking nothing.
        click(view->cmdShowSelected);
        QCOMPARE(view->cmdShowSelected->text(), QStringLiteral("All (&H)"));
        QCOMPARE(names(), QStringList { all.first() });
        QVERIFY(script->shown().isEmpty());
    }
};

TEJORA_TEST(tst_AccountViewsByClerk)
#include "tst_AccountViewsByClerk.moc"

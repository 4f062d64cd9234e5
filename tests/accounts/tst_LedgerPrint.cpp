// Printing the ledger view: its text page and page breaks, print against preview, the cash book's
// day-end blocks, the grid as shown, Windows mode to PDF, and a series of ledgers with Cancel.
#include "LedgerViewsEnv.h"

#include "accounts/AccountsWindows.h"
#include "accounts/frmAC_ViewLedgersNew.h"
#include "accounts/frmViewPartyLedger.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsZarelsReporting.h"
#include "core/rptCommon.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/Printers.h"
#include "platform/print/TextPagePrinter.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using V = frmAC_ViewLedgersNew;

V* openView()
{
    auto* view = qobject_cast<V*>(ui::FormRegistry::open(QStringLiteral("frmAC_ViewLedgersNew")));
    view->show();
    view->Form_Activate();
    return view;
}

// The lists hold only the ledgers of `group`, its box alone ticked.
void showGroupAlone(V* view, const QString& group)
{
    for (int i = 0; i < view->strGroups->count(); ++i)
        view->strGroups->item(i)->setCheckState(
            view->strGroups->item(i)->text() == group ? Qt::Checked : Qt::Unchecked);
    view->RefreshLists();
}

// The year as the period, Print All ticked by a click on its box.
void printAllOverTheYear(V* view)
{
    view->datStartDate->setText(QStringLiteral("01/04/2024"));
    view->datEndDate->setText(QStringLiteral("31/03/2025"));
    QTest::mouseClick(view->chkPrintAll, Qt::LeftButton, {}, QPoint(8, view->chkPrintAll->height() / 2));
}

// Three traders' ledgers of 10 Dr under Capital Account, the series printed over the year.
void openSeriesOfThree(LedgerViewsEnv& env, V*& view)
{
    for (const char* name : { "Alpha Traders", "Beta Traders", "Gamma Traders" })
        env.ledger(QLatin1String(name), 10, QStringLiteral("Dr"), QStringLiteral("Capital Account"));
    view = openView();
    showGroupAlone(view, QStringLiteral("Capital Account"));
    QCOMPARE(view->lngLedgerCount, 3);
    printAllOverTheYear(view);
    QVERIFY(view->chkPrintAll->isChecked());
}

void load(V* view, const QString& ledger, const QString& start = QStringLiteral("01/04/2024"),
    const QString& end = QStringLiteral("31/03/2025"))
{
    view->paramLedgerID->setText(ledger);
    view->datStartDate->setText(start);
    view->datEndDate->setText(end);
    view->cmdOK_Click();
}

// Mohan Traders' ledger of 100 Dr with `lines` journal lines against Cash, one a day from
// 01-05-2024, of 10, 11, ... each narrated "bricks <n>": loaded over the year and its text page
// previewed, the narrations printed or not.
V* previewMohanTraders(LedgerViewsEnv& env, int lines, bool narrations)
{
    env.ledger(QStringLiteral("Mohan Traders"), 100, QStringLiteral("Dr"));
    for (int i = 0; i < lines; ++i)
        env.voucher(QDate(2024, 5, 1).addDays(i).toString(Qt::ISODate), QStringLiteral("Mohan Traders"),
            QStringLiteral("Cash"), 10 + i, QStringLiteral("bricks %1").arg(i));
    V* view = openView();
    load(view, QStringLiteral("Mohan Traders"));
    view->chkPrintNarations->setChecked(narrations);
    view->PrintPreviewToDos(true, 0);
    return view;
}

// The text page as written, split into pages at form feeds and into lines.
QList<QStringList> pages()
{
    QFile f(clsZarelsReporting::DefaultReportPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString text = vb::fromAnsi(f.readAll());
    QList<QStringList> out;
    for (const QString& page : text.split(QLatin1Char('\f')))
        out << page.split(QStringLiteral("\r\n"));
    return out;
}

// Nothing leaves the machine: a print goes to the drawn pages, which a test script records.
struct NoCups {
    NoCups() { TextPagePrinter::setUseCups(false); }
    ~NoCups() { TextPagePrinter::setUseCups(true); }
};

}

class tst_LedgerPrint : public QObject {
    Q_OBJECT

private slots:
    void init() { WindowRow::registerForms(accountsWindows()); }
    void cleanup() { CompanyEnv::reset(); }

    // 80 characters by 70 lines, a page ends when 63 lines are written; the columns, the short
    // voucher types and the narration lines.
    void ledgerTextPage()
    {
        LedgerViewsEnv env;
        NoCups noCups;
        ui::TestScript script;
        V* view = previewMohanTraders(env, 40, true);
        const QList<QStringList> p = pages();
        QVERIFY(p.size() >= 3);
        const QStringList& first = p.at(0);
        // The name in the printer's wide letters.
        QCOMPARE(first.at(0).trimmed(), QStringLiteral("\x0eTejora Bricks"));
        QCOMPARE(first.at(1).trimmed(), QStringLiteral("Kiln Road, Distt. Sonipat"));
        QCOMPARE(first.at(4).trimmed(), QStringLiteral("Ledger of Mohan Traders From 01-04-2024 To 31-03-2025"));
        QVERIFY(first.at(6).contains(QLatin1String("Date")) && first.at(6).contains(QLatin1String("Balance")));
        // The first line: date, particulars, type, debit, credit and balance in their columns.
        // The opening row and its label as a narration line, then the first line.
        QCOMPARE(first.at(8).right(14), QStringLiteral("     100.00 Dr"));
        QCOMPARE(first.at(9).mid(11, 24).trimmed(), QStringLiteral("(Opening Balance)"));
        const QString line = first.at(10);
        QCOMPARE(line.size(), 2 + 8 + 1 + 24 + 1 + 4 + 1 + 12 + 1 + 12 + 1 + 14);
        QCOMPARE(line.mid(2, 8), QStringLiteral("01/05/24"));
        QCOMPARE(line.mid(10, 1), QStringLiteral("|"));
        QCOMPARE(line.mid(11, 24).trimmed(), QStringLiteral("Cash"));
        QCOMPARE(line.mid(36, 4), QStringLiteral("Jrnl"));
        QCOMPARE(line.mid(41, 12), QStringLiteral("          10"));
        QCOMPARE(line.right(14), QStringLiteral("     110.00 Dr"));
        QCOMPARE(first.at(11).mid(11, 24).trimmed(), QStringLiteral("(bricks 0)"));
        // When the line counter reaches 63 (70 lines less the bottom margin of 5, less 2), that
        // is after 62 lines: the rule, the page number and the eject.
        QCOMPARE(first.size(), 62 + 2 + 1);
        QCOMPARE(first.at(62).trimmed(), QString(77, QLatin1Char('-')));
        QCOMPARE(first.at(63).trimmed(), QStringLiteral("Page 1"));
        QCOMPARE(first.at(64), QString());
        QVERIFY(p.at(1).first().contains(QLatin1String("Ledger of Mohan Traders")));
        // Preview was asked: nothing was printed.
        QVERIFY(script.programsRun().isEmpty());
        // A print outside a series always numbers from page 1, the second one too.
        view->PrintPreviewToDos(true, 0);
        QCOMPARE(pages().at(0).at(63).trimmed(), QStringLiteral("Page 1"));
    }

    // The page test follows a row printed as a line, never a separator's rule: with 52 lines
    // below the opening row the separator is the page's 62nd line and ends no page, so the
    // Total row still stands on page 1 and is followed by the rule and "Page 1"; page 2 goes on
    // with "Add Opening Balance".
    void ledgerTextPageBreaksAfterALineOnly()
    {
        LedgerViewsEnv env;
        NoCups noCups;
        ui::TestScript script;
        previewMohanTraders(env, 52, false);
        const QList<QStringList> p = pages();
        QCOMPARE(p.size(), 3); // two pages and what follows the last eject
        const QStringList& first = p.at(0);
        const QString rule(77, QLatin1Char('-'));
        // Lines 0 to 7 the page head, 8 the opening row, 9 to 60 the 52 lines, 61 the separator.
        QCOMPARE(first.at(60).mid(2, 8), QStringLiteral("21/06/24"));
        QCOMPARE(first.at(61).trimmed(), rule);
        // The Total row: 10 + 11 + ... + 61 = 1846 on the debit side.
        QCOMPARE(first.at(62).mid(41, 12), QStringLiteral("     1846.00"));
        QCOMPARE(first.at(62).mid(54, 12), QStringLiteral("        0.00"));
        QCOMPARE(first.at(63).trimmed(), rule);
        QCOMPARE(first.at(64).trimmed(), QStringLiteral("Page 1"));
        QCOMPARE(first.size(), 65 + 1);
        const QStringList& second = p.at(1);
        QVERIFY(second.at(0).contains(QLatin1String("Ledger of Mohan Traders")));
        QCOMPARE(second.at(2).trimmed(), rule);
        QCOMPARE(second.at(4).trimmed(), rule);
        // Add Opening Balance: the opening 100 Dr on the debit side.
        QCOMPARE(second.at(5).mid(41, 12), QStringLiteral("      100.00"));
    }

    // The ledger page: Print prints, Preview shows. The cash book is shown first from either.
    void printPrints_data()
    {
        QTest::addColumn<QString>("ledger");
        QTest::addColumn<bool>("preview");
        QTest::newRow("ledger, print") << "Ramu" << false;
        QTest::newRow("ledger, preview") << "Ramu" << true;
        QTest::newRow("cash book, print") << "Cash" << false;
        QTest::newRow("cash book, preview") << "Cash" << true;
    }
    void printPrints()
    {
        QFETCH(QString, ledger);
        QFETCH(bool, preview);
        LedgerViewsEnv env;
        NoCups noCups;
        env.voucher(QStringLiteral("2024-05-01"), QStringLiteral("Cash"), QStringLiteral("Ramu"), 50);
        ui::TestScript script;
        V* view = openView();
        load(view, ledger);
        // Choice 2 of the dispatcher; the cash book asks its own setting.
        script.answerInput(QStringLiteral("2"));
        if (ledger == QLatin1String("Cash"))
            script.answerInput(QStringLiteral("1"));
        QTest::mouseClick(preview ? view->cmdPreview : view->cmdPrint, Qt::LeftButton);
        const bool printed
            = !script.programsRun().isEmpty() || script.shownTexts().filter(QStringLiteral("Printer error")).size() > 0;
        QCOMPARE(printed, !preview && ledger != QLatin1String("Cash"));
    }

    // The cash book of one and of two dates: the first date's lines stand under its date with no
    // opening line; every later date opens with the day before's closing balance, which the
    // day-end block before it shows; the first separator ends the dates, so the last date has no
    // block and the added rows follow as plain amounts. The day's totals start from the period's
    // opening (1000.00 Dr).
    void cashBook_data()
    {
        QTest::addColumn<bool>("twoDates");
        QTest::addColumn<QStringList>("body");
        QTest::newRow("one date")
            << false
            << QStringList {
                   "",
                   "  01/05/24 Ramu                                        Jrnl    200.00            ",
                   "           Labour A/c                                  Jrnl                50.00 ",
                   "  -----------------------------------------------------------------------------",
                   "                                                               200.00      50.00 ",
                   "                                                              1000.00            ",
                   "                                                              1200.00      50.00 ",
                   "  -----------------------------------------------------------------------------",
                   "                                                                      1150.00 Dr ",
                   "  -----------------------------------------------------------------------------",
                   "",
               };
        QTest::newRow("two dates")
            << true
            << QStringList {
                   "",
                   "  01/05/24 Ramu                                        Jrnl    200.00            ",
                   "           Labour A/c                                  Jrnl                50.00 ",
                   "                                                 --------------------------------",
                   "           Total                                              1200.00      50.00 ",
                   "",
                   "           Closing Balance (Dr)                                          1150.00 ",
                   "                                                 --------------------------------",
                   "",
                   "  02/05/24 Opening Balance                                    1150.00            ",
                   "",
                   "           Labour A/c                                  Jrnl                30.00 ",
                   "  -----------------------------------------------------------------------------",
                   "                                                               200.00      80.00 ",
                   "                                                              1000.00            ",
                   "                                                              1200.00      80.00 ",
                   "  -----------------------------------------------------------------------------",
                   "                                                                      1120.00 Dr ",
                   "  -----------------------------------------------------------------------------",
                   "",
               };
    }
    void cashBook()
    {
        QFETCH(bool, twoDates);
        QFETCH(QStringList, body);
        LedgerViewsEnv env;
        env.voucher(QStringLiteral("2024-05-01"), QStringLiteral("Cash"), QStringLiteral("Ramu"), 200);
        env.voucher(QStringLiteral("2024-05-01"), QStringLiteral("Labour A/c"), QStringLiteral("Cash"), 50);
        if (twoDates)
            env.voucher(QStringLiteral("2024-05-02"), QStringLiteral("Labour A/c"), QStringLiteral("Cash"), 30);
        ui::TestScript script;
        V* view = openView();
        load(view, QStringLiteral("Cash"));
        script.answerInput(QStringLiteral("1"));
        view->PrintPreviewCashFormatToDos(true, 0);
        // The whole page, byte for byte.
        const QStringList expected = QStringList {
            "                            \x0e"
            "Tejora Bricks",
            "",
            "                                \x0e"
            "CASH BOOK",
            "",
            "",
            "                          From 01-04-2024 To 31-03-2025",
            "",
            "    Date                 Particulars               V Type    Receipts   Payments",
            "  -----------------------------------------------------------------------------",
        } + body;
        QCOMPARE(pages().first(), expected);
    }

    // Print As Shown takes over both text pages; the cash book then asks nothing.
    void asShown()
    {
        LedgerViewsEnv env;
        ui::TestScript script;
        V* view = openView();
        load(view, QStringLiteral("Cash"));
        view->chkPrintAsShown->setChecked(true);
        view->PrintPreviewCashFormatToDos(true, 0);
        QVERIFY(script.inputs().isEmpty());
        const QStringList lines = pages().first();
        // Every shown column in proportion to its width, cut to it.
        QVERIFY(lines.at(6).startsWith(QLatin1String("Date")));
        QCOMPARE(lines.at(6).count(QLatin1Char('|')), 9); // ten columns shown, the ID hidden
        QVERIFY(lines.at(9).startsWith(QLatin1String("====")));
        QCOMPARE(lines.at(9).count(QLatin1Char('|')), 9);
        QCOMPARE(lines.last(), QString());
    }

    // Windows mode: the Debit, Credit and Balance columns as amounts, the cash book's columns as
    // shown; the report goes to PDF.
    void windowsModeToPdf()
    {
        LedgerViewsEnv env;
        env.ledger(QStringLiteral("Mohan Traders"), 0, QStringLiteral("Dr"));
        env.voucher(QStringLiteral("2024-05-01"), QStringLiteral("Mohan Traders"), QStringLiteral("Cash"), 1234.5);
        V* view = openView();
        load(view, QStringLiteral("Mohan Traders"));
        const auto grid = view->printGrid();
        QCOMPARE(grid->textMatrix(2, V::cDebit), QStringLiteral("1234.50"));
        QCOMPARE(grid->textMatrix(2, V::cCredit), QStringLiteral(" "));
        QCOMPARE(grid->textMatrix(2, V::cBalance), QStringLiteral("1234.50 Dr"));
        QCOMPARE(grid->colWidth(V::cID), 0);
        rptCommon rpt;
        rpt.bind(rptCommon::MakeGridRecordset(*grid), view->strReportTitle);
        rpt.LayOutCommonReport(*grid, view->strReportTitle, rptCommon::PortraitWidth, CurrentCompanyHeading());
        const QString pdf = QDir(testsupport::outputDir()).filePath(QStringLiteral("ledger-view.pdf"));
        QVERIFY(rpt.exportPdf(pdf));
        QVERIFY(QFileInfo(pdf).size() > 0);

        load(view, QStringLiteral("Cash"));
        QCOMPARE(view->printGrid()->textMatrix(2, V::cDebit), view->fGrid->textMatrix(2, V::cDebit));
    }

    // Enter on "Print All" and "Print Narations" moves on to the next control and ticks nothing.
    void enterMovesOnFromThePrintOptions_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("Print All") << "chkPrintAll";
        QTest::newRow("Print Narations") << "chkPrintNarations";
    }
    void enterMovesOnFromThePrintOptions()
    {
        QFETCH(QString, box);
        LedgerViewsEnv env;
        V* view = openView();
        QTRY_VERIFY(view->frameFilter->isVisible());
        view->activateWindow();
        auto* check = view->frameFilter->findChild<QCheckBox*>(box);
        QVERIFY(check && check->isVisible());
        check->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), check);
        QTest::keyClick(check, Qt::Key_Return);
        QVERIFY(QApplication::focusWidget() != check);
        QVERIFY(!check->isChecked());
    }

    // Preview, choice 1: the address joined to the district by ", Distt. ", and the footer's rule
    // as wide as the printed columns.
    void windowsModeAddressAndFooterRule()
    {
        LedgerViewsEnv env;
        env.ledger(QStringLiteral("Mohan Traders"), 0, QStringLiteral("Dr"));
        env.voucher(QStringLiteral("2024-05-01"), QStringLiteral("Mohan Traders"), QStringLiteral("Cash"), 50);
        V* view = openView();
        load(view, QStringLiteral("Mohan Traders"));
        ui::TestScript script;
        script.answerInput(QStringLiteral("1"));
        QTest::mouseClick(view->cmdPreview, Qt::LeftButton);
        QVERIFY(script.shown().isEmpty());
        rptCommon& rpt = rptCommon::shared();
        QCOMPARE(rpt.label(QStringLiteral("lblAddress"))->caption(), QStringLiteral("Kiln Road, Distt. Sonipat"));
        QVERIFY(rpt.line(QStringLiteral("HLine0"))->width() != 10400);
        QCOMPARE(rpt.line(QStringLiteral("Line1"))->width(), rpt.line(QStringLiteral("HLine0"))->width());
    }

    // Three ledgers of one group (one nick-named, so listed twice) print four times, once a row; the series
    // numbers its pages on from the start page box.
    void printAll()
    {
        LedgerViewsEnv env;
        NoCups noCups;
        for (const char* name : { "Alpha Traders", "Beta Traders", "Gamma Traders" })
            env.ledger(QLatin1String(name), 10, QStringLiteral("Dr"), QStringLiteral("Capital Account"),
                QLatin1String(name) == QLatin1String("Beta Traders") ? QStringLiteral("BT") : QString());
        ui::TestScript script;
        V* view = openView();
        showGroupAlone(view, QStringLiteral("Capital Account"));
        // Alpha Traders, Beta Traders, BT-Beta Traders, Gamma Traders.
        QCOMPARE(view->lngLedgerCount, 4);
        view->datStartDate->setText(QStringLiteral("01/04/2024"));
        view->datEndDate->setText(QStringLiteral("31/03/2025"));
        view->chkPrintAll->setChecked(true);
        QCOMPARE(view->numStartPageNo->text(), QStringLiteral("1"));
        view->Timer1->setInterval(1);
        script.answer(vbYes).answerInput(QStringLiteral("2"));
        view->cmdStartPrinting_Click();
        QVERIFY(view->Timer1->isActive());
        QVERIFY(view->cmdCancelPrinting->isVisible());
        QTRY_VERIFY(!view->Timer1->isActive());
        QVERIFY(!view->cmdCancelPrinting->isVisible());
        QCOMPARE(
            view->printedInSeries, (QStringList { "Alpha Traders", "Beta Traders", "Beta Traders", "Gamma Traders" }));

        // Cancel after the first ledger stops the series.
        script.answer(vbYes).answerInput(QStringLiteral("2"));
        view->Timer1->setInterval(60000);
        view->cmdStartPrinting_Click();
        view->Timer1_Timer();
        QTest::mouseClick(view->cmdCancelPrinting, Qt::LeftButton);
        QVERIFY(!view->Timer1->isActive());
        QCOMPARE(view->printedInSeries, QStringList { "Alpha Traders" });

        // Choices 3 and nothing start nothing; an invalid one asks again.
        script.clearRecords();
        script.answer(vbNo).answerInput(QStringLiteral("7")).answer(vbNo);
        view->cmdStartPrinting_Click();
        QVERIFY(!view->Timer1->isActive());
        QCOMPARE(script.shownTexts().last(),
            QStringLiteral("Invalid Choice. Click Yes to retry and No to cancel printing."));
    }

    // The party ledger prints landscape from the start: 80 × 1.55 = 124 characters, 70 / 1.55 = 45
    // lines, a page ends when the line counter reaches 38; the hidden columns stay out.
    void partyLedgerTextPage()
    {
        LedgerViewsEnv env;
        ui::TestScript script;
        env.ledger(QStringLiteral("Gupta Builders"), 1500, QStringLiteral("Dr"));
        for (int i = 0; i < 40; ++i)
            env.voucher(QDate(2024, 5, 1).addDays(i).toString(Qt::ISODate), QStringLiteral("Cash"),
                QStringLiteral("Gupta Builders"), 100 + i);
        auto* view = qobject_cast<frmViewPartyLedger*>(ui::FormRegistry::open(QStringLiteral("frmViewPartyLedger")));
        view->show();
        view->Form_Activate();
        view->paramLedgerID->setText(QStringLiteral("Gupta Builders"));
        view->datStartDate->setText(QStringLiteral("01/04/2024"));
        view->datEndDate->setText(QStringLiteral("31/03/2025"));
        view->cmdOK_Click();
        QVERIFY(script.shownTexts().isEmpty());
        QVERIFY(view->chkOrientation->isChecked());
        view->PrintPreviewToDos(true, 0);
        const QList<QStringList> p = pages();
        QVERIFY(p.size() >= 2);
        const QStringList& first = p.at(0);
        QVERIFY(first.at(5).startsWith(QLatin1String("  ----")));
        QCOMPARE(first.size(), 37 + 2 + 1);
        QCOMPARE(first.at(38).trimmed(), QStringLiteral("Page 1"));
        const QStringList heads = first.filter(QStringLiteral("Bala"));
        QVERIFY(!heads.isEmpty());
        QVERIFY(!heads.first().contains(QLatin1String("----")));
        QVERIFY(script.programsRun().isEmpty());
    }

    // Screenshots for review: a ledger with its range totals, a cash book, a party ledger.
    void screenshots()
    {
        LedgerViewsEnv env;
        env.ledger(QStringLiteral("Mohan Traders"), 1500, QStringLiteral("Dr"), QStringLiteral("Sundry Debtors"),
            QStringLiteral("MOHAN"));
        for (int i = 0; i < 12; ++i) {
            const QString date = QDate(2024, 5, 1).addDays(i / 2).toString(Qt::ISODate);
            if (i % 3 == 2)
                env.voucher(date, QStringLiteral("Cash"), QStringLiteral("Mohan Traders"), 2500 + 10 * i,
                    QStringLiteral("cash received"));
            else
                env.voucher(date, QStringLiteral("Mohan Traders"), QStringLiteral("Cash"), 1200 + 35 * i,
                    QStringLiteral("bricks, bill %1").arg(i + 1));
        }
        V* view = openView();
        view->resize(1366, 700);
        load(view, QStringLiteral("Mohan Traders"));
        view->fGrid->setRow(3);
        view->lngRangeStartRow = 3;
        view->fGrid->setRow(8);
        view->blnCtrlDown = true;
        emit view->fGrid->mouseUp(1, 2, 0, 0);
        const QString dir = testsupport::outputDir();
        QVERIFY(view->grab().save(dir + QStringLiteral("/ledger-view-range-totals.png")));
        view->lblOK_Click();
        load(view, QStringLiteral("Cash"));
        QVERIFY(view->grab().save(dir + QStringLiteral("/ledger-view-cash-book.png")));

        auto* party = qobject_cast<frmViewPartyLedger*>(ui::FormRegistry::open(QStringLiteral("frmViewPartyLedger")));
        party->resize(1366, 700);
        party->show();
        party->Form_Activate();
        party->paramLedgerID->setText(QStringLiteral("Mohan Traders"));
        party->datStartDate->setText(QStringLiteral("01/04/2024"));
        party->datEndDate->setText(QStringLiteral("31/03/2025"));
        party->cmdOK_Click();
        QVERIFY(party->grab().save(dir + QStringLiteral("/party-ledger.png")));
    }

    // A ledger the printer refuses does not end the series: each tick of the timer prints the next
    // ledger, the refusal shown each time, and the last ledger hides Cancel Printing. A filter
    // that fails its check at a tick stops the series and leaves Cancel Printing on show, which a
    // click then hides. The ticks come from the timer's own signal, one at a time.
    void printAllGoesOnAfterAPrintError()
    {
        if (!Printers::defaultPrinter().isEmpty())
            QSKIP("a printer is installed here; this test needs the refusal of a machine without one");
        LedgerViewsEnv env;
        ui::TestScript script;
        V* view = nullptr;
        openSeriesOfThree(env, view);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(view->cmdStartPrinting->isVisible());
        const auto start = [&] {
            script.answer(vbYes).answerInput(QStringLiteral("1"));
            QTest::mouseClick(view->cmdStartPrinting, Qt::LeftButton);
        };
        const auto tick = [view] { QVERIFY(QMetaObject::invokeMethod(view->Timer1, "timeout")); };
        const auto refusals = [&] {
            int n = 0;
            for (const auto& box : script.shown())
                n += box.title == QLatin1String("482") && box.text.startsWith(QLatin1String("Printer error"));
            return n;
        };
        start();
        QVERIFY(view->Timer1->isActive());
        QVERIFY(view->cmdCancelPrinting->isVisible());
        const QStringList ledgers { "Alpha Traders", "Beta Traders", "Gamma Traders" };
        for (int t = 1; t <= 3; ++t) {
            tick();
            QCOMPARE(view->printedInSeries, ledgers.mid(0, t));
            QCOMPARE(refusals(), t);
            // Running until the last ledger's tick.
            QCOMPARE(view->Timer1->isActive(), t < 3);
            QCOMPARE(view->cmdCancelPrinting->isVisible(), t < 3);
        }

        // Again from the first ledger; before the second tick the end date falls before the start.
        script.clearRecords();
        start();
        tick();
        QCOMPARE(view->printedInSeries, QStringList { "Alpha Traders" });
        view->datEndDate->setText(QStringLiteral("31/03/2024"));
        tick();
        QCOMPARE(view->printedInSeries, QStringList { "Alpha Traders" });
        QCOMPARE(script.shownTexts().last(), QStringLiteral("End Date cannot be less than Start Date."));
        QVERIFY(!view->Timer1->isActive());
        QVERIFY(view->cmdCancelPrinting->isVisible());
        QTest::mouseClick(view->cmdCancelPrinting, Qt::LeftButton);
        QVERIFY(!view->cmdCancelPrinting->isVisible());
        QVERIFY(!view->Timer1->isActive());
    }

    // At each tick the filter is checked before the ledger is taken up: a check that fails leaves
    // the list showing the ledger printed last (or the clerk's empty list, "Enter Ledger."), its
    // row where the series stood, prints nothing and stops the series with Cancel Printing on
    // show. The ticks come from the timer's own signal, one at a time.
    void printAllChecksTheFilterFirst()
    {
        LedgerViewsEnv env;
        NoCups noCups;
        ui::TestScript script;
        V* view = nullptr;
        openSeriesOfThree(env, view);
        if (QTest::currentTestFailed())
            return;
        const auto tick = [view] { QVERIFY(QMetaObject::invokeMethod(view->Timer1, "timeout")); };
        Pikro* list = view->paramLedgerID;

        // From the first ledger: Alpha Traders printed, the series on at Beta Traders.
        script.answer(vbYes).answerInput(QStringLiteral("2"));
        QTest::mouseClick(view->cmdStartPrinting, Qt::LeftButton);
        tick();
        QCOMPARE(view->printedInSeries, QStringList { "Alpha Traders" });
        QCOMPARE(list->text(), QStringLiteral("Alpha Traders"));
        const int beta = list->row();
        QCOMPARE(list->textMatrix(beta, 0), QStringLiteral("Beta Traders"));
        view->datEndDate->setText(QStringLiteral("31/03/2024"));
        script.clearRecords();
        tick();
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("End Date cannot be less than Start Date.") });
        QCOMPARE(view->printedInSeries, QStringList { "Alpha Traders" });
        QCOMPARE(list->text(), QStringLiteral("Alpha Traders"));
        QCOMPARE(list->row(), beta);
        QVERIFY(!view->Timer1->isActive());
        QVERIFY(view->cmdCancelPrinting->isVisible());
        QCOMPARE(view->cmdCancelPrinting->text(), QStringLiteral("Cancel Printing"));
        QTest::mouseClick(view->cmdCancelPrinting, Qt::LeftButton);

        // From the selected ledger with the list emptied: the first tick asks for a ledger.
        view->datEndDate->setText(QStringLiteral("31/03/2025"));
        list->setText(QString());
        script.clearRecords();
        script.answer(vbNo).answerInput(QStringLiteral("2"));
        QTest::mouseClick(view->cmdStartPrinting, Qt::LeftButton);
        QVERIFY(view->Timer1->isActive());
        view->printedInSeries.clear();
        script.clearRecords();
        tick();
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Enter Ledger.") });
        QVERIFY(view->printedInSeries.isEmpty());
        QCOMPARE(list->text(), QString());
        QVERIFY(!view->Timer1->isActive());
        QVERIFY(view->cmdCancelPrinting->isVisible());
    }

    // A series numbers its pages from the start page box.
    void printAllStartPage()
    {
        LedgerViewsEnv env;
        NoCups noCups;
        env.ledger(QStringLiteral("Big Ledger"), 0, QStringLiteral("Dr"), QStringLiteral("Capital Account"));
        for (int i = 0; i < 70; ++i)
            env.voucher(QDate(2024, 5, 1).addDays(i).toString(Qt::ISODate), QStringLiteral("Big Ledger"),
                QStringLiteral("Cash"), 1);
        ui::TestScript script;
        V* view = openView();
        showGroupAlone(view, QStringLiteral("Capital Account"));
        view->numStartPageNo->setText(QStringLiteral("5"));
        view->chkPrintAll->setChecked(true);
        QCOMPARE(view->intStartPageNo, 5);
        view->Timer1->setInterval(1);
        script.answer(vbYes).answerInput(QStringLiteral("2"));
        view->cmdStartPrinting_Click();
        QTRY_VERIFY(!view->Timer1->isActive());
        const QList<QStringList> p = pages();
        QVERIFY(p.size() >= 2);
        QCOMPARE(p.at(0).filter(QStringLiteral("Page ")), QStringList { QStringLiteral("  Page 5") });
    }
};

TEJORA_TEST(tst_LedgerPrint)
#include "tst_LedgerPrint.moc"

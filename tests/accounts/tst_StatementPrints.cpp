// The statement prints: the trial balance through its grouped report (the grid's own rows, each
// group named again on a new page) or, for the opening balances, through the common report; the
// profit and loss statement and the balance sheet row by row through their two-sided reports,
// the sheet as a summary or in detail, its difference row included; the annexure's own print
// settings. Each report is read back through its text listing.
#include "LedgerViewsEnv.h"

#include "accounts/AccountsWindows.h"
#include "accounts/StatementLayout.h"
#include "accounts/StatementPrints.h"
#include "accounts/frmAC_ViewTrialBalance.h"
#include "accounts/frmAc_ViewAnnexure.h"
#include "accounts/frmAc_ViewBalanceSheet.h"
#include "accounts/frmAc_ViewPLStatement.h"
#include "accounts/mdlMovements.h"
#include "accounts/rptBalanceSheet.h"
#include "accounts/rptPLStatement.h"
#include "accounts/rptTrialBalanceNew.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlVariables.h"
#include "core/rptCommon.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/Printers.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

using TB = frmAC_ViewTrialBalance;
using PL = frmAc_ViewPLStatement;
using BS = frmAc_ViewBalanceSheet;

const QString kStart = QStringLiteral("01/04/2024");
const QString kEnd = QStringLiteral("31/03/2025");

template <class V> V* openView(const char* name)
{
    auto* v = qobject_cast<V*>(ui::FormRegistry::open(QLatin1String(name)));
    v->resize(1200, 700);
    v->show();
    return v;
}

TB* fillTB(bool opening = false, bool zeros = false)
{
    auto* v = openView<TB>("frmAC_ViewTrialBalance");
    v->chkShowZeroBalances->setChecked(zeros);
    v->datStartDate->setText(kStart);
    v->datEndDate->setText(kEnd);
    if (opening) {
        v->chkShowOpeningBalanceOnly->setChecked(true);
        v->chkShowOpeningBalanceOnly_Click();
    } else {
        v->cmdOK_Click();
    }
    return v;
}

PL* buildPL(const QString& gp = {})
{
    auto* v = openView<PL>("frmAc_ViewPLStatement");
    v->datStartDate->setText(kStart);
    v->datEndDate->setText(kEnd);
    v->numGPPercentage->setText(gp);
    v->numClosingStock->setText(QString());
    v->cmdOK_Click();
    return v;
}

BS* buildSheet()
{
    PL* pl = buildPL();
    pl->cmdBalanceSheet_Click();
    auto* sheet = qobject_cast<BS*>(ui::FormRegistry::find(QStringLiteral("frmAc_ViewBalanceSheet")));
    sheet->resize(1300, 700);
    return sheet;
}

// The texts one control prints, in print order.
QStringList printed(const QString& list, const QString& control)
{
    QStringList out;
    const QRegularExpression line(QStringLiteral("^  %1 \\d+,\\d+ \"(.*)\"$").arg(QRegularExpression::escape(control)),
        QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(list); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

// Each band of a section as control → text, in print order, pages running on.
QList<QHash<QString, QString>> bands(const QString& list, const QString& key)
{
    QList<QHash<QString, QString>> out;
    bool in = false;
    const QRegularExpression control(QStringLiteral("^  (\\S+) \\d+,\\d+ \"(.*)\"$"));
    for (const QString& l : list.split(QLatin1Char('\n'))) {
        if (!l.startsWith(QLatin1Char(' '))) {
            in = l.startsWith(key + QLatin1Char(' '));
            if (in)
                out << QHash<QString, QString>();
            continue;
        }
        const auto m = control.match(l);
        if (in && m.hasMatch())
            out.last().insert(m.captured(1), m.captured(2));
    }
    return out;
}

// The sheet's lines as the print records them: liabilities | assets, the filled cells of a side
// joined by "/".
QStringList sides(const QList<QStringList>& records)
{
    QStringList out;
    for (const QStringList& r : records) {
        QStringList dr, cr;
        for (int c = 0; c < 5; ++c) {
            if (!r.at(c).isEmpty())
                dr << r.at(c);
            if (!r.at(c + 5).isEmpty())
                cr << r.at(c + 5);
        }
        out << dr.join(QLatin1Char('/')) + QStringLiteral(" | ") + cr.join(QLatin1Char('/'));
    }
    return out;
}

QStringList line(std::initializer_list<const char*> cells)
{
    QStringList row;
    for (const char* c : cells)
        row << QLatin1String(c);
    while (row.size() < 10)
        row << QString();
    return row;
}

void saveScreen(Report& rpt, const char* name)
{
    const QString dir = qEnvironmentVariable("TEJORA_SCREEN_DIR");
    if (!dir.isEmpty())
        rpt.pageImage(1).save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

struct StatementsEnv : LedgerViewsEnv {
    StatementsEnv()
    {
        exec(QStringLiteral("DELETE FROM PostSalary"));
        exec(QStringLiteral("DELETE FROM Ac_LedgerMaster"));
    }
    ~StatementsEnv()
    {
        rptTrialBalanceNew::releaseShared();
        rptPLStatement::releaseShared();
        rptBalanceSheet::releaseShared();
    }
};

}

class tst_StatementPrints : public QObject {
    Q_OBJECT

private slots:
    void init() { WindowRow::registerForms(accountsWindows()); }
    void cleanup() { CompanyEnv::reset(); }

    // Summary of five lines: CL | FA; Sundry Creditors | P; C1 | M1; C2 | M2; Net Profit | CA.
    // The creditors' ledgers drop out and the liabilities close up beside the assets.
    void bsSummaryFiveRecords()
    {
        const QList<QStringList> rows
            = { line({ "CL", "", "", "", "10.00", "FA" }), line({ "", "Sundry Creditors", "", "7.00", "", "", "P" }),
                  line({ "", "", "C1", "3.00", "", "", "", "M1", "1.00" }),
                  line({ "", "", "C2", "4.00", "", "", "", "M2", "2.00" }),
                  line({ "Net Profit", "", "", "", "5.00", "CA" }) };
        const QList<QStringList> records = BalanceSheetPrintRecords(
            rows, true, QStringLiteral("Sundry Creditors"), QStringLiteral("Sundry Debtors"));
        QCOMPARE(sides(records),
            (QStringList {
                "CL/10.00 | FA", "Sundry Creditors/7.00 | P", " | M1/1.00", "Net Profit/5.00 | M2/2.00", " | CA" }));
        // In detail every line prints, each assets line one record below its liabilities line.
        const QList<QStringList> detail = BalanceSheetPrintRecords(
            rows, false, QStringLiteral("Sundry Creditors"), QStringLiteral("Sundry Debtors"));
        QCOMPARE(sides(detail),
            (QStringList { "CL/10.00 | ", "Sundry Creditors/7.00 | FA", "C1/3.00 | P", "C2/4.00 | M1/1.00",
                "Net Profit/5.00 | M2/2.00", " | CA" }));
    }

    // The sundry group is matched exactly, letter case included: "sundry creditors" keeps its
    // ledgers, "Sundry Debtors" loses D1 and D2 until the next sub group; an empty liabilities
    // side still takes its place.
    void bsSummaryMatching()
    {
        const QList<QStringList> rows = { line({ "", "sundry creditors", "", "", "", "", "Sundry Debtors" }),
            line({ "", "", "C1", "3.00", "", "", "", "D1", "1.00" }),
            line({ "", "", "", "", "", "", "", "D2", "2.00" }), line({ "", "", "", "", "", "", "Cash", "" }),
            line({ "", "", "", "", "", "", "", "Till", "9.00" }) };
        const QList<QStringList> records = BalanceSheetPrintRecords(
            rows, true, QStringLiteral("Sundry Creditors"), QStringLiteral("Sundry Debtors"));
        QCOMPARE(sides(records),
            (QStringList { "sundry creditors | Sundry Debtors", "C1/3.00 | ", " | Cash", " | Till/9.00" }));
    }

    // The print of the view: the choice box and its answers; the summary leaves the debtors'
    // ledgers out; the title, the captions and the sheet's totals from the grid.
    void bsPrintChoice_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("choice"); // 0 nothing, 1 summary, 2 detail
        QTest::addColumn<int>("refusals");
        QTest::newRow("1abc") << QStringList { "1abc" } << 1 << 0;
        QTest::newRow("1.5") << QStringList { "1.5" } << 2 << 0;
        QTest::newRow("2.5") << QStringList { "2.5" } << 2 << 0;
        QTest::newRow("0.5") << QStringList { "0.5" } << 0 << 0;
        QTest::newRow("cancel") << QStringList { "" } << 0 << 0;
        QTest::newRow("3 then 2") << QStringList { "3", "2" } << 2 << 1;
        QTest::newRow("-1 then cancel") << QStringList { "-1", "" } << 0 << 1;
    }
    void bsPrintChoice()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, choice);
        QFETCH(int, refusals);
        StatementsEnv env;
        env.ledger(QStringLiteral("Cash"), 1000, QStringLiteral("Dr"), QStringLiteral("Cash in Hand"));
        env.ledger(QStringLiteral("Owner"), 1500, QStringLiteral("Cr"), QStringLiteral("Capital Account"));
        env.ledger(QStringLiteral("Ram"), 300, QStringLiteral("Dr"), QStringLiteral("Sundry Debtors"));
        env.ledger(QStringLiteral("Shyam"), 200, QStringLiteral("Dr"), QStringLiteral("Sundry Debtors"));
        ui::TestScript script;
        BS* sheet = buildSheet();
        for (const QString& a : answers)
            script.answerInput(a);
        for (int i = 1; i < answers.size(); ++i)
            script.answer(vbOK);
        sheet->cmdPreview_Click();
        QCOMPARE(script.inputs().size(), answers.size());
        QCOMPARE(script.inputs().first().title, QStringLiteral("Balance Sheet"));
        QCOMPARE(script.inputs().first().proposed, QStringLiteral("1"));
        QCOMPARE(script.inputs().first().prompt,
            QStringLiteral(
                "1. Show Summary of Debtors and Creditor\r2. Show Detail of Debtors and Creditor\r\rEnter Choice:"));
        QCOMPARE(script.shownTexts(), QStringList(refusals, QStringLiteral("Invalid Choice")));
        if (choice == 0) {
            QCOMPARE(rptBalanceSheet::shared().pageCount(), 0);
            return;
        }
        rptBalanceSheet& rpt = rptBalanceSheet::shared();
        QVERIFY(rpt.previewWindow() && rpt.previewWindow()->isVisible());
        QCOMPARE(rpt.orientation(), 2);
        const QString list = rpt.textListing();
        QCOMPARE(printed(list, QStringLiteral("lblReportTitle")).value(0),
            QStringLiteral("Balance Sheet as on ") + sheet->datEndDate->text());
        QCOMPARE(printed(list, QStringLiteral("lblAddress")).value(0), QStringLiteral("Kiln Road,Sonipat"));
        QCOMPARE(printed(list, QStringLiteral("lblPH_DrParticulars")).value(0), QStringLiteral("Liabilities"));
        QCOMPARE(printed(list, QStringLiteral("lblPH_CrParticulars")).value(0), QStringLiteral("Assets"));
        QCOMPARE(printed(list, QStringLiteral("txtDet_CrSubGroup")).contains(QStringLiteral("Sundry Debtors")), true);
        QCOMPARE(printed(list, QStringLiteral("txtDet_CrItem")).contains(QStringLiteral("Ram")), choice == 2);
        QVERIFY(printed(list, QStringLiteral("txtDet_CrItem")).contains(QStringLiteral("Cash")));
        QCOMPARE(printed(list, QStringLiteral("txtDet_DrSummed")).last(), QStringLiteral("1500.00"));
        QCOMPARE(printed(list, QStringLiteral("txtDet_CrSummed")).last(), QStringLiteral("1500.00"));
        QCOMPARE(printed(list, QStringLiteral("lblTotalPages")).value(0), QStringLiteral("1"));
        if (choice == 2)
            saveScreen(rpt, "rptBalanceSheet-preview");
    }

    // Openings that do not balance (Cash 1000 Dr, Owner 800.25 Cr): the sheet prints its totals
    // as computed, 800.25 and 1000.00, with no row added to make them agree, in the summary as in
    // the detail.
    void bsUnequalTotalsPrintAsComputed()
    {
        StatementsEnv env;
        env.ledger(QStringLiteral("Cash"), 1000, QStringLiteral("Dr"), QStringLiteral("Cash in Hand"));
        env.ledger(QStringLiteral("Owner"), 800.25, QStringLiteral("Cr"), QStringLiteral("Capital Account"));
        ui::TestScript script;
        BS* sheet = buildSheet();
        QCOMPARE(sheet->lastSheet().differencePaise, 19975);
        for (const char* choice : { "1", "2" }) {
            script.answerInput(QLatin1String(choice));
            sheet->cmdPreview_Click();
            const QString list = rptBalanceSheet::shared().textListing();
            for (const auto& l : bands(list, "Det"))
                QVERIFY2(!l.value(QStringLiteral("txtDet_DrGroup")).startsWith(QStringLiteral("Difference")), choice);
            QCOMPARE(printed(list, QStringLiteral("txtDet_DrSummed")).last(), QStringLiteral("800.25"));
            QCOMPARE(printed(list, QStringLiteral("txtDet_CrSummed")).last(), QStringLiteral("1000.00"));
        }
        QVERIFY(script.shownTexts().isEmpty());
    }

    // Manual gross profit of 10 % on sales of 800: "Gross Profit c/o" 80.00 on the expenses side,
    // "Gross Profit B/F" 80.00 on the incomes side; every grid row one record, however narrow
    // the columns on screen; the title and the side captions.
    void plPrint()
    {
        StatementsEnv env;
        env.ledger(QStringLiteral("Cash"), 2000, QStringLiteral("Dr"), QStringLiteral("Cash in Hand"));
        env.ledger(QStringLiteral("Owner"), 2000, QStringLiteral("Cr"), QStringLiteral("Capital Account"));
        env.ledger(QStringLiteral("Coal"), 0, QStringLiteral("Dr"), QStringLiteral("Purchase Accounts"));
        env.ledger(QStringLiteral("Bricks"), 0, QStringLiteral("Cr"), QStringLiteral("Sale Accounts"));
        env.voucher(QStringLiteral("2024-05-01"), QStringLiteral("Coal"), QStringLiteral("Cash"), 500);
        env.voucher(QStringLiteral("2024-06-01"), QStringLiteral("Cash"), QStringLiteral("Bricks"), 800);
        env.ledger(QStringLiteral("Rent"), 0, QStringLiteral("Dr"), QStringLiteral("Indirect Expenses"));
        env.voucher(QStringLiteral("2024-07-01"), QStringLiteral("Rent"), QStringLiteral("Cash"), 30);
        ui::TestScript script;
        PL* v = buildPL(QStringLiteral("10"));
        v->fGrid->setColWidth(PL::cDrDetail, 0);
        v->cmdPreview_Click();
        QVERIFY(script.inputs().isEmpty());
        rptPLStatement& rpt = rptPLStatement::shared();
        QVERIFY(rpt.previewWindow() && rpt.previewWindow()->isVisible());
        const QString list = rpt.textListing();
        QCOMPARE(printed(list, QStringLiteral("lblReportTitle")).value(0),
            QStringLiteral("Trading Profit and Loss Statement as on ") + v->datEndDate->text());
        QCOMPARE(printed(list, QStringLiteral("lblPH_DrParticulars")).value(0), QStringLiteral("Expenses"));
        QCOMPARE(printed(list, QStringLiteral("lblPH_CrParticulars")).value(0), QStringLiteral("Incomes"));
        const QList<QHash<QString, QString>> lines = bands(list, "Det");
        QCOMPARE(lines.size(), v->fGrid->rows() - PL::kFixedRows);
        int co = -1, bf = -1, coal = -1;
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].value(QStringLiteral("txtDet_DrGroup")) == QLatin1String("Gross Profit c/o"))
                co = i;
            if (lines[i].value(QStringLiteral("txtDet_CrGroup")) == QLatin1String("Gross Profit B/F"))
                bf = i;
            if (lines[i].value(QStringLiteral("txtDet_DrItem")) == QLatin1String("Coal"))
                coal = i;
        }
        QVERIFY(co >= 0 && bf > co && coal >= 0);
        QCOMPARE(lines[co].value(QStringLiteral("txtDet_DrSummed")), QStringLiteral("80.00"));
        QCOMPARE(lines[bf].value(QStringLiteral("txtDet_CrSummed")), QStringLiteral("80.00"));
        // Every printed line is its grid row, cell for cell: a side left empty in the grid prints
        // empty, the rules print as they stand, the narrowed column prints.
        const char* boxes[]
            = { "DrGroup", "DrItem", "DrDetail", "DrSummed", "CrGroup", "CrItem", "CrDetail", "CrSummed" };
        int oneSided = 0;
        for (int i = 0; i < lines.size(); ++i) {
            bool dr = false, cr = false;
            for (int c = 0; c < PL::kCols; ++c) {
                const QString cell = v->fGrid->textMatrix(PL::kFixedRows + i, c);
                QCOMPARE(lines[i].value(QStringLiteral("txtDet_") + QLatin1String(boxes[c])), cell.trimmed());
                (c < 4 ? dr : cr) |= !cell.isEmpty();
            }
            oneSided += dr != cr;
        }
        QVERIFY(oneSided > 0);
        QCOMPARE(lines[coal].value(QStringLiteral("txtDet_DrDetail")), QStringLiteral("500.00"));
        QCOMPARE(printed(list, QStringLiteral("lblCurPage")).value(0), QStringLiteral("1"));
        saveScreen(rpt, "rptPLStatement-preview");
        // Print goes straight to the printer, no box first.
        if (Printers::defaultPrinter().isEmpty()) {
            script.answer(vbOK);
            v->cmdPrint_Click();
            QCOMPARE(script.shown().size(), 1);
            QCOMPARE(script.shown().first().title, QStringLiteral("482"));
            QVERIFY(script.inputs().isEmpty());
        }
    }

    // Windows mode of the trial balance: one block per group with its ledgers, the group's
    // totals and the grand totals; a zero balance blank; a group that goes over a page named
    // again on top of the next one. The figures are the grid's, whatever is filled elsewhere later.
    void tbPeriodPrint()
    {
        StatementsEnv env;
        for (int i = 0; i < 70; ++i)
            env.ledger(QStringLiteral("Debtor %1").arg(i, 2, 10, QLatin1Char('0')), i == 0 ? 0 : 10.5,
                QStringLiteral("Dr"), QStringLiteral("Sundry Debtors"));
        env.ledger(QStringLiteral("Owner"), 724.5, QStringLiteral("Cr"), QStringLiteral("Capital Account"));
        env.ledger(QStringLiteral("Cash"), 0, QStringLiteral("Dr"), QStringLiteral("Cash in Hand"));
        env.voucher(QStringLiteral("2024-05-01"), QStringLiteral("Cash"), QStringLiteral("Owner"), 100);
        ui::TestScript script;
        TB* v = fillTB(false, true);
        // Another period filled meanwhile changes nothing of what this window prints.
        FillTrialBalanceWorkTable(objADO->CmnConection(), QDate(2024, 4, 1), QDate(2024, 4, 30), nullptr);
        script.answerInput(QStringLiteral("1"));
        v->cmdPreview_Click();
        QCOMPARE(script.inputs().size(), 1);
        QCOMPARE(script.inputs().first().title, QStringLiteral("Print Settings"));
        QCOMPARE(script.inputs().first().prompt,
            QStringLiteral("1. Windows Mode\r2. Preview in Wordpad Print in DOS mode\r3. Print and Preview in DOS "
                           "mode\r\rEnter Choice:"));
        QVERIFY(script.shownTexts().isEmpty());
        rptTrialBalanceNew& rpt = rptTrialBalanceNew::shared();
        QVERIFY(rpt.previewWindow() && rpt.previewWindow()->isVisible());
        QCOMPARE(rpt.title(), QStringLiteral("Tb"));
        const QString list = rpt.textListing();
        QVERIFY(rpt.pageCount() >= 2);
        QCOMPARE(printed(list, QStringLiteral("lblReportTitle")).value(0), v->strReportTitle);
        QCOMPARE(printed(list, QStringLiteral("lblCompanyName")), QStringList { "Tejora Bricks" });
        QCOMPARE(printed(list, QStringLiteral("lblAddress")), QStringList { "Kiln Road,Sonipat" });
        const QStringList groups = printed(list, QStringLiteral("txtGH_strSecondaryGroupName"));
        // Capital, cash, debtors; the debtors named again on top of each later page.
        QCOMPARE(groups.mid(0, 3), (QStringList { "Capital Account", "Cash in Hand", "Sundry Debtors" }));
        QCOMPARE(groups.size(), 3 + rpt.pageCount() - 1);
        for (int p = 2; p <= rpt.pageCount(); ++p) {
            const QString page
                = list.section(QStringLiteral("Page %1\n").arg(p), 1).section(QStringLiteral("\nPage "), 0, 0);
            const QList<QHash<QString, QString>> heads = bands(page, "GH");
            QVERIFY(!heads.isEmpty());
            QCOMPARE(
                heads.first().value(QStringLiteral("txtGH_strSecondaryGroupName")), QStringLiteral("Sundry Debtors"));
            QVERIFY(page.indexOf(QStringLiteral("\nGH ")) < page.indexOf(QStringLiteral("\nDet ")));
        }
        QCOMPARE(printed(list, QStringLiteral("txtDet_strLedgerName")).size(), 72);
        const QList<QHash<QString, QString>> lines = bands(list, "Det");
        QCOMPARE(lines.at(0).value(QStringLiteral("txtDet_strLedgerName")), QStringLiteral("Owner"));
        QCOMPARE(lines.at(0).value(QStringLiteral("txtDet_Cr")), QStringLiteral("824.50"));
        QCOMPARE(lines.at(0).value(QStringLiteral("txtDet_Dr")), QString());
        QCOMPARE(lines.at(2).value(QStringLiteral("txtDet_strLedgerName")), QStringLiteral("Debtor 00"));
        QCOMPARE(lines.at(2).value(QStringLiteral("txtDet_Dr")), QString());
        QCOMPARE(lines.at(2).value(QStringLiteral("txtDet_Cr")), QString());
        QCOMPARE(printed(list, QStringLiteral("funGF_Dr")), (QStringList { "0.00", "100.00", "724.50" }));
        QCOMPARE(printed(list, QStringLiteral("funGF_Cr")), (QStringList { "824.50", "0.00", "0.00" }));
        QCOMPARE(printed(list, QStringLiteral("funGrandTotalDr")), QStringList { "824.50" });
        QCOMPARE(printed(list, QStringLiteral("funGrandTotalCr")), QStringList { "824.50" });
        QCOMPARE(printed(list, QStringLiteral("lblTotalPages")).value(0), QString::number(rpt.pageCount()));
        saveScreen(rpt, "rptTrialBalanceNew-preview");
    }

    // Opening balances through the common report: the group once per run of its ledgers, the
    // amounts as "#0.00", then the "=" rule and the totals of the view.
    void tbOpeningPrint()
    {
        StatementsEnv env;
        env.ledger(QStringLiteral("Ram"), 300, QStringLiteral("Dr"), QStringLiteral("Sundry Debtors"));
        env.ledger(QStringLiteral("Shyam"), 200.5, QStringLiteral("Dr"), QStringLiteral("Sundry Debtors"));
        env.ledger(QStringLiteral("Owner"), 500.5, QStringLiteral("Cr"), QStringLiteral("Capital Account"));
        ui::TestScript script;
        TB* v = fillTB(true);
        QCOMPARE(v->strReportTitle, QStringLiteral("Trial Balance --- (Opening Balances Only)"));
        script.answerInput(QStringLiteral("1"));
        v->cmdPreview_Click();
        QVERIFY(script.shownTexts().isEmpty());
        rptCommon& rpt = rptCommon::shared();
        QCOMPARE(rpt.orientation(), 1);
        const QList<QHash<QString, QString>> lines = bands(rpt.textListing(), "Det");
        QCOMPARE(lines.size(), 5);
        auto cells = [&](int i) {
            QStringList out;
            for (int k = 0; k < 4; ++k)
                out << lines[i].value(QStringLiteral("txtDet_%1").arg(k));
            return out;
        };
        QCOMPARE(cells(0), (QStringList { "Capital Account", "Owner", "", "500.50" }));
        QCOMPARE(cells(1), (QStringList { "Sundry Debtors", "Ram", "300.00", "" }));
        QCOMPARE(cells(2), (QStringList { "", "Shyam", "200.50", "" }));
        QCOMPARE(cells(3), QStringList(4, QString(50, QLatin1Char('='))));
        QCOMPARE(cells(4), (QStringList { "Total", "", "500.50", "500.50" }));
        QCOMPARE(
            printed(rpt.textListing(), QStringLiteral("lblAddress")).value(0), QStringLiteral("Kiln Road, Sonipat"));
    }

    // The mode box of the trial balance: "2abc" is the text page, "0.6" Windows mode, "-1" is
    // stored, refused and offered again, nothing happens on "abc".
    void tbPrintModes_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("route"); // report, text or none
        QTest::newRow("2abc") << QStringList { "2abc" } << "2"
                              << "text";
        QTest::newRow("0.6") << QStringList { "0.6" } << "1"
                             << "report";
        QTest::newRow("-1 then cancel") << QStringList { "-1", "" } << "-1"
                                        << "none";
        QTest::newRow("abc") << QStringList { "abc" } << ""
                             << "none";
    }
    void tbPrintModes()
    {
        QFETCH(QStringList, answers);
        QFETCH(QString, stored);
        QFETCH(QString, route);
        StatementsEnv env;
        env.ledger(QStringLiteral("Owner"), 100, QStringLiteral("Cr"), QStringLiteral("Capital Account"));
        QFile::remove(clsZarelsReporting::DefaultReportPath());
        ui::TestScript script;
        TB* v = fillTB();
        for (const QString& a : answers)
            script.answerInput(a);
        if (answers.size() > 1)
            script.answer(vbOK);
        v->cmdPreview_Click();
        QCOMPARE(script.inputs().size(), answers.size());
        if (answers.size() > 1)
            QCOMPARE(script.inputs().at(1).proposed, QStringLiteral("-1"));
        QCOMPARE(env.option(QStringLiteral("PRINTER_SETTING")), stored);
        QCOMPARE(rptTrialBalanceNew::shared().pageCount() > 0, route == QLatin1String("report"));
        QCOMPARE(QFile::exists(clsZarelsReporting::DefaultReportPath()), route == QLatin1String("text"));
    }

    // The annexure prints the district as "Distt." in both modes; its text page is 80 characters
    // wide whatever the print settings say, and no page is thrown after the closing rule.
    void annexurePrints()
    {
        StatementsEnv env;
        env.ledger(QStringLiteral("Ram"), 300, QStringLiteral("Dr"), QStringLiteral("Sundry Debtors"));
        ui::TestScript script;
        auto* a = openView<frmAc_ViewAnnexure>("frmAc_ViewAnnexure");
        a->setFilter(kStart, kEnd, QStringLiteral("Sundry Debtors"));
        a->cmdOK_Click();
        a->PrintGridToCommonReport(true);
        rptCommon& rpt = rptCommon::shared();
        QCOMPARE(printed(rpt.textListing(), QStringLiteral("lblAddress")).value(0),
            QStringLiteral("Kiln Road, Distt. Sonipat"));
        QCOMPARE(rpt.line(QStringLiteral("Line1"))->width(), rpt.line(QStringLiteral("HLine0"))->width());
        intPrnPaperWidth = 136;
        a->PrintPreviewToDos(true, 0);
        intPrnPaperWidth = 0;
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString page = vb::fromAnsi(f.readAll());
        QVERIFY(page.contains(QLatin1String("Kiln Road, Distt. Sonipat")));
        QVERIFY(!page.contains(QLatin1Char('\f')));
        int widest = 0;
        for (const QString& l : page.split(QStringLiteral("\r\n")))
            widest = qMax(widest, int(l.size()));
        QVERIFY2(widest <= 80, qPrintable(QString::number(widest)));
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
    }
};

TEJORA_TEST(tst_StatementPrints)
#include "tst_StatementPrints.moc"

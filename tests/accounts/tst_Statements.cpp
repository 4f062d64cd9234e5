// The statements: the trial balance's arithmetic, totals line, modes, quick search and
// drill-down; the profit and loss statement's two sides (every trading and profit and loss
// ledger on the side its balance lies), its modes and hand-off; the balance sheet and its
// difference row; the annexure. Seeded random books check that the three agree to the paisa.
#include "LedgerViewsEnv.h"

#include "accounts/AccountsWindows.h"
#include "accounts/StatementLayout.h"
#include "accounts/clsAccounts.h"
#include "accounts/frmAC_ViewLedgersNew.h"
#include "accounts/frmAC_ViewTrialBalance.h"
#include "accounts/frmAc_ViewAnnexure.h"
#include "accounts/frmAc_ViewBalanceSheet.h"
#include "accounts/frmAc_ViewPLStatement.h"
#include "accounts/frmViewPartyLedger.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsZarelsReporting.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/VbError.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"

#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/QueryCatalog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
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

TB* fillTB(const QString& start = kStart, const QString& end = kEnd, bool zeros = false)
{
    auto* v = openView<TB>("frmAC_ViewTrialBalance");
    v->chkShowZeroBalances->setChecked(zeros);
    v->datStartDate->setText(start);
    v->datEndDate->setText(end);
    v->cmdOK_Click();
    return v;
}

PL* buildPL(const QString& gp = {}, const QString& stock = {})
{
    auto* v = openView<PL>("frmAc_ViewPLStatement");
    v->datStartDate->setText(kStart);
    v->datEndDate->setText(kEnd);
    v->numGPPercentage->setText(gp);
    v->numClosingStock->setText(stock);
    v->cmdOK_Click();
    return v;
}

// The row of a ledger in the trial balance: debit and credit cells.
QStringList tbRow(TB* v, const QString& ledger)
{
    for (int r = 1; r < v->fGrid->rows(); ++r)
        if (v->fGrid->textMatrix(r, TB::cLedger) == ledger)
            return { v->fGrid->textMatrix(r, TB::cDebit), v->fGrid->textMatrix(r, TB::cCredit) };
    return {};
}

// Signed net result of the statement in paise (a loss negative).
qint64 netResult(PL* v)
{
    const qint64 a = ToPaise(v->dblProfitLossAmount);
    return v->strProfitLoss == QLatin1String("Net Loss") ? -a : a;
}

StatementLedger L(const QString& name, const QString& group, const QString& showIn, double dr, double cr)
{
    StatementLedger l;
    l.ledger = name;
    l.group = group;
    l.showIn = showIn;
    l.drPaise = ToPaise(dr);
    l.crPaise = ToPaise(cr);
    return l;
}

// Row of the sheet whose cell c holds text (-1 when none).
// The row a sheet that made its totals agree would add.
const QString kNoDifferenceRow = QStringLiteral("Difference in Opening Balances");

int rowWith(const TwoSidedSheet& s, int c, const QString& text)
{
    for (int r = 0; r < s.rowCount(); ++r)
        if (s.cell(r, c) == text)
            return r;
    return -1;
}

// The back colour of a cell, read without moving the view's band.
quint32 cellColour(ReportView* v, int r, int c)
{
    return testsupport::cellBackColour(v->fGrid, v->blnEnterCellOn, r, c);
}

struct StatementsEnv : LedgerViewsEnv {
    StatementsEnv()
    {
        // A book of its own: no ledger of the common fixture.
        exec(QStringLiteral("DELETE FROM PostSalary"));
        exec(QStringLiteral("DELETE FROM Ac_LedgerMaster"));
        exec(QStringLiteral("INSERT INTO Ac_SecondaryGroups (strSecondaryGroupName, strShowIn, strPL_TA_Side, "
                            "strPrimaryGroupName) VALUES ('Kiln Trading', 'TA', 'Left', '')"));
    }
};

}

class tst_Statements : public QObject {
    Q_OBJECT

private slots:
    void init() { WindowRow::registerForms(accountsWindows()); }
    void cleanup() { CompanyEnv::reset(); }

    // Opening on its side, debits and credits before the period and within it.
    void tbArithmetic_data()
    {
        QTest::addColumn<double>("opening");
        QTest::addColumn<QString>("side");
        QTest::addColumn<double>("drBefore");
        QTest::addColumn<double>("crBefore");
        QTest::addColumn<double>("dr");
        QTest::addColumn<double>("cr");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("500 Cr, 1000 Dr, 400 Cr")
            << 500.0 << "Cr" << 0.0 << 0.0 << 1000.0 << 400.0 << QStringList { "100.00", "" };
        QTest::newRow("credit result") << 100.0 << "Dr" << 0.0 << 0.0 << 50.0 << 300.25 << QStringList { "", "150.25" };
        QTest::newRow("earlier lines count")
            << 0.0 << "Dr" << 200.0 << 50.0 << 10.0 << 0.0 << QStringList { "160.00", "" };
        // Only "Dr" as stored is a debit opening; any other side, none included, is a credit.
        QTest::newRow("empty side reads as credit")
            << 70.0 << "" << 0.0 << 0.0 << 0.0 << 0.0 << QStringList { "", "70.00" };
        QTest::newRow("side in another case")
            << 70.0 << " cr" << 0.0 << 0.0 << 0.0 << 0.0 << QStringList { "", "70.00" };
        QTest::newRow("Dr in another case") << 70.0 << "DR" << 0.0 << 0.0 << 0.0 << 0.0 << QStringList { "", "70.00" };
    }
    void tbArithmetic()
    {
        QFETCH(double, opening);
        QFETCH(QString, side);
        QFETCH(double, drBefore);
        QFETCH(double, crBefore);
        QFETCH(double, dr);
        QFETCH(double, cr);
        QFETCH(QStringList, expected);
        StatementsEnv env;
        env.ledger(QStringLiteral("Party"), opening, side, QStringLiteral("Sundry Creditors"));
        env.ledger(QStringLiteral("Other"), 0, QStringLiteral("Dr"), QStringLiteral("Capital Account"));
        auto post = [&](const QString& date, double d, double c) {
            if (d)
                env.voucher(date, QStringLiteral("Party"), QStringLiteral("Other"), d);
            if (c)
                env.voucher(date, QStringLiteral("Other"), QStringLiteral("Party"), c);
        };
        post(QStringLiteral("2024-04-05"), drBefore, crBefore);
        post(QStringLiteral("2024-06-10"), dr, cr);
        post(QStringLiteral("2024-12-10"), 999, 0); // after the period: not counted
        ui::TestScript script;
        TB* v = fillTB(QStringLiteral("01/05/2024"), QStringLiteral("30/11/2024"));
        QCOMPARE(tbRow(v, QStringLiteral("Party")), expected);
        QCOMPARE(v->windowTitle(), QStringLiteral("Trial Balance --- From 01-05-2024 To 30-11-2024"));
        QVERIFY(script.shownTexts().isEmpty());
    }

    // The totals line in general number form; zero balances only when asked; opening mode.
    void tbTotalsAndModes()
    {
        StatementsEnv env;
        env.ledger(QStringLiteral("Cash"), 1500.5, QStringLiteral("Dr"), QStringLiteral("Cash in Hand"));
        env.ledger(QStringLiteral("Capital"), 1500.5, QStringLiteral("Cr"), QStringLiteral("Capital Account"));
        env.ledger(QStringLiteral("Idle"), 0, QStringLiteral("Dr"), QStringLiteral("Sundry Debtors"));
        env.ledger(QStringLiteral("Loan"), 200.5, QStringLiteral("Cr"), QStringLiteral("Secured Loans"));
        ui::TestScript script;
        TB* v = fillTB();
        QCOMPARE(v->txtTotal->text(),
            QStringLiteral("Dr Total: 1500.5      Cr Total: 1701      Difference (Debit - Credit): -200.5"));
        QVERIFY(tbRow(v, QStringLiteral("Idle")).isEmpty());
        v = fillTB(kStart, kEnd, true);
        QCOMPARE(tbRow(v, QStringLiteral("Idle")), (QStringList { "0.00", "" }));

        v->chkShowOpeningBalanceOnly->click();
        QCOMPARE(v->windowTitle(), QStringLiteral("Trial Balance --- (Opening Balances Only)"));
        QVERIFY(!v->cmdFilter->isEnabled());
        QCOMPARE(tbRow(v, QStringLiteral("Capital")), (QStringList { "", "1500.50" }));
        QCOMPARE(tbRow(v, QStringLiteral("Idle")), (QStringList { "0.00", "" }));
        v->chkShowOpeningBalanceOnly->click();
        QVERIFY(v->cmdFilter->isEnabled());
        QVERIFY(script.shownTexts().isEmpty());
    }

    // OK with both dates empty takes the financial year; an end before the start is refused.
    void tbFilter()
    {
        StatementsEnv env;
        env.ledger(QStringLiteral("Cash"), 10, QStringLiteral("Dr"), QStringLiteral("Cash in Hand"));
        ui::TestScript script;
        auto* v = openView<TB>("frmAC_ViewTrialBalance");
        v->cmdOK_Click();
        QCOMPARE(v->datStartDate->text().isEmpty(), false);
        QCOMPARE(tbRow(v, QStringLiteral("Cash")), (QStringList { "10.00", "" }));
        v->datStartDate->setText(QStringLiteral("02/05/2024"));
        v->datEndDate->setText(QStringLiteral("01/05/2024"));
        v->cmdOK_Click();
        QCOMPARE(script.shownTexts(), QStringList { "End Date cannot be less than Start Date." });
    }

    // Typed letters find the first row of the current column beginning with them; Backspace
    // shortens the text and an empty text goes to the first row.
    void tbPrefixSearch()
    {
        StatementsEnv env;
        for (const char* g : { "Bank Accounts", "Capital Account", "Cash in Hand", "Sundry Debtors" })
            env.ledger(QStringLiteral("L ") + QLatin1String(g), 5, QStringLiteral("Dr"), QLatin1String(g));
        TB* v = fillTB();
        v->fGrid->setFocus();
        v->fGrid->setCol(0);
        v->fGrid->setRow(1);
        QTest::keyClicks(v->fGrid, QStringLiteral("ca"));
        QCOMPARE(v->fGrid->textMatrix(v->fGrid->row(), 0), QStringLiteral("Capital Account"));
        QTest::keyClicks(v->fGrid, QStringLiteral("s"));
        QCOMPARE(v->fGrid->textMatrix(v->fGrid->row(), 0), QStringLiteral("Cash in Hand"));
        QTest::keyClick(v->fGrid, Qt::Key_Backspace);
        QTest::keyClick(v->fGrid, Qt::Key_Backspace);
        QTest::keyClick(v->fGrid, Qt::Key_Backspace);
        QCOMPARE(v->fGrid->row(), 1);
    }

    // A Sundry Debtors row opens the party ledger, another the ledger view, both for the
    // view's period; in opening mode the ledger master.
    void tbDrillDown()
    {
        StatementsEnv env;
        env.ledger(QStringLiteral("Debtor One"), 120, QStringLiteral("Dr"), QStringLiteral("Sundry Debtors"));
        env.ledger(QStringLiteral("Capital"), 120, QStringLiteral("Cr"), QStringLiteral("Capital Account"));
        env.readBuffers();
        ui::TestScript script;
        TB* v = fillTB();
        auto rowOf = [&](const QString& l) {
            for (int r = 1; r < v->fGrid->rows(); ++r)
                if (v->fGrid->textMatrix(r, TB::cLedger) == l)
                    return r;
            return -1;
        };
        v->fGrid->setRow(rowOf(QStringLiteral("Debtor One")));
        v->fGrid_DblClick();
        auto* party = qobject_cast<frmViewPartyLedger*>(ui::FormRegistry::find(QStringLiteral("frmViewPartyLedger")));
        QVERIFY(party);
        QCOMPARE(party->paramLedgerID->text(), QStringLiteral("Debtor One"));
        QCOMPARE(party->datEndDate->text(), v->datEndDate->text());

        v->fGrid->setRow(rowOf(QStringLiteral("Capital")));
        v->fGrid_DblClick();
        auto* ledger
            = qobject_cast<frmAC_ViewLedgersNew*>(ui::FormRegistry::find(QStringLiteral("frmAC_ViewLedgersNew")));
        QVERIFY(ledger);
        QCOMPARE(ledger->paramLedgerID->text(), QStringLiteral("Capital"));
        QVERIFY(ledger->windowTitle().contains(QStringLiteral("Capital")));

        v->chkShowOpeningBalanceOnly->click();
        v->fGrid->setRow(rowOf(QStringLiteral("Capital")));
        v->fGrid_DblClick();
        QCOMPARE(LedgerViewsEnv::shownLedger(), QStringLiteral("Capital"));
    }

    // The two sides of the statement: the layout's cells, the carried and brought forward gross
    // result and the net result.
    void plLayout()
    {
        PLInput in;
        in.ledgers = { L("Stock B/F", "Opening Stock", "TA", 100, 0), L("Coal", "Purchase Accounts", "TA", 400, 0),
            L("Bricks", "Sale Accounts", "TA", 0, 900), L("Wages", "Direct Expenses", "TA", 150, 0),
            L("Rent", "Indirect Expenses", "PL", 80, 0), L("Interest", "Indirect Income", "PL", 0, 30) };
        const PLResult r = BuildPLStatement(in);
        const TwoSidedSheet& s = r.sheet;
        QCOMPARE(s.cell(0, 0), QStringLiteral("Opening Stock"));
        QCOMPARE(s.cell(0, 3), QStringLiteral("100.00"));
        QCOMPARE(s.cell(1, 1), QStringLiteral("Stock B/F"));
        QCOMPARE(s.cell(0, 4), QStringLiteral("Sale"));
        QCOMPARE(s.cell(1, 5), QStringLiteral("Bricks"));
        const int gp = rowWith(s, 0, QStringLiteral("Gross Profit c/o"));
        QVERIFY(gp > 0);
        QCOMPARE(s.cell(gp, 3), QStringLiteral("250.00"));
        const int bf = rowWith(s, 4, QStringLiteral("Gross Profit B/F"));
        QCOMPARE(s.cell(bf, 7), QStringLiteral("250.00"));
        QCOMPARE(s.cell(bf - 1, 0), QString(50, QChar(0x00AF)));
        QCOMPARE(s.cell(bf - 2, 3), QStringLiteral("900.00"));
        QCOMPARE(r.profitLoss, QStringLiteral("Net Profit"));
        QCOMPARE(r.profitLossAmount, 200.0);
        const int last = s.rowCount() - 1;
        QCOMPARE(s.cell(last, 0), QStringLiteral("Total"));
        QCOMPARE(s.cell(last, 3), QStringLiteral("280.00"));
        QCOMPARE(s.cell(last, 7), QStringLiteral("280.00"));
    }

    // Balances the old statement dropped: a trading ledger on the other side, a trading group
    // of another name. Each stands on its side under its group and counts in the result.
    void plEveryLedgerCounts()
    {
        PLInput in;
        in.ledgers = { L("Coal", "Purchase Accounts", "TA", 400, 0), L("Returns", "Purchase Accounts", "TA", 0, 25.5),
            L("Bricks", "Sale Accounts", "TA", 0, 900), L("Tiles", "Sale Accounts", "TA", 10, 0),
            L("Royalty", "Kiln Trading", "TA", 60.25, 0) };
        const PLResult r = BuildPLStatement(in);
        // 900 + 25.50 - 400 - 10 - 60.25
        QCOMPARE(r.profitLoss, QStringLiteral("Net Profit"));
        QCOMPARE(r.profitLossAmount, 455.25);
        const TwoSidedSheet& s = r.sheet;
        QVERIFY(rowWith(s, 5, QStringLiteral("Returns")) >= 0);
        QVERIFY(rowWith(s, 1, QStringLiteral("Tiles")) >= 0);
        QVERIFY(rowWith(s, 0, QStringLiteral("Kiln Trading")) >= 0);
        QVERIFY(rowWith(s, 1, QStringLiteral("Royalty")) >= 0);
    }

    // Manual gross profit: 10 % of 800 carried and brought forward; the closing stock is the
    // balancing figure, right below the last sale. A typed closing stock is one line under its
    // heading and the ledgers of the group are not read.
    void plModes()
    {
        PLInput in;
        in.ledgers = { L("Coal", "Purchase Accounts", "TA", 500, 0), L("Bricks", "Sale Accounts", "TA", 0, 800),
            L("Stock C/F", "Closing Stock", "TA", 0, 300) };
        in.gpPercentage = 10;
        PLResult r = BuildPLStatement(in);
        const TwoSidedSheet& s = r.sheet;
        QCOMPARE(s.cell(rowWith(s, 0, QStringLiteral("Gross Profit c/o")), 3), QStringLiteral("80.00"));
        QCOMPARE(s.cell(rowWith(s, 4, QStringLiteral("Gross Profit B/F")), 7), QStringLiteral("80.00"));
        const int cs = rowWith(s, 4, QStringLiteral("Closing Stock"));
        QCOMPARE(cs, rowWith(s, 5, QStringLiteral("Bricks")) + 1);
        QCOMPARE(s.cell(cs, 7), QStringLiteral("-220.00"));
        QCOMPARE(r.closingStock, -220.0);
        QCOMPARE(rowWith(s, 5, QStringLiteral("Stock C/F")), -1);
        QCOMPARE(r.profitLoss, QStringLiteral("Net Profit"));
        QCOMPARE(r.profitLossAmount, 80.0);

        in.gpPercentage = 0;
        in.closingStockBox = 150;
        r = BuildPLStatement(in);
        const int head = rowWith(r.sheet, 4, QStringLiteral("Closing Stock"));
        QCOMPARE(r.sheet.cell(head + 1, 5), QString());
        QCOMPARE(r.sheet.cell(head + 1, 6), QStringLiteral("150.00"));
        QCOMPARE(rowWith(r.sheet, 5, QStringLiteral("Stock C/F")), -1);
        QCOMPARE(r.closingStock, 150.0);
        QCOMPARE(r.profitLossAmount, 450.0);
    }

    // No balance at all: empty row, rules, zero totals; "Net Profit" of 0.
    void plEmpty()
    {
        const PLResult r = BuildPLStatement(PLInput {});
        QCOMPARE(r.profitLoss, QStringLiteral("Net Profit"));
        QCOMPARE(r.profitLossAmount, 0.0);
        QCOMPARE(r.sheet.rowCount(), 7);
        QCOMPARE(r.sheet.cell(2, 3), QStringLiteral("0.00"));
        QCOMPARE(r.sheet.cell(6, 7), QStringLiteral("0.00"));
    }

    // The view: drill-down from a ledger name, nothing on a heading or a rule; the balance sheet
    // refused before a statement; the hand-off.
    void plViewAndHandOff()
    {
        StatementsEnv env;
        env.ledger(QStringLiteral("Cash"), 1000, QStringLiteral("Dr"), QStringLiteral("Cash in Hand"));
        env.ledger(QStringLiteral("Capital"), 1000, QStringLiteral("Cr"), QStringLiteral("Capital Account"));
        env.ledger(QStringLiteral("Rent"), 0, QStringLiteral("Dr"), QStringLiteral("Indirect Expenses"));
        env.voucher(QStringLiteral("2024-05-01"), QStringLiteral("Rent"), QStringLiteral("Cash"), 120.5);
        ui::TestScript script;
        auto* v = openView<PL>("frmAc_ViewPLStatement");
        QVERIFY(!v->cmdBalanceSheet->isEnabled());
        v->cmdBalanceSheet_Click();
        QCOMPARE(script.shownTexts(), QStringList { "Make Profit and Loss Statement First." });
        v = buildPL();
        QCOMPARE(v->strProfitLoss, QStringLiteral("Net Loss"));
        QCOMPARE(v->dblProfitLossAmount, 120.5);
        QCOMPARE(v->windowTitle(), QStringLiteral("Profit and Loss Statement as on ") + v->datEndDate->text());
        int rent = -1;
        for (int r = PL::kFixedRows; r < v->fGrid->rows(); ++r)
            if (v->fGrid->textMatrix(r, PL::cDrItem) == QLatin1String("Rent"))
                rent = r;
        QVERIFY(rent > 0);
        v->fGrid->setRow(rent - 1);
        v->fGrid->setCol(PL::cDrItem);
        v->fGrid_DblClick();
        QCOMPARE(ui::FormRegistry::find(QStringLiteral("frmAC_ViewLedgersNew")), nullptr);
        v->fGrid->setRow(rent);
        v->fGrid_DblClick();
        auto* ledger
            = qobject_cast<frmAC_ViewLedgersNew*>(ui::FormRegistry::find(QStringLiteral("frmAC_ViewLedgersNew")));
        QVERIFY(ledger);
        QCOMPARE(ledger->paramLedgerID->text(), QStringLiteral("Rent"));

        v->cmdBalanceSheet_Click();
        auto* sheet = qobject_cast<BS*>(ui::FormRegistry::find(QStringLiteral("frmAc_ViewBalanceSheet")));
        QVERIFY(sheet);
        QCOMPARE(sheet->PROFIT_LOSS, QStringLiteral("Net Loss"));
        QCOMPARE(sheet->MANNUAL_GP, false);
        QCOMPARE(sheet->lastSheet().differencePaise, 0);
        QCOMPARE(sheet->windowTitle(), QStringLiteral("Balance Sheet as on ") + v->datEndDate->text());
        QCOMPARE(sheet->lastSheet().assetsPaise, 100000);
    }

    // The sheet's layout: main group, closing stock right below "Current Assets", sub groups
    // with their totals in bold, the result, the rule and the totals.
    void bsLayout()
    {
        BSInput in;
        auto l = [](const char* name, const char* group, const char* primary, double dr, double cr) {
            StatementLedger x = L(QLatin1String(name), QLatin1String(group), QStringLiteral("BS"), dr, cr);
            x.primary = QLatin1String(primary);
            return x;
        };
        in.ledgers = { l("Owner", "Capital Account", "Capital Account", 0, 1000),
            l("Cash", "Cash in Hand", "Current Assets", 700, 0), l("Ram", "Sundry Debtors", "Current Assets", 250, 0),
            l("Shyam", "Sundry Debtors", "Current Assets", 100, 0) };
        in.closingStock = 50;
        in.profitLoss = QStringLiteral("Net Profit");
        in.profitLossAmount = 100;
        const BSResult r = BuildBalanceSheet(in);
        const TwoSidedSheet& s = r.sheet;
        QCOMPARE(s.cell(0, 0), QStringLiteral("Capital Account"));
        QCOMPARE(s.cell(0, 4), QStringLiteral("1000.00"));
        QCOMPARE(s.cell(0, 5), QStringLiteral("Current Assets"));
        QCOMPARE(s.cell(0, 9), QStringLiteral("1100.00"));
        QCOMPARE(s.cell(1, 5), QStringLiteral("."));
        QCOMPARE(s.cell(1, 6), QStringLiteral("Closing Stock"));
        QCOMPARE(s.cell(1, 8), QStringLiteral("50.00"));
        const int debtors = rowWith(s, 6, QStringLiteral("Sundry Debtors"));
        QCOMPARE(s.cell(debtors, 8), QStringLiteral("350.00"));
        QVERIFY(s.isBold(debtors, 8));
        QCOMPARE(s.cell(rowWith(s, 6, QStringLiteral("Cash in Hand")), 8), QStringLiteral("700.00"));
        QCOMPARE(s.cell(rowWith(s, 0, QStringLiteral("Net Profit")), 4), QStringLiteral("100.00"));
        QCOMPARE(r.differencePaise, 0);
        QCOMPARE(rowWith(s, 0, kNoDifferenceRow), -1);
        QCOMPARE(s.cell(s.rowCount() - 1, 4), QStringLiteral("1100.00"));
        QCOMPARE(s.cell(s.rowCount() - 1, 9), QStringLiteral("1100.00"));
        QCOMPARE(s.cell(s.rowCount() - 2, 3), QString(50, QLatin1Char('_')));
    }

    // Seeded random books: the trial balance's sides agree, the statement's net result is the
    // sheet's assets less its liabilities before the result, to the paisa, and unbalanced
    // openings show the trial balance's difference as the sheet's difference row.
    void agreement_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<bool>("balancedOpenings");
        for (quint32 seed : { 7u, 42u, 1234u, 99991u })
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << true;
        for (quint32 seed : { 5u, 2024u })
            QTest::newRow(qPrintable(QStringLiteral("unbalanced, seed %1").arg(seed))) << seed << false;
    }
    void agreement()
    {
        QFETCH(quint32, seed);
        QFETCH(bool, balancedOpenings);
        StatementsEnv env;
        QRandomGenerator rng(seed);
        const QStringList groups = { "Cash in Hand", "Sundry Debtors", "Sundry Creditors", "Capital Account",
            "Fixed Assets", "Secured Loans", "Stock", "Indirect Expenses", "Indirect Income", "Purchase Accounts",
            "Sale Accounts", "Direct Expenses", "Direct Income", "Opening Stock", "Closing Stock", "Kiln Trading" };
        QStringList ledgers;
        qint64 openingBalance = 0; // debit positive, paise
        for (int i = 0; i < 40; ++i) {
            const QString group = groups.at(i % groups.size());
            const QString name = QStringLiteral("L%1 ").arg(i) + group;
            qint64 opening = 0;
            bool debit = true;
            const bool bsGroup = groups.indexOf(group) < 7;
            if ((bsGroup || group == QLatin1String("Opening Stock")) && rng.bounded(3) != 0) {
                opening = rng.bounded(1, 500000);
                debit = rng.bounded(2) == 0;
                openingBalance += debit ? opening : -opening;
            }
            env.ledger(name, double(opening) / 100.0, debit ? QStringLiteral("Dr") : QStringLiteral("Cr"), group);
            ledgers << name;
        }
        if (balancedOpenings && openingBalance != 0) {
            env.ledger(QStringLiteral("Balancing Capital"), double(std::abs(openingBalance)) / 100.0,
                openingBalance > 0 ? QStringLiteral("Cr") : QStringLiteral("Dr"), QStringLiteral("Capital Account"));
            openingBalance = 0;
        }
        for (int v = 0; v < 150; ++v) {
            const int a = rng.bounded(ledgers.size());
            int b = rng.bounded(ledgers.size());
            if (b == a)
                b = (a + 1) % ledgers.size();
            const QDate d = QDate(2024, 4, 1).addDays(rng.bounded(365));
            env.voucher(d.toString(Qt::ISODate), ledgers.at(a), ledgers.at(b), double(rng.bounded(1, 2000000)) / 100.0);
        }
        ui::TestScript script;
        TB* tb = fillTB();
        QCOMPARE(ToPaise(tb->dblDrTotal - tb->dblCrTotal), openingBalance);

        PL* pl = buildPL();
        const qint64 net = netResult(pl);
        pl->cmdBalanceSheet_Click();
        auto* sheet = qobject_cast<BS*>(ui::FormRegistry::find(QStringLiteral("frmAc_ViewBalanceSheet")));
        QVERIFY(sheet);
        const BSResult& r = sheet->lastSheet();
        // Assets less liabilities before the result and the difference row.
        qint64 assets = 0, liabilities = 0;
        for (const StatementLedger& l : ReadStatementLedgers(kStart, kEnd, true)) {
            if (l.showIn != QLatin1String("BS"))
                continue;
            if (l.crPaise > 0)
                liabilities += l.crPaise;
            else
                assets += l.drPaise;
        }
        QCOMPARE(assets - liabilities, net + openingBalance);
        QCOMPARE(r.differencePaise, openingBalance);
        // The totals stand as computed: they differ by the openings' difference, and no row is
        // added to make them agree.
        QCOMPARE(r.assetsPaise - r.liabilitiesPaise, openingBalance);
        const TwoSidedSheet& s = r.sheet;
        QCOMPARE(s.cell(s.rowCount() - 1, 4), FormatPaise(r.liabilitiesPaise));
        QCOMPARE(s.cell(s.rowCount() - 1, 9), FormatPaise(r.assetsPaise));
        QCOMPARE(rowWith(s, 0, kNoDifferenceRow) + rowWith(s, 5, kNoDifferenceRow), -2);
        QCOMPARE(script.shownTexts().join(QLatin1Char('|')), QString());
    }

    // The balance sheet's kept widths: the columns a setting names take its widths, the others
    // their shares of the grid; a setting that shows no column leaves every column at its share.
    void sheetKeepsItsWidths_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QList<int>>("widths"); // -1: the column's share
        QTest::newRow("first columns named") << "0-1500,1-0" << QList<int> { 1500, 0, -1, -1, -1, -1, -1, -1, -1, -1 };
        QTest::newRow("every width 0") << "0-0,1-0,2-0,3-0,4-0,5-0,6-0,7-0,8-0,9-0" << QList<int>(10, -1);
    }
    void sheetKeepsItsWidths()
    {
        QFETCH(QString, setting);
        QFETCH(QList<int>, widths);
        StatementsEnv env;
        env.ledger(QStringLiteral("Owner"), 100, QStringLiteral("Cr"), QStringLiteral("Capital Account"));
        SaveOption(QStringLiteral("ColSet_frmAc_ViewBalanceSheet"), setting);
        ui::TestScript script;
        PL* pl = buildPL();
        pl->cmdBalanceSheet_Click();
        auto* sheet = qobject_cast<BS*>(ui::FormRegistry::find(QStringLiteral("frmAc_ViewBalanceSheet")));
        QVERIFY(sheet);
        const QList<double> shares
            = { 0.0904088050314465, 0.0904088050314465, 0.140723270440252, 0.0691823899371069, 0.0676100628930818,
                  0.0864779874213836, 0.125786163522013, 0.172169811320755, 0.0715408805031447, 0.0707547169811321 };
        const double gridWidth = ui::twips::fromPixels(sheet->fGrid->width());
        for (int c = 0; c < widths.size(); ++c)
            QCOMPARE(sheet->fGrid->colWidth(c),
                widths.at(c) < 0 ? int(std::lround(gridWidth * shares.at(c))) : widths.at(c));
    }

    // The annexure of a group: serial numbers, the rule, totals. A sub group of the sheet opens
    // nothing: only a ledger's name leads on from the sheet.
    void annexureOfAGroup()
    {
        StatementsEnv env;
        env.ledger(QStringLiteral("Ram"), 250.5, QStringLiteral("Dr"), QStringLiteral("Sundry Debtors"));
        env.ledger(QStringLiteral("Shyam"), 100, QStringLiteral("Dr"), QStringLiteral("Sundry Debtors"));
        env.ledger(QStringLiteral("Owner"), 350.5, QStringLiteral("Cr"), QStringLiteral("Capital Account"));
        ui::TestScript script;
        PL* pl = buildPL();
        pl->cmdBalanceSheet_Click();
        auto* sheet = qobject_cast<BS*>(ui::FormRegistry::find(QStringLiteral("frmAc_ViewBalanceSheet")));
        int sub = -1;
        for (int r = BS::kFixedRows; r < sheet->fGrid->rows(); ++r)
            if (sheet->fGrid->textMatrix(r, 6) == QLatin1String("Sundry Debtors"))
                sub = r;
        QVERIFY(sub > 0);
        sheet->fGrid->setRow(sub);
        sheet->fGrid->setCol(6);
        sheet->fGrid_DblClick();
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmAc_ViewAnnexure")));
        auto* a = openView<frmAc_ViewAnnexure>("frmAc_ViewAnnexure");
        a->setFilter(kStart, kEnd, QStringLiteral("Sundry Debtors"));
        a->cmdOK_Click();
        const FlexGrid& g = *a->fGrid;
        QCOMPARE(g.rows(), 5);
        QCOMPARE(g.textMatrix(1, 0), QStringLiteral("1"));
        QCOMPARE(g.textMatrix(1, 1), QStringLiteral("Ram"));
        QCOMPARE(g.textMatrix(1, 2), QStringLiteral("250.50"));
        QCOMPARE(g.textMatrix(2, 0), QStringLiteral("2"));
        QCOMPARE(g.textMatrix(3, 1), QString(50, QLatin1Char('=')));
        QCOMPARE(g.textMatrix(4, 1), QStringLiteral("Total"));
        QCOMPARE(g.textMatrix(4, 2), QStringLiteral("350.50"));
        QCOMPARE(g.textMatrix(4, 3), QStringLiteral("0.00"));
        QVERIFY(a->windowTitle().startsWith(QStringLiteral("Annexure of Sundry Debtors From ")));
        QVERIFY(script.shownTexts().isEmpty());
    }

    // The annexure by keys: OK with no group asks for it; a group and a period typed load it and
    // leave the grid in the focus; Enter on the Total row opens nothing, on a ledger's row the
    // ledger view's own window for that ledger and the period.
    void annexureByKeys()
    {
        StatementsEnv env;
        env.ledger(QStringLiteral("Ram"), 250.5, QStringLiteral("Dr"), QStringLiteral("Sundry Debtors"));
        ui::TestScript script;
        auto* a = openView<frmAc_ViewAnnexure>("frmAc_ViewAnnexure");
        a->activateWindow();
        QApplication::processEvents();
        QCOMPARE(a->windowTitle(), QStringLiteral("Annexure"));
        // The filter, and later the find, open 2000 twips down the window, centred across.
        const auto standsNearTheTop = [a](QWidget* frame) {
            return frame->isVisible() && frame->y() == ui::twips::toPixels(2000)
                && std::abs(frame->x() + frame->width() / 2 - a->width() / 2) <= 1;
        };
        QVERIFY(standsNearTheTop(a->frameFilter));
        auto* group = a->findChild<Pikro*>(QStringLiteral("strGroup"));
        QVERIFY(group);
        QTest::mouseClick(a->cmdOK, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), QStringList { "Enter Group" });
        QCOMPARE(script.shown().at(0).title, QStringLiteral("Error!"));
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
            testsupport::boxOf(group)->objectName());
        script.clearRecords();
        testsupport::typeInto(group, QStringLiteral("Sundry Debtors"));
        testsupport::typeInto(a->datStartDate, QStringLiteral("01-04-2024"));
        testsupport::typeInto(a->datEndDate, QStringLiteral("31-03-2025"));
        QTest::mouseClick(a->cmdOK, Qt::LeftButton);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        FlexGrid* g = a->fGrid;
        QCOMPARE(QApplication::focusWidget(), g);
        QCOMPARE(g->rows(), 4);
        QCOMPARE(g->textMatrix(3, 1), QStringLiteral("Total"));
        QTest::keyClick(g, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(standsNearTheTop(a->frameFind));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!a->frameFind->isVisible());
        g->setFocus();
        for (int i = 0; i < 5 && g->row() != 3; ++i)
            QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(g->row(), 3);
        QTest::keyClick(g, Qt::Key_Return);
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmAC_ViewLedgersNew")));
        for (int i = 0; i < 5 && g->row() != 1; ++i)
            QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(g->row(), 1);
        QTest::keyClick(g, Qt::Key_Return);
        auto* ledger
            = qobject_cast<frmAC_ViewLedgersNew*>(ui::FormRegistry::find(QStringLiteral("frmAC_ViewLedgersNew")));
        QVERIFY(ledger);
        QCOMPARE(ledger->windowTitle(), QStringLiteral("Ledger of Ram From 01-04-2024 To 31-03-2025"));
        QVERIFY(script.shown().isEmpty());
    }

    // Range totals of the Debit and Credit columns over the rows from the range's start to the
    // current row; with TEJORA_SCREEN_DIR set, the trial balance, the statement and the sheet are saved as images.
    void tbRangeTotalsAndScreens()
    {
        StatementsEnv env;
        env.ledger(QStringLiteral("Cash"), 1500, QStringLiteral("Dr"), QStringLiteral("Cash in Hand"));
        env.ledger(QStringLiteral("Bank of Baroda"), 2250.75, QStringLiteral("Dr"), QStringLiteral("Bank Accounts"));
        env.ledger(QStringLiteral("Owner"), 5000, QStringLiteral("Cr"), QStringLiteral("Capital Account"));
        env.ledger(QStringLiteral("Coal Supplier"), 0, QStringLiteral("Cr"), QStringLiteral("Sundry Creditors"));
        env.ledger(QStringLiteral("Coal"), 0, QStringLiteral("Dr"), QStringLiteral("Purchase Accounts"));
        env.ledger(QStringLiteral("Brick Sales"), 0, QStringLiteral("Cr"), QStringLiteral("Sale Accounts"));
        env.ledger(QStringLiteral("Ram Traders"), 0, QStringLiteral("Dr"), QStringLiteral("Sundry Debtors"));
        env.ledger(QStringLiteral("Loading Wages"), 0, QStringLiteral("Dr"), QStringLiteral("Direct Expenses"));
        env.ledger(QStringLiteral("Office Rent"), 0, QStringLiteral("Dr"), QStringLiteral("Indirect Expenses"));
        env.ledger(QStringLiteral("Stock in Yard"), 1249.25, QStringLiteral("Dr"), QStringLiteral("Opening Stock"));
        env.voucher(QStringLiteral("2024-05-01"), QStringLiteral("Coal"), QStringLiteral("Coal Supplier"), 3200);
        env.voucher(QStringLiteral("2024-06-01"), QStringLiteral("Ram Traders"), QStringLiteral("Brick Sales"), 9800.5);
        env.voucher(QStringLiteral("2024-07-01"), QStringLiteral("Loading Wages"), QStringLiteral("Cash"), 640);
        env.voucher(
            QStringLiteral("2024-08-01"), QStringLiteral("Office Rent"), QStringLiteral("Bank of Baroda"), 1200);
        env.voucher(QStringLiteral("2024-09-01"), QStringLiteral("Cash"), QStringLiteral("Ram Traders"), 5000);
        ui::TestScript script;
        TB* v = fillTB();
        QCOMPARE(v->fGrid->textMatrix(1, TB::cLedger), QStringLiteral("Bank of Baroda"));
        // The range's start is set after the move: every move of the current cell starts it anew.
        v->fGrid->setRow(3);
        v->lngRangeStartRow = 1;
        v->blnCtrlDown = true;
        emit v->fGrid->mouseUp(1, 2, 0, 0);
        QVERIFY(v->frameTotals->isVisible());
        // Bank 1050.75 Dr, Cash 5860 Dr, Capital 5000 Cr; shown in whole rupees (6910.75 as 6,911).
        QCOMPARE(v->findChild<QLineEdit*>(QStringLiteral("txtDr"))->text(), QStringLiteral("6,911"));
        QCOMPARE(v->findChild<QLineEdit*>(QStringLiteral("txtCr"))->text(), QStringLiteral("5,000"));
        const QString dir = qEnvironmentVariable("TEJORA_SCREEN_DIR");
        if (!dir.isEmpty())
            v->grab().save(dir + QStringLiteral("/trial-balance.png"));
        PL* pl = buildPL();
        if (!dir.isEmpty())
            pl->grab().save(dir + QStringLiteral("/profit-and-loss.png"));
        pl->cmdBalanceSheet_Click();
        auto* sheet = qobject_cast<BS*>(ui::FormRegistry::find(QStringLiteral("frmAc_ViewBalanceSheet")));
        QVERIFY(sheet);
        sheet->resize(1300, 700);
        QCOMPARE(sheet->lastSheet().differencePaise, 0);
        if (!dir.isEmpty())
            sheet->grab().save(dir + QStringLiteral("/balance-sheet.png"));
        QVERIFY(script.shownTexts().isEmpty());
    }

    // The text page: an 11595-twip grid gives columns of 13, 1, 33, 1, 12, 1 and 11 characters;
    // 54 rows on the first page and 57 on later ones; each group named once a page; zero amounts
    // blank; the totals and the difference at the end.
    void tbTextPage()
    {
        StatementsEnv env;
        for (int i = 0; i < 120; ++i)
            env.ledger(QStringLiteral("Debtor %1").arg(i, 3, 10, QLatin1Char('0')), i == 0 ? 0 : 10,
                QStringLiteral("Dr"), QStringLiteral("Sundry Debtors"));
        env.ledger(QStringLiteral("Owner"), 1000, QStringLiteral("Cr"), QStringLiteral("Capital Account"));
        ui::TestScript script;
        TB* v = fillTB(kStart, kEnd, true);
        v->resize(ui::twips::toPixels(11595), 700);
        v->fGrid->resize(ui::twips::toPixels(11595), v->fGrid->height());
        v->PrintPreviewToDos(true, 0);
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList pages = vb::fromAnsi(f.readAll()).split(QLatin1Char('\f'));
        QCOMPARE(pages.size(), 3);
        const QStringList first = pages.at(0).split(QStringLiteral("\r\n"));
        // Company, address, 2 empty, title, dash, header, dash, then the rows.
        const QString header = first.at(6);
        const QStringList cells = header.mid(2).split(QLatin1Char('|'));
        QCOMPARE(cells.size(), 4);
        QCOMPARE(cells.at(0).size(), 13);
        QCOMPARE(cells.at(1).size(), 33);
        QCOMPARE(cells.at(2).size(), 12);
        QCOMPARE(cells.at(3).trimmed(), QStringLiteral("Credit"));
        auto rowsOf = [](const QStringList& lines) {
            int n = 0;
            for (const QString& l : lines)
                n += l.contains(QLatin1String("Debtor ")) || l.contains(QLatin1String("Owner"));
            return n;
        };
        QCOMPARE(rowsOf(first), 54);
        QCOMPARE(rowsOf(pages.at(1).split(QStringLiteral("\r\n"))), 57);
        QVERIFY(first.at(9).contains(QLatin1String("Sundry Debto")));
        QVERIFY(!first.at(10).contains(QLatin1String("Sundry Debto")));
        for (const QString& l : pages.at(1).split(QStringLiteral("\r\n")))
            if (l.contains(QLatin1String("Debtor "))) {
                QVERIFY(l.contains(QLatin1String("Sundry Debto")));
                break;
            }
        // Debtor 000 has a zero balance: no amount printed.
        QCOMPARE(first.at(9).section(QLatin1Char('|'), 2).trimmed(), QStringLiteral("|"));
        const QString last = pages.at(2);
        QVERIFY(last.contains(QLatin1String("Total")));
        QVERIFY(last.contains(QLatin1String("1190.00")));
        QVERIFY(last.contains(QLatin1String("1000.00")));
        QVERIFY(last.contains(QLatin1String("Differance (Debit - Credit) = 190.00")));
    }

    // Entering the closing stock box adds up the stock query's rows for the period; a query the
    // book does not have leaves the box as it was with one message; a typed amount stays.
    void plClosingStockComputed()
    {
        StatementsEnv env;
        db::QueryCatalog::addQuery(QStringLiteral("StockValueForTest"),
            QStringLiteral("-- params: strKiln, datStartDate, datEndDate\n"
                           "SELECT 100.5 AS numVal WHERE :strKiln = 'K1' UNION ALL SELECT 20 UNION ALL SELECT NULL"));
        ui::TestScript script;
        auto* v = openView<PL>("frmAc_ViewPLStatement");
        v->activateWindow();
        QApplication::setActiveWindow(v);
        v->datStartDate->setText(kStart);
        v->datEndDate->setText(kEnd);
        v->CLOSING_STOCK_AUTO_CALCULATE = true;
        v->CLOSING_STOCK_FIELD_NAME = QStringLiteral("numVal");
        v->CLOSING_STOCK_QUERY_STRING = QStringLiteral("SELECT * FROM StockValueForTest");
        v->CLOSING_ADDITIONAL_PARAMETERS = QStringLiteral("strKiln~K1~adBSTR");
        v->numClosingStock->setText(QStringLiteral("5"));
        v->numClosingStock->setFocus();
        QApplication::processEvents();
        QCOMPARE(vb::val(v->numClosingStock->text()), 120.5);
        v->numGPPercentage->setFocus();
        QApplication::processEvents();

        v->CLOSING_STOCK_QUERY_STRING = QStringLiteral("SELECT Sum(numValue) AS numVal FROM StockQueryNotInThisBook");
        v->CLOSING_ADDITIONAL_PARAMETERS.clear();
        v->numClosingStock->setText(QStringLiteral("7"));
        v->numClosingStock->setFocus();
        QApplication::processEvents();
        QCOMPARE(vb::val(v->numClosingStock->text()), 7.0);
        // No database text reaches the user: the box says why it cannot compute.
        QCOMPARE(script.shownTexts(), QStringList());
        QVERIFY(v->numClosingStock->toolTip().startsWith(QLatin1String("Closing stock cannot be computed")));
        QCOMPARE(v->sBar->text(), v->numClosingStock->toolTip());
        db::QueryCatalog::removeQuery(QStringLiteral("StockValueForTest"));
    }

    // A message shown on entering the closing stock, answered in a window of its own as a real
    // message box is, does not come back when the focus returns; the typed figure is taken and
    // the window closes.
    void plClosingStockBoxShownOnce()
    {
        StatementsEnv env;
        env.ledger(QStringLiteral("Cash"), 0, QStringLiteral("Dr"), QStringLiteral("Cash in Hand"));
        env.ledger(QStringLiteral("Rent"), 0, QStringLiteral("Dr"), QStringLiteral("Indirect Expenses"));
        env.voucher(QStringLiteral("2024-05-01"), QStringLiteral("Rent"), QStringLiteral("Cash"), 100);
        ui::TestScript script;
        auto* v = openView<PL>("frmAc_ViewPLStatement");
        QApplication::setActiveWindow(v);
        QVERIFY(QTest::qWaitForWindowActive(v));
        v->CLOSING_STOCK_AUTO_CALCULATE = true;
        v->CLOSING_STOCK_FIELD_NAME = QStringLiteral("numVal");
        v->CLOSING_STOCK_QUERY_STRING = QStringLiteral("SELECT Sum(numValue) AS numVal FROM StockQueryNotInThisBook");
        // The entry's check of the filter answers first.
        v->datStartDate->setText(QStringLiteral("01/01/2020"));
        v->datEndDate->setText(kEnd);
        int boxes = 0;
        script.setBoxResponder([&](const ui::TestScript::Box&) {
            if (++boxes > 3)
                return int(vbOK);
            QWidget box;
            box.setWindowTitle(QStringLiteral("Error!"));
            box.show();
            QApplication::setActiveWindow(&box);
            (void)QTest::qWaitForWindowActive(&box);
            box.close();
            QApplication::setActiveWindow(v);
            (void)QTest::qWaitForWindowActive(v);
            QApplication::processEvents();
            return int(vbOK);
        });
        v->numClosingStock->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QCOMPARE(boxes, 1);
        QCOMPARE(script.shownTexts().size(), 1);

        v->datStartDate->setText(kStart);
        v->datEndDate->setText(kEnd);
        v->numGPPercentage->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        v->numClosingStock->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QCOMPARE(boxes, 1);
        QTest::keyClicks(
            v->numClosingStock->findChild<QLineEdit*>(QStringLiteral("txtTextBox")), QStringLiteral("250"));
        v->cmdOK_Click();
        QCOMPARE(v->dblClosingStock, 250.0);
        QCOMPARE(boxes, 1);
        QVERIFY(v->close());
    }

    // An opening side stored with blanks or in another case, and a voucher stored with a time of
    // day on the period's last day: the statements, the ledger and the party ledger read both
    // alike; the trial balance takes only "Dr" as stored for a debit, and its opening list puts
    // a side that is not "Dr" or "Cr" in neither column. A side that is neither is refused when a
    // ledger is opened.
    void openingSideAndTimeOfDay()
    {
        StatementsEnv env;
        env.ledger(QStringLiteral("Cash"), 0, QStringLiteral("Dr"), QStringLiteral("Cash in Hand"));
        env.ledger(QStringLiteral("Party"), 100, QStringLiteral(" cr"), QStringLiteral("Sundry Creditors"));
        env.ledger(QStringLiteral("Owner"), 100, QStringLiteral("DR "), QStringLiteral("Capital Account"));
        env.voucher(QStringLiteral("2025-03-31 10:15:00"), QStringLiteral("Party"), QStringLiteral("Cash"), 30);
        ui::TestScript script;

        TB* tb = fillTB();
        QCOMPARE(tbRow(tb, QStringLiteral("Party")), (QStringList { "", "70.00" }));
        QCOMPARE(tbRow(tb, QStringLiteral("Owner")), (QStringList { "", "100.00" }));
        QCOMPARE(tbRow(tb, QStringLiteral("Cash")), (QStringList { "", "30.00" }));
        QCOMPARE(env.trialBalance(QStringLiteral("Party")), QStringLiteral("70.00 Cr"));
        for (const StatementLedger& l : ReadStatementLedgers(kStart, kEnd, true))
            if (l.ledger == QLatin1String("Party"))
                QCOMPARE(l.crPaise - l.drPaise, qint64(7000));
        tb->chkShowOpeningBalanceOnly->click();
        QCOMPARE(tbRow(tb, QStringLiteral("Party")), (QStringList { "", "" }));
        QCOMPARE(tbRow(tb, QStringLiteral("Owner")), (QStringList { "", "" }));

        auto* ledgers = openView<frmAC_ViewLedgersNew>("frmAC_ViewLedgersNew");
        ledgers->Form_Activate();
        ledgers->paramLedgerID->setText(QStringLiteral("Party"));
        ledgers->datStartDate->setText(kStart);
        ledgers->datEndDate->setText(kEnd);
        ledgers->cmdOK_Click();
        const FlexGrid& l = *ledgers->fGrid;
        QCOMPARE(l.textMatrix(l.rows() - 1, frmAC_ViewLedgersNew::cDebit), QStringLiteral("70.00 Cr"));

        auto* party = openView<frmViewPartyLedger>("frmViewPartyLedger");
        party->Form_Activate();
        party->paramLedgerID->setText(QStringLiteral("Party"));
        party->datStartDate->setText(kStart);
        party->datEndDate->setText(kEnd);
        party->cmdOK_Click();
        const FlexGrid& p = *party->fGrid;
        QCOMPARE(p.textMatrix(p.rows() - 3, frmViewPartyLedger::cBalance), QStringLiteral("70.00 Cr"));
        QCOMPARE(script.shownTexts(), QStringList());

        clsAccounts accounts;
        LedgerRecord rec;
        rec.datDate = QDate(2024, 4, 1);
        rec.strLedgerName = QStringLiteral("Typed Side");
        rec.numOpeningBalance = 10;
        rec.strDrCr = QStringLiteral("Xr");
        QVERIFY_THROWS_EXCEPTION(vb::Error, accounts.OpenAccount(rec));
        rec.strDrCr = QStringLiteral(" cr ");
        accounts.OpenAccount(rec);
        QCOMPARE(env.scalar(QStringLiteral("SELECT strDrCr FROM Ac_LedgerMaster WHERE strLedgerName = 'Typed Side'"))
                     .toString(),
            QStringLiteral("Cr"));
    }

    // Each row keeps its own look once the current-row band has passed: the statement's column
    // colours, the trial balance's opening-mode colour; the trial balance's band covers a
    // group's block of ledgers in the group column, the statement's band its own colour.
    void rowsKeepTheirLook()
    {
        StatementsEnv env;
        env.ledger(QStringLiteral("Cash"), 0, QStringLiteral("Dr"), QStringLiteral("Cash in Hand"));
        env.ledger(QStringLiteral("Rent"), 0, QStringLiteral("Dr"), QStringLiteral("Indirect Expenses"));
        env.ledger(QStringLiteral("Tea"), 0, QStringLiteral("Dr"), QStringLiteral("Indirect Expenses"));
        env.ledger(QStringLiteral("Bricks"), 0, QStringLiteral("Cr"), QStringLiteral("Sale Accounts"));
        env.ledger(QStringLiteral("Capital"), 5000, QStringLiteral("Cr"), QStringLiteral("Capital Account"));
        env.ledger(QStringLiteral("Bank"), 5000, QStringLiteral("Dr"), QStringLiteral("Bank Accounts"));
        env.voucher(QStringLiteral("2024-05-01"), QStringLiteral("Rent"), QStringLiteral("Cash"), 100);
        env.voucher(QStringLiteral("2024-05-02"), QStringLiteral("Tea"), QStringLiteral("Cash"), 20);
        env.voucher(QStringLiteral("2024-05-03"), QStringLiteral("Cash"), QStringLiteral("Bricks"), 900);
        ui::TestScript script;

        PL* pl = buildPL();
        FlexGrid* g = pl->fGrid;
        const int first = g->fixedRows();
        QVERIFY(g->rows() > first + 2);
        const quint32 normal = cellColour(pl, first + 2, 1);
        g->setCol(1);
        g->setRow(first + 2);
        g->setRow(first);
        QCOMPARE(cellColour(pl, first, 5), quint32(0xF1D7F4));
        g->setRow(first + 1);
        QCOMPARE(cellColour(pl, first, 1), normal);
        QCOMPARE(cellColour(pl, first, 4), cellColour(pl, first + 2, 4));
        QCOMPARE(cellColour(pl, first + 1, 0), quint32(0xF1D7F4));

        TB* tb = fillTB();
        g = tb->fGrid;
        int rent = -1;
        for (int r = g->fixedRows(); r < g->rows(); ++r)
            if (g->textMatrix(r, TB::cLedger) == QLatin1String("Rent"))
                rent = r;
        QVERIFY(rent > g->fixedRows());
        const int tea = g->textMatrix(rent + 1, 0) == QLatin1String("Indirect Expenses") ? rent + 1 : rent - 1;
        QCOMPARE(g->textMatrix(tea, 0), QStringLiteral("Indirect Expenses"));
        g->setCol(0);
        g->setRow(rent);
        QCOMPARE(cellColour(tb, rent, 2), quint32(0xD5F9E2));
        QCOMPARE(cellColour(tb, tea, 2), quint32(0xD5F9E2));
        const int other = rent == g->fixedRows() + 1 ? g->rows() - 1 : g->fixedRows();
        QVERIFY(g->textMatrix(other, 0) != QLatin1String("Indirect Expenses"));
        g->setRow(other);
        QCOMPARE(cellColour(tb, rent, 2), quint32(0x80000005));
        QCOMPARE(cellColour(tb, tea, 2), quint32(0x80000005));

        tb->chkShowOpeningBalanceOnly->click();
        g->setCol(1);
        g->setRow(g->fixedRows());
        g->setRow(g->fixedRows() + 1);
        QCOMPARE(cellColour(tb, g->fixedRows(), 1), quint32(0xF9EBCA));
        QCOMPARE(script.shownTexts(), QStringList());
    }

    // A save by another user (another connection) or by this program (the change counter moved)
    // rebuilds the statement when the view is activated again; without one nothing is rebuilt.
    void plRebuildsAfterSaveElsewhere()
    {
        StatementsEnv env;
        env.ledger(QStringLiteral("Cash"), 0, QStringLiteral("Dr"), QStringLiteral("Cash in Hand"));
        env.ledger(QStringLiteral("Rent"), 0, QStringLiteral("Dr"), QStringLiteral("Indirect Expenses"));
        env.voucher(QStringLiteral("2024-05-01"), QStringLiteral("Rent"), QStringLiteral("Cash"), 100);
        PL* v = buildPL();
        v->Form_Activate();
        QCOMPARE(v->dblProfitLossAmount, 100.0);
        env.voucher(QStringLiteral("2024-05-02"), QStringLiteral("Rent"), QStringLiteral("Cash"), 50);
        v->Form_Activate();
        QCOMPARE(v->dblProfitLossAmount, 150.0);
        // Written on this program's own connection outside a save: nothing counts it.
        objADO->CmnConection().execute(
            QStringLiteral("UPDATE Ac_Entries_Ac SET numDrAmount = 70, numCrAmount = 70 WHERE numDrAmount = 50"));
        v->Form_Activate();
        QCOMPARE(v->dblProfitLossAmount, 150.0);
        objADO->TRANSACTION_NO += 1;
        v->Form_Activate();
        QCOMPARE(v->dblProfitLossAmount, 170.0);
    }

    // Bills keep their tax at full precision (sub-total x rate / 100), and every view counts
    // each line at paise, as the bill shows it: the balance buffer, the trial balance's work
    // table, the trial balance, the statements, the group summary and the ledger view give the
    // same balance, the sum of the lines as shown. By hand, purchases from Jain Coal Co:
    //   143,265.65 x 11 %   = 15,759.2215 -> 15,759.22, bill 159,024 (rounded), purchase 143,264.78
    //    10,000.45 x 5 %    =    500.0225 ->    500.02, bill  10,500 (rounded), purchase   9,999.98
    //     1,234.57 x 12.5 % =    154.32125 ->   154.32, bill   1,388 (rounded), purchase   1,233.68
    //       100.10 x 5 % CST =     5.005   ->     5.01 (half a paisa up), bill 105.105 -> 105.11,
    //                                                                         purchase     100.10
    //     100.0925 x 5 %    =      5.004625 ->    5.00, bill 105.097125 -> 105.10, purchase 100.10
    // VAT 16,418.56 (summed unrounded 16,418.569875: 16,418.57), CST 5.01, Purchase A/c
    // 154,698.64 (unrounded 154,698.62725: 154,698.63), Jain Coal Co 171,122.21 Cr. Sales to Ram
    // Builders: 12,345.67 x 5 % = 617.2835 -> 617.28, party 12,962.95; 1,000.07 x 5 % = 50.0035 ->
    // 50.00, party 1,050.07: VAT on Sale A/c 667.28 Cr (unrounded 667.287), Sale A/c 13,345.74 Cr,
    // Ram Builders 14,013.02 Dr. Moulding of two lines of 1,000 bricks at 0.3333333 = 333.3333 ->
    // 333.33 each: Pather A 666.66 Cr, Labour A/c 666.66 Dr (unrounded 666.6666: 666.67). Both
    // sides 185,801.89; the trading result 13,345.74 less 154,698.64 and 666.66, a loss of
    // 142,019.56.
    void linesCountAtPaise_data()
    {
        QTest::addColumn<QString>("ledger");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("balance");
        QTest::newRow("VAT on purchases") << "VAT on Purchase A/c"
                                          << "Duties and Taxes"
                                          << "16418.56 Dr";
        QTest::newRow("CST on purchases") << "CST on Purchase A/c"
                                          << "Duties and Taxes"
                                          << "5.01 Dr";
        QTest::newRow("purchases") << "Purchase A/c"
                                   << "Purchase Accounts"
                                   << "154698.64 Dr";
        QTest::newRow("supplier") << "Jain Coal Co"
                                  << "Sundry Creditors"
                                  << "171122.21 Cr";
        QTest::newRow("VAT on sales") << "VAT on Sale A/c"
                                      << "Duties and Taxes"
                                      << "667.28 Cr";
        QTest::newRow("sales") << "Sale A/c"
                               << "Sale Accounts"
                               << "13345.74 Cr";
        QTest::newRow("party") << "Ram Builders"
                               << "Sundry Debtors"
                               << "14013.02 Dr";
        QTest::newRow("moulding labour") << "Labour A/c"
                                         << "Direct Expenses"
                                         << "666.66 Dr";
        QTest::newRow("pather") << "Pather A"
                                << "Pather"
                                << "666.66 Cr";
    }
    void linesCountAtPaise()
    {
        QFETCH(QString, ledger);
        QFETCH(QString, group);
        QFETCH(QString, balance);
        StatementsEnv env;
        for (const auto& [name, g] : { std::pair { "Jain Coal Co", "Sundry Creditors" },
                 { "Purchase A/c", "Purchase Accounts" }, { "VAT on Purchase A/c", "Duties and Taxes" },
                 { "CST on Purchase A/c", "Duties and Taxes" }, { "Ram Builders", "Sundry Debtors" },
                 { "Sale A/c", "Sale Accounts" }, { "VAT on Sale A/c", "Duties and Taxes" }, { "Pather A", "Pather" },
                 { "Labour A/c", "Direct Expenses" } })
            env.ledger(QLatin1String(name), 0, QStringLiteral("Dr"), QLatin1String(g));
        // As the purchase voucher stores them: sub-total, tax at full precision, rounding, bill.
        struct Bill {
            double subTotal, rate, rounding;
            const char* tax;
        };
        int no = 1;
        for (const Bill& b : { Bill { 143265.65, 11, -0.8715, "VAT" }, Bill { 10000.45, 5, -0.4725, "VAT" },
                 Bill { 1234.57, 12.5, -0.89125, "VAT" }, Bill { 100.10, 5, 0, "CST" },
                 Bill { 100.0925, 5, 0, "VAT" } }) {
            const double tax = b.subTotal * b.rate / 100;
            double bill = b.subTotal + tax;
            if (b.rounding != 0)
                bill = std::floor(bill); // the automatic rounding: Int(bill) - bill added back
            env.exec(QStringLiteral("INSERT INTO Purchase (numPurchVoucherNo, strBillNo, datBillDate, strSupplierName, "
                                    "numTotalGrossAmt, numSubTotal, strTaxType, numTaxRate, numTaxAmount, numRounding, "
                                    "numBillAmount) VALUES (?, ?, '2024-06-10', 'Jain Coal Co', ?, ?, ?, ?, ?, ?, ?)"),
                { no, QStringLiteral("B-%1").arg(no), b.subTotal, b.subTotal, QLatin1String(b.tax), b.rate, tax,
                    bill - (b.subTotal + tax), bill });
            ++no;
        }
        no = 1;
        for (const double gross : { 12345.67, 1000.07 }) {
            env.exec(QStringLiteral("INSERT INTO InvoiceMaster (numSaleVoucherNo, datDate, strLedgerName, "
                                    "numGrossAmount, strTaxType, numTaxRate, numTaxAmount) VALUES (?, '2024-07-01', "
                                    "'Ram Builders', ?, 'VAT', 5, ?)"),
                { no++, gross, gross * 5 / 100 });
        }
        env.setLinkMethod(1);
        env.exec(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate) VALUES (1, '2024-08-01')"));
        env.exec(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalPAmount) VALUES "
                                "(1, 1, 'Pather A', ?), (1, 2, 'Pather A', ?)"),
            { 1000 * 0.3333333, 1000 * 0.3333333 });
        ui::TestScript script;
        // The trial balance's work table for the year, as the group summary and the statements read it.
        FillTrialBalanceWorkTable(QDate(2024, 4, 1), QDate(2025, 3, 31), nullptr);
        const auto work
            = objADO->CmnConection().rows(QStringLiteral("SELECT numTotalDrAmtAdB4 + numTotalDrAmt - "
                                                         "numTotalCrAmtAdB4 - numTotalCrAmt FROM temp.Ac_Temp_TB "
                                                         "WHERE strLedgerName = ?"),
                { ledger });
        QStringList seen;
        seen << QStringLiteral("work table ")
                + (work.isEmpty() ? QString() : BalanceText(work.first().first().toDouble()));
        env.readBuffers();
        QVERIFY(rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), ledger));
        seen << QStringLiteral("buffer ") + rstBFR_TB->value(QStringLiteral("NewCbal")).toString();
        seen << QStringLiteral("closing balances ") + env.trialBalance(ledger);

        TB* tb = fillTB();
        const QStringList row = tbRow(tb, ledger);
        seen << QStringLiteral("trial balance ")
                + (row.value(0).isEmpty() ? row.value(1) + QStringLiteral(" Cr")
                                          : row.value(0) + QStringLiteral(" Dr"));
        for (const StatementLedger& l : ReadStatementLedgers(kStart, kEnd, true))
            if (l.ledger == ledger)
                seen << QStringLiteral("statements ") + BalanceText(double(l.drPaise - l.crPaise) / 100.0);

        auto* summary = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmAC_ViewGroupSummary")));
        summary->resize(1100, 600);
        summary->show();
        summary->Form_Activate();
        summary->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"), group);
        for (int r = summary->fGrid->fixedRows(); r < summary->fGrid->rows(); ++r)
            if (summary->fGrid->textMatrix(r, 0) == ledger)
                seen << QStringLiteral("group summary ") + summary->fGrid->textMatrix(r, 4);

        auto* ledgers = openView<frmAC_ViewLedgersNew>("frmAC_ViewLedgersNew");
        ledgers->Form_Activate();
        ledgers->paramLedgerID->setText(ledger);
        ledgers->datStartDate->setText(kStart);
        ledgers->datEndDate->setText(kEnd);
        ledgers->cmdOK_Click();
        const FlexGrid& l = *ledgers->fGrid;
        // The closing balance stands on the side opposite its own.
        seen << QStringLiteral("ledger ")
                + (l.textMatrix(l.rows() - 1, frmAC_ViewLedgersNew::cDebit)
                    + l.textMatrix(l.rows() - 1, frmAC_ViewLedgersNew::cCredit));

        QStringList expected;
        for (const char* view : { "work table ", "buffer ", "closing balances ", "trial balance ", "statements ",
                 "group summary ", "ledger " })
            expected << QLatin1String(view) + balance;
        QCOMPARE(seen, expected);
        QCOMPARE(tb->txtTotal->text(),
            QStringLiteral("Dr Total: 185801.89      Cr Total: 185801.89      Difference (Debit - Credit): 0"));

        PL* pl = buildPL();
        QCOMPARE(netResult(pl), qint64(-14201956));
        pl->cmdBalanceSheet_Click();
        auto* sheet = qobject_cast<BS*>(ui::FormRegistry::find(QStringLiteral("frmAc_ViewBalanceSheet")));
        QVERIFY(sheet);
        QCOMPARE(sheet->lastSheet().differencePaise, qint64(0));
        QCOMPARE(sheet->lastSheet().assetsPaise, sheet->lastSheet().liabilitiesPaise);
        QCOMPARE(script.shownTexts(), QStringList());
    }
};

TEJORA_TEST(tst_Statements)
#include "tst_Statements.moc"

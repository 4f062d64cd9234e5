// The list of nil accounts against the trial balance on the season company: every ledger is in
// exactly one of the two, the nil list's total row balances, and a ledger whose movements cancel
// out to the paisa is nil whatever the last bits of its sums.

#include "ReportsFixture.h"

#include "accounts/AccountsWindows.h"
#include "accounts/frmAC_ViewTrialBalance.h"
#include "controls/nedo/Nedo.h"
#include "core/WindowTable.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QSet>
#include <QTest>

namespace {

QSet<QString> ledgersIn(FlexGrid* g, int col, int from, int to)
{
    QSet<QString> names;
    for (int r = from; r < to; ++r)
        if (!g->textMatrix(r, col).isEmpty())
            names << g->textMatrix(r, col);
    return names;
}

}

class tst_DebtorsViews : public QObject {
    Q_OBJECT
    ReportsFixture fx;

    ReportView* nilList(const QString& from, const QString& to)
    {
        auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmViewListofNilAccounts")));
        if (!view)
            return nullptr;
        view->resize(1100, 600);
        view->show();
        view->Form_Activate();
        view->setFilterAndLoad(from, to);
        return view;
    }

    // The nil list's ledger rows (above its separator and total rows).
    static QSet<QString> nilLedgers(ReportView* view)
    {
        FlexGrid* g = view->fGrid;
        return ledgersIn(g, 0, g->fixedRows(), g->rows() - 2);
    }

private slots:
    void init()
    {
        fx.start();
        WindowRow::registerForms(accountsWindows());
        testsupport::SeasonFixture::build();
    }
    void cleanup() { fx.finish(); }

    void nilListAndTrialBalanceSplitTheLedgers_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // The base season, its first half, and the June additions (the carriers and unloading
        // agents move).
        QTest::newRow("season") << "01-04-2024" << "31-05-2024";
        QTest::newRow("april") << "01-04-2024" << "30-04-2024";
        QTest::newRow("to mid-june") << "01-04-2024" << "15-06-2024";
    }
    void nilListAndTrialBalanceSplitTheLedgers()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        ui::TestScript script;
        ReportView* nil = nilList(from, to);
        QVERIFY(nil);
        auto* tb = qobject_cast<frmAC_ViewTrialBalance*>(
            ui::FormRegistry::open(QStringLiteral("frmAC_ViewTrialBalance")));
        QVERIFY(tb);
        tb->resize(1100, 600);
        tb->show();
        tb->chkShowZeroBalances->setChecked(false);
        tb->datStartDate->setText(from);
        tb->datEndDate->setText(to);
        tb->cmdOK_Click();
        const QSet<QString> shown = ledgersIn(tb->fGrid, frmAC_ViewTrialBalance::cLedger, tb->fGrid->fixedRows(),
            tb->fGrid->rows());
        const QSet<QString> listed = nilLedgers(nil);
        QSet<QString> all;
        for (const QVariantList& r : objADO->CmnConection().rows(QStringLiteral("SELECT strLedgerName FROM Ac_LedgerMaster")))
            all << r.at(0).toString();
        QVERIFY(!listed.isEmpty());
        QVERIFY(!listed.intersects(shown));
        QCOMPARE(listed + (shown & all), all);
        // Opening + debit - credit of nil ledgers is nil.
        FlexGrid* g = nil->fGrid;
        const int total = g->rows() - 1;
        const QString opening = g->textMatrix(total, 1);
        const double signedOpening = opening.section(QLatin1Char(' '), 0, 0).toDouble()
            * (opening.endsWith(QLatin1String(" Cr")) ? -1 : 1);
        QVERIFY(qAbs(signedOpening + g->textMatrix(total, 2).toDouble() - g->textMatrix(total, 3).toDouble()) < 0.005);
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
    }

    // Suresh Broker is debited 0.10 and 0.20 and credited 0.30 (Loading Charges the other side),
    // in the list's own days: nil to the paisa, though the sum of the debits is not 0.3 to the
    // last bit. He is listed, the charges ledger too, each with its debits and credits; a ledger
    // left 0.01 out is not.
    void aLedgerNilToThePaisaIsListed()
    {
        using testsupport::SeasonFixture;
        SeasonFixture::voucher(8, QStringLiteral("Journal"), QDate(2024, 7, 27),
            { "D:Suresh Broker:0.1", "C:Loading Charges:0.1" }, QStringLiteral("Cartage"));
        SeasonFixture::voucher(9, QStringLiteral("Journal"), QDate(2024, 7, 28),
            { "D:Suresh Broker:0.2", "C:Loading Charges:0.2" }, QStringLiteral("Cartage"));
        SeasonFixture::voucher(10, QStringLiteral("Journal"), QDate(2024, 7, 29),
            { "D:Loading Charges:0.3", "C:Suresh Broker:0.3" }, QStringLiteral("Cartage back"));
        SeasonFixture::voucher(11, QStringLiteral("Journal"), QDate(2024, 7, 30),
            { "D:Other Vehicle Expenses:0.01", "C:Deisel A/c:0.01" }, QStringLiteral("Odd paisa"));
        ReportView* view = nilList(QStringLiteral("26-07-2024"), QStringLiteral("31-07-2024"));
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        QStringList broker, charges;
        for (int r = g->fixedRows(); r < g->rows() - 2; ++r) {
            QStringList cells;
            for (int c = 0; c < 4; ++c)
                cells << g->textMatrix(r, c);
            if (cells.first() == QLatin1String("Suresh Broker"))
                broker = cells;
            if (cells.first() == QLatin1String("Loading Charges"))
                charges = cells;
        }
        QCOMPARE(broker, (QStringList { "Suresh Broker", "0.00", "0.30", "0.30" }));
        QCOMPARE(charges, (QStringList { "Loading Charges", "0.00", "0.30", "0.30" }));
        QVERIFY(!nilLedgers(view).contains(QStringLiteral("Other Vehicle Expenses")));
        QVERIFY(!nilLedgers(view).contains(QStringLiteral("Deisel A/c")));
    }
};

TEJORA_TEST(tst_DebtorsViews)
#include "tst_DebtorsViews.moc"

// A column setting kept in the company's settings, as the views with a column chooser read it
// back: its elements count by position, a setting that names only the first columns hides the
// others (their chooser entries stay unticked), and a setting that shows no column leaves every
// column at its design width. A kept width narrower than a figure under it widens as far as the
// figure needs.

#include "ReportsFixture.h"

#include "accounts/AccountsWindows.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "production/ProductionWindows.h"
#include "purchases/PurchasesWindows.h"
#include "reports/ReportsWindows.h"
#include "tests/support/GridTexts.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"

#include <QListWidget>
#include <QTest>
#include <cmath>

namespace {

// A column's expected width: its twips or its design share of the grid's width.
struct Width {
    int twips = 0;
    double share = -1;
};
Width at(int twips) { return { twips, -1 }; }
Width design(double share) { return { 0, share }; }

// The design widths of the register of pather on actual moulding.
const QList<double> kPather2 = { 0.112546125461255, 0.044280442804428, 0.256457564575646, 0.0996309963099631,
    0.0996309963099631, 0.118081180811808, 0.118081180811808, 0.121771217712177 };

// The pather-wise raw stock summary's, as k/542.
QList<double> patherSummaryShares()
{
    QList<double> out;
    for (int k : { 63, 27, 27, 28, 29, 29, 30, 32, 32, 33, 32, 31, 32, 32, 31, 32, 32, 32, 32, 32, 32, 32, 32, 32 })
        out << k / 542.0;
    return out;
}

QList<Width> designed(const QList<double>& shares, int from = 0)
{
    QList<Width> out;
    for (int c = from; c < shares.size(); ++c)
        out << design(shares.at(c));
    return out;
}
}

Q_DECLARE_METATYPE(QList<Width>)

class tst_ColumnSettings : public QObject {
    Q_OBJECT
    ReportsFixture fx;

private slots:
    void init()
    {
        fx.start();
        WindowRow::registerForms(reportsWindows());
        WindowRow::registerForms(accountsWindows());
        WindowRow::registerForms(productionWindows());
        WindowRow::registerForms(purchasesWindows());
        testsupport::SeasonFixture::build();
    }
    void cleanup() { fx.finish(); }

    void storedSettingApplied_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QList<Width>>("widths");
        QTest::addColumn<QList<int>>("ticked");

        const QStringList pather2 = { "01-04-2024", "31-05-2024", "Ram Lal Pather" };
        QTest::newRow("pather on actual moulding, first columns named")
            << "frmViewRegisterOfPather2" << pather2 << "0-1000,1-0"
            << QList<Width> { at(1000), at(0), at(0), at(0), at(0), at(0), at(0), at(0) } << QList<int> { 0 };
        QTest::newRow("pather on actual moulding, every width 0")
            << "frmViewRegisterOfPather2" << pather2 << "0-0,1-0,2-0,3-0,4-0,5-0,6-0,7-0" << designed(kPather2)
            << QList<int> {};

        QList<Width> partyWidths = { at(1500), at(0), at(2400) };
        while (partyWidths.size() < 24)
            partyWidths << at(0);
        QTest::newRow("party-wise purchase register, first columns named")
            << "frmViewPartyWisePurchReg" << QStringList { "01-04-2024", "31-03-2025", "Jain Coal Co" }
            << "0-1500,1-0,2-2400" << partyWidths << QList<int> { 0, 2 };

        const QList<double> summary = patherSummaryShares();
        QTest::newRow("pather-wise raw stock summary, every width 0")
            << "frmViewPatherWiseRawStockSummary" << QStringList { "01-04-2024", "31-05-2024" }
            << QStringLiteral("0-0,").repeated(23) + QStringLiteral("0-0") << designed(summary) << QList<int> {};
        QList<Width> firstTwo = { at(1500), at(900) };
        while (firstTwo.size() < summary.size())
            firstTwo << at(0);
        QTest::newRow("pather-wise raw stock summary, later columns hidden")
            << "frmViewPatherWiseRawStockSummary" << QStringList { "01-04-2024", "31-05-2024" } << "0-1500,1-900"
            << firstTwo << QList<int> { 0, 1 };

        QList<Width> ledgerFirstTwo = { at(2000), at(800) };
        while (ledgerFirstTwo.size() < 14)
            ledgerFirstTwo << at(0);
        QTest::newRow("ledger list, later columns hidden")
            << "frmViewLedgerList" << QStringList { "", "", "Sundry Debtors" } << "0-2000,1-800" << ledgerFirstTwo
            << QList<int> { 0, 1 };
        QList<Width> groupFirstTwo = { at(2500), at(1200), at(0), at(0), at(0), at(0), at(0) };
        QTest::newRow("group summary, later columns hidden")
            << "frmAC_ViewGroupSummary" << QStringList { "01-04-2024", "31-03-2025", "Sundry Debtors" }
            << "0-2500,1-1200" << groupFirstTwo << QList<int> { 0, 1 };
    }
    void storedSettingApplied()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, filter);
        QFETCH(QString, setting);
        QFETCH(QList<Width>, widths);
        QFETCH(QList<int>, ticked);
        fx.company->setOption(QStringLiteral("ColSet_") + form, setting);
        rstDefs.reset(); // the settings are read again, with the stored setting
        auto* v = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
        QVERIFY(v);
        v->resize(1100, 600);
        v->show();
        v->Form_Activate();
        v->setFilterAndLoad(filter.value(0), filter.value(1), filter.value(2));
        FlexGrid* g = v->fGrid;
        testsupport::settle();
        QCOMPARE(g->cols(), int(widths.size()));
        const double gridWidth = ui::twips::fromPixels(g->width());
        for (int c = 0; c < g->cols(); ++c) {
            const Width& w = widths.at(c);
            // A kept width or a share, or as wide as a figure either would cut (a hidden column
            // stays hidden).
            const bool shown = w.share < 0
                ? (w.twips == 0 ? g->colWidth(c) == 0 : testsupport::fromGivenWidth(*g, c, w.twips))
                : testsupport::fromGivenWidth(*g, c, std::lround(gridWidth * w.share));
            QVERIFY2(shown,
                qPrintable(QStringLiteral("column %1: %2, expected %3")
                               .arg(c)
                               .arg(g->colWidth(c))
                               .arg(w.share < 0 ? w.twips : gridWidth * w.share)));
        }
        QCOMPARE(testsupport::cutFigures(*g), QStringList());
        for (int c = 0; c < v->lstCols->count(); ++c)
            QVERIFY2((v->lstCols->item(c)->checkState() == Qt::Checked) == ticked.contains(c),
                qPrintable(QStringLiteral("entry %1").arg(c)));
    }
};

TEJORA_TEST(tst_ColumnSettings)
#include "tst_ColumnSettings.moc"

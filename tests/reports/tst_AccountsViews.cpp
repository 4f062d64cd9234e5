// The group summary against the books on the season company: every ledger of every group
// closes as the trial balance over the whole book, the balance-type choice keeps the sides it
// names, a group name with an apostrophe is a name like any other, and the trial-balance work
// table one connection fills is never what another reads. A ledger's months add up to its year
// and close where the group summary closes it; its days add up to each month.

#include "GridHints.h"
#include "ReportsFixture.h"

#include "accounts/AccountsWindows.h"
#include "accounts/LedgerViewSupport.h"
#include "accounts/mdlMovements.h"
#include "accounts/rptBreakups.h"
#include "controls/pikro/Pikro.h"
#include "core/CompanyHeading.h"
#include "core/ReportFilter.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlVariables.h"
#include "core/rptCommon.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "tests/support/FormDriving.h"
#include "tests/support/Pictures.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <tuple>

namespace {

using Rows = QList<QStringList>;

ReportView* groupSummary()
{
    auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmAC_ViewGroupSummary")));
    view->resize(1100, 600);
    view->show();
    view->Form_Activate();
    return view;
}

// The ledger rows above the separator and total rows, columns 0 to 4.
Rows ledgerRows(FlexGrid* g)
{
    Rows out;
    for (int r = g->fixedRows(); r < g->rows() - 2; ++r) {
        QStringList row;
        for (int c = 0; c <= 4; ++c)
            row << g->textMatrix(r, c);
        out << row;
    }
    return out;
}

ReportView* openView(const QString& form)
{
    auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
    view->resize(1100, 600);
    view->show();
    view->Form_Activate();
    return view;
}

// Debits and credits of the data rows (columns 2 and 3) added up.
std::pair<double, double> sums(FlexGrid* g)
{
    double dr = 0, cr = 0;
    for (int r = g->fixedRows(); r < g->rows(); ++r) {
        dr += vb::val(g->textMatrix(r, 2));
        cr += vb::val(g->textMatrix(r, 3));
    }
    return { dr, cr };
}

QStringList totalRow(FlexGrid* g)
{
    QStringList row;
    for (int c = 0; c <= 4; ++c)
        row << g->textMatrix(g->rows() - 1, c);
    return row;
}

// The detail lines of a printed listing, each the texts of the given boxes joined by "|".
QStringList detailLines(const QString& listing, const QStringList& boxes)
{
    QStringList out;
    const QRegularExpression control(QStringLiteral("^  (\\S+) \\d+,\\d+ \"(.*)\"$"));
    QHash<QString, QString> band;
    bool in = false;
    auto flush = [&] {
        if (!in)
            return;
        QStringList cells;
        for (const QString& b : boxes)
            cells << band.value(b);
        out << cells.join(QLatin1Char('|'));
    };
    for (const QString& l : listing.split(QLatin1Char('\n'))) {
        if (!l.startsWith(QLatin1Char(' '))) {
            flush();
            in = l.startsWith(QLatin1String("Det "));
            band.clear();
            continue;
        }
        const auto m = control.match(l);
        if (m.hasMatch())
            band.insert(m.captured(1), m.captured(2));
    }
    flush();
    return out;
}

// The texts a control prints, in print order.
QStringList printedBy(const QString& listing, const QString& name)
{
    QStringList out;
    const QRegularExpression line(QStringLiteral("^  %1 \\d+,\\d+ \"(.*)\"$").arg(name), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(listing); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

}

class tst_AccountsViews : public QObject {
    Q_OBJECT
    ReportsFixture fx;

private slots:
    void init()
    {
        fx.start();
        WindowRow::registerForms(accountsWindows());
        testsupport::SeasonFixture::build();
    }
    void cleanup()
    {
        rptAC_MonthlyBrkUp::releaseShared();
        rptAc_DailyBreakup::releaseShared();
        rptAc_GroupSmryMonthWise::releaseShared();
        fx.finish();
    }

    // Over the whole year every ledger of every group closes as the trial balance of the book.
    void closingIsTheTrialBalanceClosing()
    {
        db::Connection& cn = objADO->CmnConection();
        QHash<QString, QString> book;
        const auto closings = cn.rows(
            db::QueryCatalog::expand(QStringLiteral("SELECT strLedgerName, ClosingBalance FROM Ac_TB_NoDates_Final")).sql);
        for (const QVariantList& r : closings)
            book.insert(r.value(0).toString(), r.value(1).toString());
        QStringList groups;
        for (const QVariantList& r : cn.rows(QStringLiteral(
                 "SELECT DISTINCT strSecondaryGroupName FROM Ac_LedgerMaster ORDER BY strSecondaryGroupName")))
            groups << r.value(0).toString();
        QVERIFY(groups.size() > 5);

        ReportView* view = groupSummary();
        int ledgers = 0;
        for (const QString& group : std::as_const(groups)) {
            view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"), group);
            for (const QStringList& row : ledgerRows(view->fGrid)) {
                QVERIFY2(book.contains(row.at(0)), qPrintable(row.at(0)));
                QCOMPARE(row.at(4), book.value(row.at(0)));
                ++ledgers;
            }
        }
        QCOMPARE(ledgers, book.size());
    }

    // Each group's months add up to its year, and the balance they run to is the year's closing.
    void monthsAddUpToTheYear()
    {
        ReportView* year = groupSummary();
        auto* months = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmAC_ViewGrpSmryMnthly")));
        months->resize(1100, 600);
        months->show();
        months->Form_Activate();
        for (const QString& group : { QStringLiteral("Sundry Debtors"), QStringLiteral("Sundry Creditors"),
                 QStringLiteral("Cash in Hand"), QStringLiteral("Capital Account") }) {
            year->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"), group);
            const QStringList yearTotal = totalRow(year->fGrid);
            months->setFilterAndLoad(QStringLiteral("April 2024"), QStringLiteral("March 2025"), group);
            FlexGrid* g = months->fGrid;
            const int total = g->rows() - 1;
            QCOMPARE((QStringList { group, g->textMatrix(total, 2), g->textMatrix(total, 3) }),
                (QStringList { group, yearTotal.at(2), yearTotal.at(3) }));
            // The last month shown closes where the total row does (a group without movements
            // shows no month at all).
            if (total - 2 > g->fixedRows())
                QCOMPARE(g->textMatrix(total - 2, 5), g->textMatrix(total, 5));
            const double closing = vb::val(yearTotal.at(4));
            QCOMPARE(vb::val(g->textMatrix(total, 5)), closing);
            if (closing != 0)
                QCOMPARE(g->textMatrix(total, 5).right(2), yearTotal.at(4).right(2));
        }
    }

    void balanceTypeKeepsItsSide_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("total");
        // Kiln Owner: 250 Cr opening, no entries. Nil Ledger: nothing at all, a debit balance of nil.
        const QStringList owner { "Kiln Owner", "250.00 Cr", "0.00", "0.00", "250.00 Cr" };
        const QStringList nil { "Nil Ledger", "0.00 Dr", "0.00", "0.00", "0.00 Dr" };
        QTest::newRow("all") << 0 << Rows { owner, nil }
                             << QStringList { "Total", "250.00 Cr", "0.00", "0.00", "250.00 Cr" };
        QTest::newRow("debit only") << 1 << Rows { nil }
                                    << QStringList { "Total", "0.00 Dr", "0.00", "0.00", "0.00 Dr" };
        QTest::newRow("credit only") << 2 << Rows { owner }
                                     << QStringList { "Total", "250.00 Cr", "0.00", "0.00", "250.00 Cr" };
    }
    void balanceTypeKeepsItsSide()
    {
        QFETCH(int, type);
        QFETCH(Rows, rows);
        QFETCH(QStringList, total);
        const QString group = QStringLiteral("Owner's Accounts");
        db::Connection& cn = objADO->CmnConection();
        cn.execute(QStringLiteral("INSERT INTO Ac_SecondaryGroups (strSecondaryGroupName, strShowIn, strPL_TA_Side, "
                                  "strPrimaryGroupName) VALUES (?, 'BS', '', 'Capital Account')"),
            { group });
        for (const auto& [name, opening, side] : { std::tuple { "Kiln Owner", 250, "Cr" }, { "Nil Ledger", 0, "Dr" } })
            cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                      "numOpeningBalance, strDrCr, datDate) VALUES (?, ?, ?, ?, ?)"),
                { QString::fromLatin1(name), group, opening, QString::fromLatin1(side), QDate(2024, 4, 1) });

        ReportView* view = groupSummary();
        auto* choice = view->findChild<QComboBox*>(QStringLiteral("CmbBalanceType"));
        QVERIFY(choice);
        choice->setCurrentIndex(type);
        view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"), group);
        QCOMPARE(ledgerRows(view->fGrid), rows);
        QCOMPARE(totalRow(view->fGrid), total);
        // The progress bar stands in the button row and is hidden once the load is done; the
        // separator rules columns 1 to 6 and leaves the ledger column empty.
        const int separator = view->fGrid->rows() - 2;
        QVERIFY(view->ProgBar);
        QVERIFY(view->ProgBar->isHidden());
        QCOMPARE(view->fGrid->textMatrix(separator, 0), QString());
        for (int c = 1; c <= 6; ++c)
            QCOMPARE(view->fGrid->textMatrix(separator, c), QString(50, QLatin1Char('=')));
    }

    // The group summary and the ledger list print the district named and the footer rule as wide
    // as the columns; the ledger list over 11000 / 16000 twips, the group summary 10400 / 15090.
    void commonReportOfTheAccountViews_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("width");
        QTest::newRow("group summary") << "frmAC_ViewGroupSummary"
                                       << "Sundry Debtors" << false << 10400;
        QTest::newRow("group summary, landscape") << "frmAC_ViewGroupSummary"
                                                  << "Sundry Debtors" << true << 15090;
        QTest::newRow("ledger list") << "frmViewLedgerList"
                                     << "Sundry Debtors" << false << 11000;
        QTest::newRow("ledger list, landscape") << "frmViewLedgerList"
                                                << "Sundry Debtors" << true << 16000;
    }
    void commonReportOfTheAccountViews()
    {
        QFETCH(QString, form);
        QFETCH(QString, group);
        QFETCH(bool, landscape);
        QFETCH(int, width);
        ReportView* view = openView(form);
        if (form == QLatin1String("frmViewLedgerList"))
            view->setFilterAndLoad(QString(), QString(), group);
        else
            view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"), group);
        view->chkOrientation->setChecked(landscape);
        ui::TestScript script;
        script.answerInput(QStringLiteral("1"));
        view->ChoosePrintMode(true);
        QVERIFY(script.shown().isEmpty());
        rptCommon& rpt = rptCommon::shared();
        QCOMPARE(rpt.label(QStringLiteral("lblAddress"))->caption(), QStringLiteral("Kiln Road, Distt. Sonipat"));
        const int placed = rpt.line(QStringLiteral("HLine0"))->width();
        // Each column's share is rounded down: the columns fill the page less a few twips.
        QVERIFY2(placed <= width && placed > width - 20, qPrintable(QString::number(placed)));
        QCOMPARE(rpt.line(QStringLiteral("Line1"))->width(), placed);
    }

    // Neither list has range totals: every move over its grid shows the find hint alone.
    void listGridHintIsTheFindHint_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("filter");
        QTest::newRow("ledger list") << "frmViewLedgerList" << QStringList { "", "", "Sundry Debtors" };
        QTest::newRow("group summary")
            << "frmAC_ViewGroupSummary" << QStringList { "01-04-2024", "31-03-2025", "Sundry Debtors" };
        QTest::newRow("debtors and creditors")
            << "frmViewListOfDrAndCr" << QStringList { "01-04-2024", "31-03-2025", "" };
    }
    void listGridHintIsTheFindHint()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, filter);
        ReportView* view = openView(form);
        view->setFilterAndLoad(filter.at(0), filter.at(1), filter.at(2));
        FlexGrid* g = view->fGrid;
        QVERIFY(g->rows() > 2);
        const QStringList shown = gridhints::overGrid(view);
        QCOMPARE(shown, QStringList(31, gridhints::kFind));
    }

    void ledgerMonthsAddUpToTheYear_data()
    {
        QTest::addColumn<QString>("ledger");
        // A debtor that crosses from credit to debit, cash with a debit opening, a supplier on
        // the credit side, a credit opening that never moves, a pather that ends in credit.
        for (const char* name : { "Ram Traders", "Cash", "Jain Coal Co", "Capital A/c", "Gopal Pather" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    // The twelve months add up to the year of the group summary and close as it closes the ledger.
    void ledgerMonthsAddUpToTheYear()
    {
        QFETCH(QString, ledger);
        const QString group = objADO->CmnConection()
                                  .scalar(QStringLiteral("SELECT strSecondaryGroupName FROM Ac_LedgerMaster "
                                                         "WHERE strLedgerName = ?"),
                                      { ledger })
                                  .toString();
        ReportView* year = groupSummary();
        year->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"), group);
        QStringList yearRow;
        for (const QStringList& row : ledgerRows(year->fGrid))
            if (row.at(0) == ledger)
                yearRow = row;
        QCOMPARE(yearRow.value(0), ledger);

        ReportView* months = openView(QStringLiteral("frmAC_ViewLedgerMonthly"));
        months->setFilterAndLoad(QString(), QString(), ledger);
        FlexGrid* g = months->fGrid;
        QCOMPARE(g->rows() - g->fixedRows(), 12);
        QCOMPARE(g->textMatrix(g->fixedRows(), 0), QStringLiteral("April 2024"));
        QCOMPARE(g->textMatrix(g->rows() - 1, 0), QStringLiteral("March 2025"));
        QCOMPARE(months->windowTitle(), QStringLiteral("Ledger of ") + ledger + QStringLiteral(" (By Month)"));
        const auto [dr, cr] = sums(g);
        QCOMPARE(dr, vb::val(yearRow.at(2)));
        QCOMPARE(cr, vb::val(yearRow.at(3)));
        QCOMPARE(g->textMatrix(g->rows() - 1, 4), yearRow.at(4));
        // Each month opens where the one before closed.
        for (int r = g->fixedRows() + 1; r < g->rows(); ++r)
            QCOMPARE(g->textMatrix(r, 1), g->textMatrix(r - 1, 4));
    }

    // A drill-down's name its list does not hold is refused by name, never taken back to the
    // start of the name that another ledger happens to have ("Cashew Mart" to "Cash").
    void drilledNameNotListedIsRefused()
    {
        ui::TestScript script;
        ReportView* months = openView(QStringLiteral("frmAC_ViewLedgerMonthly"));
        months->setFilterAndLoad(QString(), QString(), QStringLiteral("Cashew Mart"));
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Ledger Cashew Mart not found.") });
        QCOMPARE(months->fGrid->rows(), months->fGrid->fixedRows());
        QVERIFY(!months->windowTitle().contains(QStringLiteral("Cash")));
    }

    // The breakups share the grid's width in fifths, the first column narrower by 300 twips (the
    // months) or 350 (the days), at any width of the window.
    void breakupColumnsAreFifths_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("narrower");
        QTest::newRow("months") << "frmAC_ViewLedgerMonthly" << 300;
        QTest::newRow("days") << "frmAc_ViewLedgersDailyBreakup" << 350;
    }
    void breakupColumnsAreFifths()
    {
        QFETCH(QString, form);
        QFETCH(int, narrower);
        ReportView* view = openView(form);
        for (int width : { 1100, 800 }) {
            view->resize(width, 600);
            FlexGrid* g = view->fGrid;
            QVERIFY(g->cols() >= 5);
            const double fifth = ui::twips::fromPixels(g->width()) / 5.0;
            // A width lands on whole pixels: within one pixel (15 twips) of the figure.
            QVERIFY2(std::abs(g->colWidth(1) - fifth) <= 15, qPrintable(QString::number(g->colWidth(1))));
            QVERIFY2(std::abs(g->colWidth(0) - (fifth - narrower)) <= 15, qPrintable(QString::number(g->colWidth(0))));
        }
    }

    void ledgerDaysAddUpToTheirMonth_data()
    {
        QTest::addColumn<QString>("ledger");
        for (const char* name : { "Ram Traders", "Cash", "Mohan Carrier" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    // Every month opens its days (through the drill-down); the days add up to the month's row,
    // the first opens as the month does and the last closes as it does.
    void ledgerDaysAddUpToTheirMonth()
    {
        QFETCH(QString, ledger);
        ui::TestScript script;
        ReportView* months = openView(QStringLiteral("frmAC_ViewLedgerMonthly"));
        months->setFilterAndLoad(QString(), QString(), ledger);
        FlexGrid* m = months->fGrid;
        int moved = 0;
        for (int r = m->fixedRows(); r < m->rows(); ++r) {
            const QString month = m->textMatrix(r, 0);
            m->setRow(r);
            months->fGrid_DblClick();
            auto* days = qobject_cast<ReportView*>(ui::FormRegistry::find(QStringLiteral("frmAc_ViewLedgersDailyBreakup")));
            QVERIFY(days);
            QVERIFY2(days->windowTitle().startsWith(QStringLiteral("Ledgers (Daily Breakup):- ") + ledger + QStringLiteral(" From ")),
                qPrintable(days->windowTitle()));
            FlexGrid* d = days->fGrid;
            const auto [dr, cr] = sums(d);
            QCOMPARE((QStringList { month, vb::cstr(dr), vb::cstr(cr) }),
                (QStringList { month, m->textMatrix(r, 2), m->textMatrix(r, 3) }));
            if (d->rows() > d->fixedRows()) {
                QCOMPARE(d->textMatrix(d->fixedRows(), 1), m->textMatrix(r, 1));
                QCOMPARE(d->textMatrix(d->rows() - 1, 4), m->textMatrix(r, 4));
                ++moved;
            }
        }
        QVERIFY(moved >= 2);
        // A month without a day of the ledger is an empty grid, not a message.
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
    }

    // A month leads to the days of the ledger whose months are shown, even when the ledger box
    // has been changed since the load.
    void monthOpensTheDaysOfTheLedgerShown()
    {
        ReportView* months = openView(QStringLiteral("frmAC_ViewLedgerMonthly"));
        months->setFilterAndLoad(QStringLiteral("April 2024"), QStringLiteral("April 2024"), QStringLiteral("Ram Traders"));
        months->strNameList->setText(QStringLiteral("Cash"));
        months->fGrid->setRow(1);
        months->fGrid_DblClick();
        auto* days = qobject_cast<ReportView*>(ui::FormRegistry::find(QStringLiteral("frmAc_ViewLedgersDailyBreakup")));
        QVERIFY(days);
        QCOMPARE(days->windowTitle(), QStringLiteral("Ledgers (Daily Breakup):- Ram Traders From 01-04-2024 To 30-04-2024"));
        QCOMPARE(days->fGrid->textMatrix(days->fGrid->rows() - 1, 4), QStringLiteral("14200.00 Dr"));
    }

    // An opening with no side is a credit, as the group summary reads it: Kiln Owner opens the
    // year with 1000 and no side and is paid 300 on 10-05-2024, so May closes 700.00 Cr in the
    // group summary, in the ledger by month and in the ledger by day.
    void openingWithoutASideIsACredit()
    {
        objADO->CmnConection().execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, "
                                                      "strSecondaryGroupName, numOpeningBalance, strDrCr, datDate) "
                                                      "VALUES ('Kiln Owner', 'Capital Account', 1000, '', ?)"),
            { QDate(2024, 4, 1) });
        testsupport::SeasonFixture::voucher(50, QStringLiteral("Payment"), QDate(2024, 5, 10),
            { QStringLiteral("D:Kiln Owner:300"), QStringLiteral("C:Cash:300") }, QStringLiteral("Paid to the owner"));

        ReportView* year = groupSummary();
        year->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"), QStringLiteral("Capital Account"));
        QStringList owner;
        for (const QStringList& row : ledgerRows(year->fGrid))
            if (row.at(0) == QLatin1String("Kiln Owner"))
                owner = row;
        QCOMPARE(owner, (QStringList { "Kiln Owner", "1000.00 Cr", "300.00", "0.00", "700.00 Cr" }));

        ReportView* months = openView(QStringLiteral("frmAC_ViewLedgerMonthly"));
        months->setFilterAndLoad(QString(), QString(), QStringLiteral("Kiln Owner"));
        FlexGrid* m = months->fGrid;
        QCOMPARE((QStringList { m->textMatrix(1, 0), m->textMatrix(1, 1), m->textMatrix(1, 4) }),
            (QStringList { "April 2024", "1000 ", "1000.00 Cr" }));
        QCOMPARE((QStringList { m->textMatrix(2, 0), m->textMatrix(2, 1), m->textMatrix(2, 4) }),
            (QStringList { "May 2024", "1000.00 Cr", "700.00 Cr" }));

        ReportView* days = openView(QStringLiteral("frmAc_ViewLedgersDailyBreakup"));
        days->setFilterAndLoad(QStringLiteral("01-05-2024"), QStringLiteral("31-05-2024"), QStringLiteral("Kiln Owner"));
        FlexGrid* d = days->fGrid;
        QCOMPARE(d->rows(), 2);
        QCOMPARE((QStringList { d->textMatrix(1, 1), d->textMatrix(1, 4) }), (QStringList { "1000 ", "700.00 Cr" }));
    }

    void zeroKeepsTheSideBefore_data()
    {
        QTest::addColumn<double>("balance");
        QTest::addColumn<bool>("debitBefore");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("debitAfter");
        QTest::newRow("crosses to credit") << -200.0 << true << "200.00 Cr" << false;
        QTest::newRow("nil after debit") << 0.0 << true << "0.00 Dr" << true;
        QTest::newRow("rounds to nil after credit") << 0.004 << false << "0.00 Cr" << false;
    }
    void zeroKeepsTheSideBefore()
    {
        QFETCH(double, balance);
        QFETCH(bool, debitBefore);
        QFETCH(QString, text);
        QFETCH(bool, debitAfter);
        bool side = debitBefore;
        QCOMPARE(carriedBalanceText(balance, side), text);
        QCOMPARE(side, debitAfter);
    }

    // The group summary of the debtors in May, as a clerk sees it (D'Souza Bros, nil in May, first).
    void screenshotOfTheGroupSummary()
    {
        ReportView* view = groupSummary();
        view->setFilterAndLoad(QStringLiteral("01-05-2024"), QStringLiteral("31-05-2024"), QStringLiteral("Sundry Debtors"));
        view->resize(1200, 420);
        QApplication::processEvents();
        QList<testsupport::Shown> shown = testsupport::buttonsOf(view);
        shown << testsupport::Shown { QStringLiteral("fGrid[2,0]"), QStringLiteral("Ram Traders") }
              << testsupport::Shown { QStringLiteral("fGrid[2,1]"), QStringLiteral("14200.00 Dr") }
              << testsupport::Shown { QStringLiteral("fGrid[5,4]"), QStringLiteral("18800.00 Dr") };
        QCOMPARE(testsupport::keepPicture(view, QStringLiteral("frmAC_ViewGroupSummary.png"), shown), QString());
    }

    void monthRangeTotalsInWholeRupees_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QStringList>("boxes");
        // Ram Traders: April 23200 / 9000, May 0 / 3200, June nothing, July 250 / 0.
        QTest::newRow("April to May") << 1 << 2 << QStringList { "23,200", "12,200" };
        QTest::newRow("May up to April") << 2 << 1 << QStringList { "23,200", "12,200" };
        QTest::newRow("a still month alone") << 3 << 3 << QStringList { "", "" };
        QTest::newRow("July up to June") << 4 << 3 << QStringList { "250", "" };
    }
    // A run of months totals its debits and credits in whole rupees, a nil sum blank.
    void monthRangeTotalsInWholeRupees()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QStringList, boxes);
        ReportView* view = openView(QStringLiteral("frmAC_ViewLedgerMonthly"));
        view->setFilterAndLoad(QString(), QString(), QStringLiteral("Ram Traders"));
        FlexGrid* g = view->fGrid;
        testsupport::clickCell(g, first, 2);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, last, 2, Qt::ControlModifier);
        auto* dr = view->findChild<QLineEdit*>(QStringLiteral("txtDrTotal"));
        auto* cr = view->findChild<QLineEdit*>(QStringLiteral("txtCrTotal"));
        QVERIFY(dr && cr);
        QCOMPARE((QStringList { dr->text(), cr->text() }), boxes);
        QVERIFY(view->frameTotals->isVisible());
    }

    // A run of the month-wise group summary's months totals the Debit Total and Credit Total
    // cells of the rows it spans, with thousands separators and two decimals, a nil sum 0.00.
    void groupMonthRangeTotals()
    {
        ReportView* view = openView(QStringLiteral("frmAC_ViewGrpSmryMnthly"));
        view->setFilterAndLoad(
            QStringLiteral("April 2024"), QStringLiteral("May 2024"), QStringLiteral("Sundry Debtors"));
        FlexGrid* g = view->fGrid;
        QVERIFY(g->rows() > 2);
        testsupport::clickCell(g, 2, 2);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, 1, 2, Qt::ControlModifier);
        auto* dr = view->findChild<QLineEdit*>(QStringLiteral("txtDrAmount"));
        auto* cr = view->findChild<QLineEdit*>(QStringLiteral("txtCrAmount"));
        QVERIFY(dr && cr);
        QVERIFY(view->frameTotals->isVisible());
        QStringList captions;
        for (int k : { 1, 2 })
            captions << view->frameTotals->findChild<QLabel*>(QStringLiteral("lblTotCaps(%1)").arg(k))->text();
        QCOMPARE(captions, QStringList({ "Dr Amount", "Cr Amount" }));
        const auto sum = [&](int column) {
            return QLocale(QLocale::English)
                .toString(vb::val(g->textMatrix(1, column)) + vb::val(g->textMatrix(2, column)), 'f', 2);
        };
        QCOMPARE((QStringList { dr->text(), cr->text() }), (QStringList { sum(2), sum(3) }));
    }

    // Ram Traders month by month from May, as a clerk sees it: April's balance carried in.
    void screenshotOfTheLedgerByMonth()
    {
        ReportView* view = openView(QStringLiteral("frmAC_ViewLedgerMonthly"));
        view->setFilterAndLoad(QStringLiteral("May 2024"), QStringLiteral("July 2024"), QStringLiteral("Ram Traders"));
        view->resize(1100, 360);
        QApplication::processEvents();
        QList<testsupport::Shown> shown = testsupport::buttonsOf(view);
        shown << testsupport::Shown { QStringLiteral("fGrid[1,0]"), QStringLiteral("May 2024") }
              << testsupport::Shown { QStringLiteral("fGrid[1,1]"), QStringLiteral("14200.00 Dr") }
              << testsupport::Shown { QStringLiteral("fGrid[3,4]"), QStringLiteral("11250.00 Dr") };
        QCOMPARE(testsupport::keepPicture(view, QStringLiteral("frmAC_ViewLedgerMonthly.png"), shown), QString());
    }

    void ownReportsPrintTheRowsShown_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<QStringList>("lines");
        // Month by month nil amounts and balances print blank, the nil opening "0" too.
        QTest::newRow("ledger by month") << "frmAC_ViewLedgerMonthly" << QStringList { "April 2024", "May 2024", "Ram Traders" }
                                         << QStringList { "April 2024||23200|9000|14200.00 Dr",
                                                "May 2024|14200.00 Dr||3200|11000.00 Dr" };
        QTest::newRow("ledger by day") << "frmAc_ViewLedgersDailyBreakup"
                                       << QStringList { "01-04-2024", "30-04-2024", "Ram Traders" }
                                       << QStringList { "10-04-2024|0|0|4000|4000.00 Cr",
                                              "15-04-2024|4000.00 Cr|12000|0|8000.00 Dr",
                                              "25-04-2024|8000.00 Dr|11200|5000|14200.00 Dr" };
        // The group's months, then the separator and the total row as detail lines; the hidden
        // month key and the opening column are not printed.
        const QString rule(50, QLatin1Char('='));
        QTest::newRow("group month-wise") << "frmAC_ViewGrpSmryMnthly"
                                          << QStringList { "April 2024", "May 2024", "Sundry Debtors" }
                                          << QStringList { "April 2024|23200.00|9000.00|14200.00 Dr",
                                                 "May 2024|13800.00|9200.00|18800.00 Dr",
                                                 QStringList(4, rule).join(QLatin1Char('|')),
                                                 "Total|37000.00|18200.00|18800.00 Dr" };
    }
    // Windows mode prints the rows on screen through the view's own layout, headed by the company
    // and the view's title.
    void ownReportsPrintTheRowsShown()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, filter);
        QFETCH(QStringList, lines);
        ui::TestScript script;
        ReportView* view = openView(form);
        view->setFilterAndLoad(filter.value(0), filter.value(1), filter.value(2));
        script.answerInput(QStringLiteral("1"));
        view->cmdPreview_Click();
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        rptBreakup* rpt = form == QLatin1String("frmAC_ViewLedgerMonthly")
            ? static_cast<rptBreakup*>(&rptAC_MonthlyBrkUp::shared())
            : form == QLatin1String("frmAc_ViewLedgersDailyBreakup")
            ? static_cast<rptBreakup*>(&rptAc_DailyBreakup::shared())
            : static_cast<rptBreakup*>(&rptAc_GroupSmryMonthWise::shared());
        QVERIFY(rpt->previewWindow() && rpt->previewWindow()->isVisible());
        const QString listing = rpt->textListing();
        QStringList boxes;
        for (const auto& [box, field] : rpt->detailFields())
            boxes << box;
        QCOMPARE(detailLines(listing, boxes), lines);
        QCOMPARE(printedBy(listing, QStringLiteral("lblReportTitle")).value(0), view->strReportTitle);
        QCOMPARE(printedBy(listing, QStringLiteral("lblAddress")).size(), 1);
        rpt->previewWindow()->close();
    }

    void dayFilterIsChecked_data()
    {
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("caption");
        QTest::newRow("no ledger") << QStringList { "01-04-2024", "30-04-2024", "" }
                                   << "Select Ledger/Dates from the list." << "Ledgers (Daily Breakup)";
        QTest::newRow("start outside the year") << QStringList { "01-03-2024", "30-04-2024", "Ram Traders" }
                                                << "Invalide Start Date" << "Ledgers (Daily Breakup)";
        QTest::newRow("end before start") << QStringList { "01-05-2024", "30-04-2024", "Ram Traders" }
                                          << "End Date cannot be less than Start Date" << "Ledgers (Daily Breakup)";
        QTest::newRow("one day") << QStringList { "15-04-2024", "15-04-2024", "Ram Traders" } << ""
                                 << "Ledgers (Daily Breakup):- Ram Traders From 15-04-2024 To 15-04-2024";
    }
    void dayFilterIsChecked()
    {
        QFETCH(QStringList, filter);
        QFETCH(QString, refusal);
        QFETCH(QString, caption);
        ui::TestScript script;
        ReportView* view = openView(QStringLiteral("frmAc_ViewLedgersDailyBreakup"));
        view->setFilterAndLoad(filter.value(0), filter.value(1), filter.value(2));
        QCOMPARE(script.shownTexts().value(0).section(QLatin1Char('\n'), 0, 0).trimmed(), refusal);
        QCOMPARE(view->windowTitle(), caption);
        QCOMPARE(view->fGrid->rows() - view->fGrid->fixedRows(), refusal.isEmpty() ? 1 : 0);
    }

    void dayPeriodListFillsTheDates_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("days");
        // Ram Traders moved on 10-04, 15-04, 25-04 and 20-05 in the first quarter.
        QTest::newRow("first quarter") << "First Quarter"
                                       << "Ledgers (Daily Breakup):- Ram Traders From 01-04-2024 To 30-06-2024" << 4;
    }
    // A named period puts its dates into the locked date boxes and the load shows its days.
    void dayPeriodListFillsTheDates()
    {
        QFETCH(QString, period);
        QFETCH(QString, caption);
        QFETCH(int, days);
        ReportView* view = openView(QStringLiteral("frmAc_ViewLedgersDailyBreakup"));
        auto* periods = view->frameFilter->findChild<Pikro*>(QStringLiteral("pikroOptions"));
        QVERIFY(periods);
        QCOMPARE(periods->textMatrix(0, 0), QStringLiteral("Custom Dates"));
        view->strNameList->setText(QStringLiteral("Ram Traders"));
        periods->setText(period);
        QVERIFY(!view->datStartDate->isEnabled() && !view->datEndDate->isEnabled());
        view->cmdOK_Click();
        QCOMPARE(view->windowTitle(), caption);
        QCOMPARE(view->fGrid->rows() - view->fGrid->fixedRows(), days);
    }

    // Print and Preview of the month view ask for a ledger before the print mode.
    void monthPrintAsksForALedger()
    {
        ui::TestScript script;
        ReportView* view = openView(QStringLiteral("frmAC_ViewLedgerMonthly"));
        view->cmdPreview_Click();
        view->cmdPrint_Click();
        QCOMPARE(script.shownTexts(), (QStringList { "Select Ledger from the list.", "Select Ledger from the list." }));
        QVERIFY(script.inputs().isEmpty());
    }

    void filterDialogsNameWhatTheyAsk_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("ledger by month") << "frmAC_ViewLedgerMonthly" << " Select Ledger";
        QTest::newRow("ledger by day") << "frmAc_ViewLedgersDailyBreakup" << " Select ";
        QTest::newRow("group month-wise") << "frmAC_ViewGrpSmryMnthly" << " Select ";
    }
    void filterDialogsNameWhatTheyAsk()
    {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        ReportView* view = openView(form);
        QStringList texts;
        for (QLabel* l : view->frameFilter->findChildren<QLabel*>())
            texts << l->text();
        QVERIFY2(texts.contains(caption), qPrintable(texts.join(QLatin1Char('|'))));
    }

    // The find box, the column move and the landscape box as each view has them: the first heading dropped on the
    // third column moves the first column there in the group summary and the ledger list only, and Enter on "Find
    // Whole Word" moves the focus on to "Find First" except in the two breakups, where it does
    // nothing.
    void findBoxAndColumnMove_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<bool>("enterMovesOn");
        QTest::addColumn<bool>("landscapeBox");
        QTest::newRow("group summary") << "frmAC_ViewGroupSummary" << true << true << true;
        QTest::newRow("group month-wise") << "frmAC_ViewGrpSmryMnthly" << false << true << false;
        QTest::newRow("ledger by month") << "frmAC_ViewLedgerMonthly" << false << false << false;
        QTest::newRow("ledger by day") << "frmAc_ViewLedgersDailyBreakup" << false << false << false;
        QTest::newRow("ledger list") << "frmViewLedgerList" << true << true << true;
    }
    void findBoxAndColumnMove()
    {
        QFETCH(QString, form);
        QFETCH(bool, moves);
        QFETCH(bool, enterMovesOn);
        QFETCH(bool, landscapeBox);
        ReportView* view = openView(form);
        QVERIFY(view);
        // Only the views printing the common report have "Landscape Printing".
        QCOMPARE(view->chkOrientation->isVisible(), landscapeBox);
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view));
        view->frameFilter->hide();
        FlexGrid* g = view->fGrid;
        QVERIFY(g->cols() >= 3);
        for (int c = 0; c < 3; ++c)
            g->setColWidth(c, 1500);
        const QString first = g->textMatrix(0, 0);
        const QString third = g->textMatrix(0, 2);
        QVERIFY(first != third);

        // The press on the first heading keeps its column in the grid's tag; the drop lands on
        // the third heading.
        g->setTag(QStringLiteral(" 0"));
        const QPoint over(ui::twips::toPixels(g->colPos(2) + 750), ui::twips::toPixels(g->rowHeight(0) / 2));
        QMouseEvent move(QEvent::MouseMove, over, g->viewport()->mapToGlobal(over), Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(g->viewport(), &move);
        // The drop as the grid raises it at the end of a drag of its own.
        emit g->dragDrop(g, float(ui::twips::fromPixels(over.x())), float(ui::twips::fromPixels(over.y())));
        QCOMPARE(g->textMatrix(0, 2), moves ? first : third);

        view->cmdFind_Click();
        QVERIFY(view->frameFind->isVisible());
        view->chkFindWholeWord->setFocus();
        QTest::keyClick(view->chkFindWholeWord, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(),
            enterMovesOn ? static_cast<QWidget*>(view->cmdFindFirst) : static_cast<QWidget*>(view->chkFindWholeWord));
        QVERIFY(!view->chkFindWholeWord->isChecked());
    }

    // The grid's hint: the month-wise group summary and the ledger by month show the find hint
    // for moves 1 to 15, the totals hint for 16 to 30, leave it at 31 and show the find hint
    // again at 32; the other three show the find hint at every move.
    void gridHintAlternatesWhereTotalsAre_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("moves");
        QTest::addColumn<bool>("totalsHint");
        QTest::newRow("group summary, 16") << "frmAC_ViewGroupSummary" << 16 << false;
        QTest::newRow("group month-wise, 15") << "frmAC_ViewGrpSmryMnthly" << 15 << false;
        QTest::newRow("group month-wise, 16") << "frmAC_ViewGrpSmryMnthly" << 16 << true;
        QTest::newRow("group month-wise, 31") << "frmAC_ViewGrpSmryMnthly" << 31 << true;
        QTest::newRow("group month-wise, 32") << "frmAC_ViewGrpSmryMnthly" << 32 << false;
        QTest::newRow("ledger by month, 16") << "frmAC_ViewLedgerMonthly" << 16 << true;
        QTest::newRow("ledger by day, 16") << "frmAc_ViewLedgersDailyBreakup" << 16 << false;
        QTest::newRow("ledger list, 16") << "frmViewLedgerList" << 16 << false;
    }
    void gridHintAlternatesWhereTotalsAre()
    {
        QFETCH(QString, form);
        QFETCH(int, moves);
        QFETCH(bool, totalsHint);
        ReportView* view = openView(form);
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        for (int k = 0; k < moves; ++k) {
            const QPoint at(10 + k % 5, 10);
            QMouseEvent move(QEvent::MouseMove, at, g->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
            QCoreApplication::sendEvent(g->viewport(), &move);
        }
        QCOMPARE(view->sBar->text(),
            totalsHint ? QStringLiteral("To calculate Totals click on the top of start row, hold down Cntr key and "
                                        "click on the bottom of end row")
                       : QStringLiteral("Press N to Find Next When Find Box is not in focus."));
    }

    // After Find First the found cell is white on blue inside the current row's band. In the
    // row views the next move, also along the same row, repaints the band over it; in the block
    // views a move along the row changes nothing, so the mark stays.
    void findMarkAlongTheRow_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("markStays");
        QTest::newRow("group summary") << "frmAC_ViewGroupSummary"
                                       << QStringList { "01-04-2024", "31-03-2025", "Sundry Debtors" } << "Ram"
                                       << false;
        QTest::newRow("group month-wise")
            << "frmAC_ViewGrpSmryMnthly" << QStringList { "April 2024", "May 2024", "Sundry Debtors" } << "May" << true;
        QTest::newRow("ledger by month") << "frmAC_ViewLedgerMonthly"
                                         << QStringList { "April 2024", "May 2024", "Ram Traders" } << "May" << true;
        QTest::newRow("ledger by day") << "frmAc_ViewLedgersDailyBreakup"
                                       << QStringList { "01-04-2024", "30-04-2024", "Ram Traders" } << "15-04" << true;
    }
    void findMarkAlongTheRow()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, filter);
        QFETCH(QString, text);
        QFETCH(bool, markStays);
        ui::TestScript script;
        ReportView* view = openView(form);
        QVERIFY(view);
        view->setFilterAndLoad(filter.value(0), filter.value(1), filter.value(2));
        FlexGrid* g = view->fGrid;
        view->cmdFind_Click();
        view->lstFind->setCurrentIndex(0);
        view->txtFind->setText(text);
        view->cmdFindFirst_Click();
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        const int row = g->row();
        QVERIFY(g->textMatrix(row, 0).contains(text));
        QCOMPARE(g->col(), 0);
        QCOMPARE(g->cellBackColor(), quint32(0xFF0000));
        g->setCol(2);
        g->setCol(0);
        QCOMPARE(g->row(), row);
        QCOMPARE(g->cellBackColor() == quint32(0xFF0000), markStays);
    }

    // The text page of each view, the page set up 80 by 70 with margins left 2, right 1, top and
    // bottom 5. Group summary and its month-wise view print without margins over 80 (W 80):
    // columns of 2000, 1000, 1000 and 1000 twips get 31, 15, 15 and 15; the group summary in
    // landscape 120 (47, 23, 23, 23), the month-wise view ignores the box. The ledger list keeps
    // its sides, W 77: 30, 14, 14, 14; landscape W 117: 46, 22, 22, 22. The breakups share out
    // the grid's own width and print columns over 20 twips: a quarter, a quarter, 25 twips and a
    // half of it give 19, 19, 0 and 39. Only the group summary and the ledger list end with a
    // form feed.
    void textPagesOfTheAccountViews_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QList<int>>("widths"); // -1: a quarter of the grid, -2: half of it
        QTest::addColumn<int>("margin");
        QTest::addColumn<QList<int>>("bars");
        QTest::addColumn<int>("dashes");
        QTest::addColumn<bool>("formFeedAtEnd");
        const QList<int> four { 2000, 1000, 1000, 1000 };
        const QList<int> ofGrid { -1, -1, 25, -2 };
        QTest::newRow("group summary, portrait")
            << "frmAC_ViewGroupSummary" << false << four << 0 << QList<int> { 31, 47, 63 } << 80 << true;
        QTest::newRow("group summary, landscape")
            << "frmAC_ViewGroupSummary" << true << four << 0 << QList<int> { 47, 71, 95 } << 120 << true;
        QTest::newRow("group month-wise, box ticked")
            << "frmAC_ViewGrpSmryMnthly" << true << four << 0 << QList<int> { 31, 47, 63 } << 80 << false;
        QTest::newRow("ledger by month") << "frmAC_ViewLedgerMonthly" << false << ofGrid << 0
                                         << QList<int> { 19, 39, 40 } << 80 << false;
        QTest::newRow("ledger by day, box ticked")
            << "frmAc_ViewLedgersDailyBreakup" << true << ofGrid << 0 << QList<int> { 19, 39, 40 } << 80 << false;
        QTest::newRow("ledger list, portrait")
            << "frmViewLedgerList" << false << four << 2 << QList<int> { 32, 47, 62 } << 77 << true;
        QTest::newRow("ledger list, landscape")
            << "frmViewLedgerList" << true << four << 2 << QList<int> { 48, 71, 94 } << 117 << true;
    }
    void textPagesOfTheAccountViews()
    {
        QFETCH(QString, form);
        QFETCH(bool, landscape);
        QFETCH(QList<int>, widths);
        QFETCH(int, margin);
        QFETCH(QList<int>, bars);
        QFETCH(int, dashes);
        QFETCH(bool, formFeedAtEnd);
        const auto kept = std::make_tuple(intPrnPaperWidth, intPrnPaperLength, intPrnLeftMargin, intPrnRightMargin,
            intPrnTopMargin, intPrnBottomMargin);
        intPrnPaperWidth = 80;
        intPrnPaperLength = 70;
        intPrnLeftMargin = 2;
        intPrnRightMargin = 1;
        intPrnTopMargin = 5;
        intPrnBottomMargin = 5;
        ReportView* view = openView(form);
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        const int grid = int(ui::twips::fromPixels(g->width()));
        for (int c = 0; c < g->cols(); ++c)
            g->setColWidth(c, 0);
        for (int c = 0; c < widths.size(); ++c)
            g->setColWidth(c, widths.at(c) == -1 ? qRound(grid / 4.0) : widths.at(c) == -2 ? grid / 2 : widths.at(c));
        view->chkOrientation->setChecked(landscape);
        {
            ui::TestScript script;
            view->PrintPreviewToDos(true, 1);
        }
        std::tie(intPrnPaperWidth, intPrnPaperLength, intPrnLeftMargin, intPrnRightMargin, intPrnTopMargin,
            intPrnBottomMargin)
            = kept;

        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray page = f.readAll();
        const QList<QByteArray> lines = page.split('\n');
        const CompanyHeading company = CurrentCompanyHeading();
        QCOMPARE(lines.value(1).trimmed(),
            (company.strAddress.trimmed() + QStringLiteral(", Distt. ") + company.strDistrict.trimmed()).toLatin1());
        const QByteArray rule = QByteArray(margin, ' ') + QByteArray(dashes, '-') + "\r";
        const int first = int(lines.indexOf(rule));
        QVERIFY2(first > 0, page.constData());
        QList<int> shown;
        const QByteArray heading = lines.value(first + 1);
        for (int k = 0; k < heading.size(); ++k)
            if (heading.at(k) == '|')
                shown << k;
        QCOMPARE(shown, bars);
        QCOMPARE(page.endsWith('\f'), formFeedAtEnd);
    }

    // A fill that lets events run, during which another fill of the same connection runs (a
    // window activated meanwhile loads itself), ends with its own period and no key clash.
    void workTableRefilledMeanwhile()
    {
        db::Connection& cn = objADO->CmnConection();
        bool nested = false;
        QTimer::singleShot(0, [&] {
            FillTrialBalanceWorkTable(cn, QDate(2024, 4, 1), QDate(2024, 4, 30), nullptr);
            nested = true;
        });
        FillTrialBalanceWorkTable(cn, QDate(2024, 5, 1), QDate(2024, 5, 31), nullptr);
        QVERIFY(nested);
        const QVariantList may = cn.rows(QStringLiteral("SELECT numTotalDrAmt, numTotalCrAmt FROM temp.Ac_Temp_TB "
                                                        "WHERE strLedgerName = 'Ram Traders'"))
                                     .value(0);
        QCOMPARE(may.value(0).toDouble(), 0.0);
        QCOMPARE(may.value(1).toDouble(), 3200.0);
    }

    // Two users filling the work table for different periods at once: each reads his own period.
    void workTableBelongsToItsConnection()
    {
        db::Connection other; // the second machine
        other.open(fx.company->filePath());
        db::Connection& mine = objADO->CmnConection();
        FillTrialBalanceWorkTable(mine, QDate(2024, 5, 1), QDate(2024, 5, 31), nullptr);
        FillTrialBalanceWorkTable(other, QDate(2024, 4, 1), QDate(2024, 4, 30), nullptr);
        const QString sql = QStringLiteral("SELECT numTotalDrAmt, numTotalCrAmt FROM temp.Ac_Temp_TB "
                                           "WHERE strLedgerName = 'Ram Traders'");
        // May: the cash receipt and its discount, 3200 Cr. April: 23200 Dr, 9000 Cr.
        const QVariantList may = mine.rows(sql).value(0);
        QCOMPARE(may.value(0).toDouble(), 0.0);
        QCOMPARE(may.value(1).toDouble(), 3200.0);
        const QVariantList april = other.rows(sql).value(0);
        QCOMPARE(april.value(0).toDouble(), 23200.0);
        QCOMPARE(april.value(1).toDouble(), 9000.0);

        // The view loads May while the other machine's April stays where it is.
        ReportView* view = groupSummary();
        view->setFilterAndLoad(QStringLiteral("01-05-2024"), QStringLiteral("31-05-2024"), QStringLiteral("Sundry Debtors"));
        QCOMPARE(ledgerRows(view->fGrid).value(1), // after D'Souza Bros, nil in May
            (QStringList { "Ram Traders", "14200.00 Dr", "0.00", "3200.00", "11000.00 Dr" }));
        QCOMPARE(other.scalar(sql).toDouble(), 23200.0);
    }
};

TEJORA_TEST(tst_AccountsViews)
#include "tst_AccountsViews.moc"

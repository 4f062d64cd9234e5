// Every report view as data: its form name, a fixture company and its filter give the expected
// headings, rows, total row, caption and hidden columns. A new view joins with one row, in its
// area's file of tests/reports/rows/ (ViewRows.h).

#include "ReportsFixture.h"
#include "ViewRows.h"

#include "accounts/AccountsWindows.h"
#include "core/ReportFilterCondition.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "production/ProductionWindows.h"
#include "purchases/PurchasesWindows.h"
#include "reports/ReportsWindows.h"
#include "sales/SalesWindows.h"
#include "tests/support/GridTexts.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace viewrows {

namespace {
    QList<AddRows>& areas()
    {
        static QList<AddRows> list;
        return list;
    }
}

int add(AddRows rows)
{
    areas() << rows;
    return int(areas().size());
}

const QList<AddRows>& all() { return areas(); }

void row(const char* name, const QString& form, const QString& fixture, const QStringList& filter,
    const QString& caption, const QStringList& headings, const Rows& rows, const QStringList& totals,
    const QList<int>& hidden, const QStringList& conditions, const QStringList& drill)
{
    QTest::newRow(name) << form << fixture << filter << caption << headings << rows << totals << hidden << conditions
                        << drill;
}

}

namespace {

using Rows = viewrows::Rows;

}

class tst_ReportViewsAsData : public QObject {
    Q_OBJECT
    ReportsFixture fx;

    // The fixture companies the rows name.
    void seed(const QString& name)
    {
        if (name == QLatin1String("moulding"))
            fx.seedMoulding();
        else if (name == QLatin1String("season"))
            testsupport::SeasonFixture::build();
        // The season with both moulding grounds since made stock places: they keep their movements.
        else if (name == QLatin1String("season, grounds made stock places")) {
            testsupport::SeasonFixture::build();
            objADO->CmnConection().execute(QStringLiteral("UPDATE LocationMaster SET strLocationFor = 'Stock' "
                                                          "WHERE strLocationName IN ('Field North', 'Field South')"));
        }
        else
            QFAIL(qPrintable(QStringLiteral("no fixture named ") + name));
    }

private slots:
    void init()
    {
        fx.start();
        WindowRow::registerForms(reportsWindows());
        WindowRow::registerForms(accountsWindows());
        WindowRow::registerForms(purchasesWindows());
        ReportsFixture::restoreStubs();
    }
    void cleanup() { fx.finish(); }

    // Before its first OK a view shows its own caption and its filter the period its dates
    // complete to (the sale book the working day); a change of the data meanwhile loads nothing.
    void opensOnItsPeriodBeforeLoading_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("dates");
        const QStringList year { "01-04-2024", "31-03-2025" };
        QTest::newRow("finished stock ledger") << "frmViewPakkaStockLedger"
                                               << "Stock Ledger - Pakka" << year;
        QTest::newRow("agent-wise unloading cross-tab") << "frmViewCrosstabNikasiAgentWise"
                                                        << "Crosstab Nikasi Agent Wise" << year;
        QTest::newRow("chakka-wise unloading register") << "frmViewChakkeWiseNikasiRegister"
                                                        << "Chakke Wise Nikasi Register" << year;
        QTest::newRow("stock-head ledger") << "frmViewStockLedger"
                                           << "Stock Ledger" << year;
        QTest::newRow("condition register") << "frmViewDateWiseDhuhaiRegister2"
                                            << "Date Wise Dhuhai Register" << year;
        QTest::newRow("pather-wise daily register") << "frmViewPatherWiseDailyReport1"
                                                    << "Pather Wise Daily Report" << year;
        QTest::newRow("ledger by day") << "frmAc_ViewLedgersDailyBreakup"
                                       << "Ledgers (Daily Breakup)" << year;
        QTest::newRow("pather register") << "frmViewPatherRegister"
                                         << "Pather Register" << year;
        QTest::newRow("party ledger") << "frmViewPartyLedger"
                                      << "Party Ledger" << year;
        QTest::newRow("sale book") << "frmViewSaleBook"
                                   << "Sale Book" << QStringList { "15-06-2024", "15-06-2024" };
    }
    void opensOnItsPeriodBeforeLoading()
    {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QStringList, dates);
        WindowRow::registerForms(salesWindows());
        WindowRow::registerForms(productionWindows());
        ReportsFixture::restoreStubs();
        seed(QStringLiteral("season"));
        datWorkingDate = QDate(2024, 6, 15);
        ui::TestScript script;
        ReportView* view = ReportsFixture::openView(form);
        QVERIFY2(view, qPrintable(form));
        QCOMPARE(view->windowTitle(), caption);
        QCOMPARE((QStringList { view->datStartDate->text(), view->datEndDate->text() }), dates);
        objADO->TRANSACTION_NO += 1;
        view->Form_Activate();
        QCOMPARE(view->windowTitle(), caption);
        QVERIFY(view->frameFilter->isVisible());
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
    }

    // A view that keeps its widths stores them at every close and shows them at the next
    // opening; a view without column drag keeps its columns where a heading is dropped.
    void widthsKeptAndColumnsDragged_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("filter"); // start date, end date, name; empty: no filter
        QTest::addColumn<bool>("keepsWidths");
        QTest::addColumn<bool>("columnsMove");
        QTest::newRow("sale agent summary") << "frmViewSaleAgentSummary" << QStringList {} << true << false;
        QTest::newRow("parties of a sale agent")
            << "frmViewAgentWisePartyDetails" << QStringList { "", "", "Suresh Broker" } << true << false;
        QTest::newRow("raw-material transport register")
            << "frmViewMittiTransaction" << QStringList { "01-04-2024", "31-05-2024" } << true << true;
        QTest::newRow("date-wise vehicle rounds")
            << "frmViewDateWiseVehicleRound" << QStringList { "01-04-2024", "31-05-2024", "Khet A" } << true << true;
        QTest::newRow("vehicle profit and loss summary")
            << "frmViewVehicleWisePLSmry" << QStringList { "01-04-2024", "05-09-2024" } << true << true;
    }
    void widthsKeptAndColumnsDragged()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, filter);
        QFETCH(bool, keepsWidths);
        QFETCH(bool, columnsMove);
        WindowRow::registerForms(salesWindows());
        WindowRow::registerForms(productionWindows());
        ReportsFixture::restoreStubs();
        seed(QStringLiteral("season"));
        auto open = [&] {
            ReportView* v = ReportsFixture::openView(form);
            if (v && !filter.isEmpty())
                v->setFilterAndLoad(filter.value(0), filter.value(1), filter.value(2));
            return v;
        };
        ReportView* view = open();
        QVERIFY2(view, qPrintable(form));
        FlexGrid* g = view->fGrid;
        QVERIFY(g->rows() > g->fixedRows() + 2);
        const QString first = g->textMatrix(0, 0), second = g->textMatrix(0, 1);
        g->setTag(QStringLiteral(" 0")); // as a press on the first heading leaves it
        const QPoint p = g->cellRect(1, 1).center();
        QMouseEvent move(
            QEvent::MouseMove, p, g->viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(g->viewport(), &move);
        emit g->dragDrop(nullptr, 0, 0);
        QCOMPARE(g->textMatrix(0, 0), columnsMove ? second : first);

        g->setColWidth(0, 1234);
        ui::FormRegistry::unload(view);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(GetOption(QStringLiteral("ColSet_") + form, true).startsWith(QStringLiteral("0-1234,")), keepsWidths);
        view = open();
        QVERIFY(view);
        QCOMPARE(view->fGrid->colWidth(0) == 1234, keepsWidths);
    }

    // Without kept widths each column takes its share of the grid's width.
    void viewsShareTheWidth_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("filter"); // start date, end date, name
        QTest::addColumn<QList<double>>("shares");
        QTest::newRow("date-wise vehicle rounds")
            << "frmViewDateWiseVehicleRound" << QStringList { "01-04-2024", "31-05-2024", "Khet A" }
            << QList<double> { 0.106310481123075, 0.158443505519967, 0.185021125800736 };
        // 1680, 1530, 1965, 2355 and 2010 of 14674 twips.
        QTest::newRow("vehicle insurance reminder") << "frmViewVehicleInsuranceReminder" << QStringList { "20-05-2024" }
                                                    << QList<double> { 0.114488210440234, 0.104266048793785,
                                                           0.133910317568488, 0.160487937849257, 0.136976966062423 };
        QTest::newRow("vehicle profit and loss summary")
            << "frmViewVehicleWisePLSmry" << QStringList { "01-09-2024", "05-09-2024" }
            << QList<double> { 131.0 / 271, 42.0 / 271, 37.0 / 271, 53.0 / 271 };
        QTest::newRow("vehicle profit and loss statement")
            << "frmViewVehicleWisePLDetail" << QStringList { "01-09-2024", "05-09-2024", "PB10 1234" }
            << QList<double> { 16.5 / 271, 19.0 / 271, 28.0 / 271, 102.0 / 271, 25.5 / 271, 28.5 / 271, 38.5 / 271 };
        QTest::newRow("vehicle work register")
            << "frmViewVehicleWiseWork" << QStringList { "01-09-2024", "05-09-2024", "PB10 1234" }
            << QList<double> { 0.0940438871473354, 0.148221343873518, 0.156399073190677, 0.112443778110945,
                   0.104266048793785 };
    }
    void viewsShareTheWidth()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, filter);
        QFETCH(QList<double>, shares);
        WindowRow::registerForms(salesWindows());
        WindowRow::registerForms(productionWindows());
        ReportsFixture::restoreStubs();
        seed(QStringLiteral("season"));
        ReportView* view = ReportsFixture::openView(form);
        QVERIFY(view);
        view->setFilterAndLoad(filter.value(0), filter.value(1), filter.value(2));
        FlexGrid* g = view->fGrid;
        testsupport::settle();
        // Each its share, narrower than its heading or words if so; only a figure the share would
        // cut widens it.
        const double width = ui::twips::fromPixels(g->width());
        for (int c = 0; c < shares.size(); ++c)
            QVERIFY2(testsupport::fromGivenWidth(*g, c, std::lround(width * shares.at(c))),
                qPrintable(
                    QStringLiteral("column %1: %2 for %3").arg(c).arg(g->colWidth(c)).arg(width * shares.at(c))));
        QCOMPARE(testsupport::cutFigures(*g), QStringList());
    }

    void viewShowsItsRows_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("filter"); // start date, end date, name
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<QList<int>>("hidden");
        // Condition rows handed to a condition-grid host before its load: "field|comparison|value|And".
        QTest::addColumn<QStringList>("conditions");
        // A drill-down from a data row: the row, the window it opens, and the key that window is
        // shown at (an entry form) or its caption (a report view); empty: none tested.
        QTest::addColumn<QStringList>("drill");

        QTest::newRow("date-wise moulding register")
            << "frmViewDtWiseRepOfPathai"
            << "moulding" << QStringList { "01-04-2024", "30-04-2024" }
            << "Date Wise Reporting of Pathai From 01-04-2024 To 30-04-2024"
            << QStringList { "Date ", " ID ", " Location Name ", " Briks ", " Tiles ", " Total" }
            << Rows { { "02/04/2024", "1", "Field North", "1200", "300", "1500" },
                   { "03/04/2024", "2", "Field South", "800", "0", "800" },
                   { "05/04/2024", "3", "Field North", "1000", "250", "1250" } }
            << QStringList { "Total", "", "", "3000", "550", "3550" } << QList<int> { 1 } << QStringList {}
            << QStringList { "3", "frmRecordPathai", "3" };

        QTest::newRow("pather-wise average moulding")
            << "frmViewPatherWiseAveragePathai"
            << "moulding" << QStringList { "01-04-2024", "30-04-2024" }
            << "Pather Wise Average Pathai From 01-04-2024 To 30-04-2024"
            << QStringList { "Pather Name ", " Briks ", " Tiles ", " Total ", " Avg Briks ", " Avg Tiles ",
                   " Avg Total" }
            << Rows { { "Ram Lal Pather", "1500", "300", "1800", "750", "150", "900" },
                   { "Shyam Pather", "1500", "250", "1750", "750", "125", "875" } }
            << QStringList { "Total", "3000", "550", "3550", "1500", "275", "1775" } << QList<int> {} << QStringList {}
            << QStringList { "2", "frmViewRegisterofPathers",
                   "Register of Pathers (Labour on Carried Items): Pather Name:- Shyam Pather From 01-04-2024 To "
                   "30-04-2024" };

        QTest::newRow("register of pathers on carried items")
            << "frmViewRegisterofPathers"
            << "moulding" << QStringList { "01-04-2024", "30-04-2024", "Ram Lal Pather" }
            << "Register of Pathers (Labour on Carried Items): Pather Name:- Ram Lal Pather From 01-04-2024 To "
               "30-04-2024"
            << QStringList { "Date ", " Vno ", " Location Name ", " Total Briks ", " Total Tiles ", " Carrier Name ",
                   " Brik Amount ", " Tile Amount ", " Labour" }
            << Rows { { "04/04/2024", "11", "Ground A", "900", "200", "Mohan", "450", "100", "550" },
                   { "06/04/2024", "12", "Ground A", "600", "0", "Sohan", "300", "0", "300" } }
            << QStringList { "Total", "", "", "1500", "200", "", "750.00", "100.00", "850.00" } << QList<int> { 1 }
            << QStringList {} << QStringList { "2", "frmKachiDhuhai", "12" };

        QTest::newRow("register of pather on actual moulding")
            << "frmViewRegisterOfPather2"
            << "moulding" << QStringList { "01-04-2024", "30-04-2024", "Shyam Pather" }
            << "Register of Pather (Labour on Actual Pathai)   Shyam Pather From 01-04-2024 To 30-04-2024"
            << QStringList { " Date ", " Voucher No ", " Location Name ", " Total Briks ", " Total Tiles ",
                   " Brik Amount ", " Tile Amount ", " Total Labour" }
            << Rows { { "02/04/2024", "1", "Field North", "500", "0", "250", "0", "250" },
                   { "05/04/2024", "3", "Field North", "1000", "250", "500", "125.5", "625.5" } }
            << QStringList { "Total", "", "", "1500", "250", "750.00", "125.50", "875.50" } << QList<int> {}
            << QStringList {} << QStringList { "1", "frmRecordPathai", "1" };

        for (viewrows::AddRows area : viewrows::all())
            area();
    }
    void viewShowsItsRows()
    {
        QFETCH(QString, form);
        QFETCH(QString, fixture);
        QFETCH(QStringList, filter);
        QFETCH(QString, caption);
        QFETCH(QStringList, headings);
        QFETCH(Rows, rows);
        QFETCH(QStringList, totals);
        QFETCH(QList<int>, hidden);
        QFETCH(QStringList, conditions);
        QFETCH(QStringList, drill);

        seed(fixture);
        // A box the view puts up (a failed load) is answered at once and fails the row with its text.
        ui::TestScript script;
        auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
        QVERIFY2(view, qPrintable(form));
        QCOMPARE(view->objectName(), form);
        view->resize(1100, 600);
        view->show();
        view->Form_Activate();
        if (!conditions.isEmpty()) {
            auto* host = dynamic_cast<ConditionFilter*>(view->filter());
            QVERIFY2(host, "the view hosts no condition grid");
            QList<reportcondition::Row> handed;
            for (const QString& line : conditions) {
                const QStringList p = line.split(QLatin1Char('|'));
                handed << reportcondition::Row { {}, p.value(0), p.value(1), p.value(2), p.value(3) };
            }
            host->setRows(handed);
        }
        view->setFilterAndLoad(filter.value(0), filter.value(1), filter.value(2));
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));

        // Second-generation views add no separator and total rows (no totals given).
        FlexGrid* g = view->fGrid;
        // Under band captions the headings are the lower of two fixed rows.
        const int totalRows = totals.isEmpty() ? 0 : 2;
        const int top = g->fixedRows();
        QCOMPARE(g->cols(), headings.size());
        const int end = int(top + rows.size() + totalRows);
        if (totalRows && view->config().summariesInGrid) {
            // The summaries follow under an empty row (their lines are the carrying tests').
            QVERIFY(g->rows() > end);
            QCOMPARE(gridRow(g, end), QStringList(headings.size()));
        } else {
            QCOMPARE(g->rows(), end);
        }
        // Under band captions a column outside every band is headed in the top row, over an
        // empty one.
        QStringList shownHeadings = gridRow(g, top - 1);
        for (int c = 0; top > 1 && c < shownHeadings.size(); ++c)
            if (shownHeadings.at(c).isEmpty())
                shownHeadings[c] = g->textMatrix(0, c);
        QCOMPARE(shownHeadings, headings);
        for (int r = 0; r < rows.size(); ++r)
            QCOMPARE(gridRow(g, top + r), rows.at(r));
        if (totalRows) {
            // The rule from the view's first ruled column on (the first, but in a few views).
            QStringList rule(headings.size(), view->config().separatorRule);
            for (int c = 0; c < view->config().separatorFirstColumn && c < rule.size(); ++c)
                rule[c].clear();
            QCOMPARE(gridRow(g, end - 2), rule);
            QCOMPARE(gridRow(g, end - 1), totals);
        }

        QCOMPARE(view->windowTitle(), caption);
        QCOMPARE(view->strReportTitle, caption);
        QList<int> shownHidden;
        for (int c = 0; c < g->cols(); ++c)
            if (g->colWidth(c) == 0)
                shownHidden << c;
        QCOMPARE(shownHidden, hidden);
        QStringList findList;
        // The sale register's find list names the columns as its query does ("_RA_" and "_"
        // in front of the captions) until the window is resized.
        const bool queryNames = view->objectName() == QLatin1String("frmViewSaleRegister");
        for (int i = 0; i < view->lstFind->count(); ++i) {
            QString name = view->lstFind->itemText(i);
            if (queryNames)
                name = name.startsWith(QLatin1String("_RA_")) ? name.mid(4)
                    : name.startsWith(QLatin1Char('_'))       ? name.mid(1)
                                                              : name;
            findList << name;
        }
        // The day sheet's find list names each column by its block; views naming a column by
        // both heading rows join them by a blank (each column's heading is still its lower row,
        // or its top row where the lower is empty).
        if (view->objectName() == QLatin1String("frmViewPerchaPart1")) {
            QStringList expectedFind = headings;
            for (int c = 0; c < expectedFind.size(); ++c)
                expectedFind[c] = c < 3 ? QStringLiteral("Cash Sale")
                    : c < 6             ? QStringLiteral("Credit Sale")
                                        : QStringLiteral("Challan");
            QCOMPARE(findList, expectedFind);
        } else if (view->config().columnNamesJoinHeadingRows && g->fixedRows() > 1) {
            // Columns kept out of the chooser's reach (the ledger's hidden reference) are none to
            // find in either.
            const int reach = view->config().chooserColumns;
            QStringList plain, joined;
            for (int c = 0; c < g->cols(); ++c) {
                const QString top = g->textMatrix(0, c), lower = g->textMatrix(1, c);
                plain << (lower.isEmpty() ? top : lower);
                if (reach < 0 || c < reach)
                    joined << top + QLatin1Char(' ') + lower;
            }
            QCOMPARE(plain, headings);
            QCOMPARE(findList, joined);
        } else {
            QCOMPARE(findList, headings);
        }

        if (!drill.isEmpty()) {
            g->setRow(drill.value(0).toInt());
            g->setFocus();
            QTest::keyClick(g, Qt::Key_Return);
            QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
            QWidget* opened = ui::FormRegistry::find(drill.value(1));
            QVERIFY2(opened, qPrintable(drill.value(1)));
            if (auto* stub = dynamic_cast<VoucherFormStub*>(opened))
                QCOMPARE(stub->keys, QStringList { drill.value(2) });
            else
                QCOMPARE(opened->windowTitle(), drill.value(2));
        }
    }

    // Every report view asks for what its filter lacks in words: OK with a period and every name
    // left empty shows no name of the query's (no "param…", "strItemName" or the like), but for
    // the party ledger's own question for its party.
    void emptyFilterIsAskedForInWords()
    {
        static const QString kPartyLedgerAsksItsParty = QStringLiteral("Enter param Ledger I D");
        WindowRow::registerForms(salesWindows());
        WindowRow::registerForms(productionWindows());
        static const QRegularExpression queryName(
            QStringLiteral("param|\\b(str|num|dat|chk|lng|int|bln)[A-Z]\\w*|\\b[a-z]+[A-Z][a-z]+[A-Z]?\\w*"));
        QStringList faults;
        int views = 0;
        for (const QList<WindowRow>* area :
            { &reportsWindows(), &accountsWindows(), &purchasesWindows(), &salesWindows(), &productionWindows() }) {
            for (const WindowRow& row : *area) {
                if (!row.viewConfig || !row.create)
                    continue;
                ui::TestScript script;
                auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(row.formName));
                if (!view)
                    continue;
                ++views;
                view->show();
                view->Form_Activate();
                view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"), QString());
                for (const ui::TestScript::Box& box : script.shown())
                    if (box.text == kPartyLedgerAsksItsParty && row.formName == QLatin1String("frmViewPartyLedger"))
                        continue;
                    else if (box.text.trimmed().isEmpty() || queryName.match(box.text).hasMatch()
                        || queryName.match(box.title).hasMatch())
                        faults << row.formName + QStringLiteral(": ") + box.title + QStringLiteral(" / ") + box.text;
                ui::FormRegistry::unload(view);
            }
        }
        QVERIFY(views > 50);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Every view with a condition grid opens its dates on the financial year and refuses a period
    // of an earlier year, but the accessory issue register, which opens on empty dates and lists
    // any year. (A view that asks for a name first is judged by its opening dates alone.)
    void conditionViewsOpenOnTheYearAndKeepToIt()
    {
        WindowRow::registerForms(salesWindows());
        WindowRow::registerForms(productionWindows());
        static const QString kAnyYear = QStringLiteral("frmViewPathaiAssIsuReg");
        QStringList faults;
        int views = 0;
        int checkedYear = 0;
        bool anyYearChecked = false;
        for (const QList<WindowRow>* area :
            { &reportsWindows(), &accountsWindows(), &purchasesWindows(), &salesWindows(), &productionWindows() }) {
            for (const WindowRow& row : *area) {
                if (!row.viewConfig || !row.create)
                    continue;
                ui::TestScript script;
                auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(row.formName));
                if (!view)
                    continue;
                if (!dynamic_cast<ConditionFilter*>(view->filter())) {
                    ui::FormRegistry::unload(view);
                    continue;
                }
                ++views;
                view->show();
                view->Form_Activate();
                const bool anyYear = row.formName == kAnyYear;
                const QStringList opened { view->datStartDate->text(), view->datEndDate->text() };
                const QStringList expected
                    = anyYear ? QStringList { QString(), QString() } : QStringList { "01-04-2024", "31-03-2025" };
                if (opened != expected)
                    faults << row.formName + QStringLiteral(" opens on ") + opened.join(QLatin1Char('/'));
                view->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"), QString());
                if (script.shown().isEmpty()) {
                    ++checkedYear;
                    anyYearChecked = anyYearChecked || anyYear;
                    view->setFilterAndLoad(QStringLiteral("01-04-2022"), QStringLiteral("31-03-2023"), QString());
                    const bool refused
                        = std::any_of(script.shown().begin(), script.shown().end(), [](const ui::TestScript::Box& box) {
                              return box.text.contains(QLatin1String("Date must be between"));
                          });
                    if (refused == anyYear)
                        faults << row.formName + (refused ? QStringLiteral(" refuses") : QStringLiteral(" takes"))
                                + QStringLiteral(" an earlier year");
                }
                ui::FormRegistry::unload(view);
            }
        }
        QVERIFY(views >= 10);
        QVERIFY(checkedYear >= 5);
        QVERIFY(anyYearChecked);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

TEJORA_TEST(tst_ReportViewsAsData)
#include "tst_ReportViewsAsData.moc"

// The carrying registers together on the season company: the summaries under the date-wise
// register keep its period whatever its conditions, a day of the date-wise summary opens that day's register
// whatever the user did to the summary's grid, and the views' totals agree with each other.

#include "ReportsFixture.h"

#include "core/NameReferences.h"
#include "core/ReportFilterCondition.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "core/rptCommon.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "reports/ReportsWindows.h"
#include "tests/support/FormDriving.h"
#include "tests/support/GridTexts.h"
#include "tests/support/Pictures.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <cmath>

namespace {

// The first row of a loaded grid with "Total" in its first column (-1: none).
int totalRow(FlexGrid* g)
{
    for (int r = g->fixedRows(); r < g->rows(); ++r)
        if (g->textMatrix(r, 0) == QLatin1String("Total"))
            return r;
    return -1;
}

// The register's lines under its Total row and the empty row after it, trailing empty cells
// dropped.
QStringList summaryLines(FlexGrid* g)
{
    QStringList out;
    const int total = totalRow(g);
    if (total < 0 || total + 1 >= g->rows() || !gridRow(g, total + 1).join(QString()).isEmpty())
        return { QStringLiteral("no empty row under the Total row") };
    for (int r = total + 2; r < g->rows(); ++r) {
        QStringList cells = gridRow(g, r);
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

QList<reportcondition::Row> conditionRows(const QStringList& lines)
{
    QList<reportcondition::Row> rows;
    for (const QString& line : lines) {
        const QStringList p = line.split(QLatin1Char('|'));
        rows << reportcondition::Row { {}, p.value(0), p.value(1), p.value(2), p.value(3) };
    }
    return rows;
}

}

class tst_CarryingViews : public QObject {
    Q_OBJECT
    ReportsFixture fx;

    ReportView* open(const QString& form)
    {
        auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
        if (view) {
            view->resize(1100, 700);
            view->show();
            view->Form_Activate();
        }
        return view;
    }
    ReportView* openRegister(const QStringList& conditions)
    {
        ReportView* view = open(QStringLiteral("frmViewDateWiseDhuhaiRegister2"));
        if (view && !conditions.isEmpty())
            dynamic_cast<ConditionFilter*>(view->filter())->setRows(conditionRows(conditions));
        return view;
    }
    // The Total row's figure in a column (the register's, above its summaries).
    static QString total(ReportView* v, int col) { return v->fGrid->textMatrix(totalRow(v->fGrid), col); }

private slots:
    // One season for all: the tests only read it, but for the rename, which runs last.
    void initTestCase()
    {
        fx.start();
        WindowRow::registerForms(reportsWindows());
        testsupport::SeasonFixture::build();
    }
    void cleanup() { testsupport::unloadForms(); }
    void cleanupTestCase()
    {
        fx.finish();
    }

    void summariesKeepThePeriod_data()
    {
        QTest::addColumn<QString>("end"); // of the period from 01-04-2024
        QTest::addColumn<QStringList>("conditions");
        QTest::addColumn<QString>("bricks"); // the register's Total
        QTest::addColumn<QStringList>("lines");
        const QString rule(50, QLatin1Char('='));
        // The carrier block's rule runs across all ten of the register's columns.
        const QString rules = QStringList(10, rule).join(QLatin1Char('|'));
        const QString carrierColumns = QStringLiteral("Carrier Name|Location|Bricks|Tiles|Kat|Net");
        // April: each voucher holds its own pay, so each is its carrier's line; no kat taken, and
        // no pawa line laid.
        const QStringList april { "Carrier Summary", carrierColumns, "Mohan Carrier|Field North|1000|200|0|1200",
            "Sohan Carrier|Field South|1000|0|0|1000", rules, "Total||2000|200|0|2200" };
        // To 15 June: April's and June's lines (3 June Mohan 800 + 100, Sohan 200 + 100; 5 June
        // Mohan 1000); the pawa line of 3 June, Double 4000 with chappa 2.
        const QStringList season { "Carrier Summary", carrierColumns, "Mohan Carrier|Field North|2800|300|0|3100",
            "Sohan Carrier|Field South|1200|100|0|1300", rules, "Total||4000|400|0|4400" };
        const QStringList pawa { "", "Pawa Summary", "Pawa Type|Quantity|Chappa", "Double|4000|2" };

        QTest::newRow("April, no condition: no pawa line") << "30-04-2024" << QStringList {} << "2000" << april;
        QTest::newRow("April, a carrier")
            << "30-04-2024" << QStringList { "strCarrierName| = |Sohan Carrier|And" } << "1000" << april;
        QTest::newRow("April, a voucher number or a location")
            << "30-04-2024" << QStringList { "numDhuhaiVno| = |1|Or", "strLocationName| = |Field South|And" } << "2000"
            << april;
        QTest::newRow("no condition") << "15-06-2024" << QStringList {} << "4000" << season + pawa;
        // 3 and 5 June: 800 + 200 + 1000.
        QTest::newRow("a day") << "15-06-2024" << QStringList { "datDate| >= |01-06-2024|And" } << "2000" << season;
        // 5 April, 3 and 5 June: 1000 + 800 + 1000.
        QTest::newRow("unloaded at a shed")
            << "15-06-2024" << QStringList { "strRawStorageLocationID| = |Shed One|And" } << "2800" << season + pawa;
        QTest::newRow("unloaded at a shed or another")
            << "15-06-2024"
            << QStringList { "strRawStorageLocationID| = |Shed One|Or", "strRawStorageLocationID| = |Shed Two|And" }
            << "4000" << season + pawa;
        // Field North (5 April, 3 and 5 June) or the 3rd of June (Sohan at Field South).
        QTest::newRow("a location or a day")
            << "15-06-2024" << QStringList { "strLocationName| = |Field North|Or", "datDate| = |03-06-2024|And" }
            << "3000" << season;
        QTest::newRow("a shed and a carrier")
            << "15-06-2024"
            << QStringList { "strRawStorageLocationID| = |Shed One|And", "strCarrierName| = |Mohan Carrier|And" }
            << "2800" << season;
    }
    void summariesKeepThePeriod()
    {
        QFETCH(QString, end);
        QFETCH(QStringList, conditions);
        QFETCH(QString, bricks);
        QFETCH(QStringList, lines);
        ReportView* view = openRegister(conditions);
        QVERIFY(view);
        view->setFilterAndLoad(QStringLiteral("01-04-2024"), end);
        QVERIFY(totalRow(view->fGrid) > 0);
        QCOMPARE(total(view, 4), bricks);
        QVERIFY(!view->fgSummary);
        QCOMPARE(summaryLines(view->fGrid), lines);
    }

    // May has no carrying: the register's Total of 0 and 0, the carrier block with its captions,
    // its rule and a Total of 0 in all four columns, and no pawa block.
    void aPeriodWithoutCarrying()
    {
        ReportView* view = openRegister({});
        QVERIFY(view);
        view->setFilterAndLoad(QStringLiteral("01-05-2024"), QStringLiteral("31-05-2024"));
        QCOMPARE(totalRow(view->fGrid), 2);
        QCOMPARE(view->fGrid->textMatrix(1, 0), QString(50, QLatin1Char('=')));
        QCOMPARE(total(view, 4), QStringLiteral("0"));
        QCOMPARE(total(view, 5), QStringLiteral("0"));
        QCOMPARE(summaryLines(view->fGrid),
            QStringList({ "Carrier Summary", "Carrier Name|Location|Bricks|Tiles|Kat|Net",
                QStringList(10, QString(50, QLatin1Char('='))).join(QLatin1Char('|')), "Total||0|0|0|0" }));
    }

    // A reload without OK (All after Highlighted) keeps a row OK would drop: it restricts nothing,
    // but a field it already names other than "Unloaded at" still leaves the pawa lines out.
    void anIncompleteRowOnReload_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("pawa");
        QTest::newRow("a carrier, no value") << "strCarrierName| = ||And" << false;
        QTest::newRow("unloaded at, no value") << "strRawStorageLocationID| = ||And" << true;
    }
    void anIncompleteRowOnReload()
    {
        QFETCH(QString, row);
        QFETCH(bool, pawa);
        ReportView* view = openRegister({});
        QVERIFY(view);
        view->setFilterAndLoad(QStringLiteral("01-06-2024"), QStringLiteral("15-06-2024"));
        dynamic_cast<ConditionFilter*>(view->filter())->setRows(conditionRows({ row }));
        view->toggleRowMark(1);
        view->cmdShowSelected_Click();
        view->cmdShowSelected_Click();
        // 3 and 5 June, unrestricted: 800 + 200 + 1000.
        QCOMPARE(totalRow(view->fGrid), 1 + 3 + 1);
        QCOMPARE(total(view, 4), QStringLiteral("2000"));
        const QStringList lines = summaryLines(view->fGrid);
        QCOMPARE(lines.contains(QStringLiteral("Pawa Summary")), pawa);
        QCOMPARE(lines.contains(QStringLiteral("Double|4000|2")), pawa);
        QVERIFY(lines.contains(QStringLiteral("Total||2000|200|0|2200")));
    }

    // The day comes from the row's Date column, wherever it stands after a drag and whichever rows
    // "Highlighted" left; the register keeps the conditions the user gave it.
    void aDayOpensItsRegister_data()
    {
        QTest::addColumn<int>("dragTo"); // the Date column dragged onto this column; -1: none
        QTest::addColumn<int>("markedRow"); // only this row kept by "Highlighted"; -1: all rows
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("conditions");
        QTest::addColumn<QString>("caption"); // of the register; empty: nothing opens
        QTest::addColumn<int>("vouchers");

        const QString day22 = QStringLiteral("Date Wise Kachi Bharai Register From 22-04-2024 To 22-04-2024");
        QTest::newRow("as loaded") << -1 << -1 << 2 << QStringList {} << day22 << 1;
        QTest::newRow("date column dragged") << 2 << -1 << 2 << QStringList {} << day22 << 1;
        QTest::newRow("one row highlighted") << -1 << 2 << 1 << QStringList {} << day22 << 1;
        QTest::newRow("separator row") << -1 << -1 << 3 << QStringList {} << QString() << 0;
        QTest::newRow("total row, date column dragged") << 3 << -1 << 4 << QStringList {} << QString() << 0;
        QTest::newRow("conditions kept")
            << -1 << -1 << 1 << QStringList { "strCarrierName| = |Sohan Carrier|And" }
            << QStringLiteral("Date Wise Kachi Bharai Register From 05-04-2024 To 05-04-2024 Where Carrier Name  =  "
                              "Sohan Carrier")
            << 0;
    }
    void aDayOpensItsRegister()
    {
        QFETCH(int, dragTo);
        QFETCH(int, markedRow);
        QFETCH(int, row);
        QFETCH(QStringList, conditions);
        QFETCH(QString, caption);
        QFETCH(int, vouchers);

        if (!conditions.isEmpty())
            QVERIFY(openRegister(conditions));
        ReportView* summary = open(QStringLiteral("frmViewDateWiseKachiBharaiSummary"));
        QVERIFY(summary);
        summary->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        FlexGrid* g = summary->fGrid;
        if (dragTo >= 0)
            g->setColPosition(0, dragTo);
        if (markedRow >= 0) {
            summary->toggleRowMark(markedRow);
            summary->cmdShowSelected_Click();
        }
        g->setRow(row);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Return);

        auto* reg = qobject_cast<ReportView*>(ui::FormRegistry::find(QStringLiteral("frmViewDateWiseDhuhaiRegister2")));
        if (caption.isEmpty()) {
            QVERIFY(!reg || reg->fGrid->rows() <= 1);
            return;
        }
        QVERIFY(reg);
        QCOMPARE(reg->windowTitle(), caption);
        QCOMPARE(totalRow(reg->fGrid), 1 + vouchers + 1);
    }

    // The register with a condition and both summaries under it; the carrier-wise averages.
    void pictures()
    {
        ReportView* reg = openRegister({ QStringLiteral("strRawStorageLocationID| = |Shed One|And") });
        QVERIFY(reg);
        reg->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("15-06-2024"));
        QApplication::processEvents();
        QCOMPARE(testsupport::keepPicture(reg, QStringLiteral("frmViewDateWiseDhuhaiRegister2.png"),
                     testsupport::buttonsOf(reg)
                         + QList<testsupport::Shown> { { "fGrid[1,2]", "Mohan Carrier" }, { "fGrid[5,4]", "2800" },
                             { "fGrid[7,0]", "Carrier Summary" }, { "fGrid[9,5]", "3100" },
                             { "fGrid[14,0]", "Pawa Summary" }, { "fGrid[16,1]", "4000" } }),
            QString());

        ReportView* average = open(QStringLiteral("frmViewCarrierWiseAverageDhuhai"));
        QVERIFY(average);
        average->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("15-06-2024"));
        QApplication::processEvents();
        QCOMPARE(testsupport::keepPicture(average, QStringLiteral("frmViewCarrierWiseAverageDhuhai.png"),
                     testsupport::buttonsOf(average)
                         + QList<testsupport::Shown> { { "fGrid[1,0]", "Mohan Carrier" }, { "fGrid[1,4]", "933" },
                             { "fGrid[4,3]", "4400" } }),
            QString());
    }

    // Before their first load the carrying views show their design captions.
    void captionsBeforeTheFirstLoad_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("one-day register") << "frmViewDateWiseDhuhaiRegister"
                                          << "Date Wise Kachi Bharai Register";
        QTest::newRow("carrier-wise average") << "frmViewCarrierWiseAverageDhuhai"
                                              << "Carrier Wise Average Kachi Bharai";
        QTest::newRow("register of carriers") << "frmViewRegisterofCarriers"
                                              << "Register of Carriers";
    }
    void captionsBeforeTheFirstLoad()
    {
        QFETCH(QString, form);
        QFETCH(QString, caption);
        ReportView* view = open(form);
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), caption);
    }

    // The date-wise summary, with no widths kept, gives its columns their shares of the grid.
    void summaryDefaultWidths()
    {
        // No widths kept from an earlier closing.
        SaveOption(QStringLiteral("ColSet_frmViewDateWiseKachiBharaiSummary"), QString());
        ReportView* view = open(QStringLiteral("frmViewDateWiseKachiBharaiSummary"));
        QVERIFY(view);
        view->setFilterAndLoad(QStringLiteral("01-06-2024"), QStringLiteral("15-06-2024"));
        FlexGrid* g = view->fGrid;
        const double width = ui::twips::fromPixels(g->width());
        const QList<double> shares { 0.0940438871473354, 0.104266048793785, 0.104266048793785, 0.104266048793785 };
        for (int c = 0; c < shares.size(); ++c)
            QCOMPARE(g->colWidth(c), int(std::lround(width * shares.at(c))));
    }

    // The one-day register fits its columns to their texts, so a narrower window keeps them but
    // for the room round the texts, which goes where the columns run past the window: every text
    // still whole.
    void oneDayRegisterFitsItsColumns()
    {
        ReportView* reg = open(QStringLiteral("frmViewDateWiseDhuhaiRegister"));
        QVERIFY(reg);
        reg->setFilterAndLoad(QStringLiteral("03-06-2024"), QStringLiteral("03-06-2024"));
        QList<int> wide;
        for (int c = 0; c < reg->fGrid->cols(); ++c)
            wide << reg->fGrid->colWidth(c);
        QVERIFY(wide.value(2) > wide.value(8)); // "Mohan Carrier" against "Remarks" with no remark
        reg->resize(700, 600);
        QApplication::processEvents();
        for (int c = 0; c < reg->fGrid->cols(); ++c)
            QVERIFY2(reg->fGrid->colWidth(c) <= wide.value(c) && reg->fGrid->colWidth(c) >= wide.value(c) - 15 * 15,
                qPrintable(QStringLiteral("%1: %2 for %3").arg(c).arg(reg->fGrid->colWidth(c)).arg(wide.value(c))));
        QCOMPARE(testsupport::cutTexts(*reg->fGrid), QStringList());
    }

    // Both summaries print under the register, in its columns, and the grid keeps its rows.
    void summariesPrintUnderTheRegister()
    {
        ReportView* reg = openRegister({});
        QVERIFY(reg);
        reg->setFilterAndLoad(QStringLiteral("01-06-2024"), QStringLiteral("15-06-2024"));
        const int rows = reg->fGrid->rows();
        // The page: the register's three vouchers, its rule and Total, then the summaries once.
        // June: Mohan 800 + 1000 bricks, 100 tiles, net 1900; Sohan 200 and 100, net 300.
        QList<QStringList> printed;
        {
            ui::TestScript script;
            script.answerInput(QStringLiteral("1"));
            reg->ChoosePrintMode(true);
            db::Recordset* data = rptCommon::shared().dataSource();
            QVERIFY(data);
            for (data->moveFirst(); !data->eof(); data->moveNext()) {
                QStringList cells;
                for (int c = 0; c < 6; ++c)
                    cells << data->field(c).text();
                printed << cells;
            }
        }
        const QString rule(50, QLatin1Char('='));
        QCOMPARE(printed.mid(4),
            (QList<QStringList> { { "Total", "", "", "", "2000", "200" }, { "", "", "", "", "", "" },
                { "Carrier Summary", "", "", "", "", "" },
                { "Carrier Name", "Location", "Bricks", "Tiles", "Kat", "Net" },
                { "Mohan Carrier", "Field North", "1800", "100", "0", "1900" },
                { "Sohan Carrier", "Field South", "200", "100", "0", "300" }, QStringList(6, rule),
                { "Total", "", "2000", "200", "0", "2200" }, { "", "", "", "", "", "" },
                { "Pawa Summary", "", "", "", "", "" }, { "Pawa Type", "Quantity", "Chappa", "", "", "" },
                { "Double", "4000", "2", "", "", "" } }));
        QCOMPARE(reg->fGrid->rows(), rows);
        {
            ui::TestScript script;
            script.answerInput(QStringLiteral("2"));
            reg->ChoosePrintMode(true);
        }
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString page = QString::fromLatin1(f.readAll());
        // The page's columns are the register's: Mohan's line at Field North, the pawa line.
        const int carrierLine = int(page.indexOf(QLatin1String("|Field N|1800   |100    |      |1900.0|")));
        QVERIFY(carrierLine > page.indexOf(QLatin1String("Tota|       |       |       |2000.0|200.00|")));
        QVERIFY(page.indexOf(QLatin1String("|4000   |2      |")) > carrierLine);
        QCOMPARE(reg->fGrid->rows(), rows);
    }

    // Each day of the summary equals the totals of the register its row opens; each carrier of the
    // average view equals the totals of his register.
    void totalsAgree()
    {
        ReportView* summary = open(QStringLiteral("frmViewDateWiseKachiBharaiSummary"));
        QVERIFY(summary);
        summary->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("15-06-2024"));
        const int days = summary->fGrid->rows() - 3;
        QVERIFY(days > 0);
        ReportView* reg = open(QStringLiteral("frmViewDateWiseDhuhaiRegister2"));
        for (int r = 1; r <= days; ++r) {
            const QString day = summary->fGrid->textMatrix(r, 0).replace(QLatin1Char('/'), QLatin1Char('-'));
            reg->setFilterAndLoad(day, day);
            QCOMPARE(total(reg, 4), summary->fGrid->textMatrix(r, 1));
            QCOMPARE(total(reg, 5), summary->fGrid->textMatrix(r, 2));
        }
        reg->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("15-06-2024"));
        QCOMPARE(total(reg, 4), total(summary, 1));
        QCOMPARE(total(reg, 5), total(summary, 2));

        ReportView* average = open(QStringLiteral("frmViewCarrierWiseAverageDhuhai"));
        average->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("15-06-2024"));
        QCOMPARE(total(average, 1), total(summary, 1));
        QCOMPARE(total(average, 2), total(summary, 2));
        ReportView* carriers = open(QStringLiteral("frmViewRegisterofCarriers"));
        for (int r = 1; r < average->fGrid->rows() - 2; ++r) {
            carriers->setFilterAndLoad(
                QStringLiteral("01-04-2024"), QStringLiteral("15-06-2024"), average->fGrid->textMatrix(r, 0));
            QCOMPARE(total(carriers, 4), average->fGrid->textMatrix(r, 1));
            QCOMPARE(total(carriers, 5), average->fGrid->textMatrix(r, 2));
            // His register's labour is what the carrying credited to his ledger.
            const auto credited = objADO->CmnConection().rows(
                db::QueryCatalog::expand(
                    QStringLiteral(
                        "SELECT SUM(numCr) FROM Ac_qryMovements WHERE strLedgerName = :carrier AND strVoucherType = "
                        "'Kachi Bharai' AND strDetails = 'Kachi Bharai' AND datDate >= '2024-04-01' AND "
                        "datDate < '2024-06-16'"))
                    .sql,
                { average->fGrid->textMatrix(r, 0) });
            QCOMPARE(total(carriers, 8).toDouble(), credited.value(0).value(0).toDouble());
        }
        // The carrier summary under the register nets the same quantities.
        QStringList lines = summaryLines(reg->fGrid);
        const int at = int(lines.indexOf(QRegularExpression(QStringLiteral("Total\\|.*"))));
        QVERIFY(at > 0);
        const QStringList carrierTotal = lines.at(at).split(QLatin1Char('|'));
        QCOMPARE(carrierTotal.value(5).toDouble(), total(summary, 3).toDouble());
    }

    // A name with an apostrophe is a value like any other: the register, its carrier summary and
    // the carrier's own register find his carrying (Mohan renamed as the ledger master renames).
    void aNameWithAnApostrophe()
    {
        const QString name = QStringLiteral("Mohan's Carrier");
        db::Connection& cn = objADO->CmnConection();
        cn.beginTrans();
        cn.execute(QStringLiteral("UPDATE Ac_LedgerMaster SET strLedgerName = ? WHERE strLedgerName = ?"),
            { name, QStringLiteral("Mohan Carrier") });
        NameReferences::renamed(cn, QStringLiteral("Ac_LedgerMaster"), QStringLiteral("Mohan Carrier"), name);
        cn.commitTrans();

        ReportView* reg = openRegister({ QStringLiteral("strCarrierName| = |") + name + QStringLiteral("|And") });
        QVERIFY(reg);
        reg->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("15-06-2024"));
        // 5 April and 3 and 5 June: 2800 bricks, 300 tiles.
        QCOMPARE(totalRow(reg->fGrid), 1 + 3 + 1);
        QCOMPARE(total(reg, 4), QStringLiteral("2800"));
        QCOMPARE(total(reg, 5), QStringLiteral("300"));
        QVERIFY(summaryLines(reg->fGrid).contains(name + QStringLiteral("|Field North|2800|300|0|3100")));

        ReportView* carriers = open(QStringLiteral("frmViewRegisterofCarriers"));
        carriers->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("15-06-2024"), name);
        QCOMPARE(total(carriers, 4), QStringLiteral("2800"));
    }
};

TEJORA_TEST(tst_CarryingViews)
#include "tst_CarryingViews.moc"

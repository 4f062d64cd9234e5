// The condition grids of the report views on the season company, as a clerk with the right to view
// reports meets them in the real main window: the rounds register's Like on its total and on a
// vehicle's column, typed by keys; then every condition-grid view the menus open, each of its
// criteria under each comparison, read against a small table of values of the criterion's kind.
//
// Rounds from Khet Z in June 2024 (one row per date and unloaded location; a vehicle's column
// counts its trips, the total adds the feet):
//   10-06 Field North  250 ft   1890: 1
//   11-06 Field North  200 ft   1890: 1, 4975: 1
//   12-06 Field South  150 ft   1890: 11 (of 10 ft), 7000: 1 (40 ft)
//   13-06 Field South  120 ft   4975: 2 (of 60 ft)

#include "ReportClerkSteps.h"
#include "ReportsFixture.h"

#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "core/ReportFilterCondition.h"
#include "core/ReportView.h"
#include "core/WindowTable.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using clerksteps::focusName;
using clerksteps::key;
using reportsteps::click;

namespace {

// What a criterion's column holds and how its view compares it.
enum class Probe {
    Date, // a date, compared as a date; Like is equality
    Number, // a figure read through its leading number; Like is equality
    Text, // a text, compared as text; Like finds it anywhere
    Trips, // a vehicle's count of trips: compared as figures, Like finds the text
    Feet, // the feet as typed: compared as figures, Like finds the text
};

// The values each kind of column holds, and what the clerk types.
struct ProbeValues {
    const char* type; // the column's declared type
    QVariantList values;
    QString typed;
};

ProbeValues probeValues(Probe p)
{
    switch (p) {
    case Probe::Date:
        return { "DATE", { "2024-04-05", "2024-04-15", "2024-05-05" }, QStringLiteral("15-04-2024") };
    case Probe::Number:
        // Whole figures as sums give them, the others as stored amounts.
        return { "", { 250, 25, 2500.0, 12.5 }, QStringLiteral("250") };
    case Probe::Text:
        return { "TEXT COLLATE NOCASE", { "Ram", "ram", "Ramesh", "Shyam" }, QStringLiteral("Ram") };
    case Probe::Trips:
        return { "", { 3, 10, 11, 21, 110 }, QStringLiteral("10") };
    case Probe::Feet:
        return { "TEXT COLLATE NOCASE", { "300", "30", "9", "1300", "100" }, QStringLiteral("30") };
    }
    return {};
}

// Rows each comparison keeps, worked by hand from the values above, in the order of the list:
// Like, =, >, <, <=, >=, <>.
QList<int> expectedCounts(Probe p)
{
    switch (p) {
    case Probe::Date: // 05-04, 15-04, 05-05 against 15-04
        return { 1, 1, 1, 1, 2, 2, 2 };
    case Probe::Number: // 250, 25, 2500, 12.5 against 250: Like is 250 alone, not 2500 too
        return { 1, 1, 1, 2, 3, 2, 3 };
    case Probe::Text: // Ram, ram, Ramesh, Shyam against Ram, case not counted
        return { 3, 2, 2, 0, 2, 4, 2 };
    case Probe::Trips: // 3, 10, 11, 21, 110 against 10; Like: "10", "110"
        return { 2, 1, 3, 1, 2, 4, 4 };
    case Probe::Feet: // 300, 30, 9, 1300, 100 against 30; Like: "300", "30", "1300"
        return { 3, 1, 3, 1, 2, 4, 4 };
    }
    return {};
}

// Each view's own reading of a criterion: by the first three letters of its column ("dat" a date,
// "num" and "ato" a number, any other text). Two columns of figures are named otherwise: the
// rounds register's vehicle columns (named by the vehicle, holding its trips) and the transport
// register's feet (typed as text). Their comparisons read them as figures, as text would put "3"
// trips above "10" and 9 ft above 50 ft; Like finds the figure's text anywhere, as on a text.
Probe probeOf(const QString& form, const QString& field)
{
    if (form == QLatin1String("frmViewMittiTransaction") && field == QLatin1String("strMaterialFeet"))
        return Probe::Feet;
    const QString prefix = field.left(3).toLower();
    if (prefix == QLatin1String("dat"))
        return Probe::Date;
    if (prefix == QLatin1String("num") || prefix == QLatin1String("ato"))
        return Probe::Number;
    if (form == QLatin1String("frmViewDateWiseVehicleRound") && field != QLatin1String("strUnloadedLocation"))
        return Probe::Trips;
    return Probe::Text;
}

}

class tst_ConditionGridViews : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    ReportView* open(const QString& command) { return reportsteps::openByMenu(*main, command); }

    void addRounds()
    {
        auto exec = [this](const QString& sql, const QVariantList& p = {}) { fx.company->execute(sql, p); };
        exec(QStringLiteral("INSERT INTO Mitti_Location (strLocationName) VALUES ('Khet Z')"));
        for (const char* v : { "1890", "4975", "7000" })
            exec(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strNickName, strType, numHourRate, "
                                "numOpeningReading) VALUES (?, ?, 'Tractor', 0, 0)"),
                { QLatin1String(v), QStringLiteral("V") + QLatin1String(v) });
        int voucher = 900;
        auto load = [&](const char* date, const char* vehicle, const char* feet, const char* ground, int times) {
            ++voucher;
            exec(QStringLiteral("INSERT INTO Mitti_Master (numVoucherNo, datDate, strLocationFrom) VALUES (?, ?, "
                                "'Khet Z')"),
                { voucher, QLatin1String(date) });
            for (int i = 0; i < times; ++i)
                exec(QStringLiteral("INSERT INTO Mitti_Detail (numVoucherNo, strVehicleNo, strMaterialType, "
                                    "strMaterialFeet, strUnloadedLocation) VALUES (?, ?, 'Clay', ?, ?)"),
                    { voucher, QLatin1String(vehicle), QLatin1String(feet), QLatin1String(ground) });
        };
        load("2024-06-10", "1890", "250", "Field North", 1);
        load("2024-06-11", "1890", "100", "Field North", 1);
        load("2024-06-11", "4975", "100", "Field North", 1);
        load("2024-06-12", "1890", "10", "Field South", 11);
        load("2024-06-12", "7000", "40", "Field South", 1);
        load("2024-06-13", "4975", "60", "Field South", 2);
    }

    // The rows a criterion's value keeps of the table of its kind, through the view's own clause.
    int rowsKept(ConditionFilter* f, const reportcondition::Row& row, Probe probe, QString& refusal)
    {
        const ProbeValues p = probeValues(probe);
        const QString column = reportcondition::quotedIdentifier(row.field);
        fx.company->execute(QStringLiteral("DROP TABLE IF EXISTS ConditionProbe"));
        fx.company->execute(QStringLiteral("CREATE TABLE ConditionProbe (%1 %2)").arg(column, QLatin1String(p.type)));
        for (const QVariant& v : p.values)
            fx.company->execute(QStringLiteral("INSERT INTO ConditionProbe VALUES (?)"), { v });
        f->setRows({ row });
        const reportcondition::Clause clause = f->MakeConditionClause();
        refusal = clause.error;
        if (!clause.ok() || clause.where.isEmpty())
            return -1;
        QList<db::QueryParameter> params = clause.values;
        params << db::QueryParameter {};
        objADO->SetQueryParameters(params);
        auto rst
            = objADO->MakeRstFromParamQry(QStringLiteral("SELECT COUNT(*) FROM ConditionProbe WHERE ") + clause.where);
        return rst->value(0).toInt();
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        fx.start();
        testsupport::SeasonFixture::build();
        addRounds();
        QVERIFY(reportsteps::showToReportClerk(main, script));
    }
    void cleanup()
    {
        testsupport::unloadForms(true);
        script->clearRecords();
    }
    void cleanupTestCase()
    {
        fx.company->execute(QStringLiteral("DROP TABLE IF EXISTS ConditionProbe"));
        reportsteps::finishReportClerk(fx, main, script);
    }

    // One condition typed by keys into the rounds register of Khet Z for June: Like on the total is
    // equality (250 is one row, 25 none); on a vehicle's column it finds the text anywhere (1890's
    // 1, 1 and 11), a value that is no number taken without a word.
    void roundsRegisterConditionsByKeys_data()
    {
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<int>("downs"); // from the empty comparison: 1 Like, 2 =
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QString>("material");
        QTest::newRow("Total Material Like 250")
            << "Total Material" << 1 << "250" << QStringList { "10/06/2024" } << "250.00";
        QTest::newRow("Total Material Like 25") << "Total Material" << 1 << "25" << QStringList {} << "0.00";
        QTest::newRow("1890 Like 1") << "1890" << 1 << "1" << QStringList { "10/06/2024", "11/06/2024", "12/06/2024" }
                                     << "600.00";
        QTest::newRow("4975 = 2") << "4975" << 2 << "2" << QStringList { "13/06/2024" } << "120.00";
        QTest::newRow("1890 Like 1x") << "1890" << 1 << "1x" << QStringList {} << "0.00";
    }
    void roundsRegisterConditionsByKeys()
    {
        QFETCH(QString, criterion);
        QFETCH(int, downs);
        QFETCH(QString, value);
        QFETCH(QStringList, dates);
        QFETCH(QString, material);
        ReportView* view = open(QStringLiteral("mnuDateWiseVehicleRound"));
        QVERIFY(view);
        auto* host = reportsteps::toConditions(view, QStringLiteral("01-06-2024"), QStringLiteral("30-06-2024"),
            QStringLiteral("strLocation"), QStringLiteral("Khet Z"));
        QVERIFY(host);
        QCOMPARE(focusName(), QStringLiteral("strCriteria"));
        reportsteps::typeCondition(criterion, downs, value);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(host->fgCondition->textMatrix(1, 3), value);
        key(Qt::Key_Return);
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QVERIFY(!view->frameFilter->isVisible());
        FlexGrid* g = view->fGrid;
        QStringList shown;
        for (int r = g->fixedRows(); r < g->rows() - 2; ++r)
            shown << g->textMatrix(r, 0);
        QCOMPARE(shown, dates);
        QCOMPARE(g->textMatrix(g->rows() - 1, 0), QStringLiteral("Total"));
        QCOMPARE(g->textMatrix(g->rows() - 1, 1), material);
    }

    // Every condition-grid view the menus open, every criterion its list offers, under each of
    // the seven comparisons (the equality grid under its one), against a table of values of the
    // criterion's kind: the rows kept are those its view's reading of that kind keeps. A value
    // that is no number is refused for a number and a date, and taken for every other criterion.
    void everyViewComparesByItsKinds()
    {
        QStringList faults;
        int criteria = 0, conditions = 0;
        QStringList views = reportsteps::sweepViews(
            *main, [](const WindowRow&) { return true; },
            [&](ReportView* view) {
                auto* f = dynamic_cast<ConditionFilter*>(view->filter());
                if (!f)
                    return false;
                const QString form = view->objectName();
                const bool equalities = f->fgCondition->cols() == 4;
                const QStringList comparisons
                    = equalities ? QStringList { QStringLiteral(" = ") } : reportcondition::comparisons();
                for (int r = 0; r < f->strCriteria->rows(); ++r) {
                    const QString caption = f->strCriteria->textMatrix(r, 0);
                    QString field = f->strCriteria->textMatrix(r, 1);
                    if (field.startsWith(QLatin1Char('[')) && field.endsWith(QLatin1Char(']')))
                        field = field.mid(1, field.size() - 2);
                    const Probe probe = probeOf(form, field);
                    const QList<int> expected = expectedCounts(probe);
                    ++criteria;
                    for (int k = 0; k < comparisons.size(); ++k) {
                        const QString& op = comparisons.at(k);
                        const int want = expected.at(reportcondition::comparisons().indexOf(op));
                        QString refusal;
                        const int got = rowsKept(
                            f, { caption, field, op, probeValues(probe).typed, QStringLiteral("And") }, probe, refusal);
                        ++conditions;
                        if (got != want)
                            faults << QStringLiteral("%1: %2%3%4 kept %5 rows, not %6 %7")
                                          .arg(form, caption, op, probeValues(probe).typed)
                                          .arg(got)
                                          .arg(want)
                                          .arg(refusal);
                    }
                    const bool checked = probe == Probe::Date || probe == Probe::Number;
                    QString refusal;
                    rowsKept(f, { caption, field, comparisons.first(), QStringLiteral("1x"), QStringLiteral("And") }, probe,
                        refusal);
                    if (refusal.isEmpty() == checked)
                        faults << QStringLiteral("%1: %2 with 1x: %3")
                                      .arg(form, caption, refusal.isEmpty() ? QStringLiteral("taken") : refusal);
                }
                return true;
            });
        qInfo().noquote() << views.size() << "condition-grid views," << criteria << "criteria," << conditions
                          << "conditions:" << views.join(QStringLiteral(", "));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        views.sort();
        QCOMPARE(views,
            (QStringList { "frmViewDateWiseDhuhaiRegister2", "frmViewDateWiseVehicleRound", "frmViewItemWisePurchRegr",
                "frmViewJalaiRegister", "frmViewJalaiStockReport", "frmViewMittiTransaction", "frmViewPathaiAssIsuReg",
                "frmViewPatherWiseDailyReport1", "frmViewPawaWiseBharaiandNikasi", "frmViewPurchRegAllInOne",
                "frmViewPurchRegisterSummarized", "frmViewSaleRegister" }));
    }
};

TEJORA_TEST(tst_ConditionGridViews)
#include "tst_ConditionGridViews.moc"

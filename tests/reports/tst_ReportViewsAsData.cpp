// Every report view as data: its form name, a fixture company and its filter give the expected
// headings, rows, total row, caption and hidden columns. A new view joins with one row.

#include "ReportsFixture.h"

#include "platform/grid/FlexGrid.h"
#include "reports/ReportsWindows.h"
#include "tests/support/TestMain.h"

#include <QComboBox>
#include <QTest>

namespace {

using Rows = QList<QStringList>;

QStringList gridRow(FlexGrid* g, int r)
{
    QStringList out;
    for (int c = 0; c < g->cols(); ++c)
        out << g->textMatrix(r, c);
    return out;
}

}

class tst_ReportViewsAsData : public QObject {
    Q_OBJECT
    ReportsFixture fx;

    // The fixture companies the rows name.
    void seed(const QString& name)
    {
        if (name == QLatin1String("moulding"))
            fx.seedMoulding();
        else
            QFAIL(qPrintable(QStringLiteral("no fixture named ") + name));
    }

private slots:
    void init()
    {
        fx.start();
        WindowRow::registerForms(reportsWindows());
    }
    void cleanup() { fx.finish(); }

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

        QTest::newRow("date-wise moulding register")
            << "frmViewDtWiseRepOfPathai"
            << "moulding" << QStringList { "01-04-2024", "30-04-2024" }
            << "Date Wise Reporting of Pathai From 01-04-2024 To 30-04-2024"
            << QStringList { "Date ", " ID ", " Location Name ", " Briks ", " Tiles ", " Total" }
            << Rows { { "02/04/2024", "1", "Field North", "1200", "300", "1500" },
                   { "03/04/2024", "2", "Field South", "800", "0", "800" },
                   { "05/04/2024", "3", "Field North", "1000", "250", "1250" } }
            << QStringList { "Total", "", "", "3000", "550", "3550" } << QList<int> { 1 };

        QTest::newRow("pather-wise average moulding")
            << "frmViewPatherWiseAveragePathai"
            << "moulding" << QStringList { "01-04-2024", "30-04-2024" }
            << "Pather Wise Average Pathai From 01-04-2024 To 30-04-2024"
            << QStringList { "Pather Name ", " Briks ", " Tiles ", " Total ", " Avg Briks ", " Avg Tiles ",
                   " Avg Total" }
            << Rows { { "Ram Lal Pather", "1500", "300", "1800", "750", "150", "900" },
                   { "Shyam Pather", "1500", "250", "1750", "750", "125", "875" } }
            << QStringList { "Total", "3000", "550", "3550", "1500", "275", "1775" } << QList<int> {};

        QTest::newRow("register of pathers on carried items")
            << "frmViewRegisterofPathers"
            << "moulding" << QStringList { "01-04-2024", "30-04-2024", "Ram Lal Pather" }
            << "Register of Pathers (Labour on Carried Items): Pather Name:- Ram Lal Pather From 01-04-2024 To "
               "30-04-2024"
            << QStringList { "Date ", " Vno ", " Location Name ", " Total Briks ", " Total Tiles ", " Carrier Name ",
                   " Brik Amount ", " Tile Amount ", " Labour" }
            << Rows { { "04/04/2024", "11", "Ground A", "900", "200", "Mohan", "450", "100", "550" },
                   { "06/04/2024", "12", "Ground A", "600", "0", "Sohan", "300", "0", "300" } }
            << QStringList { "Total", "", "", "1500", "200", "", "750.00", "100.00", "850.00" } << QList<int> { 1 };

        QTest::newRow("register of pather on actual moulding")
            << "frmViewRegisterOfPather2"
            << "moulding" << QStringList { "01-04-2024", "30-04-2024", "Shyam Pather" }
            << "Register of Pather (Labour on Actual Pathai)   Shyam Pather From 01-04-2024 To 30-04-2024"
            << QStringList { " Date ", " Voucher No ", " Location Name ", " Total Briks ", " Total Tiles ",
                   " Brik Amount ", " Tile Amount ", " Total Labour" }
            << Rows { { "02/04/2024", "1", "Field North", "500", "0", "250", "0", "250" },
                   { "05/04/2024", "3", "Field North", "1000", "250", "500", "125.5", "625.5" } }
            << QStringList { "Total", "", "", "1500", "250", "750.00", "125.50", "875.50" } << QList<int> {};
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

        seed(fixture);
        auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
        QVERIFY2(view, qPrintable(form));
        QCOMPARE(view->objectName(), form);
        view->resize(1100, 600);
        view->show();
        view->Form_Activate();
        view->setFilter(filter.value(0), filter.value(1), filter.value(2));
        view->cmdOK_Click();

        FlexGrid* g = view->fGrid;
        QCOMPARE(g->cols(), headings.size());
        QCOMPARE(g->rows(), 1 + rows.size() + 2);
        QCOMPARE(gridRow(g, 0), headings);
        for (int r = 0; r < rows.size(); ++r)
            QCOMPARE(gridRow(g, 1 + r), rows.at(r));
        QCOMPARE(gridRow(g, g->rows() - 2), QStringList(headings.size(), QString(50, QLatin1Char('='))));
        QCOMPARE(gridRow(g, g->rows() - 1), totals);

        QCOMPARE(view->windowTitle(), caption);
        QCOMPARE(view->strReportTitle, caption);
        QList<int> shownHidden;
        for (int c = 0; c < g->cols(); ++c)
            if (g->colWidth(c) == 0)
                shownHidden << c;
        QCOMPARE(shownHidden, hidden);
        QStringList findList;
        for (int i = 0; i < view->lstFind->count(); ++i)
            findList << view->lstFind->itemText(i);
        QCOMPARE(findList, headings);
    }
};

TEJORA_TEST(tst_ReportViewsAsData)
#include "tst_ReportViewsAsData.moc"

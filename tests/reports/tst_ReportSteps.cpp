// The steps report views share: a balance carried row to row, a cross-tab, and the grouped
// printed layout (group header, lines, footer with the group's sums).

#include "core/ReportViewSteps.h"
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreviewWindow.h"
#include "tests/support/TestMain.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// "A,2024-04-01,10,0;A,2024-04-02,5,3": key, date, in, out per row.
QList<QVariantList> movements(const QString& text)
{
    QList<QVariantList> rows;
    for (const QString& line : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList p = line.split(QLatin1Char(','));
        rows << QVariantList { p.at(0), p.at(1), p.at(2).toDouble(), p.at(3).toDouble() };
    }
    return rows;
}

// "R1,c1,5;R2,c2,7": row key, column key, value per row (a value may be empty).
QList<QVariantList> triples(const QString& text)
{
    QList<QVariantList> rows;
    for (const QString& line : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList p = line.split(QLatin1Char(','));
        rows << QVariantList { p.at(0), p.at(1), p.at(2) };
    }
    return rows;
}

}

class tst_ReportSteps : public QObject {
    Q_OBJECT
private slots:
    void runningBalance_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("from"); // empty: no period start
        QTest::addColumn<bool>("openingRows");
        QTest::addColumn<QString>("expected"); // key kind before after, "|" between rows
        QTest::newRow("no rows") << ""
                                 << "2024-04-01" << true << "";
        QTest::newRow("one row") << "A,2024-04-05,50,0"
                                 << "" << false << "A m 100 150";
        QTest::newRow("in and out on one row") << "A,2024-04-05,50,20"
                                               << "" << false << "A m 100 130";
        QTest::newRow("rows before the period carried, hidden") << "A,2024-03-30,10,0;A,2024-04-02,5,3"
                                                                << "2024-04-01" << false << "A m 110 112";
        QTest::newRow("opening row carries to the period") << "A,2024-03-30,10,0;A,2024-04-02,5,3"
                                                           << "2024-04-01" << true << "A o 110 110|A m 110 112";
        QTest::newRow("every row before the period: opening alone")
            << "A,2024-03-30,10,0;B,2024-04-03,1,0"
            << "2024-04-01" << true << "A o 110 110|B o 7 7|B m 7 8";
        QTest::newRow("each key its own balance")
            << "A,2024-04-01,1,0;A,2024-04-02,2,0;B,2024-04-01,0,4;C,2024-04-01,3,0"
            << "" << false << "A m 100 101|A m 101 103|B m 7 3|C m 0 3";
        QTest::newRow("going below nothing") << "C,2024-04-01,0,5"
                                             << "" << false << "C m 0 -5";
        QTest::newRow("tenths never drift")
            << "C,2024-04-01,0.1,0;C,2024-04-01,0.1,0;C,2024-04-01,0.1,0;C,2024-04-01,0.7,0.3"
            << "" << false << "C m 0 0.1|C m 0.1 0.2|C m 0.2 0.3|C m 0.3 0.7";
        QTest::newRow("a half stored just under it rounds up") << "C,2024-04-01,1.005,0;C,2024-04-02,0,2.675"
                                                               << "" << false << "C m 0 1.01|C m 1.01 -1.67";
    }
    void runningBalance()
    {
        QFETCH(QString, rows);
        QFETCH(QString, from);
        QFETCH(bool, openingRows);
        QFETCH(QString, expected);
        reportsteps::BalanceSetup setup;
        setup.keyColumn = 0;
        setup.dateColumn = 1;
        setup.from = QDate::fromString(from, Qt::ISODate);
        setup.inColumn = 2;
        setup.outColumn = 3;
        setup.openingRows = openingRows;
        const QHash<QString, double> openings { { QStringLiteral("A"), 100 }, { QStringLiteral("B"), 7 } };
        QStringList got;
        for (const reportsteps::BalanceRow& r : reportsteps::runningBalance(movements(rows), setup, openings)) {
            got << QStringLiteral("%1 %2 %3 %4")
                       .arg(r.key, r.opening ? QStringLiteral("o") : QStringLiteral("m"))
                       .arg(r.before)
                       .arg(r.after);
            QCOMPARE(r.cells.isEmpty(), r.opening);
            QCOMPARE(r.after, QString::number(r.after).toDouble()); // no drift below the last decimal
        }
        QCOMPARE(got.join(QLatin1Char('|')), expected);
    }

    // Whole pieces shown, the balance carried as it is: 1040 less half a piece shows 1040 (a half
    // rounds away from zero), less another half 1039; each row's opening is the closing before it.
    void runningBalanceRoundsOnlyWhatItShows_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected"); // before after, "|" between rows
        QTest::newRow("two halves out") << "A,2024-04-02,0,0.5;A,2024-04-03,0,0.5" << 0 << "1040 1040|1040 1039";
        QTest::newRow("halves in and out") << "A,2024-04-02,0.5,0;A,2024-04-03,0,0.5;A,2024-04-04,0.5,0" << 0
                                           << "1040 1041|1041 1040|1040 1041";
        QTest::newRow("below nothing") << "B,2024-04-02,0,1007.5;B,2024-04-03,0,0.5" << 0 << "7 -1001|-1001 -1001";
        QTest::newRow("thirds to three decimals") << "A,2024-04-02,0.3334,0;A,2024-04-03,0.3334,0" << 3
                                                  << "1040 1040.333|1040.333 1040.667";
    }
    void runningBalanceRoundsOnlyWhatItShows()
    {
        QFETCH(QString, rows);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        reportsteps::BalanceSetup setup;
        setup.keyColumn = 0;
        setup.inColumn = 2;
        setup.outColumn = 3;
        setup.decimals = decimals;
        const QHash<QString, double> openings { { QStringLiteral("A"), 1040 }, { QStringLiteral("B"), 7 } };
        QStringList got;
        for (const reportsteps::BalanceRow& r : reportsteps::runningBalance(movements(rows), setup, openings))
            got << QString::number(r.before, 'g', 12) + QLatin1Char(' ') + QString::number(r.after, 'g', 12);
        QCOMPARE(got.join(QLatin1Char('|')), expected);
    }

    void crossTab_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<bool>("onlyListed");
        QTest::addColumn<QString>("expected"); // grid rows "|" apart, cells ","
        QTest::newRow("no rows") << "" << QStringList {} << false << "Item,Total|Total,0";
        QTest::newRow("one row") << "Bricks,Apr,5" << QStringList {} << false << "Item,Apr,Total|Bricks,5,5|Total,5,5";
        QTest::newRow("missing cells blank") << "Bricks,Apr,5;Tiles,May,7" << QStringList {} << false
                                             << "Item,Apr,May,Total|Bricks,5,,5|Tiles,,7,7|Total,5,7,12";
        QTest::newRow("cell values added")
            << "Bricks,Apr,5;Bricks,Apr,6" << QStringList {} << false << "Item,Apr,Total|Bricks,11,11|Total,11,11";
        QTest::newRow("a cell of 0 is shown")
            << "Bricks,Apr,0" << QStringList {} << false << "Item,Apr,Total|Bricks,0,0|Total,0,0";
        QTest::newRow("stated order, then others") << "Bricks,3,1;Bricks,10,2;Bricks,2,4" << QStringList { "10", "2" }
                                                   << false << "Item,10,2,3,Total|Bricks,2,4,1,7|Total,2,4,1,7";
        QTest::newRow("only the listed columns") << "Bricks,3,1;Bricks,10,2" << QStringList { "10", "99" } << true
                                                 << "Item,10,99,Total|Bricks,2,,2|Total,2,0,2";
        QTest::newRow("column keys with quotes and SQL")
            << "Ram's,O'Neil,1;Ram's,x\" OR 1=1 --,2" << QStringList {} << false
            << "Item,O'Neil,x\" OR 1=1 --,Total|Ram's,1,2,3|Total,1,2,3";
        QTest::newRow("empty value counts 0")
            << "Bricks,Apr," << QStringList {} << false << "Item,Apr,Total|Bricks,0,0|Total,0,0";
    }
    void crossTab()
    {
        QFETCH(QString, rows);
        QFETCH(QStringList, order);
        QFETCH(bool, onlyListed);
        QFETCH(QString, expected);
        const reportsteps::CrossTab tab = reportsteps::crossTab(triples(rows), 0, 1, 2, order, onlyListed);
        QStringList got;
        for (const QStringList& line : reportsteps::crossTabTable(tab, QStringLiteral("Item"), QStringLiteral("0")))
            got << line.join(QLatin1Char(','));
        QCOMPARE(got.join(QLatin1Char('|')), expected);
    }

    // The grouped printed layout: per group a header, its lines and a footer with its sum.
    void groupedSections_data()
    {
        QTest::addColumn<QString>("rows"); // party,amount;…
        QTest::addColumn<QString>("expected");
        QTest::newRow("no rows") << ""
                                 << "";
        QTest::newRow("a group of one") << "Ram,10"
                                        << "GH Ram|Det 10.00|GF 10.00";
        QTest::newRow("two groups") << "Ram,10;Ram,20.5;Shyam,5"
                                    << "GH Ram|Det 10.00|Det 20.50|GF 30.50|GH Shyam|Det 5.00|GF 5.00";
        QTest::newRow("a group summing to 0") << "Ram,10;Ram,-10"
                                              << "GH Ram|Det 10.00|Det -10.00|GF 0.00";
    }
    void groupedSections()
    {
        QFETCH(QString, rows);
        QFETCH(QString, expected);
        db::Recordset rs = db::Recordset::inMemory();
        rs.appendField(QStringLiteral("strParty"));
        rs.appendField(QStringLiteral("numAmount"), db::FieldType::Double);
        rs.open();
        for (const QString& line : rows.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            rs.addNew();
            rs.setValue(QStringLiteral("strParty"), line.section(QLatin1Char(','), 0, 0));
            rs.setValue(QStringLiteral("numAmount"), line.section(QLatin1Char(','), 1, 1).toDouble());
            rs.update();
        }
        db::Recordset grouped = rs.groupBy({ QStringLiteral("strParty") }, QStringLiteral("rstGrouped"));
        Report rpt;
        rpt.section(QStringLiteral("GH"))->setHeight(300);
        rpt.section(QStringLiteral("GH"))
            ->addTextBox(QStringLiteral("txtParty"), 0, 0, 4000, 255, QStringLiteral("strParty"));
        ReportSection* det = rpt.section(QStringLiteral("Det"));
        det->setHeight(280);
        det->addTextBox(
               QStringLiteral("txtAmount"), 4000, 0, 2000, 255, QStringLiteral("numAmount"), QStringLiteral("#0.00"))
            ->setDataMember(QStringLiteral("rstGrouped"));
        ReportSection* gf = rpt.section(QStringLiteral("GF"));
        gf->setHeight(300);
        gf->addFunction(
              QStringLiteral("fnSum"), 4000, 0, 2000, 255, QStringLiteral("numAmount"), QStringLiteral("#0.00"))
            ->setDataMember(QStringLiteral("rstGrouped"));
        rpt.setDataSource(&grouped);
        rpt.refresh();
        // "GH 720" then "  txtParty 1440,720 "Ram"": the section and the texts printed in it.
        QStringList got;
        QString section;
        static const QRegularExpression band(QStringLiteral("^(GH|Det|GF) \\d+$"));
        static const QRegularExpression text(QStringLiteral("^  \\S+ \\d+,\\d+ \"(.*)\"$"));
        for (const QString& line : rpt.textListing().split(QLatin1Char('\n'))) {
            if (const auto m = band.match(line); m.hasMatch())
                section = m.captured(1);
            else if (const auto t = text.match(line); t.hasMatch() && !section.isEmpty())
                got << section + QLatin1Char(' ') + t.captured(1).trimmed();
            else if (!line.startsWith(QLatin1String("  ")))
                section.clear();
        }
        QCOMPARE(got.join(QLatin1Char('|')), expected);
    }
};

TEJORA_TEST(tst_ReportSteps)
#include "tst_ReportSteps.moc"

// Stored queries: scanned from resources, stacked as CTEs, parameters bound in declared order.

#include "DbTestBase.h"
#include "platform/db/Command.h"
#include "platform/db/QueryCatalog.h"
#include "platform/db/Recordset.h"
#include "tests/support/TestMain.h"

using db::DbError;
using db::QueryCatalog;
using db::Recordset;

// Checks how stored queries are found by name, woven into SQL and run. The path goes from a name
// in the catalogue, through expansion into a WITH clause, to execution by a Recordset, a Command
// or the connection itself, each of which must accept a query's name where a table's could stand.
// Values are positional, so the order of declared parameters decides which value goes where. The
// expected numbers rest on the fixture's five bills.
class tst_QueryCatalog : public QObject {
    Q_OBJECT

private slots:
    void scansCompiledQueries()
    {
        QVERIFY(QueryCatalog::contains(QStringLiteral("TestBillsInPeriod")));
        // Lookup ignores case: this is TestPartyTotals in lower case.
        QVERIFY(QueryCatalog::contains(QStringLiteral("testpartytotals")));
        QCOMPARE(QueryCatalog::parameterNames(QStringLiteral("TestPartyTotals")), QStringList({ "datStartDate", "datEndDate" }));
        QCOMPARE(QueryCatalog::writableTable(QStringLiteral("TestCityParties")), QStringLiteral("Party"));
        // A query that names no writable table gives an empty string here, and its recordset is
        // read-only; see selectFromStackedQueryWithParameters().
        QCOMPARE(QueryCatalog::writableTable(QStringLiteral("TestPartyTotals")), QString());
        // Party is a real table, not a stored query, so expansion has to leave it alone.
        QVERIFY(!QueryCatalog::contains(QStringLiteral("Party")));
    }

    void expandStacksInDependencyOrder()
    {
        QueryCatalog::addQuery(QStringLiteral("T_A"), QStringLiteral("-- params: x\nSELECT numBillNo FROM Bill WHERE numPartyID = :x"));
        // T_B uses T_A twice, yet T_A may be defined only once in the expanded SQL.
        QueryCatalog::addQuery(QStringLiteral("T_B"), QStringLiteral("SELECT * FROM T_A a JOIN T_A a2 USING (numBillNo)"));
        QueryCatalog::addQuery(QStringLiteral("T_C"), QStringLiteral("-- params: y, x\nSELECT * FROM T_B, T_A WHERE T_B.numBillNo > :y;"));
        const auto e = QueryCatalog::expand(QStringLiteral("SELECT * FROM T_C"));
        // The outermost query's declaration leads: T_C says y, x, and the x that T_A declares is
        // the same parameter, not a third one.
        QCOMPARE(e.parameterNames, QStringList({ "y", "x" }));
        QCOMPARE(e.sql.count(QStringLiteral("\"T_A\" AS (")), 1);
        // A definition has to come before the ones that read it, so the order is T_A, T_B, T_C.
        QVERIFY(e.sql.indexOf(QStringLiteral("\"T_A\" AS (")) < e.sql.indexOf(QStringLiteral("\"T_B\" AS (")));
        QVERIFY(e.sql.indexOf(QStringLiteral("\"T_B\" AS (")) < e.sql.indexOf(QStringLiteral("\"T_C\" AS (")));
        // A name in a string or as a column qualifier is left alone.
        const auto plain = QueryCatalog::expand(QStringLiteral("SELECT 'FROM T_A' AS s FROM Bill"));
        // Bill is a table and the other name sits inside a literal, so no WITH clause is added.
        QVERIFY(!plain.sql.contains(QStringLiteral("AS (")));

        dbtest::Fixture fx;
        Recordset rs;
        // The values bind as y = 1 and x = 1: T_A holds bills 1, 3 and 5, and y keeps only those
        // above 1 from T_B.
        rs.open(QStringLiteral("SELECT * FROM T_C ORDER BY 1"), fx.conn.get(), 0, 3, 8, { 1, 1 });
        QCOMPARE(rs.recordCount(), 6); // bills 3 and 5 of party 1, each with the three of T_A
        QueryCatalog::addQuery(QStringLiteral("T_Loop"), QStringLiteral("SELECT * FROM T_Loop2"));
        QueryCatalog::addQuery(QStringLiteral("T_Loop2"), QStringLiteral("SELECT * FROM T_Loop"));
        // Two queries that read each other can't be put in any order; expansion must end with an
        // error instead of recursing.
        QVERIFY_THROWS_EXCEPTION(DbError, QueryCatalog::expand(QStringLiteral("SELECT * FROM T_Loop")));
    }

    void selectFromStackedQueryWithParameters()
    {
        dbtest::Fixture fx;
        // The way report views call a stored query: "SELECT * FROM <name>" with positional values.
        db::Command cmd(fx.conn.get(), QStringLiteral("SELECT * FROM TestPartyTotals WHERE Total > 50 ORDER BY strPartyName"));
        cmd.setCommandType(db::Command::Text);
        // Text dates are read day first: 1 April, and 31 May below.
        cmd.appendParameter({ QStringLiteral("datStartDate"), 7, 0, QStringLiteral("01/04/2024") });
        cmd.appendParameter({ QStringLiteral("datEndDate"), 7, 0, QStringLiteral("31/05/2024") });
        Recordset rs = cmd.execute(0, 3);
        // Party 3 is missing because its only bill, 75, is dated in June, outside the period.
        QCOMPARE(rs.recordCount(), 2);
        QCOMPARE(rs.value(QStringLiteral("strPartyName")).toString(), QStringLiteral("O'Brien"));
        QCOMPARE(rs.value(QStringLiteral("Total")).toDouble(), 250.25);
        rs.moveNext();
        QCOMPARE(rs.value(QStringLiteral("strPartyName")).toString(), QStringLiteral("Ram Lal"));
        // Bills 1 and 3 make 1000 + 500; bill 5 falls in July.
        QCOMPARE(rs.value(QStringLiteral("Total")).toDouble(), 1500.0);
        QCOMPARE(rs.value(QStringLiteral("Bills")).toInt(), 2);
        // Totals have no single table row to write back to.
        QVERIFY(!rs.isWritable());

        // The bare name as a stored query gives the same rows.
        db::Command byName(fx.conn.get(), QStringLiteral("TestPartyTotals"), db::Command::StoredQuery);
        byName.appendParameter({ QStringLiteral("datStartDate"), 7, 0, QStringLiteral("01/04/2024") });
        byName.appendParameter({ QStringLiteral("datEndDate"), 7, 0, QStringLiteral("31/05/2024") });
        // Still two rows without the Total > 50 condition, since a party with no bill in the
        // period gives no row.
        QCOMPARE(byName.execute().recordCount(), 2);

        // Opening the name as a table (no table of that name) runs the query too.
        Recordset asTable;
        asTable.open(QStringLiteral("TestBillsInPeriod"), fx.conn.get(), 1, 3, 2, { QDate(2024, 6, 1), QDate(2024, 7, 1) });
        // Bills 4 and 5. Both ends count: they are dated exactly 1 June and 1 July.
        QCOMPARE(asTable.recordCount(), 2);
        QCOMPARE(asTable.value(QStringLiteral("datDate")).toDate(), QDate(2024, 6, 1));
    }

    void executeReadsStoredQueries()
    {
        dbtest::Fixture fx;
        fx.conn->createTempTable(QStringLiteral("Ac_Temp_TB"), QStringLiteral("strPartyName TEXT, Total REAL"));
        // The stored query is expanded inside an INSERT as well, and the two dates go to its
        // parameters though the statement itself has no placeholders.
        const qint64 n = fx.conn->execute(
            QStringLiteral("INSERT INTO Ac_Temp_TB (strPartyName, Total) SELECT strPartyName, Total FROM TestPartyTotals"),
            { QDate(2024, 4, 1), QDate(2024, 12, 31) });
        QCOMPARE(n, qint64(3));
        // All five bills are in range: 1510 + 250.25 + 75.
        QCOMPARE(fx.conn->scalar(QStringLiteral("SELECT SUM(Total) FROM Ac_Temp_TB")).toDouble(), 1835.25);
    }

    void writableStoredQuery()
    {
        dbtest::Fixture fx;
        Recordset rs;
        // The city is matched in any case, so "agra" finds the two parties of Agra.
        rs.open(QStringLiteral("TestCityParties"), fx.conn.get(), 1, 3, 4, { QStringLiteral("agra") });
        QVERIFY(rs.isWritable());
        QCOMPARE(rs.recordCount(), 2);
        rs.setValue(QStringLiteral("dblBalance"), 42);
        rs.update();
        // The edit made through the query lands in Party, the table that the query names as
        // writable.
        QCOMPARE(fx.conn->scalar(QStringLiteral("SELECT dblBalance FROM Party WHERE strPartyName = 'Ram Lal'")).toDouble(), 42.0);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included below for its slots
// to be known to Qt.
TEJORA_TEST(tst_QueryCatalog)
#include "tst_QueryCatalog.moc"

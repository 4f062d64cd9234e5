// Recordsets over tables and SQL: counts, moves, fields, find, filter, sort, clones,
// writes with optimistic locking, rollback, in-memory sets, groups and pivots.

#include "DbTestBase.h"
#include "platform/db/Command.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/VbError.h"
#include "tests/support/TestMain.h"

using db::Connection;
using db::DbError;
using db::FieldType;
using db::FilterExpression;
using db::Recordset;

namespace {

// Exercises Recordset from opening to writing, and compares both what the cursor shows and what
// the database holds afterwards. Two helpers carry many checks: one runs a callable and returns
// the number of the vb::Error it throws, or 0 if it throws nothing; the other reads one field of
// every visible row as text. Tests that need a database make their own fixture, so the edits of
// one don't disturb the counts of the next. Misuse of the cursor shows as a vb::Error number,
// while refused writes show as a DbError, often with a kind.
int vbErrorNumber(const std::function<void()> &f)
{
    // Only vb::Error is caught; any other exception goes on to the caller and fails the test
    // there.
    try {
        f();
    } catch (const vb::Error &e) {
        return e.number;
    }
    return 0;
}

// Rewinds, then walks to the end, so the cursor is left at eof and callers that go on reading must
// call moveFirst() first. Filter and sort apply, and a null comes out as empty text.
QStringList column(Recordset &rs, const QString &field)
{
    QStringList out;
    // moveFirst() on an empty set throws 3021, so the empty case has to leave before it.
    if (rs.recordCount() == 0)
        return out;
    rs.moveFirst();
    while (!rs.eof()) {
        out.append(rs.field(field).text());
        rs.moveNext();
    }
    return out;
}

}

// Qt Test runs each private slot as a test, except that a slot ending in _data only supplies the
// rows for the slot of the same name.
class tst_Recordset : public QObject {
    Q_OBJECT

private slots:
    void forwardOnlyReportsTrueCount_data()
    {
        // The number goes straight to open() as its cursor type; the row's name says which type it
        // is.
        QTest::addColumn<int>("cursorType");
        QTest::newRow("forward-only") << 0;
        QTest::newRow("keyset") << 1;
        QTest::newRow("static") << 3;
    }

    void forwardOnlyReportsTrueCount()
    {
        QFETCH(int, cursorType);
        dbtest::Fixture fx;
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM Bill WHERE dblAmount > 50"), fx.conn.get(), cursorType, 3);
        // The count is exact right after opening, with no moveLast() needed. Bills of 1000,
        // 250.25, 500 and 75 pass; bill 5, at 10, does not.
        QCOMPARE(rs.recordCount(), 4);
        QCOMPARE(rs.fieldCount(), 4);
        QVERIFY(!rs.bof());
        QVERIFY(!rs.eof());
    }

    void movesAndNoCurrentRecord()
    {
        dbtest::Fixture fx;
        Recordset rs;
        rs.open(QStringLiteral("SELECT numBillNo FROM Bill ORDER BY numBillNo"), fx.conn.get(), 0, 3);
        QCOMPARE(rs.value(0).toInt(), 1);
        rs.moveLast();
        // Field names are found in any case.
        QCOMPARE(rs.value(QStringLiteral("NUMBILLNO")).toInt(), 5);
        rs.moveNext();
        QVERIFY(rs.eof());
        // One step past the last row is allowed and sets eof; reading there, or stepping further,
        // is the error.
        QCOMPARE(vbErrorNumber([&] { rs.value(0); }), 3021);
        QCOMPARE(vbErrorNumber([&] { rs.moveNext(); }), 3021);
        rs.moveFirst();
        rs.movePrevious();
        // The same holds at the front: one step before the first row sets bof, the next one
        // throws.
        QVERIFY(rs.bof());
        QCOMPARE(vbErrorNumber([&] { rs.movePrevious(); }), 3021);
        // An unknown field name has its own number, apart from the one for a missing row.
        QCOMPARE(vbErrorNumber([&] { rs.field(QStringLiteral("nothing")); }), 3265);

        Recordset empty;
        // The condition 0 is false for every row, which gives an empty set with its columns
        // intact.
        empty.open(QStringLiteral("SELECT * FROM Bill WHERE 0"), fx.conn.get(), 0, 3);
        // Both flags together mean that there are no rows at all.
        QVERIFY(empty.bof() && empty.eof());
        QCOMPARE(empty.recordCount(), 0);
        // Even moveFirst() throws on an empty set, so loops have to test eof or the count
        // beforehand.
        QCOMPARE(vbErrorNumber([&] { empty.moveFirst(); }), 3021);
    }

    void valuesAndTypes()
    {
        dbtest::Fixture fx;
        Recordset rs;
        // A bare table name is enough; the set then covers the whole table and can be written.
        rs.open(QStringLiteral("Party"), fx.conn.get());
        QVERIFY(rs.isWritable());
        // The last party, Mohan, has neither an opening date nor a balance.
        rs.moveLast();
        // Null is told apart from "".
        QVERIFY(rs.field(QStringLiteral("datOpened")).isNull());
        // A null may come back as an invalid QVariant or as a null one; either will do.
        QVERIFY(!rs.value(QStringLiteral("datOpened")).isValid() || rs.value(QStringLiteral("datOpened")).isNull());
        // text() gives no sign of a null, so code that has to tell must ask isNull().
        QCOMPARE(rs.field(QStringLiteral("dblBalance")).text(), QString());
        rs.moveFirst();
        QCOMPARE(rs.field(QStringLiteral("datOpened")).type(), FieldType::Date);
        // The date is stored as text but must arrive as a real QDate.
        QCOMPARE(rs.value(QStringLiteral("datOpened")).typeId(), int(QMetaType::QDate));
        QCOMPARE(rs.value(QStringLiteral("datOpened")).toDate(), QDate(2024, 4, 1));
        // Dates are shown day first, the same way they are read.
        QCOMPARE(rs.field(QStringLiteral("datOpened")).text(), QStringLiteral("01/04/2024"));
        QCOMPARE(rs.field(QStringLiteral("dblBalance")).text(), QStringLiteral("100.5"));
        // A ticked flag reads as -1, the value of True in Visual Basic, so comparing it with 1
        // would fail.
        QCOMPARE(rs.field(QStringLiteral("chkActive")).value().toInt(), -1);
        QCOMPARE(rs.field(0).name(), QStringLiteral("numPartyID"));

        // Computed fields: the "dat" prefix marks a date.
        Recordset c;
        // An aggregate has no declared column type to go by, so only its name can mark it as a
        // date.
        c.open(QStringLiteral("SELECT MAX(datDate) AS datLast, COUNT(*) AS n FROM Bill"), fx.conn.get());
        QCOMPARE(c.value(QStringLiteral("datLast")).toDate(), QDate(2024, 7, 1));
        QCOMPARE(c.field(QStringLiteral("n")).text(), QStringLiteral("5"));
        QVERIFY(!c.isWritable());
        // A read-only set refuses at setValue() already, before any update().
        QVERIFY_THROWS_EXCEPTION(DbError, c.setValue(QStringLiteral("n"), 1));
    }

    void apostropheAndDateFoundAgain()
    {
        dbtest::Fixture fx;
        Recordset rs;
        rs.open(QStringLiteral("Party"), fx.conn.get(), 1, 3);
        rs.addNew();
        rs.setValue(QStringLiteral("strPartyName"), QStringLiteral("D'Souza & Sons"));
        // Read as 5 April; month first it would be 4 May.
        rs.setValue(QStringLiteral("datOpened"), QStringLiteral("05/04/2024")); // day first
        rs.update();
        // After update() the row already carries the key that the database gave it, without a
        // requery. The fixture's own parties end at 4.
        const qlonglong id = rs.value(QStringLiteral("numPartyID")).toLongLong();
        QVERIFY(id > 4);

        Recordset again;
        // A bound value needs no doubled apostrophe, and the name is still matched in any case.
        again.open(QStringLiteral("SELECT * FROM Party WHERE strPartyName = ?"), fx.conn.get(), 0, 3, 8,
            { QStringLiteral("d'souza & sons") });
        QCOMPARE(again.recordCount(), 1);
        QCOMPARE(again.value(QStringLiteral("datOpened")).toDate(), QDate(2024, 4, 5));
        // On disk the date is year first, whatever form it was typed in, so that text order is
        // date order.
        QCOMPARE(fx.conn->scalar(QStringLiteral("SELECT datOpened FROM Party WHERE numPartyID = ?"), { id }).toString(),
            QStringLiteral("2024-04-05"));

        // find() starts at the current row, so a search of the whole set needs this rewind.
        rs.moveFirst();
        // Inside a criterion's quotes an apostrophe is written twice.
        QVERIFY(rs.find(QStringLiteral("strPartyName = 'D''Souza & Sons'")));
        QCOMPARE(rs.value(QStringLiteral("numPartyID")).toLongLong(), id);
        rs.moveFirst();
        // A date between # signs is day first too.
        QVERIFY(rs.find(QStringLiteral("datOpened = #05/04/2024#")));
        QCOMPARE(rs.value(QStringLiteral("numPartyID")).toLongLong(), id);
        QVERIFY(rs.findFirst(QStringLiteral("datOpened"), QStringLiteral("="), QDate(2024, 4, 5)));
        // findFirst() searches from the top: the cursor is on the newly added last row, yet party
        // 2 is found. Its value is passed as it is, with no doubling.
        QVERIFY(rs.findFirst(QStringLiteral("strPartyName"), QStringLiteral("="), QStringLiteral("O'BRIEN")));
        QCOMPARE(rs.value(QStringLiteral("numPartyID")).toInt(), 2);
        QVERIFY(!rs.findFirst(QStringLiteral("strPartyName"), QStringLiteral("="), QStringLiteral("Nobody")));
        // A failed search leaves the cursor at eof, not on the row where it began.
        QVERIFY(rs.eof());
    }

    void findForwardSkipBackward()
    {
        dbtest::Fixture fx;
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM Bill ORDER BY numBillNo"), fx.conn.get());
        // The current row is part of the search: bill 1 matches where the cursor already stands.
        QVERIFY(rs.find(QStringLiteral("numPartyID = 1")));
        QCOMPARE(rs.value(0).toInt(), 1);
        // Skipping one row starts the search at bill 2; without the skip it would find bill 1
        // again.
        QVERIFY(rs.find(QStringLiteral("numPartyID = 1"), 1));
        QCOMPARE(rs.value(0).toInt(), 3);
        rs.moveLast();
        // Backward from bill 5, the first bill of party 3 is number 4.
        QVERIFY(rs.find(QStringLiteral("numPartyID = 3"), 0, false));
        QCOMPARE(rs.value(0).toInt(), 4);
        // The search starts at bill 5 and goes forward; party 2's only bill is number 2, behind
        // it, and the search doesn't wrap round.
        QVERIFY(!rs.find(QStringLiteral("numPartyID = 2"), 1, true));
        QVERIFY(rs.eof());
    }

    // Lookups on an indexed field must give the same answers as a plain search after each kind of
    // change: sort, edit, insert and delete.
    void optimizedFindFollowsChanges()
    {
        dbtest::Fixture fx;
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM Party ORDER BY numPartyID"), fx.conn.get());
        // From here on, searches for an exact city may use an index, which must ignore case as a
        // plain search does.
        rs.setOptimized(QStringLiteral("strCity"));
        QVERIFY(rs.findFirst(QStringLiteral("strCity"), QStringLiteral("="), QStringLiteral("AGRA")));
        QCOMPARE(rs.value(0).toInt(), 1);
        // Two parties are in Agra. The first match depends on the order in force, so it turns from
        // party 1 to party 3.
        rs.setSort(QStringLiteral("numPartyID DESC"));
        QVERIFY(rs.findFirst(QStringLiteral("strCity"), QStringLiteral("="), QStringLiteral("agra")));
        QCOMPARE(rs.value(0).toInt(), 3);
        rs.setValue(QStringLiteral("strCity"), QStringLiteral("Kota"));
        rs.update();
        // Party 3 has left the entry for Agra, which leaves party 1 as the first match.
        QVERIFY(rs.findFirst(QStringLiteral("strCity"), QStringLiteral("="), QStringLiteral("agra")));
        QCOMPARE(rs.value(0).toInt(), 1);
        QVERIFY(rs.findFirst(QStringLiteral("strCity"), QStringLiteral("="), QStringLiteral("kota")));
        QCOMPARE(rs.value(0).toInt(), 3);
        rs.addNew();
        rs.setValue(QStringLiteral("strPartyName"), QStringLiteral("New"));
        rs.setValue(QStringLiteral("strCity"), QStringLiteral("Bhopal"));
        rs.update();
        // A row added after the index was made has to be found as well.
        QVERIFY(rs.findFirst(QStringLiteral("strCity"), QStringLiteral("="), QStringLiteral("BHOPAL")));
        QCOMPARE(rs.value(QStringLiteral("strPartyName")).toString(), QStringLiteral("New"));
        QVERIFY(!rs.findFirst(QStringLiteral("strCity"), QStringLiteral("="), QStringLiteral("Nowhere")));
        QVERIFY(rs.eof());
        // Another field's update keeps the index; a deleted row leaves it.
        QVERIFY(rs.findFirst(QStringLiteral("strCity"), QStringLiteral("="), QStringLiteral("kota")));
        rs.setValue(QStringLiteral("strPartyName"), QStringLiteral("Renamed"));
        rs.update();
        QVERIFY(rs.findFirst(QStringLiteral("strCity"), QStringLiteral("="), QStringLiteral("bhopal")));
        QCOMPARE(rs.value(QStringLiteral("strPartyName")).toString(), QStringLiteral("New"));
        // Party 3 keeps its place under Kota though its name has changed.
        QVERIFY(rs.findFirst(QStringLiteral("strCity"), QStringLiteral("="), QStringLiteral("KOTA")));
        QCOMPARE(rs.value(QStringLiteral("strPartyName")).toString(), QStringLiteral("Renamed"));
        QVERIFY(rs.findFirst(QStringLiteral("strCity"), QStringLiteral("="), QStringLiteral("bhopal")));
        // The added party has no bills, so nothing stops the delete.
        rs.deleteCurrent();
        QVERIFY(!rs.findFirst(QStringLiteral("strCity"), QStringLiteral("="), QStringLiteral("bhopal")));
        // No filter is set here; clearing it must still leave the index usable.
        rs.clearFilter();
        QVERIFY(rs.findFirst(QStringLiteral("strCity"), QStringLiteral("="), QStringLiteral("kota")));
        // A value written back as it stood, then changed: found by its new value only.
        rs.setValue(QStringLiteral("strCity"), rs.value(QStringLiteral("strCity")));
        rs.update();
        QVERIFY(rs.findFirst(QStringLiteral("strCity"), QStringLiteral("="), QStringLiteral("KOTA")));
        QCOMPARE(rs.value(0).toInt(), 3);
        rs.setValue(QStringLiteral("strCity"), QStringLiteral("Pune"));
        rs.update();
        // An entry left over from the unchanged write would show up here as a hit on the old city.
        QVERIFY(!rs.findFirst(QStringLiteral("strCity"), QStringLiteral("="), QStringLiteral("kota")));
        QVERIFY(rs.findFirst(QStringLiteral("strCity"), QStringLiteral("="), QStringLiteral("pune")));
        QCOMPARE(rs.value(0).toInt(), 3);
    }

    // Each row gives a criterion and the parties expected from it, in order of numPartyID.
    void filters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("text any case") << "strCity = 'AGRA'" << QStringList { "Ram Lal", "Shyam" };
        // The doubled apostrophe stands for a single one in the name.
        QTest::newRow("apostrophe") << "strPartyName = 'O''Brien'" << QStringList { "O'Brien" };
        QTest::newRow("number") << "numPartyID = 3" << QStringList { "Shyam" };
        // Balances of 0 and -20 pass. Mohan's null balance is not taken as 0, or he would be
        // listed too.
        QTest::newRow("less") << "dblBalance < 1" << QStringList { "O'Brien", "Shyam" };
        QTest::newRow("date") << "datOpened = #15/05/2024#" << QStringList { "O'Brien" };
        QTest::newRow("date range") << "datOpened >= #01/05/2024# And datOpened <= #30/06/2024#" << QStringList { "O'Brien", "Shyam" };
        // Like ignores case as well, so 'sh*' finds Shyam.
        QTest::newRow("like start") << "strPartyName Like 'sh*'" << QStringList { "Shyam" };
        // O'Brien is the one name without an a.
        QTest::newRow("like both") << "strPartyName Like '*a*'" << QStringList { "Ram Lal", "Shyam", "Mohan" };
        // The percent sign works as a wildcard beside the star.
        QTest::newRow("like percent") << "strPartyName Like '%an'" << QStringList { "Mohan" };
        // Here "= Null" finds the nulls, whereas in SQL such a comparison is never true.
        QTest::newRow("null") << "datOpened = Null" << QStringList { "Mohan" };
        QTest::newRow("is not null") << "dblBalance Is Not Null And strCity <> 'Agra'" << QStringList { "O'Brien" };
        // A value that no row has, 9, is simply not matched.
        QTest::newRow("or list") << "numPartyID = 1 Or numPartyID = 4 Or numPartyID = 9" << QStringList { "Ram Lal", "Mohan" };
        // The brackets matter: And binds tighter than Or, so without them Shyam of Agra, at -20,
        // would pass too. O'Brien fails as 0 is not above 0.
        QTest::newRow("brackets") << "([strCity] = 'Agra' Or strCity = 'Delhi') And dblBalance > 0" << QStringList { "Ram Lal" };
        QTest::newRow("nothing") << "strCity = 'Nowhere'" << QStringList {};
    }

    void filters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, names);
        dbtest::Fixture fx;
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM Party ORDER BY numPartyID"), fx.conn.get());
        rs.setFilter(filter);
        // The count is that of the rows that pass the filter, not of the rows held.
        QCOMPARE(rs.recordCount(), names.size());
        QCOMPARE(column(rs, QStringLiteral("strPartyName")), names);
        rs.clearFilter();
        // The hidden rows were only out of sight, so clearing the filter brings back all four
        // without a new query.
        QCOMPARE(rs.recordCount(), 4);
    }

    void typedFilterAndBadFilter()
    {
        dbtest::Fixture fx;
        Recordset rs;
        rs.open(QStringLiteral("Party"), fx.conn.get());
        // A filter can be built from typed values too, with no quoting. O'Brien and Mohan pass by
        // name, Shyam by a date after 1 June.
        rs.setFilter(FilterExpression::anyOf(QStringLiteral("strPartyName"), { QStringLiteral("o'brien"), QStringLiteral("MOHAN") })
            || FilterExpression::compare(QStringLiteral("datOpened"), QStringLiteral(">"), QDate(2024, 6, 1)));
        QCOMPARE(rs.recordCount(), 3);
        QVERIFY(!rs.bof());
        // Setting a filter puts the cursor on the first row that passes, here party 2.
        QCOMPARE(rs.value(QStringLiteral("numPartyID")).toInt(), 2);
        QVERIFY_THROWS_EXCEPTION(DbError, rs.setFilter(QStringLiteral("strCity = ")));
        // A criterion that can't be parsed is a DbError, but one naming an unknown field is a
        // vb::Error with the number for a missing field.
        QVERIFY(vbErrorNumber([&] { rs.setFilter(QStringLiteral("nosuch = 1")); }) == 3265);
    }

    void sortIsStable()
    {
        dbtest::Fixture fx;
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM Bill ORDER BY numBillNo"), fx.conn.get());
        rs.setSort(QStringLiteral("numPartyID DESC"));
        // Party 1's bills 1, 3 and 5 tie on the key and keep the order they were read in.
        QCOMPARE(column(rs, QStringLiteral("numBillNo")), QStringList({ "4", "2", "1", "3", "5" }));
        rs.setSort(QStringLiteral("numPartyID, dblAmount DESC"));
        // Within party 1 the amounts run 1000, 500, 10, which gives bills 1, 3, 5; bill 2 of party
        // 2 and bill 4 of party 3 follow.
        QCOMPARE(column(rs, QStringLiteral("numBillNo")), QStringList({ "1", "3", "5", "2", "4" }));
        rs.setFilter(QStringLiteral("numPartyID = 1"));
        // A filter set after the sort keeps the sorted order.
        QCOMPARE(column(rs, QStringLiteral("numBillNo")), QStringList({ "1", "3", "5" }));
        // Clearing the sort leaves the filter in force: still just the bills of party 1.
        rs.setSort(QString());
        QCOMPARE(column(rs, QStringLiteral("numBillNo")), QStringList({ "1", "3", "5" }));
    }

    void cloneSharesWritesNotPosition()
    {
        dbtest::Fixture fx;
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM Party ORDER BY numPartyID"), fx.conn.get());
        rs.setFilter(QStringLiteral("strCity = 'Agra'"));
        Recordset c = rs.clone();
        // The clone starts without the filter of its source, so it sees all four parties.
        QCOMPARE(c.recordCount(), 4);
        c.moveLast();
        // Moving the clone to the last row has not moved the original.
        QCOMPARE(rs.value(QStringLiteral("numPartyID")).toInt(), 1);
        c.setValue(QStringLiteral("strCity"), QStringLiteral("Kanpur"));
        c.update();
        rs.moveFirst();
        // Cloned from rs, not from c, to show that the write made through c reached the rows they
        // share. Party 4 is findable because clones drop the Agra filter.
        Recordset third = rs.clone();
        QVERIFY(third.findFirst(QStringLiteral("numPartyID"), QStringLiteral("="), 4));
        QCOMPARE(third.value(QStringLiteral("strCity")).toString(), QStringLiteral("Kanpur"));

        // A bookmark from one cursor positions another over the same rows.
        const auto mark = third.bookmark();
        c.moveFirst();
        c.setBookmark(mark);
        QCOMPARE(c.value(QStringLiteral("strPartyName")).toString(), QStringLiteral("Mohan"));
    }

    void requeryKeepsFilterAndSortAndSeesCommits()
    {
        dbtest::Fixture fx;
        Recordset rs;
        rs.open(QStringLiteral("Party"), fx.conn.get());
        rs.setFilter(QStringLiteral("strCity = 'Agra'"));
        rs.setSort(QStringLiteral("strPartyName DESC"));
        // A second connection plays another user of the same database.
        auto other = fx.second();
        other->beginTrans();
        other->execute(QStringLiteral("INSERT INTO Party (strPartyName, strCity) VALUES ('Zorawar', 'agra')"));
        other->commitTrans();
        // Rows are held as they were read, so another user's commit doesn't show until requery().
        QCOMPARE(rs.recordCount(), 2);
        rs.requery();
        QCOMPARE(rs.recordCount(), 3);
        // requery() applies the filter and sort again and goes to the first row. "agra" passes the
        // filter in any case, and Zorawar leads in descending order.
        QCOMPARE(rs.value(QStringLiteral("strPartyName")).toString(), QStringLiteral("Zorawar"));
        QCOMPARE(column(rs, QStringLiteral("strPartyName")), QStringList({ "Zorawar", "Shyam", "Ram Lal" }));
    }

    void addNewUpdateDelete()
    {
        dbtest::Fixture fx;
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM Bill WHERE numPartyID = 1 ORDER BY numBillNo"), fx.conn.get(), 1, 3);
        QVERIFY(rs.isWritable());
        // The table is worked out from the SELECT; writes go there.
        QCOMPARE(rs.baseTable(), QStringLiteral("Bill"));
        rs.addNew();
        // The new row is current at once, though nothing is stored before update().
        QVERIFY(!rs.eof());
        // The new bill belongs to party 2, outside the WHERE of this set. It still stays in the
        // set after update(), so the count goes from three to four.
        rs.setValue(QStringLiteral("numPartyID"), 2);
        rs.setValue(QStringLiteral("datDate"), QDate(2024, 8, 1));
        rs.setValue(QStringLiteral("dblAmount"), 12.34);
        rs.update();
        // The key was never set; the database gave it and the row took it over.
        QCOMPARE(rs.value(QStringLiteral("numBillNo")).toInt(), 6);
        QCOMPARE(rs.recordCount(), 4);
        QCOMPARE(fx.conn->scalar(QStringLiteral("SELECT dblAmount FROM Bill WHERE numBillNo = 6")).toDouble(), 12.34);

        rs.moveFirst();
        rs.setValue(QStringLiteral("dblAmount"), 1111);
        // During an edit the stored value stays at hand, which is also what cancelUpdate() goes
        // back to.
        QCOMPARE(rs.field(QStringLiteral("dblAmount")).originalValue().toDouble(), 1000.0);
        rs.cancelUpdate();
        QCOMPARE(rs.value(QStringLiteral("dblAmount")).toDouble(), 1000.0);
        rs.setValue(QStringLiteral("dblAmount"), 1111);
        rs.update();
        QCOMPARE(fx.conn->scalar(QStringLiteral("SELECT dblAmount FROM Bill WHERE numBillNo = 1")).toDouble(), 1111.0);

        // Moving on with a pending edit saves it.
        rs.setValue(QStringLiteral("dblAmount"), 1212);
        rs.moveNext();
        QCOMPARE(fx.conn->scalar(QStringLiteral("SELECT dblAmount FROM Bill WHERE numBillNo = 1")).toDouble(), 1212.0);

        // Delete at once; a following update is harmless; moveNext goes on.
        QCOMPARE(rs.value(QStringLiteral("numBillNo")).toInt(), 3);
        // The delete needs no update(). The cursor stays in the gap, where reading gives 3021
        // until the next move.
        rs.deleteCurrent();
        rs.update();
        // Bills 1, 5 and 6 are left.
        QCOMPARE(rs.recordCount(), 3);
        QCOMPARE(vbErrorNumber([&] { rs.value(0); }), 3021);
        rs.moveNext();
        // moveNext() from the gap goes to the row right after the deleted one and doesn't skip to
        // bill 6.
        QCOMPARE(rs.value(QStringLiteral("numBillNo")).toInt(), 5);
        QCOMPARE(fx.conn->scalar(QStringLiteral("SELECT COUNT(*) FROM Bill WHERE numBillNo = 3")).toInt(), 0);

        // Deleting every row in a loop.
        rs.moveFirst();
        // The moveNext() is needed after each delete to leave the gap, and it passes over no row.
        while (!rs.eof()) {
            rs.deleteCurrent();
            rs.moveNext();
        }
        QCOMPARE(rs.recordCount(), 0);
        QVERIFY(rs.bof() && rs.eof());
    }

    // Each refused write must come back with its own kind, and the recordset must stay usable
    // afterwards.
    void constraintErrorsFromWrites()
    {
        dbtest::Fixture fx;
        Recordset rs;
        rs.open(QStringLiteral("Party"), fx.conn.get());
        rs.addNew();
        // Party names are unique in any case, so this clashes with Shyam.
        rs.setValue(QStringLiteral("strPartyName"), QStringLiteral("SHYAM"));
        try {
            rs.update();
            QFAIL("duplicate accepted");
        } catch (const DbError &e) {
            QCOMPARE(e.kind, DbError::DuplicateKey);
        }
        // The refused new row is still pending; dropping it returns the cursor to party 1, current
        // before addNew().
        rs.cancelUpdate();
        QCOMPARE(rs.value(QStringLiteral("numPartyID")).toInt(), 1);
        try {
            // Party 1 has bills, which keep it from being deleted.
            rs.deleteCurrent();
            QFAIL("referenced row deleted");
        } catch (const DbError &e) {
            QCOMPARE(e.kind, DbError::RelatedRecords);
        }
        // The row must leave the set only once the database has accepted the delete.
        QCOMPARE(rs.recordCount(), 4);
        // An invalid QVariant writes null, which the name column refuses.
        rs.setValue(QStringLiteral("strPartyName"), QVariant());
        try {
            rs.update();
            QFAIL("null accepted");
        } catch (const DbError &e) {
            QCOMPARE(e.kind, DbError::RequiredValueMissing);
        }
    }

    void optimisticConflictWritesNothing_data()
    {
        QTest::addColumn<bool>("otherDeletes");
        QTest::newRow("changed by another user") << false;
        QTest::newRow("deleted by another user") << true;
    }

    void optimisticConflictWritesNothing()
    {
        QFETCH(bool, otherDeletes);
        dbtest::Fixture fx;
        Recordset mine;
        // Party 4 has no bills, so the other user's delete can go through.
        mine.open(QStringLiteral("SELECT * FROM Party WHERE numPartyID = 4"), fx.conn.get(), 1, 3);
        auto other = fx.second();
        if (otherDeletes)
            other->execute(QStringLiteral("DELETE FROM Party WHERE numPartyID = 4"));
        else
            other->execute(QStringLiteral("UPDATE Party SET dblBalance = 7 WHERE numPartyID = 4"));

        // The other user changed the balance, not the city: a change to any field counts as a
        // conflict, not just one to the field being edited.
        mine.setValue(QStringLiteral("strCity"), QStringLiteral("Mine"));
        try {
            mine.update();
            QFAIL("conflict not reported");
        } catch (const DbError &e) {
            // Changed and deleted rows give the same kind, since in both cases the row as it was
            // read is no longer there.
            QCOMPARE(e.kind, DbError::RowGone);
        }
        QCOMPARE(other->scalar(QStringLiteral("SELECT COUNT(*) FROM Party WHERE strCity = 'Mine'")).toInt(), 0);
        mine.cancelUpdate();
        // Dropping the edit doesn't refresh the row, so a delete based on the old values is
        // refused too.
        QVERIFY_THROWS_EXCEPTION(DbError, mine.deleteCurrent());
        // Only reading the row again settles the conflict.
        mine.requery();
        QCOMPARE(mine.recordCount(), otherDeletes ? 0 : 1);
        if (!otherDeletes) {
            mine.setValue(QStringLiteral("strCity"), QStringLiteral("Mine"));
            mine.update();
            // The same edit now succeeds, and the other user's balance of 7 survives beside it.
            QCOMPARE(other->scalar(QStringLiteral("SELECT dblBalance FROM Party WHERE strCity = 'Mine'")).toDouble(), 7.0);
        }
    }

    void rollbackReloadsWrittenRows()
    {
        dbtest::Fixture fx;
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM Party ORDER BY numPartyID"), fx.conn.get());
        // Made before the transaction, to show that a rollback reaches each cursor over the rows,
        // not just the one that wrote.
        Recordset view = rs.clone();
        fx.conn->beginTrans();
        rs.setValue(QStringLiteral("dblBalance"), 555);
        rs.update();
        // An edit, a delete and an insert take place in one transaction, so the rollback has to
        // undo all three in memory.
        rs.moveLast();
        rs.deleteCurrent();
        rs.addNew();
        rs.setValue(QStringLiteral("strPartyName"), QStringLiteral("Temporary"));
        rs.update();
        // Four parties, less Mohan, plus the temporary one.
        QCOMPARE(rs.recordCount(), 4);
        fx.conn->rollbackTrans();

        // The count is the same as before the rollback, so the names checked next are what prove
        // the right rows are back. No requery() was needed.
        QCOMPARE(rs.recordCount(), 4);
        QCOMPARE(column(rs, QStringLiteral("strPartyName")), QStringList({ "Ram Lal", "O'Brien", "Shyam", "Mohan" }));
        rs.moveFirst();
        QCOMPARE(rs.value(QStringLiteral("dblBalance")).toDouble(), 100.5);
        // The empty text is Mohan's null balance, restored as a null.
        QCOMPARE(column(view, QStringLiteral("dblBalance")), QStringList({ "100.5", "0", "-20", "" }));
        // The restored rows carry what is stored, so they can be written again.
        rs.moveFirst();
        rs.setValue(QStringLiteral("dblBalance"), 1);
        // A row still holding 555 as its stored value would be refused here as changed by someone
        // else.
        rs.update();
        QCOMPARE(fx.conn->scalar(QStringLiteral("SELECT dblBalance FROM Party WHERE numPartyID = 1")).toDouble(), 1.0);
    }

    void commandWithParameters()
    {
        dbtest::Fixture fx;
        db::Command cmd(fx.conn.get(), QStringLiteral("SELECT * FROM Bill WHERE datDate BETWEEN ? AND ? ORDER BY numBillNo"),
            db::Command::Text);
        // Day first, the range runs from 1 May to 1 July. Month first it would cover three days in
        // January and find nothing.
        cmd.appendParameter({ QStringLiteral("datStartDate"), 7, 0, QStringLiteral("01/05/2024") });
        cmd.appendParameter({ QStringLiteral("datEndDate"), 7, 0, QStringLiteral("01/07/2024") });
        Recordset rs = cmd.execute(0, 3);
        // Bill 5 is dated 1 July itself, so the upper end is included.
        QCOMPARE(column(rs, QStringLiteral("numBillNo")), QStringList({ "3", "4", "5" }));

        db::Command bad(fx.conn.get(), QStringLiteral("SELECT * FROM Bill WHERE datDate = ?"), db::Command::Text);
        bad.appendParameter({ QStringLiteral("d"), 7, 0, QStringLiteral("31/02/2024") });
        // 31 February is refused and not moved on to a day in March.
        QVERIFY_THROWS_EXCEPTION(DbError, bad.execute());
        db::Command missing(fx.conn.get(), QStringLiteral("SELECT * FROM Bill WHERE datDate = ?"), db::Command::Text);
        // A placeholder without a value is an error; it is not quietly bound as null.
        QVERIFY_THROWS_EXCEPTION(DbError, missing.execute());
    }

    // A set with no connection: its fields are declared first, then it is opened, and its rows
    // live in memory only.
    void inMemoryRecordset()
    {
        Recordset rs = Recordset::inMemory();
        rs.appendField(QStringLiteral("Field0"), FieldType::Text);
        rs.appendField(QStringLiteral("Field1"), FieldType::Text);
        rs.appendField(QStringLiteral("numQty"), FieldType::Double);
        // A state of 0 is closed and 1 is open; fields can be appended only while it is closed.
        QCOMPARE(rs.state(), 0);
        rs.open();
        QCOMPARE(rs.state(), 1);
        QVERIFY(rs.bof() && rs.eof());
        const QList<QVariantList> rows = { { "b", "x", 2 }, { "a", "y", 1.5 }, { "c", "x", QVariant() } };
        for (const auto &r : rows) {
            rs.addNew();
            for (int i = 0; i < 3; ++i)
                rs.field(i).setValue(r.at(i));
            rs.update();
        }
        QCOMPARE(rs.recordCount(), 3);
        rs.addNew();
        rs.setValue(0, 5); // numbers become text in a text field
        rs.update();
        QCOMPARE(rs.value(0).toString(), QStringLiteral("5"));
        // Text that is no number is refused at setValue() for a Double field, without waiting for
        // update().
        QCOMPARE(vbErrorNumber([&] { rs.setValue(2, QStringLiteral("abc")); }), 13);
        rs.cancelUpdate();
        rs.setSort(QStringLiteral("Field0"));
        // The 5 is text in this field, so it sorts as a character, ahead of the letters.
        QCOMPARE(column(rs, QStringLiteral("Field0")), QStringList({ "5", "a", "b", "c" }));
        rs.setFilter(QStringLiteral("Field1 = 'x'"));
        // Rows b and c. The row added with just Field0 set has a null Field1 and doesn't pass.
        QCOMPARE(rs.recordCount(), 2);
        QVERIFY(rs.find(QStringLiteral("Field0 = 'C'")));
        // Deletes c from the set itself, not just from the filtered view, so three of the four
        // rows are left once the filter is cleared.
        rs.deleteCurrent();
        rs.clearFilter();
        QCOMPARE(rs.recordCount(), 3);
        // The set is open by now. appendColumn() is the way to extend an open set.
        QVERIFY_THROWS_EXCEPTION(vb::Error, rs.appendField(QStringLiteral("late")));
    }

    void appendedColumnIsWritableInMemory()
    {
        dbtest::Fixture fx;
        Recordset rs;
        rs.open(QStringLiteral("SELECT strPartyName, dblBalance FROM Party GROUP BY strPartyName ORDER BY strPartyName"), fx.conn.get(), 3, 4);
        // Grouped rows have no single row of Party behind them.
        QVERIFY(!rs.isWritable());
        // The added column belongs to the recordset alone, so it can be written even though the
        // query is read-only.
        rs.appendColumn(QStringLiteral("NewCbal"));
        QCOMPARE(rs.fieldCount(), 3);
        while (!rs.eof()) {
            // Mohan's null balance reads as empty text, so his row gets just the suffix.
            rs.setValue(QStringLiteral("NewCbal"), rs.field(QStringLiteral("dblBalance")).text() + QStringLiteral(" Dr"));
            rs.update();
            rs.moveNext();
        }
        rs.moveFirst();
        QVERIFY(rs.find(QStringLiteral("strPartyName = 'Shyam'")));
        QCOMPARE(rs.value(QStringLiteral("NewCbal")).toString(), QStringLiteral("-20 Dr"));
        // The columns that came from the query stay read-only beside the added one.
        QVERIFY_THROWS_EXCEPTION(DbError, rs.setValue(QStringLiteral("dblBalance"), 1));
        rs.requery();
        // The added column outlives a requery: two from the SELECT and this one.
        QCOMPARE(rs.fieldCount(), 3);
    }

    void largeSetKeepsEveryRow()
    {
        dbtest::Fixture fx;
        fx.conn->execute(QStringLiteral("CREATE TABLE Big (n INTEGER PRIMARY KEY, s TEXT)"));
        // One transaction round the loop spares SQLite a commit for each of the 3000 inserts.
        fx.conn->beginTrans();
        for (int i = 1; i <= 3000; ++i)
            fx.conn->execute(QStringLiteral("INSERT INTO Big VALUES (?, ?)"), { i, QStringLiteral("row %1").arg(i) });
        fx.conn->commitTrans();
        Recordset rs;
        rs.open(QStringLiteral("Big"), fx.conn.get(), 0, 3);
        QCOMPARE(rs.recordCount(), 3000);
        rs.appendColumn(QStringLiteral("Extra"));
        // Positions count from 1, so position 2049 is the row with n = 2049.
        rs.setAbsolutePosition(2049);
        QCOMPARE(rs.value(QStringLiteral("s")).toString(), QStringLiteral("row 2049"));
        // Table Big has no such column; the value is kept with the row in memory.
        rs.setValue(QStringLiteral("Extra"), QStringLiteral("x"));
        rs.update();
        rs.addNew();
        rs.setValue(QStringLiteral("s"), QStringLiteral("row 3001"));
        rs.update();
        // An INTEGER PRIMARY KEY left unset takes the highest key plus one.
        QCOMPARE(rs.value(QStringLiteral("n")).toInt(), 3001);
        QCOMPARE(rs.recordCount(), 3001);
        rs.moveFirst();
        QVERIFY(rs.find(QStringLiteral("Extra = 'x'")));
        // The mark is still on its own row after the insert, and the rows with a null in Extra
        // don't match.
        QCOMPARE(rs.value(0).toInt(), 2049);
        rs.moveLast();
        QCOMPARE(rs.value(QStringLiteral("s")).toString(), QStringLiteral("row 3001"));
    }

    void groupByMakesChildren()
    {
        dbtest::Fixture fx;
        Recordset rs;
        rs.open(QStringLiteral("SELECT b.*, p.strCity FROM Bill b JOIN Party p USING (numPartyID) ORDER BY numBillNo"), fx.conn.get());
        Recordset groups = rs.groupBy({ QStringLiteral("strCity") }, QStringLiteral("rstGrouped"));
        // Agra covers parties 1 and 3, Delhi just party 2.
        QCOMPARE(groups.recordCount(), 2);
        // The grouping field, and the child recordset under the name given.
        QCOMPARE(groups.fieldCount(), 2);
        QCOMPARE(groups.value(QStringLiteral("strCity")).toString(), QStringLiteral("Agra"));
        // child() belongs to the current group, so the rows of Agra are read before the move to
        // Delhi.
        Recordset &agra = groups.child(QStringLiteral("rstGrouped"));
        QCOMPARE(column(agra, QStringLiteral("numBillNo")), QStringList({ "1", "3", "4", "5" }));
        groups.moveNext();
        QCOMPARE(groups.value(QStringLiteral("strCity")).toString(), QStringLiteral("Delhi"));
        // Without a name, child() gives the group's only child set.
        QCOMPARE(groups.child().recordCount(), 1);
        QCOMPARE(groups.child().value(QStringLiteral("dblAmount")).toDouble(), 250.25);
        // Regrouping by two fields.
        Recordset two = rs.groupBy({ QStringLiteral("strCity"), QStringLiteral("numPartyID") }, QStringLiteral("c"));
        // Agra with party 1, Delhi with party 2, Agra with party 3.
        QCOMPARE(two.recordCount(), 3);
    }

    void pivotMakesColumns()
    {
        dbtest::Fixture fx;
        Recordset rs;
        // FORMAT with 'mm' gives the month as two digits, such as 04 for April; these texts become
        // the column names.
        rs.open(QStringLiteral("SELECT p.strPartyName, FORMAT(b.datDate, 'mm') AS Mon, b.dblAmount "
                               "FROM Bill b JOIN Party p USING (numPartyID) ORDER BY numBillNo"),
            fx.conn.get());
        // One row per party, one column per month found, and in each cell the sum of the amounts.
        Recordset pv = rs.pivot({ QStringLiteral("strPartyName") }, QStringLiteral("Mon"), QStringLiteral("dblAmount"), Recordset::Sum);
        QCOMPARE(pv.fieldNames(), QStringList({ "strPartyName", "04", "05", "06", "07" }));
        QCOMPARE(pv.recordCount(), 3);
        // Rows come in the order in which the parties first appear among the bills, not by name,
        // or O'Brien would lead.
        QCOMPARE(pv.value(QStringLiteral("strPartyName")).toString(), QStringLiteral("Ram Lal"));
        QCOMPARE(pv.value(QStringLiteral("04")).toDouble(), 1000.0);
        QCOMPARE(pv.value(QStringLiteral("05")).toDouble(), 500.0);
        // A party with no bill in a month has a null there, not 0.
        QVERIFY(pv.value(QStringLiteral("06")).isNull());
        pv.moveLast();
        QCOMPARE(pv.value(QStringLiteral("strPartyName")).toString(), QStringLiteral("Shyam"));
        QCOMPARE(pv.value(QStringLiteral("06")).toDouble(), 75.0);
        // The source set can be pivoted again. Count gives the number of bills, one for Ram Lal in
        // April, where Sum gave 1000.
        Recordset counts = rs.pivot({ QStringLiteral("strPartyName") }, QStringLiteral("Mon"), QStringLiteral("dblAmount"), Recordset::Count);
        QCOMPARE(counts.value(QStringLiteral("04")).toInt(), 1);
    }
};

TEJORA_TEST(tst_Recordset)
#include "tst_Recordset.moc"

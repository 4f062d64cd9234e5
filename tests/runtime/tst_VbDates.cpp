/*
 * Pins down how the vb:: functions read text as dates, shift and subtract dates, and split them
 * into parts. Qt Test runs parse, dateAdd and dateDiff once for each row added by the matching
 * _data slot, and a QFETCH must name a column with the type it was added under. The remaining
 * slots compare fixed values and the numbers carried by vb::Error. No slot leaves state behind for
 * another, so they can run alone or in any order.
 */
#include "platform/runtime/vb.h"
#include "tests/support/TestMain.h"

#include <QTest>

// Day-first date reading, date arithmetic and the parts of a date.
class tst_VbDates : public QObject {
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected"); // invalid = no date
        // Rows that give no year expect the current one, so it is taken from the clock.
        const int y = QDate::currentDate().year();
        auto date = [](int yy, int mm, int dd, QTime t = QTime(0, 0)) { return QDateTime(QDate(yy, mm, dd), t); };
        QTest::newRow("day first") << "31/01/2024" << date(2024, 1, 31);
        QTest::newRow("no such day") << "31/02/2024" << QDateTime();
        QTest::newRow("leap day") << "29/02/2024" << date(2024, 2, 29);
        QTest::newRow("no leap day") << "29/02/2023" << QDateTime();
        QTest::newRow("dashes, short year") << "31-01-24" << date(2024, 1, 31);
        QTest::newRow("no leading zeros") << "1/2/24" << date(2024, 2, 1);
        // Two-digit years change century between 29 and 30: 29 reads as 2029, 30 as 1930, and 99
        // further down as 1999.
        QTest::newRow("year 29") << "01/02/29" << date(2029, 2, 1);
        QTest::newRow("year 30") << "01/02/30" << date(1930, 2, 1);
        QTest::newRow("one-digit year") << "1-5-3" << date(2003, 5, 1);
        // There is no month 13, so the month-first reading is taken. Where both orders fit, as in
        // 1/2/24, the day comes first and the result is 1 February.
        QTest::newRow("month first when day first fails") << "02/13/2024" << date(2024, 2, 13);
        QTest::newRow("year first") << "2024-01-31" << date(2024, 1, 31);
        // With two numbers, a day and a month win over a month and a year: 15-3 is not March 2015
        // and 5-13 is not May 2013. Only when no day fits, as in 45-3, is one number the year, and
        // the day is then 1.
        QTest::newRow("day and month") << "15-3" << date(y, 3, 15);
        QTest::newRow("month and day") << "5-13" << date(y, 5, 13);
        QTest::newRow("year and month") << "45-3" << date(1945, 3, 1);
        QTest::newRow("month and year") << "12-99" << date(1999, 12, 1);
        // Neither 15 nor 13 can be a month, so no pairing is left.
        QTest::newRow("no reading") << "15-13" << QDateTime();
        QTest::newRow("digits only") << "1503" << QDateTime();
        QTest::newRow("blanks as separator") << " 5 6 2009 " << date(2009, 6, 5);
        QTest::newRow("empty") << "" << QDateTime();
        QTest::newRow("text") << "abc" << QDateTime();
        QTest::newRow("decimal number") << "12.5" << QDateTime();
        QTest::newRow("with time") << "31/01/2024 10:30" << date(2024, 1, 31, QTime(10, 30));
        QTest::newRow("with PM time") << "31/01/2024 2:05:09 PM" << date(2024, 1, 31, QTime(14, 5, 9));
        // Hour 12 with AM is hour 0, giving 00:15, while 2 PM in the row above becomes 14.
        QTest::newRow("12 AM") << "31/01/2024 12:15 AM" << date(2024, 1, 31, QTime(0, 15));
        // A bad time spoils the whole text; the valid date in front of it is not returned alone.
        QTest::newRow("bad time") << "31/01/2024 25:00" << QDateTime();
        // A time without a date falls on 30 December 1899, the day zero from which cdate also
        // counts numbers.
        QTest::newRow("time alone") << "10:30" << date(1899, 12, 30, QTime(10, 30));
        QTest::newRow("month abbreviation") << "31-Jan-2024" << date(2024, 1, 31);
        QTest::newRow("month name") << "31 January 2024" << date(2024, 1, 31);
        QTest::newRow("month name first") << "January 31, 2024" << date(2024, 1, 31);
        QTest::newRow("not a month") << "31-Jax-2024" << QDateTime();
        // A comma is accepted after the day in "January 31, 2024", but does not separate two bare
        // numbers.
        QTest::newRow("comma between numbers") << "12,5" << QDateTime();
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const auto parsed = vb::parseDate(text);
        QCOMPARE(vb::isDate(text), expected.isValid());
        QCOMPARE(parsed.has_value(), expected.isValid());
        // The optional may be dereferenced only when it holds a value, and cdate raises an error
        // on unreadable text, so rows without a date stop here.
        if (expected.isValid()) {
            QCOMPARE(*parsed, expected);
            QCOMPARE(vb::cdate(text), expected);
        }
    }

    void cdateValues()
    {
        QCOMPARE(vb::cdate(QDate(2024, 3, 5)), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        // Two days after 30 December 1899 is 1 January 1900, and the half is noon.
        QCOMPARE(vb::cdate(2.5), QDateTime(QDate(1900, 1, 1), QTime(12, 0)));
        QVERIFY(vb::isDate(QDate(2024, 3, 5)));
        // isDate refuses a plain number even though cdate converts one.
        QVERIFY(!vb::isDate(5));
        QVERIFY(!vb::isDate(QVariant()));
        // Caught by hand because the number matters: 13 for text that is no date, 94 for a null
        // variant. QFAIL ends the slot if nothing is thrown.
        try {
            vb::cdate(QStringLiteral("31/02/2024"));
            QFAIL("no error raised");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number, 13);
        }
        try {
            vb::cdate(QVariant());
            QFAIL("no error raised");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number, 94);
        }
    }

    void dateAdd_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<int>("n");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("expected");
        // Month steps keep the day number and cut it to the length of the target month, so 31
        // January gives 29 February in 2024 and 28 February in 2023.
        QTest::newRow("month to leap end") << "m" << 1 << QDate(2024, 1, 31) << QDate(2024, 2, 29);
        QTest::newRow("month to short end") << "m" << 1 << QDate(2023, 1, 31) << QDate(2023, 2, 28);
        QTest::newRow("month back") << "m" << -1 << QDate(2024, 3, 31) << QDate(2024, 2, 29);
        QTest::newRow("twelve months") << "m" << 12 << QDate(2009, 6, 15) << QDate(2010, 6, 15);
        // The last day of a month does not stay the last day: 30 April gives 30 May, not 31 May.
        QTest::newRow("month upper case") << "M" << 1 << QDate(2024, 4, 30) << QDate(2024, 5, 30);
        QTest::newRow("day over year end") << "d" << 1 << QDate(2024, 12, 31) << QDate(2025, 1, 1);
        QTest::newRow("day back") << "d" << -1 << QDate(2024, 3, 1) << QDate(2024, 2, 29);
        QTest::newRow("year from leap day") << "yyyy" << 1 << QDate(2024, 2, 29) << QDate(2025, 2, 28);
        QTest::newRow("year back") << "yyyy" << -1 << QDate(2025, 3, 31) << QDate(2024, 3, 31);
        // Three months on from November is February of the next year, where day 30 is cut to 28.
        QTest::newRow("quarter") << "q" << 1 << QDate(2024, 11, 30) << QDate(2025, 2, 28);
        QTest::newRow("week") << "ww" << 1 << QDate(2024, 2, 26) << QDate(2024, 3, 4);
    }
    void dateAdd()
    {
        QFETCH(QString, interval);
        QFETCH(int, n);
        QFETCH(QDate, from);
        QFETCH(QDate, expected);
        QCOMPARE(vb::dateAdd(interval, n, from), expected);
        // A QDateTime must come back with its time of day unchanged.
        QCOMPARE(vb::dateAdd(interval, n, QDateTime(from, QTime(9, 30))), QDateTime(expected, QTime(9, 30)));
    }

    void dateAddTimes()
    {
        const QDateTime start(QDate(2024, 1, 1), QTime(0, 0));
        QCOMPARE(vb::dateAdd(QStringLiteral("h"), 25, start), QDateTime(QDate(2024, 1, 2), QTime(1, 0)));
        // Minutes are "n", since "m" means months.
        QCOMPARE(vb::dateAdd(QStringLiteral("n"), -1, start), QDateTime(QDate(2023, 12, 31), QTime(23, 59)));
        QCOMPARE(vb::dateAdd(QStringLiteral("s"), 90, start), QDateTime(QDate(2024, 1, 1), QTime(0, 1, 30)));
        QVERIFY_THROWS_EXCEPTION(vb::Error, vb::dateAdd(QStringLiteral("x"), 1, start));
    }

    void dateDiff_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QDateTime>("a");
        QTest::addColumn<QDateTime>("b");
        QTest::addColumn<qint64>("expected");
        auto at = [](int y, int m, int d, int h = 0) { return QDateTime(QDate(y, m, d), QTime(h, 0)); };
        QTest::newRow("days of a year") << "d" << at(2024, 4, 1) << at(2025, 3, 31) << qint64(364);
        QTest::newRow("days backwards") << "d" << at(2025, 3, 31) << at(2024, 4, 1) << qint64(-364);
        // Days count midnights crossed, not spans of 24 hours: these two hours make one day.
        QTest::newRow("midnight crossed") << "d" << at(2024, 1, 1, 23) << at(2024, 1, 2, 1) << qint64(1);
        QTest::newRow("hours") << "h" << at(2024, 1, 1, 23) << at(2024, 1, 2, 1) << qint64(2);
        QTest::newRow("month boundary") << "m" << at(2024, 1, 31) << at(2024, 2, 1) << qint64(1);
        QTest::newRow("year boundary") << "yyyy" << at(2024, 12, 31) << at(2025, 1, 1) << qint64(1);
        // 2 March 2024 is a Saturday, so "ww" counts a new week after a single day.
        QTest::newRow("Sunday crossed") << "ww" << at(2024, 3, 2) << at(2024, 3, 3) << qint64(1);
        // "w" counts full spans of seven days: 13 days hold one, although two Sundays lie between.
        QTest::newRow("whole weeks") << "w" << at(2024, 3, 2) << at(2024, 3, 15) << qint64(1);
    }
    void dateDiff()
    {
        QFETCH(QString, interval);
        QFETCH(QDateTime, a);
        QFETCH(QDateTime, b);
        QFETCH(qint64, expected);
        QCOMPARE(vb::dateDiff(interval, a, b), expected);
    }

    void parts()
    {
        const QDate sunday(2024, 3, 3);
        QCOMPARE(vb::weekday(sunday), 1);
        QCOMPARE(vb::weekday(QDate(2024, 3, 9)), 7);
        // The second argument names the first day of the week. With 2, Monday becomes 1 and Sunday
        // moves from 1 to 7.
        QCOMPARE(vb::weekday(sunday, 2), 7);
        QCOMPARE(vb::weekday(QDate(2024, 3, 4), 2), 1);
        QCOMPARE(vb::year(QDateTime(sunday, QTime(1, 0))), 2024);
        QCOMPARE(vb::month(sunday), 3);
        QCOMPARE(vb::day(sunday), 3);
        QCOMPARE(vb::monthName(2), QStringLiteral("February"));
        QCOMPARE(vb::monthName(9, true), QStringLiteral("Sep"));
        QCOMPARE(vb::weekdayName(1), QStringLiteral("Sunday"));
        // Values out of range roll over: month 13 is January of the next year, and day 0 is the
        // last day of the month before.
        QCOMPARE(vb::dateSerial(2024, 13, 1), QDate(2025, 1, 1));
        QCOMPARE(vb::dateSerial(2024, 3, 0), QDate(2024, 2, 29));
        QCOMPARE(vb::today(), QDate::currentDate());
        QCOMPARE(vb::now().time().msec(), 0);
    }
};

TEJORA_TEST(tst_VbDates)
#include "tst_VbDates.moc"

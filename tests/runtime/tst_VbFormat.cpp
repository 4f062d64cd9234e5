/*
 * Checks vb::format, which turns a QVariant and a pattern into text, mainly through tables of
 * value, pattern and expected string. Qt Test pairs a slot ending in _data with the slot of the
 * same name without that suffix and runs the latter once per row, so a new case needs a new row
 * and no new comparing code. The slots share no state. The number table fixes rounding, the choice
 * of section and which text passes through unchanged; the date table fixes the pattern letters.
 * The other slots compare random amounts with Qt's own output, read formatted totals back through
 * vb::val and join formatted parts into a key.
 */
#include "platform/runtime/vb.h"
#include "tests/support/TestMain.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>

// Format: number patterns with sections, named formats and date patterns.
class tst_VbFormat : public QObject {
    Q_OBJECT

private slots:
    void numbers_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // Taking the value as a QVariant lets one column hold doubles, integers, text, dates and
        // Null, so the rows also test how the kind of value steers the result.
        auto row = [](const char* name, const QVariant& v, const char* p, const char* e) {
            QTest::newRow(name) << v << QString::fromUtf8(p) << QString::fromUtf8(e);
        };
        // Grouped amounts of the typed boxes.
        row("#,###.00 grouped", 1234.5, "#,###.00", "1,234.50");
        // A # writes nothing for a whole part of zero, so 0.5 gives ".50", and "#,###" turns zero
        // into empty text. A 0 in that place, as in "#,##0", forces the digit.
        row("#,###.00 below one", 0.5, "#,###.00", ".50");
        row("#,###.00 zero", 0.0, "#,###.00", ".00");
        row("#,###.00 negative", -1234.5, "#,###.00", "-1,234.50");
        row("#,### rounds", 1234.6, "#,###", "1,235");
        row("#,### zero is empty", 0.0, "#,###", "");
        // Rounding has to come before grouping: 999.9999 to three places carries into a fourth
        // whole digit, and the result then needs a comma it would not have had before.
        row("#,###.000", 999.9999, "#,###.000", "1,000.000");
        row("#,###.0000", 0.12345, "#,###.0000", ".1235");
        row("#,##0 zero", 0.0, "#,##0", "0");
        row("#,##0 millions", 1234567.0, "#,##0", "1,234,567");
        row("#,##0.00", 1234567.891, "#,##0.00", "1,234,567.89");
        // A comma between whole-part placeholders turns on grouping in threes wherever it stands,
        // so "###,0.00" groups just as "#,##0.00" does. Without a comma, "###.00" leaves 1234.5 as
        // "1234.50".
        row("###,0.00", 1234567.891, "###,0.00", "1,234,567.89");
        row("###,0.00 small", 5.0, "###,0.00", "5.00");
        // Plain patterns, half away from zero.
        row("0 half up", 2.5, "0", "3");
        row("0 negative half", -2.5, "0", "-3");
        row("0 one half", 0.5, "0", "1");
        row("0 large", 1e15, "0", "1000000000000000");
        // The double nearest to 1.005 lies slightly below it, so rounding the binary value would
        // give 1.00. The tie has to be judged on the decimal digits, which read 1.005 and round
        // away from zero to 1.01; 2.675 behaves the same way.
        row("0.00 decimal tie", 1.005, "0.00", "1.01");
        row("#0.00 decimal tie", 2.675, "#0.00", "2.68");
        row("#0.00 zero", 0.0, "#0.00", "0.00");
        row("#.00", 0.25, "#.00", ".25");
        row("#0. keeps point", 5.0, "#0.", "5.");
        row("#0.00 from #0. and zeros", 12.345, "#0.00", "12.35");
        row("0.000", 3.14159, "0.000", "3.142");
        row("0000 year", 2024, "0000", "2024");
        row("0000 pads", 12, "0000", "0012");
        row("00 month", 3, "00", "03");
        row("00 wider value", 123, "00", "123");
        row("# zero", 0.0, "#", "");
        row("0.## trailing", 1.5, "0.##", "1.5");
        row("0.## whole", 1.0, "0.##", "1.");
        row("percent", 0.256, "0.0%", "25.6%");
        row("literal prefix", 5.0, "\"Rs. \"#0.00", "Rs. 5.00");
        // The pattern itself is #0\% once C++ has read the literal. The backslash makes the
        // percent sign plain text, so the value is not multiplied by 100 as it is in the percent
        // row above.
        row("escaped literal", 5.0, "#0\\%", "5%");
        // Sections: positive;negative;zero.
        row("#0.00;; zero", 0.0, "#0.00;; ", " ");
        row("#0.00;; positive", 5.0, "#0.00;; ", "5.00");
        // An empty negative section falls back to the first one and adds the minus sign. A
        // negative section with content of its own gets no sign: -5 under the Cr/Dr pattern below
        // gives "5.00 Dr".
        row("#0.00;; negative", -5.0, "#0.00;; ", "-5.00");
        row("0.00;; zero", 0.0, "0.00;; ", " ");
        row("0;; zero", 0.0, "0;; ", " ");
        row("0;; value", 7.0, "0;; ", "7");
        row("#;; zero", 0.0, "#;; ", " ");
        row("#;; value", 5.0, "#;; ", "5");
        row("#0; ; negative", -5.0, "#0; ;", " ");
        // The sign is settled after rounding. -0.4 rounds to 0, so it does not take the blank
        // negative section as -5 does; the zero section is empty, so the first one writes "0". For
        // the same reason -0.001 under "0.00" has no minus.
        row("#0; ; negative half", -0.4, "#0; ;", "0");
        row("#0; ; zero", 0.0, "#0; ;", "0");
        row("#0; ; positive", 1234.5, "#0; ;", "1235");
        row("own negative section", -5.0, "#0.00\" Cr\";#0.00\" Dr\"", "5.00 Dr");
        row("negative rounding to nothing", -0.001, "0.00", "0.00");
        // Named formats.
        row("Fixed", 1234.5, "Fixed", "1234.50");
        row("Fixed lower case", 0.005, "fixed", "0.01");
        row("Standard", 1234.5, "Standard", "1,234.50");
        row("General Number", 1234.5, "General Number", "1234.5");
        row("Yes/No", 1, "Yes/No", "Yes");
        // Values of other kinds.
        row("numeric text", QStringLiteral("1234.5"), "0.00", "1234.50");
        row("grouped text again", QStringLiteral("1,234.50"), "#,###.00", "1,234.50");
        row("text left alone", QStringLiteral("abc"), "#0.00;; ", "abc");
        row("separator row left alone", QStringLiteral("-----"), "#0.00;; ", "-----");
        row("equals row left alone", QStringLiteral("====="), "#0.00;; ", "=====");
        // Under a number pattern, text is formatted if it reads as a number and is otherwise
        // returned as it came. Date text counts as no number here, though a date pattern does read
        // such text as a date.
        row("date text in a number column", QStringLiteral("05/03/2024"), "#0.00;; ", "05/03/2024");
        row("#0.00;; whole", QStringLiteral("1250"), "#0.00;; ", "1250.00");
        row("#0.00;; no grouping", 1234567.5, "#0.00;; ", "1234567.50");
        row("#0.00;; three and a half", 3.5, "#0.00;; ", "3.50");
        row("###,0.00 sum", 1234567.5, "###,0.00", "1,234,567.50");
        row("###,0.00 zero", 0.0, "###,0.00", "0.00");
        row("###.00 no grouping", 1234.5, "###.00", "1234.50");
        row("empty text", QString(), "#0.00", "");
        row("Null", QVariant(), "#0.00", "");
        // With no pattern, a number gets its plain text form and text keeps its own digits:
        // "12.50" does not lose its last zero by passing through a double.
        row("empty pattern", 12.5, "", "12.5");
        row("empty pattern on text", QStringLiteral("12.50"), "", "12.50");
        row("integer value", 42, "#,##0.00", "42.00");
        // Values already on their last place.
        row("0.00 five paise", 0.05, "0.00", "0.05");
        row("#0.00 fifteen digits", 1234567890123.45, "#0.00", "1234567890123.45");
        row("#,##0.00 paise under a rupee", 0.07, "#,##0.00", "0.07");
        row("#,### whole", 1000.0, "#,###", "1,000");
        row("0.0000 four places", 12.3456, "0.0000", "12.3456");
    }
    void numbers()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(vb::format(value, pattern), expected);
    }

    // Whole paise are written with exactly their own digits, however they were reached.
    void wholePaiseKeepTheirDigits()
    {
        // The fixed seed repeats the same sequence in every run, so a failing amount can be
        // reproduced.
        QRandomGenerator random(62);
        for (int i = 0; i < 20000; ++i) {
            // Odd passes divide a whole number of paise by 100. Even passes reach an amount by
            // multiplying and dividing, as in 12345 * 100 / 1000 = 1234.5, so that the route to a
            // value is covered too.
            const double amount = i % 2 ? double(random.bounded(Q_INT64_C(1000000000000))) / 100
                                        : double(random.bounded(100000)) * double(random.bounded(1000)) / 1000;
            if (amount * 100 != std::floor(amount * 100))
                continue; // not on a paisa: rounded to 15 digits first, as the ties above
            const QString shown = vb::format(amount, QStringLiteral("0.00"));
            if (shown != QString::number(amount, 'f', 2))
                QFAIL(qPrintable(QStringLiteral("%1 shown as %2").arg(amount, 0, 'g', 17).arg(shown)));
        }
    }

    void sumsReadBack()
    {
        // Column totals: formatted with "#0." and zeros, read back as a number.
        QCOMPARE(vb::val(vb::format(10.125, QStringLiteral("#0.00"))), 10.13);
        QCOMPARE(vb::val(vb::format(-10.125, QStringLiteral("#0.00"))), -10.13);
        // Centring: "#0; ;" then Val gives 0 for a negative left edge.
        QCOMPARE(vb::val(vb::format(-1174.5, QStringLiteral("#0; ;"))), 0.0);
        QCOMPARE(vb::val(vb::format(2346.5, QStringLiteral("#0; ;"))), 2347.0);
    }

    void dates_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        const QDateTime afternoon(QDate(2024, 3, 5), QTime(14, 7, 9)); // a Tuesday
        const QDate day(2024, 3, 5);
        auto row = [](const char* name, const QVariant& v, const char* p, const char* e) {
            QTest::newRow(name) << v << QString::fromUtf8(p) << QString::fromUtf8(e);
        };
        row("dd/MM/yyyy", day, "dd/MM/yyyy", "05/03/2024");
        row("dd-MM-yyyy", day, "dd-MM-yyyy", "05-03-2024");
        row("dd/mm/yy", day, "dd/mm/yy", "05/03/24");
        row("d/m/yy", day, "d/m/yy", "5/3/24");
        row("dddd", day, "dddd", "Tuesday");
        row("ddd", day, "ddd", "Tue");
        row("mmmm", day, "mmmm", "March");
        row("mmm", day, "d-mmm-yyyy", "5-Mar-2024");
        row("yyyy", day, "yyyy", "2024");
        row("mmmm yy", day, "mmmm yy", "March 24");
        // An AM/PM mark anywhere in the pattern puts the hours on a 12-hour clock, so 14 becomes
        // 02 here but stays 14 in "hh:mm:ss". Hour 0 is written as 12, as the midnight row shows.
        row("hh:mm AM/PM", afternoon, "hh:mm AM/PM", "02:07 PM");
        row("hh:mm AMPM", afternoon, "hh:mm AMPM", "02:07 PM");
        row("hh mm AMPM", afternoon, "hh mm AMPM", "02 07 PM");
        row("h:nn am/pm", afternoon, "h:nn am/pm", "2:07 pm");
        row("hh:mm:ss", afternoon, "hh:mm:ss", "14:07:09");
        // The letters mm mean the month unless they stand next to hours or seconds. "dd/mm/yyyy
        // hh:mm" uses both meanings in one pattern, giving 03 and then 07, while nn means minutes.
        row("mm:ss is minutes", afternoon, "mm:ss", "07:09");
        row("date and time", afternoon, "dd/mm/yyyy hh:mm", "05/03/2024 14:07");
        row("midnight AM/PM", day, "hh:mm AM/PM", "12:00 AM");
        row("noon A/P", QDateTime(day, QTime(12, 30)), "h:mm A/P", "12:30 P");
        row("quarter", day, "q", "1");
        row("long heading date", day, "dddd, dd - MMMM - yyyy", "Tuesday, 05 - March - 2024");
        row("dd/MM/yy", day, "dd/MM/yy", "05/03/24");
        row("Long Date", day, "Long Date", "05 March 2024");
        row("Short Date", afternoon, "Short Date", "05/03/2024");
        row("General Date without time", day, "General Date", "05/03/2024");
        row("General Date with time", afternoon, "General Date", "05/03/2024 14:07:09");
        row("empty pattern", day, "", "05/03/2024");
        row("quoted literal", day, "\"Date: \"dd/mm", "Date: 05/03");
        // Date text is read day first, since 31 cannot be a month. Parts may be short: "1-5-3" is
        // 1 May 2003.
        row("date text", QStringLiteral("31/01/2024"), "mmmm yyyy", "January 2024");
        row("date text repatterned", QStringLiteral("25/12/2008"), "dd-MM-yyyy", "25-12-2008");
        row("short date text", QStringLiteral("1-5-3"), "dd-MM-yyyy", "01-05-2003");
        row("month of a number", 3, "00", "03");
        row("time value", QTime(9, 5), "hh:mm AM/PM", "09:05 AM");
        row("empty date", QDate(), "dd/MM/yyyy", "");
    }
    void dates()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(vb::format(value, pattern), expected);
    }

    void monthListKey()
    {
        // The period list orders months by Val(Format(Year, "0000") & Format(Month, "00")).
        const QDate d(2024, 3, 15);
        // The month is padded so that the keys sort by time as numbers. Unpadded, March 2024 would
        // give 20243, which is less than 202312 for December 2023.
        const QString key
            = vb::format(vb::year(d), QStringLiteral("0000")) + vb::format(vb::month(d), QStringLiteral("00"));
        QCOMPARE(key, QStringLiteral("202403"));
        QCOMPARE(vb::format(d, QStringLiteral("mmmm")) + u' ' + vb::format(d, QStringLiteral("yyyy")),
            QStringLiteral("March 2024"));
    }
};

TEJORA_TEST(tst_VbFormat)
#include "tst_VbFormat.moc"

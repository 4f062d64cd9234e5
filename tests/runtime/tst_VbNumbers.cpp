/*
 * Checks the vb functions that turn text and variants into numbers, round them and turn them back
 * into text. Tables feed most slots, one run per row, and two slots compare a short route with a
 * full one over random values from a fixed seed. The readers differ in strictness: vb::val and
 * vb::leadingNumber take what they can from the front of a text and give 0 otherwise, while
 * vb::cint, vb::clng and vb::cdbl raise vb::Error for text that is not wholly a number. The
 * rounders differ in how they treat a tie, so expected values must not be carried from one table
 * to another.
 */
#include "platform/runtime/vb.h"
#include "tests/support/TestMain.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>

// Conversions and rounding that amounts and quantities depend on.
class tst_VbNumbers : public QObject {
    Q_OBJECT

private slots:
    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("grouping comma stops") << "1,500.00" << 1.0;
        // Blanks are skipped, so the D of Dr comes right after the number, and D is also an
        // exponent letter: "1d2" is 100. With no digits behind it the letter has to be dropped, as
        // in "1e", which leaves 1500.
        QTest::newRow("Dr suffix") << "1500.00 Dr" << 1500.0;
        QTest::newRow("plain decimal") << "12.5" << 12.5;
        QTest::newRow("leading blanks") << "   12.5" << 12.5;
        // Blanks, tabs and line feeds are skipped inside the number too, so separate groups of
        // digits join into one value. vb::leadingNumber stops at the blank instead.
        QTest::newRow("blanks inside") << "1 2 3" << 123.0;
        QTest::newRow("tab and line feed") << "\t7\n8" << 78.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("negative") << "-12.5" << -12.5;
        QTest::newRow("sign then blank") << "- 5" << -5.0;
        QTest::newRow("plus") << "+3" << 3.0;
        QTest::newRow("two signs") << "--5" << 0.0;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("D exponent") << "1d2" << 100.0;
        QTest::newRow("bare exponent letter") << "1e" << 1.0;
        QTest::newRow("joined year and month") << "202403" << 202403.0;
        QTest::newRow("hex") << "&HFF" << 255.0;
        // Four hex digits are read as a signed 16-bit number, so &HFFFF is -1, while &HFF stays
        // 255.
        QTest::newRow("hex 16-bit") << "&HFFFF" << -1.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        QTest::newRow("negative zero") << "-0.00" << 0.0;
        QTest::newRow("point last") << "5." << 5.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("fifteen digits") << "123456789012.345" << 123456789012.345;
        QTest::newRow("seventeen digits") << "12345678901234567" << 12345678901234567.0;
        QTest::newRow("tenth") << "0.1" << 0.1;
    }
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        const double v = vb::val(text);
        QCOMPARE(v, expected);
        // -0.0 equals 0.0, so QCOMPARE cannot tell them apart. The sign bit is checked separately,
        // because "-0.00" must come back as a plain zero.
        QVERIFY(!(v == 0 && std::signbit(v)));
    }

    // Plain numbers are read on a short way; a blank in front sends the same text the long way,
    // and both must give the same double.
    void plainNumbersReadAsAnyOther()
    {
        QRandomGenerator random(62);
        for (int i = 0; i < 20000; ++i) {
            QString text;
            // Up to 17 digits goes beyond the 15 that a double is sure to keep, so differences in
            // the last bit between the two routes can show up.
            const int digits = 1 + int(random.bounded(17));
            for (int d = 0; d < digits; ++d)
                text.append(QChar(u'0' + random.bounded(10)));
            // About two texts in three get a point, at any place from before the first digit to
            // after the last, so forms such as ".123" and "123." occur as well.
            if (random.bounded(3) > 0)
                text.insert(int(random.bounded(digits + 1)), QLatin1Char('.'));
            if (random.bounded(4) == 0)
                text.prepend(QLatin1Char('-'));
            const double shortWay = vb::val(text);
            const double longWay = vb::val(QLatin1Char(' ') + text);
            // The comparison is exact on purpose, since QCOMPARE allows doubles a small relative
            // difference. The sign bits are compared as well, because a text of zeros with a minus
            // could otherwise hide a negative zero.
            if (shortWay != longWay || std::signbit(shortWay) != std::signbit(longWay))
                QFAIL(qPrintable(QStringLiteral("%1: %2 against %3").arg(text).arg(shortWay, 0, 'g', 17).arg(
                    longWay, 0, 'g', 17)));
        }
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("comma ends") << "1,250.00" << 1.0;
        QTest::newRow("blanks and sign") << "  -12.5 Dr" << -12.5;
        QTest::newRow("blank ends") << "12 5" << 12.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("text") << "Total" << 0.0;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("second point") << "1.2.3" << 1.2;
        QTest::newRow("plus") << "+7" << 7.0;
        // Here the letter e ends the number, so "1e3" gives 1 where vb::val gives 1000. Blanks are
        // skipped only in front: "12 5" is 12, not 125.
        QTest::newRow("no exponent") << "1e3" << 1.0;
        QTest::newRow("amount") << "1234.50" << 1234.5;
    }
    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(vb::leadingNumber(text), expected);
    }

    void cint_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("2.5 to even") << QVariant(2.5) << 2;
        QTest::newRow("3.5 to even") << QVariant(3.5) << 4;
        QTest::newRow("-2.5 to even") << QVariant(-2.5) << -2;
        QTest::newRow("-3.5 to even") << QVariant(-3.5) << -4;
        QTest::newRow("0.5") << QVariant(0.5) << 0;
        QTest::newRow("1.5") << QVariant(1.5) << 2;
        QTest::newRow("2.6") << QVariant(2.6) << 3;
        // The range is tested after rounding. 32767.4 rounds to 32767 and fits, and -32768.5 is a
        // tie that goes to the even -32768; 32767.5 rounds to 32768 and overflows in the error
        // table below.
        QTest::newRow("top") << QVariant(32767.4) << 32767;
        QTest::newRow("bottom") << QVariant(-32768.5) << -32768;
        QTest::newRow("text") << QVariant(QStringLiteral("12.5")) << 12;
        // Grouping commas are accepted here, so "1,500" is 1500, while vb::val stops at the comma
        // and gives 1.
        QTest::newRow("text with grouping") << QVariant(QStringLiteral("1,500")) << 1500;
        // True converts to -1, not to the 1 that a C++ bool would give.
        QTest::newRow("True") << QVariant(true) << -1;
    }
    void cint()
    {
        QFETCH(QVariant, value);
        QFETCH(int, expected);
        QCOMPARE(vb::cint(value), expected);
    }

    void conversionErrors_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("isLong");
        QTest::addColumn<int>("error");
        QTest::newRow("CInt overflow") << QVariant(32767.5) << false << 6;
        QTest::newRow("CInt below") << QVariant(-32769.0) << false << 6;
        QTest::newRow("CLng overflow") << QVariant(2147483647.5) << true << 6;
        QTest::newRow("CLng below") << QVariant(-2147483649.0) << true << 6;
        QTest::newRow("text") << QVariant(QStringLiteral("abc")) << false << 13;
        // Empty text is an error for the strict conversions, though vb::val reads it as 0. Null
        // has its own number, 94, so a caller can tell a missing value from bad text.
        QTest::newRow("empty text") << QVariant(QString()) << true << 13;
        QTest::newRow("Null") << QVariant() << false << 94;
    }
    void conversionErrors()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, isLong);
        QFETCH(int, error);
        try {
            // Just one of the two conversions runs, and its result is dropped because the
            // exception is what counts. If nothing is thrown, QFAIL records the failure and leaves
            // the slot.
            isLong ? vb::clng(value) : vb::cint(value);
            QFAIL("no error raised");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number, error);
        }
    }

    void clng()
    {
        QCOMPARE(vb::clng(2147483647.4), 2147483647);
        // The lowest int is written as a subtraction because 2147483648 does not fit an int, so
        // its negated literal would have a wider type than QCOMPARE expects.
        QCOMPARE(vb::clng(-2147483648.0), -2147483647 - 1);
        QCOMPARE(vb::clng(100000.5), 100000);
        QCOMPARE(vb::clng(QVariant(QStringLiteral(" 70000 "))), 70000);
    }

    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<double>("expected");
        QTest::newRow("2.5") << 2.5 << 0 << 2.0;
        QTest::newRow("3.5") << 3.5 << 0 << 4.0;
        QTest::newRow("-2.5") << -2.5 << 0 << -2.0;
        QTest::newRow("0.125") << 0.125 << 2 << 0.12;
        QTest::newRow("0.135") << 0.135 << 2 << 0.14;
        // Ties are found on the decimal digits. 2.675 is 267.5 hundredths and goes to the even
        // 268, although its double lies a little below the tie; 1.005 is 100.5 hundredths and goes
        // to the even 100.
        QTest::newRow("2.675") << 2.675 << 2 << 2.68;
        QTest::newRow("1.005") << 1.005 << 2 << 1.0;
        QTest::newRow("not a tie") << 2.5001 << 0 << 3.0;
    }
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(double, expected);
        QCOMPARE(vb::roundHalfEven(value, digits), expected);
    }

    void roundPaise_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("2.675") << 2.675 << 2.68;
        // The same 1.005 gives 1.0 with vb::roundHalfEven. Amounts round ties away from zero, with
        // negative values mirroring positive ones.
        QTest::newRow("1.005") << 1.005 << 1.01;
        QTest::newRow("-1.005") << -1.005 << -1.01;
        QTest::newRow("0.125") << 0.125 << 0.13;
        QTest::newRow("1234.565") << 1234.565 << 1234.57;
        // The sum leaves about 5.6e-17 instead of zero. QCOMPARE's tolerance is relative and
        // vanishes when zero is expected, so the result has to be exactly zero to pass.
        QTest::newRow("residue") << 0.1 + 0.2 - 0.3 << 0.0;
        QTest::newRow("negative residue") << -1e-13 << 0.0;
        QTest::newRow("below half paisa") << 0.004999 << 0.0;
        QTest::newRow("sum of tenths") << 0.1 + 0.7 << 0.8;
    }
    void roundPaise()
    {
        QFETCH(double, value);
        QFETCH(double, expected);
        const double r = vb::roundPaise(value);
        QCOMPARE(r, expected);
        QVERIFY(!(r == 0 && std::signbit(r))); // a residue never reads as a negative (Cr) zero
    }

    // Amounts already on a paisa skip the decimal rounding: the result must be the same.
    void roundPaiseOfWholePaise()
    {
        QRandomGenerator random(62);
        for (int i = 0; i < 20000; ++i) {
            const double rate = double(random.bounded(100000)) / (i % 2 ? 100 : 1);
            const double count = double(random.bounded(1000000));
            const double per = i % 3 ? 1000 : 100;
            // The five amounts cover a plain rate, a product that often falls between paise, a
            // negative, quarters that are exact in binary, and values up to about 1e14. A rate of
            // 0 makes -rate a negative zero, which must come back without its sign.
            for (double amount : { rate, count * rate / per, -rate, count / 4, rate * 1e9 }) {
                const double r = vb::roundPaise(amount);
                // vb::roundHalfAway does the full decimal rounding and serves as the reference.
                // The results must match exactly, not just closely.
                const double full = vb::roundHalfAway(amount, 2);
                if (r != full || (r == 0 && std::signbit(r)))
                    QFAIL(qPrintable(QStringLiteral("%1: %2 against %3")
                                         .arg(amount, 0, 'g', 17)
                                         .arg(r, 0, 'g', 17)
                                         .arg(full, 0, 'g', 17)));
            }
        }
    }

    void sameAmount()
    {
        QVERIFY(vb::sameAmount(0.1 + 0.2, 0.3));
        // Amounts are the same when they agree to the paisa: 1.004 counts as 1.00, while 1.006
        // would be 1.01.
        QVERIFY(vb::sameAmount(1.004, 1.0));
        QVERIFY(!vb::sameAmount(1.006, 1.0));
        QVERIFY(vb::sameAmount(-0.0, 1e-12));
    }

    void intAndFix()
    {
        QCOMPARE(vb::vbInt(-2.5), -3.0);
        QCOMPARE(vb::vbInt(2.5), 2.0);
        // vb::vbInt goes down to the next lower whole number, so -0.2 becomes -1. vb::fix cuts
        // towards zero, and its result for -0.2 must be a zero without a sign.
        QCOMPARE(vb::vbInt(-0.2), -1.0);
        QCOMPARE(vb::fix(-2.5), -2.0);
        QCOMPARE(vb::fix(2.9), 2.0);
        QVERIFY(!std::signbit(vb::fix(-0.2)));
    }

    void cstr_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("whole") << 1250.0 << "1250";
        QTest::newRow("half") << 0.5 << "0.5";
        QTest::newRow("negative") << -3.0 << "-3";
        QTest::newRow("amount") << 12.5 << "12.5";
        QTest::newRow("one third of ten") << 1.0 * 10 / 3 << "3.33333333333333";
        QTest::newRow("hours times rate") << 2.5 * 350.00 << "875";
        QTest::newRow("hours times odd rate") << 2.5 * 333.33 << "833.325";
        // Numbers are written with at most 15 significant digits. 0.1 + 0.2 is really
        // 0.30000000000000004, and the excess disappears at that length.
        QTest::newRow("binary residue hidden") << 0.1 + 0.2 << "0.3";
        QTest::newRow("15 digits") << 999999999999999.0 << "999999999999999";
        // A value that needs 16 whole digits switches to exponent form, while 999999999999999 is
        // still written out. On the small side 0.0001 stays plain and 0.00001 becomes "1E-05",
        // with at least two exponent digits.
        QTest::newRow("1E+15") << 1e15 << "1E+15";
        QTest::newRow("16 digits") << 1234567890123456.0 << "1.23456789012346E+15";
        QTest::newRow("large negative") << -1.5e20 << "-1.5E+20";
        QTest::newRow("three-digit exponent") << 1e100 << "1E+100";
        QTest::newRow("small plain") << 0.0001 << "0.0001";
        QTest::newRow("small E") << 0.00001 << "1E-05";
        QTest::newRow("1.5E-07") << 1.5e-7 << "1.5E-07";
        QTest::newRow("factor") << 1500.0 / 10840 << "0.138376383763838";
    }
    void cstr()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(vb::cstr(value), expected);
    }

    void cstrVariant()
    {
        QCOMPARE(vb::cstr(QVariant(QStringLiteral("abc"))), QStringLiteral("abc"));
        QCOMPARE(vb::cstr(QVariant(true)), QStringLiteral("True"));
        QCOMPARE(vb::cstr(QVariant(42)), QStringLiteral("42"));
        // A float needs shorter precision than a double. Widened to double, 0.1f is about
        // 0.10000000149, and 15 digits would show that tail.
        QCOMPARE(vb::cstr(QVariant(0.1f)), QStringLiteral("0.1"));
        QCOMPARE(vb::cstr(QVariant(QDate(2024, 3, 5))), QStringLiteral("05/03/2024"));
        QCOMPARE(
            vb::cstr(QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)))), QStringLiteral("05/03/2024 14:07:09"));
        QVERIFY_THROWS_EXCEPTION(vb::Error, vb::cstr(QVariant()));
    }

    void isNumeric_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("grouped") << QVariant(QStringLiteral("1,234.50")) << true;
        QTest::newRow("negative") << QVariant(QStringLiteral("-12.5")) << true;
        QTest::newRow("point first") << QVariant(QStringLiteral(".5")) << true;
        QTest::newRow("point last") << QVariant(QStringLiteral("5.")) << true;
        QTest::newRow("blanks around") << QVariant(QStringLiteral(" 12 ")) << true;
        // A minus behind the number is accepted, but a minus or point without digits is not.
        // Unlike vb::val, which would read 12 from "12abc", the whole text has to be a number.
        QTest::newRow("trailing minus") << QVariant(QStringLiteral("12-")) << true;
        QTest::newRow("exponent") << QVariant(QStringLiteral("1e3")) << true;
        QTest::newRow("hex") << QVariant(QStringLiteral("&H1F")) << true;
        QTest::newRow("empty") << QVariant(QString()) << false;
        QTest::newRow("blank") << QVariant(QStringLiteral(" ")) << false;
        QTest::newRow("minus alone") << QVariant(QStringLiteral("-")) << false;
        QTest::newRow("point alone") << QVariant(QStringLiteral(".")) << false;
        QTest::newRow("two points") << QVariant(QStringLiteral("1.2.3")) << false;
        QTest::newRow("comma after point") << QVariant(QStringLiteral("1.2,3")) << false;
        QTest::newRow("letters") << QVariant(QStringLiteral("12abc")) << false;
        QTest::newRow("number") << QVariant(3.5) << true;
        QTest::newRow("Null") << QVariant() << false;
        QTest::newRow("date") << QVariant(QDate(2024, 1, 1)) << false;
    }
    void isNumeric()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, expected);
        QCOMPARE(vb::isNumeric(value), expected);
    }

    void cdbl()
    {
        QCOMPARE(vb::cdbl(QVariant(QStringLiteral("1,234.50"))), 1234.5);
        QCOMPARE(vb::cdbl(QVariant(QStringLiteral("(5)"))), -5.0);
        // A date converts to its count of days from 30 December 1899, so 1 January 1900 is 2. The
        // time is the fraction of a day, which makes noon on 31 December 1899 equal to 1.5.
        QCOMPARE(vb::cdbl(QVariant(QDate(1900, 1, 1))), 2.0);
        QCOMPARE(vb::cdbl(QVariant(QDateTime(QDate(1899, 12, 31), QTime(12, 0)))), 1.5);
        QVERIFY_THROWS_EXCEPTION(vb::Error, vb::cdbl(QVariant(QStringLiteral("12 Dr"))));
    }

    void cboolAndStr()
    {
        QVERIFY(vb::cbool(QVariant(QStringLiteral("TRUE"))));
        QVERIFY(!vb::cbool(QVariant(QStringLiteral("0"))));
        QVERIFY(vb::cbool(QVariant(QStringLiteral("-1"))));
        QVERIFY(vb::cbool(QVariant(2.5)));
        QVERIFY_THROWS_EXCEPTION(vb::Error, vb::cbool(QVariant(QStringLiteral("yes"))));
        // vb::str keeps a place for the sign, so a positive number starts with a blank, which
        // vb::cstr does not add.
        QCOMPARE(vb::str(5), QStringLiteral(" 5"));
        QCOMPARE(vb::str(-5), QStringLiteral("-5"));
        QCOMPARE(vb::str(0.5), QStringLiteral(" 0.5"));
    }

    void errors()
    {
        // vb::objectError adds its argument to a fixed negative base, which keeps a program's own
        // errors apart from positive numbers such as 6 and 13.
        QCOMPARE(vb::objectError(0), -2147221504);
        QCOMPARE(vb::objectError(1), -2147221503);
        QCOMPARE(vb::objectError(2), -2147221502);
        // Given a number alone, vb::Error looks up the description itself. The longer form keeps
        // the caller's source and text unchanged.
        const vb::Error overflow(6);
        QCOMPARE(overflow.description, QStringLiteral("Overflow"));
        QVERIFY(QByteArray(overflow.what()).contains("Overflow"));
        const vb::Error own(vb::objectError(1), QStringLiteral("clsGridInputs"), QStringLiteral("Own text."));
        QCOMPARE(own.number, -2147221503);
        QCOMPARE(own.source, QStringLiteral("clsGridInputs"));
        QCOMPARE(own.description, QStringLiteral("Own text."));
        QCOMPARE(vb::Error(93).description, QStringLiteral("Invalid pattern string"));
    }
};

TEJORA_TEST(tst_VbNumbers)
#include "tst_VbNumbers.moc"

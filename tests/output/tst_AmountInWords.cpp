// Amounts in words with Indian grouping.

#include "core/mdlAmountInWords.h"
#include "tests/support/TestMain.h"

#include <QTest>

// Exact wording is compared, spaces and the spelling "Fourty" included, so any change to the words
// shows up here. The table covers AmountToWords with its two switches; the other tests cover
// joined calls and repeated calls.
class tst_AmountInWords : public QObject
{
    Q_OBJECT
private slots:
    void amounts_data()
    {
        // prefix asks for the leading "Rs." and closing for the final "Only". The names and types
        // have to match the QFETCH lines in amounts().
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("prefix");
        QTest::addColumn<bool>("closing");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lakh") << "123456" << true << true
                              << "Rs. One Lakh Twenty Three Thousand Four Hundred Fifty Six Only";
        // Groups from the right are three digits, then two and two, with the rest as crores: 1 |
        // 23 | 45 | 678.
        QTest::newRow("crore") << "12345678" << false << false
                               << "One Crore Twenty Three Lakh Fourty Five Thousand Six Hundred Seventy Eight";
        QTest::newRow("1 crore 1 lakh") << "10100000" << true << true << "Rs. One Crore One Lakh Only";
        QTest::newRow("largest") << "99999999" << true << true
                                 << "Rs. Nine Crore Ninety Nine Lakh Ninety Nine Thousand Nine Hundred Ninety Nine Only";
        QTest::newRow("1000") << "1000" << false << false << "One Thousand";
        QTest::newRow("20") << "20" << false << false << "Twenty";
        QTest::newRow("20000 one blank") << "20000" << false << false << "Twenty Thousand";
        QTest::newRow("110") << "110" << false << false << "One Hundred Ten";
        QTest::newRow("105") << "105" << false << false << "One Hundred Five";
        QTest::newRow("11000") << "11000" << false << false << "Eleven Thousand";
        QTest::newRow("100000") << "100000" << false << false << "One Lakh";
        QTest::newRow("15") << "15" << false << false << "Fifteen";
        // Zero has no words of its own, so the space after the prefix and the one before "Only"
        // meet and leave two.
        QTest::newRow("zero") << "0" << true << true << "Rs.  Only";
        // Without whole rupees the "Rs." is dropped although prefix is true.
        QTest::newRow("paise only") << "0.50" << true << true << "Fifty Paise Only";
        QTest::newRow("whole and paise") << "1234.50" << true << true
                                         << "Rs. One Thousand Two Hundred Thirty Four and Fifty Paise Only";
        QTest::newRow("zero paise") << "123.00" << true << true << "Rs. One Hundred Twenty Three Only";
        QTest::newRow("trailing point") << "123." << true << true << "Rs. One Hundred Twenty Three Only";
        // The sign leaves no trace in the words.
        QTest::newRow("negative") << "-105" << false << false << "One Hundred Five";
        // Reading stops at the comma, leaving 1.
        QTest::newRow("grouping stops the number") << "1,234" << false << false << "One";
        // The digit after the point is read as the number 5, not as fifty, and with closing false
        // no "Paise" follows.
        QTest::newRow("half to even") << "2.5" << false << false << "Two and Five";
        // Crore is the highest unit, so its count may itself pass ninety nine.
        QTest::newRow("ten crore") << "1000000000" << false << false << "One Hundred Crore";
    }
    void amounts()
    {
        QFETCH(QString, amount);
        QFETCH(bool, prefix);
        QFETCH(bool, closing);
        QFETCH(QString, expected);
        QCOMPARE(AmountToWords(amount, prefix, closing), expected);
    }

    // Rupees and paise converted apart and joined by the caller must read the same as the single
    // call on "1234.50" in the table above.
    void callersPaiseForm()
    {
        const QString text = AmountToWords(QStringLiteral("1234"), true, false) + QStringLiteral(" and ")
            + AmountToWords(QStringLiteral("50"), false, false) + QStringLiteral(" Paise Only");
        QCOMPARE(text, QStringLiteral("Rs. One Thousand Two Hundred Thirty Four and Fifty Paise Only"));
    }

    // Long and short numbers alternate, so words left over from one call would appear in the next:
    // "Seven" has to stand alone after a ten digit number.
    void nothingCarriesOver()
    {
        QCOMPARE(WholeNumberToWords(QStringLiteral("1234567890")),
                 QStringLiteral("One Hundred Twenty Three Crore Fourty Five Lakh Sixty Seven Thousand Eight Hundred Ninety"));
        QCOMPARE(WholeNumberToWords(QStringLiteral("7")), QStringLiteral("Seven"));
        // Far beyond the defined range: words of some kind, no failure.
        QVERIFY(!AmountToWords(QStringLiteral("1E+300"), false, false).isEmpty());
        // Shows that the huge amount just before left nothing behind.
        QCOMPARE(WholeNumberToWords(QStringLiteral("12")), QStringLiteral("Twelve"));
        // A whole number's words round halves to the even neighbour.
        QCOMPARE(WholeNumberToWords(QStringLiteral("2.5")), QStringLiteral("Two"));
        // Together with 2.5 this pins the rule: rounding halves up would give Three for 2.5, and
        // cutting off would give Three here.
        QCOMPARE(WholeNumberToWords(QStringLiteral("3.5")), QStringLiteral("Four"));
    }
};

TEJORA_TEST(tst_AmountInWords)
#include "tst_AmountInWords.moc"

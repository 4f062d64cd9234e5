/*
 * Checks the vb text functions: pattern matching, searching, replacing, trimming, cutting,
 * splitting and the conversion between QString and single-byte text. The larger groups are tables
 * whose rows Qt Test passes one by one to the slot of the same name, and the smaller ones compare
 * directly. Positions count from 1 and a search that finds nothing gives 0, so results cannot be
 * used as QString indexes without subtracting 1. Comparison is by exact case unless a text-compare
 * flag is set. A start, length or code outside the permitted range raises vb::Error, while
 * reaching past the end of a text just gives what is there.
 */
#include "platform/runtime/vb.h"
#include "tests/support/TestMain.h"

#include <QTest>

// Like, InStr, Replace, Split, trimming and the Windows-1252 code page.
class tst_VbText : public QObject {
    Q_OBJECT

private slots:
    void like_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("expected");
        QTest::newRow("star at end") << "ABC"
                                     << "A*" << true;
        QTest::newRow("star at start") << "ABC"
                                       << "*C" << true;
        QTest::newRow("star in middle") << "ABCABC"
                                        << "A*B*C" << true;
        // Taking the first A as the start of "AB" fails, because another A follows it. The star
        // then has to give up its empty match, take that A itself and let "AB" match the rest.
        QTest::newRow("star backtracks") << "AAB"
                                         << "*AB" << true;
        QTest::newRow("question mark") << "ABC"
                                       << "A?C" << true;
        QTest::newRow("question mark needs a character") << ""
                                                         << "?" << false;
        // A star matches no characters at all, so it accepts empty text, whereas a question mark
        // needs exactly one character.
        QTest::newRow("star on empty") << ""
                                       << "*" << true;
        QTest::newRow("digit") << "A1C"
                               << "A#C" << true;
        QTest::newRow("not a digit") << "ABC"
                                     << "A#C" << false;
        QTest::newRow("range") << "B"
                               << "[A-C]" << true;
        QTest::newRow("outside range") << "D"
                                       << "[A-C]" << false;
        // An exclamation mark right after the opening bracket reverses the set, so D matches
        // because it is outside A to C.
        QTest::newRow("negated range") << "D"
                                       << "[!A-C]" << true;
        QTest::newRow("negated hit") << "B"
                                     << "[!A-C]" << false;
        QTest::newRow("list") << "X"
                              << "[XYZ]" << true;
        // Brackets take away the special meaning of a star, which makes this the way to look for a
        // real one: "A[*]B" matches "A*B" but not "AXB".
        QTest::newRow("literal star in brackets") << "A*B"
                                                  << "A[*]B" << true;
        QTest::newRow("literal star needed") << "AXB"
                                             << "A[*]B" << false;
        QTest::newRow("menu names") << "MENU_12"
                                    << "MENU_*" << true;
        // The pattern has to cover the whole text. Finding a piece inside a longer text needs a
        // star on both sides, as in "*KUM*".
        QTest::newRow("too short") << "ABC"
                                   << "AB" << false;
        QTest::newRow("binary compare") << "abc"
                                        << "ABC" << false;
        QTest::newRow("search box pattern") << "RAMESH KUMAR"
                                            << "*KUM*" << true;
    }
    void like()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(bool, expected);
        QCOMPARE(vb::like(text, pattern), expected);
    }

    void likeUnclosedBracket()
    {
        // Empty text is tried as well, because a matcher that stopped as soon as the text ran out
        // would return false and never notice the broken pattern. Error 93 must be raised either
        // way.
        for (const QString& text : { QStringLiteral("A"), QString() }) {
            try {
                vb::like(text, QStringLiteral("[A"));
                QFAIL("no error raised");
            } catch (const vb::Error& e) {
                QCOMPARE(e.number, 93);
            }
        }
    }

    void inStr_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("find");
        QTest::addColumn<bool>("textCompare");
        QTest::addColumn<int>("expected");
        QTest::newRow("text compare") << 1 << "Hello"
                                      << "LL" << true << 3;
        QTest::newRow("binary compare") << 1 << "Hello"
                                        << "LL" << false << 0;
        // The result counts from the beginning of the text and not from the start position:
        // searching "Hello" from 4 finds the second l at 4, not at 1.
        QTest::newRow("from start") << 4 << "Hello"
                                    << "l" << false << 4;
        QTest::newRow("past the end") << 6 << "Hello"
                                      << "o" << false << 0;
        // An empty search text is found at once at the start position, here 2. If the searched
        // text is empty too, the answer is 0, as the next row shows.
        QTest::newRow("empty find") << 2 << "abc"
                                    << "" << false << 2;
        QTest::newRow("empty text") << 1 << ""
                                    << "" << false << 0;
        QTest::newRow("not found") << 1 << "abc"
                                   << "d" << true << 0;
    }
    void inStr()
    {
        QFETCH(int, start);
        QFETCH(QString, s);
        QFETCH(QString, find);
        QFETCH(bool, textCompare);
        QFETCH(int, expected);
        QCOMPARE(vb::inStr(start, s, find, textCompare), expected);
    }

    void inStrErrors()
    {
        // Positions begin at 1, so a start of 0 is an error and is not treated as the beginning.
        QVERIFY_THROWS_EXCEPTION(vb::Error, vb::inStr(0, QStringLiteral("abc"), QStringLiteral("a")));
        QCOMPARE(vb::inStr(QStringLiteral("a.b.c"), QStringLiteral(".")), 2);
        QCOMPARE(vb::inStrRev(QStringLiteral("a.b.c"), QStringLiteral(".")), 4);
        // The backward search begins at position 3, so the point at 4 is passed over and the one
        // at 2 is found. The result still counts from the left.
        QCOMPARE(vb::inStrRev(QStringLiteral("a.b.c"), QStringLiteral("."), 3), 2);
    }

    void replace_data()
    {
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("with");
        QTest::addColumn<bool>("textCompare");
        QTest::addColumn<QString>("expected");
        QTest::newRow("every occurrence") << "a-b-c"
                                          << "-"
                                          << "/" << false << "a/b/c";
        // Text compare ignores case while searching, so both "Rs." and "rs." go. The blanks around
        // the 5 are not part of the match and stay.
        QTest::newRow("text compare") << "Rs. 5 rs."
                                      << "RS."
                                      << "" << true << " 5 ";
        QTest::newRow("binary compare") << "Rs. 5 rs."
                                        << "RS."
                                        << "" << false << "Rs. 5 rs.";
        // Empty search text leaves the input unchanged. It matches at every position, so a simple
        // search loop would never move forward.
        QTest::newRow("empty find") << "abc"
                                    << ""
                                    << "x" << false << "abc";
        QTest::newRow("blanks removed") << "A B C"
                                        << " "
                                        << "" << false << "ABC";
    }
    void replace()
    {
        QFETCH(QString, s);
        QFETCH(QString, find);
        QFETCH(QString, with);
        QFETCH(bool, textCompare);
        QFETCH(QString, expected);
        QCOMPARE(vb::replace(s, find, with, textCompare), expected);
    }

    void trimAndCase()
    {
        QCOMPARE(vb::trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
        // Only blanks are trimmed. The tab in front stays, and the blank before the line end stays
        // too, because the carriage return and line feed after it are not removed.
        QCOMPARE(vb::trim(QStringLiteral("\ta \r\n")), QStringLiteral("\ta \r\n"));
        QCOMPARE(vb::ltrim(QStringLiteral("  a ")), QStringLiteral("a "));
        QCOMPARE(vb::rtrim(QStringLiteral("  a ")), QStringLiteral("  a"));
        QCOMPARE(vb::ucase(QStringLiteral("abc")), QStringLiteral("ABC"));
        QCOMPARE(vb::lcase(QStringLiteral("ABC")), QStringLiteral("abc"));
        // A word starts at the beginning or after a blank or tab, and its other letters become
        // lower case. An apostrophe or hyphen starts no new word, so SMITH turns into smith.
        // Double blanks are kept.
        QCOMPARE(vb::properCase(QStringLiteral("o'neil-SMITH  ram\tlal")), QStringLiteral("O'neil-smith  Ram\tLal"));
        QCOMPARE(vb::strComp(QStringLiteral("abc"), QStringLiteral("ABC"), true), 0);
        // By character code, a lower-case a (97) comes after an upper-case A (65), so the result
        // is 1. With text compare the two are equal.
        QCOMPARE(vb::strComp(QStringLiteral("abc"), QStringLiteral("ABC")), 1);
    }

    void pieces()
    {
        QCOMPARE(vb::left(QStringLiteral("abc"), 5), QStringLiteral("abc"));
        QCOMPARE(vb::left(QStringLiteral("abc"), 0), QString());
        QCOMPARE(vb::right(QStringLiteral("abc"), 2), QStringLiteral("bc"));
        QCOMPARE(vb::mid(QStringLiteral("Hello"), 2, 3), QStringLiteral("ell"));
        QCOMPARE(vb::mid(QStringLiteral("Hello"), 2), QStringLiteral("ello"));
        // A start beyond the end gives empty text without an error, but a start of 0 or a negative
        // length raises one.
        QCOMPARE(vb::mid(QStringLiteral("Hello"), 10), QString());
        QCOMPARE(vb::space(3), QStringLiteral("   "));
        QCOMPARE(vb::string(3, u'-'), QStringLiteral("---"));
        QVERIFY_THROWS_EXCEPTION(vb::Error, vb::mid(QStringLiteral("Hello"), 0));
        QVERIFY_THROWS_EXCEPTION(vb::Error, vb::left(QStringLiteral("Hello"), -1));
    }

    void split_data()
    {
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("delimiter");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty parts kept") << "a,b,,c"
                                          << "," << -1 << QStringList { "a", "b", "", "c" };
        // Empty text gives a list with no entries, not one empty entry, so a caller must check the
        // size before taking the first part. An empty delimiter, in contrast, gives the whole text
        // as one part.
        QTest::newRow("empty text gives none") << ""
                                               << "," << -1 << QStringList {};
        QTest::newRow("empty delimiter") << "abc"
                                         << "" << -1 << QStringList { "abc" };
        // The limit caps the number of parts, and the last one keeps the remaining text with its
        // delimiters: "a,b,c" with 2 gives "a" and "b,c". A limit of -1 means no cap.
        QTest::newRow("limit") << "a,b,c"
                               << "," << 2 << QStringList { "a", "b,c" };
        QTest::newRow("group of columns") << "1+3"
                                          << "+" << -1 << QStringList { "1", "3" };
        QTest::newRow("trailing delimiter") << "a;"
                                            << ";" << -1 << QStringList { "a", "" };
    }
    void split()
    {
        QFETCH(QString, s);
        QFETCH(QString, delimiter);
        QFETCH(int, limit);
        QFETCH(QStringList, expected);
        QCOMPARE(vb::split(s, delimiter, limit), expected);
    }

    void ansi()
    {
        const QString text = QStringLiteral("Rs. \u20B95 \u2013 caf\u00E9 \u20AC");
        const QByteArray bytes = vb::toAnsi(text);
        // The rupee sign has no place in the code page and becomes a question mark, so this
        // conversion can lose text. The dash, the accented e and the euro sign each become one
        // byte.
        QCOMPARE(bytes, QByteArray("Rs. ?5 \x96 caf\xE9 \x80"));
        QCOMPARE(vb::fromAnsi(QByteArray("\x80\x96\xE9")), QStringLiteral("\u20AC\u2013\u00E9"));
        // The character takes two UTF-16 units in a QString but must give a single question mark,
        // so the pair has to be handled as one character.
        QCOMPARE(vb::toAnsi(QStringLiteral("\U0001F600")), QByteArray("?"));
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        // All 256 byte values must survive the way to QString and back, including zero and the
        // codes to which the code page assigns no character. Otherwise bytes held as text would
        // change.
        QCOMPARE(vb::toAnsi(vb::fromAnsi(all)), all);
        // vb::chr and vb::asc use code page numbers, not Unicode ones: 150 is the en dash U+2013,
        // and the euro sign U+20AC is 128. Codes from 256 up and empty text raise an error.
        QCOMPARE(vb::chr(150), QStringLiteral("\u2013"));
        QCOMPARE(vb::chr(12), QStringLiteral("\f"));
        QCOMPARE(vb::asc(QStringLiteral("\u20AC")), 128);
        QCOMPARE(vb::asc(QStringLiteral("A")), 65);
        QVERIFY_THROWS_EXCEPTION(vb::Error, vb::chr(256));
        QVERIFY_THROWS_EXCEPTION(vb::Error, vb::asc(QString()));
    }
};

TEJORA_TEST(tst_VbText)
#include "tst_VbText.moc"

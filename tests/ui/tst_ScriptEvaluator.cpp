#include "platform/runtime/VbError.h"
#include "platform/script/ScriptEvaluator.h"
#include "tests/support/TestMain.h"

#include <QTest>

class tst_ScriptEvaluator : public QObject {
    Q_OBJECT

private slots:
    void values_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<double>("value");

        // Precedence and grouping.
        QTest::newRow("mul before add") << "1+2*3" << 7.0;
        QTest::newRow("parentheses") << "(1+2)*3" << 9.0;
        QTest::newRow("division is a fraction") << "7/2" << 3.5;
        QTest::newRow("percentage rows") << "200+(200*10/100)" << 220.0;
        QTest::newRow("percentage of") << "500*2/100" << 10.0;
        QTest::newRow("blanks") << "  3 *  4 " << 12.0;
        QTest::newRow("nested") << "((2+3)*(4-1))/5" << 3.0;
        // Power: left to right, above negation.
        QTest::newRow("power") << "2^10" << 1024.0;
        QTest::newRow("power left to right") << "2^3^2" << 64.0;
        QTest::newRow("negation after power") << "-2^2" << -4.0;
        QTest::newRow("negated base in parentheses") << "(-2)^2" << 4.0;
        QTest::newRow("negative exponent") << "2^-1" << 0.5;
        QTest::newRow("power above mul") << "3*2^2" << 12.0;
        // Unary signs.
        QTest::newRow("minus minus") << "5--3" << 8.0;
        QTest::newRow("minus plus") << "5-+3" << 2.0;
        QTest::newRow("double negation") << "--4" << 4.0;
        QTest::newRow("negation times") << "-3*-2" << 6.0;
        // Integer division: operands rounded half to even, result truncated.
        QTest::newRow("int div") << "7\\2" << 3.0;
        QTest::newRow("int div truncates toward zero") << "-7\\2" << -3.0;
        QTest::newRow("int div 2.5 rounds to 2") << "2.5\\1" << 2.0;
        QTest::newRow("int div 3.5 rounds to 4") << "3.5\\1" << 4.0;
        QTest::newRow("int div both rounded") << "7.5\\2.5" << 4.0;
        QTest::newRow("int div below mul") << "7\\2*2" << 1.0;
        // Mod: rounded operands, sign of the dividend, below \ and above + -.
        QTest::newRow("mod") << "17 Mod 5" << 2.0;
        QTest::newRow("mod any case") << "17 MOD 5" << 2.0;
        QTest::newRow("mod without blank before") << "17Mod 5" << 2.0;
        QTest::newRow("mod negative dividend") << "-17 Mod 5" << -2.0;
        QTest::newRow("mod negative divisor") << "17 Mod -5" << 2.0;
        QTest::newRow("mod 5.5 rounds to 6") << "5.5 Mod 3" << 0.0;
        QTest::newRow("mod 4.5 rounds to 4") << "4.5 Mod 3" << 1.0;
        QTest::newRow("mod below int div") << "8\\3 Mod 2" << 0.0;
        QTest::newRow("mod below mul") << "2*3 Mod 4" << 2.0;
        QTest::newRow("mod above minus") << "10-2 Mod 3" << 8.0;
        QTest::newRow("mod parenthesised") << "(17)Mod(5)" << 2.0;
        // Literals.
        QTest::newRow("exponent literal") << "1E3" << 1000.0;
        QTest::newRow("small exponent") << "1.5e-2" << 0.015;
        QTest::newRow("signed exponent") << "2E+2*2" << 400.0;
        QTest::newRow("leading point") << ".5+.5" << 1.0;
        QTest::newRow("trailing point") << "5." << 5.0;
        QTest::newRow("large") << "1E300*1E5" << 1E305;
    }

    void values()
    {
        QFETCH(QString, expression);
        QFETCH(double, value);
        ScriptEvaluator script;
        QCOMPARE(script.eval(expression), value);
    }

    void errors_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");

        QTest::newRow("division by zero") << "5/0" << 11 << "Division by zero";
        QTest::newRow("division by computed zero") << "5/(2-2)" << 11 << "Division by zero";
        QTest::newRow("int div by zero") << "5\\0" << 11 << "Division by zero";
        QTest::newRow("int div by a half") << "5\\0.5" << 11 << "Division by zero"; // 0.5 rounds to 0
        QTest::newRow("mod by zero") << "5 Mod 0" << 11 << "Division by zero";
        QTest::newRow("zero by zero") << "0/0" << 6 << "Overflow";
        QTest::newRow("result beyond double") << "1E308*10" << 6 << "Overflow";
        QTest::newRow("literal beyond double") << "1E999" << 6 << "Overflow";
        QTest::newRow("int div beyond long") << "3000000000\\1" << 6 << "Overflow";
        QTest::newRow("mod beyond long") << "1 Mod 3000000000" << 6 << "Overflow";
        QTest::newRow("power of zero") << "0^-1" << 5 << "Invalid procedure call or argument";
        QTest::newRow("no real root") << "(-8)^(1/3)" << 5 << "Invalid procedure call or argument";
        QTest::newRow("stray percent") << "200+10%" << 1032 << "Invalid character";
        QTest::newRow("percent operator") << "5 % 3" << 1032 << "Invalid character";
        QTest::newRow("grouping comma") << "1,000" << 1032 << "Invalid character";
        QTest::newRow("empty") << "" << 1002 << "Syntax error";
        QTest::newRow("blank") << "   " << 1002 << "Syntax error";
        QTest::newRow("missing operand") << "1+" << 1002 << "Syntax error";
        QTest::newRow("two operators") << "2**3" << 1002 << "Syntax error";
        QTest::newRow("unclosed") << "(1+2" << 1006 << "Expected ')'";
        QTest::newRow("unopened") << "1+2)" << 1002 << "Syntax error";
        QTest::newRow("empty parentheses") << "()" << 1002 << "Syntax error";
        QTest::newRow("two points") << "1.2.3" << 1002 << "Syntax error";
        QTest::newRow("exponent without digits") << "1E" << 1002 << "Syntax error";
        QTest::newRow("lone point") << "." << 1002 << "Syntax error";
        QTest::newRow("name") << "abc" << 1002 << "Syntax error";
        QTest::newRow("name glued to number") << "2x" << 1002 << "Syntax error";
        QTest::newRow("function call") << "CreateObject(1)" << 1002 << "Syntax error";
        QTest::newRow("statement") << "5: Shell 1" << 1032 << "Invalid character";
        QTest::newRow("mod without right side") << "5 Mod" << 1002 << "Syntax error";
        QTest::newRow("word starting with mod") << "5 Modx 3" << 1002 << "Syntax error";
    }

    void errors()
    {
        QFETCH(QString, expression);
        QFETCH(int, number);
        QFETCH(QString, description);
        ScriptEvaluator script;
        try {
            const double value = script.eval(expression);
            QFAIL(qPrintable(QStringLiteral("no error, got %1").arg(value)));
        } catch (const vb::Error& e) {
            QCOMPARE(e.number, number);
            QCOMPARE(e.description, description);
        }
    }

    void resultAsText_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("text");
        QTest::newRow("fraction") << "7/2"
                                  << "3.5";
        QTest::newRow("whole") << "1250*1"
                               << "1250";
        QTest::newRow("fifteen digits") << "1/3"
                                        << "0.333333333333333";
        QTest::newRow("binary residue hidden") << "0.1+0.2"
                                               << "0.3";
        QTest::newRow("negative") << "5-8"
                                  << "-3";
        QTest::newRow("E notation") << "10^15"
                                    << "1E+15";
    }

    void resultAsText()
    {
        QFETCH(QString, expression);
        QFETCH(QString, text);
        ScriptEvaluator script;
        script.setLanguage(QStringLiteral("VBScript"));
        QCOMPARE(script.evalText(expression), text);
    }

    void languageIsAcceptedAndIgnored()
    {
        ScriptEvaluator script;
        script.setLanguage(QStringLiteral("JScript"));
        QCOMPARE(script.language(), QStringLiteral("JScript"));
        QCOMPARE(script.eval(QStringLiteral("17 Mod 5")), 2.0);
    }
};

TEJORA_TEST(tst_ScriptEvaluator)
#include "tst_ScriptEvaluator.moc"

/*
 * Computes an arithmetic text by recursive descent: each precedence level has a function that
 * calls the next tighter one for its operands, from additive (loosest) down to primary. They share
 * one position in the text, which only moves forward. Values are worked out while reading, so in
 * "1/0 )" the division error is thrown before the stray bracket is seen. Failures leave as
 * vb::Error through fail.
 */
#include "platform/script/ScriptEvaluator.h"

#include "platform/runtime/VbError.h"
#include "platform/runtime/vb.h"

#include <cmath>
#include <limits>

namespace {

const QString source = QStringLiteral("ScriptEvaluator");

[[noreturn]] void fail(int number, const char* description)
{
    throw vb::Error(number, source, QString::fromLatin1(description));
}

// Floating point overflows silently, so results pass through here before the next step uses them:
// 1E308*10 becomes infinity and throws 6, (-8)^0.5 becomes NaN and throws 5.
double checked(double value)
{
    if (std::isnan(value))
        fail(5, "Invalid procedure call or argument");
    if (std::isinf(value))
        fail(6, "Overflow");
    return value;
}

// \ and Mod work on Longs: operands rounded half to even first.
qint64 toLong(double value)
{
    const double rounded = std::nearbyint(value);
    // The range is tested after rounding: 2147483647.4 passes as 2147483647, while 2147483647.5
    // rounds to 2147483648 and overflows.
    if (rounded < double(std::numeric_limits<qint32>::min()) || rounded > double(std::numeric_limits<qint32>::max()))
        fail(6, "Overflow");
    return qint64(rounded);
}

// Keeps a reference to the text, which must outlive the parser, and never resets its position, so
// one parser serves one parse.
class Parser {
public:
    explicit Parser(const QString& text)
        : m_text(text)
    {
    }

    double parse()
    {
        skipBlanks();
        if (atEnd())
            fail(1002, "Syntax error");
        const double value = additive();
        skipBlanks();
        // Text left after a complete expression, as in "2 3" or "(1))", is an error and not
        // ignored.
        if (!atEnd())
            unexpected();
        return value;
    }

private:
    const QString& m_text;
    qsizetype m_pos = 0;

    bool atEnd() const { return m_pos >= m_text.size(); }
    // At the end this is the null character, which matches no operator, digit or letter, so
    // callers may peek without testing for the end.
    QChar peek() const { return atEnd() ? QChar() : m_text.at(m_pos); }

    void skipBlanks()
    {
        while (!atEnd() && (peek() == QLatin1Char(' ') || peek() == QLatin1Char('\t')))
            ++m_pos;
    }

    static bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

    [[noreturn]] void unexpected() const
    {
        const QChar c = peek();
        // A character the grammar knows is merely in the wrong place (1002); one it never uses,
        // such as "%", is invalid (1032).
        const bool known = c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('(')
            || c == QLatin1Char(')') || QStringLiteral("+-*/\\^").contains(c);
        if (atEnd() || known)
            fail(1002, "Syntax error");
        fail(1032, "Invalid character");
    }

    // True and consumed when the next token is op.
    bool take(QChar op)
    {
        skipBlanks();
        if (peek() == op) {
            ++m_pos;
            return true;
        }
        return false;
    }

    bool takeMod()
    {
        skipBlanks();
        if (m_pos + 3 > m_text.size() || m_text.mid(m_pos, 3).compare(QLatin1String("mod"), Qt::CaseInsensitive) != 0)
            return false;
        // The word must end here: "5 Mod3" or "5 Model" holds no operator.
        if (m_pos + 3 < m_text.size() && isWordChar(m_text.at(m_pos + 3)))
            return false;
        m_pos += 3;
        return true;
    }

    double additive()
    {
        double value = modulo();
        // Looping keeps equal operators left to right: 10-4-3 is 3, where recursion on the right
        // side would give 9.
        for (;;) {
            if (take(QLatin1Char('+')))
                value = checked(value + modulo());
            else if (take(QLatin1Char('-')))
                value = checked(value - modulo());
            else
                return value;
        }
    }

    double modulo()
    {
        double value = integerDivision();
        while (takeMod()) {
            const qint64 divisor = toLong(integerDivision());
            const qint64 dividend = toLong(value);
            // Tested after rounding, so 5 Mod 0.4 also divides by zero.
            if (divisor == 0)
                fail(11, "Division by zero");
            value = double(dividend % divisor); // C++ keeps the dividend's sign, as VBScript does
        }
        return value;
    }

    double integerDivision()
    {
        double value = multiplicative();
        while (take(QLatin1Char('\\'))) {
            const qint64 divisor = toLong(multiplicative());
            const qint64 dividend = toLong(value);
            if (divisor == 0)
                fail(11, "Division by zero");
            value = double(dividend / divisor); // truncates toward zero
        }
        return value;
    }

    double multiplicative()
    {
        double value = unary();
        for (;;) {
            if (take(QLatin1Char('*'))) {
                value = checked(value * unary());
            } else if (take(QLatin1Char('/'))) {
                const double divisor = unary();
                // A zero divisor must be caught before dividing: checked would see infinity for
                // 1/0 and throw 6 instead of 11, and NaN for 0/0 and throw 5 instead of 6.
                if (divisor == 0.0) {
                    if (value == 0.0)
                        fail(6, "Overflow");
                    fail(11, "Division by zero");
                }
                value = checked(value / divisor);
            } else {
                return value;
            }
        }
    }

    // Negation binds less tightly than ^: -2^2 is -(2^2).
    double unary()
    {
        // Recursion lets signs repeat ("--2" is 2), and as * and / read their operands here,
        // "2*-3" needs no brackets.
        if (take(QLatin1Char('-')))
            return -unary();
        if (take(QLatin1Char('+')))
            return unary();
        return power();
    }

    double power()
    {
        double value = primary();
        // Each power becomes the base of the next: 2^3^2 is 8^2 = 64, not 2^9.
        while (take(QLatin1Char('^')))
            value = raise(value, exponent());
        return value;
    }

    // The right side of ^ may carry its own sign (2^-1); it takes no further ^, which
    // keeps 2^3^2 left to right.
    double exponent()
    {
        if (take(QLatin1Char('-')))
            return -exponent();
        if (take(QLatin1Char('+')))
            return exponent();
        return primary();
    }

    static double raise(double base, double exp)
    {
        // std::pow would give infinity here, which checked would report as 6 instead of 5.
        if (base == 0.0 && exp < 0.0)
            fail(5, "Invalid procedure call or argument");
        return checked(std::pow(base, exp));
    }

    double primary()
    {
        skipBlanks();
        if (take(QLatin1Char('('))) {
            skipBlanks();
            if (peek() == QLatin1Char(')'))
                fail(1002, "Syntax error");
            const double value = additive();
            // A text that ends inside the brackets, "(1+2", gets 1006; anything else in the way,
            // "(1 2)", is left to unexpected.
            if (!take(QLatin1Char(')'))) {
                skipBlanks();
                if (atEnd())
                    fail(1006, "Expected ')'");
                unexpected();
            }
            return value;
        }
        if (peek().isDigit() || peek() == QLatin1Char('.'))
            return number();
        unexpected();
    }

    double number()
    {
        const qsizetype start = m_pos;
        bool digits = false;
        while (!atEnd() && peek().isDigit()) {
            ++m_pos;
            digits = true;
        }
        if (peek() == QLatin1Char('.')) {
            ++m_pos;
            while (!atEnd() && peek().isDigit()) {
                ++m_pos;
                digits = true;
            }
        }
        // One digit on either side of the point is enough: ".5" and "5." pass, "." alone does not.
        if (!digits)
            fail(1002, "Syntax error");
        if (peek() == QLatin1Char('e') || peek() == QLatin1Char('E')) {
            // "2E3" is a literal, but "2 Mod 3" must not read as one: an exponent needs digits.
            qsizetype p = m_pos + 1;
            if (p < m_text.size() && (m_text.at(p) == QLatin1Char('+') || m_text.at(p) == QLatin1Char('-')))
                ++p;
            if (p >= m_text.size() || !m_text.at(p).isDigit())
                fail(1002, "Syntax error");
            m_pos = p;
            while (!atEnd() && peek().isDigit())
                ++m_pos;
        }
        // A name glued to a number ("2x") is no arithmetic.
        if (!atEnd() && isWordChar(peek()) && !takeModAhead())
            fail(1002, "Syntax error");
        bool ok = false;
        const double value = m_text.mid(start, m_pos - start).toDouble(&ok);
        // The shape of the literal is already checked, so a failed conversion is reported as a
        // number out of range, as for "1E999".
        if (!ok || std::isinf(value))
            fail(6, "Overflow");
        return value;
    }

    // "5Mod 3" is still a Mod.
    bool takeModAhead() const
    {
        // The same test as takeMod but without moving, so that modulo still finds the operator;
        // the two must stay in step.
        return m_pos + 3 <= m_text.size()
            && m_text.mid(m_pos, 3).compare(QLatin1String("mod"), Qt::CaseInsensitive) == 0
            && (m_pos + 3 == m_text.size() || !isWordChar(m_text.at(m_pos + 3)));
    }
};

}

// Each call has its own parser, so nothing carries over between evaluations, and the language set
// does not affect the result.
double ScriptEvaluator::eval(const QString& expression) const { return Parser(expression).parse(); }

QString ScriptEvaluator::evalText(const QString& expression) const { return vb::cstr(eval(expression)); }

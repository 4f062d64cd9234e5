#pragma once
// Evaluates VBScript arithmetic: numbers (with exponents), ^ + - * / \ Mod and
// parentheses, with VBScript's precedence. There are no names, functions or statements,
// so a text can compute a number and nothing else.
//
// Errors are vb::Error with VBScript's numbers:
//   11 "Division by zero"   (x / 0 with x <> 0, x \ 0, x Mod 0)
//    6 "Overflow"           (0 / 0, a result or literal beyond Double, \ or Mod operands beyond Long)
//    5 "Invalid procedure call or argument" (a power with no real result, (-8) ^ (1 / 3))
// 1002 "Syntax error"       (a misplaced or missing operand or operator, an empty text, a name)
// 1006 "Expected ')'"
// 1032 "Invalid character"  (anything outside the grammar, a stray "%" included)

#include <QString>

class ScriptEvaluator {
public:
    // Only VBScript is spoken; the name is kept for callers that set it.
    void setLanguage(const QString& language) { m_language = language; }
    QString language() const { return m_language; }

    double eval(const QString& expression) const;
    // The result as VBScript prints it (vb::cstr: 15 significant digits, no grouping).
    QString evalText(const QString& expression) const;

private:
    QString m_language = QStringLiteral("VBScript");
};

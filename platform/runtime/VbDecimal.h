#pragma once
// Internal: decimal digits of a double as VB sees them (rounded to 15 significant digits first),
// so that 2.675 rounds to 2.68 and 1.005 to 1.01 as the program's users expect.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace vb::detail {

// |x| as 0.D × 10^exponent with D the significant digits, trailing zeros removed (empty for zero).
struct Significant {
    QByteArray digits;
    int exponent = 0;
};
Significant significant(double absValue);

// |x| rounded to `decimals` places: integer digits (no leading zeros, empty for zero) and exactly
// `decimals` fraction digits. Ties go away from zero, or to the even digit when halfEven.
struct Fixed {
    QByteArray integer;
    QByteArray fraction;
    bool isZero() const;
};
Fixed fixed(double absValue, int decimals, bool halfEven);

double toDouble(const Fixed& f, bool negative);

// A text read as IsNumeric reads it (grouping commas, a sign in front or behind, parentheses, "&H").
std::optional<double> parseNumberText(const QString& text);
// A date as VB's Double: days since 30/12/1899, the time as a fraction; and back.
double serialOf(const QDateTime& d);
QDateTime dateOfSerial(double serial);
// parseDate without building a QDateTime (which costs a time-zone look-up).
bool parseDateParts(const QString& text, QDate& date, QTime& time);

} // namespace vb::detail

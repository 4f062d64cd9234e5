#include "platform/runtime/VbDecimal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vb::detail {

Significant significant(double absValue)
{
    Significant s;
    // Zero, infinity and NaN give no digits, which fixed turns into zeros.
    if (absValue == 0 || !std::isfinite(absValue))
        return s;
    // to_chars gives what "%.14e" gives, without printf's cost (grids convert every cell).
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf - 1, absValue, std::chars_format::scientific, 14).ptr;
    *end = '\0';
    // "d.dddddddddddddde±XX"
    s.digits.append(buf[0]);
    s.digits.append(buf + 2, 14);
    // The exponent counts the digits before the point: 123.45 gives "12345" and 3, 0.05 gives "5"
    // and -1.
    s.exponent = std::atoi(std::strchr(buf, 'e') + 1) + 1;
    while (!s.digits.isEmpty() && s.digits.back() == '0')
        s.digits.chop(1);
    return s;
}

// An integer part of "0" would count as not zero, so values below one must leave it empty, as
// fixed does.
bool Fixed::isZero() const { return integer.isEmpty() && fraction.count('0') == fraction.size(); }

namespace {

    // A value that is a whole number of units of its last place (most counts and amounts): its
    // 15 significant digits are that whole number's, so no rounding moves them and they are read
    // off it directly.
    bool fixedOfWholeUnits(double absValue, int decimals, Fixed& f)
    {
        static constexpr double powersOfTen[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9 };
        // Written as a negated test so that NaN is turned away too.
        if (decimals < 0 || decimals > 9 || !(absValue >= 0))
            return false;
        const double units = absValue * powersOfTen[decimals];
        // The bound keeps the number within 15 digits and the cast in range. 12.5 to two decimals
        // is 1250 units, split into "12" and "50".
        if (!(units < 1e15) || units != std::floor(units))
            return false;
        char buf[32];
        const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(units)).ptr;
        const int length = int(end - buf);
        if (units == 0) {
            f.fraction = QByteArray(decimals, '0');
        } else if (length > decimals) {
            f.integer = QByteArray(buf, length - decimals);
            f.fraction = QByteArray(end - decimals, decimals);
        } else {
            f.fraction = QByteArray(decimals - length, '0') + QByteArray(buf, length);
        }
        return true;
    }

}

Fixed fixed(double absValue, int decimals, bool halfEven)
{
    if (Fixed f; fixedOfWholeUnits(absValue, decimals, f))
        return f;
    Significant s = significant(absValue);
    QByteArray d = s.digits;
    int exp = s.exponent;
    // Negative when even the first digit lies beyond the rounding place, as 0.004 to one decimal.
    // At 0 a carry can still make a digit: 0.06 becomes 0.1.
    const int keep = exp + decimals;
    if (keep < 0) {
        d.clear();
    } else if (keep < d.size()) {
        const char first = d[keep];
        bool up;
        if (first != '5') {
            up = first > '5';
        } else {
            bool restNonZero = false;
            for (qsizetype i = keep + 1; i < d.size(); ++i)
                restNonZero = restNonZero || d[i] != '0';
            // An exact half goes to the even digit when halfEven is set: 2.5 gives 2 and 3.5 gives
            // 4. With no digit kept, the one before counts as an even 0.
            if (restNonZero || !halfEven)
                up = true;
            else
                up = keep > 0 && ((d[keep - 1] - '0') % 2 == 1);
        }
        d.truncate(keep);
        if (up) {
            qsizetype i = d.size() - 1;
            while (i >= 0 && d[i] == '9') {
                d[i] = '0';
                --i;
            }
            if (i >= 0) {
                d[i] = char(d[i] + 1);
            } else {
                // All digits were nines: 9.96 to one decimal turns "99" into "100", and the point
                // moves with it to give 10.0.
                d.prepend('1');
                ++exp;
            }
        }
    }

    Fixed f;
    bool allZero = true;
    for (char c : d)
        allZero = allZero && c == '0';
    if (d.isEmpty() || allZero) {
        f.fraction = QByteArray(decimals, '0');
        return f;
    }
    if (exp > 0) {
        f.integer = d.left(exp);
        if (f.integer.size() < exp)
            f.integer.append(QByteArray(exp - f.integer.size(), '0'));
        f.fraction = d.mid(exp);
    } else {
        f.fraction = QByteArray(-exp, '0') + d;
    }
    if (f.fraction.size() < decimals)
        f.fraction.append(QByteArray(decimals - f.fraction.size(), '0'));
    f.fraction.truncate(decimals);
    qsizetype lead = 0;
    while (lead < f.integer.size() && f.integer[lead] == '0')
        ++lead;
    f.integer.remove(0, lead);
    return f;
}

double toDouble(const Fixed& f, bool negative)
{
    QByteArray text = negative ? QByteArray("-") : QByteArray();
    text += f.integer.isEmpty() ? QByteArray("0") : f.integer;
    if (!f.fraction.isEmpty())
        text += '.' + f.fraction;
    const double v = std::strtod(text.constData(), nullptr);
    return v == 0 ? 0.0 : v; // no negative zero
}

} // namespace vb::detail

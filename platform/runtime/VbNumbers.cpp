/*
 * Reads numbers from text and variants, rounds them, and prints them back as text by Visual
 * Basic's rules. Text has two kinds of reader built on scanDecimal: val and leadingNumber take the
 * number at the front and ignore the rest, while parseNumber wants the whole text to be a number.
 * cdbl rests on parseNumber for text, and cint, clng, cbool and cstr for variants go through cdbl,
 * so a change in parseNumber reaches them all. Failure is a thrown Error with a number, except in
 * parseNumber, plainDecimal and plainNumber, which return an empty optional. Nothing is kept
 * between calls.
 */
#include "platform/runtime/VbDecimal.h"
#include "platform/runtime/vb.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace vb {

namespace {

    // val drops these characters wherever they stand, so "1 2 3" reads as 123. A carriage return
    // is not among them and ends the number.
    bool isValBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

    // ASCII digits only: accepted characters are narrowed to char and handed to strtod, which a
    // digit of another script would not survive.
    bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    // Digits and one point from `i` on (a sign first when `withSign`; commas before the point
    // skipped when `groupCommas`), copied to `plain`; `i` ends past them. The digits read.
    int scanDecimal(const QString& s, qsizetype& i, QByteArray& plain, bool withSign = true, bool groupCommas = false)
    {
        if (withSign && i < s.size() && (s[i] == u'+' || s[i] == u'-'))
            plain.append(char(s[i++].unicode()));
        // Signs and points are copied but not counted, so "-" and "." return 0, which the callers
        // take to mean that no number is there.
        int digits = 0;
        bool point = false;
        for (; i < s.size(); ++i) {
            const QChar c = s[i];
            if (isDigit(c)) {
                plain.append(char(c.unicode()));
                ++digits;
            } else if (groupCommas && c == u',' && !point) {
                // The spacing of commas is not checked: "1,2,3" gives 123. After the point a comma
                // ends the scan.
                continue;
            } else if (c == u'.' && !point) {
                point = true;
                plain.append('.');
            } else {
                break;
            }
        }
        return digits;
    }

    double checkedDouble(const QByteArray& text)
    {
        // strtod answers infinity when the value exceeds a double; that becomes error 6 here
        // instead of travelling on as a number.
        const double v = std::strtod(text.constData(), nullptr);
        if (std::isinf(v))
            throw Error(6);
        return v;
    }

    // "&H…"/"&O…": 16-bit when the value fits in four hex (six octal) digits, else 32-bit.
    double radixValue(const QString& digits, int base)
    {
        // Reached from val for a bare "&H" or "&O", which reads as 0.
        if (digits.isEmpty())
            return 0;
        bool ok = false;
        const qulonglong v = digits.toULongLong(&ok, base);
        if (!ok || v > 0xFFFFFFFFull)
            throw Error(6);
        // The value decides the width, not the count of digits typed, and the top bit becomes the
        // sign: &HFFFF gives -1, &H8000 gives -32768, but &H10000 gives 65536.
        if (v <= 0xFFFF)
            return static_cast<qint16>(static_cast<quint16>(v));
        // The same wrap at 32 bits: &HFFFFFFFF gives -1.
        return static_cast<qint32>(static_cast<quint32>(v));
    }

    // The number reading shared by IsNumeric, CDbl, CInt and CLng for texts.
    std::optional<double> parseNumber(const QString& text)
    {
        QString s = text;
        qsizetype b = 0, e = s.size();
        while (b < e && (s[b] == u' ' || s[b] == u'\t'))
            ++b;
        while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t'))
            --e;
        s = s.mid(b, e - b);
        if (s.isEmpty())
            return std::nullopt;

        // A bare "&H" fails the length test, falls through to the decimal reading and is refused
        // there for having no digits. Unlike in val, one character outside the base refuses the
        // whole text: "&H1G" is no number here, but 1 in val.
        if (s.startsWith(u'&') && s.size() > 2) {
            const QChar r = s[1].toUpper();
            const QString digits = s.mid(2);
            const int base = r == u'H' ? 16 : r == u'O' ? 8 : 0;
            if (base == 0)
                return std::nullopt;
            for (QChar c : digits) {
                const bool ok = base == 16 ? (isDigit(c) || (c.toUpper() >= u'A' && c.toUpper() <= u'F'))
                                           : (c >= u'0' && c <= u'7');
                if (!ok)
                    return std::nullopt;
            }
            // An empty result is this function's one sign of failure, so the overflow error of
            // radixValue is turned into it.
            try {
                return radixValue(digits, base);
            } catch (const Error&) {
                return std::nullopt;
            }
        }

        bool negative = false;
        bool parens = false;
        // Accounting style: "(12.5)" reads as -12.5. A sign inside the parentheses is refused
        // below, so "(-5)" is no number.
        if (s.startsWith(u'(') && s.endsWith(u')')) {
            parens = negative = true;
            s = s.mid(1, s.size() - 2).trimmed();
        }
        // One sign is taken, in front or behind: "5-" is -5. With "-5-" the second sign stays in
        // the text and stops the scan, which refuses it.
        if (!s.isEmpty() && (s[0] == u'+' || s[0] == u'-')) {
            negative = negative != (s[0] == u'-');
            s = s.mid(1).trimmed();
            if (parens)
                return std::nullopt;
        } else if (!s.isEmpty() && (s.back() == u'+' || s.back() == u'-')) {
            negative = negative != (s.back() == u'-');
            s.chop(1);
            s = s.trimmed();
            if (parens)
                return std::nullopt;
        }

        QByteArray plain;
        qsizetype i = 0;
        // The sign is already off, so the scan must not accept another one; commas before the
        // point are skipped.
        if (scanDecimal(s, i, plain, false, true) == 0)
            return std::nullopt;
        if (i < s.size()) {
            const QChar c = s[i].toUpper();
            if (c != u'E' && c != u'D')
                return std::nullopt;
            ++i;
            // The exponent letter may be E or D, but strtod knows only "e", so that is what gets
            // written.
            QByteArray exp("e");
            if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
                exp.append(char(s[i++].unicode()));
            int expDigits = 0;
            for (; i < s.size() && isDigit(s[i]); ++i, ++expDigits)
                exp.append(char(s[i].unicode()));
            // An exponent needs digits and must end the text: "1E" and "1E5x" are refused here,
            // while val reads them as 1 and 100000.
            if (expDigits == 0 || i < s.size())
                return std::nullopt;
            plain += exp;
        }
        const double v = std::strtod(plain.constData(), nullptr);
        if (std::isinf(v))
            return std::nullopt;
        return negative ? -v : v;
    }

    double roundToEven(double x)
    {
        // Measuring from the floor makes negative numbers work the same way: -2.5 has floor -3 and
        // difference 0.5, -3 is odd, so the result is -2. Likewise 2.5 gives 2 and 3.5 gives 4.
        const double fl = std::floor(x);
        const double diff = x - fl;
        if (diff > 0.5)
            return fl + 1;
        if (diff < 0.5)
            return fl;
        return std::fmod(fl, 2.0) == 0 ? fl : fl + 1;
    }

    qint64 roundChecked(double x, double lo, double hi)
    {
        // NaN compares false with both limits, so it would pass the range test below and reach the
        // integer cast, where the result is undefined.
        if (std::isnan(x))
            throw Error(6);
        // Rounding comes before the range test: with an upper limit of 32767, 32767.4 passes as
        // 32767 while 32767.5 becomes 32768 and raises error 6.
        const double r = roundToEven(x);
        if (r < lo || r > hi)
            throw Error(6);
        return static_cast<qint64>(r);
    }

} // namespace

namespace detail {
    std::optional<double> parseNumberText(const QString& text) { return parseNumber(text); }
}

namespace {

// Plain decimal text ("1250", "-12.50") of at most 15 digits, read without copying: the digits
// make an exact whole number and one division by an exact power of ten rounds correctly, so
// the value is the one strtod gives. Anything else is left to the full reading.
std::optional<double> plainDecimal(const QString& text)
{
    // Indexed by the count of decimals, which cannot exceed the 15 digits allowed below, so the
    // last entry is the highest one needed.
    static constexpr double powersOfTen[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12,
        1e13, 1e14, 1e15 };
    const qsizetype n = text.size();
    // 17 characters are a sign, a point and 15 digits. The limit also keeps the running total far
    // inside 64 bits before the digits are counted.
    if (n == 0 || n > 17)
        return std::nullopt;
    const QChar* c = text.constData();
    qsizetype i = c[0] == u'-' || c[0] == u'+' ? 1 : 0;
    qint64 whole = 0;
    int digits = 0;
    // -1 until a point is seen, then the count of digits after it; a second point finds it at 0 or
    // more and is refused.
    int decimals = -1;
    for (; i < n; ++i) {
        if (isDigit(c[i])) {
            whole = whole * 10 + (c[i].unicode() - u'0');
            ++digits;
            if (decimals >= 0)
                ++decimals;
        } else if (c[i] == u'.' && decimals < 0) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    // Fifteen digits stay below 2^53, so the conversion to double is exact. Leading zeros count
    // too, which merely sends such text to the full reading.
    if (digits == 0 || digits > 15)
        return std::nullopt;
    // Returned early so that "-0" gives plain zero and not negative zero, as at the end of val.
    if (whole == 0)
        return 0.0;
    // "-12.50" arrives as whole 1250 with 2 decimals: 1250 / 100 = 12.5, and the sign makes it
    // -12.5.
    const double v = double(whole) / powersOfTen[std::max(decimals, 0)];
    return c[0] == u'-' ? -v : v;
}

}

double val(const QString& text)
{
    // A shortcut for plain text; anything with blanks, a base prefix, an exponent or trailing
    // characters goes on to the steps below.
    if (const auto v = plainDecimal(text))
        return *v;
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isValBlank(c))
            s.append(c);

    if (s.size() >= 2 && s[0] == u'&') {
        const QChar r = s[1].toUpper();
        if (r == u'H' || r == u'O') {
            const int base = r == u'H' ? 16 : 8;
            QString digits;
            for (qsizetype i = 2; i < s.size(); ++i) {
                const QChar c = s[i].toUpper();
                const bool ok = base == 16 ? (isDigit(c) || (c >= u'A' && c <= u'F')) : (c >= u'0' && c <= u'7');
                // Reading stops at the first character outside the base: "&H1G" gives 1, and "&HG"
                // leaves no digits and gives 0.
                if (!ok)
                    break;
                digits.append(c);
            }
            return radixValue(digits, base);
        }
        return 0;
    }

    QByteArray plain;
    qsizetype i = 0;
    // Commas are not skipped here, so "1,250" reads as 1; a caller that expects grouped digits has
    // to remove them first.
    const int digits = scanDecimal(s, i, plain);
    if (digits == 0)
        return 0;
    if (i < s.size() && (s[i].toUpper() == u'E' || s[i].toUpper() == u'D')) {
        // The exponent is read with a separate index and joined only if it has digits: "2D3" gives
        // 2000, while "1E" and "1Ex" give 1.
        qsizetype j = i + 1;
        QByteArray exp("e");
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            exp.append(char(s[j++].unicode()));
        int expDigits = 0;
        for (; j < s.size() && isDigit(s[j]); ++j, ++expDigits)
            exp.append(char(s[j].unicode()));
        if (expDigits > 0)
            plain += exp;
    }
    const double v = checkedDouble(plain);
    // Negative zero compares equal to 0 and is replaced by plain zero.
    return v == 0 ? 0.0 : v;
}

namespace {

    // "nan", "inf" and "infinity" with or without a sign: texts that name no number.
    bool namesNoNumber(const QString& text)
    {
        QString t = text.trimmed().toLower();
        if (t.startsWith(u'-') || t.startsWith(u'+'))
            t.remove(0, 1);
        return t == QLatin1String("nan") || t == QLatin1String("inf") || t == QLatin1String("infinity");
    }

    // Digits grouped by commas: the first group one to three digits, the last three, those
    // between two or three.
    bool groupedDigits(QStringView whole)
    {
        // Text without a comma is a single group of any length above zero. "1,234,567" and
        // "12,34,567" pass; "1234,567" fails on its first group and "12,34" on its last.
        const auto groups = whole.split(u',');
        for (qsizetype g = 0; g < groups.size(); ++g) {
            const qsizetype n = groups[g].size();
            const bool fits = groups.size() == 1 ? n > 0
                : g == 0                         ? n >= 1 && n <= 3
                : g == groups.size() - 1         ? n == 3
                                                 : n == 2 || n == 3;
            if (!fits || !std::all_of(groups[g].begin(), groups[g].end(), [](QChar c) { return isDigit(c); }))
                return false;
        }
        return true;
    }

}

bool numberFitsField(const QString& text)
{
    // val reads these words as 0, which would pass the limit below, so they are turned away first.
    if (namesNoNumber(text))
        return false;
    try {
        return std::abs(val(text)) < 1e13;
    } catch (...) {
        return false; // beyond what a number can hold at all
    }
}

// Rewrites number text as plain digits by moving the point within the string, never through a
// double, so long numbers keep every digit: "1.25E3" becomes "1250". Malformed text gives an empty
// result.
std::optional<QString> plainNumber(const QString& text)
{
    QStringView t = QStringView(text).trimmed();
    bool negative = false;
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+')) {
        negative = t.front() == u'-';
        t = t.mid(1);
    }
    qsizetype e = t.indexOf(u'e', 0, Qt::CaseInsensitive);
    QStringView mantissa = e < 0 ? t : t.left(e);
    int exponent = 0;
    if (e >= 0) {
        QStringView power = t.mid(e + 1);
        bool below = false;
        if (!power.isEmpty() && (power.front() == u'-' || power.front() == u'+')) {
            below = power.front() == u'-';
            power = power.mid(1);
        }
        if (power.isEmpty() || !std::all_of(power.begin(), power.end(), [](QChar c) { return isDigit(c); }))
            return std::nullopt;
        // Leading zeros go first because the next step judges the size of the exponent by its
        // length: "0005" must count as 5.
        while (power.size() > 1 && power.front() == u'0')
            power = power.mid(1);
        // Beyond 400 places every stored number is left far behind either way.
        exponent = power.size() > 3 ? 400 : std::min(power.toInt(), 400);
        if (below)
            exponent = -exponent;
    }
    const qsizetype point = mantissa.indexOf(u'.');
    QStringView whole = point < 0 ? mantissa : mantissa.left(point);
    QStringView fraction = point < 0 ? QStringView() : mantissa.mid(point + 1);
    // One side of the point may be empty, as in "5." and ".5", but not both, so ".", "e5" and
    // empty text are refused.
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    if (!whole.isEmpty() && !groupedDigits(whole))
        return std::nullopt;
    if (!std::all_of(fraction.begin(), fraction.end(), [](QChar c) { return isDigit(c); }))
        return std::nullopt;
    QString digits = whole.toString().remove(u',') + fraction.toString();
    qsizetype places = qsizetype(fraction.size()) - exponent; // digits after the point
    // A negative count means the point moves right past the last digit. "1.25E3" has 2 - 3 = -1
    // places, so "125" gains one zero and becomes "1250".
    if (places < 0) {
        digits.append(QString(-places, u'0'));
        places = 0;
    }
    // The reverse case: "1.5E-3" has 1 + 3 = 4 places, so "15" is padded to "0015" and the result
    // is "0.0015". Without the padding there would be too few digits to cut from.
    if (places > digits.size())
        digits.prepend(QString(places - digits.size(), u'0'));
    QString integer = digits.left(digits.size() - places);
    QString decimals = digits.right(places);
    while (integer.size() > 1 && integer.front() == u'0')
        integer.remove(0, 1);
    if (integer.isEmpty())
        integer = QStringLiteral("0");
    // Trailing zeros after the point carry no value: "12.50" becomes "12.5", and "3.00" loses its
    // point as well.
    while (!decimals.isEmpty() && decimals.back() == u'0')
        decimals.chop(1);
    QString plain = decimals.isEmpty() ? integer : integer + u'.' + decimals;
    // The sign is put back last, once it is known whether anything but zero is left: "-0.00" gives
    // "0".
    if (negative && plain != QLatin1String("0"))
        plain.prepend(u'-');
    return plain;
}

// Returns the message to show, or an empty string when the text is acceptable. A negative count of
// decimals leaves the decimals unchecked.
QString numberRefusal(const QString& caption, const QString& text, int decimals)
{
    // This test must come before the size test, because numberFitsField refuses the same words and
    // they would then be reported as too large.
    if (namesNoNumber(text))
        return caption + QStringLiteral(" is not a number.");
    if (!numberFitsField(text))
        return caption + QStringLiteral(" is too large to be stored.");
    if (decimals >= 0) {
        const double v = val(QString(text).remove(QLatin1Char(',')));
        const double scale = std::pow(10.0, decimals);
        // The tolerance absorbs binary noise: 0.29 * 100 comes out just under 29 and still passes
        // for two decimals, while 1.005 is about half a unit off and is refused.
        if (std::abs(v * scale - std::round(v * scale)) > 1e-6)
            return caption + QStringLiteral(" can have at most %1 decimals.").arg(decimals);
    }
    return {};
}

// Simpler than val: only spaces and tabs in front are skipped, and exponents and "&" prefixes are
// not read. "12abc" gives 12, "1 2" gives 1 and "1E5" gives 1.
double leadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    QByteArray plain;
    const int digits = scanDecimal(text, i, plain);
    if (digits == 0)
        return 0;
    const double v = std::strtod(plain.constData(), nullptr);
    return v == 0 ? 0.0 : v;
}

double cdbl(const QVariant& x)
{
    if (x.isNull())
        throw Error(94);
    switch (x.typeId()) {
    case QMetaType::Bool:
        // True is -1 in Visual Basic, not the 1 that a C++ conversion would give.
        return x.toBool() ? -1.0 : 0.0;
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar: {
        // The whole text must be a number: "12abc" raises error 13 here, where val gives 12.
        const auto v = parseNumber(x.toString());
        if (!v)
            throw Error(13);
        return *v;
    }
    case QMetaType::QDate:
        return detail::serialOf(x.toDate().startOfDay());
    case QMetaType::QDateTime:
        return detail::serialOf(x.toDateTime());
    // The accepted number types are listed one by one, so a type that Qt might convert by itself,
    // such as a QTime, ends in error 13 instead.
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return x.toDouble();
    default:
        throw Error(13);
    }
}

bool isNumeric(const QVariant& x)
{
    if (x.isNull())
        return false;
    // Dates are not numeric even though cdbl converts QDate and QDateTime, so they must be caught
    // before the default branch asks cdbl.
    switch (x.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        return false;
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
        return parseNumber(x.toString()).has_value();
    default:
        try {
            cdbl(x);
            return true;
        } catch (const Error&) {
            return false;
        }
    }
}

// The result is an int but the range is that of a 16-bit Integer, so 40000 raises error 6. Ties go
// to the even neighbour.
int cint(double x) { return static_cast<int>(roundChecked(x, -32768.0, 32767.0)); }

int cint(const QVariant& x) { return cint(cdbl(x)); }

int clng(double x) { return static_cast<int>(roundChecked(x, -2147483648.0, 2147483647.0)); }

int clng(const QVariant& x) { return clng(cdbl(x)); }

double roundHalfEven(double x, int digits)
{
    if (digits < 0)
        throw Error(5);
    if (!std::isfinite(x))
        return x;
    return detail::toDouble(detail::fixed(std::fabs(x), digits, true), x < 0);
}

double roundHalfAway(double x, int digits)
{
    if (digits < 0)
        throw Error(5);
    if (!std::isfinite(x))
        return x;
    return detail::toDouble(detail::fixed(std::fabs(x), digits, false), x < 0);
}

double roundPaise(double amount)
{
    // An amount a whole number of paise away from its double already is its own rounding.
    const double paise = amount * 100;
    if (paise == 0)
        return 0.0;
    // The limit keeps the floor test meaningful: from 2^52 on, about 4.5E+15, every double is
    // whole and would pass. 12.5 gives 1250 and returns at once; NaN fails both comparisons and
    // goes on to roundHalfAway.
    if (std::fabs(paise) < 1e15 && paise == std::floor(paise))
        return paise / 100;
    return roundHalfAway(amount, 2);
}

// Rounds to six decimals first so that binary noise cannot tip a tie: 1.005 becomes 1005000, then
// 100.5, then 101, whereas 1.005 * 100 lies just under 100.5 and would give 100.
qint64 paiseOf(double amount) { return std::llround(std::round(amount * 1e6) / 1e4); }

// Equal means less than half a paisa apart. This does not chain: 0 matches 0.004 and 0.004 matches
// 0.008, but 0 does not match 0.008, so it cannot serve for sorting or grouping.
bool sameAmount(double a, double b) { return std::fabs(a - b) < 0.005; }

bool cbool(const QVariant& x)
{
    if (x.isNull())
        throw Error(94);
    if (x.typeId() == QMetaType::Bool)
        return x.toBool();
    // The two words are tested before the numeric reading, which would refuse them. Other text
    // must be a number: "0" is false, "-1" is true and "yes" raises error 13.
    if (x.typeId() == QMetaType::QString) {
        const QString t = x.toString().trimmed();
        if (t.compare(u"true", Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(u"false", Qt::CaseInsensitive) == 0)
            return false;
    }
    return cdbl(x) != 0;
}

// A number without a minus gets a space in the sign's place: 5 gives " 5" and -5 gives "-5".
QString str(double x)
{
    const QString s = cstr(x);
    return s.startsWith(u'-') ? s : u' ' + s;
}

// Rounds down, so -2.5 gives -3 where fix gives -2. A negative zero is returned as plain zero.
double vbInt(double x)
{
    const double r = std::floor(x);
    return r == 0 ? 0.0 : r;
}

double fix(double x)
{
    const double r = std::trunc(x);
    // Truncating -0.5 yields negative zero, which is replaced by plain zero.
    return r == 0 ? 0.0 : r;
}

QString cstr(double x)
{
    if (std::isnan(x))
        return QStringLiteral("NaN");
    if (std::isinf(x))
        throw Error(6);
    if (x == 0)
        return QStringLiteral("0");
    // Whole numbers below 1E+15 print as they are; the common case of counts and rupees.
    if (std::fabs(x) < 1e15 && x == std::trunc(x))
        return QString::number(static_cast<qint64>(x));
    // The point belongs after the first s.exponent digits: 12.5 is "125" with exponent 2. In
    // scientific form the exponent is one less, because one digit stands before the point.
    const detail::Significant s = detail::significant(std::fabs(x));
    const QString digits = QString::fromLatin1(s.digits);
    QString out = x < 0 ? QStringLiteral("-") : QString();
    const int e10 = s.exponent - 1;
    // 0.0001 has e10 = -4 and still prints plainly; 0.00001 prints as "1E-05" and 1.5E20 as
    // "1.5E+20".
    if (e10 >= 15 || e10 < -4) {
        out += digits.left(1);
        if (digits.size() > 1)
            out += u'.' + digits.mid(1);
        out += e10 < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        out += QString::number(std::abs(e10)).rightJustified(2, u'0');
    } else if (s.exponent <= 0) {
        // 0.00125 has digits "125" and exponent -2, so two zeros follow "0.".
        out += QStringLiteral("0.") + QString(-s.exponent, u'0') + digits;
    } else if (s.exponent >= digits.size()) {
        out += digits + QString(s.exponent - digits.size(), u'0');
    } else {
        out += digits.left(s.exponent) + u'.' + digits.mid(s.exponent);
    }
    return out;
}

QString cstr(const QVariant& x)
{
    if (x.isNull())
        throw Error(94);
    switch (x.typeId()) {
    case QMetaType::Bool:
        return x.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QString:
    case QMetaType::QChar:
        return x.toString();
    case QMetaType::QByteArray:
        return fromAnsi(x.toByteArray());
    case QMetaType::QDate:
        return x.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::Float: {
        // A Single keeps 7 significant digits.
        const QByteArray seven = QByteArray::number(double(x.toFloat()), 'g', 7);
        return cstr(std::strtod(seven.constData(), nullptr));
    }
    case QMetaType::QDateTime: {
        const QDateTime d = x.toDateTime();
        // A time of exactly midnight is left out, so the text alone does not tell such a value
        // from a pure date.
        if (d.time().msecsSinceStartOfDay() == 0)
            return d.date().toString(QStringLiteral("dd/MM/yyyy"));
        return d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    default:
        return cstr(cdbl(x));
    }
}

} // namespace vb

/*
 * Reads typed numbers and dates and turns them into display text. print() decides from the pattern
 * whether a date or a number is wanted, converts the text with readDate() or with isNumber() and
 * numberValue(), and hands the value to vb::format(); text that does not fit comes back unchanged.
 * The one piece of shared state is the pinned day behind today(), which readDate() asks for the
 * year when it is given none.
 */
#include "controls/nedo/NedoText.h"

#include "platform/runtime/vb.h"

#include <QStringList>
#include <QVariant>

namespace {

// Invalid, as at the start, means that the clock is used; a pinned day holds for all callers until
// it is replaced.
QDate g_today;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// One number of a typed date: its value and how many digits it was written with.
struct DatePiece {
    int value = 0;
    int digits = 0;
};

// Goes by the digits written, not by the value: "29" gives 2029 and "30" gives 1930, while "0029"
// stays 29 and is then refused by validDate().
int yearOf(const DatePiece& p)
{
    if (p.digits <= 2)
        return p.value < 30 ? 2000 + p.value : 1900 + p.value;
    return p.value;
}

std::optional<QDate> validDate(int year, int month, int day)
{
    // Dates before the year 100 do not exist for the program.
    if (year < 100 || month < 1 || month > 12 || day < 1 || day > NedoText::daysInMonth(month, year))
        return std::nullopt;
    return QDate(year, month, day);
}

// A single "#" or "0" anywhere makes it a number pattern, even beside date letters.
bool isDatePattern(const QString& pattern)
{
    bool dateCode = false;
    for (QChar c : pattern) {
        const QChar l = c.toLower();
        if (c == u'#' || c == u'0')
            return false;
        if (l == u'd' || l == u'm' || l == u'y')
            dateCode = true;
    }
    return dateCode;
}

}

// "1,234.5" and "5." pass; "1.234,5" fails at the comma after the point, and "-" for lack of a
// digit. Group sizes are not checked, so "1,2" passes too.
bool NedoText::isNumber(const QString& text)
{
    const QString t = vb::trim(text);
    int i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    bool digit = false;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (isDigit(c))
            digit = true;
        else if (c == u',' && !point)
            continue;
        else if (c == u'.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

double NedoText::numberValue(const QString& text)
{
    QString t = vb::trim(text);
    t.remove(u',');
    if (t.startsWith(u'+'))
        t.remove(0, 1);
    if (t.startsWith(u'.'))
        t.prepend(u'0');
    else if (t.startsWith(QLatin1String("-.")))
        t.insert(1, u'0');
    if (t.endsWith(u'.'))
        t.chop(1);
    return t.toDouble();
}

std::optional<QDate> NedoText::readDate(const QString& text, int currentYear)
{
    const QString t = vb::trim(text);
    if (t.isEmpty() || !isDigit(t.front()) || !isDigit(t.back()))
        return std::nullopt;
    QList<DatePiece> pieces;
    bool inNumber = false;
    for (QChar c : t) {
        if (isDigit(c)) {
            if (!inNumber)
                pieces.append(DatePiece());
            inNumber = true;
            DatePiece& p = pieces.last();
            // A fifth digit refuses the whole text, so a value never exceeds 9999.
            if (++p.digits > 4)
                return std::nullopt;
            p.value = p.value * 10 + (c.unicode() - u'0');
        } else if (c == u' ' || c == u'-' || c == u'/') {
            inNumber = false;
        } else {
            return std::nullopt;
        }
    }
    const int thisYear = currentYear != 0 ? currentYear : today().year();
    if (pieces.size() == 3) {
        const DatePiece &a = pieces[0], &b = pieces[1], &c = pieces[2];
        // "03/04/2024" is 3 April; "04/13/2024" fails as day-month and becomes 13 April;
        // "2024-02-05" fits only the third reading.
        if (auto d = validDate(yearOf(c), b.value, a.value))
            return d;
        if (auto d = validDate(yearOf(c), a.value, b.value))
            return d;
        return validDate(yearOf(a), b.value, c.value);
    }
    if (pieces.size() == 2) {
        const DatePiece &a = pieces[0], &b = pieces[1];
        // The order decides: "30/02" is neither a day and month nor a month and day, so it is read
        // as year-month and gives 1 February 1930.
        if (auto d = validDate(thisYear, b.value, a.value))
            return d;
        if (auto d = validDate(thisYear, a.value, b.value))
            return d;
        if (auto d = validDate(yearOf(a), b.value, 1))
            return d;
        return validDate(yearOf(b), a.value, 1);
    }
    return std::nullopt;
}

QString NedoText::print(const QString& text, const QString& pattern)
{
    if (pattern.isEmpty())
        return text;
    if (isDatePattern(pattern)) {
        if (const auto d = readDate(text))
            return vb::format(QVariant(*d), pattern);
        return text;
    }
    if (isNumber(text))
        return vb::format(QVariant(numberValue(text)), pattern);
    return text;
}

// Prints the date it is given instead of reading the text again, so a year that came from
// readDate()'s currentYear is kept.
QString NedoText::printDate(const QDate& date, const QString& text, const QString& pattern)
{
    if (pattern.isEmpty() || !isDatePattern(pattern))
        return print(text, pattern);
    return vb::format(QVariant(date), pattern);
}

QString NedoText::dateSeparator(const QString& pattern)
{
    if (pattern.isEmpty())
        return {};
    for (QChar c : pattern) {
        const QChar l = c.toLower();
        if (l != u'd' && l != u'm' && l != u'y')
            return QString(c);
    }
    return QString(pattern.back());
}

bool NedoText::isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int NedoText::daysInMonth(int month, int year)
{
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return isLeapYear(year) ? 29 : 28;
    default:
        return 31;
    }
}

// Works on the characters, not on a double, so no digits are lost to rounding. "-1,250.50" gives
// "1250.5" and "12abc" gives "-12".
QString NedoText::negated(const QString& text)
{
    QString t = text;
    t.remove(u',');
    int i = 0;
    bool negative = false;
    if (i < t.size() && t[i] == u'-') {
        negative = true;
        ++i;
    }
    QString whole, fraction;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (isDigit(c))
            (point ? fraction : whole).append(c);
        else if (c == u'.' && !point)
            point = true;
        else
            break;
    }
    while (whole.size() > 1 && whole.front() == u'0')
        whole.remove(0, 1);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    QString number = fraction.isEmpty() ? whole : whole + u'.' + fraction;
    // Zero never gets a sign: "0.00" has been cut down to "0" by now.
    if (number == QLatin1String("0"))
        return number;
    return negative ? number : u'-' + number;
}

QDate NedoText::today() { return g_today.isValid() ? g_today : vb::today(); }

void NedoText::setToday(const QDate& date) { g_today = date; }


/*
 * Turns text, serial numbers and variants into Qt dates and does calendar arithmetic on them, with
 * bad arguments raised as a numbered Error. Text takes one path, parseDateParts: timeStart finds
 * where the time begins, readTimePart reads from there and readDatePart reads what stands before
 * it. parseDate, isDate and cdate all rest on that path, so they agree on what text is a date.
 * dateAdd and dateDiff first check the interval with normalised, then work in days, months or
 * zone-free seconds.
 */
#include "platform/runtime/VbDecimal.h"
#include "platform/runtime/vb.h"

#include <cmath>

namespace vb {

namespace {

    const char* const kMonths[] = { "January", "February", "March", "April", "May", "June", "July", "August",
        "September", "October", "November", "December" };
    const char* const kDays[] = { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" };

    // Day 0 of the serial numbers. A text that holds only a time gets this date too, so its serial
    // is the bare fraction.
    const QDate kSerialBase(1899, 12, 30);

    qint64 floorDiv(qint64 a, qint64 b)
    {
        // C++ division cuts toward zero, so an inexact negative quotient is lowered by one: -1 /
        // 86400 gives -1, which leaves fromNaiveSeconds a remainder of 86399 seconds on the day
        // before.
        qint64 q = a / b;
        if ((a % b != 0) && ((a < 0) != (b < 0)))
            --q;
        return q;
    }

    // Seconds on a calendar without zones, so that adding hours never meets a clock change.
    qint64 naiveSeconds(const QDateTime& d)
    {
        // Milliseconds are dropped here, so a date moved by hours, minutes or seconds comes back
        // on a whole second.
        return d.date().toJulianDay() * 86400 + d.time().msecsSinceStartOfDay() / 1000;
    }

    QDateTime fromNaiveSeconds(qint64 secs)
    {
        const qint64 days = floorDiv(secs, 86400);
        const qint64 rest = secs - days * 86400;
        return QDateTime(QDate::fromJulianDay(days), QTime::fromMSecsSinceStartOfDay(int(rest * 1000)));
    }

    int monthFromName(const QString& word)
    {
        // Any start of a month's name from three letters up will do, as "Janu" for January. Two
        // would not tell June from July. 0 means no month.
        if (word.size() < 3)
            return 0;
        for (int m = 0; m < 12; ++m) {
            const QString name = QString::fromLatin1(kMonths[m]);
            if (name.startsWith(word, Qt::CaseInsensitive))
                return m + 1;
        }
        if (word.compare(u"sept", Qt::CaseInsensitive) == 0)
            return 9;
        return 0;
    }

    // One or two digits fall within 1930 to 2029: "29" gives 2029 and "30" gives 1930. Longer
    // years are taken as written.
    int fullYear(const QString& digits)
    {
        const int y = digits.toInt();
        if (digits.size() <= 2)
            return y < 30 ? 2000 + y : 1900 + y;
        return y;
    }

    // An impossible day such as 31 April gives a null date rather than an error, which lets
    // readNumbers go on to the next order of the fields.
    QDate validDate(int y, int m, int d)
    {
        if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1)
            return {};
        const QDate date(y, m, d);
        return date.isValid() ? date : QDate();
    }

    QDate readNumbers(const QStringList& n)
    {
        auto num = [&](int i) { return n[i].toInt(); };
        QDate d;
        if (n.size() == 3) {
            // Day first, then month first, then year first, and the first real date wins:
            // "3/4/2024" is 3 April, "3/14/2024" is 14 March as there is no month 14, and
            // "2024-3-14" gets through to the last order.
            if (!(d = validDate(fullYear(n[2]), num(1), num(0))).isValid()
                && !(d = validDate(fullYear(n[2]), num(0), num(1))).isValid())
                d = validDate(fullYear(n[0]), num(1), num(2));
        } else if (n.size() == 2) {
            // Two numbers are a day and month of this year if they can be, in either order, and
            // only then a year and month, which give the first of that month: "5/2024" is 1 May
            // 2024.
            const int thisYear = QDate::currentDate().year();
            if (!(d = validDate(thisYear, num(1), num(0))).isValid()
                && !(d = validDate(thisYear, num(0), num(1))).isValid()
                && !(d = validDate(fullYear(n[0]), num(1), 1)).isValid())
                d = validDate(fullYear(n[1]), num(0), 1);
        }
        return d;
    }

    // Date part with a month written as a word: "31-Jan-2024", "January 31, 2024", "Jan 2024".
    QDate readWithMonthName(const QStringList& parts, int monthIndex, int month)
    {
        QStringList numbers = parts;
        numbers.removeAt(monthIndex);
        // The month word may stand anywhere, but of the two numbers left the first is the day:
        // "2024 Jan 31" asks for day 2024 and gives no date.
        if (numbers.size() == 2)
            return validDate(fullYear(numbers[1]), month, numbers[0].toInt());
        if (numbers.size() == 1) {
            // "Jan 15" is a day of this year, while "Jan 45" is 1 January 1945. A number up to 31
            // is not tried again as a year, so "Feb 30" gives no date.
            if (numbers[0].size() <= 2 && numbers[0].toInt() <= 31)
                return validDate(QDate::currentDate().year(), month, numbers[0].toInt());
            return validDate(fullYear(numbers[0]), month, 1);
        }
        return {};
    }

    bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

    bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

    std::optional<QDate> readDatePart(QStringView text)
    {
        // Parts: runs of digits (up to four) or a month word, split by blanks, "/", "-" and ",".
        QStringList parts;
        bool comma = false;
        qsizetype i = 0;
        while (i < text.size()) {
            const QChar c = text[i];
            if (isBlank(c) || c == u'/' || c == u'-' || c == u',') {
                comma = comma || c == u',';
                ++i;
                continue;
            }
            qsizetype j = i;
            if (isAsciiDigit(c)) {
                while (j < text.size() && isAsciiDigit(text[j]))
                    ++j;
                // Four digits are enough for a year, and the limit keeps the later toInt calls
                // from overflowing. "20240131" is no date.
                if (j - i > 4)
                    return std::nullopt;
            } else if (isAsciiLetter(c)) {
                while (j < text.size() && isAsciiLetter(text[j]))
                    ++j;
                // The dot of "Jan." stays with its word, and is taken off again before the name is
                // looked up.
                if (j < text.size() && text[j] == u'.')
                    ++j;
            } else {
                return std::nullopt;
            }
            // A part has to end at a separator or at the end of the text, so "31Jan" is refused.
            if (j < text.size() && !(isBlank(text[j]) || text[j] == u'/' || text[j] == u'-' || text[j] == u','))
                return std::nullopt;
            parts << text.mid(i, j - i).toString();
            i = j;
        }
        // Two parts leave out the year or the day; a single number is never a date.
        if (parts.size() < 2 || parts.size() > 3)
            return std::nullopt;
        int monthIndex = -1, month = 0;
        for (int k = 0; k < parts.size(); ++k) {
            // Parts begin with a digit or a letter, so the first character tells a number from a
            // word. At most one word is allowed and it must be a month, so a date with its weekday
            // is refused.
            if (isAsciiDigit(parts[k][0]))
                continue;
            if (monthIndex >= 0)
                return std::nullopt;
            QString w = parts[k];
            if (w.endsWith(u'.'))
                w.chop(1);
            month = monthFromName(w);
            if (month == 0)
                return std::nullopt;
            monthIndex = k;
        }
        // Commas belong to written-out dates only ("January 31, 2024"), never between plain numbers.
        if (monthIndex < 0 && comma)
            return std::nullopt;
        const QDate d = monthIndex >= 0 ? readWithMonthName(parts, monthIndex, month) : readNumbers(parts);
        if (!d.isValid())
            return std::nullopt;
        return d;
    }

    // "h:mm", "h:mm:ss", either with AM/PM, or "h AM".
    std::optional<QTime> readTimePart(QStringView text)
    {
        int values[3] = { 0, 0, 0 };
        int count = 0;
        qsizetype i = 0;
        // Each field has one or two digits. A colon after the first or second calls for another
        // field, so "10:" fails on the next turn; fields not given stay 0.
        while (count < 3) {
            qsizetype j = i;
            while (j < text.size() && isAsciiDigit(text[j]))
                ++j;
            if (j == i || j - i > 2)
                return std::nullopt;
            values[count++] = text.mid(i, j - i).toInt();
            i = j;
            if (i < text.size() && text[i] == u':')
                ++i;
            else
                break;
        }
        while (i < text.size() && isBlank(text[i]))
            ++i;
        QString mark;
        if (i < text.size()) {
            mark = text.mid(i).toString().toUpper();
            if (mark != u"AM" && mark != u"PM" && mark != u"A" && mark != u"P")
                return std::nullopt;
        }
        // A lone hour needs the full mark: "10 AM" passes, "10" and "10 A" do not, though "10:30
        // A" does.
        if (count == 1 && mark.size() != 2)
            return std::nullopt;
        int h = values[0];
        if (!mark.isEmpty()) {
            // With a mark the hour goes up to 12: 12 AM becomes 0, 12 PM stays 12, 1 PM becomes 13
            // and 13 PM is refused.
            if (h > 12)
                return std::nullopt;
            if (mark.startsWith(u'P') && h < 12)
                h += 12;
            else if (mark.startsWith(u'A') && h == 12)
                h = 0;
        }
        if (h > 23 || values[1] > 59 || values[2] > 59)
            return std::nullopt;
        return QTime(h, values[1], values[2]);
    }

    // Where the time of day begins: the first number followed by ":", or a final "10 AM"; -1 for none.
    qsizetype timeStart(QStringView text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A run of digits is tried from its first digit only, so a time can't begin in the
            // middle of a number.
            if (!isAsciiDigit(text[i]) || (i > 0 && isAsciiDigit(text[i - 1])))
                continue;
            qsizetype j = i;
            while (j < text.size() && isAsciiDigit(text[j]))
                ++j;
            qsizetype k = j;
            while (k < text.size() && isBlank(text[k]))
                ++k;
            if (k < text.size() && text[k] == u':')
                return i;
            // The mark must end the text, and the number may not be joined to a word before it. In
            // "1 Feb 2024 9 AM" the runs "1" and "2024" fail this test and the time begins at the
            // 9.
            if (k + 2 == text.size() && (text[k].toUpper() == u'A' || text[k].toUpper() == u'P')
                && text[k + 1].toUpper() == u'M' && (i == 0 || !isAsciiLetter(text[i - 1])))
                return i;
        }
        return -1;
    }

    QString normalised(const QString& interval)
    {
        // Case and outer blanks don't matter. Since unknown intervals raise 5 here, the callers
        // can take whatever they have not matched as seconds.
        const QString i = interval.trimmed().toLower();
        static const QStringList known = { QStringLiteral("yyyy"), QStringLiteral("q"), QStringLiteral("m"),
            QStringLiteral("y"), QStringLiteral("d"), QStringLiteral("w"), QStringLiteral("ww"), QStringLiteral("h"),
            QStringLiteral("n"), QStringLiteral("s") };
        if (!known.contains(i))
            throw Error(5);
        return i;
    }

    // Every result of dateAdd passes through here, so a sum that leaves the years 100 to 9999
    // raises 5 instead of going on as an invalid date.
    QDateTime checkedRange(const QDateTime& d)
    {
        if (!d.isValid() || d.date().year() < 100 || d.date().year() > 9999)
            throw Error(5);
        return d;
    }

} // namespace

namespace detail {

    double serialOf(const QDateTime& d)
    {
        const double days = kSerialBase.daysTo(d.date());
        // 29 December 1899 at 06:00 is day -1 and a quarter, so its serial is -1.25 and not -0.75.
        const double frac = d.time().msecsSinceStartOfDay() / 86400000.0;
        // Before the base date the time fraction still counts forward from midnight.
        return days >= 0 ? days + frac : days - frac;
    }

    QDateTime dateOfSerial(double serial)
    {
        // Tested before the cast below, as converting a NaN or a far too large double to an
        // integer is undefined.
        if (!std::isfinite(serial) || std::fabs(serial) > 3000000)
            throw Error(6);
        // Undoes serialOf: cutting toward zero splits -1.25 into day -1 and a quarter day forward
        // from its midnight, where floor would give day -2.
        const double days = std::trunc(serial);
        qint64 secs = qRound64(std::fabs(serial - days) * 86400.0);
        QDate d = kSerialBase.addDays(qint64(days));
        // Rounding to seconds can fill the day, and QTime has no 24:00: 1.999999 comes to 86400
        // seconds and becomes midnight of day 2.
        if (secs >= 86400) {
            d = d.addDays(1);
            secs -= 86400;
        }
        return QDateTime(d, QTime::fromMSecsSinceStartOfDay(int(secs * 1000)));
    }

} // namespace detail

namespace detail {

    // The time takes all the text from its start on, so it has to stand last: "10:30 1/2/2024"
    // fails because the date is no AM or PM mark. On failure time may already be changed, so
    // callers use the results only after true.
    bool parseDateParts(const QString& input, QDate& date, QTime& time)
    {
        const QString text = input.trimmed();
        if (text.isEmpty())
            return false;
        const qsizetype at = timeStart(text);
        const QString datePart = at < 0 ? text : text.left(at).trimmed();
        const QString timePart = at < 0 ? QString() : text.mid(at).trimmed();
        time = QTime(0, 0);
        if (!timePart.isEmpty()) {
            const auto t = readTimePart(timePart);
            if (!t)
                return false;
            time = *t;
        }
        // A time alone is a valid date on day 0: "10:30" has the serial 0.4375.
        if (datePart.isEmpty()) {
            if (timePart.isEmpty())
                return false;
            date = kSerialBase;
            return true;
        }
        const auto d = readDatePart(datePart);
        if (!d)
            return false;
        date = *d;
        return true;
    }

} // namespace detail

std::optional<QDateTime> parseDate(const QString& input)
{
    QDate d;
    QTime t;
    if (!detail::parseDateParts(input, d, t))
        return std::nullopt;
    return QDateTime(d, t);
}

bool isDate(const QVariant& x)
{
    if (x.isNull())
        return false;
    switch (x.typeId()) {
    case QMetaType::QDate:
        return x.toDate().isValid();
    case QMetaType::QDateTime:
        return x.toDateTime().isValid();
    case QMetaType::QString:
    case QMetaType::QChar: {
        QDate d;
        QTime t;
        return detail::parseDateParts(x.toString(), d, t);
    }
    case QMetaType::QByteArray: {
        QDate d;
        QTime t;
        return detail::parseDateParts(fromAnsi(x.toByteArray()), d, t);
    }
    // Numbers are not dates here, although cdate converts them.
    default:
        return false;
    }
}

QDateTime cdate(const QVariant& x)
{
    if (x.isNull())
        throw Error(94);
    switch (x.typeId()) {
    case QMetaType::QDate:
        if (!x.toDate().isValid())
            throw Error(13);
        return x.toDate().startOfDay();
    case QMetaType::QDateTime:
        if (!x.toDateTime().isValid())
            throw Error(13);
        return x.toDateTime();
    case QMetaType::QString:
    case QMetaType::QChar:
    case QMetaType::QByteArray: {
        const QString text = x.typeId() == QMetaType::QByteArray ? fromAnsi(x.toByteArray()) : x.toString();
        if (const auto d = parseDate(text))
            return *d;
        throw Error(13);
    }
    // Any other type is read as a serial number: 1.5 gives 31 December 1899 at noon.
    default:
        return detail::dateOfSerial(cdbl(x));
    }
}

QDateTime dateAdd(const QString& interval, int n, const QDateTime& d)
{
    const QString i = normalised(interval);
    if (!d.isValid())
        throw Error(5);
    // Units of a day and longer move the date and put the same time of day back.
    const QTime t = d.time();
    if (i == u"yyyy")
        return checkedRange(QDateTime(d.date().addYears(n), t));
    // Qt falls back to the month's last day where the day is missing, so 31 January 2024 plus one
    // month is 29 February.
    if (i == u"q")
        return checkedRange(QDateTime(d.date().addMonths(3 * n), t));
    if (i == u"m")
        return checkedRange(QDateTime(d.date().addMonths(n), t));
    if (i == u"y" || i == u"d" || i == u"w")
        return checkedRange(QDateTime(d.date().addDays(n), t));
    // Widened before the product, so a large n does not overflow int.
    if (i == u"ww")
        return checkedRange(QDateTime(d.date().addDays(7 * qint64(n)), t));
    const qint64 unit = i == u"h" ? 3600 : i == u"n" ? 60 : 1;
    return checkedRange(fromNaiveSeconds(naiveSeconds(d) + unit * n));
}

// The time is dropped again, so hours count only when they reach another day: 25 of them give the
// next date.
QDate dateAdd(const QString& interval, int n, const QDate& d) { return dateAdd(interval, n, d.startOfDay()).date(); }

qint64 dateDiff(const QString& interval, const QDateTime& a, const QDateTime& b)
{
    const QString i = normalised(interval);
    const QDate da = a.date(), db = b.date();
    if (i == u"d" || i == u"y")
        return da.daysTo(db);
    // Full weeks between the dates, so six days give 0.
    if (i == u"w")
        return da.daysTo(db) / 7;
    // Both dates go back to the first day of their week, so this counts week starts passed: two
    // neighbouring days on either side of one give 1, where "w" gives 0.
    if (i == u"ww") {
        const QDate sa = da.addDays(-(weekday(da) - 1));
        const QDate sb = db.addDays(-(weekday(db) - 1));
        return sa.daysTo(sb) / 7;
    }
    // Days of the month play no part: 31 January to 1 February is one month.
    if (i == u"m")
        return qint64(db.year() - da.year()) * 12 + db.month() - da.month();
    // Quarters are numbered 0 to 3 within a year, so December 2023 to January 2024 is 4 + 0 - 3 =
    // 1.
    if (i == u"q")
        return qint64(db.year() - da.year()) * 4 + (db.month() - 1) / 3 - (da.month() - 1) / 3;
    if (i == u"yyyy")
        return db.year() - da.year();
    const qint64 unit = i == u"h" ? 3600 : i == u"n" ? 60 : 1;
    // Each side is cut to its unit before subtracting, so 10:59 to 11:00 is one hour.
    return floorDiv(naiveSeconds(b), unit) - floorDiv(naiveSeconds(a), unit);
}

qint64 dateDiff(const QString& interval, const QDate& a, const QDate& b)
{
    return dateDiff(interval, a.startOfDay(), b.startOfDay());
}

int year(const QDate& d) { return d.year(); }
int year(const QDateTime& d) { return d.date().year(); }
int month(const QDate& d) { return d.month(); }
int month(const QDateTime& d) { return d.date().month(); }
int day(const QDate& d) { return d.day(); }
int day(const QDateTime& d) { return d.date().day(); }

int weekday(const QDate& d, int firstDayOfWeek)
{
    if (firstDayOfWeek < 0 || firstDayOfWeek > 7)
        throw Error(5);
    if (firstDayOfWeek == 0)
        firstDayOfWeek = 1;
    const int sundayBased = d.dayOfWeek() % 7 + 1; // Sunday 1 … Saturday 7
    // The added 7 keeps the remainder from going negative: a Sunday in weeks starting on Monday
    // (2) gives (1 - 2 + 7) % 7 + 1 = 7.
    return (sundayBased - firstDayOfWeek + 7) % 7 + 1;
}

int weekday(const QDateTime& d, int firstDayOfWeek) { return weekday(d.date(), firstDayOfWeek); }

QString monthName(int month, bool abbreviate)
{
    if (month < 1 || month > 12)
        throw Error(5);
    const QString name = QString::fromLatin1(kMonths[month - 1]);
    return abbreviate ? name.left(3) : name;
}

// Numbered from Sunday, so it fits a result of weekday only for weeks that start on Sunday.
QString weekdayName(int weekday, bool abbreviate)
{
    if (weekday < 1 || weekday > 7)
        throw Error(5);
    const QString name = QString::fromLatin1(kDays[weekday - 1]);
    return abbreviate ? name.left(3) : name;
}

QDate dateSerial(int y, int m, int d)
{
    if (y >= 0 && y < 100)
        y += y < 30 ? 2000 : 1900;
    // Months beyond 1 to 12 carry into the year: month 0 of 2024 makes 24287 months in all, which
    // is year 2023 and month 12.
    const qint64 months = qint64(y) * 12 + (m - 1);
    const int yy = int(floorDiv(months, 12));
    const int mm = int(months - qint64(yy) * 12) + 1;
    const QDate first(yy, mm, 1);
    // Days carry in the same way, counted from the first of the month: day 0 of March 2024 is 29
    // February.
    const QDate result = first.addDays(qint64(d) - 1);
    if (!result.isValid() || result.year() < 100 || result.year() > 9999)
        throw Error(5);
    return result;
}

QDate today() { return QDate::currentDate(); }

QDateTime now()
{
    const QDateTime n = QDateTime::currentDateTime();
    // Date and time come from one reading of the clock, so midnight can't fall between them.
    return QDateTime(n.date(), QTime(n.time().hour(), n.time().minute(), n.time().second()));
}

} // namespace vb

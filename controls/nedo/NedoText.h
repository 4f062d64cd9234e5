#pragma once
// Text rules of the Nedo box: what counts as a number or a typed date, how a text is
// printed with a display pattern, and the calendar helpers of the date completion.

#include <QDate>
#include <QString>
#include <optional>

class NedoText {
public:
    // An optional sign, digits with "," group separators and at most one "." (no "," after
    // it), at least one digit; blanks at the ends are ignored.
    static bool isNumber(const QString& text);
    // The value of a text that isNumber() accepts (commas ignored).
    static double numberValue(const QString& text);

    // A typed date: two or three numbers separated by runs of blanks, "-" and "/", read as
    // day-month-year, month-day-year, year-month-day (three numbers) or day-month,
    // month-day (current year), year-month, month-year (day 1) (two numbers); the first
    // valid reading wins. One- and two-digit years: 00-29 → 20xx, 30-99 → 19xx.
    // currentYear (0: this year) is the year that day and month alone are read in.
    static std::optional<QDate> readDate(const QString& text, int currentYear = 0);

    // The text printed with a display pattern: a date pattern prints a typed date, a
    // number pattern prints a number; any other text, or an empty pattern, stays as it is.
    static QString print(const QString& text, const QString& pattern);
    // The same for a text already read as the date given.
    static QString printDate(const QDate& date, const QString& text, const QString& pattern);

    // The date separator of a pattern: its first character that is not d, m or y (any case);
    // the last character when all are; "" for an empty pattern.
    static QString dateSeparator(const QString& pattern);

    static bool isLeapYear(int year);
    static int daysInMonth(int month, int year);

    // The negation that the "-" key applies to a number box: commas dropped, the leading
    // number read (none → 0), negated and written plainly without trailing zeros.
    static QString negated(const QString& text);

    // Today for two-number dates and an empty date default; tests may pin it (an invalid
    // date returns to the clock).
    static QDate today();
    static void setToday(const QDate& date);
};

#pragma once
// The VB runtime functions the program's numbers depend on: conversion, rounding, Format, dates and text.
// One include for all of them (files: VbFiles.h, AnsiTextFile.h, FixedRecordFile.h; errors: VbError.h).
//
// Conventions
// - A VB Date is a QDateTime (local time, no zone arithmetic); functions taking a date also take a QDate.
// - Null is a null QVariant; "" is an empty QString. Functions taking a QVariant accept numbers, texts,
//   QDate and QDateTime; a conversion that VB refuses throws vb::Error 13 (94 for Null).
// - Text compare ("vbTextCompare") folds case; binary compare goes by character code.

#include "platform/runtime/VbError.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace vb {

// ---------------------------------------------------------------------------------------------- numbers

// Val: the leading number of a text. Blanks, tabs and line feeds are skipped anywhere ("1 2" → 12);
// then a sign, digits, one ".", an exponent (E or D); anything else ends it, so "1,500.00" → 1 and
// "1500.00 Dr" → 1500. "&H"/"&O" prefixes read hex/octal (16-bit when they fit: "&HFFFF" → -1). None → 0.
double val(const QString& text);

// True when a number typed or read as text is stored exactly by a number field: beyond 10^13 whole
// rupees and paise no longer survive the trip (and infinities, NaN or texts beyond a double never
// do), so such numbers are refused, not rounded or left to overflow later.
bool numberFitsField(const QString& text);
// Why such a number cannot be stored as it stands: "<caption> is not a number." for a text naming
// no number at all ("NaN", "-Infinity"), "<caption> is too large to be stored." beyond
// numberFitsField, or, with decimals given, "<caption> can have at most <decimals> decimals.";
// empty when it can. Every number box and grid cell refuses with it.
QString numberRefusal(const QString& caption, const QString& text, int decimals = -1);

// A number as a clerk writes or pastes it: blanks at the ends, a leading "-" or "+", digits
// grouped by commas in threes (1,234,567) or as lakhs (12,34,567), at most one ".", and an
// exponent ("1.5E3"). Its plain form: "-" when below zero, the digits with a "." only before
// decimals that are not all zero ("-1500", "0.25", "12"). Nothing for any other text ("0x1F",
// "NaN", "1,2,3", "12abc", "1.2.3", " "). An exponent beyond any stored number gives digits
// enough to be refused as too large, not all of them.
std::optional<QString> plainNumber(const QString& text);

// The leading number of a grid cell for column and range totals: leading blanks, an optional sign,
// digits with at most one "."; anything else (a comma, a blank) ends it; none → 0.
double leadingNumber(const QString& text);

// CInt / CLng: half to even ("2.5" → 2, "3.5" → 4), then a range check (Integer −32768…32767,
// Long −2^31…2^31−1) that throws 6. Texts must be numeric ("1,500" is; "abc" and "" throw 13); Null → 94.
int cint(double x);
int cint(const QVariant& x);
int clng(double x);
int clng(const QVariant& x);

// CDbl: numbers as they are, texts as IsNumeric reads them (grouping commas allowed), else 13; Null → 94;
// True → -1, a date → days since 30/12/1899 with the time as a fraction.
double cdbl(const QVariant& x);

// IsNumeric: blanks around, a sign (leading, or trailing), digits with grouping commas, one ".",
// an exponent; "" and "." are not numeric. Numbers are; Null and dates are not.
bool isNumeric(const QVariant& x);

// Round(x, digits): half to even on the decimal value (as the number prints to 15 digits), so
// Round(2.5) = 2, Round(0.125, 2) = 0.12.
double roundHalfEven(double x, int digits = 0);

// Half away from zero to `digits` decimals on the decimal value (Format's rounding): 2.675 → 2.68.
double roundHalfAway(double x, int digits);

// Amounts in rupees: rounded to paise (half away from zero). Round before any sign test (Dr/Cr),
// so a residue like -1e-13 reads 0.
double roundPaise(double amount);
// The whole paise of an amount in rupees, the one rule money is counted by (ledger lines,
// balances, the movement query's PAISE()): the residue of binary fractions below a millionth of
// a rupee is taken off first, then half a paisa rounds away from zero (0.125 -> 13, -1.005 -> -101).
qint64 paiseOf(double amount);
// Two amounts equal within half a paisa.
bool sameAmount(double a, double b);

// CBool: numbers and numeric texts are True when not 0; "True"/"False" in any case; else 13; Null → 94.
bool cbool(const QVariant& x);

double vbInt(double x); // Int: the largest whole number not above x (Int(-2.5) = -3)
double fix(double x); // Fix: toward zero (Fix(-2.5) = -2)

// CStr of a Double: up to 15 significant digits, "." as decimal point, no grouping, no trailing zeros;
// E notation from 1E+15 up and below 1E-04 down ("1E+15", "1.5E-07", "-1.23456789012346E+15").
QString cstr(double x);
// CStr of any value: numbers as above, texts unchanged, True/False as "True"/"False", dates as
// "dd/MM/yyyy" (with " HH:mm:ss", 24-hour, when there is a time); Null → 94.
QString cstr(const QVariant& x);

// Str: like cstr, with a leading blank for a number that is not negative (Str(5) = " 5").
QString str(double x);

// ----------------------------------------------------------------------------------------------- Format

// Format(value, pattern).
// Numbers (also numeric texts): digit placeholders "0" (always shown) and "#" (only when significant),
// "." decimal point, "," between placeholders = thousands grouping by 3, "%" ×100, literals in "…" or after "\";
// rounding half away from zero. Sections "positive;negative;zero": a negative section shows the absolute
// value (add "-" in it yourself); an empty negative section means the positive one with "-"; an empty zero
// section means the positive one. So "#,###" gives "" for 0, "#,###.00" gives ".50" for 0.5,
// "#0.00;; " gives " " for 0 and "#0; ;" gives " " for a negative.
// A negative that rounds to nothing shows no minus ("0.00", never "-0.00"); a section without digit
// places prints only its literal text.
// Named: "Fixed" = "0.00", "Standard" = "#,##0.00", "General Number", "Percent" = "0.00%", "Yes/No",
// "True/False", "On/Off", "Short Date" = dd/mm/yyyy, "Medium Date" = dd-mmm-yy, "Long Date" = dd mmmm yyyy,
// "General Date" (with HH:mm:ss when there is a time), "Short Time" = HH:mm, "Medium Time", "Long Time" = HH:mm:ss.
// Dates (also date texts, read day first): d dd ddd dddd, m mm mmm mmmm (case does not matter: "MM" is the
// month), yy yyyy, q, w, ww, h hh (24 h unless AM/PM, am/pm, A/P is in the pattern), n nn, s ss;
// "m"/"mm" right after h/hh, or right before s/ss, is minutes. English day and month names.
// Texts: a numeric text ("1,234.50") is formatted as its number; under a date pattern a date text is read
// day first; any other text comes back unchanged (so a date, a name or "-----" in a number column stays as
// it is). Null gives "".
// An empty pattern gives cstr(value).
QString format(const QVariant& value, const QString& pattern = {});

// ------------------------------------------------------------------------------------------------ dates

// IsDate / CDate on texts: day first, parts separated by "/", "-" or blanks: "31/01/2024", "31-01-24",
// "1/2/24", "31-Jan-2024", "31 January 2024", "January 31, 2024"; "2024-01-31" also. Two-digit years:
// 00–29 → 20xx, 30–99 → 19xx. An optional time follows ("31/01/2024 10:30", "… 2:05:09 PM"); a time alone
// is a date of 30/12/1899. Impossible dates ("31/02/2024") are no dates.
// Readings tried in order: three numbers day-month-year, month-day-year, year-month-day; two numbers
// day-month and month-day of the current year, then year-month and month-year (day 1): "02/13/2024" is
// 13 February, "15-3" is 15 March this year, "45-3" is 1 March 1945, "12-99" is 1 December 1999.
// QDate / QDateTime values are dates; numbers are not (IsDate(5) = False).
bool isDate(const QVariant& x);
std::optional<QDateTime> parseDate(const QString& text); // nullopt when not a date
// CDate: texts as above (not a date → 13), QDate at midnight, numbers as VB date serials
// (days since 30/12/1899, CDate(2.5) = 01/01/1900 12:00); Null → 94.
QDateTime cdate(const QVariant& x);

// DateAdd(interval, n, d): "yyyy" years, "q" quarters, "m" months, "y"/"d"/"w" days, "ww" weeks,
// "h", "n", "s". Months and years clamp to the month's end (31/01 + 1 "m" → 29/02 in a leap year).
// Unknown interval → 5.
QDateTime dateAdd(const QString& interval, int n, const QDateTime& d);
QDate dateAdd(const QString& interval, int n, const QDate& d); // time intervals count whole days only

// DateDiff(interval, a, b) = b − a in whole interval boundaries crossed: "d"/"y" days, "ww" Sundays
// crossed, "w" whole weeks, "m" months, "q" quarters, "yyyy" years, "h", "n", "s".
qint64 dateDiff(const QString& interval, const QDateTime& a, const QDateTime& b);
qint64 dateDiff(const QString& interval, const QDate& a, const QDate& b);

int year(const QDate& d);
int year(const QDateTime& d);
int month(const QDate& d);
int month(const QDateTime& d);
int day(const QDate& d);
int day(const QDateTime& d);
// Weekday: 1 = Sunday … 7 = Saturday (firstDayOfWeek 1 = vbSunday; 2 = vbMonday makes Monday 1).
int weekday(const QDate& d, int firstDayOfWeek = 1);
int weekday(const QDateTime& d, int firstDayOfWeek = 1);
QString monthName(int month, bool abbreviate = false); // English: "January" / "Jan"
QString weekdayName(int weekday, bool abbreviate = false); // 1 = "Sunday"
QDate dateSerial(int year, int month, int day); // rolls over like VB: dateSerial(2024, 13, 1) = 01/01/2025

QDate today(); // Date
QDateTime now(); // Now (whole seconds)

// ------------------------------------------------------------------------------------------------- text

// Like: "?" one character, "*" any run, "#" one digit, "[list]", "[a-z]", "[!list]", by character code
// (callers upper-case both for a case-free match). An unclosed "[" throws 93.
bool like(const QString& text, const QString& pattern);

// InStr(start, s, find): 1-based position or 0; find "" → start (0 if start > len + 1); start < 1 → 5.
int inStr(int start, const QString& s, const QString& find, bool textCompare = false);
int inStr(const QString& s, const QString& find, bool textCompare = false);
int inStrRev(const QString& s, const QString& find, int start = -1, bool textCompare = false);
// Replace(s, find, with): every occurrence; find "" leaves s unchanged.
QString replace(const QString& s, const QString& find, const QString& with, bool textCompare = false);
// StrComp: -1, 0, 1.
int strComp(const QString& a, const QString& b, bool textCompare = false);

QString trim(const QString& s); // blanks (" ") only, not tabs or line ends
QString ltrim(const QString& s);
QString rtrim(const QString& s);
// StrConv(s, vbProperCase): each word's first letter upper case, the rest lower case; words are
// separated by blanks, tabs, line ends, form feeds and NULs only ("o'neil-SMITH" → "O'neil-smith").
QString properCase(const QString& s);
QString ucase(const QString& s);
QString lcase(const QString& s);
QString left(const QString& s, int n); // n < 0 → 5
QString right(const QString& s, int n); // n < 0 → 5
QString mid(const QString& s, int start, int length = -1); // start from 1 (< 1 → 5); -1 = to the end
QString space(int n);
QString string(int n, QChar c); // String(n, c)
// Split: "" gives an empty list (VB's UBound = -1); limit -1 = all.
QStringList split(
    const QString& s, const QString& delimiter = QStringLiteral(" "), int limit = -1, bool textCompare = false);
QString join(const QStringList& parts, const QString& delimiter = QStringLiteral(" "));

// Chr / Asc in the Windows-1252 code page (Chr(150) is "–"); Chr outside 0…255 → 5; Asc("") → 5.
QString chr(int code);
int asc(const QString& s);

// Windows-1252 text ↔ bytes; characters outside the code page become "?".
QByteArray toAnsi(const QString& text);
QString fromAnsi(const QByteArray& bytes);

} // namespace vb

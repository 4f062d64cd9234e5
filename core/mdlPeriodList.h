#pragma once
// The named periods that accounting views offer in a drop-down list instead of two typed
// dates: the months of tblDates and the quarters, half years and whole of the current
// financial year. Each row keeps its first and last date in hidden columns 1 and 2.

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

class Nedo;
class Pikro;

// One period of the financial year, as the list shows it.
struct NamedPeriod {
    QString name; // "First Quarter" … "Yearly"
    QDate first;
    QDate last;
};

// The quarters, the half years and the year from start to end, in list order. The periods
// are laid on month boundaries counted from the start (the last quarter and the last half year
// counted back from the end), so every start month gives whole, gapless quarters.
QList<NamedPeriod> FinancialYearPeriods(const QDate& start, const QDate& end);

// Fills pikroList, discarding its rows: "Custom Dates" (when asked), one row per month that has
// a day in tblDates ("April 2008", 01-04-2008, 30-04-2008), then unless blnMonthsOnly the seven
// periods of datFinYearStart … datFinYearEnd (dates as dd/MM/yyyy). blnMonthKey adds a fourth
// column holding 200804 on the month rows. Database errors pass to the caller.
void FillPeriodList(Pikro* pikroList, bool blnSelectFirst, bool blnCustomDates, bool blnMonthsOnly, bool blnMonthKey);

// The list's current row chosen: a named period fills both date boxes and locks them; "Custom
// Dates" chosen by the user (the list holding the focus) unlocks and empties them (each completes
// to its default only when the clerk leaves it empty), while a row set by code leaves them as
// they are.
void ApplyChosenPeriod(Pikro* pikroList, Nedo* datStart, Nedo* datEnd);

// Empties a date box and keeps its default for the completion when the box is left: setting the
// text of a date box completes it at once, so the default stands aside meanwhile.
void EmptyDateBox(Nedo* box);

// The first day of the month a period list's month row names ("April 2024"); invalid otherwise.
QDate MonthOfLabel(const QString& label);
// A month as yyyymm (202404); -1 for an invalid date.
int MonthKeyOf(const QDate& month);

// Days of the month; -1 for a month outside 1 … 12. intYear -1 stands for the current year.
qint16 DaysOfMonth(qint16 intMonth, qint16 intYear);

/*
 * Fills a drop-down list with named periods and carries the chosen one into two date boxes. Each
 * row holds the name, the first day and the last day as text, and on request a month key in a
 * fourth column. FillPeriodList writes these columns and ApplyChosenPeriod reads them back, so
 * their order and the words "Custom Dates" must agree in both. Months come from the dates table,
 * quarters and halves from the financial year globals, which must be set before the list is
 * filled.
 */
#include "core/mdlPeriodList.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/runtime/vb.h"

#include <QApplication>

namespace {

const QString monthRowFormat = QStringLiteral("dd-MM-yyyy");
const QString periodRowFormat = QStringLiteral("dd/MM/yyyy");

// Redraw comes back on however the fill ends, so a failed fill does not leave a frozen list.
class RedrawOff {
public:
    explicit RedrawOff(Pikro* list)
        : m_list(list)
    {
        m_list->setRedraw(false);
    }
    ~RedrawOff() { m_list->setRedraw(true); }
    RedrawOff(const RedrawOff&) = delete;
    RedrawOff& operator=(const RedrawOff&) = delete;

private:
    Pikro* m_list;
};

constexpr char kSizedToBox[] = "periodListSizedToBox";

// The drop-down as wide as the box, the names 300 twips narrower.
void sizePeriodListToBox(Pikro* pikroList)
{
    // A box 3000 twips wide gets a list of 3000 and a name column of 2700.
    const int width = pikroList->widthTwips();
    pikroList->setListWidth(width);
    pikroList->setColWidth(0, width - 300);
}

}

// For 1 April 2008 to 31 March 2009 the quarters begin on 1 April, 1 July, 1 October and 1
// January. The early parts are counted from the start and the last ones back from the day after
// the end, so in a year that is not twelve months long the third quarter takes up the difference.
QList<NamedPeriod> FinancialYearPeriods(const QDate& start, const QDate& end)
{
    auto months = [](int n, const QDate& d) { return vb::dateAdd(QStringLiteral("m"), n, d); };
    // Counting back from the first of a month gives a first of a month; three months back from 31
    // March would give 31 December.
    const QDate afterEnd = end.addDays(1);
    const QDate secondQuarter = months(3, start);
    const QDate secondHalf = months(6, start);
    const QDate fourthQuarter = months(-3, afterEnd);
    return {
        { QStringLiteral("First Quarter"), start, secondQuarter.addDays(-1) },
        { QStringLiteral("Second Quarter"), secondQuarter, secondHalf.addDays(-1) },
        { QStringLiteral("Third Quarter"), secondHalf, fourthQuarter.addDays(-1) },
        { QStringLiteral("Fourth Quarter"), fourthQuarter, end },
        { QStringLiteral("First Half Year"), start, secondHalf.addDays(-1) },
        { QStringLiteral("Last Half Year"), months(-6, afterEnd), end },
        { QStringLiteral("Yearly"), start, end },
    };
}

void FillPeriodList(Pikro* pikroList, bool blnSelectFirst, bool blnCustomDates, bool blnMonthsOnly, bool blnMonthKey)
{
    RedrawOff frozen(pikroList);
    pikroList->setCols(blnMonthKey ? 4 : 3);
    // Drops the rows of an earlier fill, so the list can be filled again at any time.
    pikroList->setRows(0);

    // Year and month of every month that has a day in the table, in calendar order.
    auto rst = objADO->MakeRecordSet(QStringLiteral("SELECT substr(datDate, 1, 7) AS strMonth FROM tblDates "
                                                    "WHERE datDate IS NOT NULL GROUP BY substr(datDate, 1, 7) "
                                                    "ORDER BY substr(datDate, 1, 7)"));

    const QChar tab(9);
    if (blnCustomDates)
        pikroList->addItem(QStringLiteral("Custom Dates") + tab + tab);

    if (rst && rst->recordCount() > 0) {
        for (rst->moveFirst(); !rst->eof(); rst->moveNext()) {
            const QString yearMonth = rst->value(0).toString(); // "2008-04"
            const int year = yearMonth.left(4).toInt();
            const int month = yearMonth.mid(5, 2).toInt();
            const QDate first(year, month, 1);
            // "2008-02" gives 1 to 29 February 2008.
            const QDate last(year, month, DaysOfMonth(qint16(month), qint16(year)));
            pikroList->addItem(vb::monthName(month) + QLatin1Char(' ') + QString::number(year) + tab
                + first.toString(monthRowFormat) + tab + last.toString(monthRowFormat));
            // The key is written only where the fourth column was made. April 2008 gives "200804",
            // the same digits MonthKeyOf returns for that month.
            if (blnMonthKey)
                pikroList->setTextMatrix(pikroList->rows() - 1, 3,
                    QStringLiteral("%1%2").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0')));
        }
    }

    if (!blnMonthsOnly) {
        for (const NamedPeriod& period : FinancialYearPeriods(datFinYearStart, datFinYearEnd))
            pikroList->addItem(period.name + tab + period.first.toString(periodRowFormat) + tab
                + period.last.toString(periodRowFormat));
    }

    sizePeriodListToBox(pikroList);
    // Filled while its window is built, the box gets its width from the window's layout later:
    // the drop-down and its names follow the width the box is shown at.
    if (!pikroList->property(kSizedToBox).toBool()) {
        // The mark stays on the list, so filling it again does not connect the signal a second
        // time.
        pikroList->setProperty(kSizedToBox, true);
        QObject::connect(pikroList, &Pikro::resized, pikroList, [pikroList] { sizePeriodListToBox(pikroList); });
    }
    // The dates and the key stay in the row at zero width: unseen by the user, but there for
    // ApplyChosenPeriod to read.
    for (int c = 1; c < pikroList->cols(); ++c)
        pikroList->setColWidth(c, 0);
    if (pikroList->rows() > 0)
        pikroList->setCol(0);
    pikroList->setSearchType(0);

    if (blnSelectFirst && pikroList->rows() > 0) {
        pikroList->setShowTip(false);
        pikroList->setText(pikroList->textMatrix(0, 0));
        pikroList->setShowTip(true);
    }
}

void ApplyChosenPeriod(Pikro* pikroList, Nedo* datStart, Nedo* datEnd)
{
    const int r = pikroList->row();
    // With no row chosen, or a list not yet filled with its date columns, both boxes stay as they
    // are.
    if (r < 0 || r >= pikroList->rows() || pikroList->cols() < 3)
        return;
    if (pikroList->textMatrix(r, 0) != QLatin1String("Custom Dates")) {
        datStart->setEnabled(false);
        datEnd->setEnabled(false);
        datStart->setText(pikroList->textMatrix(r, 1));
        datEnd->setText(pikroList->textMatrix(r, 2));
    } else if (pikroList->hasFocus() || pikroList->isAncestorOf(QApplication::focusWidget())) {
        // The boxes are opened and emptied only while the focus is in the list. When code selects
        // "Custom Dates", the dates already in the boxes are kept.
        datStart->setEnabled(true);
        datEnd->setEnabled(true);
        EmptyDateBox(datStart);
        EmptyDateBox(datEnd);
    }
}

void EmptyDateBox(Nedo* box)
{
    // The default date is taken away before the text is cleared and put back after, so the box has
    // no default to fall back on at the moment it is emptied.
    const QString kept = box->dateDefault();
    box->setDateDefault(QString());
    box->setText(QString());
    box->setDateDefault(kept);
}

qint16 DaysOfMonth(qint16 intMonth, qint16 intYear)
{
    // Month 0 or 13 gives -1 and no date is built. A year of -1 means the current year.
    if (intMonth < 1 || intMonth > 12)
        return -1;
    const int year = intYear == -1 ? vb::today().year() : intYear;
    // QDate knows the Gregorian calendar: 2100 is not a leap year.
    return qint16(QDate(year, intMonth, 1).daysInMonth());
}

QDate MonthOfLabel(const QString& label)
{
    // "April 2008" becomes "1 April 2008" and gives the first of that month; extra spaces are
    // reduced beforehand. A label such as "Yearly" gives an invalid date, which MonthKeyOf turns
    // into -1.
    return QDate::fromString(QStringLiteral("1 ") + label.simplified(), QStringLiteral("d MMMM yyyy"));
}

// April 2008 gives 2008 * 100 + 4 = 200804, so keys sort in calendar order.
int MonthKeyOf(const QDate& month) { return month.isValid() ? month.year() * 100 + month.month() : -1; }

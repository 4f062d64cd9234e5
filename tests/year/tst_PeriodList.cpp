// The period list of the accounting views: month rows from tblDates and the periods of the
// current financial year, read back from a real Pikro.

#include "YearTestBase.h"
#include "controls/pikro/Pikro.h"
#include "core/mdlPeriodList.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QTest>

// Fills a Pikro through FillPeriodList and compares its rows, hidden columns, widths and selection
// with what the period views need. The period rows come from the globals datFinYearStart and
// datFinYearEnd, the month rows from the days in tblDates, so a test sets the year and fills the
// days before it calls FillPeriodList. The four flags, in order, select the first row, add the
// "Custom Dates" row, limit the list to months and add a month key column. DaysOfMonth is checked
// at the end on its own.
class tst_PeriodList : public QObject {
    Q_OBJECT
    YearTestState state;
    // Owns the list below, which is its child widget. After cleanup() the raw pointer is stale
    // until the next init() replaces it.
    std::unique_ptr<QWidget> form;
    Pikro* list = nullptr;

    // Every row as "name|first|last" (and "|key" with a fourth column).
    QStringList rows() const
    {
        QStringList out;
        for (int r = 0; r < list->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < list->cols(); ++c)
                cells.append(list->textMatrix(r, c));
            out.append(cells.join(QLatin1Char('|')));
        }
        return out;
    }

    // Writes the globals that FillPeriodList reads, so it has to run before the fill. The end is
    // not derived from the start; the caller supplies a matching pair.
    void setYear(const QDate& start, const QDate& end)
    {
        datFinYearStart = start;
        datFinYearEnd = end;
    }

private slots:
    void init()
    {
        state.start();
        // A new window and list for each test, so that rows, column widths and selection do not
        // carry over.
        form = std::make_unique<QWidget>();
        list = new Pikro(form.get());
        list->setObjectName(QStringLiteral("pikroPeriods"));
        list->readProperties(ui::PropertyBag());
        // The tests count 15 twips to a pixel (120 pixels are 1800 twips below), which makes this
        // box 200 pixels wide.
        list->setSizeTwips(3000, 315);
    }
    void cleanup()
    {
        // Destroys the list with its window before the shared state is taken down.
        form.reset();
        state.finish();
    }

    void aprilYearAsThePeriodViewsAskForIt()
    {
        setYear(QDate(2008, 4, 1), QDate(2009, 3, 31));
        state.fillDays(datFinYearStart, datFinYearEnd);
        // The fill has to clear this row. If it survived, the row count and the first row below
        // would both be wrong.
        list->addItem(QStringLiteral("stale row"));
        FillPeriodList(list, true, true, false, false);

        const QStringList all = rows();
        // One "Custom Dates" row, twelve months, then four quarters, two half years and the year:
        // 20 rows.
        QCOMPARE(all.size(), 1 + 12 + 7);
        QCOMPARE(all.first(), QStringLiteral("Custom Dates||"));
        // Month rows write their dates with dashes, the period rows further down with slashes.
        // Code that reads the columns back meets both forms.
        QCOMPARE(all.at(1), QStringLiteral("April 2008|01-04-2008|30-04-2008"));
        QCOMPARE(all.at(2), QStringLiteral("May 2008|01-05-2008|31-05-2008"));
        QCOMPARE(all.at(11), QStringLiteral("February 2009|01-02-2009|28-02-2009"));
        QCOMPARE(all.at(12), QStringLiteral("March 2009|01-03-2009|31-03-2009"));
        QCOMPARE(all.mid(13),
            QStringList({ "First Quarter|01/04/2008|30/06/2008", "Second Quarter|01/07/2008|30/09/2008",
                "Third Quarter|01/10/2008|31/12/2008", "Fourth Quarter|01/01/2009|31/03/2009",
                "First Half Year|01/04/2008|30/09/2008", "Last Half Year|01/10/2008|31/03/2009",
                "Yearly|01/04/2008|31/03/2009" }));
        QCOMPARE(list->text(), QStringLiteral("Custom Dates"));
        QVERIFY(list->showTip());
        QVERIFY(list->redraw());
        // With the box at 3000 twips the names get 2700. The two date columns have width 0: they
        // are hidden, but their text can still be read through textMatrix.
        QCOMPARE(list->colWidth(0), list->widthTwips() - 300);
        QCOMPARE(list->colWidth(1), 0);
        QCOMPARE(list->colWidth(2), 0);
        QCOMPARE(list->listWidth(), list->widthTwips());
        QCOMPARE(list->searchType(), 0);
    }

    // Filled before its window's layout gives the box its width: the drop-down, and its names
    // 300 twips narrower, follow the width the box is shown at.
    void listFollowsTheBoxWidth()
    {
        setYear(QDate(2008, 4, 1), QDate(2009, 3, 31));
        FillPeriodList(list, true, true, false, false);
        form->show();
        list->resize(120, list->height()); // 1800 twips, as a layout sizes it
        QCOMPARE(list->widthTwips(), 1800);
        QCOMPARE(list->listWidth(), 1800);
        // The names column is worked out again from the new width, 1800 - 300 = 1500, and the
        // hidden date column stays at 0.
        QCOMPARE(list->colWidth(0), 1500);
        QCOMPARE(list->colWidth(1), 0);
    }

    // Quarters and half years lie on whole months for every start month; the last quarter and
    // the last half year end on the year's last day.
    void periodsOfEveryStartMonth_data()
    {
        QTest::addColumn<QDate>("start");
        // Six ranges in list order: four quarters, then two half years. The yearly row is checked
        // separately in the test body.
        QTest::addColumn<QStringList>("periods");
        // clang-format off
        QTest::newRow("January") << QDate(2023, 1, 1) << QStringList({ "01/01/2023-31/03/2023", "01/04/2023-30/06/2023", "01/07/2023-30/09/2023", "01/10/2023-31/12/2023", "01/01/2023-30/06/2023", "01/07/2023-31/12/2023" });
        QTest::newRow("February") << QDate(2023, 2, 1) << QStringList({ "01/02/2023-30/04/2023", "01/05/2023-31/07/2023", "01/08/2023-31/10/2023", "01/11/2023-31/01/2024", "01/02/2023-31/07/2023", "01/08/2023-31/01/2024" });
        // The last quarter and the last half year run into February 2024, a leap month, so they
        // end on the 29th.
        QTest::newRow("March") << QDate(2023, 3, 1) << QStringList({ "01/03/2023-31/05/2023", "01/06/2023-31/08/2023", "01/09/2023-30/11/2023", "01/12/2023-29/02/2024", "01/03/2023-31/08/2023", "01/09/2023-29/02/2024" });
        QTest::newRow("April") << QDate(2023, 4, 1) << QStringList({ "01/04/2023-30/06/2023", "01/07/2023-30/09/2023", "01/10/2023-31/12/2023", "01/01/2024-31/03/2024", "01/04/2023-30/09/2023", "01/10/2023-31/03/2024" });
        QTest::newRow("May") << QDate(2023, 5, 1) << QStringList({ "01/05/2023-31/07/2023", "01/08/2023-31/10/2023", "01/11/2023-31/01/2024", "01/02/2024-30/04/2024", "01/05/2023-31/10/2023", "01/11/2023-30/04/2024" });
        QTest::newRow("June") << QDate(2023, 6, 1) << QStringList({ "01/06/2023-31/08/2023", "01/09/2023-30/11/2023", "01/12/2023-29/02/2024", "01/03/2024-31/05/2024", "01/06/2023-30/11/2023", "01/12/2023-31/05/2024" });
        QTest::newRow("July") << QDate(2023, 7, 1) << QStringList({ "01/07/2023-30/09/2023", "01/10/2023-31/12/2023", "01/01/2024-31/03/2024", "01/04/2024-30/06/2024", "01/07/2023-31/12/2023", "01/01/2024-30/06/2024" });
        QTest::newRow("August") << QDate(2023, 8, 1) << QStringList({ "01/08/2023-31/10/2023", "01/11/2023-31/01/2024", "01/02/2024-30/04/2024", "01/05/2024-31/07/2024", "01/08/2023-31/01/2024", "01/02/2024-31/07/2024" });
        QTest::newRow("September") << QDate(2023, 9, 1) << QStringList({ "01/09/2023-30/11/2023", "01/12/2023-29/02/2024", "01/03/2024-31/05/2024", "01/06/2024-31/08/2024", "01/09/2023-29/02/2024", "01/03/2024-31/08/2024" });
        QTest::newRow("October") << QDate(2023, 10, 1) << QStringList({ "01/10/2023-31/12/2023", "01/01/2024-31/03/2024", "01/04/2024-30/06/2024", "01/07/2024-30/09/2024", "01/10/2023-31/03/2024", "01/04/2024-30/09/2024" });
        QTest::newRow("November") << QDate(2023, 11, 1) << QStringList({ "01/11/2023-31/01/2024", "01/02/2024-30/04/2024", "01/05/2024-31/07/2024", "01/08/2024-31/10/2024", "01/11/2023-30/04/2024", "01/05/2024-31/10/2024" });
        QTest::newRow("December") << QDate(2023, 12, 1) << QStringList({ "01/12/2023-29/02/2024", "01/03/2024-31/05/2024", "01/06/2024-31/08/2024", "01/09/2024-30/11/2024", "01/12/2023-31/05/2024", "01/06/2024-30/11/2024" });
        // Periods count months from the start day, not from the first of a month. From 15/04/2024,
        // three months on is 15/07/2024, and the day before it, 14/07/2024, closes the first
        // quarter.
        QTest::newRow("mid-month start") << QDate(2024, 4, 15) << QStringList({ "15/04/2024-14/07/2024", "15/07/2024-14/10/2024", "15/10/2024-14/01/2025", "15/01/2025-14/04/2025", "15/04/2024-14/10/2024", "15/10/2024-14/04/2025" });
        // clang-format on
    }
    void periodsOfEveryStartMonth()
    {
        QFETCH(QDate, start);
        QFETCH(QStringList, periods);
        // One year on, less a day: 01/03/2023 gives 29/02/2024, so leap years need no case of
        // their own.
        const QDate end = start.addYears(1).addDays(-1);
        setYear(start, end);
        FillPeriodList(list, false, false, false, false);

        // No days were filled and no "Custom Dates" row was asked for, which leaves 4 + 2 + 1
        // rows.
        QCOMPARE(list->rows(), 7);
        QStringList shown;
        // Stops before row 6, the yearly row, which is compared with the start and end themselves.
        for (int r = 0; r < 6; ++r)
            shown.append(list->textMatrix(r, 1) + QLatin1Char('-') + list->textMatrix(r, 2));
        QCOMPARE(shown, periods);
        QCOMPARE(list->textMatrix(6, 0), QStringLiteral("Yearly"));
        QCOMPARE(list->textMatrix(6, 1) + QLatin1Char('-') + list->textMatrix(6, 2),
            start.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('-')
                + end.toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(list->text(), QString()); // nothing selected without blnSelectFirst
    }

    void monthRowsSpanWholeMonths_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QStringList>("expected");
        // The days decide which months appear, not how far a row reaches: 15 April to 10 May gives
        // the whole of both months. The key is year * 100 + month, so April 2008 is 2008 * 100 + 4
        // = 200804.
        QTest::newRow("part of two months")
            << QDate(2008, 4, 15) << QDate(2008, 5, 10)
            << QStringList({ "April 2008|01-04-2008|30-04-2008|200804", "May 2008|01-05-2008|31-05-2008|200805" });
        // A single day in tblDates is enough for a month row.
        QTest::newRow("leap February") << QDate(2008, 2, 10) << QDate(2008, 2, 10)
                                       << QStringList({ "February 2008|01-02-2008|29-02-2008|200802" });
        // 2100 divides by 100 but not by 400, so its February has 28 days.
        QTest::newRow("February 2100 is not a leap month")
            << QDate(2100, 2, 1) << QDate(2100, 2, 1) << QStringList({ "February 2100|01-02-2100|28-02-2100|210002" });
        // Two neighbouring days give two rows, with December 2008 ahead of January 2009. The order
        // follows the date, not the month's name or number.
        QTest::newRow("across the year end") << QDate(2008, 12, 31) << QDate(2009, 1, 1)
                                             << QStringList({ "December 2008|01-12-2008|31-12-2008|200812",
                                                    "January 2009|01-01-2009|31-01-2009|200901" });
    }
    void monthRowsSpanWholeMonths()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QStringList, expected);
        state.fillDays(first, last);
        // With months only, the financial year adds no rows, so this test does not call setYear.
        FillPeriodList(list, false, false, true, true);
        QCOMPARE(rows(), expected);
    }

    void monthKeyLeftEmptyOnOtherRows()
    {
        setYear(QDate(2008, 4, 1), QDate(2009, 3, 31));
        // Two days of one month give one month row. Row 0 is then "Custom Dates", row 1 April 2008
        // and row 2 the first quarter.
        state.fillDays(QDate(2008, 4, 1), QDate(2008, 4, 2));
        FillPeriodList(list, false, true, false, true);
        QCOMPARE(list->cols(), 4);
        // Rows that are not months keep an empty key, so a reader of column 3 has to expect an
        // empty text.
        QCOMPARE(list->textMatrix(0, 3), QString());
        QCOMPARE(list->textMatrix(1, 3), QStringLiteral("200804"));
        QCOMPARE(list->textMatrix(2, 3), QString());
        QCOMPARE(list->colWidth(3), 0);
    }

    void monthsOnlyWithNoDaysLeavesNoRows()
    {
        ui::TestScript script;
        list->addItem(QStringLiteral("stale row"));
        // Asks for the first row to be selected although there is none. That must pass without an
        // error or a message box, and the stale row must still go.
        FillPeriodList(list, true, false, true, false);
        QCOMPARE(list->rows(), 0);
        QVERIFY(script.shown().isEmpty());
        QVERIFY(list->redraw());
    }

    void failureLeavesTheListDrawing()
    {
        // Makes the reading of the month rows fail in the middle of the fill.
        state.company->execute(QStringLiteral("DROP TABLE tblDates"));
        QVERIFY_THROWS_EXCEPTION(std::exception, FillPeriodList(list, true, true, false, false));
        // The error reaches the caller, but redrawing has to be on again by then, or the list
        // would stay frozen on screen.
        QVERIFY(list->redraw());
    }

    void daysOfMonth_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("days");
        // A month outside 1 to 12 gives -1, not an error.
        QTest::newRow("month 13") << 13 << 2008 << -1;
        QTest::newRow("month 0") << 0 << 2008 << -1;
        QTest::newRow("leap February") << 2 << 2008 << 29;
        QTest::newRow("February 2100") << 2 << 2100 << 28;
        // 2000 divides by 400 and so is a leap year, unlike 2100 in the row above.
        QTest::newRow("February 2000") << 2 << 2000 << 29;
        QTest::newRow("plain February") << 2 << 2023 << 28;
        QTest::newRow("April") << 4 << 2023 << 30;
        QTest::newRow("December") << 12 << 2023 << 31;
        const int thisYear = QDate::currentDate().year();
        // A year of -1 stands for the current year, so the expected length is worked out when the
        // test runs.
        QTest::newRow("this year's February") << 2 << -1 << QDate(thisYear, 2, 1).daysInMonth();
    }
    void daysOfMonth()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, days);
        // The parameters are 16-bit, month first and then year. The result is widened to int
        // because QCOMPARE wants both sides of the same type.
        QCOMPARE(int(DaysOfMonth(qint16(month), qint16(year))), days);
    }
};

TEJORA_TEST(tst_PeriodList)
#include "tst_PeriodList.moc"

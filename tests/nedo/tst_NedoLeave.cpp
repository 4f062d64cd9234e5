// What the box does to its text when the user leaves it: number formats, date completion
// from a default date, paste stripping, and Text against the shown text.

#include "NedoTestForm.h"
#include "controls/nedo/Nedo.h"
#include "controls/nedo/NedoText.h"
#include "platform/ui/TestScript.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// Drives boxes on a real test form with keys, clipboard and mouse, then checks what they hold once
// the focus has moved on. Qt Test builds a fresh form before each test function and data row, and
// tears it down afterwards, so a row starts from untouched boxes. The helpers enter a box, type or
// paste, and leave for nedoNext; the tests then compare the shown text with text(), which drops
// the grouping commas. Date tests also pin today's date in NedoText, which lives outside the form
// and is cleared in cleanup(). Paste tests keep a ui::TestScript alive to collect the messages a
// refusal shows.
class tst_NedoLeave : public QObject {
    Q_OBJECT

private:
    // The raw pointers below refer to boxes on this form. init() sets them again for each row, and
    // they must not be used once form has been reset.
    std::unique_ptr<NedoTestForm> form;
    Nedo* nedoAmount = nullptr;
    Nedo* nedoNext = nullptr;

    // Types into the box and leaves it for the next one.
    QString typeAndLeave(Nedo* nedo, const QString& keys)
    {
        NedoTestForm::enter(nedo);
        NedoTestForm::type(nedo, keys);
        NedoTestForm::leaveTo(NedoTestForm::box(nedoNext));
        // This is the text as shown, for example 1,234.50, where text() would give 1234.50.
        return nedo->GetFormattedText();
    }

    // Ctrl+V suits a box that is empty or whose text may be formatted first: pressing Ctrl alone
    // already formats a number, so digits held before the paste would change under it.
    // pastedNumbers() uses Shift+Insert for that case.
    QString pasteAndLeave(Nedo* nedo, const QString& clip)
    {
        QGuiApplication::clipboard()->setText(clip);
        NedoTestForm::enter(nedo);
        QTest::keyClick(NedoTestForm::box(nedo), Qt::Key_V, Qt::ControlModifier);
        NedoTestForm::leaveTo(NedoTestForm::box(nedoNext));
        return nedo->GetFormattedText();
    }

    // Prepares the form's date box with a default to complete from. The script lives only as long
    // as this function, so a message shown while the setter checks its value does not land in a
    // script of the calling test.
    Nedo* dateBox(const QString& dateDefault)
    {
        Nedo* nedo = form->nedo(QStringLiteral("datVoucherDate"));
        ui::TestScript quiet;
        nedo->setDateDefault(dateDefault);
        return nedo;
    }

private slots:
    // Qt Test calls this before every test function and every data row. If a check in here fails,
    // that test function is not run.
    void init()
    {
        form = std::make_unique<NedoTestForm>();
        // The key is written in lower case here and as DataType for the other boxes. The tests
        // expect both number boxes to take up their type's format, so reading the bag must not
        // depend on the case of the key.
        nedoAmount = form->addNedo(QStringLiteral("nedoAmount"), NedoTestForm::bag({ { "datatype", 10 } }));
        // A message names a box by the caption the clerk reads beside it.
        form->addLabel(QStringLiteral("&1 Amount *"), nedoAmount);
        // The dots are not part of the name in a message, nor are the "&1 " and the star of the
        // label above: pastedNumbers() expects "Count takes whole numbers only." and "Amount is
        // not a number."
        form->addLabel(QStringLiteral("Count......"),
            form->addNedo(QStringLiteral("nedoCount"), NedoTestForm::bag({ { "DataType", 12 } })));
        form->addNedo(QStringLiteral("datVoucherDate"), NedoTestForm::bag({ { "DataType", 6 } }));
        form->addNedo(QStringLiteral("strCode"), NedoTestForm::bag({ { "DataType", 0 } }));
        nedoNext = form->addNedo(QStringLiteral("nedoNext"));
        // Key events and hasFocus() checks depend on the window being active, so a form that
        // cannot be activated stops the row here instead of failing later on a missing text.
        QVERIFY(form->showActive());
    }
    // Runs after a failed test too, since a failing QCOMPARE merely returns from the test
    // function. That keeps a pinned date from leaking into the next row.
    void cleanup()
    {
        form.reset();
        // The date set by a test outlives the form, so it is replaced by an invalid one here.
        NedoText::setToday(QDate());
    }

    // An empty pattern leaves the box with the format of its data type. The keys are what is
    // typed, shown is the grouped display, and text is the same number without grouping commas.
    void numberFormats_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("useFormat");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("amount") << "nedoAmount"
                                << "" << true << "1234.5"
                                << "1,234.50"
                                << "1234.50";
        // The pattern #,###.00 has no compulsory digit before the point, so zero shows as .00 and
        // a half as .50, with no leading 0.
        QTest::newRow("amount zero") << "nedoAmount"
                                     << "" << true << "0"
                                     << ".00"
                                     << ".00";
        QTest::newRow("amount half") << "nedoAmount"
                                     << "" << true << ".5"
                                     << ".50"
                                     << ".50";
        // As a binary double 2.675 lies slightly below its decimal value, so rounding the double
        // directly would give 2.67. The row holds the box to rounding the decimal digits as typed.
        QTest::newRow("amount rounds half away") << "nedoAmount"
                                                 << "" << true << "2.675"
                                                 << "2.68"
                                                 << "2.68";
        // Rounding and padding follow the pattern set on the box: three compulsory decimals turn
        // 1234567.1 into 1,234,567.100.
        QTest::newRow("three decimals") << "nedoAmount"
                                        << "#,###.000" << true << "1234567.1"
                                        << "1,234,567.100"
                                        << "1234567.100";
        QTest::newRow("amount as typed") << "nedoAmount"
                                         << "" << false << "1234.5"
                                         << "1234.5"
                                         << "1234.5";
        QTest::newRow("count") << "nedoCount"
                               << "" << true << "1234"
                               << "1,234"
                               << "1234";
        // The pattern #,### has no compulsory digit at all, so zero leaves nothing to show, and
        // text() is empty as well. A count of 0 and an empty count cannot be told apart after the
        // leave.
        QTest::newRow("count zero shows nothing") << "nedoCount"
                                                  << "" << true << "0"
                                                  << ""
                                                  << "";
        // An empty amount must not turn into .00, which is what a typed 0 gives.
        QTest::newRow("empty stays empty") << "nedoAmount"
                                           << "" << true << ""
                                           << ""
                                           << "";
    }
    void numberFormats()
    {
        QFETCH(QString, box);
        QFETCH(QString, pattern);
        QFETCH(bool, useFormat);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, text);
        Nedo* nedo = form->nedo(box);
        if (!pattern.isEmpty())
            nedo->setDataFormat(pattern);
        nedo->setUseDataFormatForNumbers(useFormat);
        QCOMPARE(typeAndLeave(nedo, keys), shown);
        QCOMPARE(nedo->text(), text);
        // A second leave changes nothing.
        NedoTestForm::enter(nedo);
        // On this leave the box starts from its own formatted text, so 1,234.50 has to be read
        // back with its comma, and the empty text of a zero count has to stay empty.
        NedoTestForm::leaveTo(NedoTestForm::box(nedoNext));
        QCOMPARE(nedo->GetFormattedText(), shown);
    }

    // The bags name a data type but no format, so both patterns here come from the type alone.
    // Other rows rely on them whenever they leave the pattern empty.
    void loadedNumberBoxesAreRightAligned()
    {
        QCOMPARE(nedoAmount->dataFormat(), QStringLiteral("#,###.00"));
        QCOMPARE(nedoAmount->alignment(), 1);
        QCOMPARE(form->nedo(QStringLiteral("nedoCount"))->dataFormat(), QStringLiteral("#,###"));
    }

    // No box is entered or left here: assigning the text is enough to trigger the formatting that
    // a typed number gets on leaving.
    void textSetterFormatsAtOnce()
    {
        // The spy is attached before the assignment because both signals are raised inside
        // setText().
        QSignalSpy changes(nedoAmount, &Nedo::change);
        nedoAmount->setText(QStringLiteral("1234.5"));
        QCOMPARE(nedoAmount->text(), QStringLiteral("1234.50"));
        QCOMPARE(nedoAmount->GetFormattedText(), QStringLiteral("1,234.50"));
        QCOMPARE(changes.count(), 2); // the assignment, then the formatting
        // The second number replaces the first completely, and the comma added for display again
        // stays out of text().
        nedoAmount->setText(QStringLiteral("2333.23"));
        QCOMPARE(nedoAmount->GetFormattedText(), QStringLiteral("2,333.23"));
        QCOMPARE(nedoAmount->text(), QStringLiteral("2333.23"));
        // A date box completes an assigned date; another type keeps the text as set.
        Nedo* date = dateBox(QStringLiteral("15-06-2009"));
        // The day comes first: 1/2/2010 is 1 February, rewritten with two digits each and the
        // pattern's own separator. The year given wins over the default's 2009.
        date->setText(QStringLiteral("1/2/2010"));
        QCOMPARE(date->text(), QStringLiteral("01-02-2010"));
        // nedoNext was added without a bag. Its text comes back with each word capitalised, so
        // "ram, lal" reads "Ram, Lal".
        nedoNext->setText(QStringLiteral("ram, lal"));
        QCOMPARE(nedoNext->text(), QStringLiteral("Ram, Lal"));
    }

    void enterFormatsWithoutLeaving()
    {
        NedoTestForm::enter(nedoAmount);
        NedoTestForm::type(nedoAmount, QStringLiteral("5"));
        QTest::keyClick(NedoTestForm::box(nedoAmount), Qt::Key_Return);
        QCOMPARE(nedoAmount->GetFormattedText(), QStringLiteral("5.00"));
        // Ctrl alone does it too (a shortcut that reads the field sees it complete).
        nedoAmount->setSelStart(0);
        // Start 0 and length 4 select the whole of 5.00, so the 7 typed next replaces it instead
        // of being inserted beside it.
        nedoAmount->setSelLength(4);
        NedoTestForm::type(nedoAmount, QStringLiteral("7"));
        QCOMPARE(nedoAmount->GetFormattedText(), QStringLiteral("7"));
        // Press and release are sent separately so that the check between them proves the
        // formatting happens on the press, before any second key of a shortcut could arrive.
        QTest::keyPress(NedoTestForm::box(nedoAmount), Qt::Key_Control);
        QCOMPARE(nedoAmount->GetFormattedText(), QStringLiteral("7.00"));
        QTest::keyRelease(NedoTestForm::box(nedoAmount), Qt::Key_Control);
    }

    // Digits without separators are split into day, month and year by trying what makes a real
    // date. With the default 15-06-2009, missing parts come from that default, and input that
    // gives no date at all falls back to it.
    void dateCompletion_data()
    {
        QTest::addColumn<QString>("dateDefault");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        const QString d = QStringLiteral("15-06-2009");
        QTest::newRow("5") << d << "5"
                           << "05-06-2009";
        QTest::newRow("25") << d << "25"
                            << "25-06-2009";
        // 31 cannot be a day in the default's month, so the digits are split: day 3, month 1, with
        // the year still from the default.
        QTest::newRow("31: June has 30 days") << d << "31"
                                              << "03-01-2009";
        // Three digits are tried as a two-digit day and a month first: 10 and 6, so the leading 1
        // is not taken as the day.
        QTest::newRow("106") << d << "106"
                             << "10-06-2009";
        QTest::newRow("153") << d << "153"
                             << "15-03-2009";
        // 45 is no day, so each digit stands for itself: day 4, month 5, year 3, which becomes
        // 2003.
        QTest::newRow("453") << d << "453"
                             << "04-05-2003";
        QTest::newRow("1503") << d << "1503"
                              << "15-03-2009";
        // 99 is no month, so the four digits cannot be day and month as in 1503. Day 12 and month
        // 9 remain.
        QTest::newRow("1299") << d << "1299"
                              << "12-09-2009";
        // 25 is no month either, but here the split moves further left: day 2, month 5 and the
        // two-digit year 25, giving 2025.
        QTest::newRow("2525") << d << "2525"
                              << "02-05-2025";
        QTest::newRow("15309") << d << "15309"
                               << "15-03-2009";
        QTest::newRow("150309") << d << "150309"
                                << "15-03-2009";
        // Seven digits carry a four-digit year: 15, 3, 2009. The five digits of 15309 give the
        // same date with a two-digit year.
        QTest::newRow("1532009") << d << "1532009"
                                 << "15-03-2009";
        QTest::newRow("15032009") << d << "15032009"
                                  << "15-03-2009";
        // Nine digits are more than a full ddMMyyyy date needs, so the default replaces the input
        // as a whole.
        QTest::newRow("123456789: no date") << d << "123456789"
                                            << "15-06-2009";
        QTest::newRow("day and month take the default's year") << d << "5-6"
                                                               << "05-06-2009";
        QTest::newRow("full date in another year") << d << "25/12/2008"
                                                   << "25-12-2008";
        QTest::newRow("separators around") << d << "-15/3-"
                                           << "15-03-2009";
        QTest::newRow("empty takes the default") << d << ""
                                                 << "15-06-2009";
        QTest::newRow("empty without default") << ""
                                               << ""
                                               << "";
        // With no default to fall back to, unusable input empties the box instead of staying in
        // it.
        QTest::newRow("no date without default") << ""
                                                 << "99-99-99"
                                                 << "";
        // 99-99 works out as day 9, month 9, year 99, and that two-digit year lands in 1999, while
        // 25 in the row 2525 lands in 2025.
        QTest::newRow("runs of separators count once") << ""
                                                       << "99-99"
                                                       << "09-09-1999";
        // 2100 is divisible by 100 but not by 400, so its February has 28 days. 29 is therefore
        // split into day 2 and month 9; in 2008, the next row, 29 stands as the day.
        QTest::newRow("29 in February 2100") << "15-02-2100"
                                             << "29"
                                             << "02-09-2100";
        QTest::newRow("29 in February 2008") << "15-02-2008"
                                             << "29"
                                             << "29-02-2008";
    }
    void dateCompletion()
    {
        QFETCH(QString, dateDefault);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        // August differs from the default's June, so a completion that took its month from today
        // would show: 5 would become 05-08-2009 instead of 05-06-2009.
        NedoText::setToday(QDate(2009, 8, 20));
        Nedo* nedo = dateBox(dateDefault);
        QCOMPARE(typeAndLeave(nedo, keys), shown);
        QCOMPARE(nedo->text(), shown);
        // The caret must end up behind the completed text, at 10 for a full date and at 0 for an
        // emptied box.
        QCOMPARE(nedo->selStart(), int(shown.size()));
    }

    void dateYearOfTheCurrentYear_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::newRow("slash") << "25/12";
        QTest::newRow("blank") << "25 12";
    }
    void dateYearOfTheCurrentYear()
    {
        // Without the pattern's separator the recognised year stays: the current one.
        QFETCH(QString, keys);
        // Today's year 2011 and the default's 2009 differ on purpose of the check: 25-12 typed
        // with the pattern's dash would take 2009, as the row 5-6 in dateCompletion_data() does.
        NedoText::setToday(QDate(2011, 3, 1));
        Nedo* nedo = dateBox(QStringLiteral("15-06-2009"));
        QCOMPARE(typeAndLeave(nedo, keys), QStringLiteral("25-12-2011"));
    }

    void dateWithoutDefaultUsesToday()
    {
        NedoText::setToday(QDate(2011, 3, 1));
        Nedo* nedo = dateBox(QString());
        QCOMPARE(typeAndLeave(nedo, QStringLiteral("5")), QStringLiteral("05-03-2011"));
        // The box still holds 05-03-2011 when it is entered again, so the new keys have to replace
        // that text for this result to come out.
        QCOMPARE(typeAndLeave(nedo, QStringLiteral("1503")), QStringLiteral("15-03-2011"));
    }

    void dateWithSlashPattern()
    {
        Nedo* nedo = dateBox(QStringLiteral("15-06-2009"));
        // The slash is now the pattern's separator, so 5/6 takes the default's year, and the
        // output uses slashes even for digits typed without any.
        nedo->setDataFormat(QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(typeAndLeave(nedo, QStringLiteral("5/6")), QStringLiteral("05/06/2009"));
        QCOMPARE(typeAndLeave(nedo, QStringLiteral("150309")), QStringLiteral("15/03/2009"));
    }

    // A day alone, or a day and a month, takes the default's year in a two-digit-year pattern
    // too: 15 against 15-06-2009 is 15-06-09, never this year's 15 June.
    void dateWithTwoDigitYearPattern()
    {
        // Today lies in 2026, so a year taken from today would show as 26 instead of the 09
        // expected below.
        NedoText::setToday(QDate(2026, 12, 29));
        Nedo* nedo = dateBox(QStringLiteral("15-06-2009"));
        nedo->setDataFormat(QStringLiteral("dd-MM-yy"));
        QCOMPARE(typeAndLeave(nedo, QStringLiteral("15")), QStringLiteral("15-06-09"));
        QCOMPARE(typeAndLeave(nedo, QStringLiteral("5-3")), QStringLiteral("05-03-09"));
    }

    void storedDefaultThatIsNoDate()
    {
        // Read without the setter's check: completion still works from today and falls back to it.
        NedoText::setToday(QDate(2011, 3, 1));
        // The default comes in through the bag at loading, not through setDateDefault(), which is
        // how a value that is no date can get into the property.
        Nedo* nedo = form->addNedo(
            QStringLiteral("datOther"), NedoTestForm::bag({ { "DataType", 6 }, { "DateDefault", "soon" } }));
        QCOMPARE(nedo->dateDefault(), QStringLiteral("soon"));
        QCOMPARE(typeAndLeave(nedo, QStringLiteral("5")), QStringLiteral("05-03-2011"));
        // The fallback writes the stored default as it stands, without reading it as a date, so
        // "soon" ends up in the box.
        QCOMPARE(typeAndLeave(nedo, QStringLiteral("99-99-99")), QStringLiteral("soon"));
    }

    void calendar_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("leap");
        // The years cover the whole rule: 2008 is divisible by 4, 1900 and 2100 by 100 but not
        // 400, 2000 by 400, and 2009 by none of them.
        QTest::newRow("2000") << 2000 << true;
        QTest::newRow("2008") << 2008 << true;
        QTest::newRow("1900") << 1900 << false;
        QTest::newRow("2009") << 2009 << false;
        QTest::newRow("2100") << 2100 << false;
    }
    void calendar()
    {
        QFETCH(int, year);
        QFETCH(bool, leap);
        QCOMPARE(NedoText::isLeapYear(year), leap);
        // The month comes first and the year second.
        QCOMPARE(NedoText::daysInMonth(2, year), leap ? 29 : 28);
    }

    void dateSeparator_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("separator");
        QTest::newRow("dd-MM-yyyy") << "dd-MM-yyyy"
                                    << "-";
        QTest::newRow("dd/MM/yyyy") << "dd/MM/yyyy"
                                    << "/";
        QTest::newRow("dd-MM-yy") << "dd-MM-yy"
                                  << "-";
        // A pattern without separators yields one of its letters, not an empty text, so a caller
        // cannot use emptiness to tell that a pattern has no separator.
        QTest::newRow("ddMMyyyy") << "ddMMyyyy"
                                  << "y";
        QTest::newRow("empty") << ""
                               << "";
    }
    void dateSeparator()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, separator);
        QCOMPARE(NedoText::dateSeparator(pattern), separator);
    }

    // readDate() recognises only dates written with separators, filling in a missing year from
    // today and a missing day with 1. An invalid QDate in a row means the text is not recognised.
    void dateRecognition_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("15-3") << "15-3" << QDate(2009, 3, 15);
        // 13 cannot be a month, so the order flips to month and day. In 15-13 neither number can
        // be a month, and that row gives no date.
        QTest::newRow("5-13 month first") << "5-13" << QDate(2009, 5, 13);
        // 45 is neither day nor month, so it is read as the year 1945, and the missing day becomes
        // 1. 12-99 works the other way round, with the year last.
        QTest::newRow("45-3 year and month") << "45-3" << QDate(1945, 3, 1);
        QTest::newRow("12-99 month and year") << "12-99" << QDate(1999, 12, 1);
        QTest::newRow("1-5-3") << "1-5-3" << QDate(2003, 5, 1);
        QTest::newRow("year first") << "2010/1/31" << QDate(2010, 1, 31);
        QTest::newRow("blanks between") << " 1  2 " << QDate(2009, 2, 1);
        QTest::newRow("15-13") << "15-13" << QDate();
        // Digits without separators are no date at this level; typed into a box, the same 1503 is
        // completed to 15-03 by the splitting that dateCompletion() tests.
        QTest::newRow("1503") << "1503" << QDate();
        QTest::newRow("31-02-2009") << "31-02-2009" << QDate();
        QTest::newRow("dots") << "1.2.2009" << QDate();
    }
    void dateRecognition()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        NedoText::setToday(QDate(2009, 8, 20));
        const auto read = NedoText::readDate(text);
        // An empty result is mapped to an invalid QDate, which compares equal to the one in the
        // rows that expect no date.
        QCOMPARE(read.value_or(QDate()), date);
    }

    // A text box cleans what was pasted into it when it is left.
    void pasteStripping_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("shown");
        QTest::newRow("alfanumeric drops signs") << "AB-12/C"
                                                 << "AB12C";
        QTest::newRow("alfanumeric keeps the listed blank") << "AB 12"
                                                            << "AB 12";
    }
    void pasteStripping()
    {
        QFETCH(QString, clip);
        QFETCH(QString, shown);
        Nedo* code = form->nedo(QStringLiteral("strCode"));
        // The listed extra character is a single blank, and that is why the blank in "AB 12"
        // survives while the dash and slash of the other row are dropped.
        QCOMPARE(code->acceptAsAlfa(), QStringLiteral(" "));
        QCOMPARE(pasteAndLeave(code, clip), shown);
    }

    // A number box takes a pasted text only when the box then holds a number it can store, and
    // takes it as that number: cleaned up afterwards, "1e309" would become 1,309, "-5" 5 and
    // "12.7" in a count 127. Anything else is refused in words, the box keeping its text.
    void pastedNumbers_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("held"); // before the paste, the caret at its end
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("shown"); // once left
        QTest::addColumn<QString>("told");
        QTest::newRow("grouped amount") << "nedoAmount"
                                        << ""
                                        << "1,234.5"
                                        << "1,234.50"
                                        << "";
        // Commas in the Indian grouping are accepted as well, and the number is then shown in the
        // pattern's groups of three.
        QTest::newRow("lakhs") << "nedoAmount"
                               << ""
                               << "12,34,567"
                               << "1,234,567.00"
                               << "";
        QTest::newRow("blanks and line end") << "nedoAmount"
                                             << ""
                                             << "  250\n"
                                             << "250.00"
                                             << "";
        QTest::newRow("exponent") << "nedoAmount"
                                  << ""
                                  << "1.5E3"
                                  << "1,500.00"
                                  << "";
        QTest::newRow("largest amount") << "nedoAmount"
                                        << ""
                                        << "9999999999999.99"
                                        << "9,999,999,999,999.99"
                                        << "";
        // The check looks at the text the box would hold, not at the clip alone: 12 followed by
        // 3.5 is 123.5.
        QTest::newRow("after the digits held") << "nedoAmount"
                                               << "12"
                                               << "3.5"
                                               << "123.50"
                                               << "";
        // A count tests the value, not the presence of a point: 12.00 is whole and goes in as 12,
        // while 12.7 is refused.
        QTest::newRow("whole count") << "nedoCount"
                                     << ""
                                     << "12.00"
                                     << "12"
                                     << "";
        QTest::newRow("rupees and minus") << "nedoAmount"
                                          << ""
                                          << "Rs 1,234.5-"
                                          << ""
                                          << "Amount is not a number.";
        QTest::newRow("several points") << "nedoAmount"
                                        << ""
                                        << "1.2.3"
                                        << ""
                                        << "Amount is not a number.";
        // .5 is a number by itself, but behind the 1.5 already held it would make 1.5.5.
        QTest::newRow("second point") << "nedoAmount"
                                      << "1.5"
                                      << ".5"
                                      << "1.50"
                                      << "Amount is not a number.";
        QTest::newRow("hexadecimal") << "nedoAmount"
                                     << ""
                                     << "0x1F"
                                     << ""
                                     << "Amount is not a number.";
        QTest::newRow("commas astray") << "nedoAmount"
                                       << ""
                                       << "1,2,3"
                                       << ""
                                       << "Amount is not a number.";
        QTest::newRow("letters after") << "nedoAmount"
                                       << "7"
                                       << "12abc"
                                       << "7.00"
                                       << "Amount is not a number.";
        // Blanks around a number are ignored, yet blanks alone name no number.
        QTest::newRow("blank") << "nedoAmount"
                               << ""
                               << " "
                               << ""
                               << "Amount is not a number.";
        QTest::newRow("NaN") << "nedoAmount"
                             << ""
                             << "NaN"
                             << ""
                             << "Amount is not a number.";
        QTest::newRow("-nan") << "nedoAmount"
                              << ""
                              << "-nan"
                              << ""
                              << "Amount is not a number.";
        QTest::newRow("-Infinity") << "nedoAmount"
                                   << ""
                                   << "-Infinity"
                                   << ""
                                   << "Amount is not a number.";
        // 1e309 is beyond what a double can hold. It is still reported as too large, unlike
        // "-Infinity", which is not a number.
        QTest::newRow("1e309") << "nedoAmount"
                               << ""
                               << "1e309"
                               << ""
                               << "Amount is too large to be stored.";
        QTest::newRow("1e308") << "nedoAmount"
                               << "5"
                               << "1e308"
                               << "5.00"
                               << "Amount is too large to be stored.";
        // Together with the largest amount above, this row marks the limit: 9999999999999.99 is
        // taken and 10000000000000 is not.
        QTest::newRow("ten to the 13") << "nedoAmount"
                                       << ""
                                       << "10000000000000"
                                       << ""
                                       << "Amount is too large to be stored.";
        // Each part would fit alone, but 99999 followed by 999999999 makes fourteen nines, above
        // the limit.
        QTest::newRow("too large with the digits held") << "nedoAmount"
                                                        << "99999"
                                                        << "999999999"
                                                        << "99,999.00"
                                                        << "Amount is too large to be stored.";
        QTest::newRow("negative") << "nedoAmount"
                                  << ""
                                  << "-5"
                                  << ""
                                  << "Amount cannot be negative.";
        QTest::newRow("fraction in a count") << "nedoCount"
                                             << ""
                                             << "12.7"
                                             << ""
                                             << "Count takes whole numbers only.";
    }
    void pastedNumbers()
    {
        QFETCH(QString, box);
        QFETCH(QString, held);
        QFETCH(QString, clip);
        QFETCH(QString, shown);
        QFETCH(QString, told);
        // The script has to exist before the paste, since a refusal shows its message at once.
        ui::TestScript script;
        Nedo* nedo = form->nedo(box);
        // With the format on, setText() would turn a held 12 into 12.00, and 3.5 pasted at its end
        // would no longer make 123.5. The format is switched on again before the paste so that
        // leaving formats as usual.
        nedo->setUseDataFormatForNumbers(false);
        nedo->setText(held);
        nedo->setUseDataFormatForNumbers(true);
        int changes = 0;
        // Connected after the held text was assigned, so the assignment is not counted and a
        // refused paste must leave the counter at 0.
        connect(nedo, &Nedo::change, this, [&changes] { ++changes; });
        QGuiApplication::clipboard()->setText(clip);
        NedoTestForm::enter(nedo);
        // Moves the caret to the end without selecting, so the clip is appended to the held digits
        // and replaces none of them.
        NedoTestForm::box(nedo)->end(false);
        // Ctrl formats a box's number before V pastes: into held digits Shift+Insert pastes.
        if (held.isEmpty())
            QTest::keyClick(NedoTestForm::box(nedo), Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(NedoTestForm::box(nedo), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(script.shownTexts(), told.isEmpty() ? QStringList() : QStringList { told });
        if (!told.isEmpty()) {
            // Refused: the box still holds its text and the focus, and no change was raised.
            QCOMPARE(NedoTestForm::box(nedo)->text(), held);
            QCOMPARE(changes, 0);
            QVERIFY(NedoTestForm::box(nedo)->hasFocus());
        }
        NedoTestForm::leaveTo(NedoTestForm::box(nedoNext));
        QCOMPARE(nedo->GetFormattedText(), shown);
        // Leaving after a refusal must not report it a second time.
        QCOMPARE(script.shownTexts().size(), told.isEmpty() ? 0 : 1);
    }

    // A text naming no number, put in by the host, is called so when the clerk leaves the box.
    void hostTextNamingNoNumberIsNotANumber()
    {
        ui::TestScript script;
        // The host's assignment is not refused, so the bad text stays in the box until the leave,
        // which reports it and empties the box.
        nedoAmount->setText(QStringLiteral("NaN"));
        NedoTestForm::enter(nedoAmount);
        NedoTestForm::leaveTo(NedoTestForm::box(nedoNext));
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Amount is not a number.") });
        QCOMPARE(nedoAmount->GetFormattedText(), QString());
    }

    // A number longer than the box holds is refused whole, never cut to another number.
    void pastedNumberLongerThanTheBoxIsRefused()
    {
        ui::TestScript script;
        Nedo* count = form->nedo(QStringLiteral("nedoCount"));
        // 12345 has one character too many. Cutting it to 1234 would store a different number
        // without a word, so the box is expected to stay empty.
        count->setMaxLength(4);
        QCOMPARE(pasteAndLeave(count, QStringLiteral("12345")), QString());
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Count holds at most 4 characters.") });
        QCOMPARE(pasteAndLeave(count, QStringLiteral("123")), QStringLiteral("123"));
    }

    // A box that takes negatives takes a pasted one.
    void pastedNegativeWhereAllowed()
    {
        ui::TestScript script;
        // The same kind of clip is refused in pastedNumbers() with "Amount cannot be negative.",
        // so the permission has to be given before the paste.
        nedoAmount->setAllowNegativeNumbers(true);
        QCOMPARE(pasteAndLeave(nedoAmount, QStringLiteral("-1,234.5")), QStringLiteral("-1,234.50"));
        QVERIFY(script.shownTexts().isEmpty());
    }

    void alfaNumericPasteWithoutBlank()
    {
        Nedo* code = form->nedo(QStringLiteral("strCode"));
        // With no extra characters listed, the blank goes the way of the dash and the slash.
        code->setAcceptAsAlfa(QString());
        QCOMPARE(pasteAndLeave(code, QStringLiteral("AB-12 /C")), QStringLiteral("AB12C"));
        // Typed, the same signs are refused; set by the host, the text is left alone.
        code->setText(QString());
        NedoTestForm::enter(code);
        NedoTestForm::type(code, QStringLiteral("A-/"));
        // Compared before the leave: typed signs are stopped key by key, whereas pasted ones stay
        // until the box is left.
        QCOMPARE(code->GetFormattedText(), QStringLiteral("A"));
        // No paste has happened since the box was last left, so the next leave has no reason to
        // strip this text.
        code->setText(QStringLiteral("AB-12/C"));
        NedoTestForm::leaveTo(NedoTestForm::box(nedoNext));
        QCOMPARE(code->GetFormattedText(), QStringLiteral("AB-12/C"));
    }

    void pasteIsCleanedOnlyOnce()
    {
        // After the leave that cleaned the paste, a host's text is kept as set.
        Nedo* code = form->nedo(QStringLiteral("strCode"));
        // The leave strips the dash and also uses up the mark that a paste took place.
        QCOMPARE(pasteAndLeave(code, QStringLiteral("Rs-5")), QStringLiteral("Rs5"));
        code->setText(QStringLiteral("Rs-7"));
        QCOMPARE(code->GetFormattedText(), QStringLiteral("Rs-7"));
    }

    // Shift+Insert pastes as Ctrl+V does, the number check included.
    void shiftInsertPastesToo()
    {
        ui::TestScript script;
        QGuiApplication::clipboard()->setText(QStringLiteral("9"));
        NedoTestForm::enter(nedoAmount);
        QTest::keyClick(NedoTestForm::box(nedoAmount), Qt::Key_Insert, Qt::ShiftModifier);
        // Still the bare 9: Shift does not format the number as Ctrl does, which is why this key
        // is used to paste behind held digits.
        QCOMPARE(nedoAmount->GetFormattedText(), QStringLiteral("9"));
        QGuiApplication::clipboard()->setText(QStringLiteral("Rs 9"));
        // Refused, so the 9 from the first paste stays and becomes 9.00 on leaving.
        QTest::keyClick(NedoTestForm::box(nedoAmount), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Amount is not a number.") });
        NedoTestForm::leaveTo(NedoTestForm::box(nedoNext));
        QCOMPARE(nedoAmount->GetFormattedText(), QStringLiteral("9.00"));
        Nedo* code = form->nedo(QStringLiteral("strCode"));
        QGuiApplication::clipboard()->setText(QStringLiteral("A-9"));
        NedoTestForm::enter(code);
        QTest::keyClick(NedoTestForm::box(code), Qt::Key_Insert, Qt::ShiftModifier);
        NedoTestForm::leaveTo(NedoTestForm::box(nedoNext));
        QCOMPARE(code->GetFormattedText(), QStringLiteral("A9"));
    }

    // The box's own edit menu: its Paste goes through the same check; a grid's cell editor names
    // the caption it was given.
    void editMenuPasteIsChecked()
    {
        ui::TestScript script;
        NedoTestForm::enter(nedoAmount);
        testsupport::pasteFromEditMenu(NedoTestForm::box(nedoAmount), QStringLiteral("x1y2"));
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Amount is not a number.") });
        QCOMPARE(nedoAmount->GetFormattedText(), QString());
        // From here on the messages use this caption in place of the label's "Amount".
        nedoAmount->setRefusalCaption(QStringLiteral("Rate"));
        testsupport::pasteFromEditMenu(NedoTestForm::box(nedoAmount), QStringLiteral("1e309"));
        QCOMPARE(script.shownTexts().last(), QStringLiteral("Rate is too large to be stored."));
        testsupport::pasteFromEditMenu(NedoTestForm::box(nedoAmount), QStringLiteral("12"));
        // The box has not been left, so the accepted number is still unformatted.
        QCOMPARE(nedoAmount->GetFormattedText(), QStringLiteral("12"));
        QCOMPARE(script.shownTexts().size(), 2);
    }

    // A window closed with the focus in a date box: the box is not left as by the user (no
    // completion, no lostFocus) while it is being destroyed.
    void destroyedWithTheFocusDoesNoLeaveWork()
    {
        Nedo* date = dateBox(QStringLiteral("16/12/2026"));
        NedoTestForm::enter(date);
        NedoTestForm::type(date, QStringLiteral("5"));
        // Without the focus in the box the count of 0 below would prove nothing, as there would be
        // no leave to suppress.
        QVERIFY(NedoTestForm::box(date)->hasFocus());
        int left = 0;
        connect(date, &Nedo::lostFocus, this, [&left] { ++left; });
        // Destroys the form while the box has the focus, so date and the other box pointers are
        // dead from here on. cleanup() resets the empty pointer again, which does nothing.
        form.reset();
        QCOMPARE(left, 0);
    }

    void rightButtonMarksAPaste()
    {
        Nedo* code = form->nedo(QStringLiteral("strCode"));
        QGuiApplication::clipboard()->setText(QStringLiteral("x1-y2"));
        NedoTestForm::enter(code);
        // paste() is called directly below, with no paste key pressed, so the right click is what
        // must tell the box that its text may come from the clipboard and needs stripping.
        QTest::mouseClick(NedoTestForm::box(code), Qt::RightButton);
        NedoTestForm::box(code)->paste(); // what a text box's menu Paste does
        NedoTestForm::leaveTo(NedoTestForm::box(nedoNext));
        QCOMPARE(code->GetFormattedText(), QStringLiteral("x1y2"));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included below it
// for its meta-object code to be compiled.
TEJORA_TEST(tst_NedoLeave)
#include "tst_NedoLeave.moc"

// What the box does to its text when the user leaves it: number formats, date completion
// from a default date, paste stripping, and Text against the shown text.

#include "NedoTestForm.h"
#include "controls/nedo/Nedo.h"
#include "controls/nedo/NedoText.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>

class tst_NedoLeave : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<NedoTestForm> form;
    Nedo* nedoAmount = nullptr;
    Nedo* nedoNext = nullptr;

    // Types into the box and leaves it for the next one.
    QString typeAndLeave(Nedo* nedo, const QString& keys)
    {
        NedoTestForm::enter(nedo);
        NedoTestForm::type(nedo, keys);
        NedoTestForm::leaveTo(NedoTestForm::box(nedoNext));
        return nedo->GetFormattedText();
    }

    QString pasteAndLeave(Nedo* nedo, const QString& clip)
    {
        QGuiApplication::clipboard()->setText(clip);
        NedoTestForm::enter(nedo);
        QTest::keyClick(NedoTestForm::box(nedo), Qt::Key_V, Qt::ControlModifier);
        NedoTestForm::leaveTo(NedoTestForm::box(nedoNext));
        return nedo->GetFormattedText();
    }

    Nedo* dateBox(const QString& dateDefault)
    {
        Nedo* nedo = form->nedo(QStringLiteral("datVoucherDate"));
        ui::TestScript quiet;
        nedo->setDateDefault(dateDefault);
        return nedo;
    }

private slots:
    void init()
    {
        form = std::make_unique<NedoTestForm>();
        nedoAmount = form->addNedo(QStringLiteral("nedoAmount"), NedoTestForm::bag({ { "datatype", 10 } }));
        form->addNedo(QStringLiteral("nedoCount"), NedoTestForm::bag({ { "DataType", 12 } }));
        form->addNedo(QStringLiteral("datVoucherDate"), NedoTestForm::bag({ { "DataType", 6 } }));
        form->addNedo(QStringLiteral("strCode"), NedoTestForm::bag({ { "DataType", 0 } }));
        nedoNext = form->addNedo(QStringLiteral("nedoNext"));
        QVERIFY(form->showActive());
    }
    void cleanup()
    {
        form.reset();
        NedoText::setToday(QDate());
    }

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
        QTest::newRow("amount zero") << "nedoAmount"
                                     << "" << true << "0"
                                     << ".00"
                                     << ".00";
        QTest::newRow("amount half") << "nedoAmount"
                                     << "" << true << ".5"
                                     << ".50"
                                     << ".50";
        QTest::newRow("amount rounds half away") << "nedoAmount"
                                                 << "" << true << "2.675"
                                                 << "2.68"
                                                 << "2.68";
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
        QTest::newRow("count zero shows nothing") << "nedoCount"
                                                  << "" << true << "0"
                                                  << ""
                                                  << "";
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
        NedoTestForm::leaveTo(NedoTestForm::box(nedoNext));
        QCOMPARE(nedo->GetFormattedText(), shown);
    }

    void loadedNumberBoxesAreRightAligned()
    {
        QCOMPARE(nedoAmount->dataFormat(), QStringLiteral("#,###.00"));
        QCOMPARE(nedoAmount->alignment(), 1);
        QCOMPARE(form->nedo(QStringLiteral("nedoCount"))->dataFormat(), QStringLiteral("#,###"));
    }

    void textSetterFormatsAtOnce()
    {
        QSignalSpy changes(nedoAmount, &Nedo::change);
        nedoAmount->setText(QStringLiteral("1234.5"));
        QCOMPARE(nedoAmount->text(), QStringLiteral("1234.50"));
        QCOMPARE(nedoAmount->GetFormattedText(), QStringLiteral("1,234.50"));
        QCOMPARE(changes.count(), 2); // the assignment, then the formatting
        nedoAmount->setText(QStringLiteral("2333.23"));
        QCOMPARE(nedoAmount->GetFormattedText(), QStringLiteral("2,333.23"));
        QCOMPARE(nedoAmount->text(), QStringLiteral("2333.23"));
        // A date box completes an assigned date; another type keeps the text as set.
        Nedo* date = dateBox(QStringLiteral("15-06-2009"));
        date->setText(QStringLiteral("1/2/2010"));
        QCOMPARE(date->text(), QStringLiteral("01-02-2010"));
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
        nedoAmount->setSelLength(4);
        NedoTestForm::type(nedoAmount, QStringLiteral("7"));
        QCOMPARE(nedoAmount->GetFormattedText(), QStringLiteral("7"));
        QTest::keyPress(NedoTestForm::box(nedoAmount), Qt::Key_Control);
        QCOMPARE(nedoAmount->GetFormattedText(), QStringLiteral("7.00"));
        QTest::keyRelease(NedoTestForm::box(nedoAmount), Qt::Key_Control);
    }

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
        QTest::newRow("31: June has 30 days") << d << "31"
                                              << "03-01-2009";
        QTest::newRow("106") << d << "106"
                             << "10-06-2009";
        QTest::newRow("153") << d << "153"
                             << "15-03-2009";
        QTest::newRow("453") << d << "453"
                             << "04-05-2003";
        QTest::newRow("1503") << d << "1503"
                              << "15-03-2009";
        QTest::newRow("1299") << d << "1299"
                              << "12-09-2009";
        QTest::newRow("2525") << d << "2525"
                              << "02-05-2025";
        QTest::newRow("15309") << d << "15309"
                               << "15-03-2009";
        QTest::newRow("150309") << d << "150309"
                                << "15-03-2009";
        QTest::newRow("1532009") << d << "1532009"
                                 << "15-03-2009";
        QTest::newRow("15032009") << d << "15032009"
                                  << "15-03-2009";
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
        QTest::newRow("no date without default") << ""
                                                 << "99-99-99"
                                                 << "";
        QTest::newRow("runs of separators count once") << ""
                                                       << "99-99"
                                                       << "09-09-1999";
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
        NedoText::setToday(QDate(2009, 8, 20));
        Nedo* nedo = dateBox(dateDefault);
        QCOMPARE(typeAndLeave(nedo, keys), shown);
        QCOMPARE(nedo->text(), shown);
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
        NedoText::setToday(QDate(2011, 3, 1));
        Nedo* nedo = dateBox(QStringLiteral("15-06-2009"));
        QCOMPARE(typeAndLeave(nedo, keys), QStringLiteral("25-12-2011"));
    }

    void dateWithoutDefaultUsesToday()
    {
        NedoText::setToday(QDate(2011, 3, 1));
        Nedo* nedo = dateBox(QString());
        QCOMPARE(typeAndLeave(nedo, QStringLiteral("5")), QStringLiteral("05-03-2011"));
        QCOMPARE(typeAndLeave(nedo, QStringLiteral("1503")), QStringLiteral("15-03-2011"));
    }

    void dateWithSlashPattern()
    {
        Nedo* nedo = dateBox(QStringLiteral("15-06-2009"));
        nedo->setDataFormat(QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(typeAndLeave(nedo, QStringLiteral("5/6")), QStringLiteral("05/06/2009"));
        QCOMPARE(typeAndLeave(nedo, QStringLiteral("150309")), QStringLiteral("15/03/2009"));
    }

    void storedDefaultThatIsNoDate()
    {
        // Read without the setter's check: completion still works from today and falls back to it.
        NedoText::setToday(QDate(2011, 3, 1));
        Nedo* nedo = form->addNedo(
            QStringLiteral("datOther"), NedoTestForm::bag({ { "DataType", 6 }, { "DateDefault", "soon" } }));
        QCOMPARE(nedo->dateDefault(), QStringLiteral("soon"));
        QCOMPARE(typeAndLeave(nedo, QStringLiteral("5")), QStringLiteral("05-03-2011"));
        QCOMPARE(typeAndLeave(nedo, QStringLiteral("99-99-99")), QStringLiteral("soon"));
    }

    void calendar_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("leap");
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

    void dateRecognition_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("15-3") << "15-3" << QDate(2009, 3, 15);
        QTest::newRow("5-13 month first") << "5-13" << QDate(2009, 5, 13);
        QTest::newRow("45-3 year and month") << "45-3" << QDate(1945, 3, 1);
        QTest::newRow("12-99 month and year") << "12-99" << QDate(1999, 12, 1);
        QTest::newRow("1-5-3") << "1-5-3" << QDate(2003, 5, 1);
        QTest::newRow("year first") << "2010/1/31" << QDate(2010, 1, 31);
        QTest::newRow("blanks between") << " 1  2 " << QDate(2009, 2, 1);
        QTest::newRow("15-13") << "15-13" << QDate();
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
        QCOMPARE(read.value_or(QDate()), date);
    }

    void pasteStripping_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("shown");
        QTest::newRow("amount with rupees and minus") << "nedoAmount"
                                                      << "Rs 1,234.5-"
                                                      << "1,234.50";
        QTest::newRow("several points") << "nedoAmount"
                                        << "1.2.3"
                                        << "";
        QTest::newRow("point after Rs stays") << "nedoAmount"
                                              << "Rs. 12"
                                              << ".12";
        QTest::newRow("nothing left") << "nedoAmount"
                                      << "abc"
                                      << "";
        QTest::newRow("whole number drops the point") << "nedoCount"
                                                      << "12.7"
                                                      << "127";
        QTest::newRow("alfanumeric drops signs") << "strCode"
                                                 << "AB-12/C"
                                                 << "AB12C";
        QTest::newRow("alfanumeric keeps the listed blank") << "strCode"
                                                            << "AB 12"
                                                            << "AB 12";
    }
    void pasteStripping()
    {
        QFETCH(QString, box);
        QFETCH(QString, clip);
        QFETCH(QString, shown);
        QCOMPARE(form->nedo(QStringLiteral("strCode"))->acceptAsAlfa(), QStringLiteral(" "));
        QCOMPARE(pasteAndLeave(form->nedo(box), clip), shown);
    }

    void alfaNumericPasteWithoutBlank()
    {
        Nedo* code = form->nedo(QStringLiteral("strCode"));
        code->setAcceptAsAlfa(QString());
        QCOMPARE(pasteAndLeave(code, QStringLiteral("AB-12 /C")), QStringLiteral("AB12C"));
        // Typed, the same signs are refused; set by the host, the text is left alone.
        code->setText(QString());
        NedoTestForm::enter(code);
        NedoTestForm::type(code, QStringLiteral("A-/"));
        QCOMPARE(code->GetFormattedText(), QStringLiteral("A"));
        code->setText(QStringLiteral("AB-12/C"));
        NedoTestForm::leaveTo(NedoTestForm::box(nedoNext));
        QCOMPARE(code->GetFormattedText(), QStringLiteral("AB-12/C"));
    }

    void pasteIsCleanedOnlyOnce()
    {
        // After the leave that cleaned the paste, a host's text is kept as set.
        QCOMPARE(pasteAndLeave(nedoAmount, QStringLiteral("Rs 5")), QStringLiteral("5.00"));
        nedoAmount->setText(QStringLiteral("Rs 7"));
        QCOMPARE(nedoAmount->GetFormattedText(), QStringLiteral("Rs 7"));
    }

    void shiftInsertPastesToo()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("Rs 9"));
        NedoTestForm::enter(nedoAmount);
        QTest::keyClick(NedoTestForm::box(nedoAmount), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(nedoAmount->GetFormattedText(), QStringLiteral("Rs 9"));
        NedoTestForm::leaveTo(NedoTestForm::box(nedoNext));
        QCOMPARE(nedoAmount->GetFormattedText(), QStringLiteral("9.00"));
    }

    // A window closed with the focus in a date box: the box is not left as by the user (no
    // completion, no lostFocus) while it is being destroyed.
    void destroyedWithTheFocusDoesNoLeaveWork()
    {
        Nedo* date = dateBox(QStringLiteral("16/12/2026"));
        NedoTestForm::enter(date);
        NedoTestForm::type(date, QStringLiteral("5"));
        QVERIFY(NedoTestForm::box(date)->hasFocus());
        int left = 0;
        connect(date, &Nedo::lostFocus, this, [&left] { ++left; });
        form.reset();
        QCOMPARE(left, 0);
    }

    void rightButtonMarksAPaste()
    {
        ui::TestScript script; // the box's menu is recorded, nothing chosen
        QGuiApplication::clipboard()->setText(QStringLiteral("x1y2"));
        NedoTestForm::enter(nedoAmount);
        QTest::mouseClick(NedoTestForm::box(nedoAmount), Qt::RightButton);
        NedoTestForm::box(nedoAmount)->paste(); // what the menu's Paste does
        NedoTestForm::leaveTo(NedoTestForm::box(nedoNext));
        QCOMPARE(nedoAmount->GetFormattedText(), QStringLiteral("12.00"));
    }
};

TEJORA_TEST(tst_NedoLeave)
#include "tst_NedoLeave.moc"

// The typed text box on a host form: key filters, case conversion, AutoTab, focus and
// disabled colours, data-type presets, the date default check and Change nesting.

#include "NedoTestForm.h"
#include "controls/nedo/Nedo.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/VbKeys.h"
#include "tests/support/TestMain.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// Drives one typed text box with simulated keys, focus moves and property setters, then compares
// its text, caret, colours, signals and notifications with fixed expectations. Qt Test runs init
// and cleanup around each test function and each data row, so no text, type or connection carries
// over from one case to the next. Tests act on nedo1, and nedo2 is mainly the place the focus goes
// to, because leaving a box is what triggers its formatting and colour reset. The functions ending
// in _data fill a table that the function of the same name fetches column by column. Data types
// appear there as plain numbers and elsewhere as Nedo's constants.
class tst_Nedo : public QObject {
    Q_OBJECT

private:
    // Owns the whole widget tree. The three raw pointers below point at children of this form, so
    // they die with it in cleanup and are valid only between init and cleanup.
    std::unique_ptr<NedoTestForm> form;
    Nedo* nedo1 = nullptr;
    Nedo* nedo2 = nullptr;
    QPushButton* cmdClose = nullptr;

    // Leaves nedo1 holding the focus, ready for typing. It is still empty at this point, since
    // init has just built it, so what a test types is the whole text.
    Nedo* typedBox(int dataType, const QString& acceptAsAlfa)
    {
        nedo1->setDataType(dataType);
        nedo1->setAcceptAsAlfa(acceptAsAlfa);
        NedoTestForm::enter(nedo1);
        return nedo1;
    }

private slots:
    void init()
    {
        form = std::make_unique<NedoTestForm>();
        // The fore colour comes through the property bag, not through the setter, which makes it
        // the loaded colour. The focus and disabled tests rely on that: they expect 0x800000 to
        // come back after other colours were shown.
        nedo1 = form->addNedo(QStringLiteral("nedo1"), NedoTestForm::bag({ { "ForeColor", int(0x800000) } }));
        nedo2 = form->addNedo(QStringLiteral("nedo2"));
        cmdClose = form->addButton(QStringLiteral("cmdClose"));
        // Waits until the window is really active. In an inactive window hasFocus() stays false
        // and focus events do not arrive, so most tests below would fail for the wrong reason. If
        // this check fails, Qt Test skips the test function.
        QVERIFY(form->showActive());
    }
    void cleanup() { form.reset(); }

    void keyFilter_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("acceptAsAlfa");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        // Values follow the order of the columns above: type, accepted extras, keys, result. Here
        // only the point is in the list, so from "a1 .-/" the blank, the hyphen and the slash are
        // dropped and "a1." remains.
        QTest::newRow("alfanumeric: blank refused without it in the list") << 0 << "."
                                                                           << "a1 .-/"
                                                                           << "a1.";
        QTest::newRow("alfanumeric: blank of the loaded list") << 0 << " "
                                                               << "a 1-"
                                                               << "a 1";
        QTest::newRow("alfanumeric, case in the list ignored") << 0 << "x"
                                                               << "X1?"
                                                               << "X1";
        // The list holds only the point, yet the blank passes as well, while the digit 1 is
        // dropped: "a1 .b" becomes "a .b".
        QTest::newRow("alfa only: blank always, digits never") << 3 << "."
                                                               << "a1 .b"
                                                               << "a .b";
        QTest::newRow("alfa only, upper case") << 5 << ""
                                               << "ab 9c"
                                               << "AB C";
        // Of "Ap: 1x.-/q" the letters A and p, the colon, the blank, the digit and the two
        // separators pass. The x, the point and the q are refused.
        QTest::newRow("date: digits, separators, time letters") << 6 << ""
                                                                << "Ap: 1x.-/q"
                                                                << "Ap: 1-/";
        // Only the second point is refused, not what follows it, so the 3 joins the decimals:
        // "12.5.3a" gives "12.53".
        QTest::newRow("decimal: one point, no letters") << 10 << ""
                                                        << "12.5.3a"
                                                        << "12.53";
        QTest::newRow("decimal: minus not typed") << 10 << ""
                                                  << "-12"
                                                  << "12";
        QTest::newRow("whole number: no point") << 12 << ""
                                                << "12.5a-"
                                                << "125";
        QTest::newRow("lower case: every key") << 7 << ""
                                               << "AbC-1"
                                               << "abc-1";
        QTest::newRow("none: every key") << 8 << ""
                                         << "aB-/ .#"
                                         << "aB-/ .#";
        QTest::newRow("none but upper case") << 9 << ""
                                             << "ab-1"
                                             << "AB-1";
        QTest::newRow("type outside the list filters nothing") << 13 << ""
                                                               << "aB-/."
                                                               << "aB-/.";
    }
    void keyFilter()
    {
        QFETCH(int, dataType);
        QFETCH(QString, acceptAsAlfa);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        Nedo* box = typedBox(dataType, acceptAsAlfa);
        NedoTestForm::type(box, keys);
        // Read while the box still has the focus, so number types show the bare keys. After
        // leaving, a decimal box would show its format as well, as negationFormatsAgainOnLeave
        // checks.
        QCOMPARE(box->GetFormattedText(), shown);
    }

    // The filter looks at the whole text and ignores the selection. Entering the box selects
    // "12.5", so a point let through would replace all of it, yet the key is refused because a
    // point is already there.
    void secondPointRefusedEvenWhenSelected()
    {
        nedo1->setDataType(Nedo::dtNumberDecimal);
        // Without this, setText would apply the number format and the box would start with "12.50"
        // instead of "12.5".
        nedo1->setUseDataFormatForNumbers(false);
        nedo1->setText(QStringLiteral("12.5"));
        NedoTestForm::enter(nedo1);
        QCOMPARE(nedo1->selText(), QStringLiteral("12.5"));
        NedoTestForm::type(nedo1, QStringLiteral("."));
        QCOMPARE(nedo1->GetFormattedText(), QStringLiteral("12.5"));
    }

    // Each row gives the starting text and what one and then two minus keys make of it. The sign
    // is turned by way of the number, not by editing characters, so trailing zeros and group
    // separators are lost: "12.50" becomes "-12.5" and "1,234.00" becomes "-1234".
    void negation_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("once");
        QTest::addColumn<QString>("twice");
        QTest::newRow("amount") << 10 << "12.50"
                                << "-12.5"
                                << "12.5";
        QTest::newRow("negative back") << 10 << "-3"
                                       << "3"
                                       << "-3";
        QTest::newRow("grouped") << 10 << "1,234.00"
                                 << "-1234"
                                 << "1234";
        // An empty box counts as zero, and zero negated shows "0" and not "-0", however often the
        // key is pressed.
        QTest::newRow("nothing readable") << 10 << ""
                                          << "0"
                                          << "0";
        QTest::newRow("whole number") << 12 << "1,234"
                                      << "-1234"
                                      << "1234";
    }
    void negation()
    {
        QFETCH(int, dataType);
        QFETCH(QString, start);
        QFETCH(QString, once);
        QFETCH(QString, twice);
        nedo1->setDataType(dataType);
        nedo1->setAllowNegativeNumbers(true);
        nedo1->setUseDataFormatForNumbers(false);
        nedo1->setText(start);
        NedoTestForm::enter(nedo1);
        NedoTestForm::type(nedo1, QStringLiteral("-"));
        QCOMPARE(nedo1->GetFormattedText(), once);
        // The caret goes to the end of the new text, 5 for "-12.5". The next minus is typed there
        // and still turns the sign instead of being appended.
        QCOMPARE(nedo1->selStart(), int(once.size()));
        NedoTestForm::type(nedo1, QStringLiteral("-"));
        QCOMPARE(nedo1->GetFormattedText(), twice);
    }

    // Follows one amount through both forms of its text. Setting it formats at once to "1,234.50",
    // each permitted minus shows the bare number, and only leaving the box formats it again. At
    // the end GetFormattedText() has the group separator, "-1,234.50", while text() gives the same
    // figure without it, "-1234.50".
    void negationFormatsAgainOnLeave()
    {
        nedo1->setDataType(Nedo::dtNumberDecimal);
        nedo1->setText(QStringLiteral("1234.5"));
        QCOMPARE(nedo1->GetFormattedText(), QStringLiteral("1,234.50"));
        NedoTestForm::enter(nedo1);
        NedoTestForm::type(nedo1, QStringLiteral("-"));
        QCOMPARE(nedo1->GetFormattedText(), QStringLiteral("1,234.50")); // not allowed: nothing
        nedo1->setAllowNegativeNumbers(true);
        NedoTestForm::type(nedo1, QStringLiteral("-"));
        QCOMPARE(nedo1->GetFormattedText(), QStringLiteral("-1234.5"));
        NedoTestForm::type(nedo1, QStringLiteral("-"));
        QCOMPARE(nedo1->GetFormattedText(), QStringLiteral("1234.5"));
        NedoTestForm::type(nedo1, QStringLiteral("-"));
        NedoTestForm::leaveTo(nedo2);
        QCOMPARE(nedo1->GetFormattedText(), QStringLiteral("-1,234.50"));
        QCOMPARE(nedo1->text(), QStringLiteral("-1234.50"));
    }

    // The last column is the caret after the last key. It equals the length of the shown text, not
    // the number of keys: " ram lal " is nine keys, but its leading blank vanishes, so the caret
    // stands at 8.
    void caseWhileTyping_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("caret");
        QTest::newRow("proper: leading blank vanishes") << 11 << " "
                                                        << "" << 0;
        QTest::newRow("proper: blanks inside stay") << 11 << "ab  cd"
                                                    << "Ab  Cd" << 6;
        QTest::newRow("proper: trailing blank stays") << 11 << " ram lal "
                                                      << "Ram Lal " << 8;
        // Only the first character of a word is raised and the rest is never lowered, so
        // "mcDONALD" keeps its capitals. In "2b" the first character is a digit, so the b stays
        // small.
        QTest::newRow("proper: rest as typed") << 1 << "mcDONALD 2b"
                                               << "McDONALD 2b" << 11;
        QTest::newRow("alfa only proper") << 4 << "ram kumar"
                                          << "Ram Kumar" << 9;
        QTest::newRow("upper") << 2 << "ab12"
                               << "AB12" << 4;
        QTest::newRow("none but upper") << 9 << "hr-26 x"
                                        << "HR-26 X" << 7;
        QTest::newRow("lower") << 7 << "ABC"
                               << "abc" << 3;
    }
    void caseWhileTyping()
    {
        QFETCH(int, dataType);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, caret);
        nedo1->setDataType(dataType);
        NedoTestForm::enter(nedo1);
        NedoTestForm::type(nedo1, keys);
        QCOMPARE(nedo1->GetFormattedText(), shown);
        QCOMPARE(nedo1->selStart(), caret);
    }

    // Writing the converted text back must not throw the caret to the end, which is what setting
    // the text of a QLineEdit does. From "Ab Cd" with the caret at 3, the keys "x " give "Ab X Cd"
    // and the caret must be at 5, just before the C. At the end it would be 7, and further typing
    // would land after the wrong word.
    void caseConversionKeepsCaretInside()
    {
        nedo1->setDataType(Nedo::dtProperCase);
        NedoTestForm::enter(nedo1);
        NedoTestForm::type(nedo1, QStringLiteral("ab cd"));
        nedo1->setSelStart(3);
        NedoTestForm::type(nedo1, QStringLiteral("x "));
        QCOMPARE(nedo1->GetFormattedText(), QStringLiteral("Ab X Cd"));
        QCOMPARE(nedo1->selStart(), 5);
    }

    // One key can raise change twice: first with the character as typed, then with the converted
    // text. A handler must therefore expect to see "a" before "A". When conversion alters nothing,
    // as with the b in "Ab", a single change is raised.
    void changeNestsForCaseConversion()
    {
        nedo1->setDataType(Nedo::dtProperCase);
        QStringList seen;
        connect(nedo1, &Nedo::change, this, [&] { seen << nedo1->GetFormattedText(); });
        NedoTestForm::enter(nedo1);
        NedoTestForm::type(nedo1, QStringLiteral("a"));
        QCOMPARE(seen, QStringList({ "a", "A" })); // the conversion's change, before the key returns
        seen.clear();
        NedoTestForm::type(nedo1, QStringLiteral("b"));
        QCOMPARE(seen, QStringList({ "Ab" })); // nothing to convert: no second change
    }

    void changeNestsWhenTheControlWritesInsideAHandler()
    {
        nedo1->setDataType(Nedo::dtNumberDecimal);
        QStringList seen;
        int depth = 0;
        int deepest = 0;
        // The handler calls setText on the box that is calling it. The depth counter proves that
        // the second change runs inside the first and is not queued. The comparison with "5" ends
        // the recursion, because the nested call already sees "5.00".
        connect(nedo1, &Nedo::change, this, [&] {
            ++depth;
            deepest = std::max(deepest, depth);
            seen << nedo1->GetFormattedText();
            if (nedo1->GetFormattedText() == QLatin1String("5"))
                nedo1->setText(QStringLiteral("5")); // formats at once: a change inside this one
            --depth;
        });
        NedoTestForm::enter(nedo1);
        NedoTestForm::type(nedo1, QStringLiteral("5"));
        QCOMPARE(seen, QStringList({ "5", "5.00" }));
        QCOMPARE(deepest, 2);
        QCOMPARE(nedo1->text(), QStringLiteral("5.00"));
    }

    // A Nedo on which readProperties has not run yet takes text and keys but raises no change and
    // converts nothing. Reading the properties switches both on and overwrites the text without a
    // signal. With an empty bag the type is proper case, hence two changes for the single key f.
    void changeOnlyAfterPropertiesWereRead()
    {
        Nedo fresh;
        QSignalSpy changes(&fresh, &Nedo::change);
        fresh.setText(QStringLiteral("abc"));
        QTest::keyClicks(NedoTestForm::box(&fresh), QStringLiteral("de"));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(fresh.GetFormattedText(), QStringLiteral("abcde")); // no case conversion either
        fresh.readProperties(ui::PropertyBag()); // the stored (empty) text replaces it silently
        QCOMPARE(changes.count(), 0);
        QCOMPARE(fresh.GetFormattedText(), QString());
        QTest::keyClicks(NedoTestForm::box(&fresh), QStringLiteral("f"));
        QCOMPARE(changes.count(), 2); // the key, then the proper-case conversion
        QCOMPARE(fresh.GetFormattedText(), QStringLiteral("F"));
    }

    // The keyPress handler receives the character by reference and may alter it before the box
    // uses it. Here x is replaced by y, and z is set to 0, which swallows the key, so "axbzc"
    // arrives as "aybc". The type is dtNone so that no filter or case conversion blurs the result.
    void keyEventsComeFirstAndByReference()
    {
        nedo1->setDataType(Nedo::dtNone);
        connect(nedo1, &Nedo::keyPress, this, [](int& keyAscii) {
            if (keyAscii == 'x')
                keyAscii = 'y';
            else if (keyAscii == 'z')
                keyAscii = 0;
        });
        NedoTestForm::enter(nedo1);
        NedoTestForm::type(nedo1, QStringLiteral("axbzc"));
        QCOMPARE(nedo1->GetFormattedText(), QStringLiteral("aybc"));
    }

    void keyCodesAndShiftMask()
    {
        QList<QPair<int, int>> downs, ups;
        QList<int> presses;
        connect(nedo1, &Nedo::keyDown, this, [&](int& keyCode, int& shift) { downs.append({ keyCode, shift }); });
        connect(nedo1, &Nedo::keyUp, this, [&](int& keyCode, int& shift) { ups.append({ keyCode, shift }); });
        connect(nedo1, &Nedo::keyPress, this, [&](int& keyAscii) { presses << keyAscii; });
        NedoTestForm::enter(nedo1);
        QTest::keyClick(NedoTestForm::box(nedo1), Qt::Key_Delete);
        QTest::keyClick(NedoTestForm::box(nedo1), Qt::Key_Backspace);
        QCOMPARE(downs, (QList<QPair<int, int>>({ { vbKeyDelete, 0 }, { vbKeyBack, 0 } })));
        QCOMPARE(ups, downs);
        // Backspace also raises keyPress, with character code 8, whereas Delete raises only
        // keyDown and keyUp.
        QCOMPARE(presses, QList<int>({ 8 })); // Delete types no character
    }

    void mouseEvents()
    {
        QList<int> buttons;
        int clicks = 0;
        connect(nedo1, &Nedo::mouseDown, this, [&](int button, int, float, float) { buttons << button; });
        connect(nedo1, &Nedo::click, this, [&] { ++clicks; });
        QTest::mouseClick(NedoTestForm::box(nedo1), Qt::LeftButton);
        QCOMPARE(buttons, QList<int>({ vbLeftButton }));
        QCOMPARE(clicks, 1);
        QVERIFY(NedoTestForm::box(nedo1)->hasFocus());
    }

    // On Enter the host's keyDown comes before the box's own work, so a handler there reads the
    // raw "1234.5". Once the key is done the box shows "1,234.50". A host that needs the formatted
    // figure must not take it in keyDown.
    void keyDownSeesTypedTextThenFormatted()
    {
        nedo1->setDataType(Nedo::dtNumberDecimal);
        QStringList seenAtKeyDown;
        connect(nedo1, &Nedo::keyDown, this, [&](int& keyCode, int&) {
            if (keyCode == vbKeyReturn)
                seenAtKeyDown << nedo1->GetFormattedText();
        });
        NedoTestForm::enter(nedo1);
        NedoTestForm::type(nedo1, QStringLiteral("1234.5"));
        QTest::keyClick(NedoTestForm::box(nedo1), Qt::Key_Return);
        QCOMPARE(seenAtKeyDown, QStringList({ "1234.5" }));
        QCOMPARE(nedo1->GetFormattedText(), QStringLiteral("1,234.50"));
        QVERIFY(NedoTestForm::box(nedo1)->hasFocus()); // no AutoTab
    }

    void autoTab_data()
    {
        QTest::addColumn<bool>("autoTab");
        QTest::addColumn<bool>("hostCancelsEnter");
        QTest::addColumn<bool>("moves");
        QTest::newRow("AutoTab moves on") << true << false << true;
        QTest::newRow("without AutoTab Enter stays") << false << false << false;
        QTest::newRow("host cancels Enter") << true << true << false;
    }
    void autoTab()
    {
        QFETCH(bool, autoTab);
        QFETCH(bool, hostCancelsEnter);
        QFETCH(bool, moves);
        nedo1->setAutoTab(autoTab);
        // Setting character 13 to 0 in keyPress is how a host keeps the focus in the box although
        // AutoTab is on. The order matters: the box has to consult the host before it moves on.
        if (hostCancelsEnter) {
            connect(nedo1, &Nedo::keyPress, this, [](int& keyAscii) {
                if (keyAscii == 13)
                    keyAscii = 0;
            });
        }
        NedoTestForm::enter(nedo1);
        QTest::keyClick(NedoTestForm::box(nedo1), Qt::Key_Return);
        QCOMPARE(NedoTestForm::box(nedo2)->hasFocus(), moves);
        QCOMPARE(NedoTestForm::box(nedo1)->hasFocus(), !moves);
    }

    void focusColoursAndRevert()
    {
        QCOMPARE(nedo1->backColor(), vbWindowBackground);
        QCOMPARE(nedo1->foreColor(), quint32(0x800000));
        nedo1->setText(QStringLiteral("Ram"));
        NedoTestForm::enter(nedo1);
        // The low byte is red, as in VB colours: 0x40C0 means red C0, green 40, blue 00. The
        // palette check below compares the same colour as Qt writes it.
        QCOMPARE(nedo1->backColor(), quint32(0x40C0));
        QCOMPARE(nedo1->foreColor(), quint32(0xFFFFFF));
        QCOMPARE(NedoTestForm::box(nedo1)->palette().color(QPalette::Base), QColor(0xC0, 0x40, 0x00));
        QCOMPARE(nedo1->selStart(), 0);
        QCOMPARE(nedo1->selLength(), 3);
        // A colour set by the host lasts until the focus leaves.
        nedo1->setBackColor(vbYellow);
        QCOMPARE(nedo1->backColor(), vbYellow);
        NedoTestForm::leaveTo(nedo2);
        QCOMPARE(nedo1->backColor(), vbWindowBackground);
        QCOMPARE(nedo1->foreColor(), quint32(0x800000));
        // A colour set before entering is not remembered either. Leaving always goes back to the
        // loaded background, so the yellow is gone after one visit.
        nedo1->setBackColor(vbYellow);
        NedoTestForm::enter(nedo1);
        NedoTestForm::leaveTo(nedo2);
        QCOMPARE(nedo1->backColor(), vbWindowBackground);
    }

    void noFocusColoursWhenSwitchedOff()
    {
        nedo1->setChangeColorOnGotFocus(false);
        nedo1->setSelTextOnGotFocus(false);
        nedo1->setBackColor(vbYellow);
        nedo1->setText(QStringLiteral("Ram"));
        NedoTestForm::enter(nedo1);
        QCOMPARE(nedo1->backColor(), vbYellow);
        QCOMPARE(nedo1->foreColor(), quint32(0x800000));
        NedoTestForm::leaveTo(nedo2);
        QCOMPARE(nedo1->backColor(), vbWindowBackground); // the loaded colour, regardless
    }

    // The box finishes its own work before it tells the host. In gotFocus the focus colour is
    // already set, and in lostFocus the text is already formatted and the background restored, so
    // a host may read final values in both.
    void containerFocusEventsComeAfterOwnWork()
    {
        nedo1->setDataType(Nedo::dtNumberDecimal);
        quint32 backAtGotFocus = 0;
        QString textAtLostFocus;
        quint32 backAtLostFocus = 0;
        connect(nedo1, &Nedo::gotFocus, this, [&] { backAtGotFocus = nedo1->backColor(); });
        connect(nedo1, &Nedo::lostFocus, this, [&] {
            textAtLostFocus = nedo1->GetFormattedText();
            backAtLostFocus = nedo1->backColor();
        });
        NedoTestForm::enter(nedo1);
        NedoTestForm::type(nedo1, QStringLiteral("1234.5"));
        QTest::keyClick(NedoTestForm::box(nedo1), Qt::Key_Tab);
        QVERIFY(NedoTestForm::box(nedo2)->hasFocus());
        QCOMPARE(backAtGotFocus, quint32(0x40C0));
        QCOMPARE(textAtLostFocus, QStringLiteral("1,234.50"));
        QCOMPARE(backAtLostFocus, vbWindowBackground);
    }

    // Red belongs to the disabled state and replaces the fore colour. A colour set at run time,
    // such as the green here, does not survive enabling, which restores the loaded one. The
    // notifications come with ForeColor first and Enabled second.
    void disabledShowsRed()
    {
        QStringList notified;
        connect(nedo1, &Nedo::propertyChanged, this, [&](const QString& name) { notified << name; });
        nedo1->setEnabled(false);
        QVERIFY(!nedo1->isEnabled());
        QVERIFY(!nedo1->enabled());
        QCOMPARE(nedo1->foreColor(), vbRed);
        QCOMPARE(NedoTestForm::box(nedo1)->palette().color(QPalette::Disabled, QPalette::Text), QColor(Qt::red));
        QCOMPARE(notified, QStringList({ "ForeColor", "Enabled" }));
        nedo1->setForeColor(vbGreen);
        nedo1->setEnabled(true);
        QCOMPARE(nedo1->foreColor(), quint32(0x800000)); // the loaded colour, not the run-time one
        // Disabling through a QWidget pointer keeps the rule.
        static_cast<QWidget*>(nedo1)->setEnabled(false);
        // QWidget::setEnabled is not virtual, so through the base pointer Qt's own version runs.
        // The colour has to follow the change of state itself, not just a call made on Nedo.
        QCOMPARE(nedo1->foreColor(), vbRed);
        static_cast<QWidget*>(nedo1)->setEnabled(true);
        QCOMPARE(nedo1->foreColor(), quint32(0x800000));
    }

    void dataTypePresets()
    {
        {
            ui::TestScript script;
            // A date default is set first so that its removal can be seen: choosing the
            // whole-number type must empty it. Starting from an empty value, that check would
            // prove nothing.
            nedo1->setDateDefault(QStringLiteral("15-06-2009"));
        }
        nedo1->setDataType(Nedo::dtWholeNumber);
        QCOMPARE(nedo1->dataFormat(), QStringLiteral("#,###"));
        QCOMPARE(nedo1->dateDefault(), QString());
        QCOMPARE(nedo1->alignment(), 0); // the setter leaves the alignment
        // This type brings no format of its own, so "#,###" from the whole-number type before it
        // stays in place.
        nedo1->setDataType(Nedo::dtNoneButUpperCase);
        QCOMPARE(nedo1->dataFormat(), QStringLiteral("#,###"));
        QCOMPARE(nedo1->dateDefault(), QString());
        nedo1->setDataType(Nedo::dtNumberDecimal);
        QCOMPARE(nedo1->dataFormat(), QStringLiteral("#,###.00"));
        nedo1->setDataType(Nedo::dtDate);
        QCOMPARE(nedo1->dataFormat(), QStringLiteral("dd-MM-yyyy"));
        QCOMPARE(nedo1->maxLength(), 10);
        nedo1->setDataFormat(QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(nedo1->maxLength(), 10);
        // The length limit goes with a four-digit year format. "dd-MM-yyyy" and "dd/MM/yyyy" both
        // give 10, but "dd-MM-yy" resets the limit to 0 and not to 8.
        nedo1->setDataFormat(QStringLiteral("dd-MM-yy"));
        QCOMPARE(nedo1->maxLength(), 0);
    }

    // The properties a type brings with it are reported before DataType itself. Which ones are
    // reported depends on the type: decimal touches the date default, date touches the maximum
    // length, and the unknown 99 touches neither and reports only itself.
    void dataTypeSetterNotifiesInOrder()
    {
        QStringList notified;
        connect(nedo1, &Nedo::propertyChanged, this, [&](const QString& name) { notified << name; });
        nedo1->setDataType(Nedo::dtNumberDecimal);
        QCOMPARE(notified, QStringList({ "DataFormat", "DateDefault", "DataType" }));
        notified.clear();
        nedo1->setDataType(Nedo::dtDate);
        QCOMPARE(notified, QStringList({ "DataFormat", "MaxLength", "DataType" }));
        notified.clear();
        nedo1->setDataType(99); // kept unchecked
        QCOMPARE(nedo1->dataType(), 99);
        QCOMPARE(notified, QStringList({ "DataType" }));
        // Public variables report nothing.
        notified.clear();
        nedo1->setAllowNegativeNumbers(true);
        nedo1->setUseDataFormatForNumbers(false);
        QVERIFY(notified.isEmpty());
    }

    void dateDefaultRefusal_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("no 31 February") << "31-02-2009" << false;
        QTest::newRow("words") << "today" << false;
        QTest::newRow("a date") << "15-06-2009" << true;
        // An accepted value is stored exactly as written: "5/6/9" is not turned into a full date,
        // and "15-3" below passes without a year.
        QTest::newRow("kept as typed") << "5/6/9" << true;
        QTest::newRow("day and month") << "15-3" << true;
        QTest::newRow("empty") << "" << true;
    }
    void dateDefaultRefusal()
    {
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        {
            // Gives the box a known earlier value, so that a refusal can be shown to keep
            // "01-01-2010". It is done before the signal is connected and with its own short-lived
            // script, so neither the notification nor the record checked below includes it.
            ui::TestScript quiet;
            nedo1->setDateDefault(QStringLiteral("01-01-2010"));
        }
        QStringList notified;
        connect(nedo1, &Nedo::propertyChanged, this, [&](const QString& name) { notified << name; });
        ui::TestScript script;
        nedo1->setDateDefault(value);
        if (accepted) {
            QCOMPARE(nedo1->dateDefault(), value);
            QCOMPARE(notified, QStringList({ "DateDefault" }));
            QVERIFY(script.shown().isEmpty());
        } else {
            QCOMPARE(nedo1->dateDefault(), QStringLiteral("01-01-2010"));
            QVERIFY(notified.isEmpty());
            QCOMPARE(script.shown().size(), 1);
            QCOMPARE(script.shown().first().text, QStringLiteral("Invalid Date"));
            QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
            QCOMPARE(script.shown().first().buttons, vbOKOnly);
            QCOMPARE(script.shown().first().icon, 0);
        }
    }

    // Two different refusals, told apart by the VB error number. 70000 does not fit a 16-bit VB
    // Integer, whose largest value is 32767, so it is an overflow, 6. 5 fits but is not a valid
    // alignment, so it is an invalid property value, 380. After both, the alignment is still 0.
    void boxRefusesValuesAsVbDoes()
    {
        try {
            nedo1->setAlignment(70000);
            QFAIL("no error");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number, 6);
        }
        try {
            nedo1->setAlignment(5);
            QFAIL("no error");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number, 380);
        }
        QCOMPARE(nedo1->alignment(), 0);
        nedo1->setAlignment(1);
        QVERIFY(NedoTestForm::box(nedo1)->alignment() & Qt::AlignRight);
    }

    // A text of any length, set or pasted, is taken by every kind of box and formatted on leaving
    // without ending the program.
    void longTextInEveryKind_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("text");
        // Covers types 0 to 12 with two texts each, 26 rows in all: 30,000 characters of letters
        // and blanks, and a number of 10,000 digits.
        for (int type = 0; type <= 12; ++type) {
            const QString name = QString::number(type);
            QTest::newRow(qPrintable(name + ", letters")) << type << QString("ab ").repeated(10000);
            QTest::newRow(qPrintable(name + ", digits")) << type << QString(10000, '9');
        }
    }
    void longTextInEveryKind()
    {
        QFETCH(int, dataType);
        QFETCH(QString, text);
        ui::TestScript script; // a number box says such a number is too large to be stored
        nedo1->setDataType(dataType);
        nedo1->setText(text);
        NedoTestForm::enter(nedo1);
        NedoTestForm::leaveTo(nedo2);
        QVERIFY(NedoTestForm::box(nedo1)->text().size() <= 32767);
        NedoTestForm::box(nedo1)->clear();
        NedoTestForm::enter(nedo1);
        // insert() puts the text in without key events, so the key filter does not see it. That
        // makes this a second route beside setText, and the formatting on leaving must cope with
        // what it brings. The box was emptied first so that only this text counts.
        NedoTestForm::box(nedo1)->insert(text); // as a paste puts it in
        NedoTestForm::leaveTo(nedo2);
        QVERIFY(NedoTestForm::box(nedo1)->text().size() <= 32767);
    }

    void raisedToMinimumHeight()
    {
        // Sizes are in twips at 15 to the pixel. The height asked for is 200 / 15 = 13 pixels,
        // below the minimum of 285 / 15 = 19, so the control becomes 19 high and the inner box
        // fills it.
        nedo1->resize(1200 / 15, 200 / 15);
        QCOMPARE(nedo1->height(), 285 / 15);
        QCOMPARE(NedoTestForm::box(nedo1)->geometry(), nedo1->rect());
    }

    // A name longer than its box, shown by the form (a record shown, a company's details), reads
    // from its first letter while the box is not being typed in: "hree Ganesh Bricks" was the
    // box scrolled to its end.
    void longTextShowsItsStart()
    {
        nedo2->setFocus();
        // The focus set on the control has to reach its inner line edit. The macro keeps trying
        // until it does, so that nedo1 is surely not the box being typed in when its text is set.
        QTRY_VERIFY(nedo2->findChild<QLineEdit*>()->hasFocus());
        QLineEdit* box = nedo1->findChild<QLineEdit*>();
        nedo1->resize(60, nedo1->height());
        nedo1->setText(QStringLiteral("Shree Ganesh Bricks"));
        // Guards the check that follows: if the name fitted into 60 pixels, the caret position
        // would say nothing about scrolling.
        QVERIFY(QFontMetrics(box->font()).horizontalAdvance(box->text()) > box->width());
        QCOMPARE(box->cursorPosition(), 0);
        // Typed into, the box follows the typing.
        NedoTestForm::enter(nedo1);
        // Entering selects the whole text, and typing would replace it. Moving to the end without
        // marking drops the selection, so " Udyog" is appended.
        box->end(false);
        QTest::keyClicks(box, QStringLiteral(" Udyog"));
        QVERIFY(box->text().endsWith(QStringLiteral("Udyog")));
        QCOMPARE(box->cursorPosition(), box->text().size());
    }
};

TEJORA_TEST(tst_Nedo)
#include "tst_Nedo.moc"

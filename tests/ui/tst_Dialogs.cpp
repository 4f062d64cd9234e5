/*
 * Runs the program's dialogs in two ways. While a ui::TestScript is alive no window has to be
 * answered by hand: boxes, inputs, file dialogs and menus take queued answers or fall back to a
 * default or a cancel, and the script keeps a record of each for the test to read. Without a
 * script the real Qt window opens and blocks its caller, so a timer set beforehand reads it and
 * closes it from inside. The last tests cover smaller helpers of the same layer, such as the
 * pointer, the image list and the focus.
 */
#include "platform/ui/FileDialogs.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/WaitDialog.h"
#include "tests/support/TestMain.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

// Qt Test runs the private slots as tests, and a slot ending in _data feeds rows to the slot of
// the same name. A failed QVERIFY or QCOMPARE returns from the function it stands in, so inside a
// timer's lambda it leaves the lambda and not the test.
class tst_Dialogs : public QObject {
    Q_OBJECT

private slots:
    // The flags column goes into the box; the other three are what the script must record after
    // taking the flags apart. A box without an icon records 0.
    void msgBoxRecordsWhatItShows_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("defaultButton");

        QTest::newRow("OK only") << vbOKOnly << vbOKOnly << 0 << vbOK;
        QTest::newRow("information") << vbInformation << vbOKOnly << vbInformation << vbOK;
        QTest::newRow("OK cancel") << (vbOKCancel | vbExclamation) << vbOKCancel << vbExclamation << vbOK;
        QTest::newRow("yes no question") << (vbYesNo + vbQuestion) << vbYesNo << vbQuestion << vbYes;
        // The default is a position among the buttons shown, not a fixed button: second of Yes and
        // No is No, third of Yes, No and Cancel is Cancel.
        QTest::newRow("yes no, second default")
            << (vbYesNo + vbQuestion + vbDefaultButton2) << vbYesNo << vbQuestion << vbNo;
        QTest::newRow("yes no cancel, third default")
            << (vbYesNoCancel + vbDefaultButton3) << vbYesNoCancel << 0 << vbCancel;
        QTest::newRow("retry cancel critical")
            << (vbRetryCancel + vbCritical) << vbRetryCancel << vbCritical << vbRetry;
        QTest::newRow("abort retry ignore") << vbAbortRetryIgnore << vbAbortRetryIgnore << 0 << vbAbort;
        // A third default on a box with one button has nothing to point at, so the first button,
        // OK, is taken.
        QTest::newRow("default beyond the buttons") << (vbOKOnly + vbDefaultButton3) << vbOKOnly << 0 << vbOK;
        // The modal flag belongs to no column: it stays in the recorded flags but must not leak
        // into the buttons or the icon.
        QTest::newRow("system modal") << (vbOKOnly + vbCritical + vbSystemModal) << vbOKOnly << vbCritical << vbOK;
    }

    void msgBoxRecordsWhatItShows()
    {
        QFETCH(int, flags);
        QFETCH(int, buttons);
        QFETCH(int, icon);
        QFETCH(int, defaultButton);

        ui::TestScript script;
        // No answer is queued, so each row also shows what an unanswered box returns.
        const int answer = ui::MsgBox::show(QStringLiteral("Record saved."), flags, QStringLiteral("Save"));

        QCOMPARE(answer, defaultButton); // unanswered boxes take their default button
        QCOMPARE(script.shown().size(), 1);
        const ui::TestScript::Box& box = script.shown().last();
        QCOMPARE(box.text, QStringLiteral("Record saved."));
        QCOMPARE(box.title, QStringLiteral("Save"));
        QCOMPARE(box.flags, flags);
        QCOMPARE(box.buttons, buttons);
        QCOMPARE(box.icon, icon);
        QCOMPARE(box.defaultButton, defaultButton);
        QCOMPARE(box.answer, defaultButton);
    }

    // Answers are used first in, first out, one for each box. The third box finds the queue empty
    // and returns its default, OK.
    void msgBoxAnswersFromTheQueueInOrder()
    {
        ui::TestScript script;
        script.answer(vbNo).answer(vbCancel);

        QCOMPARE(ui::MsgBox::show(QStringLiteral("Delete this record?"), vbYesNo + vbQuestion), vbNo);
        QCOMPARE(ui::MsgBox::show(QStringLiteral("Save changes?"), vbYesNoCancel), vbCancel);
        QCOMPARE(ui::MsgBox::show(QStringLiteral("Done.")), vbOK);
        // A count above 0 here would mean that a box the test expected never asked.
        QCOMPARE(script.pendingAnswers(), 0);
        QCOMPARE(script.shownTexts(),
            QStringList(
                { QStringLiteral("Delete this record?"), QStringLiteral("Save changes?"), QStringLiteral("Done.") }));
    }

    // The title argument is left out here; the box must then carry the program's name and not an
    // empty title.
    void msgBoxEmptyTitleShowsTheProgramName()
    {
        ui::TestScript script;
        ui::MsgBox::show(QStringLiteral("Hello"));
        QCOMPARE(script.shown().last().title, QStringLiteral("Tejora"));
    }

    // The record keeps the carriage return and the two trailing blanks. Turning returns into line
    // breaks is a matter of the window alone, tested further down, so tests compare with the text
    // as the program passed it.
    void msgBoxKeepsTheTextExactly()
    {
        ui::TestScript script;
        const QString text = QStringLiteral("Message Code 11\rDivision by zero  ");
        ui::MsgBox::show(text, vbOKOnly, QStringLiteral("Error!"));
        QCOMPARE(script.shown().last().text, text);
    }

    void msgBoxAnswerNotOfferedFallsBackToTheDefault()
    {
        ui::TestScript script;
        script.answer(vbYes);
        // Must be set before the box is shown. It also makes the warning compulsory: Qt Test fails
        // the test when an expected message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not offered")));
        // Cancel is made the default so that the result can be neither the queued Yes nor simply
        // the first button, OK.
        QCOMPARE(ui::MsgBox::show(QStringLiteral("Only OK here"), vbOKCancel + vbDefaultButton2), vbCancel);
    }

    // The responder is asked before the queue, and its 0 means that it leaves the box alone. The
    // first box gets Yes from it and uses up nothing; the second gets the queued No, which differs
    // from the default Yes and so proves the answer was still waiting.
    void msgBoxResponderSeesTheBoxFirst()
    {
        ui::TestScript script;
        script.answer(vbNo);
        QStringList seen;
        script.setBoxResponder([&seen](const ui::TestScript::Box& box) {
            seen.append(box.text);
            return box.text.startsWith(QLatin1String("Really")) ? vbYes : 0;
        });
        QCOMPARE(ui::MsgBox::show(QStringLiteral("Really delete?"), vbYesNo), vbYes);
        QCOMPARE(ui::MsgBox::show(QStringLiteral("Print now?"), vbYesNo), vbNo); // left to the queue
        QCOMPARE(seen.size(), 2);
    }

    // The newest script is the current one, and when it goes out of scope the one before it takes
    // over again. Neither answers nor records pass between them: Inner returns its default Yes
    // while the outer No stays queued for Outer.
    void scriptsNest()
    {
        ui::TestScript outer;
        outer.answer(vbNo);
        {
            // The braces matter: the end of this block destroys the inner script, and the checks
            // after it rely on that.
            ui::TestScript inner;
            QCOMPARE(ui::TestScript::current(), &inner);
            QCOMPARE(ui::MsgBox::show(QStringLiteral("Inner"), vbYesNo), vbYes);
            QCOMPARE(inner.shown().size(), 1);
        }
        QCOMPARE(ui::TestScript::current(), &outer);
        QCOMPARE(ui::MsgBox::show(QStringLiteral("Outer"), vbYesNo), vbNo);
        QCOMPARE(outer.shownTexts(), QStringList { QStringLiteral("Outer") });
    }

    // Without a script the real box appears with exactly the text, title, buttons and icon.
    void msgBoxShowsAQtBoxInTheProgram()
    {
        // With a script alive the box would be answered by it and no window would open for the
        // timer to find.
        QVERIFY(!ui::TestScript::current());
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        bool defaultIsNo = false;
        // Set before show(), which does not return until the box is closed; the timer fires in the
        // box's own event loop. The lambda only copies values out, since the box is not at hand
        // after show() returns, and it must end by pressing a button.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            defaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
            // Yes is pressed although No is the default, so the answer below can only come from
            // the click.
            box->button(QMessageBox::Yes)->click();
        });
        const int answer = ui::MsgBox::show(
            QStringLiteral("Delete <b>this</b> record?"), vbYesNo + vbQuestion + vbDefaultButton2, QString());
        QCOMPARE(answer, vbYes);
        QCOMPARE(title, QStringLiteral("Tejora"));
        // The tags come back as they were given: the text is neither escaped nor stripped on its
        // way to the box.
        QCOMPARE(text, QStringLiteral("Delete <b>this</b> record?"));
        QCOMPARE(icon, QMessageBox::Question);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));
        QVERIFY(defaultIsNo);
    }

    // A carriage return starts a new line of the box, alone or before a line feed.
    void msgBoxBreaksLinesAtCarriageReturns_data()
    {
        // The first column is passed to the box, the second is what its window must hold.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("return") << QStringLiteral("Value of any color can not be less than 69\rSource: x")
                                << QStringLiteral("Value of any color can not be less than 69\nSource: x");
        // Each lone return counts by itself, so the empty line between a and b stays; in the next
        // row return and line feed together make just one break.
        QTest::newRow("two returns") << QStringLiteral("a\r\rb") << QStringLiteral("a\n\nb");
        QTest::newRow("return and line feed") << QStringLiteral("a\r\nb") << QStringLiteral("a\nb");
    }
    // Reads the text from the open window, as the script's record would still hold the returns.
    void msgBoxBreaksLinesAtCarriageReturns()
    {
        QFETCH(QString, text);
        QVERIFY(!ui::TestScript::current());
        QString seen;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            seen = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        ui::MsgBox::show(text);
        // QTEST compares with the column of that name in the current row.
        QTEST(seen, "shown");
    }

    // In the program the wait is a modal window: its text follows the poll, it closes when the
    // wait is over, and its Cancel button ends it.
    void waitDialogShowsAWindowInTheProgram_data()
    {
        // False lets the poll end the wait, true has the watcher press Cancel.
        QTest::addColumn<bool>("cancel");
        QTest::newRow("ends") << false;
        QTest::newRow("cancelled") << true;
    }
    // The poll counts its calls. In the first row it returns true at the sixth call and run()
    // gives true; in the second it never returns true, so only the Cancel button can end the wait
    // and run() gives false.
    void waitDialogShowsAWindowInTheProgram()
    {
        QFETCH(bool, cancel);
        QVERIFY(!ui::TestScript::current());
        int polls = 0;
        QStringList shown;
        QTimer watcher;
        // Fires again and again while run() holds the modal window, reading it from outside as a
        // user would see it.
        connect(&watcher, &QTimer::timeout, this, [&] {
            auto* dialog = QApplication::activeModalWidget();
            // The watcher may fire when the wait's window is not up, or when another window is the
            // active one; it then has nothing to read.
            if (!dialog || dialog->objectName() != QLatin1String("frmWaitForLock"))
                return;
            const QString text = dialog->findChild<QLabel*>(QStringLiteral("lblWaiting"))->text();
            // Notes a text only when it differs from the last one, so the list holds changes and
            // not ticks.
            if (shown.isEmpty() || shown.last() != text)
                shown << text;
            // Waits for the third poll, so that the text has had time to change before the window
            // goes.
            if (cancel && polls >= 3)
                dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        });
        watcher.start(5);
        const bool done = ui::WaitDialog::run(
            QStringLiteral("Please wait"), QStringLiteral("Waiting."),
            [&](QString& text) {
                ++polls;
                // The number stops at 4: polls 4, 5 and 6 all give "Waiting, look 4.", so at most
                // four different texts come from the poll.
                text = QStringLiteral("Waiting, look %1.").arg(polls > 4 ? 4 : polls);
                return !cancel && polls >= 6;
            },
            10);
        QCOMPARE(done, !cancel);
        QVERIFY(!QApplication::activeModalWidget());
        // Two and not four, because the watcher looks by the clock and can miss a text that was up
        // only briefly.
        QVERIFY(shown.size() >= 2);
        // The opening text "Waiting." must not be the first one seen: the poll has already
        // replaced it when the watcher first reads the label.
        QVERIFY(shown.first().startsWith(QStringLiteral("Waiting, look")));
    }

    // Yes is the default of this box, so Cancel as the answer shows that the key was taken as the
    // Cancel button and not as the default.
    void msgBoxEscapeAnswersCancel()
    {
        QTimer::singleShot(0, this, [] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(
            ui::MsgBox::show(QStringLiteral("Save changes?"), vbYesNoCancel + vbExclamation, QStringLiteral("Save")),
            vbCancel);
    }

    // Two dialogs in turn: the first is accepted with a changed text, the second is closed. The
    // proposed text is read before it is overwritten, or the check for "0" would see "3".
    void inputBoxShowsAQtDialogInTheProgram()
    {
        QString label, title, proposed;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            label = dialog->labelText();
            title = dialog->windowTitle();
            proposed = dialog->textValue();
            dialog->setTextValue(QStringLiteral("3"));
            dialog->accept();
        });
        QCOMPARE(ui::InputBox::ask(QStringLiteral("Print Settings"), QStringLiteral("Print"), QStringLiteral("0")),
            QStringLiteral("3"));
        QCOMPARE(label, QStringLiteral("Print Settings"));
        QCOMPARE(title, QStringLiteral("Print"));
        QCOMPARE(proposed, QStringLiteral("0"));

        // Closing counts as Cancel and gives an empty text, not the proposed "x".
        QTimer::singleShot(0, this, [] { QApplication::activeModalWidget()->close(); });
        QCOMPARE(ui::InputBox::ask(QStringLiteral("Name?"), QString(), QStringLiteral("x")), QString());
    }

    void inputBoxAnswersAndRecords()
    {
        ui::TestScript script;
        // An empty queued input stands for Cancel. It differs from an empty queue, which means OK
        // with the proposed text.
        script.answerInput(QStringLiteral("42")).answerInput(QString());

        QCOMPARE(
            ui::InputBox::ask(QStringLiteral("Print Settings"), QString(), QStringLiteral("0")), QStringLiteral("42"));
        QCOMPARE(ui::InputBox::ask(QStringLiteral("Name?"), QStringLiteral("Rename")), QString()); // Cancel
        // Unanswered: OK with the proposed text.
        QCOMPARE(ui::InputBox::ask(QStringLiteral("Copies"), QStringLiteral("Print"), QStringLiteral("1")),
            QStringLiteral("1"));

        QCOMPARE(script.inputs().size(), 3);
        QCOMPARE(script.inputs().at(0).prompt, QStringLiteral("Print Settings"));
        // An input box without a title takes the program's name, as a message box does.
        QCOMPARE(script.inputs().at(0).title, QStringLiteral("Tejora"));
        QCOMPARE(script.inputs().at(0).proposed, QStringLiteral("0"));
        QCOMPARE(script.inputs().at(1).title, QStringLiteral("Rename"));
        QCOMPARE(script.inputs().at(1).answer, QString());
    }

    // Six dialogs are asked with three answers queued. Those left without one are cancelled: an
    // empty path for save and folder, an empty optional for the second colour.
    void fileDialogsAnswerAndRecord()
    {
        ui::TestScript script;
        script.answerFile(QStringLiteral("/tmp/a.txt")).answerColour(0x40C0).answerPrinter(QStringLiteral("Epson"));

        QCOMPARE(ui::FileDialogs::open(QStringLiteral("Open"), QStringLiteral("Text (*.txt)|*.txt")),
            QStringLiteral("/tmp/a.txt"));
        QCOMPARE(ui::FileDialogs::save(QStringLiteral("Save As"), QStringLiteral("All|*.*")), QString()); // cancelled
        QCOMPARE(ui::FileDialogs::colour(0xFF), std::optional<int>(0x40C0));
        QCOMPARE(ui::FileDialogs::colour(0xFF), std::optional<int>()); // cancelled
        QCOMPARE(ui::FileDialogs::printer(QStringLiteral("Laser")), QStringLiteral("Epson"));
        QCOMPARE(ui::FileDialogs::folder(QStringLiteral("Backup Folder"), QStringLiteral("/home")), QString());

        const auto& dialogs = script.dialogs();
        // Cancelled dialogs are recorded too, so the places are 0 open, 1 save, 2 and 3 colour, 4
        // printer, 5 folder.
        QCOMPARE(dialogs.size(), 6);
        QCOMPARE(dialogs.at(0).kind, ui::TestScript::DialogKind::Open);
        QCOMPARE(dialogs.at(0).filter, QStringLiteral("Text (*.txt)|*.txt"));
        QCOMPARE(dialogs.at(1).kind, ui::TestScript::DialogKind::Save);
        QCOMPARE(dialogs.at(2).kind, ui::TestScript::DialogKind::Colour);
        // Answers are kept as text and a colour as its decimal number: 0x40C0 is recorded as
        // "16576".
        QCOMPARE(dialogs.at(2).answer, QString::number(0x40C0));
        // The name is the printer proposed to the dialog, not the one chosen in it.
        QCOMPARE(dialogs.at(4).name, QStringLiteral("Laser"));
        QCOMPARE(dialogs.at(5).kind, ui::TestScript::DialogKind::Folder);
        QCOMPARE(dialogs.at(5).title, QStringLiteral("Backup Folder"));
    }

    // The vb column is a flat list of name and pattern in turn, parted by bars; Qt wants the
    // pattern in brackets after the name and two semicolons between entries.
    void qtFilter_data()
    {
        QTest::addColumn<QString>("vb");
        QTest::addColumn<QString>("qt");
        QTest::newRow("one") << "Text Files|*.txt"
                             << "Text Files (*.txt)";
        // The name already shows its pattern, which must not appear twice in the result.
        QTest::newRow("pattern in the name") << "Text (*.txt)|*.txt|All Files (*.*)|*.*"
                                             << "Text (*.txt);;All Files (*.*)";
        // Patterns of one entry are parted by a semicolon on the way in and by a blank on the way
        // out.
        QTest::newRow("several patterns") << "Pictures|*.bmp;*.jpg"
                                          << "Pictures (*.bmp *.jpg)";
        QTest::newRow("empty") << ""
                               << "";
    }

    void qtFilter()
    {
        QFETCH(QString, vb);
        QFETCH(QString, qt);
        QCOMPARE(ui::FileDialogs::qtFilter(vb), qt);
    }

    // Both calls report success under a script. The argument with a semicolon and blanks must come
    // back as one entry, neither split nor quoted.
    void programsAndDocumentsAreOnlyRecorded()
    {
        ui::TestScript script;
        QVERIFY(ui::runProgram(QStringLiteral("lp"), { QStringLiteral("-d"), QStringLiteral("x; rm -rf ~") }));
        QVERIFY(ui::openDocument(QStringLiteral("/tmp/report.pdf")));
        QCOMPARE(script.programsRun().size(), 1);
        QCOMPARE(script.programsRun().last().program, QStringLiteral("lp"));
        QCOMPARE(script.programsRun().last().arguments,
            QStringList({ QStringLiteral("-d"), QStringLiteral("x; rm -rf ~") }));
        QCOMPARE(script.documentsOpened(), QStringList { QStringLiteral("/tmp/report.pdf") });
    }

    // An entry is chosen by its text without the ampersand. The recorded entries leave out the
    // separator and the hidden action, so they are what a user could pick. One choice serves one
    // menu: the second popup returns null and triggers nothing.
    void popupMenuTriggersTheChosenEntry()
    {
        ui::TestScript script;
        QMenu menu;
        QAction* copy = menu.addAction(QStringLiteral("&Copy"));
        menu.addSeparator();
        menu.addAction(QStringLiteral("&Keep List Open"));
        QAction* hidden = menu.addAction(QStringLiteral("Hidden"));
        hidden->setVisible(false);
        int copied = 0;
        connect(copy, &QAction::triggered, this, [&copied] { ++copied; });

        script.chooseMenu(QStringLiteral("Copy"));
        QCOMPARE(ui::popupMenu(&menu), copy);
        QCOMPARE(copied, 1);
        QCOMPARE(ui::popupMenu(&menu), nullptr); // nothing chosen: the menu is dismissed
        QCOMPARE(copied, 1);
        QCOMPARE(script.menus().size(), 2);
        QCOMPARE(
            script.menus().first().entries, QStringList({ QStringLiteral("Copy"), QStringLiteral("Keep List Open") }));
        QCOMPARE(script.menus().first().chosen, QStringLiteral("Copy"));
    }

    // Day and month take two digits and the year four: 5 June 2024 reads 05/06/2024.
    void shortDateFormatIsDayFirst() { QCOMPARE(ui::shortDateFormat(), QStringLiteral("dd/MM/yyyy")); }

    // Qt stacks its override cursors, and overrideCursor() is null only when the stack is empty.
    // Going back to the default must therefore take the hourglass off, not lay an arrow over it.
    void mousePointerIsKept()
    {
        ui::MousePointer::set(vbHourglass);
        QCOMPARE(ui::MousePointer::current(), vbHourglass);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        ui::MousePointer::set(vbDefault);
        QVERIFY(!QGuiApplication::overrideCursor());
        {
            // Busy sets the hourglass for its scope and its destructor puts the pointer back, so
            // leaving the block early restores it too.
            ui::MousePointer::Busy busy;
            QCOMPARE(ui::MousePointer::current(), vbHourglass);
        }
        QCOMPARE(ui::MousePointer::current(), vbDefault);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void clipboardKeepsText()
    {
        ui::Clipboard::setText(QStringLiteral("1250.5"));
        QCOMPARE(ui::Clipboard::text(), QStringLiteral("1250.5"));
    }

    // Places count from 1 and keys ignore case: "PRINT" finds the second image. A place or key
    // that does not exist gives a null icon. Each image is one solid colour, so a single pixel
    // tells them apart.
    void imageListByKeyAndIndex()
    {
        ui::ImageList images;
        QPixmap red(8, 8), blue(8, 8);
        red.fill(Qt::red);
        blue.fill(Qt::blue);
        images.add(QStringLiteral("Save"), QIcon(red));
        images.add(QStringLiteral("Print"), QIcon(blue));
        QCOMPARE(images.count(), 2);
        QCOMPARE(images.indexOf(QStringLiteral("PRINT")), 2);
        QCOMPARE(images.icon(1).pixmap(8, 8).toImage().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(images.icon(QStringLiteral("print")).pixmap(8, 8).toImage().pixelColor(0, 0), QColor(Qt::blue));
        QVERIFY(images.icon(3).isNull());
        QVERIFY(images.icon(QStringLiteral("Open")).isNull());
        // The key differs only in case, so this replaces the first image: the count stays 2 and
        // place 1 turns from red to blue.
        images.add(QStringLiteral("save"), QIcon(blue)); // replaced in place
        QCOMPARE(images.count(), 2);
        QCOMPARE(images.icon(1).pixmap(8, 8).toImage().pixelColor(0, 0), QColor(Qt::blue));
    }

    // The fields are created in the order in which Tab visits them.
    void sendTabMovesTheFocusOn()
    {
        QWidget window;
        auto* first = new QLineEdit(&window);
        auto* second = new QLineEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        // focusWidget() is null until the window is active, so the checks below would fail without
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        QCOMPARE(QApplication::focusWidget(), first);
        ui::sendTab(first);
        QCOMPARE(QApplication::focusWidget(), second);
        // The second argument turns the direction round, as Shift+Tab does.
        ui::sendTab(second, true);
        QCOMPARE(QApplication::focusWidget(), first);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included after it;
// without that the meta-object is missing at link time.
TEJORA_TEST(tst_Dialogs)
#include "tst_Dialogs.moc"

// The standard error box, the Yes/No question and Enter-as-Tab.

#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "platform/db/DbError.h"
#include "platform/runtime/VbError.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// These tests run the message helpers with a TestScript in place of a user: it records each box
// shown and supplies the scripted answers. The Enter-as-Tab test needs no script but a real,
// active window, because it checks where the keyboard focus goes.
class tst_Messages : public QObject {
    Q_OBJECT

private slots:
    // The end request outlives the test that makes it, so it is cleared here or later tests would
    // start with the program already ending.
    void cleanup() { ClearProgramEndRequest(); }

    void showErrorMessage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        // The error is thrown with its number alone; the text "Type mismatch" is looked up from
        // 13.
        QTest::newRow("run-time error") << 0 << "Message Code 13\nType mismatch";
        // objectError adds the number to -2147221504, and adding 513 gives -2147220991. The empty
        // description still leaves the line break after the code.
        QTest::newRow("empty description") << 1 << "Message Code -2147220991\n";
        QTest::newRow("database error") << 2 << "Message Code 19\nDuplicate value";
        // An exception that carries no number is shown with code 0 and its what() text.
        QTest::newRow("other exception") << 3 << "Message Code 0\nout of range";
    }
    void showErrorMessage()
    {
        QFETCH(int, kind);
        QFETCH(QString, expected);
        ui::TestScript script;
        // The hourglass is set first so that the last check proves the error box puts the default
        // pointer back.
        ui::MousePointer::set(vbHourglass);
        try {
            switch (kind) {
            case 0:
                throw vb::Error(13);
            case 1:
                throw vb::Error(vb::objectError(513), QStringLiteral("x"), QString());
            case 2:
                throw db::DbError(db::DbError::DuplicateKey, 19, QStringLiteral("Duplicate value"));
            default:
                throw std::out_of_range("out of range");
            }
        } catch (...) {
            // ShowErrorMessage takes no argument and works from the exception being handled, so it
            // has to be called inside a catch block.
            ShowErrorMessage();
        }
        QCOMPARE(script.shownTexts(), QStringList { expected });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(script.shown().first().buttons, vbOKOnly);
        QCOMPARE(script.shown().first().icon, 0);
        QCOMPARE(ui::MousePointer::current(), vbDefault);
    }

    void programEndShowsNothingMore()
    {
        ui::TestScript script;
        try {
            // Ending the program travels as an exception through the same handlers as errors do.
            // ShowErrorMessage must recognise it, show no box and leave the end request set.
            EndProgram();
        } catch (...) {
            ShowErrorMessage();
        }
        QVERIFY(script.shown().isEmpty());
        QVERIFY(ProgramEndRequested());
    }

    void confirmYesNo_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("expected");
        QTest::newRow("yes") << vbYes << true;
        QTest::newRow("no") << vbNo << false;
    }
    void confirmYesNo()
    {
        QFETCH(int, answer);
        QFETCH(bool, expected);
        ui::TestScript script;
        // The answer is queued before the question is asked, since ConfirmYesNo returns only once
        // it has a reply.
        script.answer(answer);
        QCOMPARE(
            ConfirmYesNo(QStringLiteral("Do you want to delete this record?"), QStringLiteral("Confirm")), expected);
        QCOMPARE(script.shown().size(), 1);
        const ui::TestScript::Box box = script.shown().first();
        QCOMPARE(box.text, QStringLiteral("Do you want to delete this record?"));
        QCOMPARE(box.title, QStringLiteral("Confirm"));
        QCOMPARE(box.buttons, vbYesNo);
        QCOMPARE(box.icon, vbCritical);
    }

    void enterToTab_data()
    {
        QTest::addColumn<int>("keyAscii");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("moves");
        // Enter is consumed: the code is set to 0 and the focus moves on. Other keys, Tab itself
        // included, keep their code and leave the focus alone.
        QTest::newRow("enter") << 13 << 0 << true;
        QTest::newRow("tab") << 9 << 9 << false;
        QTest::newRow("letter") << int('N') << int('N') << false;
    }
    void enterToTab()
    {
        QFETCH(int, keyAscii);
        QFETCH(int, after);
        QFETCH(bool, moves);
        QWidget frame;
        auto* layout = new QVBoxLayout(&frame);
        auto* txtFind = new QLineEdit(&frame);
        // Qt's tab order follows creation order, so this field is the one after txtFind.
        auto* lstFind = new QLineEdit(&frame);
        layout->addWidget(txtFind);
        layout->addWidget(lstFind);
        frame.show();
        QApplication::setActiveWindow(&frame);
        // Without an active window focusWidget() would not report txtFind, and the checks on the
        // focus would mean nothing.
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        txtFind->setFocus();
        QCOMPARE(QApplication::focusWidget(), txtFind);

        // EnterToTab changes its argument in place, so it gets a variable of its own and the
        // fetched value stays as it was.
        int KeyAscii = keyAscii;
        EnterToTab(KeyAscii);
        QCOMPARE(KeyAscii, after);
        QCOMPARE(QApplication::focusWidget(), moves ? lstFind : txtFind);
    }
};

TEJORA_TEST(tst_Messages)
#include "tst_Messages.moc"

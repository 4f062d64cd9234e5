// A box's length as the clerk meets it: what it counts, where a long text is cut, which cut is
// told and in whose name, and the box a refusal keeps the clerk in.

#include "NedoTestForm.h"
#include "controls/nedo/Nedo.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/LengthRows.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

const QString& brick = testsupport::kBrick;
const QString& flag = testsupport::kFlag;

}

class tst_NedoLength : public QObject {
    Q_OBJECT

    std::unique_ptr<NedoTestForm> form;
    Nedo* nedo1 = nullptr;
    Nedo* nedo2 = nullptr;

    static QLineEdit* box(Nedo* nedo) { return NedoTestForm::box(nedo); }

    static void paste(Nedo* nedo, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box(nedo), Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
    }

private slots:
    void init()
    {
        form = std::make_unique<NedoTestForm>();
        nedo1 = form->addNedo(QStringLiteral("strUoM"), NedoTestForm::bag({ { "DataType", int(Nedo::dtNone) } }));
        nedo1->setProperty("Tag", QStringLiteral("Unit"));
        nedo2 = form->addNedo(QStringLiteral("nedo2"));
        QVERIFY(form->showActive());
    }
    void cleanup() { form.reset(); }

    // The length counts characters as the stored field does, one for a character beyond the 16-bit
    // range too, and a text is never cut inside a character as the clerk sees it. Typed, a key past
    // the length is refused without a word; pasted, what fits goes in and the clerk is told that
    // the rest was left out; set by the form, the text is cut alike, without a word.
    void lengthKeepsWholeCharacters_data()
    {
        testsupport::addWholeCharacterRows();
        QTest::newRow("a hundred and one bricks, set") << 100 << ""
                                                       << "set" << brick.repeated(101) << brick.repeated(100) << false;
        QTest::newRow("an accent stays with its letter")
            << 50 << ""
            << "pasted" << QString(49, u'x') + QStringLiteral("e\u0301") << QString(49, u'x') << true;
        QTest::newRow("pasted after the text held") << 5 << "ab"
                                                    << "pasted"
                                                    << "cdefg"
                                                    << "abcde" << true;
        QTest::newRow("a paste that fits") << 5 << "ab"
                                           << "pasted"
                                           << "cde"
                                           << "abcde" << false;
        QTest::newRow("a paste into a full box") << 5 << "abcde"
                                                 << "pasted"
                                                 << "f"
                                                 << "abcde" << true;
        QTest::newRow("typed past the length") << 5 << "abc"
                                               << "typed"
                                               << "defgh"
                                               << "abcde" << false;
        QTest::newRow("typed into a box full of bricks") << 3 << brick.repeated(3) << "typed"
                                                         << "ab" << brick.repeated(3) << false;
        QTest::newRow("a date typed past its box") << 10 << "16-12-202"
                                                   << "typed"
                                                   << "61"
                                                   << "16-12-2026" << false;
    }
    void lengthKeepsWholeCharacters()
    {
        QFETCH(int, length);
        QFETCH(QString, held);
        QFETCH(QString, way);
        QFETCH(QString, given);
        QFETCH(QString, result);
        QFETCH(bool, told);
        ui::TestScript script;
        nedo1->setMaxLength(length);
        nedo1->setText(held);
        NedoTestForm::enter(nedo1);
        box(nedo1)->end(false);
        QSignalSpy changes(nedo1, &Nedo::change);
        if (way == QLatin1String("typed"))
            QTest::keyClicks(box(nedo1), given);
        else if (way == QLatin1String("pasted"))
            paste(nedo1, given);
        else
            nedo1->setText(given);
        QApplication::processEvents();
        QCOMPARE(box(nedo1)->text(), result);
        QCOMPARE(nedo1->text(), result);
        QCOMPARE(script.shownTexts(),
            told ? QStringList { QStringLiteral("Unit holds at most %1 characters.").arg(length) } : QStringList());
        if (told)
            QCOMPARE(script.shown().first().title, QStringLiteral("Information!"));
        // Nothing of it went in: no change is reported.
        if (result == held)
            QCOMPARE(changes.count(), 0);
        // The clerk goes on after what went in.
        if (way != QLatin1String("set")) {
            QVERIFY(box(nedo1)->hasFocus());
            QCOMPARE(box(nedo1)->cursorPosition(), int(result.size()));
            QVERIFY(!box(nedo1)->hasSelectedText());
        }
    }

    // A key typed into a full box of any kind is refused without a word.
    void fullBoxOfEveryKindTakesNoKey_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("result");
        for (int type = 0; type <= 12; ++type) {
            const bool figures = type == Nedo::dtDate || type == Nedo::dtNumberDecimal || type == Nedo::dtWholeNumber;
            QTest::newRow(qPrintable(QString::number(type)))
                << type << (figures ? "12345" : "abcde") << (figures ? "1234" : QString());
        }
    }
    void fullBoxOfEveryKindTakesNoKey()
    {
        QFETCH(int, dataType);
        QFETCH(QString, keys);
        QFETCH(QString, result);
        ui::TestScript script;
        nedo1->setDataType(dataType);
        nedo1->setMaxLength(4);
        NedoTestForm::enter(nedo1);
        QTest::keyClicks(box(nedo1), keys);
        QCOMPARE(script.shownTexts(), QStringList());
        if (!result.isEmpty())
            QCOMPARE(box(nedo1)->text(), result);
        QCOMPARE(box(nedo1)->text().size(), 4);
    }

    // A message names a box by what the clerk reads beside it: its Tag, else the caption of the
    // label that names it, without its access key, required mark or leader dots; never its
    // internal name.
    void messagesNameTheBoxAsTheClerkReadsIt_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("told");
        QTest::newRow("tag") << "Unit"
                             << "&0 Unit Name *"
                             << "Unit holds at most 3 characters.";
        QTest::newRow("access digit and mark") << ""
                                               << "&0 Unit *"
                                               << "Unit holds at most 3 characters.";
        QTest::newRow("access letter") << ""
                                       << "&A Tax Type *"
                                       << "Tax Type holds at most 3 characters.";
        QTest::newRow("leader dots") << ""
                                     << "&Start Date..........."
                                     << "Start Date holds at most 3 characters.";
        QTest::newRow("key inside") << ""
                                    << "E&nd Date:"
                                    << "End Date holds at most 3 characters.";
        QTest::newRow("nothing beside it") << ""
                                           << ""
                                           << "This box holds at most 3 characters.";
    }
    void messagesNameTheBoxAsTheClerkReadsIt()
    {
        QFETCH(QString, tag);
        QFETCH(QString, label);
        QFETCH(QString, told);
        nedo1->setProperty("Tag", tag);
        if (!label.isEmpty())
            form->addLabel(label, nedo1);
        ui::TestScript script;
        nedo1->setMaxLength(3);
        NedoTestForm::enter(nedo1);
        paste(nedo1, QStringLiteral("abcd"));
        QCOMPARE(script.shownTexts(), QStringList { told });
    }

    // Refused by the form, the clerk kept in the box (or put back in it) finds its text selected,
    // as on entry, so that the next key replaces it instead of meeting a full box; a form that
    // places the caret itself keeps it there.
    void refusedBoxComesBackSelected_data() { testsupport::addRefusalRows(); }
    void refusedBoxComesBackSelected()
    {
        QFETCH(bool, caretPlaced);
        nedo1->setDataType(Nedo::dtDate);
        testsupport::refuseOnEnter(this, nedo1, QStringLiteral("Invalid Start Date."), caretPlaced);
        ui::TestScript script;
        NedoTestForm::enter(nedo1);
        QTest::keyClicks(box(nedo1), QStringLiteral("01-04-2023"));
        QTest::keyClick(box(nedo1), Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Invalid Start Date.") });
        QVERIFY(box(nedo1)->hasFocus());
        if (caretPlaced) {
            QVERIFY(!box(nedo1)->hasSelectedText());
            QCOMPARE(box(nedo1)->cursorPosition(), 10);
            return;
        }
        QCOMPARE(box(nedo1)->selectedText(), QStringLiteral("01-04-2023"));
        QTest::keyClicks(box(nedo1), QStringLiteral("01-05-2024"));
        QCOMPARE(box(nedo1)->text(), QStringLiteral("01-05-2024"));
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Invalid Start Date.") });
    }

    // With a real message box, which takes the focus while it waits: answered, the box the form
    // keeps the clerk in has its text selected; the box the form left for another has done its
    // leaving (its colours back, its leave reported once). The box the form sends him to is put
    // in while the window still waits for its keyboard (nothing gives it back headless): it is
    // entered then, its text selected, or its caret where the form placed it after the focus.
    void realMessageBoxGivesTheFocusBack_data()
    {
        QTest::addColumn<bool>("toOther");
        QTest::addColumn<bool>("caretPlaced");
        QTest::newRow("kept in the box") << false << false;
        QTest::newRow("sent to the next box") << true << false;
        QTest::newRow("sent to the next box, its caret placed") << true << true;
    }
    void realMessageBoxGivesTheFocusBack()
    {
        QFETCH(bool, toOther);
        QFETCH(bool, caretPlaced);
        connect(nedo1, &Nedo::keyDown, this, [&](int& keyCode, int&) {
            if (keyCode != 13)
                return;
            keyCode = 0;
            QTimer::singleShot(0, this, [] {
                QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
                qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->accept();
            });
            ui::MsgBox::show(QStringLiteral("Enter Unit."), vbOKOnly, QStringLiteral("Error!"));
            (toOther ? nedo2 : nedo1)->setFocus();
            if (caretPlaced)
                nedo2->setSelStart(1);
        });
        nedo2->setText(QStringLiteral("Pcs"));
        int left = 0;
        connect(nedo1, &Nedo::lostFocus, this, [&] { ++left; });
        NedoTestForm::enter(nedo1);
        const QColor entered = box(nedo1)->palette().color(QPalette::Base);
        QTest::keyClicks(box(nedo1), QStringLiteral("Box"));
        QTest::keyClick(box(nedo1), Qt::Key_Return);
        // The window manager makes the form active again.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        Nedo* kept = toOther ? nedo2 : nedo1;
        QTRY_VERIFY(box(kept)->hasFocus());
        QCoreApplication::processEvents();
        if (caretPlaced) {
            QCOMPARE(box(kept)->selectedText(), QString());
            QCOMPARE(box(kept)->cursorPosition(), 1);
        } else {
            QTRY_COMPARE(box(kept)->selectedText(), box(kept)->text());
        }
        if (toOther) {
            QCOMPARE(left, 1);
            QVERIFY(box(nedo1)->palette().color(QPalette::Base) != entered);
        } else {
            QCOMPARE(left, 0);
        }
    }
};

TEJORA_TEST(tst_NedoLength)
#include "tst_NedoLength.moc"

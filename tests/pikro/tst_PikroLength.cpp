// The list box's length as the clerk meets it: what it counts, where a long text is cut, which cut
// is told and in whose name, and the box a refusal keeps the clerk in.
#include "tests/pikro/PikroHost.h"
#include "tests/support/LengthRows.h"
#include "tests/support/TestMain.h"

#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>

namespace {

const QString& brick = testsupport::kBrick;
const QString& flag = testsupport::kFlag;

}

class tst_PikroLength : public QObject {
    Q_OBJECT

private slots:
    // A list box that takes any text: its length counts characters as the stored field does, one
    // for a character beyond the 16-bit range too, and a text is never cut inside a character as
    // the clerk sees it. Typed, a key past the length is refused without a word; pasted, what fits
    // goes in and the clerk is told in the caption beside the box; set by the host, or held when
    // the length shrinks, the text is cut alike, without a word.
    void lengthKeepsWholeCharacters_data()
    {
        testsupport::addWholeCharacterRows();
        QTest::newRow("pasted after the text held") << 5 << "ab"
                                                    << "pasted" << brick + brick + brick + brick << "ab" + brick
                + brick + brick << true;
        QTest::newRow("typed into a full box") << 4 << "abc" + brick << "typed"
                                               << "de"
                                               << "abc" + brick << false;
        QTest::newRow("a shorter length cuts the text held")
            << 3 << "ab" + brick + brick << "length"
            << "" << "ab" + brick << false;
    }
    void lengthKeepsWholeCharacters()
    {
        QFETCH(int, length);
        QFETCH(QString, held);
        QFETCH(QString, way);
        QFETCH(QString, given);
        QFETCH(QString, result);
        QFETCH(bool, told);
        PikroHost host;
        auto* label = new QLabel(QStringLiteral("&3 Narration *"), host.form.get());
        label->setBuddy(host.pikro);
        host.pikro->setLimitToList(false);
        host.pikro->setMaxLength(way == QLatin1String("length") ? 0 : length);
        host.pikro->setText(held);
        ui::TestScript script;
        host.box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        host.box->end(false);
        if (way == QLatin1String("typed")) {
            QTest::keyClicks(host.box, given);
        } else if (way == QLatin1String("pasted")) {
            QGuiApplication::clipboard()->setText(given);
            host.key(Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("set")) {
            host.pikro->setText(given);
        } else {
            host.pikro->setMaxLength(length);
        }
        QApplication::processEvents();
        QCOMPARE(host.pikro->text(), result);
        QCOMPARE(host.pikro->maxLength(), length);
        QCOMPARE(script.shownTexts(),
            told ? QStringList { QStringLiteral("Narration holds at most %1 characters.").arg(length) }
                 : QStringList());
        if (told) {
            QCOMPARE(script.shown().first().title, QStringLiteral("Information!"));
            // The clerk goes on after what went in.
            QVERIFY(host.box->hasFocus());
            QCOMPARE(host.box->cursorPosition(), int(result.size()));
            QVERIFY(!host.box->hasSelectedText());
        }
    }

    // Refused by its form, the clerk kept in the list box (or put back in it) finds its text
    // selected, as on entry, so that the next key replaces it; a form that places the caret itself
    // keeps it there.
    void refusedBoxComesBackSelected_data() { testsupport::addRefusalRows(); }
    void refusedBoxComesBackSelected()
    {
        QFETCH(bool, caretPlaced);
        PikroHost host;
        host.fill({ QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Bharat") });
        Pikro* list = host.pikro;
        testsupport::refuseOnEnter(this, list, QStringLiteral("Beta is closed for this year."), caretPlaced);
        ui::TestScript script;
        host.box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        host.type(QStringLiteral("Beta"));
        host.key(Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Beta is closed for this year.") });
        QVERIFY(host.box->hasFocus());
        if (caretPlaced) {
            QVERIFY(!host.box->hasSelectedText());
            QCOMPARE(host.box->cursorPosition(), 4);
            return;
        }
        QCOMPARE(host.box->selectedText(), QStringLiteral("Beta"));
        // Caret at the start, as on entry.
        QCOMPARE(list->selStart(), 0);
        QCOMPARE(list->selLength(), 4);
        QTest::keyClicks(host.box, QStringLiteral("Bh"));
        QCOMPARE(list->text(), QStringLiteral("Bh"));
        QCOMPARE(script.shownTexts().size(), 1);
    }
};

TEJORA_TEST(tst_PikroLength)
#include "tst_PikroLength.moc"

#pragma once
// The cases every box with a length meets, a typed box and a list box alike: characters beyond
// the 16-bit range count one each, and a text is cut only where a whole visible character ends.
// Each row: the box's length, the text it holds, how the new text comes in ("typed", "pasted",
// "set"), that text, what the box then holds, and whether the clerk is told of a cut.
// And a box its form refuses on Enter, which both kinds give back with their text selected.

#include "platform/ui/MsgBox.h"

#include <QObject>
#include <QString>
#include <QTest>

namespace testsupport {

inline const QString kBrick = QString::fromUcs4(U"\U0001F9F1");
inline const QString kFlag = QString::fromUcs4(U"\U0001F1EE\U0001F1F3");

inline void addWholeCharacterRows()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("told");
    const QString x99(99, u'x');
    QTest::newRow("99 x and two bricks, pasted") << 100 << "" << "pasted" << x99 + kBrick + kBrick << x99 + kBrick
                                                 << true;
    QTest::newRow("99 x and two bricks, set") << 100 << "" << "set" << x99 + kBrick + kBrick << x99 + kBrick << false;
    QTest::newRow("a hundred bricks fill a hundred")
        << 100 << "" << "pasted" << kBrick.repeated(100) << kBrick.repeated(100) << false;
    QTest::newRow("a flag stays whole") << 10 << "" << "pasted" << QString(9, u'x') + kFlag << QString(9, u'x')
                                        << true;
}

// Whether the refusing form places the caret itself or only gives the focus back.
inline void addRefusalRows()
{
    QTest::addColumn<bool>("caretPlaced");
    QTest::newRow("focus given back") << false;
    QTest::newRow("caret placed by the form") << true;
}

// The box's form refuses Enter with `message` and keeps the clerk in the box, the caret put at
// the end first where `caretPlaced`.
template <class Box> void refuseOnEnter(QObject* context, Box* box, const QString& message, bool caretPlaced)
{
    QObject::connect(box, &Box::keyDown, context, [=](int& keyCode, int&) {
        if (keyCode != 13)
            return;
        keyCode = 0;
        ui::MsgBox::show(message, vbOKOnly, QStringLiteral("Error!"));
        if (caretPlaced)
            box->setSelStart(int(box->text().size()));
        box->setFocus();
    });
}

}

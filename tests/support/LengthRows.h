#pragma once
// The cases every box with a length meets, a typed box and a list box alike: characters beyond
// the 16-bit range count one each, and a text is cut only where a whole visible character ends.
// Each row: the box's length, the text it holds, how the new text comes in ("typed", "pasted",
// "set"), that text, what the box then holds, and whether the clerk is told of a cut.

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

}

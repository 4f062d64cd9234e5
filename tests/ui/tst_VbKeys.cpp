#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/VbKeys.h"
#include "tests/support/TestMain.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

namespace {

// Records what a widget receives, in VB's numbers.
class KeyProbe : public QWidget {
public:
    int keyCode = -1;
    int keyAscii = -1;
    int shift = -1;
    int button = -1;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        keyCode = ui::toVbKey(event);
        keyAscii = ui::toVbAscii(event);
        shift = ui::vbShift(event->modifiers());
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        button = ui::vbButton(event);
        shift = ui::vbShift(event->modifiers());
    }
};

}

class tst_VbKeys : public QObject {
    Q_OBJECT

private slots:
    void keyCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("vbKey");
        QTest::addColumn<int>("vbAscii");

        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << 9 << 9;
        QTest::newRow("Return") << int(Qt::Key_Return) << none << "\r" << 13 << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << "\r" << 13 << 13;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << 27 << 27;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << 8 << 8;
        QTest::newRow("Space") << int(Qt::Key_Space) << none << " " << 32 << 32;
        QTest::newRow("PgUp") << int(Qt::Key_PageUp) << none << "" << 33 << 0;
        QTest::newRow("PgDn") << int(Qt::Key_PageDown) << none << "" << 34 << 0;
        QTest::newRow("End") << int(Qt::Key_End) << none << "" << 35 << 0;
        QTest::newRow("Home") << int(Qt::Key_Home) << none << "" << 36 << 0;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << "" << 37 << 0;
        QTest::newRow("Up") << int(Qt::Key_Up) << none << "" << 38 << 0;
        QTest::newRow("Right") << int(Qt::Key_Right) << none << "" << 39 << 0;
        QTest::newRow("Down") << int(Qt::Key_Down) << none << "" << 40 << 0;
        QTest::newRow("Insert") << int(Qt::Key_Insert) << none << "" << 45 << 0;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "\x7f" << 46 << 0;
        QTest::newRow("a") << int(Qt::Key_A) << none << "a" << 65 << 97;
        QTest::newRow("Shift+a") << int(Qt::Key_A) << shift << "A" << 65 << 65;
        QTest::newRow("z") << int(Qt::Key_Z) << none << "z" << 90 << 122;
        QTest::newRow("F") << int(Qt::Key_F) << none << "f" << 70 << 102;
        QTest::newRow("0") << int(Qt::Key_0) << none << "0" << 48 << 48;
        QTest::newRow("9") << int(Qt::Key_9) << none << "9" << 57 << 57;
        QTest::newRow("keypad 5") << int(Qt::Key_5) << keypad << "5" << 101 << 53;
        QTest::newRow("keypad +") << int(Qt::Key_Plus) << keypad << "+" << 107 << 43;
        QTest::newRow("keypad .") << int(Qt::Key_Period) << keypad << "." << 110 << 46;
        QTest::newRow("F1") << int(Qt::Key_F1) << none << "" << 112 << 0;
        QTest::newRow("F2") << int(Qt::Key_F2) << none << "" << 113 << 0;
        QTest::newRow("F4") << int(Qt::Key_F4) << none << "" << 115 << 0;
        QTest::newRow("F12") << int(Qt::Key_F12) << none << "" << 123 << 0;
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << "\x03" << 67 << 3;
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << "\x16" << 86 << 22;
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << "\x18" << 88 << 24;
        QTest::newRow("Ctrl+A without text") << int(Qt::Key_A) << ctrl << "" << 65 << 1;
        QTest::newRow("percent") << int(Qt::Key_Percent) << shift << "%" << 53 << 37;
        QTest::newRow("period") << int(Qt::Key_Period) << none << "." << 190 << 46;
        QTest::newRow("minus") << int(Qt::Key_Minus) << none << "-" << 189 << 45;
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << shift << "" << 16 << 0;
        QTest::newRow("Control alone") << int(Qt::Key_Control) << ctrl << "" << 17 << 0;
        QTest::newRow("pound sign") << int(Qt::Key_sterling) << none << QString(QChar(0xA3)) << 0 << 0xA3;
        QTest::newRow("euro sign") << int(Qt::Key_unknown) << none << QString(QChar(0x20AC)) << 0 << 0x80;
    }

    void keyCodes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, vbKey);
        QFETCH(int, vbAscii);
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(ui::toVbKey(&event), vbKey);
        QCOMPARE(ui::toVbAscii(&event), vbAscii);
    }

    void keysBackToQt()
    {
        for (int vb : { 9, 13, 27, 33, 34, 35, 36, 37, 38, 39, 40, 45, 46, 65, 70, 90, 48, 57, 112, 123 })
            QCOMPARE(ui::toVbKey(ui::toQtKey(vb)), vb);
        QCOMPARE(ui::toVbKey(ui::toQtKey(vbKeyNumpad0 + 7), Qt::KeypadModifier), vbKeyNumpad0 + 7);
        QCOMPARE(ui::toQtKey(0), Qt::Key_unknown);
    }

    void shiftMask_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("mask");
        QTest::newRow("none") << int(Qt::NoModifier) << 0;
        QTest::newRow("Shift") << int(Qt::ShiftModifier) << 1;
        QTest::newRow("Ctrl") << int(Qt::ControlModifier) << 2;
        QTest::newRow("Alt") << int(Qt::AltModifier) << 4;
        QTest::newRow("Ctrl+Shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << 3;
        QTest::newRow("all, keypad ignored")
            << int(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier) << 7;
    }

    void shiftMask()
    {
        QFETCH(int, modifiers);
        QFETCH(int, mask);
        QCOMPARE(ui::vbShift(Qt::KeyboardModifiers(modifiers)), mask);
    }

    void mouseButtons()
    {
        QCOMPARE(ui::vbButton(Qt::LeftButton), 1);
        QCOMPARE(ui::vbButton(Qt::RightButton), 2);
        QCOMPARE(ui::vbButton(Qt::MiddleButton), 4);
        QCOMPARE(ui::vbButton(Qt::MouseButtons(Qt::LeftButton | Qt::RightButton)), 3);
        QCOMPARE(ui::vbButton(Qt::NoButton), 0);
    }

    void realEventsThroughAWidget()
    {
        KeyProbe probe;
        probe.resize(100, 100);
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));

        QTest::keyClick(&probe, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(probe.keyCode, 67);
        QCOMPARE(probe.keyAscii, 3);
        QCOMPARE(probe.shift, 2);

        QTest::keyClick(&probe, 'b');
        QCOMPARE(probe.keyCode, 66);
        QCOMPARE(probe.keyAscii, 98);
        QCOMPARE(probe.shift, 0);

        QTest::keyClick(&probe, Qt::Key_Return);
        QCOMPARE(probe.keyCode, 13);
        QCOMPARE(probe.keyAscii, 13);

        QTest::mouseClick(&probe, Qt::RightButton, Qt::ShiftModifier, QPoint(5, 5));
        QCOMPARE(probe.button, 2);
        QCOMPARE(probe.shift, 1);
    }

    void twips()
    {
        QCOMPARE(ui::twips::toPixels(1440), 96);
        QCOMPARE(ui::twips::toPixels(15), 1);
        QCOMPARE(ui::twips::toPixels(210), 14);
        QCOMPARE(ui::twips::toPixels(22), 1); // rounded
        QCOMPARE(ui::twips::toPixels(23), 2);
        QCOMPARE(ui::twips::fromPixels(96), 1440.0);
        QCOMPARE(ui::twips::fromPixels(0.5), 7.5);
        QCOMPARE(ui::twips::toPixels(QSize(10400, 15090)), QSize(693, 1006));
        QCOMPARE(ui::twips::fromPixels(QPoint(2, 3)), QPoint(30, 45));
    }

    void colours()
    {
        QCOMPARE(ui::rgb(255, 0, 0), 0x0000FFu);
        QCOMPARE(ui::rgb(0, 0, 255), 0xFF0000u);
        QCOMPARE(ui::rgb(0xD5, 0xF9, 0xE2), 0xE2F9D5u);
        QCOMPARE(ui::vbColor(0x40C0), QColor(0xC0, 0x40, 0x00));
        QCOMPARE(ui::vbColor(0xE2F9D5), QColor(0xD5, 0xF9, 0xE2));
        QCOMPARE(ui::toVbColor(QColor(0xC0, 0x40, 0x00)), 0x40C0u);

        QPalette palette;
        palette.setColor(QPalette::Base, QColor(1, 2, 3));
        palette.setColor(QPalette::Text, QColor(4, 5, 6));
        palette.setColor(QPalette::Highlight, QColor(7, 8, 9));
        palette.setColor(QPalette::HighlightedText, QColor(10, 11, 12));
        palette.setColor(QPalette::Button, QColor(13, 14, 15));
        palette.setColor(QPalette::ButtonText, QColor(16, 17, 18));
        palette.setColor(QPalette::ToolTipText, QColor(19, 20, 21));
        palette.setColor(QPalette::ToolTipBase, QColor(22, 23, 24));
        QCOMPARE(ui::vbColor(vbWindowBackground, palette), QColor(1, 2, 3));
        QCOMPARE(ui::vbColor(vbWindowText, palette), QColor(4, 5, 6));
        QCOMPARE(ui::vbColor(vbHighlight, palette), QColor(7, 8, 9));
        QCOMPARE(ui::vbColor(vbHighlightText, palette), QColor(10, 11, 12));
        QCOMPARE(ui::vbColor(vbButtonFace, palette), QColor(13, 14, 15));
        QCOMPARE(ui::vbColor(vbButtonText, palette), QColor(16, 17, 18));
        QCOMPARE(ui::vbColor(vbInfoText, palette), QColor(19, 20, 21));
        QCOMPARE(ui::vbColor(vbInfoBackground, palette), QColor(22, 23, 24));
        // A system colour stored as a signed 32-bit number still resolves.
        const int stored = int(0x8000000D);
        QCOMPARE(ui::vbColor(quint32(stored), palette), QColor(7, 8, 9));
        QVERIFY(ui::isSystemColor(quint32(stored)));
        QVERIFY(!ui::isSystemColor(0xFFFFFF));
    }
};

TEJORA_TEST(tst_VbKeys)
#include "tst_VbKeys.moc"

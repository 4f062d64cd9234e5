// Keyboard, mouse, focus and completion of the drop-down list.
#include "tests/pikro/PikroHost.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"

#include "platform/ui/TestScript.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/VbKeys.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// A host's own handling of a key ahead of the box: the key never reaches it.
class KeyEater : public QObject {
public:
    explicit KeyEater(int key)
        : m_key(key)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == m_key;
    }

private:
    int m_key;
};

}

class tst_PikroKeys : public QObject {
    Q_OBJECT

    // Name | Code; completion writes the code column.
    static void fillItems(PikroHost& h)
    {
        h.fill({ "ALPHA\tA1", "BETA\tB1", "BETTER\tB2", "GAMMA\tG1" }, "Name|Code");
        h.pikro->setDataCol(1);
    }

    static void pasteFromEditMenu(PikroHost& h, const QString& text) { testsupport::pasteFromEditMenu(h.box, text); }

    // A list of ledgers, one of them starting as another does, and the focus Tabbed into its box.
    static void fillLedgersAndEnter(PikroHost& h)
    {
        h.fill({ "Cash", "Rent", "Zeta Rent" }, "Ledger");
        h.box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    // Leaves the box by Enter, by Tab or by the focus going elsewhere ("exit").
    static void leaveBy(PikroHost& h, const QString& how)
    {
        if (how == "enter")
            h.key(Qt::Key_Return);
        else if (how == "tab")
            h.key(Qt::Key_Tab);
        else
            h.leave();
        QApplication::processEvents();
    }

    // A refused text told once in words, the box left empty and keeping the focus; left again, it
    // stays empty without a second message.
    static void refusedOnce(PikroHost& h, const ui::TestScript& script, const QString& refused)
    {
        QCOMPARE(script.shownTexts(),
            QStringList {
                QStringLiteral("\"%1\" is not in the list. Type or choose one of its entries.").arg(refused) });
        QCOMPARE(h.pikro->text(), QString());
        QVERIFY(h.box->hasFocus());
        h.leave();
        QCOMPARE(h.pikro->text(), QString());
        QCOMPARE(script.shownTexts().size(), 1);
    }

    // The back colour a list row is drawn in, read off the screen at the left edge of its cell.
    static QColor shownRowColour(PikroHost& h, int r)
    {
        QApplication::processEvents();
        const QRect cell = h.grid->cellRect(r, 0);
        return h.grid->viewport()->grab(cell).toImage().pixelColor(1, cell.height() / 2);
    }

private slots:
    void completion_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Tab") << "tab";
        QTest::newRow("focus exit") << "exit";
        QTest::newRow("click on the tip") << "tip";
    }
    void completion()
    {
        QFETCH(QString, how);
        PikroHost h;
        fillItems(h);
        int changes = 0;
        connect(h.pikro, &Pikro::change, h.pikro, [&] { ++changes; });
        h.type("bett");
        changes = 0;
        if (how == "enter")
            h.key(Qt::Key_Return);
        else if (how == "tab")
            h.key(Qt::Key_Tab);
        else if (how == "exit")
            h.leave();
        else
            QTest::mouseClick(h.pikro->findChild<QLabel*>("lblLables(1)"), Qt::LeftButton);
        QCOMPARE(h.pikro->text(), QString("B2"));
        QCOMPARE(changes, 1);
        QVERIFY(h.pikro->entryFound());
        QVERIFY(!h.pikro->listIsOpen());
        QCOMPARE(h.box->cursorPosition(), 2);
        if (how == "tab" || how == "exit")
            QVERIFY(h.next->hasFocus());
    }

    void lostFocusAfterCompletion()
    {
        PikroHost h;
        fillItems(h);
        QString seen;
        connect(h.pikro, &Pikro::lostFocus, h.pikro, [&] { seen = h.pikro->text(); });
        h.type("g");
        h.leave();
        QCOMPARE(seen, QString("G1"));
    }

    void ctrlSpaceWithoutLimitToList()
    {
        PikroHost h;
        fillItems(h);
        h.pikro->setLimitToList(false);
        h.type("bet");
        h.key(Qt::Key_Return);
        QCOMPARE(h.pikro->text(), QString("bet"));
        h.key(Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(h.pikro->text(), QString("B1"));
        // Leaving does not complete without LimitToList.
        h.pikro->setText("gam");
        h.leave();
        QCOMPARE(h.pikro->text(), QString("gam"));
    }

    void allowZeroLengthString_data()
    {
        QTest::addColumn<bool>("allow");
        QTest::addColumn<bool>("keepOpen");
        QTest::addColumn<QString>("expected");
        QTest::newRow("filled in") << false << false << "A1";
        QTest::newRow("left empty") << true << false << "";
        QTest::newRow("kept open list fills in") << true << true << "A1";
    }
    void allowZeroLengthString()
    {
        QFETCH(bool, allow);
        QFETCH(bool, keepOpen);
        PikroHost h;
        fillItems(h);
        h.pikro->setAllowZeroLengthString(allow);
        h.pikro->setKeepListOpen(keepOpen);
        h.type(QString());
        h.leave();
        QTEST(h.pikro->text(), "expected");
    }

    // A box its window empties while the clerk is in it (a form cleared for a new entry) stays
    // empty when left, whether by Enter, Tab or the focus going elsewhere; entered again and left,
    // it takes the current entry as an empty box does.
    void boxEmptiedByItsWindowStaysEmpty_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Tab") << "tab";
        QTest::newRow("focus exit") << "exit";
    }
    void boxEmptiedByItsWindowStaysEmpty()
    {
        QFETCH(QString, how);
        PikroHost h;
        fillItems(h);
        h.type("gam");
        QCOMPARE(h.pikro->row(), 4);
        h.pikro->setText(QString());
        QVERIFY(h.box->hasFocus());
        leaveBy(h, how);
        QCOMPARE(h.pikro->text(), QString());
        if (h.box->hasFocus())
            h.leave();
        QCOMPARE(h.pikro->text(), QString());
        h.type(QString());
        h.leave();
        QCOMPARE(h.pikro->text(), QString("A1"));
    }

    void downOpensThenMoves()
    {
        PikroHost h;
        fillItems(h);
        h.type("b");
        QCOMPARE(h.pikro->row(), 2);
        h.key(Qt::Key_Down);
        QVERIFY(h.pikro->listIsOpen());
        QCOMPARE(h.pikro->row(), 2);
        h.key(Qt::Key_Down);
        QCOMPARE(h.pikro->row(), 3);
        QCOMPARE(h.pikro->text(), QString("B2"));
        h.key(Qt::Key_Up);
        QCOMPARE(h.pikro->row(), 2);
        QCOMPARE(h.pikro->text(), QString("B1"));
    }

    void movesAtTheEnds()
    {
        PikroHost h;
        fillItems(h);
        h.pikro->setShowTip(false);
        h.type("a");
        h.key(Qt::Key_F4);
        h.key(Qt::Key_Up);
        QCOMPARE(h.pikro->row(), 1);
        QCOMPARE(h.pikro->text(), QString("A1"));
        QVERIFY(h.pikro->entryFound());
        QVERIFY(h.pikro->showTip());
        h.pikro->setRow(4);
        h.key(Qt::Key_Down);
        QCOMPARE(h.pikro->row(), 4);
        QCOMPARE(h.pikro->text(), QString("G1"));
    }

    void pageMoves_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("Page Down from 1") << 1 << int(Qt::Key_PageDown) << 10;
        QTest::newRow("Page Down near the end") << 20 << int(Qt::Key_PageDown) << 25;
        QTest::newRow("Page Up from 5") << 5 << int(Qt::Key_PageUp) << 1;
        QTest::newRow("Page Up from 20") << 20 << int(Qt::Key_PageUp) << 11;
    }
    void pageMoves()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        PikroHost h;
        QStringList rows;
        for (int i = 1; i <= 25; ++i)
            rows << QString("ITEM%1").arg(i, 2, 10, QChar('0'));
        h.fill(rows);
        h.pikro->setListHeight(2400); // ten rows a page
        h.type(QString());
        h.pikro->setRow(from);
        h.key(Qt::Key(key)); // also with the list closed
        QTEST(h.pikro->row(), "to");
        QCOMPARE(h.pikro->text(), h.pikro->textMatrix(h.pikro->row(), 0));
    }

    void lockedKeysDoNothing()
    {
        PikroHost h;
        fillItems(h);
        h.type("b");
        h.pikro->setLocked(true);
        QList<int> downs;
        connect(h.pikro, &Pikro::keyDown, h.pikro, [&](int& k, int&) { downs << k; });
        h.key(Qt::Key_F4);
        h.key(Qt::Key_Down);
        h.key(Qt::Key_Return);
        QVERIFY(!h.pikro->listIsOpen());
        QCOMPARE(h.pikro->text(), QString("b"));
        QCOMPARE(downs, (QList<int> { vbKeyF4, vbKeyDown, vbKeyReturn }));
    }

    void keyFilters_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("decimal") << int(Pikro::dtNumberDecimal) << "1.2.3"
                                 << "1.23";
        QTest::newRow("decimal drops letters") << int(Pikro::dtNumberDecimal) << "1a5"
                                               << "15";
        QTest::newRow("proper case") << int(Pikro::dtProperCase) << "red brick"
                                     << "Red Brick";
        QTest::newRow("proper case keeps middle") << int(Pikro::dtProperCase) << "mAcHine"
                                                  << "MAcHine";
        QTest::newRow("upper case") << int(Pikro::dtUpperCase) << "red"
                                    << "RED";
        QTest::newRow("none") << int(Pikro::dtNone) << "red"
                              << "red";
    }
    void keyFilters()
    {
        QFETCH(int, dataType);
        QFETCH(QString, typed);
        PikroHost h;
        h.pikro->setLimitToList(false);
        h.pikro->setDataType(dataType);
        h.type(typed);
        QTEST(h.pikro->text(), "expected");
    }

    void keyAsciiZeroCancels()
    {
        PikroHost h;
        fillItems(h);
        h.pikro->setAutoTab(true);
        connect(h.pikro, &Pikro::keyPress, h.pikro, [](int& keyAscii) {
            if (keyAscii == 'x' || keyAscii == 13)
                keyAscii = 0;
        });
        h.pikro->setLimitToList(false);
        h.type("axb");
        QCOMPARE(h.pikro->text(), QString("ab"));
        h.key(Qt::Key_Return);
        QVERIFY(h.box->hasFocus()); // AutoTab cancelled with the character
    }

    void autoTab()
    {
        PikroHost h;
        fillItems(h);
        h.pikro->setAutoTab(true);
        h.type("g");
        h.key(Qt::Key_Return);
        QCOMPARE(h.pikro->text(), QString("G1"));
        QApplication::processEvents();
        QVERIFY(h.next->hasFocus());
    }

    void freeTextLeavesWithItsListOpen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Tab") << "tab";
    }
    // A free text no entry begins with drops the list; Enter (AutoTab) and Tab still move on, the
    // text kept as typed and the list closed.
    void freeTextLeavesWithItsListOpen()
    {
        QFETCH(QString, how);
        PikroHost h;
        fillItems(h);
        h.pikro->setLimitToList(false);
        h.pikro->setAutoTab(true);
        h.type("tea");
        QVERIFY(h.pikro->listIsOpen());
        leaveBy(h, how);
        QApplication::processEvents();
        QVERIFY(h.next->hasFocus());
        QCOMPARE(h.pikro->text(), QStringLiteral("tea"));
        QVERIFY(!h.pikro->listIsOpen());
    }

    void keyDownChangedByHost()
    {
        PikroHost h;
        fillItems(h);
        connect(h.pikro, &Pikro::keyDown, h.pikro, [](int& keyCode, int&) {
            if (keyCode == vbKeyF4)
                keyCode = 0;
        });
        h.type("a");
        h.key(Qt::Key_F4);
        QVERIFY(!h.pikro->listIsOpen());
    }

    void activateThisColumn()
    {
        ui::TestScript script;
        PikroHost h;
        h.fill({ "ALPHA\tdelta", "BETA\tBravo", "GAMMA\tcharlie", "DELTA\t_under", "EPSILON\tAlpha" }, "Name|Code");
        h.pikro->setContextMenu(true);
        h.type("gam");
        QCOMPARE(h.pikro->row(), 3);
        h.key(Qt::Key_F4);
        QTest::qWait(10);
        script.chooseMenu("Activate This Column");
        const QPoint cell = h.grid->cellRect(h.pikro->row(), 1).center();
        QVERIFY(!cell.isNull());
        QTest::mousePress(h.grid->viewport(), Qt::RightButton, {}, cell);
        QCOMPARE(script.menus().size(), 1);
        QVERIFY(script.menus().first().entries.contains("Activate This Column"));
        QCOMPARE(h.pikro->searchCol(), 1);
        // Sorted as the search compares: upper-cased by character code.
        QStringList codes;
        for (int r = 1; r < h.pikro->rows(); ++r)
            codes << h.pikro->textMatrix(r, 1);
        QCOMPARE(codes, (QStringList { "Alpha", "Bravo", "charlie", "delta", "_under" }));
        h.pikro->setCol(1);
        h.pikro->setRow(1);
        QVERIFY(h.pikro->cellFontBold());
        h.pikro->setCol(0);
        QVERIFY(!h.pikro->cellFontBold());
        QTest::mouseRelease(h.grid->viewport(), Qt::RightButton, {}, cell);
        // Every value of the new column is found by the binary search.
        for (const QString& code : codes) {
            h.pikro->setText(code.left(2).toLower());
            QVERIFY2(h.pikro->entryFound(), qPrintable(code));
            QCOMPARE(h.pikro->textMatrix(h.pikro->row(), 1), code);
        }
    }

    void activateSameColumnDoesNothing()
    {
        ui::TestScript script;
        PikroHost h;
        h.fill({ "BETA\tx", "ALPHA\ty" }, "Name|Code");
        h.pikro->setContextMenu(true);
        h.type(QString());
        h.key(Qt::Key_F4);
        QTest::qWait(10);
        script.chooseMenu("Activate This Column");
        QTest::mousePress(h.grid->viewport(), Qt::RightButton, {}, h.grid->cellRect(1, 0).center());
        QCOMPARE(h.pikro->textMatrix(1, 0), QString("BETA"));
    }

    void rightPressWithoutContextMenu()
    {
        ui::TestScript script;
        PikroHost h;
        fillItems(h);
        int downs = 0;
        connect(h.pikro, &Pikro::mouseDown, h.pikro, [&](int button, int, float, float) {
            if (button == vbRightButton)
                ++downs;
        });
        h.type("zz"); // no match: the no-match colour
        h.key(Qt::Key_F4);
        h.key(Qt::Key_F4);
        QTest::qWait(10);
        QTest::mousePress(h.grid->viewport(), Qt::RightButton, {}, h.grid->cellRect(1, 0).center());
        QVERIFY(script.menus().isEmpty());
        QCOMPARE(downs, 1);
        QCOMPARE(h.grid->backColorSel(), quint32(0x8000000D));
    }

    void clickOnListCompletes()
    {
        PikroHost h;
        fillItems(h);
        h.type("a");
        h.key(Qt::Key_F4);
        QTest::qWait(10);
        QTest::mouseClick(h.grid->viewport(), Qt::LeftButton, {}, h.grid->cellRect(3, 0).center());
        QCOMPARE(h.pikro->text(), QString("B2"));
        QVERIFY(!h.pikro->listIsOpen());
    }

    void autoFitToContents()
    {
        PikroHost h;
        h.fill({ "A\tA much longer code text", "Brick\tx" }, "Name|Code");
        h.pikro->setSizeTwips(9000, 315);
        h.pikro->setSearchCol(0);
        h.pikro->autoFitToContents();
        const QFontMetrics fm(h.pikro->findChild<QLabel*>("lblLables(1)")->font());
        const int code = h.pikro->colWidth(1);
        QVERIFY(code >= fm.horizontalAdvance("A much longer code text") * 15 + 60);
        // The search column takes the spare room, less room for the scroll bar when rows fit.
        QCOMPARE(h.pikro->colWidth(0) + code, 9000 - 40);

        // A list without data rows is left alone.
        PikroHost empty;
        empty.pikro->setRows(1);
        empty.pikro->setColWidth(0, 777);
        empty.pikro->autoFitToContents();
        QCOMPARE(empty.pikro->colWidth(0), 777);
    }

    void keepListOpenMenu()
    {
        PikroHost h;
        fillItems(h);
        auto* item = h.pikro->findChild<QAction*>("mnuKeepListOpen");
        h.pikro->setShowList(false);
        item->trigger();
        QVERIFY(!h.pikro->keepListOpen());
        h.pikro->setShowList(true);
        item->trigger();
        QVERIFY(h.pikro->keepListOpen());
        QVERIFY(item->isChecked());
    }

    void focusSelectsAll()
    {
        PikroHost h;
        fillItems(h);
        h.type("g");
        h.leave();
        QCOMPARE(h.pikro->text(), QString("G1"));
        QTest::keyClick(h.next, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::qWait(10);
        QVERIFY(h.box->hasFocus());
        QCOMPARE(h.pikro->selStart(), 0);
        QCOMPARE(h.pikro->selLength(), 2);
    }

    void buttonTogglesTheList()
    {
        PikroHost h;
        fillItems(h);
        h.leave();
        auto* button = h.pikro->findChild<QToolButton*>("cmdShowList");
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(h.pikro->listIsOpen());
        QTest::qWait(10);
        QVERIFY(h.box->hasFocus());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!h.pikro->listIsOpen());
    }

    void buttonContextMenu()
    {
        ui::TestScript script;
        PikroHost h;
        fillItems(h);
        h.pikro->setContextMenu(true);
        h.pikro->setShow_KLO_Menu(true);
        script.chooseMenu("Keep List Open");
        QTest::mousePress(h.pikro->findChild<QToolButton*>("cmdShowList"), Qt::RightButton);
        QCOMPARE(script.menus().size(), 1);
        QCOMPARE(script.menus().first().entries, (QStringList { "AutoFit to Contents", "Keep List Open" }));
        QVERIFY(h.pikro->keepListOpen());
    }

    void focusColours()
    {
        PikroHost h;
        fillItems(h);
        h.leave(); // the form gave the box the focus when it was shown
        h.pikro->setBackColor(0xFFFFFF);
        h.pikro->setGotFocusBackColor(0x40C0);
        h.type("a");
        QCOMPARE(h.box->palette().color(QPalette::Base), QColor(0xC0, 0x40, 0x00));
        h.leave();
        QCOMPARE(h.box->palette().color(QPalette::Base), QColor(Qt::white));
    }
    void unmatchedKeyIsTakenBackThenRefused_data()
    {
        QTest::addColumn<bool>("showList");
        QTest::addColumn<QString>("how");
        QTest::newRow("Enter") << true << "enter";
        QTest::newRow("Tab") << true << "tab";
        QTest::newRow("focus exit") << true << "exit";
        QTest::newRow("ShowList off, Enter") << false << "enter";
    }
    // Under the limit to the list a key after which no row matches is taken back without a word:
    // the box keeps the text before it with the caret at its end, the list drops (not with
    // ShowList off) and Change comes once. Committed, the text is refused in words, never
    // completed to the entry the kept text finds (BETA's code).
    void unmatchedKeyIsTakenBackThenRefused()
    {
        QFETCH(bool, showList);
        QFETCH(QString, how);
        ui::TestScript script;
        PikroHost h;
        fillItems(h);
        h.pikro->setShowList(showList);
        h.type("be");
        QSignalSpy changes(h.pikro, &Pikro::change);
        h.type("x");
        QCOMPARE(h.pikro->text(), QStringLiteral("be"));
        QCOMPARE(h.box->cursorPosition(), 2);
        QCOMPARE(h.pikro->listIsOpen(), showList);
        QCOMPARE(changes.count(), 1);
        QVERIFY(script.shownTexts().isEmpty());
        leaveBy(h, how);
        refusedOnce(h, script, QStringLiteral("bex"));
        script.clearRecords();
        // A pasted text is cut back the same way, without a word while it stands uncommitted.
        h.box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        h.box->selectAll();
        pasteFromEditMenu(h, QStringLiteral("gamx"));
        QCOMPARE(h.pikro->text(), QStringLiteral("gam"));
        QVERIFY(script.shownTexts().isEmpty());
    }

    void refusedTextIsToldNotReplaced_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Tab") << "tab";
        QTest::newRow("focus exit") << "exit";
    }
    // A text taken back key by key is never completed to another entry unnoticed: the clerk is
    // told what was typed, the box stays empty and keeps the focus; leaving it again leaves it
    // empty, without a second message.
    void refusedTextIsToldNotReplaced()
    {
        QFETCH(QString, how);
        ui::TestScript script;
        PikroHost h;
        h.fill({ "Ltr", "Ton" }, "Unit");
        h.type("Nos");
        leaveBy(h, how);
        refusedOnce(h, script, QStringLiteral("Nos"));
    }

    // Typing over a refused start goes on from what the clerk typed, not from what the box kept:
    // "Coal Tr" in a list holding only "Cash" and "CT" is told, never taken as "Cash".
    void refusedKeysCountTowardsWhatWasTyped()
    {
        ui::TestScript script;
        PikroHost h;
        h.fill({ "Cash", "CT" }, "Nick");
        h.type("Coal Tr");
        h.key(Qt::Key_Return);
        QCOMPARE(
            script.shownTexts(), QStringList { "\"Coal Tr\" is not in the list. Type or choose one of its entries." });
        QCOMPARE(h.pikro->text(), QString());
        // A choice from the list afterwards is taken as chosen.
        h.type("ct");
        h.key(Qt::Key_Return);
        QCOMPARE(h.pikro->text(), QString("CT"));
        QCOMPARE(script.shownTexts().size(), 1);
    }

    // A list of nick names takes the name behind an entry too, in the column searched besides.
    void nameFoundBesideNickNames()
    {
        ui::TestScript script;
        PikroHost h;
        h.fill({ "Cash\tCash", "CT\tCoal Traders" }, "Nick|Name");
        h.pikro->setDataCol(1);
        h.pikro->setSecondSearchCol(1);
        h.type("Coal Tr");
        QCOMPARE(h.pikro->text(), QString("Coal Tr"));
        QVERIFY(h.pikro->entryFound());
        QCOMPARE(h.pikro->row(), 2);
        h.key(Qt::Key_Return);
        QCOMPARE(h.pikro->text(), QString("Coal Traders"));
        QVERIFY(script.shownTexts().isEmpty());
    }

    void escapeOnlyClosesTheList_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // F4 drops the list on the box's entry (the first one for an empty box), Down and Up move
        // from there: Kg, Ltr, Kg; and from Ton: Ton (the last row), Ltr.
        QTest::newRow("empty box") << ""
                                   << "Kg";
        QTest::newRow("a unit chosen") << "Ton"
                                       << "Ltr";
    }
    // Esc in the dropped list only closes it: the entry the clerk moved to stays in the box, and
    // leaving the box takes it.
    void escapeOnlyClosesTheList()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        ui::TestScript script;
        PikroHost h;
        h.fill({ "Kg", "Ltr", "Ton" }, "Unit");
        h.pikro->setText(before);
        h.box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        h.key(Qt::Key_F4);
        QVERIFY(h.pikro->listIsOpen());
        h.key(Qt::Key_Down);
        h.key(Qt::Key_Up);
        QSignalSpy closes(h.pikro, &Pikro::listClose);
        h.key(Qt::Key_Escape);
        QVERIFY(!h.pikro->listIsOpen());
        QCOMPARE(closes.count(), 1);
        QCOMPARE(h.pikro->text(), after);
        h.leave();
        QCOMPARE(h.pikro->text(), after);
        QVERIFY(script.shownTexts().isEmpty());
    }

    void pastedTextIsHeldToTheListLikeTyping_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("how");
        // Cut back to "Zeta R", it would complete to Zeta Rent; cut to nothing, to the first entry.
        QTest::newRow("start of another entry, Enter") << "zeta rx"
                                                       << "enter";
        QTest::newRow("start of another entry, left") << "zeta rx"
                                                      << "exit";
        QTest::newRow("no entry begins so, Enter") << "interest"
                                                   << "enter";
        QTest::newRow("no entry begins so, Tab") << "interest"
                                                 << "tab";
    }
    // A text pasted through the box's edit menu that the list does not hold is told to the clerk
    // as a typed one is, when he commits it, never completed to another entry.
    void pastedTextIsHeldToTheListLikeTyping()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, how);
        ui::TestScript script;
        PikroHost h;
        fillLedgersAndEnter(h);
        pasteFromEditMenu(h, pasted);
        QCOMPARE(script.shownTexts(), QStringList());
        // Told as the box is left, the box emptied and keeping the focus; leaving it again then
        // completes nothing and tells nothing more.
        leaveBy(h, how);
        refusedOnce(h, script, pasted);
    }

    void refusedTextIsToldAtItsCommit_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty list") << QStringList {} << "Utt";
        QTest::newRow("list lacking the letters") << QStringList { "Coal Store", "Kiln Yard" } << "Kiln Stock";
    }
    // A list typed into at a clerk's pace (each key's events handled before the next): nothing is
    // told between the keys, whatever the loop runs there; Enter tells the whole text once, the
    // box emptied and keeping the focus. A window whose own key handling sees Enter first and
    // keeps it (as forms do in an empty required box, which the take-back left) has it told all
    // the same.
    void refusedTextIsToldAtItsCommit()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, typed);
        for (const bool hostKeepsEnter : { false, true }) {
            ui::TestScript script;
            PikroHost h;
            h.pikro->setAllowZeroLengthString(true);
            h.fill(entries, "Location");
            KeyEater eatsEnter(Qt::Key_Return);
            if (hostKeepsEnter)
                qApp->installEventFilter(&eatsEnter);
            h.box->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            for (QChar c : typed) {
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
                QApplication::processEvents();
            }
            QCOMPARE(script.shownTexts(), QStringList());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
            refusedOnce(h, script, typed);
        }
    }

    // A pasted entry of the list is taken as it is; a host writing the box is not told of.
    void pastedEntryAndHostTextsStandAsBefore()
    {
        ui::TestScript script;
        PikroHost h;
        fillLedgersAndEnter(h);
        pasteFromEditMenu(h, QStringLiteral("zeta"));
        h.key(Qt::Key_Return);
        QCOMPARE(h.pikro->text(), QString("Zeta Rent"));
        h.pikro->setText(QStringLiteral("Rex"));
        QCOMPARE(h.pikro->text(), QString("Re"));
        h.key(Qt::Key_Return);
        QCOMPARE(h.pikro->text(), QString("Rent"));
        QVERIFY(script.shownTexts().isEmpty());
    }

    // A paste the list refuses outright leaves the box empty, and empty it stays when left.
    void deniedPasteLeavesTheBoxEmpty()
    {
        ui::TestScript script;
        PikroHost h;
        fillLedgersAndEnter(h);
        pasteFromEditMenu(h, QStringLiteral("Zeta Rental"));
        QCOMPARE(script.shownTexts(),
            QStringList { "Data on Clipboard can not be pasted here. Try typing few intial chars." });
        h.leave();
        QCOMPARE(h.pikro->text(), QString());
        QCOMPARE(script.shownTexts().size(), 1);
    }

    void openListMarksItsCurrentRow_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("downs"); // Down keys once the list is open
        QTest::addColumn<int>("marked");
        QTest::newRow("empty box") << "" << 0 << 1;
        QTest::newRow("first Down") << "" << 1 << 2;
        QTest::newRow("typed") << "bet" << 0 << 2;
    }
    // The dropped list shows its current row in the selection colour, so the clerk sees which
    // entry Enter takes and where Down moves from.
    void openListMarksItsCurrentRow()
    {
        QFETCH(QString, typed);
        QFETCH(int, downs);
        QFETCH(int, marked);
        PikroHost h;
        h.fill({ "ALPHA", "BETA", "GAMMA" }, "Name");
        h.type(typed);
        h.key(Qt::Key_F4);
        QVERIFY(h.pikro->listIsOpen());
        for (int i = 0; i < downs; ++i)
            h.key(Qt::Key_Down);
        QCOMPARE(h.pikro->row(), marked);
        const QColor selection = ui::vbColor(h.grid->backColorSel(), h.grid->palette());
        const QColor plain = ui::vbColor(h.grid->backColor(), h.grid->palette());
        QVERIFY(h.grid->rowIsVisible(marked));
        for (int r = 1; r < h.pikro->rows(); ++r)
            if (h.grid->rowIsVisible(r))
                QCOMPARE(shownRowColour(h, r), r == marked ? selection : plain);
    }

    // The host putting back the text the box shows (its lists refilled as the
    // window comes back) does not let a refused text through: Enter still tells the clerk.
    void refusalOutlastsTheTextPutBack()
    {
        ui::TestScript script;
        PikroHost h;
        h.fill({ "Cash", "Rent", "Zeta Rent" }, "Ledger");
        h.type("zeta rx");
        QCOMPARE(h.pikro->text(), QString("zeta r"));
        h.pikro->setText(h.pikro->text());
        h.key(Qt::Key_Return);
        QCOMPARE(
            script.shownTexts(), QStringList { "\"zeta rx\" is not in the list. Type or choose one of its entries." });
        QCOMPARE(h.pikro->text(), QString());
    }
};

TEJORA_TEST(tst_PikroKeys)
#include "tst_PikroKeys.moc"

// The search of the drop-down list: binary and linear, the paste guard and the search tip.
#include "tests/pikro/PikroHost.h"
#include "tests/support/TestMain.h"

#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

class tst_PikroSearch : public QObject {
    Q_OBJECT

private slots:
    void stringSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("found");
        QTest::newRow("b") << "b" << 2 << true;
        QTest::newRow("bet") << "bet" << 2 << true;
        QTest::newRow("bett") << "bett" << 3 << true;
        QTest::newRow("upper case typed") << "BETT" << 3 << true;
        QTest::newRow("g") << "g" << 5 << true;
        QTest::newRow("bx keeps the row of b") << "bx" << 2 << false;
        QTest::newRow("z keeps the row it had") << "zz" << 1 << false;
    }
    void stringSearch()
    {
        QFETCH(QString, typed);
        PikroHost h;
        h.pikro->setLimitToList(false);
        h.fill({ "ALPHA", "BETA", "BETTER", "BETTING", "GAMMA" });
        h.pikro->setBackColorSel(0xC0FFC0);
        h.type(typed);
        QTEST(h.pikro->row(), "row");
        QTEST(h.pikro->entryFound(), "found");
        QFETCH(bool, found);
        QCOMPARE(h.grid->backColorSel(), found ? quint32(0xC0FFC0) : quint32(0xFF));
    }

    // Rows ordered as the search compares: upper-cased, by character code ("_" after "Z").
    void stringSearchMixedCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        QTest::newRow("apple") << "AP" << 1;
        QTest::newRow("Banana") << "ba" << 2;
        QTest::newRow("cherry") << "Ch" << 3;
        QTest::newRow("Date") << "d" << 4;
        QTest::newRow("underscore after the letters") << "_" << 5;
    }
    void stringSearchMixedCase()
    {
        QFETCH(QString, typed);
        PikroHost h;
        h.pikro->setLimitToList(false);
        h.fill({ "apple", "Banana", "cherry", "Date", "_extra" });
        h.type(typed);
        QVERIFY(h.pikro->entryFound());
        QTEST(h.pikro->row(), "row");
    }

    // Rows in another order than the search compares them are found all the same: the list of a
    // query sorted otherwise, or by a column activated from the menu (whose sort heeds case).
    void stringSearchWhateverTheOrder_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        const QStringList descending { "Zeta", "SS Bricks", "Ram", "Cash", "Bank" };
        QTest::newRow("descending, ss") << descending << "ss" << 2;
        QTest::newRow("descending, ca") << descending << "ca" << 4;
        QTest::newRow("descending, z") << descending << "z" << 1;
        QTest::newRow("descending, bx") << descending << "bx" << -1;
        const QStringList caseSensitive { "RAM", "Sohan", "bank", "ss bricks" };
        QTest::newRow("case-sensitive order, ss") << caseSensitive << "ss" << 4;
        QTest::newRow("case-sensitive order, ba") << caseSensitive << "ba" << 3;
        // SSA in the middle and SSB above it: the step back to the block's first row looks among
        // the rows above, finds none there and keeps SSA, not the heading.
        QTest::newRow("block split, ss") << QStringList { "Zed", "SSB", "SSA", "Tom", "Uma" } << "ss" << 3;
    }
    void stringSearchWhateverTheOrder()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, typed);
        QFETCH(int, row);
        PikroHost h;
        h.pikro->setLimitToList(false);
        h.fill(rows);
        h.type(typed);
        QCOMPARE(h.pikro->entryFound(), row > 0);
        if (row > 0) {
            QCOMPARE(h.pikro->row(), row);
            QCOMPARE(h.pikro->textMatrix(row, 0), rows.at(row - 1));
        }
    }

    void spaceSensitive_data()
    {
        QTest::addColumn<bool>("spaceSensitive");
        QTest::addColumn<bool>("found");
        QTest::newRow("blanks removed") << false << true;
        QTest::newRow("blanks count") << true << false;
    }
    void spaceSensitive()
    {
        QFETCH(bool, spaceSensitive);
        PikroHost h;
        h.pikro->setLimitToList(false);
        h.pikro->setSpaceSensitive(spaceSensitive);
        h.fill({ "ALPHA", "BETA", "GAMMA" });
        h.type("be ta");
        QTEST(h.pikro->entryFound(), "found");
        if (h.pikro->entryFound())
            QCOMPARE(h.pikro->row(), 2);
    }

    void emptyBoxString()
    {
        PikroHost h;
        h.pikro->setLimitToList(false);
        h.fill({ "ALPHA", "BETA", "GAMMA" });
        h.type("gx");
        QVERIFY(!h.pikro->entryFound());
        h.key(Qt::Key_Backspace);
        h.key(Qt::Key_Backspace);
        QCOMPARE(h.pikro->text(), QString());
        QVERIFY(h.pikro->entryFound()); // "g" found it; the empty box keeps that
        QCOMPARE(h.pikro->row(), 1);
        QCOMPARE(h.pikro->topRow(), 1);
    }

    void numberSearch()
    {
        PikroHost h;
        h.pikro->setLimitToList(false);
        h.pikro->setSearchType(Pikro::stNumber);
        h.fill({ "10", "101", "20" });
        struct Step {
            QString typed;
            int row;
            bool found;
        };
        const QList<Step> steps = {
            { "1", 1, true }, // starts at the first data row
            { "0", 1, true }, // "10" goes on from that hit
            { "2", 3, false }, // "102" scans on to the last row
            { "\b", 1, true }, // back to "10": the scan ended on the last row, so it starts again
        };
        for (const Step& s : steps) {
            if (s.typed == "\b")
                h.key(Qt::Key_Backspace);
            else
                h.type(s.typed);
            QCOMPARE(h.pikro->row(), s.row);
            QCOMPARE(h.pikro->entryFound(), s.found);
        }
        // An empty box matches the start row at once.
        h.pikro->setText(QString());
        QVERIFY(h.pikro->entryFound());
    }

    void numberSearchGoesForwardOnly()
    {
        PikroHost h;
        h.pikro->setLimitToList(false);
        h.pikro->setSearchType(Pikro::stNumber);
        h.fill({ "20", "10", "25" });
        h.type("2");
        QCOMPARE(h.pikro->row(), 1);
        h.type("5");
        QCOMPARE(h.pikro->row(), 3);
        QVERIFY(h.pikro->entryFound());
    }

    void pasteGuard_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<bool>("refused");
        QTest::newRow("10 characters pass") << "ABCDEFGHIJ" << false;
        QTest::newRow("11 characters refused") << "ABCDEFGHIJK" << true;
    }
    void pasteGuard()
    {
        QFETCH(QString, clip);
        QFETCH(bool, refused);
        ui::TestScript script;
        PikroHost h;
        h.fill({ "ABCDEFGHIJKLMNOP", "ZETA" });
        QApplication::clipboard()->setText(clip);
        if (QApplication::clipboard()->text() != clip)
            QSKIP("no clipboard on this platform");
        h.type(QString());
        // Ctrl+V alone: a separate Ctrl press would complete the entry first.
        QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        QApplication::sendEvent(h.box, &ctrlV);
        if (refused) {
            QCOMPARE(h.pikro->text(), QString());
            QCOMPARE(script.shown().size(), 1);
            QCOMPARE(script.shown().first().text,
                QString("Data on Clipboard can not be pasted here. Try typing few intial chars."));
            QCOMPARE(script.shown().first().title, QString("Paste Denied"));
            QCOMPARE(script.shown().first().icon, vbCritical);
        } else {
            QCOMPARE(h.pikro->text(), clip);
            QVERIFY(script.shown().isEmpty());
        }
    }

    void pasteGuardNeedsLimitToList()
    {
        ui::TestScript script;
        PikroHost h;
        h.pikro->setLimitToList(false);
        h.fill({ "ALPHA" });
        QApplication::clipboard()->setText("ABCDEFGHIJKLMNOP");
        if (QApplication::clipboard()->text() != "ABCDEFGHIJKLMNOP")
            QSKIP("no clipboard on this platform");
        h.type(QString());
        QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
        QApplication::sendEvent(h.box, &ctrlV);
        QCOMPARE(h.pikro->text(), QString("ABCDEFGHIJKLMNOP"));
        QVERIFY(script.shown().isEmpty());
    }

    void tipTemplates_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("caption");
        QTest::newRow("plain") << ""
                               << " 120.00 ";
        QTest::newRow("no brackets") << "Rate:"
                                     << "Rate: 120.00";
        QTest::newRow("columns") << "[0] - [2]"
                                 << " Cash - C01 ";
        QTest::newRow("sentence") << "Value of [0] is [1]"
                                  << " Value of Cash is 120.00 ";
    }
    void tipTemplates()
    {
        QFETCH(QString, tip);
        PikroHost h;
        h.fill({ "Bank\t50.00\tB01", "Cash\t120.00\tC01" }, "Name|Rate|Code");
        h.pikro->setDataCol(1);
        h.pikro->setMakeSearchTip(tip);
        h.type("ca");
        auto* label = h.pikro->findChild<QLabel*>("lblLables(1)");
        QVERIFY(label->isVisible());
        QTEST(label->text(), "caption");
        QCOMPARE(h.pikro->heightTwips(), 420 + h.pikro->partGeometry("lblLables(1)").height() + 10);
        // The tip is hidden when the focus leaves the box.
        h.leave();
        QVERIFY(!label->isVisible());
    }

    void tipHidden_data()
    {
        QTest::addColumn<QString>("why");
        QTest::newRow("list open") << "open";
        QTest::newRow("kept open") << "keep";
        QTest::newRow("ShowTip False") << "notip";
        QTest::newRow("focus elsewhere") << "focus";
    }
    void tipHidden()
    {
        QFETCH(QString, why);
        PikroHost h;
        h.fill({ "Bank", "Cash" });
        if (why == "keep")
            h.pikro->setKeepListOpen(true);
        if (why == "notip")
            h.pikro->setShowTip(false);
        if (why == "open") {
            h.type(QString());
            h.key(Qt::Key_F4);
        }
        if (why == "focus") {
            h.leave();
            h.pikro->setText("ca");
        } else {
            h.type("ca");
        }
        QVERIFY(!h.pikro->findChild<QLabel*>("lblLables(1)")->isVisible());
    }

    void tipRefused_data()
    {
        QTest::addColumn<QString>("tip");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("description");
        QTest::newRow("lone [") << "Rate [" << 6 << "[ not closed";
        QTest::newRow("empty pair") << "[]" << 5 << "Column number is not specified in []";
        QTest::newRow("] alone") << "a ] b" << 7 << "] has no starting point";
        QTest::newRow("[1x]") << "[1x]" << 6 << "[ not closed";
        QTest::newRow("first fault wins") << "] []" << 7 << "] has no starting point";
        QTest::newRow("256 characters") << QString(256, 'a') << 4 << "Search Tip can not be greater thant 255 chars";
    }
    void tipRefused()
    {
        QFETCH(QString, tip);
        PikroHost h;
        h.pikro->setMakeSearchTip("[0]");
        try {
            h.pikro->setMakeSearchTip(tip);
            QFAIL("no error");
        } catch (const vb::Error& e) {
            QFETCH(int, code);
            QCOMPARE(e.number, vb::objectError(code));
            QCOMPARE(e.source, QString("MakeSearchTip"));
            QTEST(e.description, "description");
        }
        QCOMPARE(h.pikro->makeSearchTip(), QString("[0]"));
    }

    void tipOf255Stored()
    {
        PikroHost h;
        const QString tip = QString("[12]") + QString(251, 'x');
        QCOMPARE(tip.size(), 255);
        h.pikro->setMakeSearchTip(tip);
        QCOMPARE(h.pikro->makeSearchTip(), tip);
    }

    // No length of text set, pasted or typed ends the program: under the limit to the list it is
    // cut back to the longest beginning a row has, with one Change for it; without the limit it
    // stays (up to the box's 32767 characters).
    void longTextIsTakenBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<int>("searchType");
        QTest::addColumn<bool>("spaceSensitive");
        QTest::addColumn<QString>("kept");
        const QString as(10000, 'A');
        QTest::newRow("set, 10,000, list") << "set" << as << true << int(Pikro::stString) << true << "AA";
        QTest::newRow("set, 10,000, numbers")
            << "set" << QString(10000, '1') << true << int(Pikro::stNumber) << true << "11";
        QTest::newRow("set, 100,000, list")
            << "set" << QString(100000, 'A') << true << int(Pikro::stString) << true << "AA";
        QTest::newRow("set, blanks left out")
            << "set" << QString("A ").repeated(5000) << true << int(Pikro::stString) << false << "A A ";
        QTest::newRow("set, 10,000, no limit") << "set" << as << false << int(Pikro::stString) << true << as;
        QTest::newRow("pasted, 10,000, no limit") << "paste" << as << false << int(Pikro::stString) << true << as;
        QTest::newRow("typed, 300, list")
            << "type" << QString(300, 'A') << true << int(Pikro::stString) << true << "AA";
    }
    void longTextIsTakenBack()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(bool, limited);
        QFETCH(int, searchType);
        QFETCH(bool, spaceSensitive);
        ui::TestScript script;
        PikroHost h;
        h.pikro->setLimitToList(limited);
        h.pikro->setSearchType(searchType);
        h.pikro->setSpaceSensitive(spaceSensitive);
        if (searchType == Pikro::stNumber)
            h.fill({ "112", "20", "30" });
        else
            h.fill({ "AAB", "ALPHA", "BETA" });
        int changes = 0;
        connect(h.pikro, &Pikro::change, h.pikro, [&] { ++changes; });
        if (how == "set") {
            h.pikro->setText(text);
        } else if (how == "paste") {
            QApplication::clipboard()->setText(text);
            if (QApplication::clipboard()->text() != text)
                QSKIP("no clipboard on this platform");
            h.type(QString());
            QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
            QApplication::sendEvent(h.box, &ctrlV);
        } else {
            h.type(text);
        }
        QTEST(h.pikro->text(), "kept");
        if (limited) {
            QVERIFY(h.pikro->entryFound());
            QCOMPARE(h.pikro->row(), 1);
            if (how == "set")
                QCOMPARE(changes, 1);
        }
        QVERIFY(script.shown().isEmpty());
    }
};

TEJORA_TEST(tst_PikroSearch)
#include "tst_PikroSearch.moc"

// Members passed through to the list grid and the search box.
#include "tests/pikro/PikroHost.h"
#include "tests/support/TestMain.h"

#include "platform/grid/GridLike.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"

#include <QSignalSpy>
#include <QTest>

class tst_PikroMembers : public QObject {
    Q_OBJECT

private slots:
    void colsRefused_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        const QString zero = "Zarel K Orvik don't allow 0 columns in Pikro.";
        const QString less = "Cols value can not be less than or equal to DataCol or SearchCol.";
        QTest::newRow("zero") << 0 << int(0x80040001) << zero;
        QTest::newRow("negative") << -2 << int(0x80040001) << zero;
        QTest::newRow("equal to DataCol") << 2 << int(0x8004000A) << less;
        QTest::newRow("equal to SearchCol") << 3 << int(0x8004000A) << less;
    }
    void colsRefused()
    {
        QFETCH(int, value);
        PikroHost h;
        h.fill({ "a\tb\tc\td\te" }, "A|B|C|D|E");
        h.pikro->setDataCol(2);
        h.pikro->setSearchCol(3);
        try {
            h.pikro->setCols(value);
            QFAIL("no error");
        } catch (const vb::Error& e) {
            QTEST(e.number, "number");
            QCOMPARE(e.source, QString("Zarel"));
            QTEST(e.description, "description");
        }
        QCOMPARE(h.pikro->cols(), 5);
        h.pikro->setCols(4); // one more than the larger of the two
        QCOMPARE(h.pikro->cols(), 4);
    }

    void rowsBelowFixedRows()
    {
        ui::TestScript script;
        PikroHost h;
        h.fill({ "A", "B" });
        QSignalSpy changed(h.pikro, &Pikro::propertyChanged);
        h.pikro->setRows(0); // no error reaches the caller
        QCOMPARE(h.pikro->rows(), 3);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QString("Rows can not be less than FixedRows value."));
        QCOMPARE(script.shown().first().title, QString("Zarel K Orvik"));
        QCOMPARE(script.shown().first().icon, vbCritical);
        QVERIFY(changed.isEmpty());
        h.pikro->setRows(1); // header rows only
        QCOMPARE(h.pikro->rows(), 1);
        QCOMPARE(changed.size(), 1);
    }

    void backColorSel_data()
    {
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<quint32>("noMatch");
        QTest::newRow("red") << quint32(0xFF) << quint32(0xFF0000);
        QTest::newRow("green") << quint32(0xFF00) << quint32(0xFF);
        QTest::newRow("system highlight") << quint32(0x8000000D) << quint32(0xFF);
    }
    void backColorSel()
    {
        QFETCH(quint32, colour);
        PikroHost h;
        h.pikro->setLimitToList(false);
        h.fill({ "ALPHA", "BETA" });
        h.pikro->setBackColorSel(colour);
        QCOMPARE(h.pikro->backColorSel(), colour);
        h.type("zz");
        QTEST(h.grid->backColorSel(), "noMatch");
        h.pikro->setText("b");
        QCOMPARE(h.grid->backColorSel(), colour);
    }

    void fontOnHeaderOnlyList()
    {
        PikroHost h;
        h.pikro->setRows(1);
        QFont f("DejaVu Sans", 16);
        h.pikro->setFont(f);
        QCOMPARE(h.pikro->rows(), 2);
        QCOMPARE(h.pikro->rowHeight(0), h.pikro->rowHeight(1));
        QCOMPARE(h.box->font(), f);
        QCOMPARE(h.pikro->font(), f);
    }

    void lockedAndEnabled()
    {
        PikroHost h;
        h.fill({ "ALPHA" });
        h.pikro->setText("al");
        h.pikro->setLocked(true);
        QVERIFY(!h.pikro->enabled());
        QVERIFY(h.box->isEnabled());
        QVERIFY(h.box->isReadOnly());
        QCOMPARE(h.pikro->text(), QString("al"));
        h.pikro->setEnabled(true); // enables the grid again; the box stays read-only
        QVERIFY(h.pikro->enabled());
        QVERIFY(h.box->isReadOnly());
        QVERIFY(h.pikro->locked());
        h.pikro->setLocked(false);
        QVERIFY(h.pikro->enabled());
        QVERIFY(!h.box->isReadOnly());
        h.pikro->setEnabled(false);
        QVERIFY(!h.pikro->enabled());
        QVERIFY(!h.box->isEnabled());
    }

    void addItem()
    {
        PikroHost h;
        h.fill({ "A", "B" });
        h.pikro->addItem("C");
        h.pikro->addItem("D", 0);
        h.pikro->addItem("X", 1);
        QStringList names;
        for (int r = 1; r < h.pikro->rows(); ++r)
            names << h.pikro->textMatrix(r, 0);
        QCOMPARE(names, (QStringList { "X", "A", "B", "C", "D" }));
    }

    void oleDropMode()
    {
        PikroHost h;
        h.pikro->setOleDropMode(1);
        h.pikro->setOleDropMode(2);
        QCOMPARE(h.pikro->oleDropMode(), 2);
        QCOMPARE(h.grid->oleDropMode(), 1);
    }

    void cellTextStyleIsTheGrids()
    {
        PikroHost h;
        h.fill({ "A", "B" });
        h.pikro->setRow(1);
        h.pikro->setCellTextStyle(2);
        QCOMPARE(h.pikro->textStyle(), 2);
        QCOMPARE(h.pikro->cellTextStyle(), 2);
    }

    void textRunsTheSearch()
    {
        PikroHost h;
        h.fill({ "ALPHA", "BETA" });
        h.pikro->setDataType(Pikro::dtUpperCase);
        int changes = 0;
        connect(h.pikro, &Pikro::change, h.pikro, [&] { ++changes; });
        h.pikro->setText("bexyz"); // shortened one character at a time until it matches
        QCOMPARE(h.pikro->text(), QString("be"));
        QVERIFY(h.pikro->entryFound());
        QCOMPARE(h.pikro->row(), 2);
        QVERIFY(changes >= 1);
        h.pikro->setLimitToList(false);
        h.pikro->setText("al");
        QCOMPARE(h.pikro->text(), QString("al")); // key filters act on keystrokes only
    }

    void runTimeMembersDoNotNotify()
    {
        PikroHost h;
        h.fill({ "A\t1", "B\t2" }, "Name|Code");
        QSignalSpy changed(h.pikro, &Pikro::propertyChanged);
        h.pikro->setTextMatrix(1, 0, "Z");
        h.pikro->setTextArray(4, "Y");
        h.pikro->setRedraw(false);
        h.pikro->setRedraw(true);
        h.pikro->setSelStart(0);
        h.pikro->setSelLength(0);
        h.pikro->setSort(7);
        h.pikro->addItem("C\t3");
        h.pikro->removeItem(3);
        h.pikro->setRow(1);
        h.pikro->setCol(1);
        h.pikro->setDataCol(1);
        h.pikro->setSearchCol(1);
        h.pikro->setCellFontBold(true);
        h.pikro->clear();
        QVERIFY(changed.isEmpty());
        h.pikro->setFormatString("Name|Code");
        h.pikro->setListHeight(480);
        QCOMPARE(changed.size(), 2);
    }

    // Columns taken away behind the control's back: keys and completion read empty cells.
    void searchColumnBeyondTheGrid()
    {
        PikroHost h;
        h.fill({ "A\t1\tx", "B\t2\ty" }, "Name|Code|Rate");
        h.pikro->setSearchCol(2);
        h.pikro->setDataCol(2);
        h.grid->setCols(1);
        h.type("b");
        h.key(Qt::Key_Down);
        h.key(Qt::Key_Down);
        h.key(Qt::Key_Return);
        QCOMPARE(h.pikro->cols(), 1);
    }

    // The recordset fill reaches the list through the grid interface.
    void fillsAsAGrid()
    {
        PikroHost h;
        GridLike* grid = h.pikro;
        grid->clear();
        grid->setRedraw(false);
        grid->setCols(2);
        grid->setRows(grid->fixedRows() + 2);
        grid->setTextArrayRange(2, { "ALPHA", "1", "BETA", "2" });
        grid->setFormatString("strName | numId");
        grid->setRedraw(true);
        QCOMPARE(h.pikro->textMatrix(2, 0), QString("BETA"));
        QVERIFY(h.pikro->textMatrix(0, 1).contains("numId"));
        h.pikro->setText("be");
        QCOMPARE(h.pikro->row(), 2);
    }
};

TEJORA_TEST(tst_PikroMembers)
#include "tst_PikroMembers.moc"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsGridInputs.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace {

// A moulding-voucher-like host: serial, item (Pikro storing the item code), bricks, tiles,
// brick rate, bricks per rate, tile rate, tiles per rate, and three calculated amounts.
struct GridHost : QObject {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    FlexGrid* fgItems = nullptr;
    Nedo* txtNum = nullptr;
    Pikro* pikroItem = nullptr;
    QLineEdit* txtOther = nullptr;
    clsGridInputs GI;

    int changes = 0;
    QStringList added; // "row,col,text" of every AddText
    QString cancelText; // AddText refuses this text
    QString upperOf; // AddText replaces this text by its upper case
    bool vetoDelete = false;
    bool vetoInsert = false;
    int hotKeys = 0;

    GridHost()
    {
        form->setObjectName(QStringLiteral("frmRecordPathai"));
        form->resize(900, 400);
        fgItems = new FlexGrid(form.get());
        fgItems->setObjectName(QStringLiteral("fgItems_DSFOE"));
        fgItems->setGeometry(10, 10, 880, 300);
        fgItems->setCols(11);
        fgItems->setRows(2);
        fgItems->setFixedRows(1);
        fgItems->setFixedCols(1);
        const ui::PropertyBag bag;
        txtNum = new Nedo(form.get());
        txtNum->setObjectName(QStringLiteral("txtNum_DSFOE"));
        txtNum->readProperties(bag);
        txtNum->setDataType(Nedo::dtAlfaNumeric);
        pikroItem = new Pikro(form.get());
        pikroItem->setObjectName(QStringLiteral("pikroItem_DSFOE"));
        pikroItem->readProperties(bag);
        pikroItem->setCols(2);
        pikroItem->setRows(4);
        const QStringList items { QStringLiteral("Brick"), QStringLiteral("Jhama"), QStringLiteral("Tile") };
        for (int r = 0; r < items.size(); ++r) {
            pikroItem->setTextMatrix(r + 1, 0, items[r]);
            pikroItem->setTextMatrix(r + 1, 1, QStringLiteral("I%1").arg(r + 1));
        }
        pikroItem->setDataCol(1);
        pikroItem->setSearchCol(0);
        txtOther = new QLineEdit(form.get());
        txtOther->setObjectName(QStringLiteral("txtOther"));
        txtOther->setGeometry(10, 350, 100, 20);

        GI.setGrid(fgItems);
        fgItems->setFormatString(
            QStringLiteral("^S.No|<Item|>Bricks|>Tiles|>B.Rate|>B.Per|>T.Rate|>T.Per|>B.Amount|>T.Amount|>Total"));
        GI.setAutoNumCol(0);
        GI.RestrictDuplicates(clsGridInputs::rdSingleCol, QStringLiteral("1"), true, {});
        GI.SetUnset_IC(0, 1, pikroItem, true);
        for (int c = 2; c <= 7; ++c)
            GI.SetUnset_IC(0, c, txtNum, true);
        GI.setCalculateCell(QStringLiteral("8 =  <2> * <4> / <5>,9 =  <3> * <6> / <7>,10 =  <8> + <9>"));

        connect(&GI, &clsGridInputs::Change, this, [this] { ++changes; });
        connect(&GI, &clsGridInputs::AddText, this, [this](int& row, int& col, QString& text, bool& cancel) {
            added << QStringLiteral("%1,%2,%3").arg(row).arg(col).arg(text);
            if (!cancelText.isEmpty() && text == cancelText)
                cancel = true;
            if (!upperOf.isEmpty() && text == upperOf)
                text = text.toUpper();
        });
        connect(&GI, &clsGridInputs::OnHotKey, this, [this](bool& del, bool& ins, int&) {
            ++hotKeys;
            if (vetoDelete)
                del = false;
            if (vetoInsert)
                ins = false;
        });
        form->show();
        form->activateWindow();
        // Best effort: without a window manager the window may never be reported active.
        (void)QTest::qWaitForWindowActive(form.get());
    }

    QLineEdit* nedoBox() const { return txtNum->findChild<QLineEdit*>(QStringLiteral("txtTextBox")); }
    QLineEdit* pikroBox() const { return pikroItem->findChild<QLineEdit*>(QStringLiteral("txtSearch")); }

    void gridKey(Qt::Key key)
    {
        fgItems->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QTest::keyClick(fgItems, key);
        QApplication::processEvents();
    }
    void go(int r, int c)
    {
        fgItems->setRow(r);
        fgItems->setCol(c);
    }
    // Types into the control shown for the current cell and presses Enter there.
    void enter(const QString& text)
    {
        QLineEdit* box = fgItems->col() == 1 ? pikroBox() : nedoBox();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        if (!text.isEmpty())
            QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
    }
    QString cell(int r, int c) const { return fgItems->textMatrix(r, c); }
};

}

class tst_clsGridInputs : public QObject {
    Q_OBJECT
private slots:
    void init() { qApp->setActiveWindow(nullptr); }

    void gridSetUp()
    {
        GridHost h;
        QCOMPARE(h.fgItems->backColorSel(), 16576u);
        QCOMPARE(h.fgItems->foreColorSel(), 0xFFFFFFu);
        QCOMPARE(h.fgItems->rowHeightMin(), 330);
        QCOMPARE(h.cell(1, 0), QStringLiteral("1"));
        QVERIFY(!h.txtNum->isVisible());
        try {
            h.GI.SetUnset_IC(0, 2, nullptr, true);
            QFAIL("no error");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number, -2147221503);
            QCOMPARE(e.description, QStringLiteral("Argument IC_ObjName is missing"));
        }
    }

    void enterOpensCommitsAndMovesOn()
    {
        ui::TestScript script;
        GridHost h;
        h.go(1, 1);
        h.gridKey(Qt::Key_Return);
        QVERIFY(h.pikroItem->isVisible());
        QVERIFY(h.GI.IC_R_Visible);
        h.enter(QStringLiteral("Jh"));
        QCOMPARE(h.cell(1, 1), QStringLiteral("I2")); // the list's data column
        QCOMPARE(h.fgItems->col(), 2);
        QVERIFY(h.txtNum->isVisible());
        QVERIFY(!h.pikroItem->isVisible());
        // the control lies over the cell
        QCOMPARE(h.txtNum->y(), h.fgItems->y() + ui::twips::toPixels(h.fgItems->cellTop()));
        QCOMPARE(h.changes, 1);
        const QStringList values { "500", "0", "350", "1000", "0", "1" };
        for (const QString& v : values)
            h.enter(v);
        QCOMPARE(h.cell(1, 8), QStringLiteral("175.00"));
        QCOMPARE(h.cell(1, 10), QStringLiteral("175.00"));
        // past the last editable cell of the last row: a new row with its serial number
        QCOMPARE(h.fgItems->rows(), 3);
        QCOMPARE(h.fgItems->row(), 2);
        QCOMPARE(h.fgItems->col(), 1);
        QCOMPARE(h.cell(2, 0), QStringLiteral("2"));
        QVERIFY(h.pikroItem->isVisible());
        QVERIFY(h.added.first().startsWith(QStringLiteral("1,1,"))); // the cell named, the control's text
        QVERIFY(script.shown().isEmpty());
    }

    // The grid takes no keystrokes as text: a character typed on a cell opens no editor and the
    // cell keeps its text; Enter then opens the editor with that text.
    void typingOnACellOpensNoEditor_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::newRow("number over a number") << 2 << "500"
                                              << "75";
        QTest::newRow("number in an empty cell") << 3 << ""
                                                 << "4";
        QTest::newRow("list") << 1 << ""
                              << "Ti";
        QTest::newRow("no editor") << 8 << "9.00"
                                   << "5";
    }
    void typingOnACellOpensNoEditor()
    {
        QFETCH(int, col);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        GridHost h;
        h.fgItems->setTextMatrix(1, col, before);
        h.go(1, col);
        h.fgItems->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        for (const QChar c : typed) {
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
            QApplication::processEvents();
        }
        QVERIFY(!h.GI.IC_R_Visible);
        QVERIFY(!h.txtNum->isVisible());
        QVERIFY(!h.pikroItem->isVisible());
        QCOMPARE(QApplication::focusWidget(), h.fgItems);
        QCOMPARE(h.cell(1, col), before);
        QCOMPARE(h.changes, 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        if (col == 8) {
            QVERIFY(!h.GI.IC_R_Visible);
            return;
        }
        QVERIFY(h.GI.IC_R_Visible);
        QCOMPARE(QApplication::focusWidget(), col == 1 ? h.pikroBox() : h.nedoBox());
        QCOMPARE(col == 1 ? h.pikroBox()->text() : h.nedoBox()->text(), before);
    }

    // Keys typed quickly after the Enter that opens a cell reach its editor in the order typed:
    // Enter, "Ti" and Enter choose Tile.
    void typedAheadKeepsItsOrder()
    {
        GridHost h;
        h.go(1, 1);
        h.fgItems->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        for (const Qt::Key k : { Qt::Key_Return, Qt::Key_T, Qt::Key_I, Qt::Key_Return })
            QTest::keyClick(QApplication::focusWidget(), k);
        QApplication::processEvents();
        QCOMPARE(h.cell(1, 1), QStringLiteral("I3"));
        QCOMPARE(h.fgItems->col(), 2);
    }

    void emptyCellStaysInTheCell()
    {
        GridHost h;
        h.go(1, 2);
        h.gridKey(Qt::Key_Return);
        h.enter(QString());
        QCOMPARE(h.changes, 1); // written, calculated and reported
        QCOMPARE(h.fgItems->col(), 2);
        QVERIFY(h.txtNum->isVisible());
    }

    void lastCellWrapsWhenRowsAreNotAdded_data()
    {
        QTest::addColumn<bool>("autoRowAdd");
        QTest::addColumn<bool>("rowComplete");
        QTest::addColumn<int>("rows");
        QTest::newRow("adds a row") << true << true << 3;
        QTest::newRow("row with an empty cell wraps") << true << false << 2;
        QTest::newRow("no automatic rows wraps") << false << true << 2;
    }
    void lastCellWrapsWhenRowsAreNotAdded()
    {
        QFETCH(bool, autoRowAdd);
        QFETCH(bool, rowComplete);
        QFETCH(int, rows);
        GridHost h;
        h.GI.setAutoRowAdd(autoRowAdd);
        for (int c = 1; c <= 10; ++c)
            h.fgItems->setTextMatrix(1, c, rowComplete ? QStringLiteral("1") : QString());
        h.go(1, 7);
        h.gridKey(Qt::Key_Return);
        h.enter(QStringLiteral("4"));
        QCOMPARE(h.fgItems->rows(), rows);
        QCOMPARE(h.fgItems->col(), 1);
        QCOMPARE(h.fgItems->row(), rows == 3 ? 2 : 1);
    }

    void addTextCancelAndReplace()
    {
        GridHost h;
        h.cancelText = QStringLiteral("999");
        h.fgItems->setTextMatrix(1, 2, QStringLiteral("5"));
        h.go(1, 2);
        h.gridKey(Qt::Key_Return);
        QCOMPARE(h.nedoBox()->text(), QStringLiteral("5")); // the cell was loaded
        h.enter(QStringLiteral("999"));
        QCOMPARE(h.cell(1, 2), QStringLiteral("5"));
        QCOMPARE(h.changes, 0);
        QVERIFY(h.txtNum->isVisible());
        QCOMPARE(h.fgItems->col(), 2);
        h.upperOf = QStringLiteral("abc");
        h.enter(QStringLiteral("abc"));
        QCOMPARE(h.cell(1, 2), QStringLiteral("ABC"));
        QCOMPARE(h.changes, 1);
    }

    void escapeDiscards()
    {
        GridHost h;
        h.fgItems->setTextMatrix(1, 3, QStringLiteral("7"));
        h.go(1, 3);
        h.gridKey(Qt::Key_Return);
        QTest::keyClicks(h.nedoBox(), QStringLiteral("12"));
        QTest::keyClick(h.nedoBox(), Qt::Key_Escape);
        QVERIFY(!h.txtNum->isVisible());
        QVERIFY(!h.GI.IC_R_Visible);
        QCOMPARE(h.cell(1, 3), QStringLiteral("7"));
        QCOMPARE(h.changes, 0);
    }

    void noControlAndHiddenColumns()
    {
        GridHost h;
        int shows = 0;
        QObject::connect(&h.GI, &clsGridInputs::OnShowInputControl, &h, [&](bool&) { ++shows; });
        h.go(1, 8); // calculated: no control
        h.gridKey(Qt::Key_Return);
        QCOMPARE(shows, 1);
        QVERIFY(!h.GI.IC_R_Visible);
        h.fgItems->setColWidth(3, 0);
        h.go(1, 3);
        h.gridKey(Qt::Key_Return);
        QVERIFY(!h.txtNum->isVisible());
        // a host may keep the controls hidden
        h.fgItems->setColWidth(3, -1);
        QObject::connect(&h.GI, &clsGridInputs::OnShowInputControl, &h, [](bool& cancel) { cancel = true; });
        h.gridKey(Qt::Key_Return);
        QVERIFY(!h.txtNum->isVisible());
    }

    void hotKeys()
    {
        GridHost h;
        h.fgItems->setTextMatrix(1, 1, QStringLiteral("I1"));
        // Insert on a row with empty cells: refused, still a Change
        h.go(1, 1);
        h.gridKey(Qt::Key_Insert);
        QCOMPARE(h.fgItems->rows(), 2);
        QCOMPARE(h.changes, 1);
        // Delete on the only data row empties it and numbers it again
        h.gridKey(Qt::Key_Delete);
        QCOMPARE(h.fgItems->rows(), 2);
        QCOMPARE(h.cell(1, 1), QString());
        QCOMPARE(h.cell(1, 0), QStringLiteral("1"));
        QCOMPARE(h.changes, 2);
        // a complete row lets Insert put a row before it
        for (int c = 1; c <= 10; ++c)
            h.fgItems->setTextMatrix(1, c, QStringLiteral("x"));
        h.gridKey(Qt::Key_Insert);
        QCOMPARE(h.fgItems->rows(), 3);
        QCOMPARE(h.cell(2, 1), QStringLiteral("x"));
        QCOMPARE(h.cell(2, 0), QStringLiteral("2"));
        // the host's veto: no row change, no Change
        h.vetoDelete = true;
        const int before = h.changes;
        h.go(2, 1);
        h.gridKey(Qt::Key_Delete);
        QCOMPARE(h.fgItems->rows(), 3);
        QCOMPARE(h.changes, before);
        h.vetoDelete = false;
        h.gridKey(Qt::Key_Delete);
        QCOMPARE(h.fgItems->rows(), 2);
        // a disabled grid raises OnHotKey and does nothing
        const int keys = h.hotKeys;
        h.fgItems->setEnabled(false);
        int code = 46;
        emit h.fgItems->keyDown(code, 0);
        QCOMPARE(h.hotKeys, keys + 1);
        QCOMPARE(h.fgItems->rows(), 2);
    }

    void duplicates()
    {
        ui::TestScript script;
        GridHost h;
        h.fgItems->setTextMatrix(1, 1, QStringLiteral("I1"));
        h.GI.AddNewRow(0);
        h.go(2, 1);
        h.gridKey(Qt::Key_Return);
        h.enter(QStringLiteral("Brick"));
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Duplicate Item") });
        QCOMPARE(script.shown().at(0).title, QStringLiteral("Error!"));
        QCOMPARE(h.cell(2, 1), QString());
        QCOMPARE(h.changes, 1); // a duplicate still reports a change
        QVERIFY(h.pikroItem->isVisible());
        // the same value in its own row is no duplicate
        h.go(1, 1);
        QVERIFY(!h.GI.Duplicates(QStringLiteral("i1 "), true));
        h.go(2, 1);
        QVERIFY(h.GI.Duplicates(QStringLiteral("i1 "), false));
        // column groups join their texts without a separator
        h.GI.RestrictDuplicates(clsGridInputs::rdColGroup, QStringLiteral("1+2"), false, {});
        h.fgItems->setTextMatrix(1, 1, QStringLiteral("AB"));
        h.fgItems->setTextMatrix(1, 2, QStringLiteral("C"));
        h.fgItems->setTextMatrix(2, 2, QStringLiteral("BC"));
        h.go(2, 1);
        QVERIFY(h.GI.Duplicates(QStringLiteral("a"), true));
        h.GI.RestrictDuplicates(clsGridInputs::rdSingleCol, QStringLiteral("1+2"), false, {});
        QVERIFY_THROWS_EXCEPTION(vb::Error, h.GI.Duplicates(QStringLiteral("a"), true));
    }

    void sums_data()
    {
        QTest::addColumn<int>("roundTo");
        QTest::addColumn<double>("sum");
        QTest::addColumn<double>("sumIf");
        QTest::newRow("2") << 2 << 1262.35 << 1250.0;
        QTest::newRow("0") << 0 << 1262.0 << 1250.0;
        QTest::newRow("-1") << -1 << 1262.346 << 1250.0;
    }
    void sums()
    {
        QFETCH(int, roundTo);
        QFETCH(double, sum);
        QFETCH(double, sumIf);
        GridHost h;
        h.GI.setLocked(true); // sums work while locked
        h.fgItems->setRows(5);
        const QStringList texts { "1250", "", "abc", "12.346" };
        for (int i = 0; i < 4; ++i) {
            h.fgItems->setTextMatrix(i + 1, 2, texts[i]);
            h.fgItems->setTextMatrix(i + 1, 1, i == 0 ? QStringLiteral("I1") : QStringLiteral("i1"));
        }
        QCOMPARE(h.GI.Sum(2, 1, roundTo), sum);
        QCOMPARE(h.GI.SumIf(2, QStringLiteral("I1"), 1, roundTo), sumIf);
        QCOMPARE(h.GI.Sum(1, 0, 2), 1250.0); // a row: 1250 in column 2
        QCOMPARE(h.GI.Find(QStringLiteral(" I1"), 1), 1);
        QCOMPARE(h.GI.Find(QStringLiteral("zz"), 1), -1);
    }

    // A number too large to store is refused in the cell's box, however it is written; the
    // formulas never see it.
    void numbersOutOfRangeRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("fourteen digits") << QStringLiteral("99999999999999");
        QTest::newRow("beyond a double") << QStringLiteral("1") + QString(310, QLatin1Char('0'));
    }
    void numbersOutOfRangeRefused()
    {
        QFETCH(QString, typed);
        GridHost h;
        h.txtNum->setDataType(Nedo::dtNumberDecimal);
        ui::TestScript script;
        h.fgItems->setTextMatrix(1, 1, QStringLiteral("I1"));
        for (int c = 4; c <= 7; ++c)
            h.fgItems->setTextMatrix(1, c, QStringLiteral("1000"));
        h.go(1, 2);
        h.gridKey(Qt::Key_Return);
        h.enter(typed);
        QCOMPARE(script.shownTexts(), QStringList { "Bricks is too large to be stored." });
        QCOMPARE(h.cell(1, 2), QString());
        QCOMPARE(h.cell(1, 8), QString());
        QVERIFY(h.txtNum->isVisible());
        h.enter(QStringLiteral("500"));
        QCOMPARE(vb::leadingNumber(h.cell(1, 2)), 500.0);
        QCOMPARE(script.shownTexts().size(), 1);
    }

    void formulasAfterEachCommit()
    {
        GridHost h;
        h.GI.RoundCalculatedCellsTo = 2;
        const QStringList row { "I1", "500", "200", "350", "1000", "900", "1000" };
        for (int c = 1; c <= 7; ++c)
            h.fgItems->setTextMatrix(1, c, row[c - 1]);
        h.GI.DoCalculations();
        QCOMPARE(h.cell(1, 8), QStringLiteral("175.00"));
        QCOMPARE(h.cell(1, 9), QStringLiteral("180.00"));
        QCOMPARE(h.cell(1, 10), QStringLiteral("355.00"));
        // an empty rate-per cell: that amount keeps its text, the rest still runs
        h.go(1, 5);
        h.gridKey(Qt::Key_Return);
        h.enter(QString());
        QCOMPARE(h.cell(1, 8), QStringLiteral("175.00"));
        h.fgItems->setTextMatrix(1, 6, QStringLiteral("1000"));
        h.go(1, 3);
        h.gridKey(Qt::Key_Return);
        h.enter(QStringLiteral("300"));
        QCOMPARE(h.cell(1, 9), QStringLiteral("300.00"));
        QCOMPARE(h.cell(1, 10), QStringLiteral("475.00"));
        h.GI.RoundCalculatedCellsTo = 0;
        h.fgItems->setTextMatrix(1, 5, QStringLiteral("1000"));
        h.GI.DoCalculations();
        QCOMPARE(h.cell(1, 8), QStringLiteral("175"));
    }

    void rowRules()
    {
        GridHost h;
        h.fgItems->setRows(6);
        for (int c = 1; c <= 10; ++c)
            h.fgItems->setTextMatrix(5, c, c == 3 ? QString() : QStringLiteral("1"));
        h.go(1, 1);
        QVERIFY(!h.GI.RowHasEmptyCells(5, QStringLiteral("<3>")));
        QCOMPARE(h.fgItems->row(), 1);
        QVERIFY(h.GI.RowHasEmptyCells(5, {}));
        QCOMPARE(h.fgItems->row(), 5);
        QVERIFY(h.GI.GridHasEmptyCells());
        QVERIFY(!h.GI.GridIsEmpty());
        h.GI.DeleteRows(1); // empty rows go
        QCOMPARE(h.fgItems->rows(), 2);
        QCOMPARE(h.cell(1, 0), QStringLiteral("1"));
        h.GI.DeleteRows(2, QStringLiteral("<2>")); // the only row, with an empty cell, is cleared
        QCOMPARE(h.fgItems->rows(), 2);
        QVERIFY(h.GI.RowIsEmpty(1));
        QCOMPARE(h.cell(1, 0), QStringLiteral("1"));
        h.fgItems->setRows(4);
        h.GI.Clear_Cstm();
        QCOMPARE(h.fgItems->rows(), 2);
        // locked: no numbers, no editor
        h.GI.setLocked(true);
        h.fgItems->setTextMatrix(1, 0, QString());
        h.GI.setAutoNumCol(0);
        QCOMPARE(h.cell(1, 0), QString());
        h.go(1, 2);
        h.gridKey(Qt::Key_Return);
        QVERIFY(!h.txtNum->isVisible());
    }

    void pikroOutsideTheList_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("no entry: as typed") << "Zzz"
                                            << "Zzz";
        QTest::newRow("an entry: its data column") << "Tile"
                                                   << "I3";
    }
    void pikroOutsideTheList()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        GridHost h;
        h.pikroItem->setLimitToList(false);
        h.go(1, 1);
        h.gridKey(Qt::Key_Return);
        h.enter(typed);
        QCOMPARE(h.cell(1, 1), stored);
    }

    // A list editor, box and button together, lies within its cell: as wide as the cell.
    void listEditorIsAsWideAsItsCell()
    {
        GridHost h;
        h.go(1, 1);
        h.gridKey(Qt::Key_Return);
        QVERIFY(h.pikroItem->isVisible());
        const QRect cell = h.fgItems->cellRect(1, 1);
        const QRect shown(
            h.fgItems->viewport()->mapFromGlobal(h.pikroItem->mapToGlobal(QPoint(0, 0))), h.pikroItem->size());
        QCOMPARE(shown.width(), ui::twips::toPixels(h.fgItems->cellWidth()));
        QVERIFY(qAbs(shown.left() - cell.left()) <= 1);
    }

    // A cell holding an entry's stored value (the list stores codes, searched by names) opens
    // with that value on its own row; Enter puts the same value back, not the first entry whose
    // name begins like it.
    void storedEntryStaysWhenConfirmed()
    {
        GridHost h;
        h.fgItems->setTextMatrix(1, 1, QStringLiteral("I3"));
        h.go(1, 1);
        h.gridKey(Qt::Key_Return);
        QCOMPARE(h.pikroItem->text(), QStringLiteral("I3"));
        QTest::keyClick(h.pikroBox(), Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(h.cell(1, 1), QStringLiteral("I3"));
        QCOMPARE(h.added, QStringList { QStringLiteral("1,1,I3") });
        QCOMPARE(h.fgItems->col(), 2);
        // Typed over, the list searches its names again.
        h.go(1, 1);
        h.gridKey(Qt::Key_Return);
        h.enter(QStringLiteral("Br"));
        QCOMPARE(h.cell(1, 1), QStringLiteral("I1"));
    }

    // A list combo over a cell shows the cell's entry; a text it does not list leaves its
    // choice as it was, an empty cell clears it.
    void listComboLoadsOnlyItsEntries()
    {
        GridHost h;
        auto* combo = new QComboBox(h.form.get());
        combo->setObjectName(QStringLiteral("cmbPlace_DSFOE"));
        combo->addItems({ QStringLiteral("Kothi"), QStringLiteral("Bhatta") });
        for (int c = 8; c <= 10; ++c)
            h.GI.SetUnset_IC(0, c, combo, true);
        h.fgItems->setTextMatrix(1, 9, QStringLiteral("Bhatta"));
        h.fgItems->setTextMatrix(1, 10, QStringLiteral("Pathera"));
        h.go(1, 9);
        QCOMPARE(combo->currentText(), QStringLiteral("Bhatta"));
        h.go(1, 10);
        QCOMPARE(combo->currentText(), QStringLiteral("Bhatta"));
        h.go(1, 8);
        QCOMPARE(combo->currentIndex(), -1);
    }

    // A grid taller and wider than its view, with the editor parented to the grid (as the
    // masters do) or standing beside it: every Enter lands the editor on the visible cell,
    // also past the last visible row and in a column off to the right.
    void editorLandsOnTheVisibleCell_data()
    {
        QTest::addColumn<bool>("parentedToGrid");
        QTest::newRow("child of the grid") << true;
        QTest::newRow("sibling of the grid") << false;
    }
    void editorLandsOnTheVisibleCell()
    {
        QFETCH(bool, parentedToGrid);
        QWidget form;
        form.resize(420, 300);
        auto* grid = new FlexGrid(&form);
        grid->setGeometry(40, 30, 260, 160);
        grid->setCols(8);
        grid->setRows(20);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        grid->setColWidth(-1, 1500);
        auto* box = new Nedo(parentedToGrid ? static_cast<QWidget*>(grid) : &form);
        box->setObjectName(QStringLiteral("txtCell"));
        box->readProperties(ui::PropertyBag());
        clsGridInputs GI;
        GI.setGrid(grid);
        GI.SetUnset_IC(0, 2, box, true);
        GI.SetUnset_IC(0, 7, box, true);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        grid->setRow(1);
        grid->setCol(2);
        grid->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(grid, Qt::Key_Return);
        auto* edit = box->findChild<QLineEdit*>(QStringLiteral("txtTextBox"));
        int highestTop = 0, highestLeft = 0;
        for (int i = 0; i < 24; ++i) {
            QVERIFY(box->isVisible());
            const QRect cell = grid->cellRect(grid->row(), grid->col());
            QVERIFY2(
                !cell.isEmpty(), qPrintable(QStringLiteral("cell %1,%2 not shown").arg(grid->row()).arg(grid->col())));
            // The cell is whole in the view and the editor lies on it.
            QCOMPARE(cell.width(), 100);
            QCOMPARE(cell.height(), ui::twips::toPixels(grid->rowHeight(grid->row())));
            const QRect editor(grid->viewport()->mapFrom(box->parentWidget(), box->pos()), box->size());
            QVERIFY2(
                cell.adjusted(0, 0, 1, 1).contains(editor.topLeft()), qPrintable(QStringLiteral("step %1").arg(i)));
            QVERIFY(editor.top() == cell.top() && qAbs(editor.left() - cell.left()) <= 1);
            QVERIFY(grid->viewport()->rect().contains(editor.center()));
            highestTop = std::max(highestTop, grid->topRow());
            highestLeft = std::max(highestLeft, grid->leftCol());
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("7"));
            QTest::keyClick(edit, Qt::Key_Return);
            QApplication::processEvents();
        }
        QCOMPARE(grid->row(), 13);
        QVERIFY(highestTop > 1); // rows below the view were reached
        QVERIFY(highestLeft > 1); // and so was the column off to the right
        QCOMPARE(grid->col(), 2); // back at the first editable column of the new row
    }

    void useTabCommitsOnLeaving()
    {
        GridHost h;
        h.GI.setUseTab(true);
        h.go(1, 2);
        h.gridKey(Qt::Key_Return);
        QTest::keyClicks(h.nedoBox(), QStringLiteral("42"));
        h.txtOther->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QCOMPARE(h.cell(1, 2), QStringLiteral("42"));
        QCOMPARE(h.changes, 1);
        // refused as an Enter is: the clerk is back in the cell, which keeps its text
        h.cancelText = QStringLiteral("7");
        h.go(1, 3);
        h.gridKey(Qt::Key_Return);
        QTest::keyClicks(h.nedoBox(), QStringLiteral("7"));
        h.txtOther->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QCOMPARE(h.cell(1, 3), QString());
        QCOMPARE(h.changes, 1);
        QVERIFY(h.txtNum->isVisible());
        QVERIFY(h.nedoBox()->hasFocus());
        QVERIFY(h.GI.IC_R_Visible);
    }
    void tabLeavesTheGrid_data()
    {
        QTest::addColumn<bool>("useTab");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("number box") << false << 2 << "42"
                                    << "";
        QTest::newRow("list") << false << 1 << "til"
                              << "";
        QTest::newRow("number box, UseTab") << true << 2 << "42"
                                            << "42";
        QTest::newRow("list, UseTab") << true << 1 << "til"
                                      << "I3";
    }
    // Tab in an open cell puts the control away, the cell keeping its text, and moves the focus
    // on from the grid to the window's next control; with UseTab it leaves the cell as Enter
    // does, to the next cell.
    void tabLeavesTheGrid()
    {
        QFETCH(bool, useTab);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        GridHost h;
        h.GI.setUseTab(useTab);
        h.go(1, col);
        h.gridKey(Qt::Key_Return);
        QLineEdit* box = col == 1 ? h.pikroBox() : h.nedoBox();
        QVERIFY(box->hasFocus());
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
        QCOMPARE(h.cell(1, col), stored);
        QCOMPARE(h.changes, useTab ? 1 : 0);
        if (useTab) {
            QCOMPARE(h.fgItems->col(), col + 1);
            QVERIFY(h.txtNum->isVisible());
            QVERIFY(h.nedoBox()->hasFocus());
            return;
        }
        QCOMPARE(h.fgItems->col(), col);
        QVERIFY(!h.GI.IC_R_Visible);
        QVERIFY(!h.txtNum->isVisible());
        QVERIFY(!h.pikroItem->isVisible());
        QCOMPARE(QApplication::focusWidget(), h.txtOther);
    }

    // An editor two grids share: Tab in it serves the grid that placed it last, whichever grid
    // had it before; the other grid keeps its cells.
    void tabInASharedEditorServesTheGridShown()
    {
        QWidget form;
        form.resize(600, 300);
        auto* first = new FlexGrid(&form);
        auto* second = new FlexGrid(&form);
        for (FlexGrid* g : { first, second }) {
            g->setCols(2);
            g->setRows(2);
            g->setFixedRows(1);
            g->setFixedCols(1);
        }
        first->setGeometry(10, 10, 280, 200);
        second->setGeometry(300, 10, 280, 200);
        auto* shared = new Nedo(&form);
        shared->readProperties(ui::PropertyBag());
        auto* after = new QLineEdit(&form);
        after->setGeometry(10, 250, 100, 20);
        clsGridInputs one, two;
        one.setGrid(first);
        two.setGrid(second);
        one.SetUnset_IC(0, 1, shared, true);
        two.SetUnset_IC(0, 1, shared, true);
        QWidget::setTabOrder(first, second);
        QWidget::setTabOrder(second, after);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QLineEdit* box = shared->findChild<QLineEdit*>(QStringLiteral("txtTextBox"));
        const auto enterOn = [](FlexGrid* g) {
            g->setRow(1);
            g->setCol(1);
            g->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            QTest::keyClick(g, Qt::Key_Return);
            QApplication::processEvents();
        };
        enterOn(first);
        QTest::keyClicks(box, QStringLiteral("11"));
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
        QCOMPARE(first->textMatrix(1, 1), QStringLiteral("11"));
        QCOMPARE(QApplication::focusWidget(), second);
        enterOn(second);
        QVERIFY(box->hasFocus());
        QTest::keyClicks(box, QStringLiteral("22"));
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
        QCOMPARE(second->textMatrix(1, 1), QStringLiteral("22"));
        QCOMPARE(first->textMatrix(1, 1), QStringLiteral("11"));
        QCOMPARE(QApplication::focusWidget(), after);
        QVERIFY(!shared->isVisible());
        QVERIFY(!one.IC_R_Visible && !two.IC_R_Visible);
    }

    void typedTextIsDroppedWhenTheCellIsLeft_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click on another cell") << "click";
        QTest::newRow("focus to another box") << "focus";
        QTest::newRow("Shift+Tab") << "backtab";
        QTest::newRow("scroll of the grid") << "scroll";
    }
    // Only Enter puts what was typed in an open cell into it: a click on another cell, the focus
    // going to another box of the form, Shift+Tab or a scroll of the grid put the control away
    // and the cell keeps its text, nothing told.
    void typedTextIsDroppedWhenTheCellIsLeft()
    {
        QFETCH(QString, how);
        ui::TestScript script;
        GridHost h;
        if (how == "scroll")
            h.fgItems->setRows(40);
        h.fgItems->setTextMatrix(1, 2, QStringLiteral("3"));
        h.fgItems->setTextMatrix(1, 4, QStringLiteral("5"));
        h.go(1, 2);
        h.gridKey(Qt::Key_Return);
        QTest::keyClicks(h.nedoBox(), QStringLiteral("10"));
        if (how == "click") {
            testsupport::clickCell(h.fgItems, 1, 4);
        } else if (how == "focus") {
            h.txtOther->setFocus(Qt::OtherFocusReason);
        } else if (how == "scroll") {
            QScrollBar* bar = h.fgItems->verticalScrollBar();
            QVERIFY(bar->maximum() > 0);
            bar->setValue(bar->maximum());
        } else {
            QTest::keyClick(h.nedoBox(), Qt::Key_Backtab, Qt::ShiftModifier);
        }
        QApplication::processEvents();
        QCOMPARE(h.cell(1, 2), QStringLiteral("3"));
        QCOMPARE(h.changes, 0);
        QVERIFY(h.added.isEmpty());
        QVERIFY(script.shown().isEmpty());
        // The clicked cell becomes the current one, not opened.
        if (how == "click")
            QCOMPARE(h.fgItems->col(), 4);
        QVERIFY(!h.txtNum->isVisible());
        QVERIFY(!h.GI.IC_R_Visible);
    }

    // A click makes a cell current and opens nothing; a double click opens its control, as Enter
    // does, with the cell's text; a column without a control opens nothing.
    void onlyADoubleClickOpensTheCell()
    {
        GridHost h;
        h.fgItems->setTextMatrix(1, 3, QStringLiteral("12"));
        h.fgItems->setFocus(Qt::OtherFocusReason);
        testsupport::clickCell(h.fgItems, 1, 3);
        QApplication::processEvents();
        QCOMPARE(h.fgItems->col(), 3);
        QVERIFY(!h.txtNum->isVisible());
        QVERIFY(!h.GI.IC_R_Visible);
        QCOMPARE(QApplication::focusWidget(), h.fgItems);
        QTest::mouseDClick(h.fgItems->viewport(), Qt::LeftButton, {}, h.fgItems->cellRect(1, 3).center());
        QApplication::processEvents();
        QVERIFY(h.txtNum->isVisible());
        QVERIFY(h.nedoBox()->hasFocus());
        QCOMPARE(h.txtNum->text(), QStringLiteral("12"));
        testsupport::clickCell(h.fgItems, 1, 9);
        QTest::mouseDClick(h.fgItems->viewport(), Qt::LeftButton, {}, h.fgItems->cellRect(1, 9).center());
        QApplication::processEvents();
        QCOMPARE(h.fgItems->col(), 9);
        QVERIFY(!h.txtNum->isVisible());
        QVERIFY(!h.pikroItem->isVisible());
    }

    // The cell a clerk is sent to fill opens there with the focus.
    void openCellShowsItsControl()
    {
        GridHost h;
        h.GI.AddNewRow(0);
        h.GI.OpenCell(2, 3);
        QCOMPARE(h.fgItems->row(), 2);
        QCOMPARE(h.fgItems->col(), 3);
        QVERIFY(h.txtNum->isVisible());
        QVERIFY(h.GI.IC_R_Visible);
    }

    // The grid under an editor draws no frame round its current cell, with the focus or without.
    void currentCellIsNotFramed()
    {
        GridHost h;
        QCOMPARE(h.fgItems->focusRect(), int(FlexGrid::FocusNone));
        h.go(1, 3);
        h.fgItems->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        const QRect cell = h.fgItems->cellRect(1, 3);
        const QImage focused = h.fgItems->viewport()->grab(cell).toImage();
        h.txtOther->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        const QImage plain = h.fgItems->viewport()->grab(cell).toImage();
        QCOMPARE(focused, plain);
    }
};

TEJORA_TEST(tst_clsGridInputs)
#include "tst_clsGridInputs.moc"

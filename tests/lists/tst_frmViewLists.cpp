// The list window over a small city master: captions from field names, serial numbers, find
// and bookmarks, the column chooser kept per list, Auto Refresh after a commit, the caller's
// form opened at the row's key, and the window's keys.

#include "ListsFixture.h"
#include "core/ExportTarget.h"
#include "core/frmPBar.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace {

// Stops the whole program when the control is missing, so the result is never null and callers use
// it without a check.
template <class T> T* child(QWidget* form, const char* name)
{
    T* w = form->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// A cell's colours read without moving the window's cursor (the grid's signals are held).
QPair<quint32, quint32> cellColours(FlexGrid* grid, int r, int c)
{
    // The colours can only be read at the cursor, so the cursor has to move. Without the hold,
    // each move would reach the window's own handling, which clears a hit and paints the new
    // current row, and the colours read would no longer be those before the call.
    const QSignalBlocker hold(grid);
    const int row = grid->row(), col = grid->col();
    grid->setRow(r);
    grid->setCol(c);
    const QPair<quint32, quint32> colours { grid->cellBackColor(), grid->cellForeColor() };
    // The cursor is put back while the signals are still held, so the window never learns of the
    // visit.
    grid->setRow(row);
    grid->setCol(col);
    return colours;
}

void click(QWidget* form, const char* button) { QTest::mouseClick(child<QPushButton>(form, button), Qt::LeftButton); }

void activate(QWidget* form)
{
    // The event is sent straight to the form, so the test does not depend on the desktop really
    // giving the window the focus.
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form, &activation);
}

}

class tst_frmViewLists : public QObject {
    Q_OBJECT
    ListsFixture fx;

private slots:
    void init() { fx.start(); }
    void cleanup() { fx.stop(); }

    void fieldNameToCaption_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("location") << "strLocationName"
                                  << "Location Name";
        QTest::newRow("raw briks") << "numOpeningRawBriks"
                                   << "Opening Raw Briks";
        // The prefix of three letters is dropped and a space is put before each inner capital:
        // "datOpeningDate" becomes "OpeningDate" and then "Opening Date".
        QTest::newRow("date") << "datOpeningDate"
                              << "Opening Date";
        // An underscore becomes a space, and the capital after it does not add a second one.
        QTest::newRow("underscores") << "numBrik_P_Rate"
                                     << "Brik P Rate";
        QTest::newRow("serial") << "strSrNo"
                                << "Sr No";
        // Each capital counts by itself, so an abbreviation is pulled apart.
        QTest::newRow("capitals") << "strVAT"
                                  << "V A T";
        QTest::newRow("digits stay") << "numRate2024"
                                     << "Rate2024";
        // A name that is nothing but the prefix is kept, since dropping it would leave an empty
        // caption.
        QTest::newRow("short keeps prefix") << "str"
                                            << "str";
        // Only known prefixes are dropped. "lng" is not one of them, so it stays and is parted
        // from the rest like a word.
        QTest::newRow("other prefix") << "lngCount"
                                      << "lng Count";
        // The prefix is recognised whatever its case.
        QTest::newRow("upper-case prefix") << "STRCity"
                                           << "City";
    }

    void fieldNameToCaption()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(FieldNameToCaption(name, 3, 0), caption);
    }

    void loadShowsCaptionsAndSerialNumbers()
    {
        frmViewLists* list = fx.openList();
        FlexGrid* grid = child<FlexGrid>(list, "fGrid");
        QCOMPARE(list->windowTitle(), QStringLiteral("List Of Cities"));
        // Four cities and the header row.
        QCOMPARE(grid->rows(), 5);
        QCOMPARE(grid->cols(), 5);
        const QStringList captions { "Sr No", "City", "State", "Distance", "Opening Date" };
        // The captions are compared trimmed, as the grid may hold them with spaces around the
        // text.
        for (int c = 0; c < captions.size(); ++c)
            QCOMPARE(grid->textMatrix(0, c).trimmed(), captions[c]);
        // The distance is a number field and stands to the right, while text stands to the left.
        QCOMPARE(grid->colAlignment(3), int(FlexGrid::AlignRightCenter));
        QCOMPARE(grid->colAlignment(1), int(FlexGrid::AlignLeftCenter));
        // The query delivers an empty first field, so these numbers must come from the window
        // itself.
        for (int r = 1; r <= 4; ++r)
            QCOMPARE(grid->textMatrix(r, 0), QString::number(r));
        QCOMPARE(grid->textMatrix(4, 1), QStringLiteral("New Delhi"));

        auto* lstFind = child<QComboBox>(list, "lstFind");
        auto* lstCols = child<QListWidget>(list, "lstCols");
        QCOMPARE(lstFind->count(), 5);
        // No column is chosen at first, so a search has to ask for one.
        QCOMPARE(lstFind->currentIndex(), -1);
        // Each entry carries the number of its grid column as data, which is what a search needs
        // to know.
        QCOMPARE(lstFind->itemData(3).toInt(), 3);
        // No stored setting yet: columns auto-fitted, nothing ticked in the chooser.
        for (int i = 0; i < lstCols->count(); ++i) {
            QCOMPARE(lstCols->item(i)->checkState(), Qt::Unchecked);
            QVERIFY(grid->colWidth(i) > 0);
        }
        // The current row is painted light green.
        QCOMPARE(cellColours(grid, grid->row(), 2).first, quint32(0xD5F9E2));
        QVERIFY(!child<QFrame>(list, "frameFind")->isVisible());
        QVERIFY(!child<QFrame>(list, "frameCols")->isVisible());
    }

    void emptyList()
    {
        // The rows go before the window is opened, so it loads an empty result from the start.
        fx.company->execute(QStringLiteral("DELETE FROM City"));
        ui::TestScript script;
        frmViewLists* list = fx.openList();
        FlexGrid* grid = child<FlexGrid>(list, "fGrid");
        QCOMPARE(grid->rows(), 1);
        auto* lstFind = child<QComboBox>(list, "lstFind");
        // The search list still has one entry for each column, but without rows the entries have
        // no text.
        QCOMPARE(lstFind->count(), grid->cols());
        for (int i = 0; i < lstFind->count(); ++i)
            QCOMPARE(lstFind->itemText(i), QString());
        // Only the header row is left, so Enter has no key to hand over and must not open the
        // caller's form. Clearing bookmarks must also pass without a message.
        QTest::keyClick(grid, Qt::Key_Return);
        click(list, "cmdClearBookmarks");
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmTestCityHost")));
        QVERIFY(script.shown().isEmpty());
    }

    // A list whose query cannot be run (a table the company lacks) is told as an error, not a
    // crash of the program; the window stays and closes as ever.
    void queryThatFailsIsTold()
    {
        fx.company->execute(QStringLiteral("DROP TABLE City"));
        ui::TestScript script;
        // The error appears while the list is loading, so the answer has to be waiting before
        // openList() is called.
        script.answer(vbOK);
        frmViewLists* list = fx.openList();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QVERIFY(script.shown().first().text.startsWith(QStringLiteral("Message Code ")));
        QVERIFY(list->isVisible());
        click(list, "cmdReturn");
        QVERIFY(!list->isVisible());
    }

    void findChecks_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // Each case breaks one condition: no column chosen, no text entered, or a text that is no
        // date in a date column. The last field names the control that should have the focus
        // afterwards.
        QTest::newRow("no column") << -1 << "Delhi"
                                   << "Select the column from list you want to search in."
                                   << "lstFind";
        QTest::newRow("no text") << 1 << ""
                                 << "Enter Find Text"
                                 << "txtFind";
        // Column 4 holds the opening dates, so the text is checked as day, month and year before
        // any search. February has no 31st day.
        QTest::newRow("date column") << 4 << "31/02/2024"
                                     << "Invalid Date"
                                     << "txtFind";
    }

    void findChecks()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        frmViewLists* list = fx.openList();
        ui::TestScript script;
        script.answer(vbOK);
        // Ctrl+F opens the search frame, whose fields are filled in next.
        QTest::keyClick(list->fGrid, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(child<QFrame>(list, "frameFind")->isVisible());
        child<QComboBox>(list, "lstFind")->setCurrentIndex(column);
        child<QLineEdit>(list, "txtFind")->setText(text);
        click(list, "cmdFindFirst");
        QCOMPARE(script.shownTexts(), QStringList { message });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(script.shown().first().buttons, vbOKOnly);
        // After the message the focus must be on the field the user has to correct.
        QCOMPARE(list->focusWidget() ? list->focusWidget()->objectName() : QString(), focus);
    }

    void findKeepsBookmarksUntilCleared()
    {
        frmViewLists* list = fx.openList();
        FlexGrid* grid = list->fGrid;
        ui::TestScript script;
        QTest::keyClick(grid, Qt::Key_F, Qt::ControlModifier);
        child<QComboBox>(list, "lstFind")->setCurrentIndex(1);
        // Typed in small letters and found anywhere in a cell, the text matches "Delhi" in row 2
        // and "New Delhi" in row 4.
        child<QLineEdit>(list, "txtFind")->setText(QStringLiteral("delhi"));
        click(list, "cmdFindFirst");
        QCOMPARE(grid->row(), 2);
        // Blue and white values here belong to the search hit, which takes precedence over the
        // colour of the current row.
        QCOMPARE(cellColours(grid, 2, 1), qMakePair(quint32(0xFF0000), quint32(0xFFFFFF)));

        // "N" in the grid is Find Next: the first hit stays marked.
        QTest::keyClick(grid, Qt::Key_N);
        QCOMPARE(grid->row(), 4);
        QCOMPARE(cellColours(grid, 4, 1).first, quint32(0xFF0000));
        QCOMPARE(cellColours(grid, 2, 1).first, quint32(0xFF0000));

        click(list, "cmdClearBookmarks");
        // Row 2 is read because the cursor is on row 4 by now. The current row would show its own
        // colour instead of the plain background.
        QCOMPARE(cellColours(grid, 2, 1).first, quint32(0x80000005));
        QVERIFY(script.shown().isEmpty());

        // After Find First, moving the cursor clears the hit and paints the new row.
        click(list, "cmdFindFirst");
        // One step down from the hit in row 2 reaches row 3. This move comes from the user, so it
        // clears the hit, whereas the move made by Find Next above kept it.
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(grid->row(), 3);
        QCOMPARE(cellColours(grid, 2, 1).first, quint32(0x80000005));
        QCOMPARE(cellColours(grid, 3, 1).first, quint32(0xD5F9E2));

        // Nothing further below: the find says so.
        script.answer(vbOK);
        // No city of this name is in the list, so the search below the cursor ends with the
        // message queued for it.
        child<QLineEdit>(list, "txtFind")->setText(QStringLiteral("Zirakpur"));
        click(list, "cmdFindNext");
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Zirakpur not found") });
        QVERIFY(list->grab().save(QDir(testsupport::outputDir()).filePath(QStringLiteral("list-window-find.png"))));
    }

    void nWithoutFindTextOpensFind()
    {
        frmViewLists* list = fx.openList();
        // With no search text yet there is nothing to repeat, so the key opens the search frame
        // and puts the focus on the choice of column.
        QTest::keyClick(list->fGrid, Qt::Key_N);
        QVERIFY(child<QFrame>(list, "frameFind")->isVisible());
        QCOMPARE(list->focusWidget(), child<QComboBox>(list, "lstFind"));
    }

    void columnChooserSavedAndRestored()
    {
        frmViewLists* list = fx.openList();
        FlexGrid* grid = list->fGrid;
        auto* lstCols = child<QListWidget>(list, "lstCols");
        click(list, "cmdColumns");
        QVERIFY(child<QFrame>(list, "frameCols")->isVisible());
        // Nothing ticked: OK does nothing and the chooser stays open.
        click(list, "cmdColOK");
        QVERIFY(child<QFrame>(list, "frameCols")->isVisible());
        // An untouched option comes back as an invalid QVariant, so this also proves that OK wrote
        // nothing.
        QCOMPARE(fx.company->option(QStringLiteral("ColSet_List Of Cities")), QVariant());

        QList<int> widths;
        for (int i = 0; i < 5; ++i) {
            // The widths were fitted to the texts and depend on the font, so they are read from
            // the grid and not written down as numbers.
            widths << grid->colWidth(i);
            // Ticked columns keep the width they have, and column 2, left unticked, is hidden with
            // width 0.
            lstCols->item(i)->setCheckState(i == 2 ? Qt::Unchecked : Qt::Checked);
        }
        child<QLineEdit>(list, "txtReportCaption")->setText(QStringLiteral("Cities"));
        click(list, "cmdColOK");
        QVERIFY(!child<QFrame>(list, "frameCols")->isVisible());
        QCOMPARE(grid->colWidth(2), 0);
        const QString expected
            = QStringLiteral("0-%1,1-%2,2-0,3-%3,4-%4").arg(widths[0]).arg(widths[1]).arg(widths[3]).arg(widths[4]);
        // The setting lists every column as position-width, the hidden one as "2-0". The caption
        // of the report is kept apart from it under its own key.
        QCOMPARE(fx.company->option(QStringLiteral("ColSet_List Of Cities")).toString(), expected);
        QCOMPARE(fx.company->option(QStringLiteral("RptCap_List Of Cities")).toString(), QStringLiteral("Cities"));

        // Closing keeps every column's width; the next opening restores widths, ticks and caption.
        grid->setColWidth(1, 2222);
        click(list, "cmdReturn");
        // The closed window is really deleted here, so that the next openList() builds a new one
        // from the stored settings.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(fx.company->option(QStringLiteral("ColSet_List Of Cities")).toString(),
            QStringLiteral("0-%1,1-2222,2-0,3-%2,4-%3").arg(widths[0]).arg(widths[3]).arg(widths[4]));
        rstDefs.reset();

        list = fx.openList();
        grid = list->fGrid;
        lstCols = child<QListWidget>(list, "lstCols");
        QCOMPARE(grid->colWidth(1), 2222);
        QCOMPARE(grid->colWidth(2), 0);
        // The ticks are worked out from the stored widths: 0 gives an unticked entry, a width
        // above 0 a ticked one.
        QCOMPARE(lstCols->item(2)->checkState(), Qt::Unchecked);
        QCOMPARE(lstCols->item(1)->checkState(), Qt::Checked);
        QCOMPARE(child<QLineEdit>(list, "txtReportCaption")->text(), QStringLiteral("Cities"));

        // A column shown again after being hidden gets 1500 twips.
        click(list, "cmdColumns");
        lstCols->item(2)->setCheckState(Qt::Checked);
        click(list, "cmdColOK");
        QCOMPARE(grid->colWidth(2), 1500);

        // Cancel puts the ticks back as the setting has them.
        click(list, "cmdColumns");
        // The tick is only taken away in the chooser. Without OK the grid keeps the column, and
        // the tick has to come back.
        lstCols->item(0)->setCheckState(Qt::Unchecked);
        click(list, "cmdColCancle");
        QCOMPARE(lstCols->item(0)->checkState(), Qt::Checked);
        QVERIFY(grid->colWidth(0) > 0);
    }

    void storedSettingByPosition_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QList<int>>("widths");
        // 500 under "Sr No", 700 under "State": narrower than their headings, and shown so. Column
        // 4 holds dates ("15/01/2025", some 70 px), which its 1300 keep whole.
        QTest::newRow("every column") << "0-500,1-2000,2-0,3-900,4-1300" << QList<int> { 500, 2000, 0, 900, 1300 };
        // All elements carry the number 9, yet the widths go to columns 0 to 4, so it is the place
        // in the text that counts.
        QTest::newRow("indexes are not read")
            << "9-500,9-2000,9-0,9-900,9-1300" << QList<int> { 500, 2000, 0, 900, 1300 };
        // Seven elements meet five columns, and the last two are left unused.
        QTest::newRow("extra elements ignored")
            << "0-500,1-2000,2-700,3-900,4-1300,5-3000,6-3000" << QList<int> { 500, 2000, 700, 900, 1300 };
        // -1: shown, at the width the list's format gives it.
        QTest::newRow("fewer elements keep the rest in view") << "0-500,1-0" << QList<int> { 500, 0, -1, -1, -1 };
        // Nothing keeps one column in view: when each stored width is 0, the grid shows none.
        QTest::newRow("every width 0 hides every column") << "0-0,1-0,2-0,3-0,4-0" << QList<int> { 0, 0, 0, 0, 0 };
    }

    void storedSettingByPosition()
    {
        QFETCH(QString, setting);
        QFETCH(QList<int>, widths);
        // Has to be stored before the list opens, because the setting is read on loading.
        fx.company->setOption(QStringLiteral("ColSet_List Of Cities"), setting);
        frmViewLists* list = fx.openList();
        // As the clerk sees it, once the grid has laid its texts out: a kept width stands under
        // a heading wider than it.
        QCoreApplication::processEvents();
        for (int c = 0; c < widths.size(); ++c) {
            // For -1 the exact width depends on the font, so only being visible is asked for.
            if (widths[c] < 0)
                QVERIFY2(list->fGrid->colWidth(c) > 0, qPrintable(QString::number(c)));
            else
                QCOMPARE(list->fGrid->colWidth(c), widths[c]);
        }
    }

    // A resize puts the stored widths back and keeps the number column right-aligned.
    void resizeRestoresStoredWidths()
    {
        fx.company->setOption(
            QStringLiteral("ColSet_List Of Cities"), QStringLiteral("0-500,1-2000,2-700,3-900,4-1100"));
        frmViewLists* list = fx.openList();
        // A width that was never stored. After the resize it must give way to the stored 2000.
        list->fGrid->setColWidth(1, 4444);
        list->resize(list->width() - 20, list->height() - 20);
        QCOMPARE(list->fGrid->colWidth(1), 2000);
        // Laying the grid out again must lose neither the alignment of the number column nor its
        // caption.
        QCOMPARE(list->fGrid->colAlignment(3), int(FlexGrid::AlignRightCenter));
        QCOMPARE(list->fGrid->textMatrix(0, 3).trimmed(), QStringLiteral("Distance"));
    }

    void autoRefreshAfterCommit()
    {
        frmViewLists* list = fx.openList();
        // Saves a city the way an entry form would, on the common connection and within a
        // transaction. The commit is what marks the list as out of date for its next activation.
        auto commitCity = [](const QString& name) {
            db::Connection& cn = objADO->CmnConection();
            cn.beginTrans();
            cn.execute(
                QStringLiteral("INSERT INTO City (strCity, strState, numDistance) VALUES (?, 'Punjab', 10)"), { name });
            cn.commitTrans();
        };
        // The cursor is on Kaithal, row 3 of the four cities.
        list->fGrid->setRow(3);
        commitCity(QStringLiteral("Bathinda"));
        activate(list);
        QCOMPARE(list->fGrid->rows(), 6);
        // "Bathinda" sorts between Ambala and Delhi, so it takes row 2 and moves the later rows
        // down by one. Kaithal is now in row 4, while the cursor stays at row 3: the row number is
        // remembered, not the city.
        QCOMPARE(list->fGrid->textMatrix(2, 1), QStringLiteral("Bathinda"));
        QCOMPARE(list->fGrid->row(), 3); // back on the remembered row

        // Unticked: activation loads nothing; ticking again reloads at once.
        auto* chk = child<QCheckBox>(list, "chkAutoRefresh");
        // The click unticks the box, which starts out ticked.
        QTest::mouseClick(chk, Qt::LeftButton);
        QVERIFY(!chk->isChecked());
        commitCity(QStringLiteral("Zirakpur"));
        activate(list);
        QCOMPARE(list->fGrid->rows(), 6);
        QTest::mouseClick(chk, Qt::LeftButton);
        // Six rows before, and now Zirakpur, which was committed while the box was unticked, is in
        // as well.
        QCOMPARE(list->fGrid->rows(), 7);

        // Without a commit activation keeps the grid as it is.
        list->fGrid->setTextMatrix(1, 1, QStringLiteral("edited"));
        activate(list);
        QCOMPARE(list->fGrid->textMatrix(1, 1), QStringLiteral("edited"));
    }

    // A second caller's list replaces the first one in the open window, even without a commit.
    void secondCallerGetsItsOwnList()
    {
        frmViewLists* list = fx.openList();
        // This width is changed but never stored by the test, so finding it below proves that the
        // change of list saved it.
        list->fGrid->setColWidth(2, 3333);
        list->ReportTitle = QStringLiteral("List Of States");
        list->SQLQuery = QStringLiteral("SELECT DISTINCT '' AS strSrNo, strState FROM City ORDER BY strState");
        // The same window is shown again without being closed, and the new title and query alone
        // must make it load afresh.
        list->Show();
        QCOMPARE(list->windowTitle(), QStringLiteral("List Of States"));
        // The four cities lie in two states, so there are two rows and the header.
        QCOMPARE(list->fGrid->rows(), 3);
        QCOMPARE(list->fGrid->textMatrix(1, 1), QStringLiteral("Delhi"));
        // The earlier list's widths were kept under its own title.
        QVERIFY(
            fx.company->option(QStringLiteral("ColSet_List Of Cities")).toString().contains(QLatin1String(",2-3333,")));
    }

    void doubleClickAndEnterOpenTheCaller()
    {
        frmViewLists* list = fx.openList();
        FlexGrid* grid = list->fGrid;
        grid->setRow(2);
        // The click goes to the viewport because the cell rectangles are given in its coordinates.
        // It lands on the state column, while the key handed over is that of the row.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(2, 2).center());
        // Nothing has opened this form before, so the double click must have created it by its
        // registered name.
        auto* host = qobject_cast<frmTestCityHost*>(ui::FormRegistry::find(QStringLiteral("frmTestCityHost")));
        QVERIFY(host);
        QVERIFY(host->isVisible());
        QCOMPARE(host->keys, QStringList { QStringLiteral("Delhi") });

        // In row 2 the city and the state are both "Delhi". Row 3 tells them apart: Kaithal is the
        // city and Haryana the state.
        grid->setRow(3);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(host->keys.last(), QStringLiteral("Kaithal"));

        // Drag the key column's caption onto the state column: position 1 now holds the state.
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(0, 1).center());
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(0, 2).center());
        QCOMPARE(grid->textMatrix(0, 2).trimmed(), QStringLiteral("City"));
        // Row 1 is Ambala in Haryana. The key is read from position 1 whatever column stands
        // there, so the state is handed over.
        grid->setRow(1);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(host->keys.last(), QStringLiteral("Haryana"));
    }

    void escapeClosesFindThenAsks()
    {
        frmViewLists* list = fx.openList();
        ui::TestScript script;
        QTest::keyClick(list->fGrid, Qt::Key_F, Qt::ControlModifier);
        // With the search frame open, Escape closes only that frame and does not ask about the
        // window.
        QTest::keyClick(child<QComboBox>(list, "lstFind"), Qt::Key_Escape);
        QVERIFY(!child<QFrame>(list, "frameFind")->isVisible());
        QVERIFY(script.shown().isEmpty());

        // The answers are used up in order: No for the first Escape, which leaves the window open,
        // and Yes for the second, which closes it.
        script.answer(vbNo).answer(vbYes);
        QTest::keyClick(list->fGrid, Qt::Key_Escape);
        QVERIFY(list->isVisible());
        QCOMPARE(script.shown().first().text, QStringLiteral("Do you want to Close this form?"));
        QCOMPARE(script.shown().first().title, QStringLiteral("Confirm"));
        QTest::keyClick(list->fGrid, Qt::Key_Escape);
        QVERIFY(!list->isVisible());
    }

    void statusHints()
    {
        frmViewLists* list = fx.openList();
        // The hint appears when the mouse enters a button, so an Enter event is sent in place of a
        // real movement.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(child<QPushButton>(list, "cmdReturn"), &enter);
        QCOMPARE(child<QStatusBar>(list, "sBar")->currentMessage(),
            QStringLiteral("Closes this window. Esc key can also be used for this purpose."));
    }

    void excelExport()
    {
        frmViewLists* list = fx.openList();
        ui::TestScript script;
        QWidget other;
        // The window is told by its object name. Exporting from the main window itself returns
        // false with one message.
        other.setObjectName(QStringLiteral("mdiMain"));
        script.answer(vbOK);
        QVERIFY(!ExportActiveGridToExcel(&other));
        QCOMPARE(script.shown().first().title, QStringLiteral("Information!"));

        // A report window without a grid gets the same message, not silence.
        QWidget gridless;
        gridless.setObjectName(QStringLiteral("frmEmptyView"));
        script.answer(vbOK);
        QVERIFY(!ExportActiveGridToExcel(&gridless));
        QCOMPARE(script.shown().size(), 2);
        QCOMPARE(script.shown().at(1).text, script.shown().at(0).text);
        // Both refusals come before the question for a file name.
        QVERIFY(script.dialogs().isEmpty());

        // While the rows go out the list is disabled and the progress window shows the file.
        const QString path = fx.home->filePath(QStringLiteral("cities"));
        // Given without an extension, so that the export has to add ".xlsx" itself.
        script.answerFile(path);
        bool seenDuring = false;
        QString progressCaption;
        // The export does not return until it is finished, so its progress can only be watched
        // from inside. A timer of 0 fires as soon as the export lets events be handled, and notes
        // what it sees in the variables above.
        QTimer::singleShot(0, list, [&] {
            seenDuring = frmPBar::isLoaded() && frmPBar::instance()->isVisible() && !list->isEnabled();
            if (frmPBar::isLoaded())
                progressCaption = frmPBar::instance()->windowTitle();
        });
        // The export as the main window's Export to Excel runs it on the list.
        QVERIFY(ExportActiveGridToExcel(list));
        QCOMPARE(script.dialogs().size(), 1);
        QCOMPARE(script.dialogs().first().title, QStringLiteral("Save Excel File As"));
        QVERIFY(QFileInfo::exists(path + QStringLiteral(".xlsx")));
        // Checked after the export, because a failed check inside the timer's function would not
        // end the test.
        QVERIFY(seenDuring);
        QCOMPARE(progressCaption, QStringLiteral("cities.xlsx"));
        // Both must be undone at the end: the progress window is gone and the list can be used
        // again.
        QVERIFY(!frmPBar::isLoaded());
        QVERIFY(list->isEnabled());
    }
};

TEJORA_TEST(tst_frmViewLists)
#include "tst_frmViewLists.moc"

// The tape calculator driven by keys on its grid: results, percentages, rounding modes,
// totals, errors, Escape/Insert, saved screens and remembered settings.

#include "core/frmCalculator.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Sends one key click for each character straight to the grid, so the text passes through its key
// handling and may be refused or reformatted on the way. Characters must lie in Latin-1, because
// keyClick takes a plain char.
void type(frmCalculator &calc, const QString &keys)
{
    for (QChar ch : keys)
        QTest::keyClick(calc.fGrid, ch.toLatin1());
}

void enter(frmCalculator &calc)
{
    QTest::keyClick(calc.fGrid, Qt::Key_Return);
}

// Gives one string for each grid row, column 0 (the operator) and column 1 (the number) joined by
// a bar. An empty row reads "|", so the waiting row at the end is compared too.
QStringList tape(const frmCalculator &calc)
{
    QStringList rows;
    for (int r = 0; r < calc.fGrid->rows(); ++r)
        rows.append(calc.fGrid->textMatrix(r, 0) + QLatin1Char('|') + calc.fGrid->textMatrix(r, 1));
    return rows;
}

}

// Each test gets a new calculator with no settings file, reads its widgets directly and drives it
// mostly with real key and mouse events. Only the directory is shared between tests.
class tst_Calculator : public QObject
{
    Q_OBJECT
    QTemporaryDir m_home;
    // Made in init() and destroyed in cleanup(), which QTest also runs after a failed test, so no
    // window outlives its test.
    std::unique_ptr<frmCalculator> m_calc;

private slots:
    void initTestCase()
    {
        // Has to be set before the first calculator is made in init(). The temporary directory
        // lasts as long as the test object and is deleted with it.
        qputenv("TEJORA_HOME", QFile::encodeName(m_home.path()));
    }
    void init()
    {
        // Must come before the constructor: closing a calculator saves its rounding choice, and
        // the next one would start with it.
        QFile::remove(frmCalculator::SettingsFilePath());
        m_calc = std::make_unique<frmCalculator>();
    }
    void cleanup()
    {
        m_calc.reset();
    }

    void addsAndContinues()
    {
        frmCalculator &calc = *m_calc;
        type(calc, QStringLiteral("5+3"));
        enter(calc);
        QCOMPARE(tape(calc), (QStringList { "|5", "+|3", "=|8", "|" }));
        // The current row moves to the empty row below the result, where typing goes on.
        QCOMPARE(calc.fGrid->row(), 3);
        QCOMPARE(calc.txtLastResult->text(), QStringLiteral("8"));
        QCOMPARE(calc.txtGrandTotal->text(), QStringLiteral("8"));
        QCOMPARE(ui::Clipboard::text(), QStringLiteral("8"));
        QCOMPARE(calc.fGrid->row(), 3);

        type(calc, QStringLiteral("*2"));
        enter(calc);
        // An operator typed after a result carries on from it: 8 * 2 = 16.
        QCOMPARE(tape(calc), (QStringList { "|5", "+|3", "=|8", "*|2", "=|16", "|" }));
        // The grand total adds up the results, 8 + 16, and not the numbers typed.
        QCOMPARE(calc.txtGrandTotal->text(), QStringLiteral("24"));

        enter(calc); // again on the empty row: same results, one empty row
        QCOMPARE(tape(calc), (QStringList { "|5", "+|3", "=|8", "*|2", "=|16", "|" }));
        // Adding the last result a second time would give 40.
        QCOMPARE(calc.txtGrandTotal->text(), QStringLiteral("24"));
    }

    void expressions_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("result");
        QTest::newRow("remainder") << "17R5" << "2";
        QTest::newRow("remainder lower case") << "17r5" << "2";
        // The C++ escape stands for a single backslash key. The fraction of 3.5 is dropped.
        QTest::newRow("integer division") << "7\\2" << "3";
        QTest::newRow("division") << "7/2" << "3.5";
        QTest::newRow("power") << "2^10" << "1024";
        // After plus or minus, the percentage is taken of the number on the left: 10% of 200 is
        // 20, hence 220, and 180 in the next row.
        QTest::newRow("add percent") << "200+10%" << "220";
        QTest::newRow("subtract percent") << "200-10%" << "180";
        // After a multiplication the percentage is a plain fraction: 500 * 0.02 = 10.
        QTest::newRow("percent of") << "500*2%" << "10";
        // The result fits a division by 10% of 200, that is 200 / 20 = 10; dividing by 0.1 would
        // give 2000.
        QTest::newRow("divide by percent") << "200/10%" << "10";
        // Without the parentheses the result would be 14.
        QTest::newRow("parentheses") << "(2+3)*4" << "20";
        QTest::newRow("thousands typed") << "1500+2500" << "4000";
    }
    void expressions()
    {
        QFETCH(QString, keys);
        QFETCH(QString, result);
        type(*m_calc, keys);
        enter(*m_calc);
        QCOMPARE(m_calc->txtLastResult->text(), result);
    }

    void roundsResults()
    {
        frmCalculator &calc = *m_calc;
        calc.txtRoundTo->setText(QStringLiteral("2"));
        type(calc, QStringLiteral("1000+1000"));
        enter(calc);
        QCOMPARE(calc.txtLastResult->text(), QStringLiteral("2,000.00"));
        // The clipboard gets the rounded number without the thousands separator, unlike the field
        // on the window.
        QCOMPARE(ui::Clipboard::text(), QStringLiteral("2000.00"));
        QCOMPARE(calc.txtGrandTotal->text(), QStringLiteral("2,000.00"));
        QCOMPARE(calc.fGrid->textMatrix(0, 1), QStringLiteral("1,000")); // left cells get separators

        calc.cmdClearScreen_Click();
        // Zero places is still a rounding choice and brings the separator, whereas "thousands
        // typed" above, which leaves the box alone, expects a bare 4000.
        calc.txtRoundTo->setText(QStringLiteral("0"));
        type(calc, QStringLiteral("1000+1000"));
        enter(calc);
        QCOMPARE(calc.txtLastResult->text(), QStringLiteral("2,000"));
    }

    void roundsAllNumbers()
    {
        frmCalculator &calc = *m_calc;
        // A real click rather than setChecked, so that the caption change is tested through the
        // same path a user takes.
        QTest::mouseClick(calc.chkRoundTo, Qt::LeftButton);
        QCOMPARE(calc.chkRoundTo->text(), QStringLiteral("Round All Nos To"));
        calc.txtRoundTo->setText(QStringLiteral("2"));
        type(calc, QStringLiteral("3.14159+1"));
        // The number is already rounded when the operator ends it, before any evaluation. This
        // line tells the two modes apart, because 4.14159 rounded at the end would show 4.14 as
        // well.
        QCOMPARE(calc.fGrid->textMatrix(0, 1), QStringLiteral("3.14"));
        enter(calc);
        QCOMPARE(calc.txtLastResult->text(), QStringLiteral("4.14"));
    }

    void roundResultModeKeepsTypedDecimals()
    {
        frmCalculator &calc = *m_calc;
        // The closing plus ends the number 0, so that its cell is finished before it is compared.
        type(calc, QStringLiteral("1234567.891+0+"));
        QCOMPARE(calc.fGrid->textMatrix(0, 1), QStringLiteral("1,234,567.891"));
        QCOMPARE(calc.fGrid->textMatrix(1, 1), QString()); // a lone 0 shows nothing
        type(calc, QStringLiteral(".5*"));
        // The number stays as typed, with no zero put before the point.
        QCOMPARE(calc.fGrid->textMatrix(2, 1), QStringLiteral(".5"));
    }

    void percentRules()
    {
        frmCalculator &calc = *m_calc;
        // A percent sign with no number before it is refused, so just the 5 arrives.
        type(calc, QStringLiteral("%5"));
        QCOMPARE(calc.fGrid->textMatrix(0, 1), QStringLiteral("5"));
        // Once a number ends in a percent sign, further digits, a point, a second percent sign and
        // a parenthesis are all refused.
        type(calc, QStringLiteral("+10%5.%("));
        QCOMPARE(calc.fGrid->textMatrix(1, 1), QStringLiteral("10%"));
        // Backspace takes away the sign alone and keeps the digits.
        QTest::keyClick(calc.fGrid, Qt::Key_Backspace);
        QCOMPARE(calc.fGrid->textMatrix(1, 1), QStringLiteral("10"));
        QCOMPARE(calc.StatusPanel->text(), QStringLiteral("Right Click for Help."));
    }

    void zeroAfterAnOperatorStillCounts()
    {
        frmCalculator &calc = *m_calc;
        type(calc, QStringLiteral("5*0"));
        enter(calc);
        QCOMPARE(calc.fGrid->textMatrix(1, 1), QString()); // shown as nothing
        // The blank cell still multiplies by zero; if the line were skipped, the result would be
        // 5.
        QCOMPARE(calc.txtLastResult->text(), QStringLiteral("0"));
    }

    void divisionByZeroLeavesTotals()
    {
        frmCalculator &calc = *m_calc;
        type(calc, QStringLiteral("5/0"));
        enter(calc);
        QCOMPARE(calc.StatusPanel->text(), QStringLiteral("Division by zero"));
        // The calculator is new, so both fields at 0 mean that the failed evaluation added
        // nothing.
        QCOMPARE(calc.txtGrandTotal->text(), QStringLiteral("0"));
        QCOMPARE(calc.txtLastResult->text(), QStringLiteral("0"));
    }

    void escapeClearsThenCloses()
    {
        frmCalculator &calc = *m_calc;
        // The test never shows the window itself: it is visible as soon as it has been
        // constructed.
        QVERIFY(calc.isVisible());
        type(calc, QStringLiteral("5+3"));
        QTest::keyClick(calc.fGrid, Qt::Key_Escape);
        // A cleared tape keeps one empty row to type in.
        QCOMPARE(tape(calc), QStringList { "|" });
        QVERIFY(calc.isVisible());
        // The same key closes the window now that the tape is empty.
        QTest::keyClick(calc.fGrid, Qt::Key_Escape);
        QVERIFY(!calc.isVisible());
        // init() deleted this file, so it was written since.
        QVERIFY(QFile::exists(frmCalculator::SettingsFilePath()));
    }

    void insertAndDelete()
    {
        frmCalculator &calc = *m_calc;
        type(calc, QStringLiteral("1+2+3+4"));
        calc.fGrid->setRow(1);
        QTest::keyClick(calc.fGrid, Qt::Key_Insert);
        // In row 1 Insert adds nothing, while in row 2 below it opens an empty row above the
        // current one.
        QCOMPARE(calc.fGrid->rows(), 4);
        calc.fGrid->setRow(2);
        QTest::keyClick(calc.fGrid, Qt::Key_Insert);
        QCOMPARE(tape(calc), (QStringList { "|1", "+|2", "|", "+|3", "+|4" }));
        calc.fGrid->setRow(3);
        QTest::keyClick(calc.fGrid, Qt::Key_Delete); // empties the number, evaluates
        QCOMPARE(calc.fGrid->textMatrix(3, 1), QString());
        // Set again so that the second Delete hits the same line, wherever the evaluation left the
        // current row.
        calc.fGrid->setRow(3);
        QTest::keyClick(calc.fGrid, Qt::Key_Delete); // removes the line
        QVERIFY(!tape(calc).contains("+|"));
        QCOMPARE(calc.txtLastResult->text(), QStringLiteral("4")); // 1 + 2, then a new expression: 4
    }

    void savesAndRestoresScreens()
    {
        frmCalculator &calc = *m_calc;
        type(calc, QStringLiteral("5+3"));
        enter(calc);
        calc.cmdSaveCalculations_Click();
        QFile screen(frmCalculator::ScreenFilePath());
        QVERIFY(screen.open(QIODevice::ReadOnly));
        // Each grid row takes two lines, operator then number, with CRLF endings. The first row
        // has no operator, so the file starts with an empty line; the waiting row gives two empty
        // lines before "Totals" and the two totals. The file is opened without the Text flag,
        // which keeps the carriage returns visible.
        QCOMPARE(screen.readAll(), QByteArray("\r\n5\r\n+\r\n3\r\n=\r\n8\r\n\r\n\r\nTotals\r\n8\r\n8\r\n"));
        screen.close();

        calc.cmdClearScreen_Click();
        // Six rows, more than the four that were saved, to show what restoring does with the
        // surplus.
        type(calc, QStringLiteral("1+2+3+4+5+6"));
        QCOMPARE(calc.fGrid->rows(), 6);
        calc.cmdRestore_Click();
        const QStringList rows = tape(calc);
        QCOMPARE(rows.mid(0, 4), (QStringList { "|5", "+|3", "=|8", "|" }));
        // Restoring overwrites rows from the top and doesn't shorten the tape, so the fifth and
        // sixth rows keep what was typed.
        QCOMPARE(rows.mid(4, 2), (QStringList { "+|5", "+|6" }));
        QCOMPARE(calc.txtGrandTotal->text(), QStringLiteral("8"));
        QCOMPARE(calc.txtLastResult->text(), QStringLiteral("8"));
    }

    void remembersSettings()
    {
        m_calc->chkRoundTo->setChecked(true);
        m_calc->txtRoundTo->setText(QStringLiteral("3"));
        // Maximised before closing to show that the stored size is not the maximised one.
        m_calc->showMaximized();
        m_calc->close();
        QFile settings(frmCalculator::SettingsFilePath());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        // The fourth line is the width in twips, 15 to the pixel, and the last two are the check
        // box and the number of places.
        QCOMPARE(settings.readAll(), QByteArray("0\r\n0\r\n4830\r\n4860\r\n1\r\n3\r\n"));
        settings.close();

        // A second calculator built while the closed first one still exists, so its state can come
        // only from the file.
        frmCalculator again;
        QVERIFY(again.chkRoundTo->isChecked());
        QCOMPARE(again.chkRoundTo->text(), QStringLiteral("Round All Nos To"));
        QCOMPARE(again.txtRoundTo->text(), QStringLiteral("3"));
        QCOMPARE(again.frameGeometry().width(), 4860 / 15); // with its border
    }

    // Below 4500 twips the panel hides and the grand total goes to the status bar; a double
    // click bookmarks a number blue and a second one takes the colour away; a result stays grey
    // on white letters.
    void narrowWindowAndBookmarks()
    {
        frmCalculator& calc = *m_calc;
        // 4000 / 15 is 266 pixels, below the limit of 300; the later 5000 / 15 gives 333, above
        // it.
        calc.resize(4000 / 15, calc.height());
        // Lets the pending resize and layout events run before the panel is checked.
        QCoreApplication::processEvents();
        QVERIFY(!calc.frameButtons->isVisible());
        type(calc, QStringLiteral("5+3"));
        enter(calc);
        QCOMPARE(calc.StatusPanel->text(), QStringLiteral("Grand Total = 8"));
        calc.resize(5000 / 15, calc.height());
        QCoreApplication::processEvents();
        QVERIFY(calc.frameButtons->isVisible());

        calc.fGrid->setRow(0);
        const QPoint number = calc.fGrid->cellRect(0, 1).center();
        // Mouse events go to the viewport, in whose coordinates cellRect answers, while keys go to
        // the grid itself.
        QTest::mouseDClick(calc.fGrid->viewport(), Qt::LeftButton, {}, number);
        // The value has blue in the high byte and red in the low one, the reverse of the usual web
        // order. cellBackColor takes no position, so it answers for the current cell.
        QCOMPARE(calc.fGrid->cellBackColor(), quint32(0xFF0000));
        QTest::mouseDClick(calc.fGrid->viewport(), Qt::LeftButton, {}, number);
        // Zero stands for no colour of its own, not for black.
        QCOMPARE(calc.fGrid->cellBackColor(), quint32(0));
        // Row 2 holds the result line, "=|8".
        calc.fGrid->setRow(2);
        QCOMPARE(calc.fGrid->cellBackColor(), quint32(0x646464));
        QCOMPARE(calc.fGrid->cellForeColor(), quint32(0xFFFFFF));
    }

    // Whatever inner size a window manager leaves the window (the designed client area of 4740 by
    // 4425 twips, the 324 by 323 px it is mapped with before it is framed, what a frame leaves of
    // that, a stored size), and however low a clerk asks for it, the status bar lies below the
    // panel: every control of the panel, the last result above all, is whole in the window.
    void panelClearOfTheStatusBar_data()
    {
        // Sizes are in pixels without the frame; at 15 twips to the pixel, 4740 by 4425 becomes
        // 316 by 295.
        QTest::addColumn<QSize>("inner");
        QTest::newRow("designed client area") << QSize(316, 295);
        QTest::newRow("before it is framed") << QSize(324, 323);
        QTest::newRow("thin frame") << QSize(322, 298);
        QTest::newRow("thick title bar") << QSize(316, 288);
        QTest::newRow("stored size") << QSize(392, 314);
        QTest::newRow("asked low") << QSize(324, 150);
    }
    void panelClearOfTheStatusBar()
    {
        QFETCH(QSize, inner);
        frmCalculator& calc = *m_calc;
        calc.resize(inner);
        QCoreApplication::processEvents();
        // Just the width is compared, because a height asked for too low, such as 150, may not be
        // what the window ends up with.
        QCOMPARE(calc.width(), inner.width());
        QVERIFY(calc.frameButtons->isVisible());
        const QRect status = calc.StatusBar1->geometry();
        QCOMPARE(status.bottom(), calc.rect().bottom());
        // Direct children are enough, since whatever they contain is clipped to them.
        for (QWidget* w : calc.frameButtons->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect r(w->mapTo(&calc, QPoint(0, 0)), w->size());
            // QRect::bottom() is the last row of pixels inside the rectangle, so a control at y
            // 280 with height 10 ends at 289 and passes with a status bar starting at 290.
            QVERIFY2(calc.rect().contains(r) && r.bottom() < status.top(),
                qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in a window %6x%7, the status bar from y %8")
                               .arg(w->objectName())
                               .arg(r.x())
                               .arg(r.y())
                               .arg(r.width())
                               .arg(r.height())
                               .arg(calc.width())
                               .arg(calc.height())
                               .arg(status.top())));
            // The panel clips its children, so a control inside the window could still be cut off;
            // geometry() is already in the panel's coordinates.
            QVERIFY2(calc.frameButtons->rect().contains(w->geometry()), qPrintable(w->objectName()));
        }
    }

    void rightClickShowsHelp()
    {
        // Has to exist before the click so that the message box is recorded and can be inspected
        // afterwards.
        ui::TestScript script;
        QTest::mouseClick(m_calc->fGrid->viewport(), Qt::RightButton, {}, QPoint(10, 5));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("Help"));
        QCOMPARE(script.shown().first().icon, vbInformation);
        QCOMPARE(script.shown().first().text, frmCalculator::HelpText());
        // Pins the opening heading and the carriage return after it, which comparing the box with
        // HelpText() alone would not do.
        QVERIFY(script.shown().first().text.startsWith(
            QStringLiteral("A). You can use following Operators to evaluate expressions:\r")));
    }
};

TEJORA_TEST(tst_Calculator)
#include "tst_Calculator.moc"

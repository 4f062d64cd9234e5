/*
 * Runs a calculator window whose tape is a two-column grid, with the operator in column 0 and the
 * number in column 1. The key handlers edit the cells' text directly, and leaving a cell formats
 * its number. EvaluateCalculatorRows walks the tape from the top, joins the rows into an
 * expression for the script engine and writes a result into each "=" row it reaches. The tape is
 * saved and restored on request through one file, while the window's place and the rounding
 * settings are read at the start and written at closing.
 */
#include "core/frmCalculator.h"

#include "core/InstallationSettings.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/AnsiTextFile.h"
#include "platform/runtime/VbFiles.h"
#include "platform/runtime/vb.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <cmath>

namespace {

constexpr int PanelWidth = 1335; // twips
// In twips: below this width the button panel is hidden, and the status bar serves for the grand
// total instead of hints.
constexpr int NarrowWidth = 4500;
const quint32 ResultGrey = ui::rgb(100, 100, 100);
// The colour value holds blue in its highest byte and red in its lowest, so this is blue.
const quint32 BookmarkBlue = 0xFF0000;

int px(double twips)
{
    return ui::twips::toPixels(twips);
}

// Works on its own copy. Val stops reading at a comma, so "1,234" would otherwise count as 1.
QString withoutCommas(QString text)
{
    return text.remove(QLatin1Char(','));
}

}

frmCalculator::frmCalculator(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // The widgets must exist before Form_Load fills them from the settings file; Form_Load also
    // shows the window.
    buildUi();
    Form_Load();
}

// Save and Restore share this one file, so a new save replaces the tape saved before.
QString frmCalculator::ScreenFilePath()
{
    return QDir(InstallationSettings::programFolder()).filePath(QStringLiteral("~0~01.clc"));
}

QString frmCalculator::SettingsFilePath()
{
    // The spelling is part of the name on disk; with another one, settings already saved would no
    // longer be found.
    return QDir(InstallationSettings::programFolder()).filePath(QStringLiteral("Caculator.sys"));
}

void frmCalculator::buildUi()
{
    setObjectName(QStringLiteral("frmCalculator"));
    setWindowTitle(QStringLiteral("Calculator"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ui::vbColor(0x808080));
    setPalette(pal);
    // Without tracking, mouseMoveEvent would come only while a button is held, and the default
    // hint would not return.
    setMouseTracking(true);

    fGrid = new FlexGrid(this);
    fGrid->setObjectName(QStringLiteral("fGrid"));
    fGrid->setRows(1);
    fGrid->setCols(2);
    // No fixed rows or columns: row 0 is already the first number of the tape.
    fGrid->setFixedRows(0);
    fGrid->setFixedCols(0);
    fGrid->setFont(QFont(QStringLiteral("Arial"), 10));
    // The window takes the focus when it opens; the clerk types into the tape at once.
    setFocusProxy(fGrid);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusPanel = new QLabel(StatusBar1);
    StatusPanel->setObjectName(QStringLiteral("StatusBar1.Panels(1)"));
    StatusBar1->addWidget(StatusPanel, 1);

    frameButtons = new QFrame(this);
    frameButtons->setObjectName(QStringLiteral("frameButtons"));
    // The object name given here is also the key under which eventFilter looks up the control's
    // hint.
    auto button = [this](const char *name, const QString &caption, const QString &tip) {
        auto *b = new QPushButton(caption, frameButtons);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        return b;
    };
    cmdCalculate = button("cmdCalculate", QStringLiteral("Calc&ulate"), QStringLiteral("Calculate screen"));
    cmdClearScreen = button("cmdClearScreen", QStringLiteral("Cl&ear Screen"), QString());
    cmdSaveCalculations = button("cmdSaveCalculations", QStringLiteral("&Save"), QString());
    cmdRestore = button("cmdRestore", QStringLiteral("Res&otre"), QString());
    cmdClose = button("cmdClose", QStringLiteral("&Close"), QStringLiteral("Closes Calculator"));
    chkRoundTo = new QCheckBox(QStringLiteral("Round Result To"), frameButtons);
    chkRoundTo->setObjectName(QStringLiteral("chkRoundTo"));
    auto box = [this](const char *name, const QString &text) {
        auto *t = new QLineEdit(text, frameButtons);
        t->setObjectName(QLatin1String(name));
        QPalette p = t->palette();
        p.setColor(QPalette::Base, ui::vbColor(0xC0C0C0));
        p.setColor(QPalette::Text, ui::vbColor(0xFFFFFF));
        t->setPalette(p);
        return t;
    };
    txtRoundTo = box("txtRoundTo", QString());
    Label1 = new QLabel(QStringLiteral("Grand Total"), frameButtons);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtGrandTotal = box("txtGrandTotal", QStringLiteral("0"));
    Label2 = new QLabel(QStringLiteral("Result at Last Row"), frameButtons);
    Label2->setObjectName(QStringLiteral("Label2"));
    txtLastResult = box("txtLastResult", QStringLiteral("0"));

    // The filter sees the pointer entering a control and the focus reaching the two total boxes.
    for (QWidget* w : panelControls())
        w->installEventFilter(this);
    layOutPanel();

    connect(cmdCalculate, &QPushButton::clicked, this, &frmCalculator::cmdCalculate_Click);
    connect(cmdClearScreen, &QPushButton::clicked, this, &frmCalculator::cmdClearScreen_Click);
    connect(cmdSaveCalculations, &QPushButton::clicked, this, &frmCalculator::cmdSaveCalculations_Click);
    connect(cmdRestore, &QPushButton::clicked, this, &frmCalculator::cmdRestore_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmCalculator::cmdClose_Click);
    connect(chkRoundTo, &QCheckBox::toggled, this, &frmCalculator::chkRoundTo_Click);
    // The key handlers get the key by reference and may change it, so they have to run before the
    // grid's signal call returns.
    connect(fGrid, &FlexGrid::keyDown, this, &frmCalculator::fGrid_KeyDown, Qt::DirectConnection);
    connect(fGrid, &FlexGrid::keyPress, this, &frmCalculator::fGrid_KeyPress, Qt::DirectConnection);
    connect(fGrid, &FlexGrid::leaveCell, this, &frmCalculator::fGrid_LeaveCell);
    connect(fGrid, &FlexGrid::rowColChange, this, &frmCalculator::fGrid_RowColChange);
    connect(fGrid, &FlexGrid::dblClick, this, &frmCalculator::fGrid_DblClick);
    connect(fGrid, &FlexGrid::mouseDown, this, &frmCalculator::fGrid_MouseDown);
    Script.setLanguage(QStringLiteral("VBScript"));
}

// The window's width with its border, as its place and size are kept: the same before the window
// manager frames it (the whole window then) as after.
int frmCalculator::widthTwips() const { return static_cast<int>(ui::twips::fromPixels(frameGeometry().width())); }

// The order of this list is the order from top to bottom in the panel.
QList<QWidget*> frmCalculator::panelControls() const
{
    return { cmdCalculate, cmdClearScreen, cmdSaveCalculations, cmdRestore, cmdClose, chkRoundTo, txtRoundTo, Label1,
        txtGrandTotal, Label2, txtLastResult };
}

// The panel's controls stand one under the other, each as high as its font needs, and the panel
// as wide as its longest caption needs (the box's ticked caption too) where the design's is
// narrower. Laid out again at every resize, from the fonts as they are then; the window is never
// lower than the panel over the status bar, so the status bar never covers the last result.
void frmCalculator::layOutPanel()
{
    // The 120 twips are the two side margins of 60 each, added again for the panel's own width.
    int widest = px(PanelWidth - 120);
    for (QWidget* w : panelControls())
        if (!qobject_cast<QLineEdit*>(w))
            widest = std::max(widest, w->sizeHint().width());
    // Both captions of the box are measured so that ticking it does not change the panel's width.
    // A size hint of 130 with a caption of 100 leaves 30 for the box itself; another caption of
    // 112 then needs 142.
    const QFontMetrics fm(chkRoundTo->font());
    const QString other
        = chkRoundTo->isChecked() ? QStringLiteral("Round Result To") : QStringLiteral("Round All Nos To");
    widest = std::max(widest,
        chkRoundTo->sizeHint().width() - fm.horizontalAdvance(chkRoundTo->text()) + fm.horizontalAdvance(other));
    m_panelWidth = widest + px(120);
    int top = px(60);
    for (QWidget* w : panelControls()) {
        const int height = w->sizeHint().height();
        w->setGeometry(px(60), top, widest, height);
        top += height + px(45);
    }
    frameButtons->resize(m_panelWidth, top + px(15));
    setMinimumHeight(px(60) + frameButtons->height() + StatusBar1->sizeHint().height());
}

int frmCalculator::lastRow() const
{
    return fGrid->rows() - 1;
}

// The number is kept as the text shown, so it can hold commas, brackets or a percent sign.
QString frmCalculator::number(int row) const
{
    return fGrid->textMatrix(row, 1);
}

// Empty on row 0 and on a row whose operator has not been typed yet.
QString frmCalculator::op(int row) const
{
    return fGrid->textMatrix(row, 0);
}

// Colours the grid's current cell, so the caller has to set row and column first. The normal
// colours are those Form_Load read from the grid.
void frmCalculator::MarkResultCell(bool result)
{
    fGrid->setCellBackColor(result ? ResultGrey : m_normalBack);
    fGrid->setCellForeColor(result ? 0xFFFFFF : m_normalFore);
}

void frmCalculator::ShowStatusHint(const QString &text)
{
    // In a narrow window the text stays as it is, so a hint does not wipe out the grand total.
    if (widthTwips() >= NarrowWidth)
        StatusPanel->setText(text);
}

// The sign is ignored and the count rounded: "2" and "-2" both give "#,##0.00", while "0" or an
// empty box gives "#,##0".
QString frmCalculator::resultPattern() const
{
    QString pattern = QStringLiteral("#,##0");
    const int decimals = static_cast<int>(vb::roundHalfEven(std::fabs(vb::val(txtRoundTo->text()))));
    if (decimals > 0)
        pattern += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return pattern;
}

// The new row becomes the current one, so typing goes on there; the grid scrolls only if that row
// is out of sight.
void frmCalculator::appendEmptyRowAndShow()
{
    fGrid->addItem(QString());
    fGrid->setRow(lastRow());
    fGrid->setCol(1);
    if (!fGrid->rowIsVisible(lastRow()))
        fGrid->setTopRow(lastRow());
}

void frmCalculator::EvaluateCalculatorRows()
{
    if (fGrid->rows() == 1) {
        fGrid->setFocus();
        return;
    }
    // The empty row kept for typing is not part of the sum. If it was the current row, the
    // selection moves back to the new last row.
    if (number(lastRow()).isEmpty()) {
        const bool wasCurrent = fGrid->row() == lastRow();
        fGrid->removeItem(lastRow());
        if (wasCurrent || fGrid->row() > lastRow()) {
            fGrid->setRow(lastRow());
            fGrid->setCol(1);
        }
    }
    // The first row starts the expression, so it can have no operator, even when it moved up
    // because rows above it were deleted.
    fGrid->setTextMatrix(0, 0, QString());
    // The tape has to end in an "=" row, or the last numbers would get no result. An empty last
    // row is turned into one; otherwise one is added, the tab parting the operator from the empty
    // number.
    if (op(lastRow()) != QLatin1String("=")) {
        if (!number(lastRow()).isEmpty())
            fGrid->addItem(QStringLiteral("=\t"));
        else
            fGrid->setTextMatrix(lastRow(), 0, QStringLiteral("="));
        fGrid->setRow(lastRow());
        fGrid->setCol(1);
        MarkResultCell(true);
    }

    // E is the expression so far, P the number of the row before, and G the sum of the results.
    QString E;
    QString P;
    double G = 0;
    const int rowCount = fGrid->rows();
    for (int r = 0; r < rowCount; ++r) {
        const QString o = op(r);
        // A zero typed after an operator shows as nothing once its cell is left; it still
        // counts as 0, so "5 / 0" divides by zero and "5 * 0" gives 0.
        const QString n = number(r).isEmpty() && !o.isEmpty() && o != QLatin1String("=") ? QStringLiteral("0")
                                                                                       : number(r);
        // After *, a percentage is a plain fraction: 500 and * 2% become 500*2/100, which is 10.
        // After another operator it is taken of the row before: 500 and + 10% become
        // 500+(500*10/100), which is 550.
        const bool percent = n.endsWith(QLatin1Char('%'));
        if (o.isEmpty()) {
            E = n;
        } else if (o != QLatin1String("=") && percent && o == QLatin1String("*")) {
            E += QStringLiteral("*") + QString(n).replace(QStringLiteral("%"), QStringLiteral("/100"));
        } else if (o != QLatin1String("=") && percent && !P.isEmpty()) {
            E += o + QStringLiteral("(") + P + QStringLiteral("*") + QString(n).remove(QLatin1Char('%'))
                + QStringLiteral("/100)");
        } else if (o != QLatin1String("=")) {
            E += o + n;
        } else {
            QString result;
            try {
                QString expression = E;
                // The engine knows the remainder as the word Mod, which needs blanks around it:
                // 7r3 becomes 7 Mod 3. The commas come from the formatted cells and have to go.
                expression.replace(QStringLiteral("r"), QStringLiteral(" Mod "), Qt::CaseInsensitive);
                expression.remove(QLatin1Char(','));
                const double value = Script.eval(expression);
                if (txtRoundTo->text().isEmpty()) {
                    result = vb::cstr(value);
                } else {
                    // Text that is no number raises a type mismatch, which the handler below shows
                    // as a hint like an error in the expression.
                    if (!vb::isNumeric(txtRoundTo->text()))
                        throw vb::Error(13);
                    result = vb::format(value, resultPattern());
                }
            } catch (const vb::Error &e) {
                // An error ends the whole run: results written for earlier "=" rows stay, and the
                // grand total keeps its old value.
                ShowStatusHint(e.description);
                return;
            }
            fGrid->setTextMatrix(r, 1, result);
            txtLastResult->setText(result);
            // Each result replaces the one before, so the last "=" row's result remains, without
            // commas for pasting elsewhere.
            ui::Clipboard::clear();
            ui::Clipboard::setText(withoutCommas(result));
            // The result counts as shown: with two decimals 0.333 adds 0.33.
            G += vb::val(withoutCommas(result));
            // Rows below go on from this result. 5 + 3 gives 8, a following * 2 gives 16, and the
            // grand total is 8 + 16 = 24.
            E = result;
        }
        // Read again from the grid, because an "=" row has only now received the result that a
        // percentage in the next row refers to.
        P = number(r);
    }

    // After a full run the tape gets an empty row again, ready for the next number.
    if (fGrid->row() == lastRow() && !number(lastRow()).isEmpty())
        appendEmptyRowAndShow();
    fGrid->setFocus();
    txtGrandTotal->setText(txtRoundTo->text().isEmpty() ? vb::cstr(G) : vb::format(G, resultPattern()));
    if (widthTwips() <= NarrowWidth)
        StatusPanel->setText(QStringLiteral("Grand Total = ") + txtGrandTotal->text());
}

// Builds the number in the cell one key at a time. Refused percent signs, and digits, brackets or
// points after one, set KeyAscii to 0.
void frmCalculator::fGrid_KeyPress(int &KeyAscii)
{
    if (KeyAscii != 13)
        StatusPanel->setText(QStringLiteral("Right Click for Help."));
    const int r = fGrid->row();
    const QString n = number(r);
    const QChar key(KeyAscii);
    if (KeyAscii == 8) {
        if (!n.isEmpty())
            fGrid->setTextMatrix(r, 1, n.left(n.size() - 1));
        return;
    }
    if (QStringLiteral("+-*/\\^Rr").contains(key) && KeyAscii > 0) {
        // An operator typed after the last number opens the next row and belongs to that one. On a
        // row above the last it replaces the row's operator, and row 0 and "=" rows take none.
        if (r == lastRow() && !n.isEmpty())
            appendEmptyRowAndShow();
        const int current = fGrid->row();
        if (current != 0 && op(current) != QLatin1String("=")) {
            fGrid->setTextMatrix(current, 0, QString(key));
            MarkResultCell(false);
        }
        return;
    }
    if ((key >= QLatin1Char('0') && key <= QLatin1Char('9')) || key == QLatin1Char('(') || key == QLatin1Char(')')
        || key == QLatin1Char('%')) {
        // A percent sign ends the number, so nothing may follow it. Row 0 takes none, as there is
        // no row before it to take a share of.
        if ((key == QLatin1Char('%') && r == 0) || n.endsWith(QLatin1Char('%'))) {
            KeyAscii = 0;
            return;
        }
        fGrid->setTextMatrix(r, 1, n + key);
        return;
    }
    if (key == QLatin1Char('.')) {
        // A number holds one decimal point; a second one is left out, so "1.5" stays "1.5".
        if (n.endsWith(QLatin1Char('%')))
            KeyAscii = 0;
        else if (!n.contains(QLatin1Char('.')))
            fGrid->setTextMatrix(r, 1, n + key);
    }
}

// The codes are those of Esc (27), Delete (46), Insert (45) and Enter (13).
void frmCalculator::fGrid_KeyDown(int &KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    switch (KeyCode) {
    case 27:
        // Esc closes the window only when a single row with nothing or zero is left; before that
        // it clears the tape, so a filled tape takes two presses.
        if (vb::val(number(0)) == 0 && fGrid->rows() <= 1)
            cmdClose_Click();
        else
            cmdClearScreen_Click();
        break;
    case 46:
        if (fGrid->rows() > 1) {
            const int r = fGrid->row();
            // The first Delete empties the number and the next one removes the row. If that was
            // the last row, the selection moves up to the new last one.
            if (!number(r).isEmpty()) {
                fGrid->setTextMatrix(r, 1, QString());
            } else {
                fGrid->removeItem(r);
                if (fGrid->row() > lastRow())
                    fGrid->setRow(lastRow());
            }
            // The results are worked out again at once, unless the current row is an "=" row or
            // the last one, where typing may still go on.
            if (op(fGrid->row()) != QLatin1String("=") && fGrid->row() != lastRow())
                EvaluateCalculatorRows();
        } else {
            // The only row is emptied instead of removed, since the other methods count on row 0.
            fGrid->setTextMatrix(0, 0, QString());
            fGrid->setTextMatrix(0, 1, QString());
            fGrid->setRow(0);
            fGrid->setCol(1);
            MarkResultCell(false);
        }
        break;
    case 45: {
        const int r = fGrid->row();
        // A row goes in above the current one only where the current row and both its neighbours
        // hold numbers, and not above row 0 or 1, so empty rows do not pile up.
        if (!number(r).isEmpty() && r > 1 && r < fGrid->rows() - 1 && !number(r - 1).isEmpty()
            && !number(r + 1).isEmpty())
            fGrid->addItem(QString(), r);
        break;
    }
    case 13:
        EvaluateCalculatorRows();
        break;
    default:
        break;
    }
}

void frmCalculator::fGrid_LeaveCell()
{
    // The current row can lie outside the grid while rows are being removed.
    const int r = fGrid->row();
    if (r < 0 || r > lastRow())
        return;
    const QString n = number(r);
    // Results already have their format, and a percent sign has to stay at the end for the
    // evaluation to see it.
    if (op(r) == QLatin1String("=") || n.endsWith(QLatin1Char('%')))
        return;
    QString shown;
    if (chkRoundTo->isChecked() && !txtRoundTo->text().isEmpty()) {
        // Rounding all numbers to 2 turns 1234.5 into "1,234.50"; with 0 decimals just the whole
        // number is shown.
        const double decimals = vb::val(txtRoundTo->text());
        if (decimals > 0)
            shown = vb::format(n, QStringLiteral("#,##0.")
                                      + QString(static_cast<int>(vb::roundHalfEven(decimals)), QLatin1Char('0')));
        else
            shown = vb::format(n, QStringLiteral("#,###"));
    } else if (n.contains(QLatin1Char('.'))) {
        // Only the part before the point gets commas, so the decimals stay as typed: 1234.50
        // becomes "1,234.50". "#,###" shows a zero as nothing, so 0.5 becomes ".5".
        const qsizetype point = n.indexOf(QLatin1Char('.'));
        shown = vb::format(n.left(point), QStringLiteral("#,###")) + QLatin1Char('.') + n.mid(point + 1);
    } else {
        shown = vb::format(n, QStringLiteral("#,###"));
    }
    if (shown != n)
        fGrid->setTextMatrix(r, 1, shown);
}

// Column 0 cannot stay current: a click on an operator moves on to the number beside it.
void frmCalculator::fGrid_RowColChange()
{
    if (fGrid->col() == 0)
        fGrid->setCol(1);
}

// A bookmark is nothing but the cell's colour, so it is not saved with the tape. Taking it off
// gives an "=" row its grey back and another row 0.
void frmCalculator::fGrid_DblClick()
{
    fGrid->setCol(1);
    const quint32 back = fGrid->cellBackColor();
    if (back == ResultGrey || back == 0)
        fGrid->setCellBackColor(BookmarkBlue);
    else
        fGrid->setCellBackColor(op(fGrid->row()) == QLatin1String("=") ? ResultGrey : 0);
}

QString frmCalculator::HelpText()
{
    const QStringList lines {
        QStringLiteral("A). You can use following Operators to evaluate expressions:"),
        QStringLiteral("    1. To divide two or more numbers use \\ or /  \"\\ returns Floating Point result.\""),
        QStringLiteral("    2. To obtain remainders use R"),
        QStringLiteral("    3. To multiply two or more numbers use *"),
        QStringLiteral("    4. To add two or more numbers use + "),
        QStringLiteral("    5. For substraction use -"),
        QStringLiteral("    6. To raise a number to the power of an exponent use ^"),
        QStringLiteral("    7. To calculate percentage suffix number with % sign. e.g. 500 * 2%"),
        QStringLiteral("B). You may use parenthesis () to evaluate complex expressions."),
        QStringLiteral("C). Click on Save to permanantly save the data displayed on screen."),
        QStringLiteral("D). Click on Restore button to restore the previously saved data."),
        QStringLiteral("E). To hide the 'Buttons Panel' decrease the width of window until the"),
        QStringLiteral("      Panel is invisible."),
        QStringLiteral("F). To make the 'Buttons Panel' visible increase the width of window until"),
        QStringLiteral("      you see the Panel."),
        QStringLiteral("G). Press Del once to delete the selected number and press Del twice to"),
        QStringLiteral("       delete the line."),
        QStringLiteral("H). Double Clicking toggles Bookmark."),
        QStringLiteral("I). Last Result is auto-copied to Clipboard."),
    };
    return lines.join(QLatin1Char('\r'));
}

void frmCalculator::fGrid_MouseDown(int Button, int Shift, float X, float Y)
{
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    // Button 2 is the right one.
    if (Button == 2)
        ui::MsgBox::show(HelpText(), vbOKOnly | vbInformation | vbSystemModal, QStringLiteral("Help"));
}

void frmCalculator::cmdCalculate_Click()
{
    EvaluateCalculatorRows();
}

void frmCalculator::cmdClearScreen_Click()
{
    // Row 0 survives the cut to one row, so its two cells have to be emptied by hand. The rounding
    // settings are kept.
    fGrid->setRows(1);
    fGrid->setTextMatrix(0, 0, QString());
    fGrid->setTextMatrix(0, 1, QString());
    txtGrandTotal->setText(QStringLiteral("0"));
    txtLastResult->setText(QStringLiteral("0"));
    fGrid->setFocus();
}

void frmCalculator::cmdSaveCalculations_Click()
{
    try {
        QDir().mkpath(InstallationSettings::programFolder());
        vb::AnsiTextFile file;
        file.create(ScreenFilePath());
        // Two lines for each row, operator and then number, so 5 + 3 begins with an empty line,
        // "5", "+", "3". The word Totals marks the end and cannot be taken for an operator, since
        // those are one character or empty; cmdRestore_Click relies on this order.
        for (int r = 0; r < fGrid->rows(); ++r) {
            file.writeLine(op(r));
            file.writeLine(number(r));
        }
        file.writeLine(QStringLiteral("Totals"));
        file.writeLine(txtGrandTotal->text());
        file.writeLine(txtLastResult->text());
        file.close();
    } catch (const vb::Error &e) {
        ui::MsgBox::show(e.description, vbCritical, QStringLiteral("Calculator"));
    }
    fGrid->setFocus();
}

void frmCalculator::cmdRestore_Click()
{
    if (!QFile::exists(ScreenFilePath()))
        return;
    try {
        vb::AnsiTextFile file;
        file.openForReading(ScreenFilePath());
        int i = 0;
        while (!file.atEndOfStream()) {
            const QString line = file.readLine();
            if (line == QLatin1String("Totals")) {
                // A file that ends early leaves the boxes as they are.
                if (!file.atEndOfStream())
                    txtGrandTotal->setText(file.readLine());
                if (!file.atEndOfStream())
                    txtLastResult->setText(file.readLine());
                break;
            }
            // Every saved row gets a grid row, even where a saved number was empty.
            if (fGrid->rows() <= i)
                fGrid->setRows(i + 1);
            fGrid->setTextMatrix(i, 0, line);
            if (line == QLatin1String("=")) {
                // MarkResultCell colours the current cell, so the row has to be selected first.
                fGrid->setRow(i);
                fGrid->setCol(1);
                MarkResultCell(true);
            }
            if (!file.atEndOfStream())
                fGrid->setTextMatrix(i, 1, file.readLine());
            ++i;
            // Once the last row is filled, an empty one follows: the next saved row goes into it,
            // and after the last one it is left for typing.
            if (!number(lastRow()).isEmpty())
                fGrid->addItem(QString());
        }
    } catch (const vb::Error &e) {
        ui::MsgBox::show(e.description, vbCritical, QStringLiteral("Calculator"));
    }
    fGrid->setFocus();
}

void frmCalculator::cmdClose_Click()
{
    // Closing goes through closeEvent, which saves the settings.
    close();
}

void frmCalculator::chkRoundTo_Click()
{
    chkRoundTo->setText(chkRoundTo->isChecked() ? QStringLiteral("Round All Nos To")
                                                : QStringLiteral("Round Result To"));
    // The focus goes back to the tape only when the user was on the box; ticking it from the
    // settings file leaves the focus alone.
    if (chkRoundTo->hasFocus())
        fGrid->setFocus();
}

void frmCalculator::Form_Load()
{
    // Defaults in twips: at the top of the screen and centred across it, by taking half the width
    // from the screen's middle.
    int top = 0;
    int left = static_cast<int>(ui::twips::fromPixels(ui::screenSize().width()) / 2 - 4860 / 2);
    int height = 4845;
    int width = 4860;
    if (QFile::exists(SettingsFilePath())) {
        // A short or damaged file keeps the defaults for what it lacks.
        try {
            vb::AnsiTextFile file;
            file.openForReading(SettingsFilePath());
            QStringList lines;
            // Six lines in the order SaveCalculatorSettings writes them: top, left, height, width,
            // tick and rounding text.
            while (!file.atEndOfStream() && lines.size() < 6)
                lines.append(file.readLine());
            // The place is taken only with all four values there, so an old and a new value are
            // not mixed.
            if (lines.size() >= 4) {
                top = static_cast<int>(vb::val(lines.at(0)));
                left = static_cast<int>(vb::val(lines.at(1)));
                height = static_cast<int>(vb::val(lines.at(2)));
                width = static_cast<int>(vb::val(lines.at(3)));
            }
            if (lines.size() >= 5) {
                const double ticked = vb::val(lines.at(4));
                if (ticked == 0 || ticked == 1)
                    chkRoundTo->setChecked(ticked == 1);
            }
            if (lines.size() >= 6)
                txtRoundTo->setText(lines.at(5));
        } catch (const vb::Error &) {
        }
    }
    // A size of zero would leave nothing to see, so a small one takes its place.
    if (height == 0)
        height = 600;
    if (width == 0)
        width = 400;
    // Placed before it shows: a window manager takes the place and size a window is mapped
    // with, and may drop a change that follows at once. The size is the outer one, title bar and
    // border included, as the place is.
    ui::setOuterSize(this, QSize(px(width), px(height)));
    move(px(left), px(top));
    ui::setTopmost(this);
    show();

    fGrid->setCol(1);
    // The grid's own colours are kept so that MarkResultCell can give a cell its normal look back.
    m_normalBack = fGrid->backColor();
    m_normalFore = fGrid->foreColor();
    ShowStatusHint(QStringLiteral("Move Pointer over desired area to view help."));
}

void frmCalculator::SaveCalculatorSettings()
{
    try {
        QDir().mkpath(InstallationSettings::programFolder());
        vb::AnsiTextFile file;
        file.create(SettingsFilePath());
        // A maximized or minimized window has no useful place of its own, so fixed values are
        // written in its stead.
        if (isMaximized() || isMinimized()) {
            for (const char *line : { "0", "0", "4830", "4860" })
                file.writeLine(QLatin1String(line));
        } else {
            // The outer frame is saved, as Form_Load sets the outer size; the inner one would make
            // the window shrink with each opening.
            const QRect outer = frameGeometry();
            for (int v : { outer.y(), outer.x(), outer.height(), outer.width() })
                file.writeLine(QString::number(static_cast<int>(ui::twips::fromPixels(v))));
        }
        file.writeLine(chkRoundTo->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        file.writeLine(txtRoundTo->text());
        file.close();
    } catch (const vb::Error &) {
        // Losing the window's place is not worth a message at closing.
    }
}

void frmCalculator::closeEvent(QCloseEvent *event)
{
    SaveCalculatorSettings();
    event->accept();
}

void frmCalculator::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmCalculator::Form_Resize()
{
    layOutPanel();
    const int statusHeight = StatusBar1->sizeHint().height();
    StatusBar1->setGeometry(0, height() - statusHeight, width(), statusHeight);
    // The panel of the status bar follows the bar's width as the window manager gives it.
    StatusPanel->setMinimumWidth(std::max(0, StatusBar1->width() - px(150)));
    // The panel keeps to the right edge, but does not go past the left one when the window is
    // narrower than the panel.
    frameButtons->move(std::max(0, width() - m_panelWidth - px(130)), px(60));
    int gridWidth = width();
    // A hidden panel leaves the whole width to the grid.
    if (widthTwips() < NarrowWidth) {
        frameButtons->hide();
    } else {
        gridWidth = std::max(0, width() - m_panelWidth - px(100));
        frameButtons->show();
    }
    fGrid->setGeometry(0, 0, gridWidth, std::max(0, height() - statusHeight));
    const double gridTwips = ui::twips::fromPixels(gridWidth);
    fGrid->setColWidth(0, static_cast<int>(gridTwips * 0.06));
    fGrid->setColWidth(1, static_cast<int>(gridTwips * 0.80));
    // A lower grid may have lost the current row from view, so it is scrolled back to it.
    if (!fGrid->rowIsVisible(fGrid->row()))
        fGrid->setTopRow(fGrid->row());
}

void frmCalculator::mouseMoveEvent(QMouseEvent *event)
{
    // The pointer is over the bare window here, so the hint of the last control gives way to the
    // general one.
    ShowStatusHint(QStringLiteral("Move Pointer over desired area to view help."));
    QWidget::mouseMoveEvent(event);
}

bool frmCalculator::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter) {
        // Built once, at the first use. A control without an entry leaves the status text
        // unchanged.
        static const QHash<QString, QString> hints {
            { QStringLiteral("chkRoundTo"), QStringLiteral("Toggles between 'Round All Nos To' and 'Round Result To'") },
            { QStringLiteral("cmdCalculate"), QStringLiteral("Calculates entred expressions.") },
            { QStringLiteral("cmdClearScreen"), QStringLiteral("Confirms before deletion If entries are more than 15.") },
            { QStringLiteral("cmdSaveCalculations"), QStringLiteral("Saves calculations of current screen.") },
            { QStringLiteral("cmdRestore"), QStringLiteral("Restores saved screens.") },
            { QStringLiteral("cmdClose"), QStringLiteral("Closes Calculator.") },
            { QStringLiteral("Label1"), QStringLiteral("Shows total of numbers preceded by = .") },
            { QStringLiteral("txtGrandTotal"), QStringLiteral("Totals all numbers preceded by = .") },
            { QStringLiteral("txtLastResult"), QStringLiteral("Shows Result at Last Row.") },
            { QStringLiteral("txtRoundTo"), QStringLiteral("Enter number to round the result or all numbers to that number.") },
        };
        const auto hint = hints.find(watched->objectName());
        if (hint != hints.end())
            ShowStatusHint(*hint);
    } else if (event->type() == QEvent::FocusIn && (watched == txtGrandTotal || watched == txtLastResult)) {
        // The cast holds because both boxes in the condition are line edits. All of the text is
        // selected, ready to be copied.
        auto *box = static_cast<QLineEdit *>(watched);
        box->setSelection(0, static_cast<int>(box->text().size()));
    }
    // The event is passed on, so the controls still handle it themselves.
    return QWidget::eventFilter(watched, event);
}

/*
 * Edits a three-column grid of chakka, quantity and waste in a modal dialog, with running totals
 * below it. The caller fills the pick list with fillChakkas and the grid with setRows, and reads
 * rows and totalQuantity after OK. Three editor controls are shared by all grid rows through GI,
 * whose Change signal runs GI_Change to rewrite the totals. The grid itself holds the rows, with
 * no second copy: closing with Esc does not restore the earlier ones, so the result counts only
 * when the dialog was accepted.
 */
#include "sales/frmChakkaInput.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/MasterEntryForm.h"
#include "core/clsGridInputs.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cmath>

namespace {
// Rounding to two decimals drops the binary residue of added fractions: 0.1 + 0.2 shows as 0.3.
QString plainSum(double v) { return vb::cstr(std::round(v * 100.0) / 100.0); }
}

frmChakkaInput::frmChakkaInput(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmChakkaInput"));
    setModal(true);
    auto* grid = new QGridLayout(this);
    fgChakkaInput_DSFOE = new FlexGrid(this);
    fgChakkaInput_DSFOE->setObjectName(QStringLiteral("fgChakkaInput_DSFOE"));
    fgChakkaInput_DSFOE->setMinimumSize(380, 200);
    fgChakkaInput_DSFOE->setFixedCols(0);
    grid->addWidget(fgChakkaInput_DSFOE, 0, 0, 1, 4);
    strChakkaNo_DSFOE = new Pikro(this);
    strChakkaNo_DSFOE->setObjectName(QStringLiteral("strChakkaNo_DSFOE"));
    strChakkaNo_DSFOE->setSpaceSensitive(true);
    strChakkaNo_DSFOE->setLimitToList(true);
    strChakkaNo_DSFOE->setListHeight(1785);
    nedoChakkaInput_DSFOE = new Nedo(this);
    nedoChakkaInput_DSFOE->setObjectName(QStringLiteral("nedoChakkaInput_DSFOE"));
    nedoChakkaInput_DSFOE->setDataType(Nedo::dtWholeNumber);
    nedoChakkaInput_DSFOE->setDataFormat(QStringLiteral("#,###"));
    nedoChakkaInput_DSFOE->setAlignment(1);
    nedororaWaste_DSFOE = new Nedo(this);
    nedororaWaste_DSFOE->setObjectName(QStringLiteral("nedororaWaste_DSFOE"));
    nedororaWaste_DSFOE->setDataType(Nedo::dtNumberDecimal);
    nedororaWaste_DSFOE->setDataFormat(QStringLiteral("#,###.00"));
    nedororaWaste_DSFOE->setAlignment(1);
    numChakkaWiseTotalQty = new Nedo(this);
    numChakkaWiseTotalQty->setObjectName(QStringLiteral("numChakkaWiseTotalQty"));
    numChakkaWiseTotalQty->setLocked(true);
    numTotalWaste = new Nedo(this);
    numTotalWaste->setObjectName(QStringLiteral("numTotalWaste"));
    numTotalWaste->setLocked(true);
    auto* qtyCaption = new QLabel(QStringLiteral("Total Qty"), this);
    qtyCaption->setObjectName(QStringLiteral("lblCaptions(0)"));
    auto* wasteCaption = new QLabel(QStringLiteral("Total Rora"), this);
    wasteCaption->setObjectName(QStringLiteral("lblCaptions(1)"));
    grid->addWidget(qtyCaption, 1, 0);
    grid->addWidget(numChakkaWiseTotalQty, 1, 1);
    grid->addWidget(wasteCaption, 1, 2);
    grid->addWidget(numTotalWaste, 1, 3);
    cmdChakkaInputOK = new QPushButton(QStringLiteral("OK"), this);
    cmdChakkaInputOK->setObjectName(QStringLiteral("cmdChakkaInputOK"));
    // Push buttons in a QDialog are auto-default, so an Enter meant for a cell could press OK and
    // close the dialog.
    cmdChakkaInputOK->setAutoDefault(false);
    grid->addWidget(cmdChakkaInputOK, 2, 3);
    for (QWidget* w : { static_cast<QWidget*>(strChakkaNo_DSFOE), static_cast<QWidget*>(nedoChakkaInput_DSFOE),
             static_cast<QWidget*>(nedororaWaste_DSFOE) })
        w->hide();

    // GI needs its grid before FormatEntryGrid registers the editors with it. Change is connected
    // after that, so the first formatting does not run the totals.
    GI = new clsGridInputs(this);
    GI->setGrid(fgChakkaInput_DSFOE);
    FormatEntryGrid();
    connect(GI, &clsGridInputs::Change, this, &frmChakkaInput::GI_Change);
    connect(cmdChakkaInputOK, &QPushButton::clicked, this, &frmChakkaInput::cmdChakkaInputOK_Click);
    connect(strChakkaNo_DSFOE, &Pikro::gotFocus, this, [this] {
        strChakkaNo_DSFOE->setListWidth(4000);
        strChakkaNo_DSFOE->setColWidth(0, 1700);
        strChakkaNo_DSFOE->setColWidth(1, 1900);
        strChakkaNo_DSFOE->setColAlignment(0, 1);
        strChakkaNo_DSFOE->setColAlignment(1, 7);
    });
    // Enter on an empty chakka below the first row leaves the grid for OK.
    connect(strChakkaNo_DSFOE, &Pikro::keyDown, this, [this](int& keyCode, int&) {
        // With one heading row, Enter on an empty chakka in row 1 goes on to the normal handling;
        // from row 2 down it means the entry is finished.
        if (keyCode != 13 || fgChakkaInput_DSFOE->row() <= fgChakkaInput_DSFOE->fixedRows()
            || fgChakkaInput_DSFOE->col() != 0 || !strChakkaNo_DSFOE->text().isEmpty())
            return;
        // The code is passed by reference; zeroing it marks this Enter as used before the focus
        // moves.
        keyCode = 0;
        GI->HideControls();
        cmdChakkaInputOK->setFocus(Qt::OtherFocusReason);
    });
    // Installed on the application, so that Esc is seen before the focused editor or the dialog
    // gets it.
    qApp->installEventFilter(this);
    adjustSize();
}

frmChakkaInput::~frmChakkaInput() { qApp->removeEventFilter(this); }

void frmChakkaInput::FormatEntryGrid()
{
    GI->Clear_Cstm();
    GI->SetUnset_IC(0, 0, strChakkaNo_DSFOE, true);
    GI->SetUnset_IC(0, 1, nedoChakkaInput_DSFOE, true);
    GI->SetUnset_IC(0, 2, nedororaWaste_DSFOE, true);
    fgChakkaInput_DSFOE->setFormatString(QStringLiteral("< Chakka No |> Quantity |> Rora Waste"));
    const double w = ui::twips::fromPixels(fgChakkaInput_DSFOE->width());
    // Each column takes about 30% of the grid: a width of 6000 twips gives 1802 per column, 5406
    // for the three.
    for (int c = 0; c < 3; ++c)
        fgChakkaInput_DSFOE->setColWidth(c, int(std::lround(w * 30.0335570469799 / 100)));
}

void frmChakkaInput::fillChakkas(const QList<QVariantList>& rows)
{
    Pikro* p = strChakkaNo_DSFOE;
    p->setCols(2);
    // One data row is kept even for an empty list, and blanked below so that no chakka of an
    // earlier item remains in it.
    p->setRows(p->fixedRows() + std::max<int>(1, int(rows.size())));
    p->setTextMatrix(p->fixedRows(), 0, QString());
    p->setTextMatrix(p->fixedRows(), 1, QString());
    for (int i = 0; i < rows.size(); ++i) {
        p->setTextMatrix(p->fixedRows() + i, 0, rows[i].value(0).toString());
        p->setTextMatrix(p->fixedRows() + i, 1, vb::cstr(rows[i].value(1)));
    }
    p->setMakeSearchTip(QStringLiteral("[0] ([1])"));
}

void frmChakkaInput::setRows(const QList<QStringList>& rows)
{
    FlexGrid* g = fgChakkaInput_DSFOE;
    // Cutting back to the heading drops the former rows, so a second call replaces them and does
    // not append.
    g->setRows(g->fixedRows());
    for (const QStringList& r : rows) {
        const int n = g->rows();
        g->setRows(n + 1);
        for (int c = 0; c < 3; ++c)
            g->setTextMatrix(n, c, r.value(c));
    }
    if (g->rows() == g->fixedRows())
        GI->Clear_Cstm();
    GI_Change();
}

// Returns the rows as they stand, blanks included; the OK handler is what drops the empty ones.
QList<QStringList> frmChakkaInput::rows() const
{
    QList<QStringList> out;
    FlexGrid* g = fgChakkaInput_DSFOE;
    for (int r = g->fixedRows(); r < g->rows(); ++r)
        out.append({ g->textMatrix(r, 0), g->textMatrix(r, 1), g->textMatrix(r, 2) });
    return out;
}

// Summed from the grid again, not read from the total box.
QString frmChakkaInput::totalQuantity() const { return plainSum(GI->Sum(1, 1, 2)); }

void frmChakkaInput::GI_Change()
{
    numChakkaWiseTotalQty->setText(plainSum(GI->Sum(1, 1, 2)));
    numTotalWaste->setText(plainSum(GI->Sum(2, 1, 2)));
}

void frmChakkaInput::cmdChakkaInputOK_Click()
{
    // An open cell is committed first; when that is refused, the dialog stays open with nothing
    // removed or accepted.
    if (!clsGridInputs::CommitOpenControls(this))
        return;
    GI->HideControls();
    GI->DeleteRows(1);
    accept();
}

void frmChakkaInput::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    {
        // The constructor sized the columns before the layout had given the grid its real width,
        // so they are set again here.
        const double w = ui::twips::fromPixels(fgChakkaInput_DSFOE->width());
        for (int c = 0; c < 3; ++c)
            fgChakkaInput_DSFOE->setColWidth(c, int(std::lround(w * 30.0335570469799 / 100)));
    }
    fgChakkaInput_DSFOE->setFocus(Qt::OtherFocusReason);
    if (GI->GridIsEmpty()) {
        fgChakkaInput_DSFOE->setRow(fgChakkaInput_DSFOE->fixedRows());
        fgChakkaInput_DSFOE->setCol(0);
        // The Enter is sent to the grid from the event loop, after this show event has finished.
        // With the dialog as context, the call is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, this, [this] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QApplication::sendEvent(fgChakkaInput_DSFOE, &press);
        });
    }
}

bool frmChakkaInput::eventFilter(QObject* watched, QEvent* event)
{
    // Esc first hides an open cell editor, and only then closes the dialog.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // The filter sees key events of the whole application, also those sent to objects that are
        // no widgets; the cast and the ancestor test leave these and other windows alone.
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && (w == this || isAncestorOf(w))) {
            if (GI->IC_R_Visible)
                GI->HideControls();
            else
                reject();
            // Consumes the key; passed on, the same Esc that hid the editor would also reach
            // QDialog and close it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

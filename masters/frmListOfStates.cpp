/*
 * Shows the state names in a one-column grid with a single Nedo as cell editor, and replaces the
 * stored list when OK is pressed. The constructor builds the window and calls Form_Load, which
 * ties the editor to the grid and reads the table. OK first commits the open cell, then drops rows
 * through the grid inputs, and only then reads the grid and writes it in a transaction. Return,
 * also reached by Esc, leaves an open cell first and asks before closing the window.
 */
#include "masters/frmListOfStates.h"

#include "controls/nedo/Nedo.h"
#include "core/Session.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

frmListOfStates::frmListOfStates(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmListOfStates"));
    setWindowTitle(QStringLiteral("List of States"));
    auto* layout = new QVBoxLayout(this);
    fGrid = new FlexGrid(this);
    fGrid->setObjectName(QStringLiteral("fGrid"));
    fGrid->setFixedCols(0);
    fGrid->setMinimumSize(260, 240);
    layout->addWidget(fGrid);
    nedoStates = new Nedo(fGrid);
    nedoStates->setObjectName(QStringLiteral("nedoStates"));
    nedoStates->readProperties(ui::PropertyBag());
    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdReturn = new QPushButton(QStringLiteral("Return"), this);
    cmdReturn->setObjectName(QStringLiteral("cmdReturn"));
    for (QPushButton* b : { cmdOK, cmdReturn }) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmListOfStates::cmdOK_Click);
    connect(cmdReturn, &QPushButton::clicked, this, &frmListOfStates::cmdReturn_Click);
    // Return is the cancel button: Esc anywhere in the window presses it, also over the editor.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, cmdReturn, &QPushButton::click);
    // Enter in an empty editor leaves the grid (connected before the grid editor takes the box).
    connect(nedoStates, &Nedo::keyPress, this, [this](int& keyAscii) {
        if (keyAscii == 13 && nedoStates->text().isEmpty()) {
            keyAscii = 0;
            GI->HideControls();
            cmdOK->setFocus(Qt::TabFocusReason);
        }
    });
    setProperty("workAreaPlacement", QStringLiteral("top"));
    resize(sizeHint()); // the size its layout asks for, not a stray default
    Form_Load();
}

// Defined here because the header only declares clsGridInputs, and the unique_ptr needs the full
// type to delete it.
frmListOfStates::~frmListOfStates() = default;

void frmListOfStates::Form_Load()
{
    GI = std::make_unique<clsGridInputs>();
    GI->setGrid(fGrid);
    fGrid->setCols(1);
    fGrid->setFormatString(QStringLiteral("List of States"));
    // The grid must already be set on GI and have its column before the editor is tied to it.
    GI->SetUnset_IC(0, 0, nedoStates, true);
    fitColumn();
    // The column follows the grid as the window is laid out and sized.
    fGrid->installEventFilter(this);
    try {
        FillStatesGrid();
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
}

// At 15 twips a pixel, a grid 400 pixels wide gives 6000 twips and a column of 5700. The minimum
// width of 260 pixels keeps the result well above zero.
void frmListOfStates::fitColumn() { fGrid->setColWidth(0, int(ui::twips::fromPixels(fGrid->width())) - 300); }

bool frmListOfStates::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fGrid && event->type() == QEvent::Resize)
        fitColumn();
    // The event is passed on, so the grid still handles its own resize after the column has been
    // fitted.
    return QWidget::eventFilter(watched, event);
}

void frmListOfStates::FillStatesGrid()
{
    fGrid->setRows(fGrid->fixedRows());
    objADO->OpenConnection();
    // Reading by rowid returns the names in the order they were inserted, which is the grid's
    // order from top to bottom at the last OK.
    const auto rows = objADO->CmnConection().rows(QStringLiteral("SELECT strState FROM Ac_States ORDER BY rowid"));
    for (const QVariantList& row : rows)
        fGrid->addItem(row.value(0).toString());
    // The blank row at the end is where the next state is typed.
    fGrid->addItem(QString());
}

void frmListOfStates::cmdOK_Click()
{
    if (!MayWriteThrough(objectName()))
        return;
    // The state typed in the open cell is one of the list, whether OK came by click or by key.
    if (!clsGridInputs::CommitOpenControls(this))
        return;
    GI->DeleteRows(1);
    const int first = fGrid->fixedRows();
    // A single blank row left over counts as an empty list. The method returns before the
    // transaction, so the stored names stay as they were.
    if (fGrid->rows() == first + 1 && fGrid->textMatrix(first, 0).isEmpty()) {
        ui::MsgBox::show(QStringLiteral("No states specified."), vbOKOnly, QStringLiteral("Error!"));
        return;
    }
    db::Connection& cn = objADO->CmnConection();
    try {
        cn.beginTrans();
        cn.execute(QStringLiteral("DELETE FROM Ac_States"));
        // Fixed rows are headings and are skipped: with one fixed row and four rows in all, rows 1
        // to 3 are written.
        for (int r = first; r < fGrid->rows(); ++r)
            cn.execute(QStringLiteral("INSERT INTO Ac_States (strState) VALUES (?)"), { fGrid->textMatrix(r, 0) });
        cn.commitTrans();
    } catch (const db::DbError& e) {
        // The rollback brings back the deleted names, and the window stays open with the typed
        // list. It must cope with no open transaction, since beginTrans itself is inside the try.
        cn.rollbackIfOpen();
        ui::MsgBox::show(e.message, vbOKOnly, QString::number(e.sqliteCode));
        return;
    } catch (const vb::Error& e) {
        cn.rollbackIfOpen();
        ui::MsgBox::show(e.description, vbOKOnly, QString::number(e.number));
        return;
    }
    close();
}

void frmListOfStates::cmdReturn_Click()
{
    QWidget* focus = QApplication::focusWidget();
    // Esc presses the button without moving the focus, so the first Esc in an open cell only hides
    // the editor, and the next one reaches the question. The focus may sit on a child of
    // nedoStates, hence the ancestor test.
    if (focus && (focus == nedoStates || nedoStates->isAncestorOf(focus)) && GI->IC_R_Visible) {
        GI->HideControls();
        fGrid->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ui::MsgBox::show(QStringLiteral("Do you want to close this form?"), vbYesNo | vbQuestion | vbDefaultButton2)
        == vbYes)
        close();
}

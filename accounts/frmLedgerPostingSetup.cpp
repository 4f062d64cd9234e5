#include "accounts/frmLedgerPostingSetup.h"

#include "accounts/mdlAccount.h"
#include "controls/pikro/Pikro.h"
#include "core/FormControls.h"
#include "core/LookupList.h"
#include "core/Session.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlMessages.h"
#include "core/mdlShaper.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

const QStringList& frmLedgerPostingSetup::labourHeads()
{
    static const QStringList heads = { QStringLiteral("Pathai Labour"), QStringLiteral("Kachi Dhuhai Labour"),
        QStringLiteral("Nikasi Labour"), QStringLiteral("Bharai Labour"), QStringLiteral("Jalai Labour") };
    return heads;
}

frmLedgerPostingSetup::frmLedgerPostingSetup(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLedgerPostingSetup"));
    setWindowTitle(QStringLiteral("Ledger Posting Setup"));
    auto* outer = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Setup labour heads"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    outer->addWidget(heading);
    fGrid = new FlexGrid(this);
    fGrid->setObjectName(QStringLiteral("fGrid"));
    outer->addWidget(fGrid);
    strLedgerName = NamedPikro(this, QStringLiteral("strLedgerName"));
    strLedgerName->setLimitToList(true);
    strLedgerName->setAllowZeroLengthString(true);
    strLedgerName->hide();
    cmdSave = NamedButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdReturn = NamedButton(this, QStringLiteral("cmdReturn"), QStringLiteral("&Return"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdReturn);
    outer->addLayout(buttons);
    connect(cmdSave, &QPushButton::clicked, this, &frmLedgerPostingSetup::cmdSave_Click);
    connect(cmdReturn, &QPushButton::clicked, this, &frmLedgerPostingSetup::cmdReturn_Click);
    connect(strLedgerName, &Pikro::gotFocus, this, [this] {
        // The list opens on the ledger already chosen for the head.
        strLedgerName->setText(fGrid->textMatrix(fGrid->row(), 1));
    });

    ScaleFormToScreen(1, this);
    resize(560, 300);
    GI = std::make_unique<clsGridInputs>();
    GI->setGrid(fGrid);
    fGrid->setRedraw(false);
    GI->Clear_Cstm();
    GI->setUseHotKeys(false);
    GI->setAutoRowAdd(false);
    fGrid->setFormatString(QStringLiteral("< Head |< Post to ledger"));
    GI->SetUnset_IC(0, 1, strLedgerName, true);
    fGrid->setRows(fGrid->fixedRows());
    for (const QString& head : labourHeads())
        fGrid->addItem(head + QStringLiteral("\t"));
    fitColumns();
    fGrid->setCol(1);
    fGrid->setRedraw(true);
    qApp->installEventFilter(this);
}

frmLedgerPostingSetup::~frmLedgerPostingSetup() { qApp->removeEventFilter(this); }

void frmLedgerPostingSetup::fitColumns()
{
    const int width = int(ui::twips::fromPixels(fGrid->width()));
    fGrid->setColWidth(0, int(width * 0.363419 + 0.5));
    fGrid->setColWidth(1, int(width * 0.592053 + 0.5));
}

void frmLedgerPostingSetup::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitColumns();
}

QString frmLedgerPostingSetup::ledgerOf(const QString& head) const
{
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r)
        if (fGrid->textMatrix(r, 0) == head)
            return fGrid->textMatrix(r, 1);
    return QString();
}

bool frmLedgerPostingSetup::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(e);
}

void frmLedgerPostingSetup::Form_Activate()
{
    try {
        FillLookupList(strLedgerName,
            QStringLiteral("Select strLedgerName From Ac_LedgerMaster Order By strLedgerName"),
            { .clearMissing = false });
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
}

void frmLedgerPostingSetup::cmdSave_Click()
{
    if (!UserHasRight("chkAdmin")) {
        ui::MsgBox::show(strCurrentUser + QStringLiteral(" is not authorized to use this option."), vbInformation,
            QStringLiteral("Information!"));
        return;
    }
    if (!clsGridInputs::CommitOpenControls(this))
        return;
    GI->HideControls();
    // The chosen heads' ledgers are not kept: Save empties the table and the grid stays as it is.
    try {
        objADO->CmnConection().execute(QStringLiteral("DELETE FROM SetupPosting"));
    } catch (...) {
        ShowErrorMessage(std::current_exception());
        return;
    }
    QCoreApplication::processEvents();
    // The labour movements fall back to their own ledgers: every balance is read again.
    try {
        if (rstBFR_TB)
            rstBFR_TB = BuildBalanceBuffer();
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
}

// No action of its own: the form closes by Esc or its close box.
void frmLedgerPostingSetup::cmdReturn_Click() { }

bool frmLedgerPostingSetup::eventFilter(QObject* watched, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (e->type() != QEvent::KeyPress || !w || (w != this && !isAncestorOf(w)))
        return QWidget::eventFilter(watched, e);
    if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape)
        return false;
    if (strLedgerName->listIsOpen())
        return false;
    if (GI->IC_R_Visible) {
        GI->HideControls();
        return true;
    }
    if (ConfirmYesNo(QStringLiteral("Do you want to close this form?"), QStringLiteral("Confirm!")))
        close();
    return true;
}

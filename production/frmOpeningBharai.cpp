/*
 * Shows two whole numbers, bricks and tiles, read from two settings, and writes them back on Save.
 * The constructor builds the boxes and buttons and then calls Form_Load, which fills the boxes
 * through GetOption. Saving checks the user's right first, then stores both numbers in one
 * transaction and closes the form. Text passes through wholeText in both directions, so the
 * settings are written without thousands commas.
 */
#include "production/frmOpeningBharai.h"

#include "controls/nedo/Nedo.h"
#include "core/FormControls.h"
#include "core/Session.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlMessages.h"
#include "core/mdlShaper.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Form_Load reads and cmdSave_Click writes under these same two names; a name changed here would
// leave the numbers saved earlier unread.
const QString kBriksKey = QStringLiteral("numOpeningBriksBharai");
const QString kTilesKey = QStringLiteral("numOpeningTilesBharai");

// The #,### format of the boxes puts commas into the text, so they are taken out before the number
// is read: 12,500 becomes 12500. An empty box gives 0.
QString wholeText(QString text) { return vb::cstr(vb::val(text.remove(QLatin1Char(',')))); }

}

frmOpeningBharai::frmOpeningBharai(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmOpeningBharai"));
    setWindowTitle(QStringLiteral("Opening Bharai"));
    auto* outer = new QVBoxLayout(this);
    for (const char* note : { "Opening Bharai means number of briks or tiles",
             "filled in the kiln at the start of year or when", "Software was initiated." })
        outer->addWidget(new QLabel(QString::fromLatin1(note), this));
    auto* fields = new QGridLayout;
    auto box = [this](const QString& name) {
        Nedo* n = NamedNedo(this, name, Nedo::dtWholeNumber);
        n->setDataFormat(QStringLiteral("#,###"));
        n->setAlignment(1);
        n->setAutoTab(true);
        return n;
    };
    numOpeningBriks = box(QStringLiteral("numOpeningBriks"));
    numOpeningTiles = box(QStringLiteral("numOpeningTiles"));
    fields->addWidget(NamedLabel(this, QStringLiteral("lblBriks"), QStringLiteral("Opening Briks in the Kiln")), 0, 0);
    fields->addWidget(numOpeningBriks, 0, 1);
    fields->addWidget(NamedLabel(this, QStringLiteral("lblTiles"), QStringLiteral("Opening Tiles in the Kiln")), 1, 0);
    fields->addWidget(numOpeningTiles, 1, 1);
    outer->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdSave = NamedButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdReturn = NamedButton(this, QStringLiteral("cmdReturn"), QStringLiteral("&Return"));
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdReturn);
    outer->addLayout(buttons);
    connect(cmdSave, &QPushButton::clicked, this, &frmOpeningBharai::cmdSave_Click);
    connect(cmdReturn, &QPushButton::clicked, this, &frmOpeningBharai::cmdReturn_Click);
    // Form_Load writes into both boxes, so it can only run after they are made.
    Form_Load();
}

frmOpeningBharai::~frmOpeningBharai() = default;

void frmOpeningBharai::Form_Load()
{
    ScaleFormToScreen(2, this);
    try {
        // A missing or non-numeric setting reads 0.
        numOpeningBriks->setText(wholeText(GetOption(kBriksKey)));
        numOpeningTiles->setText(wholeText(GetOption(kTilesKey)));
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
}

void frmOpeningBharai::cmdSave_Click()
{
    // The Masters menu follows this right; the save checks it itself.
    if (!UserHasRight("chkAddModiDelMasters")) {
        ui::MsgBox::show(strCurrentUser + QStringLiteral(" is not authorized to use this option."), vbInformation);
        return;
    }
    db::Connection& cn = objADO->CmnConection();
    try {
        // Both numbers or neither.
        cn.beginTrans();
        SaveOption(kTilesKey, wholeText(numOpeningTiles->text()));
        SaveOption(kBriksKey, wholeText(numOpeningBriks->text()));
        cn.commitTrans();
    } catch (...) {
        // The undo can fail as well. Its own error is dropped here, so that current_exception
        // below is again the error that stopped the save.
        try {
            cn.rollbackIfOpen();
            // Read again after the rollback, so that rstDefs does not go on holding values the
            // database has just undone.
            if (rstDefs)
                rstDefs->requery();
        } catch (...) {
        }
        ShowErrorMessage(std::current_exception());
        // The form stays open with the typed numbers, so the user can try again.
        return;
    }
    ui::MsgBox::show(QStringLiteral("Saved Successfully."), vbInformation, QStringLiteral("Information!"));
    close();
}

// Typed numbers that were not saved are dropped without a question.
void frmOpeningBharai::cmdReturn_Click() { close(); }

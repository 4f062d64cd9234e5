/*
 * Edits voucher types, keeping the groups allowed on the debit and credit sides as one text per
 * side in hidden boxes while the user works in two one-column grids. On display the texts are
 * split into grid rows; on save the rows are joined back into texts before validation, and
 * writeDetails stores them once more. When recordsets open, a snapshot is taken of the groups that
 * posted vouchers use, and Modify hides those rows so the user cannot take them out. A hidden row
 * still counts as a group when the grids are read.
 */
#include "accounts/frmAc_CreateVoucherTypes.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/FormControls.h"
#include "core/LookupList.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/VbKeys.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

// The system colour of button faces, as a signed 32-bit number.
constexpr qint64 kButtonFace = -2147483633;

MasterEntryConfig typeConfig()
{
    MasterEntryConfig c
        = MasterEntryConfig::forTable(QStringLiteral("frmAc_CreateVoucherTypes"), QStringLiteral("Voucher Types"),
            QStringLiteral("Ac_VoucherTypes"), QStringLiteral("strVoucherTypeID"), QStringLiteral("Voucher Type Name"));
    c.filterFields = { { QStringLiteral("Voucher Type Name"), 0 }, { QStringLiteral("Groups That can be Debited"), 1 },
        { QStringLiteral("Groups That can be Credited"), 2 } };
    c.requiredFields = { QStringLiteral("strVoucherTypeID") };
    // Reached only from the options, which only administrators open.
    c.saveRight = QStringLiteral("chkAdmin");
    c.pageKeys = true;
    return c;
}

// Compared exactly, case included, by isBuiltInType; strVoucherTypeID_Change locks a type whose
// name is in this list.
const char* const kBuiltIn[] = { "Receipts", "Payment", "Journal", "Contra", "Debit Note", "Credit Note", "Auto" };

// A box the user never sees, holding a stored value that a grid or the colour button presents
// instead.
Nedo* hiddenBox(QWidget* parent, const QString& name, int dataType)
{
    Nedo* box = NamedNedo(parent, name, dataType);
    box->hide();
    return box;
}

}

bool frmAc_CreateVoucherTypes::isBuiltInType(const QString& name)
{
    for (const char* t : kBuiltIn)
        if (name == QLatin1String(t))
            return true;
    return false;
}

// Scans for bracket pairs: in "<Cash> <Bank> <Cash>" the first pair closes at 5, the search
// resumes at 6, and the result is Cash, Bank. An empty pair adds nothing, and a "<" without its
// ">" ends the scan with what was found so far.
QStringList frmAc_CreateVoucherTypes::groupsOf(const QString& groupList)
{
    QStringList out;
    int from = 0;
    while (true) {
        const int open = groupList.indexOf(QLatin1Char('<'), from);
        if (open < 0)
            break;
        const int close = groupList.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0)
            break;
        const QString name = groupList.mid(open + 1, close - open - 1);
        if (!name.isEmpty() && !out.contains(name))
            out.append(name);
        from = close + 1;
    }
    return out;
}

QString frmAc_CreateVoucherTypes::groupListOf(const QStringList& groups)
{
    QString out;
    for (const QString& g : groups)
        out += QLatin1Char('<') + g + QStringLiteral("> ");
    return out;
}

// Form_Load comes last because overrides such as DisplayRecord, ClearEntryFields and
// LockDataControls use the boxes, grids and grid helpers without checking that they exist.
frmAc_CreateVoucherTypes::frmAc_CreateVoucherTypes(QWidget* parent)
    : MasterEntryForm(typeConfig(), parent)
{
    strVoucherTypeID = addNedoField(0, QStringLiteral("&0 Voucher Type Name *"), QStringLiteral("strVoucherTypeID"),
        QStringLiteral("Voucher Type Name"), 255, true);
    strDetailsDr = hiddenBox(this, QStringLiteral("strDetailsDr"), Nedo::dtNone);
    strDetailsDr->setProperty("Tag", QStringLiteral("Details"));
    strDetailsCr = hiddenBox(this, QStringLiteral("strDetailsCr"), Nedo::dtNone);
    strDetailsCr->setProperty("Tag", QStringLiteral("Details"));
    numColorCode = hiddenBox(this, QStringLiteral("numColorCode"), Nedo::dtWholeNumber);
    // System colours have the top bit set and so are negative as signed numbers, as kButtonFace
    // is; the box has to accept them.
    numColorCode->setAllowNegativeNumbers(true);

    auto* grids = new QHBoxLayout;
    fgridDr_DSFOE = new FlexGrid(this);
    fgridDr_DSFOE->setObjectName(QStringLiteral("fgridDr_DSFOE"));
    fgridCr_DSFOE = new FlexGrid(this);
    fgridCr_DSFOE->setObjectName(QStringLiteral("fgridCr_DSFOE"));
    grids->addWidget(fgridDr_DSFOE);
    grids->addWidget(fgridCr_DSFOE);
    extraLayout()->addLayout(grids);
    strSecondaryGroupName_DSFOE = newPikro(this, QStringLiteral("strSecondaryGroupName_DSFOE"));
    strSecondaryGroupName_DSFOE->setLimitToList(true);
    strSecondaryGroupNameCR_DSFOE = newPikro(this, QStringLiteral("strSecondaryGroupNameCR_DSFOE"));
    strSecondaryGroupNameCR_DSFOE->setLimitToList(true);
    addTabStop(fgridDr_DSFOE);
    addTabStop(fgridCr_DSFOE);
    cmdColorCode = NamedButton(this, QStringLiteral("cmdColorCode"), QStringLiteral("Choose Color"));
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(cmdColorCode);
    colourRow->addStretch();
    extraLayout()->addLayout(colourRow);
    connect(cmdColorCode, &QPushButton::clicked, this, &frmAc_CreateVoucherTypes::cmdColorCode_Click);
    connect(strVoucherTypeID, &Nedo::change, this, &frmAc_CreateVoucherTypes::strVoucherTypeID_Change);

    // The helpers must exist and know their grids before formatGrid, which gives each one its
    // editor.
    GiCr = std::make_unique<clsGridInputs>();
    GiDr = std::make_unique<clsGridInputs>();
    GiCr->setGrid(fgridCr_DSFOE);
    GiDr->setGrid(fgridDr_DSFOE);
    resize(700, 480);
    formatGrid(fgridCr_DSFOE, GiCr.get(), strSecondaryGroupNameCR_DSFOE, QStringLiteral("Groups That Can be Credited"));
    formatGrid(fgridDr_DSFOE, GiDr.get(), strSecondaryGroupName_DSFOE, QStringLiteral("Groups That Can be Debited"));
    Form_Load();
}

frmAc_CreateVoucherTypes::~frmAc_CreateVoucherTypes() = default;

void frmAc_CreateVoucherTypes::fitGroupColumn(FlexGrid* grid)
{
    // Widths are in twips. A grid 5100 wide gets a column of 4800; one 500 wide gets 300, as the
    // lower limit keeps the column from shrinking to nothing or going negative.
    grid->setColWidth(0, std::max(300, int(ui::twips::fromPixels(grid->width())) - 300));
}

void frmAc_CreateVoucherTypes::resizeEvent(QResizeEvent* event)
{
    MasterEntryForm::resizeEvent(event);
    // The one column fills its grid.
    fitGroupColumn(fgridDr_DSFOE);
    fitGroupColumn(fgridCr_DSFOE);
}

void frmAc_CreateVoucherTypes::formatGrid(FlexGrid* grid, clsGridInputs* gi, Pikro* editor, const QString& heading)
{
    grid->setFixedCols(0);
    grid->setCols(1);
    // The leading "<" is the format string's mark for a left-aligned column and not part of the
    // heading.
    grid->setFormatString(QLatin1Char('<') + heading);
    fitGroupColumn(grid);
    gi->SetUnset_IC(0, 0, editor, true);
    gi->Clear_Cstm();
}

void frmAc_CreateVoucherTypes::afterRecordsetsOpened()
{
    // A snapshot of the groups each type's vouchers use on each side.
    m_usedDr.clear();
    m_usedCr.clear();
    // The side is a column name put straight into the SQL, so it must stay one of the two literals
    // passed below. Names are lowered here and again in HideGroupsInUse, which makes the match
    // ignore case; the line break between type and group keeps two different pairs from running
    // together into one key.
    auto read = [](const QString& side, QSet<QString>& into) {
        const QString sql = QStringLiteral("SELECT DISTINCT M.strVoucherTypeID, L.strSecondaryGroupName FROM "
                                           "Ac_VoucherMaster AS M JOIN Ac_Entries_Ac AS E ON E.numVoucherID = "
                                           "M.numVoucherID JOIN Ac_LedgerMaster AS L ON L.strLedgerName = E.%1")
                                .arg(side);
        for (const QVariantList& row : objADO->CmnConection().rows(sql))
            into.insert(row.value(0).toString().toLower() + QLatin1Char('\n') + row.value(1).toString().toLower());
    };
    read(QStringLiteral("strDrSideLgrID"), m_usedDr);
    read(QStringLiteral("strCrSideLgrID"), m_usedCr);
}

void frmAc_CreateVoucherTypes::FillLookupLists()
{
    const QString groups = QStringLiteral(
        "SELECT DISTINCT strSecondaryGroupName FROM Ac_SecondaryGroups ORDER BY strSecondaryGroupName");
    FillLookupList(strSecondaryGroupName_DSFOE, groups);
    FillLookupList(strSecondaryGroupNameCR_DSFOE, groups);
}

// Runs on each change of the name and again after the form displays a record, clears itself or
// applies rights, so that the rule for built-in types is the last to set these controls. Delete
// needs both a type that is not built in and the user's right. For a built-in type Modify is left
// as it was, since its groups and colour may still be edited.
void frmAc_CreateVoucherTypes::strVoucherTypeID_Change()
{
    const bool builtIn = isBuiltInType(strVoucherTypeID->text());
    strVoucherTypeID->setEnabled(!builtIn);
    cmdDelete->setEnabled(!builtIn && userHas("chkDeleteEntries"));
    if (!builtIn)
        cmdModify->setEnabled(userHas("chkModifyEntries"));
}

// Reads the data rows whatever their height, so groups hidden by HideGroupsInUse are included.
// Blank rows, such as the one added for a new group, are skipped.
QStringList frmAc_CreateVoucherTypes::gridGroups(FlexGrid* grid) const
{
    QStringList out;
    for (int r = grid->fixedRows(); r < grid->rows(); ++r)
        if (!grid->textMatrix(r, 0).trimmed().isEmpty())
            out.append(grid->textMatrix(r, 0));
    return out;
}

void frmAc_CreateVoucherTypes::showGroups(FlexGrid* grid, const QString& text)
{
    // Cutting the grid back to its heading rows drops the previous type's groups, and with them
    // any row height of 0 set on them.
    grid->setRows(grid->fixedRows());
    for (const QString& g : groupsOf(text))
        grid->addItem(g);
}

void frmAc_CreateVoucherTypes::ShowGroupDetails()
{
    showGroups(fgridDr_DSFOE, strDetailsDr->text());
    showGroups(fgridCr_DSFOE, strDetailsCr->text());
}

// The reverse of ShowGroupDetails. The editors are put away and the rows tidied first, so that the
// grids are read only when they are at rest.
void frmAc_CreateVoucherTypes::BuildGroupDetails()
{
    GiDr->HideControls();
    GiCr->HideControls();
    GiDr->DeleteRows(1, QString(), false);
    GiCr->DeleteRows(1, QString(), false);
    // Hidden rows (groups in use) are written back with the others.
    strDetailsDr->setText(groupListOf(gridGroups(fgridDr_DSFOE)));
    strDetailsCr->setText(groupListOf(gridGroups(fgridCr_DSFOE)));
}

// A height of 0 hides a row without removing it. If a Payment voucher debits a ledger of the group
// Expenses, "payment\nexpenses" is in m_usedDr and the row disappears from the debit grid; the
// credit grid is checked against its own set and may still show the group.
void frmAc_CreateVoucherTypes::HideGroupsInUse()
{
    const QString type = keyValue().toLower() + QLatin1Char('\n');
    auto hide = [&](FlexGrid* grid, const QSet<QString>& used) {
        for (int r = grid->fixedRows(); r < grid->rows(); ++r)
            if (used.contains(type + grid->textMatrix(r, 0).toLower()))
                grid->setRowHeight(r, 0);
    };
    hide(fgridDr_DSFOE, m_usedDr);
    hide(fgridCr_DSFOE, m_usedCr);
}

void frmAc_CreateVoucherTypes::ApplyColorCode(quint32 colour)
{
    const QColor c = ui::vbColor(colour);
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    // Qt leaves a child widget's background unpainted unless this is set, so the palette colour
    // alone might not show.
    setAutoFillBackground(true);
    for (QPushButton* b : findChildren<QPushButton*>()) {
        QPalette bp = b->palette();
        bp.setColor(QPalette::Button, c);
        b->setPalette(bp);
    }
    for (FlexGrid* g : { fgridDr_DSFOE, fgridCr_DSFOE }) {
        g->setBackColor(colour);
        g->setBackColorBkg(colour);
    }
}

void frmAc_CreateVoucherTypes::cmdColorCode_Click()
{
    const auto chosen = ui::FileDialogs::colour(int(vb::val(numColorCode->text())));
    if (!chosen)
        return; // cancelled: nothing changes
    numColorCode->setText(QString::number(*chosen));
    ApplyColorCode(quint32(*chosen));
}

// The base fills the hidden boxes first; the grids and the colour are then derived from them.
void frmAc_CreateVoucherTypes::DisplayRecord()
{
    MasterEntryForm::DisplayRecord();
    ShowGroupDetails();
    const QString colour = numColorCode->text();
    // The detour through qint64 matters: converting a negative double directly to an unsigned type
    // is undefined in C++, while the integer conversion wraps. -2147483633 becomes 2147483663,
    // which is 0x8000000F. A record without a colour gets the button face.
    ApplyColorCode(colour.isEmpty() ? quint32(kButtonFace) : quint32(qint64(vb::val(colour))));
    strVoucherTypeID_Change();
}

void frmAc_CreateVoucherTypes::ClearEntryFields()
{
    MasterEntryForm::ClearEntryFields();
    for (auto* gi : { GiDr.get(), GiCr.get() }) {
        gi->Clear_Cstm();
        // The first data row may have been hidden as a group in use; -1 gives it the default
        // height again, so that a new entry does not start in an invisible row.
        gi->Grid()->setRowHeight(gi->Grid()->fixedRows(), -1);
    }
    strVoucherTypeID_Change();
}

void frmAc_CreateVoucherTypes::LockDataControls(bool locked)
{
    MasterEntryForm::LockDataControls(locked);
    GiDr->setLocked(locked);
    GiCr->setLocked(locked);
    cmdColorCode->setEnabled(!locked);
}

// Rows are hidden only once Modify begins, so a type that is merely being viewed shows its full
// list of groups.
void frmAc_CreateVoucherTypes::afterModifyStarted()
{
    HideGroupsInUse();
    for (FlexGrid* g : { fgridCr_DSFOE, fgridDr_DSFOE })
        g->setRows(g->rows() + 1); // a row for a new group
}

// Fills the hidden boxes from the grids ahead of the later checks and the save, and gives a type
// without a chosen colour the button face. It never refuses the save itself.
bool frmAc_CreateVoucherTypes::validateBeforeKeyCheck()
{
    BuildGroupDetails();
    if (numColorCode->text().isEmpty())
        numColorCode->setText(QString::number(kButtonFace));
    return true;
}

// Each side needs at least one group. Hidden rows count, so a type whose only groups are in use
// passes although its grid looks empty. The debit side is checked first, and only the first
// failure is reported.
bool frmAc_CreateVoucherTypes::validateFields()
{
    if (!MasterEntryForm::validateFields())
        return false;
    if (gridGroups(fgridDr_DSFOE).isEmpty()) {
        ui::MsgBox::show(QStringLiteral("Specify Groups that can be Debited in this Voucher Type."), vbOKOnly,
            QStringLiteral("Error!"));
        fgridDr_DSFOE->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (gridGroups(fgridCr_DSFOE).isEmpty()) {
        ui::MsgBox::show(QStringLiteral("Specify Groups that can be Credited in this Voucher Type."), vbOKOnly,
            QStringLiteral("Error!"));
        fgridCr_DSFOE->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void frmAc_CreateVoucherTypes::FindKeyFieldOfMaster(const QString& strValToBeSrchdFrmMstr)
{
    // The whole name, not a beginning of it.
    db::Recordset* rs = masterRecordset();
    // The filters go first, since a type they exclude would otherwise not be among the rows
    // searched.
    ClearAllFilters();
    if (rs && rs->recordCount() > 0) {
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            if (rs->value(QStringLiteral("strVoucherTypeID"))
                    .toString()
                    .compare(strValToBeSrchdFrmMstr, Qt::CaseInsensitive)
                == 0) {
                // The loop has stopped on the matching row, so the form only has to take over the
                // current position.
                MoveToRecord(Move::Current);
                return;
            }
        }
        ui::MsgBox::show(QStringLiteral("Voucher Type Name ") + strValToBeSrchdFrmMstr + QStringLiteral(" not found."),
            vbOKOnly, QStringLiteral("Find Voucher Type Name"));
        return;
    }
    MasterEntryForm::FindKeyFieldOfMaster(strValToBeSrchdFrmMstr);
}

// Escape closes one open grid editor at a time, the credit side first. Setting the key code to 0
// marks the key as used up, so the same press does nothing more. While the search frame is open
// the key is left to others.
bool frmAc_CreateVoucherTypes::handleKey(int& keyCode, int shift)
{
    Q_UNUSED(shift);
    if (keyCode != vbKeyEscape || FrameSearch->isVisible())
        return false;
    for (auto* gi : { GiCr.get(), GiDr.get() }) {
        if (gi->IC_R_Visible) {
            keyCode = 0;
            gi->HideControls();
            return true;
        }
    }
    return false;
}

void frmAc_CreateVoucherTypes::applyRights()
{
    MasterEntryForm::applyRights();
    strVoucherTypeID_Change(); // a built-in type stays undeletable
}

void frmAc_CreateVoucherTypes::writeDetails(SaveMode mode)
{
    // A deleted type has no row left to write lists into.
    if (mode == SaveMode::Delete)
        return;
    // The group lists keep their closing blank, which the binder's trimming of texts drops.
    db::Recordset* rs = masterRecordset();
    rs->setValue(QStringLiteral("strDetailsDr"), groupListOf(gridGroups(fgridDr_DSFOE)));
    rs->setValue(QStringLiteral("strDetailsCr"), groupListOf(gridGroups(fgridCr_DSFOE)));
    rs->update();
}

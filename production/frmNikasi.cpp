/*
 * Enters a voucher with a total quantity for one item, backed by three grids: heaps per chakka,
 * quantities and pay per labourer, and the pawa lines of the date. The base form and the detail
 * grids move the data by the setups defined here, while this code ties the grids to the header
 * boxes. With chakkas in use the total is the sum of the heaps; without them it is typed and
 * turned into a single heap before the lines are checked. Heaps and labour belong to the voucher
 * number but pawa lines belong to the date, so a changed date reloads them separately.
 */
#include "production/frmNikasi.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/clsGridInputs.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The grid setups and the handlers both find their columns through these names, so a column can
// move within its setup without the handlers having to change.
const QString kChakka = QStringLiteral("strChakkaNo");
const QString kHeaped = QStringLiteral("numQtyHeapedUp");
const QString kLabourer = QStringLiteral("strLedgerName");
const QString kLabourQty = QStringLiteral("numNikasiQty");
const QString kRate = QStringLiteral("numRate");
const QString kPerItems = QStringLiteral("numPerItems");
const QString kPawaName = QStringLiteral("strPawaName");
const QString kGherList = QStringLiteral(
    "SELECT strLocationName FROM LocationMaster WHERE strLocationFor = 'Kachi Bharai' ORDER BY strLocationName");

MasterEntryConfig nikasiConfig()
{
    MasterEntryConfig c = MasterEntryConfig::forTable(QStringLiteral("frmNikasi"), QStringLiteral("Nikasi"),
        QStringLiteral("Nikasi"), QStringLiteral("numNikasiVno"), QStringLiteral("Voucher No"));
    c.filterFields = { { QStringLiteral("Voucher No"), 0 }, { QStringLiteral("Date"), 1 },
        { QStringLiteral("Item Name"), 2 }, { QStringLiteral("Remarks"), 3 }, { QStringLiteral("Total Nikasi"), 4 } };
    c.listTitle = QStringLiteral("List Of Nikasi Vouchers");
    // The list gives out strChakkarNo under the name strGherNo; the table and the entry box keep
    // the first name.
    c.listQuery = QStringLiteral("SELECT '' AS strSrNo, Nikasi.numNikasiVno, Nikasi.datDate, Nikasi.strItemName, "
                                 "Nikasi.strRemarks, Nikasi.strChakkarNo as strGherNo, Nikasi.numTotalNikasi FROM "
                                 "Nikasi ORDER BY Nikasi.numNikasiVno");
    c.requiredFields = { QStringLiteral("numNikasiVno"), QStringLiteral("datDate"), QStringLiteral("strItemName"),
        QStringLiteral("numTotalNikasi") };
    c.enterOnlyWhenFilled
        = { QStringLiteral("strItemName"), QStringLiteral("numTotalNikasi"), QStringLiteral("datDate") };
    c.noTipWhileDisplaying = { QStringLiteral("strItemName") };
    c.movementSource = QStringLiteral("Nikasi");
    c.lockedBoxPlainFAsks = true;
    return c;
}

DetailGridSetup heapsSetup()
{
    using C = DetailColumn;
    // Both columns name the same editor and so share one box, which has to be switched between
    // text and number as the current cell moves.
    const QString editor = QStringLiteral("nedoGrdSrc_DSFOE");
    return { .name = QStringLiteral("fGrid_DSFOE"),
        .table = QStringLiteral("NikasiDetails"),
        .keyField = QStringLiteral("numNikasiVno"),
        .orderBy = QStringLiteral("numSrNo"),
        .columns = {
            serialColumn(QStringLiteral(">Sr No"), 11.7521367521368),
            { .field = kChakka, .heading = QStringLiteral("<Chakka No"), .width = 50.3917378917379,
                .editor = C::NedoEditor, .editorName = editor, .required = true },
            { .field = kHeaped, .heading = QStringLiteral(">Qty Heaped Up"), .format = QStringLiteral("0"),
                .width = 28.6680911680912, .editor = C::NedoEditor, .editorName = editor, .required = true },
        },
        .uniqueField = kChakka,
        .emptyKeyEnter = DetailGridSetup::EnterLeavesBelowFirstLine };
}

// Rate and per-items have no editor: they are filled when a labourer is chosen. The amount follows
// from them, so 1500 pieces at a rate of 200 per 1000 come to 200 / 1000 * 1500 = 300. Per-items
// is the divisor and must not be zero.
DetailGridSetup labourSetup()
{
    using C = DetailColumn;
    return { .name = QStringLiteral("fgLabourDet_DSFOE"),
        .table = QStringLiteral("NikasiLabourDetail"),
        .keyField = QStringLiteral("numNikasiVno"),
        .columns = {
            { .field = kLabourer, .heading = QStringLiteral("< Labourer Name "), .width = 78.7103746397695,
                .editor = C::PikroEditor, .editorName = QStringLiteral("strNikasiWala_DSFOE"), .required = true },
            { .field = kLabourQty, .heading = QStringLiteral("> Quantity "), .format = QStringLiteral("0"),
                .width = 16.0302593659942, .editor = C::NedoEditor, .editorName = QStringLiteral("nedoLabourAmt_DSFOE"),
                .required = true },
            { .field = kRate, .heading = QStringLiteral("> Rate ") },
            { .field = kPerItems, .heading = QStringLiteral("> Per Items ") },
            { .field = QStringLiteral("numAmount"), .heading = QStringLiteral("> Amount "),
                .formula = QStringLiteral("(<numRate> / <numPerItems>) * <numNikasiQty>"), .paise = true },
        },
        .uniqueField = kLabourer,
        .emptyKeyEnter = DetailGridSetup::EnterLeavesAnyLine };
}

// These lines are keyed by the date and not by the voucher number, so vouchers of the same date
// share one set of pawa lines. Only the pawa type is required in a line; the status and remarks
// columns share one text editor.
DetailGridSetup pawaSetup()
{
    using C = DetailColumn;
    const QString text = QStringLiteral("strRemarks_DSFOE");
    return { .name = QStringLiteral("fGrid_Pawa_DSFOE"),
        .table = QStringLiteral("Nikasi_PawaDetail"),
        .keyField = QStringLiteral("datDate"),
        .columns = {
            serialColumn(QStringLiteral("^ Sr No "), 8),
            { .field = QStringLiteral("strGherNo"), .heading = QStringLiteral("< Gher No "), .width = 15,
                .editor = C::PikroEditor, .editorName = QStringLiteral("strGherNo_DSFOE") },
            { .field = kPawaName, .heading = QStringLiteral("< Pawa Type "), .width = 20, .editor = C::PikroEditor,
                .editorName = QStringLiteral("strPawaType_DSFOE"), .required = true },
            { .field = QStringLiteral("numQty"), .heading = QStringLiteral("> Quantity "), .format = QStringLiteral("0"),
                .width = 12, .editor = C::NedoEditor, .editorName = QStringLiteral("numBrickQty_DSFOE") },
            { .field = QStringLiteral("strStatus"), .heading = QStringLiteral("< Status "), .width = 12,
                .editor = C::NedoEditor, .editorName = text },
            { .field = QStringLiteral("strRemarks"), .heading = QStringLiteral("< Remarks "), .width = 25,
                .editor = C::NedoEditor, .editorName = text },
        },
        .allowEmptyCells = true,
        .emptyKeyEnter = DetailGridSetup::EnterLeavesBelowFirstLine,
        .headerField = QStringLiteral("datDate") };
}

}

frmNikasi::frmNikasi(QWidget* parent)
    : VoucherEntryForm(nikasiConfig(), QStringLiteral("Nikasi"), parent)
{
    // The order matters: the later calls work on the boxes and grids that buildUi makes, and
    // loadPawaLines takes its key from the date box.
    buildUi();
    ApplyChakkaOption();
    Form_Load();
    loadPawaLines();
}

frmNikasi::~frmNikasi() = default;

void frmNikasi::buildUi()
{
    numNikasiVno = addVoucherNoField(0);
    datDate = addVoucherDateField(1);
    connect(datDate, &Nedo::lostFocus, this, &frmNikasi::datDate_LostFocus);
    strItemName = newPikro(this, QStringLiteral("strItemName"), QStringLiteral("Item Name"));
    addFieldRow(2, QStringLiteral("&2 Item Name *"), strItemName);
    // The gher: its Tag is not shown, it is not required.
    strChakkarNo = newPikro(this, QStringLiteral("strChakkarNo"), QStringLiteral("Item Name"));
    strChakkarNo->setAllowZeroLengthString(true); // optional: left empty, it stays empty
    addFieldRow(3, QStringLiteral("&3 Gher No"), strChakkarNo);

    // Chakka heaps, or in their place the notice that they are turned off.
    heaps = addDetailGrid(heapsSetup());
    fGrid_DSFOE = heaps->grid();
    fGrid_DSFOE->setMinimumSize(300, 160);
    GI = heaps->inputs();
    nedoGrdSrc_DSFOE = heaps->nedo(QStringLiteral("nedoGrdSrc_DSFOE"));
    frameCover = new QFrame(this);
    frameCover->setObjectName(QStringLiteral("frameCover"));
    frameCover->setFrameShape(QFrame::Panel);
    auto* cover = new QVBoxLayout(frameCover);
    auto* off = new QLabel(QStringLiteral("Chakke Wise Nikasi has been turned off"), frameCover);
    off->setObjectName(QStringLiteral("Label3"));
    off->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* how = new QLabel(QStringLiteral("To turn on Chakke wise Nikasi Press F2 (or select Options in the Extras "
                                          "menu), select General tab and check 'Use Chakkas' option."),
        frameCover);
    how->setObjectName(QStringLiteral("Label4"));
    how->setWordWrap(true);
    cover->addWidget(off);
    cover->addWidget(how);
    cover->addStretch();
    // The grid and the notice occupy the same layout cell, so ApplyChakkaOption can swap them by
    // visibility alone and the rows around them stay in place.
    auto* heapArea = new QWidget(this);
    auto* stack = new QGridLayout(heapArea);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(fGrid_DSFOE, 0, 0);
    stack->addWidget(frameCover, 0, 0);
    // Only the caption is added here, without a field. The heap area then goes into the last row
    // of the layout, so no other row may be added between these two steps. ApplyChakkaOption later
    // finds this caption by its index 4.
    QLabel* heapCaption = addFieldRow(4, QStringLiteral("&4  Chakke Wise Nikasi Detail"), nullptr);
    heapCaption->setBuddy(fGrid_DSFOE);
    heapCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fieldsLayout()->addWidget(heapArea, fieldsLayout()->rowCount() - 1, 1);
    addTabStop(fGrid_DSFOE);

    numTotalNikasi = addNedoField(20, QStringLiteral("Total Nikasi *"), QStringLiteral("numTotalNikasi"),
        QStringLiteral("Total Nikasi"), 0, true, Nedo::dtWholeNumber);
    numTotalNikasi->setDataFormat(QStringLiteral("#,###"));
    numTotalNikasi->setAlignment(1);
    strRemarks
        = addNedoField(5, QStringLiteral("&5 Remarks"), QStringLiteral("strRemarks"), QStringLiteral("Remarks"), 100);

    // Labourers and the date's pawa lines, one above the other on the right.
    labour = addDetailGrid(labourSetup());
    fgLabourDet_DSFOE = labour->grid();
    fgLabourDet_DSFOE->setMinimumSize(347, 163);
    GL = labour->inputs();
    strNikasiWala_DSFOE = labour->pikro(QStringLiteral("strNikasiWala_DSFOE"));
    strNikasiWala_DSFOE->setSpaceSensitive(true);
    nedoLabourAmt_DSFOE = labour->nedo(QStringLiteral("nedoLabourAmt_DSFOE"));
    nedoLabourAmt_DSFOE->setDataType(Nedo::dtWholeNumber);
    nedoLabourAmt_DSFOE->setDataFormat(QStringLiteral("#,###"));
    nedoLabourAmt_DSFOE->setAlignment(1);

    pawa = addDetailGrid(pawaSetup());
    fGrid_Pawa_DSFOE = pawa->grid();
    fGrid_Pawa_DSFOE->setMinimumSize(345, 161);
    GI_Pawa = pawa->inputs();
    strGherNo_DSFOE = pawa->pikro(QStringLiteral("strGherNo_DSFOE"));
    strGherNo_DSFOE->setSpaceSensitive(true);
    strPawaType_DSFOE = pawa->pikro(QStringLiteral("strPawaType_DSFOE"));
    strPawaType_DSFOE->setSpaceSensitive(true);
    strPawaType_DSFOE->setDataType(Pikro::dtNone);
    strPawaType_DSFOE->setAllowZeroLengthString(true);
    numBrickQty_DSFOE = pawa->nedo(QStringLiteral("numBrickQty_DSFOE"));
    numBrickQty_DSFOE->setDataType(Nedo::dtWholeNumber);
    numBrickQty_DSFOE->setDataFormat(QStringLiteral("#,###"));
    numBrickQty_DSFOE->setAlignment(1);
    strRemarks_DSFOE = pawa->nedo(QStringLiteral("strRemarks_DSFOE"));
    strRemarks_DSFOE->setDataType(Nedo::dtAlfaNumeric);
    strRemarks_DSFOE->setMaxLength(200);

    auto* right = new QWidget(this);
    auto* column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    auto* labourCaption = new QLabel(QStringLiteral("Labour Wise Nikasi Detail (Non Salaried Class Only)"), right);
    labourCaption->setObjectName(QStringLiteral("Label1"));
    column->addWidget(labourCaption);
    column->addWidget(fgLabourDet_DSFOE, 1);
    auto* pawaCaption = new QLabel(QStringLiteral("Pawa Detail"), right);
    pawaCaption->setObjectName(QStringLiteral("Label5"));
    column->addWidget(pawaCaption);
    column->addWidget(fGrid_Pawa_DSFOE, 1);
    // The right-hand column spans as many rows as the layout has at this moment, so this has to
    // come after the field rows on the left have been added.
    fieldsLayout()->addWidget(right, 0, 2, fieldsLayout()->rowCount(), 1);
    fieldsLayout()->setColumnStretch(2, 1);
    addTabStop(fgLabourDet_DSFOE);
    addTabStop(fGrid_Pawa_DSFOE);

    // The form's handlers run before the grid inputs' own (which listen from the first formatting).
    connect(
        strNikasiWala_DSFOE, &Pikro::keyPress, this, &frmNikasi::strNikasiWala_DSFOE_KeyPress, Qt::DirectConnection);
    // A change among the heaps runs straight on to the total, so the disabled total box keeps up
    // while the user types.
    connect(GI, &clsGridInputs::Change, this, &frmNikasi::GI_Change);
    // The handler takes its arguments by reference and may have to act before the grid inputs go
    // on, so the connection is direct: the handler finishes before the signal returns.
    connect(GI_Pawa, &clsGridInputs::AddText, this, &frmNikasi::GI_Pawa_AddText, Qt::DirectConnection);
    // The editor is set both when it is about to be shown and when the current cell moves, so it
    // fits its column whichever of the two comes first.
    connect(GI, &clsGridInputs::OnShowInputControl, this, [this](bool&) { heapEditorFollowsColumn(); });
    connect(fGrid_DSFOE, &FlexGrid::rowColChange, this, &frmNikasi::heapEditorFollowsColumn);
}

// Switches the form between the two ways of getting the total. It is called at construction and
// again from FillLookupLists, so it sets both states in full and can be repeated without harm.
void frmNikasi::ApplyChakkaOption()
{
    const bool use = blnUseChakka;
    // The caption is looked up by its index and may not be found, hence the test before it is
    // used.
    if (QLabel* caption = lblCaption(4))
        caption->setVisible(use);
    fGrid_DSFOE->setVisible(use);
    frameCover->setVisible(!use);
    if (!use)
        frameCover->lower();
    // The total can be typed only without chakkas. With them the box is closed, because GI_Change
    // would overwrite whatever was entered.
    numTotalNikasi->setEnabled(!use);
    numTotalNikasi->setForeColor(use ? 0x0000FF : 0x000000);
}

// One editor serves both columns: upper-case text for the chakka, a whole number for the heap.
void frmNikasi::heapEditorFollowsColumn()
{
    if (fGrid_DSFOE->col() == heaps->col(kChakka)) {
        nedoGrdSrc_DSFOE->setDataType(Nedo::dtNoneButUpperCase);
        nedoGrdSrc_DSFOE->setDataFormat(QString());
        nedoGrdSrc_DSFOE->setAlignment(0);
    } else {
        // Each branch sets the type, the format and the alignment, because the shared editor keeps
        // whatever the other column left behind.
        nedoGrdSrc_DSFOE->setDataType(Nedo::dtWholeNumber);
        nedoGrdSrc_DSFOE->setDataFormat(QStringLiteral("#,###"));
        nedoGrdSrc_DSFOE->setAlignment(1);
    }
}

// Heaps of 1200 and 800 give a total of 2000. Without chakkas the typed total is left alone, so
// validateBeforeKeyCheck can call this in either mode.
void frmNikasi::GI_Change()
{
    if (blnUseChakka)
        numTotalNikasi->setText(vb::cstr(GI->Sum(heaps->col(kHeaped), 1, 2)));
}

// Reacts only when a pawa type is entered: a status or remark still empty in that row becomes NA,
// while one already typed is kept. Text going into other columns, or a pawa type being emptied,
// changes nothing.
void frmNikasi::GI_Pawa_AddText(int& Row, int& Col, QString& Text, bool& /*Cancel*/)
{
    if (Col != pawa->col(kPawaName) || Text.isEmpty())
        return;
    for (const QString& field : { QStringLiteral("strStatus"), QStringLiteral("strRemarks") })
        if (fGrid_Pawa_DSFOE->textMatrix(Row, pawa->col(field)).isEmpty())
            fGrid_Pawa_DSFOE->setTextMatrix(Row, pawa->col(field), QStringLiteral("NA"));
}

// A labourer chosen: his rate and per-items come with him; a stored line confirmed again with
// the same labourer keeps the rate it was saved with.
void frmNikasi::strNikasiWala_DSFOE_KeyPress(int& KeyAscii)
{
    // Only Enter (13) in the visible editor counts as a choice; other keys pass through untouched.
    if (KeyAscii != 13 || !strNikasiWala_DSFOE->isVisible())
        return;
    const int r = fgLabourDet_DSFOE->row();
    const int lr = strNikasiWala_DSFOE->row();
    // Column 1 is the ledger name, which is what the grid cell holds; column 0 is only the
    // nickname by which the list is searched. The comparison below would fail for a stored line if
    // it used the nickname.
    const QString chosen = strNikasiWala_DSFOE->textMatrix(lr, 1);
    if (recordShown() && !chosen.isEmpty() && labour->cellText(r, kLabourer) == chosen)
        return;
    const double rate = vb::val(strNikasiWala_DSFOE->textMatrix(lr, 2));
    // Without a rate nothing is copied, and the row keeps the rate and per-items it had. The rates
    // are looked at again for every filled line in validateBeforeKeyCheck.
    if (rate == 0) {
        ui::MsgBox::show(
            QStringLiteral("Labour Rate is not Specified."), vbOKOnly | vbCritical, QStringLiteral("Error!"));
        return;
    }
    // A labourer without per-items is paid per 1000, which also keeps the divisor of the amount
    // from being zero: a rate of 250 with 4000 pieces gives 250 / 1000 * 4000 = 1000.
    const double per = vb::val(strNikasiWala_DSFOE->textMatrix(lr, 3));
    fgLabourDet_DSFOE->setTextMatrix(r, labour->col(kRate), strNikasiWala_DSFOE->textMatrix(lr, 2));
    fgLabourDet_DSFOE->setTextMatrix(
        r, labour->col(kPerItems), per == 0 ? QStringLiteral("1000") : strNikasiWala_DSFOE->textMatrix(lr, 3));
}

void frmNikasi::FillLookupLists()
{
    FillLookupList(strItemName,
        QStringLiteral("SELECT strNickName, strItemName FROM Src_FinishedItems ORDER BY strNickName"),
        { .dataCol = 1 });
    // The order of these columns is a contract with strNikasiWala_DSFOE_KeyPress, which reads the
    // name, rate and per-items by position as columns 1, 2 and 3. A column inserted before them
    // would put wrong figures into the labour lines.
    FillLookupList(strNikasiWala_DSFOE,
        QStringLiteral("SELECT strNickName, strLedgerName, numLabourRate, numPerItems FROM Src_LedgerMaster WHERE "
                       "strSecondaryGroupName IN ('Nikasi Personnel') ORDER BY strNickName"),
        { .dataCol = 1, .focusWhenCleared = false });
    // The header and the pawa grid offer the same ghers, so both lists are filled from one query.
    FillLookupList(strChakkarNo, kGherList);
    FillLookupList(strGherNo_DSFOE, kGherList, { .focusWhenCleared = false });
    FillLookupList(strPawaType_DSFOE, QStringLiteral("SELECT strPawaName FROM PawaMaster ORDER BY strPawaName"),
        { .focusWhenCleared = false });
    // Every activation: the option may have changed in the options window meanwhile.
    ApplyChakkaOption();
}

// The stored lines of the date in the box (none for a text that is no date), with one row to
// type in when there are none.
void frmNikasi::loadPawaLines()
{
    pawa->load(headerValue(QStringLiteral("datDate")));
    // A row count equal to the fixed rows means that only the heading is there. The added line
    // gets its serial number by hand, in column 0.
    if (fGrid_Pawa_DSFOE->rows() == fGrid_Pawa_DSFOE->fixedRows()) {
        pawa->ensureLine();
        fGrid_Pawa_DSFOE->setTextMatrix(fGrid_Pawa_DSFOE->fixedRows(), 0, QStringLiteral("1"));
    }
}

// Only a changed date brings other lines: leaving the box again keeps what was typed meanwhile.
void frmNikasi::datDate_LostFocus()
{
    // A null key means that the grid stands for no date, as after clearing. Without the second
    // test, a box without a valid date would then match it and pass as unchanged; with it, the
    // lines are loaded again.
    if (headerValue(QStringLiteral("datDate")) == pawa->loadedKey() && !pawa->loadedKey().isNull())
        return;
    loadPawaLines();
}

void frmNikasi::DisplayRecord()
{
    VoucherEntryForm::DisplayRecord();
    // A stored voucher can belong to a date without pawa lines; the grid still needs one numbered
    // row, because afterModifyStarted reads the first row without checking that it exists.
    if (fGrid_Pawa_DSFOE->rows() == fGrid_Pawa_DSFOE->fixedRows()) {
        pawa->ensureLine();
        fGrid_Pawa_DSFOE->setTextMatrix(fGrid_Pawa_DSFOE->fixedRows(), 0, QStringLiteral("1"));
    }
}

// The pawa grid empties with the form; it shows no date's lines, so leaving the date box brings
// the date's stored lines back before a voucher saved next replaces them.
void frmNikasi::ClearEntryFields()
{
    // The base class clears first, and the pawa grid is then formatted afresh, so the blank
    // numbered row set up here is what remains.
    VoucherEntryForm::ClearEntryFields();
    pawa->format();
    pawa->ensureLine();
    fGrid_Pawa_DSFOE->setTextMatrix(fGrid_Pawa_DSFOE->fixedRows(), 0, QStringLiteral("1"));
}

void frmNikasi::afterModifyStarted()
{
    // Numbers the first row only when both its serial and its contents are empty, so a stored or
    // partly typed line is not touched. Loading, showing and clearing each leave at least one row
    // for this to look at.
    if (fGrid_Pawa_DSFOE->textMatrix(fGrid_Pawa_DSFOE->fixedRows(), 0).isEmpty()
        && pawa->lineEmpty(fGrid_Pawa_DSFOE->fixedRows()))
        fGrid_Pawa_DSFOE->setTextMatrix(fGrid_Pawa_DSFOE->fixedRows(), 0, QStringLiteral("1"));
}

// Without chakkas the whole total is one heap in chakka "1".
bool frmNikasi::beforeLinesChecked()
{
    if (blnUseChakka)
        return true;
    // Cuts the grid to a single row and blanks it, since that row may still hold an earlier heap.
    // A typed total of 800 then becomes serial 1, chakka 1, heap 800. This must happen before the
    // lines are checked, because both heap columns are required.
    const int first = fGrid_DSFOE->fixedRows();
    fGrid_DSFOE->setRows(first + 1);
    for (int c = 0; c < fGrid_DSFOE->cols(); ++c)
        fGrid_DSFOE->setTextMatrix(first, c, QString());
    fGrid_DSFOE->setTextMatrix(first, 0, QStringLiteral("1"));
    fGrid_DSFOE->setTextMatrix(first, heaps->col(kChakka), QStringLiteral("1"));
    fGrid_DSFOE->setTextMatrix(first, heaps->col(kHeaped), vb::cstr(vb::val(numTotalNikasi->text())));
    return true;
}

// Reports a refused line and makes its cell the current one. The grid scrolls only if the row is
// out of sight, and the focus moves last, once the message has been closed and the cell is set.
void frmNikasi::refuseLine(DetailGrid* grid, int row, int col, const QString& message)
{
    ui::MsgBox::show(message, vbOKOnly | vbCritical, QStringLiteral("Error!"));
    FlexGrid* g = grid->grid();
    g->setRow(row);
    g->setCol(col);
    if (!g->rowIsVisible(row))
        g->setTopRow(row);
    g->setFocus(Qt::OtherFocusReason);
}

// After the grids dropped their empty lines (and the user let incomplete ones go).
bool frmNikasi::validateBeforeKeyCheck()
{
    // The row count is tested before lineEmpty, so a grid left with no lines is not asked about a
    // row it does not have.
    const int first = fGrid_DSFOE->fixedRows();
    if (blnUseChakka && (fGrid_DSFOE->rows() <= first || heaps->lineEmpty(first))) {
        ui::MsgBox::show(QStringLiteral("Incomplete Nikasi Detail."), vbOKOnly, QStringLiteral("Error!"));
        fGrid_DSFOE->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Dropping empty or incomplete lines can change the heaps, so the total is taken again before
    // the labour quantities are measured against it.
    GI_Change();
    // A labour line is paid at its rate: one without a rate would be saved with no amount.
    double labourQty = 0;
    for (int r = fgLabourDet_DSFOE->fixedRows(); r < fgLabourDet_DSFOE->rows(); ++r) {
        if (labour->lineEmpty(r))
            continue;
        // Per-items is tested along with the rate because it divides the rate in the amount
        // formula. Empty lines were skipped above, so a spare row at the end does not stop the
        // save.
        if (labour->cellValue(r, kRate) == 0 || labour->cellValue(r, kPerItems) == 0) {
            refuseLine(labour, r, labour->col(kLabourer), QStringLiteral("Labour Rate is not Specified."));
            return false;
        }
        labourQty += labour->cellValue(r, kLabourQty);
    }
    // Labour may cover less than the total but not more: with a total of 1000, quantities of 600
    // and 400 pass and 600 and 401 are refused. Rounding the sum to two places keeps tiny
    // floating-point remainders from refusing an exact match.
    if (vb::roundHalfAway(labourQty, 2) > vb::val(numTotalNikasi->text())) {
        ui::MsgBox::show(QStringLiteral("Total Nikasi cannot be less than the total quantity given in 'Labour wise "
                                        "Nikasi Detail'."),
            vbOKOnly | vbCritical, QStringLiteral("Error!"));
        fgLabourDet_DSFOE->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

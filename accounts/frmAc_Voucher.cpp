/*
 * Enters, changes, finds and prints vouchers, each a header with a grid of debit and credit lines.
 * ShowCellEditor lays one of three floating editors over the current cell; the editor writes its
 * value back into the grid and GotoNextCell opens the next one. The grid text is therefore the
 * store of the lines, and totals, checks, saving and slips read it. A save checks the form in
 * ValidateVoucher, puts the lines into the engine's buffer in validateFields, settles ID and
 * number in claimKeys, stores in writeRecord and corrects balances in afterCommit. The ID and
 * number shown for a new voucher are proposals until claimKeys, remembered in the m_proposed
 * members.
 */
#include "accounts/frmAc_Voucher.h"

#include "accounts/VoucherSlips.h"
#include "accounts/clsAccounts.h"
#include "accounts/mdlAccount.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/DetailGrid.h"
#include "core/FormControls.h"
#include "core/LookupList.h"
#include "core/OpenSourceDocument.h"
#include "core/Session.h"
#include "core/clsADO.h"
#include "core/clsZarelsReporting.h"
#include "core/frmPBar.h"
#include "core/mdlLocal.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/FilterExpression.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/VbError.h"
#include "platform/runtime/vb.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/VbKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// These texts are more than labels: they fill the side cells, end the balance texts ("250.00 Dr")
// and lead a search criterion. The comparisons with them respect case.
const QString kDr = QStringLiteral("Dr");
const QString kCr = QStringLiteral("Cr");
const QString kAuto = QStringLiteral("Auto");
// The order of the visible grid columns. The grid has two more, 5 and 6, which sizeGridColumns
// keeps at zero width.
constexpr int ColSide = 0;
constexpr int ColLedger = 1;
constexpr int ColBalance = 2;
constexpr int ColDebit = 3;
constexpr int ColCredit = 4;
// The grid measures in twips, the Qt widgets in pixels. Every position taken from the grid is
// divided by this: 1500 twips are 100 pixels.
constexpr int TwipsPerPixel = 15;

// The ledgers as the voucher lists them: one row under its name for every ledger, and one more as
// "nick-name" for a ledger with a nick name; a row stands for the ledger's name (column 1), which
// the list also searches.
const QString kLedgerList = QStringLiteral(
    "SELECT strNickName || '-' || strLedgerName AS strNickName, strLedgerName, strDefOpposition, "
    "strSecondaryGroupName, chkAutoFilterTax, numTaxRate, strTaxEntryGoesTo, strAddress FROM Ac_qryLM_Combined "
    "WHERE ifnull(strNickName, '') <> '' "
    "UNION ALL SELECT strLedgerName, strLedgerName, strDefOpposition, strSecondaryGroupName, chkAutoFilterTax, "
    "numTaxRate, strTaxEntryGoesTo, strAddress FROM Ac_qryLM_Combined "
    "ORDER BY 1 COLLATE UPPERCODE");
// The code uses the columns by position: 1 and 2 hold the groups that may be debited and credited,
// each written as "<Group>", and 3 holds the type's colour. Auto is left out, so a clerk cannot
// choose it for a voucher.
const QString kTypeList
    = QStringLiteral("SELECT strVoucherTypeID, strDetailsDr, strDetailsCr, numColorCode FROM Ac_VoucherTypes "
                     "WHERE strVoucherTypeID <> 'Auto' ORDER BY strVoucherTypeID");
const QString kVehicleList = QStringLiteral("SELECT strNickName, strVehicleNo FROM Src_Vehicles ORDER BY strNickName");

MasterEntryConfig voucherConfig()
{
    MasterEntryConfig c;
    c.formName = QStringLiteral("frmAc_Voucher");
    c.caption = QStringLiteral("Voucher");
    c.keyField = QStringLiteral("numVoucherID");
    c.keyCaption = QStringLiteral("Voucher ID");
    c.numericKey = true;
    c.keyCheckedByForm = true; // validateFields seeks the ID; the save makes sure of it
    // The lists refilled on coming back put the chosen type's print buttons after the rights.
    c.rightsBeforeLookupLists = true;
    // The window's keys are Esc and Ctrl+F; its boxes move on themselves: Enter on a focused
    // button presses it.
    c.enterPressesButtons = true;
    c.lockedBoxArrowsAsk = true;
    c.nothingShownFocus = QStringLiteral("fGrid");
    // The numbers are field positions in the voucher buffer, used as such by the search. The
    // exception is 7, which cmdVoucherApplyFilter_Click takes as the order to search the lines
    // instead.
    c.filterFields = { { QStringLiteral("Voucher No"), 0 }, { QStringLiteral("Voucher Type"), 2 },
        { QStringLiteral("Voucher Date"), 3 }, { QStringLiteral("Naration"), 4 },
        { QStringLiteral("Voucher Body"), 7 } };
    return c;
}

db::Connection& connection() { return objADO->CmnConection(); }

// Val stops at the first character that is no part of a number, so the commas have to go first:
// "1,250.50" gives 1250.5 and not 1. An empty cell counts as 0.
double amountOf(const QString& cell) { return vb::val(QString(cell).remove(QLatin1Char(','))); }

// The colour number keeps red in its lowest byte: 0xC0FFFF is red 255, green 255, blue 192. A
// number with the top bit set names a system colour; all of those are shown as the palette's
// button colour.
QColor vbColour(quint32 colour)
{
    if (colour & 0x80000000u)
        return QApplication::palette().color(QPalette::Button);
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// The day-first patterns are tried before the general conversion, so 03/04 is read as 3 April
// whatever order vb::cdate would choose. Text that is no date gives an invalid QDate, which
// callers have to test.
QDate dateOfText(const QString& text)
{
    for (const char* pattern : { "dd-MM-yyyy", "dd/MM/yyyy", "d-M-yyyy", "d/M/yyyy" }) {
        const QDate d = QDate::fromString(text.trimmed(), QLatin1String(pattern));
        if (d.isValid())
            return d;
    }
    return vb::isDate(text) ? vb::cdate(text).date() : QDate();
}

// The balance text of a new voucher's line as the balance buffer shows it afterwards: a balance
// growing on its own side in plain number form, any other result with two decimals.
QString adjustedBalance(const QString& before, double debit, double credit)
{
    // Val reads the figure and ignores the side after it. From "100.00 Dr" a debit of 50 gives
    // "150 Dr" and a credit of 130 gives "30.00 Cr". Text that does not end in Dr is treated as a
    // credit balance, so the caller must sort out texts with no side beforehand.
    const double b = vb::val(before);
    if (before.endsWith(kDr)) {
        if (debit > 0)
            return vb::cstr(b + debit) + QStringLiteral(" Dr");
        return b - credit >= 0 ? vb::format(b - credit, QStringLiteral("#0.00")) + QStringLiteral(" Dr")
                               : vb::format(credit - b, QStringLiteral("#0.00")) + QStringLiteral(" Cr");
    }
    if (credit > 0)
        return vb::cstr(b + credit) + QStringLiteral(" Cr");
    return b - debit >= 0 ? vb::format(b - debit, QStringLiteral("#0.00")) + QStringLiteral(" Cr")
                          : vb::format(debit - b, QStringLiteral("#0.00")) + QStringLiteral(" Dr");
}

// The balance buffer's text for a ledger; empty when the buffer or the ledger is missing (a
// balance shown for information never stops an entry or a save).
QString balanceOf(const QString& ledger)
{
    try {
        if (!rstBFR_TB || !rstBFR_TB->isOpen() || rstBFR_TB->recordCount() == 0)
            return {};
        // The search moves the current row of the shared balance buffer, and the value below is
        // read from that row.
        if (!rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), ledger))
            return {};
        return rstBFR_TB->value(QStringLiteral("NewCbal")).toString();
    } catch (...) {
        return {};
    }
}

}

frmAc_Voucher::frmAc_Voucher(QWidget* parent)
    : MasterEntryForm(voucherConfig(), parent)
{
    // The widgets must exist before loading starts, because afterRecordsetsOpened formats the grid
    // and fills the boxes.
    buildUi();
    Form_Load();
}

frmAc_Voucher::~frmAc_Voucher() = default;

QStringList frmAc_Voucher::listQueries() { return { kLedgerList, kTypeList, kVehicleList }; }

// ---------------------------------------------------------------------------------------------
// Building

void frmAc_Voucher::buildUi()
{
    auto label = [this](const char* name, const QString& text) { return NamedLabel(this, QLatin1String(name), text); };

    strVoucherTypeID = newPikro(this, QStringLiteral("strVoucherTypeID"), QStringLiteral("Voucher Type"));
    strVoucherTypeID->setLimitToList(true);
    strVoucherTypeID->setAutoTab(true);
    numVoucherID = newNedo(this, QStringLiteral("numVoucherID"), Nedo::dtWholeNumber);
    numVoucherID->setDataFormat(QStringLiteral("#,###"));
    numVoucherID->setMaxLength(10);
    numVoucherID->setAlignment(1);
    numVoucherID->setRefusalCaption(QStringLiteral("Voucher No"));
    numVoucherNo = new QLineEdit(this);
    numVoucherNo->setObjectName(QStringLiteral("numVoucherNo"));
    numVoucherNo->setAlignment(Qt::AlignRight);
    datVoucherDate = newNedo(this, QStringLiteral("datVoucherDate"), Nedo::dtDate);
    datVoucherDate->setDataFormat(QStringLiteral("dd-MM-yyyy"));
    datVoucherDate->setMaxLength(10);
    // An impossible date is refused at save, never replaced by today's.
    datVoucherDate->setKeepImpossibleDate(true);
    lblVoucherType = label("lblVoucherType", QStringLiteral("&1 Voucher Type"));
    lblVoucherType->setBuddy(strVoucherTypeID);
    lblVoucherID = label("lblVoucherID", QStringLiteral("Voucher No."));
    lblVoucherNo = label("lblVoucherNo", QStringLiteral("No. "));
    lblDate = label("lblDate", QStringLiteral("&3 Voucher Date"));
    lblDate->setBuddy(datVoucherDate);
    lblDay = label("lblDay", QString());

    auto* header = new QGridLayout;
    m_header = header;
    header->setColumnStretch(0, 1);
    header->addWidget(lblVoucherType, 0, 1);
    header->addWidget(strVoucherTypeID, 0, 2, 1, 3);
    header->addWidget(lblVoucherID, 1, 1);
    header->addWidget(numVoucherID, 1, 2);
    header->addWidget(lblVoucherNo, 1, 3);
    header->addWidget(numVoucherNo, 1, 4);
    header->addWidget(lblDate, 2, 1);
    header->addWidget(datVoucherDate, 2, 2);
    header->addWidget(lblDay, 2, 3, 1, 2);
    extraLayout()->addLayout(header);

    lbl2 = label("lbl2", QStringLiteral("&4 Voucher Body"));
    fGrid = new FlexGrid(this);
    fGrid->setObjectName(QStringLiteral("fGrid"));
    fGrid->setMinimumSize(671, 200);
    lbl2->setBuddy(fGrid);
    extraLayout()->addWidget(lbl2);
    extraLayout()->addWidget(fGrid, 1);

    lstDrCr = new QListWidget(this);
    lstDrCr->setObjectName(QStringLiteral("lstDrCr"));
    // The order is fixed: row 0 is Dr and row 1 is Cr, and ShowCellEditor, chooseSide and
    // pikroParticulars_Enter select by these numbers.
    lstDrCr->addItems({ kDr, kCr });
    lstDrCr->setFixedSize(60, 40);
    lstDrCr->hide();
    pikroParticulars = newPikro(this, QStringLiteral("pikroParticulars"));
    pikroParticulars->setLimitToList(true);
    pikroParticulars->setAutoTab(false);
    // The lines' ledger editor, as every grid's list editor: an editor left empty stays empty.
    pikroParticulars->setCompletesEmptyBox(false);
    pikroParticulars->hide();
    nedoAmount = newNedo(this, QStringLiteral("nedoAmount"));
    makeNumberBox(nedoAmount);
    nedoAmount->setRefusesUnstorableNumbers(false); // refused as the line's debit or credit amount
    nedoAmount->hide();

    lblTotal = label("lblTotal", QStringLiteral("Total"));
    txtSumDrSide = new QLineEdit(this);
    txtSumDrSide->setObjectName(QStringLiteral("txtSumDrSide"));
    txtSumCrSide = new QLineEdit(this);
    txtSumCrSide->setObjectName(QStringLiteral("txtSumCrSide"));
    // The totals can be clicked, for copying for example, but the Tab key passes them by.
    for (QLineEdit* box : { txtSumDrSide, txtSumCrSide }) {
        box->setAlignment(Qt::AlignRight);
        box->setFocusPolicy(Qt::ClickFocus);
    }
    // The totals stand under the Debit and Credit columns: the row only keeps their room.
    m_totalsRow = new QWidget(this);
    m_totalsRow->setFixedHeight(txtSumDrSide->sizeHint().height());
    // The row's own moves and resizes must reach placeTotals, since the total boxes are positioned
    // by hand and no layout carries them along.
    m_totalsRow->installEventFilter(this);
    extraLayout()->addWidget(m_totalsRow);

    lblNaration = label("lblNaration", QStringLiteral("&5 Naration"));
    strNaration = newPikro(this, QStringLiteral("strNaration"), QStringLiteral("Naration"));
    strNaration->setLimitToList(false);
    strNaration->setAutoTab(true);
    strNaration->setDataType(Pikro::dtProperCase);
    strNaration->setToolTip(QStringLiteral("Press Ctrl+Space to Complete Word"));
    lblNaration->setBuddy(strNaration);
    lblVehicleNo = label("lblVehicleNo", QStringLiteral("&6 Map to Vechicle"));
    strVehicleNo = newPikro(this, QStringLiteral("strVehicleNo"), QStringLiteral("Vehicle"));
    strVehicleNo->setAllowZeroLengthString(true);
    lblVehicleNo->setBuddy(strVehicleNo);
    chkClearOnNewEntry = new QCheckBox(QStringLiteral("Clear Naration on new Entry"), this);
    chkClearOnNewEntry->setObjectName(QStringLiteral("chkClearOnNewEntry"));
    auto* bottom = new QGridLayout;
    bottom->addWidget(lblNaration, 0, 0);
    bottom->addWidget(chkClearOnNewEntry, 0, 1);
    bottom->addWidget(lblVehicleNo, 0, 2);
    bottom->addWidget(strNaration, 1, 0, 1, 2);
    bottom->addWidget(strVehicleNo, 1, 2);
    bottom->setColumnStretch(0, 3);
    bottom->setColumnStretch(2, 1);
    extraLayout()->addLayout(bottom);

    cmdClear->setToolTip(QStringLiteral("Clears Screen"));
    cmdShowDetails = NamedButton(this, QStringLiteral("cmdShowDetails"), QStringLiteral("Sho&w Details..."));
    cmdShowDetails->hide();
    cmdPrintReceipt = NamedButton(this, QStringLiteral("cmdPrintReceipt"), QStringLiteral("&Print!"));
    cmdPreview = NamedButton(this, QStringLiteral("cmdPreview"), QStringLiteral("Pr&eview!"));
    cmdRenumber = NamedButton(this, QStringLiteral("cmdRenumber"), QStringLiteral("Renumber..."));
    chkPrintAsSaved = new QCheckBox(QStringLiteral("Print As Saved"), this);
    chkPrintAsSaved->setObjectName(QStringLiteral("chkPrintAsSaved"));
    // Comes after the last of the buttons and the check box are made, since it takes them into its
    // rows.
    arrangeButtonRows();

    // The notice area over the window (warnings, and the Auto voucher's information).
    FrameWarngings = new QFrame(this);
    FrameWarngings->setObjectName(QStringLiteral("FrameWarngings"));
    FrameWarngings->setFrameShape(QFrame::Box);
    FrameWarngings->setAutoFillBackground(true);
    auto* warnLayout = new QVBoxLayout(FrameWarngings);
    cmdWarnings = NamedButton(FrameWarngings, QStringLiteral("cmdWarnings"), QStringLiteral("Warning"));
    txtWarning = new QPlainTextEdit(FrameWarngings);
    txtWarning->setObjectName(QStringLiteral("txtWarning"));
    txtWarning->setReadOnly(true);
    warnLayout->addWidget(cmdWarnings);
    warnLayout->addWidget(txtWarning);
    FrameWarngings->resize(300, 110);
    FrameWarngings->hide();
    connect(cmdWarnings, &QPushButton::clicked, FrameWarngings, &QWidget::hide);

    buildSearchHelp();

    addTabStop(strVoucherTypeID);
    addTabStop(numVoucherID);
    addTabStop(numVoucherNo);
    addTabStop(datVoucherDate);
    addTabStop(fGrid);
    addTabStop(strNaration);
    addTabStop(strVehicleNo);
    addTabStop(chkClearOnNewEntry);

    // Events
    connect(strVoucherTypeID, &Pikro::change, this, &frmAc_Voucher::strVoucherTypeID_Change);
    connect(strVoucherTypeID, &Pikro::lostFocus, this, &frmAc_Voucher::strVoucherTypeID_Leave);
    // Pressing Alt counts as leaving the box, so the type's number and the check of the lines are
    // done before an Alt shortcut acts on the voucher. The connection is direct because the key
    // comes by reference.
    connect(
        strVoucherTypeID, &Pikro::keyDown, this,
        [this](int& keyCode, int&) {
            if (keyCode == vbKeyMenu)
                strVoucherTypeID_Leave();
        },
        Qt::DirectConnection);
    connect(numVoucherID, &Nedo::gotFocus, this, [this] { numVoucherID->setFocusPolicy(Qt::StrongFocus); });
    // Left, the two boxes take the type's colour again instead of their resting one.
    for (Nedo* box : { numVoucherID, datVoucherDate })
        connect(box, &Nedo::lostFocus, this, [this, box] { box->setBackColor(m_backColour); });
    connect(datVoucherDate, &Nedo::change, this, &frmAc_Voucher::datVoucherDate_Change);
    connect(strNaration, &Pikro::gotFocus, FrameWarngings, &QWidget::hide);
    connect(strNaration, &Pikro::keyPress, this, &frmAc_Voucher::strNaration_KeyPress, Qt::DirectConnection);
    // Written back only when trimming changes something, so leaving the box does not raise a
    // needless change.
    connect(strNaration, &Pikro::lostFocus, this, [this] {
        const QString t = strNaration->text();
        if (!t.isEmpty() && t != t.trimmed())
            strNaration->setText(t.trimmed());
    });
    connect(fGrid, &FlexGrid::dblClick, this, &frmAc_Voucher::ShowCellEditor);
    // An open editor stands at the place its cell had when it was opened. It would cover another
    // cell after scrolling, so it is closed.
    connect(fGrid, &FlexGrid::scroll, this, &frmAc_Voucher::HideCellEditors);
    // Entering the grid of a fresh voucher opens the side list at once. The two flags are needed
    // because HideCellEditors itself sends the focus to the grid; without them closing an editor
    // would open it again.
    connect(fGrid, &FlexGrid::gotFocus, this, [this] {
        if (!m_hidingEditors && !GridEditorActive && dataRows() == 1
            && fGrid->textMatrix(fGrid->fixedRows(), ColSide).isEmpty()) {
            fGrid->setRow(fGrid->fixedRows());
            fGrid->setCol(ColSide);
            ShowCellEditor();
        }
    });
    connect(lstDrCr, &QListWidget::currentRowChanged, this, &frmAc_Voucher::lstDrCr_Changed);
    lstDrCr->installEventFilter(this);
    fGrid->installEventFilter(this);
    // Enter is set to 0 before it is handled, so the list does not act on it a second time. The
    // hidden list ignores it.
    connect(
        pikroParticulars, &Pikro::keyPress, this,
        [this](int& keyAscii) {
            if (keyAscii == 13 && pikroParticulars->isVisible()) {
                keyAscii = 0;
                pikroParticulars_Enter();
            }
        },
        Qt::DirectConnection);
    connect(pikroParticulars, &Pikro::gotFocus, this, [this] { GridEditorActive = true; });
    connect(nedoAmount, &Nedo::gotFocus, this, &frmAc_Voucher::nedoAmount_GotFocus);
    // When another window of the program, such as a message box, has taken the focus, the editor
    // stays open so that the user comes back to it. In the other cases it closes, and the totals
    // are brought up to date either way.
    connect(nedoAmount, &Nedo::lostFocus, this, [this] {
        if (isActiveWindow() || !QApplication::activeWindow()) {
            nedoAmount->hide();
            GridEditorActive = false;
        }
        RecomputeTotals();
    });
    connect(chkPrintAsSaved, &QCheckBox::clicked, this, [this] {
        SaveOption(QStringLiteral("chkPrintAsSaved"),
            chkPrintAsSaved->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(chkClearOnNewEntry, &QCheckBox::clicked, this, [this] {
        SaveOption(QStringLiteral("chkClearOnNewEntry"),
            chkClearOnNewEntry->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(cmdShowDetails, &QPushButton::clicked, this, &frmAc_Voucher::cmdShowDetails_Click);
    connect(cmdPrintReceipt, &QPushButton::clicked, this, &frmAc_Voucher::cmdPrintReceipt_Click);
    connect(cmdPreview, &QPushButton::clicked, this, &frmAc_Voucher::cmdPreview_Click);
    connect(cmdRenumber, &QPushButton::clicked, this, &frmAc_Voucher::cmdRenumber_Click);
    // The voucher's own search (the lines are searched too).
    disconnect(cmdApplyFilter, &QPushButton::clicked, nullptr, nullptr);
    connect(cmdApplyFilter, &QPushButton::clicked, this, &frmAc_Voucher::cmdVoucherApplyFilter_Click);
}

void frmAc_Voucher::buildSearchHelp()
{
    // Being a child of the search frame, the help shows and hides with it. It goes into a new last
    // row across three columns, provided the frame is laid out as a grid.
    FrameInformation = new QFrame(FrameSearch);
    FrameInformation->setObjectName(QStringLiteral("FrameInformation"));
    auto* layout = new QVBoxLayout(FrameInformation);
    auto* caption = new QLabel(QStringLiteral("If You are Searching in Voucher Body then:"), FrameInformation);
    txtInformation = new QPlainTextEdit(FrameInformation);
    txtInformation->setObjectName(QStringLiteral("txtInformation"));
    txtInformation->setReadOnly(true);
    txtInformation->setPlainText(
        QStringLiteral("1. Type the word you want to search in Criteria Box. This word will be searched in entire body "
                       "of all vouchers.\n2. If you want to search Criteria in Dr or Cr side of voucher then prefix Dr "
                       "or Cr with the word you are searching for. For example if you type: Dr Cash, then First, Next "
                       "buttons display only those vouchers in which Cash is debited."));
    txtInformation->setFixedHeight(90);
    layout->addWidget(caption);
    layout->addWidget(txtInformation);
    if (auto* grid = qobject_cast<QGridLayout*>(FrameSearch->layout()))
        grid->addWidget(FrameInformation, grid->rowCount(), 0, 1, 3);
    FrameSearch->adjustSize();
}

// ---------------------------------------------------------------------------------------------
// Loading, lists, activation

void frmAc_Voucher::afterRecordsetsOpened()
{
    // The order counts. RefreshLists may put the last used type into its box, and only then can
    // that type's next number be asked for. The change handler runs at the end, once type and grid
    // are settled, to set the colour, title, vehicle box and print buttons.
    FormatGrid();
    DisplayedVoucherType.clear();
    lblDay->clear();
    VoucherDeleted = false;
    ActivatedBefore = false;
    IsAutoEntry = false;
    ControlsLocked = false;
    datVoucherDate->setText(datWorkingDate.toString(QStringLiteral("dd-MM-yyyy")));
    loadSwitches();
    RefreshLists();
    NextVoucherID();
    // The type offered from the last session comes with its next number.
    if (!strVoucherTypeID->text().isEmpty())
        NextVoucherNoOfType();
    chkPrintAsSaved->setChecked(vb::val(GetOption(QStringLiteral("chkPrintAsSaved"))) != 0);
    chkClearOnNewEntry->setChecked(vb::val(GetOption(QStringLiteral("chkClearOnNewEntry"))) != 0);
    fGrid->setRows(fGrid->fixedRows() + 1);
    fGrid->setRow(fGrid->fixedRows());
    fGrid->setCol(ColSide);
    strVoucherTypeID_Change();
}

// The two line switches follow the company's options.
void frmAc_Voucher::loadSwitches()
{
    // If the options cannot be read, both checks are switched off and the window still opens.
    try {
        blnValidateVoucherTypes = vb::val(GetOption(QStringLiteral("chkValidateVoucherTypes"))) != 0;
        blnWarnOnNegativeBalances = vb::val(GetOption(QStringLiteral("chkWarnOnNegetiveBalances"))) != 0;
    } catch (...) {
        blnValidateVoucherTypes = false;
        blnWarnOnNegativeBalances = false;
    }
}

void frmAc_Voucher::FillLookupLists()
{
    // The first call after loading only sets the flag, which afterRecordsetsOpened has cleared.
    // Later calls read the switches again, drop lines the type no longer permits and refill the
    // lists, since options and masters may have changed while other windows were in use.
    if (!ActivatedBefore) {
        ActivatedBefore = true; // the lists were filled when the window loaded
        return;
    }
    ui::MousePointer::Busy busy;
    loadSwitches();
    if (strVoucherTypeID->text() != kAuto)
        RemoveDisallowedLines();
    RefreshLists();
}

void frmAc_Voucher::RefreshLists()
{
    // Ledgers
    const QString ledger = pikroParticulars->text();
    // The ledger in the editor is kept aside and put back afterwards, because filling may disturb
    // the box. A list that cannot be filled is reported, and the refresh goes on with the next
    // one.
    try {
        FillLookupList(
            pikroParticulars, kLedgerList, { .dataCol = 1, .clearMissing = false, .focusWhenCleared = false });
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
    pikroParticulars->setShowTip(false);
    pikroParticulars->setText(ledger);
    pikroParticulars->setShowTip(true);

    // Voucher types, the last one offered for a new voucher
    const QString type = strVoucherTypeID->text();
    try {
        FillLookupList(strVoucherTypeID, kTypeList, { .dataCol = 0, .clearMissing = false, .focusWhenCleared = false });
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
    if (!recordShown()) {
        if (LastVoucherType.isEmpty()) {
            try {
                LastVoucherType = GetOption(QStringLiteral("VoucherType"), true);
            } catch (...) {
                LastVoucherType.clear();
            }
        }
        // LastVoucherType holds the type and its colour joined by "^", so the part before the mark
        // is the type. It is offered only into an empty box and left selected, so that typing
        // replaces it.
        if (type.isEmpty() && !LastVoucherType.isEmpty()) {
            strVoucherTypeID->setShowTip(false);
            strVoucherTypeID->setText(LastVoucherType.section(QLatin1Char('^'), 0, 0));
            // A last type that has since gone from the list gives way to the first type in it.
            if (typeRow() < 0 && strVoucherTypeID->rows() > 0)
                strVoucherTypeID->setText(strVoucherTypeID->textMatrix(0, 0));
            strVoucherTypeID->setSelStart(0);
            strVoucherTypeID->setSelLength(int(strVoucherTypeID->text().size()));
            strVoucherTypeID->setShowTip(true);
        }
    }
    // The type sought again in the new list, as when it is typed: its print buttons, colour and
    // title follow it, a stored voucher's too. A new voucher's type gone from the list goes.
    if (!type.isEmpty() && type.compare(kAuto, Qt::CaseInsensitive) != 0 && strVoucherTypeID->limitToList()
        && strVoucherTypeID->text() == type) {
        // Setting the same text again is not idle: the list behind the box has been refilled, and
        // this makes the box look its entry up in the new rows.
        strVoucherTypeID->setShowTip(false);
        strVoucherTypeID->setText(type);
        if (typeRow() >= 0)
            strVoucherTypeID_Change();
        else if (!recordShown())
            strVoucherTypeID->setText(QString());
        strVoucherTypeID->setShowTip(true);
    }

    // Vehicles (none until the vehicle masters exist)
    const QString vehicle = strVehicleNo->text();
    try {
        FillLookupList(strVehicleNo, kVehicleList, { .dataCol = 1, .clearMissing = false, .focusWhenCleared = false });
    } catch (...) {
        // A failed vehicle list is no error for the user: the list is emptied, the voucher can
        // still be entered, and the text in the box is put back below.
        strVehicleNo->clear();
    }
    strVehicleNo->setAllowZeroLengthString(true);
    strVehicleNo->setShowTip(false);
    strVehicleNo->setText(vehicle);
    strVehicleNo->setShowTip(true);

    FillNarrationList();
}

void frmAc_Voucher::FillNarrationList()
{
    const QString text = strNaration->text();
    // The list is rebuilt from its three fixed phrases, so phrases writeRecord added since the
    // last refill drop out. The text in the box stays, and the list is kept from dropping down
    // while it is put back.
    strNaration->clear();
    strNaration->setRows(strNaration->fixedRows());
    for (const char* n : { "Cash Paid", "Cash Paid For Tea Expenses.", "Cash Received" })
        strNaration->addItem(QLatin1String(n));
    strNaration->setShowList(false);
    strNaration->setText(text);
    strNaration->setShowList(true);
}

void frmAc_Voucher::applyRights()
{
    MasterEntryForm::applyRights();
    const bool make = userHas("chkMakeEntries");
    const bool modify = userHas("chkModifyEntries");
    const bool remove = userHas("chkDeleteEntries");
    // Whatever the type in the box: the type's own rule comes with its next change.
    cmdPreview->setEnabled(make || modify);
    cmdPrintReceipt->setEnabled(make || modify);
    // Renumbering touches all vouchers, so it asks for the right to make, modify and delete
    // together; printing needs just one of the first two.
    cmdRenumber->setEnabled(make && modify && remove);
}

// The voucher buffers are read when first used (a save, a search, a move), not for opening.
bool frmAc_Voucher::hasRecordSource() const { return bool(rstBFR_VM); }

db::Recordset* frmAc_Voucher::externalRecordSource() const
{
    // Asking for the buffer may be what reads it for the first time, and that can fail. A null
    // result then stands for no records, which DisplayRecord and the find routines test for.
    try {
        return rstBFR_VM.get();
    } catch (...) {
        return nullptr;
    }
}

QWidget* frmAc_Voucher::keyFocusTarget() const { return strVoucherTypeID; }

// ---------------------------------------------------------------------------------------------
// Modes and keys

void frmAc_Voucher::LockDataControls(bool locked)
{
    MasterEntryForm::LockDataControls(locked);
    // The flag is what keeps a voucher on view unchanged: ShowCellEditor, the Insert and Delete
    // keys and the proposal of a number on a type change all look at it.
    ControlsLocked = locked;
    if (locked)
        HideCellEditors();
}

void frmAc_Voucher::afterModifyStarted()
{
    CurrentVoucherID = qint64(vb::val(numVoucherID->text()));
    // A voucher without lines gets an empty one, since the editors need a row to stand on.
    if (dataRows() == 0)
        fGrid->setRows(fGrid->fixedRows() + 1);
}

bool frmAc_Voucher::handleKey(int& keyCode, int shift)
{
    QWidget* focus = QApplication::focusWidget();
    auto inside = [focus](QWidget* control) { return focus && (focus == control || control->isAncestorOf(focus)); };
    if (keyCode == vbKeyF && shift == vbCtrlMask) {
        // Ctrl+F goes through the Find button: a find answered with nothing leaves the focus there.
        keyCode = 0;
        if (cmdFindKeyFieldOfMaster->isVisible()) {
            cmdFindKeyFieldOfMaster->setFocus(Qt::OtherFocusReason);
            cmdFindKeyFieldOfMaster_Click();
        }
        return true;
    }
    if (keyCode == vbKeyEscape) {
        keyCode = 0;
        // Esc takes away one layer at a time: an open editor, then the search frame, then the
        // notice. Only when none of them is open does it ask about closing the window.
        if (GridEditorActive) {
            HideCellEditors();
        } else if (FrameSearch->isVisible()) {
            FrameSearch->hide();
        } else if (FrameWarngings->isVisible()) {
            FrameWarngings->hide();
        } else if (ui::MsgBox::show(QStringLiteral("Do you want to Close Voucher Screen?"), vbYesNo | vbCritical,
                       QStringLiteral("Confirm!"))
            == vbYes) {
            cmdReturn_Click();
        } else if (focus) {
            // The question took the focus away, so a "No" returns it to the control that had it.
            focus->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    if (keyCode == vbKeyReturn) {
        // Enter completes the entry of whichever editor has the focus. True means the key is dealt
        // with; false leaves it to the caller, as for the ID, number and date boxes.
        if (inside(lstDrCr)) {
            keyCode = 0;
            GotoNextCell();
            return true;
        }
        if (inside(nedoAmount)) {
            keyCode = 0;
            nedoAmount_Enter();
            return true;
        }
        if (inside(fGrid)) {
            // A stored voucher on view opens no editor (ShowCellEditor does nothing then).
            keyCode = 0;
            ShowCellEditor();
            return true;
        }
        // The lists complete their entry and move on themselves.
        if (inside(pikroParticulars) || inside(strVoucherTypeID) || inside(strNaration) || inside(strVehicleNo))
            return true;
        return false;
    }
    return false;
}

// The narration is put in proper case as it is typed, whole: each word's first letter upper case,
// its others lower case, whatever case they were typed in. A character goes in converted with the
// text before it; any other key (Backspace, a paste) finds the text so far converted first.
void frmAc_Voucher::strNaration_KeyPress(int& KeyAscii)
{
    if (KeyAscii == 13 || strNaration->locked())
        return;
    const QString text = strNaration->text();
    const int start = strNaration->selStart();
    if (KeyAscii < 32) {
        if (const QString proper = vb::properCase(text); proper != text) {
            strNaration->setText(proper);
            strNaration->setSelStart(start);
        }
        return;
    }
    QString typed = text;
    // The typed character replaces the selection, if there is one, before the whole text is
    // converted. With "Cash Pai" and "D" typed at its end the box reads "Cash Paid" and the cursor
    // stands at 9.
    typed.replace(
        start, strNaration->selLength(), KeyAscii <= 255 ? vb::chr(KeyAscii) : QString(QChar(char16_t(KeyAscii))));
    strNaration->setText(vb::properCase(typed));
    strNaration->setSelStart(start + 1);
    // The character is in the text already; without this the box would insert it a second time.
    KeyAscii = 0;
}

bool frmAc_Voucher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lstDrCr) {
        if (event->type() == QEvent::FocusIn)
            lstDrCr_GotFocus();
        else if (event->type() == QEvent::FocusOut) {
            // Nothing is lost by closing the list here, because lstDrCr_Changed wrote the side
            // into the grid when it was chosen.
            lstDrCr->hide();
            GridEditorActive = false;
        }
    }
    // The columns are sized before the totals are placed, as placeTotals reads the new column
    // positions.
    if (watched == fGrid && event->type() == QEvent::Resize)
        sizeGridColumns();
    if ((watched == fGrid || watched == m_totalsRow)
        && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeTotals();
    if (event->type() == QEvent::KeyPress && watched == fGrid && !ControlsLocked) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Insert) {
            if (key == Qt::Key_Delete)
                DeleteCurrentRow();
            else
                InsertRow();
            return true;
        }
    }
    return MasterEntryForm::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// The grid and its editors

void frmAc_Voucher::FormatGrid()
{
    fGrid->setFormatString(QStringLiteral("Dr/Cr|< Particulars|Closing Balance |Debit|Credit"));
    // The format string names five columns; this adds the two hidden ones.
    fGrid->setCols(7);
    // One heading row and no heading column: the side is the line's first cell, typed as the
    // others are.
    fGrid->setFixedRows(1);
    fGrid->setFixedCols(0);
    sizeGridColumns();
    fGrid->setColAlignment(ColBalance, 7);
    fGrid->setColAlignment(ColDebit, 7);
    fGrid->setColAlignment(ColCredit, 7);
    if (fGrid->rows() > fGrid->fixedRows())
        fGrid->setRow(fGrid->fixedRows());
    fGrid->setCol(ColSide);
}

// The columns share the grid's width: side 8, ledger 44, balance and amounts 15 percent each.
void frmAc_Voucher::sizeGridColumns()
{
    // A grid not laid out yet reports a tiny width, so 10065 twips stand in, which are the 671
    // pixels of its minimum width. At 700 pixels, 10500 twips, the ledger gets 4620 and each
    // amount 1575. The percentages add up to 97, which leaves a little room at the right.
    const double w = fGrid->width() > 100 ? fGrid->width() * TwipsPerPixel : 10065;
    const auto width = [w](double percent) { return int(std::nearbyint(w * percent / 100)); };
    fGrid->setColWidth(ColSide, width(8));
    fGrid->setColWidth(ColLedger, width(44));
    fGrid->setColWidth(ColBalance, width(15));
    fGrid->setColWidth(ColDebit, width(15));
    fGrid->setColWidth(ColCredit, width(15));
    fGrid->setColWidth(5, 0);
    fGrid->setColWidth(6, 0);
}

// The navigation buttons head the window; the action buttons, the slips' among them, make one
// row at its foot with Renumber at the right.
void frmAc_Voucher::arrangeButtonRows()
{
    auto* outer = qobject_cast<QVBoxLayout*>(layout());
    if (!outer)
        return;
    // At the top left, beside the type box.
    m_header->addLayout(
        takeButtonsIntoRow({ cmdFirst, cmdNext, cmdPrevious, cmdLast, cmdFindKeyFieldOfMaster }), 0, 0, Qt::AlignTop);
    QHBoxLayout* bottom = takeButtonsIntoRow({ cmdSave, cmdModify, cmdDelete, cmdFilter, cmdPrintReceipt, cmdPreview,
        cmdClear, cmdReturn, chkPrintAsSaved });
    bottom->addWidget(cmdShowDetails);
    bottom->addWidget(cmdRenumber);
    outer->addLayout(bottom);
}

// Each total under its column, the caption to the left of the debit total.
void frmAc_Voucher::placeTotals()
{
    if (!m_totalsRow)
        return;
    const int top = m_totalsRow->y();
    const int height = m_totalsRow->height();
    // Column positions count in twips from the grid's left edge, while the total boxes are placed
    // in the window. With the grid at x 10, a column at 7500 twips puts its box at 510.
    const auto at = [this](int col, int offset) { return fGrid->x() + (fGrid->colPos(col) + offset) / TwipsPerPixel; };
    txtSumDrSide->setGeometry(at(ColDebit, 0), top, fGrid->colWidth(ColDebit) / TwipsPerPixel, height);
    txtSumCrSide->setGeometry(at(ColCredit, 10), top, fGrid->colWidth(ColCredit) / TwipsPerPixel, height);
    lblTotal->adjustSize();
    lblTotal->move(
        txtSumDrSide->x() - lblTotal->width() - 100 / TwipsPerPixel, top + height / 2 - lblTotal->height() / 2);
}

int frmAc_Voucher::dataRows() const { return fGrid->rows() - fGrid->fixedRows(); }

QList<frmAc_Voucher::GridLine> frmAc_Voucher::gridLines() const
{
    // The values are filled in by position: the balance comes last in a GridLine although it is
    // the third grid column.
    QList<GridLine> out;
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r)
        out.append({ fGrid->textMatrix(r, ColSide), fGrid->textMatrix(r, ColLedger), fGrid->textMatrix(r, ColDebit),
            fGrid->textMatrix(r, ColCredit), fGrid->textMatrix(r, ColBalance) });
    return out;
}

void frmAc_Voucher::ShowCellEditor()
{
    if (ControlsLocked || fGrid->row() < fGrid->fixedRows())
        return;
    // Any open editor is closed first, so that no two stand open together. It leaves the current
    // row and column alone, which the code below still needs.
    HideCellEditors();
    const int r = fGrid->row();
    // The editors are children of the window, so the cell's corner is turned from twips into
    // pixels and then from grid into window coordinates. A sized editor is never lower than 22
    // pixels, even over a thin row.
    const auto place = [this](QWidget* editor, int dx, int dy, bool sized) {
        const QPoint at
            = fGrid->mapTo(this, QPoint(fGrid->cellLeft() / TwipsPerPixel, fGrid->cellTop() / TwipsPerPixel));
        if (sized)
            editor->resize(fGrid->cellWidth() / TwipsPerPixel, std::max(fGrid->cellHeight() / TwipsPerPixel, 22));
        editor->move(at + QPoint(dx, dy));
        editor->raise();
        editor->show();
    };
    switch (fGrid->col()) {
    case ColSide: {
        const QString side = fGrid->textMatrix(r, ColSide);
        // Selecting the row's present side must not count as a choice, or lstDrCr_Changed would
        // write to the grid. For a row without a side nothing is selected, which tells
        // lstDrCr_GotFocus to suggest one.
        const QSignalBlocker block(lstDrCr);
        lstDrCr->setCurrentRow(side == kCr ? 1 : side == kDr ? 0 : -1);
        if (side != kCr && side != kDr)
            lstDrCr->setCurrentItem(nullptr);
        place(lstDrCr, 1, 1, false);
        lstDrCr->setFocus(Qt::OtherFocusReason);
        // Called here too because the focus event comes only if the focus really arrives, which it
        // does not in an inactive window. A second run repeats the same choice and does no harm.
        lstDrCr_GotFocus();
        break;
    }
    case ColLedger: {
        pikroParticulars->setShowTip(false);
        const QString ledger = fGrid->textMatrix(r, ColLedger);
        if (!ledger.isEmpty()) {
            pikroParticulars->setText(ledger);
        } else if (r > fGrid->fixedRows()) {
            // When the side changes from one line to the next, the editor still holds the ledger
            // used last, and its default opposite ledger from list column 2 is offered. If a
            // debited ledger names "Cash" there, the credit line below opens with "Cash". On the
            // same side the editor opens empty.
            if (fGrid->textMatrix(r - 1, ColSide) != fGrid->textMatrix(r, ColSide)) {
                const int row = ledgerRowOf(pikroParticulars->text());
                pikroParticulars->setText(row >= 0 ? pikroParticulars->textMatrix(row, 2) : QString());
            } else {
                pikroParticulars->setText(QString());
            }
        }
        pikroParticulars->setShowTip(true);
        place(pikroParticulars, 0, 0, true);
        pikroParticulars->setListWidth(pikroParticulars->width() * TwipsPerPixel);
        pikroParticulars->setColWidth(0, pikroParticulars->listWidth());
        pikroParticulars->setFocus(Qt::OtherFocusReason);
        break;
    }
    default: {
        // Any other column, the balance included, leads to the amount of the line's side, so an
        // amount cannot be typed on the wrong side. A line with no side is sent to the credit
        // column.
        fGrid->setCol(fGrid->textMatrix(r, ColSide) == kDr ? ColDebit : ColCredit);
        nedoAmount->setRefusalCaption(
            fGrid->col() == ColDebit ? QStringLiteral("Debit Amount") : QStringLiteral("Credit Amount"));
        nedoAmount->setText(fGrid->textMatrix(r, fGrid->col()));
        place(nedoAmount, -1, -1, true);
        nedoAmount->setFocus(Qt::OtherFocusReason);
        // Without the focus the box raises no signal, so the balancing amount is suggested by a
        // direct call.
        if (!nedoAmount->hasFocus() && !nedoAmount->isAncestorOf(QApplication::focusWidget()))
            nedoAmount_GotFocus();
        break;
    }
    }
    // Set at the end because HideCellEditors cleared it above.
    GridEditorActive = true;
}

void frmAc_Voucher::HideCellEditors()
{
    // While this is set, the focus arriving in the grid opens no new editor.
    m_hidingEditors = true;
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* editor : { static_cast<QWidget*>(lstDrCr), static_cast<QWidget*>(pikroParticulars),
             static_cast<QWidget*>(nedoAmount) }) {
        // The focus is moved before the editors are hidden. Qt would otherwise pass it from a
        // hidden widget to the next one in the tab order, away from the grid.
        if (focus && (focus == editor || editor->isAncestorOf(focus))) {
            fGrid->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    lstDrCr->hide();
    pikroParticulars->hide();
    nedoAmount->hide();
    GridEditorActive = false;
    m_hidingEditors = false;
}

void frmAc_Voucher::lstDrCr_GotFocus()
{
    GridEditorActive = true;
    const int first = fGrid->fixedRows();
    // The first line of a fresh voucher starts with the side usual for its type: Cr for receipts
    // and credit notes, Dr for the rest.
    if (dataRows() == 1 && fGrid->textMatrix(first, ColLedger).isEmpty()) {
        const QString type = strVoucherTypeID->text();
        const bool credit = type == QLatin1String("Receipts") || type == QLatin1String("Credit Note")
            || type == QLatin1String("Receipt");
        chooseSide(credit ? 1 : 0);
    } else if (lstDrCr->currentRow() < 0) {
        // Later lines without a side get the one that is short: with 500 debited and 300 credited,
        // Cr is chosen. Equal totals suggest nothing.
        const double dr = ColumnTotal(ColDebit);
        const double cr = ColumnTotal(ColCredit);
        if (cr < dr && !vb::sameAmount(cr, dr))
            chooseSide(1);
        else if (dr < cr && !vb::sameAmount(cr, dr))
            chooseSide(0);
    }
}

// A side chosen by the window is written at once, as a choice by the user is.
void frmAc_Voucher::chooseSide(int index)
{
    {
        // Selecting a row that is already current raises no signal, so the signal is blocked and
        // lstDrCr_Changed is called by hand. The side is then written exactly once in either case.
        const QSignalBlocker block(lstDrCr);
        lstDrCr->setCurrentRow(index);
    }
    lstDrCr_Changed();
}

void frmAc_Voucher::lstDrCr_Changed()
{
    // Selections made while the list is hidden, or cleared to none, are not choices and must not
    // reach the grid.
    if (!lstDrCr->isVisible() || lstDrCr->currentRow() < 0)
        return;
    const int r = fGrid->row();
    const QString side = lstDrCr->currentItem()->text();
    fGrid->setTextMatrix(r, ColSide, side);
    const QString ledger = fGrid->textMatrix(r, ColLedger);
    if (!ledger.isEmpty()) {
        pikroParticulars->setShowTip(false);
        pikroParticulars->setText(ledger);
        pikroParticulars->setShowTip(true);
        // The amount follows the side: a line of 500 under Debit switched to Cr shows 500 under
        // Credit and nothing under Debit. The save reads only the amount of the line's own side,
        // so one left behind would be lost.
        if (side == kCr && !fGrid->textMatrix(r, ColDebit).isEmpty()) {
            fGrid->setTextMatrix(r, ColCredit, fGrid->textMatrix(r, ColDebit));
            fGrid->setTextMatrix(r, ColDebit, QString());
        } else if (side == kDr && !fGrid->textMatrix(r, ColCredit).isEmpty()) {
            fGrid->setTextMatrix(r, ColDebit, fGrid->textMatrix(r, ColCredit));
            fGrid->setTextMatrix(r, ColCredit, QString());
        }
        ShowClosingBalance(ledger);
    }
    RecomputeTotals();
}

int frmAc_Voucher::ledgerRowOf(const QString& ledgerName) const
{
    if (ledgerName.isEmpty())
        return -1;
    // Compared with column 1, the ledger's name, not with the label shown. A ledger with a nick
    // name has two rows; the first is returned, and both carry the same data. A ledger not in the
    // list gives -1, which callers must test before reading a row.
    const int first = pikroParticulars->fixedRows();
    for (int r = first; r < pikroParticulars->rows(); ++r)
        if (pikroParticulars->textMatrix(r, 1).compare(ledgerName, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

// Finds the type whose full name is in the box, whatever its case. Half-typed names give -1;
// foundTypeRow serves those.
int frmAc_Voucher::typeRow() const
{
    const QString type = strVoucherTypeID->text();
    if (type.isEmpty())
        return -1;
    for (int r = strVoucherTypeID->fixedRows(); r < strVoucherTypeID->rows(); ++r)
        if (strVoucherTypeID->textMatrix(r, 0).compare(type, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

// Takes the row the box itself has found for the text so far, which can be a half-typed name. The
// colour and title use it, while rules and numbering wait for typeRow's full match. The row is
// checked against the list's bounds before it is used.
int frmAc_Voucher::foundTypeRow() const
{
    if (strVoucherTypeID->text().isEmpty() || !strVoucherTypeID->entryFound())
        return -1;
    const int r = strVoucherTypeID->row();
    return r >= strVoucherTypeID->fixedRows() && r < strVoucherTypeID->rows() ? r : -1;
}

void frmAc_Voucher::pikroParticulars_Enter()
{
    // The type comes first because it decides which groups a line may debit or credit.
    if (strVoucherTypeID->text().isEmpty()) {
        ui::MsgBox::show(QStringLiteral("Select Voucher Type."), vbOKOnly, QStringLiteral("Error!"));
        HideCellEditors();
        strVoucherTypeID->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int r = fGrid->row();
    const int listRow = ledgerRowOf(pikroParticulars->text());
    if (listRow < 0)
        return; // nothing chosen: the list stays open for a choice
    const QString ledger = pikroParticulars->textMatrix(listRow, 1);
    if (fGrid->textMatrix(r, ColSide).isEmpty()) {
        fGrid->setTextMatrix(r, ColSide, kDr);
        const QSignalBlocker block(lstDrCr);
        lstDrCr->setCurrentRow(0);
    }
    // A placeholder that stays if the balance buffer has nothing for the ledger;
    // ShowClosingBalance overwrites it only when it finds a balance.
    fGrid->setTextMatrix(r, ColBalance, QStringLiteral("Nil"));
    // A ledger of a group the type does not permit is not written, and the list stays open for
    // another choice. The message lists the groups permitted, turning "<Cash><Bank>" into
    // "Cash,Bank,".
    if (GroupNotAllowed(fGrid->textMatrix(r, ColSide), true, listRow)) {
        fGrid->setTextMatrix(r, ColLedger, QString());
        const bool debit = fGrid->textMatrix(r, ColSide) == kDr;
        const int t = typeRow();
        const QString allowed = t >= 0 ? strVoucherTypeID->textMatrix(t, debit ? 1 : 2) : QString();
        ui::MsgBox::show((debit ? QStringLiteral("You can't Debit ") : QStringLiteral("You can't Credit "))
                + pikroParticulars->textMatrix(listRow, 3) + QStringLiteral(" if Voucher Type is ")
                + strVoucherTypeID->text() + QStringLiteral(".\r")
                + (debit ? QStringLiteral("Only following Groups can be Debited:")
                         : QStringLiteral("Only following Groups can be Credited:"))
                + QLatin1Char('\r')
                + QString(allowed).remove(QLatin1Char('<')).replace(QLatin1Char('>'), QLatin1Char(',')),
            vbOKOnly | vbCritical, QStringLiteral("Error!"));
        pikroParticulars->show();
        pikroParticulars->setFocus(Qt::OtherFocusReason);
    } else {
        fGrid->setTextMatrix(r, ColLedger, ledger);
        GotoNextCell();
    }
    // Moving on from the ledger column stays in the same row, so the balance still lands on the
    // line just entered.
    ShowClosingBalance(ledger);
}

void frmAc_Voucher::nedoAmount_GotFocus()
{
    GridEditorActive = true;
    if (!nedoAmount->text().isEmpty())
        return;
    // The current cell is empty here, so the difference is exactly what the line needs to balance
    // the voucher: with 500 debited and 200 credited, a credit cell is offered 300. Nothing is
    // offered on the side that is already larger, and an amount already there is left alone.
    const double dr = ColumnTotal(ColDebit);
    const double cr = ColumnTotal(ColCredit);
    if (vb::sameAmount(dr, cr))
        return;
    if (fGrid->col() == ColCredit && cr < dr)
        nedoAmount->setText(vb::cstr(vb::roundHalfAway(dr - cr, 2)));
    else if (fGrid->col() == ColDebit && dr < cr)
        nedoAmount->setText(vb::cstr(vb::roundHalfAway(cr - dr, 2)));
}

void frmAc_Voucher::nedoAmount_Enter()
{
    const int r = fGrid->row();
    const QString amount = nedoAmount->text().remove(QLatin1Char(',')).trimmed();
    const QString side = fGrid->textMatrix(r, ColSide);
    // Paise are the smallest amount the books keep: a third decimal would make lines that look
    // balanced here and are not once stored.
    const QString refusal
        = numberRefusal(side == kCr ? QStringLiteral("Credit Amount") : QStringLiteral("Debit Amount"), amount, 2);
    if (!refusal.isEmpty()) {
        ui::MsgBox::show(refusal, vbOKOnly, QStringLiteral("Error!"));
        nedoAmount->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The amount goes in without thousands commas. A line without a side takes no amount, and
    // ValidateVoucher later stops at it.
    if (side == kDr)
        fGrid->setTextMatrix(r, ColDebit, amount);
    else if (side == kCr)
        fGrid->setTextMatrix(r, ColCredit, amount);
    RecomputeTotals();
    GotoNextCell();
}

void frmAc_Voucher::GotoNextCell()
{
    // With the focus in the grid itself no editor has finished, so the current cell's editor is
    // opened and nothing moves.
    if (QApplication::focusWidget() == fGrid) {
        ShowCellEditor();
        return;
    }
    RecomputeTotals();
    const int r = fGrid->row();
    // Each line goes through side, ledger and amount, and from the amount to the side of the next
    // line. The balance column is passed over, since it is filled by the program.
    switch (fGrid->col()) {
    case ColSide:
        fGrid->setCol(ColLedger);
        break;
    case ColLedger:
        fGrid->setCol(fGrid->textMatrix(r, ColSide) == kDr ? ColDebit : ColCredit);
        break;
    case ColDebit:
    case ColCredit: {
        const double dr = ColumnTotal(ColDebit);
        const double cr = ColumnTotal(ColCredit);
        // The voucher counts as complete when the amount just entered is on the last line and
        // makes the totals equal and not zero, as with 500 debited and 500 credited. The narration
        // comes next then. Equal totals on an earlier line lead on through the rest.
        if (dr != 0 && cr != 0 && vb::sameAmount(dr, cr) && r == fGrid->rows() - 1) {
            HideCellEditors();
            strNaration->setFocus(Qt::OtherFocusReason);
            return;
        }
        GotoNextRow();
        fGrid->setCol(ColSide);
        break;
    }
    default:
        break;
    }
    ShowCellEditor();
}

// Asked before a row is added. True means that the voucher is full and that the user has been
// told.
bool frmAc_Voucher::refuseLine()
{
    if (dataRows() < MaxLines)
        return false;
    ui::MsgBox::show(QStringLiteral("A voucher holds at most %1 lines.").arg(MaxLines), vbOKOnly | vbExclamation,
        QStringLiteral("Error!"));
    return true;
}

void frmAc_Voucher::GotoNextRow()
{
    const bool equal = vb::sameAmount(ColumnTotal(ColDebit), ColumnTotal(ColCredit));
    int r = fGrid->row();
    // While the totals differ, a finished line leads to the next, with a new row added after the
    // last one; an unfinished line keeps the cursor where it is. Once the totals agree no row is
    // added, and the cursor moves only if a row follows. A full voucher leaves the row unchanged.
    if (!equal) {
        if (!CurrentRowIncomplete()) {
            if (r == fGrid->rows() - 1) {
                if (refuseLine())
                    return;
                fGrid->setRows(fGrid->rows() + 1);
            }
            ++r;
        }
    } else if (r < fGrid->rows() - 1) {
        ++r;
    }
    fGrid->setRow(r);
    fGrid->setTopRow(r);
}

bool frmAc_Voucher::CurrentRowIncomplete() const
{
    const int r = fGrid->row();
    return fGrid->textMatrix(r, ColSide).isEmpty() || fGrid->textMatrix(r, ColLedger).isEmpty()
        || (fGrid->textMatrix(r, ColDebit).isEmpty() && fGrid->textMatrix(r, ColCredit).isEmpty());
}

double frmAc_Voucher::ColumnTotal(int col) const
{
    // The sum is rounded to two places at the end, since adding amounts such as 0.10 and 0.20 in
    // binary leaves a tiny remainder that would show up in comparisons.
    double total = 0;
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r)
        total += amountOf(fGrid->textMatrix(r, col));
    return vb::roundHalfAway(total, 2);
}

void frmAc_Voucher::RecomputeTotals()
{
    // Written without thousands commas, because ValidateVoucher reads these boxes back with
    // vb::val.
    txtSumDrSide->setText(vb::format(ColumnTotal(ColDebit), QStringLiteral("###.00")));
    txtSumCrSide->setText(vb::format(ColumnTotal(ColCredit), QStringLiteral("###.00")));
}

void frmAc_Voucher::ShowColumnTotals() { RecomputeTotals(); }

void frmAc_Voucher::DeleteCurrentRow()
{
    {
        // The selection is cleared so that the removed line's side does not carry over to the line
        // that takes its place; the signal is blocked because this is not a choice.
        const QSignalBlocker block(lstDrCr);
        lstDrCr->setCurrentRow(-1);
    }
    // The last remaining line is emptied instead of removed, so that the grid keeps a row to type
    // in.
    if (dataRows() > 1) {
        fGrid->removeItem(fGrid->row());
    } else if (dataRows() == 1) {
        for (int c = 0; c < fGrid->cols(); ++c)
            fGrid->setTextMatrix(fGrid->fixedRows(), c, QString());
        fGrid->setCol(ColSide);
    }
    RecomputeTotals();
}

void frmAc_Voucher::InsertRow()
{
    RecomputeTotals();
    // The order of the tests matters: refuseLine shows a message, so it comes last and speaks only
    // when a line would otherwise be inserted. Lines are inserted only while the totals differ and
    // the current line is complete.
    if (vb::sameAmount(ColumnTotal(ColDebit), ColumnTotal(ColCredit)) || CurrentRowIncomplete() || refuseLine())
        return;
    const int r = fGrid->row();
    // The new line takes the current row's place and pushes that row down, so the current row
    // number now points at the empty line.
    fGrid->addItem(QString(), r);
    fGrid->setTextMatrix(r, ColSide, QString());
    fGrid->setRow(r);
    RecomputeTotals();
}

void frmAc_Voucher::ShowClosingBalance(const QString& LedgerName)
{
    if (LedgerName.isEmpty())
        return;
    const QString balance = balanceOf(LedgerName);
    // Writes to the current row, so the caller must still be on the ledger's line. Without a
    // balance the cell keeps its text.
    if (!balance.isEmpty())
        fGrid->setTextMatrix(fGrid->row(), ColBalance, balance);
    if (!blnWarnOnNegativeBalances)
        return;
    // A cash ledger whose balance reads credit is cash gone below nothing.
    const int listRow = ledgerRowOf(LedgerName);
    if (listRow >= 0 && pikroParticulars->textMatrix(listRow, 3) == clsAccounts::GetGroupName(2)
        && fGrid->textMatrix(fGrid->row(), ColBalance).endsWith(kCr)) {
        cmdWarnings->setText(QStringLiteral("Warning!").leftJustified(197, QLatin1Char(' ')));
        txtWarning->setPlainText(QStringLiteral("Nagetive Cash"));
        FrameWarngings->raise();
        FrameWarngings->show();
    }
}

// True means refused. An unknown type or ledger is refused too, because there is no entry to find.
// The group is sought with its brackets, so "<Cash>" is not found within "<Petty Cash>". Nothing
// is refused while the switch is off, for a line without a side, or with CheckVisible set while
// the ledger list is closed.
bool frmAc_Voucher::GroupNotAllowed(const QString& DrCr, bool CheckVisible, int ledgerRow)
{
    if (!blnValidateVoucherTypes)
        return false;
    if (CheckVisible && !pikroParticulars->isVisible())
        return false;
    if (DrCr.isEmpty())
        return false;
    const int t = typeRow();
    const QString allowed = t >= 0 ? strVoucherTypeID->textMatrix(t, DrCr == kDr ? 1 : 2) : QString();
    const QString group = ledgerRow >= 0 ? pikroParticulars->textMatrix(ledgerRow, 3) : QString();
    return !allowed.contains(QLatin1Char('<') + group + QLatin1Char('>'), Qt::CaseInsensitive);
}

void frmAc_Voucher::RemoveDisallowedLines()
{
    if (!blnValidateVoucherTypes || strVoucherTypeID->text() == kAuto)
        return;
    pikroParticulars->hide();
    // Runs from the bottom up, so that removing a row does not shift those still to be checked.
    // Lines without a ledger are kept, and the only line left is emptied rather than removed.
    for (int r = fGrid->rows() - 1; r >= fGrid->fixedRows(); --r) {
        const QString ledger = fGrid->textMatrix(r, ColLedger);
        if (ledger.isEmpty())
            continue;
        if (!GroupNotAllowed(fGrid->textMatrix(r, ColSide), false, ledgerRowOf(ledger)))
            continue;
        if (dataRows() > 1) {
            fGrid->removeItem(r);
        } else {
            for (int c = 0; c < fGrid->cols(); ++c)
                fGrid->setTextMatrix(r, c, QString());
        }
    }
    RecomputeTotals();
}

// ---------------------------------------------------------------------------------------------
// Header

void frmAc_Voucher::ApplyFormColour(quint32 colour)
{
    // Remembered because the ID and date boxes return to it on losing the focus, and because it is
    // stored with the last used type.
    m_backColour = colour;
    const QColor c = vbColour(colour);
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    setAutoFillBackground(true);
    const QSet<QWidget*> kept = { txtSearchCriteria, cmdApplyFilter, cmdHideFrameSearch, txtWarning, cmdWarnings };
    // Text boxes, buttons, Nedo boxes and grids take the colour; lists, labels and frames keep
    // theirs (the boxes inside a list or a Nedo box belong to it).
    const auto partOfControl = [this](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget())
            if (qobject_cast<const Nedo*>(p) || qobject_cast<const Pikro*>(p) || qobject_cast<const QComboBox*>(p)
                || qobject_cast<const FlexGrid*>(p))
                return true;
        return false;
    };
    for (QWidget* w : findChildren<QWidget*>()) {
        if (kept.contains(w) || partOfControl(w))
            continue;
        if (auto* n = qobject_cast<Nedo*>(w)) {
            n->setBackColor(colour);
        } else if (auto* g = qobject_cast<FlexGrid*>(w)) {
            g->setBackColor(colour);
            g->setBackColorBkg(colour);
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
            QPalette tp = w->palette();
            tp.setColor(QPalette::Base, c);
            w->setPalette(tp);
        } else if (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w)) {
            QPalette bp = w->palette();
            bp.setColor(QPalette::Button, c);
            bp.setColor(QPalette::Window, c);
            w->setPalette(bp);
        }
    }
    // The loop above leaves frames alone, so the notice area gets its colour by itself.
    QPalette fp = FrameWarngings->palette();
    fp.setColor(QPalette::Window, c);
    FrameWarngings->setPalette(fp);
}

// Only a receipt or a note has a slip, stored or not.
bool frmAc_Voucher::printable() const
{
    const QString type = strVoucherTypeID->text();
    return type == QLatin1String("Receipts") || type == QLatin1String("Debit Note")
        || type == QLatin1String("Credit Note") || type == QLatin1String("Receipt");
}

void frmAc_Voucher::strVoucherTypeID_Change()
{
    const QString type = strVoucherTypeID->text();
    const bool rights = userHas("chkMakeEntries") || userHas("chkModifyEntries");
    cmdPrintReceipt->setEnabled(printable() && rights);
    cmdPreview->setEnabled(printable() && rights);
    const bool vehicle = type == QLatin1String("Receipts") || type == QLatin1String("Payment");
    strVehicleNo->setVisible(vehicle);
    lblVehicleNo->setVisible(vehicle);
    const int t = typeRow();
    // The colours and the title follow the search as the clerk types.
    const int found = foundTypeRow();
    if (type != kAuto) {
        strVoucherTypeID->setEnabled(true);
        if (found >= 0) {
            // The list gives the colour as a signed number, negative for a system colour. Going
            // through qint64 keeps its bits: -2147483633 becomes 0x8000000F. The colour is applied
            // only if it differs, since that walks through all the window's controls and this runs
            // at each change of the text.
            const quint32 colour = quint32(qint64(vb::val(strVoucherTypeID->textMatrix(found, 3))));
            if (colour != m_backColour)
                ApplyFormColour(colour);
        }
    } else {
        strVoucherTypeID->setEnabled(false);
        // Auto vouchers are made by the program, so the type cannot be changed and the window
        // takes the plain button colour.
        ApplyFormColour(vbButtonFace);
    }
    // A type the clerk chose in the box (typed, picked with the mouse or the arrow keys) brings its
    // number at once, not only when the box is left.
    if (t >= 0 && !ControlsLocked && strVoucherTypeID->isAncestorOf(QApplication::focusWidget())
        && (m_proposedNoType.compare(type, Qt::CaseInsensitive) != 0 || m_proposedNo == 0)) {
        // The number is asked for once per type, not at each keystroke: m_proposedNoType remembers
        // which type it was for. A remembered number of 0, set when a stored voucher shows its own
        // number, makes it ask again.
        NextVoucherNoOfType();
        lblVoucherNo->setText(type + QStringLiteral(" No. "));
    }
    // A new voucher shows the name as the list spells it, even when it is only half typed; a
    // stored one shows what is in the box.
    const QString name = recordShown() || found < 0 ? type : strVoucherTypeID->textMatrix(found, 0);
    setWindowTitle(QStringLiteral("Voucher") + QString(45, QLatin1Char(' ')) + QStringLiteral("------------- ") + name
        + QStringLiteral(" -------------"));
}

void frmAc_Voucher::strVoucherTypeID_Leave()
{
    // The number comes first, then the lines the new type does not permit are removed.
    // DisplayRecord may have relaxed the box to show a stored type, so the limit to the list is
    // set again below.
    NextVoucherNoOfType();
    const QString type = strVoucherTypeID->text();
    if (type != kAuto)
        RemoveDisallowedLines();
    strVoucherTypeID->setLimitToList(true);
    // Kept as type, "^" and colour, for the next new voucher and for the option written on
    // closing.
    if (!type.isEmpty())
        LastVoucherType = type + QLatin1Char('^') + QString::number(qint32(m_backColour));
    lblVoucherNo->setText(type + QStringLiteral(" No. "));
}

void frmAc_Voucher::datVoucherDate_Change()
{
    const QString text = datVoucherDate->text();
    const QDate d = dateOfText(text);
    const QDate today = QDate::currentDate();
    // January to March belong to the financial year's closing calendar year and the other months
    // to its opening one, so a date in February takes the year of datFinYearEnd and one in June
    // that of datFinYearStart. The box gets today's day and month with that year as its default.
    if (!text.isEmpty() && d.isValid()) {
        const int year = d.month() <= 3 ? datFinYearEnd.year() : datFinYearStart.year();
        datVoucherDate->setDateDefault(QStringLiteral("%1-%2-%3").arg(today.day()).arg(today.month()).arg(year));
        lblDay->setText(QLocale(QLocale::English).dayName(d.dayOfWeek()));
        return;
    }
    // While only a day number is typed, the weekday is that of this day in the current month. A
    // day the month does not have, such as 31 in June, shows nothing.
    const double day = vb::val(text);
    const QDate guess(today.year(), today.month(), int(day));
    lblDay->setText(
        day >= 1 && day <= 31 && guess.isValid() ? QLocale(QLocale::English).dayName(guess.dayOfWeek()) : QString());
}

void frmAc_Voucher::ClearEntryFields()
{
    HideCellEditors();
    strNaration->setShowList(false);
    // Cutting the grid to its heading and adding one row drops all lines and leaves an empty one
    // for typing.
    fGrid->setRows(fGrid->fixedRows());
    fGrid->setRows(fGrid->fixedRows() + 1);
    FormatGrid();
    ClearAllFilters();
    try {
        if (rstBFR_Entries)
            rstBFR_Entries->clearFilter();
    } catch (...) {
    }
    txtSumCrSide->clear();
    txtSumDrSide->clear();
    strVehicleNo->setText(QString());
    if (!LastVoucherType.isEmpty()) {
        strVoucherTypeID->setShowTip(false);
        strVoucherTypeID->setLimitToList(true);
        strVoucherTypeID->setText(LastVoucherType.section(QLatin1Char('^'), 0, 0));
        strVoucherTypeID->setShowTip(true);
        strVoucherTypeID->setSelStart(0);
        strVoucherTypeID->setSelLength(int(strVoucherTypeID->text().size()));
    }
    // An Auto voucher on view had disabled the box.
    strVoucherTypeID->setEnabled(true);
    if (chkClearOnNewEntry->isChecked())
        strNaration->setText(QString());
    IsAutoEntry = false;
    FrameWarngings->hide();
    cmdShowDetails->hide();
    cmdShowDetails->setProperty("Tag", QString());
    strKeyValue.clear();
    CurrentVoucherID = 0;
    DisplayedVoucherNo = 0;
    // Cleared before the next number is asked for: NextVoucherNoOfType would otherwise take the
    // type for that of the voucher just left and might show its number again.
    DisplayedVoucherType.clear();
    NextVoucherID();
    if (!strVoucherTypeID->text().isEmpty())
        NextVoucherNoOfType();
    strNaration->setShowList(true);
    datVoucherDate->setText(datWorkingDate.toString(QStringLiteral("dd-MM-yyyy")));
    strVoucherTypeID_Change();
}

// ---------------------------------------------------------------------------------------------
// Numbering, checks and save

void frmAc_Voucher::NextVoucherID()
{
    numVoucherID->setFocusPolicy(Qt::ClickFocus);
    ProposeVoucherID();
}

// The next ID into its box, the box's place in the tab order left as it is: once clicked into,
// the box stays a tab stop until the next new voucher.
void frmAc_Voucher::ProposeVoucherID()
{
    // An empty table gives 1, and so does a failed query. That is good enough for a proposal,
    // because claimKeys checks the ID again before anything is stored.
    qint64 next = 1;
    try {
        next = connection()
                   .scalar(QStringLiteral("SELECT ifnull(max(numVoucherID), 0) + 1 FROM Ac_VoucherMaster"))
                   .toLongLong();
    } catch (...) {
    }
    numVoucherID->setText(QString::number(next));
    m_proposedID = next;
}

void frmAc_Voucher::NextVoucherNoOfType()
{
    const QString type = strVoucherTypeID->text();
    // A stored voucher put back to its own type gets its own number back. Payment 12 switched to
    // Receipts shows the next receipt number, and switched back it shows 12. The remembered
    // proposal is cleared, so claimKeys does not mistake 12 for one.
    if (recordShown() && !DisplayedVoucherType.isEmpty() && type == DisplayedVoucherType) {
        numVoucherNo->setText(QString::number(DisplayedVoucherNo));
        m_proposedNo = 0;
        m_proposedNoType.clear();
        return;
    }
    numVoucherNo->setFocusPolicy(Qt::ClickFocus);
    qint64 next = 1;
    if (!type.isEmpty()) {
        try {
            next = connection()
                       .scalar(QStringLiteral("SELECT ifnull(max(numVoucherNo), 0) + 1 FROM Ac_VoucherMaster WHERE "
                                              "strVoucherTypeID = ?"),
                           { type })
                       .toLongLong();
        } catch (...) {
        }
    }
    numVoucherNo->setText(QString::number(next));
    m_proposedNo = next;
    m_proposedNoType = type;
    // A new voucher's ID is looked up afresh along with the number, since other stations may have
    // saved vouchers meanwhile.
    if (!recordShown())
        ProposeVoucherID();
}

bool frmAc_Voucher::validateBeforeKeyCheck() { return ValidateVoucher(); }

bool frmAc_Voucher::ValidateVoucher()
{
    HideCellEditors();
    // Shows the message, moves the focus and returns false, so that a check can report and leave
    // in one statement. The line checks pass no control, because they put the cursor on the faulty
    // cell themselves after the message has closed.
    const auto refuse = [](const QString& text, QWidget* focus) {
        ui::MsgBox::show(text, vbOKOnly, QStringLiteral("Error!"));
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
        return false;
    };
    const QString date = datVoucherDate->text();
    if (date.trimmed().isEmpty())
        return refuse(QStringLiteral("Enter Voucher Date."), datVoucherDate);
    if (objADO->DateIsInvalid(datVoucherDate, QStringLiteral("Invalid Date"), true, true))
        return false;
    if (vb::val(QString(numVoucherID->text()).remove(QLatin1Char(','))) == 0)
        return refuse(QStringLiteral("Enter Voucher No."), numVoucherID);
    if (vb::val(numVoucherNo->text()) == 0)
        return refuse(
            QStringLiteral("Enter ") + strVoucherTypeID->text() + QStringLiteral(" Voucher No."), strVoucherTypeID);
    if (strVoucherTypeID->text().isEmpty())
        return refuse(QStringLiteral("Select Voucher Type."), strVoucherTypeID);
    // The vehicle box is hidden for types that take no vehicle, and what was typed under an
    // earlier type must not be saved.
    if (strVehicleNo->isHidden())
        strVehicleNo->setText(QString());
    const int first = fGrid->fixedRows();
    const auto at = [this](int r, int c) {
        fGrid->setRow(r);
        fGrid->setCol(c);
        fGrid->setFocus(Qt::OtherFocusReason);
    };
    for (int r = first; r < fGrid->rows(); ++r) {
        if (fGrid->textMatrix(r, ColSide).isEmpty()) {
            refuse(QStringLiteral("Enter Dr or Cr."), nullptr);
            at(r, ColSide);
            return false;
        }
        if (fGrid->textMatrix(r, ColLedger).isEmpty()) {
            refuse(QStringLiteral("Particulars are not entered."), nullptr);
            at(r, ColLedger);
            return false;
        }
        // A line with no amount in either column is refused first. The check that follows looks
        // only at the amount of the line's own side, with at most two decimals, as when it was
        // typed.
        if (amountOf(fGrid->textMatrix(r, ColDebit)) == 0 && amountOf(fGrid->textMatrix(r, ColCredit)) == 0) {
            refuse(QStringLiteral("Either or Neither of Debit Amount or Credit Amount has value."), nullptr);
            at(r, fGrid->textMatrix(r, ColSide) == kDr ? ColDebit : ColCredit);
            return false;
        }
        const bool debit = fGrid->textMatrix(r, ColSide) == kDr;
        const QString refusal = numberRefusal(debit ? QStringLiteral("Debit Amount") : QStringLiteral("Credit Amount"),
            QString(fGrid->textMatrix(r, debit ? ColDebit : ColCredit)).remove(QLatin1Char(',')), 2);
        if (!refusal.isEmpty()) {
            refuse(refusal, nullptr);
            at(r, debit ? ColDebit : ColCredit);
            return false;
        }
    }
    // Each ledger may appear once, whichever side it is on. writeRecord and adjustBalancesAfterAdd
    // rely on it, as they keep one earlier balance per ledger. The cursor goes to the later of the
    // two lines.
    for (int r = first; r < fGrid->rows(); ++r) {
        const QString ledger = fGrid->textMatrix(r, ColLedger);
        for (int other = r + 1; other < fGrid->rows(); ++other) {
            if (fGrid->textMatrix(other, ColLedger) == ledger) {
                refuse(
                    QStringLiteral("Ledger '") + ledger + QStringLiteral("' has been used more than once."), nullptr);
                at(other, ColLedger);
                return false;
            }
        }
    }
    RecomputeTotals();
    // The totals as the engine adds them: each line's amount of its own side.
    double dr = 0;
    double cr = 0;
    for (const GridLine& line : gridLines()) {
        if (line.side == kDr)
            dr += amountOf(line.debit);
        else
            cr += amountOf(line.credit);
    }
    // Both tests are needed. The boxes add up each column whole, while dr and cr count an amount
    // only on its line's own side, so an amount standing in the wrong column would pass the first
    // test and fail the second.
    if (vb::val(txtSumDrSide->text()) != vb::val(txtSumCrSide->text()) || !vb::sameAmount(dr, cr)) {
        refuse(QStringLiteral("Defference in Total of Debit and Credit Sides."), fGrid);
        return false;
    }
    return true;
}

// Required fields were checked in ValidateVoucher; here the lines go into the engine's buffer,
// before any transaction, so a refused line stores nothing.
bool frmAc_Voucher::validateFields()
{
    if (!gatherLines())
        return false;
    // A voucher ID other than the shown voucher's must be free; the save checks the database
    // again inside its transaction, where a proposed ID taken meanwhile moves on.
    const qint64 id = qint64(vb::val(QString(numVoucherID->text()).remove(QLatin1Char(','))));
    // Only an ID typed by the user is looked up here. The proposed one is let through, because
    // claimKeys can replace it if it has been taken.
    if (recordShown() ? id != CurrentVoucherID : id != m_proposedID) {
        if (!Accounts)
            Accounts = std::make_unique<clsAccounts>();
        bool taken = false;
        try {
            taken = connection()
                        .scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster WHERE numVoucherID = ?"), { id })
                        .toLongLong()
                > 0;
        } catch (...) {
            // A failed lookup does not stop the save here, since claimKeys looks again.
            taken = false;
        }
        if (taken) {
            numVoucherID->setVisible(true);
            lblVoucherID->setVisible(true);
            ui::MsgBox::show(QStringLiteral("Duplicate Voucher ID."), vbOKOnly, QStringLiteral("Error!"));
            fGrid->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

bool frmAc_Voucher::gatherLines()
{
    try {
        if (!Accounts)
            Accounts = std::make_unique<clsAccounts>();
        // Starts an empty buffer, so lines gathered for an earlier attempt to save are not stored
        // twice.
        Accounts->CreateBuffer();
        const qint64 id = qint64(vb::val(QString(numVoucherID->text()).remove(QLatin1Char(','))));
        EntryRecord entry;
        for (const GridLine& line : gridLines()) {
            // One record serves all lines, with only the fields of the line's side filled anew.
            // The first argument, 0 for debit and 1 for credit, tells DoEntry which side that is.
            // The ID given here may still change; writeRecord puts the final one into the buffer.
            if (line.side == kDr) {
                entry.strDrSideLgrID = line.ledger;
                entry.strDrSideDetail = line.balance;
                entry.numDrAmount = amountOf(line.debit);
                Accounts->DoEntry(0, entry, id);
            } else {
                entry.strCrSideLgrID = line.ledger;
                entry.strCrSideDetail = line.balance;
                entry.numCrAmount = amountOf(line.credit);
                Accounts->DoEntry(1, entry, id);
            }
        }
        return true;
    } catch (...) {
        ShowErrorMessage(std::current_exception());
        return false;
    }
}

// Another station may have taken the proposed ID or number since they were shown: the write
// transaction holds the database now, so what is free here stays free. A stored voucher keeps
// its ID; a number of its type typed over it must be free (one proposed for a changed type
// moves on).
void frmAc_Voucher::claimKeys(SaveMode mode)
{
    db::Connection& cn = connection();
    const bool adding = mode == SaveMode::Add;
    const qint64 id
        = adding ? qint64(vb::val(QString(numVoucherID->text()).remove(QLatin1Char(',')))) : CurrentVoucherID;
    if (adding) {
        // The second argument tells whether the ID was proposed or typed. A proposal of 120 that
        // another station has just used moves on to the next free ID, 121, while an ID the user
        // typed is not the program's to change.
        const qint64 claimed = claimNumber(
            id, id == m_proposedID, QStringLiteral("Voucher No."),
            [&](qint64 n) {
                return !cn.rows(QStringLiteral("SELECT 1 FROM Ac_VoucherMaster WHERE numVoucherID = ?"), { n })
                            .isEmpty();
            },
            [&] {
                return cn.scalar(QStringLiteral("SELECT ifnull(max(numVoucherID), 0) + 1 FROM Ac_VoucherMaster"))
                    .toLongLong();
            });
        // The claimed ID becomes the new proposal, so a save that fails later and is tried again
        // may still move on.
        numVoucherID->setText(QString::number(claimed));
        m_proposedID = claimed;
    }
    const QString type = strVoucherTypeID->text();
    qint64 number = qint64(vb::val(numVoucherNo->text()));
    // A stored voucher with the same type and number has nothing to claim.
    if (!adding && type == DisplayedVoucherType && number == DisplayedVoucherNo)
        return;
    const auto nextOfType = [&] {
        return cn
            .scalar(QStringLiteral("SELECT ifnull(max(numVoucherNo), 0) + 1 FROM Ac_VoucherMaster WHERE "
                                   "strVoucherTypeID = ?"),
                { type })
            .toLongLong();
    };
    // A number proposed for another type than the one saved was nobody's: this type's next
    // number is taken instead, and no other user is blamed for it.
    if (number == m_proposedNo && m_proposedNoType.compare(type, Qt::CaseInsensitive) != 0) {
        number = nextOfType();
        m_proposedNo = number;
        m_proposedNoType = type;
    }
    const qint64 claimedNo = claimNumber(
        number, number == m_proposedNo, type + QStringLiteral(" No."),
        [&](qint64 n) {
            // The voucher's own ID is left out of the search, so a modified voucher does not
            // collide with itself. For a new voucher -1 stands there, which leaves nothing out.
            return !cn.rows(QStringLiteral("SELECT 1 FROM Ac_VoucherMaster WHERE strVoucherTypeID = ? AND "
                                           "numVoucherNo = ? AND numVoucherID <> ?"),
                          { type, n, adding ? qint64(-1) : id })
                        .isEmpty();
        },
        nextOfType, type + QLatin1Char(' '));
    numVoucherNo->setText(QString::number(claimedNo));
    m_proposedNo = claimedNo;
    m_proposedNoType = type;
}

// The engine's voucher and entry buffers, read again after another user's change stopped a save.
void frmAc_Voucher::rereadRecords()
{
    if (rstBFR_VM && rstBFR_VM->isOpen())
        rstBFR_VM->requery();
    if (rstBFR_Entries && rstBFR_Entries->isOpen())
        rstBFR_Entries->requery();
}

// A ledger renamed since the buffers were read is the only change the voucher being modified
// may have had: its lines then take the new name and the entries are read again, so the save
// finds them. Any other change to its stored lines is left for the save to refuse.
void frmAc_Voucher::savedElsewhereWhileModifying()
{
    // The voucher's rows are read twice, from the table and from the buffer, and compared cell by
    // cell. A difference is accepted only in a ledger column, where the buffered name is no longer
    // a ledger and the stored one is: "Rent" now stored as "Office Rent", for example. Any other
    // difference returns before the buffer is read again or the grid is touched.
    db::Recordset* entries = rstBFR_Entries.get();
    if (CurrentVoucherID == 0 || !entries || !entries->isOpen())
        return;
    db::Connection& cn = objADO->CmnConection();
    const QList<QVariantList> stored = cn.rows(
        QStringLiteral("SELECT * FROM Ac_Entries_Ac WHERE numVoucherID = ? ORDER BY atoEntryID"), { CurrentVoucherID });
    QList<QVariantList> read;
    // The buffer is shared, so the filter found on it is put back once this voucher's rows are
    // read.
    const QString filter = entries->filter();
    entries->clearFilter();
    entries->setFilter(
        db::FilterExpression::compare(QStringLiteral("numVoucherID"), db::FilterExpression::Equal, CurrentVoucherID));
    for (entries->moveFirst(); !entries->eof(); entries->moveNext()) {
        QVariantList row;
        for (int c = 0; c < entries->fieldCount(); ++c)
            row << entries->value(c);
        read << row;
    }
    entries->clearFilter();
    if (!filter.isEmpty())
        entries->setFilter(filter);
    // The buffer need not be in entry order, so its rows are sorted by the first field to stand
    // against those of the query.
    std::sort(read.begin(), read.end(),
        [](const QVariantList& a, const QVariantList& b) { return a.value(0).toLongLong() < b.value(0).toLongLong(); });
    if (read.size() != stored.size())
        return;
    const auto isLedger = [&cn](const QVariant& name) {
        return !cn.rows(QStringLiteral("SELECT 1 FROM Ac_LedgerMaster WHERE strLedgerName = ?"), { name }).isEmpty();
    };
    QHash<QString, QString> renamed;
    for (int r = 0; r < read.size(); ++r) {
        if (read[r].size() != stored[r].size())
            return;
        for (int c = 0; c < read[r].size(); ++c) {
            const QVariant& was = read[r][c];
            const QVariant& now = stored[r][c];
            // Null is told apart from an empty or zero value, which a plain comparison might not
            // do.
            if (was == now && was.isNull() == now.isNull())
                continue;
            const QString column = entries->fieldName(c);
            const bool ledgerColumn = column.compare(QLatin1String("strDrSideLgrID"), Qt::CaseInsensitive) == 0
                || column.compare(QLatin1String("strCrSideLgrID"), Qt::CaseInsensitive) == 0;
            if (!ledgerColumn || was.isNull() || now.isNull() || isLedger(was) || !isLedger(now))
                return;
            const QString old = was.toString();
            // One old name turning into two different new ones is no renaming, so nothing is
            // changed.
            if (renamed.contains(old) && renamed.value(old) != now.toString())
                return;
            renamed.insert(old, now.toString());
        }
    }
    if (renamed.isEmpty())
        return;
    // Reached only when all differences were renamings. The grid must follow, because its ledger
    // names are what the save writes.
    entries->requery();
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r) {
        const QString name = fGrid->textMatrix(r, ColLedger);
        if (renamed.contains(name))
            fGrid->setTextMatrix(r, ColLedger, renamed.value(name));
    }
    if (renamed.contains(pikroParticulars->text()))
        pikroParticulars->setText(renamed.value(pikroParticulars->text()));
}

// Buffers not read yet are read when first used, so they count as read now.
int frmAc_Voucher::recordsReadAt() const
{
    return rstBFR_VM.built() ? VoucherBuffersReadAt() : objADO->CurrentTransactionNo();
}

void frmAc_Voucher::setRecordsReadAt(int stamp) { SetVoucherBuffersReadAt(stamp); }

bool frmAc_Voucher::writeRecord(SaveMode mode)
{
    if (!Accounts)
        Accounts = std::make_unique<clsAccounts>();
    // A new voucher's balances are refreshed after the commit as every save's are (the buffer
    // stays equal to a fresh build, which the dashboard and the statements rely on); the form
    // then writes its own figure of each line's ledger over it (afterCommit).
    Accounts->blnRefreshNewBalances = true;
    VoucherRecord header;
    header.numVoucherID = qint64(vb::val(QString(numVoucherID->text()).remove(QLatin1Char(','))));
    header.numVoucherNo = qint64(vb::val(numVoucherNo->text()));
    header.strVoucherTypeID = strVoucherTypeID->text();
    header.datVoucherDate = dateOfText(datVoucherDate->text());
    header.strNaration = strNaration->text();
    // Marks a voucher with no source document behind it; DisplayRecord reads "-1" as nothing to
    // show.
    header.strSaleTransactionID = QStringLiteral("-1");
    QStringList sides;
    for (const GridLine& line : gridLines())
        sides << (line.side == kDr ? kDr : kCr);
    // The sides in grid order, for example "Dr,Cr,Dr". The stored entries do not keep this order
    // by themselves, and DisplayRecord arranges the lines by it.
    header.strVoucherDisplay = sides.join(QLatin1Char(','));
    header.strVehicleNo = strVehicleNo->isHidden() ? QString() : strVehicleNo->text();

    // Deleting goes by the ID of the voucher on view and needs no lines.
    if (mode == SaveMode::Delete) {
        Accounts->Voucher(VoucherAction::Delete, header, CurrentVoucherID, false);
        return true;
    }
    // A voucher keeps its ID; its lines are found by it.
    if (mode == SaveMode::Modify)
        header.numVoucherID = CurrentVoucherID;
    // The lines carry the voucher's ID as it is written now.
    db::Recordset* lines = Accounts->rstBFR.get();
    // gatherLines filled the buffer before claimKeys ran, so a moved ID has to be written into
    // each line, in field 1.
    if (lines && lines->recordCount() > 0) {
        for (lines->moveFirst(); !lines->eof(); lines->moveNext()) {
            lines->setValue(1, double(header.numVoucherID));
            lines->update();
        }
    }
    // Lines and balances are noted before the engine stores the voucher, as the refresh after the
    // commit replaces the balances. adjustBalancesAfterAdd works from these earlier figures.
    m_savedLines = gridLines();
    m_balanceBefore.clear();
    for (const GridLine& line : m_savedLines)
        m_balanceBefore.insert(line.ledger, balanceOf(line.ledger));
    Accounts->Voucher(mode == SaveMode::Add ? VoucherAction::New : VoucherAction::Modify, header,
        mode == SaveMode::Add ? 0 : CurrentVoucherID, false);
    numVoucherID->setText(QString::number(header.numVoucherID));
    numVoucherNo->setText(QString::number(header.numVoucherNo));
    if (mode == SaveMode::Add && !strNaration->text().isEmpty()) {
        // A narration not listed yet joins the list, where it stays until FillNarrationList next
        // rebuilds it.
        bool listed = false;
        for (int r = 0; r < strNaration->rows(); ++r)
            listed = listed || strNaration->textMatrix(r, 0) == strNaration->text();
        if (!listed)
            strNaration->addItem(strNaration->text());
    }
    return true;
}

void frmAc_Voucher::afterCommit(SaveMode mode)
{
    if (mode == SaveMode::Delete) {
        // Makes closeEvent offer to renumber, as a deletion may leave a gap in the IDs.
        VoucherDeleted = true;
        return;
    }
    if (mode == SaveMode::Add)
        adjustBalancesAfterAdd();
    offerPrint();
}

// Each line of a new voucher moves its ledger's balance as the buffer held it before the save
// (a balance growing on its own side reads in plain number form). Any failure here reads the
// whole buffer again: it is never left half adjusted.
void frmAc_Voucher::adjustBalancesAfterAdd()
{
    try {
        if (!rstBFR_TB || !rstBFR_TB->isOpen() || rstBFR_TB->recordCount() == 0)
            return;
        for (const GridLine& line : std::as_const(m_savedLines)) {
            const QString before = m_balanceBefore.value(line.ledger);
            // A ledger whose earlier balance was missing or named no side is skipped, since
            // adjustedBalance could not tell which side it was on. Its refreshed figure stays as
            // it is.
            if (!before.endsWith(kDr) && !before.endsWith(kCr))
                continue;
            if (!rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), line.ledger))
                continue;
            rstBFR_TB->setValue(
                QStringLiteral("NewCbal"), adjustedBalance(before, amountOf(line.debit), amountOf(line.credit)));
        }
    } catch (...) {
        try {
            CreateBuffers(QStringLiteral("TB"));
        } catch (...) {
            ShowErrorMessage(std::current_exception());
        }
    }
}

void frmAc_Voucher::offerPrint()
{
    const QString type = strVoucherTypeID->text();
    if (type != QLatin1String("Receipts") && type != QLatin1String("Debit Note")
        && type != QLatin1String("Credit Note"))
        return;
    if (!chkPrintAsSaved->isChecked())
        return;
    if (!userHas("chkMakeEntries") && !userHas("chkModifyEntries"))
        return;
    // The slip is printed without a further check, because the save has just checked the voucher
    // and the rights are tested above.
    if (ui::MsgBox::show(QStringLiteral("Print ") + type + QStringLiteral(" Now?"), vbYesNo) == vbYes)
        PrintVoucherSlip(false, false);
}

void frmAc_Voucher::cmdRenumber_Click()
{
    if (!(userHas("chkMakeEntries") && userHas("chkModifyEntries") && userHas("chkDeleteEntries"))) {
        ui::MsgBox::show(strCurrentUser + QStringLiteral(" is not authorized to use this option."), vbInformation);
        return;
    }
    if (ui::MsgBox::show(QStringLiteral("This action of yours will renumber all vouchers starting from 1 (one).\rAre "
                                        "you sure?"),
            vbYesNo, QStringLiteral("Confirm!"))
        != vbYes)
        return;
    // The form is cleared first, since a voucher left on view would keep an ID that renumbering
    // may give to another.
    cmdClear_Click();
    if (!Accounts)
        Accounts = std::make_unique<clsAccounts>();
    try {
        frmPBar* progress = frmPBar::instance();
        Accounts->RenumberVouchers(progress);
    } catch (...) {
        ShowErrorMessage(std::current_exception());
        return;
    }
    // The IDs and numbers proposed by the clearing above were worked out before renumbering, so
    // they are looked up again.
    NextVoucherID();
    if (!strVoucherTypeID->text().isEmpty())
        NextVoucherNoOfType();
    // Once renumbering succeeds, closing need not offer it again. After a failure or a refusal the
    // flag stays set.
    VoucherDeleted = false;
}

void frmAc_Voucher::closeEvent(QCloseEvent* event)
{
    // Renumbering is offered only to a user who may renumber.
    if (VoucherDeleted && userHas("chkMakeEntries") && userHas("chkModifyEntries") && userHas("chkDeleteEntries")
        && ui::MsgBox::show(QStringLiteral("Some vouchers has been deleted. Do you want to renumber all vouchers?"),
               vbYesNo, QStringLiteral("Confirm!"))
            == vbYes)
        cmdRenumber_Click();
    const QString type = strVoucherTypeID->text();
    // The type is remembered for the next session only from an entry form, not from a stored
    // voucher that was merely looked at. A failure to store it does not keep the window from
    // closing.
    if (!recordShown() && !type.isEmpty() && type != kAuto) {
        try {
            SaveOption(
                QStringLiteral("VoucherType"), type + QLatin1Char('^') + QString::number(qint32(m_backColour)), true);
        } catch (...) {
        }
    }
    LastVoucherType.clear();
    MasterEntryForm::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Display and navigation

void frmAc_Voucher::DisplayRecord()
{
    db::Recordset* rs = masterRecordset();
    if (!rs)
        return;
    HideCellEditors();
    const auto text = [rs](const char* field) {
        const QVariant v = rs->value(QLatin1String(field));
        return v.isNull() ? QString() : v.toString();
    };
    const QString type = text("strVoucherTypeID");
    const qint64 id = rs->value(QStringLiteral("numVoucherID")).toLongLong();
    CurrentVoucherID = id;
    // Tips, drop-down and the limit to the list are off while the stored values go in. A stored
    // type need not be in the list, as Auto is not, and has to be shown all the same.
    strVoucherTypeID->setShowTip(false);
    strNaration->setShowList(false);
    strVoucherTypeID->setLimitToList(false);
    strVoucherTypeID->setText(type);
    DisplayedVoucherType = strVoucherTypeID->text();
    lblVoucherNo->setText(type + QStringLiteral(" No. "));
    numVoucherID->setText(QString::number(id));
    numVoucherNo->setText(text("numVoucherNo"));
    DisplayedVoucherNo = qint64(std::llround(vb::val(numVoucherNo->text())));
    strVehicleNo->setShowTip(false);
    strVehicleNo->setLimitToList(false);
    strVehicleNo->setText(text("strVehicleNo"));
    strVehicleNo->setShowTip(true);
    const QVariant date = rs->value(QStringLiteral("datVoucherDate"));
    datVoucherDate->setText(
        vb::isDate(date) ? vb::cdate(date).date().toString(QStringLiteral("dd-MM-yyyy")) : QString());
    strNaration->setText(text("strNaration"));

    IsAutoEntry = type == kAuto;
    const QString details = text("strSaleTransactionID");
    // The button carries the source document's reference, from which cmdShowDetails_Click opens
    // it. The value "-1" means there is none.
    cmdShowDetails->setProperty("Tag", details != QLatin1String("-1") ? details : QString());
    if (IsAutoEntry) {
        cmdShowDetails->show();
        cmdWarnings->setText(QStringLiteral("Information!").leftJustified(200, QLatin1Char(' ')));
        txtWarning->setPlainText(QStringLiteral("Auto Entry. You cant change it."));
        FrameWarngings->move(width() - FrameWarngings->width() - 20, height() - FrameWarngings->height() - 80);
        FrameWarngings->raise();
        FrameWarngings->show();
    } else {
        cmdShowDetails->hide();
        FrameWarngings->hide();
    }
    const QStringList order = text("strVoucherDisplay").split(QLatin1Char(','), Qt::SkipEmptyParts);
    strNaration->setShowList(true);

    // One line per side and ledger, its amounts added over the stored pairs.
    struct Line {
        QString side;
        QString ledger;
        double dr = 0;
        double cr = 0;
    };
    QList<Line> list;
    // The stored pairs, read through the lines' index (the entries buffer writes through to the
    // same table, so a save is seen at once).
    QList<std::array<QVariant, 4>> pairs;
    for (const QVariantList& row : connection().rows(
             QStringLiteral("SELECT strDrSideLgrID, numDrAmount, strCrSideLgrID, numCrAmount FROM Ac_Entries_Ac "
                            "WHERE numVoucherID = ? ORDER BY atoEntryID"),
             { id }))
        pairs.append({ row.value(0), row.value(1), row.value(2), row.value(3) });
    // The first pass takes fields 0 and 1 of each pair, the debits, and the second fields 2 and 3,
    // the credits. The pairs Rent 300 / Cash 300 and Rent 500 / Bank 500 become three lines: Rent
    // 800 Dr, Cash 300 Cr and Bank 500 Cr. A pair with no ledger on one side adds nothing there.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& pair : std::as_const(pairs)) {
            const QString ledger = pair[pass * 2].toString();
            if (pair[pass * 2].isNull() || ledger.isEmpty())
                continue;
            const double amount = pair[pass * 2 + 1].toDouble();
            const QString side = pass == 0 ? kDr : kCr;
            auto it = std::find_if(
                list.begin(), list.end(), [&](const Line& l) { return l.side == side && l.ledger == ledger; });
            if (it == list.end()) {
                list.append({ side, ledger, pass == 0 ? amount : 0, pass == 1 ? amount : 0 });
            } else if (pass == 0) {
                it->dr += amount;
            } else {
                it->cr += amount;
            }
        }
    }
    // The lines in the order their sides were entered.
    if (order.size() >= 2) {
        // Where a line's side does not fit the stored order, the next line of the right side is
        // moved up. Rent Dr, Tax Dr, Cash Cr with "Dr,Cr,Dr" becomes Rent, Cash, Tax. Lines of the
        // same side keep their order among themselves, and the last place needs no check, because
        // nothing follows it to be moved up.
        for (int i = 0; i < list.size() && i < order.size() - 1; ++i) {
            if (list[i].side == order[i])
                continue;
            for (int j = i + 1; j < list.size(); ++j) {
                if (list[j].side == order[i]) {
                    list.move(j, i);
                    break;
                }
            }
        }
    }
    fGrid->setRows(fGrid->fixedRows());
    FormatGrid();
    fGrid->setRows(fGrid->fixedRows() + int(list.size()));
    int r = fGrid->fixedRows();
    for (const Line& l : std::as_const(list)) {
        fGrid->setTextMatrix(r, ColSide, l.side);
        fGrid->setTextMatrix(r, ColLedger, l.ledger);
        fGrid->setTextMatrix(r, ColBalance, QString());
        // The amount of the other side is 0 and is left empty, as it is when a line is typed;
        // lstDrCr_Changed tells by the empty cell whether there is an amount to move.
        fGrid->setTextMatrix(r, ColDebit, l.dr == 0 ? QString() : vb::format(l.dr, QStringLiteral("#0.00")));
        fGrid->setTextMatrix(r, ColCredit, l.cr == 0 ? QString() : vb::format(l.cr, QStringLiteral("#0.00")));
        ++r;
    }
    if (fGrid->rows() > fGrid->fixedRows())
        fGrid->setRow(fGrid->fixedRows());
    strVoucherTypeID->setShowTip(true);
    // The limit comes back for all types but Auto, which the list does not hold.
    strVoucherTypeID->setLimitToList(!IsAutoEntry);
    strVoucherTypeID_Change();
    ShowColumnTotals();
}

// The buffer is read in ID order and new vouchers join at its end, so the row is found by
// halving first; a buffer out of that order (an ID typed below others) is searched row by row.
bool frmAc_Voucher::seekVoucher(db::Recordset* rs, qint64 id)
{
    // Positions count from 1. Each step halves the range: among IDs 1 to 8, ID 6 is reached
    // through 4 and then 6. On success the buffer stands on the voucher's row, which the caller
    // then shows as the current record. A voucher that does not exist costs the row by row search
    // as well.
    const int n = rs->recordCount();
    const auto idAt = [rs](int position) {
        rs->setAbsolutePosition(position);
        return rs->value(QStringLiteral("numVoucherID")).toLongLong();
    };
    int lo = 1;
    int hi = n;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const qint64 at = idAt(mid);
        if (at == id)
            return true;
        if (at < id)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return rs->findFirst(QStringLiteral("numVoucherID"), QStringLiteral("="), id);
}

void frmAc_Voucher::FindKeyFieldOfMaster(qint64 VoucherID)
{
    if (VoucherID == 0)
        return;
    // A search in force ends here; the voucher is sought through the buffer's index.
    ClearAllFilters();
    db::Recordset* rs = masterRecordset();
    if (!rs)
        return;
    try {
        // Reading the records again may replace the buffer, so the pointer is fetched anew before
        // it is used.
        if (readRecordsIfChanged())
            rs = masterRecordset();
        if (rs->recordCount() == 0) {
            ui::MsgBox::show(QStringLiteral("No Record entered yet."), vbOKOnly, QStringLiteral("Find Failed"));
        } else if (seekVoucher(rs, VoucherID)) {
            MoveToRecord(Move::Current);
        } else {
            ui::MsgBox::show(QStringLiteral("Voucher ID ") + QString::number(VoucherID) + QStringLiteral(" not found."),
                vbOKOnly, QStringLiteral("Find Voucher ID"));
        }
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
    fGrid->setFocus(Qt::OtherFocusReason);
}

void frmAc_Voucher::FindKeyFieldOfMaster(const QString& strValToBeSrchdFrmMstr)
{
    // The ID may be typed with commas: "1,204" finds 1204. Text without a number gives 0, for
    // which nothing is sought.
    const double number = vb::val(QString(strValToBeSrchdFrmMstr).remove(QLatin1Char(',')));
    FindKeyFieldOfMaster(qint64(std::llround(number)));
}

void frmAc_Voucher::cmdShowDetails_Click()
{
    const QString tag = cmdShowDetails->property("Tag").toString();
    // Only references containing "CUSTOM" can be opened from here; for others the button does
    // nothing.
    if (!tag.contains(QLatin1String("CUSTOM"), Qt::CaseInsensitive))
        return;
    try {
        OpenSourceDocument(tag);
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
}

// ---------------------------------------------------------------------------------------------
// Search

void frmAc_Voucher::cmdVoucherApplyFilter_Click()
{
    db::Recordset* rs = searchedRecordset();
    if (!rs)
        return;
    const QString t = txtSearchCriteria->text();
    const int item = lstSearch->currentData().toInt();
    // The matching vouchers are picked here, comparing values as data (a wildcard or a quote typed
    // is just a character), and the buffer is then narrowed to their IDs.
    QVariantList ids;
    const auto noMatch = [&] {
        ui::MsgBox::show(QStringLiteral("No matching record found"));
        txtSearchCriteria->setFocus(Qt::OtherFocusReason);
        ClearAllFilters();
    };
    try {
        if (item == 7) {
            if (t.isEmpty()) {
                ui::MsgBox::show(
                    QStringLiteral("Enter Value of selected item as Condition"), vbOKOnly, QStringLiteral("Error!"));
                return;
            }
            // Led by "Dr" or "Cr" (in that case): that side only, for the rest of the criterion,
            // blank or not ("Drawings" looks for "awings" among the debited ledgers).
            int side = -1;
            QString word = t;
            if (t.startsWith(kDr) || t.startsWith(kCr)) {
                side = t.startsWith(kDr) ? 0 : 1;
                word = t.mid(2).trimmed();
            }
            // A criterion that is wholly a number and names no side is compared with the amounts.
            // "500" finds lines of 500 on either side, while "Cr 500" looks for credited ledgers
            // with 500 in their name.
            bool numeric = false;
            const double amount = t.trimmed().toDouble(&numeric);
            numeric = numeric && side < 0;
            db::Recordset* entries = rstBFR_Entries.get();
            // A voucher has several entries and more than one may match, so its ID is taken only
            // once.
            QSet<qint64> seen;
            if (entries) {
                entries->clearFilter();
                if (entries->recordCount() > 0) {
                    for (entries->moveFirst(); !entries->eof(); entries->moveNext()) {
                        bool match = false;
                        if (numeric) {
                            match = (!entries->value(QStringLiteral("numDrAmount")).isNull()
                                        && vb::sameAmount(
                                            entries->value(QStringLiteral("numDrAmount")).toDouble(), amount))
                                || (!entries->value(QStringLiteral("numCrAmount")).isNull()
                                    && vb::sameAmount(
                                        entries->value(QStringLiteral("numCrAmount")).toDouble(), amount));
                        } else {
                            const QString dr = entries->value(QStringLiteral("strDrSideLgrID")).toString();
                            const QString cr = entries->value(QStringLiteral("strCrSideLgrID")).toString();
                            match = (side != 1 && dr.contains(word, Qt::CaseInsensitive))
                                || (side != 0 && cr.contains(word, Qt::CaseInsensitive));
                        }
                        if (match) {
                            const qint64 id = entries->value(QStringLiteral("numVoucherID")).toLongLong();
                            if (!seen.contains(id)) {
                                seen.insert(id);
                                ids.append(id);
                            }
                        }
                    }
                }
            }
        } else {
            if (item < 0 || item >= rs->fieldCount())
                return;
            const QString field = rs->fieldName(item);
            // The first three letters of the field's name decide how values are compared: "num"
            // and "ato" as numbers, "dat" as dates, all others as text containing the criterion.
            const QString kind = field.left(3).toLower();
            QDate date;
            if (kind == QLatin1String("dat") && !t.isEmpty()) {
                date = dateOfText(t);
                if (!date.isValid()) {
                    ui::MsgBox::show(QStringLiteral("Invalid Date"), vbOKOnly, QStringLiteral("Error!"));
                    txtSearchCriteria->setFocus(Qt::OtherFocusReason);
                    return;
                }
            }
            // An earlier search is lifted first, so that this one covers all vouchers and not just
            // those found before.
            rs->clearFilter();
            if (rs->recordCount() > 0) {
                for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
                    const QVariant v = rs->value(item);
                    bool match;
                    // An empty criterion finds the vouchers where the field is blank.
                    if (t.isEmpty())
                        match = v.isNull() || v.toString().isEmpty();
                    else if (kind == QLatin1String("num") || kind == QLatin1String("ato"))
                        match = !v.isNull() && v.toDouble() == vb::val(t);
                    else if (kind == QLatin1String("dat"))
                        match = vb::isDate(v) && vb::cdate(v).date() == date;
                    else
                        match = v.toString().contains(t, Qt::CaseInsensitive);
                    if (match)
                        ids.append(rs->value(QStringLiteral("numVoucherID")));
                }
            }
        }
        if (ids.isEmpty()) {
            noMatch();
            return;
        }
        rs->setFilter(db::FilterExpression::anyOf(QStringLiteral("numVoucherID"), ids));
        // The IDs of a search in the lines come from the entries buffer, and none of them need be
        // in the voucher buffer, so the result is tested again after filtering.
        if (rs->recordCount() == 0) {
            noMatch();
            return;
        }
    } catch (...) {
        ClearAllFilters();
        ShowErrorMessage(std::current_exception());
        return;
    }
    // Shows the first voucher found and puts the focus on Next, ready to go through the rest.
    cmdFirst_Click();
    cmdNext->setFocus(Qt::OtherFocusReason);
    cmdHideFrameSearch_Click();
}

// ---------------------------------------------------------------------------------------------
// Slips

void frmAc_Voucher::PrintVoucherSlip(bool Preview, bool CheckFirst)
{
    const QString type = strVoucherTypeID->text();
    // The buttons ask for these checks; offerPrint, coming straight after a save, does not. A
    // voucher not yet stored passes the validation but is still refused, as only a stored one may
    // be printed.
    if (CheckFirst) {
        if (!userHas("chkMakeEntries") && !userHas("chkModifyEntries")) {
            ui::MsgBox::show(strCurrentUser + QStringLiteral(" is not authorized to use this option."), vbInformation);
            return;
        }
        if (!ValidateVoucher())
            return;
        if (!recordShown()) {
            ui::MsgBox::show(QStringLiteral("Empty ") + type + QStringLiteral(" cannot be Printed."), vbOKOnly,
                QStringLiteral("Information!"));
            return;
        }
    }
    SlipData slip;
    slip.voucherNo = numVoucherNo->text();
    slip.date = dateOfText(datVoucherDate->text());
    slip.dateText = datVoucherDate->text();
    slip.naration = strNaration->text();
    for (const GridLine& line : gridLines())
        slip.lines.append({ line.side, line.ledger, line.debit, line.credit });
    try {
        // Covers both "Receipt" and "Receipts".
        if (type.contains(QLatin1String("Receipt"), Qt::CaseInsensitive)) {
            slip.showNumber = ui::InputBox::ask(QStringLiteral("Enter 1 to show receipt no."),
                                  QStringLiteral("Print Settings"), QStringLiteral("0"))
                == QLatin1String("1");
            // "1" alone is the text page; any other answer, none included, the page layout.
            const bool textPage
                = ui::InputBox::ask(QStringLiteral("Enter 1 for DOS based printing and 2 for Window based"),
                      QStringLiteral("Print Setting"), QStringLiteral("1"))
                == QLatin1String("1");
            if (textPage)
                PrintCashReceiptText(slip.showNumber, Preview);
            else
                ShowCashReceipt(slip, Preview);
        } else if (type == QLatin1String("Debit Note") || type == QLatin1String("Credit Note")) {
            slip.title = type;
            const bool debit = type == QLatin1String("Debit Note");
            // The party of a note is the first line on the note's own side: the first debited
            // ledger of a debit note, the first credited one of a credit note. Its address comes
            // from column 7 of the ledger list and stays empty if the ledger is not listed.
            for (const SlipLine& line : std::as_const(slip.lines)) {
                if (line.side == (debit ? kDr : kCr)) {
                    const int row = ledgerRowOf(line.ledger);
                    slip.partyAddress = row >= 0 ? pikroParticulars->textMatrix(row, 7) : QString();
                    break;
                }
            }
            ShowDrCrNote(slip, Preview);
        }
        // Any other type has no slip.
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
}

void frmAc_Voucher::PrintCashReceiptText(bool ShowReceiptNo, bool Preview)
{
    // The slip is gathered from the form once more, as only the choice about the receipt number is
    // handed over. The date goes in as the text shown in its box.
    SlipData slip;
    slip.voucherNo = numVoucherNo->text();
    slip.dateText = datVoucherDate->text();
    slip.naration = strNaration->text();
    slip.showNumber = ShowReceiptNo;
    for (const GridLine& line : gridLines())
        slip.lines.append({ line.side, line.ledger, line.debit, line.credit });
    PrintCashReceiptTextPage(slip, clsZarelsReporting::DefaultReportPath(QStringLiteral("LGR.txt")), Preview);
}

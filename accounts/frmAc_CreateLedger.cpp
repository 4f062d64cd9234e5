/*
 * Runs the ledger master on top of MasterEntryForm: buildUi makes all the boxes, and the chosen
 * group decides through kGroupLayouts which of them show. On a save validateBeforeKeyCheck and
 * validateFields blank or refuse what does not suit the group and note the name, old name and
 * signed opening; writeDetails then works inside the transaction, and afterCommit passes the noted
 * values to the ledger buffer. A saved ledger also raises blnLedgerSaved, which makes the trial
 * balance refresh once when the window loses activation or closes. Reserved ledgers are guarded
 * against renaming and deletion at display, at validation and again at writing.
 */
#include "accounts/frmAc_CreateLedger.h"

#include "accounts/LedgerBuffer.h"
#include "accounts/clsAccounts.h"
#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/BalanceRefresh.h"
#include "core/ControlText.h"
#include "core/DetailGrid.h"
#include "core/FormControls.h"
#include "core/LookupList.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/VbError.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

// Set by afterCommit on each add, change and delete; after a delete it holds the name of the
// ledger just removed.
QString strLastSavedLedger;

namespace {

// What a group shows beside the common fields.
enum Part {
    // Each value is a single bit, so a group's parts can be added up and tested one by one: Driver
    // is 8 + 16 + 64 = 88. A new part needs the next free power of two.
    Rates = 1, // carrying rates by location and Kat %
    Agent = 2, // Contracter/Agent Name
    Pathai = 4, // moulding rates
    Salary = 8, // salary per month
    Labour = 16, // labour rates for bricks and tiles
    Commission = 32, // labour rates as one part captioned "Commission"
    Leaving = 64, // leaving date
    CityStar = 128, // the City label tells whether City is compulsory
};

// One row joins a group to the parts it shows. When standardGroup is not 0 it decides the name and
// the text in group is not read.
struct GroupLayout {
    const char* group; // the group's name, or empty for a standard group
    int standardGroup; // clsAccounts::GetGroupName number, 0 for a named group
    int parts;
};

// Any group not listed shows only the common fields (and the contact block when its group asks
// for further details).
const GroupLayout kGroupLayouts[] = {
    { "Carrier", 0, Rates | Agent },
    { "Pather", 0, Pathai | Agent },
    { "", 19, Agent | CityStar }, // Sundry Debtors
    { "", 18, Agent | CityStar }, // Sundry Creditors
    { "Driver", 0, Salary | Labour | Leaving },
    { "Agent Pathers", 0, Salary | Labour | Leaving },
    { "Agent Sales", 0, Salary | Labour | Leaving },
    { "Agent Other Labour", 0, Salary | Labour | Leaving },
    { "Agent Carriers", 0, Salary | Commission | Leaving },
    { "Jalai Personnel", 0, Salary | Leaving },
    { "Muneem", 0, Salary | Leaving },
    { "Employee", 0, Salary | Leaving },
    { "Nikasi Personnel", 0, Labour },
};

// Standard groups are named by clsAccounts, so their spelling is not repeated in the table above.
QString groupNameOf(const GroupLayout& row)
{
    return row.standardGroup ? clsAccounts::GetGroupName(row.standardGroup) : QString::fromLatin1(row.group);
}

// Returns the bits of the first row whose name matches, 0 when none does. "Carrier" gives 1 + 2 =
// 3; "carrier" gives 0, because the comparison minds letter case.
int partsOf(const QString& group)
{
    for (const GroupLayout& row : kGroupLayouts)
        if (groupNameOf(row) == group) // exact, as the list row holds it
            return row.parts;
    return 0;
}

MasterEntryConfig ledgerConfig()
{
    // The key is the ledger name itself, so a rename changes the key. That is why the code below
    // keeps the old name (keyValue) and the typed name apart.
    MasterEntryConfig c
        = MasterEntryConfig::forTable(QStringLiteral("frmAc_CreateLedger"), QStringLiteral("Create Ledger"),
            QStringLiteral("Ac_LedgerMaster"), QStringLiteral("strLedgerName"), QStringLiteral("Ledger Name"));
    c.namedMaster = QStringLiteral("Ac_LedgerMaster");
    c.filterFields = {
        { QStringLiteral("Ledger Name"), 0 },
        { QStringLiteral("Nick Name / Code"), 1 },
        { QStringLiteral("Date"), 2 },
        { QStringLiteral("Group"), 3 },
        { QStringLiteral("Opening Balance"), 4 },
        { QStringLiteral("Dr/Cr"), 5 },
        { QStringLiteral("Remarks"), 6 },
        { QStringLiteral("Address"), 9 },
        { QStringLiteral("City"), 10 },
        { QStringLiteral("State"), 14 },
        { QStringLiteral("Contact Person"), 8 },
        { QStringLiteral("Phone"), 11 },
        { QStringLiteral("Contracter/Agent Name"), 17 },
        { QStringLiteral("Brik Pathai Rate"), 18 },
        { QStringLiteral("Brik Pathai Rate Per Items"), 19 },
        { QStringLiteral("Tile Pathai Rate"), 20 },
        { QStringLiteral("Tile Pathai Rate Per Items"), 21 },
        { QStringLiteral("Labour Rate"), 22 },
        { QStringLiteral("Per Items"), 23 },
        { QStringLiteral("Daily Wage Rate"), 24 },
        { QStringLiteral("Salary Per Month"), 25 },
    };
    c.listTitle = QStringLiteral("List Of Ledgers");
    c.listQuery = QStringLiteral(
        "SELECT '' AS strSrNo, Ac_qryLM_Combined.strLedgerName AS strLedgerName, Ac_qryLM_Combined.datDate AS "
        "datOpeningDate, "
        "Ac_qryLM_Combined.strNickName AS strNickName, Ac_qryLM_Combined.strSecondaryGroupName AS strGroupName, "
        "Ac_qryLM_Combined.numOpeningBalance AS numOpeningBalance, Ac_qryLM_Combined.strDrCr AS strDrCr, "
        "Ac_qryLM_Combined.strMiscInfo AS "
        "strRemarks, Ac_qryLM_Combined.strAddress AS strAddress, Ac_qryLM_Combined.strCity AS strCity, "
        "Ac_qryLM_Combined.numDepriciationRate AS numDepriciationRate, Ac_qryLM_Combined.strTaxEntryGoesTo AS "
        "strTaxAccount, "
        "Ac_qryLM_Combined.numTaxRate AS numTaxRate, Ac_qryLM_Combined.strTaxDescription AS strTaxType, "
        "Ac_qryLM_Combined.strPhone AS strPhone, Ac_qryLM_Combined.strVRN_No AS strVatNo, "
        "Ac_qryLM_Combined.strTIN_SaleTaxNo "
        "AS strTinNo, Ac_qryLM_Combined.strState AS strState, Ac_qryLM_Combined.strPinCode AS strPinCode, "
        "Ac_qryLM_Combined.strPanNo AS strPanNo FROM "
        "Ac_qryLM_Combined ORDER BY Ac_qryLM_Combined.strLedgerName");
    // Required for every ledger. What depends on the group, such as a compulsory city or the
    // moulding rates, is asked for in validateFields, and a carrier's rates in
    // validateBeforeKeyCheck.
    c.requiredFields
        = { QStringLiteral("strLedgerName"), QStringLiteral("datDate"), QStringLiteral("strSecondaryGroupName") };
    // The window is also reached by drill-down from the reports: saving and deleting need the
    // right to keep masters whichever way the user came.
    c.saveRight = QStringLiteral("chkAddModiDelMasters");
    c.enterOnlyWhenFilled
        = { QStringLiteral("datDate"), QStringLiteral("strLedgerName"), QStringLiteral("strSecondaryGroupName") };
    c.lockedBoxPlainFAsks = true;
    return c;
}

// The village list drops wider than its box, its nick names in the first column; where the
// window leaves too little room beside the box the list stands over the window's side.
void dressVillageList(Pikro* list)
{
    list->setListWidth(4000); // never narrower than the box itself
    // The width is read back and not taken as 4000, since a wide box makes the list wider: 4000
    // leaves 3650 for the nick names, 5000 leaves 4650.
    list->setColWidth(0, list->listWidth() - 350);
}

// Written with slashes as input for the date boxes; those show dates by their own format,
// dd-MM-yyyy.
QString workingDateText() { return datWorkingDate.toString(QStringLiteral("dd/MM/yyyy")); }

// Asks objADO on every call and keeps no reference, so each statement runs on the connection
// objADO gives at that moment.
db::Connection& cn() { return objADO->CmnConection(); }

Nedo* numberBox(QWidget* parent, const QString& name, const QString& format = QStringLiteral("#,###.00"))
{
    Nedo* box = NamedNedo(parent, name, Nedo::dtNumberDecimal);
    box->setDataFormat(format);
    box->setAlignment(1);
    return box;
}

// For counts of items, which take no decimals; rates and amounts use numberBox.
Nedo* wholeNumberBox(QWidget* parent, const QString& name)
{
    Nedo* box = NamedNedo(parent, name, Nedo::dtWholeNumber);
    box->setDataFormat(QStringLiteral("#,###"));
    box->setAlignment(1);
    return box;
}

QLabel* label(QWidget* parent, const QString& text, const QString& name = {})
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

// A rate and its count of items in one sub-frame: "Rate (Rs.)" / "Rs." box, "Per" box "Items".
QGroupBox* ratePart(QWidget* parent, const QString& name, const QString& caption, const QString& rateCaption,
    Nedo*& rate, const QString& rateName, Nedo*& per, const QString& perName, bool perDecimal = false)
{
    auto* frame = new QGroupBox(caption, parent);
    // The two moulding frames pass no name and stay unnamed; FrameBriks and FrameTiles of the
    // labour rates get theirs.
    if (!name.isEmpty())
        frame->setObjectName(name);
    auto* l = new QGridLayout(frame);
    // rate and per are references to the caller's pointers, so the form's members are set here.
    // They must not be used before ratePart has run for them.
    rate = numberBox(frame, rateName);
    per = perDecimal ? numberBox(frame, perName) : wholeNumberBox(frame, perName);
    l->addWidget(label(frame, rateCaption), 0, 0);
    l->addWidget(rate, 0, 1);
    l->addWidget(label(frame, QStringLiteral("Per")), 1, 0);
    l->addWidget(per, 1, 1);
    l->addWidget(label(frame, QStringLiteral("Items")), 1, 2);
    return frame;
}

}

frmAc_CreateLedger::frmAc_CreateLedger(QWidget* parent)
    : MasterEntryForm(ledgerConfig(), parent)
{
    // Must come before Form_Load: the overrides below use the boxes, the rates grid and the labels
    // without testing the pointers.
    buildUi();
    if (cmdList)
        cmdList->setText(QStringLiteral("List"));
    Form_Load();
    // Index 0 is "Dr", so a new ledger's opening balance counts as a debit until the clerk chooses
    // otherwise.
    strDrCr->setCurrentIndex(0);
    // The working date serves both as the box's default and as its present text; ClearEntryFields
    // sets the text again for each new entry.
    datDate->setDateDefault(workingDateText());
    datDate->setText(workingDateText());
    chkCityCompulsory->setChecked(vb::val(GetOption(QStringLiteral("chkCityCompulsory"))) != 0);
}

frmAc_CreateLedger::~frmAc_CreateLedger() = default;

void frmAc_CreateLedger::buildUi()
{
    // The number passed with each row is also the one lblCaption takes later: 12 is the agent's
    // label and 20 the leaving date's. Renumbering a row here means changing
    // strSecondaryGroupName_Change too.
    datDate = addNedoField(
        13, QStringLiteral("Date *"), QStringLiteral("datDate"), QStringLiteral("Date"), 10, true, Nedo::dtDate);
    datDate->setDataFormat(QStringLiteral("dd-MM-yyyy"));
    strLedgerName = addNedoField(0, QStringLiteral("&0 Ledger Name *"), QStringLiteral("strLedgerName"),
        QStringLiteral("Ledger Name"), 255, true);
    strNickName = addNedoField(
        1, QStringLiteral("&1 Nick Name / Code"), QStringLiteral("strNickName"), QStringLiteral("Nick Name"), 50);
    strSecondaryGroupName = newPikro(this, QStringLiteral("strSecondaryGroupName"), QStringLiteral("Group"));
    // The group must come from the list, because the layouts, the agent list and the checks all go
    // by its exact name.
    strSecondaryGroupName->setLimitToList(true);
    addFieldRow(2, QStringLiteral("&2 Group *"), strSecondaryGroupName);
    numOpeningBalance = numberBox(this, QStringLiteral("numOpeningBalance"));
    addFieldRow(3, QStringLiteral("&3 Opening Balance (Rs.)"), numOpeningBalance);
    strDrCr = addListField(
        4, QStringLiteral("&4 Dr/Cr"), QStringLiteral("strDrCr"), QStringLiteral("Dr/Cr"), { "Dr", "Cr" });
    numSalaryPerMonth = numberBox(this, QStringLiteral("numSalaryPerMonth"));
    // The label is found again by this name when a group is chosen, and the result is used there
    // without a null test, so both places must keep the same name.
    addFieldRow(5, QStringLiteral("&U Salary Per Month (Rs.)"), numSalaryPerMonth)->setObjectName("lblSalary");
    numDailyWageRate = numberBox(this, QStringLiteral("numDailyWageRate"));
    addFieldRow(7, QStringLiteral("&Q Daily Wage Rate (Rs.)"), numDailyWageRate)->setObjectName("lblDailyWage");
    strMiscInfo
        = addNedoField(6, QStringLiteral("&6 Remarks"), QStringLiteral("strMiscInfo"), QStringLiteral("Remarks"), 50);
    strContracterName = newPikro(this, QStringLiteral("strContracterName"), QStringLiteral("Contracter/Agent Name"));
    strContracterName->setLimitToList(true);
    // An agent is optional: the box may be left empty, but a name typed in must be in the list.
    strContracterName->setAllowZeroLengthString(true);
    addFieldRow(12, QStringLiteral("&E Contracter/Agent Name"), strContracterName);
    datLeavingDate = addNedoField(20, QStringLiteral("Leaving Date"), QStringLiteral("datLeavingDate"),
        QStringLiteral("Leaving Date"), 10, false, Nedo::dtDate);
    datLeavingDate->setDataFormat(QStringLiteral("dd-MM-yyyy"));

    // Contact details.
    frameContactDetails = new QFrame(this);
    frameContactDetails->setObjectName(QStringLiteral("frameContactDetails"));
    auto* contact = new QGridLayout(frameContactDetails);
    contact->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    // Adds a label and its box on the same grid line; row moves on only after the box is placed.
    // The order of the calls is therefore both the order on screen and the order in which the tab
    // stops are added.
    auto contactRow = [&](QWidget* box, const QString& caption, const QString& labelName = {}) {
        QLabel* l = label(frameContactDetails, caption, labelName);
        l->setBuddy(box);
        contact->addWidget(l, row, 0);
        contact->addWidget(box, row++, 1);
        addTabStop(box);
    };
    strAddress = NamedNedo(frameContactDetails, QStringLiteral("strAddress"));
    strAddress->setMaxLength(255);
    contactRow(strAddress, QStringLiteral("&7 Address"));
    strState = newPikro(frameContactDetails, QStringLiteral("strState"), QStringLiteral("State"));
    strState->setAllowZeroLengthString(true);
    contactRow(strState, QStringLiteral("&8 State"));
    strCity = newPikro(frameContactDetails, QStringLiteral("strCity"), QStringLiteral("City"));
    strCity->setAllowZeroLengthString(true);
    // strSecondaryGroupName_Change finds the label by this name to set or remove the star of a
    // compulsory city.
    contactRow(strCity, QStringLiteral("&9 City"), QStringLiteral("lblCaptions(8)"));
    strVillage = newPikro(frameContactDetails, QStringLiteral("strVillage"), QStringLiteral("Village"));
    strVillage->setDataType(Nedo::dtNone);
    strVillage->setAllowZeroLengthString(true);
    contactRow(strVillage, QStringLiteral("&10 Village"));
    strContactPerson = NamedNedo(frameContactDetails, QStringLiteral("strContactPerson"));
    strContactPerson->setMaxLength(100);
    contactRow(strContactPerson, QStringLiteral("&A Contact Person"));
    strPhone = NamedNedo(frameContactDetails, QStringLiteral("strPhone"));
    strPhone->setMaxLength(200);
    contactRow(strPhone, QStringLiteral("&B Phone Nos"));
    strVRN_No = NamedNedo(frameContactDetails, QStringLiteral("strVRN_No"), Nedo::dtNoneButUpperCase);
    strVRN_No->setMaxLength(11);
    contactRow(strVRN_No, QStringLiteral("VAT No"));
    strPANNo = NamedNedo(frameContactDetails, QStringLiteral("strPANNo"), Nedo::dtNoneButUpperCase);
    strPANNo->setMaxLength(11);
    contactRow(strPANNo, QStringLiteral("PAN"));
    strCity->setProperty("Tag", QStringLiteral("City"));
    extraLayout()->addWidget(frameContactDetails);
    // Hidden until a group is chosen that asks for further details. The rate frames below start
    // hidden in the same way.
    frameContactDetails->hide();

    // Moulding rates of a pather.
    framePahaiRates = new QGroupBox(QStringLiteral("Pathai Rates *"), this);
    framePahaiRates->setObjectName(QStringLiteral("framePahaiRates"));
    auto* pathai = new QHBoxLayout(framePahaiRates);
    QGroupBox* briks = ratePart(framePahaiRates, {}, QStringLiteral("Briks"), QStringLiteral("Rate (Rs.)"),
        numBrikP_Rate, QStringLiteral("numBrikP_Rate"), numBrikP_RatePerItems, QStringLiteral("numBrikP_RatePerItems"));
    // The last argument makes the tiles' count a decimal box, while the bricks' count takes whole
    // numbers only.
    QGroupBox* tiles
        = ratePart(framePahaiRates, {}, QStringLiteral("Tiles"), QStringLiteral("Rate (Rs.)"), numTileP_Rate,
            QStringLiteral("numTileP_Rate"), numTileP_RatePerItems, QStringLiteral("numTileP_RatePerItems"), true);
    // requireNonZero builds its message from the Tag, here "Enter Brik Pathai Rate Per Items", so
    // these boxes need one.
    numBrikP_RatePerItems->setProperty("Tag", QStringLiteral("Brik Pathai Rate Per Items"));
    numTileP_RatePerItems->setProperty("Tag", QStringLiteral("Tile Pathai Rate Per Items"));
    pathai->addWidget(briks);
    pathai->addWidget(tiles);
    for (Nedo* box : { numBrikP_Rate, numBrikP_RatePerItems, numTileP_Rate, numTileP_RatePerItems })
        addTabStop(box);
    extraLayout()->addWidget(framePahaiRates);
    framePahaiRates->hide();

    // Carrying rates of a carrier, by location.
    frameKachiDhuhaiRates = new QGroupBox(QStringLiteral("&Y  Kachi Dhuhai Rates *"), this);
    frameKachiDhuhaiRates->setObjectName(QStringLiteral("frameKachiDhuhaiRates"));
    auto* carrying = new QVBoxLayout(frameKachiDhuhaiRates);
    DetailGridSetup setup;
    // The grid's lines are held in a table of their own, joined to the ledger by its name. A line
    // needs all three columns: location, rate and count.
    setup.name = QStringLiteral("fGrid_DSFOE");
    setup.table = QStringLiteral("KachiDhuhaiRates");
    setup.keyField = QStringLiteral("strLedgerName");
    setup.columns = {
        { .field = QStringLiteral("strLocationName"),
            .heading = QStringLiteral("<Location Name"),
            .width = 47.3285,
            .editor = DetailColumn::PikroEditor,
            .editorName = QStringLiteral("strLocationName_DSFOE"),
            .required = true },
        { .field = QStringLiteral("numDhuhaiRateRs"),
            .heading = QStringLiteral(">Dhuhai Rate Rs"),
            .format = QStringLiteral("#0.00"),
            .width = 23.2520,
            .editor = DetailColumn::NedoEditor,
            .editorName = QStringLiteral("nedoRate_DSFOE"),
            .required = true },
        { .field = QStringLiteral("numRatePerItems"),
            .heading = QStringLiteral(">Rate Per Items"),
            .format = QStringLiteral("#0.00"),
            .width = 22.2625,
            .editor = DetailColumn::NedoEditor,
            .editorName = QStringLiteral("nedoGrdSrc_DSFOE"),
            .required = true },
    };
    setup.emptyKeyEnter = DetailGridSetup::EnterLeavesBelowFirstLine;
    // setup is moved from here and must not be read afterwards; the grid is reached through rates.
    rates = addDetailGrid(std::move(setup));
    carrying->addWidget(rates->grid());
    // The editors are found by the editorName given in the setup above. If the names differ, the
    // block is skipped without a message and the editor keeps its default type and format.
    if (Nedo* rate = rates->nedo(QStringLiteral("nedoRate_DSFOE"))) {
        rate->setDataType(Nedo::dtNumberDecimal);
        rate->setDataFormat(QStringLiteral("#,###.00"));
    }
    if (Nedo* count = rates->nedo(QStringLiteral("nedoGrdSrc_DSFOE"))) {
        count->setDataType(Nedo::dtWholeNumber);
        count->setDataFormat(QStringLiteral("#,###"));
        // The editor serves the grid's column 2. On entering it the cell is looked at, not the
        // editor's own text, and an empty or zero count is proposed as 1000; a count already
        // there, such as 500, stays.
        connect(count, &Nedo::gotFocus, this, [this, count] {
            FlexGrid* g = rates->grid();
            if (g->col() == 2 && vb::val(g->textMatrix(g->row(), 2)) == 0)
                count->setText(QStringLiteral("1000"));
        });
    }
    auto* kat = new QHBoxLayout;
    numKatPercent = numberBox(frameKachiDhuhaiRates, QStringLiteral("numKatPercent"));
    kat->addWidget(label(frameKachiDhuhaiRates, QStringLiteral("Kat %")));
    kat->addWidget(numKatPercent);
    kat->addStretch();
    carrying->addLayout(kat);
    addTabStop(rates->grid());
    addTabStop(numKatPercent);
    extraLayout()->addWidget(frameKachiDhuhaiRates);
    frameKachiDhuhaiRates->hide();

    // The stored flag makes a ledger as protected as one reserved by name: DisplayRecord reads the
    // box, reserved() reads the table.
    chkAutoOpened = new QCheckBox(QStringLiteral("&W Auto Opened"), this);
    chkAutoOpened->setObjectName(QStringLiteral("chkAutoOpened"));
    extraLayout()->addWidget(chkAutoOpened);
    addTabStop(chkAutoOpened);

    // Labour rates.
    frameLabourRates = new QGroupBox(QStringLiteral("Rate"), this);
    frameLabourRates->setObjectName(QStringLiteral("frameLabourRates"));
    auto* labour = new QHBoxLayout(frameLabourRates);
    // Both frames are kept as members because the group decides about them: for commission the
    // bricks' frame gets another title and the tiles' frame is hidden.
    FrameBriks
        = ratePart(frameLabourRates, QStringLiteral("FrameBriks"), QStringLiteral("Briks"), QStringLiteral("Rs."),
            numLabourRate, QStringLiteral("numLabourRate"), numPerItems, QStringLiteral("numPerItems"));
    FrameTiles = ratePart(frameLabourRates, QStringLiteral("FrameTiles"), QStringLiteral("Tiles"),
        QStringLiteral("Rs."), numLabourRateTiles, QStringLiteral("numLabourRateTiles"), numTilesPerItems,
        QStringLiteral("numTilesPerItems"));
    labour->addWidget(FrameBriks);
    labour->addWidget(FrameTiles);
    for (Nedo* box : { numLabourRate, numPerItems, numLabourRateTiles, numTilesPerItems })
        addTabStop(box);
    extraLayout()->addWidget(frameLabourRates);
    frameLabourRates->hide();

    // Shown by DisplayRecord while a reserved ledger is on screen and hidden again by
    // ClearEntryFields.
    lblMessage = label(this, QStringLiteral("Reserved Account"), QStringLiteral("lblMessage"));
    lblMessage->setStyleSheet(QStringLiteral("color: #FF0000; font-weight: bold;"));
    extraLayout()->addWidget(lblMessage);
    lblMessage->hide();

    frameInformation = new QGroupBox(QStringLiteral("Information!"), this);
    frameInformation->setObjectName(QStringLiteral("frameInformation"));
    auto* info = new QVBoxLayout(frameInformation);
    auto* infoText = label(frameInformation,
        QStringLiteral("Material can be issued to all employees in the Kiln. Employees may be Drivers, Muneem, "
                       "Pathers, Carriers (Kachi Dhuhai Wale), Contractors or Agents etc. So Group Name must be any "
                       "one of them."));
    infoText->setWordWrap(true);
    info->addWidget(infoText);
    extraLayout()->addWidget(frameInformation);
    frameInformation->hide();

    // The heading over the box of the group's own details.
    auto* related = label(this, QStringLiteral("Related Information"));
    extraLayout()->addWidget(related);
    auto* relatedBox = new QFrame(this);
    relatedBox->setFrameShape(QFrame::Box);
    relatedBox->setFixedHeight(2);
    extraLayout()->addWidget(relatedBox);

    cmdOptions = NamedButton(this, QStringLiteral("cmdOptions"), QStringLiteral("Options"));
    auto* optionsRow = new QHBoxLayout;
    optionsRow->addStretch();
    optionsRow->addWidget(cmdOptions);
    extraLayout()->addLayout(optionsRow);
    addOwnButton(cmdOptions);
    // Put into no layout of the window, so it floats over the other boxes; cmdOptions_Click places
    // it under its button.
    frameOptions = new QFrame(this);
    frameOptions->setObjectName(QStringLiteral("frameOptions"));
    frameOptions->setAutoFillBackground(true);
    auto* options = new QVBoxLayout(frameOptions);
    // The dialog's face (dressed at load) lies under the option, outside the layout.
    auto* face = label(frameOptions, QString(), QStringLiteral("lblOptionsDlg"));
    face->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblOptionsDlg.append(face);
    chkCityCompulsory = new QCheckBox(QStringLiteral("City is Compulsory"), frameOptions);
    chkCityCompulsory->setObjectName(QStringLiteral("chkCityCompulsory"));
    cmdOptOK = NamedButton(frameOptions, QStringLiteral("cmdOptOK"), QStringLiteral("OK"));
    options->addWidget(chkCityCompulsory);
    options->addWidget(cmdOptOK);
    frameOptions->hide();
    addFloatingDialog(lblOptionsDlg, frameOptions, QStringLiteral(" Options"), { 225, 225, 225 });

    // The work is split over two signals: each change of the text only shows and hides boxes,
    // while reading the agents from the database waits until the box is left.
    connect(strSecondaryGroupName, &Pikro::change, this, &frmAc_CreateLedger::strSecondaryGroupName_Change);
    connect(strSecondaryGroupName, &Pikro::lostFocus, this, &frmAc_CreateLedger::strSecondaryGroupName_LostFocus);
    connect(numLabourRate, &Nedo::lostFocus, this, [this] {
        // The rate typed for a new ledger becomes the next new ledger's of that group.
        if (!recordShown() && !strSecondaryGroupName->text().isEmpty())
            SaveOption(strSecondaryGroupName->text() + QStringLiteral("_LabourRate"), numLabourRate->text());
    });
    // proposeThousand is given the box itself, captured by value; the loop variable is gone by the
    // time the signal fires.
    for (Nedo* box : { numBrikP_RatePerItems, numTileP_RatePerItems, numPerItems })
        connect(box, &Nedo::gotFocus, this, [this, box] { proposeThousand(box); });
    connect(numOpeningBalance, &Nedo::gotFocus, frameInformation, &QWidget::hide);
    // The layout sizes these boxes after their lists were filled: the group's as a group's fields
    // show, the contact details' as they show with a group.
    for (Pikro* list : { strSecondaryGroupName, strState, strCity })
        FollowBoxWidth(list);
    // Done on each focus because the list's width follows the box, which the layout may have
    // resized since. The lower bound of 0 keeps a list narrower than 350 from giving a negative
    // column width.
    connect(strSecondaryGroupName, &Pikro::gotFocus, this, [this] {
        strSecondaryGroupName->setListHeight(2000);
        strSecondaryGroupName->setColWidth(0, std::max(0, strSecondaryGroupName->listWidth() - 350));
    });
    connect(strVillage, &Pikro::gotFocus, this, [this] { dressVillageList(strVillage); });
    connect(cmdOptions, &QPushButton::clicked, this, &frmAc_CreateLedger::cmdOptions_Click);
    connect(cmdOptOK, &QPushButton::clicked, this, &frmAc_CreateLedger::cmdOptOK_Click);
    connect(chkCityCompulsory, &QCheckBox::clicked, this, [this](bool on) {
        // Only the user's own click is stored; setting it at load stores nothing. The City label
        // follows at the next choice of a group.
        SaveOption(QStringLiteral("chkCityCompulsory"), on ? QStringLiteral("1") : QStringLiteral("0"));
    });

    // Until a group is chosen none of its own boxes shows; the daily wage shows for no group.
    for (QWidget* w :
        std::initializer_list<QWidget*> { numSalaryPerMonth, findChild<QLabel*>(QStringLiteral("lblSalary")),
            numDailyWageRate, findChild<QLabel*>(QStringLiteral("lblDailyWage")), strContracterName, lblCaption(12) })
        if (w)
            w->hide();
}

void frmAc_CreateLedger::proposeThousand(Nedo* box)
{
    // An empty box counts as zero and gets 1000; a typed 500 stays, and a locked box is not
    // touched.
    if (!box->locked() && vb::val(box->text()) == 0)
        box->setText(QStringLiteral("1000"));
}

// isVisibleTo asks whether the box would show if this window did. Unlike isVisible it gives the
// right answer while the window itself is still hidden, and it is false for a box inside a hidden
// frame. A null pointer counts as not shown.
bool frmAc_CreateLedger::shown(const QWidget* w) const { return w && w->isVisibleTo(this); }

void frmAc_CreateLedger::afterRecordsetsOpened()
{
    // The group list, once per window, with the further-details flag in a hidden column.
    FillLookupList(strSecondaryGroupName,
        QStringLiteral("SELECT DISTINCT strSecondaryGroupName, chkOtherDetailsRequired FROM Ac_SecondaryGroups "
                       "ORDER BY strSecondaryGroupName"));
    // The flags are read anew with the list, so groups deleted since do not linger in the map.
    m_otherDetails.clear();
    // The keys are stored in lower case and looked up the same way, so the letter case of the
    // typed group does not decide whether the contact block shows.
    for (const QVariantList& row :
        cn().rows(QStringLiteral("SELECT strSecondaryGroupName, chkOtherDetailsRequired FROM Ac_SecondaryGroups")))
        m_otherDetails.insert(row.value(0).toString().toLower(), row.value(1).toInt() != 0);
}

bool frmAc_CreateLedger::isStandardGroup(int number) const
{
    // Letter case counts here, as in partsOf.
    return strSecondaryGroupName->text() == clsAccounts::GetGroupName(number);
}

bool frmAc_CreateLedger::otherDetailsRequired() const
{
    // A group missing from the map, an empty box included, asks for no further details.
    return m_otherDetails.value(strSecondaryGroupName->text().toLower(), false);
}

// Sets the visibility of every part afresh from the new group, so nothing depends on the group
// chosen before. It reads no database and may run on each change of the text.
void frmAc_CreateLedger::strSecondaryGroupName_Change()
{
    const QString group = strSecondaryGroupName->text();
    frameContactDetails->setVisible(otherDetailsRequired());
    // For Sundry Debtors this is 2 + 128 = 130: the agent's box shows and the City label is
    // written, while every rate, the salary and the leaving date stay hidden.
    const int parts = partsOf(group);
    frameKachiDhuhaiRates->setVisible(parts & Rates);
    framePahaiRates->setVisible(parts & Pathai);
    lblCaption(12)->setVisible(parts & Agent);
    strContracterName->setVisible(parts & Agent);
    numSalaryPerMonth->setVisible(parts & Salary);
    findChild<QLabel*>(QStringLiteral("lblSalary"))->setVisible(parts & Salary);
    numDailyWageRate->setVisible(false);
    findChild<QLabel*>(QStringLiteral("lblDailyWage"))->setVisible(false);
    lblCaption(20)->setVisible(parts & Leaving);
    datLeavingDate->setVisible(parts & Leaving);
    // Labour and commission share one frame. Only Commission hides the tiles, so "Agent Carriers"
    // sees a single part titled "Commission", where a Driver sees "Briks" and "Tiles".
    frameLabourRates->setVisible(parts & (Labour | Commission));
    FrameTiles->setVisible(!(parts & Commission));
    FrameBriks->setTitle((parts & Commission) ? QStringLiteral("Commission") : QStringLiteral("Briks"));
    if (parts & CityStar) {
        if (QLabel* city = findChild<QLabel*>(QStringLiteral("lblCaptions(8)")))
            city->setText(chkCityCompulsory->isChecked() ? QStringLiteral("&8 City *") : QStringLiteral("&8 City"));
    }
}

void frmAc_CreateLedger::fillAgentList(const QString& agentGroup)
{
    // Taken before the list is cleared, as the text is emptied along with it; the end of the
    // method puts it back if the new list still has it.
    const QString kept = strContracterName->text();
    strContracterName->clear();
    strContracterName->setText(QString());
    if (agentGroup.isEmpty()) {
        // A group without agents ends here: one blank row is left and the agent shown before is
        // dropped.
        strContracterName->setRows(1);
        return;
    }
    const auto rows = cn().rows(QStringLiteral("SELECT DISTINCT strLedgerName FROM Ac_LedgerMaster WHERE "
                                               "strSecondaryGroupName = ? ORDER BY strLedgerName"),
        { agentGroup });
    // At least one row stays even when the group has no ledgers, because the check at the end
    // reads the text of the current row.
    strContracterName->setRows(qMax(1, int(rows.size())));
    for (int i = 0; i < rows.size(); ++i)
        strContracterName->setTextMatrix(i, 0, rows[i].value(0).toString());
    DressLookupList(strContracterName);
    // The kept agent is searched in the new list; one no longer listed is dropped.
    const bool tip = strContracterName->showTip();
    strContracterName->setShowTip(false);
    strContracterName->setText(kept);
    strContracterName->setShowTip(tip);
    if (!kept.isEmpty()
        && strContracterName->textMatrix(strContracterName->row(), 0).compare(kept, Qt::CaseInsensitive) != 0)
        strContracterName->setText(QString());
}

// Also called directly by DisplayRecord and FillLookupLists, so it must work without any focus
// change.
void frmAc_CreateLedger::strSecondaryGroupName_LostFocus()
{
    const QString group = strSecondaryGroupName->text();
    // Proposals are for new ledgers only. A stored record also passes through here from
    // DisplayRecord, and its own rate and count must not be overwritten.
    if (shown(frameLabourRates) && !recordShown() && !group.isEmpty()) {
        // The rate is stored per group when numLabourRate loses focus: for group "Driver" the
        // option is "Driver_LabourRate".
        numLabourRate->setText(GetOption(group + QStringLiteral("_LabourRate")));
        numPerItems->setText(QStringLiteral("1000"));
    }
    // Stays empty for a group that takes no agents, which makes fillAgentList empty the list. The
    // agents are themselves ledgers, found under the agent group named here.
    QString agents;
    if (group == QLatin1String("Carrier"))
        agents = QStringLiteral("Agent Carriers");
    else if (group == QLatin1String("Pather"))
        agents = QStringLiteral("Agent Pathers");
    else if (isStandardGroup(19) || isStandardGroup(18))
        agents = QStringLiteral("Agent Sales");
    // This runs as a slot, and an exception must not travel through Qt's event loop, so it is
    // shown here.
    try {
        fillAgentList(agents);
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
}

void frmAc_CreateLedger::FillLookupLists()
{
    // The agents depend on the chosen group, so this list is refilled through the same method that
    // serves leaving the group box.
    strSecondaryGroupName_LostFocus();
    // State, City and Village are not limited to their lists, so clearMissing is off: a text that
    // has no row in the lookup table is kept.
    FillLookupList(strState, QStringLiteral("SELECT DISTINCT strState FROM Ac_States ORDER BY strState"),
        { .clearMissing = false, .columnRoom = 350 });
    FillLookupList(
        strCity, QStringLiteral("SELECT DISTINCT strCity FROM Cities ORDER BY strCity"), { .clearMissing = false });
    if (Pikro* locations = rates->pikro(QStringLiteral("strLocationName_DSFOE")))
        FillLookupList(
            locations, QStringLiteral("SELECT DISTINCT strLocationName FROM LocationMaster ORDER BY strLocationName"));
    FillLookupList(strVillage,
        QStringLiteral("SELECT strNickName,strAreaName,numDistance, numFreightRate, strFreightBase FROM Src_Village "
                       "ORDER BY strNickName"),
        { .dataCol = 1, .clearMissing = false });
    // Needed after each fill as well as on focus, so the column width holds for the new rows.
    dressVillageList(strVillage);
}

bool frmAc_CreateLedger::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && blnRefreshRst) {
        // Lowered before the requery: if that fails, the error is shown once and not at every
        // later activation.
        blnRefreshRst = false;
        try {
            for (int i = 0; i < groupCount(); ++i)
                if (db::Recordset* g = group(i))
                    g->requery();
        } catch (...) {
            ShowErrorMessage(std::current_exception());
        }
    }
    if (e->type() == QEvent::WindowDeactivate && blnLedgerSaved)
        ledgersSaved();
    // Another child window taken in front is a deactivation too: the work area tells it through
    // this window's frame only.
    if (e->type() == QEvent::ParentChange)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates was, Qt::WindowStates now) {
                // Counts only the step from active to inactive. The signal also comes when the
                // window is maximised or restored, and then nothing is refreshed.
                if ((was & Qt::WindowActive) && !(now & Qt::WindowActive) && blnLedgerSaved)
                    ledgersSaved();
            });
    // The base gets every event, those handled above included; they are only observed here, not
    // consumed.
    return MasterEntryForm::event(e);
}

void frmAc_CreateLedger::ledgersSaved()
{
    // Lowered first, so that when both the window and its frame report the same loss of
    // activation, or the window closes afterwards, the trial balance is refreshed only once per
    // batch of saves.
    blnLedgerSaved = false;
    BalanceRefresh::RefreshTB();
}

void frmAc_CreateLedger::closeEvent(QCloseEvent* e)
{
    // The base decides first whether the window may close. If it refuses, nothing below runs and
    // the saved flag stays up for the next chance.
    MasterEntryForm::closeEvent(e);
    if (!e->isAccepted())
        return;
    if (blnLedgerSaved)
        ledgersSaved();
    // A changed salary, joining or leaving date reaches the salary rows at once.
    try {
        PostSalaries();
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
}

void frmAc_CreateLedger::DisplayRecord()
{
    // The tips are off while the base fills the boxes, so that setting a text by program opens no
    // list; they are switched on again right after.
    strSecondaryGroupName->setShowTip(false);
    strState->setShowTip(false);
    // The agent list still belongs to the group shown before, so the stored agent may be missing
    // from it. The limit is lifted to let the name in and set again once the base has filled the
    // boxes.
    strContracterName->setLimitToList(false);
    MasterEntryForm::DisplayRecord();
    strSecondaryGroupName->setShowTip(true);
    strState->setShowTip(true);
    strContracterName->setLimitToList(true);
    // Runs only now, when the new group and agent are in their boxes: the agent list is then
    // filled for the right group and the agent looked up in it.
    strSecondaryGroupName_LostFocus();
    // Kept in a member because applyRights can run later on its own and must know that Delete
    // stays off.
    m_reservedShown = chkAutoOpened->isChecked() || clsAccounts::IsReservedLedger(strLedgerName->text());
    lblMessage->setVisible(m_reservedShown);
    // Both conditions are needed: the user's right to delete does not open a reserved ledger, and
    // an ordinary ledger still needs the right.
    cmdDelete->setEnabled(!m_reservedShown && userHas("chkDeleteEntries"));
    strLedgerName->setEnabled(!m_reservedShown);
    // The cash and carriage ledgers keep their group, in every window.
    const QString name = strLedgerName->text();
    bool fixedGroup = false;
    // Compared without letter case. One match is enough, since fixedGroup, once true, stays true
    // for the rest of the loop.
    for (int reserved : { 0, 3, 2 })
        fixedGroup = fixedGroup || name.compare(clsAccounts::GetReservedAccounts(reserved), Qt::CaseInsensitive) == 0;
    strSecondaryGroupName->setEnabled(!fixedGroup);
}

void frmAc_CreateLedger::applyRights()
{
    MasterEntryForm::applyRights();
    // The base sets the buttons from the user's rights alone, so Delete is switched off again
    // after it.
    if (m_reservedShown)
        cmdDelete->setEnabled(false);
}

void frmAc_CreateLedger::ClearEntryFields()
{
    // Must be read before the base clears the boxes. Entering several ledgers of one group then
    // needs the group chosen only once.
    const QString group = strSecondaryGroupName->text();
    MasterEntryForm::ClearEntryFields();
    // The group stays, a preset one included.
    strSecondaryGroupName->setShowTip(false);
    strSecondaryGroupName->setText(group);
    strSecondaryGroupName->setShowTip(true);
    datDate->setText(workingDateText());
    datLeavingDate->setText(QString());
    // Undoes what DisplayRecord did for a reserved ledger; without it a new ledger would find its
    // name box disabled and Delete switched off.
    m_reservedShown = false;
    cmdDelete->setEnabled(userHas("chkDeleteEntries"));
    strLedgerName->setEnabled(true);
    // Only the window titled "Create Ledger" lets the group be chosen. Under any other title the
    // group box stays closed for new entries, so changing the title changes this behaviour.
    strSecondaryGroupName->setEnabled(windowTitle() == QLatin1String("Create Ledger"));
    chkAutoOpened->setChecked(false);
    lblMessage->hide();
}

QWidget* frmAc_CreateLedger::keyFocusTarget() const { return datDate; }

void frmAc_CreateLedger::clearContactDetails()
{
    if (otherDetailsRequired())
        return;
    // The list mixes two kinds of boxes, so the text is emptied through the "Text" property and
    // not through a method of either class.
    for (QWidget* w : QList<QWidget*> { strAddress, strCity, strContactPerson, strState, strPhone })
        w->setProperty("Text", QString());
}

// A reserved ledger keeps its name and stays: the program posts to the system's ledgers by name,
// and one the system opened (Auto Opened ticked as stored) is guarded the same way.
bool frmAc_CreateLedger::reserved(const QString& name) const
{
    // A new entry has no stored name and is never reserved; this also saves the query.
    if (name.trimmed().isEmpty())
        return false;
    // The fixed names are tried first and need no database; only other names are looked up for the
    // stored flag.
    if (clsAccounts::IsReservedLedger(name))
        return true;
    // A flag never stored is null and counts as not ticked.
    return cn().scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster WHERE strLedgerName = ? AND "
                                      "ifnull(chkAutoOpened, 0) <> 0"),
                   { name })
               .toInt()
        > 0;
}

QString frmAc_CreateLedger::reservedMessage(const QString& name) const
{
    // The name as stored: the box may show it in its own letter case.
    const QString stored
        = cn().scalar(QStringLiteral("SELECT strLedgerName FROM Ac_LedgerMaster WHERE strLedgerName = ?"), { name })
              .toString();
    // If the ledger is no longer in the table, the name passed in is used, so the message is never
    // without one.
    return (stored.isEmpty() ? name : stored)
        + QStringLiteral(" is a Reserved Account: it can not be renamed or deleted.");
}

// Returns true when the action must stop, and has then already told the user why. A failed lookup
// ends in true as well: if it cannot be found out whether the ledger is reserved, it is neither
// renamed nor deleted.
bool frmAc_CreateLedger::refusedAsReserved(bool deleting)
{
    // A new name typed over a reserved ledger (a change of letter case only is no rename).
    if (!deleting && strLedgerName->text().trimmed().compare(keyValue(), Qt::CaseInsensitive) == 0)
        return false;
    try {
        // Asks about the stored name, not the typed one: what counts is which ledger would lose
        // its name.
        if (!reserved(keyValue()))
            return false;
        ui::MsgBox::show(reservedMessage(keyValue()), vbOKOnly, QStringLiteral("Error!"));
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
    return true;
}

bool frmAc_CreateLedger::deleteAllowed() { return !refusedAsReserved(true); }

bool frmAc_CreateLedger::validateBeforeKeyCheck()
{
    // Only a stored ledger can be renamed; for a new entry there is no old name to guard.
    if (recordShown() && refusedAsReserved(false))
        return false;
    // The grid has dropped its empty lines and asked about incomplete ones already.
    if (strSecondaryGroupName->text() == QLatin1String("Carrier") && rates->lineEmpty(rates->grid()->fixedRows())) {
        // Reached when the first line under the headings is empty, which after the grid's own
        // tidying means that no rate was entered at all. A carrier is not saved without one.
        ui::MsgBox::show(QStringLiteral("Enter Kachi Dhuhai Rates."), vbOKOnly, QStringLiteral("Error!"));
        if (shown(frameKachiDhuhaiRates))
            rates->grid()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Empties the contact boxes of a group that does not ask for them, so that text typed under
    // another group is not judged or stored.
    clearContactDetails();
    return true;
}

// Only zero is refused, an empty box counting as zero. The focus moves to the box only if it can
// take it; the answer is false either way.
bool frmAc_CreateLedger::requireNonZero(Nedo* box)
{
    if (vb::val(box->text()) != 0)
        return true;
    ui::MsgBox::show(QStringLiteral("Enter ") + box->property("Tag").toString(), vbOKOnly, QStringLiteral("Error!"));
    if (shown(box) && box->isEnabled())
        box->setFocus(Qt::OtherFocusReason);
    return false;
}

bool frmAc_CreateLedger::validateFields()
{
    if (!MasterEntryForm::validateFields()) // ledger name, date, group
        return false;
    // A salary left from an earlier choice of group is not stored with a group that shows no
    // salary box.
    if (!shown(numSalaryPerMonth))
        numSalaryPerMonth->setText(QString());
    // The city is asked for only with Sundry Debtors (19) and Sundry Creditors (18), the same two
    // groups whose City label carries the star.
    if (chkCityCompulsory->isChecked() && (isStandardGroup(19) || isStandardGroup(18))
        && binder.RequiredFieldsREmpty({ strCity }))
        return false;
    const QString group = strSecondaryGroupName->text();
    if (group == QLatin1String("Driver") || group == QLatin1String("Agent Pathers")
        || group == QLatin1String("Agent Sales")) {
        // For these three groups the count is always stored as 1000, whatever the box held.
        numPerItems->setText(QStringLiteral("1000"));
    } else if (group == QLatin1String("Pather") && strLedgerName->text() != QLatin1String("Pamayash")) {
        auto focus = [this](Nedo* box) {
            if (shown(box) && box->isEnabled())
                box->setFocus(Qt::OtherFocusReason);
        };
        // The rate checks apply to group "Pather" except for the ledger "Pamayash", which is saved
        // without them. An empty rate reads as 0.
        const double brik = vb::val(numBrikP_Rate->text());
        const double tile = vb::val(numTileP_Rate->text());
        // With both rates at 0 the save is refused outright. With only one missing the user is
        // asked: bricks 0 and tiles 350 pass here, bring the question about bricks and skip the
        // one about tiles.
        if (brik + tile == 0) {
            ui::MsgBox::show(QStringLiteral("Please Enter atleast One Pathai Rate"), vbOKOnly | vbCritical,
                QStringLiteral("Validation"));
            focus(numBrikP_Rate);
            return false;
        }
        if (brik <= 0
            && ui::MsgBox::show(QStringLiteral("You have not Enter Bricks Pathai Rate.\nAre you Sure to Continue?"),
                   vbYesNo | vbQuestion, QStringLiteral("Confirmation"))
                != vbYes) {
            focus(numBrikP_Rate);
            return false;
        }
        if (tile <= 0
            && ui::MsgBox::show(QStringLiteral("You have not Enter Tiles Pathai Rate.\nAre you Sure to Continue?"),
                   vbYesNo | vbQuestion, QStringLiteral("Confirmation"))
                != vbYes) {
            focus(numTileP_Rate);
            return false;
        }
        // Both counts must be filled even if the user has confirmed that one rate is missing. The
        // second box is not asked about while the first still fails.
        if (!requireNonZero(numBrikP_RatePerItems) || !requireNonZero(numTileP_RatePerItems))
            return false;
    }
    // An agent chosen under another group is not stored with one that has no agent.
    if (!shown(strContracterName))
        strContracterName->setText(QString());
    clearContactDetails();

    // Duplicates among the ledgers this window has read, whatever its filter; one saved
    // meanwhile elsewhere is refused by the table's key.
    const QString name = strLedgerName->text().trimmed();
    bool duplicate = false;
    // An unchanged name, or a change of letter case only, is not searched for; otherwise the
    // ledger would be found as its own duplicate.
    if (name.compare(keyValue(), Qt::CaseInsensitive) != 0)
        if (const db::Recordset* rs = masterRecordset()) {
            // The search walks a clone, so the window's own filter and its place in the records
            // stay as they are.
            db::Recordset all = rs->clone();
            all.clearFilter();
            const int column = all.fieldIndex(QStringLiteral("strLedgerName"));
            // Stops at the first match. Blanks and letter case are ignored on both sides, so "ram
            // traders " matches "Ram Traders".
            for (all.moveFirst(); !all.eof() && !duplicate; all.moveNext())
                duplicate = all.value(column).toString().trimmed().compare(name, Qt::CaseInsensitive) == 0;
        }
    if (duplicate) {
        ui::MsgBox::show(QStringLiteral("Duplicate Ledger Name."), vbOKOnly, QStringLiteral("Error!"));
        datDate->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const QString nick = strNickName->text().trimmed();
    // The nick name is optional, and any number of ledgers may have none.
    if (!nick.isEmpty()) {
        // The stored nick name of the ledger being changed, read from the table. A new entry has
        // no key and gives an empty value, so any nick name typed there is checked.
        const QVariant shownNick = [&]() -> QVariant {
            if (keyValue().isEmpty())
                return {};
            return cn().scalar(
                QStringLiteral("SELECT strNickName FROM Ac_LedgerMaster WHERE strLedgerName = ?"), { keyValue() });
        }();
        // An unchanged nick name is let through without a count. For a changed one the ledger's
        // own row is left out, so only other ledgers can make it a duplicate.
        if (nick.compare(shownNick.toString(), Qt::CaseInsensitive) != 0
            && cn().scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster WHERE strNickName = ? AND "
                                          "strLedgerName <> ?"),
                       { nick, keyValue() })
                    .toInt()
                > 0) {
            ui::MsgBox::show(QStringLiteral("Duplicate Nick Name/Code."), vbOKOnly, QStringLiteral("Error!"));
            strNickName->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    // Noted only when every check has passed. writeDetails and afterCommit work from these values,
    // so they do not depend on what the boxes or the key hold by then.
    m_savingName = name;
    m_savedFrom = keyValue();
    const double opening = vb::val(numOpeningBalance->text());
    // The buffer takes the opening as one signed figure, debit positive: 500 with "Dr" is kept as
    // 500, 500 with "Cr" as -500.
    m_savingOpening = strDrCr->currentText() == QLatin1String("Cr") ? -opening : opening;
    return true;
}

// The reserved check runs for every delete and for a change that alters the name beyond its letter
// case. An exception from here refuses the save as a whole.
void frmAc_CreateLedger::writeDetails(SaveMode mode)
{
    // The last guard of a reserved ledger, whatever way the save came here.
    if (mode != SaveMode::Add
        && (mode == SaveMode::Delete || m_savingName.compare(keyValue(), Qt::CaseInsensitive) != 0)
        && reserved(keyValue()))
        throw vb::Error(vb::objectError(1001), QString(), reservedMessage(keyValue()));
    // Inside the save's transaction: a ledger whose link cannot be stored is not stored either.
    if (mode == SaveMode::Add)
        cn().execute(QStringLiteral("INSERT INTO Ac_LedgerMaster_Link (strLinkToLedger) VALUES (?)"), { m_savingName });
}

void frmAc_CreateLedger::afterCommit(SaveMode mode)
{
    // A deleted ledger is known by its key; m_savingName is set by validateFields and belongs to
    // adding and changing.
    const QString name = mode == SaveMode::Delete ? keyValue() : m_savingName;
    strLastSavedLedger = name;
    // Only marks that balances may have changed. The refresh itself waits for ledgersSaved, so
    // entering ten ledgers in a row costs one refresh and not ten.
    blnLedgerSaved = true;
    // The record is already committed here. A failure of the buffer is shown to the user but
    // cannot take the save back.
    try {
        // A delete takes the ledger out of the buffer and a change passes the old and the new
        // name. An add has no old name and hands over the signed opening balance as well.
        if (mode == SaveMode::Delete)
            BufferLedgerRemoved(name);
        else if (mode == SaveMode::Modify)
            BufferLedgerSaved(m_savedFrom, name);
        else
            BufferLedgerSaved(QString(), name, m_savingOpening);
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
}

// keyCode is a reference: setting it to 0 and returning true marks the key as used up, false
// leaves it to the normal handling.
bool frmAc_CreateLedger::handleKey(int& keyCode, int shift)
{
    Q_UNUSED(shift);
    QWidget* focus = QApplication::focusWidget();
    // While the options are open, Escape closes only them and goes no further.
    if (keyCode == vbKeyEscape && frameOptions->isVisible()) {
        keyCode = 0;
        frameOptions->hide();
        return true;
    }
    // The focus may sit on a child widget inside the City box, so its descendants are tested too.
    // The rest of the condition is the one validateFields uses, applied earlier so that the clerk
    // does not get past the box with Enter.
    if (keyCode == vbKeyReturn && focus && (focus == strCity || strCity->isAncestorOf(focus))
        && strCity->text().isEmpty() && chkCityCompulsory->isChecked()
        && (isStandardGroup(19) || isStandardGroup(18))) {
        keyCode = 0; // a compulsory city is typed before Enter moves on
        return true;
    }
    return false;
}

void frmAc_CreateLedger::cmdOptions_Click()
{
    const QRect b = cmdOptions->geometry();
    // Lines up the right edges of frame and button, the frame directly below. QRect's right() is
    // left + width - 1: a button at 500 with width 80 gives 579, and a frame 200 wide moves to 580
    // - 200 = 380.
    frameOptions->move(b.right() + 1 - frameOptions->width(), b.bottom() + 1);
    // The frame shares its parent with the form's other boxes and would otherwise open behind
    // those created after it.
    frameOptions->raise();
    frameOptions->show();
    if (chkCityCompulsory->isEnabled())
        chkCityCompulsory->setFocus(Qt::OtherFocusReason);
}

// Nothing is saved here: the tick was stored at the moment it was clicked, so closing with Escape
// keeps it just the same.
void frmAc_CreateLedger::cmdOptOK_Click() { frameOptions->hide(); }

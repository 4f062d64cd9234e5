/*
 * Runs the daily moulding voucher: a header with date and location, a grid with one line per
 * pather, and a summary of bricks and tiles per agent for the date. Choosing a pather copies his
 * rates and his agent from the pather list into hidden columns of the line. Each change of the
 * grid then renews the totals and the summary. The summary joins two sources: sums fetched for the
 * date by datDate_LostFocus and held in rstAgentSums, and the lines on screen. Before a save,
 * validateBeforeKeyCheck goes through the lines, and claimKeys notes that an add was tried.
 */
#include "production/frmRecordPathai.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/FormControls.h"
#include "core/LookupList.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The same names are written out inside the formulas of linesSetup, between angle brackets. A
// column renamed here must be renamed there too.
const QString kBriks = QStringLiteral("numTotalBriksMoulded");
const QString kTiles = QStringLiteral("numTotalTilesMoulded");
const QString kBrikRate = QStringLiteral("numBrikP_Rate");
const QString kBrikPer = QStringLiteral("numBrikP_RatePerItems");
const QString kTileRate = QStringLiteral("numTileP_Rate");
const QString kTilePer = QStringLiteral("numTileP_RatePerItems");
const QString kPather = QStringLiteral("strPatherName");
const QString kAgent = QStringLiteral("strAgentName");

// The lines: a pather's bricks and tiles at his rates; the rates, amounts and agent columns are
// carried hidden.
DetailGridSetup linesSetup()
{
    using C = DetailColumn;
    // An amount is pieces times rate divided by the number of pieces the rate is for: 1500 bricks
    // at 600.00 per 1000 give 1500 * 600 / 1000 = 900.00. The total column adds the brick and tile
    // amounts, so it depends on both of them.
    const QString money = QStringLiteral("#0.00");
    const QString count = QStringLiteral("0");
    // Bricks and tiles are typed in one shared editor box; its settings in buildUi hold for both
    // columns.
    const QString numbers = QStringLiteral("nedoGrdSrc_DSFOE");
    // strPatherName is the unique field, so a pather has one line in a voucher, with his bricks
    // and tiles side by side. The two columns marked as not written exist only in the grid.
    return { .name = QStringLiteral("fGrid_DSFOE"),
        .table = QStringLiteral("PathaiDetails"),
        .keyField = QStringLiteral("numID"),
        .orderBy = QStringLiteral("numSrNo"),
        .columns = {
            serialColumn(QStringLiteral(">Sr"), 5.13862332695985),
            { .field = kPather, .heading = QStringLiteral("<Pather Name"), .width = 30.0975143403442,
                .editor = C::PikroEditor, .editorName = QStringLiteral("strPatherName_DSFOE"), .required = true },
            { .field = kBriks, .heading = QStringLiteral(">Briks"), .format = count, .width = 13.5038240917782,
                .editor = C::NedoEditor, .editorName = numbers },
            { .field = kTiles, .heading = QStringLiteral(">Tiles"), .format = count, .width = 13.0258126195029,
                .editor = C::NedoEditor, .editorName = numbers },
            { .field = kBrikRate, .heading = QStringLiteral(">Brik P Rate"), .format = money },
            { .field = kBrikPer, .heading = QStringLiteral(">Brik P Rate Per Items"), .format = money },
            { .field = kTileRate, .heading = QStringLiteral(">Tile P Rate"), .format = money },
            { .field = kTilePer, .heading = QStringLiteral(">Tile P Rate Per Items"), .format = money },
            { .field = QStringLiteral("numBrikPAmount"), .heading = QStringLiteral(">Brik P Amount"), .format = money,
                .formula = QStringLiteral("<numTotalBriksMoulded> * <numBrikP_Rate> / <numBrikP_RatePerItems>"),
                .paise = true },
            { .field = QStringLiteral("numTilePAmount"), .heading = QStringLiteral(">Tile P Amount"), .format = money,
                .formula = QStringLiteral("<numTotalTilesMoulded> * <numTileP_Rate> / <numTileP_RatePerItems>"),
                .paise = true },
            { .field = QStringLiteral("numTotalPAmount"), .heading = QStringLiteral(">Total P Amount"),
                .format = money, .formula = QStringLiteral("<numBrikPAmount> + <numTilePAmount>"), .paise = true },
            { .field = QStringLiteral("strRemarks"), .heading = QStringLiteral("<Remarks"), .width = 35.0975143403442,
                .editor = C::NedoEditor, .editorName = QStringLiteral("nedoGrdStr_DSFOE"),
                .blankText = QStringLiteral("NA") },
            { .field = QStringLiteral("numAgentBricks"), .heading = QStringLiteral("<AgentBricks"), .format = money,
                .written = false },
            { .field = QStringLiteral("numAgentTiles"), .heading = QStringLiteral("<AgentTiles"), .format = money,
                .written = false },
            { .field = kAgent, .heading = QStringLiteral("<AgentName") },
        },
        .fixedCols = 1,
        .uniqueField = kPather,
        .allowEmptyCells = true,
        .emptyKeyEnter = DetailGridSetup::EnterLeavesBelowFirstLine };
}

MasterEntryConfig pathaiConfig()
{
    MasterEntryConfig c = MasterEntryConfig::forTable(QStringLiteral("frmRecordPathai"), QStringLiteral("Pathai"),
        QStringLiteral("Pathai_Master"), QStringLiteral("numID"), QStringLiteral("Voucher No"));
    c.filterFields = { { QStringLiteral("Voucher No"), 0 }, { QStringLiteral("Date"), 1 },
        { QStringLiteral("Location Name"), 2 } };
    c.listTitle = QStringLiteral("List Of Pathai Vouchers");
    // The list of vouchers comes from this query and not straight from Pathai_Master.
    c.listQuery = QStringLiteral("SELECT * FROM PathaiVoucherList");
    c.requiredFields = { QStringLiteral("numID"), QStringLiteral("datDate"), QStringLiteral("strLocationName") };
    c.enterOnlyWhenFilled = { QStringLiteral("datDate"), QStringLiteral("strLocationName") };
    c.noTipWhileDisplaying = { QStringLiteral("strLocationName") };
    c.movementSource = QStringLiteral("PathaiDetails");
    return c;
}

}

frmRecordPathai::frmRecordPathai(QWidget* parent)
    : VoucherEntryForm(pathaiConfig(), QStringLiteral("Pathai_Master"), parent)
{
    // The order matters: Qt calls slots in the order they were connected, and buildUi must connect
    // the form's pather key handler before Form_Load lets the grid editor connect its own.
    buildUi();
    Form_Load();
}

frmRecordPathai::~frmRecordPathai() = default;

void frmRecordPathai::buildUi()
{
    numID = addVoucherNoField(0);
    datDate = addVoucherDateField(1);
    connect(datDate, &Nedo::lostFocus, this, &frmRecordPathai::datDate_LostFocus);

    strLocationName = newPikro(this, QStringLiteral("strLocationName"), QStringLiteral("Location Name"));
    addFieldRow(2, QStringLiteral("&2 Location Name *"), strLocationName);

    strRemarks
        = addNedoField(3, QStringLiteral("&3 Remarks"), QStringLiteral("strRemarks"), QStringLiteral("Remarks"), 100);

    Label2 = new QLabel(
        QStringLiteral(
            "This form is to enter Pathai that is reported daily by the Muneem. Entries on this form will report about "
            "how many Briks and Tiles are moulded by the labour till date. Entries on this form does not effect Ledger "
            "of Pathers."),
        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);

    fGrid_AgentWise_DSFOE = new FlexGrid(this);
    fGrid_AgentWise_DSFOE->setObjectName(QStringLiteral("fGrid_AgentWise_DSFOE"));
    fGrid_AgentWise_DSFOE->setCols(3);
    fGrid_AgentWise_DSFOE->setRows(1);
    fGrid_AgentWise_DSFOE->setFixedRows(1);
    fGrid_AgentWise_DSFOE->setFixedCols(0);
    fGrid_AgentWise_DSFOE->setMinimumHeight(110);
    FormatAgentGrid();

    auto* gridCaption = new QLabel(QStringLiteral("&4  Enter Pathai Detail"), this);
    gridCaption->setObjectName(QStringLiteral("lblCaptions(4)"));
    lines = addDetailGrid(linesSetup());
    fGrid_DSFOE = lines->grid();
    fGrid_DSFOE->setMinimumSize(620, 220);
    gridCaption->setBuddy(fGrid_DSFOE);
    GI = lines->inputs();

    strPatherName_DSFOE = lines->pikro(QStringLiteral("strPatherName_DSFOE"));
    strPatherName_DSFOE->setSpaceSensitive(true);
    nedoGrdSrc_DSFOE = lines->nedo(QStringLiteral("nedoGrdSrc_DSFOE"));
    nedoGrdSrc_DSFOE->setDataType(Nedo::dtWholeNumber);
    nedoGrdSrc_DSFOE->setDataFormat(QStringLiteral("#,###"));
    nedoGrdSrc_DSFOE->setAlignment(1);
    nedoGrdStr_DSFOE = lines->nedo(QStringLiteral("nedoGrdStr_DSFOE"));
    nedoGrdStr_DSFOE->setDataType(Nedo::dtAlfaNumeric);
    connect(nedoGrdStr_DSFOE, &Nedo::gotFocus, this, &frmRecordPathai::nedoGrdStr_DSFOE_GotFocus);

    auto* totals = new QHBoxLayout;
    // Makes one disabled total box with its label. The user cannot type in it; UpdateTotals fills
    // it.
    auto addTotal = [&](const QString& name, const QString& caption) {
        auto* label = new QLabel(caption, this);
        Nedo* box = newNedo(this, name, Nedo::dtWholeNumber);
        box->setDataFormat(QStringLiteral("#,###"));
        box->setAlignment(1);
        box->setEnabled(false);
        totals->addWidget(label);
        totals->addWidget(box);
        return box;
    };
    numTotalBriks = addTotal(QStringLiteral("numTotalBriks"), QStringLiteral("Total Briks"));
    numTotalTiles = addTotal(QStringLiteral("numTotalTiles"), QStringLiteral("Total Tiles"));
    numTotalItems = addTotal(QStringLiteral("numTotalItems"), QStringLiteral("Total Items"));

    auto* top = new QHBoxLayout;
    top->addWidget(Label2, 1);
    top->addWidget(fGrid_AgentWise_DSFOE, 1);
    extraLayout()->addLayout(top);
    extraLayout()->addWidget(gridCaption);
    extraLayout()->addWidget(fGrid_DSFOE, 1);
    extraLayout()->addLayout(totals);

    // The form's handler of the pather list runs before the grid editor's (which listens from the
    // first formatting, in Form_Load).
    connect(strPatherName_DSFOE, &Pikro::keyPress, this, &frmRecordPathai::strPatherName_DSFOE_KeyPress,
        Qt::DirectConnection);
    // The handler gets references to the emitter's row, column and text, so it has to run inside
    // the emit, while they still exist.
    connect(GI, &clsGridInputs::AddText, this, &frmRecordPathai::GI_AddText, Qt::DirectConnection);
    connect(GI, &clsGridInputs::Change, this, &frmRecordPathai::GI_Change);

    // After an add the date's agent sums are fetched again; an add the database refused leaves
    // a fresh number in the box, as a saved one does.
    connect(cmdSave, &QPushButton::pressed, this, [this] {
        // The caption tells an add from other uses of the button. It is kept at the press, because
        // the save may have changed it by the time the clicked handler runs.
        m_saveCaptionPressed = cmdSave->text();
        // Cleared at each press, so that a try from an earlier save is not taken for this one.
        // claimKeys sets it again once the checks have passed.
        m_addAttempted = false;
    });
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        // Saves begun under another caption, such as those of a changed voucher, need no new
        // number and stop here.
        if (m_saveCaptionPressed != QLatin1String("&Save"))
            return;
        datDate_LostFocus();
        // When the checks stopped the add, the flag is still false and the voucher keeps its
        // number.
        if (m_addAttempted)
            NextVoucherNo();
    });
}

// ------------------------------------------------------------------------------------ the grid

void frmRecordPathai::FormatAgentGrid()
{
    // Used when the grid is built and again after each refill, so headings and widths are kept in
    // this one place.
    fGrid_AgentWise_DSFOE->setFormatString(QStringLiteral("<Agent Name |> Briks|> Tiles"));
    fGrid_AgentWise_DSFOE->setColWidth(0, 2200);
    fGrid_AgentWise_DSFOE->setColWidth(1, 1000);
    fGrid_AgentWise_DSFOE->setColWidth(2, 1000);
}

// On Enter in the pather list, copies the chosen pather's four rates into the current line. Other
// keys pass untouched, and KeyAscii is not changed, so the grid editor still gets the Enter.
void frmRecordPathai::strPatherName_DSFOE_KeyPress(int& KeyAscii)
{
    // A list left empty stands for no pather: its current row is only the first.
    if (KeyAscii != 13 || !strPatherName_DSFOE->isVisible() || strPatherName_DSFOE->text().isEmpty())
        return;
    // Rates are copied into a line still being filled; a complete line keeps its rates.
    const int r = fGrid_DSFOE->row();
    if (!GI->RowHasEmptyCells(r))
        return;
    // The pather list's columns 2 to 5 hold his rates.
    const int lr = strPatherName_DSFOE->row();
    // The fields are listed in the order of the list's columns: brick rate from 2, its per-items
    // number from 3, tile rate from 4 and its per-items number from 5. Changing the order on one
    // side alone would put rates into the wrong columns without any error.
    int listCol = 2;
    for (const QString& field : { kBrikRate, kBrikPer, kTileRate, kTilePer })
        fGrid_DSFOE->setTextMatrix(r, lines->col(field), strPatherName_DSFOE->textMatrix(lr, listCol++));
}

// Called when the grid is about to take a text into a cell. For the pather column it keeps the
// hidden agent in step with the name; it never sets Cancel, so it refuses nothing itself.
void frmRecordPathai::GI_AddText(int& Row, int& Col, QString& Text, bool& /*Cancel*/)
{
    if (Col != lines->col(kPather))
        return;
    // No pather, no agent.
    if (Text.isEmpty()) {
        fGrid_DSFOE->setTextMatrix(Row, lines->col(kAgent), QString());
        return;
    }
    // A pather already in another line is refused by the grid next: his agent is not taken.
    for (int r = fGrid_DSFOE->fixedRows(); r < fGrid_DSFOE->rows(); ++r)
        if (r != Row && lines->cellText(r, kPather) == Text && !Text.isEmpty())
            return;
    // Column 6 of the pather list is the agent. It is read from the list's current row, which must
    // therefore still be the row of the chosen pather.
    fGrid_DSFOE->setTextMatrix(Row, lines->col(kAgent), strPatherName_DSFOE->textMatrix(strPatherName_DSFOE->row(), 6));
}

void frmRecordPathai::nedoGrdStr_DSFOE_GotFocus()
{
    // A box with only blanks counts as empty. The same NA is the blank text of the remarks column
    // in linesSetup.
    if (nedoGrdStr_DSFOE->text().trimmed().isEmpty())
        nedoGrdStr_DSFOE->setText(QStringLiteral("NA"));
}

void frmRecordPathai::GI_Change()
{
    // Both calls work their figures out anew from the grid instead of adding differences, so a
    // repeated signal does no harm.
    UpdateTotals();
    FillAgentSummary();
}

void frmRecordPathai::UpdateTotals()
{
    numTotalBriks->setText(vb::cstr(GI->Sum(lines->col(kBriks), 1, 2)));
    numTotalTiles->setText(vb::cstr(GI->Sum(lines->col(kTiles), 1, 2)));
    // Adds up the two boxes just filled, so it has to come after them: 1200 bricks and 300 tiles
    // show 1500 items.
    numTotalItems->setText(vb::cstr(vb::val(numTotalTiles->text()) + vb::val(numTotalBriks->text())));
}

// ------------------------------------------------------------------------------ agent summary

void frmRecordPathai::datDate_LostFocus()
{
    // Dropped before the date is looked at, so a date that cannot be read leaves no sums of an
    // earlier date behind. The summary then shows the lines on screen alone.
    rstAgentSums.reset();
    const auto date = vb::parseDate(datDate->text());
    if (date) {
        auto rst = std::make_unique<db::Recordset>();
        // The voucher's own number goes in beside the date, so that its stored lines can be kept
        // out of the sums; the same lines are added from the screen later and would otherwise
        // count twice.
        rst->open(QStringLiteral("PathaiAgentSums"), &objADO->CmnConection(), 0, 3, 8,
            { int(vb::val(numID->text())), date->date() });
        // Taken over only after the query has opened. If opening throws, rstAgentSums stays empty.
        rstAgentSums = std::move(rst);
    }
    FillAgentSummary();
}

void frmRecordPathai::FillAgentSummary()
{
    // Rebuilds the summary from nothing at each call. Say agent A has 5000 bricks fetched and two
    // lines on screen with 1000 and 500: the first line reads the 5000 and makes it 6000, the
    // second makes it 6500. An agent B found only on screen with 300 gets a new row with 300.
    FlexGrid* agents = fGrid_AgentWise_DSFOE;
    agents->setRedraw(false);
    // Back to the heading alone. Without this, lines already added at the last change would be
    // added again.
    agents->setRows(agents->fixedRows());
    if (rstAgentSums)
        objADO->PopulateGrid(rstAgentSums.get(), *agents, false, true);
    // The other vouchers' rows, then the lines on screen added to their agent's rows (a new row
    // for an agent not there yet); sums are kept as numbers and written once at the end.
    struct AgentRow {
        QString name;
        double briks = 0;
        double tiles = 0;
        bool added = false;
    };
    // Entry k of this list stands for grid row fixedRows + k, below as well as here. rowsOf gives
    // the entries of a name, which can be more than one.
    QList<AgentRow> rows;
    QHash<QString, QList<int>> rowsOf;
    for (int j = agents->fixedRows(); j < agents->rows(); ++j) {
        rowsOf[agents->textMatrix(j, 0)].append(int(rows.size()));
        rows.append({ agents->textMatrix(j, 0), 0, 0, false });
    }
    // Entries below this index have a row in the grid already; those from it on are agents found
    // only on screen.
    const int kept = int(rows.size());
    const int briksCol = lines->col(kBriks);
    const int tilesCol = lines->col(kTiles);
    const int agentCol = lines->col(kAgent);
    for (int i = fGrid_DSFOE->fixedRows(); i < fGrid_DSFOE->rows(); ++i) {
        const QString agent = fGrid_DSFOE->textMatrix(i, agentCol);
        const double briks = vb::val(fGrid_DSFOE->textMatrix(i, briksCol));
        const double tiles = vb::val(fGrid_DSFOE->textMatrix(i, tilesCol));
        const auto found = rowsOf.constFind(agent);
        if (found != rowsOf.constEnd()) {
            for (int k : *found) {
                AgentRow& row = rows[k];
                // The fetched figures are read from the grid only when the first line meets this
                // entry. After that the running sum is in the entry, and reading again would lose
                // what was added.
                if (!row.added && k < kept) {
                    const int j = agents->fixedRows() + k;
                    row.briks = vb::val(agents->textMatrix(j, 1));
                    row.tiles = vb::val(agents->textMatrix(j, 2));
                }
                row.briks += briks;
                row.tiles += tiles;
                row.added = true;
            }
        } else if (!agent.isEmpty()) {
            // The index is noted before the entry is appended, so the size is just the index it
            // will get. A later line of the same agent then finds it above. Lines without an agent
            // open no row.
            rowsOf[agent].append(int(rows.size()));
            rows.append({ agent, briks, tiles, true });
        }
    }
    // Room for the new agents is made in one step; the rows already there keep their places.
    agents->setRows(agents->fixedRows() + int(rows.size()));
    for (int k = 0; k < rows.size(); ++k) {
        const AgentRow& row = rows[k];
        // Agents with no line on screen keep the text that the query delivered.
        if (!row.added)
            continue;
        const int j = agents->fixedRows() + k;
        if (k >= kept)
            agents->setTextMatrix(j, 0, row.name);
        agents->setTextMatrix(j, 1, vb::cstr(row.briks));
        agents->setTextMatrix(j, 2, vb::cstr(row.tiles));
    }
    // Heading and widths are set while drawing is still off, so the finished grid appears at once.
    FormatAgentGrid();
    agents->setRedraw(true);
}

// ------------------------------------------------------------------------------ frame roles

void frmRecordPathai::FillLookupLists()
{
    FillLookupList(strLocationName, QStringLiteral("PathaiLocations"));
    // Other methods rely on the column order of this query: 1 is the name, 2 to 5 the rates, 6 the
    // agent. A column put in between must be followed in strPatherName_DSFOE_KeyPress and
    // GI_AddText.
    FillLookupList(strPatherName_DSFOE, QStringLiteral("PathaiPathers"), { .dataCol = 1 });
}

void frmRecordPathai::DisplayRecord()
{
    // The base goes first, because the agent sums are fetched by the number and date standing in
    // the boxes.
    VoucherEntryForm::DisplayRecord();
    datDate_LostFocus();
}

void frmRecordPathai::ClearEntryFields()
{
    // The summary is emptied after the base has cleared the entry, so rows filled in by a grid
    // change during the clearing go as well.
    VoucherEntryForm::ClearEntryFields();
    fGrid_AgentWise_DSFOE->setRows(fGrid_AgentWise_DSFOE->fixedRows());
}

// ------------------------------------------------------------------------------ checks and save

void frmRecordPathai::reportFaultyLine(int row, const QString& message)
{
    // The message comes before the cursor is moved, so that the focus ends in the grid once the
    // box is closed.
    ui::MsgBox::show(message, vbCritical | vbOKOnly, QStringLiteral("Error!"));
    fGrid_DSFOE->setRow(row);
    // The cursor goes to the brick quantity whatever the fault is; the rate columns are hidden and
    // could not be shown.
    fGrid_DSFOE->setCol(lines->col(kBriks));
    if (!fGrid_DSFOE->rowIsVisible(row))
        fGrid_DSFOE->setTopRow(row);
    fGrid_DSFOE->setFocus(Qt::OtherFocusReason);
}

void frmRecordPathai::claimKeys(SaveMode mode)
{
    // The checks passed: whether the add is written or refused from here on, even for a typed
    // number another user took meanwhile, the box proposes the next number afterwards.
    if (mode == SaveMode::Add)
        m_addAttempted = true;
    // The flag is set before this call, so it stands even if the base throws while claiming the
    // number.
    VoucherEntryForm::claimKeys(mode);
}

bool frmRecordPathai::validateBeforeKeyCheck()
{
    // Empty lines are gone and incomplete ones were asked about: a line without pather is the
    // empty one kept.
    const int first = fGrid_DSFOE->fixedRows();
    // Visited from the bottom up, so of several faulty lines the lowest is reported.
    for (int r = fGrid_DSFOE->rows() - 1; r >= first; --r) {
        if (lines->cellText(r, kPather).isEmpty())
            continue;
        // The first fault that fits is the one named. A rate is asked for only where there are
        // pieces: 500 bricks, no tiles and a brick rate of 0 give the brick rate message, while a
        // missing tile rate does not matter for that line.
        const double briks = lines->cellValue(r, kBriks);
        const double tiles = lines->cellValue(r, kTiles);
        QString fault;
        if (briks == 0 && tiles == 0)
            fault = QStringLiteral("Either of Brik or Tile must be entered.");
        else if (lines->cellValue(r, kBrikRate) == 0 && briks > 0)
            fault = QStringLiteral("Brik Pathai Rate is not Defined.");
        else if (lines->cellValue(r, kTileRate) == 0 && tiles > 0)
            fault = QStringLiteral("Tile Pathai Rate is not Defined.");
        else if (lines->cellValue(r, kBrikPer) == 0 && lines->cellValue(r, kTilePer) == 0)
            fault = QStringLiteral("Brik Pathai Amount and Tile Pathai Amount cannot be Zero simultanously.");
        if (!fault.isEmpty()) {
            // One fault ends the check, so the user sees a single message and the cursor stays on
            // its line.
            reportFaultyLine(r, fault);
            return false;
        }
    }
    // A voucher needs at least one pather, and he must stand in the first line. The row count is
    // tested first, so no cell is read in a grid without lines.
    if (fGrid_DSFOE->rows() <= first || lines->cellText(first, kPather).isEmpty()) {
        ui::MsgBox::show(QStringLiteral("Incomplete Pathai Details."), vbCritical | vbOKOnly);
        return false;
    }
    // The header's totals are written with the voucher; the agent summary is only shown, and
    // every change of a line has brought it up to date already.
    UpdateTotals();
    return true;
}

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
#include "platform/ui/PropertyBag.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kGridFormat = QStringLiteral(
    ">Sr|<Pather Name|>Briks|>Tiles|>Brik P Rate|>Brik P Rate Per Items|>Tile P Rate|>Tile P Rate Per Items|"
    ">Brik P Amount|>Tile P Amount|>Total P Amount|<Remarks|<AgentBricks|<AgentTiles|<AgentName");
const QString kFormulas = QStringLiteral("8 =  <2> * <4> / <5>,9 =  <3> * <6> / <7>,10 =  <8> + <9>");
// Shares of the grid's width; the rates, amounts and agent columns are carried hidden.
constexpr double kColumnShares[] = { 5.13862332695985, 30.0975143403442, 13.5038240917782, 13.0258126195029, 0, 0, 0, 0,
    0, 0, 0, 35.0975143403442, 0, 0, 0 };

MasterEntryConfig pathaiConfig()
{
    MasterEntryConfig c;
    c.formName = QStringLiteral("frmRecordPathai");
    c.caption = QStringLiteral("Pathai");
    c.recordSource = QStringLiteral("Select * from Pathai_Master order by numID");
    c.keyField = QStringLiteral("numID");
    c.keyCaption = QStringLiteral("Voucher No");
    c.filterFields = { { QStringLiteral("Voucher No"), 0 }, { QStringLiteral("Date"), 1 },
        { QStringLiteral("Location Name"), 2 } };
    c.listTitle = QStringLiteral("List Of Pathai Vouchers");
    c.listQuery = QStringLiteral("SELECT * FROM PathaiVoucherList");
    c.requiredFields = { QStringLiteral("numID"), QStringLiteral("datDate"), QStringLiteral("strLocationName") };
    return c;
}

Nedo* makeNedo(QWidget* parent, const QString& name, int dataType) { return NamedNedo(parent, name, dataType); }

Pikro* makePikro(QWidget* parent, const QString& name) { return NamedPikro(parent, name); }

// The named control that holds the focus: the Nedo or Pikro around an inner box, else the widget.
QWidget* activeControl()
{
    QWidget* w = QApplication::focusWidget();
    for (QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<Nedo*>(p) || qobject_cast<Pikro*>(p))
            return p;
    return w;
}

double cellValue(const FlexGrid* grid, int r, int c) { return vb::val(grid->textMatrix(r, c)); }

}

frmRecordPathai::frmRecordPathai(QWidget* parent)
    : VoucherEntryForm(pathaiConfig(), QStringLiteral("Pathai_Master"), parent)
{
    buildUi();
    Form_Load();
}

frmRecordPathai::~frmRecordPathai() = default;

void frmRecordPathai::buildUi()
{
    numID = addVoucherNoField(0);
    datDate = addNedoField(
        1, QStringLiteral("&1 Date *"), QStringLiteral("datDate"), QStringLiteral("Date"), 10, true, Nedo::dtDate);
    datDate->setDataFormat(QStringLiteral("dd-MM-yyyy"));
    datDate->setText(datWorkingDate.toString(QStringLiteral("dd-MM-yyyy")));
    connect(datDate, &Nedo::lostFocus, this, &frmRecordPathai::datDate_LostFocus);

    strLocationName = makePikro(this, QStringLiteral("strLocationName"));
    strLocationName->setProperty("Tag", QStringLiteral("Location Name"));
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

    auto* gridCaption = new QLabel(QStringLiteral("&4  Enter Pathai Detail"), this);
    gridCaption->setObjectName(QStringLiteral("lblCaptions(4)"));
    fGrid_DSFOE = new FlexGrid(this);
    fGrid_DSFOE->setObjectName(QStringLiteral("fGrid_DSFOE"));
    fGrid_DSFOE->setCols(gridCols);
    fGrid_DSFOE->setRows(2);
    fGrid_DSFOE->setFixedRows(1);
    fGrid_DSFOE->setFixedCols(1);
    fGrid_DSFOE->setMinimumSize(620, 220);
    gridCaption->setBuddy(fGrid_DSFOE);

    strPatherName_DSFOE = makePikro(this, QStringLiteral("strPatherName_DSFOE"));
    strPatherName_DSFOE->hide();
    nedoGrdSrc_DSFOE = makeNedo(this, QStringLiteral("nedoGrdSrc_DSFOE"), Nedo::dtWholeNumber);
    nedoGrdSrc_DSFOE->setDataFormat(QStringLiteral("#,###"));
    nedoGrdSrc_DSFOE->setAlignment(1);
    nedoGrdSrc_DSFOE->hide();
    nedoGrdStr_DSFOE = makeNedo(this, QStringLiteral("nedoGrdStr_DSFOE"), Nedo::dtAlfaNumeric);
    nedoGrdStr_DSFOE->setMaxLength(200);
    nedoGrdStr_DSFOE->hide();
    connect(nedoGrdStr_DSFOE, &Nedo::gotFocus, this, &frmRecordPathai::nedoGrdStr_DSFOE_GotFocus);

    auto* totals = new QHBoxLayout;
    auto addTotal = [&](const QString& name, const QString& caption) {
        auto* label = new QLabel(caption, this);
        Nedo* box = makeNedo(this, name, Nedo::dtWholeNumber);
        box->setDataFormat(QStringLiteral("#,###"));
        box->setAlignment(1);
        box->setForeColor(0x0000FF);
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

    // The form's handlers of the pather list run before the grid editor's.
    connect(strPatherName_DSFOE, &Pikro::keyDown, this, &frmRecordPathai::strPatherName_DSFOE_KeyDown,
        Qt::DirectConnection);
    connect(strPatherName_DSFOE, &Pikro::keyPress, this, &frmRecordPathai::strPatherName_DSFOE_KeyPress,
        Qt::DirectConnection);
    GI = std::make_unique<clsGridInputs>();
    GI->setGrid(fGrid_DSFOE);
    connect(GI.get(), &clsGridInputs::AddText, this, &frmRecordPathai::GI_AddText, Qt::DirectConnection);
    connect(GI.get(), &clsGridInputs::Change, this, &frmRecordPathai::GI_Change);

    // After an add the date's agent sums are fetched again (the number is proposed by the clearing).
    connect(cmdSave, &QPushButton::pressed, this, [this] { m_saveCaptionPressed = cmdSave->text(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        if (m_saveCaptionPressed == QLatin1String("&Save"))
            datDate_LostFocus();
    });

    FormatEntryGrid();
}

// ------------------------------------------------------------------------------------ the grid

void frmRecordPathai::FormatEntryGrid()
{
    GI->Clear_Cstm();
    GI->RestrictDuplicates(clsGridInputs::rdSingleCol, QStringLiteral("1"), true, QString());
    GI->AllowEmptyCells = true;
    fGrid_DSFOE->setFormatString(kGridFormat);
    GI->setAutoNumCol(colSr);
    GI->SetUnset_IC(0, colPather, strPatherName_DSFOE, true);
    GI->SetUnset_IC(0, colBriks, nedoGrdSrc_DSFOE, true);
    GI->SetUnset_IC(0, colTiles, nedoGrdSrc_DSFOE, true);
    GI->SetUnset_IC(0, colRemarks, nedoGrdStr_DSFOE, true);
    GI->setCalculateCell(kFormulas);
    if (fGrid_DSFOE->rows() == fGrid_DSFOE->fixedRows())
        fGrid_DSFOE->setRows(fGrid_DSFOE->rows() + 1);
    applyColumnWidths();
    fGrid_DSFOE->setCol(colPather);
    FormatAgentGrid();
}

void frmRecordPathai::applyColumnWidths()
{
    const double width = ui::twips::fromPixels(fGrid_DSFOE->width());
    for (int c = 0; c < gridCols; ++c)
        fGrid_DSFOE->setColWidth(c, int(width * kColumnShares[c] / 100));
}

void frmRecordPathai::resizeEvent(QResizeEvent* event)
{
    VoucherEntryForm::resizeEvent(event);
    applyColumnWidths();
}

void frmRecordPathai::FormatAgentGrid()
{
    fGrid_AgentWise_DSFOE->setFormatString(QStringLiteral("<Agent Name |> Briks|> Tiles"));
    fGrid_AgentWise_DSFOE->setColWidth(0, 2200);
    fGrid_AgentWise_DSFOE->setColWidth(1, 1000);
    fGrid_AgentWise_DSFOE->setColWidth(2, 1000);
    fGrid_AgentWise_DSFOE->setLeftCol(0);
}

void frmRecordPathai::strPatherName_DSFOE_KeyDown(int& KeyCode, int& /*Shift*/)
{
    // Enter in an empty list below the first line leaves the grid as a Tab would.
    if (KeyCode == vbKeyReturn) {
        if (fGrid_DSFOE->row() > fGrid_DSFOE->fixedRows() && fGrid_DSFOE->col() == colPather
            && strPatherName_DSFOE->text().isEmpty()) {
            KeyCode = 0;
            ui::sendTab(strPatherName_DSFOE);
        }
    }
}

void frmRecordPathai::strPatherName_DSFOE_KeyPress(int& KeyAscii)
{
    if (KeyAscii != 13 || !strPatherName_DSFOE->isVisible())
        return;
    // Rates are copied into a line still being filled; a complete line keeps its rates.
    const int r = fGrid_DSFOE->row();
    if (!GI->RowHasEmptyCells(r))
        return;
    const int lr = strPatherName_DSFOE->row();
    fGrid_DSFOE->setTextMatrix(r, colBrikRate, strPatherName_DSFOE->textMatrix(lr, 2));
    fGrid_DSFOE->setTextMatrix(r, colBrikPer, strPatherName_DSFOE->textMatrix(lr, 3));
    fGrid_DSFOE->setTextMatrix(r, colTileRate, strPatherName_DSFOE->textMatrix(lr, 4));
    fGrid_DSFOE->setTextMatrix(r, colTilePer, strPatherName_DSFOE->textMatrix(lr, 5));
}

void frmRecordPathai::GI_AddText(int& Row, int& Col, QString& Text, bool& /*Cancel*/)
{
    if (Col != colPather)
        return;
    // A pather already in another line is refused by the grid next: his agent is not taken.
    for (int r = fGrid_DSFOE->fixedRows(); r < fGrid_DSFOE->rows(); ++r)
        if (r != Row && fGrid_DSFOE->textMatrix(r, colPather) == Text && !Text.isEmpty())
            return;
    fGrid_DSFOE->setTextMatrix(Row, colAgentName, strPatherName_DSFOE->textMatrix(strPatherName_DSFOE->row(), 6));
}

void frmRecordPathai::nedoGrdStr_DSFOE_GotFocus()
{
    if (nedoGrdStr_DSFOE->text().trimmed().isEmpty())
        nedoGrdStr_DSFOE->setText(QStringLiteral("NA"));
}

void frmRecordPathai::GI_Change()
{
    numTotalBriks->setText(vb::cstr(GI->Sum(colBriks, 1, 2)));
    numTotalTiles->setText(vb::cstr(GI->Sum(colTiles, 1, 2)));
    numTotalItems->setText(vb::cstr(vb::val(numTotalTiles->text()) + vb::val(numTotalBriks->text())));
    FillAgentSummary();
}

// ------------------------------------------------------------------------------ agent summary

void frmRecordPathai::datDate_LostFocus()
{
    rstAgentSums.reset();
    const auto date = vb::parseDate(datDate->text());
    if (date) {
        auto rst = std::make_unique<db::Recordset>();
        rst->open(QStringLiteral("PathaiAgentSums"), &objADO->CmnConection(), 0, 3, 8,
            { int(vb::val(numID->text())), date->date() });
        rstAgentSums = std::move(rst);
    }
    FillAgentSummary();
}

void frmRecordPathai::FillAgentSummary()
{
    FlexGrid* agents = fGrid_AgentWise_DSFOE;
    agents->setRedraw(false);
    agents->setRows(agents->fixedRows());
    if (rstAgentSums)
        objADO->PopulateGrid(rstAgentSums.get(), *agents, false, true);
    for (int i = fGrid_DSFOE->fixedRows(); i < fGrid_DSFOE->rows(); ++i) {
        const QString agent = fGrid_DSFOE->textMatrix(i, colAgentName);
        const double briks = cellValue(fGrid_DSFOE, i, colBriks);
        const double tiles = cellValue(fGrid_DSFOE, i, colTiles);
        bool matched = false;
        for (int j = agents->fixedRows(); j < agents->rows(); ++j) {
            if (agents->textMatrix(j, 0) != agent)
                continue;
            agents->setTextMatrix(j, 1, vb::cstr(cellValue(agents, j, 1) + briks));
            agents->setTextMatrix(j, 2, vb::cstr(cellValue(agents, j, 2) + tiles));
            matched = true;
        }
        if (!matched && !agent.isEmpty()) {
            const int j = agents->rows();
            agents->setRows(j + 1);
            agents->setTextMatrix(j, 0, agent);
            agents->setTextMatrix(j, 1, vb::cstr(briks));
            agents->setTextMatrix(j, 2, vb::cstr(tiles));
        }
    }
    FormatAgentGrid();
    agents->setRedraw(true);
}

// ------------------------------------------------------------------------------ frame roles

void frmRecordPathai::FillLookupLists()
{
    FillLookupList(strLocationName, QStringLiteral("PathaiLocations"));
    FillLookupList(strPatherName_DSFOE, QStringLiteral("PathaiPathers"), { .dataCol = 1 });
}

void frmRecordPathai::DisplayRecord()
{
    strLocationName->setShowTip(false);
    VoucherEntryForm::DisplayRecord();

    fGrid_DSFOE->setRedraw(false);
    fGrid_DSFOE->setRows(fGrid_DSFOE->fixedRows());
    db::Recordset lines;
    lines.open(QStringLiteral("SELECT * FROM PathaiDetails WHERE numID = ? ORDER BY numSrNo"), &objADO->CmnConection(),
        0, 3, 1, { currentVoucherNo() });
    // Column of each field, looked up once.
    static const char* const fields[] = { "numSrNo", "strPatherName", "numTotalBriksMoulded", "numTotalTilesMoulded",
        "numBrikP_Rate", "numBrikP_RatePerItems", "numTileP_Rate", "numTileP_RatePerItems", "numBrikPAmount",
        "numTilePAmount", "numTotalPAmount", "strRemarks", "numAgentBricks", "numAgentTiles", "strAgentName" };
    static const QString formats[] = { {}, {}, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("#0.00"),
        QStringLiteral("#0.00"), QStringLiteral("#0.00"), QStringLiteral("#0.00"), QStringLiteral("#0.00"),
        QStringLiteral("#0.00"), QStringLiteral("#0.00"), {}, QStringLiteral("#0.00"), QStringLiteral("#0.00"), {} };
    int index[gridCols];
    for (int c = 0; c < gridCols; ++c)
        index[c] = lines.fieldIndex(QLatin1String(fields[c]));
    fGrid_DSFOE->setRows(fGrid_DSFOE->fixedRows() + lines.recordCount());
    int r = fGrid_DSFOE->fixedRows();
    QStringList cells;
    for (; !lines.eof(); lines.moveNext(), ++r) {
        cells.clear();
        for (int c = 0; c < gridCols; ++c) {
            const QVariant v = lines.value(index[c]);
            cells << (v.isNull() ? QString() : formats[c].isEmpty() ? v.toString() : vb::format(v, formats[c]));
        }
        if (cells[colRemarks].isEmpty())
            cells[colRemarks] = QStringLiteral("NA");
        cells[colAgentName] = cells[colAgentName].trimmed();
        for (int c = 0; c < gridCols; ++c)
            fGrid_DSFOE->setTextMatrix(r, c, cells[c]);
    }
    fGrid_DSFOE->setRedraw(true);
    datDate_LostFocus();
    strLocationName->setShowTip(true);
}

void frmRecordPathai::ClearEntryFields()
{
    FormatEntryGrid();
    VoucherEntryForm::ClearEntryFields();
    fGrid_AgentWise_DSFOE->setRows(fGrid_AgentWise_DSFOE->fixedRows());
}

void frmRecordPathai::LockDataControls(bool locked)
{
    VoucherEntryForm::LockDataControls(locked);
    GI->setLocked(locked);
}

QWidget* frmRecordPathai::keyFocusTarget() const { return datDate; }

void frmRecordPathai::afterModifyStarted()
{
    if (fGrid_DSFOE->rows() == fGrid_DSFOE->fixedRows())
        fGrid_DSFOE->setRows(fGrid_DSFOE->rows() + 1);
}

bool frmRecordPathai::handleKey(int& keyCode, int /*shift*/)
{
    QWidget* active = activeControl();
    const QString name = active ? active->objectName() : QString();
    if (keyCode == vbKeyReturn) {
        if (name.toUpper().endsWith(QLatin1String("DSFOE"))) {
            // The grid editor takes Enter while the lines can be edited.
            if (GI->Locked()) {
                keyCode = 0;
                ui::sendTab(active);
            }
            return true;
        }
        if (active == strLocationName || active == datDate) {
            const QString text = active == datDate ? datDate->text() : strLocationName->text();
            keyCode = 0;
            if (!text.isEmpty())
                ui::sendTab(active);
            return true;
        }
        return false;
    }
    if (keyCode == vbKeyEscape && GI->IC_R_Visible) {
        GI->HideControls();
        keyCode = 0;
        return true;
    }
    return false;
}

// ------------------------------------------------------------------------------ checks and save

void frmRecordPathai::reportFaultyLine(int row, const QString& message)
{
    ui::MsgBox::show(message, vbCritical | vbOKOnly, QStringLiteral("Error!"));
    fGrid_DSFOE->setRow(row);
    fGrid_DSFOE->setCol(colBriks);
    if (!fGrid_DSFOE->rowIsVisible(row))
        fGrid_DSFOE->setTopRow(row);
    fGrid_DSFOE->setFocus(Qt::OtherFocusReason);
}

bool frmRecordPathai::validateBeforeKeyCheck()
{
    GI->DeleteRows(1, QString(), false);
    const int first = fGrid_DSFOE->fixedRows();
    // Visited from the bottom up, so of several faulty lines the lowest is reported.
    for (int r = fGrid_DSFOE->rows() - 1; r >= first; --r) {
        if (fGrid_DSFOE->textMatrix(r, colPather).isEmpty()) {
            if (r != first) {
                fGrid_DSFOE->removeItem(r);
                continue;
            }
            GI->Clear_Cstm();
            break;
        }
        const double briks = cellValue(fGrid_DSFOE, r, colBriks);
        const double tiles = cellValue(fGrid_DSFOE, r, colTiles);
        QString fault;
        if (briks == 0 && tiles == 0)
            fault = QStringLiteral("Either of Brik or Tile must be entered.");
        else if (cellValue(fGrid_DSFOE, r, colBrikRate) == 0 && briks > 0)
            fault = QStringLiteral("Brik Pathai Rate is not Defined.");
        else if (cellValue(fGrid_DSFOE, r, colTileRate) == 0 && tiles > 0)
            fault = QStringLiteral("Tile Pathai Rate is not Defined.");
        else if (cellValue(fGrid_DSFOE, r, colBrikPer) == 0 && cellValue(fGrid_DSFOE, r, colTilePer) == 0)
            fault = QStringLiteral("Brik Pathai Amount and Tile Pathai Amount cannot be Zero simultanously.");
        if (!fault.isEmpty()) {
            reportFaultyLine(r, fault);
            return false;
        }
    }
    GI->RenumberAutoNumCol();
    if (fGrid_DSFOE->rows() <= first || fGrid_DSFOE->textMatrix(first, colPather).isEmpty()) {
        ui::MsgBox::show(QStringLiteral("Incomplete Pathai Details."), vbCritical | vbOKOnly);
        return false;
    }
    GI_Change();
    return true;
}

bool frmRecordPathai::validateFields()
{
    if (!VoucherEntryForm::validateFields())
        return false;
    return !objADO->DateIsInvalid(datDate, QStringLiteral("Invalid Date"), true, true);
}

void frmRecordPathai::writeDetails(int mode)
{
    db::Connection& conn = objADO->CmnConection();
    const int number = enteredVoucherNo();
    if (mode == 2)
        return; // the lines go with their header
    if (mode == 1) {
        // The stored lines, under the old number or (after a renumbering) under the new one.
        conn.execute(
            QStringLiteral("DELETE FROM PathaiDetails WHERE numID = ? OR numID = ?"), { currentVoucherNo(), number });
    }
    const QString insert = QStringLiteral(
        "INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalBriksMoulded, numTotalTilesMoulded, "
        "numBrikP_Rate, numBrikP_RatePerItems, numTileP_Rate, numTileP_RatePerItems, numBrikPAmount, "
        "numTilePAmount, numTotalPAmount, strRemarks, strAgentName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const FlexGrid* g = fGrid_DSFOE;
    for (int r = g->fixedRows(); r < g->rows(); ++r) {
        const QString remark = g->textMatrix(r, colRemarks).trimmed();
        const QString agent = g->textMatrix(r, colAgentName).trimmed();
        auto num = [&](int c) { return QVariant(cellValue(g, r, c)); };
        auto amount = [&](int c) { return QVariant(vb::roundPaise(cellValue(g, r, c))); };
        conn.execute(insert,
            { number, int(cellValue(g, r, colSr)), g->textMatrix(r, colPather), num(colBriks), num(colTiles),
                num(colBrikRate), num(colBrikPer), num(colTileRate), num(colTilePer), amount(colBrikAmount),
                amount(colTileAmount), amount(colTotalAmount),
                remark.isEmpty() || remark.compare(QLatin1String("NA"), Qt::CaseInsensitive) == 0 ? QVariant()
                                                                                                  : QVariant(remark),
                agent.isEmpty() ? QVariant() : QVariant(agent) });
    }
}
